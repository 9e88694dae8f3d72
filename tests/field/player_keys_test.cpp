// The field shortcuts and party keys of the player controller, frame by
// frame with scripted key words: the main menu, save, healing, trap, point-shop and
// mini-map keys (none read while a tap target is set), the healing
// confirmation, separating and rejoining with their cool-down, and the
// party-key mask while something is carried.
#include <string>
#include <tuple>
#include <vector>

#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"
#include "step_fixture.h"

namespace {

constexpr int64_t bit(int k) { return int64_t{1} << k; }
constexpr int64_t kRight = 0x40, kSoft1 = bit(8), kSoft2 = bit(9), kSelect = bit(10);
constexpr int64_t kKey2 = bit(16), kKey3 = bit(17), kKey4 = bit(18), kKey5 = bit(19);
constexpr int64_t kAction = bit(24), kToMember1 = bit(23), kMiniMap = bit(34);

class PlayerKeysTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().eveChrCnt = 2;
    m.fs().gchr_flg[0] = 1 | 0x2000;
    m.fs().gchr_hp[0] = m.fs().gchr_hp[1] = 10;
    m.scr_hensu[hensu::kControlledMember] = 0;
    m.scr_hensu[hensu::kPartyOrder] = 0;
    m.scr_hensu[hensu::kPartyOrder + 1] = 1;
    m.scr_hensu[hensu::kPartyOrder + 2] = -1;
    m.scr_hensu[hensu::kFieldMap] = 4;
    m.fs().ply_sub_num = 1;
    place(1, 400, 400);
    m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
    m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;
    m.fs().npc_eve_req = -1;
    m.ss().scr_msg_idx = -1;
    m.fs().ply_efe_cnt = -1;
    t.g().render.layer_zoom[1] = 1.0f;
    t.g().device.touch_pos_x.fill(-1);  // no finger down
    t.g().device.touch_pos_y.fill(-1);
  }
  // One controller frame; the triggered keys also count as held and added.
  void frame(int64_t trg, int64_t held = 0) {
    auto& m = gl();
    m.joy = held | trg;
    m.joyTrg = trg;
    m.joyAdd = m.joyAddTrg = trg & (kAction | bit(22) | kToMember1 | bit(29));
    m.joyNowTrg = 0;
    m.joyCnt = trg & 0xC9;
    f().gctrl_player_main(m);
  }
  int8_t& sys(int i) { return gl().sys_save[static_cast<size_t>(i)]; }
};

TEST_F(PlayerKeysTest, ShortcutsOpenTheirScreens) {
  struct Case {
    const char* name;
    int64_t key;
    int enable;  // the system byte that must be set, -1 none
  };
  const std::vector<Case> cases = {
      {"menu", kSoft1, -1}, {"save", kKey2, sys::kSaveShortcut}, {"heal", kKey3, sys::kHpShortcut},
      {"trap", kKey4, -1}, {"point shop", bit(15), -1}};
  for (const auto& c : cases) {
    auto& m = gl();
    m.mnuFlg = m.fs().heal_auto_pha = m.fs().map_trap_menu_flg = 0;
    m.sftKeyChg = 0;
    if (c.enable >= 0) {
      sys(c.enable) = 0;
      frame(c.key);
      EXPECT_EQ(m.mnuFlg | m.fs().heal_auto_pha | m.fs().map_trap_menu_flg, 0) << c.name << " while switched off";
      sys(c.enable) = 1;
    }
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = 120;  // a tap target (the player's cell): no shortcut is read
    frame(c.key);
    EXPECT_EQ(m.mnuFlg | m.fs().heal_auto_pha | m.fs().map_trap_menu_flg, 0) << c.name << " with a tap target";
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;  // the tap target is dropped
    frame(0, c.key);  // held only
    EXPECT_EQ(m.mnuFlg | m.fs().heal_auto_pha | m.fs().map_trap_menu_flg, 0) << c.name << " held";
    frame(c.key);
    const std::string n = c.name;
    if (n == "menu") {
      EXPECT_EQ(m.mnuFlg, 0x20);
      EXPECT_EQ(m.scr_hensu[hensu::kContinueX], 120);
      EXPECT_EQ(m.menu_title, "MENU");
    } else if (n == "save") {
      EXPECT_EQ(m.mnuFlg, 0x30);
      EXPECT_EQ(m.selMnu, 12);
      EXPECT_EQ(m.scut_save_flg, 1);
    } else if (n == "heal") {
      EXPECT_EQ(m.fs().heal_auto_pha, 1);
      EXPECT_EQ(m.sftKeyChg, 3) << "the dialog shows Return";
    } else if (n == "trap") {
      EXPECT_EQ(m.fs().map_trap_menu_flg, 1);
      EXPECT_EQ(m.sftKeyChg, 3);
    } else {
      EXPECT_EQ(m.mnuFlg, 0x30);
      EXPECT_EQ(m.selMnu, 11) << "the grid's point-shop entry";
      EXPECT_EQ(m.scut_kakin_flg, 1);
      EXPECT_EQ(m.kakin_shop_flg, 1) << "the point shop is open";
    }
    EXPECT_EQ(m.genFlg, 0) << c.name << ": no walk in that frame";
  }
}

