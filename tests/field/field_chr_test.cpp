// Field characters: creation from the script's table, the controlled
// member's placement, the record operations, the y-sorted and mirrored
// drawing, the animation counter and the balloons.
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

// Starts a fresh game for each test, creates characters through the field's own calls and compares
// the resulting records, script variables or drawing log with worked values. Records are parallel
// arrays indexed by character number, so a test can create one, change a single entry and run the
// operation under test on it. The drawing fixture adds a view and a log that the draw calls fill,
// so picture order and attributes are checked without looking at pixels. The game has to be
// started before any state is set, and a view set up before anything is drawn.
class FieldChrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().fs().plyIdx = 0;
    gl().scr_hensu[hensu::kFieldMap] = 2;
    // Four moves to a 60-pixel cell make a step of 15 pixels, the grid the controlled member is
    // placed on.
    t.g().tables.cel_move_cnt = 4;
    f().gctrl_gchr_init(gl());
    f().gchr_init(gl());
  }
  // A person (image 3) from the table with the given extras.
  void make(int num, int x, int y, int alp = 0, int def2 = 0, int spd = 0, int type = 0, int move = 0,
            int think = 0, int image = 3, int muki = 3, int w = 1, int h = 1) {
    // The argument order differs from the helper's: def2 and spd come right after the box size and
    // serve as the x and y placement codes, while the opacity code sits near the end.
    f().gchr_Chara(gl(), num, x, y, image, muki, type, move, 0, w, h, def2, spd, think, 0, alp, 0, 0);
  }
  Field& f() { return t.g().field; }
  GameLib& gl() { return t.gl(); }
  TestGame t;
};

TEST_F(FieldChrTest, OpacityCodesAndTheShadowBit) {
  struct Case {
    int code, alpha;
    bool no_shadow;
  };
  // Code 0 means fully opaque, so 1 stands for invisible. Codes above 100 also set the no-shadow
  // bit, and the results match the code less 100: 150 gives 50, 101 gives 1 and so 0, and 250
  // leaves 150, held at 100.
  const Case cases[] = {{0, 100, false},  {1, 0, false},   {50, 50, false},
                        {150, 50, true},  {101, 0, true},  {250, 100, true}};
  for (const Case& c : cases) {
    make(5, 2, 2, c.code);
    EXPECT_EQ(gl().fs().gchr_alpha[5], c.alpha) << c.code;
    EXPECT_EQ((gl().fs().gchr_flg[5] & 0x40000000) != 0, c.no_shadow) << c.code;
    // Clears the flags so that a shadow bit from this case cannot carry into the next.
    gl().fs().gchr_flg[5] = 0;
  }
}

TEST_F(FieldChrTest, PlacementCodesMoveOrOffsetTheCharacter) {
  // Code 100 shifts x itself, 2 * 60 + 100 = 220, and the creation position includes the shift.
  // Code 101 leaves y at 3 * 60 = 180 and puts the 1 above 100 into the drawing offset.
  make(5, 2, 3, 0, 100, 101);
  EXPECT_EQ(gl().fs().gchr_x[5], 120 + 100);
  EXPECT_EQ(gl().fs().gchr_ofs_x[5], 0);
  EXPECT_EQ(gl().fs().gchr_y[5], 180) << "101 leaves y on the cell";
  EXPECT_EQ(gl().fs().gchr_ofs_y[5], 1);
  EXPECT_EQ(gl().fs().gchr_make_x[5], 220);
  EXPECT_EQ(gl().fs().gchr_atr_size_x[5], 60);
  EXPECT_TRUE(f().gchr_chk_life(gl(), 5));
}

