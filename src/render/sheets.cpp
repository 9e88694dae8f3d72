/*
 * Fills numbered image slots with sprite sheets and cuts them into patterns, so that a pattern
 * number leads to a slot and a rectangle in its picture. A loader checks the slot, frees what it
 * held, makes the texture, puts the texture number in shared_data.all_img and passes the rectangle
 * table to copy_patterns. An all_img entry of -1 means an empty slot, and the queries and the
 * release both go by it. Size queries take a pattern to its slot, check that the slot is filled
 * and only then read the rectangle. The centre flag and centre start index are read from shared
 * state, so callers set them before they load.
 */
#include "render/sheets.h"

#include <algorithm>
#include <cstdio>

#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/png_io.h"
#include "render/render.h"
#include "tables/packed_file_tables.h"
#include "tables/tables.h"

static_assert(SheetStore::kPtnStore == Tables::kPtnStoreEnd);
static_assert(SheetStore::kPtnExtFirst == SheetStore::kPtnStore);
// Portrait 5 begins where the store ends and portrait 9 ends at kPtnAll. ptn_img and ptn_rect
// subtract kPtnExtFirst to index the portrait arrays and rely on both.
static_assert(Tables::bup_first_ptn[5] == SheetStore::kPtnExtFirst);
static_assert(Tables::bup_first_ptn[9] + SheetStore::kPtnPortrait == SheetStore::kPtnAll);

namespace {

// The range of portrait k (5..9) past the store's end, or -1 when first is
// not the first pattern of one.
int portrait_range(int first) {
  // Only the exact first pattern of a portrait matches; a number inside a range gives -1.
  // copy_patterns uses the result as a yes or no and takes its offsets from the pattern number
  // itself.
  for (int k = 5; k < 10; ++k)
    if (Tables::bup_first_ptn[static_cast<size_t>(k)] == first) return k - 5;
  return -1;
}

}  // namespace

// The number is padded to at least three digits and never cut: ("set1", 12) gives "set1_012",
// while ("set", 9999) gives "set_9999".
std::string SheetStore::sheet_name(const std::string& base, int num) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%03d", num);
  return base + "_" + digits;
}

// Loaders call this before they index all_img or img_type_tbl, which have no range check of their
// own. A refused slot leaves the existing sheets untouched. The log key joins the operation and
// the slot, so each pair is reported once.
bool SheetStore::sheet_slot_ok(int imgIdx, const char* what) const {
  if (imgIdx >= 0 && imgIdx < kSheetSlots) return true;
  plat::log_once(std::string("image-slot:") + what + ":" + std::to_string(imgIdx),
                 std::string(what) + ": image slot " + std::to_string(imgIdx) +
                     " is not a sheet slot (0..76); nothing is loaded");
  return false;
}

// ---- textures by name -------------------------------------------------------------

int SheetStore::load_picture(int no, const std::string& name, bool quiet) {
  if (no < 0 || no >= TextureStore::kSlots) {
    plat::log_once("texture-slot:png:" + std::to_string(no),
                   "picture \"" + name + "\": texture slot " + std::to_string(no) + " is outside the table (0..199)");
    return -1;
  }
  // The delete comes before the read, so it happens even when the picture turns out to be missing.
  g.render.deleteTexture2(no);
  if (PackedFileTables::bundle_group_of(PackedFileTables::data_in_bundle, name) >= 0)
    plat::log_once("bundle-picture:" + name,
                   "picture \"" + name + "\" is listed in a packed asset file, which holds no pictures in this build; "
                   "it is read from the resource folder",
                   plat::LogLevel::Info);
  // Read into a list kept between pictures: a map's load allocates nothing for it.
  if (!g.platform.resources().read_into(name, plat::ResourceKind::Image, picture_bytes_) || picture_bytes_.empty()) {
    // A picture missing from the data set is asked for again each time its
    // screen opens (the party's pieces in every battle): the key is built in
    // a kept string and the message only the first time.
    if (!quiet) {
      missing_key_.assign("picture-missing:").append(name);
      if (plat::log_key_new(missing_key_))
        plat::log(plat::LogLevel::Info, "picture \"" + name + "\" is missing");
    }
    return -1;
  }
  return g.render.make_texture_from(no, picture_bytes_, 1, "picture", name);
}

