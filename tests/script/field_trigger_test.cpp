// The script's side of the field: list characters and warps made and
// removed, box characters made once per map, event starts of talked-to
// characters, map events of the event field-map table, enclosures.
#include <gtest/gtest.h>

#include <vector>

#include "field/field_state.h"
#include "script/script_fixture.h"

#include "core/game_system.h"
#include "field/field.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

constexpr int kAt = 100;

class FieldTriggerTest : public ::testing::Test {
 protected:
  TestGame t{"ja"};
  void SetUp() override {
    t.start();
    gl().ss().scr_size = 0;
    gl().scr_hensu[11] = 200;
  }
  GameLib& gl() { return t.gl(); }
  Script& s() { return t.g().script; }
  void put(const std::vector<int>& b, int at = kAt) {
    for (size_t i = 0; i < b.size(); ++i) gl().ss().scr_data[at + i] = static_cast<int8_t>(b[i]);
  }
  // Little-endian 16-bit words.
  void put_words(const std::vector<int>& w, int at) {
    for (size_t i = 0; i < w.size(); ++i) {
      gl().ss().scr_data[at + 2 * i] = static_cast<int8_t>(w[i] & 0xFF);
      gl().ss().scr_data[at + 2 * i + 1] = static_cast<int8_t>((w[i] >> 8) & 0xFF);
    }
  }
};

TEST_F(FieldTriggerTest, NoEventStartsWhileAnotherRunsOrForOpenedBoxesAndPeople) {
  gl().scr_hensu[15] = kAt;
  put({255, 7, 254});
  gl().fs().gchr_flg[5] = 1;
  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 5, 1));

  gl().scr_hensu[3] = 5;
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 5, 0));
  gl().scr_hensu[3] = 0;
  gl().scr_flg[36] = 1;
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 5, 0));
  gl().scr_flg[36] = 0;
  gl().fs().gchr_flg[5] = 1 | 0x20000000;
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 5, 0));
  gl().fs().gchr_flg[5] = 1;
  gl().fs().gchr_char_type[5] = 1;
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 5, 0));
  gl().fs().gchr_char_type[5] = 0;
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 250, 0));
  EXPECT_EQ(gl().scr_hensu[3], 0);
}

TEST_F(FieldTriggerTest, TalkStartsTheMatchingEventOfTheList) {
  gl().fs().plyIdx = 0;
  gl().fs().gchr_object_x[0] = 120;
  gl().fs().gchr_object_y[0] = 240;
  gl().scr_hensu[15] = kAt;
  // Event 9 for character 4 only, then event 7 for anyone.
  put({255, 9, 237, 4, 255, 7, 254});
  gl().scr_hensu[11] = 0;

  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 3, 1));  // a test changes nothing
  EXPECT_EQ(gl().scr_hensu[3], 0);
  EXPECT_EQ(gl().scr_flg[36], 0);

  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 3, 0));
  EXPECT_EQ(gl().scr_hensu[3], 7);
  EXPECT_EQ(gl().scr_hensu[0], 2);
  EXPECT_EQ(gl().scr_flg[36], 1);
  EXPECT_EQ(gl().fs().eve_chr_num, 3);
  EXPECT_EQ(gl().scr_hensu[10], 3);
  EXPECT_EQ(gl().scr_hensu[294], 120);
  EXPECT_EQ(gl().scr_hensu[295], 240);

  gl().scr_hensu[3] = 0;
  gl().scr_flg[36] = 0;
  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 4, 0));
  EXPECT_EQ(gl().scr_hensu[3], 9);

  // Kind 0 starts nothing; kind 4 without parameters empties them.
  gl().scr_hensu[3] = 0;
  gl().scr_flg[36] = 0;
  put({255, 0, 254});
  EXPECT_FALSE(s().Scr_event_go_chk_sub(gl(), 3, 0));
  put({255, 4, 254});
  gl().fs().makParCnt = 5;
  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 3, 0));
  EXPECT_EQ(gl().scr_hensu[3], 4);
  EXPECT_EQ(gl().fs().makParCnt, 0);
}

