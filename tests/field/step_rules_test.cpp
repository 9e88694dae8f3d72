// The walking step's rules over special ground: an edge without floor
// holds the player back before he steps over it, a slide runs to the cell
// edge, the position is aligned before each step, a slide queued before a
// warp does not survive it; and the walk-in events of a step end (the two
// forms of a switch count as one, some floors forbid walk-in events), which
// the vehicles also ask before landing.
#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"
#include "device/device.h"

namespace {

constexpr int64_t kRight = 0x40;
constexpr int kHole = 3, kSlip = 4, kNoEventFloor = 6, kGround = 8;

class StepRulesTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    set_up_walker();
    auto& m = gl();
    m.fs().player_old_mov = 2;
    m.fs().gchr_move_muki[0] = 0;
    m.fs().gchr_muki[0] = 0;
    m.fs().ply_act_flg = m.fs().ply_act_num = -1;
    m.fs().worp_chr_idx = m.fs().bomb_chr_idx = -1;
    m.fs().now_hit_chr_num = m.fs().now_hit_worp_idx = -1;
    // 2..3 no floor, 4 slippery, 5..7 floors that forbid walk-in events, 8
    // plain ground
    m.fs().atrWlk[21] = 2;
    m.fs().atrWlk[3] = kHole;
    m.fs().atrWlk[5] = kSlip;
    m.fs().atrWlk[7] = 7;
    for (int x = 1; x < kSize - 1; ++x) column(x, kGround);
  }
  void column(int x, int code) {
    for (int y = 1; y < kSize - 1; ++y) gl().fs().map_data[x][y] = code;
  }
  // From x0, the next step would put the box's middle over the hole (within
  // 30 px of its cell's centre, 15 while a moving floor carries the player).
  void push(bool japan, int now_mov, int held, int x0 = 135) {
    t.g().japan = japan;
    place(0, x0, 120);
    gl().fs().ply_fmov_x[0] = x0 * 65536;
    gl().fs().now_mov_flg = now_mov;
    column(3, kHole);
    // The walking frames push (the think takes the frames in between).
    int most = 0, frames = 0;
    while (gl().fs().gchr_object_x[0] == x0 && frames < 100) {
      frame(kRight);
      ++frames;
      if (gl().fs().gchr_object_x[0] == x0) {
        ASSERT_EQ(gl().fs().gchr_x[0], x0) << "held back, frame " << frames;
      }
      most = std::max(most, gl().fs().ply_hit_mv_cnt);
    }
    EXPECT_EQ(most, held) << "pushes before the step";
    EXPECT_GT(gl().fs().gchr_x[0], x0) << "the step over the edge";
    EXPECT_EQ(gl().fs().gchr_object_x[0], x0 + 60) << "a double step: 60 px";
    EXPECT_EQ(gl().fs().ply_hit_mv_cnt, 0);
  }
};

// Pushing right into a hole: held back for 12 pushes in Japanese and 14 in
// English, then one double step over the edge.
TEST_F(StepRulesTest, NoFloorEdgeHoldsThePlayerBackTwelvePushesInJapanese) { push(true, 0, 12); }
TEST_F(StepRulesTest, NoFloorEdgeHoldsThePlayerBackFourteenPushesInEnglish) { push(false, 0, 14); }

