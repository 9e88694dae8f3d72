// The title screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, in Japanese and in English: the
// whole start-up runs to the title menu, the menu rows carry their labels and
// the logo sheet is drawn. Keeps the pictures as title_screen_ja.png and
// title_screen_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/boot_scene.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/gsys.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"
#include "render/render.h"

namespace {
namespace fs = std::filesystem;

// Runs the game; once the title menu is up it reveals the rows at once (as
// the first tap does) and stops when the title's fade-in is over.
struct TitleApp : plat::HostApp {
  GSYS& gsys;
  plat::Platform& platform;
  int title_frames = 0;
  TitleApp(GSYS& g, plat::Platform& p) : gsys(g), platform(p) {}
  void start() override { gsys.start(); }
  void update() override {
    gsys.update();
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha != 7) return;
    gl.logo_cnt = -1;
    // The drifting clouds start where the clock's milliseconds put them;
    // they are left out of the picture so the empty space between the rows
    // is the same on every run.
    gl.title_bg_use.fill(0);
    if (++title_frames >= 10) platform.request_quit();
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
  float view_x = 0, view_y = 0, scale = 1;
  int ofx = 0, ofy = 0;
  int phase = 0;
  Px at(int lx, int ly) const {
    const int x = static_cast<int>(view_x + (static_cast<float>(lx + ofx) + 0.5f) * scale);
    const int y = static_cast<int>(static_cast<float>(ly + ofy) * scale + 0.5f * scale);
    const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
    return Px{q[0], q[1], q[2]};
  }
};

Shot take_title(const std::string& lang) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::temp_directory_path() / ("mh_title_screen_" + lang);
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
  make_boot_scene(p.scene());
  GSYS gsys(p);
  TitleApp app(gsys, p);
  EXPECT_EQ(p.run(app, 400), 0);
  s.phase = gsys.game()->gameLibWork.gamPha;
  const std::string shot = (fs::current_path() / ("title_screen_" + lang + ".png")).string();
  EXPECT_TRUE(p.save_screenshot(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  if (img) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
  const Render& r = gsys.game()->render;
  s.view_x = r.view_x;
  s.view_y = r.view_y;
  s.scale = r.view_scale;
  s.ofx = gsys.game()->core.screen_ofx;
  s.ofy = gsys.game()->core.screen_ofy;
  fs::remove_all(dir);
  return s;
}

// The colour of a pixel of the generated logo sheet.
Px sheet_pixel(const std::string& name, int x, int y) {
  std::ifstream f(std::string(MH_DEFAULT_ASSETS) + "/" + name, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  if (!img) return {-1, -1, -1};
  const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
  return Px{q[0], q[1], q[2]};
}

bool near(const Px& a, const Px& b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Pixels in the box much brighter than the box's darkest pixel: the label.
int bright_pixels(const Shot& s, int x0, int y0, int x1, int y1) {
  int darkest = 765;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) darkest = std::min(darkest, s.at(x, y).sum());
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (s.at(x, y).sum() > darkest + 250) ++n;
  return n;
}

void check_title(const Shot& s) {
  ASSERT_TRUE(s.img);
  EXPECT_EQ(s.phase, 7) << "the run ends on the title menu";
  // The logo sheet: its pixel (450, 200) shows at (30 + 450, 10 + 200).
  const Px logo = sheet_pixel("set_000.png", 450, 200);
  EXPECT_TRUE(near(s.at(480, 210), logo, 12))
      << s.at(480, 210).r << "," << s.at(480, 210).g << "," << s.at(480, 210).b;
  // Each of the six rows (266 x 78) has its label in the middle.
  const int xs[] = {32, 347, 662};
  const int ys[] = {395, 514};
  for (int y : ys)
    for (int x : xs)
      EXPECT_GT(bright_pixels(s, x + 40, y + 22, x + 226, y + 58), 40) << "row at " << x << "," << y;
  // No label between the rows.
  EXPECT_LT(bright_pixels(s, 300, 480, 345, 510), 5);
}

TEST(TitleScreenshotTest, JapaneseTitle) { check_title(take_title("ja")); }
TEST(TitleScreenshotTest, EnglishTitle) { check_title(take_title("en")); }

}  // namespace
