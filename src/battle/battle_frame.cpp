// The battle frame, the actor display's rule side and the action steps.
#include "battle/battle_frame.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr int kSkipModels = 16;  // a shortcut score from 16 up skips the models

// Pairs (skill, model): the model a shape-changing monster takes for a skill.
constexpr std::array<int16_t, 16> kSkillModel{225, 0, 226, 1, 227, 3, 228, 2, 229, 5, 230, 6, 231, 4, 232, 0};

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// True when the actor at the head of the queue is a monster; the cannon slot lies above the party
// range too, so it is excluded by name.
bool monster_acts(const GameLib& gl) {
  const int a = gl.bs().btl_act_que_tbl[0];
  return a >= gl.bs().btl_ply_max && a < kBattleSlots && a != kCannonSlot;
}

}  // namespace

// ---- the frame ----------------------------------------------------------------------------

int BattleFrame::btl_map_brightness(GameLib& gl) {
  // Single floats, as the fade was tuned: 100, 93, ..., 30.
  const float t = static_cast<float>(gl.bs().ambient_light_chg_tim);
  int ab = 100;
  // While an effect is on, the map darkens as the timer runs from 10 to 0: 100, 93, down to 30,
  // where it stays. Afterwards the same timer brightens it from 30 back up, and a timer of 0 means
  // full brightness.
  if (gl.bs().skl_effect_on) ab = static_cast<int>(((10.f - t) * -0.07f + 1.0f) * 100.f);
  else if (gl.bs().ambient_light_chg_tim != 0) ab = static_cast<int>(((10.f - t) * 0.07f + 0.3f) * 100.f);
  // Lowered after use, so the first frame still sees the starting value.
  if (gl.bs().ambient_light_chg_tim > 0) --gl.bs().ambient_light_chg_tim;
  return ab;
}

