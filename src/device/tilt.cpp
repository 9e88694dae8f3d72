/*
 * Turns accelerometer samples into angles and those into direction bits. sys_katamui_sensor_ctrl
 * ties it together: it copies the sample, sets the base angles while calibration runs, and
 * afterwards measures the current angles against that base with deg_ofs_calc and the dead zones.
 * Base, countdown and result live in _sys_katamuki and _katamuki_key_work, so sys_katamuki_init
 * has to set the dead zones before a step's result means anything. The angle helpers are static
 * and keep no state.
 */
#include "device/tilt.h"

#include <cmath>
#include <cstdlib>

#include "core/game_system.h"
#include "platform/platform.h"

namespace {
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80;

// An axis scaled by 1000 and truncated, held in range.
int32_t milli(float v) {
  // Only NaN differs from itself; converting it, or a value beyond the int32_t range, to an
  // integer would be undefined.
  if (!(v == v)) return 0;
  const float m = v * 1000.0f;
  if (m >= 2.0e9f) return 2000000000;
  if (m <= -2.0e9f) return -2000000000;
  return static_cast<int32_t>(m);
}

// An atan2 result in whole degrees (truncated) plus 180.
int deg(double rad) { return static_cast<int>(rad * 180.0 / TiltSensor::PI) + 180; }

int16_t wrap(int v) { return static_cast<int16_t>(((v % 360) + 360) % 360); }
}  // namespace

void TiltSensor::sys_katamuki_deg_calc(const KATAMUKI& s, Angles& out) {
  const double x = milli(s.x), y = milli(s.y), z = milli(s.z);
  double e = std::sqrt(x * x + z * z);
  // The root carries no sign, so y supplies it. A sample of (0, 0, -1) gives the angles 180, 0
  // (360 wrapped) and 90.
  if (y < 0) e = -e;
  out[0] = wrap(deg(std::atan2(x, e)));
  out[1] = wrap(deg(std::atan2(x, z)));
  out[2] = wrap(deg(std::atan2(z, y)));
}

void TiltSensor::sys_katamuki_deg_calc2(const KATAMUKI& s, Angles& out) {
  const double x = milli(s.x), y = milli(s.y), z = milli(s.z);
  out[0] = wrap(deg(std::atan2(x, y)));
  out[1] = wrap(deg(std::atan2(x, z)));
  out[2] = wrap(deg(std::atan2(z, y)));
}

void TiltSensor::sys_katamuki_nor_deg_calc(const KATAMUKI& s, Angles& out) {
  const double x = milli(s.x), y = milli(s.y), z = milli(s.z);
  // Left unwrapped, so 360 can come out where sys_katamuki_deg_calc2 gives 0.
  out[0] = static_cast<int16_t>(deg(std::atan2(x, y)));
  out[1] = static_cast<int16_t>(deg(std::atan2(x, z)));
  out[2] = static_cast<int16_t>(deg(std::atan2(z, y)));
}

int TiltSensor::deg_ofs_calc(int from, int to) {
  int d = ((to - from) % 360 + 360) % 360;
  // The result lies in -179..180: from 350 to 10 is 20, from 10 to 350 is 340 and becomes -20.
  if (d > 180) d -= 360;
  return d;
}

int TiltSensor::abs_deg_ofs_calc(int from, int to) { return std::abs(deg_ofs_calc(from, to)); }

bool TiltSensor::chk_sensor_deg(int x, int y, int z) {
  return (x < 91 || x > 269) && (z >= 30 && z <= 70) && (y < 46 || y > 294);
}

float TiltSensor::line_rad_get(float sx, float sy, float ex, float ey) { return std::atan2(ex - sx, ey - sy); }

void TiltSensor::sys_katamuki_deg_init() {
  sensor_data_in = 0;
  _sys_katamuki.x = NO_SAMPLE;
  _sys_katamuki.init_wait = CALIBRATION_FRAMES;
}

bool TiltSensor::sys_katamui_sensor_init_chk() const { return _sys_katamuki.init_wait > 0; }

