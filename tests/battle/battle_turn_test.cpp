// The turn start (poison, fatigue, regeneration, lost turns, the through
// turn, the combo count), the turn advance (waits, laziness, the training
// battle's defeat), the bounded waits of both, and the end of the opening
// camera move.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"
#include "render/render.h"

namespace {

// Calls the battle's turn-start and action-end bodies directly, one call standing for one frame,
// and compares the phase, the queued damage numbers and the wait counters they leave. An actor is
// chosen by writing its slot to the head of the action queue; party slots begin at 0, monster
// slots at m. A body that has queued a number or still waits for an effect keeps its phase, so a
// test calls it again until the phase moves on. The camera test at the end runs whole frames of
// its own harness instead.
class TurnTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    // Read after the build, which fixes the party size. Tests that rebuild with the same two
    // monsters can go on using this m.
    m = gl.bs().btl_ply_max;
    // Equipment effects come from the equip map, keyed by slot and effect code, and a missing key
    // counts as 0. The map is searched at each call, so a test can switch an effect on or off
    // between two turns.
    b.equip_effect = [this](GameLib&, int idx, int code) {
      auto it = equip.find({idx, code});
      return it == equip.end() ? 0 : it->second;
    };
  }
  // Slot s's turn start, as the gauge hands it over.
  void turn(int s) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(s);
    // The queue head has to be written before this call. other_flg is cleared after it, so a bit
    // found there later was set by this turn start.
    b.btl_data_ini(gl);
    gl.bs().other_flg = 0;
    gl.bs().btl_pha = bpha::kTurnStart;
    b.btl_turn_start_body(gl);
  }
  void poisoned(int s, int hp_max, int hp) {
    const auto i = static_cast<size_t>(s);
    gl.bs().btl_chr_hp_max[i] = hp_max;
    gl.bs().btl_chr_hp[i] = gl.bs().btl_chr_hp_write[i] = hp;
    // The status bit and its counter go together: 0x200 with counter 1 here, as 0x1000 goes with
    // counter 6 in the fatigue test.
    gl.bs().btl_chr_stat[i] = 0x200;
    b.stat_counter_set(gl, s, 1, 5, 99);  // never ends by itself
  }
  std::map<std::pair<int, int>, int> equip;
  int m = 0;
};

TEST_F(TurnTest, PoisonAtTurnStart) {
  struct Case {
    const char* what;
    bool monster, escapable;
    int hp_max, hp;
    std::vector<std::array<int, 4>> want;
  };
  // A fifth of 1000 is 200. With 150 HP the loss stops at 149, one short of death, and with 1 HP
  // nothing is left to take, so no number is queued. A fifth of 50,000 would be 10,000 and is cut
  // to 9,999.
  const Case cases[] = {
      {"a fifth of max HP", false, true, 1000, 1000, {{0, 8, -200, 13}}},
      {"never the last HP", false, true, 1000, 150, {{0, 8, -149, 13}}},
      {"a monster of an event battle loses 5 %", true, false, 1000, 1000, {{2, 8, -50, 13}}},
      {"a cap of 9,999", false, true, 50'000, 50'000, {{0, 8, -9999, 13}}},
      {"nothing at 1 HP", false, true, 1000, 1, {}},
  };
  for (const Case& c : cases) {
    build({1, 2});
    gl.bs().btl_esc_flg = c.escapable;
    const int s = c.monster ? m : 0;
    poisoned(s, c.hp_max, c.hp);
    turn(s);
    EXPECT_EQ(rows(), c.want) << c.what;
    // The bit is set even in the 1 HP case, where poison takes nothing.
    EXPECT_NE(gl.bs().other_flg & 0x40, 0) << c.what;
    // A queued number holds the phase until it has been shown; without one the same call already
    // goes on to the command phase.
    EXPECT_EQ(gl.bs().btl_pha, c.want.empty() ? bpha::kTurn : bpha::kTurnStart) << c.what;
  }
}

