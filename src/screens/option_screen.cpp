// The options screen: the pages of settings, their changes, the music
// player and the way back to the title or the system screen.
#include "field/field.h"
#include "screens/option_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "render/render.h"
#include "screens/title_screen.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kSelect = 0x400;
// Keys 12 and 13, which draw() requests for the page arrows, arrive as these two bits: 1 << 12 is
// 0x1000 and 1 << 13 is 0x2000.
constexpr int64_t kPageUp = 0x1000, kPageDown = 0x2000;
// The union of kUp, kDown, kRight, kLeft and kSelect: 0x1 + 0x8 + 0x40 + 0x80 + 0x400. Back and
// the page arrows are left out, so they do not shut out the touch keys in frame().
constexpr int64_t kDirOrDecide = 0x4C9;
constexpr int kSndCursor = 22, kSndDecide = 23;
// Key numbers are bit positions in joy and joyTrg. Rows take 16 to 19 and the two gauges 51 and
// 52, so the numbers must not overlap the bits above.
constexpr int kKeyVersion = 25, kKeyRow0 = 16, kKeyGauge0 = 51;
constexpr int kKeyKeypad = 29;  // the foot's "External keypad" button over the title
constexpr int kPageW = 960;
// The gauge ends at 359 + 504 = 863, the same right edge as the value boxes (443 + 420).
// list_keys() measures touches from kGaugeX and draw_rows() draws there, so both must use these
// values.
constexpr int kGaugeX = 359, kGaugeW = 504;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494;
// The build's own stamp, which the version line shows when tapped.
constexpr std::string_view kBuildStamp = "MH build " __DATE__;

// The shift is done in 64 bits because the gauge keys lie above bit 31, where shifting a plain int
// would be undefined.
constexpr int64_t bit(int k) { return int64_t{1} << k; }

}  // namespace

namespace {

// The sign-in service's row has no choice in this build ("-------" for both
// values): both row lists leave it out. Its system byte stays as it is.
constexpr int kOptSignIn = 26;
// The result is one entry shorter than the table, so the number must stand in it exactly once.
// Without it the bound on k drops the last entry instead of writing past the end; with two of them
// a trailing 0 would be left, which is a real option number.
template <size_t N>
constexpr std::array<int8_t, N - 1> without_sign_in(const std::array<int8_t, N>& a) {
  std::array<int8_t, N - 1> out{};
  size_t k = 0;
  for (int8_t v : a)
    if (v != kOptSignIn && k < N - 1) out[k++] = v;
  return out;
}
constexpr auto kRowsNormal = without_sign_in(FeatureTables::opt_dat_idx_nor);
constexpr auto kRowsCleared = without_sign_in(FeatureTables::opt_dat_idx_clr);

}  // namespace

// The span points at constants, so it stays valid, but the list depends on the cleared flag. Take
// row counts from here rather than keeping them.
std::span<const int8_t> OptionScreen::rows(const GameLib& gl) {
  if (gl.sys_save[sys::kGameCleared] != 0) return kRowsCleared;
  return kRowsNormal;
}

// With 17 rows the page at 16 shows 17 % 4 = 1 row, with 18 rows it shows 2, and a full page shows
// 4. s must be a page start, a multiple of 4.
int OptionScreen::page_rows(int s, int n) {
  if (s == 0) return 3;  // the first page leaves out the voice volume (row 3)
  if (n % 4 != 0 && s >= n / 4 * 4) return n % 4;
  return 4;
}

// For 17 or 18 rows this is 16; for exactly 16 it is 12, since n / 4 * 4 would then name an empty
// page.
int OptionScreen::last_page(int n) { return n % 4 == 0 ? n - 4 : n / 4 * 4; }

// The value stops at an end before it wraps: 95 with a step of 20 gives 100, and only the next
// step right gives 0. Going left, 15 gives 0 and then 100.
int OptionScreen::volume_step(int v, int step, bool left) {
  if (left) return v == 0 ? 100 : std::max(v - step, 0);
  return v == 100 ? 0 : std::min(v + step, 100);
}

// Both divisions round down, so the middle of the gauge, 252, gives 32767 and then 49. The clamp
// lets a finger slide past either end: anything left of it gives 0, and 504 or more gives exactly
// 100.
int OptionScreen::gauge_volume(int p) { return ((std::clamp(p, 0, kGaugeW) * 65535 / kGaugeW) * 100) / 65535; }

