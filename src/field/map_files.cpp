/*
 * Decodes the layer files of one map and place into the grids of the field state, and finds the
 * stop area that holds a point. Each reader turns map and place into a row of the file table, has
 * map_data_read put that row's file into any_buff, checks length and sizes, and only then copies
 * cells out. any_buff is shared with the file cache, so one layer has to be copied before the next
 * is read. A grid layer that fails its checks is filled with a default, while stop areas and warps
 * fall back to a count of zero.
 */
#include "field/map_files.h"

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// any_buff holds signed bytes; the cast stops sign extension, so a stored 0xF0 reads as 240 and
// not -16. There is no bounds check here: callers compare the read length first.
int u8(const GameLib& gl, int off) { return static_cast<uint8_t>(gl.any_buff[static_cast<size_t>(off)]); }
// Low byte first: the bytes 34 12 give 0x1234.
int u16(const GameLib& gl, int off) { return u8(gl, off) | (u8(gl, off + 1) << 8); }
// Narrowing to 16 bits first is what turns 0xFFFF into -1, the empty mark of the upper layers.
int s16(const GameLib& gl, int off) { return static_cast<int16_t>(static_cast<uint16_t>(u16(gl, off))); }

// Covers the whole grid, not just the current map's cells, and casts the value to the grid's own
// cell type.
template <class Grid, class V>
void fill_grid(Grid& grid, V v) {
  for (auto& col : grid) col.fill(static_cast<typename Grid::value_type::value_type>(v));
}

// A layer of 16- or 8-bit cells with 16-bit sizes: true when the sizes are
// within the grid and the file holds every cell.
bool sized_ok(int w, int h, int len, int cell_bytes, int head) {
  // The head is the bytes before the first cell. A layer of 100 x 50 two-byte cells after a 4-byte
  // head needs 10004 bytes; a longer file is accepted too.
  return w > 0 && h > 0 && w <= MapFiles::kGrid && h <= MapFiles::kGrid &&
         static_cast<int64_t>(head) + static_cast<int64_t>(w) * h * cell_bytes <= len;
}

// The size of the base layer read into any_buff (len bytes): false when
// the file does not hold every cell. Only the low bytes of the sizes count
// (1..255).
bool base_size(const GameLib& gl, int len, int& w, int& h) {
  // Lengths 1 (no file named) and -1 (nothing read) both end here, before stale bytes of any_buff
  // could be taken for sizes. A stored width of 256 has the low byte 0 and is refused by sized_ok.
  if (len < 4) return false;
  w = u8(gl, 0);
  h = u8(gl, 2);
  return sized_ok(w, h, len, 2, 4);
}

// Indexed by LayerType, so the order has to follow that enum; type 6 has no reader here.
const char* kLayerName[8] = {"base", "upper 1", "upper 2", "stop-area", "warp", "encounter", "", "height"};

// map_data_read answers 1 both for an unnamed layer and for a file of one byte, so readers that
// must tell the two apart ask the table through this.
bool layer_named(int type, int idx) {
  return idx >= 0 && idx < WorldTables::MAP_FILE_ROWS && type >= 0 && type < 8 &&
         !WorldTables::map_ptn_file_tbl[static_cast<size_t>(idx)][static_cast<size_t>(type)].empty();
}

void log_layer(int type, int map, int place, const std::string& why) {
  plat::log_warn(std::string("map ") + std::to_string(map) + " place " + std::to_string(place) + ": " +
                 kLayerName[type] + " layer " + why + "; read as empty");
}

}  // namespace

// ---- index, read and cache -------------------------------------------------------

int MapFiles::map_idx_get(int map, int place) { return WorldTables::map_idx_get(map, place); }
int MapFiles::gctrl_map_idx_get(int map, int place) { return WorldTables::gctrl_map_idx_get(map, place); }
int MapFiles::map_file_tbl_idx_get(int map, int place) { return WorldTables::map_file_tbl_idx_get(map, place); }

