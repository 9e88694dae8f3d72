// Pattern and sprite drawing: turn and mirror modes, alpha modes and sprite
// flags, clipping of patterns, digits, doubling and offsets, map cells, and
// the refusals of unknown patterns and slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "core/core.h"
#include "field/field_state.h"
#include "render/asset_fixture.h"
#include "render/render.h"
#include "support/mesh_expect.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class SpriteTest : public ::testing::Test {
 protected:
  static constexpr int kSlot = 52;  // the system sheet's slot
  void SetUp() override {
    t.start();
    auto tex = std::make_shared<plat::Texture>();
    tex->width = 64;
    tex->height = 32;
    tex->pixels.assign(64 * 32 * 4, 255);
    r().tex_tbl[kSlot] = tex;
    sd().all_img[kSlot] = kSlot;
    gl().img_type_tbl[kSlot] = 1;
    // digits 0..9: 6 x 8 cells along the top row; pattern 20: (8, 4, 20, 10)
    for (int d = 0; d < 10; ++d) ptn(d, kSlot, d * 6, 0, 6, 8);
    ptn(20, kSlot, 8, 4, 20, 10);
    r().req_init();
    r().g2d_req_init(1.0f);
  }
  void ptn(int p, int slot, int x, int y, int w, int h) {
    gl().all_idx[static_cast<size_t>(p)] = static_cast<int16_t>(slot);
    int16_t* v = &gl().all_ptn[static_cast<size_t>(4 * p)];
    v[0] = static_cast<int16_t>(x), v[1] = static_cast<int16_t>(y), v[2] = static_cast<int16_t>(w),
    v[3] = static_cast<int16_t>(h);
  }
  Render& r() { return t.g().render; }
  GameLib& gl() { return t.gl(); }
  SHARED_DATA& sd() { return t.g().shared_data; }
  const plat::MeshRenderer& flush() {
    r().req_flush(1);
    return *r().gobj2d_tbl[r().cam_layer - 1]->renderer;
  }
  TestGame t;
};

constexpr float kUL = 8 / 64.f, kUR = 28 / 64.f;  // pattern 20's u range

TEST_F(SpriteTest, TransModesTurnAndMirrorAndLeaveTheMirrorSwitchOff) {
  struct Case {
    int mode;
    int8_t preset;  // sprite_hanten_flg before the draw
    float x0, y0;   // point 0 after the turn about the centre (110, 105)
    bool mirrored;
  };
  const Case cases[] = {
      {0, 0, 100, 100, false}, {1, 0, 115, 95, false},  {2, 0, 120, 110, false}, {3, 0, 105, 115, false},
      {4, 0, 100, 100, true},  {5, 0, 115, 95, true},   {6, 0, 120, 110, true},  {7, 0, 105, 115, true},
      {9, 0, 100, 100, false}, {0, 1, 100, 100, true},  // modes 0..3 keep a mirror the caller set
  };
  for (const Case& c : cases) {
    gl().trans_mode = static_cast<int16_t>(c.mode);
    sd().sprite_hanten_flg = c.preset;
    r().draw_ptn_sub(gl(), 20, 100, 100, 100, 100, 0);
    EXPECT_EQ(sd().sprite_hanten_flg, 0) << "mode " << c.mode;
  }
  gl().trans_mode = 0;
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 4 * std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "mode " << cases[i].mode << " preset " << int(cases[i].preset));
    expect_vert(m, 4 * i, cases[i].x0, cases[i].y0);
    EXPECT_NEAR(m.verts2d[4 * i].uv.x, cases[i].mirrored ? kUR : kUL, 1e-6);
    EXPECT_NEAR(m.verts2d[4 * i].uv.y, 1 - 4 / 32.f, 1e-6);
  }
}

