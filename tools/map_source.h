#pragma once
// The map builder: readable text sources of the tilesets and the field maps
// (tools/maps/), their validator, and the files the game reads made from
// them: the layer files of a map, the tileset attribute file, the tile
// sheets, the mini-map picture, and flat pictures for looking at.
//
// ============================================================================
// Tileset source (tools/maps/tiles_X.mht, X the family letter):
//
//   # comment
//   tileset X                 the family letter (w, m, l, d or j)
//   base N KIND ART           base tile N (0..288: the sheet has 17 x 17)
//   upper N KIND ART          upper tile N (0..288); its attribute is the
//                             file's entry N + 289
//
// KIND is a number 0..23 or one of: floor 0, floor2 2, hole 21, sea 3,
// slide4 .. slide7 (4..7), wall 20, solid 22, stairs 23, hedge_top 8,
// hedge_bottom 9, hedge_left 10, hedge_right 11, l_top_left 12,
// l_top_right 13, l_bottom_left 14, l_bottom_right 15, block_top_left 16,
// block_top_right 17, block_bottom_left 18, block_bottom_right 19; a KIND
// suffixed with '+' is the variant (raw value kind + 34). ART names the
// picture drawn in the tile's square (tools/art_tiles.cpp). Tiles not listed
// are walls (kind 20) and draw nothing.
//
// Map source (tools/maps/field_NNN.mhm):
//
//   map N                     field number (1..30); place 0
//   family X                  must be the family of the map's table row
//   size W H                  cells, 1..255 each
//   legend                    one line per character: C ART, a tile named
//     C ART                   by its ART in the tileset (every line up to
//   end                       `end` is an entry, '#' included); '.' always
//                             means an empty cell.
//   base | upper1 | upper2 | heights | encounter
//     H lines of W characters each, then `end`. Base and upper grids use
//     legend characters (a base character in an upper grid is refused);
//     heights are hex digits 1..f (f marks stairs; 0 would read as 14);
//     encounter grids hold the encounter area of each cell: digits 0..9,
//     letters A..Z for areas 10..35 and a..z for 36..61, or '.' for none
//     (stored as 255). Missing upper grids are empty, missing
//     heights are 1, a missing encounter grid is none everywhere.
//   stop L T R B              a stop area in cells, right and bottom exclusive
//   warp X Y DIR W H LEVEL TX TY TW TH   a warp of the map's warp layer
//   script FILE LABEL         the map's script (tools/scripts/FILE) and the
//                             label name of its character list
//
// The validator refuses what the formats allow but the game cannot use: a
// tileset without a kind-20 wall (every cell would read as walkable), kind-1
// tiles (all but the last read as walkable), holes or sea without exactly one
// kind-21 tile (only the last kind-21 code starts the no-floor range), a hole
// without a kind-3 tile (the range ends at the last kind-3 code), partial
// cells without a kind-22 tile (the first partial code would read as solid),
// a walkable cell outside every stop area, a script character at pixel
// (0, 0), sizes past 255 cells (the base layer keeps only the low byte), more
// than 50 stop areas or 102 warps, a layer the map's table row does not name,
// a tile the game animates (its tile animation table) whose frames the
// tileset does not draw, a warp that leads onto a warp, and cells, warps, people and treasure boxes
// off the map or on walls.
// Every message names the source, its line and the rule.
// ============================================================================
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/canvas.h"

