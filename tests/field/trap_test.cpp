// Traps on the UTC wall clock: the wait by device, a clock set back or a
// set time ahead of the clock, a day-old trap, the notices given once,
// where a trap may stand, giving the materials back, stepping on a trap
// and its field picture.
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "field/field_state.h"
#include "tools/monster_data_gen.h"
#include "trap_fixture.h"

namespace {

// Sets traps in the six slots, moves the fixture's UTC clock and checks what the field code makes
// of the stored words. The remaining time is worked out from the stored set time and the clock at
// the moment of the query, so a test can jump by minutes without running frames. Catch words are
// written by hand after a trap is set, which fixes the outcome that the notices and the step event
// then report.
class TrapTest : public TrapFixture {
 protected:
  // x and y are map pixels at 60 to a cell, so 120 is cell 2. The stock of device and bait is not
  // touched by this call.
  void set(int k, int x, int y, int device, int bait = 48) {
    f().trap_data_set(gl(), k, kMap, x, y, device, bait);
  }
};

// The whole wait is 60 s for device 47, 120 s for 46 and 180 s for 45, so device 46 after 61 s has
// 59 s left. Past the end the time stays at zero.
TEST_F(TrapTest, WaitCountsDownByDeviceOnTheWallClock) {
  // {device, seconds waited, hours, minutes, seconds left, ready}
  const std::vector<std::tuple<int, int, int, int, int, int>> cases = {
      {47, 0, 0, 1, 0, 0},  {47, 1, 0, 0, 59, 0},  {47, 59, 0, 0, 1, 0},  {47, 60, 0, 0, 0, 1},
      {46, 61, 0, 0, 59, 0}, {45, 179, 0, 0, 1, 0}, {45, 180, 0, 0, 0, 1}, {45, 5000, 0, 0, 0, 1},
  };
  for (const auto& [device, waited, h, m, s, ready] : cases) {
    // Slot 0 is reused by all the cases, so the clock must return to the start before the trap is
    // set again.
    now(2026, 5, 4, 10, 0, 0);
    set(0, 120, 120, device);
    advance(waited);
    EXPECT_EQ(left(0), (std::array<int, 3>{h, m, s})) << "device " << device << " after " << waited << " s";
    EXPECT_EQ(f().trap_stat_get(gl(), 0), ready) << "device " << device << " after " << waited << " s";
  }
}

TEST_F(TrapTest, ClockSetBackOrSetTimeAheadShowsNoMoreThanTheWholeWait) {
  set(0, 120, 120, 47);
  advance(-3600);  // the device clock was put back an hour
  EXPECT_EQ(left(0), (std::array<int, 3>{0, 1, 0}));
  // Without the upper limit the hour put back would add to the wait: 60 + 3600 = 3660 s.
  EXPECT_EQ(f().trap_remaining_seconds(gl(), 0), 60);
  // A stored set time ahead of the clock (a save from a clock running fast).
  var(hensu::kTrapData + 6 * (3 + 1) + 0) = 2031;
  // The word changed above is the year of slot 0. Five years ahead still shows the full 60 s, and
  // the trap does not count as ready.
  EXPECT_EQ(f().trap_remaining_seconds(gl(), 0), 60);
  EXPECT_EQ(f().trap_stat_get(gl(), 0), 0);
}

TEST_F(TrapTest, DayOldTrapIsReadyAndEveryTrapFlagOverridesTheWait) {
  set(0, 120, 120, 45);
  // The time of day equals that of the set, so the date has to enter the sum; hours, minutes and
  // seconds alone would give no time passed.
  now(2026, 5, 5, 10, 0, 0);
  EXPECT_EQ(f().trap_stat_get(gl(), 0), 1);
  now(2026, 5, 4, 10, 0, 30);
  EXPECT_EQ(f().trap_stat_get(gl(), 0), 0);
  // At this point 150 of the 180 s are still to run, so the ready state can come only from the
  // flag.
  var(hensu::kTrapsReady) = 1;
  EXPECT_EQ(f().trap_stat_get(gl(), 0), 1);
  EXPECT_EQ(f().trap_stat_get(gl(), 1), 0) << "an empty slot is never ready";
}

TEST_F(TrapTest, SetRecordsItsWordsAndTheCurrentSlot) {
  now(2026, 7, 8, 9, 10, 11);
  set(3, 180, 240, 46, 50);
  EXPECT_EQ(slot_map(3), kMap);
  EXPECT_EQ(var(hensu::kTrapDestinations + 6 + 3), 180);
  EXPECT_EQ(var(hensu::kTrapDestinations + 12 + 3), 240);
  EXPECT_EQ(slot_device(3), 46);
  EXPECT_EQ(slot_bait(3), 50);
  EXPECT_EQ(var(hensu::kTrapResults + 12 + 3), kMap) << "the place it was set";
  // second, minute, hour, year, month, day
  const std::array<int, 6> when{11, 10, 9, 2026, 7, 8};
  // Each value has a row of six words, one per slot, after the row of devices. For slot 3 the
  // second is at offset 9 and the year at offset 27.
  for (int p = 0; p < 6; ++p) EXPECT_EQ(var(hensu::kTrapData + 6 * (p + 1) + 3), when[static_cast<size_t>(p)]);
  EXPECT_EQ(var(hensu::kTrapCurrent), 3);
  // Bit 0x8000 marks a notice as given. It must be clear on a newly set trap, or its notice would
  // be held back.
  EXPECT_EQ(slot_catch(3) & 0x8000, 0);
}

TEST_F(TrapTest, NoticesNameCatchesAndWornOffTrapsOnce) {
  set(0, 120, 120, 47);
  set(1, 180, 120, 47);
  set(2, 240, 120, 45);  // still waiting
  slot_catch(0) = 12;
  // 0x7FFF stands for a trap that caught nothing and leads to the worn-off text; 12 is a catch.
  slot_catch(1) = 0x7FFF;
  advance(60);
  f().sys_trap_ctrl(gl(), 1);
  ASSERT_EQ(dev().notify_req_cnt, 2);
  EXPECT_EQ(dev().notify_tit[0], "Trap info");
  EXPECT_EQ(dev().notify_mes[0], "Murok(es) caught in a trap.");
  EXPECT_EQ(dev().notify_mes[1], "The effect of a trap has worn off. Please scrap it.");
  // The mark is added to the catch value, which stays readable in the lower 15 bits.
  EXPECT_EQ(slot_catch(0), static_cast<int16_t>(12 | 0x8000));
  f().sys_trap_ctrl(gl(), 1);
  EXPECT_EQ(dev().notify_req_cnt, 2) << "each trap's notice is given once";
  // Mode 0 checks every tenth frame.
  advance(120);
  // Slot 2 has now waited its 180 s, so a notice is due, but nine calls in mode 0 pass without a
  // check. Mode 1 checks at once.
  for (int i = 0; i < 9; ++i) f().sys_trap_ctrl(gl(), 0);
  EXPECT_EQ(dev().notify_req_cnt, 2);
  f().sys_trap_ctrl(gl(), 0);
  EXPECT_EQ(dev().notify_req_cnt, 3);
}

TEST_F(TrapTest, SeveralCatchesShareOneNotice) {
  for (int k = 0; k < 3; ++k) {
    set(k, 120 + 60 * k, 120, 47);
    // Three different catches found in the same check give a single plural text. In the test
    // above, one catch and one worn-off trap gave two notices.
    slot_catch(k) = static_cast<int16_t>(20 + k);
  }
  advance(60);
  f().sys_trap_ctrl(gl(), 1);
  ASSERT_EQ(dev().notify_req_cnt, 1);
  EXPECT_EQ(dev().notify_mes[0], "Murok(es) caught in several traps.");
}

TEST_F(TrapTest, WhereATrapMayStand) {
  auto& m = gl();
  // The result is -1 where a trap may stand; other values are refusals, 2 for a missing encounter
  // area and 0 for a spot that is taken or blocked.
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 120, 120), -1);
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 60, 60), 2) << "a cell without an encounter area";
  // The map is indexed by x first: pixels (240, 120) are cell [4][2].
  m.fs().map_data[4][2] = kWall;
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 240, 120), 0) << "a blocked cell";
  set(0, 180, 180, 47);
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 180, 180), 0) << "a trap already stands there";
  EXPECT_EQ(f().trap_data_set_chk(m, kMap + 1, 180, 180), -1) << "the same cell of another map";
  m.fs().worp_flg[3] = 1;
  m.fs().worp_x[3] = 300, m.fs().worp_y[3] = 300;
  m.fs().worp_atr_size_x[3] = m.fs().worp_atr_size_y[3] = 60;
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 300, 300), 0) << "a warp holds the cell centre";
  place(5, 360, 360);
  // The fixture counts one character, so the count must rise to 6 to take in index 5.
  m.fs().eveChrCnt = 6;
  m.fs().gchr_hp[5] = 1;
  EXPECT_EQ(f().trap_data_set_chk(m, kMap, 360, 360), 0) << "another character stands there";
}