// Leaves the grids and the stored map size alone but overwrites any_buff, and with it the bytes
// file_cash_buff points to. w and h count only when the result is true.
bool MapFiles::map_cells(GameLib& gl, int map, int place, int& w, int& h) {
  return base_size(gl, map_data_read(gl, kBase, gctrl_map_idx_get(map, place)), w, h);
}

int MapFiles::map_data_read(GameLib& gl, int type, int file_idx) {
  // A row or type outside the file table names no file: the layer is absent.
  if (file_idx < 0 || file_idx >= WorldTables::MAP_FILE_ROWS || type < 0 || type > 7) return 1;
  const std::string_view name = WorldTables::map_ptn_file_tbl[static_cast<size_t>(file_idx)][static_cast<size_t>(type)];
  // 1 is below the smallest head of the grid layers, so their length checks treat an unnamed layer
  // as unreadable without a special case.
  if (name.empty()) return 1;
  return g.device.file_read(std::string(name), gl.any_buff, 0, kReadCap);
}

int MapFiles::file_cash_set(GameLib& gl, const std::string& name) {
  const int n = g.device.file_read(name, gl.any_buff, 0, kReadCap);
  if (n < 0) return -1;
  // A view into any_buff, not a copy: a later layer read changes the bytes under it while the
  // cached size stays.
  file_cash_buff = std::span<const int8_t>(gl.any_buff.data(), static_cast<size_t>(n));
  file_cash_buff_size[0] = n;
  return 0;
}

int MapFiles::file_cash_size_get(int i) const {
  // An index out of range answers 0, the same as a cache that was never filled.
  if (i < 0 || i >= static_cast<int>(file_cash_buff_size.size())) return 0;
  return file_cash_buff_size[static_cast<size_t>(i)];
}

// ---- readers ----------------------------------------------------------------------

void MapFiles::map_emy_tbl_get(GameLib& gl, int map, int place) {
  // Set ahead of the read and taken back below when no usable layer was found, so 1 goes together
  // with a grid filled from a file.
  gl.fs().map_emy_flg = 1;
  const int idx = map_idx_get(map, place);
  const int len = map_data_read(gl, kEmy, idx);
  bool ok = false;
  if (!layer_named(kEmy, idx)) {
    // No encounter layer named: the map has no encounter areas.
  } else if (len < 4) {
    log_layer(kEmy, map, place, "could not be read");
  } else {
    const int w = s16(gl, 0), h = s16(gl, 2);
    if (!sized_ok(w, h, len, 1, 4)) {
      log_layer(kEmy, map, place, "has a bad size");
    } else {
      // The file runs row by row while the grid is indexed column first: cell (3, 2) of a layer 10
      // wide is byte 4 + 2 * 10 + 3 = 27.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) gl.fs().map_emy_data[x][y] = gl.any_buff[static_cast<size_t>(4 + y * w + x)];
      ok = true;
    }
  }
  if (!ok) {
    fill_grid(gl.fs().map_emy_data, 0);
    gl.fs().map_emy_flg = 0;
  }
  // Called last, when the grid and map_emy_flg are settled on the good and the failed path alike.
  g.field.btl_monster_map_chk(gl, -2);
}

