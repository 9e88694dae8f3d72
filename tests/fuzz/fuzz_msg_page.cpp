// Fuzz target: the message page reader. The input is a message block in the
// script buffer; the reader, the entry search, the code pass, the flow and
// the window run over it for a few frames with changing keys.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/game_system.h"
#include "fuzz_support.h"
#include "game/gsys.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/text.h"

namespace {

struct Game : fuzz::StartedGame {
  Game() : StartedGame("ja") {
    const std::string tbl = ascii_sjis_table("82A0\t3042\n82A2\t3044\n");
    t.g().script.sjis_tbl_build(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(tbl.data()), tbl.size()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  gameSystem& g = game.t.g();
  GameLib& gl = g.gameLibWork;
  auto& buf = gl.ss().scr_data;
  // The input is placed at the end of the buffer so that reads past it show.
  const size_t n = std::min(size, buf.size());
  std::fill(buf.begin(), buf.end(), int8_t{0});
  const size_t at = buf.size() - n;
  for (size_t i = 0; i < n; ++i) buf[at + i] = static_cast<int8_t>(data[i]);

  const int entry = size >= 2 ? (data[0] | (data[1] << 8)) : 0;
  g.script.chk_scr_msg(gl, static_cast<int>(at), entry);
  g.script.scr_msg_clr(gl);
  gl.ss().scr_msg_wait = 0;
  gl.ss().scr_msg_idx = static_cast<int>(at);
  gl.gamPha = 13;
  for (int f = 0; f < 24 && (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0); ++f) {
    const uint8_t k = n > 0 ? data[static_cast<size_t>(f) % n] : 0;
    gl.joyTrg = (k & 1) ? 0x400 : (k & 2) ? 0x100 : (k & 4) ? (int64_t{1} << (14 + (k >> 6))) : 0;
    gl.joyCnt = (k & 8) ? 0x8 : (k & 16) ? 0x1 : gl.joyTrg;
    g.script.scr_go_sub_msg(gl, 0);
    g.render.req_init();
    g.render.g2d_req_init(1.0f);
    g.script.scr_msg_code_set(gl);
    g.script.scr_msg_draw(gl);
    g.script.scr_name_draw(gl);
    g.render.req_flush(1);
  }
  return 0;
}
