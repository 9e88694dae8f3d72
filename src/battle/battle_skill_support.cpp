// Support skills: stat raises, protective and counter states, turn-order
// speed-ups, EN and HP gifts, cures and a few special actions.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/banner_flags.h"
#include "battle/battle_skill.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"

namespace {

using bslot::at;
using bslot::chr_of;

}  // namespace

// Applies one support skill to one target, choosing the action by type number. support_type first
// searches a small table of protective states and otherwise enters its switch; raise, lower,
// restore_all and float_toggle are steps it shares, and float_toggle also serves the after-hit
// effects. Changes go to the flag words, the status counters and the damage queue of the battle
// state. Many cases raise attack_hit_flg to mark the hit and set h.delay, which moves the start of
// whatever is worked out from it next.
void BattleSkills::raise(GameLib& gl, int t, int n, int wait, int mode, int s, int e) {
  g.battle.para_chg_dat_set(gl, t, n, wait, mode, s, e, mode + 11, 25, 1);
}

// Callers pass the loss as a positive number; the sign is turned here.
void BattleSkills::lower(GameLib& gl, int t, int n, int wait, int kind) { g.battle.kyoutuu_stat_set(gl, t, kind, -n, 0, wait, 1); }

// Stat raises by C7 over the four stats, EN and HP to their maximum, the
// ailments cured and a shrunk body restored (the full restore, type 75).
void BattleSkills::restore_all(GameLib& gl, Hit& h, int type) {
  Battle& b = g.battle;
  const int t = h.t, d = h.base + h.delay;
  (void)type;
  // The raises are staggered by 6: with base 10 and no delay they start at 10, 16, 22 and 28.
  for (int mode = 0; mode < 4; ++mode) raise(gl, t, h.c7, d + 6 * mode, mode, 5, 8);
  b.mini_restore(gl, t);
  b.btl_statu_reset(gl, t, BattleStatus::kAilments);
  // The waits count from h.base, not from d, so an earlier delay does not move the EN and HP
  // numbers.
  b.dam_draw_req(gl, t, at(gl.bs().btl_chr_sp_max, t), dkind::kEn, 14, h.base + 24);
  b.dam_draw_req_sub(gl, t, at(gl.bs().btl_chr_hp_max, t), h.base + 52, 8);
  if (h.c11 == 2) {
    at(gl.bs().btl_act_que_time_cnt, t) = 0;
    b.btl_msg_log_set(gl, g.japan ? "行動順番が早くなった！" : "Action order has become faster!", "", 30);
  }
  // Overwrites the delay instead of adding to it, and matches the wait of the HP number.
  h.delay = 52;
}

// Without a special c13 this toggles: a floating target lands, a standing one rises. 99 takes the
// landing path whatever the state, and 98 the rising path.
void BattleSkills::float_toggle(GameLib& gl, Hit& h, bool support) {
  Battle& b = g.battle;
  const int t = h.t;
  const bool floats = (at(gl.bs().btl_chr_flg2, t) & bcf2::kFloating) != 0;
  if ((floats || h.c13 == 99) && h.c13 != 98) {
    // An answer of 0 refuses the landing: the marker is shown and the floating bits stay.
    if (g.party.fly_down_chk(gl, t) != 0) {
      if (floats) b.btl_fuyuu_pos_reset(gl, t);
      at(gl.bs().btl_chr_flg2, t) &= ~bcf2::kFloating;
      at(gl.bs().btl_chr_stat, t) &= ~bst::kFloating;
    } else {
      resist_marker(gl, t, h.base + 7);
    }
    return;
  }
  // Floating is held in both a flag word and the status word, so the two are set and cleared
  // together.
  at(gl.bs().btl_chr_flg2, t) |= bcf2::kFloating;
  at(gl.bs().btl_chr_stat, t) |= bst::kFloating;
  // After a hit, 98 on a floating target keeps it up without a new count.
  if (support || !floats || h.c13 != 98) b.stat_counter_set(gl, t, 31, 5, 5);
}

