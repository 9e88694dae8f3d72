/*
 * Turns key-code events into twelve held or released logical buttons, and those into key bits and
 * menu cursor steps. An event picks a row of icade_key_code_tbl, icade_setState applies it to the
 * held buttons and the cursor fields of PadInput, and icade_joy_data_get collects the bits of what
 * is held. The player's map lives in sys_save; after it changes, icade_joy_data_work_set has to
 * run before the key bits follow it. The option-screen step edits that map, and the phone-pad code
 * keeps the cursor-shown byte current.
 */
#include "device/controllers.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "tables/tables.h"

namespace {
constexpr int kEndCode = -1;
constexpr int kByteFlag = 0x1000;
constexpr int64_t kBackRequest = -2, kMenuRequest = -3;
constexpr int kRows = static_cast<int>(ExtControllers::icade_key_code_tbl.size());
constexpr int kCursorSound = 22, kDecideSound = 23, kSoundChannel = 1;

// The logical button of a one-bit mask, -1 for any other mask.
int button_of_mask(int mask) {
  for (int b = 0; b < ExtControllers::ICADE_BUTTONS; ++b)
    if (mask == (1 << b)) return b;
  return -1;
}
}  // namespace

// ---- events -------------------------------------------------------------------------------

int ExtControllers::icade_key_idx_get() {
  Device& d = g.device;
  for (int r = 0; r < kRows; ++r) {
    const auto& row = icade_key_code_tbl[static_cast<size_t>(r)];
    if (row[0] == kEndCode) break;
    const bool fired = row[3] == 1 ? d.key_code_event_up_chk(row[0]) : d.key_code_event_down_chk(row[0]);
    if (fired) return r;
  }
  return -1;
}

void ExtControllers::icade_key_event_chk() {
  // One event per frame: the first row that fires.
  const int r = icade_key_idx_get();
  if (r >= 0) {
    const auto& row = icade_key_code_tbl[static_cast<size_t>(r)];
    icade_button_type_now = row[4];
    const int b = icade_key_code_idx_get(r);
    // An invalid button gives mask 0, which icade_setState ignores. If icade_active is still false
    // on the first run, this event is dropped, since activation comes after it.
    icade_setState(row[1] == 0 ? 1 : 0, button_ok(b) ? 1 << b : 0);
  } else {
    icade_key_err_release_chk();
  }
  // Only the first run turns the keypad on: after that it is the keypad
  // set-up's to switch, and leaving it with OFF must stay off.
  if (!icade_checked) {
    icade_checked = true;
    icade_active = true;
  }
}

// Releases buttons whose up event was missed. A button is looked at only if the row's own source
// type holds it, and it stays held while any of its keys is down, since map bytes may give two
// codes the same button. Codes 12 to 23 are skipped: there the release is a key of its own.
void ExtControllers::icade_key_err_release_chk() {
  std::array<bool, ICADE_BUTTONS> held{}, release{};
  for (int r = 0; r < kRows; ++r) {
    const auto& row = icade_key_code_tbl[static_cast<size_t>(r)];
    if (row[0] == kEndCode) break;
    if (row[1] != 1 || row[3] != 1) continue;
    const int b = icade_key_code_idx_get(r);
    if (!button_ok(b)) continue;
    const size_t i = static_cast<size_t>(b);
    if (!icade_button_selected[i] || row[4] < 0 || row[4] > 15 || (icade_button_type[i] & (1 << row[4])) == 0)
      continue;
    // A held key wins whatever the row order: later rows of the button cannot mark it for release,
    // and an earlier mark is taken back.
    if (held[i] || g.device.key_code_event_now_chk(row[0])) {
      held[i] = true;
      release[i] = false;
    } else {
      icade_button_type_now = row[4];
      release[i] = true;
    }
  }
  for (int b = 0; b < ICADE_BUTTONS; ++b)
    if (release[static_cast<size_t>(b)]) icade_setState(0, 1 << b);
}

