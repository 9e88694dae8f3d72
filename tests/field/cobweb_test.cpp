// Cobwebs over holes: the areas a map's rows make, the cell records found
// by pixel, a hidden web that a person reveals, a shown web that carries
// the player over the hole and slows him, and the timed webs that tremble
// after a step. No map of ours has webs; these tests place their own.
#include "field/field_state.h"
#include "script/script_state.h"
#include "step_fixture.h"

namespace {

constexpr int64_t kRight = 0x40;
constexpr int kHole = 3;
constexpr uint8_t kNone = 255;

class CobwebTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().atrWlk[21] = m.fs().atrWlk[3] = kHole;
    m.fs().atrWlk[5] = kHole + 1;  // a sliding floor code above the holes
    m.fs().eveChrCnt = 1;
    m.fs().gchr_hp[0] = 10;
    m.fs().ply_sub_num = 1;
    m.fs().ply_act_flg = m.fs().ply_act_num = -1;
    m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
    m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
    m.fs().npc_eve_req = -1;
    m.ss().scr_msg_idx = -1;
  }
  // Webs: area 0 shown over cells 3..5 x 2..3, timed; area 1 hidden over
  // cells 6..7 x 5..5 (its origin inside cell 6 rounds down to the cell).
  void two_areas() {
    f().cobweb_set(gl(), {COBWEB_DAT(1, 1, 180, 120, 180, 120, 0), COBWEB_DAT(0, 0, 365, 300, 120, 60, 0)});
  }
  void holes(int x0, int x1, int y0, int y1) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) gl().fs().map_data[x][y] = kHole;
  }
  uint8_t shown(int x, int y) { return static_cast<uint8_t>(f().pos_cobweb_tcb_get(gl(), x, y)->ptn); }
};

TEST_F(CobwebTest, RowsMakeAreasOfWholeCellsFoundByPixel) {
  EXPECT_EQ(f().pos_cobweb_tcb_get(gl(), 200, 130), nullptr) << "no webs on the map";
  two_areas();
  ASSERT_EQ(gl().fs().cobweb_ctrl_cnt, 2);
  const COBWEB_CTRL& b = gl().fs().cobweb_ctrl_work[1];
  EXPECT_EQ(b.posX, 360);
  EXPECT_EQ(b.mapX, 6);
  EXPECT_EQ(b.cntX, 2);
  EXPECT_EQ(b.cntY, 1);
  // Each cell's piece by its place: corners, edges and the middle of a 3 x 3 sheet.
  struct Case {
    int x, y, piece;
  };
  for (const Case c : {Case{180, 120, 3}, {299, 150, 4}, {359, 179, 5}, {180, 239, 9}, {240, 200, 10}, {359, 239, 11},
                       {360, 300, 6}, {479, 359, 8}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const COBWEB_TCB* t = f().pos_cobweb_tcb_get(gl(), c.x, c.y);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ptn_mem, c.piece);
  }
  EXPECT_EQ(shown(200, 130), 3) << "area 0 starts shown";
  EXPECT_EQ(shown(400, 320), kNone) << "area 1 starts hidden";
  for (const auto& [x, y] : {std::pair{179, 130}, {360, 130}, {200, 119}, {200, 240}, {480, 320}, {-1, 130}})
    EXPECT_EQ(f().pos_cobweb_tcb_get(gl(), x, y), nullptr) << x << "," << y;
  EXPECT_EQ(f().cobweb_tcb_get(gl(), 0, 2, 2), nullptr) << "a cell outside the area";
  EXPECT_EQ(f().cobweb_tcb_get(gl(), 2, 3, 2), nullptr) << "an area past the count";
  EXPECT_EQ(f().cobweb_tcb_get(gl(), -1, 3, 2), nullptr);
}

TEST_F(CobwebTest, AMapKeepsTenAreasAndSkipsRowsOfNoWholeCell) {
  std::vector<COBWEB_DAT> rows{COBWEB_DAT(0, 1, 0, 0, 59, 60, 0), COBWEB_DAT(0, 1, -60, 0, 60, 60, 0)};
  for (int i = 0; i < 12; ++i) rows.emplace_back(0, 1, static_cast<int16_t>(60 * i), 60, 60, 60, 0);
  f().cobweb_set(gl(), rows);
  EXPECT_EQ(gl().fs().cobweb_ctrl_cnt, 10);
  EXPECT_EQ(gl().fs().cobweb_ctrl_work[0].mapX, 0);
  EXPECT_EQ(gl().fs().cobweb_ctrl_work[9].mapX, 9);
  EXPECT_EQ(f().pos_cobweb_tcb_get(gl(), 30, 30), nullptr);
  EXPECT_NE(f().pos_cobweb_tcb_get(gl(), 570, 90), nullptr);
  EXPECT_EQ(f().pos_cobweb_tcb_get(gl(), 630, 90), nullptr) << "the eleventh row is dropped";
  f().cobweb_set(gl(), {});
  EXPECT_EQ(gl().fs().cobweb_ctrl_cnt, 0);
}

