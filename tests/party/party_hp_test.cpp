// Floor damage, the full restore, the skill gauge, heal amounts and the
// field auto-heal with its caster order and its four results.
#include <vector>

#include "battle/battle_state.h"
#include "device/device.h"
#include "party_fixture.h"

namespace {

class Hp : public PartyTest {
 protected:
  void member(int c, int max_hp, int hp, int mnd = 0) {
    var(hensu::kHpLevelLow + c) = static_cast<int16_t>(max_hp);
    set_hp(c, hp);
    var(hensu::kIntLevel + c) = static_cast<int16_t>(mnd);
  }
  void set_hp(int c, int hp) { core().sint_set2(gl(), gl().scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, hp); }
  int hp(int c) { return core().sint_get2(gl(), gl().scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c); }
  void learn(int c, int s) {
    auto& w = var(hensu::kSkillBits + 15 * c + s / 16);
    w = static_cast<int16_t>(static_cast<uint16_t>(w) | (1u << (s % 16)));
  }
  void pool(int e) { core().sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, e); }
  int pool() { return core().sint_get(gl(), gl().scr_hensu, hensu::kEnergyPool); }
};

TEST_F(Hp, FloorDamageTakesAPercentAndNeverKills) {
  members({0, 1, 2, 3});
  member(0, 50, 50);
  member(1, 6, 6);
  member(2, 100, 10);
  member(3, 80, 80);
  var(hensu::kStatus + 3) = 0x4000;  // floating
  EXPECT_EQ(party().party_dmg(gl(), -1, 15), 3);
  EXPECT_EQ(hp(0), 43);  // 750 / 100
  EXPECT_EQ(hp(1), 5);   // 90 lies within -99..99: loss 1
  EXPECT_EQ(hp(2), 1);   // 10 - 15 stops at 1
  EXPECT_EQ(hp(3), 80);
  EXPECT_EQ(party().party_dmg(gl(), 1, 15), 1);
  EXPECT_EQ(hp(0), 43);
  EXPECT_EQ(hp(1), 4);
}

TEST_F(Hp, FullRestoreFillsHpEnGaugeAndClearsStatus) {
  members({2});
  member(2, 12000, 5);
  var(hensu::kEnLevel + 2) = 1200;  // EN is not capped
  var(hensu::kStatus + 2) = 0x8000;
  var(hensu::kSkillGaugeMax + 2) = 80;
  party().all_ply_kaifuku(gl());
  EXPECT_EQ(hp(2), 9999);
  EXPECT_EQ(var(hensu::kEnergy + 2), 1200);
  EXPECT_EQ(var(hensu::kStatus + 2), 0);
  EXPECT_EQ(var(hensu::kSkillGauge + 2), 80);
}

TEST_F(Hp, GaugeStaysWithin0And100) {
  members({0});
  var(hensu::kSkillGauge) = 95;
  party().chr_bskill_gauge_add(gl(), 0, 10);
  EXPECT_EQ(var(hensu::kSkillGauge), 100);
  party().chr_bskill_gauge_add(gl(), 0, -250);
  EXPECT_EQ(var(hensu::kSkillGauge), 0);
}

TEST_F(Hp, HealAmountFollowsIntAndLimit) {
  EXPECT_EQ(party().heel_hp_damage_get(gl(), 40, 42, 0), 80);
  EXPECT_EQ(party().heel_hp_damage_get(gl(), 60, 42, 3), 100);
  EXPECT_EQ(party().heel_hp_damage_get(gl(), -5, 42, 0), 0);
  EXPECT_EQ(party().heel_hp_damage_get(gl(), 0, 999, 0), 0);
}

TEST_F(Hp, BattleEnOfCombatants) {
  gl().bs().btl_ply_max = 2;
  gl().btl_energy_write = 321;
  gl().bs().btl_chr_sp_write[4] = 17;
  EXPECT_EQ(party().get_btl_chr_sp_write(gl(), 1), 321);
  EXPECT_EQ(party().get_btl_chr_sp_write(gl(), 4), 17);
  EXPECT_EQ(party().get_btl_chr_sp_write(gl(), 99), 0);
}

TEST_F(Hp, AutoHealNothingToDo) {
  members({0, 1});
  member(0, 100, 100, 50);
  member(1, 100, 100, 50);
  learn(0, 42);
  pool(500);
  EXPECT_EQ(party().hp_auto_heal(gl()), 1);
  set_hp(1, 40);
  var(hensu::kStatus) = 0x0400;  // the only healer cannot cast
  EXPECT_EQ(party().hp_auto_heal(gl()), 2);
  var(hensu::kStatus) = 0;
  pool(2);  // below the cost of 3
  EXPECT_EQ(party().hp_auto_heal(gl()), 2);
  EXPECT_EQ(hp(1), 40);
}

TEST_F(Hp, AutoHealHealsEveryoneAndPays) {
  members({0, 1, 2});
  member(0, 100, 100, 20);  // skill 42 heals 40 for 3 EN
  member(1, 100, 30, 0);
  member(2, 100, 90, 0);
  learn(0, 42);
  learn(0, 43);  // the weakest skill of the group is recorded
  pool(100);
  const int used = gl().scr_hensu[hensu::kStatItems];
  EXPECT_EQ(party().hp_auto_heal(gl()), 0);
  EXPECT_EQ(hp(1), 100);
  EXPECT_EQ(hp(2), 100);
  // 30 -> 70 -> 100, then 90 -> 100: three casts of 3 EN
  EXPECT_EQ(pool(), 91);
  EXPECT_EQ(gl().scr_hensu[hensu::kStatItems] - used, 3);
}

TEST_F(Hp, AutoHealRunsOutOfEnergy) {
  members({0, 1});
  member(0, 100, 100, 20);
  member(1, 500, 10, 0);
  learn(0, 42);
  pool(5);  // one cast leaves 2, below the cost
  EXPECT_EQ(party().hp_auto_heal(gl()), 3);
  EXPECT_EQ(hp(1), 50);
  EXPECT_EQ(pool(), 2);
}

TEST_F(Hp, AutoHealCasterOrder) {
  // Single healers by heal per EN from the highest; the party healer casts
  // once the single list is empty.
  members({0, 1, 2, 3});
  member(0, 100, 100, 10);  // 42: heals 20 for 3 (6.7 per EN)
  member(1, 100, 100, 40);  // 42: heals 80 for 3 (26.7 per EN)
  member(2, 100, 100, 10);  // 47 only: heals everyone 15 for 12
  member(3, 1000, 700, 0);
  learn(0, 42);
  learn(1, 42);
  learn(2, 47);
  // Casts 1, 0, 1, 0 (pool 0: leaves), 1 (leaves), then the party healer
  // with the empty pool: 80 + 20 + 80 + 20 + 80 + 15. Character 0 first
  // would give 20 + 80 + 20 + 80 + 20 + 15.
  pool(12);
  EXPECT_EQ(party().hp_auto_heal(gl()), 3);
  EXPECT_EQ(hp(3), 995);
  EXPECT_EQ(pool(), 0);
}

TEST_F(Hp, AutoHealWithHealersThatHealNothingEnds) {
  members({0, 1});
  member(0, 100, 100, 0);  // INT 0: every heal is 0
  member(1, 100, 20, 0);
  learn(0, 42);
  pool(100);
  EXPECT_EQ(party().hp_auto_heal(gl()), 3);
  EXPECT_EQ(hp(1), 20);
  EXPECT_EQ(pool(), 100);
}

}  // namespace
