// After effects and action end: phases 32 and 5.
#include "battle/battle_turn_end.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using bslot::at;
bool slot_ok(int i) { return bslot::ok(i); }
using bslot::chr_of;

using BD = BattleDataTables;
// While one of these bits is set in btl_moji_flg, btl_action_end_body marks non_act_flg and
// returns before the end checks and the turn advance.
constexpr int32_t kLostTurnBits = 0x4180010;

}  // namespace

// Looks at two things: an index within the effect slots, and a slot whose effect number is not -1.
// Setting battle_efe_idx to -1 is therefore enough to end a wait, whatever the slot itself still
// holds.
bool BattleTurnEnd::effect_plays(GameLib& gl) const {
  const int e = gl.bs().battle_efe_idx;
  return e >= 0 && e < BattleEffects::kSlots && at(g.shared_data.efe_buff_data_efe_no, e) != -1;
}

// Called again until its waits are over. Everything below the two waits then runs in one pass and
// ends in btl_act_end; the group request of effect 269 is the exception, as it costs one extra
// call.
void BattleTurnEnd::btl_after_effect_pha(GameLib& gl) {
  Battle& b = g.battle;
  if (effect_plays(gl) || gl.bs().efe_req_wait_chk) {
    // The counter rises before it is compared, so 300 calls wait and the 301st goes on. Clearing
    // both the slot and the request flag keeps the next call out of this block; the counter itself
    // is reset only at the end of the phase.
    if (++gl.bs().efe_chk_cnt <= kAfterEffectWaitCap) return;
    gl.bs().battle_efe_idx = -1;  // a stuck effect gives its slot back
    gl.bs().efe_req_wait_chk = false;
  }
  // Damage numbers, moving combatants and a running message hold the phase with no cap of their
  // own; mov_chk_cnt only counts these calls.
  if (gl.bs().draw_dam_num_chk || gl.bs().chr_move_flg || gl.bs().moji_time != 0) {
    ++gl.bs().mov_chk_cnt;
    return;
  }
  if (!gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] != 0) b.btl_msg_log_clear(gl);
  const int actor = gl.bs().btl_act_que_tbl[0];
  const int s = gl.bs().skillIdxSta;
  // The skill's own after effects need an actor that is still standing and a skill that did not
  // miss. The knock-outs of caught monsters further down do not depend on this.
  if ((gl.bs().other_flg & othf::kActorFell) == 0 && !gl.bs().skill_miss_flg && slot_ok(actor)) {
    const int type = skill_col(s, BD::SKL_EFFECT1);
    if (type == 165) {
      // Recoil is a tenth of the maximum HP, rounded down but at least 1, and passed as a negative
      // amount: 1234 gives -123, while 9 gives 0 and so becomes -1.
      const int tenth = at(gl.bs().btl_chr_hp_max, actor) / 10;
      b.dam_draw_req_sub(gl, actor, tenth == 0 ? -1 : -tenth, 15, dkind::kNoKill);
      b.btl_msg_log_set(gl, g.japan ? "技の反動でダメージを受けた" : "Damage sustained from skill reaction.", "", 30);
    } else if (type == 269 && (gl.bs().btl_pha_end_action_flg & 0x1) == 0) {
      int n = 0;
      for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i)
        if (at(gl.bs().btl_chr_hp_write, i) >= 1) b.para_chg_dat_set(gl, i, 25, 6 * n++, 1, 5, 8, 12, 25, 1);
      gl.bs().btl_pha_end_action_flg |= 0x1;
      return;
    }
    // The actor itself falls here, either because death_set_flg was raised during the action or
    // because the skill's second effect is 137. Only the latter writes a message.
    if (gl.bs().death_set_flg || skill_col(s, BD::SKL_EFFECT2) == 137) {
      b.btl_death_set(gl, actor, 0);
      gl.bs().death_set_flg = false;
      gl.bs().hoshoku_flg = false;
      if (skill_col(s, BD::SKL_EFFECT2) == 137)
        b.btl_msg_log_set(gl, g.japan ? "スキル発動により力尽きた…" : "Exhausted from launching skill...", "", 45);
    }
  }
  // Reset only now, because the block above still had to read it.
  gl.bs().skill_miss_flg = false;
  for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    if ((at(gl.bs().btl_chr_flg2, i) & bcf2::kCaught) == 0) continue;
    // The count is clamped to the table size because it forms the end of the search range. A
    // marked monster found in that range is taken out with mode 3, one that is not listed with
    // mode 0.
    const int n = std::clamp<int>(gl.bs().btl_emy_hokaku_idx_tbl_idx, 0, static_cast<int>(gl.bs().btl_emy_hokaku_idx_tbl.size()));
    const bool captured = std::find(gl.bs().btl_emy_hokaku_idx_tbl.begin(), gl.bs().btl_emy_hokaku_idx_tbl.begin() + n, i) !=
                          gl.bs().btl_emy_hokaku_idx_tbl.begin() + n;
    b.btl_death_set(gl, i, captured ? 3 : 0);
  }
  b.btl_act_end(gl, 0);
  gl.bs().efe_chk_cnt = 0;
  gl.bs().mov_chk_cnt = 0;
  gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = gl.bs().skl_combo_num;
  // Only a combo by a party member can raise the record, and the counter is updated only when the
  // old record is beaten, not when it is equalled.
  if (slot_ok(actor) && actor < gl.bs().btl_ply_max && gl.bs().skl_combo_num > gl.bs().skl_combo_draw_num_max) {
    gl.bs().skl_combo_draw_num_max = gl.bs().skl_combo_num;
    g.device.Update_Counter(1012, gl.bs().skl_combo_num);
  }
}

