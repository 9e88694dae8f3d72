// The title picture: cloud placement and spawning, the logo reveal, pictures
// that are not loaded, the menu background behind the screens over the title,
// and the routing of the title menu rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/core.h"
#include "menu/menu_draw_fixture.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

// Both patterns are cut from the picture in kSlot, the logo from its top and the cloud from y 64
// down, so quads(kSlot) returns logo and clouds mixed. Tests set logo_cnt and the title_bg_*
// fields by hand before each draw to choose the moment they look at.
class TitleScreenTest : public MenuDrawFixture {
 protected:
  static constexpr int kLogoW = 95;  // not a multiple of 10
  void SetUp() override {
    MenuDrawFixture::SetUp();
    ptn(456, 0, 0, kLogoW, 40);  // logo
    ptn(461, 0, 64, 64, 32);     // cloud
  }
  TitleScreen& title() { return t.g().screens.title; }
  // Tells the logo from clouds in the same slot by its top edge at y 10. That holds only while
  // screen_ofy is 0 and no cloud sits at that height, so the reveal test also empties the cloud
  // slots.
  std::vector<Quad> logo_quads() {
    std::vector<Quad> out;
    for (const Quad& q : quads(kSlot))
      if (q.y0 == 10) out.push_back(q);
    return out;
  }
};

TEST_F(TitleScreenTest, InitPlacesThreeCloudsAndLeavesTheRandomSequenceAlone) {
  const int64_t x = gl().srnd_x[0], y = gl().srnd_y[0], z = gl().srnd_z[0], w = gl().srnd_w[0];
  // Stale values first: init has to free slots 3 to 9 and restart the counter, not rely on them
  // being zero.
  gl().title_bg_use.fill(1);
  gl().title_bg_cnt2 = 77;
  title().draw_title_init(gl());
  EXPECT_EQ(gl().srnd_x[0], x);
  EXPECT_EQ(gl().srnd_y[0], y);
  EXPECT_EQ(gl().srnd_z[0], z);
  EXPECT_EQ(gl().srnd_w[0], w);
  EXPECT_EQ(gl().title_bg_cnt2, 0);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(gl().title_bg_use[i], i < 3 ? 1 : 0) << i;
    if (i >= 3) continue;
    // Positions are fixed point with 65535 units to a pixel, and cloud i is shifted 30 pixels per
    // index. Cloud 2 on base 400 is stored as 460 * 65535, and 460 - 60 gives 400 back.
    const int32_t base = gl().title_bg_x[i] / 65535 - 30 * static_cast<int32_t>(i);
    EXPECT_EQ(gl().title_bg_x[i] % 65535, 0);
    EXPECT_TRUE(base == 200 || base == 400 || base == 600 || base == 800) << base;
    const auto& ys = Tables::title_bg_y_tbl;
    const auto& sp = Tables::title_bg_spd_tbl;
    EXPECT_NE(std::find(ys.begin(), ys.end(), gl().title_bg_y[i]), ys.end());
    EXPECT_NE(std::find(sp.begin(), sp.end(), gl().title_bg_spd[i]), sp.end());
  }
}

TEST_F(TitleScreenTest, CloudsSpawnAtTheRightEdgeAndLeaveOnceOffScreen) {
  Core& c = t.g().core;
  gl().title_bg_use.fill(0);
  gl().title_bg_cnt2 = 0;
  // -1 means the reveal is over, so the logo is drawn whole and its counter stays out of the way.
  gl().logo_cnt = -1;
  const int64_t w_before = gl().srnd_w[0];
  title().draw_title(gl());
  EXPECT_NE(gl().srnd_w[0], w_before) << "the spawn's draws advance random lane 0";
  ASSERT_EQ(gl().title_bg_use[0], 1);
  EXPECT_EQ(gl().title_bg_x[0], c.screen_width * 65535 - gl().title_bg_spd[0]) << "moved once after drawing";
  EXPECT_EQ(gl().title_bg_cnt2, 1);

  // No spawn until the counter comes round; it wraps at 30000.
  gl().title_bg_cnt2 = 29999;
  title().draw_title(gl());
  EXPECT_EQ(gl().title_bg_cnt2, 0);
  EXPECT_EQ(gl().title_bg_use[1], 0);

  // A cloud is freed only once it is wholly left of the screen (width 64).
  gl().title_bg_x[0] = -63 * 65535;
  // One pixel per draw: the first draw takes the cloud from -63 to -64, the second finds it gone
  // and frees the slot.
  gl().title_bg_spd[0] = 65535;
  gl().title_bg_cnt2 = 5;
  title().draw_title(gl());
  EXPECT_EQ(gl().title_bg_use[0], 1) << "at x -64 it still touches the screen's edge";
  title().draw_title(gl());
  EXPECT_EQ(gl().title_bg_use[0], 0);

  // All ten slots in use: a spawn does nothing.
  gl().title_bg_use.fill(1);
  // Well inside the screen, so no cloud leaves during the draw and frees a slot.
  for (auto& x : gl().title_bg_x) x = 500 * 65535;
  auto before = gl().title_bg_y;
  gl().title_bg_cnt2 = 1000;
  const int64_t w0 = gl().srnd_w[0];
  title().draw_title(gl());
  // An unchanged random word shows that a full table is noticed before any number is drawn.
  EXPECT_EQ(gl().srnd_w[0], w0);
  EXPECT_EQ(gl().title_bg_y, before);
}

