/*
 * Runs timed screen transitions, and looks after the effect slots and a small queue of 2D effects.
 * efe_set stores a kind and its parameters in GameLib, disp_efe_ctrl counts the frames down and
 * acts on the end, and efe_draw works out the picture afresh from the frames elapsed or left. The
 * speed and background fields change meaning with the kind, so these three methods have to be
 * changed together. efe_wait_set and disp_efe_ctrl also drive a chain: close, place the held warp,
 * open again. Queued effects wait in their table until draw_2d_req_draw_sub spawns them.
 */
#include "render/transitions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Clamps instead of wrapping: with T = 1 a strip of kind 4 or 5 starting at -40 gets speed 34816,
// which is stored as 32767 and not as a negative number.
int16_t to_i16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

bool is_opening(int kind) {
  return kind == 2 || kind == 4 || kind == 8 || kind == 11 || kind == 13 || kind == 15 || kind == 19;
}

// Kinds that leave the screen-fill flag set when they end. Kinds 1, 10, 17, 18 and 21 are in
// neither list, so they leave that flag as it was.
bool is_closing(int kind) {
  return kind == 3 || kind == 5 || kind == 6 || kind == 9 || kind == 12 || kind == 14 || kind == 16 || kind == 20 ||
         kind == 22;
}

// Rows of the arrow heads of the wipes: widths, and heights for the tall strips.
constexpr std::array<int, 7> kArrowW{8, 16, 24, 32, 24, 16, 8};
// The heights add up to 20, the height of one strip of kind 5, so the arrow head closes the
// strip's whole edge.
constexpr std::array<int, 7> kArrowH{2, 3, 3, 4, 3, 3, 2};

}  // namespace

// ---- starting and counting down --------------------------------------------------------

