/*
 * Builds the asset files of the data set: sheet pictures, system textures, palettes and, through
 * writers declared elsewhere, effects, models, monster data, scripts, maps and UI templates. A
 * fixed catalogue describes each sheet by a pattern table or a plain size, and sizing, drawing and
 * encoding all work from that description. The look chooses between the art drawings and the
 * labelled placeholder drawings made here. generate_assets drives the whole run: the sheets go
 * first on several threads, and the remaining groups follow one after another once those threads
 * have ended. It returns the number of files, or -1 as soon as a group has failed.
 */
#include "tools/asset_gen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <atomic>
#include <thread>

#include "tables/sheet_tables.h"
#include "tools/art.h"
#include "tools/art_web.h"
#include "tools/png_write.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"
#include "tools/ui_templates.h"

namespace mhtools {
namespace {

using T = SheetTables;

// Pads the number to at least three digits but never shortens it: 6 gives set_006, while 10039
// gives set_10039.
std::string name3(const std::string& base, int num) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%03d", num);
  return base + "_" + digits;
}

// The spec keeps a view of the table, not a copy, so the table must live as long as the catalogue;
// the tables passed here are static data. The value first is the number of the table's entry 0:
// with 358, entry 2 is labelled and coloured as 360.
SheetSpec cut(const std::string& base, int num, std::span<const int16_t> table, int first, int stride = 4) {
  SheetSpec s;
  s.file = name3(base, num);
  s.table = table;
  s.first = first;
  s.stride = stride;
  return s;
}

// Leaves the table empty, so pattern_count gives 0 and draw_sheet takes its whole-picture branch.
// The size must be given here because no rectangles exist to derive it from.
SheetSpec picture(const std::string& base, int num, int w, int h) {
  SheetSpec s;
  s.file = name3(base, num);
  s.width = w;
  s.height = h;
  return s;
}

std::vector<SheetSpec> make_catalogue() {
  std::vector<SheetSpec> c;
  // System sheets.
  c.push_back(cut("set", 6, T::sys00_ptn, 0));
  c.push_back(cut("set", 5, T::sys01_ptn, 358));
  c.push_back(cut("set", 18, T::sys02_ptn, 368));
  // The English twins of the sheets whose pictures carry words (the menu
  // icons' names, the plant pots' buttons); the game reads them in English.
  c.push_back(cut("eset", 6, T::sys00_ptn, 0));
  c.push_back(cut("eset", 18, T::sys02_ptn, 368));
  c.push_back(cut("set", 20, T::sys03_ptn, 391));
  c.push_back(cut("set", 26, T::sys04_ptn, 394));
  c.push_back(cut("set", 19, T::sys05_ptn, 399));
  c.push_back(cut("set", 25, T::sys06_ptn, 400));
  c.push_back(cut("set", 24, T::sys07_ptn, 404));
  // World maps (the four worlds' pictures and the second sheet), title logo, clouds.
  for (int n : {11, 15, 16, 17}) c.push_back(cut("set", n, T::worldmap_ptn, 444));
  // Cut by the same table as the four sheets above but numbered from 450, so the same rectangles
  // get other labels and colours.
  c.push_back(cut("set", 21, T::worldmap_ptn, 450));
  c.push_back(cut("set", 0, T::title_new_ptn, 456));
  c.push_back(cut("set", 1, T::title_new_ptn, 456));
  c.push_back(cut("set1", 23, T::kumo00_ptn, 457));
  c.push_back(cut("set1", 24, T::kumo01_ptn, 457));
  c.push_back(cut("set1", 26, T::kumo02_ptn, 460));
  c.push_back(cut("set", 7, T::kumo03_ptn, 461));
  c.push_back(cut("set", 9, T::kumo03_ptn, 461));
  // Status portraits and message portraits.
  const std::span<const int16_t> st[] = {T::st_bup00_ptn, T::st_bup01_ptn, T::st_bup02_ptn, T::st_bup03_ptn,
                                         T::st_bup04_ptn};
  // Each portrait sheet starts 21 numbers after the one before it: 462, 483, 504, 525 and 546 for
  // set1_012 to set1_016.
  for (int k = 0; k < 5; ++k) c.push_back(cut("set1", 12 + k, st[k], 462 + 21 * k));
  const std::span<const int16_t> bup[] = {T::bup00_ptn, T::bup01_ptn, T::bup02_ptn, T::bup03_ptn, T::bup04_ptn,
                                          T::bup05_ptn, T::bup06_ptn, T::bup07_ptn, T::bup08_ptn, T::bup09_ptn};
  for (int k = 0; k < 10; ++k) c.push_back(cut("set1", k, bup[k], T::bup_first_ptn[static_cast<size_t>(k)]));
  // Battle backgrounds of fields 0-18.
  const std::span<const int16_t> bg[] = {T::btbg00_ptn, T::btbg01_ptn, T::btbg02_ptn, T::btbg03_ptn, T::btbg04_ptn,
                                         T::btbg05_ptn, T::btbg06_ptn, T::btbg07_ptn, T::btbg08_ptn, T::btbg09_ptn,
                                         T::btbg10_ptn, T::btbg11_ptn, T::btbg12_ptn, T::btbg13_ptn, T::btbg14_ptn,
                                         T::btbg15_ptn, T::btbg16_ptn, T::btbg17_ptn, T::btbg18_ptn};
  // All nineteen backgrounds start at 1316, so a pattern number alone does not tell which field's
  // sheet it belongs to.
  for (int f = 0; f < 19; ++f) c.push_back(cut("set", 50 + f, bg[f], 1316));
  // Help pictures.
  for (int n : {4, 12, 13}) c.push_back(cut("set", n, T::help_ptn, 1346));
  // Field character sheets and the object sheets of the field and world map.
  c.push_back(cut("set", 2, T::chr_ptn, 0, 6));
  // Entries of this table are six values long; pattern_rect reads the first four as the rectangle
  // and steps over the other two.
  for (int n : {20, 19, 21}) c.push_back(cut("set1", n, T::chr_ptn, 0, 6));
  // The cobweb pieces (labelled with the pieces' numbers 3..11).
  c.push_back(cut("set1", art::kWebSheetNumber, art::kWebCells, 3));
  // Whole pictures: title backgrounds, the overlay sheet, portrait pictures.
  c.push_back(picture("set", 3, 960, 640));
  c.push_back(picture("set", 10, 960, 640));
  c.push_back(picture("set", 8, 150, 50));  // the title's social-page icon
  c.push_back(picture("set1", 25, 512, 512));
  for (int n : {28, 29, 30}) c.push_back(picture("set1", n, 960, 640));
  // The battle's tutorial charts, and their English twins.
  for (int n : {70, 71, 73, 74, 75, 76})
    for (const char* base : {"set1", "eset1"}) c.push_back(picture(base, n, 1024, 512));
  // Raw field monster sheets (9999 + monster image 0-40) for the palette swap.
  for (int i = 0; i <= 40; ++i) {
    // The names run from set_9999 to set_10039. For raw sheets first holds the monster image
    // number, which is drawn as the label, and not a pattern number.
    SheetSpec s = picture("set", 9999 + i, 64, 64);
    s.raw = true;
    s.first = i;
    c.push_back(s);
  }
  return c;
}

}  // namespace

