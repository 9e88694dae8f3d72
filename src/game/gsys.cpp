/*
 * Drives the game from the host's callbacks. start() builds the game object and puts it in Wk once
 * its sound and advert services are initialised; update() then goes down a ladder of checks
 * (shutdown, pause, lost focus, sound restore, image rebuild), and the game step runs only if none
 * of them ends the frame early. The pause and focus handlers leave part of their work to flags
 * that later update() and before_render() calls act on, so the order of the checks and of the flag
 * writes matters. Frames that run the game step are paced by sleeping; the early exits are not.
 */
#include "game/gsys.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field.h"
#include "game/flow.h"
#include "party/party.h"
#include "platform/font.h"
#include "platform/log.h"
#include "render/render.h"

GSYS::GSYS(plat::Platform& p) : platform(p) {}
// The header only forward-declares gameSystem, so the destructor is defined here, where the full
// type is included and the owning pointer in Wk can destroy it.
GSYS::~GSYS() = default;

// ---- start-up ---------------------------------------------------------------

void GSYS::start() {
  // The system fonts are looked up while the game object is built and its
  // tables read; the text service's fonts take them when it opens them.
  plat::find_system_fonts_ahead();
  fps = Def::FPS;
  Wk.GameMode = En::GameModeinit;

  plat::SceneObject* cam = platform.scene().find("MainCamera");
  // Returning early leaves Wk.game_system empty; update() then reports FrameKind::None and does
  // nothing more.
  if (!cam || !cam->camera) {
    plat::log_error("start-up: the scene has no \"MainCamera\" with a camera; the game cannot start");
    return;
  }
  Wk.base_camera = cam;
  Wk.main_camear = cam->camera.get();

  plat::SceneObject* particle = platform.scene().find("Particle");
  if (!particle) {
    plat::log_error("start-up: the scene has no \"Particle\" object; the game cannot start");
    return;
  }
  Wk.touch_particle = particle;

  // The advert state and the sound driver belong to the game object's device
  // services here, so the object is built first and they are initialised
  // right after; nothing reaches the object through Wk until it is stored.
  auto game = std::make_unique<gameSystem>(*this, platform);
  game->device.advert_init();
  game->device.snd_init();
  game->device.snd_table_set();
  game->device.snd_table_trans();
  game->core.camera = cam;
  Wk.game_system = std::move(game);

  // The object is already stored in Wk, so an exception ends the initialisation but not the
  // program: later frames run with what was set up before the throw.
  try {
    Wk.game_system->flow.game_sys_init();
  } catch (const std::exception& e) {
    plat::log_warn(std::string("system initialisation stopped early: ") + e.what());
  } catch (...) {
    plat::log_warn("system initialisation stopped early");
  }

  error = 0;
  // One frame in 16.16 milliseconds is 1000 * 65536 / fps: at 30 per second 2184533, which is 33
  // ms and 21845/65536.
  idealSleep = fps != 0 ? static_cast<int64_t>(65536000 / fps) : 0;
  newTime = current_time_fixed();
}

// ---- time -----------------------------------------------------------------

int64_t GSYS::current_time_fixed() {
  float ms = platform.realtime_since_startup() * 1000.0f;
  // Converting infinity or NaN to an integer is undefined, so both are answered with 0 before the
  // cast below.
  if (std::isinf(ms) && ms > 0) return 0;
  if (!(ms == ms)) return 0;  // not a number
  // The fraction is dropped before the shift, so the low 16 bits are zero: 1234.5 ms becomes 1234
  // << 16 = 80871424.
  int64_t whole = static_cast<int64_t>(ms);
  return whole << 16;
}

void GSYS::set_fps(int wfps) {
  fps = wfps;
  idealSleep = wfps != 0 ? static_cast<int32_t>(65536000 / wfps) : 0;
}

