// Condition-block lists: tests, actions, parameters, the three evaluation
// modes, the computed variables and the event-done flags.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_system.h"
#include "field/field_state.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/test_game.h"

namespace {

// Each test writes a condition-block list as raw bytes into the script buffer, lets
// scr_action_chk_sub scan it through eval, and checks the result together with the variables,
// flags and counters the scan leaves behind. A scan in mode 0 or 2 gives the offset of the
// matching block's first byte or -1, while mode 1 returns 0 and records its results in index
// arrays. The base argument is the header length to step over before a block's codes: 2, 4 or 16
// bytes here. A few tests call the helpers behind the scan directly, such as chk_hensu and
// hensu_chk_data_get.
constexpr int kAt = 100;  // where the lists of a test are written

class EventCondTest : public ::testing::Test {
 protected:
  TestGame t{"ja"};
  void SetUp() override {
    t.start();
    gl().ss().scr_size = 0;  // the whole buffer is scanned
    // Variable 11 names the character that caused the event. With 200 here, blocks without code
    // 238 still match in mode 2, so tests that are not about the cause need not set it.
    gl().scr_hensu[11] = 200;
  }
  GameLib& gl() { return t.gl(); }
  Script& s() { return t.g().script; }
  // Writes the bytes at kAt (a list must end with 254 itself).
  void put(const std::vector<int>& b, int at = kAt) {
    // Values above 127 are stored negative, 254 as -2. Bytes of an earlier, longer list stay in
    // the buffer, which is why the new list has to carry its own end.
    for (size_t i = 0; i < b.size(); ++i) gl().ss().scr_data[at + i] = static_cast<int8_t>(b[i]);
  }
  int eval(int base, int mode, int chk = 0) { return s().scr_action_chk_sub(gl(), kAt, base, mode, chk); }
};

TEST_F(EventCondTest, ActionsBeforeAFailingTestHaveRunThoseAfterItNot) {
  // An event-list block [255 kind] then its codes.
  put({255, 5, 234, 5, 9, 241, 20, 1, 254});
  // Code 234 stores 9 in variable 5 before the scan reaches the test of flag 20. The failure that
  // follows does not undo it.
  EXPECT_EQ(eval(2, 0), -1);
  EXPECT_EQ(gl().scr_hensu[5], 9);
  EXPECT_TRUE(gl().chrMakChk);

  gl().scr_hensu[5] = 0;
  put({255, 5, 241, 20, 1, 234, 5, 9, 254});
  EXPECT_EQ(eval(2, 0), -1);
  EXPECT_EQ(gl().scr_hensu[5], 0);

  // The second list is still in the buffer. With flag 20 at 1 its test holds, so the scan goes on
  // to the action behind it.
  gl().scr_flg[20] = 1;
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().scr_hensu[5], 9);
}

TEST_F(EventCondTest, FirstMatchSkipsFailingBlocksAndTestOnlyRunsNoActions) {
  gl().scr_hensu[30] = 4;
  // Three message-list blocks (4-byte headers): var 30 == 3, var 30 >= 4 with an action, any.
  put({255, 0, 0, 1, 247, 30, 3, 255, 0, 0, 2, 251, 30, 4, 234, 31, 7, 255, 0, 0, 3, 254});
  // Block 1 takes 4 header bytes and 3 code bytes, so block 2 starts at kAt + 7. With chk at 1 the
  // same block is found but variable 31 stays 0.
  EXPECT_EQ(eval(4, 0, 1), kAt + 7);
  EXPECT_EQ(gl().scr_hensu[31], 0);
  EXPECT_EQ(eval(4, 0), kAt + 7);
  EXPECT_EQ(gl().scr_hensu[31], 7);
}

