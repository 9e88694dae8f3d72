#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "support/files.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

void write_file(const fs::path& p, const std::vector<int8_t>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using Flags = std::array<int8_t, 2000>;
using Vars = std::array<int16_t, 6000>;

// A game record as the game lays it out: flags, then the variables low byte first.
std::vector<int8_t> pack(const Flags& f, const Vars& v) {
  std::vector<int8_t> out(f.begin(), f.end());
  for (int16_t w : v) {
    out.push_back(static_cast<int8_t>(static_cast<uint16_t>(w) & 0xFF));
    out.push_back(static_cast<int8_t>(static_cast<uint16_t>(w) >> 8));
  }
  return out;
}

struct GameSaveTest : ::testing::Test {
  TestGame t{"en"};
  void SetUp() override { t.start(); }
  GameLib& gl() { return t.gl(); }
  Device& dev() { return t.g().device; }
  fs::path rec(int num) { return fs::path(t.dir.str()) / ("savedata" + std::to_string(num)); }

  // Fills the live arrays with a pattern of seed that uses the whole range of
  // both element types (negative values and high bytes included).
  void fill_live(int seed) {
    for (size_t i = 0; i < gl().scr_flg.size(); ++i) gl().scr_flg[i] = static_cast<int8_t>(i * 13 + seed * 7);
    for (size_t i = 0; i < gl().scr_hensu.size(); ++i)
      gl().scr_hensu[i] = static_cast<int16_t>(i * 40503u + static_cast<unsigned>(seed) * 977u);
    // Values a load rewrites on its own: keep them at what the load sets.
    gl().scr_hensu[59] = 0;
    gl().scr_hensu[3467] = 1;
    gl().scr_hensu[269] = 1;
    gl().plyIdx = 0;
    gl().gchr_object_x[0] = static_cast<int16_t>(300 + seed);
    gl().gchr_object_y[0] = static_cast<int16_t>(-420 - seed);
    gl().gchr_muki[0] = 3;
    gl().yuka_dam_ptn = -1;
  }
};

}  // namespace

TEST(GameSaveNumbers, SlotSaveNumberAndRecordMapping) {
  // menu slot -> save number -> record; the continue save is save number 3.
  const std::array<std::array<int, 3>, 5> rows{{{0, 0, 2}, {1, 1, 3}, {2, 2, 4}, {3, 4, 7}, {4, 5, 8}}};
  for (auto [sel, save_no, record] : rows) {
    SCOPED_TRACE(sel);
    EXPECT_EQ(GameSave::save_no_of_slot(sel), save_no);
    EXPECT_EQ(GameSave::record_of_save(save_no), record);
    EXPECT_EQ(GameSave::slot_of_save(save_no), sel);
  }
  EXPECT_EQ(GameSave::record_of_save(3), 5);
  EXPECT_EQ(GameSave::slot_of_save(3), -1);
  for (int bad : {-1, 5, 6}) EXPECT_EQ(GameSave::save_no_of_slot(bad), -1);
  for (int bad : {-1, 6, 100}) EXPECT_EQ(GameSave::record_of_save(bad), -1);
}

