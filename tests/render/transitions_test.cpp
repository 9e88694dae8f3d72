// Screen transitions: every kind drawn at its first, middle and last frame,
// the end of each kind (dark flag, hidden pass, phase switch, chaining), the
// guards around the countdown, and the 2D effect queue.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "render/render.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

struct Rect {
  float x, y, w, h;
};

// The three vectors run in parallel: index i in each describes the same quad, in drawing order.
struct Drawn {
  std::vector<Rect> rects;
  std::vector<plat::Color> cols;  // colour of point 0 of each quad
  std::vector<std::string> shaders;
};

// Turns the flushed mesh back into rectangles. A quad is six indices and four vertices, so a
// submesh with 12 indices yields two quads. v runs on across submeshes, which relies on vertices
// lying in submesh order and not being shared. Point 0 is the origin and point 2 the opposite
// corner.
Drawn read_layer(const plat::MeshRenderer& mr) {
  Drawn d;
  const plat::Mesh& m = *mr.mesh;
  size_t v = 0;
  for (size_t s = 0; s < m.submeshes.size(); ++s)
    for (size_t q = 0; q < m.submeshes[s].indices.size() / 6; ++q, v += 4) {
      d.rects.push_back({m.verts2d[v].pos.x, m.verts2d[v].pos.y, m.verts2d[v + 2].pos.x - m.verts2d[v].pos.x,
                         m.verts2d[v + 2].pos.y - m.verts2d[v].pos.y});
      d.cols.push_back(plat::vertex_color(m, v));
      d.shaders.push_back(s < mr.materials.size() && mr.materials[s] ? mr.materials[s]->shader : "");
    }
  return d;
}

class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  Render& r() { return t.g().render; }
  GameLib& gl() { return t.gl(); }

  // Counts n frames down, then draws the current frame.
  Drawn draw_after(int n) {
    // Counting comes before drawing and goes on from where the transition stands: draw_after(5)
    // followed by draw_after(6) would show frame 11, so tests call efe_set again to start over.
    for (int i = 0; i < n; ++i) r().disp_efe_ctrl(gl());
    // The queues are opened before efe_draw fills them, and the mesh can be read back once
    // req_flush has built it.
    r().req_init();
    r().g2d_req_init(1.0f);
    r().efe_draw(gl());
    r().req_flush(1);
    return read_layer(*r().gobj2d_tbl[1]->renderer);
  }
  // Counts down until the transition ends; the number of calls it took.
  int run_to_end(int limit = 1000) {
    // The limit turns a transition that does not end into -1, and so into a failed comparison
    // instead of a hang. If part of the countdown has already run, the result is the number of
    // calls that were left.
    for (int i = 1; i <= limit; ++i)
      if (r().disp_efe_ctrl(gl())) return i;
    return -1;
  }

  TestGame t;
};

// One frame of one kind: after `frames` countdown calls, `count` quads, and
// quad `idx` is `rect` in colour `col` (alpha -1: any colour).
struct FrameCase {
  // time is half the length: 10 means 20 frames. The meaning of spd and bg depends on the kind.
  // Kinds 11 and 12 take the iris centre from them and kind 17 its peak alpha and colour; bg is a
  // colour number for kind 1 and the covered height for kinds 2 and 13, where 0 stands for the
  // full 640.
  int kind, time, spd, bg, frames;
  size_t count;
  size_t idx;
  Rect rect;
  std::array<float, 4> col;
};

constexpr std::array<float, 4> kBlack{0, 0, 0, 1};
constexpr std::array<float, 4> kAny{-1, -1, -1, -1};

