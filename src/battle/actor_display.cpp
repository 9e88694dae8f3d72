// The actors of the battle frame: background pieces, models and anchors,
// tap areas and auras.
#include "battle/actor_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// The index is cast without a range check, so a negative slot turns into a huge offset. The range
// has to be settled before the call.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// From this value of btl_short_cut_num on, monster_disp returns at once: no anchors, no model, no
// tap area and no countdown for a falling monster.
constexpr int kSkipModels = 16;

// Row img of the tap-area offsets; zeros for a model outside the table.
std::array<int16_t, 5> tap_ofs(int img) {
  const auto& t = FeatureTables::btl_mon_tap_aera_ofs_tbl;
  if (img < 0 || img >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(img)];
}

}  // namespace

// ---- background -----------------------------------------------------------------------------

void BattleActors::btl_map_draw(GameLib& gl, int ofs_x, int ab_col, int mode) {
  Render& r = g.render;
  int ofs = ofs_x;
  if (r.cam_shake_flg) {
    const int k = (r.cam_shake_time / 2) % 4;
    ofs = k == 0 ? 5 : k == 2 ? ofs_x - 5 : ofs_x;
  } else if (r.cam_shake_time2 != 0) {
    ofs = (r.cam_shake_time2 & 0x2) != 0 ? ofs_x - 1 : 1;
  }
  const int row = gl.bs().btbg_kousei_tbl_idx;
  // Each piece counts its frames in its own btbg_act_koma entry, so the loop must not pass the end
  // of that array even if the table lists more pieces.
  const int pieces = std::min<int>(FeatureTables::bt_map_piece_count(row), static_cast<int>(gl.bs().btbg_act_koma.size()));
  for (int i = 0; i < pieces; ++i) {
    int16_t& k = at(gl.bs().btbg_act_koma, i);
    FeatureTables::BgPiece p;
    // The piece is looked up with its current counter. A failed lookup skips the counter below as
    // well as the drawing.
    if (!FeatureTables::bt_map_piece_at(row, i, k, p)) continue;
    if ((mode == 0 && !p.front) || (mode == 1 && p.front)) {
      const int w = r.get_ptn_width(gl, p.pattern);
      for (int j = 0; j < p.repeat; ++j)
        r.draw_ptn_sub2(gl, p.pattern, p.x + ofs + g.shared_data.btl_scr_ofs_x + j * w, p.y, 100, 100, 0, 100, ab_col,
                        0, 0, 0, 0, 0, 0);
    }
    // The counters run in the mode 1 pass alone, so drawing a frame in both passes advances them
    // once. With period 8 the counter goes 0 to 7 and back to 0; a period of 0 leaves it
    // untouched.
    if (mode == 1 && p.period > 0 && ++k >= p.period) k = 0;
  }
}

// ---- anchors --------------------------------------------------------------------------------

void BattleActors::btl_chr_2d_pos_set(GameLib& gl, int idx, int obj_idx) {
  if (idx < 0 || idx >= kBattleSlots) return;
  Render& r = g.render;
  Core& core = g.core;
  float vx, vy;
  if (const plat::SceneObject* o = r.cobj(obj_idx)) {
    const glm::vec3 v = r.world_to_viewport(o->world_position());
    vx = v.x, vy = v.y;
  } else {
    // Without a model the place comes from cpos_tbl, read as x, y pairs. A party member uses its
    // slot, a monster its area: area 7 gives k = 4, so entries 4 and 5. Outside the table both
    // values are 0.
    const int k = idx < gl.bs().btl_ply_max ? 2 * idx : 2 * at(gl.bs().btl_chr_area, idx) - 10;
    const auto& t = FeatureTables::cpos_tbl;
    const bool in = k >= 0 && k + 1 < static_cast<int>(t.size());
    vx = in ? t[static_cast<size_t>(k)] : 0.f;
    vy = in ? t[static_cast<size_t>(k + 1)] : 0.f;
  }
  at(gl.bs().btl_chr_down_x, idx) = static_cast<int16_t>(static_cast<int>(vx * static_cast<float>(core.screen_width)));
  // The height is a fraction counted from the bottom, while screen lines count from the top, hence
  // 1 - vy: 0.25 on a screen of 800 lines gives 600.
  at(gl.bs().btl_chr_down_y, idx) = static_cast<int16_t>(static_cast<int>((1.f - vy) * static_cast<float>(core.screen_height)));
  at(gl.bs().btl_chr_cen_x, idx) = at(gl.bs().btl_chr_down_x, idx);
  const int h = at(gl.bs().btl_chr_height, idx);
  // The centre lies half the height above the foot point. The second form rounds a negative height
  // down as well, so -3 gives -2, where a plain division would give -1.
  at(gl.bs().btl_chr_cen_y, idx) = static_cast<int16_t>(at(gl.bs().btl_chr_down_y, idx) - (h >= 0 ? h / 2 : (h - 1) / 2));
}

