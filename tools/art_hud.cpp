#include "tools/art_hud.h"

#include <algorithm>
#include <cmath>

#include "tools/art_shapes.h"

namespace mhtools::art {

using namespace paint;

namespace {

// The round badge every field HUD button sits on: a deep blue ball with a
// light rim, lit from the upper left.
void badge(cairo_t* cr, double w, double h) {
  const double r = std::min(w, h) * 0.46, lw = std::max(1.5, w / 22);
  ball(cr, w / 2, h / 2, r, r, pal::panel, lw);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h / 2, r - lw * 1.6, 0, 2 * M_PI);
  set(cr, with_alpha(pal::frame_light, 0.55));
  cairo_set_line_width(cr, lw * 0.8);
  cairo_stroke(cr);
}

// A white symbol path: filled light to gold, outlined in ink.
void symbol_fill(cairo_t* cr, double h, double lw) {
  vgrad(cr, 0, h, hex(0xffffff), hex(0xffe08a));
  fill_ink(cr, lw);
}

void menu_bars(cairo_t* cr, double w, double h, double lw) {
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) rrect(cr, w * 0.28, h * (0.31 + 0.15 * i), w * 0.44, h * 0.09, h * 0.04);
  symbol_fill(cr, h, lw);
}

void map_sheet(cairo_t* cr, double w, double h, double lw) {
  // A map folded in three, with a dotted route to a red cross.
  const double x0 = w * 0.24, x1 = w * 0.76, y0 = h * 0.28, y1 = h * 0.72, s = (x1 - x0) / 3;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0 + h * 0.04);
  cairo_line_to(cr, x0 + s, y0);
  cairo_line_to(cr, x0 + 2 * s, y0 + h * 0.04);
  cairo_line_to(cr, x1, y0);
  cairo_line_to(cr, x1, y1 - h * 0.04);
  cairo_line_to(cr, x0 + 2 * s, y1);
  cairo_line_to(cr, x0 + s, y1 - h * 0.04);
  cairo_line_to(cr, x0, y1);
  cairo_close_path(cr);
  vgrad(cr, y0, y1, hex(0xfff3d2), hex(0xe2c48c));
  fill_ink(cr, lw);
  strokes(cr, with_alpha(pal::wood.dark, 0.6), lw * 0.6,
          {x0 + s, y0, x0 + s, y1 - h * 0.04, x0 + 2 * s, y0 + h * 0.04, x0 + 2 * s, y1});
  const double dash[] = {lw * 1.2, lw * 1.2};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + s * 0.3, y1 - h * 0.1);
  cairo_curve_to(cr, x0 + s, y0 + h * 0.1, x0 + 2 * s, y1 - h * 0.06, x1 - s * 0.45, y0 + h * 0.14);
  set(cr, pal::cloth_blue.dark);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const double cx = x1 - s * 0.45, cy = y0 + h * 0.14, d = w * 0.05;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  set(cr, pal::cloth_red.mid);
  cairo_set_line_width(cr, lw * 1.1);
  cairo_stroke(cr);
}

void save_book(cairo_t* cr, double w, double h, double lw) {
  // A closed journal with a gold clasp and a ribbon.
  rrect(cr, w * 0.3, h * 0.24, w * 0.42, h * 0.52, w * 0.04);
  vgrad(cr, 0, h, pal::cloth_red.light, pal::cloth_red.dark);
  fill_ink(cr, lw);
  rrect(cr, w * 0.3, h * 0.24, w * 0.08, h * 0.52, w * 0.02);
  set(cr, pal::cloth_red.dark);
  fill_ink(cr, lw * 0.6);
  poly(cr, {0.58, 0.7, 0.58, 0.84, 0.62, 0.79, 0.66, 0.84, 0.66, 0.7}, w, h);
  set(cr, pal::cloth_blue.mid);
  fill_ink(cr, lw * 0.6);
  ball(cr, w * 0.55, h * 0.47, w * 0.07, w * 0.07, pal::gold, lw * 0.7);
}

