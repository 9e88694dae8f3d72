/*
 * Turns pattern numbers, numbers and text into 2D draw requests for the renderer. A pattern draw
 * usually finds the pattern's image slot first and then the slot's type: type 2 goes to the
 * renderer's drawTex3D_img_sub, while type 1 is cut from its texture and passes through a SprReq
 * variant or IdrawImageNumCut to spr_req_quad, which issues the drawImage. Digits drawn as sprites
 * are ordinary pattern draws, one per digit. The draws share state outside their arguments:
 * trans_mode gives the turn, sprite_hanten_flg the mirroring, and the core's doubling flags and
 * the 2D offset shift the final position. Numbers outside the pattern or image tables are logged
 * once and draw nothing.
 */
#include "render/sprites.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr plat::Color kWhite{1, 1, 1, 1};
// Flags as drawImage takes them. Callers use another set, 4096 and 8192, which sprite_flg
// translates into these.
constexpr int kAdditive = 0x10;
constexpr int kDarkened = 0x2000;

// Request flag and grey level of a sprite flag: 4096 additive, 8192 darkened.
int sprite_flg(int flg, float& grey) {
  if (flg == 4096) return kAdditive;
  if (flg == 8192) {
    // Replaces the grey level the caller asked for, so rgb_alpha has no effect on a darkened
    // sprite.
    grey = 0.3f;
    return kDarkened;
  }
  return 0;
}

// Sprite flag and opacity in percent of an alpha mode of the pattern draws.
void alpha_mode_of(int alpha_flg, int draw_req_alpha, int& flag, int& opacity) {
  flag = 0;
  opacity = 100;
  // Modes 0, 3 and unlisted values stay plain and opaque. Only modes 1 and 5 change the opacity,
  // and they leave the flag at 0, so a special flag always comes with opacity 100.
  switch (alpha_flg) {
    case 1: opacity = 50; break;
    case 2: flag = 4096; break;
    case 4: flag = 8192; break;
    case 5: opacity = draw_req_alpha; break;
    default: break;
  }
}

float pct(int v) { return static_cast<float>(v) / 100.f; }

}  // namespace

// ---- pattern store lookups ---------------------------------------------------------

// Patterns past the store (the portrait ranges of the sheet store) are read
// through the sheet store like the store's own.
int Sprites::ptn_slot(int ptn) const {
  if (ptn < 0 || ptn >= SheetStore::kPtnAll) {
    plat::log_once("draw:pattern", "pattern " + std::to_string(ptn) + " is outside the pattern store; nothing drawn");
    return -1;
  }
  const int slot = g.render.ptn_img(ptn);
  if (slot < 0 || slot >= static_cast<int>(g.shared_data.all_img.size())) {
    plat::log_once("draw:pattern-slot", "pattern " + std::to_string(ptn) + " names image slot " +
                                            std::to_string(slot) + ", outside the image table; nothing drawn");
    return -1;
  }
  return slot;
}

// Texture number held by an image slot. Every negative entry comes back as -1, the one value
// spr_req_quad skips.
int Sprites::slot_tex(int img) const {
  if (img < 0 || img >= static_cast<int>(g.shared_data.all_img.size())) {
    plat::log_once("draw:image-slot",
                   "image slot " + std::to_string(img) + " is outside the image table; nothing drawn");
    return -1;
  }
  const int t = g.shared_data.all_img[static_cast<size_t>(img)];
  return t < 0 ? -1 : t;
}

// A slot outside the type table gives 0, which matches neither the type 1 nor the type 2 branch of
// the callers.
int Sprites::slot_type(int img) const {
  const auto& types = g.gameLibWork.img_type_tbl;
  if (img < 0 || img >= static_cast<int>(types.size())) {
    plat::log_once("draw:image-type",
                   "image slot " + std::to_string(img) + " has no image type; its patterns are not drawn");
    return 0;
  }
  return types[static_cast<size_t>(img)];
}