// Fills two grids from one layer: map_data_put takes the tile numbers as stored, map_data the code
// that chgWlk gives for each tile.
void MapFiles::gctrl_map_ptn_tbl_get(GameLib& gl, int map, int place) {
  const int len = map_data_read(gl, kBase, gctrl_map_idx_get(map, place));
  // Used for single tiles out of range and, when the layer fails, for the whole grid.
  const int16_t blocked = gl.fs().atrWlk[1];
  bool ok = false;
  int w = 0, h = 0;
  if (len < 4) {
    log_layer(kBase, map, place, "could not be read");
  } else {
    if (!base_size(gl, len, w, h)) {
      log_layer(kBase, map, place, "has a bad size");
    } else {
      // Stored only after the size check, because the scroll limits are worked out from these two.
      // Only cells inside this size are written below.
      gl.fs().map_size_x = static_cast<int16_t>(w);
      gl.fs().map_size_y = static_cast<int16_t>(h);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Two bytes a cell: (3, 2) on a map 10 wide is at 4 + 2 * 23 = 50.
          const int v = u16(gl, 4 + 2 * (y * w + x));
          gl.fs().map_data_put[x][y] = v;
          // 0xFFFF marks a cell without a tile. It lies past the table, so it borrows the entry of
          // the highest tile number, 1499.
          if (v == 0xFFFF) {
            gl.fs().map_data[x][y] = gl.fs().chgWlk[kTileMax];
          } else if (v <= kTileMax) {
            gl.fs().map_data[x][y] = gl.fs().chgWlk[static_cast<size_t>(v)];
          } else {
            plat::log_error("Basic MAP Parts err =" + std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(v));
            // A tile past the tileset is a wall, never the previous map's cell.
            gl.fs().map_data[x][y] = blocked;
          }
        }
      }
      ok = true;
    }
  }
  if (!ok) {
    // The previous size stays; every cell is an empty, blocked cell.
    fill_grid(gl.fs().map_data_put, 0xFFFF);
    fill_grid(gl.fs().map_data, blocked);
  }
  // Fresh cells: the next frame reset looks at the whole map once.
  gl.fs().map_mark_sweep = true;
}

// The two upper layers are read and checked independently: if one fails, only its own grids are
// emptied. Their sizes come from their own files and do not touch map_size_x or map_size_y.
void MapFiles::map_ex_ptn_tbl_get(GameLib& gl, int map, int place) {
  const int idx = map_idx_get(map, place);
  // The code for a cell with no upper tile; -1 itself cannot index chgWlk.
  const int16_t empty_hit = gl.fs().chgWlk[0];
  // Upper layer 1: tiles and their attribute codes.
  int len = map_data_read(gl, kUpper1, idx);
  bool ok = false;
  if (len < 4) {
    log_layer(kUpper1, map, place, "could not be read");
  } else {
    const int w = s16(gl, 0), h = s16(gl, 2);
    if (!sized_ok(w, h, len, 2, 4)) {
      log_layer(kUpper1, map, place, "has a bad size");
    } else {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const int v = s16(gl, 4 + 2 * (y * w + x));
          if (v == -1) {
            gl.fs().map_ex_data[x][y] = -1;
            gl.fs().map_ex_data_hit[x][y] = empty_hit;
          } else if (v >= 0 && v <= kUpperTileMax) {
            gl.fs().map_ex_data[x][y] = static_cast<int16_t>(v);
            // Upper tiles share chgWlk with the base tiles at an offset: tile 0 uses entry 289 and
            // tile 1210 uses entry 1499, the last base tile. This is why kUpperTileMax and
            // kUpperTileOfs have to change together.
            gl.fs().map_ex_data_hit[x][y] = gl.fs().chgWlk[static_cast<size_t>(v + kUpperTileOfs)];
          } else {
            plat::log_error("MAP Parts err =" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(v));
            // A bad upper tile becomes an empty cell, whereas a bad base tile becomes a wall.
            gl.fs().map_ex_data[x][y] = -1;
            gl.fs().map_ex_data_hit[x][y] = empty_hit;
          }
        }
      }
      ok = true;
    }
  }
  if (!ok) {
    fill_grid(gl.fs().map_ex_data, -1);
    fill_grid(gl.fs().map_ex_data_hit, empty_hit);
  }

  // Upper layer 2: tiles only.
  len = map_data_read(gl, kUpper2, idx);
  ok = false;
  if (len < 4) {
    log_layer(kUpper2, map, place, "could not be read");
  } else {
    const int w = s16(gl, 0), h = s16(gl, 2);
    if (!sized_ok(w, h, len, 2, 4)) {
      log_layer(kUpper2, map, place, "has a bad size");
    } else {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          int v = s16(gl, 4 + 2 * (y * w + x));
          // No table is indexed with this layer's tiles here, so only values below -1 are folded
          // into the empty mark.
          if (v < -1) {
            plat::log_error("MAP Parts err =" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(v));
            v = -1;
          }
          gl.fs().map_ex2_data[x][y] = static_cast<int16_t>(v);
        }
      }
      ok = true;
    }
  }
  if (!ok) fill_grid(gl.fs().map_ex2_data, -1);
}

