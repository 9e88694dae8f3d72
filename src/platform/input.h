#pragma once
// The devices' state as the game polls it once per frame: touches with
// finger ids and phases, keyboard keys, named pad buttons and axes, and the
// accelerometer. A back-end fills it before each update (the SDL back-end
// from its events, the headless one from a scripted input file); the game
// only reads it.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One touch, in device pixels with the origin at the bottom left.
struct Touch {
  int finger_id = 0;
  float x = 0, y = 0;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right,
  Return, Escape, Space, Menu,
  F1, F2, F3, F4, F5, F6,
  Count
};

class InputState {
 public:
  // ---- read by the game
  const std::vector<Touch>& touches() const { return touches_; }
  bool key_held(Key k) const { return now_[idx(k)]; }
  bool key_down(Key k) const { return now_[idx(k)] && !before_[idx(k)]; }
  bool key_up(Key k) const { return !now_[idx(k)] && before_[idx(k)]; }
  // Pad buttons and axes by name ("AndroidAButton", "AndroidLeftStickX", ...).
  bool button_held(const std::string& name) const;
  bool button_down(const std::string& name) const;
  bool button_up(const std::string& name) const;
  float axis(const std::string& name) const;
  bool pad_connected() const { return pad_connected_; }
  glm::vec3 acceleration() const { return acceleration_; }
  bool has_accelerometer() const { return has_accelerometer_; }

  // Number of begin_frame() calls so far: tells one polled frame from the next.
  long frame() const { return frame_; }

  // ---- written by the back-ends
  // Starts a frame: the held states become last frame's, ended touches go.
  void begin_frame();
  // Lets go of everything (the window lost the focus): every key and button
  // up, every axis at rest, every finger lifted.
  void release_all();
  void set_key(Key k, bool down) { now_[idx(k)] = down; }
  void set_button(const std::string& name, bool down) { buttons_[name].now = down; }
  void set_axis(const std::string& name, float v) { axes_[name] = v; }
  void set_pad_connected(bool c) { pad_connected_ = c; }
  void set_acceleration(glm::vec3 a, bool present) {
    acceleration_ = a;
    has_accelerometer_ = present;
  }
  // Touch events: a finger goes down, moves or lifts this frame.
  void touch_down(int finger, float x, float y);
  void touch_move(int finger, float x, float y);
  void touch_up(int finger, float x, float y);

 private:
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  struct ButtonState {
    bool now = false, before = false;
  };
  std::vector<Touch> touches_;
  // Fingers that went down and up within one frame: they are seen down in
  // that frame and lifted in the next, so a quick tap is never lost.
  std::vector<Touch> lift_next_;
  std::array<bool, static_cast<size_t>(Key::Count)> now_{}, before_{};
  std::unordered_map<std::string, ButtonState> buttons_;
  std::unordered_map<std::string, float> axes_;
  bool pad_connected_ = false;
  glm::vec3 acceleration_{0, 0, 0};
  bool has_accelerometer_ = false;
  long frame_ = 0;
};

}  // namespace plat