// Returns a value from the current state, then advances it. With state 100 and num 10 the result
// is 33 % 10 = 3 and the next state is 100 + 54 + 5 = 159. A num of 0 skips the modulo, which
// would divide by zero. The result takes the sign of the state.
int GSYS::srnd(int num) {
  int32_t r = Wk.rnd_num;
  int32_t res = num == 0 ? r / 3 : (r / 3) % num;
  // The sum is made in unsigned arithmetic, where overflow wraps; in int32_t it would be
  // undefined.
  uint32_t next = static_cast<uint32_t>(r) + static_cast<uint32_t>((static_cast<int64_t>(r) + 9) >> 1) + 5u;
  Wk.rnd_num = static_cast<int32_t>(next);
  return res;
}

// ---- frame step -------------------------------------------------------------

void GSYS::update() {
  gameSystem* g = game();
  last_frame_passes = 0;
  if (!g) {
    last_frame = FrameKind::None;
    return;
  }
  Core& c = g->core;
  // The records the writer finished since the last frame: a failure logged,
  // a continue save counted.
  g->device.poll_records();

  // Shutdown counts one step per frame. Once the count reaches 10 it is held at 100, which also
  // makes on_pause() and on_focus() return at once from then on.
  if (Wk.system_kill_flg != 0) {
    last_frame = FrameKind::Kill;
    ++Wk.system_kill_flg;
    if (Wk.system_kill_flg == 4) g->device.bgm_stop();
    if (Wk.system_kill_flg == 6) on_pause(true);
    if (Wk.system_kill_flg >= 10) {
      Wk.system_kill_flg = 100;
      platform.request_quit();
    }
    return;
  }

  // -1 asks for the images to be released; release_images() answers with -2, which is still
  // negative and keeps the frames dark until on_pause(false) asks for a rebuild.
  if (c.map_img_set_flg == -1) release_images();

  if (c.map_img_set_flg < 0 || pause_render_flg != 0 || render_wait_exec_flg != 0) {
    // 5 means the cameras are back on after a resume, so this is the last frame darkened on that
    // account. A value of 3 stays, and with it the dark frames, until the resume.
    if (pause_render_flg >= 5) pause_render_flg = 0;
    render_wait_flg = render_wait_flg_pre = render_wait_exec_flg = 0;
    dark_frame();
    return;
  }

  if (focus_pause_snd_req == 1 || focus_pause == 1) {
    dark_frame();
    return;
  }

  // State 2 is a restore waiting for its countdown. While focus_pause_bgm_wait is above 0 the
  // frame carries on below; from 5, the sixth frame to get here does the restore.
  if (focus_pause_snd_req == 2) {
    if (focus_pause_bgm_wait >= 1) {
      --focus_pause_bgm_wait;
    } else {
      focus_pause_snd_req = 0;
      last_frame = FrameKind::Restore;
      if (!g->device.snd_initialised()) return;
      // -1 marks the restore as in progress; on_focus() waits for it to end before it touches the
      // sound.
      focus_pause_snd_req = -1;
      g->device.snd_table_trans();
      g->device.snd_pause_flg = false;
      platform.sleep_ms(100);
      // The music is resumed by a later frame, not here. If focus is lost before then, on_focus()
      // drops this request and keeps back_bgm.
      next_bgm_fukki = 1;
      Wk.mv_req_flg = 0;
      focus_pause_snd_req = 0;
      return;
    }
  }

  if (pause_draw_cnt >= 1) {
    --pause_draw_cnt;
    dark_frame();
    return;
  }

  if (next_bgm_fukki == 1) {
    next_bgm_fukki = 0;
    if (back_bgm != -1) g->device.snd_resume(back_bgm, 5);
  }

  if (c.map_img_set_flg != 0) {
    rebuild_step();
    gc_collect();
    dark_frame();
    // Set after dark_frame(), which has just stored FrameKind::Dark.
    last_frame = FrameKind::Rebuild;
    return;
  }

  run_passes();
  last_frame = FrameKind::Passes;
  render_wait_flg = render_wait_flg_pre = 1;
  // A loader started here gets its first step in this same frame, from the check below.
  if (c.coroutine_make_flg != 0) {
    coroutine_make();
    c.coroutine_make_flg = 0;
  }
  // The map loader is resumed once per display frame after the frame step.
  if (loader_running_) loader_running_ = g->field.coroutine_map_res_read_step(g->gameLibWork);
  pace();
}

