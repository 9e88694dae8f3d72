/*
 * Turns a gamepad, or the keyboard when no pad is connected, into key bits and moves a cursor over
 * the on-screen buttons. icade_key_ctrl first sorts the visible buttons into a grid of rows and
 * columns, then dim_key_move_ctrl reads the pad, presses the button under the cursor and steps the
 * cursor. The keys are merged into the GameLib words, so this has to run after the frame's key
 * word is built. The grid, tag and action key requests are cleared at the end of a pass and must
 * be made again before the next one.
 */
#include "device/pads.h"

#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "platform/platform.h"

namespace {
using plat::Key;

constexpr const char* kPrefix = "Android";
constexpr const char* kPlatformName = "Desktop";

// Keyboard keys of the pad buttons when there is no pad.
constexpr std::array<Key, PadInput::PAD_BUTTONS> kPadKeys{Key::Up, Key::Down, Key::Right, Key::Left, Key::A,
                                                          Key::B,  Key::X,    Key::Y,     Key::R,    Key::L,
                                                          Key::P,  Key::M,    Key::H};
// Key codes 4..11 and 16..23: the keyboard-style controller's letters.
constexpr std::array<Key, 8> kDownLetters{Key::Y, Key::H, Key::U, Key::J, Key::I, Key::K, Key::O, Key::L};
constexpr std::array<Key, 8> kUpLetters{Key::T, Key::R, Key::F, Key::N, Key::M, Key::P, Key::G, Key::V};
constexpr std::array<Key, 6> kFunctionKeys{Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F6};
// Key codes 24..27: pad directions up, right, down, left.
constexpr std::array<int64_t, 4> kDirBits{0x1, 0x40, 0x8, 0x80};
// Key codes 28..33: pad buttons A, X, Y, B, LB, RB.
constexpr std::array<int, 6> kCodeButtons{4, 6, 7, 5, 9, 8};

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
constexpr int64_t kActionKey = int64_t{1} << 26;
// The logical button the default pad map leaves free, and the key code of the pad's X button.
constexpr int kFreeButton = 6, kPadXCode = 29;
// These are the key numbers the cursor may stop on: decide itself and the tap keys from 14 to 44.
constexpr int kDecideKey = 10, kFirstTapKey = 14, kLastTapKey = 44;

// The eight directions of a pad angle h (4096 per turn, 0 = right, the
// sectors centred on their directions: h = 303 + the clockwise screen angle).
int64_t sector_bits(int32_t h) {
  // A straight direction is 607 steps wide and a diagonal 417, together a quarter turn of 1024.
  // Right is centred on 303 and down-right on about 815, which is 512 further.
  if (h < 607) return kRight;
  if (h <= 1023) return kDown | kRight;
  if (h <= 1630) return kDown;
  if (h <= 2047) return kDown | kLeft;
  if (h <= 2654) return kLeft;
  if (h <= 3071) return kUp | kLeft;
  if (h <= 3678) return kUp;
  return kUp | kRight;
}

// An axis value scaled by 1000 and truncated, held to the axis range.
int32_t milli(float v) {
  // NaN is the one value unequal to itself. It has to be caught here because converting it to an
  // integer is undefined.
  if (!(v == v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -1.0f, 1.0f) * 1000.0f);
}
}  // namespace

// ---- pad buttons ----------------------------------------------------------------------

std::string PadInput::GetPlatformPrefix() {
  // An empty prefix is the sign for "no pad", and the button readers then use the keyboard. The
  // connection is looked up on each call, so plugging or unplugging takes effect at once.
  if (g.platform.input().pad_connected()) {
    ama_key_str = kPrefix;
  } else {
    if (ama_key_str_back.empty()) ama_key_str_back = kPlatformName;
    ama_key_str.clear();
  }
  return ama_key_str;
}

bool PadInput::trigger_pressed() {
  const std::string p = GetPlatformPrefix();
  if (p.empty()) return false;
  // The trigger counts as pressed from a fifth of its travel, in either sign of the axis.
  return std::fabs(g.platform.input().axis(p + "LTButton")) * 100.0f >= 20.0f;
}

// The trigger is an axis, so its press and release are found by looking at
// it once per polled frame; the latch bit keeps a held trigger from
// reporting a new press in every frame.
void PadInput::l2_latch_step() {
  const long f = g.platform.input().frame();
  // Several callers may ask within one frame. Just the first one evaluates the axis, and the
  // others compare the stored press and release frames with the current one, so they all get the
  // same answer.
  if (f == l2_seen_frame_) return;
  l2_seen_frame_ = f;
  const bool on = trigger_pressed();
  if (on && (l2r2_flg & L2_LATCH) == 0) {
    l2r2_flg |= L2_LATCH;
    l2_press_frame_ = f;
  } else if (!on && (l2r2_flg & L2_LATCH) != 0) {
    l2r2_flg &= ~int64_t{L2_LATCH};
    l2_release_frame_ = f;
  }
}