int OptionScreen::next_value(int opt, int v, int count) {
  // The difficulty alternates between Easy and Tough: Normal is never offered.
  if (opt == kOptDifficulty) return v < 2 ? 2 : 0;
  // A value already past the last choice also returns to 0, so a stray byte in the record comes
  // back into range on the first press.
  return v < count - 1 ? v + 1 : 0;
}

void OptionScreen::store(gameSystem& g, GameLib& gl) {
  if (g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size())) >= 0) return;
  plat::log_error("the system record could not be written: the settings just changed are not stored");
  plat::log_once("settings-not-stored", "settings could not be stored; they hold until the game is closed");
}

// Gives -1 for a row outside the list. change() and draw() test for it; list_keys() asks only for
// rows 0 and 1 there.
int OptionScreen::option_at(const GameLib& gl, int row) const {
  const auto r = rows(gl);
  if (row < 0 || row >= static_cast<int>(r.size())) return -1;
  return r[static_cast<size_t>(row)];
}

// The difficulty cannot be changed over the title.
bool OptionScreen::locked(const GameLib& gl, int row) const {
  return gl.title_jump != 0 && option_at(gl, row) == kOptDifficulty;
}

void OptionScreen::enter(GameLib& gl) {
  Menu& m = g.menu;
  gl.selMax = 19;
  gl.selXlen = 1;
  gl.selVec = 0;
  gl.selNum = 0;
  gl.selLoopMode = 0;
  gl.selOpt = gl.selOptSta = 0;
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  gl.genCnt = 0;
  gl.selSubMnu = 0;
  gl.selGrp = 4;
  gl.selEqu = 0;
  // selItm tells the two states of the screen apart: 0 is the list of rows, anything else the
  // music player. frame(), draw() and leave() all branch on it.
  gl.fs().selItm = 0;
  gl.selPos = 0;
  gl.opt_sound_chg_flg[0] = gl.opt_sound_chg_flg[1] = 0;
  // bk_bgm is the tune draw() asks for each frame, and the player changes it. bk_bgm2 keeps the
  // tune that ran on entry, so closing the player can put it back.
  gl.bk_bgm = gl.bk_bgm2 = g.shared_data.bgm_no;
  gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
  // -1 means no jump target: a finished slide then lands on the neighbouring page. 0 is a real
  // target, the first page, so it cannot serve as the empty value.
  gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
  m.page_window_touch_init();
  licence.init(gl);
  if (gl.title_jump != 0) gl.gamPha = pha::kOptions;
  else gl.sub_cock_draw_cancel_flg = 1;
}

// dir 1 goes to the page before and -1 to the page after. Only the direction and perhaps a target
// are set here; menu_flick_ctrl() in frame() moves the slide, and selOptSta changes when it ends.
void OptionScreen::slide_to(GameLib& gl, int dir) {
  const int n = static_cast<int>(rows(gl).size());
  const int L = last_page(n);
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = dir;
  // From the first page back, or from the last page on, the slide wraps.
  if (dir > 0 && gl.selOptSta == 0) gl.menu_flick_jump_idx = L;
  // With 18 rows the last page starts at 16, so going on from there targets row 0 instead of 20.
  if (dir < 0 && gl.selOptSta >= L) gl.menu_flick_jump_idx = 0;
}

// Fills the song numbers and names side by side, so index i means the same song in both. The
// number table may hold at most 40 songs, the size of songs_, and the name table needs at least as
// many entries.
void OptionScreen::player_open(GameLib& gl) {
  const bool ja = g.japan;
  const auto& names = ja ? TitleTables::sound_test_str_tbl : TitleTables::e_sound_test_str_tbl;
  gl.fs().selItm = 1;
  gl.selPos = 1;
  gl.have_item_list_max = static_cast<int16_t>(TitleTables::sound_test_num_tbl.size());
  for (size_t i = 0; i < TitleTables::sound_test_num_tbl.size(); ++i) {
    gl.have_item_list[i] = TitleTables::sound_test_num_tbl[i];
    songs_[i] = std::string(names[i]);
  }
  gl.itemIdx = 0;
  // One entry past the last song is cleared, so have_item_list needs room for one more than the
  // song count.
  gl.have_item_list[static_cast<size_t>(gl.have_item_list_max)] = 0;
  g.menu.MenuInput::dram_roll_init(2, 1, 300, 262, gl.have_item_list.data(), songs_.data(), nullptr,
                                   static_cast<int>(songs_.size()), 300, 60, gl.have_item_list_max, 5, -2, 2);
}

