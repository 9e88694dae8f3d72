// Action set-up: attack, defence, skill and item; skill gauge; hit counts,
// skill class and power.
#include "battle/battle_action.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using bslot::chr_of;

using BD = BattleDataTables;

}  // namespace

// One of three conditions is enough for the short form. btl_attack_dat_set and nor_atk_tag_set
// both ask here, so their waits and clips stay in step.
bool BattleActions::quick_presentation(const GameLib& gl) const {
  return gl.bs().btl_auto_flg_chg_chk_flg || gl.sys_save[sys::kBattleEffects] != 1 || gl.bs().btl_auto_flg;
}

// Raises the battle copy and the saved copy of the gauge together. Monsters and characters outside
// 0 to 7 are ignored, so callers may pass any actor. With a maximum of 100, a gauge of 99 plus 2
// is cut back to 100 in both copies, and a full gauge is left as it is.
void BattleActions::ply_charge(GameLib& gl, int idx, int n) {
  const int c = chr_of(gl, idx);
  if (idx < 0 || idx >= gl.bs().btl_ply_max || c < 0 || c >= 8) return;
  const int mx = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGaugeMax + c)];
  auto& bp = at(gl.bs().btl_chr_bp_write, idx);
  auto& saved = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)];
  if (bp >= mx) return;
  bp += n;
  saved = static_cast<int16_t>(saved + n);
  if (bp > mx) {
    bp = mx;
    saved = static_cast<int16_t>(mx);
  }
}

// Opens a normal attack for the combatant at the front of the queue; btl_tuigeki_chk uses it for a
// pursuit too, which therefore also charges the gauge. The target is not chosen here:
// nor_atk_tag_set does that, and needs the wait set here.
void BattleActions::btl_attack_dat_set(GameLib& gl) {
  const int actor = gl.bs().btl_act_que_tbl[0];
  gl.bs().skillIdxSta = 0;
  gl.bs().all_damage_point = 0;  // no amount of an earlier attack is carried into this one
  gl.bs().btlaniTime = gl.bs().startbtlaniTime = 15;
  if (quick_presentation(gl)) {
    gl.bs().atk_btl_wait = 0;
    // Shortens the running time alone; startbtlaniTime stays at 15.
    gl.bs().btlaniTime = 3;
    gl.bs().atk_auto_flg = true;
  } else {
    gl.bs().atk_btl_wait = 5;
  }
  gl.ss().selBtl = 3;
  gl.bs().btl_effect = bcom::kPlayPartyAttack;
  gl.bs().btl_com_dat = bcom::kAttack;
  gl.bs().btl_pha = bpha::kAction;
  if (actor >= 0 && actor < kBattleSlots) at(gl.bs().btl_chr_flg, actor) |= bcf::kAttacking;
  ply_charge(gl, actor, 2);
}

