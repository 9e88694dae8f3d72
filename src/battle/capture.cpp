// Capturing monsters and the party's cannon: the capture chance, the marks
// of the monsters caught in an action, their registration into the carried
// and home materials (or the waiting list when both are full), the cannon's
// element charges and the cannon shot that fires a captured monster.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

constexpr int kCaughtBit = 0x00200000;
constexpr int kLargeBit = 0x00400000;
constexpr int kCannonSkill = 258;
// The highest total that still has room. The cannon code addresses 6 carried and 100 home places,
// so at 105 one place is free and at 106 none.
constexpr int kMaterialRoomMax = 105;
constexpr int kCaptureOption = 33;
// Percentages indexed by the class that a capture skill's row gives for the monster's kind; a
// higher class is harder to catch.
constexpr std::array<int, 4> kClassValue{160, 80, 50, 25};
// The kind bits of a capturable monster, in the order they pick a column.
constexpr std::array<int32_t, 5> kKindBits{0x00008000, 0x00010000, 0x00020000, 0x00040000, 0x00000400};

// Turns the gauge into steps, so values within a band count the same: 80 gives 75, and 50 gives
// 40. Even an empty gauge leaves 1.
int gauge_band(int g) {
  if (g >= 99) return 100;
  if (g >= 75) return 75;
  if (g >= 50) return 40;
  if (g >= 25) return 10;
  return 1;
}

int16_t cannon_strength(int mon) {
  return mon >= 0 && mon < static_cast<int>(BD::taihou_str_tbl.size()) ? BD::taihou_str_tbl[static_cast<size_t>(mon)]
                                                                        : int16_t{1};
}

// Both helpers return references into the saved variables. The two arrays run in parallel, so
// whoever moves a carried monster must move its element as well.
int16_t& carried(GameLib& gl, int j) { return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)]; }
int16_t& carried_element(GameLib& gl, int j) { return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + j)]; }

}  // namespace

// Whole-number steps applied in order. Gauge 80 gives 75, class 1 makes it 60, and a weapon option
// of 10 makes 70. A large target with row value -1 halves it to 35, the first correction doubles
// it to 70, a second one of 150 gives 105, and outside a trap or escape battle it ends at 52. The
// result is not capped at 100.
int Battle::get_hokaku_per(GameLib& gl, int kind, int target, int actor) {
  const int m = target - gl.bs().btl_ply_max;
  if (!bslot::ok(target) || m < 0 || m >= kMonsterSlots || kind < 0 ||
      kind >= static_cast<int>(BD::hokaku_skill_data_tbl.size()))
    return 0;
  const auto& row = at(BD::hokaku_skill_data_tbl, kind);
  const int32_t bits = at(gl.bs().monster_dat_tbl, m)[21];
  int column = -1;
  for (int k = 0; k < static_cast<int>(kKindBits.size()) && column < 0; ++k)
    if ((bits & at(kKindBits, k)) != 0) column = k;
  if (column < 0) return 0;  // not a capturable kind
  const int cls = std::clamp<int>(at(row, column), 0, static_cast<int>(kClassValue.size()) - 1);
  int p = gauge_band(get_hokaku_gage_num(gl, target)) * at(kClassValue, cls) / 100;
  if (actor >= 0 && actor < gl.bs().btl_ply_max) {
    const int c = bslot::chr_of(gl, actor);
    // The lookup gives -1 when the weapon lacks the option, which must not be added as a penalty.
    const int v = c >= 0 ? g.party.get_wep_param_chk(gl, g.party.wep_worn_instance(gl, c), kCaptureOption) : -1;
    if (v != -1) p += v;
  }
  if (at(gl.bs().btl_chr_size, target) == 2 || (at(gl.bs().btl_chr_flg2, target) & kLargeBit) != 0) {
    // The skill's row decides how size counts: -1 halves the chance, 1 rules the capture out, and
    // other values leave it alone. A chance of 0 stays 0 through the multiplications below.
    if (row[7] == -1) p /= 2;
    else if (row[7] == 1) p = 0;
  }
  if (at(gl.bs().btl_emy_hokaku_per_hosei, m) != 0) p *= 2;
  if (const int h = at(gl.bs().btl_emy_hokaku_per_hosei2, m); h != 0) p = p * h / 100;
  if (!gl.bs().trap_btl_flg && !gl.bs().btl_esc_flg) p /= 2;
  return p;
}

