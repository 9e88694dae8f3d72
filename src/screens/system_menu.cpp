// The system menu: the row of five icons, the screens they open above it,
// and the question and fade that return to the title.
#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/save_load_screen.h"
#include "screens/system_menu.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kDecide = 0x400, kLeftRight = 0xC0, kDirDecide = 0x4C9;
constexpr int kKey0 = 14;
// Bits 14 to 18, one per icon: 31 << 14. The answers reuse bits 14 and 15, which works because
// draw() shows either the icons or the question.
constexpr int64_t kIconKeys = ((int64_t{1} << SystemMenu::kIcons) - 1) << kKey0;
constexpr int64_t kAnswerKeys = int64_t{3} << kKey0;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kTitleQuestion = 4;  // the prompt and answer rows of the question
constexpr int kFadeKind = 14, kFadeHalfFrames = 10;
// Added to the effect kind once the effect has ended: 14 becomes 0x8E. Masking it off matches the
// fade both running and ended, while fading() is true only for the running one.
constexpr int kEnded = 0x80;
constexpr int kIconBase = 12;  // the system icons follow the main menu's twelve

// Loads the shared cursor words for the five icons. The question overwrites them with its two
// answers, so both ways back from it call this again.
void icon_cursor(GameLib& gl, int sel) {
  gl.selVec = 1;
  gl.selMax = SystemMenu::kIcons;
  gl.selXlen = 1;
  gl.selLoopMode = 1;
  gl.selNum = sel;
}

}  // namespace

bool SystemMenu::icon_locked(const GameLib& gl, int i) {
  if (i == kSave) return gl.scr_hensu[hensu::kRetryState] != 0;
  if (i == kLoad) return gl.ttlDsp == 0;
  return false;
}

bool SystemMenu::asking(const GameLib& gl) { return gl.genCnt != 0; }

bool SystemMenu::fading(const GameLib& gl) { return gl.efe_draw_flg == kFadeKind; }

void SystemMenu::enter(GameLib& gl) {
  gl.sftKeyChg = 3;
  gl.selSys = gl.selGrp = gl.selOpt = 0;
  gl.genCnt = 0;
  gl.bk_gamPha = gl.gamPha;
  gl.bk_bgm = g.shared_data.bgm_no;
  slots_check(gl);
  sub_open_ = false;
  icon_cursor(gl, 0);
  gl.menu_title = g.japan ? "SYSTEM" : "System";
}

// Sets the flag that icon_locked() reads for Load. A single slot with a nonzero first word is
// enough to unlock it.
void SystemMenu::slots_check(GameLib& gl) {
  g.device.save_item_make(gl);
  gl.ttlDsp = 0;
  for (int s = 0; s < SlotCarousel::kSlots; ++s)
    if (gl.sav_tmp_dat[static_cast<size_t>(s)][0] != 0) gl.ttlDsp = 1;
}

void SystemMenu::frame(GameLib& gl) {
  Render& r = g.render;
  // Back from a screen above: a save made there enables Load at once.
  if (sub_open_) {
    sub_open_ = false;
    slots_check(gl);
  }
  // 1. the fade to the title: stepped alone; at its end the menu closes and
  // the title starts. (No other screen's finished effect is told apart by
  // selEqu here: nothing opened from this menu starts one.)
  if ((gl.efe_draw_flg & ~kEnded) == kFadeKind) {
    // If the effect ends in this step, the code falls through and the menu closes in the same
    // frame.
    if ((gl.efe_draw_flg & kEnded) == 0) {
      r.disp_efe_ctrl(gl);
      if ((gl.efe_draw_flg & kEnded) == 0) return;
    }
    gl.efe_draw_flg = 0;
    g.menu.kill_menu_ret_all(gl);
    // Written after the menus are closed, so closing them cannot overwrite the new phase.
    gl.gamPha = pha::kTitleSetup;
    g.device.TitleRequestShowTarvoAds();
    return;
  }
  if (asking(gl))
    question_ctrl(gl);
  else
    icons_ctrl(gl);
}

void SystemMenu::icons_ctrl(GameLib& gl) {
  Device& d = g.device;
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & kIconKeys) != 0) {
    const int i = d.get_sc_key_idx(gl.joyTrg & kIconKeys);
    if (i < 0 || i >= kIcons) return;
    gl.selSys = i;
    icon_cursor(gl, i);
    act(gl);
    return;
  }
  if ((gl.joyTrg & kDecide) != 0) {
    act(gl);
    return;
  }
  gl.selSys = g.menu.sel_ctrl(gl);
}