void MapFiles::gctrl_map_height_get(GameLib& gl, int map, int place) {
  const int len = map_data_read(gl, kHeight, gctrl_map_idx_get(map, place));
  bool ok = false;
  if (len < 2) {
    log_layer(kHeight, map, place, "could not be read");
  } else {
    // One-byte sizes reach 255 at most, so they fit the 256-cell grid without a check against
    // kGrid.
    const int w = u8(gl, 0), h = u8(gl, 1);
    // Two cells share a byte and an odd count is rounded up: 5 x 3 = 15 cells take 8 bytes, 10
    // with the head.
    if (w == 0 || h == 0 || 2 + (w * h + 1) / 2 > len) {
      log_layer(kHeight, map, place, "has a bad size");
    } else {
      // n runs on across rows, as rows are not padded to whole bytes. At width 5, cell (0, 1) is n
      // = 5, the low half of byte 4.
      int n = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++n) {
          const int b = u8(gl, 2 + n / 2);
          // Even cells take the high half: a byte 0xA3 gives 10, then 3.
          int v = (n & 1) == 0 ? (b >> 4) : (b & 0xF);
          if (v == 0) v = kDefaultHeight;
          gl.fs().map_dat_height[x][y] = static_cast<int8_t>(v);
        }
      }
      ok = true;
    }
  }
  if (!ok) fill_grid(gl.fs().map_dat_height, kDefaultHeight);
}

void MapFiles::gctrl_map_stop_get(GameLib& gl, int map, int place) {
  gl.fs().map_stop_no = static_cast<int8_t>(place);
  // Cleared before the read, so a failed layer leaves no areas and gctrl_map_stop_set falls back
  // to the whole map.
  gl.fs().scr_stop_cnt = 0;
  const int idx = gctrl_map_idx_get(map, place);
  const int len = map_data_read(gl, kStop, idx);
  // The name is tested as well because an unnamed layer answers 1, which passes the length test
  // while any_buff still holds another file.
  if (!layer_named(kStop, idx) || len < 1) {
    log_layer(kStop, map, place, layer_named(kStop, idx) ? "could not be read" : "is not named");
  } else {
    const int n = u8(gl, 0);
    // Eight bytes an area after the count: the full 50 areas need 401 bytes.
    if (n < 1 || n > kStopMax || 1 + 8 * n > len) {
      log_layer(kStop, map, place, "has a bad count " + std::to_string(n));
    } else {
      gl.fs().scr_stop_cnt = static_cast<int8_t>(n);
      // Edges are turned from cells into pixels at 60 a cell, so a left edge of 10 is kept as 600.
      // The far edge of a 256-cell grid is 15360, which fits 16 bits.
      for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
          gl.fs().scr_stop[static_cast<size_t>(i)][static_cast<size_t>(k)] =
              static_cast<int16_t>(u16(gl, 1 + 8 * i + 2 * k) * 60);
    }
  }
  // No area is chosen until one of the gctrl_map_stop_set calls picks one.
  gl.fs().scr_stop_idx = -1;
}

