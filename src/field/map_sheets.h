#pragma once
// The field's image sheets: the character and monster sheets of a map, the
// release on an application pause and the step-by-step rebuild on resume.
#include <cstdint>

class gameSystem;
struct GameLib;

class MapSheets {
 public:
  explicit MapSheets(gameSystem& g) : g(g) {}

  static constexpr int kMonSlots = 3;    // image slots 14..16
  static constexpr int kMonEntries = 6;  // map_mon_put_dat rows
  static constexpr int kFree = 9999;

  void map_chr_img_set(GameLib& gl, int map);
  void map_chr_img_set2(GameLib& gl, int map);
  static int bos_pal_num_get(int img, int ofs);
  void map_img_free(GameLib& gl);
  void app_image_delate(GameLib& gl);
  int map_img_set(GameLib& gl);
  void map_png_set(GameLib& gl, int map, int pal);

 private:
  gameSystem& g;
  void monster_sheets(GameLib& gl, int map, bool check_len);
};
