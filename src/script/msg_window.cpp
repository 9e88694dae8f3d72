// The message window's contents: the revealed lines, the choices in their
// own windows with touch areas, the header line and the money box of shop,
// inn and arena conversations, the page arrow, the speaker plate, the
// archive of each finished page into the history, and the short hiding of
// the window between pages.
#include <algorithm>

#include "core/game_system.h"
#include "core/window_flags.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "core/core.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

// Draws one frame of the open message from the counters and page texts in gl.ss(), and files the
// page once it has been fully revealed. scr_msg_draw does most of the work: it settles the
// placement, draws either the choices or the previous page, then the current lines, and counts
// scr_msg_draw_chk down to the moment it calls msg_rireki_set. scr_name_draw joins in through
// now_scr_msg[0], where it leaves the speaker's name for that archive step. The hide timer is a
// separate small state machine that the drawing code here does not consult.
constexpr int kFontPage = 32, kFontSmall = 24;
constexpr int kLineStep = 44, kChoiceStep = 80;
constexpr int kTextX = 25;
constexpr int kArrowPtn = 204;
constexpr int kArchiveReady = 4;
constexpr int kPhaseBattleView = 56;

// Adds 45 pixels once per line, however many matching codes the line holds. Callers add it to the
// width of the plain text, which is measured without its codes.
int item_icon_room(const std::string& code_line) { return code_line.find("%C7") != std::string::npos ? 45 : 0; }

}  // namespace

// ---- the window-hide timer

void Script::initHideScrWindow() {
  isSetTimeHideScrWindow = false;
  maxTimeHideScrWindow = 10;
  cntTimeHideScrWindow = 0;
}
void Script::clearHideScrWindow() {
  cntTimeHideScrWindow = 0;
  isSetTimeHideScrWindow = false;
}
bool Script::isHideScrWindow() const { return cntTimeHideScrWindow > 0; }
void Script::procHideScrWindow() {
  if (maxTimeHideScrWindow >= 1 && cntTimeHideScrWindow > 0) --cntTimeHideScrWindow;
}
void Script::checkHideScrWindow() { isSetTimeHideScrWindow = true; }
// Starts the countdown only if checkHideScrWindow was called since the last start or clear, and
// uses up that mark. With the default maximum of 10, isHideScrWindow then stays true until
// procHideScrWindow has run ten times. A maximum below 1 turns hiding off.
void Script::setHideScrWindow() {
  if (maxTimeHideScrWindow < 1) {
    cntTimeHideScrWindow = 0;
    isSetTimeHideScrWindow = false;
    return;
  }
  if (isSetTimeHideScrWindow) cntTimeHideScrWindow = maxTimeHideScrWindow;
  isSetTimeHideScrWindow = false;
}
void Script::setMaxTimeHideScrWindow(int max) { maxTimeHideScrWindow = max; }

bool Script::isHideMessageWindow(GameLib& gl) { return gl.actMessageGameWait && gl.isHideWindowMessageGameWait; }

// ---- the page

