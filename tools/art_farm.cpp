#include "tools/art_farm.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/art_shapes.h"

namespace mhtools::art {

using namespace paint;

namespace {

// Where the soil of the pot's mouth lies in the pot's box (136 x 160): the
// grown pictures stand on it.
constexpr double kMouthY = 56;

// A leaf from (x, y) pointing at angle a (radians, 0 = right), l long.
void leaf(cairo_t* cr, double x, double y, double a, double l, double lw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, l * 0.3, -l * 0.38, l * 0.75, -l * 0.3, l, 0);
  cairo_curve_to(cr, l * 0.75, l * 0.3, l * 0.3, l * 0.38, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  vgrad(cr, y - l * 0.4, y + l * 0.4, pal::grass.light, pal::grass.mid);
  fill_ink(cr, lw);
}

// A stem from the bottom centre (x, y0) up to y1, slightly bent.
void stem(cairo_t* cr, double x, double y0, double y1, double bend, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y0);
  cairo_curve_to(cr, x + bend, y0 + (y1 - y0) * 0.35, x - bend, y0 + (y1 - y0) * 0.7, x, y1);
  set(cr, pal::ink);
  cairo_set_line_width(cr, width + 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, pal::grass.mid);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r) {
  star(cr, cx, cy, 4, r, r * 0.28, -M_PI / 2);
  set(cr, hex(0xfffbe0));
  cairo_fill(cr);
}

// The magic pot: a round clay belly under a rolled rim, dark soil in the
// mouth and a faint glow rising from it.
void pot(cairo_t* cr, double w, double h) {
  const double cx = w / 2, lw = 3;
  rgrad(cr, cx, kMouthY - 8, 52, with_alpha(pal::light.light, 0.55), with_alpha(pal::light.light, 0));
  cairo_arc(cr, cx, kMouthY - 8, 52, 0, 2 * M_PI);
  cairo_fill(cr);
  for (auto [x, y, r] : {std::tuple{0.22, 0.12, 6.0}, {0.74, 0.18, 5.0}, {0.5, 0.05, 4.0}}) sparkle(cr, w * x, h * y, r);
  // The belly.
  ellipse(cr, cx, 108, 64, 50);
  rgrad(cr, cx - 22, 90, 80, pal::earth.light, pal::earth.dark);
  fill_ink(cr, lw);
  // A band of runes round its widest part.
  cairo_save(cr);
  ellipse(cr, cx, 108, 64, 50);
  cairo_clip(cr);
  rrect(cr, 0, 70, w, 8, 0);
  set(cr, with_alpha(pal::gold.mid, 0.9));
  cairo_fill(cr);
  cairo_restore(cr);
  // Neck and rim.
  rrect(cr, cx - 40, kMouthY, 80, 18, 4);
  vgrad(cr, kMouthY, kMouthY + 18, pal::earth.mid, pal::earth.dark);
  fill_ink(cr, lw);
  ellipse(cr, cx, kMouthY, 52, 13);
  vgrad(cr, kMouthY - 13, kMouthY + 13, pal::earth.light, pal::earth.mid);
  fill_ink(cr, lw);
  ellipse(cr, cx, kMouthY + 1, 40, 8);
  set(cr, pal::wood.dark);
  cairo_fill(cr);
  // The shine of the light from the upper left.
  ellipse(cr, cx - 34, 96, 9, 18);
  set(cr, with_alpha(hex(0xffffff), 0.3));
  cairo_fill(cr);
}

// The lock of a pot not bought yet: two chains across it and a padlock.
void lock(cairo_t* cr, double w, double h) {
  const double lw = 2.5;
  for (int k = 0; k < 2; ++k) {
    const double x0 = k == 0 ? 10 : w - 10, x1 = k == 0 ? w - 10 : 10;
    const int links = 9;
    for (int i = 0; i < links; ++i) {
      const double t = (i + 0.5) / links;
      const double x = x0 + (x1 - x0) * t, y = 34 + (h - 44) * t;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, (k == 0 ? 1 : -1) * std::atan2(h - 44, w - 20) + (i % 2 ? M_PI / 2 : 0));
      ellipse(cr, 0, 0, 10, 5.5);
      cairo_restore(cr);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 6);
      cairo_stroke_preserve(cr);
      set(cr, pal::metal.mid);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  const double cx = w / 2, cy = h * 0.58;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 14, 15, M_PI, 2 * M_PI);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  set(cr, pal::metal.light);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  rrect(cr, cx - 24, cy - 14, 48, 38, 7);
  vgrad(cr, cy - 14, cy + 24, pal::gold.light, pal::gold.dark);
  fill_ink(cr, lw);
  ellipse(cr, cx, cy + 1, 5, 5);
  set(cr, pal::ink);
  cairo_fill(cr);
  rrect(cr, cx - 2, cy + 2, 4, 12, 1);
  cairo_fill(cr);
}

