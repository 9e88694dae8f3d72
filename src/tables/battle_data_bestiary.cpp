// The bestiary: display orders, headings, preview cameras and habitats.
#include "tables/battle_data_tables.h"
#include "tables/content/bestiary_habitats.h"

// Turns monster numbers into bestiary numbers for the Japanese and English lists, and supplies the
// headings, habitat names and drawing data. Each order table is one flat list: entries of 0 and up
// are monsters, and entries of -3 and below are headings for the monsters after them. The
// numbering, the membership test and the count all scan the list that zukan_order picks, so an
// edit to a list changes all three for that language. The tables are constant, so the calls can
// come in any order.
const std::array<int16_t, 196> BattleDataTables::mon_zukan_narabi_tbl{
    -3, 15, 210, 78, 51, 105, 110, 125, 84, 237, 27, 74, 241, -4, 235, 225,
    226, 159, 223, 230, 139, 135, 147, 169, 178, 122, 134, 175, 149, 211, 28, 25,
    104, 216, 233, 141, 11, 7, 39, 204, 4, 81, 87, -5, 54, 72, 38, 153,
    99, 102, 109, 206, 234, 0, 80, 85, 200, 174, 156, 52, 111, 126, 162, 173,
    168, 62, 172, 214, 176, -6, 171, 240, 121, 128, 75, 24, 101, 59, 158, 165,
    163, 53, -7, 145, 231, 132, 130, 177, 107, 239, -8, 160, 34, 164, 144, 8,
    154, 5, 222, 166, 56, 37, 61, 157, 202, 217, 55, 2, 152, 36, 221, 108,
    50, 185, 182, 189, 183, 180, 184, 191, 181, 192, 186, 190, 193, 188, 194, 63,
    12, 48, 82, 170, 137, 49, 10, 103, 148, 124, 133, 86, 58, 76, 138, 57,
    79, 14, 140, 33, 96, 161, 6, 35, 127, 106, 1, 97, 98, -9, 227, 238,
    3, 32, 224, 142, 100, 129, 205, 203, 236, 208, 212, 218, 219, 213, 209, 220,
    -11, 120, 9, 207, 150, 151, 232, 73, 26, 89, 31, 229, 88, 60, -12, 136,
    13, 30, 146, 29,
};
// Holds as many monsters as the Japanese list, 187, and is longer only because it has 22 headings
// against 9. A letter without monsters has no entry, which is why -16 is followed by -18.
const std::array<int16_t, 209> BattleDataTables::e_mon_zukan_narabi_tbl{
    -3, 27, 241, 110, 125, 237, -4, 96, 6, 202, 164, 170, 137, 86, 79, 34,
    -5, 139, 204, 230, 24, 39, 28, 141, 159, -6, 240, 171, 165, 59, 101, 163,
    53, 75, 128, 121, -7, 15, 210, 74, -8, 50, 152, 221, 2, 108, 36, 58,
    12, 138, 57, -9, 206, 223, 4, 87, 81, 216, 104, 7, 11, 233, -10, 8,
    140, 144, 160, 37, 161, 35, 106, 127, 55, -11, 105, 51, 78, -12, 0, -13,
    235, 225, 135, 222, 178, 147, 169, 25, -14, 120, 229, 151, 48, -15, 129, 100,
    142, 224, 32, 3, 232, 236, 209, 220, 213, 219, 208, 212, 218, 205, 238, 227,
    203, -16, 231, 132, 177, 145, 130, 107, 239, -18, 14, 166, 154, 5, 61, 33,
    190, 193, 186, 189, 181, 183, 192, 180, 194, 182, 184, 191, 188, 185, 63, 157,
    82, 49, 1, 97, 76, 148, 103, 10, 124, 133, 217, -19, 149, 134, 175, 122,
    211, -20, 207, 31, 26, 89, 88, 60, 73, 9, -21, 102, 109, 99, 72, 172,
    234, 226, 85, 80, 168, 111, 52, 176, 214, 54, 162, 156, 38, 126, 173, 174,
    200, 62, -22, 158, 153, -24, 56, 150, -25, 29, 98, 13, 136, 30, 146, -27,
    84,
};
const std::array<std::array<float, 2>, 41> BattleDataTables::zukan_mon_cam_tbl{{
    {-2.05f, 0.72f},
    {-2.0f, 0.72f},
    {-2.25f, 0.95f},
    {-2.25f, 1.3f},
    {-1.95f, 0.9f},
    {-2.0f, 0.95f},
    {-1.85f, 0.9f},
    {-1.95f, 1.65f},
    {-1.9f, 0.84f},
    {-1.95f, 1.02f},
    {-1.95f, 0.82f},
    {-1.85f, 1.85f},
    {-1.95f, 0.65f},
    {-1.95f, 0.65f},
    {-1.95f, 0.95f},
    {-1.8f, 1.6f},
    {-2.35f, 0.9f},
    {-1.95f, 0.72f},
    {-1.9f, 1.1f},
    {-1.85f, 1.75f},
    {-2.05f, 1.26f},
    {-2.05f, 1.26f},
    {-2.05f, 1.06f},
    {-2.05f, 1.26f},
    {-2.05f, 1.26f},
    {-2.05f, 2.06f},
    {-2.0f, 1.35f},
    {-1.75f, 1.6f},
    {-2.05f, 1.1f},
    {-2.05f, 1.1f},
    {-2.05f, 1.1f},
    {-2.05f, 1.1f},
    {-2.05f, 1.1f},
    {-2.05f, 1.1f},
    {-2.05f, 1.14f},
    {-1.75f, 1.6f},
    {-1.75f, 1.6f},
    {-2.04f, 1.6f},
    {-2.04f, 1.6f},
    {-1.94f, 1.06f},
    {-1.9000001f, 1.06f}
}};

