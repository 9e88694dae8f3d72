// The field's views and layers: the scroll step, narrow areas, the follow
// switches, and the tile blits of one recorded frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class FieldViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    f().gctrl_gchr_init(gl());
    f().gchr_init(gl());
    gl().ss().scr_msg_idx = -1;  // no message: the field is not held
    gl().fs().map_cel_size = 60;
    gl().fs().map_put_size_x = 16;
    gl().fs().map_put_size_y = 11;
    gl().fs().map_size_x = 40;
    gl().fs().map_size_y = 30;
    gl().scr_hensu[hensu::kViewCount] = 0;
    gl().scr_hensu[hensu::kControlledMember] = 0;
    gl().fs().plyIdx = 0;
    gl().fs().gchr_x[0] = 600;
    gl().fs().gchr_y[0] = 600;
    t.g().tables.cel_move_cnt = 4;
    f().map_view_setup(gl());
  }
  Field& f() { return t.g().field; }
  GameLib& gl() { return t.gl(); }
  TestGame t;
};

TEST_F(FieldViewTest, LoaderLayoutCoversTheScreenWithOneOrTwoViews) {
  EXPECT_EQ(gl().fs().scr_put_size_x, 16);
  EXPECT_EQ(gl().fs().scr_put_size_y, 11);
  EXPECT_EQ(gl().fs().scr_put_dot_size_x, 960);
  EXPECT_EQ(gl().fs().scr_max_x, 2400);
  gl().scr_hensu[hensu::kViewCount] = 1;
  f().map_view_setup(gl());
  EXPECT_EQ(gl().fs().v2_scr_put_size_x[0], 8);
  EXPECT_EQ(gl().fs().v2_scr_put_size_y[1], 11);
  EXPECT_EQ(gl().fs().v2_scr_put_dot_size_x[1], 480);
  EXPECT_EQ(gl().fs().v2_scr_ofs_x[1], 480);
  EXPECT_EQ(f().v2_chr_view_chk(gl(), 1), 1);
  gl().scr_hensu[hensu::kViewCount] = 0;
  EXPECT_EQ(f().v2_chr_view_chk(gl(), 1), -1) << "viewport 1 counts only while two are active";
}

TEST_F(FieldViewTest, ScrollStepSnapsOnBigJumpsAndOtherwiseStepsByTheCellRate) {
  struct Case {
    int cel, from, target, vehicle, lock_snap, expect;
  };
  const Case cases[] = {
      {4, 0, 301, 0, 0, 301},    // more than 300 px away: one step
      {4, 0, 300, 0, 0, 15},     // 300 px: approached at 60 / 4 px
      {6, 0, 300, 0, 0, 10},     // six frames per cell: 10 px
      {4, 0, 300, 1, 0, 30},     // riding: twice the step
      {6, 0, 300, 1, 0, 20},
      {4, 0, 10, 0, 0, 10},      // closer than one step: lands on it
      {4, 0, 300, 0, 2, 300},    // the snap counter places the view at once
  };
  for (const Case& c : cases) {
    t.g().tables.cel_move_cnt = static_cast<int16_t>(c.cel);
    gl().scr_flg[flg::kVehicle] = static_cast<int8_t>(c.vehicle);
    gl().fs().next_sroll_init = c.lock_snap;
    gl().fs().scr_x = c.from;
    gl().fs().scr_y = 0;
    gl().fs().scr_now_x = c.target;
    gl().fs().scr_now_y = 0;
    gl().map_rewrite_flg = 1;
    ASSERT_TRUE(f().scroll_step(gl(), 0));
    EXPECT_EQ(gl().fs().scr_x, c.expect) << "cel " << c.cel << " target " << c.target << " ride " << c.vehicle;
  }
  EXPECT_EQ(gl().fs().next_sroll_init, 1) << "each snapped step counts the snap counter down";
  gl().fs().scr_x = -9999;
  gl().fs().next_sroll_init = 0;
  gl().fs().scr_now_x = 120;
  f().scroll_step(gl(), 0);
  EXPECT_EQ(gl().fs().scr_x, 120) << "a view not yet placed snaps";
}