TEST_F(PlayerKeysTest, MiniMapKeyTogglesSmallAndLargeAndWritesTheRecordAtOnce) {
  t.g().shared_data.all_img[57] = 1;
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {2, 1}, {7, 1}};
  for (const auto& [before, after] : cases) {
    sys(sys::kMiniMap) = static_cast<int8_t>(before);
    frame(kMiniMap);
    EXPECT_EQ(sys(sys::kMiniMap), after) << "from " << before;
    std::vector<int8_t> rec(256);
    ASSERT_GT(t.g().device.getRecord(0, rec, 256), 0);
    EXPECT_EQ(rec[sys::kMiniMap], after) << "the record holds the new value";
  }
  t.g().shared_data.all_img[57] = -1;
  frame(kMiniMap);
  EXPECT_EQ(sys(sys::kMiniMap), 1) << "no mini-map image: no toggle";
}

TEST_F(PlayerKeysTest, HealingConfirmationAnswers) {
  // {cursor, trigger, state after}
  const std::vector<std::tuple<int, int64_t, int>> cases = {
      {0, kSelect, 2}, {1, kSelect, 0}, {1, kKey4, 2}, {0, kSoft1, 0}, {0, kKey5, 0}};
  for (const auto& [cursor, key, after] : cases) {
    auto& m = gl();
    m.fs().heal_auto_pha = 1;
    m.selAsk = cursor;
    frame(key);
    EXPECT_GE(m.fs().heal_auto_pha, after) << "cursor " << cursor << " key " << key;
    if (after == 0) {
      EXPECT_EQ(m.fs().heal_auto_pha, 0);
      EXPECT_EQ(m.sftKeyChg, 2) << "the labels come back";
    }
    m.fs().heal_auto_pha = 0;
  }
  gl().fs().heal_auto_pha = 1;
  gl().selAsk = 0;
  frame(kRight);
  EXPECT_EQ(gl().selAsk, 1) << "left and right move the cursor";
}

TEST_F(PlayerKeysTest, WorldMapReturnAsksThenFades) {
  sys(sys::kWorldMapButton) = 1;
  frame(kSoft2);
  EXPECT_EQ(gl().fs().world_map_ret_flg, 1);
  frame(kKey5);
  EXPECT_EQ(gl().fs().world_map_ret_flg, 0);
  frame(kSoft2);
  frame(kSelect);
  EXPECT_EQ(gl().fs().world_map_ret_flg, 2);
  EXPECT_EQ(gl().fs().map_effect_mode, 4);
}

