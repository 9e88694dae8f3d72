/*
 * Runs the game in an offscreen SDL window and turns its last frame into a Shot that tests can
 * measure in game coordinates. take() builds the platform, wraps the game in a GameApp whose hooks
 * surround every update, then saves the picture and copies the view's placement beside it.
 * FieldRun fills those hooks: its NewGame steers the phases from the title menu to a field, and
 * only then do the test's own steps run. The remaining helpers act from inside such steps, either
 * by writing the game's state directly or by scripting keys for the coming frames.
 */
#include "offscreen_shot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/warp_request.h"
#include "game/boot_scene.h"
#include "platform/input_script.h"
#include "render/render.h"
#include "script/script_state.h"
#include "support/temp_dir.h"

namespace offscreen {
namespace fs = std::filesystem;

// The folder is wiped first, so it must hold nothing the caller wants to keep. The drivers go into
// the environment before a platform is constructed, because SDL picks them when it initialises,
// and they override values set in the shell.
plat::SdlPlatform::Options options(const fs::path& dir) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::remove_all(dir);
  fs::create_directories(dir);
  plat::SdlPlatform::Options o;
  o.width = 960;
  o.height = 640;
  o.offscreen = true;
  o.files_dir = (dir / "data").string();
  return o;
}

std::optional<plat::RgbaImage> read_png_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  return plat::read_png_rgba(bytes);
}

// The picture is written under a name of this process's own and read back
// from there before it is moved to its kept name: two tests that keep the
// same name (one helper run by several tests, run side by side) would
// otherwise read each other's half-written file.
std::optional<plat::RgbaImage> save_and_read(plat::Platform& p, const std::string& path) {
  // With 40 frames run, the frame that can be saved is number 39. If the last one drawn is older,
  // saving would hand back a stale picture, so the test fails here instead.
  if (auto* sdl = dynamic_cast<plat::SdlPlatform*>(&p); sdl && sdl->drawn_frame() != sdl->frames_run() - 1) {
    ADD_FAILURE() << path << ": the frame before this update was not drawn (ask for it with draw_this_frame())";
    return std::nullopt;
  }
  const std::string own = path + "." + std::to_string(::getpid()) + ".part";
  if (!p.save_screenshot(own)) {
    ADD_FAILURE() << "the screenshot could not be saved as " << own;
    return std::nullopt;
  }
  auto img = read_png_file(own);
  std::error_code ec;
  // Both names lie in the same folder, so the rename swaps the finished file in whole. If it
  // fails, the part file is removed but the decoded picture is still returned.
  fs::rename(own, path, ec);
  if (ec) fs::remove(own, ec);
  return img;
}

void draw_this_frame(GSYS& gsys) {
  auto* sdl = dynamic_cast<plat::SdlPlatform*>(&gsys.platform);
  // ASSERT_TRUE leaves only this function; the calling hook carries on after the failure.
  ASSERT_TRUE(sdl) << "a run on the SDL back-end";
  sdl->draw_this_frame();
}

bool Shot::has(int lx, int ly) const {
  // Half a pixel is added before scaling so that the centre of the game pixel is sampled: at scale
  // 2 with no offsets, lx 25 becomes 25.5 * 2 = 51. at() uses the same mapping, and the two must
  // change together.
  const int x = static_cast<int>(view_x + (static_cast<float>(lx + ofx) + 0.5f) * scale);
  const int y = static_cast<int>((static_cast<float>(ly + ofy) + 0.5f) * scale);
  return x >= 0 && y >= 0 && x < img->width && y < img->height;
}

// Reads without a bounds check, so img must be set and the point must pass has(). Pixels take four
// bytes each, and the alpha byte is dropped.
Px Shot::at(int lx, int ly) const {
  const int x = static_cast<int>(view_x + (static_cast<float>(lx + ofx) + 0.5f) * scale);
  const int y = static_cast<int>((static_cast<float>(ly + ofy) + 0.5f) * scale);
  const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * static_cast<size_t>(img->width) + static_cast<size_t>(x)) * 4];
  return Px{q[0], q[1], q[2]};
}

