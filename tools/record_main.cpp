// mh-make-record DATA points N: writes a point record holding the balance N
// into the records folder DATA (created when missing), through the game's
// own record store, as the game writes it after points are won. Tests
// prepare a player's points with it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "platform/headless/headless_platform.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[2]) != "points") {
    std::fprintf(stderr, "usage: mh-make-record DATA points N\n");
    return 2;
  }
  char* end = nullptr;
  const long n = std::strtol(argv[3], &end, 10);
  if (end == argv[3] || *end != '\0' || n < 0 || n > 99999999) {
    std::fprintf(stderr, "mh-make-record: the balance must be a whole number 0..99999999, not %s\n", argv[3]);
    return 2;
  }
  const std::string data = plat::prepare_data_dir(argv[1]);
  if (data.empty()) {
    std::fprintf(stderr, "mh-make-record: cannot use %s as the records folder\n", argv[1]);
    return 1;
  }
  plat::HeadlessPlatform platform;
  platform.set_files_dir(data);
  make_boot_scene(platform.scene());
  GSYS gsys(platform);
  gsys.start();
  gameSystem& g = *gsys.game();
  GameLib& gl = g.gameLibWork;
  gl.kakin_hensu.fill(0);
  g.core.sint_set(gl, gl.kakin_hensu, 0, static_cast<int32_t>(n));
  if (g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size())) < 0) {
    std::fprintf(stderr, "mh-make-record: the point record could not be written into %s\n", data.c_str());
    return 1;
  }
  std::printf("mh-make-record: %ld points in %s\n", n, data.c_str());
  return 0;
}
