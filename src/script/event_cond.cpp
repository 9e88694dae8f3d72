// Condition-block lists: the character, event and message lists of a map
// are runs of blocks, each a header and condition codes (tests of flags,
// variables, items, characters and the acting position, and small actions).
// Also the variable and flag tests of the interpreter and the text codes,
// and the event-done flags.
#include <algorithm>
#include <array>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "tables/tables.h"

namespace {

// Walks a map's block lists, testing condition codes in order and carrying out actions on the way,
// and supplies the variable and flag tests behind those codes. scr_action_chk_sub does the walk: a
// search returns the first matching block, a make pass records one result per block, and a resume
// goes on from a position kept in the script variables. The tests read through hensu_chk_data_get
// and flg_chk_data_get, which compute some numbers instead of loading them. Actions that change
// variables or flags set chrMakChk, and mes_chr_make_chk answers it later with a make pass
// followed by char_make_ctrl.
constexpr int kWarpStart = 228, kListEnd = 254, kBlockStart = 255;
constexpr int kBoxEvent = 13;
constexpr int kNoChr = 200;
constexpr int kMakFlgMax = 200, kMakWorpMax = 120, kMakParMax = 64;
constexpr int kChrListMax = 200;  // characters one 232 code acts on
constexpr int kCell = 60;
constexpr int kMakeMode = 1, kResumeMode = 2;

// The character bits that 232 sets or clears: no thinking, frozen, keep facing.
constexpr int32_t kChrHold = 0x02 | 0x40 | 0x80;
constexpr int32_t kChrRemoved = 0x10;

// Variables with a computed value in the tests.
constexpr int kVarWeaponsFull = 34, kVarBestElement = 43, kVarInParty = 91, kVarFacing = 92;
constexpr int kVarQuestQuery = 1262, kVarQuestRecord = 1263;
constexpr int kElementWordsFirst = 39;  // 39..42
constexpr int kItemCapacityUp = 531;
constexpr int kFlagHuntBoard = 82;
constexpr int kBitFlagFirst = 6, kBitFlagLast = 9;
constexpr int kShipFlag = 54, kAirshipFlag = 58, kThirdVehicleFlag = 65;


// A test of a against v by the comparison codes (base + 0 not equal, + 1
// equal, + 2 less, + 3 greater, + 4 less or equal, + 5 greater or equal).
bool compare(int rel, int a, int v) {
  switch (rel) {
    case 0: return a != v;
    case 1: return a == v;
    case 2: return a < v;
    case 3: return a > v;
    case 4: return a <= v;
    case 5: return a >= v;
    default: return false;
  }
}

}  // namespace

int Script::scr_action_chk(GameLib& gl, int start_idx, int base_size, int makFlg) {
  return scr_action_chk_sub(gl, start_idx, base_size, makFlg, 0);
}

