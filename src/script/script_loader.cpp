// The script buffer: loading the common and the map file, the label scan and
// the reset of the script state, and the readers and writers of words,
// references and treasure-box contents.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "tables/item_tables.h"

namespace {

// scr_init writes 0 to these scr_flg entries on each load; flags not listed keep their value from
// one map to the next.
constexpr int kFlagsClearedAtLoad[] = {0, 6, 7, 8, 9, flg::kViewLock, 16, 17, flg::kEventRunning};
// Zeroed in the same pass. kMessageEntry is deliberately not here, because its resting value is
// kNoEntry and not 0.
constexpr int kVarsClearedAtLoad[] = {hensu::kScriptState, hensu::kEndRequest, hensu::kMessageStyle, 250,
                                      hensu::kShownAmount};
// Marks an unused row of top_msg_tbl and a message entry with nothing requested; 0 could not
// serve, as it is a value scr_var_write acts on.
constexpr int kNoEntry = 9999;
// Returned by getItemNumScrData for a box of kind 5, in place of a table base plus a number.
constexpr int kEnergyBox = 10000;
constexpr int kEnergyKind = 5;
constexpr int kBoxEventKind = 13;
constexpr int kParamCode = 236;

// The buffer holds signed bytes, so the cast is what lets values from 128 up compare equal to
// markers such as 254 and 255. There is no range check here: the caller must have checked idx.
uint8_t at(const GameLib& gl, int idx) { return static_cast<uint8_t>(gl.ss().scr_data[static_cast<size_t>(idx)]); }

// The number is padded to three digits: script 0 gives "mstr_000" in Japanese, script 12 gives
// "emstr_012" otherwise.
std::string script_name(bool japan, int num) {
  char name[24];
  std::snprintf(name, sizeof name, "%s_%03d", japan ? "mstr" : "emstr", num);
  return name;
}

}  // namespace

// Guards two-byte accesses, so idx + 1 must also lie in the buffer and the very last byte is
// refused. A failure raises scr_fault, which stays set until the next scr_init, and is logged once
// per site.
bool Script::scr_pos_ok(int idx, const char* site) {
  if (idx >= 0 && idx + 1 < scrfmt::kBufferSize) return true;
  plat::log_once(std::string("script-pos:") + site,
                 std::string("script: position ") + std::to_string(idx) + " outside the buffer at " + site +
                     "; the script run stops");
  scr_fault = true;
  return false;
}

// ---- loading -----------------------------------------------------------------

int Script::scr_data_load(GameLib& gl) {
  auto& buf = gl.ss().scr_data;
  // Clearing first keeps bytes of a longer earlier script from surviving behind a shorter new one.
  std::fill(buf.begin(), buf.end(), int8_t{0});
  const auto read = [&](const std::string& name, int at_pos) -> int {
    int len = 0;
    const std::vector<int8_t>& src =
        g.core.sysFile.fread_buff(g.platform.resources(), name, len, g.japan, &g.gsys.res_unload_req_flg);
    if (len <= 0) return 0;  // a missing file counts as 0 bytes
    const int room = scrfmt::kBufferSize - at_pos;
    // A file that does not fit is dropped whole and not cut short, since half a script would end
    // in the middle of a code. Returning 0 keeps the offsets and the total right for what was
    // loaded.
    if (len > room) {
      const std::string m = "script \"" + name + "\" has " + std::to_string(len) + " bytes; only " +
                            std::to_string(room) + " are left in the " + std::to_string(scrfmt::kBufferSize) +
                            "-byte script buffer: it is not loaded";
      plat::log_error(m);
      notify_req(g.japan ? "スクリプトエラー" : "Script error", g.japan ? name + " を読み込めません" : name + " cannot be loaded");
      return 0;
    }
    std::memcpy(buf.data() + at_pos, src.data(), static_cast<size_t>(len));
    return len;
  };
  // The common script sits at 0 and the map script directly behind it. That order matters to the
  // label scan, where the later definition of a label replaces the earlier one.
  const int common = read(script_name(g.japan, 0), 0);
  // File 0 is the common script, so map 0 uses file 001 and map 33 uses file 034.
  const int map = read(script_name(g.japan, gl.scr_hensu[hensu::kFieldMap] + 1), common);
  // Must follow both reads: scr_init scans the bytes now in the buffer, up to this combined
  // length, for labels.
  scr_init(gl, 0, common + map);
  return common + map;
}

