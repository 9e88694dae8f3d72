/*
 * Turns calls for images, rectangles, lines, triangles and ellipse arcs into entries of the
 * request arrays in Render. Most paths narrow down to a few bases (the long forms of drawImage,
 * fillRect, drawLine and fillTriangle, plus SheetWriter::put), which take an index from req_alloc,
 * fill in vertices, colours, vertex count and flags, and raise req_cnt last. The integer functions
 * above them scale and offset coordinates, usually through int_conv, and choose blending from the
 * shared alpha_mode. The current colour is also shared state: _setColor has to run before a fill
 * or line that reads cur_col.
 */
#include "render/primitives.h"

#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/def.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"

namespace {

constexpr plat::Color kWhite{1, 1, 1, 1};
// Request flag for additive blending. It lives in a different number space from
// Def::SPR_BLEND_ADD, so blend values must be translated before they reach req_flg.
constexpr int kAdditive = 0x10;

// The remainder keeps the sign of its left operand, so negative angles need 360 added: -90 becomes
// 270. The result lies in 0 to 359, the form passed to sin_get and cos_get. Taking 64 bits lets
// callers negate or add to an int angle without overflow.
int norm360(int64_t a) {
  a %= 360;
  return static_cast<int>(a < 0 ? a + 360 : a);
}

// A value other than SPR_BLEND_ADD gives 0, which leaves the request without the additive flag.
int blend_flg(int blend) { return blend == Def::SPR_BLEND_ADD ? kAdditive : 0; }

// Channel c (0 red, 1 green, 2 blue) of a 0xRRGGBB word.
int chan(int32_t rgb, int c) { return (rgb >> (16 - 8 * c)) & 0xFF; }

// Colour j of a ramp of n steps from col to col2, per channel, truncated.
int32_t ramp(int32_t col, int32_t col2, int64_t j, int64_t n) {
  // Bits 24 to 31 of both inputs are ignored and come out as zero, so an ARGB word loses its alpha
  // here.
  int32_t out = 0;
  for (int c = 0; c < 3; ++c) {
    const int64_t a = chan(col, c), b = chan(col2, c);
    // From 0 to 255 with n 20, step 10 gives 10 * 255 / 20 = 127, and j equal to n gives the end
    // colour exactly. An n of zero, as for a one-row gradation, returns the first colour instead
    // of dividing by zero.
    const int64_t v = n > 0 ? a + j * (b - a) / n : a;
    out |= static_cast<int32_t>(v & 0xFF) << (16 - 8 * c);
  }
  return out;
}

// Arcs and fans sweep whole degrees in 18-degree steps; sweeps longer than
// two turns only redraw what is already there, so they are cut short.
int64_t sweep_end(int fast_angle, int angle_max) {
  // The sum is made in 64 bits so that a start near the int limit cannot wrap. A start of 0 with a
  // maximum of 100000 ends at 720, and a maximum below the start leaves the callers' loops empty.
  return std::min<int64_t>(angle_max, static_cast<int64_t>(fast_angle) + 720);
}

}  // namespace

// Alpha comes in separately on a 0 to 1 scale; bits above the low 24 of rgb have no effect.
plat::Color Primitives2D::rgb_col(int32_t rgb, float a) {
  return {static_cast<float>(chan(rgb, 0)) / 255.f, static_cast<float>(chan(rgb, 1)) / 255.f,
          static_cast<float>(chan(rgb, 2)) / 255.f, a};
}

// ---- colours ---------------------------------------------------------------------

void Primitives2D::_setColor(int32_t col) {
  const plat::Color c = rgb_col(col, 1.f);
  req_col2_r = c.r;
  req_col2_g = c.g;
  req_col2_b = c.b;
  // The alpha is reset to opaque along with the colour, so a translucent setting does not survive
  // the next colour change.
  req_col2_a = 1.f;
}

void Primitives2D::__setColor(GameLib& gl, int32_t col) {
  (void)gl;
  _setColor(col);
  // now_col is what drawRoundRect, and through it _drawCircle, draws with. The other setters leave
  // it alone, so a colour set through them does not reach those outlines.
  g.shared_data.now_col = col;
}

void Primitives2D::setColor(int32_t rgb, int32_t a) {
  _setColor(rgb);
  // Must come after _setColor, which puts alpha back to 1. Here alpha runs to 255, so 128 gives
  // about 0.5.
  req_col2_a = static_cast<float>(a) / 255.f;
}

void Primitives2D::setColor(int32_t r, int32_t gg, int32_t b, int32_t a) {
  (void)a;  // kept: this form always draws opaque
  // The mask wraps instead of clamping: 256 becomes 0, not full intensity.
  req_col2_r = static_cast<float>(r & 0xFF) / 255.f;
  req_col2_g = static_cast<float>(gg & 0xFF) / 255.f;
  req_col2_b = static_cast<float>(b & 0xFF) / 255.f;
  req_col2_a = 1.f;
}

// This and the next setter store into GameLib and leave the current drawing colour untouched.
void Primitives2D::setHutiColor(GameLib& gl, int32_t col) { gl.huti_col = col; }
void Primitives2D::setShadowColor(GameLib& gl, int32_t col) { gl.shadow_col = col; }

// ---- the two bases ---------------------------------------------------------------

namespace {
// The four corner colours of a request; most requests have one colour,
// converted once.
void set_colors(Quad<plat::Rgba8> q, const plat::Color& c0, const plat::Color& c1, const plat::Color& c2,
                const plat::Color& c3) {
  // Corners follow the vertex order used by the rectangle draws: top left, top right, bottom
  // right, bottom left.
  if (c1 == c0 && c2 == c0 && c3 == c0) q.fill(c0);
  else q = {c0, c1, c2, c3};
}
}  // namespace

// A slot inside the table can still hold no texture, so callers test texture_at as well.
bool Primitives2D::tex_in_range(int tno) const {
  if (tno >= 0 && tno < TextureStore::kSlots) return true;
  plat::log_once("draw:texture-slot",
                 "texture slot " + std::to_string(tno) + " is outside the texture table; nothing drawn");
  return false;
}

