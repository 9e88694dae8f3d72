/*
 * Turns a text of timed input events into calls on InputState, so that a run can be driven without
 * devices. Each line with words on it is checked and becomes one event; the events are kept sorted
 * by frame, with next_ marking the first one not yet played. apply() hands over what is due and
 * moves next_ forward, while add() inserts only at or behind that mark. Touch positions are
 * written in logical screen units and become device pixels only when played, because the mapping
 * depends on the size given to apply().
 */
#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/quoted.h"

namespace plat {
namespace {

constexpr int kMaxFinger = 9;
constexpr long kMaxFrame = 1L << 40;

struct NamedKey {
  const char* name;
  Key key;
};
// The names are in lower case because key_named() compares them with a lowered word. Single
// letters are missing here since it works those out itself.
constexpr NamedKey kKeys[] = {
    {"up", Key::Up},         {"down", Key::Down},     {"left", Key::Left},   {"right", Key::Right},
    {"return", Key::Return}, {"enter", Key::Return},  {"escape", Key::Escape}, {"esc", Key::Escape},
    {"space", Key::Space},   {"menu", Key::Menu},     {"f1", Key::F1},       {"f2", Key::F2},
    {"f3", Key::F3},         {"f4", Key::F4},         {"f5", Key::F5},       {"f6", Key::F6},
};
constexpr const char* kPadButtons[] = {"AButton",  "BButton",    "XButton",     "YButton",   "LBButton",
                                       "RBButton", "HomeButton", "StartButton", "BackButton"};
constexpr const char* kPadAxes[] = {"DpadX",       "DpadY",       "LeftStickX", "LeftStickY",
                                    "RightStickX", "RightStickY", "LTButton",   "RTButton"};
constexpr const char* kPrefix = "Android";

// Only ASCII letters change, whatever the locale; other bytes pass through.
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::optional<Key> key_named(std::string_view word) {
  const std::string w = lower(word);
  // Relies on A to Z standing in order in Key: "c" gives Key::A + 2, which is Key::C.
  if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (w[0] - 'a'));
  for (const NamedKey& k : kKeys)
    if (w == k.name) return k.key;
  return std::nullopt;
}

// Matches without regard to case but returns the table's own spelling behind the prefix, so
// "abutton" gives "AndroidAButton". Scripts write the name without the prefix; with it nothing
// matches.
template <size_t N>
std::optional<std::string> known_name(std::string_view word, const char* const (&names)[N]) {
  const std::string w = lower(word);
  for (const char* n : names)
    if (w == lower(n)) return std::string(kPrefix) + n;
  return std::nullopt;
}

// The whole word has to be a number: "12x" stops at the x and fails, and so do "+5" and an empty
// word. On failure out keeps its value.
bool parse_long(std::string_view s, long& out) {
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool parse_float(std::string_view s, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan", which would spoil positions and slip through range
  // checks, so they are refused here.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// One line's words, comment removed.
std::vector<std::string_view> words_of(std::string_view line) {
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  // The words are views into the caller's text, which must outlive them. A carriage return
  // separates words like a space, so lines ending in CR LF parse the same as others.
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) w.push_back(line.substr(i, j - i));
    i = j;
  }
  return w;
}

// Parses the words of one non-empty line; returns the error text or "".
std::string parse_event(const std::vector<std::string_view>& w, ScriptEvent& ev) {
  // Reads w[0] unchecked, so the caller must pass at least one word. When an error comes back ev
  // may be partly filled and is to be thrown away.
  if (!parse_long(w[0], ev.frame) || ev.frame < 0 || ev.frame > kMaxFrame)
    return quoted(w[0]) + " is not a frame number (a whole number from 0)";
  if (w.size() < 2) return "the event is missing after the frame number";
  const std::string what = lower(w[1]);
  // n counts every word, the frame number and the event name included: "5 key down a" has 4. Each
  // event checks this before it reads w[2] and beyond.
  auto want = [&](size_t n, const char* form) -> std::string {
    if (w.size() != n) return std::string("expected \"FRAME ") + form + "\"";
    return {};
  };
  auto up_down = [&](std::string_view s, ScriptEvent::Kind down, ScriptEvent::Kind up) -> bool {
    const std::string d = lower(s);
    if (d == "down") ev.kind = down;
    else if (d == "up") ev.kind = up;
    else return false;
    return true;
  };
  if (what == "touch") {
    if (auto e = want(6, "touch down|move|up FINGER X Y"); !e.empty()) return e;
    const std::string phase = lower(w[2]);
    if (phase == "down") ev.kind = ScriptEvent::Kind::TouchDown;
    else if (phase == "move") ev.kind = ScriptEvent::Kind::TouchMove;
    else if (phase == "up") ev.kind = ScriptEvent::Kind::TouchUp;
    else return "a touch is down, move or up, not " + quoted(w[2]);
    long finger = 0;
    if (!parse_long(w[3], finger) || finger < 0 || finger > kMaxFinger)
      return "the finger is a number from 0 to " + std::to_string(kMaxFinger) + ", not " + quoted(w[3]);
    ev.finger = static_cast<int>(finger);
    if (!parse_float(w[4], ev.x) || !parse_float(w[5], ev.y))
      return "the touch position " + quoted(w[4]) + " " + quoted(w[5]) + " is not two numbers";
    return {};
  }
  if (what == "key") {
    if (auto e = want(4, "key down|up NAME"); !e.empty()) return e;
    if (!up_down(w[2], ScriptEvent::Kind::KeyDown, ScriptEvent::Kind::KeyUp))
      return "a key goes down or up, not " + quoted(w[2]);
    auto k = key_named(w[3]);
    if (!k) return "unknown key " + quoted(w[3]);
    ev.key = *k;
    return {};
  }
  if (what == "pad") {
    if (auto e = want(4, "pad down|up BUTTON"); !e.empty()) return e;
    if (!up_down(w[2], ScriptEvent::Kind::PadDown, ScriptEvent::Kind::PadUp))
      return "a pad button goes down or up, not " + quoted(w[2]);
    auto n = known_name(w[3], kPadButtons);
    if (!n) return "unknown pad button " + quoted(w[3]);
    ev.name = *n;
    return {};
  }
  if (what == "axis") {
    if (auto e = want(4, "axis NAME VALUE"); !e.empty()) return e;
    ev.kind = ScriptEvent::Kind::Axis;
    auto n = known_name(w[2], kPadAxes);
    if (!n) return "unknown axis " + quoted(w[2]);
    ev.name = *n;
    // Both ends are allowed.
    if (!parse_float(w[3], ev.value) || ev.value < -1.f || ev.value > 1.f)
      return "an axis value is a number from -1 to 1, not " + quoted(w[3]);
    return {};
  }
  if (what == "accel") {
    if (auto e = want(5, "accel X Y Z"); !e.empty()) return e;
    ev.kind = ScriptEvent::Kind::Accel;
    if (!parse_float(w[2], ev.x) || !parse_float(w[3], ev.y) || !parse_float(w[4], ev.z))
      return "the accelerometer sample is three numbers";
    return {};
  }
  return "unknown event " + quoted(w[1]) + " (touch, key, pad, axis or accel)";
}

}  // namespace

