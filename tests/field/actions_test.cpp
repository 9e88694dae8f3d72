// The player's actions: the action key's choice, the start values of each
// action, the per-frame motion (lift, vertical and arc flights, put-down,
// pull and sinking), the whole lift → carry → throw sequence, the throw
// path's landings and refusals and the jump off a ledge.
#include <vector>

#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"

namespace {

constexpr int kActs = hensu::kPlayerActions;

class ActionTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    set_up_pot_scene();
    auto& m = gl();
    m.fs().gchr_make_x[2] = 60;  // where the pot was made: a pull's end puts it back there
    m.fs().gchr_make_y[2] = 60;
  }
  // Runs ply_act_go for num until the action ends or `limit` frames pass;
  // returns the y positions after each frame.
  std::vector<int> run(int num, int limit, std::vector<int>* xs = nullptr) {
    std::vector<int> ys;
    for (int i = 0; i < limit && gl().fs().ply_act_flg >= 1; ++i) {
      f().ply_act_go(gl(), num);
      ys.push_back(gl().fs().gchr_y[num]);
      if (xs != nullptr) xs->push_back(gl().fs().gchr_x[num]);
    }
    return ys;
  }
};

TEST_F(ActionTest, LiftedObjectTravelsTenPixelsAFrameAndSettlesOnItsTarget) {
  auto& m = gl();
  m.fs().ply_act_flg = 3;
  m.fs().ply_act_num = 2;
  m.fs().ply_act_mov_pos[0] = 150;  // carrier's centre x
  m.fs().ply_act_mov_pos[1] = 179;  // the object's bottom already level
  m.fs().gchr_spd_x[2] = -320;
  std::vector<int> xs;
  run(2, 30, &xs);
  ASSERT_GE(xs.size(), 3u);
  EXPECT_EQ(xs[0], 170);
  EXPECT_EQ(xs[1], 160);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  EXPECT_EQ(m.fs().gchr_x[2], 150 - 30);
  EXPECT_EQ(m.fs().gchr_y[2], 179 - 60 + 1);
  EXPECT_EQ(m.fs().gchr_spd_x[2], 0);
}

TEST_F(ActionTest, LiftWithASlowVerticalSpeedStillEnds) {
  auto& m = gl();
  m.fs().ply_act_flg = 3;
  m.fs().ply_act_num = 2;
  m.fs().ply_act_mov_pos[0] = 150;
  m.fs().ply_act_mov_pos[1] = 128;  // 51 px above the object's bottom
  m.fs().gchr_spd_x[2] = -320;
  m.fs().gchr_spd_y[2] = -20;
  run(2, 30);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  EXPECT_EQ(m.fs().gchr_y[2], 128 - 60 + 1);
}

TEST_F(ActionTest, VerticalThrowFallsBackAtHalfOrDoubleItsRise) {
  struct Case {
    int facing, speed, fall;
  };
  for (const Case c : {Case{1, -10, 5}, Case{3, -5, 10}}) {
    auto& m = gl();
    m.fs().gchr_muki[0] = static_cast<int8_t>(c.facing);
    place(2, 120, 100);
    m.fs().ply_act_flg = 6;
    m.fs().ply_act_num = 2;
    m.fs().ply_act_time_out = 0;
    m.fs().ply_act_mov_pos[0] = 120;
    m.fs().ply_act_mov_pos[1] = 200;  // landing
    m.fs().ply_act_mov_sub[1] = 70;   // apex
    m.fs().gchr_spd_y[2] = c.speed;
    const auto ys = run(2, 60);
    // Rises to the apex, then falls at the turned speed.
    size_t apex = 0;
    while (apex < ys.size() && ys[apex] != 70) ++apex;
    ASSERT_LT(apex + 2, ys.size()) << c.facing;
    EXPECT_EQ(ys[apex + 1] - ys[apex], c.fall) << c.facing;
    EXPECT_EQ(m.fs().gchr_y[2], 200) << c.facing;
    EXPECT_EQ(m.fs().ply_act_flg, -1);
  }
}

