// Drawing primitives: the textured quad with its clipping, plain and gradient
// fills with the full-screen widening, lines, triangles, the integer families
// and the refusals (bad texture slots, empty slots, the request limit).
#include <gtest/gtest.h>

#include <cmath>

#include "core/core.h"
#include "field/field_state.h"
#include "render/render.h"
#include "support/mesh_expect.h"
#include "support/test_game.h"

namespace {

plat::TextureRef make_tex(int w, int h) {
  auto x = std::make_shared<plat::Texture>();
  x->width = w;
  x->height = h;
  x->pixels.assign(static_cast<size_t>(w * h * 4), 255);
  return x;
}

class PrimTest : public ::testing::Test {
 protected:
  explicit PrimTest(int pw = 960, int ph = 640) : t("ja", pw, ph) {}
  void SetUp() override {
    t.start();
    r().tex_tbl[3] = make_tex(64, 32);
    begin();
  }
  void begin() {
    r().req_init();
    r().g2d_req_init(1.0f);
  }
  Render& r() { return t.g().render; }
  SHARED_DATA& sd() { return t.g().shared_data; }
  const plat::MeshRenderer& flush() {
    r().req_flush(1);
    return *r().gobj2d_tbl[r().cam_layer - 1]->renderer;
  }
  void clip(int x, int y, int w, int h) {
    r().clip_x = x;
    r().clip_y = y;
    r().clip_w = w;
    r().clip_h = h;
  }
  void image(float x, float y, float w, float sx, int hanten, float roll = 0) {
    const plat::Color c(1, 1, 1, 1);
    r().drawImage(3, x, y, 0, 0, w, 16, sx, sx, roll, w / 2, 8, c, c, c, c, 0, hanten);
  }
  TestGame t;
};

class PrimWideTest : public PrimTest {
 protected:
  PrimWideTest() : PrimTest(2272, 1280) {}
};

// A 32 x 16 source drawn against the clip rectangle (100, 0)-(300, 640).
TEST_F(PrimTest, DrawImageClipsTheSourceSoTheVisiblePixelsStayPut) {
  struct Case {
    const char* name;
    float x, sx;
    int hanten;
    float left, right, u_left, u_right;  // screen x and u at points 0 and 1
  };
  const Case cases[] = {
      // left edge, scale 2: (100 - 90) / 2 = 5 source pixels go
      {"left", 90, 2, 0, 100, 154, 5 / 64.f, 32 / 64.f},
      // mirrored: the cut comes off the source's right end
      {"left mirrored", 90, 2, 1, 100, 154, 27 / 64.f, 0},
      {"right", 280, 1, 0, 280, 300, 0, 20 / 64.f},
      // mirrored: the removed 12 pixels come off the source's left end
      {"right mirrored", 280, 1, 1, 280, 300, 32 / 64.f, 12 / 64.f},
  };
  clip(100, 0, 200, 640);
  for (const Case& c : cases) image(c.x, 10, 32, c.sx, c.hanten);
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 16u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].name);
    const Case& c = cases[i];
    expect_vert(m, 4 * i, c.left, 10);
    expect_vert(m, 4 * i + 1, c.right, 10);
    EXPECT_NEAR(m.verts2d[4 * i].uv.x, c.u_left, 1e-6);
    EXPECT_NEAR(m.verts2d[4 * i + 1].uv.x, c.u_right, 1e-6);
    EXPECT_NEAR(m.verts2d[4 * i].uv.y, 1.f, 1e-6);
    EXPECT_NEAR(m.verts2d[4 * i + 2].uv.y, 0.5f, 1e-6);
  }
  EXPECT_EQ(m.submeshes.size(), 1u);
}

TEST_F(PrimTest, DrawImageOutsideTheClipQueuesNothingButATurnedQuadIsNeverClipped) {
  clip(100, 100, 10, 10);
  image(300, 300, 32, 1, 0);
  EXPECT_EQ(r().req_cnt, 0);
  // A 32 x 16 quad at (100, 100) turned 90 degrees clockwise about its centre (116, 108).
  image(100, 100, 32, 1, 0, 90);
  const auto& mr = flush();
  const auto& m = *mr.mesh;
  ASSERT_EQ(m.verts2d.size(), 4u);
  expect_vert(m, 0, 124, 92);   // top-left went to the top right
  expect_vert(m, 1, 124, 124);  // top-right went to the bottom right
  expect_vert(m, 2, 108, 124);
  expect_vert(m, 3, 108, 92);
  EXPECT_NEAR(m.verts2d[1].uv.x, 0.5f, 1e-6) << "the whole source";
  EXPECT_EQ(mr.materials.at(0)->shader, "db0bi1co0");
  EXPECT_EQ(mr.materials.at(0)->texture, r().tex_tbl[3]);
}

