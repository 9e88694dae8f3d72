// The 2D layers on the real renderer (offscreen, Mesa's software renderer):
// the letterbox of a wide display, the six layer shaders and back-face
// culling of mirrored quads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/core.h"
#include "core/game_system.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/shader_names.h"
#include "render/render.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

struct PassApp : plat::HostApp {
  GSYS& gsys;
  std::function<void()> draw;
  explicit PassApp(GSYS& g) : gsys(g) {}
  void start() override { gsys.start(); }
  void update() override {
    Render& r = gsys.game()->render;
    r.req_init();
    r.g2d_req_init(1.0f);
    if (draw) draw();
    r.req_flush(1);
    r.req_end();
  }
  void before_render() override {}
  void after_render() override {}
  void on_pause(bool) override {}
  void on_focus(bool) override {}
  void on_quit() override {}
};

void quad(Render& r, float x0, float y0, float x1, float y1, plat::Color c, int flg = 0, bool mirrored = false) {
  int i = r.req_alloc();
  ASSERT_GE(i, 0);
  if (mirrored)
    r.set_vert(r.req_vert[i], x1, y0, x0, y0, x0, y1, x1, y1);
  else
    r.set_vert(r.req_vert[i], x0, y0, x1, y0, x1, y1, x0, y1);
  r.req_col[i].fill(c);
  r.req_vcnt[i] = 4;
  r.req_flg[i] = flg;
  r.req_tno[i] = 0;
  ++r.req_cnt;
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }

TEST(LayerRenderTest, LetterboxedLayerWithBlendingAndCulling) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TempDir tmp;
  const fs::path dir = tmp.path();
  plat::SdlPlatform::Options o;
  o.width = 1200;
  o.height = 600;
  o.offscreen = true;
  o.files_dir = (dir / "data").string();
  plat::SdlPlatform p(o);
  ASSERT_TRUE(p.ok()) << p.error();
  make_boot_scene(p.scene());
  GSYS gsys(p);
  PassApp app(gsys);
  app.draw = [&] {
    Render& r = gsys.game()->render;
    // The whole 960 x 640 game area in dark red, centred by the side margin.
    quad(r, 0, 0, 960, 640, {0.5f, 0, 0, 1});
    // Additive green over its left half.
    quad(r, 0, 0, 480, 640, {0, 1, 0, 1}, 0x10);
    // Half-transparent blue over the top band.
    quad(r, 0, 0, 960, 100, {0, 0, 1, 0.5f});
    // A mirrored quad faces away and is culled.
    quad(r, 600, 300, 700, 400, {1, 1, 1, 1}, 0, true);
  };
  ASSERT_EQ(p.run(app, 2), 0);
  ASSERT_EQ(gsys.game()->core.screen_width, 1136);
  const Render& r = gsys.game()->render;
  EXPECT_FLOAT_EQ(r.view_scale, 600.f / 640.f);

  std::string shot = (dir / "layers.png").string();
  ASSERT_TRUE(p.save_screenshot(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  ASSERT_TRUE(img);
  auto at = [&](float lx, float ly) {
    // Logical point (game-area coordinates) to device pixel, top-left origin.
    int x = static_cast<int>(r.view_x + (lx + 88) * r.view_scale);
    int y = static_cast<int>(ly * r.view_scale);
    const uint8_t* px = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
    return Rgb{px[0], px[1], px[2]};
  };
  EXPECT_EQ(at(700, 500), (Rgb{128, 0, 0}));   // plain alpha quad
  EXPECT_EQ(at(200, 500), (Rgb{128, 255, 0})); // additive over it
  Rgb top = at(700, 50);                        // half blue over dark red
  EXPECT_NEAR(top.r, 64, 2);
  EXPECT_NEAR(top.b, 128, 2);
  EXPECT_EQ(at(650, 350), (Rgb{128, 0, 0}));   // the mirrored quad is not drawn
  // Outside the game area (the side margin) and outside the letterbox: black.
  EXPECT_EQ(at(-50, 300), (Rgb{0, 0, 0}));
  const uint8_t* edge = &img->pixels[(300 * static_cast<size_t>(img->width) + 10) * 4];
  EXPECT_EQ((Rgb{edge[0], edge[1], edge[2]}), (Rgb{0, 0, 0}));
  fs::remove_all(dir);
}

TEST(LayerRenderTest, EveryBuiltInShaderNameIsRegistered) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TempDir tmp;
  plat::SdlPlatform::Options o;
  o.offscreen = true;
  o.files_dir = (tmp.path() / "data").string();
  plat::SdlPlatform p(o);
  ASSERT_TRUE(p.ok()) << p.error();
  // The headless back-end answers from the same list.
  for (const std::string& n : plat::builtin_shader_names()) EXPECT_TRUE(p.has_shader(n)) << n;
}

}  // namespace
