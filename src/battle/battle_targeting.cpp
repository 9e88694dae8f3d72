// The target list by range: the group ranges with their target rules, the
// target of a confused actor, the hit stagger over the grid, the preview
// counts of the enemy's plans and the small target queries.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/targets.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;

using BD = BattleDataTables;
constexpr int32_t kCannotHit = 0x1000000;
constexpr int32_t kOut = 0x80000;
constexpr int kLastPartySkill = 150;

bool one_of(int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); }

// Areas from 5 upward are laid out three to a row, so the remainder is the lane: area 9 gives (9 -
// 5) % 3 = 1. An area below 5 can give a negative result, so this fits the monster grid.
int lane_of(const GameLib& gl, int i) { return (at(gl.bs().btl_chr_area, i) - 5) % 3; }

}  // namespace

// The clamp matters because the pickers use an itemIdx of -1 for "nothing found"; such an index
// reads entry 0 instead of running off the list.
int BattleTargets::current_item_no(GameLib& gl) const {
  return at(gl.have_item_list, std::clamp(gl.itemIdx, 0, static_cast<int>(gl.have_item_list.size()) - 1));
}

// Works in two steps: first a rule is chosen from the equipment, the actor's flags or the range
// code, then the rule is expanded over the side that slot idx stands on. Every slot found goes
// through append, so one expansion serves both the real target list (mode 0 or 1) and the preview
// counts of a monster's plan (mode 2 and up).
void BattleTargets::skl_target_set_sub(GameLib& gl, int idx, int tag, int mode) {
  const int actor = gl.bs().btl_act_que_tbl[0];
  auto append = [&](int i) {
    if (mode <= 1) {
      btl_target_set_sub(gl, i, mode);
      return;
    }
    const int m = actor - gl.bs().btl_ply_max;
    // The preview table is indexed by monster number and target slot, both counted from 0. A party
    // actor gives a negative m and leaves no preview.
    if (m < 0 || m >= kMonsterSlots || i < 0 || i >= kMonsterSlots) return;
    at(at(at(gl.bs().emy_chk_think_target, m), 0), i) = get_chk_think_target_cnt(gl, actor, i);
  };
  enum class Rule { kNone, kSingle, kFront, kRow, kColumn, kSide, kEveryone };
  Rule rule = Rule::kNone;
  // For a party member's plain attack the equipment decides and the range code is ignored. With
  // several of these effects, 4 wins over 5 and 5 over 6.
  if (gl.bs().btl_com_dat == bcom::kAttack && actor >= 0 && actor < gl.bs().btl_ply_max) {
    rule = soubi_kouka_chk(gl, actor, 4) != 0   ? Rule::kSide
           : soubi_kouka_chk(gl, actor, 5) != 0 ? Rule::kRow
           : soubi_kouka_chk(gl, actor, 6) != 0 ? Rule::kColumn
                                                : Rule::kSingle;
  } else if (actor >= 0 && actor < kBattleSlots && (at(gl.bs().btl_chr_flg, actor) & 0x200000) != 0 &&
             (gl.bs().btl_pha == bpha::kTargetAlly || gl.bs().btl_pha == bpha::kTargetEnemy)) {
    // During target choice, flag 0x200000 on the actor narrows any range to one target, so this
    // test has to come before the range codes are read.
    rule = Rule::kSingle;
  } else if (one_of(tag, {0, 1, 2, 5})) {
    rule = Rule::kSingle;
  } else if (tag == 4 || tag == 6) {
    rule = Rule::kFront;
  } else if (tag == 7 || tag == 8) {
    rule = Rule::kRow;
  } else if (tag == 10 || tag == 11) {
    rule = Rule::kColumn;
  } else if (tag == 12 || tag == 13 || tag >= 16) {
    rule = Rule::kSide;
  } else if (tag == 14 || tag == 15) {
    rule = Rule::kEveryone;
  }
  // Codes 3 and 9 and negative ones match no rule, so nothing is appended for them.
  if (rule == Rule::kNone || idx < 0 || idx >= kBattleSlots) return;
  const bool party_side = idx < gl.bs().btl_ply_max;
  const auto [first, end] = side_slots(gl, !party_side);
  switch (rule) {
    case Rule::kSingle:
      append(idx);
      break;
    case Rule::kFront:
      // A size 2 combatant counts as front wherever it stands. This rule tests HP and flags itself
      // instead of calling zen_tag_chk, so the skill's own exclusions do not apply here.
      for (int i = first; i < end; ++i)
        if ((at(gl.bs().btl_chr_pos, i) == 0 || at(gl.bs().btl_chr_size, i) == 2) && at(gl.bs().btl_chr_hp, i) >= 1 &&
            (at(gl.bs().btl_chr_flg, i) & (kOut | kCannotHit)) == 0)
          append(i);
      break;
    case Rule::kRow:
      // The party has no lanes to sweep, so a row attack on it hits the chosen member alone.
      if (party_side) {
        append(idx);
        break;
      }
      for (int i = first; i < end; ++i) {
        const int lane = lane_of(gl, i);
        // A size 3 monster also fills the lane before its own: standing in lane 2, it is hit by an
        // attack aimed at lane 1 as well.
        if (zen_tag_chk(gl, i) != 0 && (lane == lane_of(gl, idx) || (at(gl.bs().btl_chr_size, i) == 3 && lane - 1 == lane_of(gl, idx))))
          append(i);
      }
      break;
    case Rule::kColumn:
      for (int i = first; i < end; ++i) {
        if (zen_tag_chk(gl, i) == 0) continue;
        // A size 4 monster also fills the row behind it. At area 6 its rear row is (6 + 3 - 5) / 3
        // = 1, the same row as a target at area 9, (9 - 5) / 3 = 1, so it is hit too.
        const bool rear = at(gl.bs().btl_chr_size, i) == 4 && (at(gl.bs().btl_chr_area, i) + 3 - 5) / 3 == (at(gl.bs().btl_chr_area, idx) - 5) / 3;
        if (at(gl.bs().btl_chr_pos, i) == at(gl.bs().btl_chr_pos, idx) || at(gl.bs().btl_chr_size, i) == 2 || rear) append(i);
      }
      break;
    case Rule::kSide:
      for (int i = first; i < end; ++i)
        if (zen_tag_chk(gl, i) != 0) append(i);
      break;
    case Rule::kEveryone:
      for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i)
        if (zen_tag_chk(gl, i) != 0) append(i);
      break;
    case Rule::kNone:
      break;
  }
}

