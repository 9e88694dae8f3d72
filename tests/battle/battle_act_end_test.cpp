// The action end: the commit of the pending rows with the death rules, the
// pursuit, and revival.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"

namespace {

// Queues damage rows by hand, runs the action end or the pursuit check on them, and reads HP, EN,
// flags and phase back from the shared battle state. Each case starts with member 0 making a
// normal attack. Monster slots follow the party's, so m is the first monster and m + 1 the second.
// Equipment effects come from the equip map through a hook, and a pair missing from it answers 0.
// Rows go in after build and before btl_act_end, which empties the table.
class ActEndTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = bcom::kAttack;
    b.equip_effect = [this](GameLib&, int idx, int code) {
      auto it = equip.find({idx, code});
      return it == equip.end() ? 0 : it->second;
    };
  }
  // A pending row written as the queue writes it.
  void row(int t, int kind, int amount) {
    // The row count doubles as the next free index, so rows stand in the table in the order they
    // were written here.
    const int r = gl.bs().dam_req_idx_max++;
    auto& w = gl.bs().req_dam_tbl[static_cast<size_t>(r)];
    w[0] = static_cast<int16_t>(t);
    w[1] = 0;
    w[2] = static_cast<int16_t>(kind);
    gl.bs().req_dam_tbl_num[static_cast<size_t>(r)] = amount;
  }
  int hp(int s) { return gl.bs().btl_chr_hp[static_cast<size_t>(s)]; }
  std::map<std::pair<int, int>, int> equip;
  int m = 0;
};

TEST_F(ActEndTest, AFelledTargetTakesNothingButEnLoss) {
  gl.bs().btl_com_dat = bcom::kMagic;  // no pursuit choice in the way
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
  b.set_btl_chr_sp(gl, m, 50);
  // -100000 is far beyond the monster's HP, so m + 1 falls on this row, and the +500 behind it
  // would show if it healed the fallen.
  row(m + 1, dkind::kHp, -100000);
  row(m + 1, dkind::kHp, 500);
  row(m, dkind::kHp, 500);
  row(m, dkind::kEn, 20);
  row(m, dkind::kEnLoss, -5);
  b.btl_act_end(gl, 0);
  EXPECT_EQ(hp(m + 1), 0) << "felled by the first row, the second changes nothing";
  EXPECT_EQ(hp(m), 0);
  EXPECT_EQ(b.get_btl_chr_sp(gl, m), 45) << "only the kind-20 row moves EN";
  // m was set to 0 HP by hand, so only the fall of m + 1 is counted.
  EXPECT_EQ(gl.bs().btl_chr_death, 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  EXPECT_EQ(gl.bs().dam_req_idx_max, 0);
  EXPECT_EQ(gl.bs().req_dam_tbl[0][0], -1);
}

TEST_F(ActEndTest, SurvivalRules) {
  struct Case {
    const char* what;
    int code, hp0, kind, emy_no;
    int want_hp;
  };
  const Case cases[] = {
      {"effect 116 at 1 HP falls", 116, 1, dkind::kHp, 1, 0},
      {"effect 116 from 2 HP survives", 116, 2, dkind::kHp, 1, 1},
      {"effect 94 survives at 1 HP", 94, 1, dkind::kHp, 1, 1},
      {"a kind-8 blow leaves 1", 0, 50, dkind::kNoKill, 1, 1},
      {"monster 999 is back at full HP", 0, 50, dkind::kHp, 999, -1},
  };
  for (const Case& c : cases) {
    build({1, 2});
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_com_dat = bcom::kMagic;
    equip.clear();
    if (c.code != 0) equip[{m, c.code}] = 1;
    gl.bs().btl_emy_no[0] = static_cast<int16_t>(c.emy_no);
    gl.bs().btl_chr_hp[static_cast<size_t>(m)] = gl.bs().btl_chr_hp_write[static_cast<size_t>(m)] = c.hp0;
    gl.bs().btl_chr_flg2[static_cast<size_t>(m)] = 0x200;
    // 1000 is more than any starting HP in the cases, so without a rule in its favour the target
    // falls.
    row(m, c.kind, -1000);
    b.btl_act_end(gl, 0);
    EXPECT_EQ(hp(m), c.want_hp == -1 ? gl.bs().btl_chr_hp_max[static_cast<size_t>(m)] : c.want_hp) << c.what;
    if (c.kind == dkind::kNoKill) {
      EXPECT_NE(gl.bs().btl_chr_flg2[static_cast<size_t>(m)] & 0x200, 0) << c.what;
    }
  }
}

TEST_F(ActEndTest, PartyHpIsKeptInTheSavedVariables) {
  row(0, dkind::kHp, -20);
  b.btl_act_end(gl, 0);
  // HP is saved under the character's number, not the party slot, split into a low and a high
  // variable; 100 after the -20 means member 0 came in with 120.
  const int c = gl.scr_hensu[hensu::kPartyOrder];
  EXPECT_EQ(h.g().core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c), 100);
}

TEST_F(ActEndTest, PursuitDrawsOnceEitherWay) {
  for (int with : {0, 1}) {
    for (int run = 0; run < 5; ++run) {
      build({1, 2});
      gl.bs().btl_act_que_tbl[0] = 0;
      gl.bs().btl_com_dat = bcom::kAttack;
      equip.clear();
      if (with != 0) equip[{0, 72}] = 1;
      gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
      const long d0 = h.draws();
      b.btl_tuigeki_chk(gl, m);
      if (with == 0) {
        EXPECT_EQ(h.draws() - d0, 1);
        EXPECT_EQ(gl.bs().other_flg & 0x20, 0);
      } else {
        EXPECT_EQ(gl.bs().btl_pha, bpha::kAction) << "a new attack";
        EXPECT_NE(gl.bs().other_flg & 0x20, 0) << "marked as a pursuit";
        EXPECT_EQ(gl.bs().Attack_Target, m + 1) << "on the next standing monster";
      }
    }
  }
}

TEST_F(ActEndTest, TheKeptFelledListStopsAtItsEnd) {
  equip[{0, 4}] = 1;  // a widened attack keeps the felled targets
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
  // Two rows more than the 12 the list takes: the index stops at 12 instead of running on to 14.
  for (int i = 0; i < 14; ++i) row(m, dkind::kAttack, -5);
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = 0;
  b.btl_act_end(gl, 1);
  EXPECT_EQ(gl.bs().tuigeki_tag_keep_idx, 12);
}

TEST_F(ActEndTest, RevivalShares) {
  struct Case {
    int hp_max, percent, want;
  };
  // A share is cut down to whole HP: 103 * 25 / 100 gives 25. A percent of 0 gives full HP up to
  // 12,000, so 90 stays 90 while 50,000 gives 12,000.
  for (const Case& c : {Case{103, 25, 25}, {50'000, 0, 12'000}, {90, 0, 90}, {90, 100, 90}}) {
    b.btl_death_set(gl, 1, 0);
    EXPECT_EQ(gl.bs().btl_ply_death, 1);
    EXPECT_EQ(gl.bs().btl_chr_death, 1);
    gl.bs().btl_chr_hp_max[1] = c.hp_max;
    b.revival_set(gl, 1, c.percent);
    EXPECT_EQ(hp(1), c.want) << c.hp_max << " at " << c.percent;
    EXPECT_EQ(gl.bs().btl_ply_death, 0);
    EXPECT_EQ(gl.bs().btl_chr_death, 0);
  }
}

}  // namespace
