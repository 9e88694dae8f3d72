#pragma once
// The system menu (the main menu's System entry): five icons, Save, Load,
// Record, Option and Title, that open the save, load, record and options
// screens above it or ask whether to quit to the title; and the record
// screen it opens, thirteen play statistics on two pages.
#include <array>
#include <cstdint>
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class SystemMenu : public MenuScreen {
 public:
  explicit SystemMenu(gameSystem& g) : g(g) {}

  static constexpr int kIcons = 5;
  static constexpr int kSave = 0, kLoad = 1, kRecord = 2, kOption = 3, kTitle = 4;

  void enter(GameLib& gl) override;  // menu_sys_init's set-up
  void frame(GameLib& gl) override;  // menu_sys_ctrl
  void draw(GameLib& gl) override;  // menu_sys_draw
  void leave(GameLib& gl) override;   // menu_sys_ret: the fade, the question, then the screen

  // Icon i cannot be chosen now (Save in a battle retry, Load with no saved game).
  static bool icon_locked(const GameLib& gl, int i);
  // x and y of icon i.
  static int icon_x(int i) { return 90 + 160 * i; }
  static int icon_y(int i) { return (i & 1) != 0 ? 211 : 181; }
  // The return-to-title question is open; the fade to the title runs.
  static bool asking(const GameLib& gl);
  static bool fading(const GameLib& gl);

 private:
  gameSystem& g;
  bool sub_open_ = false;  // a screen opened from here is (or was) above
  void slots_check(GameLib& gl);
  void act(GameLib& gl);
  void open_sub(GameLib& gl, int icon);
  void icons_ctrl(GameLib& gl);
  void question_ctrl(GameLib& gl);
};

class RecordScreen : public MenuScreen {
 public:
  explicit RecordScreen(gameSystem& g) : g(g) {}

  static constexpr int kRows = 13, kPages = 2;
  // The rows of page p: first row and count.
  static int page_first(int p) { return p == 0 ? 0 : kFirstPageRows; }
  static int page_rows(int p) { return p == 0 ? kFirstPageRows : kRows - kFirstPageRows; }
  // The value row r shows (row 9 capped at 99,999,999).
  static int64_t row_value(const GameLib& gl, int r);

  void enter(GameLib& gl) override;  // menu_rireki_init
  void frame(GameLib& gl) override;  // menu_rireki_ctrl
  void draw(GameLib& gl) override;  // menu_rireki_draw
  void leave(GameLib& gl) override;   // menu_rireki_ret

 private:
  static constexpr int kFirstPageRows = 11;
  gameSystem& g;
  std::string label_;  // the row label after its name codes, reused every frame
  void slide_to(GameLib& gl, int page, int dir);
  void draw_page(GameLib& gl, int page, int ofx);
};
