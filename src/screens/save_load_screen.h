#pragma once
// The save and load screens: a carousel of five slot cards, one card per
// page, with a confirmation window and, after a save, a result message.
// Both run either stacked over the field menu (the HUD's save button, the
// system menu) or as phases over the title (the title's Load row, the save
// after the ending), where they handle the back key themselves.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

// What the two screens share: the slot list's paging, the card, the frame
// around the cards and the return to the caller's cursor.
class SlotCarousel : public MenuScreen {
 public:
  explicit SlotCarousel(gameSystem& g) : g(g) {}

  // States of sys_menu_pha.
  static constexpr int kLoadList = 21, kLoadAsk = 22, kSaveList = 25, kSaveAsk = 26, kSaved = 27, kSaveFailed = 28;
  static constexpr int kSlots = 5;

  // The card of slot idx centred on x with its top at y.
  void save_item_draw(GameLib& gl, int idx, int x, int y, int sel);
  // The slot shown beside the card during a slide: the jump target when one
  // is pending, else the previous (add > 0) or next slot, wrapped.
  static int neighbour_slot(const GameLib& gl);
  // The header of slot s holds a game that can be shown and loaded.
  static bool slot_used(const GameLib& gl, int s);
  // The lines of the question or message drawn last ("" before any).
  const std::array<std::string, 2>& shown_lines() const { return shown_; }

 protected:
  gameSystem& g;
  std::array<std::string, 2> shown_{};
  // The card's quest name with the party's names put in, made in place in
  // every frame the card shows (its room stays from frame to frame).
  std::string quest_line_;
  // The shared part of opening: the caller's cursor kept, the headers rebuilt,
  // the carousel at the last slot used; over the title the phase becomes
  // title_phase, else the main menu's panels are hidden.
  void open_common(GameLib& gl, int title_phase);
  // The rest of opening: which screen (selSys), the list state, the carousel still.
  void open_list(GameLib& gl, int screen, int list_state);
  // The confirmation's cursor: the action button, two buttons side by side.
  static void ask_cursor(GameLib& gl);
  // The list's paging and choice; the chosen slot, or -1.
  int list_step(GameLib& gl);
  // The window, page tabs, drag area, cards and arrows.
  void draw_common(GameLib& gl);
  // The system menu's cursor, as a screen that returns to it leaves it.
  static void system_menu_cursor(GameLib& gl);
  // The confirmation's two-button input: 1 when it decided this frame.
  bool ask_step(GameLib& gl, int32_t& answer, bool read_cursor);
  void dim(GameLib& gl);
  // The two-button question over the carousel: "Cancel" or "No" on the
  // left with touch key 19, the action on the right with key 18.
  void ask_window(GameLib& gl, std::span<const std::string_view> lines, std::span<const std::string_view> buttons,
                  int sel);
  // The saved cursor model comes back.
  static void restore_cursor(GameLib& gl);
};

class SaveScreen : public SlotCarousel {
 public:
  using SlotCarousel::SlotCarousel;
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;
  // The clear-data state written by the save after the ending.
  void clear_save_make(GameLib& gl);

 private:
  void save_now(GameLib& gl);
  void close_result(GameLib& gl);
  void title_back(GameLib& gl);
  void title_question(GameLib& gl);
  static bool shop_asked(const GameLib& gl);
};

class LoadScreen : public SlotCarousel {
 public:
  using SlotCarousel::SlotCarousel;
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;

 private:
  void load_now(GameLib& gl);
  void title_end(GameLib& gl);
};
