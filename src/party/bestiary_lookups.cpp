// The bestiary's lookups: the queue through which a battle reports the
// monsters it met, and which monsters count as bosses, human-like or met
// only in traps.
#include <algorithm>

#include "core/game_system.h"
#include "field/field_state.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

struct FlushTarget {
  Party* party;
  GameLib* gl;
};

// A full queue is applied at once, each monster at the level queued for it.
void apply_queue(ItemTables& t, void* ctx) {
  (void)t;
  auto* f = static_cast<FlushTarget*>(ctx);
  f->party->monster_zukan_info_set_ctrl(*f->gl);
}

}  // namespace

bool Party::bestiary_monster(int mon) { return mon >= 0 && mon < kBestiaryMonsters; }

void Party::monster_zukan_info_set_req(GameLib& gl, int mon, int level) {
  if (!bestiary_monster(mon) || BattleDataTables::mon_zukan_narabi_tbl_chk(mon, g.japan) == 0) return;
  FlushTarget f{this, &gl};
  g.tables.monster_info_req_push(mon, level, apply_queue, &f);
}

int Party::monster_boss_chk(int mon) {
  if (mon == 242) return 0;
  const bool boss = (mon >= 84 && mon <= 89) || (mon >= 164 && mon <= 166) || (mon >= 200 && mon <= 248) || mon == 301;
  return boss ? 1 : 0;
}

int Party::monster_human_chk(int mon) {
  static constexpr int kHuman[] = {201, 208, 212, 213, 215, 218, 219, 222, 225, 226, 301};
  return std::find(std::begin(kHuman), std::end(kHuman), mon) != std::end(kHuman) ? 1 : 0;
}

int Party::monster_trap_only_chk(const GameLib& gl, int mon) {
  // A monster is trap-only when no map's encounter groups hold it (the
  // habitat scan of the first map load has found no habitat for it).
  const int len = gl.fs().monster_life_made ? static_cast<int>(gl.fs().monster_life_tbl.size()) : 0;
  if (mon < 0 || mon >= len) return 0;
  return gl.fs().monster_life_tbl[static_cast<size_t>(mon)] == -1 && monster_boss_chk(mon) == 0 ? 1 : 0;
}
