// The monster grid, target replacement, the first target of a command, the
// capture gauge and counts, reflection, guard and elements.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// The default party has two members, so the party holds slots 0 and 1 and the monsters slots 2 and
// 3. The literal indexes in the tests depend on this. Arrays kept per monster, such as btl_emy_lv,
// start at 0 for slot 2.
class TargetsTest : public BattleTest {
 protected:
  void SetUp() override { build({1, 2}); }
};

TEST_F(TargetsTest, GridCellsBySizeClass) {
  // A cell holds the combatant's index, or -1 when it is empty. Cell k stands for area 5 + k, with
  // three cells to a line, so area 9 is cell 4 and the cell of the next line is 7.
  auto& grid = gl.bs().area_emy_idx_tbl;
  b.area_data_del(gl, -1);
  b.area_emy_idx_set(gl, 5, 3, 2);
  for (int8_t c : grid) EXPECT_EQ(c, 3) << "a size-2 monster fills the grid";
  for (int s : {1, 2, 3, 4, 9}) EXPECT_EQ(b.area_free_chk(gl, s, 0), 0);
  for (int a = 5; a <= 13; ++a) EXPECT_EQ(b.area_chr_chk(gl, a, 0), 1);
  b.area_data_del(gl, 3);
  b.area_emy_idx_set(gl, 6, 2, 3);
  EXPECT_EQ(grid[1], 2);
  EXPECT_EQ(grid[0], 2) << "size 3 takes the cell before in its line";
  b.area_emy_idx_set(gl, 5 + 4, 3, 4);
  EXPECT_EQ(grid[4], 3);
  EXPECT_EQ(grid[7], 3) << "size 4 takes the cell of the next line";
  // Removal goes by the combatant's index, so one call frees both cells of a large monster.
  b.area_data_del(gl, 3);
  EXPECT_EQ(grid[4], -1);
  EXPECT_EQ(grid[7], -1);
  EXPECT_EQ(b.area_free_chk(gl, 3, 0), 1);
}

TEST_F(TargetsTest, AnAreaBeforeTheGridIsRefusedOnAFullGrid) {
  auto& grid = gl.bs().area_emy_idx_tbl;
  grid.fill(2);
  const int warnings = plat::warning_count();
  b.area_emy_idx_set(gl, 3, 2, 1);
  EXPECT_GT(plat::warning_count(), warnings) << "the error line";
  for (int8_t c : grid) EXPECT_EQ(c, 2);
  // With a free cell the grid is no longer full, so this call reaches a different refusal from the
  // one above.
  grid[8] = -1;
  b.area_emy_idx_set(gl, 5, 9, 1);
  EXPECT_EQ(grid[0], 2) << "a bad index with a free cell stores nothing";
}

TEST_F(TargetsTest, AreaToCombatant) {
  EXPECT_EQ(gl.bs().btl_ply_max, 2);
  // The two lookups fail differently: this one falls back to btl_ply_max, which is also the first
  // monster's slot, while area_chr_idx_get answers -1. A caller can't tell the fallback here from
  // a real hit.
  EXPECT_EQ(b.area_emy_idx_get(gl, 3), 2) << "btl_ply_max for a party area past the party";
  EXPECT_EQ(b.area_emy_idx_get(gl, 1), 1);
  EXPECT_EQ(b.area_emy_idx_get(gl, 20), 2);
  EXPECT_EQ(b.area_chr_idx_get(gl, 1), 1);
  EXPECT_EQ(b.area_chr_idx_get(gl, 3), -1);
}

TEST_F(TargetsTest, ReplacementPicksTheLowestAreaThenTheFirstMember) {
  // Monster slot 2 stands on area 6, slot 3 on area 5.
  ASSERT_EQ(gl.bs().btl_chr_area[2], 6);
  ASSERT_EQ(gl.bs().btl_chr_area[3], 5);
  // Slot 2 is down, so the target moves to slot 3.
  gl.bs().btl_chr_hp[2] = 0;
  gl.bs().btl_chr_hp[3] = 5;
  EXPECT_EQ(b.target_reset(gl, 2, 0), 3);
  gl.bs().btl_chr_hp[2] = 5;
  // The flag takes slot 3 out although it still has 5 HP, so the choice falls on slot 2. It stays
  // set for the random picks below.
  gl.bs().btl_chr_flg[3] = 0x1000000;
  EXPECT_EQ(b.target_reset(gl, 3, 0), 2);
  gl.bs().btl_chr_hp[0] = 0;
  EXPECT_EQ(b.target_reset(gl, 0, 0), 1);
  // Random mode on a side with one hittable monster always ends on it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(b.target_reset(gl, 3, 1), 2);
  gl.bs().btl_chr_hp[2] = 0;
  EXPECT_EQ(b.target_reset(gl, 3, 1), 2) << "nobody hittable: the side's first index";
}