// Runs the rules first and then draws from back to front: map, actors, counters, screen flashes,
// effects, damage and panels. The order of the calls decides what covers what.
void BattleFrame::btl_frame(GameLib& gl) {
  Battle& b = g.battle;
  Render& r = g.render;
  Core& core = g.core;
  gl.cptDrw |= cpt::kBattlePanel;
  // The rules stand still while a preemptive or surprise banner is up, unless a retry is under
  // way; drawing goes on.
  if ((gl.bs().btl_moji_flg & (mojf::kPreemptive | mojf::kSurprise)) == 0 || gl.bs().btl_retry_flg) {
    // The generator moves once per running battle frame.
    (void)core.srnd(gl);
    step("btl_main");
    b.btl_main(gl);
  }
  // A load flag ends the frame here, before drawing, the end check and the reset of the pause
  // flag.
  if (gl.game_load_flg != 0) {
    gl.game_load_flg = 0;
    return;
  }
  // Tested after btl_main, which may have changed the phase in this very frame.
  if (gl.gamPha != pha::kBattleEndSetup) {
    step("ran_critical_flash_chk");
    // Has to come before the flash test below, so that a wait that ends now flashes in the same
    // frame.
    ran_critical_flash_chk(gl);
    int ab = 100;
    r.req_flush(1);
    r.g2d_req_init(1.0f);
    // The white fill takes the place of the first map pass for one frame, as the flag is cleared
    // right after it. While atk_btl_wait is running the flag stays set and the flash is held back.
    if ((gl.bs().other_flg & othf::kHitFlash) != 0 && gl.bs().atk_btl_wait == 0) {
      step("flash");
      // __setColor overwrites the current colour, so both forms of it are kept and put back after
      // the fill.
      const float keep[4] = {r.req_col2_r, r.req_col2_g, r.req_col2_b, r.req_col2_a};
      const int32_t keep_now = g.shared_data.now_col;
      r.__setColor(gl, 0xFFFFFF);
      r.fillRect_half(-core.screen_ofx, -core.screen_ofy, core.screen_width, 640 + 2 * core.screen_ofy, 70);
      r.req_col2_r = keep[0], r.req_col2_g = keep[1], r.req_col2_b = keep[2], r.req_col2_a = keep[3];
      g.shared_data.now_col = keep_now;
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kHitFlash);
    } else {
      gl.bs().chr_move_flg = false;
      ab = btl_map_brightness(gl);
      step("btl_map_draw 0");
      b.btl_map_draw(gl, 0, ab, 0);
    }
    r.req_flush(1);
    step("3d");
    r.g3d_req_init(0, 0, 960, 640, -50, 1000);
    r.draw3d_camera2(r._cam, r._rot, gl.bs()._up, r.field_of_view);
    gl.bs().chr_move_flg = false;
    step("requests");
    // Colour, alpha, movement, rotation and scale requests are handled before the actors are
    // drawn, so that the drawing below can use this frame's values.
    b.btl_chr_color_req_chk(gl);
    b.btl_chr_alpha_req_chk(gl);
    b.btl_chr_trans_req_chk(gl);
    b.btl_chr_rotate_req_chk(gl);
    b.btl_chr_scale_req_chk(gl);
    b.btl_chr_scale_req_chk2(gl);
    b.obj_ani_end_set_chk(gl);
    b.btl_obj_animation_chk(gl);
    step("btl_char_disp");
    btl_char_disp(gl);
    step("btl_map_draw 1");
    // The second map pass comes after the actors, with the brightness worked out above; on a flash
    // frame that is still 100.
    b.btl_map_draw(gl, 0, ab, 1);

    const int ofx = core.screen_ofx, ofy = core.screen_ofy;
    if (gl.bs().skl_combo_draw_num >= 2) {
      step("combo");
      (void)r.get_str_large_num(gl, gl.bs().skl_combo_draw_num, 1);
      r.set_font_type2(22);
      // The combo line moves down 26 when the total damage line is shown, whose plates take 24
      // from the same starting height.
      const int y0 = (gl.bs().btl_total_dam2 >= 2 ? 26 : 0) - ofy;
      r.fillRectGradationRGB(ofx + 722, y0 + 171, 80, 26, 0, 0, 0, 75, 1);
      r.fillRectGradationRGB(ofx + 802, y0 + 171, 76, 26, 0, 0, 75, 75, 1);
      r.__setColor(gl, 0xFFFFFF);
      r.draw_kazu_str_sub(gl, gl.bs().skl_combo_draw_num, 1, ofx + 789, y0 + 173, 1, 0, 17);
      r.drawString_sub(gl, g.japan ? "ＨＩＴ" : "Hits", ofx + 811, y0 + 172, 0, 17);
    }
    if (gl.bs().btl_total_dam2 >= 2) {
      step("total");
      (void)g.menu.get_str_large_numL(gl, gl.bs().btl_total_dam2, 1);
      r.set_font_type2(23);
      r.fillRectGradationRGB(ofx + 590, 171 - ofy, 80, 24, 0, 0, 0, 75, 1);
      r.fillRectGradationRGB(ofx + 670, 171 - ofy, 130, 24, 0, 0, 75, 75, 1);
      r.fillRectGradationRGB(ofx + 800, 171 - ofy, 80, 24, 0, 0, 75, 0, 1);
      r.__setColor(gl, 0xFFFFFF);
      r.drawString_sub(gl, g.japan ? "総ダメージ：" : "Total damage: ", ofx + 632, 172 - ofy, 0);
      r.draw_kazu_str_sub(gl, gl.bs().btl_total_dam2, 1, ofx + (g.japan ? 840 : 880), 172 - ofy, 1, 0, g.japan ? 17 : 16);
    }
    step("flashes");
    // Each running flash fills the screen on every fourth frame until its count is used up. With a
    // count of 2 and a timer at 0 it fills on frames 0 and 4, then switches itself off.
    for (size_t e = 0; e < r.cam_flush_flg.size(); ++e) {
      if (!r.cam_flush_flg[e]) continue;
      if (r.cam_flush_tim[e] % 4 == 0) {
        const plat::Color& c = r.cam_flush_col[e];
        // Packs the colour into 0xRRGGBB. The clamp keeps a part above 1.0 from spilling into its
        // neighbour: 1.2 gives 255.
        const uint32_t rgb = static_cast<uint32_t>(std::clamp(c.r * 255.f, 0.f, 255.f)) << 16 |
                             static_cast<uint32_t>(std::clamp(c.g * 255.f, 0.f, 255.f)) << 8 |
                             static_cast<uint32_t>(std::clamp(c.b * 255.f, 0.f, 255.f));
        r.fillRectRGB(-ofx, -ofy, core.screen_width, core.screen_height, 0xFF000000u | rgb, 0, 0);
        --r.cam_flush_num[e];
      }
      if (r.cam_flush_num[e] != 0) ++r.cam_flush_tim[e];
      else r.cam_flush_flg[e] = false;
    }
    step("efe_control");
    b.efe_control(gl);
    step("dam_draw");
    b.dam_draw(gl);
    // The shown combo climbs by up to two a frame. Repeating the test stops it from overshooting:
    // 3 reaches 8 by way of 5 and 7.
    if (gl.bs().skl_combo_draw_num < gl.bs().skl_combo_draw_num_sub) ++gl.bs().skl_combo_draw_num;
    if (gl.bs().skl_combo_draw_num < gl.bs().skl_combo_draw_num_sub) ++gl.bs().skl_combo_draw_num;
    if (!gl.bs().result_start_flg && gl.bs().btl_end_flg == 0 && gl.bs().btl_short_cut_num <= 15) {
      step("que_tbl_move_draw");
      b.que_tbl_move_draw(gl);
    }
    gl.bs().dram_draw_flg = false;
    if (gl.bs().btl_jump != 1) {
      step("btl_cock_draw");
      b.btl_cock_draw(gl);
    }
  }
  // On defeat the text is drawn before the overlay and the panel frame; in the other phases it is
  // drawn after them, further down, and so lies on top.
  if (gl.bs().btl_pha == bpha::kDefeat && !gl.bs().btl_retry_flg) {
    step("btl_moji_disp");
    b.btl_moji_disp(gl);
  }
  step("cock_disp");
  g.hooks.frame_overlay->cock_disp(gl);
  g.menu.cock_waku_draw(gl, 1);
  if (gl.bs().btl_pha == bpha::kChart) {
    step("btl_chart_draw");
    b.btl_chart_draw(gl);
  }
  step("obj_ani_end_chk");
  b.obj_ani_end_chk(gl);
  if (gl.bs().btl_pha != bpha::kDefeat && !gl.bs().btl_retry_flg) {
    step("btl_moji_disp");
    b.btl_moji_disp(gl);
  }
  // At battle end the screen is covered in black before the event work is set up, and the pattern,
  // sound and action checks are skipped.
  if (gl.gamPha == pha::kBattleEndSetup) {
    step("black");
    r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
    b.btl_eve_work_init(gl);
  } else {
    step("btl_chr_ptn_chg_chk");
    b.btl_chr_ptn_chg_chk(gl);
    step("snd_req_chk");
    b.snd_req_chk(gl);
    step("keep_act_tbl_chk");
    (void)b.keep_act_tbl_chk(gl, 1);
  }
  step("game_end_chk");
  g.script.game_end_chk(gl);
  // The pause flag lasts until the end of one frame, so it has to be set again for each frame that
  // needs it.
  gl.bs().btl_pause_flg = 0;
}