void Script::scr_init(GameLib& gl, int datIdx, int size) {
  (void)datIdx;
  size = std::clamp(size, 0, scrfmt::kBufferSize);
  gl.ss().scr_size = size;
  scr_fault = false;
  scr_msg_clr(gl);

  // -1 means no start found yet; the label scan below tests for it and replaces it at the first
  // marker.
  gl.ss().scr_idx = -1;
  gl.ss().scr_msg_idx = gl.ss().scr_msg_idx_mem = -1;
  gl.ss().sel_idx = 0;
  gl.ss().uin_cnt = gl.ss().uin_cnt_max = gl.ss().uin_sindo = gl.ss().uin_cnt_copy = 0;
  gl.ss().mes_clear_save_flg = 0;
  gl.ss().wk_scr_ofs_x = gl.ss().wk_scr_ofs_y = gl.ss().wk_scr_ofs_chr = 0;
  gl.ss().scr_msg_wait_cnt = gl.ss().scr_msg_wait = gl.ss().old_scr_msg_wait = gl.ss().scr_msg_spd = 0;
  gl.ss().mes_flg_cnt = gl.ss().mes_flg_bit = gl.ss().mes_hen_cnt = gl.ss().mes_hen_bit = 0;
  gl.ss().mes_befe_cnt = gl.ss().mes_befe_bit = gl.ss().mes_fuki_cnt = gl.ss().mes_fuki_bit = 0;
  gl.ss().mes_vib_flg = gl.ss().mes_gold_flg = gl.ss().mes_medal_flg = gl.ss().mes_equ_set_flg = 0;
  gl.ss().mes_kakin_point_flg = gl.ss().mes_quest_count_flg = gl.ss().mes_flg_hen_rnd_cnt = gl.ss().mes_flg_hen_rnd_bit = 0;
  gl.ss().scr_snd_req_flg = gl.ss().scr_bgm_req_flg = gl.ss().scr_voice_req_flg = gl.ss().scr_voice_req_flg_bk = 0;
  gl.ss().item_set_flg = gl.ss().item_clr_flg = gl.ss().top_msg_set_flg = gl.ss().tefe_set_flg = 0;
  gl.ss().item_set_cnt = gl.ss().item_clr_cnt = gl.ss().top_msg_set_cnt = gl.ss().tefe_set_cnt = 0;
  gl.ss().wk_scr_gosub_cnt = gl.ss().wk_scr_gosub_chr = -1;
  gl.ss().wk_scr_gosub_ret_key = 0;
  std::fill(gl.ss().tefe_lock_tbl.begin(), gl.ss().tefe_lock_tbl.end(), int16_t{-1});
  gl.ss().tefe_lock_cnt = 0;
  // Both halves of a row are reset together, the id to kNoEntry and its text to empty.
  for (size_t i = 0; i < gl.ss().top_msg_tbl.size(); ++i) {
    gl.ss().top_msg_tbl[i][0] = kNoEntry;
    gl.ss().top_msg[i].clear();
  }
  gl.top_msg_tbl_cnt = gl.ss().top_msg_flg = gl.ss().top_msg_id = 0;
  gl.ss().mes_worp_flg = 0;
  gl.ss().msg_null_flg = 1;
  gl.fs().mini_map_wait = 0;
  txt_spd_chg(gl);
  // A label that the scripts never define therefore resolves to position 0.
  std::fill(gl.ss().scr_label.begin(), gl.ss().scr_label.end(), 0);
  for (size_t i = 0; i < gl.ss().now_scr_msg.size(); ++i) {
    gl.ss().now_scr_msg[i].clear();
    gl.ss().save_now_scr_msg[i].clear();
    gl.ss().scr_keep_msg_line[i] = 0;
  }
  gl.ss().scr_keep_msg_idx2 = 0;

  // Label scan: the first marker is where execution starts; a later marker
  // of the same number (the map file's) wins.
  for (int i = 0; i < size - 3;) {
    // A label is two marker bytes, its number, then its code. A marker at position 10 with number
    // 5 sets label 5 to 13, and if it is the first one, scr_idx to 13 as well. The loop bound
    // leaves at least one byte behind the number.
    if (at(gl, i) == scrfmt::kMarker0 && at(gl, i + 1) == scrfmt::kMarker1) {
      const int n = at(gl, i + 2);
      if (n < scrfmt::kLabels) {
        gl.ss().scr_label[static_cast<size_t>(n)] = i + 3;
        if (gl.ss().scr_idx == -1) gl.ss().scr_idx = gl.ss().scr_idxw = i + 3;
      } else {
        // A marker past the 200-entry table is ignored.
        plat::log_once("script-label:" + std::to_string(n),
                       "script: label marker " + std::to_string(n) + " at " + std::to_string(i) + " is ignored");
      }
      // Steps over the number byte too, so it cannot be taken for the start of another marker.
      i += 3;
    } else {
      ++i;
    }
  }

  gl.ss().ret_cnt = 0;
  gl.chrMakChk = false;
  gl.fs().mov_next_chk = false;
  gl.mov_next_flg = false;
  gl.ss().bup_not_clr = false;
  for (int f : kFlagsClearedAtLoad) gl.scr_flg[static_cast<size_t>(f)] = 0;
  for (int v : kVarsClearedAtLoad) gl.scr_hensu[static_cast<size_t>(v)] = 0;
  gl.scr_hensu[hensu::kMessageEntry] = kNoEntry;
  gl.ss().name_win_cod = 999;
  gl.fs().makParCnt = 0;
  gl.ss().set_par_flg = 0;
  gl.ss().yad_plate_flg = gl.ss().scr_msg_disp_up_flg = gl.scr_msg_win_put_flg = gl.ss().msg_jmp_flg = 0;
  gl.ss().msg_if_jyoken = gl.ss().msg_jmp_muki = gl.ss().msg_jmp_x = gl.ss().msg_jmp_y = -1;
  gl.ss().ply_atr_now_eve_set_flg = true;
  gl.ss().scr_msg_fuki_cancel_flg = gl.ss().scr_msg_fuki_pos_x = 0;
  gl.ss().scr_unprotect_flg = 0;
  gl.ss().scr_work32 = 0;
  gl.data_FlgHalfDrawAlphaWait = 0;
  gl.ss().rireki_disp_flg = 0;
  gl.ss().scr_msg_shop_msg_flg = 0;

  initScrSub(gl);
  eve_field_map_tbl_release(gl);
  gchr_tbox_flg = false;  // the new map's boxes are made by its first making pass
}

