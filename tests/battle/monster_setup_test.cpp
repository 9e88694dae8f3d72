// Monster work rows from the monster data file, the level correction and
// the line-up draw.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "tables/tables.h"
#include "tools/monster_data_gen.h"

namespace {

// Monster rows are built here from file bytes and checked column by column. Called with 0x8000
// plus a monster number, monster_set fills the single bestiary row; called with 0, it works
// through the battle line-up in now_monster_group_tbl. File, difficulty, party and line-up must
// therefore be in place before the call. The bestiary row is shared, so a reference to it shows
// whatever monster was read last. Line-ups, summoned monsters, names and skill lists are checked
// on the same battle state.
class MonsterSetupTest : public BattleTest {
 protected:
  // Expected column of a scaled file value v at level lv (growth column f).
  static int grow(int v, int lv, int f, bool spd) {
    // The curve ends at row 98, which is level 99; higher levels stay on that row.
    const int m = std::min(lv - 1, 98);
    // The curve is in hundredths, and the 50 rounds to the nearest whole. A curve value of 8 with
    // v = 100 gives 850, so 8.
    const int t = MonsterTables::monster_stat_tbl[static_cast<size_t>(m)][static_cast<size_t>(f)] * v + 50;
    // A product below 100 would divide to 0, so the result is held at 1.
    int out = t > 99 ? t / 100 : 1;
    if (!spd && lv - 1 > 98) out += 2 * (lv - 1 - 98);
    return out;
  }
  void load(const std::map<int, std::vector<int32_t>>& rows, int values = 16) {
    // This replaces the whole file, so a test that needs the real monsters again must keep a copy
    // first.
    gl.bs().monster_all_data = mhtools::monster_data_bytes(values, rows);
  }
  const std::array<int32_t, 22>& bestiary(int mon) {
    b.monster_set(gl, 0x8000 + mon, 0);
    return gl.zukan_monster_dat_tbl;
  }
};

TEST_F(MonsterSetupTest, FileValuesScaleWithTheLevelCurve) {
  ASSERT_EQ(MonsterTables::monster_dat_tbl2[131][3], 1) << "a filler row: level 1";
  const auto real = gl.bs().monster_all_data;
  load({{131, {100}}});
  // File value 0 lands in column 6, and the later values follow in order, so value k is column 6 +
  // k.
  EXPECT_EQ(bestiary(131)[6], 8) << "HP value 100 at level 1";
  gl.bs().monster_all_data = real;
  EXPECT_EQ(grow(100, 99, 0, false), 1128) << "HP value 100 at level 99";
  EXPECT_EQ(bestiary(248)[6], grow(100, MonsterTables::monster_dat_tbl2[248][3], 0, false));
  const auto& r = bestiary(338);  // base level 101
  ASSERT_EQ(gl.bs().btl_emy_lv[0], 101);
  EXPECT_EQ(r[6], grow(100, 101, 0, false));
  EXPECT_EQ(r[6], 1128 + 4) << "every level past 99 adds 2";
  EXPECT_EQ(r[12], grow(100, 101, 6, true)) << "SPD takes no such addition";
  // This overwrites the row that r refers to, so the checks on monster 338 have to come before it.
  const auto& one = bestiary(3);
  EXPECT_EQ(one[9], -1) << "a defence of -1 stays a one-damage monster";
  EXPECT_EQ(one[13], 2) << "the element as it stands";
  EXPECT_EQ(gl.zukan_monster_group_tbl[0], 3);
}

TEST_F(MonsterSetupTest, ToughDifficultyReadsTheHarderRowButTheOwnHabitat) {
  gl.scr_flg[flg::kDifficulty] = 2;
  const auto& r = bestiary(200);
  // Difficulty 2 reads the row 100 further on: monster 200 takes its HP value of 600 and its level
  // from row 300, while column 5 stays its own.
  EXPECT_EQ(r[6], grow(600, MonsterTables::monster_dat_tbl2[300][3], 0, false)) << "row 300's HP";
  EXPECT_EQ(r[5], MonsterTables::monster_dat(200, 5, -1));
  gl.scr_flg[flg::kDifficulty] = 0;
  EXPECT_EQ(bestiary(200)[6], grow(300, MonsterTables::monster_dat_tbl2[200][3], 0, false));
}

TEST_F(MonsterSetupTest, BadFilesGiveNoMonster) {
  const auto keep = gl.zukan_monster_dat_tbl;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  auto full = mhtools::monster_data_bytes(16, {{0, {100}}, {1, {100}}});
  auto cut = full;
  // Row 1 is the last in the file, so dropping three bytes damages just the monster asked for
  // below.
  cut.resize(cut.size() - 3);
  auto zero_c = full;
  zero_c[2] = zero_c[3] = 0;
  const Case cases[] = {{"empty file", {}}, {"no values per row", zero_c}, {"row 1 cut short", cut}};
  for (const Case& c : cases) {
    gl.bs().monster_all_data = c.bytes;
    // Put back before each case, so every broken file is judged on its own and even a partly
    // written row would show.
    gl.zukan_monster_dat_tbl = keep;
    b.monster_set(gl, 0x8000 + 1, 0);
    EXPECT_EQ(gl.zukan_monster_dat_tbl, keep) << c.what;
  }
  // Difficulty 2 sends monster 250 to row 350, which this file lacks.
  gl.bs().monster_all_data = full;
  gl.scr_flg[flg::kDifficulty] = 2;
  // Monster 1 stays on a row of its own and monster 250 does not, so only slot 1 of the line-up is
  // emptied.
  gl.bs().now_monster_group_tbl = {1, 250, -1, -1};
  b.monster_set(gl, 0, 0);
  EXPECT_EQ(gl.bs().now_monster_group_tbl[1], -1) << "a monster without a row is left out of the line-up";
}

TEST_F(MonsterSetupTest, WideRowsFillOnlyTheWorkColumns) {
  std::vector<int32_t> wide(20);
  // Every value is different, so a column filled from the wrong place shows at once. Values 16 to
  // 19 have no column, as 6 + 15 = 21 is the last.
  for (int k = 0; k < 20; ++k) wide[static_cast<size_t>(k)] = 1000 + k;
  load({{0, wide}}, 20);
  const auto& r = bestiary(0);
  EXPECT_EQ(r[21], 1015) << "value 15 is the last one read into the 22 columns";
  EXPECT_EQ(r[16], 1010);
}

TEST_F(MonsterSetupTest, ElementOnlyFormTouchesColumnThirteen) {
  auto& r = gl.zukan_monster_dat_tbl;
  // The 5 is a filler: columns still holding it were not touched.
  r.fill(5);
  b.monster_set(gl, 0x8000 + 2, 1);
  EXPECT_EQ(r[13], 4);
  EXPECT_EQ(r[6], 5);
  EXPECT_EQ(r[0], 5);
}

TEST_F(MonsterSetupTest, LevelCorrectionByThePartyAverage) {
  // Party average (stored level + 1) 20 against monster level 16: band 4.
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = -1;
  gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder)] = 0;
  // The stored level is one below the real one, so 19 means level 20. With the other five places
  // empty, this member alone is the average.
  gl.scr_hensu[static_cast<size_t>(hensu::kLevel)] = 19;
  gl.bs().btl_esc_flg = false;
  EXPECT_EQ(b.monster_lv_hosei(gl, 16), 16) << "no correction outside escapable battles";
  gl.bs().btl_esc_flg = true;
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    const int r = peek_rnd() % 100;
    // The party is 4 levels above the monster, and the roll adds 1, 2, 3 or 4 levels with 10, 10,
    // 20 and 60 percent.
    const int want = r < 10 ? 1 : r < 20 ? 2 : r < 40 ? 3 : 4;
    ASSERT_EQ(b.monster_lv_hosei(gl, 16) - 16, want) << "r " << r;
    seen.insert(want);
  }
  EXPECT_EQ(seen.size(), 4u) << "every band of the row was met";
}