void BattleSkills::support_type(GameLib& gl, Hit& h, int type) {
  Battle& b = g.battle;
  Core& core = g.core;
  const bool jp = g.japan;
  const int t = h.t, a = h.actor;
  // Fixed on entry; a case that changes h.delay later does not move d.
  const int d = h.base + h.delay;
  auto hit = [&] { gl.bs().attack_hit_flg = true; };
  auto say = [&](const char* ja, const char* en) { b.btl_msg_log_set(gl, jp ? ja : en, "", 30); };
  auto counter = [&](int k, int s, int e) { b.stat_counter_set(gl, t, k, s, e); };
  // For states that may not be renewed: while the bit is up the call leaves the counter and
  // attack_hit_flg untouched.
  auto once3 = [&](int32_t bit, int k, int s, int e) {
    if ((at(gl.bs().btl_chr_flg3, t) & bit) != 0) return;  // refused while it holds
    b.btl_chr_flg_set3(gl, t, bit);
    counter(k, s, e);
    hit();
  };
  // The protective states set through a flag setter with their counter.
  struct State {
    // One row per type. word picks the setter, 2 for the second flag word and otherwise the third;
    // counter is the counter's index, and s and e are the two values handed on with it.
    int type, word;
    int32_t bits;
    int counter, s, e;
  };
  static constexpr State kStates[] = {
      {115, 3, 0x80000, 28, 5, 5},    {123, 3, 0x40, 28, 5, 5},       {152, 2, 0x10000000, 29, 3, 5},
      {156, 2, 0x100000, 33, 2, 2},   {224, 2, 0x2000, 25, 2, 2},     {261, 3, 0x4000000, 42, 3, 3},
      {262, 3, 0x8000000, 43, 3, 3},
  };
  // A match returns, so a type listed in the table does not reach the switch below.
  for (const auto& st : kStates) {
    if (st.type != type) continue;
    if (st.word == 2) b.btl_chr_flg_set2(gl, t, st.bits);
    else b.btl_chr_flg_set3(gl, t, st.bits);
    counter(st.counter, st.s, st.e);
    hit();
    return;
  }
  switch (type) {
    case 0:
    case 2:
    case 3:
      // For these three the type number is also the stat mode.
      raise(gl, t, h.c7, d, type, 3, 3);
      h.delay = 8;
      hit();
      break;
    case 1:
      raise(gl, t, h.c7, d, 1, 3, 3);
      // 98 adds a raise of mode 0, and 99 pays for the raise with a loss of kind 7. Both show a
      // second change, hence the delay of 16 instead of 8.
      if (h.c13 == 98) {
        raise(gl, t, h.c7, h.base + 8, 0, 5, 8);
        h.delay = 16;
      } else if (h.c13 == 99) {
        lower(gl, t, h.c11, 8, 7);
        h.delay = 16;
      } else {
        h.delay = 8;
      }
      hit();
      break;
    case 11: b.kyoutuu_stat_set(gl, t, 11, 0, h.c11, h.delay, 0); break;
    case 16:
      b.kyoutuu_stat_set(gl, t, 16, 0, h.c11, h.delay, 0);
      hit();
      break;
    case 19:
      b.btl_statu_reset(gl, t, BattleStatus::kAilments);
      say("状態異常の治癒を行った", "Abnormal states healed.");
      hit();
      break;
    case 22: revive(gl, h); break;
    case 27:
      for (int mode = 0; mode < 4; ++mode) raise(gl, t, h.c7, d + 6 * mode, mode, 5, 8);
      hit();
      break;
    case 29:
      b.btl_chr_flg_set3(gl, t, 0x100000);
      counter(36, 5, 5);
      // The extras build up: c11 of 1 adds kNoStatuses, and 2 adds kNoLowering as well.
      if (h.c11 != 0) at(gl.bs().btl_chr_flg3, t) |= bcf3::kNoStatuses;
      if (h.c11 == 2) at(gl.bs().btl_chr_flg3, t) |= bcf3::kNoLowering;
      break;
    case 30:
      at(gl.bs().btl_chr_flg3, t) |= bcf3::kRegenHp;
      counter(12, 5, 8);
      hit();
      break;
    case 31: {
      b.ref_ere_del(gl, t);
      b.btl_chr_flg_set(gl, t, 0x2000);
      // c7 of 4 gives 3 or 4. The number is drawn once and passed as both counter values.
      const int n = h.c7 - core.srnd(gl) % 2;
      counter(7, n, n);
      hit();
      break;
    }
    case 32:
      b.ref_ere_del(gl, t);
      b.btl_chr_flg_set(gl, t, 0x4000);
      counter(14, 5, 5);
      hit();
      break;
    case 33:
      b.btl_chr_flg_set(gl, t, 0x400000);
      if (h.c7 != 0) counter(18, 2, 2);
      else counter(18, 5, 8);
      hit();
      break;
    case 45:
    case 47:
      // 45 ends the action only while the held flag is up; 47 always does
      gl.bs().btl_moji_flg &= ~(mojf::kCallFailed | mojf::kAppeared);
      if (type == 47 || (gl.bs().other_flg & othf::kAppeared) != 0) {
        // The held flag is used up here, so a later 45 does nothing until it is raised again.
        gl.bs().other_flg &= ~othf::kAppeared;
        gl.bs().btlaniTime = 0;
        gl.bs().btl_pha = bpha::kActionEnd;
        b.btl_msg_log_clear(gl);
        hit();
      }
      break;
    case 58:
      // The stat depends on the target's position: mode 1 at position 0, mode 2 elsewhere.
      raise(gl, t, h.c7, d, at(gl.bs().btl_chr_pos, t) == 0 ? 1 : 2, 5, 8);
      h.delay = 8;
      hit();
      break;
    case 59:
      // c11 is a percentage of the target's maximum HP: 30 of 1500 gives 450. The product is taken
      // in 64 bits before the division.
      b.dam_draw_req_sub(gl, t, static_cast<int>(int64_t{h.c11} * at(gl.bs().btl_chr_hp_max, t) / 100), d, dkind::kHp);
      hit();
      break;
    case 60:
      hit();
      // A target already holding either revival mark gets nothing, so the flag raised just above
      // is lowered again.
      if ((at(gl.bs().btl_chr_flg, t) & bcf::kRevival) != 0 || (at(gl.bs().btl_chr_flg3, t) & bcf3::kFullRevivalMarker) != 0) gl.bs().attack_hit_flg = false;
      else b.btl_chr_flg_set(gl, t, 0x2000000);
      break;
    case 61:
      b.dam_draw_req(gl, t, static_cast<int>(int64_t{h.c7} * at(gl.bs().btl_chr_sp_max, t) / 100), dkind::kEn, 20, h.base);
      hit();
      break;
    case 75: restore_all(gl, h, type); break;
    case 83:
      // The old stances are cleared in both flag words first, so changing from one kind to the
      // other leaves no trace of the former. A c7 other than 0 or 2 just clears.
      at(gl.bs().btl_chr_flg, t) &= ~(bcf::kParryStance | bcf::kCounterStance);
      at(gl.bs().btl_chr_flg3, t) &= ~bcf3::kCounterStance;
      if (h.c7 == 2) {
        b.btl_chr_flg_set3(gl, t, 0x10000000);
        counter(24, h.c11, h.c11);
      } else if (h.c7 == 0) {
        b.btl_chr_flg_set(gl, t, 0x100000);
        counter(24, h.c11, h.c11);
      }
      hit();
      break;
    case 84:
      if (t == a) {
        say("自分には効果がない", ": no effect on the user.");
      } else {
        // A full gauge is 50 time units, so c7 is a percentage of it: with a unit of 20 and c7 of
        // 30 the cut is 300 out of 1000. The remaining time stops at 0.
        const int64_t cut = int64_t{gl.bs().btl_act_stn_time} * h.c7 * 50 / 100;
        at(gl.bs().btl_act_que_time_cnt, t) = static_cast<int>(std::max<int64_t>(0, at(gl.bs().btl_act_que_time_cnt, t) - cut));
        gl.bs().btlaniTime = 0;
        say("行動順番が早くなった！", "Action order has become faster!");
      }
      hit();
      break;
    case 86: {
      const int r = core.srnd(gl) % 100;
      // One roll gives each of the four stats a 25 percent chance.
      raise(gl, t, h.c7, d, r < 25 ? 0 : r < 50 ? 1 : r < 75 ? 2 : 3, 5, 8);
      h.delay += 8;
      hit();
      break;
    }
    case 92: revive_or_restore(gl, h); break;
    case 98:
      raise(gl, t, h.c11, d, 1, 5, 8);
      raise(gl, t, h.c11, h.base + 8, 0, 5, 8);
      h.delay = 16;
      hit();
      break;
    case 99: faint_count_start(gl, h, false); break;
    case 103: faint_count_change(gl, h, true); break;
    case 133: float_toggle(gl, h, true); break;
    case 139:
    case 227:
      b.ref_ere_del(gl, t);
      if (type == 139) {
        at(gl.bs().btl_chr_flg2, t) &= ~0x10000;
        at(gl.bs().btl_chr_flg2, t) |= bcf2::kReflectSpells;
      } else {
        at(gl.bs().btl_chr_flg2, t) |= 0x10000;
      }
      counter(17, 3, 4);
      if (type == 139) say("魔法攻撃ダメージを", "Magic attack damage");
      else say("物理攻撃ダメージを", "Physical attack damage");
      // The sentence is spread over the two log lines: the first names the kind of damage, this
      // one completes it.
      b.btl_msg_log_set2(gl, jp ? "しばらく反射するようになった！" : "Countered for a while!", 30);
      hit();
      break;
    case 142:
      at(gl.bs().btl_chr_flg3, t) |= 0x8000;
      say("通常攻撃ダメージを反射するようになった", "Now able to counter normal attack damage.");
      counter(35, 5, 8);
      gl.bs().moji_time = 30;
      hit();
      break;
    case 147:
      if (t < gl.bs().btl_ply_max) {
        const int c = chr_of(gl, a);
        const int have = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)] : 0;
        // The gift is limited by what the actor's gauge holds: c7 of 50 with 30 in the gauge moves
        // 30. With an empty gauge nothing is queued and the hit is not marked.
        const int n = std::min(h.c7, have);
        if (n != 0) {
          b.dam_draw_req(gl, a, -n, dkind::kSilent, 14, d);
          b.dam_draw_req(gl, t, n, dkind::kShownOnly, 14, d);
          hit();
        }
      } else {
        // A monster cannot receive the gift; the marker appears on the actor, not on the target.
        resist_marker(gl, a, d);
        h.delay = 8;
      }
      break;
    case 149: {
      hit();
      at(gl.bs().btl_chr_flg2, t) &= ~0x800;
      at(gl.bs().btl_chr_flg2, t) |= bcf2::kBerserk;
      // The gain comes from the base speed: 80 with c11 of 25 adds 20 to the working value.
      at(gl.bs().btl_chr_agl2, t) += static_cast<int>(int64_t{at(gl.bs().btl_chr_agl, t)} * h.c11 / 100);
      counter(23, 99, 99);
      b.btl_msg_log_set(gl, b.actor_name(gl, t) + (jp ? "は凶暴化した" : ": became violent."), "", 30);
      b.btl_chr_color_req_set(gl, t, 255, 76, 0, 15, 0, 0);
      break;
    }
    case 150: {
      hit();
      // c13 of 98 forces magic and 99 physical; otherwise it is an even chance. The roll stands
      // first, so it is drawn even when c13 decides.
      const bool magic = (core.srnd(gl) % 100 > 49 && h.c13 != 99) || h.c13 == 98;
      // Both resistance bits go down before one is set, so the two kinds exclude each other.
      at(gl.bs().btl_chr_flg2, t) &= ~0x8080;
      at(gl.bs().btl_chr_flg2, t) |= magic ? 0x8000 : 0x80;
      if (magic) say("魔法攻撃に強くなったようだ", "Stronger against magic attacks!");
      else say("物理攻撃に強くなったようだ", "Stronger against physical attacks!");
      counter(19, 99, 99);
      gl.bs().moji_time = 30;
      break;
    }
    case 161:
      hit();
      // A speed loss is wiped together with its status bit, while a speed gain is kept.
      if (at(gl.bs().btl_chr_add_agl, t) < 0) {
        at(gl.bs().btl_chr_add_agl, t) = 0;
        at(gl.bs().btl_chr_stat, t) &= ~bst::kSpdDown;
      }
      at(gl.bs().btl_chr_flg, t) &= ~0x28000000;
      b.btl_chr_flg_set(gl, t, h.c7 != 0 ? 0x8000000 : 0x20000000);
      counter(30, 4, 4);
      break;
    case 162: {
      // True when actor and target stand on different sides: with 4 party members, slot 2 against
      // slot 5. An actor outside the slots counts as an ally.
      const bool opponent = bslot::ok(a) && ((a >= gl.bs().btl_ply_max) != (t >= gl.bs().btl_ply_max));
      // A nonzero c11 narrows the change to two stats, the second shown 3 later; 0 changes them
      // all.
      if (h.c11 != 0) {
        if (opponent) {
          b.para_chg_dat_set(gl, t, -h.c7, h.base, 5, 5, 8, 16, -25, 1);
          b.para_chg_dat_set(gl, t, -h.c7, h.base + 3, 6, 5, 8, 17, -25, 1);
        } else {
          raise(gl, t, h.c7, h.base, 1, 5, 8);
          raise(gl, t, h.c7, h.base + 3, 2, 5, 8);
        }
      } else if (opponent) {
        b.para_all_down_set(gl, t, h.c7, 100, h.base, 0);
      } else {
        b.para_all_up_set(gl, t, h.c7, h.base);
      }
      hit();
      break;
    }
    case 180:
      // The lock table has one entry per monster, so the slot is shifted by the party size and
      // party targets are left out.
      if (monster(gl, t)) at(gl.bs().tag_lock_idx, t - gl.bs().btl_ply_max) = gl.bs().kp_tag_lock_idx;
      hit();
      b.btl_msg_log_set(gl, b.actor_name(gl, gl.bs().kp_tag_lock_idx) + (jp ? "を狙っている" : " aimed for."), "", 20);
      break;
    case 181: devour(gl, h); break;
    case 202:
      hit();
      b.bad_stat_del(gl, t);
      // Up to 2 the ailments and a shrunk body are cured as well, with HP in some settings. Above
      // 2 just the weakening is removed, and 4 adds a raise of mode 2 by c13.
      if (h.c12 <= 2) {
        b.btl_statu_reset(gl, t, BattleStatus::kAilments);
        if (h.c7 == 0) b.dam_draw_req_sub(gl, t, at(gl.bs().btl_chr_hp_max, t), d, dkind::kHp);
        b.mini_restore(gl, t);
        if (h.c12 == 2) b.dam_draw_req_sub(gl, t, at(gl.bs().btl_chr_hp_max, t), d, dkind::kHp);
        say("状態異常、弱体化効果の治癒を行った", "Abnormal states and weakening effect cleared.");
      } else {
        if (h.c12 == 4) raise(gl, t, h.c13, d, 2, 5, 8);
        say("弱体化の治癒を行った", "Weakening effect cleared.");
      }
      h.delay = 8;
      break;
    case 207:
      b.btl_chr_flg_set2(gl, t, 0x20000000);
      hit();
      break;
    case 221: {
      // 99 measures the gift by the actor's maximum HP: with 2000 and c7 of 10 the target gets
      // 200, however small its own maximum is.
      const int of = h.c13 == 99 && bslot::ok(a) ? a : t;
      b.dam_draw_req_sub(gl, t, static_cast<int>(int64_t{h.c7} * at(gl.bs().btl_chr_hp_max, of) / 100), d, dkind::kHp);
      hit();
      break;
    }
    case 222:
      hit();
      if (core.srnd(gl) % 100 < 50)
        b.dam_draw_req_sub(gl, t, static_cast<int>(int64_t{h.c7} * at(gl.bs().btl_chr_hp_max, t) / 100), d, dkind::kHp);
      else
        b.dam_draw_req(gl, t, static_cast<int>(int64_t{h.c7} * at(gl.bs().btl_chr_sp_max, t) / 100), dkind::kEn, 14, d);
      break;
    case 239:
      // The sum is cut back to 8 bits, so a low byte of 255 takes one away: 3 + 255 = 258 becomes
      // 2.
      at(gl.bs().skl_count, t) = static_cast<int8_t>(at(gl.bs().skl_count, t) + (h.c7 & 0xFF));
      hit();
      break;
    case 241: {
      hit();
      // The request takes hundredths: a body at scale 1.0 is sent to 120.
      b.btl_chr_scale_req_set(gl, t, static_cast<int>((at(gl.bs().btl_chr_scale, t)[0] + 0.2f) * 100.f), 20, 0);
      b.btl_msg_log_set(gl, jp ? "体が少し大きくなった" : "Bodies became a little larger.", "", 20);
      break;
    }
    case 256:
      b.taihou_charge(gl, h.c11);
      say("大砲にマテリアルをチャージした", "Material loaded into gun.");
      break;
    case 257:
    case 258:
    case 259: {
      const int32_t bit = type == 257 ? 0x800 : type == 258 ? 0x2000 : 0x8000;
      // Only the one bit is reset, other ailments stay; the hit is marked even when the bit was
      // not set.
      if ((at(gl.bs().btl_chr_stat, t) & bit) != 0) b.btl_statu_reset(gl, t, bit);
      hit();
      break;
    }
    case 260:
      at(gl.bs().btl_chr_flg3, t) |= bcf3::kRegenEn;
      counter(39, 5, 8);
      hit();
      break;
    case 263:
      at(gl.bs().btl_chr_flg2, t) |= 0x8;
      say("物理ダメージを一度だけ防ぐようになった！", "You can avoid physical damage, just once!");
      hit();
      break;
    case 264:
      at(gl.bs().btl_chr_flg2, t) |= 0x10;
      say("魔法ダメージを一度だけ防ぐようになった！", "You can avoid magic damage, just once!");
      hit();
      break;
    case 265:
      at(gl.bs().btl_chr_flg3, t) |= 0x400000;
      counter(40, 2, 2);
      gl.bs().moji_time = 30;
      hit();
      break;
    case 266:
      at(gl.bs().btl_chr_flg3, t) &= ~(bcf3::kExtraHit1 | bcf3::kExtraHit2 | bcf3::kExtraHit3);
      // The three bits exclude each other, hence the clearing above. c7 of 0, 1 or 2 shifts to
      // 0x800000, 0x1000000 or 0x2000000; the range test keeps the shift within those three.
      if (h.c7 >= 0 && h.c7 <= 2) b.btl_chr_flg_set3(gl, t, 0x800000 << h.c7);
      counter(41, 5, 5);
      hit();
      break;
    case 272: once3(0x20000000, 45, 3, 3); break;
    case 273: once3(0x40000000, 46, 2, 2); break;
    // The top bit does not fit a positive int32_t, so the cast turns it into the sign bit.
    case 274: once3(static_cast<int32_t>(0x80000000u), 47, 3, 3); break;
    case 275:
      // Needed before btl_ply_zoku is written, since that table has entries for party slots alone.
      if (t >= gl.bs().btl_ply_max) break;
      hit();
      at(gl.bs().btl_chr_flg2, t) |= 0x800000;
      // The combatant noted in turn_through_chr gets a count of 2 instead of 3.
      if (t == gl.bs().turn_through_chr) counter(44, 2, 2);
      else counter(44, 3, 3);
      gl.bs().trans_chg_flg = true;
      at(gl.bs().btl_ply_zoku, t) = gl.bs().taihou_zokusei;
      break;
    case 376:
      raise(gl, t, h.c11, d, 1, 3, 3);
      raise(gl, t, h.c11, h.base + 8, 3, 3, 3);
      h.delay = 16;
      hit();
      break;
    default: break;
  }
}