void BattleTargets::skl_target_set(GameLib& gl, int idx, int tag) { skl_target_set_sub(gl, idx, tag, 0); }

// Answers 1 when the slot may be taken into a group range. The skill is read from skillIdxSta and
// the actor from the head of the action queue, so both must be set before the target list is
// built.
int BattleTargets::zen_tag_chk(GameLib& gl, int idx) {
  if (idx < 0 || idx >= kBattleSlots) return 0;
  const int s = gl.bs().skillIdxSta;
  const int type = skill_col(s, BD::SKL_EFFECT1);
  const int kind = skill_col(s, BD::SKL_KIND);
  const int range = skill_col(s, BD::SKL_TARGET);
  const int actor = gl.bs().btl_act_que_tbl[0];
  const int use = gl.bs().btl_com_dat == bcom::kItem ? ItemTables::item_dat(current_item_no(gl), 2, -1) : -1;
  const bool any_item = use == 79 || use == 45;
  // The fallen are taken for effects 22 and 92 and for item uses 79 and 45. Effect 22 in turn
  // refuses the living, while 92 and the two item uses accept both.
  if (at(gl.bs().btl_chr_hp, idx) < 1) {
    if (type != 22 && type != 92 && !any_item) return 0;
  } else if (type == 22 && !any_item) {
    return 0;
  }
  if (skill_col(s, BD::SKL_PARAM1) == -6 && idx == actor) return 0;
  const int32_t f = at(gl.bs().btl_chr_flg, idx);
  if ((f & kCannotHit) != 0) return 0;
  if (skill_col(s, BD::SKL_PARAM2) == -10 && idx < gl.bs().btl_ply_max &&
      gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)] == 0)
    return 0;
  if ((f & kOut) != 0 && (kind == 10 || kind == 11 || range == 14 || range == 15)) return 0;
  if (s > kLastPartySkill) return 1;
  // These ranges leave out the actor himself, unless the skill is of kind 11. Skills numbered
  // above 150 have already been accepted by the line before.
  if ((one_of(range, {6, 8, 11, 13}) || (range == 12 && (kind == 1 || kind == 2))) && idx == actor && kind != 11) return 0;
  return 1;
}