TEST_F(TitleScreenTest, LogoRevealsInSlicesAndIsNeverWiderThanItself) {
  gl().logo_cnt = 0;
  gl().title_bg_use.fill(0);
  // Starting at 1 skips the spawn at 0, which would put a cloud among the quads.
  gl().title_bg_cnt2 = 1;
  const int slices = (kLogoW + 9) / 10;  // 10, the last 5 pixels wide
  // One slice starts per frame and the fade needs 50 more, so 10 + 50 = 60 draws pass before
  // logo_cnt becomes -1. The bound of 200 below only stops a reveal that never ends.
  const int frames_to_full = slices + 50;
  int frame = 0;
  for (; frame < 200 && gl().logo_cnt != -1; ++frame) {
    begin();
    title().draw_title(gl());
    const auto q = logo_quads();
    float right = 0;
    for (const Quad& s : q) {
      right = std::max(right, s.x1);
      // The logo is centred on x 480: 95 / 2 is 47 in whole numbers, so it spans 433 to 528.
      EXPECT_GE(s.x0, 480 - kLogoW / 2);
    }
    EXPECT_LE(right, 480 - kLogoW / 2 + kLogoW) << "frame " << frame;
    if (frame == 0) {
      ASSERT_EQ(q.size(), 1u) << "slice 0 starts in the first frame";
      EXPECT_NEAR(q[0].alpha, 0.02f, 0.5 / 255);  // colours are kept in bytes
    }
    // In frame 9 the tenth slice appears; nine full slices cover 90 pixels, which leaves 5 of the
    // 95.
    if (frame == slices - 1) {
      ASSERT_EQ(q.size(), static_cast<size_t>(slices));
      EXPECT_FLOAT_EQ(q.back().x1 - q.back().x0, 5) << "the last slice is narrower";
    }
  }
  EXPECT_EQ(frame, frames_to_full);
  begin();
  title().draw_title(gl());
  const auto q = logo_quads();
  ASSERT_EQ(q.size(), 1u) << "the complete logo is one piece";
  EXPECT_FLOAT_EQ(q[0].x1 - q[0].x0, kLogoW);
  EXPECT_FLOAT_EQ(q[0].alpha, 1.0f);
}

TEST_F(TitleScreenTest, PicturesThatAreNotLoadedDrawNothing) {
  // Image slots 2 (background) and 3 (foot) are empty; the logo and cloud
  // patterns point at an empty slot.
  ptn(456, 0, 0, kLogoW, 40, 53);
  ptn(461, 0, 0, 64, 32, 53);
  gl().logo_cnt = 0;
  // A spawn is due as well, so the missing cloud picture is met in the same draw as the missing
  // logo.
  gl().title_bg_cnt2 = 0;
  title().draw_title(gl());
  EXPECT_TRUE(quads().empty());
  EXPECT_EQ(gl().logo_cnt, 1) << "the reveal counter runs on";
}

TEST_F(TitleScreenTest, TallScreensMoveTheLogoUp) {
  t.g().core.screen_ofy = 40;
  gl().logo_cnt = -1;
  title().draw_title(gl());
  bool found = false;
  // The top moves to 10 - 40 = -30 and is cut off, so logo_quads() would miss it. The bottom edge,
  // -30 + 40 = 10, and the full width identify the logo instead.
  for (const Quad& q : quads(kSlot))
    if (q.y1 == 10 - 40 + 40 && q.x1 - q.x0 == kLogoW) found = true;  // its top is clipped
  EXPECT_TRUE(found);
}

TEST_F(TitleScreenTest, MenuBackgroundOnlyWhileTheScreenOverTheTitleIsUp) {
  ptn(89, 0, 0, 96, 96);
  struct Case {
    int act_time, end_flg;
    bool drawn;
  };
  // Only a time of exactly 0 together with the end flag hides the background; a negative time
  // still draws it with the flag set.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{-3, 1, true}, Case{4, 0, true}}) {
    begin();
    gl().menu_act_time = c.act_time;
    gl().title_menu_end_flg = static_cast<int8_t>(c.end_flg);
    title().title_menu_back(gl());
    EXPECT_EQ(!quads(kSlot).empty(), c.drawn) << c.act_time << " " << c.end_flg;
  }
}

