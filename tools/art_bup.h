#pragma once
// The message portraits ("set1" 0-9): a figure with its default face, and
// the eye, mouth and blush patches that the message window lays over it at
// the portrait's face-position row. The status portraits ("set1" 12-16)
// are drawn the same way, their patches placed where the status window lays
// them.
#include <cairo.h>

namespace mhtools::art {

// Pattern i of portrait sheet c, drawn in the box (0, 0, w, h): 0 the
// figure; 1-17 eyes; 18-34 mouths (18 the figure's own); 35-52 blushing
// eyes; any other number the figure.
void portrait_pattern(cairo_t* cr, double w, double h, int c, int i);

// Pattern i of the status portrait sheet of character c (0-4), whose
// rectangle has its top-left corner at sheet pixel (x, y); drawn in sheet
// coordinates under the caller's clip. Every body cut shows its part of one
// figure; a patch (2-7 eyes: acting, hurt, won, then the same three
// blushing over the plain eyes first; 9-11 mouths: acting, hurt, won; 15-18
// more eyes) shows the figure's face with that variant, taken from where
// the status window lays it.
void status_pattern(cairo_t* cr, int c, int i, double x, double y);

}  // namespace mhtools::art
