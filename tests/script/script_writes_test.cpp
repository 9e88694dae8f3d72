// Guarded flag and variable writes with their side effects, the script's
// sound requests and story notices.
#include "core/core.h"
#include "device/device.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

class ScriptWrites : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    s().story_notify_init(gl());
    gl().ss().scr_unprotect_flg = 0;
  }
  int waiting_story() { return g().tables.story_notify_cnt; }
};

TEST_F(ScriptWrites, ProtectionKeepsStoryContentToItsRanges) {
  const struct {
    int idx;
    bool written;
  } flags[] = {{26, false}, {27, true}, {52, false}, {53, true}, {599, true}, {600, false}, {1999, false}};
  for (const auto& c : flags) {
    gl().scr_flg[static_cast<size_t>(c.idx)] = 0;
    s().scr_flg_set(gl(), c.idx, 5);
    EXPECT_EQ(flag(c.idx), c.written ? 5 : 0) << "flag " << c.idx;
  }
  const struct {
    int idx;
    bool written;
  } vars[] = {{17, false}, {18, true}, {268, true}, {269, false}, {5998, false}};
  for (const auto& c : vars) {
    gl().scr_hensu[static_cast<size_t>(c.idx)] = 0;
    s().scr_hensu_set(gl(), c.idx, 7);
    EXPECT_EQ(var(c.idx), c.written ? 7 : 0) << "variable " << c.idx;
  }
  // Variable 9999 lifts the protection; any other value puts it back.
  s().scr_hensu_set(gl(), 9999, 1);
  s().scr_flg_set(gl(), 1999, 4);
  s().scr_hensu_set(gl(), 5998, 4);
  EXPECT_EQ(flag(1999), 4);
  EXPECT_EQ(var(5998), 4);
  s().scr_hensu_set(gl(), 9999, 2);
  s().scr_hensu_set(gl(), 5998, 9);
  EXPECT_EQ(var(5998), 4);
  // Indexes past the arrays are ignored even without protection.
  s().scr_hensu_set(gl(), 9999, 1);
  s().scr_flg_set(gl(), 2000, 1);
  s().scr_flg_set(gl(), -1, 1);
  s().scr_hensu_set(gl(), 6000, 1);
}

TEST_F(ScriptWrites, FirstWritesAboveFlag438QueueAStoryNotice) {
  s().scr_flg_set(gl(), 700, 1);  // refused, but the notice still comes
  EXPECT_EQ(flag(700), 0);
  EXPECT_EQ(waiting_story(), 1);
  s().scr_flg_set(gl(), 450, 0);  // a 0 written to a 0 flag counts too
  EXPECT_EQ(waiting_story(), 2);
  s().scr_flg_set(gl(), 451, 1);
  s().scr_flg_set(gl(), 451, 2);  // no longer 0: no notice
  s().scr_flg_set(gl(), 438, 1);  // not above 438
  EXPECT_EQ(waiting_story(), 3);
  s().scr_flg_set(gl(), 452, 1);
  s().scr_flg_set(gl(), 453, 1);
  s().scr_flg_set(gl(), 454, 1);  // the sixth is dropped
  EXPECT_EQ(waiting_story(), 5);
  EXPECT_EQ(g().tables.story_notify_titile[0], "シナリオ進行");
  g().device.notify_ctrl_init();
  s().story_notify_ctrl(gl());
  EXPECT_EQ(waiting_story(), 0);
  EXPECT_EQ(g().device.notify_req_cnt, 5);
  EXPECT_EQ(g().device.notify_mes[0], "クエスト情報が更新されました。");
}

TEST_F(ScriptWrites, ACompletedQuestLeavesTheAcceptedSlots) {
  auto& v = gl().scr_hensu;
  for (int s = 0; s < 6; ++s) v[static_cast<size_t>(1251 + s)] = static_cast<int16_t>(11 + s);  // quests 10..15
  s().scr_flg_set(gl(), 400 + 12, 2);  // quest 12 in slot 3
  EXPECT_EQ(var(1251), 11);
  EXPECT_EQ(var(1252), 12);
  EXPECT_EQ(var(1253), 14);
  EXPECT_EQ(var(1254), 15);
  EXPECT_EQ(var(1255), 16);
  EXPECT_EQ(var(1256), 0);
  s().scr_flg_set(gl(), 400 + 30, 2);  // not accepted: no slot moves
  EXPECT_EQ(var(1253), 14);
  EXPECT_EQ(var(1256), 0);
}

TEST_F(ScriptWrites, SpecialVariablesActInsteadOfBeingWritten) {
  gl().not_flip_cnt = 4;
  s().scr_hensu_set(gl(), 5999, 2);
  EXPECT_EQ(gl().not_flip_cnt, 4);
  s().scr_hensu_set(gl(), 5999, 6);
  EXPECT_EQ(gl().not_flip_cnt, 6);
  EXPECT_EQ(var(5999), 0);
  // The world position with 0 on the world map changes nothing.
  gl().scr_hensu[299] = 0;
  gl().scr_hensu[251] = 33;
  s().scr_hensu_set(gl(), 251, 0);
  EXPECT_EQ(var(251), 33);
  // A quest record write sets the story flags though the variable stays.
  s().scr_hensu_set(gl(), 300, 1);
  EXPECT_EQ(var(300), 0);
  EXPECT_EQ(flag(398), 1);
  s().scr_hensu_set(gl(), 130, 1);
  EXPECT_EQ(flag(399), 1);
  EXPECT_EQ(flag(398), 0);
  EXPECT_EQ(var(130), 1);
  // The achievement latch.
  s().scr_hensu_set(gl(), 3996, 5);
  EXPECT_EQ(g().device.code_trophy_num, 5);
  EXPECT_EQ(var(3996), 0);
}

TEST_F(ScriptWrites, AFlagOf479MarksTheSystemRecordOnce) {
  gl().sys_save[70] = 0;
  gl().scr_flg[479] = 1;
  s().scr_flg_set(gl(), 2, 1);  // refused, the check still runs
  EXPECT_EQ(gl().sys_save[70], 1);
}

TEST_F(ScriptWrites, MusicStoppedWith99ComesBackWith98) {
  gl().sys_save[2] = 40;
  gl().sys_save[20] = 0;
  s().scr_snd_req(gl(), 0, 4);
  EXPECT_EQ(g().shared_data.bgm_no, 4);
  s().scr_snd_req(gl(), 0, 99);
  EXPECT_EQ(g().shared_data.bgm_no, -1);
  s().scr_snd_req(gl(), 0, 98);
  EXPECT_EQ(g().shared_data.bgm_no, 4);
}

}  // namespace
