// Text: sizes, measuring, the glyph queue and its resolution at the layer
// flush (quads, texture coordinates, clip, draw offset, limits) and the text
// operations with their alignment and effects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/core.h"
#include "render/render.h"
#include "render/text_probe.h"
#include "text_fixture.h"
#include "support/test_game.h"

namespace {

// Draws text into a started game's queue and checks what is queued, then what the layer flush
// makes of it. A draw reserves a numbered request for each glyph it queues and records it in
// font_str_req_dict; req_flush settles the glyphs against their font textures and fills a mesh
// with four vertices per request, which the tests read back. Tests that queue several cases in
// turn call next_pass between them. Some swap a font for a wrapper that drops, moves or counts
// glyphs, and the closing tests compare whole flushed layers.
class TextTest : public TextFixture {
 protected:
  explicit TextTest(const char* lang = "ja") : TextFixture(lang) {}
  // The request comes first so that info has a glyph to find. At size 31 nothing is scaled, so a
  // test can add these numbers to a pen position directly.
  plat::GlyphInfo glyph(char32_t c) {
    plat::GlyphInfo gi;
    EXPECT_TRUE(r().tex_font_res[0]->request(c, 31));
    EXPECT_TRUE(r().tex_font_res[0]->info(c, 31, gi));
    return gi;
  }
  // A reference into the renderer's own mesh, which later frames fill again. The index counts
  // flushes since req_init: a second batch begun with g2d_req_init alone is found in mesh(2).
  const plat::Mesh& mesh(int layer) { return *r().gobj2d_tbl[layer]->renderer->mesh; }
};

class TextTestEn : public TextTest {
 protected:
  TextTestEn() : TextTest("en") {}
};

TEST_F(TextTest, SizesFollowTheLanguage) {
  r().set_font_type(0);
  EXPECT_EQ(r().font_size, 20);
  r().set_font_type(1);
  EXPECT_EQ(r().font_size, 14);
  r().set_font_type(7);
  EXPECT_EQ(r().font_size, 14) << "other types change nothing";
  // Japanese text is drawn 2 below the size asked, here 24 - 2 = 22, and set_font_type_eng leaves
  // it alone.
  r().set_font_type2(24);
  EXPECT_EQ(r().font_size, 22);
  r().set_font_type_eng(40);
  EXPECT_EQ(r().font_size, 22);
  r().old_font_size = 24;
  // A negative size is relative to old_font_size: 24 - 4 = 20, drawn at 18. The call returns the
  // old value and keeps 20 in its place; 999 then returns that 20 and changes neither.
  EXPECT_EQ(r().setFont(0, -4), 24);
  EXPECT_EQ(r().font_size, 18);
  EXPECT_EQ(r().setFont(0, 999), 20);
  EXPECT_EQ(r().font_size, 18);
  EXPECT_EQ(r().setFont(0, 32), 20);
  EXPECT_EQ(r().font_size, 30);
  EXPECT_EQ(r().str_getHeight(), 30);
}

TEST_F(TextTestEn, SizesFollowTheLanguage) {
  r().set_font_type(0);
  EXPECT_EQ(r().font_size, 18);
  r().set_font_type(1);
  EXPECT_EQ(r().font_size, 13);
  // English text is drawn 3 below the size asked, 24 - 3 = 21, while set_font_type_eng takes its
  // 40 as it is.
  r().set_font_type2(24);
  EXPECT_EQ(r().font_size, 21);
  r().set_font_type_eng(40);
  EXPECT_EQ(r().font_size, 40);
  r().old_font_size = 24;
  EXPECT_EQ(r().setFont(0, -4), 24);
  EXPECT_EQ(r().font_size, 17);
}

TEST_F(TextTest, MeasuredWidths) {
  struct Case {
    int size;
    const char* text;
    int width;
  } cases[] = {
      {31, "AB", 31},          // two half-width glyphs of 15.5
      {31, "A", 16},           // 15.5 rounds up
      {31, "あい", 62},
      {31, "Aあ", 47},         // 46.5
      {20, "あい", 40},        // 62 x 20 / 31
      {20, "Hunter", 60},      // 6 x 15.5 x 20 / 31
      {22, "ハンター", 88},
      {31, "A\U0010FFFD", 16}, // a character no font has counts 0
      {31, "", 0},
  };
  // Rounding is done once, on the scaled sum: two half-width glyphs give 31, not 16 + 16.
  for (const Case& k : cases) {
    r().font_size = k.size;
    EXPECT_EQ(r().text_width(k.text), k.width) << k.text << " at " << k.size;
    EXPECT_EQ(r().str_getWidth(k.text), k.width) << k.text << " at " << k.size;
  }
  EXPECT_EQ(r().req_cnt, 0) << "measuring draws nothing";
  // A line far wider than an int can count at its size reads as the widest.
  r().font_size = 2'000'000'000;
  EXPECT_EQ(r().text_width("ABCD"), std::numeric_limits<int>::max());
}

TEST_F(TextTest, GlyphsTakeSlotsAtOnceAndTheirRunItsDepthAtTheFlush) {
  // Takes request 0, so the two glyphs get 1 and 2 and the rectangle after them 3. Plain quads on
  // both sides make the glyphs a run of their own.
  r().fillRect(0, 0, 10, 10, 0, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1});
  r().__setColor(t.gl(), 0x204060);
  r().drawString("あA", 100, 50);
  ASSERT_EQ(r().req_cnt, 3) << "one request per character, reserved at once";
  EXPECT_EQ(r().font_str_req_dict.size(), 2u);
  EXPECT_EQ(r().req_col[1][0].color(), plat::Color(0x20 / 255.f, 0x40 / 255.f, 0x60 / 255.f, 1))
      << "a string is laid out as it is drawn";
  r().fillRect(0, 0, 10, 10, 0, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1});

  r().req_flush(1);
  EXPECT_TRUE(r().font_str_req_dict.empty());
  const plat::Mesh& m = mesh(1);
  const auto& mats = r().gobj2d_tbl[1]->renderer->materials;
  ASSERT_EQ(m.submeshes.size(), 3u) << "plain, the two glyphs in one run, plain";
  ASSERT_NE(mats[1], nullptr);
  EXPECT_EQ(mats[1]->shader, "db0bi1co1");
  EXPECT_EQ(mats[1]->texture, r().tex_tbl[198]);
  EXPECT_EQ(r().tex_tbl[198], r().tex_font_res[0]->texture());
  // Two glyphs of two triangles with three indices each.
  EXPECT_EQ(m.submeshes[1].indices.size(), 12u);
  EXPECT_FLOAT_EQ(m.submeshes[1].depth, 1.f) << "the glyphs' run: its first request's number";

  const plat::Texture& tex = *r().tex_font_res[0]->texture();
  const float W = static_cast<float>(tex.width), H = static_cast<float>(tex.height);
  float pen = 100;
  for (int q = 0; q < 2; ++q) {
    const char32_t c = q == 0 ? U'あ' : U'A';
    const plat::GlyphInfo gi = glyph(c);
    const size_t b = 4 + 4 * q;  // vertices of request 1 + q
    // 28 is the drop from the given y to the baseline at size 31. gi.top is measured upwards from
    // the baseline and gi.height is negative, so subtracting the height moves down the screen.
    const float left = pen + gi.left, top = 50 + 28 - gi.top, bottom = top - gi.height;
    EXPECT_FLOAT_EQ(m.verts2d[b + 0].pos.x, left);
    EXPECT_FLOAT_EQ(m.verts2d[b + 0].pos.y, top);
    EXPECT_FLOAT_EQ(m.verts2d[b + 2].pos.x, left + gi.width);
    EXPECT_FLOAT_EQ(m.verts2d[b + 2].pos.y, bottom + 0.5f) << "the bottom edge reaches half a pixel lower";
    EXPECT_FLOAT_EQ(m.verts2d[b + 0].uv.x, gi.u);
    EXPECT_FLOAT_EQ(m.verts2d[b + 0].uv.y, gi.v + gi.dv);
    EXPECT_FLOAT_EQ(m.verts2d[b + 2].uv.x, gi.u + gi.du);
    // Texture v grows upwards, so the lower edge goes half a texel below gi.v, matching the half
    // pixel by which the quad was lengthened.
    EXPECT_FLOAT_EQ(m.verts2d[b + 2].uv.y, gi.v - 0.5f / H);
    EXPECT_EQ(plat::vertex_color(m, b + 3), plat::Color(0x20 / 255.f, 0x40 / 255.f, 0x60 / 255.f, 1));
    // The quad's texture coordinates frame the glyph's own pixels.
    int ink = 0;
    // Pixel rows are stored from the top while v counts from the bottom, so the glyph's first row
    // lies at 1 - (v + dv) of the texture's height.
    const int x0 = static_cast<int>(std::lround(gi.u * W)), y0 = static_cast<int>(std::lround((1 - gi.v - gi.dv) * H));
    for (int y = y0; y < y0 + static_cast<int>(-gi.height); ++y)
      for (int x = x0; x < x0 + static_cast<int>(gi.width); ++x) ink += tex.pixels[(y * tex.width + x) * 4 + 3];
    EXPECT_GT(ink, 0);
    pen += gi.advance;
  }
}

