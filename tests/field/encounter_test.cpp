// Random battles: the countdown re-roll, the step check that counts it
// down, the trigger that starts the encounter wipe, the group pick that
// avoids repeating itself, the grace steps and the encounter-off countdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "tables/battle_data_tables.h"
#include "step_fixture.h"

namespace {

class EncounterTest : public StepFixture {
 protected:
  static constexpr int kArea = 1;  // its list holds groups 1, 1, 1, 1, 2
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().eveChrCnt = 1;
    m.fs().map_cel_size = 60;
    m.fs().map_emy_flg = 1;
    for (auto& col : m.fs().map_emy_data) col.fill(-1);
    for (int x = 1; x < kSize - 1; ++x)
      for (int y = 1; y < kSize - 1; ++y) m.fs().map_emy_data[x][y] = kArea;
    auto& v = m.scr_hensu;
    v[hensu::kFieldMap] = 4;
    v[hensu::kEventKind] = 0;
    v[hensu::kEncounterHold] = 0;
    v[hensu::kGraceSteps] = 0;
    v[hensu::kPartyOrder] = -1;
    m.ss().scr_msg_wait = 0;
    m.fs().chr_mov_flg = 0;
    m.fs().map_effect_mode = 0;
    m.efe_draw_flg = 0;
    m.sys_save[sys::kEncounterAdjust] = 2;
  }
  // One 15-px step to the right, then the step check.
  void step(int dx = 15, int dy = 0) {
    auto& m = gl();
    m.fs().ply_old_x = m.fs().gchr_x[0];
    m.fs().ply_old_y = m.fs().gchr_y[0];
    m.fs().gchr_x[0] = static_cast<int16_t>(m.fs().gchr_x[0] + dx);
    m.fs().gchr_y[0] = static_cast<int16_t>(m.fs().gchr_y[0] + dy);
    f().encounter_chk(m);
  }
  int16_t& var(int i) { return gl().scr_hensu[i]; }
};

TEST_F(EncounterTest, TriggerStartsTheEncounterWipeOncePerCountdown) {
  var(hensu::kEncounterTrigger) = 16;  // two steps of 8
  var(hensu::kEncounterCountdown) = 1000;
  var(hensu::kBattleGroup) = -1;
  step();
  step();
  EXPECT_EQ(var(hensu::kEncounterTrigger), 0);
  EXPECT_EQ(gl().fs().map_effect_mode, 0) << "the trigger fires on the step that reads 0";
  step();
  EXPECT_EQ(var(hensu::kEncounterTrigger), -1);
  EXPECT_TRUE(var(hensu::kBattleGroup) == 1 || var(hensu::kBattleGroup) == 2) << var(hensu::kBattleGroup);
  EXPECT_EQ(gl().efe_draw_flg, 22);
  EXPECT_EQ(gl().efe_draw_time, 24);
  EXPECT_EQ(gl().efe_draw_st_time, 24);
  EXPECT_EQ(gl().fs().map_effect_mode, 1);
  EXPECT_EQ(var(hensu::kEncounterCountdown), 1000 - 3 * 8);
  gl().fs().map_effect_mode = 0;
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(gl().fs().map_effect_mode, 0) << "after firing the trigger stays -1 until the next re-roll";
}

TEST_F(EncounterTest, RateOptionAndDiagonalStepsChangeTheCost) {
  struct Case {
    int rate, dx, dy, countdown_after;
  } cases[] = {
      {2, 15, 0, 1000 - 8},       // the normal cost
      {1, 15, 0, 1000 - 4},       // halved
      {3, 15, 0, 1000 - 16},      // doubled
      {2, 15, 15, 1000 - 2 * 8},  // a diagonal step makes two passes
  };
  for (const auto& c : cases) {
    gl().sys_save[sys::kEncounterAdjust] = static_cast<int8_t>(c.rate);
    var(hensu::kEncounterTrigger) = 500;
    var(hensu::kEncounterCountdown) = 1000;
    step(c.dx, c.dy);
    EXPECT_EQ(var(hensu::kEncounterCountdown), c.countdown_after) << c.rate << " " << c.dy;
    gl().fs().gchr_y[0] = 120;
  }
}

TEST_F(EncounterTest, GraceStepsCountNothing) {
  var(hensu::kEncounterTrigger) = 0;
  var(hensu::kEncounterCountdown) = 1000;
  var(hensu::kGraceSteps) = 3;
  step(15, 15);  // a diagonal step takes two grace steps
  EXPECT_EQ(var(hensu::kGraceSteps), 1);
  step(15, 15);  // ... but only one when one is left
  EXPECT_EQ(var(hensu::kGraceSteps), 0);
  EXPECT_EQ(var(hensu::kEncounterCountdown), 1000);
  EXPECT_EQ(gl().fs().map_effect_mode, 0);
  gl().fs().gchr_y[0] = 120;
  step();
  EXPECT_EQ(gl().fs().map_effect_mode, 1) << "the first counted step reads the trigger";
}

