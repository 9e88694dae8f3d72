// The monster work as far as the generated hunts read it.
#include <cstdint>

#include "battle/battle.h"
#include "core/game_system.h"
#include "tables/content/monster_file_rows.h"
#include "tables/content/monster_life_rows.h"
#include "tables/tables.h"

// pending: the whole row of the monster data file goes into the monster
// work (and the -1 / -2 forms read the bestiary's chosen monster). Today a
// monster number with bit 15 fills element 0 (image), 5 (habitat), 13
// (element) and 14 (experience at its standard level).
void Battle::monster_set(GameLib& gl, int tbl_idx, int spc) {
  if (tbl_idx < 0 || (tbl_idx & 0x8000) == 0) return;
  const int m = tbl_idx & 0x7FFF;
  if (m >= MonsterTables::MONSTER_MAX) return;
  auto& w = gl.zukan_monster_dat_tbl;
  const auto& file = monster_rows::monster_file_rows[static_cast<size_t>(m)];
  if (spc == 1) {
    gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(m);
    w[13] = file[7];
    return;
  }
  const auto& rec = MonsterTables::monster_dat_tbl2[static_cast<size_t>(m)];
  const int level = rec[3] < 1 ? 1 : rec[3] > 99 ? 99 : rec[3];
  w.fill(0);
  w[0] = rec[0];
  const uint16_t life = monster_life::monster_life_tbl[static_cast<size_t>(m)];
  w[5] = life == monster_life::kNone ? -1 : life;
  w[13] = file[7];
  w[14] = MonsterTables::monster_stat_tbl[static_cast<size_t>(level - 1)][7] * file[8] / 100;
}