int BattleTargets::konran_skl_tag_chk(GameLib& gl, int idx, int tag, int skl_idx) {
  Core& core = g.core;
  if ((gl.bs().btl_com_dat == bcom::kMagic || gl.bs().btl_com_dat == bcom::kArt) && skill_col(skl_idx, BD::SKL_PARAM1) == -2) return idx;
  // One time in five the chosen target stands. The draw after this one is thrown away but still
  // advances the generator; dropping it would shift every later random result.
  if (core.srnd(gl) % 100 < 20) return tag;
  (void)core.srnd(gl);
  if (tag_emy_chr_chg_chk(gl) == 0) return tag;
  const int r = core.srnd(gl);
  int cand = 0;
  // The replacement comes from the same side as the old target. With 4 party slots, 3 monsters and
  // r = 7, a monster target becomes 4 + 7 % 3 = slot 5. The zero tests keep an empty side from
  // dividing by zero.
  if (tag < gl.bs().btl_ply_max) cand = gl.bs().btl_ply_max > 0 ? r % gl.bs().btl_ply_max : 0;
  else cand = gl.bs().btl_ply_max + (gl.bs().btl_emy_max > 0 ? r % gl.bs().btl_emy_max : 0);
  return target_reset(gl, cand, 1);
}

// Answers 0 when the chosen target has to stay as it is, 1 when another may replace it. Items are
// judged by their effect bits, skills by range, effect and who is still standing; any other
// command allows the change.
int BattleTargets::tag_emy_chr_chg_chk(GameLib& gl) {
  if (gl.ss().selBtl == 1) {
    const int bits = ItemTables::item_effect(current_item_no(gl), 2, 0);
    return (bits & (0x200 | 0x10000 | 0x20000 | 0x80000 | 0x100000 | 0x40000000)) != 0 ? 0 : 1;
  }
  if (gl.ss().selBtl != 2 && gl.ss().selBtl != 99) return 1;
  const int s = gl.bs().skillIdxSta;
  const int type = skill_col(s, BD::SKL_EFFECT1);
  const int kind = skill_col(s, BD::SKL_KIND);
  const int range = skill_col(s, BD::SKL_TARGET);
  if ((one_of(range, {6, 8, 11, 13, 15}) || (range == 12 && (kind == 1 || kind == 2))) && living_chr_get(gl, 0) <= 1 &&
      s >= 87 && s <= kLastPartySkill)
    return 0;
  if (one_of(type, {22, 60, 67, 85, 92, 147, 176})) return 0;
  if (range == 2) return 0;
  if (one_of(type, {36, 37, 94, 151, 166, 224})) return 0;
  // These ranges need a living party member in position 0; without one the target is left alone.
  if (one_of(range, {4, 5, 6})) {
    bool front = false;
    for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i)
      front = front || (at(gl.bs().btl_chr_pos, i) == 0 && at(gl.bs().btl_chr_hp, i) >= 1);
    if (!front) return 0;
  }
  return 1;
}

// Gives the targets of a group hit rising delays in area order rather than list order, 6 apart:
// three targets get 0, 6 and 12. Just the check flags are cleared, so a wait time is current only
// where its flag is set.
void BattleTargets::tag_req_wait_set(GameLib& gl, int tag) {
  if (gl.bs().btl_auto_flg_chg_chk_flg || gl.sys_save[sys::kBattleEffects] != 1 || gl.bs().btl_auto_flg) return;
  gl.bs().btl_req_wait_time_chk.fill(false);
  const bool party = tag >= 0 && tag < gl.bs().btl_ply_max;
  const int first = party ? 0 : kFirstMonsterArea;
  const int last = party ? gl.bs().btl_ply_max - 1 : kFirstMonsterArea + kGridCells - 1;
  const int n = std::clamp<int>(gl.bs().tag_set_idx_max, 0, kTargetList);
  int delay = 0;
  for (int area = first; area <= last; ++area) {
    const int i = area_emy_idx_get(gl, area);
    // The flag also keeps a monster found under several areas from being counted twice and pushing
    // the later ones back.
    if (i < 0 || i >= kBattleSlots || at(gl.bs().btl_req_wait_time_chk, i)) continue;
    if (std::find(gl.bs().btl_tag_set_tbl.begin(), gl.bs().btl_tag_set_tbl.begin() + n, static_cast<int16_t>(i)) ==
        gl.bs().btl_tag_set_tbl.begin() + n)
      continue;
    // The wait is stored in a signed byte, hence the cap at 127.
    at(gl.bs().btl_req_wait_time, i) = static_cast<int8_t>(std::min(delay, 127));
    at(gl.bs().btl_req_wait_time_chk, i) = true;
    delay += 6;
  }
}