bool PadInput::Input_GetButton(int n) {
  if (n < 0 || n >= PAD_BUTTONS) return false;
  const plat::InputState& in = g.platform.input();
  const std::string p = GetPlatformPrefix();
  if (p.empty()) return in.key_held(kPadKeys[static_cast<size_t>(n)]);
  // After a decide the pad reads as released until the counter has run out. The keyboard has
  // already returned above and is not affected.
  if (sys_key_clr_time >= 1) return false;
  switch (n) {
    case 0: return in.axis(p + "DpadY") > 0;
    case 1: return in.axis(p + "DpadY") < 0;
    case 2: return in.axis(p + "DpadX") > 0;
    case 3: return in.axis(p + "DpadX") < 0;
    case 10: return trigger_pressed();
    case 11: return false;
    default: return in.button_held(p + ama_key[static_cast<size_t>(n)]);
  }
}

bool PadInput::Input_GetButtonDown(int n) {
  if (n < 0 || n >= PAD_BUTTONS) return false;
  const plat::InputState& in = g.platform.input();
  const std::string p = GetPlatformPrefix();
  if (p.empty()) return in.key_down(kPadKeys[static_cast<size_t>(n)]);
  if (sys_key_clr_time >= 1) return false;
  switch (n) {
    case 0:
    case 1:
    case 2:
    // A held direction therefore reports "down" in each frame. Real direction edges come from
    // real_ana_key_trg, which dim_key_move_ctrl computes.
    case 3: return Input_GetButton(n);  // the D-pad reads its current state
    case 10:
      l2_latch_step();
      return l2_press_frame_ == in.frame();
    case 11: return false;
    default: return in.button_down(p + ama_key[static_cast<size_t>(n)]);
  }
}

bool PadInput::Input_GetButtonUp(int n) {
  if (n < 0 || n >= PAD_BUTTONS) return false;
  const plat::InputState& in = g.platform.input();
  const std::string p = GetPlatformPrefix();
  if (p.empty()) return in.key_up(kPadKeys[static_cast<size_t>(n)]);
  // While the counter runs, each valid pad button reports a release, including the D-pad and
  // button 11, which otherwise never do.
  if (sys_key_clr_time > 0) return true;
  switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 11: return false;
    case 10:
      l2_latch_step();
      return l2_release_frame_ == in.frame();
    default: return in.button_up(p + ama_key[static_cast<size_t>(n)]);
  }
}

float PadInput::get_ana_key_x() {
  const std::string p = GetPlatformPrefix();
  // Without a pad the stick rests at 0, which sends dim_key_move_ctrl down its D-pad branch, where
  // the arrow keys are read.
  return p.empty() ? 0.f : g.platform.input().axis(p + "LeftStickX");
}

float PadInput::get_ana_key_y() {
  const std::string p = GetPlatformPrefix();
  return p.empty() ? 0.f : g.platform.input().axis(p + "LeftStickY");
}

// ---- key codes ----------------------------------------------------------------------------

bool PadInput::key_code_event_down_chk(int code) {
  const plat::InputState& in = g.platform.input();
  if (code >= 4 && code <= 11) return in.key_down(kDownLetters[static_cast<size_t>(code - 4)]);
  if (code >= 16 && code <= 23) return in.key_down(kUpLetters[static_cast<size_t>(code - 16)]);
  // Direction codes use the edges stored by the last dim_key_move_ctrl pass, not the live device.
  // Codes outside the listed ranges, such as 12 to 15, give false.
  if (code >= 24 && code <= 27) return (chk_real_ana_key_trg & kDirBits[static_cast<size_t>(code - 24)]) != 0;
  if (code >= 28 && code <= 33) return Input_GetButtonDown(kCodeButtons[static_cast<size_t>(code - 28)]);
  if (code == 34) return in.key_down(Key::Return);
  if (code >= 35 && code <= 40) return in.key_down(kFunctionKeys[static_cast<size_t>(code - 35)]);
  return false;
}

