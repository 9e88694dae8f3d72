#pragma once
// The map's layer files and their readers: base and upper tile layers,
// encounter groups, heights, stop areas and warps, read into the fixed
// 256 x 256 grids of GameLib; the stop-area queries, the floor-label check
// and the one-entry file cache of the tileset loader.
//
// Layer files (little-endian, no header beyond the sizes):
//   base "_mp"      u16 width, u16 height (low bytes used), u16 tile per cell
//   upper "_1_mp", "_2_mp"  s16 width, s16 height, s16 tile per cell (-1 empty)
//   encounter "_ms_mp"      s16 width, s16 height, one byte per cell
//   heights "_3_mp"  u8 width, u8 height, 4-bit values, high nibble first
//   stop areas "_st_mp"  u8 count, then {left, top, right, bottom} u16 cells
//   warps "_wp_mp"   u8 count, then 11-byte records
// Cells run row by row (y outer, x inner). A file is read up to 512 KiB.
#include <array>
#include <cstdint>
#include <span>
#include <string>

class gameSystem;
struct GameLib;

class MapFiles {
 public:
  explicit MapFiles(gameSystem& g) : g(g) {}

  static constexpr int kGrid = 256;          // cells per grid side
  static constexpr int kReadCap = 0x80000;   // bytes a layer read takes at most
  static constexpr int kStopMax = 50;
  static constexpr int kWorpMax = 102;
  static constexpr int kTileMax = 1499;      // highest base tile number
  static constexpr int kUpperTileMax = 1210; // highest upper-layer-1 tile number
  static constexpr int kUpperTileOfs = 289;  // upper tile v is tileset tile v + 289
  static constexpr int kDefaultHeight = 14;  // a stored height 0 reads as this
  // Layer types (columns of map_ptn_file_tbl).
  enum LayerType { kBase = 0, kUpper1 = 1, kUpper2 = 2, kStop = 3, kWorp = 4, kEmy = 5, kHeight = 7 };

  // ---- readers, in the order the loader calls them
  void map_emy_tbl_get(GameLib& gl, int map, int place);
  void gctrl_map_ptn_tbl_get(GameLib& gl, int map, int place);
  void map_ex_ptn_tbl_get(GameLib& gl, int map, int place);
  void gctrl_map_height_get(GameLib& gl, int map, int place);
  void gctrl_map_stop_get(GameLib& gl, int map, int place);
  void gctrl_map_worp_get(GameLib& gl, int map, int place);
  void map_name_floor_chk(GameLib& gl, int id);

  // ---- index, read and cache
  // 1 when the table names no file (absent layer), -1 when nothing was
  // read, else the bytes read into any_buff (at most 512 KiB).
  int map_data_read(GameLib& gl, int type, int file_idx);
  // The size in cells of the base layer of (map, place), read into
  // any_buff; false when the data set has no readable base layer there.
  bool map_cells(GameLib& gl, int map, int place, int& w, int& h);
  static int map_idx_get(int map, int place);
  static int gctrl_map_idx_get(int map, int place);
  static int map_file_tbl_idx_get(int map, int place);
  // Reads name into any_buff: 0 and the length cached, or -1 (the previous
  // entry kept). The bytes stay valid until the next read into any_buff.
  int file_cash_set(GameLib& gl, const std::string& name);
  int file_cash_size_get(int i) const;
  std::span<const int8_t> file_cash_buff;
  std::array<int32_t, 1> file_cash_buff_size{};

  // ---- stop areas (points in pixels)
  int map_stop_area_chk(const GameLib& gl, int x, int y) const;
  void gctrl_map_stop_set(GameLib& gl, int x, int y);
  void gctrl_map_stop_set_sub(GameLib& gl, int x, int y);
  int map_zoom_limit_chk(const GameLib& gl) const;

 private:
  gameSystem& g;
  int find_stop_area(const GameLib& gl, int x, int y) const;
};
