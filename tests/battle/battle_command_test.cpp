// The actor's turn driven by keys: the cockpit's commands, pages and
// cursor, the monster pre-selection, the cannon list, the retreat question
// and the choice of a target with its refusals, in both languages; then the
// launch of a stored skill: its cost, the repeat, the EN shortage and the
// summons.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kDecide = 0x400, kBack = 0x100;
int64_t tap(int k) { return int64_t{1} << k; }

// A battle whose first turn is member 0's, in manual battle at phase 2.
struct Turn {
  explicit Turn(const std::string& lang = "ja") : h(lang) {
    h.build({1, 2});
    GameLib& L = h.gl();
    L.bs().btl_act_que_tbl[0] = 0;
    L.bs().btl_pha = bpha::kTurn;
    L.bs().btl_auto_flg = L.bs().btl_auto_flg_keep = false;
    L.ss().selBtl = 3;
    L.bs().selBtlBk = 3;
    L.bs().btl_com_pha = 0;
    L.bs().ret_btl_pha_idx = 0;
  }
  void press(int64_t keys) {
    GameLib& L = h.gl();
    L.joyTrg = keys;
    L.joy = 0;
    h.b().btl_main(L);
    h.b().tag_sel_draw(L);  // the frame's target marks
    L.joyTrg = 0;
  }
  BattleHarness h;
};

TEST(BattleCommandTest, CommandsLeadToTheirPhases) {
  struct Case {
    int64_t keys;
    int phase;
  };
  const Case cases[] = {
      {tap(18), bpha::kTargetEnemy},  // attack
      {tap(16), bpha::kItemList},
      {tap(17), bpha::kSkillList},
      {tap(19), bpha::kRetreat},      // an ordinary encounter may be left
      {tap(20), bpha::kRetreat},      // the other layout's retreat
      {tap(15), bpha::kAfterEffects}, // guard and charge
  };
  for (const Case& c : cases) {
    Turn t;
    t.press(c.keys);
    GameLib& L = t.h.gl();
    EXPECT_EQ(L.bs().btl_pha, c.phase) << c.keys;
    if (c.phase != bpha::kAfterEffects) {
      EXPECT_EQ(L.bs().ret_btl_pha_idx, 1);
      EXPECT_EQ(L.bs().ret_btl_pha[0], bpha::kTurn);
    } else {
      EXPECT_EQ(L.bs().ret_btl_pha_idx, 0) << "guard pushes nothing";
    }
  }
  // The decide key executes the entry under the cursor.
  Turn t;
  t.h.gl().bs().selBtlBk = 3;
  t.press(kDecide);
  EXPECT_EQ(t.h.gl().bs().btl_pha, bpha::kTargetEnemy);
  EXPECT_EQ(t.h.gl().bs().btl_com_dat, bcom::kAttack);
  EXPECT_TRUE(t.h.gl().bs().tap_key_select);
}

TEST(BattleCommandTest, CursorPagesAndTheCannonButton) {
  Turn t;
  GameLib& L = t.h.gl();
  L.bs().selBtlBk = 0;
  t.press(kUp);
  EXPECT_EQ(L.bs().taihou_csr_flg, 1) << "up from the first entry reaches the cannon button";
  t.press(kUp);
  EXPECT_EQ(L.bs().taihou_csr_flg, 0);
  EXPECT_EQ(L.bs().selBtlBk, 3);
  t.press(kRight);
  EXPECT_EQ(L.bs().btl_com_pha, 1);
  EXPECT_EQ(L.bs().selBtlBk, 2) << "page 1 has three entries";
  t.press(kDown);
  EXPECT_EQ(L.bs().taihou_csr_flg, 1);
  // In a battle that cannot be left the cursor never rests on retreat.
  L.bs().btl_esc_flg = false;
  t.press(kDown);
  EXPECT_EQ(L.bs().selBtlBk, 1);
  t.press(kUp);
  EXPECT_EQ(L.bs().taihou_csr_flg, 1);
}