// Texture slots and sheet slots share their numbers, because the sheet loaders pass imgIdx on as
// the texture slot. A number from 0 to 76 therefore replaces that sheet's texture, and all_img is
// not updated here.
int SheetStore::makeTexture_png(int no, const std::string& name, int type) {
  (void)type;
  return load_picture(no, name, false);
}

bool SheetStore::read_raw_sheet(const std::string& file, std::vector<uint8_t>& out) const {
  // The resource reader's language rule: in English a name holding "set1"
  // is tried with "e" in front first.
  g.gsys.res_unload_req_flg = 1;
  const bool english_first = !g.japan && file.find("set1") != std::string::npos;
  // k = 0 is the "e" name and k = 1 the plain one. Outside Japanese mode "set1_012" is tried as
  // "eset1_012" and then as "set1_012"; "set_005" starts at k = 1 and is tried once. An empty file
  // counts as missing and moves on to the next name.
  for (int k = english_first ? 0 : 1; k < 2; ++k) {
    auto bytes = g.platform.resources().read(k == 0 ? "e" + file : file, plat::ResourceKind::Image);
    if (bytes && !bytes->empty()) {
      out = std::move(*bytes);
      return true;
    }
  }
  return false;
}

// ---- loaders ------------------------------------------------------------------------

void SheetStore::java_image_ptn_set_file_png(GameLib& gl, const std::string& file, int imgIdx,
                                             std::span<const int16_t> ptnTbl, int ptnIdx, int pal, bool cen_flg) {
  (void)pal;
  if (!sheet_slot_ok(imgIdx, "sheet")) return;
  // copy_patterns counts centres on from this value in a copy of its own and does not write the
  // index back. Two loads with centres and no change of cut_cen_idx between them fill the same
  // centre entries.
  const int cen_start = g.shared_data.cut_cen_idx;
  Iimage_free(imgIdx);
  int r;
  // This is a prefix test, so it covers both "set_..." and "set1_..." names, unlike the "set1"
  // search for raw sheets. The first try is quiet because a sheet without an English version is
  // normal; only the plain name reports a missing picture.
  if (!g.japan && file.rfind("set", 0) == 0) {
    r = load_picture(imgIdx, "e" + file, true);
    if (r == -1) r = load_picture(imgIdx, file, false);
  } else {
    r = load_picture(imgIdx, file, false);
  }
  g.shared_data.all_img[static_cast<size_t>(imgIdx)] = r;
  // Iimage_free later reads this mark to choose deleteTexture2 over deleteTexture.
  img_load_type[static_cast<size_t>(imgIdx)] = 1;
  copy_patterns(gl, imgIdx, ptnTbl, ptnIdx, cen_flg, cen_start);
}

void SheetStore::java_image_ptn_set_file(GameLib& gl, const std::string& file, int imgIdx,
                                         std::span<const int16_t> ptnTbl, int ptnIdx, int pal, bool cen_flg) {
  if (!sheet_slot_ok(imgIdx, "raw sheet")) return;
  const int cen_start = g.shared_data.cut_cen_idx;
  Iimage_free(imgIdx);
  std::vector<uint8_t> bytes;
  if (!read_raw_sheet(file, bytes)) {
    plat::log_once("picture-missing:" + file, "raw sheet \"" + file + "\" is missing", plat::LogLevel::Info);
    // The slot has already been freed, so it stays empty. Patterns cut from the earlier sheet keep
    // their entries, and their width and height read as 0 until the slot is filled again.
    return;
  }
  if (pal != kNoPalette) {
    if (pal < 0 || pal > kMaxPalette) {
      plat::log_once("palette-number:" + std::to_string(pal),
                     "palette " + std::to_string(pal) + " does not exist (0..999); \"" + file +
                         "\" keeps its own colours");
    } else {
      // Palette files follow the sheet naming from number 9999 up: palette 0 is "set_9999",
      // palette 1 is "set_10000" and palette 999 is "set_10998".
      const std::string pal_name = sheet_name("set", pal + 9999);
      int len = 0;
      const std::vector<int8_t>& buf =
          g.core.sysFile.fread_buff(g.platform.resources(), pal_name, len, g.japan, &g.gsys.res_unload_req_flg);
      if (len >= 1) {
        bool clipped = false;
        const std::span<const uint8_t> colours(reinterpret_cast<const uint8_t*>(buf.data()), static_cast<size_t>(len));
        // The colours are written into the PNG bytes themselves, so this has to come before the
        // texture is made from them.
        if (!plat::patch_png_palette(bytes, colours, &clipped))
          plat::log_once("palette-sheet:" + file, "raw sheet \"" + file +
                                                      "\" has no palette chunk at byte 41; palette \"" + pal_name +
                                                      "\" is not applied");
        else if (clipped)
          plat::log_once("palette-long:" + pal_name + ":" + file,
                         "palette \"" + pal_name + "\" holds more colours than raw sheet \"" + file +
                             "\"; the extra ones are left out");
      }
    }
  }
  g.shared_data.all_img[static_cast<size_t>(imgIdx)] = g.render.make_texture_from(imgIdx, bytes, 1, "raw sheet", file);
  copy_patterns(gl, imgIdx, ptnTbl, ptnIdx, cen_flg, cen_start);
}

