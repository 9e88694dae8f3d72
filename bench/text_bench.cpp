// A full screen of text: 20 lines of 30 characters (Japanese and English
// mixed) queued and resolved into glyph quads by one flush, once the glyphs
// are cached. Reports nanoseconds per character.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "render/render.h"

namespace {

void BM_FullScreenOfText(benchmark::State& state) {
  BenchGame b;
  Render& r = b.g().render;
  r.set_font_type2(24);
  const std::string lines[2] = {"ムロクハンターの旅は続く。町の外れに新しい依頼が届いた！",
                                "The hunters set out at dawn to track the Murok herd."};
  int chars = 0;
  auto pass = [&] {
    r.req_init();
    r.g2d_req_init(1.0f);
    chars = 0;
    for (int line = 0; line < 20; ++line) {
      const std::string& s = lines[line % 2];
      r.drawString_sub(s, 10, 10 + line * 31, true, 30);
      chars += 30;
    }
    r.req_flush(1);
  };
  pass();  // warm the glyph cache
  for (auto _ : state) pass();
  state.counters["ns_per_char"] = benchmark::Counter(static_cast<double>(chars), benchmark::Counter::kIsIterationInvariantRate |
                                                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullScreenOfText)->Unit(benchmark::kMicrosecond);

}  // namespace
