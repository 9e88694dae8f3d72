// The script's side of the field: which list characters, warp points and
// treasure boxes exist, the start of a character's event when the player
// talks to it, touches or pushes it, the map events of the event field-map
// table, and the enclosure test.
#include <algorithm>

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

// Turns the results of a list evaluation into field characters and warp points, and decides
// whether touching a character starts an event. char_make_ctrl compares the recorded block offsets
// with what already exists, makes or removes the difference, then handles warps, ranges and, once,
// the treasure boxes. Scr_event_go_chk_sub fills the script variables that the condition codes
// read, resumes the event list and, on success, marks an event as running. For map events it goes
// through eve_msg_go_chk to chk_event, which reads a table that make_eve_field_map_tbl must have
// built for the current field.
constexpr int32_t kTemplate = 0x2;  // gchr_flg2: a template character, assigned
constexpr int kChrMax = 200;
constexpr int kWarpMax = 120;
constexpr int kCell = 60;
constexpr int kNone = 9999;
constexpr int kMsgEntryBase = 10000;
constexpr int32_t kChrExists = 0x1, kBoxOpened = 0x20000000;
constexpr int kFixedFloor = 5;
constexpr int kPersonType = 1;
constexpr int kBoxClosedPic = 62, kBoxClosedPic2 = 64;
constexpr int kBoxEventKind = 13, kParamEventKind = 4, kMapEventKind = 22;
constexpr int kWarpShortParams = -49;
constexpr int kScriptWarp = 1, kMapWarp = 8;
constexpr int kEventEnd = 0xA5A5;
// These kinds fill the bits of mask 0xFE00 in a condition word, and the low nine bits hold the
// variable, flag or item number, from 0 to 511. 0x0405 tests variable 5 for equality with the word
// that follows.
constexpr int kCondVarAtLeast = 0x0200, kCondVarEqual = 0x0400, kCondVarAtMost = 0x0800;
constexpr int kCondFlagOff = 0x1000, kCondFlagOn = 0x2000, kCondItemAtLeast = 0x4000;

// A byte of the header at d (read unsigned; 0 outside the buffer).
int hdr(const GameLib& gl, int d, int i) {
  const int p = d + i;
  return p >= 0 && p < static_cast<int>(gl.ss().scr_data.size()) ? static_cast<uint8_t>(gl.ss().scr_data[static_cast<size_t>(p)]) : 0;
}

// The types of a character header. Byte 3 holds the character type in its
// high nibble and the move type in its low one, which cannot hold the move
// types from 16 on (16 touch trigger, 17 pressure switch, 19 vanishing
// box). A think byte (11) from 16 to 31, past the think codes 0..8, is such
// a move type instead, and the character has no think code.
struct HeaderTypes {
  int char_type, move_type, think;
};
constexpr int kWideMoveFirst = 16, kWideMoveLast = 31;
HeaderTypes header_types(const GameLib& gl, int d) {
  const int b3 = hdr(gl, d, 3), think = hdr(gl, d, 11);
  // With byte 3 equal to 0x21, a think byte of 17 gives character type 2, move type 17 and think
  // 0; a think byte of 4 gives 2, 1 and 4.
  if (think >= kWideMoveFirst && think <= kWideMoveLast) return {b3 >> 4, think, 0};
  return {b3 >> 4, b3 & 15, think};
}

// A warp size byte: above 50 it counts pixels past 3000 (and the warp moves
// half a cell); otherwise cells.
int warp_size(int b, int& shift) {
  // Bytes 2 and 52 both give a size of 120 pixels, but 52 also returns a shift of 30, which the
  // caller adds to the warp's position.
  if (b > 50) {
    shift = 30;
    return b * kCell - 3000;
  }
  shift = 0;
  return b * kCell;
}

}  // namespace

// ---- making the list characters --------------------------------------------------------