TEST_F(TrapTest, CollectingGivesMaterialsBackUpTo99AndScrappingDoesNot) {
  give(47, 3);
  give(48, 99);
  set(0, 120, 120, 47, 48);
  f().trap_data_del(gl(), 0, 1);
  // Setting the trap took nothing from the stock, so collecting raises 3 to 4.
  EXPECT_EQ(own(47), 4);
  EXPECT_EQ(own(48), 99) << "no more than 99";
  EXPECT_EQ(slot_map(0), -1);
  EXPECT_EQ(slot_device(0), 0);
  set(1, 120, 120, 47, 49);
  // The last argument chooses the return of materials: 1 gives them back, 0 drops them. The slot
  // is emptied either way.
  f().trap_data_del(gl(), 1, 0);
  EXPECT_EQ(own(47), 4);
  EXPECT_EQ(own(49), 0);
  EXPECT_EQ(slot_map(1), -1);
  f().trap_data_del(gl(), 6, 1);  // outside the slots: nothing happens
  f().trap_data_del(gl(), -1, 1);
}

TEST_F(TrapTest, SteppingOnATrapStartsItsEventOnceWithItsState) {
  auto& m = gl();
  set(0, 180, 120, 47);
  slot_catch(0) = 0x7FFF;
  set(1, 240, 120, 47);
  slot_catch(1) = 5;
  // Setting the traps left slot 1 as the current one. Unless this is cleared, the later step onto
  // trap 1 could not be told from standing on it already.
  var(hensu::kTrapCurrent) = -1;
  f().trap_step_chk(m);
  EXPECT_EQ(var(hensu::kTrapCurrent), -1) << "not on a trap";
  advance(15);
  // The player need not be on the grid: 170 counts as the cell at 180, though 170 / 60 rounds down
  // to cell 2. Likewise 235 below counts as 240.
  place(0, 170, 120);
  m.fs().dmg_yuka_chk = 2;
  f().trap_step_chk(m);
  EXPECT_EQ(var(hensu::kTrapCurrent), 0);
  EXPECT_EQ(var(hensu::kEventKind), 45);
  EXPECT_EQ(var(hensu::kTrapState), 0) << "still waiting";
  EXPECT_EQ(var(hensu::kTrapTimeLeft), 0) << "45 s of the large trap's minute left";
  EXPECT_EQ(var(hensu::kTrapTimeLeft + 1), 45);
  EXPECT_EQ(m.fs().dmg_yuka_chk, 0) << "no floor damage on the step onto a trap";
  // Cleared by hand so that a second start would show; the current slot still names trap 0.
  var(hensu::kEventKind) = 0;
  f().trap_step_chk(m);
  EXPECT_EQ(var(hensu::kEventKind), 0) << "the same trap starts nothing again";
  // 75 s have passed since both traps were set, so both waits of 60 s are over.
  advance(60);
  place(0, 235, 120);
  f().trap_step_chk(m);
  EXPECT_EQ(var(hensu::kTrapCurrent), 1);
  EXPECT_EQ(var(hensu::kTrapState), 1) << "something was caught";
  EXPECT_EQ(var(hensu::kTrapTimeLeft), 0);
  EXPECT_EQ(var(hensu::kTrapTimeLeft + 1), 0);
  var(hensu::kTrapCurrent) = -1;
  var(hensu::kEventKind) = 0;
  place(0, 180, 120);
  f().trap_step_chk(m);
  EXPECT_EQ(var(hensu::kTrapState), 2) << "nothing was caught";
}

