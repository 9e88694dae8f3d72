#pragma once
// Menu drawing: the drawing helpers, gauges, difference numbers and the menu
// information panel.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class gameSystem;
struct GameLib;

class MenuDraw {
 public:
  explicit MenuDraw(gameSystem& g) : g(g) {}

  // ---- drawing helpers
  // The full-screen menu background: tiles of pattern 89, a darkening
  // gradient and the screen frame.
  void draw_menu_back(GameLib& gl);
  // max page tabs centred on x, tab sel lit, or the sliding bar while add != 0.
  void page_window_draw(GameLib& gl, int x, int y, int width, int ofx, int max, int sel, int add, int dist);
  // Decimal digits of data: 1 up to 9 ... 6 above 99999.
  int get_num_keta(GameLib& gl, int64_t data);
  // Large digit glyphs of data (0 or more), zero-padded to zketa digits.
  std::string get_str_large_numL(GameLib& gl, int64_t data, int zketa);
  // num dashes of the language's dash entry mode, the first at x, each next ofs further left.
  void minus_draw_str(GameLib& gl, int x, int y, int num, int mode, int type, int ofs);
  // Display name of character chr_no: the entered names for 0..3, else the
  // language's name table with its name codes expanded ("" outside it).
  std::string get_chr_name(GameLib& gl, int chr_no);
  // Icon pattern of an item, -1 when it has none.
  int get_item_icon(int item_no);
  // Decimal digits of |num|, 0 for 0.
  int kazu_keta_get(GameLib& gl, int64_t num);
  void draw_ptn2(GameLib& gl, int ptn, int x, int y);
  void draw_ptn_center2(GameLib& gl, int ptn, int x, int y);
  void draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int key_ofsx, int key_ofsy, int mode, int col,
                         int rgb_alpha, int key_req);

  // ---- framed buttons and the choice window (menu_buttons.cpp); a window
  // whose key_req is not 0 requests that touch key over itself
  void draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int mode, int key_req);
  void draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int mode, int col, int rgb_alpha, int key_req);
  void draw_ptn_key_sub(GameLib& gl, std::string_view str, int x, int y, int w, int h, int key, int idx, int csr,
                        int sel);
  void draw_ptn_key(GameLib& gl, std::string_view str, int x, int y, int key, int idx, int csr);
  void draw_ptn_key2(GameLib& gl, std::string_view str, int x, int y, int key, int idx, int csr, int sel);
  // btn_enable_tbl empty = every button enabled; an entry not 0 greys its button.
  void sel_window_draw_sub(GameLib& gl, int x, int y, std::span<const std::string_view> str_tbl,
                           std::span<const std::string_view> btn_str_tbl, std::span<const int8_t> btn_enable_tbl,
                           int sel_max, int sel, int key_start, int key_add, int cur_use, int ico_mode);
  void sel_window_draw(GameLib& gl, int x, int y, std::span<const std::string_view> str_tbl,
                       std::span<const std::string_view> btn_str_tbl, int sel_max, int sel, int key_start,
                       int key_add);

  void draw_item_bar_sub(GameLib& gl, int a, int b, int c, int d, int e, int f) {
    (void)gl, (void)a, (void)b, (void)c, (void)d, (void)e, (void)f;
  }
  void cur_disp(GameLib& gl, int a, int b, int c, int d, int e) { (void)gl, (void)a, (void)b, (void)c, (void)d, (void)e; }

  // ---- gauges, difference numbers, the information panel
  void stat_gage_draw_sub(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col, int f_scale,
                          int b_scale);
  void stat_gage_draw(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col);
  void stat_gage_draw2(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col, int width);
  void vol_gage_draw(GameLib& gl, int32_t num, int32_t num_max, int x, int y, int wid);
  void para_num_draw(GameLib& gl, int32_t num, int32_t num2, int x, int y, int size);
  void para_num_str_draw(GameLib& gl, int32_t num, int32_t num2, int x, int y, int size, int mode, int ofx);
  // Points, money and play time (mode 1 the main menu, other values with
  // seconds) and the rank window; mode -1 draws the rank window alone.
  void time_gold_draw(GameLib& gl, int x, int y, int mode);
  // Hunter rank 0..7 of an experience value and the experience still needed
  // for the next rank (-1 at the top rank).
  static void hunter_rank_of(int32_t exp, int& rank, int32_t& next);

  // Texture and cut rectangle of a pattern; false when its picture is not
  // loaded or the pattern is empty (nothing is drawn then).
  struct PtnSource {
    int tex = -1, x = 0, y = 0, w = 0, h = 0;
  };
  bool ptn_source(int ptn, PtnSource& out);

 private:
  gameSystem& g;
  // Requests touch key `key` over (x, y, w, h).
  void win_key_req(GameLib& gl, int key, int x, int y, int w, int h);
};
