// The 2D flush beside Dear ImGui's draw list, on the same quads in one run:
// 1,000, 10,000 and 100,000 textured quads in 1, 8 or 64 runs of one
// texture each, ours against three ways of filling ImGui's list.
//   path:0 (AddImage)    ours: a request per quad (req_alloc, set_vert,
//                        set_uv), then the flush that makes the layer's mesh;
//                        ImGui: AddImage per quad.
//   path:1 (PrimRectUV)  ours: one reserve per run (req_alloc_run, a RunBox
//                        and the picture's coordinates once per run,
//                        each quad's four vertices written whole,
//                        req_end_run), then the flush; ImGui: PrimReserve
//                        per run and the out-of-line PrimRectUV per quad.
//   path:2 (inline)      ours as path 1; ImGui as its users write it when
//                        they care for speed: PrimReserve per run, then the
//                        header-inline PrimWriteIdx / PrimWriteVtx per quad.
// A reserve stays under the 65,536 vertices ImGui's 16-bit indices reach,
// so a longer run takes one reserve per 16,383 quads.
//   alt:0  every iteration draws the same quads: our flush keeps a run's
//          index list when the run has not moved, and that always applies.
//   alt:1  iterations alternate N and N + 1 quads, the odd quad in the
//          first run, so the first run's length and every later run's start
//          change each time and no cache of unmoved runs applies.
// ImGui pushes its texture per run. Each iteration runs both sides, the
// order swapped every time, so that machine noise and cache warmth hit them
// alike; each case runs five times (min, median and max are reported).
// The counters give the nanoseconds per quad of each side and the ratio
// ours / ImGui (below 1 ours is faster):
//   ./build/bench/mh_bench --benchmark_filter=FlushVsImGui
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "bench_game.h"
#include "render/render.h"

#ifdef MH_HAVE_IMGUI
#include <imgui.h>
#include <imgui_internal.h>
#endif

