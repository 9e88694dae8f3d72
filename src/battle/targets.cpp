// The monster grid, the target list of an action, the capture gauge, the
// combatant counts and the first target of a command.
#include "battle/targets.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Bits of btl_chr_flg. btl_atk_chk refuses all three, while target_reset looks only at kCannotHit
// and at the HP.
constexpr int32_t kCannotHit = 0x1000000;
constexpr int32_t kOut = 0x80000;
constexpr int32_t kLeaving = 0x20000;

// There is no bounds check, and a negative index turns into a huge unsigned one, so the range must
// be settled before the call.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

}  // namespace

// ---- grid ------------------------------------------------------------------------------

void BattleTargets::area_emy_idx_set(GameLib& gl, int area, int idx, int size) {
  // Writes idx into each cell the monster covers. Size 4 takes a cell and the one three further
  // on, size 3 a cell and the one before it, size 2 the whole grid. Area 6 is cell 1, so size 4
  // fills cells 1 and 4, and size 3 cells 1 and 0.
  auto& grid = gl.bs().area_emy_idx_tbl;
  if (area < kFirstMonsterArea || idx > 8) {
    plat::log_error("area_emy_idx_set error area=" + std::to_string(area));
    // A refused call writes nothing while any cell is free. On a full grid an index above 8 with a
    // valid area still goes on to the write.
    for (int8_t c : grid)
      if (c == -1) return;
    // A full grid and an area before the grid: there is no cell to write.
    if (area < kFirstMonsterArea) {
      plat::log_once("area-set-refused", "area_emy_idx_set: area " + std::to_string(area) + " lies before the grid; nothing written");
      return;
    }
  }
  const int e = area - kFirstMonsterArea;
  // A second cell beyond the grid is dropped silently: size 4 on area 12 writes cell 7 and skips
  // cell 10.
  auto put = [&](int cell) {
    if (cell >= 0 && cell < kGridCells) at(grid, cell) = static_cast<int8_t>(idx);
  };
  if (size == 4) {
    put(e);
    put(e + 3);
  } else if (size == 3) {
    put(e);
    put(e - 1);
  } else if (size == 2) {
    grid.fill(static_cast<int8_t>(idx));
  } else {
    put(e);
  }
}

// Tells whether a monster of this size still finds room. The pairs for sizes 3 and 4 must be free
// together, while the other sizes need just one of their cells. Cells 2, 5 and 8 are not looked at
// for any size.
int BattleTargets::area_free_chk(GameLib& gl, int size, int cnt) {
  (void)cnt;
  const auto& grid = gl.bs().area_emy_idx_tbl;
  auto free = [&](int c) { return at(grid, c) == -1; };
  auto any = [&](std::initializer_list<int> cells) {
    for (int c : cells)
      if (free(c)) return 1;
    return 0;
  };
  switch (size) {
    case 4: return (free(0) && free(3)) || (free(1) && free(4)) ? 1 : 0;
    case 2: return any({0, 1, 3, 4});
    case 3: return (free(1) && free(0)) || (free(4) && free(3)) || (free(7) && free(6)) ? 1 : 0;
    case 1: return any({0, 1, 3, 4, 6});
    default: return any({0, 1, 3, 4, 6, 7});
  }
}

int BattleTargets::area_chr_chk(GameLib& gl, int area, int mode) {
  (void)mode;
  const int e = area - kFirstMonsterArea;
  // An area outside the grid counts as occupied, so a caller looking for room does not pick it.
  if (e < 0 || e >= kGridCells) return 1;
  return at(gl.bs().area_emy_idx_tbl, e) != -1 ? 1 : 0;
}

// Clears every cell that holds idx, which frees both cells of a large monster at once; -1 empties
// the whole grid.
void BattleTargets::area_data_del(GameLib& gl, int idx) {
  for (auto& c : gl.bs().area_emy_idx_tbl)
    if (idx == -1 || c == idx) c = -1;
}

// Inside the grid the answer can be -1 for an empty cell. Outside it, an area up to 4 and below
// the party size is returned as the index itself, and anything else gives the first monster slot.
int BattleTargets::area_emy_idx_get(GameLib& gl, int area) {
  const int e = area - kFirstMonsterArea;
  if (e >= 0 && e < kGridCells) return at(gl.bs().area_emy_idx_tbl, e);
  if (area <= 4 && area < gl.bs().btl_ply_max) return area;
  return gl.bs().btl_ply_max;
}

