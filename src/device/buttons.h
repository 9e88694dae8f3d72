#pragma once
// On-screen buttons requested every frame, and drag areas.
//
// A button is a rectangle of the logical screen bound to one slot of the
// button table; the slot number is the key number, so its key bit comes from
// key_idx_flg_tbl. Screens request their buttons again in every frame while
// they draw; slots 0..55 that are not requested again are released at the
// end of the frame. Touch events press, move and release the buttons and the
// pressed ones form the touch part of the key word.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class OnScreenButtons {
 public:
  explicit OnScreenButtons(gameSystem& g) : g(g) {}

  // ---- constants
  static constexpr int KEY_ALL_WORK_IDX = 120;  // slots of the button table
  static constexpr int USER_KEY_BUTTON_MAX = 64;
  static constexpr int KEY_REQ_CYCLE_SLOTS = 56;  // slots 0..55 live one frame per request
  static constexpr int KEY_ON_PROC_MENU = 1;      // no processing
  static constexpr int KEY_ON_PROC = 2;           // plain key; analog areas record the finger
  static constexpr int KEY_ON_PROC_ANA = 3;       // the virtual pad
  static constexpr int KEY_DRAW_PROC = 1;
  static constexpr int KEY_DRAW_PROC2 = 2;
  static constexpr int32_t SYS_KEY_BUTTON_ON = 256;
  static constexpr int32_t SYS_KEY_BUTTON_OFF = 512;
  static constexpr int32_t SYS_KEY_BUTTON_MOVE = 768;
  static constexpr int32_t SYS_KEY_BUTTON_MOVE_END = 1024;
  static constexpr int32_t SYS_KEY_BUTTON_RELEASE = -1;
  static constexpr int _SYS_KEY_BUTTON_ON = 1;
  static constexpr int _SYS_KEY_BUTTON_OFF = 2;
  static constexpr int _SYS_KEY_BUTTON_MOVE = 3;
  static constexpr int _SYS_KEY_BUTTON_MOVE_END = 4;
  // Virtual pad sectors (4096 units per turn).
  static constexpr int32_t E_DIR_4DIR = 607;  // cardinal sector width
  static constexpr int32_t E_DIR_8DIR = 417;  // diagonal sector width
  static constexpr int32_t J_DIR_4DIR = 566;  // not used
  static constexpr int32_t J_DIR_8DIR = 458;  // not used
  static constexpr int DRAG_MAX = 3;

  // ---- button table (slots 0..119)
  // Columns: 0..3 hit rectangle x, y, w, h (x -1 = free slot); 4..7 the
  // requested rectangle after clipping; 8 left cut; 9 top cut; 10 spare;
  // 11 key number of the request; 12 select number (-1 none); 13 tag; 14 life.
  std::array<std::array<int64_t, 15>, KEY_ALL_WORK_IDX> sys_button_key{};
  std::array<int32_t, KEY_ALL_WORK_IDX> sys_key_proc{};
  std::array<int32_t, KEY_ALL_WORK_IDX> sys_key_draw_proc{};
  std::array<std::array<int32_t, 2>, KEY_ALL_WORK_IDX> sys_key_ana{};
  std::array<int32_t, KEY_ALL_WORK_IDX> sys_button_set_idx{};  // -1 up, 256 pressed, 768 pressed and moved
  // Per slot: point 0 where the finger went down, 1 where it left or was
  // lifted, 2 the latest position; (-1, -1) none.
  std::array<std::array<std::array<int32_t, 2>, 3>, KEY_ALL_WORK_IDX> sys_button_set_move{};
  std::array<int64_t, KEY_ALL_WORK_IDX> sys_req_release_req{};
  // Rows 0 (a touch on the virtual pad) and 1 (any other touch): x, y, slot held (-1).
  std::array<std::array<int32_t, 3>, KEY_ALL_WORK_IDX> sys_buton_old_posi{};

  // ---- key buffers; the two halves are always read together
  std::array<int64_t, 2> sys_on_key_buff{};    // keys held by touch
  std::array<int64_t, 2> sys_off_key_buff{};   // keys released in this frame
  std::array<int64_t, 2> up_sys_key_buff{};    // by row: released over a button (the trigger)
  std::array<int64_t, 2> last_sys_key_buff{};  // by row: the key that row pressed last
  int64_t sys_key_buff_idx = 0;                // the half written in this frame
  int64_t end_off_key = 0;                     // keys dropped from the on-buffers at the end of the frame
  int64_t in_key_work = 0, out_key_work = 0;   // probe results of mode-0 events

  // ---- request context
  int32_t sys_key_req_num = -1;  // select number for the next request
  int32_t sys_key_req_tag = 0;   // tag for the next request
  int32_t tag_typ_flg = 0;       // bit t: a button with tag t was requested (read by the pad step)
  int32_t dim_key_flg = 0;       // a button with tag 1 was requested
  int32_t SysScreenSizeX = 0, SysScreenSizeY = 0;
  int32_t sys_key_spd_x = 0, sys_key_spd_y = 0;

  // ---- drag areas (three, registered per frame)
  std::array<int32_t, DRAG_MAX> drag_set_flg{}, drag_reset_flg{};
  std::array<int32_t, DRAG_MAX> drag_area_x{}, drag_area_y{}, drag_area_wh{}, drag_area_ht{};
  std::array<int32_t, DRAG_MAX> drag_area_x2{}, drag_area_y2{}, drag_area_wh2{}, drag_area_ht2{};
  std::array<int32_t, DRAG_MAX> drag_key_area_ofx{}, drag_key_area_ofy{}, drag_key_area_max{}, drag_key_area_xlen{};
  std::array<int32_t, DRAG_MAX> drag_key_area_width{}, drag_key_area_height{}, drag_key_area_addx{},
      drag_key_area_addy{};
  std::array<int32_t, DRAG_MAX> drag_start_x{}, drag_start_y{}, drag_end_x{}, drag_end_y{};
  std::array<int32_t, DRAG_MAX> drag_idx{}, drag_mode{}, drag_time{}, drag_wait{};
  std::array<int32_t, DRAG_MAX> drag_sub_dist_x{}, drag_sub_dist_y{};

  // ---- requests
  // key: a slot 0..119; -2 marks slots 0..55 for release; -3 releases the
  // marked slots; 0x7FFFFFFF only clears the pending select number and tag;
  // any other negative value applies to all slots 0..55 (-5 without
  // touching the key buffers). (-1, -1, -1, -1) releases.
  void sys_key_req(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t draw, int32_t proc);
  void sys_key_reqS(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t draw, int32_t proc);
  void sys_key_req_ana(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x, int32_t ana_y,
                       int32_t draw, int32_t proc);
  void sys_key_req_sub(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x, int32_t ana_y,
                       int32_t draw, int32_t proc);
  void sys_key_req_num_tag(int32_t num, int32_t tag);

  // ---- per frame
  // The touch-held key bits (the released ones in up), or -1 while touch
  // input waits (sys_key_req_wait).
  int64_t sys_key_ctrl(int64_t idx, int64_t& up);
  void sys_key_ctrl_end();
  int64_t sys_key_buff_idx_chg();
  bool chk_key_req_ana() const;

  // ---- touch events at logical points (mode 1; mode 0 only probes)
  void sys_key_button_on(int32_t x, int32_t y, int mode);
  void sys_key_button_move(int32_t x, int32_t y, int mode);
  void sys_key_button_off(int32_t x, int32_t y, int mode);
  void key_on_proc(int slot, int32_t event);
  void key_on_proc_ana(int slot, int32_t event);
  void key_on_proc_menu(int slot, int32_t event);

  // ---- resets and maintenance
  void sys_key_init(int width, int height);
  void sys_key_work_init();
  void sys_key_req_init();
  void sys_key_release(int slot);
  void sys_key_resize();
  void sys_key_time_chk();
  void sys_key_all_draw_proc();
  // Empties the key buffers and frees every slot (the part of
  // sys_key_work_init that key_buf_clear shares, without the touch and
  // cursor resets).
  void sys_key_buff_work_clear();

  // ---- lookups
  int sys_button_key_idx_get(int column, int64_t value) const;
  int64_t tap_key_get(int first_slot, int count) const;
  int get_sc_key_idx(int64_t bits) const;
  int get_tap_key_idx(int64_t bits, int first_slot, int count) const;
  // The key bits of slot s (0 for a slot without bits).
  int64_t key_idx_flg(int slot) const;

  // ---- virtual pad offset
  void key_pos_chg(int32_t dx, int32_t dy);
  void key_pos_save(GameLib& gl, int32_t x, int32_t y);

  // ---- drag areas
  void drag_area_set_sub(int id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t x2, int32_t y2, int32_t w2,
                         int32_t h2, int32_t ofx, int32_t ofy, int32_t max, int32_t xlen, int32_t width, int32_t height,
                         int32_t addx, int32_t addy);
  void drag_area_init();
  void drag_area_reset();
  void drag_area_clr();
  void drag_ctrl_wait_set(int id, int32_t wait);

 private:
  gameSystem& g;
  // The first slot whose hit rectangle holds the point, edges included; -1.
  int hit_slot(int32_t x, int32_t y) const;
  // OR of the key bits of every slot whose hit rectangle holds the point.
  int64_t hit_bits(int32_t x, int32_t y) const;
  void press_slot(int s, int row, int32_t x, int32_t y);
  // A release without trigger, as for a finger leaving a button.
  void quiet_release(int s, int row, int32_t x, int32_t y);
  void run_proc(int s, int32_t event);
  void req_slot(int s, int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x, int32_t ana_y,
                int32_t draw, int32_t proc);
  void drag_area_clear_one(int id);
  static bool slot_ok(int slot, const char* where);
  static bool drag_ok(int id, const char* where);
};