namespace {

void setup_textures(gameSystem& g, int runs) {
  for (int i = 0; i < runs; ++i) {
    auto t = std::make_shared<plat::Texture>();
    t->width = t->height = 256;
    g.render.tex_tbl[static_cast<size_t>(i)] = t;
  }
}

// The quads [first, last) of run `run` of `runs`: the quads that do not
// divide evenly go to the first run, so that one quad more moves every run
// after it (and lengthens the first).
inline void run_range(int quads, int runs, int run, int& first, int& last) {
  const int block = quads / runs, extra = quads - block * runs;
  first = run == 0 ? 0 : extra + run * block;
  last = extra + (run + 1) * block;
}

// Where quad q of a run goes: a 60-column grid of 16 x 16 quads.
inline float quad_x(int q) { return static_cast<float>(q % 60) * 16; }
inline float quad_y(int q) { return static_cast<float>(q / 60 % 80) * 8; }

// Queues `quads` textured quads in `runs` blocks of one texture each, as
// drawing code does (the loops have the shape of the ImGui side's below), by
// the request path or by runs, then flushes the layer.
void queue_and_flush(gameSystem& g, int quads, int runs, bool by_runs) {
  Render& r = g.render;
  r.req_init();
  r.g2d_req_init(1.0f);
  const plat::Rgba8 white = plat::Color(1, 1, 1, 1);
  for (int run = 0; run < runs; ++run) {
    int first = 0, last = 0;
    run_range(quads, runs, run, first, last);
    if (by_runs) {
      const int i0 = r.req_alloc_run(last - first);
      if (i0 < 0) break;
      const Pipeline2D::RunBox box = r.run_box(run);
      const std::array<glm::vec2, 4> uv = box.coords_of(0, 0, 16, 16, 0);
      plat::Vertex2D* v = r.req_quad(static_cast<size_t>(i0));
      for (int q = first; q < last; ++q, v += 4) {
        const float x = quad_x(q), y = quad_y(q);
        box.box(v, x, y, x + 16, y + 16, uv, white);
      }
      r.req_end_run(last - first, 1, run);
      continue;
    }
    for (int q = first; q < last; ++q) {
      const int i = r.req_alloc();
      if (i < 0) break;
      const float x = quad_x(q), y = quad_y(q);
      r.set_vert(r.req_vert[i], x, y, x + 16, y, x + 16, y + 16, x, y + 16);
      r.set_uv(r.req_uv[i], run, 0, 0, 16, 16, 0);
      r.req_col[i].fill(white);
      r.req_vcnt[i] = 4;
      r.req_flg[i] = 1;
      r.req_tno[i] = run;
      ++r.req_cnt;
    }
  }
  r.req_flush(1);
}

#ifdef MH_HAVE_IMGUI
enum class ImGuiPath { AddImage, PrimRectUV, InlineWrite };

struct ImGuiSide {
  ImGuiContext* ctx;
  ImDrawList* list;
  ImGuiSide() {
    ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1136, 640);
    // Lists past 65,536 vertices move their vertex offset on, as a renderer
    // that supports it asks for.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* px;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
    list = new ImDrawList(ImGui::GetDrawListSharedData());
  }
  ~ImGuiSide() {
    delete list;
    ImGui::DestroyContext(ctx);
  }
  void build(int quads, int runs, ImGuiPath path) {
    constexpr int kReserveQuads = 16383;  // 4 vertices each: under 65,536
    list->_ResetForNewFrame();
    list->Flags |= ImDrawListFlags_AllowVtxOffset;
    list->PushClipRectFullScreen();
    for (int run = 0; run < runs; ++run) {
      const auto tex = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(run + 1));
      list->PushTextureID(tex);
      int first = 0, last = 0;
      run_range(quads, runs, run, first, last);
      if (path == ImGuiPath::AddImage) {
        for (int q = first; q < last; ++q) {
          const float x = quad_x(q), y = quad_y(q);
          list->AddImage(tex, ImVec2(x, y), ImVec2(x + 16, y + 16), ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
        }
      } else if (path == ImGuiPath::PrimRectUV) {
        for (int q0 = first; q0 < last; q0 += kReserveQuads) {
          const int q1 = std::min(last, q0 + kReserveQuads);
          list->PrimReserve(6 * (q1 - q0), 4 * (q1 - q0));
          for (int q = q0; q < q1; ++q) {
            const float x = quad_x(q), y = quad_y(q);
            list->PrimRectUV(ImVec2(x, y), ImVec2(x + 16, y + 16), ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
          }
        }
      } else {
        // What PrimRectUV does, written inline from the header's writers.
        for (int q0 = first; q0 < last; q0 += kReserveQuads) {
          const int q1 = std::min(last, q0 + kReserveQuads);
          list->PrimReserve(6 * (q1 - q0), 4 * (q1 - q0));
          for (int q = q0; q < q1; ++q) {
            const float x = quad_x(q), y = quad_y(q);
            const auto b = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
            list->PrimWriteIdx(b);
            list->PrimWriteIdx(static_cast<ImDrawIdx>(b + 1));
            list->PrimWriteIdx(static_cast<ImDrawIdx>(b + 2));
            list->PrimWriteIdx(b);
            list->PrimWriteIdx(static_cast<ImDrawIdx>(b + 2));
            list->PrimWriteIdx(static_cast<ImDrawIdx>(b + 3));
            list->PrimWriteVtx(ImVec2(x, y), ImVec2(0, 0), IM_COL32_WHITE);
            list->PrimWriteVtx(ImVec2(x + 16, y), ImVec2(1, 0), IM_COL32_WHITE);
            list->PrimWriteVtx(ImVec2(x + 16, y + 16), ImVec2(1, 1), IM_COL32_WHITE);
            list->PrimWriteVtx(ImVec2(x, y + 16), ImVec2(0, 1), IM_COL32_WHITE);
          }
        }
      }
      list->PopTextureID();
    }
    benchmark::DoNotOptimize(list->CmdBuffer.Size);
    benchmark::DoNotOptimize(list->VtxBuffer.Data);
  }
};

void BM_FlushVsImGui(benchmark::State& state) {
  BenchGame b;
  ImGuiSide im;
  const int quads = static_cast<int>(state.range(0));
  const int runs = static_cast<int>(state.range(1));
  const auto path = static_cast<ImGuiPath>(state.range(2));
  const bool alternate = state.range(3) != 0;
  const bool by_runs = path != ImGuiPath::AddImage;
  setup_textures(b.g(), runs);
  // Both sides once before the clock runs (both sizes when they alternate):
  // the storage each keeps from frame to frame is there.
  for (int extra = 0; extra <= (alternate ? 1 : 0); ++extra) {
    queue_and_flush(b.g(), quads + extra, runs, by_runs);
    im.build(quads + extra, runs, path);
  }
  double ours = 0, theirs = 0, drawn = 0;
  using clock = std::chrono::steady_clock;
  bool ours_first = true;
  int size = quads;
  for (auto _ : state) {
    if (alternate) size = size == quads ? quads + 1 : quads;
    for (int side = 0; side < 2; ++side) {
      const bool run_ours = (side == 0) == ours_first;
      const auto t0 = clock::now();
      if (run_ours)
        queue_and_flush(b.g(), size, runs, by_runs);
      else
        im.build(size, runs, path);
      const double ns = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
      (run_ours ? ours : theirs) += ns;
    }
    drawn += size;
    ours_first = !ours_first;
  }
  state.counters["ours_ns_per_quad"] = drawn > 0 ? ours / drawn : 0;
  state.counters["imgui_ns_per_quad"] = drawn > 0 ? theirs / drawn : 0;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  // What was drawn, so that a dropped quad cannot pass for a fast one.
  state.counters["vertices"] = static_cast<double>(plat::vertex_count(*b.g().render.gobj2d_tbl[1]->renderer->mesh));
  state.counters["imgui_vertices"] = static_cast<double>(im.list->VtxBuffer.Size);
}
BENCHMARK(BM_FlushVsImGui)
    ->ArgsProduct({{1000, 10000, 100000},
                   {1, 8, 64},
                   {static_cast<int>(ImGuiPath::InlineWrite), static_cast<int>(ImGuiPath::PrimRectUV),
                    static_cast<int>(ImGuiPath::AddImage)},
                   {1, 0}})
    ->ArgNames({"quads", "runs", "path", "alt"})
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true)
    ->MinTime(0.2)
    ->Unit(benchmark::kMicrosecond);
#else
// Without Dear ImGui (libimgui-dev) only our side runs.
void BM_Flush(benchmark::State& state) {
  BenchGame b;
  const int quads = static_cast<int>(state.range(0)), runs = static_cast<int>(state.range(1));
  setup_textures(b.g(), runs);
  for (auto _ : state) queue_and_flush(b.g(), quads, runs, state.range(2) != 0);
  state.counters["ns_per_quad"] = benchmark::Counter(
      static_cast<double>(quads), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Flush)->ArgsProduct({{1000, 10000, 100000}, {1, 8, 64}, {1, 0}})->ArgNames({"quads", "runs", "fastest"});
#endif

}  // namespace
