// A skill resolving on its targets: the gates, the class dispatch, support,
// status and attack types, the damage with its power, cure and heal, and
// the knock-out, countdown and drain types.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"

namespace {

// Rewrites one skill row per case, lets the skill land on a target, and reads the outcome from the
// phase, the changed stats and the queued display rows. skill() must come before use(), which sets
// up the acting slot and resolves at once. Slots 0 and 1 are the party and m is the first monster.
// Where chance matters, tests either peek at the next draw or rehearse the calculation on a saved
// random state, so the expected value comes from the same numbers the skill will draw.
class SkillTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    table.assign(b.skill_rows.begin(), b.skill_rows.end());
    // The hook reads the three members when it is called, so a test can set them after SetUp. With
    // equip_idx at -1 no slot matches and equipment adds nothing.
    b.equip_effect = [this](GameLib&, int idx, int code) { return idx == equip_idx && code == equip_code ? equip_value : 0; };
  }
  // Skill 200: class, range, power, the two effect types and columns 11..13.
  void skill(int cls, int range, int power, int e8, int e9, int p1 = 0, int p2 = 0, int p3 = 0) {
    // The parameters e8 and e9 are named after their columns, and -1 there means no effect type.
    // Row 200 must exist in the copied table, as the index is not checked.
    table[200] = {0, 1, static_cast<int16_t>(cls), static_cast<int16_t>(range), 0, 0, 0, static_cast<int16_t>(power),
                  static_cast<int16_t>(e8), static_cast<int16_t>(e9), 0, static_cast<int16_t>(p1),
                  static_cast<int16_t>(p2), static_cast<int16_t>(p3)};
    b.skill_rows = table;
    gl.bs().skillIdxSta = 200;
  }
  // Slot a's skill 200 lands on t.
  void use(int a, int t) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(a);
    gl.bs().btl_pha = bpha::kAction;
    // With -1 no effect is playing, so the skill resolves in this very call instead of waiting.
    gl.bs().battle_efe_idx = -1;
    gl.bs().btlemyTime = 0;
    b.skill_effect_draw_end(gl, t);
  }
  // Draws until the next roll modulo 100 lies in [lo, hi).
  void roll_into(int lo, int hi) {
    // Peeking does not use up a draw, so the number that passes the test is the one the next skill
    // call gets. The limit keeps an impossible range from looping forever.
    for (int i = 0; i < 10000 && !(peek_rnd() % 100 >= lo && peek_rnd() % 100 < hi); ++i) core.srnd(gl);
    ASSERT_TRUE(peek_rnd() % 100 >= lo && peek_rnd() % 100 < hi);
  }
  // The rows of kind `kind` on t.
  std::vector<std::array<int, 4>> rows_of(int t, int kind) {
    // A row holds target, kind, amount and start frame, in that order. The order of rows() is
    // kept, so back() is the last one queued.
    std::vector<std::array<int, 4>> out;
    for (const auto& r : rows())
      if (r[0] == t && r[1] == kind) out.push_back(r);
    return out;
  }
  std::vector<std::array<int16_t, 14>> table;
  int m = 0;
  int equip_idx = -1, equip_code = 0, equip_value = 0;
};

TEST_F(SkillTest, NothingResolvesWhileTheEffectPlays) {
  skill(11, 0, 20, 0, -1);
  gl.bs().battle_efe_idx = 0;
  h.g().shared_data.efe_buff_data_efe_no[0] = 7;
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_pha = bpha::kAction;
  const int spd = gl.bs().btl_chr_add_agl[1];
  // Called directly because use() would set battle_efe_idx to -1 and so end the wait under test.
  b.skill_effect_draw_end(gl, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(gl.bs().btl_chr_add_agl[1], spd);
  EXPECT_TRUE(rows().empty());
  h.g().shared_data.efe_buff_data_efe_no[0] = -1;
  b.skill_effect_draw_end(gl, 1);
  EXPECT_EQ(gl.bs().battle_efe_idx, -1);
  EXPECT_GT(gl.bs().btl_chr_add_agl[1], spd);
}

TEST_F(SkillTest, TheFallenAreSkippedUnlessRevived) {
  skill(11, 0, 50, 0, -1);
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
  use(0, m);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction) << "a fallen monster is skipped";
  gl.bs().btl_chr_hp[1] = 0;
  use(0, 1);
  // A fallen party member moves the phase on while a fallen monster leaves it at kAction, yet
  // neither gets the speed raise.
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
  EXPECT_EQ(gl.bs().btl_chr_add_agl[1], 0);
  gl.bs().btl_esc_flg = true;
  for (int type : {22, 92}) {
    // The first type revives the monster, so it has to be felled again for the second.
    gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
    skill(11, 0, 50, type, -1);
    use(0, m);
    // Power is the percentage of full HP restored, here 50.
    EXPECT_EQ(gl.bs().btl_chr_hp[static_cast<size_t>(m)], gl.bs().btl_chr_hp_max[static_cast<size_t>(m)] / 2) << type;
  }
}

