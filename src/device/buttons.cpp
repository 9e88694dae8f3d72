#include "device/buttons.h"

#include "core/game_system.h"

// Waiting for the on-screen button code.
void OnScreenButtons::sys_key_init(int width, int height) {
  (void)width;
  (void)height;
}
void OnScreenButtons::sys_key_req_init() {}
