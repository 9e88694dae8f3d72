#pragma once
// The floor label of the maps that show one: per logical map id the label's
// kind (1: by the stop area the player stands in) and its row of
// {floor, place name} pairs, each row ended by a pair whose floor is 99.
// Rules kept here: floors are non-zero (a positive n is floor n, -n basement
// n); name indexes are rows of map_str; every row ends with floor 99.
#include <array>
#include <cstdint>

namespace floor_label_content {

struct FloorPair {
  int16_t floor, name;
};

// The cave under the plateau: its upper hall is B1, the chamber below B2.
inline constexpr std::array<FloorPair, 3> kCaveRow{{{-1, 5}, {-2, 5}, {99, 0}}};

struct MapFloorLabel {
  int16_t logical_map, typ, row;
};
inline constexpr std::array<MapFloorLabel, 1> map_floor_label_maps{{{5, 1, 0}}};

}  // namespace floor_label_content
