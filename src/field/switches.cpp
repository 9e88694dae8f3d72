// Pressure switches (a party character standing on one presses it; the
// last one stepping off releases it), the think of a character that stands
// without a route (switches and vanishing boxes), the two-picture switch
// that the talk target must not count as a new target, and the fixed floors
// that moving floor characters register.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kFix = 65536;
constexpr int kSwitchOn = 66, kSwitchOff = 67;
constexpr int kMoveSwitch = 17, kMoveVanishingBox = 19;
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
bool object_kind(int k) { return k == 2 || k == 9 || k == 11 || k == 12; }

}  // namespace

int Field::chr_area_hit_chk(GameLib& gl, int c, int x, int y, int t, int p) {
  if (t < 0 || t >= kChrMax) return -1;
  const size_t ci = at(c), ti = at(t);
  if (!gchr_chk_life(gl, t) || (gl.fs().gchr_flg[ti] & chrf::kHidden) != 0 || object_kind(gl.fs().gchr_char_type[ti])) return -1;
  const int wc = gl.fs().gchr_atr_size_x[ci], wt = gl.fs().gchr_atr_size_x[ti];
  const int hc = gl.fs().gchr_atr_size_y[ci], ht = gl.fs().gchr_atr_size_y[ti];
  const int dx = (gl.fs().gchr_x[ti] + wt / 2) - (x + wc / 2);
  const int dy = (gl.fs().gchr_y[ti] + ht / 2) - (y + hc / 2);
  return p * ((wc + wt) / 2) / 100 >= (std::abs(dx) + std::abs(dy)) / 2 ? t : -1;
}

void Field::switch_on_chr_chk(GameLib& gl, int s) {
  const size_t P = at(gl.fs().plyIdx);
  if (gl.fs().ply_fmov_x[P & 1] != gl.fs().gchr_x[P] * kFix || gl.fs().ply_fmov_y[P & 1] != gl.fs().gchr_y[P] * kFix) return;
  auto& state = gl.scr_flg[flg::kEventBitFlags];  // the switch byte: bit 0x02 << party slot
  const size_t si = at(s);
  const bool partner_apart =
      static_cast<uint16_t>(gl.scr_hensu[hensu::kPartyOrder + (gl.fs().ply_sub_num & 1)]) <= 1 &&
      (gl.scr_hensu[hensu::kPlayerActions] & pact::kApart) != 0;
  bool tested = false;
  int now = 0;
  for (int k = 0; k < 2; ++k) {
    if (!(k == gl.fs().plyIdx || (k == gl.fs().ply_sub_num && partner_apart))) continue;
    tested = true;
    const int bit = 0x02 << k;
    const int p = (state & bit) != 0 ? 80 : 50;
    if (chr_area_hit_chk(gl, s, gl.fs().gchr_x[si], gl.fs().gchr_y[si], k, p) >= 0) now |= bit;
  }
  if (!tested) return;
  const int before = state & 0x06;
  state = static_cast<int8_t>((state & ~0x06) | now);
  if ((before == 0) != (now == 0)) {
    gl.scr_hensu[hensu::kDiceFace] = 1;
    g.hooks.field_events->Scr_event_go_chk_sub(gl, s, 0);
  }
}

void Field::still_chr_think(GameLib& gl, int num) {
  if (num < 0 || num >= kChrMax) return;
  const int type = gl.fs().gchr_move_type[at(num)];
  // Only these two types count their act and turn counters down here, so
  // the think of every other standing character leaves them alone; the turn
  // counter counts only on frames the character may act.
  if (type != kMoveSwitch && type != kMoveVanishingBox) return;
  if (!tnk_act_chk(gl, num) || muki_chg_chk(gl, num) == 0) return;
  if (type == kMoveVanishingBox) tbox_tmp_think(gl, num);
  else switch_on_chr_chk(gl, num);
}

int Field::swt_on_off_chr_chk(GameLib& gl, int a, int b) {
  if (a < 0 || b < 0 || a >= kChrMax || b >= kChrMax) return 0;
  const size_t i = at(a), j = at(b);
  const int pa = gl.fs().gchr_image_num[i], pb = gl.fs().gchr_image_num[j];
  const bool pair = (pa == kSwitchOff && pb == kSwitchOn) || (pa == kSwitchOn && pb == kSwitchOff);
  return pair && gl.fs().gchr_x[i] == gl.fs().gchr_x[j] && gl.fs().gchr_y[i] == gl.fs().gchr_y[j] ? 1 : 0;
}

void Field::kotei_flo_req(GameLib& gl, int m) {
  for (size_t i = 0; i < gl.fs().kotei_flo_num.size(); ++i)
    if (gl.fs().kotei_flo_num[i] == m) return;
  for (size_t i = 0; i < gl.fs().kotei_flo_num.size(); ++i) {
    if (gl.fs().kotei_flo_num[i] != -1) continue;
    const size_t n = at(m);
    gl.fs().kotei_flo_num[i] = static_cast<int16_t>(m);
    gl.fs().kotei_flo_x[i] = static_cast<int16_t>(gl.fs().gchr_x[n] / 60);
    gl.fs().kotei_flo_y[i] = static_cast<int16_t>(gl.fs().gchr_y[n] / 60);
    gl.fs().kotei_flo_sx[i] = static_cast<int16_t>(gl.fs().gchr_atr_size_x[n] / 60);
    gl.fs().kotei_flo_sy[i] = static_cast<int16_t>(gl.fs().gchr_atr_size_y[n] / 60);
    ++gl.fs().kotei_flo_cnt;
    return;
  }
}
