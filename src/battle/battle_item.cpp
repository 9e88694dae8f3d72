// An item landing on one target after its effect.
#include "battle/battle_item.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "core/core.h"
#include "core/game_system.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

// This bit and the next both refill HP and EN and also work on a fallen target. Only
// kRestoreLowered goes on to call bad_stat_del.
constexpr int32_t kFullRestore = 0x40000000;
constexpr int32_t kRestoreLowered = 0x80000;
// Bits 31, 30 and 25 as one mask: mini_restore acts when at least one is set and clears all three
// together.
constexpr int32_t kShrunk = static_cast<int32_t>(0xC2000000u);
constexpr int kMessageFrames = 28;

// The counter a status of an item arms (12 and 14 arm none).
int status_counter(int s) {
  switch (s) {
    case 9: return 1;
    case 10: return 2;
    case 11: return 4;
    case 13: return 37;
    case 15: return 38;
    // -1 means no counter to arm, so the caller has to test for it before passing the result to
    // stat_counter_set.
    default: return -1;
  }
}

}  // namespace

int BattleItems::item_col(int item, int c) const {
  // Rows differ in length, so a column past the end reads as 0 just as a stored zero does. A
  // four-entry row gives 0 for columns 4 and 5, and callers need no length check of their own.
  if (item < 0 || item >= static_cast<int>(item_rows.size()) || c < 0) return 0;
  const auto& row = item_rows[static_cast<size_t>(item)];
  return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : 0;
}

void BattleItems::mini_restore(GameLib& gl, int t) {
  // Does nothing for a bad slot or a combatant that is not shrunk, so the cure and restore rules
  // call it without testing first.
  if (!bslot::ok(t) || (at(gl.bs().btl_chr_flg2, t) & kShrunk) == 0) return;
  Battle& b = g.battle;
  at(gl.bs().btl_chr_flg2, t) &= ~kShrunk;
  b.btl_mini_pos_reset(gl, t);
  // The scale request takes percent, while the kept scale is a factor: 1.5 becomes 150.
  b.btl_chr_scale_req_set(gl, t, static_cast<int>(at(gl.bs().btl_chr_scale_kp, t)[0] * 100.f), 30, 10);
}

void BattleItems::btl_item_apply(GameLib& gl, int t) {
  Battle& b = g.battle;
  if (!bslot::ok(t)) return;
  const int e = gl.bs().battle_efe_idx;
  // Called again until the hit may land: nothing is applied while the animation time runs or the
  // effect's slot still holds an effect number other than -1. A slot index outside the table does
  // not hold the item back.
  if (gl.bs().btlaniTime != 0 || (e >= 0 && e < BattleEffects::kSlots && at(g.shared_data.efe_buff_data_efe_no, e) != -1)) return;
  const int item = b.current_item_no(gl);
  const int f = item_col(item, 2);
  const int actor = gl.bs().btl_act_que_tbl[0];
  const int m = t - gl.bs().btl_ply_max;
  // Marks a monster that got the very item it asked for. This comes before the defence and HP
  // branches, so the mark is set even when the item then has no effect.
  if (m >= 0 && m < kMonsterSlots && at(gl.bs().emy_req_use_item, m) == item) at(gl.bs().btl_chr_flg3, t) |= bcf3::kGivenItem;
  // A hit is assumed here. The status rule and a failed capture roll clear the flag again later.
  gl.bs().attack_hit_flg = true;
  auto item_done = [&] {
    if (bslot::ok(actor)) at(gl.bs().btl_chr_flg, actor) &= ~bcf::kUsingItem;
  };

  // A defence of -1 stops the item before its rules run. The target shows a 0, unless the kind
  // read through skillIdxSta is 1 or 2, and the action moves on.
  if (at(gl.bs().btl_chr_def, t) == -1) {
    const int cls = skill_col(gl.bs().skillIdxSta, BD::SKL_KIND);
    if (cls != 1 && cls != 2) b.dam_draw_req(gl, t, 0, dkind::kHp, 10, 0);
    gl.bs().btl_pha = bpha::kAfterEffects;
    return;
  }
  // Fallen targets are settled here, so both rule methods below see only living ones. A revival
  // item gives column 3 to revival_set, unless the target bears kNoHealing. The restore bits
  // revive with 100 and refill EN, and other items just pass on to the after-effects.
  if (at(gl.bs().btl_chr_hp, t) < 1) {
    if ((f & 0x200) != 0 && (at(gl.bs().btl_chr_flg3, t) & bcf3::kNoHealing) == 0) {
      b.revival_set(gl, t, item_col(item, 3));
      gl.bs().btl_pha = bpha::kAfterEffects;
      b.btl_msg_log_clear(gl);
      item_done();
    } else if ((f & (kFullRestore | kRestoreLowered)) != 0) {
      b.revival_set(gl, t, 100);
      b.dam_draw_req(gl, t, at(gl.bs().btl_chr_sp_max, t), dkind::kEn, 20, 8);
      // The action goes on to its after-effects once, like every other item.
      gl.bs().btl_pha = bpha::kAfterEffects;
      item_done();
    } else {
      gl.bs().btl_pha = bpha::kAfterEffects;
    }
    return;
  }
  gl.bs().dam_draw_position = 0;
  // A damage point of -1 means the item has no amount. The listed bits still go to the amount rule
  // because their branches read the item's own columns: a capture item (0x8) with -1 lands there,
  // a cure with -1 goes to the plain rule.
  if (gl.bs().btl_damage_point != -1 || (f & (0x8 | kRestoreLowered | 0x400000 | 0x800000 | kFullRestore)) != 0) {
    item_amount_rule(gl, t, item, f);
    gl.bs().btl_pha = bpha::kAfterEffects;
  } else {
    gl.bs().btl_pha = bpha::kAfterEffects;
    item_plain_rule(gl, t, item, f);
  }
  item_done();
}

