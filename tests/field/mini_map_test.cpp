// The corner mini map: its window in the small and large forms, the marks,
// the follow dot and the waits.
#include "field/field_state.h"
#include "overlay_fixture.h"
#include "script/script_state.h"

namespace {

class MiniMapTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    picture(MiniMap::kPictureSlot);
    gl().fs().map_size_x = 64;
    gl().fs().map_size_y = 57;
    gl().fs().scr_min_x = 0;
    gl().fs().scr_min_y = 0;
    gl().fs().scr_max_x = 64 * 60;
    gl().fs().scr_max_y = 57 * 60;
    gl().fs().eveChrCnt = 2;
    gl().fs().v2_scr_chr = 0;
    gl().sysTim = 0;
    gl().sys_save[sys::kMiniMap] = 1;
    place(600, 600);
  }
  void place(int x, int y) {
    gl().fs().gchr_x[0] = x;
    gl().fs().gchr_y[0] = y;
  }
  Quad picture_quad() {
    auto q = quads(true, MiniMap::kPictureSlot);
    EXPECT_EQ(q.size(), 1u);
    return q.empty() ? Quad{} : q[0];
  }
  // The 4 x 4 follow dot: the last fill.
  Quad dot() {
    auto fl = fills();
    EXPECT_FALSE(fl.empty());
    return fl.empty() ? Quad{} : fl.back();
  }
};

TEST_F(MiniMapTest, SmallWindowFollowsThePlayerAndStopsAtTheAreaEdges) {
  // 16 x 11 screen cells: a 128 x 88 window (twice the screen's cells).
  struct Case {
    int x, y, dot_x, dot_y;
  };
  const Case cases[] = {
      {600, 600, 40, 40},          // near the top-left: the window starts at 0
      {1800, 1500, 64, 44},        // mid map: the dot sits in the window's middle
      {63 * 60, 56 * 60, 124, 84}, // bottom-right corner: the window's right edge is the area's
  };
  for (const Case& c : cases) {
    begin();
    place(c.x, c.y);
    f().mini_map_draw(gl());
    const Quad p = picture_quad();
    EXPECT_EQ(p.w, 128) << c.x;
    EXPECT_EQ(p.h, 88) << c.x;
    const Quad d = dot();
    EXPECT_EQ(d.x, c.dot_x) << c.x;
    EXPECT_EQ(d.y, c.dot_y) << c.x;
    EXPECT_EQ(d.w, 4);
    EXPECT_EQ(rgb(d.rgba), 0x1010E0u);
  }
}

TEST_F(MiniMapTest, NarrowAreaDrawsItsOwnWidthAndLargeWindowShowsTheWholeArea) {
  gl().fs().scr_max_x = 10 * 60;  // ten cells: narrower than the window
  f().mini_map_draw(gl());
  EXPECT_EQ(picture_quad().w, 40);
  begin();
  gl().fs().scr_max_x = 64 * 60;
  gl().sys_save[sys::kMiniMap] = 2;
  gl().sysTim = 8;  // the dot blinks white every other 8 frames
  f().mini_map_draw(gl());
  const Quad p = picture_quad();
  EXPECT_EQ(p.w, 256);
  EXPECT_EQ(p.h, 228);
  EXPECT_EQ(p.rgba >> 24, 166u) << "65 % opacity";
  const Quad d = dot();
  EXPECT_EQ(d.x, 40);
  EXPECT_EQ(rgb(d.rgba), 0xFFFFFFu);
}

TEST_F(MiniMapTest, WarpAndGuideMarksAreClippedToTheWindow) {
  gl().ss().worp_chr_cnt = 3;
  gl().fs().worp_flg[0] = 1, gl().fs().worp_x[0] = 90, gl().fs().worp_y[0] = 120, gl().fs().worp_atr_size_x[0] = 60,
  gl().fs().worp_atr_size_y[0] = 60;
  gl().fs().worp_flg[1] = 1, gl().fs().worp_x[1] = 120, gl().fs().worp_y[1] = 0, gl().fs().worp_atr_size_x[1] = 120,
  gl().fs().worp_atr_size_y[1] = 60;
  gl().fs().worp_flg[2] = 0;  // inactive: no mark
  gl().fs().gchr_flg[1] = 1, gl().fs().gchr_char_type[1] = 12, gl().fs().gchr_x[1] = 9 * 60, gl().fs().gchr_y[1] = 60;
  gl().fs().gchr_atr_size_x[1] = 60, gl().fs().gchr_atr_size_y[1] = 60;
  // Window [8, 36) across. Warp 0 at x 90 marks left 5 (4 + 1), width 4:
  // clipped to one pixel at the window's edge. Warp 1 at x 120 marks left 8.
  // The guide at cell 9 starts at 36, the window's end: skipped.
  f().mini_map_parts_set(gl(), 8, 0, 28, 100, 0, 0);
  auto fl = fills();
  ASSERT_EQ(fl.size(), 2u);
  EXPECT_EQ(fl[0].x, 0);
  EXPECT_EQ(fl[0].w, 1);
  EXPECT_EQ(fl[0].y, 8);
  EXPECT_EQ(fl[0].h, 4);
  EXPECT_EQ(fl[1].x, 0);
  EXPECT_EQ(fl[1].w, 8);
  EXPECT_EQ(rgb(fl[1].rgba), 0x00FF00u);
  begin();
  f().mini_map_parts_set(gl(), 0, 0, 38, 100, 10, 20);
  fl = fills();
  ASSERT_EQ(fl.size(), 3u);
  EXPECT_EQ(fl[0].x, 15);
  EXPECT_EQ(fl[0].w, 4);
  EXPECT_EQ(fl[2].x, 46);  // the guide, cut at the window's right edge
  EXPECT_EQ(fl[2].w, 2);
  EXPECT_EQ(fl[2].y, 24);
}

