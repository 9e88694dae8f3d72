// Scripted character moves: route slots walked point by point through the
// think step (arrival, placing, facing, loops, turning, spin, fading), the
// end of a route and its after-move event, the one-direction scripted step
// and the character search; and a route written as a script's text code
// that moves a character and the camera through the field frame.
#include <algorithm>

#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "step_fixture.h"

namespace {

struct Point {
  int x, y, spd = 10;
  int muki = 127, wait = 0, jmp = 0;
};

class ChrScriptMoveTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    f().move_chr_init(gl());
    gl().fs().eveChrCnt = 3;
    place(1, 240, 240);
    gl().fs().gchr_talk_flg[1] = -1;
    gl().fs().gchr_spd[1] = 4;
    gl().fs().pshChr = -1;
    gl().ss().scr_msg_idx = -1;
  }
  // Gives character c a route as the script's route code leaves it.
  int route(int c, const std::vector<Point>& pts, bool loop = false) {
    auto& m = gl();
    int s = 0;
    while (m.fs().MoveChr[static_cast<size_t>(s)] != -1) ++s;
    const auto k = static_cast<size_t>(s);
    m.fs().MoveChr[k] = c;
    ++m.fs().move_chr_cnt;
    m.fs().move_pos_idx[k] = 0;
    m.fs().move_pos_cnt[k] = static_cast<int>(pts.size());
    m.fs().move_lop_flg[k] = loop ? 1 : 0;
    m.fs().move_wait_time[k] = 0;
    m.fs().move_chr_spd_mem[k] = m.fs().gchr_spd[static_cast<size_t>(c)];
    for (size_t i = 0; i < pts.size(); ++i) {
      m.fs().move_pos_x[k][i] = static_cast<int16_t>(pts[i].x);
      m.fs().move_pos_y[k][i] = static_cast<int16_t>(pts[i].y);
      m.fs().move_spd[k][i] = static_cast<int16_t>(pts[i].spd);
      m.fs().move_muki[k][i] = static_cast<int8_t>(pts[i].muki);
      m.fs().move_wait[k][i] = static_cast<int16_t>(pts[i].wait);
      m.fs().move_jmp[k][i] = static_cast<int8_t>(pts[i].jmp);
      m.fs().move_alpha[k][i] = m.fs().move_blend_add[k][i] = -1;
      m.fs().move_snd_para[k][i] = {99, 0};
      m.fs().move_fset_para[k][i][0] = {-1, 0};
      m.fs().move_hset_para[k][i][0] = {-1, 0};
    }
    return s;
  }
  int think(int c = 1) { return f().gchr_think(gl(), c); }
  int slot(int c) { return f().move_chr_chk(gl(), c); }
};

TEST_F(ChrScriptMoveTest, OnePointRouteEndsInTheFrameOfArrival) {
  auto& m = gl();
  m.fs().move_aft_eve = 1;
  m.fs().move_act_flg = 1;
  route(1, {{260, 240}});
  EXPECT_EQ(think(), 0) << "at rest: the first point is taken";
  EXPECT_EQ(m.fs().gchr_object_x[1], 260);
  EXPECT_EQ(m.fs().gchr_spd[1], 10);
  EXPECT_EQ(m.fs().gchr_muki[1], 0) << "facing the target";
  EXPECT_EQ(think(), 255);
  EXPECT_EQ(slot(1), 0);
  EXPECT_EQ(think(), 2);
  EXPECT_EQ(m.fs().gchr_x[1], 260);
  EXPECT_EQ(slot(1), -1) << "the route ends in the step in which it arrives";
  EXPECT_EQ(m.fs().gchr_spd[1], 4) << "the speed from before the route";
  EXPECT_EQ(m.fs().move_chr_cnt, 0);
  EXPECT_EQ(m.fs().move_act_flg, 0);
  EXPECT_EQ(m.fs().npc_eve_req, 1) << "the after-move event is due";
  EXPECT_EQ(m.fs().move_aft_eve, -1);
}

