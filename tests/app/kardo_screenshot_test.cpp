// The ship to Kardo Island on the real renderer (offscreen, Mesa's software
// renderer): a new game whose first chapter counts as reported (story step
// 51 done) is sent to Base Island's quay beside the ship's captain; the
// decide key talks to him and takes "Sail for Kardo Island"; the hero then
// walks up onto the pier and along it to the gangway at its end. The wipe
// closes, Kardo Island's port loads and the arrival is told on its square
// (kept as kardo_ja.png and kardo_en.png): the voyage's story step is done,
// the port's has begun, and Kardo Island is open on the destination screen.
// Before the first chapter's report the captain only talks, and the gangway
// leads to the destination screen.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

constexpr int kBase = 1, kKardo = 6;
constexpr int kStepReport = 451, kStepRoute = 456, kStepPort = 457, kBoundForKardo = 250;

struct Seen {
  bool offered = false;       // the captain set the course
  bool ashore = false;        // Kardo's port was reached
  bool message = false;       // the arrival is told there
  int cx = -1, cy = -1;
  int route = -1, port = -1;  // story steps 56 and 57
  bool destination_open = false;
  bool destination_screen = false;  // the gangway led to the destination screen
  bool kept = false;                // the arrival's picture was kept
  int shrine = -1;                  // story step 58
};

offscreen::Shot sail(const std::string& lang, Seen& seen, bool report_done = true) {
  offscreen::FieldRun fr;
  long &frame = fr.frame, &wait = fr.wait;
  int step = 0, presses = 0;
  bool talked = false;  // the captain's talk has begun
  int closed = 0;       // frames since the arrival's message closed
  offscreen::GameRun run;
  const std::string run_name = "kardo_" + lang + (report_done ? "" : "_early");
  run.name = run_name + "_elder";
  run.lang = lang;
  run.max_frames = 3000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int field = gl.scr_hensu[hensu::kFieldMap];
    switch (step) {
      case 0:  // the start town, free: off to Base Island's quay
        if (field != 2 || wait < 20) return false;
        if (report_done) gl.scr_flg[kStepReport] = 2;
        offscreen::request_warp(gl, kBase, 57, 35, 0);  // facing the captain on the pier
        step = 1;
        wait = 0;
        return false;
      case 1:  // the captain: talk and take the first answer
        if (field != kBase || wait < (talked ? 25 : 90)) return wait > 900;
        if (gl.scr_flg[kBoundForKardo] == 1) seen.offered = true;
        if (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0) talked = true;
        else if (talked) {
          step = 2;
          offscreen::play_from(gsys, frame, "0 key down up\n5 key up up\n12 key down right\n70 key up right\n");
          wait = 0;
          return false;
        }
        if (++presses > 12) return true;
        offscreen::press(gsys, frame, "a", 2);
        wait = 0;
        return false;
      case 2:  // along the pier to the gangway
        if (field == 0 && gl.efe_draw_flg == 0 && wait > 30) {
          seen.destination_screen = true;
          return true;
        }
        if (field != kKardo) return wait > 600;
        seen.ashore = true;
        seen.cx = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] / 60;
        seen.cy = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60;
        step = 3;
        wait = 0;
        return false;
      case 3:  // the arrival told on the square
        if (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0) {
          seen.message = true;
          if (wait < 150) return false;  // its first line written out
          offscreen::draw_this_frame(gsys);
          step = 4;
          wait = 0;
          return false;
        }
        return wait > 300;
      case 4:  // keep the picture of the arrival
        if (wait == 1) seen.kept = offscreen::save_and_read(gsys.platform, run_name + ".png").has_value();
        if (gl.ss().scr_msg_idx == -1 && gl.ss().scr_msg_wait == 0 && wait > 20) ++closed;
        else closed = 0;
        if (closed > 60) {
          // along the square to the elder, one cell below his right
          offscreen::play_from(gsys, frame, "0 key down right\n26 key up right\n40 key down down\n43 key up down\n"
                                            "60 key down right\n62 key up right\n");
          step = 5;
          wait = 0;
          return false;
        }
        if (closed == 0 && wait % 25 == 0) offscreen::press(gsys, frame, "a", 2);
        return wait > 600;
      default:  // the elder: talk him through
        if (wait < 90 || wait % 30 != 0) return false;
        if (gl.scr_flg[kStepPort + 1] == 1 && gl.ss().scr_msg_idx == -1 && gl.ss().scr_msg_wait == 0) return true;
        offscreen::press(gsys, frame, "a", 2);
        return wait > 900;
    }
  });
  run.at_end = [&seen](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    seen.route = gl.scr_flg[kStepRoute];
    seen.port = gl.scr_flg[kStepPort];
    seen.shrine = gl.scr_flg[kStepPort + 1];
    seen.destination_open = gsys.game()->core.sint_bit_get(gl, gl.scr_hensu, hensu::kVisitedBits, 3, kKardo) != 0;
  };
  return offscreen::take(run);
}

class KardoScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(KardoScreenshot, TheShipCarriesThePartyToKardosPort) {
  Seen seen;
  const auto shot = sail(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.offered) << "the captain set the course for Kardo Island";
  ASSERT_TRUE(seen.ashore) << "the gangway leads to Kardo Island";
  EXPECT_EQ(seen.cx, 20);
  EXPECT_EQ(seen.cy, 88);
  EXPECT_TRUE(seen.message) << "the arrival is told";
  EXPECT_TRUE(seen.kept);
  EXPECT_EQ(seen.route, 2) << "the voyage's step is done";
  EXPECT_EQ(seen.port, 2) << "the elder completes the port's step";
  EXPECT_EQ(seen.shrine, 1) << "and begins Rumours of the Shrine";
  EXPECT_TRUE(seen.destination_open) << "Kardo Island is open on the destination screen";
  // The port town under the arrival's message, drawn.
  const auto arrival = offscreen::read_png_file(GetParam() == "ja" ? "kardo_ja.png" : "kardo_en.png");
  ASSERT_TRUE(arrival);
  size_t lit = 0;
  for (size_t k = 0; k + 3 < arrival->pixels.size(); k += 4)
    lit += arrival->pixels[k] + arrival->pixels[k + 1] + arrival->pixels[k + 2] > 120 ? 1 : 0;
  EXPECT_GT(lit, arrival->pixels.size() / 4 / 2) << "the port is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KardoScreenshot, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(KardoShip, BeforeTheFirstChaptersReportTheGangwayLeadsToTheChart) {
  Seen seen;
  sail("en", seen, false);
  EXPECT_FALSE(seen.offered) << "the captain only talks";
  EXPECT_FALSE(seen.ashore);
  EXPECT_TRUE(seen.destination_screen);
  EXPECT_FALSE(seen.destination_open);
  EXPECT_EQ(seen.route, 0);
}

}  // namespace