// Picks the logical width from the device's aspect ratio. 960x640 (1.5) keeps the defaults,
// 1600x1000 (1.6) gets 1067 with offset 53, and 1280x720 (about 1.78) gets 1136 with offset 88. An
// empty device size also gets the defaults, which avoids dividing by zero.
LogicalScreen logical_screen_for(int pw, int ph) {
  LogicalScreen s;
  if (pw <= 0 || ph <= 0) return s;
  const float r = static_cast<float>(pw) / static_cast<float>(ph);
  if (r * 10.0f < 14.0f || r <= 1.5f) return s;
  // The limit is 5:3 as a float, so 800x480 still takes the narrower of the two wide screens.
  if (r <= 1.6666666f) {
    s.width = 1067;
    s.ofx = 53;
  } else {
    s.width = 1136;
    s.ofx = 88;
  }
  return s;
}

// Fits the whole screen into the device at one scale and splits the space left over evenly. A
// 960x640 screen on a 1280x640 device has scale min(1.33, 1) = 1 and side bars of (1280 - 960) / 2
// = 160.
Letterbox letterbox_for(int pw, int ph, const LogicalScreen& screen) {
  Letterbox b;
  if (pw <= 0 || ph <= 0 || screen.width <= 0 || screen.height <= 0) return b;
  b.scale = std::min(pw / static_cast<float>(screen.width), ph / static_cast<float>(screen.height));
  b.bar_x = (pw - b.scale * static_cast<float>(screen.width)) * 0.5f;
  b.bar_y = (ph - b.scale * static_cast<float>(screen.height)) * 0.5f;
  return b;
}

// Logical y runs down from the top and device y up from the bottom, hence the subtraction from ph.
// The 0.5 aims at the middle of a logical pixel: with 160 wide side bars, scale 1, no offsets and
// ph 640, the point (0, 0) becomes (160.5, 639.5).
void logical_to_device(float gx, float gy, int pw, int ph, const LogicalScreen& screen, float& x, float& y) {
  const Letterbox b = letterbox_for(pw, ph, screen);
  x = b.bar_x + (gx + static_cast<float>(screen.ofx) + 0.5f) * b.scale;
  y = static_cast<float>(ph) - (b.bar_y + (gy + static_cast<float>(screen.ofy) + 0.5f) * b.scale);
}

