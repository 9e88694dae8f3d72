// The cave's floor switch on the real renderer (offscreen, Mesa's software
// renderer), walked with the arrow keys: the boulder in the east passage
// answers a talk with a hint; the hero walks down onto the switch in the
// middle room, the boulder rolls away with a message, the plate stays
// down, stepping off starts no second message, the passage lets the hero
// through, and after leaving and coming back the boulder is still gone. Keeps the picture of the pressed switch
// and the open passage as cave_switch_en.png, and the message as
// cave_switch_msg_en.png, in the test's working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"
#include "script/script.h"

namespace {

constexpr int kCave = 5;
constexpr int kSwitchUp = 6, kSwitchDown = 7, kBoulder = 8;
constexpr int kSwitchX = 31, kSwitchY = 17, kBoulderX = 34, kBoulderY = 15;

// Queues input lines, each `delay` frames after the one before, from the
// next frame on.
void keys(GSYS& gsys, std::initializer_list<const char*> lines, int delay = 2) {
  long f = gsys.platform.frames_run() + 1;
  std::string text;
  for (const char* l : lines) {
    text += std::to_string(f) + " " + l + "\n";
    f += delay;
  }
  std::string error;
  auto script = plat::InputScript::parse(text, error);
  ASSERT_TRUE(script) << error;
  gsys.platform.set_input_script(std::move(*script));
}

TEST(CaveSwitchScreenshotTest, FloorSwitchRollsTheBoulderAwayForGood) {
  offscreen::FieldRun fr;

  int stage = 0, wait = 0, msg_frames = 0, field_frames = 0, messages = 0;
  int pressed_at_y = -1, on_switch_state = -1, off_state = -1, passed_x = -1;
  bool talk_started = false, hint_seen = false, hint_left_boulder = false, released = false, message_seen = false, boulder_gone = false, plate_swapped = false, second_message = false;
  bool gone_after_return = false, plate_down_after_return = false;
  std::optional<plat::RgbaImage> pressed_shot;
  offscreen::GameRun run;
  run.name = "cave_switch_end_en";
  run.lang = "en";
  run.max_frames = 3000;
  fr.ng.map = kCave;
  fr.field = kCave;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    Field& f = gsys.game()->field;
    if (gl.fs().eveChrCnt <= kBoulder) return false;
    if (++field_frames < 10) return false;
    switch (stage) {
      case 0:
        fr.ng.map = -1;  // later map loads keep their own field
        // The hero tries the boulder first: talking to it gives a hint.
        offscreen::put(gl, f, 0, kBoulderX - 1, kBoulderY, 0);
        offscreen::put(gl, f, 1, kBoulderX - 2, kBoulderY, 0);
        stage = 9;
        return false;
      case 9:
        if (++wait < 10) return false;  // standing still a moment
        // What the decide key asks of the character in front (the town's
        // walk test presses the key itself).
        gl.scr_hensu[hensu::kCauseChr] = static_cast<int16_t>(gl.fs().plyIdx);
        talk_started = gsys.game()->script.Scr_event_go_chk_sub(gl, f.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 0, 1), 0);
        stage = 10;
        wait = 0;
        return false;
      case 10:
        if (!hint_seen) {
          hint_seen = offscreen::message_open(gl);
          return ++wait > 300;
        }
        if (!offscreen::event_over(gl)) {
          if (++wait % 20 == 0) keys(gsys, {"key down a", "key up a"});
          return wait > 600;
        }
        hint_left_boulder = (gl.fs().gchr_flg[kBoulder] & 1) != 0 && gl.scr_flg[flg::kCavePassageOpen] == 0;
        wait = 0;
        // The party stands in the middle room, three cells above the switch.
        offscreen::put(gl, f, 0, kSwitchX, kSwitchY - 3, 3);
        offscreen::put(gl, f, 1, kSwitchX, kSwitchY - 4, 3);
        keys(gsys, {"key up a", "key down down"});
        stage = 1;
        return false;
      case 1:
        // Walking down: the switch presses as the hero comes onto it.
        if (pressed_at_y < 0 && gl.scr_flg[flg::kCavePassageOpen] != 0) pressed_at_y = gl.fs().gchr_y[0];
        if (!offscreen::message_open(gl)) return ++wait > 300;
        if (++msg_frames < 200) {  // the message is written out
          if (msg_frames == 199) offscreen::draw_this_frame(gsys);  // the frame kept below
          return false;
        }
        message_seen = true;
        ++messages;
        offscreen::save_and_read(gsys.platform, "cave_switch_msg_en.png");
        boulder_gone = (gl.fs().gchr_flg[kBoulder] & 1) == 0;
        plate_swapped = (gl.fs().gchr_flg[kSwitchUp] & 1) == 0 && (gl.fs().gchr_flg[kSwitchDown] & 1) != 0 &&
                        gl.fs().gchr_image_num[kSwitchDown] == 66;
        keys(gsys, {"key up down"});
        stage = 2;
        wait = 0;
        return false;
      case 2:
        // The message is read to its end.
        if (!offscreen::event_over(gl)) {
          if (++wait % 20 == 0) keys(gsys, {"key down a", "key up a"});
          return wait > 400;
        }
        keys(gsys, {"key up a", "key down down"});
        stage = 3;
        wait = 0;
        return false;
      case 3:
        // One cell down onto the plate (the key goes up as the hero comes
        // within one 15-px grid step of it): it stays pressed, no event runs.
        if (!released && gl.fs().gchr_y[0] >= kSwitchY * 60 - 15) {
          keys(gsys, {"key up down"});
          released = true;
        }
        if (gl.fs().gchr_y[0] != kSwitchY * 60 || gl.fs().ply_fmov_y[0] != kSwitchY * 60 * 65536) return ++wait > 300;
        if (++wait < 10) return false;
        on_switch_state = gl.scr_flg[flg::kEventBitFlags] & 0x06;
        if (!offscreen::event_over(gl)) second_message = true;
        keys(gsys, {"key down up"});
        released = false;
        stage = 4;
        wait = 0;
        return false;
      case 4:
        // Stepping off (two cells up) releases it without a second message.
        if (offscreen::message_open(gl)) second_message = true;
        if (!released && gl.fs().gchr_y[0] <= (kSwitchY - 2) * 60 + 15) {
          keys(gsys, {"key up up"});
          released = true;
        }
        if (gl.fs().gchr_y[0] != (kSwitchY - 2) * 60) return ++wait > 300;
        if (++wait < 40) {
          if (wait == 39) offscreen::draw_this_frame(gsys);  // the frame kept below
          return false;
        }
        off_state = gl.scr_flg[flg::kEventBitFlags] & 0x06;
        if (!offscreen::event_over(gl)) second_message = true;
        pressed_shot = offscreen::save_and_read(gsys.platform, "cave_switch_en.png");
        // Through the passage where the boulder stood.
        offscreen::put(gl, f, 0, kBoulderX - 1, kBoulderY, 0);
        offscreen::put(gl, f, 1, kBoulderX - 2, kBoulderY, 0);
        keys(gsys, {"key down right"});
        stage = 5;
        wait = 0;
        return false;
      case 5:
        if (gl.fs().gchr_x[0] <= (kBoulderX + 1) * 60) return ++wait > 300;
        passed_x = gl.fs().gchr_x[0];
        keys(gsys, {"key up right"});
        // Leave the cave and come back.
        offscreen::request_warp(gl, 4, 50, 3, 3);
        stage = 6;
        wait = 0;
        return false;
      case 6:
        return false;  // waits for the meadows (the checks above skip other maps)
      default:
        if (++wait < 20) return false;
        gone_after_return = (gl.fs().gchr_flg[kBoulder] & 1) == 0;
        plate_down_after_return = (gl.fs().gchr_flg[kSwitchDown] & 1) != 0 && gl.fs().gchr_image_num[kSwitchDown] == 66 &&
                                  (gl.fs().gchr_flg[kSwitchUp] & 1) == 0;
        return true;
    }
  });
  // Stage 6 is left from the meadows: once there, warp back into the cave.
  const auto before = run.before_update;
  run.before_update = [&, before](GSYS& gsys) {
    before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (stage == 6 && gl.gamPha == pha::kField && gl.scr_hensu[hensu::kFieldMap] == 4 && gl.fs().eveChrCnt > 0) {
      offscreen::request_warp(gl, kCave, kSwitchX, kSwitchY - 3, 3);
      stage = 7;
      field_frames = 0;
    }
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  EXPECT_TRUE(talk_started) << "the boulder stands in front of the hero";
  ASSERT_TRUE(hint_seen) << "the boulder answers with a hint";
  EXPECT_TRUE(hint_left_boulder) << "and stays";
  ASSERT_TRUE(message_seen) << "the switch's message opened (stage " << stage << ")";
  EXPECT_EQ(pressed_at_y, (kSwitchY - 1) * 60) << "pressed on coming within a cell of it";
  EXPECT_TRUE(boulder_gone) << "the boulder rolled away";
  EXPECT_TRUE(plate_swapped) << "the plate shows its pressed form";
  EXPECT_EQ(on_switch_state, 0x02) << "the hero stands on the plate";
  EXPECT_TRUE(pressed_shot.has_value());
  EXPECT_EQ(off_state, 0) << "released when the hero walked off";
  EXPECT_FALSE(second_message) << "stepping off only releases the switch";
  EXPECT_GT(passed_x, (kBoulderX + 1) * 60) << "the passage is open";
  EXPECT_TRUE(gone_after_return) << "the boulder stays gone on re-entry";
  EXPECT_TRUE(plate_down_after_return);
  EXPECT_EQ(messages, 1);
}

