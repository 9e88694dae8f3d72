// The map builder's pictures and the data set's maps: tile sheets drawn by
// the tile art, mini-map pictures, flat pictures for looking at, and the
// files of every tileset and map source of tools/maps/.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tables/content/box_records.h"
#include "tables/world_tables.h"
#include "tools/art_tiles.h"
#include "tools/map_source.h"
#include "tools/paint.h"
#include "tools/png_write.h"
#include "tools/script_asm.h"

namespace mhtools {
namespace {

// Draws tile sheets and map pictures, and builds a whole source directory into files. write_maps
// drives the rest: it parses and writes the tilesets first and keeps their sheets in memory by
// family, then parses, validates and writes the maps that use them, and last checks the warps
// between maps. The pictures are layered with over, which blends colours whose channels are not
// premultiplied by alpha. One error list is shared by all steps; once it holds a message no
// further source is built and write_maps returns -1.
Rgba over(Rgba dst, Rgba src) {
  if (src.a == 255 || dst.a == 0) return src.a == 0 ? dst : src;
  if (src.a == 0) return dst;
  const double a = src.a / 255.0, b = dst.a / 255.0 * (1 - a), o = a + b;
  const auto ch = [&](uint8_t s, uint8_t d) { return static_cast<uint8_t>(std::lround((s * a + d * b) / o)); };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), static_cast<uint8_t>(std::lround(o * 255))};
}

// The mean colour of tile t of a sheet (alpha-weighted), with its coverage.
Rgba tile_mean(const Canvas& sheet, int t) {
  // Tiles are numbered row by row: with 17 tiles in a row, tile 20 sits in column 3 of row 1.
  const int x0 = (t % kTilesPerRow) * kTilePixels, y0 = (t / kTilesPerRow) * kTilePixels;
  double r = 0, g = 0, b = 0, a = 0;
  for (int y = 0; y < kTilePixels; ++y)
    for (int x = 0; x < kTilePixels; ++x) {
      const Rgba p = sheet.at(x0 + x, y0 + y);
      const double w = p.a / 255.0;
      r += p.r * w, g += p.g * w, b += p.b * w, a += w;
    }
  // A fully clear tile has no weight to divide by.
  if (a <= 0) return {};
  const double n = kTilePixels * kTilePixels;
  // Colour is divided by the alpha sum, so clear pixels do not darken it, while alpha is averaged
  // over the whole tile: opaque pixels on half of a tile give 128.
  return {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
          static_cast<uint8_t>(std::lround(255 * a / n))};
}

// A file that cannot be opened gives an empty string, which write_maps relies on to notice a
// missing script.
std::string read_text(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string join(const std::string& dir, const std::string& file) {
  if (dir.empty() || dir.back() == '/') return dir + file;
  return dir + "/" + file;
}

}  // namespace

// Base and upper tiles use the same number range, so they need a sheet each; this draws the one
// that upper selects.
Canvas draw_tile_sheet(const Tileset& ts, bool upper) {
  paint::Surface s(kTilesPerRow * kTilePixels, kTilesPerRow * kTilePixels);
  cairo_t* cr = s.cr();
  for (const TileDef& d : ts.tiles) {
    if (d.upper != upper) continue;
    cairo_save(cr);
    // Moves the origin to the tile's cell, so the art draws from (0, 0); the restore below undoes
    // it for the next tile.
    cairo_translate(cr, (d.number % kTilesPerRow) * kTilePixels, (d.number / kTilesPerRow) * kTilePixels);
    draw_tile_art(cr, d.art, ts.family);
    cairo_restore(cr);
  }
  return s.canvas();
}

// Paints a cell as 2 x 2 pixels of its tiles' mean colours. The map must have been through
// validate_map, since the grids are read as tile numbers here. The means are worked out once per
// tile, not once per cell.
Canvas draw_mini_map(const MapSource& m, const Tileset& ts, const Canvas& base, const Canvas& up) {
  std::map<int, Rgba> base_mean, up_mean;
  for (const TileDef& d : ts.tiles) (d.upper ? up_mean : base_mean)[d.number] = tile_mean(d.upper ? up : base, d.number);
  Canvas c(2 * m.width, 2 * m.height);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const int b = m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
      Rgba p = b >= 0 && base_mean.count(b) ? base_mean[b] : Rgba{};
      // Upper layer 2 is blended last because it lies on top of layer 1.
      for (const auto* g : {&m.upper1, &m.upper2}) {
        const int u = (*g)[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (u >= 0 && up_mean.count(u)) p = over(p, up_mean[u]);
      }
      c.fill_rect(2 * x, 2 * y, 2, 2, p);
    }
  return c;
}

