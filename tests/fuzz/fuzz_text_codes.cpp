// Fuzz target: the text-code executor. The input is a code line (after one
// byte choosing the pass); it is walked in that pass, then in an executing
// pass, and drawn as a menu string, as the message window, the code pass of
// the message engine and the menus do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_system.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

struct Game : fuzz::StartedGame {
  Game() : StartedGame("en") {
    t.gl().fs().MoveChr.fill(-1);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  gameSystem& g = game.t.g();
  GameLib& gl = g.gameLibWork;
  if (size == 0) return 0;
  const int passes[] = {0, 3, 0xFFFD, 0xFFFE, 0xFFFF};
  const int pass = passes[data[0] % 5];
  const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  g.render.req_init();
  g.render.g2d_req_init(1.0f);
  g.script.clear_page_masks(gl);
  gl.ss().msg_jmp_flg = 0;
  gl.ss().msg_if_jyoken = -1;
  gl.ss().mes_worp_flg = 0;
  g.script._code_drawString(gl, line, 0, 0, 25, 496, data[0] >> 3, pass);
  g.script._code_drawString(gl, line, 0, 0, 25, 496, 0, 0xFFFE);
  g.script._code_drawString2(gl, line, 480, 300, data[0] & 15, data[0] >> 6, 0);
  g.render.req_flush(1);
  // Routes started here end at once, so the slots stay free.
  gl.fs().MoveChr.fill(-1);
  gl.fs().move_chr_cnt = 0;
  gl.gamPha = 13;
  return 0;
}
