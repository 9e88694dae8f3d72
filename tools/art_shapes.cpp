/*
 * Paints items, element signs, monsters, people, field props, vehicles and stone fixtures as cairo
 * vector shapes. Shapes are placed either as fractions of w and h or in fixed units under a scaled
 * transform, and each one is built as a path, given a source and then filled and inked. Painting
 * order is the only depth there is, so later parts cover earlier ones. look_of turns a character
 * number into colours and a hair style for both bust and field_figure, which keeps a character
 * alike in the two. Calls share nothing but the cairo context and fixed tables.
 */
#include "tools/art_shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/art.h"

namespace mhtools::art {
using namespace paint;

namespace {

void flat(cairo_t* cr, Col fill, Col ink, double lw) {
  set(cr, fill);
  // The source has to be set before this call, since fill_ink paints the path with whatever source
  // is current. The ink colour is handed on here, while shade leaves it to the default.
  fill_ink(cr, lw, ink);
}

// Fills the current path with a ramp top-left light to bottom-right dark.
void shade(cairo_t* cr, const Ramp& r, double w, double h, double lw) {
  // The gradient axis runs from (0, 0) to (w, h) in user space, not across the bounds of the path.
  // Pieces shaded with the same w and h therefore share one light: in a 100 x 100 icon a piece at
  // the lower right comes out darker than one at the upper left, even with the same ramp.
  ramp_source(cr, cairo_pattern_create_linear(0, 0, w, h), r, 0.5);
  fill_ink(cr, lw);
}

// Draws two eyes at cx - gap and cx + gap. A gap of 0 puts both on the same spot, which is how the
// side views get a single eye. The pupils are shifted right and down on both sides alike, not
// mirrored, so the pair looks one way. With r = 10 the white is 10 x 11.5 and the pupil 5.5 x 7,
// moved by 2 and 1.5, which keeps it inside the white.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, Col white, Col pupil) {
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * gap, cy, r, r * 1.15);
    set(cr, white);
    cairo_fill(cr);
    ellipse(cr, cx + s * gap + r * 0.2, cy + r * 0.15, r * 0.55, r * 0.7);
    set(cr, pupil);
    cairo_fill(cr);
  }
}

}  // namespace

// ---- items -----------------------------------------------------------------------

void item(cairo_t* cr, double w, double h, Item kind, int v) {
  // The ink width follows the shorter side and never drops below 1: a 44 x 44 icon gets 2, a 16 x
  // 16 one gets 1 instead of about 0.73.
  const double lw = std::max(1.0, std::min(w, h) / 22);
  // v changes colours only, never outlines, and kinds that do not read it look the same for every
  // v. An odd v gives the sword a gold guard, an even one a wooden guard.
  const Ramp blade = pal::metal, hilt = v % 2 ? pal::gold : pal::wood;
  cairo_save(cr);
  switch (kind) {
    case Item::Sword:
      poly(cr, {0.78, 0.1, 0.9, 0.1, 0.9, 0.22, 0.42, 0.7, 0.3, 0.58}, w, h);
      shade(cr, blade, w, h, lw);
      poly(cr, {0.22, 0.56, 0.32, 0.5, 0.5, 0.68, 0.44, 0.78}, w, h);
      shade(cr, hilt, w, h, lw);
      poly(cr, {0.36, 0.68, 0.42, 0.74, 0.2, 0.92, 0.13, 0.86}, w, h);
      shade(cr, pal::wood, w, h, lw);
      break;
    case Item::Shield:
      curves(cr,
             {0.5, 0.1, 0.7, 0.18, 0.82, 0.16, 0.86, 0.16, 0.86, 0.6, 0.7, 0.8, 0.5, 0.92,
              0.3, 0.8, 0.14, 0.6, 0.14, 0.16, 0.18, 0.16, 0.3, 0.18, 0.5, 0.1},
             w, h);
      shade(cr, v % 2 ? pal::cloth_red : pal::cloth_blue, w, h, lw);
      poly(cr, {0.5, 0.28, 0.62, 0.5, 0.5, 0.74, 0.38, 0.5}, w, h);
      shade(cr, pal::gold, w, h, lw * 0.7);
      break;
    case Item::Potion: {
      // The liquid repeats every three variants: v = 0 is red, 1 frost, 2 wind, and 3 is red
      // again.
      const Ramp liquid = v % 3 == 0 ? pal::cloth_red : v % 3 == 1 ? pal::frost : pal::wind;
      ball(cr, 0.5 * w, 0.62 * h, 0.3 * w, 0.28 * h, liquid, lw);
      rrect(cr, 0.4 * w, 0.18 * h, 0.2 * w, 0.2 * h, 0.03 * w);
      shade(cr, pal::sky, w, h, lw);
      rrect(cr, 0.37 * w, 0.1 * h, 0.26 * w, 0.1 * h, 0.03 * w);
      shade(cr, pal::wood, w, h, lw);
      ellipse(cr, 0.4 * w, 0.54 * h, 0.06 * w, 0.09 * h);
      set(cr, Col{1, 1, 1, 0.7});
      cairo_fill(cr);
      break;
    }
    case Item::Gem: {
      const Ramp g = ramp_of(v * 3 + 1);
      poly(cr, {0.5, 0.1, 0.85, 0.38, 0.5, 0.9, 0.15, 0.38}, w, h);
      shade(cr, g, w, h, lw);
      // The facet shares its top and bottom points with the outer stone and is filled without ink,
      // so it reads as a lighter face and not as a second gem.
      poly(cr, {0.5, 0.1, 0.62, 0.38, 0.5, 0.9, 0.38, 0.38}, w, h);
      set(cr, with_alpha(g.light, 0.6));
      cairo_fill(cr);
      break;
    }
    case Item::Herb:
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Moving the origin to the root of the plant makes each leaf turn about that point. The
        // angles are -0.6, 0 and 0.6 radians, and the inner save and restore keep one leaf's turn
        // from adding to the next.
        cairo_translate(cr, 0.5 * w, 0.85 * h);
        cairo_rotate(cr, (i - 1) * 0.6);
        ellipse(cr, 0, -0.32 * h, 0.13 * w, 0.3 * h);
        shade(cr, pal::grass, w * 0.3, h * 0.6, lw);
        cairo_restore(cr);
      }
      break;
    case Item::Scroll:
      rrect(cr, 0.2 * w, 0.22 * h, 0.6 * w, 0.56 * h, 0.04 * w);
      shade(cr, pal::earth, w, h, lw);
      for (double y : {0.2, 0.8}) {
        ellipse(cr, 0.5 * w, y * h, 0.34 * w, 0.07 * h);
        shade(cr, pal::wood, w, h, lw);
      }
      set(cr, pal::ink);
      cairo_set_line_width(cr, lw * 0.7);
      for (double y : {0.38, 0.5, 0.62}) {
        cairo_move_to(cr, 0.3 * w, y * h);
        cairo_line_to(cr, 0.7 * w, y * h);
      }
      cairo_stroke(cr);
      break;
    case Item::Key:
      cairo_new_path(cr);
      cairo_arc(cr, 0.32 * w, 0.34 * h, 0.18 * std::min(w, h), 0, 2 * M_PI);
      // Without a new sub-path cairo would join the outer circle to the inner one with a straight
      // line. The inner arc is traced backwards, so under the winding rule it cancels the outer
      // one and leaves the eye of the key open.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 0.32 * w, 0.34 * h, 0.08 * std::min(w, h), 2 * M_PI, 0);
      shade(cr, pal::gold, w, h, lw);
      poly(cr, {0.42, 0.44, 0.5, 0.38, 0.88, 0.76, 0.8, 0.84}, w, h);
      shade(cr, pal::gold, w, h, lw);
      poly(cr, {0.7, 0.66, 0.78, 0.58, 0.84, 0.64, 0.76, 0.72}, w, h);
      shade(cr, pal::gold, w, h, lw);
      break;
    case Item::Coins:
      // Counts down so that the highest coin is painted first and the lowest lies in front: i = 2
      // is centred at (0.64, 0.38), i = 0 at (0.36, 0.7).
      for (int i = 2; i >= 0; --i) {
        ellipse(cr, (0.36 + 0.14 * i) * w, (0.7 - 0.16 * i) * h, 0.22 * w, 0.14 * h);
        shade(cr, pal::gold, w, h, lw);
      }
      break;
    case Item::Ring:
      cairo_new_path(cr);
      ellipse(cr, 0.5 * w, 0.6 * h, 0.3 * w, 0.26 * h);
      // Both ellipses have to be in the path when shade fills it, and even-odd then leaves the
      // inner one empty whichever way each is traced. The winding rule is set again before the
      // stone, so the special rule covers the band alone.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      ellipse(cr, 0.5 * w, 0.62 * h, 0.2 * w, 0.16 * h);
      shade(cr, pal::gold, w, h, lw);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      poly(cr, {0.5, 0.16, 0.64, 0.3, 0.5, 0.42, 0.36, 0.3}, w, h);
      shade(cr, ramp_of(v + 5), w, h, lw);
      break;
    case Item::Bow:
      cairo_new_path(cr);
      cairo_set_line_width(cr, lw * 3);
      set(cr, pal::ink);
      cairo_move_to(cr, 0.25 * w, 0.12 * h);
      cairo_curve_to(cr, 0.9 * w, 0.25 * h, 0.9 * w, 0.75 * h, 0.25 * w, 0.88 * h);
      // The same curve is stroked twice, so the path must survive the first stroke. Ink at 3 lw
      // under wood at 1.6 lw leaves a rim of 0.7 lw on each side, which outlines a line that has
      // no area to fill.
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, lw * 1.6);
      set(cr, pal::wood.mid);
      cairo_stroke(cr);
      cairo_set_line_width(cr, lw * 0.6);
      set(cr, pal::metal.light);
      cairo_move_to(cr, 0.25 * w, 0.12 * h);
      cairo_line_to(cr, 0.25 * w, 0.88 * h);
      cairo_stroke(cr);
      break;
    case Item::Staff:
      poly(cr, {0.2, 0.9, 0.14, 0.84, 0.62, 0.34, 0.68, 0.4}, w, h);
      shade(cr, pal::wood, w, h, lw);
      ball(cr, 0.7 * w, 0.28 * h, 0.16 * w, 0.16 * h, ramp_of(v + 2), lw);
      break;
    case Item::Axe:
      poly(cr, {0.22, 0.9, 0.14, 0.84, 0.6, 0.22, 0.68, 0.28}, w, h);
      shade(cr, pal::wood, w, h, lw);
      curves(cr, {0.5, 0.2, 0.7, 0.05, 0.92, 0.2, 0.9, 0.42, 0.78, 0.38, 0.68, 0.42, 0.62, 0.38}, w, h);
      shade(cr, pal::metal, w, h, lw);
      break;
    case Item::Helmet:
      cairo_new_path(cr);
      // With y pointing down, angles from pi to 2 pi pass over the top, so this half circle is the
      // dome. The two lines that follow add the straight lower part.
      cairo_arc(cr, 0.5 * w, 0.62 * h, 0.34 * w, M_PI, 2 * M_PI);
      cairo_line_to(cr, 0.84 * w, 0.78 * h);
      cairo_line_to(cr, 0.16 * w, 0.78 * h);
      cairo_close_path(cr);
      shade(cr, pal::metal, w, h, lw);
      rrect(cr, 0.12 * w, 0.62 * h, 0.76 * w, 0.1 * h, 0.03 * w);
      shade(cr, pal::gold, w, h, lw);
      break;
    case Item::Boots:
      for (int i = 0; i < 2; ++i) {
        const double dx = i * 0.22;
        poly(cr, {0.22 + dx, 0.2, 0.44 + dx, 0.2, 0.44 + dx, 0.66, 0.62 + dx, 0.7, 0.62 + dx, 0.84, 0.22 + dx, 0.84},
             w, h);
        shade(cr, pal::wood, w, h, lw);
      }
      break;
    case Item::Book:
      rrect(cr, 0.2 * w, 0.14 * h, 0.6 * w, 0.72 * h, 0.05 * w);
      shade(cr, v % 2 ? pal::cloth_violet : pal::cloth_red, w, h, lw);
      rrect(cr, 0.26 * w, 0.76 * h, 0.54 * w, 0.08 * h, 0.02 * w);
      flat(cr, hex(0xfff6e0), pal::ink, lw * 0.6);
      poly(cr, {0.5, 0.3, 0.58, 0.44, 0.5, 0.58, 0.42, 0.44}, w, h);
      shade(cr, pal::gold, w, h, lw * 0.6);
      break;
    case Item::Bomb:
      ball(cr, 0.46 * w, 0.6 * h, 0.3 * w, 0.3 * h, Ramp{hex(0x8a8fa0), hex(0x3c4050), hex(0x15171f)}, lw);
      cairo_set_line_width(cr, lw * 1.5);
      set(cr, pal::wood.mid);
      cairo_move_to(cr, 0.6 * w, 0.34 * h);
      cairo_curve_to(cr, 0.66 * w, 0.18 * h, 0.76 * w, 0.2 * h, 0.8 * w, 0.14 * h);
      cairo_stroke(cr);
      ball(cr, 0.82 * w, 0.13 * h, 0.07 * w, 0.07 * h, pal::fire, lw * 0.5);
      break;
    case Item::Armor:
      poly(cr, {0.3, 0.14, 0.42, 0.2, 0.58, 0.2, 0.7, 0.14, 0.88, 0.28, 0.78, 0.46, 0.72, 0.42, 0.72, 0.86, 0.28, 0.86,
                0.28, 0.42, 0.22, 0.46, 0.12, 0.28},
           w, h);
      shade(cr, v % 2 ? pal::metal : pal::cloth_green, w, h, lw);
      break;
    case Item::Bag:
      curves(cr, {0.36, 0.3, 0.05, 0.6, 0.15, 0.9, 0.5, 0.9, 0.85, 0.9, 0.95, 0.6, 0.64, 0.3}, w, h);
      shade(cr, pal::earth, w, h, lw);
      rrect(cr, 0.32 * w, 0.2 * h, 0.36 * w, 0.12 * h, 0.04 * w);
      shade(cr, pal::cloth_red, w, h, lw);
      break;
    case Item::Gear: {
      star(cr, 0.5 * w, 0.5 * h, 8, 0.4 * std::min(w, h), 0.3 * std::min(w, h), 0);  // eight teeth
      // Starts the hub on its own, so no line runs to it from the teeth. It is traced with falling
      // angles, as in the key, to cut a hole under the winding rule.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 0.5 * w, 0.5 * h, 0.12 * std::min(w, h), 2 * M_PI, 0);
      shade(cr, pal::metal, w, h, lw);
      break;
    }
    case Item::Star: {
      // The centre sits a little below the middle because a star with one point up reaches its
      // full radius upwards but less downwards: 0.53 - 0.42 leaves 0.11 above, and the lower
      // points end near 0.87.
      star(cr, 0.5 * w, 0.53 * h, 5, 0.42 * std::min(w, h), 0.18 * std::min(w, h), -M_PI / 2);
      shade(cr, pal::light, w, h, lw);
      break;
    }
    case Item::Heart:
    // Any value without a case of its own also draws the heart, so a stray kind still gives a
    // picture.
    default:
      curves(cr, {0.5, 0.86, 0.1, 0.58, 0.1, 0.2, 0.5, 0.34, 0.9, 0.2, 0.9, 0.58, 0.5, 0.86}, w, h);
      shade(cr, pal::cloth_red, w, h, lw);
      break;
  }
  cairo_restore(cr);
}

