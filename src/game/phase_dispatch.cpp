// The phase dispatcher: every game pass runs the fixed frame head, the
// handler of the current phase gamPha and the fixed frame tail.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

constexpr int kSoftLabels = 42;        // entries of the soft-key label table
constexpr int kTutorialAutoLabel = 6;  // the right key's "auto" label, hidden in the battle tutorial
constexpr int kPartyCursorLabel = 21;

// Party order variables and member status words of scr_hensu.
constexpr int kPartyPlaces = 6;
constexpr int kCharacters = 8;
constexpr int16_t kNoCastBits = static_cast<int16_t>(0x8400);  // ailments that stop a skill

// Flag of scr_flg that chooses the loading screen: 0 black with the
// now-loading sign, 2 white, anything else plain black.

bool label_ok(int n) { return n >= 0 && n < kSoftLabels; }

// A soft-key request is pending when it names a label other than the one
// shown. A request outside the label table counts as none: it is dropped
// without blanking the label that is up.
bool soft_pending(int chg, int num) { return chg != -1 && label_ok(chg) && chg != num; }

// Both soft keys change in this pass.
bool soft_all_chg_chk(const GameLib& gl) {
  return soft_pending(gl.sftKeyChg, gl.sftKeyNum) && soft_pending(gl.sftKeyChg2, gl.sftKeyNum2);
}

// The one-column cursor and the party grid re-armed after a dialog.
void arm_cursor(GameLib& gl, int vec, int max) {
  gl.selVec = vec;
  gl.selXlen = 1;
  gl.selMax = max;
  gl.selNum = (gl.selUse >= 0 && gl.selUse < max) ? gl.selUse : 0;
  gl.selLoopMode = 0;
}

}  // namespace

// ---- the phase table --------------------------------------------------------------