// Defeat is tested before victory, so when both conditions hold the defeat branch decides. A true
// result means the caller must not advance the turn, because the phase may already have been
// changed here.
bool BattleTurnEnd::end_checks(GameLib& gl, int actor) {
  Battle& b = g.battle;
  Device& dev = g.device;
  const bool training = training_no(gl.scr_hensu[hensu::kMessageGameParam]);
  if (gl.bs().btl_ply_death == gl.bs().btl_ply_max || gl.bs().llboss_death_flg) {
    g.render.efe_all_reset(0, 0);
    b.effect_req_cnt_reset(gl);
    // A nonzero result for side 0 turns the defeat into an escape and leaves before any defeat
    // state is written.
    if (b.jyogai_chk(gl, 0) != 0) {
      b.btl_escape_set(gl, 1);
      return true;
    }
    gl.bs().other_flg = 0;
    dev.bgm_req(8);
    gl.bs().btl_end_flg = 0;
    gl.bs().btl_pha = bpha::kDefeat;
    const int mg = gl.scr_hensu[hensu::kMessageGameState], kind = gl.scr_hensu[hensu::kMessageGameKind];
    // A battle of this sort, like one marked btl_esc_flg, skips the defeat lettering and sets
    // kNextArenaFight instead of ending with zenmetu_flg straight away.
    const bool message_battle = mg != 0 && (kind == 2 || kind == 11);
    if (!message_battle && !gl.bs().btl_esc_flg) {
      gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;
      gl.bs().btl_moji_flg = 64;
      gl.bs().moji_time = 150;
      gl.bs().zenmetu_flg = true;
    }
    if (message_battle || gl.bs().btl_esc_flg) gl.scr_flg[flg::kNextArenaFight] = 1;
    // In an escape battle zenmetu_flg is set only if no party member carries kOut; a single member
    // who got out is enough to prevent it.
    if (gl.bs().btl_esc_flg) {
      bool out = false;
      for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i) out = out || (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0;
      if (!out) gl.bs().zenmetu_flg = true;
    }
    gl.bs().btlaniTime = 0;
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    gl.bs().battle_end_flg = true;
    gl.bs().battle_flg = false;
    if (training) {
      b.btl_msg_log_set(gl, g.japan ? "そこまで！！" : "Enough!", "", 200);
      // Losing in training costs one level, or ten with equipment effect 64, and stops at 0: 57
      // becomes 56 or 47, and 4 with the effect becomes 0. The best level is compared after this
      // reduction, while the counter receives the reduced level plus one.
      gl.bs().btl_toppa_klv = std::max(gl.bs().btl_toppa_klv - (soubi_kouka_chk(gl, -1, 64) != 0 ? 10 : 1), 0);
      int16_t& best = gl.scr_hensu[hensu::kBestLevel];
      if (gl.bs().btl_toppa_klv > best) {
        best = static_cast<int16_t>(gl.bs().btl_toppa_klv);
        dev.Update_Counter(1003, gl.bs().btl_toppa_klv + 1);
      }
      if (gl.bs().btl_toppa_klv >= 100) gl.scr_flg[flg::kLevel100] = 1;
    } else {
      b.btl_msg_log_set(gl, g.japan ? "全滅した…" : "Completely defeated...", "", 200);
    }
    return true;
  }
  const bool countered = (gl.bs().other_flg & othf::kActorFell) != 0;
  const bool pending = slot_ok(actor) && (at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0;
  // Reaching 20 turns in training also ends the battle, but a skill still pending on the acting
  // combatant delays that, unless the actor fell. The other three conditions do not wait for a
  // pending skill.
  const bool won = gl.bs().btl_mst_max <= gl.bs().takara_num || (training && b.living_chr_get(gl, 1) == 1) || gl.bs().battle_kyousei_end_flg ||
                   (training && gl.bs().btl_all_trun >= 20 && !(pending && !countered));
  if (!won) return false;
  // A result of 1 ends the call before any of the victory state below is written.
  if (b.emy_zenmetu_chk(gl) == 1) return true;
  g.render.efe_all_reset(0, 0);
  b.effect_req_cnt_reset(gl);
  // The running total has to be compared with the record before the next line clears it.
  gl.bs().btl_high_total_dam2 = std::max(gl.bs().btl_high_total_dam2, gl.bs().btl_total_dam2);
  gl.bs().btl_total_dam2 = 0;
  gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;
  // Above 15 the fade of the monsters, the two timers and the release of the members' effect
  // objects are skipped.
  const bool shortcut = gl.bs().btl_short_cut_num > 15;
  if (!shortcut) {
    gl.bs().btlaniTime = 100;
    gl.bs().moji_time = 100;
    for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
      at(gl.bs().btl_chr_alpha, i) = 0;
      const auto& c = at(gl.bs().btl_chr_col, i);
      b.g3d_col_set_chr(gl, i, c[0], c[1], c[2], 0.f, 0);
    }
  }
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;
  gl.bs().btl_end_flg = 1;
  gl.bs().other_flg = 0;
  const bool forced = gl.bs().battle_kyousei_end_flg;
  for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i) {
    // These masks name the bits that survive the battle; all others in the three words are
    // cleared. A new status that should outlast a victory has to be added to its mask.
    at(gl.bs().btl_chr_flg, i) &= bcf::kOut;
    at(gl.bs().btl_chr_flg2, i) &= (bcf2::kFloating | bcf2::kMini);
    at(gl.bs().btl_chr_flg3, i) &= bcf3::kNoHealing;
    if (at(gl.bs().btl_chr_hp, i) >= 1 && !training && !forced) b.btl_animation_req(gl, chr_of(gl, i), 9, 0.f, 0);
    if (!shortcut) b.btl_chr_efe_obj_release(gl, i);
  }
  // Only a monster is taken from the queue here; a party member who acted last keeps its entry.
  if (slot_ok(actor) && actor >= gl.bs().btl_ply_max) b.btl_que_chr_del(gl, actor);
  gl.scr_flg[flg::kNextArenaFight] = 0;
  if (!training && !forced) {
    g.device.bgm_stop();
    g.device.snd_req_sub(12, 3);
    g.device.voi_stop();
  }
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.bs().battle_flg = false;
  gl.bs().battle_end_flg = true;
  gl.not_flip_cnt = 1;
  gl.bs().btl_pha = bpha::kVictory;
  // The victory phase gets its first call at once, after btl_pha and the end flags are set.
  b.btl_battle_end_pha(gl);
  return true;
}