void ExtControllers::icade_setState(int state, int mask) {
  if (!icade_active) return;
  const int b = button_of_mask(mask);
  if (b < 0) return;
  const size_t i = static_cast<size_t>(b);
  const bool press = state != 0;
  // Done before the no-change test below, so a second source pressing a held button is still
  // recorded. A release clears the bits of all sources at once.
  if (icade_button_type_now != TYPE_NONE) {
    if (press) {
      if (icade_button_type_now >= 0 && icade_button_type_now < 16)
        icade_button_type[i] = static_cast<int16_t>(icade_button_type[i] | (1 << icade_button_type_now));
    } else {
      icade_button_type[i] = 0;
    }
  }
  if (icade_button_selected[i] == press) return;
  icade_button_selected[i] = press;

  PadInput& p = g.device;
  // A press made while another one runs is recorded as held but moves no cursor and selects
  // nothing.
  if (press && p.sys_key_flg == 0) {
    p.sys_key_flg = 1;
    p.sys_key_wait = 8;
    p.icade_btn_num = b;
    static constexpr int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // up, right, down, left
    if (b < 4) {
      p.sys_menu_csr_add_x = steps[b][0];
      p.sys_menu_csr_add_y = steps[b][1];
    } else if (b == g.gameLibWork.sys_save[sys::kPadButtons]) {
      p.sys_menu_csr_select = 1;
    }
    return;
  }
  if (p.sys_key_flg != 0) p.sys_key_flg = 3;  // the running press ends
  if (b >= 4) p.sys_menu_csr_select = p.sys_menu_csr_select == 2 ? -1 : 0;
}

int ExtControllers::icade_key_code_tbl_idx_get(int code) const {
  for (int r = 0; r < kRows; ++r) {
    const int c = icade_key_code_tbl[static_cast<size_t>(r)][0];
    if (c == kEndCode) break;
    if (c == code) return r;
  }
  return -1;
}

int ExtControllers::icade_key_code_idx_get(int row) const {
  if (row < 0 || row >= kRows) return -1;
  const int v = icade_key_code_tbl[static_cast<size_t>(row)][2];
  // With the flag, the low 12 bits are a sys_save index: 0x1066 gives byte 0x66 = 102, which holds
  // 9 under the default map, so the row acts on button 9. An index past the record gives -1, which
  // the callers reject.
  if ((v & kByteFlag) == 0) return v;
  const size_t byte = static_cast<size_t>(v & 0xFFF);
  const auto& s = g.gameLibWork.sys_save;
  return byte < s.size() ? s[byte] : -1;
}

// ---- key bits --------------------------------------------------------------------------------

int64_t ExtControllers::icase_joy_act_chk(int button) const {
  if (!button_ok(button)) return 0;
  const size_t i = static_cast<size_t>(button);
  const int row = icade_joy_data_idx[i];
  const auto& joy = Tables::icade_joy_tbl;  // rows 0..3 directions, 4 + j function j
  if (row < 0 || row >= static_cast<int>(joy.size())) return 0;
  const auto& v = joy[static_cast<size_t>(row)];
  // An on-request function gives nothing until it is asked for: request type 0 is stored as 1 and
  // picks v[0], type 1 is stored as 2 and picks v[1].
  if (icade_joy_act_chk[i] == 0) return v[0];
  switch (icade_joy_act[i]) {
    case 1: return v[0];
    case 2: return v[1];
    default: return 0;
  }
}