TEST_F(TurnTest, FatigueAtTurnStart) {
  struct Case {
    bool monster, escapable;
    int size, en_max, want;
  };
  // A member loses 15 % of the maximum: 30 of 200, and for 6 the 0.9 is raised to 1. A monster
  // loses half, 45 of 90, or a quarter at size 2, where 22.5 is cut to 22. Without escape it loses
  // a tenth.
  const Case cases[] = {{false, true, 1, 200, -30}, {false, true, 1, 6, -1}, {true, true, 1, 90, -45},
                        {true, true, 2, 90, -22}, {true, false, 1, 90, -9}};
  for (const Case& c : cases) {
    build({1, 2});
    gl.bs().btl_esc_flg = c.escapable;
    const int s = c.monster ? m : 0;
    const auto i = static_cast<size_t>(s);
    gl.bs().btl_chr_stat[i] = 0x1000;
    gl.bs().btl_chr_size[i] = static_cast<int16_t>(c.size);
    gl.bs().btl_chr_sp_max[i] = c.en_max;
    // EN starts full, so in no case is the wanted loss limited by what the actor has left.
    b.set_btl_chr_sp(gl, s, c.en_max);
    b.stat_counter_set(gl, s, 6, 5, 99);
    turn(s);
    // Stops the test before rows()[0] would read from an empty list.
    ASSERT_EQ(rows().size(), 1u) << c.en_max;
    EXPECT_EQ(rows()[0], (std::array<int, 4>{s, dkind::kEnLoss, c.want, 13})) << c.en_max << " size " << c.size;
  }
}

TEST_F(TurnTest, RegenerationThenTheTurnGoesOn) {
  gl.bs().btl_chr_hp_max[0] = 1000;
  gl.bs().btl_chr_hp[0] = gl.bs().btl_chr_hp_write[0] = 500;
  gl.bs().btl_chr_flg3[0] = 0x400;
  b.stat_counter_set(gl, 0, 12, 5, 99);
  turn(0);
  // The gain is 5 % of the maximum 1000, not of the 500 HP held, which would give 25.
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{0, dkind::kHp, 50, 6}}));
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurnStart) << "waiting for the number";
  // The number shows and is committed; then the turn goes on.
  gl.bs().draw_dam_num_chk = false;
  // The first call only queued the number, so HP was still waiting to change. This second call,
  // with no number on screen, applies it and leaves the phase.
  b.btl_turn_start_body(gl);
  EXPECT_EQ(gl.bs().btl_chr_hp[0], 550);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn);
}

TEST_F(TurnTest, AStuckNumberStallsTheTurnStartAtMostThreeHundredFrames) {
  gl.bs().btl_chr_flg3[0] = 0x400;
  b.stat_counter_set(gl, 0, 12, 5, 99);
  turn(0);
  int frames = 0;
  // The limit of 1000 belongs to the test: if the wait had no bound, the count below would fail
  // instead of the loop running for good.
  while (gl.bs().btl_pha == bpha::kTurnStart && frames < 1000) {
    // Raised again before each call, so nothing the body does to the flag can end the wait early.
    gl.bs().draw_dam_num_chk = true;  // a number that never ends
    b.btl_turn_start_body(gl);
    ++frames;
  }
  // The call made by turn() is not counted. The wait holds for kEffectWaitCap further calls and
  // the next one gives up.
  EXPECT_EQ(frames, BattleTurn::kEffectWaitCap + 1);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn);
}