void SheetStore::image_ptn_set_name_png(GameLib& gl, const std::string& name, int imgIdx,
                                        std::span<const int16_t> ptnTbl, int ptnIdx, int num, int pal) {
  if (!sheet_slot_ok(imgIdx, "sheet")) return;
  if (num < 0 || num > kMaxSheetNumber) {
    plat::log_once("sheet-number:" + name + ":" + std::to_string(num),
                   "sheet \"" + name + "\" number " + std::to_string(num) + " does not exist; nothing is loaded");
    // A bad number still empties the slot, so the previous sheet is not shown in place of the one
    // asked for.
    Iimage_free(imgIdx);
  } else {
    java_image_ptn_set_file_png(gl, sheet_name(name, num), imgIdx, ptnTbl, ptnIdx, pal, gl.cut_cen_data_flg);
  }
  // The type is set even when the number was refused or the picture was missing. Whether a slot
  // can be drawn from is told by chk_use_image, not by this table.
  gl.img_type_tbl[static_cast<size_t>(imgIdx)] = 1;
}

void SheetStore::image_ptn_set_name(GameLib& gl, const std::string& name, int imgIdx, std::span<const int16_t> ptnTbl,
                                    int ptnIdx, int num, int pal) {
  if (!sheet_slot_ok(imgIdx, "raw sheet")) return;
  if (num < 0 || num > kMaxSheetNumber) {
    plat::log_once("sheet-number:" + name + ":" + std::to_string(num),
                   "raw sheet \"" + name + "\" number " + std::to_string(num) + " does not exist; nothing is loaded");
    Iimage_free(imgIdx);
  } else {
    java_image_ptn_set_file(gl, sheet_name(name, num), imgIdx, ptnTbl, ptnIdx, pal, gl.cut_cen_data_flg);
  }
  gl.img_type_tbl[static_cast<size_t>(imgIdx)] = 1;
}

int SheetStore::image_set_png(GameLib& gl, const std::string& name, int imgIdx) {
  if (!sheet_slot_ok(imgIdx, "picture")) return -1;
  // The empty table and first pattern -1 make copy_patterns return at once, so existing patterns
  // stay as they are. The loader returns nothing, hence the result is read back from all_img.
  java_image_ptn_set_file_png(gl, name, imgIdx, {}, -1, kNoPalette, gl.cut_cen_data_flg);
  const int r = g.shared_data.all_img[static_cast<size_t>(imgIdx)];
  if (r != -1) gl.img_type_tbl[static_cast<size_t>(imgIdx)] = 1;
  return r;
}

// The byte count is the smaller of size and the buffer's length: 100 bytes with size 150 uses 100.
// A size of 0 or less gives an empty span, tested before the cast because a negative value would
// turn into a huge one. img_type_tbl is left to image_set.
int SheetStore::java_image_set(std::span<const uint8_t> buf, int imgIdx, int size) {
  if (!sheet_slot_ok(imgIdx, "picture from memory")) return -1;
  Iimage_free(imgIdx);
  // Never past the caller's bytes.
  const size_t n = size <= 0 ? 0 : std::min(buf.size(), static_cast<size_t>(size));
  const int r = g.render.make_texture_from(imgIdx, buf.first(n), 1, "picture in memory", {});
  g.shared_data.all_img[static_cast<size_t>(imgIdx)] = r;
  return r;
}

int SheetStore::image_set(GameLib& gl, std::span<const uint8_t> buf, int imgIdx, int size) {
  const int r = java_image_set(buf, imgIdx, size);
  if (r != -1) gl.img_type_tbl[static_cast<size_t>(imgIdx)] = 1;
  return r;
}

