#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "render/render.h"
#include "support/files.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace fs = std::filesystem;

namespace {

void write_file(const fs::path& p, const std::vector<char>& raw) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(raw.data(), static_cast<std::streamsize>(raw.size()));
}

struct AchievementsTest : ::testing::Test {
  TestGame t{"ja"};
  void SetUp() override { t.start(); }
  Achievements& ach() { return t.g().device; }
  fs::path gc_save() { return fs::path(t.dir.str()) / "gc_save"; }
  bool earned(int bit) { return Achievements::bit_data_get(ach().game_center_save.data(), bit, 64) != 0; }
  int32_t get32(int idx) { return t.g().core.sint_get(t.gl(), std::span<const int16_t>(t.gl().scr_hensu), idx); }
};

TEST_F(AchievementsTest, FirstCaptureEarnsBitZeroWithItsBanner) {
  ach().Update_Counter(3191, 1);
  EXPECT_EQ(t.gl().scr_hensu[3191], 1);
  EXPECT_EQ(t.gl().scr_flg[161], 1);
  EXPECT_TRUE(earned(0));
  ASSERT_EQ(ach().notify_req_cnt, 1);
  EXPECT_EQ(ach().notify_tit[0], "捕獲初心者");
  EXPECT_EQ(ach().notify_mes[0], "初めて捕獲に成功");

  const auto bytes = file_bytes(gc_save());
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ(bytes[0], 1);
  for (size_t i = 1; i < 16; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;

  // No game service: nothing is handed over and the frame is not held.
  EXPECT_EQ(ach().game_center_access, 0);
  EXPECT_EQ(ach().game_center_ctrl(), 0);
}

TEST_F(AchievementsTest, LaterCaptureNeitherRewritesTheRecordNorHoldsFrames) {
  ach().Update_Counter(3191, 1);
  fs::remove(gc_save());
  t.gl().not_flip_cnt = 0;
  ach().Update_Counter(3191, 1);
  EXPECT_EQ(t.gl().scr_hensu[3191], 2);
  EXPECT_FALSE(fs::exists(gc_save()));
  EXPECT_EQ(ach().game_center_ctrl(), 0);
  EXPECT_EQ(t.gl().not_flip_cnt, 0);
  EXPECT_EQ(ach().notify_req_cnt, 1);
}

TEST_F(AchievementsTest, LevelJumpGrantsMissingLowerBitsInOrder) {
  t.gl().scr_hensu[3191] = 299;
  ach().Update_Counter(3191, 1);
  EXPECT_EQ(t.gl().scr_flg[161], 4);
  for (int b = 0; b < 4; ++b) EXPECT_TRUE(earned(b)) << b;
  EXPECT_FALSE(earned(4));
  ASSERT_EQ(ach().notify_req_cnt, 4);
  EXPECT_EQ(ach().notify_tit[0], "捕獲初心者");
  EXPECT_EQ(ach().notify_tit[3], std::string(t.g().tables.notify_achievement_tbl[3][0]));
}

TEST_F(AchievementsTest, FullCheckGrantsNothingWhenLevelsAreUnchanged) {
  t.gl().scr_hensu[3191] = 5;
  t.gl().scr_flg[161] = 1;
  t.gl().scr_hensu[1057] = 40;  // requests level 2 ...
  t.gl().scr_flg[165] = 1;      // ... stored as 1: the full check raises it
  ach().trophy_data_chk(-1);
  EXPECT_FALSE(earned(0));  // unchanged level: nothing, though the bit is missing
  EXPECT_TRUE(earned(18));  // the raised level brings its missing lower bit first
  EXPECT_TRUE(earned(19));
  EXPECT_EQ(t.gl().scr_flg[165], 2);
  ASSERT_EQ(ach().notify_req_cnt, 2);
  EXPECT_EQ(ach().notify_tit[0], std::string(t.g().tables.notify_achievement_tbl[18][0]));
  EXPECT_EQ(ach().notify_tit[1], std::string(t.g().tables.notify_achievement_tbl[19][0]));
}

TEST_F(AchievementsTest, CounterRules) {
  struct Case {
    int idx;
    bool wide;
    int32_t before;
    int32_t amount;
    int32_t after;
  };
  const Case cases[] = {
      {1003, true, 1234, 77, 77},                // set, not added
      {1003, true, 0, 150'000'000, 99'999'999},  // set, capped
      {1099, true, 99'999'990, 50, 99'999'999},  // add, capped
      {1097, true, 70000, 5, 70005},             // add across the word boundary
      {1010, true, 10, 5'000'000, 999'999},      // larger, amount limited first
      {1103, true, 2'000, 1'000, 2'000},         // larger keeps the old value
      {1012, false, 40, 12, 40},                 // larger of old and new
      {1009, false, 4, 12'000, 9'999},           // larger, capped
      {3191, false, 9'998, 5, 9'999},            // add, capped
      {3228, false, 998, 5, 999},                // add, its own cap
      {1049, false, 32'767, 1, -32'768},         // the 16-bit sum wraps before the cap
      {1200, false, 321, 5, 321},                // not a counter: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    auto words = std::span<int16_t>(t.gl().scr_hensu);
    if (c.wide)
      t.g().core.sint_set(t.gl(), words, c.idx, c.before);
    else
      t.gl().scr_hensu[c.idx] = static_cast<int16_t>(c.before);
    ach().Update_Counter(c.idx, c.amount);
    EXPECT_EQ(c.wide ? get32(c.idx) : int32_t{t.gl().scr_hensu[c.idx]}, c.after);
  }
}

TEST_F(AchievementsTest, BitsRecordAndLookups) {
  // Out of range, other modes and a table miss change nothing.
  EXPECT_EQ(ach().trophy_set_sub(0, 30, 0), 0);
  EXPECT_EQ(ach().trophy_set_sub(1, 3, 0), 0);
  EXPECT_EQ(ach().trophy_tbl_idx_get(-1, -1), -1);
  std::array<std::string, 1> tit{"x"}, mes{"y"};
  ach().notify_achievement_msg_get(0, 30, tit, mes);
  EXPECT_EQ(tit[0], "");
  EXPECT_EQ(mes[0], "");
  EXPECT_EQ(ach().notify_req_cnt, 0);

  // A story bit, set twice, queues one banner; reset clears it.
  ach().trophy_set(0, 23);
  ach().trophy_set(0, 23);
  EXPECT_EQ(ach().notify_req_cnt, 1);
  EXPECT_EQ(ach().notify_tit[0], "旅立ち");
  EXPECT_EQ(file_bytes(gc_save())[2], static_cast<int8_t>(0x80));
  EXPECT_EQ(ach().trophy_trans_chk(), 1);
  EXPECT_EQ(ach().trophy_set_sub(0, 23, 1), 1);
  EXPECT_EQ(ach().trophy_set_sub(0, 23, 1), 0);

  // The record loads at start-up; a short one leaves both sets clear.
  std::vector<char> good(16, 0);
  good[0] = 0x05;
  good[9] = 0x01;
  write_file(gc_save(), good);
  ach().game_center_ctrl_init();
  EXPECT_TRUE(earned(0));
  EXPECT_TRUE(earned(2));
  EXPECT_EQ(ach().game_center_save_trans[1], 1);
  EXPECT_EQ(ach().game_center_save_back, ach().game_center_save);
  write_file(gc_save(), std::vector<char>(8, 0x7f));
  ach().game_center_ctrl_init();
  EXPECT_FALSE(earned(0));
  EXPECT_EQ(ach().game_center_save_trans[1], 0);
}

// The bestiary counter turns into a completion percentage over the 187
// monsters of the listing order (headings not counted), in both languages,
// and raises the bestiary level from 20 % and 50 % to 100 %.
TEST_F(AchievementsTest, BestiaryCompletionCountsTheListedMonsters) {
  struct Case {
    int16_t counter;
    int percent, level;
  };
  const Case cases[] = {{0, 0, 0}, {37, 19, 0}, {38, 20, 1}, {94, 50, 2}, {186, 99, 2}, {187, 100, 3}};
  for (bool japan : {true, false}) {
    t.g().japan = japan;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.counter) + (japan ? " ja" : " en"));
      t.gl().scr_hensu[hensu::kStatBestiary] = c.counter;
      t.gl().scr_flg[flg::kBestiaryLevel] = 0;
      EXPECT_EQ(ach().counter_value(hensu::kStatBestiary), c.percent);
      ach().trophy_data_chk(-1);
      EXPECT_EQ(t.gl().scr_flg[flg::kBestiaryLevel], c.level);
    }
  }
}

