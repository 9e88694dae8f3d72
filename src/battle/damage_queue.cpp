// Pending damage rows: the writer side with the defensive rules, the row
// life of the drawer, and the small shared operations of the actions.
#include "battle/damage_queue.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;
constexpr int64_t kTotalCap = 999'999'999;
constexpr int kRecordFlag = 204, kRecordFlagBig = 203;  // scr_flg words of the damage record

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

bool one_of(int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); }

}  // namespace

// ---- queuing ------------------------------------------------------------------------------

int BattleDamageQueue::dam_draw_req(GameLib& gl, int T, int amount, int kind, int time, int wait) {
  // Negative amounts are losses, positive ones gains, and 0 queues a marker or label. The
  // defensive rules run first and the row is written afterwards; the signed result goes back to
  // the caller, which needs it for totals and combo.
  if (T < 0 || T >= kBattleSlots) return amount;
  Battle& b = g.battle;
  const int src = (gl.bs().other_flg & othf::kCounter) != 0 ? gl.bs().Attack_Target : gl.bs().btl_act_que_tbl[0];
  const int com = gl.bs().btl_com_dat;
  const int32_t f = at(gl.bs().btl_chr_flg, T), f3 = at(gl.bs().btl_chr_flg3, T);
  // f2 is a reference while the other two words are copies, because the one-use barriers are
  // cleared through it.
  int32_t& f2 = at(gl.bs().btl_chr_flg2, T);
  auto barrier = [&] {
    b.efe_pos_set(gl, T, 0);
    const glm::vec3 p = b.tag_pos_vec_get(gl, T);
    b.effect_request_sub(gl, T < gl.bs().btl_ply_max ? 437 : 440, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], T + 1, 0, 1.0f, 0,
                         p, p);
  };
  // The damage goes back through dam_draw_req_sub, so the source's own defensive rules and
  // overkill count apply to it.
  auto bounce = [&](int dam) {
    if (src >= 0 && src < kBattleSlots)
      dam_draw_req_sub(gl, src, dam, wait, kind == dkind::kCriticalHit ? dkind::kReturnedCritical : dkind::kReturned);
  };

  if (amount > 0) {
    const int64_t v = soubi_kouka_chk(gl, src, 128);
    // The source's effect 128 raises gains by a percentage: 200 with 25 becomes 250. The 64-bit
    // sum is capped before it is narrowed.
    amount = static_cast<int>(std::min<int64_t>(amount + int64_t{amount} * v / 100, kAmountCap));
    // Reversal turns the gain into a loss. It happens after the loss rules were chosen, so a
    // reversed gain passes none of the barriers below.
    if (!one_of(kind, {1, 8, 20, 25, 27, 28, 29}) && (f2 & bcf2::kGainsReversed) != 0) amount = -amount;
  } else if (amount < 0) {
    if (kind != dkind::kNoKill && kind != dkind::kRaw) {
      // A loss is at least 1 and at most the cap before the defences see it. Kinds kNoKill and
      // kRaw skip this whole block, barriers and reversal included.
      int dam = -std::min(std::max(-amount, 1), kAmountCap);
      if ((f & 0x1) != 0 && T >= gl.bs().btl_ply_max) dam = -1;  // a guarding monster takes 1
      if (com == bcom::kAttack || com == bcom::kArt) {
        // The first matching defence wins and the others stay unused. Kinds 7, 24 and 30 aren't
        // thrown back, which matters for damage that has itself been returned.
        if (src != kCannonSlot && !one_of(kind, {7, 24, 30}) && (f2 & 0x10000) != 0) {
          bounce(dam);
          dam = 0;
        } else if ((f2 & 0x8) != 0) {
          // This barrier stops one hit and is used up, so the bit goes before the effect is
          // requested.
          f2 &= ~0x8;
          barrier();
          dam = 0;
        } else if ((f2 & 0x80) != 0) {
          dam = -1;
        } else if ((f3 & 0x4000000) != 0) {
          // The division truncates toward zero, so a loss of 5 becomes 2 and a loss of 1 becomes
          // 0.
          dam /= 2;
        } else if (com == bcom::kAttack) {
          if ((f3 & 0x8000) != 0) {
            if (src >= 0 && src < kBattleSlots) dam_draw_req_sub(gl, src, dam, wait, dkind::kReturned);
            dam = 0;
          }
          if ((f & 0x100000) != 0) dam = 0;
        }
      } else if (com == bcom::kMagic) {
        // Against magic the barrier is tested before the reflection, the other way round from
        // physical hits, so a target with both spends its barrier first.
        if ((f2 & 0x10) != 0) {
          f2 &= ~0x10;
          barrier();
          dam = 0;
        } else if ((f2 & 0x8000) != 0) {
          dam = -1;
        } else if ((f2 & bcf2::kReflectSpells) != 0 && !one_of(kind, {7, 24, 30})) {
          bounce(dam);
          dam = 0;
        } else if ((f3 & 0x8000000) != 0) {
          dam /= 2;
        }
      }
      // Any of these three flags wipes the loss. They are tested last, so a barrier has already
      // been used up and a bounce already sent.
      amount = (f & 0x40000000) != 0 || (f & 0x400000) != 0 || (f3 & 0x10000000) != 0 ? 0 : dam;
      if (!one_of(kind, {1, 20, 25, 27, 28, 29}) && (f2 & bcf2::kGainsReversed) != 0) {
        amount = -amount;  // heal reversal: the loss heals
        if (kind == dkind::kAttack) gl.bs().nor_atk_heel_flg = true;
        // The kind changes with the sign, so the row is drawn and applied as an HP gain.
        kind = dkind::kHp;
      } else if ((f2 & 0x10000000) != 0 && amount <= -2) {
        // Half of the loss comes back as a gain 6 counts later: 100 lost queues 50. The limit of
        // -2 ensures that the half is at least 1.
        dam_draw_req(gl, T, (-amount) / 2, dkind::kHalfHeal, time, wait + 6);
      }
    }
    // A doubled hit queues its copy first, at draw position 7.
    if (amount < 0 && !gl.bs().doubling_flg && one_of(kind, {0, 2, 6, 22}) && src >= 0 && src < kBattleSlots &&
        (static_cast<uint32_t>(at(gl.bs().btl_chr_flg3, src)) & 0x80000000u) != 0 &&
        (com == bcom::kAttack || com == bcom::kArt)) {
      // The flag has to be set before the nested call, or the copy would queue a copy of itself.
      gl.bs().doubling_flg = true;
      // The caller's draw position is put back afterwards, so the copy doesn't disturb the
      // sequence of plu_hit_dam_set.
      const int8_t keep = gl.bs().dam_draw_position;
      gl.bs().dam_draw_position = 7;
      dam_draw_req(gl, T, amount, kind == dkind::kCriticalHit ? dkind::kCriticalHit : dkind::kDoubled, time, wait);
      gl.bs().dam_draw_position = keep;
    }
  }

  auto& tbl = gl.bs().req_dam_tbl;
  int row = -1;
  for (int r = 0; r < kRows; ++r)
    if (at(tbl, r)[0] == -1) {
      row = r;
      break;
    }
  if (row < 0) return amount;  // a full table drops the row
  // The columns are target, source, kind, remaining time, wait, draw position, full time and the
  // number of steps already shown.
  auto& w = at(tbl, row);
  int wt = at(gl.bs().btl_req_wait_time, T) + wait;
  w[0] = static_cast<int16_t>(T);
  w[1] = static_cast<int16_t>(src);
  w[2] = static_cast<int16_t>(kind);
  w[3] = w[6] = static_cast<int16_t>(time);
  w[5] = gl.bs().dam_draw_position;
  w[7] = 0;
  at(gl.bs().req_dam_tbl_num, row) = amount;
  if (gl.bs().btl_auto_flg) {
    // In auto battle a positive wait is dropped and a negative one is halved: 10 becomes 0 and -10
    // becomes 5. Outside it, -10 simply becomes 10.
    wt = wt < 0 ? -wt / 2 : 0;
  } else {
    if (wt < 0) wt = -wt;
    const int n = damage_bunkai_set(gl, row, amount);
    // Long numbers start their digits one after another and need more time: five digits add 3.
    // Shorter ones are drawn as a whole by dam_draw.
    if (n >= 4) {
      w[3] = static_cast<int16_t>(w[3] + n - 2);
      w[6] = static_cast<int16_t>(w[6] + n - 2);
    }
  }
  w[4] = static_cast<int16_t>(wt);
  // This mark limits how far dam_draw and dam_draw_now_chk scan, so a row above it would be
  // neither drawn nor found.
  gl.bs().dam_req_idx_max = static_cast<int16_t>(std::max<int>(gl.bs().dam_req_idx_max, row + 1));
  return amount;
}

