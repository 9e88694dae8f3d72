// The zoomed cut drawing of the field (a cut shrinks towards the middle of
// its bottom edge and is cut at the view's side and bottom line unless told
// not to), and the webs drawn with it: the pieces of the web sheet where
// their cells are, trembling after a step, shrinking, and the cells past
// the screen's edge left out. The webs are placed by the test, as no map of
// ours has any.
#include <cmath>
#include <tuple>

#include "field/field_state.h"
#include "overlay_fixture.h"
#include "tables/tables.h"

namespace {

constexpr int kSheet = 12;      // a character sheet slot (its cuts are those of the character table)
constexpr int kCut = 198;       // a 48 x 48 object cut
constexpr int kWebSlot = 32;

class CutDrawTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    picture(kSheet, 2048, 2048);
    picture(kWebSlot, 180, 180);
    gl().fs().scr_put_dot_size_x = 600;
    gl().fs().draw_chr_line = 420;
    gl().fs().scr_ofs_x = gl().fs().scr_ofs_y = 0;
    begin();
  }
  // The source rectangle of request quad i in the texture's pixels.
  struct Src {
    int u, v, w, h;
  };
  Src src(int i, int tex_w, int tex_h) {
    int n = -1;
    for (int k = 0; k < r().req_cnt; ++k) {
      if (r().req_vcnt[static_cast<size_t>(k)] != 4 || (r().req_flg[static_cast<size_t>(k)] & 1) == 0) continue;
      if (++n != i) continue;
      const auto& uv = r().req_uv[static_cast<size_t>(k)];
      // texture coordinates count up from the picture's bottom row
      return {static_cast<int>(std::lround(uv[0].x * tex_w)), static_cast<int>(std::lround((1 - uv[0].y) * tex_h)),
              static_cast<int>(std::lround((uv[2].x - uv[0].x) * tex_w)),
              static_cast<int>(std::lround((uv[0].y - uv[2].y) * tex_h))};
    }
    return {-1, -1, -1, -1};
  }
  std::vector<Quad> cuts() { return quads(true, kSheet); }
};

TEST_F(CutDrawTest, ABelowFullZoomKeepsTheMiddleOfTheBottomEdge) {
  struct Case {
    int zx, zy, x, y, w, h;
  };
  // The cut is 48 x 48 at (100, 200): its bottom middle is (124, 248).
  for (const Case c : {Case{100, 100, 100, 200, 48, 48}, {50, 50, 112, 224, 24, 24}, {50, 100, 112, 200, 24, 48},
                       {100, 25, 100, 236, 48, 12}, {200, 200, 100, 200, 96, 96}}) {
    SCOPED_TRACE(testing::Message() << c.zx << " x " << c.zy);
    begin();
    f().draw_chr_sub_sub(gl(), kSheet, 100, 200, kCut, 0, 100, c.zx, c.zy);
    const auto q = cuts();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].x, c.x);
    EXPECT_EQ(q[0].y, c.y);
    EXPECT_EQ(q[0].w, c.w);
    EXPECT_EQ(q[0].h, c.h);
    const Src s = src(0, 2048, 2048);
    EXPECT_EQ(s.w, 48) << "the whole cut, only smaller";
  }
}