TEST_F(TextTest, AdvanceScalesWithTheSizeAndMissingCharactersAdvanceAFullWidth) {
  const float a = glyph(U'A').advance;
  struct Case {
    int size;
    const char* text;
    // The x of each visible glyph. A missing character leaves none yet moves the pen by 31 x
    // scale, so at size 20 the B stands at 10 + 20 = 30, although text_width counts such a
    // character as 0.
    std::vector<float> pens;
  } cases[] = {
      {31, "AB", {10, 10 + a}},
      {20, "AB", {10, 10 + a * (20.f / 31.f)}},
      {20, "\U0010FFFDB", {10 + 31 * (20.f / 31.f)}},
      {31, "　B", {41}},  // the ideographic space advances 31 x scale
  };
  for (const Case& k : cases) {
    r().font_size = k.size;
    r().tex_font_req(k.text, 10, 0, {1, 1, 1, 1});
    std::vector<float> pens;
    // Ideographic spaces are left out of the list; what matters is where they push the next glyph,
    // here 10 + 31 = 41.
    for (const auto& d : queued_glyphs(r()))
      if (d.ch != "　") pens.push_back(d.x);
    ASSERT_EQ(pens.size(), k.pens.size()) << k.text;
    for (size_t i = 0; i < pens.size(); ++i) EXPECT_NEAR(pens[i], k.pens[i], 1e-4) << k.text << " #" << i;
    next_pass();
  }
}

