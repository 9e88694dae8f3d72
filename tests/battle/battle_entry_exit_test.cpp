// The rules around a battle's fight: which battles can be escaped, the
// background choice, the retry snapshot, the escape, the reward settlement
// with its point and ticket counters, the exit's write-back and the price
// of a revive.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

int16_t& hv(GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(i)]; }

void hold(GameLib& gl, int item, int n) { gl.scr_flg[static_cast<size_t>(ItemTables::item_count_index(item))] = static_cast<int8_t>(n); }

TEST(BattleEntryTest, EscapeRuleByHowTheBattleBegan) {
  BattleHarness h;
  GameLib& gl = h.gl();
  struct Case {
    int state, kind, battle;
    bool trap, escapable;
  };
  const Case cases[] = {
      {0, 0, 100, false, true},   // a random encounter
      {3, 0, 100, false, false},  // an event battle not listed
      {3, 2, 290, false, true},   // an event battle listed
      {3, 11, 287, false, false},
      {3, 5, 100, false, true},   // a message game of another kind
      {3, 0, 100, true, true},    // the same event battle from a trap
  };
  for (const Case& c : cases) {
    hv(gl, hensu::kMessageGameState) = static_cast<int16_t>(c.state);
    hv(gl, hensu::kMessageGameKind) = static_cast<int16_t>(c.kind);
    hv(gl, hensu::kBattleGroup) = static_cast<int16_t>(c.battle);
    gl.trap_btl_set_flg = c.trap;
    h.b().pha_btl_ini_map2(gl);
    EXPECT_EQ(gl.bs().btl_esc_flg, c.escapable) << c.state << ' ' << c.kind << ' ' << c.battle << ' ' << c.trap;
    EXPECT_EQ(gl.bs().trap_btl_flg, c.trap);
    EXPECT_FALSE(gl.trap_btl_set_flg) << "the trap request is used up";
    EXPECT_EQ(gl.gamPha, pha::kBattleLoading);
  }
}

TEST(BattleEntryTest, BackgroundAtSeaOnScriptAndOutsideTheTables) {
  BattleHarness h;
  GameLib& gl = h.gl();
  int config = -1;
  hv(gl, hensu::kFieldMap) = 2;  // a world-type map
  gl.scr_flg[flg::kVehicle] = 1;
  EXPECT_EQ(h.b().btl_field_choose(gl, config), 9) << "at sea";
  gl.scr_flg[flg::kVehicle] = 0;
  gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] = 30'000;  // outside the tile grid
  EXPECT_EQ(h.b().btl_field_choose(gl, config), 1) << "no tile: field 1";
  hv(gl, hensu::kFieldMap) = 120;  // past the usual-background table
  EXPECT_EQ(h.b().btl_field_choose(gl, config), 1);
  gl.fs().scr_btl_field = 3;
  EXPECT_EQ(h.b().btl_field_choose(gl, config), 3) << "a script's field";
  EXPECT_EQ(config, FeatureTables::bt_map_kousei_dat_sub[3].front());
  EXPECT_EQ(gl.fs().scr_btl_field, -1) << "used once";
}

// The battle menus' sheet (buttons, cursor, cannon) comes with the
// background into its own image slot.
TEST(BattleEntryTest, TheBattleMenusSheetComesWithTheBackground) {
  BattleHarness h;
  GameLib& gl = h.gl();
  gl.img_type_tbl[60] = 0;
  h.b().pha_btl_ini_map(gl);
  EXPECT_EQ(gl.img_type_tbl[60], 1);
}

TEST(BattleEntryTest, ARetryRestoresTheArraysExceptThePointRecord) {
  BattleHarness h;
  GameLib& gl = h.gl();
  hv(gl, 1234) = 77;
  gl.scr_flg[55] = 3;
  gl.fs().scr_btl_field = 4;
  h.b().btl_retry_data_init(gl);
  const auto flags = gl.scr_flg;
  const auto vars = gl.scr_hensu;
  hv(gl, 1234) = -5;
  gl.scr_flg[55] = 0;
  gl.fs().scr_btl_field = -1;
  gl.kakin_hensu[0] = 40;
  h.b().btl_retry(gl);
  EXPECT_EQ(gl.scr_flg, flags);
  EXPECT_EQ(gl.scr_hensu, vars);
  EXPECT_EQ(gl.fs().scr_btl_field, 4);
  EXPECT_EQ(gl.kakin_hensu[0], 40) << "the point record is not rolled back";
  EXPECT_TRUE(gl.bs().btl_retry_flg);
  EXPECT_EQ(gl.gamPha, pha::kBattleSnapshot);
}

