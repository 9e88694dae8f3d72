#pragma once
// Menu input: the gestures of the three drag areas, the list cursor with its
// paging and page flick, and the list widget of each drag area (a drag list
// with inertia and snap, or a drum-roll wheel picker).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "menu/list_widget.h"

class gameSystem;
struct GameLib;

class MenuInput {
 public:
  explicit MenuInput(gameSystem& g) : drag_lists{{{*this, g, 0}, {*this, g, 1}, {*this, g, 2}}}, g(g) {}
  static constexpr int kDragMax = 3;

  // ---- gestures (drag_area.cpp)
  // Gesture codes of drag_ctrl.
  static constexpr int kGestNone = 0, kGestDrag = 1, kGestTap = 18, kGestKey = 19;
  static constexpr int kFlickRight = 2, kFlickUp = 6, kFlickLeft = 10, kFlickDown = 14;
  void drag_area_set(int id, int x, int y, int wh, int ht, int ofx, int ofy, int max, int xlen, int width,
                     int height, int addx, int addy);
  // The gesture of this frame on area id; the five outputs are set to 0, 0, -1, -1, -1 first.
  int drag_ctrl(GameLib& gl, int id, int& move_add_pos_x, int& move_add_pos_y, int& key_on_area, int& move_ofs_x,
                int& move_ofs_y, int flick_on, int flick_time, int dist);
  // Moves a running drag's anchor to the tracked touch plus (ofx, ofy).
  void drag_ctrl_start_pos_set(int id, int ofx, int ofy);

  // ---- list cursor, paging and flick (list_cursor.cpp)
  void item_csr_move_sub(GameLib& gl, int* csr, int dsp_max, int max, int retu);
  void item_csr_ctrl(GameLib& gl, int dsp_max, int max, int retu);
  // The same on a cursor pair a screen keeps for itself (the row under the
  // cursor, the first row shown), not the shared item cursor.
  void item_csr_ctrl_on(GameLib& gl, int32_t& idx, int32_t& sta, int dsp_max, int max, int retu);
  void item_csr_ctrl2(GameLib& gl, int dsp_max, int max, int retu);
  void item_csr_ctrl4(GameLib& gl, int dsp_max, int max, int retu);
  void item_csr_ctrl3(GameLib& gl, int dsp_max, int max, int retu, int& csr_idx, int& csr_start);
  // Lands a finished flick on (csr_idx, csr_start) with page size page; 1 on landing.
  int item_csr_flick_finish(GameLib& gl, int& csr_idx, int& csr_start, int page, int max);
  void opt_csr_ctrl(GameLib& gl, int dsp_max, int max);
  void menu_flick_init(GameLib& gl);
  int menu_flick_chk(GameLib& gl, int sel, int max);
  int menu_flick_ctrl(GameLib& gl, int& sel, int add);
  void menu_flick_set(GameLib& gl, int jump_idx, int idx_start, int disp_max, int loop);
  void page_window_touch_init();
  int page_window_touch_ctrl(int x, int y, int width, int ofx, int max, int sel);
  static void menu_page_up(int& menu_start, int& menu_csr, int menu_max, int menu_show_max);
  static void menu_page_down(int& menu_start, int& menu_csr, int menu_max, int menu_show_max, int menu_xlen);
  int menu_proc(GameLib& gl, int x, int y, int sizex, int sizey, int bcol, int max);
  // Steps the slot pager's flick (page size one slot); 1 on landing.
  int menu_proc_flick(GameLib& gl);
  int get_analog_item_bar_cur_pos(GameLib& gl, int mode, int start, int dist);
  static int analog_item_start_idx_move(int p, int dist, int list_max, int disp_max, int retu, int next_dist);
  void draw_item_bar_analog(GameLib& gl, int x, int y, int all_ht, int base_ht, int disp_ht, int now_pos);

  int32_t page_window_touch_id = -1;
  int32_t page_window_touch_idx = -1;

