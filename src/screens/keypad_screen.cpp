// The external keypad's set-up: control and drawing.
#include "screens/keypad_screen.h"

#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/option_screen.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kBack = 0x100;
constexpr int kSndCursor = 22, kSndDecide = 23;
// Choice h is registered as key 14 + h, so the four choices take keys 14 to 17.
constexpr int kKeyChoice0 = 14;
constexpr int kTagOnOff = 11, kTagButton = 12;
// Choices are numbered across the rows: 0 and 1 are OFF and ON, 2 and 3 the two button rows.
constexpr int kChoices = 4;
constexpr int32_t kWhite = 0xFFFFFF, kLabel = 0xFCFF00, kGrey = 0x808080;
// The same rows for the keypad's own cursor handling.
constexpr std::array<int, 3> kCountsI{2, 1, 1};
constexpr std::array<int, 4> kBytesI{101, 102, 103, 0};
constexpr std::array<int, 3> kKindsI{0, 1, 1};

}  // namespace

int KeypadScreen::icade_move_key_on() const {
  const auto& held = g.device.icade_button_selected;
  return held[0] || held[1] || held[2] || held[3] ? 1 : 0;
}

// The -1 in _selNum tells frame() to place the cursor before it reads any choice. The keypad is
// made active here whatever the saved setting says; Back then sets it from the system record.
void KeypadScreen::enter(GameLib& gl) {
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  gl.selOption = 0;
  g.shared_data._selNum = -1;
  g.device.icade_active = true;
}

// A choice made by a tap or by the keypad's cursor: the ON/OFF row takes it at once.
void KeypadScreen::choose(GameLib& gl, int choice) {
  Device& d = g.device;
  d.snd_req_sub(kSndCursor, 1);
  gl.selOption = choice;
  // Works out the row and the value within it from the flat choice number, so it has to come
  // before the test of selOptIdx: choice 1 is row 0, value 1.
  d.selOpt_selOptNum_set(gl, gl.selOption, sys::kPadInUse, kCounts, kBytes);
  if (gl.selOptIdx == 0) gl.sys_save[sys::kPadInUse] = static_cast<int8_t>(gl.selOptNum);
  OptionScreen::store(g, gl);
  d.icade_key_csr_set(gl.selOption);
}

void KeypadScreen::frame(GameLib& gl) {
  Device& d = g.device;
  Render& r = g.render;
  SHARED_DATA& sd = g.shared_data;
  sd.key_spr_not_draw = 0;
  // The menus' background and a window behind the rows, as the options
  // page this set-up opens from has them.
  g.menu.draw_menu_back(gl);
  r.window_draw(gl, 160, 80, 640, 196, 4, 1, 100);
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl, g.japan ? "iCade 設定" : "iCade Setting", g.core.screen_width / 2, 24, 1);
  if (sd.menu_select_flg != 0) sd.menu_select_flg = 0;
  if (sd._selNum == -1) {
    // The first frame: the cursor on the ON/OFF row's current value.
    d.selOpt_selOptNum_set(gl, gl.selOption, sys::kPadInUse, kCounts, kBytes);
    // With the saved flag set, choice 0 becomes 1. The row and value are then worked out again for
    // the moved cursor.
    if (gl.selOptIdx == 0) gl.selOption += gl.sys_save[sys::kPadInUse] != 0 ? 1 : 0;
    d.selOpt_selOptNum_set(gl, gl.selOption, sys::kPadInUse, kCounts, kBytes);
    d.icade_key_csr_set(gl.selOption);
  } else {
    d.icade_opt_chk(kCountsI, kBytesI, kKindsI);
    const int tap = d.get_sc_key_idx(gl.joyTrg);
    // Read after the keypad's own check, so a valid tap has the last word on _selNum.
    if (tap >= 0 && tap < kChoices) sd._selNum = tap;
    // Picking the current choice again does nothing, so the sound and the store happen once per
    // change.
    if (sd._selNum >= 0 && sd._selNum < kChoices && sd._selNum != gl.selOption) choose(gl, sd._selNum);
  }
  draw_rows(gl);
  g.menu.menu_ckpt_item_draw(gl, 0, 8, 18, 2, 0, 8);
  if (gl.joyTrg & kBack) {
    d.snd_req_sub(kSndDecide, 1);
    gl.selOpt = 0;
    gl.selOption = 0;
    gl.gamPha = pha::kOptionsSetup;
    d.icade_active = gl.sys_save[sys::kPadInUse] != 0;
  }
}

void KeypadScreen::draw_rows(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const bool ja = g.japan;
  const auto& labels = ja ? MenuTextTables::icade_opt_str : MenuTextTables::e_icade_opt_str;
  const auto& names = ja ? MenuTextTables::icade_opt_btn_str : MenuTextTables::e_icade_opt_btn_str;
  const int32_t blink = d.icade_fnt_col_get();
  auto key = [&](int h, int tag, int x, int y, int w) {
    d.sys_key_req_num = h;
    d.sys_key_req_tag = tag;
    d.tag_typ_flg |= 1 << tag;
    d.sys_key_req(kKeyChoice0 + h, x, y, w, 60, 1, 2);
  };
  for (int row = 0; row < 3; ++row) {
    const int y = 112 + 60 * row;
    r.__setColor(gl, kLabel);
    r.drawString_sub(gl, labels[static_cast<size_t>(row)], 208, y, 0);
    if (row == 0) {
      const int on = gl.sys_save[sys::kPadInUse] != 0 ? 1 : 0;
      for (int v = 0; v < 2; ++v) {
        const int x = v == 0 ? 558 : 686;
        // The cursor's blink wins over the value's colour: away from the cursor, the setting in
        // force is white and the other grey.
        r.__setColor(gl, gl.selOption == v ? blink : v != on ? kGrey : kWhite);
        r.drawString_sub(gl, v == 0 ? (ja ? "OFF" : "Off") : (ja ? "ON" : "On"), x, y, 1);
        key(v, kTagOnOff, x - 50, y - 16, 100);
      }
      continue;
    }
    const int h = row + 1;
    const int b = gl.sys_save[static_cast<size_t>(sys::kPadButtons + row - 1)];
    r.__setColor(gl, gl.selOption == h ? blink : kWhite);
    // Names start at button 4, so 4 reads entry 0 and 11 reads entry 7. The guard keeps other
    // numbers from indexing outside that range and leaves their value blank.
    if (button_named(b)) r.drawString_sub(gl, names[static_cast<size_t>(b - 4)], 622, y, 1);
    key(h, kTagButton, 508, y - 16, 228);
  }
  // Resets the choice number and tag so that later key requests do not carry the last row's.
  d.sys_key_req_num = -1;
  d.sys_key_req_tag = 0;
  r.__setColor(gl, kWhite);
}
