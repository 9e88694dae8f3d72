// Windows and frames: the frame groups by mode bit, stretch geometry and
// brightness, the second frame style, the menu portrait, the message band,
// the cursor pulse and the clip stack. Every case draws a small screen from a
// fixture system sheet and reads back the layer mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "render/render.h"
#include "render/window_fixture.h"
#include "support/test_game.h"

namespace {

using namespace window_fixture;

// ---- frame groups ------------------------------------------------------------------

TEST(WindowStretch, PercentFollowsTheIntegerRule) {
  // The expected values are the percentage rounded up: 29200 / 22 = 1327.27 gives 1328, while
  // 23800 / 4 is exact and stays 5950. A stretched piece thus covers its length instead of leaving
  // a gap. A pattern size of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(Windows::win_par(292, 22), 1328);
  EXPECT_EQ(Windows::win_par(142, 22), 646);
  EXPECT_EQ(Windows::win_par(960, 948), 102);
  EXPECT_EQ(Windows::win_par(50, 0), 0);
  EXPECT_EQ(Windows::win_par(238, 4), 5950);
}

// Compares the complete list of patterns in drawing order, so a missing, extra or reordered piece
// fails. kPlain stands for a fill drawn without texture, and it comes first because the frame
// pieces must lie over it.
TEST_F(WindowTest, ModeBitsPickTheFirstMatchingGroup) {
  struct Case {
    int mode, set;
    std::vector<int> want;
  };
  // The set number changes only some groups: under 0x10, set 6 swaps fill 120 for 197, set 9 for
  // 329, and set 11 drops the fill but keeps the frame.
  const std::vector<Case> cases = {
      {0x01, 0, {kPlain, 169, 180, 182, 181, 170, 176, 172, 183, 174, 184}},
      {0x81, 0, {120, 169, 180, 182, 181, 170, 176, 172, 183, 174, 184}},
      {0x80, 11, {169, 180, 182, 181, 170, 176, 172, 183, 174, 184}},
      {0x04, 0, {kPlain, 196, 196}},
      {0x04, 1, {kPlain, 195, 195}},
      {0x14, 0, {kPlain, 196, 196}},  // 0x04 comes before 0x10
      {0x400, 0, {kPlain}},
      {0x08, 3, {124, 169, 171, 177, 181, 170, 176, 172, 183, 174}},
      {0x10, 0, {120, 178, 171, 177, 175, 170, 176, 172, 174}},
      {0x10, 6, {197, 178, 171, 177, 175, 170, 176, 172, 174}},
      {0x10, 9, {329, 178, 171, 177, 175, 170, 176, 172, 174}},
      {0x10, 11, {178, 171, 177, 175, 170, 176, 172, 174}},
      {0x20, 0, {kPlain, 178, 171, 177, 175, 170, 176, 172, 174}},
      {0x200, 0, {178, 171, 177, 175, 170, 176, 172, 174}},
      {0x100, 0, {246, 247, 249, 248, 250, 252, 251, 253}},
      {0x40, 0, {kPlain}},
      {0x800, 8, {122, 305, 307, 309, 311, 306, 310, 312, 308}},
      {0x1000, 0, {196, 196, 312, 308}},
      {0x40000, 0, {121, 138, 139, 195, 195}},
      {0x2000, 0, {121, 139, 195, 195}},
      {0x20000, 0, {121, 138, 195, 195}},
      {0x100000 | 0x4000 | 0x8000, 0, {}},  // no group bit: nothing
  };
  for (const auto& c : cases) {
    // Each case is flushed on its own; flush() also begins a new request list, so no quads carry
    // over into the next case.
    r().window_draw(gl(), 100, 50, 300, 150, c.mode, c.set, 100);
    EXPECT_EQ(ptns(flush()), c.want) << "mode 0x" << std::hex << c.mode << " set " << std::dec << c.set;
  }
}

// The edges start 4 pixels in from the window's side, not at the end of the 22-pixel corners, so
// they run over the corners. For width 300 that leaves 300 - 8 = 292, and the rounded-up 1328 %
// gives 22 * 13.28 = 292.16.
TEST_F(WindowTest, StandardFrameStretchesEdgesBetweenCorners) {
  r().window_draw(gl(), 100, 50, 300, 150, 0x10, 0, 100);
  const auto q = flush();
  // Fill: 292 x 142 inside, the 10-pixel pattern at P(292, 10) = 2920 %.
  expect_rect(find(q, 120), 104, 54, 10 * 29.20f, 10 * 14.20f, "fill");
  expect_rect(find(q, 178), 100, 50, 22, 22, "top left");
  expect_rect(find(q, 171), 378, 50, 22, 22, "top right");
  expect_rect(find(q, 177), 378, 178, 22, 22, "bottom right");
  expect_rect(find(q, 175), 100, 178, 22, 22, "bottom left");
  expect_rect(find(q, 170), 104, 50, 22 * 13.28f, 22, "top edge at 1328 %");
  expect_rect(find(q, 176), 104, 178, 22 * 13.28f, 22, "bottom edge");
  expect_rect(find(q, 172), 100, 54, 22, 22 * 6.46f, "left edge at 646 %");
  expect_rect(find(q, 174), 378, 54, 22, 22 * 6.46f, "right edge");
  for (const auto& d : q) expect_col(d.top, {1, 1, 1, 1}, "full brightness");
}

TEST_F(WindowTest, DimmedAndPulsingFillsLeaveTheFrameAtItsGreyLevel) {
  gl().sysTim = 7;  // pulse step 3: 62
  struct Case {
    int mode, rgb_alpha;
    float fill, frame;
  };
  // The products are cut to whole percents: 80 * 62 / 100 = 49.6 becomes 49. The frame follows
  // rgb_alpha alone, so in that case it reads 0.8 while the fill reads 0.49.
  const std::vector<Case> cases = {
      {0x8010, 100, 0.30f, 1.0f},    // dimmed: the fill at 30 %
      {0xC010, 100, 0.31f, 1.0f},    // pulsing and dimmed: half the pulse
      {0x4010, 80, 0.49f, 0.8f},     // pulsing: 80 * 62 / 100
      {0x100010, 100, 1.0f, 1.0f},   // blink: (7 / 2) is odd, so 100
      {0x108010, 100, 0.30f, 1.0f},  // blinking and dimmed: 30
  };
  for (const auto& c : cases) {
    r().window_draw(gl(), 100, 50, 300, 150, c.mode, 0, c.rgb_alpha);
    const auto q = flush();
    // Stops the test here if the fill is missing, since the next line dereferences the pointer.
    ASSERT_NE(find(q, 120), nullptr);
    EXPECT_NEAR(find(q, 120)->top.r, c.fill, kByteTol) << "fill, mode 0x" << std::hex << c.mode;
    EXPECT_NEAR(find(q, 178)->top.r, c.frame, kByteTol) << "frame, mode 0x" << std::hex << c.mode;
  }
  gl().sysTim = 4;  // (4 / 2) even: the blink is at 50
  r().window_draw(gl(), 100, 50, 300, 150, 0x100010, 0, 100);
  EXPECT_NEAR(find(flush(), 120)->top.r, 0.5f, kByteTol);
}

TEST_F(WindowTest, GradientsShadeTheColourSet) {
  // An rgb_alpha of 50 halves the three colour channels but not the opacity, hence the factor with
  // alpha 1. The red 0x4C = 76 reads back as about 0.149, and the alpha stays 0.75.
  r().window_draw(gl(), 100, 50, 300, 150, 0x01, 0, 50);
  auto q = flush();
  expect_rect(&q.at(0), 102, 52, 296, 146, "panel gradient inside the frame");
  expect_col(q[0].top, rgba(0x4CCDFF, 0.75f) * plat::Color(0.5f, 0.5f, 0.5f, 1), "top, channels at 50 %");
  expect_col(q[0].bottom, rgba(0x0072CD, 0.75f) * plat::Color(0.5f, 0.5f, 0.5f, 1), "bottom");
  EXPECT_NEAR(q[1].top.r, 0.5f, kByteTol) << "frame pieces at rgb_alpha";

  r().window_draw(gl(), 100, 50, 300, 150, 0x04, 2, 50);
  q = flush();
  expect_rect(&q.at(0), 100, 50, 300, 150, "plain gradient over the whole window");
  expect_col(q[0].top, rgba(0x260E36, 0.75f), "plain colours are not scaled");
  // 30000 / 948 = 31.6 is rounded up to 32 %, so the rule is 303.36 wide and reaches slightly past
  // the 300-pixel window. Its y is 50 + 150 - 4 = 196.
  expect_rect(&q.at(2), 100, 196, 948 * 0.32f, 4, "bottom rule at P(300, 948) = 32 %");

  r().window_draw(gl(), 100, 50, 300, 150, 0x20, 0, 50);
  q = flush();
  expect_col(q[0].top, rgba(0x36007F, 0.8f), "purple band top");
  expect_col(q[0].bottom, rgba(0x000000, 0.8f), "black bottom");
  EXPECT_NEAR(q[1].top.r, 1.0f, kByteTol) << "0x20 frames are always at 100";

  r().window_draw(gl(), 100, 50, 300, 150, 0x40, 0, 100);
  q = flush();
  expect_col(q.at(0).top, rgba(0, 127 / 255.f), "0x40 plain: black at alpha 0x7F");
  // Time 0 puts the pulse on its first step, 100, so the colour expected below does not depend on
  // how many frames the game has run.
  gl().sysTim = 0;
  r().window_draw(gl(), 100, 50, 300, 150, 0x4040, 0, 100);
  q = flush();
  expect_col(q.at(0).top, plat::Color(93 / 255.f, 124 / 255.f, 1.0f, 127 / 255.f), "0x40 lit by the pulse");
}

TEST_F(WindowTest, LargeThinAndTabFrames) {
  // Large edges start 31 pixels in, under the last 4 pixels of the 35-pixel corners. The lengths
  // left are 300 - 62 = 238 across and 150 - 62 = 88 down.
  r().window_draw(gl(), 100, 50, 300, 150, 0x100, 0, 40);
  auto q = flush();
  expect_rect(find(q, 247), 365, 50, 35, 35, "large top right");
  expect_rect(find(q, 250), 131, 50, 4 * 59.50f, 4, "top at P(238, 4)");
  expect_rect(find(q, 253), 365, 81, 4, 4 * 22.0f, "right at P(88, 4)");
  EXPECT_NEAR(find(q, 246)->top.r, 1.0f, kByteTol) << "large frames ignore rgb_alpha";

  // With 60 - 62 = -2 there is no length left for an edge in either direction, so only the four
  // corners are expected.
  r().window_draw(gl(), 100, 50, 60, 60, 0x100, 0, 100);  // too small for edges
  EXPECT_EQ(ptns(flush()), (std::vector<int>{246, 247, 249, 248}));

  r().window_draw(gl(), 100, 50, 300, 150, 0x800, 8, 100);
  q = flush();
  expect_rect(find(q, 306), 110, 50, 280, 10, "thin top scaled to wh - 20");
  expect_rect(find(q, 308), 390, 60, 10, 130, "thin right scaled to ht - 20");

  // The body lies 7 pixels in from the sides and 8 from top and bottom: 300 - 14 = 286 by 150 - 16
  // = 134. The rules start 21 pixels in, just under the 23-pixel caps, and are 300 - 42 = 258
  // long.
  r().window_draw(gl(), 100, 50, 300, 150, 0x40000, 0, 100);
  q = flush();
  expect_rect(find(q, 121), 107, 58, 286, 134, "tab body");
  expect_rect(find(q, 138), 100, 50, 23, 40, "left cap");
  expect_rect(find(q, 139), 377, 50, 23, 40, "right cap");
  expect_rect(find(q, 195, 0), 121, 53, 258, 4, "upper tab rule");
  expect_rect(find(q, 195, 1), 121, 189, 258, 4, "lower tab rule");

  // Only the open side loses its inset. The body grows to 300 - 7 = 293 and the rules to 300 - 21
  // = 279, while the right end stays where the closed tab has it.
  r().window_draw(gl(), 100, 50, 300, 150, 0x2000, 0, 100);
  q = flush();
  expect_rect(find(q, 121), 100, 58, 293, 134, "open on the left: body from x");
  expect_rect(find(q, 195), 100, 53, 279, 4, "rule from x");
}

TEST_F(WindowTest, UnloadedSheetDrawsNothing) {
  // An image entry of -1 marks the sheet as not loaded. Both modes drawn below give quads when it
  // is loaded, so an empty list shows that the drawing was skipped.
  t.g().shared_data.all_img[52] = -1;
  r().window_draw(gl(), 100, 50, 300, 150, 0x10, 0, 100);
  r().window_draw3(gl(), 100, 50, 300, 150, 0x20);
  EXPECT_TRUE(flush().empty());
}

TEST_F(WindowTest, SecondFrameStyle) {
  struct Case {
    int mode;
    std::vector<int> want;
  };
  // 0x1000 draws the fill alone and 0x800 the frame alone. Adding 0x4000 to 0x1000 changes the
  // fill from 29 to 20, the one that 0x40 uses.
  const std::vector<Case> cases = {
      {0x20, {29, 21, 23, 26, 28, 22, 27, 24, 25}},
      {0x40, {20, 12, 14, 17, 19, 13, 18, 15, 16}},
      {0x1000, {29}},
      {0x5000, {20}},
      {0x800, {21, 23, 26, 28, 22, 27, 24, 25}},
      {0x10, {}},
  };
  for (const auto& c : cases) {
    r().window_draw3(gl(), 100, 50, 300, 200, c.mode);
    EXPECT_EQ(ptns(flush()), c.want) << "mode 0x" << std::hex << c.mode;
  }
  // The fill is inset by 5 on each side: 290 / 52 + 0.009 = 5.5859 is cut to 558 %, and 190 / 52 +
  // 0.009 = 3.6628 to 366 %. The edges fill the space between the 28-pixel corners, 300 - 56 = 244
  // across and 200 - 56 = 144 down.
  r().window_draw3(gl(), 100, 50, 300, 200, 0x8020);
  const auto q = flush();
  expect_rect(find(q, 29), 105, 55, 52 * 5.58f, 52 * 3.66f, "fill at int((290 / 52 + 0.009) * 100)");
  expect_rect(find(q, 23), 372, 50, 28, 28, "top right");
  expect_rect(find(q, 22), 128, 50, 4 * 61.00f, 28, "top edge at int((244 * 0.25 + 0.009) * 100)");
  expect_rect(find(q, 24), 100, 78, 28, 4 * 36.00f, "left edge");
  EXPECT_NEAR(q[0].top.r, 0.30f, kByteTol) << "0x8000: grey 30";
}

// ---- bands -------------------------------------------------------------------------------

TEST_F(WindowTest, MessageBandAndNameWindow) {
  // No height is given here, and the band reaches the bottom of the screen: 640 - 480 = 160.
  r().msg_window_draw(gl(), 0, 480);
  auto q = flush();
  ASSERT_EQ(q.size(), 3u);
  expect_rect(&q[0], 0, 480, 960, 160, "band");
  expect_col(q[0].top, rgba(0x38495A, 0.7f), "band top");
  expect_col(q[0].bottom, rgba(0x1E2533, 0.7f), "band bottom");
  // The rules are stretched by P(960, 948) = 102 % and cut at the screen's edge.
  expect_rect(&q[1], 0, 480, 960, 4, "upper rule");
  expect_rect(&q[2], 0, 636, 960, 4, "lower rule");

  r().msg_window_draw2(gl(), 0, 0, 0, 640);
  // The quads returned by flush() live until the end of this full statement, so the pointer is
  // good during the call but must not be kept. at() throws if fewer than three quads were drawn.
  expect_rect(&flush().at(2), 0, 636, 960, 4, "given height");

  r().name_window_draw(gl(), 10, 432, 1, 1);
  q = flush();
  expect_rect(&q.at(0), 12, 434, 362, 48, "366 x 52 whatever the size asked");
  expect_col(q[0].top, rgba(0x000E61, 0.75f), "colour set 7");
}

TEST_F(WindowTest, MenuPortraitPlacesFacePatches) {
  sheet(36, 1024, 1024);
  for (int k = 0; k < 21; ++k) pattern(483 + k, 36, 20, 10);  // face patches
  // This must come after the loop, which also sets patterns 491 and 503, but to the patch size of
  // 20 x 10.
  pattern(491, 36, 100, 30);                                   // bodies of modes 0 and 1
  pattern(503, 36, 100, 30);
  // Character 1, mode 0: body 483 + 8 = 491; eyes 485 + (2 - 1), mouth 485 + 2 + 7.
  r().menu_bup_draw_sub(gl(), 400, 600, 1, 0, 2, 1, 10, -2);
  auto q = flush();
  ASSERT_EQ(ptns(q), (std::vector<int>{491, 486, 494}));
  // A patch is placed by its sheet position relative to the body's corner. Pattern 491 lies at
  // column 11, row 15, so bx = 352 and by = 480. The eyes then land at x = 400 + 5 - 352 + 71 =
  // 124 and y = 600 - 480 + 85 = 205; the 5 is half of the extra width of 10.
  const int bx = 32 * (491 % 32), by = 32 * (491 / 32);
  expect_rect(&q[0], 400, 600, 110, 30, "body widened by ofs_w");
  expect_rect(&q[1], 400 + 5 - bx + 71, 600 - by + 85, 20, 10, "eyes at the sheet offset");
  expect_rect(&q[2], 400 + 5 - bx + 84, 600 - by + 121, 20, 10, "mouth");
  EXPECT_NEAR(q[0].top.r, 0.5f, kByteTol) << "gray_flg 1";
  EXPECT_NEAR(q[1].top.r, 0.5f, kByteTol) << "patches share the body's grey";

  // A blush value of 85 or more swaps the eyes: hyoujyou + 3, or 3 for none.
  gl().scr_hensu[39] = 90;
  // Expression 2 becomes 2 + 3 = 5, so the eyes are 485 + 5 = 490. The next call, with expression
  // 0, uses 485 + 3 = 488 and draws no mouth.
  r().menu_bup_draw_sub(gl(), 700, 600, 1, 1, 2, 0, 0, -1);
  EXPECT_EQ(ptns(flush()), (std::vector<int>{503, 490, 493}));
  r().menu_bup_draw_sub(gl(), 700, 600, 1, 1, 0, 0, 0, -1);
  EXPECT_EQ(ptns(flush()), (std::vector<int>{503, 488}));

  // All three calls share one flush, so the empty list covers each of them.
  r().menu_bup_draw_sub(gl(), 300, 200, 2, 0, 2, 0, 0, -1);  // character 2's sheet is not loaded
  r().menu_bup_draw_sub(gl(), 300, 200, 7, 0, 2, 0, 0, -1);  // no such character
  r().menu_bup_draw_sub(gl(), 300, 200, -1, 0, 2, 0, 0, -1);
  EXPECT_TRUE(flush().empty());
}

// ---- cursor pulse --------------------------------------------------------------------------

TEST(WindowPulse, StepsThroughTheTable) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  EXPECT_EQ(r.icade_col_par_get_sub(2, 7), 62);
  const int want[] = {100, 87, 75, 62, 50, 50, 62, 75, 87, 100};
  // Twenty steps run through the ten entries twice, which checks the wrap back to the start. The
  // table begins and ends at 100 and holds 50 for two steps in the middle.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.icade_col_par_get_sub(1, i), want[i % 10]) << i;
  EXPECT_EQ(r.icade_col_par_get_sub(0, 3), 62) << "a zero wait counts one step per frame";
  // The first and the last entry are both 100, so this fixes the value but not which end a time of
  // -1 falls on.
  EXPECT_EQ(r.icade_col_par_get_sub(1, -1), 100) << "negative times stay in the table";
  // The result fits a wait of 2: 9 / 2 = 4 selects the entry 50, whereas a wait of 1 would select
  // entry 9, which is 100.
  t.gl().sysTim = 9;
  EXPECT_EQ(r.icade_col_par_get(), 50);
}