void TiltSensor::sys_katamuki_init(int dead_x, int dead_y) {
  KATAMUKI_KEY& k = _katamuki_key_work;
  _sys_katamuki.x = NO_SAMPLE;
  _sys_katamuki.init_wait = CALIBRATION_FRAMES;
  // (The wait for a first sample ends at once: samples arrive on this thread.)
  k._key_asobix = dead_x;
  k._key_asobiy = dead_y;
  k._katamuki_key = 0;
  k.base_degx = k.base_degy = k.base_degz = 0;
  k.now_degx = k.now_degy = k.now_degz = 0;
  k.mv_degx = k.mv_degy = k.mv_degz = 0;
  for (KATAMUKI* s : {&k._katamuki_key_pos, &k._katamuki_key_pos_old}) s->x = s->y = s->z = NO_SAMPLE;
  k._katamuki_key_move_spd.x = k._katamuki_key_move_spd.y = k._katamuki_key_move_spd.z = 0;
  k._katamuki_power_right_left = k._katamuki_power_up_down = 0;
  sys_katamui_sensor_ctrl();
}

void TiltSensor::sys_katamui_sensor_ctrl() {
  KATAMUKI_KEY& k = _katamuki_key_work;
  k._katamuki_key = 0;
  if (sensor_data_in == 0) return;

  // The platform's accelerometer, when there is one, is the current sample.
  const plat::InputState& in = g.platform.input();
  if (in.has_accelerometer()) {
    _sys_now_katamuki.x = in.acceleration().x;
    _sys_now_katamuki.y = in.acceleration().y;
    _sys_now_katamuki.z = in.acceleration().z;
  }

  Angles a{};
  // The base is taken anew on every calibration step, so the last one counts. With a count of 10,
  // ten steps return without a direction and the eleventh is the first that can set one.
  if (_sys_katamuki.x == NO_SAMPLE || _sys_katamuki.init_wait > 0) {
    // The reference takes the current values and keeps its own calibration count.
    _sys_katamuki.x = _sys_now_katamuki.x;
    _sys_katamuki.y = _sys_now_katamuki.y;
    _sys_katamuki.z = _sys_now_katamuki.z;
    sys_katamuki_deg_calc(_sys_katamuki, a);
    k.base_degx = a[0], k.base_degy = a[1], k.base_degz = a[2];
    sys_katamuki_deg_calc(_sys_now_katamuki, a);
    k.now_degx = k.mv_degx = a[0];
    k.now_degy = k.mv_degy = a[1];
    k.now_degz = k.mv_degz = a[2];
    sys_katamuki_deg_calc2(_sys_now_katamuki, a);
    k.nor_degx = a[0], k.nor_degy = a[1], k.nor_degz = a[2];
  }
  if (_sys_katamuki.init_wait > 0) {
    --_sys_katamuki.init_wait;  // no direction while calibrating
    return;
  }
  // Still true when the current sample itself holds the NO_SAMPLE marker; there is no base to
  // compare with then.
  if (_sys_katamuki.x == NO_SAMPLE) {
    k._katamuki_key = 0;
    return;
  }
  sys_katamuki_deg_calc(_sys_now_katamuki, a);
  k.now_degx = a[0], k.now_degy = a[1], k.now_degz = a[2];
  const int dx = deg_ofs_calc(k.now_degx, k.base_degx);  // base - current, the shorter way
  const int dz = deg_ofs_calc(k.now_degz, k.base_degz);
  bool vertical = false;
  if (std::abs(dz) >= k._key_asobiy) {
    k._katamuki_key |= dz < 0 ? kUp : kDown;
    // The power is written only past the dead zone and otherwise keeps its last value, so it has
    // meaning only together with the key bit.
    k._katamuki_power_up_down = static_cast<int16_t>(std::abs(dz));
    vertical = true;
  }
  // With a vertical tilt present the sideways one must be a fifth larger: a dead zone of 15
  // becomes 18, so 16 degrees counts alone but not diagonally.
  const int dead = vertical ? k._key_asobix * 120 / 100 : k._key_asobix;
  if (std::abs(dx) >= dead) {
    k._katamuki_key |= dx < 0 ? kLeft : kRight;
    k._katamuki_power_right_left = static_cast<int16_t>(std::abs(dx));
  }
}
