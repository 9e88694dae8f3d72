// The logical screen and the clock, and the checks over the shared state
// that every floor asks.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "field/field_state.h"
#include "platform/platform.h"
#include "script/script_state.h"

// The game object is still being built when this runs, so g is only stored here, not read.
Core::Core(gameSystem& game) : sin90_tbl(make_sin90_tbl()), g(game) {}

// ---- the logical screen and the clock ------------------------------------------------

void Core::set_screen_size() {
  // Every field goes back to the 3:2 base first, so a second call keeps nothing from an earlier
  // wide screen.
  screen_width = 960;
  screen_height = 640;
  screen_ofx = screen_ofy = 0;
  screen_rotate = 0;
  disp_size_ofs = 0;
  draw_ofx = draw_ofy = 0;
  const int pw = g.platform.pixel_width();
  const int ph = g.platform.pixel_height();
  const float r = static_cast<float>(pw) / static_cast<float>(ph);
  const float r10 = r * 10.0f;
  constexpr float five_thirds = 1.6666666f;
  // Infinity and NaN (a pixel height of 0) are caught before the cast, which is undefined for
  // them. The cast truncates: 1024x768 gives 13 and stops here, 3:2 gives 15 and goes on.
  if (std::isinf(r10) || !(r10 == r10) || static_cast<int64_t>(r10) < 14) {
    disp_size_ofs = 30;
  } else if (r <= 1.5f) {
    // 3:2 — nothing changes
  } else if (r <= five_thirds) {
    screen_width = 1067;
    // Half the extra width, (1067 - 960) / 2, rounded down; 1280x800 (1.6) comes here.
    screen_ofx = 53;
    disp_size_ofs = 30;
    draw_ofx = 53;
  } else {
    screen_width = 1136;
    // 1920x1080 (1.78) comes here: (1136 - 960) / 2 = 88.
    screen_ofx = 88;
    disp_size_ofs = 80;
    draw_ofx = 88;
  }
  if (plat::SceneObject* cam = g.platform.scene().find("MainCamera"); cam && cam->camera)
    cam->camera->clear = plat::ClearFlags::SolidColor;
}


int64_t Core::currentTimeMillis() {
  float ms = g.platform.realtime_since_startup() * 1000.0f;
  if (std::isinf(ms) && ms > 0) return std::numeric_limits<int64_t>::min();
  if (!(ms == ms)) return 0;
  return static_cast<int64_t>(ms);
}

// ---- checks over the shared state -------------------------------------------------

void Core::cptDraw_clr(GameLib& gl, int bupNotClr) {
  gl.cptDrw &= ~static_cast<int32_t>(gl.msgFlg);
  // Sets the bit even if it was off before: with cptDrw and msgFlg both 0x608, the line above
  // leaves 0 and this gives 0x200.
  if ((bupNotClr & 1) != 0) gl.cptDrw |= cpt::kBustUps;
}

int Core::Scr_lock_chk(GameLib& gl) {
  int32_t& win = g.shared_data.sys_window_flg;
  if (gl.fs().npc_eve_req != -1 && gl.fs().player_walk_end_flg != 7) {
    win |= winf::kScriptLock;
    return 1;
  }
  const int w = gl.ss().scr_msg_wait;
  // This return and the next leave kScriptLock as it was; a result of 0 does not clear it.
  if (w == 3 && !gl.fs().mov_next_chk) return 0;
  if (gl.scr_flg[flg::kEventRunning] == 0 && gl.scr_hensu[hensu::kEventKind] == 0 && gl.fs().chr_mov_flg == 0 && w == 0 && gl.ss().scr_msg_idx == -1) return 0;
  // A wait of 2 still returns 1 but drops the window bit, so the two can differ.
  if (w == 2) win &= ~winf::kScriptLock;
  else win |= winf::kScriptLock;
  return 1;
}
