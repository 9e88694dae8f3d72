// The question before a trap is set, reached as a player reaches it, on the
// real renderer (offscreen) with the generated data set: in the meadows
// with a small trap and Murok feed in the bag, a tap on the HUD's trap
// button opens the trap menu, a tap on the empty first slot opens the
// device-and-bait grid, and a tap on "Set" asks "Set a trap in the current
// location?". Kept as trap_confirm_ja.png and trap_confirm_en.png. The
// labels and their values stand apart, and the wait reads as a clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../render/text_probe.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "live_input.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "screens/screens.h"

namespace {

constexpr int kTown = 2, kMeadows = 4;
constexpr int kSmallTrap = 45, kMurokFeed = 48;

// One glyph of a dialog line: its box on the screen.
struct Glyph {
  std::string ch;
  float left = 0, right = 0;
};

struct Confirm {
  offscreen::Shot shot;
  bool menu = false, grid = false, asked = false;
  std::string refusal;  // a dialog shown instead of the grid
  // The glyphs of the two rows (item row at y 269, wait row at y 297) in
  // drawing order: label first, then the value.
  std::vector<Glyph> item_row, wait_row;
};

std::string text_of(const std::vector<Glyph>& row) {
  std::string s;
  for (const Glyph& g : row) s += g.ch;
  return s;
}

Confirm confirm(const std::string& lang) {
  Confirm out;
  offscreen::NewGame ng;
  long frame = 0, wait = 0;
  int step = 0;
  offscreen::GameRun run;
  run.name = "trap_confirm_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    ++frame;
    ++wait;
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.started || gl.fs().eveChrCnt == 0) return false;
    const int field = gl.scr_hensu[hensu::kFieldMap];
    auto tap = [&](int x, int y) {
      offscreen::tap(gsys, frame, x, y);
      wait = 0;
    };
    switch (step) {
      case 0:  // the town: the trap goods in the bag, then off to the meadows
        if (field != kTown || wait < 10) return false;
        for (const int item : {kSmallTrap, kMurokFeed}) {
          gl.item_chk_cnt = 1;
          g.party.item_chk(gl, item, 1);
        }
        offscreen::request_warp(gl, kMeadows, 51, 3, 0);  // the plateau, a trap place
        step = 1, wait = 0;
        return false;
      case 1:  // the meadows, settled: the HUD's trap button
        if (field != kMeadows) return wait > 600;
        if (wait < 40) return false;
        gl.scr_flg[flg::kNoEncounters] = 1;
        tap(905, 229);
        step = 2;
        return false;
      case 2:  // the trap menu: the empty first slot (a first tap may only pick it)
        if (gl.fs().map_trap_menu_flg == 0) return wait > 60;
        out.menu = true;
        if (gl.selUse != 0) {
          step = 3, wait = 0;
          return false;
        }
        if (gl.dialogFlg != 0) out.refusal = gl.diaStr;
        if (wait >= 15) tap(715, 131);
        return frame > 2800;
      case 3:  // the grid: "Set"
        out.grid = true;
        if (wait == 15) tap(479, 523);
        if (gl.selOdr == 1) step = 4, wait = 0;
        return wait > 60;
      case 4:  // the question, drawn for a while; then one more frame whose
               // pass first draws the menu once more to read its rows back
        out.asked = true;
        if (wait < 20) return false;
        gsys.pass_hook = [&out, &g, &gl]() {
          const size_t before = g.render.font_str_req_dict.size();
          g.menu.menu_trap_draw(gl);
          std::map<int, std::vector<Glyph>*> rows{{269, &out.item_row}, {297, &out.wait_row}};
          for (auto& [y, row] : rows) row->clear();  // the last pass's reading stands
          const std::vector<DrawnGlyph> drawn = queued_glyphs(g.render);
          for (size_t i = before; i < drawn.size(); ++i) {
            const auto& pos = g.render.font_str_req_dict[i].pos;
            if (drawn[i].ch == " ") continue;
            for (auto& [y, row] : rows) {
              if (drawn[i].y <= y - 8 || drawn[i].y >= y + 8) continue;
              // Bold text draws each glyph twice, a pixel apart: one counts.
              const bool twin = std::any_of(row->begin(), row->end(), [&](const Glyph& o) {
                return o.ch == drawn[i].ch && std::abs(pos.x - o.left) > 0.5f && std::abs(pos.x - o.left) < 1.5f;
              });
              if (!twin) row->push_back({drawn[i].ch, pos.x, pos.r});
            }
          }
        };
        step = 5;
        return false;
      default:
        gsys.pass_hook = nullptr;
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// No glyph of a row runs into the next one drawn after it further right,
// and there is a blank gap where the label ends and the value starts.
void expect_apart(const offscreen::Shot& shot, const std::vector<Glyph>& row, size_t label_glyphs, int y) {
  ASSERT_GT(row.size(), label_glyphs);
  float label_right = 0;
  for (size_t i = 0; i < label_glyphs; ++i) label_right = std::max(label_right, row[i].right);
  float value_left = 1e9f;
  for (size_t i = label_glyphs; i < row.size(); ++i) value_left = std::min(value_left, row[i].left);
  EXPECT_GT(value_left, label_right + 2) << "the value starts after its label ends (" << text_of(row) << ")";
  // The pixels agree: text on both sides, nothing in between.
  const int lr = static_cast<int>(label_right), vl = static_cast<int>(value_left);
  EXPECT_GT(shot.bright(342, y, lr, y + 24, 600), 20) << "the label is drawn";
  EXPECT_GT(shot.bright(vl, y, vl + 60, y + 24, 600), 10) << "the value is drawn";
  if (vl - lr > 2) {
    EXPECT_EQ(shot.bright(lr + 1, y, vl - 1, y + 24, 600), 0) << "a gap between label and value";
  }
}

TEST(TrapConfirmScreenshotTest, TheTrapAndItsWaitStandBesideTheirLabels) {
  struct Case {
    const char* lang;
    size_t item_label, wait_label;  // glyphs of "Trap to set" and "Waiting time" (blanks have none)
    const char* wait;               // the wait row's glyphs
  } cases[] = {{"ja", 6, 4, "待機時間：0：03：00"}, {"en", 9, 11, "Waitingtime:0:03:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    const Confirm r = confirm(c.lang);
    ASSERT_TRUE(r.shot.img);
    ASSERT_TRUE(r.menu) << "the trap button opens the trap menu";
    ASSERT_TRUE(r.grid) << "the empty slot opens the grid, not: " << r.refusal;
    ASSERT_TRUE(r.asked) << "Set asks before setting";
    EXPECT_EQ(text_of(r.wait_row), c.wait);
    expect_apart(r.shot, r.item_row, c.item_label, 267);
    expect_apart(r.shot, r.wait_row, c.wait_label, 297);
  }
}

}  // namespace
