// The map-name banner (start, timeline, letters, floor suffix) and the
// floor label.
#include <cmath>

#include "field/field_state.h"
#include "overlay_fixture.h"
#include "render/text_probe.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Starts each test with no banner shown and no area remembered. The tests start a banner with
// map_name_chk, step it with map_name_ctrl, or call the draw methods directly, and read the queued
// rectangles with fills() after begin().
class FloorLabelTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    gl().fs().eveChrCnt = 2;
    gl().fs().plyIdx = 0;
    gl().fs().map_name_idx = 0;
    gl().fs().map_name_cancel = 0;
    gl().scr_flg[flg::kMapNameWait] = 0;
  }
  // Stop areas: one 60-px column per area, area i across x [60 i, 60 i + 60).
  void columns(int n) {
    gl().fs().scr_stop_cnt = static_cast<int8_t>(n);
    // The upper x bound is the next column's start: area 5 spans 300 to 360, so a player at x = 60
    // * 5 + 10 = 310 stands clearly inside it.
    for (int i = 0; i < n; ++i) gl().fs().scr_stop[static_cast<size_t>(i)] = {static_cast<int16_t>(60 * i), 0,
                                                                           static_cast<int16_t>(60 * i + 60), 600};
  }
};

TEST_F(FloorLabelTest, StartSameAreaAndCancel) {
  // SetUp left map_name_idx at 0, so area 5 counts as newly entered.
  f().map_name_chk(gl(), 5);
  EXPECT_EQ(gl().fs().map_name_pha, 1);
  EXPECT_EQ(gl().fs().map_name_cnt, 48);
  EXPECT_EQ(gl().fs().map_name_x, 79);
  EXPECT_EQ(gl().fs().map_name_y, 226);
  f().map_name_chk(gl(), 5);
  EXPECT_EQ(gl().fs().map_name_pha, 0) << "the same area again shows nothing";
  // A new area starts a banner first, so that area 0 has a running one to clear.
  f().map_name_chk(gl(), 2);
  f().map_name_chk(gl(), 0);
  EXPECT_EQ(gl().fs().map_name_pha, 0) << "area 0 clears a running banner";
  // The cancel flag swallows one start: the area is still remembered, and the flag is used up.
  gl().fs().map_name_cancel = 1;
  f().map_name_chk(gl(), 3);
  EXPECT_EQ(gl().fs().map_name_pha, 0);
  EXPECT_EQ(gl().fs().map_name_idx, 3);
  EXPECT_EQ(gl().fs().map_name_cancel, 0);
}

TEST_F(FloorLabelTest, BannerShowsFor51FramesAndTheFirstAfterALoadHealsArea38Only) {
  t.g().tables.all_kaifuku_chk = 1;
  f().map_name_chk(gl(), 2);
  int drawn = 0, steps = 0;
  // The cap of 100 steps keeps a banner that never ends from hanging the test. Only frames that
  // queue a rectangle count as drawn, so steps may exceed drawn.
  while (gl().fs().map_name_pha != 0 && steps < 100) {
    begin();
    t.g().script.map_name_ctrl(gl());
    if (!fills().empty()) ++drawn;
    ++steps;
  }
  EXPECT_EQ(drawn, 51);
  EXPECT_EQ(t.g().tables.all_kaifuku_chk, 0) << "cleared by the first banner frame";
}

TEST_F(FloorLabelTest, JapaneseLettersSpreadFromTheCentre) {
  const int area = 2;
  const std::string name(WorldTables::quest_map_name(area, true));
  gl().fs().map_name_floor_flg = -1;
  gl().fs().map_name_cnt = 20;
  gl().fs().map_disp_col = 0xFFFFFF;
  for (int spread : {7, 14}) {
    begin();
    gl().fs().map_disp_col_time = spread;
    f().map_name_draw(gl(), area, 480, 0, 226);
    const auto pens = pens_in(r(), plat::Color(1, 1, 1, 1));
    ASSERT_GE(pens.size(), 2u);
    const int L = static_cast<int>(pens.size());
    // letters k and L - 1 - k centred on 480 -/+ (12 L - 12 - 24 k) t / 14
    const auto glyphs = queued_glyphs(r());
    // Finds the white glyph at pen i and returns its middle; a pen without a match gives 0, far
    // from the expected centre.
    auto centre = [&](size_t i) {
      for (const auto& d : glyphs)
        if (d.col == plat::Color(1, 1, 1, 1) && d.x == pens[i]) return d.x + r().text_width(d.ch) / 2.0f;
      return 0.0f;
    };
    // With L = 4 the first letter's centre is 480 - 36 * 7 / 14 = 462 at spread 7 and 444 at
    // spread 14, while the last letter mirrors it at 498 and 516.
    EXPECT_NEAR(centre(0), 480 + (12 - 12 * L) * spread / 14, 1.0f) << spread;
    EXPECT_NEAR(centre(1), 480 + (12 * L - 12) * spread / 14, 1.0f) << "the last letter, drawn second";
  }
}