bool PadInput::key_code_event_up_chk(int code) {
  const plat::InputState& in = g.platform.input();
  if (code >= 4 && code <= 11) return in.key_up(kDownLetters[static_cast<size_t>(code - 4)]);
  if (code >= 16 && code <= 23) return in.key_up(kUpLetters[static_cast<size_t>(code - 16)]);
  if (code >= 24 && code <= 27) {
    const int64_t bit = kDirBits[static_cast<size_t>(code - 24)];
    // A release is a bit that was set in the previous pass and is clear now. With old 0x41 and now
    // 0x40, code 24 (0x1) reports up and code 25 (0x40) does not.
    return (chk_real_ana_key_old & bit) != 0 && (chk_real_ana_key & bit) == 0;
  }
  if (code >= 28 && code <= 33) return Input_GetButtonUp(kCodeButtons[static_cast<size_t>(code - 28)]);
  if (code == 34) return in.key_up(Key::Return);
  if (code >= 35 && code <= 40) return in.key_up(kFunctionKeys[static_cast<size_t>(code - 35)]);
  return false;
}

bool PadInput::key_code_event_now_chk(int code) {
  const plat::InputState& in = g.platform.input();
  if (code >= 4 && code <= 11) return in.key_held(kDownLetters[static_cast<size_t>(code - 4)]);
  if (code >= 16 && code <= 23) return in.key_held(kUpLetters[static_cast<size_t>(code - 16)]);
  if (code >= 24 && code <= 27) return (chk_real_ana_key & kDirBits[static_cast<size_t>(code - 24)]) != 0;
  // Goes through the button numbers: code 29 is index 1, which is pad button 6.
  if (code >= 28 && code <= 33) return Input_GetButton(kCodeButtons[static_cast<size_t>(code - 28)]);
  if (code == 34) return in.key_held(Key::Return);
  if (code >= 35 && code <= 40) return in.key_held(kFunctionKeys[static_cast<size_t>(code - 35)]);
  return false;
}

// ---- the grid --------------------------------------------------------------------------------