TEST_F(ActionTest, ArcFlightFollowsItsRowAndEndsOnTheTarget) {
  struct Case {
    int max;
    std::vector<int> steps;
  };
  const Case cases[] = {{4, {-6, -4, -2, 4, 6}},
                        {5, {-6, -2, 4, 6, 8, 12}},
                        {6, {-5, -3, -2, 2, 6, 10, 14}},
                        {7, {-6, -4, -2, 0, 3, 6, 10, 14}},
                        {9, {-6, -4, -2, 4, 6}}};
  for (const auto& c : cases) {
    auto& m = gl();
    place(2, 120, 120);
    m.fs().ply_act_flg = 7;
    m.fs().ply_act_num = 2;
    m.fs().ply_act_time_out = 0;
    m.fs().ply_act_ach_cnt = 0;
    m.fs().ply_act_ach_max = c.max;
    m.fs().ply_act_mov_pos[0] = 360;
    m.fs().ply_act_mov_pos[1] = 150;
    m.fs().gchr_spd_x[2] = 10;
    const auto ys = run(2, 30);
    // max + 1 frames; past its row's end an arc adds nothing.
    ASSERT_EQ(ys.size(), static_cast<size_t>(c.max + 1)) << c.max;
    int y = 120;
    for (size_t i = 0; i + 1 < ys.size() && i < c.steps.size(); ++i) {
      y += c.steps[i];
      EXPECT_EQ(ys[i], y) << c.max << " step " << i;
    }
    // Whatever the arc sums to, the flight ends on the target.
    EXPECT_EQ(m.fs().gchr_x[2], 360) << c.max;
    EXPECT_EQ(m.fs().gchr_y[2], 150) << c.max;
  }
}

TEST_F(ActionTest, AStuckPhaseEndsAfterFortyCalls) {
  auto& m = gl();
  place(2, 120, 100);
  m.fs().ply_act_flg = 6;
  m.fs().ply_act_num = 2;
  m.fs().ply_act_time_out = 0;
  m.fs().ply_act_mov_pos[0] = 120;
  m.fs().ply_act_mov_pos[1] = 200;
  m.fs().ply_act_mov_sub[1] = 40;
  m.fs().gchr_spd_y[2] = 0;  // never rises: the apex is forced, then the landing
  const auto ys = run(2, 200);
  EXPECT_EQ(ys.size(), 41u + 41u);
  EXPECT_EQ(m.fs().gchr_y[2], 200);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
}

TEST_F(ActionTest, DropWithoutSpeedFallsFivePixelsAFrame) {
  auto& m = gl();
  place(2, 120, 60);
  m.fs().gchr_spd[2] = 0;
  m.fs().ply_act_flg = 9;
  m.fs().ply_act_num = 2;
  m.fs().ply_act_mov_pos[0] = 120;
  m.fs().ply_act_mov_pos[1] = 120;
  const auto ys = run(2, 30);
  ASSERT_GE(ys.size(), 3u);
  EXPECT_EQ(ys[0], 65);
  EXPECT_EQ(ys[1], 70);
  EXPECT_EQ(ys.back(), 120);  // the carrier's line
  EXPECT_EQ(m.fs().ply_act_flg, -1);
}

