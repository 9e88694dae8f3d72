// Opening a treasure box in the start town on the real renderer (offscreen)
// with the generated data set: the hero steps left from his start cell,
// turns up to the box there and presses decide. The message names what was found, in
// words (no text code shows), centred in the box's window; kept as
// treasure_box_en.png and treasure_box_ja.png. What the box holds joins the
// party's stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "party/party.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"
#include "script/script_state.h"

namespace {

// The town's box at cell (30, 26) holds a Hunter Claw with options (a weapon).
constexpr int kBoxX = 30, kBoxY = 26;

struct Opened {
  offscreen::Shot shot;
  bool box_message = false;
  int start_x = -1, start_y = -1;
  int weapons_before = -1, weapons_after = -1;  // the party's weapon stock before the decide and at the message
  std::string line;  // the message's first line as shown (visible characters)
};

Opened open_box(const std::string& lang) {
  Opened out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = "treasure_box_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    ++wait;
    if (stage == 0) {
      if (wait < 10) return false;
      // From the start cell (31, 27): one step left, a turn up to the box
      // above, and decide.
      out.start_x = gl.fs().gchr_x[0] / 60, out.start_y = gl.fs().gchr_y[0] / 60;
      out.weapons_before = gsys.game()->party.get_have_wep_num(gl);
      const long f = gsys.platform.frames_run() + 1;
      std::string events;
      for (auto [at, what] : {std::pair{0, "key down left"}, {4, "key up left"}, {40, "key down up"}, {41, "key up up"},
                              {60, "key down a"}, {62, "key up a"}})
        events += std::to_string(f + at) + " " + what + "\n";
      std::string error;
      auto script = plat::InputScript::parse(events, error);
      if (script) gsys.platform.set_input_script(std::move(*script));
      stage = 1, wait = 0;
      return false;
    }
    if (gl.scr_tbox_msg_flg != 0 && gl.ss().scr_msg_wait == 1 && !gl.ss().a_msg[0].empty()) {  // the page waits for a key
      out.box_message = true;
      out.line = gl.ss().a_msg[0];
      out.weapons_after = gsys.game()->party.get_have_wep_num(gl);
      return ++stage > 10;  // the page shown for a few frames
    }
    return wait > 600;
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(TreasureBoxTest, TheFoundWeaponIsNamedInWordsInsideTheWindow) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Opened o = open_box(lang);
    ASSERT_TRUE(o.shot.img);
    ASSERT_EQ(o.start_x, kBoxX + 1);
    ASSERT_EQ(o.start_y, kBoxY + 1);
    ASSERT_TRUE(o.box_message) << "the box's message is shown";
    EXPECT_EQ(o.weapons_after, o.weapons_before + 1) << "the box's weapon joins the party's stock";
    EXPECT_EQ(o.line.find('%'), std::string::npos) << o.line;
    EXPECT_NE(o.line.find(lang == std::string("en") ? "Hunter Claw" : "ハンタークロー"), std::string::npos) << o.line;
    // The text stands in the window (80..880, 160..402), centred on it:
    // the bright pixels of its lines (the window's light frame left out).
    int left = 960, right = -1;
    for (int y = 200; y < 300; ++y)
      for (int x = 92; x < 868; ++x)
        if (o.shot.at(x, y).sum() > 690) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, left) << "text in the window";
    EXPECT_NEAR((left + right) / 2, 480, 60) << left << ".." << right;
    EXPECT_GT(left, 120);
  }
}

}  // namespace
