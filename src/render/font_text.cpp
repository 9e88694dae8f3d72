#include "render/font_text.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <type_traits>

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

uint64_t hash_text(std::string_view s) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return h;
}
uint64_t hash_mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
uint64_t hash_mix(uint64_t h, float v) { return hash_mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
uint64_t hash_mix(uint64_t h, int32_t v) { return hash_mix(h, static_cast<uint64_t>(static_cast<uint32_t>(v))); }

}  // namespace

FontText::FontText(gameSystem& g) : g(g) {}
FontText::~FontText() = default;

// ---- fonts and size --------------------------------------------------------------

void FontText::tex_font_init() {
  font_str_req_dict.clear();
  font_str_req_dict.reserve(Pipeline2D::kRequests);
  reset_layouts();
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

void FontText::set_font_type2(int size) {
  const int s = std::clamp(size, 0, kMaxFontSize);
  font_size = std::max(0, g.japan ? s - 2 : s - 3);
}

int FontText::setFont(int fno, int size) {
  (void)fno;
  const int ret = old_font_size;
  const long long base = std::clamp<long long>(old_font_size, 0, kMaxFontSize);
  long long next = base;  // 999 re-applies the remembered size
  if (size < 0) next = base + size;
  else if (size != 999) next = size;
  old_font_size = static_cast<int32_t>(std::clamp<long long>(next, 0, kMaxFontSize));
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
  // A string measured before, the glyph textures as they were then, has
  // the width it had.
  Width* keep = nullptr;
  bool known = false;
  if (str.size() <= static_cast<size_t>(kLayoutBytes) && !widths_.empty()) {
    const uint64_t h = hash_text(str);
    Width& e = widths_[h % widths_.size()];
    known = e.hash == h && e.len == str.size() && e.render_flg == font_render_flg && e.gen == font_generations() &&
            e.font[0] == tex_font_res[0].get() && e.font[1] == tex_font_res[1].get() &&
            (str.empty() || std::memcmp(e.text.data(), str.data(), str.size()) == 0);
    if (known) sum = e.sum;
    else keep = &e, keep->hash = h;
  }
  if (!known) {
    plat::GlyphInfo gi;
    for (size_t p = 0; p < str.size();) {
      const char32_t c = plat::utf8_next(str, p);
      if (glyph_lookup(c, gi) >= 0) sum += gi.advance;
    }
  }
  if (keep) {
    keep->len = static_cast<uint16_t>(str.size());
    keep->render_flg = font_render_flg;
    keep->gen = font_generations();
    keep->font = {tex_font_res[0].get(), tex_font_res[1].get()};
    keep->sum = sum;
    if (!str.empty()) std::memcpy(keep->text.data(), str.data(), str.size());  // an empty view may hold no pointer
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
  if (draw_laid_out(str, x, y, sx, col)) return;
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
  r.req_vert[k].fill(glm::vec2(0, 0));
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
  note_first_glyph(k);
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

void FontText::note_first_glyph(int k) {
  auto& q = font_str_req_dict;
  // A layer restarted without a flush leaves glyphs of slots that are being
  // handed out again: they are gone.
  if (!q.empty() && q.back().key >= k) q.clear();
  // The glyph textures as the layer's first glyph found them: while they
  // stay so, the metrics found now are still good at the flush.
  if (q.empty()) queued_generation_ = font_generations();
}

std::array<uint64_t, FontText::kFonts> FontText::font_generations() const {
  std::array<uint64_t, kFonts> gen{};
  for (int i = 0; i < kFonts; ++i) gen[i] = tex_font_res[i] ? tex_font_res[i]->texture()->generation : 0;
  return gen;
}

void FontText::reset_layouts() {
  layouts_.assign(kLayouts + kLongLayouts, Layout{});
  uint32_t at = 0;
  for (size_t i = 0; i < layouts_.size(); ++i) {
    layouts_[i].glyph0 = at;
    at += i < static_cast<size_t>(kLayouts) ? kShortBytes : kLayoutBytes;
  }
  static_assert(std::is_trivially_default_constructible_v<LaidGlyph>);
  if (!laid_glyphs_) laid_glyphs_ = std::make_unique_for_overwrite<LaidGlyph[]>(at);  // the same size each time
  widths_.assign(1024, Width{});
}

bool FontText::glyph_quad(float x, float y, float r, float b, int32_t cx, int32_t cy, int32_t cw, int32_t ch,
                          float ofx, float ofy, const plat::GlyphInfo& gi, float W, float H, glm::vec2* corner,
                          glm::vec2* uv) {
  // Clip against the rectangle that was current when the glyph was drawn.
  float left = x, top = y, right = r, bottom = b;
  const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
  const float cr = static_cast<float>(cx) + static_cast<float>(cw);
  const float cb = static_cast<float>(cy) + static_cast<float>(ch);
  float L = 0, T = 0, R = 0, B = 0;
  if (left < fcx) L = fcx - left, left = fcx;
  if (top < fcy) T = fcy - top, top = fcy;
  if (right > cr) R = right - cr, right = cr;
  if (bottom > cb) B = bottom - cb, bottom = cb;
  // Wholly clipped away (or a glyph without pixels): the slot stays blank
  // rather than showing an inside-out quad.
  if (right <= left || bottom <= top) return false;
  corner[0] = glm::vec2(left + ofx, top + ofy);
  corner[1] = glm::vec2(right + ofx, top + ofy);
  corner[2] = glm::vec2(right + ofx, bottom + 0.5f + ofy);
  corner[3] = glm::vec2(left + ofx, bottom + 0.5f + ofy);
  // The clipped amounts move each edge inwards in texels (converted with the
  // texture size alone, not the glyph scale); the bottom edge reaches half a
  // texel further, matching the half pixel of the quad. Texture v runs
  // upwards, so the top edge is v + dv and moving down subtracts.
  const float Lu = L / W, Ru = R / W, Tv = T / H, Bv = B / H;
  uv[0] = glm::vec2(gi.u + Lu, gi.v + gi.dv - Tv);
  uv[1] = glm::vec2(gi.u + gi.du - Ru, gi.v + gi.dv - Tv);
  uv[2] = glm::vec2(gi.u + gi.du - Ru, gi.v - 0.5f / H + Bv);
  uv[3] = glm::vec2(gi.u + Lu, gi.v - 0.5f / H + Bv);
  return true;
}

bool FontText::layout_matches(const Layout& l, std::string_view str, float x, float y, float sx,
                              plat::Color col) const {
  const Render& r = g.render;
  return l.len == str.size() && l.x == x && l.y == y && l.sx == sx && l.col == col && l.pofs == r.draw_pofs &&
         l.ofx == g.core.draw_ofx && l.ofy == g.core.draw_ofy && l.cx == r.clip_x && l.cy == r.clip_y &&
         l.cw == r.clip_w && l.ch == r.clip_h && (str.empty() || std::memcmp(l.text.data(), str.data(), str.size()) == 0);
}

void FontText::lay_out(Layout& l, std::string_view str, float x, float y, float sx) {
  Render& r = g.render;
  LaidGlyph* out = &laid_glyphs_[l.glyph0];
  const float yy = y + 28.0f * sx;
  // A glyph rendered for a later character can grow or rebuild the
  // texture under the earlier ones: then the string is laid out again.
  l.valid = false;
  for (int pass = 0; pass < 3 && !l.valid; ++pass) {
    const auto before = font_generations();
    float px = x;
    int n = 0;
    plat::GlyphInfo gi;
    for (size_t p = 0; p < str.size();) {
      const char32_t c = plat::utf8_next(str, p);
      const int fi = glyph_lookup(c, gi);
      if (fi < 0) {
        log_missing(c);
        px += 31.0f * sx;
        continue;
      }
      LaidGlyph& e = out[n++];
      e.code = c;
      e.font_idx = static_cast<int8_t>(fi);
      e.x = px - r.draw_pofs + gi.left * sx;
      e.y = yy - r.draw_pofs - gi.top * sx;
      e.r = e.x + gi.width * sx;
      e.b = e.y - gi.height * sx;
      const plat::Texture& t = *tex_font_res[fi]->texture();
      e.drawn = glyph_quad(e.x, e.y, e.r, e.b, r.clip_x, r.clip_y, r.clip_w, r.clip_h, g.core.draw_ofx,
                           g.core.draw_ofy, gi, static_cast<float>(t.width), static_cast<float>(t.height),
                           e.corner.data(), e.uv.data());
      px += c == kIdeographicSpace ? 31.0f * sx : gi.advance * sx;
    }
    l.glyphs = static_cast<uint16_t>(n);
    l.valid = font_generations() == before;
  }
  l.gen = font_generations();
}

bool FontText::draw_laid_out(std::string_view str, float x, float y, float sx, plat::Color col) {
  Render& r = g.render;
  // (A string has at most as many glyphs as bytes.)
  if (str.size() > static_cast<size_t>(kLayoutBytes) || layouts_.empty() || !r.gobj2d) return false;
  uint64_t h = hash_text(str);
  for (const float v : {x, y, sx, col.r, col.g, col.b, col.a, r.draw_pofs, g.core.draw_ofx, g.core.draw_ofy})
    h = hash_mix(h, v);
  for (const int32_t v : {r.clip_x, r.clip_y, r.clip_w, r.clip_h}) h = hash_mix(h, v);
  const auto gen = font_generations();
  const std::array<const plat::Font*, kFonts> fonts{tex_font_res[0].get(), tex_font_res[1].get()};
  const size_t set = str.size() <= static_cast<size_t>(kShortBytes)
                        ? static_cast<size_t>(h % (kLayouts / 4)) * 4
                        : kLayouts + static_cast<size_t>(h % (kLongLayouts / 4)) * 4;
  int at = -1, victim = -1;
  for (size_t w = set; w < set + 4; ++w) {
    const Layout& l = layouts_[w];
    if (l.hash == h && l.used != 0 && layout_matches(l, str, x, y, sx, col)) {
      at = static_cast<int>(w);
      break;
    }
    // Strings drawn since the last flush are still read by it.
    if (l.used != flushes_ && (victim < 0 || l.used < layouts_[static_cast<size_t>(victim)].used))
      victim = static_cast<int>(w);
  }
  if (at >= 0) {
    const Layout& l = layouts_[static_cast<size_t>(at)];
    const bool fresh = l.valid && l.gen == gen && l.font == fonts && l.render_flg == font_render_flg;
    if (!fresh) {
      if (l.used == flushes_) return false;
      victim = at;
      at = -1;
    }
  }
  if (at < 0) {
    if (victim < 0) return false;
    at = victim;
    Layout& l = layouts_[static_cast<size_t>(at)];
    l.hash = h;
    l.used = 0;
    l.font = fonts;
    l.render_flg = font_render_flg;
    l.x = x, l.y = y, l.sx = sx, l.col = col;
    l.pofs = r.draw_pofs, l.ofx = g.core.draw_ofx, l.ofy = g.core.draw_ofy;
    l.cx = r.clip_x, l.cy = r.clip_y, l.cw = r.clip_w, l.ch = r.clip_h;
    l.len = static_cast<uint16_t>(str.size());
    if (!str.empty()) std::memcpy(l.text.data(), str.data(), str.size());
    lay_out(l, str, x, y, sx);
  }
  Layout& l = layouts_[static_cast<size_t>(at)];
  l.used = flushes_;
  if (l.glyphs == 0) return true;
  const LaidGlyph* G = &laid_glyphs_[l.glyph0];
  const plat::Rgba8 c8 = col, none = plat::Color(0, 0, 0, 0);
  for (int i = 0; i < l.glyphs; ++i) {
    const int k = r.req_alloc();
    if (k < 0) break;
    note_first_glyph(k);
    const LaidGlyph& e = G[i];
    r.req_tno[k] = kFontTexSlot + e.font_idx;
    r.req_vcnt[k] = 4;
    r.req_flg[k] = 1;
    const auto v = r.req_vert[k];
    const auto u = r.req_uv[k];
    if (e.drawn) {
      for (int c = 0; c < 4; ++c) v[c] = e.corner[c], u[c] = e.uv[c];
      r.req_col[k].fill(c8);
    } else {
      v.fill(glm::vec2(0, 0));
      u.fill(glm::vec2(0, 0));
      r.req_col[k].fill(none);
    }
    // The glyph is on the layer's queue too, as every drawn glyph is.
    QueuedGlyph& qe = font_str_req_dict.emplace_back();
    qe.key = k;
    qe.code = e.code;
    qe.ofx = l.ofx, qe.ofy = l.ofy;
    qe.laid = true;
    qe.ready = e.drawn;
    FontStrReqPos& p = qe.pos;
    p.x = e.x, p.y = e.y, p.r = e.r, p.b = e.b;
    p.col = col;
    p.flg = 0;
    assign_utf8(p.str, e.code);
    p.cx = l.cx, p.cy = l.cy, p.cw = l.cw, p.ch = l.ch;
    p.font_idx = e.font_idx;
    ++r.req_cnt;
  }
  return true;
}

void FontText::dynamic_font_pos_recalc() {
  Render& r = g.render;
  auto& q = font_str_req_dict;
  if (!tex_font_res[0]) {
    q.clear();  // nothing to draw with; the reserved slots stay blank
    ++flushes_;
    return;
  }
  // The first flush of a pass starts a new frame of glyph use.
  if (r.cam_layer == 1)
    for (auto& f : tex_font_res)
      if (f) f->next_frame();
  // The metrics found when the glyphs were queued stand while no glyph
  // texture changed since (nothing was rendered, grown or rebuilt: every
  // glyph is where it was), and so do the quads of the laid-out strings.
  // Otherwise every glyph is requested again before any is read back, so
  // that a rebuild caused by one cannot leave another with old coordinates;
  // the metrics each request gives stay good unless a texture changed
  // meanwhile, and then they are read again.
  bool reread = font_render_flg != 0;
  const bool changed = font_generations() != queued_generation_;
  if (font_render_flg == 0 && changed) {
    const auto before = font_generations();
    for (QueuedGlyph& e : q) {
      plat::Font* f = tex_font_res[e.pos.font_idx].get();
      e.ready = f && f->request_info(e.code, kGlyphSize, e.info);
    }
    if (font_generations() != before) reread = true;
  }
  const int n = std::min(r.req_cnt, static_cast<int>(r.req_flg.size()));
  for (QueuedGlyph& e : q) {
    const int k = e.key;
    if (k < 0 || k >= n) continue;
    if (e.laid && !changed) continue;  // written as laid out
    const int fi = e.pos.font_idx;
    plat::Font* f = tex_font_res[fi].get();
    if (reread) e.ready = f && f->info(e.code, kGlyphSize, e.info);
    const FontStrReqPos& p = e.pos;
    std::array<glm::vec2, 4> corner, uv;
    // No longer available, or clipped away: the slot shows nothing.
    if (!e.ready || !glyph_quad(p.x, p.y, p.r, p.b, p.cx, p.cy, p.cw, p.ch, e.ofx, e.ofy, e.info,
                                static_cast<float>(f->texture()->width), static_cast<float>(f->texture()->height),
                                corner.data(), uv.data())) {
      if (e.laid) blank_slot(k, fi);
      continue;
    }
    r.req_tno[k] = kFontTexSlot + fi;
    const auto v = r.req_vert[k];
    const auto u = r.req_uv[k];
    for (int c = 0; c < 4; ++c) v[c] = corner[c], u[c] = uv[c];
    r.req_col[k].fill(p.col);
    r.req_vcnt[k] = 4;
    r.req_flg[k] = p.flg | 1;
  }
  q.clear();
  ++flushes_;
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
  return pen_add(x, (g.core.draw_pos_bai_flg != 0 ? x : 0) + static_cast<long long>(g.shared_data.sys_2d_ofs_x));
}
int FontText::conv_y(int y) const {
  return pen_add(y, (g.core.draw_pos_bai_flg != 0 ? y : 0) + static_cast<long long>(g.shared_data.sys_2d_ofs_y));
}

int FontText::drawString_sub(std::string_view str, int x, int y, bool write_flg, int moji_max) {
  const std::string_view s = str.substr(0, plat::utf8_prefix(str, static_cast<size_t>(std::max(moji_max, 0))));
  if (s.empty()) return x;
  Render& r = g.render;
  const plat::Color saved = r.cur_col();
  if (write_flg) drawString_wt(s, x, y);
  x = pen_add(x, text_width(s));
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
  return drawString_sub(str, pen_add(x, -(text_width(str) / 2)), y, true, 255);
}

int FontText::drawStringCenter(std::string_view str, int x, int y) {
  return drawString_sub(str, pen_add(conv_x(x), -(text_width(str) / 2)), conv_y(y), true, 255);
}

int FontText::_drawStringWidthCenter(std::string_view str, int x, int y) {
  drawString_sub(str, pen_add(conv_x(x), -(text_width(str) / 2)), conv_y(y), true, 255);
  return 0;
}

int FontText::drawStringRight(std::string_view str, int x, int y) {
  return drawString_sub(str, pen_add(x, -static_cast<long long>(text_width(str))), y, true, 255);
}

int FontText::_drawStringRight(std::string_view str, int x, int y) {
  return drawString_sub(str, pen_add(conv_x(x), -static_cast<long long>(text_width(str))), conv_y(y), true, 255);
}

// ---- text with effects ------------------------------------------------------------------

void FontText::j_drawString(GameLib& gl, std::string_view str, int x, int y, int flg) {
  (void)gl;
  if (flg & 1) _drawStringWidthCenter(str, x, y);
  else _drawStringWidth(str, x, y);
}

void FontText::drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type) {
  const int f = type & 1;
  const int yy = pen_add(y, gl.fonty);
  const int32_t now = g.shared_data.now_col;
  // Only the first of bold, outline and shadow applies.
  if (type & 2) {
    j_drawString(gl, str, x, yy, f);
    j_drawString(gl, str, pen_add(x, 1), yy, f);
    return;
  }
  if (type & 4) {
    g.render._setColor(gl.huti_col);
    j_drawString(gl, str, pen_add(x, -1), yy, f);
    j_drawString(gl, str, x, pen_add(yy, -1), f);
    j_drawString(gl, str, pen_add(x, 1), yy, f);
    j_drawString(gl, str, x, pen_add(yy, 1), f);
    g.render.__setColor(gl, now);
  } else if (type & 8) {
    g.render._setColor(gl.shadow_col);
    j_drawString(gl, str, pen_add(x, 1), pen_add(yy, 1), f);
    g.render.__setColor(gl, now);
  }
  j_drawString(gl, str, x, yy, f);
}

void FontText::drawString_sub(GameLib& gl, std::string_view str, int x, int y, int type, int ofx) {
  if (type & 1) x = pen_add(x, -(static_cast<long long>(ofx) * static_cast<long long>(plat::utf8_length(str)) / 2));
  y = pen_add(y, gl.fonty);
  const int32_t now = g.shared_data.now_col;
  for (size_t p = 0; p < str.size();) {
    const size_t st = p;
    plat::utf8_next(str, p);
    const std::string_view ch = str.substr(st, p - st);
    if (type & 2) {
      _drawStringWidth(ch, x, y);
      _drawStringWidth(ch, pen_add(x, 1), y);
    } else if (type & 4) {
      g.render._setColor(gl.huti_col);
      _drawStringWidth(ch, pen_add(x, -2), y);
      _drawStringWidth(ch, x, pen_add(y, -2));
      _drawStringWidth(ch, pen_add(x, 2), y);
      _drawStringWidth(ch, x, pen_add(y, 2));
      g.render.__setColor(gl, now);
      _drawStringWidth(ch, x, y);
    } else if (type & 8) {
      g.render._setColor(gl.shadow_col);
      _drawStringWidth(ch, pen_add(x, 1), pen_add(y, 1));
      g.render.__setColor(gl, now);
      _drawStringWidth(ch, x, y);
    } else {
      _drawStringWidth(ch, x, y);
    }
    x = pen_add(x, ofx);
  }
}

void FontText::drawStringRight_sub(GameLib& gl, std::string_view str, int x, int y, int type) {
  if (type & 8) {
    g.render._setColor(gl.shadow_col);
    _drawStringRight(str, pen_add(x, 1), pen_add(y, gl.fonty + 1LL));
    g.render.__setColor(gl, g.shared_data.now_col);
    _drawStringRight(str, x, pen_add(y, gl.fonty));
  } else {
    _drawStringRight(str, x, y);
  }
}