TEST(BattleEscapeTest, ARandomEncounterEscapesAndAnUnlistedEventBattleIsSurrounded) {
  BattleHarness h("en");
  GameLib& gl = h.gl();
  h.build({1});
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_get_exp = 50;
  gl.bs().btl_get_gold = 30;
  gl.bs().get_item_cnt = 2;
  const auto points = gl.sys_save;
  h.b().btl_escape_set(gl, 0);
  EXPECT_EQ(gl.bs().btlaniTime, 24);
  EXPECT_EQ(gl.bs().btl_get_exp, 0);
  EXPECT_EQ(gl.bs().btl_get_gold, 0);
  EXPECT_EQ(gl.bs().get_item_cnt, 0);
  EXPECT_TRUE(gl.bs().ply_escape_flg);
  EXPECT_NE(gl.bs().btl_msg_log_tbl.find("and others retreated!"), std::string::npos) << gl.bs().btl_msg_log_tbl;
  for (int i = 0; i < 30 && gl.bs().btl_pha != bpha::kLeave; ++i) h.b().btl_escape_set(gl, 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kLeave);
  EXPECT_EQ(gl.sys_save, points) << "the point counters do not move";

  BattleHarness s("en");
  GameLib& sl = s.gl();
  s.escapable = false;
  s.build({1});
  sl.bs().btl_act_que_tbl[0] = 0;
  s.b().btl_escape_set(sl, 0);
  EXPECT_EQ(sl.bs().btlaniTime, 34);
  EXPECT_NE(sl.bs().btl_msg_log_tbl.find(" surrounded!"), std::string::npos);
  for (int i = 0; i < 40 && sl.bs().btl_pha != bpha::kActionEnd; ++i) s.b().btl_escape_set(sl, 0);
  EXPECT_EQ(sl.bs().btl_pha, bpha::kActionEnd) << "the turn is used";
}

TEST(BattleResultTest, AmuletsAndThePointAndTicketCounters) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.build({1});
  hold(gl, 527, 2);
  gl.bs().btl_get_exp = 100;
  gl.bs().btl_get_exp_bonus = 0;
  gl.bs().get_item_cnt = 0;
  gl.sys_save[sys::kBattlesForPoint] = 2;
  gl.sys_save[sys::kBattlesForBonus] = 5;
  gl.kakin_hensu[0] = 10;
  h.b().btl_pha_result_ini_set(gl);
  EXPECT_EQ(gl.bs().btl_get_exp + gl.bs().btl_get_exp_bonus, 300) << "two amulets triple the experience";
  EXPECT_EQ(gl.bs().btl_pha, bpha::kResult);
  ASSERT_EQ(gl.bs().get_item_cnt, 2);
  EXPECT_EQ(gl.bs().getItem[0], 98) << "1 MRP is listed";
  EXPECT_EQ(gl.bs().getItem[1], 536) << "a Creation Ticket";
  EXPECT_EQ(gl.kakin_hensu[0], 11);
  EXPECT_EQ(gl.sys_save[sys::kBattlesForPoint], 0);
  EXPECT_EQ(gl.sys_save[sys::kBattlesForBonus], 0);

  // A shortcut win counts toward neither.
  gl.bs().get_item_cnt = 0;
  gl.sys_save[sys::kBattlesForPoint] = 2;
  gl.bs().btl_short_cut_num = 16;
  h.b().btl_pha_result_ini_set(gl);
  EXPECT_EQ(gl.bs().get_item_cnt, 0);
  EXPECT_EQ(gl.sys_save[sys::kBattlesForPoint], 2);
}

// The experience option (kind 9) of the weapon a member wears raises the
// bonus by its share; a weapon in the stock adds nothing.
TEST(BattleResultTest, TheWornWeaponsExperienceOptionRaisesTheBonus) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.build({1});
  Party& p = h.g().party;
  p.wep_work_init(gl);
  const std::array<int16_t, 3> record{0, 9, 50};
  const int place = p.add_have_wep_item(gl, 100, 2, record);
  ASSERT_GE(place, 0);
  const int instance = p.wep_stock_entry(gl, place) >> 8;
  const int c = gl.scr_hensu[hensu::kPartyOrder];
  auto bonus = [&](int worn) {
    for (int k = 0; k < hensu::kWornWeaponChars; ++k) gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + k)] = 0;
    gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] = static_cast<int16_t>(worn);
    gl.bs().btl_get_exp = 100;
    gl.bs().btl_get_exp_bonus = 0;
    gl.bs().get_item_cnt = 0;
    gl.bs().btl_short_cut_num = 16;  // no point or ticket counted
    h.b().btl_pha_result_ini_set(gl);
    return gl.bs().btl_get_exp_bonus;
  };
  const int without = bonus(0);
  EXPECT_EQ(bonus(instance) - without, 50);
}