TEST_F(ActionTest, PullEndsWhenItStopsClosingInAndSinksElevenFrames) {
  auto& m = gl();
  m.fs().chr_eve_pos_x = 420;
  m.fs().chr_eve_pos_y = 120;
  f().ply_act_init(m, 2, 11);
  EXPECT_EQ(m.fs().ply_act_flg, 11);
  EXPECT_EQ(m.fs().ply_act_num, 2);
  EXPECT_NE(m.scr_hensu[kActs] & 0x20, 0);
  // Half the distance (120) is not below the starting mark (100).
  std::vector<int> depth;
  for (int i = 0; i < 40 && m.fs().ply_act_flg == 11; ++i) {
    f().ply_act_go(m, 2);
    depth.push_back(m.fs().gchr_y[2] - 120);
    if (m.fs().ply_act_flg == 11) {
      EXPECT_EQ(m.fs().gchr_x[2], 420);
    }
  }
  // Straight to the point (no pull frame: it did not get closer), then 0..9
  // deep; the eleventh frame ends the pull and the pot is back where it was made.
  ASSERT_EQ(depth.size(), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(depth[static_cast<size_t>(i)], i);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  EXPECT_EQ(m.fs().gchr_x[2], 60);
  EXPECT_EQ(m.fs().gchr_y[2], 60);
}

TEST_F(ActionTest, PullClosesInAtTheWalkingStep) {
  auto& m = gl();
  m.fs().chr_eve_pos_x = 300;
  m.fs().chr_eve_pos_y = 120;
  f().ply_act_init(m, 2, 13);
  EXPECT_EQ(m.fs().gchr_spd_x[2], 15 * 32);
  f().ply_act_go(m, 2);
  EXPECT_EQ(m.fs().gchr_x[2], 195);
  int frames = 0, last_x = 0, last_y = 0;
  for (; frames < 20 && m.fs().ply_act_flg == 13; ++frames) {
    last_x = m.fs().gchr_x[2], last_y = m.fs().gchr_y[2];
    f().ply_act_go(m, 2);
  }
  // Action 13 ends on the frame that reaches the point, without sinking: the
  // pot goes back where it was made.
  EXPECT_GT(last_x, 195);
  EXPECT_LE(300 - last_x, 30) << "the last frame starts one walking step short of the point";
  EXPECT_EQ(last_y, 120);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  EXPECT_EQ(m.fs().gchr_x[2], 60);
  EXPECT_EQ(m.fs().gchr_y[2], 60);
}

TEST_F(ActionTest, ActionKeyChoice) {
  auto& m = gl();
  // An object in front: lift it; facing up: raise it first.
  m.fs().gchr_muki[0] = 0;
  EXPECT_EQ(f().ply_act_chk(m, 2), 3);
  m.fs().gchr_muki[0] = 1;
  EXPECT_EQ(f().ply_act_chk(m, 2), 4);
  m.fs().gchr_muki[0] = 0;
  // The partner: within reach only (half distance 68, |dx| < 60).
  EXPECT_EQ(f().ply_act_chk(m, 1), -1);
  place(1, 120, 240);
  EXPECT_EQ(f().ply_act_chk(m, 1), 2);
  EXPECT_EQ(m.fs().gchr_muki[0], 3);  // turned towards the partner below
  // Member 1 in control lifts nothing.
  m.fs().plyIdx = 1;
  EXPECT_EQ(f().ply_act_chk(m, 2), -1);
  m.fs().plyIdx = 0;
  // Carrying an object of weight digit 0: no throw, no drop for it: 100.
  m.fs().gchr_muki[0] = 0;
  m.scr_hensu[kActs] = 0x08;
  m.fs().ply_act_num = 2;
  m.fs().gchr_weight[2] = 10;
  EXPECT_EQ(f().ply_act_chk(m, 2), 100);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x08, 0x08);
  // Weight digit 1: thrown 4 cells, the carry bits clear.
  m.fs().gchr_weight[2] = 1;
  EXPECT_EQ(f().ply_act_chk(m, 2), 5);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x0C, 0);
  EXPECT_EQ(m.fs().ply_act_mov_pos[0], 120 + 240);
}

TEST_F(ActionTest, FlightLengthsAndUpwardTargets) {
  auto& m = gl();
  struct Case {
    int c, x, target, frames;
  };
  // Thrower at x 120 facing right; c's x against its landing x.
  const Case cases[] = {{2, 120, 360, 7}, {2, 120, 300, 6}, {2, 120, 299, 5}, {0, 120, 360, 4}};
  m.fs().gchr_muki[0] = 0;
  for (const auto& c : cases) {
    m.fs().gchr_x[c.c] = static_cast<int16_t>(c.x);
    const size_t k = c.c <= 1 ? static_cast<size_t>(2 * c.c + 2) : 0;
    m.fs().ply_act_mov_pos[k] = static_cast<int16_t>(c.target);
    f().ply_act_init(m, c.c, c.c == 0 ? 10 : 5);
    EXPECT_EQ(m.fs().ply_act_flg, 7);
    EXPECT_EQ(m.fs().ply_act_ach_max, c.frames) << c.target;
    EXPECT_EQ(m.fs().gchr_spd_x[c.c], (c.target - 120) / c.frames);
  }
  m.fs().gchr_muki[0] = 1;
  f().ply_act_init(m, 2, 5);
  EXPECT_EQ(m.fs().ply_act_mov_sub[1], 120 - 15 - 120);
  EXPECT_EQ(m.fs().gchr_spd_y[2], -10);
  f().ply_act_init(m, 0, 10);
  EXPECT_EQ(m.fs().ply_act_mov_sub[3], 120 - 30 - 60);
  // The controlled member with no HP starts nothing.
  m.fs().ply_act_flg = -1;
  m.fs().gchr_hp[0] = 0;
  f().ply_act_init(m, 0, 10);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
}