TEST_F(FieldChrTest, SpecialsTemplatesAndThinkCodes) {
  // Type 5 with move kind 5 is rewritten on creation: the kind moves to gchr_spc, and type and
  // move type become 4 and 1.
  make(6, 1, 1, 0, 0, 0, 5, 5);
  EXPECT_EQ(gl().fs().gchr_char_type[6], 4);
  EXPECT_EQ(gl().fs().gchr_move_type[6], 1);
  EXPECT_EQ(gl().fs().gchr_spc[6], 5);
  EXPECT_EQ(gl().scr_hensu[hensu::kSpecialCount], 1) << "entered into the special slots";
  EXPECT_EQ(gl().scr_hensu[hensu::kSpecialChara], 6);
  make(7, 1, 1, 0, 0, 0, 5, 7);
  EXPECT_EQ(gl().fs().gchr_char_type[7], 5) << "kind 7 stays a type-5 character";

  // Two templates are made so that the index can be seen to keep the first one, 30, and not the
  // latest.
  make(30, 1, 1, 0, 0, 0, 13, 1);
  make(40, 1, 1, 0, 0, 0, 13, 1);
  EXPECT_EQ(gl().fs().mst_chr_idx, 30);
  EXPECT_FALSE(f().gchr_chk_life(gl(), 40)) << "templates are created removed";
  EXPECT_EQ(gl().fs().gchr_char_type[40], 2);

  make(8, 1, 1, 0, 0, 0, 0, 0, 5);
  EXPECT_EQ(gl().fs().gchr_flg[8] & 0xC0, 0xC0);
  EXPECT_EQ(gl().fs().gchr_flg2[8], 8);
  make(9, 1, 1, 0, 0, 0, 0, 0, 9);
  EXPECT_EQ(gl().fs().gchr_flg[9], 1) << "a think code past the table adds nothing";

  // Valid numbers run from 0 to 199. Record 199 is checked because a number clamped to the end
  // would have landed there.
  make(200, 1, 1);
  make(-1, 1, 1);
  EXPECT_EQ(gl().fs().gchr_flg[199], 0) << "numbers outside the record create nothing";
}

TEST_F(FieldChrTest, AMovedSpecialCharacterAsksForTheContinueSave) {
  make(6, 4, 5, 0, 0, 0, 5, 5);  // a pushable block, kept in the special slots
  // Writes the block's present state to its variables; the check then compares the record with
  // them.
  f().sp_chr_save(gl(), 2, 0);
  EXPECT_EQ(t.g().device.sp_chr_save_chk(gl()), 0) << "where its variables say";
  struct Case {
    const char* what;
    void (*change)(GameLib&);
  };
  // Each entry alters one saved property, so a comparison that left out any of the four would fail
  // under its own name. The mask keeps the facing within 0 to 3.
  const Case cases[] = {
      {"pushed right", [](GameLib& m) { m.fs().gchr_x[6] = static_cast<int16_t>(m.fs().gchr_x[6] + 60); }},
      {"pushed down", [](GameLib& m) { m.fs().gchr_y[6] = static_cast<int16_t>(m.fs().gchr_y[6] + 60); }},
      {"turned", [](GameLib& m) { m.fs().gchr_muki[6] = static_cast<int8_t>((m.fs().gchr_muki[6] + 1) & 3); }},
      {"another picture", [](GameLib& m) { m.fs().gchr_image_num[6] = static_cast<int8_t>(m.fs().gchr_image_num[6] + 1); }},
  };
  for (const auto& c : cases) {
    // Saves again before each change; otherwise the previous difference would still be there and
    // hide a property that is not compared.
    f().sp_chr_save(gl(), 2, 0);
    c.change(gl());
    EXPECT_EQ(t.g().device.sp_chr_save_chk(gl()), 1) << c.what;
  }
  // The last change is still unsaved, so the 0 below can only come from the empty slot count.
  gl().scr_hensu[hensu::kSpecialCount] = 0;
  EXPECT_EQ(t.g().device.sp_chr_save_chk(gl()), 0) << "no tracked slot";
}

