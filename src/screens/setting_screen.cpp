// The pad's place and the buttons' opacity: control and drawing.
#include "screens/setting_screen.h"

#include <algorithm>
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/option_screen.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Lets the player place the control pad inside a square and set the opacity of the buttons. enter
// copies the stored place into gl.selEqu (x) and gl.genCnt (y); dragging and key moves in frame
// change only this working copy, and draw shows the pad there. The copy reaches the device only on
// Confirm, through press over the title or through leave in the menu. fs().selItm tells whether
// the keys move the pad or the button cursor.
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kSelect = 0x400;
constexpr int64_t kDirs = kUp | kDown | kLeft | kRight;
constexpr int64_t kDirOrDecide = 0x4C9;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kKeySquare = 51;
constexpr int kPadTexture = 77 + 2;  // the system picture "sousa_key"
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

}  // namespace

// Either setting alone makes the pad large, and both together still give 120%: a base of 200
// becomes 240.
int SettingScreen::pad_size(const GameLib& gl, int base) {
  const bool large = gl.sys_save[sys::kControlMode] == 3 || gl.sys_save[sys::kPadSize] == 1;
  return large ? base * 120 / 100 : base;
}

// x and y are offsets from the pad's home corner at (44, 340), and the square spans 30 to 470
// across and 170 to 610 down. With w = 200 the largest x is 226, as 44 + 226 + 200 = 470; the
// smallest is -14, as 44 - 14 = 30.
void SettingScreen::clamp(int& x, int& y, int w, int h) {
  if (x + 44 < 30) x = -14;
  else if (x + 44 + w > 470) x = 426 - w;
  if (y + 340 <= 169) y = -170;
  else if (y + 340 + h > 610) y = 270 - h;
}

void SettingScreen::enter(GameLib& gl) {
  const KeyOfs& o = g.shared_data.key_disp_ofs[0];
  gl.selEqu = o.ofsX;
  gl.genCnt = o.ofsY;
  gl.selAsk = kConfirm;
  gl.genFlg = 0;
  gl.fs().selItm = 0;
  gl.selUse = 0;
  gl.menu_title = g.japan ? "位置設定" : "Set position";
  if (gl.title_jump != 0) gl.sub_menu_flg = 1;
}

void SettingScreen::press(GameLib& gl) {
  Device& d = g.device;
  const int h = pad_size(gl, Tables::image_file_size[5]);
  switch (gl.selAsk) {
    case kConfirm:
      gl.genFlg = 1;
      // Must be cleared before leave is called below: while selItm is set, leave only ends key
      // moving and returns, so the place would not be saved. genFlg tells leave that the place was
      // confirmed.
      gl.fs().selItm = 0;
      gl.selUse = 0;
      if (gl.title_jump != 0) {
        d.key_pos_chg(gl.selEqu, gl.genCnt);
        d.key_pos_save(gl, gl.selEqu, gl.genCnt);
        gl.genFlg = 0;
        gl.sub_menu_flg = 0;
      } else {
        leave(gl);
      }
      break;
    case kRedo:  // the default place, on the square's bottom edge for the large pad
      gl.selEqu = 0;
      // With h = 240 the offset is 30, and 340 + 30 + 240 = 610 is the square's lower edge.
      // Nothing is saved until Confirm.
      gl.genCnt = h > Tables::image_file_size[5] ? 270 - h : 0;
      break;
    default:
      // The opacity is stored at once, without waiting for Confirm, so going back does not undo
      // it.
      gl.sys_save[sys::kButtonOpacity] = static_cast<int8_t>(next_opacity(gl.sys_save[sys::kButtonOpacity]));
      OptionScreen::store(g, gl);
      break;
  }
}

void SettingScreen::title_back(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  // The first back only ends key moving; it takes another one to close the screen.
  if (gl.fs().selItm != 0) {
    gl.fs().selItm = 0;
    return;
  }
  // The edited place is dropped.
  gl.genFlg = 0;
  gl.genCnt = 0;
  gl.selEqu = 0;
  gl.sub_menu_flg = 0;
}