TEST_F(EncounterTest, StepsThatCountNothing) {
  var(hensu::kEncounterTrigger) = 0;
  var(hensu::kEncounterCountdown) = 1000;
  // Outside every area the steps outside are counted instead (up to 16).
  gl().fs().map_emy_data[8][2] = -1;
  gl().fs().gchr_x[0] = 465;
  gl().scr_flg[flg::kFieldEntryMark] = 15;
  step();
  EXPECT_EQ(gl().scr_flg[flg::kFieldEntryMark], 16);
  EXPECT_EQ(var(hensu::kEncounterCountdown), 1000);
  // The field lock, a message and a map without encounter groups count nothing.
  gl().fs().gchr_x[0] = 120;
  var(hensu::kEventKind) = 1;
  step();
  var(hensu::kEventKind) = 0;
  gl().fs().map_emy_flg = 0;
  step();
  gl().fs().map_emy_flg = 1;
  gl().scr_flg[flg::kNoEncounters] = 1;
  step();
  EXPECT_EQ(var(hensu::kEncounterCountdown), 1000);
  EXPECT_EQ(gl().fs().map_effect_mode, 0);
}

TEST_F(EncounterTest, EncounterOffCountdownHoldsBattlesAndEndsWithANotice) {
  f().eat_data_init(gl());
  var(hensu::kEncounterHold) = 2;
  var(hensu::kEncounterTrigger) = 0;
  var(hensu::kEncounterCountdown) = 1000;
  step();
  EXPECT_EQ(gl().fs().map_effect_mode, 0) << "the picked group is dropped while the countdown runs";
  EXPECT_EQ(var(hensu::kBattleGroup), -1);
  EXPECT_EQ(var(hensu::kEncounterHold), 1);
  step();
  EXPECT_EQ(var(hensu::kEncounterHold), 0);
  ASSERT_EQ(gl().fs().eat_keep_max, 1);
  EXPECT_EQ(gl().eat_keep_data[0][0], 0);
  EXPECT_EQ(gl().eat_keep_data[0][1], 44);
  EXPECT_GT(var(hensu::kEncounterTrigger), 0) << "the countdown was rolled again";
  for (int i = 0; i < 8; ++i) f().set_eat_data(gl(), 1, i);
  EXPECT_EQ(gl().fs().eat_keep_max, 6) << "a full notice list drops further notices";
}

TEST_F(EncounterTest, ReRollStaysInsideItsRangesAndScalesWithTheLevelMargin) {
  // Field 4: base 45, range 19, minimum 35 cells of 4 x 8 units.
  for (int i = 0; i < 200; ++i) {
    f().encounter_init(gl());
    const int cd = var(hensu::kEncounterCountdown) / 32, tr = var(hensu::kEncounterTrigger) / 32;
    ASSERT_GE(cd, 45);
    ASSERT_LT(cd, 45 + 19);
    ASSERT_GE(tr, 35);
    ASSERT_LT(tr, cd);
    ASSERT_EQ(var(hensu::kEncounterCountdown) % 32, 0);
  }
  EXPECT_EQ(var(hensu::kGraceSteps), 0);
  EXPECT_EQ(gl().fs().encounter_init_flg, 0);
}

TEST_F(EncounterTest, ReRollOfAFieldPastTheStepTableUsesItsLastRow) {
  var(hensu::kFieldMap) = 60;
  f().encounter_init(gl());
  const int cd = var(hensu::kEncounterCountdown) / 32;
  EXPECT_GE(cd, 45);
  EXPECT_LT(cd, 45 + 19);
}

TEST_F(EncounterTest, TheWorldMapCountsItsOwnCountdownsAndAtSeaTheSeaArea) {
  // Field 0 and the walkable world map (field 33) are the world: its sea
  // (the ship, ride kind 1) rolls 50 to 70 cells with the trigger from 20,
  // its land 25 to 39 from 19; a field beyond rolls its own step row.
  struct Case {
    int field, ride, base, range, minimum, area;
  } cases[] = {
      {33, 1, 50, 21, 20, 44}, {0, 1, 50, 21, 20, 44}, {33, 0, 25, 15, 19, -2}, {9, 1, 45, 19, 35, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " ride " << c.ride);
    var(hensu::kFieldMap) = static_cast<int16_t>(c.field);
    gl().scr_flg[flg::kVehicle] = static_cast<int8_t>(c.ride);
    int lo = 1 << 20, hi = 0, tlo = 1 << 20;
    for (int i = 0; i < 300; ++i) {
      f().encounter_init(gl());
      const int cd = var(hensu::kEncounterCountdown) / 32, tr = var(hensu::kEncounterTrigger) / 32;
      lo = std::min(lo, cd), hi = std::max(hi, cd), tlo = std::min(tlo, tr);
      ASSERT_LT(tr, std::max(cd, c.minimum + 1));
    }
    EXPECT_EQ(lo, c.base);
    EXPECT_EQ(hi, c.base + c.range - 1);
    EXPECT_EQ(tlo, c.minimum);
    if (c.area != -2) {
      EXPECT_EQ(f().sea_monster_group_get(gl()), c.area);
      var(hensu::kSeaProgress) = 85;  // the far voyages
      EXPECT_EQ(f().sea_monster_group_get(gl()), 45);
      var(hensu::kSeaProgress) = 0;
    }
  }
  gl().scr_flg[flg::kVehicle] = 0;
}

