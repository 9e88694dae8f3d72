#pragma once
// Drawing primitives: the current colour, the textured quad every sprite ends
// in (drawImage), plain and gradient rectangles, lines, outlines, triangles,
// and the integer-argument drawing families. Every operation appends requests
// to the current layer; nothing is drawn at once.
//
// Float operations take logical coordinates as they stand. Integer operations
// double positions and sizes under the position-doubling switch and add the
// 2D offset of SHARED_DATA first (the conversion), where marked.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Primitives2D {
 public:
  explicit Primitives2D(gameSystem& g) : g(g) {}

  // ---- current colour (r, g, b, a in 0..1), read by every operation that
  // draws in the current colour
  float req_col2_r = 0, req_col2_g = 0, req_col2_b = 0, req_col2_a = 0;
  plat::Color cur_col() const { return {req_col2_r, req_col2_g, req_col2_b, req_col2_a}; }
  std::array<int32_t, 2> e_pos{};

  // 0xRRGGBB with the given alpha as a colour.
  static plat::Color rgb_col(int32_t rgb, float a);

  // ---- colours
  void _setColor(int32_t col);
  void __setColor(GameLib& gl, int32_t col);
  void setColor(int32_t rgb, int32_t a);
  void setColor(int32_t r, int32_t g, int32_t b, int32_t a);
  void setHutiColor(GameLib& gl, int32_t col);
  void setShadowColor(GameLib& gl, int32_t col);

  // ---- the two bases
  void drawImage(int tno, float x, float y, float u, float v, float w, float h, float sx, float sy, float roll,
                 float rcx, float rcy, plat::Color col0, plat::Color col1, plat::Color col2, plat::Color col3, int flg,
                 int hanten);
  void fillRect(float x, float y, float w, float h, int flg, plat::Color col0, plat::Color col1, plat::Color col2,
                plat::Color col3);

  // ---- rectangles in colour
  void _fillRect(int x, int y, int sx, int sy);
  void fillRect(float x, float y, float w, float h, int flg);
  void __fillRect(int x, int y, int w, int h);
  void fillRect(int x1, int y1, int sx, int dankai_sz);
  void fillRectRGB(int sx, int sy, int szx, int szy, uint32_t col, int pri, int buff_mode);
  // The whole screen in the loading screen's colour (white when the saved
  // loading-screen flag says 2, black otherwise).
  void fill_load_screen(const GameLib& gl);
  void fillRect_halfRGB(float x, float y, float w, float h, int32_t rgb, int alpha, int blend);
  void fillRect_half(int x, int y, int w, int h, int alpha);
  void fillRectGradationRGB(int sx, int sy, int szx, int szy, int32_t rgb0, int32_t rgb1, int alpha0, int alpha1,
                            int vec);
  void fill_gradation(float x, float y, float w, float h, int32_t rgb0, int32_t rgb1, int alpha0, int alpha1,
                      int blend, int vec);

  // ---- lines and outlines
  void drawLine(float x0, float y0, float x1, float y1, plat::Color col, float h, int flg);
  void drawLine(float x0, float y0, float x1, float y1, plat::Color col);
  void drawLine(int x0, int y0, int x1, int y1);
  void _drawLine(int sx, int sy, int ex, int ey);
  void drawLineWidth(int x, int y, int w);
  void drawLineHeight(int x, int y, int h);
  void drawRect(float x, float y, float w, float h, plat::Color col);
  void drawRect(int x, int y, int w, int h);
  void _drawRect(int x, int y, int sx, int sy);

  // ---- triangles
  void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, int flg, plat::Color col0,
                    plat::Color col1, plat::Color col2);
  void drawTriangle(float x0, float y0, float x1, float y1, float x2, float y2, int flg, plat::Color col);

  // ---- image draws
  void drawAtPointMapBuff_Write(int tex_idx, int x, int y, int wx, int wy, int szx, int szy, int mode);
  // Many pieces of one sheet, each written as drawAtPointMapBuff_Write (in
  // its offset mode 1) writes it, with what that looks up for every piece
  // looked up once: the sheet, the doubling switches, the offsets, the clip
  // rectangle and the sheet's size (the map's tiles, a layer at a time).
  // Made after the texture inset is set; good while nothing of that changes.
  class SheetWriter {
   public:
    bool ok() const { return ok_; }
    void put(int x, int y, int wx, int wy, int szx, int szy) const;

   private:
    friend class Primitives2D;
    gameSystem* g = nullptr;
    bool ok_ = false, pos_bai = false, cut_bai = false, clip = false;
    int tex = -1, ofs_x = 0, ofs_y = 0;
    float draw_pofs = 0, cl = 0, ct = 0, cr = 0, cb = 0;
    float ox = 0, oy = 0, iw = 0, ih = 0, pofs = 0;
    bool sheet = false;
  };
  SheetWriter sheet_writer(int tex_idx);
  void java__drawImageNum(int idx, int x, int y);
  void _drawImageNum(GameLib& gl, int idx, int x, int y);
  void drawImageNum(GameLib& gl, int idx, int x, int y);
  int ptn_getWidth(int num);
  int ptn_getHeight(int num);
  void _drawImage_f(int num, float x, float y, float perx, float pery, float alpha, float rgb_alpha);
  void _drawImage(int num, int x, int y, int perx, int pery, int alpha, int rgb_alpha);
  void _drawImage(int num, int x, int y, int perx, int pery);
  void _drawImage(int num, int x, int y);
  void _drawImageCenter(int num, int x, int y);
  void SprReqSubGrad(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, int zoomx,
                     int zoomy, int turn, int pri, int flg, int alpha, int alpha2, int rgb_alpha, int rgb_alpha2);
  void draw_ptn(GameLib& gl, int ptn, int x, int y);
  void drawTex3D_old(GameLib& gl, int img_idx, int x, int y, int z, int alpha_flg, int size, int ang, int hanten,
                     int pri);

  // ---- operations without effect (whatever their arguments)
  void drawTex3D_img_sub(GameLib& gl, int img, int ptn, int x, int y, int z, int flg) {
    (void)gl, (void)img, (void)ptn, (void)x, (void)y, (void)z, (void)flg;
  }
  template <class... A> void drawTex3D(A&&...) {}
  template <class... A> void drawTex3D_img(A&&...) {}
  template <class... A> void drawTex_base(A&&...) {}
  template <class... A> void drawTex(A&&...) {}
  template <class... A> void drawTex_cut(A&&...) {}
  template <class... A> void drawTexHalf(A&&...) {}
  template <class... A> void drawTexPoly(A&&...) {}
  template <class... A> void drawTexPolyAng(A&&...) {}
  template <class... A> void drawTexNorHalf(A&&...) {}
  template <class... A> void drawTexNorPoly(A&&...) {}
  template <class... A> void i3d_flush(A&&...) {}
  template <class... A> void fillRoundRect(A&&...) {}
  void fillCircle(GameLib& gl, int x, int y, int rx, int ry) { (void)gl, (void)x, (void)y, (void)rx, (void)ry; }
  void _fillCircle(int x, int y, int rx, int ry) { (void)x, (void)y, (void)rx, (void)ry; }

  // ---- the integer families (complete; the game itself does not use them)
  // 1 while alpha_mode is 0, 2 while it is 1, else 3.
  int half_flg() const;
  void fillRectHalf(GameLib& gl, int x, int y, int z, int wh, int ht, int32_t color);
  void fillRectPoly(int x, int y, int z, int wh, int ht, int32_t color, int flg);
  void drawPoly_col(int x, int y, int szx, int szy, int deg, std::span<const int32_t> col, int col_cnt,
                    int blend_mode);
  void fillRectHalfAng(GameLib& gl, int x, int y, int z, int wh, int ht, int32_t color, int ang);
  void fillRectHalfAng(int x, int y, int z, int wh, int ht, int32_t color, int ang);
  void fillRectPolyAng(int x, int y, int z, int wh, int ht, int32_t color, int flg, int ang);
  void fillTriangleHalf(GameLib& gl, int x1, int y1, int x2, int y2, int x3, int y3, int z, int32_t color);
  void fillTrianglePoly(int x1, int y1, int x2, int y2, int x3, int y3, int z, int32_t color, int flg);
  void drawTriangle_col(std::span<const int32_t> point, int point_cnt, int deg, std::span<const int32_t> col,
                        int col_cnt, int blend_mode);
  void drawLineHalf(GameLib& gl, int x, int y, int x2, int y2, int z, int32_t color);
  void drawLinePoly(int x, int y, int x2, int y2, int z, int32_t color, int flg);
  void drawLineHalf(int x, int y, int x2, int y2, int z, int32_t color);
  void drawRectPoly(GameLib& gl, int x, int y, int z, int w, int h, int32_t color);
  void drawRectHalf(GameLib& gl, int x, int y, int z, int w, int h, int32_t color, int ang);
  void drawRectPolyAng(GameLib& gl, int x, int y, int z, int w, int h, int32_t color, int flg, int ang);
  void drawRectHalf(int x, int y, int z, int w, int h, int32_t color, int ang);
  void drawRectPolyAng(int x, int y, int z, int w, int h, int32_t color, int flg, int ang);
  void drawCircle(GameLib& gl, int x, int y, int rx, int ry);
  void _drawCircle(int x, int y, int rx, int ry);
  void drawRoundRect(int x, int y, int sx, int sy, int aw, int ah);
  void drawRoundRectPoly(int w, int h, int rw, int rh, int x, int y, int z, int32_t color, int flg);
  void drawRoundRectHalf(int w, int h, int rw, int rh, int x, int y, int z, int32_t color);
  void drawCirclePoly(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle, int angle_max);
  void drawCircleHalf(GameLib& gl, int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                      int angle_max);
  void drawCircleHalf(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle, int angle_max);
  void fillCirclePoly(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle, int angle_max,
                      int flg);
  void fillCircleHalf(GameLib& gl, int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                      int angle_max);
  void fillCircleHalf(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle, int angle_max);
  void fillCirclePoly2(int rx, int ry, int cen_x, int cen_y, int z, int32_t col, int32_t col2, int fast_angle,
                       int angle_max, int flg);
  void fillRoundRectPoly(GameLib& gl, int w, int h, int rw, int rh, int x, int y, int z, int32_t color, int flg);
  void fillRoundRectPoly(int w, int h, int rw, int rh, int x, int y, int z, int32_t color, int flg);
  void fillRoundRectHalf(int w, int h, int rw, int rh, int x, int y, int z, int32_t color);
  void gradation(GameLib& gl, int x, int y, int w, int h, int32_t col, int32_t col2);
  void gradationV(GameLib& gl, int x, int y, int w, int h, int32_t col, int32_t col2);
  void fillRectGradationY(GameLib& gl, int x1, int y1, int sx, int sy, int32_t col, int32_t col2, int dankai);
  void spr_rotate2(int rt, int cx, int cy, std::span<int32_t> pos);
  void spr_rotate(int rt, int cx, int cy, std::span<int32_t> pos);

 private:
  gameSystem& g;
  struct IRect {
    int x, y, w, h;
  };
  // Full-screen widening (when asked), position doubling and the 2D offset.
  IRect int_conv(int x, int y, int w, int h, bool widen) const;
  // Texture slot of a caller's texture number; false (logged once) when the
  // number is outside the texture table.
  bool tex_in_range(int tno) const;
  // The texture and rectangle behind _drawImage_f's number; false when there is none.
  bool image_source(int num, int& tno, int& u, int& v, int& w, int& h);
  // Integer point on an ellipse at whole degrees (any angle).
  void ellipse_pt(int rx, int ry, int cx, int cy, int deg, int& px, int& py) const;
};
