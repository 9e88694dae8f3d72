// The hero walks into the old ruins and into the tower of Elna Island on the
// real renderer (offscreen, Mesa's software renderer): a new game begins in
// the town, the party is sent three cells short of the way in (the meadows'
// east road for the ruins, the forest's hollow for the tower) and walks on;
// the wipe closes, the map loads and the hero stands just inside its way
// back, under the map's banner. In the ruins the first arrival's words open
// over the road to the west gate; in the tower the hero stands on the red
// runner of the ground floor. Keeps ruins_en.png, ruins_ja.png, tower_en.png
// and tower_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

struct Way {
  const char* name;
  int from, from_x, from_y, muki;  // where the party is sent, and the way it faces
  const char* walk;                // the key it walks with
  int to, place;                   // the map walked into and its banner's place
  int x0, x1, y0, y1;              // the cells the hero arrives in
  bool words;                      // the first arrival's words open
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

const Way kWays[] = {
    {"ruins", 4, 60, 27, 0, "right", 3, 3, 1, 3, 27, 28, true},
    {"tower", 31, 33, 40, 3, "down", 32, 30, 11, 12, 36, 38, false},
};

struct Seen {
  bool walking = false, message = false;
  int frames = 0, arrival_x = -1, arrival_y = -1, area = -1;
};

offscreen::Shot walk_in(const Way& w, const std::string& lang, Seen& seen) {
  offscreen::NewGame ng;
  bool sent = false;
  int town_frames = 0, message_frames = 0;
  offscreen::GameRun run;
  run.name = std::string(w.name) + "_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      offscreen::request_warp(gl, w.from, w.from_x, w.from_y, w.muki);
      sent = true;
      return false;
    }
    if (map == w.from && !seen.walking) {
      seen.walking = true;
      offscreen::press_next(gsys, std::string("key down ") + w.walk);
      return false;
    }
    if (map != w.to) return false;
    if (seen.frames++ == 0) {
      seen.arrival_x = gl.fs().gchr_x[gl.fs().plyIdx];
      seen.arrival_y = gl.fs().gchr_y[gl.fs().plyIdx];
      seen.area = gl.scr_hensu[hensu::kLogicalMap];
      offscreen::press_next(gsys, std::string("key up ") + w.walk);
    }
    if (gl.ss().scr_msg_idx != -1) seen.message = true;
    // The arrival's words are written out, or the banner has gone.
    return w.words ? seen.message && ++message_frames >= 260 : seen.frames >= 90;
  };
  return offscreen::take(run);
}

class ElnaWalkIn : public ::testing::TestWithParam<std::tuple<Way, const char*>> {};

TEST_P(ElnaWalkIn, TheWayInLeadsOntoTheMap) {
  const auto& [w, lang] = GetParam();
  Seen seen;
  const auto shot = walk_in(w, lang, seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "field " << w.from << " was reached";
  ASSERT_GE(seen.arrival_x, 0) << "field " << w.to << " was reached";
  EXPECT_GE(seen.arrival_x, w.x0 * 60);
  EXPECT_LE(seen.arrival_x, w.x1 * 60);
  EXPECT_GE(seen.arrival_y, w.y0 * 60);
  EXPECT_LE(seen.arrival_y, w.y1 * 60);
  EXPECT_EQ(seen.area, w.place) << "the banner names the place";
  EXPECT_EQ(seen.message, w.words);
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 100) << "the map is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Maps, ElnaWalkIn, ::testing::Combine(::testing::ValuesIn(kWays), ::testing::Values("en", "ja")),
                         [](const ::testing::TestParamInfo<std::tuple<Way, const char*>>& i) {
                           return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param);
                         });

}  // namespace
