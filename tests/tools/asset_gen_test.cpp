// The placeholder data set: sheets drawn exactly as their tables cut them,
// raw sheets ready for the palette swap, the system textures, and a game
// that finds every fixed sheet set in the generated folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png_io.h"
#include "render/asset_fixture.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using mhtools::Rect;
using mhtools::Rgba;

// The right and bottom edges are outside: a rect at x 10 with width 8 holds x 17 but not 18.
bool inside(const Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

TEST(ToolSheets, EveryPatternIsDrawnWhereItsTableCutsIt) {
  for (const mhtools::SheetSpec& s : mhtools::sheet_catalogue()) {
    const size_t n = mhtools::pattern_count(s);
    // A sheet with no patterns has nothing to cut, so it is not even drawn.
    if (n == 0) continue;
    const mhtools::Canvas c = mhtools::draw_sheet(s);
    for (size_t i = 0; i < n; ++i) {
      const Rect r = mhtools::pattern_rect(s, i);
      // This is fatal because the pixel read below must lie on the canvas.
      ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= c.width() && r.y + r.h <= c.height())
          << s.file << " pattern " << i;
      // A pixel inside the outline, clear of the label; it shows the
      // pattern's colour unless a smaller cut lies over it.
      const int px = r.w >= 8 ? r.x + r.w - 3 : r.x, py = r.h >= 8 ? r.y + r.h - 3 : r.y;
      // Overlapping cuts are allowed, so the colour is judged only where no other cut of equal or
      // smaller area holds the sampled pixel.
      bool covered = false;
      for (size_t k = 0; k < n && !covered; ++k) {
        const Rect o = mhtools::pattern_rect(s, k);
        // The areas are multiplied in 64 bits so that they cannot overflow an int. A tie counts as
        // covering, since area alone does not tell which of two equal cuts shows.
        covered = k != i && int64_t(o.w) * o.h <= int64_t(r.w) * r.h && inside(o, px, py);
      }
      if (!covered) {
        // Colours go by the pattern number counted from the sheet's first: with first 100, the
        // pattern at index 2 takes the colour of 102.
        EXPECT_EQ(c.at(px, py), mhtools::pattern_colour(s.first + static_cast<int>(i))) << s.file << " pattern " << i;
      }
    }
  }
}

TEST(ToolSheets, GapsBetweenPatternsAreTransparent) {
  const mhtools::Canvas c = mhtools::draw_sheet(*mhtools::find_sheet("set_006"));
  // The gap columns checked are x 28, 56 and so on up to 252, each in row 10.
  for (int d = 0; d < 9; ++d) EXPECT_EQ(c.at(28 + 28 * d, 10).a, 0) << "the column after digit " << d;
  EXPECT_EQ(c.at(0, 0).a, 0);
}

TEST(ToolSheets, RawSheetsSwapTheirPaletteCleanly) {
  const auto png = mhtools::sheet_png(*mhtools::find_sheet("set_10004"));
  // The iterators below reach offset 41, so a shorter file has to stop the test here.
  ASSERT_GT(png.size(), 41u);
  // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk. The next chunk's 4-byte length
  // starts at 33 and its type at 37.
  EXPECT_EQ(std::string(png.begin() + 37, png.begin() + 41), "PLTE");
  const auto own = plat::read_png_rgba(png);
  ASSERT_TRUE(own);
  // The swap is made on a copy, so the two decoded images can be compared with their own palettes.
  auto patched = png;
  const auto pal = mhtools::palette_bytes(3);
  ASSERT_TRUE(plat::patch_png_palette(patched, pal));
  const auto img = plat::read_png_rgba(patched);
  ASSERT_TRUE(img) << "the swapped file must still decode (CRC recomputed)";
  const auto px = [](const plat::RgbaImage& im, int x, int y) {
    // Pixels lie row by row, four bytes each: in an image 100 wide, (10, 10) starts at byte 4040.
    // Nothing checks the range here.
    const uint8_t* p = &im.pixels[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  const auto base = mhtools::raw_sheet_palette();
  // The palette holds three bytes per entry, so bytes 3 to 5 are entry 1, which fills the inside
  // of the pattern.
  EXPECT_EQ(px(*own, 10, 10), (Rgba{base[3], base[4], base[5], 255}));
  EXPECT_EQ(px(*img, 10, 10), (Rgba{pal[3], pal[4], pal[5], 255}));
  EXPECT_EQ(px(*img, 0, 0), (Rgba{pal[6], pal[7], pal[8], 255})) << "the outline takes palette entry 2";
  // The indexed encoder refuses indexes past its palette.
  const std::vector<uint8_t> idx{0, 1, 2, 16};
  // Four indexes do fill a 2x2 image, so it is the value 16 that gets refused, and refusal shows
  // as an empty result.
  EXPECT_TRUE(mhtools::encode_png_indexed(2, 2, idx, base).empty());
}

TEST(ToolSheets, SystemTexturesHaveTheSizesTheLayoutsAssume) {
  const auto names = mhtools::system_texture_names();
  // Entries 11 and 15 are read next, so a wrong count must end the test first.
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[11], "Red-signin_Medium_base_32dp");
  EXPECT_EQ(names[15], "eRed-signin_Medium_base_32dp");
  for (int i = 0; i < 7; ++i) {
    const mhtools::Canvas c = mhtools::draw_system_texture(i);
    // The size table holds width and height in pairs: texture 3 reads entries 6 and 7.
    EXPECT_EQ(c.width(), Tables::image_file_size[static_cast<size_t>(2 * i)]) << i;
    EXPECT_EQ(c.height(), Tables::image_file_size[static_cast<size_t>(2 * i + 1)]) << i;
  }
  const mhtools::Canvas start = mhtools::draw_system_texture(14);
  EXPECT_EQ(start.width(), 1136) << "drawn at (-88, -64) scaled to 1136x768";
  EXPECT_EQ(start.height(), 768);
}

// One generated data set for the tests below.
class ToolAssets : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so all its tests share one generated folder.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    files_ = mhtools::generate_assets(dir_->str());
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running without its data.
    ASSERT_GT(files_, 0);
    t = std::make_unique<TestGame>("ja");
    // The root is set before start(), so whatever the start loads is looked up in the generated
    // folder.
    t->platform.resources().set_root(dir_->str());
    t->start();
  }
  // The tests take a slot as loaded when its entry equals the slot's own number.
  int slot(int img) { return t->g().shared_data.all_img[static_cast<size_t>(img)]; }
  // Static because gtest builds a new fixture object for each test, while the folder must outlive
  // them.
  static TempDir* dir_;
  static int files_;
  std::unique_ptr<TestGame> t;
};
TempDir* ToolAssets::dir_ = nullptr;
int ToolAssets::files_ = 0;