// Returns the target actually used, which the caller must store, since confusion can replace the
// one passed in. The work runs from target set to movement, clips, and then one hit roll and
// effect per target.
int BattleActions::nor_atk_tag_set(GameLib& gl, int actor, int tag) {
  Battle& b = g.battle;
  b.btl_target_reset(gl);
  if (actor < 0 || actor >= kBattleSlots) return tag;
  // Has to come before the target set is built, or the set would still hold the target from before
  // the confusion.
  if ((at(gl.bs().btl_chr_stat, actor) & bst::kConfusion) != 0) tag = b.konran_skl_tag_chk(gl, actor, tag, 0);
  // The first code that answers decides: 4 wins over 5, and 5 over 6. Without any of them the
  // range is 0.
  const int range = soubi_kouka_chk(gl, actor, 4) != 0   ? 12
                    : soubi_kouka_chk(gl, actor, 5) != 0 ? 7
                    : soubi_kouka_chk(gl, actor, 6) != 0 ? 10
                                                         : 0;
  b.skl_target_set_sub(gl, tag, range, 0);
  const bool quick = quick_presentation(gl);
  const int c = chr_of(gl, actor);
  if (gl.bs().tag_set_idx_max == 1) {
    const int t = gl.bs().btl_tag_set_tbl[0];
    Render& r = g.render;
    // The run needs a party member attacking a monster and both models loaded, because their
    // positions are read below.
    const bool models = t >= gl.bs().btl_ply_max && t < kBattleSlots && actor < gl.bs().btl_ply_max && c >= 0 &&
                        r.cobj(t - gl.bs().btl_ply_max + 9) != nullptr && r.cobj(c) != nullptr;
    if (models && c != 2) {
      const glm::vec3 to = r.cobj(t - gl.bs().btl_ply_max + 9)->transform.position;
      // Read before any movement is requested, so the second request leads back to the place where
      // the character stood.
      const glm::vec3 home = r.cobj(c)->transform.position;
      const float y = training_no(gl.scr_hensu[hensu::kMessageGameParam]) ? to.y + 2.f : to.y;
      // Stops to the left of the target by half its width plus 5 percent, and 1 more: a width of
      // 200 gives 210 / 200 + 1 = 2.05.
      const float x = to.x - (at(gl.bs().btl_chr_width, t) * 105 / 100 / 200.f + 1.f);
      b.btl_chr_trans_req_set(gl, c, x, y, to.z + 15.f, 10.f, gl.bs().atk_btl_wait, 0);
      b.btl_chr_trans_req_set(gl, c, home.x, home.y, home.z, 10.f, gl.bs().atk_btl_wait, quick ? 10 : 18);
    }
  } else {
    // Without a single target there is no run to wait for.
    gl.bs().atk_btl_wait = 0;
  }
  if (c >= 0) {
    if (quick) {
      // Clip 0 starts at 10, together with the way back in the quick form. In the full form the
      // way back starts with clip 12, at 18.
      b.btl_animation_req2(gl, c, 11, 0.f, 0, 0);
      b.btl_animation_req2(gl, c, 12, 0.f, 0, 3);
      b.btl_animation_req2(gl, c, 0, 0.f, 0, 10);
    } else {
      for (auto [clip, wait] : {std::pair{13, 0}, {10, 10}, {11, 13}, {12, 18}, {0, 30}}) b.btl_animation_req2(gl, c, clip, 0.f, 0, wait);
    }
  }
  // The count is held to the table size, so a bad count cannot lead past its end.
  const int n = std::clamp<int>(gl.bs().tag_set_idx_max, 0, static_cast<int>(gl.bs().btl_tag_set_tbl.size()));
  for (int k = 0; k < n; ++k) {
    const int t = gl.bs().btl_tag_set_tbl[static_cast<size_t>(k)];
    if (t < 0 || t >= kBattleSlots) continue;
    b.atk_hit_chk(gl, actor, t, 0);
    // attack_hit_flg holds just the latest roll, so it is copied before the next target is
    // checked.
    at(gl.bs().nor_atk_hit_flg, t) = gl.bs().attack_hit_flg;
    // The draw below is thrown away, but it moves the shared random sequence one step per target;
    // dropping it would change later results.
    gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, actor, t + 1, quick ? -7 : 0);
    (void)g.core.srnd(gl);
  }
  return tag;
}