// Source position and size are in texture pixels, sx and sy scale them to the screen, and rcx and
// rcy give the turning point in unscaled source pixels. A nonzero hanten mirrors the image left to
// right.
void Primitives2D::drawImage(int tno, float x, float y, float u, float v, float w, float h, float sx, float sy,
                             float roll, float rcx, float rcy, plat::Color col0, plat::Color col1, plat::Color col2,
                             plat::Color col3, int flg, int hanten) {
  Render& r = g.render;
  // The range test stands first so that texture_at is asked about valid slots alone.
  if (!tex_in_range(tno) || !r.texture_at(tno)) return;
  // The start moves back by draw_pofs and the size grows by the same amount, so at scale 1 the
  // right and bottom edges stay where the caller put them.
  x -= r.draw_pofs;
  y -= r.draw_pofs;
  w += r.draw_pofs;
  h += r.draw_pofs;
  // Trimming works on an upright rectangle, so a turned image is queued without being cut to the
  // clip area.
  if (roll == 0 && r.clip_enable_flg) {
    const float cl = static_cast<float>(r.clip_x), ct = static_cast<float>(r.clip_y);
    const float cr = static_cast<float>(r.clip_x + r.clip_w), cb = static_cast<float>(r.clip_y + r.clip_h);
    if (x < cl) {
      // The cut is converted from screen to source pixels. With x 10, clip edge 30 and sx 2, m is
      // 10: the source loses 10 columns and x moves to 30.
      const float m = (cl - x) / sx;
      w -= m;
      // In a mirrored image the left screen edge shows the right end of the source, so cutting
      // there shortens w but keeps u. For the same reason the right-hand cut below moves u when
      // mirrored.
      if (hanten == 0) u += m;
      x = cl;
    }
    if (y < ct) {
      const float m = (ct - y) / sy;
      h -= m;
      v += m;
      y = ct;
    }
    if (x + w * sx > cr) {
      const float w2 = (cr - x) / sx;
      if (hanten != 0) u += w - w2;
      w = w2;
    }
    if (y + h * sy > cb) h = (cb - y) / sy;
    // Written as a negation so that NaN, which fails each comparison, is rejected too.
    if (!(w > 0) || !(h > 0)) return;  // also a zero scale
  }
  // Taken after clipping, so an image that lies wholly outside uses up no request. A negative
  // index means there is no entry to fill.
  const int i = r.req_alloc();
  if (i < 0) return;
  const float x1 = x + w * sx, y1 = y + h * sy;
  r.req_tno[i] = tno;
  r.set_vert(r.req_vert[i], x, y, x1, y, x1, y1, x, y1);
  // The turn direction is reversed for roll_vert, so a roll of 90 is passed as 270. It works on
  // the vertices just set and therefore has to follow set_vert.
  if (roll != 0) r.roll_vert(r.req_vert[i], 360 - roll, x + rcx * sx, y + rcy * sy);
  r.set_uv(r.req_uv[i], tno, u, v, w, h, hanten);
  set_colors(r.req_col[i], col0, col1, col2, col3);
  r.req_vcnt[i] = 4;
  // The image draws set bit 0 themselves; fills leave it to the caller's flags and store no
  // texture number.
  r.req_flg[i] = flg | 1;
  ++r.req_cnt;
}

// Follows the steps of drawImage without a texture, a turn or the draw_pofs shift, so coordinates
// are final screen positions here.
void Primitives2D::fillRect(float x, float y, float w, float h, int flg, plat::Color col0, plat::Color col1,
                            plat::Color col2, plat::Color col3) {
  Render& r = g.render;
  if (r.clip_enable_flg) {
    const float cl = static_cast<float>(r.clip_x), ct = static_cast<float>(r.clip_y);
    const float cr = static_cast<float>(r.clip_x + r.clip_w), cb = static_cast<float>(r.clip_y + r.clip_h);
    if (x < cl) {
      w -= cl - x;
      x = cl;
    }
    if (y < ct) {
      h -= ct - y;
      y = ct;
    }
    if (x + w > cr) w = cr - x;
    if (y + h > cb) h = cb - y;
    if (!(w > 0) || !(h > 0)) return;
  }
  const int i = r.req_alloc();
  if (i < 0) return;
  r.set_vert(r.req_vert[i], x, y, x + w, y, x + w, y + h, x, y + h);
  // Colours go to the corners left after clipping. A ramp 100 rows high of which 50 are visible
  // still runs from the first to the last colour, over those 50 rows.
  set_colors(r.req_col[i], col0, col1, col2, col3);
  r.req_vcnt[i] = 4;
  r.req_flg[i] = flg;
  ++r.req_cnt;
}

// ---- rectangles in colour ----------------------------------------------------------

Primitives2D::IRect Primitives2D::int_conv(int x, int y, int w, int h, bool widen) const {
  // Converts layout coordinates to screen coordinates in a fixed order: widen, double, then
  // offset.
  const Core& c = g.core;
  // The comparison is against undoubled sizes, so it has to come before the doubling. It needs an
  // exact match: a fill of 960 by 639 is not widened.
  if (widen && x == 0 && y == 0 && w == 960 && h == 640) {
    // A full-screen fill also covers the side bars of wide screens.
    if (c.screen_ofx != 0) {
      // With screen_ofx 88 and screen_width 1136, the fill starts at -88 and reaches 1048, which
      // is 88 past the nominal 960 on the right.
      x = -c.screen_ofx;
      w = c.screen_width;
    }
    if (c.screen_ofy != 0) {
      y = -c.screen_ofy;
      h = c.screen_height;
    }
  }
  if (c.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
    w *= 2;
    h *= 2;
  }
  // Added after the doubling, so the offsets count in final pixels: x 10 with doubling on and an
  // offset of 5 gives 25.
  x += g.shared_data.sys_2d_ofs_x;
  y += g.shared_data.sys_2d_ofs_y;
  return {x, y, w, h};
}

// Uses the current colour, so _setColor or a sibling has to run first.
void Primitives2D::_fillRect(int x, int y, int sx, int sy) {
  const IRect c = int_conv(x, y, sx, sy, true);
  fillRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h), 0);
}

// Here flg is stored as a raw request flag. A Def blend value must go through blend_flg before it
// is passed in.
void Primitives2D::fillRect(float x, float y, float w, float h, int flg) {
  const plat::Color c = cur_col();
  fillRect(x, y, w, h, flg, c, c, c, c);
}

// Skips int_conv: no widening, doubling or offset, unlike _fillRect.
void Primitives2D::__fillRect(int x, int y, int w, int h) {
  fillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 0);
}

// The last two arguments serve as plain width and height, in final coordinates.
void Primitives2D::fillRect(int x1, int y1, int sx, int dankai_sz) {
  fillRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(sx), static_cast<float>(dankai_sz), 0);
}

// The size is the exact full screen that int_conv looks for, so the side bars are covered as well.
void Primitives2D::fill_load_screen(const GameLib& gl) {
  fillRectRGB(0, 0, 960, 640, gl.scr_flg[flg::kLoadScreen] == 2 ? 0xFFFFFFFFu : 0xFF000000u, 0, 0);
}

// col carries alpha in its top byte: 0x80 gives 128 / 255, about half. A plain 0xRRGGBB word
// therefore has alpha 0, which is why callers OR in 0xFF000000 or 0x80000000.
void Primitives2D::fillRectRGB(int sx, int sy, int szx, int szy, uint32_t col, int pri, int buff_mode) {
  (void)pri, (void)buff_mode;
  const IRect c = int_conv(sx, sy, szx, szy, true);
  const int blend = g.shared_data.alpha_mode == 1 ? Def::SPR_BLEND_ADD : Def::SPR_BLEND_NORMAL;
  fillRect_halfRGB(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                   static_cast<float>(c.h), static_cast<int32_t>(col & 0xFFFFFFu), static_cast<int>(col >> 24),
                   blend);
}