int BattleDamageQueue::dam_draw_req_sub(GameLib& gl, int T, int amount, int wait, int kind) {
  if (T < 0 || T >= kBattleSlots) return amount;
  const int k = kind == 0 ? dkind::kHit : kind;
  const bool party_t = T < gl.bs().btl_ply_max;
  const int m = T - gl.bs().btl_ply_max;
  // Training monsters are kept out of the overkill branch, whether the game parameter or the
  // monster's number marks them.
  const bool counted_monster = !party_t && !training_no(gl.scr_hensu[hensu::kMessageGameParam]) &&
                               (m < 0 || m >= kMonsterSlots || !training_no(at(gl.bs().btl_emy_no, m)));
  int result = 0;
  // The target has already been counted as beaten by queued damage. The marker goes first and the
  // number follows 4 counts later.
  if (amount < 0 && at(gl.bs().over_kill_num, T) != 0 && (party_t || counted_monster)) {
    dam_draw_req(gl, T, 0, dkind::kOverkill, 10, wait);
    wait += 4;
    if (party_t) {
      // An overkilled member loses EN instead of HP.
      const int a = std::abs(amount) >= 20 ? amount / 20 : -1;
      result = dam_draw_req(gl, T, a, dkind::kEnLoss, 14, wait);
    } else {
      result = dam_draw_req(gl, T, amount, k, 14, wait);
    }
  } else {
    result = dam_draw_req(gl, T, amount, k, 14, wait);
  }
  if (result != 0 && !party_t && soubi_kouka_chk(gl, T, 94) == 0 && !one_of(k, {1, 27, 28, 29}) &&
      (result < 0 || at(gl.bs().over_kill_num, T) == 0)) {
    auto& keep = at(gl.bs().dam_keep_tbl, T);
    // The table sums losses that are queued but may not have been shown yet. result is negative
    // for a loss, so subtracting it raises the sum: 100 kept and 50 lost give 150. A gain lowers
    // it only while the target isn't overkilled.
    keep = static_cast<int32_t>(std::min<int64_t>(int64_t{keep} - result, kKeptLossCap));
    const int hp = at(gl.bs().btl_chr_hp, T);
    if (k == dkind::kNoKill && at(gl.bs().over_kill_num, T) == 0) {
      // A blow that must not kill leaves the sum one below the HP, so it can't trigger the
      // overkill count below.
      if (hp <= keep) keep = hp - 1;
    }
    if (!one_of(k, {8, 24, 30}) && hp <= keep) ++at(gl.bs().over_kill_num, T);
  }
  return result;
}