TEST_F(SkillTest, ClassTwelveOnlySetsTheTarget) {
  skill(12, 0, 50, 0, 2);
  gl.bs().Attack_Target = -1;
  use(0, 1);
  EXPECT_EQ(gl.bs().Attack_Target, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(gl.bs().btl_chr_add_agl[1], 0);
}

TEST_F(SkillTest, SupportRaisesSpeedThenDefenceEightFramesLater) {
  skill(11, 0, 20, 0, 2);
  use(0, 1);
  const auto spd = rows_of(1, 11), def = rows_of(1, 13);
  ASSERT_EQ(spd.size(), 1u);
  ASSERT_EQ(def.size(), 1u);
  EXPECT_EQ(def[0][3], spd[0][3] + 8);
  // The stats have already changed while both rows are still queued, so the rows only time what is
  // shown.
  EXPECT_GT(gl.bs().btl_chr_add_agl[1], 0);
  EXPECT_GT(gl.bs().btl_chr_add_def[1], 0);
}

TEST_F(SkillTest, ASpeedUpOnTheUserOnlySaysSo) {
  skill(11, 0, 50, 84, -1);
  gl.bs().btl_act_que_time_cnt[0] = 1000;
  use(0, 0);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[0], 1000);
  EXPECT_EQ(gl.bs().btl_msg_log_tbl, h.g().japan ? "自分には効果がない" : ": no effect on the user.");
  // A long wait leaves room for the cut to show as a smaller number.
  gl.bs().btl_act_que_time_cnt[1] = 1000000;
  use(0, 1);
  EXPECT_LT(gl.bs().btl_act_que_time_cnt[1], 1000000);
}

TEST_F(SkillTest, OnceOnlyStatesRefuseASecondUse) {
  for (auto [type, bit] : {std::pair{272, 0x20000000}, {273, 0x40000000}, {274, static_cast<int>(0x80000000u)}}) {
    skill(11, 0, 0, type, -1);
    gl.bs().btl_chr_flg3[1] = 0;
    use(0, 1);
    // The flag of type 274 is the sign bit of an int, so the check is for not equal to 0; a check
    // for greater than 0 would miss it.
    EXPECT_NE(gl.bs().btl_chr_flg3[1] & bit, 0) << type;
    EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd) << "the flag lands with no rows pending";
    const auto counters = gl.bs().btl_chr_stat_counter[1];
    use(0, 1);
    // The phase tells the two outcomes apart: kActionEnd when the state was set, kAfterEffects
    // when it was already there. The counters are copied beforehand to show that a refusal does
    // not restart them.
    EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects) << type << ": refused";
    EXPECT_EQ(gl.bs().btl_chr_stat_counter[1], counters);
  }
}