void Battle::mon_hokaku_set(GameLib& gl, int idx) {
  // A monster already marked is ignored, so several hits in one action use a single place of the
  // list.
  if (!bslot::ok(idx) || (at(gl.bs().btl_chr_flg2, idx) & kCaughtBit) != 0) return;
  const int n = gl.bs().btl_emy_hokaku_idx_tbl_idx;
  if (n < 0 || n >= static_cast<int>(gl.bs().btl_emy_hokaku_idx_tbl.size())) return;  // four per action at most
  at(gl.bs().btl_emy_hokaku_idx_tbl, n) = static_cast<int16_t>(idx);
  gl.bs().btl_emy_hokaku_idx_tbl_idx = static_cast<int16_t>(n + 1);
  // Set together with the list entry: btl_after_effect_pha finds the monster by this bit and then
  // checks the list to tell a capture from another removal.
  at(gl.bs().btl_chr_flg2, idx) |= kCaughtBit;
}

void Battle::hokaku_set(GameLib& gl, int idx) {
  const int m = idx - gl.bs().btl_ply_max;
  if (!bslot::ok(idx) || m < 0 || m >= kMonsterSlots) return;
  Party& p = g.party;
  p.monster_zukan_info_set_req(gl, at(gl.bs().btl_emy_no, m), 2);
  const auto& row = at(gl.bs().monster_dat_tbl, m);
  // Any positive value yields at least 1 point: 100 gives 145 / 43 = 3, and with bit 0x800 it
  // counts as 1000 and gives 24. The points are added before room is looked for, so a capture that
  // finds no place still earns them.
  int64_t a = int64_t{row[14]} * 100 / 100;
  if ((row[21] & 0x800) != 0) a *= 10;
  if (a >= 1) gl.bs().btl_get_hunter_exp += static_cast<int32_t>((a + 45) / 43);
  if (taihou_empty_idx(gl) != -1) {
    p.have_sozai_add_first(gl, at(gl.bs().btl_emy_no, m), at(gl.bs().btl_emy_lv, m), at(gl.bs().btl_mst_zoku, m));
    return;
  }
  // Only the battle index is kept here. Number, level and element are read from the monster's slot
  // when a cannon shot frees a place in turn_advance.
  const auto free = std::find(gl.bs().btl_mst_hokaku_tbl.begin(), gl.bs().btl_mst_hokaku_tbl.end(), int16_t{-1});
  if (free != gl.bs().btl_mst_hokaku_tbl.end()) {
    *free = static_cast<int16_t>(idx);
    return;
  }
  // Storage and the waiting list are both full: say so rather than drop it unseen.
  plat::log_once("capture-refused", "a captured monster found no room (storage and the waiting list are full) and was let go");
}

int Battle::taihou_charge_chk(GameLib& gl) {
  return g.party.get_have_sozai_num(gl, 0, -1) + g.party.get_have_sozai_num(gl, 1, -1);
}

// Despite its name it gives no position, only 1 for room and -1 for none; callers compare with -1.
int Battle::taihou_empty_idx(GameLib& gl) { return taihou_charge_chk(gl) > kMaterialRoomMax ? -1 : 1; }

int Battle::get_taihou_charge_max(GameLib& gl) {
  if (gl.scr_hensu[hensu::kCannonLevel] > 74) return 5;
  if (gl.scr_hensu[hensu::kEventTimer] > 149) return 4;
  return 3;
}

