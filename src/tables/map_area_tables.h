#pragma once
// Per-map walking settings: the floor label of each stop area and the cells
// walked between random encounters.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct MapAreaTables {
  // {base countdown, minimum trigger} in cells walked, by map number. Row 0
  // (the world map) is never read: it has fixed ranges of its own.
  static constexpr std::array<std::array<int8_t, 2>, 41> encount_hosuu_tbl{{
      {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35},  // 0..7
      {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {50, 35}, {45, 35},  // 8..15
      {45, 35}, {50, 35}, {45, 35}, {45, 35}, {50, 35}, {45, 35}, {50, 35}, {45, 35},  // 16..23
      {45, 35}, {35, 25}, {35, 25}, {35, 25}, {35, 25}, {35, 25}, {35, 25}, {45, 35},  // 24..31
      {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35}, {45, 35},  // 32..39
      {45, 35},  // 40..40
  }};

  // World-map tiles that cost extra encounter steps, rows {lowest tile,
  // highest tile, extra cost}. None ship: every world-map step costs 8.
  static constexpr std::array<std::array<int16_t, 3>, 0> world_ptn_enc_tbl{};
  // The cost of one world-map step on base-layer tile `tile`.
  static int world_step_cost(int tile);

  // The floor of each stop area, row r for logical map id r + 1; a single 0
  // means the map has no floor labels. 99 the highest floor, -99 the lowest,
  // n >= 0 floor n, other negatives underground floor -n.
  static const std::vector<std::vector<int16_t>> map_floor_tbl;
  static constexpr int kHighestFloor = 99;
  static constexpr int kLowestFloor = -99;
  // The floor row of logical map id `id` (id - 1), or -1 when the map has
  // none (also for id 0 and ids past the table).
  static int map_floor_row(int id);
  // The floor value of stop area `area` in floor row `row`; false when the
  // row is -1 or shorter than the area (no label there).
  static bool map_floor_value(int row, int area, int& value);
  // The map-name banner's text: the short map name with the floor label of
  // value `floor` ("{0} (floor {1})" / "{0}{1}階" and the underground,
  // highest and lowest forms). `digits` writes a floor number in the
  // language's display digits.
  static std::string floor_label(const std::string& name, int floor, bool japan,
                                 const std::function<std::string(int)>& digits);
};