namespace mhtools {

constexpr int kTileSheetTiles = 289;  // 17 x 17 tiles of 60 px
constexpr int kTilePixels = 60;
constexpr int kTilesPerRow = 17;
constexpr int kUpperAttributeBase = 289;  // upper tile v uses attribute entry v + 289
constexpr int kAttributeTiles = 1500;
constexpr int kAttributeHeader = 123;
constexpr int kMaxMapCells = 255;
constexpr int kMaxStopAreas = 50;
constexpr int kMaxWarps = 102;

struct MapMessage {
  std::string file;
  int line = 0;  // 1-based; 0 for the whole source
  std::string text;
};
std::string message_text(const std::vector<MapMessage>& m);  // "file:line: text" lines

struct TileDef {
  int number = 0;
  bool upper = false;
  int raw = 20;  // the raw attribute byte
  std::string art;
  int line = 0;
};

struct Tileset {
  std::string file;
  char family = 0;
  std::vector<TileDef> tiles;
  // The kind of the tiles the source does not list: walls, or for a tileset
  // of the open sea (no walls, holes or slides, two sea tiles) solid
  // obstacles, so that its sea stays the last walkable-looking kind below
  // the blocked codes.
  int unlisted_kind = 20;
  // The attribute file's 1,623 bytes: 123 unread, then one byte per tile.
  std::vector<uint8_t> attribute_file() const;
  const TileDef* find(std::string_view art) const;
};

// Parses and validates a tileset source; `errors` receives every problem.
Tileset parse_tileset(std::string_view text, const std::string& file, std::vector<MapMessage>& errors);

// The run ends the game computes from an attribute file (for checks and
// tests): code per tile and the kinds' last codes.
struct AttributeRuns {
  std::array<int, kAttributeTiles> code{};  // -1 beyond the file
  std::array<int, 24> end{};                // atrWlk
  std::array<int, 24> count{};              // atrWlkCnt
  int stairs_start = 0;
};
AttributeRuns attribute_runs(const std::vector<uint8_t>& file);

struct StopArea {
  int left = 0, top = 0, right = 0, bottom = 0, line = 0;
};
struct LayerWarp {
  std::array<int, 11> b{};  // the 11 record bytes
  int line = 0;
};
struct MapPerson {
  std::array<int, 16> h{};  // header bytes 0..15 (0 is the start byte)
  int line = 0;             // line of the script source
  bool warp = false;
};

struct MapSource {
  std::string file;
  int map = -1;
  char family = 0;
  int width = 0, height = 0;
  std::map<char, std::string> legend;
  std::vector<std::vector<int>> base, upper1, upper2;  // [y][x]; -1 empty
  std::vector<std::vector<int>> heights, encounter;
  std::vector<StopArea> stops;
  std::vector<LayerWarp> warps;
  std::string script_file, script_label;
  int script_line = 0;
  std::vector<MapPerson> people;  // from the script's character list
  std::map<std::string, std::vector<int>> row_lines;  // source line of each grid row
};

// Parses a map source (grammar above). Checks that need the tileset, the
// tables or the script are made by validate_map.
MapSource parse_map(std::string_view text, const std::string& file, std::vector<MapMessage>& errors);

// Resolves the legend against the tileset and checks every rule above.
// `boxes` are the treasure-box cells of the map ({x, y}); `script_source`
// is the map's script text ("" to skip the script checks).
void validate_map(MapSource& m, const Tileset& ts, const std::vector<std::array<int, 2>>& boxes,
                  std::string_view script_source, std::vector<MapMessage>& errors);

// The character list of a script source: the blocks of the `.list chars`
// that follows the label named `label` (numbers only).
std::vector<MapPerson> script_people(std::string_view script, const std::string& label, const std::string& file,
                                     std::vector<MapMessage>& errors);

// Checks the warp blocks of the maps' scripts against each other: a warp to
// a field must lead to a built map, onto a cell that can be stood on.
void validate_links(const std::map<int, MapSource>& maps, std::vector<MapMessage>& errors);

// The layer files of a validated map by resource name (without ".bytes"),
// as the map's table row names them.
std::map<std::string, std::vector<uint8_t>> map_layer_files(const MapSource& m);

// Pictures: the tile sheets of a tileset (base or upper), the mini-map
// picture (2 px per cell) and the whole map drawn flat at `scale` (1 = 60 px
// per cell) with its boxes and people marked.
Canvas draw_tile_sheet(const Tileset& ts, bool upper);
Canvas draw_mini_map(const MapSource& m, const Tileset& ts, const Canvas& base_sheet, const Canvas& upper_sheet);
Canvas draw_map_flat(const MapSource& m, const Tileset& ts, const Canvas& base_sheet, const Canvas& upper_sheet,
                     const std::vector<std::array<int, 2>>& boxes, int divisor);

// The tileset sources and map sources of the data set (tools/maps/).
std::string map_source_dir();
// Builds every tileset and map of dir into out (the game's files) and, when
// render_dir is not empty, the flat pictures there; the number of files
// written, or -1 with the errors on stderr.
int write_maps(const std::string& out, const std::string& render_dir = "",
               const std::string& dir = map_source_dir());

}  // namespace mhtools