TEST_F(ChrScriptMoveTest, PlacedPointsFacingsWaitsAndLoops) {
  auto& m = gl();
  m.fs().gchr_muki[1] = 3;
  route(1, {{240, 240, 10, 127, 0, 1}, {240, 180, 10, 127, 2}});
  think();
  EXPECT_EQ(m.fs().gchr_muki[1], 3) << "facing the target it already stands on changes nothing";
  EXPECT_EQ(slot(1), 0) << "a placed point counts as a change";
  think();
  EXPECT_EQ(m.fs().gchr_muki[1], 1) << "the next point is up";
  for (int i = 0; i < 6; ++i) think();
  EXPECT_EQ(m.fs().gchr_y[1], 180);
  EXPECT_EQ(slot(1), 0) << "the wait of the last point holds the route";
  think();
  think();
  EXPECT_EQ(slot(1), -1);

  // A placed point puts the character on it at once.
  route(1, {{600, 300, 10, 127, 0, 1}});
  think();
  EXPECT_EQ(m.fs().gchr_x[1], 600);
  EXPECT_EQ(m.fs().gchr_y[1], 300);

  // A loop of A, B goes back to A after B, until the controller ends it.
  const int s = route(1, {{540, 300}, {600, 300}}, true);
  std::vector<int> xs;
  for (int i = 0; i < 40; ++i) {
    think();
    xs.push_back(m.fs().gchr_x[1]);
  }
  // A (540), then B (600), then A again, and B again.
  auto it = std::find(xs.begin(), xs.end(), 540);
  for (const int x : {600, 540, 600}) {
    ASSERT_NE(it, xs.end());
    it = std::find(it, xs.end(), x);
  }
  EXPECT_NE(it, xs.end()) << "it keeps going round";
  EXPECT_EQ(slot(1), s);
  // The loop is ended where the character stands: index at the end, no loop.
  const auto k = static_cast<size_t>(s);
  m.fs().move_pos_idx[k] = m.fs().move_pos_cnt[k];
  m.fs().move_lop_flg[k] = 0;
  m.fs().gchr_object_x[1] = m.fs().gchr_x[1];
  const int stood = m.fs().gchr_x[1];
  think();
  EXPECT_EQ(slot(1), -1);
  EXPECT_EQ(m.fs().gchr_x[1], stood);
}

// A followed character placed outside its view's scroll limits takes the
// view with it: the view follows again and jumps to it.
TEST_F(ChrScriptMoveTest, PlacedFollowedCharacterTakesTheViewAlong) {
  auto& m = gl();
  m.scr_hensu[hensu::kViewCount] = 0;
  m.scr_hensu[hensu::kViewChars] = 1;
  m.scr_flg[flg::kViewLock] = 1;
  m.fs().v2_scr_min_x[0] = m.fs().v2_scr_min_y[0] = 0;
  m.fs().v2_scr_max_x[0] = m.fs().v2_scr_max_y[0] = 600;
  m.fs().next_sroll_init = 0;
  route(1, {{540, 300, 10, 127, 0, 1}});
  think();
  EXPECT_EQ(m.scr_flg[flg::kViewLock], 1) << "inside the limits the view stays where the script put it";
  EXPECT_GT(m.fs().next_sroll_init, 0) << "the view is moved to the character";
  think();
  ASSERT_EQ(slot(1), -1);
  m.fs().next_sroll_init = 0;
  route(1, {{660, 300, 10, 127, 0, 1}});
  think();
  EXPECT_EQ(m.fs().gchr_x[1], 660);
  EXPECT_EQ(m.scr_flg[flg::kViewLock], 0) << "outside them the view follows again";
  EXPECT_GT(m.fs().next_sroll_init, 0);
}