int64_t ExtControllers::icade_joy_data_get(int n) {
  // Both flags describe the latest call only; even a call that returns 0 early clears them.
  code_escape_on = code_menu_on = 0;
  if (n < 0 || icade_not_flip_flg) return 0;
  const int first = n < ICADE_BUTTONS ? n : 0;
  const int last = n < ICADE_BUTTONS ? n : ICADE_BUTTONS - 1;
  int64_t bits = 0;
  for (int b = first; b <= last; ++b) {
    if (!icade_button_selected[static_cast<size_t>(b)]) continue;
    const int64_t v = icase_joy_act_chk(b);
    // These two negative values are requests, not key bits; OR-ing them in would set nearly every
    // bit of the result.
    if (v == kBackRequest)
      code_escape_on = 1;
    else if (v == kMenuRequest)
      code_menu_on = 1;
    else
      bits |= v;
  }
  return bits;
}

void ExtControllers::icase_joy_act_req_set(int button, int type) {
  if (button < 4 || button >= ICADE_BUTTONS || (type != 0 && type != 1)) return;
  const size_t i = static_cast<size_t>(button);
  if (icade_joy_act_chk[i] != 0) icade_joy_act[i] = static_cast<int8_t>(type + 1);
}

void ExtControllers::icase_joy_act_req(int byte, int type) {
  // The argument is a position in the system record, not a button: under the default map the
  // fourth map byte holds 8, so its request goes to button 8.
  if (byte < sys::kPadButtons || byte >= sys::kPadButtons + MAP_BYTES) return;
  icase_joy_act_req_set(g.gameLibWork.sys_save[static_cast<size_t>(byte)], type);
}

void ExtControllers::icase_joy_act_clr() { icade_joy_act.fill(0); }

void ExtControllers::xplay_btn_act_req(int code, int type) {
  const int r = icade_key_code_tbl_idx_get(code);
  if (r >= 0) icase_joy_act_req_set(icade_key_code_idx_get(r), type);
}

// ---- the map -----------------------------------------------------------------------------------

void ExtControllers::icade_btn_data_init() {
  auto& s = g.gameLibWork.sys_save;
  for (int j = 0; j < MAP_BYTES; ++j) s[static_cast<size_t>(sys::kPadButtons + j)] = icade_btn_default[static_cast<size_t>(j)];
}

bool ExtControllers::icade_btn_data_init_chk() const {
  const auto& s = g.gameLibWork.sys_save;
  // A zero byte would name the up button, while the defaults are all 4 or more, so a single zero
  // counts as a map not filled in.
  for (int j = 0; j < MAP_BYTES; ++j)
    if (s[static_cast<size_t>(sys::kPadButtons + j)] == 0) return true;
  return false;
}

void ExtControllers::icade_joy_data_work_set() {
  const auto& s = g.gameLibWork.sys_save;
  for (int b = 0; b < 4; ++b) {
    icade_joy_data_idx[static_cast<size_t>(b)] = static_cast<int8_t>(b);
    icade_joy_act_chk[static_cast<size_t>(b)] = 0;
  }
  for (int b = 4; b < ICADE_BUTTONS; ++b) {
    const size_t i = static_cast<size_t>(b);
    // A button the map does not name does nothing: its row is cleared
    // before the map is read, so it never reads as "up" or doubles another.
    icade_joy_data_idx[i] = -1;
    icade_joy_act_chk[i] = 0;
    for (int j = 0; j < MAP_BYTES; ++j) {
      // The first map byte naming the button wins. Under the default map button 8 is found at j =
      // 3 and gets row 7, on request, while button 6 is named nowhere and keeps -1.
      if (s[static_cast<size_t>(sys::kPadButtons + j)] != b) continue;
      icade_joy_data_idx[i] = static_cast<int8_t>(4 + j);
      icade_joy_act_chk[i] = j >= 3 ? 1 : 0;  // functions 3..6 act on request
      break;
    }
  }
  // Requests made under the old rows must not carry over to the new ones.
  icase_joy_act_clr();
}

