// mh-contact-sheets ASSETS OUT: one overview picture per family of the data
// set's sheets (OUT/contact_FAMILY.png), each sheet shrunk into a cell with
// its name under it, on a checkerboard that shows transparency.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/asset_gen.h"
#include "tools/png_write.h"

namespace {

// The first matching test wins, so a raw sheet is a monster whatever its name. The ranges compare
// text, which follows the numbers because the digits have a fixed width. A name that matches
// nothing goes to maps_help, so a new sheet still shows up somewhere. The result becomes part of
// the picture's file name.
std::string family(const mhtools::SheetSpec& s) {
  const std::string& f = s.file;
  if (s.raw) return "monsters";
  if (f == "set_006" || f == "set_005" || f == "set_018" || f == "set_020" || f == "set_026" || f == "set_019" ||
      f == "set_025" || f == "set_024")
    return "ui";
  if (f == "set_000" || f == "set_001" || f == "set_003" || f == "set_010" || f.rfind("set1_02", 0) == 0 ||
      f == "set_007" || f == "set_009")
    return "title";
  if (f >= "set1_000" && f <= "set1_016") return "portraits";
  if (f >= "set_050" && f <= "set_068") return "battle";
  if (f == "set_002" || f == "set1_019" || f == "set1_020" || f == "set1_021") return "field";
  return "maps_help";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mh-contact-sheets ASSETS OUT\n");
    return 2;
  }
  const std::string in = argv[1], out = argv[2];
  std::filesystem::create_directories(out);
  // A group exists once a name is pushed into it, so each one has at least one row, and the map's
  // order makes the pictures come out by family name.
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& s : mhtools::sheet_catalogue()) groups[family(s)].push_back(s.file);
  for (const auto& n : mhtools::system_texture_names()) groups["system"].push_back(n);
  constexpr int cell = 300, label = 18, cols = 6;
  int written = 0;
  for (const auto& [name, files] : groups) {
    // Rounds up so that a part-filled last row is kept: 7 files give (7 + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
    const int w = cols * cell, h = rows * (cell + label);
    // RGB24 has no alpha, so the finished picture is opaque and the squares show through wherever
    // a sheet is transparent.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(sheet);
    for (int y = 0; y < h; y += 12)
      for (int x = 0; x < w; x += 12) {
        const double v = ((x + y) / 12) % 2 ? 0.32 : 0.26;
        cairo_set_source_rgb(cr, v, v, v + 0.02);
        cairo_rectangle(cr, x, y, 12, 12);
        cairo_fill(cr);
      }
    for (size_t i = 0; i < files.size(); ++i) {
      const double cx = double(i % cols) * cell, cy = double(i / cols) * (cell + label);
      // A file that cannot be read still gives a surface, one with an error status. Its cell stays
      // empty but keeps its name, and the surface is destroyed like any other.
      cairo_surface_t* img = cairo_image_surface_create_from_png((in + "/" + files[i] + ".png").c_str());
      if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const int iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
        // Fits the sheet into the cell with 4 pixels free on each side, but enlarges at most four
        // times: a 32 x 32 sheet could grow 9.1 times and is drawn at 128 x 128.
        const double k = std::min(4.0, std::min((cell - 8.0) / iw, (cell - 8.0) / ih));
        // The shift and scale must be undone before the label is drawn, or they would carry over
        // to it and to the cells after it.
        cairo_save(cr);
        cairo_translate(cr, cx + (cell - iw * k) / 2, cy + (cell - ih * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      cairo_surface_destroy(img);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, 13);
      cairo_move_to(cr, cx + 6, cy + cell + 13);
      cairo_show_text(cr, files[i].c_str());
    }
    cairo_destroy(cr);
    const std::string path = out + "/contact_" + name + ".png";
    // Encoded in memory, then written whole: a picture that cannot be
    // written keeps the one it would have replaced.
    std::vector<uint8_t> png;
    // Cairo hands over the PNG in pieces, so each one is added at the end. The lambda captures
    // nothing, as it has to convert to a plain C callback; the vector comes in through the first
    // argument.
    const auto append = [](void* to, const unsigned char* data, unsigned int n) {
      auto* v = static_cast<std::vector<uint8_t>*>(to);
      v->insert(v->end(), data, data + n);
      return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(sheet, append, &png) != CAIRO_STATUS_SUCCESS ||
        !mhtools::write_file(path, png)) {
      std::fprintf(stderr, "mh-contact-sheets: cannot write %s\n", path.c_str());
      // The first failure ends the program with 1; pictures finished before it stay in the folder.
      cairo_surface_destroy(sheet);
      return 1;
    }
    cairo_surface_destroy(sheet);
    ++written;
  }
  std::printf("mh-contact-sheets: %d pictures in %s\n", written, out.c_str());
  return 0;
}
