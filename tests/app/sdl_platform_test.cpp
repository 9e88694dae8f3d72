// The real back-end, drawn offscreen (Mesa's software renderer when there is
// no GPU): pixels of small scenes, the run loop's callbacks and host services.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/png_io.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using plat::Color;

constexpr int kW = 120, kH = 80;  // with orthographic_size 40: one world unit per pixel

struct Rgba {
  int r, g, b;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Records the callbacks; a per-frame action can poke the platform.
struct RecordingApp : plat::HostApp {
  std::vector<std::string> calls;
  long updates = 0;
  std::function<void(long)> on_update;
  void start() override { calls.push_back("start"); }
  void update() override {
    ++updates;
    if (on_update) on_update(updates);
  }
  void before_render() override {}
  void after_render() override {}
  void on_pause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
  void on_focus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
  void on_quit() override { calls.push_back("quit"); }
};

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    dir_ = tmp_.path() / "sdl";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    plat::SdlPlatform::Options o;
    o.width = kW;
    o.height = kH;
    o.offscreen = true;
    o.files_dir = (dir_ / "records/nested").string();
    o.language = "JA-jp";
    p_ = std::make_unique<plat::SdlPlatform>(o);
    // No GL context at all is a broken machine, not a skipped test.
    ASSERT_TRUE(p_->ok()) << "the SDL back-end could not start offscreen: " << p_->error();
  }
  void TearDown() override {
    p_.reset();
    fs::remove_all(dir_);
  }

  plat::SceneObject* camera(const std::string& name, Color bg, float depth = 0) {
    auto* o = p_->scene().create(name);
    o->transform.position = {0, 0, -10};
    o->camera = std::make_unique<plat::Camera>();
    o->camera->orthographic_size = kH / 2.f;
    o->camera->background = bg;
    o->camera->depth = depth;
    return o;
  }

  // An axis-aligned quad from (x0, y0) to (x1, y1) at depth z in one colour.
  plat::SceneObject* quad(const std::string& name, float x0, float y0, float x1, float y1, Color c,
                          plat::TextureRef tex = nullptr, int queue = 3000, float z = 0) {
    auto mesh = std::make_shared<plat::Mesh>();
    mesh->vertices = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->colors = {c, c, c, c};
    mesh->submeshes.push_back({{0, 1, 2, 0, 2, 3}});
    auto mat = std::make_shared<plat::Material>();
    mat->shader = "default";
    mat->texture = std::move(tex);
    mat->render_queue = queue;
    auto* o = p_->scene().create(name);
    o->renderer = std::make_unique<plat::MeshRenderer>();
    o->renderer->mesh = mesh;
    o->renderer->materials = {mat};
    return o;
  }

  // Runs a few frames, captures them and reads the PNG back.
  plat::RgbaImage frame(long frames = 2) {
    RecordingApp app;
    EXPECT_EQ(p_->run(app, p_->frames_run() + frames), 0);
    const auto path = (dir_ / "shot.png").string();
    EXPECT_TRUE(p_->save_screenshot(path));
    auto img = read_png_file(path);
    EXPECT_TRUE(img);
    return img ? *img : plat::RgbaImage{};
  }
  // The PNG file at path decoded; nothing when it cannot be read.
  static std::optional<plat::RgbaImage> read_png_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return plat::read_png_rgba(bytes);
  }
  // The platform made again on the stepped clock that draws only the last
  // frame of a run (as the game's screenshots run), with one camera whose
  // background is red.
  plat::SceneObject* reopen_stepped() {
    p_.reset();
    plat::SdlPlatform::Options o;
    o.offscreen = true;
    o.width = kW;
    o.height = kH;
    o.files_dir = (dir_ / "records").string();
    o.stepped_clock = true;
    o.draw_last_frame_only = true;
    p_ = std::make_unique<plat::SdlPlatform>(o);
    EXPECT_TRUE(p_->ok()) << p_->error();
    return p_->ok() ? camera("MainCamera", {1, 0, 0, 1}) : nullptr;
  }
  // Pixel at column x, row y counted from the top of the image.
  static Rgba at(const plat::RgbaImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {-1, -1, -1};
    const uint8_t* p = &img.pixels[(size_t(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  TempDir tmp_;
  fs::path dir_;
  std::unique_ptr<plat::SdlPlatform> p_;
};

const Rgba kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

TEST_F(SdlPlatformTest, DrawsVertexColouredQuadInsideItsCameraOnly) {
  EXPECT_FALSE(p_->save_screenshot((dir_ / "early.png").string())) << "nothing rendered yet";
  EXPECT_EQ(p_->pixel_width(), kW);
  EXPECT_EQ(p_->pixel_height(), kH);

  camera("MainCamera", {0, 0, 1, 1});
  // World origin is the viewport's centre (60, 40); +X right, +Y up.
  quad("quad", 10, 0, 50, 30, {1, 0, 0, 1});
  // A corner camera drawn later, clearing its own rect only, seeing layer 5 only.
  auto* corner = camera("Corner", {0, 1, 0, 1}, 1);
  corner->camera->px = 0;
  corner->camera->py = 0;
  corner->camera->pw = 30;
  corner->camera->ph = 20;
  corner->camera->culling_mask = 1u << 5;
  auto* hidden = quad("layer5", -60, -40, 60, 40, {1, 1, 1, 1});
  hidden->layer = 5;
  p_->scene().find("MainCamera")->camera->culling_mask = ~(1u << 5);

  auto img = frame();
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);
  EXPECT_EQ(at(img, 90, 25), kRed);   // inside the quad: upper right
  EXPECT_EQ(at(img, 30, 25), kBlue);  // left of it
  EXPECT_EQ(at(img, 90, 55), kBlue);  // below it
  EXPECT_EQ(at(img, 71, 11), kRed);   // just inside its corners
  EXPECT_EQ(at(img, 109, 39), kRed);
  EXPECT_EQ(at(img, 69, 25), kBlue);  // just outside
  EXPECT_EQ(at(img, 111, 25), kBlue);
  // The corner camera's rect (bottom-left 30x20) sees the layer-5 quad only.
  EXPECT_EQ(at(img, 5, 75), kWhite);
  EXPECT_EQ(at(img, 29, 60), kWhite);
  EXPECT_EQ(at(img, 31, 75), kBlue);
  EXPECT_EQ(at(img, 5, 58), kBlue);

  // Hidden objects, disabled renderers and disabled cameras draw nothing.
  p_->scene().find("quad")->active = false;
  corner->camera->enabled = false;
  img = frame(1);
  EXPECT_EQ(at(img, 90, 25), kBlue);
  EXPECT_EQ(at(img, 5, 75), kBlue);
}

TEST_F(SdlPlatformTest, TexturesUvOriginAndRenderQueueOrder) {
  camera("MainCamera", {0, 0, 0, 1});
  // 2x2 texture, rows top to bottom: red green / blue white.
  auto tex = std::make_shared<plat::Texture>();
  tex->width = tex->height = 2;
  tex->nearest = true;
  tex->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  quad("textured", -40, -40, 40, 40, {1, 1, 1, 1}, tex);
  // Created later but in an earlier queue: drawn first, so under the texture.
  quad("under", -60, -10, 60, 10, {1, 1, 0, 1}, nullptr, 2000);
  // A half-transparent quad in a late queue blends over everything.
  quad("over", 45, -40, 60, 40, {1, 1, 1, 0.5f}, nullptr, 4000);

  auto img = frame();
  // uv (0,0) is the bottom-left of the image, so the image shows upright.
  EXPECT_EQ(at(img, 35, 15), kRed);
  EXPECT_EQ(at(img, 85, 15), kGreen);
  EXPECT_EQ(at(img, 35, 65), kBlue);
  EXPECT_EQ(at(img, 85, 65), kWhite);
  EXPECT_EQ(at(img, 10, 40), (Rgba{255, 255, 0}));  // the yellow bar outside the texture
  EXPECT_EQ(at(img, 35, 35), kRed);                 // and under it
  const Rgba half = at(img, 115, 5);                // half white over black
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half, (Rgba{half.r, half.r, half.r}));
  const Rgba over_bar = at(img, 115, 40);  // half white over yellow
  EXPECT_EQ(over_bar.r, 255);
  EXPECT_EQ(over_bar.g, 255);
  EXPECT_NEAR(over_bar.b, 128, 2);

  // Pixels changed in place reach the screen when the game says so: through
  // texture_changed() or a new generation.
  tex->pixels[0] = 0;
  tex->pixels[2] = 255;  // top-left texel: blue
  img = frame(1);
  EXPECT_EQ(at(img, 35, 15), kRed) << "kept on the device until told";
  p_->texture_changed(tex);
  img = frame(1);
  EXPECT_EQ(at(img, 35, 15), kBlue);
  tex->pixels[1] = 255;
  tex->pixels[2] = 0;  // green
  ++tex->generation;
  img = frame(1);
  EXPECT_EQ(at(img, 35, 15), kGreen);

  // A rebuilt mesh replaces the old one.
  auto& mesh = *p_->scene().find("under")->renderer->mesh;
  mesh.clear();
  img = frame(1);
  EXPECT_EQ(at(img, 10, 40), kBlack);

  // A released texture is uploaded afresh when drawn again.
  p_->texture_released(*tex);
  EXPECT_EQ(tex->native, 0u);
  img = frame(1);
  EXPECT_EQ(at(img, 85, 15), kGreen);
  EXPECT_NE(tex->native, 0u);
}

TEST_F(SdlPlatformTest, PerspectiveCameraTestsDepth) {
  auto* cam = camera("MainCamera", {0, 0, 0, 1});
  cam->camera->orthographic = false;
  cam->camera->field_of_view = 90;
  // The near quad comes first in scene order; depth keeps it in front of the far one.
  quad("near", -5, -5, 5, 5, {1, 0, 0, 1}, nullptr, 3000, 0);
  quad("far", -20, -20, 20, 20, {0, 1, 0, 1}, nullptr, 3000, 20);
  auto img = frame();
  EXPECT_EQ(at(img, 60, 40), kRed);
  // A 90 degree view shows +-d at distance d over the 40 pixels above the
  // centre: the near quad reaches 20 pixels up, the far one 26.7.
  EXPECT_EQ(at(img, 60, 22), kRed);
  EXPECT_EQ(at(img, 60, 17), kGreen);
  EXPECT_EQ(at(img, 60, 10), kBlack);
}

TEST_F(SdlPlatformTest, WindowEventsBecomeCallbacksAndQuitStopsTheLoop) {
  auto push_window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = 0;
    SDL_PushEvent(&e);
  };
  auto push = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  };
  RecordingApp app;
  app.on_update = [&](long n) {
    if (n == 2) {
      app.calls.push_back("--");
      push_window(SDL_WINDOWEVENT_FOCUS_LOST);
      push_window(SDL_WINDOWEVENT_MINIMIZED);
      push(SDL_APP_WILLENTERBACKGROUND);  // the same pause: reported once
    } else if (n == 3) {
      push(SDL_APP_DIDENTERFOREGROUND);
      push_window(SDL_WINDOWEVENT_RESTORED);  // already resumed
      push_window(SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (n == 4) {
      push(SDL_QUIT);
    }
  };
  EXPECT_EQ(p_->run(app, 100), 0);
  EXPECT_EQ(app.updates, 4) << "SDL_QUIT stops the loop before the next update";
  EXPECT_EQ(p_->frames_run(), 4);
  EXPECT_TRUE(p_->quit_requested());
  // Whatever the driver reported at start-up, after the marker come ours.
  auto mark = std::find(app.calls.begin(), app.calls.end(), "--");
  ASSERT_NE(mark, app.calls.end());
  EXPECT_EQ(app.calls.front(), "start");
  EXPECT_EQ(std::vector<std::string>(mark + 1, app.calls.end()),
            (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

TEST_F(SdlPlatformTest, UnpacedFramesLastAtLeastSixteenMilliseconds) {
  camera("MainCamera", {0, 0, 0, 1});
  RecordingApp idle;
  auto t0 = std::chrono::steady_clock::now();
  p_->run(idle, 10);
  const auto idle_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GE(idle_ms, 10 * 15.0) << "frames where the game does not sleep must not spin";
  EXPECT_EQ(idle.updates, 10);

  // Time runs from start-up in seconds.
  const float a = p_->realtime_since_startup();
  p_->sleep_ms(30);
  const float b = p_->realtime_since_startup();
  EXPECT_GE(b - a, 0.029f);
  EXPECT_LT(b - a, 1.0f);
}

TEST_F(SdlPlatformTest, SteppedClockRunDrawsOnlyItsLastFrame) {
  plat::SceneObject* cam = reopen_stepped();
  ASSERT_NE(cam, nullptr);

  // The frame max_frames ends on is the one drawn; sleeps do not wait.
  RecordingApp app;
  std::vector<float> clock;
  bool drawn_early = false;
  app.on_update = [&](long n) {
    clock.push_back(p_->realtime_since_startup());
    p_->sleep_ms(500);
    if (n > 1) drawn_early |= p_->save_screenshot((dir_ / "early.png").string());
    cam->camera->background = n == 5 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
  };
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(p_->run(app, 5), 0);
  using ms = std::chrono::duration<double, std::milli>;
  EXPECT_LT(ms(std::chrono::steady_clock::now() - t0).count(), 2000.0);
  EXPECT_FALSE(drawn_early) << "no frame before the last is drawn";
  ASSERT_EQ(clock.size(), 5u);
  for (size_t i = 0; i < clock.size(); ++i) EXPECT_FLOAT_EQ(clock[i], static_cast<float>(i / 30.0));
  const auto path = (dir_ / "last.png").string();
  ASSERT_TRUE(p_->save_screenshot(path));
  auto img = read_png_file(path);
  ASSERT_TRUE(img);
  EXPECT_EQ(at(*img, kW / 2, kH / 2), kBlue);

  // A quit asked during an update draws that frame.
  RecordingApp quitting;
  quitting.on_update = [&](long n) {
    cam->camera->background = Color{0, 1, 0, 1};
    if (n == 2) p_->request_quit();
  };
  EXPECT_EQ(p_->run(quitting, 100), 0);
  EXPECT_EQ(quitting.updates, 2);
  ASSERT_TRUE(p_->save_screenshot(path));
  img = read_png_file(path);
  ASSERT_TRUE(img);
  EXPECT_EQ(at(*img, kW / 2, kH / 2), kGreen);
}

TEST_F(SdlPlatformTest, SteppedClockRunDrawsAFrameAskedFor) {
  plat::SceneObject* cam = reopen_stepped();
  ASSERT_NE(cam, nullptr);

  // A frame asked for during its update is drawn as well, and the next
  // update keeps its picture; the frames around it are not drawn.
  RecordingApp asking;
  const auto mid = (dir_ / "mid.png").string();
  bool kept = false, drawn_before = false;
  long drawn_at_keep = -2;
  asking.on_update = [&](long n) {
    cam->camera->background = n == 3 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    if (n == 2) drawn_before = p_->drawn_frame() == p_->frames_run() - 1;
    if (n == 3) p_->draw_this_frame();
    if (n == 4) {
      drawn_at_keep = p_->frames_run() - 1 - p_->drawn_frame();
      kept = p_->save_screenshot(mid);
    }
  };
  EXPECT_EQ(p_->run(asking, 6), 0);
  EXPECT_FALSE(drawn_before);
  EXPECT_EQ(drawn_at_keep, 0) << "the frame asked for is the one drawn last";
  ASSERT_TRUE(kept);
  const auto img = read_png_file(mid);
  ASSERT_TRUE(img);
  EXPECT_EQ(at(*img, kW / 2, kH / 2), kBlue);
}

TEST_F(SdlPlatformTest, HostServices) {
  // The named records folder is created and given absolute with a trailing '/'.
  const std::string files = p_->files_dir();
  EXPECT_EQ(files, (dir_ / "records/nested").string() + "/");
  EXPECT_TRUE(fs::is_directory(files));
  EXPECT_EQ(p_->language(), "ja");
  EXPECT_TRUE(p_->has_shader("default"));
  EXPECT_FALSE(p_->has_shader("no-such-shader"));

  const plat::DateTime t = p_->utc_time();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.millisecond >= 0 && t.millisecond < 1000);
}

TEST_F(SdlPlatformTest, UnusableRecordsFolderGivesNoneRatherThanAnother) {
  p_.reset();
  const fs::path blocker = dir_ / "file";
  std::ofstream(blocker) << "x";
  plat::SdlPlatform::Options o;
  o.offscreen = true;
  o.width = kW;
  o.height = kH;
  o.files_dir = (blocker / "sub").string();  // under a plain file: cannot be made
  o.language = "C";                          // not a language: the device's is used
  p_ = std::make_unique<plat::SdlPlatform>(o);
  ASSERT_TRUE(p_->ok()) << p_->error();
  EXPECT_EQ(p_->files_dir(), "");
  const std::string lang = p_->language();
  EXPECT_TRUE(lang.size() == 2 || lang.size() == 3) << lang;

  // A second platform at the same time is refused with a message, not a crash.
  plat::SdlPlatform second(o);
  EXPECT_FALSE(second.ok());
  EXPECT_NE(second.error(), "");
  RecordingApp app;
  EXPECT_NE(second.run(app, 1), 0);
  EXPECT_TRUE(app.calls.empty());
}

}  // namespace