// Guards, and raises each parameter whose code answers unless that parameter already stands at 25.
// The checks of codes 31 to 34 are independent, so one guard can raise several.
void BattleActions::def_action_set(GameLib& gl) {
  Battle& b = g.battle;
  const int actor = gl.bs().btl_act_que_tbl[0];
  if (actor < 0 || actor >= kBattleSlots) return;
  at(gl.bs().btl_chr_flg, actor) |= bcf::kGuard;
  const int c = chr_of(gl, actor);
  if (c >= 0) b.btl_animation_req(gl, c, 3, 0.f, 0);
  auto E = [&](int code) { return soubi_kouka_chk(gl, actor, code); };
  bool boosted = false;
  int w = 0;
  if (E(31) != 0 && at(gl.bs().btl_chr_add_str, actor) != 25) {
    b.para_chg_dat_set(gl, actor, E(31), 0, 1, 5, 8, 12, 25, 1);
    boosted = true;
    // w spaces the raises by 6. If codes 31 and 33 answer, the first call gets 0 and the second 6;
    // a code that does not answer adds no gap.
    w = 6;
  }
  if (E(32) != 0 && at(gl.bs().btl_chr_add_def, actor) != 25) {
    b.para_chg_dat_set(gl, actor, E(32), w, 2, 5, 8, 13, 25, 1);
    boosted = true;
    w += 6;
  }
  if (E(33) != 0 && at(gl.bs().btl_chr_add_mnd, actor) != 25) {
    b.para_chg_dat_set(gl, actor, E(33), w, 3, 5, 8, 14, 25, 1);
    boosted = true;
    w += 6;
  }
  if (E(34) != 0 && at(gl.bs().btl_chr_add_agl, actor) != 25) {
    b.para_chg_dat_set(gl, actor, E(34), w, 0, 5, 8, 11, 25, 1);
    boosted = true;
  }
  // Looks at the four values again after the single raises: code 35 is of no use once all of them
  // are at 25.
  const bool room = at(gl.bs().btl_chr_add_str, actor) != 25 || at(gl.bs().btl_chr_add_def, actor) != 25 ||
                    at(gl.bs().btl_chr_add_mnd, actor) != 25 || at(gl.bs().btl_chr_add_agl, actor) != 25;
  if (room && E(35) != 0) {
    b.para_all_up_set(gl, actor, E(35), 0);
    boosted = true;
  }
  if (boosted) b.item_kouka_msg_set(gl, gl.kouka_hatudou_soubi, 1);
  gl.not_flip_cnt = 2;
}

void BattleActions::btl_skill_use_dat_set(GameLib& gl, int list_idx, int tag) {
  const int actor = gl.bs().btl_act_que_tbl[0];
  // The list position is clamped, so one past the end selects the last entry instead of reading
  // outside the list.
  const int skill = at(gl.have_item_list, std::clamp(list_idx, 0, static_cast<int>(gl.have_item_list.size()) - 1));
  gl.bs().btl_com_dat = bcom::kMagic;
  gl.bs().k_skl_idx = gl.bs().skillIdxSta = skill;
  gl.bs().btlaniTime = 12;
  gl.bs().moji_time = 11;
  gl.bs().btl_moji_flg |= mojf::kNamedAction;
  gl.bs().btl_effect = bcom::kPlaySpeech;
  gl.bs().btl_pha = bpha::kAction;
  // The action itself is set up by now; without a valid actor just the entries per slot and the
  // waiting effect are left out.
  if (actor < 0 || actor >= kBattleSlots) return;
  at(gl.bs().btl_chr_flg, actor) |= bcf::kSkillPending;
  at(gl.bs().btl_chr_skill, actor) = static_cast<int16_t>(skill);
  at(gl.bs().btl_chr_skill_tag, actor) = static_cast<int8_t>(tag);
  // A skill with 10 in this column starts no waiting effect and asks for the position not to be
  // reset.
  if (skill_col(skill, BD::SKL_PREP) == 10) {
    gl.bs().non_pos_reset_flg = true;
    return;
  }
  g.battle.skill_wait_efe_start(gl, actor);
}