// ---- flags, counters, countdown, combo -----------------------------------------------------------

void BattleDamageQueue::flg_set_tail(GameLib& gl) {
  // The three flag setters end here. With row 0 free there is no number to wait for and the phase
  // moves on to the end of the action, unless the blvup flag holds it back.
  gl.bs().attack_hit_flg = true;
  if (gl.bs().req_dam_tbl[0][0] != -1) return;  // rows are pending: the action goes on
  gl.bs().btlaniTime = 0;
  if (!gl.bs().blvup_efe_req_flg) gl.bs().btl_pha = bpha::kActionEnd;
}

void BattleDamageQueue::btl_chr_flg_set(GameLib& gl, int idx, int32_t bits) {
  // An index out of range sets no bits, but the tail still runs, so the action can end.
  if (idx >= 0 && idx < kBattleSlots) at(gl.bs().btl_chr_flg, idx) |= bits;
  flg_set_tail(gl);
}

void BattleDamageQueue::btl_chr_flg_set2(GameLib& gl, int idx, int32_t bits) {
  if (idx >= 0 && idx < kBattleSlots) at(gl.bs().btl_chr_flg2, idx) |= bits;
  flg_set_tail(gl);
}

void BattleDamageQueue::btl_chr_flg_set3(GameLib& gl, int idx, int32_t bits) {
  if (idx >= 0 && idx < kBattleSlots) at(gl.bs().btl_chr_flg3, idx) |= bits;
  flg_set_tail(gl);
}

