// The airship's chapter of Selim Island on the real renderer (offscreen,
// Mesa's software renderer), played with the decide key:
// - the timber door beside the eastern ridge's stone door leads into the
//   old passage (field 11): the party arrives in the entry hall at the head
//   of the stairs;
// - with "Parts for the Airship" under way, the gearwheel by the west sump,
//   the propeller in the east chamber and the float stone in the engine
//   room are taken one by one; the third ends the step and begins
//   "Delivering the Parts" (before the step a part is only looked at);
// - the stairs lead back out to the settlement, where Dolf takes the parts
//   (the step ends, "The Airship Is Ready" begins, the airship stands on
//   the square); on the square the finished airship ends that step and
//   begins "A Journey Through the Sky"; boarding it flies the party to
//   Norn Island's town, the journey done on the way and the town's first
//   step begun on landing.
// Keeps selim_passage_*.png (the entry hall), selim_airship_*.png (the
// airship finished on the square) and selim_flight_*.png (the flight's
// words) in the test's working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "island_visit.h"
#include "script/script_state.h"

namespace {

constexpr int kSelim = 9, kPassage = 11, kNorn = 12;
constexpr int kApprentice = 2, kGear = 4, kPropeller = 5, kStone = 6;  // the passage's list
constexpr int kDolf = 11, kAirship = 14;                              // Selim Island's list
constexpr int kGearTaken = flg::kAirshipParts, kPropellerTaken = kGearTaken + 1, kStoneTaken = kGearTaken + 2,
              kAirshipBuilt = kGearTaken + 3;
constexpr int Q(int step) { return flg::kQuestState + step; }

using offscreen::cell_x;
using offscreen::cell_y;
using offscreen::message_open;

class SelimAirship : public ::testing::TestWithParam<const char*> {};

TEST_P(SelimAirship, TheTimberDoorLeadsIntoTheOldPassage) {
  offscreen::WayIn seen;
  const std::string lang = GetParam();
  // Below the timber door beside the eastern ridge's stone door.
  const auto shot = offscreen::walk_up_into("selim_passage_" + lang, lang, kSelim, 77, 38, kPassage, seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "Selim Island was reached";
  ASSERT_GE(seen.arrival_x, 0) << "the passage was reached";
  // The hero arrives in the entry hall, at the head of the stairs back out.
  EXPECT_EQ(seen.arrival_x / 60, 19);
  EXPECT_EQ(seen.arrival_y / 60, 41);
  EXPECT_GT(shot.lit_blocks(40), 60) << "the passage is drawn, not a black screen";
}

struct Chapter {
  offscreen::Shot shot;
  int stage = 0;
  std::string note, trace;
  int looked = -1;  // a part looked at before the step: still there
  int gear = -1, propeller = -1, stone = -1, parts = -1, delivery_begun = -1;
  int out_x = -1, out_y = -1;
  int delivery = -1, ready_begun = -1, built = -1;
  int ready = -1, journey_begun = -1;
  int journey = -1, landed_x = -1, landed_y = -1, norn_town = -1;
};

// Plays the chapter from `first` (the steps before it done). The run's
// picture is taken where `keep_stage` ends.
Chapter play(const std::string& name, const std::string& lang, int first, int keep_stage) {
  Chapter out;
  offscreen::IslandVisit v;
  std::string last;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 12000;
  v.once = true;
  v.set = [first](GameLib& gl) {
    for (int q = 68; q < first; ++q) gl.scr_flg[static_cast<size_t>(Q(q))] = 2;
    if (first <= 79) gl.scr_flg[static_cast<size_t>(Q(first))] = 1;
    if (first >= 79) gl.scr_flg[kAirshipBuilt] = 1;  // the parts delivered: the airship stands on the square
  };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    int& wait = v.wait;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    {
      const std::string now = std::to_string(map) + "@" + std::to_string(cell_x(gl)) + "," + std::to_string(cell_y(gl)) +
                              "s" + std::to_string(out.stage) + "q" + std::to_string(flag(Q(79))) + "m" +
                              std::to_string(gl.ss().scr_msg_idx);
      if (now != last) out.trace += now + " ", last = now;
    }
    out.note = "map " + std::to_string(map) + " cell " + std::to_string(cell_x(gl)) + "," +
               std::to_string(cell_y(gl)) + " stage " + std::to_string(out.stage) + " steps 76-79 " +
               std::to_string(flag(Q(76))) + std::to_string(flag(Q(77))) + std::to_string(flag(Q(78))) +
               std::to_string(flag(Q(79))) + " parts " + std::to_string(flag(kGearTaken)) +
               std::to_string(flag(kPropellerTaken)) + std::to_string(flag(kStoneTaken)) + " worp " +
               std::to_string(gl.fs().worpMap) + "/" + std::to_string(gl.fs().worpFlg) + "/" + std::to_string(gl.ss().mes_worp_flg) +
               "/" + std::to_string(gl.scr_hensu[hensu::kEndRequest]) + " msg " + std::to_string(gl.ss().scr_msg_idx);
    const auto talk_until = [&](int field, int c, int f, int val) { return v.talk_until(gsys, gl, field, c, f, val); };
    const bool keep = out.stage == keep_stage;
    switch (out.stage) {
      case 0:  // the start town, free: into the passage's entry hall
        if (map != 2 || wait < 10) return false;
        if (first <= 76) offscreen::request_warp(gl, kPassage, 21, 38, 1);
        else offscreen::request_warp(gl, kSelim, 74, 70, 1);  // the settlement's square
        out.stage = first == 75 ? 9 : first == 76 ? 1 : first == 77 ? 5 : 7, wait = 0;
        return false;
      case 1:  // the gearwheel
        if (!talk_until(kPassage, kGear, kGearTaken, 1)) return wait > 1500;
        out.gear = flag(kGearTaken);
        out.stage = 2, wait = 0;
        return false;
      case 2:  // the propeller
        if (!talk_until(kPassage, kPropeller, kPropellerTaken, 1)) return wait > 1500;
        out.propeller = flag(kPropellerTaken);
        out.parts = flag(Q(76));  // two of three: the step goes on
        out.stage = 3, wait = 0;
        return false;
      case 3:  // the float stone, the last part
        if (!talk_until(kPassage, kStone, Q(77), 1)) return wait > 1500;
        out.stone = flag(kStoneTaken);
        if (out.parts == 1) out.parts = flag(Q(76));
        out.delivery_begun = flag(Q(77));
        offscreen::request_warp(gl, kPassage, 19, 42, 3);  // on the stairs' last step, facing down
        out.stage = 4, wait = 0;
        return false;
      case 4:  // down the stairs and out to the settlement
        if (map == kSelim) {
          offscreen::press_next(gsys, "key up down");
          out.out_x = cell_x(gl), out.out_y = cell_y(gl);
          out.stage = 5, wait = 0;
          return false;
        }
        if (wait == 100) offscreen::press_next(gsys, "key down down");
        return wait > 800;
      case 5:  // Dolf takes the parts
        if (!talk_until(kSelim, kDolf, Q(78), 1)) return wait > 1500;
        out.delivery = flag(Q(77));
        out.ready_begun = flag(Q(78));
        out.built = flag(kAirshipBuilt);
        out.stage = 6, wait = 0;
        return false;
      case 6:  // the airship finished on the square
        if (!talk_until(kSelim, kAirship, Q(79), 1)) return wait > 1500;
        out.ready = flag(Q(78));
        out.journey_begun = flag(Q(79));
        out.stage = keep ? 20 : 7, wait = 0;
        return false;
      case 7:  // aboard: the flight's words, then Norn Island
        if (map == kNorn) {
          out.journey = flag(Q(79));
          out.landed_x = cell_x(gl), out.landed_y = cell_y(gl);
          out.stage = 8, wait = 0;
          return false;
        }
        if (keep && flag(Q(79)) == 2 && message_open(gl) && wait > 60) {
          out.stage = 20, wait = 0;
          return false;
        }
        if (map != kSelim) return wait > 1500;
        if (!v.placed && !v.facing(gl, kAirship)) return false;
        if (wait > 30) v.press_on(gsys);
        return wait > 2500;
      case 8:  // the town's first words on landing
        if (wait < 60) return false;
        out.norn_town = flag(flg::kQuestState + 80);
        return true;
      case 9:  // before Dolf asks: the gearwheel is looked at, and read out
        if (map != kPassage) return wait > 1500;
        if (!v.placed && !v.facing(gl, kGear)) return false;
        if (wait == 30) offscreen::press_key(gsys);
        if (wait > 40 && wait % 40 == 20 && message_open(gl)) offscreen::press_key(gsys);
        if (wait < 400) return false;
        out.looked = flag(kGearTaken);
        out.parts = flag(Q(76));
        return true;
      case 20:  // the kept picture
        return wait >= 120;
      default:
        return wait >= 30;
    }
  });
  out.shot = offscreen::take(run);
  return out;
}