Canvas draw_map_flat(const MapSource& m, const Tileset& ts, const Canvas& base_sheet, const Canvas& upper_sheet,
                     const std::vector<std::array<int, 2>>& boxes, int divisor) {
  (void)ts;
  // The divisor shrinks the picture: 2 draws tiles at half size. Zero or less counts as 1.
  const int cell = kTilePixels / std::max(1, divisor);
  Canvas c(m.width * cell, m.height * cell, Rgba{40, 34, 48, 255});
  const auto blit = [&](const Canvas& sheet, int t, int cx, int cy) {
    const int u0 = (t % kTilesPerRow) * kTilePixels, v0 = (t / kTilesPerRow) * kTilePixels;
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        // Takes the nearest source pixel without smoothing; at half size that is every second
        // pixel of every second row.
        const Rgba src = sheet.at(u0 + x * kTilePixels / cell, v0 + y * kTilePixels / cell);
        c.put(cx * cell + x, cy * cell + y, over(c.at(cx * cell + x, cy * cell + y), src));
      }
  };
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const int b = m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (b >= 0) blit(base_sheet, b, x, y);
      for (const auto* g : {&m.upper1, &m.upper2}) {
        const int u = (*g)[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (u >= 0) blit(upper_sheet, u, x, y);
      }
    }
  // Boxes as gold squares, people as discs, warps as violet frames.
  for (const auto& b : boxes) {
    c.fill_rect(b[0] * cell + cell / 4, b[1] * cell + cell / 4, cell / 2, cell / 2, Rgba{233, 180, 69, 255});
    c.frame_rect(b[0] * cell + cell / 4, b[1] * cell + cell / 4, cell / 2, cell / 2, Rgba{27, 22, 38, 255}, 2);
  }
  for (const MapPerson& p : m.people) {
    if (p.warp) {
      c.frame_rect(p.h[4] * cell, p.h[5] * cell, cell, cell, Rgba{125, 82, 184, 255}, 3);
      // Warps get a frame only, not the discs of a person.
      continue;
    }
    // The dark disc goes first; the light one, 2 pixels smaller in radius, leaves it showing as an
    // outline.
    c.disc(p.h[4] * cell + cell / 2, p.h[5] * cell + cell / 2, cell / 3, Rgba{27, 22, 38, 255});
    c.disc(p.h[4] * cell + cell / 2, p.h[5] * cell + cell / 2, cell / 3 - 2, Rgba{143, 180, 240, 255});
  }
  for (const LayerWarp& w : m.warps) c.frame_rect(w.b[0] * cell, w.b[1] * cell, w.b[3] * cell, w.b[4] * cell, Rgba{198, 64, 58, 255}, 3);
  return c;
}

// The fallback is a relative path, so without the macro the tool has to be started from the
// directory that holds tools/.
std::string map_source_dir() {
#ifdef MH_MAP_SOURCE_DIR
  return MH_MAP_SOURCE_DIR;
#else
  return "tools/maps";
#endif
}

namespace {

// The tileset sheet with each tile's number, on a checkerboard (for looking at).
Canvas tile_contact(const Canvas& sheet, const Tileset& ts, bool upper) {
  Canvas c(sheet.width(), sheet.height());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // Squares of 10 pixels in two greys let the clear parts of a tile be told from painted ones.
      const bool dark = ((x / 10) + (y / 10)) % 2 == 0;
      c.put(x, y, over(dark ? Rgba{150, 150, 160, 255} : Rgba{200, 200, 210, 255}, sheet.at(x, y)));
    }
  for (const TileDef& d : ts.tiles)
    if (d.upper == upper) {
      const int x = (d.number % kTilesPerRow) * kTilePixels, y = (d.number / kTilesPerRow) * kTilePixels;
      const std::string n = std::to_string(d.number);
      c.fill_rect(x, y, Canvas::text_width(n, 1) + 2, 9, Rgba{27, 22, 38, 200});
      c.text(x + 1, y + 1, n, 1, Rgba{255, 255, 255, 255});
    }
  return c;
}

// An empty result from the encoder counts as a failed write.
bool write_png(const std::string& path, const Canvas& c) {
  const auto png = encode_png_rgba(c.width(), c.height(), c.pixels());
  return !png.empty() && write_file(path, png);
}

}  // namespace

