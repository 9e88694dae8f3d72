#include <cmath>
#include <limits>

#include "core/game_system.h"
#include "core/gsys.h"
#include "platform/platform.h"

// The game step proper (touch sampling, the key word, paint and the phase
// dispatcher, vibration and the boot sub-states) comes with the input and
// phase code; until then a pass runs only the driver's framing around it.
void Core::game_exec() {}

void Core::not_flip_cnt_ctrl() {
  GameLib& gl = g.gameLibWork;
  not_render_flg = 0;
  int n = gl.not_flip_cnt;
  if (n >= 1) {
    gl.not_flip_cnt_w = static_cast<int16_t>(n + 1);
    gl.not_flip_cnt = 0;
    n = n + 1;
  } else {
    n = gl.not_flip_cnt_w;
  }
  if (n >= 1) {
    gl.not_flip_cnt_w = static_cast<int16_t>(n - 1);
    not_render_flg = 1;
  }
}

// The start image is drawn by the sprite code of the 2D renderer; until it
// lands only the black backing is requested.
void Core::init_start_draw() {
  Render& r = g.render;
  r.req_col2_r = r.req_col2_g = r.req_col2_b = 0;
  r.req_col2_a = 1;
  g.shared_data.now_col = 0;
  r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
}

void Core::init_start_end() {
  auto& slot = g.shared_data.sys_tex_font[14];
  g.render.deleteTexture2(slot);
  slot = -1;
  g.gsys.res_unload_req_flg = 1;
}

int64_t Core::currentTimeMillis() {
  float ms = g.platform.realtime_since_startup() * 1000.0f;
  if (std::isinf(ms) && ms > 0) return std::numeric_limits<int64_t>::min();
  if (!(ms == ms)) return 0;
  return static_cast<int64_t>(ms);
}
