#pragma once
// A list on one of the three drag areas that keeps its own state: its scroll
// (the committed start, the entries added while it moves, the display
// offset), its hold (the gesture of the frame, a flight after a flick, the
// snap that brings it to rest on whole entries) and, as a drum, its select
// row. It comes in two shapes, each with its own entry points:
//   a drag list  (init, ctrl) cells along one axis: the list follows the
//                finger, keeps moving with integer inertia after a flick
//                (x 85/100 a frame), snaps to whole entries at rest and
//                clamps at both ends;
//   a drum roll  (drum_init, drum_ctrl, drum_draw) an endless vertical
//                wheel: it turns under the finger, by flicks, by the up and
//                down keys or by a tap on a row next to its select row, and
//                always rests with one entry in the select row.
//
// A screen uses one per frame like this: its draw step registers the drag
// area (MenuInput::drag_area_set, or drum_area_set) and, before drawing the
// rows, asks draw_shift for their offset and first entry while the list
// moves; its control step runs ctrl (drum_ctrl) with the start and cursor
// the screen keeps and gets the tapped cell, or -1; moving() tells it to
// leave the cursor keys alone meanwhile, and resync / resync_wrapped hand a
// start the keys or a scroll bar changed back to the list.
//
// The fields keep the names of the game's drag-button state without their
// drag_btn_ prefix. MenuInput owns the three lists (drag_lists, by area) and
// its drag_button_* and dram_* entry points reach them by area number.
#include <cstdint>
#include <string>

class gameSystem;
class MenuInput;
struct GameLib;

class ListWidget {
 public:
  ListWidget(MenuInput& input, gameSystem& g, int id) : in(input), g(g), id(id) {}

  // ---- a drag list
  // mode 0 moves along x, otherwise along y; cells of width x height,
  // list_all_num entries, dsp_max rows in view (entries for a horizontal
  // list), retu entries per row, committed start idx. Clears the motion.
  void init(int mode, int width, int height, int list_all_num, int dsp_max, int retu, int idx);
  // One frame of control on the list's area: list_start gets the committed
  // start, list_idx (the screen's cursor) is kept in view at rest. The
  // tapped cell (0-based within the view), or -1.
  int ctrl(GameLib& gl, int& list_start, int& list_idx, int flick_on, int dist);

  // ---- both shapes
  // While the list moves: x (horizontal) or y (vertical) gets the display
  // offset, list_start the first entry shown; 1. Else 0, nothing changed.
  int draw_shift(int& x, int& y, int& list_start) const;
  // The area is registered and the list moves (held past a tap, flying or
  // snapping).
  bool moving() const;
  // At rest and with the area registered, the committed start becomes
  // list_start (after the cursor keys or a scroll bar moved it).
  void resync(int list_start);
  // The same, also on the frame of a tap, and a negative start counts back
  // from the end (a drum's start).
  void resync_wrapped(int list_start);

  // ---- a drum roll
  // list, str_list and icon_list (those not null) are repeated in place
  // until the total passes dsp_max, each with room for capacity entries;
  // list_all_num gets the total. Rows of width x height in a window of
  // dram_width x dram_height; idx is the top entry (negative counts back
  // from the end), select_idx the select row (-1: every row is chosen).
  void drum_init(int mode, int dram_width, int dram_height, int16_t* list, std::string* str_list,
                 int16_t* icon_list, int capacity, int width, int height, int16_t& list_all_num, int dsp_max, int idx,
                 int select_idx);
  // Registers the drum's area at (x, y) and the area that keeps a drag, with
  // its key cells on the rows.
  void drum_area_set(int x, int y, int x2, int y2, int wh2, int ht2);
  // One frame of control; key turns the drum by one entry (up or down). The
  // tapped row, or -1; list_idx gets the entry in the select row at rest.
  int drum_ctrl(GameLib& gl, int& list_start, int& list_idx, int flick_on, int64_t key);
  // draw_shift, and at rest list_start gets the top entry.
  int drum_draw_shift(int& x, int& y, int& list_start) const;
  // The drum's window at (x, y): draw_type 4 draws the numbers, any other
  // the texts; stop_sel -2 lights no row.
  void drum_draw(GameLib& gl, int x, int y, int& draw_idx_sta, int stop_sel, int draw_type);

  // ---- the state
  int32_t mode = 0, width = 0, height = 0, list_all_num = 0, retu = 0, gyo = 0;
  int32_t stat = 0;                // the gesture of the frame (a held key stored as 0)
  int32_t idx = 0, add_idx = 0;    // committed start; entries added while moving
  int32_t spdx = 0, spdy = 0;      // flight speed, 1/65535 pixel a frame
  int32_t addx = 0, addy = 0;      // distance flown
  int32_t hoseix = 0, hoseiy = 0;  // snap offset left
  int32_t hosei_addx = 0, hosei_addy = 0;  // snap step a frame
  int32_t add_posx = 0, add_posy = 0;      // display offset of the first row
  // the drum's
  int32_t select_idx = 0, select_roll_cnt = 0;
  int16_t* dram_list = nullptr;
  std::string* dram_str_list = nullptr;
  int16_t* dram_icon_list = nullptr;
  int32_t dram_width = 0, dram_height = 0;
  int8_t move_flg = 0;  // 1: a drum of one entry, which cannot turn

 private:
  static constexpr int32_t kPixel = 65535;             // one pixel a frame
  static constexpr int32_t kFlightMin = 5 * kPixel;    // a flight stops under 5 pixels a frame
  static constexpr int32_t kFlickSpeed = 655350;       // 10 pixels a frame
  static constexpr int kSnapStep = 10;                 // a release's snap, pixels a frame

  // One frame's working copy of the motion on the list's axis.
  struct Motion {
    bool drum = false;  // which shape's rules run
    bool vert = true;
    int cell = 1;   // entry size along the axis
    int step = 1;   // entries per row along the axis
    int n = 0, x = 1, v = 1, P = 1;
    int L = 0, S = 0;  // last start while moving, last start of a snap
    int start = 0;     // committed start (the drum's top index)
    int add = 0;       // entries added for display this frame
    int pos = 0;       // display offset on the axis this frame
    int stat = 0;
    int32_t* speed = nullptr;
    int32_t* travel = nullptr;
    int32_t* snap = nullptr;
    int32_t* snap_step = nullptr;
  };
  struct Gesture {
    int kind = 0, mx = 0, my = 0, key = -1;
    bool anchored = false;  // a touch is tracked on the area
  };

  static int wrap(int i, int n);
  bool registered() const;
  bool in_motion() const;
  // Clears the stat and reads the frame's gesture; false when the area is
  // not registered.
  bool read_gesture(GameLib& gl, int flick_on, int dist, Gesture& gest);
  Motion motion(bool drum);
  // A flight or a snap running: one step of it; false when neither runs.
  bool glide(Motion& m, bool anchored);
  // A touch catches a moving list: the motion off is committed in whole
  // entries and the rest stays under the finger.
  void catch_at(Motion& m, int off);
  void position(Motion& m, int o, bool flight);
  void start_flight(Motion& m, int o);
  void stop(Motion& m, int b, int speed);

  void list_position(Motion& m, int o);
  void list_release(Motion& m, int d);
  void list_stop(Motion& m, int b, int speed);
  int list_end(Motion& m, int& list_start, int& list_idx, int ret);

  void drum_position(Motion& m, int o, bool flight);
  void drum_release(Motion& m, int d, bool forced);
  void drum_stop(Motion& m, int b, int speed);
  int drum_end(Motion& m, int& list_start, int& list_idx, int ret);

  MenuInput& in;
  gameSystem& g;
  int id;
};