// ---- party members --------------------------------------------------------------------------

bool BattleActors::idle_may_run(GameLib& gl, int idx) {
  Battle& b = g.battle;
  // The order of these tests matters because two of them also act: an attacking member has its
  // sound flag call made, and an escaped actor switches on ply_stat_draw_flg. An earlier return
  // skips both.
  if (at(gl.bs().btl_chr_ptn_chg, idx) != -1 || b.dam_draw_now_chk(gl, idx, 0) != 0) return false;
  const int f = at(gl.bs().btl_chr_flg, idx);
  const int a = gl.bs().btl_act_que_tbl[0];
  if ((f & bcf::kSkillPending) != 0 && idx == a && gl.bs().btl_effect == 15 && (f & bcf::kAttacking) == 0) return false;
  if ((f & bcf::kAttacking) != 0) {
    b.btl_atk_snd_flg_set(gl, idx);
    return false;
  }
  if ((f & (bcf::kGuard | bcf::kCounterStance | bcf::kUsingItem)) != 0) return false;
  // This looks at the combatant at the head of the queue, not at idx, so one escaped actor holds
  // back the idle motion of the other members too.
  if (a >= 0 && a < gl.bs().btl_ply_max && (at(gl.bs().btl_chr_flg, a) & bcf::kEscaped) != 0) {
    gl.bs().ply_stat_draw_flg = 1;
    return false;
  }
  if (gl.bs().btl_end_flg != 0) return false;
  // A member with a skill pending may idle only while it heads the queue, act_chr_flg is set and
  // skill_eisyou_flg is not.
  if ((f & bcf::kSkillPending) != 0 && !(idx == a && gl.bs().act_chr_flg != 0 && !gl.bs().skill_eisyou_flg)) return false;
  // kLazy is taken out of the ailments that stop the idle motion and kStatus18 is added. The
  // health limit is a whole number: with a maximum of 104 it is 20, so 20 points still idle and 19
  // do not.
  return (at(gl.bs().btl_chr_stat, idx) & ((bst::kAilments & ~bst::kLazy) | bst::kStatus18)) == 0 && at(gl.bs().btl_chr_hp, idx) >= at(gl.bs().btl_chr_hp_max, idx) / 5;
}