// The hold-back's limits, probe by probe: the step target lies over the
// hole and each probe either holds the player back (the target goes back to
// where he stands) or makes the double step. A moving floor under the
// player cuts the push to 2 in both languages; a pending forced key adds
// 20 while it lasts, and a forced key used up before the limit starts the
// count again ten pushes back.
TEST_F(StepRulesTest, NoFloorEdgeHoldBackLimits) {
  struct Case {
    const char* what;
    bool japan;
    int now_mov;
    int forced;  // frames of a forced key queued before the first push
    int held_min, held_max;  // probes that hold back before the double step
    int most_min, most_max;  // the highest count reached
    int x0 = 135;  // a moving floor probes 15 px short: one step nearer the hole
  };
  // With a forced key of f frames (f below 5) the probes from the seventh
  // on use it up: the count falls from 6 + f to 0, then 12 more pushes.
  const Case cases[] = {
      {"Japanese", true, 0, 0, 12, 12, 12, 12},
      {"English", false, 0, 0, 14, 14, 14, 14},
      {"a moving floor's count just run out", true, -1, 0, 12, 12, 12, 12},
      {"on a moving floor", true, 1, 0, 2, 2, 2, 2, 150},
      {"on a moving floor, English", false, 4, 0, 2, 2, 2, 2, 150},
      {"a short forced key", true, 0, 3, 21, 21, 12, 12},
      // A long key keeps the push going past 12 (up to 32); from 13 on, one
      // probe in 16 shortens it to its last frame, after which the count
      // falls by 10 and the plain limit applies.
      {"a long forced key", true, 0, 200, 13, 200, 13, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int x0 = c.x0;
    t.g().japan = c.japan;
    f().spc_key_init(gl());
    column(3, kHole);
    place(0, x0, 120);
    gl().fs().ply_fmov_x[0] = x0 * 65536;
    gl().fs().now_mov_flg = c.now_mov;
    gl().fs().ply_hit_mv_cnt = 0;
    if (c.forced > 0) {
      f().spc_key_set(gl(), kRight, c.forced, 1);
      ASSERT_EQ(f().spc_key_info(gl()), 1);
    }
    int held = 0, most = 0;
    bool stepped = false;
    while (held < 300) {
      place(0, x0 + 15, 120);  // one walking step on, over the hole's edge
      f().player_edge_probe(gl(), 0, x0, 120);
      most = std::max(most, gl().fs().ply_hit_mv_cnt);
      if (gl().fs().gchr_object_x[0] != x0) {
        stepped = true;
        break;
      }
      ASSERT_EQ(gl().fs().gchr_x[0], x0) << "held back at probe " << held + 1;
      ++held;
    }
    ASSERT_TRUE(stepped);
    EXPECT_GE(held, c.held_min);
    EXPECT_LE(held, c.held_max);
    EXPECT_GE(most, c.most_min);
    EXPECT_LE(most, c.most_max);
    EXPECT_EQ(gl().fs().gchr_object_x[0], x0 + 60) << "the double step";
    EXPECT_EQ(gl().fs().ply_hit_mv_cnt, 0);
    if (c.forced > 0 && c.forced < 5) {
      EXPECT_EQ(f().spc_key_info(gl()), 0) << "the short key is used up";
    }
  }
}

// A slide (the map slides every step) runs at the floor's pace: up to the
// edge of the cell on walkable ground, so a slide that stands on a cell
// edge stops; over no floor at the full step.
TEST_F(StepRulesTest, SlideRunsToTheCellEdgeOnFloor) {
  place(0, 150, 120);
  gl().fs().ply_fmov_x[0] = 150 * 65536;
  gl().fs().movKey = 1;
  frame(0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 180) << "to the cell edge, 30 px on, not one walking step";
  place(0, 120, 120);
  gl().fs().ply_fmov_x[0] = 120 * 65536;
  gl().fs().movKey = 1;
  frame(0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120) << "standing on a cell edge of plain floor, the slide stops";
}

// The position is put back on the step grid before the step starts.
TEST_F(StepRulesTest, PositionIsAlignedBeforeTheStep) {
  place(0, 127, 120);
  gl().fs().ply_fmov_x[0] = 127 * 65536;
  frame(kRight);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 135) << "from 120, not 127";
}

// A slippery cell ahead queues a forced slide, unless one was queued in the
// same frame already.
TEST_F(StepRulesTest, SlipperyCellAheadQueuesOneSlidePerFrame) {
  // The step to 180 puts the whole box on the slippery cell.
  place(0, 165, 120);
  gl().fs().ply_fmov_x[0] = 165 * 65536;
  column(3, kSlip);
  frame(kRight);
  ASSERT_TRUE(f().spc_key_on);
  ASSERT_EQ(f().spc_key_info(gl()), 1);
  auto& row = t.g().device.spc_key_buff[0];
  const auto queued = row[1];
  // A probe in a frame that has queued a slide queues none.
  place(0, 165, 120);
  gl().fs().gchr_object_x[0] = 180;  // stepping onto the slippery cell
  gl().joy = kRight;
  f().player_edge_probe(gl(), 0, 165, 120);
  EXPECT_EQ(row[1], queued) << "not queued twice in one frame";
  f().spc_key_on = false;
  gl().fs().gchr_object_x[0] = 180;
  f().player_edge_probe(gl(), 0, 165, 120);
  EXPECT_GT(row[1], queued) << "the next frame's probe tops the slide up";
}

TEST_F(StepRulesTest, AWarpDropsAQueuedSlide) {
  f().spc_key_set(gl(), kRight, 40, 1);
  ASSERT_EQ(f().spc_key_info(gl()), 1);
  f().gctrl_chara_worp(gl(), 0, 300, 300, 3);
  EXPECT_EQ(f().spc_key_info(gl()), 0);
  EXPECT_LT(f().spc_key_chk(gl()), 0) << "no forced key after the landing";
}

// ---- walk-in events ---------------------------------------------------------------------

