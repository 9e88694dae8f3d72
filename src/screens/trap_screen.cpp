// The trap menu over the field: its control (the list of the six slots
// with a question and a confirmation over a used slot, and the
// device-and-bait grid that sets a new trap at the player's cell) and its
// picture (the slots beside the map of the selected trap, the grid, and the
// dialogs over both), drawn by the HUD while the menu is open.
#include "screens/trap_screen.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/platform.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"
#include "tables/trap_slots.h"

namespace {

constexpr int64_t bit(int k) { return int64_t{1} << k; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kSelect = 0x400;
// The four direction bits together: 0x1 + 0x8 + 0x40 + 0x80 = 0xC9. A new direction key has to be
// added here too, or ctrl would accept taps while it is held.
constexpr int64_t kDirKeys = 0xC9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kTapBase = 14;           // tap key bit of index 0
constexpr int kCells = 8;              // device / bait grid: even cells devices, odd cells baits
constexpr int kTrapWarpEffect = 5;     // map_effect_mode of the warp to a trap

// Rounds a position to the nearest multiple of 60, halves upward: 89 gives 60 and 90 gives 120.
// The check for a free spot and the storing of the trap both go through it, so they speak of the
// same cell.
int snap(int v) { return (v + 30) / 60 * 60; }
// Clamps any index to 0..7, so a stray cursor value lands on an edge cell instead of outside the
// lists.
size_t cell(int j) { return static_cast<size_t>(std::clamp(j, 0, kCells - 1)); }

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

using screen_text::lang;
using screen_text::Pen;

int16_t hv(const GameLib& gl, int idx) { return gl.scr_hensu[static_cast<size_t>(idx)]; }
// A wait or the time left on a trap: the hours in one digit, minutes and
// seconds in two, "0：03：00" / "0:03:00".
std::string clock_text(int h, int m, int sec, bool ja) {
  // The clamps bound the text to five digits and two separators, which fits the buffer with room
  // to spare. Hours above 9 show as 9.
  char buf[32];
  const char* sep = ja ? "：" : ":";
  std::snprintf(buf, sizeof buf, "%d%s%02d%s%02d", std::clamp(h, 0, 9), sep, std::clamp(m, 0, 99), sep,
                std::clamp(sec, 0, 99));
  return buf;
}
// The x of a column of values beside labels drawn from label_x at size:
// at least min_x, and past the widest label, so that no value runs into
// its label in either language.
int value_column(Render& r, int size, int label_x, int min_x, std::initializer_list<std::string_view> labels) {
  // The font is set before measuring, and it stays set afterwards, so draw puts size 24 back once
  // its rows are done. With size 16, label_x 632 and min_x 746, a label 100 wide keeps 746 (632 +
  // 100 + 4 = 736), while one 120 wide moves the column to 756.
  r.set_font_type2(size);
  int w = 0;
  for (std::string_view l : labels) w = std::max(w, r.str_getWidth(l));
  return std::max(min_x, label_x + w + size / 4);
}
// Gives an empty view for an id outside the table, so a caller can pass a stored map number
// unchecked and simply draw nothing.
std::string_view place_name(int id, bool ja) {
  const auto& t = ja ? WorldTables::quest_map_str : WorldTables::e_quest_map_str;
  if (id < 0 || id >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(id)];
}

}  // namespace

// Starts on the slot list. selUse picks the page (0 list, 1 grid) and selOdr the dialog over it (0
// none). itemIdx is not reset, so the list cursor stays where it was and is clamped on use. The
// sheet loaded here holds the map pattern 444 and is released by leave; the flag set last is what
// lets draw run.
void TrapScreen::enter(GameLib& gl) {
  gl.selUse = gl.selOdr = 0;
  gl.selOpt = 0;
  g.render.image_ptn_set_name_png(gl, "set", kMenuSheetSlot, SheetTables::worldmap_ptn, 444, 11, 120);
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.fs().map_trap_menu_flg = 1;
}

// A non-zero dialogFlg makes ctrl ignore input and draw leave out the slot, cell and Set buttons,
// so the page beneath cannot react while the message is up.
void TrapScreen::trap_menu_dialog(GameLib& gl, const char* ja, const char* en) {
  gl.dialogFlg = 5;
  g.menu.dialog(gl, g.japan ? ja : en);
}

// The grid for a new trap: the devices held fill the even cells from the
// top, the baits held the odd cells, the first of each column chosen.
void TrapScreen::trap_menu_grid_open(GameLib& gl) {
  Party& party = g.party;
  for (int j = 0; j < kCells; ++j) {
    // These lists are shared with other menus, so old contents must go first: -1 marks an empty
    // cell, and 0 in shop_price_list an unchosen one.
    gl.have_item_list[cell(j)] = -1;
    gl.shop_price_list[cell(j)] = 0;
  }
  // Each counter steps by 2 and so stays in its own column. With two devices and three baits held,
  // devices take cells 0 and 2, baits 1, 3 and 5. Four kinds fit in a column; further ones are
  // left out.
  int dev = 0, bait = 1;
  for (int item = TrapSlots::kDeviceFirst; item <= TrapSlots::kDeviceLast; ++item)
    if (party.get_have_item_num(gl, item, 0, 0) > 0 && dev < kCells) {
      gl.have_item_list[cell(dev)] = static_cast<int16_t>(item);
      dev += 2;
    }
  for (int item = TrapSlots::kBaitFirst; item <= TrapSlots::kBaitLast; ++item)
    if (party.get_have_item_num(gl, item, 0, 0) > 0 && bait < kCells) {
      gl.have_item_list[cell(bait)] = static_cast<int16_t>(item);
      bait += 2;
    }
  // A counter still at its start means that nothing of that kind is held. Either one missing keeps
  // the player on the slot list.
  if (dev == 0 || bait == 1) {
    gl.selUse = 0;
    trap_menu_dialog(gl, "罠の材料が足りません！", "You don't have enough trap material!");
    return;
  }
  // Cells 0 and 1 are certain to be filled at this point. From here on each column has exactly one
  // chosen cell, which trap_menu_grid keeps true and relies on when it sets the trap.
  gl.shop_price_list[0] = gl.shop_price_list[1] = 1;
  gl.selUse = 1;
  gl.menu_csr = 0;
  gl.selOpt = 0;
}

// Turns taps and keys into one decision b for the open page: 0 nothing, 1 decide, 2 the grid's Set
// button. Tap indices are the key numbers registered in draw minus 14, so the two methods must
// change together. Direction keys are left to the page handlers, which read joyCnt themselves.
void TrapScreen::ctrl(GameLib& gl, Records& records) {
  Device& dev = g.device;
  if (gl.dialogFlg != 0) return;
  if (gl.fs().map_effect_mode == kTrapWarpEffect) return;  // the warp to the trap is under way
  const int64_t trg = gl.joyTrg;
  // Back comes before taps and the decide key, so pressing both in one frame only steps back.
  if (trg & kBack) {
    leave(gl);
    return;
  }
  // Taps count while no direction key and no decide key is held.
  const bool taps = (gl.joy & (kDirKeys | kSelect)) == 0;
  // With several taps in one frame the lowest index wins.
  int tap = -1;
  if (taps)
    for (int i = 0; i <= 15; ++i)
      if (trg & bit(kTapBase + i)) {
        tap = i;
        break;
      }
  int b = 0;
  if (gl.selUse == 0) {
    if (gl.selOdr == 0 && tap >= 0 && tap < TrapSlots::kSlots) {
      // The first tap on another slot only moves the cursor; a tap on the slot already under it
      // decides.
      if (tap != gl.itemIdx) {
        gl.itemIdx = tap;
        dev.snd_req_sub(kSeCursor, 0);
      } else {
        b = 1;
      }
    } else if (gl.selOdr == 1 && tap >= 10 && tap <= 12) {
      // The three buttons are drawn with keys 24 to 26, which arrive as taps 10 to 12 and become
      // answers 0 to 2.
      gl.selAsk = tap - 10;
      b = 1;
    } else if ((gl.selOdr == 3 || gl.selOdr == 4) && (tap == 13 || tap == 14)) {
      // Keys 27 and 28 arrive as taps 13 and 14, giving answer 0 or 1.
      gl.selEqu = tap - 13;
      b = 1;
    } else if (gl.selOdr == 2 && tap == 15) {
      b = 1;
    }
  } else {
    if (gl.selOdr == 0 && tap >= 0 && tap < kCells) {
      if (gl.have_item_list[cell(tap)] < 0) return;  // an empty cell offers no button
      gl.menu_csr = tap;
      // The cursor must leave the button row here, since trap_menu_grid takes b = 1 with selOpt
      // set as a press of Set and would open the confirmation instead of choosing the cell.
      gl.selOpt = 0;
      b = 1;
    } else if (gl.selOdr == 0 && tap == 10) {
      // A separate value is needed because the tap on Set leaves the cursor on its cell, where b =
      // 1 would mean choosing that cell.
      b = 2;
    } else if (gl.selOdr == 1 && (tap == 10 || tap == 11)) {
      gl.selAsk = tap - 10;
      b = 1;
    } else if (gl.selOdr == 2 && tap == 0) {
      b = 1;
    }
  }
  // The decide key acts on the cursor as it stands now, including a move made by a tap just above.
  if (b == 0 && (trg & kSelect)) b = 1;
  if (gl.selUse != 0) trap_menu_grid(gl, records, b);
  else trap_menu_list(gl, records, b);
}

// The records are borrowed for this call only. The field passes a local object, so the pointer is
// cleared before returning; a frame that arrives outside run finds null and does nothing.
void TrapScreen::run(GameLib& gl, Records& records) {
  records_ = &records;
  g.screens.run_hosted(gl, *this);
  records_ = nullptr;
}

void TrapScreen::frame(GameLib& gl) {
  if (records_) ctrl(gl, *records_);
}

// Steps back one level at a time: confirmation to question, question to page, grid to list, list
// to closed. Only the last step frees the sheet and ends the hosted screen.
void TrapScreen::leave(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 0);
  if (gl.selOdr == 0) {
    if (gl.selUse != 0) {
      gl.selUse = 0;
    } else {
      // With the flag down, draw returns at once and no longer uses the map pattern whose sheet is
      // deleted next.
      gl.fs().map_trap_menu_flg = 0;
      g.render.image_delete(gl, kMenuSheetSlot);
      g.screens.close_hosted(*this);
    }
  } else {
    // The old value is kept because the level to return to depends on it: 3 and 4 go back to the
    // question in 1, and the closing message in 2 always ends on the slot list, also when it was
    // the grid's.
    const int was = gl.selOdr;
    gl.selOdr = 0;
    if (was == 3 || was == 4) gl.selOdr = 1;
    if (was == 2) gl.selUse = 0;
  }
}

