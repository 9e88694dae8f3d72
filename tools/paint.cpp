/*
 * Draws with Cairo on a premultiplied ARGB surface and hands the result back as straight RGBA.
 * Shape helpers lay down a path, the gradient and colour helpers choose the source, and a fill or
 * stroke then paints the path and clears it. Path, source, line width and font all live in the
 * shared cairo_t, so what one helper leaves there is what the next one meets. canvas() belongs
 * after the drawing, since it copies the pixels as they stand at that moment. Variation comes from
 * hash01, so equal arguments give equal shapes and colours.
 */
#include "tools/paint.h"

#include <algorithm>
#include <cmath>

namespace mhtools::paint {

Col hex(uint32_t rgb, double a) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}
// t is not clamped: 0 gives a, 1 gives b, and a value outside that range runs past them. Alpha is
// blended like the other channels.
Col mix(Col a, Col b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Col with_alpha(Col c, double a) { return {c.r, c.g, c.b, a}; }

namespace pal {
// These constants are filled by calls to hex at program start, and the order between source files
// is not fixed, so a static initialiser in another file must not read them.
const Col ink = hex(0x1b1626);
const Ramp skin{hex(0xfbe2c8), hex(0xeab890), hex(0xb07a5c)};
const Ramp wood{hex(0xc58c52), hex(0x8a5a30), hex(0x4e301a)};
const Ramp stone{hex(0xc9c5bc), hex(0x8e8982), hex(0x56524e)};
const Ramp grass{hex(0xa9dc6e), hex(0x62a846), hex(0x2f6a36)};
const Ramp water{hex(0x9ddcf5), hex(0x3f93d4), hex(0x1f4f8f)};
const Ramp sky{hex(0xdff3ff), hex(0x8fcaf2), hex(0x4a86d0)};
const Ramp metal{hex(0xf2f5f8), hex(0xaeb8c4), hex(0x5c6776)};
const Ramp gold{hex(0xffe69a), hex(0xe9b445), hex(0x95651c)};
const Ramp cloth_red{hex(0xf08a7a), hex(0xc6403a), hex(0x73201f)};
const Ramp cloth_blue{hex(0x8fb4f0), hex(0x3f66c0), hex(0x22326e)};
const Ramp cloth_green{hex(0x9ee0a0), hex(0x3f9c5a), hex(0x1f5233)};
const Ramp cloth_violet{hex(0xc9a2ef), hex(0x7d52b8), hex(0x3f2868)};
const Ramp fire{hex(0xffd27a), hex(0xff7a35), hex(0xb8301c)};
const Ramp frost{hex(0xc9f0ff), hex(0x4fb3ff), hex(0x1f5fbf)};
const Ramp wind{hex(0xd4f7b0), hex(0x6fd37e), hex(0x23885a)};
const Ramp earth{hex(0xf0cf8e), hex(0xc08a47), hex(0x6e4724)};
const Ramp light{hex(0xfffbe0), hex(0xf5dc74), hex(0xb99430)};
const Ramp panel{hex(0x2e4d9a), hex(0x1d3270), hex(0x111c45)};
const Col frame_light = hex(0xeef3ff), frame_mid = hex(0x9fb4e0), text_white = hex(0xffffff),
          text_gold = hex(0xffe08a);
}  // namespace pal

// Each argument gets its own multiplier, so (1, 2) and (2, 1) start from different bits. The casts
// to unsigned come first because unsigned products wrap, where signed overflow would be undefined.
double hash01(int a, int b, int c) {
  uint32_t h = uint32_t(a) * 0x9E3779B1u ^ uint32_t(b) * 0x85EBCA77u ^ uint32_t(c) * 0xC2B2AE3Du;
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
  // The low 24 bits over 2^24: the largest result is 16777215/16777216, so 1 is never reached.
  return (h & 0xFFFFFF) / double(0x1000000);
}

namespace {
// HSV to a colour, h in turns.
Col hsv(double h, double s, double v) {
  // Taking off the floor wraps any hue into one turn, negative ones too: -0.25 becomes 0.75, which
  // is 4.5 sixths, so sector 4 with f = 0.5.
  h = (h - std::floor(h)) * 6;
  const int i = int(h);
  const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // A tiny negative hue can round up to a full turn and give i = 6; the remainder sends it to
  // sector 0, the same red.
  switch (i % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}
}  // namespace

Ramp ramp_of(int n) {
  // The hue steps by the golden ratio, which keeps neighbouring numbers far apart on the colour
  // wheel: n = 0, 1, 2 give about 0.07, 0.69 and 0.31. The saturation varies from 0.45 to just
  // under 0.70.
  const double h = std::fmod(0.07 + 0.6180339887 * n, 1.0), s = 0.45 + 0.25 * hash01(n, 3);
  return {hsv(h, s * 0.55, 0.98), hsv(h, s, 0.78), hsv(h + 0.02, std::min(1.0, s + 0.2), 0.42)};
}

// Sizes below 1 are raised to 1, and width() and height() report the raised size. The object owns
// both Cairo handles, so a pointer taken from cr() must not be used after it is gone.
Surface::Surface(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)) {
  s_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
  cr_ = cairo_create(s_);
}
Surface::~Surface() {
  cairo_destroy(cr_);
  cairo_surface_destroy(s_);
}

Canvas Surface::canvas() const {
  // Cairo may still hold drawing back; the flush brings it into the pixel memory before that is
  // read directly.
  cairo_surface_flush(s_);
  Canvas c(w_, h_);
  const unsigned char* data = cairo_image_surface_get_data(s_);
  const int stride = cairo_image_surface_get_stride(s_);
  for (int y = 0; y < h_; ++y) {
    // Rows are stride bytes apart, which may be more than w_ * 4, so each row's start is worked
    // out from the stride.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w_; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      // A fully transparent pixel has no colour to recover, and skipping it also keeps un from
      // dividing by zero.
      if (a == 0) continue;
      // Undoes the premultiplying with rounding: at alpha 128 a stored 64 gives (64 * 255 + 64) /
      // 128 = 128. The cap keeps a channel above its alpha from wrapping in the 8-bit result.
      const auto un = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
      c.put(x, y, {un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255), uint8_t(a)});
    }
  }
  return c;
}

