// The monsters of a battle: line-up, work rows from the data file, level
// correction, names, skill lists and the summoned monster's row.
#include "battle/monster_setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

constexpr int kMaxFileValues = 16;  // file values 0..15 fill work columns 6..21
constexpr int kNoSkill = 109;       // stands in for a skill number past the names

// Level correction: chances of +0..+4 levels by how far the party's average
// level stands above the monster's.
constexpr std::array<std::array<int, 5>, 5> kLevelBands{{{70, 25, 5, 0, 0},
                                                         {25, 50, 20, 5, 0},
                                                         {10, 20, 50, 15, 5},
                                                         {0, 10, 20, 50, 20},
                                                         {0, 10, 10, 20, 60}}};

bool dat2_row_ok(int r) { return r >= 0 && r < MonsterTables::MONSTER_MAX; }

}  // namespace

int BattleMonsters::monster_file_row(const GameLib& gl, int mon_no) const {
  if (mon_no < 0) return -1;
  // The shift comes before the bounds tests, so on difficulty 2 monster 250 must have row 350 both
  // in the tables and in the file.
  const int r = mon_no >= 200 && gl.scr_flg[flg::kDifficulty] == 2 ? mon_no + 100 : mon_no;
  if (!dat2_row_ok(r)) return -1;
  const std::span<const uint8_t> data(gl.bs().monster_all_data);
  // A row counts only when the file holds all of it: 4 + 4 C (r + 1) bytes.
  if (MonsterTables::monster_file_values(data) <= 0 || r >= MonsterTables::monster_file_records(data)) return -1;
  return r;
}

template <class LevelOf>
void BattleMonsters::monster_row_fill(GameLib& gl, int r, std::span<int32_t, 22> row, LevelOf level_of) {
  const std::span<const uint8_t> data(gl.bs().monster_all_data);
  const int values = std::min(MonsterTables::monster_file_values(data), kMaxFileValues);
  for (int k = 0; k < values; ++k) {
    int32_t v = 0;
    // A value that cannot be read ends the fill, and the remaining columns keep what they held.
    if (!MonsterTables::monster_file_value(data, r, k, v)) break;
    // Called once for each value, even for those copied unscaled. With a random level this costs
    // one draw per value, so moving the call changes the random sequence, and columns of one
    // monster can be grown at different levels.
    const int lv = level_of();
    auto& col = row[static_cast<size_t>(6 + k)];
    // These values are not stats that grow: they land unscaled in column 13 and in columns 16 to
    // 21.
    if (k == 7 || k >= 10) {
      col = v;
    } else if (k == 3 && v == -1) {
      col = -1;  // a one-damage monster keeps no defence growth
    } else {
      // The growth table has no column for value 7, so values 8 and 9 use its columns 7 and 8.
      const int f = k <= 6 ? k : k - 1;
      const int m = std::clamp(lv - 1, 0, 98);
      // The table holds hundredths and the 50 rounds to the nearest whole: growth 150 times 1
      // gives 200, so 2, while 149 gives 199, so 1. The product is taken in 64 bits so that it
      // cannot overflow; anything below 1 becomes 1.
      const int64_t t = int64_t{MonsterTables::monster_stat_tbl[static_cast<size_t>(m)][static_cast<size_t>(f)]} * v + 50;
      int64_t out = t > 99 ? t / 100 : 1;
      // The table ends at level 99. Each level beyond adds 2, so level 102 adds 6, except for
      // value 6, which stops growing.
      if (k != 6 && lv - 1 > 98) out += 2 * (lv - 1 - 98);
      col = static_cast<int32_t>(std::clamp<int64_t>(out, INT32_MIN, INT32_MAX));
    }
  }
}

