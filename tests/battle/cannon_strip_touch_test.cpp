// The cannon's ammunition strip under a finger, through the platform's
// touch input and whole host frames: a member's turn with ten captured
// Murok (six carried, four stored), the cannon button tapped open, then
// the strip dragged sideways. The strip moves on by one Murok for every
// 110 pixels the finger travels (a part of a cell brings that Murok in
// whole), stops at both ends, and a tap on a cell after a drag chooses the
// Murok shown there.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "platform/input_script.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/script_state.h"
#include "tables/tables.h"
#include "tools/asset_gen.h"

namespace {


class CannonStripTouchTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    // The battle menus' sheet (the strip's cells, the cannon button), as
    // the battle entry loads it.
    const mhtools::SheetSpec* s = mhtools::find_sheet("set_024");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(mhtools::write_sheet(*s, h.assets.str()));
    h.g().render.image_ptn_set_name_png(gl, "set", 60, SheetTables::sys07_ptn, 404, 24, SheetStore::kNoPalette);
    for (int j = 0; j < 6; ++j) {
      gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)] = static_cast<int16_t>(word(1 + j, 3));
      gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + j)] = static_cast<int16_t>(j % 5);
    }
    for (int j = 0; j < 4; ++j) gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)] = static_cast<int16_t>(word(10 + j, 2));
    // The tutorial charts count as seen.
    for (const auto& row : FeatureTables::chart_chk_tbl) gl.scr_flg[static_cast<size_t>(row[0])] = 1;
    // Member 0 chooses a command; the gauges stand meanwhile.
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().act_chr_flg = 1;
    gl.bs().btl_pha = bpha::kTurn;
    gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;
    gl.ss().selBtl = gl.bs().selBtlBk = 3;
    gl.bs().btl_com_pha = 0;
    h.t.frames(2);  // the cockpit registers its keys
    // A first touch between the status windows, where nothing answers
    // (the device's first touch of a run starts its touch tracking).
    play(tap(480, 80), 6);
    ASSERT_EQ(gl.bs().btl_pha, bpha::kTurn);
    ASSERT_EQ(gl.bs().taihou_enable_flg, 0);
  }
  // Plays `lines` (frames counted from the next one) through whole frames.
  void play(const std::string& lines, int frames) {
    std::string script, error;
    const long base = h.t.frames_run;
    size_t pos = 0;
    while (pos < lines.size()) {
      const size_t end = lines.find('\n', pos);
      const std::string line = lines.substr(pos, end - pos);
      const size_t sp = line.find(' ');
      script += std::to_string(base + std::stol(line.substr(0, sp))) + line.substr(sp) + "\n";
      pos = end == std::string::npos ? lines.size() : end + 1;
    }
    auto parsed = plat::InputScript::parse(script, error);
    ASSERT_TRUE(parsed) << error;
    const Core& c = h.g().core;  // touches are placed on the game's logical screen, as the host places them
    parsed->set_logical_screen({c.screen_width, c.screen_height, c.screen_ofx, c.screen_ofy});
    h.t.platform.set_input_script(std::move(*parsed));
    h.t.frames(frames);
  }
  // A finger put down at (x, y), moved `dx` by 5 pixels every two frames,
  // held there a few frames and lifted.
  static std::string drag(int x, int y, int dx) {
    std::string s = "0 touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    int f = 1, at = x;
    const auto move = [&] { s += std::to_string(f++) + " touch move 0 " + std::to_string(at) + " " + std::to_string(y) + "\n"; };
    while (at != x + dx) {
      at += dx > 0 ? std::min(5, x + dx - at) : std::max(-5, x + dx - at);
      move();
      move();
    }
    for (int k = 0; k < 10; ++k) move();
    s += std::to_string(f) + " touch up 0 " + std::to_string(at) + " " + std::to_string(y) + "\n";
    return s;
  }
  static std::string tap(int x, int y) {
    return "0 touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n2 touch up 0 " + std::to_string(x) +
           " " + std::to_string(y) + "\n";
  }
  // The middle of the strip's cell i (0..5) while the strip is open.
  int cell_x(int i) { return 23 - ofx() + 110 * i + 50; }
  int cell_y() { return 600 + ofy() - gl.bs().taihou_enable_add_y * 15 + 20; }
  int ofx() { return h.g().core.screen_ofx; }
  int ofy() { return h.g().core.screen_ofy; }
  // Runs frames until the strip rests (no drag, no flight).
  void settle() {
    for (int k = 0; k < 60 && h.g().menu.drag_button_stat_chk(0) != 0; ++k) h.t.frame();
  }
};

TEST_F(CannonStripTouchTest, TheStripMovesOneMurokPer110Pixels) {
  // The cannon button; the finger is lifted and the strip has risen
  // before the first drag.
  play(tap(723 + 40, 548 + ofy() + 40), 40);
  ASSERT_EQ(gl.bs().taihou_enable_flg, 1) << "the strip is open";
  ASSERT_EQ(gl.bs().taihou_slot_csr_start, 0);
  struct Step {
    int dx, start, chosen;
  };
  // A drag to the left brings later Murok in, one for every 110 pixels,
  // and the chosen one follows into the shown six; a part of a cell
  // dragged brings that Murok in whole; the strip stops at both ends.
  for (const Step& s : {Step{-110, 1, 1}, {-220, 3, 3}, {110, 2, 3}, {-40, 3, 3}, {40, 2, 3}, {-330, 4, 4},
                        {330, 1, 4}, {110, 0, 4}}) {
    play(drag(cell_x(3), cell_y(), s.dx), 120);
    settle();
    EXPECT_EQ(gl.bs().taihou_slot_csr_start, s.start) << "a drag of " << s.dx;
    EXPECT_EQ(gl.bs().taihou_slot_csr, s.chosen) << "a drag of " << s.dx;
    EXPECT_EQ(gl.bs().taihou_enable_flg, 1) << "a drag keeps the strip open";
  }
  // After a drag of one cell, a tap on the first cell chooses the Murok
  // shown there: the second carried one.
  play(drag(cell_x(3), cell_y(), -110), 120);
  settle();
  ASSERT_EQ(gl.bs().taihou_slot_csr_start, 1);
  play(tap(cell_x(0), cell_y()), 6);
  EXPECT_EQ(gl.bs().taihou_slot_csr, 1);
  EXPECT_EQ(gl.bs().taihou_enable_flg, 1) << "the first tap only chooses";
}

}  // namespace
