#pragma once
// A started game on the headless back-end with a stepped clock, for benchmarks.
#include <filesystem>
#include <memory>

#include "core/game_system.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"

struct BenchGame {
  plat::HeadlessPlatform platform{plat::HeadlessPlatform::Clock::Stepped};
  std::filesystem::path dir;
  std::unique_ptr<GSYS> gsys;
  BenchGame() {
    plat::set_log_threshold(plat::LogLevel::Error);
    platform.set_record_limit(0);
    dir = std::filesystem::temp_directory_path() / "mh-bench";
    std::filesystem::create_directories(dir);
    platform.set_files_dir(dir.string() + "/");
    // The generated data set beside the build's bench folder.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) platform.resources().set_root((exe.parent_path().parent_path() / "assets").string());
    make_boot_scene(platform.scene());
    gsys = std::make_unique<GSYS>(platform);
    gsys->start();
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  gameSystem& g() { return *gsys->game(); }
  // One display frame as the run loop makes it: the game's update, the
  // draw of the scene (the headless record) and the frame's end.
  void frame() {
    gsys->update();
    gsys->before_render();
    platform.render();
    gsys->after_render();
  }
};