void Transitions::efe_set(GameLib& gl, int flg, int time, int spd, int bg, int key_wait) {
  Core& c = g.core;
  // For these two kinds spd and bg carry the x and y of the wipe's centre, not a speed and a
  // background.
  if (flg == 11 || flg == 12) {
    // 9999: the screen centre; 9998: the centre of the followed field character.
    const int ch = gl.fs().v2_scr_chr;
    // Without a valid followed character 9998 falls back to the same point as 9999.
    const bool follow = ch >= 0 && ch < static_cast<int>(gl.fs().gchr_x.size());
    auto cx = [&] {
      return follow ? gl.fs().gchr_x[static_cast<size_t>(ch)] + gl.fs().gchr_atr_size_x[static_cast<size_t>(ch)] / 2 -
                          gl.fs().scr_now_x
                    : 480;
    };
    auto cy = [&] {
      return follow ? gl.fs().gchr_y[static_cast<size_t>(ch)] + gl.fs().gchr_atr_size_y[static_cast<size_t>(ch)] / 2 -
                          gl.fs().scr_now_y
                    : 320;
    };
    if (spd == 9999) spd = 480;
    else if (spd == 9998) spd = cx();
    if (bg == 9999) bg = 320;
    else if (bg == 9998) bg = cy();
  }

  // A time of 0 (or less) still runs one frame, so the transition always
  // reaches its end and nothing divides by zero.
  const int T = static_cast<int>(std::clamp<int64_t>(2 * static_cast<int64_t>(time), 1,
                                                     std::numeric_limits<int32_t>::max()));
  gl.efe_draw_flg = flg;
  gl.efe_draw_spd = spd;
  // Both counts start equal; disp_efe_ctrl knows the first frame by that equality. A time of 5
  // gives 10 frames.
  gl.efe_draw_time = gl.efe_draw_st_time = T;
  // 9 is a marker here, replaced by the field event value. A wipe centred at y = 9 is unharmed,
  // since kinds 11 and 12 compute from bg itself and clear this field below.
  gl.efe_draw_next_bg = bg == 9 ? gl.scr_hensu[hensu::kFieldEvent] : bg;
  gl.efe_draw_key_wait = key_wait;

  switch (flg) {
    case 19:
    case 20:
      for (int i = 0; i < 32; ++i) {
        // Forms a wedge: the offsets run 0, -8 to -120 over strips 0 to 15, then -128 back up to
        // -8 over strips 16 to 31.
        gl.efe_draw_slide_x[static_cast<size_t>(i)] = to_i16(i < 16 ? -8 * i : 8 * (i - 16) - 128);
        gl.efe_draw_slide_spd[static_cast<size_t>(i)] = to_i16(1440 / T);
      }
      break;
    case 21: {
      // Here spd is the target zoom in percent, and efe_draw_next_bg is reused for the step per
      // frame in 1/65536. From zoom 1.0 to 150 over 10 frames the step is 3276.
      const float z = g.render.layer_zoom[1];
      gl.efe_draw_next_bg = static_cast<int32_t>((static_cast<float>(spd) / 100.0f - z) * 65536.0f /
                                                  static_cast<float>(T));
      gl.efe_para_fix[0] = static_cast<int32_t>(z * 65536.0f);
      break;
    }
    case 4:
    case 5:
      for (int i = 0; i < 32; ++i) {
        const int start = -40 - 5 * (g.core.srnd(gl) % 30);
        gl.efe_draw_slide_x[static_cast<size_t>(i)] = to_i16(start);
        // Speeds are in 1/32 pixel per frame and chosen so that strips with different starts
        // arrive together near x = 1048. For T = 10 and start -40 the speed is 3481, and after 10
        // frames the edge is at -40 + 1087 = 1047.
        gl.efe_draw_slide_spd[static_cast<size_t>(i)] = to_i16((33536 - 32 * static_cast<int64_t>(start)) / T);
      }
      break;
    case 11:
    case 12: {
      // The centre lives on only in the four steps below: top, bottom, left and right, in 1/4096
      // pixel per frame. With bg = 320 and T = 8 the top step is 163840, or 40 pixels a frame, so
      // opposite edges meet at the centre after T steps.
      gl.efe_draw_spd = gl.efe_draw_next_bg = 0;
      const int64_t Tp = std::max(T, 1);
      gl.efe_para_fix[0] = static_cast<int32_t>(static_cast<int64_t>(bg) * 4096 / Tp);
      gl.efe_para_fix[1] = static_cast<int32_t>(static_cast<int64_t>(c.screen_height - bg) * 4096 / Tp);
      gl.efe_para_fix[2] = static_cast<int32_t>(static_cast<int64_t>(spd) * 4096 / Tp);
      gl.efe_para_fix[3] = static_cast<int32_t>(static_cast<int64_t>(c.screen_width - spd) * 4096 / Tp);
      break;
    }
    default:
      break;
  }
}

// Starts a wipe of 8 frames round a character's place on screen. Phase 4 only closes and phase 3
// only opens; phase 1 closes and marks efe_wait_pha, so that disp_efe_ctrl goes on with the held
// warp and then phase 3. Other values start nothing.
void Transitions::efe_wait_set(GameLib& gl, int pha) {
  int x = 0, y = 0;
  const auto& v = gl.scr_hensu;
  if (v[hensu::kViewCount] < 1) {
    const int c = gl.fs().v2_scr_chr;
    if (c >= 0 && c < 200) {
      x = gl.fs().gchr_x[static_cast<size_t>(c)] - gl.fs().scr_now_x + 30;
      y = gl.fs().gchr_y[static_cast<size_t>(c)] - gl.fs().scr_now_y + 30;
    }
  } else {
    const int p = gl.fs().plyIdx;
    // View 1 is tried before view 0, and the first one following the player wins. If neither does,
    // the centre stays at 0, 0.
    for (int i = std::min<int>(v[hensu::kViewCount], 1); i >= 0 && p >= 0 && p < 200; --i) {
      if (v[static_cast<size_t>(hensu::kViewChars + i)] != p) continue;
      const auto k = static_cast<size_t>(i);
      x = gl.fs().gchr_x[static_cast<size_t>(p)] + gl.fs().v2_scr_ofs_x[k] - gl.fs().v2_scr_x[k] + 30;
      y = gl.fs().gchr_y[static_cast<size_t>(p)] + gl.fs().v2_scr_ofs_y[k] - gl.fs().v2_scr_y[k] + 30;
      break;
    }
  }
  if (pha == 4) {
    efe_set(gl, 12, 4, x, y, 0);
  } else if (pha == 3) {
    efe_set(gl, 11, 4, x, y, 0);
    gl.efe_wait_pha = 3;
  } else if (pha == 1) {
    efe_set(gl, 12, 4, x, y, 0);
    gl.efe_wait_pha = 1;
  }
}

