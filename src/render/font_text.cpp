#include "render/font_text.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/core.h"
#include "core/game_system.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

// The character as UTF-8 (at most four bytes, so it stays in the string's own buffer).
void assign_utf8(std::string& s, char32_t c) {
  char b[4];
  size_t n = 0;
  if (c < 0x80) {
    b[n++] = static_cast<char>(c);
  } else if (c < 0x800) {
    b[n++] = static_cast<char>(0xC0 | (c >> 6));
    b[n++] = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    b[n++] = static_cast<char>(0xE0 | (c >> 12));
    b[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    b[n++] = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    b[n++] = static_cast<char>(0xF0 | (c >> 18));
    b[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    b[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    b[n++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  s.assign(b, n);
}

constexpr char32_t kIdeographicSpace = 0x3000;

}  // namespace

FontText::FontText(gameSystem& g) : g(g) {}
FontText::~FontText() = default;

// ---- fonts and size --------------------------------------------------------------

void FontText::tex_font_init() {
  font_str_req_dict.clear();
  font_str_req_dict.reserve(Pipeline2D::kRequests);
  dynamic_font_tex_dict.clear();
  dynamic_tex_rebuild_flg = 0;
  tex_font_st = tex_font_ed = 0;
  for (int i = 0; i < kFonts; ++i)
    tex_font_res[i] = plat::open_font("font/Vode" + std::to_string(i + 1), i, &g.platform.resources());
  // The second font is a fallback for characters the first lacks; the same
  // file twice adds nothing.
  if (tex_font_res[0] && tex_font_res[1] && tex_font_res[0]->file() == tex_font_res[1]->file())
    tex_font_res[1].reset();
  if (!tex_font_res[0])
    plat::log_once("font-none",
                   "no font file found (install fonts-ipafont-gothic or set MH_FONT_FILE); no text is drawn",
                   plat::LogLevel::Error);
  for (int i = 0; i < kFonts; ++i) {
    g.render.tex_tbl[kFontTexSlot + i] = tex_font_res[i] ? tex_font_res[i]->texture() : nullptr;
    tex_generation_[i] = tex_font_res[i] ? tex_font_res[i]->texture()->generation : 0;
  }
  font_render_flg = 0;
  plat::GlyphInfo a;
  for (int i = 0; i < kFonts && font_render_flg == 0; ++i)
    if (tex_font_res[i] && tex_font_res[i]->info(U'A', kGlyphSize, a)) font_render_flg = 1;
}

void FontText::set_font_type(int type) {
  if (type == 0) font_size = g.japan ? 20 : 18;
  else if (type == 1) font_size = g.japan ? 14 : 13;
}

void FontText::set_font_type_eng(int size) {
  if (!g.japan) font_size = size;
}

void FontText::set_font_type2(int size) { font_size = g.japan ? size - 2 : size - 3; }

int FontText::setFont(int fno, int size) {
  (void)fno;
  const int ret = old_font_size;
  if (size == 999) {
    // re-apply the remembered size
  } else if (size < 0) {
    old_font_size += size;
  } else {
    old_font_size = size;
  }
  set_font_type2(old_font_size);
  return ret;
}

int FontText::str_getHeight() const {
  return static_cast<int>(static_cast<float>(font_size) / 31.0f * 31.0f + 0.5f);
}

int FontText::get_str_width(std::string_view str) { return text_width(str); }

int FontText::glyph_lookup(char32_t c, plat::GlyphInfo& info) {
  plat::Font* f0 = tex_font_res[0].get();
  plat::Font* f1 = tex_font_res[1].get();
  if (font_render_flg == 0 && f0) {
    if (!digits_ready_) {
      // The printable ASCII letters (the digits and the colon first) are
      // rendered together the first time any text is drawn, so a clock, a
      // counter or an English line that shows a new letter later finds it in
      // the cache instead of growing it in the middle of play.
      digits_ready_ = true;
      for (const char32_t d : std::u32string_view(U"0123456789:")) f0->request(d, kGlyphSize);
      for (char32_t d = 0x20; d < 0x7F; ++d) f0->request(d, kGlyphSize);
    }
    // Both fonts render on demand: the fallback font is asked only for what
    // the first one lacks (one that has the glyph but no room for it is
    // only read).
    if (f0->request_info(c, kGlyphSize, info)) return 0;
    if (!f1) return -1;
    if (!f0->has_glyph(c)) return f1->request_info(c, kGlyphSize, info) ? 1 : -1;
    return f1->info(c, kGlyphSize, info) ? 1 : -1;
  }
  for (int i = 0; i < kFonts; ++i)
    if (tex_font_res[i] && tex_font_res[i]->info(c, kGlyphSize, info)) return i;
  return -1;
}

int FontText::text_width(std::string_view str) {
  float sum = 0;
  plat::GlyphInfo gi;
  for (size_t p = 0; p < str.size();) {
    const char32_t c = plat::utf8_next(str, p);
    if (glyph_lookup(c, gi) >= 0) sum += gi.advance;
  }
  // A very long line at a large size can pass what an int holds; such a
  // width only ever means "wider than the screen".
  const double w = static_cast<double>(font_size) / 31.0 * sum + 0.5;
  return w >= static_cast<double>(INT_MAX) ? INT_MAX : w <= static_cast<double>(INT_MIN) ? INT_MIN : static_cast<int>(w);
}

void FontText::log_missing(char32_t c) {
  if (!tex_font_res[0]) return;  // already reported: no font at all
  for (const auto& f : tex_font_res)
    if (f && f->has_glyph(c)) return;  // the font has it; the service logs why it could not be rendered
  if (missing_logged_.count(c) == 0) {
    missing_logged_.insert(c);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
    plat::log_warn(std::string("no font has a glyph for character ") + hex + "; it is drawn as a space");
  }
}

// ---- queueing and resolving glyphs -----------------------------------------------

void FontText::tex_font_req(std::string_view str, float x, float y, plat::Color col) {
  if (str.empty()) return;
  const float sx = static_cast<float>(font_size) / 31.0f;
  plat::GlyphInfo gi;
  for (size_t p = 0; p < str.size();) {
    const char32_t c = plat::utf8_next(str, p);
    const int fi = glyph_lookup(c, gi);
    if (fi >= 0) {
      draw_dynamic_str_tex(0, x, y + 28.0f * sx, sx, sx, col, 0, gi, fi);
      x += c == kIdeographicSpace ? 31.0f * sx : gi.advance * sx;
    } else {
      log_missing(c);
      x += 31.0f * sx;
    }
  }
}

void FontText::blank_slot(int k, int font_idx) {
  Render& r = g.render;
  r.req_tno[k] = kFontTexSlot + font_idx;
  r.req_vert[k].fill(glm::vec3(0, 0, Pipeline2D::req_depth(k)));
  r.req_uv[k].fill(glm::vec2(0, 0));
  r.req_col[k].fill(plat::Color(0, 0, 0, 0));
  r.req_vcnt[k] = 4;
}

void FontText::draw_dynamic_str_tex(int tno, float x, float y, float sx, float sy, plat::Color col, int flg,
                                    const plat::GlyphInfo& cinfo, int font_idx) {
  (void)tno;
  Render& r = g.render;
  const int k = r.req_alloc();
  if (k < 0) return;  // the layer is full: the glyph is refused
  auto& q = font_str_req_dict;
  // A layer restarted without a flush leaves glyphs of slots that are being
  // handed out again: they are gone.
  if (!q.empty() && q.back().key >= k) q.clear();
  // The glyph textures as the layer's first glyph found them: while they
  // stay so, the metrics found now are still good at the flush.
  if (q.empty())
    for (int i = 0; i < kFonts; ++i) queued_generation_[i] = tex_font_res[i] ? tex_font_res[i]->texture()->generation : 0;
  QueuedGlyph& e = q.emplace_back();
  e.key = k;
  e.code = cinfo.code;
  e.info = cinfo;
  e.ready = true;
  e.ofx = g.core.draw_ofx;
  e.ofy = g.core.draw_ofy;
  FontStrReqPos& p = e.pos;
  p.x = x - r.draw_pofs + cinfo.left * sx;
  p.y = y - r.draw_pofs - cinfo.top * sx;
  p.r = p.x + cinfo.width * sx;
  p.b = p.y - cinfo.height * sy;
  p.col = col;
  p.flg = flg;
  assign_utf8(p.str, cinfo.code);
  p.cx = r.clip_x;
  p.cy = r.clip_y;
  p.cw = r.clip_w;
  p.ch = r.clip_h;
  p.font_idx = font_idx;
  // Until the flush fills it, the slot shows nothing but already batches as a glyph.
  blank_slot(k, font_idx);
  r.req_flg[k] = flg | 1;
  ++r.req_cnt;
}

void FontText::dynamic_font_pos_recalc() {
  Render& r = g.render;
  auto& q = font_str_req_dict;
  if (!tex_font_res[0]) {
    q.clear();  // nothing to draw with; the reserved slots stay blank
    return;
  }
  // The first flush of a pass starts a new frame of glyph use.
  if (r.cam_layer == 1)
    for (auto& f : tex_font_res)
      if (f) f->next_frame();
  // The metrics found when the glyphs were queued stand while no glyph
  // texture changed since (nothing was rendered, grown or rebuilt: every
  // glyph is where it was). Otherwise every glyph is requested again before
  // any is read back, so that a rebuild caused by one cannot leave another
  // with old coordinates; the metrics each request gives stay good unless a
  // texture changed meanwhile, and then they are read again.
  bool reread = font_render_flg != 0;
  bool changed = false;
  for (int i = 0; i < kFonts; ++i)
    if (tex_font_res[i] && tex_font_res[i]->texture()->generation != queued_generation_[i]) changed = true;
  if (font_render_flg == 0 && changed) {
    std::array<uint64_t, kFonts> before{};
    for (int i = 0; i < kFonts; ++i)
      if (tex_font_res[i]) before[i] = tex_font_res[i]->texture()->generation;
    for (QueuedGlyph& e : q) {
      plat::Font* f = tex_font_res[e.pos.font_idx].get();
      e.ready = f && f->request_info(e.code, kGlyphSize, e.info);
    }
    for (int i = 0; i < kFonts; ++i)
      if (tex_font_res[i] && tex_font_res[i]->texture()->generation != before[i]) reread = true;
  }
  const int n = std::min(r.req_cnt, static_cast<int>(r.req_flg.size()));
  const float z = Pipeline2D::req_depth(r.req_cnt);
  for (QueuedGlyph& e : q) {
    const int k = e.key;
    if (k < 0 || k >= n) continue;
    const int fi = e.pos.font_idx;
    plat::Font* f = tex_font_res[fi].get();
    if (reread) e.ready = f && f->info(e.code, kGlyphSize, e.info);
    if (!e.ready) continue;  // no longer available: the slot stays blank
    const plat::GlyphInfo& gi = e.info;

    // Clip against the rectangle that was current when the glyph was queued.
    const FontStrReqPos& p = e.pos;
    float left = p.x, top = p.y, right = p.r, bottom = p.b;
    const float cx = static_cast<float>(p.cx), cy = static_cast<float>(p.cy);
    const float cr = static_cast<float>(p.cx) + static_cast<float>(p.cw);
    const float cb = static_cast<float>(p.cy) + static_cast<float>(p.ch);
    float L = 0, T = 0, R = 0, B = 0;
    if (left < cx) L = cx - left, left = cx;
    if (top < cy) T = cy - top, top = cy;
    if (right > cr) R = right - cr, right = cr;
    if (bottom > cb) B = bottom - cb, bottom = cb;
    // Wholly clipped away (or a glyph without pixels): the slot stays blank
    // rather than showing an inside-out quad.
    if (right <= left || bottom <= top) continue;

    r.req_tno[k] = kFontTexSlot + fi;
    const float ox = e.ofx, oy = e.ofy;
    const auto v = r.req_vert[k];
    v[0] = glm::vec3(left + ox, top + oy, z);
    v[1] = glm::vec3(right + ox, top + oy, z);
    v[2] = glm::vec3(right + ox, bottom + 0.5f + oy, z);
    v[3] = glm::vec3(left + ox, bottom + 0.5f + oy, z);

    // The clipped amounts move each edge inwards in texels (converted with the
    // texture size alone, not the glyph scale); the bottom edge reaches half a
    // texel further, matching the half pixel of the quad. Texture v runs
    // upwards, so the top edge is v + dv and moving down subtracts.
    const float W = static_cast<float>(f->texture()->width), H = static_cast<float>(f->texture()->height);
    const float Lu = L / W, Ru = R / W, Tv = T / H, Bv = B / H;
    const auto uv = r.req_uv[k];
    uv[0] = glm::vec2(gi.u + Lu, gi.v + gi.dv - Tv);
    uv[1] = glm::vec2(gi.u + gi.du - Ru, gi.v + gi.dv - Tv);
    uv[2] = glm::vec2(gi.u + gi.du - Ru, gi.v - 0.5f / H + Bv);
    uv[3] = glm::vec2(gi.u + Lu, gi.v - 0.5f / H + Bv);

    r.req_col[k].fill(p.col);
    r.req_vcnt[k] = 4;
    r.req_flg[k] = p.flg | 1;
  }
  q.clear();
  for (int i = 0; i < kFonts; ++i) {
    if (!tex_font_res[i]) continue;
    const plat::TextureRef& t = tex_font_res[i]->texture();
    if (t->generation != tex_generation_[i]) {
      tex_generation_[i] = t->generation;
      g.platform.texture_changed(t);
    }
  }
}

// ---- the writer and its wrappers ----------------------------------------------------

int FontText::conv_x(int x) const {
  return (g.core.draw_pos_bai_flg != 0 ? x * 2 : x) + g.shared_data.sys_2d_ofs_x;
}
int FontText::conv_y(int y) const {
  return (g.core.draw_pos_bai_flg != 0 ? y * 2 : y) + g.shared_data.sys_2d_ofs_y;
}

int FontText::drawString_sub(std::string_view str, int x, int y, bool write_flg, int moji_max) {
  const std::string_view s = str.substr(0, plat::utf8_prefix(str, static_cast<size_t>(std::max(moji_max, 0))));
  if (s.empty()) return x;
  Render& r = g.render;
  const plat::Color saved = r.cur_col();
  if (write_flg) drawString_wt(s, x, y);
  // Text codes can move the pen far off the screen; the pen saturates there
  // rather than wrapping round to the other side.
  const long long next = static_cast<long long>(x) + text_width(s);
  x = static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
  r.req_col2_r = saved.r, r.req_col2_g = saved.g, r.req_col2_b = saved.b, r.req_col2_a = saved.a;
  return x;
}

void FontText::drawString_wt(std::string_view str, int x, int y) {
  if (bold_flg && bold_type == 1) {
    const plat::Color bc = Primitives2D::rgb_col(bold_col, 1.0f);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    tex_font_req(str, fx - 1, fy, bc);
    tex_font_req(str, fx + 1, fy, bc);
    tex_font_req(str, fx, fy - 1, bc);
    tex_font_req(str, fx, fy + 1, bc);
  }
  tex_font_req(str, static_cast<float>(x), static_cast<float>(y), g.render.cur_col());
}

int FontText::drawString(std::string_view str, int x, int y) { return drawString_sub(str, x, y, true, 255); }

int FontText::drawString(std::string_view str, int x, int y, int pri, int buff_mode) {
  (void)pri, (void)buff_mode;
  return drawString_sub(str, conv_x(x), conv_y(y), true, 255);
}

int FontText::_drawStringWidth(std::string_view str, int x, int y) {
  return drawString_sub(str, conv_x(x), conv_y(y), true, 255);
}

int FontText::_drawStringCenter(std::string_view str, int x, int y) {
  return drawString_sub(str, x - text_width(str) / 2, y, true, 255);
}

int FontText::drawStringCenter(std::string_view str, int x, int y) {
  return drawString_sub(str, conv_x(x) - text_width(str) / 2, conv_y(y), true, 255);
}

int FontText::_drawStringWidthCenter(std::string_view str, int x, int y) {
  drawString_sub(str, conv_x(x) - text_width(str) / 2, conv_y(y), true, 255);
  return 0;
}

int FontText::drawStringRight(std::string_view str, int x, int y) {
  return drawString_sub(str, x - text_width(str), y, true, 255);
}

int FontText::_drawStringRight(std::string_view str, int x, int y) {
  return drawString_sub(str, conv_x(x) - text_width(str), conv_y(y), true, 255);
}

// ---- text with effects ------------------------------------------------------------------

void FontText::j_drawString(GameLib& gl, std::string_view str, int x, int y, int flg) {
  (void)gl;
  if (flg & 1) _drawStringWidthCenter(str, x, y);
  else _drawStringWidth(str, x, y);
}

void FontText::drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type) {
  const int f = type & 1;
  const int yy = y + gl.fonty;
  const int32_t now = g.shared_data.now_col;
  // Only the first of bold, outline and shadow applies.
  if (type & 2) {
    j_drawString(gl, str, x, yy, f);
    j_drawString(gl, str, x + 1, yy, f);
    return;
  }
  if (type & 4) {
    g.render._setColor(gl.huti_col);
    j_drawString(gl, str, x - 1, yy, f);
    j_drawString(gl, str, x, yy - 1, f);
    j_drawString(gl, str, x + 1, yy, f);
    j_drawString(gl, str, x, yy + 1, f);
    g.render.__setColor(gl, now);
  } else if (type & 8) {
    g.render._setColor(gl.shadow_col);
    j_drawString(gl, str, x + 1, yy + 1, f);
    g.render.__setColor(gl, now);
  }
  j_drawString(gl, str, x, yy, f);
}

void FontText::drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type, int ofx) {
  if (type & 1) x -= ofx * static_cast<int>(plat::utf8_length(str)) / 2;
  y += gl.fonty;
  const int32_t now = g.shared_data.now_col;
  for (size_t p = 0; p < str.size();) {
    const size_t st = p;
    plat::utf8_next(str, p);
    const std::string_view ch = str.substr(st, p - st);
    if (type & 2) {
      _drawStringWidth(ch, x, y);
      _drawStringWidth(ch, x + 1, y);
    } else if (type & 4) {
      g.render._setColor(gl.huti_col);
      _drawStringWidth(ch, x - 2, y);
      _drawStringWidth(ch, x, y - 2);
      _drawStringWidth(ch, x + 2, y);
      _drawStringWidth(ch, x, y + 2);
      g.render.__setColor(gl, now);
      _drawStringWidth(ch, x, y);
    } else if (type & 8) {
      g.render._setColor(gl.shadow_col);
      _drawStringWidth(ch, x + 1, y + 1);
      g.render.__setColor(gl, now);
      _drawStringWidth(ch, x, y);
    } else {
      _drawStringWidth(ch, x, y);
    }
    x += ofx;
  }
}

void FontText::drawStringRight_sub(GameLib& gl, std::string_view str, int x, int y, int type) {
  if (type & 8) {
    g.render._setColor(gl.shadow_col);
    _drawStringRight(str, x + 1, y + gl.fonty + 1);
    g.render.__setColor(gl, g.shared_data.now_col);
    _drawStringRight(str, x, y + gl.fonty);
  } else {
    _drawStringRight(str, x, y);
  }
}