void set(cairo_t* cr, Col c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Above y0 and below y1 the end colours simply go on, as Cairo pads gradients by default.
void vgrad(cairo_t* cr, double y0, double y1, Col top, Col bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context took its own reference in cairo_set_source, so this only lets go of ours.
  cairo_pattern_destroy(p);
}

void rgrad(cairo_t* cr, double cx, double cy, double r, Col inner, Col outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.5));
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A corner can take at most half of the shorter side: for a 10 by 6 box, r = 5 becomes 3. Larger
  // arcs would overlap.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Starts apart from any current point, so no line is drawn from an earlier shape to the first
  // arc. The straight sides come from Cairo joining each arc to the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A scale of zero would make the matrix singular and put the context into an error state, hence
  // the small floor.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path keeps its shape when the scale is undone, and a later stroke then has the same width
  // all round instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void fill_ink(cairo_t* cr, double lw, Col ink) {
  cairo_fill_preserve(cr);
  set(cr, ink);
  // The line is centred on the path, so half of lw lies over the fill and half outside it.
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// xy must hold at least one point and only whole pairs. Earlier sub-paths are kept, so several
// polygons can be filled together.
void poly(cairo_t* cr, std::initializer_list<double> xy, double sx, double sy) {
  cairo_new_sub_path(cr);
  const double* p = xy.begin();
  cairo_move_to(cr, p[0] * sx, p[1] * sy);
  for (p += 2; p < xy.end(); p += 2) cairo_line_to(cr, p[0] * sx, p[1] * sy);
  cairo_close_path(cr);
}

