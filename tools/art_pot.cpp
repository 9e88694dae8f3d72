// The point shop's and the Creation Pot's pictures (tools/ART.md): the top
// list's row icons, the Creation Ticket, the three pots, their draw
// buttons and the five rarity badges.
#include "tools/art_pot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art_shapes.h"

namespace mhtools::art {

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979;

// A round-bellied cauldron on three feet, its mouth glowing in glow's ramp,
// filling a w x h box (w about twice h or wider is fine: it stays round).
void cauldron(cairo_t* cr, double cx, double cy, double r, const Ramp& glow, double lw) {
  // feet
  for (int k = -1; k <= 1; ++k) {
    rrect(cr, cx + k * r * 0.55 - r * 0.09, cy + r * 0.72, r * 0.18, r * 0.3, r * 0.05);
    vgrad(cr, cy + r * 0.72, cy + r, pal::stone.mid, pal::stone.dark);
    fill_ink(cr, lw);
  }
  // belly
  ellipse(cr, cx, cy + r * 0.12, r, r * 0.8);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.2, r * 0.1, cx, cy + r * 0.1, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.45, 0.52);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.12, 0.18);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  fill_ink(cr, lw);
  // a gold band with runes
  cairo_save(cr);
  ellipse(cr, cx, cy + r * 0.12, r, r * 0.8);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - r, cy + r * 0.18, 2 * r, r * 0.16);
  vgrad(cr, cy + r * 0.18, cy + r * 0.34, pal::gold.light, pal::gold.dark);
  cairo_fill(cr);
  for (int k = -3; k <= 3; ++k) {
    star(cr, cx + k * r * 0.26, cy + r * 0.26, 4, r * 0.05, r * 0.02, 0);
    set(cr, with_alpha(pal::gold.dark, 0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // rim and glowing mouth
  ellipse(cr, cx, cy - r * 0.52, r * 0.78, r * 0.2);
  vgrad(cr, cy - r * 0.72, cy - r * 0.32, pal::metal.light, pal::metal.dark);
  fill_ink(cr, lw);
  ellipse(cr, cx, cy - r * 0.52, r * 0.64, r * 0.13);
  rgrad(cr, cx, cy - r * 0.52, r * 0.64, glow.light, glow.dark);
  cairo_fill(cr);
  // rising glow
  cairo_new_path(cr);
  ellipse(cr, cx, cy - r * 0.9, r * 0.7, r * 0.42);
  rgrad(cr, cx, cy - r * 0.8, r * 0.7, with_alpha(glow.light, 0.75), with_alpha(glow.mid, 0));
  cairo_fill(cr);
  // sparkles
  for (int k = 0; k < 5; ++k) {
    const double a = kPi * (0.15 + 0.175 * k);
    star(cr, cx + std::cos(a) * r * 0.95, cy - r * 0.7 - std::sin(a) * r * 0.45, 4, r * 0.07, r * 0.025, 0);
    set(cr, with_alpha(pal::text_white, 0.9));
    cairo_fill(cr);
  }
}

// What rises from each pot: a sword, a helmet, a ticket's star.
void pot_picture(cairo_t* cr, int kind, double w, double h) {
  const Ramp glows[3] = {pal::fire, pal::frost, pal::light};
  // Small enough that the prize rising from the mouth stays inside the cut.
  const double r = std::min(w * 0.2, h * 0.3);
  const double cx = w / 2, cy = h * 0.6;
  // a soft pedestal of light under the pot
  ellipse(cr, cx, h * 0.93, r * 1.5, h * 0.05);
  rgrad(cr, cx, h * 0.93, r * 1.5, with_alpha(glows[kind].mid, 0.55), with_alpha(glows[kind].mid, 0));
  cairo_fill(cr);
  cauldron(cr, cx, cy, r, glows[kind], std::max(1.5, r / 22));
  const double s = r * 0.9;
  cairo_save(cr);
  cairo_translate(cr, cx - s / 2, cy - r * 0.62 - s * 0.95);
  item(cr, s, s, kind == 0 ? Item::Sword : kind == 1 ? Item::Helmet : Item::Star, kind);
  cairo_restore(cr);
}

// A draw button: a framed pill with the pot's picture, the count and the
// price, all in figures, so one picture reads in both languages.
void draw_button(cairo_t* cr, double w, double h, const Ramp& body, Item what, const std::string& count,
                 const std::string& price) {
  const double lw = std::max(1.5, h / 30);
  rrect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  vgrad(cr, 2, h - 2, body.light, body.dark);
  fill_ink(cr, lw);
  rrect(cr, 8, 8, w - 16, h * 0.36, (h * 0.36) / 2);
  set(cr, with_alpha(pal::text_white, 0.22));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, h * 0.3, h * 0.12);
  item(cr, h * 0.76, h * 0.76, what, 0);
  cairo_restore(cr);
  text(cr, count, w * 0.36, h / 2, h * 0.5, pal::text_white, pal::ink, lw * 1.4);
  // the gem of points, then the price
  const double gx = w * 0.58, gy = h / 2, gr = h * 0.2;
  cairo_new_path(cr);
  cairo_move_to(cr, gx, gy - gr * 0.88);
  cairo_line_to(cr, gx + gr * 0.8, gy - gr * 0.24);
  cairo_line_to(cr, gx, gy + gr * 0.88);
  cairo_line_to(cr, gx - gr * 0.8, gy - gr * 0.24);
  cairo_close_path(cr);
  vgrad(cr, gy - gr, gy + gr, pal::cloth_violet.light, pal::cloth_violet.dark);
  fill_ink(cr, lw);
  text(cr, price, w * 0.78, h / 2, h * 0.42, pal::text_gold, pal::ink, lw * 1.4);
}

// The free draw of an event: a gift box on a green pill with "×1".
void gift_button(cairo_t* cr, double w, double h) {
  const double lw = std::max(1.5, h / 30);
  rrect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  vgrad(cr, 2, h - 2, pal::wind.light, pal::wind.dark);
  fill_ink(cr, lw);
  const double s = h * 0.62, x = w * 0.28 - s / 2, y = h * 0.22;
  rrect(cr, x, y, s, s * 0.8, 4);
  vgrad(cr, y, y + s * 0.8, pal::cloth_red.light, pal::cloth_red.dark);
  fill_ink(cr, lw);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + s * 0.42, y, s * 0.16, s * 0.8);
  set(cr, pal::gold.light);
  cairo_fill(cr);
  text(cr, "×1", w * 0.6, h / 2, h * 0.56, pal::text_white, pal::ink, lw * 1.4);
}