// Unlike area_emy_idx_get, this searches the party by the area each member stands on and answers
// -1 when nobody is there.
int BattleTargets::area_chr_idx_get(GameLib& gl, int area) {
  const int e = area - kFirstMonsterArea;
  if (e >= 0 && e < kGridCells) return at(gl.bs().area_emy_idx_tbl, e);
  if (area < 0 || area > 4) return -1;
  for (int i = 0; i < gl.bs().btl_ply_max; ++i)
    if (at(gl.bs().btl_chr_area, i) == area) return i;
  return -1;
}

// ---- recount and tests ------------------------------------------------------------------

int BattleTargets::emy_zenmetu_chk(GameLib& gl) {
  // n counts the fallen of both sides, m the monsters still alive.
  const int end = std::min(gl.bs().btl_chr_max, kBattleSlots);
  int n = 0, m = 0;
  for (int i = 0; i < end; ++i) {
    if (at(gl.bs().btl_chr_hp, i) < 1) ++n;
    if (i >= gl.bs().btl_ply_max && at(gl.bs().btl_chr_hp, i) > 0) ++m;
  }
  // btl_chr_death is refreshed only when the number of living monsters has changed; a party
  // member's fall alone does not update it.
  if (m == gl.bs().btl_mst_max) return 0;
  gl.bs().btl_mst_max = static_cast<int16_t>(m);
  gl.bs().btl_chr_death = n;
  // Reports 1 only while more monsters live than takara_num: going from 3 to 2 gives 1 with
  // takara_num 0, but 0 with takara_num 2.
  return gl.bs().takara_num < m ? 1 : 0;
}

// Tests flags only. A combatant with no HP left still passes, so callers that need a living target
// must check HP themselves.
int BattleTargets::btl_atk_chk(GameLib& gl, int tag) {
  if (tag < 0 || tag >= kBattleSlots) return 0;
  return (at(gl.bs().btl_chr_flg, tag) & (kLeaving | kOut | kCannotHit)) == 0 ? 1 : 0;
}

// ---- target list -------------------------------------------------------------------------

void BattleTargets::btl_target_reset(GameLib& gl) {
  // Runs before a new list is built. The -1 entries are the free places btl_target_set_sub
  // searches for, and tag_set_idx_max bounds the loops over the list. emy_attack_flg survives when
  // the phase is kActionEnd.
  gl.bs().reflect_cnt = gl.bs().reflect_cnt_keep = 0;
  if (gl.bs().btl_pha != bpha::kActionEnd) gl.bs().emy_attack_flg = false;
  gl.bs().btl_tag_set_tbl.fill(-1);
  gl.bs().tag_set_idx_max = 0;
  gl.bs().top_tag_idx = -1;
}

// Keeps idx while it can be hit, otherwise finds a replacement on the same side: mode 0 in a fixed
// order, any other mode at random. An index below the party size, negative ones included, counts
// as party.
int BattleTargets::target_reset(GameLib& gl, int idx, int mode) {
  auto hittable = [&gl](int i) {
    return i >= 0 && i < kBattleSlots && at(gl.bs().btl_chr_hp, i) >= 1 && (at(gl.bs().btl_chr_flg, i) & kCannotHit) == 0;
  };
  if (hittable(idx)) return idx;
  const bool party = idx < gl.bs().btl_ply_max;
  const auto [first, end] = side_slots(gl, !party);
  if (mode == 0) {
    if (party) {
      for (int i = first; i < end; ++i)
        if (hittable(i)) return i;
      return 0;
    }
    // The living monster on the lowest area, whatever its index.
    for (int area = kFirstMonsterArea; area < kFirstMonsterArea + kGridCells; ++area)
      for (int i = first; i < end; ++i)
        if (at(gl.bs().btl_chr_area, i) == area && hittable(i)) return i;
    // Reached when no hittable monster stands on a grid area. The first monster slot is tried once
    // more, then 0 is returned, which is a party index.
    return hittable(gl.bs().btl_ply_max) ? gl.bs().btl_ply_max : 0;
  }
  // The random loop below ends only on a hit, so a side with nobody to hit must leave here.
  bool any = false;
  for (int i = first; i < end; ++i) any = any || hittable(i);
  if (!any) return first;
  Core& core = g.core;
  // Each candidate is taken with a chance of one half per pass, which favours lower slots: with
  // two candidates and even draws, the first is taken two times in three.
  for (;;)
    for (int i = first; i < end; ++i)
      if (hittable(i) && core.srnd(gl) % 100 < 50) return i;
}

