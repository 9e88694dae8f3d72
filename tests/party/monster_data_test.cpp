// The monster data file: read whole, then value by value.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "support/test_game.h"

namespace {

class MonsterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.platform.resources().set_root(assets.str());
    t.start();
  }
  GameLib& gl() { return t.gl(); }
  Party& party() { return t.g().party; }
  void write_asset(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(assets.str() + name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  TempDir assets;
  TestGame t;
};

TEST_F(MonsterDataTest, MonsterDataIsReadWholeAndValuesOutsideTheFileAreRefused) {
  // Missing file: no monster data, logged once.
  party().monster_data_all_read(gl());
  EXPECT_TRUE(gl().bs().monster_all_data.empty());
  EXPECT_FALSE(plat::log_once("monster-data", "again"));
  int32_t v = 0;
  EXPECT_FALSE(party().monster_data_value(gl(), 0, 0, v));

  // Too short for the header.
  write_asset("set1_022.bytes", {1, 2, 3});
  party().monster_data_all_read(gl());
  EXPECT_TRUE(gl().bs().monster_all_data.empty());

  // N = 2 values per record, records 0 and 1; record 1 is cut after one value.
  write_asset("set1_022.bytes", {0, 0, 2, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0});
  party().monster_data_all_read(gl());
  EXPECT_EQ(gl().bs().monster_all_data.size(), 16u);
  ASSERT_TRUE(party().monster_data_value(gl(), 0, 0, v));
  EXPECT_EQ(v, 10);
  ASSERT_TRUE(party().monster_data_value(gl(), 0, 1, v));
  EXPECT_EQ(v, -1);
  ASSERT_TRUE(party().monster_data_value(gl(), 1, 0, v));
  EXPECT_EQ(v, 300);
  EXPECT_FALSE(party().monster_data_value(gl(), 1, 1, v));    // past the end of the file
  EXPECT_FALSE(party().monster_data_value(gl(), 0, 2, v));    // past the record
  EXPECT_FALSE(party().monster_data_value(gl(), 5000, 0, v));
  EXPECT_FALSE(party().monster_data_value(gl(), -1, 0, v));
  // The harder record of a monster above 199 lies 100 records further on.
  gl().scr_flg[140] = 2;
  EXPECT_FALSE(party().monster_data_value(gl(), 200, 0, v));
}

}  // namespace
