/*
 * Finds where two runs of a replay drift apart and edits frame-numbered text to bring them
 * together. trace_events turns each trace into a list of events by comparing neighbouring states,
 * and compare reports only the first disagreement between two such lists. A shift goes to
 * shift_lines, for the keys and the fitted trace alike, after which the comparison has to be made
 * anew. line_frame decides for all of them which lines count as events; the others pass through
 * the edits unchanged.
 */
#include "tools/retime.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace retime {
namespace {

using State = std::map<std::string, std::string>;

// A line's frame when it is an event line ("FRAME ..."), else -1.
long line_frame(const std::string& line) {
  // Digits must end at a blank or the line's end: "  120 x" gives 120, while "12a", "-5" and a
  // comment give -1.
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  const size_t start = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == start || (i < line.size() && line[i] != ' ' && line[i] != '\t')) return -1;
  return std::strtol(line.c_str() + start, nullptr, 10);
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A missing key reads as empty, so a key that appears or vanishes counts as a change, and one
// missing on both sides does not.
std::string get(const State& s, const char* key) {
  auto it = s.find(key);
  return it == s.end() ? std::string() : it->second;
}

std::string where(const State& s) { return "map " + get(s, "map") + " cell " + get(s, "cell"); }

// The events between two successive trace states, in a fixed order.
void events_between(const State& a, const State& b, long frame, std::vector<Event>& out) {
  auto add = [&](std::string kind) { out.push_back({frame, std::move(kind)}); };
  // The key's presence alone means a battle, whatever its value. The opening is reported only if
  // the phase changes in the same step.
  const bool in_battle = b.count("btl") != 0;
  if (get(a, "pha") != get(b, "pha")) {
    if (in_battle && a.count("btl") == 0) add("battle " + where(b));
    add("phase " + get(b, "pha"));
  }
  if (in_battle && get(a, "btl") != get(b, "btl")) {
    if (get(b, "btl") == "27") add("victory");
    if (get(b, "btl") == "28") add("defeat");
  }
  if (get(b, "cmd") == "1" && get(a, "cmd") != "1") add("command");
  // The results' steps by their count, not their kind: a step that shows
  // the items found or not reads the same, a level-up's page is one more.
  if (b.count("res") != 0 && get(a, "res") != get(b, "res")) add("result step");
  // Fires again while wait stays 1 if res has moved on, so two pages in a row give two events.
  if (get(b, "wait") == "1" && (get(a, "wait") != "1" || get(a, "res") != get(b, "res"))) add("result page");
  if (get(a, "free") != get(b, "free")) add((get(b, "free") == "1" ? "free " : "busy ") + where(b));
  if (get(a, "mnu") != get(b, "mnu")) add("menu flag " + get(b, "mnu"));
  if (get(a, "depth") != get(b, "depth")) add("menu depth " + get(b, "depth"));
  if (get(a, "map") != get(b, "map")) add("map " + get(b, "map"));
  if (get(a, "msg") != get(b, "msg")) add(get(b, "msg") == "-" ? "words closed" : "words " + get(b, "msg"));
}

std::string at(const Event& e) { return "\"" + e.kind + "\" at frame " + std::to_string(e.frame); }

}  // namespace

