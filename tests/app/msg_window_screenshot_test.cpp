// The message window on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, in Japanese and in English: the
// game starts to its title menu, then the first field's opening scene runs
// its first page with the window drawn by the overlay compositor. Keeps the
// pictures as message_window_ja.png and message_window_en.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/boot_scene.h"
#include "core/game_system.h"
#include "core/gsys.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"
#include "script/msg_page.h"
#include "core/core.h"
#include "menu/menu.h"
#include "render/render.h"
#include "script/script.h"

namespace {
namespace fs = std::filesystem;

constexpr int kTitleMenu = 7, kField = 13;

// Runs the start-up to the title menu, then switches to the field with the
// first field's script loaded and draws the message over a plain field.
struct MessageApp : plat::HostApp {
  GSYS& gsys;
  plat::Platform& platform;
  bool japan;
  int msg_frames = 0;
  bool started = false;
  MessageApp(GSYS& g, plat::Platform& p, bool ja) : gsys(g), platform(p), japan(ja) {}
  void start() override { gsys.start(); }
  void update() override {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!started && gl.gamPha == kTitleMenu) {
      started = true;
      gl.gamPha = kField;
      gl.sys_save[sys::kTextSpeed] = 2;  // whole pages at once
      g.script.txt_spd_chg(gl);
      gl.ply_name_tbl[0] = japan ? "レオン" : "Leon";
      gl.scr_hensu[hensu::kFieldMap] = 2;  // the first field
      g.script.scr_data_load(gl);
      // The field does not run the script yet: one pass of the script and
      // the overlay per frame stands in for it.
      gsys.pass_hook = [&g, &gl] {
        g.script.scr_go(gl, 0);
        const int req = gl.cptDrw;
        gl.cptDrw = 0;
        const int done = g.menu.cock_wrt(gl, req);
        gl.cptDrw |= req & ~done;
      };
    }
    gsys.update();
    if (started && ++msg_frames >= 20) platform.request_quit();
  }
  void before_render() override { gsys.before_render(); }
  void after_render() override { gsys.after_render(); }
  void on_pause(bool p) override { gsys.on_pause(p); }
  void on_focus(bool f) override { gsys.on_focus(f); }
  void on_quit() override { gsys.on_quit(); }
};

struct Shot {
  std::unique_ptr<plat::RgbaImage> img;
  float view_x = 0, scale = 1;
  int ofx = 0, ofy = 0;
  int wait = -1;
  std::string line0;
  int speaker = 0;
  // Pixels in the logical box brighter than the threshold (sum of r, g, b).
  int bright(int x0, int y0, int x1, int y1, int threshold = 500) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int px = static_cast<int>(view_x + (static_cast<float>(x + ofx) + 0.5f) * scale);
        const int py = static_cast<int>((static_cast<float>(y + ofy) + 0.5f) * scale);
        if (px < 0 || py < 0 || px >= static_cast<int>(img->width) || py >= static_cast<int>(img->height)) continue;
        const uint8_t* q = &img->pixels[(static_cast<size_t>(py) * img->width + px) * 4];
        if (q[0] + q[1] + q[2] > threshold) ++n;
      }
    return n;
  }
};

Shot take(const std::string& lang) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::temp_directory_path() / ("mh_message_window_" + lang);
  fs::remove_all(dir);
  plat::SdlPlatform::Options o;
  o.offscreen = true;
  o.files_dir = (dir / "data").string();
  o.language = lang;
  plat::SdlPlatform p(o);
  Shot s;
  EXPECT_TRUE(p.ok()) << p.error();
  if (!p.ok()) return s;
  p.resources().set_root(MH_DEFAULT_ASSETS);
  make_boot_scene(p.scene());
  GSYS gsys(p);
  MessageApp app(gsys, p, lang == "ja");
  EXPECT_EQ(p.run(app, 600), 0);
  const GameLib& gl = gsys.game()->gameLibWork;
  s.wait = gl.scr_msg_wait;
  s.line0 = gl.a_msg[1];
  s.speaker = gl.name_win_cod;
  const std::string shot = (fs::current_path() / ("message_window_" + lang + ".png")).string();
  EXPECT_TRUE(p.save_screenshot(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto img = plat::read_png_rgba(bytes);
  if (img) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
  const Render& r = gsys.game()->render;
  s.view_x = r.view_x;
  s.scale = r.view_scale;
  s.ofx = gsys.game()->core.screen_ofx;
  s.ofy = gsys.game()->core.screen_ofy;
  fs::remove_all(dir);
  return s;
}

void check(const Shot& s, const char* second_line) {
  ASSERT_TRUE(s.img);
  EXPECT_EQ(s.wait, 1) << "the first page waits for the decide key";
  EXPECT_EQ(s.line0, second_line);
  EXPECT_EQ(s.speaker, 4);
  // Both lines of the page are drawn in the band: white text at y 496 and
  // 540, from x 25.
  EXPECT_GT(s.bright(25, 496, 700, 530, 600), 150);
  EXPECT_GT(s.bright(25, 540, 700, 574, 600), 150);
  // Nothing is drawn right of the text but the arrow's place.
  EXPECT_LT(s.bright(760, 496, 880, 600, 600), 5);
  // The speaker's name on its plate, in the plate colour of speaker 4.
  EXPECT_GT(s.bright(24, 441, 200, 475, 300), 40);
}

TEST(MessageWindowScreenshotTest, Japanese) { check(take("ja"), "ここはハンターギルドの宿舎だ。"); }
TEST(MessageWindowScreenshotTest, English) { check(take("en"), "This is the hunters' guild bunkhouse."); }

}  // namespace
