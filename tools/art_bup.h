#pragma once
// The message portraits ("set1" 0-9): a figure with its default face, and
// the eye, mouth and blush patches that the message window lays over it at
// the portrait's face-position row.
#include <cairo.h>

namespace mhtools::art {

// Pattern i of portrait sheet c, drawn in the box (0, 0, w, h): 0 the
// figure; 1-17 eyes; 18-34 mouths (18 the figure's own); 35-52 blushing
// eyes; any other number the figure.
void portrait_pattern(cairo_t* cr, double w, double h, int c, int i);

}  // namespace mhtools::art