// Picks one of three endings: a pending skill adds its casting time and keeps its place, a first
// of two actions adds no wait, and a finished turn pays the full wait unless the skill repeats.
// Recovery time is added afterwards, and only then is the queue reordered, so that the order
// reflects the whole wait.
void BattleTurnEnd::turn_advance(GameLib& gl, int actor) {
  Battle& b = g.battle;
  gl.bs().atc_end_idx = 0;
  gl.bs().moji_time = 0;
  gl.bs().btl_menu_flg = false;
  gl.bs().btl_pha = bpha::kTime;
  gl.bs().skill_eisyou_flg = false;
  if (!slot_ok(actor)) return;
  const bool countered = (gl.bs().other_flg & othf::kActorFell) != 0;
  const int s = gl.bs().skillIdxSta;
  // The wait of a normal turn. Casting and recovery are given in tenths of it and stored with an
  // offset of 10: with btl_act_stn_time 2 the full wait is 100, and a stored value of 13 means 3
  // tenths, or 30.
  const int full = gl.bs().btl_act_stn_time * 50;
  // A reference into the queue's times, so each addition below is already in place when the sort
  // compares them.
  auto& time = at(gl.bs().btl_act_que_time_cnt, actor);
  const int m = actor - gl.bs().btl_ply_max;
  const bool lazy = (at(gl.bs().btl_chr_stat, actor) & bst::kLazy) != 0;
  // Goes over the queue entries of the combatants still in battle, not just the actor, and lifts
  // the bits that hold their poses for the length of an action.
  auto clear_queue_bits = [&] {
    const int n = std::clamp(gl.bs().btl_chr_max - gl.bs().btl_chr_death, 0, kBattleSlots);
    for (int p = 0; p < n; ++p) {
      const int q = at(gl.bs().btl_act_que_tbl, p);
      if (slot_ok(q)) at(gl.bs().btl_chr_flg, q) &= ~(bcf::kStaysTurned | bcf::kConfusionHolds | bcf::kSleepHolds);
    }
    gl.bs().dam_bar_write_flg.fill(false);
  };
  bool sort = false, counted = false;
  if ((at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0 && !gl.bs().mahi_sleep_flg && !countered) {
    // A skill with a casting time waits for it and keeps its place.
    const int c = skill_col(s, BD::SKL_PREP) - 10;
    // A monster with this bit in its data pays no casting time. It then falls to the test for
    // effect 243, just like a skill whose casting time is 0.
    const bool no_cast = m >= 0 && m < kMonsterSlots && (at(gl.bs().monster_dat_tbl, m)[21] & 0x80) != 0;
    if (c != 0 && !no_cast) time += c * gl.bs().btl_act_stn_time * 50 / 10;
    // A held skill (effect 243) loses its actor's turns until a second
    // action drops it; without a casting time each lost turn still costs a
    // turn's wait, or the actor would be handed the turn again at once, for
    // ever, and the battle would stand still.
    else if (skill_col(at(gl.bs().btl_chr_skill, actor), BD::SKL_EFFECT1) == 243) time += full;
  } else if (((at(gl.bs().btl_chr_flg2, actor) & bcf2::kTwoActions) != 0 || gl.bs().two_active_flg) && !at(gl.bs().action_two_flg, actor) &&
             !countered && !lazy) {
    clear_queue_bits();
    // The second action drops a held skill. Without this the pending bit would still lead to the
    // waiting branch at the next turn end.
    if (skill_col(at(gl.bs().btl_chr_skill, actor), BD::SKL_EFFECT1) == 243) {
      at(gl.bs().btl_chr_flg, actor) &= ~bcf::kSkillPending;
      at(gl.bs().btl_chr_flg2, actor) &= ~bcf2::kPendingMark;
    }
    gl.bs().two_active_flg = false;
    // The recovery is dropped here, otherwise the block further down would charge it between the
    // two actions.
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kSkillWait);
    sort = counted = true;
  } else {
    bool repeat = false;
    if (gl.bs().skill_act_flg) {
      const bool equip = soubi_kouka_chk(gl, actor, 73) != 0, always = (at(gl.bs().btl_chr_flg3, actor) & 0x40000000) != 0;
      // A repeat needs a skill that was really used, an actor that can act and has no wait left,
      // and no repeat already under way; repeat_flg thus limits a skill to one extra use.
      if ((equip || always) && !gl.bs().repeat_flg && !gl.bs().repeat_end_flg && !gl.bs().mahi_sleep_flg && !countered && !gl.bs().non_act_flg &&
          gl.bs().btl_com_dat != 6 && time == 0 && (at(gl.bs().btl_chr_stat, actor) & bst::kCannotAct) == 0 &&
          (at(gl.bs().btl_chr_flg3, actor) & bcf3::kMudLinked) == 0 && b.non_repeat_skill_chk(gl, s) != 0) {
        // The flag bit repeats without drawing a random number; equipment repeats when the draw of
        // 0 to 99 is below 50.
        if (always || g.core.srnd(gl) % 100 < 50) {
          gl.bs().repeat_flg = true;
          if (!always) b.item_kouka_msg_set(gl, gl.kouka_hatudou_soubi, 1);
          if (!lazy) {
            // The pending bit hands the same skill out again. As sort stays false, the actor also
            // keeps its place in the queue and pays no full wait.
            at(gl.bs().btl_chr_flg, actor) |= bcf::kSkillPending;
            clear_queue_bits();
            repeat = true;
          }
        }
      }
    }
    if (!repeat) {
      gl.bs().repeat_flg = gl.bs().repeat_end_flg = false;
      clear_queue_bits();
      if (!countered) {
        if (!gl.bs().chr_hanten_reset_flg) {
          at(gl.bs().btl_chr_flg, actor) &= ~bcf::kSkillPending;
          at(gl.bs().btl_chr_flg2, actor) &= ~bcf2::kPendingMark;
        }
        int t = full;
        // The equipment's percentage comes off first and the status bit then halves the rest: from
        // a full wait of 100, 20 percent leaves 80, and the halving leaves 40.
        const int v = soubi_kouka_chk(gl, actor, 139);
        if (v != 0) t -= t * v / 100;
        if ((at(gl.bs().btl_chr_flg3, actor) & 0x20000000) != 0) t /= 2;
        time += t;
      }
      sort = counted = true;
    }
  }
  if (gl.bs().skill_act_flg) {
    b.btl_skill_motion_reset(gl, actor);
    if (actor == kCannonSlot && gl.bs().btl_mst_hokaku_tbl[0] != -1 && b.taihou_empty_idx(gl) != -1) {
      // The shot freed a place: the first waiting capture takes it.
      const int m = gl.bs().btl_mst_hokaku_tbl[0] - gl.bs().btl_ply_max;
      if (m >= 0 && m < kMonsterSlots)
        g.party.have_sozai_add_first(gl, at(gl.bs().btl_emy_no, m), at(gl.bs().btl_emy_lv, m), at(gl.bs().btl_mst_zoku, m));
      // hokaku_set fills the first free place, so the list has no gaps and its front is the oldest
      // capture. Rotating and clearing the last place keeps this: 7, 9, -1 becomes 9, -1, -1.
      std::rotate(gl.bs().btl_mst_hokaku_tbl.begin(), gl.bs().btl_mst_hokaku_tbl.begin() + 1, gl.bs().btl_mst_hokaku_tbl.end());
      gl.bs().btl_mst_hokaku_tbl.back() = -1;
    }
    gl.bs().taihou_zoku_lv_tbl.fill(0);
    gl.bs().active_copy_chr = -1;
  }
  if ((gl.bs().other_flg & othf::kSkillWait) != 0) {
    // Stored with an offset of 10, so a value below 10 shortens the wait. With skill_use_flg,
    // element 1 adds a tenth and element 0 takes one off: 30 stored is 20, which becomes 22 or 18.
    // Below 10 the tenth rounds to 0 and changes nothing.
    int w = skill_col(s, BD::SKL_RECOVER) - 10;
    if (gl.bs().skill_use_flg) {
      const int el = skill_col(s, BD::SKL_ZOKU);
      if (el == 1) w += w / 10;
      else if (el == 0) w -= w / 10;
    }
    if (!countered) time += w * gl.bs().btl_act_stn_time * 50 / 10;
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kSkillWait);
  }
  // Closing.
  gl.bs().atc_end_idx = static_cast<int16_t>(actor);
  // A lock set in the field state suspends the reordering for this advance only, as it is cleared
  // further down.
  if (sort && !countered && gl.fs().que_irekae_lock == 0) {
    // A lazy actor loses the turn with a message while its flag is unset. The flag then stays set
    // through this pass, so the next turn end skips the message and flips it back, which makes the
    // lost turns alternate.
    if (lazy && !gl.bs().ev_atk_flg && !at(gl.bs().action_two_flg, actor)) {
      at(gl.bs().action_two_flg, actor) = true;
      const std::string name = actor < gl.bs().btl_ply_max ? g.menu.get_chr_name(gl, chr_of(gl, actor))
                                                      : (m >= 0 && m < kMonsterSlots ? at(gl.bs().btl_mon_name, m) : std::string());
      b.btl_msg_log_set(gl, name, actor < gl.bs().btl_ply_max ? (g.japan ? "はやる気がない" : ": can't be bothered.")
                                                         : (g.japan ? "はなまけている" : ": became lazy."),
                        24);
      counted = false;  // the flag was set here for the lost turn
    }
    const bool wait_second = ((at(gl.bs().btl_chr_flg2, actor) & bcf2::kTwoActions) != 0 || gl.bs().two_active_flg) &&
                             (at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0;
    if (!wait_second) {
      auto& q = gl.bs().btl_act_que_tbl;
      const int n = std::clamp(gl.bs().btl_chr_max - gl.bs().btl_chr_death, 0, kBattleSlots);
      if (n > 0 && at(q, 0) == actor) {
        int p = 0;
        // Searching from the tail finds the last entry with a smaller wait, and the actor goes
        // right behind it. With 60 for the actor and 20, 60, 80 behind it, the order becomes 20,
        // actor, 60, 80: on a tie the actor stays ahead. With no smaller entry p is 0 and nothing
        // moves.
        for (int k = n - 1; k >= 1; --k)
          if (at(gl.bs().btl_act_que_time_cnt, at(q, k)) < time) {
            p = k;
            break;
          }
        for (int k = 0; k < p; ++k) at(q, k) = at(q, k + 1);
        at(q, p) = static_cast<int16_t>(actor);
      }
      gl.bs().btlaniTime = 0;
    }
  }
  gl.fs().que_irekae_lock = 0;
  // The flip tells a first action from a second: once set, the flag sends the next turn end to the
  // full wait, which flips it back.
  if (counted && slot_ok(gl.bs().atc_end_idx)) at(gl.bs().action_two_flg, gl.bs().atc_end_idx) = !at(gl.bs().action_two_flg, gl.bs().atc_end_idx);
  gl.bs().brave_arts_use = 0;
  gl.bs().act_chr_flg = 0;
  gl.bs().skill_use_flg = false;
  gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kActorFell);
  for (int mi = 0; mi < kMonsterSlots; ++mi) {
    const int thk = at(gl.bs().btl_mst_thk, mi);
    if (thk < 0 || thk >= static_cast<int>(BD::btl_mon_thk_tbl.size())) continue;
    const auto row = BD::btl_mon_thk_tbl[static_cast<size_t>(thk)];
    for (int k = 0; k < 20; ++k) {
      if (!at(at(gl.bs().btl_mon_ev_chk, mi), k)) continue;
      // Each event check owns six columns of the monster's row, starting at 22. Its mark is
      // cleared, so that it may trigger again, while the count is below the allowed number; 100
      // clears it whatever the count. With 2 allowed, counts 0 and 1 clear the mark and 2 keeps
      // it. A row too short for the column allows 0.
      const size_t col = static_cast<size_t>(22 + 6 * k);
      const int allowed = col < row.size() ? row[col] : 0;
      if (allowed == 100 || allowed > at(at(gl.bs().btl_mon_ev_cnt, mi), k)) at(at(gl.bs().btl_mon_ev_chk, mi), k) = false;
    }
  }
  gl.bs().ply_stat_draw_flg = 1;
}