// The party order in scr_hensu turns the member into a model slot. The anchors are set first, then
// a fallen member leaves early, and the others go through the shrink offset, the draw requests and
// the idle animation.
void BattleActors::party_disp(GameLib& gl, int idx) {
  Render& r = g.render;
  // Leaving here also keeps the actor's screen anchors at their last values, since they are
  // computed further down.
  if (g.shared_data.efe_chr_draw_flg != 0 && idx == gl.bs().btl_act_que_tbl[0]) return;
  const int s = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  btl_chr_2d_pos_set(gl, idx, s);
  // The colour has to be in place before the request. The return keeps a fallen member away from
  // the shrink offset, the second object and the idle animation.
  if (at(gl.bs().btl_chr_hp, idx) == 0) {
    r.req_col2_r = r.req_col2_g = r.req_col2_b = 0.f;
    r.req_col2_a = 1.f;
    g.shared_data.now_col = 0;
    r.g3d_req(r.cobj(s));
    gl.trans_mode = 0;
    return;
  }
  const bool idle = idle_may_run(gl, idx);
  // The offset added last time is taken off before the new one goes on, so repeated frames do not
  // drift: x = 1.0 becomes 1.2, then 1.2 - 0.2 + 0.2 stays 1.2.
  if ((at(gl.bs().btl_chr_flg2, idx) & bcf2::kShrunk) != 0) {
    if (plat::SceneObject* o = r.cobj(s)) {
      glm::vec3 p = o->world_position();
      p.x = p.x - at(gl.bs().kp_add_mini_ofs_x, idx) + 0.2f;
      o->set_world_position(p);
    }
    at(gl.bs().kp_add_mini_ofs_x, idx) = 0.2f;
  }
  r.g3d_req(r.cobj(s));
  // The test on s keeps a missing model from asking for slot 14, which is what -1 + 15 would give.
  if (s >= 0) r.g3d_req(r.cobj(s + 15));
  if (idle) g.battle.btl_chr_ani_ctrl(gl, s, 0);
}

// ---- monsters -------------------------------------------------------------------------------

void BattleActors::emy_draw_ptn_sub(GameLib& gl, int idx) {
  Render& r = g.render;
  const int m = idx - gl.bs().btl_ply_max;
  if (m >= 0 && m < kMonsterSlots) {
    // Monster models follow from slot 9 on, in the order of the monster numbers.
    if (plat::SceneObject* o = r.cobj(m + 9)) {
      r.g3d_req(o);
      // All three conditions must hold for the model to stand still. It is then requested for
      // drawing but its animation is not advanced.
      const bool still = (at(gl.bs().monster_dat_tbl, m)[21] & 0x100) != 0 && at(gl.bs().btl_emy_no, m) >= 999 && at(gl.bs().btl_chr_agl, idx) == 0;
      if (!still) g.battle.btl_emy_ani_ctrl(gl, idx, 0);
    }
  }
  gl.trans_mode = 0;
}

// The enemy selection setting and the phase decide first, then the command decides whether this
// monster can be aimed at, and last come the conditions that hold back tap areas altogether.
bool BattleActors::tap_area_wanted(GameLib& gl, int idx) {
  Battle& b = g.battle;
  const int setting = gl.sys_save[sys::kEnemySelection];
  bool want;
  if (setting == 1) want = gl.bs().btl_pha == bpha::kTargetEnemy;
  else if (setting == 0) {
    const int a = gl.bs().btl_act_que_tbl[0];
    // The queue head is used as an index here, so its range is tested first; an invalid head
    // counts as not free.
    const bool acting_free = a >= 0 && a < kBattleSlots && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) == 0;
    want = (gl.bs().btl_pha == bpha::kTurn && acting_free) || (gl.bs().btl_pha == bpha::kTargetEnemy && gl.bs().tap_key_select);
  } else {
    want = gl.bs().btl_pha == bpha::kTargetEnemy && gl.bs().tap_key_select;
  }
  if (!want) return false;
  const bool front_or_big = at(gl.bs().btl_chr_size, idx) == 2 || at(gl.bs().btl_chr_pos, idx) == 0;
  if (gl.bs().btl_com_dat == bcom::kAttack) {
    if (b.btl_atk_chk(gl, idx) == 0) return false;
  } else {
    // An item can drop a monster that is neither of size 2 nor in position 0, if the second entry
    // of its effect row is 4, 5 or 6. A cursor outside the item list gives -1, which skips this
    // test.
    if (gl.bs().btl_com_dat == bcom::kItem && !front_or_big) {
      const int item = gl.itemIdx >= 0 && gl.itemIdx < static_cast<int>(gl.have_item_list.size())
                           ? gl.have_item_list[static_cast<size_t>(gl.itemIdx)] : -1;
      const auto& tbl = ItemTables::item_effect_no_tbl;
      if (item >= 0 && item < static_cast<int>(tbl.size()) && tbl[static_cast<size_t>(item)].size() > 1) {
        const int kind = tbl[static_cast<size_t>(item)][1];
        if (kind == 4 || kind == 5 || kind == 6) return false;
      }
    }
    // Commands other than kAttack come through here, items included. Range 5 follows the same
    // reach check as an attack, while 4 and 6 ask for position 0 or size 2.
    const int range = skill_col(gl.bs().skillIdxSta, 3);
    if (range == 5 && b.btl_atk_chk(gl, idx) == 0) return false;
    if ((range == 4 || range == 6) && !front_or_big) return false;
  }
  return gl.bs().tag_area_draw_wait < 1 && gl.bs().taihou_enable_flg == 0;
}