// A young plant: a stem with two pairs of leaves and a closed bud.
void grown(cairo_t* cr, double w, double h) {
  const double cx = w / 2, lw = 2;
  stem(cr, cx, h, h * 0.18, 4, 4);
  leaf(cr, cx, h * 0.72, -0.35, w * 0.42, lw);
  leaf(cr, cx, h * 0.72, M_PI + 0.35, w * 0.42, lw);
  leaf(cr, cx, h * 0.45, -0.7, w * 0.34, lw);
  leaf(cr, cx, h * 0.45, M_PI + 0.7, w * 0.34, lw);
  ball(cr, cx, h * 0.16, w * 0.1, h * 0.12, pal::cloth_red, lw);
}

// A sprout: two round seed leaves.
void sprout(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  stem(cr, cx, h, h * 0.45, 1, 3);
  leaf(cr, cx, h * 0.45, -0.5, w * 0.46, 1.5);
  leaf(cr, cx, h * 0.45, M_PI + 0.5, w * 0.46, 1.5);
}

// The ripe plant of an item harvest: a bush with golden fruits.
void ripe(cairo_t* cr, double w, double h) {
  const double cx = w / 2, lw = 2.5;
  stem(cr, cx, h, h * 0.3, 6, 6);
  for (int i = 0; i < 4; ++i) {
    const double y = h * (0.82 - 0.14 * i), l = w * (0.42 - 0.04 * i);
    leaf(cr, cx, y, -0.3 - 0.15 * i, l, lw);
    leaf(cr, cx, y, M_PI + 0.3 + 0.15 * i, l, lw);
  }
  for (auto [x, y, r] : {std::tuple{0.5, 0.2, 0.17}, {0.24, 0.36, 0.14}, {0.76, 0.36, 0.14}}) {
    ball(cr, w * x, h * y, w * r, w * r, pal::gold, lw);
    sparkle(cr, w * (x - r * 0.35), h * y - w * r * 0.35, w * 0.04);
  }
  sparkle(cr, w * 0.9, h * 0.12, w * 0.06);
  sparkle(cr, w * 0.1, h * 0.1, w * 0.05);
}

// A weapon grown on the plant: a short stem with leaves, the weapon rising
// from it (0 sword, 1 spear, 2 gun, 3 claw).
void weapon(cairo_t* cr, int kind, double w, double h) {
  const double cx = w / 2, lw = 2.5, base = h - 18;
  stem(cr, cx, h, base, 2, 5);
  leaf(cr, cx, h - 6, -0.4, std::min(w * 0.48, 34.0), 2);
  leaf(cr, cx, h - 6, M_PI + 0.4, std::min(w * 0.48, 34.0), 2);
  const auto metal = [&](double y0, double y1) { vgrad(cr, y0, y1, pal::metal.light, pal::metal.dark); };
  switch (kind) {
    case 0:  // a sword, point up
      poly(cr, {cx - 8, base - 30, cx - 8, 16, cx, 2, cx + 8, 16, cx + 8, base - 30}, 1, 1);
      metal(2, base);
      fill_ink(cr, lw);
      rrect(cr, cx - 24, base - 32, 48, 9, 4);
      vgrad(cr, base - 32, base - 23, pal::gold.light, pal::gold.dark);
      fill_ink(cr, lw);
      rrect(cr, cx - 5, base - 23, 10, 22, 3);
      set(cr, pal::wood.mid);
      fill_ink(cr, lw);
      break;
    case 1:  // a spear: a long shaft and a leaf-shaped head
      rrect(cr, cx - 4, 34, 8, base - 34, 3);
      set(cr, pal::wood.mid);
      fill_ink(cr, lw);
      poly(cr, {cx, 2, cx + 15, 24, cx + 6, 40, cx - 6, 40, cx - 15, 24}, 1, 1);
      metal(2, 40);
      fill_ink(cr, lw);
      break;
    case 2:  // a gun, muzzle up: barrel, body and grip
      rrect(cr, cx - 7, 4, 14, base * 0.62, 3);
      metal(4, base * 0.62);
      fill_ink(cr, lw);
      rrect(cr, cx - 14, base * 0.55, 28, 26, 5);
      vgrad(cr, base * 0.55, base * 0.55 + 26, pal::metal.mid, pal::metal.dark);
      fill_ink(cr, lw);
      poly(cr, {cx - 6, base * 0.55 + 22, cx + 22, base * 0.55 + 22, cx + 30, base - 4, cx + 12, base - 4}, 1, 1);
      set(cr, pal::wood.mid);
      fill_ink(cr, lw);
      break;
    default:  // a claw: three curved blades over a grip
      for (int i = 0; i < 3; ++i) {
        const double x = cx - 24 + 24 * i;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 7, base - 34);
        cairo_curve_to(cr, x - 9, 40, x - 2, 16, x + 10, 6 + 6 * std::abs(i - 1));
        cairo_curve_to(cr, x + 4, 26, x + 6, 46, x + 7, base - 34);
        cairo_close_path(cr);
        metal(6, base - 34);
        fill_ink(cr, lw);
      }
      rrect(cr, cx - 36, base - 38, 72, 20, 6);
      vgrad(cr, base - 38, base - 18, pal::cloth_red.light, pal::cloth_red.dark);
      fill_ink(cr, lw);
      break;
  }
}