TEST(BattleCommandTest, RetreatRefusedWhereThePartyCannotLeave) {
  for (const char* lang : {"ja", "en"}) {
    Turn t(lang);
    GameLib& L = t.h.gl();
    L.bs().btl_esc_flg = false;
    t.press(tap(19));
    EXPECT_EQ(L.bs().btl_pha, bpha::kTurn);
    EXPECT_EQ(L.bs().btl_msg_log_tbl, std::string(lang) == "ja" ? "今、逃げ出すわけにはいかない" : "Can't back out now!");
    EXPECT_EQ(L.bs().selBtlBk, 0);
    EXPECT_EQ(L.bs().btl_com_pha, 0);
    EXPECT_NE(L.bs().btl_moji_flg & 0x1000000, 0);
    // Any key ends the banner; the turn goes on.
    t.press(kDown);
    EXPECT_EQ(L.bs().btl_moji_flg & 0x1000000, 0);
  }
}

TEST(BattleCommandTest, RetreatQuestionNoReturnsToPageOneYesEscapes) {
  Turn t;
  GameLib& L = t.h.gl();
  t.press(tap(19));
  ASSERT_EQ(L.bs().btl_pha, bpha::kRetreat);
  EXPECT_EQ(L.genFlg, 1);
  t.press(kRight);
  EXPECT_EQ(L.genFlg, 0);
  t.press(kDecide);
  EXPECT_EQ(L.bs().btl_pha, bpha::kTurn);
  EXPECT_EQ(L.bs().btl_com_pha, 1);
  EXPECT_EQ(L.bs().selBtlBk, 0);
  t.press(tap(20));
  ASSERT_EQ(L.bs().btl_pha, bpha::kRetreat);
  t.press(tap(19));  // the "yes" button
  EXPECT_EQ(L.bs().btl_pha, bpha::kEscape);
}

TEST(BattleCommandTest, ASecondTapClearsThePreSelection) {
  Turn t;
  GameLib& L = t.h.gl();
  const int cell = L.bs().btl_chr_area[static_cast<size_t>(L.bs().btl_ply_max)] - 5;  // the first monster's cell
  const int key = cell + 28;
  t.press(tap(key));
  EXPECT_EQ(L.bs().com_set_selUse, 0);
  EXPECT_EQ(L.bs().com_set_area_check, key - 14);
  t.press(tap(key));
  EXPECT_EQ(L.bs().com_set_selUse, -1);
  EXPECT_EQ(L.bs().com_set_area_check, 255);
  EXPECT_EQ(L.bs().btl_pha, bpha::kTurn);
}

TEST(BattleCommandTest, CannonListOpensOnlyWhenCharged) {
  Turn t;
  GameLib& L = t.h.gl();
  t.press(tap(24));
  EXPECT_EQ(L.bs().taihou_enable_flg, 0) << "no monster carried or stored";
  L.scr_hensu[hensu::kCarriedMaterials + 1] = static_cast<int16_t>(1 << 9 | 5);
  t.press(tap(24));
  EXPECT_EQ(L.bs().taihou_enable_flg, 1);
  t.press(kDown);
  EXPECT_EQ(L.bs().taihou_slot_csr, 0) << "one row";
  t.press(kRight);
  EXPECT_EQ(L.bs().taihou_enable_flg, 1) << "the cursor keys keep the list";
  t.press(kBack);
  EXPECT_EQ(L.bs().taihou_enable_flg, 0) << "another key closes the list";
  t.press(tap(24));
  t.press(kDecide);  // row 0 holds nothing: nothing fires
  EXPECT_EQ(L.bs().taihou_enable_flg, 1);
}