void BattleActors::monster_tap_area(GameLib& gl, int idx) {
  if (!tap_area_wanted(gl, idx)) return;
  const int w = at(gl.bs().btl_chr_width, idx), h = at(gl.bs().btl_chr_height, idx);
  const auto t = tap_ofs(at(gl.bs().btl_chr_img_no, idx));
  const auto& s = at(gl.bs().btl_chr_scale, idx);
  // The depth offset becomes pixels at 90 to the unit and moves the area up: 0.5 lifts it by 45.
  const int z = static_cast<int>(at(gl.bs().btl_chr_pos_ofsz, idx) * 90.f);
  int x = at(gl.bs().btl_chr_down_x, idx) - w / 2 + g.shared_data.btl_scr_ofs_x + t[0];
  int y0 = at(gl.bs().btl_chr_down_y, idx) - h + t[1] + 20;
  int y, width, height;
  // Up to a scale of 1.5 the stored size is used as it is; above that only the excess enlarges the
  // area. With w = 100, scale 2.0 and t[2] = 0, x moves left by 25 and the width becomes 150, so
  // the area grows to both sides.
  if (s[0] <= 1.5f) {
    y = y0 - z + ((at(gl.bs().btl_chr_flg2, idx) & bcf2::kShrunk) != 0 ? 40 : 0);
    width = w + t[2];
    height = h + t[3];
  } else {
    const float a = s[0] - 1.5f, bb = s[1] - 1.5f;
    if ((at(gl.bs().btl_chr_flg2, idx) & bcf2::kLarge) != 0) y0 += t[4];
    x -= static_cast<int>(a * static_cast<float>(w)) / 2;
    y = y0 - static_cast<int>(bb * static_cast<float>(h)) / 2 - z;
    const int m = idx - gl.bs().btl_ply_max;
    if (gl.bs().big_emy_flg && m >= 0 && m < kMonsterSlots && (at(gl.bs().monster_dat_tbl, m)[21] & 0x1000) != 0) y -= 40;
    width = (w + t[2]) + static_cast<int>(a * static_cast<float>(w + t[2]));
    height = (h + t[3]) + static_cast<int>(bb * static_cast<float>(h + t[3]));
  }
  // The key number comes from the area, not from idx: area 5 asks for key 28.
  g.device.sys_key_req(at(gl.bs().btl_chr_area, idx) + 23, x, y, width, height, 1, 2);
}

