// The font service: finding the font files, glyph metrics, the glyph texture
// (packing, growth, rebuild) and the UTF-8 decoder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/font.h"
#include "platform/resources.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// Clears a font setting for one test and puts it back afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope; any other value sets it. The old text is
  // copied into a string first, because the pointer from getenv may no longer be valid after
  // setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // The optional keeps "was not set" apart from "was set to an empty text", and each is put back
  // as it was. Scopes can be nested: the inner one ends first and restores what the outer one had
  // set.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Follows symbolic links, so that a font reached through a link compares by its real file name. A
// path that cannot be resolved is returned unchanged.
std::string canonical(const std::string& p) {
  std::error_code ec;
  auto c = fs::canonical(p, ec);
  return ec ? p : c.string();
}

// Alpha of texel (x, y), rows from the top.
int alpha_at(const plat::Texture& t, int x, int y) {
  // A texel has four bytes with alpha last. In a texture 64 wide, (2, 1) is byte (1 * 64 + 2) * 4
  // + 3 = 267. The coordinates are not checked against the size.
  return t.pixels[(static_cast<size_t>(y) * t.width + x) * 4 + 3];
}

// The pixel rectangle that a glyph's texture coordinates address.
struct PixRect {
  int x0, y0, x1, y1;  // rows from the top; x1, y1 exclusive
};
// Texture v grows upwards while pixel rows count down, so the top row comes from v + dv. With H =
// 128, v = 0.5 and dv = 0.25 the rows run from 32 to 64. Rounding is needed because a product may
// land just below the whole number and a cast would lose a pixel.
PixRect pixels_of(const plat::GlyphInfo& gi, const plat::Texture& t) {
  const float W = static_cast<float>(t.width), H = static_cast<float>(t.height);
  return {static_cast<int>(std::lround(gi.u * W)), static_cast<int>(std::lround((1 - (gi.v + gi.dv)) * H)),
          static_cast<int>(std::lround((gi.u + gi.du) * W)), static_cast<int>(std::lround((1 - gi.v) * H))};
}

class FontServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = plat::open_font("font/Vode1", 0, nullptr);
    ASSERT_NE(font, nullptr) << "IPA Gothic (fonts-ipafont-gothic) is expected on this machine";
  }
  // A member, so the setting is already cleared when SetUp opens the font. Otherwise a value set
  // on the machine could choose a different file.
  ScopedEnv no_setting{"MH_FONT_FILE", nullptr};
  std::unique_ptr<plat::Font> font;
};

TEST_F(FontServiceTest, FirstFontIsTheFixedPitchIpaGothic) {
  EXPECT_EQ(fs::path(canonical(font->file())).filename(), "ipag.ttf");
  // Half-width glyphs are exactly half of the full width, fraction kept at odd sizes.
  struct Case {
    // The odd size is what tests the fraction: half of 31 is 15.5, which an advance rounded to
    // whole pixels could not give.
    char32_t c;
    int size;
    float advance;
  } cases[] = {{U'A', 31, 15.5f}, {U'i', 31, 15.5f}, {U'あ', 31, 31.0f}, {U'漢', 31, 31.0f},
               {U'　', 31, 31.0f}, {U'A', 20, 10.0f}, {U'あ', 20, 20.0f}};
  for (const Case& k : cases) {
    ASSERT_TRUE(font->request(k.c, k.size)) << static_cast<uint32_t>(k.c);
    plat::GlyphInfo gi;
    ASSERT_TRUE(font->info(k.c, k.size, gi));
    EXPECT_FLOAT_EQ(gi.advance, k.advance) << static_cast<uint32_t>(k.c) << " at " << k.size;
    EXPECT_EQ(gi.code, k.c);
  }
}