TEST(BattleCommandTest, AutomaticBattleFromTheCockpitActsThisTurn) {
  Turn t;
  GameLib& L = t.h.gl();
  t.press(tap(21));
  EXPECT_TRUE(L.bs().btl_auto_flg_keep);
  EXPECT_EQ(L.bs().btl_pha, bpha::kTurn);
  t.press(0);
  EXPECT_TRUE(L.bs().btl_auto_flg);
  EXPECT_TRUE(L.bs().btl_pha == bpha::kAction || L.bs().btl_pha == bpha::kActionEnd) << L.bs().btl_pha;
}

TEST(BattleCommandTest, AttackTargetChosenByKeysStartsTheAttack) {
  Turn t;
  GameLib& L = t.h.gl();
  L.sys_save[sys::kEnemySelection] = 1;
  t.press(kDecide);
  ASSERT_EQ(L.bs().btl_pha, bpha::kTargetEnemy);
  const int first = L.selUse;
  t.press(0);  // the window settles; no key
  EXPECT_EQ(L.bs().btl_pha, bpha::kTargetEnemy);
  t.press(kRight);
  t.press(kDecide);
  EXPECT_EQ(L.bs().btl_pha, bpha::kAction);
  EXPECT_GE(L.bs().Attack_Target, L.bs().btl_ply_max);
  (void)first;
  // Cancelling a target choice goes back to the cockpit.
  Turn c;
  c.h.gl().sys_save[sys::kEnemySelection] = 1;
  c.press(kDecide);
  c.press(kBack);
  EXPECT_EQ(c.h.gl().bs().btl_pha, bpha::kTurn);
  EXPECT_EQ(c.h.gl().bs().ret_btl_pha_idx, 0);
}

// A skill of our own in slot 200 of the rows: kind, range, effect, rule.
void own_skill(Battle& b, std::array<std::array<int16_t, 14>, 259>& table, int kind, int range, int effect, int rule) {
  table = BD::skill_data_tbl;
  table[200] = {5, 1, static_cast<int16_t>(kind), static_cast<int16_t>(range), 0, 0, 0, 100, static_cast<int16_t>(effect), 0, 0,
                static_cast<int16_t>(rule), 0, 0};
  b.skill_rows = table;
}

TEST(BattleCommandTest, SelfTargetRefusalsInBothLanguages) {
  struct Case {
    int kind, range, effect, rule;
    bool one_alive;
    const char* ja;
    const char* en;
  };
  const Case cases[] = {
      {11, 1, 39, 0, false, "自分に使用することは出来ない", "Cannot be used on yourself."},
      {11, 0, 84, 0, false, "自分に使用することは出来ない", "Cannot be used on yourself."},
      {3, 6, 0, 0, true, "自分のみを対象に出来ません", "Cannot be used just on yourself."},
      {1, 12, 0, 0, true, "自分のみを対象に出来ません", "Cannot be used just on yourself."},
  };
  for (const Case& c : cases)
    for (const char* lang : {"ja", "en"}) {
      Turn t(lang);
      GameLib& L = t.h.gl();
      std::array<std::array<int16_t, 14>, 259> table{};
      own_skill(t.h.b(), table, c.kind, c.range, c.effect, c.rule);
      if (c.one_alive) L.bs().btl_chr_hp[1] = 0;
      L.ss().selBtl = 2;
      L.bs().skillIdxSta = 200;
      L.bs().btl_pha = bpha::kTargetAlly;
      L.selUse = 0;
      t.press(kDecide);
      EXPECT_EQ(L.bs().btl_pha, bpha::kTargetAlly) << c.en;
      EXPECT_EQ(L.bs().btl_msg_log_tbl, std::string(lang) == "ja" ? c.ja : c.en);
      EXPECT_NE(L.bs().btl_moji_flg & 0x2000, 0);
      t.press(kDown);  // any key ends the refusal
      EXPECT_EQ(L.bs().btl_moji_flg & 0x2000, 0);
      EXPECT_EQ(L.bs().btl_pha, bpha::kTargetAlly);
      // The same skill on the other member (both standing) is accepted.
      if (!c.one_alive) {
        L.selUse = 1;
        t.press(kDecide);
        EXPECT_EQ(L.bs().btl_pha, bpha::kActionEnd) << "the skill waits for the next turn";
        EXPECT_NE(L.bs().btl_chr_flg[0] & 0x4, 0);
        EXPECT_EQ(L.bs().btl_chr_skill_tag[0], 1);
      }
    }
}

