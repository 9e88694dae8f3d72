/*
 * Sets up a game on the headless platform and steps it frame by frame; language, size, files
 * folder and boot scene are in place before GSYS is built on that platform.
 */
#include "support/test_game.h"

#include <cstdlib>

#include "game/boot_scene.h"

TestGame::TestGame(const std::string& language, int pixel_w, int pixel_h) : platform(plat::HeadlessPlatform::Clock::Stepped) {
  platform.set_language(language);
  platform.set_pixel_size(pixel_w, pixel_h);
  platform.set_files_dir(dir.str());
  make_boot_scene(platform.scene());
  gsys = std::make_unique<GSYS>(platform);
}

void TestGame::start() { gsys->start(); }

void TestGame::frame() {
  platform.input().begin_frame();
  if (plat::InputScript* script = platform.input_script())
    script->apply(frames_run, platform.input(), platform.pixel_width(), platform.pixel_height());
  gsys->update();
  gsys->before_render();
  platform.render();
  gsys->after_render();
  // Counted last, so the script sees 0 on the first call.
  ++frames_run;
}
