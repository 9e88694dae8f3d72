#include "device/touch_input.h"

#include "core/game_system.h"

// Waiting for the touch code.
void TouchInput::key_old_posi_work_init() {}