// ---- the pattern store ---------------------------------------------------------------

void SheetStore::copy_patterns(GameLib& gl, int imgIdx, std::span<const int16_t> ptnTbl, int ptnIdx, bool cen_flg,
                               int cen_start) {
  // A table without a loaded picture is not copied, so a failed load cannot overwrite patterns
  // that belong to another sheet.
  if (ptnIdx == -1 || ptnTbl.empty() || g.shared_data.all_img[static_cast<size_t>(imgIdx)] == -1) return;
  // Where the table goes: the store, or the own range of portraits 5-9.
  int16_t* rects;
  int16_t* slots;
  int first, limit;
  if (ptnIdx >= 0 && ptnIdx < kPtnStore) {
    rects = gl.all_ptn.data();
    slots = gl.all_idx.data();
    first = 0;
    limit = kPtnStore;
  } else if (const int k = portrait_range(ptnIdx); k >= 0) {
    rects = ext_ptn.data();
    slots = ext_idx.data();
    first = kPtnExtFirst;
    limit = ptnIdx + kPtnPortrait;
  } else {
    // Above the store: the picture is loaded without patterns.
    if (ptnIdx < 0)
      plat::log_once("pattern-first:" + std::to_string(ptnIdx),
                     "first pattern " + std::to_string(ptnIdx) + " is outside the pattern store; no patterns copied");
    return;
  }
  // A table row is x, y, width and height, followed by two centre values when cen_flg is set. With
  // the wrong flag every row after the first would be read out of step.
  const size_t stride = cen_flg ? 6 : 4;
  int p = ptnIdx;
  // a counts single values and p counts patterns, so a equals 4 * p at the start of each row. For
  // first pattern 462 the first row goes to rects[1848] to rects[1851] and slots[462]. In the
  // portrait arrays, first shifts both indices down to begin at 0.
  int a = 4 * ptnIdx;
  int c = cen_start;
  auto& centres = g.shared_data.efe_tex_center;
  for (size_t j = 0; j < ptnTbl.size(); ++j) {
    const size_t d = j % stride;
    const int16_t v = ptnTbl[j];
    if (d == 0) {
      // Testing once per row is enough: the four rectangle values that follow belong to the same
      // pattern, so neither array is written past its range.
      if (p >= limit) {
        plat::log_once("pattern-end:" + std::to_string(ptnIdx) + ":" + std::to_string(ptnTbl.size()),
                       "a table of " + std::to_string(ptnTbl.size() / stride) + " patterns from pattern " +
                           std::to_string(ptnIdx) + " passes the end of its range (" + std::to_string(limit) +
                           "); the rest is left out");
        break;
      }
      // Sheet slots end at 76, so the slot number fits in int8_t.
      slots[p - first] = static_cast<int8_t>(imgIdx);
      ++p;
    }
    if (d < 4) {
      rects[a - 4 * first] = v;
      ++a;
    } else {
      // Centres are stored halved, rounded towards zero: 33 becomes 16 and -33 becomes -16. When
      // the centre table is full only the centres are dropped; the rectangles go on being copied.
      if (c >= 0 && static_cast<size_t>(c) < centres.size())
        centres[static_cast<size_t>(c)] = static_cast<int16_t>(v / 2);
      else
        plat::log_once("centre-end", "centre points past the end of the centre table are left out");
      ++c;
    }
  }
}

int SheetStore::ptn_img(int ptn) const {
  // Lookups read g.gameLibWork, while copy_patterns writes through the gl it is given. Loaders
  // must get that same object, or the patterns they store are not found here.
  if (ptn >= 0 && ptn < kPtnStore) return g.gameLibWork.all_idx[static_cast<size_t>(ptn)];
  if (ptn >= kPtnExtFirst && ptn < kPtnAll) return ext_idx[static_cast<size_t>(ptn - kPtnExtFirst)];
  plat::log_once("pattern-number:" + std::to_string(ptn), "pattern " + std::to_string(ptn) + " does not exist");
  return -1;
}

