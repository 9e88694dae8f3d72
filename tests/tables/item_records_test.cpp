// Item records: row shapes, the kinds of each id range, the id categories,
// script item codes and the equipment display order.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "tables/item_tables.h"

namespace {

using T = ItemTables;
// Strips const from a table's element type, so the type checks below hold whether or not a table
// declares its elements const.
template <class A>
using elem_t = std::remove_cv_t<typename A::value_type>;

// 538 rows means ids 0 to 537. The tests index with literal bounds, so a table of another size
// must stop the build here before a loop reads past its end.
static_assert(T::item_dat_tbl.size() == 538);
static_assert(std::is_same_v<elem_t<decltype(T::item_base_tbl)>, int16_t> && T::item_base_tbl.size() == 13);
static_assert(std::is_same_v<elem_t<decltype(T::item_type_tbl)>, int32_t> && T::item_type_tbl.size() == 9);
static_assert(T::soubi_type_tbl.size() == 9 && T::soubi_type_tbl2.size() == 9 && T::soubi_idx_tbl.size() == 9);
// 258 is the 160 weapon ids 100-259 plus the 98 armour ids 260-357; EquipmentDisplayOrder relies
// on that total.
static_assert(T::item_grp_tbl.size() == 6 && T::soubi_item_narabi_chg_tbl.size() == 258);
// Rows are spans rather than fixed arrays, which lets one row hold three columns and another four.
static_assert(std::is_same_v<decltype(T::item_dat_tbl)::value_type, std::span<const int32_t>>);

TEST(ItemRecords, RowLengthsFollowTheIdRanges) {
  for (int id = 0; id < 538; ++id) {
    // Ids 465-494 and 527-537 lie outside both ranges and keep three columns, although their
    // neighbours 464, 495 and 526 have four.
    const bool four = (id >= 100 && id <= 464) || (id >= 495 && id <= 526);
    EXPECT_EQ(T::item_dat_tbl[id].size(), four ? 4u : 3u) << id;
  }
  // Column 3 only where the row has it.
  EXPECT_EQ(T::item_dat(50, 3), -1);
  // A plain -1 could also be a stored value, so this call passes 77 to show that the third
  // argument is what comes back for a missing column.
  EXPECT_EQ(T::item_dat(50, 3, 77), 77);
  // 538 and -1 are the nearest ids outside the table; both take the fallback instead of being used
  // as an index.
  EXPECT_EQ(T::item_dat(538, 0), -1);
  EXPECT_EQ(T::item_dat(-1, 0, 5), 5);
}

// Many samples sit on both sides of a boundary, such as 259 with {1, 3, -1, 8} and 260 with {2,
// -1, 0, 63}, so a run that slips by one id is caught.
TEST(ItemRecords, RunsAndTheirValues) {
  struct Case {
    int id;
    std::vector<int32_t> row;
  } cases[] = {
      {0, {144, -1, 1}},     {5, {144, -1, 6}},      {6, {144, -1, 7}},       {10, {144, -1, 11}},
      {11, {128, -1, 33}},   {13, {144, -1, 26}},    {14, {32, -1, 0}},       {17, {16, 0, 39}},
      {21, {16, 0, 37}},     {22, {16, 0, 43}},      {23, {32, -1, 0}},       {24, {128, -1, 35}},
      {43, {128, -1, 35}},   {44, {16, -1, 44}},     {52, {144, -1, 12}},     {59, {144, -1, 19}},
      {60, {128, -1, 35}},   {61, {16, 1, 39}},      {66, {16, 1, 43}},       {99, {32, -1, 0}},
      {100, {1, 0, -1, 1}},  {179, {1, 1, -1, 2}},   {180, {1, 2, -1, 4}},    {259, {1, 3, -1, 8}},
      {260, {2, -1, 0, 63}}, {357, {4, -1, 0, 63}},  {358, {8, 0, 0, 63}},    {389, {8, 1, 0, 63}},
      {409, {8, 2, 0, 63}},  {428, {8, 3, 0, 63}},   {444, {8, 4, 0, 63}},    {445, {8, 1, 0, 63}},
      {465, {32, -1, 0}},    {495, {32, 8, 84, 1}},  {502, {32, 15, 84, 1}},  {503, {32, 8, 84, 2}},
      {526, {32, 15, 84, 8}}, {537, {32, -1, 0}},
  };
  for (const auto& c : cases) {
    const auto& r = T::item_dat_tbl[c.id];
    // std::span has no equality operator, so the row is copied into a vector, which also compares
    // the length.
    EXPECT_EQ(std::vector<int32_t>(r.begin(), r.end()), c.row) << c.id;
  }
  // The four equipment kind bits belong to their ranges only.
  for (int id = 0; id < 538; ++id) {
    const int k = T::item_kind(id) & 0xF;
    // Armour is split here: 260-310 carries bit 2 and 311-357 bit 4. Ids outside the equipment
    // ranges must have all four low bits clear.
    const int want = T::is_weapon(id) ? 1 : (id >= 260 && id <= 310) ? 2 : (id >= 311 && id <= 357) ? 4
                   : (id >= 358 && id <= 464) ? 8 : 0;
    EXPECT_EQ(k, want) << id;
    EXPECT_EQ(T::item_kind(id) & 0x740, 0) << "no row sets the discard ban or the further slot kinds: " << id;
  }
}

TEST(ItemRecords, SmallTables) {
  // Entries 0-4 and 9-12 agree with the ids expected in ScriptItemCodes: entry 12 is 220, and
  // group 12 with offset 39 gives 220 + 39 = 259.
  EXPECT_EQ(T::item_base_tbl, (std::array<int16_t, 13>{0, 100, 260, 358, 465, 700, 0, 0, 0, 100, 140, 180, 220}));
  EXPECT_EQ(T::soubi_idx_tbl, (std::array<int32_t, 9>{514, 522, 3192, 530, 466, 594, 1219, 1227, 1235}));
  EXPECT_EQ(T::item_grp_tbl, (std::array<int32_t, 6>{0, 1, 2, 4, 5, 5}));
  for (int s = 0; s < 9; ++s) {
    EXPECT_EQ(T::soubi_type_tbl[s], s);
    EXPECT_EQ(T::soubi_type_tbl2[s], s);
    // Slots 0, 1 and 2 give 1, 2 and 4, and slots 3 to 8 all give 8. These are the same bits that
    // the kind check above masks out with 0xF.
    EXPECT_EQ(T::item_type_tbl[T::soubi_type_tbl[s]], s < 3 ? 1 << s : 8);
  }
}

TEST(ItemRecords, EquipmentDisplayOrder) {
  const auto& t = T::soubi_item_narabi_chg_tbl;
  // Each block starts where the one before it ends: 260-310 is 51 ids, so 160 + 51 = 211 is the
  // next start, and the 47 ids from 311 fill the table up to 258.
  struct Block {
    int at, first, special, end;
  } blocks[] = {{0, 100, 131, 139},   {40, 140, 171, 179},  {80, 180, 211, 219},
                {120, 220, 251, 259}, {160, 260, 304, 310}, {211, 311, 351, 357}};
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.first);
    EXPECT_EQ(t[b.at], b.first);
    EXPECT_EQ(t[b.at + 1], b.special);
    // The first two places are taken by the first id and the special one. The rest follow in
    // ascending order, so block 100 reads 100, 131, 101, and later 130, 132.
    int k = b.at + 2;
    for (int id = b.first + 1; id <= b.end; ++id)
      if (id != b.special) {
        EXPECT_EQ(t[k++], id);
      }
  }
  // No id may appear twice, since the lookup below goes from an id back to a single position.
  EXPECT_EQ(std::set<int32_t>(t.begin(), t.end()).size(), 258u);
  EXPECT_EQ(T::get_soubi_item_narabi_idx(100), 0);
  EXPECT_EQ(T::get_soubi_item_narabi_idx(131), 1);
  EXPECT_EQ(T::get_soubi_item_narabi_idx(101), 2);
  EXPECT_EQ(T::get_soubi_item_narabi_idx(351), 212);
  EXPECT_EQ(T::get_soubi_item_narabi_idx(357), 257);
  // An id outside the order comes back unchanged, so a result is not always an index into the
  // table: 400 is already past its 258 entries.
  EXPECT_EQ(T::get_soubi_item_narabi_idx(400), 400) << "magic items are not in the order";
  EXPECT_EQ(T::get_soubi_item_narabi_idx(9999), 9999);
}