void Script::scr_msg_draw(GameLib& gl) {
  Render& r = g.render;
  const int ofy = g.core.screen_ofy;
  const int ofx = g.core.screen_ofx;
  auto& h = gl.scr_hensu;
  SHARED_DATA& sd = g.shared_data;

  // 1.
  msg_show_flg = 4;
  ++gl.ss().scr_msg_draw_cnt;
  gl.ss().scr_keep_msg_line.fill(0);
  // From 100 upwards the lines collected so far are dropped on each call, so only text gathered
  // after the last such clear can reach the history.
  if (gl.ss().scr_msg_draw_chk >= 100) {
    for (auto& s : gl.ss().now_scr_msg) s.clear();
    for (auto& s : gl.ss().save_now_scr_msg) s.clear();
  }
  r.set_font_type2(kFontPage);

  // 2. Between pages the previous page's placement holds.
  const bool between = gl.ss().scr_msg_shop_msg_flg == 0 && (gl.ss().yad_plate_flg == 0 || gl.ss().yad_plate_flg == 2) &&
                       gl.ss().scr_msg_wait == 0 && gl.ss().old_scr_msg_wait == 1 && gl.ss().scr_msg_idx != -1;
  // The new page's placement is set aside while the position is worked out from the backup, and
  // put back right after, so the swap lasts only for the x and y computed below.
  const int save_up = gl.ss().scr_msg_up_flg, save_ux = gl.ss().scr_msg_user_x, save_uy = gl.ss().scr_msg_user_y;
  if (between) {
    gl.ss().scr_msg_up_flg = gl.ss().bk_scr_msg_up_flg;
    gl.ss().scr_msg_user_x = gl.ss().bk_scr_msg_user_x;
    gl.ss().scr_msg_user_y = gl.ss().bk_scr_msg_user_y;
  }

  // 3. First line, line step and x.
  const int base = ofy + 480 + (gl.ss().scr_msg_up_flg != 0 ? (gl.ss().uin_cnt_max == 2 ? 6 : -4) : 16);
  // With ofy 0 and scr_msg_up_flg 0, base is 496 and the three lines start at 496, 540 and 584.
  int y0 = base, step = kLineStep, x = kTextX;
  if (gl.ss().scr_msg_wait == 2) {
    // A count of 4 or 5 means two choices (the count is halved below); they start 15 pixels lower
    // than a longer list.
    y0 = (gl.ss().uin_cnt_copy == 4 || gl.ss().uin_cnt_copy == 5) ? 195 : 180;
    step = kChoiceStep;
  } else if (gl.ss().scr_msg_user_x >= 0) {
    y0 = ofy + 480 + gl.ss().scr_msg_user_y;
    x = gl.ss().scr_msg_user_x;
  } else if (gl.scr_tbox_msg_flg != 0) {
    y0 = gl.ss().scr_msg_line == 1 ? 248 : 226;
    r.set_font_type2(kFontSmall);
  }
  gl.ss().scr_msg_up_flg = save_up;
  gl.ss().scr_msg_user_x = save_ux;
  gl.ss().scr_msg_user_y = save_uy;
  // Holds 9999 while choices or the previous page are drawn; step 7 restarts it at 1 and advances
  // it for each line of the current page.
  gl.ss().scr_keep_msg_idx2 = 9999;

  // A font size of 24 gives -8, so lines come 44 - 8 = 36 pixels apart. At size 32 the earlier
  // correction stays as it is.
  auto font_hosei = [&] {
    if (r.font_size != kFontPage) msg_font_hosei = r.font_size - kFontPage;
  };

  // In wait state 5 neither window flag is set and no choices or previous page appear; the steps
  // from 7 on still run.
  if (gl.ss().scr_msg_wait != 5) {
    // The range test on sel_idx must come before uin_posi is indexed. Until the selected entry's
    // third value is set, the text branch runs instead of the choices.
    const bool choice_ready = gl.ss().scr_msg_wait == 2 && gl.ss().sel_idx >= 0 &&
                              gl.ss().sel_idx < static_cast<int>(gl.ss().uin_posi.size()) &&
                              gl.ss().uin_posi[static_cast<size_t>(gl.ss().sel_idx)][2] != 0;
    if (choice_ready) {
      // 5. The choices in their windows.
      const int wx = getScrSelWakuX(), ww = getScrSelWakuW();
      if (gl.ss().scr_msg_shop_msg_flg != 0) {
        if (h[hensu::kShopKind] != 2) money_box_draw(gl);
      } else if (gl.ss().yad_plate_flg == 0) {
        // Starting at -ofy, a height of 2 * ofy + 480 ends the shade at ofy + 480, the line from
        // which the page position is measured. In the other case it spans the full screen height.
        const int hgt = gl.scr_tbox_msg_flg != 0 ? g.core.screen_height : 2 * ofy + 480;
        r.fillRectGradationRGB(-ofx, -ofy, g.core.screen_width, hgt, 0x00007F, 0x000000, 30, 30, 0);
      }
      if (gl.ss().yad_plate_flg != 0) money_box_draw(gl);
      const int n = std::min(gl.ss().uin_cnt_copy / 2, static_cast<int>(gl.ss().uin_posi.size()));
      for (int i = 0; i < n; ++i) {
        int mode = 0x40;
        if (i == gl.ss().sel_idx) mode = gl.ss().scr_msg_sel_wait >= 1 ? 0x100040 : 0x4040;
        r.window_draw(gl, wx, y0 - 10 + kChoiceStep * i, ww, 54, mode, 11, 100);
        // The touch area reaches 4 pixels above and below its 54-pixel window. At 62 pixels high
        // and 80 apart, neighbouring areas cannot overlap. None are requested while
        // rireki_disp_flg is set.
        if (gl.ss().rireki_disp_flg == 0) g.device.sys_key_req(14 + i, wx, y0 - 14 + kChoiceStep * i, ww, 62, 1, 2);
      }
      if (gl.ss().scr_msg_shop_msg_flg == 0 && (gl.ss().yad_plate_flg == 0 || gl.ss().yad_plate_flg == 2) &&
          gl.scr_tbox_msg_flg == 0) {
        // These lines use base and kLineStep because y0 and step now describe the choice rows. The
        // draw-only pass keeps the old page's codes from running again.
        for (size_t j = 0; j < 3; ++j)
          if (!gl.ss().bk_scr_msg[j].empty())
            _code_drawString(gl, gl.ss().bk_scr_msg[j], 0, 0, x, base + static_cast<int>(j) * (kLineStep + msg_font_hosei),
                             0, kDrawOnly);
      }
      sd.sys_window_flg |= winf::kTopWindow;
    } else {
      // 6. Text; between pages the previous page stays on screen.
      sd.sys_window_flg |= winf::kMsgWindow;
      if (between) {
        // The old page is drawn with its own voice flag, then the new page's flag returns. The
        // backup is zeroed, so it serves one such draw.
        const int16_t voice = gl.ss().scr_voice_req_flg;
        gl.ss().scr_voice_req_flg = gl.ss().scr_voice_req_flg_bk;
        for (size_t j = 0; j < 3; ++j) {
          if (gl.ss().bk_scr_msg[j].empty()) continue;
          gl.ss().cur_msg_len = static_cast<int16_t>(r.str_getWidth(gl.ss().bk_a_msg[j]) + item_icon_room(gl.ss().bk_scr_msg[j]));
          _code_drawString(gl, gl.ss().bk_scr_msg[j], 0, 0, x, y0 + static_cast<int>(j) * (step + msg_font_hosei), 0,
                           kDrawOnly);
        }
        gl.ss().scr_voice_req_flg = voice;
        gl.ss().scr_voice_req_flg_bk = 0;
      }
    }
  }

  // 7. The lines of the page.
  gl.ss().scr_keep_msg_idx2 = 1;
  // Integer division reveals whole characters only. With a count of 250, 12 characters show: lines
  // of 10 and 8 characters get 10 and 2, and the page is not yet complete.
  const int shown = gl.ss().scr_msg_put_cnt / kUnits;
  int before = 0;
  bool all_complete = true;
  for (int j = 0; j < 3 && j <= gl.ss().scr_msg_line; ++j) {
    const auto k = static_cast<size_t>(j);
    const int left = shown - before;
    if (left > 0 || j == 0) {
      // The upper limit stays one below kDrawOnly, so a character count can never be taken for one
      // of the executor's pass codes.
      const int count = std::clamp(std::min(left, gl.ss().scr_msg_cnt[k]), 0, kDrawOnly - 1);
      if (left < gl.ss().scr_msg_cnt[k]) all_complete = false;
      if (j == 0) header_line_draw(gl, x, base);
      gl.ss().cur_msg_len = static_cast<int16_t>(r.str_getWidth(gl.ss().a_msg[k]) + item_icon_room(gl.ss().scr_msg[k]));
      font_hosei();
      if (!gl.ss().scr_msg[k].empty())
        _code_drawString(gl, gl.ss().scr_msg[k], 0, 0, x, y0 + j * (step + msg_font_hosei), 0, count);
      ++gl.ss().scr_keep_msg_idx2;
    } else if (gl.ss().scr_msg_cnt[k] > 0) {
      all_complete = false;
    }
    before += gl.ss().scr_msg_cnt[k];
    // A fully revealed page cuts a longer countdown to 4. Step 10 already takes one off in this
    // call, so the page is archived three calls later. Requiring at least 5 keeps the countdown
    // from being restarted; above 899 the lines walked so far must also be complete.
    if (gl.ss().scr_msg_put_cnt >= gl.ss().scr_msg_cnt_max && gl.ss().scr_msg_draw_chk >= 5 &&
        (gl.ss().scr_msg_draw_chk <= 899 || all_complete))
      gl.ss().scr_msg_draw_chk = kArchiveReady;
  }

  // 8. The page arrow.
  const int efe = gl.efe_draw_flg;
  const bool effect_free =
      efe == 0 || ((efe & 0x80) != 0 && (gl.ss().msg_null_flg == 0 || gl.efe_draw_key_wait == 2));
  if (gl.ss().scr_msg_wait == 1 && h[hensu::kMessageStyle] == 0 && effect_free && gl.mov_next_flg == 0 &&
      gl.ss().scr_msg_put_cnt == gl.ss().scr_msg_cnt_max) {
    // Moves the arrow down one pixel every 4 ticks, from 0 to 4, then back to 0: tick 18 gives 4,
    // tick 20 gives 0.
    const int bob = (gl.sysTim / 4) % 5;
    if (gl.scr_tbox_msg_flg != 0)
      r.draw_ptn_sub(gl, kArrowPtn, 790, 328 + bob, 100, 100, 0);
    else
      r.draw_ptn_sub(gl, kArrowPtn, ofx + 894, ofy + 572 + bob, 100, 100, 0);
  }

  // 9.
  mes_chr_make_chk(gl);

  // 10. The finished page goes into the history.
  if (gl.ss().scr_msg_draw_chk > 0 && --gl.ss().scr_msg_draw_chk == 0) {
    // Copied, not moved, so that now_scr_msg keeps the storage the constructor reserved. The copy
    // must come first because msg_rireki_set reads save_now_scr_msg and empties both arrays as it
    // goes.
    gl.ss().save_now_scr_msg = gl.ss().now_scr_msg;
    msg_rireki_set(gl);
    for (auto& s : gl.ss().now_scr_msg) s.clear();
    for (auto& s : gl.ss().save_now_scr_msg) s.clear();
    gl.ss().scr_msg_draw_flg_cnt = gl.ss().scr_msg_draw_flg_cnt_max = 0;
  }
  // 11.
  r.set_font_type2(kFontSmall);
}