void BattleDamageQueue::stat_counter_set(GameLib& gl, int idx, int counter, int start, int end) {
  if (idx < 0 || idx >= kBattleSlots || counter < 0 || counter >= 48) return;
  // Monsters get fixed durations in place of the ones passed in, while party members keep theirs.
  // A start or end of 0 stays 0 throughout.
  if (idx >= gl.bs().btl_ply_max) {
    const int s = gl.bs().skillIdxSta;
    auto both = [&](int v) {
      if (start != 0) start = v;
      if (end != 0) end = v;
    };
    const int32_t f2 = at(gl.bs().btl_chr_flg2, idx);
    if (counter <= 6) {
      if (skill_col(s, BD::SKL_EFFECT1) == 101 && skill_col(s, BD::SKL_PARAM2) == 200) both(4);
      else if (!gl.bs().btl_esc_flg) both(2);
      else if ((f2 & bcf2::kLarge) != 0) both(3);
    }
    // Size 2 or the large flag comes later and so overrides the values above: counter 1 ends up
    // with 2 and 4, whatever was chosen before.
    if (at(gl.bs().btl_chr_size, idx) == 2 || (f2 & bcf2::kLarge) != 0) {
      auto pair = [&](int a, int b) {
        if (start != 0) start = a;
        if (end != 0) end = b;
      };
      if (counter == 1) pair(2, 4);
      else if (counter == 2 || counter == 4) pair(2, 3);
      else if (counter == 38) pair(2, 2);
    }
  }
  // The elapsed count restarts, so applying a state again renews its full duration.
  at(at(gl.bs().btl_chr_stat_counter, idx), counter) = 0;
  at(at(gl.bs().btl_stat_chk_start_cnt, idx), counter) = static_cast<int8_t>(start);
  at(at(gl.bs().btl_stat_chk_max_cnt, idx), counter) = static_cast<int8_t>(end);
}

void BattleDamageQueue::dcount_dat_set(GameLib& gl, int idx, int turns, int wait) {
  if (soubi_kouka_chk(gl, idx, 124) != 0) {
    dam_draw_req(gl, idx, 0, dkind::kHp, 14, wait);  // the resist marker
    return;
  }
  // The bit is set before the counter is written, and this call can already move the phase on, so
  // nothing after it may depend on the old phase.
  btl_chr_flg_set(gl, idx, 0x4000000);
  stat_counter_set(gl, idx, 16, turns, turns);
}

// These are the base waits that dam_draw_req adds to every new row of a target.
void BattleDamageQueue::tag_req_wait_reset(GameLib& gl) { gl.bs().btl_req_wait_time.fill(0); }

void BattleDamageQueue::skl_combo_num_add(GameLib& gl, int idx) {
  // Effect 127 adds extra hits to the usual one. dam_draw applies the same rule and limit to the
  // combo count on screen.
  gl.bs().skl_combo_num = static_cast<int16_t>(std::min(gl.bs().skl_combo_num + 1 + soubi_kouka_chk(gl, idx, 127), 999));
}

// ---- the drawer's row life ------------------------------------------------------------------------

void BattleDamageQueue::marker_effect(GameLib& gl, int slot, int efe_no) {
  Battle& b = g.battle;
  // efe_pos is shared, so it has to be filled for this slot before the request below reads it.
  b.efe_pos_set(gl, slot, 0);
  const glm::vec3 p = b.tag_pos_vec_get(gl, slot);
  const int e = b.effect_request_sub(gl, efe_no, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], slot + 1, 0, 1.0f, 0, p, p);
  b.efe_count_to_second(gl, e);
}