void Script::char_make_ctrl(GameLib& gl) {
  // The boxes made earlier sit behind the list characters and have to stay in the count, although
  // makFlgCnt covers just the list. With neither, the function leaves early, so warps and boxes
  // are not handled either.
  gl.fs().eveChrCnt = static_cast<int16_t>(gl.ss().makFlgCnt + gl.fs().itemNumTbxTblMax);
  if (gl.fs().eveChrCnt < 1) {
    gl.fs().con_mst_flg = 0;
    return;
  }
  const int count = std::min<int>(gl.fs().eveChrCnt, kChrMax);
  for (int n = 0; n < count; ++n) {
    // The treasure boxes behind the list characters have no block of the
    // current list: they are neither removed nor made here.
    const int d = n < gl.ss().makFlgCnt ? gl.fs().makFlgIdx[static_cast<size_t>(n)] : 0;
    const size_t i = static_cast<size_t>(n);
    // An existing character whose block still matches is left alone, so a new pass does not put it
    // back at its starting cell. Work is done where existence and the block offset disagree.
    if ((gl.fs().gchr_flg[i] & kChrExists) != 0) {
      if (d == 0 && n < gl.ss().makFlgCnt) {
        gl.fs().gchr_flg[i] = 0;
        gl.map_rewrite_flg = 1;
        // A fixed floor also holds a slot in kotei_flo_num, which has to be given back when the
        // character goes.
        if (gl.fs().gchr_move_type[i] == kFixedFloor) kotei_flo_free(gl, n);
      }
    } else if (d != 0) {
      const HeaderTypes t = header_types(gl, d);
      // Header byte 14 is passed before byte 13. The arguments do not follow the header order
      // here, so keep this in mind when editing the call.
      g.field.gchr_Chara(gl, n, hdr(gl, d, 4), hdr(gl, d, 5), hdr(gl, d, 1), hdr(gl, d, 2), t.char_type, t.move_type,
                         hdr(gl, d, 6), hdr(gl, d, 7), hdr(gl, d, 8), hdr(gl, d, 9), hdr(gl, d, 10), t.think,
                         hdr(gl, d, 12), hdr(gl, d, 14), hdr(gl, d, 13), hdr(gl, d, 15));
    }
  }
  gl.fs().con_mst_flg = 0;
  worp_make_ctrl(gl);
  sub_mst_make_ctrl(gl);
  sub_obj_make_ctrl(gl);
  // Boxes are made once, until gchr_tbox_flg is cleared. They come last because tbox_chr_make
  // numbers them from eveChrCnt, which must already count the list characters.
  if (!gchr_tbox_flg) {
    gchr_tbox_flg = true;
    tbox_chr_make(gl);
  }
}