// ---- clip rectangle ----------------------------------------------------------------------------

struct ClipCase {
  // Device width at a fixed height of 640, so the scale stays 1. A width of 1136 adds (1136 - 960)
  // / 2 = 88 visible pixels on each side, and x then runs from -88 to 1048.
  int pixel_w;
  int x, y, sx, sy;
  // Expected x, y, width and height after limiting.
  std::array<int, 4> want;
};

// Limiting keeps the part of the rectangle that is on screen, so moving the left edge also
// shortens the width. From x = -100 with width 200 the right edge is 100; this leaves 0 with width
// 100, or -88 with width 188 on the wide screen.
TEST(ClipRect, LimitedToTheScreen) {
  const std::vector<ClipCase> cases = {
      {960, -100, 0, 200, 50, {0, 0, 100, 50}},
      {960, 900, 600, 300, 100, {900, 600, 60, 40}},
      {960, 10, 20, 30, 40, {10, 20, 30, 40}},
      {1136, -100, 0, 200, 50, {-88, 0, 188, 50}},  // wide screen: the side margin is on screen
      {1136, -88, 0, 1136, 640, {-88, 0, 1136, 640}},
  };
  for (const auto& c : cases) {
    // The screen size is given when the game is constructed, so every case needs its own.
    TestGame t("ja", c.pixel_w, 640);
    t.start();
    Render& r = t.g().render;
    r.setClip(c.x, c.y, c.sx, c.sy);
    EXPECT_EQ((std::array<int, 4>{r.clip_x, r.clip_y, r.clip_w, r.clip_h}), c.want)
        << c.pixel_w << ": " << c.x << ", " << c.y << ", " << c.sx << ", " << c.sy;
  }
}

