// A new game's opening state of the saved flags and variables.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "device/device.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

// Starts a game, fills the saved arrays and several work fields with non-default leftovers, and
// then runs game_data_init once before each test. The tests only inspect what that call changed or
// left alone, so a field it forgets shows up with its planted value.
class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    GameLib& gl = t.gl();
    // State left over from an earlier game.
    gl.scr_flg.fill(5);
    gl.scr_hensu.fill(7);
    gl.mem_flg.fill(3);
    gl.mem_hensu.fill(4);
    gl.fs().plyIdx = 9;
    gl.fs().encounter_init_flg = 0;
    gl.fs().ship_chk_cancel = 1;
    gl.bs().keep_data_chk_start = 0;
    gl.fs().gchr_talk_id = 12;
    gl.ply_name_tbl[4] = "kept";
    gl.sys_save[25] = 3;
    t.g().core.exp_event_req_flg = 1;
    t.g().flow.game_data_init(gl);
  }
  int v(int i) { return t.gl().scr_hensu[static_cast<size_t>(i)]; }
  int f(int i) { return t.gl().scr_flg[static_cast<size_t>(i)]; }
  TestGame t{"ja"};
};

TEST_F(NewGameTest, ClearsTheSavedArraysButNotTheLastSaveCopies) {
  GameLib& gl = t.gl();
  EXPECT_EQ(t.g().core.sint_get(gl, gl.scr_hensu, 308), 300);  // the energy pool
  // The samples 307 and 310 lie on either side of the energy pool, so a pool value written too
  // wide would show here.
  for (int i : {0, 1, 100, 307, 310, 2000, 5999}) EXPECT_EQ(v(i), 0) << i;
  for (int i : {0, 139, 141, 1999}) EXPECT_EQ(f(i), 0) << i;
  // 3 and 4 are the values planted in SetUp; the copies of the last save must survive a new game.
  for (int8_t b : gl.mem_flg) ASSERT_EQ(b, 3);
  for (int16_t w : gl.mem_hensu) ASSERT_EQ(w, 4);
}

TEST_F(NewGameTest, StoryStateAndTheStartingMap) {
  struct Case {
    int idx, value;
  };
  // The zeros are real checks too, since these words held 7 before the call.
  const std::vector<Case> vars{{275, 9999}, {293, 9999}, {299, 2}, {260, 2}, {1114, 2}, {312, 1},
                               {88, 0},     {258, -1},   {98, -1}, {393, 0}, {1000, 0}, {59, 0},
                               {762, 111}};
  for (const Case& c : vars) EXPECT_EQ(v(c.idx), c.value) << "v[" << c.idx << "]";
  const std::vector<Case> flags{{140, 0}, {60, 1}, {137, 1}, {177, 1}, {101, 0}};
  for (const Case& c : flags) EXPECT_EQ(f(c.idx), c.value) << "f[" << c.idx << "]";

  // Only party place 1 is filled, with character 0.
  EXPECT_EQ(v(269), 0);
  // An empty place is -1, because 0 is a valid character number.
  for (int i = 270; i <= 274; ++i) EXPECT_EQ(v(i), -1) << i;
}

TEST_F(NewGameTest, CharacterRecords) {
  // Each base starts a run of eight words, one per character, so character 5 has word 519 in the
  // first.
  const std::array<int, 9> equip_bases{514, 522, 3192, 530, 466, 594, 1219, 1227, 1235};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(v(738 + c), c >= 6 ? 1 : 0);  // level value
    // Characters 4..7 have no starting equipment: every place stays empty.
    if (c >= 4) {
      for (int base : equip_bases) EXPECT_EQ(v(base + c), -1) << base;
    }
    // Here the four words of one character lie together: character 2 has 872 to 875.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(v(864 + 4 * c + k), -1);
    for (int i : {538, 984, 992, 784, 768}) EXPECT_EQ(v(i + c), 0) << i;
    EXPECT_EQ(v(792 + c), 100);
    EXPECT_EQ(v(800 + c), 100);
    EXPECT_EQ(v(1013 + c), 2);
    EXPECT_EQ(v(776 + c), 3);
    for (int j = 0; j < 5; ++j) {
      // These tables run the other way, eight characters to a row: j = 1 and c = 2 give word 906.
      EXPECT_EQ(v(896 + 8 * j + c), 0);
      EXPECT_EQ(v(426 + 8 * j + c), 0);
    }
    // No one starts with a skill.
    for (int w = 0; w < 15; ++w) EXPECT_EQ(v(602 + 15 * c + w), 0) << w;
  }
}

TEST_F(NewGameTest, WorkFieldsAndTheSystemRecord) {
  GameLib& gl = t.gl();
  EXPECT_EQ(gl.fs().plyIdx, 0);
  EXPECT_EQ(t.g().core.exp_event_req_flg, 0);
  EXPECT_EQ(gl.fs().encounter_init_flg, 1);
  EXPECT_EQ(gl.fs().ship_chk_cancel, 0);
  EXPECT_EQ(gl.bs().keep_data_chk_start, 1);
  EXPECT_EQ(gl.fs().gchr_talk_id, -1);
  // Only the four party members get default names.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(gl.ply_name_tbl[c], t.g().tables.chr_name(c, t.g().japan)) << c;
  // Planted in SetUp, so this also shows that the name loop stops after character 3.
  EXPECT_EQ(gl.ply_name_tbl[4], "kept");

  // The difficulty byte is cleared and the system record written.
  EXPECT_EQ(gl.sys_save[25], 0);
  std::array<int8_t, 256> rec{};
  // The buffer starts as zeros, so the check on byte 25 proves something only once a record has
  // really been read.
  ASSERT_GT(t.g().device.getRecord(0, rec, static_cast<int>(rec.size())), 0);
  EXPECT_EQ(rec[25], 0);
}

}  // namespace
