// The SDL back-end's input: SDL events pushed into the queue reach the
// InputState that the game polls in the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "support/temp_dir.h"

namespace {
using plat::Key;
using plat::TouchPhase;

// Expected touch positions follow from this size. SDL gives fingers as fractions and the mouse in
// pixels, both from the top left, while InputState counts y from the bottom: a finger at (0.25,
// 0.25) lands at x = 0.25 * 120 = 30 and y = 80 - 0.25 * 80 = 60.
constexpr int kW = 120, kH = 80;

// The least app that run() accepts. Only update() does anything, because that is where a test
// looks at the input; an empty on_update is allowed, for frames that just need to pass.
struct FrameApp : plat::HostApp {
  std::function<void()> on_update;
  void start() override {}
  void update() override {
    if (on_update) on_update();
  }
  void before_render() override {}
  void after_render() override {}
  void on_pause(bool) override {}
  void on_focus(bool) override {}
  void on_quit() override {}
};

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the platform is constructed, as SDL reads the variable when its video
    // starts. The 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    plat::SdlPlatform::Options o;
    o.width = kW;
    o.height = kH;
    o.offscreen = true;
    o.files_dir = (tmp_.path() / "data").string();
    p_ = std::make_unique<plat::SdlPlatform>(o);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use p_ without
    // checking it again.
    ASSERT_TRUE(p_->ok()) << "the SDL back-end could not start offscreen: " << p_->error();
  }
  void TearDown() override {
    // The platform goes while tmp_, which holds its files folder, still exists.
    p_.reset();
  }
  TempDir tmp_;
  // Runs one frame; check sees the input as that frame's update does.
  void frame(const std::function<void(const plat::InputState&)>& check = {}) {
    // The app is new for each call, but p_ lives on, so keys and touches carry over from one
    // frame() to the next.
    FrameApp app;
    app.on_update = [&] {
      if (check) check(p_->input());
    };
    // The limit counts all frames since the platform was made, not those of this call: after 3
    // frames it must be 4 to run one more.
    p_->run(app, p_->frames_run() + 1);
  }
  // SDL copies the event into its queue, so a local one will do. A failed ASSERT leaves only this
  // helper; the test is marked failed but carries on.
  static void push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError(); }
  static void finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = touch;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    push(ev);
  }
  static void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event ev{};
    ev.type = type;
    // SDL_Event is a union: the fields have to be written through the member that belongs to the
    // type.
    if (type == SDL_MOUSEMOTION) {
      ev.motion.which = which;
      ev.motion.state = SDL_BUTTON_LMASK;
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.which = which;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = x;
      ev.button.y = y;
    }
    push(ev);
  }
  // Only the keycode is filled in and the scancode stays 0, so these tests exercise a mapping by
  // keycode.
  static void key(Uint32 type, SDL_Keycode sym, int repeat = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = sym;
    ev.key.repeat = static_cast<Uint8>(repeat);
    push(ev);
  }
  std::unique_ptr<plat::SdlPlatform> p_;
};

TEST_F(SdlInputTest, FingersAndTheMouseBecomeTouchesInDrawablePixelsFromTheBottomLeft) {
  finger(SDL_FINGERDOWN, 5, 1000, 0.25f, 0.25f);
  finger(SDL_FINGERDOWN, 5, 2000, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.9f, 0.9f);  // made up from the mouse: ignored
  frame([](const plat::InputState& in) {
    // Two, not three: the finger made up from the mouse left no touch. SDL's ids 1000 and 2000
    // became the small ids 0 and 1.
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[0].finger_id, 0);
    EXPECT_FLOAT_EQ(in.touches()[0].x, 30.f);
    EXPECT_FLOAT_EQ(in.touches()[0].y, 60.f);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[1].finger_id, 1);
  });
  finger(SDL_FINGERMOTION, 5, 2000, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 5, 1000, 0.25f, 0.25f);
  frame([](const plat::InputState& in) {
    ASSERT_EQ(in.touches().size(), 2u);
    // A lifted finger stays listed for the frame it ends in, and its id is free again after that.
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.touches()[1].x, 90.f);
  });
  // The mouse is one more finger, with the lowest free id.
  mouse(SDL_MOUSEBUTTONDOWN, 60, 20);
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);  // made up from a touch: ignored
  frame([](const plat::InputState& in) {
    ASSERT_EQ(in.touches().size(), 2u);
    // Finger 2000 still holds id 1 and now comes first in the list; the mouse is appended after it
    // with the freed id 0. Position in the list and finger_id are therefore different things.
    EXPECT_EQ(in.touches()[1].finger_id, 0);
    EXPECT_FLOAT_EQ(in.touches()[1].x, 60.f);
    EXPECT_FLOAT_EQ(in.touches()[1].y, 60.f);
  });
  mouse(SDL_MOUSEMOTION, 70, 30);
  frame([](const plat::InputState& in) {
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.touches()[1].y, 50.f);
  });
  mouse(SDL_MOUSEBUTTONUP, 70, 30);
  frame([](const plat::InputState& in) { EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended); });
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeysAndFocusLossLetsGo) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_F10);
  key(SDL_KEYDOWN, SDLK_a);
  key(SDL_KEYDOWN, SDLK_KP_ENTER);
  key(SDL_KEYDOWN, SDLK_b, 1);  // a repeat of a key never seen going down
  // Held down through the whole test, so that the focus loss has a touch to end as well.
  finger(SDL_FINGERDOWN, 5, 1, 0.5f, 0.5f);
  frame([](const plat::InputState& in) {
    EXPECT_TRUE(in.key_down(Key::Escape)) << "the Back key";
    EXPECT_TRUE(in.key_down(Key::Menu));
    EXPECT_TRUE(in.key_down(Key::A));
    EXPECT_TRUE(in.key_down(Key::Return));
    EXPECT_FALSE(in.key_held(Key::B));
  });
  key(SDL_KEYUP, SDLK_ESCAPE);
  frame([](const plat::InputState& in) {
    EXPECT_TRUE(in.key_up(Key::Escape));
    // No new event came for A: a key stays held until something releases it.
    EXPECT_TRUE(in.key_held(Key::A));
  });
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(ev);
  // No key-up or finger-up was pushed for these; the focus loss alone has to release them.
  frame([](const plat::InputState& in) {
    EXPECT_TRUE(in.key_up(Key::A));
    EXPECT_TRUE(in.key_up(Key::Menu));
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  });
}