void BattleItems::item_amount_rule(GameLib& gl, int t, int item, int f) {
  Battle& b = g.battle;
  auto col = [&](int c) { return item_col(item, c); };
  const int m = t - gl.bs().btl_ply_max;
  const bool monster = m >= 0 && m < kMonsterSlots;
  // The first matching bit decides, so the order of the tests matters: an item with 0x2 never
  // reaches the restore, status or capture branches. Without 0x1 only EN is given.
  if ((f & 0x2) != 0) {
    if ((f & 0x1) != 0) {
      // The HP part comes from a table indexed by the item's data value less 20, so 23 reads entry
      // 3. The EN part is the damage point.
      const int hp = bslot::entry(ItemTables::item_heal_hmp_add_tbl[0], ItemTables::item_dat(item, 2, -1) - 20);
      if (hp != -1) b.dam_draw_req(gl, t, hp, dkind::kHp, 10, 0);  // out of the table: no HP
      gl.bs().dam_draw_position = 0;
      b.dam_draw_req(gl, t, gl.bs().btl_damage_point, dkind::kEn, 20, 8);
    } else {
      b.dam_draw_req(gl, t, gl.bs().btl_damage_point, dkind::kEn, 20, 0);
    }
  } else if ((f & 0x20000000) != 0) {
    b.dam_draw_req(gl, t, gl.bs().btl_damage_point, dkind::kShownOnly, 20, 0);
  } else if ((f & (kFullRestore | kRestoreLowered)) != 0) {
    // Column 3 is a percentage and 0 stands for 100. With a maximum of 640, 50 gives 320. The
    // product is taken in 64 bits because a maximum above 21,474,836 times 100 would overflow 32.
    const int p = col(3) != 0 ? col(3) : 100;
    b.dam_draw_req(gl, t, static_cast<int>(int64_t{at(gl.bs().btl_chr_hp_max, t)} * p / 100), dkind::kHp, 10, 0);
    gl.bs().dam_draw_position = 0;
    b.dam_draw_req(gl, t, static_cast<int>(int64_t{at(gl.bs().btl_chr_sp_max, t)} * p / 100), dkind::kEn, 20, 8);
    b.btl_statu_reset(gl, t, bst::kAilments);
    // Fainting lives in btl_chr_flg and not in the status word reset above, so it is cleared
    // separately along with its counter.
    if ((at(gl.bs().btl_chr_flg, t) & bcf::kFainting) != 0) {
      at(gl.bs().btl_chr_flg, t) &= ~bcf::kFainting;
      b.stat_counter_set(gl, t, 16, 0, 0);
    }
    mini_restore(gl, t);
    if ((f & kRestoreLowered) != 0) b.bad_stat_del(gl, t);
  } else if ((f & 0x400000) != 0) {
    // Cleared first because btl_status_set reports success through this flag. The counter is armed
    // only if the status took; otherwise the target shows a 0.
    gl.bs().attack_hit_flg = false;
    const int s = col(3);
    // Party members can be given the status at any time, monsters only while btl_esc_flg is set.
    const bool reachable = t < gl.bs().btl_ply_max || gl.bs().btl_esc_flg;
    if (reachable) {
      b.btl_status_set(gl, t, s, col(5));
      const int k = status_counter(s);
      if (gl.bs().attack_hit_flg && k != -1) b.stat_counter_set(gl, t, k, 5, 8);
    }
    if (!reachable || !gl.bs().attack_hit_flg) b.dam_draw_req(gl, t, 0, dkind::kHp, 10, 0);
  } else if ((f & 0x8) != 0) {
    if (monster) capture_item(gl, t, col(3));
  } else if ((f & 0x800000) != 0) {
    if (monster) capture_modifier(gl, t, col(3), col(4));
  } else {
    b.dam_draw_req(gl, t, gl.bs().btl_damage_point, dkind::kHp, 20, 0);
  }
}