TEST_F(TransitionTest, EveryKindAtItsFirstMiddleAndLastFrame) {
  gl().fs().v2_scr_chr = 3;  // the followed character for the 9998 centre of kind 12
  // The centre is position plus half the size minus the scroll: 200 + 30 - 50 = 180 across and 150
  // + 20 - 30 = 140 down.
  gl().fs().gchr_x[3] = 200;
  gl().fs().gchr_atr_size_x[3] = 60;
  gl().fs().scr_now_x = 50;
  gl().fs().gchr_y[3] = 150;
  gl().fs().gchr_atr_size_y[3] = 40;
  gl().fs().scr_now_y = 30;
  const float a = 1.0f / 255.0f;
  // In the notes below T is the length, 2 * time, e the countdown calls made and t = T - e those
  // left. With time 10, frames 19 means e = 19 and t = 1, the last frame that still draws. Kind 8
  // then has a border of 6 * 1 = 6, and kind 9 one of 6 * 19 = 114. Kinds 4 and 5 are random and
  // 22 needs a sheet, so they have tests of their own.
  const std::vector<FrameCase> cases = {
      // 1: flash in colour 2 while (t / 2) mod (2 * spd) <= 1
      {1, 4, 2, 2, 1, 0, 0, {}, kAny},
      {1, 4, 2, 2, 5, 1, 0, {0, 0, 960, 640}, {1, 0x76 * a, 0x76 * a, 1}},
      {1, 4, 2, 2, 7, 1, 0, {0, 0, 960, 640}, {1, 0x76 * a, 0x76 * a, 1}},
      // 2: 12 bands shrinking, w = 80 - 2e - 2, band k at 20 + 20k - w
      {2, 10, 2, 0, 1, 12, 11, {164, 0, 76, 640}, kBlack},
      {2, 10, 2, 0, 10, 12, 11, {182, 0, 58, 640}, kBlack},
      {2, 10, 2, 300, 19, 12, 11, {200, 0, 40, 300}, kBlack},
      // 3: bands growing, w = min(80, 2e + 2)
      {3, 10, 2, 0, 1, 12, 11, {220, 0, 4, 640}, kBlack},
      {3, 10, 2, 0, 10, 12, 11, {220, 0, 22, 640}, kBlack},
      {3, 10, 2, 0, 19, 12, 11, {220, 0, 40, 640}, kBlack},
      // 6: blinds closing from the top and the bottom
      {6, 10, 0, 0, 1, 4, 1, {0, 633, 960, 3}, kBlack},
      {6, 10, 0, 0, 10, 22, 0, {0, 4, 960, 20}, kBlack},
      {6, 10, 0, 0, 19, 32, 31, {0, 320, 960, 9}, kBlack},
      // 7: nothing
      {7, 10, 0, 0, 5, 0, 0, {}, kAny},
      // 8: border receding, c = 6t; 9: border growing, c = 6e
      {8, 10, 0, 0, 1, 4, 3, {846, 114, 114, 412}, kBlack},
      {8, 10, 0, 0, 10, 4, 1, {0, 580, 960, 60}, kBlack},
      {8, 10, 0, 0, 19, 4, 0, {0, 0, 960, 6}, kBlack},
      {9, 10, 0, 0, 1, 4, 0, {0, 0, 960, 6}, kBlack},
      {9, 10, 0, 0, 10, 4, 2, {0, 60, 60, 520}, kBlack},
      {9, 10, 0, 0, 19, 4, 3, {846, 114, 114, 412}, kBlack},
      // 11: box iris opening on the screen centre, n = t + 1
      {11, 10, 9999, 9999, 1, 4, 3, {480, 0, 480, 640}, kBlack},
      {11, 10, 9999, 9999, 10, 4, 1, {0, 464, 960, 176}, kBlack},
      {11, 10, 9999, 9999, 19, 4, 2, {0, 0, 48, 640}, kBlack},
      // 12: closing on the followed character's centre (180, 140), n = e + 1
      {12, 10, 9998, 9998, 1, 4, 1, {0, 590, 960, 50}, kBlack},
      {12, 10, 9998, 9998, 1, 4, 3, {882, 0, 78, 640}, kBlack},
      {12, 10, 9998, 9998, 19, 4, 0, {0, 0, 960, 140}, kBlack},
      {12, 10, 9998, 9998, 19, 4, 3, {180, 0, 780, 640}, kBlack},
      // 13..16: fades, alpha step 255 / 30 = 8
      {13, 15, 0, 0, 1, 1, 0, {0, 0, 960, 640}, {0, 0, 0, 232 * a}},
      {13, 15, 0, 0, 15, 1, 0, {0, 0, 960, 640}, {0, 0, 0, 120 * a}},
      {13, 15, 0, 320, 29, 1, 0, {0, 0, 960, 320}, {0, 0, 0, 8 * a}},
      {14, 15, 0, 0, 1, 1, 0, {0, 0, 960, 640}, {0, 0, 0, 8 * a}},
      {14, 15, 0, 0, 15, 1, 0, {0, 0, 960, 640}, {0, 0, 0, 120 * a}},
      {14, 15, 0, 0, 29, 1, 0, {0, 0, 960, 640}, {0, 0, 0, 232 * a}},
      {15, 15, 0, 0, 1, 1, 0, {0, 0, 960, 640}, {1, 1, 1, 232 * a}},
      {15, 15, 0, 0, 29, 1, 0, {0, 0, 960, 640}, {1, 1, 1, 8 * a}},
      {16, 15, 0, 0, 1, 1, 0, {0, 0, 960, 640}, {1, 1, 1, 8 * a}},
      {16, 15, 0, 0, 29, 1, 0, {0, 0, 960, 640}, {1, 1, 1, 232 * a}},
      // 17, 18: a sine hump of peak spd, sin(9e degrees) with T = 20
      {17, 10, 200, 0x123456, 1, 1, 0, {0, 0, 960, 640}, {0x12 * a, 0x34 * a, 0x56 * a, 31 * a}},
      {17, 10, 200, 0x123456, 10, 1, 0, {0, 0, 960, 640}, {0x12 * a, 0x34 * a, 0x56 * a, 200 * a}},
      {17, 10, 200, 0x123456, 19, 1, 0, {0, 0, 960, 640}, {0x12 * a, 0x34 * a, 0x56 * a, 31 * a}},
      {18, 10, 200, 0, 10, 1, 0, {0, 0, 960, 640}, {1, 1, 1, 200 * a}},
      // 19: slides retracting, speed 1440 / 20 = 72, m = 72e
      {19, 10, 0, 0, 1, 96, 0, {0, 0, 960, 7}, kBlack},
      {19, 10, 0, 0, 10, 96, 1, {0, 7, 364, 7}, kBlack},
      {19, 10, 0, 0, 10, 96, 3, {608, 20, 352, 7}, kBlack},
      {19, 10, 0, 0, 19, 0, 0, {}, kAny},
      // 20: slides growing, n = 72(e + 1)
      {20, 10, 0, 0, 1, 96, 0, {0, 0, 152, 7}, kBlack},
      {20, 10, 0, 0, 1, 96, 3, {816, 20, 144, 7}, kBlack},
      {20, 10, 0, 0, 10, 96, 2, {0, 14, 792, 6}, kBlack},
      {20, 10, 0, 0, 19, 96, 0, {0, 0, 960, 7}, kBlack},
      // 21: a zoom, nothing drawn
      {21, 10, 150, 0, 10, 0, 0, {}, kAny},
  };
  for (const auto& c : cases) {
    r().efe_set(gl(), c.kind, c.time, c.spd, c.bg, 0);
    const Drawn d = draw_after(c.frames);
    const std::string what = "kind " + std::to_string(c.kind) + " after " + std::to_string(c.frames) + " frames";
    // Has to stop the test on a mismatch, as idx is looked up next.
    ASSERT_EQ(d.rects.size(), c.count) << what;
    if (c.count == 0) continue;
    const Rect& q = d.rects.at(c.idx);
    EXPECT_NEAR(q.x, c.rect.x, 0.01) << what;
    EXPECT_NEAR(q.y, c.rect.y, 0.01) << what;
    EXPECT_NEAR(q.w, c.rect.w, 0.01) << what;
    EXPECT_NEAR(q.h, c.rect.h, 0.01) << what;
    if (c.col[3] < 0) continue;
    const plat::Color& col = d.cols.at(c.idx);
    EXPECT_NEAR(col.r, c.col[0], 0.002) << what;
    EXPECT_NEAR(col.g, c.col[1], 0.002) << what;
    EXPECT_NEAR(col.b, c.col[2], 0.002) << what;
    EXPECT_NEAR(col.a, c.col[3], 0.002) << what;
  }
  EXPECT_EQ(t.g().shared_data.alpha_mode, 0) << "fades put the blend mode back";
}