TEST_F(FieldChrTest, ControlledMemberWalksInAndSnapsToTheStepGrid) {
  struct Case {
    int walk, muki, dx, dy;
  };
  // With a walk count of 8 the member starts two cells behind the target, against the facing:
  // facing 0 looks right, so x is 300 - 120 = 180. A count of 3 leaves it on the cell.
  const Case cases[] = {{8, 0, -120, 0}, {8, 2, 120, 0}, {8, 3, 0, -120}, {8, 1, 0, 120}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    gl().fs().worpWalk = static_cast<int8_t>(c.walk);
    make(0, 5, 5, 0, 0, 0, 0, 0, 0, 1, c.muki);
    EXPECT_EQ(gl().fs().gchr_x[0], 300 + c.dx) << c.walk << "/" << c.muki;
    EXPECT_EQ(gl().fs().gchr_y[0], 300 + c.dy) << c.walk << "/" << c.muki;
    EXPECT_EQ(gl().fs().gchr_flg[0] & 0x6000, 0x6000);
    EXPECT_EQ(gl().fs().ply_sub_num, 199);
  }
  gl().fs().worpWalk = 0;
  // The position is rounded down to a whole step: 60 / 4 = 15 turns 107 into 105, and 60 / 6 = 10
  // turns it into 100.
  for (auto [cel, expect] : {std::pair{4, 105}, {6, 100}}) {
    t.g().tables.cel_move_cnt = static_cast<int16_t>(cel);
    gl().fs().chr_make_pos_typ = 1;
    gl().fs().worpPosX = 107;
    gl().fs().worpPosY = 60;
    f().gctrl_play_make(gl(), 0);
    EXPECT_EQ(gl().fs().gchr_x[0], expect) << cel;
    // The fine position is 16.16 fixed point and must agree with the snapped pixel position, or
    // the next move would start elsewhere.
    EXPECT_EQ(gl().fs().ply_fmov_x[0], expect * 65536);
    EXPECT_EQ(gl().scr_hensu[hensu::kReturnX], expect);
  }
}

TEST_F(FieldChrTest, ResetReturnsToTheCreationStateButKeepsTheHeight) {
  make(5, 2, 2, 0, 0, 0, 0, 0, 0, 3, 1);
  gl().fs().gchr_x[5] = 500;
  gl().fs().gchr_muki[5] = 2;
  gl().fs().gchr_z[5] = 4096 * 3;
  f().gchr_Reset(gl(), 5);
  EXPECT_EQ(gl().fs().gchr_x[5], 120);
  EXPECT_EQ(gl().fs().gchr_object_x[5], 120);
  EXPECT_EQ(gl().fs().gchr_muki[5], 1);
  EXPECT_EQ(gl().fs().gchr_z[5], 4096 * 3);
  // Bit 0x10 marks a record as removed, even though its other data is still in place.
  gl().fs().gchr_flg[5] |= 0x10;
  EXPECT_FALSE(f().gchr_chk_life(gl(), 5));
}

// Each moving floor keeps three words of its own, in words no other record
// uses (the special characters' slots start at kSpecialX); past the
// reserved words a floor has no record.
TEST(FloorRecords, ThreeWordsAFloorInsideTheirOwnRange) {
  EXPECT_EQ(FieldChr::floor_record(0), hensu::kFloorRecords);
  EXPECT_EQ(FieldChr::floor_record(1), hensu::kFloorRecords + 3) << "neighbouring floors do not share words";
  const int last = hensu::kFloorRecordWords / 3 - 1;
  // The last floor's third word must be the last reserved word, which also requires the reserved
  // count to be a multiple of 3.
  EXPECT_EQ(FieldChr::floor_record(last) + 2, hensu::kFloorRecords + hensu::kFloorRecordWords - 1);
  EXPECT_EQ(FieldChr::floor_record(last + 1), -1);
  EXPECT_EQ(FieldChr::floor_record(-1), -1);
  // The two ranges are apart if the floors end before the special slots begin or start at least
  // 100 words after that point.
  const bool clear_of_specials = hensu::kFloorRecords + hensu::kFloorRecordWords <= hensu::kSpecialX ||
                                 hensu::kFloorRecords >= hensu::kSpecialX + 100;
  EXPECT_TRUE(clear_of_specials);
  EXPECT_EQ(FieldChr::floors_before_map(0), 0);
}

