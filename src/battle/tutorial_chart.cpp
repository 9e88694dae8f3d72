// The tutorial charts of a battle.
#include "battle/tutorial_chart.h"

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "device/device.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
constexpr int kArrow = 204;
constexpr int kChartFour = 4;  // the chart that needs two or more monsters
constexpr int kDecideSound = 23;
}  // namespace

bool BattleChart::chart_due(const GameLib& gl, int no) const {
  const auto& rows = FeatureTables::chart_chk_tbl;
  if (no < 0 || no >= static_cast<int>(rows.size())) return false;
  const auto& row = rows[static_cast<size_t>(no)];
  return gl.scr_flg[static_cast<size_t>(row[0])] == row[1] && (no != kChartFour || gl.bs().btl_emy_max >= 2);
}

int BattleChart::btl_chart_draw_chk(GameLib& gl, int no) {
  if (!chart_due(gl, no)) return 0;
  const auto& row = FeatureTables::chart_chk_tbl[static_cast<size_t>(no)];
  gl.soft_label[0].clear();
  gl.c_menu_return[0] = 0;
  gl.bs().kepp_btl_pha = gl.bs().btl_pha;
  gl.bs().btl_pha = bpha::kChart;
  gl.bs().btl_chart_draw_cnt = kZoomFrames;
  gl.scr_flg[static_cast<size_t>(row[0])] = 1;
  // A picture that does not load leaves the slot empty: the chart still
  // waits for the tap and closes.
  if (preloaded_chart_ != no || g.render.chk_use_image(gl, kChartSlot) == 0)
    g.render.image_set_png(gl, SheetStore::sheet_name("set1", row[2]), kChartSlot);
  preloaded_chart_ = -1;
  return 1;
}

void BattleChart::btl_chart_preload(GameLib& gl) {
  g.render.image_delete(gl, kChartSlot);
  preloaded_chart_ = -1;
  // The order the battle asks in: the introduction (the first chart, or
  // the one of two monsters) at the first command, then the others (the
  // third chart is not a battle's).
  int next = -1;
  for (int no : {0, kChartFour, 1, 3, 5})
    if (chart_due(gl, no)) {
      next = no;
      break;
    }
  if (next < 0) return;
  const auto& row = FeatureTables::chart_chk_tbl[static_cast<size_t>(next)];
  if (g.render.image_set_png(gl, SheetStore::sheet_name("set1", row[2]), kChartSlot) != -1) preloaded_chart_ = next;
}

void BattleChart::btl_chart_draw(GameLib& gl) {
  if (gl.bs().btl_pha != bpha::kChart) return;
  Render& r = g.render;
  Core& core = g.core;
  const int z = 100 - 20 * gl.bs().btl_chart_draw_cnt;
  if (z > 0) r._drawImage(kChartSlot, 480 - 1024 * z / 200, 320 - 512 * z / 200, z, z);
  if (gl.bs().btl_chart_draw_cnt > 0) {
    --gl.bs().btl_chart_draw_cnt;
    return;
  }
  g.device.sys_key_req(14, -core.screen_ofx, -core.screen_ofy, core.screen_width, core.screen_height, 1, 2);
  r.draw_ptn_sub(gl, kArrow, 904, 506 + (gl.sysTim / 4) % 5, 100, 100, 0);
  if ((gl.joyTrg & (KeyWord::_KEY_DIR_SELECT | KeyWord::_KEY_DIR_0)) == 0) return;
  gl.sftKeyChg = gl.sftKeyNum;
  gl.sftKeyNum = 0;
  r.image_delete(gl, kChartSlot);
  gl.not_flip_cnt = 1;
  gl.bs().btl_pha = gl.bs().kepp_btl_pha;
  g.device.snd_req_sub(kDecideSound, 1);
}
