#pragma once
// The guild's quest board: the list of quests and hunts on offer, a detail
// view with a description tab and a reward tab, and the questions and
// messages for taking a quest on or giving it up. The shop hosts it as its
// mission-board mode through menu_mission_init / _ctrl / _draw.
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class QuestBoardScreen : public MenuScreen {
 public:
  explicit QuestBoardScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  // Back: one sub-state up, or closing the board from the list.
  void leave(GameLib& gl) override;

  // Sub-states of selUse.
  static constexpr int kList = 0, kDetails = 1, kGiveUpAsk = 2, kResult = 3, kTakeOnAsk = 4;
  static constexpr int kVisibleRows = 6;
  // The result text of the last question ("" before any).
  const std::string& result_text() const { return result_; }
  // True once the board was closed from its list.
  bool closed() const { return closed_; }

 private:
  gameSystem& g;
  std::string result_;
  bool closed_ = false;
  int entry(const GameLib& gl) const;
  // The catalogue row of an entry: its title row for a hunt.
  int row_of(const GameLib& gl, int e) const;
  bool taken_on(const GameLib& gl, int e) const;
  void open_details(GameLib& gl);
  void press(GameLib& gl);
  void confirm(GameLib& gl, int answer);
  void close(GameLib& gl);
  void draw_list(GameLib& gl);
  void draw_details(GameLib& gl);
  void draw_map_mark(GameLib& gl);
};