void BattleDamageQueue::dam_draw(GameLib& gl) {
  Battle& b = g.battle;
  Core& core = g.core;
  // Each call moves every row one step: it counts down the wait, draws the number, applies the
  // amount on the first drawn step and then ages the row. Auto battle ages rows by 2.
  const bool fast = gl.bs().btl_auto_flg;
  gl.bs().draw_dam_num_chk = false;
  const int end = std::clamp<int>(gl.bs().dam_req_idx_max, 0, kRows);
  for (int r = 0; r < end; ++r) {
    auto& w = at(gl.bs().req_dam_tbl, r);
    const int T = w[0];
    if (T == -1 || w[3] == -1) continue;
    gl.bs().draw_dam_num_chk = true;
    if (T < 0 || T >= kBattleSlots || at(gl.bs().btl_chr_hp, T) < 1) {
      // The target is down: the row ends without being shown.
      w[3] = w[6] = -1;
      w[4] = 0;
      continue;
    }
    if (w[4] != 0) {
      --w[4];
      continue;
    }
    const int kind = w[2];
    const int a = at(gl.bs().req_dam_tbl_num, r);
    // The amount may change HP or SP only on this first step; the later ones merely redraw it.
    const bool first = w[7] == 0;
    // A flash row only raises the flag and frees itself at once, without drawing anything.
    if (kind == dkind::kFlash) {
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kHitFlash);
      w[0] = -1;
      at(gl.bs().req_dam_tbl_num, r) = 0;
      w[2] = 0;
    } else {
      const bool party_t = T < gl.bs().btl_ply_max;
      const int m = T - gl.bs().btl_ply_max;
      int x = g.shared_data.btl_scr_ofs_x + at(gl.bs().btl_chr_cen_x, T) - g.core.screen_ofx;
      // A shrunk target uses half of its height instead of its scale.
      const int h = (at(gl.bs().btl_chr_flg2, T) & bcf2::kShrunk) != 0
                        ? at(gl.bs().btl_chr_height, T) / 2
                        : static_cast<int>(at(gl.bs().btl_chr_height, T) * at(gl.bs().btl_chr_scale, T)[1] / 2);
      int y = at(gl.bs().btl_chr_down_y, T) - h;
      if (!party_t && m >= 0 && m < kMonsterSlots && training_no(at(gl.bs().btl_emy_no, m))) {
        x += 138;
        y -= 200;
      } else if (!party_t && training_no(gl.scr_hensu[hensu::kMessageGameParam])) {
        y -= 200;
      }
      const int v = at(gl.bs().btl_chr_hp_write, T);
      // Effect 94 always saves the target, effect 116 only when it had at least 2 HP before the
      // loss.
      auto survives = [&](int before) {
        return soubi_kouka_chk(gl, T, 94) != 0 || (before >= 2 && soubi_kouka_chk(gl, T, 116) != 0);
      };
      const int t = w[3];
      if (a < 0) {
        const int n = -a;
        const int d = kazu_keta_getL(n);
        if (kind != 25 && !party_t && m >= 0 && m < kMonsterSlots) {
          at(gl.bs().dam_bar_write_flg, m) = true;
          g.device.Update_Counter(hensu::kStatTopDamage, n);
          gl.bs().btl_damage_max = std::max(gl.bs().btl_damage_max, n);
        }
        if (!one_of(kind, {25, 28, 29})) {
          const int colour = kind == dkind::kEn ? 6 : kind == 6 || kind == 30 ? 1 : 0;
          const int pos = std::clamp<int>(w[5], 0, 7);
          const auto& off = FeatureTables::multi_dam_pos;
          const int px = off[static_cast<size_t>(2 * pos)], py = off[static_cast<size_t>(2 * pos + 1)];
          x += d * (px / 4);
          // Short numbers move as one picture. The time is cut to 14 because the offset is looked
          // up with 14 minus the time.
          if (d < 4 || fast || gl.bs().btl_auto_flg_chg_chk_flg) {
            if (w[3] > 14) w[3] = 14;
            b.draw_btl_kazu_img(gl, n, 1, x, y + py - FeatureTables::dam_move[static_cast<size_t>(std::clamp(14 - w[3], 0, 14))] - 30,
                                colour, 0, 0);
          } else {
            b.btl_kazu_ani_draw(gl, r, x, y + py + 5, d, colour, 0);
          }
        }
        // At 2 the fast step would leave 0 and one more drawing. Setting 0 here makes the ageing
        // below give -2, so the row ends in this call.
        if (fast && w[3] == 2) w[3] = 0;
        if (first) {
          if (party_t) {
            if (!one_of(kind, {25, 28, 29})) g.device.Update_Counter(hensu::kStatBigDamage, n);
            if (!one_of(kind, {7, 24, 30})) b.dam_hit_reaction(gl, T);
          } else if (m >= 0 && m < kMonsterSlots) {
            b.btl_emy_animation_req(gl, m, 4, 0.05f, 1);
          }
          if (!one_of(kind, {7, 8, 20, 24, 30})) {
            const int src = w[1];
            const int add = src >= 0 && src < kBattleSlots ? soubi_kouka_chk(gl, src, 127) : 0;
            gl.bs().skl_combo_draw_num_sub = static_cast<int16_t>(std::min(gl.bs().skl_combo_draw_num_sub + 1 + add, 999));
            gl.bs().skl_combo_num_flg = true;
            ++gl.bs().dam_draw_num;
            const int actor = gl.bs().btl_act_que_tbl[0];
            // The best combo counts only while a party member holds the head of the action queue.
            if (actor >= 0 && actor < gl.bs().btl_ply_max && gl.bs().skl_combo_draw_num_sub > gl.bs().skl_combo_draw_num_max) {
              gl.bs().skl_combo_draw_num_max = gl.bs().skl_combo_draw_num_sub;
              g.device.Update_Counter(hensu::kStatHits, gl.bs().skl_combo_draw_num_sub);
            }
          }
          if (one_of(kind, {10, 27, 28})) {
            // shown, never applied
          } else if (one_of(kind, {1, 20, 29})) {
            b.add_btl_chr_sp_write(gl, T, a);
            if (!party_t && at(gl.bs().btl_chr_sp_write, T) < 0) at(gl.bs().btl_chr_sp_write, T) = 0;
          } else {
            auto& hw = at(gl.bs().btl_chr_hp_write, T);
            if (hw > 0) {
              hw += a;
              // A loss that would bring the HP to 0 leaves 1 for a kNoKill row or a saving effect:
              // 30 HP with a loss of 50 ends at 1.
              if (hw <= 0 && (kind == dkind::kNoKill || survives(v))) {
                hw = 1;
              } else if (hw <= 0 && T == gl.bs().btl_act_que_tbl[0] && gl.bs().bcombo_ply_flg != 0) {
                gl.bs().bcombo_num_idx = gl.bs().bcombo_num_max;  // the chain ends
              }
            }
            if (!party_t && training_no(gl.scr_hensu[hensu::kMessageGameParam])) {
              // The damage-record battle: the monster never falls, the total is kept.
              gl.bs().btl_total_dam -= a;
              const int64_t rec = core.slong_get(gl, gl.scr_hensu, hensu::kBestTotalDamage);
              if (gl.bs().btl_total_dam > rec) {
                core.slong_set(gl, gl.scr_hensu, hensu::kBestTotalDamage, gl.bs().btl_total_dam);
                gl.scr_flg[kRecordFlag] = 1;
                if (gl.bs().btl_total_dam > 99'999'999) gl.scr_flg[kRecordFlagBig] = 1;
                g.device.trophy_data_chk(hensu::kBestTotalDamage);
              }
              // The HP is refilled after each hit, so the battle can go on adding to the total.
              hw = at(gl.bs().btl_chr_hp_max, T);
            }
            if (kind != dkind::kNoKill) gl.bs().btl_total_dam2 = std::min<int64_t>(gl.bs().btl_total_dam2 - a, kTotalCap);
          }
        }
      } else if (a > 0) {
        y += 2 * t - 20;
        if (one_of(kind, {1, 10, 29})) {
          b.draw_btl_kazu_img(gl, a, 1, x, y, 3, 0, 0);
          if (first) {
            b.add_btl_chr_sp_write(gl, T, a);
            // The party shares one energy pool, limited by this member's maximum, while a monster
            // has a value of its own.
            if (party_t) gl.btl_energy_write = std::min(gl.btl_energy_write, at(gl.bs().btl_chr_sp_max, T));
            else at(gl.bs().btl_chr_sp_write, T) = std::min(at(gl.bs().btl_chr_sp_write, T), at(gl.bs().btl_chr_sp_max, T));
          }
        } else if (kind != dkind::kShownOnly && kind != dkind::kSilent) {
          // Kinds 27 and 28 change neither the shown nor the real HP.
          if (kind != 25) b.draw_btl_kazu_img(gl, a, 1, x, y, 2, 0, 0);
          auto& hw = at(gl.bs().btl_chr_hp_write, T);
          if (!party_t && m >= 0 && m < kMonsterSlots && hw > 0) at(gl.bs().dam_bar_write_flg, m) = true;
          // A gain doesn't raise a target whose shown HP has already reached 0.
          if (first && hw > 0) hw += a;
        }
      } else {
        if (kind == dkind::kCritical) {
          if (first) {
            const int com = gl.bs().btl_com_dat;
            const int32_t f2 = at(gl.bs().btl_chr_flg2, T);
            const bool back = ((f2 & 0x10000) != 0 && (com == bcom::kAttack || com == bcom::kArt)) ||
                              ((f2 & bcf2::kReflectSpells) != 0 && com == bcom::kMagic);
            // When the damage was thrown back, the critical effect appears on the acting combatant
            // instead of the target.
            marker_effect(gl, back ? gl.bs().btl_act_que_tbl[0] : T, 102);
          }
          if (w[3] == 0 && gl.bs().skill_act_flg) gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kHitFlash);
        } else if (kind == 4 || kind == 5) {
          // nothing
        } else if (kind >= 11 && kind <= 18) {
          b.dam_label_draw(gl, kind, x, y, t);
        } else if (first) {
          // Zero amounts of the remaining kinds show a marker only, such as the resist marker
          // queued by dcount_dat_set.
          marker_effect(gl, T, kind == dkind::kOverkill ? 103 : 101);
        }
      }
      auto& hw = at(gl.bs().btl_chr_hp_write, T);
      // The last word on the shown HP after each step: never below 0, 1 when an effect saves the
      // target, and not above the maximum.
      if (hw < 1) hw = survives(v) ? 1 : 0;
      if (hw > at(gl.bs().btl_chr_hp_max, T)) hw = at(gl.bs().btl_chr_hp_max, T);
    }
    w[3] = static_cast<int16_t>(w[3] - (fast ? 2 : 1));
    ++w[7];
    if (w[3] < 0) {
      // The row is finished, but its target stays in column 0, so dam_draw_req doesn't reuse it
      // until that column is set to -1.
      w[3] = -1;
      w[4] = 0;
      w[7] = 0;
      for (auto& dg : at(gl.bs().btl_dam_moji, r)) dg = {-1, -1, 0};
    }
  }
}