void MapFiles::gctrl_map_worp_get(GameLib& gl, int map, int place) {
  const int idx = gctrl_map_idx_get(map, place);
  const int len = map_data_read(gl, kWorp, idx);
  // Cleared before the early returns below, so none of them keeps the previous map's warps.
  gl.fs().map_worp_cnt = 0;
  gl.fs().map_worp_make_flg = 0;
  if (!layer_named(kWorp, idx)) return;  // the map has no warps
  if (len < 1) {
    log_layer(kWorp, map, place, "could not be read");
    return;
  }
  const int n = u8(gl, 0);
  if (n == 0) return;  // a warp layer of no warps: the map's tool writes one for a map without any
  // 11 bytes a warp after the count: 102 warps need 1123 bytes.
  if (n > kWorpMax || 1 + 11 * n > len) {
    log_layer(kWorp, map, place, "has a bad count " + std::to_string(n));
    return;
  }
  gl.fs().map_worp_cnt = static_cast<int8_t>(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < 11; ++j) {
      // Record bytes are reordered: byte j goes to the column the table names for it, and an entry
      // outside 0 to 10 drops the byte.
      const int col = WorldTables::worp_data_get_tbl[static_cast<size_t>(j)];
      if (col < 0 || col >= 11) continue;
      gl.fs().map_worp[static_cast<size_t>(i)][static_cast<size_t>(col)] = gl.any_buff[static_cast<size_t>(1 + 11 * i + j)];
    }
  }
}

void MapFiles::map_name_floor_chk(GameLib& gl, int id) {
  // Stays -1 when id has no row or the row is just a single 0. ids count from 1: id 5 looks at row
  // 4 and stores 4.
  gl.fs().map_name_floor_flg = -1;
  const auto& tbl = MapAreaTables::map_floor_tbl;
  if (id < 1 || id - 1 >= static_cast<int>(tbl.size())) return;
  const auto& row = tbl[static_cast<size_t>(id - 1)];
  if (row.size() > 1 || (!row.empty() && row[0] != 0)) gl.fs().map_name_floor_flg = id - 1;
}

// ---- stop areas -------------------------------------------------------------------

int MapFiles::find_stop_area(const GameLib& gl, int x, int y) const {
  const int n = std::clamp<int>(gl.fs().scr_stop_cnt, 0, kStopMax);
  for (int i = 0; i < n; ++i) {
    const auto& a = gl.fs().scr_stop[static_cast<size_t>(i)];
    // Right and bottom edges are outside: an area from 600 to 1200 holds 600 and 1199 but not
    // 1200, so neighbours do not share pixels. Where areas overlap, the lowest index wins.
    if (a[0] <= x && x < a[2] && a[1] <= y && y < a[3]) return i;
  }
  return -1;
}

int MapFiles::map_stop_area_chk(const GameLib& gl, int x, int y) const {
  // 0 means either the first area or none; only find_stop_area tells them apart.
  return std::max(0, find_stop_area(gl, x, y));
}

void MapFiles::gctrl_map_stop_set(GameLib& gl, int x, int y) {
  const int i = find_stop_area(gl, x, y);
  // Outside the areas the view may scroll over the whole map. The index becomes 0 here too, so the
  // limits and not the index tell this case from area 0.
  if (i < 0) {
    gl.fs().scr_stop_idx = 0;
    gl.fs().scr_min_x = 0;
    gl.fs().scr_min_y = 0;
    gl.fs().scr_max_x = gl.fs().map_size_x * 60;
    gl.fs().scr_max_y = gl.fs().map_size_y * 60;
    return;
  }
  const auto& a = gl.fs().scr_stop[static_cast<size_t>(i)];
  gl.fs().scr_stop_idx = i;
  gl.fs().scr_min_x = a[0];
  gl.fs().scr_min_y = a[1];
  gl.fs().scr_max_x = a[2];
  gl.fs().scr_max_y = a[3];
}

void MapFiles::gctrl_map_stop_set_sub(GameLib& gl, int x, int y) {
  // Changes the index alone; the scroll limits keep their values.
  gl.fs().scr_stop_idx = std::max(0, find_stop_area(gl, x, y));
}

int MapFiles::map_zoom_limit_chk(const GameLib& gl) const {
  // Every area of every field map has the zoom limit of the world map.
  (void)gl;
  return 10;
}
