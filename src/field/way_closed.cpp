// A map change to a field the data set has no map for: refused before
// anything of the current map is let go, so the party stays where it stood,
// and a notice over the screen that asked says the way is closed.
#include <algorithm>
#include <string>

#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"

namespace {
constexpr int kScreenCentre = 9999;
constexpr int kWipeOpen = 11, kWipeClose = 12;
}  // namespace

bool Field::way_closed_chk(GameLib& gl, int map, int place) {
  if (g.device.field_map_built(map, place)) return false;
  auto& v = gl.scr_hensu;
  plat::log_warn("map change to field " + std::to_string(map) + " place " + std::to_string(place) +
                 " refused: the data set has no map there; the party stays on field " +
                 std::to_string(v[hensu::kFieldMap]));
  v[hensu::kEndRequest] = end_req::kNone;
  gl.fs().worpFlg = 0;
  gl.fs().worpMap = v[hensu::kFieldPlace] + 4 * v[hensu::kFieldMap];
  gl.fs().worp_name_bk = -1;
  gl.fs().worp_bit_bk = -1;
  gl.fs().map_warp_fade_in_req = 0;
  // A wipe that closed for the journey opens again on the same screen (an
  // iris on the player is opened by the field frame itself).
  if (gl.efe_wait_pha == 0 && (gl.efe_draw_flg & Transitions::kKindMask) == kWipeClose)
    g.render.efe_set(gl, kWipeOpen, 4, kScreenCentre, kScreenCentre, 0);
  gl.fs().way_closed_cnt = kWayClosedFrames;
  return true;
}

void Field::way_closed_draw(GameLib& gl) {
  if (gl.fs().way_closed_cnt <= 0) return;
  --gl.fs().way_closed_cnt;
  Render& r = g.render;
  const std::string_view text = g.japan ? "この先へは まだ行けない。" : "The way is closed.";
  r.setFont(0, 24);
  const int w = std::max(r.text_width(text) + 60, 320), h = 64;
  const int x = 480 - w / 2, y = 288;
  r.window_draw(gl, x, y, w, h, 0x40000, 5, 100);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, text, 480, y + 20, 9);
}
