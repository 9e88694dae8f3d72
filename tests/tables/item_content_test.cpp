// The item catalogue's texts against the rules they must keep: empty ids,
// placeholders, equal names, lengths per category, character sets, the
// Japanese column layouts (in half-width cells), the figures that the lines
// repeat from the item, equipment and magic tables, and the unlock sentences.
// Each check collects every violation with its id.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/font.h"
#include "render/render.h"
#include "support/test_game.h"
#include "support/text.h"
#include "tables/battle_data_tables.h"
#include "tables/content/item_values.h"
#include "tables/item_tables.h"

namespace {

using T = ItemTables;

size_t chars(std::string_view s) { return plat::utf8_length(s); }

// Cells of one character in the fixed-pitch layout: ASCII one, full-width
// two; 0 for a character of neither kind (half-width kana, ambiguous width).
int cell(char32_t c) {
  // A plain blank falls in this range, so ASCII padding counts one cell each and the column checks
  // can add it up.
  if (c >= 0x20 && c <= 0x7E) return 1;
  // The first range begins at U+3000, so a full-width blank counts two cells like a kanji. The
  // range that ends at U+FF60 stops just short of the half-width kana.
  if ((c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
      (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) ||
      (c >= 0xFFE0 && c <= 0xFFE6))
    return 2;
  // The zero also serves as a flag: DescriptionLayoutByCategory reports each Japanese character
  // that gets it, because cells() would silently count such a line too narrow.
  return 0;
}
std::string hex(char32_t c) {
  char b[16];
  std::snprintf(b, sizeof b, "U+%04X", static_cast<unsigned>(c));
  return b;
}
// Adds up the layout width, not the character count: "回復   50" is 2 + 2 for the kanji, 3 for the
// blanks and 2 for the digits, 9 cells in all.
int cells(std::string_view s) {
  int n = 0;
  for (char32_t c : code_points(s)) n += cell(c);
  return n;
}
// Writes v in full-width digits, as the Japanese lines do for rates and energy: 25 gives "２５". v
// must not be negative, because each character of the decimal text is used as an index into d.
std::string fw(int v) {
  static const char* d[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string s;
  for (char c : std::to_string(v)) s += d[c - '0'];
  return s;
}
// Pads on the left with ASCII blanks: rjust(50, 5) is three blanks and "50". A number longer than
// w comes back whole, and the comparison keeps the unsigned subtraction from wrapping.
std::string rjust(int v, size_t w) {
  std::string s = std::to_string(v);
  return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
}
// The size test has to come first: with a longer t the subtraction would wrap and substr would
// throw.
bool ends_with(std::string_view s, std::string_view t) { return s.size() >= t.size() && s.substr(s.size() - t.size()) == t; }
bool starts_with(std::string_view s, std::string_view t) { return s.substr(0, t.size()) == t; }
bool contains(std::string_view s, std::string_view t) { return s.find(t) != std::string_view::npos; }

// Both ends of a run are included, so a single id is written as a run onto itself, like {247,
// 247}.
std::set<int> ids(std::initializer_list<std::pair<int, int>> runs) {
  std::set<int> s;
  for (auto [a, b] : runs)
    for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}
// Ids with an empty name in both languages. They number 89, which leaves the 449 named ids out of
// 538 that the name test counts.
const std::set<int> kNoName = ids({{68, 97}, {132, 139}, {172, 179}, {212, 219}, {247, 247}, {252, 259}, {305, 310},
                                   {352, 357}, {481, 494}});
// Ids that carry the placeholder name: the accessory run 445 to 464, and the third and eighth id
// of each group of eight skills from 495 on (497 and 502, 505 and 510, and so on).
const std::set<int> kSpare = ids({{445, 464}, {497, 497}, {502, 502}, {505, 505}, {510, 510}, {513, 513}, {518, 518},
                                  {521, 521}, {526, 526}});
// Ids with no description in either language. This takes in all of kNoName and adds ids that have
// a name but no text: 98, 99, the placeholder accessories 445 to 464, and 534 and 535. The
// placeholder skills are not here, since they do have an unlock sentence.
const std::set<int> kBlankDesc = ids({{68, 99}, {132, 139}, {172, 179}, {212, 219}, {247, 247}, {252, 259},
                                      {305, 310}, {352, 357}, {445, 464}, {481, 494}, {534, 535}});
// Described ids whose second English line is empty. Their second Japanese line must be empty too,
// but the reverse does not hold: 50 ids are listed here, while 186 lack the Japanese line.
const std::set<int> kEnSecondEmpty = ids({{11, 13}, {44, 44}, {128, 128}, {180, 180}, {199, 199}, {289, 290},
                                          {294, 294}, {300, 301}, {311, 311}, {351, 351}, {474, 475}, {478, 478},
                                          {495, 526}, {536, 536}});

struct Report {
  std::vector<std::string> v;
  void add(int id, const std::string& what) { v.push_back("id " + std::to_string(id) + ": " + what); }
  std::string str() const {
    std::ostringstream o;
    for (const auto& s : v) o << s << "\n";
    return o.str();
  }
};
// A macro and not a function, so that a failure is reported at the line of the test that uses it.
// The argument is evaluated several times, so pass a plain variable.
#define EXPECT_CLEAN(r) EXPECT_TRUE((r).v.empty()) << (r).v.size() << " violations:\n" << (r).str()

// Indexes the table directly, without the bounds handling of T::item_name, so id must lie in 0 to
// 537.
std::string_view nam(int id, bool ja) { return ja ? T::item_nam_tbl[id] : T::e_item_nam_tbl[id]; }
// Each item owns two neighbouring entries, at 2 * id and 2 * id + 1; those of id 537 are 1074 and
// 1075. l must be 0 or 1, as 2 would read the first line of the next item.
std::string_view line(int id, int l, bool ja) { return ja ? T::item_setumei_tbl[2 * id + l] : T::e_item_setumei_tbl[2 * id + l]; }

// Numbers written before a percent sign (ASCII or full-width digits).
std::multiset<int> percents(std::string_view s) {
  std::multiset<int> out;
  const auto u = code_points(s);
  for (size_t k = 0; k < u.size(); ++k) {
    if (u[k] != U'%' && u[k] != U'％') continue;
    // The digits are read backwards from the sign, units first, with mul growing tenfold: for
    // "25%" v becomes 5 and then 5 + 2 * 10 = 25.
    int v = 0, mul = 1;
    size_t j = k;
    bool any = false;
    while (j > 0) {
      const char32_t c = u[j - 1];
      int d = c >= U'0' && c <= U'9' ? int(c - U'0') : c >= U'０' && c <= U'９' ? int(c - U'０') : -1;
      // The first character that is not a digit ends the number, so signs and decimal points are
      // not understood: "2.5%" would yield 5.
      if (d < 0) break;
      v += d * mul;
      mul *= 10;
      any = true;
      --j;
    }
    // A percent sign with no digit before it adds nothing; without this flag it would be recorded
    // as 0.
    if (any) out.insert(v);
  }
  return out;
}

TEST(ItemContent, NamesEmptyIdsPlaceholdersAndFormats) {
  Report r;
  EXPECT_EQ(T::item_nam_tbl.size(), 538u);
  EXPECT_EQ(T::e_item_nam_tbl.size(), 538u);
  int with_text = 0;
  for (int id = 0; id < 538; ++id) {
    for (bool ja : {true, false}) {
      const bool empty = nam(id, ja).empty();
      // Comparing the two truth values catches both directions: a name missing where one is due,
      // and a name on an id listed as nameless.
      if (empty != (kNoName.count(id) == 1)) r.add(id, std::string(ja ? "ja" : "en") + (empty ? " empty" : " has a name"));
      const bool spare = nam(id, ja) == (ja ? "予備" : "Spare");
      if (spare != (kSpare.count(id) == 1)) r.add(id, std::string(ja ? "ja" : "en") + " placeholder mismatch");
    }
    if (!nam(id, true).empty()) ++with_text;
  }
  EXPECT_EQ(with_text, 449);
  if (T::item_nam_tbl[98] != "１ＭＲＰ" || T::e_item_nam_tbl[98] != "1 MRP") r.add(98, "point name");
  if (T::item_nam_tbl[99] != "２ＭＲＰ" || T::e_item_nam_tbl[99] != "2 MRP") r.add(99, "point name");
  // Equal names: the point shop's storehouse key is the same key as id 23;
  // every other real name is unique.
  if (T::item_nam_tbl[480] != T::item_nam_tbl[23] || T::e_item_nam_tbl[480] != T::e_item_nam_tbl[23]) r.add(480, "not named as 23");
  for (bool ja : {true, false}) {
    std::map<std::string_view, int> seen;
    for (int id = 0; id < 538; ++id) {
      const auto n = nam(id, ja);
      // Empty names and placeholders repeat by design, and 480 has just been compared with 23, so
      // none of them takes part in the search for duplicates.
      if (n.empty() || kSpare.count(id) || id == 480) continue;
      // emplace keeps the entry that is already there, so the message names the lowest id with
      // that text. A fresh map per language means that equal text in Japanese and English does not
      // count.
      auto [it, fresh] = seen.emplace(n, id);
      if (!fresh) r.add(id, std::string("same name as ") + std::to_string(it->second) + ": " + std::string(n));
    }
  }
  EXPECT_CLEAN(r);
}

TEST(ItemContent, NameLengthsAndCharacters) {
  Report r;
  struct Cat {
    int a, b;
    size_t ja, en;
  } cats[] = {{0, 66, 13, 22},    {98, 99, 4, 5},     {100, 259, 9, 21}, {260, 310, 10, 17}, {311, 357, 9, 20},
              {358, 464, 9, 14},  {465, 494, 10, 21}, {495, 526, 10, 21}, {527, 537, 9, 21}};
  // The limits are exact, not just upper bounds: the longest name of each category must reach
  // them. Shortening the longest name therefore fails too, and the row has to be changed along
  // with it.
  for (const auto& c : cats) {
    size_t mj = 0, me = 0;
    for (int id = c.a; id <= c.b; ++id) {
      mj = std::max(mj, chars(nam(id, true)));
      me = std::max(me, chars(nam(id, false)));
      if (chars(nam(id, true)) > c.ja) r.add(id, "ja name too long");
      if (chars(nam(id, false)) > c.en) r.add(id, "en name too long");
    }
    if (mj != c.ja || me != c.en) r.add(c.a, "longest name of the category is " + std::to_string(mj) + "/" + std::to_string(me));
  }
  size_t mj = 0, me = 0;
  for (int id = 0; id <= 66; ++id) {
    // The chargers 52 to 59 alone account for the 13 and 22 characters of the first category;
    // without them the longest names are 10 and 20.
    if (id >= 52 && id <= 59) continue;
    mj = std::max(mj, chars(nam(id, true)));
    me = std::max(me, chars(nam(id, false)));
  }
  if (mj != 10 || me != 20) r.add(0, "longest item outside the chargers " + std::to_string(mj) + "/" + std::to_string(me));
  for (int id = 0; id < 538; ++id)
    if (!(id >= 52 && id <= 59) && chars(nam(id, true)) > 10) r.add(id, "ja name over 10 outside the chargers");

  static const std::regex stat_abbr("STR|VIT|INT|SPD|HP");
  int weapons_with_digits = 0;
  for (int id = 0; id < 538; ++id) {
    // Stat abbreviations may stand in half-width letters in Japanese names, so they are cut out
    // before the width check. Any other half-width letter or blank is reported.
    const std::string ja = std::regex_replace(std::string(nam(id, true)), stat_abbr, "");
    bool digits = false;
    for (char32_t c : code_points(ja)) {
      if (c >= U'0' && c <= U'9') digits = true;
      else if (cell(c) != 2) r.add(id, "ja name character " + hex(c));
    }
    // Half-width digits belong to the charger names; outside those, only a weapon may have them,
    // and the count below requires exactly one such weapon.
    if (digits && !(id >= 52 && id <= 59)) {
      if (T::is_weapon(id)) ++weapons_with_digits;
      else r.add(id, "ja name with digits");
    }
    // This loop goes over bytes, so a non-ASCII character shows up once per byte. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char c : nam(id, false))
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '!' || c == '\'' || c == '(' || c == ')' ||
            c == '-'))
        r.add(id, std::string("en name character ") + c);
    for (bool l : {true, false})
      if (contains(nam(id, l), "%") || contains(nam(id, l), "\n")) r.add(id, "name holds % or a line break");
  }
  EXPECT_EQ(weapons_with_digits, 1);
  // The longest Japanese name: eight full-width characters and five digits.
  if (T::item_nam_tbl[59].size() != 8 * 3 + 5) r.add(59, "longest charger name form");
  EXPECT_CLEAN(r);
}

TEST(ItemContent, DescriptionLayoutByCategory) {
  Report r;
  // ASSERT and not EXPECT, because line() does not check its index: a table smaller than 2 * 538 =
  // 1076 would be read past its end by the loop below.
  ASSERT_EQ(T::item_setumei_tbl.size(), 1076u);
  ASSERT_EQ(T::e_item_setumei_tbl.size(), 1076u);
  int ja_second_empty = 0;
  for (int id = 0; id < 538; ++id) {
    for (bool ja : {true, false}) {
      const std::string lang = ja ? "ja " : "en ";
      const auto l0 = line(id, 0, ja), l1 = line(id, 1, ja);
      const bool blank = kBlankDesc.count(id) == 1;
      // An item counts as blank only when both lines are empty; a text that starts on the second
      // line is reported separately just below.
      if (blank != (l0.empty() && l1.empty())) r.add(id, lang + (blank ? "should be blank" : "is blank"));
      if (l0.empty() && !l1.empty()) r.add(id, lang + "second line without a first");
      for (auto l : {l0, l1}) {
        for (char32_t c : code_points(l)) {
          if (c < 0x20 || c == 0x7F) r.add(id, lang + "control character");
          if (ja && cell(c) == 0) r.add(id, lang + "character of neither width " + hex(c));
          // The exemption for U+3000 is no licence to use it: AccessoryColumnFormat reports that
          // character in the English lines of 358 to 444.
          if (!ja && c > 0x7E && !(c == 0x3000 && id >= 358 && id <= 444)) r.add(id, lang + "non-ASCII character");
        }
        const auto u = code_points(l);
        // The test for the last position comes first so that u[k + 1] is read only when it exists.
        for (size_t k = 0; k < u.size(); ++k)
          if (u[k] == U'%' && (k + 1 == u.size() || u[k + 1] == U'P')) r.add(id, lang + "% at the end or before P");
        if (contains(l, "%P") || contains(l, "&")) r.add(id, lang + "text code");
      }
      // Lengths.
      if (ja) {
        // Both measures are needed: 38 full-width characters make exactly 76 cells, while a line
        // of half-width characters would reach the character limit long before the cell limit.
        if (chars(l0) > 38 || cells(l0) > 76) r.add(id, "ja first line too long");
        // The 66 cells are the full width of the accessory columns. The next check holds all other
        // items to 57.
        if (chars(l1) > 40 || cells(l1) > 66) r.add(id, "ja second line too long");
        if (!(id >= 358 && id <= 444) && cells(l1) > 57) r.add(id, "ja second line over 57 cells");
      } else {
        // Bytes stand for characters here, which works because the English lines are held to ASCII
        // above.
        if (l0.size() > 75) r.add(id, "en first line too long");
        if (l1.size() > 74) r.add(id, "en second line too long");
      }
      // Trailing blanks only where the layout or the stated lines have them.
      for (int k = 0; k < 2; ++k) {
        const auto u = code_points(k ? l1 : l0);
        if (u.empty() || (u.back() != U' ' && u.back() != 0x3000)) continue;
        const bool ok = (id >= 358 && id <= 444 && (ja || k == 0)) || (ja && k == 0 && (id <= 10 || id == 12 || id == 204));
        if (!ok) r.add(id, lang + "line " + std::to_string(k) + " ends with a blank");
      }
    }
    if (!kBlankDesc.count(id)) {
      const bool en_empty = line(id, 1, false).empty();
      // The set must match exactly, so giving one of these items a second English line means
      // taking its id out of kEnSecondEmpty.
      if (en_empty != (kEnSecondEmpty.count(id) == 1)) r.add(id, "en second line emptiness");
      if (kEnSecondEmpty.count(id) && !line(id, 1, true).empty()) r.add(id, "ja second line should be empty");
      if (line(id, 1, true).empty()) ++ja_second_empty;
    }
  }
  if (!line(12, 0, true).empty() && !ends_with(line(12, 0, true), "\u3000")) r.add(12, "first line should end with U+3000");
  if (!ends_with(line(204, 0, true), "\u3000")) r.add(204, "first line should end with U+3000");
  EXPECT_EQ(ja_second_empty, 186);
  // Japanese fixed-effect notes per equipment category.
  auto notes = [&](int a, int b) {
    // Counts described items in the run that have a second Japanese line; each true condition adds
    // 1. Adding or dropping a note changes the totals expected below.
    int n = 0;
    for (int id = a; id <= b; ++id) n += !kBlankDesc.count(id) && !line(id, 1, true).empty();
    return n;
  };
  EXPECT_EQ(notes(100, 259), 34);
  EXPECT_EQ(notes(260, 310), 9);
  EXPECT_EQ(notes(311, 357), 25);
  // 476 differs from the other three: it does have a second English line, as it is not in
  // kEnSecondEmpty, so only this list guards its Japanese side.
  for (int id : {474, 475, 476, 478})
    if (!line(id, 1, true).empty()) r.add(id, "ja key-item note should be empty");
  EXPECT_CLEAN(r);
}

TEST(ItemContent, RecoveryColumnFormat) {
  Report r;
  for (int id = 0; id <= 10; ++id) {
    // The use code in column 2 starts at 1 for these items, hence the subtraction to index the
    // amount table.
    const int amount = T::item_heal_hp_add_tbl[T::item_dat(id, 2) - 1];
    if (amount != T::item_effect(id, 3)) r.add(id, "amount tables disagree");
    const auto l0 = line(id, 0, true), l1 = line(id, 1, true);
    // Both lines come to the same width: 24 cells of sentence and 9 blanks above, 24 blanks, 4
    // cells for "回復" and 5 for the amount below.
    if (cells(l0) != 33 || cells(l1) != 33) r.add(id, "not 33 cells");
    // The sentence itself may not end in an ASCII blank, so a shorter one with extra blanks is
    // reported even when the total still comes to 33 cells.
    if (!ends_with(l0, std::string(9, ' ')) || cells(l0.substr(0, l0.size() - 9)) != 24 || ends_with(l0.substr(0, l0.size() - 9), " "))
      r.add(id, "first line is not a 24-cell sentence and nine blanks");
    if (l1 != std::string(24, ' ') + "回復" + rjust(amount, 5)) r.add(id, "second line is not the recovery column");
    if (line(id, 1, false) != "Recovery: " + std::to_string(amount)) r.add(id, "en recovery line");
  }
  // A literal example, so that the layout stays fixed even if rjust or the amount tables change.
  EXPECT_EQ(line(0, 1, true), std::string(24, ' ') + "回復   50");
  EXPECT_CLEAN(r);
}

// One run of accessories that share a magic kind: ids a to b inclusive, the kind's label in each
// language, and whether the second line shows a power figure. levels is indexed by id - a, so it
// needs b - a + 1 entries.
struct AccRow {
  int a, b;
  const char* ja;
  const char* en;
  bool power;
  std::vector<int> levels;
};
// The rows follow on without a gap from 358 to 444, 87 accessories in all. A missing id would
// simply go unchecked by the loop, and only the totals after it could show that.
const AccRow kAcc[] = {
    {358, 367, "無攻", "Neutral Atk", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {368, 373, "無補", "Neutral Asst", false, {2, 5, 2, 5, 8, 8}},
    {374, 383, "火攻", "Fire Atk", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {384, 389, "火補", "Fire Asst", false, {1, 5, 1, 5, 3, 7}},
    {390, 399, "水攻", "Water Atk", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {400, 409, "水癒", "Water Heal", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {410, 419, "土攻", "Earth Atk", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {420, 428, "土癒", "Earth Heal", false, {3, 6, 9, 1, 5, 3, 6, 3, 6}},
    {429, 438, "風攻", "Wind Atk", true, {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}},
    {439, 444, "風補", "Wind Asst", false, {1, 5, 1, 5, 3, 7}},
};

// s with its trailing fill removed; false when the fill is not U+3000 plus
// at most one blank.
bool strip_fill(std::u32string& s) {
  // One ASCII blank is allowed because U+3000 fills two cells and cannot close an odd gap. s is
  // shortened in place even when the result is false.
  int blanks = 0;
  while (!s.empty() && (s.back() == 0x3000 || s.back() == U' ')) {
    blanks += s.back() == U' ';
    s.pop_back();
  }
  return blanks <= 1;
}

TEST(ItemContent, AccessoryColumnFormat) {
  Report r;
  int with_power = 0, heal_caps = 0, stat_raises = 0;
  for (const auto& row : kAcc) {
    for (int id = row.a; id <= row.b; ++id) {
      // Position in the accessory run, which is also the index of the magic that the item carries:
      // id 400 has magic 42.
      const int s = id - 358;
      const int lv = row.levels[static_cast<size_t>(id - row.a)];
      const int power = item_content::acc_magic_power[s];
      const int cap = item_content::acc_magic_heal_cap[s];
      if ((power > 0) != row.power) r.add(id, "power column does not match the magic");
      // Builds the columns that the line must end with. The label and level take 4 + 2 + 2 + 2 =
      // 10 cells; the power part adds 2 + 4 + 6 = 12, giving the 22 checked below.
      std::string gj = std::string(row.ja) + "\u3000Lv" + rjust(lv, 2);
      std::string ge = std::string(row.en) + "  Lv" + rjust(lv, 2);  // English lines set columns apart with ASCII blanks
      if (row.power) {
        ++with_power;
        gj += "\u3000威力" + rjust(power, 6);
        ge += "  Power:" + rjust(power, 5);
      }
      if (cells(gj) != (row.power ? 22 : 10)) r.add(id, "column group width");
      const auto j0 = line(id, 0, true), j1 = line(id, 1, true), e0 = line(id, 0, false), e1 = line(id, 1, false);
      if (cells(j0) != 66 || cells(j1) != 66) r.add(id, "ja lines not 66 cells");
      auto u0 = code_points(j0);
      if (!strip_fill(u0) || u0.empty()) r.add(id, "ja first line fill");
      if (!ends_with(j1, gj)) {
        r.add(id, "ja second line does not end with its columns");
        // Without the expected columns the text before them cannot be cut off, so the remaining
        // checks are skipped for this id. That also leaves it out of heal_caps and stat_raises.
        continue;
      }
      // What stands before the columns, less its fill, is the item's own note: a heal cap, a stat
      // raise or nothing.
      auto head = code_points(j1.substr(0, j1.size() - gj.size()));
      if (!strip_fill(head)) r.add(id, "ja second line fill");
      std::string prefix;
      for (char32_t c : head) {
        // Turns the character back into UTF-8 by hand so that it can be compared with literals: 回,
        // U+56DE, becomes E5 9B 9E. The zeroed buffer ends the string. Three bytes cover up to
        // U+FFFF, and cell() accepts nothing above that.
        char buf[5] = {};
        const uint32_t v = c;
        if (v < 0x80) buf[0] = char(v);
        else if (v < 0x800) buf[0] = char(0xC0 | (v >> 6)), buf[1] = char(0x80 | (v & 0x3F));
        else buf[0] = char(0xE0 | (v >> 12)), buf[1] = char(0x80 | ((v >> 6) & 0x3F)), buf[2] = char(0x80 | (v & 0x3F));
        prefix += buf;
      }
      const bool heal = id >= 400 && id <= 409;
      const bool raise = (id >= 384 && id <= 389) || (id >= 439 && id <= 444);
      if (heal) {
        ++heal_caps;
        // The cap is set in four cells, so 100 reads "最大 100まで回復" with a blank before the number.
        // The English line has no such padding.
        if (cap <= 0 || prefix != "最大" + rjust(cap, 4) + "まで回復") r.add(id, "heal cap prefix");
        if (!starts_with(e1, "Max restore: to " + std::to_string(cap))) r.add(id, "en heal cap");
      } else if (raise) {
        ++stat_raises;
        if (!starts_with(prefix, "追加：") || !ends_with(prefix, "アップ")) r.add(id, "stat-raise prefix");
        if (!contains(e1, "Extra: ") || !contains(e1, " up")) r.add(id, "en stat raise");
      } else if (!prefix.empty()) {
        r.add(id, "unexpected prefix");
      }
      if (!heal && cap != 0) r.add(id, "heal cap outside the water heals");
      if (!ends_with(e1, ge)) r.add(id, "en second line does not end with its columns");
      else if (e1.size() > ge.size()) {
        // Cannot be empty, since e1 is longer than ge here, so back() is valid.
        const auto before = code_points(e1.substr(0, e1.size() - ge.size()));
        if (before.back() != U' ') r.add(id, "en columns not set apart");
      }
      if (e0.empty()) r.add(id, "en first line empty");
      if (contains(e0, "\u3000") || contains(e1, "\u3000")) r.add(id, "en line with a full-width space");
    }
  }
  // Six of the ten rows show a power figure, each with ten accessories. The 12 stat raises are 384
  // to 389 and 439 to 444.
  EXPECT_EQ(with_power, 60);
  EXPECT_EQ(heal_caps, 10);
  EXPECT_EQ(stat_raises, 12);
  // Accessory 358 + s carries magic s: its name and figures are the magic's.
  for (int s = 0; s < 87; ++s) {
    const int id = 358 + s;
    const auto& row = BattleDataTables::skill_data_tbl[s];
    // Only the name comparison leaves out items 427 and 428; their figures are still compared
    // below.
    if (s != 69 && s != 70) {
      if (T::item_nam_tbl[id] != BattleDataTables::skill_name_tbl[s]) r.add(id, "ja name is not its magic's");
      if (T::e_item_nam_tbl[id] != BattleDataTables::e_skill_name_tbl[s]) r.add(id, "en name is not its magic's");
    }
    // Zero means that the accessory shows no such figure, so only figures in use are compared:
    // power with column 7 of the magic's row, the cap with column 11.
    if (item_content::acc_magic_power[s] && item_content::acc_magic_power[s] != row[7]) r.add(id, "power is not its magic's");
    if (item_content::acc_magic_heal_cap[s] && item_content::acc_magic_heal_cap[s] != row[11]) r.add(id, "heal cap is not its magic's");
  }
  // The magic rows that the skill table fixes.
  EXPECT_EQ(item_content::acc_magic_power[0], 160);
  EXPECT_EQ(item_content::acc_magic_power[1], 240);
  EXPECT_EQ(item_content::acc_magic_power[4], 410);
  EXPECT_EQ(item_content::acc_magic_power[9], 84);
  EXPECT_EQ(item_content::acc_magic_power[42], 200);
  EXPECT_EQ(item_content::acc_magic_heal_cap[42], 100);
  EXPECT_TRUE(starts_with(line(400, 1, true), "最大 100"));
  EXPECT_TRUE(starts_with(line(400, 1, false), "Max restore: to 100"));
  EXPECT_CLEAN(r);
}

TEST(ItemContent, UnlockSentencesNameTheirItems) {
  Report r;
  for (int id = 495; id <= 526; ++id) {
    // The 32 ids form four groups of eight, three battle skills and then five capture skills: 497
    // gives 2, a battle skill, and 498 gives 3, a capture skill.
    const int k = (id - 495) % 8;
    const std::string ja = std::string(k <= 2 ? "戦闘スキル「" : "捕獲スキル「") + std::string(T::item_nam_tbl[id]) + "」が使えるようになる。";
    const std::string en = std::string(k <= 2 ? "Enables use of the battle skill '" : "Enables use of the capture skill '") +
                           std::string(T::e_item_nam_tbl[id]) + "'.";
    if (line(id, 0, true) != ja) r.add(id, "ja unlock sentence");
    if (line(id, 0, false) != en) r.add(id, "en unlock sentence");
    if (!line(id, 1, true).empty() || !line(id, 1, false).empty()) r.add(id, "unlock second line");
  }
  // Placeholder skills get the sentence as well, with the placeholder name quoted in it.
  EXPECT_EQ(line(497, 0, false), "Enables use of the battle skill 'Spare'.");
  EXPECT_CLEAN(r);
}

// The capture-rate items multiply the chance by their level / 100; the
// level lives in a signed byte.
TEST(ItemContent, CaptureRateItemsRaiseTheChance) {
  for (int id : {32, 33}) {
    EXPECT_EQ(T::item_effect(id, 3), 1) << id;
    // The chance is scaled by level / 100, so 100 would leave it as it is.
    EXPECT_GT(T::item_effect(id, 4), 100) << id;
    EXPECT_LE(T::item_effect(id, 4), 127) << id;
  }
}

TEST(ItemContent, FiguresMatchTheTables) {
  Report r;
  // Gathers the percentages of both lines and compares them with want, separately per language. An
  // empty want is a check too: the text may then hold no percentage at all.
  auto expect_pct = [&](int id, const std::multiset<int>& want, bool ja_too) {
    std::multiset<int> got_en, got_ja;
    for (int l = 0; l < 2; ++l) {
      for (int v : percents(line(id, l, false))) got_en.insert(v);
      for (int v : percents(line(id, l, true))) got_ja.insert(v);
    }
    // Compared as sets, so a figure that applies to several stats may be written once: item 350
    // has four bonuses of 5, and a single "5%" satisfies them.
    if (std::set<int>(got_en.begin(), got_en.end()) != std::set<int>(want.begin(), want.end())) r.add(id, "en % figures");
    if (ja_too && std::set<int>(got_ja.begin(), got_ja.end()) != std::set<int>(want.begin(), want.end())) r.add(id, "ja % figures");
  };
  expect_pct(11, {T::item_effect(11, 3)}, true);
  expect_pct(12, {T::item_effect(12, 3)}, true);
  for (int id = 24; id <= 31; ++id) expect_pct(id, {T::item_effect(id, 5)}, true);
  for (int id : {38, 39, 40, 41, 42, 43, 60}) {
    expect_pct(id, {T::item_effect(id, 3)}, true);
    if (!ends_with(line(id, 1, true), "捕獲率" + fw(T::item_effect(id, 3)) + "％")) r.add(id, "ja capture rate");
  }
  for (int id = 52; id <= 59; ++id) {
    // The use codes of the chargers start at 12, which maps to the first entry of the energy
    // table.
    const int amount = T::item_heal_mp_add_tbl[T::item_dat(id, 2) - 12];
    if (!contains(line(id, 1, true), fw(amount))) r.add(id, "ja energy amount");
    if (!contains(line(id, 1, false), "Adds " + std::to_string(amount) + " Energy")) r.add(id, "en energy amount");
    // The blank in front matters: without it 500 would also match a name that ends in 1500.
    if (!ends_with(T::e_item_nam_tbl[id], " " + std::to_string(amount))) r.add(id, "en name amount");
  }
  // Equipment: the percentages written are those of the bonus and effect rows.
  for (int id = 100; id <= 357; ++id) {
    if (kBlankDesc.count(id)) continue;
    std::multiset<int> want;
    for (int16_t v : T::equ_up_stat(id))
      if (v) want.insert(v);
    // Column 0 of the effect row is the code and column 2 its figure. With code 0 there is no
    // effect, so the figure is left out.
    if (T::soubi_kouka(id)[0]) want.insert(T::soubi_kouka(id)[2]);
    expect_pct(id, want, true);
    const bool fixed = !want.empty();
    // The preset table starts at weapon id 100. Other equipment gets -1, the same value that marks
    // a weapon without a preset.
    const int preset = T::is_weapon(id) ? T::wep_yusen_kouka_tbl[id - 100][0] : -1;
    // Presets 1, 5 and 33 call for a note although they add no percentage to want. Any other
    // preset, such as 37 on item 242, does not call for one by itself.
    const bool noted = fixed || preset == 33 || preset == 1 || preset == 5;
    // Equality is the failure here: a note is due and the line is empty, or none is due and the
    // line has text.
    if (noted == line(id, 1, true).empty()) r.add(id, "ja note does not follow the fixed effect");
  }
  EXPECT_CLEAN(r);
}

TEST(ItemContent, NoTextOfOurOwnMaking) {
  Report r;
  // Matches filler words in any letter case, and generic labels followed by a number, such as
  // "item 12" or "Name#3". A real text that contains such a form would fail as well.
  static const std::regex bad(R"((item|weapon|armou?r|name|desc)\s*#?\d+|todo|tbd|fixme|xxx|lorem|placeholder|dummy|\?\?\?|未定|ダミー|（仮）|テスト)",
                              std::regex::icase);
  for (int id = 0; id < 538; ++id) {
    for (bool ja : {true, false}) {
      for (auto s : {nam(id, ja), line(id, 0, ja), line(id, 1, ja)})
        if (std::regex_search(std::string(s), bad)) r.add(id, "made-up text: " + std::string(s));
      // The placeholders stand only where they belong.
      const char* spare = ja ? "予備" : "Spare";
      if (!kSpare.count(id) && contains(nam(id, ja), spare)) r.add(id, "placeholder name");
      // The unlock sentences quote the item name, so for placeholder skills they contain the word
      // legitimately.
      if (!(id >= 495 && id <= 526) && (contains(line(id, 0, ja), spare) || contains(line(id, 1, ja), spare)))
        r.add(id, "placeholder in a description");
    }
  }
  EXPECT_CLEAN(r);
}

// The column layouts rely on the game font drawing a full-width character
// exactly twice as wide as a half-width one: measure every Japanese line the
// way the game does (FontText::text_width), at a size where a half-width
// advance is exactly 31 pixels.
TEST(ItemContent, JapaneseColumnsMeasuredInTheGameFont) {
  TestGame t("ja");
  t.start();
  auto& r = t.g().render;
  // A missing font skips the test instead of failing it, since without its glyphs the widths say
  // nothing about the layout.
  if (!r.tex_font_res[0]) GTEST_SKIP() << "IPA Gothic (fonts-ipafont-gothic) is not installed";
  r.font_size = 62;
  Report rep;
  for (int id = 0; id < 538; ++id) {
    for (auto s : {nam(id, true), line(id, 0, true), line(id, 1, true)}) {
      if (s.empty()) continue;
      const int w = r.text_width(s);
      // The measured width must agree with cells(): a recovery line of 33 cells gives 1023 pixels
      // and an accessory line of 66 gives 2046.
      if (w != 31 * cells(s)) rep.add(id, "measures " + std::to_string(w) + " for " + std::to_string(cells(s)) + " cells");
    }
  }
  EXPECT_EQ(r.text_width(line(0, 1, true)), 31 * 33);
  EXPECT_EQ(r.text_width(line(358, 0, true)), 31 * 66);
  EXPECT_CLEAN(rep);
}

TEST(ItemContent, AccessorsAreBounded) {
  EXPECT_EQ(T::item_name(0, true), "薬草");
  EXPECT_EQ(T::item_name(0, false), "Herb");
  EXPECT_EQ(T::item_name(68, true), "");
  // 538 is the first id past the table. An id out of range gives an empty text, the same as a
  // nameless id such as 68, so callers cannot tell the two apart.
  EXPECT_EQ(T::item_name(538, true), "");
  EXPECT_EQ(T::item_name(9999, false), "");
  EXPECT_EQ(T::item_name(-1, false), "");
  EXPECT_FALSE(T::item_setumei(537, 0, true).empty());
  EXPECT_FALSE(T::item_setumei(537, 1, false).empty());
  EXPECT_EQ(T::item_setumei(537, 0, false), T::e_item_setumei_tbl[1074]);
  EXPECT_EQ(T::item_setumei(538, 0, true), "");
  // A line index of 2 is refused; used as a plain offset it would return the first line of item 6.
  EXPECT_EQ(T::item_setumei(5, 2, true), "");
}

}  // namespace
