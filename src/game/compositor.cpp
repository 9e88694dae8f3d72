// The overlay compositor, on the top floor because it draws every floor's
// parts: game logic requests overlay parts by OR-ing bits
// into cptDrw during its control step; one pass per frame draws them in a
// fixed order. A part that was drawn must be requested again next frame; a
// request the pass did not handle stays until it is drawn or withdrawn.
#include <algorithm>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "battle/battle.h"
#include "field/field.h"
#include "game/compositor.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

// Script flags and variables read here.


bool battle_panel_phase(int p) { return p == pha::kBattle || p == pha::kNoHandler55 || p == pha::kNoHandler56; }

// Screen effects during which the message window is held back.
bool holds_msg_window(int kind) { return (kind >= 1 && kind <= 3) || (kind >= 13 && kind <= 16); }

}  // namespace

void Compositor::cock_disp(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;

  if (gl.map_rewrite_flg != 0) gl.map_rewrite_flg = 0;

  // Bits raised during the pass (by the draw handlers) survive for the next
  // frame, as do the requests the pass did not handle.
  const int flg = gl.cptDrw;
  gl.cptDrw = 0;
  const int done = cock_wrt(gl, flg);
  gl.cptDrw |= flg & ~done;

  g.script.procSetumeiWinCtrl(gl);

  const int fill = gl.scr_flg[flg::kScreenFill];
  if (fill != 0) {
    r.__setColor(gl, 0x000000);
    switch (fill) {
      case 1:
        r._fillRect(0, 0, 960, 640);
        break;
      case 3:
        r.__setColor(gl, 0xFFFFFF);
        r._fillRect(0, 0, 960, 640);
        break;
      case 5:
        r._fillRect(0, 0, 960, c.screen_ofy + 480);
        break;
      case 6:
        r.__setColor(gl, 0xFFFFFF);
        r._fillRect(0, 0, 960, c.screen_ofy + 480);
        break;
      default:
        break;
    }
  }

  if (gl.efe_draw_flg != 0 && (gl.efe_draw_flg & Transitions::kEnded) == 0) r.efe_draw(gl);
  if (gl.gamPha != pha::kBattle && gl.ss().rireki_disp_flg == 0) g.menu.cock_waku_draw(gl, 0);
  g.script.map_name_ctrl(gl);
  if (gl.top_msg_tbl_cnt >= 1) g.script.top_msg_draw(gl);
  if (gl.ss().rireki_disp_flg != 0) g.script.rireki_draw(gl);
}

