#pragma once
// A game on the headless back-end with a stepped clock and a private files
// folder of its own, for tests.
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_system.h"
#include "game/gsys.h"
#include "platform/headless/headless_platform.h"
#include "support/temp_dir.h"

struct TestGame {
  explicit TestGame(const std::string& language = "ja", int pixel_w = 960, int pixel_h = 640);
  TempDir dir;
  plat::HeadlessPlatform platform;
  std::unique_ptr<GSYS> gsys;
  // Runs the driver's start-up (builds the game object and initialises it).
  void start();
  // Runs one display frame as the host loop does: the input frame begins, the
  // platform's input script (when one is set) plays the events of this frame,
  // then the game's update and render passes.
  void frame();
  // Display frames run so far; the input script numbers frames from 0.
  long frames_run = 0;
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  gameSystem& g() { return *gsys->game(); }
  GameLib& gl() { return g().gameLibWork; }
};