int BattleDamageQueue::damage_bunkai_set(GameLib& gl, int row, int amount) {
  if (row < 0 || row >= kRows) return 0;
  auto& digits = at(gl.bs().btl_dam_moji, row);
  const int64_t n = std::llabs(int64_t{amount});
  const int count = kazu_keta_getL(n);
  int64_t p = 1;
  for (int i = 0; i < 6; ++i, p *= 10) {
    // Digits are stored from the lowest up, so 1,234 becomes 4, 3, 2, 1. The lowest starts
    // bouncing at once, the others wait 0, 1 and 2 steps. An amount of 0 has no digits and leaves
    // every place empty.
    if (i < count) digits[static_cast<size_t>(i)] = {static_cast<int8_t>(n / p % 10), static_cast<int8_t>(i == 0 ? 1 : 0),
                                                      static_cast<int8_t>(i == 0 ? 0 : i - 1)};
    else digits[static_cast<size_t>(i)] = {-1, -1, 0};
  }
  return count;
}

int BattleDamageQueue::dam_draw_now_chk(GameLib& gl, int slot, int mode) {
  (void)mode;
  if (slot < 0 || slot >= kBattleSlots || at(gl.bs().btl_chr_hp, slot) <= 0) return 0;
  const int end = std::clamp<int>(gl.bs().dam_req_idx_max, 0, kRows);
  for (int r = 0; r < end; ++r) {
    const auto& w = at(gl.bs().req_dam_tbl, r);
    // Only a loss that is on screen now counts; rows still waiting, finished rows and gains don't.
    if (w[0] == slot && w[3] != -1 && w[4] == 0 && at(gl.bs().req_dam_tbl_num, r) < 0) return 1;
  }
  return 0;
}