void Script::header_line_draw(GameLib& gl, int x, int y) {
  auto& h = gl.scr_hensu;
  auto by_kind = [&] {
    const int k = h[hensu::kShopKind];
    return k == 0 ? 1 : (k == 1 ? 2 : 3);
  };
  // Column 0 belongs to the plate flag, columns 1 to 3 to the shop kind: a shop message with plate
  // flag 0 and kind 1 takes column 2. Plate flag 2 selects column 0 only inside a shop message. If
  // no case applies, no header is drawn.
  int col = -1;
  if (gl.ss().scr_msg_shop_msg_flg != 0)
    col = gl.ss().yad_plate_flg == 1 || gl.ss().yad_plate_flg == 2 ? 0 : by_kind();
  else if (gl.ss().yad_plate_flg == 1)
    col = 0;
  else if (h[hensu::kMessageGameKind] == 5)
    col = by_kind();
  if (col < 0) return;
  const auto& tbl = g.japan ? g.tables.shop_sel_msg_tbl : g.tables.e_shop_sel_msg_tbl;
  const int row = h[hensu::kShopGreeting];
  if (row < 0 || static_cast<size_t>(row) >= tbl.size()) return;
  _code_drawString(gl, std::string(tbl[static_cast<size_t>(row)][static_cast<size_t>(col)]), 0, 0, x, y, 0,
                   kDrawExec);
}