TEST_F(TextTest, CharacterTheFirstFontLacksComesFromTheSecond) {
  const char32_t sharp_s = 0x1E9E;  // not in IPA Gothic
  ASSERT_FALSE(r().tex_font_res[0]->has_glyph(sharp_s));
  // What the second font covers depends on the machine, so the test goes on only where that font
  // is loaded and has the character.
  if (!r().tex_font_res[1] || !r().tex_font_res[1]->has_glyph(sharp_s))
    GTEST_SKIP() << "the system's fallback font has no U+1E9E";
  r().drawString("A\u1E9E", 0, 0);
  ASSERT_EQ(r().font_str_req_dict.size(), 2u);
  EXPECT_EQ(r().font_str_req_dict[1].pos.font_idx, 1);
  EXPECT_GT(r().text_width("\u1E9E"), 0);
  r().req_flush(1);
  const auto& mats = r().gobj2d_tbl[1]->renderer->materials;
  ASSERT_EQ(mats.size(), 2u) << "one run per font texture";
  EXPECT_EQ(mats[1]->texture, r().tex_font_res[1]->texture());
  // The second font's texture number, next to the first font's 198. With different textures the
  // two glyphs cannot share a run.
  EXPECT_EQ(r().req_tno[1], 199);
  // Vertex 4 is the first of request 1, the glyph from the second font.
  EXPECT_GT(plat::vertex_color(mesh(1), 4).a, 0.f);
}

