/*
 * Draws the game's windows, message bars and portraits from stretched sheet patterns and
 * gradients, and keeps the clip rectangle with its stack. A window's mode is a set of bits: some
 * pick the style, others the brightness, which win_brightness works out from the frame counter.
 * The window functions then place a fill, corners and edges through small helpers, with win_par
 * turning a wanted length into a zoom percentage. Later pieces cover earlier ones, so the order of
 * the calls is part of the look. The clip functions share their state with the renderer and need
 * each push matched by a pop.
 */
#include "render/windows.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kPatterns = 1471;

// Guards the portrait patch numbers, which are a table start plus an expression offset and could
// otherwise fall outside the pattern range.
bool ptn_ok(int ptn) { return ptn >= 0 && ptn < kPatterns; }

// A colour 0xRRGGBB with each channel scaled by pct percent (capped at 255).
int32_t scale_rgb(int32_t col, int pct) {
  // Integer division drops the fraction: 0x80 at 75 percent becomes 96. The clamp keeps a bright
  // channel from spilling into its neighbour; 255 at 150 percent would be 382 and is held at 255.
  auto ch = [&](int shift) { return std::clamp(((col >> shift) & 0xFF) * pct / 100, 0, 255); };
  return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

// Percentage by which a piece d long must be stretched to cover n. A zero d, such as the size of a
// pattern without height, gives 0 rather than a division fault.
int32_t Windows::win_par(int32_t n, int32_t d) {
  if (d == 0) return 0;
  // 64-bit so that very long pieces do not overflow; the values match the
  // 32-bit rule for every size a screen uses.
  const int64_t q = static_cast<int64_t>(n) * 65535 / d;
  // 65535 stands for one and 58982 for about 0.9 of it, so nearly any fraction rounds up and
  // leaves no gap, while exact multiples stay exact. 100 over 22 is 454.5 and gives 455; 44 over
  // 22 stays 200.
  return static_cast<int32_t>((q * 100 + 58982) / 65535);
}

// ---- cursor pulse -----------------------------------------------------------------

int Windows::icade_col_par_get() { return icade_col_par_get_sub(2, g.gameLibWork.sysTim); }

int Windows::icade_col_par_get_sub(int wait, int time) {
  // A wait below one frame would divide by zero; a negative time still walks the ten steps.
  const int w = std::max(wait, 1);
  // The second remainder lifts negative steps back into range: time -3 with wait 2 is step -1,
  // which becomes 9. With the wait of 2 used above, a full cycle lasts 20 frames. The table needs
  // at least ten entries.
  const int i = ((time / w) % 10 + 10) % 10;
  return icade_col_par_tbl[static_cast<size_t>(i)];
}

// ---- pieces -------------------------------------------------------------------------

int Windows::win_brightness(const GameLib& gl, int mode) {
  // Blinking wins over the pulse when both bits are set. It holds each level for two frames: 50 at
  // sysTim 0 and 1, 100 at 2 and 3.
  if (mode & 0x100000) return (gl.sysTim / 2) % 2 != 0 ? 100 : 50;
  if (mode & 0x4000) return icade_col_par_get();
  return 100;
}

int Windows::win_fill_ptn(int col_num) {
  const auto& t = g.tables.win_col_ptn_tbl;
  if (col_num >= 0 && col_num < static_cast<int>(t.size())) return t[static_cast<size_t>(col_num)];
  // A set number outside the table means no fill, which win_fill takes as nothing to draw. Number
  // 11 gets there without a log entry; others are logged once.
  if (col_num != 11)
    plat::log_once("win-fill:" + std::to_string(col_num),
                   "window colour set " + std::to_string(col_num) + " has no fill pattern; none is drawn");
  return -1;
}

// Zooms and grey are percentages, 100 leaving the piece as it is on the sheet.
void Windows::win_piece(GameLib& gl, int ptn, int x, int y, int zoomx, int zoomy, int grey) {
  g.render.draw_ptn_sub2(gl, ptn, x, y, zoomx, zoomy, 0, 100, grey, 0, 0, 0, 0, 0, 0);
}

void Windows::win_fill(GameLib& gl, int x, int y, int wh, int ht, int col_num, int grey) {
  const int ptn = win_fill_ptn(col_num);
  if (ptn < 0) return;
  // The fill is inset by 4 on each side, hence the 8. Set 6 is measured by the width of pattern
  // 197, all others by a width of 10: a window 108 wide gives 100 / 10, a zoom of 1000.
  const int zx = win_par(wh - 8, col_num == 6 ? g.render.get_ptn_width(gl, 197) : 10);
  const int zy = win_par(ht - 8, g.render.get_ptn_height(gl, ptn));
  win_piece(gl, ptn, x + 4, y + 4, zx, zy, grey);
}

// Vertical gradient between colours first and first + 1 of a colour set,
// each channel scaled by scale percent.
void Windows::win_gradient(GameLib& gl, int x, int y, int wh, int ht, int col_num, int first, int alpha,
                           int scale) {
  (void)gl;
  const auto& t = g.tables.win_col_tbl;
  if (col_num < 0 || col_num >= static_cast<int>(t.size())) {
    plat::log_once("win-grad:" + std::to_string(col_num),
                   "window colour set " + std::to_string(col_num) + " has no gradient; none is drawn");
    return;
  }
  // Colours come in pairs: window_draw passes first as 0 for framed windows and 2 for bands, so a
  // row needs four entries.
  const auto& c = t[static_cast<size_t>(col_num)];
  g.render.fillRectGradationRGB(x, y, wh, ht, scale_rgb(c[static_cast<size_t>(first)], scale),
                                scale_rgb(c[static_cast<size_t>(first + 1)], scale), alpha, alpha, 0);
}

// The 22-pixel frame: corners unstretched, edges stretched between them.
void Windows::win_frame22(GameLib& gl, int x, int y, int wh, int ht, const Frame22& f, int grey) {
  // The right and bottom pieces are placed back from the far edges by their own size of 22, so the
  // frame ends exactly at x + wh and y + ht.
  const int R = x + wh - 22, B = y + ht - 22;
  // Edges start 4 in and run to 4 before the far side, passing over most of each corner piece;
  // they are drawn after the corners for that reason. A width of 206 gives 198 / 22, a zoom of
  // 900.
  const int ph = win_par(wh - 8, 22), pv = win_par(ht - 8, 22);
  win_piece(gl, f.tl, x, y, 100, 100, grey);
  win_piece(gl, f.tr, R, y, 100, 100, grey);
  win_piece(gl, f.br, R, B, 100, 100, grey);
  win_piece(gl, f.bl, x, B, 100, 100, grey);
  win_piece(gl, f.top, x + 4, y, ph, 100, grey);
  win_piece(gl, f.bottom, x + 4, B, ph, 100, grey);
  // Where an edge has two pieces, the second is laid over the first.
  win_piece(gl, f.left, x, y + 4, 100, pv, grey);
  if (f.left2 >= 0) win_piece(gl, f.left2, x, y + 4, 100, pv, grey);
  win_piece(gl, f.right, R, y + 4, 100, pv, grey);
  if (f.right2 >= 0) win_piece(gl, f.right2, R, y + 4, 100, pv, grey);
}

// The two horizontal rules across the top and bottom of a band.
void Windows::win_lines(GameLib& gl, int x, int y, int wh, int ht, int col_num, int grey) {
  const int ptn = col_num == 1 ? 195 : 196;
  // The rules count as 948 long, so a band of that width shows them at 100 percent. The lower one
  // starts 4 above the bottom edge to stay inside the band.
  const int p = win_par(wh, 948);
  win_piece(gl, ptn, x, y, p, 100, grey);
  win_piece(gl, ptn, x, y + ht - 4, p, 100, grey);
}

// ---- frames ---------------------------------------------------------------------------

void Windows::window_draw(GameLib& gl, int x, int y, int wh, int ht, int mode, int col_num, int rgb_alpha) {
  Render& r = g.render;
  int e = win_brightness(gl, mode);
  // The dimming bit halves a pulsing window but sets all others to a flat 30, which also replaces
  // blinking.
  if (mode & 0x8000) e = (mode & 0x4000) ? e / 2 : 30;
  // Fills use a and most frames use rgb_alpha, so a pulse moves the background while the frame
  // stays steady. An rgb_alpha of 80 at brightness 50 gives a fill of 40.
  const int a = rgb_alpha * e / 100;
  static constexpr Frame22 kStandard{178, 171, 177, 175, 170, 176, 172, -1, 174, -1};

  if (mode & (0x01 | 0x80)) {
    if (mode & 0x80)
      win_fill(gl, x, y, wh, ht, col_num, a);
    else
      win_gradient(gl, x + 2, y + 2, wh - 4, ht - 4, col_num, 0, 75, a);
    win_frame22(gl, x, y, wh, ht, Frame22{169, 180, 182, 181, 170, 176, 172, 183, 174, 184}, rgb_alpha);
  } else if (mode & (0x04 | 0x400)) {
    // The gradient is drawn at a fixed 100, so neither pulse nor dimming shows on bands. Bit 0x400
    // leaves out the two rules.
    win_gradient(gl, x, y, wh, ht, col_num, 2, 75, 100);
    if (!(mode & 0x400)) win_lines(gl, x, y, wh, ht, col_num, rgb_alpha);
  } else if (mode & 0x08) {
    win_fill(gl, x, y, wh, ht, col_num, a);
    win_frame22(gl, x, y, wh, ht, Frame22{169, 171, 177, 181, 170, 176, 172, 183, 174, -1}, rgb_alpha);
  } else if (mode & 0x10) {
    win_fill(gl, x, y, wh, ht, col_num, a);
    win_frame22(gl, x, y, wh, ht, kStandard, rgb_alpha);
  } else if (mode & (0x20 | 0x200)) {
    // Bit 0x200 draws the frame alone with no background. Both variants ignore col_num and
    // rgb_alpha.
    if (!(mode & 0x200)) r.fillRectGradationRGB(x, y, wh, ht, 0x36007F, 0x000000, 80, 80, 0);
    win_frame22(gl, x, y, wh, ht, kStandard, 100);
  } else if (mode & 0x100) {
    const int R = x + wh - 35, B = y + ht - 35;
    win_piece(gl, 246, x, y, 100, 100, 100);
    win_piece(gl, 247, R, y, 100, 100, 100);
    win_piece(gl, 249, R, B, 100, 100, 100);
    win_piece(gl, 248, x, B, 100, 100, 100);
    const int ph = win_par(wh - 62, 4), pv = win_par(ht - 62, 4);
    // Corners take 31 on each side, so a window 62 wide or less has no room for an edge: win_par
    // then gives 0 or a negative zoom and the edge is skipped.
    if (ph >= 1) {
      win_piece(gl, 250, x + 31, y, ph, 100, 100);
      win_piece(gl, 252, x + 31, B, ph, 100, 100);
    }
    if (pv >= 1) {
      win_piece(gl, 251, x, y + 31, 100, pv, 100);
      win_piece(gl, 253, R, y + 31, 100, pv, 100);
    }
  } else if (mode & 0x40) {
    uint32_t col = 0x7F000000u;
    // Without a blink or pulse bit the box keeps colour 0. With one, the colour follows the
    // brightness: e 50 gives channels 46, 62 and 127.
    if (mode & (0x100000 | 0x4000))
      col |= static_cast<uint32_t>(std::clamp(e * 93 / 100, 0, 255) << 16 | std::clamp(e * 124 / 100, 0, 255) << 8 |
                                   std::clamp(e * 255 / 100, 0, 255));
    r.fillRectRGB(x, y, wh, ht, col, 0, 0);
  } else if (mode & 0x800) {
    win_fill(gl, x, y, wh, ht, col_num, a);
    const int R = x + wh - 10, B = y + ht - 10;
    win_piece(gl, 305, x, y, 100, 100, rgb_alpha);
    win_piece(gl, 307, R, y, 100, 100, rgb_alpha);
    win_piece(gl, 309, R, B, 100, 100, rgb_alpha);
    win_piece(gl, 311, x, B, 100, 100, rgb_alpha);
    auto thin = [&](int ptn, int px, int py, bool horizontal) {
      const int len = horizontal ? g.render.get_ptn_width(gl, ptn) : g.render.get_ptn_height(gl, ptn);
      if (len <= 0) return;  // sheet not loaded: nothing to stretch
      // What lies between the two 10-pixel corners, as a factor and not a percentage, since
      // draw_ptn_sub2f takes 1.0 as unscaled. A width of 120 with a pattern 10 long gives 10.0.
      const float s = static_cast<float>((horizontal ? wh : ht) - 20) / static_cast<float>(len);
      r.draw_ptn_sub2f(gl, ptn, px, py, horizontal ? s : 1.0f, horizontal ? 1.0f : s, 0, 100, rgb_alpha, 0, 0, 0, 0,
                       0, 0);
    };
    thin(306, x + 10, y, true);
    thin(310, x + 10, B, true);
    thin(312, x, y + 10, false);
    thin(308, R, y + 10, false);
  } else if (mode & 0x1000) {
    win_lines(gl, x, y, wh, ht, col_num, rgb_alpha);
    win_piece(gl, 312, x - 6, y, 100, 100, rgb_alpha);
    win_piece(gl, 308, x + wh - 4, y, 100, 100, rgb_alpha);
  } else if (mode & (0x2000 | 0x20000 | 0x40000)) {
    // Tabs: 0x40000 closed at both ends, 0x2000 open on the left, 0x20000 open on the right.
    const int L = (mode & 0x2000) ? 0 : 7;
    const int J = (mode & (0x2000 | 0x20000)) ? 1 : 0;
    const int bw = g.render.get_ptn_width(gl, 121), bh = g.render.get_ptn_height(gl, 121);
    if (bw > 0 && bh > 0)
      r.draw_ptn_sub2f(gl, 121, x + L, y + 8, static_cast<float>(wh - 14 + 7 * J) / static_cast<float>(bw),
                       static_cast<float>(ht - 16) / static_cast<float>(bh), 0, 100, a, 0, 0, 0, 0, 0, 0);
    if (!(mode & 0x2000)) r.draw_ptn_sub(gl, 138, x, y, 100, 100, 0);
    // With both open bits set, 0x2000 wins: the left end stays open and the right cap is still
    // drawn, in line with L being 0.
    if ((mode & 0x2000) || !(mode & 0x20000)) r.draw_ptn_sub(gl, 139, x + wh - 23, y, 100, 100, 0);
    const int lw = g.render.get_ptn_width(gl, 195);
    if (lw > 0) {
      const float s = static_cast<float>(wh - 42 + 21 * J) / static_cast<float>(lw);
      r.draw_ptn_sub2f(gl, 195, x + 3 * L, y + 3, s, 1.0f, 0, 100, a, 0, 0, 0, 0, 0, 0);
      r.draw_ptn_sub2f(gl, 195, x + 3 * L, y + ht - 11, s, 1.0f, 0, 100, a, 0, 0, 0, 0, 0, 0);
    }
  }
}

void Windows::window_draw3(GameLib& gl, int x, int y, int wh, int ht, int mode) {
  const int a = win_brightness(gl, mode);
  // The mask is 0x1000, 0x800, 0x40 and 0x20 together; a mode with none of these styles draws
  // nothing.
  if (!(mode & 0x1860)) return;
  const int grey = (mode & 0x8000) ? 30 : a;
  if (!(mode & 0x800)) {
    const int ptn = ((mode & 0x40) || ((mode & 0x1000) && (mode & 0x4000))) ? 20 : 29;
    // The quotient in single precision, the rest in double, as the layouts were tuned.
    auto fill_pct = [](int len) {
      const float q = static_cast<float>(len - 10) / 52.0f;
      // The small addition keeps a quotient that falls just short of a whole percentage from being
      // cut down by the conversion. A length of 62 gives 52 / 52, then 100.9, cut to 100.
      return static_cast<int>((static_cast<double>(q) + 0.009) * 100.0);
    };
    win_piece(gl, ptn, x + 5, y + 5, fill_pct(wh), fill_pct(ht), grey);
  }
  // This style is the fill alone; the reverse case, 0x800, skipped the fill above and gets only
  // the frame.
  if (mode & 0x1000) return;
  // Bit 0x40 moves the frame from patterns 21 to 28 down to 12 to 19, which are used in the same
  // order.
  const int k = (mode & 0x40) ? 9 : 0;
  // Length between the two 28-pixel corners, counted in pieces of 4: a side of 156 leaves 100, so
  // the zoom is 2500.
  auto edge_pct = [](int len) { return static_cast<int>((static_cast<double>(len - 56) * 0.25 + 0.009) * 100.0); };
  const int R = x + wh - 28, B = y + ht - 28;
  win_piece(gl, 21 - k, x, y, 100, 100, grey);
  win_piece(gl, 23 - k, R, y, 100, 100, grey);
  win_piece(gl, 26 - k, x, B, 100, 100, grey);
  win_piece(gl, 28 - k, R, B, 100, 100, grey);
  win_piece(gl, 22 - k, x + 28, y, edge_pct(wh), 100, grey);
  win_piece(gl, 27 - k, x + 28, B, edge_pct(wh), 100, grey);
  win_piece(gl, 24 - k, x, y + 28, 100, edge_pct(ht), grey);
  win_piece(gl, 25 - k, R, y + 28, 100, edge_pct(ht), grey);
}

void Windows::msg_window_draw(GameLib& gl, int x, int y, int mode) { msg_window_draw2(gl, x, y, mode, 160); }

void Windows::msg_window_draw2(GameLib& gl, int x, int y, int mode, int heigth) {
  (void)mode;
  Render& r = g.render;
  // The bar spans the full screen width whatever x is, and its rules are stretched to the same
  // width.
  const int w = g.core.screen_width;
  r.fillRectGradationRGB(x, y, w, heigth, 0x38495A, 0x1E2533, 70, 70, 0);
  const int p = win_par(w, 948);
  r.draw_ptn_sub(gl, 195, x, y, p, 100, 0);
  r.draw_ptn_sub(gl, 195, x, y + heigth - 4, p, 100, 0);
}

void Windows::name_window_draw(GameLib& gl, int x, int y, int wh, int ht) {
  (void)wh;
  (void)ht;
  // The size is fixed at 366 x 52 with colour set 7; the width and height passed in have no
  // effect.
  window_draw(gl, x, y, 366, 52, 1, 7, 100);
}

// ---- portraits ---------------------------------------------------------------------------

void Windows::menu_bup_draw_sub(GameLib& gl, int x, int y, int chr, int mode, int hyoujyou, int gray_flg,
                                int ofs_w, int sin) {
  const auto& t = g.tables;
  if (chr < 0 || chr >= static_cast<int>(t.stat_bup_start_tbl.size())) return;
  // Pattern number of the character's first body; the poses and the loaded-sheet test all build on
  // it. An unknown character is left undrawn.
  const int b = t.stat_bup_start_tbl[static_cast<size_t>(chr)];
  if (g.render.slot_tex(g.render.ptn_slot(b)) == -1) return;  // portrait sheet not loaded

  int grey = 100;
  if (gray_flg == 1) {
    grey = 50;
  } else if (gray_flg >= 2) {
    // From 2 up the portrait pulses with the cursor; exactly 3 pulses at half strength.
    grey = icade_col_par_get();
    if (gray_flg == 3) grey = grey * 50 / 100;
  }

  int body_ofs = 0;
  // Each mode picks another body counted from b. Modes not listed, such as 4 and 7, use b itself.
  switch (mode) {
    case 0: body_ofs = 8; break;
    case 1: body_ofs = 20; break;
    case 2: body_ofs = 1; break;
    case 3: body_ofs = 19; break;
    case 5: body_ofs = 13; break;
    case 6: body_ofs = 12; break;
    case 8: body_ofs = 14; break;
    default: break;
  }
  const int body = b + body_ofs;
  g.render.draw_ptn_sub2(gl, body, x, y, 100, 100, 0, 100, grey, -(ofs_w / 2), 0, ofs_w, 0, 0, 0);

  // Offset of the first patch; expression 0 gives -1, which means no such patch.
  int c = hyoujyou - 1;
  if (chr > 0 && sin != -2) {
    // A sin of -1 asks for the character's stored script value, while -2 and character 0 skip this
    // choice altogether.
    if (sin == -1) sin = gl.scr_hensu[static_cast<size_t>(hensu::kFaceExpression + chr)];
    // From 85 up the patch moves four places on: expression 2 goes from 1 to 5, and expression 0,
    // which had no patch, gets 3.
    if (sin >= 85) c = c < 0 ? 3 : hyoujyou + 3;
  }
  // Sheet positions of the patches are relative to the sheet; move them to the body on screen.
  const int ox = x + ofs_w / 2 - gl.all_ptn[static_cast<size_t>(4 * body)];
  const int oy = y - gl.all_ptn[static_cast<size_t>(4 * body + 1)];
  const auto& ofs = t.stat_hyoujyou_ofs_tbl[static_cast<size_t>(chr)];
  const int first = t.stat_hyoujyou_start_tbl[static_cast<size_t>(chr)];
  if (c >= 0 && ptn_ok(first + c)) win_piece(gl, first + c, ox + ofs[0], oy + ofs[1], 100, 100, grey);
  if (hyoujyou != 0) {
    // The second patch exists only for a non-zero expression and uses the other offset pair. Mode
    // 0 takes it from one pattern further on.
    const int p = first + hyoujyou + (mode == 0 ? 7 : 6);
    if (ptn_ok(p)) win_piece(gl, p, ox + ofs[2], oy + ofs[3], 100, 100, grey);
  }
}

// ---- clip rectangle -------------------------------------------------------------------------

void Windows::setClipPush() {
  // Saves the rectangle as setClip left it, already limited to the screen. Nesting may go
  // kClipStack deep; beyond that the current clip and the depth stay unchanged.
  Render& r = g.render;
  if (r.save_clip_idx < 0 || r.save_clip_idx >= Pipeline2D::kClipStack) {
    plat::log_once("clip-push", "clip stack full (10 entries); a push was refused");
    return;
  }
  r.save_clip[static_cast<size_t>(r.save_clip_idx)] = {r.clip_x, r.clip_y, r.clip_w, r.clip_h};
  ++r.save_clip_idx;
}

void Windows::setClip(int x, int y, int sx, int sy) {
  Render& r = g.render;
  const int W = g.core.screen_width, H = g.core.screen_height;
  const int ofx = g.core.screen_ofx, ofy = g.core.screen_ofy;
  r.clip_x = std::max(x, -ofx);
  r.clip_y = std::max(y, -ofy);
  // Cuts the width by what lies off screen. With W 960 and ofx 0, x 900 and sx 100 leave 60, and x
  // -20 with sx 100 leaves 80. A right overhang is tested first, since W - clip_x is correct even
  // if the left side sticks out too.
  r.clip_w = x + sx > W ? W - r.clip_x : x < -ofx ? sx + x + ofx : sx;
  r.clip_h = y + sy > H ? H - r.clip_y : y < -ofy ? sy + y + ofy : sy;
}

void Windows::setClipPop() {
  Render& r = g.render;
  if (r.save_clip_idx <= 0) return;  // nothing pushed: the clip stays as it is
  if (r.save_clip_idx > Pipeline2D::kClipStack) r.save_clip_idx = Pipeline2D::kClipStack;
  --r.save_clip_idx;
  const auto& c = r.save_clip[static_cast<size_t>(r.save_clip_idx)];
  // Going through setClip fits the saved rectangle to the current screen size and offset; if these
  // have not changed, it comes back exactly as it was.
  setClip(c[0], c[1], c[2], c[3]);
}

void Windows::clip_display(GameLib& gl, int x, int y, int wh, int ht) {
  (void)gl;
  (void)x;
  (void)y;
  (void)wh;
  (void)ht;
}

void Windows::reset_clip_display(GameLib& gl) { (void)gl; }