// Built once, on the first call, and constant afterwards. The pointers from find_sheet therefore
// stay valid, and threads may read the catalogue without a lock.
const std::vector<SheetSpec>& sheet_catalogue() {
  static const std::vector<SheetSpec> c = make_catalogue();
  return c;
}

// Matches the full name without extension, such as set_006, by a linear search; returns null when
// the catalogue has no such sheet.
const SheetSpec* find_sheet(const std::string& file) {
  for (const SheetSpec& s : sheet_catalogue())
    if (s.file == file) return &s;
  return nullptr;
}

// The division drops an incomplete entry at the end of the table, and the stride test avoids
// dividing by zero.
size_t pattern_count(const SheetSpec& s) { return s.stride > 0 ? s.table.size() / size_t(s.stride) : 0; }

// Does no range check: i must be below pattern_count(s), and the stride must be at least 4 for the
// four reads to stay within one entry.
Rect pattern_rect(const SheetSpec& s, size_t i) {
  const size_t k = i * size_t(s.stride);
  return {s.table[k], s.table[k + 1], s.table[k + 2], s.table[k + 3]};
}

// The result is the smallest size that holds every rectangle and is no smaller than the spec's own
// width and height. For the cobweb sheet the last piece, at (120, 120) and 60 x 60, makes it 180 x
// 180.
void sheet_size(const SheetSpec& s, int& w, int& h) {
  w = s.width;
  h = s.height;
  for (size_t i = 0; i < pattern_count(s); ++i) {
    const Rect r = pattern_rect(s, i);
    w = std::max(w, r.x + r.w);
    h = std::max(h, r.y + r.h);
  }
}

