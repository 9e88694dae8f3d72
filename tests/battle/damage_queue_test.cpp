// Pending damage rows: the target's defences on the way in, the counters,
// and the drawer's row life (first showing, dead targets, survival rules).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"
#include "render/render.h"

namespace {

// The fixture builds the standing party against one monster, with slot 0 acting and command 1
// chosen. Tests queue losses and gains through dam_draw_req or dam_draw_req_sub, which apply the
// target's defences and write the rows; dam_draw then plays those rows frame by frame and moves
// only the shown HP. rows() gives the queued rows in compact form, and m is the monster's slot.
class DamageQueueTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1});
    m = gl.bs().btl_ply_max;
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = 1;
  }
  using Row = std::array<int, 4>;
  int m = 0;
};

TEST_F(DamageQueueTest, DefencesOfTheTarget) {
  struct Case {
    const char* what;
    int32_t flg, flg2, flg3;
    int com, amount;
    std::vector<Row> want;  // {target, kind, amount, wait}
  };
  // Command 1 meets the physical defences and command 2 the magic ones. Returned damage is a row
  // on slot 0, the actor, and is queued ahead of the target's own row. Halves drop the fraction:
  // -51 becomes -25, a loss of 7 gives 3 back, and a loss of 1 would give 0, so no row is made.
  const Case cases[] = {
      {"a guarding monster takes 1", 0x1, 0, 0, 1, -50, {{2, 22, -1, 0}}},
      {"physical barrier", 0, 0x8, 0, 1, -50, {{2, 22, 0, 0}}},
      {"counter before the barrier", 0, 0x10008, 0, 1, -50, {{0, 24, -50, 0}, {2, 22, 0, 0}}},
      {"physical losses become 1", 0, 0x80, 0, 1, -50, {{2, 22, -1, 0}}},
      {"physical losses halved", 0, 0, 0x4000000, 1, -51, {{2, 22, -25, 0}}},
      {"magic barrier", 0, 0x10, 0, 2, -50, {{2, 22, 0, 0}}},
      {"magic returns", 0, 0x4000, 0, 2, -50, {{0, 24, -50, 0}, {2, 22, 0, 0}}},
      {"losses nullified", 0x400000, 0, 0, 1, -50, {{2, 22, 0, 0}}},
      {"a loss reversed heals", 0, 0x100000, 0, 1, -50, {{2, 0, 50, 0}}},
      {"half of a loss comes back", 0, 0x10000000, 0, 1, -7, {{2, 7, 3, 6}, {2, 22, -7, 0}}},
      {"a loss of 1 brings nothing back", 0, 0x10000000, 0, 1, -1, {{2, 22, -1, 0}}},
  };
  // The expected rows hold 2 as a literal slot, so a party of another size would make them all
  // wrong.
  ASSERT_EQ(m, 2) << "the rows below name the monster slot";
  for (const Case& c : cases) {
    // Each case gets a fresh battle, so that rows() shows only its own rows; the actor, command
    // and flags are set after it.
    build({1});
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = c.com;
    gl.bs().btl_chr_flg[static_cast<size_t>(m)] = c.flg;
    gl.bs().btl_chr_flg2[static_cast<size_t>(m)] = c.flg2;
    gl.bs().btl_chr_flg3[static_cast<size_t>(m)] = c.flg3;
    // The rows are read straight after the request, before any dam_draw, so they show what was
    // queued and not what was played.
    b.dam_draw_req_sub(gl, m, c.amount, 0, 0);
    EXPECT_EQ(rows(), c.want) << c.what;
    if (c.flg2 == 0x10008) {
      EXPECT_NE(gl.bs().btl_chr_flg2[static_cast<size_t>(m)] & 0x8, 0) << "the barrier stays";
    }
  }
}

// dam_draw_req returns the amount after the defences, which shows the change of sign directly.
TEST_F(DamageQueueTest, ReversalTurnsGainsToLossesButNeverEn) {
  gl.bs().btl_chr_flg2[static_cast<size_t>(m)] = 0x100000;
  EXPECT_EQ(b.dam_draw_req(gl, m, 50, dkind::kHp, 14, 0), -50);
  EXPECT_EQ(b.dam_draw_req(gl, m, 30, dkind::kEn, 14, 0), 30);
  gl.bs().btl_chr_flg2[static_cast<size_t>(m)] = 0;
  // The reversal now sits on member 0: a loss of 40 by a normal attack turns into a gain, and that
  // sets the flag checked below.
  gl.bs().btl_chr_flg2[0] = 0x100000;
  b.dam_draw_req(gl, 0, -40, dkind::kAttack, 14, 0);
  EXPECT_TRUE(gl.bs().nor_atk_heel_flg) << "a normal attack healed its target";
}

