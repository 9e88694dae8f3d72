// The front probe's tile modes: the tile code at a point (down to 59 px
// left of the map), the special tiles that need a run of corners from the
// first, the step tiles near the box centre, and the examined position of
// water under the box (its own position, or one axis snapped to the grid).
#include <tuple>
#include <vector>

#include "field/field_state.h"
#include "step_fixture.h"

namespace {

constexpr int kWater = 25, kSlide = 35, kStep = 45;

class FrontProbeTilesTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().atrWlk[21] = 20;  // water 20..29, special tiles 30..39, step tiles 40..49
    m.fs().atrWlk[3] = 29;
    m.fs().atrWlk[5] = 39;
    m.fs().atrWlk[7] = 49;
  }
  void cell(int x, int y, int code) { gl().fs().map_data[x][y] = static_cast<int16_t>(code); }
  // The probe of mode t for character 0 at (x, y) facing muki.
  int probe(int x, int y, int muki, int t) {
    place(0, x, y);
    gl().fs().gchr_muki[0] = static_cast<int8_t>(muki);
    return f().talk_chk_sub(gl(), 0, x, y, muki, t, -1, -1);
  }
};

TEST_F(FrontProbeTilesTest, SpecialTilesNeedARunOfCornersFromTheFirst) {
  // {box x, facing, special-tile cell x, answer}
  const std::vector<std::tuple<int, int, int, int>> cases = {
      {120, 0, 2, kSlide},  // all four corners on it, facing right
      {150, 1, 2, kSlide},  // facing up: corners 0 and 2 on it are enough
      {150, 0, 2, -1},      // facing right the two on it are not four
      {150, 1, 3, -1},      // the run does not start at the first corner
  };
  for (const auto& [x, muki, cx, answer] : cases) {
    cell(2, 2, 1);
    cell(3, 2, 1);
    cell(cx, 2, kSlide);
    EXPECT_EQ(probe(x, 120, muki, 99), answer) << "x " << x << " facing " << muki << " tile " << cx;
  }
}

TEST_F(FrontProbeTilesTest, ProbeJustLeftOfTheMapTestsColumnZero) {
  cell(0, 2, kSlide);
  EXPECT_EQ(probe(-59, 120, 0, 99), kSlide);
  EXPECT_EQ(probe(-60, 120, 0, 99), -1) << "a corner 60 px left of the map is skipped";
}

TEST_F(FrontProbeTilesTest, StepTilesAnswerOnlyNearTheBoxCentre) {
  cell(2, 2, kStep);
  EXPECT_EQ(probe(120, 105, 0, 99), kStep);
  EXPECT_EQ(probe(120, 120, 0, 99), kStep);
  EXPECT_EQ(probe(150, 120, 0, 99), -1) << "30 px off the cell centre";
  EXPECT_EQ(probe(120, 140, 0, 99), -1) << "the box's lower part is 35 px below";
}

TEST_F(FrontProbeTilesTest, ExaminedWaterPosition) {
  auto& m = gl();
  // The box wholly on water: the examined position is the player's own.
  cell(2, 2, kWater);
  cell(3, 2, kWater);
  EXPECT_EQ(probe(150, 120, 1, 3), kWater);
  EXPECT_EQ(m.fs().chr_eve_pos_x, 150);
  EXPECT_EQ(m.fs().chr_eve_pos_y, 120);
  EXPECT_EQ(m.fs().worp_on_flg, 1);
  // Facing right with water in the right column only: x snaps to the
  // column the box's right edge is in, y stays.
  cell(2, 2, 1);
  cell(3, 1, kWater);
  EXPECT_EQ(probe(150, 90, 0, 3), kWater);
  EXPECT_EQ(m.fs().chr_eve_pos_x, 180);
  EXPECT_EQ(m.fs().chr_eve_pos_y, 90);
  // No water near the box: nothing.
  cell(3, 1, 1);
  cell(3, 2, 1);
  EXPECT_EQ(probe(150, 90, 0, 3), -1);
}

}  // namespace