TEST_F(TextTest, ClipRectangleOfTheDrawCutsTheGlyphAtTheFlush) {
  const plat::GlyphInfo gi = glyph(U'あ');
  const float left = 100 + gi.left, right = left + gi.width;
  // Truncation to a whole pixel takes 5 to 6 pixels off the glyph's right side and puts the clip
  // edge on an exact coordinate.
  const int cut = static_cast<int>(right) - 5;  // the clip's right edge runs through the glyph
  r().clip_x = 0, r().clip_y = 0, r().clip_w = cut, r().clip_h = 640;
  r().drawString("あ", 100, 0);
  // Spans x 200 to 300, while the glyph is drawn from about 100.
  r().clip_x = 200, r().clip_w = 100;  // wholly outside this rectangle: nothing drawn
  r().drawString("あ", 100, 0);
  r().clip_x = -1000, r().clip_w = 4000;  // changed before the flush: no effect on the queued glyphs
  r().req_flush(1);

  const plat::Mesh& m = mesh(1);
  const float W = static_cast<float>(r().tex_font_res[0]->texture()->width);
  EXPECT_FLOAT_EQ(m.verts2d[0].pos.x, left);
  EXPECT_FLOAT_EQ(m.verts2d[1].pos.x, static_cast<float>(cut));
  EXPECT_FLOAT_EQ(m.verts2d[0].uv.x, gi.u);
  // At size 31 one screen pixel is one texel, so the pixels cut, divided by the texture width, are
  // the change in u.
  EXPECT_FLOAT_EQ(m.verts2d[1].uv.x, gi.u + gi.du - (right - cut) / W) << "the right edge moves in by the cut texels";
  EXPECT_EQ(plat::vertex_color(m, 4).a, 0.f) << "a glyph clipped away shows nothing";
  // The clipped glyph keeps its request and its four vertices, so the numbering of requests holds;
  // its opposite corners coincide and the quad has no area.
  EXPECT_EQ(m.verts2d[4].pos, m.verts2d[6].pos);
}

TEST_F(TextTest, GlyphKeepsTheDrawOffsetInForceWhenItWasQueued) {
  // The offset is added as a string is drawn: the first A lands at 88 + 100 and the second, drawn
  // after the reset, at 100, though a single flush fills in both.
  g().core.draw_ofx = 88;
  g().core.draw_ofy = 4;
  r().drawString("A", 100, 0);
  g().core.draw_ofx = 0;  // as battle screens do between drawing and flushing
  g().core.draw_ofy = 0;
  r().drawString("A", 100, 0);
  r().req_flush(1);
  const plat::GlyphInfo gi = glyph(U'A');
  const plat::Mesh& m = mesh(1);
  EXPECT_FLOAT_EQ(m.verts2d[0].pos.x, 88 + 100 + gi.left);
  EXPECT_FLOAT_EQ(m.verts2d[0].pos.y, 4 + 28 - gi.top);
  EXPECT_FLOAT_EQ(m.verts2d[4].pos.x, 100 + gi.left);
  EXPECT_FLOAT_EQ(m.verts2d[4].pos.y, 28 - gi.top);
}

TEST_F(TextTest, GlyphsPastTheFirstRequestsOfALayerAreDrawnToo) {
  // Starts two short of kRequests, so A and B take the last of the first requests while C and D go
  // past them.
  r().req_cnt = Pipeline2D::kRequests - 2;
  const auto refused = r().req_refused;
  r().drawString("ABCD", 0, 0);
  EXPECT_EQ(r().req_cnt, Pipeline2D::kRequests + 2);
  EXPECT_EQ(r().font_str_req_dict.size(), 4u);
  EXPECT_EQ(r().req_refused, refused);
  r().req_flush(1);
  EXPECT_TRUE(r().font_str_req_dict.empty());
  const plat::Mesh& m = mesh(1);
  // The requests before the text count too, because req_cnt was set by hand: four vertices for
  // each of kRequests + 2.
  ASSERT_EQ(m.verts2d.size(), 4u * (Pipeline2D::kRequests + 2));
  EXPECT_GT(m.verts2d.back().color.color().a, 0.f) << "the last glyph is filled in";
  EXPECT_EQ(m.submeshes.back().depth, Pipeline2D::kRequests - 2) << "the glyphs' run, at its first request's depth";
}

