// Fuzz target: the script loader and a few frames of the interpreter. The
// input is a script buffer (a common file followed by a map file); it is
// prepared as a map load does and run for a few frames with the message
// flow answering keys. Seeds: the assembled scripts of the data set
// (mstr_*.bytes, emstr_*.bytes).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/game_system.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "game/gsys.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

struct Game : fuzz::StartedGame {
  Game() : StartedGame("ja") {
    t.g().script.scr_frame_limit = 20000;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  gameSystem& g = game.t.g();
  GameLib& gl = g.gameLibWork;
  auto& buf = gl.ss().scr_data;
  std::fill(buf.begin(), buf.end(), int8_t{0});
  const size_t n = std::min(size, buf.size());
  for (size_t i = 0; i < n; ++i) buf[i] = static_cast<int8_t>(data[i]);
  // The size handed over may claim more than the bytes given, as a loader
  // that counted a failed read would.
  const int claimed = static_cast<int>(n) + (size > 0 ? data[0] % 4 - 1 : 0);
  g.script.scr_init(gl, 0, claimed);
  gl.fs().makParCnt = size > 1 ? data[1] % 8 : 0;
  for (int frame = 0; frame < 6; ++frame) {
    gl.joyTrg = (frame % 2) ? 0x400 : 0;
    g.script.scr_go(gl, 0);
  }
  return 0;
}