TEST_F(PrimTest, BadOrEmptyTextureSlotsQueueNothingAndAFullLayerGrows) {
  const plat::Color c(1, 1, 1, 1);
  for (int tno : {-5, 200, 4 /* empty */}) r().drawImage(tno, 0, 0, 0, 0, 8, 8, 1, 1, 0, 0, 0, c, c, c, c, 0, 0);
  r().drawAtPointMapBuff_Write(-1, 0, 0, 0, 0, 8, 8, 0);
  r().java__drawImageNum(300, 0, 0);
  sd().all_img[7] = -1;
  r().java__drawImageNum(7, 0, 0);
  r()._drawImage(200 + 1471, 0, 0);
  EXPECT_EQ(r().req_cnt, 0);

  for (int i = 0; i < 5000; ++i) r().fillRect(0.f, 0.f, 1.f, 1.f, 0);
  ASSERT_EQ(r().req_cnt, 5000);
  const int64_t refused = r().req_refused;
  image(0, 0, 8, 1, 0);
  r().drawLine(0, 0, 5, 5);
  r().fillTriangle(0, 0, 1, 0, 1, 1, 0, c, c, c);
  EXPECT_EQ(r().req_cnt, 5003) << "past its first 5000 requests the layer grows";
  EXPECT_EQ(r().req_refused, refused);
  EXPECT_EQ(r().req_vcnt[5002], 3);
}

// The sheet writer queues, piece by piece, what drawAtPointMapBuff_Write
// queues: the same corners, coordinates, colours and kinds, bit for bit,
// clipped or not, under the doubling switches and the offsets.
TEST_F(PrimTest, SheetWriterQueuesWhatTheMapBlitQueues) {
  struct Piece {
    int x, y, u, v, w, h;
  };
  const Piece pieces[] = {{100, 100, 0, 0, 60, 60},   {-30, 40, 8, 4, 60, 60}, {930, 600, 0, 0, 60, 60},
                          {200, -50, 16, 8, 60, 60},  {2000, 10, 0, 0, 60, 60}, {5, 5, 3, 2, 17, 9}};
  clip(0, 0, 960, 640);
  r().set_draw_pofs(0.25f);
  r().pofs = 0.5f;
  t.g().core.draw_ofx = 7;
  sd().sys_2d_ofs_x = 3;
  for (int bai = 0; bai < 2; ++bai) {
    t.g().core.draw_pos_bai_flg = bai;
    t.g().core.draw_cut_bai_flg = bai;
    begin();
    for (const Piece& p : pieces) r().drawAtPointMapBuff_Write(3, p.x, p.y, p.u, p.v, p.w, p.h, 1);
    const plat::Mesh want = *flush().mesh;
    ASSERT_GE(want.verts2d.size(), 12u);
    begin();
    const Primitives2D::SheetWriter w = r().sheet_writer(3);
    ASSERT_TRUE(w.ok());
    for (const Piece& p : pieces) w.put(p.x, p.y, p.u, p.v, p.w, p.h);
    const plat::MeshRenderer& got = flush();
    SCOPED_TRACE(bai);
    EXPECT_TRUE(got.mesh->verts2d == want.verts2d);
    EXPECT_EQ(got.mesh->submeshes.size(), want.submeshes.size());
  }
  EXPECT_FALSE(r().sheet_writer(-1).ok());
  EXPECT_FALSE(r().sheet_writer(4).ok()) << "an empty slot";
}

