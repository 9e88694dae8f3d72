#pragma once
// The story and quest logs (the main menu's Memo entry): two tabs, the
// main-story quests begun, one note page each, and the guild quests begun
// with the generated hunts in progress, one page each with requester,
// place, description, rewards and what is left to do. Pages turn by keys,
// arrows, flicks and page tabs; a search jumps to the next quest in
// progress. The screen only reads the quests' progress.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class MemoScreen : public MenuScreen {
 public:
  explicit MemoScreen(gameSystem& g) : g(g) {}

  static constexpr int kStory = 0, kGuild = 1;
  static constexpr int kMaxRewards = 10;

  void enter(GameLib& gl) override;  // menu_memo_init's set-up
  void frame(GameLib& gl) override;  // menu_memo_ctrl
  void draw(GameLib& gl) override;  // menu_memo_draw
  void leave(GameLib& gl) override;   // menu_memo_ret

  // (Re)builds the open tab's entries and its first page (menu_quest_init).
  void quest_init(GameLib& gl);
  // The rewards a page shows: {item, count} pairs, a hunt's units counted
  // together; the count of pairs.
  struct Reward {
    int item = -1, count = 0;
  };
  int rewards(const GameLib& gl, int entry, std::array<Reward, kMaxRewards>& out) const;
  // What is left to do for an entry, and whether it is a count of
  // captures (1), defeats (0) or items (2); -1 when the page shows none.
  int remaining(GameLib& gl, int entry, int& kind) const;
  // The search button is offered (guild: a quest in progress; story: the
  // search cursor not on the last entry).
  bool search_offered(const GameLib& gl) const;
  // The page shown (the list entry it tells of), which the screen keeps itself.
  int page() const { return page_; }

 private:
  gameSystem& g;
  int show_quest_ = 0;  // the tab the pages were built for
  int page_ = 0;        // the page shown: the row of the list it tells of
  std::string line_;    // a text line, reused every frame
  std::array<Reward, kMaxRewards> shown_rewards_{};
  // The pages shown lately (the one in front and the one sliding in), their
  // texts gathered once.
  struct PageItem {
    std::string text;
    int x, y;
    int32_t col;
    int type, size;  // text type and font size; an icon's scale
    int icon;        // an item icon's pattern instead of a text, else -1
  };
  struct Page {
    int entry = -1, tab = -1;
    std::vector<PageItem> items;
  };
  std::array<Page, 2> pages_{};
  int next_page_ = 0;
  void build_page(GameLib& gl, int entry, Page& page);
  void quest_ctrl(GameLib& gl);
  void jump(GameLib& gl, int target, int dir);
  void draw_page(GameLib& gl, int entry, int X, int Y);
  void draw_pages(GameLib& gl);
};