// Tries scales from 8 down and takes the first that fits, so the label is as large as possible.
// Its height may be at most two thirds of the pattern and must leave 6 pixels: a 60 high pattern
// allows 40, a 12 high one only 6. When nothing fits, box and scale are left unset and must not be
// read.
bool label_box(const Rect& r, int number, Rect& box, int& scale) {
  const std::string label = std::to_string(number);
  // The label keeps clear of the outline and of the pattern's far corner.
  for (int s = 8; s >= 1; --s) {
    const int tw = Canvas::text_width(label, s), th = Canvas::text_height(s);
    if (tw + 6 <= r.w && th + 6 <= r.h && th * 3 <= r.h * 2) {
      box = {r.x + 2, r.y + 2, tw, th};
      scale = s;
      return true;
    }
  }
  return false;
}

Canvas draw_sheet(const SheetSpec& s) {
  int w, h;
  sheet_size(s, w, h);
  Canvas c(w, h);
  const size_t n = pattern_count(s);
  if (n == 0) {
    // A whole picture: a gradient of the name's colour with the name across it.
    const int seed = static_cast<int>(std::accumulate(s.file.begin(), s.file.end(), 0u));
    const Rgba top = pattern_colour(seed), bottom = darker(top);
    c.vertical_gradient(0, 0, w, h, top, bottom);
    if (w >= 8 && h >= 8) c.frame_rect(0, 0, w, h, darker(bottom), 2);
    // Shrinks the name until it fits with 8 pixels to spare. The loop stops at scale 1 even if the
    // name is still too wide.
    int scale = 8;
    while (scale > 1 && Canvas::text_width(s.file, scale) + 8 > w) --scale;
    c.text((w - Canvas::text_width(s.file, scale)) / 2, (h - Canvas::text_height(scale)) / 2, s.file, scale,
           text_colour_on(top));
    return c;
  }
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Larger patterns are painted first, so that a small one lying inside a large one stays visible.
  // Equal areas keep their table order, which makes the picture repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Rect ra = pattern_rect(s, a), rb = pattern_rect(s, b);
    return int64_t(ra.w) * ra.h > int64_t(rb.w) * rb.h;
  });
  for (size_t i : order) {
    const Rect r = pattern_rect(s, i);
    const Rgba col = pattern_colour(s.first + static_cast<int>(i));
    c.fill_rect(r.x, r.y, r.w, r.h, col);
    if (r.w >= 8 && r.h >= 8) c.frame_rect(r.x, r.y, r.w, r.h, darker(col));
  }
  // Labels need a pass of their own after all the fills; drawn in the first loop, they could be
  // covered by a later pattern that overlaps them.
  for (size_t i : order) {
    const Rect r = pattern_rect(s, i);
    const int number = s.first + static_cast<int>(i);
    Rect box;
    int scale;
    if (label_box(r, number, box, scale))
      c.text(box.x, box.y, std::to_string(number), scale, text_colour_on(pattern_colour(number)));
  }
  return c;
}