// Takes the rectangle from the pattern but the texture from img, which need not be the pattern's
// own slot; draw_ptn_img relies on this to draw one layout from another sheet. The contents of c
// count only when the result is true.
bool Sprites::ptn_cut(int ptn, int img, Cut& c) const {
  if (ptn < 0 || ptn >= SheetStore::kPtnAll) {
    plat::log_once("draw:pattern", "pattern " + std::to_string(ptn) + " is outside the pattern store; nothing drawn");
    return false;
  }
  c.tex = slot_tex(img);
  if (c.tex < 0) return false;
  return g.render.ptn_rect(ptn, c.x, c.y, c.w, c.h);
}

// Modes 1 to 3 turn by 90, 180 and 270 degrees; 4 to 7 give 0, 90, 180 and 270 with mirroring.
// Mode 6, for example, is 6 % 4 = 2, so 180 degrees mirrored. The mirroring travels through the
// shared flag, so call this before the sprite request and clear the flag afterwards. Modes 0 to 3
// leave a flag that is already set as it is.
int Sprites::trans_turn() {
  const int m = g.gameLibWork.trans_mode;
  if (m < 1 || m > 7) return 0;
  if (m >= 4) g.shared_data.sprite_hanten_flg = 1;
  return (m % 4) * 90;
}

// ---- sprite requests -------------------------------------------------------------

void Sprites::spr_req_quad(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, float zoomx, float zoomy,
                           int turn, plat::Color top, plat::Color bottom, int req_flg) {
  if (no == -1) return;
  Render& r = g.render;
  // A cutx of -1 stands for the whole texture, whatever the other cut values are.
  if (cutx == -1) {
    cutx = 0;
    cuty = 0;
    sizex = r.tex_getWidth(no);
    sizey = r.tex_getHeight(no);
  }
  if (g.core.draw_cut_bai_flg != 0) {
    cutx *= 2;
    cuty *= 2;
    sizex *= 2;
    sizey *= 2;
  }
  if (g.core.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
  }
  // Added after the doubling, so the offset itself is never doubled: x 10 with offset 5 ends at
  // 25, not 30.
  x += g.shared_data.sys_2d_ofs_x;
  y += g.shared_data.sys_2d_ofs_y;
  // The two colours allow a vertical gradient. Half the cut size uses integer division after the
  // doubling, so a width of 33 gives 16.
  r.drawImage(no, static_cast<float>(x), static_cast<float>(y), static_cast<float>(cutx), static_cast<float>(cuty),
              static_cast<float>(sizex), static_cast<float>(sizey), zoomx, zoomy, static_cast<float>(turn),
              static_cast<float>(sizex / 2), static_cast<float>(sizey / 2), top, top, bottom, bottom, req_flg,
              g.shared_data.sprite_hanten_flg == 1 ? 1 : 0);
}

// Plain opaque draw: only position, cut and zoom in percent count, and the turn and flag arguments
// are ignored.
void Sprites::SprReq(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny, int zoomx,
                     int zoomy, int turn, int pri, int flg) {
  (void)cenx, (void)ceny, (void)turn, (void)pri, (void)flg;
  spr_req_quad(no, x, y, cutx, cuty, sizex, sizey, pct(zoomx), pct(zoomy), 0, kWhite, kWhite, 0);
}

// Zooms, alpha and rgb_alpha are percentages, 100 meaning unchanged. The centre and priority
// arguments are ignored.
void Sprites::SprReqSub(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny,
                        int zoomx, int zoomy, int turn, int pri, int flg, int alpha, int rgb_alpha) {
  (void)cenx, (void)ceny, (void)pri;
  float grey = pct(rgb_alpha);
  const int f = sprite_flg(flg, grey);
  const plat::Color c(grey, grey, grey, pct(alpha));
  spr_req_quad(no, x, y, cutx, cuty, sizex, sizey, pct(zoomx), pct(zoomy), turn, c, c, f);
}

