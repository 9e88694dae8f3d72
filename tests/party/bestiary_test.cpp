// The bestiary's information levels and the notices of their updates.
#include <gtest/gtest.h>

#include <cstdint>

#include "device/device.h"
#include "party/party_fixture.h"
#include "tables/tables.h"

namespace {

using BestiaryTest = PartyTest;

TEST_F(BestiaryTest, RaisingALevelMarksTheEntryNewAndTellsThePlayer) {
  const bool listed = BattleDataTables::mon_zukan_narabi_tbl_chk(7, true) != 0;
  // The viewed bit of monster 7 (bit 15 from flag 1601) is set.
  t.g().core.byte_bit_set(gl(), gl().scr_flg, 1601, 100, 15, 1);
  const int stat = var(3190);
  const int notices = t.g().device.notify_req_cnt;
  party().monster_zukan_info_set(gl(), 7, 2);
  EXPECT_EQ(static_cast<uint16_t>(var(5403)) >> 8, 2);
  EXPECT_EQ(party().monster_zukan_info(gl(), 7), 2);
  EXPECT_EQ(t.g().core.byte_bit_get(gl(), gl().scr_flg, 1601, 100, 15), 0);
  EXPECT_EQ(t.g().device.notify_req_cnt, notices + (listed ? 1 : 0));
  EXPECT_EQ(var(3190), stat + (listed ? 1 : 0));
  // The same level again changes nothing.
  party().monster_zukan_info_set(gl(), 7, 2);
  EXPECT_EQ(t.g().device.notify_req_cnt, notices + (listed ? 1 : 0));
  // Monster 226 with a stored 1 already counts as complete.
  gl().scr_hensu[5400 + 113] = 1;
  party().monster_zukan_info_set(gl(), 226, 2);
  EXPECT_EQ(var(5513), 1);
  // A number past the saved bytes is refused.
  party().monster_zukan_info_set(gl(), 1300, 2);
  party().mon_zukan_set(gl(), 511, 0);  // its bit lies past the 100 bytes: ignored
  party().mon_zukan_set(gl(), 3, 0);
  EXPECT_EQ(t.g().core.byte_bit_get(gl(), gl().scr_flg, 1601, 100, 6), 1);
}

TEST_F(BestiaryTest, QueuedBattleUpdatesGiveOneNoticeEach) {
  auto& tb = t.g().tables;
  // Three partial updates and one complete one.
  const int mons[] = {3, 5, 9, 7};
  const int lvs[] = {1, 1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    tb.monster_info_req_work[static_cast<size_t>(i)] = mons[i];
    tb.monster_info_req_dat[static_cast<size_t>(i)] = lvs[i];
  }
  tb.monster_info_req_work_cnt = 4;
  t.g().device.notify_ctrl_init();
  const int notices = 0;
  party().monster_zukan_info_set_ctrl(gl());
  const bool listed = BattleDataTables::mon_zukan_narabi_tbl_chk(7, true) != 0;
  EXPECT_EQ(t.g().device.notify_req_cnt, notices + 1 + (listed ? 1 : 0));
  EXPECT_EQ(t.g().device.notify_mes[static_cast<size_t>(notices + (listed ? 1 : 0))],
            "複数の図鑑にムロクの情報が一部追加されました。");
  EXPECT_EQ(tb.monster_info_req_work_cnt, 0);
  // One waiting partial update of the field gives the single notice.
  party().monster_zukan_info_set(gl(), 11, 1);
  EXPECT_EQ(tb.monster_zukan_set_flg, 1);
  party().monster_zukan_ctrl(gl());
  EXPECT_EQ(t.g().device.notify_mes[static_cast<size_t>((notices + (listed ? 2 : 1)) % 10)],
            "図鑑にムロクの情報が一部追加されました。");
  EXPECT_EQ(tb.monster_zukan_set_flg, 0);
}

}  // namespace