// Counts one frame and returns true only on the call that ends the transition.
bool Transitions::disp_efe_ctrl(GameLib& gl) {
  // An ended (or never started) transition stays at 0 frames left instead of
  // counting on below zero.
  if (gl.efe_draw_time <= 0) return false;
  const int kind = gl.efe_draw_flg;
  // Must be tested before the countdown below, which breaks the equality for the rest of the run.
  if (gl.efe_draw_time == gl.efe_draw_st_time && is_opening(kind)) {
    gl.scr_flg[flg::kScreenFill] = 0;
    if (gl.scr_flg[flg::kHistoryFlag] == 2) gl.scr_flg[flg::kHistoryFlag] = 0;
  }
  // The old value is compared: with 10 frames, nine calls return here and the tenth leaves 0 and
  // goes on to the end handling.
  if (gl.efe_draw_time-- != 1) return false;

  if (is_closing(kind)) {
    gl.not_flip_cnt = 1;
    gl.scr_flg[flg::kScreenFill] = kind == 16 ? 3 : 1;
  } else if (kind == 21) {
    // Sets the exact target, because the truncated steps of efe_draw stop just short of it.
    g.render.layer_zoom[1] = static_cast<float>(gl.efe_draw_spd) / 100.0f;
    if (gl.efe_draw_spd == 100) zoom_normal_flg = 1;
  }
  // The added bit takes the kind out of the range efe_draw accepts, while the kind itself can
  // still be read, as the test for 14 below does.
  gl.efe_draw_flg |= kEnded;
  // From this value on, a held warp and a pending phase change are left waiting.
  if (gl.game_end_flg >= 2) return true;

  if (gl.efe_wait_pha == 3) {
    gl.efe_wait_pha = 0;
    gl.efe_draw_flg = 0;
  } else if (gl.efe_wait_pha == 1) {
    // Phase 2 lasts only if an end request stops the reopening; otherwise efe_wait_set moves it on
    // to 3.
    gl.efe_wait_pha = 2;
    if (gl.efe_wait_worp_x != -1) {
      // The warp held back while the wipe closed is carried out now.
      // The field places the player through its hook (core/hooks.h).
      g.hooks.held_warp_place(gl, gl.efe_wait_worp_x, gl.efe_wait_worp_y, gl.efe_wait_worp_muki);
      gl.efe_wait_worp_x = -1;
    }
    // Has to follow the warp: the centre is read from the character positions again, so the wipe
    // opens round the new place.
    if (gl.scr_hensu[hensu::kEndRequest] == 0) efe_wait_set(gl, 3);
  }

  // -1 marks a switch made earlier in this frame, not a phase to enter.
  if (gl.efe_end_next_pha > 0) {
    gl.gamPha = gl.efe_end_next_pha;
    gl.efe_end_next_pha = -1;
    // A black fade-out that led into a new phase is answered by a 10-frame fade-in. If the chain
    // above has already started another wipe, the kind differs and that wipe is kept.
    if (gl.efe_draw_flg == (14 | kEnded)) efe_set(gl, 13, 5, 0, 0, 0);
  }
  return true;
}

// ---- drawing ------------------------------------------------------------------------------

void Transitions::efe_fill(int x, int y, int w, int h) {
  // The wipes rely on this check, as their widths can reach zero or less, for example when the
  // centre lies left of the screen.
  if (w <= 0 || h <= 0) return;
  g.render._fillRect(x, y, w, h);
}

