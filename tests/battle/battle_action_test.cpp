// Action set-up: the skill gauge charge, the normal attack's targets and
// draws, the guard boosts, items, hit counts, skill class and power.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "tables/tables.h"

namespace {

// Calls the functions that prepare an action and checks what they leave behind: phase, targets,
// flags, queued rows, gauge and the count of random draws. SetUp makes member 0 the actor, answers
// equipment effects from the equip map and takes a private copy of the skill table. Cases about
// skills of their own rewrite row 200 through skill(), which hands the table to the battle again
// after each change, and then query that number.
class BattleActionTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    table = BattleDataTables::skill_data_tbl;
    gl.bs().btl_act_que_tbl[0] = 0;
    b.equip_effect = [this](GameLib&, int idx, int code) {
      auto it = equip.find({idx, code});
      return it == equip.end() ? 0 : it->second;
    };
  }
  // Skill 200 of our own: class, range, power, effect types, parameters 11..13.
  int skill(int kind, int range, int power, int e8, int e9, int p, int p2, int q) {
    // Column 2 is the kind, 3 the range, 7 the power, 8 and 9 the effect types, 11 to 13 the
    // parameters; the EN cost in column 0 stays 0.
    table[200] = {0, 1, static_cast<int16_t>(kind), static_cast<int16_t>(range), 0, 0, 0, static_cast<int16_t>(power),
                  static_cast<int16_t>(e8), static_cast<int16_t>(e9), 0, static_cast<int16_t>(p),
                  static_cast<int16_t>(p2), static_cast<int16_t>(q)};
    b.skill_rows = table;
    return 200;
  }
  std::map<std::pair<int, int>, int> equip;
  std::array<std::array<int16_t, 14>, 259> table{};
  int m = 0;
};

TEST_F(BattleActionTest, ChargeStopsAtTheMaximum) {
  const int c = gl.scr_hensu[hensu::kPartyOrder];
  gl.scr_hensu[static_cast<size_t>(hensu::kSkillGaugeMax + c)] = 100;
  gl.bs().btl_chr_bp_write[0] = 95;
  gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)] = 95;
  b.ply_charge(gl, 0, 10);
  EXPECT_EQ(gl.bs().btl_chr_bp_write[0], 100);
  EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)], 100);
  gl.bs().btl_chr_bp_write[0] = 120;
  b.ply_charge(gl, 0, 10);
  EXPECT_EQ(gl.bs().btl_chr_bp_write[0], 120) << "at or above the maximum nothing changes";
}

TEST_F(BattleActionTest, AttackOnTheWholeSideDrawsOnceMorePerTarget) {
  b.btl_attack_dat_set(gl);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(gl.bs().btl_effect, bcom::kPlayPartyAttack);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x2, 0);
  equip[{0, 4}] = 1;
  gl.bs().atk_btl_wait = 5;
  const long d0 = h.draws();
  EXPECT_EQ(b.nor_atk_tag_set(gl, 0, m), m);
  ASSERT_EQ(gl.bs().tag_set_idx_max, 2);
  EXPECT_EQ(gl.bs().atk_btl_wait, 0);
  // A miss draws one number, a hit two; the set-up throws one more away per target.
  long want = 0;
  // Two hits make 2 * (2 + 1) = 6 draws, two misses 2 * (1 + 1) = 4.
  for (int t : {m, m + 1}) want += (gl.bs().nor_atk_hit_flg[static_cast<size_t>(t)] ? 2 : 1) + 1;
  EXPECT_EQ(h.draws() - d0, want);
}

TEST_F(BattleActionTest, GuardBoostsFollowEachOther) {
  equip[{0, 31}] = 10;
  equip[{0, 33}] = 10;
  b.def_action_set(gl);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x1, 0);
  const auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][1], 12);
  EXPECT_EQ(r[1][1], 14) << "the mind boost";
  EXPECT_EQ(r[1][3], 6) << "six frames after the strength boost";
  EXPECT_EQ(gl.not_flip_cnt, 2);
}