// An empty box gives 0. The box must lie wholly in the picture, as at() does not check.
int Shot::brightest(int x0, int y0, int x1, int y1) const {
  int best = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) best = std::max(best, at(x, y).sum());
  return best;
}

int Shot::darkest(int x0, int y0, int x1, int y1) const {
  // 765 is 3 * 255, the sum of a white pixel, and so also the result for an empty box.
  int best = 765;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) best = std::min(best, at(x, y).sum());
  return best;
}

// Only whole cells count: 16 columns by 10 rows, at most 160. The lowest 40 lines of the screen
// are left out, since 640 is not a multiple of 60.
int Shot::lit_blocks(int threshold) const {
  int n = 0;
  for (int y = 0; y + 60 <= 640; y += 60)
    for (int x = 0; x + 60 <= 960; x += 60)
      if (brightest(x, y, x + 60, y + 60) > threshold) ++n;
  return n;
}

// Points outside the picture are skipped, so the box may reach past its edge. A sum equal to the
// threshold does not count.
int Shot::bright(int x0, int y0, int x1, int y1, int threshold) const {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (has(x, y) && at(x, y).sum() > threshold) ++n;
  return n;
}

void GameApp::update() {
  if (before_update) before_update(gsys);
  gsys.update();
  if (after_update && after_update(gsys)) platform.request_quit();
}

bool NewGame::on_field(const GameLib& gl, int field) const {
  return started && gl.gamPha == pha::kField && gl.fs().eveChrCnt > 0 &&
         (field < 0 || gl.scr_hensu[hensu::kFieldMap] == field);
}

// Must run before every update, since it reacts to whichever phase the game is in. The title menu
// is answered once, at the bottom; because `started` is set there, the two checks above first take
// effect on a later update.
void NewGame::before(GSYS& gsys) {
  GameLib& gl = gsys.game()->gameLibWork;
  if (started && gl.gamPha == pha::kNewGame && gl.genFlg == 0) gl.genFlg = 1;
  if (started && gl.gamPha == pha::kGameStart) {
    gl.scr_flg[flg::kNoOpeningEffect] = 0;
    gl.scr_flg[flg::kEventDone] = 1;
    if (map >= 0) gl.scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(map);
  }
  if (started || gl.gamPha != pha::kTitleMenu) return;
  started = true;
  gl.gamPha = pha::kNewGame;
}

void FieldRun::attach(GameRun& run, std::function<bool(GSYS&, GameLib&)> steps) {
  run.before_update = [this](GSYS& gsys) {
    ng.before(gsys);
    ++wait;
  };
  // `wait` is raised before the update and cleared after it while the field is not free, so the
  // steps see 1 on their first call. Leaving the field restarts the count. The hooks hold a
  // pointer to this FieldRun.
  run.after_update = [this, steps = std::move(steps)](GSYS& gsys) {
    ++frame;
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl, field)) {
      wait = 0;
      return false;
    }
    return steps(gsys, gl);
  };
}

// The current map number tells which leg the walk is on: the start town (2), `from`, then `to`.
// `seen` must come in fresh, as its members carry the progress. If the way is never taken, the run
// stops at max_frames with frames_there still 0.
Shot walk_up_into(const std::string& name, const std::string& lang, int from, int cx, int cy, int to, WayIn& seen,
                  const std::function<void(GameLib&)>& set) {
  FieldRun fr;
  bool sent = false;
  int town_frames = 0;
  GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 3000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      if (set) set(gl);
      request_warp(gl, from, cx, cy, 1);
      sent = true;
      return false;
    }
    if (map == from && !seen.walking) {
      seen.walking = true;
      press_next(gsys, "key down up");
      return false;
    }
    if (map != to) return false;
    // The arrival cell's position is read on the first free update there, before the held key can
    // carry the hero further.
    if (seen.frames_there++ == 0) {
      seen.arrival_x = gl.fs().gchr_x[gl.fs().plyIdx];
      seen.arrival_y = gl.fs().gchr_y[gl.fs().plyIdx];
      press_next(gsys, "key up up");
    }
    return seen.frames_there >= 90;  // the map-name banner has gone
  });
  return take(run);
}