void BattleMonsters::monster_set(GameLib& gl, int tbl_idx, int spc) {
  if (gl.bs().monster_all_data.empty()) return;
  struct Target {
    int n;
    std::span<int32_t, 22> row;
    int lv_slot;  // -1: btl_emy_lv is not written
    bool scaled;
  };
  // A span of fixed length has no default constructor, so each entry needs a placeholder row until
  // it is filled in.
  std::array<Target, 4> list{Target{0, gl.zukan_monster_dat_tbl, -1, false}, Target{0, gl.zukan_monster_dat_tbl, -1, false},
                             Target{0, gl.zukan_monster_dat_tbl, -1, false}, Target{0, gl.zukan_monster_dat_tbl, -1, false}};
  int count = 0;
  // Must be tested before the 0x8000 bit, which is also set in -1 and -2.
  if (tbl_idx == -1 || tbl_idx == -2) {
    list[0] = {gl.zukan_monster_group_tbl[0], gl.zukan_monster_dat_tbl, tbl_idx == -1 ? 0 : -1, true};
    count = 1;
  } else if ((tbl_idx & 0x8000) != 0) {
    // Remembered here so that a later call with -1 or -2 works on the same monster.
    gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(tbl_idx & 0x7FFF);
    list[0] = {tbl_idx & 0x7FFF, gl.zukan_monster_dat_tbl, 0, false};
    count = 1;
  } else {
    for (size_t i = 0; i < gl.bs().now_monster_group_tbl.size(); ++i) {
      const int n = gl.bs().now_monster_group_tbl[i];
      if (n < 0) continue;
      if (monster_file_row(gl, n) < 0) {
        // A monster the data file has no whole row for does not appear.
        plat::log_once("monster-set-row", "monster " + std::to_string(n) + " has no row in the monster data; left out");
        // Clearing the place also makes btl_mon_name_get pass over it, so names and work rows stay
        // in step.
        gl.bs().now_monster_group_tbl[i] = -1;
        continue;
      }
      // Rows are packed while the group table keeps its gaps: a group of 12, -1, 30, -1 fills work
      // rows 0 and 1.
      list[static_cast<size_t>(count)] = {n, gl.bs().monster_dat_tbl[static_cast<size_t>(count)], count, true};
      ++count;
    }
  }
  for (int i = 0; i < count; ++i) {
    const Target& t = list[static_cast<size_t>(i)];
    // Checked again because the single-monster cases above have not been through the check of the
    // line-up.
    const int r = monster_file_row(gl, t.n);
    if (r < 0) {
      plat::log_once("monster-set-row", "monster " + std::to_string(t.n) + " has no row in the monster data; left out");
      continue;
    }
    const auto& rec = MonsterTables::monster_dat_tbl2[static_cast<size_t>(r)];
    if (spc == 0) {
      for (int c = 0; c < 5; ++c) t.row[static_cast<size_t>(c)] = rec[static_cast<size_t>(c)];
      // The habitat the field's scan found, else the record's home map.
      const int life = dat2_row_ok(t.n) && gl.fs().monster_life_made ? gl.fs().monster_life_tbl[static_cast<size_t>(t.n)] : -1;
      t.row[5] = life != -1 ? life : MonsterTables::monster_dat(t.n, 5, -1);
    }
    const int base = rec[3];
    // Every call is a new draw when the correction applies, so the level stored in btl_emy_lv and
    // the levels used for the columns are drawn independently.
    auto level = [&] { return t.scaled ? monster_lv_hosei(gl, base) : base; };
    if (t.lv_slot >= 0) gl.bs().btl_emy_lv[static_cast<size_t>(t.lv_slot)] = static_cast<int16_t>(level());
    // By now btl_emy_lv has been written; beyond that, only column 13, taken from file value 7,
    // changes.
    if (spc != 0) {
      int32_t v = 0;
      if (MonsterTables::monster_file_value(gl.bs().monster_all_data, r, 7, v)) t.row[13] = v;
      continue;
    }
    monster_row_fill(gl, r, t.row, level);
  }
}

int BattleMonsters::party_level_mean(const GameLib& gl) const {
  int sum = 0, n = 0;
  for (int i = 0; i < 6; ++i) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    if (c < 0 || c >= 8) continue;
    sum += gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] + 1;
    ++n;
  }
  // Rounds down: stored levels 9, 10 and 12 count as 10, 11 and 13, and 34 / 3 gives 11.
  return n > 0 ? sum / n : 0;
}