void history_balloon(cairo_t* cr, double w, double h, double lw) {
  // A speech balloon holding three lines of text.
  cairo_new_path(cr);
  rrect(cr, w * 0.22, h * 0.26, w * 0.56, h * 0.38, h * 0.08);
  symbol_fill(cr, h, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.34, h * 0.63);
  cairo_line_to(cr, w * 0.3, h * 0.78);
  cairo_line_to(cr, w * 0.46, h * 0.64);
  cairo_close_path(cr);
  set(cr, hex(0xfff6d8));
  fill_ink(cr, lw);
  set(cr, pal::panel.mid);
  for (int i = 0; i < 3; ++i) rrect(cr, w * 0.3, h * (0.33 + 0.09 * i), w * (i == 2 ? 0.26 : 0.4), h * 0.045, 1);
  cairo_fill(cr);
}

void heart_plus(cairo_t* cr, double w, double h, double lw) {
  const double cx = w / 2, cy = h * 0.53, s = w * 0.27;
  curves(cr,
         {cx, cy + s, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.45,
          cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s},
         1, 1);
  vgrad(cr, cy - s, cy + s, pal::cloth_red.light, pal::cloth_red.mid);
  fill_ink(cr, lw);
  const double a = s * 0.55, t = s * 0.2;
  cairo_new_path(cr);
  rrect(cr, cx - a / 2, cy - t / 2 - s * 0.05, a, t, t * 0.3);
  rrect(cr, cx - t / 2, cy - a / 2 - s * 0.05, t, a, t * 0.3);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
}

void lift_box(cairo_t* cr, double w, double h, double lw) {
  // A wooden box with a gold arrow rising over it: lift, carry and throw.
  const double bx = w * 0.3, by = h * 0.52, bw = w * 0.4, bh = h * 0.26;
  rrect(cr, bx, by, bw, bh, w * 0.03);
  vgrad(cr, by, by + bh, pal::wood.light, pal::wood.dark);
  fill_ink(cr, lw);
  strokes(cr, with_alpha(pal::wood.dark, 0.8), lw * 0.7,
          {bx, by + bh * 0.5, bx + bw, by + bh * 0.5, bx + bw * 0.5, by, bx + bw * 0.5, by + bh});
  const double cx = w / 2, top = h * 0.16, base = h * 0.46, head = h * 0.15, half = w * 0.16, stem = w * 0.07;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx + half, top + head);
  cairo_line_to(cr, cx + stem, top + head);
  cairo_line_to(cr, cx + stem, base);
  cairo_line_to(cr, cx - stem, base);
  cairo_line_to(cr, cx - stem, top + head);
  cairo_line_to(cr, cx - half, top + head);
  cairo_close_path(cr);
  symbol_fill(cr, h, lw);
}

void snare(cairo_t* cr, double w, double h, double lw) {
  // A jaw trap seen from above: a metal ring with teeth and a plate.
  const double cx = w / 2, cy = h / 2, r = w * 0.25;
  star(cr, cx, cy, 10, r, r * 0.7, 0);  // ten teeth
  vgrad(cr, cy - r, cy + r, pal::metal.light, pal::metal.dark);
  fill_ink(cr, lw);
  ball(cr, cx, cy, r * 0.38, r * 0.38, pal::wood, lw * 0.7);
}

// The trap alert: a red round tag with a white exclamation mark.
void trap_alert(cairo_t* cr, double w, double h, double lw) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.44;
  ball(cr, cx, cy, r, r, pal::cloth_red, lw);
  cairo_new_path(cr);
  rrect(cr, cx - r * 0.16, cy - r * 0.62, r * 0.32, r * 0.78, r * 0.14);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + r * 0.46, r * 0.17, 0, 2 * M_PI);
  symbol_fill(cr, h, lw * 0.8);
}

// A map marker: a red pin with a white eye, its point at the bottom middle.
void map_pin(cairo_t* cr, double w, double h, double lw) {
  const double cx = w / 2, r = std::min(w, h) * 0.3, cy = r + lw * 1.5;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, M_PI * 0.8, M_PI * 2.2);
  cairo_line_to(cr, cx, h - lw * 1.5);
  cairo_close_path(cr);
  vgrad(cr, 0, h, pal::cloth_red.light, pal::cloth_red.dark);
  fill_ink(cr, lw);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * M_PI);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
}

