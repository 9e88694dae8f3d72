#pragma once
// The stepwise map loader: one step per display frame loads the map's
// tileset, encounter table, sheets, scripts, layers, views, heights, stop
// areas and warps, and resets the per-map work.
#include <cstdint>
#include <functional>

class gameSystem;
struct GameLib;

class MapLoader {
 public:
  explicit MapLoader(gameSystem& g) : g(g) {}
  static constexpr int kLastStep = 14;

  // A new task at its first step, bound to the game object and gl.
  void map_res_read_start(GameLib& gl);
  // Runs the step named by state; true while a further step is due.
  bool map_res_read_step(GameLib& gl);
  int state = -1;          // next step 0..14; -1 while a step runs and after the last
  int place_idx = 0;       // the place passed to the layer readers
  int script_size = 0;     // bytes of event script in scr_data
  int steps_run = 0;       // steps run by the current task
  // The map's cell grid on the logical screen (60-pixel cells covering the
  // screen) and the floors' rider slots, set afresh by the map load and by
  // the start screen.
  void map_put_size_init(GameLib& gl);
  // Called with the step number before each step runs (tests).
  std::function<void(int)> step_hook;

 private:
  gameSystem& g;
  GameLib* app = nullptr;
  void run_step(GameLib& gl, int step);
  void step_end(int next);
};
