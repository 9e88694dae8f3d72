// The flush of a full layer (5,000 requests) split into 1, 8 or 64 material
// runs, beside Dear ImGui's draw list building the same quads. Reports
// nanoseconds per request; the side-by-side benchmark reports the ratio
// ours / ImGui (below 1 is faster).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_game.h"
#include "render/render.h"

#ifdef MH_HAVE_IMGUI
#include <imgui.h>
#include <imgui_internal.h>
#endif

namespace {
constexpr int kQuads = 5000;

void setup_textures(gameSystem& g, int runs) {
  for (int i = 0; i < runs; ++i) {
    auto t = std::make_shared<plat::Texture>();
    t->width = t->height = 256;
    g.render.tex_tbl[static_cast<size_t>(i)] = t;
  }
}

// Queues kQuads textured quads in `runs` blocks of one texture each, as
// drawing code does (the loop has the shape of the ImGui side's below), then
// flushes the layer.
void queue_and_flush(gameSystem& g, int runs) {
  Render& r = g.render;
  r.req_init();
  r.g2d_req_init(1.0f);
  const int block = kQuads / runs;
  for (int run = 0; run < runs; ++run) {
    const int first = run * block, last = run == runs - 1 ? kQuads : first + block;
    for (int q = first; q < last; ++q) {
      const int i = r.req_alloc();
      if (i < 0) break;
      const float x = static_cast<float>(q % 60) * 16, y = static_cast<float>(q / 60) * 8;
      r.set_vert(r.req_vert[i], x, y, x + 16, y, x + 16, y + 16, x, y + 16);
      r.set_uv(r.req_uv[i], run, 0, 0, 16, 16, 0);
      r.req_col[i].fill(plat::Color(1, 1, 1, 1));
      r.req_vcnt[i] = 4;
      r.req_flg[i] = 1;
      r.req_tno[i] = run;
      ++r.req_cnt;
    }
  }
  r.req_flush(1);
}

void BM_Flush5000(benchmark::State& state) {
  BenchGame b;
  const int runs = static_cast<int>(state.range(0));
  setup_textures(b.g(), runs);
  for (auto _ : state) queue_and_flush(b.g(), runs);
  state.counters["ns_per_request"] =
      benchmark::Counter(static_cast<double>(kQuads), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_Flush5000)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

#ifdef MH_HAVE_IMGUI
// Dear ImGui as its own users batch it: one texture push per run of equal
// textures. `AddImage` is the everyday call; `PrimReserve` + `PrimRectUV` is
// the fastest path the draw list offers. The Debian build is compiled with
// its assertions on (IM_ASSERT is assert(), and the library calls
// __assert_fail), so its figures include those checks.
enum class ImGuiPath { AddImage, PrimRectUV };

struct ImGuiSide {
  ImGuiContext* ctx;
  ImDrawList* list;
  ImGuiSide() {
    ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1136, 640);
    unsigned char* px;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
    list = new ImDrawList(ImGui::GetDrawListSharedData());
  }
  ~ImGuiSide() {
    delete list;
    ImGui::DestroyContext(ctx);
  }
  void build(int runs, ImGuiPath path) {
    list->_ResetForNewFrame();
    list->PushClipRectFullScreen();
    const int block = kQuads / runs;
    for (int run = 0; run < runs; ++run) {
      list->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(run + 1)));
      const int first = run * block, last = run == runs - 1 ? kQuads : first + block;
      if (path == ImGuiPath::PrimRectUV) list->PrimReserve(6 * (last - first), 4 * (last - first));
      for (int q = first; q < last; ++q) {
        const float x = static_cast<float>(q % 60) * 16, y = static_cast<float>(q / 60) * 8;
        if (path == ImGuiPath::AddImage)
          list->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(run + 1)), ImVec2(x, y), ImVec2(x + 16, y + 16),
                         ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
        else
          list->PrimRectUV(ImVec2(x, y), ImVec2(x + 16, y + 16), ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
      }
      list->PopTextureID();
    }
    benchmark::DoNotOptimize(list->CmdBuffer.Size);
    benchmark::DoNotOptimize(list->VtxBuffer.Data);
  }
};

void BM_ImGuiDrawList5000(benchmark::State& state) {
  ImGuiSide im;
  const int runs = static_cast<int>(state.range(0));
  const auto path = static_cast<ImGuiPath>(state.range(1));
  for (auto _ : state) im.build(runs, path);
  state.counters["ns_per_request"] =
      benchmark::Counter(static_cast<double>(kQuads), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImGuiDrawList5000)
    ->ArgsProduct({{1, 8, 64}, {static_cast<int>(ImGuiPath::AddImage), static_cast<int>(ImGuiPath::PrimRectUV)}})
    ->ArgNames({"runs", "prim"})
    ->Unit(benchmark::kMicrosecond);

// Both sides on the same work in one loop, the order swapped every
// iteration, so that machine noise and cache warmth hit them alike. The
// ratio is ours / ImGui: below 1 ours is faster.
void BM_FlushVsImGui(benchmark::State& state) {
  BenchGame b;
  ImGuiSide im;
  const int runs = static_cast<int>(state.range(0));
  const auto path = static_cast<ImGuiPath>(state.range(1));
  setup_textures(b.g(), runs);
  double ours = 0, theirs = 0;
  using clock = std::chrono::steady_clock;
  bool ours_first = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      const bool run_ours = (side == 0) == ours_first;
      const auto t0 = clock::now();
      if (run_ours)
        queue_and_flush(b.g(), runs);
      else
        im.build(runs, path);
      const double ns = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
      (run_ours ? ours : theirs) += ns;
    }
    ours_first = !ours_first;
  }
  state.counters["ours_ns_per_request"] = ours / static_cast<double>(state.iterations()) / kQuads;
  state.counters["imgui_ns_per_request"] = theirs / static_cast<double>(state.iterations()) / kQuads;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_FlushVsImGui)
    ->ArgsProduct({{1, 8, 64}, {static_cast<int>(ImGuiPath::AddImage), static_cast<int>(ImGuiPath::PrimRectUV)}})
    ->ArgNames({"runs", "prim"})
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
