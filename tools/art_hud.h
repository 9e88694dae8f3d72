#pragma once
// The field HUD's buttons and the menu background of the system sheet.
#include <cairo.h>

#include "tools/paint.h"

namespace mhtools::art {

// Draws system pattern n when it is one of the field HUD's buttons (return,
// HP shortcut, history, save, map, menu, trap, action, pad change); false otherwise.
bool hud_button(cairo_t* cr, int n, double w, double h);
// It also draws the trap alert (270) and the map marker (303) of that sheet.
// The menu background: one tile of a pattern that joins seamlessly.
void menu_back_tile(cairo_t* cr, double w, double h);
// The stretchable gauges' frame and bar pieces (patterns 314-327); false otherwise.
bool gauge_piece(cairo_t* cr, int n, double w, double h);
// A set trap on the field (object patterns 216-221: small, medium and large,
// each waiting then ready); false for any other pattern.
bool field_trap(cairo_t* cr, int n, double w, double h);
// The HUD's point-shop button.
void point_shop_button(cairo_t* cr, double w, double h);

}  // namespace mhtools::art