void Script::worp_make_ctrl(GameLib& gl) {
  const int script_warps = std::min(gl.ss().makWorpCnt, kWarpMax);
  gl.ss().worp_chr_cnt = script_warps;
  for (int i = 0; i < script_warps; ++i) {
    const size_t w = static_cast<size_t>(i);
    const int d = gl.fs().makWorpIdx[w];
    // As with the characters, just the changes are handled: a warp disappears when its block
    // offset becomes 0 and is made when one appears. Removing a warp without an image needs no
    // redraw.
    if (gl.fs().worp_flg[w] != 0 && d == 0) {
      gl.fs().worp_flg[w] = 0;
      if (gl.fs().worp_image_num[w] != 0) gl.map_rewrite_flg = 1;
    } else if (gl.fs().worp_flg[w] == 0 && d != 0) {
      const int cx = hdr(gl, d, 4), cy = hdr(gl, d, 5);
      int sx = 0, sy = 0;
      gl.fs().worp_flg[w] = kScriptWarp;
      gl.fs().worp_image_num[w] = static_cast<int8_t>(hdr(gl, d, 1));
      gl.fs().worp_muki[w] = static_cast<int8_t>(hdr(gl, d, 2));
      gl.fs().worp_height[w] = static_cast<int8_t>(gl.fs().map_dat_height[static_cast<size_t>(cx)][static_cast<size_t>(cy)] & 15);
      gl.fs().worp_atr_size_x[w] = warp_size(hdr(gl, d, 6), sx);
      gl.fs().worp_atr_size_y[w] = warp_size(hdr(gl, d, 7), sy);
      gl.fs().worp_x[w] = static_cast<int16_t>(cx * kCell + sx);
      gl.fs().worp_y[w] = static_cast<int16_t>(cy * kCell + sy);
      auto& para = gl.fs().worp_para[w];
      // The target is a cell plus a pixel offset rounded down to a multiple of 15: cell 4 with
      // offset byte 37 gives 240 + 30 = 270.
      para[0] = hdr(gl, d, 8) * kCell + hdr(gl, d, 12) / 15 * 15;
      para[1] = hdr(gl, d, 9) * kCell + hdr(gl, d, 13) / 15 * 15;
      para[2] = static_cast<int8_t>(hdr(gl, d, 10));
      para[3] = static_cast<int8_t>(hdr(gl, d, 11));
      // Header byte 11 is read as signed, so a byte of 207 is -49 and means that the warp has
      // three parameters instead of four.
      gl.fs().worp_para_cnt[w] = static_cast<int8_t>(para[3] == kWarpShortParams ? 3 : 4);
      gl.fs().worp_map_name[w] = static_cast<int8_t>(hdr(gl, d, 14));
      gl.fs().worp_bit_num[w] = static_cast<int8_t>(hdr(gl, d, 15));
      gl.fs().worp_target_atr_size_x[w] = gl.fs().worp_target_atr_size_y[w] = kCell;
    }
  }
  int map_warps = std::clamp<int>(gl.fs().map_worp_cnt, 0, static_cast<int>(gl.fs().map_worp.size()));
  if (script_warps + map_warps > kWarpMax) {
    plat::log_once("script-warps", "script: more than 120 warp points on the map; the rest are ignored");
    // Script warps take precedence over the map's own: with 115 script warps and 10 map warps, 5
    // map warps remain.
    map_warps = kWarpMax - script_warps;
  }
  // The map's warps do not depend on conditions, so they are written once, directly behind the
  // script warps. Later passes skip the writing but still include them in worp_chr_cnt below.
  if (gl.fs().map_worp_make_flg == 0) {
    for (int j = 0; j < map_warps; ++j) {
      const auto& mw = gl.fs().map_worp[static_cast<size_t>(j)];
      // The table holds signed bytes; coordinates and sizes are read as unsigned, so a stored -56
      // means 200.
      const auto u = [&](int k) { return static_cast<uint8_t>(mw[static_cast<size_t>(k)]); };
      const size_t w = static_cast<size_t>(script_warps + j);
      gl.fs().worp_flg[w] = kMapWarp;
      gl.fs().worp_x[w] = static_cast<int16_t>(gl.fs().map_cel_size * u(0));
      gl.fs().worp_y[w] = static_cast<int16_t>(gl.fs().map_cel_size * u(1));
      gl.fs().worp_image_num[w] = 0;
      gl.fs().worp_muki[w] = mw[2];
      gl.fs().worp_height[w] = mw[5];
      gl.fs().worp_atr_size_x[w] = u(3) * kCell;
      gl.fs().worp_atr_size_y[w] = u(4) * kCell;
      const int tw = u(9), th = u(10);
      auto& para = gl.fs().worp_para[w];
      // A target wider than one cell moves the arrival point to its middle: a width of 3 adds (180
      // - 60) / 2 = 60 pixels, and a width of 1 adds nothing.
      para[0] = gl.fs().map_cel_size * u(6) + (tw > 0 ? (tw * kCell - kCell) / 2 : 0);
      para[1] = gl.fs().map_cel_size * u(7) + (th > 0 ? (th * kCell - kCell) / 2 : 0);
      para[2] = mw[2];
      para[3] = 0;
      gl.fs().worp_para_cnt[w] = 3;
      gl.fs().worp_map_name[w] = 0;
      gl.fs().worp_bit_num[w] = 0;
      gl.fs().worp_target_atr_size_x[w] = tw * kCell;
      gl.fs().worp_target_atr_size_y[w] = th * kCell;
    }
    gl.fs().map_worp_make_flg = 1;
  }
  gl.ss().worp_chr_cnt = script_warps + map_warps;
}