bool SheetStore::ptn_rect(int ptn, int& x, int& y, int& w, int& h) const {
  const int16_t* r;
  if (ptn >= 0 && ptn < kPtnStore) {
    r = &g.gameLibWork.all_ptn[static_cast<size_t>(4 * ptn)];
  } else if (ptn >= kPtnExtFirst && ptn < kPtnAll) {
    // A negative slot marks a portrait pattern that no table has filled. The store has no such
    // test: its arrays start at zero, so an unfilled pattern there returns true with an empty
    // rectangle.
    if (ext_idx[static_cast<size_t>(ptn - kPtnExtFirst)] < 0) return false;
    r = &ext_ptn[static_cast<size_t>(4 * (ptn - kPtnExtFirst))];
  } else {
    plat::log_once("pattern-number:" + std::to_string(ptn), "pattern " + std::to_string(ptn) + " does not exist");
    return false;
  }
  x = r[0], y = r[1], w = r[2], h = r[3];
  return true;
}

int SheetStore::get_ptn_width(GameLib& gl, int ptn) {
  const int slot = ptn_img(ptn);
  int x, y, w, h;
  // A bad pattern number arrives here as slot -1, for which chk_use_image gives 0, so ptn_rect is
  // not called. w is set only when ptn_rect returns true.
  if (chk_use_image(gl, slot) == 0 || !ptn_rect(ptn, x, y, w, h)) return 0;
  return w;
}

int SheetStore::get_ptn_height(GameLib& gl, int ptn) {
  const int slot = ptn_img(ptn);
  int x, y, w, h;
  if (chk_use_image(gl, slot) == 0 || !ptn_rect(ptn, x, y, w, h)) return 0;
  return h;
}

// ---- release and queries ---------------------------------------------------------------

void SheetStore::Iimage_free(int num) {
  if (num < 0 || num >= kImgSlots) {
    plat::log_once("image-free:" + std::to_string(num), "image slot " + std::to_string(num) + " does not exist");
    return;
  }
  int32_t& entry = g.shared_data.all_img[static_cast<size_t>(num)];
  // Freeing an empty slot does nothing, so loaders can call this every time and a second free is
  // harmless.
  if (entry == -1) return;
  if (img_load_type[static_cast<size_t>(num)] == 1)
    g.render.deleteTexture2(entry);
  else
    g.render.deleteTexture(entry);
  // The entry is cleared only after the delete, which needs the texture number it holds.
  entry = -1;
  img_load_type[static_cast<size_t>(num)] = 0;
  g.gsys.res_unload_req_flg = 1;
}

void SheetStore::image_delete(GameLib& gl, int imgIdx) {
  Iimage_free(imgIdx);
  // Iimage_free checks against kImgSlots, but img_type_tbl covers only the sheet slots, so it
  // needs a range check of its own.
  if (imgIdx >= 0 && imgIdx < kSheetSlots) gl.img_type_tbl[static_cast<size_t>(imgIdx)] = 0;
}

int SheetStore::get_image_size(GameLib& gl, int imgIdx, int get_size_flg) {
  if (chk_use_image(gl, imgIdx) == 0) return 0;
  const int tex = g.shared_data.all_img[static_cast<size_t>(imgIdx)];
  // A flag of 0 asks for the width, any other value for the height.
  return get_size_flg == 0 ? g.render.tex_getWidth(tex) : g.render.tex_getHeight(tex);
}

int SheetStore::chk_use_image(GameLib& gl, int imgIdx) {
  (void)gl;
  if (imgIdx < 0 || imgIdx >= kImgSlots) return 0;
  return g.shared_data.all_img[static_cast<size_t>(imgIdx)] != -1 ? 1 : 0;
}

// This takes a texture number, the value held in all_img, and not an image slot as get_image_size
// does.
int SheetStore::Iget_image_width(int no) { return g.render.tex_getWidth(no); }
int SheetStore::Iget_image_height(int no) { return g.render.tex_getHeight(no); }

// ---- fixed sheet sets ----------------------------------------------------------------

void SheetStore::app_image_load() {
  for (int i = 0; i < 14; ++i) g.render.image_set_tbl(i);
}

void SheetStore::menu_bup_img_set(GameLib& gl) {
  const Tables& t = g.tables;
  // The five pattern ranges start 21 apart, from 462 to 546. copy_patterns checks only the end of
  // the whole store, so a table of more than 21 patterns would run into the next portrait's range.
  image_ptn_set_name_png(gl, "set1", 35, t.st_bup00_ptn, 462, 12, kNoPalette);
  image_ptn_set_name_png(gl, "set1", 36, t.st_bup01_ptn, 483, 13, kNoPalette);
  image_ptn_set_name_png(gl, "set1", 46, t.st_bup02_ptn, 504, 14, kNoPalette);
  image_ptn_set_name_png(gl, "set1", 47, t.st_bup03_ptn, 525, 15, kNoPalette);
  image_ptn_set_name_png(gl, "set1", 54, t.st_bup04_ptn, 546, 16, kNoPalette);
}

