#pragma once
// The generator of our own data set: image sheets cut exactly as the
// pattern tables say, whole pictures, the raw sheets that take a palette
// swap with their palette files, and the system textures. The art look
// (tools/art.h, tools/ART.md) draws what each pattern is; the numbered look
// draws each pattern as a rectangle of its own colour with its number in. The game's
// resource folder maps a resource to a file by kind: pictures and sheets are
// NAME.png, palettes NAME.bytes (see src/render/sheets.h).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/canvas.h"

namespace mhtools {

// How the sheets are drawn: the game's pictures, or each pattern as a
// rectangle of its own colour labelled with its number (for checking the
// pattern tables; test fixtures use it because its colours are predictable).
enum class Look { Art, Numbered };

struct SheetSpec {
  std::string file;                // resource name, e.g. "set_006"
  std::span<const int16_t> table;  // the pattern table cut from it; empty for a whole picture
  int stride = 4;                  // values per pattern: 4, or 6 for the field character cuts
  int first = 0;                   // number of the first pattern (the labels)
  int width = 0, height = 0;       // size of a whole picture
  bool raw = false;                // an indexed sheet for the palette swap
};

// Every sheet and picture of the data set.
const std::vector<SheetSpec>& sheet_catalogue();
// The entry for a resource name, or nullptr.
const SheetSpec* find_sheet(const std::string& file);

// The size a sheet needs: its table's bounding box, or the picture size.
void sheet_size(const SheetSpec& s, int& w, int& h);
// Pattern i of a sheet's table: its rectangle.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};
Rect pattern_rect(const SheetSpec& s, size_t i);
size_t pattern_count(const SheetSpec& s);

// Draws a sheet: transparent background; every pattern filled with
// pattern_colour(number), larger ones first so that a cut lying inside
// another stays visible, outlined when at least 8x8, and labelled with its
// number at its top left when the label fits.
Canvas draw_sheet(const SheetSpec& s);
// The sheet as a PNG file's bytes (indexed for raw sheets).
std::vector<uint8_t> sheet_png(const SheetSpec& s, Look look = Look::Numbered);
// Where a label of pattern rectangle r would go (false when it does not fit).
bool label_box(const Rect& r, int number, Rect& box, int& scale);

// ---- raw sheets and palettes
constexpr int kRawColours = 16;
// The colours a raw sheet is drawn with (its own PLTE): index 0 is
// transparent, 1 the fill, 2 the outline, 3 the label, the rest greys.
std::vector<uint8_t> raw_sheet_palette();
// Palette number p (file "set_" + (p + 9999)): the same layout of 16
// colours, the fill and outline in a hue of p's own.
std::vector<uint8_t> palette_bytes(int p);
// The palette numbers written into the data set.
constexpr int kPaletteCount = 120;

// ---- system textures (slots 77..91)
constexpr int kSystemTextures = 15;
// Picture of system texture idx (0..14); both languages' entry 11 share it.
Canvas draw_system_texture(int idx);
// The file names of the system textures of both languages (16 names).
std::vector<std::string> system_texture_names();

// Writes one sheet, the system textures, the palettes or everything into
// dir (which must exist). Return false or -1 on the first failure.
bool write_sheet(const SheetSpec& s, const std::string& dir, Look look = Look::Numbered);
bool write_system_textures(const std::string& dir, Look look = Look::Numbered);
bool write_palettes(const std::string& dir, Look look = Look::Numbered);
// Everything, drawn in parallel; the number of files written, or -1.
int generate_assets(const std::string& dir, Look look = Look::Art);

}  // namespace mhtools