void BattleActors::monster_disp(GameLib& gl, int idx) {
  if (gl.bs().btl_short_cut_num >= kSkipModels) return;
  Battle& b = g.battle;
  Render& r = g.render;
  const int m = idx - gl.bs().btl_ply_max;
  const int slot = m + 9;
  btl_chr_2d_pos_set(gl, idx, slot);
  // A monster without health is still drawn while kFalling is set; once gone() has cleared it, the
  // monster is passed over here.
  if (at(gl.bs().btl_chr_hp, idx) < 1) {
    if ((at(gl.bs().btl_chr_flg, idx) & bcf::kFalling) == 0) return;
    // While double_atk_death_time runs, it stands in for btldeathTime during the draw and the test
    // below. The kept value is put back afterwards, so the shared timer is not used up by this
    // monster.
    const int16_t kept = gl.bs().btldeathTime;
    if (gl.bs().double_atk_death_time >= 0) gl.bs().btldeathTime = gl.bs().double_atk_death_time;
    emy_draw_ptn_sub(gl, idx);
    // Both flags are cleared for whoever is gone, but the model of a monster listed in
    // non_jaaku_mon_tbl stays.
    const auto gone = [&] {
      at(gl.bs().btl_chr_flg, idx) &= ~bcf::kFalling;
      at(gl.bs().btl_chr_flg3, idx) &= ~bcf3::kPursuitTarget;
      if (b.non_jaaku_mon_chk(gl, idx) == 0) r.g3d_del_req(r.cobj(slot));
    };
    if (gl.bs().btldeathTime < 1) {
      gone();
      gl.bs().btldeathTime = 0;
    }
    if (gl.bs().double_atk_death_time >= 0) {
      // Automatic battle counts down by 4 and can jump past 0, for example 6, 2, -2. A negative
      // value means the timer is off, so the end has to be handled right here or it would be
      // missed.
      gl.bs().double_atk_death_time = static_cast<int16_t>(gl.bs().double_atk_death_time - (gl.bs().btl_auto_flg ? 4 : 1));
      if (gl.bs().btl_auto_flg && gl.bs().double_atk_death_time < 0) gone();
      gl.bs().btldeathTime = static_cast<int8_t>(kept);
    }
    return;
  }
  // A chosen target is drawn after its tap area is requested, the others before. Exactly one of
  // the two calls runs.
  const bool chosen_late = gl.bs().btl_pha == bpha::kTargetEnemy && b.target_set_chk(gl, idx) != 0;
  if (!chosen_late) emy_draw_ptn_sub(gl, idx);
  monster_tap_area(gl, idx);
  if (chosen_late) emy_draw_ptn_sub(gl, idx);
}

void BattleActors::btl_actor_disp(GameLib& gl, int idx) {
  if (idx < 0 || idx >= kBattleSlots) return;
  if (idx < gl.bs().btl_ply_max) party_disp(gl, idx);
  else monster_disp(gl, idx);
}

// ---- auras ----------------------------------------------------------------------------------

void BattleActors::btl_aura_disp(GameLib& gl) {
  Render& r = g.render;
  // A missing aura is ignored and a hidden one has its draw request withdrawn. A shown aura takes
  // the model's position before it is requested; without a model it stays where it was.
  const auto follow = [&](plat::SceneObject* aura, int slot, bool show) {
    if (!aura) return;
    if (!show) {
      r.g3d_del_req(aura);
      return;
    }
    if (const plat::SceneObject* o = r.cobj(slot)) aura->set_world_position(o->world_position());
    r.g3d_req(aura);
  };
  const int n = g.battle.btl_disp_order(gl);
  for (int k = 0; k < n; ++k) {
    const int idx = at(gl.bs().disp_pri_tbl, k);
    if (idx < 0 || idx >= kBattleSlots) continue;
    const bool acting = (at(gl.bs().btl_chr_flg, idx) & bcf::kSkillPending) != 0;
    if (idx < gl.bs().btl_ply_max) {
      const int s = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
      // A party member can have two auras. The first is found by model slot and shows while a
      // skill is pending; the second is found by party index and is requested regardless of that.
      if (s >= 0 && s < static_cast<int>(gl.bs().btl_efe_obj_id.size())) follow(at(gl.bs().btl_efe_obj_id, s), s, acting);
      if (idx < static_cast<int>(gl.bs().btl_efe_obj_id_ijou.size())) follow(at(gl.bs().btl_efe_obj_id_ijou, idx), s, true);
    } else {
      const int m = idx - gl.bs().btl_ply_max;
      if (m < kMonsterSlots) follow(at(gl.bs().btl_efe_obj_id_emy, m), m + 9, acting);
    }
  }
}