// Like SprReqSub, but the zooms are factors, so 1.0 is full size where SprReqSub takes 100.
void Sprites::SprReqSubF(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny,
                         float zoomx, float zoomy, int turn, int pri, int flg, int alpha, int rgb_alpha) {
  (void)cenx, (void)ceny, (void)pri;
  float grey = pct(rgb_alpha);
  // kept: below full opacity the caller's flag goes to the request as it is
  const int f = alpha == 100 ? sprite_flg(flg, grey) : flg;
  const plat::Color c(grey, grey, grey, pct(alpha));
  spr_req_quad(no, x, y, cutx, cuty, sizex, sizey, zoomx, zoomy, turn, c, c, f);
}

void Sprites::SprReqSubRGB(int no, int x, int y, int cutx, int cuty, int sizex, int sizey, int cenx, int ceny,
                           float zoomx, float zoomy, int turn, int pri, int flg, int alpha, int32_t rgb) {
  (void)cenx, (void)ceny, (void)pri;
  int f = flg;
  // At full opacity only 4096 has an effect. Requests from draw_ptn_sub_rgb never carry a raw flag
  // past this line, since alpha_mode_of sets a flag only together with opacity 100.
  if (alpha == 100) f = flg == 4096 ? kAdditive : 0;
  const plat::Color c = Primitives2D::rgb_col(rgb, pct(alpha));
  spr_req_quad(no, x, y, cutx, cuty, sizex, sizey, zoomx, zoomy, turn, c, c, f);
}

// ---- pattern draws ---------------------------------------------------------------

void Sprites::draw_ptn_sub(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha_flg) {
  const int slot = ptn_slot(ptn);
  const int type = slot < 0 ? 0 : slot_type(slot);
  if (type == 2) {
    // The scales are not passed on here; they act on type 1 patterns only.
    g.render.drawTex3D_img_sub(gl, slot, ptn, x, y, 0, alpha_flg);
  } else if (type == 1) {
    // Must run before SprReqSub, because spr_req_quad reads the mirror flag that this call may
    // set.
    const int turn = trans_turn();
    int flag = 0, opacity = 100;
    alpha_mode_of(alpha_flg, gl.draw_req_alpha, flag, opacity);
    Cut c{};
    if (ptn_cut(ptn, slot, c)) SprReqSub(c.tex, x, y, c.x, c.y, c.w, c.h, 0, 0, scalex, scaley, turn, 0, flag, opacity, 100);
  }
  // Cleared on every path, even when nothing was drawn, so that a mirrored draw does not mirror
  // the next sprite.
  g.shared_data.sprite_hanten_flg = 0;
}

void Sprites::draw_ptn_sub_rgb(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha_flg,
                               int32_t rgb) {
  const int slot = ptn_slot(ptn);
  const int type = slot < 0 ? 0 : slot_type(slot);
  if (type == 2) {
    // Neither the scales nor rgb reach a type 2 pattern.
    g.render.drawTex3D_img_sub(gl, slot, ptn, x, y, 0, alpha_flg);
  } else if (type == 1) {
    const int turn = trans_turn();
    int flag = 0, opacity = 100;
    alpha_mode_of(alpha_flg, gl.draw_req_alpha, flag, opacity);
    Cut c{};
    if (ptn_cut(ptn, slot, c))
      SprReqSubRGB(c.tex, x, y, c.x, c.y, c.w, c.h, 0, 0, pct(scalex), pct(scaley), turn, 0, flag, opacity, rgb);
  }
  g.shared_data.sprite_hanten_flg = 0;
}

// Draws without looking at the slot type or trans_mode; deg alone gives the turn, and the mirror
// flag is used as found and not cleared. The of values adjust the cut: ofx 4 with ofw -4 leaves
// out the four left columns. The cut's x must not come to -1, which spr_req_quad takes as the
// whole texture.
void Sprites::draw_ptn_sub2(GameLib& gl, int ptn, int x, int y, int zoomx, int zoomy, int flg, int alpha,
                            int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri) {
  (void)gl;
  const int slot = ptn_slot(ptn);
  Cut c{};
  if (slot < 0 || !ptn_cut(ptn, slot, c)) return;
  SprReqSub(c.tex, x, y, c.x + ofx, c.y + ofy, c.w + ofw, c.h + ofh, 0, 0, zoomx, zoomy, deg, pri, flg, alpha,
            rgb_alpha);
}