TEST_F(SpriteTest, AlphaModesGiveOpacityAndSpriteFlags) {
  gl().draw_req_alpha = 30;
  struct Case {
    int alpha_flg;
    plat::Color col;
  };
  const Case cases[] = {
      {0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0.5f}}, {2, {1, 1, 1, 1}}, {4, {0.3f, 0.3f, 0.3f, 1}}, {5, {1, 1, 1, 0.3f}},
      {3, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) r().draw_ptn_sub(gl(), 20, 0, 0, 100, 100, c.alpha_flg);
  const auto& mr = flush();
  for (size_t i = 0; i < std::size(cases); ++i) expect_col(*mr.mesh, 4 * i + 2, cases[i].col);
  // runs: {0, 1} normal, {2} additive, {4} darkened, {5, 3} normal
  ASSERT_EQ(mr.materials.size(), 4u);
  EXPECT_EQ(mr.materials[0]->shader, "db0bi1co0");
  EXPECT_EQ(mr.materials[1]->shader, "db1bi1co0");
  EXPECT_EQ(r().mtl_flg[1], 0x11);
  EXPECT_EQ(r().mtl_flg[2], 0x2001);
  EXPECT_EQ(mr.materials[2]->shader, "db0bi1co0");
}

TEST_F(SpriteTest, SpriteRequestFormsAndTheirFlags) {
  // fractional zoom: below full opacity the flag passes as it is (no additive blend)
  r().SprReqSubF(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 0.5f, 2.f, 0, 0, 4096, 50, 100);
  r().SprReqSubF(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 1.f, 1.f, 0, 0, 4096, 100, 100);
  r().SprReqSubRGB(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 1.f, 1.f, 0, 0, 4096, 100, 0x336699);
  r().SprReqSubRGB(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 1.f, 1.f, 0, 0, 8192, 50, 0x336699);
  // cutx -1: the whole texture; SprReq ignores turn and flag
  r().SprReq(kSlot, 0, 0, -1, 0, 0, 0, 0, 0, 50, 50, 90, 0, 4096);
  // gradient: full opacity makes both ends opaque; 8192 darkens both
  r().SprReqSubGrad(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 8192, 100, 40, 100, 50);
  r().SprReqSubGrad(kSlot, 0, 0, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0, 60, 40, 100, 50);
  r().SprReqSub(-1, 0, 0, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0, 100, 100);  // -1: nothing
  EXPECT_EQ(r().req_cnt, 7);
  const auto& mr = flush();
  const auto& m = *mr.mesh;
  expect_vert(m, 2, 10, 20);
  EXPECT_EQ(r().mtl_flg[0], 4096 | 1);
  EXPECT_EQ(mr.materials[0]->shader, "db0bi1co0");
  expect_col(m, 0, {1, 1, 1, 0.5f});
  EXPECT_EQ(mr.materials[1]->shader, "db1bi1co0") << "requests 1 and 2 are both additive";
  expect_col(m, 8, {0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1});
  EXPECT_EQ(r().mtl_flg[2], 8192 | 1);
  expect_col(m, 12, {0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 0.5f});
  expect_vert(m, 16, 0, 0);
  expect_vert(m, 18, 32, 16);
  EXPECT_NEAR(m.verts2d[18].uv.x, 1.f, 1e-6);
  expect_col(m, 20, {0.3f, 0.3f, 0.3f, 1});
  expect_col(m, 23, {0.3f, 0.3f, 0.3f, 1});
  expect_col(m, 24, {1, 1, 1, 0.6f});
  expect_col(m, 27, {0.5f, 0.5f, 0.5f, 0.4f});
}

TEST_F(SpriteTest, ClippedPatternsShowTheirFirstColumnsAtTheClippedPosition) {
  r().draw_ptn_clip(gl(), 20, 100, 100, 105, 0, 10, 640);
  r().draw_ptn_clip(gl(), 20, 100, 100, 300, 0, 10, 640);  // wholly outside: nothing
  // the sub2 form grows the pattern's rectangle and turns it
  r().draw_ptn_sub2(gl(), 20, 0, 0, 100, 100, 0, 100, 100, 2, 0, -4, 0, 0, 0);
  // centred horizontally on x: 200 - 150 * 20 / 200 = 185
  r().draw_ptn_center(gl(), 20, 200, 0, 150, 100, 100, 100);
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 0, 105, 100);
  expect_vert(m, 2, 115, 110);
  EXPECT_NEAR(m.verts2d[0].uv.x, kUL, 1e-6);
  EXPECT_NEAR(m.verts2d[1].uv.x, 18 / 64.f, 1e-6);
  expect_vert(m, 6, 16, 10);
  EXPECT_NEAR(m.verts2d[4].uv.x, 10 / 64.f, 1e-6);
  expect_vert(m, 8, 185, 0);
  expect_vert(m, 9, 215, 0);
}