TEST_F(TransitionTest, FadesBlendNormallyOrAdditively) {
  r().efe_set(gl(), 14, 15, 0, 0, 0);
  EXPECT_EQ(draw_after(3).shaders.at(0), "db0bi0");
  r().efe_set(gl(), 16, 15, 0, 0, 0);
  EXPECT_EQ(draw_after(3).shaders.at(0), "db1bi0");
  r().efe_set(gl(), 18, 10, 200, 0, 0);
  EXPECT_EQ(draw_after(3).shaders.at(0), "db1bi0");
}

TEST_F(TransitionTest, RandomWipesFollowTheirStrips) {
  for (int kind : {4, 5}) {
    r().efe_set(gl(), kind, 10, 0, 0, 0);  // T = 20
    const auto start = gl().efe_draw_slide_x;
    const auto speed = gl().efe_draw_slide_spd;
    for (int i = 0; i < 32; ++i) {
      const int s = start[static_cast<size_t>(i)];
      EXPECT_TRUE(s <= -40 && s >= -185 && (s + 40) % 5 == 0) << "start " << s;
      // Speeds are in 1/32 pixel and carry a strip from s to 33536 / 32 = 1048 in 20 frames. For s
      // = -40 that is 34816 / 20 = 1740, cut down from 1740.8.
      EXPECT_EQ(speed[static_cast<size_t>(i)], (33536 - 32 * s) / 20);
    }
    const Drawn d = draw_after(10);  // every edge well inside the screen
    ASSERT_EQ(d.rects.size(), 32u * 8u) << "kind " << kind;
    // Halfway, the edge lies at -40 + 17400 / 32 = 503 for the nearest start and at -185 + 19720 /
    // 32 = 431 for the farthest, so the right side of the screen cuts nothing off and each strip
    // shows its 8 quads.
    const int p = start[0] + speed[0] * 10 / 32;
    // Kind 4 leaves the part right of the edge covered, so its body runs from p to 960. Kind 5
    // covers the part left of it, so its body begins at 0.
    if (kind == 4) {
      EXPECT_NEAR(d.rects[0].x, p, 0.01);
      EXPECT_NEAR(d.rects[0].w, 960 - p, 0.01);
      EXPECT_NEAR(d.rects[0].h, 8, 0.01);
      EXPECT_NEAR(d.rects[4].x, p - 32, 0.01) << "arrow head's widest row ends at the edge";
      EXPECT_NEAR(d.rects[4].y, 3, 0.01);
    } else {
      EXPECT_NEAR(d.rects[0].x, 0, 0.01) << "clipped at the left edge";
      EXPECT_NEAR(d.rects[0].w, p + 8, 0.01);
      EXPECT_NEAR(d.rects[0].h, 20, 0.01);
      EXPECT_NEAR(d.rects[4].x, p + 8, 0.01);
      EXPECT_NEAR(d.rects[4].y, 8, 0.01) << "rows 2, 3, 3 above the widest";
      EXPECT_NEAR(d.rects[4].h, 4, 0.01);
    }
  }
}