TEST_F(TurnTest, LostTurns) {
  struct Case {
    const char* what;
    int32_t stat;
    int counter, limit;  // the roll that stops the actor: srnd % 100 <= limit (100: always)
  };
  // The limit is inclusive: 29 stops the actor on rolls 0 to 29, thirty in a hundred, and 49 on
  // half of them.
  for (const Case& c : {Case{"confusion", 0x2000, 37, 29}, Case{"paralysis", 0x400, 2, 49}, Case{"sleep", 0x800, 4, 100}}) {
    int stopped = 0, went = 0;
    for (int run = 0; run < 40; ++run) {
      build({1, 2});
      gl.bs().btl_chr_stat[0] = c.stat;
      b.stat_counter_set(gl, 0, c.counter, 5, 99);
      // The peek has to stay between the build and the turn. A draw taken in between would make
      // this a different roll from the one the turn start uses.
      const int roll = peek_rnd() % 100;  // the counter waits for count 5: no draw before this one
      turn(0);
      // A stopped actor goes straight from the turn start to the action end and never reaches the
      // command phase.
      const bool stop = gl.bs().btl_pha == bpha::kActionEnd;
      EXPECT_EQ(stop, c.limit == 100 || roll <= c.limit) << c.what << " roll " << roll;
      (stop ? stopped : went)++;
    }
    // Both outcomes must turn up in the forty runs, or the comparison above could pass with only
    // one side of the limit tried. Sleep has no other side.
    EXPECT_GT(stopped, 0) << c.what;
    if (c.limit < 100) {
      EXPECT_GT(went, 0) << c.what;
    }
  }
}

TEST_F(TurnTest, AThroughTurnSkipsPoisonAndCounting) {
  poisoned(0, 1000, 1000);
  // Added to the poison bit rather than replacing it; the empty damage list says something only
  // while the actor is still poisoned.
  gl.bs().btl_chr_stat[0] |= 0x8000;
  b.stat_counter_set(gl, 0, 38, 1, 3);
  gl.bs().turn_through_chr = 0;
  turn(0);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(gl.bs().btl_chr_stat_counter[0][38], 0) << "not counted";
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn);
  // The mark is used up by the turn it exempts, so the actor's next turn counts again.
  EXPECT_EQ(gl.bs().turn_through_chr, -1);
}

TEST_F(TurnTest, TheComboCountSurvivesTheSameSide) {
  // Does not use turn(), because the previous actor has to be written between btl_data_ini and the
  // turn start. The count is put back to 12 each time, so each call is judged alone.
  auto start = [&](int s, int previous) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(s);
    b.btl_data_ini(gl);
    gl.bs().act_chr_idx = static_cast<int16_t>(previous);
    gl.bs().skl_combo_num = 12;
    gl.bs().btl_pha = bpha::kTurnStart;
    b.btl_turn_start_body(gl);
    return gl.bs().skl_combo_num;
  };
  EXPECT_EQ(start(0, 1), 12);
  // A monster following a member changes sides and clears the count; a member after a member, or a
  // monster after a monster, keeps it.
  EXPECT_EQ(start(m, 0), 0);
  EXPECT_EQ(start(m + 1, m), 12);
}

// Adds the action end to the fixture. advance() returns what one action end adds to the slot's
// wait: 0 leaves the turn with the actor, 5000 is the plain wait.
class TurnAdvanceTest : public TurnTest {
 protected:
  // The action end of slot s, from the phase-5 entry to the turn advance.
  int advance(int s) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(s);
    gl.bs().btl_act_stn_time = 100;
    // Starts from zero, so the returned value is this action's wait alone and not a sum over
    // earlier calls.
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 0;
    gl.bs().btl_pha = bpha::kActionEnd;
    gl.bs().btl_auto_flg = true;  // no wait for the turn-order bar
    gl.bs().moji_time = 0;
    b.btl_action_end_body(gl);
    EXPECT_EQ(gl.bs().btl_pha, bpha::kTime);
    return gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)];
  }
};

TEST_F(TurnAdvanceTest, WaitsAfterAnAction) {
  // Effect 139 at 20 takes 20 % off, 5000 to 4000. The 0x20000000 flag halves the wait to 2500,
  // and both together give 2000.
  EXPECT_EQ(advance(0), 5000);
  equip[{0, 139}] = 20;
  EXPECT_EQ(advance(0), 4000);
  equip.clear();
  gl.bs().btl_chr_flg3[0] = 0x20000000;
  EXPECT_EQ(advance(0), 2500);
  equip[{0, 139}] = 20;
  EXPECT_EQ(advance(0), 2000);
  equip.clear();
  gl.bs().btl_chr_flg3[0] = 0;
  // A skill chosen with a casting time keeps its actor and adds the time.
  std::array<std::array<int16_t, 14>, 259> table = BattleDataTables::skill_data_tbl;
  // Column 4 sets the casting time: 15 gives a wait of 2500 here, while 10 in the next test gives
  // none.
  table[200][4] = 15;
  b.skill_rows = table;
  gl.bs().skillIdxSta = 200;
  gl.bs().btl_chr_flg[1] |= 0x4;
  EXPECT_EQ(advance(1), 2500);
}

