// What the paged screens share while a page slides: the layer clipped to
// the screen that both pages are drawn into, and the bobbing page arrows
// with their touch keys.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"

namespace {
constexpr int kArrowLeft = 244, kArrowRight = 245;
}  // namespace

float Menu::page_slide_begin(GameLib& gl) {
  (void)gl;
  Render& r = g.render;
  const Core& c = g.core;
  const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
  const float z = zoom > 0 ? zoom : 1.0f;
  r.req_flush(1);
  r.g2d_req_init(z, static_cast<float>(c.screen_ofx), static_cast<float>(-c.screen_ofy), 960, 640, 480, 320);
  r.clip_enable_flg = false;
  return z;
}

void Menu::page_slide_end(GameLib& gl, float zoom) {
  (void)gl;
  Render& r = g.render;
  r.req_flush(1);
  r.g2d_req_init(zoom);
  r.clip_enable_flg = true;
}

void Menu::page_arrows_draw(GameLib& gl) {
  Render& r = g.render;
  const int bob = (gl.sysTim / 4) % 4;
  r.draw_ptn_sub2(gl, kArrowLeft, 10 - bob, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, kArrowRight, 900 + bob, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
  g.device.sys_key_req(12, 10, 290, 50, 60, 0, 0);
  g.device.sys_key_req(13, 895, 290, 50, 60, 0, 0);
}