// makFlg picks the kind of walk: 0 searches from start_idx, 2 from the kept position, and both
// return the matching block's offset or -1. 1 goes through the whole list and returns 0, leaving
// its results in the mak arrays. base_size is the header length skipped before the codes: 2 for
// the event list, 16 for the character list. A nonzero chk_mode tests the blocks without the
// actions of codes 232 to 236.
int Script::scr_action_chk_sub(GameLib& gl, int start_idx, int base_size, int makFlg, int chk_mode) {
  auto& v = gl.scr_hensu;
  // These counts are cleared before the early exit of a resume, so even a call that finds nothing
  // discards the last make pass. Whoever needs makFlgCnt or makWorpCnt must read them before the
  // next evaluation.
  gl.ss().set_par_flg = 0;
  gl.ss().makFlgCnt = 0;
  gl.ss().makWorpCnt = gl.ss().makMstCnt = gl.ss().makObjCnt = gl.ss().makMedalCnt = 0;
  // Bytes outside the loaded script read as the list's end, so every scan ends.
  const int end = scr_scan_end(gl);
  const auto byte = [&](int p) { return p >= 0 && p < end ? static_cast<uint8_t>(gl.ss().scr_data[static_cast<size_t>(p)]) : kListEnd; };

  int gp = 0;
  bool other = false;
  if (makFlg == kResumeMode) {
    // The variable is a signed 16-bit word but the position is unsigned: offset 40000 is stored as
    // -25536 and reads back as 40000 through this cast.
    gp = static_cast<uint16_t>(v[hensu::kEventListPos]);
    v[hensu::kEventKind] = 0;
    if (byte(gp) == kListEnd) {
      v[hensu::kEventListPos] = 0;
      return -1;
    }
    // If a character other than the player caused the event, passing tests are not enough. The
    // block must also set h, through a 238 code or through a 232 code that brings a character
    // back; otherwise the walk moves on to the next block.
    const int cause = v[hensu::kCauseChr];
    other = cause != kNoChr && cause != gl.fs().plyIdx;
  } else {
    gp = start_idx & 0xFFFF;
  }

  for (;;) {
    const int s = byte(gp);
    // A quiet block is tested without the actions of codes 232 to 235. This covers pure checks,
    // and also blocks whose second header byte is 13 while the item result flag is set.
    const bool quiet = (byte(gp + 1) == kBoxEvent && gl.scr_flg[flg::kItemResult] != 0) || chk_mode != 0;
    int p = gp + base_size;
    bool m = true, h = false;
    int c = 0;
    for (;;) {
      // The byte that ends a block is not consumed. 228 or 255 is already the first header byte of
      // the next block, so p becomes that block's gp.
      c = byte(p);
      if (c == kWarpStart || c == kListEnd || c == kBlockStart) break;
      if (c < kWarpStart) {
        // A stray byte where a code belongs: the block fails and the list
        // ends here (reading on would make no progress).
        plat::log_once("script-cond-byte", "script: byte " + std::to_string(c) + " at " + std::to_string(p) +
                                               " where a condition code belongs ends the list");
        m = false;
        c = kListEnd;
        break;
      }
      // Actions run while the codes are being read, so their place in the block matters. A failed
      // test before an action suppresses it, but a test failing after it does not undo what the
      // action has written.
      const bool act = m && !quiet;
      const int b1 = byte(p + 1), b2 = byte(p + 2);
      // The run of bytes below 228 from q on; returns its end.
      const auto list_end = [&](int q) {
        while (byte(q) < kWarpStart) ++q;
        return q;
      };
      switch (c) {
        case 229:
        case 230:
          if (!chk_hensu(gl, b1, b2, c)) m = false;
          p += 3;
          break;
        case 231: {
          const int x = v[hensu::kContinueX], y = v[hensu::kContinueY];
          const int b3 = byte(p + 3);
          // The position variables hold pixels and the bytes hold cells of 60. In the rectangle
          // form both edges count: a start of 3 and a size of 2 accept x from 180 to 300. The
          // other form needs the exact corner of the cell, so 3 accepts just 180.
          if ((b1 & 15) == 1) {
            const int b4 = byte(p + 4), b5 = byte(p + 5);
            if (!(b2 * kCell <= x && x <= (b2 + b4) * kCell && b3 * kCell <= y && y <= (b3 + b5) * kCell)) m = false;
            p += 6;
          } else {
            if (!(x == b2 * kCell && y == b3 * kCell)) m = false;
            p += 4;
          }
          break;
        }
        case 232: {
          const int q = list_end(p + 2);
          if (act && b1 <= 2) {
            const int last = std::min(q, p + 2 + kChrListMax);
            if (q > last)
              plat::log_once("script-cond-232", "script: a character switch lists more than 200 characters; the rest are ignored");
            for (int k = p + 2; k < last; ++k) {
              const int n = byte(k);
              if (n >= static_cast<int>(gl.fs().gchr_flg.size())) {
                plat::log_once("script-cond-232-chr", "script: character " + std::to_string(n) + " of a character switch does not exist");
                continue;
              }
              auto& f = gl.fs().gchr_flg[static_cast<size_t>(n)];
              if (b1 == 2) {
                f &= ~kChrHold;
              } else if (b1 == 1) {
                f |= kChrHold;
              } else {
                // Mode 0 brings a character back: it clears the removed bit, resets the character,
                // looks up its place again and asks for a map redraw. Setting h lets the block
                // match even when another character caused the event.
                f &= ~kChrRemoved;
                g.field.gchr_Reset(gl, n);
                g.field.chr_idx_search(gl, n, gl.fs().gchr_x[static_cast<size_t>(n)], gl.fs().gchr_y[static_cast<size_t>(n)], 1);
                gl.map_rewrite_flg = 1;
                h = true;
              }
            }
          }
          p = q;
          break;
        }
        case 233:
          if (act) g.party.item_chk(gl, b1, b2);
          p += 3;
          break;
        case 234:
          if (act) {
            hensu_put(gl, b1, b2, "cond 234");
            // Character blocks may test the value just written, so the request for a new make pass
            // is raised here and served by mes_chr_make_chk.
            gl.chrMakChk = true;
          }
          p += 3;
          break;
        case 235:
          if (act) {
            if (b1 >= kBitFlagFirst && b1 <= kBitFlagLast) {
              // The bit flags hold bytes: bits 8 and above are lost.
              const int bit = gl.scr_flg[flg::kEventBitNumber] & 31;
              // The flag is stored signed, so it is widened as an unsigned byte before the bit
              // work. With 0x05 stored and bit number 3, setting gives 0x0D; clearing bit 0
              // instead gives 0x04.
              int val = static_cast<uint8_t>(gl.scr_flg[static_cast<size_t>(b1)]);
              val = b2 != 0 ? (val | (1 << bit)) : (val & ~(1 << bit));
              gl.scr_flg[static_cast<size_t>(b1)] = static_cast<int8_t>(val & 0xFF);
            } else {
              flg_put(gl, b1, b2, "cond 235");
            }
            gl.chrMakChk = true;
          }
          p += 3;
          break;
        case 236: {
          const int q = list_end(p + 1);
          // Parameters are stored in a kind 13 block too, since this tests chk_mode and not act.
          // The count restarts at 0, so a later 236 replaces the earlier list instead of adding to
          // it. set_par_flg tells Scr_event_go_chk_sub that the count belongs to this evaluation.
          if (m && chk_mode == 0) {
            gl.fs().makParCnt = 0;
            gl.ss().set_par_flg = 1;
            if (q - (p + 1) > kMakParMax)
              plat::log_once("script-cond-236", "script: a parameter list holds more than 64 values; the rest are ignored");
            // The values pass through a signed byte: 200 is stored as -56.
            for (int k = p + 1; k < q && gl.fs().makParCnt < kMakParMax; ++k)
              gl.fs().makParDat[static_cast<size_t>(gl.fs().makParCnt++)] = static_cast<int8_t>(byte(k));
          }
          p = q;
          break;
        }
        case 237:
        case 238: {
          const int who = v[c == 237 ? hensu::kEventChr : hensu::kCauseChr];
          const int q = list_end(p + 1);
          // The result is the place in the list, not the character number, and the last duplicate
          // wins: for character 5 the list 5, 9, 5 gives 2. An empty list fails the block.
          gl.ss().chkChrHit = -1;
          for (int k = p + 1; k < q; ++k)
            if (byte(k) == who) gl.ss().chkChrHit = k - (p + 1);
          if (gl.ss().chkChrHit < 0) m = false;
          if (c == 238) h = true;
          p = q;
          break;
        }
        case 239: {
          const int b3 = byte(p + 3), b4 = byte(p + 4);
          // The count is optional. A fourth byte below 228 is the count and makes the code 5 bytes
          // long; otherwise that byte already begins the next code or block, the count is 1 and
          // the length is 4.
          const int cnt = b4 < kWarpStart ? b4 : 1;
          const int base = b1 < static_cast<int>(ItemTables::item_base_tbl.size())
                               ? ItemTables::item_base_tbl[static_cast<size_t>(b1)]
                               : 0;
          if (!chk_data(gl, b2 + base, b3, cnt)) m = false;
          p += b4 < kWarpStart ? 5 : 4;
          break;
        }
        case 240: case 241: case 242: case 243: case 244: case 245:
          if (!chk_flg(gl, b1, b2, c)) m = false;
          p += 3;
          break;
        case 246: case 247: case 248: case 249: case 250: case 251:
          if (!chk_hensu(gl, b1, b2, c)) m = false;
          p += 3;
          break;
        case 252:
        case 253: {
          const int q = list_end(p + 1);
          for (int k = p + 1; k < q; ++k) {
            const int f = byte(k);
            int val = 0;
            // Three flag numbers are not read from storage here: 54, 58 and 65 ask the ride map
            // for vehicles 1, 2 and 3.
            if (f == kShipFlag) val = WorldTables::world_flg_ride_map_get(1, 0, gl.scr_flg);
            else if (f == kAirshipFlag) val = WorldTables::world_flg_ride_map_get(2, 0, gl.scr_flg);
            else if (f == kThirdVehicleFlag) val = WorldTables::world_flg_ride_map_get(3, 0, gl.scr_flg);
            else val = gl.scr_flg[static_cast<size_t>(f)];
            bool on = val == 1;
            if (f >= kBitFlagFirst && f <= kBitFlagLast) {
              const int bit = gl.scr_flg[flg::kEventBitNumber] & 31;
              on = bit < 8 && ((static_cast<uint8_t>(val) >> bit) & 1) != 0;
            }
            // 252 wants the listed flags to be 0 and 253 wants them to be exactly 1, so a flag
            // holding 2 fails both. For flags 6 to 9, 253 looks at the selected bit while 252
            // still needs the whole byte to be 0.
            if (c == 252 ? val != 0 : !on) m = false;
          }
          p = q;
          break;
        }
        default:
          p += 1;
          break;
      }
    }

    const bool match = m && !(other && !h);
    if (makFlg == kMakeMode) {
      if (s != kWarpStart) {
        // A block that fails still takes its place, as 0, because the index in makFlgIdx is the
        // character number in char_make_ctrl. Skipping it would shift the characters behind it.
        if (gl.ss().makFlgCnt < kMakFlgMax) gl.fs().makFlgIdx[static_cast<size_t>(gl.ss().makFlgCnt++)] = match ? gp : 0;
        else plat::log_once("script-cond-chars", "script: a character list holds more than 200 blocks; the rest are ignored");
      } else if ((byte(gp + 3) & 0xF0) == 0xD0) {
        // Of the blocks starting with 228, those with 0xD in the high half of header byte 3 are
        // recorded as warps. The others get no entry, though their codes have been run.
        if (gl.ss().makWorpCnt < kMakWorpMax) gl.fs().makWorpIdx[static_cast<size_t>(gl.ss().makWorpCnt++)] = match ? gp : 0;
        else plat::log_once("script-cond-warps", "script: a character list holds more than 120 warp blocks; the rest are ignored");
      }
      if (c == kListEnd) return 0;
    } else if (match || c == kListEnd) {
      // The kept position is where this block ends, so the next resume begins with the following
      // block, or finds the closing 254 and reports -1.
      if (makFlg == kResumeMode) v[hensu::kEventListPos] = static_cast<int16_t>(p);
      return match ? gp : -1;
    }
    gp = p;
  }
}