void GSYS::run_passes() {
  gameSystem* g = game();
  Render& r = g->render;
  // The frame is measured from the end of the previous sleep, so the time spent between update()
  // calls counts too.
  oldTime = newTime;
  // While not_render_flg is 1 the game step is repeated within one display frame. The flag must be
  // cleared by the game step or its calls, or the loop does not end.
  do {
    r.deleteModelObject(-1, -1);
    r.req_init();
    // The mask keeps the index within 0 to 7 whatever cam_layer holds.
    r.g2d_req_init(r.layer_zoom[static_cast<size_t>(r.cam_layer) & 7]);
    if (pass_hook) pass_hook();
    Wk.GameMode = system_exec(Wk.GameMode);
    if (res_unload_req_flg) {
      res_unload_req_flg = 0;
      platform.unload_unused_resources();
    }
    g->flow.not_flip_cnt_ctrl();
    r.req_flush(1);
    r.req_end();
    ++last_frame_passes;
  } while (g->core.not_render_flg == 1);
}

void GSYS::pace() {
  int64_t now = current_time_fixed();
  if (first_paced_) {
    // The first frame goes out at once; the rate is kept from it on.
    first_paced_ = false;
    oldTime = newTime = now;
    error = 0;
    return;
  }
  // With a 30 per second target, 10 ms used and no error, this is 2184533 - 655360 = 1529173, so
  // 23 ms are slept. If 25 ms really pass, error becomes 109227 (about 1.7 ms) and the next sleep
  // is shortened by it.
  int64_t sleep = idealSleep - (now - oldTime) - error;
  // The floor is 2 ms, so a late frame still sleeps briefly and the sleep is never negative.
  if (sleep <= 0x20000) sleep = 0x20000;
  oldTime = now;
  platform.sleep_ms(static_cast<int>(sleep >> 16));
  newTime = current_time_fixed();
  error = newTime - (oldTime + sleep);
}

// Returns the mode for the next pass. The init mode lasts one pass, draws the start picture and
// leads to the start mode; a mode that is neither is returned unchanged.
int GSYS::system_exec(int mode) {
  gameSystem* g = game();
  int next = mode;
  if (mode == En::GameModeStart) {
    g->flow.game_exec();
    next = En::GameModeStart;
  } else if (mode == En::GameModeinit) {
    g->render.image_set_tbl(14);
    g->flow.init_start_draw();
    next = En::GameModeStart;
  }
  g->device.advert_frame_step();
  return next;
}

void GSYS::dark_frame() {
  gameSystem* g = game();
  Render& r = g->render;
  for (int i = 0; i < 2; ++i) {
    r.deleteModelObject(-1, -1);
    r.req_init();
    r.g2d_req_init(r.layer_zoom[static_cast<size_t>(r.cam_layer) & 7]);
    r.fillRectRGB(0, 0, 960, 640, 0x80000000u, 0, 1);
    r.req_flush(1);
    r.req_end();
  }
  last_frame = FrameKind::Dark;
}

// Does one step per frame. When map_img_set() returns 0 the count stays put and the same step is
// repeated; reaching IMG_MAP_SET_MAX clears the flag, which lets the game step run again after two
// more dark frames.
void GSYS::rebuild_step() {
  gameSystem* g = game();
  Core& c = g->core;
  if (c.map_img_set_cnt == Def::IMG_MAP_SET_BTL) {
    gc_collect();
    g->battle.btl_fbx_tex_reset(g->gameLibWork);
    gc_collect();
    c.map_img_set_cnt = 1;
    return;
  }
  if (g->field.map_img_set(g->gameLibWork) == 0) return;  // tried again next frame
  ++c.map_img_set_cnt;
  if (c.map_img_set_cnt >= Def::IMG_MAP_SET_MAX) {
    c.map_img_set_flg = 0;
    g->party.ueki_time_reset_chk(g->gameLibWork);
    pause_draw_cnt += 2;
  }
}