int BattleTargets::btl_target_set(GameLib& gl, int idx) { return btl_target_set_sub(gl, idx, 0); }

// Records one target and returns the one really recorded, which is the actor after a reflection.
// Duplicates are not filtered out. When the list is full, idx comes back unrecorded.
int BattleTargets::btl_target_set_sub(GameLib& gl, int idx, int mode) {
  auto& list = gl.bs().btl_tag_set_tbl;
  const auto it = std::find(list.begin(), list.end(), static_cast<int16_t>(-1));
  if (it == list.end()) return idx;
  Battle& b = g.battle;
  const int actor = gl.bs().btl_act_que_tbl[0];
  // No reflection while the player is still choosing, so the preview shows the chosen target, and
  // none when the actor targets itself.
  if (gl.bs().btl_pha != bpha::kTargetAlly && gl.bs().btl_pha != bpha::kTargetEnemy && idx != actor &&
      idx >= 0 && idx < kBattleSlots && b.reflect_chk(gl, idx)) {
    if (mode == 1) {
      b.efe_pos_set(gl, idx, 0);
      const glm::vec3 p = b.tag_pos_vec_get(gl, idx);
      b.effect_request_sub(gl, idx < gl.bs().btl_ply_max ? 438 : 439, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], idx + 1, 0,
                           1.0f, 0, p, p);
    }
    at(gl.bs().btl_ref_draw_time, idx) = 3;
    idx = actor;  // the spell comes back to its caster
    gl.bs().reflect_cnt = static_cast<int8_t>(gl.bs().reflect_cnt + 5);
  }
  *it = static_cast<int16_t>(idx);
  const int pos = static_cast<int>(it - list.begin());
  // The count only grows here; btl_target_reset brings it back to 0.
  if (pos + 1 > gl.bs().tag_set_idx_max) gl.bs().tag_set_idx_max = static_cast<int16_t>(pos + 1);
  return idx;
}

int BattleTargets::fast_area_tag_get(GameLib& gl, int mode, int hp_chk_mode, int forward_chk_flg) {
  if (mode == 0) return -1;
  // Areas 14 to 17 lie past the grid, where area_emy_idx_get answers with the first monster slot.
  // That slot is therefore tested even if it holds no cell.
  for (int area = kFirstMonsterArea; area <= 17; ++area) {
    const int i = area_emy_idx_get(gl, area);
    if (i < 0 || i >= kBattleSlots || (at(gl.bs().btl_chr_flg, i) & kLeaving) != 0) continue;
    const bool alive = at(gl.bs().btl_chr_hp, i) >= 1;
    // Mode 0 wants the living, mode 1 the fallen. Any other value rejects everyone, and the result
    // is btl_ply_max.
    if (hp_chk_mode == 0 ? !alive : hp_chk_mode == 1 ? alive : true) continue;
    if (forward_chk_flg != 0 && at(gl.bs().btl_chr_pos, i) != 0) continue;
    return i;
  }
  return gl.bs().btl_ply_max;
}

int BattleTargets::atk_hani_chg_soubi_chk(GameLib& gl, int idx, int mode) {
  auto has = [&](int code) { return soubi_kouka_chk(gl, idx, code) != 0; };
  switch (mode) {
    case 0: return has(5) ? 1 : 0;
    case 1: return has(4) ? 2 : 0;
    case 2: return has(6) ? 3 : 0;
    // Effect 6 wins over 4, and 4 over 5, so a member with both 4 and 5 gets 2.
    case -1: return has(6) ? 3 : has(4) ? 2 : has(5) ? 1 : 0;
    default: return 0;
  }
}

// ---- the first target of a command ---------------------------------------------------------

void BattleTargets::fast_tag_set(GameLib& gl, int mode) {
  // A sel_mode of 0 places the cursor anew instead of keeping it.
  fast_tag_set_sub(gl, mode, 0, skill_col(gl.bs().skillIdxSta, BattleDataTables::SKL_TARGET));
}