// selPos is the focus: 0 for Stop, 1 for the drum of songs, 2 for Play. A tap on a button moves
// the focus there and counts as a press in the same frame.
void OptionScreen::player_ctrl(GameLib& gl, bool taps) {
  Device& d = g.device;
  bool press = false;
  const int tap = taps ? d.get_sc_key_idx(gl.joyTrg) : -1;
  if (tap == 0 || tap == 1) {
    gl.selPos = tap == 0 ? 0 : 2;
    press = true;
  }
  // Taken before the drum runs, because dram_item_list_ctrl() can add kSelect to joyTrg. Comparing
  // the two tells a tap on a song from the decide key.
  const int64_t before = gl.joyTrg;
  // The drum gets the direction keys only while it has the focus; on Stop or Play it gets 0 and
  // does not turn from them.
  gl.itemIdx = g.menu.dram_item_list_ctrl(gl, 2, gl.selPos == 1 ? gl.joyCnt : 0);
  const bool picked = (gl.joyTrg & kSelect) != 0 && (before & kSelect) == 0;  // a tap on a song
  if (press || (gl.joyTrg & kSelect) != 0) {
    // A tapped song plays even if the focus is on Stop, hence the test of picked.
    if (gl.selPos == 0 && !picked) {
      d.snd_req_sub(kSndDecide, 1);
      // Without the -1, draw() would request the tune again in the same frame and Stop would have
      // no effect.
      gl.bk_bgm = -1;
      d.bgm_stop();
    } else {
      d.snd_req_sub(kSndDecide, 1);
      const int n = std::max<int>(gl.have_item_list_max, 1);
      // itemIdx may be negative or beyond the list, so it is folded into 0..n-1: with 10 songs, -1
      // becomes 9 and 12 becomes 2. The lower bound of 1 on n avoids a division by zero.
      gl.bk_bgm = gl.have_item_list[static_cast<size_t>(((gl.itemIdx % n) + n) % n)];
      d.bgm_req(gl.bk_bgm);
    }
    return;
  }
  const int was = gl.selPos;
  // Adding 2 modulo 3 steps back without going negative: from 0 to 2, from 2 to 1.
  if (gl.joyCnt & kLeft) gl.selPos = (gl.selPos + 2) % 3;
  else if (gl.joyCnt & kRight) gl.selPos = (gl.selPos + 1) % 3;
  if (gl.selPos != was) d.snd_req_sub(kSndCursor, 1);
}