TEST_F(BattleActionTest, HitCounts) {
  // Effect 120 takes parameter 11 as the base and adds up to parameter 13 more: 1 to 3 hits here.
  // The fifth argument asks for the fewest with 1, the most with 2 and a draw with 0.
  const int s = skill(1, 0, 10, 120, 0, 1, 0, 2);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 100, 0, 1, 0), 1);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 100, 0, 2, 0), 3);
  for (int i = 0; i < 20; ++i) {
    // The number is peeked before the call that draws it; a remainder of 2 gives 1 + 2 = 3 hits.
    const int r = peek_rnd();
    EXPECT_EQ(b.skl_atk_num_get(gl, s, 100, 0, 0, 0), 1 + r % 3);
  }
  // The draw divides by parameter 13 plus 1, so -1 makes the divisor 0 and the base of 4 has to
  // come back without a division.
  skill(1, 0, 10, 120, 0, 4, 0, -1);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 100, 0, 0, 0), 4) << "no range of extra hits adds nothing";
  skill(1, 0, 10, 120, 0, 4, 0, -5);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 100, 0, 0, 0), 4);
  skill(1, 0, 10, 172, 0, 0, 0, 0);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 1000, 0, 0, 0), 1) << "units digit 0";
  skill(1, 0, 10, 172, 0, 3, 0, 0);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 1234, 0, 0, 0), 60);
  skill(1, 0, 10, 188, 0, 0, 0, 0);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 0, 1234, 0, 0), 3);
  skill(1, 0, 10, 0, 0, 0, 0, 0);
  EXPECT_EQ(b.skl_atk_num_get(gl, s, 0, 0, 0, 0), 1) << "0 becomes 1";
}

TEST_F(BattleActionTest, SkillClassAndPower) {
  EXPECT_EQ(b.btl_com_dat_get(86), bcom::kMagic);
  EXPECT_EQ(b.btl_com_dat_get(87), bcom::kArt);
  skill(4, 0, 10, 0, 118, 0, 0, 0);
  EXPECT_EQ(b.btl_com_dat_get(200), bcom::kMagic);
  skill(4, 0, 10, 0, 119, 0, 0, 0);
  EXPECT_EQ(b.btl_com_dat_get(200), bcom::kArt);

  gl.bs().battle_flg = true;
  const int s = skill(0, 0, 50, 247, 0, 0, 0, 0);
  // 120 is the last HP at which effect 247 doubles the power, 50 to 100; one point more gives the
  // plain 50.
  gl.bs().btl_chr_hp_write[0] = 120;
  EXPECT_EQ(b.skl_pw_data_get(gl, s, 0, 1), 100);
  gl.bs().btl_chr_hp_write[0] = 121;
  EXPECT_EQ(b.skl_pw_data_get(gl, s, 0, 1), 50);
  skill(0, 0, 50, 0, 122, 0, 0, 777);
  gl.bs().btl_chr_hp_write[0] = gl.bs().btl_chr_hp_max[0];
  const int en = b.get_btl_chr_sp(gl, 0);
  // Setting the maximum to the current EN, with HP already at its maximum, meets the condition of
  // effect 122, and parameter 13 then replaces the power of 50.
  gl.bs().btl_chr_sp_max[0] = en;
  gl.btl_energy_write = en;
  EXPECT_EQ(b.skl_pw_data_get(gl, s, 0, 1), 777) << "full HP and EN";
}

TEST_F(BattleActionTest, ItemUseTakesOneAndKnowsItsAmount) {
  gl.bs().skillIdxSta = skill(10, 0, 0, 0, 0, 0, 0, 0);
  // List row 0 names item 1, while the owned count is kept by item number, so the entry at + 1 is
  // the one that drops from 3 to 2.
  gl.have_item_list[0] = 1;
  gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + 1)] = 3;
  b.btl_item_use_dat_set(gl, 0, 1, 0);
  EXPECT_EQ(gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + 1)], 2);
  EXPECT_EQ(gl.bs().btl_damage_point, ItemTables::item_heal_hp_add_tbl[1]);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(gl.bs().Attack_Target, 0);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x10000000, 0);
}

}  // namespace
