// A fixture screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set: a framed window with text in both
// languages on a wide display. Checks the frame, the text and the
// letterbox, and keeps the picture as build/tests/fixture_screen.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/game_system.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"
#include "render/render.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

struct ScreenApp : plat::HostApp {
  GSYS& gsys;
  bool loaded = false;
  explicit ScreenApp(GSYS& g) : gsys(g) {}
  void start() override { gsys.start(); }
  void update() override {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    Render& r = g.render;
    if (!loaded) {
      r.char_font_set(gl, 1 | 2);  // the system sheets
      loaded = true;
    }
    r.req_init();
    r.g2d_req_init(1.0f);
    r.window_draw(gl, 180, 160, 600, 320, 0x80, 0, 100);  // filled, framed
    r.set_font_type2(32);
    r.setColor(255, 255, 255, 255);
    r.drawString_sub("ムロクハンター", 240, 220, true, 255);
    r.drawString_sub("Murok Hunters", 240, 300, true, 255);
    r.req_flush(1);
    r.req_end();
  }
  void before_render() override {}
  void after_render() override {}
  void on_pause(bool) override {}
  void on_focus(bool) override {}
  void on_quit() override {}
};

struct Px {
  int r, g, b;
  int sum() const { return r + g + b; }
  bool operator==(const Px&) const = default;
};

TEST(FixtureScreenTest, FramedWindowWithTextInsideTheLetterbox) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TempDir tmp;
  const fs::path dir = tmp.path();
  plat::SdlPlatform::Options o;
  o.width = 1200;  // wider than 1136 / 640: bars at the sides
  o.height = 600;
  o.offscreen = true;
  o.files_dir = (dir / "data").string();
  plat::SdlPlatform p(o);
  ASSERT_TRUE(p.ok()) << p.error();
  p.resources().set_root(MH_DEFAULT_ASSETS);
  make_boot_scene(p.scene());
  GSYS gsys(p);
  ScreenApp app(gsys);
  ASSERT_EQ(p.run(app, 3), 0);

  const std::string shot = (fs::current_path() / "fixture_screen.png").string();
  ASSERT_TRUE(p.save_screenshot(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  ASSERT_TRUE(img);
  const Render& r = gsys.game()->render;
  auto dev = [&](int x, int y) {
    const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
    return Px{q[0], q[1], q[2]};
  };
  auto at = [&](float lx, float ly) {
    return dev(static_cast<int>(r.view_x + (lx + 88) * r.view_scale), static_cast<int>(ly * r.view_scale));
  };

  // Nothing outside the window, nothing in the side bars of the letterbox.
  EXPECT_EQ(at(100, 100), (Px{0, 0, 0}));
  EXPECT_EQ(dev(5, 300), (Px{0, 0, 0}));
  EXPECT_EQ(dev(img->width - 5, 300), (Px{0, 0, 0}));
  // The window covers its rectangle: its inside is drawn.
  const Px inside = at(700, 430);
  EXPECT_GT(inside.sum(), 0);
  // The frame differs from the inside along the window's edge.
  EXPECT_NE(at(181, 320), inside);
  // Text: brighter pixels than the window's inside in both lines' boxes.
  auto brightest = [&](float x0, float y0, float x1, float y1) {
    int best = 0;
    for (float y = y0; y < y1; y += 1)
      for (float x = x0; x < x1; x += 1) best = std::max(best, at(x, y).sum());
    return best;
  };
  EXPECT_GT(brightest(240, 222, 440, 252), inside.sum() + 150) << "Japanese line";
  EXPECT_GT(brightest(240, 302, 440, 332), inside.sum() + 150) << "English line";
  fs::remove_all(dir);
}

}  // namespace