TEST_F(EventCondTest, ComparisonCodesOfFlagsAndVariables) {
  struct Case {
    int code, have, want;
    bool holds;
  };
  // Equal operands separate strict from inclusive codes: 4 against 4 fails for 242 and holds for
  // 244.
  const Case cases[] = {
      {240, 3, 4, true},  {240, 4, 4, false}, {241, 4, 4, true},  {242, 3, 4, true},  {242, 4, 4, false},
      {243, 5, 4, true},  {244, 4, 4, true},  {244, 5, 4, false}, {245, 4, 4, true},  {245, 3, 4, false},
      {246, 3, 4, true},  {247, 4, 4, true},  {248, 4, 4, false}, {249, 5, 4, true},  {250, 4, 4, true},
      {251, 3, 4, false},
  };
  for (const auto& c : cases) {
    // Codes below 246 read a flag and those from 246 a variable, both under number 40, so the
    // value must go into the matching store.
    if (c.code < 246) gl().scr_flg[40] = static_cast<int8_t>(c.have);
    else gl().scr_hensu[40] = static_cast<int16_t>(c.have);
    put({255, 1, c.code, 40, c.want, 254});
    EXPECT_EQ(eval(2, 0) == kAt, c.holds) << c.code << " " << c.have << " " << c.want;
  }
}

TEST_F(EventCondTest, DigitTestComparesTheLowestNonZeroPlace) {
  gl().scr_hensu[7] = 1234;
  // The compared value picks the decimal place: 30 picks the tens of 1234, where 3 equals 3. 300
  // picks the hundreds, where 2 is not 3, so 230 fails and 229 holds.
  EXPECT_TRUE(s().chk_hensu(gl(), 7, 30, 230));
  EXPECT_FALSE(s().chk_hensu(gl(), 7, 300, 230));
  EXPECT_TRUE(s().chk_hensu(gl(), 7, 300, 229));
  EXPECT_TRUE(s().chk_hensu(gl(), 7, 4, 230));
  // A value without a non-zero digit compares the hundred-thousands place (0 = 0).
  EXPECT_TRUE(s().chk_hensu(gl(), 7, 0, 230));
}

TEST_F(EventCondTest, PositionTestWithAnAreaAndAtOneCell) {
  struct Case {
    int x, y;
    bool area, cell;
  };
  // Area: kind 1, x 2, y 3, width 1, height 0 -> X 120..180, Y 180. Cell: x 2, y 3.
  const Case cases[] = {{120, 180, true, true}, {150, 180, true, false}, {180, 180, true, false},
                        {119, 180, false, false}, {181, 180, false, false}, {150, 181, false, false}};
  for (const auto& c : cases) {
    // Variables 294 and 295 hold the position in pixels, while the list gives cells of 60 px. The
    // area's far edge counts as inside: (2 + 1) * 60 = 180 matches and 181 does not.
    gl().scr_hensu[294] = static_cast<int16_t>(c.x);
    gl().scr_hensu[295] = static_cast<int16_t>(c.y);
    put({255, 1, 231, 1, 2, 3, 1, 0, 254});
    EXPECT_EQ(eval(2, 0) == kAt, c.area) << c.x << "," << c.y;
    // Kind 0 carries no width and height, so the code is two bytes shorter than the area form.
    put({255, 1, 231, 0, 2, 3, 254});
    EXPECT_EQ(eval(2, 0) == kAt, c.cell) << c.x << "," << c.y;
  }
}

