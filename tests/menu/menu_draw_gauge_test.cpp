// Bar gauges, the volume slider and the menu information panel.
#include <gtest/gtest.h>

#include "menu/menu_draw_fixture.h"
#include "render/text_probe.h"

namespace {

class MenuDrawGaugeTest : public MenuDrawFixture {
 protected:
  void SetUp() override {
    MenuDrawFixture::SetUp();
    ptn(161, 0, 0, 100, 10);   // percentage gauge frame
    ptn(192, 0, 20, 100, 10);  // its bar, colour 0
    ptn(217, 0, 40, 120, 10);  // colour 4 frame
    ptn(218, 0, 60, 120, 10);  // colour 4 bar, cut to pixels
    ptn(91, 0, 80, 250, 40);   // slider bar
    ptn(30, 0, 0, 54, 44);     // slider knob
  }
  // Widths of the quads of the bar at source y.
  std::vector<float> bar_widths(int src_y) {
    std::vector<float> w;
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      if ((r().req_flg[k] & 1) == 0) continue;
      if (std::abs(r().req_uv[k][0].y - (1.0f - src_y / 128.0f)) > 1e-4f) continue;
      w.push_back(r().req_vert[k][2].x - r().req_vert[k][0].x);
    }
    return w;
  }
};

TEST_F(MenuDrawGaugeTest, PercentageGaugeShowsTinyValuesAndTheFullBar) {
  struct Case {
    int64_t num, max;
    int col;
    std::vector<float> want;  // bar widths drawn
  };
  const Case cases[] = {
      {1, 1000, 0, {2}},        // a 2 % bar, not 0
      {0, 1000, 0, {}},         // no bar
      {999, 1000, 0, {99}},     // truncated
      {1000, 1000, 0, {100}},   // full
      {5, 0, 0, {}},            // no maximum: the frame only
      {1, 100000, 4, {8}},      // colour 4: at least 8 pixels
      {0, 100, 4, {}},          // colour 4, 0: no bar
      {50, 100, 4, {59}},       // half of 120 pixels: the 16.16 steps truncate
      {7, 7, 4, {120}},         // full
      {1500, 1000, 0, {100}},   // above the maximum: full, no further
      {9, 7, 4, {120}},
  };
  for (const Case& c : cases) {
    begin();
    md().stat_gage_draw(gl(), c.num, c.max, 10, 10, c.col);
    EXPECT_EQ(bar_widths(c.col == 4 ? 60 : 20), c.want) << c.num << "/" << c.max << " colour " << c.col;
  }
  // Colours without patterns draw nothing at all.
  for (int col : {-1, 2, 5, 6}) {
    begin();
    md().stat_gage_draw(gl(), 5, 10, 10, 10, col);
    EXPECT_EQ(r().req_cnt, 0) << col;
  }
}

TEST_F(MenuDrawGaugeTest, StretchedGaugeWithoutItsPictureDrawsNothingStretched) {
  // Colour 0 of the stretchable gauge: frame 320..322, bar 314 and 315.
  for (int p = 320; p <= 322; ++p) ptn(p, 0, 0, 8, 10, 53);  // slot 53 is empty
  ptn(314, 0, 0, 4, 10, 53);
  ptn(315, 0, 0, 4, 10, 53);
  md().stat_gage_draw2(gl(), 50, 100, 0, 0, 0, 200);
  EXPECT_EQ(r().req_cnt, 0);

  // Loaded: a fill of at most one pixel draws only the bar's left end.
  begin();
  for (int p = 320; p <= 322; ++p) ptn(p, 0, 0, 8, 10);
  ptn(314, 10, 20, 4, 10);
  ptn(315, 20, 20, 4, 10);
  md().stat_gage_draw2(gl(), 1, 1000, 0, 0, 0, 200);
  auto q = quads(kSlot);
  ASSERT_EQ(q.size(), 4u) << "three frame pieces and the left end";
  EXPECT_FLOAT_EQ(q[1].x1 - q[1].x0, 184) << "the middle piece stretched to width - 2 caps";
  EXPECT_FLOAT_EQ(q[3].x1 - q[3].x0, 4);
  begin();
  md().stat_gage_draw2(gl(), 100, 100, 0, 0, 0, 200);
  q = quads(kSlot);
  ASSERT_EQ(q.size(), 5u);
  EXPECT_FLOAT_EQ(q[3].x1 - q[3].x0, 194) << "a full bar spans width - 6";
  begin();
  md().stat_gage_draw2(gl(), 250, 100, 0, 0, 0, 200);
  q = quads(kSlot);
  ASSERT_EQ(q.size(), 5u);
  EXPECT_FLOAT_EQ(q[3].x1 - q[3].x0, 194) << "a value above the maximum fills the gauge, no further";
}

TEST_F(MenuDrawGaugeTest, SliderBarAndKnob) {
  struct Case {
    int num;
    std::vector<float> bar;
    float knob_x;
  };
  const Case cases[] = {{0, {}, 100 - 27},
                        {1, {5}, 100 + 5 - 27},
                        {100, {502}, 100 + 502 - 27},
                        {130, {502}, 100 + 502 - 27},  // above the maximum: the knob stays at the end
                        {-5, {}, 100 - 27}};
  for (const Case& c : cases) {
    begin();
    md().vol_gage_draw(gl(), c.num, 100, 100, 50, 504);
    EXPECT_EQ(bar_widths(80), c.bar) << c.num;
    const auto q = quads(kSlot);
    ASSERT_FALSE(q.empty());
    EXPECT_FLOAT_EQ(q.back().x0, c.knob_x) << c.num;
  }
}

TEST_F(MenuDrawGaugeTest, HunterRankFromExperience) {
  struct Case {
    int32_t exp;
    int rank;
    int32_t next;
  };
  const Case cases[] = {{0, 0, 100}, {99, 0, 1}, {100, 1, 200}, {29999, 6, 1}, {30000, 7, -1}, {65535, 7, -1}};
  for (const Case& c : cases) {
    int rank = -9;
    int32_t next = -9;
    MenuDraw::hunter_rank_of(c.exp, rank, next);
    EXPECT_EQ(rank, c.rank) << c.exp;
    EXPECT_EQ(next, c.next) << c.exp;
  }
}

TEST_F(MenuDrawGaugeTest, InformationPanelKeepsTheStoredRankAndReadsTheWholeBalance) {
  gl().scr_hensu[1257] = static_cast<int16_t>(40000);  // read unsigned: above 30000
  gl().scr_hensu[26] = 2;
  gl().kakin_hensu[0] = 0x2345;  // 74,565 points: low word, then high word
  gl().kakin_hensu[1] = 1;
  md().time_gold_draw(gl(), 830, 467, 1);
  EXPECT_EQ(gl().scr_hensu[26], 7);
  std::string text;
  for (const DrawnGlyph& d : queued_glyphs(r())) text += d.ch;
  EXPECT_NE(text.find("Max "), std::string::npos);
  // Digits are drawn one by one from the last, each after its shadow.
  EXPECT_NE(text.find("5566554477"), std::string::npos) << text;
  EXPECT_EQ(r().old_font_size, 24);

  // The rank window alone.
  begin();
  gl().scr_hensu[1257] = 99;
  md().time_gold_draw(gl(), 840, 491, -1);
  EXPECT_EQ(gl().scr_hensu[26], 0);
  text.clear();
  for (const DrawnGlyph& d : queued_glyphs(r())) text += d.ch;
  EXPECT_EQ(text.find("Max"), std::string::npos);
  EXPECT_NE(text.find(" E"), std::string::npos);
}

}  // namespace
