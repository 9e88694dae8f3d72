// Top objects, the storm overlay, the wind and the area tint.
#include "field/top_obj.h"

#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kOffFlag = flg::kWorldRide + 1;  // the pool, its overlays and the tile animation off
// Zero is a valid kind, so a free slot needs its own value.
constexpr int kFree = -1;

// Kind 2 (tinted animated objects): per variation and channel (opacity,
// vertical scale, horizontal scale) the two end values and the period in
// steps of a triangle wave. No area of our maps makes kind 2.
constexpr std::array<std::array<std::array<int, 3>, 3>, 8> kKumo2Ctrl{{
    {{{60, 90, 240}, {90, 110, 300}, {95, 105, 360}}},
    {{{50, 80, 200}, {95, 105, 240}, {90, 110, 300}}},
    {{{70, 100, 300}, {90, 100, 360}, {100, 110, 240}}},
    {{{40, 70, 180}, {100, 110, 200}, {90, 100, 280}}},
    {{{60, 90, 260}, {95, 110, 320}, {95, 110, 260}}},
    {{{50, 90, 220}, {90, 105, 280}, {100, 105, 340}}},
    {{{70, 90, 320}, {100, 105, 240}, {90, 105, 200}}},
    {{{45, 75, 200}, {95, 100, 300}, {95, 110, 300}}},
}};

}  // namespace

void TopObj::map_top_obj_init(GameLib& gl) {
  gl.fs().map_top_obj_use.fill(static_cast<int8_t>(kFree));
  gl.fs().map_top_obj_x.fill(0);
  gl.fs().map_top_obj_y.fill(0);
  gl.fs().map_top_obj_ptn.fill(-1);
  gl.fs().map_top_obj_on = 0;
  gl.fs().map_top_obj_make_time = 0;
  gl.fs().map_top_obj_type = 0;
  gl.fs().map_top_obj_mode = 0;
  gl.fs().map_top_obj_sub_time = 0;
  // Must come last, because it sets the active flag and the type that were just zeroed.
  map_top_obj_chk(gl);
}

// Below map 1 the objects are on with type 0. On other maps the player's area decides: row map - 1
// holds the type first and then the areas in which it applies. Without a match just the active
// flag is cleared, and the type keeps its old value.
void TopObj::map_top_obj_chk(GameLib& gl) {
  const int map = gl.scr_hensu[hensu::kFieldMap];
  if (map < 1) {
    gl.fs().map_top_obj_on = 1;
    gl.fs().map_top_obj_type = 0;
    return;
  }
  const int p = gl.fs().plyIdx;
  const int s = p >= 0 && p < 200 ? g.field.map_stop_area_chk(gl, gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)]) : -1;
  const auto& tbl = WorldTables::top_obj_make_area_tbl;
  if (map - 1 < static_cast<int>(tbl.size())) {
    const auto row = tbl[at(map - 1)];
    for (size_t i = 1; i < row.size(); ++i) {
      if (row[i] != s) continue;
      gl.fs().map_top_obj_type = row[0];
      gl.fs().map_top_obj_on = 1;
      return;
    }
  }
  gl.fs().map_top_obj_on = 0;
}

// Takes the first free slot. Positions and speeds are in units of kFixed, so callers scale pixels
// first. With the pool full it returns -1 and nothing is made.
int TopObj::map_top_obj_make(GameLib& gl, int kind, int x, int y, int ptn, int spdx, int spdy) {
  for (int i = 0; i < kTopObjSlots; ++i) {
    if (gl.fs().map_top_obj_use[at(i)] != kFree) continue;
    gl.fs().map_top_obj_use[at(i)] = static_cast<int8_t>(kind);
    gl.fs().map_top_obj_x[at(i)] = x;
    gl.fs().map_top_obj_y[at(i)] = y;
    gl.fs().map_top_obj_ptn[at(i)] = ptn;
    gl.fs().map_top_obj_spdx[at(i)] = spdx;
    gl.fs().map_top_obj_spdy[at(i)] = spdy;
    gl.fs().map_top_obj_time[at(i)] = 0;
    gl.fs().map_top_obj_alpha[at(i)] = 100;
    return i;
  }
  return -1;
}

