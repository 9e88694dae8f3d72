// Menu portraits draw nothing while the character's sheet is not loaded.
#include "menu_input_fixture.h"
#include "render/render.h"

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

}  // namespace