// Runs from the top on each call, and an early return means waiting for the next one. Each stage
// therefore changes the state that let it in, such as a flag, a counter or the capture count. The
// order matters: revivals land before the end checks, so a member who gets up can still prevent a
// defeat.
void BattleTurnEnd::btl_action_end_body(GameLib& gl) {
  Battle& b = g.battle;
  // Restores the skill index before turn_advance reads casting and recovery times through it.
  if (gl.bs().btl_skill_idx_bak >= 0) gl.bs().skillIdxSta = gl.bs().btl_skill_idx_bak;
  gl.bs().btl_effect = -1;
  gl.bs().btl_pha_end_action_flg = 0;
  b.btl_target_reset(gl);
  b.tag_req_wait_reset(gl);
  if (gl.bs().steal_msg_draw_idx != gl.bs().steal_msg_idx) {
    // A key press cuts a message short only once its remaining time is below 50, or 20 in auto
    // battle, so a press cannot skip it the moment it appears.
    if (gl.bs().moji_time < (gl.bs().btl_auto_flg ? 20 : 50) && gl.bs().moji_time != 0 && (gl.joyTrg & (KeyWord::_KEY_DIR_SELECT | KeyWord::_KEY_DIR_0 << 4)) != 0) {
      gl.bs().moji_time = 0;
      g.device.snd_req_sub(23, 1);
    }
    if (gl.bs().moji_time != 0) return;
    if (!gl.bs().steal_msg_flg) {
      gl.bs().steal_msg_flg = true;  // a one-frame pause before each message
      return;
    }
    gl.bs().steal_msg_flg = false;
    b.btl_msg_log_clear(gl);
    const int k = std::clamp(gl.bs().steal_msg_draw_idx, 0, 15);
    b.btl_msg_log_set(gl, at(gl.bs().steal_msg, k), "", gl.bs().btl_auto_flg ? 30 : 60);
    ++gl.bs().steal_msg_draw_idx;
    gl.bs().btl_moji_flg |= mojf::kStealReport;
    return;
  }
  if ((gl.bs().btl_moji_flg & mojf::kStealReport) != 0) {
    if (gl.bs().moji_time != 0) return;
    gl.bs().btl_moji_flg &= ~mojf::kStealReport;
    if (gl.bs().btl_auto_flg) gl.bs().auto_chg_wait = 30;
  }
  for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i)
    if (at(gl.bs().btl_chr_hp, i) <= 0 && (at(gl.bs().btl_chr_flg, i) & bcf::kNoFallenPose) == 0) b.btl_animation_req(gl, chr_of(gl, i), 8, 0.f, 0);
  for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i)
    if ((at(gl.bs().btl_chr_flg, i) & bcf::kFalling) != 0 && gl.bs().btldeathTime > -50) {
      // The loop returns at the first falling monster, so the shared timer drops once per call
      // however many fall together, and four times as fast in auto battle.
      gl.bs().btldeathTime = static_cast<int16_t>(gl.bs().btldeathTime - (gl.bs().btl_auto_flg ? 4 : 1));
      return;
    }
  if ((gl.bs().btl_moji_flg & mojf::kCaptureReport) != 0) {
    if (gl.bs().btl_msg_log_time != 0) return;
    gl.bs().btl_moji_flg &= ~mojf::kCaptureReport;
  }
  if (gl.bs().btl_emy_hokaku_idx_tbl_idx >= 1) {
    // Tested before the captures are registered, since hokaku_set below may itself take the last
    // waiting place.
    const bool full = std::find(gl.bs().btl_mst_hokaku_tbl.begin(), gl.bs().btl_mst_hokaku_tbl.end(), -1) == gl.bs().btl_mst_hokaku_tbl.end();
    std::string text;
    if (full) {
      text = g.japan ? "これ以上ストックできない！" : "You can't stock any more!";
    } else if (gl.bs().btl_emy_hokaku_idx_tbl_idx == 1) {
      const int mi = gl.bs().btl_emy_hokaku_idx_tbl[0] - gl.bs().btl_ply_max;
      text = (mi >= 0 && mi < kMonsterSlots ? at(gl.bs().btl_mon_name, mi) : std::string()) + (g.japan ? " を捕獲した！" : " captured!");
    } else {
      text = g.japan ? "ムロク達を捕獲した！" : "Murokes captured!";
    }
    b.btl_msg_log_set(gl, text, "", 60);
    const int n = std::min<int>(gl.bs().btl_emy_hokaku_idx_tbl_idx, static_cast<int>(gl.bs().btl_emy_hokaku_idx_tbl.size()));
    for (int k = 0; k < n; ++k) {
      b.hokaku_set(gl, at(gl.bs().btl_emy_hokaku_idx_tbl, k));
      at(gl.bs().btl_emy_hokaku_idx_tbl, k) = -1;
      g.device.Update_Counter(3191, 1);
    }
    // Emptying the list is what stops the next call from registering the same monsters again.
    gl.bs().btl_emy_hokaku_idx_tbl_idx = 0;
    return;
  }
  for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    const bool party = i < gl.bs().btl_ply_max;
    if (party && at(gl.bs().btl_chr_hp, i) >= 1 && (at(gl.bs().btl_chr_flg, i) & (bcf::kSkillPending | bcf::kOut | bcf::kHidden)) == 0) b.btl_member_pose_refresh(gl, i);
    if (party && (at(gl.bs().btl_chr_flg2, i) & 0x800000) != 0 && gl.bs().trans_chg_flg) b.btl_limit_efe_start(gl, i);
    // A combatant with a revival pending is left out, so its effect is not requested a second time
    // and its shown HP is not overwritten while the wait runs.
    if ((at(gl.bs().btl_chr_flg2, i) & (bcf2::kQuarterRevival | bcf2::kFullRevival)) != 0 || (at(gl.bs().btl_chr_flg3, i) & (bcf3::kFullRevivalPending | bcf3::kHalfRevivalPending)) != 0) continue;
    at(gl.bs().btl_chr_hp_write, i) = at(gl.bs().btl_chr_hp, i);
    if (at(gl.bs().btl_chr_hp, i) > 0 || (at(gl.bs().btl_chr_flg, i) & (bcf::kOut | bcf::kHidden)) != 0) continue;
    int32_t& f = at(gl.bs().btl_chr_flg, i);
    int32_t& f2 = at(gl.bs().btl_chr_flg2, i);
    int32_t& f3 = at(gl.bs().btl_chr_flg3, i);
    bool marked = true;
    // The first marker that applies is exchanged for its pending bit, so one fall uses up one
    // marker and a second marker remains for a later fall.
    if ((f & 0x2000000) != 0 && (f3 & 0x10000) == 0) f &= ~0x2000000, f2 |= 0x1;
    else if ((f3 & 0x80) != 0) f3 &= ~0x80, f2 |= 0x40;
    else if ((f3 & bcf3::kHalfRevivalMarker) != 0 && (f3 & bcf3::kNoHealing) == 0) f3 &= ~bcf3::kHalfRevivalMarker, f3 |= bcf3::kHalfRevivalPending;
    else if ((f3 & bcf3::kFullRevivalMarker) != 0) f3 &= ~bcf3::kFullRevivalMarker, f3 |= bcf3::kFullRevivalPending;
    else marked = false;
    if (marked) {
      b.efe_pos_set(gl, i, 0);
      const glm::vec3 p = b.tag_pos_vec_get(gl, i);
      gl.bs().battle_efe_idx = b.effect_request_sub(gl, 62, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], i + 1, 30, 1.f, 0, p, p);
      // The wait below shares this counter, so it starts again for the new effect.
      gl.bs().efe_chk_cnt = 0;
    }
  }
  if (effect_plays(gl) || gl.bs().moji_time != 0) {
    // The cap of 200 covers the effect and the message together. When it is passed both are
    // cleared, and the pending revivals land in the same call.
    if (++gl.bs().efe_chk_cnt <= kActionEndWaitCap) return;
    gl.bs().battle_efe_idx = -1;  // a stuck effect gives its slot back
    gl.bs().moji_time = 0;
  }
  // The pending bits set above are carried out only now, after the effect has played.
  for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    if (at(gl.bs().btl_chr_hp, i) > 0 || (at(gl.bs().btl_chr_flg, i) & (bcf::kOut | bcf::kHidden)) != 0) continue;
    const bool party = i < gl.bs().btl_ply_max;
    const int c = chr_of(gl, i);
    int32_t& f2 = at(gl.bs().btl_chr_flg2, i);
    int32_t& f3 = at(gl.bs().btl_chr_flg3, i);
    // Either fills the energy or adds to it up to the maximum: with 50 of 80, adding 40 gives 80.
    // For party characters the value also goes into the saved variables, or the two would differ
    // after the battle; filling restores the skill gauge there too.
    auto en_full = [&](int add, bool set_full) {
      const int mx = at(gl.bs().btl_chr_sp_max, i);
      int v = set_full ? mx : b.get_btl_chr_sp(gl, i) + add;
      v = std::min(v, mx);
      b.set_btl_chr_sp(gl, i, v);
      b.set_btl_chr_sp_write(gl, i, v);
      if (party && c >= 0 && c < 8) {
        gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] = static_cast<int16_t>(v);
        if (set_full) {
          gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)] = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGaugeMax + c)];
          at(gl.bs().btl_chr_bp_write, i) = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGaugeMax + c)];
        }
      }
    };
    if ((f2 & bcf2::kQuarterRevival) != 0) {
      b.revival_set(gl, i, 25);
    } else if ((f2 & bcf2::kFullRevival) != 0) {
      b.revival_set(gl, i, 100);
      en_full(0, true);
      at(gl.bs().btl_act_que_time_cnt, i) = 0;
      if (!party && i - gl.bs().btl_ply_max < kMonsterSlots) at(gl.bs().death_dam_req_flg, i - gl.bs().btl_ply_max) = false;
    } else if ((f3 & bcf3::kHalfRevivalPending) != 0) {
      b.revival_set(gl, i, 50);
      en_full(at(gl.bs().btl_chr_sp_max, i) / 2, false);
    } else if ((f3 & bcf3::kFullRevivalPending) != 0) {
      b.revival_set(gl, i, 100);
      en_full(at(gl.bs().btl_chr_sp_max, i), false);
    }
  }
  gl.bs().ply_stat_draw_flg = 1;
  if (!gl.bs().btl_auto_flg && b.keep_act_tbl_chk(gl, 0) != 0) return;
  if ((gl.bs().btl_moji_flg & kLostTurnBits) != 0) {
    gl.bs().non_act_flg = true;
    if (gl.bs().btlaniTime > 0) --gl.bs().btlaniTime;
    return;
  }
  if (!gl.bs().takara_op_end) {
    if (gl.bs().takara_op_ani_wait > 0) {
      --gl.bs().takara_op_ani_wait;
      return;
    }
    gl.bs().takara_op_end = 1;
  }
  const int actor = gl.bs().btl_act_que_tbl[0];
  // The monsters are rearranged only while both sides still stand by these counts; a decided
  // battle goes straight to the end checks.
  if (gl.bs().btl_ply_death != gl.bs().btl_ply_max && gl.bs().btl_mst_max > gl.bs().takara_num) b.btl_emy_pos_chg_chk(gl);
  if (!gl.bs().non_pos_reset_flg) b.btl_cam_alpha_tra_reset(gl, 2);
  // Must come first: turn_advance sets btl_pha to the time phase and would overwrite the defeat or
  // victory phase.
  if (end_checks(gl, actor)) return;
  turn_advance(gl, actor);
}
