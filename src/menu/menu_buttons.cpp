// Framed text buttons and the choice window: each button is drawn with the
// renderer's window pieces and requests its touch key of the on-screen
// buttons in the same frame.
#include <span>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_draw.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

// Draws framed buttons and windows, then asks the device for a touch key over the same area, so a
// button has to be drawn again in each frame that should accept touches. The single buttons share
// draw_ptn_key_sub, and the choice window goes through sel_window_draw_sub, which lays out a row
// of text buttons or party portraits from a position table. Requests end in win_key_req, and the
// plain framed areas clear the size-correction flag around theirs and leave it at 1.
void MenuDraw::draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int mode, int key_req) {
  g.render.window_draw3(gl, x, y, wh, ht, mode);
  if (key_req == 0) return;
  gl.sys_key_req_hosei_flg = 0;  // small keys keep their size here
  win_key_req(gl, key_req, x, y, wh, ht);
  gl.sys_key_req_hosei_flg = 1;
}

// Unlike the overload above, this one passes a colour set and an alpha to the window; a key_req of
// 0 draws the frame without a touch area.
void MenuDraw::draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int mode, int col, int rgb_alpha,
                                int key_req) {
  g.render.window_draw(gl, x, y, wh, ht, mode, col, rgb_alpha);
  if (key_req == 0) return;
  gl.sys_key_req_hosei_flg = 0;
  win_key_req(gl, key_req, x, y, wh, ht);
  gl.sys_key_req_hosei_flg = 1;
}

void MenuDraw::win_key_req(GameLib& gl, int key, int x, int y, int w, int h) {
  (void)gl;
  g.device.sys_key_req(key, x, y, w, h, 1, 2);
}

void MenuDraw::draw_ptn_key_sub(GameLib& gl, std::string_view str, int x, int y, int w, int h, int key, int idx,
                               int csr, int sel) {
  Render& r = g.render;
  int col = 0xFFFFFF;
  gl.shadow_col = 0;
  int mode = 0x10, set = 0;
  // The highlight needs both a matching index and a visible pad cursor, so with the cursor hidden
  // no button looks selected.
  if (idx == csr && gl.sys_save[sys::kPadCursorShown] != 0) {
    col = 0xFFFF00;
    mode = 0x4010;
    set = 4;
  }
  if (sel != 0) {
    col = 0xB4B4B4;
    // The bit is added to the mode, so a button under the cursor keeps its highlighted frame
    // (0xC010) while its text turns grey.
    mode |= 0x8000;
  }
  g.render.window_draw(gl, x, y, w, h, mode, set, 100);
  r.__setColor(gl, col);
  if (g.japan) {
    r.old_font_size = 32;
    r.set_font_type2(32);
    r.drawString_sub(gl, str, x + w / 2 - 4, y + 22, 9, 32);
  } else {
    r.old_font_size = 30;
    r.set_font_type2(30);
    r.drawString_sub(gl, str, x + w / 2, y + 22, 9);
  }
  // Size 24 is put back so that text drawn after the button doesn't inherit its larger font.
  r.old_font_size = 24;
  r.set_font_type2(24);
  Device& d = g.device;
  // The index and tag are filled in before the request below is made; keep that order.
  d.sys_key_req_num = idx;
  d.sys_key_req_tag = 1;
  d.dim_key_flg = 1;
  d.tag_typ_flg |= 2;
  win_key_req(gl, key, x, y, w, h);
}

void MenuDraw::draw_ptn_key(GameLib& gl, std::string_view str, int x, int y, int key, int idx, int csr) {
  draw_ptn_key_sub(gl, str, x, y, 266, 78, key, idx, csr, 0);
}

void MenuDraw::draw_ptn_key2(GameLib& gl, std::string_view str, int x, int y, int key, int idx, int csr, int sel) {
  // Buttons from index 3 on are narrower, 200 instead of 266 pixels, and the touch area shrinks
  // with them.
  draw_ptn_key_sub(gl, str, x, y, idx >= 3 ? 200 : 266, 78, key, idx, csr, sel);
}