void SettingScreen::frame(GameLib& gl) {
  Device& d = g.device;
  if (gl.title_menu_end_flg != 0) {
    // The options were told to end meanwhile: they take over.
    gl.sub_menu_flg = 0;
    gl.genFlg = 0;
    gl.genCnt = 0;
    return;
  }
  if (gl.menu_act_time != 0 || (gl.selGrp == 0 && gl.title_jump == 0)) return;
  if (gl.title_jump != 0 && (gl.joyTrg & kBack) != 0) {
    title_back(gl);
    return;
  }
  const int w = pad_size(gl, Tables::image_file_size[4]), h = pad_size(gl, Tables::image_file_size[5]);
  // Touch buttons: a tap on another button focuses it; in touch input it
  // presses it too.
  bool pressed = false;
  if ((gl.joyCnt & kDirOrDecide) == 0) {
    const int b = d.get_sc_key_idx(gl.joyTrg);
    if (b >= kConfirm && b <= kOpacity) {
      if (b != gl.selAsk) {
        gl.selAsk = b;
        if (d.touch_mode == 0) d.snd_req_sub(kSndCursor, 1);
        else pressed = true;
      } else {
        pressed = true;
      }
    }
  }
  // Dragging: the pad's centre follows the finger.
  if (gl.joy & (int64_t{1} << kKeySquare)) {
    // Inverse of the drawing position: with w = 200 and the finger at 300, x is 156, so the pad
    // spans 200 to 400. A drag uses up the frame, and button presses found above are dropped.
    int x = g.shared_data.analog_gage_x_w[1] - w / 2 - 44;
    int y = g.shared_data.analog_gage_y_w[1] - h / 2 - 2 * g.core.screen_ofy - 340;
    clamp(x, y, w, h);
    gl.selEqu = x;
    gl.genCnt = y;
    return;
  }
  if (gl.fs().selItm != 0 && (gl.joy & kDirs) != 0) {
    // Key moving: 10 px in the first frame, one more each frame up to 20.
    const int step = gl.selUse + 10;
    int x = gl.selEqu, y = gl.genCnt;
    if (gl.joy & kUp) y -= step;
    if (gl.joy & kDown) y += step;
    if (gl.joy & kLeft) x -= step;
    if (gl.joy & kRight) x += step;
    gl.selUse = std::min(gl.selUse + 1, 10);
    clamp(x, y, w, h);
    gl.selEqu = x;
    gl.genCnt = y;
    return;
  }
  if (gl.fs().selItm != 0) {
    // Releasing the directions resets the speed, so the next hold starts at 10 px again. In this
    // mode the decide key is not read; only a tapped button acts.
    gl.selUse = 0;
    if (pressed) {
      d.snd_req_sub(kSndDecide, 1);
      press(gl);
    }
    return;
  }
  if (pressed || (gl.joyTrg & kSelect) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    press(gl);
  } else if (gl.joyCnt & kLeft) {
    d.snd_req_sub(kSndCursor, 1);
    gl.fs().selItm = 1;
    gl.selUse = 0;
  } else if (gl.joyCnt & kDown) {
    d.snd_req_sub(kSndCursor, 1);
    gl.selAsk = (gl.selAsk + 1) % 3;
  } else if (gl.joyCnt & kUp) {
    d.snd_req_sub(kSndCursor, 1);
    // Adding 2 steps back by one without going negative: 0 becomes 2.
    gl.selAsk = (gl.selAsk + 2) % 3;
  }
}

