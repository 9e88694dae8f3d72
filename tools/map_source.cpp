// The map builder's source readers, validator and layer-file writer (the
// source language is described in map_source.h).
#include "tools/map_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include "tables/world_tables.h"

namespace mhtools {
namespace {

// Turns tileset and map sources into checked structures, and those into the game's layer files.
// parse_tileset and parse_map go on after most bad lines and collect messages in a shared list, so
// a caller must look at that list, not at the returned value, to learn of failure. parse_map
// leaves legend characters in the tile grids; validate_map swaps them for tile numbers and reads
// the script's characters into the map, so it has to run before validate_links and
// map_layer_files. attribute_runs works out, from a finished attribute file, the tile codes that
// the kind rules of parse_tileset are about.
struct KindName {
  std::string_view name;
  int kind;
};
// Kind 1 has no name here; it can still be written as a number, and parse_tileset then refuses it.
constexpr KindName kKindNames[] = {
    {"floor", 0},         {"floor2", 2},         {"hole", 21},           {"sea", 3},
    {"slide4", 4},        {"slide5", 5},         {"slide6", 6},          {"slide7", 7},
    {"wall", 20},         {"solid", 22},         {"stairs", 23},         {"hedge_top", 8},
    {"hedge_bottom", 9},  {"hedge_left", 10},    {"hedge_right", 11},    {"l_top_left", 12},
    {"l_top_right", 13},  {"l_bottom_left", 14}, {"l_bottom_right", 15}, {"block_top_left", 16},
    {"block_top_right", 17}, {"block_bottom_left", 18}, {"block_bottom_right", 19},
};

// The order in which the game gives the kinds their codes.
constexpr int kKindOrder[24] = {23, 0, 2, 21, 3, 4, 5, 6, 7, 1, 20, 22, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Raw values 34..57 are the '+' variants of kinds 0..23: 54 gives 20, a wall. Other values come
// back unchanged.
int kind_of_raw(int raw) { return raw >= 34 && raw <= 57 ? raw - 34 : raw; }

// Kinds a character can stand on in a tileset that keeps the validator's
// rules (walls of kind 20, no kind 1): every kind coded before kind 20.
bool kind_walkable(int kind) {
  return kind == 0 || kind == 2 || kind == 3 || (kind >= 4 && kind <= 7) || kind == 21 || kind == 23;
}
// The hedge, l_ and block kinds. They do not count as standable, yet validate_map wants them
// inside a stop area like walkable cells.
bool kind_partial(int kind) { return kind >= 8 && kind <= 19; }

// Splits at spaces and tabs. The tokens are views into line, so the text must outlive them. None
// is empty, which lets callers read a token's first character unchecked.
std::vector<std::string_view> tokens(std::string_view line) {
  std::vector<std::string_view> t;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    t.push_back(line.substr(i, j - i));
    i = j;
  }
  return t;
}

// Tokens of a line with its comment (a token starting with '#') removed.
std::vector<std::string_view> code_tokens(std::string_view line) {
  auto t = tokens(line);
  // Only a '#' at the start of a token opens a comment; in "wall#2" it is part of the word.
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i][0] == '#') {
      t.resize(i);
      break;
    }
  return t;
}

