// The 2D request pipeline: runs and sub-meshes, layers, the material cache,
// the vertex routines and the limits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/core.h"
#include "render/render.h"
#include "support/test_game.h"

namespace {

class PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    auto tex = [](int w, int h) {
      auto x = std::make_shared<plat::Texture>();
      x->width = w;
      x->height = h;
      x->pixels.assign(static_cast<size_t>(w * h * 4), 255);
      return x;
    };
    r().tex_tbl[3] = tex(64, 32);
    r().tex_tbl[4] = tex(16, 16);
    r().tex_tbl[198] = tex(256, 256);
    r().req_init();
    r().g2d_req_init(1.0f);
  }
  Render& r() { return t.g().render; }

  // A request of kind flg (1 textured) on texture tno, 3 or 4 points.
  void req(int flg, int tno, int vcnt = 4) {
    int i = r().req_alloc();
    ASSERT_GE(i, 0);
    r().set_vert(r().req_vert[i], 0, 0, 10, 0, 10, 10, 0, 10);
    r().req_col[i].fill(plat::Color(1, 1, 1, 1));
    r().req_vcnt[i] = vcnt;
    r().req_flg[i] = flg;
    r().req_tno[i] = tno;
    ++r().req_cnt;
  }
  const plat::MeshRenderer& layer(int n) { return *r().gobj2d_tbl[n]->renderer; }

  TestGame t;
};

TEST_F(PipelineTest, RunsSplitOnFlagsAndOnTheTextureOfTexturedRequests) {
  req(0, 3);
  req(0, 4);  // plain: the texture slot does not matter
  req(1, 3);
  req(1, 4);
  req(1, 3);
  req(0x11, 3);  // additive textured
  r().req_flush(1);
  const auto& m = layer(1);
  ASSERT_EQ(m.mesh->submeshes.size(), 5u);
  ASSERT_EQ(m.materials.size(), 5u);
  EXPECT_EQ(m.materials[0]->shader, "db0bi0");
  EXPECT_EQ(m.materials[1]->shader, "db0bi1co0");
  EXPECT_EQ(m.materials[1], m.materials[3]) << "texture A, B, A: the first and last run share the cached material";
  EXPECT_NE(m.materials[1], m.materials[2]);
  EXPECT_EQ(m.materials[4]->shader, "db1bi1co0");
  EXPECT_EQ(m.materials[2]->texture, r().tex_tbl[4]);
  EXPECT_EQ(m.mesh->submeshes[0].indices.size(), 12u);
  EXPECT_EQ(r().mtl_tcnt[0], 12);
  EXPECT_EQ(r().mtl_s[0], 0x2000000);
  EXPECT_EQ(r().req_mtl[5], 4);
  EXPECT_EQ(m.mesh->verts2d.size(), 24u);
  EXPECT_EQ(r().cam_layer, 2);
}

TEST_F(PipelineTest, GlyphRunsUseTheGlyphShader) {
  req(1, 198);
  r().req_flush(1);
  EXPECT_EQ(layer(1).materials[0]->shader, "db0bi1co1");
}

TEST_F(PipelineTest, TriangleThenQuadIndices) {
  req(0, 0, 3);
  req(0, 0, 4);
  r().req_flush(1);
  const auto idx = plat::mesh_indices(layer(1).mesh->submeshes.at(0));
  EXPECT_EQ(idx, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 5, 6, 3}));
  EXPECT_EQ(layer(1).mesh->verts2d.size(), 7u);
  EXPECT_EQ(layer(1).mesh->submeshes[0].depth, 0.f) << "the run's first request's number";
}

TEST_F(PipelineTest, ARunQueuedWholeBetweenTrianglesMovesDownWithItsRun) {
  // Triangle, a run of two quads of the same kind, triangle: one plain run
  // whose gaps close around the block, then a quad after them.
  req(0, 0, 3);
  const int first = r().req_alloc_run(2);
  ASSERT_EQ(first, 1);
  for (int k = 0; k < 2; ++k) {
    r().set_vert(r().req_vert[first + k], 0, 0, 1, 0, 1, 1, 0, 1);
    r().req_col[first + k].fill(plat::Color(0, 1, 0, 1));
  }
  r().req_end_run(2, 0, 0);
  req(0, 0, 3);
  req(1, 3);
  r().req_flush(1);
  const plat::Mesh& m = *layer(1).mesh;
  ASSERT_EQ(m.submeshes.size(), 2u);
  EXPECT_EQ(plat::mesh_indices(m.submeshes[0]),
            (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 5, 6, 3, 7, 8, 9, 9, 10, 7, 11, 12, 13}));
  EXPECT_EQ(plat::mesh_indices(m.submeshes[1]), (std::vector<uint32_t>{14, 15, 16, 16, 17, 14}));
  EXPECT_EQ(m.submeshes[1].indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0})) << "counted from the run's first vertex";
  ASSERT_EQ(m.verts2d.size(), 18u);
  EXPECT_EQ(m.verts2d[3].pos, glm::vec2(0, 0)) << "the block's first corner, moved down by one";
  EXPECT_EQ(m.verts2d[10].color.color(), plat::Color(0, 1, 0, 1));
  EXPECT_EQ(m.verts2d[11].color.color(), plat::Color(1, 1, 1, 1)) << "the second triangle";
  EXPECT_EQ(m.submeshes[0].depth, 0.f);
  EXPECT_EQ(m.submeshes[1].depth, 4.f) << "the quad after them: request 4";
}