void Sprites::draw_ptn_sub2f(GameLib& gl, int ptn, int x, int y, float zoomx, float zoomy, int flg, int alpha,
                             int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri) {
  (void)gl;
  const int slot = ptn_slot(ptn);
  Cut c{};
  if (slot < 0 || !ptn_cut(ptn, slot, c)) return;
  SprReqSubF(c.tex, x, y, c.x + ofx, c.y + ofy, c.w + ofw, c.h + ofh, 0, 0, zoomx, zoomy, deg, pri, flg, alpha,
             rgb_alpha);
}

void Sprites::draw_ptn_center(GameLib& gl, int ptn, int x, int y, int scalex, int scaley, int alpha,
                              int rgb_alpha) {
  int px, py, pw, ph;
  if (ptn < 0 || ptn >= SheetStore::kPtnAll || !g.render.ptn_rect(ptn, px, py, pw, ph)) {
    ptn_slot(ptn);  // logs the bad number
    return;
  }
  const auto w = static_cast<uint16_t>(pw);
  // Moves x left by half the scaled width: width 64 at scale 50 gives 50 * 64 / 200 = 16, so x 100
  // becomes 84. The product is formed in 64 bits so that a large scale cannot overflow it. Only x
  // is centred.
  const int cx = x - static_cast<int>(static_cast<int64_t>(scalex) * w / 200);
  draw_ptn_sub2(gl, ptn, cx, y, scalex, scaley, 0, alpha, rgb_alpha, 0, 0, 0, 0, 0, 0);
}

void Sprites::draw_ptn_clip(GameLib& gl, int ptn, int x, int y, int cx, int cy, int cwh, int cht) {
  const int slot = ptn_slot(ptn);
  const int type = slot < 0 ? 0 : slot_type(slot);
  if (type == 2) {
    // The clip window is not passed on for type 2.
    g.render.drawTex3D_img_sub(gl, slot, ptn, x, y, 0, 0);
    return;
  }
  Cut c{};
  if (type != 1 || !ptn_cut(ptn, slot, c)) return;
  // Intersects the pattern's screen rectangle with the clip window. With x 10, width 32 and a
  // window from 20 of width 20, dx is 20 and w is min(42, 40) - 20 = 20.
  const int dx = std::max(x, cx), dy = std::max(y, cy);
  const int w = std::min(x + c.w, cx + cwh) - dx;
  const int h = std::min(y + c.h, cy + cht) - dy;
  if (w <= 0 || h <= 0) return;  // wholly outside: a negative cut would draw the pattern flipped
  IdrawImageNumCut(slot, dx, dy, c.x, c.y, w, h);
}

void Sprites::draw_ptn_trans(GameLib& gl, int ptn, int x, int y, int flg, int alpha) {
  const int slot = ptn_slot(ptn);
  const int type = slot < 0 ? 0 : slot_type(slot);
  if (type == 2) {
    int mode = 0;
    // flg is a single bit: bit k selects mode k + 1, so 4 gives mode 3. Zero or several bits
    // together, such as 3, match nothing and leave mode 0.
    for (int k = 0; k < 7; ++k)
      if (flg == 1 << k) mode = k + 1;
    gl.trans_mode = static_cast<int16_t>(mode);
    g.render.drawTex3D_img_sub(gl, slot, ptn, x, y, 0, alpha);
    // Reset to 0 rather than to the earlier value, so a mode set before this call is lost for type
    // 2.
    gl.trans_mode = 0;
    return;
  }
  Cut c{};
  // For type 1, flg and alpha are not used; the turn comes from the trans_mode already set.
  if (type == 1 && ptn_cut(ptn, slot, c)) IdrawImageNumCut(slot, x, y, c.x, c.y, c.w, c.h);
}

