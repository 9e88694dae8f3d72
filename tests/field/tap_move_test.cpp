// Tap-to-move on a fixture maze: the route control's answers, its grid, the
// tap wait, and the tap turned into walking keys frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "route_fixture.h"
#include "script/script_state.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kUp = 0x01, kDown = 0x08, kRight = 0x40, kLeft = 0x80;
using Status = RouteAnswer::Status;

// One map cell per character: '#' wall (code 9), anything else floor.
const std::vector<std::string> kMaze = {
    "##########",
    "#S       #",
    "####### ##",
    "#        #",
    "# ########",
    "#     G  #",
    "##########",
};

class TapMove : public ::testing::Test {
 protected:
  static constexpr int kFloor = 1, kWall = 9, kSpeed = 15;
  TestGame t{"ja"};
  void SetUp() override {
    t.start();
    t.g().tables.cel_move_cnt = 4;
    load(kMaze);
    place(0, 60, 60);
    f().route_clock = [] { return 0.0f; };
    t.g().render.layer_zoom[1] = 1.0f;
    gl().sys_save[sys::kControlMode] = 0;
    f().ply_next_pos_init(gl());
  }
  void load(const std::vector<std::string>& rows) {
    auto& m = gl();
    m.fs().map_size_x = static_cast<int16_t>(rows[0].size());
    m.fs().map_size_y = static_cast<int16_t>(rows.size());
    m.fs().atrWlk.fill(0);
    m.fs().atrWlk[1] = m.fs().atrWlk[2] = kWall;
    m.fs().atrWlk[22] = 100;
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        m.fs().map_data[x][y] = rows[y][x] == '#' ? kWall : kFloor;
        m.fs().map_data_put[x][y] = 30;
        m.fs().map_ex_data[x][y] = -1;
      }
    m.fs().plyIdx = 0;
    m.fs().eveChrCnt = 1;
  }
  void place(int c, int x, int y) {
    auto& m = gl();
    m.fs().gchr_flg[c] = 1;
    m.fs().gchr_hp[c] = 1;
    m.fs().gchr_x[c] = m.fs().gchr_object_x[c] = static_cast<int16_t>(x);
    m.fs().gchr_y[c] = m.fs().gchr_object_y[c] = static_cast<int16_t>(y);
    m.fs().gchr_atr_size_x[c] = m.fs().gchr_atr_size_y[c] = 60;
    m.fs().gchr_spd[c] = kSpeed;
  }
  GameLib& gl() { return t.gl(); }
  Field& f() { return t.g().field; }
  Device& dev() { return t.g().device; }
  char16_t grid(int x, int y) { return (*f().root_map)[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

  // One frame of the player: the tap-to-move keys, then a step of the
  // returned keys (walls stop it). Returns the keys.
  int64_t frame(int64_t pressed = 0, bool move = true) {
    int64_t key = pressed;
    f().route_ctrl_exec(gl());
    if (gl().fs().ply_next_pos_set_wait > 0) --gl().fs().ply_next_pos_set_wait;
    f().touch_pos_chg_key(gl(), key, kSpeed);
    dev().touch_pos_x[0] = dev().touch_pos_y[0] = -1;
    if (move) {
      int x = gl().fs().gchr_x[0], y = gl().fs().gchr_y[0];
      if (key & kLeft) x -= kSpeed;
      if (key & kRight) x += kSpeed;
      if (key & kUp) y -= kSpeed;
      if (key & kDown) y += kSpeed;
      if (free_box(x, y)) place(0, x, y);
    }
    return key;
  }
  bool free_box(int x, int y) {
    for (int px : {x, x + 59})
      for (int py : {y, y + 59})
        if (gl().fs().map_data[px / 60][py / 60] == kWall) return false;
    return true;
  }
  void tap(int x, int y) {
    dev().touch_pos_x[0] = x;
    dev().touch_pos_y[0] = y;
  }
};

TEST_F(TapMove, GridMarksWallsCharactersAndDeadEnds) {
  gl().fs().eveChrCnt = 2;
  place(1, 240, 180);  // a character in the middle corridor
  f().route_map_num = -1;
  f().map_ride_mode_old = 0;
  f().root_map_build(gl());
  EXPECT_EQ(grid(0, 0), u'#');
  EXPECT_EQ(grid(9, 5), u'#');  // bottom-right cell of a wall
  EXPECT_EQ(grid(8, 6), u'&');
  EXPECT_EQ(grid(9, 7), u'&');
  // The start corridor's west end is a dead end; the corridor leading right
  // from it is marked along its length up to the branch down.
  EXPECT_EQ(grid(2, 2), u'%');
  EXPECT_EQ(grid(4, 2), u'%');
  EXPECT_EQ(grid(3, 2), u' ');  // only the top-left cell carries the mark
  EXPECT_EQ(grid(2, 6), u' ');  // a corner with two ways out
}

TEST_F(TapMove, RouteAnswersCarryTheirStatus) {
  struct Case {
    const char* what;
    int ox, oy, ride;
    Status status;
    Point2D pos;
    bool planner;
  } cases[] = {
      {"own position", 60, 60, 0, Status::kNone, {-1, -1}, false},
      {"corner wall at (0, 0)", 0, 0, 0, Status::kBlocked, {0, 0}, false},
      {"free cell", 420, 300, 0, Status::kWalk, {420, 300}, true},
      {"wall beside a free cell", 480, 120, 0, Status::kWalk, {480, 120}, true},
      {"riding", 420, 300, 1, Status::kWalk, {420, 300}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f().route_ctrl_init(gl(), 0);
    gl().scr_flg[flg::kVehicle] = static_cast<int16_t>(c.ride);
    const RouteAnswer a = f().next_map_posi_get(gl(), 60, 60, c.ox, c.oy, -1);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.pos, c.pos);
    EXPECT_EQ(f().route_ctrl_init(gl(), 3), c.planner ? 1 : 0);
  }
  // The wall tap walks to the free cell to its right (grid (14, 4) is the
  // gap of the first wall row): the planner's goal moved, not the answer.
  gl().scr_flg[flg::kVehicle] = 0;
  f().next_map_posi_get(gl(), 60, 60, 390, 120, -1);
  ASSERT_NE(f().route_ctrl, nullptr);
  EXPECT_EQ(f().route_ctrl->goal, (Point2D{14, 4}));
}

// Tap-to-move steps a party character on the half-cell grid only under
// touch control, outside messages, with a whole target set.
TEST_F(TapMove, CellByCellOnlyWhileATapTargetDrivesAPartyCharacter) {
  auto& m = gl();
  struct Case {
    int num, movflg, mode, wait, tx, ty;
    bool want;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 120, 60, true},   {1, 0, 0, 0, 120, 60, true},  {2, 0, 0, 0, 120, 60, false},
      {0, 4, 0, 0, 120, 60, false},  {0, 0, 1, 0, 120, 60, false}, {0, 0, 0, 3, 120, 60, false},
      {0, 0, 0, 0, -1, 60, false},   {0, 0, 0, 0, 120, -1, false},
  };
  for (const Case& k : cases) {
    m.sys_save[sys::kControlMode] = static_cast<int8_t>(k.mode);
    m.ss().scr_msg_wait = k.wait;
    m.fs().ply_next_pos_x = k.tx;
    m.fs().ply_next_pos_y = k.ty;
    EXPECT_EQ(f().touch_mov_cel_chk(m, k.num, k.movflg), k.want)
        << k.num << " " << k.movflg << " " << k.mode << " " << k.wait << " " << k.tx << "," << k.ty;
  }
}