// alpha is on the 0 to 255 scale here, while fillRect_half and the gradation fills take percent.
void Primitives2D::fillRect_halfRGB(float x, float y, float w, float h, int32_t rgb, int alpha, int blend) {
  const plat::Color c = rgb_col(rgb, static_cast<float>(alpha) / 255.f);
  fillRect(x, y, w, h, blend_flg(blend), c, c, c, c);
}

void Primitives2D::fillRect_half(int x, int y, int w, int h, int alpha) {
  plat::Color c = cur_col();
  // Replaces the alpha in a local copy, so the shared current colour keeps its own. alpha is in
  // percent: 50 gives 0.5.
  c.a = static_cast<float>(alpha) / 100.f;
  fillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 0, c, c, c,
           c);
}

void Primitives2D::fillRectGradationRGB(int sx, int sy, int szx, int szy, int32_t rgb0, int32_t rgb1, int alpha0,
                                        int alpha1, int vec) {
  // Widening is off, so a full-screen gradation keeps to 960 by 640 and leaves side bars
  // uncovered.
  const IRect c = int_conv(sx, sy, szx, szy, false);
  const int blend = g.shared_data.alpha_mode == 1 ? Def::SPR_BLEND_ADD : Def::SPR_BLEND_NORMAL;
  fill_gradation(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h),
                 rgb0, rgb1, alpha0, alpha1, blend, vec);
}

void Primitives2D::fill_gradation(float x, float y, float w, float h, int32_t rgb0, int32_t rgb1, int alpha0,
                                  int alpha1, int blend, int vec) {
  const plat::Color a = rgb_col(rgb0, static_cast<float>(alpha0) / 100.f);
  const plat::Color b = rgb_col(rgb1, static_cast<float>(alpha1) / 100.f);
  // vec 0 puts the first colour on the two top corners and so runs downwards; other values put it
  // on the two left corners and run to the right.
  if (vec == 0)
    fillRect(x, y, w, h, blend_flg(blend), a, a, b, b);
  else
    fillRect(x, y, w, h, blend_flg(blend), a, b, b, a);
}

// ---- lines and outlines -----------------------------------------------------------

void Primitives2D::drawLine(float x0, float y0, float x1, float y1, plat::Color col, float h, int flg) {
  // Builds a level bar that starts at the first point and then turns it about that end. There is
  // no clip test here, unlike in fillRect.
  Render& r = g.render;
  // Centre the thickness on the pixel row of the end points.
  const float e = h * 0.5f - 0.5f;
  // A thickness of 1 gives a shift of 0; a thickness of 3 moves the bar up by 1, covering one row
  // on either side of the line. Both ends move equally, so the angle is unaffected.
  y0 -= e;
  y1 -= e;
  const float dx = x1 - x0;
  // Screen y grows downwards, so the difference is taken as y0 - y1 to make rising lines give
  // positive angles.
  const double angle = std::atan2(static_cast<double>(y0 - y1), static_cast<double>(dx));
  const float dy = y1 - y0;
  // The extra length keeps a line whose ends coincide from vanishing: its distance is 0 and the
  // bar is still 1.4 long.
  const float length = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)) + 1.4);
  const int i = r.req_alloc();
  if (i < 0) return;
  r.set_vert(r.req_vert[i], x0, y0, x0 + length, y0, x0 + length, y0 + h, x0, y0 + h);
  const float roll = static_cast<float>(angle / 0.017453292519943295);
  // The divisor above is pi / 180, so roll is in degrees. The pivot sits half a pixel inside the
  // start and at mid thickness, so the bar turns about the centre of its first pixel. A level line
  // running right needs no turn.
  if (roll != 0) r.roll_vert(r.req_vert[i], roll, x0 + 0.5f, y0 + h * 0.5f);
  r.req_col[i].fill(col);
  r.req_vcnt[i] = 4;
  r.req_flg[i] = flg;
  ++r.req_cnt;
}

void Primitives2D::drawLine(float x0, float y0, float x1, float y1, plat::Color col) {
  drawLine(x0, y0, x1, y1, col, 1.f, 0);
}

// Coordinates are used as they stand, without int_conv; the colour is the current one.
void Primitives2D::drawLine(int x0, int y0, int x1, int y1) {
  drawLine(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1), cur_col(),
           1.f, 0);
}

void Primitives2D::_drawLine(int sx, int sy, int ex, int ey) { drawLine(sx, sy, ex, ey); }
// w counts pixels including both ends, hence the minus 1: x 5 with w 10 runs from 5 to 14.
// drawLineHeight does the same downwards.
void Primitives2D::drawLineWidth(int x, int y, int w) { drawLine(x, y, x + w - 1, y); }
void Primitives2D::drawLineHeight(int x, int y, int h) { drawLine(x, y, x, y + h - 1); }

// The far edges lie on x + w and y + h, not one pixel before them, so a box with w 10 at x 0 has
// its sides on columns 0 and 10.
void Primitives2D::drawRect(float x, float y, float w, float h, plat::Color col) {
  drawLine(x, y, x + w, y, col, 1.f, 0);
  drawLine(x, y + h, x + w, y + h, col, 1.f, 0);
  drawLine(x, y, x, y + h, col, 1.f, 0);
  drawLine(x + w, y, x + w, y + h, col, 1.f, 0);
}

void Primitives2D::drawRect(int x, int y, int w, int h) {
  drawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), cur_col());
}

void Primitives2D::_drawRect(int x, int y, int sx, int sy) {
  const IRect c = int_conv(x, y, sx, sy, false);
  drawRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h),
           cur_col());
}

// ---- triangles -------------------------------------------------------------------

void Primitives2D::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, int flg,
                                plat::Color col0, plat::Color col1, plat::Color col2) {
  Render& r = g.render;
  const int i = r.req_alloc();
  if (i < 0) return;
  // Entries hold four corners, so the third point and its colour are repeated to fill the last
  // one; req_vcnt says that 3 count.
  r.set_vert(r.req_vert[i], x0, y0, x1, y1, x2, y2, x2, y2);
  r.req_col[i] = {col0, col1, col2, col2};
  r.req_vcnt[i] = 3;
  // SPR_BLEND_ADD is translated, and other values are stored as raw flags.
  r.req_flg[i] = flg == Def::SPR_BLEND_ADD ? kAdditive : flg;
  ++r.req_cnt;
}

void Primitives2D::drawTriangle(float x0, float y0, float x1, float y1, float x2, float y2, int flg,
                                plat::Color col) {
  // drawLine stores its flags unchanged, so the blend value is translated here first.
  const int f = flg == Def::SPR_BLEND_ADD ? kAdditive : flg;
  drawLine(x0, y0, x1, y1, col, 1.f, f);
  drawLine(x1, y1, x2, y2, col, 1.f, f);
  drawLine(x0, y0, x2, y2, col, 1.f, f);
}

