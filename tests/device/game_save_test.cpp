#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "render/render.h"
#include "screens/screens.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "tables/tables.h"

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

// The map the loadable records below stand on: field 2 (the generated town's
// field number), a base layer of kMapW x kMapH cells.
constexpr int kMap = 2, kMapW = 12, kMapH = 9;

// A record a load takes: its map, place, facing, party and indexes in range.
void make_loadable(Flags& f, Vars& v) {
  v[hensu::kFieldMap] = kMap;
  v[hensu::kFieldPlace] = 0;
  v[hensu::kLogicalMap] = 2;
  v[hensu::kContinueX] = 5 * 60;
  v[hensu::kContinueY] = 4 * 60;
  v[hensu::kContinueFacing] = 3;
  v[hensu::kViewCount] = 0;
  v[hensu::kViewChars] = v[hensu::kViewChars + 1] = 0;
  v[hensu::kSpecialCount] = 0;
  v[hensu::kPartyOrder] = 1;
  for (int i = 1; i < 6; ++i) v[hensu::kPartyOrder + i] = -1;
  f[flg::kDifficulty] = 1;
}

struct GameSaveTest : ::testing::Test {
  TestGame t{"en"};
  void SetUp() override {
    // The resource folder holds the one map the records stand on.
    const fs::path res = t.dir.path() / "res";
    fs::create_directory(res);
    std::vector<int8_t> base;
    auto put16 = [&base](int x) {
      base.push_back(static_cast<int8_t>(x & 0xFF));
      base.push_back(static_cast<int8_t>(x >> 8));
    };
    put16(kMapW);
    put16(kMapH);
    for (int c = 0; c < kMapW * kMapH; ++c) put16(0);
    write_file(res / (std::string(WorldTables::map_ptn_file_tbl[kMap][0]) + ".bytes"), base);
    t.platform.resources().set_root(res.string() + "/");
    t.start();
  }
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
    // Values a load checks: in their ranges.
    make_loadable(gl().scr_flg, gl().scr_hensu);
    gl().fs().plyIdx = 0;
    gl().fs().gchr_object_x[0] = static_cast<int16_t>(300 + seed);
    gl().fs().gchr_object_y[0] = static_cast<int16_t>(420 + seed);
    gl().fs().gchr_muki[0] = 3;
    gl().fs().yuka_dam_ptn = -1;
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
      EXPECT_EQ(saved_v[295], 420 + c.save_no + 1);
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
    EXPECT_EQ(gl().fs().fldNum, -1);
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
  // runs the pack once and clears v[59]; leader 0 shows picture 49.
  Flags f{};
  Vars v{};
  make_loadable(f, v);
  v[59] = 7;
  v[3467] = 0;
  v[269] = 0;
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
  make_loadable(f, v);  // a slot the load would refuse is shown empty
  f[140] = 2;
  v[90] = 6;        // 1 + 2 * (6 & 3) = 5
  v[260] = 0x00C8;  // 200 as a signed byte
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
  EXPECT_EQ(h[8 + 2], -1);   // an empty place holds no member, whatever the last header said
  EXPECT_EQ(h[8 + 3], -1);   // a number above 5 is no member either
  EXPECT_EQ(h[16 + 3], 778);
  EXPECT_EQ(gl().sav_tmp_dat_name[3][0], "BA");
  EXPECT_EQ(gl().sav_tmp_dat_name[3][2], "");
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

TEST_F(GameSaveTest, ADamagedContinueSaveOfTheRightSizeIsRefusedAndKeptAsItIs) {
  Flags good_f{};
  Vars good_v{};
  make_loadable(good_f, good_v);
  using Damage = void (*)(Flags&, Vars&);
  struct Case {
    const char* what;
    Damage damage;
    const char* says;  // part of the warning
  };
  const Case cases[] = {
      {"a field far past the maps", [](Flags&, Vars& v) { v[hensu::kFieldMap] = 12133; }, "holds 12133"},
      {"a negative field", [](Flags&, Vars& v) { v[hensu::kFieldMap] = -1; }, "kFieldMap"},
      {"a field without a map", [](Flags&, Vars& v) { v[hensu::kFieldMap] = 5; }, "field 5 place 0 has no map"},
      {"a place past the field's four", [](Flags&, Vars& v) { v[hensu::kFieldPlace] = 4; }, "kFieldPlace"},
      {"a cell right of the map", [](Flags&, Vars& v) { v[hensu::kContinueX] = kMapW * 60; }, "lies outside field 2 (12 x 9"},
      {"a cell above the map", [](Flags&, Vars& v) { v[hensu::kContinueY] = -1; }, "lies outside"},
      {"a facing that is none", [](Flags&, Vars& v) { v[hensu::kContinueFacing] = 4; }, "kContinueFacing"},
      {"no leader", [](Flags&, Vars& v) { v[hensu::kPartyOrder] = -1; }, "kPartyOrder"},
      {"a member past the party", [](Flags&, Vars& v) { v[hensu::kPartyOrder + 1] = 6; }, "holds 6"},
      {"the leader again as the second member", [](Flags&, Vars& v) { v[hensu::kPartyOrder + 1] = 1; },
       "holds 1, as place 0 does"},
      {"a member twice further down",
       [](Flags&, Vars& v) {
         v[hensu::kPartyOrder + 1] = 3;
         v[hensu::kPartyOrder + 2] = 0;
         v[hensu::kPartyOrder + 3] = 3;
       },
       "holds 3, as place 1 does"},
      {"a third viewport", [](Flags&, Vars& v) { v[hensu::kViewCount] = 2; }, "kViewCount"},
      {"a followed character past the field's", [](Flags&, Vars& v) { v[hensu::kViewChars + 1] = 200; }, "kViewChars"},
      {"too many special characters", [](Flags&, Vars& v) { v[hensu::kSpecialCount] = 21; }, "kSpecialCount"},
      {"a difficulty that is none", [](Flags& f, Vars&) { f[flg::kDifficulty] = 3; }, "flag 140 (kDifficulty)"},
      // Bit flips of a good record: the field's sign bit, a high bit of the cell.
      {"the field's sign bit flipped", [](Flags&, Vars& v) { v[hensu::kFieldMap] ^= static_cast<int16_t>(0x8000); }, "kFieldMap"},
      {"a high bit of the cell flipped", [](Flags&, Vars& v) { v[hensu::kContinueY] ^= 0x0400; }, "lies outside"},
  };
  auto refused = [&](const std::vector<int8_t>& bytes, const char* says) {
    write_file(rec(5), bytes);
    fill_live(9);
    gl().gamPha = 7;
    const Vars v0 = gl().scr_hensu;
    const int warnings = plat::warning_count();
    testing::internal::CaptureStderr();
    EXPECT_EQ(dev().game_load(gl(), 3), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(plat::warning_count(), warnings + 1) << err;
    EXPECT_NE(err.find(rec(5).string()), std::string::npos) << "the warning names the file: " << err;
    if (says) {
      EXPECT_NE(err.find(says), std::string::npos) << err;
    }
    EXPECT_EQ(gl().scr_hensu, v0) << "the running game is not touched";
    EXPECT_EQ(gl().gamPha, 7);
    EXPECT_EQ(file_bytes(rec(5)), bytes) << "the file stays as it was";
    EXPECT_EQ(dev().quick_save_chk(), 0) << "Continue is not offered again";
    dev().continue_refused = false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flags f = good_f;
    Vars v = good_v;
    c.damage(f, v);
    refused(pack(f, v), c.says);
  }
  // Random bytes of the right size.
  std::mt19937 rng(34);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    std::vector<int8_t> noise(14000);
    for (auto& b : noise) b = static_cast<int8_t>(rng());
    refused(noise, nullptr);
  }

  // The good record loads; a new continue save after a refusal offers
  // Continue again.
  write_file(rec(5), pack(good_f, good_v));
  ASSERT_EQ(dev().game_load(gl(), 3), 1);
  EXPECT_EQ(gl().gamPha, 11);
  Flags bad_f = good_f;
  Vars bad_v = good_v;
  bad_v[hensu::kFieldMap] = -1;
  write_file(rec(5), pack(bad_f, bad_v));
  EXPECT_EQ(dev().game_load(gl(), 3), 0);
  EXPECT_EQ(dev().quick_save_chk(), 0);
  fill_live(4);
  gl().fs().gchr_object_x[0] = 60;
  gl().fs().gchr_object_y[0] = 60;
  ASSERT_EQ(dev().game_save(gl(), 1000, 3), 14000);
  EXPECT_EQ(dev().quick_save_chk(), 1);
  EXPECT_EQ(dev().game_load(gl(), 3), 1);
}

TEST_F(GameSaveTest, AnAllZeroContinueSaveIsRefused) {
  // Field 0 has a map here, so only the party can refuse the record: six
  // places that all hold member 0.
  const fs::path res = t.dir.path() / "res";
  const fs::path field0 =
      res / (std::string(WorldTables::map_ptn_file_tbl[WorldTables::gctrl_map_idx_get(0, 0)][0]) + ".bytes");
  if (!fs::exists(field0)) fs::copy_file(res / (std::string(WorldTables::map_ptn_file_tbl[kMap][0]) + ".bytes"), field0);
  const std::vector<int8_t> zero(14000, 0);
  write_file(rec(5), zero);
  fill_live(9);
  gl().gamPha = 7;
  const Vars v0 = gl().scr_hensu;
  testing::internal::CaptureStderr();
  EXPECT_EQ(dev().game_load(gl(), 3), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("variable 270 (kPartyOrder) holds 0, as place 0 does"), std::string::npos) << err;
  EXPECT_EQ(gl().scr_hensu, v0);
  EXPECT_EQ(gl().gamPha, 7);
  EXPECT_EQ(file_bytes(rec(5)), zero);
  EXPECT_EQ(dev().quick_save_chk(), 0) << "Continue is not offered";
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

namespace {

// The disk as the game writes it, slowed down: every write handed to the
// record writer lands only after `ms` milliseconds.
RecordWriter::WriteFn slow_disk(int ms) {
  return [ms](const std::string& path, const std::string& tmp, const std::string& dir, std::span<const int8_t> bytes,
              int& why) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return RecordWriter::write_file(path.c_str(), tmp.c_str(), dir.c_str(), bytes, 1, why);
  };
}

std::vector<int8_t> live_record(GameLib& gl) { return pack(gl.scr_flg, gl.scr_hensu); }

}  // namespace

TEST_F(GameSaveTest, AQueuedContinueSaveCountsOnceOnTheDiskAndEveryLaterRecordOperationWaitsForIt) {
  dev().record_writer().replace_write(slow_disk(40));
  fill_live(4);
  gl().sys_save[17] = 0;
  dev().continue_refused = true;
  ASSERT_EQ(dev().game_save(gl(), 1000, 3, GameSave::SaveWrite::Queued), 0) << "handed over, not yet written";
  const auto first = live_record(gl());
  dev().poll_records();
  EXPECT_EQ(gl().sys_save[17], 0) << "not counted before it is on the disk";
  EXPECT_TRUE(dev().continue_refused);

  // A read sees the bytes handed over, and the continue save then counts.
  std::vector<int8_t> back(14000, 0);
  ASSERT_EQ(dev().getRecord(5, back, 14000), 14000);
  EXPECT_EQ(back, first);
  EXPECT_EQ(gl().sys_save[17], 1);
  EXPECT_FALSE(dev().continue_refused);
  ASSERT_TRUE(fs::exists(rec(0)));
  EXPECT_EQ(file_bytes(rec(0))[17], 1) << "the system record follows the continue save";

  // A save written at once after a queued one is the one that stays.
  fill_live(5);
  ASSERT_EQ(dev().game_save(gl(), 1000, 3, GameSave::SaveWrite::Queued), 0);
  fill_live(6);
  ASSERT_EQ(dev().game_save(gl(), 1000, 3), 14000);
  dev().settle_records();
  EXPECT_EQ(file_bytes(rec(5)), live_record(gl()));
  // And the title's check sees a continue save that is still being written.
  fs::remove(rec(5));
  ASSERT_EQ(dev().game_save(gl(), 1000, 3, GameSave::SaveWrite::Queued), 0);
  EXPECT_EQ(dev().quick_save_chk(), 1);
}

TEST_F(GameSaveTest, AQueuedContinueSaveThatFailsIsLoggedAndNotCounted) {
  fs::create_directory(rec(5));  // a folder where the record should be
  fill_live(4);
  gl().sys_save[17] = 0;
  dev().continue_refused = true;
  const int warnings = plat::warning_count();
  ASSERT_EQ(dev().game_save(gl(), 1000, 3, GameSave::SaveWrite::Queued), 0);
  dev().settle_records();
  EXPECT_EQ(plat::warning_count(), warnings + 1);
  EXPECT_FALSE(plat::log_once("record-write-failed:" + rec(5).string(), "")) << "the failed write's own warning";
  EXPECT_EQ(gl().sys_save[17], 0);
  EXPECT_TRUE(dev().continue_refused);
  EXPECT_FALSE(fs::exists(rec(0))) << "no system record claims a continue save";
  EXPECT_TRUE(fs::is_directory(rec(5)));
}

TEST(QueuedSaveExit, TheRecordsBeingWrittenAreOnTheDiskWhenTheGameEnds) {
  for (const bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "the host quits" : "the game object is destroyed");
    TempDir data;
    std::vector<int8_t> expected;
    {
      TestGame t{"en"};
      t.start();
      t.g().device.mem_path = data.str();
      t.g().device.record_writer().replace_write(slow_disk(40));
      t.gl().scr_hensu[100] = 1234;
      ASSERT_EQ(t.g().device.game_save(t.gl(), 1000, 3, GameSave::SaveWrite::Queued), 0);
      expected = live_record(t.gl());
      if (quit) {
        t.gsys->on_quit();
        EXPECT_FALSE(t.g().device.record_writer().busy());
        EXPECT_EQ(file_bytes(fs::path(data.str()) / "savedata5"), expected);
      }
    }
    EXPECT_EQ(file_bytes(fs::path(data.str()) / "savedata5"), expected);
    ASSERT_TRUE(fs::exists(fs::path(data.str()) / "savedata0"));
    EXPECT_EQ(file_bytes(fs::path(data.str()) / "savedata0")[17], 1);
  }
}
