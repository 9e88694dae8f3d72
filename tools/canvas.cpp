/*
 * Draws into a buffer of four bytes a pixel and supplies the colours that go with it. Each shape
 * ends in put or fill_rect, the two places that write bytes and clip to the canvas: discs and
 * triangles go pixel by pixel through put, while frames, gradients and text are built from filled
 * rectangles. A write replaces the pixel, alpha included, without blending, so later calls cover
 * earlier ones.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

namespace mhtools {
namespace {

// 5x7 glyphs, one byte per row, bit 4 the leftmost column.
struct Glyph {
  char c;
  uint8_t rows[7];
};
constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Small letters share the capitals' glyphs. A null result means the font lacks the character.
const Glyph* glyph(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kFont)
    if (g.c == c) return &g;
  return nullptr;
}

// Clamps before adding 0.5, so the cast rounds to nearest and cannot pass 255: 254.6 gives 255,
// and so does 300.
uint8_t clamp8(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

}  // namespace

// A size below 1 becomes 1. px_ is sized from w_ and h_, so it has to stay declared after them.
// Its bytes start at zero, which already is transparent black, so that fill is skipped.
Canvas::Canvas(int w, int h, Rgba fill) : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(size_t(w_) * size_t(h_) * 4) {
  if (fill.a != 0 || fill.r != 0 || fill.g != 0 || fill.b != 0) fill_rect(0, 0, w_, h_, fill);
}

Rgba Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
  const uint8_t* p = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Canvas::put(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  uint8_t* p = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Canvas::fill_rect(int x, int y, int w, int h, Rgba c) {
  // The rectangle is cut to the canvas once, so the loops need no test per pixel: x = -2 with w =
  // 5 leaves columns 0 to 2.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  for (int yy = y0; yy < y1; ++yy) {
    uint8_t* p = &px_[(size_t(yy) * size_t(w_) + size_t(x0)) * 4];
    for (int xx = x0; xx < x1; ++xx, p += 4) p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
}

void Canvas::frame_rect(int x, int y, int w, int h, Rgba c, int t) {
  fill_rect(x, y, w, t, c);
  fill_rect(x, y + h - t, w, t, c);
  fill_rect(x, y, t, h, c);
  fill_rect(x + w - t, y, t, h, c);
}

void Canvas::vertical_gradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int i = 0; i < h; ++i) {
    // Dividing by h - 1 puts exactly top on the first row and bottom on the last: five rows from 0
    // to 100 give 0, 25, 50, 75, 100. A single row would divide by zero, so it takes top.
    const double f = h > 1 ? double(i) / (h - 1) : 0.0;
    const auto mix = [f](uint8_t a, uint8_t b) { return clamp8(a + (b - a) * f); };
    fill_rect(x, y + i, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
  }
}

void Canvas::disc(int cx, int cy, int r, Rgba c) {
  for (int yy = -r; yy <= r; ++yy)
    for (int xx = -r; xx <= r; ++xx)
      if (xx * xx + yy * yy <= r * r) put(cx + xx, cy + yy, c);
}

void Canvas::triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
  const int minx = std::min({x0, x1, x2}), maxx = std::max({x0, x1, x2});
  const int miny = std::min({y0, y1, y2}), maxy = std::max({y0, y1, y2});
  // The sign tells on which side of the line from a to b the point lies; zero is on the line. The
  // products are taken in 64 bits.
  const auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return int64_t(bx - ax) * (py - ay) - int64_t(by - ay) * (px - ax);
  };
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      const int64_t e0 = edge(x0, y0, x1, y1, x, y), e1 = edge(x1, y1, x2, y2, x, y), e2 = edge(x2, y2, x0, y0, x, y);
      // Accepting all three of either sign lets the corners come in either order round the
      // triangle. Zero counts as inside, so the edges are drawn too.
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) put(x, y, c);
    }
}

void Canvas::text(int x, int y, std::string_view s, int scale, Rgba c) {
  for (char ch : s) {
    if (const Glyph* gl = glyph(ch))
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (gl->rows[row] & (0x10 >> col)) fill_rect(x + col * scale, y + row * scale, scale, scale, c);
    // Five columns and a blank one, also for a character without a glyph, which keeps the advance
    // in step with text_width.
    x += 6 * scale;
  }
}

// Leaves out the gap after the last character: two characters at scale 2 take 2 * 12 - 2 = 22
// pixels.
int Canvas::text_width(std::string_view s, int scale) {
  return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

Rgba pattern_colour(int n) {
  const double hue = std::fmod(0.11 + 0.6180339887 * static_cast<double>(n), 1.0) * 6.0;
  // Saturation flips every 7 numbers and brightness every 3, which helps to part similar hues: n =
  // 10 has s = 0.80 and v = 0.74.
  const double s = 0.55 + 0.25 * ((n / 7) % 2), v = 0.92 - 0.18 * ((n / 3) % 2);
  const int i = static_cast<int>(hue);
  const double f = hue - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r, g, b;
  // HSV to RGB, with i the sixth of the hue circle and f the place within it. Pattern 0 has hue
  // 0.66, so case 0, and comes out as 235, 191, 106.
  switch (i % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return {clamp8(r * 255), clamp8(g * 255), clamp8(b * 255), 255};
}

Rgba darker(Rgba c) { return {uint8_t(c.r * 45 / 100), uint8_t(c.g * 45 / 100), uint8_t(c.b * 45 / 100), c.a}; }

// The weights add up to 1000, so lum stays within 0 to 255. Full green gives 149 and dark text,
// full red 76 and light text.
Rgba text_colour_on(Rgba c) {
  const int lum = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
  return lum > 140 ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 250, 255};
}

}  // namespace mhtools