// Splits n into a kind (the remainder) and a variant (the quotient). Adding kinds before the
// second remainder keeps the kind in range for negative n, as C++ remainders take the sign of n:
// -1 gives the last kind. With K kinds, n = K + 1 is kind 1 in variant 1.
void item_icon(cairo_t* cr, double w, double h, int n) {
  const int kinds = static_cast<int>(Item::Count);
  item(cr, w, h, static_cast<Item>(((n % kinds) + kinds) % kinds), n / kinds);
}

void element_icon(cairo_t* cr, double w, double h, int e) {
  static const Ramp* ramps[] = {&pal::fire, &pal::frost, &pal::wind, &pal::earth, &pal::stone};
  // The clamp guards only this table lookup; the switch below sees e as it came in. An e of 4 or
  // more therefore gives the stone ball with the plain sparkle.
  const Ramp& r = *ramps[std::clamp(e, 0, 4)];
  const double lw = std::max(1.0, w / 24), m = std::min(w, h);
  ball(cr, w / 2, h / 2, m * 0.46, m * 0.46, r, lw);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // From here the sign is drawn in a box of 100 units centred on the ball, so its coordinates need
  // no w or h. For a 48 x 48 icon one unit is 0.48, and a tip at -30 ends 14.4 above the centre,
  // inside the ball's radius of about 22.
  cairo_scale(cr, m / 100, m / 100);
  cairo_new_path(cr);
  switch (e) {
    case 0:  // a flame
      cairo_move_to(cr, 0, -30);
      cairo_curve_to(cr, 22, -6, 22, 24, 0, 26);
      cairo_curve_to(cr, -22, 24, -22, -4, -6, -12);
      cairo_curve_to(cr, -4, -2, 2, 0, 0, -30);
      break;
    case 1:  // a drop
      cairo_move_to(cr, 0, -30);
      cairo_curve_to(cr, 14, -10, 22, 4, 20, 12);
      cairo_curve_to(cr, 18, 28, -18, 28, -20, 12);
      cairo_curve_to(cr, -22, 4, -14, -10, 0, -30);
      break;
    case 2:  // a swirl of wind: three leaves
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Points are transformed when they are added, and cairo_restore puts back the rotation but
        // not the path. The three leaves, turned by 0, 120 and 240 degrees, thus stay together in
        // one path for the fill and stroke below.
        cairo_rotate(cr, i * 2 * M_PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 10, -10, 22, -14, 26, -26);
        cairo_curve_to(cr, 10, -24, 0, -16, 0, 0);
        cairo_restore(cr);
      }
      break;
    case 3:  // a rock
      cairo_move_to(cr, -24, 18);
      cairo_line_to(cr, -16, -10);
      cairo_line_to(cr, 0, -24);
      cairo_line_to(cr, 18, -12);
      cairo_line_to(cr, 26, 18);
      cairo_close_path(cr);
      break;
    default:  // none: a plain four-point sparkle
      star(cr, 0, 0, 4, 28, 8, -M_PI / 2);
      break;
  }
  set(cr, Col{1, 1, 1, 0.92});
  // Keeps the path for the dark outline. The stroke width of 3 is in the scaled units, so the line
  // grows with the icon: about 1.44 at 48 x 48.
  cairo_fill_preserve(cr);
  set(cr, r.dark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---- monsters -------------------------------------------------------------------------

MonsterInks monster_inks(const Ramp& r) {
  // The values are matched to the fields by position, and they are all colours, so a swapped pair
  // would still compile. Only the first three come from the ramp; outline, eyes, accents and horn
  // are the same for every monster built here.
  return {r.mid, r.light, r.dark, pal::ink, hex(0xffffff), pal::ink, hex(0xf4e6c4), hex(0xc9ad7c), hex(0xf1ead8)};
}

// f picks the family, wrapping at kMonsterFamilies, and v matters only by being odd, which gives
// slime, beetle and mushroom a horn. Colours come from k and the ink width from the caller, so one
// figure can be drawn in many palettes. The lambdas take fractions of w and h and scale them on
// the way to the helpers.
void monster(cairo_t* cr, double w, double h, int f, int v, const MonsterInks& k, double lw) {
  cairo_save(cr);
  // Finishes the path that was just built, with the family's own outline colour. Build the shape
  // first, then call this.
  const auto body = [&](Col c) {
    set(cr, c);
    fill_ink(cr, lw, k.outline);
  };
  const auto blob = [&](double cx, double cy, double rx, double ry, Col c) {
    ellipse(cr, cx * w, cy * h, rx * w, ry * h);
    body(c);
  };
  const auto shine = [&](double cx, double cy, double rx, double ry) {
    ellipse(cr, cx * w, cy * h, rx * w, ry * h);
    set(cr, k.light);
    cairo_fill(cr);
  };
  // Gap and radius both scale with w, so the eyes keep their proportions when h differs from w.
  const auto eye2 = [&](double cx, double cy, double gap, double r) { eyes(cr, cx * w, cy * h, gap * w, r * w, k.eye, k.pupil); };
  const bool horned = v % 2 == 1;
  switch (f % kMonsterFamilies) {
    case 0:  // slime: a drop-shaped jelly
      curves(cr,
             {0.5, 0.12, 0.62, 0.38, 0.92, 0.52, 0.9, 0.76, 0.88, 0.92, 0.12, 0.92, 0.1, 0.76,
              0.08, 0.52, 0.38, 0.38, 0.5, 0.12},
             w, h);
      body(k.body);
      shine(0.34, 0.52, 0.06, 0.1);
      eye2(0.5, 0.64, 0.12, 0.07);
      break;
    case 1:  // bat: wings spread
      poly(cr, {0.5, 0.45, 0.05, 0.25, 0.12, 0.55, 0.02, 0.7, 0.3, 0.62, 0.5, 0.7, 0.7, 0.62, 0.98, 0.7, 0.88, 0.55,
                0.95, 0.25},
           w, h);
      body(k.accent_shade);
      blob(0.5, 0.55, 0.17, 0.18, k.body);
      poly(cr, {0.38, 0.42, 0.36, 0.22, 0.46, 0.38}, w, h);
      body(k.body);
      poly(cr, {0.62, 0.42, 0.64, 0.22, 0.54, 0.38}, w, h);
      body(k.body);
      eye2(0.5, 0.53, 0.07, 0.05);
      break;
    case 2:  // wolf: a four-legged beast seen from the side
      // The legs come first so that the body covers their tops: they start at 0.6 while the body
      // reaches down to 0.73. The lighter body over shaded legs sets the two apart.
      for (double x : {0.28, 0.4, 0.62, 0.74}) {
        rrect(cr, x * w, 0.6 * h, 0.08 * w, 0.3 * h, 0.03 * w);
        body(k.shade);
      }
      blob(0.5, 0.56, 0.32, 0.17, k.body);
      poly(cr, {0.18, 0.5, 0.04, 0.3, 0.12, 0.62}, w, h);
      body(k.body);
      blob(0.78, 0.4, 0.16, 0.14, k.body);
      poly(cr, {0.74, 0.3, 0.74, 0.12, 0.84, 0.28}, w, h);
      body(k.body);
      poly(cr, {0.86, 0.4, 0.98, 0.46, 0.86, 0.52}, w, h);
      body(k.accent);
      // Gap 0 stacks both eyes into one, as the head is seen from the side. The bird, snake, fish
      // and dragon do the same.
      eyes(cr, 0.84 * w, 0.37 * h, 0, 0.04 * w, k.eye, k.pupil);
      break;
    case 3:  // bird: round body, wing, beak
      blob(0.48, 0.56, 0.3, 0.26, k.body);
      blob(0.4, 0.58, 0.16, 0.12, k.accent);
      poly(cr, {0.74, 0.42, 0.96, 0.48, 0.74, 0.54}, w, h);
      body(k.horn);
      poly(cr, {0.2, 0.5, 0.02, 0.4, 0.1, 0.62}, w, h);
      body(k.shade);
      eyes(cr, 0.64 * w, 0.44 * h, 0, 0.05 * w, k.eye, k.pupil);
      for (double x : {0.42, 0.54}) {
        poly(cr, {x, 0.8, x + 0.03, 0.8, x + 0.05, 0.95, x - 0.03, 0.95}, w, h);
        body(k.horn);
      }
      break;
    case 4:  // beetle: shell and legs
      cairo_set_line_width(cr, lw * 1.5);
      set(cr, k.outline);
      for (int i = 0; i < 3; ++i) {
        const double y = (0.5 + 0.14 * i) * h;
        cairo_move_to(cr, 0.2 * w, y);
        cairo_line_to(cr, 0.06 * w, y + 0.08 * h);
        cairo_move_to(cr, 0.8 * w, y);
        cairo_line_to(cr, 0.94 * w, y + 0.08 * h);
      }
      // One stroke draws all six legs gathered by the loop. It has to come before the shell, which
      // then overlaps the inner ends of the lines.
      cairo_stroke(cr);
      blob(0.5, 0.3, 0.16, 0.12, k.shade);
      blob(0.5, 0.62, 0.32, 0.3, k.body);
      cairo_move_to(cr, 0.5 * w, 0.34 * h);
      cairo_line_to(cr, 0.5 * w, 0.92 * h);
      set(cr, k.outline);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      shine(0.38, 0.5, 0.06, 0.08);
      // The horn goes on before the eyes here. Slime and mushroom get theirs after the switch, at
      // a height that fits their tops.
      if (horned) {
        poly(cr, {0.46, 0.2, 0.5, 0.02, 0.54, 0.2}, w, h);
        body(k.horn);
      }
      eye2(0.5, 0.28, 0.08, 0.035);
      break;
    case 5:  // mushroom: cap with spots on a stem
      rrect(cr, 0.34 * w, 0.5 * h, 0.32 * w, 0.42 * h, 0.1 * w);
      body(k.accent);
      cairo_new_path(cr);
      cairo_arc(cr, 0.5 * w, 0.54 * h, 0.42 * w, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      body(k.body);
      // The comparison with 0.5 is exact because x comes from the same literal in the list. It
      // lifts the middle spot to 0.28, following the curve of the cap, while the outer two sit at
      // 0.42.
      for (double x : {0.3, 0.5, 0.7}) blob(x, x == 0.5 ? 0.28 : 0.42, 0.06, 0.05, k.light);
      eye2(0.5, 0.68, 0.07, 0.045);
      break;
    case 6:  // ghost: a floating sheet with a wavy hem
      cairo_new_path(cr);
      cairo_move_to(cr, 0.16 * w, 0.86 * h);
      cairo_line_to(cr, 0.16 * w, 0.42 * h);
      cairo_curve_to(cr, 0.16 * w, 0.02 * h, 0.84 * w, 0.02 * h, 0.84 * w, 0.42 * h);
      cairo_line_to(cr, 0.84 * w, 0.86 * h);
      // Walks the hem from right to left in four waves of 0.17: the ends fall at 0.67, 0.5, 0.33
      // and 0.16. That last one meets the left side where the path began, so changing the number
      // of waves means changing their width too.
      for (int i = 0; i < 4; ++i) {
        const double x0 = 0.84 - 0.17 * i;
        cairo_curve_to(cr, (x0 - 0.04) * w, 0.76 * h, (x0 - 0.13) * w, 0.96 * h, (x0 - 0.17) * w, 0.86 * h);
      }
      cairo_close_path(cr);
      body(k.light);
      ellipse(cr, 0.38 * w, 0.4 * h, 0.06 * w, 0.09 * h);
      ellipse(cr, 0.62 * w, 0.4 * h, 0.06 * w, 0.09 * h);
      set(cr, k.pupil);
      cairo_fill(cr);
      ellipse(cr, 0.5 * w, 0.6 * h, 0.07 * w, 0.05 * h);
      set(cr, k.shade);
      cairo_fill(cr);
      break;
    case 7:  // snake: coils and a raised head
      blob(0.48, 0.78, 0.36, 0.14, k.body);
      blob(0.5, 0.64, 0.26, 0.11, k.shade);
      cairo_new_path(cr);
      cairo_move_to(cr, 0.62 * w, 0.62 * h);
      cairo_curve_to(cr, 0.74 * w, 0.44 * h, 0.5 * w, 0.4 * h, 0.56 * w, 0.26 * h);
      cairo_line_to(cr, 0.7 * w, 0.3 * h);
      cairo_curve_to(cr, 0.66 * w, 0.42 * h, 0.86 * w, 0.5 * h, 0.74 * w, 0.66 * h);
      cairo_close_path(cr);
      body(k.body);
      blob(0.62, 0.22, 0.14, 0.1, k.body);
      eyes(cr, 0.66 * w, 0.2 * h, 0, 0.035 * w, k.eye, k.pupil);
      cairo_move_to(cr, 0.76 * w, 0.26 * h);
      cairo_line_to(cr, 0.86 * w, 0.3 * h);
      set(cr, k.accent_shade);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      break;
    case 8:  // plant: a biting flower on leaves
      for (int s : {-1, 1}) {
        ellipse(cr, (0.5 + s * 0.22) * w, 0.8 * h, 0.2 * w, 0.08 * h);
        body(k.shade);
      }
      rrect(cr, 0.46 * w, 0.44 * h, 0.08 * w, 0.42 * h, 0.03 * w);
      body(k.shade);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Six petals stand 60 degrees apart on a ring of 0.18 round (0.5, 0.34), the first at
        // (0.68, 0.34). The flower's centre is painted afterwards and hides where they overlap.
        blob(0.5 + 0.18 * std::cos(a), 0.34 + 0.18 * std::sin(a), 0.12, 0.12, k.accent);
      }
      blob(0.5, 0.34, 0.16, 0.16, k.body);
      eye2(0.5, 0.3, 0.07, 0.04);
      poly(cr, {0.42, 0.4, 0.58, 0.4, 0.5, 0.46}, w, h);
      body(k.pupil);
      break;
    case 9:  // golem: stacked stone blocks
      // The arms are painted before the torso and reach 0.02 under it on each side: 0.16 to 0.32
      // and 0.68 to 0.84 against a torso from 0.3 to 0.7. That overlap keeps gaps from showing at
      // the shoulders.
      for (double x : {0.16, 0.68}) {
        rrect(cr, x * w, 0.36 * h, 0.16 * w, 0.36 * h, 0.04 * w);
        body(k.shade);
      }
      rrect(cr, 0.3 * w, 0.34 * h, 0.4 * w, 0.42 * h, 0.06 * w);
      body(k.body);
      for (double x : {0.3, 0.54}) {
        rrect(cr, x * w, 0.76 * h, 0.16 * w, 0.18 * h, 0.03 * w);
        body(k.shade);
      }
      rrect(cr, 0.36 * w, 0.1 * h, 0.28 * w, 0.24 * h, 0.05 * w);
      body(k.body);
      ellipse(cr, 0.44 * w, 0.22 * h, 0.035 * w, 0.035 * h);
      ellipse(cr, 0.56 * w, 0.22 * h, 0.035 * w, 0.035 * h);
      set(cr, k.accent);
      cairo_fill(cr);
      break;
    case 10:  // fish: a leaping fish with fins
      poly(cr, {0.18, 0.5, 0.02, 0.3, 0.06, 0.5, 0.02, 0.7}, w, h);
      body(k.accent_shade);
      blob(0.52, 0.5, 0.34, 0.22, k.body);
      poly(cr, {0.44, 0.3, 0.58, 0.14, 0.64, 0.32}, w, h);
      body(k.accent_shade);
      blob(0.5, 0.58, 0.2, 0.08, k.accent);
      eyes(cr, 0.72 * w, 0.44 * h, 0, 0.05 * w, k.eye, k.pupil);
      break;
    // Takes every family number above 10. Wings and tail are painted first, then body, belly, head
    // and horns, so the joints lie under the nearer part.
    default:  // dragon: horned head, wings, tail
      poly(cr, {0.4, 0.4, 0.1, 0.1, 0.2, 0.4, 0.04, 0.46, 0.34, 0.56}, w, h);
      body(k.accent_shade);
      cairo_new_path(cr);
      cairo_move_to(cr, 0.3 * w, 0.74 * h);
      cairo_curve_to(cr, 0.1 * w, 0.8 * h, 0.06 * w, 0.92 * h, 0.2 * w, 0.94 * h);
      cairo_line_to(cr, 0.4 * w, 0.84 * h);
      cairo_close_path(cr);
      body(k.body);
      blob(0.48, 0.66, 0.22, 0.22, k.body);
      blob(0.5, 0.72, 0.12, 0.14, k.accent);
      blob(0.66, 0.34, 0.16, 0.14, k.body);
      poly(cr, {0.6, 0.24, 0.56, 0.04, 0.66, 0.2}, w, h);
      body(k.horn);
      poly(cr, {0.72, 0.22, 0.78, 0.04, 0.8, 0.24}, w, h);
      body(k.horn);
      eyes(cr, 0.72 * w, 0.32 * h, 0, 0.04 * w, k.eye, k.pupil);
      break;
  }
  // Only these two families share a horn, since both have their top near the middle of the upper
  // edge. It is drawn last, over the finished body, with its tip touching y = 0.
  if (horned && (f % kMonsterFamilies == 0 || f % kMonsterFamilies == 5)) {
    poly(cr, {0.46, 0.16, 0.5, 0.0, 0.54, 0.16}, w, h);
    body(k.horn);
  }
  cairo_restore(cr);
}

// ---- people ------------------------------------------------------------------------

Look look_of(int c) {
  static const Ramp hairs[] = {{hex(0xffe7a0), hex(0xe3b23e), hex(0x8c5a1a)}, {hex(0xa86a48), hex(0x6a3a24), hex(0x331a10)},
                               {hex(0xbfe0ff), hex(0x5f8fd8), hex(0x2a3e80)}, {hex(0xff9fb8), hex(0xd85a84), hex(0x7a2444)},
                               {hex(0x6a6a7a), hex(0x32323e), hex(0x15151c)}, {hex(0xf0f0f0), hex(0xbcbcc8), hex(0x6c6c7c)},
                               {hex(0xffb070), hex(0xd86a2a), hex(0x7a3410)}, {hex(0xa8e0a0), hex(0x4c9c58), hex(0x20502c)}};
  static const Ramp* cloths[] = {&pal::cloth_blue, &pal::cloth_red, &pal::cloth_green, &pal::cloth_violet, &pal::earth,
                                 &pal::metal, &pal::water, &pal::gold};
  // Negative numbers fall back to character 0, which keeps the table indexes below from going
  // negative.
  c = std::max(c, 0);
  const int n = c % 8, k = c / 8;
  // Cloth steps by 3 within a group of eight, and as 3 and 8 share no factor, all eight get
  // different cloth. k shifts cloth, eyes and style for the next group. c = 9 has n = 1 and k = 1:
  // hair 1, cloth (3 + 5 + 1) % 8 = 1, eyes from hair 4 and style (4 + 1) % 4 = 1. The whole
  // pattern repeats after 64 characters.
  return {hairs[n], *cloths[(n * 3 + k * 5 + 1) % 8], hairs[(n + 2 + k) % 8].dark, (c / 2 + k) % 4};
}

// Draws in a frame set up by the caller, with the face centred on (0, 0), y pointing down and the
// face 240 wide. bottom is where the clothes are cut off. The order matters: clothes, collar, back
// hair, neck, face. Call it before adding features and fringe, which would otherwise be painted
// over.
void head_and_shoulders(cairo_t* cr, const Look& lk, double lw, double bottom) {
  // Shoulders and clothes.
  cairo_new_path(cr);
  cairo_move_to(cr, -200, bottom);
  cairo_curve_to(cr, -200, 240, -150, 190, -60, 170);
  cairo_line_to(cr, 60, 170);
  cairo_curve_to(cr, 150, 190, 200, 240, 200, bottom);
  cairo_close_path(cr);
  vgrad(cr, 160, bottom, lk.cloth.light, lk.cloth.dark);
  fill_ink(cr, lw);
  // The collar opening is left as an open path. Cairo fills it as if it were closed but strokes
  // only the two drawn sides, so no line crosses the throat.
  cairo_new_path(cr);
  cairo_move_to(cr, -55, 170);
  cairo_line_to(cr, 0, 250);
  cairo_line_to(cr, 55, 170);
  set(cr, pal::skin.mid);
  fill_ink(cr, lw);
  // Hair behind the head.
  ellipse(cr, 0, -10, 150, 170 + 20 * (lk.style == 1));
  vgrad(cr, -180, 160, lk.hair.mid, lk.hair.dark);
  fill_ink(cr, lw);
  // Neck and face.
  rrect(cr, -35, 90, 70, 90, 20);
  set(cr, pal::skin.mid);
  fill_ink(cr, lw);
  ellipse(cr, 0, 0, 120, 138);
  rgrad(cr, -30, -30, 170, pal::skin.light, pal::skin.mid);
  fill_ink(cr, lw);
}

// Draws the front hair in the same frame as head_and_shoulders. The outline starts and ends at the
// left temple (-130, 10): first over the crown, then back along the lower edge. notch_y is read
// only by style 1 and edge_y only by the last style, so for styles 0 and 2 both may hold anything.
void fringe(cairo_t* cr, const Look& lk, double lw, double notch_y, double edge_y) {
  cairo_new_path(cr);
  cairo_move_to(cr, -130, 10);
  switch (lk.style) {
    case 0:
      cairo_curve_to(cr, -140, -150, 140, -170, 130, 10);
      cairo_curve_to(cr, 100, -60, 40, -70, 20, -40);
      cairo_curve_to(cr, 0, -80, -60, -80, -130, 10);
      break;
    case 1:
      cairo_curve_to(cr, -150, -170, 150, -170, 130, 10);
      cairo_line_to(cr, 80, -50);
      // notch_y is the height of the two pointed locks. bust passes -20, which lets them hang 40
      // below the parting at -60 and end just above the eyes, whose whites begin at -18.
      cairo_line_to(cr, 40, notch_y);
      cairo_line_to(cr, 0, -60);
      cairo_line_to(cr, -40, notch_y);
      cairo_line_to(cr, -80, -50);
      break;
    case 2:
      cairo_curve_to(cr, -120, -160, 120, -160, 130, -20);
      cairo_curve_to(cr, 40, -80, -60, -40, -130, 10);
      break;
    default:
      cairo_curve_to(cr, -160, -190, 160, -190, 130, 10);
      // edge_y is the height of the control points, not of the hair itself. The middle of the
      // curve lies at a quarter of 10 plus three quarters of edge_y, so -40 gives an edge at
      // -27.5.
      cairo_curve_to(cr, 120, edge_y, -120, edge_y, -130, 10);
      break;
  }
  cairo_close_path(cr);
  vgrad(cr, -170, 0, lk.hair.light, lk.hair.mid);
  fill_ink(cr, lw);
}

// Builds a portrait from look_of, head_and_shoulders and fringe, adding the features in between.
// full_body changes just the scale and the origin; the drawing is the same and its clothes always
// end at 420 units. With w = 500 and h = 720 it gives scale 1 and a face centre at 259, so the
// clothes end at about 679.
void bust(cairo_t* cr, double w, double h, int c, bool full_body) {
  const Look lk = look_of(c);
  // The smaller of the two ratios is used, so the figure keeps its proportions and fits the
  // tighter side: 250 x 440 without full_body gives min(0.5, 1) = 0.5.
  const double s = std::min(w / 500, h / (full_body ? 720 : 440)), lw = std::max(1.5, 5 * s);
  cairo_save(cr);
  cairo_translate(cr, w / 2, full_body ? h * 0.36 : h * 0.48);
  cairo_scale(cr, s, s);
  head_and_shoulders(cr, lk, lw, 420);
  // Eyes, brows, mouth, blush.
  for (int sd : {-1, 1}) {
    ellipse(cr, sd * 46, 10, 22, 28);
    set(cr, hex(0xffffff));
    fill_ink(cr, lw * 0.8);
    ellipse(cr, sd * 44, 14, 14, 20);
    set(cr, lk.eye);
    cairo_fill(cr);
    ellipse(cr, sd * 40, 6, 5, 6);
    set(cr, hex(0xffffff));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The outer end of the brow depends on c % 3: 0 puts it at -36, above the inner end at -32, 1
    // makes the brow level and 2 lowers it to -28. This gives characters a different expression
    // beyond what look_of chooses.
    strokes(cr, lk.hair.dark, lw * 1.4, {sd * 26.0, -32, sd * 66.0, -36.0 + 4 * (c % 3)});
    ellipse(cr, sd * 70, 56, 20, 9);
    set(cr, Col{1, 0.45, 0.5, 0.35});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -18, 74);
  cairo_curve_to(cr, -8, 84, 8, 84, 18, 74);
  set(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // Comes last so that the hair falls over the forehead and brows.
  fringe(cr, lk, lw, -20, -40);
  cairo_restore(cr);
}

// facing 0 is seen from the front, 2 from behind, and 1 from the side looking right. frame has two
// poses, zero and anything else. Colours come from look_of, but of the look only hair and cloth
// are used: the hair shape here depends on facing, not on the style.
void field_figure(cairo_t* cr, double w, double h, int c, int facing, int frame) {
  const Look lk = look_of(c);
  const double s = std::min(w / 120, h / 156), lw = std::max(1.0, 2.6 * s);
  cairo_save(cr);
  // Puts the origin at the middle of the lower edge, so the feet stay on the ground at every size
  // and all heights are negative. At 60 x 78 the scale is 0.5.
  cairo_translate(cr, w / 2, h);
  cairo_scale(cr, s, s);
  // Shadow.
  ellipse(cr, 0, -8, 30, 8);
  set(cr, Col{0, 0, 0, 0.25});
  cairo_fill(cr);
  const double step = frame ? 8 : -8;
  // Legs.
  for (int sd : {-1, 1}) {
    // Seen from the front or behind, the legs step by height. With step 8 the right leg gets dy =
    // 4 and stays at -44, the left gets -4 and starts at -48; both are 34 long, so the left foot
    // ends 4 higher.
    const double dy = facing == 1 ? 0 : sd * step * 0.5;
    // From the side the legs step by position instead. A nonzero frame sets them apart at x = -25
    // and 11, while frame 0 brings them almost together at -9 and -5.
    const double dx = facing == 1 ? sd * step : 0;
    rrect(cr, sd * 10 - 7 + dx, -44 + std::min(0.0, dy), 14, 36 - std::abs(dy) * 0.5, 5);
    set(cr, lk.cloth.dark);
    fill_ink(cr, lw);
  }
  // Body.
  rrect(cr, -24, -86, 48, 48, 14);
  vgrad(cr, -86, -38, lk.cloth.light, lk.cloth.mid);
  fill_ink(cr, lw);
  // Arms.
  for (int sd : {-1, 1}) {
    // From the side just one arm is drawn, in front of the body. Its swing has the opposite sign
    // to step and is damped to 0.3 below, so it moves 2.4 units up or down.
    if (facing == 1 && sd == -1) continue;
    const double sw = facing == 1 ? -step : sd * step * 0.4;
    rrect(cr, (facing == 1 ? -6 : sd * 24 - 7), -82 + sw * 0.3, 14, 34, 6);
    set(cr, lk.cloth.mid);
    fill_ink(cr, lw);
  }
  // Head.
  ellipse(cr, 0, -112, 32, 30);
  set(cr, facing == 2 ? lk.hair.mid : pal::skin.light);
  fill_ink(cr, lw);
  if (facing != 2) {
    // Hair cap and the face.
    cairo_new_path(cr);
    if (facing == 0) {
      cairo_move_to(cr, -33, -108);
      cairo_curve_to(cr, -36, -150, 36, -150, 33, -108);
      cairo_curve_to(cr, 16, -124, -16, -124, -33, -108);
    } else {
      cairo_move_to(cr, -33, -104);
      cairo_curve_to(cr, -36, -150, 36, -150, 30, -120);
      cairo_curve_to(cr, 4, -120, -10, -110, -20, -90);
      cairo_close_path(cr);
    }
    vgrad(cr, -145, -104, lk.hair.light, lk.hair.mid);
    fill_ink(cr, lw);
    set(cr, pal::ink);
    if (facing == 0) {
      // Both eyes go into one path and are filled together below, with the ink that was set before
      // this branch.
      for (int sd : {-1, 1}) ellipse(cr, sd * 11, -104, 4, 6);
    } else {
      ellipse(cr, 18, -106, 4, 6);
    }
    cairo_fill(cr);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, -33, -108);
    cairo_curve_to(cr, -36, -150, 36, -150, 33, -108);
    cairo_curve_to(cr, 30, -86, -30, -86, -33, -108);
    vgrad(cr, -145, -86, lk.hair.light, lk.hair.dark);
    fill_ink(cr, lw);
  }
  cairo_restore(cr);
}

// n wraps round the eight props, negative numbers included: 8 is the chest again and -1 is the
// bush.
void field_object(cairo_t* cr, double w, double h, int n) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  cairo_save(cr);
  switch (((n % 8) + 8) % 8) {
    case 0:  // chest
      rrect(cr, 0.12 * w, 0.42 * h, 0.76 * w, 0.46 * h, 0.04 * w);
      shade(cr, pal::wood, w, h, lw);
      curves(cr, {0.12, 0.48, 0.12, 0.18, 0.88, 0.18, 0.88, 0.48}, w, h);
      shade(cr, pal::wood, w, h, lw);
      rrect(cr, 0.44 * w, 0.42 * h, 0.12 * w, 0.16 * h, 0.02 * w);
      shade(cr, pal::gold, w, h, lw);
      break;
    case 1:  // barrel
      ellipse(cr, 0.5 * w, 0.56 * h, 0.32 * w, 0.38 * h);
      shade(cr, pal::wood, w, h, lw);
      // The hoops lie 0.22 above and below the barrel's centre at 0.56, where it is equally wide.
      // They reach slightly past the outline, so each hoop stands out from the wood.
      for (double y : {0.34, 0.78}) {
        cairo_move_to(cr, 0.22 * w, y * h);
        cairo_line_to(cr, 0.78 * w, y * h);
      }
      set(cr, pal::metal.dark);
      cairo_set_line_width(cr, lw * 2);
      cairo_stroke(cr);
      break;
    case 2:  // crate
      rrect(cr, 0.14 * w, 0.2 * h, 0.72 * w, 0.7 * h, 0.03 * w);
      shade(cr, pal::earth, w, h, lw);
      strokes(cr, pal::wood.dark, lw * 1.5,
              {0.14 * w, 0.2 * h, 0.86 * w, 0.9 * h, 0.86 * w, 0.2 * h, 0.14 * w, 0.9 * h});
      break;
    case 3:  // pot
      ball(cr, 0.5 * w, 0.6 * h, 0.32 * w, 0.3 * h, pal::earth, lw);
      rrect(cr, 0.34 * w, 0.22 * h, 0.32 * w, 0.12 * h, 0.04 * w);
      shade(cr, pal::earth, w, h, lw);
      break;
    case 4:  // signpost
      rrect(cr, 0.45 * w, 0.4 * h, 0.1 * w, 0.52 * h, 0.02 * w);
      shade(cr, pal::wood, w, h, lw);
      rrect(cr, 0.14 * w, 0.16 * h, 0.72 * w, 0.3 * h, 0.04 * w);
      shade(cr, pal::wood, w, h, lw);
      break;
    case 5:  // lamp post
      rrect(cr, 0.46 * w, 0.34 * h, 0.08 * w, 0.6 * h, 0.02 * w);
      shade(cr, pal::metal, w, h, lw);
      // The gradient fades to alpha 0 at the same radius as the circle filled with it, so the glow
      // has no visible rim. Keep the two radii equal. The lamp itself is painted afterwards, on
      // top of its glow.
      rgrad(cr, 0.5 * w, 0.24 * h, 0.3 * w, Col{1, 0.9, 0.5, 0.8}, Col{1, 0.9, 0.5, 0});
      cairo_arc(cr, 0.5 * w, 0.24 * h, 0.3 * w, 0, 2 * M_PI);
      cairo_fill(cr);
      ball(cr, 0.5 * w, 0.24 * h, 0.12 * w, 0.12 * h, pal::light, lw);
      break;
    case 6:  // rock
      poly(cr, {0.1, 0.88, 0.18, 0.46, 0.42, 0.26, 0.7, 0.32, 0.9, 0.6, 0.9, 0.88}, w, h);
      shade(cr, pal::stone, w, h, lw);
      break;
    default:  // bush
      // The middle ball comes last in the list so that it lies in front of the outer two, and it
      // sits higher to round off the bush.
      for (double x : {0.3, 0.7, 0.5}) ball(cr, x * w, (x == 0.5 ? 0.46 : 0.62) * h, 0.26 * w, 0.26 * h, pal::grass, lw);
      break;
  }
  cairo_restore(cr);
}