TEST(BattleExitTest, AFallenMemberLeavesWithOneHpAndThePartyOrderReturns) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.build({1});
  h.g().core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + 1, hensu::kHpHigh + 1, 0);
  h.g().core.sint_set2(gl, gl.scr_hensu, hensu::kHpLevelLow + 1, hensu::kHpLevelHigh + 1, 100);
  gl.bs().keep_chr_narabi = {0, 1, -1, -1};
  hv(gl, hensu::kPartyOrder) = 1;
  hv(gl, hensu::kPartyOrder + 1) = 0;
  h.b().pha_btl_end(gl);
  EXPECT_EQ(h.g().core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + 1, hensu::kHpHigh + 1), 1);
  EXPECT_EQ(hv(gl, hensu::kPartyOrder), 0);
  EXPECT_EQ(hv(gl, hensu::kPartyOrder + 1), 1);
  EXPECT_EQ(gl.gamPha, pha::kMapChangeAfterBattle);
}

TEST(GameOverTest, ReviveCostsFiftyPointsAndTwoNeedAHundred) {
  BattleHarness h;
  GameLib& gl = h.gl();
  struct Case {
    int balance, pending;
    bool affordable;
  };
  for (const Case& c : {Case{49, 0, false}, Case{50, 0, true}, Case{99, -50, false}, Case{100, -50, true}}) {
    gl.kakin_hensu[0] = static_cast<int16_t>(c.balance);
    gl.kakin_hensu[1] = 0;
    gl.btl_shouhi_agp_num = c.pending;
    EXPECT_EQ(h.b().btl_revive_affordable(gl), c.affordable) << c.balance << ' ' << c.pending;
  }
  // Confirmed at 50: the party is marked for the full revival and the shown balance is 0.
  gl.kakin_hensu[0] = 50;
  gl.btl_shouhi_agp_num = 0;
  gl.q_active2 = 1;
  gl.efe_draw_flg = 0x80 | 14;
  h.build({1});
  gl.efe_draw_flg = 0x80 | 14;
  gl.q_active2 = 1;
  h.b().q_select(gl);
  EXPECT_EQ(gl.gamPha, pha::kBattle);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  EXPECT_NE(gl.bs().btl_chr_flg3[0] & 0x80, 0);
  EXPECT_EQ(gl.kakin_hensu[0] + gl.btl_shouhi_agp_num, 0);
}

// "Return to the title" after a revive: the spent points are stored, and
// the title's own sheets come back over what the battle freed.
TEST(GameOverTest, TheTitleStoresThePointsAndTakesItsSheetsBack) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.build({1});
  gl.kakin_hensu[0] = 80;
  gl.kakin_hensu[1] = 0;
  gl.btl_shouhi_agp_num = -50;
  gl.fs().map_op_del_flg = true;
  gl.img_type_tbl[39] = gl.img_type_tbl[44] = 0;
  gl.q_active2 = 3;
  gl.efe_draw_flg = 0x80 | 14;
  h.b().q_select(gl);
  EXPECT_EQ(gl.gamPha, pha::kTitleSetup);
  EXPECT_EQ(gl.btl_shouhi_agp_num, 0);
  EXPECT_EQ(h.g().core.sint_get(gl, gl.kakin_hensu, 0), 30);
  EXPECT_FALSE(gl.fs().map_op_del_flg) << "the title would load its sheets again";
  EXPECT_EQ(gl.img_type_tbl[39], 1);
  EXPECT_EQ(gl.img_type_tbl[44], 1);
}

}  // namespace

