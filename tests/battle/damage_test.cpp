// The damage formula, its modifier chain and the hit rules, computed from
// the formulas on a known random lane.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "tables/tables.h"

namespace {

// These tests set up one plain attack, member 0 against the first monster, then change a
// battle-state field or two at a time and compare the result with a number worked out by hand. The
// random lane links the two sides: a test peeks at the coming number, computes the expected value
// from it, and only then makes the call that draws it. Where the number of draws is part of the
// rule, the draw counter is read before and after the call.
class DamageTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1});
    // Per-character arrays hold the members first, so the first monster sits at btl_ply_max. The
    // btl_mst_ arrays count monsters from 0, so the same monster is entry 0 there.
    m = gl.bs().btl_ply_max;
    // A plain member against a plain monster: no buffs, no flags, front rows.
    gl.bs().btl_chr_str[0] = 100;
    gl.bs().btl_chr_def[static_cast<size_t>(m)] = 50;
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = 1;
    gl.bs().skillIdxSta = 0;
    gl.bs().btl_mst_zoku[0] = 0;
    table = BattleDataTables::skill_data_tbl;
  }
  // A skill row of our own in place of skill 200.
  void skill(std::array<int16_t, 14> row) {
    table[200] = row;
    b.skill_rows = table;
    gl.bs().skillIdxSta = 200;
  }
  // Ten percent either way in whole numbers: for e = 200 the band is 20, giving 180 + r % 41, so
  // 180 to 220. Below 10 the band is 0 and e comes back unchanged.
  int spread(int e, int r) { return e - e / 10 + r % (2 * (e / 10) + 1); }
  int m = 0;
  std::array<std::array<int16_t, 14>, 259> table{};
};

TEST_F(DamageTest, PhysicalBaseWithSpreadCriticalAndRows) {
  int r = peek_rnd();
  EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), spread(200, r)) << "100 squared over 50";
  // A critical hit: 1.5 times with its spread, and the critical marker queued.
  gl.bs().other_flg = 0x100;
  // The lane has moved on with the first call, so the number must be peeked again before each new
  // expectation.
  r = peek_rnd();
  const int crit = b.btl_damage_get(gl, 0, m, 0);
  EXPECT_EQ(crit, 300 - 30 + r % 61);
  EXPECT_GE(crit, 270);
  EXPECT_LE(crit, 330);
  ASSERT_EQ(rows().size(), 1u);
  // The marker names the target first and has 0 in the two fields where a damage row holds its
  // negative amount and its start time.
  EXPECT_EQ(rows()[0], (std::array<int, 4>{m, dkind::kCritical, 0, 0}));
  gl.bs().other_flg = 0;
  // A rear-row attacker loses a quarter.
  gl.bs().btl_chr_pos[0] = 1;
  r = peek_rnd();
  // 200 less a quarter is 150, and the spread is then taken on the 150: 135 to 165.
  EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), spread(150, r));
  // A guarding member is halved; a member's hit on a member loses three quarters.
  gl.bs().btl_chr_pos[0] = 0;
  gl.bs().btl_chr_str[1] = 100;
  gl.bs().btl_chr_def[0] = 50;
  gl.bs().btl_chr_flg[0] = 0x1;
  r = peek_rnd();
  // The base is 200 again and a quarter of it is 50. Halving comes after the spread, so 45 to 55
  // becomes 22 to 27; halving first would give other numbers.
  EXPECT_EQ(b.btl_damage_get(gl, 1, 0, 0), spread(50, r) >> 1);
}

