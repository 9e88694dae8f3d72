// A warp asked of the field the way a walk-in warp asks it: the map, the cell
// and the facing the party arrives with, handed to the end-of-frame check.
#pragma once

struct GameLib;

// Carries the party to cell (cx, cy) of field `field`, facing `muki`, at the
// next end check (the warp's own fade and the place's arrival words follow).
void warp_request(GameLib& gl, int field, int cx, int cy, int muki);