void Sprites::draw_ptn_img(GameLib& gl, int ptn, int x, int y, int img) {
  const int type = slot_type(img);
  if (type == 2) {
    g.render.drawTex3D_img_sub(gl, img, ptn, x, y, 0, 0);
    return;
  }
  Cut c{};
  if (type == 1 && ptn_cut(ptn, img, c)) IdrawImageNumCut(img, x, y, c.x, c.y, c.w, c.h);
}

void Sprites::draw_ptn_img_scale(GameLib& gl, int ptn, int x, int y, int img, int scale, int flg) {
  const int type = slot_type(img);
  if (type == 2) {
    g.render.drawTex3D_img_sub(gl, img, ptn, x, y, 0, flg);
  } else if (type == 1) {
    const int turn = trans_turn();
    // Only modes 2 and 4 are translated for type 1; the half and requested opacities of
    // alpha_mode_of do not apply, and the sprite stays at 100.
    const int f = flg == 2 ? 4096 : flg == 4 ? 8192 : 0;
    Cut c{};
    if (ptn_cut(ptn, img, c)) SprReqSub(c.tex, x, y, c.x, c.y, c.w, c.h, 0, 0, scale, scale, turn, 0, f, 100, 100);
  }
  g.shared_data.sprite_hanten_flg = 0;
}

void Sprites::draw_ptn_sub_old(GameLib& gl, int ptn, int x, int y, int img, int zoom) {
  (void)gl;
  Cut c{};
  if (ptn_cut(ptn, img, c)) SprReq(c.tex, x, y, c.x, c.y, c.w, c.h, 0, 0, zoom, zoom, 0, 0, 0);
}

// Takes the turn from trans_mode but, unlike trans_turn, never sets the mirror flag, so mode 5
// turns by 90 just as mode 1 does. The flag is used as found and left alone.
void Sprites::IdrawImageNumCut(int num, int x, int y, int px, int py, int sx, int sy) {
  const int tex = slot_tex(num);
  if (tex < 0) return;
  const int turn = g.gameLibWork.trans_mode % 4 * 90;
  const float scale = chr_draw_scale_half_flg != 0 ? 0.5f : 1.f;
  spr_req_quad(tex, x, y, px, py, sx, sy, scale, scale, turn, kWhite, kWhite, 0);
}

// ---- numbers and text --------------------------------------------------------------

void Sprites::draw_kazu(GameLib& gl, int32_t data, int zketa, int psX, int psY) {
  draw_kazu_img_sub(gl, data, zketa, psX, psY, 100, 100, 0, 0, 0);
}

void Sprites::draw_kazu_img(GameLib& gl, int32_t data, int zketa, int psX, int psY, int col, int img_no) {
  draw_kazu_img_sub(gl, data, zketa, psX, psY, 100, 100, col, img_no, 0);
}

// Draws from the units digit leftwards, so psX is the place of the last digit. zketa is the least
// number of digits, filled with zeros: 42 with zketa 4 gives 0042, and 0 with zketa 0 still draws
// one 0. No minus sign is drawn. A nonzero w_size is the digit spacing and puts scalex and scaley
// in force; otherwise scale and spacing come from the size table at img_no.
void Sprites::draw_kazu_img_sub(GameLib& gl, int32_t data, int zketa, int psX, int psY, int scalex, int scaley,
                                int col, int img_no, int w_size) {
  const auto& top = Tables::ptn_top_tbl;
  const auto& sizes = Tables::num_size_tbl;
  if (col < 0 || col >= static_cast<int>(top.size()) ||
      (w_size == 0 && (img_no < 0 || img_no >= static_cast<int>(sizes.size())))) {
    plat::log_once("draw:digit-style", "digit colour " + std::to_string(col) + " or size " + std::to_string(img_no) +
                                           " is not in the digit tables; nothing drawn");
    return;
  }
  int64_t a = std::llabs(static_cast<int64_t>(data));  // the most negative number too
  for (;;) {
    const int ptn = top[static_cast<size_t>(col)] + static_cast<int>(a % 10);
    int step = 0;
    if (w_size != 0) {
      draw_ptn_sub(gl, ptn, psX, psY, scalex, scaley, 0);
      step = w_size;
    } else {
      const auto& s = sizes[static_cast<size_t>(img_no)];
      // Mode 5 brings in the requested opacity; at 100 the plain mode gives the same opaque digit.
      draw_ptn_sub(gl, ptn, psX, psY, s[0], s[0], gl.draw_req_alpha == 100 ? 0 : 5);
      step = s[1];
    }
    psX -= step;
    if (a < 10 && zketa <= 1) break;
    a /= 10;
    zketa = std::max(zketa - 1, 0);
  }
}