TEST_F(FieldViewTest, FollowTargetClampsCentresNarrowAreasAndMayIgnoreTheLimits) {
  // An ordinary follow: the character's cell in the middle, clamped at the map's left.
  f().gctrl_scroll_map(gl(), 60, 600, 0, 0, 960, 640, 0);
  EXPECT_EQ(gl().fs().scr_now_x, 0);
  EXPECT_EQ(gl().fs().scr_now_y, 600 + 30 - 320);
  // An area 600 px wide in a 960-px view is centred: min - 180.
  gl().fs().scr_min_x = 1200;
  gl().fs().scr_max_x = 1800;
  f().gctrl_scroll_map(gl(), 1500, 600, 0, 0, 960, 640, 0);
  EXPECT_EQ(gl().fs().scr_now_x, 1200 - 180);
  // Exactly as wide as the view: treated as narrow, offset 0.
  gl().fs().scr_max_x = 1200 + 960;
  f().gctrl_scroll_map(gl(), 1500, 600, 0, 0, 960, 640, 0);
  EXPECT_EQ(gl().fs().scr_now_x, 1200);
  // With the limits off the view follows past them.
  gl().fs().scr_min_x = 0;
  gl().fs().scr_max_x = 2400;
  gl().scr_flg[flg::kFieldEntryClear] = 1;
  f().gctrl_scroll_map(gl(), 60, 600, 0, 0, 960, 640, 0);
  EXPECT_EQ(gl().fs().scr_now_x, 60 + 30 - 480);
}

TEST_F(FieldViewTest, ChangingTheFollowedCharacterSnapsTheNextSteps) {
  gl().fs().next_sroll_init = 0;
  gl().fs().gchr_x[5] = 1500;
  gl().fs().gchr_y[5] = 900;
  f().gctrl_char_view_change(gl(), 5);
  EXPECT_EQ(gl().scr_hensu[hensu::kViewChars], 5);
  EXPECT_EQ(gl().fs().next_sroll_init, 5);
  // Two views, neither following the character: only the counter moves.
  gl().scr_hensu[hensu::kViewCount] = 1;
  gl().scr_hensu[hensu::kViewChars] = 0;
  gl().scr_hensu[hensu::kViewChars + 1] = 1;
  f().gctrl_char_view_change(gl(), 7);
  EXPECT_EQ(gl().fs().next_sroll_init, 10);
}

TEST_F(FieldViewTest, ViewDataKeepsItsLayoutWhileThePartyStandsApart) {
  gl().scr_hensu[hensu::kPlayerActions] = 0x800;
  gl().fs().map_continue_flg = 0;
  gl().fs().gchr_x[3] = 333;
  f().gctrl_v2_scr_data_set(gl(), 0, 3, 10, 10, 2, 2, 120, 120);
  EXPECT_EQ(gl().scr_hensu[hensu::kViewChars], 0) << "the followed character stays";
  EXPECT_EQ(gl().fs().v2_scr_put_size_x[0], 16);
  EXPECT_EQ(gl().fs().v2_scr_x[0], 333) << "the scroll position still moves onto the character";
}

// ---- one recorded frame of tile blits ------------------------------------------------------

class MapBlitTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    auto tex = std::make_shared<plat::Texture>();
    tex->width = 1020;
    tex->height = 1020;
    tex->pixels.assign(static_cast<size_t>(1020 * 1020 * 4), 255);
    t.g().render.tex_tbl[50] = tex;
    t.g().render.tex_tbl[51] = tex;
    t.g().shared_data.all_img[50] = 50;
    t.g().shared_data.all_img[51] = 51;
    for (auto& col : gl().fs().map_data_put) col.fill(7);
    for (auto& col : gl().fs().map_ex_data) col.fill(-1);
    for (auto& col : gl().fs().map_ex2_data) col.fill(-1);
    gl().scr_hensu[hensu::kFieldMap] = 2;
    gl().fs().null_parts_map_num = 2;
    f().map_blit_log = &log;
  }
  std::vector<MapDraw::MapBlit> pass(int p, int sx, int sy) {
    log.clear();
    gl().fs().scr_x = sx;
    gl().fs().scr_y = sy;
    f().gctrl_map_write(gl(), 0, 0, 0, sx, sy, 16, 11, p);
    return log;
  }
  std::vector<MapDraw::MapBlit> log;
};

TEST_F(MapBlitTest, SubCellScrollCutsTheFirstAndLastColumns) {
  const auto b = pass(0, 35, 0);
  std::vector<MapDraw::MapBlit> row0;
  for (const auto& x : b)
    if (x.y == 0) row0.push_back(x);
  ASSERT_EQ(row0.size(), 17u);
  EXPECT_EQ(row0[0].x, 0);
  EXPECT_EQ(row0[0].u, 35);
  EXPECT_EQ(row0[0].w, 25);
  for (size_t i = 1; i < 16; ++i) {
    EXPECT_EQ(row0[i].x, 25 + 60 * static_cast<int>(i - 1));
    EXPECT_EQ(row0[i].w, 60);
    EXPECT_EQ(row0[i].u, 0);
  }
  EXPECT_EQ(row0[16].w, 35);
  EXPECT_EQ(row0[16].x, 925);
}

TEST_F(MapBlitTest, EmptyAndOutOfLimitCellsShowTheFillerOnTheBaseAndNothingAbove) {
  gl().fs().map_data_put[1][0] = 0xFFFF;
  gl().fs().scr_min_x = 0;
  auto b = pass(0, -60, 0);  // a centred narrow area: the column left of the map shows too
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0].x, 0);
  EXPECT_EQ(b[0].tile, WorldTables::map_null_parts_idx_tbl[2]) << "left of the limits: no out-of-map tile, the filler";
  bool empty_cell_filled = false;
  for (const auto& x : b)
    if (x.x == 120 && x.y == 0) empty_cell_filled = x.tile == WorldTables::map_null_parts_idx_tbl[2];
  EXPECT_TRUE(empty_cell_filled);
  EXPECT_TRUE(pass(2, 0, 0).empty()) << "an empty upper layer draws nothing";
}

TEST_F(MapBlitTest, CoveringUpperTilesDrawAfterTheCharacters) {
  const int cover = WorldTables::map_kabuse_start_tbl[2] * 17;
  gl().fs().map_ex_data[0][0] = static_cast<int16_t>(cover - 1);
  gl().fs().map_ex_data[1][0] = static_cast<int16_t>(cover);
  const auto below = pass(2, 0, 0);
  const auto above = pass(1, 0, 0);
  ASSERT_EQ(below.size(), 1u);
  ASSERT_EQ(above.size(), 1u);
  EXPECT_EQ(below[0].tile, cover - 1);
  EXPECT_EQ(above[0].tile, cover);
  EXPECT_EQ(above[0].x, 60);
  EXPECT_EQ(above[0].kind, 1);
}

TEST_F(MapBlitTest, NoMapDrawsNothing) {
  gl().fs().map_size_x = 0;
  EXPECT_TRUE(pass(0, 0, 0).empty());
  gl().map_rewrite_flg = 1;
  EXPECT_FALSE(f().scroll_step(gl(), 0));
}


// ---- the kept quads of the tile layers -------------------------------------------------------

