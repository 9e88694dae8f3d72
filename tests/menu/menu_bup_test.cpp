// Menu portraits draw nothing while the character's sheet is not loaded; the
// status screen's large portrait lays its eye and mouth patches where the
// message portraits lay them on the same figure.
#include "menu/menu_draw_fixture.h"
#include "menu_input_fixture.h"
#include "render/render.h"
#include "tables/layout_tables.h"

namespace {

using MenuBupTest = MenuInputTest;

TEST_F(MenuBupTest, NoSheetNoPortrait) {
  Render& r = t.g().render;
  for (int c = 0; c < 5; ++c) {
    const size_t base = static_cast<size_t>(811 + 54 * c);
    gl().all_idx[base] = 4;
    t.g().shared_data.all_img[4] = -1;
    const int before = r.req_cnt;
    m().menu_bup_draw(gl(), 0, 0, c, 1, 0, 100);
    m().menu_bup_draw_sub2(gl(), 0, 0, c, 0, 1, 1, 0, 0, -1);
    EXPECT_EQ(r.req_cnt, before) << "character " << c;
  }
  m().menu_bup_draw(gl(), 0, 0, 7, 1, 0, 100);  // no such character
  m().menu_bup_draw(gl(), 0, 0, 0, 9, 0, 100);  // no such expression
}

using MenuBupPlaceTest = MenuDrawFixture;

TEST_F(MenuBupPlaceTest, TheLargePortraitsPatchesSitOnTheFiguresFace) {
  for (int c = 0; c < 5; ++c) {
    const int base = 811 + 54 * c;
    ptn(base, 1, 1, 500, 720);         // the figure
    ptn(base + 53, 51, 41, 400, 440);  // the cut the menus show
    ptn(base + 1, 0, 0, 106, 49);      // the eyes of expression 1
    ptn(base + 19, 0, 60, 106, 49);    // its mouth
    begin();
    t.g().menu.menu_bup_draw(gl(), 432, 8, c, 1, 0, 100);
    const auto q = quads(kSlot);
    ASSERT_EQ(q.size(), 3u) << c;
    // The figure's top left lies 50 left of and 40 above the cut's.
    const auto& face = LayoutTables::face_pos_tbl[static_cast<size_t>(c)];
    EXPECT_FLOAT_EQ(q[1].x0, 432 - 50 + face[0]) << "eyes, character " << c;
    EXPECT_FLOAT_EQ(q[1].y0, 8 - 40 + face[1]) << c;
    EXPECT_FLOAT_EQ(q[2].x0, 432 - 50 + face[2]) << "mouth, character " << c;
    EXPECT_FLOAT_EQ(q[2].y0, 8 - 40 + face[3]) << c;
  }
}

}  // namespace
