// The trap menu's control: the list of the six slots with a question and
// a confirmation over a used slot (leave, go and check, scrap), and the
// device-and-bait grid that sets a new trap at the player's cell.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/trap.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Runs the trap menu as a state machine held in gl: selUse picks the slot list (0) or the
// device-and-bait grid (1), selOdr the question, confirmation or message over it, and itemIdx the
// slot concerned. menu_trap_ctrl deals with the back key, then reduces taps and the select key to
// one decision b for trap_menu_list or trap_menu_grid. The list opens the grid through
// trap_menu_grid_open, and a confirmed grid ends in trap_data_set.
constexpr int64_t bit(int k) { return int64_t{1} << k; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kSelect = 0x400;
constexpr int64_t kDirKeys = 0xC9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kTapBase = 14;           // tap key bit of index 0
constexpr int kCells = 8;              // device / bait grid: even cells devices, odd cells baits
constexpr int kTrapWarpEffect = 5;     // map_effect_mode of the warp to a trap

// Rounds to the nearest multiple of 60, a half going up: 629 gives 600 and 630 gives 660.
int snap(int v) { return (v + 30) / 60 * 60; }
size_t cell(int j) { return static_cast<size_t>(std::clamp(j, 0, kCells - 1)); }

}  // namespace

void FieldTrap::menu_trap_init(GameLib& gl) {
  gl.selUse = gl.selOdr = 0;
  gl.selOpt = 0;
  g.render.image_ptn_set_name_png(gl, "set", kMenuSheetSlot, SheetTables::worldmap_ptn, 444, 11, 120);
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.map_trap_menu_flg = 1;
}

void FieldTrap::trap_menu_dialog(GameLib& gl, const char* ja, const char* en) {
  // While dialogFlg is not 0, menu_trap_ctrl returns at once, so the menu stands still behind the
  // text.
  gl.dialogFlg = 5;
  g.menu.dialog(gl, g.japan ? ja : en);
}

// The grid for a new trap: the devices held fill the even cells from the
// top, the baits held the odd cells, the first of each column chosen.
void FieldTrap::trap_menu_grid_open(GameLib& gl) {
  // have_item_list holds each cell's item, -1 when empty, and shop_price_list marks the chosen
  // cells with 1. Held items close up from the top: with only the first and third device held,
  // they fill cells 0 and 2.
  Party& party = g.party;
  for (int j = 0; j < kCells; ++j) {
    gl.have_item_list[cell(j)] = -1;
    gl.shop_price_list[cell(j)] = 0;
  }
  int dev = 0, bait = 1;
  for (int item = kDeviceFirst; item <= kDeviceLast; ++item)
    if (party.get_have_item_num(gl, item, 0, 0) > 0 && dev < kCells) {
      gl.have_item_list[cell(dev)] = static_cast<int16_t>(item);
      dev += 2;
    }
  for (int item = kBaitFirst; item <= kBaitLast; ++item)
    if (party.get_have_item_num(gl, item, 0, 0) > 0 && bait < kCells) {
      gl.have_item_list[cell(bait)] = static_cast<int16_t>(item);
      bait += 2;
    }
  // Start values left unchanged mean an empty column. Giving up here keeps a rule the grid relies
  // on: once it is open, cells 0 and 1 are filled.
  if (dev == 0 || bait == 1) {
    gl.selUse = 0;
    trap_menu_dialog(gl, "罠の材料が足りません！", "You don't have enough trap material!");
    return;
  }
  gl.shop_price_list[0] = gl.shop_price_list[1] = 1;
  gl.selUse = 1;
  gl.menu_csr = 0;
  gl.selOpt = 0;
}