TEST_F(PrimWideTest, FullScreenFillsCoverTheSideBars) {
  ASSERT_EQ(t.g().core.screen_ofx, 88);
  r().fillRectRGB(0, 0, 960, 640, 0x80000000u, 0, 0);
  r().fillRectRGB(0, 0, 960, 639, 0xFF102030u, 0, 0);  // not exactly full screen: not widened
  r()._setColor(0x00FF00);
  r()._fillRect(0, 0, 960, 640);
  const auto& mr = flush();
  const auto& m = *mr.mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 0, 0, 0);
  expect_vert(m, 2, 1136, 640);
  expect_col(m, 0, {0, 0, 0, 128 / 255.f});
  expect_vert(m, 4, 88, 0);
  expect_vert(m, 6, 1048, 639);
  expect_col(m, 4, {16 / 255.f, 32 / 255.f, 48 / 255.f, 1});
  expect_vert(m, 8, 0, 0);
  expect_vert(m, 10, 1136, 640);
  expect_col(m, 11, {0, 1, 0, 1});
  ASSERT_EQ(mr.materials.size(), 1u) << "plain fills of equal flags share one run";
  EXPECT_EQ(mr.materials[0]->shader, "db0bi0");
}

TEST_F(PrimTest, AdditiveFillsAndGradients) {
  sd().alpha_mode = 1;
  r().fillRectRGB(10, 10, 20, 20, 0x80000000u, 0, 0);
  r().fillRectGradationRGB(0, 0, 10, 10, 0xFF0000, 0x0000FF, 100, 50, 1);
  sd().alpha_mode = 0;
  r().fill_gradation(0, 0, 10, 10, 0xFF0000, 0x0000FF, 100, 50, Def::SPR_BLEND_NORMAL, 0);
  // Held additive for one call, then back to normal.
  const int32_t col[1] = {0x00FF00};
  r().drawPoly_col(0, 0, 4, 4, 0, col, 1, 2);
  EXPECT_EQ(sd().alpha_mode, 0);
  r().fillRectPoly(0, 0, 0, 4, 4, 0x0000FF, 1);
  r().fillRectPoly(0, 0, 0, 4, 4, 0x0000FF, 3);  // neither half nor additive: nothing

  const auto& mr = flush();
  const auto& m = *mr.mesh;
  ASSERT_EQ(m.verts2d.size(), 20u);
  expect_col(m, 0, {0, 0, 0, 128 / 255.f});
  const plat::Color a(1, 0, 0, 1), b(0, 0, 1, 0.5f);
  // vec 1: left points the first colour, right points the second
  expect_col(m, 4, a);
  expect_col(m, 5, b);
  expect_col(m, 6, b);
  expect_col(m, 7, a);
  // vec 0: top points the first colour, bottom points the second
  expect_col(m, 8, a);
  expect_col(m, 9, a);
  expect_col(m, 10, b);
  expect_col(m, 11, b);
  expect_col(m, 12, {0, 1, 0, 1});
  expect_col(m, 16, {0, 0, 1, 128 / 255.f});
  ASSERT_EQ(mr.materials.size(), 4u);
  EXPECT_EQ(mr.materials[0]->shader, "db1bi0");
  EXPECT_EQ(mr.materials[1]->shader, "db0bi0");
  EXPECT_EQ(mr.materials[2]->shader, "db1bi0");
  EXPECT_EQ(mr.materials[3]->shader, "db0bi0");
}

TEST_F(PrimTest, FillRectIsCutToTheClipAndDropsWhenOutside) {
  clip(100, 100, 50, 50);
  r()._setColor(0xFFFFFF);
  r().fillRect(0.f, 0.f, 20.f, 20.f, 0);
  EXPECT_EQ(r().req_cnt, 0);
  r().fillRect(90.f, 120.f, 100.f, 100.f, 0);
  r().clip_enable_flg = false;
  r().fillRect(0.f, 0.f, 20.f, 20.f, 0);
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 8u);
  expect_vert(m, 0, 100, 120);
  expect_vert(m, 2, 150, 150);
  expect_vert(m, 6, 20, 20);
}

TEST_F(PrimTest, LinesAreQuadsTurnedTowardsTheirEnd) {
  const plat::Color c(1, 0, 0, 1);
  r().drawLine(0.f, 0.f, 10.f, 0.f, c);
  r().drawLine(0.f, 0.f, 0.f, 10.f, c);  // turned -90 degrees about (0.5, 0.5)
  r().drawLine(0.f, 10.f, 10.f, 10.f, c, 3.f, 0);
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 0, 0, 0);
  expect_vert(m, 1, 11.4f, 0);
  expect_vert(m, 2, 11.4f, 1);
  expect_vert(m, 3, 0, 1);
  expect_vert(m, 4, 1, 0);
  expect_vert(m, 5, 1, 11.4f);
  expect_vert(m, 6, 0, 11.4f);
  expect_vert(m, 7, 0, 0);
  // thickness 3: centred on the row of the end points
  expect_vert(m, 8, 0, 9);
  expect_vert(m, 10, 11.4f, 12);
  EXPECT_EQ(m.verts2d[1].uv, glm::vec2(0, 0)) << "plain requests carry no texture coordinates";
}

