#include "render/transitions.h"

#include "core/game_system.h"

void Transitions::efe_all_reset() {}