TEST_F(MonsterSetupTest, BattleFormDrawsOneLevelPerScaledColumn) {
  gl.bs().btl_esc_flg = true;
  // One monster only, so the draws counted below belong to a single row.
  gl.bs().now_monster_group_tbl = {0, -1, -1, -1};
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = -1;
  const long before = h.draws();
  b.monster_set(gl, 0, 0);
  EXPECT_EQ(h.draws() - before, 1 + 16) << "the level, then one per file value";
}

TEST_F(MonsterSetupTest, SummonedMonsterGrowsAtItsBaseLevel) {
  b.shoukan_mon_set(gl, 338);  // base level 101
  const auto& r = gl.bs().monster_dat_tbl_uni;
  EXPECT_EQ(r[3], 101);
  EXPECT_EQ(r[6], 1128 + 4) << "row 98 and 2 x 2";
  EXPECT_EQ(r[12], grow(100, 101, 6, true));
  // Cleared first, so the equality below can only come from the copy.
  gl.bs().monster_dat_tbl[2].fill(0);
  b.monster_data_copy(gl, 2, 0, 1);
  EXPECT_EQ(gl.bs().monster_dat_tbl[2], r);
}

TEST_F(MonsterSetupTest, LimitedMonsterIsNeverPlacedTwice) {
  const auto row = BattleDataTables::monster_group_row(2);
  // The counts and limits checked below rest on this row: monsters 7 and 6, one to three in
  // number, with 7 allowed once. If the table changes, the test stops here.
  ASSERT_EQ(std::vector<int16_t>(row.begin(), row.end()), (std::vector<int16_t>{7, 6, -1, -1, 1, 3, 7, 1}));
  std::set<int> counts;
  for (int run = 0; run < 300; ++run) {
    b.now_monster_set(gl, 2);
    int sevens = 0, n = 0;
    for (int16_t m : gl.bs().now_monster_group_tbl) {
      if (m < 0) continue;
      ++n;
      EXPECT_TRUE(m == 7 || m == 6) << m;
      sevens += m == 7;
    }
    EXPECT_LE(sevens, 1);
    counts.insert(n);
  }
  // All three sizes must turn up within the 300 runs, and no other.
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

TEST_F(MonsterSetupTest, FixedLineUpAndTheDrawLimit) {
  b.now_monster_set(gl, 260);
  // A fixed line-up may leave its first slot empty and name the same monster twice.
  EXPECT_EQ(gl.bs().now_monster_group_tbl, (std::array<int16_t, 4>{-1, 216, 217, 217}));
  EXPECT_EQ(gl.bs().mon_set_area_tbl, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  // A row whose every column is empty gives up after 201 draws.
  const std::array<int16_t, 8> empty{-1, -1, -1, -1, 1, 1, -1, -1};
  gl.bs().now_monster_group_tbl.fill(-1);
  const long before = h.draws();
  b.now_monster_draw(gl, empty, -1);
  EXPECT_EQ(h.draws() - before, 201);
  // After giving up, slot 0 gets monster 30 instead of staying empty.
  EXPECT_EQ(gl.bs().now_monster_group_tbl[0], 30);
}

TEST_F(MonsterSetupTest, NamesAndSkillLists) {
  gl.bs().now_monster_group_tbl = {6, -1, 7, -1};
  b.btl_mon_name_get(gl);
  EXPECT_EQ(gl.bs().btl_mon_name[0], BattleDataTables::monster_name(6, true));
  // Names are packed without gaps: monster 7 stands in slot 2 but its name comes second.
  EXPECT_EQ(gl.bs().btl_mon_name[1], BattleDataTables::monster_name(7, true));
  const auto* set = BattleDataTables::monster_skill_set(1);
  ASSERT_NE(set, nullptr);
  b.monster_skill_tbl_set(gl, 1, 0, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gl.bs().btl_emy_skill[1][static_cast<size_t>(i)], (*set)[static_cast<size_t>(i)]);
}

}  // namespace
