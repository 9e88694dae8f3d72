// A trap in the meadows on the real game and data set (offscreen): a trap
// is set on the plateau beside the hero, the fake UTC clock runs past its
// wait, the HUD's trap alert shows (kept as trap_alert_en.png), the hero
// walks onto the trap, its event tells of the catch and starts the capture
// battle (fought with the stand-in decision, command input is not built
// yet, and won), and back on the field the trap is cleared away. The catch's page is kept as trap_catch_page_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"
#include "support/battle_stand_in.h"
#include "platform/input_script.h"

namespace {

constexpr int kMeadows = 4;
constexpr int kCellX = 51, kCellY = 3;  // beside the warp's arrival cell (50, 3)
constexpr int kSmallTrap = 45, kHoney = 48;
constexpr int kGroup = 1;

void keys(GSYS& gsys, const std::string& lines) {
  std::string error;
  auto script = plat::InputScript::parse(lines, error);
  if (script) gsys.platform.set_input_script(std::move(*script));
}
std::string at(GSYS& gsys, int later, const std::string& what) {
  return std::to_string(gsys.platform.frames_run() + later) + " " + what + "\n";
}

struct TrapRun {
  offscreen::Shot shot;
  int set_chk = 0, alert_frames = 0, event = 0, after_slot = 0;
  bool caught_text = false, battle = false, collect_text = false, back = false;
};

// How far a run goes: it stops while the alert shows over the trap button,
// once the catch's page is fully shown, or after the battle and the last page.
enum class Until { Alert, CatchPage, End };

TrapRun trap_run(Until until) {
  const bool walk = until != Until::Alert;
  TrapRun out;
  offscreen::NewGame ng;
  bool sent = false, placed = false;
  int stage = 0, town = 0, wait = 0;
  offscreen::GameRun run;
  run.name = until == Until::Alert ? "trap_alert_en" : until == Until::CatchPage ? "trap_catch_page_en" : "trap_catch_en";
  run.lang = "en";
  run.max_frames = 8000;
  int battle_frames = 0;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    if (gsys.game()->gameLibWork.gamPha != pha::kBattle) return;
    stand_in::battle_turn(*gsys.game());
    // The decide key now and then confirms the victory and the results.
    ++battle_frames;
    if (battle_frames % 20 == 0) offscreen::press_next(gsys, "key down a");
    if (battle_frames % 20 == 1) offscreen::press_next(gsys, "key up a");
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.started) return false;
    auto& v = gl.scr_hensu;
    const int slot_map = v[hensu::kTrapDestinations];
    if (stage >= 2) {
      ++wait;
      if (gl.gamPha == pha::kBattle) out.battle = true;
      const std::string page = gl.ss().a_msg[0] + gl.ss().a_msg[1];
      if (page.find("Something is caught") != std::string::npos) out.caught_text = true;
      if (page.find("what is left of the trap") != std::string::npos) out.collect_text = true;
    }
    if (gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = v[hensu::kFieldMap];
    if (!sent) {
      if (map != 2 || ++town < 10) return false;
      offscreen::request_warp(gl, kMeadows, kCellX - 1, kCellY, 0);
      sent = true;
      return false;
    }
    if (map != kMeadows) return false;
    if (!placed) {
      placed = true;
      gl.scr_flg[flg::kNoEncounters] = 1;
      gsys.platform.utc_clock().set({2026, 5, 4, 10, 0, 0});
      g.field.trap_data_init(gl);
      out.set_chk = g.field.trap_data_set_chk(gl, v[hensu::kLogicalMap], kCellX * 60, kCellY * 60);
      g.field.trap_data_set(gl, 0, v[hensu::kLogicalMap], kCellX * 60, kCellY * 60, kSmallTrap, kHoney);
      // Whatever the catch table gave, this trap holds a group.
      v[hensu::kTrapResults] = kGroup;
      v[hensu::kTrapCurrent] = -1;
      gsys.platform.utc_clock().advance(200);  // past the small trap's 3 minutes
      return false;
    }
    switch (stage) {
      case 0:  // the alert bobs over the trap button for a while
        if (g.field.trap_stat_get(gl, 0) == 1) ++out.alert_frames;
        if (out.alert_frames < 30) return false;
        if (!walk) return true;
        keys(gsys, at(gsys, 1, "key down right"));
        stage = 1;
        return false;
      case 1:  // walking right onto the trap
        if (v[hensu::kEventKind] == 0) return ++wait > 300;
        out.event = v[hensu::kEventKind];
        keys(gsys, at(gsys, 1, "key up right"));
        stage = 2, wait = 0;
        return false;
      default:  // pages read on, the battle, the way back and the last page
        if (until == Until::CatchPage && out.caught_text && gl.ss().scr_msg_put_cnt >= gl.ss().scr_msg_cnt_max) return true;
        if ((gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0) && wait % 40 == 39)
          keys(gsys, at(gsys, 1, "key down a") + at(gsys, 3, "key up a"));
        if (out.battle && v[hensu::kEventKind] == 0 && gl.ss().scr_msg_idx == -1 && gl.ss().scr_msg_wait == 0) {
          out.back = true;
          out.after_slot = slot_map;
          return true;
        }
        return wait > 6000;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(TrapCatchRunTest, AReadyTrapRaisesTheAlertOverTheTrapButton) {
  const TrapRun r = trap_run(Until::Alert);
  ASSERT_TRUE(r.shot.img);
  EXPECT_EQ(r.set_chk, -1) << "the plateau offers a trap place";
  EXPECT_GE(r.alert_frames, 30);
  // The red alert tag over the trap button (885, 195), drawn at 60 %.
  int red = 0;
  for (int y = 190; y < 240; ++y)
    for (int x = 880; x < 930; ++x) {
      const offscreen::Px p = r.shot.at(x, y);
      if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
    }
  EXPECT_GT(red, 80) << "the alert tag is drawn";
}

TEST(TrapCatchRunTest, SteppingOnACaughtTrapFightsTheCatchAndClearsTheTrap) {
  const TrapRun r = trap_run(Until::End);
  ASSERT_TRUE(r.shot.img);
  EXPECT_EQ(r.event, 45) << "the trap's own event";
  EXPECT_TRUE(r.caught_text) << "the catch is told";
  EXPECT_TRUE(r.battle) << "the capture battle ran";
  ASSERT_TRUE(r.back) << "the field came back and the event ended";
  EXPECT_TRUE(r.collect_text) << "the trap is cleared away after the battle";
  EXPECT_EQ(r.after_slot, -1) << "the slot is empty again";
}

TEST(TrapCatchRunTest, TheCatchIsToldOnAPageThatFitsItsWindow) {
  const TrapRun r = trap_run(Until::CatchPage);
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.caught_text);
  EXPECT_FALSE(r.battle) << "the battle waits for the page";
}

}  // namespace