// Element -1 adds two random charges, the others add one of their own. Charges are stored one
// higher than the element, as 1 to 5. When the row is full the oldest drops out: with a cap of 3,
// charges 2, 5, 1 and element 3 become 5, 1, 4.
void Battle::taihou_charge(GameLib& gl, int element) {
  if (element < -1 || element > 4) return;
  Core& core = g.core;
  const int cap = get_taihou_charge_max(gl);
  auto& v = gl.scr_hensu;
  const int charges = element == -1 ? 2 : 1;
  for (int k = 0; k < charges; ++k) {
    const int z = element == -1 ? static_cast<int>(core.srnd(gl) % 5) : element;
    // Clamped so that a saved count outside the current cap cannot lead to a write beyond the row.
    const int n = std::clamp<int>(v[hensu::kChargeCount], 0, cap);
    if (n < cap) {
      v[static_cast<size_t>(hensu::kElementCharges + n)] = static_cast<int16_t>(z + 1);
      v[hensu::kChargeCount] = static_cast<int16_t>(n + 1);
    } else {
      for (int i = 0; i + 1 < cap; ++i)
        v[static_cast<size_t>(hensu::kElementCharges + i)] = v[static_cast<size_t>(hensu::kElementCharges + i + 1)];
      v[static_cast<size_t>(hensu::kElementCharges + cap - 1)] = static_cast<int16_t>(z + 1);
      v[hensu::kChargeCount] = static_cast<int16_t>(cap);
    }
  }
}

// Mode 0 charges once per member until its mark is cleared, and the mark is set even when the
// member has no element. Other modes charge on each call and leave the mark alone.
void Battle::taihou_ply_charge(GameLib& gl, int idx, int mode) {
  if (gl.scr_hensu[hensu::kEventTimer] < 75 || idx < 0 || idx >= gl.bs().btl_ply_max) return;
  const bool markable = idx < static_cast<int>(gl.bs().btl_chr_charged_flg.size());
  if (mode == 0) {
    if (markable && at(gl.bs().btl_chr_charged_flg, idx) != 0) return;
    const int z = get_chr_zoku(gl, idx, -1);
    if (z != -1) taihou_charge(gl, z);
    if (markable) at(gl.bs().btl_chr_charged_flg, idx) = 1;
    return;
  }
  const int z = get_chr_zoku(gl, idx, -1);
  if (z != -1) taihou_charge(gl, z);
}