int BattleMonsters::monster_lv_hosei(GameLib& gl, int lv) {
  // Returns before the draw, so battles without escape leave the random sequence alone.
  if (!gl.bs().btl_esc_flg) return lv;
  const int a = party_level_mean(gl);
  // A mean of 12 against level 10 gives band 2; 14 or more gives band 4. A party at or below the
  // monster's level uses band 0, which can still raise it by up to 2.
  const int band = a >= lv + 4 ? 4 : a >= lv + 1 ? a - lv : 0;
  int r = g.core.srnd(gl) % 100;
  const auto& row = kLevelBands[static_cast<size_t>(band)];
  for (int col = 0; col < 5; ++col) {
    // Walks the weights by subtraction: in band 2 a draw of 45 drops to 35, then 15, which is
    // under 50, so the level rises by 2. Each row sums to 100, so a draw of 0 to 99 is settled
    // inside the loop.
    if (row[static_cast<size_t>(col)] > r) return lv + col;
    r -= row[static_cast<size_t>(col)];
  }
  return lv + 4;
}

void BattleMonsters::now_monster_set(GameLib& gl, int btl_no) {
  (void)soubi_kouka_chk(gl, -1, 90);  // records the equipment; the values are not used
  (void)soubi_kouka_chk(gl, -1, 91);
  // Emptied first, so that each early return below leaves a battle without monsters instead of the
  // previous line-up.
  gl.bs().now_monster_group_tbl.fill(-1);
  gl.bs().mon_set_area_tbl.fill(-1);

  const bool single = btl_no >= 0 && (btl_no & BattleDataTables::SINGLE_KIND_BIT) != 0;
  const int s = single ? BattleDataTables::single_kind_monster(btl_no) : -1;
  if (single && s < 0) {
    plat::log_once("now-monster-single", "single-kind battle " + std::to_string(btl_no) + " names no monster");
    return;
  }
  // A single-kind battle borrows row 0, of which only the count range matters.
  const int row_no = single ? 0 : btl_no;
  if (row_no < 0 || row_no >= BattleDataTables::MONSTER_GROUP_MAX) return;
  const auto row = BattleDataTables::monster_group_row(row_no);
  // Rows from here on are fixed line-ups, copied as they stand without draws or replacements.
  if (!single && row_no >= BattleDataTables::GROUP_RANDOM_END) {
    for (size_t i = 0; i < gl.bs().now_monster_group_tbl.size() && i < row.size(); ++i) gl.bs().now_monster_group_tbl[i] = row[i];
    return;
  }
  now_monster_draw(gl, row, s);
}

void BattleMonsters::now_monster_draw(GameLib& gl, std::span<const int16_t> row, int s) {
  if (row.size() < 8) return;
  Core& core = g.core;
  Party& party = g.party;
  const bool single = s >= 0;
  int c = row[4];
  // Both ends are included: 2 and 4 give 2 plus a remainder of 0 to 2. Equal ends use no draw.
  if (row[5] > row[4]) c = row[4] + core.srnd(gl) % (row[5] - row[4] + 1);
  const int limited = single ? -1 : row[6];
  const int limit = single ? -1 : row[7];
  if (single) {
    const int z = MonsterTables::monster_dat(s, 1, 0);
    if (z == 2 || z == 3 || z == 7) c = 1;
    else if (z == 1 && c >= 3) c = 2;
  }
  c = std::clamp(c, 0, 4);
  int draws = 0, placed_limited = 0;
  for (int pos = 0; pos < c;) {
    // Rejected candidates count as draws too. Without this limit a row whose candidates are all
    // negative would loop forever; the fallback takes the current place and the line-up ends
    // there, perhaps short.
    if (draws == kDrawLimit) {
      gl.bs().now_monster_group_tbl[static_cast<size_t>(pos)] = kFallbackMonster;
      return;
    }
    ++draws;
    int cand = s;
    if (!single) {
      const int r = core.srnd(gl) % 100;
      // The four candidates have chances of 40, 26, 24 and 10 in 100.
      cand = row[r <= 39 ? 0 : r <= 65 ? 1 : r <= 89 ? 2 : 3];
    }
    if (cand >= 0) {
      // The replacement is made before the limit test, so the limit applies to the monster that
      // really appears.
      const int sub = party.chk_without_monster(gl, cand);
      if (sub >= 0) cand = sub;
    }
    // Written before the tests below: pos does not move on a rejection, so the next draw or the
    // fallback overwrites a refused candidate.
    gl.bs().now_monster_group_tbl[static_cast<size_t>(pos)] = static_cast<int16_t>(cand);
    if (cand < 0) continue;
    // A limit of -1 means no limit. With a limit of 1, the second draw of the limited monster is
    // refused and drawn again.
    if (cand == limited && limit != -1 && placed_limited >= limit) continue;
    if (cand == limited) ++placed_limited;
    ++pos;
  }
}