// ---- the actor display's rule side -----------------------------------------------------------------

int BattleFrame::btl_disp_order(GameLib& gl) {
  // Fills disp_pri_tbl with the monsters first and the party after them, and returns how many
  // entries are valid. Entries past that count may be left from an earlier frame.
  auto& order = gl.bs().disp_pri_tbl;
  int n = 0;
  // A lone monster needs no sorting and is taken to sit in the first slot after the party. During
  // an escape the full pass is used even then.
  if (gl.bs().btl_emy_max < 2 && !gl.bs().btl_esc_flg) {
    at(order, n++) = gl.bs().btl_ply_max;
  } else {
    const int end = std::min(gl.bs().btl_ply_max + gl.bs().btl_emy_max, kCannonSlot);
    // The area table is the outer loop, so its order decides and slot order only settles ties. A
    // monster whose area is not in the table is left out.
    for (int16_t area : FeatureTables::pri_tbl)
      for (int i = gl.bs().btl_ply_max; i < end && n < kBattleSlots; ++i)
        if (at(gl.bs().btl_chr_area, i) == area) at(order, n++) = i;
  }
  for (int i = 0; i < gl.bs().btl_ply_max && n < kBattleSlots; ++i) at(order, n++) = i;
  return n;
}

void BattleFrame::btl_char_disp(GameLib& gl) {
  Battle& b = g.battle;
  Render& r = g.render;
  Core& core = g.core;
  // The turn queue is only moved while it can be seen: no result screen, no battle end, a low
  // shortcut score and an unscrolled screen.
  if (!gl.bs().result_start_flg && gl.bs().btl_end_flg == 0 && gl.bs().btl_short_cut_num < kSkipModels &&
      (gl.bs().ply_stat_draw_flg != 0 || gl.bs().btl_pha != bpha::kTurn) && g.shared_data.btl_scr_ofs_x == 0)
    b.que_tbl_move_chk(gl);
  const int n = btl_disp_order(gl);
  // Actors are drawn without a 2D offset; the screen offset is set again further down, before the
  // action steps and timers.
  core.draw_ofx = core.draw_ofy = 0;
  for (int k = 0; k < n; ++k) {
    const int idx = at(gl.bs().disp_pri_tbl, k);
    if (idx < 0 || idx >= kBattleSlots) continue;
    b.btl_actor_disp(gl, idx);
    // The reflect display time only runs down while one of the two reflect flags is up.
    if (((at(gl.bs().btl_chr_flg, idx) & bcf::kReflectMagic) != 0 || (at(gl.bs().btl_chr_flg2, idx) & bcf2::kReflectSpells) != 0) &&
        at(gl.bs().btl_ref_draw_time, idx) > 0)
      --at(gl.bs().btl_ref_draw_time, idx);
  }
  if (gl.bs().btl_result_flg == 0) {
    g.shared_data.draw_3d_flg = 0;
    b.draw_req_effect(gl);
    g.shared_data.draw_counter = 0;
  }
  b.btl_aura_disp(gl);
  // The monster's time runs only while a monster acts or a counter-attack is on. It is lowered
  // before btl_frame_timers, which tests it to decide whether a speech holds the other timers.
  if (gl.bs().btlemyTime != 0 && (monster_acts(gl) || (gl.bs().other_flg & othf::kCounter) != 0)) --gl.bs().btlemyTime;
  r.req_flush(1);
  r.g2d_req_init(1.0f);
  b.tag_sel_draw(gl);
  core.draw_ofx = static_cast<float>(core.screen_ofx);
  core.draw_ofy = static_cast<float>(core.screen_ofy);
  // The steps may change the phase, which the actors above no longer see in this frame.
  btl_action_steps(gl);
  btl_frame_timers(gl);
}