// ---- image draws -----------------------------------------------------------------

void Primitives2D::drawAtPointMapBuff_Write(int tex_idx, int x, int y, int wx, int wy, int szx, int szy, int mode) {
  // -1 stands for no texture and returns before drawImage, whose range test would log it.
  if (tex_idx == -1) return;
  // Screen position and source cutout double under separate flags, since the texture may be at
  // double size independently of the screen layout.
  if (g.core.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
  }
  if (g.core.draw_cut_bai_flg != 0) {
    wx *= 2;
    wy *= 2;
    szx *= 2;
    szy *= 2;
  }
  // Mode 0 leaves the position without the screen offsets; drawImageNum passes 1 to have them
  // added.
  if (mode != 0) {
    x += g.shared_data.sys_2d_ofs_x + g.shared_data.offwidth;
    y += g.shared_data.sys_2d_ofs_y + g.shared_data.offheight;
  }
  drawImage(tex_idx, static_cast<float>(x), static_cast<float>(y), static_cast<float>(wx), static_cast<float>(wy),
            static_cast<float>(szx), static_cast<float>(szy), 1, 1, 0, 0, 0, kWhite, kWhite, kWhite, kWhite, 0, 0);
}

// Looks up once what is the same for a run of tiles. The writer keeps copies of the clip area,
// offsets and doubling flags, so changes made to these afterwards do not reach its put calls;
// create it after they are set.
Primitives2D::SheetWriter Primitives2D::sheet_writer(int tex_idx) {
  SheetWriter w;
  Render& r = g.render;
  w.g = &g;
  w.tex = tex_idx;
  // Leaves before ok_ is set, and put does nothing on a writer without it. -1 is tested first to
  // keep it out of the log.
  if (tex_idx == -1 || !tex_in_range(tex_idx) || !r.texture_at(tex_idx)) return w;
  w.ok_ = true;
  w.pos_bai = g.core.draw_pos_bai_flg != 0;
  w.cut_bai = g.core.draw_cut_bai_flg != 0;
  w.ofs_x = g.shared_data.sys_2d_ofs_x + g.shared_data.offwidth;
  w.ofs_y = g.shared_data.sys_2d_ofs_y + g.shared_data.offheight;
  w.draw_pofs = r.draw_pofs;
  w.clip = r.clip_enable_flg;
  w.cl = static_cast<float>(r.clip_x);
  w.ct = static_cast<float>(r.clip_y);
  w.cr = static_cast<float>(r.clip_x + r.clip_w);
  w.cb = static_cast<float>(r.clip_y + r.clip_h);
  // Texture-dependent values for placing vertices and texture coordinates, fetched here so that
  // put need not look up the texture again.
  const Pipeline2D::RunBox box = r.run_box(tex_idx);
  w.ox = box.ox, w.oy = box.oy, w.iw = box.iw, w.ih = box.ih, w.pofs = box.pofs, w.sheet = box.sheet;
  return w;
}

// drawAtPointMapBuff_Write in mode 1, then drawImage at scale 1, unturned,
// unmirrored and white, step for step.
void Primitives2D::SheetWriter::put(int x, int y, int wx, int wy, int szx, int szy) const {
  // The doubling, offset, draw_pofs and clip steps must stay in line with drawAtPointMapBuff_Write
  // and drawImage, or tiles drawn by the two routes would stop lining up.
  if (!ok_) return;
  if (pos_bai) x *= 2, y *= 2;
  if (cut_bai) wx *= 2, wy *= 2, szx *= 2, szy *= 2;
  x += ofs_x;
  y += ofs_y;
  float fx = static_cast<float>(x) - draw_pofs, fy = static_cast<float>(y) - draw_pofs;
  float u = static_cast<float>(wx), v = static_cast<float>(wy);
  float w = static_cast<float>(szx) + draw_pofs, h = static_cast<float>(szy) + draw_pofs;
  if (clip) {
    if (fx < cl) {
      // No division by a scale is needed, as one screen pixel is one source pixel here.
      const float m = cl - fx;
      w -= m;
      u += m;
      fx = cl;
    }
    if (fy < ct) {
      const float m = ct - fy;
      h -= m;
      v += m;
      fy = ct;
    }
    if (fx + w > cr) w = cr - fx;
    if (fy + h > cb) h = cb - fy;
    if (!(w > 0) || !(h > 0)) return;
  }
  Render& r = g->render;
  // Requests are still taken one at a time from Render, so a writer reserves nothing and can be
  // mixed with other draws.
  const int i = r.req_alloc();
  if (i < 0) return;
  const float x1 = fx + w, y1 = fy + h;
  r.req_tno[i] = tex;
  // Rebuilt from the stored fields; its vert and uv_of take the place of set_vert and set_uv.
  Pipeline2D::RunBox box;
  box.ox = ox, box.oy = oy, box.iw = iw, box.ih = ih, box.pofs = pofs, box.sheet = sheet;
  box.vert(r.req_vert[i], fx, fy, x1, fy, x1, y1, fx, y1);
  box.uv_of(r.req_uv[i], u, v, w, h, 0);
  r.req_col[i].fill(kWhite);
  r.req_vcnt[i] = 4;
  r.req_flg[i] = 1;
  ++r.req_cnt;
}

void Primitives2D::java__drawImageNum(int idx, int x, int y) {
  // idx names a slot whose texture is looked up; a negative result means nothing to draw.
  const int tno = g.render.slot_tex(idx);
  if (tno < 0) return;
  // Zero size is passed because just the position is converted. The image itself keeps its texture
  // size even when positions are doubled.
  const IRect c = int_conv(x, y, 0, 0, false);
  drawImage(tno, static_cast<float>(c.x), static_cast<float>(c.y), 0, 0,
            static_cast<float>(g.render.tex_getWidth(tno)), static_cast<float>(g.render.tex_getHeight(tno)), 1, 1, 0,
            0, 0, kWhite, kWhite, kWhite, kWhite, 0, g.shared_data.sprite_hanten_flg);
}

void Primitives2D::_drawImageNum(GameLib& gl, int idx, int x, int y) {
  (void)gl;
  java__drawImageNum(idx, x, y);
}

void Primitives2D::drawImageNum(GameLib& gl, int idx, int x, int y) {
  if (idx < 0 || idx > 255) return;
  const int line = gl.fs().map_cel_line_x, size = gl.fs().map_cel_size;
  // line is the divisor below, so zero must be stopped here.
  if (line <= 0) {
    plat::log_once("draw:map-cell-line", "map cell draw before the map cell geometry is set; nothing drawn");
    return;
  }
  // The sheet is read row by row. With 16 cells per line of size 32, idx 37 is column 5 in row 2,
  // so the cutout starts at 160, 64.
  drawAtPointMapBuff_Write(g.shared_data.map_write_texture, x, y, idx % line * size, idx / line * size, size, size,
                           1);
}