void herb_clump(cairo_t* cr, double w, double h) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  cairo_save(cr);
  ellipse(cr, 0.5 * w, 0.86 * h, 0.36 * w, 0.08 * h);
  set(cr, Col{0, 0, 0, 0.25});
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    // Spreads the tips along an arc in steps of 27 degrees. i = 4 points straight up with its tip
    // at (0.5 w, 0.3 h); i = 0 and 8 are at 162 and 378 degrees, where the sine is positive, so
    // their tips droop to about 0.95 h, below the root.
    const double a = M_PI * (0.9 + i * 0.15), x = 0.5 * w + 0.36 * w * std::cos(a), y = 0.8 * h + 0.5 * h * std::sin(a);
    vgrad(cr, y, 0.86 * h, pal::wind.light, pal::grass.dark);
    cairo_move_to(cr, 0.5 * w, 0.84 * h);
    cairo_curve_to(cr, (0.5 * w + x) / 2 - 0.06 * w, y + 0.1 * h, x - 0.04 * w, y + 0.04 * h, x, y);
    cairo_curve_to(cr, x + 0.05 * w, y + 0.08 * h, (0.5 * w + x) / 2 + 0.06 * w, y + 0.16 * h, 0.5 * w, 0.86 * h);
    cairo_close_path(cr);
    fill_ink(cr, lw);
  }
  const Ramp petal{hex(0xffffff), hex(0xf2f2ff), hex(0xb8b8d8)};
  for (double x : {0.3, 0.46, 0.62, 0.74}) {
    // Raises every second flower to 0.3 so that the four do not stand in a row. The exact
    // comparisons hold because x comes from the same literals.
    const double y = (x == 0.46 || x == 0.74) ? 0.3 : 0.4;
    ball(cr, x * w, y * h, 0.06 * w, 0.06 * h, petal, lw * 0.8);
    // A line width of 0 leaves the tiny gold centre without an ink ring, which would cover much of
    // it.
    ball(cr, x * w, y * h, 0.02 * w, 0.02 * h, pal::gold, 0);
  }
  // A glint: the clump can be picked.
  star(cr, 0.8 * w, 0.16 * h, 4, 0.1 * w, 0.03 * w, 0);
  set(cr, with_alpha(pal::light.light, 0.95));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The ship the party sails between the islands (image 108, cuts 253-258):