TEST_F(PipelineTest, EmptyFlushKeepsTheLayerAndA3DObjectAdvancesIt) {
  r().req_flush(1);
  EXPECT_EQ(r().cam_layer, 1);
  r().req_end();
  EXPECT_EQ(r().end_cam_layer, 1);
  r().g3d_req_cnt = 1;
  r().req_flush(1);
  EXPECT_EQ(r().cam_layer, 2);
  r().g2d_req_init(1.0f);
  req(0, 0);
  r().req_flush(1);
  r().req_end();
  EXPECT_EQ(r().end_cam_layer, 2);
  EXPECT_TRUE(r().gcam_tbl[2]->active);
  EXPECT_FALSE(r().gcam_tbl[3]->active);
  EXPECT_EQ(r().gobj2d_tbl[2]->layer, 2);
  EXPECT_EQ(r().gcam_tbl[2]->camera->culling_mask, 1u << 2);
  EXPECT_EQ(r().gcam_tbl[0], nullptr);
  r().req_init();
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(r().gcam_tbl[i]->active) << i;
}

TEST_F(PipelineTest, PassesPastSevenFullLayersDropNoQuadButAnEighthLayerHasNoRoom) {
  // Seven layers of 5,001 quads (more than 35,000 in the pass), the second
  // one split into 501 runs: each layer grows, every quad is drawn.
  for (int l = 1; l <= 7; ++l) {
    if (l > 1) r().g2d_req_init(1.0f);
    for (int i = 0; i < 5001; ++i) req(l == 2 && i <= 500 ? (i % 2 ? 0x10 : 0) : 0, 0);
    r().req_flush(1);
  }
  EXPECT_EQ(r().req_refused, 0);
  for (int l = 1; l <= 7; ++l) {
    const plat::Mesh& m = *layer(l).mesh;
    ASSERT_EQ(m.verts2d.size(), 4u * 5001) << "layer " << l;
    size_t indices = 0;
    for (const auto& sub : m.submeshes) indices += sub.indices.size();
    EXPECT_EQ(indices, 6u * 5001) << "layer " << l;
    EXPECT_EQ(m.submeshes.back().depth, l == 2 ? 500.f : 0.f) << "layer " << l;
  }
  EXPECT_EQ(Pipeline2D::req_depth(4999), 4999.f);
  EXPECT_EQ(Pipeline2D::req_depth(5000), 4999.f) << "past the camera's range the depth stays at its end";
  EXPECT_EQ(layer(2).mesh->submeshes.size(), 501u);
  EXPECT_EQ(layer(2).materials.size(), 501u);

  // An eighth layer has nowhere to go.
  EXPECT_EQ(r().cam_layer, 8);
  r().g2d_req_init(1.0f);
  EXPECT_EQ(r().req_alloc(), -1);
  r().req_flush(1);
  EXPECT_EQ(r().req_refused, 1);
}