// A font that stops reporting its glyphs, as after a rebuild that dropped them.
class ForgetfulFont : public plat::Font {
 public:
  explicit ForgetfulFont(std::unique_ptr<plat::Font> f) : f_(std::move(f)) {}
  // The rebuild: the texture changes and the glyphs are gone.
  void forget_all() {
    // From here neither request nor info finds a glyph, so one already queued cannot be rendered
    // anew either.
    forget = true;
    // The generation is the sign that stored coordinates are out of date, so it has to move
    // together with the flag for a reader that looks again only after a change.
    ++f_->texture()->generation;
  }
  bool forget = false;
  const std::string& file() const override { return f_->file(); }
  const plat::TextureRef& texture() const override { return f_->texture(); }
  bool has_glyph(char32_t c) const override { return f_->has_glyph(c); }
  bool request(char32_t c, int size) override { return !forget && f_->request(c, size); }
  bool info(char32_t c, int size, plat::GlyphInfo& out) const override { return !forget && f_->info(c, size, out); }
  void next_frame() override { f_->next_frame(); }

 private:
  std::unique_ptr<plat::Font> f_;
};

// A font whose glyphs all move, as a rebuild moves them: the texture
// changes (its generation moves on) and every glyph is found elsewhere.
class MovingFont : public plat::Font {
 public:
  explicit MovingFont(std::unique_ptr<plat::Font> f) : f_(std::move(f)) {}
  void move() {
    moved_ = true;
    ++f_->texture()->generation;
  }
  const std::string& file() const override { return f_->file(); }
  const plat::TextureRef& texture() const override { return f_->texture(); }
  bool has_glyph(char32_t c) const override { return f_->has_glyph(c); }
  bool request(char32_t c, int size) override { return f_->request(c, size); }
  bool info(char32_t c, int size, plat::GlyphInfo& out) const override {
    if (!f_->info(c, size, out)) return false;
    // Every glyph shifts by the same amount and in u alone, so a test can expect the old u plus
    // 0.25.
    if (moved_) out.u += 0.25f;
    return true;
  }
  void next_frame() override { f_->next_frame(); }

 private:
  std::unique_ptr<plat::Font> f_;
  bool moved_ = false;
};

TEST_F(TextTest, GlyphsMovedAfterTheyWereQueuedAreReadWhereTheyNowAre) {
  // Read through the plain font before it is wrapped and moved, to serve as the reference.
  const plat::GlyphInfo a = glyph(U'A'), b = glyph(U'B');
  // The slot is empty from this move until reset puts the wrapper in it, so no text call may come
  // between. The slot then owns the wrapper and, through it, the font; f is valid only while the
  // wrapper stays there.
  auto* f = new MovingFont(std::move(r().tex_font_res[0]));
  r().tex_font_res[0].reset(f);
  r().drawString("AB", 0, 0);
  r().req_flush(1);
  EXPECT_FLOAT_EQ(mesh(1).verts2d[0].uv.x, a.u) << "nothing moved: as queued";
  // Opens a second batch without req_init, which is why its quads are read from mesh(2).
  r().g2d_req_init(1.0f);
  r().drawString("AB", 0, 0);
  // Moved between drawing and flushing: the coordinates taken at the draw are stale, and the flush
  // has to ask the font again.
  f->move();
  r().req_flush(1);
  const plat::Mesh& m = mesh(2);
  ASSERT_EQ(m.verts2d.size(), 8u);
  EXPECT_FLOAT_EQ(m.verts2d[0].uv.x, a.u + 0.25f) << "not where the glyph was when it was queued";
  EXPECT_FLOAT_EQ(m.verts2d[4].uv.x, b.u + 0.25f);
}

TEST_F(TextTest, GlyphNoLongerInItsFontLeavesItsSlotShowingNothing) {
  auto* f = new ForgetfulFont(std::move(r().tex_font_res[0]));
  r().tex_font_res[0].reset(f);
  r().drawString("AB", 0, 0);
  f->forget_all();
  r().req_flush(1);
  const plat::Mesh& m = mesh(1);
  // Both requests keep their vertices even though no glyph can be found; alpha 0 is what hides
  // them.
  ASSERT_EQ(m.verts2d.size(), 8u);
  for (const auto& v : m.verts2d) EXPECT_EQ(v.color.color().a, 0.f);
}

TEST_F(TextTest, WithoutFontsTextDrawsNothing) {
  r().tex_font_res[0].reset();
  r().tex_font_res[1].reset();
  EXPECT_EQ(r().drawString("AあB", 0, 0), 0);
  EXPECT_EQ(r().req_cnt, 0);
  r().req_flush(1);
  EXPECT_TRUE(r().font_str_req_dict.empty());
}