void TopObj::top_obj_spawn(GameLib& gl, int t) {
  Core& c = g.core;
  const int k = gl.fs().map_top_obj_type;
  const bool zoomed = g.field.field_zoomed();
  const int sw = c.screen_width;
  const auto& tbl = WorldTables::top_obj_make_tbl;
  if ((k == 0 || k == 3) && t % kSpawnSteps == 0 && gl.scr_flg[flg::kNoClouds] == 0) {
    // For type 3 in calm weather, a roll of 0 to 29 out of 100 starts a storm, unless the screen
    // is locked or a message is waiting. The random number is drawn after the type and mode tests,
    // so other types don't use one up here.
    if (k == 3 && gl.fs().map_top_obj_mode == 0 && c.srnd(gl) % 100 <= 29 && c.Scr_lock_chk(gl) == 0 &&
        gl.ss().scr_msg_wait == 0)
      gl.fs().map_top_obj_mode = 1;
    if (k == 0 || gl.fs().map_top_obj_mode == 0) {
      // Rows 0 to 7 of the table serve kind 0, rows 8 to 15 kind 2.
      const auto& row = tbl[at(c.srnd(gl) & 7)];
      const int ptn = row[1] + c.srnd(gl) % 3;
      const int h = g.render.get_ptn_height(gl, ptn);
      // When zoomed, the row offset doubles and the origin moves half a screen left. With a width
      // of 960, offset 100 and roll 30, x is scr_x + 130 normally and scr_x - 250 zoomed, before
      // the 60 taken off below.
      const int x = zoomed ? gl.fs().scr_x - sw / 2 + 2 * row[0] + c.srnd(gl) % 120 : gl.fs().scr_x + row[0] + c.srnd(gl) % 120;
      // Twice the picture height puts the object just above the view, as kind 0 is drawn at scale
      // 200.
      const int y = zoomed ? gl.fs().scr_y - 320 - 2 * h : gl.fs().scr_y - 2 * h;
      map_top_obj_make(gl, 0, (x - 60) * kFixed, y * kFixed, ptn, row[2], row[3]);
    }
  } else if (k == 2 && t % kSpawnSteps == 0) {
    const auto& row = tbl[at(8 + (c.srnd(gl) & 7))];
    const int v = c.srnd(gl) & 7;
    const int ptn = row[1];
    const int h = g.render.get_ptn_height(gl, ptn);
    const int x = zoomed ? gl.fs().scr_x - sw / 2 + 2 * row[0] + c.srnd(gl) % 120 : gl.fs().scr_x + row[0] + c.srnd(gl) % 120;
    const int y = zoomed ? gl.fs().scr_y - h - 320 : gl.fs().scr_y - h;
    // The variation travels in bits 24 to 26 of the picture number, and map_top_obj_draw takes the
    // two apart again.
    map_top_obj_make(gl, 2, (x - 60) * kFixed, y * kFixed, ptn | (v << 24), row[2], row[3]);
  }
}

