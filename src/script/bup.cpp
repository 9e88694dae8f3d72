// Bust-up portraits: up to three large character pictures above the message
// window (slot 0 centre, 1 left, 2 right), each a body with face, mouth and
// blush overlays, or one whole picture in the centre; and the memory of the
// side each character was given during a message sequence.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Keeps three portrait slots in the script state and loads, places and draws what they hold.
// bup_set fills or clears a slot, loads its image and raises the draw request, which bup_clr drops
// once the last slot is empty; msg_bup_draw then puts body, face or blush, and mouth together.
// Before that, changeBustupPosition turns a three-character code from the message text into a slot
// and a portrait number. For codes without a fixed slot it asks getBustupPosition, which weighs
// the slots in use against the side remembered for each character.
constexpr int kSlots = 3;
constexpr int kFirstPicture = 11;  // portrait numbers from here on are whole pictures
constexpr int kPictureImg = 4;     // image slot of a picture; characters use 4 + slot
constexpr int kEmptyChr = 30;      // face-position row of an empty slot

// Portrait numbers 1 to 10 map to sheets 0 to 9. The clamp keeps a sheet number outside that range
// from reading past the table.
std::span<const int16_t> bup_ptn_tbl(int sheet) {
  using T = SheetTables;
  static const std::span<const int16_t> kTbl[] = {T::bup00_ptn, T::bup01_ptn, T::bup02_ptn, T::bup03_ptn,
                                                  T::bup04_ptn, T::bup05_ptn, T::bup06_ptn, T::bup07_ptn,
                                                  T::bup08_ptn, T::bup09_ptn};
  return kTbl[static_cast<size_t>(std::clamp(sheet, 0, 9))];
}

}  // namespace

// Resets the slot state without freeing images; bup_release does both. With bupImg at zero, the
// next bup_set of a slot no longer counts its picture as already loaded.
void Script::bup_init(GameLib& gl) {
  for (size_t i = 0; i < kSlots; ++i) {
    gl.ss().bupNum[i] = 0;
    gl.ss().bupImg[i] = 0;
    gl.ss().bupOldNum[i] = 0;
    gl.ss().face_type[i] = gl.ss().mouth_type[i] = gl.ss().tere_type[i] = 0;
    gl.ss().face_sub_type[i] = gl.ss().mouth_sub_type[i] = 0;
    gl.ss().bupChr[i] = kEmptyChr;
  }
  gl.ss().bup_active_num = 99;
  gl.bup_active_pos = -1;
}

void Script::bup_release(GameLib& gl) {
  bup_init(gl);
  g.render.ctl_img_free(gl);
}

// Empties one slot and its image; a position outside 0..2 is ignored. The side memory stays, so a
// cleared character can still return to its former side.
void Script::bup_clr(GameLib& gl, int pos) {
  if (pos < 0 || pos >= kSlots) return;
  const auto i = static_cast<size_t>(pos);
  g.render.image_delete(gl, kPictureImg + pos);
  gl.ss().bupNum[i] = 0;
  gl.ss().bupChr[i] = kEmptyChr;
  gl.ss().bupOldNum[i] = 0;
  gl.ss().bupImg[i] = 0;
  if (gl.bup_active_pos == pos) gl.bup_active_pos = -1;
  // The draw request covers all three slots together, so it may fall only when none of them holds
  // a portrait.
  if (gl.ss().bupNum[0] == 0 && gl.ss().bupNum[1] == 0 && gl.ss().bupNum[2] == 0) gl.cptDrw &= ~msg_text::kReqBustUps;
}