TEST_F(FontServiceTest, GlyphIsPlacedOnTheBaselineAndItsTextureRectangleHoldsItsPixels) {
  const auto gen = font->texture()->generation;
  ASSERT_TRUE(font->request(U'あ', 31));
  // The reference stays good across later requests, because the texture object is kept and its
  // contents change in place. The checks on 'T' and on the generation below rely on that.
  const plat::Texture& t = *font->texture();
  EXPECT_GT(t.generation, gen);
  plat::GlyphInfo gi;
  ASSERT_TRUE(font->info(U'あ', 31, gi));
  EXPECT_FALSE(gi.flipped);
  EXPECT_GT(gi.width, 10);
  EXPECT_LT(gi.height, -10) << "height is negative: the glyph extends down from its top";
  EXPECT_GT(gi.top, 15);
  EXPECT_LE(gi.top, 31);

  const PixRect p = pixels_of(gi, t);
  EXPECT_EQ(p.x1 - p.x0, static_cast<int>(gi.width));
  EXPECT_EQ(p.y1 - p.y0, static_cast<int>(-gi.height));
  int inside = 0, border = 0;
  for (int y = p.y0; y < p.y1; ++y)
    for (int x = p.x0; x < p.x1; ++x) inside += alpha_at(t, x, y);
  // Sums a frame one pixel wide around the glyph: this loop takes the rows above and below with
  // the corners, the next one the columns on both sides. It reads at x0 - 1 and y0 - 1, so it
  // needs the gap at the texture's edge as well.
  for (int x = p.x0 - 1; x <= p.x1; ++x) border += alpha_at(t, x, p.y0 - 1) + alpha_at(t, x, p.y1);
  for (int y = p.y0; y < p.y1; ++y) border += alpha_at(t, p.x0 - 1, y) + alpha_at(t, p.x1, y);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(border, 0) << "every glyph keeps a transparent gap around it";
  // Stored upright: the crossbar of a 'T' is in the rectangle's top rows.
  ASSERT_TRUE(font->request(U'T', 31));
  plat::GlyphInfo tg;
  ASSERT_TRUE(font->info(U'T', 31, tg));
  const PixRect tp = pixels_of(tg, t);
  int top_ink = 0, bottom_ink = 0;
  for (int x = tp.x0; x < tp.x1; ++x) top_ink += alpha_at(t, x, tp.y0), bottom_ink += alpha_at(t, x, tp.y1 - 1);
  // The crossbar spans the width and the foot is just the stem, so the top row holds far more ink.
  // A picture stored upside down would turn the relation around.
  EXPECT_GT(top_ink, 3 * bottom_ink);
  for (size_t i = 0; i < t.pixels.size(); i += 4) ASSERT_EQ(t.pixels[i], 255) << "white, coverage in alpha";

  const auto gen2 = t.generation;
  ASSERT_TRUE(font->request(U'あ', 31));
  EXPECT_EQ(t.generation, gen2) << "a glyph already in the texture is not rendered again";
}

TEST_F(FontServiceTest, MissingGlyphIsReportedAndNotRendered) {
  EXPECT_FALSE(font->has_glyph(0x10FFFD));
  EXPECT_FALSE(font->request(0x10FFFD, 31));
  plat::GlyphInfo gi;
  EXPECT_FALSE(font->info(0x10FFFD, 31, gi));
  // 'B' is an ordinary letter that the font can draw, but info() does not render on demand. A
  // caller has to request a glyph before asking for its metrics.
  EXPECT_FALSE(font->info(U'B', 31, gi)) << "nothing is reported before it is requested";
}

TEST(FontServiceTextureTest, GrowsThenRebuildsWithTheGlyphsInRecentUse) {
  ScopedEnv no_setting("MH_FONT_FILE", nullptr);
  const std::string file = plat::find_font_file("font/Vode1", 0, nullptr);
  // The two numbers are the starting side and the largest side of the texture. They are kept small
  // so that a few glyphs force it first to grow and then to rebuild.
  auto font = plat::open_font_file(file, {64, 128});
  ASSERT_NE(font, nullptr);
  const plat::Texture* tex = font->texture().get();
  EXPECT_EQ(tex->width, 64);

  // Frame 1: kana that fill the 128 x 128 texture (about 16 glyphs of 31 pixels).
  const std::u32string old_kana = U"あいうえおかきくけこさしすせそ";
  for (char32_t c : old_kana) font->request(c, 31);
  EXPECT_EQ(font->texture().get(), tex) << "the texture object stays the same";
  EXPECT_EQ(tex->width, 128);
  EXPECT_EQ(tex->height, 128);

  // Two frames later only 'た' and 'ち' are in use, and new glyphs need room.
  font->next_frame();
  font->next_frame();
  font->request(U'た', 31);
  font->request(U'ち', 31);
  plat::GlyphInfo before;
  ASSERT_TRUE(font->info(U'ち', 31, before));
  // The 15 old kana, the 2 in use and these 10 make 27, more than the roughly 16 places. Without
  // the old ones 12 remain, which fit, so each of these requests can succeed after a rebuild.
  const std::u32string new_kana = U"つてとなにぬねのはひ";
  for (char32_t c : new_kana) EXPECT_TRUE(font->request(c, 31)) << static_cast<uint32_t>(c);

  plat::GlyphInfo gi;
  EXPECT_FALSE(font->info(U'あ', 31, gi)) << "glyphs unused for two frames leave the texture";
  // The metrics are fetched again after the rebuild, since the glyph may have a new place and
  // older texture coordinates would point at other pixels.
  ASSERT_TRUE(font->info(U'ち', 31, gi));
  // The kept glyph's pixels moved with it: compare with a fresh rendering.
  auto fresh = plat::open_font_file(file, {256, 256});
  ASSERT_TRUE(fresh->request(U'ち', 31));
  plat::GlyphInfo fi;
  ASSERT_TRUE(fresh->info(U'ち', 31, fi));
  const PixRect a = pixels_of(gi, *tex), b = pixels_of(fi, *fresh->texture());
  ASSERT_EQ(a.x1 - a.x0, b.x1 - b.x0);
  ASSERT_EQ(a.y1 - a.y0, b.y1 - b.y0);
  for (int y = 0; y < a.y1 - a.y0; ++y)
    for (int x = 0; x < a.x1 - a.x0; ++x)
      ASSERT_EQ(alpha_at(*tex, a.x0 + x, a.y0 + y), alpha_at(*fresh->texture(), b.x0 + x, b.y0 + y));
  // A dropped glyph comes back when requested again.
  EXPECT_TRUE(font->request(U'あ', 31));
  EXPECT_TRUE(font->info(U'あ', 31, gi));
}