// Shows coins, joined from a low and a high variable, only for kind 3 without a plate flag;
// otherwise the energy pool. Unless it returns early for kind 2, it leaves the page font selected,
// whatever was set before.
void Script::money_box_draw(GameLib& gl) {
  Render& r = g.render;
  auto& h = gl.scr_hensu;
  const int kind = h[hensu::kShopKind];
  if (kind == 2 && gl.ss().yad_plate_flg == 0) return;
  r.set_font_type2(kFontSmall);
  const bool coins = kind == 3 && gl.ss().yad_plate_flg == 0;
  const int64_t value =
      coins ? g.core.sint_get2(gl, gl.scr_hensu, hensu::kCoinsLow, hensu::kCoinsHigh) : g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
  gl.shadow_col = 0;
  r.__setColor(gl, 0xFFBA00);
  if (coins)
    r.drawString_sub(gl, g.japan ? "所持コイン" : "Coins: ", 609, 9, 8);
  else
    r.drawString_sub(gl, g.japan ? "所持金" : "Gold", 639, 9, 8);
  r.__setColor(gl, 0xFFFFFF);
  r.draw_kazu_str_sub(gl, value, 1, 842, 9, 1, 8, 15);
  r.__setColor(gl, 0xFFBA00);
  if (coins) {
    if (g.japan) r.drawString_sub(gl, "枚", 865, 9, 8);
  } else {
    r.drawString_sub(gl, g.japan ? "ENERGY" : "Energy", 863, 9, 8);
  }
  r.set_font_type2(kFontPage);
}