TEST_F(GameSaveTest, EverySlotAndTheContinueSaveRoundTripByteForByte) {
  struct Case {
    int sel;  // slot of the list, -1 for the continue save
    int save_no;
    int record;
  };
  const Case cases[] = {{0, 0, 2}, {1, 1, 3}, {2, 2, 4}, {-1, 3, 5}, {3, 4, 7}, {4, 5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save_no);
    fill_live(c.save_no + 1);
    gl().sys_save[4] = 9;
    const int64_t timew = 3723000 + c.save_no;  // 1 h 2 min 3 s
    ASSERT_EQ(dev().game_save(gl(), timew, c.save_no), 14000);

    // What was saved: the live arrays as the save left them.
    const Flags saved_f = gl().scr_flg;
    const Vars saved_v = gl().scr_hensu;
    EXPECT_EQ(saved_v[284], 1);
    EXPECT_EQ(saved_v[285], 123);
    EXPECT_EQ(saved_v[280], static_cast<int16_t>(timew & 0xFFFF));
    EXPECT_EQ(saved_v[281], static_cast<int16_t>(timew >> 16));
    EXPECT_EQ(gl().mem_flg, saved_f);
    EXPECT_EQ(gl().mem_hensu, saved_v);
    if (c.save_no == 3) {
      EXPECT_EQ(saved_v[294], 300 + c.save_no + 1);
      EXPECT_EQ(saved_v[295], -420 - c.save_no - 1);
      EXPECT_EQ(saved_v[1110], 3);
      EXPECT_EQ(gl().sys_save[17], 1);
      EXPECT_EQ(gl().sys_save[4], 9);  // the continue save is no slot
    } else {
      EXPECT_EQ(gl().sys_save[4], c.sel);
      EXPECT_EQ(gl().mem_flg_q, saved_f);
      EXPECT_EQ(gl().mem_hensu_q, saved_v);
      EXPECT_TRUE(fs::exists(rec(0)));
      EXPECT_EQ(fs::file_size(rec(6)), 40u);
    }
    ASSERT_EQ(fs::file_size(rec(c.record)), 14000u);
    EXPECT_EQ(file_bytes(rec(c.record)), pack(saved_f, saved_v));

    // Load it back over a different game.
    fill_live(50 + c.save_no);
    gl().menu_sel = c.sel < 0 ? 0 : c.sel;
    gl().gamPha = 17;
    ASSERT_EQ(dev().game_load(gl(), c.save_no), 1);
    // The snapshot holds the arrays exactly as read; the live flags then
    // carry the achievement levels that the load re-evaluates.
    EXPECT_EQ(gl().mem_flg, saved_f);
    EXPECT_EQ(gl().scr_hensu, saved_v);
    const Flags loaded_f = gl().scr_flg;
    gl().scr_flg = saved_f;
    dev().trophy_data_chk(-1);
    EXPECT_EQ(loaded_f, gl().scr_flg);
    gl().scr_flg = loaded_f;
    EXPECT_EQ(gl().mem_hensu, saved_v);
    EXPECT_EQ(gl().gamPha, 11);
    EXPECT_EQ(gl().continue_flg, 1);
    EXPECT_EQ(gl().fldNum, -1);
    EXPECT_EQ(gl().image_ptn[1], 50);  // leader 1
    EXPECT_EQ(dev().game_q_save_flg, 1);
    EXPECT_EQ(gl().sys_save[25], saved_f[140]);
    if (c.save_no != 3) {
      EXPECT_EQ(gl().sys_save[4], c.sel);
    }
  }
  EXPECT_EQ(dev().quick_save_chk(), 1);
}

TEST_F(GameSaveTest, LoadFixUpsOfAFreshSlot) {
  // A record whose material pack never ran and whose v[59] is set: the load
  // runs the pack once and clears v[59]; a leader number outside the party
  // shows member 0's picture.
  Flags f{};
  Vars v{};
  v[59] = 7;
  v[3467] = 0;
  v[269] = 40;
  ASSERT_EQ(dev().setRecord(8, pack(f, v), 14000), 14000);
  gl().menu_sel = 4;
  ASSERT_EQ(dev().game_load(gl(), 5), 1);
  EXPECT_EQ(gl().scr_hensu[59], 0);
  EXPECT_EQ(gl().scr_hensu[3467], 1);
  EXPECT_EQ(gl().image_ptn[1], 49);
  EXPECT_EQ(gl().sys_save[4], 4);
  std::vector<int8_t> sys(256);
  ASSERT_EQ(dev().getRecord(0, sys, 256), 256);
  EXPECT_EQ(sys[4], 4);
}