// ---- variable and flag tests ------------------------------------------------------

bool Script::chk_hensu(GameLib& gl, int hensu_no, int num, int mode) {
  const int a = hensu_chk_data_get(gl, hensu_no, num);
  if (mode == 229 || mode == 230) {
    // 229 and 230 compare one decimal digit, at the place of the lowest nonzero digit of num. With
    // num 30 the place is 10, so 47 compares 4 with 3 and differs, while 135 matches. With num 0
    // the place stays 100000, where smaller values have digit 0 and count as the same.
    int d = 100000;
    for (int place = 1; place <= 10000; place *= 10)
      if ((num / place) % 10 != 0) {
        d = place;
        break;
      }
    const bool same = (a / d) % 10 == (num / d) % 10;
    return mode == 229 ? !same : same;
  }
  if (mode >= 246 && mode <= 251) return compare(mode - 246, a, num);
  return false;
}

int Script::hensu_chk_data_get(GameLib& gl, int hensu_no, int num) {
  auto& v = gl.scr_hensu;
  switch (hensu_no) {
    case kVarWeaponsFull: {
      // The limit grows by 10 per capacity item and stops at 150: three items give 130, and five
      // or more give 150.
      const int cap = std::min(100 + 10 * g.party.get_have_item_num(gl, kItemCapacityUp, 1, 0), 150);
      return g.party.get_have_wep_num(gl) >= cap ? 1 : 0;
    }
    case kVarBestElement: {
      int best = 0;
      // The strict comparison lets the first of equal words win. The result is an offset from 0 to
      // 3, or 99 when the highest word is below 85, or below 100 while the level tip flag is set.
      for (int i = 1; i < 4; ++i)
        if (v[static_cast<size_t>(kElementWordsFirst + i)] > v[static_cast<size_t>(kElementWordsFirst + best)]) best = i;
      const int top = v[static_cast<size_t>(kElementWordsFirst + best)];
      if (top < 85 || (top < 100 && gl.scr_flg[flg::kLevelTip] != 0)) return 99;
      return best;
    }
    case kVarInParty:
      // Returns num itself on a hit, so an equal test asks whether num is in the party; -1 stands
      // for absent.
      for (int i = 0; i < hensu::kPartyPlaces; ++i)
        if (v[static_cast<size_t>(hensu::kPartyOrder + i)] == num) return num;
      return -1;
    case kVarFacing: {
      const int p = gl.fs().plyIdx;
      return p >= 0 && p < static_cast<int>(gl.fs().gchr_muki.size()) ? gl.fs().gchr_muki[static_cast<size_t>(p)] : 0;
    }
    case kVarQuestQuery:
      // The test stores its operand for variable 1263, so it must come before a test of that one.
      // The returned sum exceeds num, so greater and not-equal tests hold.
      v[kVarQuestQuery] = static_cast<int16_t>(num);
      return num + kVarQuestQuery;
    case kVarQuestRecord:
      return g.party.quest_record_chk(gl, v[kVarQuestQuery]);
    default:
      return hensu_get(gl, hensu_no, "variable test");
  }
}

