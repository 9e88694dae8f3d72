#pragma once
// The field tiles: each 60 x 60 tile of the tile sheets drawn by its art
// name in the data set's look (tools/ART.md): three-step ramps, light from
// the upper left, ink outlines on objects; ground tiles fill their square
// edge to edge so that neighbours join without seams.
#include <cairo.h>

#include <string>

namespace mhtools {

// Draws tile `art` into the square (0, 0)-(60, 60) of cr for tileset family
// `family` (the ground under trees, fences and objects follows it). Unknown
// names draw nothing and return false.
bool draw_tile_art(cairo_t* cr, const std::string& art, char family);

}  // namespace mhtools
