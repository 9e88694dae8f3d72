// The game step: boot sub-states, the language read, the paint step's fixed
// screens (resume time fix, pause frame, end dialog, loading gauge), the
// border masks and the frame-wide keys.
#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <array>
#include <vector>

#include "core/core.h"
#include "device/device.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "render/render.h"
#include "support/param_names.h"
#include "support/test_game.h"

namespace {

// Opens a pass by hand; its requests stay in the current layer.
void open_pass(TestGame& t) {
  // Starts the pass's requests afresh, then opens the 2D ones at the current layer's zoom. The
  // mask keeps the table index in 0..7 whatever cam_layer holds.
  Render& r = t.g().render;
  r.req_init();
  r.g2d_req_init(r.layer_zoom[static_cast<size_t>(r.cam_layer) & 7]);
}

struct Box {
  float x0, y0, x1, y1;
};

// The bounds of request i, in logical coordinates (the draw offset taken off).
Box box(TestGame& t, int i) {
  const Render& r = t.g().render;
  const auto& v = r.req_vert[static_cast<size_t>(i)];
  // Starts from the first vertex and widens over the others, so the result does not depend on the
  // order in which the corners were written. Starting from zeros would wrongly pull the origin
  // into the bounds.
  Box b{v[0].x, v[0].y, v[0].x, v[0].y};
  for (const glm::vec2& p : v.values()) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  const float ox = t.g().core.draw_ofx, oy = t.g().core.draw_ofy;
  return {b.x0 - ox, b.y0 - oy, b.x1 - ox, b.y1 - oy};
}

TEST(GameStepTest, BootSubStatesEndInHiddenPasses) {
  TestGame t;
  t.start();
  Core& c = t.g().core;
  t.frame();  // the start image; the game step does not run yet
  EXPECT_EQ(c.gameWork.gameMode, 0);
  std::vector<int> modes, passes;
  for (int i = 0; i < 4; ++i) {
    // A planted angle: finding -1 after the frame shows that the step itself reset it, frame after
    // frame.
    t.g().shared_data.key_deg = 77;
    t.frame();
    modes.push_back(c.gameWork.gameMode);
    passes.push_back(t.gsys->last_frame_passes);
    EXPECT_EQ(t.g().shared_data.key_deg, -1) << "frame " << i;
  }
  // One sub-state is seen per display frame, and 2 is not among them: the mode goes 0, 1, 3, 4 and
  // then stays at 4.
  EXPECT_EQ(modes, (std::vector<int>{1, 3, 4, 4}));
  // Entering 4 sets not_flip_cnt 2: the pass that sets it and three more in one display frame.
  EXPECT_EQ(passes, (std::vector<int>{1, 1, 4, 1}));
}

// One start of the game and the language it should settle on. The cases fix the precedence: a
// language chosen for this run beats the stored one, and the stored one beats the device's. In the
// record 0 is Japanese and 1 is English.
struct LanguageCase {
  const char* name;
  const char* device;   // the platform's language
  bool chosen;          // ... chosen for this run (--lang)
  int record_language;  // byte 41 of record 0; -1: no record
  bool japan;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class GameStepLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(GameStepLanguage, FirstStepReadsTheRecordedLanguageOnce) {
  const LanguageCase& c = GetParam();
  TestGame t(c.device);
  t.platform.set_language_chosen(c.chosen);
  std::array<int8_t, 256> rec{};
  if (c.record_language >= 0) {
    // A system record from an earlier start (byte 0 set: a stored record).
    rec[0] = 1;
    rec[41] = static_cast<int8_t>(c.record_language);
    // The file has to be in place before start(), because the first game step takes the language
    // from it.
    std::ofstream f(t.dir.str() + "savedata0", std::ios::binary);
    f.write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
  }
  t.start();
  // Two frames are needed: the first shows the start image only, the second runs the first game
  // step, which settles the language.
  t.frames(2);
  EXPECT_EQ(t.g().japan, c.japan);
  if (c.record_language >= 0) {
    // The run's writes of the system record (the title set-up's among them)
    // keep the stored language.
    t.frames(120);
    std::array<int8_t, 256> back{};
    ASSERT_EQ(t.g().device.getRecord(0, back, 256), 256);
    EXPECT_EQ(back[41], c.record_language) << "the stored language stays as it was";
    EXPECT_EQ(t.g().japan, c.japan);
  }

  // Once per process: a later first step does not read the record again.
  rec[41] = static_cast<int8_t>(c.japan ? 1 : 0);
  // The record now names the opposite of the language in use: with japan true it holds 1, English.
  // Where no language was chosen for the run, a second read would therefore flip japan and fail
  // the check below.
  ASSERT_EQ(t.g().device.setRecord(0, rec, 256), 256);
  // Mode 0 makes the next frame go through the first step again.
  t.g().core.gameWork.gameMode = 0;
  t.frame();
  EXPECT_EQ(t.g().japan, c.japan);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameStepLanguage,
                         ::testing::Values(LanguageCase{"StoredJapaneseOnAnEnglishDevice", "en", false, 0, true},
                                           LanguageCase{"StoredEnglishOnAJapaneseDevice", "ja", false, 1, false},
                                           LanguageCase{"NoRecordOnAJapaneseDevice", "ja", false, -1, true},
                                           LanguageCase{"NoRecordOnAnEnglishDevice", "en", false, -1, false},
                                           LanguageCase{"EnglishChosenOverStoredJapanese", "en", true, 0, false},
                                           LanguageCase{"JapaneseChosenOverStoredEnglish", "ja", true, 1, true}),
                         [](const ::testing::TestParamInfo<LanguageCase>& i) { return camel_name(i.param.name); });

struct ResumeCase {
  const char* what;
  int64_t suspend_before_now;  // negative: later than now
  int64_t start_after;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.what; }

class GameStepResume : public ::testing::TestWithParam<ResumeCase> {};

// The start of play is moved forward by the time spent away: suspended 5000 ms ago, 1000 becomes
// 6000. A suspend time 3000 ms in the future would move it back, so there it stays at 1000. The
// suspend time is cleared in both cases, so the same absence is not counted twice.
TEST_P(GameStepResume, TimeAwayIsLeftOutOfThePlayTime) {
  TestGame t;
  t.start();
  t.platform.advance_ms(20000);
  GameLib& gl = t.gl();
  Core& c = t.g().core;
  const int64_t now = c.currentTimeMillis();
  gl.startGameTime = 1000;
  gl.suspendTime = now - GetParam().suspend_before_now;
  gl.joy = gl.joyTrg = gl.joyCnt = gl.joy_wait = 0x400;
  open_pass(t);
  t.g().flow.paint(gl);
  EXPECT_EQ(gl.startGameTime, GetParam().start_after);
  EXPECT_EQ(gl.suspendTime, 0);
  // The four words are OR-ed together, so one bit left in any of them fails the check.
  EXPECT_EQ(gl.joy | gl.joyTrg | gl.joyCnt | gl.joy_wait, 0) << "the keys held before the pause are dropped";
}

INSTANTIATE_TEST_SUITE_P(Cases, GameStepResume,
                         ::testing::Values(ResumeCase{"away for five seconds", 5000, 6000},
                                           ResumeCase{"suspended later than now", -3000, 1000}),
                         NameFromWhat());

TEST(GameStepTest, EndDialogFollowsOneDarkenedFrame) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  Flow& f = t.g().flow;
  Render& r = t.g().render;
  gl.init_flg = 1;
  gl.gamPha = 13;
  int handler_runs = 0;
  // Stands in for the phase's handler: the counter tells whether the phase ran, and the box gives
  // it exactly one request, which the indices below count on.
  f.phase_hook = [&](int) {
    ++handler_runs;
    r.fillRect(100.f, 100.f, 8.f, 8.f, 0);  // the phase's own drawing
  };