// A monster holding a skill of effect 243 loses its turns; with no casting
// time each lost turn still waits a turn, so the others come round (it was
// handed the turn again at once and the battle stood still).
TEST_F(TurnAdvanceTest, AHeldSkillWithoutCastingTimeStillWaitsATurn) {
  std::array<std::array<int16_t, 14>, 259> table = BattleDataTables::skill_data_tbl;
  table[200][4] = 10;
  table[200][8] = 243;
  // Row 201 differs from row 200 in column 8 alone, so the effect by itself accounts for 5000
  // against 0.
  table[201] = table[200];
  table[201][8] = 78;
  b.skill_rows = table;
  gl.bs().skillIdxSta = 200;
  // skillIdxSta stays at 200 for both passes; what changes is the skill the monster holds in
  // btl_chr_skill.
  for (const auto& [skill, wait] : {std::pair{200, 5000}, std::pair{201, 0}}) {
    gl.bs().btl_chr_flg[m] |= 0x4;
    gl.bs().btl_chr_skill[m] = skill;
    EXPECT_EQ(advance(m), wait) << skill;
    EXPECT_NE(gl.bs().btl_chr_flg[m] & 0x4, 0) << "the skill stays pending";
  }
}

TEST_F(TurnAdvanceTest, NoRepeatTwiceNorAfterALostTurnOrEscape) {
  gl.bs().skillIdxSta = 0;  // a repeatable skill
  gl.bs().btl_chr_flg3[0] = 0x40000000;  // always repeats
  auto after_skill = [&](bool lost, int com) {
    // A repeat sets this bit again for its own skill. Left standing, it would make the next action
    // end see a skill still pending.
    gl.bs().btl_chr_flg[0] &= ~0x4;  // the (repeated) skill has resolved
    gl.bs().skill_act_flg = true;
    gl.bs().non_act_flg = lost;
    gl.bs().btl_com_dat = static_cast<int16_t>(com);
    return advance(0);
  };
  EXPECT_EQ(after_skill(false, bcom::kMagic), 0) << "the repeat keeps the turn";
  EXPECT_TRUE(gl.bs().repeat_flg);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x4, 0);
  EXPECT_EQ(after_skill(false, bcom::kMagic), 5000) << "not twice in a row";
  // With the flag down again, the two refusals that follow come from their own conditions and not
  // from the rule against repeating twice. The last call shows that neither refusal blocks a later
  // repeat.
  EXPECT_FALSE(gl.bs().repeat_flg);
  EXPECT_EQ(after_skill(true, bcom::kMagic), 5000) << "not after a lost turn";
  EXPECT_EQ(after_skill(false, 6), 5000) << "not after the escape command";
  EXPECT_EQ(after_skill(false, bcom::kMagic), 0);
}

TEST_F(TurnAdvanceTest, ALazyActorAlternates) {
  gl.bs().btl_chr_stat[0] = 0x100;
  std::vector<bool> flags;
  for (int k = 0; k < 4; ++k) {
    // Each action end flips the flag, so a lazy actor has it set after every other action.
    advance(0);
    flags.push_back(gl.bs().action_two_flg[0]);
  }
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TurnAdvanceTest, ATrainingDefeatLowersTheLevel) {
  struct Case {
    int level, effect64, want;
  };
  // A defeat costs one level, 5 to 4. With effect 64 it costs ten, 30 to 20, and the result stops
  // at 0, as 5 does.
  for (const Case& c : {Case{5, 0, 4}, {5, 1, 0}, {30, 1, 20}, {0, 0, 0}}) {
    build({1, 2});
    equip.clear();
    // This effect is looked up under index -1, not under the slot of an actor.
    if (c.effect64 != 0) equip[{-1, 64}] = 1;
    gl.scr_hensu[hensu::kMessageGameParam] = 999;
    gl.bs().btl_toppa_klv = c.level;
    // As many fallen as there are members makes the action end choose defeat. advance() cannot be
    // used here, since it expects the phase to become kTime.
    gl.bs().btl_ply_death = gl.bs().btl_ply_max;
    gl.bs().btl_pha = bpha::kActionEnd;
    gl.bs().btl_auto_flg = true;
    gl.bs().moji_time = 0;
    b.btl_action_end_body(gl);
    EXPECT_EQ(gl.bs().btl_pha, bpha::kDefeat);
    EXPECT_EQ(gl.bs().btl_toppa_klv, c.want) << c.level << " " << c.effect64;
  }
}

