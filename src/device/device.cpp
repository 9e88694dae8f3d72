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
      GameSave(game),
      Adverts(game),
      Achievements(game),
      binding(game.platform),
      g(game) {}