  // At 1 the phase still runs and is darkened, and the pass raises the flag to 2; from then on the
  // dialog has the pass to itself.
  gl.game_end_flg = 1;
  open_pass(t);
  f.paint(gl);
  EXPECT_EQ(handler_runs, 1);
  EXPECT_EQ(gl.game_end_flg, 2);
  // Requests: the hook's box, the field's black screen (it has no
  // characters yet), then the half-black layer.
  ASSERT_GE(r.req_cnt, 3);
  // The third request, after the hook's box (0) and the black screen (1). One more request drawn
  // before it would shift this index.
  const Box dark = box(t, 2);
  EXPECT_FLOAT_EQ(dark.x0, 0);
  EXPECT_FLOAT_EQ(dark.x1, 960);
  EXPECT_FLOAT_EQ(dark.y1, 640);
  EXPECT_NEAR(r.req_col[2][0].color().a, 128.f / 255.f, 1e-4) << "half black over the phase's drawing";

  // From the next pass on: the end dialog alone, over an opaque black layer.
  open_pass(t);
  // Remembered before painting, since the dialog pass moves on to the next layer. The request
  // count is back at 0 by then, so the black layer has to be looked for in the mesh of the layer
  // just left.
  const int layer = r.cam_layer;
  f.paint(gl);
  EXPECT_EQ(handler_runs, 1) << "the phase does not run behind the end dialog";
  EXPECT_EQ(r.cam_layer, layer + 1);
  EXPECT_EQ(r.req_cnt, 0) << "no border masks either";
  // Four vertices make a single quad, so nothing else was drawn into this layer.
  const plat::Mesh& m = *r.gobj2d_tbl[static_cast<size_t>(layer)]->renderer->mesh;
  ASSERT_EQ(m.verts2d.size(), 4u);
  EXPECT_EQ(plat::vertex_color(m, 0), plat::Color(0, 0, 0, 1));
}

TEST(GameStepTest, BorderMasksLieJustOutsideAWideScreen) {
  TestGame t("ja", 1136, 640);
  t.start();
  // The logical screen is 960 wide, so a width of 1136 leaves (1136 - 960) / 2 = 88 on each side.
  ASSERT_EQ(t.g().core.screen_ofx, 88);
  GameLib& gl = t.gl();
  Render& r = t.g().render;
  gl.init_flg = 1;
  gl.gamPha = 1;  // no handler: the pass draws nothing of its own
  open_pass(t);
  // A tiny active clip, left as if by earlier drawing: the masks must still come out at full size,
  // and clipping must be on again afterwards.
  r.clip_x = r.clip_y = 100;
  r.clip_w = r.clip_h = 10;
  r.clip_enable_flg = true;
  t.g().flow.paint(gl);
  ASSERT_EQ(r.req_cnt, 4);
  const Box above = box(t, 0), below = box(t, 1), left = box(t, 2), right = box(t, 3);
  // The strips reach 10 beyond the real screen: -88 - 10 = -98 on the left and 960 + 88 + 10 =
  // 1058 on the right.
  EXPECT_FLOAT_EQ(above.x0, -98);
  EXPECT_FLOAT_EQ(above.x1, 1058);
  EXPECT_FLOAT_EQ(above.y0, -10);
  EXPECT_FLOAT_EQ(above.y1, 0);
  EXPECT_FLOAT_EQ(below.x0, -98);
  EXPECT_FLOAT_EQ(below.x1, 1058);
  EXPECT_FLOAT_EQ(below.y0, 640);
  EXPECT_FLOAT_EQ(below.y1, 650);
  EXPECT_FLOAT_EQ(left.x0, -98);
  // The left mask runs one unit past the screen's edge at -88, while the right one starts exactly
  // on its edge, 960 + 88 = 1048.
  EXPECT_FLOAT_EQ(left.x1, -87);
  EXPECT_FLOAT_EQ(left.y1, 640);
  EXPECT_FLOAT_EQ(right.x0, 1048);
  EXPECT_FLOAT_EQ(right.x1, 1058);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.req_col[static_cast<size_t>(i)][0].color(), plat::Color(0, 0, 0, 1));
  EXPECT_TRUE(r.clip_enable_flg);
}