TEST_F(TrapTest, FieldPicturesFollowDeviceReadinessAndMap) {
  std::vector<FieldChrDraw::ChrDraw> log;
  f().chr_draw_log = &log;
  set(0, 120, 120, 45);
  set(1, 180, 120, 47);
  f().trap_data_set(gl(), 2, kMap + 1, 240, 120, 46, 48);
  // One minute ends the wait of device 47 but leaves device 45 with 120 s, so a waiting and a
  // ready picture are both drawn.
  advance(60);
  f().trap_chr_draw(gl(), kMap);
  ASSERT_EQ(log.size(), 2u) << "a trap of another map is not drawn";
  EXPECT_EQ(log[0].pat, 216);
  EXPECT_EQ(log[1].pat, 221) << "the large trap is ready";
  EXPECT_EQ(log[0].idx, 11);
  EXPECT_EQ(log[0].x, 120 + gl().fs().map_write_ofx + gl().fs().map_stop_err_ofx - gl().fs().scr_x - t.g().core.screen_ofx);
  // The log is a local vector; the pointer must be dropped before it goes out of scope, or later
  // drawing would write to dead memory.
  f().chr_draw_log = nullptr;
}

}  // namespace

// The bait bonuses and the quest lure match a monster's type, read from the
// type flags of its data row: the first flag set decides, no flag is type 1.
TEST_F(TrapTest, MonsterTypeComesFromTheTypeFlagsOfTheDataRow) {
  const std::vector<std::pair<int32_t, int>> cases{{0x400, 0},          {0x8000, 1},   {0x10000, 2}, {0x20000, 3},
                                                   {0x40000, 4},        {0, 1},        {0x400 | 0x40000, 0},
                                                   {0x10000 | 0x40000, 2}};
  std::map<int, std::vector<int32_t>> rows;
  // The case index doubles as the monster number, and the flags are the last of the row's 16
  // words. With 0x10000 and 0x40000 both set the type is 2, not 4.
  for (size_t k = 0; k < cases.size(); ++k)
    rows[static_cast<int>(k)] = {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, cases[k].first};
  gl().bs().monster_all_data = mhtools::monster_data_bytes(16, rows);
  for (size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(f().monster_type(gl(), static_cast<int>(k)), cases[k].second) << "flags " << std::hex << cases[k].first;
}