TEST_F(GameSaveTest, SlotHeaderShowsTheSavedGame) {
  Flags f{};
  Vars v{};
  f[140] = 2;
  v[90] = 6;        // 1 + 2 * (6 & 3) = 5
  v[260] = 0x01C8;  // low byte 0xC8 as a signed byte
  v[284] = 999;
  v[285] = 3599;
  v[765] = 12;
  v[308] = 0x4321;
  v[309] = 0x0005;
  // Places 0 and 1 hold members 2 and 0; place 2 is empty (-1 read unsigned),
  // place 3 holds a number above 5 and is empty too.
  v[269] = 2;
  v[270] = 0;
  v[271] = -1;
  v[272] = 6;
  v[273] = -1;
  v[274] = -1;
  v[738 + 2] = 33;
  v[394 + 2] = static_cast<int16_t>(0xBEEF);
  v[1115 + 2] = 0x0012;
  v[410 + 2] = 44;
  v[1040 + 2] = 0x0101;
  v[402 + 2] = static_cast<int16_t>(0xFFFF);  // 0x0000FFFF + 1 + 0x00010000 = 0x00020000
  v[1123 + 2] = 0;
  v[546 + 2] = 1;
  v[1131 + 2] = 0;
  v[722 + 2] = 0;
  v[1139 + 2] = 1;
  v[418 + 2] = 10;
  v[554 + 2] = 20;
  v[730 + 2] = 30;
  v[38 + 2] = 77;
  v[38 + 0] = 88;  // member 0 shows 0 in word 65 + place
  v[800 + 2] = 5;
  v[792 + 2] = 6;
  // Member 2's name: glyphs 1, 0, then an unknown glyph, then no glyph.
  const int16_t glyphs[10] = {1, 0, 500, -1, -1, -1, -1, -1, -1, -1};
  for (int k = 0; k < 10; ++k) {
    f[1352 + 40 + 2 * k] = static_cast<int8_t>(glyphs[k] & 0xFF);
    f[1352 + 40 + 2 * k + 1] = static_cast<int8_t>(static_cast<uint16_t>(glyphs[k]) >> 8);
  }
  ASSERT_EQ(dev().setRecord(7, pack(f, v), 14000), 14000);  // slot 3
  t.g().menu.name_str_tbl = {"A", "B"};
  auto& h = gl().sav_tmp_dat[3];
  h[8 + 2] = 777;
  h[16 + 3] = 778;
  gl().sav_tmp_dat_name[3][2] = "old";
  const Vars live = gl().scr_hensu;

  dev().save_item_make(gl());
  EXPECT_EQ(h[0], 5);
  EXPECT_EQ(h[1], -56);
  EXPECT_EQ(h[2], 999);
  EXPECT_EQ(h[3], (59 << 8) | 59);
  EXPECT_EQ(h[4], 12);
  EXPECT_EQ(h[5], 0);
  EXPECT_EQ(h[6], 0x4321);
  EXPECT_EQ(h[7], 5);
  EXPECT_EQ(h[64], 2);
  EXPECT_EQ(h[8], 2);
  EXPECT_EQ(h[16], 33);
  EXPECT_EQ(h[24], static_cast<int16_t>(0xBEEF));
  EXPECT_EQ(h[89], 0x12);
  EXPECT_EQ(h[32], 44);
  EXPECT_EQ(h[40], 0x0101);
  EXPECT_EQ(h[48], 0);
  EXPECT_EQ(h[97], 2);
  EXPECT_EQ(h[56], 60);
  EXPECT_EQ(h[65], 77);
  EXPECT_EQ(h[105], 5);
  EXPECT_EQ(h[113], 6);
  EXPECT_EQ(h[8 + 1], 0);
  EXPECT_EQ(h[65 + 1], 0);
  EXPECT_EQ(h[8 + 2], 777);  // empty places keep their words and names
  EXPECT_EQ(h[16 + 3], 778);
  EXPECT_EQ(gl().sav_tmp_dat_name[3][0], "BA");
  EXPECT_EQ(gl().sav_tmp_dat_name[3][2], "old");
  EXPECT_EQ(gl().scr_hensu, live);  // the live game is not touched
  for (int s = 0; s < 5; ++s)
    EXPECT_EQ(gl().menu_one_page_data[s], "Data slot " + t.g().render.get_str_large_num(gl(), s + 1, 1));
}

