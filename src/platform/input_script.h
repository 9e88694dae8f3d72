#pragma once
// Scripted input for batch runs and replays: a text file of timed device
// events that a back-end plays into its InputState, frame by frame.
//
// One event per line, led by the display frame (0 = the first frame run) at
// whose start it applies; '#' starts a comment, blank lines are skipped:
//
//   12 touch down 0 480 320     finger 0 goes down at (480, 320)
//   14 touch move 0 500 320
//   15 touch up 0 500 320
//   20 key down escape          keys: a..z, up, down, left, right, return,
//   21 key up escape                  escape, space, menu, f1..f6
//   30 pad down AButton         pad buttons: AButton BButton XButton YButton
//   31 pad up AButton                 LBButton RBButton HomeButton StartButton BackButton
//   40 axis LeftStickX 0.8      axes (-1..1): DpadX DpadY LeftStickX LeftStickY
//                                     RightStickX RightStickY LTButton RTButton
//   50 accel 0 0 -1             accelerometer sample in g
//
// Touch positions are in the game's logical 960 x 640 area, y downwards; the
// player turns them into device pixels (origin bottom left) through the
// letterbox of the current drawable, so a script means the same on any
// window size. Pad names get the platform prefix "Android" ("AndroidAButton")
// and any pad event marks a pad as connected. Keys, buttons and axes keep
// their state until a later event changes it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace plat {

// The logical screen the game lays out: width x height logical pixels, of
// which the 960 x 640 game area starts at (ofx, ofy).
struct LogicalScreen {
  int width = 960, height = 640, ofx = 0, ofy = 0;
  bool operator==(const LogicalScreen&) const = default;
};

// The logical screen the game chooses for a drawable of pw x ph pixels:
// 960 wide up to 3:2, 1067 (side margin 53) up to 5:3, else 1136 (margin 88);
// 640 high.
LogicalScreen logical_screen_for(int pw, int ph);

// How the logical screen sits in the drawable: a uniform scale and centred
// bars (bar_x at the left and right, bar_y at the top and bottom).
struct Letterbox {
  float scale = 1, bar_x = 0, bar_y = 0;
};
Letterbox letterbox_for(int pw, int ph, const LogicalScreen& screen);

// Device pixels (origin bottom left) of the game-area point (gx, gy), y down:
// the centre of that logical pixel, so that the game's truncating conversion
// back gives exactly (gx, gy):
//   x = bar_x + (gx + ofx + 0.5) * scale
//   y = ph - (bar_y + (gy + ofy + 0.5) * scale)
void logical_to_device(float gx, float gy, int pw, int ph, const LogicalScreen& screen, float& x, float& y);

struct ScriptEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, PadDown, PadUp, Axis, Accel };
  long frame = 0;
  int line = 0;
  Kind kind = Kind::TouchDown;
  int finger = 0;
  float x = 0, y = 0, z = 0;  // touch position (logical), or the accelerometer sample
  Key key = Key::None;
  std::string name;  // pad button or axis, with the prefix
  float value = 0;   // axis value
};

class InputScript {
 public:
  // Parses a whole script. On the first bad line returns nothing and sets
  // error to "SOURCE line N: what is wrong", the line's words quoted.
  static std::optional<InputScript> parse(std::string_view text, std::string& error,
                                          const std::string& source = "input script");
  // Reads and parses a file; a file that cannot be read is an error too, and
  // so is anything but a regular file of at most kMaxScriptBytes. Errors
  // name the file quoted: "\"PATH\" line N: ...".
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  static constexpr size_t kMaxScriptBytes = size_t{8} << 20;

  // Adds the events of text's lines (the script's own form) to be played
  // after those already here at the same frame; every one must come after
  // frame after. For a driver that feeds the game while it runs. On a bad
  // line adds nothing and sets error as parse does.
  bool add(std::string_view text, long after, std::string& error);

  // Events in the order they apply (by frame, then by line).
  const std::vector<ScriptEvent>& events() const { return events_; }

  // The logical screen used for touch positions; until set, the one the
  // game would choose for the drawable (logical_screen_for).
  void set_logical_screen(const LogicalScreen& s) { screen_ = s; }

  // Plays every event not yet played whose frame is at most frame into in,
  // for a drawable of pw x ph pixels. Call after in.begin_frame().
  void apply(long frame, InputState& in, int pw, int ph);
  // True when every event has been played.
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  std::optional<LogicalScreen> screen_;
  size_t next_ = 0;
};

}  // namespace plat
