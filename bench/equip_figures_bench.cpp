// The equipment screen's eight figures for the candidate under the list
// cursor, worked out two ways on the same work: on the screen's copy of the
// party state (what the screen does every frame) and by putting the
// candidate on the real party for a moment and taking it off again. The
// screen is reached the way a player reaches it (the screen tour); one
// iteration is one pass over every slot and candidate of the hero, once
// each way, in alternating order. Counters: the mean CPU time of one
// candidate's figures per way, and the number of candidates a pass holds.
//   ./build/bench/mh_bench --benchmark_filter=BM_EquipFigures
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Candidate {
  int k, item;
};

void BM_EquipFigures(benchmark::State& state) {
  tour::Player p(tour::build_assets());
  bool reached = false;
  for (const tour::Screen& s : tour::screens())
    if (std::string(s.name) == "equipment") reached = s.reach(p);
  if (!reached) {
    state.SkipWithError("the way to the equipment screen did not lead there");
    return;
  }
  gameSystem& g = p.g();
  GameLib& gl = p.gl();
  const int ch = gl.scr_hensu[hensu::kPartyOrder];
  // More to choose from than a new game has: weapons of the hero's family,
  // head gear and body armour.
  for (int id : {101, 102, 105, 139}) g.party.add_have_wep_item(gl, id, 0, {});
  for (int id : {260, 261, 262, 311, 312}) gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + id)] = 1;
  std::vector<Candidate> work;
  for (int k = 0; k < 3; ++k) {
    g.party.soubi_list_set(gl, ch, k);
    for (int i = 0; i < gl.have_item_list_max; ++i) {
      const int e = gl.have_item_list[static_cast<size_t>(i)];
      if (e == 9999 || k != 0) {
        work.push_back({k, e});
        continue;
      }
      const int stock = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kWeaponStock + e)]);
      work.push_back({k, ((stock & 0xFF) + 100) + ((stock >> 8) << 16)});
    }
  }
  EquipScreen& screen = g.screens.soubi;
  double copy_us = 0, trial_us = 0;
  int64_t sum = 0;  // keeps the figures alive
  bool copy_first = true;
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      const bool copy = (pass == 0) == copy_first;
      const double t0 = thread_cpu_us();
      for (const Candidate& c : work) {
        const auto f = copy ? screen.figures_with(gl, ch, c.k, c.item) : screen.figures_by_trial(gl, ch, c.k, c.item);
        sum += f[6] + f[7];
      }
      (copy ? copy_us : trial_us) += thread_cpu_us() - t0;
    }
    copy_first = !copy_first;
  }
  benchmark::DoNotOptimize(sum);
  const double n = static_cast<double>(state.iterations()) * static_cast<double>(work.size());
  state.counters["candidates"] = static_cast<double>(work.size());
  state.counters["copy_us"] = n > 0 ? copy_us / n : 0;
  state.counters["trial_us"] = n > 0 ? trial_us / n : 0;
}
BENCHMARK(BM_EquipFigures)->Iterations(200);

}  // namespace
