// Reflect, guard, element, drain hand-back and shrink.
#include "battle/hit_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// The range is half-open: MAGIC_END itself counts as an art, ARTS_END no longer does.
bool is_art(int skill) { return skill >= BD::MAGIC_END && skill < BD::ARTS_END; }

// A zero divisor gives 0 instead of a crash; the drain shares below wrap the result in max(...,
// 1), so a zero parameter or an empty side still yields 1 point.
int div0(int a, int b) { return b == 0 ? 0 : a / b; }

}  // namespace

bool BattleHitRules::reflect_chk(GameLib& gl, int target) {
  const int s = gl.bs().skillIdxSta;
  const bool magic = gl.bs().btl_com_dat == bcom::kMagic;
  // Spells with either of these first effects pass through the reflecting status.
  if (magic && (skill_col(s, BD::SKL_EFFECT1) == 41 || skill_col(s, BD::SKL_EFFECT1) == 135)) return false;
  // The range test has to come before the flag lookup, because at() indexes without a check.
  if (is_art(s) || target < 0 || target >= kBattleSlots) return false;
  return magic && (at(gl.bs().btl_chr_flg, target) & bcf::kReflectMagic) != 0;
}

// Returns 1 when the hit is blocked and then also requests the guard effect on the target, so a
// call is not a pure question: asking twice shows the effect twice.
int BattleHitRules::ace_shade_chk(GameLib& gl, int target, int mode) {
  if (target < 0 || target >= kBattleSlots) return 0;
  const int com = gl.bs().btl_com_dat;
  bool blocked = false;
  if (com == bcom::kMagic) {
    // A target that is out or hidden counts as blocked against magic, whatever the mode; equipment
    // effect 65 is asked only when none of the flags is set.
    blocked = (at(gl.bs().btl_chr_flg, target) & (0x4000 | bcf::kOut | bcf::kHidden)) != 0 || soubi_kouka_chk(gl, target, 65) != 0;
  } else if (com == bcom::kAttack || com == bcom::kArt) {
    // The guard flag stops attacks and arts in mode 0 only. Equipment effect 126 stops arts in
    // either mode, unless brave_arts_use is set.
    blocked = (mode == 0 && (at(gl.bs().btl_chr_flg3, target) & bcf3::kGuardPhysical) != 0) ||
              (com == bcom::kArt && soubi_kouka_chk(gl, target, 126) != 0 && gl.bs().brave_arts_use == 0);
  }
  if (!blocked) return 0;
  Battle& b = g.battle;
  b.efe_pos_set(gl, target, 0);
  const glm::vec3 p = b.tag_pos_vec_get(gl, target);
  b.effect_request_sub(gl, target < gl.bs().btl_ply_max ? 437 : 440, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], target + 1, 0,
                       1.0f, 0, p, p);
  return 1;
}

int BattleHitRules::get_chr_zoku(GameLib& gl, int idx, int mode) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max) return -1;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  if (c < 0 || c >= 8) return -1;
  auto slot = [&](int k) { return gl.scr_hensu[static_cast<size_t>(hensu::kElementSlots + 4 * c + k)]; };
  std::array<int, 4> list{slot(0), -1, -1, -1};
  int n = 1;
  // Packs the filled slots behind the first: slots 2, -1, 5, -1 become the list 2, 5 with n = 2.
  // The first slot stays in front even when it is -1.
  for (int k = 1; k < 4; ++k)
    if (slot(k) != -1) list[static_cast<size_t>(n++)] = slot(k);
  if (mode != -1 || n == 1) return list[0];
  Core& core = g.core;
  // Four times in five the first element stands; otherwise a second draw picks among entries 1 to
  // n - 1. The early return above keeps n - 1 from being zero and spends no random draw.
  if (core.srnd(gl) % 100 < 80) return list[0];
  return list[static_cast<size_t>(1 + core.srnd(gl) % (n - 1))];
}

int BattleHitRules::chr_zoku_chk(GameLib& gl, int chr, int skill) {
  (void)gl, (void)chr, (void)skill;
  return 1;  // every character may use a skill of any element
}

int BattleHitRules::drain_heal_efe_get(int skill) const { return skill == 94 ? 80 : 55; }

