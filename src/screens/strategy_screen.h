#pragma once
// The strategy screen (main menu entry 7): a tab bar at the bottom with the
// formation tab (party order, front or back row) and the tactics tab (one
// of five battle tactics per member, or for the whole party at once).
// Every change is written to the saved variables when it is made.
#include <array>
#include <cstdint>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class StrategyScreen : public MenuScreen {
 public:
  explicit StrategyScreen(gameSystem& g) : g(g) {}

  void enter(GameLib& gl) override;  // menu_senryaku_init
  void frame(GameLib& gl) override;  // menu_senryaku_ctrl
  void draw(GameLib& gl) override;  // menu_senryaku_draw
  void leave(GameLib& gl) override;   // menu_senryaku_ret

  // ---- the formation tab
  void narabi_init(GameLib& gl);
  void narabi_ctrl(GameLib& gl);
  void narabi_draw(GameLib& gl);
  void narabi_ret(GameLib& gl);
  // ---- the tactics tab
  void tactics_init(GameLib& gl);
  void tactics_ctrl(GameLib& gl);
  void tactics_cur_init(GameLib& gl);
  void tactics_draw(GameLib& gl);
  void tactics_ret(GameLib& gl);

  static constexpr int kTabs = 2;
  static constexpr int kTacticCount = 5;

  // The tactics list's own cursor: the row under it and the first row shown.
  int tactic_row() const { return tactic_idx_; }
  int tactic_first_row() const { return tactic_sta_; }

 private:
  gameSystem& g;
  // The tactics tab's list: its cursor and its rows (the five tactics), kept
  // by the screen itself rather than in the shared list words.
  int32_t tactic_idx_ = 0, tactic_sta_ = 0;
  std::array<int16_t, kTacticCount> tactic_rows_{0, 1, 2, 3, 4};

  void switch_tab(GameLib& gl, int t);
  void member_rows_cursor(GameLib& gl, int sel);
  void close(GameLib& gl);
  int member(const GameLib& gl, int pos) const;
  int row_of(const GameLib& gl, int chr) const;
};
