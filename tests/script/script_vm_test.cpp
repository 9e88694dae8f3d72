// The script buffer and the interpreter: a common file and a map file
// assembled from source, loaded as a map load does, and run frame by frame.
#include <algorithm>

#include "device/device.h"
#include "field/field_state.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// The common file: the start label jumps to the map's entry (label 1, which
// a map file overrides), a shared subroutine, a variable.
const char* kCommon = R"(
.spill 190 194
@0 start
  goto @entry
@1 entry
  var 90 1          # only when no map file overrides the entry
  yield
  goto @entry
@2 shared
  var 109 5
  ret
@3 common_value
.word 77
)";

// The map file: arithmetic, comparisons, a jump table, calls 7 deep with an
// eighth refused, a common subroutine, direct writes, music.
const char* kMap = R"(
.spill 195 199
@1 entry
  let @a 100
  add @a 23
  var 100 @a              # 123
  let @b 17
  mod @b 5
  var 101 @b              # 2
  let @c 9
  div @c 0
  var 102 @c              # 0: division by 0
  let @d 9
  mod @d 0
  var 103 @d              # 0: modulo by 0
  let @e 65535
  iflt @e 0 @wrong        # values compare unsigned
  var 104 1
  ifeq @a 123 @eq_ok
  var 105 99
@50 eq_ok
  let @i 1
  switch @tab @i
@51 wrong
  var 106 99
  yield
@52 second
  call @deep
  var 108 1               # behind the outermost call
  call @shared
  var 110 @common_value
  flag 450 1              # a direct write: no story notice
  var 111 252             # a literal the assembler stores as a constant
  sub @a 200              # 123 - 200 wraps to 65459
  var 112 @a
  music 7
  music 9997
  music 3
  music 9996
  yield
  var 113 1               # the next frame goes on behind the yield
  yield
  goto @idle
@53 idle
  yield
  goto @idle
@54 deep
  add @depth 1
  ifge @depth 9 @deep_end
  call @deep
@55 deep_end
  var 107 @depth
  ret
@56 tab
.ref @wrong @second
@57 a
.word 0
@58 b
.word 0
@59 c
.word 0
@60 d
.word 0
@61 e
.word 0
@62 i
.word 0
@63 depth
.word 0
)";

using ScriptVm = ScriptFixture;

TEST_F(ScriptVm, TheTwoFileExampleRunsFrameByFrame) {
  const int common = load(kCommon, kMap);
  // The map's label 1 overrides the common one; execution starts at label 0.
  EXPECT_EQ(gl().ss().scr_idx, 3);
  EXPECT_GT(gl().ss().scr_label[1], common);
  EXPECT_LT(gl().ss().scr_label[2], common);
  gl().sys_save[2] = 40;  // music on
  gl().sys_save[20] = 0;
  for (int i = 0; i < 5; ++i) g().device.snd_drv_ctrl();  // the driver's start-up wait ends
  step();
  EXPECT_EQ(var(90), 0);
  EXPECT_EQ(var(100), 123);
  EXPECT_EQ(var(101), 2);
  EXPECT_EQ(var(102), 0);
  EXPECT_EQ(var(103), 0);
  EXPECT_EQ(var(104), 1);
  EXPECT_EQ(var(105), 0);
  EXPECT_EQ(var(106), 0);
  // Seven calls are open at most: the eighth is ignored and execution goes
  // on behind it, so the depth stops at 7.
  EXPECT_EQ(var(107), 7);
  EXPECT_EQ(var(108), 1);
  EXPECT_EQ(gl().ss().ret_cnt, 0);
  EXPECT_EQ(var(109), 5);
  EXPECT_EQ(var(110), 77);
  EXPECT_EQ(flag(450), 1);
  EXPECT_EQ(g().tables.story_notify_cnt, 0);
  EXPECT_EQ(var(111), 252);
  EXPECT_EQ(static_cast<uint16_t>(var(112)), 65459);
  // Music requests: 9997 remembered 7, 3 played, 9996 restored 7.
  EXPECT_EQ(g().tables.scr_snd_memo, 7);
  EXPECT_EQ(g().shared_data.bgm_no, 7);
  EXPECT_EQ(var(113), 0);
  step();
  EXPECT_EQ(var(113), 1);
  step();
  step();
  EXPECT_EQ(var(113), 1);
}

