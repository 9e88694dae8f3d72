#pragma once
// Image sheets with their palettes, and the pattern store that addresses every 2D sprite by one number.
//
// Files in the resource folder:
// - a sheet is named by the format "{0}_{1:D3}" from a base name and a sheet
//   number ("set" 6 -> set_006, "set" 10004 -> set_10004) and is the image
//   NAME.png, whichever loader reads it; in English a PNG sheet whose name
//   begins with "set" is looked for as "e" + NAME first, a raw sheet whose
//   name contains "set1" likewise (the rule of the resource reader);
// - a raw sheet is an indexed PNG whose PLTE chunk directly follows IHDR
//   (its colours start at byte 41);
// - palette p is the byte resource "set_{p + 9999}", that is the file
//   set_{p + 9999}.bytes: raw RGB triples copied over the sheet's colours.
//   Palettes are .bytes and sheets .png, so the palette numbered like a
//   monster sheet (both "set_" + number) never reads the sheet.
//
// Pattern store: patterns 0..1470 in all_ptn / all_idx of the shared state;
// message portraits 5-9 keep their 53 patterns past the end (1471..1735, one
// range each from SheetTables::bup_first_ptn), so portraits shown together
// and the battle background from 1316 keep their own rectangles. Use
// ptn_img / ptn_rect to read any pattern number.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class SheetStore {
 public:
  explicit SheetStore(gameSystem& g) : g(g) {}
  static constexpr int kImgSlots = 256;    // all_img
  static constexpr int kSheetSlots = 77;   // the image slots the loaders fill (0..76)
  static constexpr int kPtnStore = 1471;   // patterns 0..1470
  static constexpr int kPtnPortrait = 53;  // patterns of each portrait kept past the end
  static constexpr int kPtnExtFirst = 1471;
  static constexpr int kPtnExt = 5 * kPtnPortrait;
  static constexpr int kPtnAll = kPtnExtFirst + kPtnExt;  // every pattern number is below this
  static constexpr int kNoPalette = 120;
  static constexpr int kMaxPalette = 999;
  static constexpr int kMaxSheetNumber = 99999;

  std::array<int8_t, kImgSlots> img_load_type{};
  // Patterns 1471..1735: x, y, w, h and the image slot (-1 = never loaded).
  std::array<int16_t, 4 * kPtnExt> ext_ptn{};
  std::array<int16_t, kPtnExt> ext_idx = [] {
    std::array<int16_t, kPtnExt> a{};
    a.fill(-1);
    return a;
  }();

  // ---- loaders (ptnTbl: 4 values per pattern, 6 with centre points; empty = none)
  void image_ptn_set_name_png(GameLib& gl, const std::string& name, int imgIdx, std::span<const int16_t> ptnTbl,
                              int ptnIdx, int num, int pal);
  void image_ptn_set_name(GameLib& gl, const std::string& name, int imgIdx, std::span<const int16_t> ptnTbl,
                          int ptnIdx, int num, int pal);
  void java_image_ptn_set_file_png(GameLib& gl, const std::string& file, int imgIdx, std::span<const int16_t> ptnTbl,
                                   int ptnIdx, int pal, bool cen_flg);
  void java_image_ptn_set_file(GameLib& gl, const std::string& file, int imgIdx, std::span<const int16_t> ptnTbl,
                               int ptnIdx, int pal, bool cen_flg);
  int image_set_png(GameLib& gl, const std::string& name, int imgIdx);
  int image_set(GameLib& gl, std::span<const uint8_t> buf, int imgIdx, int size);
  int java_image_set(std::span<const uint8_t> buf, int imgIdx, int size);
  // The picture NAME.png into texture slot no; no, or -1 when nothing was loaded.
  int makeTexture_png(int no, const std::string& name, int type);
  // "{0}_{1:D3}": base, an underscore and the number in at least three digits.
  static std::string sheet_name(const std::string& base, int num);

  // ---- release and queries
  void Iimage_free(int num);
  void image_delete(GameLib& gl, int imgIdx);
  int get_image_size(GameLib& gl, int imgIdx, int get_size_flg);
  int chk_use_image(GameLib& gl, int imgIdx);
  int Iget_image_width(int no);
  int Iget_image_height(int no);
  int get_ptn_width(GameLib& gl, int ptn);
  int get_ptn_height(GameLib& gl, int ptn);
  int16_t get_ply_ptn(GameLib& gl, int chr) { (void)gl; return static_cast<int16_t>(chr + 49); }

  // Image slot of pattern ptn (-1 for a number outside 0..1735, logged once,
  // or a portrait pattern never loaded) and its rectangle (false likewise).
  int ptn_img(int ptn) const;
  bool ptn_rect(int ptn, int& x, int& y, int& w, int& h) const;

  // ---- fixed sheet sets
  void char_font_set(GameLib& gl, int flg);
  void app_image_load();
  void menu_bup_img_set(GameLib& gl);
  // Frees the portrait and control sheets; the caller resets the portraits
  // first (g.script.bup_init).
  void ctl_img_free(GameLib& gl);
  void map_chr_img_free(GameLib& gl);

  // ---- operations without effect (they take whatever a caller passes)
  template <class... A>
  void image_ptn_set(A&&...) {}
  template <class... A>
  void java_image_ptn_set_sub(A&&...) {}
  template <class... A>
  void menu_bup_img_reset(A&&...) {}
  template <class... A>
  int tex_image_set(A&&...) { return 0; }

 private:
  gameSystem& g;
  bool sheet_slot_ok(int imgIdx, const char* what) const;
  // Copies a pattern table into the store from ptnIdx (the stop rules of
  // the loaders, the store's end and the portrait ranges applied).
  void copy_patterns(GameLib& gl, int imgIdx, std::span<const int16_t> ptnTbl, int ptnIdx, bool cen_flg,
                     int cen_start);
  // The raw sheet's bytes (NAME.png, with the reader's English rule).
  bool read_raw_sheet(const std::string& file, std::vector<uint8_t>& out) const;
  // makeTexture_png; quiet leaves a missing picture unlogged (the English try).
  int load_picture(int no, const std::string& name, bool quiet);
  std::vector<uint8_t> picture_bytes_;  // the last picture file read, its room kept for the next
  std::string missing_key_;             // the log key of a missing picture, its room kept likewise
};