int Compositor::cock_wrt(GameLib& gl, int flg) {
  Render& r = g.render;
  Core& c = g.core;
  gl.clrDrw = 0;
  int m = flg;  // what may still be drawn in this pass
  int res = flg & cpt::kNone;

  if (m & cpt::kBattlePanel) {
    if (battle_panel_phase(gl.gamPha) && gl.bs().btl_result_flg == 0 && gl.bs().btl_end_flg == 0) battle_panel_draw(gl);
    res |= cpt::kBattlePanel;
    // A menu screen over the panel drops the message window request unshown.
    if (m & cpt::kStackTop) {
      m &= ~cpt::kMsgWindow;
      res |= cpt::kMsgWindow;
    }
  }

  // The script message is prepared before anything is drawn; it is reported
  // when it is drawn (below), so a screen that holds it back keeps it.
  if (m & cpt::kScriptMsg) {
    g.script.scr_msg_code_set(gl);
    if (holds_msg_window(gl.efe_draw_flg & Transitions::kKindMask) && gl.mov_next_flg == 0) m &= ~cpt::kMsgWindow;
  }

  if ((gl.gamPha == pha::kField || gl.gamPha == pha::kWorldMapSetup) && gl.scr_flg[flg::kTint] != 0) script_tint(gl);

  const int fill = gl.scr_flg[flg::kScreenFill];
  if ((fill == 2 || fill == 4) && (gl.gamPha == pha::kWorldMapSetup || gl.gamPha == pha::kField) && gl.mnuFlg == 0) {
    r.__setColor(gl, fill == 2 ? 0x000000 : 0xFFFFFF);
    r._fillRect(0, 0, 960, 640);
  }

  if (m & cpt::kPointShop) {
    m &= ~(cpt::kMsgWindow | cpt::kMainMenu | cpt::kScriptMsg);
    g.menu.kakin_menu_draw(gl, m);
    res |= cpt::kPointShop;
  }

  // The main menu stays requested under an open screen; the point shop hides
  // it without dropping it.
  if ((m & cpt::kMainMenu) && gl.kakin_shop_flg == 0) {
    g.menu.menu_main_draw(gl, 0, m);
    if ((m & cpt::kStackTop) == 0) res |= cpt::kMainMenu;
  }

  if (m & cpt::kStackTop) {
    g.menu.menu_exec(gl, MenuFrame::kMenuDraw);
    res |= cpt::kStackTop;
  }

  if (m & (cpt::kItemUse | cpt::kSkillUse)) {
    g.menu.use_window_draw(gl);
    res |= cpt::kItemUse | cpt::kSkillUse;
  }

  if (m & cpt::kBattleResult) {
    g.screens.battle.result.draw(gl);
    res |= cpt::kBattleResult;
  }
  if (m & cpt::kBattleList) {
    g.menu.btl_skill_item_menu(gl);
    res |= cpt::kBattleList;
  }
  if (m & cpt::kNameInput) {
    m &= ~(cpt::kMsgWindow | cpt::kScriptMsg);
    g.screens.draw_hosted(gl, g.screens.name_input);
    res |= cpt::kNameInput;
  }
  if (m & cpt::kCrafting) {
    m &= ~(cpt::kMsgWindow | cpt::kScriptMsg);
    g.screens.draw_hosted(gl, g.screens.gousei);
    res |= cpt::kCrafting;
  }
  if (m & cpt::kShop) {
    // The quest board draws itself, every other list is the shop's.
    if (gl.shop_mode == MenuFrame::kShopQuestBoard) g.menu.menu_mission_draw(gl);
    else g.screens.draw_hosted(gl, g.screens.shop);
    res |= cpt::kShop;
  }

  // The bust-ups are never reported: they stay until the script clears them.
  if (m & cpt::kBustUps) bust_ups_draw(gl);

  if ((m & cpt::kMsgWindow) || gl.scr_msg_win_put_flg != 0) {
    if (!(gl.actMessageGameWait && gl.isHideWindowMessageGameWait)) {
      if (gl.scr_tbox_msg_flg == 0) {
        r.msg_window_draw(gl, -c.screen_ofx, c.screen_ofy + 480);
      } else if (gl.ss().scr_msg_wait != 2) {
        r.window_draw(gl, 80, 160, 800, 242, 8, 5, 100);
      }
    }
    res |= cpt::kMsgWindow;
  }

  if (m & cpt::kScriptMsg) {
    g.script.scr_msg_draw(gl);
    g.script.scr_name_draw(gl);
    res |= cpt::kScriptMsg;
  }

  if (gl.fs().mini_map_wait >= 1) --gl.fs().mini_map_wait;

  res |= gl.clrDrw;
  gl.clrDrw = 0;
  return res;
}