TEST(ClipStack, PushAndPopNeverLeaveTheTenEntries) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  r.setClip(0, 0, 960, 640);
  r.setClipPop();  // empty: nothing changes
  EXPECT_EQ(r.save_clip_idx, 0);
  EXPECT_EQ((std::array<int, 4>{r.clip_x, r.clip_y, r.clip_w, r.clip_h}), (std::array<int, 4>{0, 0, 960, 640}));

  // Each entry gets its own position and width, so the pops further down can tell exactly which
  // one came back.
  for (int i = 0; i < 10; ++i) {
    r.setClip(i, i, 100 + i, 50);
    r.setClipPush();
  }
  EXPECT_EQ(r.save_clip_idx, 10);
  r.setClip(500, 500, 10, 10);
  r.setClipPush();  // the eleventh is refused
  EXPECT_EQ(r.save_clip_idx, 10);
  EXPECT_EQ(r.clip_x, 500) << "a refused push leaves the clip as it is";

  // Entries return last in, first out, beginning with {9, 9, 109, 50}. This also proves that the
  // refused push overwrote none of them.
  for (int i = 9; i >= 0; --i) {
    r.setClipPop();
    EXPECT_EQ((std::array<int, 4>{r.clip_x, r.clip_y, r.clip_w, r.clip_h}),
              (std::array<int, 4>{i, i, 100 + i, 50}))
        << "entry " << i;
  }
  EXPECT_EQ(r.save_clip_idx, 0);
  // One pop too many must leave both the index and the clip alone, so entry 0 remains in force.
  r.setClipPop();
  EXPECT_EQ(r.save_clip_idx, 0);
  EXPECT_EQ(r.clip_x, 0);
}

TEST_F(WindowTest, ClipCutsFramePieces) {
  // Saves the clip in force so that the pop below can bring it back. That pop comes before the
  // flush, yet the pieces are still cut: clipping happens when a piece is requested, not when the
  // mesh is built.
  r().setClipPush();
  r().setClip(100, 50, 150, 150);
  r().window_draw(gl(), 100, 50, 300, 150, 0x10, 0, 100);
  r().setClipPop();
  const auto q = flush();
  // The clip ends at x = 100 + 150 = 250. The right corners start at 378 and disappear completely,
  // while the top edge, starting at 104, keeps 250 - 104 = 146 pixels.
  EXPECT_EQ(find(q, 171), nullptr) << "the right corners lie outside the clip";
  expect_rect(find(q, 170), 104, 50, 146, 22, "the top edge is cut at the clip");
  EXPECT_EQ(r().clip_w, 960) << "popped back to the whole screen";
}

}  // namespace