void Battle::taihou_action_set(GameLib& gl, int mode) {
  Party& p = g.party;
  // 1. the cannon takes the head of the queue
  if (mode == 0) gl.bs().active_copy_chr = gl.bs().btl_act_que_tbl[0];
  else gl.bs().turn_through_chr = gl.bs().btl_act_que_tbl[0];
  gl.bs().btl_act_que_tbl[0] = kCannonSlot;
  // 2.
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.bs().taihou_action_flg = 0;
  gl.bs().btlaniTime = 30;
  for (int i = 0; i < gl.bs().btl_ply_max && i < static_cast<int>(gl.bs().limit_efe_obj_id.size()); ++i) {
    if (plat::SceneObject* e = at(gl.bs().limit_efe_obj_id, i)) {
      g.render.g3d_del_req(e);
      // Cleared together with the delete request, so a later pass does not request the same object
      // again.
      at(gl.bs().limit_efe_obj_id, i) = nullptr;
    }
  }
  // 3.-5. the fired monster leaves the materials
  gl.bs().taihou_str = 1;
  const int j = gl.bs().taihou_slot_csr;
  // Rows 0 to 5 of the list are the carried monsters, and from 6 on the home materials. A home
  // entry packs the monster number into its low 9 bits: 1029 is number 5 with 2 in the bits above.
  if (j >= 6) {
    const int e = j - 6 < 100 ? gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j - 6)] : 0;
    if (e != 0) {
      gl.bs().taihou_str = cannon_strength(e & 0x1FF);
      gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(e & 0x1FF);
      gl.bs().taihou_zokusei = static_cast<int8_t>(p.monster_element(gl, e & 0x1FF));
      p.have_sozai_del(gl, j - 6, 1, 0);
    }
  } else if (j >= 0) {
    const int e = carried(gl, j);
    if (e != 0) gl.bs().taihou_str = cannon_strength(e & 0x1FF);
    gl.bs().taihou_zokusei = static_cast<int8_t>(carried_element(gl, j));
    carried(gl, j) = 0;
    // Closes the gap left by the fired monster, swapping the elements in step: firing the second
    // of A, B, C, D leaves A, C, D.
    for (int k = j; k <= 4; ++k) {
      if (carried(gl, k) != 0) continue;
      for (int n = k + 1; n <= 5; ++n) {
        if (carried(gl, n) == 0) continue;
        carried(gl, k) = carried(gl, n);
        carried(gl, n) = 0;
        std::swap(carried_element(gl, k), carried_element(gl, n));
        break;
      }
    }
    if (p.get_have_sozai_num(gl, 1, -1) > 0) {
      // The first home entry moves up into the carried place just freed. It is read and added
      // before it is deleted, since the deletion removes the data it is copied from.
      const int s = gl.scr_hensu[hensu::kHomeMaterials];
      gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(s & 0x1FF);
      const int zoku = p.monster_element(gl, s & 0x1FF);
      p.have_sozai_add(gl, s & 0x1FF, s >> 9, zoku, 0, -1);
      p.have_sozai_del(gl, 0, 1, 0);
    }
  }
  // 6. the list's cursor stays on a row that still exists
  const int t = taihou_charge_chk(gl);
  // Six rows are visible from the start row: with 10 left and a start of 5, the window would pass
  // the end and moves to 4. With fewer than seven entries it starts at 0.
  if (t >= 7 && gl.bs().taihou_slot_csr_start + 6 > t) gl.bs().taihou_slot_csr_start = t - 6;
  else if (t < 7) gl.bs().taihou_slot_csr_start = 0;
  if (t >= 1 && gl.bs().taihou_slot_csr >= t) gl.bs().taihou_slot_csr = t - 1;
  // 7.-9. the cannon's action: skill 258 on its first target
  if (mode == 0) gl.bs().act_chr_flg = 1;
  at(gl.bs().btl_chr_flg, kCannonSlot) |= bcf::kSkillPending;
  gl.bs().skillIdxSta = kCannonSkill;
  at(gl.bs().btl_chr_skill, kCannonSlot) = kCannonSkill;
  gl.bs().tag_set_flg = false;
  gl.bs().area_check = 0;
  const int side = skill_col(kCannonSkill, BD::SKL_KIND);
  // Kinds 10 and 11 aim at the party, whose battle indices start at 0; a monster target is shifted
  // by the party size. selUse is read after fast_tag_set has run for that side.
  if (side == 10 || side == 11) {
    fast_tag_set(gl, 0);
    gl.bs().Attack_Target = static_cast<int16_t>(gl.selUse);
  } else {
    fast_tag_set(gl, 1);
    gl.bs().Attack_Target = static_cast<int16_t>(gl.selUse + gl.bs().btl_ply_max);
  }
  at(gl.bs().btl_chr_skill_tag, kCannonSlot) = static_cast<int8_t>(gl.bs().Attack_Target);
  btl_target_reset(gl);
  // 10. the background dims while the shot plays
  if (!gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] == 1) {
    gl.bs().skl_effect_on = true;
    gl.bs().ambient_light_chg_tim = 10;
  }
}

// ---- what a big monster leaves ------------------------------------------------------------------

int Battle::big_monster_item_weight(int map) {
  const std::span<const int16_t> row = BD::big_monster_item_row(map);
  int total = 0;
  // Rows hold pairs of item and weight. A negative weight counts as 0, and big_monster_item_at
  // must treat it the same way, or draws would no longer match this total.
  for (size_t k = 1; k < row.size(); k += 2) total += std::max<int>(row[k], 0);
  return total;
}

int Battle::big_monster_item_at(int map, int d) {
  const std::span<const int16_t> row = BD::big_monster_item_row(map);
  // A pair wins while the draw lies below its running total, so each item
  // comes up as often as its weight says and a pair of weight 0 never does.
  int sum = 0;
  // With weights 3, 0 and 2, draws 0 to 2 give the first item and 3 and 4 the third. A draw of 5
  // or more, or a negative one, gives -1.
  for (size_t k = 1; k < row.size(); k += 2) {
    sum += std::max<int>(row[k], 0);
    if (d >= 0 && d < sum) return row[k - 1];
  }
  return -1;
}

int Battle::get_big_monster_item(GameLib& gl, int map, int /*group*/) {
  const int total = big_monster_item_weight(map);
  // A row without weight yields no item, and leaving here also avoids a remainder by zero below.
  if (total <= 0) return -1;
  return big_monster_item_at(map, g.core.srnd(gl) % total);
}
