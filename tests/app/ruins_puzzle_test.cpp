// The old ruins on Elna Island (field 3) played with the decide key: the first arrival's words complete "The Entrance to the Ruins"
// and begin "Exploring the Ruins"; in the hall of signs a stone plate
// pressed out of turn lets every plate spring back up, and the sun's, the
// moon's and the stars' plates pressed in turn lower the slab that seals the
// sanctum for good (a pressed plate then stays down); the
// great tablet's letters, copied, complete the exploring and begin "The
// Riddle of the Tablet", and the scholar's reading completes the riddle
// (the state the cave reads). Keeps the open sanctum as ruins_sanctum_en.png
// in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kRuins = 3;
constexpr int kScholar = 3, kTablet = 6, kSlab = 7;
constexpr int kSunUp = 10, kSunDown = 11, kMoonUp = 12, kStarsUp = 14, kStarsDown = 15;
constexpr int kSealOpen = 107, kSun = 108, kMoon = 109, kStars = 110;
constexpr int kEntrance = flg::kQuestState + 46, kExploring = flg::kQuestState + 47, kRiddle = flg::kQuestState + 48;

bool shown(const GameLib& gl, int c) { return (gl.fs().gchr_flg[static_cast<size_t>(c)] & 1) != 0; }

// What the test saw after each step.
struct Seen {
  bool arrival_message = false;
  int entrance = -1, exploring_at_arrival = -1;
  int messages = 0;
  bool wrong_reset = false, sun_down = false, moon_down = false, seal_open = false, slab_gone = false;
  bool stars_plate_down = false, sun_plate_swapped = false;
  int exploring = -1, riddle_after_tablet = -1, riddle = -1;
  bool still_down = false;
};

TEST(RuinsPuzzleTest, ThePlatesInTurnOpenTheSanctumAndTheScholarReadsTheTablet) {
  offscreen::FieldRun fr;
  fr.ng.map = fr.field = kRuins;
  Seen seen;
  // The steps: talk to a character from the cell below it.
  const int steps[] = {
      kMoonUp,    // the moon's plate first: out of turn
      kSunUp,     // the sun
      kMoonUp,    // the moon
      kStarsUp,   // the stars: the seal opens
      kTablet,    // the letters are copied
      kScholar,   // and read
      kSunDown,   // a plate down stays down
  };
  size_t step = 0;
  int stage = 0, wait = 0, field_frames = 0;
  bool opened = false;
  offscreen::GameRun run;
  run.name = "ruins_puzzle_end_en";
  run.lang = "en";
  run.max_frames = 6000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    Field& f = gsys.game()->field;
    if (gl.fs().eveChrCnt <= kStarsDown) return false;
    ++field_frames;
    switch (stage) {
      case 0:
        // The arrival's words are read out.
        if (offscreen::message_open(gl)) seen.arrival_message = true;
        if (!seen.arrival_message) return field_frames > 300;
        if (!offscreen::event_over(gl)) {
          if (++wait % 20 == 0) offscreen::press_key(gsys, "a");
          return wait > 600;
        }
        seen.entrance = gl.scr_flg[kEntrance];
        seen.exploring_at_arrival = gl.scr_flg[kExploring];
        stage = 1;
        wait = 0;
        return false;
      case 1:
        if (step == std::size(steps)) return true;
        offscreen::stand_below(gl, steps[step]);
        offscreen::put(gl, f, 1, gl.fs().gchr_x[0] / 60, gl.fs().gchr_y[0] / 60 + 1, 1);
        stage = 4;
        wait = 0;
        return false;
      case 4:
        // Talking: the decide key, facing the character.
        if (++wait < 10) return false;
        offscreen::press_key(gsys, "a");
        stage = 3;
        wait = 0;
        return false;
      case 3:
        // The message opens and is read to its end.
        if (!opened) {
          if (!offscreen::message_open(gl)) return ++wait > 300;
          opened = true;
          ++seen.messages;
          wait = 0;
        }
        if (!offscreen::event_over(gl)) {
          if (++wait % 20 == 0) offscreen::press_key(gsys, "a");
          return wait > 1200;
        }
        opened = false;
        switch (step) {
          case 0:
            seen.wrong_reset = gl.scr_flg[kSun] == 0 && gl.scr_flg[kMoon] == 0 && gl.scr_flg[kStars] == 0 &&
                               shown(gl, kMoonUp);
            break;
          case 1:
            seen.sun_down = gl.scr_flg[kSun] == 1;
            seen.sun_plate_swapped = !shown(gl, kSunUp) && shown(gl, kSunDown);
            break;
          case 2:
            seen.moon_down = gl.scr_flg[kMoon] == 1;
            break;
          case 3:
            seen.seal_open = gl.scr_flg[kSealOpen] == 1;
            seen.slab_gone = !shown(gl, kSlab);
            seen.stars_plate_down = shown(gl, kStarsDown);
            break;
          case 4:
            seen.exploring = gl.scr_flg[kExploring];
            seen.riddle_after_tablet = gl.scr_flg[kRiddle];
            // The sanctum with its tablet, the slab gone, is kept.
            offscreen::put(gl, f, 0, 27, 8, 1);
            offscreen::put(gl, f, 1, 28, 8, 1);
            break;
          case 5:
            seen.riddle = gl.scr_flg[kRiddle];
            break;
          default:
            seen.still_down = shown(gl, kSunDown) && !shown(gl, kSunUp) && gl.scr_flg[kSun] == 1;
            break;
        }
        ++step;
        stage = step == 5 ? 5 : 1;
        wait = 0;
        return false;
      case 5:
        if (++wait == 30) offscreen::draw_this_frame(gsys);
        if (wait < 31) return false;
        offscreen::save_and_read(gsys.platform, "ruins_sanctum_en.png");
        stage = 1;
        return false;
      default:
        return true;
    }
  });
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.arrival_message) << "the ruins greet the first arrival";
  EXPECT_EQ(seen.entrance, 2) << "The Entrance to the Ruins is complete";
  EXPECT_EQ(seen.exploring_at_arrival, 1) << "Exploring the Ruins has begun";
  EXPECT_TRUE(seen.wrong_reset) << "a plate out of turn stays up and downs none";
  EXPECT_TRUE(seen.sun_down);
  EXPECT_TRUE(seen.sun_plate_swapped) << "the sun's plate shows its pressed form";
  EXPECT_TRUE(seen.moon_down);
  EXPECT_TRUE(seen.seal_open) << "the stars close the order";
  EXPECT_TRUE(seen.slab_gone) << "the slab has sunk";
  EXPECT_TRUE(seen.stars_plate_down);
  EXPECT_EQ(seen.exploring, 2) << "the tablet found completes the exploring";
  EXPECT_EQ(seen.riddle_after_tablet, 1) << "and begins the riddle";
  EXPECT_EQ(seen.riddle, 2) << "the scholar's reading completes it";
  EXPECT_TRUE(seen.still_down) << "the sun's plate stays down once the seal is open";
  EXPECT_EQ(seen.messages, 7) << "one message per step";
  EXPECT_EQ(step, std::size(steps)) << "stage " << stage;
}

}  // namespace