int BattleDamageQueue::skill_draw_dam_wait_get(GameLib& gl, int skill, int n, int count) {
  (void)gl, (void)count;
  for (const auto& row : FeatureTables::ran_dam_draw_wait) {
    if (row.empty() || row[0] != skill) continue;
    const int ofs = g.shared_data.wait_ofs;
    // A -1 in the second column marks a start and a step: 10 and 4 give hit number 3 a wait of 10
    // + 3 * 4 = 22, plus the shared offset.
    if (row.size() >= 4 && row[1] == -1) return row[2] + n * row[3] + ofs;
    // Otherwise the row lists one wait per hit. A hit past the list gets 0, without the offset.
    return n >= 0 && static_cast<size_t>(n) + 1 < row.size() ? row[static_cast<size_t>(n) + 1] + ofs : 0;
  }
  return 0;
}

void BattleDamageQueue::snd_req_set(GameLib& gl, int no, int wait) {
  // There is room for one request, so a new one replaces a sound that is still waiting.
  gl.req_sound[0] = static_cast<int8_t>(no);
  gl.req_sound[1] = static_cast<int8_t>(gl.bs().btl_auto_flg ? wait / 4 : wait);
}

void BattleDamageQueue::snd_req_chk(GameLib& gl) {
  if (gl.req_sound[0] != -1) {
    if (gl.req_sound[1] < 1) {
      gl.req_sound[1] = 0;
      g.device.snd_req_sub(gl.req_sound[0], 1);
      // -1 marks the place as empty; without it the sound would be requested again on every call.
      gl.req_sound[0] = -1;
    } else {
      --gl.req_sound[1];
    }
  }
  if (gl.bs().keep_bgm_wait != 0) {
    // The music is requested on the step that takes the wait from 1 to 0, so it starts once.
    if (gl.bs().keep_bgm_wait-- == 1) g.device.bgm_req(gl.bs().keep_bgm_no);
  }
}

