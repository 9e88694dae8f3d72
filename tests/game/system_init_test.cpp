// Game object construction, the logical screen size and the system record
// written at start-up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "render/render.h"
#include "script/script_state.h"
#include "support/test_game.h"

namespace {

// One display and what start-up must derive from it: w and h go in, the other three are expected
// results. screen_ofx is half of what the logical width has beyond 960, rounded down: (1067 - 960)
// / 2 = 53 and (1136 - 960) / 2 = 88.
struct Aspect {
  int w, h;
  int screen_width, screen_ofx, disp_size_ofs;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Aspect. Without it a failing case would be shown as raw bytes.
void PrintTo(const Aspect& a, std::ostream* os) { *os << a.w << " x " << a.h << " pixels"; }

class ScreenSizeTest : public ::testing::TestWithParam<Aspect> {};

TEST_P(ScreenSizeTest, LogicalWidthFollowsTheDisplayAspect) {
  const Aspect a = GetParam();
  TestGame t("ja", a.w, a.h);
  t.start();
  const Core& c = t.g().core;
  EXPECT_EQ(c.screen_width, a.screen_width);
  EXPECT_EQ(c.screen_height, 640);
  EXPECT_EQ(c.screen_ofx, a.screen_ofx);
  EXPECT_EQ(c.screen_ofy, 0);
  EXPECT_EQ(c.disp_size_ofs, a.disp_size_ofs);
  EXPECT_FLOAT_EQ(c.draw_ofx, static_cast<float>(a.screen_ofx));
  // The touch area stays 960 x 640 whatever the width.
  EXPECT_EQ(c.touch_screen_width, 960);
  EXPECT_EQ(c.touch_screen_height, 640);
}

// The width takes one of three values and not the exact ratio: 1280 x 800 would scale to 1024 at a
// height of 640, yet 1067 is expected. The last row has no ratio to compute at all and must still
// end at 960.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenSizeTest,
                         ::testing::Values(Aspect{1024, 768, 960, 0, 30},   // 4:3
                                           Aspect{960, 640, 960, 0, 0},     // 3:2
                                           Aspect{1280, 800, 1067, 53, 30}, // 16:10
                                           Aspect{1920, 1080, 1136, 88, 80},// 16:9
                                           Aspect{1000, 600, 1067, 53, 30}, // exactly 5:3
                                           Aspect{640, 0, 960, 0, 30}),     // no height at all
                         [](const ::testing::TestParamInfo<Aspect>& i) {
                           // GoogleTest accepts only letters, digits and underscores in this name,
                           // hence "1024x768" without the spaces PrintTo uses. Names must also be
                           // unique, so two rows can't share both w and h.
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST(SystemInitTest, LanguageComesFromTheDevice) {
  for (auto [lang, japan] : {std::pair{"ja", true}, std::pair{"en", false}, std::pair{"fr", false}}) {
    // A new game for each language, so nothing carries over from the one before. "fr" stands for a
    // language that is neither of the other two: it must come out as not Japanese.
    TestGame t(lang);
    t.start();
    EXPECT_EQ(t.g().japan, japan) << lang;
    EXPECT_FALSE(t.g().lang_flg);
  }
}

TEST(SystemInitTest, FirstStartDefaultsOfTheSystemRecord) {
  TestGame t;
  t.start();
  const auto& s = t.gl().sys_save;
  struct B {
    int idx, value;
  };
  // Every byte the first start gives a value, and a few it leaves at 0.
  for (B b : {B{2, 40},  B{26, 60},  B{27, 0},   B{3, 1},    B{6, 1},    B{54, 2},   B{44, 100}, B{25, 1},
              B{41, 0},  B{131, 1},  B{132, 1},  B{130, 0},  B{139, 2},  B{102, 9},  B{103, 11}, B{104, 4},
              B{105, 8}, B{106, 10}, B{107, 7},  B{108, 5},  B{19, 0},   B{199, 0},  B{21, 1},   B{22, 1},
              B{29, 1},  B{37, 1},   B{46, 1},   B{55, 1},   B{56, 1},   B{61, 1},   B{64, 1},   B{65, 1},
              B{138, 1}, B{4, 0},    B{20, 0},   B{23, 0},   B{24, 0},   B{53, 0},   B{88, 0},   B{137, 0}})
    EXPECT_EQ(s[b.idx], b.value) << "byte " << b.idx;
}

TEST(SystemInitTest, LaneOneIsSeededFromTheClockAndKeptInTheRecord) {
  TestGame t;
  plat::DateTime now;
  now.millisecond = 499;
  // The clock has to be set before start(), because the seed is taken from it there.
  t.platform.set_local_time(now);
  t.start();
  GameLib& gl = t.gl();
  // Seeded from millisecond + 1.
  GameLib ref;
  // The expected words go into a separate GameLib, so the game's own lane is left as start() made
  // it. 499 + 1 gives the seed 500.
  t.g().core.set_seed(ref, 1, 500);
  EXPECT_EQ(gl.srnd_x[1], ref.srnd_x[1]);
  EXPECT_EQ(gl.srnd_w[1], ref.srnd_w[1]);
  // Reads four bytes of the record as an unsigned word. The step through uint32_t prevents sign
  // extension: 0xFFFFFFFF becomes 4294967295 and not -1.
  auto word = [&](int at) {
    return static_cast<int64_t>(static_cast<uint32_t>(t.g().core.bdat_get(gl.sys_save, at, 4)));
  };
  EXPECT_EQ(word(110), gl.srnd_x[1]);
  EXPECT_EQ(word(114), gl.srnd_y[1]);
  EXPECT_EQ(word(118), gl.srnd_z[1]);
  EXPECT_EQ(word(122), gl.srnd_w[1]);
  // Lane 0 always starts from the same words.
  EXPECT_EQ(gl.srnd_x[0], 123456789);
  EXPECT_EQ(gl.srnd_w[0], 88675123);
}

TEST(SystemInitTest, StartUpValues) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  EXPECT_EQ(gl._init_flg, 1);
  EXPECT_EQ(gl.item_chk_cnt, 1);
  EXPECT_EQ(gl.sync_time, 90);
  EXPECT_EQ(gl.color_kye_mode, 1);
  EXPECT_EQ(gl.fontHeight, 15);
  EXPECT_EQ(gl.draw_tex_scale, 100);
  EXPECT_EQ(gl.sftKeyChg, -1);
  EXPECT_EQ(t.g().render.old_font_size, 24);
  EXPECT_EQ(t.g().render.cam_shake_set_id, -1);
  // ASSERT ends the test at the first wrong entry, where EXPECT would report the whole array.
  for (int v : t.g().shared_data.all_img) ASSERT_EQ(v, -1);
  for (int i = 1; i < 8; ++i) EXPECT_FLOAT_EQ(t.g().render.layer_zoom[i], 1.0f);
}

// These sizes hold for a GameLib that was only constructed; no game is started here. The _q and
// _btl sets must be as large as the plain ones.
TEST(SharedStateTest, CapacitiesOfTheDataModel) {
  GameLib gl;
  EXPECT_EQ(gl.scr_flg.size(), 2000u);
  EXPECT_EQ(gl.scr_hensu.size(), 6000u);
  for (size_t n : {gl.mem_flg.size(), gl.mem_flg_q.size(), gl.mem_flg_btl.size()}) EXPECT_EQ(n, 2000u);
  for (size_t n : {gl.mem_hensu.size(), gl.mem_hensu_q.size(), gl.mem_hensu_btl.size()}) EXPECT_EQ(n, 6000u);
  EXPECT_EQ(gl.sys_save.size(), 256u);
  EXPECT_EQ(gl.kakin_hensu.size(), 20u);
  EXPECT_EQ(gl.any_buff.size(), 524288u);
  EXPECT_EQ(gl.fs().map_data.size(), 256u);
  EXPECT_EQ(gl.fs().map_data[0].size(), 256u);
  EXPECT_EQ(gl.bs().req_dam_tbl.size(), 4000u);
  EXPECT_EQ(gl.bs().req_dam_tbl[0].size(), 9u);
  EXPECT_EQ(gl.bs().btl_dam_moji[0][0].size(), 3u);
  EXPECT_EQ(gl.fs().gchr_x.size(), 200u);
  EXPECT_EQ(gl.ss().scr_data.size(), 210240u);
  EXPECT_EQ(gl.ss().a_msg.size(), 3u);
}

TEST(SharedStateTest, RowsAreRecreatedEmptyAtStartUp) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  // Both writes hit the last valid cell of their tables (256 x 256 and 4000 x 9), so a reset that
  // stops short would be noticed.
  gl.fs().map_data[255][255] = 7;
  gl.bs().req_dam_tbl[3999][8] = 7;
  // start() has already run, so this checks a reset of used state, not just the first set-up.
  t.g().flow.app_mem_init(gl);
  EXPECT_EQ(gl.fs().map_data[255][255], 0);
  EXPECT_EQ(gl.bs().req_dam_tbl[3999][8], 0);
}

TEST(SharedTypesTest, ExplanationWindowSet) {
  SetumeiWinCtrl w;
  w.init();
  EXPECT_EQ(w.num, -1);
  int32_t none[1] = {0};
  // A count of 0 leaves num and pos at -1, while the fixed place and size are still filled in.
  w.set(none, 0, 0);
  EXPECT_EQ(w.num, -1);
  EXPECT_EQ(w.pos, -1);
  EXPECT_EQ(w.x, -1);
  EXPECT_EQ(w.y, 88);
  EXPECT_EQ(w.w, 362);
  EXPECT_EQ(w.h, 392);
  EXPECT_EQ(w.type, 0);

  // With two entries pos takes the second, and that value picks the side: 10001 goes right, 10000
  // left. For an offset of 53 the left edge is -53; on the right 651 plus the width 362 gives
  // 1013, which is 960 + 53.
  int32_t right[2] = {5, 10001};
  w.set(right, 2, 53);
  EXPECT_EQ(w.x, 651);
  EXPECT_EQ(w.pos, 10001);
  int32_t left[2] = {5, 10000};
  w.set(left, 2, 53);
  EXPECT_EQ(w.x, -53);
  EXPECT_EQ(w.tcol, 0xFFFF);
}

TEST(SharedTypesTest, ClonedRewardListIsIndependent) {
  // The numbers alternate between item and rnd: (1, 10) up to (8, 80), so item[0] is 1 and rnd[7]
  // is 80.
  SetumeiWinTbl a("t0", "t1", {1, 10, 2, 20, 3, 30, 4, 40, 5, 50, 6, 60, 7, 70, 8, 80});
  SetumeiWinTbl b = a.CloneWinTbl();
  b.item[0] = 99;
  b.title[0] = "x";
  EXPECT_EQ(a.item[0], 1);
  EXPECT_EQ(a.title[0], "t0");
  EXPECT_EQ(a.rnd[7], 80);
}

}  // namespace
