// Map layer files: the input's first byte picks the layer type (0 base,
// 1 and 2 upper, 3 stop areas, 4 warps, 5 encounter groups, 7 heights; 6
// reads as base); the rest is the file. The map's readers run over it as a
// load does, then the cell queries, the land collision and the probes walk
// every cell of the grids and one step past them.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "tables/tables.h"

namespace {
constexpr int kMap = 4;  // a map with all seven layer files

fuzz::ResourceGame& game() {
  static fuzz::ResourceGame* gm = [] {
    auto* r = new fuzz::ResourceGame();
    // A tileset with every kind once (tile k of kind k).
    std::vector<uint8_t> atr(123, 0);
    for (int k = 0; k < 24; ++k) atr.push_back(static_cast<uint8_t>(k));
    fuzz::write_file(r->path("l_map_cel_mp.bytes"), atr);
    r->t.g().field.gctrl_map_png_set(r->t.gl(), kMap, 0);
    return r;
  }();
  return *gm;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::ResourceGame& r = game();
  Field& f = r.t.g().field;
  GameLib& gl = r.t.gl();
  int type = data[0] % 8;
  if (type == 6) type = 0;
  const std::string file = r.path(std::string(WorldTables::map_ptn_file_tbl[kMap][static_cast<size_t>(type)]) + ".bytes");
  fuzz::write_file(file, std::span<const uint8_t>(data + 1, size - 1));

  f.map_emy_tbl_get(gl, kMap, 0);
  f.gctrl_map_ptn_tbl_get(gl, kMap, 0);
  f.map_ex_ptn_tbl_get(gl, kMap, 0);
  f.gctrl_map_height_get(gl, kMap, 0);
  f.gctrl_map_stop_get(gl, kMap, 0);
  f.gctrl_map_worp_get(gl, kMap, 0);
  gl.fs().scr_min_x = gl.fs().scr_min_y = 0;
  gl.fs().scr_max_x = gl.fs().map_size_x * 60;
  gl.fs().scr_max_y = gl.fs().map_size_y * 60;

  gl.fs().plyIdx = 0;
  gl.fs().eveChrCnt = 1;
  gl.fs().gchr_flg[0] = 1;
  gl.fs().gchr_atr_size_x[0] = gl.fs().gchr_atr_size_y[0] = 60;
  const int w = gl.fs().map_size_x + 1, h = gl.fs().map_size_y + 1;
  for (int y = -1; y <= h; ++y) {
    for (int x = -1; x <= w; ++x) {
      (void)f.map_data_get(gl, x, y);
      (void)f.spc_land_hit_chk(gl, 0, x, y);
      (void)f.map_ptn_no_get(gl, x * 60, y * 60, x & 3);
      (void)f.land_hit_chk4(gl, 0, x * 60 + 15, y * 60 + 15);
      (void)f.map_stop_area_chk(gl, x * 60, y * 60);
      gl.fs().gchr_x[0] = gl.fs().gchr_object_x[0] = static_cast<int16_t>(x * 60);
      gl.fs().gchr_y[0] = gl.fs().gchr_object_y[0] = static_cast<int16_t>(y * 60);
      (void)f.land_hit_chk(gl, 0, x * 60 + 15, y * 60);
      (void)f.mov_hit_chk(gl, 0, x * 60 - 15, y * 60 + 15, (x + y) & 7, 0);
      (void)f.hit_chk2(gl, x * 60, y * 60, (x ^ y) & 3, 60);
    }
  }
  f.gctrl_map_stop_set(gl, 0, 0);
  std::remove(file.c_str());
  return 0;
}
