// The map-name banner: the name of a newly entered place slides in from the
// left, holds, and slides out, brightening and fading as it goes. The
// field's map-name check starts it (phase 1); the field draws the text.
#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script.h"

namespace {

constexpr int kSlide = 30;  // pixels per frame
constexpr int kGrey = 18;   // grey level per colour step

int grey(int step) {
  const int v = std::clamp(kGrey * step, 0, 255);
  return (v << 16) | (v << 8) | v;
}

}  // namespace

void Script::map_name_ctrl(GameLib& gl) {
  if (gl.fs().map_name_pha == 0 || gl.fs().eveChrCnt <= 0) return;
  auto& wait_flag = gl.scr_flg[flg::kMapNameWait];
  if (wait_flag > 0) {
    --wait_flag;
    return;
  }
  if (gl.fs().map_name_wait > 0) {
    --gl.fs().map_name_wait;
    return;
  }
  switch (gl.fs().map_name_pha) {
    case 1:
      if (gl.fs().map_name_cnt < 34) {
        gl.fs().map_name_x = gl.fs().map_name_pos_x;
        gl.fs().map_name_pha = 2;
        gl.fs().map_disp_col = 0xFFFFFF;
        gl.fs().map_disp_col_time = 14;
        gl.fs().map_name_alpha = 100;
      } else {
        gl.fs().map_name_x = std::min(gl.fs().map_name_pos_x, gl.fs().map_name_x + kSlide);
        --gl.fs().map_name_cnt;
        gl.fs().map_disp_col = grey(gl.fs().map_disp_col_time);
        ++gl.fs().map_disp_col_time;
        gl.fs().map_name_alpha = gl.fs().map_name_alpha >= 90 ? 100 : gl.fs().map_name_alpha + 10;
      }
      break;
    case 2:
      if (gl.fs().map_name_cnt < 14)
        gl.fs().map_name_pha = 3;
      else
        --gl.fs().map_name_cnt;
      break;
    case 3:
      if (gl.fs().map_name_cnt < 0) {
        gl.fs().map_name_pha = 0;
        gl.fs().map_disp_col = 0;
        return;
      }
      gl.fs().map_name_x -= kSlide;
      --gl.fs().map_name_cnt;
      gl.fs().map_disp_col = grey(gl.fs().map_disp_col_time);
      --gl.fs().map_disp_col_time;
      if (gl.fs().map_name_cnt <= 9) gl.fs().map_name_alpha = std::max(0, gl.fs().map_name_alpha - 10);
      break;
    default:
      return;
  }
  g.field.map_name_draw(gl, gl.fs().map_name_idx, gl.fs().map_name_x, 0, gl.fs().map_name_y);
  gl.map_rewrite_flg = 1;
}