TEST_F(TextTest, WriterTakesAtMostMojiMaxCharactersAndReturnsThePenAfterThem) {
  const int w = r().text_width("abc");
  // The result is the pen's x with the start included: 10 plus the width of abc. The d and e are
  // neither drawn nor counted.
  EXPECT_EQ(r().drawString_sub("abcde", 10, 0, true, 3), 10 + w);
  EXPECT_EQ(r().req_cnt, 3);
  EXPECT_EQ(r().drawString_sub("あいう", 10, 0, false, 2), 10 + 62) << "measured, not drawn";
  EXPECT_EQ(r().req_cnt, 3);
  EXPECT_EQ(r().drawString_sub("", 10, 0, true, 255), 10);
}

TEST_F(TextTest, AlignmentOfTheWrappers) {
  const int w = r().text_width("AB");  // 31
  // Four of the six forms add this 7, and the leading underscore does not tell which:
  // drawStringCenter adds it, _drawStringCenter does not.
  g().shared_data.sys_2d_ofs_x = 7;    // the 2D offset of the converted forms
  struct Case {
    int (FontText::*op)(std::string_view, int, int);
    // Expected x of the first glyph. w / 2 is a whole-number division, 31 / 2 = 15, so centred
    // text starts at 85, or 92 with the offset; right-aligned text starts at 69 or 76.
    float pen;
  } cases[] = {
      {&FontText::_drawStringWidth, 107},          {&FontText::_drawStringCenter, 100.f - w / 2},
      {&FontText::drawStringCenter, 107.f - w / 2}, {&FontText::_drawStringWidthCenter, 107.f - w / 2},
      {&FontText::drawStringRight, 100.f - w},      {&FontText::_drawStringRight, 107.f - w},
  };
  for (const Case& k : cases) {
    (r().*k.op)("AB", 100, 0);
    EXPECT_FLOAT_EQ(queued_glyphs(r()).at(0).x, k.pen);
    next_pass();
  }
}

TEST_F(TextTest, EffectPassesInOrderOfPrecedence) {
  GameLib& gl = t.gl();
  gl.huti_col = 0x000080;
  gl.shadow_col = 0x303030;
  r().__setColor(gl, 0xFFFFFF);
  const plat::Color white(1, 1, 1, 1), huti(0, 0, 128 / 255.f, 1), shadow(0x30 / 255.f, 0x30 / 255.f, 0x30 / 255.f, 1);
  struct Pass {
    float x, y;
    plat::Color col;
  };
  // The type is a set of bits: 1 centres, 2 is bold, 4 outline, 8 shadow. Bold wins over outline
  // in 6, and outline over shadow in 12. Passes are listed in drawing order: the text's own colour
  // comes after outline or shadow so that it lies on top.
  struct Case {
    int type;
    std::vector<Pass> passes;
  } cases[] = {
      {0, {{100, 50, white}}},
      {2, {{100, 50, white}, {101, 50, white}}},
      {6, {{100, 50, white}, {101, 50, white}}},  // bold wins over outline
      {4, {{99, 50, huti}, {100, 49, huti}, {101, 50, huti}, {100, 51, huti}, {100, 50, white}}},
      {8, {{101, 51, shadow}, {100, 50, white}}},
      {12, {{99, 50, huti}, {100, 49, huti}, {101, 50, huti}, {100, 51, huti}, {100, 50, white}}},
  };
  for (const Case& k : cases) {
    r().drawString_sub(gl, "A", 100, 50, k.type);
    const auto d = queued_glyphs(r());
    ASSERT_EQ(d.size(), k.passes.size()) << "type " << k.type;
    for (size_t i = 0; i < d.size(); ++i) {
      EXPECT_FLOAT_EQ(d[i].x, k.passes[i].x) << "type " << k.type << " pass " << i;
      EXPECT_FLOAT_EQ(d[i].y, k.passes[i].y) << "type " << k.type << " pass " << i;
      EXPECT_EQ(d[i].col, k.passes[i].col) << "type " << k.type << " pass " << i;
    }
    next_pass();
  }
  EXPECT_EQ(r().cur_col(), white) << "the colour is back to now_col";

  gl.fonty = 3;
  r().drawString_sub(gl, "AB", 100, 50, 1);  // centred on x, at y + fonty
  const auto d = queued_glyphs(r());
  EXPECT_FLOAT_EQ(d.at(0).x, 100.f - r().text_width("AB") / 2);
  EXPECT_FLOAT_EQ(d.at(0).y, 53);
}