// Steps the storm through its modes: 1 lasts 10 calls, 2 runs until something ends it, 3 lasts 20
// calls and returns to 0. The change from 0 to 1 happens in top_obj_spawn.
void TopObj::top_obj_storm(GameLib& gl, int t) {
  Core& c = g.core;
  switch (gl.fs().map_top_obj_mode) {
    case 1:
      if (++gl.fs().map_top_obj_sub_time >= 10) {
        gl.fs().map_top_obj_mode = 2;
        gl.fs().map_top_obj_sub_time = 0;
      }
      break;
    case 2: {
      // A lock or a message ends the storm at once; otherwise there is a 40 percent chance every
      // 300 steps.
      if (c.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0 || (t % 300 == 0 && c.srnd(gl) % 100 <= 39)) {
        gl.fs().map_top_obj_mode = 3;
        gl.fs().map_top_obj_sub_time = 0;
      }
      if (t % 5 == 0) {
        // Spreads 24 objects over one and a half screen widths: 960 gives 1440 / 24 = 60 pixels
        // between them.
        const int W = c.screen_width, step = (W + W / 2) / 24;
        for (int i = 0; i < 24; ++i) {
          // Since t is a multiple of 5 here, t % 10 is 0 or 5. At width 960 alternate batches
          // therefore shift by 5 * 6 = 30 pixels, half the spacing, and fill each other's gaps.
          const int x = c.srnd(gl) % 20 + i * step - c.screen_ofx - W / 2 - (t % 10) * ((W + W / 2) / 240) - 10;
          const int y = c.srnd(gl) % 30 - c.screen_ofy - 50;
          const int sx = 30 - c.srnd(gl) % 20, sy = 50 - c.srnd(gl) % 20;
          map_top_obj_make(gl, 3, x * kFixed, y * kFixed, -1, sx * kFixed, sy * kFixed);
        }
      }
      break;
    }
    case 3:
      if (++gl.fs().map_top_obj_sub_time >= 20) {
        gl.fs().map_top_obj_mode = 0;
        gl.fs().map_top_obj_sub_time = 0;
      }
      break;
    default:
      break;
  }
}