TEST_F(FieldChrTest, AnimationCounterWrapsAndRestartsOnAMissingFrame) {
  make(5, 2, 2);
  gl().image_ptn[3] = 49;
  gl().fs().gchr_ptn_cnt[5] = 22;
  gl().fs().gchr_flg[5] |= 0x1000000;
  f().gchr_ptn_add(gl(), 5, 1);
  EXPECT_EQ(gl().fs().gchr_ptn_cnt[5], 0);
  // Bit 0x40 is one of the two that think code 5 sets on creation.
  gl().fs().gchr_flg[5] |= 0x40;
  gl().fs().gchr_ptn_cnt[5] = 5;
  f().gchr_ptn_add(gl(), 5, 1);
  EXPECT_EQ(gl().fs().gchr_ptn_cnt[5], 5) << "frozen";
}

// ---- drawing -------------------------------------------------------------------------------

class FieldChrDrawTest : public FieldChrTest {
 protected:
  void SetUp() override {
    FieldChrTest::SetUp();
    gl().fs().map_cel_size = 60;
    gl().fs().map_put_size_x = 16;
    gl().fs().map_put_size_y = 11;
    gl().fs().map_size_x = 40;
    gl().fs().map_size_y = 30;
    gl().scr_hensu[hensu::kViewCount] = 0;
    // Runs after the map and view sizes are set. The scroll is zeroed afterwards, so logged
    // positions equal map positions: cell 6 is logged as x 360.
    f().map_view_setup(gl());
    gl().fs().scr_x = gl().fs().scr_y = 0;
    for (int i = 1; i <= 57; ++i) gl().image_ptn[static_cast<size_t>(i)] = 49;
    f().chr_draw_log = &log;
  }
  std::vector<int> drawn_order() {
    std::vector<int> ys;
    for (const auto& d : log) ys.push_back(d.y);
    return ys;
  }
  std::vector<FieldChrDraw::ChrDraw> log;
};

// The expected order is 4, 0, 3, 2, 1. Character 4 has the largest y, 480, yet goes first because
// its box is wider than a cell.
TEST_F(FieldChrDrawTest, MainPassSortsByYAndDrawsWideBoxesFirst) {
  gl().fs().eveChrCnt = 5;
  make(1, 3, 5);                                   // y 300
  make(2, 4, 4);                                   // y 240
  make(3, 5, 4);                                   // y 240, a higher number: drawn first of the two
  make(4, 6, 8, 0, 0, 0, 0, 0, 0, 3, 3, 2, 1);     // a 120-px box far down: beneath all
  make(0, 2, 2);
  gl().fs().worpWalk = 0;
  gl().fs().scr_x = gl().fs().scr_y = 0;  // the hero's placement asks for the view anew; keep it at the origin
  f().char_disp(gl());
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].x, 360) << "the wide box goes first";
  EXPECT_EQ(log[1].y, 120);
  EXPECT_EQ(log[2].x, 300) << "equal y keeps the higher number first";
  EXPECT_EQ(log[3].x, 240);
  EXPECT_EQ(log[4].y, 300);
}

