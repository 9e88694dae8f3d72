#pragma once
// Pattern and sprite drawing: a cut rectangle of a texture, a pattern of the
// pattern store, digits and numbers, and map cells. Each operation becomes one
// textured quad (drawImage) or a text draw; only the shared switches (the 2D
// offset, the doubling switches, sprite_hanten_flg, trans_mode) carry over.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Sprites {
 public:
  explicit Sprites(gameSystem& g) : g(g) {}

  static constexpr int kPatterns = 1471;

  // Half-scale switch of IdrawImageNumCut.
  int8_t chr_draw_scale_half_flg = 0;

  // ---- sprite requests (no = texture number, -1 = nothing; cutx -1 = the whole texture)
  void SprReq(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, int zoomx,
              int zoomy, int turn, int pri, int flg);
  void SprReqSub(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, int zoomx,
                 int zoomy, int turn, int pri, int flg, int alpha, int rgb_alpha);
  void SprReqSubF(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, float zoomx,
                  float zoomy, int turn, int pri, int flg, int alpha, int rgb_alpha);
  void SprReqSubRGB(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, float zoomx,
                    float zoomy, int turn, int pri, int flg, int alpha, int32_t rgb);
  // The common tail of the sprite requests: whole-texture cut, source
  // doubling, position doubling and 2D offset, then one quad turned `turn`
  // degrees about the cut's centre, mirrored by sprite_hanten_flg.
  void spr_req_quad(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, float zoomx, float zoomy,
                    int turn, plat::Color top, plat::Color bottom, int req_flg);

  // ---- pattern draws
  void draw_ptn_sub(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha_flg);
  void draw_ptn_sub_rgb(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha_flg, int32_t rgb);
  void draw_ptn_sub2(GameLib& gl, int ptn, int x, int y, int zoomx, int zoomy, int flg, int alpha, int rgb_alpha,
                     int ofx, int ofy, int ofw, int ofh, int deg, int pri);
  void draw_ptn_sub2f(GameLib& gl, int ptn, int x, int y, float zoomx, float zoomy, int flg, int alpha,
                      int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri);
  void draw_ptn_center(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha, int rgb_alpha);
  void draw_ptn_clip(GameLib& gl, int ptn, int x, int y, int cx, int cy, int cwh, int cht);
  void draw_ptn_trans(GameLib& gl, int ptn, int x, int y, int flg, int alpha);
  void draw_ptn_img(GameLib& gl, int ptn, int x, int y, int img);
  void draw_ptn_img_scale(GameLib& gl, int ptn, int x, int y, int img, int scale, int flg);
  void draw_ptn_sub_old(GameLib& gl, int ptn, int x, int y, int img, int zoom);
  void IdrawImageNumCut(int num, int x, int y, int px, int py, int sx, int sy);

  // ---- numbers and text
  void draw_kazu(GameLib& gl, int32_t data, int zketa, int psX, int psY);
  void draw_kazu_img(GameLib& gl, int32_t data, int zketa, int psX, int psY, int col, int img_no);
  void draw_kazu_img_sub(GameLib& gl, int32_t data, int zketa, int psX, int psY, int scalex, int scaley, int col,
                         int img_no, int w_size);
  void draw_kazu_str(GameLib& gl, int32_t data, int zketa, int psX, int psY);
  int kazu_str_width_get(int32_t data, int zketa, int mode, int ofs);
  void _drawString(std::string_view str, int x, int y);
  int str_getWidth(std::string_view str);

  // ---- map cells
  void id_drawImageNum(GameLib& gl, int idx, int x, int y);
  void drawAtPointMapBuff_Write_id(int tex_idx, int x, int y, int wx, int wy, int szx, int szy, int mode);

  // ---- operations without effect
  void tex_req_end() {}
  void SprReqSort(int st, int ed) { (void)st, (void)ed; }
  void SprReqTrans(int st, int ed, int mode) { (void)st, (void)ed, (void)mode; }
  void spr_req_font_set(int no) { (void)no; }
  void tex_req_start(int num) { (void)num; }
  void str_canvas_flush() {}

  // ---- pattern store lookups shared with the other drawing code
  // Image slot of pattern ptn, or -1 (logged once) for a pattern number
  // outside the store or a slot number outside the image table.
  int ptn_slot(int ptn) const;
  // Texture of image slot img, or -1 when the slot is empty or unknown (the
  // latter logged once).
  int slot_tex(int img) const;
  // Image type of slot img (0 for slots outside the type table).
  int slot_type(int img) const;

 private:
  gameSystem& g;
  struct Cut {
    int tex, x, y, w, h;
  };
  // Pattern ptn's rectangle and the texture of image slot img (the pattern's
  // own slot when img is -1); false when there is nothing to draw.
  bool ptn_cut(int ptn, int img, Cut& c) const;
  // Turn and mirror of trans_mode; sets sprite_hanten_flg for modes 4..7.
  int trans_turn();
};