TEST_F(FieldTriggerTest, TalkingToABoxStartsTheBoxEventWithItsContent) {
  gl().fs().gchr_image_num[40] = 62;
  gl().fs().gchr_para1[40] = 2;
  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), 40, 0));
  EXPECT_EQ(gl().scr_hensu[3], 13);
  EXPECT_EQ(gl().fs().makParDat[0], 2);
  EXPECT_EQ(gl().fs().makParDat[1], WorldTables::tbox_data[2 * 14 + 3]);
  EXPECT_EQ(gl().fs().makParDat[2], WorldTables::tbox_data[2 * 14 + 4]);
}

TEST_F(FieldTriggerTest, ListCharactersGoWhenTheirBlockStopsMatchingAndBoxesAreMadeOnce) {
  gl().scr_hensu[299] = 1;
  const int boxes = t.g().field.get_map_item_cnt(gl(), 1);
  ASSERT_GT(boxes, 0);
  gl().fs().gchr_flg[0] = 1;
  gl().fs().gchr_flg[1] = 1;
  gl().ss().makFlgCnt = 2;
  gl().fs().makFlgIdx[0] = 0;
  gl().fs().makFlgIdx[1] = kAt;
  s().char_make_ctrl(gl());
  EXPECT_EQ(gl().fs().gchr_flg[0], 0);
  EXPECT_EQ(gl().fs().gchr_flg[1], 1);
  EXPECT_EQ(gl().map_rewrite_flg, 1);
  EXPECT_EQ(gl().fs().itemNumTbxTblMax, boxes);
  EXPECT_EQ(gl().fs().itemNumTbxTbl[0], WorldTables::tbox_data[3]);
  EXPECT_EQ(gl().fs().eveChrCnt, 2 + boxes);

  // The next pass counts the boxes behind the list and makes none again.
  s().char_make_ctrl(gl());
  EXPECT_EQ(gl().fs().eveChrCnt, 2 + boxes);
  EXPECT_EQ(gl().fs().itemNumTbxTblMax, boxes);

  // A map load lets the next map's first pass make its boxes.
  s().scr_init(gl(), 0, 0);
  EXPECT_FALSE(s().gchr_tbox_flg);
  EXPECT_EQ(gl().fs().itemNumTbxTblMax, 0);

  // Nothing in the list and no boxes: nothing is made.
  gl().fs().itemNumTbxTblMax = 0;
  gl().ss().makFlgCnt = 0;
  gl().fs().con_mst_flg = 1;
  s().char_make_ctrl(gl());
  EXPECT_EQ(gl().fs().eveChrCnt, 0);
  EXPECT_EQ(gl().fs().con_mst_flg, 0);
}

TEST_F(FieldTriggerTest, AThinkByteFrom16IsAMoveTypeTheTypeNibbleCannotHold) {
  struct Case {
    int think, move_type;
    int32_t think_bits;  // what the think code adds to gchr_flg
  };
  // Type byte 0xC1: character type 12, move type 1.
  const Case cases[] = {{17, 17, 0}, {19, 19, 0}, {16, 16, 0}, {31, 31, 0}, {5, 1, 0xC0}, {0, 1, 0}, {32, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.think);
    put({255, 67, 3, 0xC1, 4, 5, 0, 1, 1, 0, 0, c.think, 0, 0, 0, 0, 254});
    gl().fs().gchr_flg[1] = 0;
    gl().fs().gchr_flg2[1] = 0;
    gl().ss().makFlgCnt = 2;
    gl().fs().makFlgIdx[0] = 0;
    gl().fs().makFlgIdx[1] = kAt;
    s().char_make_ctrl(gl());
    EXPECT_EQ(gl().fs().gchr_move_type[1], c.move_type);
    EXPECT_EQ(gl().fs().gchr_char_type[1], 12);
    EXPECT_EQ(gl().fs().gchr_flg[1] & ~1, c.think_bits);
    EXPECT_EQ(gl().fs().gchr_x[1], 4 * 60);
  }
}