void request_warp(GameLib& gl, int map, int cx, int cy, int muki) { warp_request(gl, map, cx, cy, muki); }

// Script lines are keyed by absolute frame number: with 40 frames run, "key down up" is sent as
// "41 key down up".
void press_next(GSYS& gsys, const std::string& event) {
  std::string error;
  auto script = plat::InputScript::parse(std::to_string(gsys.platform.frames_run() + 1) + " " + event + "\n", error);
  EXPECT_TRUE(script) << error;
  if (script) gsys.platform.set_input_script(std::move(*script));
}

void press_key(GSYS& gsys, const std::string& key) {
  const long f = gsys.platform.frames_run() + 1;
  std::string error;
  auto script = plat::InputScript::parse(
      std::to_string(f) + " key down " + key + "\n" + std::to_string(f + 2) + " key up " + key + "\n", error);
  EXPECT_TRUE(script) << error;
  if (script) gsys.platform.set_input_script(std::move(*script));
}

// The position is kept both in whole pixels, 60 to a cell, and in 16.16 fixed point, and the two
// must agree: cell 16 is pixel 960 and 960 * 65536. The pixel fields are 16 bits wide, so cells
// above 546 do not fit.
void put(GameLib& gl, Field& f, int c, int cx, int cy, int muki) {
  gl.fs().gchr_x[c] = gl.fs().gchr_object_x[c] = static_cast<int16_t>(cx * 60);
  gl.fs().gchr_y[c] = gl.fs().gchr_object_y[c] = static_cast<int16_t>(cy * 60);
  gl.fs().ply_fmov_x[c] = gl.fs().gchr_x[c] * 65536;
  gl.fs().ply_fmov_y[c] = gl.fs().gchr_y[c] * 65536;
  gl.fs().gchr_muki[c] = gl.fs().gchr_move_muki[c] = static_cast<int8_t>(muki);
  f.chr_height_set(gl, c);
}

bool message_open(const GameLib& gl) { return gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0; }

bool event_over(const GameLib& gl) {
  return !message_open(gl) && gl.scr_hensu[hensu::kEventKind] == 0 && gl.scr_flg[flg::kEventRunning] == 0;
}

// Moves character 0, whichever one is c. y grows downwards, so one cell below pixel 660 is 720,
// and muki 1 faces back up. The old position is written too, so no step is left between the two.
void stand_below(GameLib& gl, int c) {
  const auto k = static_cast<size_t>(c);
  gl.fs().gchr_x[0] = gl.fs().gchr_object_x[0] = gl.fs().gchr_old_x[0] = gl.fs().gchr_x[k];
  gl.fs().gchr_y[0] = gl.fs().gchr_object_y[0] = gl.fs().gchr_old_y[0] = static_cast<int16_t>(gl.fs().gchr_y[k] + 60);
  gl.fs().ply_fmov_x[0] = gl.fs().gchr_x[0] * 65536;
  gl.fs().ply_fmov_y[0] = gl.fs().gchr_y[0] * 65536;
  gl.fs().gchr_muki[0] = gl.fs().gchr_move_muki[0] = 1;
}

