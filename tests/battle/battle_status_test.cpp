// Statuses and stat changes: chances after resistances, the capped words
// with their bits, blocks, the recovery roll, cancelling ailments and the
// statuses a combatant starts with.
#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"

namespace {

// Calls the battle's status and stat-change functions directly, on the fixture party against
// monsters 1 and 2, and reads the outcome back from the battle state. The equip_effect hook looks
// up a map, so a test grants an equipment effect by writing a {slot, code} entry before the call.
// Status words, turn counters and pending label rows live in that one state, so a test that runs
// several cases has to set it back between them.
class StatusTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    b.equip_effect = [this](GameLib&, int idx, int code) {
      auto it = equip.find({idx, code});
      return it == equip.end() ? 0 : it->second;
    };
  }
  std::map<std::pair<int, int>, int> equip;
  // The first monster's slot; the members take the slots below it. It is read once in SetUp, so a
  // later build() does not refresh it.
  int m = 0;
  int32_t& stat(int x) { return gl.bs().btl_chr_stat[static_cast<size_t>(x)]; }
  // The {start, max} turns of counter k on slot x. Counter numbers are not status codes: poison is
  // code 9, bit 0x200 and counter 1, while silence is code 15, bit 0x8000 and counter 38.
  std::pair<int, int> counter(int x, int k) {
    return {gl.bs().btl_stat_chk_start_cnt[static_cast<size_t>(x)][static_cast<size_t>(k)],
            gl.bs().btl_stat_chk_max_cnt[static_cast<size_t>(x)][static_cast<size_t>(k)]};
  }
};

TEST_F(StatusTest, StatWordsAreCappedAndTheirBitsFollowTheSign) {
  b.para_chg_dat_set(gl, 0, 20, 0, 1, 5, 8, 12, 25, 1);
  EXPECT_EQ(gl.bs().btl_chr_add_str[0], 20);
  b.para_chg_dat_set(gl, 0, 20, 0, 1, 5, 8, 12, 25, 1);
  EXPECT_EQ(gl.bs().btl_chr_add_str[0], 25);
  // The up bit 0x2 and the bit four places above it, 0x20, are tested together, so a down bit set
  // by mistake fails too. 0x8 and 0x80 pair the same way below.
  EXPECT_EQ(stat(0) & 0x22, 0x2);
  const size_t before = rows().size();
  b.para_chg_dat_set(gl, 0, 20, 0, 1, 5, 8, 12, 25, 1);
  EXPECT_EQ(gl.bs().btl_chr_add_str[0], 25);
  EXPECT_TRUE(gl.bs().attack_hit_flg) << "a change at its limit still lands";
  ASSERT_EQ(rows().size(), before + 1);
  EXPECT_EQ(rows().back()[1], 12) << "and shows its label";

  // Starting from +10 with the up bit set, a change of -25 gives -15. That is short of the -25
  // limit, so this shows the sign turning without the cap.
  gl.bs().btl_chr_add_mnd[1] = 10;
  stat(1) = 0x8;
  b.para_chg_dat_set(gl, 1, -25, 0, 7, 5, 8, 18, -25, 1);
  EXPECT_EQ(gl.bs().btl_chr_add_mnd[1], -15);
  EXPECT_EQ(stat(1) & 0x88, 0x80) << "up bit cleared, down bit set";
  EXPECT_EQ(gl.bs().btl_chr_add_mdef[1], -15) << "INT changes copy into magic defence";
}

TEST_F(StatusTest, BlockedChanges) {
  struct Case {
    const char* what;
    int code;  // equipment effect of slot 0, or 0
    int32_t flg, flg3;
    int mode, n;
    bool miss_label;
  };
  const Case cases[] = {
      {"effect 60 blocks decreases", 60, 0, 0, 5, -25, true},
      {"flg3 0x100 blocks decreases", 0, 0, 0x100, 6, -25, true},
      {"effect 55 blocks increases too", 55, 0, 0, 1, 25, false},
      {"a doubled gauge blocks SPD down", 0, 0x8000000, 0, 4, -25, true},
  };
  for (const Case& c : cases) {
    // A new battle and an empty map for each case, or the effect, rows and stat words of the
    // previous one would count here as well.
    build({1});
    equip.clear();
    if (c.code != 0) equip[{0, c.code}] = 1;
    gl.bs().btl_chr_flg[0] = c.flg;
    gl.bs().btl_chr_flg3[0] = c.flg3;
    b.para_chg_dat_set(gl, 0, c.n, 0, c.mode, 5, 8, 11, c.n > 0 ? 25 : -25, 1);
    EXPECT_FALSE(gl.bs().attack_hit_flg) << c.what;
    // The OR is 0 only if all three words are 0, so the check holds whichever stat the case's mode
    // addresses.
    EXPECT_EQ(gl.bs().btl_chr_add_str[0] | gl.bs().btl_chr_add_def[0] | gl.bs().btl_chr_add_agl[0], 0) << c.what;
    EXPECT_EQ(rows().size(), c.miss_label ? 1u : 0u) << c.what;
    if (c.miss_label && !rows().empty()) {
      EXPECT_EQ(rows()[0][1], 0) << c.what << ": the miss label";
    }
  }
}