// Reads a decimal or 0x number with an optional minus sign. out is written only on success, so a
// caller's default survives a failure.
bool to_int(std::string_view s, int& out) {
  int base = 10;
  bool neg = false;
  if (!s.empty() && s[0] == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  // Needs at least one digit after the prefix; a bare "0x" falls through to decimal and fails at
  // the x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // Nine decimal digits always fit a 32-bit int. Nine hex digits may not, and from_chars then
  // reports an error.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The whole token must be used up, so "12a" is no number.
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return false;
  out = neg ? -v : v;
  return true;
}

// Returns views into text, one per line, so that index + 1 is the line number in messages. Text
// that ends in a newline gives one more, empty line, and empty text gives a single empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t i = 0;
  while (i <= text.size()) {
    size_t j = text.find('\n', i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view l = text.substr(i, j - i);
    // Without this, a file with CRLF line ends would have grid rows one character too wide.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    if (j == text.size()) break;
    i = j + 1;
  }
  return lines;
}

struct Reporter {
  const std::string& file;
  std::vector<MapMessage>& out;
  void operator()(int line, std::string text) const { out.push_back({file, line, std::move(text)}); }
};

// Low byte first: 300 becomes 2C 01, and -1 becomes FF FF.
void put16(std::vector<uint8_t>& v, int x) {
  v.push_back(static_cast<uint8_t>(x & 0xFF));
  v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

}  // namespace

std::string message_text(const std::vector<MapMessage>& m) {
  std::string s;
  for (const auto& e : m) s += e.file + ":" + std::to_string(e.line) + ": " + e.text + "\n";
  return s;
}

// ---- tilesets ------------------------------------------------------------------

std::vector<uint8_t> Tileset::attribute_file() const {
  // The layout is a header of zeros, then one byte per tile, with the upper tiles starting at
  // kUpperAttributeBase.
  std::vector<uint8_t> f(kAttributeHeader + kAttributeTiles, 0);
  // Fills in the kind for tiles that no source line names; the listed ones overwrite it below.
  for (int t = 0; t < kAttributeTiles; ++t) f[static_cast<size_t>(kAttributeHeader + t)] = static_cast<uint8_t>(unlisted_kind);
  for (const TileDef& d : tiles) {
    const int t = d.number + (d.upper ? kUpperAttributeBase : 0);
    // Stores raw, not the plain kind, so that the variant offset of 34 reaches the file.
    f[static_cast<size_t>(kAttributeHeader + t)] = static_cast<uint8_t>(d.raw);
  }
  return f;
}

// Compares art names exactly and returns nullptr when none matches. The pointer goes into tiles
// and is invalid once that vector grows.
const TileDef* Tileset::find(std::string_view art) const {
  for (const TileDef& d : tiles)
    if (d.art == art) return &d;
  return nullptr;
}

// Reads the lines first, then checks rules that need the count of tiles of a kind. Those rules
// exist because the game renumbers tiles by kind, as attribute_runs shows, and tells walkable from
// blocked by comparing codes.
Tileset parse_tileset(std::string_view text, const std::string& file, std::vector<MapMessage>& errors) {
  const Reporter err{file, errors};
  Tileset ts;
  ts.file = file;
  const auto lines = split_lines(text);
  // Numbers taken so far, base in [0] and upper in [1]: base 5 and upper 5 may both exist, but not
  // two of either.
  std::array<std::array<bool, kTileSheetTiles>, 2> used{};
  for (size_t n = 0; n < lines.size(); ++n) {
    const int ln = static_cast<int>(n) + 1;
    const auto t = code_tokens(lines[n]);
    if (t.empty()) continue;
    if (t[0] == "tileset") {
      if (t.size() != 2 || t[1].size() != 1 || std::string_view("wmldjo").find(t[1][0]) == std::string_view::npos) {
        err(ln, "tileset takes one family letter: w, m, l, d, j or o");
        continue;
      }
      ts.family = t[1][0];
    } else if (t[0] == "base" || t[0] == "upper") {
      if (t.size() != 4) {
        err(ln, std::string(t[0]) + " takes a tile number, a kind and an art name");
        continue;
      }
      TileDef d;
      d.upper = t[0] == "upper";
      d.line = ln;
      d.art = std::string(t[3]);
      if (!to_int(t[1], d.number) || d.number < 0 || d.number >= kTileSheetTiles) {
        err(ln, "tile number must be 0..288 (the sheet holds 17 x 17 tiles)");
        continue;
      }
      std::string_view k = t[2];
      // A trailing '+' asks for the variant, stored as the kind plus 34: "wall+" and "20+" both
      // give 54.
      const bool variant = !k.empty() && k.back() == '+';
      if (variant) k.remove_suffix(1);
      int kind = -1;
      for (const auto& kn : kKindNames)
        if (kn.name == k) kind = kn.kind;
      // What is not a known name may still be a plain kind number, 0..23.
      if (kind < 0 && (!to_int(k, kind) || kind < 0 || kind > 23)) {
        err(ln, "unknown kind '" + std::string(t[2]) + "'");
        continue;
      }
      d.raw = kind + (variant ? 34 : 0);
      auto& u = used[d.upper ? 1 : 0][static_cast<size_t>(d.number)];
      // A repeated number or art name is reported, but the tile is kept so that the counts below
      // still include it.
      if (u) err(ln, std::string(t[0]) + " tile " + std::to_string(d.number) + " is given twice");
      u = true;
      // Art names are shared by base and upper tiles, because a map's legend refers to a tile by
      // its art name alone.
      if (ts.find(d.art)) err(ln, "art name '" + d.art + "' is given twice");
      ts.tiles.push_back(d);
    } else {
      err(ln, "unknown line '" + std::string(t[0]) + "'");
    }
  }
  if (ts.family == 0) err(0, "the tileset names no family (tileset X)");
  // Variants count with their plain kind. raw can only be 0..23 or 34..57 here, so the index stays
  // within the array.
  std::array<int, 24> count{};
  for (const TileDef& d : ts.tiles) ++count[static_cast<size_t>(kind_of_raw(d.raw))];
  // An open-sea tileset (the world map's): no walls, no holes, no slides
  // and exactly two kind-3 tiles. The game then starts the blocked codes at
  // the first of those two, so both are sea that stops a walker and carries
  // the ship, and its obstacles are kind 22.
  const bool open_sea = count[20] == 0 && count[21] == 0 && count[3] == 2 && count[4] == 0 && count[5] == 0 &&
                        count[6] == 0 && count[7] == 0;
  // Obstacles are kind 22 in such a tileset, so tiles that no line names become kind 22 as well.
  if (open_sea) ts.unlisted_kind = 22;
  if (count[20] == 0 && !open_sea)
    err(0, "the tileset has no kind-20 wall: without one every cell would read as walkable (a tileset of the "
           "open sea has no walls, holes or slides and exactly two kind-3 tiles)");
  for (const TileDef& d : ts.tiles)
    if (kind_of_raw(d.raw) == 1)
      err(d.line, "kind 1 is refused: all but the last kind-1 tile would read as walkable; walls are kind 20");
  // Sea alone is refused too: one kind-3 tile and no hole gives a count of 0 and this message. The
  // open-sea tileset is the exception.
  if ((count[21] > 0 || count[3] > 0) && count[21] != 1 && !open_sea)
    err(0, "holes and sea need exactly one kind-21 tile (it has " + std::to_string(count[21]) +
               "): only the last kind-21 code starts the no-floor range");
  if (count[21] > 0 && count[3] == 0)
    err(0, "a kind-21 hole needs a kind-3 tile: the no-floor range runs from the hole to the last kind-3 code");
  // Counts tiles of the twelve kinds that block only part of a cell.
  int partial = 0;
  for (int k = 8; k <= 19; ++k) partial += count[static_cast<size_t>(k)];
  if (partial > 0 && count[22] == 0)
    err(0, "partial cells need a kind-22 tile: without one the first partial cell reads as solid");
  return ts;
}

// Gives the tiles new codes, kind by kind in kKindOrder, and notes the last code of a kind in end.
// Three floors, a hole, two seas, a wall and a solid tile get codes 0..2, 3, 4..5, 6 and 7; so
// end[0] is 2, end[21] is 3, end[3] is 5, end[20] is 6 and end[22] is 7. Kinds without tiles are
// then given fallback ends.
AttributeRuns attribute_runs(const std::vector<uint8_t>& file) {
  AttributeRuns r;
  std::array<int, kAttributeTiles> chg{};
  const int n = static_cast<int>(file.size());
  // Tiles beyond the end of a short file become -1, which matches no kind.
  for (int t = 0; t < kAttributeTiles; ++t) chg[static_cast<size_t>(t)] = t < n - kAttributeHeader ? file[static_cast<size_t>(kAttributeHeader + t)] : -1;
  auto& atr = r.end;
  auto& cnt = r.count;
  int j = 0;
  for (int k : kKindOrder) {
    atr[static_cast<size_t>(k)] = 0;
    int c = 0, first = -1;
    for (int t = 0; t < kAttributeTiles; ++t) {
      int& v = chg[static_cast<size_t>(t)];
      if (v != k && v != k + 34) continue;
      // With no kind-1 tile, end[1] takes the first wall's code instead: 6 in the example above,
      // so that codes below it are the walkable ones.
      if (k == 20 && j >= 1 && atr[1] == 0) atr[1] = j;
      if (first < 0) first = j;
      // Bit 0x8000 marks the tile as done. Without it a new code could be mistaken for a kind
      // still to come: the first stairs tile gets code 0 and would be matched again as kind 0. Bit
      // 0x4000 keeps the variant visible.
      v = 0x8000 | (v == k + 34 ? 0x4000 : 0) | j;
      ++j;
      ++c;
    }
    if (c >= 1) {
      cnt[static_cast<size_t>(k)] = c;
      atr[static_cast<size_t>(k)] = j - 1;
      // Stairs differ from the other kinds: their end is one past the last code. Two stairs tiles
      // get codes 0 and 1, with stairs_start 0 and end[23] 2.
      if (k == 23) {
        atr[23] = j;
        r.stairs_start = first;
      }
    } else if (k == 22) {
      // Without a kind-22 tile its end is the next free code, which the first partial tile will
      // then take.
      atr[22] = j;
    }
  }
  // The fallbacks depend on their order, as each may use the one before. In an open-sea tileset
  // whose two seas have codes 10 and 11, end[21] becomes 10, one before the last sea; end[20] and
  // end[1] then follow it, so both seas count as blocked.
  if (atr[21] == 0) {
    atr[21] = atr[3] - 1;
    // No sea either: the end of kind 7 serves, or else 1499, which the line for end[1] below tests
    // for.
    if (atr[21] <= 0) atr[21] = atr[7] != 0 ? atr[7] : 1499;
  }
  if (atr[20] == 0) atr[20] = atr[7] != 0 ? atr[7] : atr[21];
  if (atr[1] == 0) atr[1] = atr[20] == 1499 ? atr[0] : atr[20];
  if (atr[2] == 0) atr[2] = atr[1];
  for (int t = 0; t < kAttributeTiles; ++t) {
    const int v = chg[static_cast<size_t>(t)];
    // Only the 0x8000 mark is taken off. A variant keeps 0x4000 in its code, so code 5 of a
    // variant tile reads 0x4005.
    r.code[static_cast<size_t>(t)] = v >= 0x8000 ? (v & 0x7FFF) : v;  // renumbered, or -1 / raw
  }
  // Kind 12 has tiles and kind 15 ends below it. The kinds among 12..15 without tiles take the
  // highest end of the four: with end[12] at 20 and the rest 0, all become 20.
  if (atr[12] > atr[15]) {
    int h = -1;
    for (int k = 12; k <= 15; ++k) h = std::max(h, atr[static_cast<size_t>(k)]);
    for (int k = 12; k <= 15; ++k)
      if (atr[static_cast<size_t>(k)] == 0) atr[static_cast<size_t>(k)] = h;
  }
  // Kinds 8..19 without tiles take the end of the kind before them, which makes their run empty.
  // Kind 8 has none before it and starts from the code after kind 22.
  int h = atr[22] + 1;
  for (int k = 8; k <= 19; ++k) {
    if (atr[static_cast<size_t>(k)] == 0) atr[static_cast<size_t>(k)] = h;
    h = atr[static_cast<size_t>(k)];
  }
  return r;
}

// ---- map sources ---------------------------------------------------------------

MapSource parse_map(std::string_view text, const std::string& file, std::vector<MapMessage>& errors) {
  // One pass over the lines, where the legend and grid branches move n on past their own bodies.
  // In the base and upper grids a filled cell is stored as 0x10000 plus its character, since the
  // legend may come later in the file and the tileset is not known here.
  const Reporter err{file, errors};
  MapSource m;
  m.file = file;
  const auto lines = split_lines(text);
  bool sized = false;
  std::map<std::string, int> grid_line;
  for (size_t n = 0; n < lines.size(); ++n) {
    const int ln = static_cast<int>(n) + 1;
    const auto t = code_tokens(lines[n]);
    if (t.empty()) continue;
    const std::string_view key = t[0];
    std::vector<int> num;
    bool numbers = true;
    for (size_t i = 1; i < t.size(); ++i) {
      int v = 0;
      // An operand that is no number still adds a 0, so positions in num match the operands. Keys
      // that need numbers check the flag.
      if (!to_int(t[i], v)) numbers = false;
      num.push_back(v);
    }
    if (key == "map") {
      // The operand count is tested first; num[0] does not exist when the line has no operand.
      if (t.size() != 2 || !numbers || num[0] < 1 || num[0] >= WorldTables::MAP_FILE_ROWS)
        err(ln, "map takes a field number 1.." + std::to_string(WorldTables::MAP_FILE_ROWS - 1));
      else m.map = num[0];
    } else if (key == "family") {
      if (t.size() != 2 || t[1].size() != 1) err(ln, "family takes one letter");
      else m.family = t[1][0];
    } else if (key == "size") {
      if (t.size() != 3 || !numbers || num[0] < 1 || num[1] < 1 || num[0] > kMaxMapCells || num[1] > kMaxMapCells) {
        err(ln, "size takes a width and a height of 1..255 cells (the base layer keeps only the low byte)");
      } else if (sized) {
        err(ln, "size is given twice");
      } else {
        m.width = num[0];
        m.height = num[1];
        sized = true;
        // All five grids are allocated here, so a grid the source leaves out is still full size:
        // -1 for no tile or no encounter area, and height 1.
        const auto grid = [&](int v) { return std::vector<std::vector<int>>(static_cast<size_t>(m.height), std::vector<int>(static_cast<size_t>(m.width), v)); };
        m.base = grid(-1);
        m.upper1 = grid(-1);
        m.upper2 = grid(-1);
        m.heights = grid(1);
        m.encounter = grid(-1);
      }
    } else if (key == "legend") {
      for (++n; n < lines.size(); ++n) {
        const int l2 = static_cast<int>(n) + 1;
        // Uses tokens, not code_tokens, because '#' may itself be a legend character. A comment is
        // accepted only from the third token on.
        const auto lt = tokens(lines[n]);
        if (lt.empty()) continue;
        if (lt[0] == "end") break;
        if (lt[0].size() != 1 || lt.size() < 2 || (lt.size() > 2 && lt[2][0] != '#')) {
          err(l2, "a legend line is one character and one art name");
          continue;
        }
        const char c = lt[0][0];
        if (c == '.') err(l2, "'.' is the empty cell and cannot be given a tile");
        else if (m.legend.count(c)) err(l2, std::string("legend character '") + c + "' is given twice");
        else m.legend[c] = std::string(lt[1]);
      }
      // The loop ran off the end of the text without meeting "end".
      if (n >= lines.size()) err(ln, "legend without end");
    } else if (key == "base" || key == "upper1" || key == "upper2" || key == "heights" || key == "encounter") {
      if (t.size() != 1) err(ln, std::string(key) + " takes no operands");
      if (!sized) {
        err(ln, "size must come before the grids");
        // Stops at once: the grids have no rows yet, so there is nowhere to store the cells.
        return m;
      }
      if (grid_line.count(std::string(key))) err(ln, std::string(key) + " is given twice");
      grid_line[std::string(key)] = ln;
      auto& g = key == "base"      ? m.base
                : key == "upper1"  ? m.upper1
                : key == "upper2"  ? m.upper2
                : key == "heights" ? m.heights
                                   : m.encounter;
      int row = 0;
      auto& rows = m.row_lines[std::string(key)];
      // Starts all rows off with the grid's own line, so that a later message about a missing row
      // still points to a place in the source.
      rows.assign(static_cast<size_t>(m.height), ln);
      for (++n; n < lines.size(); ++n) {
        const int l2 = static_cast<int>(n) + 1;
        const std::string_view row_text = lines[n];
        // Rows are read raw, with blanks and '#' as ordinary characters. Only a line whose single
        // token is "end" closes the grid.
        if (tokens(row_text).size() == 1 && tokens(row_text)[0] == "end") break;
        if (row >= m.height) {
          err(l2, std::string(key) + " has more than " + std::to_string(m.height) + " rows");
          // Surplus rows are counted and reported but not stored.
          ++row;
          continue;
        }
        rows[static_cast<size_t>(row)] = l2;
        // A row of the wrong width is reported, and the cells that do fit are still read; missing
        // ones keep their starting value.
        if (static_cast<int>(row_text.size()) != m.width)
          err(l2, "row " + std::to_string(row) + " of " + std::string(key) + " has " + std::to_string(row_text.size()) +
                      " characters, the map is " + std::to_string(m.width) + " wide");
        for (int x = 0; x < m.width && x < static_cast<int>(row_text.size()); ++x) {
          const char c = row_text[static_cast<size_t>(x)];
          int& cell = g[static_cast<size_t>(row)][static_cast<size_t>(x)];
          // One hex digit per cell without 0, in lower case only: 'a' is 10 and 'f' is 15.
          if (key == "heights") {
            int v = -1;
            if (c >= '1' && c <= '9') v = c - '0';
            else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
            if (v < 0) err(l2, std::string("height '") + c + "' at column " + std::to_string(x) + ": heights are 1..f (0 reads as 14)");
            else cell = v;
          } else if (key == "encounter") {
            // Upper and lower case are different areas: 'C' is 12 and 'c' is 38.
            if (c == '.') cell = -1;
            else if (c >= '0' && c <= '9') cell = c - '0';
            else if (c >= 'A' && c <= 'Z') cell = c - 'A' + 10;
            else if (c >= 'a' && c <= 'z') cell = c - 'a' + 36;
            else err(l2, std::string("encounter area '") + c + "' at column " + std::to_string(x) +
                             ": areas are 0..9, A..Z (10..35) and a..z (36..61), '.' none");
          } else {
            // Legend characters are resolved by validate_map; keep the
            // character (the empty cell is -1).
            cell = c == '.' ? -1 : 0x10000 | static_cast<unsigned char>(c);
          }
        }
        ++row;
      }
      if (n >= lines.size()) err(ln, std::string(key) + " without end");
      else if (row < m.height) err(ln, std::string(key) + " has " + std::to_string(row) + " rows, the map is " + std::to_string(m.height) + " high");
    } else if (key == "stop") {
      if (t.size() != 5 || !numbers) {
        err(ln, "stop takes left, top, right and bottom cells");
        continue;
      }
      m.stops.push_back({num[0], num[1], num[2], num[3], ln});
    } else if (key == "warp") {
      if (t.size() != 11 || !numbers) {
        err(ln, "warp takes x y dir w h level tx ty tw th");
        continue;
      }
      LayerWarp w;
      w.line = ln;
      // Record bytes: 0 x, 1 y, 2 dir, 3 w, 4 h, 5 level, 6 tx, 7 ty, 8 unread, 9 tw, 10 th.
      const int at[10] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
      // Operand i goes to byte at[i]. The ninth operand, tw, lands in byte 9 because byte 8 is
      // passed over and keeps its initial value.
      for (int i = 0; i < 10; ++i) w.b[static_cast<size_t>(at[i])] = num[static_cast<size_t>(i)];
      m.warps.push_back(w);
    } else if (key == "script") {
      if (t.size() != 3) {
        err(ln, "script takes a file name and the label of its character list");
        continue;
      }
      m.script_file = std::string(t[1]);
      m.script_label = std::string(t[2]);
      m.script_line = ln;
    } else {
      err(ln, "unknown line '" + std::string(key) + "'");
    }
  }
  if (m.map < 0) err(0, "the source names no map (map N)");
  if (!sized) err(0, "the source gives no size (size W H)");
  // Only the base grid is required; the other four keep the values they got from size.
  if (!grid_line.count("base")) err(0, "the source has no base grid");
  return m;
}

// Works in three steps with one running index: find the label, expect ".list chars" as the next
// line of code, then collect entries up to ".end". Failure in the first two returns an empty list
// with a message.
std::vector<MapPerson> script_people(std::string_view script, const std::string& label, const std::string& file,
                                     std::vector<MapMessage>& errors) {
  const Reporter err{file, errors};
  std::vector<MapPerson> people;
  const auto lines = split_lines(script);
  size_t n = 0;
  for (; n < lines.size(); ++n) {
    const auto t = code_tokens(lines[n]);
    // A label line is a token that starts with '@' and has more after it, followed by the label's
    // name.
    if (t.size() >= 2 && t[0].size() > 1 && t[0][0] == '@' && t[1] == label) break;
  }
  if (n >= lines.size()) {
    err(0, "the script defines no label '" + label + "' for its character list");
    return people;
  }
  for (++n; n < lines.size(); ++n) {
    const auto t = code_tokens(lines[n]);
    if (t.empty()) continue;
    if (t.size() == 2 && t[0] == ".list" && t[1] == "chars") break;
    err(static_cast<int>(n) + 1, "the label '" + label + "' must be followed by a .list chars");
    return people;
  }
  for (++n; n < lines.size(); ++n) {
    const int ln = static_cast<int>(n) + 1;
    const auto t = code_tokens(lines[n]);
    if (t.empty()) continue;
    if (t[0] == ".end") return people;
    if (t[0] != "block" && t[0] != "wblock") continue;  // conditions
    MapPerson p;
    p.line = ln;
    p.warp = t[0] == "wblock";
    // Byte 0 follows from the entry's type and is not written in the source, so the operands fill
    // the header from byte 1 on.
    p.h[0] = p.warp ? 228 : 255;
    // At most 15 operands are read; further ones are ignored.
    for (size_t i = 1; i < t.size() && i < 16; ++i)
      if (!to_int(t[i], p.h[i])) err(ln, "header byte '" + std::string(t[i]) + "' is not a number");
    people.push_back(p);
  }
  // The people found so far are still returned, along with the error.
  err(0, "the character list '" + label + "' has no .end");
  return people;
}

// Changes m as well as checking it, and must run just once per map: a second run would take the
// tile numbers for legend characters. Later checks depend on earlier steps, so their order
// matters.
void validate_map(MapSource& m, const Tileset& ts, const std::vector<std::array<int, 2>>& boxes,
                  std::string_view script_source, std::vector<MapMessage>& errors) {
  const Reporter err{m.file, errors};
  // parse_map has already reported a missing number or size. Without them there is no table row to
  // look up and no grid to check.
  if (m.map < 0 || m.width <= 0) return;
  const size_t row = static_cast<size_t>(m.map);  // file index: map + place 0
  const auto& names = WorldTables::map_ptn_file_tbl[row];
  const char fam = WorldTables::map_atr_file_table[row][0][0];
  if (m.family != fam) err(0, std::string("map ") + std::to_string(m.map) + " uses tileset family '" + fam + "'");
  if (ts.family != fam) err(0, std::string("the tileset is family '") + ts.family + "', map " + std::to_string(m.map) + " needs '" + fam + "'");

  // Tiles the game animates must have their frames in the tileset.
  const int fam_idx = static_cast<int>(std::string_view("wmdjl").find(fam));
  const auto check_animation = [&](const std::vector<std::vector<int>>& g, int layer, const char* name) {
    // A family letter that is not in the list gives -1 here and has no animation table to check.
    if (fam_idx < 0 || fam_idx > 4) return;
    std::set<int> used, drawn;
    for (const auto& r : g)
      for (int v : r)
        if (v >= 0) used.insert(v);
    for (const TileDef& d : ts.tiles)
      if (d.upper == (layer != 0)) drawn.insert(d.number);
    for (const auto& e : WorldTables::map_ani_ofs_tbl[static_cast<size_t>(fam_idx)][static_cast<size_t>(layer)]) {
      // An entry holds the animated tile first and its frames from index 2 on. Entries for tiles
      // this layer does not use are skipped.
      if (e.size() < 3 || !used.count(e[0])) continue;
      std::string missing;
      for (size_t i = 2; i < e.size(); ++i)
        if (!drawn.count(e[i])) missing += " " + std::to_string(e[i]);
      if (!missing.empty())
        err(0, std::string(name) + " tile " + std::to_string(e[0]) + " is animated by the game through tiles the tileset does not draw:" + missing);
    }
  };

  // Resolve the legend.
  std::map<char, const TileDef*> tile_of;
  for (const auto& [c, art] : m.legend) {
    const TileDef* d = ts.find(art);
    if (!d) err(0, std::string("legend '") + c + "' names '" + art + "', which the tileset does not hold");
    // An unknown art name is stored as nullptr: the legend entry is reported once, and resolve
    // then clears its cells without a message for each.
    tile_of[c] = d;
  }
  const auto resolve = [&](std::vector<std::vector<int>>& g, bool upper, const char* name) {
    const auto& rows = m.row_lines[name];
    int reported = 0;
    const auto cell_err = [&](int x, int y, const std::string& text) {
      // At most three cells per grid are reported, so one wrong legend line does not flood the
      // output.
      if (reported++ < 3)
        err(rows.empty() ? 0 : rows[static_cast<size_t>(y)], std::string(name) + " cell (" + std::to_string(x) + ", " + std::to_string(y) + "): " + text);
    };
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) {
        int& v = g[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (v < 0) continue;
        // The low byte is the character parse_map stored: 0x10041 is 'A'.
        const char c = static_cast<char>(v & 0xFF);
        const auto it = tile_of.find(c);
        if (it == tile_of.end()) {
          cell_err(x, y, std::string("'") + c + "' is not in the legend");
          // Bad cells become empty, so the checks below see only tile numbers or -1.
          v = -1;
        } else if (!it->second) {
          v = -1;
        } else if (it->second->upper != upper) {
          cell_err(x, y, std::string("'") + c + "' is " + (upper ? "a base" : "an upper") + " tile");
          v = -1;
        } else {
          v = it->second->number;
        }
      }
  };
  // All layers are resolved before anything else looks at them, since the checks below compare
  // tile numbers.
  resolve(m.base, false, "base");
  resolve(m.upper1, true, "upper1");
  resolve(m.upper2, true, "upper2");
  check_animation(m.base, 0, "base");
  check_animation(m.upper1, 1, "upper1");
  check_animation(m.upper2, 2, "upper2");
  const auto base_line = [&](int y) {
    const auto& rows = m.row_lines["base"];
    return rows.empty() ? 0 : rows[static_cast<size_t>(y)];
  };

  // The kind a character meets at a cell: the base tile's, or the upper
  // layer 1 tile's over a walkable base (as the game's cell query does).
  std::map<int, int> base_kind, upper_kind;
  // Two maps are needed because base and upper tiles share the same numbers.
  for (const TileDef& d : ts.tiles) (d.upper ? upper_kind : base_kind)[d.number] = kind_of_raw(d.raw);
  const auto cell_kind = [&](int x, int y) {
    const int b = m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
    // An empty base cell counts as wall.
    int k = b < 0 ? 20 : base_kind.count(b) ? base_kind[b] : 20;
    const int u = m.upper1[static_cast<size_t>(y)][static_cast<size_t>(x)];
    // The upper tile can close a cell but not open one: a wall over floor gives 20, a floor over
    // wall stays 20. Upper layer 2 has no say.
    if (u >= 0 && kind_walkable(k)) k = upper_kind.count(u) ? upper_kind[u] : 20;
    return k;
  };
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < m.width && y < m.height; };
  // inside is tested first because cell_kind indexes the grids without a range check.
  const auto standable = [&](int x, int y) { return inside(x, y) && kind_walkable(cell_kind(x, y)); };

  // Stop areas.
  if (m.stops.empty()) err(0, "the map has no stop area");
  if (static_cast<int>(m.stops.size()) > kMaxStopAreas)
    err(m.stops[kMaxStopAreas].line, "more than 50 stop areas: the game reads none of them");
  // Right and bottom are exclusive and may equal the map's size: on a 10 x 8 map, "stop 0 0 10 8"
  // covers all cells.
  for (const StopArea& s : m.stops)
    if (s.left < 0 || s.top < 0 || s.right > m.width || s.bottom > m.height || s.left >= s.right || s.top >= s.bottom)
      err(s.line, "the stop area must be a non-empty rectangle inside the map");
  int outside = 0;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const int k = cell_kind(x, y);
      // Solid cells may lie outside the stop areas; walkable and partly blocked ones may not.
      if (!kind_walkable(k) && !kind_partial(k)) continue;
      bool in = false;
      for (const StopArea& s : m.stops) in = in || (x >= s.left && x < s.right && y >= s.top && y < s.bottom);
      if (!in && outside++ < 3)
        err(base_line(y), "walkable cell (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside every stop area");
    }

  // Warps of the warp layer.
  if (!m.warps.empty() && names[4].empty())
    err(m.warps[0].line, "map " + std::to_string(m.map) + "'s table row names no warp file");
  if (static_cast<int>(m.warps.size()) > kMaxWarps)
    err(m.warps[kMaxWarps].line, "more than 102 warps: the game reads none of them");
  for (const LayerWarp& w : m.warps) {
    bool bytes_ok = true;
    // Signed and unsigned spellings are both accepted, as the writer keeps only the low byte: -1
    // and 255 both become FF.
    for (int v : w.b) bytes_ok = bytes_ok && v >= -128 && v <= 255;
    if (!bytes_ok) err(w.line, "every warp value must fit a byte");
    // Tests the first and the last covered cell: on a map 10 wide, x 8 with w 2 ends at 9 and
    // fits.
    if (w.b[3] < 1 || w.b[4] < 1 || !inside(w.b[0], w.b[1]) || !inside(w.b[0] + w.b[3] - 1, w.b[1] + w.b[4] - 1))
      err(w.line, "the warp must cover at least one cell inside the map");
    if (w.b[2] < 0 || w.b[2] > 7) err(w.line, "the warp's direction is 0..7");
    const int tw = std::max(1, w.b[9]), th = std::max(1, w.b[10]);
    // The arrival cell is the middle of the target area, rounded down: tx 10 with tw 3 gives 11,
    // with tw 4 also 11. A size of 0 leaves tx as it is.
    const int tx = w.b[6] + (w.b[9] > 0 ? (tw - 1) / 2 : 0), ty = w.b[7] + (w.b[10] > 0 ? (th - 1) / 2 : 0);
    if (!standable(tx, ty)) err(w.line, "the warp leads to a cell that cannot be stood on or lies off the map");
    // The loop includes w itself, so a warp may not lead into its own area either.
    for (const LayerWarp& o : m.warps)
      if (tx >= o.b[0] && tx < o.b[0] + o.b[3] && ty >= o.b[1] && ty < o.b[1] + o.b[4])
        err(w.line, "the warp leads onto the warp of line " + std::to_string(o.line));
  }

  // Encounter groups need the layer.
  bool any_group = false;
  for (const auto& r : m.encounter)
    for (int v : r) any_group = any_group || v >= 0;
  // A map without encounter areas needs no file name; one that uses them would have nowhere to
  // store them.
  if (any_group && names[5].empty()) err(0, "map " + std::to_string(m.map) + "'s table row names no encounter-group file");

  // Treasure boxes of the map (from the box table).
  for (const auto& b : boxes)
    if (!standable(b[0], b[1]))
      err(0, "treasure box at (" + std::to_string(b[0]) + ", " + std::to_string(b[1]) + ") is off the map or not on a floor");

  // The script's characters.
  if (m.script_file.empty()) return;
  // The caller has already reported a script it could not read.
  if (script_source.empty()) return;
  m.people = script_people(script_source, m.script_label, m.script_file, errors);
  for (const MapPerson& p : m.people) {
    const Reporter serr{m.script_file, errors};
    if (p.warp) {
      if (p.h[3] < 208 || p.h[3] > 223) serr(p.line, "a warp block's byte 3 must be 208..223");
      if (!inside(p.h[4], p.h[5])) serr(p.line, "the warp point lies off the map");
      // Warp points skip the floor test below; they only have to lie on the map.
      continue;
    }
    // Bytes 9 and 10 shift the character within its 60-pixel cell, and values above 100 count as
    // no shift. Cell (0, 0) with shifts 0 is refused, while a shift of 5 gets past this first
    // test.
    const int fx = p.h[9] <= 100 ? p.h[9] : 0, fy = p.h[10] <= 100 ? p.h[10] : 0;
    if (p.h[4] * 60 + fx == 0 && p.h[5] * 60 + fy == 0)
      serr(p.line, "a character at pixel (0, 0) is refused");
    else if (!standable(p.h[4], p.h[5]))
      serr(p.line, "character at (" + std::to_string(p.h[4]) + ", " + std::to_string(p.h[5]) + ") is off the map or not on a floor");
    for (const auto& b : boxes)
      if (b[0] == p.h[4] && b[1] == p.h[5]) serr(p.line, "character stands on a treasure box");
  }
}

