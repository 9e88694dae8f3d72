/*
 * Holds the treasure-box records, numbers them as bits, and answers lookups on box pictures and
 * traps. One lazy pass over the records counts the boxes and gives each map a byte-aligned first
 * bit. The results stay in WorldTables, where tbox_bit triggers the pass on first need and
 * afterwards only reads them.
 */
#include "tables/content/box_records.h"
#include "tables/content/trap_rows.h"
#include "tables/world_tables.h"

// Treasure boxes and traps.

const std::array<int16_t, 6189> WorldTables::tbox_data = box_content::tbox_data;

const std::array<ItemTbxPicChangeTbl, 17> WorldTables::itemTbxPicChangeTbl{
    ItemTbxPicChangeTbl{94, 95, 465, 0},   ItemTbxPicChangeTbl{94, 95, 466, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},
    ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},
    ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},
    ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},   ItemTbxPicChangeTbl{94, 95, 602, 0},
    ItemTbxPicChangeTbl{64, 65, 10000, 0}, ItemTbxPicChangeTbl{64, 65, 0, 100},   ItemTbxPicChangeTbl{62, 63, 100, 465},
    ItemTbxPicChangeTbl{64, 65, 465, 447}, ItemTbxPicChangeTbl{94, 95, 447, 538},
};

int WorldTables::tbox_pic_find(int item) {
  for (size_t i = 0; i < itemTbxPicChangeTbl.size(); ++i) {
    const auto& r = itemTbxPicChangeTbl[i];
    // An itemEd of 0 makes the row match itemSt alone; otherwise itemEd is exclusive. The first
    // matching row wins over later duplicates.
    const bool hit = r.itemEd == 0 ? item == r.itemSt : (r.itemSt <= item && item < r.itemEd);
    if (hit) return static_cast<int>(i);
  }
  return -1;
}

void WorldTables::tbox_count_fill() { tbox_count_fill(tbox_data); }

void WorldTables::tbox_count_fill(std::span<const int16_t> data) {
  // A non-zero count means already filled, so a later call with other data changes nothing.
  if (map_item_max_tbl_cnt != 0) return;
  map_item_max_sum.fill(-1);
  map_item_max_tbl.fill(0);
  tbox_all_box_cnt = 0;
  int n = 0;
  int records = 0;
  for (size_t p = 0; p + TBOX_RECORD <= data.size() && data[p] != -1; p += TBOX_RECORD) {
    const int map = data[p];
    if (data[p + 1] != 0 || data[p + 2] != 0) ++tbox_all_box_cnt;
    // Only maps 0..99 have a slot: a record of another map still takes a bit.
    const bool slot = map >= 0 && map < static_cast<int>(map_item_max_sum.size());
    if (slot && map_item_max_sum[static_cast<size_t>(map)] < 0) {
      // A map's bits start on a byte boundary: after 5 records the next new map starts at bit 8.
      // tbox_bit adds k to this start, so one map's records must be adjacent in the data.
      n = (n + 7) / 8 * 8;
      map_item_max_sum[static_cast<size_t>(map)] = n;
    }
    if (slot) ++map_item_max_tbl[static_cast<size_t>(map)];
    ++n;
    ++records;
  }
  // -1 marks an empty table as filled, so it is not scanned again.
  map_item_max_tbl_cnt = records > 0 ? records : -1;
}

int WorldTables::tbox_bit(int map, int k) {
  tbox_count_fill();
  if (map < 0 || map >= static_cast<int>(map_item_max_sum.size())) return -1;
  const int first = map_item_max_sum[static_cast<size_t>(map)];
  if (first < 0 || k < 0 || k >= map_item_max_tbl[static_cast<size_t>(map)]) return -1;
  return first + k;
}

const std::array<std::span<const int16_t>, 305> WorldTables::trap_monster_tbl = trap_content::trap_monster_tbl;

WorldTables::TrapRowKind WorldTables::trap_row_kind(std::span<const int16_t> row) {
  if (row.size() < 6) return TRAP_ROW_FIXED;
  bool open = true;
  for (size_t i = 0; i < 6; ++i) open = open && row[i] == -1;
  if (open) return TRAP_ROW_OPEN;
  // row[0] is not checked here, and the row of all -1 has already returned.
  if (row[1] == -1 && row[2] == 0 && row[3] == 0 && row[4] == 0 && row[5] == 0) return TRAP_ROW_REPLACE;
  return TRAP_ROW_FIXED;
}

int WorldTables::trap_wait_minutes(int item) {
  const int i = item - TRAP_ITEM_TOP;
  if (i < 0 || i >= static_cast<int>(trap_time_tbl.size())) return -1;
  return trap_time_tbl[static_cast<size_t>(i)];
}