void back_arrow(cairo_t* cr, double w, double h, double lw) {
  // A curved arrow turning back to the left.
  const double cx = w * 0.54, cy = h * 0.56, r = w * 0.18, t = w * 0.09;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + t / 2, -M_PI / 2, M_PI / 2);
  cairo_arc_negative(cr, cx, cy, r - t / 2, M_PI / 2, -M_PI / 2);
  cairo_close_path(cr);
  symbol_fill(cr, h, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.02, cy - r - t * 1.6);
  cairo_line_to(cr, cx - w * 0.02, cy - r + t * 1.6);
  cairo_line_to(cr, cx - w * 0.25, cy - r);
  cairo_close_path(cr);
  symbol_fill(cr, h, lw);
}

void pad_cross(cairo_t* cr, double w, double h, double lw, bool waiting) {
  const double cx = w / 2, cy = h / 2, a = w * 0.13, l = w * 0.3;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - a, cy - l);
  cairo_line_to(cr, cx + a, cy - l);
  cairo_line_to(cr, cx + a, cy - a);
  cairo_line_to(cr, cx + l, cy - a);
  cairo_line_to(cr, cx + l, cy + a);
  cairo_line_to(cr, cx + a, cy + a);
  cairo_line_to(cr, cx + a, cy + l);
  cairo_line_to(cr, cx - a, cy + l);
  cairo_line_to(cr, cx - a, cy + a);
  cairo_line_to(cr, cx - l, cy + a);
  cairo_line_to(cr, cx - l, cy - a);
  cairo_line_to(cr, cx - a, cy - a);
  cairo_close_path(cr);
  if (waiting)
    vgrad(cr, 0, h, pal::stone.light, pal::stone.dark);
  else
    vgrad(cr, 0, h, pal::metal.light, pal::metal.mid);
  fill_ink(cr, lw);
  // Two small turning arrows: the pad swaps sides.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, w * 0.4, -M_PI * 0.35, -M_PI * 0.1);
  set(cr, waiting ? pal::stone.mid : pal::gold.light);
  cairo_set_line_width(cr, lw * 1.3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, w * 0.4, M_PI * 0.65, M_PI * 0.9);
  cairo_stroke(cr);
}

}  // namespace

bool hud_button(cairo_t* cr, int n, double w, double h) {
  const double lw = std::max(1.2, w / 26);
  switch (n) {
    case 64: badge(cr, w, h); back_arrow(cr, w, h, lw); return true;
    case 67: badge(cr, w, h); heart_plus(cr, w, h, lw); return true;
    case 75: badge(cr, w, h); history_balloon(cr, w, h, lw); return true;
    case 76: badge(cr, w, h); save_book(cr, w, h, lw); return true;
    case 77: badge(cr, w, h); map_sheet(cr, w, h, lw); return true;
    case 78: badge(cr, w, h); menu_bars(cr, w, h, lw); return true;
    case 83: badge(cr, w, h); snare(cr, w, h, lw); return true;
    case 109: badge(cr, w, h); lift_box(cr, w, h, lw); return true;
    case 167:
    case 168:
      badge(cr, w, h);
      pad_cross(cr, w, h, lw, n == 168);
      return true;
    case 270: trap_alert(cr, w, h, lw); return true;
    case 303: map_pin(cr, w, h, lw); return true;
    default: return false;
  }
}

