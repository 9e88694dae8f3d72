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
#include <array>
#include <cstdint>

struct GameLib;

// The cursor words and list rows every list screen works through while it
// is on top. A screen keeps its own copy while another one sits over it:
// suspend copies them out, resume copies them back, so the one above can
// move and refill them freely.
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

class MenuFrame;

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

 private:
  friend class MenuFrame;  // a screen that enters anew keeps nothing of before
  ScreenCursor kept_;
  bool suspended_ = false;
};
