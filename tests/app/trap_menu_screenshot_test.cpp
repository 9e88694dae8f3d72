// The trap menu on the real renderer (offscreen, Mesa's software renderer)
// with the generated data set: the slot list with one set trap in
// Japanese with the marker of the trap's map, and the device-and-bait
// grid in English with the cursor on the large trap, kept as
// trap_menu_ja.png and trap_menu_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
using offscreen::Shot;

constexpr int kTitleMenu = 7, kField = 13;

struct Menu {
  Shot shot;
  int sel_use = -1;
  int marker_x = -1, marker_y = -1;  // where the set trap's map is marked
};

Menu take(const std::string& lang, bool grid) {
  Menu b;
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "trap_menu_" + lang;
  run.lang = lang;
  run.max_frames = 600;
  run.before_update = [&started, grid](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started || gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.fs().eveChrCnt = 1;
    auto& v = gl.scr_hensu;
    v[hensu::kFieldMap] = 4;
    v[hensu::kLogicalMap] = 9;
    g.field.trap_data_init(gl);
    for (const int item : {45, 47, 48, 51}) {
      gl.item_chk_cnt = 2;
      g.party.item_chk(gl, item, 1);
    }
    g.field.trap_data_set(gl, 1, 9, 600, 600, 46, 49);
    g.field.menu_trap_init(gl);
    gl.itemIdx = 1;
    if (grid) {
      // The grid as an empty slot opens it: devices left, baits right.
      const int cells[8] = {45, 48, 47, 51, -1, -1, -1, -1};
      for (int j = 0; j < 8; ++j) {
        gl.have_item_list[static_cast<size_t>(j)] = static_cast<int16_t>(cells[j]);
        gl.shop_price_list[static_cast<size_t>(j)] = j < 2 ? 1 : 0;
      }
      gl.itemIdx = 0;
      gl.selUse = 1;
      gl.menu_csr = 2;  // the cursor on the large trap: the description follows it
    }
    gsys.pass_hook = [&g, &gl, grid]() {
      gl.joyTrg = 0;
      gl.dialogFlg = 0;
      // A pad's cursor is shown, so the cursor cell is lit.
      if (grid) gl.sys_save[sys::kPadCursorShown] = 1;
      g.field.menu_trap_ctrl(gl);
      g.menu.menu_trap_draw(gl);
    };
  };
  run.after_update = [&started, &frames](GSYS&) { return started && ++frames >= 12; };
  run.at_end = [&b](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    b.sel_use = gl.selUse;
    const int land = WorldTables::map_land_chg(9, WorldTables::LAND_QUEST);
    if (land < 0) return;
    const auto& pt = WorldTables::world_point_tbl[static_cast<size_t>(land)];
    b.marker_x = 52 + pt[0] * 458 / std::max(1, g.render.get_ptn_width(gl, 444));
    b.marker_y = 142 + (pt[1] + 40) * 334 / std::max(1, g.render.get_ptn_height(gl, 444));
  };
  b.shot = offscreen::take(run);
  return b;
}

TEST(TrapMenuScreenshotTest, SlotListInJapanese) {
  const Menu b = take("ja", false);
  ASSERT_TRUE(b.shot.img);
  EXPECT_EQ(b.sel_use, 0);
  // The title, the header, the slot buttons and the help bar carry text.
  EXPECT_GT(b.shot.bright(20, 20, 180, 60, 600), 30);
  EXPECT_GT(b.shot.bright(480, 20, 940, 60, 600), 30);
  EXPECT_GT(b.shot.bright(560, 100, 870, 160, 600), 30);
  EXPECT_GT(b.shot.bright(560, 170, 870, 230, 600), 30);
  EXPECT_GT(b.shot.bright(12, 576, 500, 606, 600), 30);
  // The red marker of the trap's map on the map picture.
  ASSERT_GE(b.marker_x, 52) << "the trap's map has a world point";
  int red = 0;
  for (int y = b.marker_y - 16; y < b.marker_y + 16; ++y)
    for (int x = b.marker_x - 16; x < b.marker_x + 16; ++x) {
      const offscreen::Px p = b.shot.at(x, y);
      if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
    }
  EXPECT_GT(red, 60) << "the marker at (" << b.marker_x << ", " << b.marker_y << ")";
}

TEST(TrapMenuScreenshotTest, DeviceAndBaitGridInEnglish) {
  const Menu b = take("en", true);
  ASSERT_TRUE(b.shot.img);
  EXPECT_EQ(b.sel_use, 1);
  // The column heads, the first device and bait cells and the Set button.
  EXPECT_GT(b.shot.bright(170, 125, 350, 170, 600), 20);
  EXPECT_GT(b.shot.bright(620, 125, 790, 170, 600), 20);
  EXPECT_GT(b.shot.bright(130, 200, 440, 245, 600), 20);
  EXPECT_GT(b.shot.bright(580, 200, 880, 245, 600), 20);
  EXPECT_GT(b.shot.bright(330, 495, 630, 550, 600), 20);
}

}  // namespace