TEST_F(DamageTest, MagicSquaresInSixtyFourBits) {
  gl.bs().btl_com_dat = 2;
  // The value enters the square doubled: 2 x 23,171 = 46,342, whose square is 2,147,580,964, just
  // above the 32-bit limit of 2,147,483,647.
  gl.bs().btl_chr_mnd[0] = 23'171;
  gl.bs().btl_chr_mdef[static_cast<size_t>(m)] = 1;
  const int r = peek_rnd();
  const int d = b.btl_damage_get(gl, 0, m, 1);
  // The limit applies twice. The base is cut to 999,999 before the spread, which then reaches from
  // 900,000 to 1,099,998, and the result is cut again. That is why 900,000 is the lowest possible
  // result.
  EXPECT_EQ(d, std::min(spread(999'999, r), 999'999)) << "46,342 squared passes 32 bits";
  EXPECT_GE(d, 900'000);
}

TEST_F(DamageTest, OneDamageTargets) {
  gl.bs().btl_chr_def[static_cast<size_t>(m)] = -1;
  for (int i = 0; i < 40; ++i) {
    const int r = peek_rnd() % 100;
    // Set to true on every pass, so a false afterwards can only come from the call itself.
    gl.bs().attack_hit_flg = true;
    const long before = h.draws();
    // Rolls 0 to 69 miss and 70 to 99 deal exactly 1, whatever the attacker's strength.
    EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), r >= 70 ? 1 : 0) << "r " << r;
    EXPECT_EQ(gl.bs().attack_hit_flg, r >= 70);
    EXPECT_EQ(h.draws() - before, 1) << "the roll alone";
  }
  // A critical hit meets a defence sum of 100 instead.
  gl.bs().other_flg = 0x100;
  const int r = peek_rnd();
  // 100 squared over 100 is 100, and 1.5 times that is 150, so 135 to 165. The first number drawn
  // is already the spread, so no 70 percent roll comes before it.
  EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), 150 - 15 + r % 31);
}

TEST_F(DamageTest, FixedDamageTypesSkipTheChain) {
  for (int16_t p : {0, 1}) {
    skill({0, 1, 0, 0, 10, 10, 0, 0, 44, -1, 0, p, 0, 0});
    const long before = h.draws();
    // Column 8 of the row picks the fixed type, and for type 44 column 11 chooses between the two
    // amounts.
    EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), p == 0 ? 9'999 : 99'999);
    EXPECT_EQ(h.draws(), before) << "no spread";
  }
  skill({0, 1, 0, 0, 10, 10, 0, 0, 51, -1, 0, 0, 0, 0});
  gl.bs().btl_chr_hp_write[0] = 77;
  // Type 51 returns the attacker's own entry in btl_chr_hp_write, with strength and defence
  // playing no part.
  EXPECT_EQ(b.btl_damage_get(gl, 0, m, 0), 77);
}

TEST_F(DamageTest, ElementCycleAndComboBonus) {
  gl.bs().btl_com_dat = 2;
  skill({0, 2, 0, 0, 10, 10, 0, 0, -1, -1, 0, 0, 0, 0});  // fire
  gl.bs().btl_mst_zoku[0] = 4;                                 // wind
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, 0, m, 100, 1), 120);
  gl.bs().skl_combo_num = 5;
  // Five hits add 4 percent on top of the element's 20: 100 x 1.2 x 1.04 = 124.8, cut to 124.
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, 0, m, 100, 1), 124);
  gl.bs().btl_mst_zoku[0] = 2;  // water beats fire
  gl.bs().skl_combo_num = 0;
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, 0, m, 100, 1), 80);
  // Element 0 takes the cycle out, so the cases below show the combo bonus alone.
  gl.bs().btl_mst_zoku[0] = 0;
  struct Case {
    int combo, want;
  };
  // Each full five hits add 4 percent: 4 hits give nothing, 199 hold 39 fives for 156 percent, and
  // 200 reach 160 percent, which is the ceiling.
  for (const Case c : {Case{4, 1000}, Case{199, 2560}, Case{200, 2600}, Case{250, 2600}}) {
    gl.bs().skl_combo_num = static_cast<int16_t>(c.combo);
    EXPECT_EQ(b.add_para_hosei_dam_get(gl, 0, m, 1000, 1), c.want) << c.combo << " hits";
  }
}