TEST_F(TransitionTest, ShutterPlaysTheSheetThenCovers) {
  auto tex = std::make_shared<plat::Texture>();
  tex->width = 512;
  tex->height = 512;
  r().tex_tbl[39] = tex;
  // The transition finds its sheet through all_img, so image 39 has to be tied to a texture slot
  // as well.
  t.g().shared_data.all_img[39] = 39;
  r().efe_set(gl(), 22, 15, 0, 0, 0);
  // The cut is frames / 2 - 3 in whole numbers: 5 gives -1 and draws nothing, 6 gives 0, the first
  // cut.
  EXPECT_TRUE(draw_after(5).rects.empty()) << "nothing for the first six frames";
  r().efe_set(gl(), 22, 15, 0, 0, 0);
  Drawn d = draw_after(6);
  ASSERT_EQ(d.rects.size(), 1u);
  EXPECT_NEAR(d.rects[0].w, 960, 0.01) << "(W + 2) / 256, cut at the screen";
  EXPECT_EQ(d.shaders[0], "db0bi1co0");
  // Taken once and read after the next draw, which counts on the layer refilling the same mesh
  // object.
  const plat::Mesh& m = *r().gobj2d_tbl[1]->renderer->mesh;
  r().efe_set(gl(), 22, 15, 0, 0, 0);
  draw_after(13);  // frame 13 / 2 - 3 = 3: the cut at (256, 128)
  // The cut starts at 256 / 512 = 0.5 across. Texture v counts from the bottom, so 128 down from
  // the top becomes 1 - 0.25 = 0.75.
  EXPECT_NEAR(m.verts2d[0].uv.x, 0.5f, 1e-4);
  EXPECT_NEAR(m.verts2d[0].uv.y, 1.0f - 128.0f / 512.0f, 1e-4);
  r().efe_set(gl(), 22, 15, 0, 0, 0);
  // 22 / 2 - 3 = 8 is past the sheet: cuts of 256 x 128 fill a 512 x 512 picture with numbers 0 to
  // 7.
  d = draw_after(22);
  ASSERT_EQ(d.rects.size(), 1u);
  EXPECT_EQ(d.shaders[0], "db0bi0") << "then the whole screen black";
  t.g().shared_data.all_img[39] = -1;
  r().efe_set(gl(), 22, 15, 0, 0, 0);
  EXPECT_TRUE(draw_after(8).rects.empty()) << "no shutter sheet: nothing";
}