TEST_F(ScriptVm, WithoutAMapFileTheCommonEntryRuns) {
  load(kCommon, "");
  step();
  EXPECT_EQ(var(90), 1);
}

// ---- the buffer's readers -----------------------------------------------------

class ScriptBuffer : public ScriptFixture {
 protected:
  void bytes(int at, std::initializer_list<int> b) {
    for (int x : b) gl().ss().scr_data[static_cast<size_t>(at++)] = static_cast<int8_t>(x);
  }
};

TEST_F(ScriptBuffer, TheFirstMarkerStartsExecutionAndDefinesItsLabel) {
  bytes(10, {0xFF, 0xFC, 5});
  bytes(20, {0xFF, 0xFC, 5});   // a later marker of the same number wins
  bytes(30, {0xFF, 0xFC, 250});  // outside the table: ignored
  s().scr_init(gl(), 0, 40);
  EXPECT_EQ(gl().ss().scr_idx, 13);
  EXPECT_EQ(gl().ss().scr_idxw, 13);
  EXPECT_EQ(gl().ss().scr_label[5], 23);
  EXPECT_EQ(gl().scr_hensu[278], 9999);
}

TEST_F(ScriptBuffer, WordsReadAsLiteralsOrReferences) {
  bytes(0, {0xFF, 0xFC, 1, 0x34, 0x12, 0xFD, 0x02, 0xFC, 0x01});
  s().scr_init(gl(), 0, 16);
  EXPECT_EQ(s().get_scr_code(gl(), 3, 1), 4660);
  EXPECT_EQ(s().get_scr_code(gl(), 3, 2), -1);
  EXPECT_EQ(s().get_scr_code(gl(), 3, 0), 0x34);
  // Label 258 lies outside the table: undefined, position 0.
  EXPECT_EQ(s().get_scr_code(gl(), 5, 2), 0);
  EXPECT_EQ(gl().ss().get_lidx, 258);
  // Label 1 at 3: mode 1 reads the word stored there, mode 0 its first byte.
  EXPECT_EQ(s().get_scr_code(gl(), 7, 2), 3);
  EXPECT_EQ(s().get_scr_code(gl(), 7, 1), 4660);
  EXPECT_EQ(s().get_scr_code(gl(), 7, 0), 0x34);
  s().set_scr_work(gl(), 3, 70000);
  EXPECT_EQ(s().getScrShortData(gl(), 3), 4464);
}

TEST_F(ScriptBuffer, PositionsAtTheBufferEndReadAsNothing) {
  const int end = 210238;
  bytes(end, {0xFF, 0xFC});
  EXPECT_EQ(s().getScrShortData(gl(), end), 0);
  EXPECT_FALSE(s().isScrLabelData(gl(), end));
  EXPECT_EQ(s().get_scr_code(gl(), 210239, 1), 0);
  EXPECT_EQ(s().get_scr_code(gl(), -5, 2), -1);
  s().set_scr_work(gl(), 210239, 0x1234);  // refused: it would touch 210240
  EXPECT_EQ(static_cast<uint8_t>(gl().ss().scr_data[210239]), 0xFC);
  EXPECT_EQ(s().getIdxScrCode(gl(), 210230, 77), -1);
}