// Reads one frame of input for the list. It does not change a setting on a press: it reports a tap
// on the selected row through press, and frame() then calls change(). Volumes are the exception
// and are altered here at once.
void OptionScreen::list_keys(GameLib& gl, bool taps, bool& press) {
  Device& d = g.device;
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg;
  const int n = static_cast<int>(rows(gl).size());
  if (taps && (trg & bit(kKeyVersion)) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    gl.selEqu ^= 1;
  }
  if (taps && gl.title_jump != 0 && (trg & bit(kKeyKeypad)) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    gl.gamPha = pha::kPadSetupStart;
    return;
  }
  // A touch on the gauge of the other volume row selects that row first, so the gauge code below,
  // which looks at selOpt, follows the finger in the same frame.
  for (int r = 0; r < 2 && taps; ++r)
    if ((trg & bit(kKeyGauge0 + r)) != 0 && gl.selOpt != r) {
      gl.selOpt = r;
      d.snd_req_sub(kSndCursor, 1);
    }
  for (int j = 0; j < 4 && taps; ++j) {
    if ((trg & bit(kKeyRow0 + j)) == 0) continue;
    const int row = gl.selOptSta + j;
    // The first tap on a row selects it and a second one presses it. The test against n ignores
    // places below the last row of a short page.
    if (row == gl.selOpt) {
      press = true;
    } else if (row < n) {
      gl.selOpt = row;
      d.snd_req_sub(kSndCursor, 1);
    }
  }
  const int k = page_rows(gl.selOptSta, n);
  // Moving to another row restarts the volume acceleration, so a new gauge does not begin with a
  // large step.
  if (gl.joyCnt & (kUp | kDown)) {
    m.opt_csr_ctrl(gl, 4, k);
    gl.genCnt = 0;
  }
  const bool volume = gl.selOpt == 0 || gl.selOpt == 1;
  // The page arrows turn the page from any row: on a volume row left and
  // right set the volume, but a tap on an arrow still pages.
  if ((trg & kPageUp) != 0) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, 1);
  } else if ((trg & kPageDown) != 0) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, -1);
  } else if (volume) {
    const int opt = option_at(gl, gl.selOpt);
    const auto byte = static_cast<size_t>(FeatureTables::sys_sav_tbl[static_cast<size_t>(opt)]);
    if (gl.joyCnt & (kLeft | kRight)) {
      // The step grows by one each time left or right is reported, up to 20: from 50 to the right
      // the volume goes 51, 53, 56, 60. Releasing both directions sets it back.
      gl.genCnt = std::min(gl.genCnt + 1, 20);
      const int v = volume_step(gl.sys_save[byte], gl.genCnt, (gl.joyCnt & kLeft) != 0);
      // The volume goes into the record in memory and to the device, but is not written out here.
      // It reaches storage with the next store(), at the latest on leaving.
      gl.sys_save[byte] = static_cast<int8_t>(v);
      d.snd_vol_chg_idx(opt, v);
    } else if ((gl.joy & (kLeft | kRight)) == 0) {
      gl.genCnt = 0;
    }
    // The gauge follows the finger; the SE gauge plays its sound once on release.
    const int r = gl.selOpt;
    if (gl.joy & bit(kKeyGauge0 + r)) {
      // Takes the finger's x to the gauge's own scale by removing the screen offset and the
      // gauge's left edge. With no offset, a touch at 611 gives 252 and so a volume of 49.
      const int p = g.shared_data.analog_gage_x_w[static_cast<size_t>(r + 1)] - g.core.screen_ofx - kGaugeX;
      const int v = gauge_volume(p);
      // A finger resting on one value makes no further calls to the device and does not set the
      // release flag.
      if (v != gl.sys_save[byte]) {
        gl.sys_save[byte] = static_cast<int8_t>(v);
        d.snd_vol_chg_idx(opt, v);
        gl.opt_sound_chg_flg[static_cast<size_t>(r)] = 1;
      }
    }
  } else if ((gl.joyCnt & kLeft) != 0) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, 1);
  } else if ((gl.joyCnt & kRight) != 0) {
    d.snd_req_sub(kSndCursor, 1);
    slide_to(gl, -1);
  }
  // Both gauges are checked, not just the selected one, so a flag is cleared on release even when
  // the selection has moved on meanwhile.
  for (int r = 0; r < 2; ++r)
    if ((gl.joy & bit(kKeyGauge0 + r)) == 0 && gl.opt_sound_chg_flg[static_cast<size_t>(r)] != 0) {
      gl.opt_sound_chg_flg[static_cast<size_t>(r)] = 0;
      if (r == 1) d.snd_req_sub(kSndCursor, 1);
    }
}

// Presses on the volume rows, on a locked row or outside the list are dropped before the sound.
// Key place and the sound test open their own views and return without a write, as no byte has
// changed yet.
void OptionScreen::change(GameLib& gl) {
  Device& d = g.device;
  const int opt = option_at(gl, gl.selOpt);
  if (opt < 0 || gl.selOpt < 2 || locked(gl, gl.selOpt)) return;
  d.snd_req_sub(kSndDecide, 1);
  if (opt == kOptKeyPlace) {
    g.menu.menu_setting_init(gl);
    return;
  }
  if (opt == kOptSoundTest) {
    player_open(gl);
    return;
  }
  const int byte = FeatureTables::sys_sav_tbl[static_cast<size_t>(opt)];
  // A negative entry in sys_sav_tbl means the option has no byte in the record, so there is
  // nothing to step or store.
  if (byte < 0) return;
  const auto b = static_cast<size_t>(byte);
  const int v = next_value(opt, gl.sys_save[b], FeatureTables::opt_idx_cnt[static_cast<size_t>(opt)]);
  gl.sys_save[b] = static_cast<int8_t>(v);
  if (opt == kOptVibration) d.vib_time_set(v == 1 ? 3 : 99);
  // The four key modes are also kept as two pairs: 0 and 1 go to kPadLayout as they are, 2 and 3
  // go to kPadSize as 0 and 1. Mode 3 thus stores a size of 1 and leaves the layout alone.
  if (opt == kOptKeyMode) {
    g.field.ply_next_pos_init(gl);
    if (v == 3) {
      // The enlarged pad stays on the screen.
      const int w = Tables::image_file_size[4] * 120 / 100, h = Tables::image_file_size[5] * 120 / 100;
      // The pad is measured at 120 percent against a limit of 426 by 270. If it is 120 wide at x
      // 320, it would end at 440, so 306 is passed; an axis that fits passes 9999. o is a
      // reference, so key_pos_save() below reads the offsets as they stand after key_pos_chg().
      const KeyOfs& o = g.shared_data.key_disp_ofs[0];
      d.key_pos_chg(o.ofsX + w > 426 ? 426 - w : 9999, o.ofsY + h > 270 ? 270 - h : 9999);
      d.key_pos_save(gl, o.ofsX, o.ofsY);
    }
    // The pad-change button switches between the two kinds last chosen.
    if (v >= 2) gl.sys_save[sys::kPadSize] = static_cast<int8_t>(v - 2);
    else gl.sys_save[sys::kPadLayout] = static_cast<int8_t>(v);
  }
  // The write comes last so that the pad bytes set above go out in the same record as the key
  // mode.
  store(g, gl);
}

