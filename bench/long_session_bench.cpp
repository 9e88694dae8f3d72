// A long session's memory: the meadows' battles one after another as a
// player grinds levels (tests/support/screen_tour.h: walk into the tall
// grass, fight with the decide key, retry a lost battle, rest), on the
// headless back-end with the stepped clock. The counters give the
// process's peak RSS after the 30th battle and after the last one (300
// unless MH_SESSION_BATTLES says otherwise): a game that frees what a
// battle replaces holds the two within a few per cent.
//   ./build/bench/mh_bench --benchmark_filter=BM_LongSession
// bench/memory_run.sh runs it beside the plain headless runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/model.h"
#include "platform/scene.h"
#include "support/screen_tour.h"

namespace {

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_LongSession(benchmark::State& state) {
  const char* env = std::getenv("MH_SESSION_BATTLES");
  const int battles = env ? std::max(31, std::atoi(env)) : 300;
  for (auto _ : state) {
    plat::set_log_threshold(plat::LogLevel::Error);
    tour::Player p(tour::build_assets());
    if (!tour::to_meadows(p)) {
      state.SkipWithError("the way to the meadows did not lead there");
      return;
    }
    tour::Tally tally;
    double at30 = 0;
    long tex30 = 0, models30 = 0;
    const bool ok = tour::grind(p, battles, tally, [&](const tour::Tally& t) {
      if (t.battles == 30) {
        at30 = peak_rss_mb();
        tex30 = plat::Texture::live();
        models30 = plat::Model::live();
      }
    });
    if (!ok) {
      state.SkipWithError(("the session got stuck after " + std::to_string(tally.battles) + " battles").c_str());
      return;
    }
    const double at_end = peak_rss_mb();
    state.counters["battles"] = tally.battles;
    state.counters["won"] = tally.won;
    state.counters["lost"] = tally.lost;
    state.counters["frames"] = static_cast<double>(p.game.frames_run);
    state.counters["peak_MB_at_30"] = at30;
    state.counters["peak_MB_at_end"] = at_end;
    state.counters["end_over_30"] = at30 > 0 ? at_end / at30 : 0;
    state.counters["textures_30"] = static_cast<double>(tex30);
    state.counters["textures_end"] = static_cast<double>(plat::Texture::live());
    state.counters["models_30"] = static_cast<double>(models30);
    state.counters["models_end"] = static_cast<double>(plat::Model::live());
  }
}
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