// Number 0 clears: position 3 empties all three slots, any other position just its own. Numbers 1
// to 10 are characters, 11 to 127 whole pictures; the upper limit matters because the number is
// stored in an int8_t.
void Script::bup_set(GameLib& gl, int num, int pos) {
  gl.map_rewrite_flg = 1;
  if (num == 0) {
    if (pos == 3) {
      for (int k = 0; k < kSlots; ++k) bup_clr(gl, k);
    } else {
      bup_clr(gl, pos);
    }
    return;
  }
  // Numbers outside the tables or slots outside 0..2 are not valid content.
  if (num < 0 || pos < 0 || pos >= kSlots || num > 127) {
    plat::log_once("bup-bad", "portrait " + std::to_string(num) + " in slot " + std::to_string(pos) + " ignored");
    return;
  }
  const auto i = static_cast<size_t>(pos);
  const Tables& t = g.tables;
  const bool picture = num >= kFirstPicture;
  // Characters have a row each, so number 4 reads row 3, while all whole pictures share row 10.
  // The row gives the base pattern, the face-position row and a horizontal offset.
  const auto& row = t.bup_num_tbl[static_cast<size_t>(picture ? 10 : num - 1)];
  // Taken before bupNum is overwritten, since the test further down needs the former base to
  // decide whether the image must be replaced.
  const int old_base = gl.ss().bupNum[i];
  gl.ss().bupNum[i] = row[0];
  gl.ss().bupChr[i] = row[2];
  gl.bup_active_pos = picture ? -1 : pos;

  // Setting the number a slot already shows skips the load and leaves its counter running; only
  // its position and request are renewed.
  if (gl.ss().bupImg[i] != num) {
    if (picture) {
      g.render.image_ptn_set_name_png(gl, "set1", kPictureImg, {}, -1, num == 11 ? 28 : num + 17,
                                       SheetStore::kNoPalette);
    } else if (old_base != row[0] || g.render.chk_use_image(gl, kPictureImg + pos) == 0) {
      g.render.image_delete(gl, kPictureImg + pos);
      g.render.image_ptn_set_name_png(gl, "set1", kPictureImg + pos, bup_ptn_tbl(num - 1), row[0], num - 1,
                                       SheetStore::kNoPalette);
    }
    gl.ss().bupImg[i] = static_cast<int8_t>(num);
    gl.ss().bupCnt[i] = 0;
  }
  gl.ss().bupOldNum[i] = static_cast<int8_t>(num);

  if (picture) {
    // Centres the picture on x 480: a width of 600 gives 480 - 300 = 180.
    gl.ss().bupPosX[i] = static_cast<int16_t>(480 - g.render.get_image_size(gl, kPictureImg, 0) / 2);
    gl.ss().bupPosY[i] = 0;
  } else {
    // Characters are centred on their slot's x plus the row's own offset, and stand with their
    // lower edge at 640 plus the screen offset: a height of 500 gives a y of 140 plus that offset.
    gl.ss().bupPosX[i] = static_cast<int16_t>(t.bup_pos_tbl[i] + row[3] - g.render.get_ptn_width(gl, row[0]) / 2);
    gl.ss().bupPosY[i] = static_cast<int16_t>(g.core.screen_ofy + 640 - g.render.get_ptn_height(gl, row[0]));
  }
  gl.cptDrw |= msg_text::kReqBustUps;
}

// Returns 1 only if at least one slot is filled and either the screen lock check holds or a
// message wait is set.
int Script::bup_disp_chk(GameLib& gl) {
  if (!g.core.Scr_lock_chk(gl) && gl.ss().scr_msg_wait == 0) return 0;
  return gl.ss().bupNum[0] != 0 || gl.ss().bupNum[1] != 0 || gl.ss().bupNum[2] != 0 ? 1 : 0;
}

void Script::msg_bup_draw(GameLib& gl, int x, int y, int bup_chr, int base_ptn, int face_type, int mouth_type,
                          int tere_type, int bup_cnt, int rgb_alpha) {
  (void)bup_cnt;
  Render& r = g.render;
  const Tables& t = g.tables;
  const bool mirrored = g.shared_data.sprite_hanten_flg == 1;
  const auto& row = t.face_pos_tbl[static_cast<size_t>(std::clamp(bup_chr, 0, static_cast<int>(t.face_pos_tbl.size()) - 1))];
  const int P = base_ptn;
  const int pw = r.get_ptn_width(gl, P);
  r.draw_ptn_sub2(gl, P, x, y, 100, 100, 0, 100, rgb_alpha, 0, 0, 0, 0, 0, 0);

  auto overlay = [&](int entry, int dx, int dy) {
    if (entry < 0 || entry >= static_cast<int>(t.face_ptn_ofs_tbl.size())) return;
    const int p = P + t.face_ptn_ofs_tbl[static_cast<size_t>(entry)];
    if (p < 0) return;
    // Under mirroring the offset counts from the body's right edge. With a body 400 wide, an
    // offset of 100 and an overlay 80 wide, the overlay starts at x + 220 instead of x + 100.
    const int px = mirrored ? x + pw - dx - r.get_ptn_width(gl, p) : x + dx;
    r.draw_ptn_sub2(gl, p, px, y + dy, 100, 100, 0, 100, rgb_alpha, 0, 0, 0, 0, 0, 0);
  };
  // The overlay table holds faces from entry 0, mouths from 18 and blushing faces from 36. A blush
  // replaces the plain face: face 2 draws entry 1, or entry 38 with blush.
  if (tere_type != 0)
    overlay(face_type + 36, row[0], row[1]);
  else if (face_type > 0)
    overlay(face_type - 1, row[0], row[1]);
  if (mouth_type >= 1) overlay(mouth_type + 17, row[2], row[3]);
}

// ---- slot choice and the side memory

