// The menu drawing helpers: digit counts and digit strings, item icons,
// character names, dashes, page tabs, the menu background and the delayed
// 2D effect slots.
#include <gtest/gtest.h>

#include "core/core.h"
#include "menu/menu_draw_fixture.h"
#include "render/text_probe.h"

namespace {

class MenuDrawHelpersTest : public MenuDrawFixture {};

TEST_F(MenuDrawHelpersTest, DigitCountsAndLargeDigitStrings) {
  struct Keta {
    int64_t v;
    int num_keta, kazu_keta;
  };
  const Keta cases[] = {{0, 1, 0},  {9, 1, 1},          {10, 2, 2},       {99999, 5, 5}, {100000, 6, 6},
                        {1000000, 6, 7}, {-42, 1, 2}, {-1, 1, 1}};
  for (const Keta& c : cases) {
    EXPECT_EQ(md().get_num_keta(gl(), c.v), c.num_keta) << c.v;
    EXPECT_EQ(md().kazu_keta_get(gl(), c.v), c.kazu_keta) << c.v;
  }
  EXPECT_EQ(md().get_str_large_numL(gl(), 7, 3), "007");
  EXPECT_EQ(md().get_str_large_numL(gl(), 1234, 2), "1234");
  EXPECT_EQ(md().get_str_large_numL(gl(), 0, 0), "0");
  EXPECT_EQ(md().get_str_large_numL(gl(), -5, 1), "5") << "no sign, no glyph outside the table";
  t.g().japan = true;
  EXPECT_EQ(md().get_str_large_numL(gl(), 7, 3), "００７");
}

TEST_F(MenuDrawHelpersTest, ItemIconsByRange) {
  const std::pair<int, int> cases[] = {{0, 82},     {99, 82},   {100, 80}, {259, 80}, {260, 86}, {357, 86},
                                       {358, 74},  {465, 272}, {537, 272}, {538, -1}, {-1, -1},  {9999, -1}};
  for (auto [item, icon] : cases) EXPECT_EQ(md().get_item_icon(item), icon) << item;
}

TEST_F(MenuDrawHelpersTest, CharacterNamesKeepTheEnteredNamesInBothLanguages) {
  gl().ply_name_tbl[2] = "Rina";
  for (bool ja : {false, true}) {
    t.g().japan = ja;
    EXPECT_EQ(md().get_chr_name(gl(), 2), "Rina");
    EXPECT_EQ(md().get_chr_name(gl(), -1), "") << "a negative character has no name";
    EXPECT_EQ(md().get_chr_name(gl(), 100000), "");
  }
}

TEST_F(MenuDrawHelpersTest, DashesRunLeftFromTheFirst) {
  md().minus_draw_str(gl(), 300, 100, 3, 1, 8, 16);
  std::vector<float> xs;
  for (const DrawnGlyph& d : queued_glyphs(r()))
    if (d.ch == "-") xs.push_back(d.x);
  // Type 8 draws a shadow first: two glyphs per dash.
  ASSERT_EQ(xs.size(), 6u);
  EXPECT_NEAR(xs[1], 300, 1.5);
  EXPECT_NEAR(xs[3], 284, 1.5);
  EXPECT_NEAR(xs[5], 268, 1.5);
}

TEST_F(MenuDrawHelpersTest, PageTabsAndTheSlideBar) {
  ptn(179, 0, 0, 100, 20);
  // One tab is centred on x; the current tab is pulse-filled.
  md().page_window_draw(gl(), 480, 600, 100, 120, 1, 0, 0, 960);
  auto q = quads(kSlot);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].x0, 430);
  EXPECT_FLOAT_EQ(q[0].y0, 598);
  EXPECT_NEAR(q[0].x1 - q[0].x0, 98, 0.01) << "zoom 100 * 100 / 100 - 2 percent";
  const int fills = r().req_cnt - 1;
  EXPECT_EQ(fills, 1) << "the pulse fill of the current tab";

  // Sliding: three tabs, the green bar a third of the way; no pulse fill.
  begin();
  md().page_window_draw(gl(), 480, 600, 100, 120, 3, 1, -320, 960);
  EXPECT_EQ(quads(kSlot).size(), 3u);
  int bars = 0;
  for (int i = 0; i < r().req_cnt; ++i) {
    if (r().req_flg[static_cast<size_t>(i)] & 1) continue;
    ++bars;
    // L = 480 - 50 - 120 = 310; the bar at L + 120 + 6 + s, s = 39 (the
    // divisions truncate on the way).
    EXPECT_FLOAT_EQ(r().req_vert[static_cast<size_t>(i)][0].x - t.g().core.draw_ofx, 475);
    EXPECT_FLOAT_EQ(r().req_col[static_cast<size_t>(i)][0].color().g, 1.0f);
  }
  EXPECT_EQ(bars, 1);

  // A tab picture that is not loaded: nothing stretched, no division by 0.
  begin();
  ptn(179, 0, 0, 0, 0);
  md().page_window_draw(gl(), 480, 600, 100, 120, 2, 0, 10, 0);
  EXPECT_TRUE(quads(kSlot).empty());
}

TEST_F(MenuDrawHelpersTest, MenuBackgroundTilesTheScreen) {
  ptn(89, 0, 0, 96, 96);
  md().draw_menu_back(gl());
  const auto q = quads(kSlot);
  ASSERT_EQ(q.size(), 70u) << "10 x 6 tiles and a seventh row";
  EXPECT_FLOAT_EQ(q[69].x0, 864);
  EXPECT_FLOAT_EQ(q[69].y0, 576);
  EXPECT_FLOAT_EQ(q[69].y1, 576 + 64) << "the last row is cut 32 pixels short";

  // Without the tile picture only the gradient and the frame are drawn.
  begin();
  ptn(89, 0, 0, 96, 96, 53);
  md().draw_menu_back(gl());
  EXPECT_TRUE(quads(kSlot).empty());
}

}  // namespace
