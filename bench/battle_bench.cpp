// The battle rules' heaviest per-frame work: an automatic-battle frame that
// runs the gauge its full 201 ticks (eight combatants re-sorted on every
// tick), the damage drawer over all 4,000 pending rows, and the action end
// that commits them.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/damage_queue.h"
#include "bench_game.h"
#include "core/phases.h"
#include "core/saved_index.h"

namespace {

// Four members and four monsters that cannot advance, so no one gets ready.
void eight_combatants(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  b.btl_init(gl);
  for (int i = 0; i < 4; ++i) {
    gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i);
    b.btl_chr_make(gl, 0, 500, 500, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  }
  for (int m = 0; m < 4; ++m) b.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35 + m, -1, 0, 0, 1, 5 + m, 9, 0);
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_chr_add_agl[static_cast<size_t>(s)] = -100;
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 5000 - s;
  }
  gl.bs().btl_act_stn_time = 100;
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = true;
  gl.bs().btl_pha = bpha::kTime;
  gl.gamPha = pha::kBattle;
}

void BM_AutoFrameFullGauge(benchmark::State& state) {
  BenchGame game;
  gameSystem& g = game.g();
  GameLib& gl = g.gameLibWork;
  eight_combatants(g);
  for (auto _ : state) {
    gl.bs().act_chr_flg = 0;
    g.battle.pha_btl(gl);
    benchmark::DoNotOptimize(gl.bs().btl_act_que_tbl[0]);
  }
  state.SetLabel("201 ticks, 8 combatants");
}
BENCHMARK(BM_AutoFrameFullGauge)->Unit(benchmark::kMicrosecond);

void BM_DamageRows4000(benchmark::State& state) {
  BenchGame game;
  gameSystem& g = game.g();
  GameLib& gl = g.gameLibWork;
  eight_combatants(g);
  gl.bs().btl_auto_flg = false;
  for (int r = 0; r < 4000; ++r) g.battle.dam_draw_req(gl, 4 + r % 4, -(r % 900 + 1), dkind::kHp, 30000, 0);
  for (auto _ : state) {
    // Every row is still being shown when the drawer runs.
    state.PauseTiming();
    for (auto& row : gl.bs().req_dam_tbl) row[3] = 30000;
    state.ResumeTiming();
    g.battle.dam_draw(gl);
    benchmark::DoNotOptimize(gl.bs().btl_chr_hp_write[4]);
  }
  state.SetLabel("4,000 rows shown");
}
BENCHMARK(BM_DamageRows4000)->Unit(benchmark::kMicrosecond);

void BM_ActEnd4000(benchmark::State& state) {
  BenchGame game;
  gameSystem& g = game.g();
  GameLib& gl = g.gameLibWork;
  eight_combatants(g);
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = bcom::kMagic;
  for (auto _ : state) {
    // Small losses and gains on the four monsters: nobody falls.
    state.PauseTiming();
    for (int r = 0; r < 4000; ++r) {
      auto& row = gl.bs().req_dam_tbl[static_cast<size_t>(r)];
      row[0] = static_cast<int16_t>(4 + r % 4);
      row[1] = 0;
      row[2] = dkind::kHp;
      gl.bs().req_dam_tbl_num[static_cast<size_t>(r)] = r % 2 == 0 ? -1 : 1;
    }
    gl.bs().dam_req_idx_max = 4000;
    state.ResumeTiming();
    g.battle.btl_act_end(gl, 0);
    benchmark::DoNotOptimize(gl.bs().btl_chr_hp[4]);
  }
  state.SetLabel("4,000 rows committed");
}
BENCHMARK(BM_ActEnd4000)->Unit(benchmark::kMicrosecond);

}  // namespace