// ---- the action steps ---------------------------------------------------------------------------------

void BattleFrame::btl_action_steps(GameLib& gl) {
  Battle& b = g.battle;
  // The clamp keeps the walks below inside the target list, whatever the stored count says.
  const int max = std::clamp<int>(gl.bs().tag_set_idx_max, 0, BattleTargets::kTargetList);
  if (gl.bs().btl_pha == bpha::kStatusShow) {
    gl.bs().damage_wait = 0;
    int n = 0;
    for (int k = 0; k < max; ++k) {
      const int t = at(gl.bs().btl_tag_set_tbl, k);
      if (t == -1 || b.ace_shade_chk(gl, t, 0) != 0) continue;
      // n grows only for targets actually shown, so their delays are 0, 5, 10 without gaps for
      // skipped entries.
      b.stat_chg_draw(gl, t, at(gl.bs().btl_chr_drain_damage, t), 5 * n++);
    }
    // The phase moves on only in a frame in which no target was left to show.
    if (n == 0) gl.bs().btl_pha = bpha::kAfterEffects;
    return;
  }
  if (gl.bs().btl_pha != bpha::kAction) return;
  switch (gl.bs().btl_effect) {
    case bcom::kPlayPartyAttack:
    case bcom::kPlayItem:
    case bcom::kPlayMonsterAttack:
      attack_walk(gl);
      return;
    case bcom::kPlaySpeech:
      // A time of 0 moves on at once; otherwise it is lowered, and the step falls through on
      // reaching 0.
      if (gl.bs().btlaniTime != 0 && --gl.bs().btlaniTime > 0) return;
      // If the speech belongs to a getaway, play returns to the turn phase instead of ending the
      // action.
      gl.bs().btl_pha = gl.bs().btl_ranaway_flg ? bpha::kTurn : bpha::kActionEnd;
      return;
    case bcom::kPlayFlight:
      flight_step(gl);
      return;
    default: break;
  }
  if ((gl.bs().btl_moji_flg & (mojf::kCallFailed | mojf::kAppeared)) != 0) return;  // a banner is up
  bool any = false;
  for (int k = 0; k < max; ++k) {
    const int t = at(gl.bs().btl_tag_set_tbl, k);
    if (t == -1) continue;
    any = true;
    // Attack_Target follows the target being handled, for code that reads it from the state, and
    // stays on the last one afterwards.
    gl.bs().Attack_Target = static_cast<int16_t>(t);
    b.skill_effect_draw_end(gl, t);
  }
  // The action ends only when the target list is empty and the effect slot holds nothing. An index
  // outside the slots counts as nothing, so it can't hold the battle up.
  const int e = gl.bs().battle_efe_idx;
  if (!any && (e < 0 || e >= BattleEffects::kSlots || g.shared_data.efe_buff_data_efe_no[static_cast<size_t>(e)] == -1))
    gl.bs().btl_pha = bpha::kAfterEffects;
}