// Three bytes per colour. Indexes 0 to 3 are the ones the placeholder sheets are built around; the
// rest are a grey ramp, index 4 being 64 in each channel.
std::vector<uint8_t> raw_sheet_palette() {
  std::vector<uint8_t> p(kRawColours * 3);
  const uint8_t own[4][3] = {{0, 0, 0}, {150, 150, 150}, {70, 70, 70}, {250, 250, 250}};
  for (int i = 0; i < kRawColours; ++i)
    for (int k = 0; k < 3; ++k)
      p[size_t(3 * i + k)] = i < 4 ? own[i][k] : static_cast<uint8_t>(16 * i);
  return p;
}

// Replaces only index 1 (bytes 3 to 5) and index 2 (bytes 6 to 8), the fill and the outline of
// raw_sheet_indices. Index 3, the number's ink, stays the same in each palette.
std::vector<uint8_t> palette_bytes(int p) {
  std::vector<uint8_t> out = raw_sheet_palette();
  const Rgba fill = pattern_colour(1000 + p), edge = darker(fill);
  out[3] = fill.r, out[4] = fill.g, out[5] = fill.b;
  out[6] = edge.r, out[7] = edge.g, out[8] = edge.b;
  return out;
}

namespace {

// A raw sheet in its four palette indexes: outlined fill with the monster
// image number in the middle.
std::vector<uint8_t> raw_sheet_indices(const SheetSpec& s, int w, int h) {
  Canvas c(w, h);
  // The canvas serves as an index buffer: the palette index is put in the red channel, and the
  // loop at the end picks out every fourth byte. This relies on opaque colours being stored
  // unchanged.
  const Rgba fill{1, 0, 0, 255}, edge{2, 0, 0, 255}, ink{3, 0, 0, 255};
  c.fill_rect(0, 0, w, h, fill);
  c.frame_rect(0, 0, w, h, edge, 2);
  const std::string label = std::to_string(s.first);
  int scale = 4;
  while (scale > 1 && Canvas::text_width(label, scale) + 6 > w) --scale;
  c.text((w - Canvas::text_width(label, scale)) / 2, (h - Canvas::text_height(scale)) / 2, label, scale, ink);
  std::vector<uint8_t> idx(size_t(w) * size_t(h));
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = c.pixels()[4 * i];
  return idx;
}

}  // namespace

std::vector<uint8_t> sheet_png(const SheetSpec& s, Look look) {
  int w, h;
  sheet_size(s, w, h);
  if (s.raw) {
    // Index 0 is the transparent colour; the others are opaque. The sheet stays indexed so that
    // its colours can be exchanged by palette, which an RGBA picture would not allow.
    std::vector<uint8_t> alpha(kRawColours, 255);
    alpha[0] = 0;
    if (look == Look::Art) return encode_png_indexed(w, h, art_raw_indices(s), art_raw_palette(), alpha);
    return encode_png_indexed(w, h, raw_sheet_indices(s, w, h), raw_sheet_palette(), alpha);
  }
  const Canvas c = look == Look::Art ? draw_art_sheet(s) : draw_sheet(s);
  return encode_png_rgba(c.width(), c.height(), c.pixels());
}

// ---- system textures -------------------------------------------------------------

