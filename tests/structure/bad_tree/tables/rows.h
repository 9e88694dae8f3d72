#pragma once
// Allowed: a lower floor includes the floors below it.
#include "core/game_lib.h"
#include "platform/window.h"
