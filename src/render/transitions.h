#pragma once
// Screen transitions (one timed full-screen effect at a time), the queue of
// 2D effect animations and the reset of the effect slot pool.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Transitions {
 public:
  explicit Transitions(gameSystem& g) : g(g) {}

  static constexpr int kEffectSlots = 200;
  static constexpr int kQueue = 10;
  // efe_draw_flg holds the running kind in its low bits and kEnded once
  // it has run out.
  static constexpr int kEnded = 0x80;
  static constexpr int kKindMask = 0x7F;

  // 1 once a layer-1 zoom transition has brought the zoom back to 100 %.
  uint8_t zoom_normal_flg = 0;


  // ---- screen transitions
  // Starts kind flg for 2 * time frames (at least one frame).
  void efe_set(GameLib& gl, int flg, int time, int spd, int bg, int key_wait);
  // Starts an iris wipe on the player's screen position: 1 closes before a
  // warp, 3 opens again, 4 closes without a wait phase.
  void efe_wait_set(GameLib& gl, int pha);
  // One frame of countdown; true on the frame on which the transition ends.
  bool disp_efe_ctrl(GameLib& gl);
  void efe_draw(GameLib& gl);

  // ---- effect slots (the numbers and positions in the shared data, the
  // rest in the battle view state)
  // Resets one slot: number -1, position 0, no target, not to be created, scale 1.
  void efe_init(int buff_no);
  // Frees every slot and zeroes the request counters (both object counts too).
  void efe_all_reset(int bmp_st = 0, int cut_st = 0);
  void efe_kill(int buff_no);

  // ---- 2D effect queue
  void draw_2d_req_init(GameLib& gl);
  void draw_2d_req(GameLib& gl, int efe_no, int x, int y);
  // Queues every (effect, wait) pair of one effect group row, up to its -1
  // end mark; a pair with no free entry is dropped.
  void draw_2d_req_link(GameLib& gl, std::span<const int32_t> row, int x, int y);
  void draw_2d_req_draw(GameLib& gl);
  // Fires the due delayed 2D effect requests on camera layer `layer`.
  void draw_2d_req_draw_sub(GameLib& gl, int layer);

 private:
  gameSystem& g;
  bool draw_2d_req_put(GameLib& gl, int efe_no, int x, int y, int wait);
  void efe_fill(int x, int y, int w, int h);
};
