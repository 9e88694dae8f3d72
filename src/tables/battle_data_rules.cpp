// Battle rule tables: damage rates, the cannon, music, cockpit keys, random
// weapon options, ally calls, and the element and box names.
#include "tables/battle_data_tables.h"
#include "tables/content/battle_cannon_rows.h"
#include "tables/content/big_monster_items.h"
#include "tables/content/treasure_box_combatant_names.h"

// Answers battle lookups from constant tables, either by a checked index or by a scan for the
// first matching row. Anything not listed gets a neutral answer: 100 for damage rates and cannon
// strength, 1 for music, monster 30 for ally calls, and an empty row or text elsewhere. Callers
// therefore get no error signal for a bad number.
const std::array<int16_t, 401> BattleDataTables::taihou_str_tbl = battle_rows::taihou_str_tbl;
const std::array<std::span<const int16_t>, 64> BattleDataTables::big_monster_item_tbl =
    big_monster_rows::big_monster_item_tbl;
const std::array<std::string_view, 6> BattleDataTables::hako_name_tbl = battle_texts::hako_name_tbl;
const std::array<std::string_view, 6> BattleDataTables::e_hako_name_tbl = battle_texts::e_hako_name_tbl;

namespace {
constexpr std::array<std::array<int16_t, 2>, 45> make_bgm_rows() {
  std::array<std::array<int16_t, 2>, 45> t{};
  for (int i = 0; i < 45; ++i) {
    const int16_t b = static_cast<int16_t>(250 + i);
    // The rows cover battles 250 to 294; 265 and 266 get music 3 and the others 2.
    t[i] = {b, static_cast<int16_t>(b == 265 || b == 266 ? 3 : 2)};
  }
  return t;
}

// Cumulative thresholds by weapon option kind 1-41 (-1: never drawn).
constexpr std::array<int32_t, 82> make_slot_rows() {
  std::array<int32_t, 82> t{};
  // Even slots hold thresholds, odd slots hold marks, which stay 0 here. This has to run before
  // the kinds are filled in, or it would erase them.
  for (int k = 0; k < 41; ++k) t[2 * k] = -1;
  constexpr int kinds[][2] = {{1, 5},   {2, 15},  {3, 20},  {4, 25},  {5, 35},  {7, 40},  {12, 45},  {13, 50}, {14, 55},
                              {23, 60}, {24, 65}, {32, 70}, {33, 75}, {34, 80}, {35, 90}, {36, 100}, {37, 110}};
  // Kind 12 puts 45 in slot 22. Thresholds rise with the kind, and the step from the one before is
  // the kind's share: 5 for kind 1, 10 for kind 2, 110 in all.
  for (const auto& k : kinds) t[2 * (k[0] - 1)] = k[1];
  return t;
}

// b_key_tbl holds spans that point at these rows without owning them, so the rows need static
// storage.
constexpr int32_t b_key_row0[] = {15, 16, 17, 18};
constexpr int32_t b_key_row1[] = {20, 21, 22};
}  // namespace

const std::array<std::array<int16_t, 2>, 45> BattleDataTables::btl_bgm_bos_tbl = make_bgm_rows();
const std::array<int32_t, 82> BattleDataTables::slot_param_mode_rnd_tbl_init = make_slot_rows();
const std::array<std::span<const int32_t>, 2> BattleDataTables::b_key_tbl{b_key_row0, b_key_row1};

int32_t BattleDataTables::dam_rate(int chr, bool magic) {
  // Only characters 0-4 have rates of their own; any other party member
  // (the reserve characters 5-7) takes damage unchanged.
  if (chr < 0 || chr >= static_cast<int>(buturi_dam_bairitu.size())) return 100;
  // The size check above uses one table for both, so the two must stay equally long. Character 1
  // gets 110 for physical damage and 95 for magic.
  return magic ? mahou_dam_bairitu[chr] : buturi_dam_bairitu[chr];
}

int16_t BattleDataTables::taihou_str(int m) {
  if (m < 0 || m >= static_cast<int>(taihou_str_tbl.size())) return 100;
  return taihou_str_tbl[m];
}

std::span<const int16_t> BattleDataTables::big_monster_item_row(int map) {
  if (map < 0 || map >= static_cast<int>(big_monster_item_tbl.size())) return {};
  return big_monster_item_tbl[static_cast<size_t>(map)];
}

int BattleDataTables::btl_bgm_no(int battle) {
  for (const auto& r : btl_bgm_bos_tbl)
    if (r[0] == battle) return r[1];
  return 1;
}

// Takes one step only: 326 and 330 name each other, so following the chain would never end.
int32_t BattleDataTables::y_mon_called(int32_t caller) {
  for (const auto& r : y_mon_idx_tbl)
    if (r[0] == caller) return r[1];
  return 30;
}

std::string_view BattleDataTables::monster_zoku_name(int zoku, bool japan) {
  if (zoku < 0 || zoku >= 5) return {};
  return japan ? zukan_zoku_name_tbl[zoku] : e_zukan_zoku_name_tbl[zoku];
}

// Party and monster element numbers are not interchangeable: 1 is water here, but fire in
// monster_zoku_name, where 0 means no element.
std::string_view BattleDataTables::party_zoku_name(int zoku, bool japan) {
  if (zoku < 0 || zoku >= 5) return {};
  return japan ? zoku_name_tbl[zoku] : e_zoku_name_tbl[zoku];
}

std::string_view BattleDataTables::hako_name(int number, bool japan) {
  if (number < 999 || number > 1004) return {};
  // Numbers start at 999, so 1004 reads index 5, the last name.
  return japan ? hako_name_tbl[number - 999] : e_hako_name_tbl[number - 999];
}