// Ends key moving first if it is on; otherwise closes the screen. The place is applied and saved
// only if press set genFlg, and without that the working copy is simply cleared.
void SettingScreen::leave(GameLib& gl) {
  if (gl.fs().selItm != 0) {
    gl.fs().selItm = 0;
    gl.selUse = 0;
    return;
  }
  if (gl.genFlg != 0) {
    g.device.key_pos_chg(gl.selEqu, gl.genCnt);
    g.device.key_pos_save(gl, gl.selEqu, gl.genCnt);
  }
  gl.menu_title = g.japan ? "オプション" : "Options";
  gl.genFlg = 0;
  gl.genCnt = 0;
  gl.selEqu = 0;
  g.menu.kill_menu();
}

void SettingScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Device& d = g.device;
  const Core& c = g.core;
  const bool ja = g.japan;
  if (gl.title_jump == 0) m.draw_menu_back(gl);
  r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  r.__setColor(gl, kWhite);
  gl.shadow_col = 0;
  r.drawString_sub(gl,
                   ja ? "画面左下の操作パッドをお好みの位置へタップ、もしくはドラッグしてください。"
                      : "Select your preferred position at the bottom-left of the screen by tapping",
                   480, 16, 9);
  r.drawString_sub(gl,
                   ja ? "左の四角いエリア内であればどこでも自由に配置できます。"
                      : "or dragging. You can position the pad anywhere within the square.",
                   480, 46, 9);
  // The placing square.
  const int sx = 30 - c.disp_size_ofs, sy = c.screen_ofy + 170;
  r.setColor(0xFF, 0x22, 0xFF, 0xCC);
  r._fillRect(sx, sy, 440, 440);
  // Registers the square as the key whose bit frame tests for dragging.
  d.sys_key_req(kKeySquare, sx, sy, 440, 440, 1, 2);
  // The pad at the edited place, at the opacity being set.
  const bool large = pad_size(gl, 100) != 100;
  // Has to match the 120% in pad_size, or the drawn pad and the limits in clamp would disagree.
  const float scale = large ? 1.2f : 1.0f;
  const float alpha = static_cast<float>(gl.sys_save[sys::kButtonOpacity]) / 100.f;
  const plat::Color col(1, 1, 1, alpha);
  r.drawImage(kPadTexture, static_cast<float>(gl.selEqu - c.disp_size_ofs + 44),
              static_cast<float>(gl.genCnt + c.screen_ofy + 340), 0, 0,
              static_cast<float>(Tables::image_file_size[4]), static_cast<float>(Tables::image_file_size[5]), scale,
              scale, 0, 0, 0, col, col, col, col, 0, 0);
  // The opacity and the two buttons.
  const bool cursor = gl.sys_save[sys::kPadCursorShown] != 0 && gl.fs().selItm == 0;
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl, ja ? "操作パッド、ボタンの透明度設定" : "Transparency of control pad and buttons", 710, 128, 9);
  struct Btn {
    int x, y, w, tx, ty, key;
  };
  // The order is the order of selAsk, and the keys 14 to 16 follow it, since frame takes the
  // touched key's index directly as the new selAsk.
  static constexpr Btn kButtons[] = {{564, 343, 310, 719, 366, 14}, {564, 453, 310, 719, 476, 15},
                                     {614, 163, 208, 718, 186, 16}};
  for (int i = 0; i < 3; ++i) {
    const Btn& b = kButtons[i];
    const bool lit = cursor && gl.selAsk == i;
    m.draw_win_cur_area(gl, b.x, b.y, b.w, 70, lit ? 0x4010 : 16, lit ? 4 : 0, 100, b.key);
    r.__setColor(gl, lit ? kYellow : kWhite);
    if (i == kOpacity) {
      const std::string v = r.get_str_large_num(gl, gl.sys_save[sys::kButtonOpacity], 1) + "%";
      r.drawString_sub(gl, v, b.tx, b.ty, 9);
    } else {
      r.drawString_sub(gl, i == kConfirm ? (ja ? "決　定" : "Confirm") : (ja ? "やりなおし" : "Redo"), b.tx, b.ty, 9);
    }
  }
  r.__setColor(gl, kWhite);
}