TEST(GameStepTest, StartImageCoversTheWidestScreenUnclipped) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  auto tex = std::make_shared<plat::Texture>();
  // The picture is drawn at twice its size and centred: 568 x 384 becomes 1136 x 768, so it starts
  // at (960 - 1136) / 2 = -88 and (640 - 768) / 2 = -64.
  tex->width = 568;
  tex->height = 384;
  tex->pixels.assign(static_cast<size_t>(568 * 384 * 4), 255);
  // The slot must match the number put into sys_tex_font[14] below, which is how the start image
  // finds its texture; -1 there means no picture.
  r.tex_tbl[5] = tex;
  open_pass(t);
  r.clip_x = r.clip_y = 0;
  r.clip_w = r.clip_h = 10;
  t.g().shared_data.sys_tex_font[14] = 5;
  t.g().flow.init_start_draw();
  ASSERT_EQ(r.req_cnt, 2) << "black backing, then the picture";
  const Box pic = box(t, 1);
  EXPECT_FLOAT_EQ(pic.x0, -88);
  EXPECT_FLOAT_EQ(pic.x1, 1048);
  EXPECT_FLOAT_EQ(pic.y0, -64);
  EXPECT_FLOAT_EQ(pic.y1, 704);
  EXPECT_TRUE(r.clip_enable_flg);

  open_pass(t);
  t.g().shared_data.sys_tex_font[14] = -1;
  t.g().flow.init_start_draw();
  EXPECT_EQ(r.req_cnt, 1) << "no picture loaded: the backing only";
}

