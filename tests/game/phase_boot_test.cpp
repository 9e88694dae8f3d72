// The boot phase: the record check writes the system record at a first
// start, and a later start restores random lane 1 from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/core.h"
#include "core/phases.h"
#include "device/device.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "support/files.h"
#include "support/test_game.h"

namespace {

TEST(PhaseBootTest, FirstStartWritesTheSystemRecordAndASecondStartRestoresLaneOne) {
  TempDir data;
  int64_t lane1_x = 0, lane1_w = 0;
  {
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    t.frames(12);
    EXPECT_EQ(t.gl().gamPha, 9) << "the boot hands over to the splash";
    const auto rec = file_bytes(data.str() + "savedata0");
    ASSERT_EQ(rec.size(), 256u);
    EXPECT_EQ(rec[0], 1) << "first start done";
    EXPECT_EQ(rec[41], 1) << "an English device stays English";
    EXPECT_EQ(rec[2], 40);
    lane1_x = t.gl().srnd_x[1];
    lane1_w = t.gl().srnd_w[1];
    // Step lane 1 as the game does; its words follow into the record at the next write.
    t.g().core.srnd_i(t.gl(), 1, 100);
    lane1_x = t.gl().srnd_x[1];
    lane1_w = t.gl().srnd_w[1];
    t.g().device.setRecord(0, t.gl().sys_save, 256);
  }
  {
    TestGame t("ja");
    t.platform.set_files_dir(data.str());
    plat::DateTime other;
    other.millisecond = 777;  // a different clock: lane 1 must come from the record
    t.platform.set_local_time(other);
    t.start();
    t.frames(12);
    EXPECT_EQ(t.gl().srnd_x[1], lane1_x);
    EXPECT_EQ(t.gl().srnd_w[1], lane1_w);
    EXPECT_FALSE(t.g().japan) << "the stored language decides";
    EXPECT_EQ(t.gl().gamPha, 9);
  }
}

TEST(PhaseBootTest, ARecordWithoutLaneOneGetsAFreshSeedWrittenBack) {
  TempDir data;
  std::vector<int8_t> rec(256, 0);
  rec[0] = 1;
  {
    std::ofstream f(data.str() + "savedata0", std::ios::binary);
    f.write(reinterpret_cast<const char*>(rec.data()), 256);
  }
  TestGame t("ja");
  t.platform.set_files_dir(data.str());
  t.start();
  t.frames(12);
  const auto back = file_bytes(data.str() + "savedata0");
  ASSERT_EQ(back.size(), 256u);
  const uint32_t x = static_cast<uint8_t>(back[110]) | static_cast<uint8_t>(back[111]) << 8 |
                     static_cast<uint8_t>(back[112]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(back[113])) << 24;
  EXPECT_NE(x, 0u);
  EXPECT_EQ(static_cast<int64_t>(x), t.gl().srnd_x[1]);
}

// A damaged system record: each setting out of its range goes back to its
// default (the language to the device's), the settings in range are kept.
TEST(PhaseBootTest, SettingsOutOfRangeInTheSystemRecordFallBackToTheirDefaults) {
  TempDir data;
  {
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    t.frames(12);
  }
  auto rec = file_bytes(data.str() + "savedata0");
  ASSERT_EQ(rec.size(), 256u);
  struct Setting {
    size_t byte;
    int8_t stored, want;
  };
  const Setting settings[] = {
      {2, 127, 40},  // music volume: 127 %
      {26, -3, 60},  // effect volume
      {27, 100, 100},  // voice volume at its top: kept
      {28, 3, 3},    // large on-screen pad: kept
      {6, 5, 1},     // text speed
      {54, 4, 4},    // encounter adjustment at its top: kept
      {65, 3, 1},    // mini map
      {44, 101, 100},  // button opacity
      {41, 9, 1},    // language: the device's (English)
  };
  for (const Setting& s : settings) rec[s.byte] = s.stored;
  {
    std::ofstream f(data.str() + "savedata0", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
  }
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  t.frames(12);
  for (const Setting& s : settings) EXPECT_EQ(t.gl().sys_save[s.byte], s.want) << "byte " << s.byte;
  EXPECT_FLOAT_EQ(t.g().shared_data.sound_main_vol, 0.4f) << "the music plays at its default volume";
  EXPECT_EQ(t.g().flow.game_language_get(), -1) << "the damaged byte on disk counts as no choice";
}

TEST(PhaseBootTest, TheStartScreenLaysTheFieldCellGridOverTheScreen) {
  TestGame t("en");
  t.start();
  ASSERT_EQ(t.gl().fs().map_cel_size, 0);
  // Past the start screen's loading sequence and its darkening, into the logo.
  while (t.gl().gamPha != pha::kLogo && t.frames_run < 120) t.frame();
  ASSERT_EQ(t.gl().gamPha, pha::kLogo);
  EXPECT_EQ(t.gl().fs().map_put_size_x, 16);  // (960 + 59) / 60
  EXPECT_EQ(t.gl().fs().map_cel_line_x, 16);
  EXPECT_EQ(t.gl().fs().map_put_size_y, 11);
  EXPECT_EQ(t.gl().fs().map_cel_size, 60);
}

}  // namespace