TEST_F(TapMove, TapsWaitEightFramesAfterAReset) {
  f().route_ctrl_init(gl(), 1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(f().next_map_posi_get(gl(), 60, 60, 420, 300, -1).none()) << "frame " << i;
    f().route_ctrl_exec(gl());
  }
  EXPECT_EQ(f().next_map_posi_get(gl(), 60, 60, 420, 300, -1).status, Status::kWalk);
  // A reset that keeps the grid holds nothing.
  f().route_ctrl_init(gl(), 0);
  EXPECT_EQ(f().next_map_posi_get(gl(), 60, 60, 420, 300, -1).status, Status::kWalk);
}

TEST_F(TapMove, ControlHandsOutStraightLegsToTheGoalThenEnds) {
  // The player stands on every point handed out.
  ASSERT_EQ(f().next_map_posi_get(gl(), 60, 60, 360, 300, -1).status, Status::kWalk);
  auto g = routetest::grid_of(kMaze);
  std::vector<Point2D> legs;
  Point2D at{60, 60};
  for (int i = 0; i < 100; ++i) {
    const RouteAnswer a = f().next_map_posi_ctrl(gl(), at.x, at.y);
    if (a.none()) break;
    ASSERT_EQ(a.status, Status::kWalk);
    ASSERT_TRUE(routetest::leg_free(*g, {at.x / 30, at.y / 30}, {a.pos.x / 30, a.pos.y / 30}))
        << at.x << "," << at.y << " -> " << a.pos.x << "," << a.pos.y;
    if (a.pos != at) legs.push_back(a.pos);
    at = a.pos;
  }
  EXPECT_EQ(at, (Point2D{360, 300}));
  const std::vector<Point2D> want = {{420, 60}, {420, 120}, {420, 180}, {60, 180}, {60, 300}, {360, 300}};
  EXPECT_EQ(legs, want);
  EXPECT_EQ(f().route_ctrl_init(gl(), 3), 0);  // walker and planner dropped
  EXPECT_TRUE(f().next_map_posi_ctrl(gl(), at.x, at.y).none());
}

