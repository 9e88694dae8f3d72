#pragma once
// One frame's drawing of a running message, as the field does it: the
// message and its window; draw requests the frame did not serve stay for
// the next one.
#include "core/game_system.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"

inline void draw_message_frame(gameSystem& g, GameLib& gl) {
  Render& r = g.render;
  r.req_init();
  r.g2d_req_init(1.0f);
  r.font_str_req_dict.clear();
  const int req = gl.cptDrw;
  gl.cptDrw = 0;
  const int done = g.flow.compositor.cock_wrt(gl, req);
  gl.cptDrw |= req & ~done;
}
