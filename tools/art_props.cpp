/*
 * Draws a chest from fractions of w and h, so the layout stretches with the size asked for. The
 * parts are painted from back to front: shadow, box, lid or dark inside, bands, lock. variant
 * picks the colour ramps, open picks the lid and the heights of the parts, and the cairo state is
 * saved and put back around it all.
 */
#include "tools/art_props.h"

#include <algorithm>

namespace mhtools::art {

using namespace paint;

void treasure_chest(cairo_t* cr, double w, double h, int variant, bool open) {
  const double lw = std::max(1.0, std::min(w, h) / 26);
  const Ramp body = variant == 0 ? pal::cloth_red : pal::wood;
  const Ramp band = variant == 0 ? pal::gold : pal::metal;
  cairo_save(cr);
  // A soft shadow on the ground.
  ellipse(cr, 0.5 * w, 0.9 * h, 0.42 * w, 0.07 * h);
  set(cr, Col{0, 0, 0, 0.25});
  cairo_fill(cr);
  // The box.
  rrect(cr, 0.1 * w, 0.46 * h, 0.8 * w, 0.42 * h, 0.04 * w);
  vgrad(cr, 0.46 * h, 0.88 * h, body.mid, body.dark);
  fill_ink(cr, lw);
  if (open) {
    // The lid stands behind the box; the inside shows dark with a glint.
    rrect(cr, 0.12 * w, 0.1 * h, 0.76 * w, 0.3 * h, 0.06 * w);
    vgrad(cr, 0.1 * h, 0.4 * h, body.light, body.mid);
    fill_ink(cr, lw);
    rrect(cr, 0.16 * w, 0.36 * h, 0.68 * w, 0.16 * h, 0.03 * w);
    set(cr, hex(0x2a1a14));
    fill_ink(cr, lw * 0.8);
    ellipse(cr, 0.5 * w, 0.45 * h, 0.16 * w, 0.04 * h);
    set(cr, with_alpha(pal::gold.light, 0.35));
    cairo_fill(cr);
  } else {
    // The rounded lid.
    curves(cr, {0.1, 0.5, 0.1, 0.2, 0.9, 0.2, 0.9, 0.5}, w, h);
    vgrad(cr, 0.24 * h, 0.5 * h, body.light, body.mid);
    fill_ink(cr, lw);
  }
  // Two bands and the lock.
  for (const double x : {0.24, 0.7}) {
    // The bands end at the foot of the box in both states: 0.52 + 0.36 when open and 0.3 + 0.58
    // when closed both give 0.88. Change start and length together.
    rrect(cr, x * w, (open ? 0.52 : 0.3) * h, 0.06 * w, (open ? 0.36 : 0.58) * h, 0.01 * w);
    vgrad(cr, 0.3 * h, 0.88 * h, band.light, band.dark);
    fill_ink(cr, lw * 0.6);
  }
  rrect(cr, 0.43 * w, (open ? 0.52 : 0.44) * h, 0.14 * w, 0.16 * h, 0.03 * w);
  vgrad(cr, 0.44 * h, 0.68 * h, pal::gold.light, pal::gold.dark);
  fill_ink(cr, lw * 0.7);
  cairo_restore(cr);
}

}  // namespace mhtools::art