TEST_F(TargetsTest, RecountAnswersOnlyOnAChange) {
  gl.bs().btl_mst_max = 2;
  gl.bs().btl_chr_hp[3] = 0;
  // The call stores the new count itself, which is why the second call finds no change and answers
  // 0.
  EXPECT_EQ(b.emy_zenmetu_chk(gl), 1);
  EXPECT_EQ(gl.bs().btl_mst_max, 1);
  EXPECT_EQ(gl.bs().btl_chr_death, 1);
  EXPECT_EQ(b.emy_zenmetu_chk(gl), 0);
}

TEST_F(TargetsTest, CaptureGaugeTerms) {
  // Party level 10 against a level-8 monster at half HP, asleep.
  for (int c : {0, 1}) gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] = 9;
  gl.bs().btl_emy_lv[0] = 8;
  gl.bs().btl_chr_hp_max[2] = 100;
  gl.bs().btl_chr_hp[2] = 50;
  gl.bs().btl_chr_stat[2] = 0x800;
  gl.bs().btl_esc_flg = true;
  // Two levels above the monster give 2 * 5 = 10, the missing half of its HP gives 50 * 12 / 10 =
  // 60, and sleep adds 20.
  EXPECT_EQ(b.get_hokaku_gage_num(gl, 2), 10 + 60 + 20);
  gl.bs().btl_esc_flg = false;
  EXPECT_EQ(b.get_hokaku_gage_num(gl, 2), 0) << "an event battle waits for 20 % HP";
  gl.bs().btl_chr_hp[2] = 19;
  gl.bs().btl_emy_lv[0] = 16;  // six levels above the party
  // The level term can go negative: six levels below give -30. The HP term is cut to a whole
  // number, 81 * 12 / 10 = 97, so the gauge is 87.
  EXPECT_EQ(b.get_hokaku_gage_num(gl, 2), -30 + (100 - 19) * 12 / 10 + 20);
  // The limit is strict: 19 of 100 HP opened the gauge, exactly 20 keeps it at 0.
  gl.bs().btl_chr_hp[2] = 20;
  EXPECT_EQ(b.get_hokaku_gage_num(gl, 2), 0);
  EXPECT_EQ(b.hokaku_emy_chk(gl, 0), 1) << "monster 1 is of a capture kind";
}

TEST_F(TargetsTest, CountsOfLivingAndRemoved) {
  gl.bs().btl_chr_stat[1] = 0x400;
  EXPECT_EQ(b.living_chr_get(gl, 0), 2);
  EXPECT_EQ(b.living_chr_get(gl, 2), 1) << "a paralysed member cannot act";
  EXPECT_EQ(b.living_chr_get(gl, 1), 2);
  gl.bs().btl_chr_flg[1] |= 0x80000;
  EXPECT_EQ(b.jyogai_chk(gl, 0), 1);
  EXPECT_EQ(b.jyogai_chk(gl, 1), 0);
}

TEST_F(TargetsTest, FirstTargetOfACommand) {
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = 1;
  gl.bs().skillIdxSta = 0;
  // -1 means that no earlier choice is remembered, so the search by area decides.
  gl.bs().com_set_selUse = -1;
  b.fast_tag_set_sub(gl, 1, 0, 0);
  EXPECT_EQ(gl.selUse, 1) << "the monster on the lowest area: slot 3";
  EXPECT_EQ(gl.bs().area_check, 0);
  // selUse counts within the side, while the table holds combatant slots: monster 1 is slot 2 + 1
  // = 3.
  EXPECT_EQ(gl.bs().btl_tag_set_tbl[0], 3);
  EXPECT_EQ(gl.bs().tag_set_idx_max, 1);
  EXPECT_EQ(b.target_set_chk(gl, 3), 1);
  EXPECT_EQ(b.target_set_chk(gl, 2), 0);
  gl.bs().com_set_selUse = 0;
  gl.bs().com_set_area_check = 1;
  b.fast_tag_set_sub(gl, 1, 0, 0);
  EXPECT_EQ(gl.selUse, 0) << "a remembered monster is taken again";
  EXPECT_EQ(gl.bs().btl_tag_set_tbl[0], 2);
  // Party side: the first living member; a self range takes the actor.
  gl.bs().btl_chr_hp[0] = 0;
  b.fast_tag_set_sub(gl, 0, 0, 0);
  EXPECT_EQ(gl.selUse, 1);
  gl.bs().btl_act_que_tbl[0] = 0;
  // The actor is taken even though its HP was set to 0 above; a self range does not look for a
  // living member.
  b.fast_tag_set_sub(gl, 0, 0, 2);
  EXPECT_EQ(gl.selUse, 0);
  EXPECT_EQ(b.fast_area_tag_get(gl, 0, 0, 0), -1);
  EXPECT_EQ(b.fast_area_tag_get(gl, 1, 1, 0), 2) << "no fallen monster: btl_ply_max";
}