TEST_F(FloorLabelTest, FloorSuffixFollowsTheStopAreaOfThePlayer) {
  columns(8);
  gl().fs().map_name_floor_flg = 10;  // id 11: 0, -1, -2, -3, -4, -5, -3
  const std::string name(WorldTables::quest_map_name(11, true));
  struct Case {
    int area;
    std::string suffix;
  };
  // The row holds seven floors, for areas 0 to 6, so area 7 lies past its end and adds no suffix.
  const Case cases[] = {{0, "０階"}, {1, "地下１階"}, {5, "地下５階"}, {7, ""}};
  for (const Case& c : cases) {
    gl().fs().gchr_x[0] = 60 * c.area + 10;
    gl().fs().gchr_y[0] = 100;
    EXPECT_EQ(f().map_name_text(gl(), 11), name + c.suffix) << c.area;
  }
}

TEST_F(FloorLabelTest, FloorLabelOfTheCaveByStopAreaAndItsPlaceOnScreen) {
  // The map is chosen first; the floor is then looked up in its row by the stop area.
  f().map_floor_num_get(gl(), 5);
  gl().fs().scr_stop_idx = 1;
  f().map_floor_num_sp_get(gl());
  EXPECT_EQ(f().map_floor_num_flo_get(gl()), -2);
  const std::string text = f().map_floor_num_text(gl());
  EXPECT_EQ(text, std::string(WorldTables::map_name(5, true)) + " : B2F");
  gl().fs().scr_stop_idx = 7;  // outside the row: the label stays
  f().map_floor_num_sp_get(gl());
  EXPECT_EQ(gl().fs().map_floor_num_flo, -2);

  // Message and event state is put at rest, so that the checks below depend on the label alone.
  gl().ss().scr_msg_wait = 0;
  gl().ss().scr_msg_idx = -1;
  gl().fs().npc_eve_req = -1;
  begin();
  f().map_floor_num_draw(gl());
  auto fl = fills();
  ASSERT_EQ(fl.size(), 1u);
  EXPECT_EQ(fl[0].y, FloorLabel::kFloorLabelBase - 100);
  EXPECT_GE(fl[0].y, 0) << "on screen";
  EXPECT_EQ(fl[0].h, 40);
  // The box is centred on x = 480 with 32 px added to the text's width: a 200 px text gives w =
  // 232 and x = 364.
  EXPECT_EQ(fl[0].x + fl[0].w / 2, 480);
  EXPECT_EQ(fl[0].w, t.g().render.text_width(text) + 32);

  // Another floor of another name: the label is made again.
  gl().fs().map_floor_num_flo = 3;
  gl().fs().map_floor_num_nam = 2;
  const std::string other = f().map_floor_num_text(gl());
  // Were both texts equally wide, the width check below would pass even if the old label were
  // still drawn.
  ASSERT_NE(t.g().render.text_width(other), t.g().render.text_width(text));
  begin();
  f().map_floor_num_draw(gl());
  fl = fills();
  ASSERT_EQ(fl.size(), 1u);
  EXPECT_EQ(fl[0].w, t.g().render.text_width(other) + 32);

  f().map_floor_num_get(gl(), 2);  // the town has no label
  // A fresh begin() drops the rectangle of the draw before, which would otherwise still be in
  // fills().
  begin();
  f().map_floor_num_draw(gl());
  EXPECT_TRUE(fills().empty());
}

}  // namespace