TEST_F(SkillTest, EndingTheBannerEndsTheAction) {
  skill(11, 0, 0, 47, -1);
  use(0, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  skill(11, 0, 0, 45, -1);
  // Type 45 is tried with bit 0x400 of other_flg set, while type 47 above ends the action without
  // it.
  gl.bs().other_flg |= 0x400;
  use(0, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
}

TEST_F(SkillTest, AStatusSkillWithSpeedFirstLowersOnlySpeed) {
  // Type 4 stands in the first column and type 5 in the second; speed drops, but strength stays at
  // 0.
  skill(9, 6, 0, 4, 5, 0, 25);
  use(m, 1);
  EXPECT_LT(gl.bs().btl_chr_add_agl[1], 0);
  EXPECT_EQ(gl.bs().btl_chr_add_str[1], 0);
}

TEST_F(SkillTest, StatusSixteenOfAStatusSkillStopsTheSecondType) {
  // The same second type 4 is used in both halves, so the difference in speed comes from the first
  // type, 16 or 37.
  skill(9, 0, 0, 16, 4, 100);
  use(m, 1);
  EXPECT_EQ(gl.bs().btl_chr_add_agl[1], 0);
  skill(9, 0, 0, 37, 4, 25);
  use(m, 1);
  EXPECT_LT(gl.bs().btl_chr_add_agl[1], 0) << "another first type lets the second apply";
}

TEST_F(SkillTest, CancellingRaisesShowsTheStatusOnlyFromTheSecondColumn) {
  skill(9, 0, 0, 41, -1);
  use(m, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
  // This time there is a raise to cancel, along with its status bit, so the removal can be seen as
  // 25 going to 0.
  gl.bs().btl_chr_add_str[1] = 25;
  gl.bs().btl_chr_stat[1] |= 0x2;
  skill(9, 0, 0, -1, 41);
  use(m, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kStatusShow);
  EXPECT_EQ(gl.bs().btl_chr_add_str[1], 0);
}

TEST_F(SkillTest, EmptyingEnEmptiesTheSharedPool) {
  ASSERT_GT(b.get_btl_chr_sp(gl, 0), 0);
  skill(9, 0, 0, 200, -1);
  use(m, 1);
  EXPECT_EQ(b.get_btl_chr_sp(gl, 0), 0);
  // The skill hit slot 1 only, but slot 0 reads the same pool and is empty too.
  EXPECT_EQ(b.get_btl_chr_sp(gl, 1), 0);
}

TEST_F(SkillTest, PowerScalesTheDamage) {
  skill(4, 0, 150, -1, -1);
  // Rehearses the hit on a saved random state. The critical check has to run before the damage, as
  // in the real hit, or the draws would be handed out in a different order; the pop then gives the
  // skill the same numbers again.
  core.srnd_push(gl);
  b.skl_critical_chk(gl, 0, m);
  const bool crit = gl.bs().atk_critical_flg;
  const int base = b.btl_damage_get(gl, 0, m, 0);
  core.srnd_pop(gl);
  // A base of 1 would hide the scaling, since 1 * 150 / 100 is still 1; from 2 on the result
  // differs.
  ASSERT_GE(base, 2);
  use(0, m);
  int want = base * 150 / 100;
  // With a base of 7 the power gives 10, and a critical makes it 15.
  if (crit) want += want / 2;
  const auto hits = rows_of(m, crit ? dkind::kCriticalHit : dkind::kHit);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.back()[2], -want);
  clear_rows();
  skill(2, 0, 150, -1, -1);
  use(0, m);
  for (const auto& r : rows()) EXPECT_FALSE(r[0] == m && r[2] != 0) << r[1] << " " << r[2] << " class 2 deals no damage";
}

TEST_F(SkillTest, ACriticalAddsHalf) {
  equip_idx = 0, equip_code = 152, equip_value = 100;  // a sure critical
  skill(4, 0, 100, -1, -1);
  core.srnd_push(gl);
  b.skl_critical_chk(gl, 0, m);
  ASSERT_TRUE(gl.bs().atk_critical_flg);
  const int base = b.btl_damage_get(gl, 0, m, 0);
  core.srnd_pop(gl);
  use(0, m);
  const auto hits = rows_of(m, dkind::kCriticalHit);
  ASSERT_EQ(hits.size(), 1u);
  // The added half is rounded down, so a base of 7 deals 10. Damage is queued as a negative
  // amount, healing as a positive one.
  EXPECT_EQ(hits[0][2], -(base + base / 2));
  EXPECT_EQ(hits[0][3], 8);
  EXPECT_EQ(7 + 7 / 2, 10);
}

TEST_F(SkillTest, ARandomPowerWithoutASpreadAddsNothing) {
  skill(4, 0, 100, 112, -1, 0, 0, -1);
  core.srnd_push(gl);
  b.skl_critical_chk(gl, 0, m);
  const bool crit = gl.bs().atk_critical_flg;
  const int base = b.btl_damage_get(gl, 0, m, 0);
  // Takes the draw that follows the rehearsed hit. If the skill used one more number for its
  // spread, the draw after it would no longer match.
  const int after = core.srnd(gl);
  core.srnd_pop(gl);
  use(0, m);
  int want = base;
  if (crit) want += want / 2;
  EXPECT_EQ(rows_of(m, crit ? dkind::kCriticalHit : dkind::kHit).back()[2], -want);
  EXPECT_EQ(core.srnd(gl), after) << "no draw for the spread";
}

TEST_F(SkillTest, HealsByPercentOfTheTargetOrTheCaster) {
  gl.bs().btl_chr_hp_max[1] = 1000;
  gl.bs().btl_chr_hp_max[0] = 400;
  skill(10, 0, 30, 59, -1);
  use(0, 1);
  // Type 59 takes 30 percent of the target's 1000, which is 300. Type 221 below takes it from the
  // caster's 400 and gives 120.
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{1, dkind::kHit, 300, 0}}));
  clear_rows();
  skill(10, 0, 30, 221, -1);
  use(0, 1);
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{1, dkind::kHit, 120, 0}}));
  clear_rows();
  skill(10, 0, 0, 59, -1);
  use(0, 1);
  EXPECT_TRUE(rows().empty()) << "power 0 heals nothing";
  skill(10, 0, 0, 17, 4);
  use(0, 1);
  EXPECT_EQ(gl.bs().btl_msg_log_tbl, h.g().japan ? "毒の治癒を行った" : "Poison treated.");
  EXPECT_EQ(gl.bs().btl_chr_add_agl[1], 0) << "the second type is never applied";
}

