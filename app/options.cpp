/*
 * Turns the command line into a HostOptions value, or into one error sentence when an argument is
 * unusable. The arguments are scanned from left to right; a structured value goes through a small
 * parser that only answers yes or no, and the scan itself words the error and quotes the rejected
 * text. Numbers all pass through one strict decimal reader, which is given the range of the option
 * at hand. The first failure ends the scan, and main then prints the error with the usage text and
 * exits with 2. File and folder names are kept as plain text, so whether they can be opened shows
 * only in run_game.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <limits>

#include "core/saved_index.h"
#include "platform/quoted.h"

using plat::quoted;

namespace {
// A plain decimal number: digits, with a leading '-' when lo is negative;
// no sign '+', no spaces, no other base.
bool parse_decimal(const std::string& s, long long lo, long long hi, long long& out) {
  // The minus is skipped only when the range reaches below zero. With lo at 0 it stays in the part
  // the digit loop checks, so "-5" and even "-0" are refused.
  const size_t first = (!s.empty() && s[0] == '-' && lo < 0) ? 1 : 0;
  // Refuses the empty string and a lone "-", which would otherwise pass the digit loop without a
  // single digit being looked at.
  if (s.size() == first) return false;
  for (size_t i = first; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The text is known to be digits by now, so what can still fail is a number too large for long
  // long, which from_chars reports through ec.
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  if (v < lo || v > hi) return false;
  // Written only on success, so a caller's variable keeps its earlier value after a refusal.
  // Leading zeros are accepted: "007" gives 7, and the two-digit parts of a clock value rely on
  // that.
  out = v;
  return true;
}
// "MAP,CX,CY[,PLACE]": a field 0..63 (a warp names its field in six bits), a
// cell 0..255 and the place 0..63 the landing is counted at, each a plain
// decimal number.
bool parse_warp(const std::string& s, HostOptions::Warp& w) {
  static constexpr long long kMax[4] = {63, 255, 255, 63};
  // The place starts at -1, which stays when PLACE is left out; the host sets the logical map only
  // for a place of 0 or more.
  int v[4] = {0, 0, 0, -1};
  size_t pos = 0;
  // For "5,10,12" pos goes 0, 2, 5 and then 8, past the size of 7, so the loop ends after three
  // numbers. For "5,10,12," pos lands exactly on the size, a fourth round runs on an empty piece,
  // and the value is refused.
  for (int k = 0; k < 4 && pos <= s.size(); ++k) {
    const size_t comma = s.find(',', pos);
    // Only the commas after MAP and CX are required; the third number may end the text.
    if (k < 2 && comma == std::string::npos) return false;
    // The fourth number takes all the remaining text. A fifth one, as in "1,2,3,4,5", leaves "4,5"
    // here, which fails as a decimal.
    const size_t end = k == 3 || comma == std::string::npos ? s.size() : comma;
    long long n = 0;
    if (!parse_decimal(s.substr(pos, end - pos), 0, kMax[k], n)) return false;
    v[k] = static_cast<int>(n);
    pos = end + 1;
  }
  w = {v[0], v[1], v[2], v[3]};
  return true;
}

// "Y-M-DTH:M:S" with a four-digit year and two-digit parts, a real UTC date
// and time.
bool parse_clock(const std::string& s, plat::DateTime& t) {
  // The length is tested first, so the fixed positions after it can be read without running off
  // the string.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
  long long v[6] = {};
  static constexpr size_t kAt[6] = {0, 5, 8, 11, 14, 17}, kLen[6] = {4, 2, 2, 2, 2, 2};
  // Each part is cut out at a fixed offset and length. The bound of 9999 is merely wide enough for
  // the year; a month of 13 passes here and is left to valid_date_time. Signs are refused because
  // the lower bound is 0.
  for (int k = 0; k < 6; ++k)
    if (!parse_decimal(s.substr(kAt[k], kLen[k]), 0, 9999, v[k])) return false;
  // t is filled before the date is judged, so it may hold an impossible date when the result is
  // false; the caller must not use it then.
  t = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
       static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<int>(v[5])};
  return t.year >= 1970 && plat::valid_date_time(t);
}
// "ITEM,COUNT": an item 0..537 and a count 1..99.
bool parse_give(const std::string& s, HostOptions::Give& g) {
  // The split is at the first comma. In "12,3,4" the count becomes "3,4" and is refused, so extra
  // numbers are never silently dropped.
  const size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  long long item = 0, count = 0;
  if (!parse_decimal(s.substr(0, comma), 0, 537, item) || !parse_decimal(s.substr(comma + 1), 1, 99, count))
    return false;
  g = {static_cast<int>(item), static_cast<int>(count)};
  return true;
}

// "F,V": a saved flag 0..1999 and a value 0..127.
bool parse_flag(const std::string& s, HostOptions::Flag& f) {
  const size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  long long flag = 0, value = 0;
  // 127 is the largest value that fits the int8_t the host casts it to when it writes the flag.
  if (!parse_decimal(s.substr(0, comma), 0, 1999, flag) || !parse_decimal(s.substr(comma + 1), 0, 127, value))
    return false;
  f = {static_cast<int>(flag), static_cast<int>(value)};
  return true;
}

// "C,C,...": one to six distinct characters 0..7.
bool parse_party(const std::string& s, std::vector<int>& out) {
  // Emptied first, so a repeated --party replaces the earlier party instead of adding to it.
  out.clear();
  size_t pos = 0;
  while (pos <= s.size()) {
    // With no comma left, find gives npos and min turns it into the end of the text. An empty
    // piece, from "1,,2" or a trailing comma, fails in parse_decimal.
    const size_t end = std::min(s.find(',', pos), s.size());
    long long c = 0;
    if (!parse_decimal(s.substr(pos, end - pos), 0, 7, c)) return false;
    // A character may stand in the party once, so "0,3,0" is refused at its third number.
    for (int m : out)
      if (m == c) return false;
    out.push_back(static_cast<int>(c));
    pos = end + 1;
  }
  // The size is tested after the loop. Distinct characters 0..7 already hold the list to eight
  // entries, so "0,1,2,3,4,5,6" is read in full and then refused for having seven.
  return !out.empty() && out.size() <= 6;
}

// One item of --dump-values: ARRAY.NAME or ARRAY.NAME+I (ARRAY hensu, flg
// or sys, NAME an entry of the saved-array index), or chr.N (a field
// character 0..199), or points (the point balance).
bool parse_dump_value(const std::string& s, DumpValue& out) {
  if (s == "points") {
    out.label = s;
    out.kind = DumpValue::Kind::Points;
    return true;
  }
  const size_t dot = s.find('.');
  if (dot == std::string::npos) return false;
  const std::string array = s.substr(0, dot), rest = s.substr(dot + 1);
  // The label keeps the item as typed, with any "+I". From here on a refusal can leave out partly
  // filled, so the caller drops it on false.
  out.label = s;
  if (array == "chr") {
    long long n = 0;
    if (!parse_decimal(rest, 0, 199, n)) return false;
    out.kind = DumpValue::Kind::Chr;
    out.first = static_cast<int>(n);
    out.count = 1;
    return true;
  }
  // The kind and the list have to be chosen together: first is an index into the array that kind
  // names, and the same number in another array would be a different value.
  std::span<const saved_index::Entry> list;
  if (array == "hensu") {
    out.kind = DumpValue::Kind::Hensu;
    list = saved_index::kHensu;
  } else if (array == "flg") {
    out.kind = DumpValue::Kind::Flg;
    list = saved_index::kFlg;
  } else if (array == "sys") {
    out.kind = DumpValue::Kind::Sys;
    list = saved_index::kSys;
  } else {
    return false;
  }
  const size_t plus = rest.find('+');
  // Without a "+", plus is npos and substr returns the whole rest as the name.
  const std::string name = rest.substr(0, plus);
  for (const saved_index::Entry& e : list) {
    if (name != e.name) continue;
    out.first = e.first;
    out.count = e.count;
    // A bare name covers the entry's whole run of values, while "+I" narrows it to one. With an
    // entry of first 100 and count 8, "+3" gives first 103 and count 1, and "+8" is refused.
    if (plus != std::string::npos) {
      long long i = 0;
      if (!parse_decimal(rest.substr(plus + 1), 0, e.count - 1, i)) return false;
      out.first += static_cast<int>(i);
      out.count = 1;
    }
    return true;
  }
  return false;
}
}  // namespace

const char* usage_text() {
  // The text ends in a newline of its own, since main adds none after it, neither in the error
  // message nor before the help list.
  return "usage: murok-hunters [--assets DIR] [--data DIR] [--headless] [--unpaced] [--frames N]\n"
         "                     [--screenshot FILE] [--seed N] [--lang ja|en] [--dump FILE] [--input FILE]\n"
         "                     [--warp MAP,CX,CY] [--clock Y-M-DTH:M:S] [--give ITEM,COUNT] [--story STEP]\n"
         "                     [--party C,C,...] [--level L] [--quest Q] [--flag F,V]\n"
         "                     [--dump-values LIST] [--trace FILE] [--drive] [--first-frame-time]\n"
         "                     [--help]\n";
}

// One line an option, worded as the README's table of options (a test
// holds the two to the same words).
const char* help_text() {
  // The pieces join into one string, so each option's line needs its own "\n"; without it the next
  // option would run on in the same line.
  return "  --assets DIR         the resource folder (default: the assets/ folder the build generates)\n"
         "  --data DIR           where settings and saved games are kept (default: your per-user data folder)\n"
         "  --headless           run without a window or GPU (for tests and batch runs)\n"
         "  --unpaced            run the frames back to back on a stepped clock, 1/30 s of game time apart (for tests and batch runs)\n"
         "  --frames N           stop after N display frames\n"
         "  --screenshot FILE    write the last frame as a PNG file\n"
         "  --seed N             seed the game's random generator, for reproducible runs\n"
         "  --lang ja|en         play in this language for this run, instead of the stored or the device's one\n"
         "  --dump FILE          at exit, write a short report of the game's state\n"
         "  --input FILE         play a script of touches, keys and pad events into the game, frame by frame\n"
         "  --warp MAP,CX,CY[,PLACE] once a new game's field is free, carry the party to cell (CX, CY) of field MAP, place PLACE (for tests)\n"
         "  --clock Y-M-DTH:M:S  start the wall clock (UTC) at this time; it then runs with the display frames (for tests)\n"
         "  --give ITEM,COUNT    once a new game's field is free, give the party COUNT of item ITEM; may be repeated (for tests)\n"
         "  --story STEP         once a new game's field is free, mark the story's steps 39 to STEP - 1 done and STEP under way (for tests)\n"
         "  --party C,C,...      once a new game's field is free, make the party these characters (0..7) in this order (for tests)\n"
         "  --level L            once a new game's field is free, put every party member at level L (1..99) with full HP and EN (for tests)\n"
         "  --quest Q            once a new game's field is free, take on guild request Q (0..29); may be repeated (for tests)\n"
         "  --flag F,V           once a new game's field is free, set saved flag F (0..1999) to V (0..127); may be repeated (for tests)\n"
         "  --dump-values LIST   add saved values, characters' cells and the point balance (points) to the --dump report and --drive's lines\n"
         "  --trace FILE         write a line to FILE at each change of phase, battle step, words, menu, map or cell (for re-timing replays)\n"
         "  --drive              write state lines to stdout and read input lines from stdin as the frames run (for fitting replays)\n"
         "  --first-frame-time   print when the first display frame was drawn, in microseconds of the wall clock (for start-up timing)\n"
         "  --help               print this list and exit\n";
}

// A repeated option with a single value keeps the last one, while --give, --quest, --flag and
// --dump-values collect theirs in the order given. On nullopt, error holds the reason.
std::optional<HostOptions> parse_options(const std::vector<std::string>& args, std::string& error) {
  HostOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      // An empty value counts as missing. A value that looks like an option is taken as it stands:
      // "--dump --headless" names a file "--headless".
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      // Moves i on through the reference capture, so the loop does not read the value as the next
      // option. The reference a still points at the option's name, which the error texts use.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // The scan goes on after --help, so a bad argument elsewhere still gives an error instead of
      // the help text.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--unpaced") {
      o.unpaced = true;
    } else if (a == "--drive") {
      o.drive = true;
    } else if (a == "--first-frame-time") {
      o.first_frame_time = true;
    } else if (a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (a == "--data") {
      if (!value(o.data)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dump)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.input)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      // The upper bound is the limit of long on the platform, so the cast below cannot cut the
      // number.
      if (!parse_decimal(v, 1, std::numeric_limits<long>::max(), n)) {
        error = "--frames needs a whole number of frames above 0, not " + quoted(v);
        return std::nullopt;
      }
      o.frames = static_cast<long>(n);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      // The range joins the signed and the unsigned 32-bit ones, so a seed may be written either
      // way.
      if (!parse_decimal(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max(), n)) {
        error = "--seed needs a 32-bit whole number, not " + quoted(v);
        return std::nullopt;
      }
      // Both spellings of the same 32 bits give the same seed: 4294967295 and -1 both become -1.
      o.seed = static_cast<int32_t>(static_cast<uint32_t>(n));
    } else if (a == "--warp") {
      if (!value(v)) return std::nullopt;
      HostOptions::Warp w;
      if (!parse_warp(v, w)) {
        error = "--warp needs MAP,CX,CY[,PLACE]: a field 0..63, a cell 0..255 and a place 0..63, not " + quoted(v);
        return std::nullopt;
      }
      o.warp = w;
    } else if (a == "--clock") {
      if (!value(v)) return std::nullopt;
      plat::DateTime t;
      if (!parse_clock(v, t)) {
        error = "--clock needs a UTC time YYYY-MM-DDTHH:MM:SS from 1970 on, not " + quoted(v);
        return std::nullopt;
      }
      o.clock = t;
    } else if (a == "--give") {
      if (!value(v)) return std::nullopt;
      HostOptions::Give gv;
      if (!parse_give(v, gv)) {
        error = "--give needs ITEM,COUNT: an item 0..537 and a count 1..99, not " + quoted(v);
        return std::nullopt;
      }
      o.gives.push_back(gv);
    } else if (a == "--quest") {
      if (!value(v)) return std::nullopt;
      long long q = 0;
      if (!parse_decimal(v, 0, 29, q)) {
        error = "--quest needs a guild request 0..29, not " + quoted(v);
        return std::nullopt;
      }
      o.quests.push_back(static_cast<int>(q));
    } else if (a == "--flag") {
      if (!value(v)) return std::nullopt;
      HostOptions::Flag f;
      if (!parse_flag(v, f)) {
        error = "--flag needs F,V: a flag 0..1999 and a value 0..127, not " + quoted(v);
        return std::nullopt;
      }
      // The host writes the flags in this order, so when one flag is given twice the later value
      // stands.
      o.flags.push_back(f);
    } else if (a == "--story") {
      if (!value(v)) return std::nullopt;
      long long q = 0;
      // Step 39 is where the host starts writing. A STEP of 41 marks 39 and 40 with 2 and 41 with
      // 1; a STEP of 39 writes just the one mark.
      if (!parse_decimal(v, 39, 152, q)) {
        error = "--story needs a story step 39..152, not " + quoted(v);
        return std::nullopt;
      }
      o.story = static_cast<int>(q);
    } else if (a == "--party") {
      if (!value(v)) return std::nullopt;
      if (!parse_party(v, o.party)) {
        error = "--party needs one to six distinct characters 0..7, comma-separated, not " + quoted(v);
        return std::nullopt;
      }
    } else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      long long l = 0;
      if (!parse_decimal(v, 1, 99, l)) {
        error = "--level needs a level 1..99, not " + quoted(v);
        return std::nullopt;
      }
      // Kept as the player counts levels, from 1; the host subtracts 1 when it stores it.
      o.level = static_cast<int>(l);
    } else if (a == "--dump-values") {
      if (!value(v)) return std::nullopt;
      size_t pos = 0;
      // The <= lets a trailing comma produce one last empty item, which is refused, so "points,"
      // is an error.
      while (pos <= v.size()) {
        const size_t end = std::min(v.find(',', pos), v.size());
        DumpValue d;
        const std::string item = v.substr(pos, end - pos);
        if (!parse_dump_value(item, d)) {
          error = "--dump-values: no saved value or character " + quoted(item);
          return std::nullopt;
        }
        o.dump_values.push_back(d);
        pos = end + 1;
      }
    } else if (a == "--lang") {
      if (!value(v)) return std::nullopt;
      if (v != "ja" && v != "en") {
        error = "--lang must be ja or en, not " + quoted(v);
        return std::nullopt;
      }
      o.lang = v;
    } else {
      // Options are compared as whole words, so "--frames=5" and stray arguments without dashes
      // end here too.
      error = "unknown option " + quoted(a);
      return std::nullopt;
    }
  }
  // The values go into the report (and the driven state line); without one
  // they would go nowhere.
  if (!o.dump_values.empty() && o.dump.empty() && !o.drive) {
    // Tested once the scan is over, so --dump or --drive may come before or after --dump-values.
    error = "--dump-values needs --dump FILE or --drive: the values are written into that report or line";
    return std::nullopt;
  }
  return o;
}