// a wooden hull under a white sail with a red band, riding a ring of foam
// that swells with the frame. View 0 from the front (sailing down), 1 from
// behind (sailing up), 2 from the side (sailing right; the left is drawn
// mirrored).
void sailing_ship(cairo_t* cr, double w, double h, int view, int frame) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  cairo_save(cr);
  // Any frame other than 0 counts as the second one. The foam then grows from 0.4 x 0.09 to 0.42 x
  // 0.11 while the ship itself stays still.
  const double swell = frame == 0 ? 0.0 : 0.02;
  ellipse(cr, 0.5 * w, 0.84 * h, (0.4 + swell) * w, (0.09 + swell) * h);
  set(cr, with_alpha(pal::light.light, 0.75));
  cairo_fill(cr);
  const bool side = view == 2;
  const double hx = side ? 0.42 : 0.26;  // half the hull's width
  cairo_new_path(cr);
  if (side) {
    cairo_move_to(cr, 0.08 * w, 0.6 * h);
    cairo_line_to(cr, 0.94 * w, 0.58 * h);
    cairo_curve_to(cr, 0.84 * w, 0.8 * h, 0.7 * w, 0.86 * h, 0.5 * w, 0.86 * h);
    cairo_curve_to(cr, 0.3 * w, 0.86 * h, 0.16 * w, 0.8 * h, 0.08 * w, 0.6 * h);
  } else {
    cairo_move_to(cr, (0.5 - hx) * w, 0.58 * h);
    cairo_line_to(cr, (0.5 + hx) * w, 0.58 * h);
    cairo_curve_to(cr, (0.5 + hx) * w, 0.78 * h, 0.6 * w, 0.88 * h, 0.5 * w, 0.9 * h);
    cairo_curve_to(cr, 0.4 * w, 0.88 * h, (0.5 - hx) * w, 0.78 * h, (0.5 - hx) * w, 0.58 * h);
  }
  cairo_close_path(cr);
  vgrad(cr, 0.58 * h, 0.88 * h, pal::wood.light, pal::wood.dark);
  fill_ink(cr, lw);
  // The mast and the sail.
  set(cr, pal::wood.dark);
  // The mast runs down to 0.6, past the deck line at 0.58, so no gap opens between them. The sail
  // is painted over it next.
  cairo_rectangle(cr, 0.48 * w, 0.1 * h, 0.04 * w, 0.5 * h);
  cairo_fill(cr);
  cairo_new_path(cr);
  if (side) {
    cairo_move_to(cr, 0.52 * w, 0.12 * h);
    cairo_curve_to(cr, 0.76 * w, 0.2 * h, 0.8 * w, 0.42 * h, 0.74 * w, 0.54 * h);
    cairo_line_to(cr, 0.52 * w, 0.54 * h);
  } else {
    cairo_move_to(cr, 0.22 * w, 0.16 * h);
    // This edge tells front from back. Controls at 0.2 make it sag to 0.19 in the middle when seen
    // from the front, and 0.12 makes it arch up to 0.13 from behind.
    cairo_curve_to(cr, 0.38 * w, (view == 0 ? 0.2 : 0.12) * h, 0.62 * w, (view == 0 ? 0.2 : 0.12) * h, 0.78 * w, 0.16 * h);
    cairo_line_to(cr, 0.74 * w, 0.52 * h);
    cairo_curve_to(cr, 0.6 * w, 0.56 * h, 0.4 * w, 0.56 * h, 0.26 * w, 0.52 * h);
  }
  cairo_close_path(cr);
  vgrad(cr, 0.12 * h, 0.56 * h, Col{1, 1, 0.98, 1}, Col{0.82, 0.84, 0.88, 1});
  fill_ink(cr, lw);
  set(cr, with_alpha(pal::cloth_red.mid, 0.9));
  // The band is a plain rectangle with no clipping to the sail. Seen from the front it starts at
  // 0.25, just inside the slanting edge, which lies near 0.24 at this height, so a change to the
  // sail's shape has to be carried over here.
  cairo_rectangle(cr, (side ? 0.53 : 0.25) * w, 0.3 * h, (side ? 0.24 : 0.5) * w, 0.06 * h);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The great bird, the third vehicle (image 110, cuts 210, 235 and 261): a
