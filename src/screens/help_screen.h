#pragma once
// Help: ten topics as a grid of buttons; a topic opens its page, a long
// text with pictures, coloured words and centred headings that scrolls by
// drag (with inertia), by its scroll bar or by keys. Over the title it runs
// as the help phases (title_jump set); from the main menu's Help entry it
// is pushed on the menu stack.
#include <string>
#include <vector>

#include "menu/menu_screen.h"
#include "tables/feature_tables.h"

class gameSystem;
struct GameLib;

class HelpScreen : public MenuScreen {
 public:
  explicit HelpScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  // Back on the menu stack: from a page to the grid, from the grid to the menu.
  void leave(GameLib& gl) override;

  static constexpr int kGrid = 0, kPage = 1;
  static constexpr int kSheetSlot = 40;
  // The inertia after one frame: 85 % of it, or 0 once that is 6 px or less.
  static int inertia_next(int spd);
  // The inertia a flick of gesture code c starts (0: none).
  static int flick_speed(int c);
  // The lines of the open page.
  int lines() const { return static_cast<int>(page_.size()); }

 private:
  gameSystem& g;
  // The open page, read once when it opens: its lines' codes, and the texts
  // with the names put in.
  std::vector<FeatureTables::HelpLine> page_;
  std::string name_buf_;
  void open_page(GameLib& gl);
  void close_page(GameLib& gl);
  void grid_ctrl(GameLib& gl);
  void page_ctrl(GameLib& gl);
  void title_leave(GameLib& gl);
  void draw_grid(GameLib& gl);
  void draw_page(GameLib& gl);
  void draw_line(GameLib& gl, const FeatureTables::HelpLine& l, int y);
};