TEST_F(MiniMapTest, OffOrWaitingDrawsNothingButTheWaitsCountDown) {
  gl().sys_save[sys::kMiniMap] = 0;
  gl().fs().mini_map_wait = 2;
  gl().mini_map_draw_wait = 1;
  f().mini_map_draw(gl());
  EXPECT_TRUE(quads(true).empty());
  EXPECT_EQ(t.g().device.sys_button_key[MiniMap::kSoftKey][0], -1) << "no soft key requested";
  EXPECT_EQ(gl().fs().mini_map_wait, 1);
  EXPECT_EQ(gl().mini_map_draw_wait, 0);
  gl().sys_save[sys::kMiniMap] = 1;
  gl().mini_map_draw_wait = 2;
  f().mini_map_draw(gl());
  EXPECT_TRUE(quads(true).empty()) << "still waiting one frame";
  f().mini_map_draw(gl());
  EXPECT_EQ(quads(true).size(), 1u);
  EXPECT_EQ(t.g().device.sys_button_key[MiniMap::kSoftKey][2], 80);
}

TEST_F(MiniMapTest, TargetMarkerNestsThreeSquares) {
  struct Case {
    int size;
    int sides[3];
    int offs[3];
  };
  for (const Case& c : {Case{12, {12, 8, 4}, {0, 2, 4}}, Case{4, {4, 2, 1}, {0, 1, 2}}}) {
    begin();
    gl().sysTim = 0;
    f().mini_map_obj_pos_draw(gl(), 100, 50, c.size);
    const auto fl = fills();
    ASSERT_EQ(fl.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(fl[static_cast<size_t>(i)].w, c.sides[i]) << c.size << " square " << i;
      EXPECT_EQ(fl[static_cast<size_t>(i)].x, 100 + c.offs[i]);
    }
    EXPECT_EQ(rgb(fl[0].rgba), 0xFF0000u);
  }
}

TEST_F(MiniMapTest, MapViewFormMarksThePlayerAndLeavesTheViewAsItWas) {
  gl().fs().scr_x = 123;
  gl().fs().scr_y = 45;
  gl().fs().scr_put_size_x = 16;
  gl().fs().scr_now_x = 77;
  gl().scr_hensu[hensu::kViewCount] = 0;
  gl().scr_hensu[hensu::kFieldMap] = 4;
  gl().scr_hensu[hensu::kFieldPlace] = 0;
  f().mini_map_zoom = 2;
  gl().sysTim = 4;
  struct Case {
    int cell_x, target_squares;
  };
  // the view is 10 x 8 cells around the player at (600, 600): cells 5..14 across
  for (const Case& c : {Case{8, 3}, Case{30, 0}}) {
    begin();
    gl().scr_hensu[hensu::kTargetMarker] = 16;
    gl().scr_hensu[hensu::kTargetMarker + 1] = static_cast<int16_t>(c.cell_x);
    gl().scr_hensu[hensu::kTargetMarker + 2] = 10;
    f().mini_map_write_view(gl(), 200, 100, 10, 8);
    const auto fl = fills();
    ASSERT_EQ(fl.size(), static_cast<size_t>(1 + c.target_squares)) << c.cell_x;
    EXPECT_EQ(fl[0].w, 30) << "the player marker at zoom 2";
    EXPECT_EQ(rgb(fl[0].rgba), 0xFF19E7u);
    EXPECT_EQ(gl().fs().scr_x, 123);
    EXPECT_EQ(gl().fs().scr_y, 45);
    EXPECT_EQ(gl().fs().scr_put_size_x, 16);
    EXPECT_EQ(gl().fs().scr_now_x, 77);
  }
}

}  // namespace
