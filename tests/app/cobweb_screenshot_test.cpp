// A cobweb over a pit of the cave's lower chamber on the real renderer
// (offscreen, Mesa's software renderer), in Japanese and in English: a new
// game starts in the cave, the hero stands below the pit, and a web of
// 3 x 3 cells is spun over it (no map of ours has webs, so the test places
// them as the cobweb tests do). The silk shows where the cells lie: the
// hub of every piece and the frame thread along the rim, with the pit
// still seen through it. Keeps the pictures as cobweb_ja.png and
// cobweb_en.png, and the chamber before the web as cobweb_bare_LANG.png.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kCave = 5;
constexpr int kPitX = 33, kPitY = 56;  // a hole of the lower chamber

struct WebShot {
  offscreen::Shot web;
  std::optional<plat::RgbaImage> bare;
  int ox = 0, oy = 0;  // the web's top left cell on the screen
  int stage = 0;
};

WebShot take(const std::string& lang) {
  WebShot w;
  offscreen::NewGame ng;
  ng.map = kCave;
  int wait = 0, settle = 0, field_frames = 0;
  offscreen::GameRun run;
  run.name = "cobweb_" + lang;
  run.lang = lang;
  run.max_frames = 1200;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    Field& f = gsys.game()->field;
    if (!ng.on_field(gl, kCave) || ++field_frames < 10) return false;
    switch (w.stage) {
      case 0:
        // Into the lower chamber, below the pit and facing it.
        offscreen::request_warp(gl, kCave, kPitX, kPitY + 3, 3);
        w.stage = 1;
        return false;
      case 1:
        if (gl.fs().gchr_x[0] != kPitX * 60 || gl.fs().gchr_y[0] != (kPitY + 3) * 60) return ++wait > 600;
        if (++settle < 40) {  // the wipe opens and the view settles on the hero
          if (settle == 39) offscreen::draw_this_frame(gsys);  // the frame kept below
          return false;
        }
        w.bare = offscreen::save_and_read(gsys.platform, "cobweb_bare_" + lang + ".png");
        f.cobweb_set(gl, {COBWEB_DAT(0, 1, (kPitX - 1) * 60, (kPitY - 1) * 60, 180, 180, 0)});
        w.stage = 2;
        wait = 0;
        return false;
      default:
        if (++wait < 10) return false;
        w.ox = (kPitX - 1) * 60 - gl.fs().scr_x - gsys.game()->core.screen_ofx;
        w.oy = (kPitY - 1) * 60 - gl.fs().scr_y - gsys.game()->core.screen_ofy;
        return true;
    }
  };
  w.web = offscreen::take(run);
  return w;
}

void check(const WebShot& w) {
  ASSERT_TRUE(w.web.img);
  ASSERT_EQ(w.stage, 2) << "the run reached the cave";
  ASSERT_TRUE(w.bare.has_value());
  offscreen::Shot bare;
  bare.img = std::make_unique<plat::RgbaImage>(*w.bare);
  ASSERT_TRUE(w.web.has(w.ox, w.oy) && w.web.has(w.ox + 179, w.oy + 179)) << w.ox << "," << w.oy;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SCOPED_TRACE(testing::Message() << "piece " << 3 + 3 * row + col);
      // The hub, where the piece's eight spokes meet: silver silk.
      const int hx = w.ox + 60 * col + 30, hy = w.oy + 60 * row + 30;
      EXPECT_GT(w.web.brightest(hx - 2, hy - 2, hx + 3, hy + 3), 600);
      EXPECT_LT(bare.brightest(hx - 2, hy - 2, hx + 3, hy + 3), 500) << "the cave floor there is dark";
    }
  // The frame thread along the top of the web, five pixels in, and none
  // outside it.
  EXPECT_GT(w.web.bright(w.ox + 70, w.oy + 3, w.ox + 110, w.oy + 8, 600), 20);
  EXPECT_EQ(w.web.bright(w.ox + 70, w.oy - 30, w.ox + 110, w.oy - 10, 600), 0);
  // The pit stays in sight through the silk.
  const int px = w.ox + 60, py = w.oy + 60;
  EXPECT_LT(w.web.darkest(px, py, px + 60, py + 60), 150);
}

TEST(CobwebScreenshotTest, Japanese) { check(take("ja")); }
TEST(CobwebScreenshotTest, English) { check(take("en")); }

}  // namespace
