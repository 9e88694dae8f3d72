// The result screen: three counted levels land as one sliding banner and
// three level steps nine frames apart; the items window's place and its
// four-frame opening; a weapon the stock could not take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "render/text_probe.h"

namespace {

// The result screen is run here one drawn frame at a time and judged by the glyphs it queues.
// Drawing also moves the screen on: the same btl_draw_result call applies levels and opens the
// items window, so the number of calls is the clock. result_phase chooses the part shown, with
// levels in phase 0 and items in phase 2, and must be set before the first frame. The weapon test
// builds its own harness for each language instead of using the fixture.
class ResultScreenTest : public BattleViewTest {
 protected:
  void SetUp() override {
    build({1, 2});
    load_system_sheet();
    gl.bs().btl_pha = bpha::kResult;
  }
  // The texts drawn, without their shadows (the black copies).
  std::string drawn() {
    std::string s;
    // The shadow copy would double every text, so glyphs with almost no colour are passed over.
    for (const auto& d : queued_glyphs(r))
      if (d.col.r + d.col.g + d.col.b > 0.1f) s += d.ch;
    return s;
  }
  // One frame of the screen with a fresh glyph queue.
  std::string frame() {
    // Without this the texts of earlier frames would still be queued and counted again.
    r.font_str_req_dict.clear();
    b.btl_draw_result(gl);
    return drawn();
  }
  static size_t count(const std::string& s, const std::string& word) {
    size_t n = 0;
    for (size_t k = s.find(word); k != std::string::npos; k = s.find(word, k + 1)) ++n;
    return n;
  }
};

TEST_F(ResultScreenTest, ThreeLevelsSlideInOneBannerAndRiseNineFramesApart) {
  // Levels are stored by character, not by place in the party, so the first place is turned into
  // its character number first.
  const int c = gl.scr_hensu[hensu::kPartyOrder];
  const int lv0 = gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)];
  gl.bs().result_phase = 0;
  gl.bs().lvup_cnt[0][0] = 3;
  std::vector<int> rises;
  int sliding = 0, landed = 0;
  for (int f = 1; f <= 40; ++f) {
    // Flag and level are both read before the frame is drawn, because drawing changes them. The
    // ninth frame therefore still counts as sliding although the banner lands in it.
    const bool before = (gl.bs().btl_chr_flg[0] & 0x40) != 0;
    const int lv = gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)];
    const size_t banners = count(frame(), "レベルＵＰ！");
    if (gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] != lv) rises.push_back(f);
    // While sliding the banners are added up, so one in each of nine frames makes 9. Once landed
    // only the largest number in one frame is kept, so a second banner would show as 2.
    if (!before) sliding += static_cast<int>(banners);
    else landed = std::max(landed, static_cast<int>(banners));
  }
  EXPECT_EQ(rises, (std::vector<int>{9, 18, 27}));
  EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)], lv0 + 3);
  // The counter runs down as levels are applied, so it ends at 0 and no further rise follows in
  // the 40 frames.
  EXPECT_EQ(gl.bs().lvup_cnt[0][0], 0);
  EXPECT_EQ(sliding, 9) << "the banner slides in over the first nine frames only";
  EXPECT_EQ(landed, 1) << "afterwards one landed banner stands";
  // While the skill points are being cleared no level is applied.
  gl.bs().lvup_cnt[0][0] = 1;
  gl.bs().result_phase = 1;
  // Twelve frames are more than the nine a level needs in phase 0, so a level wrongly counted here
  // would have landed.
  for (int f = 0; f < 12; ++f) frame();
  EXPECT_EQ(gl.bs().lvup_cnt[0][0], 1);
}

TEST_F(ResultScreenTest, TheItemsWindowMovesUpForManyItemsAndOpensInFourFrames) {
  struct Case {
    // The window moves in steps: up to five items stay at 40, six and seven go to -40, and eight
    // or more to -120.
    int n, offset;
  } cases[] = {{1, 40}, {5, 40}, {6, -40}, {7, -40}, {8, -120}, {11, -120}};
  for (const Case& k : cases) {
    EXPECT_EQ(BattleResultScreen::items_window_offset(k.n), k.offset) << k.n;
    // Fully open at step 4, the window has 36 for each item and 70 around them: two items give
    // 142.
    EXPECT_EQ(BattleResultScreen::items_window_height(k.n, 4), 36 * k.n + 70) << k.n;
    EXPECT_LT(BattleResultScreen::items_window_height(k.n, 1), BattleResultScreen::items_window_height(k.n, 3)) << k.n;
  }
  gl.bs().result_phase = 2;
  gl.bs().get_item_cnt = 2;
  gl.bs().getItem[0] = 1;
  gl.bs().getItem[1] = 2;
  gl.bs().btlaniTime = 0;
  const std::string title = "獲得アイテム";
  std::vector<int> steps;
  for (int f = 0; f < 6; ++f) {
    const std::string s = frame();
    // Read after the frame, so the first frame, which draws nothing, already leaves 1. The names
    // first show in the frame that starts with the counter at 4, where it then stays.
    steps.push_back(gl.bs().btlaniTime);
    EXPECT_EQ(count(s, title), f == 0 ? 0u : 1u) << "nothing in the first frame, then the title; frame " << f;
    const bool names = s.find(ItemTables::item_name(1, true)) != std::string::npos;
    EXPECT_EQ(names, f >= 4) << "the names show once the window is open, frame " << f;
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 4, 4}));
  // An effect still running holds the window back.
  gl.bs().btlaniTime = 0;
  gl.bs().battle_efe_idx = b.efe_req(gl, 0, 1, 0, 0, 0, 0, 1, 0, 1.f, {}, {});
  // A negative index would mean that no effect was started, and the check after it would prove
  // nothing.
  ASSERT_GE(gl.bs().battle_efe_idx, 0);
  frame();
  EXPECT_EQ(gl.bs().btlaniTime, 0);
}

TEST(ResultScreenWeapons, AWeaponTheStockCouldNotTakeSaysSo) {
  for (const char* lang : {"ja", "en"}) {
    BattleHarness h(lang);
    h.build({1, 2});
    GameLib& gl = h.gl();
    Render& r = h.g().render;
    const bool ja = std::string(lang) == "ja";
    gl.bs().btl_pha = bpha::kResult;
    gl.bs().result_phase = 2;
    gl.bs().get_item_cnt = 2;
    gl.bs().getItem[0] = 120;
    gl.bs().getWepSetIdx[0] = -1;
    // The -1 marks the first item, weapon 120, as having found no place in the stock.
    gl.bs().getItem[1] = 1;
    // The window starts fully open, so a single frame is enough to draw the names.
    gl.bs().btlaniTime = 4;
    r.req_init();
    r.g2d_req_init(1.0f);
    r.font_str_req_dict.clear();
    h.b().btl_draw_result(gl);
    // Blanks queue no glyph: the texts are compared without them.
    const auto bare = [](std::string t) {
      std::erase(t, ' ');
      return t;
    };
    std::string s;
    for (const auto& d : queued_glyphs(r)) s += d.ch;
    s = bare(s);
    const std::string note = bare(ja ? " は持ちきれない" : " (Can't all be carried)");
    // The note must follow the weapon's name directly; finding it somewhere else on the screen is
    // not enough.
    EXPECT_NE(s.find(bare(std::string(ItemTables::item_name(120, ja))) + note), std::string::npos) << lang << ": " << s;
    EXPECT_EQ(s.find(bare(std::string(ItemTables::item_name(1, ja))) + note), std::string::npos)
        << "an item other than a weapon has no such note";
  }
}

}  // namespace
