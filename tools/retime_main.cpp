// mh-retime: re-times a replay's key file after a change of the game's data
// (tools/retime.h; the whole-game replay's driver is tools/retime_road.sh).
//
//   mh-retime events TRACE               the sync events of a --trace file
//   mh-retime step FITTED TODAY KEYS     compares the events of the trace the
//       keys were fitted to (FITTED) with today's (TODAY) and prints "same",
//       "shift FROM BY" (KEYS is rewritten: its lines from frame FROM on
//       move by BY; FITTED's from the event's frame on) or "differs WHY"
//   mh-retime shift FILE FROM BY         moves FILE's lines from frame FROM on by BY
//   mh-retime cut FILE FROM TO           takes FILE's lines at frames FROM..TO-1 out and
//       moves the lines from TO on back to FROM (a fitted run's retry that
//       today's run does not need, cut from its keys and its fitted trace)
//   mh-retime pieces INPUT FROM FILE...  the key files INPUT is made of ("piece
//       FILE" lines) and "loose F ..." for INPUT's lines at frames >= FROM that
//       none of them holds
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/retime.h"

namespace {

bool read(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "mh-retime: cannot read %s\n", path.c_str());
    return false;
  }
  std::ostringstream s;
  s << f.rdbuf();
  out = s.str();
  return true;
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  f.close();
  if (!f) std::fprintf(stderr, "mh-retime: cannot write %s\n", path.c_str());
  return static_cast<bool>(f);
}

bool number(const char* s, long& out) {
  char* end = nullptr;
  out = std::strtol(s, &end, 10);
  return end != s && *end == 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: mh-retime events TRACE | step FITTED TODAY KEYS | shift FILE FROM BY | cut FILE FROM TO | pieces INPUT FROM FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return usage();
  if (a[0] == "events" && a.size() == 2) {
    std::string t;
    if (!read(a[1], t)) return 1;
    for (const retime::Event& e : retime::trace_events(t)) std::printf("%ld %s\n", e.frame, e.kind.c_str());
    return 0;
  }
  if (a[0] == "step" && a.size() == 4) {
    std::string fitted, today, keys;
    if (!read(a[1], fitted) || !read(a[2], today) || !read(a[3], keys)) return 1;
    const retime::Step st = retime::compare(retime::trace_events(fitted), retime::trace_events(today));
    if (st.kind == retime::Step::Kind::Same) {
      std::printf("same\n");
      return 0;
    }
    if (st.kind == retime::Step::Kind::Differs) {
      std::printf("differs %s\n", st.why.c_str());
      return 0;
    }
    if (!write(a[3], retime::shift_lines(keys, st.keys_from, st.by)) ||
        !write(a[1], retime::shift_lines(fitted, st.from, st.by)))
      return 1;
    std::printf("shift %ld %ld\n", st.keys_from, st.by);
    return 0;
  }
  long from = 0, by = 0;
  if (a[0] == "shift" && a.size() == 4 && number(a[2].c_str(), from) && number(a[3].c_str(), by)) {
    std::string t;
    if (!read(a[1], t)) return 1;
    return write(a[1], retime::shift_lines(t, from, by)) ? 0 : 1;
  }
  long to = 0;
  if (a[0] == "cut" && a.size() == 4 && number(a[2].c_str(), from) && number(a[3].c_str(), to) && from <= to) {
    std::string t;
    if (!read(a[1], t)) return 1;
    return write(a[1], retime::cut_lines(t, from, to)) ? 0 : 1;
  }
  if (a[0] == "pieces" && a.size() >= 3 && number(a[2].c_str(), from)) {
    std::string input;
    if (!read(a[1], input)) return 1;
    std::vector<std::string> files;
    for (size_t k = 3; k < a.size(); ++k) {
      files.emplace_back();
      if (!read(a[k], files.back())) return 1;
    }
    std::vector<long> loose;
    for (size_t k : retime::pieces(input, files, from, loose)) std::printf("piece %s\n", a[k + 3].c_str());
    if (!loose.empty()) {
      std::printf("loose");
      for (long f : loose) std::printf(" %ld", f);
      std::printf("\n");
    }
    return 0;
  }
  return usage();
}
