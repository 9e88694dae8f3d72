/*
 * Turns flicks and tab taps into a slide by setting its speed and target row in gl; the caller's
 * own slide code has to move it. Flicks are checked first, tabs only without one. With 17 entries
 * in pages of 8 the last page starts at 16, with 16 entries at 8.
 */
#include "screens/paged_list.h"

#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"

namespace paged_list {

bool turn(gameSystem& g, GameLib& gl, int start, int page, int n, int y, int tab_w, int tab_ofx) {
  Menu& m = g.menu;
  constexpr int kSndDecide = 23;
  // The first entry of the last page (a value of 0 or less reports no flick).
  const int last = (n / page) * page - (n % page == 0 ? page : 0);
  const int f = m.menu_flick_chk(gl, start, last);
  if (f == 3 || f == 2) {
    gl.menu_flick_jump_idx = f == 3 ? last : 0;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = f == 2 ? -1 : (last > start ? 1 : -1);
    return false;
  }
  if (f == 1) return false;
  const int p = m.page_window_touch_ctrl(480, y, tab_w, tab_ofx, (n + page - 1) / page, 0);
  if (p == 0) return true;
  if (p >= 1) {
    // Tapping the tab already shown only forgets the touch.
    if (p - 1 == start / page) {
      m.page_window_touch_id = m.page_window_touch_idx = -1;
    } else {
      g.device.snd_req_sub(kSndDecide, 1);
      gl.menu_flick_jump_idx = (p - 1) * page;
      gl.menu_pos_add_x = 0;
      gl.menu_pos_spd_x = gl.menu_flick_jump_idx > start ? -1 : 1;
    }
  }
  return false;
}

}  // namespace paged_list