void Transitions::efe_draw(GameLib& gl) {
  const int kind = gl.efe_draw_flg;
  if (kind < 1 || kind > 22 || kind == 7) return;  // none, ended (0x80) or the empty kind
  Render& r = g.render;
  const Core& c = g.core;
  // With no screen offset the area is 960 by 640 from 0; otherwise it starts at minus the offset
  // and takes the logical screen size.
  const int sx = c.screen_ofx != 0 ? -c.screen_ofx : 0;
  const int W = c.screen_ofx != 0 ? c.screen_width : 960;
  const int sy = c.screen_ofy != 0 ? -c.screen_ofy : 0;
  const int H = c.screen_ofy != 0 ? c.screen_height : 640;
  const int T = std::max(gl.efe_draw_st_time, 1);
  const int t = gl.efe_draw_time;
  // t counts the frames left and e the frames elapsed; opening and closing kinds often share a
  // formula and differ in which they use.
  const int e = gl.efe_draw_st_time - t;
  const int spd = gl.efe_draw_spd, bg = gl.efe_draw_next_bg;
  auto& sx_tbl = gl.efe_draw_slide_x;
  auto& sp_tbl = gl.efe_draw_slide_spd;
  r.__setColor(gl, 0x000000);

  // Fades and flashes: one rectangle whose alpha is the top byte of the colour.
  auto fade = [&](int rgb, int alpha, int blend_mode, int height) {
    g.shared_data.alpha_mode = static_cast<int8_t>(blend_mode);
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    r.fillRectRGB(sx, sy, W, height, (a << 24) | (static_cast<uint32_t>(rgb) & 0xFFFFFFu), 0, 0);
    // Put back at once so that later fills do not inherit the blend mode.
    g.shared_data.alpha_mode = 0;
  };

  switch (kind) {
    case 1:
    case 10: {
      const int period = std::max(2 * spd, 1);
      // Shows the colour for 4 frames out of 4 * spd: with spd = 3 the period is 6, so it shows
      // while t % 12 is 0 to 3. With spd of 1 or less it stays on.
      if ((t / 2) % period <= 1) {
        const auto& col = g.tables.col_tbl;
        if (bg >= 0 && bg < static_cast<int>(col.size())) {
          r.__setColor(gl, col[static_cast<size_t>(bg)]);
          efe_fill(sx, sy, W, c.screen_height);
        } else {
          plat::log_once("efe-flash-col", "flash colour " + std::to_string(bg) + " is not in the palette");
        }
      }
      gl.map_rewrite_flg = 1;
      break;
    }
    case 2:
    case 3: {
      const int h = bg != 0 ? bg : H;
      for (int k = 0; k < 12; ++k) {
        if (kind == 2) {
          // The right edge of a bar stays put while its width shrinks: for W = 960 and spd = 8 it
          // is 78 at first, 6 at e = 9 and 0 from e = 10.
          const int w = std::max(0, W / 12 - spd * e - 2);
          efe_fill(sx + 20 + 20 * k - w, sy, w, h);
        } else {
          efe_fill(sx + 20 * k, sy, std::min(W / 12, spd * e + 2), h);
        }
      }
      gl.map_rewrite_flg = 1;
      break;
    }
    case 4:
      for (int i = 0; i < 32; ++i) {
        // The division undoes the 1/32 pixel unit of efe_set. With start -40 and speed 3481, e = 5
        // gives 543 - 40 = 503.
        const int p = sx_tbl[static_cast<size_t>(i)] + sp_tbl[static_cast<size_t>(i)] * e / 32;
        const int y = 8 * i;
        efe_fill(sx + p, y, std::max(0, W - p), 8);
        for (int j = 0; j < 7; ++j) efe_fill(sx + p - kArrowW[static_cast<size_t>(j)], y + j, kArrowW[static_cast<size_t>(j)], 1);
      }
      break;
    case 5:
      for (int i = 0; i < 32; ++i) {
        const int start = sx_tbl[static_cast<size_t>(i)];
        const int p = start + sp_tbl[static_cast<size_t>(i)] * e / 32;
        int y = 20 * i;
        efe_fill(sx + start, y, p - start + 8, 20);
        for (int j = 0; j < 7; ++j) {
          efe_fill(sx + p + 8, y, kArrowW[static_cast<size_t>(j)], kArrowH[static_cast<size_t>(j)]);
          y += kArrowH[static_cast<size_t>(j)];
        }
      }
      break;
    case 6: {
      const int d = e + 1;
      const int n = (c.screen_height + 39) / 40;
      const int s = d < 16 ? 1 - d : -14;
      for (int i = 0; i < d && i < n; ++i) {
        // Row i starts one frame after row i - 1 and grows by 2 up to 20, so at d = 3 the heights
        // are 5, 3 and 1. One set of rows works down from the top, the other up from the bottom.
        const int h = std::min(2 * (d - 1 - i) + 1, 20);
        efe_fill(sx, 14 + 20 * i + s - c.screen_ofy, W, h);
        efe_fill(sx, 634 - 20 * i + s + c.screen_ofy, W, h);
      }
      break;
    }
    case 8:
    case 9: {
      const int v = kind == 8 ? t : e;
      // The border is 120 pixels at its thickest: for T = 10 and v = 5 it is 786432 * 5 / 65536 =
      // 60. Kind 8 thins it, kind 9 thickens it.
      const int b = static_cast<int>(static_cast<int64_t>(7864320 / T) * v / 65536);
      efe_fill(sx, 0, W, b);
      efe_fill(sx, 640 - b, W, b);
      efe_fill(sx, b, b, 640 - 2 * b);
      efe_fill(sx + W - b, b, b, 640 - 2 * b);
      gl.map_rewrite_flg = 1;
      break;
    }
    case 11:
    case 12: {
      // Kind 11 runs the same four edges backwards. For a step of 163840, kind 12 at e = 3 has n =
      // 4 and an edge 160 pixels deep.
      const int64_t n = kind == 11 ? t + 1 : e + 1;
      auto part = [&](int k) {
        return static_cast<int>(static_cast<float>(n * gl.efe_para_fix[static_cast<size_t>(k)]) / 4096.0f);
      };
      efe_fill(sx, sy, W, part(0));
      const int h1 = part(1);
      efe_fill(sx, H - h1, W, h1);
      efe_fill(sx, sy, part(2), H);
      const int w3 = part(3);
      efe_fill(sx + W - w3, sy, w3, H);
      break;
    }
    case 13:
      // The step is a whole number, so a 10-frame fade moves by 25 and starts at 250, not 255.
      fade(0x000000, (255 / T) * t, 2, bg != 0 ? bg : H);
      break;
    case 14:
      fade(0x000000, std::min((255 / T) * e, 255), 2, bg != 0 ? bg : H);
      break;
    case 15:
      fade(0xFFFFFF, (255 / T) * t, 1, bg != 0 ? bg : H);
      break;
    case 16:
      fade(0xFFFFFF, std::min((255 / T) * e, 255), 1, bg != 0 ? bg : H);
      break;
    case 17:
    case 18: {
      // The angle goes from 0 towards 180, and the shift drops 16 fraction bits, so spd sets the
      // strength of the flash. With T = 10, e = 5 is the middle, at 90.
      const int64_t a = (static_cast<int64_t>(spd) * c.sin_get(e * (180 / T))) >> 16;
      const int alpha = static_cast<int>(std::clamp<int64_t>(a, 0, 255));
      if (kind == 17)
        fade(bg & 0xFFFFFF, alpha, 2, H);
      else
        fade(0xFFFFFF, alpha, 1, H);
      break;
    }
    case 19:
    case 20:
      for (int i = 0; i < 32; ++i) {
        const int start = sx_tbl[static_cast<size_t>(i)];
        const int sp = sp_tbl[static_cast<size_t>(i)];
        const bool low = i >= 16;
        // Either order adds up to the strip's 20 pixels. The widths differ by 4 per row, and the
        // order flips at strip 16 so that both halves slope towards the middle.
        const std::array<int, 3> rows = low ? std::array<int, 3>{6, 7, 7} : std::array<int, 3>{7, 7, 6};
        std::array<int, 3> w{};
        if (kind == 19) {
          const int m = sp * e;
          // Widths may run below zero before the end, and efe_fill drops them: for W = 960 and a
          // speed of 144, e = 8 gives 1080 - 1152 = -72.
          const int base = i % 2 == 0 ? W + 120 - m : 1072 - m;
          w = low ? std::array<int, 3>{base, base + 4, base + 8} : std::array<int, 3>{base + 8, base + 4, base};
        } else {
          const int n = sp * (e + 1);
          w = low ? std::array<int, 3>{n, n + 4, n + 8} : std::array<int, 3>{n + 8, n + 4, n};
        }
        // Even strips start at the left; odd strips end at the right.
        const int right = kind == 19 ? sx + 960 - start : sx + W - start;
        int y = 20 * i;
        for (int j = 0; j < 3; ++j) {
          const int wj = w[static_cast<size_t>(j)];
          efe_fill(i % 2 == 0 ? sx + start : right - wj, y, wj, rows[static_cast<size_t>(j)]);
          y += rows[static_cast<size_t>(j)];
        }
      }
      break;
    case 21:
      // Nothing is painted. The zoom is computed from the stored start and not added to the last
      // value, so drawing a frame twice does not shift it.
      r.layer_zoom[1] = static_cast<float>(gl.efe_para_fix[0]) / 65536.0f +
                        static_cast<float>(gl.efe_draw_next_bg) / 65536.0f * static_cast<float>(e);
      break;
    case 22:
      if (e < 6) break;
      if (e <= 21) {
        // Eight cells, two to a row, for two frames each: e = 13 gives f = 3, the cell at 256,
        // 128. From e = 22 on a plain fill takes over.
        const int f = e / 2 - 3;
        const int no = g.shared_data.all_img[39];
        if (no != -1)
          r.SprReqSubF(no, sx, sy, 256 * (f % 2), 128 * (f / 2), 256, 128, 0, 0,
                       static_cast<float>(W + 2) / 256.0f, static_cast<float>(H + 2) / 128.0f, 0, 0, 0, 100, 100);
      } else {
        efe_fill(sx, sy, W, H);
      }
      break;
    default:
      break;
  }
}