void BattleActions::btl_item_use_dat_set(GameLib& gl, int list_idx, int mode, int tag) {
  Battle& b = g.battle;
  const int actor = gl.bs().btl_act_que_tbl[0];
  // Read before the count goes down, because have_item_list_reset below may rebuild the list this
  // position refers to.
  const int item = at(gl.have_item_list, std::clamp(list_idx, 0, static_cast<int>(gl.have_item_list.size()) - 1));
  gl.bs().btl_com_dat = bcom::kItem;
  gl.bs().btl_effect = bcom::kPlayItem;
  gl.bs().btl_pha = bpha::kAction;
  gl.bs().btl_item_use_cnt = static_cast<int16_t>(std::min(gl.bs().btl_item_use_cnt + 1, 4));
  if (item >= 0 && item < 465) {  // the items with an owned count
    auto& count = gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + item)];
    count = static_cast<int8_t>(count - 1);
    // Of the items with a count, those up to 99 have the list rebuilt when the last one is used
    // up.
    if (item <= 99 && count <= 0) g.party.have_item_list_reset(gl);
  }
  if (actor >= 0 && actor < kBattleSlots) at(gl.bs().btl_chr_flg, actor) |= bcf::kUsingItem;
  gl.bs().moji_time = 20;
  const int f = ItemTables::item_effect(item, 2, 0);
  if (mode != 0) {
    const int c = ItemTables::item_dat(item, 2, -1);
    gl.bs().btl_damage_point = -1;
    // Both bits have to be tested first, since an item with both would also satisfy the single
    // tests. The column value is shifted to the start of each table: 22 with both bits reads entry
    // 2. Without a matching bit the amount stays -1.
    if ((f & 0x3) == 0x3) gl.bs().btl_damage_point = bslot::entry(ItemTables::item_heal_hmp_add_tbl[1], c - 20);
    else if ((f & 0x1) != 0) gl.bs().btl_damage_point = bslot::entry(ItemTables::item_heal_hp_add_tbl, c - 1);
    else if ((f & 0x2) != 0) gl.bs().btl_damage_point = bslot::entry(ItemTables::item_heal_mp_add_tbl, c - 12);
    else if ((f & 0x20000000) != 0) gl.bs().btl_damage_point = bslot::entry(ItemTables::item_skill_gage_add_tbl, c - 72);
  } else if (actor >= 0 && actor < kBattleSlots) {
    at(gl.bs().btl_chr_alpha, actor) = 100;
    const auto& col = at(gl.bs().btl_chr_col, actor);
    b.g3d_col_set_chr(gl, actor, col[0], col[1], col[2], 1.f, 0);
    // In mode 0 the item works through a skill, whose number decides below between repeated hits
    // and a single effect.
    gl.bs().skillIdxSta = ItemTables::item_effect(item, 4, 0);
  }
  b.btl_target_reset(gl);
  b.skl_target_set_sub(gl, tag, ItemTables::item_effect(item, 1, 0), 0);
  b.tag_req_wait_set(gl, tag);
  // Valid only after skl_target_set_sub has filled the table.
  gl.bs().Attack_Target = gl.bs().btl_tag_set_tbl[0];
  const bool shown = !gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] == 1;
  if (shown) gl.bs().btl_acm_mov_wait = 32;
  const int efe = ItemTables::item_effect(item, 0, -1);
  const int kind = skill_col(gl.bs().skillIdxSta, BD::SKL_KIND);
  const int at_t = gl.bs().Attack_Target;
  if ((kind == 1 || kind == 2) && at_t >= 0 && at_t < kBattleSlots) {
    const int n = skl_atk_num_get(gl, gl.bs().skillIdxSta, actor >= 0 && actor < kBattleSlots ? at(gl.bs().btl_chr_hp_write, actor) : 0,
                                  actor >= 0 ? b.get_btl_chr_sp(gl, actor) : 0, 0, actor);
    b.efe_pos_set(gl, at_t, 0);
    for (int k = 0; k < n; ++k) {
      // Hits follow each other 5 apart: three of them come at 35, 40 and 45, each with its effect
      // one earlier.
      const int d = 35 + 5 * k;
      if (shown) {
        const glm::vec3 from = b.tag_pos_vec_get(gl, actor), to = b.tag_pos_vec_get(gl, at_t);
        gl.bs().battle_efe_idx = b.effect_request_sub(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], at_t + 1, d - 1, 1.f, 0, from, to);
      }
      // Requested outside the test for shown effects, so the number of hits does not depend on the
      // presentation.
      gl.bs().btl_damage_point = b.dam_draw_req_sub(gl, at_t, -1, d, 26);
      if (shown) {
        gl.bs().skl_effect_on = true;
        gl.bs().ambient_light_chg_tim = 10;
      }
      gl.bs().dam_draw_position = static_cast<int8_t>((gl.bs().dam_draw_position + 1) % 8);
    }
  } else if (shown) {
    const int n = std::clamp<int>(gl.bs().tag_set_idx_max, 0, static_cast<int>(gl.bs().btl_tag_set_tbl.size()));
    for (int k = 0; k < n; ++k) {
      const int t = gl.bs().btl_tag_set_tbl[static_cast<size_t>(k)];
      if (t < 0 || t >= kBattleSlots) continue;
      b.efe_pos_set(gl, t, 0);
      const glm::vec3 from = b.tag_pos_vec_get(gl, actor), to = b.tag_pos_vec_get(gl, t);
      const int e = b.effect_request_sub(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], t + 1, at(gl.bs().btl_req_wait_time, t) + 34,
                                         1.f, 0, from, to);
      // A failed request returns -1 and must not replace the index of an effect that did start.
      if (e != -1) gl.bs().battle_efe_idx = e;
      gl.bs().skl_effect_on = true;
      gl.bs().ambient_light_chg_tim = 10;
    }
    gl.not_flip_cnt = 3;
  }
  b.btl_msg_log_set(gl, ItemTables::item_name(item, g.japan), "", -1);
  ply_charge(gl, actor, 2);
}