TEST_F(ScriptBuffer, ItemNumbersAndTheBoxList) {
  bytes(0, {5, 7, 0, 2, 3, 0});
  EXPECT_EQ(s().getItemNumScrData(gl(), 0), 10000);
  EXPECT_EQ(s().getItemNumScrData(gl(), 3), 263);
  // 70 treasure-box blocks: 64 entries are kept.
  int p = 100;
  gl().scr_hensu[15] = static_cast<int16_t>(p);
  for (int k = 0; k < 70; ++k) {
    bytes(p, {0xFF, 13, 235, 1, 0, 236, 0, k % 100, 0});
    p += 9;
  }
  bytes(p, {0xFE});
  s().makeItemNumTbxTbl(gl());
  EXPECT_EQ(gl().fs().itemNumTbxTblMax, 64);
  EXPECT_EQ(gl().fs().itemNumTbxTbl[63], 63);
  // The search ends with the loaded files: blocks past them (and no end
  // mark) list nothing new.
  gl().ss().scr_size = 100 + 9 * 3;
  s().clearTbxPicChange();
  bytes(p, {0});
  s().makeItemNumTbxTbl(gl());
  EXPECT_EQ(gl().fs().itemNumTbxTblMax, 3);
  gl().ss().scr_size = 0;
  EXPECT_EQ(Script::int_Parse(" 42 "), 42);
  EXPECT_EQ(Script::int_Parse("4x"), 0);
  EXPECT_EQ(Script::int_Parse("99999999999"), 0);
}

TEST_F(ScriptBuffer, AMissingOrOversizedMapFileLoadsNoBytes) {
  const auto c = mhtools::assemble_script("@0\n  yield\n  goto @0\n");
  ASSERT_TRUE(c.ok());
  write("mstr_000.bytes", c.bytes);
  gl().scr_hensu[299] = 4;
  EXPECT_EQ(s().scr_data_load(gl()), static_cast<int>(c.bytes.size()));
  EXPECT_EQ(gl().ss().scr_idx, 3);
  // A map file larger than the room behind the common file is not loaded,
  // and the player sees a notice.
  write("mstr_005.bytes", std::string(210240, '\0'));
  const int notices = g().device.notify_req_cnt;
  EXPECT_EQ(s().scr_data_load(gl()), static_cast<int>(c.bytes.size()));
  EXPECT_EQ(g().device.notify_req_cnt, notices + 1);
  // Nothing at all: an empty buffer that never runs.
  std::filesystem::remove(assets.path() / "mstr_000.bytes");
  std::filesystem::remove(assets.path() / "mstr_005.bytes");
  EXPECT_EQ(s().scr_data_load(gl()), 0);
  EXPECT_EQ(gl().ss().scr_idx, -1);
  s().scr_go(gl(), 0);
}

// ---- single opcodes -----------------------------------------------------------

using ScriptOps = ScriptFixture;

TEST_F(ScriptOps, StoresAndSpecialWritesFollowTheirRules) {
  load("@0\n  goto @1\n@1\n  yield\n",
       ".spill 195 199\n@1\n  setnz 0 @v\n  var 120 @v\n  flag 243 1\n  var 3997 0\n  var 121 1\n"
       "  getflag @w 5\n  var 122 @w\n  sound 42\n  yield\n@50 v\n.word 0\n@51 w\n.word 0\n");
  gl().scr_flg[5] = -3;
  gl().chrMakChk = false;
  g().device.code_trophy_num = 2;
  step();
  EXPECT_EQ(var(120), 1);   // a value of 0 is stored as 1
  EXPECT_EQ(flag(243), 0);  // event 13 never gets its done flag
  EXPECT_TRUE(gl().chrMakChk);
  EXPECT_EQ(var(121), 1);   // the achievement write goes on behind itself
  EXPECT_EQ(var(122), -3);  // a flag widens signed
}

TEST_F(ScriptOps, AnEventCodeOfFourOrMoreDigitsIsTheNextEntryNumber) {
  load("@0\n  goto @1\n@1\n  yield\n",
       "@1\n  evcode @code\n  var 130 @code\n  evcode @big\n  var 131 @big\n  yield\n@50 code\n.word 0\n@51 big\n.word 0\n");
  gl().fs().makParCnt = 3;
  gl().fs().makParDat[0] = 2;
  gl().fs().makParDat[1] = 3;
  gl().fs().makParDat[2] = 4;
  step();
  // Three parameters: 4 + 2 * 10000 + 3 * 100 + 30000 = 50304.
  EXPECT_EQ(static_cast<uint16_t>(var(130)), 50304);
  EXPECT_EQ(gl().ss().scr_work32, 0);
  gl().fs().makParDat[0] = 4;
  gl().ss().scr_idx = gl().ss().scr_label[1];
  step();
  EXPECT_EQ(gl().ss().scr_work32, 4 + 40000 + 300 + 30000);
}

