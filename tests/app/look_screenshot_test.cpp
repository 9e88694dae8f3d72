// The start picture, the logo screen and a dialog box on the real renderer
// (offscreen, Mesa's software renderer) with the generated data set. Keeps
// the pictures as start_image.png, logo_screen.png and dialog_box.png in the
// test's working folder, next to the title and fixture screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/boot_scene.h"
#include "core/game_system.h"
#include "core/gsys.h"
#include "platform/input_script.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"
#include "render/render.h"

namespace {
namespace fs = std::filesystem;

// Runs the game until done() says so (checked after every update).
struct RunApp : plat::HostApp {
  GSYS& gsys;
  plat::Platform& platform;
  std::function<bool(GameLib&)> done;
  RunApp(GSYS& g, plat::Platform& p, std::function<bool(GameLib&)> d) : gsys(g), platform(p), done(std::move(d)) {}
  void start() override { gsys.start(); }
  void update() override {
    gsys.update();
    if (done(gsys.game()->gameLibWork)) platform.request_quit();
  }
  void before_render() override { gsys.before_render(); }
  void after_render() override { gsys.after_render(); }
  void on_pause(bool p) override { gsys.on_pause(p); }
  void on_focus(bool f) override { gsys.on_focus(f); }
  void on_quit() override { gsys.on_quit(); }
};

struct Px {
  int r, g, b;
  int sum() const { return r + g + b; }
};

struct Shot {
  std::unique_ptr<plat::RgbaImage> img;
  float view_x = 0, scale = 1;
  // A pixel of the 960 x 640 game screen.
  Px at(int lx, int ly) const {
    const int x = static_cast<int>(view_x + (static_cast<float>(lx) + 0.5f) * scale);
    const int y = static_cast<int>((static_cast<float>(ly) + 0.5f) * scale);
    const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
    return Px{q[0], q[1], q[2]};
  }
  int brightest(int x0, int y0, int x1, int y1) const {
    int best = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) best = std::max(best, at(x, y).sum());
    return best;
  }
  int darkest(int x0, int y0, int x1, int y1) const {
    int best = 765;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) best = std::min(best, at(x, y).sum());
    return best;
  }
};

Shot take(const std::string& name, const std::string& lang, const std::string& input,
          std::function<bool(GameLib&)> done) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::temp_directory_path() / ("mh_look_" + name);
  fs::remove_all(dir);
  plat::SdlPlatform::Options o;
  o.offscreen = true;
  o.stepped_clock = true;  // frames back to back: the picture does not depend on pacing
  o.files_dir = (dir / "data").string();
  o.language = lang;
  plat::SdlPlatform p(o);
  Shot s;
  EXPECT_TRUE(p.ok()) << p.error();
  if (!p.ok()) return s;
  p.resources().set_root(MH_DEFAULT_ASSETS);
  if (!input.empty()) {
    std::string error;
    auto script = plat::InputScript::parse(input, error);
    EXPECT_TRUE(script) << error;
    if (script) p.set_input_script(std::move(*script));
  }
  make_boot_scene(p.scene());
  GSYS gsys(p);
  RunApp app(gsys, p, std::move(done));
  EXPECT_EQ(p.run(app, 900), 0);
  const std::string shot = (fs::current_path() / (name + ".png")).string();
  EXPECT_TRUE(p.save_screenshot(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  if (img) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
  s.view_x = gsys.game()->render.view_x;
  s.scale = gsys.game()->render.view_scale;
  fs::remove_all(dir);
  return s;
}

TEST(LookScreenshotTest, StartPictureShowsTheTitleAndTheLoadingLine) {
  int frames = 0;
  const Shot s = take("start_image", "ja", "", [&](GameLib&) { return ++frames >= 2; });
  ASSERT_TRUE(s.img);
  // A night sky at the top, not the clear colour.
  EXPECT_GT(s.at(40, 20).sum(), 60);
  // The title's gold letters on their dark plate, and the white loading line.
  EXPECT_GT(s.brightest(200, 150, 760, 260), 600);
  EXPECT_LT(s.darkest(200, 150, 760, 260), 150);
  EXPECT_GT(s.brightest(380, 480, 580, 520), 700);
}

TEST(LookScreenshotTest, LogoScreenIsDarkLettersOnWhite) {
  // Phase 4 is the logo; once it has faded in fully the picture is at full strength.
  int held = 0;
  const Shot s = take("logo_screen", "en", "", [&](GameLib& gl) {
    if (gl.gamPha == 4 && gl.fade_cnt == 0) ++held;
    return held >= 3;
  });
  ASSERT_TRUE(s.img);
  EXPECT_GT(s.at(40, 40).sum(), 740) << "white around the emblem";
  EXPECT_LT(s.darkest(200, 400, 760, 500), 250) << "the name in dark letters";
}

TEST(LookScreenshotTest, QuitDialogHasLegibleTextOnItsWindow) {
  // Escape on the title menu asks whether to quit; the dialog stays up.
  int frames = 0;
  const Shot s = take("dialog_box", "en", "600 key down escape\n602 key up escape\n",
                      [&](GameLib&) { return ++frames >= 660; });
  ASSERT_TRUE(s.img);
  // The window's inside is a dark panel; its question and both buttons carry
  // white text much brighter than the panel.
  const int panel = s.darkest(100, 260, 860, 300);
  EXPECT_LT(panel, 300);
  EXPECT_GT(s.brightest(300, 220, 660, 260), panel + 400) << "the question";
  EXPECT_GT(s.brightest(150, 345, 430, 380), panel + 400) << "the left button";
  EXPECT_GT(s.brightest(530, 345, 810, 380), panel + 400) << "the right button";
}

}  // namespace
