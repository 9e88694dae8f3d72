// Fuzz target: the condition-block lists, the event field-map table and
// the move data of a script buffer. The first input byte picks the list
// header size and mode; the rest is the buffer, evaluated from its start
// in every mode, read as an event field-map table, and run as move data
// for a few frames with the field's steps answered at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/game_system.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

struct Game : fuzz::StartedGame {
  Game() : StartedGame("ja") {
    t.g().tables.cel_move_cnt = 4;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  if (size < 2) return 0;
  gameSystem& g = game.t.g();
  GameLib& gl = g.gameLibWork;
  Script& s = g.script;
  auto& buf = gl.ss().scr_data;
  std::fill(buf.begin(), buf.end(), int8_t{0});
  const size_t n = std::min(size - 1, buf.size());
  for (size_t i = 0; i < n; ++i) buf[i] = static_cast<int8_t>(data[1 + i]);
  gl.ss().scr_size = static_cast<int>(n);
  const int bases[] = {16, 2, 4};
  const int base = bases[data[0] % 3];
  gl.scr_hensu[11] = static_cast<int16_t>(data[0] & 0x80 ? 5 : 200);
  for (int mode = 0; mode < 3; ++mode) {
    gl.scr_hensu[2] = 0;
    s.scr_action_chk_sub(gl, 0, base, mode, data[0] & 1);
    if (mode == 1) s.char_make_ctrl(gl);
  }
  s.eve_field_map_tbl_release(gl);
  gl.scr_hensu[299] = static_cast<int16_t>(data[0] % 52);
  s.make_eve_field_map_tbl(gl, 0);
  s.chk_event(gl, 0, data[0] % 52);
  gl.fs().chr_mov_flg = 0;
  gl.fs().plyIdx = 0;
  for (int frame = 0; frame < 8; ++frame) {
    if (s.chr_mov_ctrl(gl, 0)) break;
    const auto c = static_cast<size_t>(std::clamp(gl.ss().chr_mov_num, 0, 199));
    gl.fs().gchr_x[c] = gl.fs().gchr_object_x[c];
    gl.fs().gchr_y[c] = gl.fs().gchr_object_y[c];
    if (gl.fs().chr_mov_flg == 1) gl.fs().chr_mov_flg = 2;
  }
  gl.fs().chr_mov_flg = 0;
  return 0;
}