TEST_F(ActionTest, LiftCarryThrowRunsThroughAndLandsTheObject) {
  auto& m = gl();
  m.fs().gchr_muki[0] = 0;
  ASSERT_EQ(f().ply_act_chk(m, 2), 3);
  f().ply_act_init(m, 2, 3);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x08, 0x08);
  for (int i = 0; i < 30 && m.fs().ply_act_flg == 3; ++i) f().ply_act_go(m, 2);
  ASSERT_EQ(m.fs().ply_act_flg, -1);
  // Carried above the player.
  EXPECT_EQ(m.fs().gchr_x[2], 120);
  EXPECT_EQ(m.fs().gchr_y[2], 120 + 8 - 60 + 1);
  // Throw.
  ASSERT_EQ(f().ply_act_chk(m, 2), 5);
  f().ply_act_init(m, 2, 5);
  ASSERT_EQ(m.fs().ply_act_flg, 7);
  for (int i = 0; i < 20 && m.fs().ply_act_flg == 7; ++i) f().ply_act_go(m, 2);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  EXPECT_EQ(m.fs().gchr_x[2], 360);
  EXPECT_EQ(m.fs().gchr_y[2], 120);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x0C, 0);
  EXPECT_EQ(m.fs().ply_act_num, -1);
}

TEST_F(ActionTest, CarriedCharacterRidesOnItsCarrier) {
  auto& m = gl();
  m.scr_hensu[kActs] = 0x08;
  m.fs().ply_act_num = 2;
  m.fs().ply_act_flg = 8;  // an action without a running step: only the carrying runs
  place(0, 240, 180);
  m.fs().ply_act_mov_pos[2] = 240;
  m.fs().ply_act_mov_pos[3] = 180;
  f().ply_act_go(m, 0);
  EXPECT_EQ(m.fs().gchr_x[2], 240);
  EXPECT_EQ(m.fs().gchr_y[2], 180 - 60 + 8);
}

class ThrowPathTest : public ActionTest {
 protected:
  int throw_right(int n, int t = 2) { return f().chr_throw_chk_sub(gl(), t, n, 0, 0); }
};

TEST_F(ThrowPathTest, LandsOrIsRefused) {
  auto& m = gl();
  m.fs().gchr_muki[0] = 0;
  // Open floor: four cells on.
  EXPECT_EQ(throw_right(4), 1);
  EXPECT_EQ(m.fs().throw_chk_pos[0], 360);
  EXPECT_EQ(m.fs().throw_chk_pos[1], 120);
  // A wall two cells on: it comes down before it.
  m.fs().map_data[4][2] = 60;
  EXPECT_EQ(throw_right(4), 1);
  EXPECT_LT(m.fs().throw_chk_pos[0], 240);
  m.fs().map_data[4][2] = kFloor;
  // Leaving the map on a horizontal throw: refused (-1).
  place(0, 420, 120);
  m.fs().v2_scr_max_x[0] = 540;
  EXPECT_EQ(throw_right(4), -1);
  place(0, 120, 120);
  m.fs().v2_scr_max_x[0] = 600;
  // Distance 0: an object is refused as too short (-5); the partner lands on the thrower.
  EXPECT_EQ(throw_right(0), -5);
  EXPECT_EQ(throw_right(0, 1), 1);
  EXPECT_EQ(m.fs().throw_chk_pos[0], 120);
  // Ground one level up ahead: refused (-4).
  for (int y = 0; y < kSize; ++y) m.fs().map_dat_height[4][static_cast<size_t>(y)] = 1;
  m.fs().map_data[4][2] = 20;  // raised and not walkable
  EXPECT_EQ(throw_right(4), -4);
}