void TopObj::map_top_obj_draw(GameLib& gl) {
  if (gl.fs().map_top_obj_on == 0 || gl.scr_flg[kOffFlag] != 0) return;
  Core& c = g.core;
  Render& r = g.render;
  const bool history = gl.ss().rireki_disp_flg != 0;
  // The cast keeps t equal to the stored 16-bit counter when it wraps past 32767.
  const int t = static_cast<int16_t>(gl.fs().map_top_obj_make_time + 1);
  gl.fs().map_top_obj_make_time = static_cast<int16_t>(t);
  // While the history is shown nothing spawns here, and kinds 1 and 2 stand still; kind 0 and the
  // storm objects keep moving.
  if (!history) top_obj_spawn(gl, t);
  if (gl.fs().map_top_obj_type == 3) top_obj_storm(gl, t);

  // Clipping is off for the whole loop and comes back on after it, so a return from inside the
  // loop would leave it off.
  r.clip_enable_flg = false;
  const int ox = c.screen_ofx, oy = c.screen_ofy, sh = c.screen_height;
  for (int i = 0; i < kTopObjSlots; ++i) {
    const size_t k = at(i);
    const int kind = gl.fs().map_top_obj_use[k];
    if (kind == kFree) continue;
    int sx = 0, sy = 0;
    switch (kind) {
      case 0:
        // Kinds 0 and 2 live in map coordinates, hence the scroll subtraction; kinds 1 and 3 live
        // in screen coordinates.
        gl.fs().map_top_obj_x[k] += gl.fs().map_top_obj_spdx[k];
        gl.fs().map_top_obj_y[k] += gl.fs().map_top_obj_spdy[k];
        sx = gl.fs().map_top_obj_x[k] / kFixed - gl.fs().scr_x;
        sy = gl.fs().map_top_obj_y[k] / kFixed - gl.fs().scr_y;
        // Any storm mode fades these by 10 a step. From 100 they reach 0 after ten steps and are
        // then freed below.
        if (gl.fs().map_top_obj_mode >= 1)
          gl.fs().map_top_obj_alpha[k] = static_cast<int16_t>(std::max(0, gl.fs().map_top_obj_alpha[k] - 10));
        break;
      case 1:
        if (!history) {
          gl.fs().map_top_obj_x[k] += (c.srnd(gl) % 3 - 1) * 32767;
          gl.fs().map_top_obj_y[k] += (c.srnd(gl) % 3) * kFixed + gl.fs().map_top_obj_spdy[k];
          const int px = gl.fs().map_top_obj_x[k] / kFixed;
          // Wind pushes an object just while it is within the width of the view.
          if (-ox <= px && px < ox + 960) gl.fs().map_top_obj_x[k] += gl.fs().map_top_obj_wind * kFixed;
        }
        sx = gl.fs().map_top_obj_x[k] / kFixed;
        sy = gl.fs().map_top_obj_y[k] / kFixed;
        if (gl.fs().map_top_obj_wind != 0) {
          // With wind blowing, an object up to ten pixels past one edge re-enters at the other: at
          // ox 0, x 965 becomes 0 and x -5 becomes 959.
          if (sx >= ox + 960 && sx < ox + 970) gl.fs().map_top_obj_x[k] = -ox * kFixed, sx = -ox;
          else if (sx > -ox - 10 && sx < -ox) gl.fs().map_top_obj_x[k] = (ox + 959) * kFixed, sx = ox + 959;
        }
        break;
      case 2:
        if (!history) {
          gl.fs().map_top_obj_x[k] += gl.fs().map_top_obj_spdx[k];
          gl.fs().map_top_obj_y[k] += gl.fs().map_top_obj_spdy[k];
        }
        sx = gl.fs().map_top_obj_x[k] / kFixed - gl.fs().scr_x;
        sy = gl.fs().map_top_obj_y[k] / kFixed - gl.fs().scr_y;
        break;
      default:
        gl.fs().map_top_obj_x[k] += gl.fs().map_top_obj_spdx[k];
        gl.fs().map_top_obj_y[k] += gl.fs().map_top_obj_spdy[k];
        sx = gl.fs().map_top_obj_x[k] / kFixed;
        sy = gl.fs().map_top_obj_y[k] / kFixed;
        break;
    }
    if (!history) ++gl.fs().map_top_obj_time[k];
    // Every kind is freed at one and a half screen heights, 960 for a height of 640; kind 3 goes
    // earlier, at the bottom or right edge of the view.
    const bool gone = (kind == 3 && (sy >= oy + 640 || sx >= ox + 960)) || sy * 2 >= sh * 3 ||
                      gl.fs().map_top_obj_alpha[k] == 0;
    if (gone) {
      gl.fs().map_top_obj_use[k] = static_cast<int8_t>(kFree);
      continue;
    }
    const int ptn = gl.fs().map_top_obj_ptn[k];
    // Storm objects are made with picture -1, so they move and expire without being drawn in this
    // loop.
    if (ptn < 0) continue;
    if (kind == 0) {
      r.draw_ptn_sub2(gl, ptn, sx, sy, 200, 200, 0, gl.fs().map_top_obj_alpha[k], 100, 0, 0, 0, 0, 0, 0);
    } else if (kind == 2) {
      const int v = (ptn >> 24) & 7, p = ptn & 0xFFFFFF;
      std::array<int, 3> val{};
      for (int ch = 0; ch < 3; ++ch) {
        const auto& [a, b, P] = kKumo2Ctrl[at(v)][at(ch)];
        // Variation 0 runs opacity from 60 to 90 and back in 240 steps: step 60 gives 60 + 30 * 60
        // / 120 = 75, and step 180 gives 75 again on the way down. The minimums guard against
        // division by zero.
        const int half = std::max(P / 2, 1), rr = gl.fs().map_top_obj_time[k] % std::max(P, 1);
        val[at(ch)] = rr < half ? a + (b - a) * rr / half : b + (a - b) * (rr - half) / half;
      }
      int cx = 0, cy = 0, w = 0, h = 0;
      if (!r.ptn_rect(p, cx, cy, w, h)) continue;
      const int tex = g.shared_data.all_img[at(std::clamp(r.ptn_img(p), 0, 255))];
      constexpr int32_t tint = 0xFFFFFF;  // every map of ours tints kind 2 white
      // Dividing by 200 takes half the scaled size, which centres the picture: width 100 at 90
      // percent starts 45 pixels left of sx.
      r.SprReqSubRGB(tex, sx - val[2] * w / 200, sy - val[1] * h / 200, cx, cy, w, h, 0, 0, val[2] / 100.0f,
                     val[1] / 100.0f, 0, 0, 0, val[0], tint);
    } else {
      r.draw_ptn_sub(gl, ptn, sx, sy, 100, 100, 0);
    }
  }
  r.clip_enable_flg = true;
}