TEST_F(PrimTest, OutlinesTrianglesAndTheCurrentColour) {
  r().setColor(0x10, 0x20, 0x30, 0);
  EXPECT_FLOAT_EQ(r().req_col2_a, 1.f) << "the four-value form is always opaque";
  r().setColor(0xFF0000, 0x80);
  EXPECT_FLOAT_EQ(r().req_col2_a, 128 / 255.f);
  r().__setColor(t.gl(), 0x00FF00);
  EXPECT_EQ(sd().now_col, 0x00FF00);

  r().drawRect(10, 20, 30, 40);
  const plat::Color c0(1, 0, 0, 1), c1(0, 1, 0, 1), c2(0, 0, 1, 1);
  r().fillTriangle(0, 0, 10, 0, 0, 10, Def::SPR_BLEND_ADD, c0, c1, c2);
  r().drawTriangle(0, 0, 10, 0, 0, 10, 0, c0);
  const auto& mr = flush();
  const auto& m = *mr.mesh;
  ASSERT_EQ(m.verts2d.size(), 16u + 3u + 12u);
  expect_vert(m, 0, 10, 20);        // top edge
  expect_vert(m, 4, 10, 60);        // bottom edge
  expect_vert(m, 8, 11, 20);        // left edge, turned down about (10.5, 20.5)
  expect_vert(m, 9, 11, 61.4f);
  expect_vert(m, 12, 41, 20);       // right edge
  expect_col(m, 0, {0, 1, 0, 1});
  expect_vert(m, 16, 0, 0);
  expect_vert(m, 18, 0, 10);
  expect_col(m, 17, c1);
  ASSERT_EQ(mr.materials.size(), 3u);
  EXPECT_EQ(mr.materials[1]->shader, "db1bi0") << "an additive triangle";
  EXPECT_EQ(plat::mesh_indices(m.submeshes[1]), (std::vector<uint32_t>{16, 17, 18}));
}

TEST_F(PrimTest, WidenDoubleAndOffsetOfTheIntegerOperations) {
  t.g().core.draw_pos_bai_flg = 1;
  sd().sys_2d_ofs_x = 5;
  sd().sys_2d_ofs_y = 7;
  r()._setColor(0xFFFFFF);
  r()._fillRect(10, 20, 30, 40);
  r().fillRect_half(10, 20, 30, 40, 50);  // no conversion
  const auto& m = *flush().mesh;
  expect_vert(m, 0, 25, 47);
  expect_vert(m, 2, 85, 127);
  expect_vert(m, 4, 10, 20);
  EXPECT_NEAR(plat::vertex_color(m, 4).a, 0.5f, 0.5 / 255 + 1e-6);
}

TEST_F(PrimTest, IntegerFamilies) {
  // spr_rotate2 turns with the 16.16 sine table, truncating each product.
  int32_t p[2] = {10, 0};
  r().spr_rotate2(90, 0, 0, p);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 10);
  int32_t q[2] = {10, 0};
  r().spr_rotate(90, 0, 0, q);
  EXPECT_EQ(q[1], -10);

  // A quarter arc from 0 to 89 is five chords ending at 90 degrees.
  r().drawCirclePoly(100, 50, 200, 200, 0, 0xFFFFFF, 0, 89);
  EXPECT_EQ(r().req_cnt, 5);
  r().fillCirclePoly(100, 50, 200, 200, 0, 0xFFFFFF, 0, 89, 1);
  EXPECT_EQ(r().req_cnt, 10);
  r().fillCirclePoly2(10, 10, 0, 0, 0, 0x000000, 0x140000, 0, 360, 2);
  EXPECT_EQ(r().req_cnt, 30);
  // Sweeps of many turns are cut short instead of looping for ever.
  r().drawCirclePoly(10, 10, 0, 0, 0, 0xFFFFFF, 0, 2000000000);
  EXPECT_EQ(r().req_cnt, 30 + 41);

  const auto& m = *flush().mesh;
  // Chords join whole-pixel points of the ellipse: (300, 200) to (295, 215)
  // first, (230, 247) to (200, 250) last; a line is 1.4 longer than its chord.
  auto len = [&](size_t v) { return glm::length(m.verts2d[v + 1].pos - m.verts2d[v].pos); };
  EXPECT_NEAR(len(0), std::sqrt(25.f + 225.f) + 1.4f, 1e-3);
  EXPECT_NEAR(len(16), std::sqrt(900.f + 9.f) + 1.4f, 1e-3);
  // the fan's first triangle: the two arc points, then the centre
  expect_vert(m, 20, 300, 200);
  expect_vert(m, 21, 295, 215);
  expect_vert(m, 22, 200, 200);
  // fan triangles of the second call are half transparent (flag 1)
  EXPECT_NEAR(plat::vertex_color(m, 20).a, 0.5f, 0.5 / 255 + 1e-6);
  // fillCirclePoly2: triangle k in col + k * (col2 - col) / 20, additive and opaque
  const size_t tri19 = 20 + 5 * 3 + 19 * 3;
  EXPECT_NEAR(plat::vertex_color(m, tri19).r, 19 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(plat::vertex_color(m, tri19).a, 1.f);
}

