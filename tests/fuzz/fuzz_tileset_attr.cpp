// Tileset attribute files: the input is the file. The tileset loads, then
// every tile's code is asked through the cell queries, the partial-cell
// tests and the land collision of a box on a small map of that tile.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "tables/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ResourceGame* r = new fuzz::ResourceGame();
  Field& f = r->t.g().field;
  GameLib& gl = r->t.gl();
  const std::string file = r->path("l_map_cel_mp.bytes");
  fuzz::write_file(file, std::span<const uint8_t>(data, size));
  f.gctrl_map_png_set(gl, 4, 0);

  gl.fs().map_size_x = gl.fs().map_size_y = 3;
  gl.fs().scr_min_x = gl.fs().scr_min_y = 0;
  gl.fs().scr_max_x = gl.fs().scr_max_y = 180;
  gl.fs().plyIdx = 0;
  gl.fs().eveChrCnt = 1;
  gl.fs().gchr_flg[0] = 1;
  gl.fs().gchr_atr_size_x[0] = gl.fs().gchr_atr_size_y[0] = 60;
  for (int t = 0; t < 1500; t += 7) {
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        gl.fs().map_data[x][y] = gl.fs().chgWlk[static_cast<size_t>((t + x + 3 * y) % 1500)];
        gl.fs().map_ex_data[x][y] = static_cast<int16_t>((t + x) % 3 == 0 ? -1 : t % 1211);
        gl.fs().map_ex_data_hit[x][y] = gl.fs().chgWlk[static_cast<size_t>((t % 1211) + 289)];
        gl.fs().map_dat_height[x][y] = static_cast<int8_t>((t + y) & 0xF);
      }
    const int code = f.map_data_get(gl, 1, 1);
    (void)MapTiles::map_hit_grp_chk(gl, code);
    (void)f.map_toti_hanten(gl, code);
    (void)f.map_hit_get(gl, 0, 1, 1, 0);
    gl.fs().gchr_x[0] = gl.fs().gchr_object_x[0] = 60;
    gl.fs().gchr_y[0] = gl.fs().gchr_object_y[0] = 60;
    for (int muki = 0; muki < 8; ++muki) {
      (void)f.land_hit_chk(gl, 0, 60 + (muki & 1) * 15, 60 + (muki & 2) * 7);
      (void)f.mov_hit_chk(gl, 0, 45 + (muki & 1) * 30, 45 + (muki & 2) * 15, muki, 1);
    }
    (void)f.land_hit_chk4(gl, 0, 75, 75);
    (void)f.map_fal_chk(gl, 0);
  }
  std::remove(file.c_str());
  return 0;
}