// ---- the launch

// A skill decided on a target waits for the member's next turn and then
// launches: the whole round through the phase machine.
TEST(BattleCommandTest, ADecidedSkillLaunchesAtTheNextTurn) {
  Turn t("en");
  GameLib& L = t.h.gl();
  Battle& b = t.h.b();
  std::array<std::array<int16_t, 14>, 259> table = BD::skill_data_tbl;
  table[200] = {0, 1, 11, 1, 0, 0, 0, 100, 1, 0, 0, 0, 0, 0};  // a support skill on one member
  b.skill_rows = table;
  L.ss().selBtl = 2;
  L.bs().skillIdxSta = 200;
  L.bs().btl_pha = bpha::kTargetAlly;
  L.selUse = 1;
  t.press(kDecide);
  ASSERT_EQ(L.bs().btl_pha, bpha::kActionEnd);
  ASSERT_NE(L.bs().btl_chr_flg[0] & 0x4, 0);
  bool launched = false;
  std::string trail;
  for (int f = 0; f < 3000 && !launched; ++f) {
    if (L.bs().btl_pha == bpha::kTurn && L.bs().btl_act_que_tbl[0] == 1) {  // member 1 guards; monsters think for themselves
      t.press(tap(15));
      continue;
    }
    const int before = L.bs().btl_pha;
    t.h.frame();
    if (L.bs().btl_pha != before) trail += std::to_string(L.bs().btl_pha) + "/" + std::to_string(L.bs().btl_act_que_tbl[0]) + " ";
    launched = (L.bs().btl_pha == bpha::kAction || L.bs().btl_pha == bpha::kAfterEffects) && L.bs().btl_effect == bcom::kPlaySkill &&
               L.bs().btl_act_que_tbl[0] == 0 && !L.bs().skill_miss_flg;
  }
  EXPECT_TRUE(launched) << "the stored skill played at member 0's next turn " << trail.substr(0, 300);
}


struct Launch : Turn {
  explicit Launch(const std::string& lang = "ja") : Turn(lang) {
    GameLib& L = h.gl();
    L.sys_save[sys::kBattleEffects] = 0;  // no announcement wait
  }
  void store(int actor, int skill, int target) {
    GameLib& L = h.gl();
    L.bs().btl_act_que_tbl[0] = static_cast<int16_t>(actor);
    L.bs().btl_chr_flg[static_cast<size_t>(actor)] |= 0x4;
    L.bs().btl_chr_skill[static_cast<size_t>(actor)] = static_cast<int16_t>(skill);
    L.bs().btl_chr_skill_tag[static_cast<size_t>(actor)] = static_cast<int8_t>(target);
    L.bs().btl_pha = bpha::kTurn;
  }
};