bool field_trap(cairo_t* cr, int n, double w, double h) {
  if (n < 216 || n > 221) return false;
  // A jaw trap on the ground, bigger for the bigger devices. Waiting, its
  // jaws lie open round the bait; ready, they are shut on a tuft of fur.
  const int size = (n - 216) / 2;
  const bool ready = (n - 216) % 2 == 1;
  const double lw = std::max(1.0, w / 30), cx = w / 2, cy = h * 0.6;
  const double r = w * (0.34 + 0.05 * size);
  cairo_save(cr);
  ball(cr, cx, cy + r * 0.15, r * 1.05, r * 0.45, pal::earth, lw * 0.5);  // the dug-in ground
  if (ready) {
    ball(cr, cx, cy - r * 0.2, r * 0.62, r * 0.5, pal::wood, lw);  // the catch's fur
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, cx + i * r * 0.2, cy - r * 0.55);
      cairo_line_to(cr, cx + i * r * 0.24, cy - r * 0.85);
    }
    set(cr, pal::wood.dark);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
  // The ring of teeth, shut into a band when ready.
  cairo_new_path(cr);
  const int teeth = 12;
  const double ry = ready ? r * 0.22 : r * 0.5;
  for (int i = 0; i < 2 * teeth; ++i) {
    const double ang = M_PI * i / teeth, rr = i % 2 == 0 ? 1.0 : 0.72;
    const double px = cx + r * rr * std::cos(ang), py = cy + ry * rr * std::sin(ang);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  if (!ready) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.55, 2 * M_PI, 0);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  vgrad(cr, cy - ry, cy + ry, pal::metal.light, pal::metal.dark);
  fill_ink(cr, lw);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (!ready) ball(cr, cx, cy, r * 0.22, r * 0.16, pal::gold, lw * 0.7);  // the bait on the plate
  cairo_restore(cr);
  return true;
}

void menu_back_tile(cairo_t* cr, double w, double h) {
  // Deep blue with a faint diamond lattice whose lines meet at the tile's
  // corners and edge middles, so that neighbouring tiles join seamlessly.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  set(cr, pal::panel.mid);
  cairo_fill(cr);
  cairo_new_path(cr);
  poly(cr, {0, 0.5, 0.5, 0, 1, 0.5, 0.5, 1}, w, h);
  set(cr, with_alpha(pal::panel.light, 0.45));
  cairo_fill_preserve(cr);
  set(cr, with_alpha(pal::frame_light, 0.18));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A small gold star where four diamonds meet.
  for (const double cx : {0.0, w})
    for (const double cy : {0.0, h}) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, w * 0.05, 0, 2 * M_PI);
      set(cr, with_alpha(pal::gold.mid, 0.5));
      cairo_fill(cr);
    }
}

void point_shop_button(cairo_t* cr, double w, double h) {
  // A wide gold-rimmed button with a gem and a plus: buying points.
  panel(cr, 1, 1, w - 2, h - 2, std::min(h * 0.3, 16.0), pal::cloth_violet, std::max(1.5, h / 14));
  cairo_save(cr);
  const double s = h * 0.78;
  cairo_translate(cr, w * 0.5 - s * 0.85, (h - s) / 2);
  item(cr, s, s, Item::Gem, 3);
  cairo_restore(cr);
  const double cx = w * 0.5 + s * 0.45, cy = h / 2, a = h * 0.36, t = h * 0.12;
  cairo_new_path(cr);
  rrect(cr, cx - a / 2, cy - t / 2, a, t, t * 0.3);
  rrect(cr, cx - t / 2, cy - a / 2, t, a, t * 0.3);
  vgrad(cr, cy - a / 2, cy + a / 2, pal::gold.light, pal::gold.mid);
  fill_ink(cr, std::max(1.0, h / 28));
}

bool gauge_piece(cairo_t* cr, int n, double w, double h) {
  if (n < 314 || n > 327) return false;
  if ((n >= 320 && n <= 322) || n >= 325) {
    // The frame: a dark well between two light lines, rounded at the caps.
    const int k = n >= 325 ? n - 325 : n - 320;
    cairo_new_path(cr);
    cairo_rectangle(cr, k == 0 ? 1 : 0, 0, k == 1 ? w : w - 1, h);
    set(cr, pal::frame_light);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, k == 0 ? 2 : 0, 1, k == 1 ? w : w - 2, h - 2);
    set(cr, hex(0x0b1230));
    cairo_fill(cr);
    return true;
  }
  // A bar: the fill between the frame's lines, lighter at the top.
  const Ramp& r = n == 323 || n == 324 ? pal::gold : n <= 315 ? pal::grass : n <= 317 ? pal::water : pal::fire;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 2, w, h - 4);
  vgrad(cr, 2, h - 2, r.light, r.dark);
  cairo_fill(cr);
  return true;
}

}  // namespace mhtools::art