TEST(ItemRecords, CategoryBounds) {
  struct Case {
    int id;
    bool weapon, armour, armour_or_magic, equipment;
    // The count index is the id plus 720 up to 464, then the id plus 135, so 465 gives 600; ids
    // without a row give -1. The slot class rejects nothing: 465 and 9999 both get 2, so it means
    // something only for equipment. Weapon types change every 40 ids from 100.
    int slot_class, count_index, type;
  } cases[] = {
      {0, false, false, false, false, 0, 720, -1},      {99, false, false, false, false, 0, 819, -1},
      {100, true, false, false, true, 0, 820, 0},        {139, true, false, false, true, 0, 859, 0},
      {140, true, false, false, true, 0, 860, 1},        {259, true, false, false, true, 0, 979, 3},
      {260, false, true, true, true, 1, 980, -1},        {357, false, true, true, true, 1, 1077, -1},
      {358, false, false, true, true, 2, 1078, -1},      {464, false, false, true, true, 2, 1184, -1},
      {465, false, false, false, false, 2, 600, -1},     {537, false, false, false, false, 2, 672, -1},
      {538, false, false, false, false, 2, -1, -1},      {-1, false, false, false, false, 0, -1, -1},
      {9999, false, false, false, false, 2, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(T::is_weapon(c.id), c.weapon);
    EXPECT_EQ(T::is_armour(c.id), c.armour);
    EXPECT_EQ(T::is_armour_or_magic(c.id), c.armour_or_magic);
    EXPECT_EQ(T::is_equipment(c.id), c.equipment);
    EXPECT_EQ(T::soubi_slot_class(c.id), c.slot_class);
    EXPECT_EQ(T::item_count_index(c.id), c.count_index);
    EXPECT_EQ(T::weapon_type(c.id), c.type);
  }
}

TEST(ItemRecords, ScriptItemCodes) {
  struct Case {
    // The offset is added to the group's first id: group 3 with 86 gives 358 + 86 = 444. Group 4
    // with 73 would be 538, past the last row, and gives -1. Group 5 gives 10000 for both offsets
    // tried.
    int group, offset, id;
  } cases[] = {
      {0, 0, 0},     {0, 66, 66},   {1, 0, 100},   {1, 159, 259}, {2, 0, 260},   {2, 51, 311},
      {3, 86, 444},  {4, 0, 465},   {4, 72, 537},  {4, 73, -1},   {5, 0, 10000}, {5, 123, 10000},
      {6, 3, -1},    {8, 0, -1},    {9, 5, 105},   {10, 0, 140},  {11, 0, 180},  {12, 39, 259},
      {12, 400, -1}, {13, 0, -1},   {-1, 0, -1},   {0, -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(T::getItemNumScrData(c.group, c.offset), c.id) << c.group << "/" << c.offset;

  // The reference kept in variable 288 and what a script reads back.
  struct Ref {
    // A reference holds the group above the low eight bits and the offset within them; the largest
    // offset, 159, still fits. The script form is 20000 + 1000 * group + offset, so id 259 is
    // group 1, offset 159, and reads 21159.
    int id, ref, script;
  } refs[] = {{0, 0, 20000}, {99, 99, 20099}, {100, 0x100, 21000}, {259, 0x100 | 159, 21159},
              {260, 0x200, 22000}, {357, 0x200 | 97, 22097}, {358, 0x300, 23000}, {465, 0x400, 24000},
              {537, 0x400 | 72, 24072}};
  for (const auto& r : refs) {
    EXPECT_EQ(T::item_ref(r.id), r.ref) << r.id;
    EXPECT_EQ(T::item_ref_script(r.ref), r.script) << r.id;
    // The pair names the same id again.
    EXPECT_EQ(T::getItemNumScrData(r.ref >> 8, r.ref & 0xFF), r.id);
  }
  EXPECT_EQ(T::item_ref(538), -1);
  EXPECT_EQ(T::item_ref(9999), -1);
}

}  // namespace
