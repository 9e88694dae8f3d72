#pragma once
// Fields of the shared game state for the menu stack, cursor, soft keys, compositor and dialogs.
#include <array>
#include <cstdint>
#include <string>

#include "core/shared_types.h"
#include "core/zero_fill.h"

struct MenuFrameLib {};