// The requests one pass writes into a fresh layer: kept from frame to frame
// (no blit log) or walked cell by cell (a blit log turns the keeping off).
class KeptTileQuadsTest : public MapBlitTest {
 protected:
  struct Req {
    int tno, flg;
    std::array<float, 20> f;  // corners x, y (and 0: the depth is the run's) and texture coordinates u, v
    std::array<uint32_t, 4> col;
    bool operator==(const Req&) const = default;
  };
  std::vector<Req> frame(int p, bool kept) {
    Render& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    f().map_blit_log = kept ? nullptr : &log;
    f().gctrl_map_write(gl(), 0, 0, 0, gl().fs().scr_x, gl().fs().scr_y, 16, 11, p);
    std::vector<Req> out;
    for (int i = 0; i < r.req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      const Pipeline2D::RequestKind kind = r.req_kind(i);  // the quads kept are queued as runs
      Req q{kind.tno, kind.flg, {}, {}};
      for (size_t c = 0; c < 4; ++c) {
        q.f[3 * c] = r.req_vert[k][c].x, q.f[3 * c + 1] = r.req_vert[k][c].y;  // the depth is the run's
        q.f[12 + 2 * c] = r.req_uv[k][c].x, q.f[13 + 2 * c] = r.req_uv[k][c].y;
        q.col[c] = r.req_col[k][c].v;
      }
      out.push_back(q);
    }
    return out;
  }
  // An animated code of the drawn map's base tiles.
  int animated_code() {
    const int fam = f().gctrl_map_png_idx_get(gl());
    if (fam < 0 || fam >= static_cast<int>(WorldTables::map_ani_ofs_tbl.size())) return -1;
    for (const auto& e : WorldTables::map_ani_ofs_tbl[static_cast<size_t>(fam)][0])
      if (e.size() >= 3 && e[0] >= 0 && e[1] > 0) return e[0];
    return -1;
  }
};

TEST_F(KeptTileQuadsTest, EveryFrameDrawsWhatAFreshWalkDrawsAfterEachChange) {
  // A map whose tiles have both hidden floors and animated codes.
  int map = -1;
  for (int m = 1; m < 60 && map < 0; ++m) {
    gl().scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(m);
    const int kind = f().gctrl_map_png_idx_get(gl());
    if (kind >= 0 && kind < static_cast<int>(WorldTables::kakusi_yuka_tbl.size()) &&
        WorldTables::kakusi_yuka_tbl[static_cast<size_t>(kind)][0] != -1 && animated_code() >= 0)
      map = m;
  }
  ASSERT_GE(map, 0) << "no map's tiles have hidden floors and animation";
  const int cover = WorldTables::map_kabuse_start_tbl[2] * 17;
  gl().fs().map_ex_data[2][1] = static_cast<int16_t>(cover - 1);
  gl().fs().map_ex_data[3][1] = static_cast<int16_t>(cover + 2);
  gl().fs().map_ex2_data[4][2] = 5;
  const int code = animated_code();
  ASSERT_GE(code, 0) << "the meadows' tiles have an animated code";
  gl().fs().map_data_put[5][5] = code;
  struct Step {
    const char* what;
    void (*change)(GameLib&, gameSystem&);
    bool moves;  // the base layer's quads are not those of the frame before
  };
  const Step steps[] = {
      {"the same frame again", [](GameLib&, gameSystem&) {}, false},
      {"a cell changed by a script", [](GameLib& l, gameSystem&) { l.fs().map_data_put[3][2] = 11; }, true},
      {"a pixel's scroll", [](GameLib& l, gameSystem&) { ++l.fs().scr_x; }, true},
      {"a cell's scroll down", [](GameLib& l, gameSystem&) { l.fs().scr_y += 60; }, true},
      {"an upper cell changed", [](GameLib& l, gameSystem&) { l.fs().map_ex_data[4][3] = 3; }, false},
      {"the animation's next tile", [](GameLib& l, gameSystem& g) {
         const int kind = g.field.gctrl_map_png_idx_get(l), code = l.fs().map_data_put[5][5];
         const int now = WorldTables::map_ani_tile(kind, 0, code, l.sysTim);
         for (int k = 0; k < 1000 && WorldTables::map_ani_tile(kind, 0, code, l.sysTim) == now; ++k) ++l.sysTim;
       }, true},
      {"the hidden tiles shown", [](GameLib& l, gameSystem& g) {
         const auto row = WorldTables::kakusi_yuka_tbl[static_cast<size_t>(g.field.gctrl_map_png_idx_get(l))];
         if (row.size() >= 2 && row[0] != -1) l.fs().map_data_put[6][4] = row[0];
         l.scr_hensu[hensu::kHiddenTileTimer] = 30;
       }, true},
      {"the map's size in cells of its sheet", [](GameLib& l, gameSystem&) { l.fs().map_haba = 5; }, true},
      {"the screen's offset", [](GameLib&, gameSystem& g) { g.shared_data.sys_2d_ofs_x += 8; }, true},
  };
  gl().fs().scr_x = 30;
  gl().fs().scr_y = 0;
  for (int p = 0; p <= 3; ++p) frame(p, true);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    const auto before = frame(0, true);
    st.change(gl(), t.g());
    for (int p = 0; p <= 3; ++p) {
      SCOPED_TRACE(p);
      // Walked, then walked and kept, then taken from what was kept.
      const auto kept = frame(p, true);
      const auto again = frame(p, true);
      const auto third = frame(p, true);
      const auto walked = frame(p, false);
      EXPECT_EQ(kept, walked) << "the first frame after the change";
      EXPECT_EQ(again, walked) << "the frame after it";
      EXPECT_EQ(third, walked) << "the third frame";
      if (p == 0) {
        EXPECT_EQ(kept != before, st.moves) << "the base layer's quads changed as the step changes them";
      }
    }
  }
}

