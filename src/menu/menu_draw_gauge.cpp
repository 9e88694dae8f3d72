// Bar gauges, the volume slider, difference numbers and the information
// panel of the main menu (points, money, play time, hunter rank).
#include <algorithm>
#include <array>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu_draw.h"
#include "render/render.h"
#include "tables/item_tables.h"

namespace {

// Both members are pattern numbers. A frame of -1 marks a colour without a gauge, and the draw
// methods return on it before anything is drawn.
struct GaugePtn {
  int frame, bar;
};
// Frame and bar patterns by colour: the percentage gauge and the stretchable
// gauge. Colour 2 has none; the percentage gauge has no colour 5.
constexpr std::array<GaugePtn, 5> kStatGage{{{161, 192}, {161, 193}, {-1, -1}, {161, 194}, {217, 218}}};
// Here frame is the first of three consecutive patterns and bar the first of two: colour 0 uses
// 320, 321 and 322 for the frame, 314 and 315 for the bar.
constexpr std::array<GaugePtn, 6> kStatGage2{{{320, 314}, {320, 316}, {-1, -1}, {320, 318}, {217, 218}, {325, 323}}};
constexpr int kCutBarColour = 4;

constexpr int kIconMoney = 263;
constexpr int kIconPoints = 264;

}  // namespace

// The frame is drawn before num_max is checked, so a maximum below 1 leaves an empty gauge.
// f_scale and b_scale are horizontal percentages for frame and bar.
void MenuDraw::stat_gage_draw_sub(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col, int f_scale,
                                  int b_scale) {
  if (col < 0 || static_cast<size_t>(col) >= kStatGage.size()) return;
  const GaugePtn p = kStatGage[static_cast<size_t>(col)];
  if (p.frame < 0) return;
  Render& r = g.render;
  r.draw_ptn_sub(gl, p.frame, x, y, f_scale, 100, 0);
  if (num_max < 1) return;
  num = std::min(num, num_max);  // a value above the maximum fills the gauge, no further
  if (col != kCutBarColour) {
    // Bar length as a percentage: 1 of 300 at b_scale 100 gives 0, which is raised to 2. Zero or a
    // negative num gives no bar at all.
    const int64_t a = int64_t{b_scale} * num / num_max;
    int64_t w = 0;
    if (num >= 1 && a <= 1)
      w = 2;  // a tiny value still shows
    else
      w = num == num_max ? b_scale : a;
    if (w > 0) r.draw_ptn_sub(gl, p.bar, x + 3 * b_scale / 100, y, static_cast<int>(w), 100, 0);
    return;
  }
  // The bar is cut to whole pixels, not scaled.
  PtnSource s;
  // ptn_source also supplies the picture's cut rectangle, whose width s.w is the full bar.
  if (num < 1 || !ptn_source(p.bar, s)) return;
  const int64_t t = (int64_t{s.w} << 16) / num_max * num;
  int64_t w = 0;
  if (t < (int64_t{8} << 16))
    w = 8;
  else
    w = num == num_max ? s.w : t >> 16;
  // Only the source width is shortened and the scale stays 100, so the bar's picture keeps its
  // proportions.
  r.SprReq(s.tex, x, y, s.x, s.y, static_cast<int>(w), s.h, 0, 0, 100, 100, 0, 0, 0);
}

void MenuDraw::stat_gage_draw(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col) {
  stat_gage_draw_sub(gl, num, num_max, x, y, col, 100, 100);
}