bool Script::chk_flg(GameLib& gl, int flg_no, int num, int mode) {
  const int a = flg_chk_data_get(gl, flg_no, num);
  if (mode >= 240 && mode <= 245) return compare(mode - 240, a, num);
  return false;
}

int Script::flg_chk_data_get(GameLib& gl, int flg_no, int num) {
  (void)num;
  // Testing this flag has side effects: it makes the automatic quests and builds the quest list
  // first. An empty list reads as 1; otherwise the stored flag decides.
  if (flg_no == kFlagHuntBoard) {
    g.party.auto_quest_make(gl);
    if (g.party.quest_list_make(gl, nullptr) == 0) return 1;
  }
  return flg_get(gl, flg_no, "flag test");
}

bool Script::chk_data(GameLib& gl, int chk_code, int param, int cnt) {
  gl.item_chk_cnt = cnt;
  return g.party.item_chk(gl, chk_code, 2) == param;
}

int Script::chk_scr_dat(GameLib& gl, int start_idx, int chk_dat) {
  if (start_idx < 0) return -1;
  const int end = scr_scan_end(gl);
  // The scan moves byte by byte, not code by code, so an operand equal to chk_dat is found as
  // well. A label or the end of the script gives -1.
  for (int p = start_idx; p < end; ++p) {
    if (isScrLabelData(gl, p)) return -1;
    if (get_scr_code(gl, p, 0) == (chk_dat & 255)) return p;
  }
  return -1;
}