TEST_F(TransitionTest, ZoomEndsOnItsTarget) {
  r().layer_zoom[1] = 1.0f;
  r().efe_set(gl(), 21, 10, 150, 0, 0);
  draw_after(10);
  // A step is 0.5 * 65536 / 20 = 1638, cut down from 1638.4. Twenty such steps reach about
  // 1.49988, so the last frame has to set the target itself to give the 1.5 below.
  EXPECT_NEAR(r().layer_zoom[1], 1.0f + 1638.0f / 65536.0f * 10, 1e-5);
  EXPECT_EQ(run_to_end(), 10);
  EXPECT_FLOAT_EQ(r().layer_zoom[1], 1.5f);
  EXPECT_EQ(r().zoom_normal_flg, 0);
  r().efe_set(gl(), 21, 10, 100, 0, 0);
  EXPECT_EQ(run_to_end(), 20);
  EXPECT_EQ(r().layer_zoom[1], 1.0f);
  EXPECT_EQ(r().zoom_normal_flg, 1);
}

// Needs a game of its own, as the fixture's has the default screen. 1136 is 176 wider than 960,
// which makes a margin of 88 on each side that a fade 960 wide would leave uncovered.
TEST(TransitionWide, FadeCoversTheSideMargins) {
  TestGame w("ja", 1136, 640);
  w.start();
  Render& r = w.g().render;
  r.efe_set(w.gl(), 14, 15, 0, 0, 0);
  r.disp_efe_ctrl(w.gl());
  r.req_init();
  r.g2d_req_init(1.0f);
  r.efe_draw(w.gl());
  r.req_flush(1);
  const Drawn d = read_layer(*r.gobj2d_tbl[1]->renderer);
  ASSERT_EQ(d.rects.size(), 1u);
  EXPECT_NEAR(d.rects[0].x, 0, 0.01) << "-88 plus the draw offset of 88";
  EXPECT_NEAR(d.rects[0].w, 1136, 0.01);
}

// ---- the end of a transition ---------------------------------------------------------

TEST_F(TransitionTest, EachKindEndsOnItsLastFrame) {
  struct EndCase {
    int kind, dark, flip;  // scr_flg[59] and not_flip_cnt after the end
  };
  // Opening kinds (2, 4, 8, 11, 13, 15, 19) leave the dark flag at 0. Closing ones leave it at 1,
  // or at 3 for the white fade of kind 16, and set not_flip_cnt. Kinds 1, 7, 10, 17, 18 and 21 do
  // neither, so the 9 survives.
  const std::vector<EndCase> cases = {
      {1, 9, 0},  {2, 0, 0},  {3, 1, 1},  {4, 0, 0},  {5, 1, 1},  {6, 1, 1},  {7, 9, 0},  {8, 0, 0},
      {9, 1, 1},  {10, 9, 0}, {11, 0, 0}, {12, 1, 1}, {13, 0, 0}, {14, 1, 1}, {15, 0, 0}, {16, 3, 1},
      {17, 9, 0}, {18, 9, 0}, {19, 0, 0}, {20, 1, 1}, {21, 9, 0}, {22, 1, 1},
  };
  for (const auto& c : cases) {
    gl().scr_flg[59] = 9;  // neither dark nor clear: shows who touched it
    gl().not_flip_cnt = 0;
    // Kinds 11 and 12 read spd and bg as the iris centre, so they get 9999, the middle of the
    // screen.
    r().efe_set(gl(), c.kind, 15, c.kind == 11 || c.kind == 12 ? 9999 : 1, c.kind == 11 || c.kind == 12 ? 9999 : 0, 0);
    EXPECT_EQ(run_to_end(), 30) << "kind " << c.kind << ": 2 x 15 frames";
    // The top bit marks the transition as ended while the kind stays readable below it: 14 becomes
    // 142.
    EXPECT_EQ(gl().efe_draw_flg, c.kind | 0x80) << "kind " << c.kind;
    EXPECT_EQ(gl().scr_flg[59], c.dark) << "kind " << c.kind;
    EXPECT_EQ(gl().not_flip_cnt, c.flip) << "kind " << c.kind;
    // The end is reported by one call; a caller acting on true would otherwise act again in later
    // frames.
    EXPECT_FALSE(r().disp_efe_ctrl(gl())) << "kind " << c.kind << ": ended";
    EXPECT_TRUE(draw_after(0).rects.empty()) << "kind " << c.kind << ": an ended transition draws nothing";
  }
}