void SheetStore::ctl_img_free(GameLib& gl) {
  for (int s : {4, 5, 6, 3}) image_delete(gl, s);
}

void SheetStore::map_chr_img_free(GameLib& gl) {
  for (int s : {0, 12, 13, 14, 15, 16}) image_delete(gl, s);
}

void SheetStore::char_font_set(GameLib& gl, int flg) {
  const Tables& t = g.tables;
  // These are the same sheets, slots and first pattern that bit 1 loads, so running it again
  // replaces slots 39 and 44 with the same content.
  auto reloads = [&] {
    image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, kNoPalette);
    image_ptn_set_name_png(gl, "set", 44, t.sys01_ptn, 358, 5, kNoPalette);
    app_image_load();
  };
  if (flg & 1) {
    // The first patterns 0, 358, 399 and 400 divide the store between these sheets. Pattern 399 is
    // a range of one, so a longer sys05 table would be overwritten by the sys06 load that follows.
    image_ptn_set_name_png(gl, "set", 52, t.sys00_ptn, 0, 6, kNoPalette);
    image_ptn_set_name_png(gl, "set", 44, t.sys01_ptn, 358, 5, kNoPalette);
    image_ptn_set_name_png(gl, "set", 31, t.sys05_ptn, 399, 19, kNoPalette);
    image_ptn_set_name_png(gl, "set", 59, t.sys06_ptn, 400, 25, kNoPalette);
    image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, kNoPalette);
  }
  if (flg & 0x80) {
    // The field's part of the start screen's set-up (its cell grid) is the
    // caller's: g.field.map_put_size_init.
    app_image_load();
    menu_bup_img_set(gl);
  }
  // Bit 0x10, the party model of the battle loading's pass, is loaded by
  // that phase itself (game/phase_battle.cpp), which owns the battle call.
  if (flg & 2) {
    // Each image number's pattern word: column 0 of the field character
    // table; the party leader walks with the first member's row.
    for (size_t i = 1; i < gl.image_ptn.size() && i < WorldTables::chr_ptn_idx_tbl.size(); ++i)
      gl.image_ptn[i] = WorldTables::chr_ptn_idx_tbl[i][0];
    // This must follow the loop, which also writes entry 1.
    gl.image_ptn[1] = 49;
  }
  // Bits 0x20 and 0x40 both fill slots 11 and 49. If a caller sets both, the 0x40 sheets are
  // loaded last and stay.
  if (flg & 0x20) {
    image_ptn_set_name_png(gl, "set1", 11, {}, -1, 21, kNoPalette);
    image_ptn_set_name_png(gl, "set1", 49, t.kumo01_ptn, 457, 24, kNoPalette);
    if (gl.fs().map_op_del_flg) reloads();
  }
  if (flg & 0x40) {
    image_ptn_set_name_png(gl, "set1", 11, {}, -1, 19, kNoPalette);
    // The cloud kind of the map's top objects picks the cloud sheet: kind 2
    // has a sheet of its own, every other kind shares the first.
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto& areas = WorldTables::top_obj_make_area_tbl;
    // Map numbers start at 1, so map 1 reads row 0. The range and empty tests come first because
    // the row is indexed after them; a map outside the table or with an empty row gets the shared
    // sheet.
    const bool second = map >= 1 && map <= static_cast<int>(areas.size()) &&
                        !areas[static_cast<size_t>(map - 1)].empty() && areas[static_cast<size_t>(map - 1)][0] == 2;
    // The second sheet's patterns start at 460, not 457, so patterns 457 to 459 keep whatever an
    // earlier load left there.
    if (second)
      image_ptn_set_name_png(gl, "set1", 49, t.kumo02_ptn, 460, 26, kNoPalette);
    else
      image_ptn_set_name_png(gl, "set1", 49, t.kumo00_ptn, 457, 23, kNoPalette);
    if (gl.fs().map_op_del_flg) reloads();
  }
}
