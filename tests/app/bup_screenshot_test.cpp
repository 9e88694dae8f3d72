// A message with bust-up portraits on the real renderer (offscreen, Mesa's
// software renderer) with the generated data set: the first field's opening
// page over a plain field, the speaker's portrait on the right at full
// brightness with a face and a mouth, and a blushing portrait on the left,
// mirrored and dimmed. Keeps the picture as message_portraits.png in the
// test's working folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_system.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {
using offscreen::Shot;

constexpr int kTitleMenu = 7, kField = 13;

struct Portraits {
  Shot shot;
  int wait = -1;
  std::array<int16_t, 3> x{}, y{};
  int active = -2;
  std::array<std::array<int16_t, 4>, 3> face{};  // face-position rows of the slots
};

Portraits take() {
  Portraits out;
  bool started = false, placed = false;
  int msg_frames = 0;
  offscreen::GameRun run;
  run.name = "message_portraits";
  run.lang = "en";
  run.max_frames = 600;
  run.before_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started) {
      if (!placed && gl.ss().scr_msg_wait == 1) {
        placed = true;
        Script& s = g.script;
        s.bup_set(gl, 2, 1);
        gl.ss().face_type[1] = 3, gl.ss().mouth_type[1] = 2, gl.ss().tere_type[1] = 1;
        s.bup_set(gl, 1, 2);
        gl.ss().face_type[2] = 2, gl.ss().mouth_type[2] = 4;
      }
      return;
    }
    if (gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.sys_save[sys::kTextSpeed] = 2;
    g.script.txt_spd_chg(gl);
    gl.ply_name_tbl[0] = "Leon";
    gl.scr_hensu[hensu::kFieldMap] = 2;
    gl.fs().eveChrCnt = 1;  // the field draws (no map is loaded: a field without characters is a black screen)
    g.script.scr_data_load(gl);
    // The field does not run the script yet: one pass of the script and
    // the overlay per frame stands in for it.
    gsys.pass_hook = [&g, &gl] {
      g.script.scr_go(gl, 0);
      const int req = gl.cptDrw;
      gl.cptDrw = 0;
      const int done = g.flow.compositor.cock_wrt(gl, req);
      gl.cptDrw |= req & ~done;
    };
  };
  run.after_update = [&](GSYS&) { return placed && ++msg_frames >= 10; };
  run.at_end = [&out](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.wait = gl.ss().scr_msg_wait;
    out.x = gl.ss().bupPosX;
    out.y = gl.ss().bupPosY;
    out.active = gl.bup_active_pos;
    for (size_t k = 0; k < 3; ++k)
      out.face[k] = gsys.game()->tables.face_pos_tbl[static_cast<size_t>(std::clamp<int>(gl.ss().bupChr[k], 0, 11))];
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(PortraitScreenshotTest, SpeakerBrightOnTheRightAndTheLeftDimmedAndMirrored) {
  const Portraits run = take();
  const Shot& s = run.shot;
  ASSERT_TRUE(s.img);
  EXPECT_EQ(run.wait, 1);
  EXPECT_EQ(run.active, 2);
  // Both portraits stand on the screen's bottom edge, over the window.
  const int left_x = run.x[1] - s.ofx, right_x = run.x[2] + s.ofx;
  EXPECT_GT(right_x, 480);
  EXPECT_LT(left_x + 250, 480);
  // Both figures are drawn, the speaker at full brightness: the skin of
  // the cheek below each face's eyes (the left figure mirrored) is
  // brighter on the right.
  const auto& t = run.face;
  const int ry = run.y[2] + t[2][1] + 24 + 30, ly = run.y[1] + t[1][1] + 24 + 30;
  const offscreen::Px right = s.at(right_x + t[2][0] + 53, ry);
  const offscreen::Px left = s.at(left_x + 500 - t[1][0] - 53, ly);
  EXPECT_GT(right.sum(), 500) << right.r << " " << right.g << " " << right.b;
  EXPECT_GT(left.sum(), 150);
  EXPECT_GT(right.sum(), left.sum() * 3 / 2);
  EXPECT_GT(right.r, right.b) << "skin, not the dark background";
  // The page's text stays readable in the band.
  EXPECT_GT(s.bright(25, 496, 700, 530, 600), 100);
}

}  // namespace