void OptionScreen::title_leave(GameLib& gl) {
  Device& d = g.device;
  gl.gamPha = gl.bk_gamPha;
  d.bgm_req(gl.bk_bgm);
  gl.sftKeyChg = 3;
  // title_jump must still be set here, as it decides whether the title's cursor is put back; it is
  // cleared further down.
  if (gl.title_jump != 0) {
    gl.sftKeyChg2 = 7;
    TitleScreen::menu_cursor_back(gl);
  }
  d.vib_time_set(99);
  g.script.txt_spd_chg(gl);
  // The difficulty chosen in the system record takes effect for the scripts here and in leave(),
  // not at the moment the row is changed.
  gl.scr_flg[flg::kDifficulty] = gl.sys_save[sys::kDifficultyCopy];
  gl.title_jump = 0;
  store(g, gl);
  gl.title_menu_end_flg = 0;
}

// Runs the screen in a fixed order: licence buttons, then flicks and page dots, then keys, then
// the running slide, and over the title the way back. Keys are read only in a frame where no slide
// runs or starts, so a press cannot hit a row of a page that is moving away.
void OptionScreen::frame(GameLib& gl) {
  Device& d = g.device;
  Menu& m = g.menu;
  // The licence buttons take their input first; while the notice is open
  // or the rights button waits, the options read none.
  licence.ctrl(gl);
  const bool input = gl.menu_act_time == 0 && gl.title_menu_end_flg == 0 && (gl.selGrp != 0 || gl.title_jump != 0) &&
                     !licence.font_active();
  if (input && gl.vib_cnt != 0) {
    // While the pad vibrates the screen waits, and its blinking with it.
    --gl.sysTim;
    gl.curTim = gl.sysTim % 3;
  } else if (input) {
    const int n = static_cast<int>(rows(gl).size());
    const int L = last_page(n);
    // Rounds up, so a short last page gets its own dot: 17 rows make (17 + 3) / 4 = 5 pages.
    const int pages = (n + 3) / 4;
    // A finger dragging a volume gauge moves sideways too, so flicks and dots are not checked
    // while the gauge is held.
    const bool gauge_held = (gl.selOpt == 0 || gl.selOpt == 1) && (gl.joy & bit(kKeyGauge0 + gl.selOpt)) != 0;
    bool slide_started = false;
    if (gl.fs().selItm == 0 && !gauge_held) {
      // Read before menu_flick_chk(), which may itself start a slide; afterwards a new slide could
      // not be told from one already running.
      const bool sliding = gl.menu_pos_spd_x != 0;
      const int f = m.menu_flick_chk(gl, gl.selOptSta, L);
      // The results 3 and 2 are the turns past an end: 3 jumps to the last page and 2 to the
      // first. Other flicks keep no target and go to the neighbour.
      if (f == 3) {
        gl.menu_pos_add_x = 0;
        gl.menu_pos_spd_x = 1;
        gl.menu_flick_jump_idx = L;
      } else if (f == 2) {
        gl.menu_pos_add_x = 0;
        gl.menu_pos_spd_x = -1;
        gl.menu_flick_jump_idx = 0;
      }
      slide_started = f != 0 && !sliding;
      if (f == 0) {
        const int dot = m.page_window_touch_ctrl(480, 127, 28, 36, pages, gl.selOptSta / 4);
        // Dots count from 1, so dot 3 means the page starting at row 8. A tap on the dot of the
        // page already shown starts nothing and just resets the touch.
        if (dot > 0 && (dot - 1) * 4 != gl.selOptSta) {
          d.snd_req_sub(kSndDecide, 1);
          gl.menu_flick_jump_idx = (dot - 1) * 4;
          gl.menu_pos_add_x = 0;
          gl.menu_pos_spd_x = gl.menu_flick_jump_idx > gl.selOptSta ? -1 : 1;
          slide_started = true;
        } else if (dot > 0) {
          m.page_window_touch_init();
        }
      }
    }
    if (!slide_started && gl.menu_pos_spd_x == 0) {
      // A direction or decide key in this frame shuts out the touch keys.
      const bool taps = (gl.joyCnt & kDirOrDecide) == 0;
      if (gl.fs().selItm != 0) {
        player_ctrl(gl, taps);
      } else {
        bool press = false;
        list_keys(gl, taps, press);
        // The speed is tested again because list_keys() may have started a slide; without it, a
        // decide key in the same frame would change a row on the page being left.
        if (gl.menu_pos_spd_x == 0 && (press || (gl.joyTrg & kSelect) != 0)) change(gl);
      }
    }
    int sta = gl.selOptSta;
    // A non-zero result means the slide has arrived. A jump target wins over the start in sta and
    // is then cleared, or the next plain turn would land on it again. The cursor goes to the first
    // row of the new page.
    if (m.menu_flick_ctrl(gl, sta, 4) != 0) {
      gl.selOptSta = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : sta;
      gl.menu_flick_jump_idx = -1;
      gl.selOpt = gl.selOptSta;
      gl.genCnt = 0;
    }
  }
  // From the menu stack the way back goes through leave(); the rest of this method is for the
  // title.
  if (gl.title_jump == 0) return;
  if (gl.menu_act_time == 0 && gl.title_menu_end_flg == 0 && (gl.joyTrg & kBack) != 0 && gl.sub_menu_flg == 0) {
    d.snd_req_sub(kSndDecide, 1);
    if (gl.fs().selItm != 0) {
      gl.fs().selItm = 0;
      gl.bk_bgm = gl.bk_bgm2;
    } else {
      // Leaving takes two steps: this frame only sets the flag, which also blocks further input,
      // and a later frame calls title_leave() once menu_act_time is 0.
      gl.title_menu_end_flg = 1;
      gl.sftKeyChg = 0;
    }
    return;
  }
  if (gl.menu_act_time == 0 && gl.title_menu_end_flg != 0) title_leave(gl);
}

