#pragma once
// The frame driver: starts the game once, runs one display frame per engine
// frame as one or more passes, paces the frames to 30 per second by
// sleeping, and carries the game through application pause, resume and
// focus changes.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/def.h"
#include "core/shared_types.h"
#include "platform/platform.h"

class gameSystem;
struct ModelTemplate;  // a loaded 3D model template (defined by the 3D slot code)

// Global work of the driver.
struct WkData {
  int32_t GameMode = Def::NUL;
  std::unique_ptr<gameSystem> game_system;
  plat::SceneObject* base_camera = nullptr;
  plat::Camera* main_camear = nullptr;
  plat::SceneObject* touch_particle = nullptr;
  int32_t mv_req_flg = 0;
  int32_t system_kill_flg = 0;
  int32_t rnd_num = 13;
  std::string app_dir;
  int32_t sys_error_flg = 0;
};

class GSYS : public plat::HostApp {
 public:
  explicit GSYS(plat::Platform& platform);
  ~GSYS() override;

  plat::Platform& platform;
  WkData Wk;

  // ---- pacing (16.16 fixed-point milliseconds)
  int64_t newTime = 0, oldTime = 0, error = 0;
  int32_t fps = 0;
  int64_t idealSleep = 0;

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
  uint8_t res_unload_req_flg = 0;

  // ---- 3D objects (filled by the 3D slot code)
  std::array<std::shared_ptr<ModelTemplate>, 69> gobj3d_tbl{};
  std::array<plat::SceneObject*, 138> cobj_data_obj{};
  std::array<std::string, 138> cobj_ply_motion_name{};
  std::array<std::string, 138> keep_read_fbx_name{};
  bool btl_release_tex_flg = false, btl_release_tex_flg2 = false, game_btl_flg = false, emy_tex_png_flg = false;

  // ---- tap-to-move route search (used by the field)
  int32_t route_map_num = -1, map_ride_mode_old = -1;
  Point2D next_pos, before_end_pos, goal_pos;
  int32_t map_goal_hit_place = 0, next_goal_pos_init = 0, route_key_wait = 0, root_map_set_flg = 0;
  std::unique_ptr<std::array<std::array<char16_t, 514>, 514>> root_map;
  static constexpr std::array<std::array<char16_t, 4>, 12> char_map_hit_tbl{{
      {u'#', u'#', u' ', u' '}, {u' ', u' ', u'#', u'#'}, {u'#', u' ', u'#', u' '}, {u' ', u'#', u' ', u'#'},
      {u'#', u'#', u'#', u' '}, {u'#', u'#', u' ', u'#'}, {u'#', u' ', u'#', u'#'}, {u' ', u'#', u'#', u'#'},
      {u'#', u' ', u' ', u' '}, {u' ', u'#', u' ', u' '}, {u' ', u' ', u'#', u' '}, {u' ', u' ', u' ', u'#'},
  }};
  int32_t route_chk_size_half = 25;

  // ---- engine callbacks
  void start() override;
  void update() override;
  void before_render() override;
  void after_render() override;
  void on_pause(bool paused) override;
  void on_focus(bool focused) override;
  void on_quit() override {}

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
