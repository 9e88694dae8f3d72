#include "tools/art_web.h"

#include <cmath>

namespace mhtools::art {

using namespace paint;

namespace {

// Where a piece's spokes end: the cell's corners and the middles of its
// sides, shared with the neighbouring pieces so that their threads meet.
constexpr double kEnds[8][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
// The rings of silk round each piece's hub, as parts of the way out.
constexpr double kRings[] = {0.2, 0.42, 0.64};
// How far the frame thread along an open side of the area stands in.
constexpr double kFrameInset = 5;

// One piece's silk as a path: spokes from its hub and rings that sag
// towards the hub between them.
void web_path(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  cairo_new_path(cr);
  for (const auto& e : kEnds) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, e[0] * w, e[1] * h);
  }
  for (double f : kRings) {
    for (int i = 0; i < 8; ++i) {
      const auto& a = kEnds[i];
      const auto& b = kEnds[(i + 1) % 8];
      const double ax = cx + f * (a[0] * w - cx), ay = cy + f * (a[1] * h - cy);
      const double bx = cx + f * (b[0] * w - cx), by = cy + f * (b[1] * h - cy);
      // the middle of the strand pulled a little in: silk hangs slack
      const double mx = (ax + bx) / 2, my = (ay + by) / 2;
      const double qx = mx + 0.22 * (cx - mx), qy = my + 0.22 * (cy - my);
      cairo_move_to(cr, ax, ay);
      cairo_curve_to(cr, (ax + 2 * qx) / 3, (ay + 2 * qy) / 3, (bx + 2 * qx) / 3, (by + 2 * qy) / 3, bx, by);
    }
  }
}

// Strokes the path just built twice: a soft ink shadow, so that the web
// reads on light ground, and the silk itself.
void silk(cairo_t* cr, double lw) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, with_alpha(pal::ink, 0.3));
  cairo_set_line_width(cr, lw * 2.2);
  cairo_stroke_preserve(cr);
  set(cr, with_alpha(pal::metal.light, 0.88));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

}  // namespace

bool web_sheet_pattern(cairo_t* cr, const std::string& file, int n, double w, double h) {
  if (file != "set1_031" || n < 0 || n >= kWebPieces) return false;
  // The open sides of the piece: those on the area's rim.
  const int col = n % 3, row = n / 3;
  const bool left = col == 0, right = col == 2, top = row == 0, bottom = row == 2;
  const double x0 = left ? kFrameInset : 0, x1 = right ? w - kFrameInset : w;
  const double y0 = top ? kFrameInset : 0, y1 = bottom ? h - kFrameInset : h;

  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  web_path(cr, w, h);
  silk(cr, 1.0);
  cairo_restore(cr);

  // The frame threads along the rim, and the anchor strands that tie them
  // to the edge of the hole.
  cairo_new_path(cr);
  const auto side = [&](double ax, double ay, double bx, double by, double ox, double oy) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    for (double t : {0.25, 0.75}) {
      const double px = ax + t * (bx - ax), py = ay + t * (by - ay);
      cairo_move_to(cr, px, py);
      cairo_line_to(cr, px + ox * kFrameInset + (bx - ax) * 0.06, py + oy * kFrameInset + (by - ay) * 0.06);
    }
  };
  if (top) side(left ? x0 : 0, y0, right ? x1 : w, y0, 0, -1);
  if (bottom) side(left ? x0 : 0, y1, right ? x1 : w, y1, 0, 1);
  if (left) side(x0, top ? y0 : 0, x0, bottom ? y1 : h, -1, 0);
  if (right) side(x1, top ? y0 : 0, x1, bottom ? y1 : h, 1, 0);
  silk(cr, 1.6);

  // A few drops of dew caught on the rings.
  for (int k = 0; k < 3; ++k) {
    const int i = static_cast<int>(hash01(n, k, 1) * 8) % 8;
    const double f = kRings[(1 + k) % 3];
    const double dx = w / 2 + f * (kEnds[i][0] * w - w / 2), dy = h / 2 + f * (kEnds[i][1] * h - h / 2);
    if (dx < x0 || dx > x1 || dy < y0 || dy > y1) continue;
    ellipse(cr, dx, dy, 1.8, 1.8);
    set(cr, with_alpha(pal::water.light, 0.9));
    cairo_fill(cr);
    ellipse(cr, dx - 0.6, dy - 0.6, 0.7, 0.7);
    set(cr, hex(0xffffff));
    cairo_fill(cr);
  }
  return true;
}

}  // namespace mhtools::art
