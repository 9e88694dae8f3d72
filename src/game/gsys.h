#pragma once
// The frame driver: starts the game once, runs one display frame per engine
// frame as one or more passes, paces the frames to 30 per second by
// sleeping, and carries the game through application pause, resume and
// focus changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/def.h"
#include "core/driver_work.h"
#include "platform/platform.h"

class gameSystem;

class GSYS : public plat::HostApp, public DriverWork {
 public:
  explicit GSYS(plat::Platform& platform);
  ~GSYS() override;

  plat::Platform& platform;

  // ---- pacing (16.16 fixed-point milliseconds)
  int64_t newTime = 0, oldTime = 0, error = 0;
  int32_t fps = 0;
  int64_t idealSleep = 0;
  // No frame has been paced yet: the first one is shown as soon as it is
  // ready (there is no frame before it to keep the rate with).
  bool first_paced_ = true;

  // ---- pause and focus
  int32_t pause_render_flg = 0;
  int32_t render_wait_exec_flg = 0;
  int32_t render_wait_flg = 0, render_wait_flg_pre = 0;
  int32_t pause_draw_cnt = 0;
  int32_t next_pause_on = 0, next_pause_wait = 0;
  int32_t focus_pause = 0;
  int32_t focus_pause_snd_req = 0;
  int32_t focus_pause_bgm_wait = 0;
  int32_t next_bgm_fukki = 0;
  int32_t back_bgm = -1;

  // ---- engine callbacks
  void start() override;
  void update() override;
  void before_render() override;
  void after_render() override;
  void on_pause(bool paused) override;
  void on_focus(bool focused) override;
  void on_quit() override;

  // ---- operations
  int system_exec(int mode);
  void coroutine_make();
  void drender_wait();
  void set_fps(int wfps);
  int srnd(int num);
  void console_on() {}
  void eulaView();
  // The one-byte language file in the private files directory.
  int getLanguage();
  void setLanguage(int mode, int language);

  // Current time in 16.16 fixed-point milliseconds.
  int64_t current_time_fixed();

  // What the last display frame did (for tests and the frame report).
  enum class FrameKind { None, Kill, Dark, Restore, Rebuild, Passes };
  FrameKind last_frame = FrameKind::None;
  int last_frame_passes = 0;
  // Called at the start of every pass's game step; tests use it to stand in
  // for the time a game step takes.
  std::function<void()> pass_hook;

  gameSystem* game() { return Wk.game_system.get(); }

 private:
  void run_passes();
  void dark_frame();
  void rebuild_step();
  void pace();
  void gc_collect();
  void switch_cameras();
  void release_images();
  bool loader_running_ = false;
};