// Checks warps between maps, so it needs the full set, with people already filled in by
// validate_map. Messages name the script that holds the warp, not the target map.
void validate_links(const std::map<int, MapSource>& maps, std::vector<MapMessage>& errors) {
  for (const auto& [num, m] : maps)
    for (const MapPerson& p : m.people) {
      if (!p.warp || p.h[11] == -49) continue;
      if (p.h[11] == 0) continue;  // field 0: the destination screen, which needs no map source
      const Reporter err{m.script_file, errors};
      // Byte 11 holds the field times 4 plus a remainder that is dropped here: 30 leads to field
      // 7.
      const int to = p.h[11] / 4;
      const auto it = maps.find(to);
      // The sign is tested on the byte itself, because -3 / 4 is 0 in C++ and would hide it.
      if (p.h[11] < 0 || it == maps.end()) {
        err(p.line, "the warp leads to field " + std::to_string(to) + ", which has no map source");
        continue;
      }
      const MapSource& t = it->second;
      const int x = p.h[8], y = p.h[9];
      bool ok = x >= 0 && y >= 0 && x < t.width && y < t.height;
      // The grid is only indexed once the cell is known to be on the map. Any base tile will do
      // here; its kind is not looked at.
      if (ok) {
        const int b = t.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
        ok = b >= 0;
        // A warp point with width or height 0 still covers one cell.
        for (const MapPerson& q : t.people)
          if (q.warp && x >= q.h[4] && x < q.h[4] + std::max(1, q.h[6]) && y >= q.h[5] && y < q.h[5] + std::max(1, q.h[7]))
            err(p.line, "the warp arrives on a warp point of " + t.file);
      }
      if (!ok) err(p.line, "the warp arrives off the map or on an empty cell of " + t.file);
    }
}