void GSYS::release_images() {
  gameSystem* g = game();
  g->battle.btl_fbx_tex_release(g->gameLibWork);
  g->field.map_img_free(g->gameLibWork);
  g->core.map_img_set_flg = -2;
}

void GSYS::gc_collect() {
  platform.collect_garbage();
  platform.collect_garbage();
}

void GSYS::coroutine_make() {
  gameSystem* g = game();
  Core& c = g->core;
  c.coroutine_pha = 1;
  switch (c.coroutine_make_flg) {
    case 1:
      g->field.coroutine_map_res_read_start(g->gameLibWork);
      loader_running_ = true;
      break;
    case 2:
      c.coroutine_pha = 2;
      g->field.coroutine_map_res_read_start(g->gameLibWork);
      loader_running_ = true;
      break;
    case 3:
    case 4:
      // The packed-asset download and check tasks are not part of this build.
      plat::log_once("packed-asset-task", "packed-asset tasks are not available; nothing started");
      break;
    default:
      break;
  }
}

// ---- render hooks -----------------------------------------------------------

void GSYS::before_render() {
  render_wait_flg = render_wait_flg_pre = 0;
  if (next_pause_wait > 0) {
    int was = next_pause_wait--;
    // The resume that after_render() scheduled with next_pause_on = 2 and a wait of 5 comes on the
    // fifth call.
    if (was == 1 && next_pause_on == 2) on_pause(false);
  }
  switch_cameras();
  render_wait_exec_flg = 0;
}

// A pending camera switch of a pause (2: off) or a resume (4: on).
void GSYS::switch_cameras() {
  gameSystem* g = game();
  const bool off = pause_render_flg == 2, on = pause_render_flg == 4;
  if (!off && !on) return;
  // Moving to 3 or 5 first makes the switch happen once, whether before_render() or drender_wait()
  // gets here first.
  pause_render_flg = off ? 3 : 5;
  if (!g) return;
  if (off)
    g->render.g2d_camera_disable();
  else
    g->render.g2d_camera_enable();
  if (g->core.camera && g->core.camera->camera) g->core.camera->camera->enabled = on;
}

void GSYS::after_render() {
  if (next_pause_on == 1) {
    on_pause(true);
    // Set after on_pause(), which clears next_pause_on to 0.
    next_pause_on = 2;
    next_pause_wait = 5;
  }
}

// Waits for before_render() to clear render_wait_exec_flg, for ten rounds of 10 or 30 ms at most,
// so a host that has stopped rendering cannot block it. The camera switch is then done here if no
// render did it.
void GSYS::drender_wait() {
  render_wait_exec_flg = 1;
  for (int i = 0; i < 10; ++i) {
    if (render_wait_exec_flg == 0) break;
    platform.sleep_ms(10);
    if (render_wait_flg_pre == 0) platform.sleep_ms(20);
  }
  render_wait_flg = render_wait_flg_pre = render_wait_exec_flg = 0;
  switch_cameras();
}

// ---- pause and focus ----------------------------------------------------------