// ---- the speaker plate

void Script::scr_name_draw(GameLib& gl) {
  Render& r = g.render;
  // This and the next two early returns leave now_scr_msg[0] untouched, unlike the empty-name
  // case, which clears it.
  if (gl.ss().name_win_cod == 999) return;
  const int kind = gl.efe_draw_flg & Transitions::kKindMask;
  if (kind >= 1 && kind <= 3 && gl.mov_next_flg == 0) return;
  if (gl.ss().tefe_lock_cnt < g.shared_data.effect_req_cnt && gl.gamPha != kPhaseBattleView) return;
  // A speaker without a name (not given yet) shows no empty plate.
  const std::string name = g.menu.get_chr_name(gl, gl.ss().name_win_cod);
  if (name.empty()) {
    gl.ss().now_scr_msg[0].clear();
    return;
  }
  const int ofx = g.core.screen_ofx, ofy = g.core.screen_ofy;
  r.window_draw(gl, -ofx, ofy + 432, 366, 52, 1, 7, 100);
  r.set_font_type2(kFontPage);
  const auto& cols = g.tables.chr_name_col;
  const int idx = gl.ss().name_win_idx;
  // An index outside 0 to 9 falls back to colour 10.
  r.__setColor(gl, (idx >= 0 && idx <= 9) ? cols[static_cast<size_t>(idx)] : cols[10]);
  gl.shadow_col = 0;
  r.drawString_sub(gl, name, 24 - ofx, ofy + 441, 8);
  // In the room the line has: no copy is made per frame.
  if (name == gl.ss().keep_scr_name) gl.ss().now_scr_msg[0].clear();
  else gl.ss().now_scr_msg[0].assign(name);
  r.set_font_type2(kFontSmall);
}

// ---- the history: a finished page is stored line by line

void Script::msg_rireki_set(GameLib& gl) {
  // Slot 0 is the speaker's name and slots 1 to 3 are text. Storing a name also records it in
  // keep_scr_name, which makes scr_name_draw leave slot 0 empty while the same speaker goes on:
  // pages by A, A and B store the names A and B once each.
  constexpr int kMax = static_cast<int>(std::tuple_size_v<decltype(gl.ss().scr_keep_msg)>);
  for (size_t i = 0; i < 4; ++i) {
    std::string& line = gl.ss().save_now_scr_msg[i];
    if (!line.empty() && line != " ") {
      // When the history is full, each new line pushes out the oldest one. Texts and name marks
      // must shift together, or a mark would end up on the wrong line.
      if (gl.ss().scr_keep_msg_idx >= kMax) {
        for (int k = 1; k < kMax; ++k) {
          gl.ss().scr_keep_msg[static_cast<size_t>(k - 1)] = gl.ss().scr_keep_msg[static_cast<size_t>(k)];
          gl.ss().scr_keep_name_idx[static_cast<size_t>(k - 1)] = gl.ss().scr_keep_name_idx[static_cast<size_t>(k)];
        }
        gl.ss().scr_keep_msg_idx = kMax - 1;
      }
      const auto at = static_cast<size_t>(std::max<int>(gl.ss().scr_keep_msg_idx, 0));
      gl.ss().scr_keep_msg[at] = line;
      // 1 marks a speaker's name, -1 a line of text.
      gl.ss().scr_keep_name_idx[at] = i == 0 ? 1 : -1;
      if (i == 0) gl.ss().keep_scr_name = line;
      ++gl.ss().scr_keep_msg_idx;
      line.clear();
    }
    // Runs for skipped slots too, so an empty or single-space line does not linger into the next
    // page.
    gl.ss().now_scr_msg[i].clear();
  }
  gl.ss().key_zero_cnt_time = 0;
}