TEST_F(SpriteTest, DigitsRightToLeftWithLeadingZeros) {
  struct Case {
    int32_t data;
    int zketa;
    const char* digits;  // left to right
  };
  const Case cases[] = {{7, 3, "007"}, {1234, 0, "1234"}, {-5, 0, "5"}, {INT32_MIN, 0, "2147483648"}, {0, 0, "0"}};
  for (const Case& c : cases) {
    r().req_init();
    r().g2d_req_init(1.0f);
    r().draw_kazu(gl(), c.data, c.zketa, 500, 50);
    const auto& m = *flush().mesh;
    const size_t n = std::strlen(c.digits);
    ASSERT_EQ(m.verts2d.size(), 4 * n) << c.data;
    for (size_t k = 0; k < n; ++k) {
      // request k is the k-th digit from the right, 14 pixels apart at 46 %
      const int d = c.digits[n - 1 - k] - '0';
      expect_vert(m, 4 * k, 500.f - 14.f * static_cast<float>(k), 50);
      EXPECT_NEAR(m.verts2d[4 * k].uv.x, d * 6 / 64.f, 1e-6) << c.data << " digit " << k;
    }
    EXPECT_NEAR(m.verts2d[1].pos.x - m.verts2d[0].pos.x, 6 * 0.46f, 1e-4);
  }

  r().req_init();
  r().g2d_req_init(1.0f);
  r().draw_kazu_img_sub(gl(), 42, 0, 100, 0, 200, 100, 0, 0, 20);  // own step and scale
  gl().draw_req_alpha = 40;
  r().draw_kazu_img(gl(), 3, 0, 0, 0, 0, 4);  // size row 4: 100 %, alpha mode 5
  r().draw_kazu_img(gl(), 3, 0, 0, 0, 6, 0);  // no such colour
  r().draw_kazu_img(gl(), 3, 0, 0, 0, 0, 5);  // no such size
  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 4, 80, 0);
  expect_vert(m, 5, 92, 0);
  expect_vert(m, 9, 6, 0);
  EXPECT_FLOAT_EQ(plat::vertex_color(m, 8).a, 0.4f);
}

