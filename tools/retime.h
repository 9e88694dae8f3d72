#pragma once
// Re-timing a replay's key file after a change of the game's data: the
// game's --trace of the run as the keys were fitted and the trace of the
// run today are turned into sequences of sync events (a battle opening, the
// cockpit waiting for a command, a results page waiting for the decide
// key, the field free again, a map, a menu, words shown or closed...); the
// first event that comes at another frame moves every key from its old
// frame on by the difference. Repeated until the two sequences agree, or
// until they differ in kind (a battle lost instead of won, a level-up's
// extra page), which a person then fits by hand.
#include <string>
#include <vector>

namespace retime {

struct Event {
  long frame = 0;
  std::string kind;  // "battle map 6 cell 56,88", "result page", "free map 6 cell 57,88", ...
  bool operator==(const Event&) const = default;
};

// The sync events of a --trace text ("FRAME key=value ..." lines).
std::vector<Event> trace_events(const std::string& trace);

// What comparing the fitted run's events with today's finds.
struct Step {
  enum class Kind { Same, Shift, Differs };
  Kind kind = Kind::Same;
  // Shift: the fitted trace's lines at frames >= from move by `by`, the keys'
  // at frames >= keys_from: an event that comes earlier today takes along
  // the keys pressed before it in the fitted run but after today's frame
  // of it, which would otherwise come after it today.
  long from = 0, by = 0, keys_from = 0;
  std::string why;        // Differs: the first events that disagree, with their frames; Shift: today's event
};
Step compare(const std::vector<Event>& fitted, const std::vector<Event>& today);

// The event lines of a key file or a trace ("FRAME ...") at frames >= from,
// moved by `by` frames; other lines (comments, blank) stay as they are.
std::string shift_lines(const std::string& text, long from, long by);

// The event lines at frames in [from, to) taken out and the lines from
// `to` on moved back to `from`: what a fitted run did that today's does not
// (a lost battle's retry), cut from its keys and its trace by hand.
std::string cut_lines(const std::string& text, long from, long to);

// Which of the key files (their texts) an input is made of: each found as
// a run of the input's event lines, the longest first, none overlapping.
// `loose` gets the frames of the input's event lines at frames >= from
// that none of the files found holds.
std::vector<size_t> pieces(const std::string& input, const std::vector<std::string>& files, long from,
                           std::vector<long>& loose);

}  // namespace retime