TEST(BattleCommandTest, LaunchPaysTheCostOnceAndNotOnARepeat) {
  Launch t;
  GameLib& L = t.h.gl();
  Battle& b = t.h.b();
  std::array<std::array<int16_t, 14>, 259> table{};
  own_skill(b, table, 3, 1, 0, 0);
  table[200][0] = 40;
  b.skill_rows = table;
  b.equip_effect = [](GameLib&, int, int code) { return code == 30 ? 25 : 0; };
  L.btl_energy_write = 500;
  const int before = L.btl_energy_write;
  const int cost = t.h.g().party.ace_shouhi_sp_get(L, 0, 40, 200);
  t.store(0, 200, L.bs().btl_ply_max);
  b.btl_command_pha(L);
  EXPECT_EQ(L.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(L.btl_energy_write, before - (cost - cost * 25 / 100));
  const int after = L.btl_energy_write;
  L.bs().repeat_flg = true;
  t.store(0, 200, L.bs().btl_ply_max);
  b.btl_command_pha(L);
  EXPECT_EQ(L.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(L.btl_energy_write, after) << "a repeat pays nothing";
  b.equip_effect = nullptr;
}

// A monster's skill announced with effects shown holds its log line while
// the launch waits its 30 calls; the log's own short timer clearing the
// message word midway does not start the announcement over.
TEST(BattleCommandTest, AMonstersAnnouncedSkillLaunchesAfterItsWait) {
  Launch t;
  GameLib& L = t.h.gl();
  Battle& b = t.h.b();
  L.sys_save[sys::kBattleEffects] = 1;
  std::array<std::array<int16_t, 14>, 259> table{};
  own_skill(b, table, 3, 1, 0, 0);
  const int m = L.bs().btl_ply_max;
  t.store(m, 200, 0);
  L.bs().btlaniTime = 30;  // as the turn start leaves it
  L.bs().moji_time = 30;
  int calls = 0;
  while (L.bs().btl_pha == bpha::kTurn && calls < 200) {
    b.btl_command_pha(L);
    b.btl_moji_disp(L);
    ++calls;
  }
  EXPECT_EQ(L.bs().btl_pha, bpha::kAction);
  EXPECT_LE(calls, 31) << "the wait ran once";
}

TEST(BattleCommandTest, TooLittleEnFailsTheLaunch) {
  for (const char* lang : {"ja", "en"}) {
    Launch t(lang);
    GameLib& L = t.h.gl();
    Battle& b = t.h.b();
    std::array<std::array<int16_t, 14>, 259> table{};
    own_skill(b, table, 3, 1, 0, 0);
    table[200][0] = 400;
    b.skill_rows = table;
    L.btl_energy_write = 1;
    const int before = L.btl_energy_write;
    t.store(0, 200, L.bs().btl_ply_max);
    b.btl_command_pha(L);
    EXPECT_EQ(L.bs().btl_pha, bpha::kAfterEffects);
    EXPECT_TRUE(L.bs().skill_miss_flg);
    EXPECT_EQ(L.btl_energy_write, before);
    EXPECT_EQ(L.bs().btl_msg_log_tbl, std::string(lang) == "ja" ? "しかしＥＮが足らなかった！" : "You don't have enough EN!");
  }
}

// A group skill's damage is queued at its launch; the power draw of effect
// 112 with a column 13 of -1 (a divisor of 0) adds nothing instead of failing.
TEST(BattleCommandTest, GroupDamageAtLaunchWithAnEmptyPowerSpread) {
  Launch t;
  GameLib& L = t.h.gl();
  Battle& b = t.h.b();
  std::array<std::array<int16_t, 14>, 259> table{};
  own_skill(b, table, 3, 6, 112, 0);
  table[200][0] = 0;
  table[200][13] = -1;
  b.skill_rows = table;
  L.btl_energy_write = 500;
  L.bs().dam_req_idx_max = 0;
  t.store(0, 200, L.bs().btl_ply_max);
  b.btl_command_pha(L);
  EXPECT_EQ(L.bs().btl_pha, bpha::kAction);
  int rows = 0;
  for (int r = 0; r < L.bs().dam_req_idx_max; ++r) rows += L.bs().req_dam_tbl[static_cast<size_t>(r)][0] >= L.bs().btl_ply_max ? 1 : 0;
  EXPECT_GE(rows, 1) << "the hits on the monsters are queued at launch";
}

// A summoner at monster 0 that copies itself, with areas 5, 6, 8 (and 9
// unless `area9_free`) taken.
void summoner(Launch& t, std::array<std::array<int16_t, 14>, 259>& table, bool area9_free) {
  GameLib& L = t.h.gl();
  own_skill(t.h.b(), table, 11, 2, 47, 0);
  table[200][7] = 0;  // the summoner copies itself
  t.h.b().skill_rows = table;
  const int m0 = L.bs().btl_ply_max, m1 = m0 + 1;
  L.bs().area_emy_idx_tbl.fill(-1);
  L.bs().area_emy_idx_tbl[0] = L.bs().area_emy_idx_tbl[1] = static_cast<int16_t>(m0);
  L.bs().area_emy_idx_tbl[3] = static_cast<int16_t>(m1);
  if (!area9_free) L.bs().area_emy_idx_tbl[4] = static_cast<int16_t>(m1);
  t.store(m0, 200, m0);
}

TEST(BattleCommandTest, SummonsNeedAFreeFrontArea) {
  for (const char* lang : {"ja", "en"}) {
    Launch t(lang);
    GameLib& L = t.h.gl();
    std::array<std::array<int16_t, 14>, 259> table{};
    summoner(t, table, false);  // area 7 stays free
    t.h.b().btl_command_pha(L);
    EXPECT_EQ(L.bs().btl_msg_log_tbl, std::string(lang) == "ja" ? "だが､来てくれなかった…" : "However, it didn't come...");
    EXPECT_EQ(L.bs().btl_chr_max, L.bs().btl_ply_max + 2) << "nobody came";
  }
  // Area 9 free: the big summoner's copy comes with twice the factor.
  Launch t("en");
  GameLib& L = t.h.gl();
  std::array<std::array<int16_t, 14>, 259> table{};
  summoner(t, table, true);
  const int m0 = L.bs().btl_ply_max, m1 = m0 + 1;
  L.bs().btl_chr_flg2[static_cast<size_t>(m0)] |= 0x400000;
  t.h.b().btl_command_pha(L);
  EXPECT_EQ(L.bs().btl_chr_max, m1 + 2);
  EXPECT_EQ(L.bs().btl_chr_area[static_cast<size_t>(m1 + 1)], 9);
  EXPECT_EQ(t.h.b().summon_factor, 200);
  EXPECT_NE(L.bs().btl_chr_flg2[static_cast<size_t>(m1 + 1)] & 0x400000, 0) << "the copy keeps the big mark";
  EXPECT_NE(L.bs().btl_msg_log_tbl.find(" appeared."), std::string::npos);
}

// A caller's summon of kind 2: outside the training ground it brings the
// caller's partner (monster 30 for a caller no pair names); in the training
// battle each call raises the training level (by ten with equipment effect
// 64) and brings a monster drawn from the roster, never an empty row nor
// one of a kind that never comes.
TEST(BattleCommandTest, TrainingCallsRaiseTheLevelAndDrawFromTheRoster) {
  struct Case {
    bool training, equipped;
    int level;
  };
  for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 10}}) {
    Launch t("en");
    GameLib& L = t.h.gl();
    std::array<std::array<int16_t, 14>, 259> table{};
    summoner(t, table, true);
    table[200][7] = 2;  // a summoned kind
    t.h.b().skill_rows = table;
    if (c.training) L.scr_hensu[hensu::kMessageGameParam] = 999;
    if (c.equipped) t.h.b().equip_effect = [](GameLib&, int, int code) { return code == 64 ? 1 : 0; };
    const int m1 = L.bs().btl_ply_max + 1;
    t.h.b().btl_command_pha(L);
    ASSERT_EQ(L.bs().btl_chr_max, m1 + 2) << "the call was answered";
    EXPECT_EQ(L.bs().btl_toppa_klv, c.level);
    const int came = L.bs().btl_emy_no[2];
    if (!c.training) {
      EXPECT_EQ(came, 30);
      continue;
    }
    ASSERT_GE(came, 0);
    ASSERT_LT(came, 361);
    EXPECT_NE(MonsterTables::monster_dat(came, 1), 2) << came;
    EXPECT_FALSE(MonsterTables::monster_dat(came, 0) == 0 && MonsterTables::monster_dat(came, 5) == -1) << came << " is an empty row";
  }
}

}  // namespace