// Grid control by selOdr: 0 the cells and the Set button, 1 the confirmation, 2 the closing
// message. Every branch returns, so one press never passes through two dialogs.
void TrapScreen::trap_menu_grid(GameLib& gl, Records& records, int b) {
  Device& dev = g.device;
  Party& party = g.party;
  const int64_t cnt = gl.joyCnt;
  if (gl.selOdr == 1) {
    if (b != 0) {
      dev.snd_req_sub(kSeDecide, 0);
      // Cancel keeps this 0 and returns to the grid with its choices intact; only a non-zero
      // answer goes on to 2.
      gl.selOdr = 0;
      if (gl.selAsk != 0) {
        gl.selOdr = 2;
        int device = -1, bait = -1;
        // Picks the chosen cell of each column, even cells for the device and odd ones for the
        // bait. The confirmation in draw uses the same rule, so what it names is what gets set.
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
        const size_t p = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, 1));
        // Map and snapped position are formed as in the check that opened the grid; a different
        // rounding here could store the trap on a cell that was not checked.
        records.trap_data_set(gl, gl.itemIdx, gl.scr_hensu[hensu::kLogicalMap], snap(gl.fs().gchr_x[p]), snap(gl.fs().gchr_y[p]),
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
  if (b == 2 || (b == 1 && gl.selOpt != 0)) {
    gl.selOdr = 1;
    // The confirmation opens with Set already selected.
    gl.selAsk = 1;
    dev.snd_req_sub(kSeDecide, 0);
    return;
  }
  if (b == 1) {
    const int j = gl.menu_csr;
    // Deciding on an empty or already chosen cell does nothing, so a column can never lose its
    // only choice.
    if (gl.have_item_list[cell(j)] >= 0 && gl.shop_price_list[cell(j)] == 0) {
      // Clears the whole column before marking the new cell: for j = 5 it clears 1, 3, 5 and 7,
      // then sets 5.
      for (int k = j % 2; k < kCells; k += 2) gl.shop_price_list[cell(k)] = 0;
      gl.shop_price_list[cell(j)] = 1;
      dev.snd_req_sub(kSeDecide, 0);
    }
    return;
  }
  trap_menu_grid_move(gl, cnt);
}

// Cursor moves of the grid; the button row sits below and above the cells.
void TrapScreen::trap_menu_grid_move(GameLib& gl, int64_t cnt) {
  Device& dev = g.device;
  // The range test must come first, because cell() clamps and would otherwise make -2 look like
  // cell 0.
  auto filled = [&](int j) { return j >= 0 && j < kCells && gl.have_item_list[cell(j)] >= 0; };
  if (gl.selOpt != 0) {
    if (cnt & kUp) {
      // Up from the button row lands on the lowest filled cell of the device column.
      for (int j = 6; j >= 0; j -= 2)
        if (filled(j)) {
          gl.menu_csr = j;
          break;
        }
      gl.selOpt = 0;
      dev.snd_req_sub(kSeCursor, 0);
    } else if (cnt & kDown) {
      // Down from the button row wraps to the top; cell 0 is filled whenever the grid is open.
      gl.menu_csr = 0;
      gl.selOpt = 0;
      dev.snd_req_sub(kSeCursor, 0);
    }
    return;
  }
  int step = 0;
  if (cnt & kUp) step = -2;
  else if (cnt & kDown) step = 2;
  if (step != 0) {
    // Moves within the column and skips empty cells. With devices in cells 0 and 2, Down from 2
    // passes 4 and 6 and reaches 8, which leads to the button row; menu_csr stays at 2. Up from 0
    // gives -2 and leads there too.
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
    // Cells 0 and 1 are filled while the grid is open, so the search ends on a cell: from 6 with a
    // single bait it tries 7, 5 and 3 and stops at 1.
    if (j >= 0) {
      gl.menu_csr = j;
      dev.snd_req_sub(kSeCursor, 0);
    }
  }
}

// List control by selOdr: 0 the slots, 1 the question over a used slot, 3 the confirmation to
// scrap, 4 the one to go to the trap, 2 the message after scrapping.
void TrapScreen::trap_menu_list(GameLib& gl, Records& records, int b) {
  Device& dev = g.device;
  const int64_t cnt = gl.joyCnt;
  auto& v = gl.scr_hensu;
  const int k = std::clamp<int>(gl.itemIdx, 0, TrapSlots::kSlots - 1);
  switch (gl.selOdr) {
    case 0:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        // A destination of -1 marks a free slot. A used one opens the question with Leave
        // selected.
        if (v[static_cast<size_t>(hensu::kTrapDestinations + k)] != -1) {
          gl.selOdr = 1;
          gl.selAsk = 0;
          return;
        }
        const size_t p = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, 1));
        // Field maps 0 and 1 and below count as a forbidden area without asking the records. Of
        // the results, -1 means the spot is free, 2 the wrong area, and anything else a spot that
        // cannot be used.
        const int r = v[hensu::kFieldMap] > 1
                          ? records.trap_data_set_chk(gl, v[hensu::kLogicalMap], snap(gl.fs().gchr_x[p]), snap(gl.fs().gchr_y[p]))
                          : 2;
        if (r == -1) trap_menu_grid_open(gl);
        else if (r == 2) trap_menu_dialog(gl, "このエリアには設置できません！", "Can't be set in this area!");
        else trap_menu_dialog(gl, "現在地には設置できません！", "Can't be set in the current location!");
      } else if (cnt & (kUp | kDown)) {
        // Adding kSlots - 1 steps up without going negative: with six slots, Up from 0 gives 5 and
        // Down from 5 gives 0.
        gl.itemIdx = (k + ((cnt & kUp) ? TrapSlots::kSlots - 1 : 1)) % TrapSlots::kSlots;
        dev.snd_req_sub(kSeCursor, 0);
      }
      return;
    case 1:
      if (b != 0) {
        dev.snd_req_sub(kSeDecide, 0);
        // Both confirmations open on answer 0, which only returns to the question, so a repeated
        // decide press neither scrapes nor warps.
        gl.selEqu = 0;
        gl.selOdr = 0;
        // The numbers cross over: answer 1 (go and check) opens 4, and answer 2 (scrap) opens 3.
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
          records.trap_data_del(gl, k, 0);
        } else {
          g.render.efe_set(gl, 12, 4, 9999, 9999, 0);
          // From the next pass ctrl returns early on this mode, so no key can disturb the warp;
          // selOdr stays 4 and the dialog remains as it is.
          gl.fs().map_effect_mode = kTrapWarpEffect;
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
      // An unexpected state falls back to the plain list, so the menu cannot get stuck.
      gl.selOdr = 0;
      return;
  }
}