TEST_F(ChrScriptMoveTest, TurningSpinAndOpacityStartAtAPoint) {
  auto& m = gl();
  const int s = route(1, {{240, 240}, {240, 240}, {240, 240}});
  const auto k = static_cast<size_t>(s);
  m.fs().move_pyon_rot[k][0] = 4;  // turn +1 without end, one step a frame
  m.fs().move_pyon_rot[k][1] = 5;  // stop turning
  m.fs().move_wait[k][0] = 5;
  m.fs().move_ang[k][2] = 3;  // spin backwards once
  m.fs().move_ang_cnt[k][2] = 1;
  m.fs().gchr_muki[1] = 0;
  think();
  std::vector<int> facing;
  for (int i = 0; i < 6; ++i) {
    think();
    facing.push_back(m.fs().gchr_muki[1]);
  }
  EXPECT_EQ(facing, (std::vector<int>{1, 2, 3, 0, 1, 2})) << "one turn a frame until the wait is over";
  EXPECT_EQ(m.fs().gchr_rot_add[1], 0) << "turning value 5 stops it";
  std::vector<int> ang;
  for (int i = 0; i < 5; ++i) {
    think();
    ang.push_back(m.fs().gchr_ang[1]);
  }
  EXPECT_EQ(ang, (std::vector<int>{0, 3, 2, 1, 0})) << "a spin backwards from the point's start";

  // Opacity: 100 to 0 over 10 frames, 10 a frame; time 0 at once; the same
  // value starts nothing.
  struct Case {
    int from, goal, time;
    std::vector<int> seen;
  };
  const Case cases[] = {
      {100, 0, 10, {90, 80, 70}},
      {100, 40, 0, {40, 40, 40}},
      {60, 60, 10, {60, 60, 60}},
  };
  for (const Case& c : cases) {
    f().move_chr_init(m);
    m.fs().gchr_alpha[1] = static_cast<int8_t>(c.from);
    const auto q = static_cast<size_t>(route(1, {{240, 240}}));
    m.fs().move_alpha[q][0] = static_cast<int8_t>(c.goal);
    m.fs().move_alpha_time[q][0] = static_cast<int8_t>(c.time);
    think();
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      think();
      seen.push_back(m.fs().gchr_alpha[1]);
    }
    EXPECT_EQ(seen, c.seen) << c.from << " to " << c.goal << " in " << c.time;
    for (int i = 0; i < 7; ++i) think();
    EXPECT_EQ(slot(1), -1) << "the route ends once the fading is over";
  }
}

TEST_F(ChrScriptMoveTest, KillingARouteThatIsNotThereOnlyRecounts) {
  auto& m = gl();
  route(2, {{300, 300}});
  m.fs().move_chr_cnt = 5;
  m.fs().move_act_flg = 1;
  f().move_chr_kill(m, 1);
  EXPECT_EQ(m.fs().move_chr_cnt, 1);
  EXPECT_EQ(m.fs().move_act_flg, 1);
  f().move_chr_kill(m, 2);
  EXPECT_EQ(m.fs().move_chr_cnt, 0);
  EXPECT_EQ(m.fs().move_act_flg, 0);
  EXPECT_EQ(m.fs().MoveChr[0], -1);
}

// A slot counting more points than a route holds ends after its last
// point, looping or not, instead of reading past it.
TEST_F(ChrScriptMoveTest, ARouteCountPastItsPointsStopsAtTheLastPoint) {
  auto& m = gl();
  const int s = route(1, {{260, 240}});
  const auto k = static_cast<size_t>(s);
  m.fs().move_pos_cnt[k] = 30;
  m.fs().move_pos_idx[k] = 20;
  m.fs().move_lop_flg[k] = 1;
  f().move_route_step(m, s, 1);
  EXPECT_EQ(m.fs().move_pos_idx[k], 0) << "a looping route starts over";
  EXPECT_EQ(m.fs().gchr_object_x[1], 240) << "no point taken";
  m.fs().move_pos_idx[k] = 20;
  m.fs().move_lop_flg[k] = 0;
  f().gctrl_route_step(m, 1, s);
  EXPECT_EQ(slot(1), -1) << "any other route ends";
}