TEST_F(FieldChrDrawTest, FacingRightMirrorsAndBlinkingSkipsEvenFrames) {
  gl().fs().eveChrCnt = 3;
  make(1, 3, 3, 0, 0, 0, 0, 0, 0, 3, 0);
  f().gchr_disp(gl(), 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].trans_mode, 4);
  EXPECT_TRUE(log[0].kage);
  log.clear();
  // The angle is combined with the mirror value: 4 for facing right and 2 here give 6.
  gl().fs().gchr_ang[1] = 2;
  f().gchr_disp(gl(), 1);
  EXPECT_EQ(log.at(0).trans_mode, 6);
  EXPECT_EQ(gl().trans_mode, 0) << "reset after each character";
  log.clear();
  make(2, 4, 4, 0, 0, 0, 0, 0, 2);  // think code 2: blinks
  gl().sysTim = 10;
  f().gchr_disp(gl(), 2);
  EXPECT_TRUE(log.empty());
  gl().sysTim = 11;
  f().gchr_disp(gl(), 2);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(FieldChrDrawTest, ZoomOpacityFollowsTheFieldLayer) {
  make(1, 3, 3, 0, 0, 0, 0, 0, 7);
  // The opacities fit 10 plus 200 per unit of zoom above 1, held at 100: 1.25 gives 60, and 1.5
  // would give 110.
  for (auto [zoom, alpha] : {std::pair{1.0f, 10}, {1.25f, 60}, {1.5f, 100}}) {
    log.clear();
    t.g().render.layer_zoom[1] = zoom;
    f().gchr_disp(gl(), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].alpha, alpha) << zoom;
  }
  t.g().render.layer_zoom[1] = 1.0f;
}

TEST_F(FieldChrDrawTest, BalloonLifetimesAndEventBalloons) {
  make(1, 3, 3);
  gl().fs().gchr_fuk[1] = 2;
  gl().fs().gchr_fuk_mode[1] = 3;
  for (int i = 0; i < 3; ++i) f().fukidasi_ctrl(gl(), 100);
  EXPECT_EQ(gl().fs().gchr_fuk[1], 2);
  f().fukidasi_ctrl(gl(), 100);
  EXPECT_EQ(gl().fs().gchr_fuk[1], -1) << "lifetime 3 ends on the fourth tick";
  gl().fs().gchr_fuk[1] = 2;
  gl().fs().gchr_fuk_mode[1] = -2;
  for (int i = 0; i < 10; ++i) f().fukidasi_ctrl(gl(), 100);
  EXPECT_EQ(gl().fs().gchr_fuk[1], 2) << "-2 stays";
  // The value 254 ends even a balloon that ordinary ticks leave alone.
  f().fukidasi_ctrl(gl(), 254);
  EXPECT_EQ(gl().fs().gchr_fuk[1], -1) << "the new-page clear ends it";

  // The event number selects the variable: event 5 reads kBoardChanged + 5, where 0 means no
  // balloon.
  gl().fs().gchr_eve[1] = 5;
  gl().scr_hensu[hensu::kBoardChanged + 5] = 0;
  EXPECT_EQ(f().check_up_ptn(gl(), 1), -1);
  gl().scr_hensu[hensu::kBoardChanged + 5] = 3;
  EXPECT_EQ(f().check_up_ptn(gl(), 1), 3);
  EXPECT_EQ(FieldChrDraw::get_distance(0, 0, 3, 4), 5);
  // The distance is cut to a whole number: the root of 2, about 1.41, becomes 1.
  EXPECT_EQ(FieldChrDraw::get_distance(0, 0, 1, 1), 1);
}

TEST_F(FieldChrDrawTest, ProximityBalloonPopsUpInsideItsRange) {
  gl().fs().eveChrCnt = 2;
  make(0, 2, 2);
  make(1, 2, 2, 0, 0, 0, 0, 0, 6);
  // The range ends just below two cells: 119 pixels pops the balloon up and 120 does not.
  gl().fs().gchr_x[1] = static_cast<int16_t>(gl().fs().gchr_x[0] + 119);
  f().fukidasi_draw(gl());
  EXPECT_EQ(gl().fs().gchr_fuk_move_cnt[1], 12);
  gl().fs().gchr_x[1] = static_cast<int16_t>(gl().fs().gchr_x[0] + 120);
  f().fukidasi_draw(gl());
  EXPECT_EQ(gl().fs().gchr_fuk_move_cnt[1], 0);
}

TEST_F(FieldChrDrawTest, CharacterCountsPastTheRecordAreBounded) {
  // The count exceeds the 200 records, so the loops must stop at the record's end yet still reach
  // 199, the one character that exists.
  gl().fs().eveChrCnt = 250;
  make(199, 3, 3);
  f().char_disp(gl());
  f().fukidasi_draw(gl());
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