void TopObj::map_top_obj_draw2(GameLib& gl) {
  if (gl.fs().map_top_obj_on == 0 || gl.scr_flg[kOffFlag] != 0) return;
  const int s = gl.fs().map_top_obj_sub_time;
  int a = -1;
  switch (gl.fs().map_top_obj_mode) {
    case 1:
      // Darkens in stages of two steps: s 8 gives 4 * 2550 / 100 = 102. Mode 2 then holds 127.
      a = (s / 2) * 2550 / 100;
      break;
    case 2:
      a = 127;
      break;
    case 3:
      // Holds 127 for ten steps and then fades out: s 14 gives 3 * 2550 / 100 = 76, s 19 gives 25.
      a = s < 10 ? 127 : (5 - (s - 10) / 2) * 2550 / 100;
      break;
    default:
      return;
  }
  Core& c = g.core;
  g.render.fillRectRGB(-c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height,
                       static_cast<uint32_t>(std::clamp(a, 0, 255)) << 24, 0, 0);
}

// Tints the view by the first matching row. A row holds a condition flag or -1, the map, the
// colour, the opacity in percent, the blend mode and then the areas it covers.
void TopObj::top_half_draw(GameLib& gl) {
  const auto& tbl = WorldTables::top_half_area_tbl;
  if (tbl.empty()) return;
  const int p = gl.fs().plyIdx;
  const int s = p >= 0 && p < 200 ? g.field.map_stop_area_chk(gl, gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)]) : -1;
  for (const auto& row : tbl) {
    // The size test must come first, as it makes begin() + 5 valid below; a row of exactly five
    // values lists no area and can't match.
    if (row.size() < 5 || row[1] != gl.scr_hensu[hensu::kFieldMap]) continue;
    if (row[0] != -1 && (row[0] < 0 || row[0] >= static_cast<int>(gl.scr_flg.size()) || gl.scr_flg[at(row[0])] == 0))
      continue;
    if (std::find(row.begin() + 5, row.end(), s) == row.end()) continue;
    Core& c = g.core;
    g.shared_data.alpha_mode = row[4];
    const uint32_t col = static_cast<uint32_t>(row[2] & 0xFFFFFF) | static_cast<uint32_t>(row[3] * 255 / 100) << 24;
    g.render.fillRectRGB(-c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, col, 0, 0);
    // The blend mode is shared with other drawing, so it goes back to 0 before leaving.
    g.shared_data.alpha_mode = 0;
    return;
  }
}

// Direction 2 blows towards larger x and 0 towards smaller x; any other value means calm. The
// strength is 5 pixels, but below map 1 it is 8 in a vehicle and 4 without.
void TopObj::map_top_obj_wind_set(GameLib& gl, int dir) {
  gl.fs().map_top_obj_wind = 0;
  int s = 5;
  if (gl.scr_hensu[hensu::kFieldMap] < 1) s = gl.scr_flg[flg::kVehicle] != 0 ? 8 : 4;
  if (dir == 2) gl.fs().map_top_obj_wind = static_cast<int8_t>(s);
  else if (dir == 0) gl.fs().map_top_obj_wind = static_cast<int8_t>(-s);
}

void TopObj::map_top_obj_ofs_add(GameLib& gl, int dx, int dy) {
  if (gl.scr_hensu[hensu::kFieldMap] > 0 || gl.fs().map_top_obj_on == 0 || gl.scr_flg[kOffFlag] != 0) return;
  for (int i = 0; i < kTopObjSlots; ++i) {
    // Shifts kind 0 alone; free slots hold -1 and are skipped by the same test.
    if (gl.fs().map_top_obj_use[at(i)] != 0) continue;
    gl.fs().map_top_obj_x[at(i)] += dx * kFixed;
    gl.fs().map_top_obj_y[at(i)] += dy * kFixed;
  }
}

int TopObj::snow_area_chk(GameLib& gl, int x, int y) {
  (void)gl;
  // The lower bounds are included and the upper ones are not: x 9900 is inside, x 11400 is
  // outside.
  return x >= 9900 && x < 11400 && y >= 3000 && y < 4200 ? 1 : 0;
}