// ---- effect slots ------------------------------------------------------------------------------

void Transitions::efe_init(int buff_no) {
  // Numbers outside the table are ignored silently; efe_kill reports them before it gets here.
  if (buff_no < 0 || buff_no >= kEffectSlots) return;
  const auto i = static_cast<size_t>(buff_no);
  SHARED_DATA& sd = g.shared_data;
  GameLib& gl = g.gameLibWork;
  // A slot's state is split between the shared data and g.gameLibWork, and both halves have to be
  // reset together.
  sd.efe_buff_data_efe_no[i] = -1;
  sd.efe_buff_data_x[i] = sd.efe_buff_data_y[i] = sd.efe_buff_data_z[i] = 0;
  gl.efe_buff_data_mode[i] = 0;
  gl.efe_buff_data_efe_file_no[i] = -1;
  gl.efe_buff_data_mk_wait[i] = 0;
  gl.efe_buff_data_size[i] = 1.0f;
  gl.efe_buff_data_cnt_mode[i] = -1;
  gl.efe_buff_obj[i] = nullptr;
  gl.efe_buff_age[i] = 0;
  gl.efe_buff_hatudou_pos[i] = gl.efe_buff_target_pos[i] = glm::vec3(0);
}

void Transitions::efe_all_reset(int bmp_st, int cut_st) {
  (void)bmp_st;
  (void)cut_st;
  // Both arguments are ignored: the whole table is cleared. efe_init does not touch the request
  // count, hence the reset below.
  for (int i = 0; i < kEffectSlots; ++i) efe_init(i);
  g.shared_data.effect_req_cnt = 0;
  g.shared_data.efe_req_idx_start = 0;
  // The counts of the effect objects still running go with their slots.
  g.render.req_efe_idx = 0;
  g.render.req_efe_idx2 = 0;
}