void BattleHitRules::stat_chg_draw(GameLib& gl, int target, int drained, int delay) {
  Battle& b = g.battle;
  const int actor = gl.bs().btl_act_que_tbl[0];
  const int s = gl.bs().skillIdxSta;
  const int c8 = skill_col(s, BD::SKL_EFFECT1), c11 = skill_col(s, BD::SKL_PARAM1), c13 = skill_col(s, BD::SKL_PARAM3);
  const bool party_actor = actor >= 0 && actor < gl.bs().btl_ply_max;
  // An art of a party member whose first element is 2 drains whatever the skill's own effect is.
  const bool element_drain = party_actor && is_art(s) && get_chr_zoku(gl, actor, 0) == 2;
  gl.bs().btl_pha = bpha::kAfterEffects;
  b.tag_req_wait_reset(gl);
  if (element_drain || c8 == 24) {
    gl.bs().Attack_Target = static_cast<int16_t>(actor);
    // drained is negative when HP was taken, so x is the positive amount to hand back.
    const int x = -drained;
    int n = 0;
    // Gates the visual effects only; the HP and other numbers are requested even when effects are
    // off.
    const bool shown = !gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] == 1;
    // Only this branch shares the drain among the side. If it is skipped, n stays 0, which the
    // closing effect further down relies on.
    if (c11 >= 4 && !element_drain && c13 != 97) {
      n = b.living_chr_get(gl, party_actor ? 0 : 1);
      const auto [first, end] = b.side_slots(gl, !party_actor);
      int w = delay, reflections = 0, extra = 0;
      bool first_visual = true;
      // The wait grows by 5 frames in the loop header, so slots skipped by continue still take up
      // their step.
      for (int i = first; i < end; ++i, w += 5) {
        int receiver = i;
        if (i != actor && reflect_chk(gl, target) && gl.bs().btl_com_dat == bcom::kMagic) {
          // The added delay builds up over the reflections: 10, then 30, then 60 frames. It also
          // stays on for the slots that follow.
          extra += 10 * ++reflections;
          b.efe_pos_set(gl, target, 0);
          const glm::vec3 p = b.tag_pos_vec_get(gl, target);
          b.effect_request_sub(gl, target < gl.bs().btl_ply_max ? 438 : 439, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2],
                               target + 1, w + extra, 1.0f, 0, p, p);
          at(gl.bs().btl_ref_draw_time, i) = 6;
          receiver = actor;
        }
        const int ww = w + extra;
        if (receiver < 0 || receiver >= kBattleSlots || at(gl.bs().btl_chr_hp, receiver) < 1 ||
            (at(gl.bs().btl_chr_flg, receiver) & bcf::kOut) != 0)
          continue;
        if (shown && (c11 != 8 || receiver == actor)) {
          b.efe_pos_set(gl, receiver, 0);
          const glm::vec3 p = b.tag_pos_vec_get(gl, receiver);
          b.effect_request_sub(gl, drain_heal_efe_get(s), gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], receiver + 1, ww + 23,
                               1.0f, 0, p, p);
          // The first effect shown waits for nothing; later receivers get their own delay.
          at(gl.bs().btl_req_wait_time, receiver) = static_cast<int8_t>(first_visual ? 0 : ww);
          first_visual = false;
        }
        // Mode 1 leaves the physical guard flag out of the test, so it does not refuse a share. A
        // receiver that gets nothing still has a 0 drawn.
        if (drained == 0 || ace_shade_chk(gl, receiver, 1) != 0 || (at(gl.bs().btl_chr_flg, receiver) & bcf::kHidden) != 0) {
          b.dam_draw_req(gl, receiver, 0, 0, 20, ww + 24);
          continue;
        }
        // 100 HP among 3 gives 33 each; 2 HP among 3 gives a share of 0, which one raises to 1.
        const int share = div0(x, n), one = std::max(share, 1);
        auto hp = [&](int amount) { b.dam_draw_req_sub(gl, receiver, amount, ww + 24, 0); };
        auto en = [&](int amount, int at_wait) { b.dam_draw_req(gl, receiver, amount, 1, 20, at_wait); };
        switch (c11) {
          case 5: en(std::max(div0(div0(x, c13), n), 1), ww + 14); break;
          case 7: b.dam_draw_req(gl, receiver, c13, 27, 20, ww + 24); break;
          case 8:
            // Half of the whole drain goes to the actor alone, without division by n.
            if (receiver == actor) hp(std::max(x / 2, 1));
            break;
          // The third parameter counts tenths here: x = 200, c13 = 5 and n = 2 give 100, then 50
          // each.
          case 9: hp(std::max(div0(c13 * x / 10, n), 1)); break;
          case 10:
            hp(one);
            en(std::max(div0(div0(x, c13), n), 1), ww + 34);
            break;
          default:
            hp(one);
            if (c11 == 6) en(std::max(share / (c13 == 98 ? 5 : 10), 1), ww + 34);
            if (c13 == 99) b.dam_draw_req(gl, receiver, share < 200 ? 1 : std::max(share / 200, 1), 27, 20, ww + 44);
            break;
        }
      }
    }
    // With c11 equal to 3 the actor's effect is requested even without a drain; otherwise HP must
    // have been taken and no side count made above.
    const bool closing = (element_drain || c11 != 3) ? drained < 0 && n == 0 : true;
    if (closing && shown) {
      b.efe_pos_set(gl, actor, element_drain || c11 != 3 ? 2 : 0);
      const glm::vec3 p = b.tag_pos_vec_get(gl, actor);
      gl.bs().battle_efe_idx = b.effect_request_sub(gl, drain_heal_efe_get(s), gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2],
                                               actor + 1, 24, 1.0f, 0, p, p);
    }
  }
  gl.bs().btlaniTime = 0;
  gl.bs().btl_damage_point = 0;
}

void BattleHitRules::btl_mini_dat_set(GameLib& gl, int idx) {
  if (idx < 0 || idx >= kBattleSlots) return;
  Battle& b = g.battle;
  b.stat_counter_set(gl, idx, 27, 5, 8);
  b.btl_chr_flg_set2(gl, idx, 0x42000000);
  // The wording follows who acts, not who shrinks.
  const bool party_actor = gl.bs().btl_act_que_tbl[0] >= 0 && gl.bs().btl_act_que_tbl[0] < gl.bs().btl_ply_max;
  if (g.japan) b.btl_msg_log_set(gl, party_actor ? "体を小さくさせた" : "体が小さくなってしまった…", "", 30);
  else b.btl_msg_log_set(gl, party_actor ? "Bodies were made smaller." : "Bodies became smaller...", "", 30);
  const int frames = gl.bs().btl_auto_flg ? 3 : 30;
  const auto& kp = at(gl.bs().btl_chr_scale_kp, idx);
  // The two axes need separate values here because their signs differ: kp of 1.0 and 1.0 becomes
  // -0.3 across and 0.3 down.
  if (at(gl.bs().btl_chr_vector, idx) != 0)
    b.btl_chr_scale_req_set2(gl, idx, kp[0] * -0.3f, kp[1] * 0.3f, at(gl.bs().btl_chr_scale, idx)[2], frames, 0);
  else
    b.btl_chr_scale_req_set(gl, idx, 30, frames, 0);
}