void BattleMonsters::btl_mon_name_get(GameLib& gl) {
  size_t j = 0;
  for (int16_t n : gl.bs().now_monster_group_tbl) {
    if (n < 0) continue;
    std::string name;
    one_btl_mon_name_get(gl, n, name);
    gl.bs().btl_mon_name[j++] = name;
  }
}

void BattleMonsters::one_btl_mon_name_get(GameLib& gl, int mon_no, std::string& out) {
  (void)gl;
  // Appends, so the caller must pass an empty string to get the name alone.
  out += BattleDataTables::monster_name(mon_no, g.japan);
}

void BattleMonsters::monster_skill_tbl_set(GameLib& gl, int m, int tbl, int cnt) {
  if (m < 0 || m >= kMonsterSlots || tbl < 0 || tbl >= static_cast<int>(BattleDataTables::monster_skill_tbl.size())) return;
  const auto& set = BattleDataTables::monster_skill_tbl[static_cast<size_t>(tbl)];
  const int names = static_cast<int>(g.japan ? BattleDataTables::skill_name_tbl.size() : BattleDataTables::e_skill_name_tbl.size());
  for (int i = 0; i < cnt && i < static_cast<int>(set.size()); ++i) {
    const int sk = set[static_cast<size_t>(i)];
    // The bound is the name table of the current language. Negative entries pass through
    // unchanged, and slots from cnt on are not touched.
    gl.bs().btl_emy_skill[static_cast<size_t>(m)][static_cast<size_t>(i)] = static_cast<int16_t>(sk >= names ? kNoSkill : sk);
  }
}

// The summoned monster's row comes from the copy of the data file read at
// start-up, grown at its base level without correction.
void BattleMonsters::shoukan_mon_set(GameLib& gl, int mon_no) {
  auto& row = gl.bs().monster_dat_tbl_uni;
  if (mon_no < 0 || mon_no >= MonsterTables::MONSTER_MAX) return;
  const auto& rec = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon_no)];
  // Set before the file is consulted, so a monster without a file row still gets these six columns
  // while the rest keep their old contents.
  for (int c = 0; c < 6; ++c) row[static_cast<size_t>(c)] = rec[static_cast<size_t>(c)];
  const int r = monster_file_row(gl, mon_no);
  if (r < 0) {
    plat::log_once("summon-row", "summoned monster " + std::to_string(mon_no) + " has no row in the monster data");
    return;
  }
  const int base = rec[3];
  // The level is a constant here, so a summon uses no random draw.
  monster_row_fill(gl, r, row, [base] { return base; });
}

void BattleMonsters::monster_data_copy(GameLib& gl, int m, int src, int mode) {
  if (m < 0 || m >= kMonsterSlots) return;
  if (mode != 0) {
    gl.bs().monster_dat_tbl[static_cast<size_t>(m)] = gl.bs().monster_dat_tbl_uni;
  } else if (src >= 0 && src < kMonsterSlots) {
    // A source slot out of range leaves the row as it was.
    gl.bs().monster_dat_tbl[static_cast<size_t>(m)] = gl.bs().monster_dat_tbl[static_cast<size_t>(src)];
  }
}

// -1 marks a map not looked up yet, since 0 is a valid result.
void BattleMonsters::map_to_scr_init() { cash_map_to_scr.fill(-1); }

int BattleMonsters::map_to_scr(int map_no) {
  if (map_no < 0 || map_no >= static_cast<int>(cash_map_to_scr.size())) return 0;
  auto& c = cash_map_to_scr[static_cast<size_t>(map_no)];
  if (c != -1) return c;
  const auto& t = WorldTables::scr_map_chg_tbl;
  // The first matching index wins and is cached through the reference. A map not found returns 0
  // without being cached, so it is searched for again next time.
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == map_no) return c = static_cast<int32_t>(i);
  return 0;
}
