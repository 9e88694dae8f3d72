// The trap's own event on the meadows' script, assembled from its source:
// stepping onto a set trap tells the wait left while it still waits,
// collects an empty trap with its materials, and fights a catch with the
// trap's group before clearing the trap away.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/utc_clock.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/msg_frame.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "tools/script_asm.h"

namespace {

constexpr int kMeadows = 4;
constexpr int kSlot = 2, kTrapX = 600, kTrapY = 1200;
constexpr int kSmallTrap = 45, kHoney = 48;
constexpr int kGroup = 17;

class TrapEventTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    std::string common, meadows;
    for (const auto& s : mhtools::script_sources()) {
      if (s.number == 0) common = s.source;
      if (s.number == kMeadows + 1) meadows = s.source;
    }
    load(common, meadows, kMeadows);
    for (int i = 0; i < 3; ++i) step();
    t.platform.utc_clock().set({2026, 5, 4, 10, 0, 0});
    f().trap_data_init(gl());
    gl().fs().npc_eve_req = -1;  // no character event asked for, as the field keeps it
    own(kSmallTrap, 3);
    own(kHoney, 3);
  }
  Field& f() { return g().field; }
  int16_t& hv(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int have(int item) { return g().party.get_have_item_num(gl(), item, 1, 0); }
  void own(int item, int n) {
    gl().item_chk_cnt = 999;
    g().party.item_chk(gl(), item, 0);
    gl().item_chk_cnt = n;
    g().party.item_chk(gl(), item, 1);
  }
  // A small trap with honey under the player, set now, holding `catch_word`.
  void set_trap(int catch_word) {
    const int map = hv(hensu::kLogicalMap);
    hv(hensu::kTrapDestinations + kSlot) = static_cast<int16_t>(map);
    hv(hensu::kTrapDestinations + 6 + kSlot) = kTrapX;
    hv(hensu::kTrapDestinations + 12 + kSlot) = kTrapY;
    hv(hensu::kTrapData + kSlot) = kSmallTrap;
    hv(hensu::kTrapResults + 6 + kSlot) = kHoney;
    hv(hensu::kTrapResults + kSlot) = static_cast<int16_t>(catch_word);
    const plat::DateTime now = t.platform.utc_now();
    const int parts[6] = {now.second, now.minute, now.hour, now.year, now.month, now.day};
    for (int p = 0; p < 6; ++p) hv(hensu::kTrapData + 6 * (p + 1) + kSlot) = static_cast<int16_t>(parts[p]);
    hv(hensu::kTrapCurrent) = -1;
  }
  // The player steps onto the trap: the field starts the trap's event.
  void step_on() {
    const size_t p = static_cast<size_t>(gl().fs().plyIdx);
    ASSERT_EQ(g().core.Scr_lock_chk(gl()), 0) << "the field is free";
    gl().fs().gchr_x[p] = kTrapX;
    gl().fs().gchr_y[p] = kTrapY;
    f().trap_step_chk(gl());
    ASSERT_EQ(hv(hensu::kEventKind), 45);
  }
  // Runs frames, reading every page on, until the event ends or a message
  // game is asked for; gives the lines of every page shown.
  std::string run_event() {
    std::string shown;
    for (int n = 0; n < 600; ++n) {
      const std::string page = gl().ss().a_msg[0] + "|" + gl().ss().a_msg[1];
      if (page != "|" && shown.find(page) == std::string::npos) shown += page + "\n";
      if (hv(hensu::kEventKind) == 0 && gl().ss().scr_msg_idx == -1 && gl().ss().scr_msg_wait == 0) break;
      if (hv(hensu::kMessageGameState) == 2) break;
      gl().joyTrg = gl().joyCnt = 0;
      if (gl().ss().scr_msg_put_cnt == gl().ss().scr_msg_cnt_max && gl().ss().scr_msg_cnt_max > 0 && n % 2 == 0)
        gl().joyTrg = gl().joyCnt = 0x400;
      step();
      if (gl().not_flip_cnt > 0) --gl().not_flip_cnt;
      draw_message_frame(g(), gl());
    }
    return shown;
  }
};

TEST_F(TrapEventTest, AWaitingTrapTellsItsWaitLeftAndStaysSet) {
  set_trap(kGroup);
  t.platform.utc_clock().advance(65);  // a small trap waits 3 minutes: 1 min 55 s left
  step_on();
  EXPECT_EQ(hv(hensu::kTrapState), 0);
  const std::string shown = run_event();
  EXPECT_NE(shown.find("1分55秒"), std::string::npos) << shown;
  EXPECT_EQ(hv(hensu::kEventKind), 0) << "the event ended";
  EXPECT_EQ(hv(hensu::kTrapDestinations + kSlot), hv(hensu::kLogicalMap)) << "the trap stays set";
  EXPECT_EQ(hv(hensu::kMessageGameState), 0) << "no battle";
}

TEST_F(TrapEventTest, AnEmptyTrapIsCollectedWithItsMaterials) {
  set_trap(0x7FFF | 0x8000);  // nothing caught, the notice already given
  t.platform.utc_clock().advance(180);
  step_on();
  EXPECT_EQ(hv(hensu::kTrapState), 2);
  const std::string shown = run_event();
  EXPECT_NE(shown.find("何も掛かっていなかった"), std::string::npos) << shown;
  EXPECT_EQ(hv(hensu::kTrapDestinations + kSlot), -1) << "the trap was collected";
  EXPECT_EQ(have(kSmallTrap), 4);
  EXPECT_EQ(have(kHoney), 4);
  EXPECT_EQ(hv(hensu::kTrapCurrent), -1);
  EXPECT_EQ(hv(hensu::kMessageGameState), 0) << "no battle";
}

TEST_F(TrapEventTest, ACatchIsFoughtWithTheTrapsGroupAndTheTrapClearedAfter) {
  set_trap(kGroup | 0x8000);
  t.platform.utc_clock().advance(3600);
  step_on();
  EXPECT_EQ(hv(hensu::kTrapState), 1);
  const std::string shown = run_event();
  EXPECT_NE(shown.find("何かが掛かったぞ"), std::string::npos) << shown;
  ASSERT_EQ(hv(hensu::kMessageGameState), 2) << "a battle is asked for";
  EXPECT_EQ(hv(hensu::kMessageGameKind), 0);
  // The battle start takes the trap's group, without the notice bit.
  s().msg_game_ctrl(gl());
  EXPECT_EQ(hv(hensu::kMessageGameParam), kGroup);
  EXPECT_TRUE(gl().trap_btl_set_flg);
  EXPECT_EQ(hv(hensu::kTrapDestinations + kSlot), hv(hensu::kLogicalMap)) << "still set during the battle";
  // The battle ends; the map set-up on the way back forgets the current trap.
  hv(hensu::kMessageGameState) = 1;
  hv(hensu::kTrapCurrent) = -1;
  const std::string after = run_event();
  EXPECT_NE(after.find("片付けた"), std::string::npos) << after;
  EXPECT_EQ(hv(hensu::kEventKind), 0);
  EXPECT_EQ(hv(hensu::kTrapDestinations + kSlot), -1) << "the trap is cleared away";
  EXPECT_EQ(have(kSmallTrap), 3) << "a sprung trap gives nothing back";
  EXPECT_EQ(have(kHoney), 3);
}

}  // namespace
