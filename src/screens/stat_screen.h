#pragma once
// The status screen, entry 2 of the main menu: one party member at a time
// with the large bust-up, the name, and two pages (figures; height, weight
// and profile) turned by keys, arrows, page tabs or a flick; the portrait
// row switches the member. The skill icon (or decide) opens the skill tab,
// a read-only list of the member's skills, as a screen of its own on top.
#include <array>
#include <cstdint>
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class StatusScreen : public MenuScreen {
 public:
  explicit StatusScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;

  // The colour of current HP: red under a fifth of the maximum.
  static int32_t hp_colour(int64_t hp, int64_t hp_max);
  // What page 0 shows for character c: the shown level, the experience to
  // the next level (-1: the dashes), HP and its colour, and STR, VIT, INT,
  // SPD (at most 999 each), ATK and DEF.
  struct Figures {
    int level = 0;
    int64_t next = -1, hp = 0, hp_max = 0;
    int32_t hp_col = 0xFFFFFF;
    std::array<int, 6> f{};
  };
  Figures figures(GameLib& gl, int c);

 private:
  gameSystem& g;
  bool open_skills_ = false;  // the skill icon was touched this frame
  std::string line_;          // a profile line with its name codes expanded
  int chr(const GameLib& gl) const;
  void member_changed(GameLib& gl);
  void draw_page(GameLib& gl, int page, int x0);
};

class StatusSkillTab : public MenuScreen {
 public:
  explicit StatusSkillTab(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;
  static constexpr int kPage = 8;
  // The first entry of the last page of a list of n entries.
  static int last_page_start(int n) { return n <= 0 ? 0 : 8 * ((n % 8 == 0) ? n / 8 - 1 : n / 8); }

 private:
  gameSystem& g;
  void rebuild(GameLib& gl);
};