void GSYS::on_pause(bool paused) {
  if (Wk.system_kill_flg > 99) return;
  gameSystem* g = game();
  next_pause_on = 0;
  if (paused) {
    pause_render_flg = 1;
    // A paused app may be ended without another word: the records being
    // written go to the disk first.
    if (g) g->device.settle_records();
    if (g) {
      g->core.map_img_set_flg = -1;
      for (int i = 0; i < 3; ++i) drender_wait();
      on_focus(false);
      pause_render_flg = 2;
      drender_wait();
    }
    platform.sleep_ms(100);
    // Released here only if no update() has done it during the waits; the -1 test prevents a
    // second release.
    if (g && g->core.map_img_set_flg == -1) release_images();
  } else {
    on_focus(true);
    pause_render_flg = 4;
    drender_wait();
  }
  pause_draw_cnt = 10;
  render_wait_flg = render_wait_flg_pre = 0;
  if (g) {
    GameLib& gl = g->gameLibWork;
    if (paused) {
      // Only the first pause stores its time; a repeated pause keeps the earlier one.
      if (gl.suspendTime == 0) gl.suspendTime = g->core.currentTimeMillis();
    } else {
      if (g->core.map_img_set_flg < 0) {
        g->core.map_img_set_flg = 1;
        g->core.map_img_set_cnt = 0;
      }
      if (gl.startGameTime == 0) gl.suspendTime = 0;
    }
  }
  platform.sleep_ms(1);
  gc_collect();
  platform.unload_unused_resources();
  platform.sleep_ms(2);
  // The larger count set above covers the clean-up; three dark frames are enough to leave once it
  // is done.
  pause_draw_cnt = 3;
  if (!paused) pause_render_flg = 0;
}

void GSYS::on_quit() {
  // Every record handed to the writer is on the disk before the process ends.
  if (gameSystem* g = game()) g->device.settle_records();
}

// focus_pause_snd_req is 0 with the sound in place, 1 with it released, 2 with a restore due and
// -1 during one. Repeated calls with the same focus state return early, which matters because
// on_pause() calls this as well as the host.
void GSYS::on_focus(bool focused) {
  if (Wk.system_kill_flg > 99) return;
  for (int i = 0; i < 10 && focus_pause_snd_req == -1; ++i) platform.sleep_ms(20);
  if (focus_pause_snd_req == -1) focus_pause_snd_req = 0;
  if (focused) {
    if (focus_pause != 1) return;
    focus_pause = 0;
    focus_pause_bgm_wait = 5;
    if (focus_pause_snd_req == 1) focus_pause_snd_req = 2;
    return;
  }
  if (focus_pause == 1) return;
  focus_pause = 1;
  gameSystem* g = game();
  if (!g) return;
  // In state 2 the sound tables are still released from the last loss of focus, so only the state
  // goes back to 1.
  if (focus_pause_snd_req == 0) {
    Device& d = g->device;
    d.snd_pause_flg = true;
    platform.sleep_ms(100);
    if (next_bgm_fukki)
      next_bgm_fukki = 0;  // the music saved earlier stays in back_bgm
    else
      back_bgm = d.snd_last_bgm();
    d.snd_table_release(1);
    if (d.snd_initialised()) d.se_stop(-1);
    platform.sleep_ms(10);
    d.snd_table_release(0);
  }
  focus_pause_snd_req = 1;
}

// ---- consent dialog and language file -------------------------------------------

void GSYS::eulaView() {
  if (gameSystem* g = game()) g->device.binding.eulaView();
}

int GSYS::getLanguage() {
  std::string dir = platform.files_dir();
  if (dir.empty()) return 99;
  std::ifstream f(dir + "language", std::ios::binary);
  if (!f) return 99;
  char c = 0;
  if (!f.get(c)) return 99;
  // Read as unsigned, so a byte of 0xFF gives 255 and not -1. 99 is the answer when there is
  // nothing to read.
  return static_cast<unsigned char>(c);
}

void GSYS::setLanguage(int mode, int language) {
  // A stored 2 is only replaced when language is 0.
  if (language != 0 && getLanguage() == 2) return;
  std::string dir = platform.files_dir();
  if (dir.empty()) return;
  std::error_code ec;
  std::string path = dir + "language";
  // The byte goes to a temporary file that is closed by the end of its block and then renamed, so
  // a failed write leaves the old file as it was. A rename error lands in ec and is not thrown.
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return;
    f.put(static_cast<char>(mode));
    if (!f) return;
  }
  std::filesystem::rename(tmp, path, ec);
}