Canvas draw_system_texture(int idx) {
  const Rgba clear{}, white{245, 245, 245, 255}, shade{40, 48, 64, 200};
  switch (idx) {
    case 0:
    case 1: {  // the on-screen action button, released and pressed
      Canvas c(114, 114, clear);
      const Rgba face = idx == 0 ? Rgba{70, 130, 200, 230} : Rgba{35, 70, 120, 240};
      c.disc(57, 57, 55, darker(face));
      c.disc(57, 57, 50, face);
      c.text(57 - Canvas::text_width("A", 6) / 2, 57 - Canvas::text_height(6) / 2, "A", 6, white);
      return c;
    }
    case 2: {  // the direction pad
      Canvas c(256, 256, clear);
      c.disc(128, 128, 126, shade);
      c.fill_rect(98, 28, 60, 200, Rgba{90, 100, 120, 230});
      c.fill_rect(28, 98, 200, 60, Rgba{90, 100, 120, 230});
      return c;
    }
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: {  // the eight direction arrows
      // right, up, left, down, right-up, left-up, left-down, right-down
      static constexpr int dirs[8][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
      // Scaling the direction to length 1 makes diagonal arrows as long as straight ones. Screen y
      // grows downwards, so up is -1.
      const double dx = dirs[idx - 3][0], dy = dirs[idx - 3][1];
      const double len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
      Canvas c(256, 256, clear);
      c.disc(128, 128, 126, shade);
      // Maps a distance along the arrow and one across it to pixels around the centre (128, 128).
      // Pointing right, the corners are (228, 128), (108, 208) and (108, 48); pointing right-up,
      // the tip is at (198, 57).
      const auto pt = [&](double along, double side, int& x, int& y) {
        x = static_cast<int>(128 + ux * along - uy * side);
        y = static_cast<int>(128 + uy * along + ux * side);
      };
      int x0, y0, x1, y1, x2, y2;
      pt(100, 0, x0, y0);
      pt(-20, 80, x1, y1);
      pt(-20, -80, x2, y2);
      c.triangle(x0, y0, x1, y1, x2, y2, Rgba{250, 210, 60, 240});
      return c;
    }
    case 11: {  // the sign-in button of the game service
      Canvas c(191, 46, clear);
      c.fill_rect(0, 0, 191, 46, Rgba{200, 50, 40, 255});
      c.frame_rect(0, 0, 191, 46, Rgba{120, 20, 15, 255}, 2);
      c.text((191 - Canvas::text_width("SIGN IN", 3)) / 2, (46 - Canvas::text_height(3)) / 2, "SIGN IN", 3, white);
      return c;
    }
    case 12:
    case 13: {  // controller and achievements icons
      Canvas c(64, 64, clear);
      const Rgba face = idx == 12 ? Rgba{60, 170, 80, 255} : Rgba{230, 170, 40, 255};
      c.disc(32, 32, 31, face);
      const char* label = idx == 12 ? "GC" : "AC";
      c.text(32 - Canvas::text_width(label, 3) / 2, 32 - Canvas::text_height(3) / 2, label, 3, white);
      return c;
    }
    default: {  // 14: the start picture drawn while the game boots
      // Drawn at (-88, -64) scaled to 1136x768: at this size it is shown
      // unscaled, and the 960x640 screen sees its middle.
      Canvas c(1136, 768);
      c.vertical_gradient(0, 0, 1136, 768, Rgba{20, 36, 70, 255}, Rgba{4, 8, 20, 255});
      const std::string title = "MUROK HUNTERS", sub = "NOW LOADING";
      // The 64 is the strip hidden above the screen, so the title starts at screen row 230. No
      // such shift is needed sideways, since the picture and the visible part share the same
      // centre column.
      c.text((1136 - Canvas::text_width(title, 9)) / 2, 64 + 230, title, 9, Rgba{240, 220, 150, 255});
      c.text((1136 - Canvas::text_width(sub, 4)) / 2, 64 + 360, sub, 4, Rgba{180, 190, 210, 255});
      return c;
    }
  }
}

// The order matters: write_system_textures uses a name's position as the drawing index, and the
// extra name must come last.
std::vector<std::string> system_texture_names() {
  std::vector<std::string> names;
  for (auto n : SheetTables::texture_tbl) names.emplace_back(n);
  names.emplace_back(SheetTables::e_texture_tbl[11]);
  return names;
}

// ---- writing -------------------------------------------------------------------

namespace {
// An empty directory gives the bare file name, and a trailing slash is not doubled.
std::string join(const std::string& dir, const std::string& file) {
  if (dir.empty() || dir.back() == '/') return dir + file;
  return dir + "/" + file;
}
}  // namespace

// Prints a message only when encoding fails; a failed write is reported through the return value
// alone.
bool write_sheet(const SheetSpec& s, const std::string& dir, Look look) {
  const auto png = sheet_png(s, look);
  if (png.empty()) {
    std::fprintf(stderr, "mh-gen-assets: cannot encode %s\n", s.file.c_str());
    return false;
  }
  return write_file(join(dir, s.file + ".png"), png);
}

bool write_system_textures(const std::string& dir, Look look) {
  const auto names = system_texture_names();
  for (size_t i = 0; i < names.size(); ++i) {
    // Positions 0 to 14 are drawing indexes; the name added after them is the second sign-in
    // button and reuses drawing 11. This counts on texture_tbl holding fifteen names.
    const int idx = i < 15 ? static_cast<int>(i) : 11;
    const Canvas c = look == Look::Art ? draw_art_system_texture(idx) : draw_system_texture(idx);
    const auto png = encode_png_rgba(c.width(), c.height(), c.pixels());
    if (png.empty() || !write_file(join(dir, names[i] + ".png"), png)) return false;
  }
  return true;
}

// Palette p shares its number with the raw sheets, so palette 0 goes to set_9999.bytes beside
// set_9999.png. The first failed write ends the loop and leaves the earlier files in place.
bool write_palettes(const std::string& dir, Look look) {
  for (int p = 0; p < kPaletteCount; ++p)
    if (!write_file(join(dir, name3("set", p + 9999) + ".bytes"),
                    look == Look::Art ? art_palette_bytes(p) : palette_bytes(p)))
      return false;
  return true;
}

int generate_assets(const std::string& dir, Look look) {
  // The sheets are drawn by a few threads, the largest first.
  const auto& cat = sheet_catalogue();
  std::vector<size_t> order(cat.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // The product is taken in 64 bits so that it cannot overflow int.
  const auto area = [&](size_t i) {
    int w, h;
    sheet_size(cat[i], w, h);
    return int64_t(w) * h;
  };
  // With the big sheets started first, no thread is left drawing a large one alone at the end
  // while the others are idle.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  // Each thread takes the next position from the shared counter, so a sheet is drawn exactly once
  // whatever the speed of the threads. A failure is only noted and the other sheets are still
  // written. Whatever write_sheet calls runs on several threads at once and must not change shared
  // state.
  const auto work = [&] {
    for (size_t k; (k = next++) < order.size();)
      if (!write_sheet(cat[order[k]], dir, look)) failed = true;
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread does a share of the work itself: n = 4 starts three
  // threads.
  for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  // Must come before failed is read and before any return, since destroying a thread that is still
  // joinable ends the program.
  for (auto& t : pool) t.join();
  if (failed) return -1;
  int files = static_cast<int>(cat.size());
  if (!write_system_textures(dir, look)) return -1;
  files += static_cast<int>(system_texture_names().size());
  if (!write_palettes(dir, look)) return -1;
  files += kPaletteCount;
  // The if statement declares the writer in place and then calls it, so the function must be
  // defined in namespace mhtools with just this signature, or linking fails. The n here is a new
  // variable that hides the thread count; a negative value means failure.
  if (int write_effects(const std::string&), n = write_effects(dir); n >= 0) files += n; else return -1;
  if (int write_models(const std::string&), n = write_models(dir); n >= 0) files += n; else return -1;
  if (int write_monster_data(const std::string&), n = write_monster_data(dir); n >= 0) files += n; else return -1;
  if (const int n = write_scripts(dir); n >= 0) files += n; else return -1;
  if (const int n = write_maps(dir); n >= 0) files += n; else return -1;
  if (const int n = write_ui_templates(dir); n >= 0) files += n; else return -1;
  return files;
}

}  // namespace mhtools