TEST_F(DamageQueueTest, WaitsInAutomaticAndManualBattle) {
  // The sign of the wait matters. In manual battle -9 waits 9 frames; in automatic battle -9 waits
  // 4, and a positive 7 is dropped to 0.
  b.dam_draw_req(gl, m, -5, dkind::kHp, 14, -9);
  gl.bs().btl_auto_flg = true;
  b.dam_draw_req(gl, m, -5, dkind::kHp, 14, -9);
  b.dam_draw_req(gl, m, -5, dkind::kHp, 14, 7);
  const auto r = rows();
  EXPECT_EQ(r[0][3], 9);
  EXPECT_EQ(r[1][3], 4);
  EXPECT_EQ(r[2][3], 0);
  // A long number shows longer outside automatic battle.
  gl.bs().btl_auto_flg = false;
  // Four digits add two frames to the 14 asked for: 14 + 4 - 2 = 16. This is the fourth row
  // queued, hence index 3.
  b.dam_draw_req(gl, m, -1234, dkind::kHp, 14, 0);
  EXPECT_EQ(gl.bs().req_dam_tbl[3][3], 16);
}

TEST_F(DamageQueueTest, OverkillTurnsAMembersLossIntoEn) {
  // The member counts as overkilled already, so the hit costs EN and no HP: one row shows the
  // overkill, and a second, four frames later, takes 1 EN.
  gl.bs().over_kill_num[1] = 1;
  EXPECT_EQ(b.dam_draw_req_sub(gl, 1, -35, 0, 0), -1);
  EXPECT_EQ(rows(), (std::vector<Row>{{1, dkind::kOverkill, 0, 0}, {1, dkind::kEnLoss, -1, 4}}));
  // A monster counts its overkills once its queued loss reaches its HP.
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 10;
  // Queued losses add up in dam_keep_tbl: 6 is below the 10 HP, 12 reaches it and counts one
  // overkill. The sum is not cut off at the HP.
  b.dam_draw_req_sub(gl, m, -6, 0, 0);
  EXPECT_EQ(gl.bs().over_kill_num[static_cast<size_t>(m)], 0);
  b.dam_draw_req_sub(gl, m, -6, 0, 0);
  EXPECT_EQ(gl.bs().over_kill_num[static_cast<size_t>(m)], 1);
  EXPECT_EQ(gl.bs().dam_keep_tbl[static_cast<size_t>(m)], 12);
  // A loss of kind 8 never reaches it: the kept loss stops one below the HP.
  b.btl_data_ini(gl);
  gl.bs().btl_act_que_tbl[0] = 0;
  b.dam_draw_req_sub(gl, m, -40, 0, dkind::kNoKill);
  EXPECT_EQ(gl.bs().dam_keep_tbl[static_cast<size_t>(m)], 9);
  EXPECT_EQ(gl.bs().over_kill_num[static_cast<size_t>(m)], 0);
}

TEST_F(DamageQueueTest, CounterBoundsByTargetKind) {
  struct Case {
    const char* what;
    int idx;
    bool esc;
    int size;
    int start, end;
  };
  // The call asks for 5 and 8 each time. A monster in a battle without escape gets 2 and 2, and a
  // large one, size 2, gets 2 and 4. The member case also runs without escape and keeps 5 and 8,
  // so the limit is for monsters only.
  const Case cases[] = {{"event-battle monster", 2, false, 1, 2, 2},
                        {"large monster", 2, true, 2, 2, 4},
                        {"member", 0, false, 1, 5, 8},
                        {"ordinary monster", 2, true, 1, 5, 8}};
  for (const Case& c : cases) {
    gl.bs().btl_esc_flg = c.esc;
    gl.bs().btl_chr_size[static_cast<size_t>(c.idx)] = static_cast<int16_t>(c.size);
    b.stat_counter_set(gl, c.idx, 1, 5, 8);
    EXPECT_EQ(gl.bs().btl_stat_chk_start_cnt[static_cast<size_t>(c.idx)][1], c.start) << c.what;
    EXPECT_EQ(gl.bs().btl_stat_chk_max_cnt[static_cast<size_t>(c.idx)][1], c.end) << c.what;
  }
}