TEST_F(ChrScriptMoveTest, ScriptedStepTurnsRepeatsAndStopsOnlyAtRidesAndTheEdge) {
  auto& m = gl();
  f().gchr_move(m, 1, 7, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[1], 300);
  EXPECT_EQ(m.fs().gchr_object_y[1], 300);
  EXPECT_EQ(m.fs().gchr_muki[1], 0) << "down-right faces right";
  EXPECT_EQ(m.fs().gchr_x[1], 255) << "the first speed step is made at once";
  m.fs().gchr_x[1] = 300;
  m.fs().gchr_y[1] = 300;
  f().gchr_move(m, 1, 0x10 | 3, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_muki[1], 3);
  EXPECT_EQ(m.fs().gchr_object_y[1], 300) << "bit 0x10 only turns";
  f().gchr_move(m, 1, 0xFE, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_muki[1], 0) << "code -2 faces the last direction";
  EXPECT_EQ(m.fs().gchr_object_x[1], 300);
  EXPECT_EQ(m.fs().gchr_spd[1], 0);
  f().gchr_move(m, 1, 0x80, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[1], 360) << "bit 0x80 repeats the last move";

  // Walls do not stop it; the map's edge does.
  m.fs().gchr_x[1] = m.fs().gchr_object_x[1] = 60;
  f().gchr_move(m, 1, 2, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[1], 0) << "onto the wall ring";
  m.fs().gchr_x[1] = 0;
  f().gchr_move(m, 1, 2, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[1], 0) << "never off the map";

  // On the ship only sea cells (47..50) take the player's step.
  m.scr_flg[flg::kVehicle] = 1;
  m.fs().gchr_stp_cnt[0] = 0;
  m.fs().map_data[3][2] = 48;
  f().gchr_move(m, 0, 0, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[0], 180);
  m.fs().gchr_x[0] = 180;
  f().gchr_move(m, 0, 0, 60, 2, 15, 1);
  EXPECT_EQ(m.fs().gchr_object_x[0], 180) << "a land cell refuses the ship";
  EXPECT_EQ(m.fs().gchr_stp_cnt[0], 1);
}

TEST_F(ChrScriptMoveTest, SearchFindsContainingBoxesOrNearCharacters) {
  auto& m = gl();
  place(2, 300, 300);
  m.fs().gchr_atr_size_x[2] = m.fs().gchr_atr_size_y[2] = 120;
  m.fs().gchr_atr_size_x[1] = m.fs().gchr_atr_size_y[1] = 60;
  EXPECT_EQ(f().chr_idx_search(m, 1, 360, 360, 1), 2) << "inside the larger box";
  EXPECT_EQ(f().chr_idx_search(m, 1, 361, 361, 1), -1) << "sticking out of it";
  EXPECT_EQ(f().chr_idx_search(m, 2, 300, 300, 1), -1) << "never itself";
  m.fs().gchr_flg[2] |= 0x20;
  EXPECT_EQ(f().chr_idx_search(m, 1, 360, 360, 1), -1) << "hidden characters are not found";
  m.fs().gchr_flg[2] &= ~0x20;
  EXPECT_EQ(f().chr_idx_search(m, 0, 300 + 60, 300 + 59, 2), 2) << "119 px away";
  EXPECT_EQ(f().chr_idx_search(m, 0, 300 + 60, 300 + 60, 2), -1) << "120 px away";
}

// The controlled character's own think walks its route when the script is
// not waiting for moves: a loop goes round until the controller ends it, and
// a placed point other than "appear" asks for a warp on the map.
TEST_F(ChrScriptMoveTest, ControlledCharacterWalksItsRouteInItsOwnThink) {
  auto& m = gl();
  m.fs().gchr_flg[0] = 1 | 0x2000;
  m.fs().gchr_hp[0] = 10;
  m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
  m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
  m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;
  m.fs().npc_eve_req = -1;
  const int s = route(0, {{180, 120, 15}, {120, 120, 15}}, true);
  std::vector<int> xs, facing;
  for (int i = 0; i < 24; ++i) {
    f().gctrl_gchr_think(m, 0, 0);
    xs.push_back(m.fs().gchr_x[0]);
    facing.push_back(m.fs().gchr_muki[0]);
  }
  // B (180), then A (120), then B again.
  auto it = xs.begin();
  for (const int x : {180, 120, 180}) {
    it = std::find(it, xs.end(), x);
    ASSERT_NE(it, xs.end()) << "the loop goes round";
  }
  for (size_t i = 1; i < xs.size(); ++i) {
    if (xs[i] > xs[i - 1]) {
      EXPECT_EQ(facing[i], 0) << "frame " << i;
    }
    if (xs[i] < xs[i - 1]) {
      EXPECT_EQ(facing[i], 2) << "frame " << i;
    }
  }
  EXPECT_EQ(m.fs().ply_fmov_muki[0], m.fs().gchr_muki[0]) << "the walking direction follows the facing";
  // The controller ends the loop where the character stands.
  const auto k = static_cast<size_t>(s);
  m.fs().move_pos_idx[k] = m.fs().move_pos_cnt[k];
  m.fs().move_lop_flg[k] = 0;
  m.fs().gchr_object_x[0] = m.fs().gchr_x[0];
  m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
  f().gctrl_gchr_think(m, 0, 0);
  EXPECT_EQ(slot(0), -1) << "freed on its next think";

  // A warp point on the map.
  m.fs().mapNum = 5;
  route(0, {{300, 180, 15, 1, 0, 1}});
  f().gctrl_gchr_think(m, 0, 0);
  EXPECT_EQ(m.scr_hensu[hensu::kEndRequest], 6);
  EXPECT_EQ(m.fs().worpPosX, 300);
  EXPECT_EQ(m.fs().worpPosY, 180);
  EXPECT_EQ(m.fs().worpMap, 5);
  EXPECT_EQ(m.fs().worpMuki, 1);
  EXPECT_EQ(m.fs().local_map_jmp, 2);
}