void Script::changeBustupPosition(GameLib& gl, const std::string& str, int idx, int& pos, int& chr) {
  // Reads a code character and two digits, so "x05" means character 5. A text too short for all
  // three leaves pos at -1 and chr at 0; a non-digit in the number counts as 0.
  pos = -1;
  chr = 0;
  if (idx < 0 || idx + 2 >= static_cast<int>(str.size())) return;
  const auto d = [&](int k) {
    const char c = str[static_cast<size_t>(k)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  const char code = str[static_cast<size_t>(idx)];
  chr = d(idx + 1) * 10 + d(idx + 2);
  if (code >= '0' && code <= '9') {
    pos = code - '0';
    // Code "300" clears all slots, so the remembered sides are forgotten with them.
    if (pos == 3 && chr == 0 && updateBustupPosion != -1) clearUpdateBustupPosition();
    return;
  }
  // Code w looks up a character already on show and assigns no side. When found, its side is
  // forgotten and chr becomes 0, the number bup_set takes as a clear.
  if (code == 'w') {
    pos = getBustupPosition(gl, chr, 0);
    if (pos == -1) return;
    clearCharBustupPosition(chr);
    if (gl.ss().bupOldNum[static_cast<size_t>(pos)] == chr) chr = 0;
    return;
  }
  if (code == 'x' || code == 'y' || code == 'z') {
    pos = getBustupPosition(gl, chr, 1);
    // The letter shifts the side into another position range: side 1 gives 1, 5 or 8 and side 2
    // gives 2, 6 or 9 for x, y and z. The caller must map values above 2 back, as bup_set rejects
    // them.
    if (pos >= 0) pos += code == 'x' ? 0 : code == 'y' ? 4 : 7;
  }
}

// Finds the side slot for a character, trying 2 before 1 and never the centre. A slot already
// showing it wins. With make at 0 the search ends there with -1 and the memory untouched.
int Script::getBustupPosition(GameLib& gl, int chrNum, int make) {
  int candidate = -1, empty = -1;
  for (int s = 2; s >= 1; --s) {
    const auto i = static_cast<size_t>(s);
    if (gl.ss().bupNum[i] == 0) {
      if (empty == -1) empty = s;
      if (candidate == -1 && isUseCharBustupPosition(chrNum, s)) candidate = s;
    } else if (gl.ss().bupOldNum[i] == chrNum) {
      return s;
    }
  }
  if (make == 0) return -1;
  const bool known = chrNum >= 0 && chrNum < static_cast<int>(charBusupPosion.size());
  const int remembered = known ? charBusupPosion[static_cast<size_t>(chrNum)] : -1;
  // A candidate is an empty slot this character remembers or nobody does. Even then the remembered
  // side has priority: a character remembered at 1 gets 1 back although only 2 is empty.
  if (candidate != -1) {
    if (remembered != -1) return remembered;
    setUpdateBustupPosition(gl, chrNum, candidate);
    return candidate;
  }
  // The empty slot is remembered by someone else here. It is taken all the same and replaces this
  // character's own memory, because an empty slot is preferred to covering a shown portrait.
  if (empty != -1) {
    setUpdateBustupPosition(gl, chrNum, empty);
    return empty;
  }
  if (remembered != -1) return remembered;
  return getUpdateBustupPosition(gl, chrNum);
}

int Script::getUpdateBustupPosition(GameLib& gl, int chrNum) {
  if (chrNum >= 0 && chrNum < static_cast<int>(charBusupPosion.size()) &&
      charBusupPosion[static_cast<size_t>(chrNum)] != -1)
    return charBusupPosion[static_cast<size_t>(chrNum)];
  // With both sides full, newcomers alternate: side 2 first after a reset, then the side opposite
  // the last one assigned.
  const int side = updateBustupPosion == -1 ? 2 : updateBustupPosion;
  setUpdateBustupPosition(gl, chrNum, side);
  return side;
}

void Script::setUpdateBustupPosition(GameLib& gl, int chrNum, int pos) {
  (void)gl;
  if (chrNum >= 0 && chrNum < static_cast<int>(charBusupPosion.size()))
    charBusupPosion[static_cast<size_t>(chrNum)] = pos;
  if (pos == 1) updateBustupPosion = 2;
  if (pos == 2) updateBustupPosion = 1;
}

bool Script::isUseCharBustupPosition(int chrNum, int pos) const {
  if (chrNum >= 0 && chrNum < static_cast<int>(charBusupPosion.size()) &&
      charBusupPosion[static_cast<size_t>(chrNum)] == pos)
    return true;
  // Several characters may remember the same side, so it counts as unclaimed only when no entry
  // holds it.
  return std::find(charBusupPosion.begin(), charBusupPosion.end(), pos) == charBusupPosion.end();
}

void Script::clearCharBustupPosition(int chrNum) {
  if (chrNum >= 0 && chrNum < static_cast<int>(charBusupPosion.size()))
    charBusupPosion[static_cast<size_t>(chrNum)] = -1;
}

void Script::clearUpdateBustupPosition() {
  charBusupPosion.fill(-1);
  updateBustupPosion = -1;
}