TEST_F(FieldTriggerTest, WarpBlocksBecomeWarpPointsAndMapWarpsFollowOnce) {
  // Warp block: image 3, facing 1, cell (4, 5), width 52 (120 px, half a
  // cell over), height 2, target cell (7, 8) + (40, 29) px, params 2, -49,
  // name 6, bit 9.
  put({228, 3, 1, 0xD0, 4, 5, 52, 2, 7, 8, 2, 256 - 49, 40, 29, 6, 9, 254});
  gl().fs().map_dat_height[4][5] = 0x13;
  gl().ss().makWorpCnt = 1;
  gl().fs().makWorpIdx[0] = kAt;
  gl().fs().map_cel_size = 60;
  gl().fs().map_worp_cnt = 1;
  gl().fs().map_worp[0] = {2, 3, 1, 1, 1, 0, 10, 11, 0, 3, 1};
  s().worp_make_ctrl(gl());
  EXPECT_EQ(gl().ss().worp_chr_cnt, 2);
  EXPECT_EQ(gl().fs().worp_flg[0], 1);
  EXPECT_EQ(gl().fs().worp_x[0], 4 * 60 + 30);
  EXPECT_EQ(gl().fs().worp_y[0], 5 * 60);
  EXPECT_EQ(gl().fs().worp_atr_size_x[0], 120);
  EXPECT_EQ(gl().fs().worp_atr_size_y[0], 120);
  EXPECT_EQ(gl().fs().worp_height[0], 3);
  EXPECT_EQ(gl().fs().worp_para[0][0], 7 * 60 + 30);
  EXPECT_EQ(gl().fs().worp_para[0][1], 8 * 60 + 15);
  EXPECT_EQ(gl().fs().worp_para[0][3], -49);
  EXPECT_EQ(gl().fs().worp_para_cnt[0], 3);
  EXPECT_EQ(gl().fs().worp_map_name[0], 6);
  EXPECT_EQ(gl().fs().worp_bit_num[0], 9);
  EXPECT_EQ(gl().fs().worp_flg[1], 8);
  EXPECT_EQ(gl().fs().worp_x[1], 120);
  EXPECT_EQ(gl().fs().worp_para[1][0], 600 + 60);
  EXPECT_EQ(gl().fs().worp_para[1][2], 1);
  EXPECT_EQ(gl().fs().worp_target_atr_size_x[1], 180);

  // The block stops matching: the script warp goes, the map warp stays.
  gl().fs().makWorpIdx[0] = 0;
  gl().fs().worp_flg[1] = 8;
  s().worp_make_ctrl(gl());
  EXPECT_EQ(gl().fs().worp_flg[0], 0);
  EXPECT_EQ(gl().map_rewrite_flg, 1);
  EXPECT_EQ(gl().ss().worp_chr_cnt, 2);

  // More warps than the 120 slots: the rest are ignored.
  gl().fs().map_worp_make_flg = 0;
  gl().ss().makWorpCnt = 120;
  for (int i = 0; i < 120; ++i) gl().fs().makWorpIdx[i] = 0;
  s().worp_make_ctrl(gl());
  EXPECT_EQ(gl().ss().worp_chr_cnt, 120);
}

