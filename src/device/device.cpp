#include "device/device.h"

#include "core/game_system.h"

Device::Device(gameSystem& game)
    : KeyWord(game),
      TouchInput(game),
      OnScreenButtons(game),
      PadInput(game),
      ExtControllers(game),
      TiltSensor(game),
      SoundDriver(game),
      binding(game.platform),
      g(game) {}

// ---- adverts and achievements: waiting for their code.
void Device::advert_init() {}
void Device::advert_frame_step() {}
void Device::game_center_ctrl_init() {}
void Device::notify_ctrl_init() {}
void Device::notify_ctrl() {}
int Device::game_center_ctrl() { return 0; }