int Primitives2D::ptn_getWidth(int num) {
  // Numbers below 200 are texture slots; from 200 on they are patterns, numbered from 0 after
  // subtracting 200.
  if (num < 200) return g.render.tex_getWidth(num);
  const int slot = g.render.ptn_slot(num - 200);
  if (slot < 0 || g.render.slot_tex(slot) < 0) return 0;
  // A pattern takes four values in all_ptn: source x, source y, width and height. Number 203 is
  // pattern 3, so its width is at index 14 and its height at 15. A pattern without a texture has
  // returned 0 already.
  return g.gameLibWork.all_ptn[static_cast<size_t>(4 * (num - 200) + 2)];
}

int Primitives2D::ptn_getHeight(int num) {
  if (num < 200) return g.render.tex_getHeight(num);
  const int slot = g.render.ptn_slot(num - 200);
  if (slot < 0 || g.render.slot_tex(slot) < 0) return 0;
  return g.gameLibWork.all_ptn[static_cast<size_t>(4 * (num - 200) + 3)];
}

// Resolves a texture or pattern number to a texture and cutout. Outputs may be partly written when
// the result is false, so they are meaningful on true alone.
bool Primitives2D::image_source(int num, int& tno, int& u, int& v, int& w, int& h) {
  if (num < 200) {
    if (!tex_in_range(num)) return false;
    tno = num;
    u = v = 0;
    w = g.render.tex_getWidth(num);
    h = g.render.tex_getHeight(num);
    return g.render.texture_at(num) != nullptr;
  }
  const int p = num - 200;
  const int slot = g.render.ptn_slot(p);
  if (slot < 0) return false;
  tno = g.render.slot_tex(slot);
  if (tno < 0) return false;
  const auto& pt = g.gameLibWork.all_ptn;
  // Pattern number 205 gives p 5 and so reads entries 20 to 23.
  u = pt[static_cast<size_t>(4 * p)];
  v = pt[static_cast<size_t>(4 * p + 1)];
  w = pt[static_cast<size_t>(4 * p + 2)];
  h = pt[static_cast<size_t>(4 * p + 3)];
  return true;
}

void Primitives2D::_drawImage_f(int num, float x, float y, float perx, float pery, float alpha, float rgb_alpha) {
  int tno = 0, u = 0, v = 0, w = 0, h = 0;
  if (!image_source(num, tno, u, v, w, h)) return;
  // rgb_alpha is brightness, applied equally to red, green and blue; opacity is the separate
  // alpha.
  const plat::Color c(rgb_alpha, rgb_alpha, rgb_alpha, alpha);
  drawImage(tno, x, y, static_cast<float>(u), static_cast<float>(v), static_cast<float>(w), static_cast<float>(h),
            perx, pery, 0, 0, 0, c, c, c, c, 0, 0);
}

void Primitives2D::_drawImage(int num, int x, int y, int perx, int pery, int alpha, int rgb_alpha) {
  // Scales, opacity and brightness arrive in percent, so 100 becomes 1.
  _drawImage_f(num, static_cast<float>(x), static_cast<float>(y), static_cast<float>(perx) / 100.f,
               static_cast<float>(pery) / 100.f, static_cast<float>(alpha) / 100.f,
               static_cast<float>(rgb_alpha) / 100.f);
}

void Primitives2D::_drawImage(int num, int x, int y, int perx, int pery) {
  _drawImage_f(num, static_cast<float>(x), static_cast<float>(y), static_cast<float>(perx) / 100.f,
               static_cast<float>(pery) / 100.f, 1, 1);
}

void Primitives2D::_drawImage(int num, int x, int y) {
  _drawImage_f(num, static_cast<float>(x), static_cast<float>(y), 1, 1, 1, 1);
}

// Centres across only; y remains the top edge. The half width is truncated, so a width of 65
// shifts x left by 32.
void Primitives2D::_drawImageCenter(int num, int x, int y) { _drawImage(num, x - ptn_getWidth(num) / 2, y); }

void Primitives2D::SprReqSubGrad(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny,
                                 int zoomx, int zoomy, int turn, int pri, int flg, int alpha, int alpha2,
                                 int rgb_alpha, int rgb_alpha2) {
  (void)cenx, (void)ceny, (void)pri;
  if (no == -1) return;
  // The first brightness and opacity belong to the top colour, the second to the bottom one.
  float g1 = static_cast<float>(rgb_alpha) / 100.f, g2 = static_cast<float>(rgb_alpha2) / 100.f;
  float o1 = static_cast<float>(alpha) / 100.f, o2 = static_cast<float>(alpha2) / 100.f;
  int f = flg;
  if (alpha == 100) {
    o1 = o2 = 1.f;  // kept: a full-opacity top makes the bottom opaque as well
    // These flag values are interpreted at alpha 100 alone: 4096 becomes additive, 8192 keeps its
    // flag but darkens to 0.3 in place of the caller's brightness, and others are cleared. Below
    // 100, flg is passed on unchanged.
    if (flg == 4096) {
      f = kAdditive;
    } else if (flg == 8192) {
      g1 = g2 = 0.3f;
    } else {
      f = 0;
    }
  }
  g.render.spr_req_quad(no, x, y, cutx, cuty, sizex, sizey, static_cast<float>(zoomx) / 100.f,
                        static_cast<float>(zoomy) / 100.f, turn, plat::Color(g1, g1, g1, o1),
                        plat::Color(g2, g2, g2, o2), f);
}

void Primitives2D::draw_ptn(GameLib& gl, int ptn, int x, int y) { g.render.draw_ptn_sub(gl, ptn, x, y, 100, 100, 0); }

void Primitives2D::drawTex3D_old(GameLib& gl, int img_idx, int x, int y, int z, int alpha_flg, int size, int ang,
                                 int hanten, int pri) {
  (void)z;
  int8_t& mirror = g.shared_data.sprite_hanten_flg;
  // Mirroring is shared state read by other draws as well, so the old value is put back after the
  // call. With hanten 0 a mirror already switched on stays in force.
  const int8_t kept = mirror;
  if (hanten != 0) mirror = 1;
  g.render.draw_ptn_sub2(gl, img_idx, x, y, size, size, alpha_flg == 2 ? 4096 : 0, alpha_flg == 1 ? 50 : 100, 100,
                         0, 0, 0, 0, ang, pri);
  mirror = kept;
}

// ---- the integer families ------------------------------------------------------------

int Primitives2D::half_flg() const {
  // Maps alpha_mode to the blend numbers of the poly functions: 0 becomes 1 (half transparent) and
  // 1 becomes 2 (additive). Others become 3, which drawPoly_col ignores and drawTriangle_col draws
  // opaque.
  const int8_t m = g.shared_data.alpha_mode;
  return m == 0 ? 1 : m == 1 ? 2 : 3;
}

