#pragma once
// The plant-pot screen: the row of three magic plant pots (buy a locked
// pot, plant a seed, watch the growth time, finish it with growth agents,
// harvest), the seed list, and a question box and a message box over both.
// Opened from the main menu's entry (menu_farm_init) on the menu stack.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class FarmScreen : public MenuScreen {
 public:
  explicit FarmScreen(gameSystem& g) : g(g) {}

  void enter(GameLib& gl) override;  // menu_farm_init's set-up
  void frame(GameLib& gl) override;  // menu_farm_ctrl
  void draw(GameLib& gl) override;  // menu_farm_draw
  void leave(GameLib& gl) override;   // menu_farm_ret: box, then seed list, then the screen

  static constexpr int kPotPrice = 100;
  static constexpr int kAgentItem = 533;
  static constexpr int kSheetSlot = 45;
  // Frames a harvest effect may run without reporting its end.
  static constexpr int kEffectFrames = 90;
  // Yield of a seed (17-22) for a roll 0-99.
  static int seed_yield(int seed, int roll);
  // The seed list's cursor.
  int seed_cursor() const { return idx_; }

 private:
  gameSystem& g;
  int effect_frames = 0;
  std::array<std::string_view, 538> names_{};  // the item names the seed list shows
  // The seed list: the seeds held and the cursor over them.
  int32_t idx_ = 0, sta_ = 0;
  int16_t rows_max_ = 0;
  std::array<int16_t, ScreenCursor::kRows> rows_{};

  void box_ctrl(GameLib& gl);
  void confirm(GameLib& gl);
  void give_product(GameLib& gl);
  void pot_row_ctrl(GameLib& gl);
  void decide_pot(GameLib& gl, int p);
  void seed_list_ctrl(GameLib& gl);
  void open_box(GameLib& gl, int action);
  void close_box(GameLib& gl);
  void dialog2(GameLib& gl, const std::string& text, const char* sub_ja, const char* sub_en);

  void draw_pots(GameLib& gl);
  void draw_seed_list(GameLib& gl);
  void draw_box(GameLib& gl);
};