void BattleItems::capture_item(GameLib& gl, int t, int chance) {
  Battle& b = g.battle;
  const int m = t - gl.bs().btl_ply_max;
  if (b.hokaku_emy_chk(gl, m) == 0) {
    b.btl_msg_log_set2(gl, g.japan ? "この敵は捕獲できない！" : "This enemy can't be captured!", kMessageFrames);
    return;
  }
  int c = chance;
  // Outside a trap battle, and without btl_esc_flg, the chance is halved with the fraction
  // dropped, so 45 becomes 22. Values below -1 become 1.
  if (!gl.bs().trap_btl_flg && !gl.bs().btl_esc_flg) c = c < -1 ? 1 : c / 2;
  // Drawn before the HP test on purpose of order: moving it behind a short circuit would skip the
  // draw for healthy monsters and shift later random results.
  const bool roll = g.core.srnd(gl) % 100 < c;
  // Strictly below a fifth: with a maximum of 500, 99 HP counts as weak and 100 does not. Trap
  // battles and btl_esc_flg waive this condition.
  const bool weak = int64_t{at(gl.bs().btl_chr_hp, t)} < int64_t{at(gl.bs().btl_chr_hp_max, t)} * 20 / 100;
  if (roll && (gl.bs().trap_btl_flg || gl.bs().btl_esc_flg || weak)) {
    b.mon_hokaku_set(gl, t);
  } else {
    gl.bs().attack_hit_flg = false;
    b.dam_draw_req(gl, t, 0, dkind::kHp, 10, 0);
  }
}

void BattleItems::capture_modifier(GameLib& gl, int t, int rate, int step) {
  Battle& b = g.battle;
  const int m = t - gl.bs().btl_ply_max;
  const bool jp = g.japan;
  if (b.hokaku_emy_chk(gl, m) == 0) {
    b.btl_msg_log_set2(gl, jp ? "この敵には効果が無かった" : "No effect on this enemy!", kMessageFrames);
    return;
  }
  // A non-zero rate picks the capture rate correction, zero the gauge correction. The larger value
  // is kept rather than summed, so 3 after 5 changes nothing. Both are int8_t, so steps must stay
  // within 127.
  int8_t& v = rate != 0 ? at(gl.bs().btl_emy_hokaku_per_hosei2, m) : at(gl.bs().btl_emy_hokaku_gage_hosei, m);
  if (step > v) {
    v = static_cast<int8_t>(step);
    if (rate != 0) b.btl_msg_log_set2(gl, jp ? "捕獲率が上昇した！" : "Capture rate up!", kMessageFrames);
    else b.btl_msg_log_set2(gl, jp ? "捕獲難度が下がった！" : "Capture difficulty down!", kMessageFrames);
  } else {
    b.btl_msg_log_set2(gl, jp ? "効果が無かった" : "No effect...", kMessageFrames);
  }
}

