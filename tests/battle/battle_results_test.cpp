// The end of the result screen: the arena's question whether to fight the
// next fight (asked only while fights of the course remain and the arena
// does not go on by itself), the count of a finished course, the advert
// occasion of an escapable battle, and the victory text, which a battle a
// script ended does not show.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kDecide = 0x400, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kTap14 = int64_t{1} << 14, kTap15 = int64_t{1} << 15;

class BattleResultsTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1});
    gl.bs().btl_mst_hokaku_tbl.fill(-1);
  }
  // The result screen at its end step, waiting for a key.
  void at_end_step() {
    gl.bs().btl_pha = bpha::kResult;
    gl.bs().btl_get_exp = gl.bs().btl_get_skill_point = 0;
    gl.bs().result_phase = 0x8;
    gl.bs().get_item_wait = 0;
  }
  void arena(int course, int fights, bool goes_on) {
    gl.scr_flg[flg::kBattleRule] = 2;
    gl.scr_hensu[hensu::kArenaCourse] = static_cast<int16_t>(course);
    gl.tougijyou_btl_cnt = fights;
    gl.scr_flg[flg::kArenaContinue] = static_cast<int8_t>(goes_on ? 1 : 0);
    gl.bs().tougijyou_next_flg = 0;
    gl.scr_flg[flg::kNextArenaFight] = 0;
  }
};

TEST_F(BattleResultsTest, TheArenaAsksWhetherToFightTheNextFight) {
  struct Case {
    const char* what;
    std::vector<int64_t> answer;
    int next_fight;
  };
  for (const Case& c : {Case{"decide on the first answer", {kDecide}, 1},
                        Case{"moved to the second, decided", {kRight, kDecide}, 0},
                        Case{"moved there and back", {kRight, kLeft, kDecide}, 1},
                        Case{"the first answer tapped", {kTap14}, 1},
                        Case{"the second answer tapped", {kTap15}, 0}}) {
    SCOPED_TRACE(c.what);
    arena(1, 3, false);  // 3 of the course's 15 fights
    at_end_step();
    result_press(kDecide);
    ASSERT_EQ(gl.bs().tougijyou_next_flg, 1) << "the question opens";
    EXPECT_EQ(gl.selAsk, 0);
    EXPECT_EQ(gl.bs().result_phase, 0x8) << "the results wait for the answer";
    for (const int64_t k : c.answer) result_press(k);
    EXPECT_EQ(gl.bs().result_phase, 0x20);
    EXPECT_EQ(gl.scr_flg[flg::kNextArenaFight], c.next_fight);
  }
}

TEST_F(BattleResultsTest, AFinishedCourseIsCountedAndAnArenaThatGoesOnIsNotAsked) {
  const int course = 2, fights = FeatureTables::tougijyou_btl_cnt_tbl[course];
  arena(course, fights, false);
  at_end_step();
  const int before = gl.scr_hensu[hensu::kStatResultCount];
  result_press(kDecide);
  EXPECT_EQ(gl.bs().result_phase, 0x20);
  EXPECT_EQ(gl.bs().tougijyou_next_flg, 0) << "nothing to ask after the last fight";
  EXPECT_EQ(gl.scr_hensu[hensu::kStatResultCount], before + 1);

  arena(course, fights - 1, true);
  at_end_step();
  result_press(kDecide);
  EXPECT_EQ(gl.bs().result_phase, 0x20);
  EXPECT_EQ(gl.bs().tougijyou_next_flg, 2);
  EXPECT_EQ(gl.selAsk, 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kStatResultCount], before + 1);
}

// After an escapable battle the results count the advert occasion, which
// the system record keeps; a battle that cannot be escaped counts nothing.
TEST_F(BattleResultsTest, AnEscapableBattleCountsTheResultAdvertOccasion) {
  Device& d = h.g().device;
  d.CreateTarvoAds();
  d.advert_frame_step();
  const size_t idx = static_cast<size_t>(Adverts::m_TarvoAdmobDataTbl[Adverts::TypeTarvoAds::BattleResult].SaveIdx);
  for (const bool escapable : {true, false}) {
    gl.sys_save[idx] = 0;
    gl.bs().btl_esc_flg = escapable;
    at_end_step();
    result_press(kDecide);
    EXPECT_EQ(gl.bs().result_phase, 0x20);
    EXPECT_EQ(gl.sys_save[idx], escapable ? 1 : 0) << escapable;
  }
  std::array<int8_t, 256> stored{};
  ASSERT_GT(d.getRecord(0, stored, 256), 0) << "the system record was written";
  EXPECT_EQ(stored[idx], 1);
}

TEST_F(BattleResultsTest, AForcedEndShowsNoVictoryText) {
  for (const bool forced : {false, true}) {
    gl.bs().btl_msg_log_tbl.clear();
    gl.bs().btl_msg_log_tbl2.clear();
    gl.bs().battle_kyousei_end_flg = forced;
    gl.bs().btl_end_flg = 1;
    gl.bs().btlaniTime = 100;
    gl.efe_draw_flg = 0;
    gl.bs().btl_pha = bpha::kVictory;
    b.btl_battle_end_pha(gl);
    const std::string shown = gl.bs().btl_msg_log_tbl + gl.bs().btl_msg_log_tbl2;
    EXPECT_EQ(shown.find(h.g().japan ? "勝利" : "Victorious") != std::string::npos, !forced) << forced;
  }
}

}  // namespace
