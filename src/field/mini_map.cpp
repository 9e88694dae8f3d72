// The corner mini map: picture, marks and the follow dot.
#include "field/mini_map.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDotSmall = 0xFF1010E0u;
constexpr uint32_t kDotLarge = 0xFFFF432Eu;

// Screen pixels of a distance d in map pixels: 4 per cell, one per 15 px.
int u(int d) { return 4 * (d / 60) + (d % 60) / 15; }

}  // namespace

// Both waits run down even while the map is switched off or an effect hides it; of the two, just
// gl.mini_map_draw_wait holds back the drawing here.
void MiniMap::mini_map_draw(GameLib& gl) {
  if (gl.fs().mini_map_wait > 0) --gl.fs().mini_map_wait;
  if (gl.mini_map_draw_wait > 0) --gl.mini_map_draw_wait;
  if (gl.sys_save[sys::kMiniMap] == 0 || gl.efe_draw_flg != 0 || gl.mini_map_draw_wait > 0) return;
  mini_map_write(gl, gl.fs().scr_min_x, gl.fs().scr_min_y, -g.core.screen_ofx, -g.core.screen_ofy);
  // Asks for the key under the same two conditions that mini_map_write needs to draw, so there is
  // no touch area without a picture.
  if (gl.fs().map_size_x != 0 && g.render.chk_use_image(gl, kPictureSlot) != 0)
    g.device.sys_key_req(kSoftKey, -g.core.screen_ofx, -g.core.screen_ofy, 80, 80, 1, 2);
}

void MiniMap::mini_map_write(GameLib& gl, int ox, int oy, int px, int py) {
  Render& r = g.render;
  if (gl.fs().map_size_x == 0 || r.chk_use_image(gl, kPictureSlot) == 0) return;
  const int tex = g.shared_data.all_img[at(kPictureSlot)];
  const int sx = u(ox), sy = u(oy);
  const int W4 = 4 * ((gl.fs().scr_max_x - ox) / 60), H4 = 4 * ((gl.fs().scr_max_y - oy) / 60);
  const int RW = 4 * ((gl.fs().scr_max_x - gl.fs().scr_min_x) / 60), RH = 4 * ((gl.fs().scr_max_y - gl.fs().scr_min_y) / 60);
  const int c = gl.fs().v2_scr_chr;
  // A followed index outside the 200 character slots falls back to the area's origin, which puts
  // the dot in the corner.
  const int cx = c >= 0 && c < 200 ? gl.fs().gchr_x[at(c)] : ox;
  const int cy = c >= 0 && c < 200 ? gl.fs().gchr_y[at(c)] : oy;
  // The dot changes colour every 8 ticks.
  const bool blink = (gl.sysTim / 8) % 2 == 1;
  if (gl.sys_save[sys::kMiniMap] == 2) {
    // The second operand stops the window at the area's right edge when ox lies inside the area;
    // the height works alike.
    const int w = 4 * std::min((gl.fs().scr_max_x - gl.fs().scr_min_x) / 60, gl.fs().scr_max_x / 60 - ox / 60);
    const int h = 4 * std::min((gl.fs().scr_max_y - gl.fs().scr_min_y) / 60, gl.fs().scr_max_y / 60 - oy / 60);
    // Source positions and sizes are halved because the picture has 2 pixels per cell and is drawn
    // at 200 %.
    r.SprReqSub(tex, px, py, sx / 2, sy / 2, w / 2, h / 2, 0, 0, 200, 200, 0, 0, 0, 65, 100);
    mini_map_parts_set(gl, sx, sy, w, h, px, py);
    // The dot is one cell large but moves in half cells: a character 90 map pixels from the origin
    // is drawn 6 pixels in.
    r.fillRectRGB(px + 2 * ((cx - ox) / 30), py + 2 * ((cy - oy) / 30), 4, 4, blink ? kWhite : kDotLarge, 0, 0);
    return;
  }
  // Screen size in cells, rounded up. The small window spans twice that, at 4 pixels a cell: a 480
  // pixel wide screen gives CW 8 and a window of 64 pixels, or 16 cells.
  const int CW = (g.core.screen_width + 59) / 60, CH = (g.core.screen_height + 59) / 60;
  // Centres the window on the character, then pulls it back inside the area. With CW 8 and the
  // character 1200 map pixels in, X is 80 - 32 = 48; in an area 104 pixels wide it drops to 40.
  // The clamp to 0 comes last, so an area narrower than the window starts at its left edge.
  int X = u(cx - ox) - 4 * CW;
  if (X + 8 * CW > W4) X = W4 - 8 * CW;
  X = std::max(X, 0);
  int Y = u(cy - oy) - 4 * CH;
  if (Y + 8 * CH > H4) Y = H4 - 8 * CH;
  Y = std::max(Y, 0);
  // An area smaller than the window limits the size, so no picture from beyond it is shown.
  const int w = std::min(8 * CW, RW), h = std::min(8 * CH, RH);
  r.SprReqSub(tex, px, py, (sx + X) / 2, (sy + Y) / 2, w / 2, h / 2, 0, 0, 200, 200, 0, 0, 0, 75, 100);
  mini_map_parts_set(gl, sx + X, sy + Y, w, h, px, py);
  // X and Y are subtracted because the window itself has moved by that much inside the area.
  r.fillRectRGB(px + 2 * ((cx - ox) / 30) - X, py + 2 * ((cy - oy) / 30) - Y, 4, 4, blink ? kWhite : kDotSmall, 0,
                0);
}