// tame white roc of the Peto pastures with teal wing tips and a saddle of
// red cloth, gliding low with its wings spread. It carries the party over
// the land, the shallows and the heights but never far out over the open
// sea, and settles on grass, beaches and paths. View 0 from the front
// (flying down), 1 from behind (flying up), 2 from the side facing left (the
// right is drawn mirrored). The saddle is empty: the field draws the rider.
void great_bird(cairo_t* cr, double w, double h, int view) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  const Col white{0.97, 0.96, 0.92, 1}, grey{0.74, 0.76, 0.8, 1};
  cairo_save(cr);
  ellipse(cr, 0.5 * w, 0.9 * h, 0.3 * w, 0.06 * h);
  set(cr, Col{0, 0, 0, 0.22});
  cairo_fill(cr);
  // Every x is written as 0.5 + s times an offset, so the sign of s alone mirrors the wing. The
  // tip reaches 0.02 or 0.98 of the width. The shading is vertical and thus the same on both
  // sides, and the coloured tip is filled without ink on top of it.
  const auto wing = [&](double s) {  // one spread wing, s = -1 left, 1 right
    cairo_new_path(cr);
    cairo_move_to(cr, (0.5 + s * 0.1) * w, 0.5 * h);
    cairo_curve_to(cr, (0.5 + s * 0.26) * w, 0.3 * h, (0.5 + s * 0.4) * w, 0.3 * h, (0.5 + s * 0.48) * w, 0.36 * h);
    cairo_curve_to(cr, (0.5 + s * 0.42) * w, 0.46 * h, (0.5 + s * 0.36) * w, 0.5 * h, (0.5 + s * 0.3) * w, 0.58 * h);
    cairo_curve_to(cr, (0.5 + s * 0.22) * w, 0.62 * h, (0.5 + s * 0.14) * w, 0.62 * h, (0.5 + s * 0.1) * w, 0.5 * h);
    cairo_close_path(cr);
    vgrad(cr, 0.3 * h, 0.62 * h, white, grey);
    fill_ink(cr, lw);
    poly(cr, {0.5 + s * 0.4, 0.32, 0.5 + s * 0.48, 0.36, 0.5 + s * 0.38, 0.5}, w, h);
    set(cr, pal::water.mid);
    cairo_fill(cr);
  };
  if (view == 2) {
    // Side: the far wing raised behind the body, the head to the left.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.46 * w, 0.5 * h);
    cairo_curve_to(cr, 0.52 * w, 0.22 * h, 0.7 * w, 0.12 * h, 0.86 * w, 0.14 * h);
    cairo_curve_to(cr, 0.8 * w, 0.3 * h, 0.74 * w, 0.46 * h, 0.66 * w, 0.56 * h);
    cairo_close_path(cr);
    vgrad(cr, 0.12 * h, 0.56 * h, grey, white);
    fill_ink(cr, lw);
    poly(cr, {0.78, 0.14, 0.86, 0.14, 0.8, 0.28}, w, h);
    set(cr, pal::water.mid);
    cairo_fill(cr);
    ellipse(cr, 0.54 * w, 0.62 * h, 0.3 * w, 0.14 * h);  // the body
    vgrad(cr, 0.48 * h, 0.76 * h, white, grey);
    fill_ink(cr, lw);
    poly(cr, {0.8, 0.58, 0.96, 0.5, 0.94, 0.7}, w, h);  // the tail
    vgrad(cr, 0.5 * h, 0.7 * h, white, pal::water.mid);
    fill_ink(cr, lw);
    ellipse(cr, 0.2 * w, 0.46 * h, 0.1 * w, 0.09 * h);  // the head
    set(cr, white);
    fill_ink(cr, lw);
    poly(cr, {0.11, 0.43, 0.02, 0.49, 0.12, 0.52}, w, h);  // the beak
    set(cr, pal::gold.mid);
    fill_ink(cr, lw * 0.8);
    ellipse(cr, 0.18 * w, 0.44 * h, 0.02 * w, 0.02 * h);
    set(cr, pal::ink);
    cairo_fill(cr);
    rrect(cr, 0.42 * w, 0.48 * h, 0.2 * w, 0.07 * h, 0.02 * w);  // the saddle
    set(cr, pal::cloth_red.mid);
    fill_ink(cr, lw * 0.8);
  } else {
    // Both wings are painted before the body, which covers their roots: these start at 0.4 and
    // 0.6, and the body spans 0.36 to 0.64.
    wing(-1);
    wing(1);
    ellipse(cr, 0.5 * w, 0.6 * h, 0.14 * w, 0.2 * h);  // the body
    vgrad(cr, 0.4 * h, 0.8 * h, white, grey);
    fill_ink(cr, lw);
    if (view == 1) {  // from behind: the tail fan toward the viewer, the head beyond
      poly(cr, {0.4, 0.76, 0.5, 0.9, 0.6, 0.76}, w, h);
      vgrad(cr, 0.76 * h, 0.9 * h, white, pal::water.mid);
      fill_ink(cr, lw);
      ellipse(cr, 0.5 * w, 0.38 * h, 0.08 * w, 0.07 * h);
      set(cr, white);
      fill_ink(cr, lw);
    } else {  // from the front: the head and beak toward the viewer
      ellipse(cr, 0.5 * w, 0.46 * h, 0.1 * w, 0.09 * h);
      set(cr, white);
      fill_ink(cr, lw);
      poly(cr, {0.46, 0.5, 0.5, 0.6, 0.54, 0.5}, w, h);
      set(cr, pal::gold.mid);
      fill_ink(cr, lw * 0.8);
      for (double x : {0.45, 0.55}) {
        ellipse(cr, x * w, 0.44 * h, 0.02 * w, 0.02 * h);
        set(cr, pal::ink);
        cairo_fill(cr);
      }
    }
    // The saddle has to avoid the head in each view. From the front the beak reaches down to 0.6,
    // so the saddle starts at 0.62; from behind the head ends at 0.45 and the tail starts at 0.76,
    // which leaves room from 0.52 to 0.6.
    rrect(cr, 0.4 * w, (view == 1 ? 0.52 : 0.62) * h, 0.2 * w, 0.08 * h, 0.02 * w);  // the saddle
    set(cr, pal::cloth_red.mid);
    fill_ink(cr, lw * 0.8);
  }
  cairo_restore(cr);
}