const std::array<Flow::PhaseEntry, 52>& Flow::phase_table() {
  static const std::array<PhaseEntry, 52> table{{
      {pha::kBoot, -1, &Flow::phase_boot, "boot"},
      {pha::kVersion, pha::kLogoLoad, &Flow::phase_version, "version"},
      {pha::kLogoLoad, -1, &Flow::phase_logo_load, "logo load"},
      {pha::kLogo, -1, &Flow::phase_logo, "logo"},
      {pha::kTitleSetup, pha::kTitleMenuSetup, &Flow::phase_title_setup, "title set-up"},
      {pha::kTitleMenuSetup, pha::kTitleMenu, &Flow::phase_title_menu_setup, "title menu set-up"},
      {pha::kTitleMenu, -1, &Flow::phase_title_menu, "title menu"},
      {pha::kSplash, -1, &Flow::phase_splash, "splash"},
      {pha::kGameStart, -1, &Flow::phase_game_start, "game start"},
      {pha::kMapLoadWait, -1, &Flow::phase_map_load_wait, "map load wait"},
      {pha::kField, -1, &Flow::phase_field, "field"},
      {pha::kHelpSetup, pha::kHelp, &Flow::phase_help_setup, "help set-up"},
      {pha::kOptionsSetup, pha::kOptions, &Flow::phase_options_setup, "options set-up"},
      {pha::kHelp, -1, &Flow::phase_help, "help"},
      {pha::kOptions, -1, &Flow::phase_options, "options"},
      {pha::kLoadSetup, pha::kLoad, &Flow::phase_load_setup, "load set-up"},
      {pha::kLoad, -1, &Flow::phase_load, "load"},
      {pha::kSaveSetup, pha::kSave, &Flow::phase_save_setup, "save set-up"},
      {pha::kSave, -1, &Flow::phase_save, "save"},
      {pha::kBattleEntry, -1, &Flow::phase_battle_entry, "battle entry"},
      {pha::kBattleMapSetup, -1, &Flow::phase_battle_map_setup, "battle map set-up"},
      {pha::kBattle, -1, &Flow::phase_battle, "battle"},
      {pha::kBattleExit, -1, &Flow::phase_battle_exit, "battle exit"},
      {pha::kGameOverSetup, pha::kGameOver, &Flow::phase_game_over_setup, "game over set-up"},
      {pha::kGameOver, -1, &Flow::phase_game_over, "game over"},
      {pha::kWorldMapSetup, -1, &Flow::phase_world_map_setup, "world map set-up"},
      {pha::kWorldMap, -1, &Flow::phase_world_map, "world map"},
      {pha::kStaffRollSetup, pha::kStaffRoll, &Flow::phase_staff_roll_setup, "staff roll set-up"},
      {pha::kStaffRoll, -1, &Flow::phase_staff_roll, "staff roll"},
      {pha::kClearNotice, -1, &Flow::phase_clear_notice, "clear notice"},
      {pha::kBattleEndSetup, -1, &Flow::phase_battle_end_setup, "battle end set-up"},
      {pha::kBattleSnapshot, -1, &Flow::phase_battle_snapshot, "battle snapshot"},
      {pha::kClearNoticeStart, -1, &Flow::phase_clear_notice_start, "clear notice start"},
      {pha::kBattleStageSetup, -1, &Flow::phase_battle_stage_setup, "battle stage set-up"},
      {pha::kNewGame, -1, &Flow::phase_new_game, "new game"},
      {pha::kPadSetupStart, pha::kPadSetup, &Flow::phase_pad_setup_start, "pad set-up start"},
      {pha::kPadSetup, -1, &Flow::phase_pad_setup, "pad set-up"},
      {pha::kMapChangeAfterBattle, -1, &Flow::phase_map_change_after_battle, "map change after battle"},
      {pha::kBattleLoading, -1, &Flow::phase_battle_loading, "battle loading"},
      {pha::kBattleCombatants, -1, &Flow::phase_battle_combatants, "combatant set-up"},
      {pha::kBattleStart, -1, &Flow::phase_battle_start, "battle start"},
      {pha::kIntroStart, pha::kIntro, &Flow::phase_intro_start, "introduction start"},
      {pha::kIntro, -1, &Flow::phase_intro, "introduction"},
      {pha::kPointShopStart, pha::kPointShop, &Flow::phase_point_shop_start, "point shop start"},
      {pha::kPointShop, -1, &Flow::phase_point_shop, "point shop"},
      {pha::kSocialPage, pha::kOpenLink, &Flow::phase_social_page, "social page"},
      {pha::kSocialQuestion, -1, &Flow::phase_social_question, "social page question"},
      {pha::kOpenLink, -1, &Flow::phase_open_link, "open link"},
      {pha::kContact, pha::kContactMail, &Flow::phase_contact, "contact"},
      {pha::kContactMail, pha::kTitleMenu, &Flow::phase_contact_mail, "contact mail"},
      {pha::kAgreementSetup, pha::kAgreement, &Flow::phase_agreement_setup, "agreement set-up"},
      {pha::kAgreement, -1, &Flow::phase_agreement, "agreement"},
  }};
  return table;
}

const Flow::PhaseEntry* Flow::phase_entry(int pha) {
  const auto& t = phase_table();
  // The table is kept in phase order.
  auto it = std::lower_bound(t.begin(), t.end(), pha, [](const PhaseEntry& e, int p) { return e.pha < p; });
  return (it != t.end() && it->pha == pha) ? &*it : nullptr;
}

void Flow::phase_dispatch(GameLib& gl) {
  const PhaseEntry* e = phase_entry(gl.gamPha);
  while (e != nullptr) {
    if (phase_hook) phase_hook(e->pha);
    (this->*(e->run))(gl);
    if (e->falls_into < 0) break;
    // A handler continues into the next one only once it has set gamPha to
    // it; the version pass goes on into the logo load as it is.
    if (e->pha != pha::kVersion && gl.gamPha != e->falls_into) break;
    e = phase_entry(e->falls_into);
  }
}

int Flow::res_step_code(int mode, int idx) {
  if (mode < 1 || mode > static_cast<int>(get_res_mode_tbl.size())) return 4;
  const auto& row = get_res_mode_tbl[static_cast<size_t>(mode - 1)];
  if (idx < 0 || idx >= static_cast<int>(row.size())) return 4;
  return row[static_cast<size_t>(idx)];
}

// ---- the pass ---------------------------------------------------------------------

