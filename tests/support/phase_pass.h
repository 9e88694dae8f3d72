#pragma once
// One pass of the phase dispatcher for tests: binds layer 1, runs paint_sub
// and returns the handlers that ran, in order. `sets` stands in for screens
// that are not built: a handler listed there writes the phase given when it
// runs.
#include <map>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "game/flow.h"
#include "render/render.h"

inline std::vector<int> run_dispatch_pass(gameSystem& g, const std::map<int, int>& sets) {
  GameLib& gl = g.gameLibWork;
  g.render.req_init();
  g.render.g2d_req_init(1.0f);
  std::vector<int> ran;
  g.flow.phase_hook = [&](int p) {
    ran.push_back(p);
    if (auto it = sets.find(p); it != sets.end()) gl.gamPha = it->second;
  };
  g.flow.paint_sub(gl);
  g.flow.phase_hook = nullptr;
  return ran;
}