TEST_F(TransitionTest, OpeningKindClearsTheDarkScreenOnItsFirstFrame) {
  gl().scr_flg[59] = 1;
  gl().scr_flg[177] = 2;
  r().efe_set(gl(), 13, 15, 0, 0, 0);
  r().disp_efe_ctrl(gl());
  EXPECT_EQ(gl().scr_flg[59], 0);
  EXPECT_EQ(gl().scr_flg[177], 0);
  // Darkened again between the two calls, so that a clear repeated on the second frame would be
  // seen.
  gl().scr_flg[59] = 1;
  r().disp_efe_ctrl(gl());
  EXPECT_EQ(gl().scr_flg[59], 1) << "only on the first frame";
}

TEST_F(TransitionTest, EndSwitchesPhaseAndChainsAFadeIn) {
  gl().gamPha = 5;
  gl().efe_end_next_pha = 40;
  r().efe_set(gl(), 14, 15, 0, 0, 0);
  EXPECT_EQ(run_to_end(), 30);
  EXPECT_EQ(gl().gamPha, 40);
  EXPECT_EQ(gl().efe_end_next_pha, -1);
  EXPECT_EQ(gl().efe_draw_flg, 13) << "a fade to black that switches phase fades in again";
  // These count frames, so the chained fade lasts 10 of them, against the 30 of the fade before
  // it.
  EXPECT_EQ(gl().efe_draw_time, 10);
  EXPECT_EQ(gl().efe_draw_st_time, 10);
  EXPECT_EQ(gl().efe_draw_spd, 0);

  // -1 marks a switch already made this frame: a second end does not enter it.
  r().efe_set(gl(), 3, 1, 2, 0, 0);
  EXPECT_EQ(run_to_end(), 2);
  EXPECT_EQ(gl().gamPha, 40);
  EXPECT_EQ(gl().efe_end_next_pha, -1);

  gl().efe_end_next_pha = 41;
  r().efe_set(gl(), 3, 1, 2, 0, 0);
  run_to_end();
  EXPECT_EQ(gl().gamPha, 41);
  EXPECT_EQ(gl().efe_draw_flg, 3 | 0x80) << "only kind 14 chains";
}

TEST_F(TransitionTest, ExitDialogAndWarpWaitsAtTheEnd) {
  // The dialog holds back what follows an end, not the end itself: the countdown runs out and the
  // kind gets its 0x80 mark, while the pending phase and warp stay as they were.
  gl().game_end_flg = 2;  // the exit dialog is up
  gl().efe_end_next_pha = 40;
  gl().efe_wait_pha = 1;
  r().efe_set(gl(), 14, 2, 0, 0, 0);
  EXPECT_EQ(run_to_end(), 4);
  EXPECT_EQ(gl().efe_draw_flg, 14 | 0x80);
  EXPECT_EQ(gl().efe_end_next_pha, 40) << "no phase change";
  EXPECT_EQ(gl().efe_wait_pha, 1) << "no warp step";

  // efe_wait_pha is still 1 from the blocked end above. Its steps are 1 for the closing iris, 2
  // for the map change, 3 for the opening iris and 0 when done.
  gl().game_end_flg = 0;
  gl().efe_end_next_pha = 0;
  gl().gamPha = 5;
  gl().efe_wait_worp_x = 12;
  gl().scr_hensu[hensu::kEndRequest] = end_req::kWarp;
  r().efe_set(gl(), 12, 2, 9999, 9999, 0);
  run_to_end();
  EXPECT_EQ(gl().efe_wait_pha, 2) << "closing iris over: the map change is due";
  EXPECT_EQ(gl().efe_wait_worp_x, -1);
  // Without a map change the held warp is placed and the iris opens again.
  gl().scr_hensu[hensu::kEndRequest] = end_req::kNone;
  gl().efe_wait_pha = 1;
  gl().efe_wait_worp_x = 12;
  r().efe_set(gl(), 12, 2, 9999, 9999, 0);
  run_to_end();
  EXPECT_EQ(gl().efe_wait_pha, 3) << "closing iris over: the opening iris runs";
  EXPECT_EQ(gl().efe_wait_worp_x, -1);
  // Kind 11 without the 0x80 bit: the opening iris is running, not ended.
  EXPECT_EQ(gl().efe_draw_flg, 11);

  // A pending phase and kind 14 would otherwise chain the fade-in of kind 13. Step 3 goes first
  // and clears the transition instead.
  gl().efe_wait_pha = 3;
  gl().efe_end_next_pha = 40;
  r().efe_set(gl(), 14, 2, 0, 0, 0);
  run_to_end();
  EXPECT_EQ(gl().efe_wait_pha, 0);
  EXPECT_EQ(gl().efe_draw_flg, 0) << "opening wipe over: the transition is cleared";
  EXPECT_EQ(gl().gamPha, 40) << "the phase still switches, without the fade-in";
}