struct PauseCase {
  const char* what;
  int ret_title, dialog;
  int want_ret_title, want_requests;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.what; }

class GameStepPause : public ::testing::TestWithParam<PauseCase> {};

// The pause frame replaces the phase for a single pass: it clears Pause_flg itself, asks for the
// map to be redrawn and sets a key wait of 5.
TEST_P(GameStepPause, PauseFrameTakesThePass) {
  const PauseCase& p = GetParam();
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  Flow& f = t.g().flow;
  gl.init_flg = 1;
  gl.gamPha = 10;
  gl.Pause_flg = 1;
  gl.ret_title = p.ret_title;
  gl.dialogFlg = p.dialog;
  bool handler = false;
  f.phase_hook = [&](int) { handler = true; };
  open_pass(t);
  f.paint(gl);
  EXPECT_FALSE(handler);
  EXPECT_EQ(gl.Pause_flg, 0);
  EXPECT_EQ(gl.map_rewrite_flg, 1);
  EXPECT_EQ(gl.joy_wait, 5);
  EXPECT_EQ(gl.pause_bgm_flg, 1);
  EXPECT_EQ(gl.ret_title, p.want_ret_title);
  EXPECT_EQ(t.g().render.req_cnt, p.want_requests) << "a black screen at most, without border masks";
}

// Only a pause in play draws the black screen, as one request. On the way to the title ret_title
// steps from 1 to 2 and nothing is drawn; under a dialog nothing is drawn either.
INSTANTIATE_TEST_SUITE_P(Cases, GameStepPause,
                         ::testing::Values(PauseCase{"in play", 0, 0, 0, 1},
                                           PauseCase{"on the way to the title", 1, 0, 2, 0},
                                           PauseCase{"under a dialog", 0, 1, 0, 0}),
                         NameFromWhat());

