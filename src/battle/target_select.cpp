// While the player chooses a target: the combatants the action would hit
// carry a marker and keep their colour, monsters out of reach are darkened.
#include <algorithm>

#include "battle/battle.h"
#include "battle/banner_flags.h"
#include "battle/battle_command.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

constexpr int kMarker = 243;

// Gives the five marker offsets of a monster image. An image number outside the table gives five
// zeros, so the marker then falls back to the plain box of the combatant.
std::array<int16_t, 5> tap_ofs(int img) {
  const auto& t = FeatureTables::btl_mon_tap_aera_ofs_tbl;
  if (img < 0 || img >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(img)];
}

}  // namespace

// An item takes its range from the second entry of its effect row, anything else from the skill's
// target column. An item index outside the list, an unknown item or a row with fewer than two
// entries gives 0.
int BattleCommand::choice_range(GameLib& gl) {
  if (gl.bs().btl_com_dat == bcom::kItem) {
    const int no = gl.itemIdx >= 0 && gl.itemIdx < gl.have_item_list_max ? at(gl.have_item_list, gl.itemIdx) : -1;
    const auto& eff = ItemTables::item_effect_no_tbl;
    return no >= 0 && no < static_cast<int>(eff.size()) && eff[static_cast<size_t>(no)].size() > 1 ? eff[static_cast<size_t>(no)][1] : 0;
  }
  return skill_col(gl.bs().skillIdxSta, BD::SKL_TARGET);
}