void OptionScreen::leave(GameLib& gl) {
  Device& d = g.device;
  Menu& m = g.menu;
  if (gl.fs().selItm != 0) {
    gl.fs().selItm = 0;
    gl.bk_bgm = gl.bk_bgm2;
    return;
  }
  // The volume rows do not store by themselves, so this write is what keeps a volume changed last.
  store(g, gl);
  g.script.txt_spd_chg(gl);
  gl.scr_flg[flg::kDifficulty] = gl.sys_save[sys::kDifficultyCopy];
  d.bgm_req(gl.bk_bgm);
  gl.sub_cock_draw_cancel_flg = 0;
  m.kill_menu();
}

// Draws the page starting at start, moved sideways by gx. With keys false, during a slide, it
// requests no touch areas and highlights no row.
void OptionScreen::draw_rows(GameLib& gl, int start, int gx, bool keys) {
  Render& r = g.render;
  Device& d = g.device;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto list = rows(gl);
  const int n = static_cast<int>(list.size());
  if (start < 0 || start >= n) return;
  const int k = page_rows(start, n);
  // The first page has three rows instead of four, so it is moved down by half the row spacing of
  // 102.
  const int mshift = start == 0 ? 51 : 0;
  const auto& labels = ja ? FeatureTables::opt_idx_str : FeatureTables::e_opt_idx_str;
  const auto& values = ja ? MenuTextTables::opt_dat_str : MenuTextTables::e_opt_dat_str;
  for (int j = 0; j < k; ++j) {
    // Row 3 (the voice volume) never shows: the first page skips it.
    const int row = start == 0 ? j : start + j;
    if (row >= n) break;
    const int opt = list[static_cast<size_t>(row)];
    const int y = 102 * (j + 1) + mshift;
    const bool sel = row == gl.selOpt && keys;
    const bool lock = locked(gl, row);
    if (keys && gl.fs().selItm == 0) {
      if (row < 2) {
        const int ky = row == 0 ? 236 : 338;
        // An unselected volume row takes touches over the whole width, which select it. Once
        // selected, only the gauge with 50 pixels on either side (309 to 913) reacts. The other
        // rows do the same with their value box.
        if (sel) d.sys_key_req(kKeyGauge0 + row, 309, ky, 604, 42, 1, 2);
        else d.sys_key_req(kKeyGauge0 + row, 0, ky, 960, 42, 1, 2);
      } else if (sel) {
        d.sys_key_req(kKeyRow0 + j, 443, y + 69, 420, 70, 1, 2);
      } else {
        d.sys_key_req(kKeyRow0 + j, 0, y + 69, 960, 70, 1, 2);
      }
    }
    if (sel) {
      // The highlight pulses while the list has the focus and stays still at 100 while the player
      // is open.
      const int t = gl.fs().selItm != 0 ? 100 : r.icade_col_par_get();
      r.setColor(t * 128 / 100, t * 128 / 100, t * 255 / 100, 0x7F);
      r._fillRect(gx + 4, y + 69, 948, 70);
    }
    const std::string_view label = labels[static_cast<size_t>(opt)];
    r.__setColor(gl, lock ? kGrey : kWhite);
    r.drawString_sub(gl, label, gx + 105, y + 95, 8);
    if (row < 2) {
      const int byte = FeatureTables::sys_sav_tbl[static_cast<size_t>(opt)];
      m.vol_gage_draw(gl, gl.sys_save[static_cast<size_t>(byte)], 100, gx + kGaugeX, row == 0 ? 236 : 338, kGaugeW);
      continue;
    }
    const int mode = sel ? 0x4010 : 16;
    r.window_draw(gl, gx + 443, y + 69, 420, 70, mode, sel ? (gl.fs().selItm != 0 ? 0 : 4) : 0, lock ? 50 : 100);
    std::string_view text;
    if (lock) {
      text = ja ? "－－－" : "---";
    } else {
      const int byte = FeatureTables::sys_sav_tbl[static_cast<size_t>(opt)];
      // A row without a byte shows its first text. A value beyond the texts leaves the box empty
      // instead of reading past the table.
      const int v = byte < 0 ? 0 : gl.sys_save[static_cast<size_t>(byte)];
      const auto& row_texts = values[static_cast<size_t>(opt)];
      if (v >= 0 && static_cast<size_t>(v) < row_texts.size()) text = row_texts[static_cast<size_t>(v)];
    }
    const bool yellow = sel && !lock && (gl.selGrp != 0 || gl.title_jump != 0);
    r.__setColor(gl, lock ? kGrey : yellow ? kYellow : kWhite);
    r.drawString_sub(gl, text, gx + 653, y + 92, 9);
  }
  r.__setColor(gl, kWhite);
}