// The airship's parts and the airship itself (images 77-80): a brass
// gearwheel, a wooden propeller, the glowing float stone, and Dolf's small
// airship, a wooden hull under a striped balloon (kind 3, or 4 without the
// shadow under it, as the world map's airship).
void airship_piece(cairo_t* cr, double w, double h, int kind) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  cairo_save(cr);
  if (kind != 4) {  // kind 4, the airship in flight, casts its shadow on the ground instead
    ellipse(cr, 0.5 * w, 0.88 * h, 0.34 * w, 0.07 * h);
    set(cr, Col{0, 0, 0, 0.25});
    cairo_fill(cr);
  }
  switch (kind) {
    case 0: {  // gearwheel, lying on its side in the mud
      const double cx = 0.5 * w, cy = 0.6 * h;
      cairo_new_path(cr);
      for (int k = 0; k < 20; ++k) {
        // Twenty points 18 degrees apart switch between radius 0.38 and 0.3, which gives ten
        // teeth. The count must stay even, or two equal radii would meet where the outline closes.
        // The factor 0.7 on y flattens the wheel so that it seems to lie down.
        const double a = k * M_PI / 10, r = (k % 2 ? 0.3 : 0.38);
        const double x = cx + r * w * std::cos(a), y = cy + r * h * 0.7 * std::sin(a);
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      vgrad(cr, cy - 0.3 * h, cy + 0.3 * h, pal::gold.light, pal::gold.dark);
      fill_ink(cr, lw);
      ellipse(cr, cx, cy, 0.1 * w, 0.07 * h);
      set(cr, pal::wood.dark);
      cairo_fill(cr);
      break;
    }
    case 1: {  // propeller: two wooden blades round a metal hub
      for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0.5 * w, 0.56 * h);
        cairo_curve_to(cr, (0.5 + s * 0.12) * w, 0.3 * h, (0.5 + s * 0.38) * w, 0.36 * h, (0.5 + s * 0.42) * w, 0.5 * h);
        cairo_curve_to(cr, (0.5 + s * 0.36) * w, 0.62 * h, (0.5 + s * 0.14) * w, 0.66 * h, 0.5 * w, 0.56 * h);
        cairo_close_path(cr);
        vgrad(cr, 0.3 * h, 0.66 * h, pal::wood.light, pal::wood.dark);
        fill_ink(cr, lw);
      }
      // The hub goes on last and hides the point where both blades begin, at (0.5, 0.56).
      ball(cr, 0.5 * w, 0.56 * h, 0.08 * w, 0.08 * h, pal::metal, lw);
      break;
    }
    case 2: {  // float stone, hovering in its own blue glow
      rgrad(cr, 0.5 * w, 0.42 * h, 0.34 * w, with_alpha(pal::water.light, 0.8), with_alpha(pal::water.light, 0));
      cairo_arc(cr, 0.5 * w, 0.42 * h, 0.34 * w, 0, 2 * M_PI);
      cairo_fill(cr);
      poly(cr, {0.5, 0.2, 0.68, 0.34, 0.64, 0.58, 0.42, 0.64, 0.32, 0.44}, w, h);
      vgrad(cr, 0.2 * h, 0.64 * h, Col{0.85, 0.95, 1, 1}, pal::water.dark);
      fill_ink(cr, lw);
      star(cr, 0.44 * w, 0.34 * h, 4, 0.08 * w, 0.02 * w, 0);
      set(cr, with_alpha(pal::light.light, 0.95));
      cairo_fill(cr);
      break;
    }
    default: {  // the airship: balloon, ropes, hull and a propeller at the stern
      ellipse(cr, 0.5 * w, 0.3 * h, 0.42 * w, 0.22 * h);
      vgrad(cr, 0.08 * h, 0.52 * h, pal::cloth_red.light, pal::cloth_red.dark);
      fill_ink(cr, lw);
      set(cr, with_alpha(pal::gold.light, 0.9));
      cairo_set_line_width(cr, lw * 1.6);
      for (double x : {0.32, 0.5, 0.68}) {
        cairo_move_to(cr, x * w, 0.1 * h);
        // Pushes the control points away from the middle in proportion to their distance from it:
        // the stripe at 0.32 bends towards 0.266, the one at 0.68 towards 0.734, and the one at
        // 0.5 stays straight. That makes the balloon look round.
        cairo_curve_to(cr, (x + (x - 0.5) * 0.3) * w, 0.26 * h, (x + (x - 0.5) * 0.3) * w, 0.36 * h, x * w, 0.5 * h);
      }
      cairo_stroke(cr);
      set(cr, pal::ink);
      cairo_set_line_width(cr, lw * 0.8);
      for (double x : {0.28, 0.72}) {
        cairo_move_to(cr, x * w, 0.48 * h);
        // The ropes spread outwards and end at 0.64, a little below the rim of the hull at 0.62.
        // The hull is painted after them and covers the ends.
        cairo_line_to(cr, (x < 0.5 ? 0.22 : 0.78) * w, 0.64 * h);
      }
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, 0.12 * w, 0.62 * h);
      cairo_line_to(cr, 0.88 * w, 0.62 * h);
      cairo_curve_to(cr, 0.84 * w, 0.78 * h, 0.7 * w, 0.84 * h, 0.5 * w, 0.84 * h);
      cairo_curve_to(cr, 0.3 * w, 0.84 * h, 0.16 * w, 0.78 * h, 0.12 * w, 0.62 * h);
      cairo_close_path(cr);
      vgrad(cr, 0.62 * h, 0.84 * h, pal::wood.light, pal::wood.dark);
      fill_ink(cr, lw);
      ball(cr, 0.5 * w, 0.72 * h, 0.05 * w, 0.05 * h, pal::water, lw * 0.8);
      poly(cr, {0.9, 0.6, 0.97, 0.66, 0.9, 0.74}, w, h);
      set(cr, pal::metal.mid);
      fill_ink(cr, lw * 0.8);
      break;
    }
  }
  cairo_restore(cr);
}