TEST_F(TurnAdvanceTest, EffectWaitsAreBounded) {
  gl.bs().battle_efe_idx = b.effect_request(gl, 104, 0, 0, 0, 1, 0, 1.f, glm::vec3(0), glm::vec3(0));
  // A failed request would leave no effect to wait for, and the count below would mean nothing.
  ASSERT_GE(gl.bs().battle_efe_idx, 0);
  gl.bs().moji_time = 0;
  gl.bs().btl_pha = bpha::kAfterEffects;
  int frames = 0;
  while (gl.bs().btl_pha == bpha::kAfterEffects && frames < 1000) {
    b.btl_after_effect_pha(gl);
    ++frames;
  }
  EXPECT_EQ(frames, BattleTurnEnd::kAfterEffectWaitCap + 1);
  // The first loop must have handed over to the action end, or the second loop would not run and
  // its count would stay 0. A second effect gives that phase something to wait for.
  gl.bs().battle_efe_idx = b.effect_request(gl, 104, 0, 0, 0, 1, 0, 1.f, glm::vec3(0), glm::vec3(0));
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_auto_flg = true;
  frames = 0;
  while (gl.bs().btl_pha == bpha::kActionEnd && frames < 1000) {
    b.btl_action_end_body(gl);
    ++frames;
  }
  EXPECT_EQ(frames, BattleTurnEnd::kActionEndWaitCap + 1);
}

}  // namespace

// The opening move: the camera's default pose is taken when the move ends,
// not before, and it is the pose the camera has then (here moved away from
// the preset), which the effect camera keys start from.
TEST(OpeningCamera, TheDefaultPoseIsTakenWhenTheOpeningMoveEnds) {
  BattleHarness h;
  h.build({1, 2});
  GameLib& gl = h.gl();
  Render& r = h.g().render;
  gl.bs().btl_gcam_type = -1;
  h.b().set_3d_camera(gl, 0, 0, 0, 0);
  gl.bs().btl_start_mov = true;
  gl.bs().btl_start_mov_wait = 3;
  const glm::vec3 moved = r._cam + glm::vec3(0.5f, -0.25f, 1.f);
  const glm::quat turned = glm::angleAxis(glm::radians(10.f), glm::vec3(0, 1, 0)) * r._rot;
  r._cam = moved;
  r._rot = turned;
  // Values the moved camera does not have, so a default pose taken too early shows up in the
  // loop's check.
  r.def_cam_pos = glm::vec3(0);
  r.def_cam_rot = glm::quat(1, 0, 0, 0);
  int frames = 0;
  while (gl.bs().btl_start_mov && frames < 60) {
    EXPECT_EQ(r.def_cam_pos, glm::vec3(0)) << "frame " << frames << ": the move still runs";
    h.frame();
    ++frames;
  }
  ASSERT_FALSE(gl.bs().btl_start_mov);
  EXPECT_EQ(gl.bs().btl_start_mov_time, 0);
  EXPECT_GE(frames, 4) << "three frames of waiting, then the end";
  EXPECT_EQ(r.def_cam_pos, moved);
  EXPECT_EQ(r.def_cam_rot, turned);
  EXPECT_NE(gl.bs().btl_pha, bpha::kTime) << "the first turn starts in the same frame";
}
