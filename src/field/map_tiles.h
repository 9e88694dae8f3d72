#pragma once
// The tileset's attribute file and the cell queries.
//
// Attribute file "<family>_map_cel_mp": 123 bytes not read, then one raw
// attribute byte per tile number 0..1499: 0..23 a kind, k + 34 kind k with
// the variant flag, anything else kept as it stands. The loader renumbers
// the tiles so that every kind holds one run of codes, in the kind order
// 23, 0, 2, 21, 3, 4, 5, 6, 7, 1, 20, 22, 8..19, and keeps each run's end in
// atrWlk. A code c is walkable when c < atrWlk[1].
#include <array>
#include <cstdint>
#include <span>

class gameSystem;
struct GameLib;

class MapTiles {
 public:
  explicit MapTiles(gameSystem& g) : g(g) {}

  static constexpr int kTiles = 1500;
  static constexpr int kAtrSkip = 123;  // bytes before the first attribute
  static constexpr int kVariant = 34;   // raw value k + 34: kind k, variant
  static constexpr std::array<int8_t, 24> kKindOrder{23, 0, 2,  21, 3,  4,  5,  6,  7,  1,  20, 22,
                                                     8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

  // Loads the tileset of a map: the attribute renumbering, the two tile
  // sheets and the mini-map picture.
  void gctrl_map_png_set(GameLib& gl, int map, int place);
  // The renumbering of the attribute bytes raw[0..n) (n may be 0).
  static void map_atr_renumber(GameLib& gl, std::span<const int8_t> raw);

  // ---- cell queries (cells)
  int map_data_get(GameLib& gl, int mx, int my);
  int map_hit_get(GameLib& gl, int num, int mx, int my, int mode);
  int spc_land_hit_chk(GameLib& gl, int num, int mx, int my);
  static int map_hit_grp_chk(const GameLib& gl, int code);
  int gctrl_map_png_idx_get(const GameLib& gl) const;
  // Pixels; 0 outside the scroll limits.
  int map_ptn_no_get(const GameLib& gl, int x, int y, int layer) const;
  int map_ptn_chk(const GameLib& gl, int x, int y, int sx, int sy, int code, int mode) const;

 private:
  gameSystem& g;
};
