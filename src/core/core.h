#pragma once
// The ground of the house: the logical screen
// size, the frame state that every floor reads, the packed values of the
// saved arrays, the play clock, the numeric helpers and the random
// generator. The game flow that calls the subsystems is on the top floor
// (src/game/flow.h).
//
// How it grows: this header lists the entry points every floor calls. The
// rules behind them go in sources of their own, one file per rule group
// (packed_values.cpp, random.cpp, numeric.cpp, ...). The game object's
// declaration (game_system.h), the driver's work (driver_work.h) and the
// shared state (game_lib.h, shared_data.h, core_state.h) live here too.
// Nothing here includes a folder above core, other than the subsystems'
// state headers that GameLib aggregates.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/shared_types.h"
#include "core/sys_file.h"
#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Core {
 public:
  explicit Core(gameSystem& g);

  // ---- logical screen (set by set_screen_size)
  int32_t screen_width = 960, screen_height = 640;
  int32_t screen_ofx = 0, screen_ofy = 0;
  float draw_ofx = 0, draw_ofy = 0;
  int32_t disp_size_ofs = 0;
  uint8_t screen_rotate = 0;
  float canvas_scale = 0, canvas_rotate = 0;
  int32_t touch_screen_width = 0, touch_screen_height = 0, touch_offwidth = 0, touch_offheight = 0;
  int32_t draw_pos_bai_flg = 0, draw_cut_bai_flg = 0;

  // ---- frame driver state kept on the game object
  int32_t not_render_flg = 0;      // 1 = run another (hidden) pass
  int32_t map_img_set_flg = 0;     // 0 present, -1 release requested, -2 released, 1 rebuilding
  uint8_t map_img_set_cnt = 0;     // rebuild step 0..4
  int8_t coroutine_make_flg = 0;   // 1/2 start the map loader, 3/4 the packed-asset tasks
  int8_t coroutine_pha = 0;        // 0 idle, 1 loading with images, 2 without
  plat::SceneObject* camera = nullptr;  // the main camera object
  int32_t init_flg_shadow_probe = 0;
  bool shadow_use_flg = false;
  plat::SceneObject* light_obj = nullptr;
  plat::SceneObject* d_light = nullptr;
  float light_intensity = 1.f;
  int32_t movie_loop_cnt = 0, menu_stat_img_set_flg = 0;
  int32_t ios_flg = 0, otoiawase_wait = 0;
  bool kakin_point_henkou = false;
  int32_t touch_time = 0;
  int32_t pinch_flg = 0;
  int32_t backKeyOnFlg = 0, backKeyPadFlg = 0;
  int64_t backKeyTrg = 0, backKeyChk = 0, menuKeyTrg = 0;  // key bits injected into the key word

  // ---- numeric constants
  static constexpr int32_t search_fixpi = 12867;
  static constexpr int64_t BFIXED = 4096;
  static constexpr std::array<int64_t, 10> num_keta_tbl{0,       10,       100,       1000,       10000,
                                                        100000, 1000000, 10000000, 100000000, 1000000000};
  const std::string nums = "          ";
  std::array<int32_t, 91> sin90_tbl{};
  // sin(d degrees) * 65536 truncated toward zero, d = 0..90.
  static std::array<int32_t, 91> make_sin90_tbl();

  // ---- the byte-resource reader with its shared buffer (every floor that
  // reads resource bytes: the renderer's sheets, the device, the scripts)
  SysFile sysFile;

  // ---- the logical screen and the clock
  // Sets the logical screen size and offsets from the device's pixel size.
  void set_screen_size();
  int64_t currentTimeMillis();

  // Boot sub-state of the game step (gameMode 0..4) and the raw key work.
  GameWork gameWork;

  // ---- checks over the shared state
  // 1 while a script or an event holds the field.
  int Scr_lock_chk(GameLib& gl);
  // Clears the message bits from the overlay requests (bit 0 of bupNotClr
  // keeps the portrait bit 0x200).
  void cptDraw_clr(GameLib& gl, int bupNotClr);

  // ---- packed values in the saved arrays
  int32_t sint_get(GameLib& gl, std::span<const int16_t> sdat, int idx);
  void sint_set(GameLib& gl, std::span<int16_t> sdat, int idx, int32_t dat);
  void sint_add(GameLib& gl, std::span<int16_t> sdat, int idx, int32_t add);
  int32_t sint_cmp(GameLib& gl, std::span<const int16_t> sdat, int idx, int32_t chk);
  int32_t sint_get2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2);
  int64_t sint_get2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2, int idx3);
  int64_t sint_get2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4);
  void sint_set2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int32_t dat);
  void sint_set2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int idx3, int64_t dat);
  void sint_set2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t dat);
  void sint_add2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int32_t add);
  void sint_add2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int idx3, int32_t add);
  void sint_add2(GameLib& gl, std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int32_t add);
  int32_t sint_cmp2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2, int32_t chk);
  int64_t sint_cmp2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int64_t chk);
  int64_t sint_cmp2(GameLib& gl, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t chk);
  int64_t slong_get(GameLib& gl, std::span<const int16_t> sdat, int idx);
  void slong_set(GameLib& gl, std::span<int16_t> sdat, int idx, int64_t dat);
  void slong_add(GameLib& gl, std::span<int16_t> sdat, int idx, int32_t add);
  void byte_bit_set(GameLib& gl, std::span<int8_t> sdat, int idx, int len, int bit, int set);
  int byte_bit_get(GameLib& gl, std::span<const int8_t> sdat, int idx, int len, int bit);
  void bflg_set(GameLib& gl, int idx, int num, int bit);
  int bflg_chk(GameLib& gl, int idx, int num);
  void sint_bit_set(GameLib& gl, std::span<int16_t> sdat, int idx, int len, int bit, int set);
  int sint_bit_get(GameLib& gl, std::span<const int16_t> sdat, int idx, int len, int bit);
  void sint_bit_set2(GameLib& gl, std::span<int16_t> sdat, std::span<const int16_t> para, int bit, int set);
  int sint_bit_get2(GameLib& gl, std::span<const int16_t> sdat, std::span<const int16_t> para, int bit);
  int64_t get_game_time(GameLib& gl);
  int64_t now_get_game_time(GameLib& gl);
  void vib_set(GameLib& gl);

  // ---- random generator
  int32_t srnd(GameLib& gl);
  int64_t srnd_i(GameLib& gl, int64_t max);           // lane 0
  int64_t srnd_i(GameLib& gl, int idx, int64_t max);  // lane idx; lane 1 is mirrored into the system record
  void set_seed(GameLib& gl, int idx, int32_t seed);
  void set_seed(GameLib& gl, int idx, int64_t seed_x, int64_t seed_y, int64_t seed_z, int64_t seed_w);
  void get_seed(GameLib& gl, std::span<int64_t> ret);
  void srnd_push(GameLib& gl);
  void srnd_pop(GameLib& gl);

  // ---- numeric helpers
  void bdat_set(std::span<int8_t> bdat, int idx, int32_t dat, int siz);
  int32_t bdat_get(std::span<const int8_t> bdat, int idx, int siz);
  static int32_t abs(int32_t num);
  static int32_t j_abs(int32_t num);
  static float absf(float num);
  static int32_t fixmul(int64_t x, int64_t y);
  static int32_t fixdiv(int64_t x, int64_t y);
  static int32_t fix_mul(int32_t x, int32_t y);
  static int32_t fix_div(int32_t x, int32_t y);
  static int16_t mulFX(int32_t a1w, int32_t a2w);
  int32_t sin_get(int32_t ang) const;
  int32_t cos_get(int32_t ang) const;
  static int32_t _atan(int32_t t);
  static int32_t _atan2(int32_t y, int32_t x);
  static int32_t search_deg4096(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int16_t sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  static int32_t get_sqrt(int64_t r);
  static int32_t get_sqrt(GameLib& gl, int64_t r);
  static int32_t sub_dis_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static int32_t sub_dis_get_light(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static int32_t math_log(int32_t dat);
  static float toRadians(float f);
  static std::string NumKeta(int32_t num, int keta);
  std::string StrKeta(const std::string& str, int keta) const;

  // Set when an event asks for experience; a new game and a load clear it.
  int32_t exp_event_req_flg = 0;

 private:
  gameSystem& g;
};
