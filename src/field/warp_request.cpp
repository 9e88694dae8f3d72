/*
 * Writes a warp request in map numbers and pixels: field 3, cell (10, 5) becomes map 12 at (600,
 * 300).
 */
#include "field/warp_request.h"

#include "core/game_lib.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"

void warp_request(GameLib& gl, int field, int cx, int cy, int muki) {
  gl.fs().worpMap = field * 4;
  gl.fs().worpPosX = cx * 60;
  gl.fs().worpPosY = cy * 60;
  gl.fs().worpMuki = static_cast<int8_t>(muki);
  gl.fs().worpFlg = 2;
  gl.scr_hensu[hensu::kEndRequest] = end_req::kWarp;
}
