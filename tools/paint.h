#pragma once
// Cairo drawing for the data set's pictures: an ARGB surface with the
// palette ramps and the shapes the sheets share (framed panels, outlined
// text, soft blobs), converted to a Canvas (straight RGBA) at the end.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tools/canvas.h"

namespace mhtools::paint {

struct Col {
  double r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB.
Col hex(uint32_t rgb, double a = 1);
Col mix(Col a, Col b, double t);
Col with_alpha(Col c, double a);

// A three-step ramp: light, mid, dark.
struct Ramp {
  Col light, mid, dark;
};
namespace pal {
extern const Col ink;  // the outline colour of every drawn shape
extern const Ramp skin, wood, stone, grass, water, sky, metal, gold, cloth_red, cloth_blue, cloth_green, cloth_violet;
extern const Ramp fire, frost, wind, earth, light;  // the five elements
extern const Ramp panel;                            // window fill: deep blue
extern const Col frame_light, frame_mid, text_white, text_gold;
}  // namespace pal
// A ramp of its own for number n (monster and variety colours).
Ramp ramp_of(int n);

class Surface {
 public:
  Surface(int w, int h);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  cairo_t* cr() const { return cr_; }
  int width() const { return w_; }
  int height() const { return h_; }
  Canvas canvas() const;  // straight (not premultiplied) RGBA

 private:
  int w_, h_;
  cairo_surface_t* s_;
  cairo_t* cr_;
};

void set(cairo_t* cr, Col c);
// Sources: vertical and radial gradients.
void vgrad(cairo_t* cr, double y0, double y1, Col top, Col bottom);
void rgrad(cairo_t* cr, double cx, double cy, double r, Col inner, Col outer);
void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed polygon as a new sub-path: points (x, y, x, y, ...) scaled by
// (sx, sy), so that shapes can be laid out in fractions of their box.
void poly(cairo_t* cr, std::initializer_list<double> xy, double sx, double sy);
// A closed shape of curves on a new path: a start point, then three points
// (two controls and the end) a curve, scaled by (sx, sy) like poly.
void curves(cairo_t* cr, std::initializer_list<double> xy, double sx, double sy);
// A closed star on a new path round (cx, cy): 2n corners alternating between
// radius outer and inner, the first on the outer radius at angle a0.
void star(cairo_t* cr, double cx, double cy, int n, double outer, double inner, double a0);
// Straight strokes in colour c at width lw on a new path, one a segment
// (x0, y0, x1, y1, ...).
void strokes(cairo_t* cr, Col c, double lw, std::initializer_list<double> segments);
// Sets pattern p as the source with ramp r along it (light at 0, mid at
// mid_at, dark at 1) and lets go of p.
void ramp_source(cairo_t* cr, cairo_pattern_t* p, const Ramp& r, double mid_at);
// Fills the current path with the current source, keeping the path, then
// strokes it in ink at width lw.
void fill_ink(cairo_t* cr, double lw, Col ink = pal::ink);
// A shaded ball: a ramp's radial gradient lit from the upper left, outlined.
void ball(cairo_t* cr, double cx, double cy, double rx, double ry, const Ramp& r, double lw);
// A framed panel: frame of light over dark, fill in ramp p top to bottom.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Ramp& p, double frame);
// Text centred on (cx, cy), bold, filled with fill and outlined in ink.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Col fill, Col ink, double outline);
// The text's width at size.
double text_width(cairo_t* cr, const std::string& s, double size);
// Soft cloud: overlapping white blobs fading to the edge.
void cloud(cairo_t* cr, double x, double y, double w, double h, int seed, double alpha);
// A small deterministic random value in [0, 1).
double hash01(int a, int b = 0, int c = 0);

}  // namespace mhtools::paint