TEST_F(TapMove, ATapOnAWarpPointAimsAtThatPoint) {
  auto& m = gl();
  m.ss().worp_chr_cnt = 2;
  for (int i = 0; i < 2; ++i) {
    m.fs().worp_flg[i] = 1;
    m.fs().worp_x[i] = static_cast<int16_t>(360);
    m.fs().worp_y[i] = static_cast<int16_t>(i == 0 ? 60 : 300);
    m.fs().worp_atr_size_x[i] = m.fs().worp_atr_size_y[i] = 60;
  }
  tap(360 + 10, 300 + 10);
  frame();
  EXPECT_EQ(m.fs().ply_next_talk_id, 1000 + 1) << "warp point 1 lies under the tap";
  f().route_ctrl_init(m, 1);
  for (int i = 0; i < 8; ++i) frame(0, false);
  tap(60 + 10, 300 + 10);
  frame();
  EXPECT_EQ(m.fs().ply_next_talk_id, -1) << "plain ground";
}

TEST_F(TapMove, ATapWalksThePlayerThroughTheMaze) {
  tap(360 + 10, 300 + 10);
  bool reached = false;
  for (int i = 0; i < 400 && !reached; ++i) {
    const int64_t key = frame();
    // One axis at a time.
    EXPECT_FALSE((key & (kLeft | kRight)) != 0 && (key & (kUp | kDown)) != 0);
    reached = gl().fs().gchr_x[0] == 360 && gl().fs().gchr_y[0] == 300 && gl().fs().ply_next_pos_x == -1;
  }
  EXPECT_TRUE(reached) << gl().fs().gchr_x[0] << "," << gl().fs().gchr_y[0];
  EXPECT_EQ(gl().fs().ply_next_pos_disp_x, -1);  // the marker is gone with the walk
}

TEST_F(TapMove, ThePlayerControllerWalksATapThroughTheMaze) {
  auto& m = gl();
  m.fs().gchr_flg[0] = 1 | 0x2000;
  m.fs().gchr_hp[0] = 10;
  m.scr_hensu[hensu::kControlledMember] = 0;
  m.fs().ply_sub_num = 1;
  m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
  m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
  m.fs().npc_eve_req = -1;
  m.ss().scr_msg_idx = -1;
  f().route_ctrl_init(m, 1);
  for (int i = 0; i < 8; ++i) f().route_ctrl_exec(m);
  tap(370, 310);
  int frames = 0;
  for (; frames < 600 && !(m.fs().gchr_x[0] == 360 && m.fs().gchr_y[0] == 300 && m.fs().ply_next_pos_x == -1); ++frames) {
    m.joy = m.joyTrg = m.joyNowTrg = 0;
    f().route_ctrl_exec(m);
    f().gctrl_player_main(m);
    dev().touch_pos_x[0] = dev().touch_pos_y[0] = -1;
    ASSERT_TRUE(free_box(m.fs().gchr_x[0], m.fs().gchr_y[0])) << m.fs().gchr_x[0] << "," << m.fs().gchr_y[0];
  }
  EXPECT_EQ(m.fs().gchr_x[0], 360);
  EXPECT_EQ(m.fs().gchr_y[0], 300);
  EXPECT_LT(frames, 600);
}

