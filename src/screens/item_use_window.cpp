// The item and skill use windows over the field menu, drawn each frame from
// the use state: the party row of the targets, the question (or the notice
// that the item ran out or the energy is too low), the item-mode toggle, the
// information window of what is used and the money corner.
#include <array>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kItemUse = mnuf::kItemUse, kSkillUse = mnuf::kSkillUse;
constexpr int kArrowPtn = 204, kMoneyPtn = 263, kAllPtn = 65, kOnePtn = 66;

// Both the remembered size and the active font are set, so they stay in step.
void font(Render& r, int size) {
  r.old_font_size = size;
  r.set_font_type2(size);
}

}  // namespace

// Left edge of a centred row of panels 158 wide, 79 being half a panel. Six members give 475 - 474
// + 1 = 2. An empty party gives -1, which the caller takes as no row.
int Menu::use_row_x(int members) {
  if (members <= 0) return -1;
  if (members <= 5) return party_row_x(members);
  // Past the table: the same centring, 79 pixels further left per member.
  return 475 - 79 * members + (members % 2 == 0 ? 1 : 0);
}

// Reads the state left by item_use_ctrl or skill_use_ctrl and registers the touch keys they react
// to, so key numbers and modes must agree on both sides.
void Menu::use_window_draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  Device& d = g.device;
  const bool ja = g.japan;
  const bool skill = (gl.mnuFlg & kSkillUse) != 0 || gl.item_use_mode == 5 || gl.item_use_mode == 6;
  const bool everyone = gl.item_use_mode == 2 || gl.item_use_mode == 6;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  gl.shadow_col = 0;
  // Emptied each frame and filled again with the text drawn, so it stays empty while a dialog
  // hides the question.
  use_shown_ = {};

  // 1. the party row
  const int first = use_row_x(g.party.player_num_get(gl));
  if (first >= 0) {
    for (int i = 0; i < gl.player_max; ++i) {
      const int x = first + 158 * i;
      // A use on everyone lights all panels. Otherwise the chosen one is lit, and only while the
      // pad cursor is shown.
      const int active = everyone || (i == gl.selUse && cursor_shown) ? 1 : 0;
      ply_stat_one_draw(gl, x, 538, i, 6, active);
      r.window_draw(gl, x, 538, 158, 92, 16, 11, 100);
      if (skill && i == gl.show_chr) r.window_draw(gl, x, 538, 158, 92, 0x100, 11, 100);
    }
  }

  const int kind = use_item_kind(gl.use_item_num);
  // The notice takes the place of both the question and the information window. The party row and
  // the money corner are still drawn.
  if (gl.use_item_wait_cnt != 0) {
    // 2. the notice
    r.fillRectRGB(0, 0, 960, 544, 0x7F000000u, 0, 0);
    r.window_draw(gl, 8, 205, 944, 230, 8, 5, 100);
    font(r, 32);
    r.__setColor(gl, 0xFF432E);
    const std::string text =
        skill ? std::string(ja ? "ＥＮが足りなくなりました。" : "No longer enough EN.")
              : (ja ? std::string(ItemTables::item_name(gl.use_item_num, ja)) + "を使い切りました｡"
                    : std::string(ItemTables::item_name(gl.use_item_num, ja)) + " used up.");
    use_shown_ = {text, ""};
    r.drawString_sub(gl, text, 480, 307, 9);
    // The arrow moves down one pixel every 4 ticks, through offsets 0 to 4, and starts again after
    // 20.
    r.draw_ptn_sub(gl, kArrowPtn, 860, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
    // Key 15 covers the whole screen, offsets included, so a tap anywhere closes the notice once
    // the count has reached its waiting value.
    d.sys_key_req(15, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
    font(r, 24);
  } else {
    if (gl.dialogFlg == 0) {
      // 3. the question
      r.fillRectRGB(0, 0, 960, 534, 0x7F000000u, 0, 0);
      // itemIdx may point past the list or be negative; the kind is then -1 and the normal member
      // question is used.
      const int list_kind =
          gl.itemIdx >= 0 && gl.itemIdx < static_cast<int>(gl.have_item_list.size())
              ? use_item_kind(gl.have_item_list[static_cast<size_t>(gl.itemIdx)])
              : -1;
      // Entry 10 asks for a member, with one button per place. Entries 11 (everyone) and 12 (an
      // energy item) have two answers, matching the test of selUse against 1 in the control code.
      int entry = 10, buttons = gl.player_max;
      if (everyone) {
        entry = 11;
        buttons = 2;
      } else if (gl.item_use_mode == 1 && list_kind >= 12 && list_kind <= 19) {
        entry = 12;
        buttons = 2;
      }
      const auto& q = (ja ? MenuTextTables::menu_sel_str_tbl : MenuTextTables::e_menu_sel_str_tbl)[static_cast<size_t>(entry)];
      const auto& a =
          (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[static_cast<size_t>(entry)];
      const std::array<std::string_view, 2> lines{q.empty() ? std::string_view{} : q[0], std::string_view{}};
      use_shown_ = {std::string(lines[0]), ""};
      // While the cursor is on the toggle, -1 is passed so that no answer is marked as selected.
      sel_window_draw_sub(gl, 8, 205, lines, a, {}, buttons, gl.max_use_flg == 2 ? -1 : gl.selUse, 14, 0, 0, 0);
      // the item-mode toggle
      if (gl.max_use_flg != 0 && (gl.item_use_mode == 1 || gl.item_use_mode == 2)) {
        // The brightness varies only while the cursor is on the toggle and is shown; otherwise it
        // is a steady 100.
        const int b = gl.max_use_flg == 2 && cursor_shown ? r.icade_col_par_get() : 100;
        r.__setColor(gl, 0xFFFFFF);
        // The touch key sits on the icon of the current mode: 20 on "all", 21 on "single". The
        // other icon takes the brightness b and the frame.
        if (gl.max_use_mode != 0) {
          r.draw_ptn_sub(gl, kAllPtn, 733, 217, 100, 100, 0);
          d.sys_key_req(20, 733, 217, r.get_ptn_width(gl, kAllPtn), r.get_ptn_height(gl, kAllPtn), 1, 2);
          r.drawString_sub(gl, ja ? "全品使用モード" : "All item use mode", 733, 293, 8);
          r.draw_ptn_sub2(gl, kOnePtn, 833, 217, 100, 100, 0, 100, b, 0, 0, 0, 0, 0, 0);
          r.window_draw(gl, 827, 211, 80, 80, 0x100, 11, 100);
        } else {
          r.draw_ptn_sub(gl, kOnePtn, 833, 217, 100, 100, 0);
          d.sys_key_req(21, 833, 217, r.get_ptn_width(gl, kOnePtn), r.get_ptn_height(gl, kOnePtn), 1, 2);
          r.drawString_sub(gl, ja ? "単品使用モード" : "Single item mode", 733, 293, 8);
          r.draw_ptn_sub2(gl, kAllPtn, 733, 217, 100, 100, 0, 100, b, 0, 0, 0, 0, 0, 0);
          r.window_draw(gl, 727, 211, 80, 80, 0x100, 11, 100);
        }
      }
    }
    // 4. the information window
    r.window_draw(gl, 299, 437, 389, 74, 8, 0, 100);
    r.__setColor(gl, 0xFFFFFF);
    if (skill) {
      skill_data_draw(gl, 307, 437, gl.show_chr, gl.use_item_num, 100);
    } else {
      const int icon = get_item_icon(gl.use_item_num);
      if (icon >= 0) r.draw_ptn_sub2(gl, icon, 320, 454, 60, 60, 0, 100, 100, 0, 0, 0, 0, 0, 0);
      // Read afresh each frame, so the number drops as soon as units are taken, even with a dialog
      // open.
      r.draw_kazu_str_sub(gl, use_item_count(gl, gl.use_item_num), 1, 649, 462, 1, 8, 17);
      r.drawString_sub(gl, ItemTables::item_name(gl.use_item_num, ja), 367, 462, 8);
    }
  }
  // 5. the money corner
  const bool money = skill || ((gl.mnuFlg & kItemUse) != 0 && kind >= 12 && kind <= 19);
  if (money) {
    r.window_draw(gl, 733, 0, 227, 60, 1, 2, 100);
    r.__setColor(gl, 0xFFFFFF);
    r.draw_kazu_str_sub(gl, c.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool), 1, 918, 16, 1, 8, 19);
    r.draw_ptn_sub(gl, kMoneyPtn, 755, 14, 100, 100, 0);
  }
  // Stored on both outcomes, so the flag always tells what this frame drew.
  use_money_shown_ = money;
}
