/*
 * Builds the quest tables and answers lookups in them. Many of the tables are arrays of spans over
 * data in the unnamed namespace, so rows may differ in length and the data behind them must
 * outlive the spans. Quest rules are packed words: quest_conditions_hold tests the availability
 * words through quest_word_holds, while quest_word_apply carries out one acceptance or give-up
 * word at a time. Script variables and flags are passed in by the caller as spans and are not kept
 * here.
 */
#include <algorithm>

#include "core/saved_index.h"
#include "tables/content/quest_texts_en.h"
#include "tables/content/quest_texts_ja.h"
#include "tables/item_tables.h"
#include "tables/world_tables.h"

// Quest catalogue, quest texts, rewards, availability and acceptance words,
// and the generated-hunt tables.

namespace {
using W = WorldTables;

// ---- quest_data_tbl
constexpr std::array<std::array<int32_t, 3>, 30> kQuestDataHead{{
    {0, 0, 350},  // 0
    {1, 0, 120},  // 1
    {1, 0, 120},  // 2
    {2, 0, 120},  // 3
    {2, 0, 120},  // 4
    {2, 0, 120},  // 5
    {3, 0, 120},  // 6
    {3, 0, 120},  // 7
    {3, 0, 120},  // 8
    {3, 0, 120},  // 9
    {4, 0, 120},  // 10
    {4, 0, 120},  // 11
    {5, 0, 120},  // 12
    {5, 0, 120},  // 13
    {6, 0, 150},  // 14
    {6, 0, 150},  // 15
    {6, 0, 150},  // 16
    {7, 1, 160},  // 17
    {7, 1, 160},  // 18
    {7, 1, 160},  // 19
    {7, 1, 160},  // 20
    {0, 1, 120},  // 21
    {3, 1, 120},  // 22
    {5, 1, 120},  // 23
    {5, 1, 120},  // 24
    {0, 1, 120},  // 25
    {2, 1, 120},  // 26
    {4, 1, 120},  // 27
    {1, 1, 120},  // 28
    {3, 1, 120},  // 29
}};
// These two rows have no third column. quest_table_exp takes the missing column to mean "no
// percentage", so code that reads row[2] must check the row's size first.
constexpr std::array<int32_t, 2> kQuestData30{1, 0};  // rows 30, 31
constexpr std::array<int32_t, 2> kQuestData32{1, 1};  // rows 32..280

// The story order. Step 51, the report to the guild that closes the first
// chapter, stands in it so the story log shows it and the save card names it
// while it is the step under way.
constexpr std::array<int16_t, 91> kNarabiStory{
    39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  63,
    64,  65,  66,  67,  68,  69,  70,  71,  72,  74,  75,  76,  77,  78,  79,  80,  81,  83,  84,  85,  86,  87,  89,
    90,  91,  92,  93,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 118, 119, 120, 121, 122, 124, 126, 128, 130, 131, 132, 133, 135, 136, 137, 138, 139, 140};
// Quests 17 to 20 are left out, so position and quest number part ways after 16: quest 21 stands
// at position 17. The declared size must equal the number of entries, because spare elements would
// be filled with 0 and read as further entries for quest 0.
constexpr std::array<int16_t, 26> kNarabiGuild{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                               13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// ---- rewards
inline constexpr std::array<int32_t, 4> housyu_0{45, 3, 48, 3};
inline constexpr std::array<int32_t, 4> housyu_1{14, 1, 400, 1};
inline constexpr std::array<int32_t, 2> housyu_2{443, 1};
inline constexpr std::array<int32_t, 2> housyu_3{406, 1};
inline constexpr std::array<int32_t, 2> housyu_4{391, 1};
inline constexpr std::array<int32_t, 2> housyu_5{420, 1};
inline constexpr std::array<int32_t, 2> housyu_6{371, 1};
inline constexpr std::array<int32_t, 4> housyu_7{421, 1, 54, 1};
inline constexpr std::array<int32_t, 2> housyu_8{392, 1};
inline constexpr std::array<int32_t, 2> housyu_9{385, 1};
inline constexpr std::array<int32_t, 2> housyu_10{393, 1};
inline constexpr std::array<int32_t, 2> housyu_11{367, 1};
inline constexpr std::array<int32_t, 2> housyu_12{403, 1};
inline constexpr std::array<int32_t, 2> housyu_13{422, 1};
inline constexpr std::array<int32_t, 10> housyu_14{57, 1, 495, 1, 503, 1, 511, 1, 519, 1};
inline constexpr std::array<int32_t, 10> housyu_15{57, 1, 496, 1, 504, 1, 512, 1, 520, 1};
inline constexpr std::array<int32_t, 2> housyu_16{57, 1};
inline constexpr std::array<int32_t, 2> housyu_17{57, 1};
inline constexpr std::array<int32_t, 2> housyu_18{57, 1};
inline constexpr std::array<int32_t, 2> housyu_19{57, 1};
inline constexpr std::array<int32_t, 2> housyu_20{57, 1};
inline constexpr std::array<int32_t, 4> housyu_21{262, 1, 313, 1};
inline constexpr std::array<int32_t, 2> housyu_22{397, 1};
inline constexpr std::array<int32_t, 2> housyu_23{56, 1};
inline constexpr std::array<int32_t, 4> housyu_24{266, 1, 317, 1};
inline constexpr std::array<int32_t, 4> housyu_25{46, 2, 49, 2};
inline constexpr std::array<int32_t, 4> housyu_26{39, 1, 32, 3};
inline constexpr std::array<int32_t, 6> housyu_27{41, 1, 37, 1, 8, 3};
inline constexpr std::array<int32_t, 4> housyu_28{1, 4, 41, 3};
inline constexpr std::array<int32_t, 4> housyu_29{2, 1, 11, 2};
inline constexpr std::array<int32_t, 2> housyu_30{6, 10};
inline constexpr std::array<int32_t, 2> housyu_31{6, 10};
inline constexpr std::array<int32_t, 2> housyu_32{6, 10};
inline constexpr std::array<int32_t, 2> housyu_33{6, 10};
inline constexpr std::array<int32_t, 2> housyu_34{6, 10};
inline constexpr std::array<int32_t, 2> housyu_35{6, 10};
inline constexpr std::array<int32_t, 2> housyu_36{6, 10};
inline constexpr std::array<int32_t, 2> housyu_37{6, 10};
inline constexpr std::array<int32_t, 2> housyu_38{6, 10};

// ---- availability words: quest q is listed once scr_hensu[120 + q] >= 1
constexpr auto kMakeRows = [] {
  // One word per quest for quests 0 to 29. Being constexpr, the rows have static storage, which
  // the spans in quest_make_tbl rely on. For q = 5 the word asks for hensu[125] >= 1, so the 5
  // that acceptance writes there still passes.
  std::array<std::array<int32_t, 1>, 30> t{};
  for (int q = 0; q < 30; ++q) t[static_cast<size_t>(q)][0] = W::quest_word(1, hensu::kQuestBoard + q, 1);
  return t;
}();

// ---- acceptance (list 0) and give-up (list 1) words
constexpr int32_t visit(int bit) { return W::quest_word(1, 0, bit - 1); }  // opens destination bit - 1
constexpr int32_t hset(int idx, int v) { return W::quest_word(2, idx, v); }
// The lists differ in length, so they are vectors filled at start-up. quest_chg_set keeps spans
// into their buffers, which is why this table must be defined above it in the same source and must
// not be modified afterwards.
const std::array<std::array<std::vector<int32_t>, 2>, 39> kChgRows = [] {
  std::array<std::array<std::vector<int32_t>, 2>, 39> t{};
  // The same 39 values appear as map0 in quest_map_data_tbl, so a change to one list has to be
  // made in the other too. Here a value matters only in the branches that call visit(bit).
  constexpr std::array<int, 39> map0{3,  6, 8, 9,  10, 12, 13, 12, 14, 15, 17, 19, 20, 22, 25, 26, 22, 27, 28, 29,
                                     24, 2, 8, 20, 17, 25, 27, 29, 26, 28, 2,  8,  20, 17, 25, 27, 29, 26, 28};
  for (int q = 0; q < 39; ++q) {
    auto& acc = t[static_cast<size_t>(q)][0];
    auto& can = t[static_cast<size_t>(q)][1];
    const int bit = map0[static_cast<size_t>(q)];
    // The quest's own availability variable, 120 + q. Writing 5 marks it beyond the listing
    // threshold of 1, and a give-up list that writes 1 brings it back to that threshold.
    const int avail = hensu::kQuestBoard + q;
    switch (q) {
      case 0:
      case 1:
      case 2:
        // Quests 0 to 2 leave their availability variable alone on acceptance, and their give-up
        // list stays empty.
        acc = {visit(bit), hset(70, 1)};
        break;
      case 8:
        // Variable 128 is this quest's own avail (120 + 8) written as a literal. The extra word
        // sets variable 20 to 105.
        acc = {visit(bit), hset(128, 5), hset(20, 105), hset(70, 1)};
        break;
      case 14:
        // Variable 134 is again avail, 120 + 14, and variable 21 is set to 15 as an extra step.
        acc = {visit(bit), hset(21, 15), hset(134, 5), hset(70, 1)};
        break;
      case 7:
      case 16:
      case 20:
        // No visit word, so accepting does not open a destination. Quest 7, for example, shares
        // destination 12 with quest 5, whose own acceptance opens it.
        acc = {hset(avail, 5), hset(70, 1)};
        break;
      case 21:
      case 25:
      case 26:
      case 27:
        acc = {visit(bit), hset(avail, 5), hset(70, 1)};
        // Giving up restores the availability variable to 1, which still meets the >= 1 condition,
        // so the quest is offered again. The opened destination and variable 70 are not rolled
        // back by this list.
        can = {hset(avail, 1)};
        break;
      case 22:
      case 23:
      case 24:
        acc = {hset(avail, 5), hset(70, 1)};
        can = {hset(avail, 1)};
        break;
      case 28:
      case 29:
        acc = {visit(bit), hset(avail, 5), hset(70, 1)};
        // Unlike the neighbouring cases, giving up writes 0, which fails the >= 1 condition, so
        // the quest is no longer available until something raises the variable again.
        can = {hset(avail, 0)};
        break;
      default:
        // Quests 30 to 38 have acceptance and give-up words but no availability row, so
        // quest_conditions_hold is false for them whatever their variable contains.
        if (q >= 30) {
          acc = {hset(avail, 5), hset(70, 1)};
          can = {hset(avail, 1)};
        } else {  // 3-6, 9-13, 15, 17-19
          acc = {visit(bit), hset(avail, 5), hset(70, 1)};
        }
        break;
    }
  }
  return t;
}();

// ---- generated hunts
inline constexpr std::array<int16_t, 4> aqum_0{166, 167, 155, 154};
inline constexpr std::array<int16_t, 4> aqum_1{166, 167, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_2{166, 167, 170, 155, 154};
inline constexpr std::array<int16_t, 4> aqum_3{166, 167, 163, 154};
inline constexpr std::array<int16_t, 5> aqum_4{166, 167, 171, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_5{166, 167, 170, 163, 154};
inline constexpr std::array<int16_t, 5> aqum_6{166, 168, 169, 161, 155};
inline constexpr std::array<int16_t, 5> aqum_7{168, 169, 171, 166, 155};
inline constexpr std::array<int16_t, 5> aqum_8{166, 168, 169, 156, 155};
inline constexpr std::array<int16_t, 5> aqum_9{161, 163, 170, 158, 157};
inline constexpr std::array<int16_t, 4> aqum_10{170, 171, 163, 158};
inline constexpr std::array<int16_t, 4> aqum_11{170, 158, 159, 157};
inline constexpr std::array<int16_t, 4> aqum_12{170, 171, 168, 157};
inline constexpr std::array<int16_t, 4> aqum_13{168, 171, 159, 157};
inline constexpr std::array<int16_t, 5> aqum_14{168, 172, 173, 161, 160};
inline constexpr std::array<int16_t, 5> aqum_15{168, 172, 173, 161, 159};
inline constexpr std::array<int16_t, 4> aqum_16{172, 173, 168, 160};
inline constexpr std::array<int16_t, 6> aqum_17{168, 170, 172, 173, 161, 160};
inline constexpr std::array<int16_t, 6> aqum_18{168, 171, 172, 173, 160, 159};
inline constexpr std::array<int16_t, 6> aqum_19{168, 170, 172, 173, 161, 160};
inline constexpr std::array<int16_t, 6> aqum_20{169, 174, 175, 165, 164, 162};
inline constexpr std::array<int16_t, 6> aqum_21{169, 170, 174, 175, 165, 164};
inline constexpr std::array<int16_t, 6> aqum_22{174, 175, 176, 177, 171, 165};
inline constexpr std::array<int16_t, 6> aqum_23{174, 175, 176, 177, 170, 164};
inline constexpr std::array<int16_t, 5> aqum_24{175, 176, 177, 174, 165};
inline constexpr std::array<int16_t, 3> aqum_25{166, 155, 154};
inline constexpr std::array<int16_t, 3> aqum_26{167, 157, 156};
inline constexpr std::array<int16_t, 3> aqum_27{168, 155, 159};
inline constexpr std::array<int16_t, 4> aqum_28{169, 170, 161, 158};
inline constexpr std::array<int16_t, 4> aqum_29{170, 171, 163, 159};
inline constexpr std::array<int16_t, 5> aqum_30{166, 167, 170, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_31{166, 167, 170, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_32{175, 176, 177, 174, 165};
inline constexpr std::array<int16_t, 2> aqum_33{166, 154};
inline constexpr std::array<int16_t, 2> aqum_34{166, 154};
inline constexpr std::array<int16_t, 2> aqum_35{166, 154};
inline constexpr std::array<int16_t, 2> aqum_36{166, 154};
inline constexpr std::array<int16_t, 2> aqum_37{166, 154};
inline constexpr std::array<int16_t, 2> aqum_38{166, 154};
inline constexpr std::array<int16_t, 2> aqum_39{166, 154};
inline constexpr std::array<int16_t, 2> aqum_40{166, 154};
inline constexpr std::array<int16_t, 5> aqum_41{166, 167, 170, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_42{166, 168, 169, 161, 155};
inline constexpr std::array<int16_t, 5> aqum_43{161, 163, 170, 158, 157};
inline constexpr std::array<int16_t, 4> aqum_44{170, 171, 168, 157};
inline constexpr std::array<int16_t, 5> aqum_45{168, 172, 173, 161, 160};
inline constexpr std::array<int16_t, 6> aqum_46{168, 170, 172, 173, 161, 160};
inline constexpr std::array<int16_t, 5> aqum_47{166, 167, 170, 155, 154};
inline constexpr std::array<int16_t, 5> aqum_48{168, 169, 171, 166, 155};
inline constexpr std::array<int16_t, 4> aqum_49{170, 158, 159, 157};
inline constexpr std::array<int16_t, 5> aqum_50{168, 172, 173, 161, 159};
inline constexpr std::array<int16_t, 5> aqum_51{168, 169, 171, 166, 155};

// Lines per description row.
constexpr size_t setumei_lines(int q) {
  // The tests run from low to high and the first match decides, so the single row 115 must be
  // checked before the wider q < 153 range, which would otherwise cut its fourth line. Rows 153 to
  // 177 fall through to 8 lines.
  if (q < 30) return 8;
  if (q < 39) return 3;
  if (q == 115) return 4;
  if (q < 153) return 3;
  return 8;
}

// Trims each fixed-width text row to the lines in use. The spans point into rows, so the argument
// must have static lifetime, and span::first requires each row to hold at least setumei_lines(q)
// entries.
template <typename Rows>
std::array<std::span<const std::string_view>, 178> setumei_spans(const Rows& rows) {
  std::array<std::span<const std::string_view>, 178> t{};
  for (int q = 0; q < 178; ++q)
    t[static_cast<size_t>(q)] = std::span<const std::string_view>(rows[static_cast<size_t>(q)]).first(setumei_lines(q));
  return t;
}
}  // namespace

// Rows 0 to 29 have three columns and rows 30 to 280 have two. Many rows share one backing array,
// so an edit to kQuestData32 changes 249 quests at once.
const std::array<std::span<const int32_t>, 281> WorldTables::quest_data_tbl = [] {
  std::array<std::span<const int32_t>, 281> t{};
  for (size_t q = 0; q < t.size(); ++q) {
    if (q < 30)
      t[q] = kQuestDataHead[q];
    else if (q < 32)
      t[q] = kQuestData30;
    else
      t[q] = kQuestData32;
  }
  return t;
}();

// Row 0 is the story order and row 1 the guild order; quest_narabi_pos accepts just these two row
// numbers.
const std::array<std::span<const int16_t>, 2> WorldTables::quest_narabi_tbl{kNarabiStory, kNarabiGuild};

// Only the first of the four slots is filled and the rest hold -1, so quest 0 becomes {3, -1, -1,
// -1}. A plain value-initialised row would hold 0 there, which could be taken for a real map
// index.
const std::array<std::array<int16_t, 4>, 39> WorldTables::quest_map_data_tbl = [] {
  constexpr std::array<int16_t, 39> map0{3,  6, 8, 9,  10, 12, 13, 12, 14, 15, 17, 19, 20, 22, 25, 26, 22, 27, 28, 29,
                                         24, 2, 8, 20, 17, 25, 27, 29, 26, 28, 2,  8,  20, 17, 25, 27, 29, 26, 28};
  std::array<std::array<int16_t, 4>, 39> t{};
  for (size_t q = 0; q < t.size(); ++q) t[q] = {map0[q], -1, -1, -1};
  return t;
}();

// In these rows the second column is the first plus 400, as in 2 and 402 or 28 and 428. Keep the
// two in step when adding a row.
const std::array<std::array<int16_t, 8>, 5> WorldTables::sub_quest_mon_cnt{{
    {2, 402, 5, 60, 97, 0, 0, 8},
    {5, 405, 2, 58, 12, 1, 0, 12},
    {15, 415, 1, 53, 232, 1, 0, 26},
    {28, 428, 10, 54, 97, 0, 0, 48},
    {29, 429, 10, 55, 56, 0, 0, 50},
}};

// The base town's entries lead to the facilities of Base Island (field 1)
// and tell its script which one the party chose (variable 70).
const std::array<std::array<int16_t, 6>, 5> WorldTables::home_map_data_tbl{{
    {1, 39, 40, 1, 70, 1},  // the guild's counter
    {1, 8, 17, 1, 70, 2},   // home: its door in the garden
    {1, 34, 17, 1, 70, 3},  // the tavern's bar
    {1, 12, 54, 1, 70, 4},  // the equipment shop's counter
    {-1, -1, -1, -1, -1, -1},
}};

int32_t WorldTables::quest_table_exp(int q) {
  if (q < 0 || q >= static_cast<int>(quest_data_tbl.size())) return 0;
  const auto row = quest_data_tbl[static_cast<size_t>(q)];
  // The clamp keeps the index within the eight ranks 0 to 7, so a bad first column picks the
  // nearest rank instead of reading outside quest_exp.
  const int rank = std::clamp(row[0], 0, 7);
  const int32_t base = ItemTables::quest_exp[static_cast<size_t>(rank)];
  // The third column is a percentage of the base. Multiplying before dividing keeps the fraction
  // until the end, where integer division drops it: a base of 55 at 120 gives 6600 / 100 = 66, and
  // a base of 33 at 150 gives 49. Two-column rows return the base unchanged.
  return row.size() >= 3 ? base * row[2] / 100 : base;
}

int WorldTables::quest_kind_idx(int q) {
  // Generated quests are tested first, since otherwise they would fall into kind 1. There is no
  // lower bound, so a negative number yields kind 0.
  if (q >= QUEST_AUTO_BASE) return 2;
  return q <= 13 ? 0 : 1;
}

// Linear search that returns a zero-based position, or -1 for an unknown row or a quest absent
// from that order. In the story row, quest 51 is at 12 and quest 63 at 23, because 62 is skipped.
int WorldTables::quest_narabi_pos(int row, int q) {
  if (row < 0 || row > 1) return -1;
  const auto r = quest_narabi_tbl[static_cast<size_t>(row)];
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i] == q) return static_cast<int>(i);
  return -1;
}

// ---- texts
const std::array<std::string_view, 179> WorldTables::quest_name_tbl = quest_text_ja::name;
const std::array<std::string_view, 179> WorldTables::e_quest_name_tbl = quest_text_en::name;
const std::array<std::span<const std::string_view>, 178> WorldTables::quest_setumei_tbl =
    setumei_spans(quest_text_ja::setumei);
const std::array<std::span<const std::string_view>, 178> WorldTables::e_quest_setumei_tbl =
    setumei_spans(quest_text_en::setumei);
const std::array<std::string_view, 179> WorldTables::quest_mini_setumei_tbl = quest_text_ja::mini;
const std::array<std::string_view, 179> WorldTables::e_quest_mini_setumei_tbl = quest_text_en::mini;

std::string_view WorldTables::quest_name(int q, bool japan) {
  // Both name tables have 179 entries, so QUEST_MAX must not exceed that; the same holds for
  // quest_mini_setumei below.
  if (q < 0 || q >= QUEST_MAX) return {};
  return (japan ? quest_name_tbl : e_quest_name_tbl)[static_cast<size_t>(q)];
}

std::span<const std::string_view> WorldTables::quest_setumei(int q, bool japan) {
  // Checked against the table's own size, because the descriptions have 178 rows, one fewer than
  // the names.
  if (q < 0 || q >= static_cast<int>(quest_setumei_tbl.size())) return {};
  return (japan ? quest_setumei_tbl : e_quest_setumei_tbl)[static_cast<size_t>(q)];
}

std::string_view WorldTables::quest_mini_setumei(int q, bool japan) {
  if (q < 0 || q >= QUEST_MAX) return {};
  return (japan ? quest_mini_setumei_tbl : e_quest_mini_setumei_tbl)[static_cast<size_t>(q)];
}

// ---- rewards
const std::array<std::span<const int32_t>, 39> WorldTables::quest_housyu_tbl{
    housyu_0,  housyu_1,  housyu_2,  housyu_3,  housyu_4,  housyu_5,  housyu_6,  housyu_7,  housyu_8,  housyu_9,
    housyu_10, housyu_11, housyu_12, housyu_13, housyu_14, housyu_15, housyu_16, housyu_17, housyu_18, housyu_19,
    housyu_20, housyu_21, housyu_22, housyu_23, housyu_24, housyu_25, housyu_26, housyu_27, housyu_28, housyu_29,
    housyu_30, housyu_31, housyu_32, housyu_33, housyu_34, housyu_35, housyu_36, housyu_37, housyu_38};

// Each row is the item to replace, its substitute for the middle band and its substitute for the
// top band. Some items occur in several rows, and housyu_chg uses the first match, so row order
// matters.
const std::array<std::array<int32_t, 3>, 15> WorldTables::housyu_chg_tbl{{
    {1, 6, 8},     // 0
    {41, 42, 4},   // 1
    {52, 54, 57},  // 2
    {6, 7, 9},     // 3
    {41, 42, 4},   // 4
    {52, 54, 57},  // 5
    {6, 7, 9},     // 6
    {41, 42, 4},   // 7
    {52, 54, 58},  // 8
    {7, 8, 9},     // 9
    {11, 12, 12},  // 10
    {55, 56, 58},  // 11
    {8, 4, 9},     // 12
    {39, 12, 9},   // 13
    {56, 57, 58},  // 14
}};

// Swaps a reward item according to exp: up to 120 nothing changes, 121 to 500 takes the second
// column, and above 500 the third. Item 6 becomes 7 at 300 and 9 at 501. The result is not looked
// up again, so that 7 does not go on to become 8. Items not in the table are returned as they are.
int32_t WorldTables::housyu_chg(int32_t item, int32_t exp) {
  if (exp <= 120) return item;
  for (const auto& r : housyu_chg_tbl)
    if (r[0] == item) return exp <= 500 ? r[1] : r[2];
  return item;
}

// The numbers are pairs of item and rnd, eight per difficulty. Unused pairs are filled with -1, 0,
// which setumei_win_entry_shown rejects.
const std::array<SetumeiWinTbl, 4> WorldTables::JpnSetumeiWinTbl{
    SetumeiWinTbl("ＥＡＳＹクリア時に", "入手できる特別報酬",
                  {641, 30, 635, 30, 636, 30, 627, 100, 642, 100, 611, 100, 631, 100, 643, 100}),
    SetumeiWinTbl("ＮＯＲＭＡＬクリア時に", "入手できる特別報酬",
                  {636, 30, 637, 30, 635, 100, 643, 100, 644, 100, 614, 100, 622, 100, -1, 0}),
    SetumeiWinTbl("ＨＡＲＤクリア時に", "入手できる特別報酬",
                  {638, 30, 639, 30, 681, 30, 636, 100, 683, 100, 634, 100, 629, 100, 633, 100}),
    SetumeiWinTbl("ＨＥＬＬクリア時に", "入手できる特別報酬\t",
                  {639, 30, 640, 30, 684, 100, 683, 100, 637, 100, 638, 100, -1, 0, -1, 0}),
};

// The number lists repeat those of the Japanese table and must be kept equal to them, or the
// rewards shown would depend on the language.
const std::array<SetumeiWinTbl, 4> WorldTables::e_JpnSetumeiWinTbl{
    SetumeiWinTbl("Special reward(s) when", "Easy is cleared",
                  {641, 30, 635, 30, 636, 30, 627, 100, 642, 100, 611, 100, 631, 100, 643, 100}),
    SetumeiWinTbl("Special reward(s) when", "Normal is cleared",
                  {636, 30, 637, 30, 635, 100, 643, 100, 644, 100, 614, 100, 622, 100, -1, 0}),
    SetumeiWinTbl("Special reward(s) when", "Hard is cleared",
                  {638, 30, 639, 30, 681, 30, 636, 100, 683, 100, 634, 100, 629, 100, 633, 100}),
    SetumeiWinTbl("Special reward(s) when", "Hell is cleared",
                  {639, 30, 640, 30, 684, 100, 683, 100, 637, 100, 638, 100, -1, 0, -1, 0}),
};

// Index 0 to 3 means Easy, Normal, Hard, Hell. The pointer refers to a static table, so callers
// must not free it, and they must expect null for any other index.
const SetumeiWinTbl* WorldTables::getSetumeiWinTbl(int n, bool japan) {
  if (n < 0 || n >= 4) return nullptr;
  return &(japan ? JpnSetumeiWinTbl : e_JpnSetumeiWinTbl)[static_cast<size_t>(n)];
}

bool WorldTables::reward_item_known(int32_t item) { return item >= 0 && item < ItemTables::ITEM_MAX; }

bool WorldTables::setumei_win_entry_shown(int32_t item, int32_t rnd) { return reward_item_known(item) && rnd > 0; }

// ---- availability and acceptance words
const std::array<std::span<const int32_t>, 39> WorldTables::quest_make_tbl = [] {
  std::array<std::span<const int32_t>, 39> t{};
  for (size_t q = 0; q < 30; ++q) t[q] = kMakeRows[q];
  return t;  // rows 30..38 stay empty
}();

// Index 0 of the inner array is the acceptance list and 1 the give-up list. An empty vector
// becomes an empty span, so a quest without give-up words needs no special case.
const std::array<std::array<std::span<const int32_t>, 2>, 39> WorldTables::quest_chg_set = [] {
  std::array<std::array<std::span<const int32_t>, 2>, 39> t{};
  for (size_t q = 0; q < t.size(); ++q)
    for (size_t l = 0; l < 2; ++l) t[q][l] = kChgRows[q][l];
  return t;
}();

// Operations 1 to 3 compare a variable and 4 to 6 a flag, in the order at least, equal, at most.
// An index past the end fails even for "at most", so a missing variable is not treated as 0.
bool WorldTables::quest_word_holds(int32_t w, std::span<const int16_t> hensu, std::span<const int8_t> flg) {
  const int op = quest_word_op(w);
  const size_t idx = static_cast<size_t>(quest_word_index(w));
  const int value = quest_word_value(w);
  switch (op) {
    case 1:
    case 2:
    case 3: {
      if (idx >= hensu.size()) return false;
      const int v = hensu[idx];
      return op == 1 ? v >= value : op == 2 ? v == value : v <= value;
    }
    case 4:
    case 5:
    case 6: {
      if (idx >= flg.size()) return false;
      const int v = flg[idx];
      return op == 4 ? v >= value : op == 5 ? v == value : v <= value;
    }
    case 7: {
      // The value packs a word count in its top four bits and a bit number in the low twelve. For
      // 0x2011 that is 2 words and bit 17, so bit 1 of hensu[idx + 1] is read; bit 32 would lie
      // beyond the two words and counts as clear.
      const size_t words = static_cast<size_t>((value >> 12) & 15);
      const size_t bit = static_cast<size_t>(value & 0xFFF);
      if (bit / 16 >= words) return false;  // beyond the set: clear
      const size_t at = idx + bit / 16;
      if (at >= hensu.size()) return false;
      return (static_cast<uint16_t>(hensu[at]) >> (bit % 16)) & 1;
    }
    default:
      // An unknown operation, 0 included, holds, so it never blocks a quest.
      return true;
  }
}

bool WorldTables::quest_conditions_hold(int q, std::span<const int16_t> hensu, std::span<const int8_t> flg) {
  if (q < 0 || q >= static_cast<int>(quest_make_tbl.size())) return false;
  const auto row = quest_make_tbl[static_cast<size_t>(q)];
  // all_of is true for an empty range, so without this test quests 30 to 38 would count as
  // available.
  if (row.empty()) return false;
  return std::all_of(row.begin(), row.end(), [&](int32_t w) { return quest_word_holds(w, hensu, flg); });
}

// Writes with an index outside the spans are dropped silently. Only the visited bit depends on
// accept; assignments run either way, so the caller must pass the words of the list that matches
// its action.
void WorldTables::quest_word_apply(int32_t w, bool accept, std::span<int16_t> hensu, std::span<int8_t> flg) {
  const size_t idx = static_cast<size_t>(quest_word_index(w));
  const int value = quest_word_value(w);
  switch (quest_word_op(w)) {
    case 1:
      if (accept) visited_bit_set(hensu, value + 1);
      break;
    case 2:
      if (idx < hensu.size()) hensu[idx] = static_cast<int16_t>(static_cast<uint16_t>(value));
      break;
    case 3:
      // Only the low byte is kept and read back as signed, so a value of 200 is stored as -56.
      if (idx < flg.size()) flg[idx] = static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF));
      break;
    default:
      break;
  }
}

// Bits are numbered from 1 and packed 16 to a variable starting at VISIT_WORD: n = 16 is bit 15 of
// the first word and n = 17 is bit 0 of the next.
bool WorldTables::visited_bit_get(std::span<const int16_t> hensu, int n) {
  if (n < 1 || n > VISIT_BITS) return false;
  const size_t at = static_cast<size_t>(VISIT_WORD + (n - 1) / 16);
  if (at >= hensu.size()) return false;
  return (static_cast<uint16_t>(hensu[at]) >> ((n - 1) % 16)) & 1;
}

void WorldTables::visited_bit_set(std::span<int16_t> hensu, int n) {
  if (n < 1 || n > VISIT_BITS) return;
  const size_t at = static_cast<size_t>(VISIT_WORD + (n - 1) / 16);
  if (at >= hensu.size()) return;
  // The OR is done unsigned because bit 15 is the sign bit of the stored word; setting n = 16 in
  // an empty word leaves -32768, which visited_bit_get still reads correctly. Other bits in the
  // word are kept.
  hensu[at] = static_cast<int16_t>(static_cast<uint16_t>(hensu[at]) | (1u << ((n - 1) % 16)));
}

// ---- generated hunts
const std::array<std::array<int32_t, 15>, 26> WorldTables::hunt_auto_tbl{{
    {30, 0, 30, 3, 1, 54, 0, 20, 3, 1, 50, 41, 30, 52, 10},   // 0
    {41, 1, 30, 3, 1, 6, 0, 23, 3, 1, 50, 41, 30, 52, 10},    // 1
    {41, 0, 30, 3, 1, 30, 0, 20, 3, 1, 50, 41, 30, 52, 10},   // 2
    {41, 1, 30, 3, 1, 48, 0, 20, 3, 1, 50, 41, 30, 52, 10},   // 3
    {6, 0, 30, 3, 1, 60, 0, 20, 3, 1, 50, 41, 30, 52, 10},    // 4
    {42, 1, 30, 3, 1, 55, 0, 20, 3, 6, 50, 41, 30, 52, 10},   // 5
    {7, 0, 30, 3, 1, 97, 0, 20, 3, 1, 50, 41, 30, 52, 10},    // 6
    {6, 1, 30, 3, 1, 98, 0, 20, 3, 6, 50, 41, 30, 52, 10},    // 7
    {10, 0, 30, 5, 1, 108, 0, 20, 3, 1, 50, 41, 30, 52, 10},  // 8
    {9, 1, 30, 5, 1, 9, 0, 20, 3, 6, 50, 41, 30, 52, 10},     // 9
    {43, 0, 30, 5, 1, 36, 0, 20, 3, 1, 50, 41, 30, 52, 10},   // 10
    {12, 1, 30, 5, 1, 26, 0, 20, 3, 7, 50, 11, 30, 55, 10},   // 11
    {45, 0, 30, 5, 1, 81, 0, 20, 3, 6, 50, 11, 30, 55, 10},   // 12
    {15, 1, 30, 5, 1, 33, 0, 20, 3, 7, 50, 11, 30, 55, 10},   // 13
    {15, 0, 30, 3, 1, 56, 0, 20, 3, 6, 50, 11, 30, 55, 10},   // 14
    {14, 1, 30, 5, 1, 4, 0, 20, 3, 7, 50, 11, 30, 55, 10},    // 15
    {20, 0, 30, 8, 1, 101, 0, 20, 3, 6, 50, 11, 30, 55, 10},  // 16
    {21, 1, 30, 8, 1, 28, 0, 20, 3, 7, 50, 11, 30, 55, 10},   // 17
    {20, 0, 30, 8, 1, 111, 0, 20, 3, 8, 50, 39, 30, 56, 10},  // 18
    {20, 1, 30, 8, 1, 34, 0, 20, 3, 8, 50, 39, 30, 56, 10},   // 19
    {24, 0, 30, 8, 1, 106, 0, 20, 3, 8, 50, 39, 30, 56, 10},  // 20
    {23, 1, 30, 8, 1, 76, 0, 20, 3, 8, 50, 39, 30, 56, 10},   // 21
    {23, 0, 30, 8, 1, 106, 0, 20, 3, 8, 50, 39, 30, 56, 10},  // 22
    {22, 1, 30, 8, 1, 107, 0, 20, 3, 8, 50, 39, 30, 56, 10},  // 23
    {46, 0, 30, 8, 1, 62, 0, 20, 3, 7, 50, 11, 30, 55, 10},   // 24
    {17, 1, 30, 5, 1, 58, 0, 20, 3, 7, 50, 11, 30, 55, 10},   // 25
}};

// Entry n must stay aqum_n, since callers select a list by position. The lists hold 2 to 6
// numbers, so the span's size gives the count and there is no end marker.
const std::array<std::span<const int16_t>, 52> WorldTables::auto_quest_use_map{
    aqum_0,  aqum_1,  aqum_2,  aqum_3,  aqum_4,  aqum_5,  aqum_6,  aqum_7,  aqum_8,  aqum_9,  aqum_10,
    aqum_11, aqum_12, aqum_13, aqum_14, aqum_15, aqum_16, aqum_17, aqum_18, aqum_19, aqum_20, aqum_21,
    aqum_22, aqum_23, aqum_24, aqum_25, aqum_26, aqum_27, aqum_28, aqum_29, aqum_30, aqum_31, aqum_32,
    aqum_33, aqum_34, aqum_35, aqum_36, aqum_37, aqum_38, aqum_39, aqum_40, aqum_41, aqum_42, aqum_43,
    aqum_44, aqum_45, aqum_46, aqum_47, aqum_48, aqum_49, aqum_50, aqum_51};