int PadInput::dim_cell(int col, int row) const {
  // Positions off the grid read as empty, so the cursor code may step past an edge and test the
  // result.
  if (col < 0 || col >= DIM_COLS || row < 0 || row >= DIM_ROWS) return -1;
  return check_key_dim_tbl[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

// A button the cursor stops on: shown (its slot in use), numbered, and a
// decide or tap key. A slot released at the end of the last frame keeps its
// select number but is no longer on the screen, so it is left out.
bool PadInput::slot_navigable(int slot) const {
  const Device& d = g.device;
  if (slot < 0 || slot >= static_cast<int>(d.sys_button_key.size())) return false;
  const auto& b = d.sys_button_key[static_cast<size_t>(slot)];
  if (b[12] == -1 || b[0] == -1) return false;
  return b[11] == kDecideKey || (b[11] >= kFirstTapKey && b[11] <= kLastTapKey);
}

namespace {
// Orders buttons by row first, then from left to right. Tops are grouped in bands of 4: a button
// at (40, 9) gives 2 * 1024 + 10 = 2058 and one at (200, 8) gives 2098, so both share band 2. The
// order holds while x / 4 stays below 1024.
int64_t reading_key(const std::array<int64_t, 15>& b) { return (b[1] / 4) * 1024 + b[0] / 4; }
}  // namespace

// Finds the navigable button with the smallest reading key above that of the given slot, or the
// very first one for a negative slot. -1 ends the walk. Of several buttons with the same key just
// the lowest slot is returned, because the search goes on strictly above that key.
int PadInput::chk_dim_near_idx(int slot) {
  const Device& d = g.device;
  const int slots = static_cast<int>(d.sys_button_key.size());
  if (slot >= slots) return -1;
  const bool from_top = slot < 0;
  const int64_t after = from_top ? 0 : reading_key(d.sys_button_key[static_cast<size_t>(slot)]);
  int best = -1;
  int64_t best_key = 0;
  for (int s = 0; s < slots; ++s) {
    if (!slot_navigable(s)) continue;
    const int64_t k = reading_key(d.sys_button_key[static_cast<size_t>(s)]);
    if (!from_top && k <= after) continue;
    if (best < 0 || k < best_key) {
      best = s;
      best_key = k;
    }
  }
  return best;
}

void PadInput::check_dim_key_get() {
  const Device& d = g.device;
  // The grid is rebuilt from nothing in each pass, so buttons that have left the screen cannot
  // stay in it.
  for (auto& col : check_key_dim_tbl) col.fill(-1);
  check_key_dim_x = check_key_dim_y = check_key_dim_x_max = 0;
  check_key_dim_min_x = check_key_dim_min_y = 9999;
  check_key_dim_min_idx = -1;

  bool any = false;
  int64_t band = 0;
  // Ends the current row: keeps the largest row length seen so far, moves to the next row and
  // starts again at column 0.
  auto close_row = [&] {
    check_key_dim_x_max = std::max(check_key_dim_x_max, check_key_dim_x);
    ++check_key_dim_y;
    check_key_dim_x = 0;
  };
  // Each button is visited once: the walk's keys strictly increase.
  for (int s = chk_dim_near_idx(-1); s >= 0; s = chk_dim_near_idx(s)) {
    const auto& b = d.sys_button_key[static_cast<size_t>(s)];
    const int64_t y_band = b[1] / 4;
    // A change of band starts a new row. Tops of 8, 9 and 16 give bands 2, 2 and 4, so the first
    // two buttons form row 0 and the third row 1.
    if (any && y_band > band) close_row();
    if (check_key_dim_y >= DIM_ROWS) {
      // Clearing any keeps the close_row after the loop from counting a row that was never
      // started.
      any = false;  // the grid is full: further rows are not placed
      break;
    }
    // A row longer than the grid keeps its first ten buttons.
    if (check_key_dim_x < DIM_COLS) {
      check_key_dim_tbl[static_cast<size_t>(check_key_dim_x)][static_cast<size_t>(check_key_dim_y)] = s;
      ++check_key_dim_x;
    }
    band = y_band;
    check_key_dim_min_x = static_cast<int32_t>(b[0] / 4);
    check_key_dim_min_y = static_cast<int32_t>(y_band);
    check_key_dim_min_idx = s;
    any = true;
  }
  // The loop closes a row when the next one begins, so the last row has to be closed here.
  if (any) close_row();
  check_key_dim_y_max = check_key_dim_y;

  // A pending jump to a select number.
  if (check_dim_key_csr_num == -1) return;
  // A wait of -1 holds the jump until the grid has at least one row, and the jump then happens in
  // that same pass. A positive wait is counted down first: 3 jumps in the third pass.
  if (check_dim_key_csr_num_chg_wait == -1) {
    if (check_key_dim_y_max > 0) check_dim_key_csr_num_chg_wait = 0;
  } else if (check_dim_key_csr_num_chg_wait > 0) {
    --check_dim_key_csr_num_chg_wait;
  }
  if (check_dim_key_csr_num_chg_wait != 0) return;
  // If no button has the requested number, the cursor goes to the top left cell and the request is
  // still used up.
  int cx = 0, cy = 0;
  for (int r = 0; r < check_key_dim_y_max && r < DIM_ROWS; ++r) {
    for (int c = 0; c < DIM_COLS; ++c) {
      const int s = dim_cell(c, r);
      if (s >= 0 && d.sys_button_key[static_cast<size_t>(s)][12] == check_dim_key_csr_num) {
        cx = c;
        cy = r;
        // Ends the outer loop too, since the break below leaves just the inner one.
        r = DIM_ROWS;
        break;
      }
    }
  }
  check_dim_key_csr_x = cx;
  check_dim_key_csr_y = cy;
  check_dim_key_csr_num = -1;
}

int PadInput::check_dim_csr_idx() {
  // The cursor may point at a cell that the rebuilt grid no longer fills. The result is then -1
  // instead of a select number.
  const int s = dim_cell(check_dim_key_csr_x, check_dim_key_csr_y);
  return s < 0 ? -1 : static_cast<int>(g.device.sys_button_key[static_cast<size_t>(s)][12]);
}

// ---- tags -------------------------------------------------------------------------------------

bool PadInput::tag_requested(int tag) const {
  // Tags are bit numbers in tag_typ_flg. The range check keeps the shift valid, and an unknown tag
  // counts as not requested.
  return tag >= 0 && tag < 31 && ((g.device.tag_typ_flg >> tag) & 1) != 0;
}

int64_t PadInput::tag_removals(int64_t keys) const {
  // Tags 13 to 16 take a direction away from the pad keys. For 13 and 14 dim_key_csr_move sends
  // right or left itself when the cursor wraps sideways, so those keys then mean a page turn.
  if (tag_requested(13)) keys &= ~kRight;
  if (tag_requested(14)) keys &= ~kLeft;
  if (tag_requested(15)) keys &= ~kDown;
  if (tag_requested(16)) keys &= ~kUp;
  return keys;
}

void PadInput::add_trigger(int64_t keys) {
  GameLib& gl = g.gameLibWork;
  // Sets the trigger words but not joy, which dim_key_move_ctrl fills from the held buttons.
  // Marking icade_joy_mem also keeps pad mode on.
  gl.joyTrg |= keys;
  gl.joyAddTrg |= keys;
  gl.joyNowTrg |= keys;
  icade_joy_mem |= keys;
}

int64_t PadInput::dim_key_tag_joy_get(int tag) {
  if (tag == 0) return 0;
  const Device& d = g.device;
  // The first visible slot carrying the tag decides. Tag 0 was turned away above, and no match
  // gives no keys.
  for (size_t s = 0; s < d.sys_button_key.size(); ++s) {
    const auto& b = d.sys_button_key[s];
    if (b[12] != -1 && b[0] != -1 && b[13] == tag) return d.key_idx_flg(static_cast<int>(s));
  }
  return 0;
}

int64_t PadInput::dim_key_tag_dir_btn_get(int64_t mask) {
  const auto& held = g.device.icade_button_selected;  // logical buttons 0 up, 1 right, 2 down, 3 left
  int64_t r = 0;
  // One vertical and one horizontal direction can be combined. Within a pair up goes before down
  // and left before right, provided that the mask has the tag of the preferred one.
  if (((mask >> 7) & 1) && held[0])
    r = dim_key_tag_joy_get(7);
  else if (((mask >> 9) & 1) && held[2])
    r = dim_key_tag_joy_get(9);
  if (((mask >> 10) & 1) && held[3])
    r |= dim_key_tag_joy_get(10);
  else if (((mask >> 8) & 1) && held[1])
    r |= dim_key_tag_joy_get(8);
  return r;
}

void PadInput::btntrg_tag_typ_set() {
  int dir;
  // Just the four straight steps have a direction number. Diagonals and a zero step leave without
  // effect.
  if (sys_menu_csr_add_x == 0 && sys_menu_csr_add_y == -1) dir = 0;
  else if (sys_menu_csr_add_x == 1 && sys_menu_csr_add_y == 0) dir = 1;
  else if (sys_menu_csr_add_x == 0 && sys_menu_csr_add_y == 1) dir = 2;
  else if (sys_menu_csr_add_x == -1 && sys_menu_csr_add_y == 0) dir = 3;
  else return;
  if (tag_requested(11)) icade_btn_num_trg = dir;
  const int tag = 7 + dir;  // 7 up, 8 right, 9 down, 10 left
  // Besides being requested, the direction must be held on the pad, so a step from another source
  // sends no tagged key.
  if (tag_requested(tag) && g.device.icade_button_selected[static_cast<size_t>(dir)])
    add_trigger(dim_key_tag_joy_get(tag));
}

// ---- cursor steps -------------------------------------------------------------------------------

void PadInput::dim_key_csr_move(int dx, int dy) {
  const int rows = std::min(check_key_dim_y_max, DIM_ROWS);
  if (rows < 1 || (dx == 0 && dy == 0)) return;
  int c = check_dim_key_csr_x + dx;
  int r = check_dim_key_csr_y + dy;
  while (r < 0) r += rows;
  // Stepping below the last row goes to the first one. The loop above does the opposite for a step
  // above the first row.
  if (r >= rows) r = 0;
  // Column -1 becomes the last grid column, and the search below slides left to the row's last
  // button. In a row of three buttons, a left step from column 0 goes to 9 and stops at 2 with
  // wrap at -1.
  if (c < 0) c += DIM_COLS;
  int wrap = 0;
  // Every row holds a button in column 0, so the search ends there at the latest.
  for (int guard = 0; dim_cell(c, r) < 0 && guard <= DIM_COLS; ++guard) {
    // A step to the right past the last button starts again at column 0. Other steps slide left to
    // the nearest filled cell.
    if (dx > 0) {
      c = 0;
      wrap = 1;
    } else {
      c = std::max(0, c - 1);
      wrap = -1;
    }
  }
  if (dim_cell(c, r) < 0) return;  // an empty row: stay
  bool silent = false;
  // Only a sideways wrap turns a page: a vertical step into a shorter row
  // slides left without one.
  if (dx != 0) {
    int64_t page = 0;
    if (wrap == 1 && tag_requested(13)) page = kRight;
    if (wrap == -1 && tag_requested(14)) page = kLeft;
    if (page != 0) {
      add_trigger(page);
      icade_page_over = 1;
      // The target cell is stored along with the page turn, and silent keeps the cursor sound off
      // for this step.
      icade_page_over_x = c;
      icade_page_over_y = r;
      silent = true;
    }
  }
  // A step that ends on the same cell, as in a grid with one button, is not reported as a move.
  const bool moved = c != check_dim_key_csr_x || r != check_dim_key_csr_y;
  check_dim_key_csr_x = c;
  check_dim_key_csr_y = r;
  if (moved && g.device.dim_key_flg != 0) g.device.icade_csr_move_num_set(c, r, !silent && icade_cur_snd_ok != 0);
}

// ---- the pad step ------------------------------------------------------------------------------

void PadInput::dim_key_move_ctrl() {
  GameLib& gl = g.gameLibWork;
  Device& d = g.device;

  // 1. Counters and this frame's words.
  if (menu_ok_wait > 0) --menu_ok_wait;
  // Counted down before the pad is read: the 2 set by a decide still blocks the whole next pass,
  // and the pad reads normally in the one after.
  if (sys_key_clr_time > 0) --sys_key_clr_time;
  d.code_escape_on = d.code_menu_on = 0;
  real_ana_key_old = real_ana_key;
  real_ana_key = 0;
  const bool bound = d.dim_key_flg != 0;
  icade_opt_chg_btn = -1;
  icade_page_over = 0;
  icade_joy_mem = 0;
  // Run in each pass even if nobody asks for the trigger, so that its press and release are
  // noticed in the frame they happen.
  l2_latch_step();

  // 2. Stick, else D-pad.
  const int32_t x = milli(get_ana_key_x()), y = milli(get_ana_key_y());
  bool pad_decide = false;
  // The stick counts as resting while both axes stay within 99 thousandths. One axis beyond that
  // is enough to use the stick and ignore the D-pad.
  if (std::abs(x) <= 99 && std::abs(y) <= 99) {
    static constexpr int64_t bits[4] = {kUp, kDown, kRight, kLeft};
    for (int b = 0; b < 4; ++b)
      if (Input_GetButton(b) || Input_GetButtonDown(b)) real_ana_key |= bits[b];
    // Read just while the stick rests, so the decide repeat of step 12 pauses during a push.
    pad_decide = Input_GetButton(4);
  } else {
    // Stick up is +y, which search_deg4096 counts as a quarter turn (1024).
    // The sectors are centred like the virtual pad's (303 - theta), so a
    // push at exactly 45 degrees reads as the diagonal it points at.
    const int32_t theta = Core::search_deg4096(100, 100, (x + 1000) / 10, (y + 1000) / 10);
    // The difference can be negative, and the double modulo brings it into 0..4095. For stick up
    // theta is 1024: 303 - 1024 = -721 becomes 3375, which sector_bits reads as up.
    const int32_t h = ((303 - theta) % 4096 + 4096) % 4096;
    real_ana_key |= sector_bits(h);
  }

  // 3. Copies for the key codes of the controllers.
  chk_real_ana_key = real_ana_key;
  // A press edge: 0x41 now and 0x40 before leaves 0x1.
  real_ana_key_trg = chk_real_ana_key_trg = real_ana_key & ~real_ana_key_old;
  chk_real_ana_key_old = real_ana_key_old;

  // 4. Battle shortcut counters.
  for (int32_t* c : {&battle_auto_wait, &battle_auto_trg, &battle_semi_auto_trg, &battle_waza_trg, &battle_auto_cancel})
    if (*c > 0) --*c;

  // 5. A pad button pressed on a pad-assignment button is handed to the screen.
  if (tag_requested(12) && sys_key_flg == 1 && icade_btn_num > 3) {
    const int s = dim_cell(check_dim_key_csr_x, check_dim_key_csr_y);
    if (s >= 0 && d.sys_button_key[static_cast<size_t>(s)][13] == 12) {
      // Takes the press away from step 7, so a button that is being assigned does not also act.
      // Logical buttons 0 to 3 are the directions and are left out above, so they still move the
      // cursor.
      sys_key_flg = 0;
      icade_opt_chg_btn = icade_btn_num;
      icade_opt_chg_num = static_cast<int32_t>(d.sys_button_key[static_cast<size_t>(s)][12]);
    }
  }

  // 6. Decide pressed or released.
  if (sys_menu_csr_select == 1) {
    sys_key_clr_time = 2;
    sys_key_flg = 0;
    // Moving on from 1 makes a held decide act once. The state stays at 2 until a negative value
    // reports the release.
    sys_menu_csr_select = 2;
    if (bound) {
      // The slot is remembered for the release, because the cursor or the grid may have changed by
      // then.
      sys_menu_csr_select_idx = dim_cell(check_dim_key_csr_x, check_dim_key_csr_y);
      if (sys_menu_csr_select_idx >= 0) {
        const auto& b = d.sys_button_key[static_cast<size_t>(sys_menu_csr_select_idx)];
        d.sys_key_chk(static_cast<int32_t>(b[0]), static_cast<int32_t>(b[1]), 1);
      }
    } else {
      const int64_t k = d.icade_joy_data_get(icade_btn_num);
      // With pad mode off this branch sets no trigger. The keys are still noted in icade_joy_mem,
      // and step 11 then switches pad mode on.
      if (icade_btn_on_cnt > 0) {
        gl.joyTrg |= k;
        gl.joyNowTrg |= k;
      }
      icade_joy_mem |= k;
    }
    // Drops a waiting step, so a decide does not move the cursor as well.
    sys_menu_csr_add_x = sys_menu_csr_add_y = 0;
  } else if (sys_menu_csr_select < 0) {
    sys_key_flg = 0;
    sys_menu_csr_select = 0;
    if (bound && sys_menu_csr_select_idx >= 0 &&
        sys_menu_csr_select_idx < static_cast<int>(d.sys_button_key.size())) {
      const auto& b = d.sys_button_key[static_cast<size_t>(sys_menu_csr_select_idx)];
      d.sys_key_chk(static_cast<int32_t>(b[0]), static_cast<int32_t>(b[1]), 2);
    }
    sys_menu_csr_add_x = sys_menu_csr_add_y = 0;
  }

  // 7. A new pad press.
  if (sys_key_flg == 1) {
    // A timer of 0 makes step 9 move the cursor in this same pass. State 2 then stands for a press
    // already handled, whose step repeats for as long as it is kept.
    sys_move_key_timer = 0;
    sys_key_flg = 2;
    const int64_t k = tag_removals(d.icade_joy_data_get(icade_btn_num));
    add_trigger(k);
    // Has to come before step 9, which clears the step this call reads.
    btntrg_tag_typ_set();
    if (menu_ok_wait < 1) {
      if (d.code_escape_on) {
        // Blocks Back and Menu for the following pass; the counter is lowered at the top of the
        // function.
        menu_ok_wait = 2;
        d.onKeyEventBack(1);
      }
      if (d.code_menu_on) {
        menu_ok_wait = 2;
        d.onKeyEventMenu();
      }
    }
  }

  // 8. Keys of the held pad buttons, and the action key.
  const int64_t m =
      tag_removals(d.icade_joy_data_get(12) | dim_key_tag_dir_btn_get(d.tag_typ_flg & 0x780)) | act_key_bits();
  // These are held keys, so the trigger words stay as they are. The mask 0x780 covers tags 7 to
  // 10, and the action key is joined after the removals.
  gl.joy |= m;
  gl.joyAdd |= m;
  icade_joy_mem |= m;

  // 9. Cursor steps: at once, after 8 frames, then every 4.
  if (sys_key_flg != 0) {
    if (sys_move_key_timer == 0) {
      // The step is cleared after use, so a copy is kept for the repeats.
      sys_menu_csr_add_x_old = sys_menu_csr_add_x;
      sys_menu_csr_add_y_old = sys_menu_csr_add_y;
      dim_key_csr_move(sys_menu_csr_add_x, sys_menu_csr_add_y);
      sys_menu_csr_add_x = sys_menu_csr_add_y = 0;
    } else if (sys_move_key_timer > 7) {
      // The timer goes on from 4 and passes 7 again four passes later. The tagged direction key is
      // sent again with each repeat.
      sys_move_key_timer = 4;
      sys_menu_csr_add_x = sys_menu_csr_add_x_old;
      sys_menu_csr_add_y = sys_menu_csr_add_y_old;
      btntrg_tag_typ_set();
      dim_key_csr_move(sys_menu_csr_add_x, sys_menu_csr_add_y);
      sys_menu_csr_add_x = sys_menu_csr_add_y = 0;
    }
    // State 3 still gets its step in this pass and ends afterwards, so a very short press is not
    // lost.
    if (sys_key_flg == 3) sys_key_flg = 0;
    if (sys_key_wait > 0) --sys_key_wait;
    ++sys_move_key_timer;
  }

  // 10. The requests of the last frame's drawing are used up.
  d.dim_key_flg = 0;
  act_key_req = 0;
  d.tag_typ_flg = 0;
  icade_cur_snd_ok = 1;
  icade_cur_loop_typ = 0;
  d.icase_joy_act_clr();

  // 11. Pad mode.
  if (icade_joy_mem != 0)
    icade_btn_on_cnt = 99999;
  else if (icade_btn_on_cnt >= 1 && icade_btn_on_cnt <= 99998)
    --icade_btn_on_cnt;

  // 12. Decide repeat of a held A: at once, after 6 frames, then every 5.
  gl.joyCntPad = gl.joyPad = 0;
  // Runs down even while A is up. A new press soon after a release therefore waits until the
  // counter is at 4 or less.
  if (gl.joyCntPadCnt > 0) --gl.joyCntPadCnt;
  if (pad_decide) {
    if (gl.joyCntPadCnt == 0) {
      gl.joyCntPad = kDecide;
      gl.joyCntPadCnt = 10;
    } else if (gl.joyCntPadCnt >= 1 && gl.joyCntPadCnt <= 4) {
      gl.joyCntPad = kDecide;
      // Adding 5 to 4 gives 9, and five passes later the counter is back at 4.
      gl.joyCntPadCnt += 5;
    }
    gl.joyPad = kDecide;
  }
}

int64_t PadInput::act_key_bits() {
  if (act_key_req == 0) return 0;
  // Space works with or without a pad, but like the pad buttons just while the action key is
  // requested.
  if (g.platform.input().key_held(Key::Space)) return kActionKey;
  const Device& d = g.device;
  if (d.icade_not_flip_flg) return 0;
  const auto held = [&](int b) { return b >= 0 && b < ExtControllers::ICADE_BUTTONS && d.icade_button_selected[static_cast<size_t>(b)]; };
  // The free button serves as action key while it has no key assigned; its own assignment goes
  // first.
  if (held(kFreeButton) && d.icade_joy_data_idx[kFreeButton] == -1) return kActionKey;
  // Looks up which logical button the pad's X has in the current map. The range check in held
  // covers a result that is no button.
  const int x = d.icade_key_code_idx_get(d.icade_key_code_tbl_idx_get(kPadXCode));
  if (held(x) && d.icase_joy_act_chk(x) == 0) return kActionKey;
  return 0;
}

void PadInput::icade_key_ctrl() {
  check_dim_key_get();
  dim_key_move_ctrl();
}

// ---- resets -------------------------------------------------------------------------------------

void PadInput::check_dim_key_init() {
  check_key_dim_x = check_key_dim_y = check_key_dim_x_max = check_key_dim_y_max = 0;
  // The minimum fields start at 9999 and the index at -1, the same values check_dim_key_get sets
  // before it walks the buttons.
  check_key_dim_min_x = check_key_dim_min_y = 9999;
  check_key_dim_min_idx = -1;
  check_key_dim_sx = check_key_dim_sy = 0;
  check_dim_key_csr_init();
  sys_key_flg = 0;
  sys_key_wait = 0;
  icade_btn_num = icade_btn_num_trg = -1;
  icade_cur_snd_ok = 1;
  icade_cur_loop_typ = 0;
  menu_ok_wait = 0;
  sys_menu_csr_select = 0;
  g.device.dim_key_flg = 0;
}

void PadInput::check_dim_key_csr_init() {
  check_dim_key_csr_x = check_dim_key_csr_y = 0;
  // Also cancels a pending jump, which would otherwise move the cursor away from the top left in a
  // later pass.
  check_dim_key_csr_num = -1;
  check_dim_key_csr_num_chg_wait = 0;
}

void PadInput::dim_key_work_init() {
  for (auto& col : check_key_dim_tbl) col.fill(-1);
}

void PadInput::dim_key_work_free() {
  for (auto& col : check_key_dim_tbl) col.fill(-1);
  // With no rows dim_key_csr_move returns at once, so the cursor cannot move in the emptied grid.
  check_key_dim_y_max = 0;
}

void PadInput::dim_key_reset() {
  // Stops a running press and its repeats, but leaves the cursor position and any pending jump
  // alone.
  sys_key_flg = 0;
  sys_key_wait = 0;
  sys_menu_csr_add_x = sys_menu_csr_add_y = 0;
  sys_menu_csr_add_x_old = sys_menu_csr_add_y_old = 0;
}

void PadInput::check_dem_key_csr_pos_set(int num, int wait) {
  // The jump itself is made by check_dim_key_get. A wait of 0 or 1 jumps in its next pass, -1 as
  // soon as the grid has a row, and a num of -1 means no jump.
  check_dim_key_csr_num = num;
  check_dim_key_csr_num_chg_wait = wait;
}

void PadInput::selOpt_selOptNum_set(GameLib& gl, int option, int base, std::span<const int8_t> counts,
                                    std::span<const int8_t> bytes) {
  // Splits a running option number into a row and a place in that row. With counts {3, 2} option 4
  // lies in row 1, whose first option is 3, so selOptIdx and selOptNum both become 1. An option
  // beyond the last row changes nothing.
  int first = 0;
  for (size_t r = 0; r < counts.size(); ++r) {
    if (option >= first && option < first + counts[r]) {
      gl.selOptIdx = static_cast<int32_t>(r);
      gl.selOptNum = option - first;
      // A row without an entry in bytes leaves selOpt at its old value.
      if (r < bytes.size()) gl.selOpt = bytes[r] - base;
      return;
    }
    first += counts[r];
  }
}
