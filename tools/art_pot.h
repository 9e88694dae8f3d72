#pragma once
// The point shop's row icons and Creation Ticket (system sheet), the
// Creation Pot's three pots (set_020), its draw buttons (set_026) and the
// rarity badges (set_005).
#include <cairo.h>

#include <string>

#include "tools/paint.h"

namespace mhtools::art {

// Patterns 80 (the pot row), 82 (the purchase row) and 265 (the Creation
// Ticket) of the system sheet; false for any other pattern.
bool point_shop_icon(cairo_t* cr, int n, double w, double h);
// Cut n of sheet file, when it is one of the pot's pictures; false otherwise.
bool pot_sheet_pattern(cairo_t* cr, const std::string& file, int n, double w, double h);

}  // namespace mhtools::art