TEST_F(ThrowPathTest, ObjectsPassOverMonstersButPartyCharactersStop) {
  auto& m = gl();
  m.fs().gchr_muki[0] = 0;
  m.fs().eveChrCnt = 4;
  m.fs().ply_sub_num = 5;
  place(2, 480, 480);  // the pot out of the way
  place(3, 240, 120);
  m.fs().gchr_char_type[3] = 1;  // a field monster in the path
  m.fs().gchr_image_num[3] = 3;
  EXPECT_EQ(throw_right(4, 2), 1);
  EXPECT_EQ(m.fs().throw_chk_pos[0], 360);
  // The partner thrown along the same path stops before it.
  EXPECT_EQ(throw_right(4, 1), 1);
  EXPECT_LT(m.fs().throw_chk_pos[0], 240);
}

TEST_F(ActionTest, JumpOffALedge) {
  auto& m = gl();
  // The player stands one level up; the row below is a ledge (raised,
  // not walkable) and the floor beyond it is lower.
  for (int x = 0; x < kSize; ++x) {
    m.fs().map_dat_height[static_cast<size_t>(x)][3] = 2;
    m.fs().map_data[static_cast<size_t>(x)][3] = 20;
  }
  m.fs().gchr_height[0] = {1, 1, 1, 1};
  // Only downward jumps.
  EXPECT_EQ(f().ply_jump_chk_sub(m, 120, 135, 0, 0), -1);
  EXPECT_EQ(f().ply_jump_chk_sub(m, 120, 105, 1, 0), -1);
  // Down: over the ledge onto the floor two cells below.
  EXPECT_EQ(f().ply_jump_chk_sub(m, 120, 135, 3, 0), 1);
  EXPECT_EQ(m.fs().ply_act_mov_pos[3], 120 + 120);
  // The jump itself: up to its apex, then down onto the landing, and the
  // jump bit is gone.
  m.fs().gchr_muki[0] = 3;
  m.fs().ply_act_mov_pos[2] = 120;
  m.scr_hensu[kActs] = 0x10;
  f().ply_act_init(m, 0, 10);
  ASSERT_EQ(m.fs().ply_act_flg, 6);
  const auto ys = run(0, 40);
  ASSERT_GE(ys.size(), 3u);
  EXPECT_EQ(ys[0], 115);  // rising at 5 px a frame
  EXPECT_EQ(m.fs().gchr_x[0], 120);
  EXPECT_EQ(m.fs().gchr_y[0], 240);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x10, 0);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  place(0, 120, 120);
  // Nothing walkable beyond within two cells: -2.
  for (int x = 0; x < kSize; ++x) m.fs().map_data[static_cast<size_t>(x)][4] = 20;
  m.fs().map_data[2][5] = 20;
  m.fs().map_data[3][5] = 20;
  EXPECT_EQ(f().ply_jump_chk_sub(m, 120, 135, 3, 0), -2);
}

}  // namespace

namespace {

// A tap of the talk key on a liftable thing in front lifts it; a person or
// a thing without weight is not a candidate.
TEST_F(ActionTest, TalkKeyTapLiftsTheThingInFront) {
  auto& m = gl();
  constexpr int64_t kTalk = 1LL << 26;
  m.fs().gchr_muki[0] = 0;
  m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;
  auto tap = [&](int target) {
    m.joy = kTalk;
    m.joyTrg = 0;
    f().player_talk_keys(m, target);
    m.joy = m.joyTrg = 0;
    f().player_talk_keys(m, target);
  };
  m.fs().gchr_weight[2] = 10;  // weight digit 0: not liftable
  tap(2);
  EXPECT_EQ(m.fs().ply_act_flg, -1);
  m.fs().gchr_weight[2] = 1;
  tap(2);
  EXPECT_EQ(m.fs().ply_act_flg, 3);
  EXPECT_EQ(m.fs().ply_act_num, 2);
  EXPECT_EQ(m.scr_hensu[kActs] & 0x08, 0x08);
}

}  // namespace