TEST_F(PipelineTest, ALayerRebuiltWithOtherRunsGetsTheirIndices) {
  // Frame by frame the runs of a layer change length, number, place and
  // kind; each run's list keeps what it can and still draws its own
  // vertices. A run of n > 0 quads is on a sheet (3 and 4 in turn); -n is a
  // plain run, a triangle then n quads, whose list is no run of quads'.
  const std::vector<std::vector<int>> frames = {{3, 2},     {3, 2}, {2, 3}, {2, 3, 1}, {4},    {2, 3, 1},
                                                {3, 2, 1},  {4, 2}, {3, 2}, {-2, 3},   {2, 3}, {-1, 2},
                                                {3, 1, 2}};
  for (size_t f = 0; f < frames.size(); ++f) {
    const auto& runs = frames[f];
    r().req_init();
    r().g2d_req_init(1.0f);
    for (size_t k = 0; k < runs.size(); ++k) {
      if (runs[k] < 0) req(0, 0, 3);
      for (int q = 0; q < std::abs(runs[k]); ++q) req(runs[k] < 0 ? 0 : 1, k % 2 ? 4 : 3);
    }
    r().req_flush(1);
    const plat::Mesh& m = *layer(1).mesh;
    ASSERT_EQ(m.submeshes.size(), runs.size()) << "frame " << f;
    uint32_t base = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
      std::vector<uint32_t> want;
      if (runs[k] < 0) want = {base, base + 1, base + 2}, base += 3;
      for (int q = 0; q < std::abs(runs[k]); ++q, base += 4)
        want.insert(want.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
      EXPECT_EQ(plat::mesh_indices(m.submeshes[k]), want) << "frame " << f << ", run " << k << " of " << runs.size();
    }
    EXPECT_EQ(m.verts2d.size(), base) << "frame " << f;
  }
}

TEST_F(PipelineTest, RunsReservedAtOnceJoinTheRequestsAroundThem) {
  req(1, 3);  // one request of sheet 3
  const int first = r().req_alloc_run(3);
  ASSERT_EQ(first, 1);
  Pipeline2D::RunBox box = r().run_box(3);  // 64 x 32
  for (int k = 0; k < 3; ++k) {
    const int i = first + k;
    box.vert(r().req_vert[i], 10.f * k, 0, 10.f * k + 8, 0, 10.f * k + 8, 4, 10.f * k, 4);
    r().req_uv[i] = box.coords_of(16, 8, 16, 8, k == 2 ? 1 : 0);
    r().req_col[i].fill(plat::Color(1, 1, 1, 1));
  }
  r().req_end_run(3, 1, 3);
  EXPECT_EQ(r().req_cnt, 4);
  EXPECT_EQ(r().req_kind(3).flg, 1);
  EXPECT_EQ(r().req_kind(3).tno, 3);
  EXPECT_EQ(r().req_kind(3).vcnt, 4);
  const int second = r().req_alloc_run(2);  // another sheet
  for (int k = 0; k < 2; ++k) {
    box.vert(r().req_vert[second + k], 0, 0, 1, 0, 1, 1, 0, 1);
    r().req_col[second + k].fill(plat::Color(1, 1, 1, 1));
  }
  r().req_end_run(2, 1, 4);
  req(0, 0);  // a plain one after them
  r().req_flush(1);

  const plat::Mesh& m = *layer(1).mesh;
  ASSERT_EQ(m.submeshes.size(), 3u) << "sheet 3 (the request and the run), sheet 4, plain";
  EXPECT_EQ(m.submeshes[0].indices.size(), 24u);
  EXPECT_EQ(m.submeshes[1].indices.size(), 12u);
  ASSERT_EQ(m.verts2d.size(), 28u);
  EXPECT_EQ(m.verts2d[4 * 2 + 1].pos, glm::vec2(18, 0));
  EXPECT_EQ(m.submeshes[1].depth, 4.f) << "the second sheet's run starts at request 4";
  EXPECT_FLOAT_EQ(m.verts2d[4 * 1].uv.x, 16.f / 64);
  EXPECT_FLOAT_EQ(m.verts2d[4 * 1].uv.y, 1 - 8.f / 32);
  EXPECT_FLOAT_EQ(m.verts2d[4 * 3].uv.x, 32.f / 64) << "mirrored";
  EXPECT_EQ(m.verts2d[4 * 6].uv, glm::vec2(0, 0)) << "a plain request has no coordinates";
  EXPECT_EQ(r().mtl_tno[1], 4) << "the second sheet's run";

  // With no layer bound a run has nowhere to go.
  r().g2d_req_init(1.0f);
  for (int l = 3; l <= 8; ++l) {
    req(0, 0);
    r().req_flush(1);
    r().g2d_req_init(1.0f);
  }
  const auto refused = r().req_refused;
  EXPECT_EQ(r().req_alloc_run(4), -1);
  EXPECT_EQ(r().req_refused, refused + 4);
}