TEST_F(SdlInputTest, GameControllersReportNamedButtonsAndAxes) {
  // The offscreen window never has the focus; SDL would drop pad events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's own handle, needed to set the virtual buttons and axes below.
  SDL_Joystick* js = SDL_JoystickOpen(index);
  ASSERT_NE(js, nullptr) << SDL_GetError();
  frame([](const plat::InputState& in) { EXPECT_TRUE(in.pad_connected()); });

  // These calls only store the pad's state; SDL turns it into events when it next updates its
  // joysticks, during the frame below.
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  frame([](const plat::InputState& in) {
    EXPECT_TRUE(in.button_down("AndroidAButton"));
    // The D-pad's four buttons are read as two axes: up is +1 and left is -1.
    EXPECT_EQ(in.axis("AndroidDpadY"), 1.f);
    EXPECT_EQ(in.axis("AndroidDpadX"), -1.f);
    EXPECT_FLOAT_EQ(in.axis("AndroidLeftStickX"), 1.f);
    // SDL's y axis grows downwards, so the sign is flipped. The negative end has one step more:
    // 32768 / 32767 would be 1.00003, too far off for this check, so full tilt must come out as 1
    // both ways.
    EXPECT_FLOAT_EQ(in.axis("AndroidLeftStickY"), 1.f) << "+1 is up";
    EXPECT_NEAR(in.axis("AndroidLTButton"), 1.f, 1e-3);
  });
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_B, 1);
  frame([](const plat::InputState& in) {
    EXPECT_EQ(in.axis("AndroidDpadY"), 0.f);
    // B went down in this very frame, so held includes the frame of the press.
    EXPECT_TRUE(in.button_held("AndroidBButton"));
  });

  // A and the left stick are still pressed here: unplugging the pad must clear them without any
  // release event.
  SDL_JoystickClose(js);
  SDL_JoystickDetachVirtual(index);
  frame([](const plat::InputState& in) {
    EXPECT_FALSE(in.pad_connected());
    EXPECT_FALSE(in.button_held("AndroidAButton"));
    EXPECT_EQ(in.axis("AndroidLeftStickY"), 0.f);
  });
}

TEST_F(SdlInputTest, AJoystickWithoutAMappingIsNamedOnceWithHowToMapIt) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;  // a bare stick: SDL has no mapping for it
  desc.naxes = 2;
  desc.nbuttons = 3;
  desc.name = "bare stick";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's precondition: with a mapping SDL would treat the stick as a controller and no
  // message would be due.
  ASSERT_FALSE(SDL_IsGameController(index));
  testing::internal::CaptureStderr();
  frame([](const plat::InputState& in) { EXPECT_FALSE(in.pad_connected()) << "an unmapped stick is not read"; });
  // A second frame with the stick still attached, to show that the message is not repeated.
  frame();
  const std::string err = testing::internal::GetCapturedStderr();
  const size_t at = err.find("the joystick \"bare stick\"");
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_NE(err.find("has no controller mapping", at), std::string::npos) << err;
  EXPECT_NE(err.find("SDL_GAMECONTROLLERCONFIG", at), std::string::npos) << err;
  // Searching from one past the first match finds only a second mention.
  EXPECT_EQ(err.find("the joystick", at + 1), std::string::npos) << "one line: " << err;
  SDL_JoystickDetachVirtual(index);
  // Lets the back-end handle the removal before the fixture is torn down.
  frame();
}

TEST_F(SdlInputTest, ScriptEventsArePlayedIntoTheWindowsFrames) {
  std::string err;
  // The leading number is the frame, counted from 0, so the first frame() below sees nothing and
  // the second sees both events.
  auto s = plat::InputScript::parse("1 key down space\n1 touch down 0 480 320\n", err);
  ASSERT_TRUE(s) << err;
  p_->set_input_script(std::move(*s));
  frame([](const plat::InputState& in) { EXPECT_FALSE(in.key_held(Key::Space)); });
  frame([](const plat::InputState& in) {
    EXPECT_TRUE(in.key_down(Key::Space));
    ASSERT_EQ(in.touches().size(), 1u);
    // 120 x 80 shows the 960 x 640 screen at 1/8: the middle of the window.
    EXPECT_NEAR(in.touches()[0].x, 60.f, 0.1f);
    EXPECT_NEAR(in.touches()[0].y, 40.f, 0.1f);
  });
}

}  // namespace