// The right soft key reads "Map" on a field while the first world's ride
// flag is set: on a free frame and again when the question closes.
TEST_F(PlayerKeysTest, MapLabelFollowsTheWorldRideFlag) {
  sys(sys::kWorldMapButton) = 1;
  frame(0);
  EXPECT_EQ(gl().sftKeyChg2, 0);
  gl().scr_flg[flg::kWorldRide] = 1;
  frame(0);
  EXPECT_EQ(gl().sftKeyChg2, 5);
  frame(kSoft2);
  ASSERT_EQ(gl().fs().world_map_ret_flg, 1);
  EXPECT_EQ(gl().sftKeyChg2, 0) << "the question shows no right label";
  frame(kKey5);
  EXPECT_EQ(gl().fs().world_map_ret_flg, 0);
  EXPECT_EQ(gl().sftKeyChg2, 5) << "closing it brings the label back";
}

TEST_F(PlayerKeysTest, RejoinOnlyWithinReachAndTheKeysCoolDown) {
  auto& m = gl();
  // Separate: the partner's place is recorded and it faces down.
  frame(kAction);
  EXPECT_EQ(m.fs().last_sepa_cnt, 7);
  EXPECT_EQ(m.fs().gchr_muki[1], 3);
  m.scr_hensu[hensu::kPlayerActions] = 0x02;  // the split the action starts
  // The partner 60 away (half the Manhattan distance): nothing.
  place(1, 120 + 120, 120);
  for (int i = 0; i < 7; ++i) frame(0);
  EXPECT_EQ(m.fs().last_sepa_cnt, 0);
  frame(kAction);
  EXPECT_EQ(m.scr_hensu[hensu::kPlayerActions] & 0x02, 0x02);
  EXPECT_EQ(m.fs().last_sepa_cnt, 0);
  place(1, 120 + 118, 120);  // 59
  frame(kAction);
  EXPECT_EQ(m.scr_hensu[hensu::kPlayerActions] & 0x02, 0);
  EXPECT_EQ(m.fs().last_sepa_cnt, 7);
  frame(kAction);
  EXPECT_EQ(m.fs().last_sepa_cnt, 6) << "cooling down: the key does nothing";
}

TEST_F(PlayerKeysTest, CarryingMasksThePartyKeys) {
  auto& m = gl();
  m.scr_hensu[hensu::kPlayerActions] = 0x08;
  frame(kAction);
  EXPECT_EQ(m.fs().last_sepa_cnt, 0);
  EXPECT_EQ(m.fs().chg_not_cnt, 4);
  m.scr_hensu[hensu::kPlayerActions] = 0;
  for (int i = 0; i < 4; ++i) frame(kAction);
  EXPECT_EQ(m.fs().last_sepa_cnt, 0) << "four frames after the carry the keys stay dead";
  frame(kAction);
  EXPECT_EQ(m.fs().last_sepa_cnt, 7);
}

TEST_F(PlayerKeysTest, SwitchKeysChangeTheControlledLeadOnlyTowardsTheOther) {
  auto& m = gl();
  // Both leads stand on field 4, place 0.
  m.scr_hensu[hensu::kReturnMap] = m.scr_hensu[hensu::kReturnMap + 1] = 4 * 4 + 0;
  frame(bit(22));  // "to member 0" while member 0 leads: nothing
  EXPECT_EQ(m.fs().gchr_x[0], 120);
  EXPECT_EQ(m.fs().last_sepa_cnt, 0);
  EXPECT_EQ(m.fs().chg_key_flgw, 5) << "the key was taken";
  frame(kToMember1);
  EXPECT_EQ(m.fs().gchr_x[0], 400) << "the two leads trade places";
  EXPECT_EQ(m.fs().gchr_x[1], 120);
  EXPECT_EQ(m.fs().last_sepa_cnt, 6);
  EXPECT_EQ(m.joyTrg | m.joyAddTrg, 0) << "the frame's keys are spent";
  frame(kToMember1);
  EXPECT_EQ(m.fs().gchr_x[0], 400) << "cooling down";
  m.scr_hensu[hensu::kPartyOrder + 1] = 4;  // a second member other than the two leads
  for (int i = 0; i < 6; ++i) frame(0);
  frame(kToMember1);
  EXPECT_EQ(m.fs().gchr_x[0], 400) << "no switch without both leads in the party";
}

}  // namespace
