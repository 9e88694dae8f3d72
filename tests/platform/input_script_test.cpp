/*
 * Follows scripted input from text to effect: lines are parsed into events, the events are applied
 * frame by frame to an InputState, and its key, touch, pad and axis queries show the result.
 * Refused input is judged by the error string, which carries the source name and a line number.
 * The screen-fitting helpers are tested as well, because a script gives touches in logical units
 * that must end up as device pixels. Where a test drives the state by hand, a frame is
 * begin_frame(), then apply(), then the queries. The last tests leave that order to the run loop
 * or the test game, and add lines to a script already playing.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include "platform/headless/headless_platform.h"
#include "support/test_game.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using plat::InputScript;
using plat::Key;
using plat::LogicalScreen;
using Kind = plat::ScriptEvent::Kind;

TEST(InputScriptTest, ParsesEveryEventKindInFrameOrder) {
  std::string err;
  // The move at frame 14 is written ahead of the down at frame 12, so the touch sequence is valid
  // only once the events are put in frame order. The trailing comment, the CRLF ending and the
  // upper-case KEY must not get in the way.
  auto s = InputScript::parse(
      "# a session\n"
      "\n"
      "14 touch move 0 500 320   # drag\n"
      "12 touch down 0 480 320\n"
      "15 touch up 0 500.5 320\r\n"
      "20 KEY down Escape\n"
      "21 key up a\n"
      "30 pad down abutton\n"
      "40 axis LeftStickX -0.8\n"
      "50 accel 0 0 -1\n",
      err);
  ASSERT_TRUE(s) << err;
  const auto& e = s->events();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].kind, Kind::TouchDown);
  EXPECT_EQ(e[0].frame, 12);
  // Comment and blank lines count too: the touch down is the first event but the fourth line of
  // the text.
  EXPECT_EQ(e[0].line, 4);
  EXPECT_EQ(e[1].kind, Kind::TouchMove);
  EXPECT_FLOAT_EQ(e[2].x, 500.5f);
  EXPECT_EQ(e[3].key, Key::Escape);
  EXPECT_EQ(e[4].key, Key::A);
  // The script's short names are stored as the full ones InputState is asked for, whatever the
  // case they were typed in: "abutton" becomes "AndroidAButton".
  EXPECT_EQ(e[5].name, "AndroidAButton");
  EXPECT_EQ(e[6].name, "AndroidLeftStickX");
  EXPECT_FLOAT_EQ(e[6].value, -0.8f);
  EXPECT_FLOAT_EQ(e[7].z, -1.f);
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"x touch down 0 1 2", 1, "frame number"},
      {"-3 key down a", 1, "frame number"},
      {"# ok\n5", 2, "missing"},
      {"5 touch down 0 1", 1, "expected"},
      {"5 touch press 0 1 2", 1, "down, move or up"},
      {"5 touch down 12 1 2", 1, "finger"},
      {"5 touch down 0 nan 2", 1, "position"},
      {"5 touch down 0 1 2x", 1, "position"},
      {"5 key down meta", 1, "unknown key"},
      {"5 key push a", 1, "down or up"},
      {"5 pad down ZButton", 1, "unknown pad button"},
      {"5 axis LeftStickX 2", 1, "-1 to 1"},
      {"5 axis Wheel 0", 1, "unknown axis"},
      {"5 wiggle", 1, "unknown event"},
      {"5 touch up 0 1 2", 1, "not down"},
      {"5 touch down 0 1 2\n6 touch down 0 3 4", 2, "already down"},
      {"9 touch down 1 1 2\n4 touch move 1 3 4", 2, "not down"},  // by frame, the move comes first
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(InputScript::parse(c.text, err, "s.txt")) << c.text;
    EXPECT_NE(err.find("s.txt line " + std::to_string(c.line) + ":"), std::string::npos) << c.text << " -> " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.text << " -> " << err;
  }
  std::string err;
  EXPECT_FALSE(InputScript::load("/nonexistent/input.txt", err));
  EXPECT_NE(err.find("cannot read"), std::string::npos);
}

TEST(InputScriptTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  const TempDir tmp;
  const fs::path dir = tmp.path() / "files";
  fs::create_directories(dir);
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = dir / "big.txt";
  { std::ofstream(big) << "1 key down a\n"; }
  // Growing the file pads it to one byte past the limit. Its one written line is valid, so the
  // refusal has to come from the size.
  fs::resize_file(big, InputScript::kMaxScriptBytes + 1);
  const fs::path limit = dir / "limit.txt";
  {
    std::ofstream f(limit);
    f << "1 key down a\n";
  }
  fs::resize_file(limit, InputScript::kMaxScriptBytes);  // the rest are NUL bytes: a bad line, but read
  struct Case {
    fs::path path;
    const char* says;
  };
  const Case cases[] = {
      {dir, "it is a folder"},
      {"/dev/zero", "not a regular file"},  // would read forever
      {fifo, "not a regular file"},         // no writer: would block
      {big, "larger than 8 MiB"},
      {dir / "missing.txt", "No such file"},
      {limit, "line 2: "},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(InputScript::load(c.path.string(), err)) << c.path;
    EXPECT_NE(err.find("\"" + c.path.string() + "\""), std::string::npos) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.path << " -> " << err;
    // The message must stay on one line even when the offending word is a long run of NUL bytes.
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
  }
  fs::remove_all(dir);
}

TEST(InputScriptTest, ErrorsQuoteAndShortenTheWordsTheyShow) {
  std::string err;
  EXPECT_FALSE(InputScript::parse("5 key down \x1b[2J\n", err, "s.txt"));
  // The escape byte appears as the four characters \x1B, so a terminal that prints the message
  // does not act on the sequence. The printable rest is kept as it was.
  EXPECT_EQ(err, "s.txt line 1: unknown key \"\\x1B[2J\"");
  // A word of 10 * 1024 * 1024 = 10485760 bytes: the message shows a shortened form and gives the
  // full length in brackets.
  const std::string token(10 * 1024 * 1024, 'z');
  EXPECT_FALSE(InputScript::parse("5 " + token + "\n", err, "s.txt"));
  EXPECT_LT(err.size(), 200u) << err.substr(0, 200);
  EXPECT_NE(err.find("(10485760 bytes)"), std::string::npos);
  // Without the leading 5 the same word stands where the frame number belongs, so a different
  // message has to shorten it too.
  EXPECT_FALSE(InputScript::parse(token, err, "s.txt"));
  EXPECT_LT(err.size(), 200u) << err.substr(0, 200);
}

TEST(InputScriptTest, LogicalScreenAndLetterboxOfADrawable) {
  struct Case {
    int pw, ph;
    LogicalScreen screen;
    float scale, bar_x, bar_y;
  };
  // The third number of a screen is half its width beyond 960, rounded down: (1067 - 960) / 2
  // gives 53. The tighter side sets the scale and the other side gets the bars. For 2400x1080 the
  // height decides: 1080 / 640 = 1.6875, the picture is 1136 * 1.6875 = 1917 wide, and each side
  // bar is (2400 - 1917) / 2 = 241.5.
  const Case cases[] = {
      {960, 640, {960, 640, 0, 0}, 1.f, 0.f, 0.f},
      {1920, 1280, {960, 640, 0, 0}, 2.f, 0.f, 0.f},
      {1024, 768, {960, 640, 0, 0}, 1024.f / 960.f, 0.f, (768.f - 640.f * 1024.f / 960.f) / 2},
      {1280, 800, {1067, 640, 53, 0}, 1280.f / 1067.f, 0.f, (800.f - 640.f * 1280.f / 1067.f) / 2},
      {2400, 1080, {1136, 640, 88, 0}, 1.6875f, (2400.f - 1136.f * 1.6875f) / 2, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
    EXPECT_EQ(plat::logical_screen_for(c.pw, c.ph), c.screen);
    const auto b = plat::letterbox_for(c.pw, c.ph, c.screen);
    EXPECT_FLOAT_EQ(b.scale, c.scale);
    // The bars are differences of rounded products, so they get a fixed tolerance of a thousandth
    // of a pixel instead of a float comparison.
    EXPECT_NEAR(b.bar_x, c.bar_x, 1e-3);
    EXPECT_NEAR(b.bar_y, c.bar_y, 1e-3);
  }
  // The game area's top-left pixel on the wide screen: right of the margin,
  // at the top, origin bottom left.
  float x = 0, y = 0;
  // Half a logical pixel is added to reach the pixel's centre. Here x is the bar of 241.5 plus (88
  // + 0.5) * 1.6875, about 390.84, and y is 1080 - 0.84, about 1079.16.
  plat::logical_to_device(0, 0, 2400, 1080, {1136, 640, 88, 0}, x, y);
  EXPECT_FLOAT_EQ(x, 241.5f + 88.5f * 1.6875f);
  EXPECT_FLOAT_EQ(y, 1080.f - 0.5f * 1.6875f);
}

TEST(InputScriptTest, PlaysEachFramesEventsIntoTheInputState) {
  std::string err;
  auto s = InputScript::parse(
      "0 touch down 2 0 0\n"
      "2 touch up 2 10 0\n"
      "2 pad down AButton\n"
      "2 axis DpadY 1\n"
      "3 key down up\n",
      err);
  ASSERT_TRUE(s) << err;
  s->set_logical_screen({960, 640, 0, 0});
  plat::InputState in;
  in.begin_frame();
  s->apply(0, in, 1920, 1280);
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].finger_id, 2);
  // The drawable is twice the logical screen, so the centre of pixel (0, 0) lies one device pixel
  // in from the left and one down from the top: 1280 - 1 = 1279, counted from the bottom.
  EXPECT_FLOAT_EQ(in.touches()[0].x, 1.f);
  EXPECT_FLOAT_EQ(in.touches()[0].y, 1279.f);
  in.begin_frame();
  // Nothing is due at frame 1. The pad counts as connected only from the frame that plays its
  // first event.
  s->apply(1, in, 1920, 1280);
  EXPECT_FALSE(in.pad_connected());
  in.begin_frame();
  s->apply(2, in, 1920, 1280);
  EXPECT_EQ(in.touches()[0].phase, plat::TouchPhase::Ended);
  EXPECT_TRUE(in.pad_connected());
  EXPECT_TRUE(in.button_down("AndroidAButton"));
  EXPECT_EQ(in.axis("AndroidDpadY"), 1.f);
  // The key at frame 3 is still waiting; the script is finished once its last event has been
  // applied.
  EXPECT_FALSE(s->finished());
  in.begin_frame();
  s->apply(3, in, 1920, 1280);
  EXPECT_TRUE(in.key_down(Key::Up));
  EXPECT_TRUE(in.button_held("AndroidAButton")) << "held until a later event";
  EXPECT_TRUE(s->finished());
}

// The headless run loop plays frame N's events before update N.
TEST(InputScriptTest, TheHeadlessRunLoopPlaysFrameNBeforeUpdateN) {
  // Samples the key inside update(), so held[N] is what the game would see in update N.
  struct App : plat::HostApp {
    plat::Platform* p = nullptr;
    std::vector<bool> held;
    void start() override {}
    void update() override { held.push_back(p->input().key_held(Key::Space)); }
    void before_render() override {}
    void after_render() override {}
    void on_pause(bool) override {}
    void on_focus(bool) override {}
    void on_quit() override {}
  };
  plat::HeadlessPlatform h;
  std::string err;
  auto s = InputScript::parse("1 key down space\n3 key up space\n", err);
  ASSERT_TRUE(s) << err;
  h.set_input_script(std::move(*s));
  App app;
  app.p = &h;
  h.run(app, 5);
  // Down at 1 and up at 3 make the key held in updates 1 and 2; in the frame of the release it
  // already reads as not held.
  EXPECT_EQ(app.held, (std::vector<bool>{false, true, true, false, false}));
}

// The test fixture's frame runs the script the same way: frame N's events are
// in the input state while game update N runs.
TEST(InputScriptTest, TheTestGameFramePlaysFrameNBeforeUpdateN) {
  TestGame t;
  std::string err;
  auto s = InputScript::parse("1 key down space\n3 key up space\n", err);
  ASSERT_TRUE(s) << err;
  t.platform.set_input_script(std::move(*s));
  // start() uses up no script frame: the first frame() plays frame 0, so held[i] belongs to script
  // frame i.
  t.start();
  std::vector<bool> held;
  for (int i = 0; i < 5; ++i) {
    t.frame();
    // Sampled after frame() has returned, which works because the state keeps its keys until the
    // next frame changes them.
    held.push_back(t.platform.input().key_held(Key::Space));
  }
  EXPECT_EQ(held, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(t.frames_run, 5);
  EXPECT_TRUE(t.platform.input_script()->finished());
}

}  // namespace

// A driver adds lines while the game runs: they play as a file's would, in
// frame order after the events already there for their frame; a line for a
// frame already played, or a bad line, adds nothing and says why.
TEST(InputScriptTest, LinesAddedWhilePlayingKeepFrameOrder) {
  std::string err;
  auto s = InputScript::parse("1 key down left\n4 key up left\n", err);
  ASSERT_TRUE(s) << err;
  s->set_logical_screen({960, 640, 0, 0});
  plat::InputState in;
  in.begin_frame();
  s->apply(1, in, 960, 640);
  EXPECT_TRUE(in.key_down(Key::Left));
  // The second argument is the last frame played, so new lines must lie beyond it. The two lines
  // arrive out of order and with a blank one after them; merged, the script reads left down at 1,
  // right down at 3, left up at 4, a down at 4.
  ASSERT_TRUE(s->add("4 key down a\n3 key down right\n\n", 1, err)) << err;
  ASSERT_EQ(s->events().size(), 4u);
  EXPECT_EQ(s->events()[1].frame, 3);
  EXPECT_EQ(s->events()[2].kind, Kind::KeyUp) << "the file's own event comes first at its frame";
  EXPECT_EQ(s->events()[3].kind, Kind::KeyDown);
  // The first two are too late, since frame 1 itself counts as played; the third names an unknown
  // key and the fourth breaks off early.
  for (const char* bad : {"1 key down up", "0 key up left", "5 key down nowhere", "6 key"}) {
    EXPECT_FALSE(s->add(bad, 1, err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
  // The first line is good by itself, yet the event count below stays at 4. The line number in the
  // error counts within the added text, not within the script.
  EXPECT_FALSE(s->add("5 key down up\n1 key down up\n", 1, err)) << "one bad line refuses them all";
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  EXPECT_EQ(s->events().size(), 4u);
  in.begin_frame();
  s->apply(3, in, 960, 640);
  EXPECT_TRUE(in.key_down(Key::Right));
  in.begin_frame();
  s->apply(4, in, 960, 640);
  EXPECT_FALSE(in.key_held(Key::Left));
  EXPECT_TRUE(in.key_down(Key::A));
  EXPECT_TRUE(s->finished());
}