void Transitions::efe_kill(int buff_no) {
  if (buff_no == -1) return;
  if (buff_no < 0 || buff_no >= kEffectSlots) {
    plat::log_once("efe-kill", "effect slot " + std::to_string(buff_no) + " does not exist");
    return;
  }
  efe_init(buff_no);
  if (g.shared_data.effect_req_cnt > 0) --g.shared_data.effect_req_cnt;
}

// ---- 2D effect queue -----------------------------------------------------------------------------

void Transitions::draw_2d_req_init(GameLib& gl) {
  // An effect number of -1 marks a free entry; the other fields are x, y and the wait.
  for (auto& e : gl.draw_2d_req_efe_tbl) e = {-1, -1, -1, 0};
  g.render.req_efe_idx = 0;
  g.render.req_efe_idx2 = 0;
}

bool Transitions::draw_2d_req_put(GameLib& gl, int efe_no, int x, int y, int wait) {
  for (auto& e : gl.draw_2d_req_efe_tbl) {
    if (e[0] != -1) continue;
    e = {efe_no, x, y, wait};
    return true;
  }
  return false;  // all 10 entries taken: dropped
}

void Transitions::draw_2d_req(GameLib& gl, int efe_no, int x, int y) {
  if (!g.japan) {
    // Replaced before the group test, so the new number is what gets queued.
    if (efe_no == 435) efe_no = 704;
    else if (efe_no == 436) efe_no = 705;
  }
  if (efe_no > 5099) {
    // A group: each of its row's effects with its own wait, at the same place.
    const auto& rows = g.tables.anime_link_tbl;
    // Group 5100 is row 0 and group 5103 is row 3.
    const size_t row = static_cast<size_t>(efe_no - 5100);
    if (row >= rows.size()) {
      plat::log_once("draw-2d-group", "2D effect group " + std::to_string(efe_no) + " has no row; nothing queued");
      return;
    }
    draw_2d_req_link(gl, rows[row], x, y);
    return;
  }
  draw_2d_req_put(gl, efe_no, x, y, 0);
}