void curves(cairo_t* cr, std::initializer_list<double> xy, double sx, double sy) {
  cairo_new_path(cr);
  const double* p = xy.begin();
  cairo_move_to(cr, p[0] * sx, p[1] * sy);
  // Six numbers make one curve; a shorter remainder at the end is ignored.
  for (p += 2; p + 6 <= xy.end(); p += 6)
    cairo_curve_to(cr, p[0] * sx, p[1] * sy, p[2] * sx, p[3] * sy, p[4] * sx, p[5] * sy);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, int n, double outer, double inner, double a0) {
  cairo_new_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    // Corners are half a point apart: n = 5 gives ten corners 36 degrees apart, the even ones on
    // the outer radius.
    const double a = a0 + i * M_PI / n, r = i % 2 ? inner : outer;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void strokes(cairo_t* cr, Col c, double lw, std::initializer_list<double> segments) {
  cairo_new_path(cr);
  for (const double* p = segments.begin(); p + 4 <= segments.end(); p += 4) {
    cairo_move_to(cr, p[0], p[1]);
    cairo_line_to(cr, p[2], p[3]);
  }
  set(cr, c);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// Takes over the caller's reference to p, which lets a freshly created pattern be passed straight
// in, as ball does.
void ramp_source(cairo_t* cr, cairo_pattern_t* p, const Ramp& r, double mid_at) {
  cairo_pattern_add_color_stop_rgb(p, 0, r.light.r, r.light.g, r.light.b);
  cairo_pattern_add_color_stop_rgb(p, mid_at, r.mid.r, r.mid.g, r.mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, r.dark.r, r.dark.g, r.dark.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void ball(cairo_t* cr, double cx, double cy, double rx, double ry, const Ramp& r, double lw) {
  ellipse(cr, cx, cy, rx, ry);
  // The light starts up and to the left of the centre, y growing downwards. The outer circle is
  // 1.1 times the larger radius, so the rim stops short of the ramp's darkest colour.
  ramp_source(cr, cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry) * 1.1), r,
              0.55);
  fill_ink(cr, lw);
}

// Four nested boxes painted back to front, each covering all but the edge of the last. With frame
// = 3 they are inset by 0.5, 1, 4 and 5: ink line, frame, inner ink line, fill. The inner radii
// shrink with the inset so the corners stay parallel.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Ramp& p, double frame) {
  rrect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  set(cr, pal::ink);
  cairo_fill(cr);
  const double f = std::max(1.0, frame);
  rrect(cr, x + 1, y + 1, w - 2, h - 2, radius);
  vgrad(cr, y, y + h, pal::frame_light, pal::frame_mid);
  cairo_fill(cr);
  rrect(cr, x + 1 + f, y + 1 + f, w - 2 - 2 * f, h - 2 - 2 * f, std::max(0.0, radius - f));
  set(cr, pal::ink);
  cairo_fill(cr);
  rrect(cr, x + 2 + f, y + 2 + f, w - 4 - 2 * f, h - 4 - 2 * f, std::max(0.0, radius - f - 1));
  vgrad(cr, y + f, y + h - f, p.light, p.dark);
  cairo_fill(cr);
}

namespace {
void font(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}
}  // namespace

double text_width(cairo_t* cr, const std::string& s, double size) {
  font(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // The advance counts trailing spaces, unlike the drawn width that text() centres by. The font
  // stays selected on the context afterwards.
  return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Col fill, Col ink, double outline) {
  font(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_new_path(cr);
  // Centres the drawn box, not the advance: with cx = 100, width 40 and bearing 2 the origin is
  // 78, so the glyphs cover 80 to 120.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, s.c_str());
  if (outline > 0) {
    set(cr, ink);
    // The fill painted afterwards hides the inner half of the stroke, so twice the width leaves
    // outline units showing.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set(cr, fill);
  cairo_fill(cr);
}

void cloud(cairo_t* cr, double x, double y, double w, double h, int seed, double alpha) {
  // Puffs along a flat base, the middle ones tallest, each fading out at its rim.
  const int n = 6;
  // The tighter of width and height sets the puff size: a 42 by 19 box gives 10, with end puffs of
  // radius 5.7 to 7.7 and middle ones of 8.4 to 11.3.
  const double unit = std::min(w / 4.2, h / 1.9);
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n, bump = std::sin(t * M_PI);
    const double r = unit * (0.55 + 0.45 * bump) * (0.85 + 0.3 * hash01(seed, i));
    // The radius stays below 0.28 w, so the clamp's lower bound cannot pass its upper one for a
    // positive width.
    const double cx = std::clamp(x + w * (0.1 + 0.8 * t), x + r, x + w - r);
    const double cy = std::min(y + h * 0.5 + unit * 0.35 - r * 0.55 * bump, y + h - r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.92, 0.95, 1, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace mhtools::paint