// Window and marks are both measured from the map's origin at 4 pixels a cell; mini_map_write
// therefore adds the area's own offset, sx and sy, to the window position it passes.
void MiniMap::mini_map_parts_set(GameLib& gl, int wx, int wy, int w, int h, int px, int py) {
  // Skips a mark outside the window and trims one that crosses an edge: with wx 40, a mark at 36
  // that is 8 wide becomes 4 wide at 40.
  auto mark = [&](int left, int top, int mw, int mh) {
    if (left + mw < wx || left >= wx + w || top + mh < wy || top >= wy + h) return;
    if (left < wx) {
      mw = left + mw - wx;
      left = wx;
    } else if (left + mw > wx + w) {
      mw = wx + w - left;
    }
    if (top < wy) {
      mh = top + mh - wy;
      top = wy;
    } else if (top + mh > wy + h) {
      mh = wy + h - top;
    }
    g.render.fillRectRGB(px + left - wx, py + top - wy, mw, mh, kGreen, 0, 0);
  };
  // The count is limited to the array's size, so a count beyond it cannot lead to a read past the
  // end.
  const int warps = std::clamp<int>(gl.ss().worp_chr_cnt, 0, static_cast<int>(gl.fs().worp_flg.size()));
  for (int i = 0; i < warps; ++i) {
    if (gl.fs().worp_flg[at(i)] == 0) continue;
    const int x = gl.fs().worp_x[at(i)], y = gl.fs().worp_y[at(i)];
    // A warp that does not start on a cell boundary is shifted by one pixel. Sizes count whole
    // cells, so less than 60 map pixels gives 0.
    mark(4 * (x / 60) + (x % 60 != 0 ? 1 : 0), 4 * (y / 60) + (y % 60 != 0 ? 1 : 0),
         4 * (gl.fs().worp_atr_size_x[at(i)] / 60), 4 * (gl.fs().worp_atr_size_y[at(i)] / 60));
  }
  const int n = std::clamp<int>(gl.fs().eveChrCnt, 0, 200);
  for (int i = 0; i < n; ++i) {
    // Type 12 is the guide character; unused slots are skipped.
    if (gl.fs().gchr_flg[at(i)] == 0 || gl.fs().gchr_char_type[at(i)] != 12) continue;
    mark(4 * (gl.fs().gchr_x[at(i)] / 60), 4 * (gl.fs().gchr_y[at(i)] / 60), 4 * (gl.fs().gchr_atr_size_x[at(i)] / 60),
         4 * (gl.fs().gchr_atr_size_y[at(i)] / 60));
  }
}

void MiniMap::mini_map_obj_pos_draw(GameLib& gl, int x, int y, int size) {
  constexpr uint32_t R = 0xFFFF0000u, P = 0xFFFF8181u, W = kWhite;
  static constexpr uint32_t cols[4][3] = {{R, W, P}, {P, P, W}, {W, R, P}, {P, P, R}};
  // The colour set changes every 4 ticks and repeats after 16.
  const auto& c = cols[(gl.sysTim >> 2) % 4];
  // The border is a sixth of the size but at least 1. Size 30 gives squares of 30, 20 and 10; size
  // 4 gives 4, 2 and 1, as the inner squares never shrink below 1.
  const int b = size > 5 ? size / 6 : 1;
  g.render.fillRectRGB(x, y, size, size, c[0], 0, 0);
  int s = size - 2 * b;
  if (s < 2) s = 1;
  g.render.fillRectRGB(x + b, y + b, s, s, c[1], 0, 0);
  s -= 2 * b;
  if (s < 2) s = 1;
  g.render.fillRectRGB(x + 2 * b, y + 2 * b, s, s, c[2], 0, 0);
}

