#pragma once
// The tilt sensor and its key mapping (kept switched off).
//
// An accelerometer sample becomes three angles in degrees; the orientation at
// calibration is the base, and tilting away from it by more than a dead zone
// gives up, down, left or right. Nothing in the game switches it on
// (sensor_data_in stays 0), so each frame's step only clears the tilt key.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"

class gameSystem;
struct GameLib;

class TiltSensor {
 public:
  explicit TiltSensor(gameSystem& g) : g(g) {}

  static constexpr float PI = 3.141592f;
  static constexpr float NO_SAMPLE = 9999.f;
  static constexpr int CALIBRATION_FRAMES = 10;
  using Angles = std::array<int16_t, 3>;  // x, y, z in degrees

  KATAMUKI _sys_katamuki;      // the reference (calibration) sample
  KATAMUKI _sys_now_katamuki;  // the current sample
  int32_t katamuki_sensor_in_flg = 0;
  int32_t sensor_data_in = 0;  // 0 = tilt off
  KATAMUKI_KEY _katamuki_key_work;

  void sys_katamuki_init(int dead_x, int dead_y);
  // The tilt step, once per frame from the key assembly.
  void sys_katamui_sensor_ctrl();
  static void sys_katamuki_deg_calc(const KATAMUKI& sample, Angles& out);
  static void sys_katamuki_deg_calc2(const KATAMUKI& sample, Angles& out);
  static void sys_katamuki_nor_deg_calc(const KATAMUKI& sample, Angles& out);
  void sys_katamuki_deg_init();
  bool sys_katamui_sensor_init_chk() const;
  static int deg_ofs_calc(int from, int to);
  static int abs_deg_ofs_calc(int from, int to);
  static bool chk_sensor_deg(int x, int y, int z);
  static float line_rad_get(float sx, float sy, float ex, float ey);

 private:
  gameSystem& g;
};
