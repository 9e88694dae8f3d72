#pragma once
// Field character drawing: the three character passes between the map
// layers, the y-sorted main pass, one character's sprite (pattern, mirror,
// shadow, opacity, blinking, glow, vehicles), the two-entry top queue, the
// balloons over characters and their timers, and the visibility tests.
#include <cstdint>
#include <vector>

class gameSystem;
struct GameLib;

class FieldChrDraw {
 public:
  explicit FieldChrDraw(gameSystem& g) : g(g) {}

  // One character sprite as gchr_draw_chr received it (tests record them).
  struct ChrDraw {
    int idx, x, y, pat, alpha, trans_mode;
    bool kage;
  };
  std::vector<ChrDraw>* chr_draw_log = nullptr;

  void char_disp_sub2(GameLib& gl);
  void char_disp(GameLib& gl);
  void char_disp_sub(GameLib& gl);
  void fukidasi_draw(GameLib& gl);
  // Balloon timers: -1 clears all, any mode clears its group, 100 ticks.
  void fukidasi_ctrl(GameLib& gl, int mode);

  void top_draw_chr_req(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, int kage,
                        int img_mode);
  void top_draw_chr_disp(GameLib& gl);
  void top_draw_chr_init(GameLib& gl);

  void gchr_disp(GameLib& gl, int num);
  void gchr_draw_chr(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage, int kage_ofy);
  void draw_chr(GameLib& gl, int idx, int x, int y, int pat, bool kage, int kage_ofy);
  void draw_chr_alpha(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage,
                      int kage_ofy);
  void draw_chr_tbl(GameLib& gl, int idx, int x, int y, const int16_t* row);
  void draw_chr_trans(GameLib& gl, int idx, int x, int y, const int16_t* row, int flg, int alpha);
  // The cut of pattern pat of sheet slot idx with its top left at (x, y),
  // at opacity alpha and zoomX x zoomY percent. Below 100 it shrinks
  // towards the middle of its bottom edge, so it stays standing where it
  // stood. Unless zoomFlg is set it is cut at the view's sides and at the
  // bottom line draw_chr_line. pri is the drawing priority (depth row).
  void draw_chr_sub_sub(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoomX, int zoomY,
                        bool zoomFlg = false);
  // The same at full opacity and size; at one zoom for both axes; and with
  // (x, y) the cut's centre.
  void draw_chr(GameLib& gl, int idx, int x, int y, int pat, int pri);
  void draw_chr_sub(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoom);
  void draw_chr_center(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoom);

  int chr_pat_get(const GameLib& gl, int image, int muki, int cnt) const;
  static int chr_pat_get_sub(int set, int muki, int cnt);
  bool airship_top_chk(const GameLib& gl, int num) const;
  int check_up_ptn(const GameLib& gl, int num) const;
  bool chk_scr_area(const GameLib& gl, int num, int x, int y, int ofs) const;
  bool chk_scr_area(const GameLib& gl, int num, int x, int y, int ofs, int mod) const;
  // The field-logic test at the character's own position.
  bool chk_scr_area(const GameLib& gl, int num, int ofs) const;
  static int get_distance(int x1, int y1, int x2, int y2);
  bool obj_draw_chk(const GameLib& gl, int num) const;
  int ply_disp_chk(const GameLib& gl, int num) const;
  int monster_shadow_disp_chk(int num) const { return (void)num, 1; }
  int monster_status_get(int statIdx, int typ) const { return (void)statIdx, (void)typ, 0; }

 private:
  gameSystem& g;
  // Screen position of character n (shadowed by the Data model's formula);
  // with_ofs false leaves out the drawing offsets (balloons).
  void chr_screen_pos(const GameLib& gl, int n, bool with_ofs, int& sx, int& sy) const;
  // The scale (per cent) chr_rect draws at, about the sprite's bottom
  // middle: 100 but while the great bird and its rider are drawn.
  int rect_zoom = 100;
  // The sprite of a 6-value pattern row (u, v, w, h, anchor x, anchor y).
  void chr_rect(GameLib& gl, int idx, int x, int y, const int16_t* p, int alpha, int rgb_alpha, bool kage,
                int kage_ofy, bool alpha_path);
  bool considered(const GameLib& gl, int c) const;
  // The view's horizontal span [lo, hi] for sprites (wider while the field is zoomed).
  void view_span(const GameLib& gl, int& lo, int& hi) const;
  void draw_balloon(GameLib& gl, int c);
};
