// Image sheets: PNG and raw loads with the language and palette rules, the
// pattern copy and its bounds, releases, the fixed sheet sets, and the own
// pattern ranges of the message portraits.
#include <gtest/gtest.h>

#include "game/gsys.h"
#include "render/asset_fixture.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using mhtools::Rgba;

// Each test writes the files it needs into a temporary asset folder, builds a game that reads from
// that folder, loads sheets through Render, then reads back the slot, the type, the pattern
// rectangles or a texel. Slots, patterns and centre points are state of the running game, so
// checks depend on the loads before them in the same test. t is null until start() has run, so
// g(), gl(), r(), slot() and rect() may only be used after it.
class SheetLoad : public ::testing::Test {
 protected:
  // May be called again within a test: the new game replaces the old one and its slots, while the
  // files in the folder stay. The resource root is set before the game starts, and the japan flag
  // is then set from the same lang, so the two language settings agree.
  void start(const std::string& lang = "ja") {
    t = std::make_unique<TestGame>(lang);
    t->platform.resources().set_root(assets.path());
    t->start();
    t->g().japan = lang == "ja";
  }
  gameSystem& g() { return t->g(); }
  GameLib& gl() { return t->gl(); }
  Render& r() { return t->g().render; }
  int slot(int img) const { return t->g().shared_data.all_img[static_cast<size_t>(img)]; }
  // A refused pattern gives four times -1, which no real cut has, so a failed lookup shows up as a
  // plain mismatch in the comparison.
  std::array<int16_t, 4> rect(int ptn) {
    int x = 0, y = 0, w = 0, h = 0;
    if (!r().ptn_rect(ptn, x, y, w, h)) return {-1, -1, -1, -1};
    return {int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
  }
  AssetFolder assets;
  // Declared after assets and so destroyed before it: the folder outlives the game that reads from
  // it.
  std::unique_ptr<TestGame> t;
};

TEST_F(SheetLoad, APngSheetFillsItsSlotAndPatterns) {
  assets.sheet("set_025");
  start();
  // Base name "set" and sheet number 25 name the file set_025; 59 is the slot, and 400 the first
  // pattern the table is copied to.
  r().image_ptn_set_name_png(gl(), "set", 59, g().tables.sys06_ptn, 400, 25, 120);
  EXPECT_EQ(slot(59), 59);
  EXPECT_EQ(gl().img_type_tbl[59], 1);
  EXPECT_EQ(r().img_load_type[59], 1);
  for (int p = 400; p <= 403; ++p) EXPECT_EQ(r().ptn_img(p), 59) << p;
  EXPECT_EQ(rect(401), (std::array<int16_t, 4>{175, 1, 80, 29}));
  EXPECT_EQ(r().get_ptn_width(gl(), 400), 173);
  EXPECT_EQ(r().get_ptn_height(gl(), 400), 255);
  EXPECT_NE(r().ptn_img(404), 59) << "16 values fill exactly four patterns";
  // The sheet is the generated one: pattern 401's corner has its colour.
  EXPECT_EQ(texel(g(), 59, 175 + 80 - 3, 1 + 29 - 3), mhtools::pattern_colour(401));

  r().image_delete(gl(), 59);
  EXPECT_EQ(slot(59), -1);
  EXPECT_EQ(gl().img_type_tbl[59], 0);
  EXPECT_EQ(r().get_ptn_width(gl(), 400), 0) << "a pattern of an empty slot measures 0";
}

TEST_F(SheetLoad, EnglishTriesThePrefixedSetSheetsFirst) {
  // Each file has a width of its own, telling which one was loaded.
  assets.picture("set_006", 10, 10);
  assets.picture("eset_006", 20, 20);
  assets.picture("set_007", 30, 30);
  assets.picture("set1_006", 40, 40);
  assets.picture("eset1_006", 50, 50);
  assets.picture("abc", 60, 60);
  assets.picture("eabc", 70, 70);
  // English set 6 finds eset_006 (20), but set 7 has no prefixed file and falls back to set_007
  // (30). "abc" stays at 60 although eabc exists, since the prefix goes only with the set names.
  // Set 8 has no file at all, hence width 0.
  struct Case {
    const char* lang;
    const char* base;
    int num;  // -1: the name as it stands (image_set_png)
    int width;
  } cases[] = {
      {"ja", "set", 6, 10},  {"en", "set", 6, 20},   {"en", "set", 7, 30},   {"ja", "set1", 6, 40},
      {"en", "set1", 6, 50}, {"en", "abc", -1, 60}, {"ja", "abc", -1, 60}, {"en", "set", 8, 0},
  };
  for (const Case& c : cases) {
    // A fresh game for each case keeps slot 3 empty beforehand, so the width 0 of the last case
    // can't be hidden by an earlier picture.
    start(c.lang);
    if (c.num >= 0)
      r().image_ptn_set_name_png(gl(), c.base, 3, {}, -1, c.num, 120);
    else
      EXPECT_EQ(r().image_set_png(gl(), c.base, 3), 3);
    EXPECT_EQ(r().get_image_size(gl(), 3, 0), c.width) << c.lang << " " << c.base << " " << c.num;
  }
}

TEST_F(SheetLoad, NoPatternChangesWhenThereIsNothingToCopy) {
  assets.sheet("set_025");
  start();
  // With -7 in both arrays, a stray write shows even if it stores 0 or -1.
  gl().all_ptn.fill(-7);
  gl().all_idx.fill(-7);
  const auto& tbl = g().tables.sys06_ptn;
  r().image_ptn_set_name_png(gl(), "set", 59, tbl, 1471, 25, 120);  // above the store
  EXPECT_EQ(slot(59), 59) << "the sheet itself loads";
  r().image_ptn_set_name_png(gl(), "set", 59, tbl, -1, 25, 120);
  r().image_ptn_set_name_png(gl(), "set", 59, {}, 400, 25, 120);
  r().image_ptn_set_name_png(gl(), "set", 58, tbl, 400, 99, 120);  // missing sheet
  EXPECT_EQ(slot(58), -1);
  EXPECT_EQ(gl().img_type_tbl[58], 1) << "the type is set even when the load failed";
  for (int16_t v : gl().all_ptn) ASSERT_EQ(v, -7);
  for (int16_t v : gl().all_idx) ASSERT_EQ(v, -7);
}

TEST_F(SheetLoad, ATableNeverPassesTheEndOfItsRange) {
  assets.sheet("set_025");
  assets.sheet("set1_005");
  start();
  // Taken by value before the loads: without cut_cen_data_flg a pattern copy must leave the centre
  // table alone.
  const auto centres = g().shared_data.efe_tex_center;
  // Four patterns from 1469 would reach 1472, but the store ends at 1470, so only the first two
  // table entries are copied.
  r().image_ptn_set_name_png(gl(), "set", 59, g().tables.sys06_ptn, 1469, 25, 120);
  EXPECT_EQ(r().ptn_img(1469), 59);
  EXPECT_EQ(r().ptn_img(1470), 59);
  EXPECT_EQ(rect(1470), (std::array<int16_t, 4>{175, 1, 80, 29}));
  // Five portrait ranges of 53 patterns follow the store: 1471 + 5 * 53 = 1736, the first number
  // past them all.
  for (int p = 1471; p < 1736; ++p) ASSERT_EQ(r().ptn_img(p), -1) << "nothing spills past 1470";
  // A portrait range holds 53 patterns: a longer table is cut at its end.
  r().image_ptn_set_name_png(gl(), "set1", 4, g().tables.bup00_ptn, 1471, 5, 120);
  EXPECT_EQ(r().ptn_img(1523), 4);
  EXPECT_EQ(r().ptn_img(1524), -1);
  EXPECT_EQ(g().shared_data.efe_tex_center, centres);
}

TEST_F(SheetLoad, SlotsSheetNumbersAndPatternNumbersAreChecked) {
  assets.sheet("set_025");
  start();
  auto sentinel = std::make_shared<plat::Texture>();
  // Compared by pointer afterwards, so both a replaced and a released texture would be noticed.
  r().tex_tbl[77] = sentinel;
  for (int bad : {-1, 77, 100, 199, 255, 256, 1000}) {
    r().image_ptn_set_name_png(gl(), "set", bad, g().tables.sys06_ptn, 400, 25, 120);
    r().image_ptn_set_name(gl(), "set", bad, g().tables.sys06_ptn, 400, 25, 120);
    EXPECT_EQ(r().image_set_png(gl(), "set_025", bad), -1);
    r().image_delete(gl(), bad);
  }
  EXPECT_EQ(r().tex_tbl[77], sentinel) << "a system texture slot is not a sheet slot";
  EXPECT_NE(r().ptn_img(400), 77);

  // The good load comes first so that the failing one has something to clear: the old sheet must
  // not stay in the slot.
  r().image_ptn_set_name_png(gl(), "set", 59, g().tables.sys06_ptn, 400, 25, 120);
  ASSERT_EQ(slot(59), 59);
  r().image_ptn_set_name_png(gl(), "set", 59, g().tables.sys06_ptn, 400, -25, 120);
  EXPECT_EQ(slot(59), -1) << "an unknown sheet number loads nothing";

  for (int bad : {-1, 1736, 5000, 100000}) {
    EXPECT_EQ(r().get_ptn_width(gl(), bad), 0) << bad;
    EXPECT_EQ(r().get_ptn_height(gl(), bad), 0) << bad;
    EXPECT_EQ(r().ptn_img(bad), -1) << bad;
  }
  EXPECT_EQ(r().get_image_size(gl(), -1, 0), 0);
  EXPECT_EQ(r().chk_use_image(gl(), 256), 0);
}

TEST_F(SheetLoad, ARawSheetTakesItsPalette) {
  // Monster image 5's raw sheet, and palettes 0 and 1 (set_9999, set_10000).
  assets.sheet("set_10004");
  assets.sheet("set_9999");
  assets.bytes("set_9999.bytes", mhtools::palette_bytes(0));
  assets.bytes("set_10000.bytes", mhtools::palette_bytes(1));
  auto long_pal = mhtools::palette_bytes(2);
  long_pal.resize(long_pal.size() + 30, 77);
  assets.bytes("set_10001.bytes", long_pal);
  const auto own = mhtools::raw_sheet_palette();
  // Palette entries are three bytes each, so bytes 3 to 5 are entry 1, the colour expected at
  // texel (10, 10).
  const auto fill_of = [](const std::vector<uint8_t>& p) { return Rgba{p[3], p[4], p[5], 255}; };
  // Image and palette numbers both count from 9999: image 5 is set_10004, palette 2 is
  // set_10001.bytes. The missing palette 7 comes right after a swapped load into the same slot, so
  // colours left from palette 2 would show.
  struct Case {
    int image, pal;
    Rgba fill;
  } cases[] = {
      {5, 120, fill_of(own)},                        // no palette swap
      {5, 1, fill_of(mhtools::palette_bytes(1))},    // palette 1 is the file numbered 10000
      {5, 2, fill_of(mhtools::palette_bytes(2))},    // a longer palette is cut to the sheet's
      {5, 7, fill_of(own)},                          // missing palette file
      {5, -3, fill_of(own)},                         // unknown palette number
      {0, 0, fill_of(mhtools::palette_bytes(0))},    // palette 0 and monster 0 share a number, not a file
  };
  start();
  for (const Case& c : cases) {
    r().image_ptn_set_name(gl(), "set", 14, {}, -1, 9999 + c.image, c.pal);
    ASSERT_EQ(slot(14), 14) << c.pal;
    EXPECT_EQ(r().img_load_type[14], 0) << "raw sheets are built from bytes";
    EXPECT_EQ(texel(g(), 14, 10, 10), c.fill) << "palette " << c.pal;
  }
}

TEST_F(SheetLoad, ARawSheetWithoutItsPaletteChunkLoadsUnswapped) {
  assets.picture("set_10004", 8, 8, {9, 8, 7, 255});  // RGBA: no palette at byte 41
  assets.bytes("set_10000.bytes", mhtools::palette_bytes(1));
  start();
  r().image_ptn_set_name(gl(), "set", 15, g().tables.sys05_ptn, 399, 10004, 1);
  ASSERT_EQ(slot(15), 15);
  EXPECT_EQ(texel(g(), 15, 3, 3), (Rgba{9, 8, 7, 255}));
  EXPECT_EQ(r().ptn_img(399), 15);
}

TEST_F(SheetLoad, ReleasingAnEmptySlotRaisesNoUnloadRequest) {
  assets.sheet("set_025");
  start();
  g().gsys.res_unload_req_flg = 0;
  r().Iimage_free(20);
  EXPECT_EQ(g().gsys.res_unload_req_flg, 0);
  r().image_ptn_set_name_png(gl(), "set", 20, {}, -1, 25, 120);
  ASSERT_EQ(slot(20), 20);
  // Cleared again after the load, so the 1 below can only come from the release.
  g().gsys.res_unload_req_flg = 0;
  r().Iimage_free(20);
  EXPECT_EQ(g().gsys.res_unload_req_flg, 1);
  EXPECT_EQ(slot(20), -1);
  EXPECT_FALSE(r().tex_tbl[20]);
  EXPECT_EQ(r().img_load_type[20], 0);
}

TEST_F(SheetLoad, PortraitsShownTogetherKeepTheirOwnPatterns) {
  for (const char* f : {"set1_006", "set1_007", "set1_009", "set_052"}) assets.sheet(f);
  start();
  const Tables& tb = g().tables;
  const auto& first = tb.bup_first_ptn;
  // A battle background, then portraits 6 and 7 side by side and 9 in the middle.
  r().image_ptn_set_name_png(gl(), "set", 32, tb.btbg02_ptn, 1316, 52, 120);
  r().image_ptn_set_name_png(gl(), "set1", 5, tb.bup06_ptn, first[6], 6, 120);
  r().image_ptn_set_name_png(gl(), "set1", 6, tb.bup07_ptn, first[7], 7, 120);
  r().image_ptn_set_name_png(gl(), "set1", 4, tb.bup09_ptn, first[9], 9, 120);
  for (int k : {6, 7, 9}) {
    const int img = k == 6 ? 5 : k == 7 ? 6 : 4;
    for (int i = 0; i < 53; ++i) ASSERT_EQ(r().ptn_img(first[k] + i), img) << "portrait " << k << " pattern " << i;
    EXPECT_EQ(rect(first[k]), (std::array<int16_t, 4>{1, 1, 500, 720}));
    // Pattern 52 is small cut 51, counted from 0, in rows of four: 51 = 12 * 4 + 3, so x = 1 + 3 *
    // 108 = 325 and y = 723 + 12 * 51 = 1335.
    EXPECT_EQ(rect(first[k] + 52), (std::array<int16_t, 4>{325, 723 + 51 * 12, 106, 49}));
  }
  for (int p = 1316; p < 1323; ++p) EXPECT_EQ(r().ptn_img(p), 32) << p;
  EXPECT_EQ(rect(1316), (std::array<int16_t, 4>{2, 2, 960, 720}));
  EXPECT_EQ(r().get_ptn_width(gl(), first[9]), 500);

  // Past the store only the five portrait ranges take patterns.
  r().image_ptn_set_name_png(gl(), "set1", 4, tb.bup09_ptn, first[9] + 1, 9, 120);
  // The load started one pattern into the range and must be refused. Had it been accepted, this
  // pattern would now hold the table's first cut, (1, 1, 500, 720).
  EXPECT_EQ(rect(first[9] + 1), (std::array<int16_t, 4>{1, 723, 106, 49}));
}

TEST_F(SheetLoad, CentrePointsAreStoredHalvedWithinTheirTable) {
  assets.picture("set_030", 16, 16);
  start();
  // With cut_cen_data_flg set, a pattern takes six values: the cut, then its centre. Halving
  // rounds towards zero, so 7, -7 becomes 3, -3 and 9, 11 becomes 4, 5.
  const std::array<int16_t, 12> tbl{0, 0, 10, 10, 7, -7, 1, 1, 5, 5, 9, 11};
  gl().cut_cen_data_flg = true;
  g().shared_data.cut_cen_idx = 430;
  r().image_ptn_set_name_png(gl(), "set", 30, tbl, 100, 30, 120);
  const auto& c = g().shared_data.efe_tex_center;
  EXPECT_EQ((std::array<int16_t, 4>{c[430], c[431], c[432], c[433]}), (std::array<int16_t, 4>{3, -3, 4, 5}));
  EXPECT_EQ(rect(100), (std::array<int16_t, 4>{0, 0, 10, 10}));
  EXPECT_EQ(rect(101), (std::array<int16_t, 4>{1, 1, 5, 5}));
  EXPECT_EQ(g().shared_data.cut_cen_idx, 430) << "the start index is not advanced";
  // Near the end of the centre table the rest is left out.
  g().shared_data.cut_cen_idx = 434;
  // Only the first centre pair still fits, at 434 and 435. The second is dropped, yet its pattern
  // 201 is cut as usual.
  r().image_ptn_set_name_png(gl(), "set", 30, tbl, 200, 30, 120);
  EXPECT_EQ(c[434], 3);
  EXPECT_EQ(c[435], -3);
  EXPECT_EQ(rect(201), (std::array<int16_t, 4>{1, 1, 5, 5}));
}

TEST_F(SheetLoad, TheSystemSetLoadsFiveSheetsWithTheirPatterns) {
  for (const char* f : {"set_006", "set_005", "set_019", "set_025", "set1_025"}) assets.sheet(f);
  start();
  r().char_font_set(gl(), 1 | 2);
  for (int s : {52, 44, 31, 59, 39}) EXPECT_EQ(slot(s), s) << s;
  for (int d = 0; d < 10; ++d) EXPECT_EQ(rect(d), (std::array<int16_t, 4>{int16_t(1 + 28 * d), 1, 27, 37})) << d;
  EXPECT_EQ(r().ptn_img(357), 52);
  EXPECT_EQ(r().ptn_img(358), 44);
  EXPECT_EQ(r().ptn_img(399), 31);
  EXPECT_EQ(r().ptn_img(403), 59);
  EXPECT_EQ(gl().image_ptn[1], 49);
  // Every image number takes its pattern word: townspeople an animation
  // row, a closed treasure box its fixed 48 x 48 object cut.
  EXPECT_EQ(gl().image_ptn[3], 50);
  EXPECT_EQ(gl().image_ptn[13], 20);
  // The word is above 32767 and so negative as int16_t; the cast brings back 0x8000 + 198. The low
  // part is a row of chr_ptn, six values each, whose third value is the width.
  EXPECT_EQ(static_cast<uint16_t>(gl().image_ptn[62]), 0x8000 + 198);
  EXPECT_EQ(Tables::chr_ptn[6 * 198 + 2], 48);

}

TEST_F(SheetLoad, APictureFromMemoryUsesOnlyTheGivenBytes) {
  start();
  const auto png = AssetFolder::png(6, 5);
  // The stated size is 1000 bytes more than the vector holds and must be limited to it.
  EXPECT_EQ(r().image_set(gl(), png, 3, static_cast<int>(png.size()) + 1000), 3);
  EXPECT_EQ(r().get_image_size(gl(), 3, 1), 5);
  EXPECT_EQ(gl().img_type_tbl[3], 1);
  // Twenty bytes end inside the PNG header, so decoding fails, and the picture loaded before is
  // gone from the slot too.
  EXPECT_EQ(r().image_set(gl(), png, 3, 20), -1);
  EXPECT_EQ(slot(3), -1);
  EXPECT_FALSE(r().tex_tbl[3]);
}

}  // namespace