namespace {

// The fixed line-ups (battle numbers 250 and above) place by group slot; a
// lone monster of a random line-up stands in the centre cell 9. A retry rebuilds the same cells.
TEST(BattleSetUpTest, FixedLineUpsUseTheirCellsAndALoneMonsterTheCentre) {
  int lone = -1, many = -1;
  for (int b = 0; b < BattleDataTables::GROUP_RANDOM_END && lone < 0; ++b) {
    const auto row = BattleDataTables::monster_group_row(b);
    if (row.size() >= 8 && row[4] == 1 && row[5] <= 1) lone = b;  // a random line-up of one
  }
  for (int b = BattleDataTables::GROUP_RANDOM_END; b < BattleDataTables::MONSTER_GROUP_MAX; ++b) {
    const auto row = BattleDataTables::monster_group_row(b);
    int n = 0;
    for (size_t i = 0; i < 4 && i < row.size(); ++i) n += row[i] >= 0 ? 1 : 0;
    if (n == 4 && many < 0) many = b;
  }
  ASSERT_GE(lone, 0);
  ASSERT_GE(many, 0);
  for (int b : {lone, many}) {
    BattleHarness h;
    GameLib& gl = h.gl();
    h.build({});  // the party in the saved arrays
    hv(gl, hensu::kBattleGroup) = static_cast<int16_t>(b);
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    std::vector<int> areas;
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) areas.push_back(gl.bs().btl_chr_area[static_cast<size_t>(i)]);
    if (b == lone) EXPECT_EQ(areas, std::vector<int>{9}) << b;
    else EXPECT_EQ(areas, (std::vector<int>{5, 6, 8, 9})) << b;
    EXPECT_EQ(gl.gamPha, pha::kBattleStart);
    // The retry builds the same line-up on the same cells.
    const auto group = gl.bs().now_monster_group_tbl;
    gl.bs().btl_retry_flg = true;
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    std::vector<int> again;
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) again.push_back(gl.bs().btl_chr_area[static_cast<size_t>(i)]);
    EXPECT_EQ(again, areas);
    EXPECT_EQ(gl.bs().now_monster_group_tbl, group);
  }
}

// A random line-up keeps its cells, variants and a pre-emptive start over a
// retry; an ambush is never repeated.
TEST(BattleSetUpTest, ARetryRepeatsCellsAndAPreemptiveStartButNeverAnAmbush) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.party.push_back({2, 100, 100, 40, 25, 25, 30, 25, 45});  // three members: an ambush can happen
  h.build({});
  hv(gl, hensu::kBattleGroup) = 1;
  bool seen_pre = false, seen_ambush = false;
  for (int attempt = 0; attempt < 200 && !(seen_pre && seen_ambush); ++attempt) {
    gl.bs().btl_retry_flg = false;
    gl.bs().sensei_flg = gl.bs().fuiuchi_flg = false;
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    const bool pre = gl.bs().sensei_flg, ambush = gl.bs().fuiuchi_flg;
    if (!pre && !ambush) continue;
    std::vector<int> areas;
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) areas.push_back(gl.bs().btl_chr_area[static_cast<size_t>(i)]);
    gl.bs().btl_retry_flg = true;
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    std::vector<int> again;
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) again.push_back(gl.bs().btl_chr_area[static_cast<size_t>(i)]);
    EXPECT_EQ(again, areas);
    EXPECT_EQ(gl.bs().sensei_flg, pre) << "a pre-emptive start is repeated";
    const std::string log = gl.bs().btl_msg_log_tbl;
    if (ambush) {
      EXPECT_EQ(log.find("不意"), std::string::npos) << "an ambush is not repeated";
    }
    seen_pre = seen_pre || pre;
    seen_ambush = seen_ambush || ambush;
  }
  EXPECT_TRUE(seen_pre);
}

// Special rule 4 sets the party up mirrored; without it nobody is.
TEST(BattleSetUpTest, SpecialRuleFourMirrorsTheParty) {
  for (const bool rule4 : {true, false}) {
    BattleHarness h;
    GameLib& gl = h.gl();
    h.build({});
    hv(gl, hensu::kBattleGroup) = 1;
    gl.scr_flg[flg::kGameOverChoice] = 1;  // a special-rule battle
    hv(gl, hensu::kArenaCourseNameRow) = 1;
    hv(gl, hensu::kArenaCourseNameRow + 1) = static_cast<int16_t>(rule4 ? 1 : 2);  // rule 3 x 1 + 1 = 4, or 5
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    ASSERT_GE(gl.bs().btl_ply_max, 1);
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) EXPECT_EQ(gl.bs().btl_chr_vector[static_cast<size_t>(i)], rule4 ? 1 : 0) << i;
  }
}

}  // namespace
