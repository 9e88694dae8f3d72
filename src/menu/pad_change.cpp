// The HUD's pad-change key: one tap switches between touch control and the
// on-screen pad, each side coming back to the kind the options last chose.
#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"

namespace {

constexpr int64_t kPadChangeKey = int64_t{1} << 35;
constexpr int kSndDecide = 23;
constexpr int kLockFrames = 5;

}  // namespace

bool Menu::pad_chg_chk(GameLib& gl) {
  if (gl.key_pad_chg_draw == 0 || (gl.joyTrg & kPadChangeKey) == 0 || gl.pad_chg_wait != 0) return false;
  // A tap-to-move walk under way keeps its mode.
  if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) return false;
  g.device.snd_req_sub(kSndDecide, 1);
  gl.zoom_tx = gl.zoom_ty = -1;
  auto& mode = gl.sys_save[sys::kControlMode];
  // The remembered kinds are 0 or 1 each; a damaged system record still
  // gives a mode that exists.
  if (mode <= 1)
    mode = static_cast<int8_t>(2 + std::clamp<int>(gl.sys_save[sys::kPadSize], 0, 1));
  else
    mode = static_cast<int8_t>(std::clamp<int>(gl.sys_save[sys::kPadLayout], 0, 1));
  gl.pad_chg_wait = kLockFrames;
  return true;
}