// Resets the side state of the message windows: the help window, the portrait position, the timed
// hiding of the window, the box item table and the message wait.
void Script::initScrSub(GameLib& gl) {
  initSetumeiWinCtrl(gl);
  clearUpdateBustupPosition(gl);
  isSetTimeHideScrWindow = false;
  maxTimeHideScrWindow = 10;
  cntTimeHideScrWindow = 0;
  clearTbxPicChange();
  initMessageGameWait(gl);
}

// ---- readers and writers -------------------------------------------------------

int Script::get_byte_code(GameLib& gl, int idx) {
  // A single byte may be read right up to the end of the buffer, which scr_pos_ok would refuse. It
  // is called here only once the position is known to be bad, for its log line and the fault flag.
  if (idx < 0 || idx >= scrfmt::kBufferSize) {
    scr_pos_ok(idx, "get_byte_code");
    return 0;
  }
  return at(gl, idx);
}

// Decodes a two-byte operand, either a literal or a reference to a label. Mode 0 yields a byte,
// mode 1 a 16-bit word, and other modes the position a reference points to. The result is also
// left in get_w, and the second raw byte in get_w2.
int Script::get_scr_code(GameLib& gl, int idx, int mode) {
  if (!scr_pos_ok(idx, "get_scr_code")) {
    gl.ss().get_w = 0;
    return mode == 2 ? -1 : 0;
  }
  const int b0 = at(gl, idx), b1 = at(gl, idx + 1);
  gl.ss().get_w = b0;
  gl.ss().get_w2 = b1;
  int r = 0;
  if (scrfmt::is_ref(b0)) {
    // The label number has ten bits, two from the first byte and eight from the second: low bits
    // 01 with a second byte of 5 give 261, which is past the table and resolves to position 0.
    const int n = ((b0 & 3) << 8) | b1;
    gl.ss().get_lidx = n;
    int pos = 0;
    if (n < scrfmt::kLabels) {
      pos = gl.ss().scr_label[static_cast<size_t>(n)];
    } else {
      // A reference past the 200-entry table is an undefined label.
      plat::log_once("script-ref:" + std::to_string(n),
                     "script: reference to label " + std::to_string(n) + " at " + std::to_string(idx) +
                         " is undefined (position 0)");
    }
    switch (mode) {
      case 0: r = get_byte_code(gl, pos); break;
      case 1: r = getScrShortData(gl, pos); break;
      default: r = pos; break;
    }
  } else {
    switch (mode) {
      // A literal that is really the start of a label marker reads as 255 instead of as its first
      // byte.
      case 0: r = (b0 == scrfmt::kMarker0 && b1 == scrfmt::kMarker1) ? 255 : b0; break;
      case 1: r = b0 | (b1 << 8); break;
      // A literal has no address, so -1 tells callers such as scr_event_code that there is nowhere
      // to store a result.
      default: r = -1; break;
    }
  }
  gl.ss().get_w = r;
  return r;
}

// Writes into the loaded script itself, low byte first as getScrShortData reads it. The value
// lasts until the next scr_data_load, and bits above 16 are dropped.
void Script::set_scr_work(GameLib& gl, int idx, int num) {
  if (!scr_pos_ok(idx, "set_scr_work")) return;
  gl.ss().scr_data[static_cast<size_t>(idx)] = static_cast<int8_t>(num & 0xFF);
  gl.ss().scr_data[static_cast<size_t>(idx) + 1] = static_cast<int8_t>((num >> 8) & 0xFF);
}

