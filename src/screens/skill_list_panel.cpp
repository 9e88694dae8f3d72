// The skill list panel of one party member: the tab row, the page tabs, the
// description window with the two lines of the skill under the cursor, the
// list of skills (eight to a page in two columns) and the page arrows.
#include <algorithm>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/content/battle_list_texts.h"
#include "tables/tables.h"

// Draws from state that is already set: the skills come from have_item_list and the cursor from
// itemIdx. m_mode picks the layout in the switch, and the numbered steps then share its results.
// It also registers the touch areas, so a tab or arrow that is not drawn cannot be tapped.
void Menu::chr_skill_draw(GameLib& gl, int m_mode) {
  Render& r = g.render;
  Core& c = g.core;
  Device& d = g.device;
  const int chr = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
  int rows = 8, type = 1, dy = 0;
  bool cursor_ok = false, top_tabs = true, bottom_tabs = false, pages = true;
  switch (m_mode) {
    case 0: type = 2, dy = -7, cursor_ok = (gl.mnuFlg & mnuf::kSkillUse) == 0; break;
    case 1:
      type = gl.ss().selBtl == 2 ? 2 : 1, dy = 44, cursor_ok = true, top_tabs = false, bottom_tabs = true;
      pages = gl.ss().selBtl != 99;
      break;
    case 4:
      type = 3, dy = -7, cursor_ok = (gl.mnuFlg & mnuf::kSkillUse) == 0;
      // This case uses a single column of six rows instead of two columns of eight entries in all;
      // type 11 selects that list call further down.
      if (gl.selSys == 2) rows = 6, type = 11;
      if (gl.selSys >= 2) top_tabs = false, pages = false;
      break;
    default: break;
  }
  // Mode 4 keeps its cursor position in selPos, the other modes in selSys. Without the focus there
  // is no description and there are no page arrows.
  const bool focus = m_mode == 4 ? gl.selPos == 1 : gl.selSys == 1;
  const bool pad = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool keys_off = (gl.mnuFlg & (mnuf::kDiscardQuestion | mnuf::kTownList | mnuf::kSkillUse | mnuf::kItemUse)) != 0 || gl.dialogFlg != 0 || gl.menu_pos_spd_x != 0;
  // 1. top tabs
  if (top_tabs) {
    // Set while the panel lies over the skill equipment screen. The frame then sits on the second
    // tab, and area 33 covers the first one.
    if (gl.skill_equ_flg != 0) {
      r.draw_ptn_sub2(gl, 85, 394, 20, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
      r.window_draw(gl, 492, 14, 80, 80, 256, 11, 100);
      const int bright = pad && gl.selSys == 0 ? r.icade_col_par_get() : 100;
      r.draw_ptn_sub2(gl, 271, 498, 20, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
      if (!keys_off) d.sys_key_req(33, 394, 20, 68, 68, 1, 2);
    } else {
      const int n = gl.use_zoku_max;
      for (int k = 0; k < n; ++k) {
        // Centres the tabs on x = 480: three start at 344, 440 and 536, a single one at 440, each
        // 80 wide.
        const int x = 488 - 48 * n + 96 * k;
        const int e = gl.use_zoku_tbl[static_cast<size_t>(std::clamp(k, 0, 5))];
        int ptn = 59;
        // Value 5 takes a picture of the character's own, 49 to 53. The clamp also covers a
        // negative chr.
        if (e == 5) ptn = 49 + std::clamp(chr, 0, 4);
        else if (m_mode == 4 && gl.selSys != 0) ptn = 70 + std::clamp(e, 0, 4);
        if (k == gl.selGrp && n > 1) r.window_draw(gl, x, 14, 80, 80, 256, 11, 100);
        const bool pulse = k == gl.selGrp && pad && (m_mode == 4 ? gl.selPos == 2 : gl.selSys == 0);
        r.draw_ptn_sub2(gl, ptn, x + 6, 20, 100, 100, 0, 100, pulse ? r.icade_col_par_get() : 100, 0, 0, 0, 0, 0, 0);
        if (!keys_off) d.sys_key_req(14 + k, x + 6, 20, 68, 68, 1, 2);
      }
    }
  }
  // 2. bottom tabs (battle)
  if (bottom_tabs) {
    const int n = gl.use_zoku_max;
    for (int k = 0; k < n; ++k) {
      const int x = 489 - 47 * n + 95 * k;
      const int e = gl.use_zoku_tbl[static_cast<size_t>(std::clamp(k, 0, 5))];
      if (k == gl.selGrp && n > 1) r.window_draw(gl, x, 553, 80, 80, 256, 11, 100);
      const int ptn = e == 5 ? 49 + std::clamp(chr, 0, 4) : 59;
      const bool pulse = k == gl.selGrp && pad && gl.selSys == 0;
      r.draw_ptn_sub2(gl, ptn, x + 6, 559, 100, 100, 0, 100, pulse ? r.icade_col_par_get() : 100, 0, 0, 0, 0, 0, 0);
      d.sys_key_req(14 + k, x + 6, 559, 68, 68, 1, 2);
    }
  }
  const int n = gl.have_item_list_max;
  // 3. page tabs
  if (pages) {
    // Rounds up: 17 skills at 8 to a page give 24 / 8 = 3 pages, and an empty list gives 7 / 8 =
    // 0.
    const int count = (rows + n - 1) / rows;
    // While a jump target is set, its page is marked instead of the current one, and the scroll
    // offset is passed as 0.
    if (gl.menu_flick_jump_idx >= 0)
      page_window_draw(gl, 480, dy + 192, 28, 36, count, gl.menu_flick_jump_idx / rows, 0, 960);
    else
      page_window_draw(gl, 480, dy + 192, 28, 36, count, gl.itemIdxSta / rows, gl.menu_pos_add_x, 960);
  }
  // 4. description window, 5. the flick area
  if (gl.bs().battle_flg) r.window_draw(gl, 11, 157, 938, 70, 4, 1, 100);
  else r.window_draw(gl, 6, 102, 948, 74, 4, 1, 100);
  d.drag_area_set_sub(0, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, -c.screen_ofx, -c.screen_ofy,
                      c.screen_width, c.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  // 6. description text
  if (n >= 1 && gl.menu_pos_spd_x == 0 && focus && gl.itemIdx >= 0 && gl.itemIdx < n) {
    const int s = gl.have_item_list[static_cast<size_t>(gl.itemIdx)];
    if (s >= 0 && !(type == 11 && s == 0)) {
      r.set_font_type2(24);
      r.__setColor(gl, 0xFFFFFF);
      gl.shadow_col = 0;
      for (int j = 0; j < 2; ++j) {
        skill_line_ = skl_setumei_chk(gl, chr, BattleDataTables::skill_setumei(s, j, g.japan), s);
        r.drawString_sub(gl, skill_line_, 480, dy + 121 + 32 * j, 9);
      }
    }
  }
  // An empty battle list says so in the description window.
  if (n <= 0 && gl.bs().battle_flg) {
    r.set_font_type2(24);
    r.__setColor(gl, 0xFFFFFF);
    gl.shadow_col = 0;
    r.drawString_sub(gl, g.japan ? battle_list_content::empty_skills_ja : battle_list_content::empty_skills_en, 480,
                     dy + 137, 9);
  }
  // 7. the list
  int stop = 2;
  if (cursor_ok) stop = focus ? 0 : 1;
  const int option = gl.bs().battle_flg ? 1 : 0;
  // The three calls differ in geometry: one wide column for type 11, a tighter two-column grid in
  // battle, and a taller one elsewhere, also used in battle when selBtl is 99.
  if (type == 11)
    item_list_draw2(gl, 86, 219, 786, 60, 0, 93, gl.have_item_list.data(), {}, gl.itemIdxSta, rows, n, 1, gl.itemIdx,
                    stop, type, option, 20);
  else if (gl.bs().battle_flg && gl.ss().selBtl != 99)
    item_list_draw2(gl, 86, 274, 382, 60, 402, 74, gl.have_item_list.data(), {}, gl.itemIdxSta, rows, n, 2,
                    gl.itemIdx, stop, type, option, 20);
  else
    item_list_draw2(gl, 86, 221, 383, 74, 404, 80, gl.have_item_list.data(), {}, gl.itemIdxSta, rows, n, 2,
                    gl.itemIdx, stop, type, option, 20);
  // 8. page arrows
  if (n > rows && focus) {
    // Runs from 0 to 3, one step every 4 ticks, and pushes the arrows apart: at sysTim 12 they
    // stand at 7 and 903. Their touch areas stay still.
    const int b = (gl.sysTim / 4) % 4;
    r.draw_ptn_sub2(gl, 244, 10 - b, dy + 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, 245, 900 + b, dy + 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    d.sys_key_req(12, 10, dy + 290, 50, 60, 1, 2);
    d.sys_key_req(13, 895, dy + 290, 50, 60, 1, 2);
  }
}
