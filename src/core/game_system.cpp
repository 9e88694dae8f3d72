#include "core/game_system.h"

#include "platform/platform.h"

gameSystem::gameSystem(GSYS& driver, plat::Platform& plat_)
    : gsys(driver),
      platform(plat_),
      core(*this),
      render(*this),
      device(*this),
      party(*this),
      script(*this),
      field(*this),
      battle(*this),
      menu(*this) {
  lang_flg = false;
  // Only Japanese selects the Japanese tables; every other language is English.
  japan = platform.language() == "ja";
  core.set_screen_size();
  core.canvas_scale = 1.0f;
  core.canvas_rotate = 0.0f;
  core.touch_screen_width = 960;
  core.touch_screen_height = 640;
  core.touch_offwidth = 0;
  core.touch_offheight = 0;
  core.draw_pos_bai_flg = 0;
  core.draw_cut_bai_flg = 0;
}