  // ---- the drag lists and drum rolls: one list widget per drag area
  // (list_widget.h); the entry points below reach them by area number and
  // do nothing (or answer -1 or 0) for an area outside 0..2.
  std::array<ListWidget, kDragMax> drag_lists;

  void drag_button_init(int id, int mode, int width, int height, int list_all_num, int dsp_max, int retu, int idx) {
    if (area_ok(id)) list(id).init(mode, width, height, list_all_num, dsp_max, retu, idx);
  }
  int drag_button_ctrl(GameLib& gl, int id, int& list_start, int& list_idx, int flick_on, int dist) {
    return area_ok(id) ? list(id).ctrl(gl, list_start, list_idx, flick_on, dist) : -1;
  }
  int drag_button_draw_ctrl(int id, int& x, int& y, int& list_start) const {
    return area_ok(id) ? list(id).draw_shift(x, y, list_start) : 0;
  }
  int drag_button_stat_chk(int id) const { return area_ok(id) && list(id).moving() ? 1 : 0; }
  // While a drag list still moves, decide is dropped from the key word: a
  // lifted finger must not choose the row that happens to pass under it.
  // The frame head runs it right after the key word's auto-repeat.
  void drag_list_decide_hold(GameLib& gl) const;
  void drag_button_idx_chk(int id, int list_start) {
    if (area_ok(id)) list(id).resync(list_start);
  }
  void drag_button_idx_chk2(int id, int list_start) {
    if (area_ok(id)) list(id).resync_wrapped(list_start);
  }
  int item_list_ctrl(GameLib& gl, int now_sel, int sel_sta, int chk_key_str, int chk_key_max, int sel_mode);
  // The same on a cursor pair a screen keeps for itself: moves idx and sta,
  // and answers the row chosen or idx.
  int item_list_ctrl_on(GameLib& gl, int32_t& idx, int32_t& sta, int chk_key_str, int chk_key_max, int sel_mode);

  void dram_roll_init(int id, int mode, int dram_width, int dram_height, int16_t* dram_list,
                      std::string* dram_str_list, int16_t* dram_icon_list, int capacity, int width, int height,
                      int16_t& list_all_num, int dsp_max, int idx, int select_idx) {
    if (area_ok(id))
      list(id).drum_init(mode, dram_width, dram_height, dram_list, dram_str_list, dram_icon_list, capacity, width,
                         height, list_all_num, dsp_max, idx, select_idx);
  }
  void dram_area_set(int id, int x, int y, int x2, int y2, int wh2, int ht2) {
    if (area_ok(id)) list(id).drum_area_set(x, y, x2, y2, wh2, ht2);
  }
  int dram_button_ctrl(GameLib& gl, int id, int& list_start, int& list_idx, int flick_on, int64_t key) {
    return area_ok(id) ? list(id).drum_ctrl(gl, list_start, list_idx, flick_on, key) : -1;
  }
  int dram_button_draw_ctrl(int id, int& x, int& y, int& list_start) const {
    return area_ok(id) ? list(id).drum_draw_shift(x, y, list_start) : 0;
  }
  int dram_item_list_ctrl(GameLib& gl, int id, int64_t key);
  void dram_roll_item_draw(GameLib& gl, int id, int x, int y, int& draw_idx_sta, int stop_sel, int draw_type) {
    if (area_ok(id)) list(id).drum_draw(gl, x, y, draw_idx_sta, stop_sel, draw_type);
  }

 private:
  gameSystem& g;
  // The list control on the cursor pair (cur, first); now_sel and sel_sta
  // are the row and first row the caller saw.
  int list_ctrl(GameLib& gl, int32_t& cur, int32_t& first, int now_sel, int sel_sta, int chk_key_str, int chk_key_max,
                int sel_mode);
  static bool area_ok(int id) { return id >= 0 && id < kDragMax; }
  ListWidget& list(int id) { return drag_lists[static_cast<size_t>(id)]; }
  const ListWidget& list(int id) const { return drag_lists[static_cast<size_t>(id)]; }
};