TEST_F(EncounterTest, ASeaEncounterOnTheWorldMapPicksFromTheSeaArea) {
  // The world map's cells name no area: at sea the sea area stands in.
  for (auto& col : gl().fs().map_emy_data) col.fill(-1);
  var(hensu::kFieldMap) = 33;
  gl().scr_flg[flg::kVehicle] = 1;
  for (int progress : {0, 85}) {
    var(hensu::kSeaProgress) = static_cast<int16_t>(progress);
    const auto& list = BattleDataTables::map_monster_group_tbl[progress > 84 ? 45 : 44];
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(f().encounter_pick(gl(), -1));
      EXPECT_NE(std::find(list.begin(), list.end(), var(hensu::kBattleGroup)), list.end());
    }
  }
  gl().scr_flg[flg::kVehicle] = 0;
  EXPECT_FALSE(f().encounter_pick(gl(), -1)) << "on foot the world map's land meets nothing";
}

TEST_F(EncounterTest, LandPickAvoidsTheLastIndexOnce) {
  // The draw is repeated once when it equals the last pick: with a list of
  // two the same index comes twice running only when both draws give it.
  int repeats = 0, picks = 0, last = -1;
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(f().encounter_pick(gl(), 26));
    const int gp = var(hensu::kBattleGroup);
    ASSERT_TRUE(gp == 62 || gp == 63);
    if (gp == last) ++repeats;
    last = gp;
    ++picks;
  }
  EXPECT_GT(repeats, 0) << "the second draw stands even when equal";
  EXPECT_LT(repeats, picks / 3) << "about one in four, not one in two";
}

TEST_F(EncounterTest, PartyLevelMarginAgainstTheArea) {
  auto& v = gl().scr_hensu;
  for (int s = 0; s < 6; ++s) v[hensu::kPartyOrder + s] = -1;
  v[hensu::kPartyOrder] = 0;
  v[hensu::kPartyOrder + 3] = 1;  // empty slots between are skipped
  v[hensu::kLevel + 0] = 42;  // level 43
  v[hensu::kLevel + 1] = 44;  // level 45: average 44
  gl().scr_flg[flg::kDifficulty] = 1;
  EXPECT_EQ(f().monster_lv_chk_sub(gl(), 30), 2 * (44 - 40)) << "area 30 is level 40";
  EXPECT_EQ(f().monster_lv_chk(gl(), 30), 0);
  EXPECT_EQ(f().monster_lv_chk(gl(), 31 + 10), 1) << "area 41 is level 78";
  EXPECT_EQ(f().monster_lv_chk_sub(gl(), -1), 0);
  EXPECT_EQ(f().monster_lv_chk_sub(gl(), 500), 0);
  EXPECT_EQ(f().monster_lv_chk(gl(), 500), 1);
}

TEST_F(EncounterTest, TheCountdownStretchesAsThePartyOutgrowsTheArea) {
  // Area 46 stands at level 37 (normal difficulty). Each level of margin
  // counts twice and lengthens the countdown by 10 % up to 100 %.
  for (auto& col : gl().fs().map_emy_data) col.fill(46);
  auto& v = gl().scr_hensu;
  for (int s = 0; s < 6; ++s) v[hensu::kPartyOrder + s] = -1;
  v[hensu::kPartyOrder] = 0;
  gl().scr_flg[flg::kDifficulty] = 1;
  gl().fs().plyIdx = 0;
  gl().fs().gchr_x[0] = 3 * 60;
  gl().fs().gchr_y[0] = 3 * 60;
  struct Case {
    int level;  // shown level
    int percent;
  };
  // Field 4: base 45, range 19, minimum 35.
  for (const Case c : {Case{37, 100}, Case{36, 100}, Case{39, 140}, Case{42, 200}, Case{80, 200}}) {
    v[hensu::kLevel] = static_cast<int16_t>(c.level - 1);
    const int base = 45 * c.percent / 100, range = 19 * c.percent / 100, minimum = 35 * c.percent / 100;
    int lo = 1 << 20, hi = 0;
    for (int i = 0; i < 300; ++i) {
      f().encounter_init(gl());
      const int cd = var(hensu::kEncounterCountdown) / 32, tr = var(hensu::kEncounterTrigger) / 32;
      ASSERT_GE(cd, base) << c.level;
      ASSERT_LT(cd, base + range) << c.level;
      ASSERT_GE(tr, minimum) << c.level;
      lo = std::min(lo, cd);
      hi = std::max(hi, cd);
    }
    EXPECT_LE(lo, base + 2) << c.level;
    EXPECT_GE(hi, base + range - 3) << c.level;
  }
}

}  // namespace