TEST_F(TapMove, APressedDirectionStopsTheWalkAndKeepsTheKey) {
  tap(430, 310);
  frame();
  frame();
  ASSERT_NE(gl().fs().ply_next_pos_x, -1);
  ASSERT_EQ(gl().fs().ply_next_pos_disp_x, 420);
  EXPECT_EQ(frame(kDown, false), kDown);
  EXPECT_EQ(gl().fs().ply_next_pos_x, -1);
  EXPECT_EQ(gl().fs().ply_next_pos_disp_x, -1);
  EXPECT_EQ(f().route_ctrl_init(gl(), 3), 0);
  EXPECT_EQ(f().route_key_wait, 8);  // new routes held for 8 frames
}

TEST_F(TapMove, APlayerThatCannotMoveGivesUpAfterFiveTries) {
  tap(430, 310);
  int frames = 0;
  frame(0, false);
  while (gl().fs().ply_next_pos_x != -1 && frames < 20) {
    frame(0, false);
    ++frames;
  }
  EXPECT_EQ(gl().fs().ply_next_pos_x, -1);
  EXPECT_EQ(frames, 5);
}

// The route grid covers the widest map: a tap far along a corridor of a
// 150-cell map walks there.
TEST_F(TapMove, TapsFarIntoAWideMapWalk) {
  const std::string wall(150, '#');
  load({wall, "#" + std::string(148, ' ') + "#", wall});
  place(0, 130 * 60, 60);
  f().route_map_num = -1;
  const RouteAnswer a = f().next_map_posi_get(gl(), 130 * 60, 60, 140 * 60, 60, -1);
  EXPECT_EQ(a.status, Status::kWalk);
  EXPECT_EQ(a.pos, (Point2D{140 * 60, 60}));
  EXPECT_EQ(f().easy_map_chk(gl(), 140 * 60, 60, 1, 0), 1);
}

TEST_F(TapMove, AZoomedTapWaitsForTheZoomToReturn) {
  t.g().render.layer_zoom[1] = 2.0f;
  tap(480, 320);  // the screen centre keeps its map point under zoom
  frame(0, false);
  EXPECT_EQ(gl().fs().ply_next_pos_x, -1);
  EXPECT_EQ(gl().zoom_tx, 480);
  EXPECT_EQ(gl().zoom_ty, 300);
  frame(0, false);
  EXPECT_EQ(gl().fs().ply_next_pos_x, -1);
  t.g().render.layer_zoom[1] = 1.0f;
  frame(0, false);
  EXPECT_EQ(gl().zoom_tx, -1);
  EXPECT_EQ(gl().fs().ply_next_pos_disp_x, 480);
  EXPECT_EQ(gl().fs().ply_next_pos_disp_y, 300);
}

TEST_F(TapMove, StraightModeWalksAtAWallUntilWithinAStep) {
  gl().sys_save[sys::kControlMode] = 1;
  f().ply_next_pos_init(gl());
  place(0, 60, 180);
  tap(250, 10);  // the wall cell (4, 0)
  int64_t key = 0;
  f().touch_pos_chg_key(gl(), key, kSpeed);
  EXPECT_EQ(gl().fs().ply_next_talk_id, 9999);
  EXPECT_EQ(key, kRight | kUp);  // both axes at once
  dev().touch_pos_x[0] = -1;
  // Walk freely (no walls in this check) until the target is reached.
  for (int i = 0; i < 40 && (gl().fs().ply_next_pos_x != -1 || gl().fs().ply_next_pos_y != -1); ++i) {
    key = 0;
    f().touch_pos_chg_key(gl(), key, kSpeed);
    if (key & kRight) gl().fs().gchr_x[0] = static_cast<int16_t>(gl().fs().gchr_x[0] + kSpeed);
    if (key & kUp) gl().fs().gchr_y[0] = static_cast<int16_t>(gl().fs().gchr_y[0] - kSpeed);
  }
  EXPECT_EQ(gl().fs().gchr_x[0], 240);
  EXPECT_EQ(gl().fs().gchr_y[0], 0);
  EXPECT_EQ(gl().fs().ply_next_talk_id, -1);
  EXPECT_EQ(gl().fs().ply_next_pos_disp_x, -1);
}

}  // namespace