TEST_F(CutDrawTest, CutAtTheViewsRightSideAndBottomLineUnlessZoomFlgIsSet) {
  const auto& p = SheetTables::chr_ptn;
  const int u0 = p[6 * kCut], v0 = p[6 * kCut + 1];
  struct Case {
    int x, y, zoom;
    bool flg;
    int w, h, u;
    const char* what;
  };
  for (const Case c : {Case{580, 100, 100, false, 20, 48, u0, "right side"},
                       {580, 100, 100, true, 48, 48, u0, "right side, zoomFlg"},
                       {100, 400, 100, false, 48, 20, u0, "bottom line"},
                       {100, 400, 100, true, 48, 48, u0, "bottom line, zoomFlg"},
                       {-20, 100, 100, false, 28, 48, u0 + 20, "left side"},
                       {576, 100, 50, false, 12, 24, u0, "right side at half size"}}) {
    SCOPED_TRACE(c.what);
    begin();
    f().draw_chr_sub_sub(gl(), kSheet, c.x, c.y, kCut, 0, 100, c.zoom, c.zoom, c.flg);
    const auto q = cuts();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].w, c.w);
    EXPECT_EQ(q[0].h, c.h);
    const Src s = src(0, 2048, 2048);
    EXPECT_EQ(s.u, c.u) << "what stays shows the same part of the cut";
    EXPECT_EQ(s.v, v0);
  }
  // Wholly past the view: nothing, unless the clip is off.
  begin();
  f().draw_chr_sub_sub(gl(), kSheet, 610, 100, kCut, 0, 100, 100, 100);
  f().draw_chr_sub_sub(gl(), kSheet, 100, 430, kCut, 0, 100, 100, 100);
  f().draw_chr_sub_sub(gl(), kSheet, 100, 100, TopObj::kTopObjSlots, 0, 100, 100, 100);  // no such cut
  f().draw_chr_sub_sub(gl(), kSheet, 100, 100, kCut, 0, 100, 0, 100);
  EXPECT_TRUE(cuts().empty());
  f().draw_chr_sub_sub(gl(), kSheet, 610, 100, kCut, 0, 100, 100, 100, true);
  EXPECT_EQ(cuts().size(), 1u);
}

TEST_F(CutDrawTest, TheShortFormsDrawThroughTheZoomedCut) {
  f().draw_chr(gl(), kSheet, 100, 200, kCut, 0);
  f().draw_chr_sub(gl(), kSheet, 100, 200, kCut, 0, 60, 50);
  f().draw_chr_center(gl(), kSheet, 100, 200, kCut, 0, 100, 100);
  const auto q = cuts();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(std::tuple(q[0].x, q[0].y, q[0].w), std::tuple(100, 200, 48));
  EXPECT_EQ(std::tuple(q[1].x, q[1].y, q[1].w), std::tuple(112, 224, 24));
  EXPECT_EQ(q[1].rgba >> 24, 153u) << "opacity 60";
  EXPECT_EQ(std::tuple(q[2].x, q[2].y), std::tuple(76, 176)) << "centred on the point";
}

// ---- the webs -------------------------------------------------------------------------------

class CobwebDrawTest : public CutDrawTest {
 protected:
  void SetUp() override {
    CutDrawTest::SetUp();
    gl().fs().scr_min_x = gl().fs().scr_min_y = 0;
    gl().fs().scr_max_x = gl().fs().scr_max_y = 6000;
    gl().fs().v2_scr_idx = 0;
    gl().sysTim = 0;
    view(0, 0);
  }
  void view(int x, int y) {
    gl().fs().scr_x = x;
    gl().fs().scr_y = y;
  }
  // A shown web of 3 x 2 cells from cell (3, 2), timed.
  void web(int ptntyp = 0) { f().cobweb_set(gl(), {COBWEB_DAT(1, 1, 180, 120, 180, 120, static_cast<int16_t>(ptntyp))}); }
  std::vector<Quad> pieces() { return quads(true, kWebSlot); }
  COBWEB_TCB& cell(int cx, int cy) { return *f().cobweb_tcb_get(gl(), 0, cx, cy); }
  void draw() {
    begin();
    f().cobweb_draw(gl());
  }
};