// Draws the attack on each remaining target, frame after frame, until the list is empty. For a
// counter-attack only the entry of the countering member is played, with the attacker at the head
// of the queue as its target or as the centre of a wider range.
void BattleFrame::attack_walk(GameLib& gl) {
  Battle& b = g.battle;
  if (gl.bs().btl_acm_mov_wait > 0) {
    // The frame in which the wait reaches 0 still returns; drawing starts with the next call.
    if (--gl.bs().btl_acm_mov_wait == 0) gl.not_flip_cnt = 2;
    return;
  }
  const bool counter = (gl.bs().other_flg & othf::kCounter) != 0;
  const int max = std::clamp<int>(gl.bs().tag_set_idx_max, 0, BattleTargets::kTargetList);
  int counted = 0, k = 0;
  for (; k < max; ++k) {
    const int t = at(gl.bs().btl_tag_set_tbl, k);
    if (t == -1) continue;
    const int16_t keep = gl.bs().Attack_Target;
    gl.bs().Attack_Target = static_cast<int16_t>(t);
    if (!counter) {
      b.btl_efe_draw(gl, t);
      ++counted;
      continue;
    }
    if (t != gl.bs().btl_counter_use_idx) continue;
    // A counter-attack spreads over the actor's equipment range.
    const int16_t actor = gl.bs().btl_act_que_tbl[0];
    const int ax = actor >= 0 && actor < kBattleSlots ? at(gl.bs().btl_chr_area, actor) : 0;
    // Puts each accepted monster at the head of the queue in turn, so the draw runs with it in the
    // actor's place. The real actor must be put back at the end, as the code after it reads the
    // queue head again.
    auto over_monsters = [&](auto accept) {
      for (int m = gl.bs().btl_ply_max; m < std::min(gl.bs().btl_chr_max, kBattleSlots); ++m) {
        if (!accept(m)) continue;
        gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(m);
        b.btl_efe_draw(gl, t);
        gl.bs().Attack_Target = keep;
      }
      gl.bs().btl_act_que_tbl[0] = actor;
    };
    if (soubi_kouka_chk(gl, t, 4) != 0) {
      over_monsters([&](int m) { return b.zen_tag_chk(gl, m) != 0; });
    } else if (soubi_kouka_chk(gl, gl.bs().Attack_Target, 5) != 0) {
      // Areas from 5 up are grouped by their remainder of three: 5, 8 and 11 belong together, 6
      // and 9 form the next group.
      over_monsters([&](int m) { return (at(gl.bs().btl_chr_area, m) - 5) % 3 == (ax - 5) % 3; });
    } else if (soubi_kouka_chk(gl, gl.bs().Attack_Target, 6) != 0) {
      over_monsters([&](int m) { return actor >= 0 && actor < kBattleSlots && at(gl.bs().btl_chr_pos, m) == at(gl.bs().btl_chr_pos, actor); });
    } else {
      b.btl_efe_draw(gl, t);
    }
    // The entry is read again because the draw may have changed it; it counts as still running
    // only if it still names the countering member.
    if (at(gl.bs().btl_tag_set_tbl, k) == gl.bs().btl_counter_use_idx) ++counted;
    // Leaving here keeps k on the current entry, which the code after the loop uses to tell an
    // early stop from a full walk.
    if (b.atk_hani_chg_soubi_chk(gl, gl.bs().btl_act_que_tbl[0], -1) != 0) {
      gl.bs().Attack_Target = keep;
      break;
    }
  }
  if (counted == 0) {
    if (!counter) {
      gl.bs().btl_pha = bpha::kAfterEffects;
    } else {
      const int actor = gl.bs().btl_act_que_tbl[0];
      // With the attacker down, the counter passes to the first party member still standing.
      // Otherwise, if the walk stopped early, it takes the entry it stopped on.
      if (actor >= 0 && actor < kBattleSlots && at(gl.bs().btl_chr_hp_write, actor) < 1) {
        for (int i = 0; i < gl.bs().btl_ply_max; ++i)
          if (at(gl.bs().btl_chr_hp_write, i) > 0) {
            gl.bs().btl_counter_use_idx = gl.bs().Attack_Target = static_cast<int16_t>(i);
            break;
          }
      } else if (k < max) {
        gl.bs().btl_counter_use_idx = gl.bs().Attack_Target = at(gl.bs().btl_tag_set_tbl, k);
      }
    }
  }
  // The hit marks are kept only when a counter-attack found nothing to count.
  if (counted > 0 || !counter) gl.bs().atk_hit_draw_flg = gl.bs().atk_hit_draw_flg2 = false;
  // Reached with this phase only when the loop above has just finished an item use. The party
  // member then goes back to motion 7 or 0.
  if (gl.bs().btl_effect == bcom::kPlayItem && gl.bs().btl_pha == bpha::kAfterEffects && (gl.bs().other_flg & othf::kActorFell) == 0) {
    const int a = gl.bs().btl_act_que_tbl[0];
    if (a >= 0 && a < gl.bs().btl_ply_max) {
      // Weak means an ailment or less than a fifth of maximum HP, in whole numbers: with a maximum
      // of 203 the limit is 40, so 39 is weak and 40 is not.
      const bool weak = (at(gl.bs().btl_chr_stat, a) & bst::kAilments) != 0 || at(gl.bs().btl_chr_hp, a) < at(gl.bs().btl_chr_hp_max, a) / 5;
      b.btl_animation_req(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + a)], weak ? 7 : 0, 0.f, 0);
    }
  }
}