// A route written as the script's text code, run by the field frame: the
// person walks it, and a camera route moves the view.
TEST_F(ChrScriptMoveTest, FrameWalksAScriptRouteAndTheCameraRoute) {
  auto& m = gl();
  m.fs().gchr_bas_spd[1] = 6;
  m.ss().wk_scr_ofs_x = m.ss().wk_scr_ofs_y = m.ss().wk_scr_ofs_chr = 0;
  m.scr_hensu[hensu::kFieldMap] = 1;
  auto& sc = t.g().script;
  sc._code_drawString(m, "%m1(R2)+(D1)", 0, 0, 0, 0, 0, msg_text::kExecOnly);
  ASSERT_EQ(slot(1), 0);
  m.fs().v2_scr_x[0] = 0;
  m.fs().v2_scr_y[0] = 0;
  sc._code_drawString(m, "%m200(R1,S5)", 0, 0, 0, 0, 0, msg_text::kExecOnly);
  ASSERT_EQ(slot(200), 1);
  EXPECT_EQ(m.scr_flg[flg::kViewLock], 1) << "the view stops following the player";
  m.ss().scr_msg_wait = 3;  // the script waits for its moves
  std::vector<std::pair<int, int>> path;
  int frames = 0;
  while ((slot(1) != -1 || slot(200) != -1) && frames < 200) {
    t.g().flow.run_scr(m);
    path.emplace_back(m.fs().gchr_x[1], m.fs().gchr_y[1]);
    ++frames;
  }
  EXPECT_EQ(m.fs().gchr_x[1], 360);
  EXPECT_EQ(m.fs().gchr_y[1], 300) << "two cells right, then one down";
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[0].first, 240) << "the first point is taken at rest";
  EXPECT_EQ(path[1].first, 246) << "and walked at the character's speed";
  EXPECT_EQ(m.fs().view_x, 60) << "the camera moved one cell";
  EXPECT_LT(frames, 200);
  EXPECT_EQ(m.fs().move_chr_cnt, 0);
}

// The frame answers a single scripted request: a direction request is one
// step in that direction, a point request walks to the point.
TEST_F(ChrScriptMoveTest, FrameAnswersSingleScriptedRequests) {
  auto& m = gl();
  m.scr_hensu[hensu::kFieldMap] = 1;
  m.fs().chr_mov_flg = 1;
  m.ss().chr_mov_num = 1;
  m.fs().chr_mov_x = m.fs().chr_mov_y = -1;
  m.fs().chr_mov_cod = 3;
  m.fs().chr_mov_dis = 60;
  m.fs().chr_mov_spd = 10;
  for (int i = 0; i < 8; ++i) t.g().flow.run_scr(m);
  EXPECT_EQ(m.fs().gchr_x[1], 240);
  EXPECT_EQ(m.fs().gchr_y[1], 300) << "one cell down";
  EXPECT_EQ(m.fs().gchr_muki[1], 3);
  EXPECT_EQ(m.fs().chr_mov_flg, 2);

  m.fs().chr_mov_flg = 1;
  m.fs().chr_mov_x = 0;
  m.fs().chr_mov_y = 300;
  m.fs().chr_mov_spd = 60;
  for (int i = 0; i < 6; ++i) t.g().flow.run_scr(m);
  EXPECT_EQ(m.fs().gchr_x[1], 0) << "a point at x 0 is a point, not a direction";
  EXPECT_EQ(m.fs().gchr_y[1], 300);
  EXPECT_EQ(m.fs().chr_mov_flg, 2);
}

}  // namespace