// width is the whole gauge in pixels. Two end pieces keep their size and the middle stretches
// between them: with width 200 and a cap of 10, the middle covers 180 from x + 10.
void MenuDraw::stat_gage_draw2(GameLib& gl, int64_t num, int64_t num_max, int x, int y, int col, int width) {
  if (col < 0 || static_cast<size_t>(col) >= kStatGage2.size()) return;
  const GaugePtn p = kStatGage2[static_cast<size_t>(col)];
  if (p.frame < 0) return;
  Render& r = g.render;
  const int cap = r.get_ptn_width(gl, p.frame);
  r.draw_ptn_sub2f(gl, p.frame, x, y, 1.0f, 1.0f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  // A piece whose picture is not loaded has no width to stretch: skipped.
  const int mid = r.get_ptn_width(gl, p.frame + 1);
  if (mid > 0)
    r.draw_ptn_sub2f(gl, p.frame + 1, x + cap, y, static_cast<float>(width - 2 * cap) / static_cast<float>(mid),
                     1.0f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2f(gl, p.frame + 2, x + width - cap, y, 1.0f, 1.0f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  if (num_max < 1 || num < 1) return;
  num = std::min(num, num_max);
  // The bar has a margin of 3 at each end, hence width - 6: half full at width 206 gives 100
  // pixels.
  const float f = static_cast<float>(static_cast<double>(num) / static_cast<double>(num_max) * (width - 6));
  const int body = r.get_ptn_width(gl, p.bar + 1);
  if (f > 1.0f && body > 0) {
    const float len = num == num_max ? static_cast<float>(width - 6) : f;
    r.draw_ptn_sub2f(gl, p.bar + 1, x + 3, y, len / static_cast<float>(body), 1.0f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  }
  // The bar's first piece goes over the start of the body and is drawn even when the body is too
  // short, so any value from 1 up shows.
  r.draw_ptn_sub2f(gl, p.bar, x + 3, y, 1.0f, 1.0f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
}

void MenuDraw::vol_gage_draw(GameLib& gl, int32_t num, int32_t num_max, int x, int y, int wid) {
  Render& r = g.render;
  r.__setColor(gl, 0xFFFFFF);
  r._fillRect(x + 1, y + 1, wid, 42);
  r.__setColor(gl, 0x000000);
  r._fillRect(x + 3, y + 3, wid - 4, 38);
  if (num_max < 1) return;
  num = std::clamp(num, 0, num_max);
  // 16.16 fixed point, divided before multiplying. With wid 102 and 3 of 3 this comes to 99 after
  // the shift, not 100, so a full gauge takes its width directly below.
  const int64_t t = (int64_t{wid - 2} << 16) / num_max * num;
  int64_t w = num == num_max ? wid - 2 : t >> 16;
  if (num >= 1 && num != num_max && t < 65536) w = 2;
  PtnSource s;
  if (num != 0 && ptn_source(91, s)) r.SprReq(s.tex, x + 1, y + 1, s.x, s.y, static_cast<int>(w), s.h, 0, 0, 100, 100, 0, 0, 0);
  // This pattern follows the end of the bar and is drawn at 0 too, where there is no bar.
  r.draw_ptn_sub(gl, 30, x + static_cast<int>(w) - 27, y - 1, 100, 100, 0);
}

// Shows the size of num - num2, or num itself when they are equal. The colour index carries the
// sign: 30 against 50 draws 20 in colour 1, 50 against 30 draws 20 in colour 2.
void MenuDraw::para_num_draw(GameLib& gl, int32_t num, int32_t num2, int x, int y, int size) {
  const int64_t d = int64_t{num} - num2;
  const int32_t value = static_cast<int32_t>(d < 0 ? -d : (d == 0 ? num : d));
  const int col = d < 0 ? 1 : (d == 0 ? 0 : 2);
  g.render.draw_kazu_img_sub(gl, value, 1, x, y, 100, 100, col, size, 0);
}

// Same number as para_num_draw, but no colour index is passed: 30 against 50 and 50 against 30
// both send 20.
void MenuDraw::para_num_str_draw(GameLib& gl, int32_t num, int32_t num2, int x, int y, int size, int mode,
                                 int ofx) {
  const int64_t d = int64_t{num} - num2;
  const int64_t value = d < 0 ? -d : (d == 0 ? num : d);
  g.render.draw_kazu_str_sub(gl, value, 1, x, y, size, mode, ofx);
}

void MenuDraw::hunter_rank_of(int32_t exp, int& rank, int32_t& next) {
  if (exp == 0) {
    rank = 0;
    next = 100;
    return;
  }
  // The first threshold above exp decides, so the table must ascend. If entry 3 is the first one
  // above, the rank is 2 and next is entry 3 minus exp.
  for (int i = 0; i <= 7; ++i) {
    if (ItemTables::quest_up_tbl[static_cast<size_t>(i)] > exp) {
      next = ItemTables::quest_up_tbl[static_cast<size_t>(i)] - exp;
      rank = std::max(i - 1, 0);
      return;
    }
  }
  rank = 7;
  next = -1;
}

void MenuDraw::time_gold_draw(GameLib& gl, int x, int y, int mode) {
  Render& r = g.render;
  Core& c = g.core;
  int x2 = 0;
  if (mode != -1) {
    r.window_draw(gl, x - 104, y - 12, 227, 74, 1, 2, 100);
    r.__setColor(gl, 0xFFFFFF);
    gl.shadow_col = 0;
    // The balance is the 32-bit value of words 0 and 1 of the point record.
    int64_t points = c.sint_get(gl, gl.kakin_hensu, 0);
    // Points from the running battle are not in the record yet, so they are added for display
    // only; end_dialog_decide banks them when the player leaves.
    if (gl.bs().battle_flg) points += gl.btl_shouhi_agp_num;
    const int64_t money = c.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
    r.draw_kazu_str_sub(gl, points, 1, x + 81, y + 28, 1, 8, 19);
    r.draw_kazu_str_sub(gl, money, 1, x + 81, y, 1, 8, 19);
    r.draw_ptn_sub(gl, kIconMoney, x - 82, y - 4, 100, 100, 0);
    r.draw_ptn_sub(gl, kIconPoints, x - 82, y + 26, 100, 100, 0);

    const int64_t ms = c.now_get_game_time(gl);
    const int hours = static_cast<int>(ms / 3600000);
    // Seconds within the current hour: 3725000 ms gives 1 hour and 125 seconds, shown as 2 minutes
    // 5 seconds.
    const int secs = static_cast<int>((ms / 1000) % 3600);
    const int minutes = secs / 60, seconds = secs % 60;

    // The window group slides in from the left while the menu opens.
    const int t = gl.menu_act_time;
    const int d = t < 1 ? t : (t < 11 ? 10 - t : 0);
    // The offset grows with the square of d and stops at 200: time -5 gives 100, -8 gives 200, and
    // 0 or anything from 10 up gives 0.
    const int a = d * d < 51 ? 4 * d * d : 200;
    if (mode == 1)
      r.time_draw(gl, 2 - c.screen_ofx - a + 6, 537 - c.screen_ofy, 0, hours, minutes, -1);
    else
      r.time_draw(gl, 2 - c.screen_ofx - a, 468 - c.screen_ofy, 0, hours, minutes, seconds);
    x2 = -c.screen_ofx - a;
  }

  // Only y places this window. Its x comes from x2, which follows the slide, or stays 0 in mode
  // -1.
  r.window_draw(gl, x2 + 8, y - 12, 227, 74, 1, 2, 100);
  // The experience is read as unsigned 16 bits, so a stored -25536 counts as 40000.
  const int32_t exp = static_cast<uint16_t>(gl.scr_hensu[hensu::kHunterExp]);
  int rank = 0;
  int32_t next = 0;
  hunter_rank_of(exp, rank, next);
  // Drawing the panel keeps the stored rank in step with the experience.
  if (gl.scr_hensu[hensu::kHunterRank] != rank) gl.scr_hensu[hensu::kHunterRank] = static_cast<int16_t>(rank);

  const bool ja = g.japan;
  r.__setColor(gl, 0xFEFEFE);
  r.drawString_sub(gl, ja ? "RANK :  " : "Rank: ", x2 + 31, y - 4, 8);
  r.drawString_sub(gl, ja ? "NEXT :  " : "Next: ", x2 + 31, y + 26, 8);
  r.old_font_size = 28;
  r.set_font_type2(28);
  r.__setColor(gl, 0x0080FE);
  r.drawString_sub(gl, ItemTables::hunter_rank_str[static_cast<size_t>(rank)], x2 + 135, y - 5, 8);
  r.old_font_size = 24;
  r.set_font_type2(24);
  // A negative next can only mean the top rank, since a real remainder is at least 1.
  if (next < 0)
    r.drawString_sub(gl, ja ? " MAX " : "Max ", x2 + 123, y + 24, 8);
  else
    r.draw_kazu_str_sub(gl, next, 1, x2 + 195, y + 24, 1, 8, 19);
}