// Passes on the actor's own colour and changes only the alpha.
void BattleFrame::flight_tint(GameLib& gl, int idx, float a) {
  const auto& c = at(gl.bs().btl_chr_col, idx);
  g.battle.g3d_col_set_chr(gl, idx, c[0], c[1], c[2], a, 0);
}

// Works in two stages: while btlaniTime runs, those fleeing fade out; once it is 0, they are taken
// out of the battle and the next phase is chosen.
void BattleFrame::flight_step(GameLib& gl) {
  Battle& b = g.battle;
  Render& r = g.render;
  const int a = gl.bs().btl_act_que_tbl[0];
  const int end = std::min(gl.bs().btl_chr_max, kBattleSlots);
  if (gl.bs().btlaniTime != 0) {
    // The alpha falls from 1 at time 24 through 0.5 at 18 to 0 at 12, and the lower limit holds it
    // there for the rest.
    const float f = std::max((48 - 2 * gl.bs().btlaniTime) * -0.041666668f + 1.f, 0.f);
    if (gl.bs().btl_all_esc_flg) {
      for (int i = gl.bs().btl_ply_max; i < end; ++i) {
        if (at(gl.bs().btl_chr_hp, i) <= 0) continue;
        flight_tint(gl, i, f);
        at(gl.bs().btl_chr_flg, i) |= bcf::kEscaped;
      }
    } else if (a >= gl.bs().btl_ply_max && a < end) {
      if (const plat::SceneObject* o = r.cobj(a - gl.bs().btl_ply_max + 9)) {
        flight_tint(gl, a, f);
        at(gl.bs().btl_chr_flg, a) |= bcf::kEscaped;
        // The flag makes sure the model is mirrored once only; without it the negative x scale
        // would turn it round again on every frame.
        if (at(gl.bs().btl_chr_vector, a) == 0) {
          at(gl.bs().btl_chr_vector, a) = 1;
          const auto& s = at(gl.bs().btl_chr_scale, a);
          r.M_postScale(a - gl.bs().btl_ply_max + 9, -s[0], s[1], s[2]);
        }
        const glm::vec3 p = o->transform.position;
        // The goal is set anew each frame, 15 beyond the present position.
        b.btl_chr_trans_req_set(gl, a, p.x + 15.f, p.y, p.z, r.field_of_view, 15, 0);
      }
    }
    return;
  }
  // Removes one monster: selection, area, HP, flags, queue entry and counts. It must run once per
  // monster, since each call moves the monster and death counts by one.
  auto leave = [&](int i, bool all) {
    // A selection still pointing at the monster would outlive it, so it is reset.
    if (i - gl.bs().btl_ply_max == gl.bs().com_set_selUse) {
      gl.bs().com_set_selUse = -1;
      gl.bs().com_set_area_check = 255;
    }
    if (!all) at(gl.bs().btl_chr_flg2, i) &= ~0x20000;
    b.area_data_del(gl, i);
    at(gl.bs().btl_chr_hp, i) = at(gl.bs().btl_chr_hp_write, i) = 0;
    at(gl.bs().btl_chr_flg, i) = 0;
    // The mask below does not contain 0x20000, so that bit is carried over separately, and only
    // when all flee together.
    const int32_t kept = all ? at(gl.bs().btl_chr_flg2, i) & 0x20000 : 0;
    at(gl.bs().btl_chr_flg2, i) = (at(gl.bs().btl_chr_flg2, i) & 0xd400400) | kept;
    if (!all) at(gl.bs().btl_chr_flg3, i) &= ~bcf3::kGivenItem;
    at(gl.bs().btl_chr_stat, i) = 0;
    b.btl_que_chr_del(gl, i);
    --gl.bs().btl_mst_max;
    ++gl.bs().btl_chr_death;
    at(gl.bs().btl_chr_alpha, i) = 0;
    flight_tint(gl, i, 0.f);
  };
  bool treasure_end = false;
  if (!gl.bs().btl_all_esc_flg) {
    // Effect 204 takes along each living monster marked with 0x20000; the actor itself goes with
    // or without the mark.
    const bool whole = skill_col(gl.bs().skillIdxSta, BattleDataTables::SKL_EFFECT1) == 204;
    for (int i = gl.bs().btl_ply_max; i < end; ++i) {
      if (!whole && i != a) continue;
      // Testing HP keeps a monster already gone from being counted twice, as leave sets it to 0.
      if (at(gl.bs().btl_chr_hp, i) > 0 && (i == a || (at(gl.bs().btl_chr_flg2, i) & 0x20000) != 0)) leave(i, false);
    }
    // When the remaining monsters number the same as takara_num and emy_zenmetu_chk answers 0, the
    // action ends as if the actor had fallen, and the damage bar flags are left alone.
    if (gl.bs().btl_mst_max == gl.bs().takara_num && b.emy_zenmetu_chk(gl) == 0) {
      gl.bs().btl_pha = bpha::kActionEnd;
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kActorFell);
      treasure_end = true;
    } else if (whole) {
      gl.bs().btl_pha = bpha::kActionEnd;
    } else {
      // A single flight goes straight on to the time phase, so the marks of the finished action
      // are cleared here.
      gl.bs().btl_pha = bpha::kTime;
      gl.bs().act_chr_flg = 0;
      gl.bs().brave_arts_use = 0;
      gl.bs().skill_use_flg = false;
    }
  } else {
    for (int i = gl.bs().btl_ply_max; i < end; ++i)
      if (at(gl.bs().btl_chr_hp, i) > 0) leave(i, true);
    gl.bs().btl_pha = bpha::kActionEnd;
    gl.bs().btl_all_esc_flg = false;
    for (int j = 0; j < gl.bs().btl_chr_max - gl.bs().btl_ply_max && j < kMonsterSlots; ++j) at(gl.bs().kibako_open_chr_flg, j) = true;
    gl.bs().takara_num = 0;
  }
  if (!treasure_end)
    for (int j = 0; j < gl.bs().btl_chr_max - gl.bs().btl_ply_max && j < kMonsterSlots; ++j) at(gl.bs().dam_bar_write_flg, j) = false;
}

