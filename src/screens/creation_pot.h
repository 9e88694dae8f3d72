#pragma once
// The Creation Pot, the point shop's lottery: three pots on three pages
// turned sideways (page 0 the weapon pot and page 1 the armour pot, paid
// with points; page 2 the Creation Lottery, paid with Creation Tickets),
// the confirmations, the creating sequence with its skippable rarity
// animation, the results one by one, the continue question, the full
// message and the refusals; the free event draw of message game 10; the
// pot's details page and its lists of what it can give.
// It is the point shop's page 1 and runs inside the shop's control and
// drawing; the draw itself (payment, results, saving) is the party's
// gatya_play.
#include <array>
#include <cstdint>
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

// While it runs it stands on the hosted screen stack (Screens::hosted).
class CreationPot : public MenuScreen {
 public:
  explicit CreationPot(gameSystem& g) : g(g) {}
  // Deciding the shop's "Try a Creation Pot!": the pot's state, its
  // pictures, the weapon pot's level, and the save screen first.
  void enter(GameLib& gl) override;
  // A draw's rarity as its result heads it, in brackets: "【Rare】" (the
  // English names end in a space for the odds' headings, "Rare appearance
  // probability", which the brackets drop).
  static void rarity_heading(std::string& out, std::string_view name);
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override { (void)gl; }  // Back is read in its frame

  // Steps (selItm).
  static constexpr int kPage = 0, kTicketAsk = 1, kDetails = 3, kLists = 4, kCreating = 5, kFull = 6, kPointAsk = 9,
                       kDraw = 10;
  // The pot of a page: 0 weapons, 1 armour, 2 the Creation Lottery.
  static int category(int page);
  // The price of a draw of the pot of category c (eleven: the price of ten).
  static int price(const GameLib& gl, int c, bool eleven);
  // The rarity level shown for rarity index r of the pot of category c.
  static int display_level(int c, int r) { return c == 2 ? r : r + 1; }
  // The refusal of a draw of count 1 or 11 from category c's pot, or
  // empty when it may go ahead; sub is the dialog's second line.
  std::string refusal(GameLib& gl, int c, bool eleven, std::string& sub);
  // The lines of the result shown (one per item for the armour pot).
  const std::array<std::string, 10>& result_lines() const { return lines_; }
  int result_count() const { return line_count_; }

 private:
  gameSystem& g;
  std::array<std::string, 10> lines_{};
  int line_count_ = 0;
  std::string scratch_;

  // A text with {0} and {1} filled in.
  static std::string fill(std::string s, const std::string& a, const std::string& b = {});
  int cur_category(const GameLib& gl) const;
  // Shows the refusal of that draw, if any, and answers whether there was one.
  bool refused(GameLib& gl, int c, bool eleven);
  // "Cancel" and "Try" with cursor: taps decide at once, left and right
  // toggle, back is "Cancel". 1 "Try", 0 "Cancel", -1 not decided.
  int cancel_or_try(GameLib& gl, int32_t& cursor);
  bool animation_runs(const GameLib& gl) const;
  // Ends the rarity animation at once: its queue and its two effect objects.
  void stop_animation(GameLib& gl);
  void page_ctrl(GameLib& gl);
  void choose(GameLib& gl, bool eleven);
  void ask_ctrl(GameLib& gl);
  void play(GameLib& gl);
  void creating_ctrl(GameLib& gl);
  void result_ctrl(GameLib& gl);
  void continue_ctrl(GameLib& gl);
  void back_to_page(GameLib& gl);
  void end_event(GameLib& gl);
  void build_result(GameLib& gl);
  void restart_animation(GameLib& gl);
  void lists_build(GameLib& gl);
  void lists_ctrl(GameLib& gl);
  // Slides the paged view to page, dir -1 toward a next page, 1 toward a previous one.
  void slide_to(GameLib& gl, int page, int dir);
  // The page turning of a paged view with wrap; true while it is busy.
  bool turn(GameLib& gl, int& cur, int pages, bool keys);

  void point_box(GameLib& gl);
  void page_draw(GameLib& gl, int page, int ofx);
  void pages_draw(GameLib& gl);
  void ask_draw(GameLib& gl);
  void creating_draw(GameLib& gl);
  void details_draw(GameLib& gl);
  void lists_draw(GameLib& gl);
  void list_page_draw(GameLib& gl, int page, int ofx);
  // The current page, or while a page slides the two (pot pages or list pages).
  void slide_draw(GameLib& gl, int pages, bool lists);
  // The bobbing page arrows at y, with their keys 12 and 13 when keys is set.
  void arrows_draw(GameLib& gl, int y, bool keys);
  void dim(GameLib& gl);
};
