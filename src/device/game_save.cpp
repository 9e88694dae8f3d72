#include "device/game_save.h"

#include "core/game_system.h"