// Returns file contents by the names in the map's table row; a layer with an empty name is left
// out. Expects a map that passed validate_map, because its limits are what make the values fit
// their bytes.
std::map<std::string, std::vector<uint8_t>> map_layer_files(const MapSource& m) {
  std::map<std::string, std::vector<uint8_t>> out;
  const auto& names = WorldTables::map_ptn_file_tbl[static_cast<size_t>(m.map)];
  const auto tile_layer = [&](const std::vector<std::vector<int>>& g, bool base) {
    std::vector<uint8_t> f;
    put16(f, m.width);
    put16(f, m.height);
    // Both spellings of an empty cell end up as the bytes FF FF.
    for (const auto& r : g)
      for (int v : r) put16(f, v < 0 ? (base ? 65535 : -1) : v);
    return f;
  };
  if (!names[0].empty()) out[std::string(names[0])] = tile_layer(m.base, true);
  if (!names[1].empty()) out[std::string(names[1])] = tile_layer(m.upper1, false);
  if (!names[2].empty()) out[std::string(names[2])] = tile_layer(m.upper2, false);
  if (!names[3].empty()) {
    // The count is a single byte, which the limit of 50 stop areas keeps in range; four 16-bit
    // values per area follow.
    std::vector<uint8_t> f{static_cast<uint8_t>(m.stops.size())};
    for (const StopArea& s : m.stops)
      for (int v : {s.left, s.top, s.right, s.bottom}) put16(f, v);
    out[std::string(names[3])] = f;
  }
  if (!names[4].empty()) {
    std::vector<uint8_t> f{static_cast<uint8_t>(m.warps.size())};
    // Writes the whole record, including byte 8, which the source cannot set.
    for (const LayerWarp& w : m.warps)
      for (int v : w.b) f.push_back(static_cast<uint8_t>(v));
    out[std::string(names[4])] = f;
  }
  if (!names[5].empty()) {
    std::vector<uint8_t> f;
    put16(f, m.width);
    put16(f, m.height);
    for (const auto& r : m.encounter)
      for (int v : r) f.push_back(static_cast<uint8_t>(v < 0 ? 255 : v));  // 255 reads as none
    out[std::string(names[5])] = f;
  }
  if (!names[7].empty()) {
    std::vector<uint8_t> f{static_cast<uint8_t>(m.width), static_cast<uint8_t>(m.height)};
    const int cells = m.width * m.height;
    // Two heights share a byte. An odd number of cells is rounded up, with the last low half left
    // 0: 15 cells take 8 bytes after the two size bytes.
    f.resize(2 + static_cast<size_t>((cells + 1) / 2), 0);
    for (int i = 0; i < cells; ++i) {
      const int v = m.heights[static_cast<size_t>(i / m.width)][static_cast<size_t>(i % m.width)] & 0xF;
      // The even cell goes into the high half: heights 1 and a give 0x1A. Rows are not padded, so
      // with an odd width every second row starts in the middle of a byte.
      f[2 + static_cast<size_t>(i / 2)] |= static_cast<uint8_t>(i % 2 == 0 ? v << 4 : v);
    }
    out[std::string(names[7])] = f;
  }
  return out;
}

}  // namespace mhtools