TEST_F(FieldTriggerTest, MapEventsFollowTheirConditionsAndDoneFlags) {
  gl().scr_hensu[299] = 2;
  // Event 3: variable 5 at most 3 (0x0800 | 5, value 3); event 4: flag 70
  // on; then the end of the field's list.
  put_words({3, 0x0800, 0x0005, 0x0003, 0xA5A5, 4, 0x2000, 0x0046, 0xA5A5, 0xFFFF, 0xA5A5}, kAt);
  put({0xFF, 0xFC, 1}, kAt + 22);
  s().make_eve_field_map_tbl(gl(), kAt);
  gl().scr_hensu[5] = 3;
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 3);
  gl().scr_hensu[5] = 4;
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 9999);
  gl().scr_flg[70] = 1;
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 4);
  gl().scr_hensu[5] = 0;
  gl().scr_flg[233] = 1;  // event 3 done
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 4);
  EXPECT_EQ(s().chk_event(gl(), 0, 3), 9999);  // no table for field 3
  EXPECT_EQ(s().chk_event(gl(), 0, 99), 9999);

  // A second build for the same field keeps the first table.
  put_words({0xFFFF, 0xA5A5}, kAt);
  s().make_eve_field_map_tbl(gl(), kAt);
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 4);
  s().eve_field_map_tbl_release(gl());
  EXPECT_EQ(s().chk_event(gl(), 0, 2), 9999);

  // Without a message entry for the event no message starts.
  gl().scr_hensu[306] = kAt;
  EXPECT_FALSE(s().eve_msg_go_chk_sub(gl(), 9999));
  EXPECT_EQ(gl().scr_hensu[278], 9999);
}

TEST_F(FieldTriggerTest, EnclosureHoldsACharacterInsideItsBox) {
  gl().fs().kakoi_cnt = 2;
  gl().fs().kakoi_num[0] = 10;
  gl().fs().kakoi_num[1] = 11;
  gl().fs().gchr_x[11] = 100;
  gl().fs().gchr_y[11] = 200;
  gl().fs().gchr_atr_size_x[11] = 60;
  gl().fs().gchr_atr_size_y[11] = 120;
  gl().fs().gchr_x[10] = 900;
  struct Case {
    int x, y, hit;
  };
  for (const auto& c : {Case{100, 200, 11}, Case{159, 319, 11}, Case{160, 200, -1}, Case{100, 320, -1}, Case{99, 250, -1}}) {
    gl().fs().gchr_x[2] = static_cast<int16_t>(c.x);
    gl().fs().gchr_y[2] = static_cast<int16_t>(c.y);
    EXPECT_EQ(s().kakoi_hit_chk(gl(), 2), c.hit) << c.x << "," << c.y;
  }
  EXPECT_EQ(s().kakoi_hit_chk(gl(), 300), -1);
}

}  // namespace

namespace {

// The interpreter runs the map's character list every frame: the block of
// character 0 holds while flag 20 is set, a warp block while it is clear.
const char* kCommon = R"(
.spill 190 194
@0 start
  goto @entry
@1 entry
  yield
  goto @entry
)";
const char* kMap = R"(
.spill 195 199
@1 entry
  chars @people
  yield
  goto @entry
@2 people
.list chars
  block 5 3 0x10 2 3
  if 241 20 1
  wblock 0 0 0xD0 4 4 1 1 6 6
  if 252 20
.end
)";

class CharListScriptTest : public ScriptFixture {};

TEST_F(CharListScriptTest, TheListFollowsTheFlagEveryFrame) {
  load(kCommon, kMap, 0);
  gl().fs().map_cel_size = 60;
  gl().scr_flg[20] = 1;
  step();
  ASSERT_EQ(gl().ss().makFlgCnt, 1);
  EXPECT_NE(gl().fs().makFlgIdx[0], 0);
  EXPECT_EQ(gl().fs().worp_flg[0], 0);
  // The character (made by the field) goes when the flag is cleared, and
  // the warp point comes.
  gl().fs().gchr_flg[0] = 1;
  gl().scr_flg[20] = 0;
  step();
  EXPECT_EQ(gl().fs().makFlgIdx[0], 0);
  EXPECT_EQ(gl().fs().gchr_flg[0], 0);
  EXPECT_EQ(gl().fs().worp_flg[0], 1);
  EXPECT_EQ(gl().fs().worp_x[0], 240);
  EXPECT_EQ(gl().ss().worp_chr_cnt, 1);
}

}  // namespace