void ExtControllers::icade_init() {
  PadInput& p = g.device;
  icade_button_selected.fill(false);
  icade_button_type.fill(0);
  p.sys_key_flg = 0;
  p.sys_key_wait = 0;
  p.sys_menu_csr_add_x = p.sys_menu_csr_add_y = 0;
  code_escape_on = code_menu_on = 0;
  icade_button_type_now = TYPE_NONE;
  p.icade_btn_on_cnt = 0;
  p.icade_joy_mem = 0;
}

// ---- cursor helpers ------------------------------------------------------------------------------

int ExtControllers::icade_pos_num_get(int col, int row) const {
  const int s = g.device.dim_cell(col, row);
  // Column 12 is itself -1 for a button without a select number, so a result of -1 does not tell
  // an empty cell from an unnumbered button.
  return s < 0 ? -1 : static_cast<int>(g.device.sys_button_key[static_cast<size_t>(s)][12]);
}

void ExtControllers::icade_csr_move_num_set(int col, int row, bool sound) {
  const int s = g.device.dim_cell(col, row);
  if (s < 0) return;
  const int32_t num = static_cast<int32_t>(g.device.sys_button_key[static_cast<size_t>(s)][12]);
  g.shared_data._selNum = num;
  g.gameLibWork.selNum = num;
  if (sound) g.device.snd_req_sub(kCursorSound, kSoundChannel);
}

void ExtControllers::icade_key_csr_init() { g.shared_data._selNum = -1; }

int ExtControllers::icade_key_csr_get(int n) {
  if (g.shared_data._selNum != -1) return g.shared_data._selNum;
  icade_key_csr_set(n);
  return n;
}

void ExtControllers::icade_key_csr_set(int n) {
  g.shared_data._selNum = n;
  g.device.check_dem_key_csr_pos_set(n, -1);
}

int32_t ExtControllers::icade_fnt_col_get() const {
  static constexpr std::array<int32_t, 10> cols{0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0, 0x808080,
                                                0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF};
  const int t = g.gameLibWork.sysTim;
  // The second modulo keeps the index in 0..9 for a negative sysTim: -3 gives -3 + 10 = 7.
  return cols[static_cast<size_t>(((t % 10) + 10) % 10)];
}

int32_t ExtControllers::icade_csr_zoom_get() const {
  static constexpr std::array<int32_t, 12> zoom{100, 101, 102, 103, 104, 105, 105, 104, 103, 102, 101, 100};
  const int t = g.gameLibWork.sysTim;
  return zoom[static_cast<size_t>(((t % 12) + 12) % 12)];
}

