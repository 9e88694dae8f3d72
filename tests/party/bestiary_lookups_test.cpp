// The bestiary's records and lookups: two monsters to a level variable, the
// always-complete monster, the raise queue (duplicates, unlisted monsters,
// a full queue), entry numbers under the headings, and the boss and
// human-like lists.
#include <gtest/gtest.h>

#include <cstdint>

#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party_fixture.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

using BestiaryLookups = PartyTest;

TEST_F(BestiaryLookups, TwoMonstersShareALevelVariable) {
  party().monster_zukan_info_set(gl(), 224, 1);
  party().monster_zukan_info_set(gl(), 225, 2);
  EXPECT_EQ(static_cast<uint16_t>(var(5512)), 0x0201) << "225 in the high byte, 224 left at 1";
  EXPECT_EQ(party().monster_zukan_info(gl(), 224), 1);
  // 226 stored as 1 reads as 2, and raising it changes nothing.
  var(5513) = 1;
  EXPECT_EQ(party().monster_zukan_info(gl(), 226), 2);
  party().monster_zukan_info_set(gl(), 226, 2);
  EXPECT_EQ(var(5513), 1);
  // Numbers past the bestiary's 400 monsters set no bit and raise nothing.
  const auto before = gl().scr_hensu;
  const auto flags = gl().scr_flg;
  for (int m : {400, 401, 450, -1}) {
    party().monster_zukan_info_set(gl(), m, 2);
    party().mon_zukan_set(gl(), m, 0);
    party().monster_zukan_info_set_req(gl(), m, 2);
    EXPECT_EQ(party().monster_zukan_info(gl(), m), 0);
  }
  EXPECT_EQ(gl().scr_hensu, before);
  EXPECT_EQ(gl().scr_flg, flags);
  EXPECT_EQ(t.g().tables.monster_info_req_work_cnt, 0);
}

TEST_F(BestiaryLookups, TheQueueKeepsOneEntryPerMonsterAndAppliesWhenFull) {
  auto& q = t.g().tables;
  party().monster_zukan_ctrl_all_init(gl());
  party().monster_zukan_info_set_req(gl(), 50, 2);
  party().monster_zukan_info_set_req(gl(), 50, 2);
  EXPECT_EQ(q.monster_info_req_work_cnt, 1);
  party().monster_zukan_info_set_req(gl(), 399, 2);  // not in the order: not queued
  EXPECT_EQ(q.monster_info_req_work_cnt, 1);
  // Ten listed monsters fill the queue; an eleventh applies the ten at once
  // and starts the queue again with itself.
  const auto order = BattleDataTables::zukan_order(true);
  std::vector<int> listed;
  for (int16_t e : order)
    if (e >= 0 && e != 50 && e != 226 && listed.size() < 10) listed.push_back(e);
  for (size_t i = 0; i + 1 < listed.size(); ++i) party().monster_zukan_info_set_req(gl(), listed[i], 2);
  ASSERT_EQ(q.monster_info_req_work_cnt, 10);
  party().monster_zukan_info_set_req(gl(), listed.back(), 2);
  EXPECT_EQ(q.monster_info_req_work_cnt, 1);
  EXPECT_EQ(party().monster_zukan_info(gl(), 50), 2);
  for (size_t i = 0; i + 1 < listed.size(); ++i) EXPECT_EQ(party().monster_zukan_info(gl(), listed[i]), 2) << listed[i];
  EXPECT_EQ(party().monster_zukan_info(gl(), listed.back()), 0) << "queued, not yet applied";
  party().monster_zukan_info_set_ctrl(gl());
  EXPECT_EQ(party().monster_zukan_info(gl(), listed.back()), 2);
}

TEST_F(BestiaryLookups, EntryNumbersSkipTheHeadings) {
  Menu& m = t.g().menu;
  m.zukan_atama_init(gl());
  const auto order = BattleDataTables::zukan_order(true);
  ASSERT_GE(gl().mon_zukan_atama_tbl_max, 2);
  EXPECT_EQ(gl().mon_zukan_atama_tbl[0], 0) << "the order opens with a heading";
  EXPECT_GE(order[1], 0);
  EXPECT_EQ(m.zukan_no_get(gl(), 1), 1);
  const int p = gl().mon_zukan_atama_tbl[1] + 1;
  ASSERT_GE(order[static_cast<size_t>(p)], 0);
  EXPECT_EQ(m.zukan_no_get(gl(), p), p - 1);
  EXPECT_EQ(m.zukan_no_get(gl(), p), BattleDataTables::zukan_no_get2(order[static_cast<size_t>(p)], true));
}

TEST_F(BestiaryLookups, BossesAndHumanLikeMonsters) {
  EXPECT_EQ(Party::monster_boss_chk(242), 0);
  for (int b : {84, 89, 164, 166, 200, 241, 243, 248, 301}) EXPECT_EQ(Party::monster_boss_chk(b), 1) << b;
  for (int n : {83, 90, 163, 167, 199, 249, 300}) EXPECT_EQ(Party::monster_boss_chk(n), 0) << n;
  EXPECT_EQ(Party::monster_human_chk(301), 1);
  EXPECT_EQ(Party::monster_human_chk(202), 0);
  auto& m = gl();
  EXPECT_EQ(Party::monster_trap_only_chk(m, 7), 0) << "no habitat table before the first map load's scan";
  m.fs().monster_life_made = true;
  m.fs().monster_life_tbl.fill(-1);
  m.fs().monster_life_tbl[8] = 3;
  EXPECT_EQ(Party::monster_trap_only_chk(m, 7), 1) << "in no map's encounter groups";
  EXPECT_EQ(Party::monster_trap_only_chk(m, 8), 0) << "a map places it";
  EXPECT_EQ(Party::monster_trap_only_chk(m, -1), 0);
  EXPECT_EQ(Party::monster_trap_only_chk(m, 401), 0);
  EXPECT_EQ(Party::monster_trap_only_chk(m, 241), 0) << "a boss is never trap-only";
}

}  // namespace