TEST_F(AchievementsTest, QueueIsCappedAtTenAndDropsTheNewest) {
  for (int i = 0; i < 11; ++i) ach().notify_req("t" + std::to_string(i), "m");
  EXPECT_EQ(ach().notify_req_cnt, 10);
  EXPECT_EQ(ach().notify_tit[0], "t0");
  EXPECT_EQ(ach().notify_tit[9], "t9");
  // Shown in order: after the first banner has held, the next one starts.
  ach().notify_ctrl();
  EXPECT_EQ(ach().notify_draw_tit, "t0");
  for (int i = 0; i < 8 + 50; ++i) ach().notify_ctrl();
  EXPECT_EQ(ach().notify_req_cnt, 9);
  EXPECT_EQ(ach().notify_draw_tit, "t1");
  EXPECT_EQ(ach().notify_y, -60);
}

TEST_F(AchievementsTest, BannerSlidesInHoldsAndLeaves) {
  auto& r = t.g().render;
  ach().notify_req("Capture Beginner", "You have successfully captured an Murok for the first time.");
  r.req_init();
  r.g2d_req_init(1.0f);
  const int before = r.req_cnt;
  ach().notify_ctrl();
  EXPECT_GT(r.req_cnt, before);  // drawn from the first frame
  EXPECT_EQ(ach().notify_pha, 2);
  EXPECT_EQ(ach().notify_y, -60);
  EXPECT_EQ(r.font_size, 32);
  r.font_size = 24;
  const int mes_w = r.text_width(ach().notify_draw_mes);
  r.font_size = 32;
  EXPECT_GT(mes_w, 0);
  EXPECT_GE(ach().notify_w, mes_w + 32);
  EXPECT_NEAR(ach().notify_x + ach().notify_w / 2.0, 480.0, 1.0);
  r.req_flush(1);
  const auto step = [&] {
    r.req_init();
    r.g2d_req_init(1.0f);
    ach().notify_ctrl();
    r.req_flush(1);
  };

  int frames = 0;
  while (ach().notify_pha == 2 && frames < 100) step(), ++frames;
  EXPECT_EQ(frames, 8);  // -60 to 100 at 20 a frame
  EXPECT_EQ(ach().notify_y, 100);
  frames = 0;
  while (ach().notify_pha == 3 && frames < 100) step(), ++frames;
  EXPECT_EQ(frames, 50);
  EXPECT_EQ(ach().notify_req_cnt, 0);
  frames = 0;
  while (ach().notify_pha == 4 && frames < 100) step(), ++frames;
  EXPECT_EQ(ach().notify_pha, 0);
  EXPECT_LE(ach().notify_y, -80);
}

}  // namespace
