#pragma once
// The external keypad's set-up: whether the keypad is used, and which of
// its buttons confirm and which return or open the menu. It runs as the
// keypad phases over the title (the options' "External keypad" button
// opens it) and goes back to the options when left. Every change is in the
// system record at once.
#include <array>
#include <cstdint>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class KeypadScreen : public MenuScreen {
 public:
  explicit KeypadScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  // One frame of control and drawing.
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override { (void)gl; }  // the control step draws
  void leave(GameLib& gl) override { (void)gl; }   // Back is read by the control step

  // The rows: an ON/OFF row (2 choices) and two button rows (1 each).
  static constexpr std::array<int8_t, 3> kCounts{2, 1, 1};
  static constexpr std::array<int8_t, 4> kBytes{101, 102, 103, 0};
  // The name of keypad button n (4..11), or nothing outside them.
  static bool button_named(int n) { return n >= 4 && n <= 11; }
  // 1 while a keypad direction is held.
  int icade_move_key_on() const;

 private:
  gameSystem& g;
  void choose(GameLib& gl, int choice);
  void draw_rows(GameLib& gl);
};
