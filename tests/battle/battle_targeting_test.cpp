// Targets by range: the group ranges over the grid, the target rules,
// reflection into the list, confusion and the hit stagger.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Checks which combatants a skill or attack reaches, with three members in slots 0 to 2 and four
// monsters from slot m on. A test writes a skill row of its own, places the monsters on the grid
// where rows and columns matter, and lets collect() run the target search and return the list in
// order. The acting slot, command and phase are read from the battle state, so they must be set
// before the search.
class TargetingTest : public BattleTest {
 protected:
  void SetUp() override {
    // The third member has to join before build(), which sets the battle up from this party.
    h.party.push_back({2, 100, 100, 40, 30, 30, 20, 20, 30});
    build({1, 2, 6, 7});
    m = gl.bs().btl_ply_max;
    table = BattleDataTables::skill_data_tbl;
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = bcom::kMagic;
  }
  // Skill 50 (a party spell) of our own: kind, range, effect type, first rule.
  void skill(int kind, int range, int type, int rule1 = 0, int no = 50) {
    // Column 2 is the kind, 3 the range, 8 the effect type and 11 the first target rule. Rows
    // written by earlier calls stay in the table, which is handed over whole each time.
    table[static_cast<size_t>(no)] = {0, 1, static_cast<int16_t>(kind), static_cast<int16_t>(range), 0, 0, 0, 0,
                                      static_cast<int16_t>(type), -1, 0, static_cast<int16_t>(rule1), 0, 0};
    b.skill_rows = table;
    gl.bs().skillIdxSta = no;
  }
  std::vector<int> collect(int idx, int range, int mode = 0) {
    // Without the reset, targets of an earlier search could remain in the list. The range is
    // passed apart from the one in the skill row, so tests give both.
    b.btl_target_reset(gl);
    b.skl_target_set_sub(gl, idx, range, mode);
    std::vector<int> out;
    for (int i = 0; i < gl.bs().tag_set_idx_max; ++i) out.push_back(gl.bs().btl_tag_set_tbl[static_cast<size_t>(i)]);
    return out;
  }
  // Monster slot s on cell `cell` with size `size`, the grid rebuilt from all four.
  void place(std::array<std::array<int, 2>, 4> cells) {
    // Empties the grid first, since a monster can cover more than one cell and its old ones would
    // remain.
    gl.bs().area_emy_idx_tbl.fill(-1);
    for (int k = 0; k < 4; ++k) {
      const int s = m + k;
      // Areas of the monsters start at 5, and a cell is rank * 3 + lane: cell 7 is area 12, rank
      // 2, lane 1.
      gl.bs().btl_chr_area[static_cast<size_t>(s)] = static_cast<int16_t>(5 + cells[static_cast<size_t>(k)][0]);
      gl.bs().btl_chr_pos[static_cast<size_t>(s)] = static_cast<int16_t>(cells[static_cast<size_t>(k)][0] / 3);
      gl.bs().btl_chr_size[static_cast<size_t>(s)] = static_cast<int16_t>(cells[static_cast<size_t>(k)][1]);
      b.area_emy_idx_set(gl, 5 + cells[static_cast<size_t>(k)][0], s, cells[static_cast<size_t>(k)][1]);
    }
  }
  std::array<std::array<int16_t, 14>, 259> table{};
  int m = 0;
};

TEST_F(TargetingTest, PartyRangesAndTheTargetRules) {
  gl.bs().btl_chr_hp[1] = 0;
  skill(10, 12, 0);
  EXPECT_EQ(collect(0, 12), (std::vector<int>{0, 2})) << "the fallen are left out";
  skill(10, 12, 22);
  EXPECT_EQ(collect(0, 12), (std::vector<int>{1})) << "a revival takes only the fallen";
  EXPECT_EQ(collect(1, 0), (std::vector<int>{1})) << "a single target is taken as it is";
  skill(10, 4, 22);
  EXPECT_EQ(collect(0, 4), (std::vector<int>{0, 2})) << "the front rank ignores the skill's rules";
  // Member 1 stands again, so from here on a missing member is due to range, kind or rule and not
  // to a fall.
  gl.bs().btl_chr_hp[1] = 100;
  skill(10, 13, 0);
  EXPECT_EQ(collect(0, 13), (std::vector<int>{1, 2})) << "range 13 leaves its user out";
  skill(11, 13, 0);
  EXPECT_EQ(collect(0, 13), (std::vector<int>{0, 1, 2})) << "a support skill keeps it";
  skill(1, 12, 0);
  EXPECT_EQ(collect(0, 12), (std::vector<int>{1, 2})) << "range 12 of kind 1";
  skill(0, 13, 0, 0, 200);
  // Makes the first monster the acting combatant; the line after the check gives the turn back to
  // member 0.
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(m);
  EXPECT_EQ(collect(m, 13), (std::vector<int>{m, m + 1, m + 2, m + 3})) << "a monster skill keeps its user";
  gl.bs().btl_act_que_tbl[0] = 0;
  skill(0, 14, 0, -6);
  gl.bs().btl_chr_flg[static_cast<size_t>(m + 1)] = 0x1000000;
  EXPECT_EQ(collect(m, 14), (std::vector<int>{1, 2, m, m + 2, m + 3})) << "everyone, the rules applied";
}