void FieldTrap::menu_trap_ctrl(GameLib& gl) {
  Device& dev = g.device;
  if (gl.dialogFlg != 0) return;
  if (gl.map_effect_mode == kTrapWarpEffect) return;  // the warp to the trap is under way
  const int64_t trg = gl.joyTrg;
  if (trg & kBack) {
    dev.snd_req_sub(kSeDecide, 0);
    if (gl.selOdr == 0) {
      if (gl.selUse != 0) {
        gl.selUse = 0;
      } else {
        gl.map_trap_menu_flg = 0;
        g.render.image_delete(gl, kMenuSheetSlot);
      }
    } else {
      // Goes one step back: a confirmation (3 or 4) returns to the question, the question to the
      // screen under it, and message 2 to the list, even from the grid.
      const int was = gl.selOdr;
      gl.selOdr = 0;
      if (was == 3 || was == 4) gl.selOdr = 1;
      if (was == 2) gl.selUse = 0;
    }
    return;
  }
  // Taps count while no direction key and no decide key is held.
  const bool taps = (gl.joy & (kDirKeys | kSelect)) == 0;
  int tap = -1;
  if (taps)
    for (int i = 0; i <= 15; ++i)
      if (trg & bit(kTapBase + i)) {
        tap = i;
        break;
      }
  // b is 1 for a decision on whatever the cursor or answer points at, and 2 for a tap on the
  // grid's button. Taps set the cursor or answer first, so the code below can treat them like the
  // select key.
  int b = 0;
  if (gl.selUse == 0) {
    if (gl.selOdr == 0 && tap >= 0 && tap < kTrapSlots) {
      // A first tap only moves the cursor to a slot; a tap on the slot already under it decides.
      if (tap != gl.itemIdx) {
        gl.itemIdx = tap;
        dev.snd_req_sub(kSeCursor, 0);
      } else {
        b = 1;
      }
    } else if (gl.selOdr == 1 && tap >= 10 && tap <= 12) {
      gl.selAsk = tap - 10;
      b = 1;
    } else if ((gl.selOdr == 3 || gl.selOdr == 4) && (tap == 13 || tap == 14)) {
      gl.selEqu = tap - 13;
      b = 1;
    } else if (gl.selOdr == 2 && tap == 15) {
      b = 1;
    }
  } else {
    if (gl.selOdr == 0 && tap >= 0 && tap < kCells) {
      if (gl.have_item_list[cell(tap)] < 0) return;  // an empty cell offers no button
      gl.menu_csr = tap;
      gl.selOpt = 0;
      b = 1;
    } else if (gl.selOdr == 0 && tap == 10) {
      b = 2;
    } else if (gl.selOdr == 1 && (tap == 10 || tap == 11)) {
      gl.selAsk = tap - 10;
      b = 1;
    } else if (gl.selOdr == 2 && tap == 0) {
      b = 1;
    }
  }
  if (b == 0 && (trg & kSelect)) b = 1;
  if (gl.selUse != 0) trap_menu_grid(gl, b, tap);
  else trap_menu_list(gl, b, tap);
}

void FieldTrap::trap_menu_grid(GameLib& gl, int b, int tap) {
  (void)tap;
  Device& dev = g.device;
  Party& party = g.party;
  const int64_t cnt = gl.joyCnt;
  if (gl.selOdr == 1) {
    if (b != 0) {
      dev.snd_req_sub(kSeDecide, 0);
      gl.selOdr = 0;
      if (gl.selAsk != 0) {
        gl.selOdr = 2;
        int device = -1, bait = -1;
        // Finds the marked cell of each column, which gives one device and one bait. One piece of
        // each is taken from the party before the trap is written to slot itemIdx.
        for (int j = 0; j < kCells; ++j) {
          if (gl.shop_price_list[cell(j)] == 0) continue;
          if (j % 2 == 0 && device == -1) device = gl.have_item_list[cell(j)];
          if (j % 2 == 1 && bait == -1) bait = gl.have_item_list[cell(j)];
        }
        for (const int item : {device, bait}) {
          if (item < 0) continue;
          gl.item_chk_cnt = 1;
          party.item_chk(gl, item, 0);
        }
        const size_t p = static_cast<size_t>(std::clamp<int>(gl.plyIdx, 0, 1));
        trap_data_set(gl, gl.itemIdx, gl.scr_hensu[hensu::kLogicalMap], snap(gl.gchr_x[p]), snap(gl.gchr_y[p]),
                      device, bait);
      }
    } else if (cnt & (kLeft | kRight)) {
      gl.selAsk ^= 1;
      dev.snd_req_sub(kSeCursor, 0);
    }
    return;
  }
  if (gl.selOdr == 2) {
    if (b != 0) {
      dev.snd_req_sub(kSeDecide, 0);
      gl.selOdr = 0;
      gl.selUse = 0;
    }
    return;
  }
  // The select key on the button row and a tap on the button both ask for confirmation, with yes
  // (1) chosen in advance.
  if (b == 2 || (b == 1 && gl.selOpt != 0)) {
    gl.selOdr = 1;
    gl.selAsk = 1;
    dev.snd_req_sub(kSeDecide, 0);
    return;
  }
  if (b == 1) {
    const int j = gl.menu_csr;
    if (gl.have_item_list[cell(j)] >= 0 && gl.shop_price_list[cell(j)] == 0) {
      // Clears the whole column before marking the new cell, so a column never has two marks:
      // choosing cell 5 clears 1, 3, 5 and 7.
      for (int k = j % 2; k < kCells; k += 2) gl.shop_price_list[cell(k)] = 0;
      gl.shop_price_list[cell(j)] = 1;
      dev.snd_req_sub(kSeDecide, 0);
    }
    return;
  }
  trap_menu_grid_move(gl, cnt);
}