void MenuDraw::sel_window_draw_sub(GameLib& gl, int x, int y, std::span<const std::string_view> str_tbl,
                                  std::span<const std::string_view> btn_str_tbl, std::span<const int8_t> btn_enable_tbl,
                                  int sel_max, int sel, int key_start, int key_add, int cur_use, int ico_mode) {
  Render& r = g.render;
  // The first label alone decides whether the whole list is drawn as portraits.
  const bool party = !btn_str_tbl.empty() && (btn_str_tbl[0] == "%P" || btn_str_tbl[0] == "%P2");
  const bool party_grey_hero = party && btn_str_tbl[0] == "%P2";
  int count, row;
  if (party) {
    if (ico_mode != 0) {
      count = sel_max;
      // The last icon is held back until the event timer reaches 30.
      if (gl.scr_hensu[hensu::kEventTimer] < 30) --count;
    } else {
      count = g.party.player_num_get(gl);
    }
    // Position rows 0 to 4 serve one to five text buttons and rows 5 to 9 one to five portraits,
    // so three portraits use row 7.
    row = count + 4;
  } else {
    count = sel_max;
    row = count - 1;
  }

  g.render.window_draw(gl, x, y, 944, 230, 1, 5, 100);
  for (size_t i = 0; i < str_tbl.size(); ++i) {
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, str_tbl[i], 480, y + 22 + 32 * static_cast<int>(i), 9);
  }
  // This must come before the table lookup: with no text buttons, row is -1. The frame and the
  // message have already been drawn.
  if (count <= 0) return;
  const auto& pos = g.tables.sel_btn_pos_tbl;
  if (count > 5) {
    plat::log_once("sel-window-count", "a choice window asked for " + std::to_string(count) +
                                           " buttons; at most 5 fit, so none is drawn");
    return;
  }
  const int off = pos[static_cast<size_t>(row)][0], width = pos[static_cast<size_t>(row)][1],
            step = pos[static_cast<size_t>(row)][2];
  const int pulse = g.render.icade_col_par_get();
  for (int i = 0; i < count; ++i) {
    const int bx = x + off + i * step;
    int mode = 0x10, set = 0, col = 0xFFFFFF;
    if (i == sel && (cur_use != 0 || gl.sys_save[sys::kPadCursorShown] != 0)) {
      mode = 0x4010;
      set = 4;
      col = 0xFFFF00;
    }
    // A nonzero entry disables the button; buttons past the end of the table stay enabled.
    bool grey = static_cast<size_t>(i) < btn_enable_tbl.size() && btn_enable_tbl[static_cast<size_t>(i)] != 0;
    // "%P2" lists: a place held by character 0 shows as "%P0", greyed.
    if (party_grey_hero && gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] == 0) grey = true;
    const int lvl = grey ? 50 : 100;
    if (grey) col = 0x949494;
    if (!party) {
      g.render.window_draw(gl, bx, y + 123, width, 70, mode, set, lvl);
      r.__setColor(gl, col);
      const std::string_view label = static_cast<size_t>(i) < btn_str_tbl.size() ? btn_str_tbl[static_cast<size_t>(i)]
                                                                                  : std::string_view{};
      r.drawString_sub(gl, label, bx + width / 2, y + 147, 9);
    } else {
      const bool pulsing = (mode & 0x4000) != 0;
      // Pulsing wins over grey here, so a disabled icon under the cursor pulses instead of staying
      // at 50.
      const int bright = pulsing ? pulse : lvl;
      if (ico_mode == 2 || ico_mode == 1) {
        const int ptn = ico_mode == 2 ? 54 : 49 + i;
        g.render.win_piece(gl, ptn, bx + 5, y + 124, 133, 133, bright);
      } else {
        // Grey adds 1 and pulsing adds 2, so a portrait that is both passes 3.
        g.render.menu_bup_draw_sub(gl, bx, y + 124, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)], 7, 0,
                          (grey ? 1 : 0) + (pulsing ? 2 : 0), 0, -1);
      }
    }
    // Greyed buttons get no touch key. With key_add 0 the keys count up from key_start; otherwise
    // all buttons share key_start.
    if (key_start != -1 && !grey)
      win_key_req(gl, key_add != 0 ? key_start : key_start + i, bx, y + 123, width, party ? 90 : 70);
  }
}

void MenuDraw::sel_window_draw(GameLib& gl, int x, int y, std::span<const std::string_view> str_tbl,
                              std::span<const std::string_view> btn_str_tbl, int sel_max, int sel, int key_start,
                              int key_add) {
  // The empty enable table leaves the text buttons enabled, and cur_use 0 shows the highlight only
  // while the pad cursor is visible.
  sel_window_draw_sub(gl, x, y, str_tbl, btn_str_tbl, {}, sel_max, sel, key_start, key_add, 0, 0);
}