TEST_F(SkillTest, InstantDeathFailsOnABossWithTheResistMarker) {
  gl.bs().btl_esc_flg = false;
  // The chance is 100, so the failure cannot be bad luck: it comes from the battle being one that
  // cannot be escaped.
  skill(9, 0, 0, 23, -1, 100);
  use(0, m);
  EXPECT_GT(gl.bs().btl_chr_hp[static_cast<size_t>(m)], 0);
  // The resist marker is a kHp row with amount 0.
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{m, dkind::kHp, 0, 0}}));
  EXPECT_FALSE(gl.bs().skl_death_set_flg);
}

TEST_F(SkillTest, ProtectionHalvesTheInstantDeathChance) {
  equip_idx = 1, equip_code = 155, equip_value = 50;
  skill(9, 0, 0, 23, -1, 100);
  // Protection of 50 turns the chance of 100 into 50, so rolls from 50 to 99 must fail and those
  // from 0 to 49 succeed.
  roll_into(50, 100);
  use(m, 1);
  EXPECT_FALSE(gl.bs().skl_death_set_flg);
  roll_into(0, 50);
  use(m, 1);
  EXPECT_TRUE(gl.bs().skl_death_set_flg);
}

TEST_F(SkillTest, HpToOneOnOneHpTakesNothing) {
  // At 1 HP there is nothing left to take, so each queued row carries 0, including the user's
  // drain row.
  gl.bs().btl_chr_hp[1] = gl.bs().btl_chr_hp_write[1] = 1;
  skill(9, 0, 0, 55, -1, 100, 1);
  use(m, 1);
  EXPECT_FALSE(rows_of(m, dkind::kHit).empty()) << "the drain reaches the user";
  for (const auto& r : rows()) EXPECT_EQ(r[2], 0);
  EXPECT_EQ(gl.bs().btl_chr_hp[1], 1);
}

TEST_F(SkillTest, AFaintingCountWithoutASpreadUsesItsCount) {
  skill(9, 0, 0, 99, -1, 4, 0, -1);
  // The unchanged next number shows that the whole call drew nothing: the count of 4 is used as it
  // stands when the spread column is -1.
  const int next = peek_rnd();
  use(m, 1);
  EXPECT_NE(gl.bs().btl_chr_flg[1] & 0x4000000, 0);
  EXPECT_EQ(peek_rnd(), next) << "no draw for the spread";
}

}  // namespace