namespace {

// Parses text's lines into out, in the order written; the first bad line
// (or, with after, one for a frame at or before it) gives "line N: what is
// wrong".
std::string parse_lines(std::string_view text, std::vector<ScriptEvent>& out, long after = -1) {
  int line_no = 0;
  size_t pos = 0;
  // With <= a last line without a newline is read too. Text that ends in a newline gives one more
  // empty line, which is skipped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment lines count as well, so the number matches what an editor shows.
    ++line_no;
    const auto w = words_of(text.substr(pos, end - pos));
    pos = end + 1;
    if (w.empty()) continue;
    ScriptEvent ev;
    ev.line = line_no;
    std::string e = parse_event(w, ev);
    // With the default after of -1 this cannot fire, since parse_event() has already refused
    // negative frames.
    if (e.empty() && ev.frame <= after) e = "frame " + std::to_string(ev.frame) + " has already been played";
    if (!e.empty()) return "line " + std::to_string(line_no) + ": " + e;
    out.push_back(std::move(ev));
  }
  return {};
}

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error, const std::string& source) {
  InputScript script;
  if (std::string e = parse_lines(text, script.events_); !e.empty()) {
    error = source + " " + e;
    return std::nullopt;
  }
  // The sort must be stable: events of one frame keep their written order, so a down and an up on
  // the same frame are not swapped.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // Fingers must go down before they move or lift, and lift before going down again.
  std::set<int> down;
  // The check walks the sorted events, since lines may be written out of frame order; the error
  // therefore names the event's own line. A finger still down at the end is accepted.
  for (const ScriptEvent& ev : script.events_) {
    const bool is_down = down.count(ev.finger) != 0;
    std::string e;
    if (ev.kind == ScriptEvent::Kind::TouchDown) {
      if (is_down) e = "finger " + std::to_string(ev.finger) + " is already down";
      down.insert(ev.finger);
    } else if (ev.kind == ScriptEvent::Kind::TouchMove || ev.kind == ScriptEvent::Kind::TouchUp) {
      if (!is_down) e = "finger " + std::to_string(ev.finger) + " is not down";
      if (ev.kind == ScriptEvent::Kind::TouchUp) down.erase(ev.finger);
    }
    if (!e.empty()) {
      error = source + " line " + std::to_string(ev.line) + ": " + e;
      return std::nullopt;
    }
  }
  return script;
}

// The new lines are parsed into a list of their own first, so one bad line leaves the script as it
// was.
bool InputScript::add(std::string_view text, long after, std::string& error) {
  std::vector<ScriptEvent> added;
  if (std::string e = parse_lines(text, added, after); !e.empty()) {
    error = e;
    return false;
  }
  for (ScriptEvent& ev : added) {
    // The search starts at next_, so nothing lands among the events already played and next_ stays
    // valid. upper_bound puts a new event behind those of the same frame: adding 20 to a pending
    // 10, 20, 30 places it just before 30.
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), ev.frame,
                               [](long f, const ScriptEvent& x) { return f < x.frame; });
    events_.insert(at, std::move(ev));
  }
  return true;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  const std::string name = quoted(path);
  auto fail = [&](const std::string& why) {
    error = "cannot read the input script " + name + ": " + why;
    return std::nullopt;
  };
  // Opened without waiting (a FIFO with no writer would block) and checked on
  // the open file, so what is read is what was checked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // Closes the file on every return below, the failures included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return fail("it is a folder");
  if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
  if (st.st_size > static_cast<off_t>(kMaxScriptBytes))
    return fail("it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
  // Read to the end, but never past the limit (the file may be growing).
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal cut the read short before any data came; it is simply tried again.
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    // Checked after each block, so the text exceeds the limit by at most one buffer before reading
    // stops.
    if (text.size() > kMaxScriptBytes)
      return fail("it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
  }
  return parse(text, error, name);
}

// Plays every pending event up to and including frame, each one once. With events at 3 and 5, a
// first call for frame 5 delivers both in order. It belongs after InputState::begin_frame(), which
// would otherwise turn a new touch's Began into Stationary before the game saw it.
void InputScript::apply(long frame, InputState& in, int pw, int ph) {
  // A screen set on the script wins over the one worked out from the device size.
  const LogicalScreen screen = screen_ ? *screen_ : logical_screen_for(pw, ph);
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& ev = events_[next_];
    float x = 0, y = 0;
    switch (ev.kind) {
      case ScriptEvent::Kind::TouchDown:
      case ScriptEvent::Kind::TouchMove:
      case ScriptEvent::Kind::TouchUp:
        logical_to_device(ev.x, ev.y, pw, ph, screen, x, y);
        if (ev.kind == ScriptEvent::Kind::TouchDown)
          in.touch_down(ev.finger, x, y);
        else if (ev.kind == ScriptEvent::Kind::TouchMove)
          in.touch_move(ev.finger, x, y);
        else
          in.touch_up(ev.finger, x, y);
        break;
      case ScriptEvent::Kind::KeyDown:
      case ScriptEvent::Kind::KeyUp:
        in.set_key(ev.key, ev.kind == ScriptEvent::Kind::KeyDown);
        break;
      case ScriptEvent::Kind::PadDown:
      case ScriptEvent::Kind::PadUp:
        // Using a button or an axis is what makes the pad count as connected; no script event
        // disconnects it again.
        in.set_pad_connected(true);
        in.set_button(ev.name, ev.kind == ScriptEvent::Kind::PadDown);
        break;
      case ScriptEvent::Kind::Axis:
        in.set_pad_connected(true);
        in.set_axis(ev.name, ev.value);
        break;
      case ScriptEvent::Kind::Accel:
        in.set_acceleration(glm::vec3(ev.x, ev.y, ev.z), true);
        break;
    }
  }
}

}  // namespace plat