TEST_F(TargetsTest, ReflectedSpellsComeBackToTheCaster) {
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = 2;
  gl.bs().skillIdxSta = 16;
  gl.bs().btl_chr_flg[2] = 0x2000;
  gl.bs().btl_pha = 4;
  b.btl_target_reset(gl);
  EXPECT_EQ(b.btl_target_set_sub(gl, 2, 0), 0);
  EXPECT_EQ(gl.bs().reflect_cnt, 5);
  EXPECT_EQ(gl.bs().btl_ref_draw_time[2], 3);
  // The reflecting flag is still set; the phase alone decides that the spell is not turned back.
  gl.bs().btl_pha = 7;
  EXPECT_EQ(b.btl_target_set_sub(gl, 2, 0), 2) << "choosing a target shows the candidate itself";
  gl.bs().skillIdxSta = 100;  // a weapon art is never reflected
  gl.bs().btl_pha = 4;
  EXPECT_FALSE(b.reflect_chk(gl, 2));
  gl.bs().btl_com_dat = 1;
  gl.bs().skillIdxSta = 0;
  EXPECT_FALSE(b.reflect_chk(gl, 2)) << "nor a normal attack";
}

TEST_F(TargetsTest, GuardBlocksByCommand) {
  gl.bs().btl_chr_flg3[2] = 0x100000;
  gl.bs().btl_com_dat = 1;
  EXPECT_EQ(b.ace_shade_chk(gl, 2, 0), 1);
  EXPECT_EQ(h.g().shared_data.efe_buff_data_efe_no[0], 440) << "the guard burst on a monster";
  EXPECT_EQ(b.ace_shade_chk(gl, 2, 1), 0) << "mode 1 ignores the physical guard";
  // The flag on slot 2 stops command 1 only. The check on member 0 below still runs with command
  // 2, which its own flag 0x4000 does stop.
  gl.bs().btl_com_dat = 2;
  EXPECT_EQ(b.ace_shade_chk(gl, 2, 0), 0);
  gl.bs().btl_chr_flg[0] = 0x4000;
  EXPECT_EQ(b.ace_shade_chk(gl, 0, 0), 1);
}

TEST_F(TargetsTest, ElementSlotsOfAMember) {
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder)];
  const std::array<int16_t, 4> slots{3, -1, 4, -1};
  for (int k = 0; k < 4; ++k) gl.scr_hensu[static_cast<size_t>(hensu::kElementSlots + 4 * c + k)] = slots[static_cast<size_t>(k)];
  EXPECT_EQ(b.get_chr_zoku(gl, 0, 0), 3);
  EXPECT_EQ(b.get_chr_zoku(gl, 2, -1), -1) << "a monster";
  for (int i = 0; i < 50; ++i) {
    // The next random number is read ahead of the call that uses it, so the expected element
    // follows from the same draw. Below 80 the first filled slot wins, otherwise the next filled
    // one; the -1 slot between them is passed over.
    const int r = peek_rnd() % 100;
    EXPECT_EQ(b.get_chr_zoku(gl, 0, -1), r < 80 ? 3 : 4);
  }
}

TEST_F(TargetsTest, DrainSplitsOverTheLivingSide) {
  std::array<std::array<int16_t, 14>, 259> table = BattleDataTables::skill_data_tbl;
  table[200] = {0, 1, 0, 0, 10, 10, 0, 0, 24, -1, 0, 4, 0, 0};  // a drain handed to the actor's side
  b.skill_rows = table;
  gl.bs().skillIdxSta = 200;
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = 9;
  // The new member counts only after the next build, which moves the monsters to slots 3 and 4.
  // Slot 3 below is therefore the first monster, and the actor and skill are set again for the new
  // battle.
  h.party.push_back({2, 100, 100, 40, 30, 30, 20, 20, 30});
  build({1, 2});
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().skillIdxSta = 200;
  b.stat_chg_draw(gl, 3, -10, 0);
  int heals = 0;
  for (const auto& r : rows())
    if (r[0] < 3 && r[2] > 0) {
      // 10 / 3 is cut to 3 for each member, and the remaining point is given to nobody.
      EXPECT_EQ(r[2], 3);
      ++heals;
    }
  EXPECT_EQ(heals, 3) << "10 over three living members";
  EXPECT_EQ(gl.bs().btl_pha, 32);
  // Column 11 picks who receives the drain: 4 shares it over the side, 8 gives it to the actor
  // alone.
  table[200][11] = 8;
  b.skill_rows = table;
  build({1, 2});
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().skillIdxSta = 200;
  b.stat_chg_draw(gl, 3, -10, 0);
  ASSERT_EQ(rows().size(), 1u) << "only the actor";
  EXPECT_EQ(rows()[0], (std::array<int, 4>{0, 22, 5, 24}));
}

}  // namespace
