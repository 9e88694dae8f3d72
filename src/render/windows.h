#pragma once
// Windows, buttons and frames drawn from the pieces of the system sheet, the
// message bands, the menu bust-up portraits, the cursor pulse and the clip
// rectangle stack.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Windows {
 public:
  explicit Windows(gameSystem& g) : g(g) {}

  // Brightness steps of the cursor pulse, -1 ending the list.
  static constexpr std::array<int32_t, 11> icade_col_par_tbl{100, 87, 75, 62, 50, 50, 62, 75, 87, 100, -1};

  // Stretch percentage that makes a piece d pixels long cover about n pixels:
  // ((n * 65535 / d) * 100 + 58982) / 65535, truncated; 0 when d is 0.
  static int32_t win_par(int32_t n, int32_t d);

  // ---- frames
  void window_draw(GameLib& gl, int x, int y, int wh, int ht, int mode, int col_num, int rgb_alpha);
  void window_draw3(GameLib& gl, int x, int y, int wh, int ht, int mode);
  void msg_window_draw(GameLib& gl, int x, int y, int mode = 0);
  void msg_window_draw2(GameLib& gl, int x, int y, int mode, int heigth);
  void name_window_draw(GameLib& gl, int x, int y, int wh, int ht);

  // One piece of the system sheet at (x, y), stretched to zoomx, zoomy
  // percent, at grey level grey.
  void win_piece(GameLib& gl, int ptn, int x, int y, int zoomx, int zoomy, int grey);

  // ---- portraits
  void menu_bup_draw_sub(GameLib& gl, int x, int y, int chr, int mode, int hyoujyou, int gray_flg, int ofs_w,
                         int sin);

  // ---- cursor pulse
  int icade_col_par_get();
  int icade_col_par_get_sub(int wait, int time);

  // ---- clip rectangle and its stack
  void setClipPush();
  void setClip(int x, int y, int sx, int sy);
  void setClipPop();
  void clip_display(GameLib& gl, int x, int y, int wh, int ht);
  void reset_clip_display(GameLib& gl);

 private:
  gameSystem& g;
  int win_brightness(const GameLib& gl, int mode);
  // The fill pattern of a colour set, -1 for none.
  int win_fill_ptn(int col_num);
  // Stretches the fill pattern over the inside of a 22-pixel frame.
  void win_fill(GameLib& gl, int x, int y, int wh, int ht, int col_num, int grey);
  void win_gradient(GameLib& gl, int x, int y, int wh, int ht, int col_num, int first, int alpha, int scale);
  struct Frame22 {
    int tl, tr, br, bl, top, bottom, left, left2, right, right2;  // -1 = no second piece
  };
  void win_frame22(GameLib& gl, int x, int y, int wh, int ht, const Frame22& f, int grey);
  void win_lines(GameLib& gl, int x, int y, int wh, int ht, int col_num, int grey);
};