TEST(GameStepTest, LoadingGaugeTakesThePassAndCapsItsBar) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  Render& r = t.g().render;
  gl.init_flg = 1;
  gl.gamPha = 13;
  gl.draw_gage_flg = 1;
  // Longer than the gauge allows: the bar must stop at 660, which is 360 from its start at 300.
  gl.draw_gage_len = 500;
  bool handler = false;
  t.g().flow.phase_hook = [&](int) { handler = true; };
  open_pass(t);
  t.g().flow.paint(gl);
  EXPECT_FALSE(handler);
  // Stays -1 when no request is pure blue, so the assertion stops the test before box() is given a
  // bad index.
  int bar = -1;
  for (int i = 0; i < r.req_cnt; ++i)
    if (r.req_col[static_cast<size_t>(i)][0].color() == plat::Color(0, 0, 1, 1)) bar = i;
  ASSERT_GE(bar, 0) << "the blue bar";
  EXPECT_FLOAT_EQ(box(t, bar).x0, 300);
  EXPECT_FLOAT_EQ(box(t, bar).x1, 660);
}

struct KeysCase {
  const char* what;
  int spr_not_draw, window_flg, key_on_wait, control_mode;
  int64_t joy;
  int menu_return, heal_auto;
  int want_deg, want_wait;
  int64_t want_menu_key;
  int want_window_flg;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.what; }

class GameStepFrameKeys : public ::testing::TestWithParam<KeysCase> {};

// Runs the key step alone, without a paint pass, so each expected value comes from one call on the
// state set here.
TEST_P(GameStepFrameKeys, WindowsPadAndMenuKey) {
  const KeysCase& k = GetParam();
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  SHARED_DATA& sd = t.g().shared_data;
  sd.key_spr_not_draw = k.spr_not_draw;
  sd.sys_window_flg = k.window_flg;
  sd.syswindow_key_on_wait = k.key_on_wait;
  // Neither -1 nor a likely pad angle, so the result tells a kept angle (777) from a reset one
  // (-1).
  sd.key_deg = 777;
  sd.menuKeyChk = 0;
  gl.sys_save[28] = static_cast<int8_t>(k.control_mode);
  gl.sys_save[31] = 0;
  gl.joy = k.joy;
  gl.menu_return[0] = static_cast<int8_t>(k.menu_return);
  gl.fs().heal_auto_pha = static_cast<uint8_t>(k.heal_auto);
  t.g().flow.game_frame_keys(gl);
  EXPECT_EQ(sd.key_deg, k.want_deg) << k.what;
  EXPECT_EQ(sd.syswindow_key_on_wait, k.want_wait) << k.what;
  EXPECT_EQ(sd.menuKeyChk, k.want_menu_key) << k.what;
  EXPECT_EQ(sd.sys_window_flg, k.want_window_flg) << k.what;
}

// In touch mode the wait counts down, 2 to 1, and stops at 0; an active pad sets it to 12, but a
// battle window blocks that and 5 just becomes 4. Unless the key sprites are hidden, the bits
// 0x391 are cleared from the window flags: 0x3FF becomes 0x06E and 0x10 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStepFrameKeys,
    ::testing::Values(KeysCase{"hidden key sprites: Menu key only", 1, 0x391, 3, 2, 1, 0, 0, -1, 3, 256, 0x391},
                      KeysCase{"window flags reset the wait and lose bits 0x391", 0, 0x3FF, 3, 0, 0, 0, 0, -1, 0, 0,
                               0x06E},
                      KeysCase{"pad with a direction keeps its angle", 0, 0x10, 5, 2, 0x1, 0, 0, 777, 12, 256, 0},
                      KeysCase{"pad without a direction", 0, 0x10, 5, 3, 0x400, 0, 0, -1, 12, 256, 0},
                      KeysCase{"touch mode with a back label", 0, 0, 0, 0, 0x1, 1, 0, -1, 0, 256, 0},
                      KeysCase{"touch mode", 0, 0, 2, 0, 0x1, 0, 0, -1, 1, 0, 0},
                      KeysCase{"a battle window blocks the pad", 0, 0x10, 5, 2, 0x1, 0, 1, -1, 4, 0, 0}),
    NameFromWhat());

}  // namespace
