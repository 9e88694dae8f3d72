#include "device/achievements.h"

#include "core/game_system.h"

// Waiting for the achievement code.
void Achievements::game_center_ctrl_init() {}
void Achievements::notify_ctrl_init() {}
void Achievements::notify_ctrl() {}
int Achievements::game_center_ctrl() { return 0; }