void Sprites::draw_kazu_str(GameLib& gl, int32_t data, int zketa, int psX, int psY) {
  (void)gl;
  // Every digit advances by the width of "1", which keeps the columns even whatever the glyphs
  // measure.
  const int step = str_getWidth("1");
  int64_t a = std::llabs(static_cast<int64_t>(data));
  for (;;) {
    const char digit[2] = {static_cast<char>('0' + a % 10), 0};
    _drawString(digit, psX, psY);
    psX -= step;
    if (a < 10 && zketa <= 1) break;
    a /= 10;
    zketa = std::max(zketa - 1, 0);
  }
  // psX has already moved one step past the leftmost digit: -7 at 100 with a step of 8 puts the
  // sign at 92.
  if (data < 0) _drawString("-", psX, psY);
}

// Sums the digit widths, without a minus sign. An ofs of 0 or more is the width of each digit, so
// 42 with zketa 4 and ofs 8 gives 32; otherwise mode chooses between the large digit glyphs and
// the width of "1". For a negative number zketa alone sets the count: -123 with zketa 3 measures
// three digits, with zketa 0 one.
int Sprites::kazu_str_width_get(int32_t data, int zketa, int mode, int ofs) {
  int sum = 0;
  int64_t a = data;  // kept: a negative number stops after its last digit
  for (;;) {
    if (ofs >= 0) {
      sum += ofs;
    } else if (mode != 0) {
      const auto& digits = g.japan ? Tables::num_str_large : Tables::e_num_str_large;
      // The remainder of a negative number is negative, -123 % 10 being -3, so its absolute value
      // is needed as the index.
      sum += str_getWidth(digits[static_cast<size_t>(std::llabs(a % 10))]);
    } else {
      sum += str_getWidth("1");
    }
    if (a < 10 && zketa <= 1) break;
    a /= 10;
    zketa = std::max(zketa - 1, 0);
  }
  return sum;
}

// Doubles the position before adding the offset, in the same order as spr_req_quad, so text and
// sprites stay aligned.
void Sprites::_drawString(std::string_view str, int x, int y) {
  if (g.core.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
  }
  g.render.drawString_sub(str, x + g.shared_data.sys_2d_ofs_x, y + g.shared_data.sys_2d_ofs_y, true, 255);
}

int Sprites::str_getWidth(std::string_view str) { return g.render.text_width(str); }

// ---- map cells -------------------------------------------------------------------

void Sprites::id_drawImageNum(GameLib& gl, int idx, int x, int y) {
  if (idx < 0 || idx > 255) return;
  const int line = gl.fs().map_cel_line_x, size = gl.fs().map_cel_size;
  // Guards the division and remainder below against a zero line length.
  if (line <= 0) {
    plat::log_once("draw:map-cell-line", "map cell draw before the map cell geometry is set; nothing drawn");
    return;
  }
  // Cells are numbered row by row: with 16 cells per line of size 16, idx 35 is column 3, row 2,
  // so the cut starts at 48, 32.
  drawAtPointMapBuff_Write_id(g.shared_data.map_write_texture, x, y, idx % line * size, idx / line * size, size,
                              size, 1);
}

void Sprites::drawAtPointMapBuff_Write_id(int tex_idx, int x, int y, int wx, int wy, int szx, int szy, int mode) {
  // The same cell draw, taking the 2D offset only for mode 1.
  g.render.drawAtPointMapBuff_Write(tex_idx, x, y, wx, wy, szx, szy, mode == 1 ? 1 : 0);
}
