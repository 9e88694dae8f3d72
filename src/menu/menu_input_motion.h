#pragma once
// One frame's working copy of a drag list's or drum's motion on its axis.
#include <cstdint>

#include "menu/menu_input.h"

struct MenuInput::Motion {
  int id = 0;
  bool vert = true;
  int cell = 1;   // entry size along the axis
  int step = 1;   // entries per row along the axis
  int n = 0, x = 1, v = 1, P = 1;
  int L = 0, S = 0;  // last start while moving, last start of a snap
  int start = 0;     // committed start (the drum's top index)
  int add = 0;       // entries added for display this frame
  int pos = 0;       // display offset on the axis this frame
  int stat = 0;
  int32_t* speed = nullptr;
  int32_t* travel = nullptr;
  int32_t* snap = nullptr;
  int32_t* snap_step = nullptr;
};