// Puts back the stored colour with the current alpha. It has to run before the darkening of the
// enemy choice, which scales the colour only as it is handed to the renderer and leaves
// btl_chr_col untouched.
void BattleCommand::btl_chr_icade_reset(GameLib& gl) {
  Battle& b = g.battle;
  for (int i = 0; i < std::min(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    // From shortcut number 16 up the monsters are passed over and only the party is reset.
    if (i >= gl.bs().btl_ply_max && gl.bs().btl_short_cut_num >= 16) continue;
    const auto& c = at(gl.bs().btl_chr_col, i);
    b.g3d_col_set_chr(gl, i, c[0], c[1], c[2], at(gl.bs().btl_chr_alpha_now, i), 0);
  }
}

void BattleCommand::tag_area_draw(GameLib& gl, int idx) {
  if (!bslot::ok(idx)) return;
  Battle& b = g.battle;
  Core& core = g.core;
  const bool party = idx < gl.bs().btl_ply_max;
  // Party members are marked without the screen offset. It is set again at the end of the method,
  // so a return added in between would leave later drawing shifted.
  if (party) core.draw_ofx = core.draw_ofy = 0;
  const int pha = gl.bs().btl_pha;
  bool go = pha == bpha::kTurn || pha == bpha::kTargetEnemy;
  if (pha == bpha::kTargetAlly)
    go = skill_col(gl.bs().skillIdxSta, BD::SKL_PARAM1) != -2 && choice_range(gl) != 2;
  // During the action itself nothing is being chosen, so a named action only gets Attack_Target
  // and the colour reset below, without a marker.
  if (pha == bpha::kAction) go = (gl.bs().btl_moji_flg & mojf::kNamedAction) != 0;
  if (go) {
    // With several targets the last one drawn stays in Attack_Target. The turn bar only lets the
    // targets blink while this is not -1.
    gl.bs().Attack_Target = static_cast<int16_t>(idx);
    const bool choosing = pha == bpha::kTurn || pha == bpha::kTargetAlly || pha == bpha::kTargetEnemy;
    if (choosing) {
      if ((gl.bs().btl_moji_flg & (mojf::kAnyKeyEnds | mojf::kNoEscape)) == 0) {
        gl.bs().btl_moji_flg |= mojf::kTargetName;
        gl.bs().moji_time = 1;
      }
      const int dx = at(gl.bs().btl_chr_down_x, idx), dy = at(gl.bs().btl_chr_down_y, idx);
      const int W = at(gl.bs().btl_chr_width, idx), H = at(gl.bs().btl_chr_height, idx);
      int x = dx, y = dy - H;
      if (!party) {
        const auto T = tap_ofs(at(gl.bs().btl_chr_img_no, idx));
        const float sx = at(gl.bs().btl_chr_scale, idx)[0], sy = at(gl.bs().btl_chr_scale, idx)[1];
        const float z = at(gl.bs().btl_chr_pos_ofsz, idx);
        // Up to scale 1.5 the marker is centred on the box. With dx 400, W 100, T[0] 10 and T[2]
        // 20, x is 400 - 50 + 10 + 60 = 420.
        if (sx <= 1.5f) {
          x = dx - (W >> 1) + T[0] + (T[2] + W) / 2;
          y = dy - H + T[1] + 20 - static_cast<int>(z * 90);
        } else {
          // Above 1.5 the box grows by the excess on both sides, so the centre holds: with zero
          // offsets, W 100 and sx 2.0, x is dx - 50 - 25 + 75 = dx.
          const int m = idx - gl.bs().btl_ply_max;
          y = dy - H + T[1] + 20;
          if ((at(gl.bs().btl_chr_flg2, idx) & bcf2::kLarge) != 0) y += T[4];
          if (gl.bs().big_emy_flg && m >= 0 && m < kMonsterSlots && (at(gl.bs().monster_dat_tbl, m)[21] & 0x1000) != 0) y -= 40;
          y -= static_cast<int>((sy - 1.5f) * static_cast<float>(H)) / 2;
          y += static_cast<int>(z * 90);
          x = dx - (W >> 1) + T[0] - static_cast<int>((sx - 1.5f) * static_cast<float>(W)) / 2 +
              (static_cast<int>((sx - 1.5f) * static_cast<float>(T[2] + W)) + T[2] + W) / 2;
        }
      }
      // The lower limit of 159 applies before curTim2 is added, so a tall monster's marker still
      // moves: y 120 becomes 159 and is drawn at 99 + curTim2.
      g.render.draw_ptn_sub(gl, kMarker, x - 17, std::max(y, 159) + gl.curTim2 - 60, 100, 100, 0);
    }
    const auto& c = at(gl.bs().btl_chr_col, idx);
    b.g3d_col_set_chr(gl, idx, c[0], c[1], c[2], at(gl.bs().btl_chr_alpha_now, idx), 0);
  }
  if (party) {
    core.draw_ofx = static_cast<float>(core.screen_ofx);
    core.draw_ofy = static_cast<float>(core.screen_ofy);
  }
}

void BattleCommand::tag_area_draw_sub(GameLib& gl) {
  for (int i = 0; i < gl.bs().tag_set_idx_max && i < static_cast<int>(gl.bs().btl_tag_set_tbl.size()); ++i)
    if (gl.bs().btl_tag_set_tbl[static_cast<size_t>(i)] != -1) tag_area_draw(gl, gl.bs().btl_tag_set_tbl[static_cast<size_t>(i)]);
}

// The list is emptied and rebuilt on each call, because btl_target_set_sub appends at the first
// free entry. Here selUse is the combatant index itself.
void BattleCommand::btl_pha_com_sel_chr_set(GameLib& gl) {
  Battle& b = g.battle;
  b.btl_target_reset(gl);
  btl_chr_icade_reset(gl);
  b.skl_target_set_sub(gl, gl.selUse, choice_range(gl), 0);
  tag_area_draw_sub(gl);
}

void BattleCommand::btl_pha_com_sel_emy_set(GameLib& gl) {
  Battle& b = g.battle;
  b.btl_target_reset(gl);
  btl_chr_icade_reset(gl);
  const int range = choice_range(gl);
  // These ranges reach only position 0. Range 5 counts among them for items alone; for other
  // commands it follows btl_atk_chk below.
  const bool front_only = range == 4 || range == 6 || (gl.bs().btl_com_dat == bcom::kItem && range == 5);
  for (int i = gl.bs().btl_ply_max; i < std::min(gl.bs().btl_chr_max, kCannonSlot); ++i) {
    bool dark = false;
    if (gl.bs().btl_com_dat == bcom::kAttack || (gl.bs().btl_com_dat != bcom::kItem && range == 5)) dark = b.btl_atk_chk(gl, i) == 0;
    else if (front_only) dark = at(gl.bs().btl_chr_size, i) != 2 && at(gl.bs().btl_chr_pos, i) != 0;
    if (!dark) continue;
    const auto& c = at(gl.bs().btl_chr_col, i);
    b.g3d_col_set_chr(gl, i, c[0] * 0.5f, c[1] * 0.5f, c[2] * 0.5f, at(gl.bs().btl_chr_alpha_now, i), 0);
  }
  // selUse counts monsters from 0 here, hence the added party size. Drawing the targets comes
  // last, so that a darkened monster that is hit anyway gets its full colour back.
  b.skl_target_set_sub(gl, gl.selUse + gl.bs().btl_ply_max, range, 0);
  tag_area_draw_sub(gl);
}

void Battle::tag_sel_draw(GameLib& gl) {
  const int a = gl.bs().btl_act_que_tbl[0];
  switch (gl.bs().btl_pha) {
    case bpha::kTurn:
      // In the turn phase the remembered monster is marked directly, without touching the target
      // list, and only while the acting combatant has no pending skill.
      if (gl.bs().com_set_selUse != -1 && bslot::ok(a) && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) == 0) {
        btl_chr_icade_reset(gl);
        tag_area_draw(gl, gl.bs().com_set_selUse + gl.bs().btl_ply_max);
      }
      break;
    case bpha::kAction: tag_area_draw_sub(gl); break;
    case bpha::kTargetAlly: btl_pha_com_sel_chr_set(gl); break;
    case bpha::kTargetEnemy: btl_pha_com_sel_emy_set(gl); break;
    default: break;
  }
  gl.bs().tag_set_flg = true;
}