TEST_F(EventCondTest, BoxEventWhileTheItemResultIsSetRunsNoActionsButCollectsParameters) {
  gl().scr_flg[2] = 1;
  // Parameters are kept as signed bytes: 130 becomes 130 - 256 = -126 and 227 becomes -29. The 254
  // ends them and is not stored.
  put({255, 13, 234, 5, 9, 236, 1, 130, 227, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().scr_hensu[5], 0);
  EXPECT_EQ(gl().ss().set_par_flg, 1);
  ASSERT_EQ(gl().fs().makParCnt, 3);
  EXPECT_EQ(gl().fs().makParDat[0], 1);
  EXPECT_EQ(gl().fs().makParDat[1], -126);
  EXPECT_EQ(gl().fs().makParDat[2], -29);
  // Test only: no parameters either.
  gl().fs().makParCnt = 0;
  EXPECT_EQ(eval(2, 0, 1), kAt);
  EXPECT_EQ(gl().fs().makParCnt, 0);
  EXPECT_EQ(gl().ss().set_par_flg, 0);
}

TEST_F(EventCondTest, EventCausedByAnotherCharacterNeedsCode238) {
  gl().fs().plyIdx = 0;
  gl().scr_hensu[15] = kAt;
  gl().scr_hensu[11] = 5;
  // Block 1 has no 238; block 2 names characters 3 and 5.
  put({255, 1, 252, 40, 255, 2, 238, 3, 5, 254});
  // Mode 2 starts at the offset in variable 2 and moves it on, so it must be set back before each
  // fresh scan.
  gl().scr_hensu[2] = kAt;
  EXPECT_EQ(eval(2, 2), kAt + 4);
  EXPECT_EQ(gl().ss().chkChrHit, 1);
  // Caused by the player: the first block matches.
  gl().scr_hensu[11] = 0;
  gl().scr_hensu[2] = kAt;
  EXPECT_EQ(eval(2, 2), kAt);
  // Code 237 tests the concerned character.
  gl().scr_hensu[10] = 9;
  // The doubled 9 matters: chkChrHit ends at 2, so the comparison does not stop at the first 9.
  // Without a match it is -1.
  put({255, 1, 237, 4, 9, 9, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().ss().chkChrHit, 2);
  gl().scr_hensu[10] = 8;
  EXPECT_EQ(eval(2, 0), -1);
  EXPECT_EQ(gl().ss().chkChrHit, -1);
}

TEST_F(EventCondTest, ResumableScanWalksTheMatchesAndThenResets) {
  // Preset to a nonzero value so that the 0 expected after the first call must have been written
  // by the scan.
  gl().scr_hensu[3] = 7;
  put({255, 1, 255, 2, 241, 20, 1, 255, 3, 254});
  gl().scr_hensu[2] = kAt;
  EXPECT_EQ(eval(2, 2), kAt);
  EXPECT_EQ(gl().scr_hensu[3], 0);
  // After a match the position rests on the next block's start, here past the two header bytes of
  // block 1.
  EXPECT_EQ(gl().scr_hensu[2], kAt + 2);
  EXPECT_EQ(eval(2, 2), kAt + 7);  // the second block fails (flag 20 = 0)
  EXPECT_EQ(gl().scr_hensu[2], kAt + 9);
  EXPECT_EQ(eval(2, 2), -1);  // at the 254
  EXPECT_EQ(gl().scr_hensu[2], 0);
}

TEST_F(EventCondTest, MakeModeRecordsEveryBlockAndTheWarpBlocks) {
  gl().scr_flg[20] = 1;
  std::vector<int> list;
  const auto block = [&](int start, int byte3, std::vector<int> codes) {
    std::vector<int> h(16, 0);
    h[0] = start;
    h[3] = byte3;
    list.insert(list.end(), h.begin(), h.end());
    list.insert(list.end(), codes.begin(), codes.end());
  };
  block(255, 0, {241, 20, 1});  // matches
  block(228, 0xD3, {});         // a warp block that matches
  block(255, 0, {241, 20, 0});  // fails
  block(228, 0x10, {});         // a 228 block recorded nowhere
  block(228, 0xD0, {241, 20, 0});
  list.push_back(254);
  put(list);
  // The first block is 16 + 3 = 19 bytes long, which puts the warp block at kAt + 19. A failing
  // block is recorded as 0 rather than left out, so later blocks keep their index. Byte 3 decides
  // whether a 228 block is recorded: 0xD3 and 0xD0 are, 0x10 is not.
  EXPECT_EQ(eval(16, 1), 0);
  ASSERT_EQ(gl().ss().makFlgCnt, 2);
  EXPECT_EQ(gl().fs().makFlgIdx[0], kAt);
  EXPECT_EQ(gl().fs().makFlgIdx[1], 0);
  ASSERT_EQ(gl().ss().makWorpCnt, 2);
  EXPECT_EQ(gl().fs().makWorpIdx[0], kAt + 19);
  EXPECT_EQ(gl().fs().makWorpIdx[1], 0);
}

TEST_F(EventCondTest, ListsPastTheirArraysAreCapped) {
  // 205 ordinary and 125 warp blocks of a character list.
  std::vector<int> list;
  // Blocks without codes always match, so the counts depend on the caps alone: 200 of 205 and 120
  // of 125 are kept.
  for (int i = 0; i < 205; ++i) {
    list.push_back(255);
    list.insert(list.end(), 15, 0);
  }
  for (int i = 0; i < 125; ++i) {
    list.insert(list.end(), {228, 0, 0, 0xD0});
    list.insert(list.end(), 12, 0);
  }
  list.push_back(254);
  put(list);
  EXPECT_EQ(eval(16, 1), 0);
  EXPECT_EQ(gl().ss().makFlgCnt, 200);
  EXPECT_EQ(gl().ss().makWorpCnt, 120);
  EXPECT_EQ(gl().fs().makFlgIdx[199], kAt + 199 * 16);

  // 70 parameters keep the first 64; the block still matches.
  std::vector<int> par{255, 4, 236};
  for (int i = 0; i < 70; ++i) par.push_back(i);
  par.push_back(254);
  put(par);
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().fs().makParCnt, 64);
  EXPECT_EQ(gl().fs().makParDat[63], 63);
}

TEST_F(EventCondTest, StrayByteWhereACodeBelongsFailsTheBlockAndEndsTheList) {
  // Flag 20 makes the real test hold, leaving the stray 17 as the only cause of failure. Block 2
  // would match but is not reached, and the resume position stays on the 17 at kAt + 5.
  gl().scr_flg[20] = 1;
  put({255, 1, 241, 20, 1, 17, 255, 2, 254});
  EXPECT_EQ(eval(2, 0), -1);
  gl().scr_hensu[2] = kAt;
  EXPECT_EQ(eval(2, 2), -1);
  EXPECT_EQ(gl().scr_hensu[2], kAt + 5);
  // Make mode records the failed block and stops.
  EXPECT_EQ(eval(2, 1), 0);
  EXPECT_EQ(gl().ss().makFlgCnt, 1);
  EXPECT_EQ(gl().fs().makFlgIdx[0], 0);
  // A list that runs to the end of the loaded script ends there.
  put({255, 1, 252, 40, 40, 40});
  // The limit falls right behind code 252, so its flag numbers lie outside the script and the
  // block matches with nothing left to test.
  gl().ss().scr_size = kAt + 3;
  EXPECT_EQ(eval(2, 0), kAt);
}

TEST_F(EventCondTest, FlagListsBitFlagsAndCharacterSwitches) {
  gl().scr_flg[10] = 3;  // bit 3 of flags 6..9
  // Flag 7 is kept as a bit, so setting it to 1 stores 1 << 3 = 8, while flag 40 takes the plain
  // value 2.
  put({255, 1, 235, 7, 1, 235, 40, 2, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().scr_flg[7], 8);
  EXPECT_EQ(gl().scr_flg[40], 2);
  put({255, 1, 253, 7, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  put({255, 1, 253, 40, 254});  // 2 is not "on"
  EXPECT_EQ(eval(2, 0), -1);
  put({255, 1, 252, 41, 42, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  // The action clears the bit before code 252 tests it, so the block matches only in this order.
  put({255, 1, 235, 7, 0, 252, 7, 254});
  EXPECT_EQ(eval(2, 0), kAt);

  gl().fs().gchr_flg[4] = 0x01;
  gl().fs().gchr_flg[6] = 0x01 | 0x02 | 0x40 | 0x80;
  // Code 232 with 1 adds the bits 0x02, 0x40 and 0x80 to the character's flags, and with 2 it
  // removes them.
  put({255, 1, 232, 1, 4, 232, 2, 6, 254});
  EXPECT_EQ(eval(2, 0), kAt);
  EXPECT_EQ(gl().fs().gchr_flg[4], 0x01 | 0x02 | 0x40 | 0x80);
  EXPECT_EQ(gl().fs().gchr_flg[6], 0x01);
  // Characters past the record are skipped.
  put({255, 1, 232, 1, 220, 254});
  EXPECT_EQ(eval(2, 0), kAt);
}

TEST_F(EventCondTest, ComputedVariables) {
  struct Case {
    int v39, v40, v41, v42, seen;
  };
  // Variable 43 gives the position of the highest of the four values, the first one on a tie: 95
  // and 95 give 1. A highest value of 80 is too low and gives 99, while 85 is enough.
  const Case cases[] = {{90, 95, 95, 10, 1}, {80, 70, 60, 50, 99}, {10, 10, 10, 120, 3}, {85, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    gl().scr_hensu[39] = static_cast<int16_t>(c.v39);
    gl().scr_hensu[40] = static_cast<int16_t>(c.v40);
    gl().scr_hensu[41] = static_cast<int16_t>(c.v41);
    gl().scr_hensu[42] = static_cast<int16_t>(c.v42);
    EXPECT_EQ(s().hensu_chk_data_get(gl(), 43, 0), c.seen);
  }
  gl().scr_hensu[39] = 95;
  // With flag 187 on, the answer is 99 although 95 would qualify.
  gl().scr_flg[187] = 1;
  EXPECT_EQ(s().hensu_chk_data_get(gl(), 43, 0), 99);

  const int order[] = {2, 5, -1, -1, -1, -1};
  for (int i = 0; i < 6; ++i) gl().scr_hensu[269 + i] = static_cast<int16_t>(order[i]);
  // Variable 91 looks the argument up in variables 269 to 274 and returns the value itself, not
  // its place: 5 stands second and 5 comes back.
  EXPECT_EQ(s().hensu_chk_data_get(gl(), 91, 5), 5);
  EXPECT_EQ(s().hensu_chk_data_get(gl(), 91, 4), -1);
  gl().fs().plyIdx = 3;
  gl().fs().gchr_muki[3] = 2;
  EXPECT_EQ(s().hensu_chk_data_get(gl(), 92, 0), 2);
  // 1262 prepares a quest query: equality with the value is false.
  EXPECT_FALSE(s().chk_hensu(gl(), 1262, 17, 247));
  EXPECT_EQ(gl().scr_hensu[1262], 17);
}

TEST_F(EventCondTest, EventDoneFlagsRefuseTheCancelledEvents) {
  // An event's done flag is 230 plus its number, so 20 sets flag 250. Event 147 is refused and
  // flag 377 stays 0.
  s().flg_eve_sys_set(gl(), 147);
  EXPECT_EQ(gl().scr_flg[377], 0);
  s().flg_eve_sys_set(gl(), 20);
  EXPECT_EQ(gl().scr_flg[250], 1);
  for (int e : {-1, 13, 170, 200}) EXPECT_FALSE(s().flg_eve_sys_set_chk(gl(), e)) << e;
  EXPECT_TRUE(s().flg_eve_sys_set_chk(gl(), 169));
}

TEST_F(EventCondTest, ByteScanStopsAtALabel) {
  put({1, 2, 92, 3, 0xFF, 0xFC, 1, 92});
  EXPECT_EQ(s().chk_scr_dat(gl(), kAt, 92), kAt + 2);
  // From kAt + 3 the label bytes 0xFF 0xFC come before the second 92, so that one is not found.
  EXPECT_EQ(s().chk_scr_dat(gl(), kAt + 3, 92), -1);
}

}  // namespace
