// Which character stands at a point: box edges, the characters that never
// or always block, the partner, the airship's filter; the front probe's
// choice and the turn of a character spoken to.
#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"

namespace {

class HitTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    gl().fs().eveChrCnt = 3;
    gl().fs().v2_scr_put_dot_size_x[0] = 960;  // one view over the whole map
    gl().fs().v2_scr_put_dot_size_y[0] = 640;
    gl().fs().ply_sub_num = 5;
    place(1, 240, 120);
    gl().fs().gchr_image_num[1] = 3;
    gl().fs().gchr_char_type[1] = 3;
  }
  int at(int x, int y) { return f().chr_hit_chk_sub(gl(), 0, x, y, 0, 0, -1); }
};

TEST_F(HitTest, BoxHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {{240, 120, 1}, {299, 179, 1}, {300, 150, -1}, {260, 180, -1}, {239, 150, -1}};
  for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(HitTest, WhoBlocks) {
  auto& m = gl();
  struct Case {
    const char* what;
    int kind, image, flags, sub;
    int want;
  };
  const Case cases[] = {
      {"hidden", 3, 3, 1 | 0x20, 5, -1},       {"dead", 3, 3, 0x11, 5, -1},
      {"kind 14", 14, 3, 1, 5, -1},             {"invisible kind 3", 3, 0, 1, 5, 1},
      {"the partner", 3, 3, 1, 1, -1},          {"object kind", 2, 3, 1, 5, -1},
  };
  for (const auto& c : cases) {
    m.fs().gchr_char_type[1] = static_cast<int8_t>(c.kind);
    m.fs().gchr_image_num[1] = static_cast<int8_t>(c.image);
    m.fs().gchr_flg[1] = c.flags;
    m.fs().ply_sub_num = c.sub;
    EXPECT_EQ(at(250, 130), c.want) << c.what;
  }
  // The partner blocks when the party is split and the probe asks for it.
  m.fs().gchr_char_type[1] = 3;
  m.fs().gchr_flg[1] = 1;
  m.fs().ply_sub_num = 1;
  m.scr_hensu[hensu::kPlayerActions] = 0x02;
  EXPECT_EQ(f().chr_hit_chk_sub(m, 0, 250, 130, 1, 0, -1), 1);
  EXPECT_EQ(f().chr_hit_chk_sub(m, 0, 250, 130, 2, 0, -1), -1);
  // Flying the airship only kind 10 blocks.
  m.fs().ply_sub_num = 5;
  m.fs().air_ship_ofy = 1;
  m.scr_flg[flg::kVehicle] = 2;
  EXPECT_EQ(at(250, 130), -1);
  m.fs().gchr_char_type[1] = 10;
  EXPECT_EQ(at(250, 130), 1);
}

TEST_F(HitTest, FrontProbeFindsThePersonInFrontAndNotBehind) {
  auto& m = gl();
  place(1, 180, 120);
  m.fs().gchr_spd[0] = 15;
  EXPECT_EQ(f().talk_chk_sub(m, 0, 120, 120, 0, 1, -1, -1), 1) << "the person to the right";
  EXPECT_EQ(f().talk_chk_sub(m, 0, 120, 120, 2, 1, -1, -1), -1) << "nothing to the left";
  place(1, 180, 150);
  EXPECT_EQ(f().talk_chk_sub(m, 0, 120, 120, 0, 1, -1, -1), 1) << "half a cell down still touches";
}

TEST_F(HitTest, TheObjectThePlayerStandsOnIsFound) {
  auto& m = gl();
  m.fs().plyIdx = 0;
  m.fs().gchr_x[0] = m.fs().gchr_y[0] = 120;
  m.fs().gchr_move_muki[0] = 0;
  EXPECT_EQ(f().talk_chk(m), -1) << "nothing under him";
  place(1, 120, 120);
  m.fs().gchr_char_type[1] = 2;  // of the object group, as walk-in markers are
  EXPECT_EQ(f().talk_chk(m), 1) << "a walk-in under him";
  m.fs().gchr_char_type[1] = 3;
  EXPECT_EQ(f().talk_chk(m), -1) << "a person is no walk-in";
}

TEST_F(HitTest, SpokenToCharacterTurnsToThePlayer) {
  auto& m = gl();
  struct Case {
    int px, py, want;
  };
  const Case cases[] = {{120, 120, 2}, {360, 120, 0}, {240, 240, 3}, {240, 0, 1}, {120, 0, 1}, {240, 120, -1}};
  for (const auto& c : cases) {
    place(0, c.px, c.py);
    EXPECT_EQ(f().talk_dir_chk(m, 1, 0), c.want) << c.px << "," << c.py;
  }
  m.fs().gchr_flg[1] |= 0x80;
  EXPECT_EQ(f().talk_dir_chk(m, 1, 0), -1) << "keeps its facing";
}

}  // namespace
