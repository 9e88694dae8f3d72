// Fuzz target: the message-game parameter list. The input is the text
// after a \G escape in the script buffer; the parameters are read, and the
// game starts and runs for a few frames (the battle settings, the queue
// placement and the flag wait all take their numbers from the input).
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "fuzz_support.h"
#include "game/gsys.h"
#include "script/script.h"
#include "script/script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::StartedGame game("ja");
  gameSystem& g = game.t.g();
  GameLib& gl = g.gameLibWork;
  auto& buf = gl.ss().scr_data;
  // The input ends the buffer so that a read past it shows.
  const size_t n = std::min(size, buf.size() - 1);
  std::fill(buf.begin(), buf.end(), int8_t{0});
  const size_t at = buf.size() - n - 1;
  buf[at] = 'G';
  for (size_t i = 0; i < n; ++i) buf[at + 1 + i] = static_cast<int8_t>(data[i]);
  gl.ss().scr_size = static_cast<int32_t>(buf.size());
  for (size_t i = 0; i < 8 && i < n; ++i) {
    gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i % 6)] = static_cast<int16_t>(data[i] % 10 - 2);
    gl.bs().btl_act_que_tbl[i] = static_cast<int16_t>(data[i] % 14 - 1);
  }
  gl.bs().btl_chr_max = n > 0 ? data[0] % 16 : 0;
  gl.bs().btl_chr_death = n > 1 ? data[1] % 16 : 0;
  gl.ss().scr_msg_idx = static_cast<int>(at);
  g.script.msg_game_set(gl);
  for (int f = 0; f < 4; ++f) g.script.msg_game_ctrl(gl);
  g.script.exitMessageGameWait(gl);
  gl.scr_hensu[hensu::kMessageGameState] = 0;
  gl.gamPha = 13;
  return 0;
}