// ---- event-done flags and the character re-make -----------------------------------

bool Script::flg_eve_sys_set_chk(GameLib& gl, int eve) {
  (void)gl;
  // The range test comes first, so the table is not asked about a number whose flag would lie
  // outside the event flags.
  return eve >= 0 && eve <= flg::kEventFlagsLast - flg::kEventFlagsFirst && FeatureTables::flg_eve_sys_set_chk(eve);
}

void Script::flg_eve_sys_set(GameLib& gl, int eve) {
  if (flg_eve_sys_set_chk(gl, eve)) gl.scr_flg[static_cast<size_t>(flg::kEventFlagsFirst + eve)] = 1;
}

void Script::mes_chr_make_chk(GameLib& gl) {
  if (!gl.chrMakChk) return;
  // Without a character list the request stays pending, as chrMakChk is cleared further down.
  const int list = static_cast<uint16_t>(gl.scr_hensu[hensu::kCharListPos]);
  if (list == 0) return;
  // The evaluation fills makFlgIdx and makWorpIdx, which char_make_ctrl then reads, so the two
  // calls cannot be swapped. The request is cleared last because codes 234 and 235 in the list can
  // raise it again during this pass.
  scr_action_chk_sub(gl, list, 16, kMakeMode, 0);
  char_make_ctrl(gl);
  gl.chrMakChk = false;
}