class WalkInTest : public StepRulesTest {
 protected:
  void SetUp() override {
    StepRulesTest::SetUp();
    auto& m = gl();
    m.fs().eveChrCnt = 4;
    m.fs().v2_scr_put_dot_size_x[0] = m.fs().v2_scr_put_dot_size_y[0] = 600;  // one view over the whole map
    m.fs().v2_scr_max_x[0] = m.fs().v2_scr_max_y[0] = 600;
  }
  // An object-group character (entered rather than bumped) on the player's cell.
  void marker(int c, int image, int move_type) {
    place(c, 120, 120);
    gl().fs().gchr_char_type[c] = 2;
    gl().fs().gchr_image_num[c] = static_cast<int8_t>(image);
    gl().fs().gchr_move_type[c] = static_cast<int8_t>(move_type);
  }
  void step_end() {
    gl().fs().ply_act_flg = -1;
    f().player_step_end(gl());
  }
};

TEST_F(WalkInTest, TheTwoFormsOfOneSwitchCountAsOneCharacter) {
  marker(2, 66, 0);
  marker(3, 67, 0);
  gl().fs().gchr_flg[2] = 0;  // the on form is gone, the off form stands in its place
  gl().fs().bk_talk_id = 2;   // the on form's event ran last
  step_end();
  EXPECT_EQ(gl().fs().bk_talk_id, 2) << "the off form starts nothing";
  EXPECT_EQ(gl().fs().scr_move_flg, 4);
  // Another picture at the same place is another character.
  gl().fs().gchr_image_num[3] = 65;
  step_end();
  EXPECT_EQ(gl().fs().bk_talk_id, -1) << "its event was tried (none starts)";
}

TEST_F(WalkInTest, FloorsThatForbidEventsStartNoWalkInEvent) {
  marker(2, 5, 16);  // a touch character: its event needs no script
  for (int x = 2; x <= 3; ++x)
    for (int y = 2; y <= 3; ++y) gl().fs().map_data[x][y] = kNoEventFloor;
  gl().fs().bk_talk_id = -1;
  step_end();
  EXPECT_EQ(gl().fs().bk_talk_id, -1);
  EXPECT_NE(gl().scr_hensu[hensu::kEventChr], 2) << "no touch event";
  for (int x = 2; x <= 3; ++x)
    for (int y = 2; y <= 3; ++y) gl().fs().map_data[x][y] = kGround;
  gl().fs().now_hit_chr_num = -1;
  step_end();
  EXPECT_EQ(gl().scr_hensu[hensu::kEventChr], 2) << "on plain floor the touch event starts";
}

// The airship and the third vehicle land only where no walk-in event
// would start.
TEST_F(WalkInTest, VehiclesDoNotLandWhereAnEventWouldStart) {
  gl().scr_flg[flg::kVehicle] = 2;
  gl().fs().map_data_put[2][2] = 49;  // a tile both may land on
  EXPECT_EQ(f().talk_chk_2(gl(), 0, 120, 120, 0, 0), -1);
  EXPECT_EQ(f().airship_oriru_chk(gl(), 0), 1);
  marker(2, 5, 0);
  gl().scr_flg[flg::kVehicle] = 0;  // the probe on foot, as the landing checks make it
  EXPECT_EQ(f().talk_chk_2(gl(), 0, 120, 120, 0, 0), 2);
  gl().scr_flg[flg::kVehicle] = 2;
  EXPECT_EQ(f().airship_oriru_chk(gl(), 0), 0);
  EXPECT_EQ(f().rikka_oriru_chk(gl(), 0), 0);
  EXPECT_EQ(gl().scr_flg[flg::kVehicle], 2);
  gl().fs().gchr_move_type[2] = 17;  // a character that never starts a walk-in event
  EXPECT_EQ(f().airship_oriru_chk(gl(), 0), 1);
}

}  // namespace

namespace {

// A stopped moving floor starts on the story flag its route row names.
TEST_F(StepRulesTest, StoppedMovingFloorStartsOnItsFlag) {
  auto& m = gl();
  const int flag = WorldTables::flo_thk_tbl[0][7];
  ASSERT_NE(flag, 999);
  m.fs().gchr_think_val[2] = 0;
  m.fs().gchr_spd[2] = 0;
  m.fs().gchr_bas_spd[2] = 5;
  m.scr_flg[static_cast<size_t>(flag)] = 0;
  EXPECT_EQ(f().mov_flor_flg_chk(m, 2), 0);
  EXPECT_EQ(m.fs().gchr_spd[2], 0);
  m.scr_flg[static_cast<size_t>(flag)] = 1;
  EXPECT_EQ(f().mov_flor_flg_chk(m, 2), 1);
  EXPECT_EQ(m.fs().gchr_spd[2], 5) << "it takes its base speed";
  EXPECT_EQ(f().mov_flor_flg_chk(m, 2), 0) << "a moving floor does not start again";
  m.fs().gchr_spd[2] = 0;
  m.fs().gchr_think_val[2] = static_cast<int16_t>(WorldTables::flo_thk_tbl.size());
  EXPECT_EQ(f().mov_flor_flg_chk(m, 2), 0) << "a row past the table";
}

}  // namespace
