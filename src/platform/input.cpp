/*
 * Turns the key, button and touch events a back-end reports into state the game can poll for one
 * frame. begin_frame() has to come before a frame's events: it copies the current states into the
 * previous ones and ages the touches, and the events then change the current side. The down and up
 * queries compare the two sides, so they report a change only in the frame it came in.
 */
#include "platform/input.h"

#include <algorithm>

namespace plat {

bool InputState::button_held(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.now;
}
bool InputState::button_down(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.now && !it->second.before;
}
bool InputState::button_up(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && !it->second.now && it->second.before;
}
float InputState::axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}

void InputState::begin_frame() {
  ++frame_;
  before_ = now_;
  for (auto& [name, b] : buttons_) b.before = b.now;
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  // This runs before the pending lifts below are applied, or it would overwrite their Ended phase
  // and the finger would stay down.
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  for (const Touch& l : lift_next_)
    for (auto& t : touches_)
      if (t.finger_id == l.finger_id) {
        t.x = l.x;
        t.y = l.y;
        t.phase = TouchPhase::Ended;
      }
  lift_next_.clear();
}

void InputState::release_all() {
  now_.fill(false);
  for (auto& [name, b] : buttons_) b.now = false;
  for (auto& [name, v] : axes_) v = 0.f;
  // touch_up() neither adds to touches_ nor removes from it, so the loop can go on. A touch still
  // in Began ends at the next begin_frame().
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) touch_up(t.finger_id, t.x, t.y);
}

void InputState::touch_down(int finger, float x, float y) {
  for (auto& t : touches_)
    if (t.finger_id == finger) {
      t.x = x;
      t.y = y;
      t.phase = TouchPhase::Began;
      return;
    }
  touches_.push_back(Touch{finger, x, y, TouchPhase::Began});
}

void InputState::touch_move(int finger, float x, float y) {
  for (auto& t : touches_)
    if (t.finger_id == finger) {
      if (t.x != x || t.y != y) {
        t.x = x;
        t.y = y;
        // A finger that lands and moves within one frame stays Began, so the game still sees it
        // land.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      }
      return;
    }
}

void InputState::touch_up(int finger, float x, float y) {
  for (auto& t : touches_)
    if (t.finger_id == finger) {
      if (t.phase == TouchPhase::Began) {
        lift_next_.push_back(Touch{finger, x, y, TouchPhase::Ended});
        return;
      }
      t.x = x;
      t.y = y;
      t.phase = TouchPhase::Ended;
      return;
    }
}

}  // namespace plat
