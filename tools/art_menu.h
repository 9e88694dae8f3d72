#pragma once
// The main menu's entry icons, the wallet icons of its information panel
// and the battle rows' HP gauge pieces, all of the system sheet.
#include <cairo.h>

#include "tools/paint.h"

namespace mhtools::art {

// The icon of one of the twelve main-menu entries (patterns 32-43) or of
// the five system-menu entries (44-48) on its framed panel, with the
// entry's name under the picture (in English for the English sheet); false
// for any other pattern.
bool menu_icon(cairo_t* cr, int n, double w, double h, bool english);
// The money (263) and points (264) icons; false otherwise.
bool wallet_icon(cairo_t* cr, int n, double w, double h);
// The percentage gauge's frame (161) and its green, blue and orange bars
// (192-194); false otherwise.
bool battle_gauge_piece(cairo_t* cr, int n, double w, double h);

}  // namespace mhtools::art