// Cursor moves of the grid; the button row sits below and above the cells.
void FieldTrap::trap_menu_grid_move(GameLib& gl, int64_t cnt) {
  Device& dev = g.device;
  auto filled = [&](int j) { return j >= 0 && j < kCells && gl.have_item_list[cell(j)] >= 0; };
  if (gl.selOpt != 0) {
    if (cnt & kUp) {
      for (int j = 6; j >= 0; j -= 2)
        if (filled(j)) {
          gl.menu_csr = j;
          break;
        }
      gl.selOpt = 0;
      dev.snd_req_sub(kSeCursor, 0);
    } else if (cnt & kDown) {
      gl.menu_csr = 0;
      gl.selOpt = 0;
      dev.snd_req_sub(kSeCursor, 0);
    }
    return;
  }
  int step = 0;
  if (cnt & kUp) step = -2;
  else if (cnt & kDown) step = 2;
  // Steps stay in the column and pass over empty cells. With devices in cells 0 and 2 only, down
  // from 2 tries 4 and 6, reaches 8 and so selects the button row, while menu_csr stays at 2.
  if (step != 0) {
    int j = gl.menu_csr + step;
    while (j >= 0 && j < kCells && !filled(j)) j += step;
    if (j < 0 || j >= kCells) gl.selOpt = 1;  // past the edge: onto the button row
    else gl.menu_csr = j;
    dev.snd_req_sub(kSeCursor, 0);
    return;
  }
  if (cnt & (kLeft | kRight)) {
    // The other column of the same row; an empty cell there is passed over
    // upwards to the nearest filled cell of that column.
    int j = gl.menu_csr ^ 1;
    while (j >= 0 && !filled(j)) j -= 2;
    if (j >= 0) {
      gl.menu_csr = j;
      dev.snd_req_sub(kSeCursor, 0);
    }
  }
}

void FieldTrap::trap_menu_list(GameLib& gl, int b, int tap) {
  (void)tap;
  Device& dev = g.device;
  const int64_t cnt = gl.joyCnt;
  auto& v = gl.scr_hensu;
  const int k = std::clamp<int>(gl.itemIdx, 0, kTrapSlots - 1);
  switch (gl.selOdr) {
    case 0:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        // Any value but -1 means that the slot is in use and gets the question; an empty slot goes
        // on to the test of the spot.
        if (v[static_cast<size_t>(hensu::kTrapDestinations + k)] != -1) {
          gl.selOdr = 1;
          gl.selAsk = 0;
          return;
        }
        const size_t p = static_cast<size_t>(std::clamp<int>(gl.plyIdx, 0, 1));
        // With kFieldMap at 1 or less the spot is not tested at all, and the answer is the one for
        // a wrong area.
        const int r = v[hensu::kFieldMap] > 1
                          ? trap_data_set_chk(gl, v[hensu::kLogicalMap], snap(gl.gchr_x[p]), snap(gl.gchr_y[p]))
                          : 2;
        if (r == -1) trap_menu_grid_open(gl);
        else if (r == 2) trap_menu_dialog(gl, "このエリアには設置できません！", "Can't be set in this area!");
        else trap_menu_dialog(gl, "現在地には設置できません！", "Can't be set in the current location!");
      } else if (cnt & (kUp | kDown)) {
        // Up adds 5 modulo 6, which avoids a negative remainder: slot 0 goes to 5.
        gl.itemIdx = (k + ((cnt & kUp) ? kTrapSlots - 1 : 1)) % kTrapSlots;
        dev.snd_req_sub(kSeCursor, 0);
      }
      return;
    case 1:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        gl.selEqu = 0;
        gl.selOdr = 0;
        // Answer 0 closes the question, 1 leads to the confirmation for going there (4) and 2 to
        // the one for scrapping (3). Both start on no, since selEqu was set to 0.
        if (gl.selAsk == 1) gl.selOdr = 4;
        else if (gl.selAsk == 2) gl.selOdr = 3;
      } else if (cnt & kLeft) {
        gl.selAsk = (gl.selAsk + 2) % 3;
        dev.snd_req_sub(kSeCursor, 0);
      } else if (cnt & kRight) {
        gl.selAsk = (gl.selAsk + 1) % 3;
        dev.snd_req_sub(kSeCursor, 0);
      }
      return;
    case 3:
    case 4:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        if (gl.selEqu != 1) {
          gl.selOdr = 1;
        } else if (gl.selOdr == 3) {
          gl.selOdr = 2;
          // Mode 0 scraps the trap without giving the device or the bait back.
          trap_data_del(gl, k, 0);
        } else {
          g.render.efe_set(gl, 12, 4, 9999, 9999, 0);
          // From the next call on this value makes menu_trap_ctrl return early, so no key or tap
          // reaches the menu during the warp; selOdr stays at 4.
          gl.map_effect_mode = kTrapWarpEffect;
        }
      } else if (cnt & (kLeft | kRight)) {
        gl.selEqu ^= 1;
        dev.snd_req_sub(kSeCursor, 0);
      }
      return;
    case 2:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        gl.selOdr = 0;
      }
      return;
    default:
      gl.selOdr = 0;
      return;
  }
}