void BattleItems::item_plain_rule(GameLib& gl, int t, int item, int f) {
  Battle& b = g.battle;
  auto col = [&](int c) { return item_col(item, c); };
  const bool jp = g.japan;
  if ((f & 0x200) != 0) return;
  if ((f & 0x10000000) != 0) {
    b.para_all_up_set(gl, t, col(3), 0);
  } else if ((f & 0x200000) != 0) {
    // The item toggles floating. The flag and the status bit change together and must stay in
    // step; equipment effect 69 keeps a floating target up and shows a 0 instead.
    if ((at(gl.bs().btl_chr_flg2, t) & bcf2::kFloating) != 0) {
      if (soubi_kouka_chk(gl, t, 69) != 0) {
        b.dam_draw_req(gl, t, 0, dkind::kHp, 10, 0);
      } else {
        at(gl.bs().btl_chr_flg2, t) &= ~bcf2::kFloating;
        at(gl.bs().btl_chr_stat, t) &= ~bst::kFloating;
        b.btl_fuyuu_pos_reset(gl, t);
      }
    } else {
      at(gl.bs().btl_chr_flg2, t) |= bcf2::kFloating;
      at(gl.bs().btl_chr_stat, t) |= bst::kFloating;
      b.stat_counter_set(gl, t, 31, 5, 5);
    }
  } else if ((f & 0x10000) != 0) {
    gl.bs().rare_percentage_up = std::min(gl.bs().rare_percentage_up + col(3), 100);
    b.btl_target_reset(gl);
  } else if ((f & 0x80) != 0) {
    b.kyoutuu_stat_set(gl, t, 16, 0, col(3), 0, 1);
  } else if ((f & 0x100) != 0) {
    b.kyoutuu_stat_set(gl, t, 8, 0, col(3), 0, 1);
  } else if ((f & 0x40) != 0) {
    mini_restore(gl, t);
  } else if ((f & 0x800) != 0) {
    const int n = col(4);
    switch (col(3)) {
      case 0:
        // Summed in 64 bits and then capped, so a large bonus saturates instead of wrapping:
        // 9,999,990 plus 50 gives 9,999,999. The SP and gold cases work alike with their own caps.
        gl.bs().btl_get_exp_bonus = static_cast<int32_t>(std::min<int64_t>(int64_t{gl.bs().btl_get_exp_bonus} + n, 9'999'999));
        b.btl_msg_log_set2(gl, jp ? "ボーナスＥＸＰが増加した！" : "Bonus EXP up!", kMessageFrames);
        gl.bs().exp_up_item_use = true;
        break;
      case 1:
        gl.bs().btl_get_skill_point_bonus = static_cast<int32_t>(std::min<int64_t>(int64_t{gl.bs().btl_get_skill_point_bonus} + n, 9'999));
        b.btl_msg_log_set2(gl, jp ? "ボーナスＳＰが増加した！" : "Bonus SP up!", kMessageFrames);
        gl.bs().sp_up_item_use = true;
        break;
      case 2:
        gl.bs().btl_get_gold_bonus = static_cast<int32_t>(
            std::min<int64_t>(int64_t{gl.bs().btl_get_gold_bonus} + n, g.party.get_energy_max(gl)));
        b.btl_msg_log_set2(gl, jp ? "ボーナスＧＯＬＤが増加した！" : "Bonus Gold up!", kMessageFrames);
        gl.bs().gold_up_item_use = true;
        break;
      default: break;
    }
    b.btl_target_reset(gl);
  } else {
    // Items with none of the bits above are cures: column 3 is the set of statuses to clear,
    // passed where the full restore passes kAilments.
    b.btl_statu_reset(gl, t, col(3));
  }
}