void BattleFrame::btl_frame_timers(GameLib& gl) {
  // A monster's speech without auto play holds the animation timers until btlemyTime has run out.
  const bool speech = gl.bs().btlemyTime != 0 && monster_acts(gl) && gl.bs().btl_effect == bcom::kPlaySpeech && !gl.bs().btl_auto_flg;
  if ((gl.bs().btl_pha == bpha::kEventRun || gl.bs().btl_pha == bpha::kAction) && !speech) {
    // The attack wait comes first; both animation timers stand still until it is 0.
    if (gl.bs().atk_btl_wait > 0) {
      --gl.bs().atk_btl_wait;
    } else {
      if (gl.bs().btlaniTime > 0) {
        if (gl.bs().kaiwa_flg) {
          // Auto play runs a conversation at double speed. From an odd time this steps from 1 to
          // -1, which the clamp below turns into 0.
          gl.bs().btlaniTime = static_cast<int8_t>(gl.bs().btlaniTime - (gl.bs().btl_auto_flg ? 2 : 1));
          // The key can end a conversation only after its time has dropped by 10: one started at
          // 60 can be cut from 50 on.
          if (gl.bs().startbtlaniTime - gl.bs().btlaniTime >= 10 && (gl.joyTrg & KeyWord::_KEY_DIR_SELECT) != 0) gl.bs().btlaniTime = 0;
          if (gl.bs().btlaniTime < 0) gl.bs().btlaniTime = 0;
        } else {
          --gl.bs().btlaniTime;
        }
      }
      // This timer runs past 0 and rests at -1, so 0 and finished are different states.
      if (gl.bs().btlaniTime2 >= 0) --gl.bs().btlaniTime2;
    }
  }
  // These two waits run down in every phase.
  if (gl.bs().tag_area_draw_wait > 0) --gl.bs().tag_area_draw_wait;
  if (gl.bs().learning_msg_wait > 0) --gl.bs().learning_msg_wait;
}