TEST_F(StatusTest, ChancesAfterResistances) {
  gl.bs().btl_chr_size[static_cast<size_t>(m + 1)] = 2;   // a large monster
  gl.bs().btl_chr_stat_chk[static_cast<size_t>(m)] = 0x200;  // poisoned once already
  equip[{0, 140}] = 50;
  // Fractions are dropped: 33 becomes 3 (a tenth) for silence and 16 (a half) for poison.
  EXPECT_EQ(b.btl_status_rnd_get(gl, m + 1, 15, 33), 3) << "silence on a large monster";
  EXPECT_EQ(b.btl_status_rnd_get(gl, m + 1, 9, 33), 16) << "poison on a large monster";
  EXPECT_EQ(b.btl_status_rnd_get(gl, m, 9, 80), 10) << "a second poison";
  EXPECT_EQ(b.btl_status_rnd_get(gl, m, 9, 200), 200) << "a sure second poison";
  EXPECT_EQ(b.btl_status_rnd_get(gl, 0, 9, 80), 40) << "a member's poison guard";
  gl.bs().btl_chr_flg3[1] = 0x1;
  EXPECT_EQ(b.btl_status_rnd_get(gl, 1, 9, 200), 0) << "immune to statuses";
  // btl_emy_no counts monsters from 0, while the call takes the combatant slot, so entry 0 and
  // slot m are the same monster.
  gl.bs().btl_emy_no[0] = 999;
  EXPECT_EQ(b.btl_status_rnd_get(gl, m, 10, 200), 0) << "monster 999";
}

TEST_F(StatusTest, EventBattleShortensDecreases) {
  gl.bs().btl_esc_flg = false;
  b.para_chg_dat_set(gl, 0, -25, 0, 4, 5, 8, 15, -25, 1);
  EXPECT_EQ(counter(0, 10), std::make_pair(2, 3));
  b.para_chg_dat_set(gl, 0, 25, 0, 1, 5, 8, 12, 25, 1);
  EXPECT_EQ(counter(0, 8), std::make_pair(5, 8)) << "raises keep their turns";
}

TEST_F(StatusTest, RecoveryRollRisesWithTheCount) {
  struct Case {
    int s, e;
    std::vector<int> p;  // chance at counts 1, 2, ...; -1: one draw thrown away
  };
  // The chance grows by 100 / (e - s + 1) per count from s on: 100 / 4 = 25 for {5, 8}, 100 / 3 =
  // 33 for {1, 3}. For {3, 40} the step is 100 / 38 = 2, so count 5 has 3 * 2 = 6. A 0 means that
  // nothing is drawn at all.
  const Case cases[] = {
      {5, 8, {0, 0, 0, 0, 25, 50, 75, 100}},
      {1, 3, {33, 66, 99, 132}},
      {3, 40, {0, 0, -1, -1, 6}},
  };
  for (const Case& c : cases) {
    for (size_t n = 0; n < c.p.size(); ++n) {
      b.stat_counter_set(gl, 0, 1, c.s, c.e);
      stat(0) = 0x200;
      // Leaves the counter at n, so the reset call below makes it n + 1; for n = 0 it stays as
      // stat_counter_set left it.
      for (size_t k = 0; k < n; ++k) gl.bs().btl_chr_stat_counter[0][1] = static_cast<int8_t>(k + 1);
      const int roll = peek_rnd() % 100;
      // Read after the peek, so that only draws made by stat_counter_reset enter the difference.
      const long d0 = h.draws();
      const int ended = b.stat_counter_reset(gl, 0, 1, 0x200, 0);
      const int p = c.p[n];
      // The top p of the 100 rolls recover: 75 to 99 for p = 25. With p = 132 the bound is -32 and
      // every roll passes.
      const bool want = p > 0 && roll >= 100 - p;
      EXPECT_EQ(ended, want ? 1 : 0) << c.s << "," << c.e << " count " << n + 1;
      EXPECT_EQ(h.draws() - d0, p == 0 ? 0 : 1) << c.s << "," << c.e << " count " << n + 1;
      EXPECT_EQ((stat(0) & 0x200) == 0, want);
    }
  }
  // The count that is sure recovers whatever the draw; 99 never counts.
  b.stat_counter_set(gl, 0, 1, 5, 99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b.stat_counter_reset(gl, 0, 1, 0x200, 0), 0);
  EXPECT_EQ(gl.bs().btl_chr_stat_counter[0][1], 0);
}

