// Treasure-box bits, open pictures and counts; special-character slots and
// the vanishing box countdown.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class TboxTest : public ::testing::Test {
 protected:
  TestGame t{"ja"};
  void SetUp() override { t.start(); }
  GameLib& gl() { return t.gl(); }
  Field& f() { return t.g().field; }
};

TEST_F(TboxTest, BoxBitsFollowTheFieldBases) {
  ASSERT_EQ(f().get_map_item_cnt(gl(), 1), 32);
  f().tbox_open(gl(), 2, 0);  // bit 32
  EXPECT_EQ(gl().scr_hensu[322], 1);
  f().tbox_open(gl(), 3, 1);  // bit 49: field 2's 11 boxes end at 42, field 3 starts at 48
  EXPECT_EQ(gl().scr_hensu[323], 2);
  EXPECT_EQ(f().tbox_open_chk(gl(), 3, 1), 1);
  EXPECT_EQ(f().tbox_open_chk(gl(), 3, 0), 0);
  EXPECT_EQ(f().tbx_open_num_get(gl(), 3), 1);
  f().tbox_close(gl(), 3, 1);
  EXPECT_EQ(gl().scr_hensu[323], 0);
  // Boxes past a field's count and fields without boxes are ignored.
  const int n = f().get_map_item_cnt(gl(), 2);
  f().tbox_open(gl(), 2, n);
  f().tbox_open(gl(), 0, 0);  // the destination screen has none
  f().tbox_open(gl(), 120, 0);
  EXPECT_EQ(f().tbox_open_chk(gl(), 2, n), 0);
  EXPECT_EQ(f().tbox_open_chk(gl(), 0, 0), 0);
  EXPECT_EQ(gl().scr_hensu[322], 1);
  // The old mine's boxes (field 8) come after the tower's: bit 536, word 353.
  f().tbox_open(gl(), 8, 0);
  EXPECT_EQ(gl().scr_hensu[353], 256);
  EXPECT_EQ(f().tbox_open_chk(gl(), 32, 0), 0);
}

TEST_F(TboxTest, CloseAllRequestClosesEveryBoxAtTheNextTest) {
  f().tbox_open(gl(), 1, 3);
  f().tbox_open(gl(), 30, 11);
  gl().scr_hensu[319] = 1;
  EXPECT_EQ(f().tbox_open_chk(gl(), 1, 3), 0);
  EXPECT_EQ(gl().scr_hensu[319], 0);
  EXPECT_EQ(f().tbox_open_chk(gl(), 30, 11), 0);
}

TEST_F(TboxTest, OpenedPictureComesFromTheItemRowOrTheFixedPairs) {
  gl().fs().tboxIdx = 10;
  gl().fs().itemNumTbxTblMax = 2;
  gl().fs().itemNumTbxTbl[0] = 150;  // a weapon: the row 62 -> 63
  gl().fs().itemNumTbxTbl[1] = 465;  // a key item: 94 -> 95
  f().tbx_open_set(gl(), 11);
  EXPECT_EQ(gl().fs().gchr_image_num[11], 95);
  EXPECT_NE(gl().fs().gchr_flg[11] & 0x20000000, 0);
  // Characters without a box row keep the fixed pairs.
  struct Case {
    int now, open;
  };
  for (const auto& c : {Case{62, 63}, Case{64, 65}, Case{70, 0}}) {
    gl().fs().gchr_image_num[40] = static_cast<int8_t>(c.now);
    f().tbx_open_set(gl(), 40);
    EXPECT_EQ(gl().fs().gchr_image_num[40], c.open);
  }
  EXPECT_EQ(f().getClassItemTbxPicChangeTbl(gl(), 0, 1)->picOp, 63);
  EXPECT_EQ(f().getClassItemTbxPicChangeTbl(gl(), 2, 1), nullptr);
  f().tbx_open_set(gl(), 200);  // no such character: nothing
}

TEST_F(TboxTest, DetectorCountsTheClosedBoxesOfTheField) {
  gl().scr_hensu[299] = 2;
  const int n = f().get_map_item_cnt(gl(), 2);
  EXPECT_EQ(f().tbox_closed_num_get(gl()), n);
  f().tbox_open(gl(), 2, 4);
  EXPECT_EQ(f().tbox_closed_num_get(gl()), n - 1);
  EXPECT_EQ(f().map_item_max_get(gl(), 5), 0);
}

TEST_F(TboxTest, PlayRecordTotalLosesSixPerUnsetGroup) {
  for (int i = 85; i <= 89; ++i) gl().scr_flg[i] = 0;
  f().get_map_item_init(gl());
  ASSERT_EQ(t.g().tables.tbox_all_box_cnt, 442);  // every record stands on its map
  EXPECT_EQ(f().get_box_data_cnt(gl()), t.g().tables.tbox_all_box_cnt - 30);
  gl().scr_flg[86] = 1;
  EXPECT_EQ(f().get_box_data_cnt(gl()), t.g().tables.tbox_all_box_cnt - 24);
}

TEST_F(TboxTest, SpecialCharacterSlots) {
  auto& v = gl().scr_hensu;
  v[3736] = 2;
  v[3780] = 7;
  v[3781] = 9;
  v[3740] = 111;
  f().sp_chr_init(gl());
  EXPECT_EQ(v[3736], 0);
  EXPECT_EQ(v[3780], 0);
  EXPECT_EQ(v[3740], 111);  // positions stay
  EXPECT_EQ(f().sp_chr_idx_get(gl(), 0), -1);

  v[3736] = 2;
  v[3780] = 7;
  v[3781] = 9;
  EXPECT_EQ(f().sp_chr_idx_get(gl(), 9), 1);
  EXPECT_EQ(f().sp_chr_idx_get(gl(), 0), -1);
  gl().fs().gchr_x[9] = 420;
  gl().fs().gchr_y[9] = 300;
  gl().fs().gchr_image_num[9] = 33;
  gl().fs().gchr_muki[9] = 2;
  gl().fs().gchr_x[7] = 60;
  f().chr_lift_save(gl(), 0, 0, 9, 1);
  EXPECT_EQ(v[3741], 420);
  EXPECT_EQ(v[3761], 300);
  EXPECT_EQ(v[3801], 33);
  EXPECT_EQ(v[3821], 2);
  EXPECT_EQ(v[3740], 111);
  f().chr_lift_save(gl(), 0, 0, 0, 0);
  EXPECT_EQ(v[3740], 60);
}

TEST_F(TboxTest, VanishingBoxBlinksInItsLastFramesThenGoes) {
  gl().fs().gchr_flg[30] = 1;
  gl().fs().gchr_think_cnt[30] = 7;
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    f().tbox_tmp_think(gl(), 30);
    seen += (gl().fs().gchr_flg[30] & 0x10) ? 'R' : (gl().fs().gchr_flg[30] & 0x20) ? 'h' : 's';
  }
  // counts 6, 5, 4, 3, 2, 1, 0 (hidden and removed), then nothing more
  EXPECT_EQ(seen, "sshshsRR");
  EXPECT_NE(gl().fs().gchr_flg[30] & 0x20, 0);
}

}  // namespace