namespace {

// The monster and object ranges of a list: characters whose block stopped
// matching are put away (removed, kept for a re-make); those whose block
// matches again are made anew.
template <size_t N>
void sub_range_make(GameLib& gl, gameSystem& g, int first, int cnt, const std::array<int32_t, N>& idx) {
  for (int i = 0; i < cnt && i < static_cast<int>(N); ++i) {
    const int b = idx[static_cast<size_t>(i)];
    const int n = first + i;
    if (n < 0 || n >= kChrMax) continue;
    const size_t c = static_cast<size_t>(n);
    // The template bit tells a character that was put away from a live one, since both carry the
    // exists bit. Testing it keeps a character from being put away twice.
    if ((gl.fs().gchr_flg[c] & kChrExists) != 0 && (gl.fs().gchr_flg2[c] & kTemplate) == 0 && b == 0) {
      // 17 is the exists bit plus 0x10, the bit that condition code 232 clears to bring a
      // character back. The number thus stays taken while the character is away.
      gl.fs().gchr_flg[c] = 17;
      gl.fs().gchr_flg2[c] = 2;
      gl.fs().gchr_char_type[c] = 2;
      gl.map_rewrite_flg = 1;
    } else if ((gl.fs().gchr_flg2[c] & kTemplate) != 0 && b != 0) {
      // Both flag words are cleared before the character is made again, so the exists and template
      // bits of the put-away state do not carry over.
      gl.fs().gchr_flg[c] = 0;
      gl.fs().gchr_flg2[c] = 0;
      const HeaderTypes t = header_types(gl, b);
      g.field.gchr_Chara(gl, n, hdr(gl, b, 4), hdr(gl, b, 5), hdr(gl, b, 1), hdr(gl, b, 2), t.char_type, t.move_type,
                         hdr(gl, b, 6), hdr(gl, b, 7), hdr(gl, b, 8), hdr(gl, b, 9), hdr(gl, b, 10), t.think,
                         hdr(gl, b, 12), 0, 255, 0);
    }
  }
}

}  // namespace

void Script::sub_mst_make_ctrl(GameLib& gl) {
  gl.ss().mst_chr_cnt = gl.ss().makMstCnt;
  sub_range_make(gl, g, gl.fs().mst_chr_idx, gl.ss().mst_chr_cnt, gl.fs().makMstIdx);
}

void Script::sub_obj_make_ctrl(GameLib& gl) {
  gl.ss().obj_chr_cnt = gl.ss().makObjCnt;
  sub_range_make(gl, g, gl.fs().obj_chr_idx, gl.ss().obj_chr_cnt, gl.fs().makObjIdx);
}

void Script::tbox_chr_make(GameLib& gl) {
  const auto& box = WorldTables::tbox_data;
  constexpr size_t R = WorldTables::TBOX_RECORD;
  const int field = gl.scr_hensu[hensu::kFieldMap];
  int j = 0;
  // A first column of -1 ends the table early; otherwise it ends with the last complete record.
  for (size_t r = 0; (r + 1) * R <= box.size() && box[r * R] != -1; ++r) {
    const int16_t* row = &box[r * R];
    if (row[0] != field) continue;
    // A box takes the next number behind the characters made so far. With 12 list characters and 3
    // boxes on the field, the boxes become 12, 13 and 14 and eveChrCnt ends at 15.
    const int k = gl.fs().eveChrCnt;
    if (k >= kChrMax || j >= static_cast<int>(gl.fs().itemNumTbxTbl.size())) {
      plat::log_once("script-boxes", "script: the boxes of field " + std::to_string(field) +
                                         " do not fit behind its characters; the rest are not made");
      break;
    }
    g.field.gchr_Chara(gl, k, row[1], row[2], kBoxClosedPic, 3, 8, 1, static_cast<int>(r), 0, row[5], 0, 0, 0, 0, 0, 0,
                       0);
    gl.fs().itemNumTbxTbl[static_cast<size_t>(j)] = row[3];
    // char_make_ctrl adds this count to the list's own on later passes, which keeps the boxes
    // inside eveChrCnt without making them again.
    gl.fs().itemNumTbxTblMax = j + 1;
    const int pic = WorldTables::tbox_pic_find(row[3]);
    if (pic >= 0) {
      const auto& pr = WorldTables::itemTbxPicChangeTbl[static_cast<size_t>(pic)];
      // The opened state is asked by the box's position within its field, j, and not by its row r
      // in the whole table. An item without an entry of its own keeps the picture given above.
      const bool open = g.field.tbox_open_chk(gl, field, j) != 0;
      gl.fs().gchr_image_num[static_cast<size_t>(k)] = static_cast<int8_t>(open ? pr.picOp : pr.picCl);
    }
    ++j;
    ++gl.fs().eveChrCnt;
  }
}

