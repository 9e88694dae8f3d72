#pragma once
// A small RGBA drawing surface for the generated placeholder pictures:
// filled and outlined rectangles, discs, triangles and text in a built-in
// 5x7 bitmap font (digits, capital letters, a few signs).
#include <cstdint>
#include <string_view>
#include <vector>

namespace mhtools {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class Canvas {
 public:
  Canvas(int w, int h, Rgba fill = {});
  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& pixels() const { return px_; }  // RGBA, rows top to bottom
  Rgba at(int x, int y) const;
  void put(int x, int y, Rgba c);
  // Everything is clipped to the canvas.
  void fill_rect(int x, int y, int w, int h, Rgba c);
  void frame_rect(int x, int y, int w, int h, Rgba c, int thickness = 1);
  void vertical_gradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
  void disc(int cx, int cy, int r, Rgba c);
  void triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
  // Text with its top-left at (x, y), each font pixel drawn as scale x scale.
  // Characters the font lacks are drawn as blanks.
  void text(int x, int y, std::string_view s, int scale, Rgba c);
  static int text_width(std::string_view s, int scale);
  static int text_height(int scale) { return 7 * scale; }

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

// A colour of its own for pattern number n: hues spread by the golden
// ratio, so neighbouring numbers differ clearly.
Rgba pattern_colour(int n);
// Darker border colour and readable text colour for a fill.
Rgba darker(Rgba c);
Rgba text_colour_on(Rgba c);

}  // namespace mhtools