bool MeadowsEncounter::step(GSYS& gsys) {
  GameLib& gl = gsys.game()->gameLibWork;
  // Tested before the phase check, so the wipe is noticed even if the game has already left the
  // field phase.
  if (walking && gl.fs().map_effect_mode == 1) {
    press_next(gsys, "key up right");
    return true;
  }
  if (gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
  const int map = gl.scr_hensu[hensu::kFieldMap];
  if (map == 2 && !sent) {
    if (++town_frames < 10) return false;
    request_warp(gl, 4, 50, 3, 0);  // the meadows' plateau, beside its encounter area
    sent = true;
  } else if (map == 4 && !walking) {
    walking = true;
    // Written on arrival rather than before the warp, so the walk begins from exactly these
    // counter values.
    gl.scr_hensu[hensu::kEncounterTrigger] = 16;  // the trigger two steps away
    gl.scr_hensu[hensu::kEncounterCountdown] = 1000;
    gl.scr_hensu[hensu::kGraceSteps] = 0;
    press_next(gsys, "key down right");
  }
  return false;
}

Shot take(const GameRun& run) {
  // A folder of the run's own: two test runs at once (two checkouts, or a
  // normal and a sanitizer build) must not clear each other's files.
  const TempDir tmp;
  const fs::path dir = tmp.path() / "run";
  plat::SdlPlatform::Options o = options(dir);
  o.stepped_clock = true;
  o.draw_last_frame_only = true;
  o.language = run.lang;
  plat::SdlPlatform p(o);
  Shot s;
  EXPECT_TRUE(p.ok()) << p.error();
  // The shot goes back without an image, which is why callers check img before reading pixels.
  if (!p.ok()) return s;
  p.resources().set_root(run.assets.empty() ? std::string(MH_DEFAULT_ASSETS) : run.assets);
  if (!run.input.empty()) {
    std::string error;
    auto script = plat::InputScript::parse(run.input, error);
    EXPECT_TRUE(script) << error;
    if (script) p.set_input_script(std::move(*script));
  }
  make_boot_scene(p.scene());
  GSYS gsys(p);
  GameApp app(gsys, p);
  app.before_update = run.before_update;
  app.after_update = run.after_update;
  EXPECT_EQ(p.run(app, run.max_frames), 0);
  // Runs while the game still exists, and before the picture is saved; the game is destroyed when
  // this function returns.
  if (run.at_end) run.at_end(gsys);
  auto img = save_and_read(p, (fs::current_path() / (run.name + ".png")).string());
  if (img) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
  // Copied out because Shot outlives the game, and its pixel lookups need the placement the frame
  // was drawn with.
  const Render& r = gsys.game()->render;
  s.view_x = r.view_x;
  s.view_y = r.view_y;
  s.scale = r.view_scale;
  s.ofx = gsys.game()->core.screen_ofx;
  s.ofy = gsys.game()->core.screen_ofy;
  fs::remove_all(dir);
  return s;
}

// Every second pixel in both directions is sampled: a 40 x 40 box gives 400 samples, and 100
// matches give 0.25. An empty box gives 0 rather than a division by zero.
double skin_share(const Shot& shot, int x0, int y0, int x1, int y1) {
  int hit = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      ++all;
      const Px p = shot.at(x, y);
      if (p.r > 215 && p.g > 160 && p.g < 215 && p.b > 120 && p.b < 190) ++hit;
    }
  return all == 0 ? 0 : static_cast<double>(hit) / all;
}

// The steps are tied to frame numbers, not to what the game shows, so a change in the length of
// the boot or the menus shifts them out of place.
std::string opening_input() {
  std::string in =
      "75 touch down 0 480 320\n76 touch up 0 480 320\n82 key down down\n83 key up down\n88 key down right\n"
      "89 key up right\n94 key down down\n95 key up down\n100 key down up\n101 key up up\n106 key down a\n"
      "107 key up a\n115 touch down 0 243 421\n116 touch up 0 243 421\n";
  // Fifteen presses, from frame 250 to 530, each held for two frames.
  for (int f = 250; f <= 540; f += 20)
    in += std::to_string(f) + " key down a\n" + std::to_string(f + 2) + " key up a\n";
  return in;
}

}  // namespace offscreen
