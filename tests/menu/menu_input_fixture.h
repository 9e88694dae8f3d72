#pragma once
// Menu test fixtures: a started game with every effect clip present, and
// one finger that the tests put down, move and lift directly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "platform/audio.h"
#include "screens/screens.h"
#include "support/test_game.h"

// A started game with every effect clip present, so that the menus' sounds
// can be counted.
class MenuSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<int16_t> s(800);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(3000 * std::sin(static_cast<double>(i) * 0.1));
    const auto wav = plat::encode_wav(s, 8000, 1);
    for (int i = 1; i <= 28; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "se_%02d.wav", i);
      std::ofstream f(assets.str() + name, std::ios::binary);
      f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    t.platform.resources().set_root(assets.str());
    t.start();
    for (int i = 0; i < 5; ++i) t.g().device.snd_drv.snd_drv_ctrl();  // the driver's start-up wait
    t.gl().sys_save[sys::kEffectVolume] = 60;
    t.gl().sys_save[sys::kSoundOff] = 0;
  }
  size_t shots() { return t.platform.audio().calls_of("effects", "one_shot").size(); }
  GameLib& gl() { return t.gl(); }

  TempDir assets;
  TestGame t;
};

// The same, with one finger (touch point 0) that the tests put down, move
// and lift directly.
class MenuInputTest : public MenuSoundTest {
 protected:
  void SetUp() override {
    MenuSoundTest::SetUp();
    t.g().core.screen_ofx = t.g().core.screen_ofy = 0;
    t.g().device.drag_area_init();
    none();
    gl().joy = gl().joyCnt = gl().joyTrg = 0;
  }
  Menu& m() { return t.g().menu; }
  Screens& sc() { return t.g().screens; }
  Device& d() { return t.g().device; }

  // Registers area id with no start-up wait; the key cells are optional.
  void area(int id, int x, int y, int w, int h, int ofx = 0, int ofy = 0, int max = 0, int xlen = 1, int cw = 0,
            int ch = 0, int addx = 0, int addy = 0) {
    d().drag_area_set_sub(id, x, y, w, h, x, y, w, h, ofx, ofy, max, xlen, cw, ch, addx, addy);
    d().drag_ctrl_wait_set(id, 0);
  }
  void set(int px, int py, int fx, int fy, int lx, int ly) {
    for (size_t i = 0; i < 3; ++i) {
      d().touch_pos_x[i] = d().touch_pos_y[i] = -1;
      d().first_touch_pos_x[i] = d().first_touch_pos_y[i] = -1;
      d().last_touch_pos_x[i] = d().last_touch_pos_y[i] = -1;
    }
    d().touch_pos_x[0] = px, d().touch_pos_y[0] = py;
    d().first_touch_pos_x[0] = fx, d().first_touch_pos_y[0] = fy;
    d().last_touch_pos_x[0] = lx, d().last_touch_pos_y[0] = ly;
  }
  void down(int x, int y) { set(x, y, x, y, -1, -1); }
  void hold(int x, int y) { set(x, y, -1, -1, -1, -1); }
  void up(int x, int y) { set(-1, -1, -1, -1, x, y); }
  void none() { set(-1, -1, -1, -1, -1, -1); }

  // One poll of drag_ctrl with the outputs kept.
  int poll(int id, int flick_on, int flick_time, int dist) {
    return m().drag_ctrl(gl(), id, ax, ay, key, ox, oy, flick_on, flick_time, dist);
  }
  int ax = 0, ay = 0, key = -1, ox = -1, oy = -1;
};
