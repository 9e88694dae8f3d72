#pragma once
// Fields of the shared game state for menu drawing, gauges, the information panel and the title screen.
#include <array>
#include <cstdint>
#include <string>

#include "core/shared_types.h"
#include "core/zero_fill.h"

struct MenuDrawLib {};
