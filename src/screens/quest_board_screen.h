#pragma once
// The guild's quest board: the list of quests and hunts on offer, a detail
// view with a description tab and a reward tab, and the questions and
// messages for taking a quest on or giving it up. The shop hosts it as its
// mission-board mode through menu_mission_init / _ctrl / _draw.
#include <array>
#include <cstdint>
#include <span>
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
  // The list's own cursor and rows (the quests and hunts on offer), which
  // the board keeps itself rather than in the shared list words.
  int cursor() const { return idx_; }
  int first_row() const { return sta_; }
  std::span<const int16_t> rows() const { return {rows_.data(), static_cast<size_t>(rows_max_)}; }
  // The cursor on row i, the first row shown so that it stands in the last
  // visible place (or the top of the list).
  void show_row(int i);

 private:
  gameSystem& g;
  int32_t idx_ = 0, sta_ = 0;
  int16_t rows_max_ = 0;
  std::array<int16_t, ScreenCursor::kRows> rows_{};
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