TEST_F(TargetingTest, RowsAndColumnsOverTheGrid) {
  skill(0, 7, 0);
  // cells: slot m at cell 0 (rank 0, lane 0), m+1 size 3 at cell 4 (covers 4 and 3),
  // m+2 at cell 2 (lane 2), m+3 at cell 7 (rank 2, lane 1).
  place({{{0, 1}, {4, 3}, {2, 1}, {7, 1}}});
  // Lane 0 is cells 0, 3 and 6. Slot m + 1 stands on cell 4 in lane 1, but also covers cell 3 and
  // is therefore hit.
  EXPECT_EQ(collect(m, 7), (std::vector<int>{m, m + 1})) << "the wide monster's lower cell lies in lane 0";
  EXPECT_EQ(collect(m + 2, 7), (std::vector<int>{m + 2})) << "lane 2 does not take it";
  EXPECT_EQ(collect(1, 7), (std::vector<int>{1})) << "a row on a member takes that member";
  skill(0, 10, 0);
  // m at cell 3 (rank 1), m+1 size 4 at cell 1 (covers ranks 0 and 1), m+2 size 2, m+3 at cell 8 (rank 2).
  place({{{3, 1}, {1, 4}, {0, 2}, {8, 1}}});
  // Aimed at rank 1, the search takes the deep monsters of rank 0 that reach into it. Slot m + 3
  // in rank 2 stays out.
  EXPECT_EQ(collect(m, 10), (std::vector<int>{m, m + 1, m + 2}));
  EXPECT_EQ(collect(m + 1, 10), (std::vector<int>{m + 1, m + 2})) << "rank 0 takes the deep monster by its own rank";
  // Equipment widens a normal attack: effect 4 before 6.
  b.equip_effect = [](GameLib&, int idx, int code) { return idx == 0 && (code == 4 || code == 6) ? 1 : 0; };
  // SetUp chose magic, and the widening by equipment is for a normal attack.
  gl.bs().btl_com_dat = bcom::kAttack;
  skill(0, 0, 0);
  EXPECT_EQ(collect(m, 0).size(), 4u);
  EXPECT_EQ(b.atk_hani_chg_soubi_chk(gl, 0, -1), 3);
}

TEST_F(TargetingTest, ReflectionListsTheCasterOutsideTheChoice) {
  skill(0, 12, 0);
  gl.bs().btl_chr_flg[static_cast<size_t>(m)] |= 0x2000;
  gl.bs().btl_chr_flg[static_cast<size_t>(m + 2)] |= 0x2000;
  gl.bs().btl_pha = bpha::kAction;
  // Each reflecting monster gives its place in the list to the caster, so member 0 appears twice
  // and the order of the others is kept.
  EXPECT_EQ(collect(m, 12), (std::vector<int>{0, m + 1, 0, m + 3}));
  EXPECT_EQ(gl.bs().reflect_cnt, 10);
  EXPECT_EQ(gl.bs().btl_ref_draw_time[static_cast<size_t>(m)], 3);
  EXPECT_EQ(b.tag_sel_chk(gl, 0), 1);
  EXPECT_EQ(b.tag_sel_chk(gl, m), 0);
  // While the player is still choosing a target, the same flags change nothing and the monsters
  // themselves are listed.
  for (int pha : {bpha::kTargetAlly, bpha::kTargetEnemy}) {
    gl.bs().btl_pha = pha;
    EXPECT_EQ(collect(m, 12), (std::vector<int>{m, m + 1, m + 2, m + 3}));
  }
  b.btl_target_reset(gl);
  EXPECT_EQ(b.tag_sel_chk(gl, m + 1), 0);
}

TEST_F(TargetingTest, ConfusionKeepsOrMovesTheTargetOnItsSide) {
  gl.bs().btl_com_dat = bcom::kAttack;
  gl.ss().selBtl = 0;
  for (int run = 0; run < 40; ++run) {
    // Peeked before the call, which then draws the same number. Below 20 the target must stay;
    // above that only the side is certain, since the new target may be any monster.
    const int r = peek_rnd() % 100;
    const int got = b.konran_skl_tag_chk(gl, 0, m + 1, 0);
    if (r < 20) {
      EXPECT_EQ(got, m + 1);
    }
    EXPECT_GE(got, m) << "a monster aimed at, a monster hit";
  }
  gl.bs().btl_com_dat = bcom::kMagic;
  skill(0, 0, 0, -2);
  // The count of draws shows that this case is settled without using up a random number.
  const long d = h.draws();
  EXPECT_EQ(b.konran_skl_tag_chk(gl, 0, m, 50), 0) << "a skill on the user stays there";
  EXPECT_EQ(h.draws(), d);
}

TEST_F(TargetingTest, HitStaggerFollowsTheGrid) {
  // The targets stand on cells 8, 0 and 4, so their waits run 12, 0 and 6: in order of the grid,
  // not of the slots. Slot m + 3 on cell 1 is no target and adds no step.
  place({{{8, 1}, {0, 1}, {4, 1}, {1, 1}}});
  gl.sys_save[sys::kBattleEffects] = 1;
  b.btl_target_reset(gl);
  for (int s : {m, m + 1, m + 2}) b.btl_target_set(gl, s);
  b.tag_req_wait_set(gl, m);
  EXPECT_EQ(gl.bs().btl_req_wait_time[static_cast<size_t>(m + 1)], 0);
  EXPECT_EQ(gl.bs().btl_req_wait_time[static_cast<size_t>(m + 2)], 6);
  EXPECT_EQ(gl.bs().btl_req_wait_time[static_cast<size_t>(m)], 12);
  b.tag_req_wait_reset(gl);
  // Cells and targets are unchanged and the waits were reset, so this switch is what turns the 12
  // above into 0.
  gl.sys_save[sys::kBattleEffects] = 0;
  b.tag_req_wait_set(gl, m);
  EXPECT_EQ(gl.bs().btl_req_wait_time[static_cast<size_t>(m)], 0) << "effects off: no stagger";
}

}  // namespace