TEST_F(CobwebDrawTest, EachShownCellDrawsItsPieceOfTheWebSheetWhereItLies) {
  draw();
  EXPECT_TRUE(pieces().empty()) << "no webs on the map";
  web();
  cell(4, 3).ptn = -1;  // hidden
  view(100, 50);
  draw();
  const auto q = pieces();
  ASSERT_EQ(q.size(), 5u);
  // Rows first, left to right; the pieces are corners and edges of the sheet's 3 x 3.
  struct Want {
    int x, y, u, v;
  };
  const Want want[] = {{80, 70, 0, 0}, {140, 70, 60, 0}, {200, 70, 120, 0}, {80, 130, 0, 120}, {200, 130, 120, 120}};
  for (size_t i = 0; i < q.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::tuple(q[i].x, q[i].y, q[i].w, q[i].h), std::tuple(want[i].x, want[i].y, 60, 60));
    const Src s = src(static_cast<int>(i), 180, 180);
    EXPECT_EQ(std::tuple(s.u, s.v, s.w, s.h), std::tuple(want[i].u, want[i].v, 60, 60));
  }
}

TEST_F(CobwebDrawTest, CellsJustPastTheScreensEdgesAreLeftOut) {
  web();
  struct Case {
    int sx, sy;
    size_t drawn;
  };
  // The area spans x 180..359 and y 120..239 of the map.
  for (const Case c : {Case{240, 0, 4}, {239, 0, 6}, {359, 0, 2}, {360, 0, 0}, {-780, 0, 0}, {-779, 0, 2},
                       {0, -520, 0}, {0, -519, 3}, {0, 180, 3}, {0, 179, 6}}) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
    view(c.sx, c.sy);
    draw();
    EXPECT_EQ(pieces().size(), c.drawn);
  }
  // An area wholly outside the scroll limits is skipped at once.
  view(0, 0);
  gl().fs().scr_max_x = 180;
  draw();
  EXPECT_TRUE(pieces().empty());
}

TEST_F(CobwebDrawTest, AStepMakesTheWebTrembleUntilItsTimerRunsDown) {
  web();
  cell(3, 2).timer = 6;  // each frame runs it down by one before the web is drawn
  draw();
  EXPECT_EQ(pieces()[0].x, 180 - 2) << "even frame: left";
  gl().sysTim = 1;
  draw();
  EXPECT_EQ(pieces()[0].x, 180 + 2) << "odd frame: right";
  EXPECT_EQ(cell(3, 2).timer, 4);
  draw();
  EXPECT_EQ(pieces()[0].x, 180) << "still at 3 and below";
  EXPECT_EQ(pieces()[1].x, 240) << "the untouched cells never moved";
  // The second view's pass does not run the timer down again.
  gl().fs().v2_scr_idx = 1;
  draw();
  EXPECT_EQ(cell(3, 2).timer, 3);
}

TEST_F(CobwebDrawTest, AShrinkingCellShrinksTowardsTheMiddleOfItsBottomEdge) {
  web();
  cell(3, 2).act = 2;
  cell(3, 2).par = 50;
  cell(3, 2).timer = 10;  // no trembling while shrinking
  draw();
  const auto q = pieces();
  ASSERT_FALSE(q.empty());
  EXPECT_EQ(std::tuple(q[0].x, q[0].y, q[0].w, q[0].h), std::tuple(195, 150, 30, 30));

  // A web of a character image's fixed cut shrinks the same way through the cut drawing.
  int image = -1;
  for (int i = 2; i < static_cast<int>(WorldTables::chr_ptn_idx_tbl.size()) && image < 0; ++i)
    if (WorldTables::chr_ptn_idx_tbl[static_cast<size_t>(i)][1] == kSheet) image = i;
  ASSERT_GE(image, 0);
  gl().image_ptn[static_cast<size_t>(image)] = static_cast<int16_t>(0x8000 | kCut);
  web(image);
  cell(3, 2).act = 2;
  cell(3, 2).par = 50;
  draw();
  const auto c = cuts();
  ASSERT_EQ(c.size(), 6u);
  // (180, 120) with half the web's offsets (7, 15), then the cut's own shrink (12, 24).
  EXPECT_EQ(std::tuple(c[0].x, c[0].y, c[0].w, c[0].h), std::tuple(199, 159, 24, 24));
  EXPECT_EQ(std::tuple(c[1].x, c[1].y, c[1].w), std::tuple(240, 120, 48));
}

}  // namespace