const std::array<std::string_view, 12> BattleDataTables::zukan_kasira_str{
    "英数", "あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "追加ダンジョン"};
const std::array<std::string_view, 28> BattleDataTables::e_zukan_kasira_str{
    "ABC123", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",      "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Extra dungeon"};
const std::array<std::string_view, 54> BattleDataTables::seisoku_point_name = bestiary_texts::seisoku_point_name;
const std::array<std::string_view, 54> BattleDataTables::e_seisoku_point_name = bestiary_texts::e_seisoku_point_name;

namespace {
// Columns 0 and 1 are a spot on the world-map picture (read by no rule);
// column 2, the picture, is 0 for every map.
constexpr std::array<std::array<int16_t, 3>, 57> make_points() {
  // Lays the points out eight to a row, 90 apart across and 60 apart down: map 9 is column 1 of
  // row 1 and becomes {210, 160, 0}.
  std::array<std::array<int16_t, 3>, 57> t{};
  for (int m = 0; m < 57; ++m) t[m] = {static_cast<int16_t>(120 + (m % 8) * 90), static_cast<int16_t>(100 + (m / 8) * 60), 0};
  return t;
}
}  // namespace

const std::array<std::array<int16_t, 3>, 57> BattleDataTables::seisoku_point_tbl = make_points();

// The two lists differ in length, so they are handed out as a span. It views static storage and
// needs no release.
std::span<const int16_t> BattleDataTables::zukan_order(bool japan) {
  if (japan) return mon_zukan_narabi_tbl;
  return e_mon_zukan_narabi_tbl;
}

std::string_view BattleDataTables::zukan_heading(int entry, bool japan) {
  if (entry > -3) return {};
  // The first entry let through, -3, gives index 1 (あ or A), so index 0 is never returned. Entry
  // -12 gives 10, which is わ or J, and an entry past the last heading, such as -30, gets an empty
  // text.
  const int h = -2 - entry;
  if (japan) return h < static_cast<int>(zukan_kasira_str.size()) ? zukan_kasira_str[h] : std::string_view{};
  return h < static_cast<int>(e_zukan_kasira_str.size()) ? e_zukan_kasira_str[h] : std::string_view{};
}

// Numbers depend on the language: monster 15 is number 1 in Japanese but 33 in English. An
// unlisted monster gets 188, which looks like a real number, so use mon_zukan_narabi_tbl_chk where
// the difference matters.
int BattleDataTables::zukan_no_get2(int monster, bool japan) {
  int n = 0;
  for (int16_t e : zukan_order(japan)) {
    // Headings are skipped before n moves, so they leave no gap: in Japanese 241 is number 12, and
    // 235, just after heading -4, is 13.
    if (e < 0) continue;
    if (e == monster) return n + 1;
    ++n;
  }
  return n + 1;
}

int BattleDataTables::mon_zukan_narabi_tbl_chk(int monster, bool japan) {
  // Without this guard a heading value such as -3 would match its own entry and pass as a listed
  // monster.
  if (monster < 0) return 0;
  for (int16_t e : zukan_order(japan))
    if (e == monster) return 1;
  return 0;
}

// Monster 0 is a real entry, so the test has to include zero.
int BattleDataTables::zukan_monster_count(bool japan) {
  int n = 0;
  for (int16_t e : zukan_order(japan))
    if (e >= 0) ++n;
  return n;
}

std::string_view BattleDataTables::seisoku_name(int map, bool japan) {
  // There are 54 names but 57 points, so maps 54 to 56 have a point and no name.
  if (map < 0 || map >= static_cast<int>(seisoku_point_name.size())) return {};
  return japan ? seisoku_point_name[map] : e_seisoku_point_name[map];
}