// ---- critical flash and small queries ------------------------------------------------------------------

void BattleFrame::ran_critical_flash_req(GameLib& gl, int wait) { gl.bs().ran_critical_flash_wait = static_cast<uint8_t>(wait); }

void BattleFrame::ran_critical_flash_chk(GameLib& gl) {
  // Zero means no flash is waiting. Without this test the unsigned 8-bit count would wrap to 255.
  if (gl.bs().ran_critical_flash_wait == 0) return;
  if (--gl.bs().ran_critical_flash_wait == 0) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kHitFlash);
    g.device.vib_time_set(3);
  }
}

// Steps through the table two at a time, so a model number is not mistaken for a skill: 229 gives
// model 5, and a skill not listed gives -1.
int BattleFrame::rupi_emy_model_chg_skl_chk(int skl_no) const {
  const auto& t = kSkillModel;
  for (size_t k = 0; k + 1 < t.size(); k += 2)
    if (t[k] == skl_no) return t[k + 1];
  return -1;
}

int BattleFrame::emy_draw_rate_get(GameLib& gl, int idx) {
  (void)gl, (void)idx;
  return 100;
}

void BattleFrame::set_draw_ofs(float ofx, float ofy) {
  g.core.draw_ofx = ofx;
  g.core.draw_ofy = ofy;
}