void Compositor::battle_panel_draw(GameLib& gl) {
  Render& r = g.render;
  const int ofx = g.core.screen_ofx;
  const int dy = -g.core.screen_ofy - 70 * gl.bs().command_ini_wait_time;

  if (gl.bs().btl_pha == 8 || gl.bs().btl_pha == 9) r.window_draw(gl, 0, 144, 960, 496, 32, 11, 100);
  r.window_draw(gl, ofx + 472, dy, 488, 108, 0x800, 8, 100);
  // Separator lines: pattern 310 stretched to 384 x 6 (nothing while its
  // picture is not loaded).
  const int pw = r.get_ptn_width(gl, 310), ph = r.get_ptn_height(gl, 310);
  if (pw > 0 && ph > 0) {
    const float sx = 384.f / static_cast<float>(pw), sy = 6.f / static_cast<float>(ph);
    for (int k = 1; k <= 3; ++k) r.draw_ptn_sub2f(gl, 310, ofx + 570, dy + 25 * k, sx, sy, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  }
  r.window_draw(gl, ofx + 570, dy + 107, 390, 30, 0x800, 8, 100);
  g.battle.energy_gage_draw(gl, ofx + 570, dy + 110);
  g.menu.ply_stat_one_draw_sub(gl, ofx + 472, dy, 1);
  g.battle.emy_stat_draw(gl, -ofx, dy);
  if (gl.bs().draw_stat_str_chg_tim != 0) --gl.bs().draw_stat_str_chg_tim;
}

void Compositor::script_tint(GameLib& gl) {
  Render& r = g.render;
  SHARED_DATA& sd = g.shared_data;
  auto& flg = gl.scr_flg;

  sd.alpha_mode = static_cast<int8_t>(flg[flg::kTint] - 1);
  const uint32_t col = (static_cast<uint32_t>(static_cast<uint16_t>(gl.scr_hensu[hensu::kTintColour + 1])) << 16) |
                       static_cast<uint16_t>(gl.scr_hensu[hensu::kTintColour]);
  // The opacity is a script value: outside 0..100 it would spill into the
  // colour bits.
  const int pct = std::clamp<int>(flg[flg::kTintAlpha], 0, 100);
  const uint32_t alpha = static_cast<uint32_t>(pct * 255 / 100);
  r.fillRectRGB(0, 0, 960, 640, (alpha << 24) + (col & 0xFFFFFFu), 0, 0);

  if (gl.data_FlgHalfDrawAlphaWait >= 1) {
    if (gl.data_FlgHalfDrawAlphaWait == 1) {
      flg[flg::kTintAlpha] = static_cast<int8_t>(gl.data_FlgHalfDrawAlphaObj);
      if (gl.data_FlgHalfDrawAlphaObj == 0) flg[flg::kTint] = 0;
    } else {
      gl.data_FlgHalfDrawAlphaWork += gl.data_FlgHalfDrawAlphaAdd;
      flg[flg::kTintAlpha] = static_cast<int8_t>(gl.data_FlgHalfDrawAlphaWork / 4096);
    }
    --gl.data_FlgHalfDrawAlphaWait;
  }
  sd.alpha_mode = 0;

  if (gl.mnuFlg == 0 && !g.core.Scr_lock_chk(gl) && gl.ss().scr_msg_wait == 0 && gl.scr_hensu[hensu::kShopRequest] == 0)
    g.field.mini_map_draw(gl);
}

void Compositor::bust_ups_draw(GameLib& gl) {
  SHARED_DATA& sd = g.shared_data;
  const int ofx = g.core.screen_ofx;
  for (int k = 2; k >= 0; --k) {
    const auto i = static_cast<size_t>(k);
    if (gl.ss().bupNum[i] == 0) continue;
    int x = gl.ss().bupPosX[i];
    const int y = gl.ss().bupPosY[i];
    if (gl.ss().bupImg[i] >= 11) {
      g.render.java__drawImageNum(4, x, y);
      continue;
    }
    if (k == 1) {
      x -= ofx;
      if (gl.ss().bupChr[1] != 2) sd.sprite_hanten_flg = 1;
    } else if (k == 2) {
      x += ofx;
    }
    g.script.msg_bup_draw(gl, x, y, gl.ss().bupChr[i], gl.ss().bupNum[i], gl.ss().face_type[i], gl.ss().mouth_type[i], gl.ss().tere_type[i],
                 gl.ss().bupCnt[i], k == gl.bup_active_pos ? 100 : 50);
    sd.sprite_hanten_flg = 0;
  }
}

void Compositor::dialog_underlay(GameLib& gl) {
  // What lies beneath the dialog box stays drawn: the field's pad, the open
  // menu, the shop and whatever the caller asked for.
  if (gl.gamPha == pha::kField) g.field.gctrl_v2_ctrl_draw(gl);
  if (gl.mnuFlg != 0) gl.cptDrw |= gl.mnuFlg;
  if (gl.scr_hensu[hensu::kShopRequest] != 0) g.menu.select_shop_item(gl, 0);
  if (gl.dlgDrwFlg != 0) gl.cptDrw |= gl.dlgDrwFlg;
  cock_disp(gl);
}
