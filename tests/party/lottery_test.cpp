// The Creation Pot: rarities and options of the draws, payment, series,
// event draws, the refusals before payment, the item-cap check and lane 1
// across a restart.
#include <array>
#include <set>

#include "device/device.h"
#include "party_fixture.h"
#include "script/script_state.h"
#include "support/files.h"

namespace {

// Draws from the pot in two ways: draw() only fills the 21-word result record, while gatya_play
// also handles payment, stock and saving. SetUp fixes the seed and clears the mode, series, event
// and selection fields, so a fixture test begins with a single weapon draw and sets only what it
// varies. The record is shared, so data() shows the latest draw and must be checked before the
// next one. The restart test builds its own games instead, because it needs two in a row over the
// same files.
class Lottery : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    core().set_seed(gl(), 1, 4242);
    gl().kakin_gatya_mode = 0;
    gl().gatya_renzoku_flg = 0;
    gl().ss().gatya_event_flg = 0;
    gl().selOpt = 0;
    gl().selOdr = 0;
  }
  int points() { return core().sint_get(gl(), gl().kakin_hensu, 0); }
  void set_points(int p) { core().sint_set(gl(), gl().kakin_hensu, 0, p); }
  const std::array<int16_t, 21>& data() { return gl().generate_data; }
  // Returns the rarity drawn and overwrites the record that data() refers to.
  int draw(int grade, int list = 0) { return party().gatya_item_generate(gl(), list, grade, gl().generate_data); }
};

TEST_F(Lottery, WeaponDrawsByGrade) {
  std::set<int> grade0;
  bool saw_top = false;
  for (int k = 0; k < 3000; ++k) {
    grade0.insert(draw(0));
    // Drawn after the grade 0 draw, so the record checked below belongs to r.
    const int r = draw(2);
    if (r == 3 && !saw_top) {
      saw_top = true;
      EXPECT_EQ(data()[1], 80);
      EXPECT_EQ(data()[2], 4);
      std::set<int> kinds;
      // Option kinds sit in every second word from 3, here words 3, 5, 7 and 9; a set of four
      // proves that none repeats. Word 11 would begin a fifth option, and -1 marks it unused.
      for (int p = 0; p < 4; ++p) kinds.insert(data()[static_cast<size_t>(3 + 2 * p)]);
      EXPECT_EQ(kinds.size(), 4u);
      EXPECT_EQ(data()[11], -1);
    }
    if (r == 0) {
      EXPECT_EQ(data()[1], 30);
      EXPECT_EQ(data()[2], 1);
      EXPECT_NE(data()[3], -1);
      EXPECT_EQ(data()[5], -1);
    }
  }
  EXPECT_TRUE(saw_top);
  EXPECT_EQ(grade0, (std::set<int>{0, 1}));  // grade 0 never reaches rarity 2 or 3
}

TEST_F(Lottery, TicketWeaponOfRarityZeroHasNoOptions) {
  for (int k = 0; k < 200; ++k) {
    // Rarity is random, so other draws are passed over; the FAIL after the loop keeps a run
    // without a match from passing unchecked.
    if (draw(0) != 0) continue;
    EXPECT_EQ(data()[1], 4);
    EXPECT_EQ(data()[2], 0);
    for (size_t i = 3; i < 21; ++i) EXPECT_EQ(data()[i], -1) << i;
    return;
  }
  FAIL() << "no rarity-0 draw";
}

TEST_F(Lottery, SingleTicketPlayPaysAddsAndSaves) {
  count(536) = 3;
  // No play returns -9 as a place, so the check below also shows that place was written.
  int place = -9;
  party().gatya_play(gl(), 1, place, 0);
  EXPECT_EQ(count(536), 2);
  ASSERT_GE(place, 0);
  // The low byte of a stock word is the item number less 100: item 112 would be stored as 12.
  EXPECT_EQ(party().wep_stock_entry(gl(), place) & 0xFF, data()[0] - 100);
  // The lane-1 state went to the system record, which the play saved.
  for (int k = 0; k < 4; ++k) {
    const std::array<int64_t, 4> lane{gl().srnd_x[1], gl().srnd_y[1], gl().srnd_z[1], gl().srnd_w[1]};
    EXPECT_EQ(static_cast<uint32_t>(core().bdat_get(gl().sys_save, sys::kRandomLane1 + 4 * k, 4)),
              static_cast<uint32_t>(lane[static_cast<size_t>(k)]));
  }
  EXPECT_EQ(gl().sys_save[sys::kContinueSaved], 1);
}

TEST_F(Lottery, SeriesOfElevenWithTickets) {
  count(536) = 10;
  gl().gatya_renzoku_flg = 1;
  int place = -9;
  party().gatya_play(gl(), 1, place, 0);
  EXPECT_EQ(count(536), 0);
  // Ten tickets pay for eleven weapons; place reports just the first, and renzoku_wep_idx_save
  // holds them all.
  EXPECT_EQ(gl().gatya_renzoku_idx, 1);
  EXPECT_EQ(stock_size(), 11);
  EXPECT_EQ(place, gl().renzoku_wep_idx_save[0]);
  int rare = 0;
  for (int i = 0; i < 11; ++i) {
    EXPECT_GE(gl().renzoku_wep_idx_save[static_cast<size_t>(i)], 0);
    rare += gl().renzoku_wep_rare_save[static_cast<size_t>(i)] >= 2 ? 1 : 0;
  }
  EXPECT_EQ(gl().gatya_rare_cnt, rare);
}

