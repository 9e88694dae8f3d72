#pragma once
// The frame driver's work that the game reads and writes: the global work
// Wk and the request to release unused resources after the pass. The driver
// itself (GSYS, src/game/gsys.h) is on the top floor and derives from this;
// the game object reaches it as g.gsys.
#include <cstdint>
#include <memory>
#include <string>

#include "core/def.h"

class gameSystem;
namespace plat {
struct Camera;
class SceneObject;
}  // namespace plat

// Global work of the driver.
struct WkData {
  int32_t GameMode = Def::NUL;
  std::unique_ptr<gameSystem> game_system;
  plat::SceneObject* base_camera = nullptr;
  plat::Camera* main_camear = nullptr;
  plat::SceneObject* touch_particle = nullptr;
  int32_t mv_req_flg = 0;
  int32_t system_kill_flg = 0;
  int32_t rnd_num = 13;
  std::string app_dir;
  int32_t sys_error_flg = 0;
};

struct DriverWork {
  WkData Wk;
  // Set by a resource load or release; the driver releases the resources no
  // longer referenced once the pass is over.
  uint8_t res_unload_req_flg = 0;
};
