#pragma once
// Subsystem 1: the game frame, system initialisation, the screen size, the
// packed values of the saved arrays, the play clock, the numeric helpers and
// the random generator.
//
// How it grows: this header lists the entry points that the frame driver,
// the phases and the other subsystems call. The rules behind them go in
// sources of their own, one file per rule group (phase_*.cpp,
// packed_values.cpp, random.cpp, ...), and a rule group with state of its
// own gets a part header beside it. The frame driver (gsys.h), the game
// object (game_system.h) and the shared state (game_lib.h, shared_data.h,
// core_state.h) live here too. The folder holds this subsystem's files and
// nothing else.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/shared_types.h"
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

  // ---- system initialisation
  void game_sys_init();
  void appCanvas(GameLib& gl);
  void app_mem_init(GameLib& gl);
  void gctrl_mem_init(GameLib& gl);
  void set_screen_size();
  int game_language_get();
  void font_init();
  // Writes the system record's defaults (all 256 bytes cleared first).
  void sys_save_defaults(GameLib& gl);
  // Puts every setting of the system record that is out of its range back
  // to its default (a damaged record never gives, say, 127 % volume).
  void sys_save_settings_check(GameLib& gl);
  // A setting byte of a system record image, or def when out of its range.
  static int setting_byte_checked(std::span<const int8_t> record, int idx, int def);

  // ---- game step (frame head pieces used by the driver)
  void game_exec();
  void not_flip_cnt_ctrl();
  void init_start_draw();
  void init_start_end();
  int64_t currentTimeMillis();

  // ---- game step and phases
  // Boot sub-state of the game step (gameMode 0..4) and the raw key work.
  GameWork gameWork;

  // One game step's drawing: the end dialog, the pause frame, the loading
  // gauge or the phase dispatcher, then the border masks.
  void paint(GameLib& gl);
  // One vibration pulse per step while vib_cnt is above 0.
  void vib_ctrl();
  void draw_now_loading(GameLib& gl, int time, int alpha);
  // The frame-wide on-screen keys of the running game (boot sub-state 4):
  // the select button, the virtual pad and the Menu key. Leaves key_deg at
  // -1 unless the pad path ran.
  void game_frame_keys(GameLib& gl);

  // The body of every game pass: the fixed frame head, the handler of gamPha
  // and the fixed frame tail. Ends early (without handler and tail) on the
  // first pass, behind the dialog box and during a loading sequence.
  void paint_sub(GameLib& gl);
  // The loading bar (nothing sets draw_gage_flg, so the game never shows it).
  void draw_gage(GameLib& gl, int len);
  void _paint_err(GameLib& gl) { (void)gl; }

  // Loading sequences by get_res_mode (1 boot, 2 map load): step codes.
  static constexpr std::array<std::array<int8_t, 6>, 2> get_res_mode_tbl{{{1, 2, 3, 7, 9, 4}, {1, 8, 4, 4, 4, 4}}};
  // The step code of a loading sequence; 4 (the end step) outside the table.
  static int res_step_code(int mode, int idx);

  // One row of the phase table. A handler whose phase continues into the
  // next one in the same pass names it in falls_into: the dispatcher runs
  // that handler next once gamPha holds it (phase 2 continues into 3 without
  // changing gamPha). Handlers never call the next body themselves.
  using PhaseHandler = void (Core::*)(GameLib&);
  struct PhaseEntry {
    int16_t pha;
    int16_t falls_into;  // -1: the pass ends with this handler
    PhaseHandler run;
    const char* name;
  };
  static const std::array<PhaseEntry, 52>& phase_table();
  // The table row of a phase, or nullptr for a value without a handler.
  static const PhaseEntry* phase_entry(int pha);
  // Runs the handler of gamPha and the handlers it continues into.
  void phase_dispatch(GameLib& gl);
  // Called with the phase number right before each handler runs (tests).
  std::function<void(int)> phase_hook;

  // Phase handlers. Each is an entry point of the screen that owns the phase;
  // the handlers of pending screens do nothing.
  void phase_boot(GameLib& gl);                     // 0
  void phase_version(GameLib& gl);                  // 2, continues into 3
  void phase_logo_load(GameLib& gl);                // 3
  void phase_logo(GameLib& gl);                     // 4
  void phase_title_setup(GameLib& gl);              // 5, continues into 6
  void phase_title_menu_setup(GameLib& gl);         // 6, continues into 7
  void phase_title_menu(GameLib& gl);               // 7
  void phase_splash(GameLib& gl);                   // 9
  void phase_game_start(GameLib& gl);               // 11
  void phase_map_load_wait(GameLib& gl);            // 12
  void phase_field(GameLib& gl);                    // 13
  void phase_help_setup(GameLib& gl);               // 14, continues into 18
  void phase_options_setup(GameLib& gl);            // 17, continues into 19
  void phase_help(GameLib& gl);                     // 18
  void phase_options(GameLib& gl);                  // 19
  void phase_load_setup(GameLib& gl);               // 20, continues into 21
  void phase_load(GameLib& gl);                     // 21
  void phase_save_setup(GameLib& gl);               // 24, continues into 25
  void phase_save(GameLib& gl);                     // 25
  void phase_battle_entry(GameLib& gl);             // 32
  void phase_battle_map_setup(GameLib& gl);         // 33
  void phase_battle(GameLib& gl);                   // 34
  void phase_battle_exit(GameLib& gl);              // 37
  void phase_game_over_setup(GameLib& gl);          // 38, continues into 39
  void phase_game_over(GameLib& gl);                // 39
  void phase_world_map_setup(GameLib& gl);          // 40
  void phase_world_map(GameLib& gl);                // 41
  void phase_staff_roll_setup(GameLib& gl);         // 42, continues into 43
  void phase_staff_roll(GameLib& gl);               // 43
  void phase_clear_notice(GameLib& gl);             // 44
  void phase_battle_end_setup(GameLib& gl);         // 47
  void phase_battle_snapshot(GameLib& gl);          // 49
  void phase_clear_notice_start(GameLib& gl);       // 50
  void phase_battle_stage_setup(GameLib& gl);       // 52
  void phase_new_game(GameLib& gl);                 // 57
  void phase_pad_setup_start(GameLib& gl);          // 58, continues into 59
  void phase_pad_setup(GameLib& gl);                // 59
  void phase_map_change_after_battle(GameLib& gl);  // 71
  void phase_battle_loading(GameLib& gl);           // 75
  void phase_battle_combatants(GameLib& gl);        // 76
  void phase_battle_start(GameLib& gl);             // 77
  void phase_intro_start(GameLib& gl);              // 78, continues into 79
  void phase_intro(GameLib& gl);                    // 79
  void phase_point_shop_start(GameLib& gl);         // 80, continues into 81
  void phase_point_shop(GameLib& gl);               // 81
  void phase_social_page(GameLib& gl);              // 100, continues into 102
  void phase_social_question(GameLib& gl);          // 101
  void phase_open_link(GameLib& gl);                // 102
  void phase_contact(GameLib& gl);                  // 106, continues into 107
  void phase_contact_mail(GameLib& gl);             // 107, continues into 7
  void phase_agreement_setup(GameLib& gl);          // 112, continues into 113
  void phase_agreement(GameLib& gl);                // 113

  // ---- game start and field support
  // Reads the monster data file whole into monster_all_data; a missing file
  // or one too short for its header leaves it empty (logged once).
  void monster_data_all_read(GameLib& gl);
  // Value k of monster record m (the harder record on difficulty 2 for
  // monsters above 199). False when there is no data or the value lies
  // outside the file.
  bool monster_data_value(const GameLib& gl, int m, int k, int32_t& out) const;
  // Turns the end request in variable 6 into a phase change.
  void game_end_chk(GameLib& gl);
  // Characters of the next map are placed by the warp.
  void worp_char_make_set(GameLib& gl);
  // 1 while a script or an event holds the field.
  int Scr_lock_chk(GameLib& gl);

  // Starts an iris wipe on the player's screen position: 1 closes before a
  // warp, 3 opens again, 4 closes without a wait phase.
  void efe_wait_set(GameLib& gl, int pha);
  // Clears every effect slot and the effect request counters (the map loader).
  void effect_work_init(GameLib& gl);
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

  // ---- new game
  // Clears the saved flags and variables and fills them with the opening
  // state of a new game (party, equipment, names, starting map, story flags).
  void game_data_init(GameLib& gl);
  // Set when an event asks for experience; a new game clears it.
  int32_t exp_event_req_flg = 0;

 private:
  gameSystem& g;
};
