// What the game adds to every display frame: one frame of the driver with
// an empty phase, on the headless back-end with a stepped clock (its sleeps
// cost nothing here).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/boot_scene.h"
#include "core/gsys.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"

static void BM_FrameDriverEmptyPhase(benchmark::State& state) {
  plat::set_log_threshold(plat::LogLevel::Error);
  plat::HeadlessPlatform platform(plat::HeadlessPlatform::Clock::Stepped);
  platform.set_record_limit(0);
  auto dir = std::filesystem::temp_directory_path() / "mh-bench";
  std::filesystem::create_directories(dir);
  platform.set_files_dir(dir.string() + "/");
  make_boot_scene(platform.scene());
  GSYS gsys(platform);
  gsys.start();
  gsys.update();  // the start image
  for (auto _ : state) {
    gsys.update();
    gsys.before_render();
    gsys.after_render();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameDriverEmptyPhase);