TEST_F(ToolAssets, TheGameFindsItsFixedSheetSets) {
  Render& r = t->g().render;
  GameLib& gl = t->gl();
  r.char_font_set(gl, 1 | 0x80 | 0x20);
  for (int s : {52, 44, 31, 59, 39, 35, 36, 46, 47, 54, 11, 49}) EXPECT_EQ(slot(s), s) << "image slot " << s;
  // The fourteen font entries are expected to run from 77 to 90.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(t->g().shared_data.sys_tex_font[static_cast<size_t>(i)], 77 + i) << i;
  r.char_font_set(gl, 0x40);
  EXPECT_EQ(slot(11), 11);
  // Every pattern of the system sheet measures as its table says.
  const auto& sys = t->g().tables.sys00_ptn;
  // Each table record has four values with the width third, so pattern 2 is checked against entry
  // 10.
  for (int p = 0; p < 358; ++p) ASSERT_EQ(r.get_ptn_width(gl, p), sys[static_cast<size_t>(4 * p + 2)]) << p;
}

TEST_F(ToolAssets, EveryScreenSheetLoadsUnderItsName) {
  Render& r = t->g().render;
  GameLib& gl = t->gl();
  const Tables& tb = t->g().tables;
  const std::span<const int16_t> bg[] = {tb.btbg00_ptn, tb.btbg01_ptn, tb.btbg02_ptn, tb.btbg03_ptn, tb.btbg04_ptn,
                                         tb.btbg05_ptn, tb.btbg06_ptn, tb.btbg07_ptn, tb.btbg08_ptn, tb.btbg09_ptn,
                                         tb.btbg10_ptn, tb.btbg11_ptn, tb.btbg12_ptn, tb.btbg13_ptn, tb.btbg14_ptn,
                                         tb.btbg15_ptn, tb.btbg16_ptn, tb.btbg17_ptn, tb.btbg18_ptn};
  for (int f = 0; f < 19; ++f) {
    // Field 0 takes sheet 50 and field 18 sheet 68. Each pass reuses slot 32 and pattern 1316, so
    // the checks have to come before the next load.
    r.image_ptn_set_name_png(gl, "set", 32, bg[f], 1316, 50 + f, 120);
    ASSERT_EQ(slot(32), 32) << "field " << f;
    EXPECT_EQ(r.get_ptn_width(gl, 1316), bg[f][2]) << "field " << f;
  }
  const std::span<const int16_t> bup[] = {tb.bup00_ptn, tb.bup01_ptn, tb.bup02_ptn, tb.bup03_ptn, tb.bup04_ptn,
                                          tb.bup05_ptn, tb.bup06_ptn, tb.bup07_ptn, tb.bup08_ptn, tb.bup09_ptn};
  for (int k = 0; k < 10; ++k) {
    // Unlike the fields, each portrait has its own first pattern, and the height check must ask
    // for that same number.
    r.image_ptn_set_name_png(gl, "set1", 4, bup[k], tb.bup_first_ptn[static_cast<size_t>(k)], k, 120);
    ASSERT_EQ(slot(4), 4) << "portrait " << k;
    EXPECT_EQ(r.get_ptn_height(gl, tb.bup_first_ptn[static_cast<size_t>(k)]), 720) << "portrait " << k;
  }
  for (int n : {4, 12, 13}) {
    r.image_ptn_set_name_png(gl, "set", 40, tb.help_ptn, 1346, n, 120);
    // With the table starting at pattern 1346, 1405 is its record 59.
    EXPECT_EQ(r.get_ptn_width(gl, 1405), 450) << "help sheet " << n;
  }
  for (int n : {11, 15, 16, 17}) {
    r.image_ptn_set_name_png(gl, "set", 1, tb.worldmap_ptn, 444, n, 120);
    EXPECT_EQ(slot(1), 1) << "world map " << n;
  }
  // Each entry gives the name base, the sheet number and the image slot, in that order.
  for (auto [base, num, img] : {std::tuple{"set", 2, 0}, {"set1", 20, 12}, {"set", 20, 48}, {"set", 26, 58},
                                {"set", 18, 45}, {"set", 24, 60}, {"set", 0, 1}, {"set", 9, 7}, {"set", 3, 10}}) {
    // No pattern table is passed here, so only the slot is checked.
    r.image_ptn_set_name_png(gl, base, img, {}, -1, num, 120);
    EXPECT_EQ(slot(img), img) << base << " " << num;
  }
  // The field's monster sheets take their palettes.
  r.image_ptn_set_name(gl, "set", 14, {}, -1, 9999 + 40, 5);
  EXPECT_EQ(slot(14), 14);
}

}  // namespace
