// The action key from Space through the key dispatch: a short press lifts
// the pot in front and a second one throws it, a 20-frame hold gives the
// party's action key once, and the HUD's test of whether an action is
// possible agrees with the action key's own choice.
#include <vector>

#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "field/step_fixture.h"

namespace {
using plat::Key;

constexpr int kActs = hensu::kPlayerActions, kPot = 2;
constexpr int64_t kPartyKey = int64_t{1} << 24;

class ActionKeyTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    set_up_pot_scene();  // the pot (kPot) is right of the player, who faces it
    auto& m = gl();
    m.fs().gchr_muki[0] = m.fs().gchr_move_muki[0] = 0;
    d().icade_btn_data_init();
    d().icade_joy_data_work_set();
    in().begin_frame();
  }
  plat::InputState& in() { return t.platform.input(); }
  Device& d() { return t.g().device; }
  // One frame: the HUD asks for the action key, the pad step reads Space
  // into the key word and the dispatch acts on it with this talk target.
  void frame(bool space, int target) {
    auto& m = gl();
    in().set_key(Key::Space, space);
    d().act_key_req = 1;
    m.joy = m.joyTrg = m.joyNowTrg = m.joyAdd = m.joyAddTrg = 0;
    d().dim_key_move_ctrl();
    f().player_talk_keys(m, target);
    in().begin_frame();
  }
  void finish_action() {
    for (int i = 0; i < 80 && gl().fs().ply_act_flg >= 1; ++i) f().ply_act_go(gl(), kPot);
  }
};

TEST_F(ActionKeyTest, ATapOfSpaceLiftsThePotInFrontAndTheNextThrowsIt) {
  auto& m = gl();
  frame(true, kPot);
  frame(true, kPot);
  EXPECT_EQ(m.fs().ply_act_flg, -1) << "nothing happens while it is held";
  frame(false, kPot);
  EXPECT_EQ(m.fs().ply_act_flg, 3) << "the release lifts";
  EXPECT_EQ(m.fs().ply_act_num, kPot);
  finish_action();
  EXPECT_EQ(m.scr_hensu[kActs] & 0x08, 0x08) << "carried";
  frame(true, -1);
  frame(false, -1);
  EXPECT_EQ(m.fs().ply_act_flg, 7) << "thrown sideways, on its arc";
  EXPECT_EQ(m.scr_hensu[kActs] & 0x0C, 0);
}

TEST_F(ActionKeyTest, HoldingSpaceTwentyFramesGivesThePartyKeyOnce) {
  auto& m = gl();
  std::vector<int> party_frames;
  for (int i = 1; i <= 30; ++i) {
    frame(true, -1);
    if ((m.joy & kPartyKey) != 0) party_frames.push_back(i);
  }
  EXPECT_EQ(party_frames, std::vector<int>{20});
  frame(false, -1);
  EXPECT_EQ(m.fs().ply_up_cnt, 0);
}

TEST_F(ActionKeyTest, TheHudsTestAgreesWithTheActionKeysChoice) {
  struct Case {
    const char* what;
    int target, muki, plyIdx, acts, weight;
    int partner_x, partner_y;
    bool possible;
  };
  const Case cases[] = {
      {"the pot in front", kPot, 0, 0, 0, 1, 420, 420, true},
      {"nothing in front, the partner away", -1, 0, 0, 0, 1, 420, 420, false},
      {"nothing in front, the partner close below", -1, 0, 0, 0, 1, 120, 180, true},
      {"a pot of weight digit 0 is no candidate", kPot, 0, 0, 0, 10, 420, 420, false},
      {"member 1 in control", kPot, 0, 1, 0, 1, 420, 420, false},
      {"the pot carried", -1, 0, 0, 0x08, 1, 420, 420, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& m = gl();
    m.fs().gchr_muki[0] = m.fs().gchr_move_muki[0] = static_cast<int8_t>(c.muki);
    m.fs().plyIdx = static_cast<int8_t>(c.plyIdx);
    m.scr_hensu[kActs] = static_cast<int16_t>(c.acts);
    m.fs().ply_act_num = c.acts != 0 ? kPot : -1;
    m.fs().gchr_weight[kPot] = static_cast<int8_t>(c.weight);
    place(1, c.partner_x, c.partner_y);
    const bool possible = f().ply_act_possible(m, c.target);
    EXPECT_EQ(possible, c.possible);
    // ply_act_chk changes state: it is asked last.
    const int who = f().ply_act_who(m, c.target);
    EXPECT_EQ(possible, c.plyIdx == 0 && f().ply_act_chk(m, who) >= 1);
  }
}

}  // namespace