void stone_tablet(cairo_t* cr, double w, double h, bool great) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  const Ramp st = great ? Ramp{hex(0xb8b4c8), hex(0x7c7890), hex(0x46425a)} : pal::stone;
  cairo_save(cr);
  ellipse(cr, 0.5 * w, 0.9 * h, 0.4 * w, 0.07 * h);
  set(cr, Col{0, 0, 0, 0.25});
  cairo_fill(cr);
  // The foot, then the stone with its rounded top.
  rrect(cr, 0.12 * w, 0.78 * h, 0.76 * w, 0.12 * h, 0.03 * w);
  vgrad(cr, 0.78 * h, 0.9 * h, st.mid, st.dark);
  fill_ink(cr, lw);
  // Smaller margins make the great tablet both taller and wider: it takes 0.6 of the width against
  // 0.48, and the shape and letters below all follow from these two numbers.
  const double top = great ? 0.04 : 0.22, side = great ? 0.2 : 0.26;
  cairo_new_path(cr);
  cairo_move_to(cr, side * w, 0.8 * h);
  cairo_line_to(cr, side * w, (top + 0.14) * h);
  // top is the height of the control points, so the stone itself peaks 0.035 lower: at about 0.075
  // h for the great tablet and 0.255 h for the small one.
  cairo_curve_to(cr, side * w, top * h, (1 - side) * w, top * h, (1 - side) * w, (top + 0.14) * h);
  cairo_line_to(cr, (1 - side) * w, 0.8 * h);
  cairo_close_path(cr);
  vgrad(cr, top * h, 0.8 * h, st.light, st.mid);
  fill_ink(cr, lw);
  // Rows of carved letters.
  const int rows = great ? 6 : 3;
  // Divides the space from below the rounded top down to 0.72 h evenly among the rows. The great
  // tablet gets 0.52 / 6, about 0.087 h a row, and the small one 0.34 / 3, about 0.113 h, so the
  // letters stay clear of the foot at 0.78.
  const double y0 = (top + 0.16) * h, dy = (0.72 * h - y0) / rows;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < 4; ++k) {
      const double x = (side + 0.06 + k * (1 - 2 * side - 0.12) / 4) * w, y = y0 + r * dy;
      // A letter takes 0.7 of its column, which leaves a gap to the next. At w = 100 the great
      // tablet has columns of 12 and letters of 8.4, the small one 9 and 6.3.
      const double gw = (1 - 2 * side - 0.12) / 4 * w * 0.7;
      set(cr, with_alpha(st.dark, 0.9));
      cairo_set_line_width(cr, lw * 1.2);
      cairo_move_to(cr, x, y + dy * 0.2);
      // The crossbar is full or half length by the parity of row plus column, so neighbours differ
      // both across and down and the rows look like writing.
      cairo_line_to(cr, x + gw * ((r + k) % 2 ? 1.0 : 0.5), y + dy * 0.2);
      cairo_move_to(cr, x + gw * 0.3, y);
      cairo_line_to(cr, x + gw * 0.3, y + dy * 0.55);
      cairo_stroke(cr);
    }
  if (great) {
    rgrad(cr, 0.5 * w, 0.2 * h, 0.16 * w, with_alpha(pal::light.light, 0.85), with_alpha(pal::light.mid, 0));
    cairo_arc(cr, 0.5 * w, 0.2 * h, 0.16 * w, 0, 2 * M_PI);
    cairo_fill(cr);
    star(cr, 0.5 * w, 0.2 * h, 4, 0.07 * w, 0.025 * w, -M_PI / 2);
    set(cr, pal::gold.light);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void floor_switch(cairo_t* cr, double w, double h, bool pressed) {
  const double lw = std::max(1.0, std::min(w, h) / 30);
  cairo_save(cr);
  // The socket: a square of dark stone set into the floor.
  rrect(cr, 0.06 * w, 0.1 * h, 0.88 * w, 0.84 * h, 0.08 * w);
  vgrad(cr, 0.1 * h, 0.94 * h, pal::stone.dark, mix(pal::stone.dark, pal::ink, 0.4));
  fill_ink(cr, lw);
  // The plate: raised with a lit top and a dark side while up, flush with
  // the socket and shaded from above once pressed down.
  const double lift = pressed ? 0.0 : 0.08;
  if (!pressed) {
    rrect(cr, 0.16 * w, 0.24 * h, 0.68 * w, 0.62 * h, 0.06 * w);
    set(cr, pal::stone.dark);
    fill_ink(cr, lw);
  }
  // While up, the plate covers 0.16 to 0.72, and the dark piece below it shows down to 0.86 as its
  // side. Pressed, it covers 0.3 to 0.84 with no side, so it sits lower within the socket, which
  // spans 0.1 to 0.94.
  rrect(cr, 0.16 * w, (0.24 - lift + (pressed ? 0.06 : 0)) * h, 0.68 * w, (0.56 - (pressed ? 0.02 : 0)) * h, 0.06 * w);
  if (pressed) vgrad(cr, 0.26 * h, 0.84 * h, mix(pal::stone.mid, pal::ink, 0.35), pal::stone.mid);
  else vgrad(cr, 0.16 * h, 0.72 * h, pal::stone.light, pal::stone.mid);
  fill_ink(cr, lw);
  // The rune on the plate: a diamond in a ring, dim while up, glowing gold
  // once pressed.
  const double cx = 0.5 * w, cy = (pressed ? 0.56 : 0.44) * h, r = 0.17 * std::min(w, h);
  if (pressed) {
    // Fades out at 2.2 r, the radius of the circle filled with it, and is painted before the rune
    // so that the lines stay sharp on top of the glow.
    rgrad(cr, cx, cy, r * 2.2, with_alpha(pal::light.light, 0.9), with_alpha(pal::light.mid, 0));
    cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Ring and diamond are separate sub-paths of one path, so the single stroke below gives them the
  // same colour and width. The diamond's corners lie at 0.62 r, well inside the ring.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r * 0.62);
  cairo_line_to(cr, cx + r * 0.62, cy);
  cairo_line_to(cr, cx, cy + r * 0.62);
  cairo_line_to(cr, cx - r * 0.62, cy);
  cairo_close_path(cr);
  set(cr, pressed ? pal::gold.light : mix(pal::stone.mid, pal::stone.dark, 0.6));
  cairo_set_line_width(cr, lw * 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace mhtools::art