// The plate under a pot (its touch key): a framed wooden board.
void plate(cairo_t* cr, double w, double h) {
  rrect(cr, 2, 2, w - 4, h - 4, 14);
  vgrad(cr, 2, h - 2, pal::wood.light, pal::wood.dark);
  fill_ink(cr, 3);
  rrect(cr, 9, 8, w - 18, h - 16, 9);
  vgrad(cr, 8, h - 8, pal::panel.light, pal::panel.dark);
  fill_ink(cr, 2);
}

// The tag on a planted pot's belly: a paper label with the seed on it.
void seed_tag(cairo_t* cr, int seed, double w, double h) {
  rrect(cr, 3, 8, w - 6, h - 12, 8);
  vgrad(cr, 8, h - 4, hex(0xfff6e0), hex(0xe8d6b0));
  fill_ink(cr, 2, pal::wood.dark);
  ellipse(cr, w / 2, 8, 5, 5);
  set(cr, pal::wood.dark);
  cairo_fill(cr);
  const Ramp r = ramp_of(seed * 7 + 3);
  ball(cr, w / 2, h * 0.58, h * 0.24, h * 0.3, r, 2);
  leaf(cr, w / 2, h * 0.3, -1.1, h * 0.24, 1.5);
}

// A button on the plate: a rounded bar of one colour with its label.
void button(cairo_t* cr, double w, double h, const Ramp& r, const char* label) {
  rrect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
  set(cr, pal::ink);
  cairo_fill(cr);
  rrect(cr, 3, 3, w - 6, h - 6, h / 2 - 3);
  vgrad(cr, 3, h - 3, r.light, r.dark);
  cairo_fill(cr);
  rrect(cr, 8, 5, w - 16, (h - 10) * 0.35, (h - 10) * 0.17);
  set(cr, Col{1, 1, 1, 0.3});
  cairo_fill(cr);
  double size = h * 0.56;
  while (size > 9 && text_width(cr, label, size) > w - 16) size -= 1;
  text(cr, label, w / 2, h / 2, size, pal::text_white, pal::ink, std::max(1.0, size / 9));
}

}  // namespace

void farm_pattern(cairo_t* cr, int n, double w, double h, bool english) {
  switch (n) {
    case 0: return pot(cr, w, h);
    case 1: return lock(cr, w, h);
    case 2: return grown(cr, w, h);
    case 3: return ripe(cr, w, h);
    case 4:
    case 5:
    case 6:
    case 7: return weapon(cr, n - 4, w, h);
    case 8: return plate(cr, w, h);
    case 9: return sprout(cr, w, h);
    case 20: return button(cr, w, h, pal::wind, english ? "Harvest now!" : "すぐに収穫！！");
    case 21: return button(cr, w, h, pal::fire, english ? "Harvest" : "収穫する");
    case 22: return button(cr, w, h, pal::cloth_violet, english ? "Buy" : "購入する");
    default:
      if (n >= 10 && n <= 15) return seed_tag(cr, n - 10, w, h);
      return item_icon(cr, w, h, n * 3);
  }
}

}  // namespace mhtools::art