void Primitives2D::fillRectHalf(GameLib& gl, int x, int y, int z, int wh, int ht, int32_t color) {
  (void)gl;
  fillRectPoly(x, y, z, wh, ht, color, half_flg());
}

void Primitives2D::fillRectPoly(int x, int y, int z, int wh, int ht, int32_t color, int flg) {
  (void)z;
  const int32_t col[1] = {color};
  drawPoly_col(x, y, wh, ht, 0, col, 0, flg);
}

void Primitives2D::drawPoly_col(int x, int y, int szx, int szy, int deg, std::span<const int32_t> col, int col_cnt,
                                int blend_mode) {
  (void)deg, (void)col_cnt;
  // The first colour is the one used, so an empty span has nothing to draw with.
  if (col.empty()) return;
  const uint32_t rgb = static_cast<uint32_t>(col[0]) & 0xFFFFFFu;
  if (blend_mode == 2) {
    // fillRectRGB takes its blending from alpha_mode, not from an argument, so the mode has to be
    // 1 during the call.
    g.shared_data.alpha_mode = 1;
    fillRectRGB(x, y, szx, szy, 0xFF000000u | rgb, 0, 0);
    g.shared_data.alpha_mode = 0;
  } else if (blend_mode == 1) {
    fillRectRGB(x, y, szx, szy, 0x80000000u | rgb, 0, 0);
  }
}

void Primitives2D::fillRectHalfAng(GameLib& gl, int x, int y, int z, int wh, int ht, int32_t color, int ang) {
  (void)gl;
  fillRectHalfAng(x, y, z, wh, ht, color, ang);
}

void Primitives2D::fillRectHalfAng(int x, int y, int z, int wh, int ht, int32_t color, int ang) {
  // Modes other than 0 and 1 draw nothing.
  const int8_t m = g.shared_data.alpha_mode;
  if (m == 1)
    fillRectPolyAng(x, y, z, wh, ht, color, 2, ang);
  else if (m == 0)
    fillRectRGB(x, y, wh, ht, 0x80000000u | (static_cast<uint32_t>(color) & 0xFFFFFFu), 0, 0);
}

void Primitives2D::fillRectPolyAng(int x, int y, int z, int wh, int ht, int32_t color, int flg, int ang) {
  (void)z, (void)ang;
  if (flg == 1 || flg == 2) {
    const int32_t col[1] = {color};
    drawPoly_col(x, y, wh, ht, 0, col, 1, flg);
  }
}

void Primitives2D::fillTriangleHalf(GameLib& gl, int x1, int y1, int x2, int y2, int x3, int y3, int z,
                                    int32_t color) {
  (void)gl;
  // A mode that half_flg turns into 3 still draws here, as an opaque triangle, whereas
  // fillRectHalf draws nothing for it.
  fillTrianglePoly(x1, y1, x2, y2, x3, y3, z, color, half_flg());
}

void Primitives2D::fillTrianglePoly(int x1, int y1, int x2, int y2, int x3, int y3, int z, int32_t color, int flg) {
  (void)z;
  const int32_t pts[6] = {x1, y1, x2, y2, x3, y3};
  const int32_t col[1] = {color};
  drawTriangle_col(pts, 6, 0, col, 1, flg);
}

void Primitives2D::drawTriangle_col(std::span<const int32_t> point, int point_cnt, int deg,
                                    std::span<const int32_t> col, int col_cnt, int blend_mode) {
  (void)deg, (void)col_cnt;
  // Six values, three x and y pairs, are copied below without further checks, so a shorter span
  // must stop here.
  if (point.size() < 6 || col.empty()) {
    plat::log_once("draw:triangle-points", "triangle draw with fewer than three points or no colour; nothing drawn");
    return;
  }
  std::array<int32_t, 6> p{};
  std::copy_n(point.begin(), 6, p.begin());
  // point_cnt counts coordinates, not points: fillTrianglePoly passes 6. It is capped at 6 to stay
  // inside the array. Only doubling happens here, with no screen offset.
  if (g.core.draw_pos_bai_flg != 0)
    for (int k = 0; k < std::min(point_cnt, 6); ++k) p[static_cast<size_t>(k)] *= 2;
  float a = 1.f;
  int blend = Def::SPR_BLEND_NORMAL;
  // 1 means half transparent, 2 additive at full strength, and other values opaque.
  if (blend_mode == 1)
    a = 0.5f;
  else if (blend_mode == 2)
    blend = Def::SPR_BLEND_ADD;
  const plat::Color c = rgb_col(col[0], a);
  fillTriangle(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
               static_cast<float>(p[3]), static_cast<float>(p[4]), static_cast<float>(p[5]), blend, c, c, c);
}

void Primitives2D::drawLineHalf(GameLib& gl, int x, int y, int x2, int y2, int z, int32_t color) {
  (void)gl;
  drawLinePoly(x, y, x2, y2, z, color, 0);
}

void Primitives2D::drawLinePoly(int x, int y, int x2, int y2, int z, int32_t color, int flg) {
  (void)z, (void)flg;
  // The integer drawLine reads the current colour, so it is set first, and it stays changed
  // afterwards.
  _setColor(color);
  drawLine(x, y, x2, y2);
}

void Primitives2D::drawLineHalf(int x, int y, int x2, int y2, int z, int32_t color) {
  (void)z;
  // Mode 0 draws at half opacity, and other modes draw additively at full strength. The colour is
  // passed directly, so the current one is not disturbed.
  const bool normal = g.shared_data.alpha_mode == 0;
  drawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x2), static_cast<float>(y2),
           rgb_col(color, normal ? 0.5f : 1.f), 1.f, normal ? 0 : kAdditive);
}

void Primitives2D::drawRectPoly(GameLib& gl, int x, int y, int z, int w, int h, int32_t color) {
  (void)gl, (void)z;
  _setColor(color);
  // Goes round the box corner by corner, each line starting where the last one ended.
  drawLine(x, y, x + w, y);
  drawLine(x + w, y, x + w, y + h);
  drawLine(x + w, y + h, x, y + h);
  drawLine(x, y + h, x, y);
}

void Primitives2D::drawRectHalf(GameLib& gl, int x, int y, int z, int w, int h, int32_t color, int ang) {
  if (ang == 0)
    drawRectPoly(gl, x, y, z, w, h, color);
  else
    drawRectPolyAng(gl, x, y, z, w, h, color, half_flg(), ang);
}