// A person stepping onto a hole: blocked without a web; a hidden web blocks
// once and shows itself, then carries; a person with a special flag leaves
// it hidden.
TEST_F(CobwebTest, APersonRevealsAHiddenWebAndThenCrossesIt) {
  holes(3, 7, 2, 5);
  auto& m = gl();
  m.fs().gchr_char_type[0] = 1;
  const auto step_right_from = [&](int x, int y) {
    m.fs().gchr_x[0] = m.fs().gchr_object_x[0] = static_cast<int16_t>(x);
    m.fs().gchr_y[0] = m.fs().gchr_object_y[0] = static_cast<int16_t>(y);
    return MapProbes::hit_blocks(m, f().mov_hit_chk(m, 0, x + 15, y, 0, 1));
  };
  EXPECT_TRUE(step_right_from(120, 120)) << "a hole with no web";
  two_areas();
  EXPECT_FALSE(step_right_from(120, 120)) << "a shown web";
  m.fs().gchr_spc[0] = 1;
  EXPECT_TRUE(step_right_from(300, 300));
  EXPECT_EQ(shown(360, 300), kNone) << "not shown by a special person";
  m.fs().gchr_spc[0] = 0;
  EXPECT_TRUE(step_right_from(300, 300)) << "the first step onto the hidden web is refused";
  EXPECT_EQ(shown(360, 300), 6);
  EXPECT_EQ(shown(420, 300), kNone) << "only the cell stepped on shows";
  EXPECT_FALSE(step_right_from(300, 300));
}

// The player over a hole falls unless a shown web spans the cell under the
// middle of his box, and a step ending on the web pulls him into nothing;
// on a web he walks at a third of an odd speed and the web that holds him
// is kept.
TEST_F(CobwebTest, AShownWebCarriesThePlayerAndSlowsHim) {
  holes(3, 7, 2, 5);
  auto& m = gl();
  place(0, 200, 150);
  EXPECT_EQ(f().map_fal_chk(m, 0), 1) << "a hole with no web";
  two_areas();
  EXPECT_EQ(f().map_fal_chk(m, 0), 0);
  place(0, 380, 300);
  EXPECT_EQ(f().map_fal_chk(m, 0), 1) << "a hidden web does not carry";
  place(0, 240, 180);
  m.fs().ply_act_flg = -1;
  f().player_step_end(m);
  EXPECT_EQ(m.fs().ply_act_flg, -1) << "a step ending on the web pulls nothing";

  // One walking frame right on cell row 2, on the web: 5 px instead of 15.
  place(0, 180, 120);
  m.fs().ply_fmov_x[0] = 180 * 65536;
  m.fs().ply_fmov_y[0] = 120 * 65536;
  m.fs().player_old_mov = 2;
  m.fs().gchr_move_muki[0] = 0;
  m.joy = kRight;
  m.joyTrg = m.joyNowTrg = 0;
  f().gctrl_player_main(m);
  EXPECT_EQ(m.fs().gchr_x[0], 185);
  EXPECT_EQ(m.fs().cobweb_mag_lock.ptn_mem, 3) << "the web under his feet is kept";
}

TEST_F(CobwebTest, AStepEndOnAWebOfATimedAreaMakesItTremble) {
  two_areas();
  f().pos_cobweb_tcb_get(gl(), 360, 300)->ptn = 6;  // area 1 (untimed) shown too
  struct Case {
    int x, y, timer;
  };
  for (const Case c : {Case{210, 150, Field::kCobwebTimer}, {390, 300, 0}, {60, 60, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    place(0, c.x - 30, c.y - 30);
    gl().fs().ply_act_flg = -1;
    f().player_step_end(gl());
    const COBWEB_TCB* t = f().pos_cobweb_tcb_get(gl(), c.x, c.y);
    EXPECT_EQ(t ? t->timer : 0, c.timer);
  }
  // a hidden web of a timed area stays still
  f().pos_cobweb_tcb_get(gl(), 300, 130)->ptn = static_cast<int8_t>(kNone);
  EXPECT_EQ(f().cobweb_timer_chk(gl(), 300, 130), -1);
  EXPECT_EQ(f().pos_cobweb_tcb_get(gl(), 300, 130)->timer, 0);
}

}  // namespace