TEST_F(TextTest, FixedAdvanceDrawsCharacterByCharacter) {
  GameLib& gl = t.gl();
  gl.shadow_col = 0x303030;
  const plat::Color white(1, 1, 1, 1);
  r().drawString_sub(gl, "AあB", 100, 0, 1, 20);  // centred: 100 - 20 x 3 / 2
  EXPECT_EQ(pens_in(r(), white), (std::vector<float>{70, 90, 110}));
  next_pass();
  r().drawString_sub(gl, "AB", 100, 0, 4, 20);  // outline two pixels out
  const auto d = queued_glyphs(r());
  // Five passes for each of two characters, with one character's passes together: the outline's
  // four, then the white. So d[0], d[2] and d[3] are the left, right and lower outlines of the A.
  ASSERT_EQ(d.size(), 10u);
  EXPECT_FLOAT_EQ(d[0].x, 98);
  EXPECT_FLOAT_EQ(d[2].x, 102);
  EXPECT_FLOAT_EQ(d[3].y, 2);
  EXPECT_EQ(pens_in(r(), white), (std::vector<float>{100, 120}));
}


// ---- strings drawn again: their kept quads, and what makes them laid out anew

// A font that counts the glyphs asked of it.
class CountingFont : public plat::Font {
 public:
  explicit CountingFont(std::unique_ptr<plat::Font> f) : f_(std::move(f)) {}
  int asked = 0;
  const std::string& file() const override { return f_->file(); }
  const plat::TextureRef& texture() const override { return f_->texture(); }
  bool has_glyph(char32_t c) const override { return f_->has_glyph(c); }
  bool request(char32_t c, int size) override { return ++asked, f_->request(c, size); }
  bool info(char32_t c, int size, plat::GlyphInfo& out) const override { return f_->info(c, size, out); }
  // Goes straight to the wrapped font's request_info, so a glyph asked for this way is counted
  // once and not again through request.
  bool request_info(char32_t c, int size, plat::GlyphInfo& out) override {
    ++asked;
    return f_->request_info(c, size, out);
  }
  void next_frame() override { f_->next_frame(); }

 private:
  std::unique_ptr<plat::Font> f_;
};

// A copy, because the mesh itself is filled again by later frames. Two are equal when their
// vertices and the depths of their runs agree, in order.
struct DrawnLayer {
  std::vector<plat::Vertex2D> v;
  std::vector<float> depth;  // per run
  bool operator==(const DrawnLayer&) const = default;
};

DrawnLayer drawn_layer(const plat::Mesh& m) {
  DrawnLayer d{m.verts2d, {}};
  for (const plat::SubMesh& s : m.submeshes) d.depth.push_back(s.depth);
  return d;
}

TEST_F(TextTest, AStringDrawnAgainUnchangedIsNotLaidOutAgain) {
  auto* f = new CountingFont(std::move(r().tex_font_res[0]));
  r().tex_font_res[0].reset(f);
  r().drawStringCenter("あAB", 200, 40);
  next_pass();
  // Taken once the first drawing is done, so a glyph asked for again by measuring, layout or flush
  // would push the count past it.
  const int first = f->asked;
  r().drawStringCenter("あAB", 200, 40);
  EXPECT_EQ(queued_glyphs(r()).size(), 3u) << "its glyphs are on the queue as drawn";
  r().req_flush(1);
  const DrawnLayer again = drawn_layer(mesh(1));
  EXPECT_GT(first, 0);
  EXPECT_EQ(f->asked, first) << "neither measured nor laid out a second time";
  next_pass();
  r().drawStringCenter("あAB", 200, 40);
  r().req_flush(1);
  EXPECT_EQ(drawn_layer(mesh(1)), again);
}

