#pragma once
// Fields of the shared game state for 3D objects, views and effects.
#include <array>
#include <cstdint>
#include <string>

#include "core/shared_types.h"
#include "core/zero_fill.h"

struct Render3DLib {
  // The equipment a party model is re-dressed with (SetTexture).
  int16_t equ_wep = -1, equ_amr = -1, equ_hed = -1;
};