// Returns the number of files written to out, or -1. Pictures in render_dir are extras: they are
// not counted, and failing to write one does not fail the build.
int write_maps(const std::string& out, const std::string& render_dir, const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> tile_files, map_files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".mht") tile_files.push_back(e.path());
    if (e.path().extension() == ".mhm") map_files.push_back(e.path());
  }
  if (ec) {
    std::fprintf(stderr, "mh-map-build: cannot read %s\n", dir.c_str());
    return -1;
  }
  // Directory order is unspecified; sorting makes the build order and the first error reported
  // repeatable.
  std::sort(tile_files.begin(), tile_files.end());
  std::sort(map_files.begin(), map_files.end());
  if (!render_dir.empty()) fs::create_directories(render_dir, ec);

  std::vector<MapMessage> errors;
  std::map<char, Tileset> tilesets;
  std::map<char, std::array<Canvas, 2>> sheets;
  int files = 0;
  for (const auto& p : tile_files) {
    Tileset ts = parse_tileset(read_text(p), p.filename().string(), errors);
    if (!errors.empty()) break;
    const std::string f(1, ts.family);
    std::array<Canvas, 2> sh{draw_tile_sheet(ts, false), draw_tile_sheet(ts, true)};
    if (!write_file(join(out, f + "_map_cel_mp.bytes"), ts.attribute_file()) ||
        !write_png(join(out, f + "_map_png.png"), sh[0]) || !write_png(join(out, f + "_map_k_png.png"), sh[1]))
      return -1;
    files += 3;
    if (!render_dir.empty()) {
      write_png(join(render_dir, "tiles_" + f + "_base.png"), tile_contact(sh[0], ts, false));
      write_png(join(render_dir, "tiles_" + f + "_upper.png"), tile_contact(sh[1], ts, true));
    }
    // Runs after the renders because sh is moved from here, and before ts itself is moved on the
    // next line.
    sheets.emplace(ts.family, std::move(sh));
    tilesets.emplace(ts.family, std::move(ts));
  }
  // Holds the finished maps for validate_links, which can only run once all of them are known.
  std::map<int, MapSource> built;
  for (const auto& p : map_files) {
    if (!errors.empty()) break;
    MapSource m = parse_map(read_text(p), p.filename().string(), errors);
    if (!errors.empty()) break;
    const auto ts = tilesets.find(m.family);
    if (ts == tilesets.end()) {
      errors.push_back({m.file, 0, std::string("no tileset source for family '") + m.family + "'"});
      break;
    }
    std::vector<std::array<int, 2>> boxes;
    const auto& box = box_content::tbox_data;
    // The box table is flat: rows of 14 values starting with map number and cell, ended by -1. The
    // size test keeps a cut-off last row from being read.
    for (size_t r = 0; r + 14 <= box.size() && box[r] != -1; r += 14)
      if (box[r] == m.map) boxes.push_back({box[r + 1], box[r + 2]});
    std::string script;
    if (!m.script_file.empty()) {
      script = read_text(fs::path(script_source_dir()) / m.script_file);
      // An empty script file is reported just like one that cannot be read.
      if (script.empty()) errors.push_back({m.file, m.script_line, "cannot read the script " + m.script_file});
    }
    // Has to come before the writing and drawing below: it replaces legend characters with tile
    // numbers and fills m.people.
    validate_map(m, ts->second, boxes, script, errors);
    if (!errors.empty()) break;
    for (const auto& [name, bytes] : map_layer_files(m)) {
      if (!write_file(join(out, name + ".bytes"), bytes)) return -1;
      ++files;
    }
    const auto& sh = sheets.at(m.family);
    const std::string mini(WorldTables::map_atr_file_table[static_cast<size_t>(m.map)][3]);
    // An empty name in the table row means that the map has no mini-map picture.
    if (!mini.empty()) {
      if (!write_png(join(out, mini + ".png"), draw_mini_map(m, ts->second, sh[0], sh[1]))) return -1;
      ++files;
    }
    if (!render_dir.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "map_%03d.png", m.map);
      write_png(join(render_dir, name), draw_map_flat(m, ts->second, sh[0], sh[1], boxes, 2));
    }
    // Copies the key before m is moved into the map.
    const int num = m.map;
    built.emplace(num, std::move(m));
  }
  // The layer files are already in out by now, so a bad link makes the build fail but does not
  // take them back.
  if (errors.empty()) validate_links(built, errors);
  if (!errors.empty()) {
    std::fprintf(stderr, "%s", message_text(errors).c_str());
    return -1;
  }
  return files;
}

}  // namespace mhtools