// Mode 1 gives the lowest count, mode 0 a random one and other modes the highest. Mode 0 alone
// draws from the random sequence, and only for effects 120 and 114. With p 2 and q 3 that is 2,
// then 2 to 5, then 5; a q of 99 stands for 3, 3 to 5, and 5.
int BattleActions::skl_atk_num_get(GameLib& gl, int skill, int hp, int energy, int mode, int chr_idx) {
  const int e8 = skill_col(skill, BD::SKL_EFFECT1), e9 = skill_col(skill, BD::SKL_EFFECT2);
  const int p = skill_col(skill, BD::SKL_PARAM1), q = skill_col(skill, BD::SKL_PARAM3);
  int n = p;
  if (e8 == 120 || e8 == 114 || e9 == 120) {
    if (mode == 1) {
      n = q == 99 ? 3 : p;
    } else if (mode == 0) {
      const int r = g.core.srnd(gl);
      // A range of 0 or fewer extra hits adds nothing.
      n = q == 99 ? 3 + r % 3 : p + (q + 1 > 0 ? r % (q + 1) : 0);
    } else {
      n = q == 99 ? 5 : p + q;
    }
    if (e8 == 114) {
      const int c = chr_of(gl, chr_idx);
      // Half the level is added before the cap: level 41 adds 20, and the second parameter limits
      // the sum.
      if (c >= 0 && c < 8) n += gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] / 2;
      n = std::min(n, static_cast<int>(skill_col(skill, BD::SKL_PARAM2)));
    }
  } else if (e8 == 188) {
    // The tens digit of the energy: 1,273 gives 7, and 1,204 gives 0, which becomes 1 at the end.
    n = (energy % 100) / 10;
  } else if (e8 == 172) {
    // Single digits of the HP: 4,386 gives u 6, t 8 and h 3. A p of 2 then makes 8 * 15 = 120
    // hits, a p of 6 makes 12.
    const int u = hp % 10, t = (hp % 100) / 10, h = (hp % 1000) / 100;
    switch (p) {
      case 0: n = u; break;
      case 1:
      case 5: n = t; break;
      case 2: n = t * 15; break;
      case 3: n = t * 20; break;
      case 4: n = t + q; break;
      case 6: n = u * 2; break;
      case 7: n = t * 6; break;
      case 8: n = h * 10; break;
      default: n = h * 2; break;
    }
    if (n < 2) n = 1;
  }
  return n == 0 ? 1 : n;
}

// The number decides for the two lower ranges, so the order of the first two tests matters. Above
// them the columns decide: kinds 2 and 4 are arts unless marked otherwise, kinds 9 and 11 are arts
// with a zero SKL_ZOKU, and the rest need effect 119.
int BattleActions::btl_com_dat_get(int skill) const {
  if (skill < BD::MAGIC_END) return bcom::kMagic;
  if (skill < BD::ARTS_END) return bcom::kArt;
  const int kind = skill_col(skill, BD::SKL_KIND);
  if (kind == 2 || kind == 4)
    return skill_col(skill, BD::SKL_EFFECT2) == 118 || skill_col(skill, BD::SKL_PARAM2) == -9 ? bcom::kMagic : bcom::kArt;
  if ((kind == 9 || kind == 11) && skill_col(skill, BD::SKL_ZOKU) == 0) return bcom::kArt;
  return skill_col(skill, BD::SKL_EFFECT2) == 119 ? bcom::kArt : bcom::kMagic;
}