// Each change to what a string's quads depend on, drawn in the frame after
// the unchanged string: what shows is what a game that never drew the
// string before shows.
TEST(TextLayoutKept, EveryChangeThatMovesAQuadLaysTheStringOutAgain) {
  // Each function makes its change and also does the frame's drawing, so both games of a case
  // receive the same calls.
  struct Case {
    const char* what;
    std::function<void(TestGame&)> change;
  };
  // In the clip case a width of 1110 from x = -1000 puts the right edge at 110, which cuts into a
  // string begun at 100.
  const std::vector<Case> cases = {
      {"the text", [](TestGame& t) { t.g().render.drawString("あAC", 100, 50); }},
      {"the place", [](TestGame& t) { t.g().render.drawString("あAB", 101, 50); }},
      {"the colour", [](TestGame& t) { t.g().render.__setColor(t.gl(), 0x00FF00), t.g().render.drawString("あAB", 100, 50); }},
      {"the size", [](TestGame& t) { t.g().render.font_size = 20, t.g().render.drawString("あAB", 100, 50); }},
      {"the clip", [](TestGame& t) { t.g().render.clip_w = 1110, t.g().render.drawString("あAB", 100, 50); }},
      {"the draw offset", [](TestGame& t) { t.g().core.draw_ofx = 7, t.g().render.drawString("あAB", 100, 50); }},
      {"the glyph texture", [](TestGame& t) {
         t.g().render.drawString("あAB", 100, 50);
         // Drawn after the string, so a new glyph is asked of the font between the string's layout
         // and the flush.
         t.g().render.drawString("騎", 0, 0);  // a glyph never rendered before
       }},
  };
  // Puts both games in the same drawing state, so that they differ only in whether the string was
  // drawn before.
  auto start = [](TestGame& t) {
    t.start();
    Render& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    r.font_size = 31;
    r.clip_x = -1000, r.clip_y = -1000, r.clip_w = 4000, r.clip_h = 4000;
    t.g().core.draw_ofx = t.g().core.draw_ofy = 0;
    r.__setColor(t.gl(), 0xFFFFFF);
  };
  auto flushed = [](TestGame& t) {
    t.g().render.req_flush(1);
    return drawn_layer(*t.g().render.gobj2d_tbl[1]->renderer->mesh);
  };
  for (const Case& c : cases) {
    // The yardstick. Measuring the string first has its glyphs rendered in the order t renders
    // them, so in the text case C follows あ, A and B in both games and the texture coordinates can
    // be compared.
    TestGame fresh("ja");
    start(fresh);
    // The same glyphs rendered in the same order, nothing drawn.
    fresh.g().render.text_width("あAB");
    c.change(fresh);
    const DrawnLayer want = flushed(fresh);

    TestGame t("ja");
    start(t);
    t.g().render.drawString("あAB", 100, 50);
    const DrawnLayer before = flushed(t);
    // Begins a new frame while the font textures stay as they are. With req_init the next flush
    // fills layer 1 again, the one that flushed reads.
    t.g().render.req_init();
    t.g().render.g2d_req_init(1.0f);
    c.change(t);
    const DrawnLayer got = flushed(t);
    // Shows that the change was visible at all; otherwise a string wrongly kept from the frame
    // before could also match the yardstick.
    EXPECT_NE(got, before) << c.what;
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(TextLayoutKept, ALanguageSwitchDrawsTheOtherLanguagesSize) {
  TestGame t("ja");
  t.start();
  Render& r = t.g().render;
  auto frame = [&] {
    r.req_init();
    r.g2d_req_init(1.0f);
    // Set anew each frame, because the language is applied when the size is chosen: 20 in
    // Japanese, 18 in English.
    r.set_font_type(0);
    r.drawString("OK", 10, 10);
    r.req_flush(1);
    return drawn_layer(*r.gobj2d_tbl[1]->renderer->mesh);
  };
  const DrawnLayer ja = frame();
  const int ja_width = r.text_width("OK");
  EXPECT_EQ(frame(), ja);
  // The flag is all that changes: no call tells the text code to drop what it kept from the
  // Japanese frames.
  t.g().japan = false;
  const DrawnLayer en = frame();
  ASSERT_EQ(en.v.size(), ja.v.size());
  // Vertices 0 and 1 are the top corners of the O, so their distance is its drawn width.
  EXPECT_LT(en.v[1].pos.x - en.v[0].pos.x, ja.v[1].pos.x - ja.v[0].pos.x) << "English text is drawn a size smaller";
  EXPECT_LT(r.text_width("OK"), ja_width);
}

}  // namespace