// Draws the open page with its dialog and registers the touch areas ctrl reads as taps. Areas are
// registered only for the layer that takes input, which lets the dialogs reuse key numbers.
void TrapScreen::draw(GameLib& gl) {
  if (gl.fs().map_trap_menu_flg == 0) return;
  Render& r = g.render;
  Device& d = g.device;
  // The traps' wait, at the wall clock's time of each reading.
  const auto ready = [&](int s) { return TrapSlots::ready(gl.scr_hensu, s, g.platform.utc_now()); };
  const auto left = [&](int s, int part) { return TrapSlots::time_part(gl.scr_hensu, s, part, g.platform.utc_now()); };
  Pen pen{r, gl};
  const bool ja = g.japan;
  const int k = std::clamp<int>(gl.itemIdx, 0, TrapSlots::kSlots - 1);
  auto item_name = [&](int item) { return std::string(ItemTables::item_name(item, ja)); };
  g.menu.draw_menu_back(gl);

  if (gl.selUse == 0) {
    // ---- the slot list beside the map of the selected slot
    r.window_draw(gl, 48, 138, 464, 340, 1, 1, 100);
    // At least 1, since both sizes are divisors below and a pattern without a size would give 0.
    const int pw = std::max(1, r.get_ptn_width(gl, 444)), ph = std::max(1, r.get_ptn_height(gl, 444));
    // The scales are percentages that fit the map into 458 by 334 pixels: a picture 916 wide is
    // drawn at 45800 / 916 = 50.
    r.draw_ptn_sub(gl, 444, 52, 142, 45800 / pw, 33400 / ph, 0);
    r.window_draw(gl, 140, 470, 280, 54, 1, 1, 100);
    const int map = hv(gl, hensu::kTrapDestinations + k);
    if (map != -1) pen.text(place_name(map, ja), 280, 485, 24, kWhite, true);
    // The marker of the slot's map, centred on its world point.
    const int land = map == -1 ? -1 : WorldTables::map_land_chg(map, WorldTables::LAND_QUEST);
    if (land >= 0 && land < static_cast<int>(WorldTables::world_point_tbl.size())) {
      const auto& pt = WorldTables::world_point_tbl[static_cast<size_t>(land)];
      if (pt[0] != -1) {
        // Applies the map's own scale to the world point: with a picture 916 wide, x 458 lands at
        // 52 + 229 = 281.
        const int cx = 52 + pt[0] * 458 / pw, cy = 142 + (pt[1] + 40) * 334 / ph;
        const int mw = r.get_ptn_width(gl, 303) * 80 / 100, mh = r.get_ptn_height(gl, 303) * 80 / 100;
        r.draw_ptn_sub(gl, 303, cx - mw / 2, cy - mh / 2, 80, 80, 0);
      }
    }
    r.window_draw(gl, 11, 572, 938, 38, 1, 1, 100);
    pen.text(lang(ja, "確認したいトラップを選択してください。", "Please select the trap you want to set or check."), 12,
             582, 24, kWhite, false);
    r.window_draw(gl, 10, 10, 184, 56, 1, 1, 100);
    pen.text(lang(ja, "トラップ", "Traps"), 96, 26, 24, kWhite, true);
    r.window_draw(gl, 468, 10, 481, 56, 1, 1, 100);
    pen.text(lang(ja, "ダンジョンに仕掛けたトラップ一覧", "List of available traps"), 494, 26, 24, kWhite, false);
    for (int s = 0; s < TrapSlots::kSlots; ++s) {
      const int y = 100 + 70 * s;
      const bool sel = s == k;
      r.window_draw(gl, 550, y, 330, 62, 1, sel ? 3 : 1, 100);
      // Key 14 + s reaches ctrl as tap s, the slot number.
      if (gl.selOdr == 0 && gl.dialogFlg == 0) d.sys_key_req(14 + s, 550, y, 330, 62, 1, 2);
      r.draw_ptn_sub(gl, 286, 566, 112 + 70 * s, 100, 100, 0);
      const int32_t col = sel ? kYellow : kWhite;
      if (hv(gl, hensu::kTrapDestinations + s) == -1) {
        pen.text(lang(ja, "現在地にトラップを設置する", "Set trap in current location"), 715, 122 + 70 * s, 18, col, true);
        continue;
      }
      pen.text(std::string(lang(ja, "トラップ", "Trap ")) + g.menu.get_str_large_numL(gl, s + 1, 2), 606, 109 + 70 * s, 18,
               col, false);
      if (ready(s) == 1) {
        // The mask drops the top bit of the 16-bit value, so the comparison holds whether or not
        // that bit is set.
        const bool caught = (hv(gl, hensu::kTrapResults + s) & 0x7FFF) != TrapSlots::kNoCatch;
        pen.text(caught ? lang(ja, "【捕獲中】", "(Captured)") : lang(ja, "【捕獲失敗】", "(Failed)"), 750,
                 109 + 70 * s, 18, col, false);
      }
      const int ty = 134 + 70 * s;
      const char* label = lang(ja, "残り時間", "Time remaining");
      pen.text(label, 632, ty, 16, col, false);
      pen.text(clock_text(left(s, 0), left(s, 1), left(s, 2), ja), value_column(r, 16, 632, 746, {label}), ty, 16, col,
               false);
    }
    // value_column left size 16 set in the rows above.
    r.set_font_type2(24);
    if (gl.selOdr != 0) {
      r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
      r.window_draw(gl, 60, 180, 840, 280, 1, 5, 100);
      // The block at kTrapResults holds six entries per kind: results from 0, the second item from
      // 6, the place from 12. Slot 2 therefore reads offsets 8 and 14 here.
      const std::string names = item_name(hv(gl, hensu::kTrapData + k)) + lang(ja, "＋", " + ") +
                                item_name(hv(gl, hensu::kTrapResults + 6 + k));
      const int place = hv(gl, hensu::kTrapResults + 12 + k);
      // Shared by the question and both confirmations; tight changes only the English text,
      // dropping the spaces around the plus sign.
      auto details = [&](bool tight) {
        const char* what = lang(ja, "設置アイテム", "Trap details");
        const char* where = lang(ja, "設置場所", "Location");
        const int vx = value_column(r, 24, 342, 422, {what, where});
        pen.text(what, 342, 269, 24, kWhite, false);
        pen.text(where, 342, 297, 24, kWhite, false);
        const std::string sep = lang(ja, "：", ": ");
        pen.text(sep + (tight && !ja ? item_name(hv(gl, hensu::kTrapData + k)) + "+" +
                                           item_name(hv(gl, hensu::kTrapResults + 6 + k))
                                     : names),
                 vx, 267, 24, kWhite, false);
        if (place > 0) pen.text(sep + std::string(place_name(place, ja)), vx, 297, 24, kWhite, false);
      };
      if (gl.selOdr == 1) {
        pen.text(std::string(lang(ja, "トラップ", "Trap ")) + g.menu.get_str_large_numL(gl, k + 1, 2), 480, 211, 24, kWhite,
                 true);
        details(false);
        const char* btn[3][2] = {{"やめておく", "Leave"}, {"回収に向かう", "Go and check"}, {"破棄する", "Scrap"}};
        for (int i = 0; i < 3; ++i)
          g.menu.draw_ptn_key_sub(gl, lang(ja, btn[i][0], btn[i][1]), 92 + 270 * i, 371, 228, 68, 24 + i, i, gl.selAsk, 0);
      } else if (gl.selOdr == 3 || gl.selOdr == 4) {
        pen.text(gl.selOdr == 3 ? lang(ja, "トラップを破棄しますか？", "Scrap this trap?")
                                : lang(ja, "トラップを回収しに行きますか？", "Go and check this trap?"),
                 480, 211, 24, kWhite, true);
        details(true);
        const auto& ask = MenuTextTables::ask(ja);
        // Keys 27 and 28 differ from the question's 24 to 26, so a tap meant for one dialog is not
        // taken as an answer to the other.
        for (int i = 0; i < 2; ++i)
          g.menu.draw_ptn_key_sub(gl, ask[static_cast<size_t>(i)], 222 + 270 * i, 371, 228, 68, 27 + i, i, gl.selEqu, 0);
      } else if (gl.selOdr == 2) {
        pen.text(lang(ja, "破棄しました。", "Scrapped."), 480, 297, 24, kWhite, true);
        // The mark bobs through y 355 to 359, four ticks at each height: sysTim 18 gives 18 / 4 =
        // 4, so 359.
        r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
        d.sys_key_req(29, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
      }
    }
  } else {
    // ---- the device-and-bait grid
    const int csr = std::clamp(gl.menu_csr, 0, 7);
    r.window_draw(gl, 10, 36, 938, 78, 1, 1, 100);
    // menu_csr keeps its cell while the cursor is on the button row, so the description of that
    // item stays up.
    const int under = gl.have_item_list[static_cast<size_t>(csr)];
    if (under >= 0)
      for (int line = 0; line < 2; ++line)
        pen.text(ItemTables::item_setumei(under, line, ja), 480, 46 + 32 * line, 22, kWhite, true);
    r.window_draw(gl, 11, 572, 938, 38, 1, 1, 100);
    pen.text(lang(ja, "設置するトラップの装置とエサを選択してください。", "Please select the trap and bait you want to use."),
             11, 582, 24, kWhite, false);
    r.window_draw(gl, 160, 120, 196, 56, 1, 1, 100);
    r.window_draw(gl, 604, 120, 196, 56, 1, 1, 100);
    pen.text(lang(ja, "装　置", "Device"), 256, 136, 24, kWhite, true);
    pen.text(lang(ja, "エ　サ", "Bait"), 700, 136, 24, kWhite, true);
    const bool shown = gl.sys_save[sys::kPadCursorShown] != 0;
    for (int j = 0; j < 8; ++j) {
      const int item = gl.have_item_list[static_cast<size_t>(j)];
      if (item < 0) continue;  // an empty cell has no button
      // Even cells stand left, odd ones right: cell 5 is column 1, row 2, at x 510, y 336.
      const int x = 66 + 444 * (j % 2), y = 196 + 70 * (j / 2);
      const bool lit = j == csr && gl.selOpt == 0 && shown;
      r.window_draw(gl, x, y, 382, 54, 1, lit ? 3 : 1, 100);
      if (gl.selOdr == 0 && gl.dialogFlg == 0) d.sys_key_req(14 + j, x, y, 382, 54, 1, 2);
      const int icon = g.menu.get_item_icon(item);
      if (icon >= 0) r.draw_ptn_sub(gl, icon, x + 18, y + 9, 100, 100, 0);
      pen.text(ItemTables::item_name(item, ja), x + 64, y + 14, 24, lit ? kYellow : kWhite, false);
      pen.text(std::to_string(g.party.get_have_item_num(gl, item, 0, 0)), x + 314, y + 18, 16, kWhite, false);
      // The chosen mark is independent of the cursor and is filled in before pattern 179 is drawn
      // over it.
      if (gl.shop_price_list[static_cast<size_t>(j)] != 0) r.fillRectRGB(x + 340, y + 18, 16, 16, 0xFFFF0700u, 0, 0);
      r.draw_ptn_sub(gl, 179, x + 334, y + 12, 100, 100, 0);
    }
    if (gl.selOdr == 0 && gl.dialogFlg == 0) {
      // Key 24 arrives as tap 10, which ctrl turns into b = 2. The button is entry 0, so passing 0
      // or 1 as the selection lights it only on the button row.
      g.menu.draw_ptn_key_sub(gl, lang(ja, "設置する", "Set"), 324, 488, 310, 70, 24, 0, gl.selOpt != 0 ? 0 : 1, 0);
    } else {
      // Under a dialog the same label is drawn without a key, so it cannot be pressed.
      r.window_draw(gl, 324, 488, 310, 70, 0x10, 0, 100);
      pen.text(lang(ja, "設置する", "Set"), 479, 512, 30, kWhite, true);
    }
    r.set_font_type2(24);
    if (gl.selOdr != 0) {
      r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
      r.window_draw(gl, 60, 180, 840, 280, 1, 5, 100);
      if (gl.selOdr == 1) {
        int device = -1, bait = -1;
        for (int j = 0; j < 8; ++j) {
          if (gl.shop_price_list[static_cast<size_t>(j)] == 0) continue;
          if (j % 2 == 0 && device == -1) device = gl.have_item_list[static_cast<size_t>(j)];
          if (j % 2 == 1 && bait == -1) bait = gl.have_item_list[static_cast<size_t>(j)];
        }
        pen.text(lang(ja, "トラップを現在地に設置しますか？", "Set a trap in the current location?"), 480, 211, 24, kWhite,
                 true);
        // The labels, and beside them in one column the trap and its wait.
        const char* what = lang(ja, "設置アイテム", "Trap to set");
        const char* wait_label = lang(ja, "待機時間", "Waiting time");
        const int vx = value_column(r, 24, 342, 422, {what, wait_label});
        const std::string sep = lang(ja, "：", ": ");
        pen.text(what, 342, 269, 24, kWhite, false);
        pen.text(sep + item_name(device) + lang(ja, "＋", " + ") + item_name(bait), vx, 267, 24, kWhite, false);
        pen.text(wait_label, 342, 297, 24, kWhite, false);
        // The wait is in minutes and never below 0: 90 splits into 1 and 30 and shows as 1:30:00.
        const int wait = std::max(0, WorldTables::trap_wait_minutes(device));
        pen.text(sep + clock_text(wait / 60, wait % 60, 0, ja), vx, 297, 24, kWhite, false);
        const char* btn[2][2] = {{"やめておく", "Cancel"}, {"設置する", "Set"}};
        for (int i = 0; i < 2; ++i)
          g.menu.draw_ptn_key_sub(gl, lang(ja, btn[i][0], btn[i][1]), 222 + 270 * i, 371, 228, 68, 24 + i, i, gl.selAsk, 0);
      } else {
        pen.text(lang(ja, "罠を設置しました！", "Trap set!"), 480, 307, 24, kWhite, true);
        r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
        // The whole screen is key 14, tap 0, which ctrl accepts in this state; the cells that use
        // the same key are not registered now.
        d.sys_key_req(14, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
      }
    }
  }
  r.set_font_type2(24);
  // Effects come last so that they lie over the page and its dialogs.
  r.efe_draw(gl);
}