// A rarity badge of level L (0..4): a gem of rising worth on a round plate,
// with L + 1 small stars under it.
void rarity_badge(cairo_t* cr, int level, double w, double h) {
  const Ramp plates[5] = {pal::stone, pal::frost, pal::cloth_violet, pal::gold, pal::fire};
  const double s = std::min(w, h), lw = std::max(1.0, s / 22);
  ball(cr, w / 2, h / 2, s * 0.46, s * 0.46, plates[level], lw);
  const double gx = w / 2, gy = h * 0.42, gr = s * 0.24;
  cairo_new_path(cr);
  cairo_move_to(cr, gx, gy - gr);
  cairo_line_to(cr, gx + gr * 0.85, gy - gr * 0.2);
  cairo_line_to(cr, gx, gy + gr);
  cairo_line_to(cr, gx - gr * 0.85, gy - gr * 0.2);
  cairo_close_path(cr);
  vgrad(cr, gy - gr, gy + gr, pal::text_white, plates[level].mid);
  fill_ink(cr, lw);
  const int n = level + 1;
  for (int k = 0; k < n; ++k) {
    const double x = w / 2 + (k - (n - 1) / 2.0) * s * 0.15;
    star(cr, x, h * 0.8, 5, s * 0.075, s * 0.032, -kPi / 2);
    set(cr, pal::gold.light);
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
}

}  // namespace

bool point_shop_icon(cairo_t* cr, int n, double w, double h) {
  const double s = std::min(w, h);
  switch (n) {
    case 80: {  // "Try a Creation Pot!": a small glowing pot
      cauldron(cr, w / 2, h * 0.6, s * 0.34, pal::fire, std::max(1.0, s / 22));
      return true;
    }
    case 82: {  // "Purchase items": a bag with a violet gem on it
      cairo_save(cr);
      cairo_translate(cr, (w - s) / 2, (h - s) / 2);
      item(cr, s, s, Item::Bag, 2);
      cairo_restore(cr);
      return true;
    }
    case 265: {  // the Creation Ticket: a gold ticket with a star, notched at both ends
      const double lw = std::max(1.0, s / 20);
      const double x = w * 0.08, y = h * 0.24, tw = w * 0.84, th = h * 0.52;
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + tw, y);
      cairo_arc_negative(cr, x + tw, y + th / 2, th * 0.18, -kPi / 2, kPi / 2);
      cairo_line_to(cr, x + tw, y + th);
      cairo_line_to(cr, x, y + th);
      cairo_arc_negative(cr, x, y + th / 2, th * 0.18, kPi / 2, -kPi / 2);
      cairo_close_path(cr);
      vgrad(cr, y, y + th, pal::gold.light, pal::gold.mid);
      fill_ink(cr, lw);
      star(cr, w / 2, h / 2, 5, th * 0.32, th * 0.14, -kPi / 2);
      set(cr, pal::cloth_red.mid);
      cairo_fill(cr);
      return true;
    }
    default: return false;
  }
}

bool pot_sheet_pattern(cairo_t* cr, const std::string& file, int n, double w, double h) {
  if (file == "set_020" && n >= 0 && n <= 2) {
    pot_picture(cr, n, w, h);
    return true;
  }
  if (file == "set_026" && n >= 0 && n <= 4) {
    switch (n) {
      case 0: draw_button(cr, w, h, pal::cloth_red, Item::Sword, "×1", "100"); break;
      case 1: draw_button(cr, w, h, pal::cloth_red, Item::Sword, "×11", "1000"); break;
      case 2: draw_button(cr, w, h, pal::cloth_blue, Item::Helmet, "×1", "100"); break;
      case 3: draw_button(cr, w, h, pal::cloth_blue, Item::Helmet, "×11", "1000"); break;
      default: gift_button(cr, w, h); break;
    }
    return true;
  }
  // The rarity badges 362-366 of the sheet that starts at pattern 358.
  if (file == "set_005" && n >= 4 && n <= 8) {
    rarity_badge(cr, n - 4, w, h);
    return true;
  }
  return false;
}

}  // namespace mhtools::art
