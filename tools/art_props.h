#pragma once
// Field props of the object sheets whose look the field relies on: the
// treasure chests, closed and open.
#include <cairo.h>

#include "tools/paint.h"

namespace mhtools::art {

// A treasure chest filling w x h, seen from the front and a little above:
// variant 0 red with gold bands, 1 wood with iron bands; open shows the lid
// thrown back over an empty, dark inside.
void treasure_chest(cairo_t* cr, double w, double h, int variant, bool open);

}  // namespace mhtools::art