TEST_F(SpriteTest, UnknownPatternsSlotsAndTypesDrawNothing) {
  ptn(21, 300, 0, 0, 4, 4);   // slot outside the image table
  ptn(22, 53, 0, 0, 4, 4);    // empty slot of type 1
  sd().all_img[53] = -1;
  gl().img_type_tbl[53] = 1;
  sd().all_img[54] = kSlot;   // filled, type 0
  gl().img_type_tbl[54] = 0;
  ptn(23, 54, 0, 0, 4, 4);
  sd().all_img[55] = kSlot;   // filled, type 2 (the 3D quad draw, without effect)
  gl().img_type_tbl[55] = 2;
  ptn(24, 55, 0, 0, 4, 4);

  for (int p : {-1, 1471, 21, 22, 23}) r().draw_ptn_sub(gl(), p, 0, 0, 100, 100, 0);
  gl().trans_mode = 5;
  sd().sprite_hanten_flg = 1;
  r().draw_ptn_sub(gl(), 24, 0, 0, 100, 100, 0);
  EXPECT_EQ(sd().sprite_hanten_flg, 0);
  gl().trans_mode = 0;
  r().draw_ptn_trans(gl(), 24, 0, 0, 4, 100);
  EXPECT_EQ(gl().trans_mode, 0);
  r().draw_ptn_img(gl(), 20, 0, 0, 77);
  r().draw_ptn_img_scale(gl(), 20, 0, 0, -3, 100, 0);
  r().IdrawImageNumCut(300, 0, 0, 0, 0, 4, 4);
  r().draw_ptn_sub_old(gl(), 1471, 0, 0, kSlot, 100);
  r().draw_ptn_sub2(gl(), 22, 0, 0, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(r().req_cnt, 0);
  // the sub2 forms and the old form do not look at the type
  r().draw_ptn_sub2(gl(), 23, 0, 0, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r().draw_ptn_sub2f(gl(), 23, 0, 0, 1.f, 1.f, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r().draw_ptn_sub_old(gl(), 20, 0, 0, 54, 100);
  EXPECT_EQ(r().req_cnt, 3);
  EXPECT_EQ(r().ptn_getWidth(200 + 22), 0) << "a pattern of an empty slot measures 0";
}

TEST_F(SpriteTest, DoublingOffsetsHalfScaleAndMapCells) {
  t.g().core.draw_pos_bai_flg = 1;
  t.g().core.draw_cut_bai_flg = 1;
  sd().sys_2d_ofs_x = 5;
  sd().sys_2d_ofs_y = 7;
  // position (10, 20) doubled plus the offset; cut (4, 2, 8, 4) doubled
  r().SprReqSub(kSlot, 10, 20, 4, 2, 8, 4, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  t.g().core.draw_pos_bai_flg = 0;
  t.g().core.draw_cut_bai_flg = 0;
  sd().sys_2d_ofs_x = sd().sys_2d_ofs_y = 0;

  // half scale, turned by trans_mode mod 4 (5 -> 90 degrees), mirror left alone
  r().chr_draw_scale_half_flg = 1;
  gl().trans_mode = 5;
  r().IdrawImageNumCut(kSlot, 100, 100, 8, 4, 20, 10);
  gl().trans_mode = 0;
  r().chr_draw_scale_half_flg = 0;

  // map cells: 4 per row, 8 pixels square; cell 5 is column 1, row 1
  sd().map_write_texture = kSlot;
  gl().fs().map_cel_line_x = 4;
  gl().fs().map_cel_size = 8;
  sd().offwidth = 3;
  r().id_drawImageNum(gl(), 5, 0, 0);
  r().id_drawImageNum(gl(), 256, 0, 0);
  r().drawAtPointMapBuff_Write_id(-1, 0, 0, 0, 0, 8, 8, 1);
  gl().fs().map_cel_line_x = 0;
  r().id_drawImageNum(gl(), 5, 0, 0);

  const auto& m = *flush().mesh;
  ASSERT_EQ(m.verts2d.size(), 12u);
  expect_vert(m, 0, 25, 47);
  expect_vert(m, 2, 41, 55);
  EXPECT_NEAR(m.verts2d[0].uv.x, 8 / 64.f, 1e-6);
  EXPECT_NEAR(m.verts2d[1].uv.x, 24 / 64.f, 1e-6);
  // a 10 x 5 quad turned clockwise about (105, 102.5)
  expect_vert(m, 4, 107.5f, 97.5f);
  expect_vert(m, 6, 102.5f, 107.5f);
  EXPECT_NEAR(m.verts2d[4].uv.x, kUL, 1e-6);
  expect_vert(m, 8, 3, 0);
  expect_vert(m, 10, 11, 8);
  EXPECT_NEAR(m.verts2d[8].uv.x, 8 / 64.f, 1e-6);
  EXPECT_NEAR(m.verts2d[8].uv.y, 1 - 8 / 32.f, 1e-6);
}

TEST_F(SpriteTest, NumberWidthsAndDigitTexts) {
  EXPECT_EQ(r().kazu_str_width_get(1234, 0, 0, 10), 40);
  EXPECT_EQ(r().kazu_str_width_get(7, 3, 0, 10), 30);
  EXPECT_EQ(r().kazu_str_width_get(-123, 0, 0, 10), 10) << "kept: a negative number counts one digit";
  if (!r().tex_font_res[0]) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(r().kazu_str_width_get(-123, 0, 1, -1), r().str_getWidth("３")) << "the digit's absolute value";

  // "2", then "1" to its left, then "-" to the left of the 1
  r().draw_kazu_str(gl(), -12, 0, 300, 10);
  const auto& q = r().font_str_req_dict;
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].code, U'2');
  EXPECT_EQ(q[1].code, U'1');
  EXPECT_EQ(q[2].code, U'-');
  EXPECT_GT(q[0].pos.x, q[1].pos.x);
  EXPECT_GT(q[1].pos.x, q[2].pos.x);
  EXPECT_EQ(r().req_cnt, 3);
}

// Portrait 9 lives past the 1,471-pattern store; drawing it must read its own
// range, and loading it must leave the battle background from 1316 alone.
TEST(SpritePortraitTest, APortraitPastTheStoreDrawsAndTheBattleBackgroundKeepsItsPatterns) {
  AssetFolder assets;
  for (const char* f : {"set1_009", "set_052"}) assets.sheet(f);
  TestGame t;
  t.platform.resources().set_root(assets.path());
  t.start();
  Render& r = t.g().render;
  GameLib& gl = t.gl();
  const Tables& tb = t.g().tables;
  const int first = tb.bup_num_tbl[8][0];  // portrait 9's row
  ASSERT_GE(first + 52, SheetStore::kPtnStore) << "portrait 9 is expected past the store";

  r.image_ptn_set_name_png(gl, "set", 32, tb.btbg02_ptn, 1316, 52, 120);
  std::array<std::array<int, 4>, 6> bg{};
  for (int p = 1316; p < 1322; ++p)
    ASSERT_TRUE(r.ptn_rect(p, bg[p - 1316][0], bg[p - 1316][1], bg[p - 1316][2], bg[p - 1316][3]));
  r.image_ptn_set_name_png(gl, "set1", 4, tb.bup09_ptn, first, 9, 120);
  for (int p = 1316; p < 1322; ++p) {
    std::array<int, 4> now{};
    EXPECT_EQ(r.ptn_img(p), 32) << p;
    ASSERT_TRUE(r.ptn_rect(p, now[0], now[1], now[2], now[3]));
    EXPECT_EQ(now, bg[p - 1316]) << p;
  }

  // The last pattern of portrait 9 and the background's first, one request each.
  r.req_init();
  r.g2d_req_init(1.0f);
  r.draw_ptn_sub(gl, first + 52, 100, 100, 100, 100, 0);
  r.draw_ptn_sub(gl, 1316, 0, 0, 100, 100, 0);
  ASSERT_EQ(r.req_cnt, 2);
  r.req_flush(1);
  const plat::MeshRenderer& mr = *r.gobj2d_tbl[r.cam_layer - 1]->renderer;
  const plat::Mesh& m = *mr.mesh;
  ASSERT_EQ(m.verts2d.size(), 8u);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, u0 = 1e9f;
  for (size_t k = 0; k < 4; ++k) {
    x0 = std::min(x0, m.verts2d[k].pos.x), x1 = std::max(x1, m.verts2d[k].pos.x);
    y0 = std::min(y0, m.verts2d[k].pos.y), y1 = std::max(y1, m.verts2d[k].pos.y);
    u0 = std::min(u0, m.verts2d[k].uv.x);
  }
  int px, py, pw, ph;
  ASSERT_TRUE(r.ptn_rect(first + 52, px, py, pw, ph));
  EXPECT_NEAR(x1 - x0, pw, 1e-3);
  EXPECT_NEAR(y1 - y0, ph, 1e-3);
  EXPECT_NEAR(u0, static_cast<float>(px) / static_cast<float>(r.tex_getWidth(4)), 1e-6);
  ASSERT_EQ(mr.materials.size(), 2u);
  EXPECT_EQ(mr.materials[0]->texture, r.tex_tbl[4]);
  EXPECT_EQ(mr.materials[1]->texture, r.tex_tbl[32]);
}

}  // namespace
