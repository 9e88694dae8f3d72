#pragma once
// The farm sheet ("set" 18): the plant-pot screen's pot, lock, plants,
// grown weapons, plate, seed tags and buttons, each drawn to the size of
// its place on that screen.
#include <cairo.h>

#include "tools/paint.h"

namespace mhtools::art {

// Pattern n (0 = pattern 368) of the farm sheet in its w x h box; the
// buttons' labels in English for the English sheet.
void farm_pattern(cairo_t* cr, int n, double w, double h, bool english);

}  // namespace mhtools::art