TEST_F(TransitionTest, TimeZeroRunsOneFrame) {
  r().efe_set(gl(), 14, 0, 0, 0, 0);
  // Twice zero would be no frames at all. The length is raised to 1, which also gives the drawing
  // a divisor.
  EXPECT_EQ(gl().efe_draw_st_time, 1);
  const Drawn d = draw_after(0);  // drawn before the countdown: nothing divides by zero
  ASSERT_EQ(d.rects.size(), 1u);
  EXPECT_NEAR(d.cols[0].a, 0.0f, 1e-6);
  EXPECT_TRUE(r().disp_efe_ctrl(gl()));
  EXPECT_EQ(gl().scr_flg[59], 1);
  // A negative time is raised to one frame as well. These kinds stand for different ways of
  // drawing: flash, random strips, iris, sine hump, slides and zoom.
  for (int kind : {1, 4, 11, 17, 19, 21}) {
    r().efe_set(gl(), kind, -3, 0, 0, 0);
    draw_after(0);
    EXPECT_EQ(run_to_end(), 1) << "kind " << kind;
  }
}

TEST_F(TransitionTest, CountdownStopsAtZero) {
  EXPECT_FALSE(r().disp_efe_ctrl(gl()));  // nothing running
  EXPECT_EQ(gl().efe_draw_time, 0);
  r().efe_set(gl(), 13, 1, 0, 0, 0);
  run_to_end();
  // The ended kind is still in efe_draw_flg, so further calls have to heed its mark and leave the
  // counter at 0.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(r().disp_efe_ctrl(gl()));
  EXPECT_EQ(gl().efe_draw_time, 0);
}

// ---- effect slots and the 2D effect queue ------------------------------------------------

TEST_F(TransitionTest, EffectSlotCounters) {
  auto& sd = t.g().shared_data;
  sd.effect_req_cnt = 2;
  sd.efe_req_idx_start = 7;
  // -1, 200 and -5 name no slot and leave the count alone. Slots 3 and 4 take it from 2 to 0, and
  // slot 5 finds nothing left to subtract.
  r().efe_kill(-1);
  EXPECT_EQ(sd.effect_req_cnt, 2);
  r().efe_kill(200);  // no such slot
  r().efe_kill(-5);
  EXPECT_EQ(sd.effect_req_cnt, 2);
  r().efe_kill(3);
  r().efe_kill(4);
  r().efe_kill(5);
  EXPECT_EQ(sd.effect_req_cnt, 0) << "never below zero";
  sd.effect_req_cnt = 4;
  r().efe_all_reset(0, 0);
  EXPECT_EQ(sd.effect_req_cnt, 0);
  EXPECT_EQ(sd.efe_req_idx_start, 0);
}

TEST_F(TransitionTest, AStartedGameHasNothingQueued) {
  // A free entry has -1 in its first field, so the table must be filled at the start and not left
  // at zero.
  for (const auto& e : gl().draw_2d_req_efe_tbl) EXPECT_EQ(e[0], -1);
  const size_t before = r().efe_obj_list().size();
  r().draw_2d_req_draw_sub(gl(), 2);
  EXPECT_EQ(r().efe_obj_list().size(), before) << "no stray effect on the first pass";
}