TEST_F(DamageTest, BuffWordsAndTargetScaling) {
  struct Case {
    int add, add2, def, def2, want;
  };
  // The last two rows are plain signed sums, 100 - 10 + 5 = 95 and 100 - 10 - 5 = 85. The raised
  // attack in the first row gives 125, 10 more than its sum.
  const Case cases[] = {{10, 5, 0, 0, 125}, {-10, 5, 0, 0, 95}, {0, 0, 10, 5, 85}};
  for (const Case& c : cases) {
    // All four words are written on every pass, so nothing carries over from the case before.
    gl.bs().btl_chr_add_str[0] = static_cast<int16_t>(c.add);
    gl.bs().btl_chr_add_str2[0] = static_cast<int16_t>(c.add2);
    gl.bs().btl_chr_add_def[static_cast<size_t>(m)] = static_cast<int16_t>(c.def);
    gl.bs().btl_chr_add_def2[static_cast<size_t>(m)] = static_cast<int16_t>(c.def2);
    EXPECT_EQ(b.add_para_hosei_dam_get(gl, 0, m, 100, 0), c.want);
  }
  // A party target is scaled by its character's rate; characters past the
  // table take the full damage.
  gl.bs().btl_chr_add_str[0] = gl.bs().btl_chr_add_str2[0] = 0;
  gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + 1)] = 2;
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, m, 1, 100, 0), 115);
  gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + 1)] = 6;
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, m, 1, 100, 0), 100);
  EXPECT_EQ(b.add_para_hosei_dam_get(gl, m, 1, 0, 0), 1) << "the chain never gives less than 1";
}

TEST_F(DamageTest, HitRollDrawsOnceForAMissTwiceForAHit) {
  for (int i = 0; i < 60; ++i) {
    // Both numbers are peeked before the call, the second one place further along the lane; after
    // a miss it is still undrawn and becomes the next pass's first.
    const int r1 = peek_rnd() % 100, r2 = peek_rnd(1) % 100;
    const long before = h.draws();
    b.atk_hit_chk(gl, 0, m, 1);
    if (r1 < 2) {
      EXPECT_FALSE(gl.bs().attack_hit_flg);
      EXPECT_EQ(h.draws() - before, 1);
    } else {
      EXPECT_TRUE(gl.bs().attack_hit_flg);
      // The critical bit is not reset between passes, so this also requires a normal hit to clear
      // the bit left by an earlier critical one.
      EXPECT_EQ((gl.bs().other_flg & 0x100) != 0, r2 < 3);
      EXPECT_EQ(h.draws() - before, 2);
    }
  }
  gl.fs().btl_tut_flg = 1;
  const long before = h.draws();
  b.atk_hit_chk(gl, 0, m, 1);
  EXPECT_TRUE(gl.bs().attack_hit_flg) << "a tutorial attack always lands";
  EXPECT_EQ(gl.bs().other_flg & 0x100, 0);
  EXPECT_EQ(h.draws(), before);
}

TEST_F(DamageTest, SplitHitsAndTheirTiming) {
  // 10 damage over 3 hits is 3 each by whole division. The remainder of 1 is dropped, so the total
  // below is 9.
  b.plu_hit_dam_set(gl, m, 10, 4, 3, 1, 0, 2);
  const auto r = rows();
  ASSERT_EQ(r.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r[static_cast<size_t>(i)][2], -3);
    EXPECT_EQ(r[static_cast<size_t>(i)][3], 4 + i);
  }
  EXPECT_EQ(gl.bs().all_damage_point, 9);
  EXPECT_EQ(gl.bs().keep_atk_wait, 4 + 2 * 3 - 2);
  EXPECT_EQ(gl.bs().skl_combo_num, 3);
  b.plu_hit_dam_set(gl, m, 1, 0, 3, 1, 0, 99);
  EXPECT_EQ(rows().size(), 3u) << "flag 99 only sets the timing";
  // The timing starts from the new wait of 0: 0 + 2 x 3 - 2 = 4.
  EXPECT_EQ(gl.bs().keep_snd_wait, 4);
}

TEST_F(DamageTest, BlowsThatMustNotKill) {
  gl.bs().btl_ply_zoku[0] = 3;
  gl.bs().btl_mst_zoku[0] = 3;
  // With attacker and monster of the same element, a monster with 5 HP is spared.
  EXPECT_TRUE(b.zokusei_no_death_chk(gl, 0, m, 5));
  EXPECT_FALSE(b.zokusei_no_death_chk(gl, 0, m, 1)) << "a monster at exactly 1 HP falls";
  gl.bs().btl_mst_zoku[0] = 1;
  EXPECT_FALSE(b.zokusei_no_death_chk(gl, 0, m, 5));
  gl.bs().btl_emy_lv[0] = 50;
  // The drain follows the monster's level: level 50 reads row 49, since rows start at level 1, and
  // a twentieth of column 8 is taken, but at least 1.
  EXPECT_EQ(b.energy_drain_chk(gl, m, 0), std::max(MonsterTables::monster_stat_tbl[49][8] / 20, 1));
}

}  // namespace