void Script::kotei_flo_free(GameLib& gl, int num) {
  for (auto& slot : gl.fs().kotei_flo_num) {
    // Just the first slot holding num is released, and a number that has no slot changes nothing.
    // If the count drops below 0 it no longer agrees with the slots, and the whole set is
    // initialised again.
    if (slot != num) continue;
    slot = -1;
    if (--gl.fs().kotei_flo_cnt < 0) g.field.kotei_flo_init(gl);
    return;
  }
}

// ---- events of the field's characters ---------------------------------------------------

bool Script::Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode) {
  auto& v = gl.scr_hensu;
  if (ev_num < 0 || ev_num >= kChrMax) {
    plat::log_once("script-event-chr", "script: an event was asked of character " + std::to_string(ev_num) +
                                           ", which does not exist");
    return false;
  }
  const size_t e = static_cast<size_t>(ev_num);
  // No event starts from an opened box or a character of type 1, nor while another event runs or
  // has its kind set.
  if ((gl.fs().gchr_flg[e] & kBoxOpened) != 0 || gl.scr_flg[flg::kEventRunning] != 0 || v[hensu::kEventKind] != 0 ||
      gl.fs().gchr_char_type[e] == kPersonType)
    return false;
  // The evaluation below resumes from kEventListPos, so the position is first put back to the
  // start of the list. The character and the player's position must also be stored before it,
  // because codes 237 and 231 test them. These writes happen in mode 1 as well.
  v[hensu::kEventListPos] = v[hensu::kEventListStart];
  v[hensu::kEventChr] = static_cast<int16_t>(ev_num & 255);
  const int p = gl.fs().plyIdx;
  if (p >= 0 && p < kChrMax) {
    v[hensu::kContinueX] = gl.fs().gchr_object_x[static_cast<size_t>(p)];
    v[hensu::kContinueY] = gl.fs().gchr_object_y[static_cast<size_t>(p)];
  }
  int kind = 0;
  const int img = gl.fs().gchr_image_num[e];
  // A character with one of the two box pictures skips the event list: its event kind is fixed and
  // its parameters come from the box table. gchr_para1 is the row there, and columns 3 and 4
  // become the second and third parameters.
  if (img == kBoxClosedPic2 || img == kBoxClosedPic) {
    const int b = gl.fs().gchr_para1[e];
    const auto& box = WorldTables::tbox_data;
    constexpr int R = WorldTables::TBOX_RECORD;
    gl.fs().makParDat[0] = b;
    if (b >= 0 && b < WorldTables::TBOX_RECORDS) {
      gl.fs().makParDat[1] = box[static_cast<size_t>(R * b + 3)];
      gl.fs().makParDat[2] = box[static_cast<size_t>(R * b + 4)];
    } else {
      plat::log_once("script-box-chr", "script: box character " + std::to_string(ev_num) + " names box " +
                                           std::to_string(b) + ", outside the box table");
      gl.fs().makParDat[1] = gl.fs().makParDat[2] = 0;
    }
    kind = kBoxEventKind;
  } else {
    // Mode 2 ignores the start offset of 0 given here. The event list has headers of 2 bytes, and
    // the second one is the event kind read below. Passing 1 on for a mode 1 call keeps the
    // blocks' actions from running during a mere question.
    const int r = scr_action_chk_sub(gl, 0, 2, 2, mode == 1 ? 1 : 0);
    if (r < 0) return false;
    const int d = hdr(gl, r, 1);
    if (d == 0) return false;
    if (d == kParamEventKind) {
      kind = kParamEventKind;
      // If the block had no 236 code, the parameters still in makParDat belong to an earlier
      // event, so their count is dropped.
      if (gl.ss().set_par_flg == 0) gl.fs().makParCnt = 0;
    } else if (d == kMapEventKind) {
      if (!eve_msg_go_chk(gl)) return false;
      kind = kMapEventKind;
    } else {
      kind = d;
    }
  }
  // Mode 1 just asks whether an event would start and stops before the event is marked as running.
  if (mode == 1) return true;
  gl.fs().movKey = 0;
  gl.fs().eve_chr_num = ev_num;
  // A nonzero kind together with the running flag makes further calls fail at the test near the
  // top, so one event runs at a time.
  v[hensu::kEventKind] = static_cast<int16_t>(kind);
  v[hensu::kScriptState] = 2;
  gl.scr_flg[flg::kEventRunning] = 1;
  return true;
}

