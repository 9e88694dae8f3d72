// The scrolling list window: one frame of a column (or line) of framed rows
// that a finger drags, with the cursor row, empty rows and dark edges while
// more rows lie beyond the view. The list, its cursor and first row belong
// to the screen that calls it; the drag to the touch drag lists.
#include <span>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494;
constexpr int kTextLeft = 8, kTextCentred = 9;

}  // namespace

void Menu::item_list_draw(GameLib& gl, int x, int y, int wh, int ht, int xwh, int wht, const int16_t* list,
                          std::span<const std::string_view> draw_str_tbl, int& draw_idx_sta, int draw_dip_max,
                          int list_max, int x_line, int now_sel, int stop_sel, int draw_type, int sys_key_st) {
  Render& r = g.render;
  Core& c = g.core;
  Device& d = g.device;
  if (draw_dip_max <= 0) return;
  // 1. the drag shifts the rows and names the first one
  int dx = x, dy = y;
  const bool dragging = drag_button_draw_ctrl(0, dx, dy, draw_idx_sta) == 1;
  const bool highlight = !dragging;
  int rows = draw_dip_max;
  if (dragging && draw_idx_sta < list_max - draw_dip_max) rows += x_line;
  // 2. the clip layer
  const bool clip = gl.list_camera_cancel == 0;
  const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
  const float z = zoom > 0 ? zoom : 1.0f;
  int X = dx, Y = dy;
  if (clip) {
    const int e = draw_type == 9 ? 16 : 0;
    const int W = (xwh != 0 ? xwh : wh) * x_line + e;
    const int H = ht - wht + (x_line != 0 ? draw_dip_max * wht / x_line : 0);
    r.req_flush(1);
    r.g2d_req_init(z, static_cast<float>(x - e + c.screen_ofx), static_cast<float>(y - c.screen_ofy),
                   static_cast<float>(W), static_cast<float>(H), static_cast<float>(W / 2), static_cast<float>(H / 2));
    r.clip_enable_flg = false;
    X = dx - (x - e) - c.screen_ofx;
    Y = dy - y - c.screen_ofy;
  }
  // 3. the rows
  for (int j = 0; j < rows; ++j) {
    const int i = draw_idx_sta + j;
    const int rx = X + (x_line == 1 ? 0 : j * xwh), ry = Y + j * wht;
    if (i < 0 || i >= list_max) {
      r.window_draw(gl, rx, ry, wh, ht, 1, 4, 100);
      continue;
    }
    int32_t col = kWhite;
    gl.shadow_col = 0;
    int mode = 0x10, set = 0;
    const int strength = 100;
    if (stop_sel != -2 && highlight && i == now_sel) {
      col = kYellow;
      mode = 0x4010;
      set = 4;
    }
    if (draw_type == 0 && i == now_sel && i != 0 && gl.selGrp == 0 && gl.selOptSta != 0) {
      mode = 8;
      set = 4;
    }
    r.window_draw(gl, rx, ry, wh, ht, mode, set, strength);
    if (sys_key_st >= 0) d.sys_key_req(sys_key_st + j, x + (x_line == 1 ? 0 : j * xwh), y + j * wht, wh, ht, 1, 2);
    if (strength != 100) col = kGrey;
    r.__setColor(gl, col);
    const int e = list ? list[i] : 0;
    if (draw_type == 0 && e >= 0 && static_cast<size_t>(3 * e + 2) < draw_str_tbl.size()) {
      // three texts: the title and the marks in the row's colour, the description in white
      r.drawString_sub(gl, draw_str_tbl[static_cast<size_t>(3 * e)], rx + 24, ry + 14, kTextLeft);
      r.drawString_sub(gl, draw_str_tbl[static_cast<size_t>(3 * e + 2)], rx + 24, ry + 50, kTextLeft);
      r.__setColor(gl, kWhite);
      r.drawString_sub(gl, draw_str_tbl[static_cast<size_t>(3 * e + 1)], rx + 424, ry + 14, kTextCentred);
    }
    r.__setColor(gl, kWhite);
  }
  // 4. back to the whole screen
  if (clip) {
    r.req_flush(1);
    r.g2d_req_init(z);
    r.clip_enable_flg = true;
  }
  // 5. dark edges while more rows lie beyond
  if (stop_sel == -2 || draw_type == 17) return;
  const bool moved = dragging && Y != 0;
  if (draw_idx_sta > 0 || moved) r.fillRectGradationRGB(x, y - 2, wh, ht / 2, 0, 0, 100, 0, 0);
  if (draw_idx_sta + rows < list_max || moved)
    r.fillRectGradationRGB(x, y + (draw_dip_max - 1) * wht + ht - ht / 2 + 2, wh, ht / 2, 0, 0, 0, 100, 0);
}