TEST_F(DamageQueueTest, ARowMovesTheShownHpOnceOnItsFirstShownFrame) {
  const int hp = gl.bs().btl_chr_hp[static_cast<size_t>(m)];
  // A wait of 2 takes up two draws, and the third is the first shown frame.
  b.dam_draw_req(gl, m, -10, dkind::kHp, 14, 2);
  b.dam_draw(gl);
  b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], hp) << "the wait runs first";
  b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], hp - 10);
  // Twenty more draws run well past the row's 14 frames, so a second deduction would show here.
  for (int i = 0; i < 20; ++i) b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], hp - 10);
  EXPECT_EQ(gl.bs().btl_chr_hp[static_cast<size_t>(m)], hp) << "the real HP waits for the action end";
  EXPECT_EQ(gl.bs().req_dam_tbl[0][3], -1) << "the row is finished";
  EXPECT_EQ(gl.bs().skl_combo_draw_num_sub, 1);
  EXPECT_EQ(gl.bs().btl_total_dam2, 10);
}

TEST_F(DamageQueueTest, RowsOnADeadTargetEndUnshown) {
  b.dam_draw_req(gl, m, -10, dkind::kHp, 14, 0);
  // The target dies after the row was queued, so it is dam_draw that has to notice; it ends the
  // row on the first draw without touching the shown HP.
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
  const int shown = gl.bs().btl_chr_hp_write[static_cast<size_t>(m)];
  b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], shown);
  EXPECT_EQ(gl.bs().req_dam_tbl[0][3], -1);
}

TEST_F(DamageQueueTest, ShownOnlyAndSilentGainsMoveNothing) {
  // All three rows have no wait, so the single draw below reaches them.
  gl.bs().btl_chr_hp_write[static_cast<size_t>(m)] = 20;
  b.dam_draw_req(gl, m, 9, dkind::kShownOnly, 14, 0);
  b.dam_draw_req(gl, m, 9, dkind::kSilent, 14, 0);
  b.dam_draw_req(gl, m, -9, dkind::kSilent, 14, 0);
  b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], 20);
}

TEST_F(DamageQueueTest, SurvivalRulesOfTheShownHp) {
  // Equipment effect 116 keeps 1 HP from 2 or more.
  h.b().equip_effect = [](GameLib&, int idx, int code) { return idx == 0 && code == 116 ? 1 : 0; };
  // The effect needs at least 2 HP before the hit: from 2 a loss of 50 leaves 1, from 1 it leaves
  // 0.
  for (int before : {2, 1}) {
    b.btl_init(gl);
    build({1});
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_chr_hp_write[0] = before;
    b.dam_draw_req(gl, 0, -50, dkind::kHp, 14, 0);
    b.dam_draw(gl);
    EXPECT_EQ(gl.bs().btl_chr_hp_write[0], before >= 2 ? 1 : 0) << "from " << before;
  }
  // The hook is removed so that the monster's survival below comes from the kind of the row alone:
  // 5 - 50 leaves 1.
  h.b().equip_effect = nullptr;
  gl.bs().btl_chr_hp_write[static_cast<size_t>(m)] = 5;
  b.dam_draw_req(gl, m, -50, dkind::kNoKill, 14, 0);
  b.dam_draw(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp_write[static_cast<size_t>(m)], 1) << "kind 8 never takes the last HP";
}

TEST_F(DamageQueueTest, ZeroRowsRequestTheirMarkerEffects) {
  b.dam_draw_req(gl, m, 0, dkind::kHp, 10, 0);
  // A critical row of 0 asks for its own marker only; the -1 in the third entry shows that no miss
  // marker joins it.
  b.dam_draw_req(gl, m, 0, dkind::kCritical, 4, 0);
  b.dam_draw(gl);
  const auto& nos = h.g().shared_data.efe_buff_data_efe_no;
  EXPECT_EQ(nos[0], 101) << "the miss marker";
  EXPECT_EQ(nos[1], 102) << "the critical marker: one effect";
  EXPECT_EQ(nos[2], -1);
  EXPECT_EQ(h.g().render.req_efe_idx2, 2) << "markers end through the second count";
}

}  // namespace