void Flow::paint_sub(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  SHARED_DATA& sd = g.shared_data;

  // ---- frame head
  if (g.script.msg_show_flg >= 1) {
    --g.script.msg_show_flg;
  } else {
    g.script.msg_skip_wait = 5;
  }

  if (gl.init_flg == 0) {
    gl.init_flg = 1;
    init_start_draw();
    return;
  }

  if (d.back_draw_cnt != 0) {
    r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    --d.back_draw_cnt;
    return;
  }

  if (d.game_center_ctrl() == 1) return;

  r.old_font_size = 24;
  r.set_font_type2(24);
  d.key_proc(gl);
  g.menu.drag_list_decide_hold(gl);
  if (gl.bs().keep_data_chk_start != 0) g.party.chr_soubi_keep(gl);
  r.zoom_normal_flg = 0;
  gl.fs().auto_eve_chk_set_flg = gl.fs().auto_eve_chk_set_flg >= 3 ? gl.fs().auto_eve_chk_set_flg - 1 : 0;

  // The dialog box: nothing else runs behind it, and the frame counter
  // stands still until it closes.
  if (gl.dialogFlg != 0) {
    g.menu.dialog(gl, "rewrite");
    if ((gl.joyTrg & (KeyWord::_KEY_DIR_SELECT | KeyWord::_KEY_DIR_0 << 1)) == 0) return;

    if (gl.gamPha == pha::kField || gl.gamPha == pha::kNoHandler10) gl.not_flip_cnt = 2;
    gl.diaSubStr.clear();
    for (auto& s : gl.dia_sub_str) s.clear();
    gl.dialogFlg = 0;
    gl.dialog_disp_flg = 0;
    gl.dlgDrwFlg = 0;
    gl.dia_sub_str_col_num = 0;
    gl.dia_str_col_num = 0;
    gl.map_rewrite_flg = 1;
    gl.joy_wait = 5;
    gl.sysTim = gl.diaTim;
    gl.sftKeyChg = gl.sftKeyNum;
    gl.sftKeyNum = 0;

    if (gl.mnuFlg & mnuf::kAskBox) {
      gl.sftKeyChg2 = gl.sftKeyNum2 = kPartyCursorLabel;
      arm_cursor(gl, 2, gl.player_max);
      d.drag_ctrl_wait_set(0, 5);
      return;
    }
    gl.sftKeyChg2 = gl.sftKeyNum2;
    gl.sftKeyNum2 = 0;
    d.drag_ctrl_wait_set(0, 5);
    d.snd_req_sub(23, 1);

    // An item or skill use from the field menu goes on while it still can.
    switch (gl.item_use_mode) {
      case 1:
      case 2:
      case 7:
        if (g.party.get_have_item_num(gl, gl.use_item_num, 0, 0) > 0) {
          arm_cursor(gl, 0, gl.item_use_mode == 2 ? 2 : gl.player_max);
          return;
        }
        break;
      case 5:
      case 6: {
        const int place = gl.show_chr;
        const int chr = (place >= 0 && place < kPartyPlaces) ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + place)]
                                                            : -1;
        // An empty place or a member who cannot act leaves the use waiting.
        if (chr < 0 || chr >= kCharacters) return;
        if (g.party.chr_para_get(gl, chr, 6) <= 0) return;
        if (gl.scr_hensu[static_cast<size_t>(hensu::kStatus + chr)] & kNoCastBits) return;
        const int skill = gl.use_item_num;
        const int cost = g.party.ace_shouhi_sp_get(gl, g.party.btl_narabi_idx_get(gl, gl.use_item_chr),
                                                   g.tables.skill_base_cost(skill), skill);
        if (g.party.get_chr_sp(gl, gl.use_item_chr) >= cost) {
          arm_cursor(gl, 0, gl.item_use_mode == 6 ? 2 : gl.player_max);
          return;
        }
        break;
      }
      case 0:
        return;
      default:
        break;
    }
    gl.mnuFlg &= ~(mnuf::kItemUse | mnuf::kSkillUse);
    gl.use_item_num = -1;
    gl.use_item_chr = -1;
    gl.item_use_mode = 0;
    gl.use_item_wait_cnt = 0;
    if (gl.have_item_list_max == 0) gl.selSys = 0;
    gl.sub_cock_draw_cancel_flg = 0;
    return;
  }

  // A loading sequence: one step per pass, the frame counter standing still
  // while curTim counts the passes.
  if (gl.get_res_mode != 0) {
    sd.sys_window_flg = winf::kTopWindow;
    const int mode = gl.get_res_mode;
    switch (res_step_code(mode, gl.get_res_mode_idx)) {
      case 1:
        gl.draw_gage_len = 0;
        gl.curTim = gl.sysTim;
        break;
      case 2:
        gl.draw_gage_len = 90;
        break;
      case 3:
        r.char_font_set(gl, 1 | 2);
        gl.datIni = 1;
        gl.draw_gage_len = 180;
        break;
      case 7:
        gl.draw_gage_len = 270;
        break;
      case 8:
        // Repeat this step while the map loader runs.
        if (g.core.coroutine_pha == 1) --gl.get_res_mode_idx;
        break;
      case 9:
        gl.draw_gage_len = 360;
        break;
      default:
        break;
    }
    if (res_step_code(mode, gl.get_res_mode_idx) != 4) ++gl.get_res_mode_idx;

    if (mode == 1) {
      init_start_draw();
    } else {
      const int8_t screen = gl.scr_flg[flg::kLoadScreen];
      r.fillRectRGB(0, 0, 960, 640, screen == 2 ? kOpaqueWhite : kOpaqueBlack, 0, 0);
      if (screen == 0) draw_now_loading(gl, gl.curTim, r.icade_col_par_get_sub(1, gl.curTim));
    }

    // End in step with the eight-frame cycle of the now-loading sign.
    if (res_step_code(mode, gl.get_res_mode_idx) == 4 && gl.sysTim % 8 == gl.curTim % 8) {
      gl.get_res_mode = 0;
      gl.get_res_mode_idx = 0;
      sd.sys_window_flg &= ~winf::kTopWindow;
      gl.sysTim = gl.curTim;
    }
    ++gl.curTim;
    return;
  }

  // Frame timers.
  gl.key_pad_chg_draw = 0;
  ++gl.sysTim;
  gl.curTim = (gl.sysTim / 2) % 3;
  gl.curTim2 = (gl.sysTim / 4) % 3;
  if (gl.pad_chg_wait > 0) {
    d.touch_pos_clr();
    g.field.ply_next_pos_init(gl);
    --gl.pad_chg_wait;
  } else {
    gl.pad_chg_wait = 0;
  }

  phase_dispatch(gl);

  // ---- frame tail
  if (g.menu.pad_chg_chk(gl)) {
    // The tap that changed the mode neither walks nor follows a route.
    g.field.ply_next_pos_init(gl);
    g.field.route_ctrl_init(gl, 1);
  }
  if (d.back_draw_cnt != 0) r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  if (gl.efe_end_next_pha == -1) gl.efe_end_next_pha = 0;

  if (soft_all_chg_chk(gl)) {
    g.menu._setSoftLabel(gl, 0, g.tables.soft_key_label(0));
    g.menu._setSoftLabel(gl, 1, g.tables.soft_key_label(0));
  }
  if (gl.sftKeyChg != -1) {
    if (soft_pending(gl.sftKeyChg, gl.sftKeyNum)) {
      g.menu._setSoftLabel(gl, 0, g.tables.soft_key_label(gl.sftKeyChg));
      gl.sftKeyNum = gl.sftKeyChg;
    }
    gl.sftKeyChg = -1;
  }
  if (gl.sftKeyChg2 != -1) {
    if (gl.sftKeyChg2 == kTutorialAutoLabel && gl.fs().btl_tut_flg != 0) gl.sftKeyChg2 = 0;
    if (soft_pending(gl.sftKeyChg2, gl.sftKeyNum2)) {
      g.menu._setSoftLabel(gl, 1, g.tables.soft_key_label(gl.sftKeyChg2));
      gl.sftKeyNum2 = gl.sftKeyChg2;
    }
    gl.sftKeyChg2 = -1;
  }

  if (gl.bs().keep_data_chk_start != 0) {
    g.party.ijyou_soubi_chk(gl);
    if (g.party.have_item_list_err_chk(gl) != 0) g.party.have_item_list_init(gl);
  }
}

// ---- phase handlers ---------------------------------------------------------------
// Entry points of the screens that own the phases; each stays empty until its
// screen is built, so a pass in such a phase runs only the frame head and tail.