TEST_F(TransitionTest, QueueFillsFreeEntriesAndDropsTheRest) {
  r().req_efe_idx = r().req_efe_idx2 = 3;
  r().draw_2d_req_init(gl());
  EXPECT_EQ(r().req_efe_idx, 0);
  EXPECT_EQ(r().req_efe_idx2, 0);
  for (const auto& e : gl().draw_2d_req_efe_tbl) EXPECT_EQ(e, (std::array<int32_t, 4>{-1, -1, -1, 0}));

  r().draw_2d_req(gl(), 435, 10, 20);  // Japanese: unchanged
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[0], (std::array<int32_t, 4>{435, 10, 20, 0}));
  // Pairs of effect and wait, closed by -1. A negative number is queued by its absolute value, so
  // -125 does not end the row and arrives as 125.
  const int32_t row[] = {-125, 0, 126, 10, -1};
  r().draw_2d_req_link(gl(), row, 30, 40);
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[1], (std::array<int32_t, 4>{125, 30, 40, 0}));
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[2], (std::array<int32_t, 4>{126, 30, 40, 10}));
  EXPECT_EQ(r().req_efe_idx, 2);

  gl().draw_2d_req_efe_tbl[1][0] = -1;  // a freed entry is reused first
  r().draw_2d_req(gl(), 7, 1, 2);
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[1][0], 7);
  // Entries 3 to 9 are free, so the twelve requests 100 to 111 find seven places: 106 lands in
  // entry 9, and 107 to 111 are dropped.
  for (int i = 0; i < 12; ++i) r().draw_2d_req(gl(), 100 + i, 0, 0);
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[9][0], 106);
  r().draw_2d_req_link(gl(), row, 0, 0);
  EXPECT_EQ(r().req_efe_idx, 2) << "a full queue drops the group's pairs";
}

TEST_F(TransitionTest, GroupQueuesItsRowAndThePlayerFiresEachAfterItsWait) {
  r().draw_2d_req_init(gl());
  // Numbers from 5100 on name groups: 5100 + n queues row n of this table, so the request below
  // unfolds row 0.
  const auto& row = Tables::anime_link_tbl[0];
  r().draw_2d_req(gl(), 5100, 30, 40);
  for (size_t i = 0; i + 1 < row.size() && row[i] != -1; i += 2)
    EXPECT_EQ(gl().draw_2d_req_efe_tbl[i / 2], (std::array<int32_t, 4>{std::abs(row[i]), 30, 40, row[i + 1]}));
  const int layer = r().cam_layer;
  r().draw_2d_req_draw(gl());
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[0][0], -1) << "no wait: started at once";
  // Waits run side by side: the second entry counts down in the same call that starts the first.
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[1][3], row[3] - 1) << "the next counts its wait down";
  EXPECT_EQ(r().cam_layer, layer);
  r().draw_2d_req(gl(), 5100 + static_cast<int>(Tables::anime_link_tbl.size()), 0, 0);
  EXPECT_EQ(gl().draw_2d_req_efe_tbl[2][0], -1) << "a group without a row queues nothing";
}

TEST_F(TransitionTest, DelayedEffectsFireAfterTheirDelay) {
  auto& tbl = gl().draw_2d_req_efe_tbl;
  for (auto& s : tbl) s = {-1, -1, -1, 0};
  // The first call takes this delay from 2 to 1, the second from 1 to 0, and the third finds 0,
  // fires and frees the entry.
  tbl[3] = {5100, 10, 20, 2};
  tbl[7] = {5101, 0, 0, 0};
  const int layer = r().cam_layer;
  r().draw_2d_req_draw_sub(gl(), 4);
  EXPECT_EQ(r().cam_layer, layer);
  EXPECT_EQ(tbl[7][0], -1) << "no delay: fired on the first call";
  EXPECT_EQ(tbl[3][3], 1);
  r().draw_2d_req_draw_sub(gl(), 4);
  EXPECT_EQ(tbl[3][0], 5100);
  r().draw_2d_req_draw_sub(gl(), 4);
  EXPECT_EQ(tbl[3][0], -1) << "delay 2 fires on the third call";
}

// The language is given when the game is built, so this test makes its own. 435 and 436 become 704
// and 705 on entering the queue, while 437 lies just past the swapped pair and stays.
TEST(TransitionQueue, EnglishSwapsTheTitledEffects) {
  TestGame t("en");
  t.start();
  Render& r = t.g().render;
  r.draw_2d_req_init(t.gl());
  r.draw_2d_req(t.gl(), 435, 0, 0);
  r.draw_2d_req(t.gl(), 436, 0, 0);
  r.draw_2d_req(t.gl(), 437, 0, 0);
  EXPECT_EQ(t.gl().draw_2d_req_efe_tbl[0][0], 704);
  EXPECT_EQ(t.gl().draw_2d_req_efe_tbl[1][0], 705);
  EXPECT_EQ(t.gl().draw_2d_req_efe_tbl[2][0], 437);
}

}  // namespace
