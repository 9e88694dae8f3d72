#pragma once
// The meadow's stage for a battle a screenshot test sets up: the action
// queue in index order with staggered gauges, field 1's background and its
// first layout, the battle menus' sheet (as the battle entry loads it with
// the background) and camera preset 0.
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/game_system.h"
#include "render/render.h"
#include "tables/tables.h"

inline void meadow_stage_set(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) gl.bs().btl_act_que_tbl[static_cast<size_t>(s)] = static_cast<int16_t>(s);
  gl.bs().btl_act_stn_time = 40;
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 400 * (s + 1);
  gl.bs().keep_btl_field = 1;
  b.btl_map_png_set(gl, 1);
  g.render.image_ptn_set_name_png(gl, "set", 60, SheetTables::sys07_ptn, 404, 24, SheetStore::kNoPalette);
  gl.bs().btbg_kousei_tbl_idx = 2;
  gl.bs().btl_gcam_type = -1;
  b.set_3d_camera(gl, 0, 0, 0, 0);
}
