/*
 * Holds compile-time constants only, with no state; WkData starts its GameMode at NUL, whose -1
 * equals none of the modes 0 to 2 in En.
 */
#pragma once
// Global constants and the frame driver's mode values.
#include <cstdint>

struct Def {
  static constexpr int NUL = -1;
  static constexpr int FPS = 30;
  static constexpr int SeMax = 41;
  static constexpr int SeMax2 = 140;
  static constexpr int ChMax = 4;
  static constexpr int SoundFileMax = 140;
  static constexpr int SPR_BLEND_NORMAL = 0;
  static constexpr int SPR_BLEND_ADD = 2;
  static constexpr int IMG_MAP_SET_BTL = 0;
  static constexpr int IMG_MAP_SET_FONT = 1;
  static constexpr int IMG_MAP_SET_JYOU = 2;
  static constexpr int IMG_MAP_SET_HIJYOU = 3;
  // One above the highest IMG_MAP_SET index, 3, so it must grow with a new index.
  static constexpr int IMG_MAP_SET_MAX = 4;
};

// Values of Wk.GameMode.
struct En {
  static constexpr int GameModeinit = 0;
  static constexpr int GameModeInitStart = 1;
  static constexpr int GameModeStart = 2;
};