TEST_F(ScriptOps, ABadPositionStopsTheRunAndAStackReturnIsIgnored) {
  // The jump table's entry is a literal, not a label: the jump leads to
  // position -1, where the run stops.
  load("@0\n  goto @1\n@1\n  ret\n  switch @2 @3\n  var 140 1\n  yield\n@2\n.word 5\n@3\n.word 0\n", "");
  step();
  EXPECT_EQ(var(140), 0);
  EXPECT_EQ(gl().ss().scr_idx, -1);
  EXPECT_EQ(gl().ss().ret_cnt, 0);
  step();  // nothing more runs
  EXPECT_EQ(var(140), 0);
}

TEST_F(ScriptOps, AWarpWithFourParametersRequestsAMapChange) {
  load("@0\n  goto @1\n@1\n  warp 0\n  yield\n", "");
  gl().fs().plyIdx = 0;
  gl().fs().gchr_hp[0] = 10;
  gl().fs().makParCnt = 4;
  gl().fs().makParDat[0] = 120;
  gl().fs().makParDat[1] = 180;
  gl().fs().makParDat[2] = 3;
  gl().fs().makParDat[3] = 9;
  step();
  EXPECT_EQ(gl().fs().worpPosX, 120);
  EXPECT_EQ(gl().fs().worpPosY, 180);
  EXPECT_EQ(gl().fs().worpMuki, 3);
  EXPECT_EQ(gl().fs().worpMap, 9);
  EXPECT_EQ(gl().fs().worpFlg, 2);
  EXPECT_EQ(var(6), 6);
}

TEST_F(ScriptOps, AnEventCodeEntryNumberSelectsTheNextMessageEntry) {
  load("@0\n  goto @1\n@1\n  yield\n",
       "@1\n  evcode @code\n  say_entry @m 1\n  yield\n@50 code\n.word 0\n@51 m\n.text\n\\1\nfirst\n\\70304\nsecond\n.end\n"
       "@52\n.word 0\n");
  gl().fs().makParCnt = 3;
  gl().fs().makParDat[0] = 4;
  gl().fs().makParDat[1] = 3;
  gl().fs().makParDat[2] = 4;
  step();
  // 4 + 4 * 10000 + 3 * 100 + 30000 = 70304 does not fit a word: it waits in
  // scr_work32 and the next message opcode takes it as its entry number.
  EXPECT_EQ(gl().ss().scr_work32, 0);
  const int m = gl().ss().scr_label[51];
  EXPECT_EQ(s().chk_scr_msg(gl(), m, 70304), m + 9 + 7);
  EXPECT_NE(gl().ss().scr_msg_idx, -1);
}

TEST_F(ScriptOps, AScreenEffectHoldsTheScriptUntilItEnds) {
  load("@0\n  goto @1\n@1\n  effect 13 3 0 0 0\n  var 150 1\n  yield\n", "");
  step();
  EXPECT_NE(gl().efe_draw_flg, 0);
  EXPECT_EQ(var(150), 0);
  int frames = 1;
  while (var(150) == 0 && frames < 10) {
    step();
    ++frames;
  }
  EXPECT_EQ(var(150), 1);
  EXPECT_GE(frames, 3);
  EXPECT_EQ(gl().efe_draw_flg, 0);
}

TEST_F(ScriptOps, AYieldMakesCharactersOnlyWhenTheListIsKnown) {
  load("@0\n  goto @1\n@1\n  flag 100 1\n  yield\n  yield\n", "");
  gl().scr_hensu[1] = 0;
  step();
  EXPECT_TRUE(gl().chrMakChk);  // kept for when the character list is known
  gl().scr_hensu[1] = 40;
  step();
  EXPECT_FALSE(gl().chrMakChk);
}

TEST_F(ScriptOps, AnInfiniteLoopWithoutAYieldEndsTheFrame) {
  load("@0\n  goto @0\n", "");
  step();  // returns instead of hanging
  EXPECT_EQ(gl().ss().scr_idx, 3);
}

}  // namespace
