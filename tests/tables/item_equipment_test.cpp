// Item effects, equipment statistics and looks, weapon options and magic items.
#include <gtest/gtest.h>

#include <type_traits>

#include "tables/item_tables.h"

namespace {

using T = ItemTables;
// Removes const from a table's element type, so that the checks below compare the bare integer
// type whether or not the array is declared with const elements.
template <class A>
using elem_t = std::remove_cv_t<typename A::value_type>;
// These checks run at compile time, so a table with a changed size or element type stops the build
// before any test can run.
static_assert(T::item_effect_no_tbl.size() == 100);
static_assert(std::is_same_v<elem_t<decltype(T::item_heal_hp_add_tbl)>, int16_t>);
static_assert(std::is_same_v<elem_t<decltype(T::item_heal_mp_add_tbl)>, int32_t>);
static_assert(std::is_same_v<elem_t<decltype(T::item_skill_gage_add_tbl)>, int16_t>);
// 160 entries match the weapon ids 100 to 259, and the 98 of the next table match ids 260 to 357.
static_assert(std::is_same_v<elem_t<decltype(T::wep_str_tbl)>, int16_t> && T::wep_str_tbl.size() == 160);
static_assert(std::is_same_v<elem_t<decltype(T::amr_def_tbl)>, int16_t> && T::amr_def_tbl.size() == 98);
static_assert(T::equ_up_stat_tbl.size() == 365 && T::equ_up_stat_tbl[0].size() == 8);
// For a table of rows, the first value_type gives the row and elem_t then gives the type of its
// columns.
static_assert(std::is_same_v<elem_t<decltype(T::equ_up_stat_tbl)::value_type>, int16_t>);
static_assert(T::soubi_kouka_tbl.size() == 365 && T::soubi_kouka_tbl[0].size() == 4);
static_assert(std::is_same_v<elem_t<decltype(T::wep_tex_chg_tbl)>, uint8_t> && T::wep_tex_chg_tbl.size() == 160);
static_assert(std::is_same_v<elem_t<decltype(T::amr_tex_chg_tbl)>, uint8_t> && T::amr_tex_chg_tbl.size() == 98);
static_assert(T::add_para_name.size() == 41 && T::e_add_para_name.size() == 41 && T::para_icon_tbl.size() == 41);
// The rows are spans because they differ in length: two values without a preset, four with one.
static_assert(std::is_same_v<decltype(T::wep_yusen_kouka_tbl)::value_type, std::span<const int8_t>>);
static_assert(T::wep_yusen_kouka_tbl.size() == 160 && T::wep_fast_kouka_tbl.size() == 160);
static_assert(std::is_same_v<elem_t<decltype(T::wep_fast_kouka_tbl)::value_type>, int8_t>);
static_assert(T::wep_para_use_tbl.size() == 19 && T::wep_atk_upper_idx.size() == 13);
// One row for each id from 358 to 464, read at id - 358.
static_assert(T::ace_use_skill_type_tbl.size() == 107 && T::ace_use_skill_type_tbl[0].size() == 6);
static_assert(std::is_same_v<elem_t<decltype(T::ace_use_skill_type_tbl)::value_type>, uint8_t>);

TEST(ItemEffects, RecordsAndAmounts) {
  for (int id = 0; id < 100; ++id) {
    const bool has = id <= 13 || (id >= 24 && id <= 43) || (id >= 52 && id <= 60);
    const auto& r = T::item_effect_no_tbl[id];
    if (!has) {
      // An item without an effect has a one-element row holding -1. ASSERT guards the read of r[0]
      // that follows.
      ASSERT_EQ(r.size(), 1u) << id;
      EXPECT_EQ(r[0], -1);
      EXPECT_EQ(T::item_effect(id, 1), -1) << "no columns past a missing record";
      continue;
    }
    EXPECT_TRUE(r.size() >= 4 && r.size() <= 6) << id;
  }
  EXPECT_EQ(std::vector<int32_t>(T::item_effect_no_tbl[13].begin(), T::item_effect_no_tbl[13].end()),
            (std::vector<int32_t>{79, 0, 16, 0xBE00}));
  EXPECT_EQ(std::vector<int32_t>(T::item_effect_no_tbl[25].begin(), T::item_effect_no_tbl[25].end()),
            (std::vector<int32_t>{5144, 12, 4194304, 9, 0, 33}));
  EXPECT_EQ(std::vector<int32_t>(T::item_effect_no_tbl[60].begin(), T::item_effect_no_tbl[60].end()),
            (std::vector<int32_t>{5153, 0, 8, 100, 0}));
  // The third argument is returned when the column does not exist: the record of item 0 ends at
  // column 3. Without that argument the result is -1, also for an id past the table, such as 100.
  EXPECT_EQ(T::item_effect(0, 4, -7), -7);
  EXPECT_EQ(T::item_effect(100, 0), -1);
  // The amount tables repeat the records' first parameter, by use code.
  for (int id = 0; id <= 10; ++id) {
    const int code = T::item_dat(id, 2);
    // Recovery items use codes from 1 and chargers codes from 12, hence the two different offsets
    // into their amount tables.
    EXPECT_EQ(T::item_heal_hp_add_tbl[code - 1], T::item_effect(id, 3)) << id;
  }
  for (int id = 52; id <= 59; ++id) {
    const int code = T::item_dat(id, 2);
    EXPECT_EQ(T::item_heal_mp_add_tbl[code - 12], T::item_effect(id, 3)) << id;
  }
  EXPECT_EQ(T::item_heal_hmp_add_tbl[0][5], 38000);
  EXPECT_EQ(T::item_heal_hmp_add_tbl[1][3], 800);
  EXPECT_EQ(T::item_skill_gage_add_tbl[3], 900);
}

TEST(ItemEquipment, AttackAndDefence) {
  struct Case {
    int id, v;
  } atk[] = {{100, 5}, {107, 160}, {116, 255}, {118, 285}, {130, 350}, {131, 10},
             {140, 6}, {180, 8},   {220, 6},   {170, 350}, {210, 350}, {250, 350}};
  for (const auto& c : atk) EXPECT_EQ(T::wep_str(c.id), c.v) << c.id;
  for (int id = 100; id < 260; ++id) {
    // Weapons come in four blocks of 40 ids, and the last eight places of each block are unused:
    // 132 to 139, 172 to 179 and so on. 247 is one more unused id inside a block.
    const int off = (id - 100) % 40;
    const bool free = off >= 32 || id == 247;
    if (free) {
      // An unused id within the range still has strength 1, whereas an id outside it, such as 260
      // below, gives 0.
      EXPECT_EQ(T::wep_str(id), 1) << id;
    }
    EXPECT_LE(T::wep_str(id), 350) << id;
  }
  // Includes both ends of the unused runs 305 to 310 and 352 to 357, which hold 1 like the unused
  // weapons.
  Case def[] = {{260, 5}, {267, 160}, {278, 285}, {293, 350}, {296, 350}, {299, 350}, {302, 350}, {303, 1},
                {304, 10}, {311, 1},  {318, 27},  {329, 50},  {338, 25},  {339, 45},  {340, 50},  {347, 25},
                {349, 50}, {350, 1},  {351, 2},   {305, 1},   {310, 1},   {352, 1},   {357, 1}};
  for (const auto& c : def) EXPECT_EQ(T::amr_def(c.id), c.v) << c.id;
  EXPECT_EQ(T::wep_str(260), 0);
  EXPECT_EQ(T::amr_def(259), 0);
}

TEST(ItemEquipment, BonusesAndEffects) {
  // The same places in each block of 40 carry the bonus: 105, 145, 185 and 225 are all place 5.
  for (int id : {105, 106, 145, 146, 185, 186, 225, 226, 118, 158, 198, 238}) EXPECT_EQ(T::equ_up_stat(id)[0], 5) << id;
  for (int id : {107, 147, 187, 227}) EXPECT_EQ(T::equ_up_stat(id)[0], 10) << id;
  EXPECT_EQ(T::equ_up_stat(303), (std::array<int16_t, 8>{0, 0, 0, 150, 0, 0, 0, 0}));
  EXPECT_EQ(T::equ_up_stat(340)[2], 15);
  EXPECT_EQ(T::equ_up_stat(343)[4], 15);
  EXPECT_EQ(T::equ_up_stat(344)[5], 5);
  EXPECT_EQ(T::equ_up_stat(348)[3], 10);
  EXPECT_EQ(T::equ_up_stat(350), (std::array<int16_t, 8>{0, 0, 5, 5, 5, 5, 0, 0}));
  int nonzero = 0;
  for (const auto& r : T::equ_up_stat_tbl)
    for (int16_t v : r) nonzero += v != 0;
  // Sixteen weapon bonuses as listed above, one for 303, twelve on other equipment and four for
  // 350 make 33. The total catches a stray value in a row that is not checked by name.
  EXPECT_EQ(nonzero, 16 + 1 + 12 + 4);
  // Ids without bonuses give a row of zeros, and so does 99, below the equipment range, so the
  // result can be read without a test.
  EXPECT_EQ(T::equ_up_stat(400), (std::array<int16_t, 8>{}));
  EXPECT_EQ(T::equ_up_stat(99), (std::array<int16_t, 8>{}));

  struct K {
    int id, code, v;
  } k[] = {{270, 121, 25}, {281, 121, 25}, {321, 121, 15}, {332, 121, 15}, {269, 122, 25}, {331, 122, 15},
           {272, 123, 25}, {334, 123, 15}, {271, 156, 25}, {322, 156, 15}, {324, 155, 50}, {337, 155, 50}};
  for (const auto& c : k) EXPECT_EQ(T::soubi_kouka(c.id), (std::array<int32_t, 4>{c.code, 0, c.v, 0})) << c.id;
  int coded = 0;
  for (const auto& r : T::soubi_kouka_tbl) coded += r[0] != 0;
  // Twelve of the coded rows are checked above; the total guards the rest against additions and
  // losses.
  EXPECT_EQ(coded, 20);
}

TEST(ItemEquipment, TextureNames) {
  EXPECT_EQ(T::wep_tex_chg_tbl[0], 0);
  EXPECT_EQ(T::wep_tex_chg_tbl[31], 31);
  EXPECT_EQ(T::wep_tex_chg_tbl[32], 0);
  // Entry 71 is place 31 of the second block of 40, so it has the same value as entry 31.
  EXPECT_EQ(T::wep_tex_chg_tbl[71], 31);
  // The first number in the name is the character, the second comes from the weapon's table entry:
  // 107 gives 7, and 145, place 5 of its block, gives 5. Without a weapon (-1) it is 0.
  EXPECT_EQ(T::chr_wep_tex_name(2, 107), "cha/w02p7");
  EXPECT_EQ(T::chr_wep_tex_name(2, 145), "cha/w02p5");
  EXPECT_EQ(T::chr_wep_tex_name(1, -1), "cha/w01p0");
  // The body texture depends on both pieces of equipment: armour 303 selects p1 and head gear 350
  // selects p2, while ordinary pieces leave p0.
  EXPECT_EQ(T::chr_body_tex_name(0, 303, 311), "cha/cha00p1");
  EXPECT_EQ(T::chr_body_tex_name(0, 260, 350), "cha/cha00p2");
  EXPECT_EQ(T::chr_body_tex_name(3, 260, 311), "cha/cha03p0");
  EXPECT_EQ(T::chr_armour_tex_name(-1), "cha/a99p0");
  EXPECT_EQ(T::chr_armour_tex_name(303), "cha/a99p0");
  EXPECT_EQ(T::chr_armour_tex_name(265), "cha/a05p0");
  // 303 has no number of its own and gives a99, so the numbering closes up behind it: 304 is the
  // 45th armour id but gets 43 and not 44. Head gear does the same around 350, with 38 for 349 and
  // 39 for 351.
  EXPECT_EQ(T::chr_armour_tex_name(304), "cha/a43p0");
  // Head gear reads the same table at id - 260.
  EXPECT_EQ(T::chr_head_tex_name(0xFFFF), "cha/h99p0");
  EXPECT_EQ(T::chr_head_tex_name(350), "cha/h99p0");
  EXPECT_EQ(T::chr_head_tex_name(311), "cha/h00p0");
  EXPECT_EQ(T::chr_head_tex_name(349), "cha/h38p0");
  EXPECT_EQ(T::chr_head_tex_name(351), "cha/h39p0");
}

TEST(ItemOptions, NamesIconsPresetsAndRanks) {
  EXPECT_EQ(T::add_para_name[0], "ＳＴＲアップ");
  EXPECT_EQ(T::e_add_para_name[40], "Wind-element damage down");
  EXPECT_EQ(T::option_name(11, true), "ＥＮＥＲＧＹアップ");
  EXPECT_EQ(T::option_name(19, false), "Mini-mini inflicted");
  // Option numbers start at 1, so 0 and 42 lie just outside the 41 names. The icon lookups below
  // count from 0 instead, with -1 and 41 outside.
  EXPECT_EQ(T::option_name(0, true), "");
  EXPECT_EQ(T::option_name(42, false), "");
  struct Icon {
    int index, ptn, scale;
  } icons[] = {{-1, -1, 100}, {0, 92, 200}, {10, 289, 200}, {25, 81, 100}, {30, 74, 100}, {40, 344, 200}, {41, -1, 100}};
  for (const auto& c : icons) {
    EXPECT_EQ(T::getPtnNum_para_icon_tbl(c.index), c.ptn) << c.index;
    // Passing 200 tells the icons apart: 0, 10 and 40 return the scale they are given, while 25
    // and 30 stay at 100, as does an index out of range.
    EXPECT_EQ(T::getPtnScale_para_icon_tbl(c.index, 200), c.scale) << c.index;
  }
  EXPECT_EQ(T::wepSlotStr[3], "スロット４");
  EXPECT_EQ(T::e_wepSlotStr[0], "Slot 1");

  int presets = 0;
  for (int k = 0; k < 160; ++k) {
    const auto& r = T::wep_yusen_kouka_tbl[k];
    if (r[0] == -1) {
      EXPECT_EQ(r.size(), 2u);
      EXPECT_EQ(r[1], 0);
      continue;
    }
    ++presets;
    // Must stop the test on failure, because the shorter rows have no columns 2 and 3 to read.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], 100);
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(r[3], 5);
    // A weapon with a preset option has nothing in its wep_fast_kouka_tbl row.
    EXPECT_EQ(T::wep_fast_kouka_tbl[k], (std::array<int8_t, 2>{0, 0}));
  }
  EXPECT_EQ(presets, 66);
  EXPECT_EQ(T::wep_yusen_kouka_tbl[113 - 100][0], 1);
  EXPECT_EQ(T::wep_yusen_kouka_tbl[236 - 100][0], 33);
  EXPECT_EQ(T::wep_yusen_kouka_tbl[242 - 100][0], 37);
  EXPECT_EQ(T::wep_yusen_kouka_tbl[100 - 100][0], -1);

  struct Rank {
    // Rank does not follow id order (104 ranks above 109), but weapons at the same place in their
    // blocks, such as 119 and 239, share one. Unused ids, ids outside the range and some named
    // weapons such as 111 give -1.
    int id, rank;
  } ranks[] = {{100, 0}, {109, 4}, {104, 5}, {110, 8}, {118, 11}, {119, 12}, {259 - 20, 12}, {111, -1}, {139, -1}, {99, -1}};
  for (const auto& c : ranks) EXPECT_EQ(T::wep_rank(c.id), c.rank) << c.id;
}

TEST(ItemMagic, EveryAccessoryGrantsItsMagic) {
  // The five runs join without a gap: 358 + 16 = 374, 374 + 16 = 390, and so on up to 445, where
  // the placeholders begin.
  const int first[5] = {358, 374, 390, 410, 429};
  const int count[5] = {16, 16, 20, 19, 16};
  for (int g = 0; g < 5; ++g)
    for (int k = 0; k < count[g]; ++k) {
      const int id = first[g] + k;
      const auto& r = T::ace_use_skill_type_tbl[id - 358];
      // The third value is the group plus 5 and the fifth counts from 1 within the group: id 375
      // is group 1, second place, so {2, 1, 6, 0, 2, 0}. The casts are needed because braces do
      // not allow narrowing from int.
      EXPECT_EQ(r, (std::array<uint8_t, 6>{2, 1, static_cast<uint8_t>(g + 5), 0, static_cast<uint8_t>(k + 1), 0})) << id;
      EXPECT_EQ(T::item_dat(id, 1), g);
    }
  for (int id = 445; id <= 464; ++id) {
    // The placeholder accessories are filed under group 1, hence the 6, with 99 in place of a
    // running number; real entries reach at most 20.
    EXPECT_EQ(T::ace_use_skill_type_tbl[id - 358], (std::array<uint8_t, 6>{2, 1, 6, 0, 99, 0})) << id;
    EXPECT_EQ(T::item_dat(id, 1), 1);
  }
}

}  // namespace
