#pragma once
// The drawn look of the data set (tools/ART.md): every sheet's patterns as
// pictures of what they are, cut exactly where the tables say, the raw
// monster sheets as indexed pictures for the palette swap, the palettes and
// the system textures.
#include <cstdint>
#include <vector>

#include "tools/asset_gen.h"

namespace mhtools {

Canvas draw_art_sheet(const SheetSpec& s);
// Palette indexes of a raw monster sheet (one byte per pixel), its own
// colours, and the colours of palette p. Index 0 is transparent, 1 the body,
// 2 the outline, 3 the body's light, 4 its shade, 5 the eyes' white, 6 the
// pupils, 7 the accent (belly, wings, fins), 8 the accent's shade, 9 horns
// and claws; the rest greys.
std::vector<uint8_t> art_raw_indices(const SheetSpec& s);
std::vector<uint8_t> art_raw_palette();
std::vector<uint8_t> art_palette_bytes(int p);
Canvas draw_art_system_texture(int idx);

// The help pages' picture strips (sheets set_004, set_012, set_013) leave
// this many pixels clear at their right end, before the text beside them.
constexpr int kHelpStripClear = 17;

// The monster families the sheets and icons draw: a creature shape each.
constexpr int kMonsterFamilies = 12;
int monster_family(int image);

}  // namespace mhtools