std::vector<Event> trace_events(const std::string& trace) {
  std::vector<Event> out;
  State prev;
  bool first = true;
  for (const std::string& line : split_lines(trace)) {
    const long f = line_frame(line);
    if (f < 0) continue;
    // Built afresh for each line: a key left out is absent, not carried over from the line before.
    State s;
    std::istringstream in(line);
    std::string tok;
    in >> tok;
    while (in >> tok) {
      const size_t eq = tok.find('=');
      if (eq != std::string::npos) s[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    // The first state has nothing to be compared with and gives no events.
    if (!first) events_between(prev, s, f, out);
    prev = std::move(s);
    first = false;
  }
  return out;
}

Step compare(const std::vector<Event>& fitted, const std::vector<Event>& today) {
  Step st;
  const size_t n = std::min(fitted.size(), today.size());
  for (size_t i = 0; i < n; ++i) {
    // Kind is checked before frame, since moving keys cannot mend a run that did something else.
    if (fitted[i].kind != today[i].kind) {
      st.kind = Step::Kind::Differs;
      st.why = "event " + std::to_string(i) + ": the keys were fitted to " + at(fitted[i]) + ", today the run has " +
               at(today[i]);
      return st;
    }
    if (fitted[i].frame != today[i].frame) {
      st.kind = Step::Kind::Shift;
      st.from = fitted[i].frame;
      st.by = today[i].frame - fitted[i].frame;
      // If an event moves from 500 to 480, keys from 480 on move by -20, so one at 490 lands on
      // 470, still ahead of the event. If it moves to 530, keys from 500 on move by 30.
      st.keys_from = st.by < 0 ? today[i].frame : st.from;
      st.why = at(today[i]);
      return st;
    }
  }
  // All shared events agree here, so the longer list's event n is the first without a partner.
  if (fitted.size() != today.size()) {
    st.kind = Step::Kind::Differs;
    st.why = fitted.size() > today.size()
                 ? "event " + std::to_string(n) + ": the keys were fitted to " + at(fitted[n]) + ", today the run ends before it"
                 : "event " + std::to_string(n) + ": today the run goes on to " + at(today[n]) +
                       ", which the keys were not fitted to";
  }
  return st;
}

std::string shift_lines(const std::string& text, long from, long by) {
  std::string out;
  for (const std::string& line : split_lines(text)) {
    const long f = line_frame(line);
    // Other lines have frame -1 and fall through as long as from is not negative.
    if (f >= from) {
      const size_t digits = line.find_first_of("0123456789");
      const size_t end = line.find_first_not_of("0123456789", digits);
      // Only the digits are replaced; the indent and the rest of the line are kept.
      out += line.substr(0, digits) + std::to_string(f + by) + (end == std::string::npos ? "" : line.substr(end));
    } else {
      out += line;
    }
    out += '\n';
  }
  return out;
}

std::string cut_lines(const std::string& text, long from, long to) {
  std::string kept;
  for (const std::string& line : split_lines(text)) {
    const long f = line_frame(line);
    if (f >= from && f < to) continue;
    kept += line + '\n';
  }
  // With from = 100 and to = 150, frames 100 to 149 are gone and 150 becomes 100.
  return shift_lines(kept, to, from - to);
}

std::vector<size_t> pieces(const std::string& input, const std::vector<std::string>& files, long from,
                           std::vector<long>& loose) {
  auto event_lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : split_lines(text))
      if (line_frame(line) >= 0) out.push_back(line);
    return out;
  };
  const std::vector<std::string> in = event_lines(input);
  // The index of the file that claimed each input line, -1 while it is free.
  std::vector<int> owner(in.size(), -1);
  std::vector<std::vector<std::string>> f;
  for (const std::string& t : files) f.push_back(event_lines(t));
  std::vector<size_t> order(files.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  // Longer files choose first, so a short one whose lines also occur inside a longer one cannot
  // break up that run. Equal lengths keep the caller's order.
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return f[x].size() > f[y].size(); });
  std::vector<size_t> found;
  for (size_t k : order) {
    const auto& lines = f[k];
    if (lines.empty() || lines.size() > in.size()) continue;
    for (size_t s = 0; s + lines.size() <= in.size(); ++s) {
      bool match = true;
      for (size_t j = 0; j < lines.size() && match; ++j) match = owner[s + j] == -1 && in[s + j] == lines[j];
      if (!match) continue;
      for (size_t j = 0; j < lines.size(); ++j) owner[s + j] = static_cast<int>(k);
      found.push_back(k);
      // A file claims only its first free run; a later repeat stays unclaimed unless another file
      // matches it.
      break;
    }
  }
  loose.clear();
  for (size_t i = 0; i < in.size(); ++i)
    if (owner[i] == -1 && line_frame(in[i]) >= from) loose.push_back(line_frame(in[i]));
  // Back to the order in which the files were given, not the order in which they were matched.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace retime
