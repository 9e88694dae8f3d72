#pragma once
// A screen: enter, frame, draw and leave, and suspend and resume while
// another screen sits over it. Each screen is one small type in a file of
// its own in src/screens/; adding a screen is adding a file.
//
// A screen opened from a menu is pushed on the menu stack
// (MenuFrame::open_screen): the screen on top is suspended, the new one
// enters and becomes the top, and the menu frame calls its frame, draw and
// leave. When it closes (MenuFrame::kill_menu) the one below is on top
// again and resumes before its next call; a stack emptied at once (a game
// loaded, the title) resumes nothing. A screen that runs as a phase of the
// frame, such as the title, is called by its phase in game/, which runs its
// frame and draw itself. A screen type lives in the lowest floor that can
// hold its work: the world map overview in field/, beside the places it
// shows.
//
// The battle's command screens (the cockpit, the item and skill lists, the
// target choice, the retreat question and the result window) are screens of
// the same type on a stack of their own (Screens::battle), which follows the
// battle's command phases: the field menu can open over a battle and keeps
// its levels from the bottom of the menu stack.
//
// The screens their hosts run a frame at a time (the shop and the quest
// board, the name input, the crafting bench, the trap menu, the point
// shop's Creation Pot and review page) stand on a third stack
// (Screens::hosted): its host opens one (it enters on top) and runs its
// frames through the stack, which brings it up; a screen that closes itself
// leaves the stack.
#include <array>
#include <cstdint>
#include <memory>

struct GameLib;

// The cursor words and list rows every list screen works through while it
// is on top. A screen keeps its own copy while another one sits over it:
// suspend copies them out, resume copies them back, so the one above can
// move and refill them freely.
// A screen that holds its cursor and rows as its own members (the
// bestiary, the quest board, the memo, the strategy screen's tactics) moves
// them with the list toolkit's steps on a cursor pair (item_list_ctrl_on,
// item_csr_ctrl_on) and leaves the shared words alone; a cursor that the
// saved variables keep is copied in from them on entering and out on
// leaving.
struct ScreenCursor {
  static constexpr int kRows = 700;
  int32_t selNum = 0, selMax = 0, selVec = 0, selXlen = 0, selLoopMode = 0;
  int32_t itemIdx = 0;     // the list cursor
  int32_t itemIdxSta = 0;  // the list's first row shown
  int16_t rows_max = 0;    // the rows of the list (have_item_list_max)
  std::array<int16_t, kRows> rows{};

  void copy_out(const GameLib& gl);  // from the shared words into this copy
  void copy_in(GameLib& gl) const;   // back into the shared words
  bool operator==(const ScreenCursor&) const = default;
};

class ScreenStack;

class MenuScreen {
 public:
  virtual ~MenuScreen() = default;
  virtual void enter(GameLib& gl) = 0;  // opening: the screen's starting state
  virtual void frame(GameLib& gl) = 0;  // one frame of input
  virtual void draw(GameLib& gl) = 0;   // one frame of drawing
  virtual void leave(GameLib& gl) = 0;  // cancel: close the screen (or an inner state of it)

  // Another screen opens over this one: it keeps its cursor and rows.
  virtual void suspend(GameLib& gl);
  // The screen over it closed: its cursor and rows come back as they were.
  virtual void resume(GameLib& gl);

  bool suspended() const { return suspended_; }
  // What the screen kept when it was last suspended.
  const ScreenCursor& kept() const { return kept_; }

 protected:
  // A screen that brings back less than the whole copy marks itself resumed.
  void resumed() { suspended_ = false; }
  // A screen that keeps other words than the shared ones as they are now.
  void keep(const ScreenCursor& c) {
    kept_ = c;
    suspended_ = true;
  }

 private:
  friend class ScreenStack;  // a screen that enters anew keeps nothing of before
  ScreenCursor kept_;
  bool suspended_ = false;
};

// A stack of ten levels, one screen each. The top screen gets the calls;
// the one below it is suspended while another sits over it and resumes
// before its next call once the one over it has closed.
class ScreenStack {
 public:
  static constexpr int kLevels = 10;
  // name: how the log names the stack.
  explicit ScreenStack(const char* name = "menu stack") : name_(name) {}

  // The levels in use; the top screen is level delegate_idx - 1.
  int delegate_idx = 0;

  // Opens a screen over the top one, which is suspended; the new one enters
  // unless enter is false (its owner set it up). False (and nothing
  // changes) when the stack is full or the next level is still taken.
  bool push(GameLib& gl, MenuScreen& screen, bool enter = true);
  // The same with a screen the level owns (it does not enter).
  bool push_owned(GameLib& gl, std::unique_ptr<MenuScreen> screen);
  // Pops the top level; the screen below, if any, resumes before its next
  // call.
  void pop();
  void pop_all();
  // Empties every level at once: no screen leaves or resumes.
  void clear();
  // The screen at level i (nullptr: none).
  MenuScreen* screen_at(int i) const;
  MenuScreen* top_screen() const { return screen_at(delegate_idx - 1); }
  // The top screen, resumed first if the one over it closed since its last
  // call (nullptr: the stack is empty).
  MenuScreen* current(GameLib& gl);

  // The level s stands on (-1: it is not on the stack).
  int level_of(const MenuScreen& s) const;
  // Closes s and every screen over it; nothing when s is not on the stack.
  void close_screen(const MenuScreen& s);
  // For a host that runs s itself, one call at a time: s becomes the top.
  // The screens over it close, or, when it is not on the stack, it is put
  // on top without entering (its host set it up). Answers the top screen,
  // resumed first when a screen over it closed (nullptr: the stack is full).
  MenuScreen* bring_up(GameLib& gl, MenuScreen& s);

 private:
  struct Level {
    MenuScreen* screen = nullptr;
    std::unique_ptr<MenuScreen> owned;
    bool resume_due = false;  // the screen above it closed; it has had no call since
  };
  std::array<Level, kLevels> levels_{};
  const char* name_;
  bool push_level(GameLib& gl, MenuScreen& screen, std::unique_ptr<MenuScreen> owned, bool enter);
};