void ExtControllers::icade_opt_chk(std::span<const int> counts, std::span<const int> bytes,
                                   std::span<const int> kinds) {
  PadInput& p = g.device;
  auto& s = g.gameLibWork.sys_save;
  auto byte_ok = [&](int b) { return b >= 0 && b < static_cast<int>(s.size()); };
  auto assignment_row = [&](size_t r) { return r < kinds.size() && kinds[r] == 1; };

  // 1. Option rows do not wrap sideways, and a vertical step lands on the row's setting.
  if (p.icade_btn_num_trg != -1) {
    const int r = p.check_dim_key_csr_y;
    if (r >= 0 && r < static_cast<int>(counts.size()) && counts[static_cast<size_t>(r)] > 0) {
      const size_t ri = static_cast<size_t>(r);
      const int last = counts[ri] - 1;
      int col = p.check_dim_key_csr_x;
      // The column is already the one after the step, so a left step ending in the last column, or
      // a right step ending in column 0, has wrapped and is put back: with 5 columns, left from 0
      // arrives as 4 and returns to 0.
      switch (p.icade_btn_num_trg) {
        case 3:
          if (col == last) col = 0;
          break;
        case 1:
          if (col == 0) col = last;
          break;
        default:
          if (assignment_row(ri))
            col = 0;
          else if (ri < bytes.size() && byte_ok(bytes[ri]))
            col = s[static_cast<size_t>(bytes[ri])];
          col = std::clamp(col, 0, last);
          break;
      }
      p.check_dim_key_csr_x = col;
      icade_csr_move_num_set(col, r, false);
    }
    p.icade_btn_num_trg = -1;
  }

  // 2. A pad button pressed on an assignment button takes that function.
  if (kinds.empty() || p.icade_opt_chg_btn == -1) return;
  // icade_opt_chg_num counts buttons through the rows in order: with counts 3, 1, 1, number 4 lies
  // in row 2, whose range starts at 3 + 1. A byte index of 0 ends the list.
  int first = 0, row = -1;
  for (size_t i = 0; i < counts.size() && i < bytes.size(); ++i) {
    if (bytes[i] == 0) break;
    if (p.icade_opt_chg_num >= first && p.icade_opt_chg_num < first + counts[i]) {
      row = static_cast<int>(i);
      break;
    }
    first += counts[i];
  }
  if (row < 0 || !assignment_row(static_cast<size_t>(row)) || !byte_ok(bytes[static_cast<size_t>(row)])) return;
  const size_t target = static_cast<size_t>(bytes[static_cast<size_t>(row)]);
  const int8_t pressed = static_cast<int8_t>(p.icade_opt_chg_btn);
  const int8_t old = s[target];
  // icade_opt_chg_btn stays set here, so a repeated call with the same values ends at this test,
  // without a second sound or record write.
  if (old == pressed) return;
  for (size_t i = 0; i < counts.size() && i < bytes.size(); ++i) {
    if (bytes[i] == 0) break;
    if (static_cast<int>(i) == row || !assignment_row(i) || !byte_ok(bytes[i])) continue;
    // The function that held the pressed button gets this row's old one, so the two do not share a
    // button: with decide on 9 and cancel on 11, pressing 11 on decide leaves cancel on 9.
    if (s[static_cast<size_t>(bytes[i])] == pressed) s[static_cast<size_t>(bytes[i])] = old;  // a swap
  }
  s[target] = pressed;
  g.device.snd_req_sub(kDecideSound, kSoundChannel);
  g.device.setRecord(0, s, static_cast<int>(s.size()));
  icade_joy_data_work_set();
}

// ---- phone pad ---------------------------------------------------------------------------------------

int ExtControllers::xplay_chk() { return g.device.binding.xplay_chk(); }
int ExtControllers::xplay_key_chk() { return g.device.binding.xplay_key_chk(); }

void ExtControllers::xplay_ctrl_init() {
  xplay_flg = xplay_chk();
  xplay_chk_cnt = 0;
}

void ExtControllers::xplay_ctrl() {
  auto& s = g.gameLibWork.sys_save;
  PadInput& p = g.device;
  if (xplay_flg != 0) {
    // One call in 31 probes: the count is set to 30 and takes 30 more calls to reach 0.
    // xplay_ctrl_init zeroes it, so the first call after that probes.
    if (xplay_chk_cnt <= 0) {
      xplay_chk_cnt = 30;
      const bool present = xplay_key_chk() != 0;
      s[sys::kPadCursorShown] = present ? 1 : 0;
      p.icade_btn_on_cnt = present ? 99999 : 0;
    } else {
      --xplay_chk_cnt;
    }
    return;
  }
  s[sys::kPadCursorShown] = p.icade_btn_on_cnt >= 1 ? 1 : 0;
}

bool ExtControllers::xplay_key_down_chk(int code) { return g.device.key_code_event_down_chk(code); }

int ExtControllers::auto_sign_in_chk() {
  GameLib& gl = g.gameLibWork;
  // The record is read into the shared any_buff, so the live settings in sys_save stay as they are
  // and the buffer's former content is lost.
  const int n = g.device.getRecord(0, gl.any_buff, static_cast<int>(gl.sys_save.size()));
  // The automatic sign-in setting is 0 or 1; anything else is damage: off.
  const int8_t b = gl.any_buff[66];
  return n >= 1 && (b == 0 || b == 1) ? b : 0;
}