TEST_F(PipelineTest, ReservedRunsOfEveryLengthGetTheirKindAndEveryIndex) {
  // Lengths on both sides of the two quads the index writer takes at once,
  // each run on its own sheet (so each is one sub-mesh), after one request
  // that sets every later run's first corner off a multiple of eight. The
  // runs' requests keep no entries of their own: the entry after a run
  // still holds what the layer's room was made with.
  const std::vector<int> lengths = {1, 2, 7, 8, 9, 16, 17, 3};
  req(0, 0);
  for (size_t k = 0; k < lengths.size(); ++k) {
    const int n = lengths[k], tno = k % 2 ? 4 : 3;
    const int first = r().req_alloc_run(n);
    ASSERT_GE(first, 0);
    for (int i = first; i < first + n; ++i) {
      r().set_vert(r().req_vert[i], 0, 0, 1, 0, 1, 1, 0, 1);
      r().req_col[i].fill(plat::Color(1, 1, 1, 1));
    }
    const int after = first + n;
    const int32_t flg_after = r().req_flg[after], tno_after = r().req_tno[after];
    r().req_end_run(n, 1, tno);
    for (int i = first; i < first + n; ++i) {
      const Pipeline2D::RequestKind q = r().req_kind(i);
      ASSERT_EQ(q.flg, 1) << "run " << k << " request " << i;
      ASSERT_EQ(q.tno, tno) << "run " << k << " request " << i;
      ASSERT_EQ(q.vcnt, 4) << "run " << k << " request " << i;
    }
    EXPECT_EQ(r().req_flg[after], flg_after);
    EXPECT_EQ(r().req_tno[after], tno_after);
  }
  EXPECT_EQ(r().req_kind(0).flg, 0) << "the request queued alone";
  r().req_flush(1);
  const plat::Mesh& m = *layer(1).mesh;
  ASSERT_EQ(m.submeshes.size(), lengths.size() + 1);
  uint32_t base = 4;
  for (size_t k = 0; k < lengths.size(); ++k) {
    std::vector<uint32_t> want;
    for (int q = 0; q < lengths[k]; ++q, base += 4)
      want.insert(want.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    EXPECT_EQ(plat::mesh_indices(m.submeshes[k + 1]), want) << "run of " << lengths[k];
    EXPECT_EQ(r().mtl_tno[k + 1], k % 2 ? 4 : 3) << "run of " << lengths[k];
  }
}

TEST_F(PipelineTest, RequestsQueuedBeforeAnotherLayerIsBoundGoWithIt) {
  req(0, 0);
  req(1, 3);
  r().cam_layer = 2;  // bound anew without a flush
  r().g2d_req_init(1.0f);
  req(0, 0);
  r().req_flush(1);
  const plat::Mesh& m = *layer(2).mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  EXPECT_EQ(m.verts2d[4].pos, glm::vec2(0, 0));
  ASSERT_EQ(m.submeshes.size(), 3u);
  EXPECT_EQ(m.submeshes[1].depth, 1.f);
}

TEST_F(PipelineTest, MaterialKeysAndShaderNames) {
  EXPECT_EQ(Pipeline2D::shader_name(0, 1, 0, 1), "zw0db1bi0");
  EXPECT_EQ(Pipeline2D::shader_name(1, 0, 1, 1), "db0bi1co1");
  EXPECT_EQ(r().loadMaterial(0, 1, 0, 0, 0, 0, 0), nullptr) << "only back-face culling is provided";
  EXPECT_EQ(r().loadMaterial(0, 1, 0, 1, 0, 0, 1), nullptr) << "no lit 2D shader";
  auto a = r().makeMaterial(0, 1, 0, 1, 1, 0, 0, 3, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(r().mtl_dict.count((10 + 1000 + 10000) * 1000LL + 3), 1u);
  EXPECT_EQ(r().makeMaterial(0, 1, 0, 1, 1, 0, 0, 3, 0), a);
  auto b = r().makeMaterial(0, 1, 0, 1, 1, 0, 0, 3, 1);  // reset: rebuilt in the same entry
  EXPECT_NE(b, a);
  EXPECT_EQ(r().mtl_idx, 1);
  // A reloaded slot's picture is picked up by the cached material.
  auto fresh = std::make_shared<plat::Texture>();
  r().tex_tbl[3] = fresh;
  EXPECT_EQ(r().makeMaterial(0, 1, 0, 1, 1, 0, 0, 3, 0)->texture, fresh);
}

TEST_F(PipelineTest, TextureCoordinatesWithInsetAndMirror) {
  std::array<glm::vec2, 4> uv{};
  r().set_pofs(0.5f);
  r().set_uv(uv, 3, 8, 4, 16, 8, 1);
  const float uL = 8.5f / 64, uR = 23.5f / 64, vT = 1 - 4.5f / 32, vB = 1 - 11.5f / 32;
  EXPECT_FLOAT_EQ(uv[0].x, uR);
  EXPECT_FLOAT_EQ(uv[0].y, vT);
  EXPECT_FLOAT_EQ(uv[1].x, uL);
  EXPECT_FLOAT_EQ(uv[2].x, uL);
  EXPECT_FLOAT_EQ(uv[2].y, vB);
  EXPECT_FLOAT_EQ(uv[3].x, uR);
  r().set_uv(uv, 150, 0, 0, 8, 8, 0);  // an empty slot gives no coordinates, not a division by zero
  EXPECT_EQ(uv[1], glm::vec2(0, 0));
}

TEST_F(PipelineTest, ARunBoxFollowsTheSheetInItsSlot) {
  EXPECT_FLOAT_EQ(r().run_box(3).iw, 1.f / 64);
  EXPECT_FLOAT_EQ(r().run_box(3).ih, 1.f / 32);
  // Another sheet in the slot, of another size: the box takes its size.
  auto wide = std::make_shared<plat::Texture>();
  wide->width = 128;
  wide->height = 16;
  r().tex_tbl[3] = wide;
  EXPECT_FLOAT_EQ(r().run_box(3).iw, 1.f / 128);
  EXPECT_FLOAT_EQ(r().run_box(3).ih, 1.f / 16);
  r().tex_tbl[3].reset();
  EXPECT_FALSE(r().run_box(3).sheet) << "an empty slot";
  EXPECT_EQ(r().run_box(3).coords_of(0, 0, 8, 8, 0)[2], glm::vec2(0, 0));
}

TEST_F(PipelineTest, ALayersRunsKeepOrTakeTheirMaterialsFrameByFrame) {
  // Sheets per run, frame by frame: the same runs, then sheet 4's slot
  // given another texture, one run, three runs (the third new to the layer).
  const std::vector<std::vector<int>> frames = {{3, 4}, {3, 4}, {3, 4}, {4}, {3, 4, 3}};
  for (size_t f = 0; f < frames.size(); ++f) {
    if (f == 2) {
      auto other = std::make_shared<plat::Texture>();
      other->width = other->height = 16;
      r().tex_tbl[4] = other;
    }
    r().req_init();
    r().g2d_req_init(1.0f);
    for (int tno : frames[f]) req(1, tno);
    r().req_flush(1);
    const plat::MeshRenderer& l = layer(1);
    ASSERT_EQ(l.materials.size(), frames[f].size()) << "frame " << f;
    for (size_t k = 0; k < frames[f].size(); ++k) {
      ASSERT_TRUE(l.materials[k]) << "frame " << f << ", run " << k;
      EXPECT_EQ(l.materials[k]->texture, r().texture_at(frames[f][k])) << "frame " << f << ", run " << k;
      EXPECT_EQ(l.materials[k]->shader, "db0bi1co0");
    }
  }
  EXPECT_EQ(layer(1).materials[0], layer(1).materials[2]) << "sheet 3 twice: the cache's one material";
}

TEST_F(PipelineTest, VerticesTakeTheDrawOffsetAndTurnAnticlockwise) {
  t.g().core.draw_ofx = 88;
  std::array<glm::vec2, 4> v{};
  r().set_vert(v, 0, 0, 10, 0, 10, 10, 0, 10);
  EXPECT_EQ(v[1], glm::vec2(98, 0));
  r().roll_vert(v, 90, 0, 0);
  // (10, 0) from the centre turns to (0, -10): up the screen, anticlockwise.
  EXPECT_NEAR(v[1].x, 88, 1e-4);
  EXPECT_NEAR(v[1].y, -10, 1e-4);
}

TEST(LayerCameraTest, LetterboxOfAWideDevice) {
  TestGame t("ja", 2400, 1080);
  t.start();
  Render& r = t.g().render;
  ASSERT_EQ(t.g().core.screen_width, 1136);
  r.req_init();
  r.g2d_req_init(1.0f);
  EXPECT_FLOAT_EQ(r.view_scale, 1.6875f);
  const plat::Camera& c = *r.gcam_tbl[1]->camera;
  EXPECT_FLOAT_EQ(c.px, 241.5f);
  EXPECT_FLOAT_EQ(c.pw, 1917.f);
  EXPECT_FLOAT_EQ(c.ph, 1080.f);
  EXPECT_FLOAT_EQ(c.orthographic_size, 320.f);
  EXPECT_EQ(r.gcam_tbl[1]->transform.position, glm::vec3(568.5f, 320.5f, 5000.f));
  EXPECT_EQ(c.depth, 1.f);
  r.g2d_req_init(2.0f);
  EXPECT_FLOAT_EQ(c.orthographic_size, 160.f);
  // The main camera itself draws nothing.
  EXPECT_EQ(t.platform.scene().find("MainCamera")->camera->culling_mask, 0u);
}

}  // namespace