// Walked onto from the side, left or right, the plate presses as well.
TEST(CaveSwitchScreenshotTest, FloorSwitchPressesWhenWalkedOntoSideways) {
  struct Case {
    const char* key;
    int from_x, muki;
  } cases[] = {{"right", kSwitchX - 3, 0}, {"left", kSwitchX + 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    offscreen::FieldRun fr;
    int stage = 0, wait = 0, field_frames = 0, pressed_at_x = -1;
    offscreen::GameRun run;
    run.name = std::string("cave_switch_side_") + c.key;
    run.lang = "en";
    run.max_frames = 1500;
    fr.ng.map = kCave;
    fr.field = kCave;
    fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
      Field& f = gsys.game()->field;
      if (gl.fs().eveChrCnt <= kBoulder) return false;
      if (++field_frames < 10) return false;
      if (stage == 0) {
        fr.ng.map = -1;
        offscreen::put(gl, f, 0, c.from_x, kSwitchY, c.muki);
        offscreen::put(gl, f, 1, c.from_x, kSwitchY - 1, c.muki);  // the partner a cell above
        keys(gsys, {(std::string("key down ") + c.key).c_str()});
        stage = 1;
        return false;
      }
      if (pressed_at_x < 0 && gl.scr_flg[flg::kCavePassageOpen] != 0) pressed_at_x = gl.fs().gchr_x[0];
      return pressed_at_x >= 0 || ++wait > 240;
    });
    const auto shot = offscreen::take(run);
    ASSERT_TRUE(shot.img);
    EXPECT_GE(pressed_at_x, 0) << "the plate pressed under the hero";
    if (pressed_at_x >= 0) {
      EXPECT_LE(std::abs(pressed_at_x - kSwitchX * 60), 60);
    }
  }
}

}  // namespace