TEST_P(SelimAirship, ThePartsAreGatheredDeliveredAndTheAirshipIsBuilt) {
  const std::string lang = GetParam();
  const Chapter c = play("selim_airship_" + lang, lang, 76, 6);
  ASSERT_TRUE(c.shot.img);
  ASSERT_EQ(c.stage, 20) << c.note << "\n" << c.trace;
  EXPECT_EQ(c.gear, 1) << "the gearwheel is taken";
  EXPECT_EQ(c.propeller, 1) << "the propeller is taken";
  EXPECT_EQ(c.stone, 1) << "the float stone is taken";
  EXPECT_EQ(c.parts, 2) << "two parts leave the step under way; the third ends it";
  EXPECT_EQ(c.delivery_begun, 1) << "and begins the delivery";
  EXPECT_EQ(c.out_x, 77) << "the stairs lead out through the timber door";
  EXPECT_EQ(c.out_y, 38);
  EXPECT_EQ(c.delivery, 2) << "Dolf takes the parts";
  EXPECT_EQ(c.ready_begun, 1);
  EXPECT_EQ(c.built, 1) << "and the airship stands on the square";
  EXPECT_EQ(c.ready, 2) << "the finished airship ends its step";
  EXPECT_EQ(c.journey_begun, 1) << "and the journey begins";
}

TEST_P(SelimAirship, BoardingTheAirshipFliesThePartyToNorn) {
  const std::string lang = GetParam();
  const Chapter c = play("selim_flight_" + lang, lang, 79, -1);
  ASSERT_EQ(c.stage, 8) << c.note << "\n" << c.trace;
  EXPECT_EQ(c.journey, 2) << "the journey is done on the way";
  EXPECT_EQ(c.landed_x, 83) << "the airship sets the party down at Norn's landing";
  EXPECT_EQ(c.landed_y, 11);
  EXPECT_EQ(c.norn_town, 1) << "where the town's first step begins";
}

TEST_P(SelimAirship, BeforeDolfAsksAPartIsOnlyLookedAt) {
  const std::string lang = GetParam();
  const Chapter c = play("selim_parts_look_" + lang, lang, 75, -1);
  EXPECT_EQ(c.looked, 0) << "the gearwheel is not taken before its step";
  EXPECT_EQ(c.parts, 0) << "and the step does not begin";
}

INSTANTIATE_TEST_SUITE_P(Languages, SelimAirship, ::testing::Values("en", "ja"));

}  // namespace
