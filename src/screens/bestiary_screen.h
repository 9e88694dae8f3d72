#pragma once
// The bestiary (the main menu's Catalog entry): every monster of the
// language's order under its headings, the data sheet of the row under the
// cursor across the top, its model on the left once it has loaded, and
// three buttons: the next newly filled entry, the next heading, and the
// monster's appearance map, a world map screen pushed above the list.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class BestiaryScreen : public MenuScreen {
 public:
  explicit BestiaryScreen(gameSystem& g) : g(g) {}

  static constexpr int kRows = 6;  // rows shown at a time
  static constexpr int kNewSearch = 0, kCueSearch = 1, kLocation = 2;
  static constexpr int kPreviewFrames = 5;  // control frames before the model loads

  void enter(GameLib& gl) override;  // menu_zukan_init's set-up
  void frame(GameLib& gl) override;  // menu_zukan_ctrl
  void draw(GameLib& gl) override;  // menu_zukan_draw (the appearance map's too)
  void leave(GameLib& gl) override;   // menu_zukan_ret

  // The first row shown for a cursor on row cur of n rows.
  static int first_row(int cur, int n);
  // The row's monster (a named row), or -1 for a hidden row or a heading.
  int row_monster(int row) const;
  // The list's own cursor and rows (the bestiary order with its headings),
  // which the screen keeps itself; the cursor is copied in from the saved
  // variables on opening and out to them on closing.
  int cursor() const { return idx_; }
  int first_row() const { return sta_; }
  std::span<const int16_t> rows() const { return {rows_.data(), static_cast<size_t>(rows_max_)}; }
  // The monster's appearance point is known (column 5 of the loaded work).
  bool location_ok(GameLib& gl) const;
  // The screen is open (on the stack, below or under the map).
  bool open() const { return open_; }

 private:
  gameSystem& g;
  bool open_ = false;
  int32_t idx_ = 0, sta_ = 0;
  int16_t rows_max_ = 0;
  std::array<int16_t, ScreenCursor::kRows> rows_{};
  glm::vec3 cam_{0.0f};
  glm::quat rot_{1, 0, 0, 0};
  float fov_ = 20.0f;
  std::vector<std::string_view> names_;  // the named rows' names, by row
  void preview_request(GameLib& gl, bool moved);
  void preview_load(GameLib& gl);
  void act(GameLib& gl);
  void new_search(GameLib& gl);
  void cue_search(GameLib& gl);
  void location(GameLib& gl);
  void draw_rows(GameLib& gl);
  void draw_buttons(GameLib& gl, bool map_open);
};

// The appearance map: the world map with the bestiary monster's point named
// and marked; it reads no keys and closes on cancel.
class BestiaryMapScreen : public MenuScreen {
 public:
  BestiaryMapScreen(gameSystem& g, BestiaryScreen& list) : g(g), list(list) {}
  void enter(GameLib& gl) override;  // menu_zukan_map_init
  void frame(GameLib& gl) override;  // menu_zukan_map_ctrl
  void draw(GameLib& gl) override { list.draw(gl); }
  void leave(GameLib& gl) override;   // menu_zukan_map_ret

 private:
  gameSystem& g;
  BestiaryScreen& list;
};

// The texts of the last data sheet drawn, kept while the same monster is
// shown: its ecology note (looked up once) and a line buffer.
struct BestiarySheetText {
  int mon = -2;
  bool ja = false;
  int found = 0;
  std::string like, place, line;
};
