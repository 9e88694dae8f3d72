// Fuzz target: the traps over saved trap words of any content (a damaged
// or hostile save record): the remaining time, readiness, the notices,
// stepping on a trap, the field pictures and the trap menu's frames.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "fuzz_support.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/test_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::StartedGame game("ja");
  GameLib& gl = game.t.gl();
  gameSystem& g = game.t.g();
  // The trap words 3470..3555 and the current slot, then key words.
  constexpr int kFirst = hensu::kTrapDestinations, kWords = hensu::kTrapResults + 18 - kFirst;
  size_t n = 0;
  for (int i = 0; i < kWords && n + 1 < size; ++i, n += 2) {
    int16_t v;
    std::memcpy(&v, data + n, 2);
    gl.scr_hensu[static_cast<size_t>(kFirst + i)] = v;
  }
  Field& f = g.field;
  for (int k = 0; k < 6; ++k) {
    (void)f.trap_time_get(gl, k, k % 3);
    (void)f.trap_stat_get(gl, k);
  }
  f.sys_trap_ctrl(gl, 1);
  f.trap_step_chk(gl);
  f.trap_chr_draw(gl, gl.scr_hensu[hensu::kLogicalMap]);
  f.menu_trap_init(gl);
  for (; n + 8 <= size; n += 8) {
    int64_t keys;
    std::memcpy(&keys, data + n, 8);
    gl.dialogFlg = 0;
    gl.fs().map_effect_mode = 0;
    gl.joyTrg = keys;
    gl.joyCnt = keys;
    gl.joy = 0;
    f.menu_trap_ctrl(gl);
    g.menu.menu_trap_draw(gl);
    if (gl.fs().map_trap_menu_flg == 0) f.menu_trap_init(gl);
  }
  return 0;
}