void BattleTargets::fast_tag_set_sub(GameLib& gl, int mode, int sel_mode, int target) {
  // Any mode but 0 offers a monster, mode 0 a party member. The old list must go first, since both
  // branches append to it.
  btl_target_reset(gl);
  gl.bs().area_check = 0;
  if (mode != 0) {
    int cell = 0;
    // A remembered choice wins over the search and brings its own cell along.
    if (gl.bs().com_set_selUse != -1) {
      gl.selUse = gl.bs().com_set_selUse;
      cell = gl.bs().com_set_area_check;
    } else {
      // selUse counts from the first monster: with three party members, combatant 4 on area 6
      // gives selUse 1 and cell 1. Ranges 4 and 6 search the front position only.
      if (sel_mode == 0) gl.selUse = fast_area_tag_get(gl, 1, 0, target == 4 || target == 6 ? 1 : 0) - gl.bs().btl_ply_max;
      const int i = gl.selUse + gl.bs().btl_ply_max;
      cell = i >= 0 && i < kBattleSlots ? at(gl.bs().btl_chr_area, i) - kFirstMonsterArea : 0;
    }
    if (gl.selUse < 0) {
      gl.selUse = 0;
      cell = 0;
    }
    gl.bs().area_check = cell;
    skl_target_set_sub(gl, gl.selUse + gl.bs().btl_ply_max, target, 0);
    return;
  }

  const int skill = gl.bs().skillIdxSta;
  const bool item = gl.bs().btl_com_dat == bcom::kItem;
  // The clamp keeps the list access valid. Commands other than an item get -1, which matches none
  // of the item tests below.
  const int use_type = item ? ItemTables::item_dat(at(gl.have_item_list, std::clamp(gl.itemIdx, 0, 699)), 2, -1) : -1;
  const bool revive_skill = (gl.bs().btl_com_dat == bcom::kMagic || gl.bs().btl_com_dat == 10) &&
                            skill_col(skill, BattleDataTables::SKL_EFFECT1) == 22;
  const bool revive_item = use_type == 33 || use_type == 34;
  const bool any_item = use_type == 79 || use_type == 45;
  const bool front = target == 4 || target == 5 || target == 6;
  if (sel_mode != 0) {
    // the cursor stays
  } else if (target == 2 || skill_col(skill, BattleDataTables::SKL_PARAM1) == -2) {
    // Range 2 and skills with parameter -2 put the cursor on the acting combatant.
    gl.selUse = gl.bs().btl_act_que_tbl[0];
  } else {
    const int n = std::min<int>(gl.bs().btl_ply_max, kMonsterSlots);
    int pick = -1;
    for (int i = 0; i < n && pick < 0; ++i) {
      const int32_t f = at(gl.bs().btl_chr_flg, i);
      if ((f & (bcf::kOut | bcf::kHidden)) != 0) continue;
      const int hp = at(gl.bs().btl_chr_hp, i);
      if (revive_skill || revive_item) {
        // Reviving looks for a fallen member, the reverse of the living one wanted below.
        if (hp <= 0 && (f & kOut) == 0) pick = i;
      } else if (any_item) {
        pick = i;
      } else if (hp >= 1 && (!front || at(gl.bs().btl_chr_pos, i) == 0)) {
        pick = i;
      }
    }
    // Nobody fitted, so the first living member is offered: a reviving item with no one fallen, or
    // a front range with everyone further back. If this fails too, the cursor stays where it was.
    for (int i = 0; i < n && pick < 0; ++i)
      if (at(gl.bs().btl_chr_hp, i) >= 1 && (at(gl.bs().btl_chr_flg, i) & (bcf::kOut | bcf::kHidden)) == 0) pick = i;
    if (pick >= 0) gl.selUse = pick;
  }
  // These cases record exactly the combatant under the cursor and do not go through the range
  // code.
  if (revive_skill || revive_item || any_item) btl_target_set_sub(gl, gl.selUse, 0);
  else skl_target_set_sub(gl, gl.selUse, target, 0);
  // For the party area_check holds the area number itself, while the monster branch stores the
  // grid cell counted from 0.
  if (gl.selUse >= 0 && gl.selUse < kBattleSlots) gl.bs().area_check = at(gl.bs().btl_chr_area, gl.selUse);
}

// ---- capture gauge and counts ----------------------------------------------------------------