// ---- the event field-map table and the map events ----------------------------------------

void Script::make_eve_field_map_tbl(GameLib& gl, int idx) {
  if (eve_field_map_tbl.empty()) eve_field_map_tbl.assign(kEveFieldMaps, {});
  const int f = gl.scr_hensu[hensu::kFieldMap];
  if (f < 0 || f >= kEveFieldMaps) {
    plat::log_once("script-evmap-field", "script: field " + std::to_string(f) + " has no event field-map entry");
    return;
  }
  // The table is read once per field and kept until eve_field_map_tbl_release, so a later call
  // with another idx for the same field has no effect.
  if (has_eve_field_map[static_cast<size_t>(f)]) return;
  calc_eve_field_map_tbl(gl, idx, 0, f);
}

void Script::calc_eve_field_map_tbl(GameLib& gl, int idx, int pass, int mapNum) {
  (void)pass;
  // Without data the field is not marked as read, so the next call tries again.
  if (idx < 0 || isScrLabelData(gl, idx)) return;
  auto& events = eve_field_map_tbl[static_cast<size_t>(mapNum)];
  events.clear();
  std::vector<int16_t> ev;
  const int end = scr_scan_end(gl);
  // The data is a run of 16-bit words: an event number, then its conditions, then 0xA5A5. A label
  // or the end of the script also stops the reading.
  for (int p = idx; p + 1 < end && !isScrLabelData(gl, p);) {
    const int w = getScrShortData(gl, p);
    p += 2;
    if (w == kEventEnd) {
      // An event without entries is left out.
      if (!ev.empty()) events.push_back(std::move(ev));
      // After the move the vector's content is unspecified, so it is emptied before the next event
      // is collected.
      ev.clear();
      continue;
    }
    int entry = w;
    // A condition is stored as two words, kind and number, and is joined into one here: 0x2000 and
    // 0x0012 become 0x2012, flag 18 set. Words below 0x200, such as event numbers and small
    // values, go in unchanged.
    if ((w & 0xFE00) != 0 && p + 1 < end && !isScrLabelData(gl, p)) {
      entry = w | getScrShortData(gl, p);
      p += 2;
    }
    ev.push_back(static_cast<int16_t>(entry));
  }
  // An event cut off by the label still counts.
  if (!ev.empty()) events.push_back(std::move(ev));
  // The mark is set even if no event was found, so an empty result is remembered too.
  has_eve_field_map[static_cast<size_t>(mapNum)] = true;
}

void Script::eve_field_map_tbl_release(GameLib& gl) {
  (void)gl;
  // The events and the marks must be dropped together: a mark left behind would keep
  // make_eve_field_map_tbl from reading the field again.
  eve_field_map_tbl.clear();
  has_eve_field_map.fill(false);
}