void Transitions::draw_2d_req_link(GameLib& gl, std::span<const int32_t> row, int x, int y) {
  // A row holds pairs of effect and wait up to a -1, and a last value without a partner is
  // skipped. The row 12, 0, -30, 5, -1 queues effect 12 with no wait and effect 30 with a wait of
  // 5.
  for (size_t i = 0; i + 1 < row.size() && row[i] != -1; i += 2) {
    // Only entries that found room are counted; a single effect from draw_2d_req is not counted
    // here.
    if (draw_2d_req_put(gl, std::abs(row[i]), x, y, row[i + 1])) ++g.render.req_efe_idx;
  }
}

void Transitions::draw_2d_req_draw(GameLib& gl) { draw_2d_req_draw_sub(gl, 2); }

void Transitions::draw_2d_req_draw_sub(GameLib& gl, int layer) {
  Render& r = g.render;
  const int keep = r.cam_layer;
  r.cam_layer = layer;
  for (auto& slot : gl.draw_2d_req_efe_tbl) {
    if (slot[0] == -1) continue;
    // The wait is counted in calls of this method: a wait of 5 passes five calls, and the sixth
    // spawns the effect.
    if (slot[3] != 0) {
      --slot[3];
      continue;
    }
    // Started as a 2D particle on the layer's camera: no z push, no name
    // of its own (the template names it), its sound at the effect volume.
    const int no = slot[0];
    // Frees the entry before the spawn, which is why the number was copied first; x and y are
    // still read from it below.
    slot[0] = -1;
    r.efe_particle_spawn(no, static_cast<float>(slot[1]), static_cast<float>(slot[2]), 0.f, 0.f, 1.f, 1.f, 0.f,
                         glm::vec3(0), glm::vec3(0), "2D", 0, true);
  }
  // The layer was switched only for the spawns, so the caller gets its own back.
  r.cam_layer = keep;
}