void BattleDamageQueue::btl_chr_ptn_chg_chk(GameLib& gl) {
  for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i) {
    auto& f = at(gl.bs().btl_chr_flg, i);
    if ((static_cast<uint32_t>(f) & 0x80000000u) == 0) continue;
    const int pc = at(gl.bs().btl_chr_ptn_chg, i), base = at(gl.bs().btl_chr_ptn, i);
    // The change counts as done when the pattern is 4 or 6 above the base. Until then request 5 is
    // renewed on each call and bit 31 stays set.
    if (pc == base + 4 || pc == base + 6) {
      at(gl.bs().btl_chr_ptn_chg, i) = -1;
      at(gl.bs().btl_chr_ptn_chg_req, i) = -1;
      f = static_cast<int32_t>(static_cast<uint32_t>(f) & 0x7FFFFFFFu);
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kHitFlash);
    } else {
      at(gl.bs().btl_chr_ptn_chg_req, i) = 5;
    }
  }
}

int BattleDamageQueue::kazu_keta_getL(int64_t v) {
  int n = 0;
  // Zero has no digits by this count, unlike in draw_btl_kazu_img, which shows at least one.
  for (v = v < 0 ? -v : v; v > 0; v /= 10) ++n;
  return n;
}

void BattleDamageQueue::dam_sound_req(GameLib& gl, int skill, int no, int wait) { (void)gl, (void)skill, (void)no, (void)wait; }