// Borrows the live scroll state: it sets up a view of cx x cy cells, lets the normal scroll and
// layer code work on it, draws the marks, then restores the state. A return added between the
// set-up and the end would leave the field scrolled to this view.
void MiniMap::mini_map_write_view(GameLib& gl, int x, int y, int cx, int cy) {
  if (gl.scr_hensu[hensu::kViewCount] != 0) return;
  Field& f = g.field;
  Render& r = g.render;
  // Everything the view set-up below changes, put back at the end.
  const auto saved = std::make_tuple(gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y, gl.fs().scr_put_size_x,
                                     gl.fs().scr_put_size_y, gl.fs().scr_put_dot_size_x, gl.fs().scr_put_dot_size_y, gl.fs().scr_now_x,
                                     gl.fs().scr_now_y, gl.fs().scr_ofs_x, gl.fs().scr_ofs_y, gl.fs().add_scr_x, gl.fs().add_scr_y,
                                     gl.fs().next_sroll_init, gl.fs().view_x, gl.fs().view_y, gl.fs().scr_x, gl.fs().scr_y);
  const auto saved_ofs_x = gl.fs().v2_scr_ofs_x, saved_ofs_y = gl.fs().v2_scr_ofs_y;
  const int c = std::clamp(gl.fs().v2_scr_chr, 0, 199);
  const int px = gl.fs().gchr_x[at(c)], py = gl.fs().gchr_y[at(c)];
  gl.fs().scr_put_size_x = cx;
  gl.fs().scr_put_size_y = cy;
  gl.fs().scr_put_dot_size_x = cx * 60;
  gl.fs().scr_put_dot_size_y = cy * 60;
  gl.fs().scr_ofs_x = gl.fs().scr_ofs_y = gl.fs().add_scr_x = gl.fs().add_scr_y = 0;
  // Puts the character in the middle: with cx 10 and px 1000 the left edge is 700.
  gl.fs().scr_now_x = gl.fs().scr_x = px - cx * 60 / 2;
  gl.fs().scr_now_y = gl.fs().scr_y = py - cy * 60 / 2;
  f.gctrl_scroll_base_pos_get(gl, px, py);
  gl.fs().next_sroll_init = 1;
  f.gctrl_scroll_map(gl, px, py, 0, 0, cx * 60, cy * 60, 1);
  // Takes over the position the scroll code settled on, since the marks below are placed relative
  // to scr_x and scr_y.
  gl.fs().scr_x = gl.fs().scr_now_x;
  gl.fs().scr_y = gl.fs().scr_now_y;

  const float ox = g.core.draw_ofx, oy = g.core.draw_ofy;
  // Moves the layer drawing into the box. The offset goes back before the marks are drawn, because
  // they add x and y themselves.
  g.core.draw_ofx = static_cast<float>(x - 1);
  g.core.draw_ofy = static_cast<float>(y - 1);
  f.gctrl_scr_map_write(gl, 0, 0, 999);
  g.core.draw_ofx = ox;
  g.core.draw_ofy = oy;

  // At least 1, as it divides everything below.
  const int zoom = std::max(1, f.mini_map_zoom);
  const int s = 60 / zoom;
  const uint32_t mark = (gl.sysTim & 4) != 0 ? 0xFFFF19E7u : 0xFF000000u;
  const int32_t fill_tex = g.shared_data.fill_tex_no;
  // The fill texture is switched off for the player's square alone and put back right after it.
  g.shared_data.fill_tex_no = -1;
  // The 30 aims at the middle of the character's cell and s / 2 steps back to the corner. At zoom
  // 3, a character 300 pixels into the view is marked from 330 / 3 - 10 = 100, 20 pixels wide.
  r.fillRectRGB(x + (px - gl.fs().scr_x + 30) / zoom - s / 2, y + (py - gl.fs().scr_y + 30) / zoom - s / 2, s, s, mark, 0, 0);
  r.setColor(0, 0, 0, 255);
  g.shared_data.fill_tex_no = fill_tex;
  // The same numbering as the marker's: map 3, place 2 is 14. The two entries after the marker's
  // map number are its cell x and y.
  const int map_num = gl.scr_hensu[hensu::kFieldPlace] + 4 * gl.scr_hensu[hensu::kFieldMap];
  if (map_num == gl.scr_hensu[hensu::kTargetMarker]) {
    const int E = 60 * gl.scr_hensu[hensu::kTargetMarker + 1] - gl.fs().scr_x;
    const int F = 60 * gl.scr_hensu[hensu::kTargetMarker + 2] - gl.fs().scr_y;
    if (E + s > 0 && F + s > 0 && E < gl.fs().scr_put_dot_size_x && F < gl.fs().scr_put_dot_size_y)
      mini_map_obj_pos_draw(gl, x + E / zoom, y + F / zoom, s);
  }

  // The tuple holds copies of the values, so the changes above did not reach it. The order of the
  // fields here must match the order in which they were saved.
  std::tie(gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y, gl.fs().scr_put_size_x, gl.fs().scr_put_size_y,
           gl.fs().scr_put_dot_size_x, gl.fs().scr_put_dot_size_y, gl.fs().scr_now_x, gl.fs().scr_now_y, gl.fs().scr_ofs_x, gl.fs().scr_ofs_y,
           gl.fs().add_scr_x, gl.fs().add_scr_y, gl.fs().next_sroll_init, gl.fs().view_x, gl.fs().view_y, gl.fs().scr_x, gl.fs().scr_y) = saved;
  gl.fs().v2_scr_ofs_x = saved_ofs_x;
  gl.fs().v2_scr_ofs_y = saved_ofs_y;
}
