#pragma once
// The battle screen's pieces of the system sheet: the command buttons, the
// panels behind them, the target cells and cursor, the turn-order bar's
// rail, faces, plates and marks, the arrows, the capture lamp's frame and
// marks, and the cannon button of its own sheet.
#include <cairo.h>

namespace mhtools::art {

// Draws system pattern n when it is one of the battle's pieces; false
// otherwise. The command buttons carry their word in the sheet's language.
bool battle_hud(cairo_t* cr, int n, double w, double h, bool english);
// The cannon button (pattern 406, the cannon sheet's third cut).
void cannon_button(cairo_t* cr, double w, double h);
// The cannon strip's socket frame and its empty socket.
void ammo_frame(cairo_t* cr, double w, double h);
void ammo_empty(cairo_t* cr, double w, double h);
// Tutorial chart picture n ("set1" 70, 71, 73..76; 1024 x 512) in the
// sheet's language; false for any other number.
bool tutorial_chart(cairo_t* cr, int n, double w, double h, bool english);

}  // namespace mhtools::art