void SystemMenu::question_ctrl(GameLib& gl) {
  Device& d = g.device;
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & kAnswerKeys) != 0) {
    const int k = d.get_sc_key_idx(gl.joyTrg & kAnswerKeys);
    if (k < 0 || k > 1) return;
    // With touch_mode 0, touching the other answer only moves the cursor there, and touching it
    // again confirms. In another mode the first touch confirms.
    const bool again = k == gl.selAsk;
    gl.selAsk = k;
    gl.selNum = k;
    if (d.touch_mode != 0 || again)
      act(gl);
    else
      d.snd_req_sub(kSndCursor, 1);
    return;
  }
  if ((gl.joyCnt & kLeftRight) != 0) {
    gl.selAsk = gl.selAsk == 0 ? 1 : 0;
    gl.selNum = gl.selAsk;
    d.snd_req_sub(kSndCursor, 1);
    return;
  }
  if ((gl.joyTrg & kDecide) != 0) act(gl);
}

void SystemMenu::act(GameLib& gl) {
  Device& d = g.device;
  if (asking(gl)) {
    d.snd_req_sub(kSndDecide, 1);
    if (gl.selAsk == 1) {
      // genCnt stays 1 during the fade, so draw() keeps showing the question until frame() sees
      // the effect end.
      g.render.efe_set(gl, kFadeKind, kFadeHalfFrames, 0, 0, 0);
    } else {
      gl.genCnt = 0;
      icon_cursor(gl, gl.selSys);
    }
    return;
  }
  const int i = gl.selSys;
  // The cursor keys can still stop on a locked icon, so the lock is tested here too, before the
  // sound.
  if (i < 0 || i >= kIcons || icon_locked(gl, i)) return;
  d.snd_req_sub(kSndDecide, 1);
  if (i == kTitle) {
    gl.genCnt = 1;
    // The question opens on answer 0, which goes back to the icons, so a hasty second decide does
    // not start the fade.
    gl.selAsk = 0;
    gl.selVec = 1;
    gl.selNum = 0;
    gl.selMax = 2;
    gl.selXlen = 1;
    gl.selLoopMode = 0;
    return;
  }
  open_sub(gl, i);
}

void SystemMenu::open_sub(GameLib& gl, int icon) {
  Menu& m = g.menu;
  // The init calls report no result here; a greater depth afterwards is the sign that a screen was
  // opened.
  const int depth = m.delegate_idx;
  gl.not_flip_cnt = 1;
  gl.selMnu = icon + kIconBase;
  switch (icon) {
    case kSave: m.menu_save_init(gl); break;
    case kLoad: m.menu_load_init(gl); break;
    case kRecord: m.menu_rireki_init(gl); break;
    default: m.menu_option_init(gl); break;
  }
  if (m.delegate_idx > depth) {
    sub_open_ = true;
    return;
  }
  // Nothing opened (the menu stack is full): the icons stay.
  plat::log_once("system-menu-open", "system menu: the screen could not be opened (the menu stack is full)");
  gl.not_flip_cnt = 0;
  gl.selMnu = 8;
  icon_cursor(gl, gl.selSys);
}

void SystemMenu::draw(GameLib& gl) {
  Menu& m = g.menu;
  Render& r = g.render;
  if (!asking(gl)) {
    const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
    for (int i = 0; i < kIcons; ++i) {
      int bright = i == gl.selSys && cursor_shown ? r.icade_col_par_get() : 100;
      const bool locked = icon_locked(gl, i);
      // Half brightness marks a locked icon, 100 becoming 50, and below it is given key 0 in place
      // of its touch key.
      if (locked) bright /= 2;
      const int key = locked || gl.dialogFlg != 0 || fading(gl) ? 0 : kKey0 + i;
      m.draw_menu_icon_button(gl, g.tables.fld_menu_idx_tbl[static_cast<size_t>(kIconBase + i)], icon_x(i),
                              icon_y(i), 100, key, 100, bright, 0, 0, 0, 0);
    }
    return;
  }
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  const bool ja = g.japan;
  const auto lines = (ja ? MenuTextTables::menu_sel_str_tbl : MenuTextTables::e_menu_sel_str_tbl)[kTitleQuestion];
  const auto ans = (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[kTitleQuestion];
  m.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, 2, gl.selAsk, fading(gl) ? -1 : kKey0, 0, 1, 0);
}

void SystemMenu::leave(GameLib& gl) {
  // Cancel is swallowed from the start of the fade until frame() clears the effect, its ended
  // state included.
  if ((gl.efe_draw_flg & ~kEnded) == kFadeKind) {
    gl.menu_ret_snd_cancel_flg = 1;
    return;
  }
  if (asking(gl)) {
    gl.genCnt = 0;
    // selSys still holds the Title icon, so the cursor returns to where the question was opened.
    icon_cursor(gl, gl.selSys);
    return;
  }
  gl.selVec = 2;
  gl.selMax = 12;
  gl.selXlen = 6;
  gl.selLoopMode = 1;
  // open_sub() puts 12 or more into selMnu, outside the main menu's entries 0..11; such a value
  // falls back to entry 0.
  gl.selNum = gl.selMnu >= 12 ? 0 : gl.selMnu;
  gl.selSys = gl.selGrp = gl.selOpt = 0;
  gl.sftKeyChg2 = 0;
  gl.menu_title = g.japan ? "MENU" : "Menu";
  g.menu.kill_menu();
}