int BattleTargets::hokaku_emy_chk(GameLib& gl, int mon_idx) {
  if (mon_idx < 0 || mon_idx >= kMonsterSlots) return 0;
  // Any one of the five bits in the mask is enough.
  return (at(gl.bs().monster_dat_tbl, mon_idx)[21] & 0x78400) != 0 ? 1 : 0;
}

int BattleTargets::get_hokaku_gage_num(GameLib& gl, int x) {
  const int m = x - gl.bs().btl_ply_max;
  if (x < 0 || x >= kBattleSlots || m < 0 || m >= kMonsterSlots) return 0;
  const int P = g.battle.party_level_mean(gl);
  const int d = P - at(gl.bs().btl_emy_lv, m);
  // The level part runs from -50 to 50, five points per level. Party mean 10 against level 20
  // gives -50; 20 of 200 HP adds 90 * 12 / 10 = 108, poison adds 5, and the gauge shows 63 if the
  // correction is 0.
  int v = d >= 11 ? 50 : 5 * std::max(d, -10);
  const int64_t h = at(gl.bs().btl_chr_hp, x), H = at(gl.bs().btl_chr_hp_max, x);
  if (H > 0) v += static_cast<int>((100 - h * 100 / H) * 12 / 10);
  const int32_t st = at(gl.bs().btl_chr_stat, x);
  if ((st & bst::kPoison) != 0) v += 5;
  if ((st & bst::kParalysis) != 0) v += 10;
  if ((st & bst::kSleep) != 0) v += 20;
  if ((st & bst::kSilence) != 0) v += 5;
  v = std::clamp(v + at(gl.bs().btl_emy_hokaku_gage_hosei, m), 0, 100);
  // The gauge reads 0 until HP falls below a fifth of the maximum, unless one of the two flags
  // lifts that condition.
  return gl.bs().trap_btl_flg || gl.bs().btl_esc_flg || h < H * 20 / 100 ? v : 0;
}

// The end is exclusive and capped at the slot count. With no monsters the range is empty, so loops
// over it do nothing.
std::pair<int, int> BattleTargets::side_slots(const GameLib& gl, bool monsters) const {
  if (monsters) return {gl.bs().btl_ply_max, std::min(gl.bs().btl_chr_max, kBattleSlots)};
  return {0, std::min<int>(gl.bs().btl_ply_max, kBattleSlots)};
}

// Mode 1 counts living monsters, other modes the party; mode 2 also leaves out members whose
// status keeps them from acting.
int BattleTargets::living_chr_get(GameLib& gl, int mode) {
  const auto [first, end] = side_slots(gl, mode == 1);
  int n = 0;
  for (int i = first; i < end; ++i)
    if (at(gl.bs().btl_chr_hp, i) >= 1 && (mode != 2 || (at(gl.bs().btl_chr_stat, i) & (bst::kCannotAct | bst::kStatus18)) == 0)) ++n;
  return n;
}

// Counts by the flag alone, whatever the HP.
int BattleTargets::jyogai_chk(GameLib& gl, int mode) {
  const auto [first, end] = side_slots(gl, mode == 1);
  int n = 0;
  for (int i = first; i < end; ++i)
    if ((at(gl.bs().btl_chr_flg, i) & kOut) != 0) ++n;
  return n;
}

int BattleTargets::target_set_chk(GameLib& gl, int idx) {
  // The clamp keeps the scan inside the list, and an empty list gives 0.
  const int n = std::clamp<int>(gl.bs().tag_set_idx_max, 0, kTargetList);
  for (int k = 0; k < n; ++k)
    if (at(gl.bs().btl_tag_set_tbl, k) == idx) return 1;
  return 0;
}

// Returns 1 for items the rule does not cover: unknown ones, short rows and rows without bit
// 0x800.
int BattleTargets::exp_up_item_use_chk(GameLib& gl, int item) {
  if (item < 0 || item >= static_cast<int>(ItemTables::item_effect_no_tbl.size())) return 1;
  const auto w = ItemTables::item_effect_no_tbl[static_cast<size_t>(item)];
  if (w.size() < 4 || (w[2] & 0x800) == 0) return 1;
  if (training_no(gl.scr_hensu[hensu::kMessageGameParam]) || gl.scr_flg[flg::kGameOverChoice] == 1) return 0;
  // For covered items a fourth entry of 0, 1 or 2 gives 0; 3 and above or a negative value gives
  // 1.
  return w[3] >= 3 || w[3] < 0 ? 1 : 0;
}