// Passes mode on to skl_atk_num_get, so mode 0 may draw a random number and two calls can differ;
// modes 1 and 2 give the lower and upper value.
int BattleActions::skl_pw_data_get(GameLib& gl, int skill, int slot, int mode) {
  Core& core = g.core;
  int64_t hp = 0, hp_max = 0, en = 0, en_max = 0, gauge = 0;
  const int c = chr_of(gl, slot);
  const int level = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] : 0;
  // In battle the written copies are used; elsewhere the same figures come from the saved
  // variables, where the maximum HP is the sum of three parts.
  if (gl.bs().battle_flg && slot >= 0 && slot < kBattleSlots) {
    hp = at(gl.bs().btl_chr_hp_write, slot);
    hp_max = at(gl.bs().btl_chr_hp_max, slot);
    en = g.party.get_btl_chr_sp_write(gl, slot);
    en_max = at(gl.bs().btl_chr_sp_max, slot);
    gauge = at(gl.bs().btl_chr_bp_write, slot);
  } else if (c >= 0 && c < 8) {
    hp = core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c);
    hp_max = int64_t{core.sint_get2(gl, gl.scr_hensu, hensu::kHpLevelLow + c, hensu::kHpLevelHigh + c)} +
             core.sint_get2(gl, gl.scr_hensu, hensu::kHpPermLow + c, hensu::kHpPermHigh + c) +
             core.sint_get2(gl, gl.scr_hensu, hensu::kHpEquipLow + c, hensu::kHpEquipHigh + c);
    en = gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)];
    en_max = gl.scr_hensu[static_cast<size_t>(hensu::kEnLevel + c)];
    gauge = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)];
  }
  const int kind = skill_col(skill, BD::SKL_KIND), range = skill_col(skill, BD::SKL_TARGET);
  const bool multi = kind == 1 || kind == 2 || range == 6 || range == 8 || range == 11 || range == 13;
  const int h = multi ? skl_atk_num_get(gl, skill, static_cast<int>(hp), static_cast<int>(en), mode, slot) : 1;
  // Kept in 64 bits because the products below multiply the power by HP or energy before dividing.
  int64_t power = int64_t{h} * skill_col(skill, BD::SKL_POWER);
  const int q = skill_col(skill, BD::SKL_PARAM3);
  switch (skill_col(skill, BD::SKL_EFFECT1)) {
    case 112:
      if (mode == 2) power += q;
      break;
    // Scales with the energy left: power 400 at 150 of 600 gives 100. A maximum of 0 gives 0
    // instead of a division by zero.
    case 132: power = en_max == 0 ? 0 : power * en / en_max; break;
    case 143:
      if (mode == 2) power = power * q / 100;
      break;
    case 168: power = gauge * 3; break;
    case 169: power = q; break;
    // Scales with the HP lost: power 400 at 250 of 1,000 gives 300, and at full HP nothing.
    case 233: power = hp_max == 0 ? 0 : power * (hp_max - hp) / hp_max; break;
    case 247:
      if (hp % 2 == 0) power *= 2;
      break;
    case 121:
      // Power 500 with a parameter of 20 at level 29 makes 500 + 20 * 30 = 1,100, which a q of 10
      // caps at 1,000. Monsters keep the plain power.
      if (slot < gl.bs().btl_ply_max) power = std::min<int64_t>(power + int64_t{skill_col(skill, BD::SKL_PARAM1)} * (level + 1), int64_t{q} * 100);
      break;
    default: break;
  }
  // At full HP and full energy effect 122 replaces the whole result, including what the switch
  // worked out.
  if (en == en_max && hp == hp_max && skill_col(skill, BD::SKL_EFFECT2) == 122) return q;
  return static_cast<int>(power);
}