int Script::chk_event(GameLib& gl, int place, int chk_num) {
  (void)place;
  if (eve_field_map_tbl.empty() || chk_num < 0 || chk_num >= kEveFieldMaps ||
      !has_eve_field_map[static_cast<size_t>(chk_num)])
    return kNone;
  // Events are tried in the order of the data and the first one that is not done and whose
  // conditions hold wins. For the entry 7, 0x0405, 3, 0x2012, event 7 is returned if variable 5
  // equals 3 and flag 18 is not 0. An event without conditions holds at once.
  for (const auto& ev : eve_field_map_tbl[static_cast<size_t>(chk_num)]) {
    const int num = ev[0];
    // A negative number ends the whole search, so events behind it are not reached.
    if (num < 0) return kNone;
    const int done = flg::kEventFlagsFirst + num;
    // A number whose flag would lie past the last script flag counts as not done, so its
    // conditions are still tested.
    if (done < flg::kCount && gl.scr_flg[static_cast<size_t>(done)] != 0) continue;
    bool holds = true;
    for (size_t i = 1; i < ev.size() && holds; ++i) {
      const int kind = ev[i] & 0xFE00, index = ev[i] & 0x1FF;
      const bool valued = kind == kCondVarAtLeast || kind == kCondVarEqual || kind == kCondVarAtMost ||
                          kind == kCondItemAtLeast;
      int c = 0;
      if (valued) {
        // Value conditions take two entries, so i moves on here as well as in the loop header.
        // Without this step the value would be read as a condition of its own.
        if (++i >= ev.size()) {
          holds = false;  // a condition without its value never holds
          break;
        }
        c = ev[i];
      }
      const int var = gl.scr_hensu[static_cast<size_t>(index)];
      switch (kind) {
        case kCondVarAtLeast: holds = var >= c; break;
        case kCondVarEqual: holds = var == c; break;
        case kCondVarAtMost: holds = var <= c; break;
        case kCondFlagOff: holds = gl.scr_flg[static_cast<size_t>(index)] == 0; break;
        case kCondFlagOn: holds = gl.scr_flg[static_cast<size_t>(index)] != 0; break;
        case kCondItemAtLeast: holds = g.party.get_have_item_num(gl, index, 0, 0) >= c; break;
        // An unknown kind leaves holds true, so such a condition is passed over and does not block
        // the event.
        default: break;
      }
    }
    if (holds) return num;
  }
  return kNone;
}

bool Script::eve_msg_go_chk(GameLib& gl) {
  auto& v = gl.scr_hensu;
  // The result is stored even when no event is found, so kMapEvent then holds 9999 and not the
  // number of an earlier event.
  gl.ss().map_msg_eve = chk_event(gl, 0, v[hensu::kFieldMap]);
  v[hensu::kMapEvent] = static_cast<int16_t>(gl.ss().map_msg_eve);
  return eve_msg_go_chk_sub(gl, v[hensu::kMapEvent]);
}

bool Script::eve_msg_go_chk_sub(GameLib& gl, int ev_num) {
  auto& v = gl.scr_hensu;
  // Event 7 is looked up as message 10007. The test for 9999 comes first, so a missing event does
  // not start a search for 19999. Either failure leaves 9999 in kMessageEntry, and the message
  // state is cleared just on success.
  if (ev_num == kNone || chk_scr_msg(gl, static_cast<uint16_t>(v[hensu::kMessageSearchPos]), kMsgEntryBase + ev_num) < 0) {
    v[hensu::kMessageEntry] = kNone;
    return false;
  }
  v[hensu::kMessageEntry] = static_cast<int16_t>(kMsgEntryBase + ev_num);
  scr_msg_clr(gl);
  return true;
}

int Script::kakoi_hit_chk(GameLib& gl, int num) {
  if (num < 0 || num >= kChrMax) return -1;
  const size_t n = static_cast<size_t>(num);
  const int cnt = std::clamp<int>(gl.fs().kakoi_cnt, 0, static_cast<int>(gl.fs().kakoi_num.size()));
  for (int i = 0; i < cnt; ++i) {
    const int k = gl.fs().kakoi_num[static_cast<size_t>(i)];
    if (k < 0 || k >= kChrMax) continue;
    const size_t c = static_cast<size_t>(k);
    // The near edges belong to the area and the far edges do not, so neighbouring areas share no
    // pixel: x 120 with size 180 covers 120 to 299. Where areas overlap, the first in kakoi_num is
    // returned, as a character number.
    if (gl.fs().gchr_x[c] <= gl.fs().gchr_x[n] && gl.fs().gchr_x[n] < gl.fs().gchr_x[c] + gl.fs().gchr_atr_size_x[c] && gl.fs().gchr_y[c] <= gl.fs().gchr_y[n] &&
        gl.fs().gchr_y[n] < gl.fs().gchr_y[c] + gl.fs().gchr_atr_size_y[c])
      return k;
  }
  return -1;
}