TEST_F(KeptTileQuadsTest, AnAnimatedTileMovesOnAKeptLayerAndKeepsItsPlace) {
  const int code = animated_code();
  ASSERT_GE(code, 0);
  gl().fs().map_data_put[2][2] = code;
  const int fam = f().gctrl_map_png_idx_get(gl());
  gl().fs().scr_x = 0;
  gl().fs().scr_y = 0;
  gl().sysTim = 0;
  frame(0, true);
  frame(0, true);  // kept from here on
  const auto first = frame(0, true);
  int32_t tim = 1;
  while (tim < 1000 && WorldTables::map_ani_tile(fam, 0, code, tim) == WorldTables::map_ani_tile(fam, 0, code, 0)) ++tim;
  ASSERT_LT(tim, 1000) << "the code shows another tile within 1000 frames";
  gl().sysTim = tim;
  const auto later = frame(0, true);
  ASSERT_EQ(later.size(), first.size());
  int moved = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(std::vector<float>(first[i].f.begin(), first[i].f.begin() + 12),
              std::vector<float>(later[i].f.begin(), later[i].f.begin() + 12))
        << "request " << i << " keeps its corners and its depth";
    moved += first[i].f != later[i].f;
  }
  EXPECT_EQ(moved, 1) << "only the animated cell shows another tile of the sheet";
  EXPECT_EQ(later, frame(0, false));
}

// A view that scrolls every frame draws each position once; its quads are
// kept only once it stands still, and what it then draws is what it drew
// while it moved.
TEST_F(KeptTileQuadsTest, AScrollingViewIsWalkedAndAStillOneIsKept) {
  gl().fs().scr_y = 0;
  std::vector<std::vector<Req>> moving;
  for (int x = 0; x < 8; ++x) {
    gl().fs().scr_x = x * 7;
    moving.push_back(frame(0, true));
    EXPECT_EQ(moving.back(), frame(0, false));
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(frame(0, true), moving.back()) << "still, frame " << k;
  gl().fs().map_data_put[0][0] = 3;
  EXPECT_NE(frame(0, true), moving.back()) << "a kept position still shows a changed cell";
}

}  // namespace