TEST_F(Lottery, EventDrawIsFreeCommonAndUnsaved) {
  set_points(500);
  gl().ss().gatya_event_flg = 1;
  for (int k = 0; k < 20; ++k) {
    int place = 0;
    EXPECT_EQ(party().gatya_play(gl(), 0, place, 0), 0);
  }
  // Twenty paid plays at 100 points would have cost 2000.
  EXPECT_EQ(points(), 500);
  EXPECT_EQ(gl().sys_save[sys::kContinueSaved], 0);
}

TEST_F(Lottery, PointPlayAndItemPot) {
  set_points(1500);
  int place = 0;
  party().gatya_play(gl(), 0, place, 0);
  EXPECT_EQ(points(), 1400);
  gl().kakin_gatya_mode = 1;
  party().gatya_play(gl(), 0, place, 0);
  EXPECT_EQ(points(), 1300);
  EXPECT_EQ(place, 0);
  EXPECT_EQ(data()[0], 1);
  // In an item record word 2 is the item number, whereas in a weapon record it counts the options.
  EXPECT_EQ(count(data()[2]), 1);
  // Tickets buy nothing at the item pot.
  count(536) = 5;
  // A copy, since auto drops the reference; a reference would compare the record with itself.
  const auto before = data();
  EXPECT_EQ(party().gatya_play(gl(), 1, place, 0), 0);
  EXPECT_EQ(count(536), 5);
  EXPECT_EQ(data(), before);
}

TEST_F(Lottery, RefusedBeforePayment) {
  // Weapon list 1 has no candidates.
  set_points(5000);
  gl().selOdr = 1;
  gl().gatya_renzoku_flg = 1;
  int place = 0;
  EXPECT_EQ(party().gatya_play(gl(), 0, place, 0), -1);
  EXPECT_EQ(points(), 5000);
  EXPECT_EQ(stock_size(), 0);
  // An item series of a grade without item candidates.
  gl().selOdr = 0;
  gl().kakin_gatya_mode = 1;
  gl().selOpt = 1;
  EXPECT_EQ(party().gatya_play(gl(), 0, place, 0), -1);
  EXPECT_EQ(points(), 5000);
  // A weapon series that would not all fit the stock.
  gl().kakin_gatya_mode = 0;
  // List and grade are back at 0, so only the lack of room can refuse this series: five places are
  // left for eleven weapons.
  gl().selOpt = 0;
  const int room = party().get_now_wep_have_max(gl());
  for (int k = 0; k < room - 5; ++k) stock_weapon(100);
  EXPECT_EQ(party().gatya_wep_room_chk(gl(), 11), 0);
  EXPECT_EQ(party().gatya_play(gl(), 0, place, 0), -1);
  EXPECT_EQ(points(), 5000);
  EXPECT_EQ(stock_size(), room - 5);
}

TEST_F(Lottery, ItemCapWarning) {
  EXPECT_EQ(party().get_have_seed_max(gl(), 1, 11), 0);
  count(338) = 89;
  // With 89 held, ten more make 99 and pass, but eleven make 100 and are reported. The result
  // carries item 338 in its low 16 bits and 1 above them, 65874 in all.
  EXPECT_EQ(party().get_have_seed_max(gl(), 1, 11), 338 | (1 << 16));
  EXPECT_EQ(party().get_have_seed_max(gl(), 1, 10), 0);
}

TEST_F(Lottery, TestModeDrawsWithoutPaying) {
  count(536) = 1;
  int place = 0;
  party().gatya_play(gl(), 1, place, 1);
  EXPECT_EQ(place, -1);
  EXPECT_EQ(count(536), 1);
  EXPECT_EQ(stock_size(), 0);
  // A weapon was still generated, though nothing was paid or stocked.
  EXPECT_GE(data()[0], 100);
}

TEST(LotteryRestart, LaneOneComesBackFromTheSystemRecord) {
  // Declared outside both blocks, so the folder outlives the first game and the second one reads
  // what it saved.
  TempDir files;
  int64_t x = 0, w = 0;
  {
    TestGame t("en");
    t.platform.set_files_dir(files.str());
    t.start();
    t.frames(12);
    GameLib& gl = t.gl();
    gl.scr_flg[static_cast<size_t>(ItemTables::item_count_index(536))] = 1;
    gl.kakin_gatya_mode = 0;
    gl.gatya_renzoku_flg = 0;
    gl.ss().gatya_event_flg = 0;
    int place = 0;
    t.g().party.gatya_play(gl, 1, place, 0);
    x = gl.srnd_x[1];
    w = gl.srnd_w[1];
  }
  {
    TestGame t("en");
    t.platform.set_files_dir(files.str());
    t.start();
    t.frames(12);
    // This game is given no seed and makes no draw here, so matching values must come from the
    // saved record.
    EXPECT_EQ(t.gl().srnd_x[1], x);
    EXPECT_EQ(t.gl().srnd_w[1], w);
  }
}

}  // namespace