TEST_F(GameSaveTest, PlayTimeOfTheHeaderComesFromTheSave) {
  fill_live(3);
  ASSERT_EQ(dev().game_save(gl(), 3599999000LL, 1), 14000);
  EXPECT_EQ(gl().scr_hensu[284], 999);
  EXPECT_EQ(gl().scr_hensu[285], 3599);
  dev().save_item_make(gl());
  EXPECT_EQ(gl().sav_tmp_dat[1][2], 999);
  EXPECT_EQ(gl().sav_tmp_dat[1][3], (59 << 8) | 59);
}

TEST_F(GameSaveTest, NoRecordsGiveFiveEmptySlots) {
  for (auto& h : gl().sav_tmp_dat) h.fill(555);
  EXPECT_EQ(dev().quick_save_chk(), 0);
  dev().save_item_make(gl());
  for (const auto& h : gl().sav_tmp_dat) {
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 47);
    EXPECT_EQ(h[64], 1);
    EXPECT_EQ(h[2], 555);
  }
}

TEST_F(GameSaveTest, UnreadableRecordLeavesTheRunningGameUntouched) {
  Flags f{};
  Vars v{};
  const auto good = pack(f, v);
  struct Case {
    const char* what;
    int save_no;
    int record;
    std::vector<int8_t> bytes;  // empty with missing = the file is absent
    bool missing;
  };
  const Case cases[] = {
      {"missing", 0, 2, {}, true},
      {"empty", 1, 3, {}, false},
      {"short", 3, 5, std::vector<int8_t>(good.begin(), good.begin() + 13999), false},
      {"long", 4, 7, [&] {
         auto b = good;
         b.push_back(1);
         return b;
       }(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.missing) write_file(rec(c.record), c.bytes);
    fill_live(9);
    gl().mem_flg = gl().scr_flg;
    gl().mem_hensu = gl().scr_hensu;
    gl().gamPha = 17;
    gl().continue_flg = 0;
    gl().sys_save[4] = 2;
    const Flags f0 = gl().scr_flg;
    const Vars v0 = gl().scr_hensu;
    EXPECT_EQ(dev().game_load(gl(), c.save_no), 0);
    EXPECT_EQ(gl().scr_flg, f0);
    EXPECT_EQ(gl().scr_hensu, v0);
    EXPECT_EQ(gl().mem_flg, f0);
    EXPECT_EQ(gl().mem_hensu, v0);
    EXPECT_EQ(gl().gamPha, 17);
    EXPECT_EQ(gl().continue_flg, 0);
    EXPECT_EQ(gl().sys_save[4], 2);
  }
  // The slot list shows the damaged slots as empty.
  dev().save_item_make(gl());
  for (int s : {0, 1, 3}) EXPECT_EQ(gl().sav_tmp_dat[s][0], 0) << s;
  // Save numbers that do not exist load nothing and save nothing.
  for (int bad : {-1, 6}) {
    EXPECT_EQ(dev().game_load(gl(), bad), 0);
    EXPECT_EQ(dev().game_save(gl(), 1000, bad), -1);
  }
  EXPECT_EQ(gl().gamPha, 17);
}

TEST_F(GameSaveTest, FailedSavesReportAndKeepTheSystemRecordRules) {
  // A folder where the record should be makes every write of it fail.
  fs::create_directory(rec(3));
  fs::create_directory(rec(5));
  fill_live(4);
  gl().sys_save[17] = 0;
  EXPECT_EQ(dev().game_save(gl(), 1000, 3), -1);
  EXPECT_EQ(gl().sys_save[17], 0);
  EXPECT_FALSE(fs::exists(rec(0)) && file_bytes(rec(0))[17] != 0);

  // A failed slot save still writes the system and point records.
  fs::remove(rec(0));
  fs::remove(rec(6));
  EXPECT_EQ(dev().game_save(gl(), 1000, 1), -1);
  EXPECT_EQ(gl().sys_save[4], 1);
  ASSERT_TRUE(fs::exists(rec(0)));
  EXPECT_EQ(file_bytes(rec(0))[4], 1);
  EXPECT_EQ(fs::file_size(rec(6)), 40u);
}