TEST(FontServiceFilesTest, SettingThenResourceFolderThenSystemFont) {
  ScopedEnv no_setting("MH_FONT_FILE", nullptr);
  const std::string system = plat::find_font_file("font/Vode1", 0, nullptr);
  ASSERT_FALSE(system.empty());
  const std::string other = plat::find_font_file("font/Vode2", 1, nullptr);
  ASSERT_FALSE(other.empty()) << "a sans-serif fallback is installed with fontconfig";

  TempDir dir;
  plat::ResourceFolder res;
  res.set_root(dir.str());
  EXPECT_EQ(plat::find_font_file("font/Vode1", 0, &res), system) << "no font file in the resource folder";
  fs::create_directories(dir.path() / "font");
  // A different font is stored under the first font's name, so the file found in the folder cannot
  // be mistaken for the system one.
  fs::copy_file(other, dir.path() / "font" / "Vode1.ttf");
  EXPECT_EQ(plat::find_font_file("font/Vode1", 0, &res), dir.str() + "font/Vode1.ttf");
  {
    ScopedEnv setting("MH_FONT_FILE", system.c_str());
    EXPECT_EQ(plat::find_font_file("font/Vode1", 0, &res), system) << "the setting comes first";
  }
  {
    // The text passed is a temporary that ends with this statement. That is enough, because setenv
    // copies it and ScopedEnv does not keep the value.
    ScopedEnv setting("MH_FONT_FILE", (dir.str() + "no-such.ttf").c_str());
    EXPECT_EQ(plat::find_font_file("font/Vode1", 0, nullptr), system) << "a setting naming no file falls back";
  }
  // A file that is not a font opens as nothing.
  EXPECT_EQ(plat::open_font_file(dir.str() + "font"), nullptr);
  // The unnamed stream is destroyed at the end of the statement, so the text is written out before
  // the file is opened as a font.
  std::ofstream(dir.path() / "junk.ttf") << "not a font";
  EXPECT_EQ(plat::open_font_file(dir.str() + "junk.ttf"), nullptr);
  {
    ScopedEnv setting("MH_FONT_FILE", (dir.str() + "junk.ttf").c_str());
    auto f = plat::open_font("font/Vode1", 0, nullptr);
    ASSERT_NE(f, nullptr) << "a setting naming a file that is not a font gives way to the system font";
    EXPECT_EQ(f->file(), system);
  }
}

TEST(FontUtf8Test, DecodesCodePointsAndReplacesMalformedBytes) {
  // Malformed input gives one U+FFFD for each byte, not one for each sequence: the surrogate's
  // three bytes give three. In the last row the literal is split before "b" because a hex escape
  // would otherwise take the b as another digit.
  struct Case {
    std::string s;
    std::u32string cps;
  } cases[] = {
      {"A", U"A"},
      {"あ漢", U"あ漢"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xE3\x81", U"\uFFFD\uFFFD"},          // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"a\x80" "b", U"a\uFFFDb"},              // stray continuation byte
  };
  for (const Case& k : cases) {
    std::u32string got;
    // utf8_next moves p itself, so the loop has no step of its own. It must advance on malformed
    // bytes too, or the loop would not end.
    for (size_t p = 0; p < k.s.size();) got += plat::utf8_next(k.s, p);
    EXPECT_EQ(got, k.cps) << k.s;
    EXPECT_EQ(plat::utf8_length(k.s), k.cps.size());
  }
  // The limit counts characters and the result counts bytes: 'a' takes 1 and 'あ' takes 3, so two
  // characters end at byte 4. A limit past the end gives the whole length, as the next line shows.
  EXPECT_EQ(plat::utf8_prefix("aあb", 2), 4u);
  EXPECT_EQ(plat::utf8_prefix("ab", 5), 2u);
}

}  // namespace