void OptionScreen::draw_player(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  r.setColor(0, 0, 0, 0x7F);
  r._fillRect(0, 0, 960, 640);
  r.window_draw(gl, 0, 190, 960, 345, 1, 5, 100);
  m.dram_area_set(2, 321, 249, 271, 185, 400, 362);
  m.dram_roll_item_draw(gl, 2, 321, 249, gl.itemIdx, 1, 6);
  r.old_font_size = r.font_size;
  r.set_font_type2(30);
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl, ja ? "選曲してください" : "Please select a song", 480, 200, 9);
  r.set_font_type2(24);
  const bool cursor = gl.sys_save[sys::kPadCursorShown] != 0;
  struct Btn {
    std::string_view ja, en;
    int x, tx, key, pos;
  };
  static constexpr Btn kButtons[] = {{"停止", "Stop", 80, 160, 14, 0}, {"再生", "Play", 720, 800, 15, 2}};
  for (const Btn& b : kButtons) {
    // A button is lit only when the record says the pad cursor is shown; with touch alone neither
    // stands out.
    const bool lit = cursor && gl.selPos == b.pos;
    m.draw_win_cur_area(gl, b.x, 331, 160, 100, lit ? 0x4010 : 16, lit ? 4 : 0, 100, b.key);
    r.__setColor(gl, lit ? kYellow : kWhite);
    r.drawString_sub(gl, ja ? b.ja : b.en, b.tx, 369, 9);
  }
  r.__setColor(gl, kWhite);
  r.set_font_type2(24);
}

void OptionScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto list = rows(gl);
  const int n = static_cast<int>(list.size());
  const int pages = (n + 3) / 4;
  const int slide = gl.menu_pos_add_x;
  const bool sliding = gl.menu_pos_spd_x != 0;
  if (gl.title_jump == 0) m.draw_menu_back(gl);
  // Page dots.
  const int page = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx / 4 : gl.selOptSta / 4;
  m.page_window_draw(gl, 480, 127, 28, 36, pages, page, slide, kPageW);
  // Description box.
  r.window_draw(gl, 6, 8, 948, 104, 4, 1, 100);
  if (!sliding) {
    r.__setColor(gl, kWhite);
    gl.shadow_col = 0;
    if (locked(gl, gl.selOpt)) {
      r.drawString_sub(gl, ja ? "タイトルでは変更できません。" : "This cannot be changed from the title.", 480, 16, 9);
    } else {
      const int opt = option_at(gl, gl.selOpt);
      const auto& lines = ja ? FeatureTables::opt_setumei_tbl : FeatureTables::e_opt_setumei_tbl;
      // Each option has three lines in a flat table: option 4 uses entries 12, 13 and 14.
      for (int i = 0; i < 3 && opt >= 0; ++i)
        r.drawString_sub(gl, lines[static_cast<size_t>(opt * 3 + i)], 480, 16 + 30 * i, 9);
    }
  }
  // Requested each frame, so resetting bk_bgm when the player closes is enough to bring the old
  // tune back. -1, set by Stop, keeps it silent.
  if (gl.bk_bgm >= 0) d.bgm_req(gl.bk_bgm);
  d.drag_area_set_sub(0, 0, 0, 960, 640, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);
  // Rows: while a slide runs, the page it leaves and the page it brings side by side.
  if (sliding) {
    const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
    // What is queued so far is flushed before the drawing area changes, and the moving rows are
    // flushed before it is set back, so each part is drawn under its own settings.
    r.req_flush(1);
    r.g2d_req_init(zoom > 0 ? zoom : 1.0f, 0, 0, 960, 640, 480, 320);
    r.clip_enable_flg = false;
    const int L = last_page(n);
    const int from = gl.selOptSta;
    int to = gl.menu_flick_jump_idx;
    if (to < 0) to = gl.menu_pos_spd_x < 0 ? from + 4 : from - 4;
    // The incoming page stands one screen width to the right when going forward. With a slide of
    // -300 the old page is at -300 and the new one at 660.
    const int X = gl.menu_pos_spd_x < 0 ? 1 : -1;
    draw_rows(gl, from, slide, false);
    draw_rows(gl, std::clamp(to, 0, L), slide + X * kPageW, false);
    r.req_flush(1);
    r.g2d_req_init(zoom > 0 ? zoom : 1.0f);
    r.clip_enable_flg = true;
  } else {
    draw_rows(gl, gl.selOptSta, 0, true);
  }
  // Page arrows.
  const int wob = (gl.sysTim / 4) % 4;
  r.draw_ptn_sub2(gl, 244, 10 - wob, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 245, 900 + wob, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  d.sys_key_req(12, 10, 290, 50, 60, 1, 2);
  d.sys_key_req(13, 895, 290, 50, 60, 1, 2);
  // Foot line: the version, or the build's stamp.
  r.__setColor(gl, kWhite);
  if (gl.selEqu == 1) r.drawString_sub(gl, kBuildStamp, 40, 610, 8);
  else r.drawString_sub(gl, d.ver_str, 40, 610, 8);
  // The touch area grows from 150 to 306 while the stamp is shown in place of the version.
  d.sys_key_req(kKeyVersion, 30, 595, gl.selEqu == 1 ? 306 : 150, 46, 1, 2);
  // Over the title the foot centres the external keypad's button, and the
  // licence buttons stand in the gap above it.
  const bool keypad_button = gl.title_jump != 0 && gl.fs().selItm == 0;
  if (keypad_button) {
    m.draw_win_cur_area(gl, 360, 590, 240, 46, 16, 0, 100, kKeyKeypad);
    r.__setColor(gl, kWhite);
    r.setFont(0, 20);
    r.drawString_sub(gl, ja ? "外部キーパッド" : "External keypad", 480, 600, 9);
    r.setFont(0, 24);
  }
  if (gl.fs().selItm != 0) draw_player(gl);
  licence.draw(gl, keypad_button ? LicenceButtons::kTitleLift : 0);
}