TEST_F(StatusTest, DispiritedAndFrenzyCancel) {
  stat(0) = 0x100;
  // Code 16 is bit 0x10000 and code 8 is bit 0x100. The one that lands second removes the first
  // and is not set itself, hence the mask of both bits.
  b.kyoutuu_stat_set(gl, 0, 16, 0, 200, 0, 0);
  EXPECT_EQ(stat(0) & 0x10100, 0);
  stat(1) = 0x10000;
  b.kyoutuu_stat_set(gl, 1, 8, 0, 200, 0, 0);
  EXPECT_EQ(stat(1) & 0x10100, 0);
}

TEST_F(StatusTest, LandedAilmentsSetTheirCounters) {
  b.kyoutuu_stat_set(gl, 0, 11, 0, 200, 0, 0);
  EXPECT_NE(stat(0) & 0x800, 0);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x40000, 0);
  EXPECT_EQ(counter(0, 4), std::make_pair(5, 8));
  // Set only now, so that the counter checked above belongs to an ailment landed outside the turn
  // start.
  gl.bs().btl_com_dat = bcom::kTurnStart;
  b.kyoutuu_stat_set(gl, 1, 10, 0, 200, 0, 0);
  EXPECT_EQ(counter(1, 2), std::make_pair(4, 4)) << "paralysis at turn start";
  gl.bs().btl_esc_flg = false;
  b.kyoutuu_stat_set(gl, m, 15, 0, 200, 0, 0);
  EXPECT_EQ(counter(m, 38), std::make_pair(1, 1)) << "silence on a monster of an event battle";
  EXPECT_NE(gl.bs().btl_chr_stat_chk[static_cast<size_t>(m)] & 0x8000, 0);
}

TEST_F(StatusTest, RandomAndCombinedAilments) {
  const int32_t kThree = 0x400 | 0x800 | 0x200;
  bool one = false, two = false;
  // One run can show only one of the two outcomes on slot 1, so the flags gather over 30 runs and
  // are checked after the loop.
  for (int run = 0; run < 30; ++run) {
    stat(0) = 0;
    b.rand_ijyou_set(gl, 0, 1, 0);
    EXPECT_EQ(std::popcount(static_cast<uint32_t>(stat(0))), 1);
    EXPECT_EQ(stat(0) & ~kThree, 0);
    stat(1) = 0;
    b.rand_ijyou_set(gl, 1, 3, 0);
    const int n = std::popcount(static_cast<uint32_t>(stat(1)));
    EXPECT_TRUE(n == 1 || n == 2) << "two different outcomes, one may be nothing";
    one |= n == 1, two |= n == 2;
  }
  EXPECT_TRUE(one && two);

  stat(0) = 0;
  b.all_stat_set(gl, 0, 1, 200, 0);
  EXPECT_EQ(stat(0), 0x400 | 0x200 | 0x800 | 0x8000);
  EXPECT_EQ(counter(0, 38), std::make_pair(5, 5));
  stat(1) = 0;
  gl.bs().btl_chr_flg3[1] = 0x1;
  b.all_stat_set(gl, 1, 2, 200, 0);
  // The mask covers bits 8 to 13 and 15; 0x4000 is left out of it.
  EXPECT_EQ(stat(1) & 0xBF00, 0) << "no paralysis, nothing else";
}

TEST_F(StatusTest, BattleStartStatusesOfMonsters) {
  // Row 0 belongs to the first monster, slot m. Its three bits are handled by a single jskill_chk
  // call, and the checks below look for all their effects together.
  gl.bs().monster_dat_tbl[0][21] = 0x1000 | 0x20 | 0x10;
  b.jskill_chk(gl, m);
  EXPECT_NE(stat(m) & 0x4000, 0);
  EXPECT_EQ(gl.bs().btl_chr_flg2[static_cast<size_t>(m)] & 0x40004, 0x40004);
  EXPECT_EQ(counter(m, 31), std::make_pair(99, 99)) << "floating for the whole battle";
  EXPECT_NE(gl.bs().btl_chr_flg[static_cast<size_t>(m)] & 0x2000, 0);
  EXPECT_EQ(counter(m, 7), std::make_pair(5, 5));
  EXPECT_EQ(gl.bs().jskl_set_flg, 0);
  // The same counter 31 now comes from equipment on a member, and lasts 5 turns instead of the 99
  // that never run out.
  equip[{0, 69}] = 1;
  b.jskill_chk(gl, 0);
  EXPECT_EQ(counter(0, 31), std::make_pair(5, 5));
  EXPECT_EQ(b.berserker_chk(gl, 0), 0);
  gl.bs().btl_chr_flg2[0] = 0x800;
  EXPECT_EQ(b.berserker_chk(gl, 0), 1);
}

}  // namespace