TEST_F(TitleScreenTest, MenuRowsLeadToTheirPhases) {
  struct Case {
    int row, pha, sel_grp;
  };
  const Case cases[] = {{2, 20, 1}, {3, 17, 4}, {4, 14, 3}};
  for (const Case& c : cases) {
    gl().gamPha = 7;
    gl().title_jump = 0;
    // A marker value: row 2 must leave it alone, while rows 3 and 4 set it to 0.
    gl().sftKeyChg = -1;
    title().changeNextPhasePhaTit(gl(), c.row, 0);
    EXPECT_EQ(gl().gamPha, c.pha) << c.row;
    EXPECT_EQ(gl().title_jump, 1);
    EXPECT_EQ(gl().selMnu, 8);
    EXPECT_EQ(gl().selGrp, c.sel_grp);
    EXPECT_EQ(gl().selSys, c.sel_grp);
    EXPECT_EQ(gl().sftKeyChg, c.row == 2 ? -1 : 0);
  }
  gl().gamPha = 7;
  title().changeNextPhasePhaTit(gl(), 5, 0);
  EXPECT_EQ(gl().gamPha, 80);

  // New game, and any row outside the menu: the confirmation.
  for (int row : {0, 6, -1, 99}) {
    gl().gamPha = 7;
    sd()._selNum = 3;
    gl().genFlg = 1;
    title().changeNextPhasePhaTit(gl(), row, 0);
    EXPECT_EQ(gl().gamPha, 57) << row;
    EXPECT_EQ(sd()._selNum, -1);
    EXPECT_EQ(gl().selNum, 1);
    EXPECT_EQ(gl().selMax, 2);
    EXPECT_EQ(gl().selVec, 1);
    EXPECT_EQ(gl().sftKeyChg, 3);
    EXPECT_EQ(gl().genFlg, 0);
  }
}

TEST_F(TitleScreenTest, TheSocialPageIconIsDrawnAndPulsesYellowUnderThePadCursor) {
  constexpr int kIconTex = 53;
  auto tex = std::make_shared<plat::Texture>();
  tex->width = 150;
  tex->height = 50;
  // Opaque white, so the colour and alpha read back come from the draw request alone.
  tex->pixels.assign(150 * 50 * 4, 255);
  r().tex_tbl[kIconTex] = tex;
  sd().all_img[10] = kIconTex;
  gl().logo_cnt = -1;
  gl().sys_save[31] = 1;  // the pad cursor is shown
  struct Case {
    int sel, sys_tim, wait;
    bool drawn, yellow;
    float alpha;
  };
  const Case cases[] = {
      {0, 0, 0, true, false, 1.0f},   // another row selected: plain
      {7, 0, 0, true, true, 0.6f},    // the icon's row: yellow, pulsing from 60 %
      {7, 8, 0, true, true, 1.0f},    // to 100 % eight frames later
      {7, 0, 3, false, false, 0.0f},  // not while the title ignores input after the contact form
  };
  for (const Case& c : cases) {
    begin();
    gl().selNum = c.sel;
    gl().sysTim = c.sys_tim;
    t.g().core.otoiawase_wait = c.wait;
    title().draw(gl());
    std::vector<Quad> icon;
    for (const Quad& q : quads(kIconTex)) icon.push_back(q);
    ASSERT_EQ(icon.size(), c.drawn ? 1u : 0u) << c.sel << " " << c.wait;
    // With nothing drawn there is no icon[0] to read.
    if (!c.drawn) continue;
    const Core& core = t.g().core;
    EXPECT_FLOAT_EQ(icon[0].x0, static_cast<float>(19 - core.screen_ofx));
    EXPECT_FLOAT_EQ(icon[0].y0, static_cast<float>(2 - core.screen_ofy));
    EXPECT_FLOAT_EQ(icon[0].x1 - icon[0].x0, 150.0f);
    EXPECT_NEAR(icon[0].alpha, c.alpha, 0.01f);
    // The tint is read from the raw requests, at the first corner of each one that uses the icon's
    // texture. Yellow is full red and green with blue at 0.
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (r().req_tno[k] != kIconTex) continue;
      const plat::Color col = r().req_col[k][0].color();
      EXPECT_FLOAT_EQ(col.r, 1.0f);
      EXPECT_FLOAT_EQ(col.g, 1.0f);
      EXPECT_FLOAT_EQ(col.b, c.yellow ? 0.0f : 1.0f) << c.sel;
    }
  }
}

}  // namespace