void Primitives2D::drawRectPolyAng(GameLib& gl, int x, int y, int z, int w, int h, int32_t color, int flg, int ang) {
  (void)gl, (void)z, (void)flg;
  // The angle is negated in 64 bits, so even the lowest int is handled. This form turns the
  // opposite way from the one without GameLib.
  const int rt = norm360(-static_cast<int64_t>(ang));
  // The box reaches upwards from y here, so its centre is above y; the form without GameLib builds
  // it downwards.
  const int cx = x + (w >> 1), cy = y - (h >> 1);
  std::array<std::array<int32_t, 2>, 4> p{{{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}}};
  for (auto& q : p) spr_rotate2(rt, cx, cy, q);
  _setColor(color);
  // The index wraps with % 4, so the last side returns to the first corner.
  for (size_t k = 0; k < 4; ++k) drawLine(p[k][0], p[k][1], p[(k + 1) % 4][0], p[(k + 1) % 4][1]);
}

void Primitives2D::drawRectHalf(int x, int y, int z, int w, int h, int32_t color, int ang) {
  drawRectPolyAng(x, y, z, w, h, color, ang, ang);
}

void Primitives2D::drawRectPolyAng(int x, int y, int z, int w, int h, int32_t color, int flg, int ang) {
  (void)z, (void)flg;
  const int rt = norm360(ang);
  const int cx = x + (w >> 1), cy = y + (h >> 1);
  std::array<std::array<int32_t, 2>, 4> p{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
  // Each corner turns about the same whole-pixel centre; an odd width or height puts that centre
  // half a pixel low.
  for (auto& q : p) spr_rotate2(rt, cx, cy, q);
  _setColor(color);
  for (size_t k = 0; k < 4; ++k) drawLine(p[k][0], p[k][1], p[(k + 1) % 4][0], p[(k + 1) % 4][1]);
}

void Primitives2D::drawCircle(GameLib& gl, int x, int y, int rx, int ry) {
  (void)gl;
  _drawCircle(x, y, rx, ry);
}

void Primitives2D::_drawCircle(int x, int y, int rx, int ry) {
  // An ellipse is a rounded box whose corner sizes equal its full size, which shrinks the straight
  // sides to points. Centre 50 with rx 10 gives a box from 40 that is 20 wide.
  drawRoundRect(x - rx, y - ry, 2 * rx, 2 * ry, 2 * rx, 2 * ry);
}

void Primitives2D::drawRoundRect(int x, int y, int sx, int sy, int aw, int ah) {
  drawRoundRectPoly(sx, sy, aw, ah, x, y, 0, g.shared_data.now_col, 0);
}

void Primitives2D::drawRoundRectPoly(int w, int h, int rw, int rh, int x, int y, int z, int32_t color, int flg) {
  (void)flg;
  // rw and rh are corner diameters and are capped at the box size: w 100 with rw 20 gives a radius
  // of 10, and w 10 with rw 30 gives 5.
  const int rx = std::min(w, rw) / 2, ry = std::min(h, rh) / 2;
  _setColor(color);
  drawLine(x + rx, y, x + w - rx, y);
  _setColor(color);
  drawLine(x + w, y + ry, x + w, y + h - ry);
  _setColor(color);
  drawLine(x + w - rx, y + h, x + rx, y + h);
  _setColor(color);
  drawLine(x, y + h - ry, x, y + ry);
  // With y growing downwards, angles run clockwise: 180 to 269 is the top left corner. Arcs
  // advance by 18, so the last piece starts at 252 and ends at 270; a limit of 270 would add a
  // piece belonging to the next corner.
  drawCirclePoly(rx, ry, x + rx, y + ry, z, color, 180, 269);
  drawCirclePoly(rx, ry, x + w - rx, y + ry, z, color, 270, 359);
  drawCirclePoly(rx, ry, x + w - rx, y + h - ry - 1, z, color, 0, 89);
  drawCirclePoly(rx, ry, x + rx, y + h - ry - 1, z, color, 90, 179);
}

void Primitives2D::drawRoundRectHalf(int w, int h, int rw, int rh, int x, int y, int z, int32_t color) {
  drawRoundRectPoly(w, h, rw, rh, x, y, z, color, 0);
}

void Primitives2D::ellipse_pt(int rx, int ry, int cx, int cy, int deg, int& px, int& py) const {
  const int d = norm360(deg);
  // Sine and cosine are fixed point with 65536 as 1: a cosine of 32768 with rx 100 gives an offset
  // of 50. The product is taken in 64 bits, and the division truncates towards the centre.
  px = cx + static_cast<int>(static_cast<int64_t>(rx) * g.core.cos_get(d) / 65536);
  py = cy + static_cast<int>(static_cast<int64_t>(ry) * g.core.sin_get(d) / 65536);
}

void Primitives2D::drawCirclePoly(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                                  int angle_max) {
  (void)z;
  const int64_t end = sweep_end(fast_angle, angle_max);
  // Segments are a full 18 degrees, so the last can run past angle_max: with 0 to 20, the one
  // starting at 18 ends at 36.
  for (int64_t t = fast_angle; t <= end; t += 18) {
    int x0, y0, x1, y1;
    ellipse_pt(rx, ry, cen_x, cen_y, norm360(t), x0, y0);
    ellipse_pt(rx, ry, cen_x, cen_y, norm360(t + 18), x1, y1);
    _setColor(color);
    drawLine(x0, y0, x1, y1);
  }
}

void Primitives2D::drawCircleHalf(GameLib& gl, int rx, int ry, int cen_x, int cen_y, int z, int32_t color,
                                  int fast_angle, int angle_max) {
  (void)gl;
  drawCirclePoly(rx, ry, cen_x, cen_y, z, color, fast_angle, angle_max);
}

void Primitives2D::drawCircleHalf(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                                  int angle_max) {
  // The cast turns negative modes into large numbers, so one comparison admits just 0 and 1.
  if (static_cast<uint8_t>(g.shared_data.alpha_mode) < 2)
    drawCirclePoly(rx, ry, cen_x, cen_y, z, color, fast_angle, angle_max);
}

void Primitives2D::fillCirclePoly(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                                  int angle_max, int flg) {
  // Same steps and edge points as drawCirclePoly, with each segment joined to the centre as a
  // triangle.
  const int64_t end = sweep_end(fast_angle, angle_max);
  for (int64_t t = fast_angle; t <= end; t += 18) {
    int x0, y0, x1, y1;
    ellipse_pt(rx, ry, cen_x, cen_y, norm360(t), x0, y0);
    ellipse_pt(rx, ry, cen_x, cen_y, norm360(t + 18), x1, y1);
    fillTrianglePoly(x0, y0, x1, y1, cen_x, cen_y, z, color, flg);
  }
}

void Primitives2D::fillCircleHalf(GameLib& gl, int rx, int ry, int cen_x, int cen_y, int z, int32_t color,
                                  int fast_angle, int angle_max) {
  (void)gl;
  // Unlike the overload without GameLib, this one does not filter on alpha_mode; other modes
  // arrive as 3 and draw opaque.
  fillCirclePoly(rx, ry, cen_x, cen_y, z, color, fast_angle, angle_max, half_flg());
}

void Primitives2D::fillCircleHalf(int rx, int ry, int cen_x, int cen_y, int z, int32_t color, int fast_angle,
                                  int angle_max) {
  const int8_t m = g.shared_data.alpha_mode;
  if (m == 0 || m == 1) fillCirclePoly(rx, ry, cen_x, cen_y, z, color, fast_angle, angle_max, half_flg());
}

void Primitives2D::fillCirclePoly2(int rx, int ry, int cen_x, int cen_y, int z, int32_t col, int32_t col2,
                                   int fast_angle, int angle_max, int flg) {
  // Starting 90 degrees back puts angle 0 at the top instead of the right.
  const float start = static_cast<float>(fast_angle - 90);
  // The sweep is split into 20 slices whatever its size: 0 to 360 gives 18 degrees per slice, 0 to
  // 90 gives 4.5.
  const float step = static_cast<float>(static_cast<int64_t>(angle_max) - fast_angle) / 20.f;
  for (int k = 0; k < 20; ++k) {
    const int a0 = static_cast<int>(start + static_cast<float>(k) * step);
    // Computed by the same formula as the next slice's a0, so neighbouring slices share an edge
    // despite the truncation to whole degrees.
    const int a1 = static_cast<int>(start + static_cast<float>(k + 1) * step);
    int x0, y0, x1, y1;
    ellipse_pt(rx, ry, cen_x, cen_y, a0, x0, y0);
    ellipse_pt(rx, ry, cen_x, cen_y, a1, x1, y1);
    // Slice k takes the colour at k / 20, so the last is at 19 / 20 and stops just short of col2.
    fillTrianglePoly(x0, y0, x1, y1, cen_x, cen_y, z, ramp(col, col2, k, 20), flg);
  }
}

void Primitives2D::fillRoundRectPoly(GameLib& gl, int w, int h, int rw, int rh, int x, int y, int z, int32_t color,
                                     int flg) {
  (void)gl;
  fillRoundRectPoly(w, h, rw, rh, x, y, z, color, flg);
}

void Primitives2D::fillRoundRectPoly(int w, int h, int rw, int rh, int x, int y, int z, int32_t color, int flg) {
  const int rwm = std::min(w, rw), rx = rwm / 2;
  const int rhm = std::min(h, rh), ry = rhm / 2;
  // Three bands that do not overlap, which matters because a translucent fill would be darker
  // where drawn twice. For h 100 and rh 20 they are 10, 80 and 10 rows, and four quarter fans fill
  // the corners.
  fillRectPoly(x + rx, y, z, w - rwm, ry, color, flg);
  fillRectPoly(x, y + ry, z, w, h - rhm, color, flg);
  fillRectPoly(x + rx, y + h - ry, z, w - rwm, ry, color, flg);
  fillCirclePoly(rx, ry, x + rx, y + ry, z, color, 180, 269, flg);
  fillCirclePoly(rx, ry, x + w - rx, y + ry, z, color, 270, 359, flg);
  fillCirclePoly(rx, ry, x + w - rx, y + h - ry - 1, z, color, 0, 89, flg);
  fillCirclePoly(rx, ry, x + rx, y + h - ry - 1, z, color, 90, 179, flg);
}

void Primitives2D::fillRoundRectHalf(int w, int h, int rw, int rh, int x, int y, int z, int32_t color) {
  // Passes 1, half transparent, whatever alpha_mode says.
  fillRoundRectPoly(w, h, rw, rh, x, y, z, color, 1);
}

// Rows (or columns) of a ramp, drawn as bands of equal colour.
void Primitives2D::gradation(GameLib& gl, int x, int y, int w, int h, int32_t col, int32_t col2) {
  (void)gl;
  if (w < 1 || h < 1) return;
  int j0 = 0;
  // The ramp has h - 1 steps so that the last row gets col2 exactly; with h 1 it has none, and
  // ramp returns col.
  int32_t c0 = ramp(col, col2, 0, h - 1);
  for (int j = 1; j <= h; ++j) {
    // One step past the end, ~c0 is bound to differ from c0, which flushes the last band. With h 4
    // and red going from 0 to 1, the rows are 0, 0, 0, 1, giving a band of 3 rows and one of 1.
    const int32_t c = j < h ? ramp(col, col2, j, h - 1) : ~c0;
    if (c == c0) continue;
    _setColor(c0);
    _fillRect(x, y + j0, w, j - j0);
    j0 = j;
    c0 = c;
  }
}

void Primitives2D::gradationV(GameLib& gl, int x, int y, int w, int h, int32_t col, int32_t col2) {
  (void)gl;
  if (w < 1 || h < 1) return;
  int j0 = 0;
  // Same banding as gradation, counted over columns, so the ramp has w - 1 steps.
  int32_t c0 = ramp(col, col2, 0, w - 1);
  for (int j = 1; j <= w; ++j) {
    const int32_t c = j < w ? ramp(col, col2, j, w - 1) : ~c0;
    if (c == c0) continue;
    _setColor(c0);
    _fillRect(x + j0, y, j - j0, h);
    j0 = j;
    c0 = c;
  }
}

void Primitives2D::fillRectGradationY(GameLib& gl, int x1, int y1, int sx, int sy, int32_t col, int32_t col2,
                                      int dankai) {
  (void)gl;
  if (sx < 1 || sy < 1) return;
  // dankai -1 (or any count below 1) gives one-row bands.
  const int band = dankai >= 1 ? std::max(1, sy / dankai) : 1;
  for (int j = 0; j < sy; j += band) {
    // A band takes the colour of its first row, so a last band taller than one row stops short of
    // col2.
    _setColor(ramp(col, col2, j, sy - 1));
    _fillRect(x1, y1 + j, sx, std::min(band, sy - j));
  }
}

void Primitives2D::spr_rotate2(int rt, int cx, int cy, std::span<int32_t> pos) {
  // A span without both coordinates is left unchanged.
  if (pos.size() < 2) return;
  const int a = norm360(rt);
  const int64_t s = g.core.sin_get(a), c = g.core.cos_get(a);
  // Both distances are taken before pos is written, because each result needs the old x and y.
  // With dx 10, dy 0, sine 65536 and cosine 0, the point goes to cx, cy + 10: clockwise on screen
  // for positive angles.
  const int64_t dx = static_cast<int64_t>(pos[0]) - cx, dy = static_cast<int64_t>(pos[1]) - cy;
  pos[0] = static_cast<int32_t>(cx + dx * c / 65536 - dy * s / 65536);
  pos[1] = static_cast<int32_t>(cy + dx * s / 65536 + dy * c / 65536);
}

void Primitives2D::spr_rotate(int rt, int cx, int cy, std::span<int32_t> pos) {
  // Turns the opposite way from spr_rotate2. Reducing the angle before negating it avoids overflow
  // at the lowest int; 90 is passed as -90 and becomes 270 there.
  spr_rotate2(-norm360(rt), cx, cy, pos);
}