// The upper limit keeps the label number behind the two marker bytes inside the buffer as well.
bool Script::isScrLabelData(GameLib& gl, int idx) {
  return idx >= 0 && idx <= scrfmt::kBufferSize - 3 && at(gl, idx) == scrfmt::kMarker0 &&
         at(gl, idx + 1) == scrfmt::kMarker1;
}

// Returns an unsigned word, 0 to 65535. A negative position raises the script fault, while one too
// close to the end quietly reads as 0.
int Script::getScrShortData(GameLib& gl, int idx) {
  if (idx < 0 || idx > scrfmt::kBufferSize - 3) {
    if (idx < 0) scr_pos_ok(idx, "getScrShortData");
    return 0;
  }
  return at(gl, idx) | (at(gl, idx + 1) << 8);
}

int Script::scr_scan_end(const GameLib& gl) {
  // With no size recorded, scans run to the end of the buffer.
  return gl.ss().scr_size > 0 ? std::min<int>(gl.ss().scr_size, scrfmt::kBufferSize) : scrfmt::kBufferSize;
}

// Returns the position just after the code, which is where its operand starts, or -1 when byte 254
// or the end of the script comes first.
int Script::getIdxScrCode(GameLib& gl, int scrIdx, int code) {
  if (scrIdx < 0) return -1;
  const int end = scr_scan_end(gl);
  for (int p = scrIdx; p < end; ++p) {
    const int b = at(gl, p);
    if (b == code) return p + 1;
    if (b == 254) return -1;
  }
  return -1;
}

int Script::getItemNumScrData(GameLib& gl, int scrIdx) {
  const int kind = get_byte_code(gl, scrIdx);
  const int num = get_byte_code(gl, scrIdx + 1);
  // Energy has no item number, so its number byte is not used.
  if (kind == kEnergyKind) return kEnergyBox;
  if (kind < 0 || kind >= static_cast<int>(ItemTables::item_base_tbl.size())) {
    plat::log_once("script-item-kind", "script: item kind " + std::to_string(kind) + " outside the item classes");
    return num;
  }
  return ItemTables::item_base_tbl[static_cast<size_t>(kind)] + num;
}

// Accepts one whole decimal number with blanks or tabs around it: " +12 " gives 12, while "12a",
// an empty string and a number too large for an int give 0.
int Script::int_Parse(const std::string& numStr) {
  size_t a = 0, b = numStr.size();
  while (a < b && (numStr[a] == ' ' || numStr[a] == '\t')) ++a;
  while (b > a && (numStr[b - 1] == ' ' || numStr[b - 1] == '\t')) --b;
  // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
  if (a < b && numStr[a] == '+') ++a;
  int v = 0;
  const char* first = numStr.data() + a;
  const char* last = numStr.data() + b;
  const auto r = std::from_chars(first, last, v);
  if (r.ec != std::errc() || r.ptr != last || first == last) return 0;
  return v;
}

// Walks the event list and records the item of each box event in order. An event opens with 255
// and its kind; for kind 13, the bytes behind code 236 name the item. Bytes 255, 13, 236, 5, 20
// thus record kEnergyBox.
void Script::makeItemNumTbxTbl(GameLib& gl) {
  // The variable is a signed 16-bit word; the cast keeps list positions above 32767 from turning
  // negative.
  int p = static_cast<uint16_t>(gl.scr_hensu[hensu::kEventListStart]);
  int n = 0;
  bool any = false;
  const int end = scr_scan_end(gl);
  while (p < end) {
    const int b = at(gl, p++);
    if (b == 254) break;
    if (b != 255 || p >= end || at(gl, p) != kBoxEventKind) continue;
    const int q = getIdxScrCode(gl, p, kParamCode);
    // A box event without the parameter code ends the walk.
    if (q <= p) break;
    const int item = getItemNumScrData(gl, q);
    // Once the table is full, further boxes are still walked over but not recorded.
    if (n < static_cast<int>(gl.fs().itemNumTbxTbl.size())) {
      gl.fs().itemNumTbxTbl[static_cast<size_t>(n++)] = item;
      any = true;
    }
    p = q;
  }
  // With no box found the old count stays, which is 0 after clearTbxPicChange.
  if (any) gl.fs().itemNumTbxTblMax = n;
}

void Script::clearTbxPicChange() {
  // Takes no GameLib argument and so works on the global one, whichever the caller holds.
  GameLib& gl = g.gameLibWork;
  gl.fs().itemNumTbxTbl.fill(0);
  gl.fs().itemNumTbxTblMax = 0;
}

void Script::initTbxPicChange(GameLib& gl) {
  (void)gl;
  clearTbxPicChange();
}