TEST_F(PrimTest, RampsAreBandsOfEqualColour) {
  // 3 rows from black to 0x0A0000: 0, 5, 10 in red.
  r().gradation(t.gl(), 0, 0, 10, 3, 0x000000, 0x0A0000);
  EXPECT_EQ(r().req_cnt, 3);
  // One row: no division by zero, the first colour.
  r().gradation(t.gl(), 0, 0, 10, 1, 0x112233, 0xFFFFFF);
  r().gradationV(t.gl(), 0, 0, 0, 5, 0, 0xFFFFFF);  // nothing
  // Equal colours merge into one band.
  r().gradationV(t.gl(), 0, 0, 50, 5, 0x101010, 0x101010);
  EXPECT_EQ(r().req_cnt, 5);
  // 10 rows in bands of 10 / 3 = 3 rows: 4 bands, the last one row high.
  r().fillRectGradationY(t.gl(), 0, 0, 10, 10, 0, 0xFFFFFF, 3);
  EXPECT_EQ(r().req_cnt, 9);
  r().fillRectGradationY(t.gl(), 0, 0, 10, 4, 0, 0xFFFFFF, -1);
  EXPECT_EQ(r().req_cnt, 13);
  const auto& m = *flush().mesh;
  EXPECT_NEAR(plat::vertex_color(m, 4).r, 5 / 255.f, 1e-6);
  expect_vert(m, 8, 0, 2);
  expect_col(m, 12, {0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 1});
  expect_vert(m, 18, 50, 5);
  expect_vert(m, 4 * 8 + 2, 10, 10);
  expect_vert(m, 4 * 8 + 0, 0, 9);
}

TEST_F(PrimTest, ImageNumbersAndMapCells) {
  GameLib& gl = t.gl();
  sd().all_img[3] = 3;
  r().java__drawImageNum(3, 10, 20);
  // pattern 5: a 16 x 8 cut of image slot 3, drawn through the 200+ numbers
  gl.all_idx[5] = 3;
  gl.all_ptn[20] = 8, gl.all_ptn[21] = 4, gl.all_ptn[22] = 16, gl.all_ptn[23] = 8;
  EXPECT_EQ(r().ptn_getWidth(205), 16);
  EXPECT_EQ(r().ptn_getHeight(3), 32);
  r()._drawImage(205, 0, 0, 200, 100, 50, 80);
  // map cells: 4 per row, 8 pixels each; cell 5 is column 1, row 1
  sd().map_write_texture = 3;
  gl.fs().map_cel_line_x = 4;
  gl.fs().map_cel_size = 8;
  r().drawImageNum(gl, 5, 0, 0);
  r().drawImageNum(gl, 256, 0, 0);
  gl.fs().map_cel_line_x = 0;
  r().drawImageNum(gl, 5, 0, 0);  // no geometry yet: nothing, no division by zero
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 2, 74, 52);
  expect_vert(m, 6, 32, 8);
  expect_col(m, 4, {0.8f, 0.8f, 0.8f, 0.5f});
  EXPECT_NEAR(m.verts2d[4].uv.x, 8 / 64.f, 1e-6);
  EXPECT_NEAR(m.verts2d[8].uv.x, 8 / 64.f, 1e-6);
  EXPECT_NEAR(m.verts2d[8].uv.y, 1 - 8 / 32.f, 1e-6);
}

}  // namespace
