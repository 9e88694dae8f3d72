#pragma once
// Fields of the shared game state for menu drawing, gauges, the information panel and the title screen.
#include <array>
#include <cstdint>
#include <string>

#include "core/shared_types.h"
#include "core/zero_fill.h"

struct MenuDrawLib {
  // Title clouds: spawner frame counter, 0..29999.
  int32_t title_bg_cnt2 = 0;
  // Opening slide of the main menu (negative while sliding in, 0 at rest).
  int32_t menu_act_time = 0;
  // Set by a screen over the title when it is left.
  int8_t title_menu_end_flg = 0;
  // Where the help screen opens, and the options screen's first row.
  int32_t help_idx = 0;
  int32_t help_sub_idx = 0;
  int32_t help_idx_sta = 0;
  int32_t selOptSta = 0;
};