int BattleTargets::tag_sel_chk(GameLib& gl, int tag) {
  return std::find(gl.bs().btl_tag_set_tbl.begin(), gl.bs().btl_tag_set_tbl.end(), static_cast<int16_t>(tag)) != gl.bs().btl_tag_set_tbl.end()
             ? 1
             : 0;
}

// Takes the highest preview count the other monsters hold on this slot and adds one: counts of 2
// and 1 give 3. The monster's own entry is skipped, so working out its plan again does not raise
// the number.
int BattleTargets::get_chk_think_target_cnt(GameLib& gl, int emy_idx, int ply_idx) {
  int best = 0;
  if (ply_idx < 0 || ply_idx >= kMonsterSlots) return 1;
  for (int o = gl.bs().btl_ply_max; o < std::min(gl.bs().btl_chr_max, kBattleSlots); ++o) {
    const int om = o - gl.bs().btl_ply_max;
    if (o == emy_idx || om >= kMonsterSlots) continue;
    best = std::max(best, at(at(at(gl.bs().emy_chk_think_target, om), 0), ply_idx));
  }
  return best + 1;
}

int BattleTargets::chr_grp_chk(GameLib& gl, int idx, int idx2) {
  return (idx < gl.bs().btl_ply_max) == (idx2 < gl.bs().btl_ply_max) ? 1 : 0;
}

void BattleTargets::btl_emy_pos_chg_chk(GameLib& gl) { (void)gl; }

// Finds the next living combatant when the cursor moves. Modes 0 and 1 answer with a value derived
// from the monster's area, other modes with a party slot. When nobody living is found, all of them
// return area_check - 1.
int BattleTargets::emy_pos_sel_get(GameLib& gl, int mode, int add) {
  const int result = gl.bs().area_check - 1;
  const auto [mf, me] = side_slots(gl, true);
  auto alive = [&](int i) { return at(gl.bs().btl_chr_hp, i) >= 1; };
  if (mode == 0) {
    int lane = gl.bs().area_check % 3;
    for (int t = 0; t < 3; ++t) {
      // Adding 2 modulo 3 is one step back without going negative: lane 0 goes to 2. The third try
      // returns to the starting lane, so another monster there can still be found.
      lane = add == 1 ? (lane + 1) % 3 : (lane + 2) % 3;
      for (int i = mf; i < me; ++i)
        if (alive(i) && lane_of(gl, i) == lane) return at(gl.bs().btl_chr_area, i) - 5 + add;
    }
    return result;
  }
  if (mode == 1) {
    // An area_check of -2 to 2 starts with rank 1, any other with rank 0: 1 gives 3, which is
    // inside 0..4, while 4 gives 6. The second try takes the other rank.
    int rank = gl.bs().area_check + 2 >= 0 && gl.bs().area_check + 2 <= 4 ? 1 : 0;
    for (int t = 0; t < 2; ++t, rank = 1 - rank)
      for (int i = mf; i < me; ++i)
        if (alive(i) && at(gl.bs().btl_chr_pos, i) == rank) return at(gl.bs().btl_chr_area, i) - 6;
    return result;
  }
  const auto [pf, pe] = side_slots(gl, false);
  // Without a valid selected slot the search starts from rank 0, so the first rank tried is 1 or 2
  // by direction.
  int rank = gl.selUse >= 0 && gl.selUse < kBattleSlots ? at(gl.bs().btl_chr_pos, gl.selUse) : 0;
  for (int t = 0; t < 3; ++t) {
    rank = add == 1 ? (rank + 1) % 3 : (rank + 2) % 3;
    for (int i = pf; i < pe; ++i)
      if (alive(i) && at(gl.bs().btl_chr_pos, i) == rank) return i;
  }
  return result;
}
