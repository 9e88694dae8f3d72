// The message history and its view, the ticker, the map-name banner and the
// explanation windows.
#include <algorithm>

#include "../render/text_probe.h"
#include "field/field_state.h"
#include "msg_fixture.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using namespace msg_text;

// The tests hand lines straight to the history through save_now_scr_msg instead of running the
// message flow, so a line count follows from the calls alone.
class MsgHistoryTest : public MsgFixture {
 protected:
  explicit MsgHistoryTest(const char* lang = "en") : MsgFixture(lang) {}
  void SetUp() override {
    MsgFixture::SetUp();
    sc().msg_rireki_init(gl());
    // 9999 in column 0 marks a ticker row as free; top_msg_draw writes it back when a line has run
    // out.
    for (auto& row : gl().ss().top_msg_tbl) row[0] = 9999;
  }
  // A name takes a history line of its own, while the empty string and the single space add none.
  // So store("Mira", "first") adds two lines and store("", "x") adds one.
  void store(const std::string& name, const std::string& line) {
    gl().ss().save_now_scr_msg = {name, line, "", " "};
    sc().msg_rireki_set(gl());
  }
  void fill(int n) {
    for (int i = 0; i < n; ++i) store("", "line " + std::to_string(i));
  }
  // Opens the view and runs past its opening frames.
  void open() {
    sc().rireki_init(gl());
    for (int i = 0; i < 10; ++i) view();
  }
  // The keys are cleared after the call, so a key given to one frame does not act again in the
  // next.
  void view(int64_t trg = 0, int64_t cnt = 0) {
    begin();
    gl().joyTrg = trg, gl().joyCnt = cnt;
    sc().rireki_draw(gl());
    gl().joyTrg = gl().joyCnt = 0;
  }
  // The ticker row i with a text.
  void ticker(int frames, int delay = 0, const std::string& txt = "news") {
    // The row must be claimed before it is filled, because the lookup returns a row still marked
    // 9999. The assertion leaves only this helper when no row is free; the calling test runs on.
    const int i = sc().get_top_msg_idx(gl());
    ASSERT_GE(i, 0);
    // Column 5 holds the delay and column 6 the frames left to show; column 7 starts with the same
    // number as column 6.
    gl().ss().top_msg_tbl[static_cast<size_t>(i)] = {100, 50, static_cast<int16_t>(i), 0, 0,
                                                 static_cast<int16_t>(delay), static_cast<int16_t>(frames),
                                                 static_cast<int16_t>(frames), 0};
    gl().ss().top_msg[static_cast<size_t>(i)] = txt;
    // The count is raised by hand here, and top_msg_draw lowers it again when the line ends.
    ++gl().top_msg_tbl_cnt;
  }
};

// Mira's name, her line and 48 more make exactly 50. The next line pushes out the name, so "first"
// moves to index 0 and its mark there turns from 1 (a name) to -1 (plain text). keep_scr_name
// still holds the name after its line is gone.
TEST_F(MsgHistoryTest, The51stLineDropsTheOldestAndMarksMoveWithTheirLines) {
  store("Mira", "first");
  fill(48);
  ASSERT_EQ(gl().ss().scr_keep_msg_idx, 50);
  EXPECT_EQ(gl().ss().scr_keep_name_idx[0], 1);
  store("", "newest");
  EXPECT_EQ(gl().ss().scr_keep_msg_idx, 50);
  EXPECT_EQ(gl().ss().scr_keep_msg[0], "first");
  EXPECT_EQ(gl().ss().scr_keep_name_idx[0], -1);
  EXPECT_EQ(gl().ss().scr_keep_msg[49], "newest");
  EXPECT_EQ(gl().ss().keep_scr_name, "Mira");
}

TEST_F(MsgHistoryTest, OpeningShowsTheNewestLines) {
  // 17 lines of 32 pixels are 544, exactly the height of the view, so the offset stays 0.
  fill(17);
  sc().rireki_init(gl());
  EXPECT_EQ(gl().itemIdxSta, 0);
  EXPECT_EQ(gl().ss().rireki_disp_flg, 1);
  EXPECT_EQ(gl().menu_title, "History");
  // Opening the view does not empty the history: these 13 lines join the 17 to make 30, and the
  // offset becomes 960 - 544 = 416.
  fill(13);
  sc().rireki_init(gl());
  EXPECT_EQ(gl().itemIdxSta, 30 * 32 - 544);
}

TEST_F(MsgHistoryTest, KeysScrollOnlyFrom18LinesAndWrapAtTheEnds) {
  fill(17);
  open();
  view(0, kUp);
  EXPECT_EQ(gl().itemIdxSta, 0);
  // Without this the 18 lines would be added to the 17 already stored.
  sc().msg_rireki_init(gl());
  fill(18);
  open();
  // Opening leaves the view at the newest line, offset 32, so it is put back to the top to test
  // the wrap. With 18 lines the offsets run from 0 to 32, a single step of one line.
  gl().itemIdxSta = 0;
  view(0, kUp);
  EXPECT_EQ(gl().itemIdxSta, 18 * 32 - 544);  // from the top to the bottom
  view(0, kDown);
  EXPECT_EQ(gl().itemIdxSta, 0);  // and back
  view(0, kDown);
  EXPECT_EQ(gl().itemIdxSta, 32);
}

TEST_F(MsgHistoryTest, AScrolledViewStartsInsideTheClip) {
  fill(10);
  store("Mira", "");
  fill(9);
  open();
  gl().itemIdxSta = 40;
  view();
  // The screen is shaded at 80 % under the lines.
  ASSERT_GT(r().req_cnt, 0);
  EXPECT_NEAR(r().req_col[0][0].color().a, 0.8f, 0.01f);
  const auto glyphs = queued_glyphs(r());
  // Line 1 first, 8 pixels above the clip's top; 18 lines in all.
  std::vector<float> ys;
  // Glyphs of one row come one after another with the same y, so a new y means a new row.
  for (const auto& d : glyphs)
    if (ys.empty() || ys.back() != d.y) ys.push_back(d.y);
  ASSERT_EQ(ys.size(), 18u);
  EXPECT_NEAR(ys[0], 20.0f, 1.0f);
  EXPECT_NEAR(ys[1] - ys[0], 32.0f, 0.5f);
  EXPECT_EQ(glyphs.front().ch, "l");
  // The speaker's line is yellow, the others white.
  for (const auto& d : glyphs)
    EXPECT_EQ(d.col, d.y == ys[9] ? (plat::Color{1, 1, 0, 1}) : (plat::Color{1, 1, 1, 1})) << d.ch;
}

TEST_F(MsgHistoryTest, AFlickSlowsDownAndStopsAtTheEnds) {
  fill(40);
  open();
  // 1280 - 544 = 736, the largest offset for 40 lines.
  const int max = 40 * 32 - 544;
  gl().itemIdxSta = 100;
  sc().rireki_flick_start(6);  // speed -20: towards the end
  std::vector<int> pos;
  // The speed turns 0 within the sixth call, after that frame has moved, so 178 is still recorded.
  // The limit of 12 only keeps a flick that never stops from hanging the test.
  for (int f = 0; f < 12 && sc().rireki_flick_spd != 0; ++f) {
    view();
    pos.push_back(gl().itemIdxSta);
  }
  // 20, 17, 14, 11, 9, 7 pixels, then the speed falls below 6.
  EXPECT_EQ(pos, (std::vector<int>{120, 137, 151, 162, 171, 178}));
  // Only 10 pixels remain, less than the first step of the flick, so the offset is held at the end
  // and the speed drops to 0 in the same frame.
  gl().itemIdxSta = max - 10;
  sc().rireki_flick_start(9);
  view();
  EXPECT_EQ(gl().itemIdxSta, max);
  EXPECT_EQ(sc().rireki_flick_spd, 0);
  sc().rireki_flick_start(10);
  EXPECT_EQ(sc().rireki_flick_spd, 0);
}

TEST_F(MsgHistoryTest, TheBackKeyClosesTheView) {
  fill(3);
  open();
  view(kSoft1);
  EXPECT_EQ(gl().ss().rireki_disp_flg, 0);
}

TEST_F(MsgHistoryTest, ATickerLineFadesInAndOutThenGoesIntoTheHistory) {
  ticker(10);
  std::vector<int> red;
  for (int f = 0; f < 10; ++f) {
    begin();
    sc().top_msg_draw(gl());
    const auto g = queued_glyphs(r());
    ASSERT_FALSE(g.empty()) << f;
    // Colour parts run from 0 to 1; adding 0.5 rounds to the nearest of 0 to 255.
    red.push_back(static_cast<int>(g.back().col.r * 255 + 0.5f));
  }
  // Of ten frames, three are dim at each end and four are brighter between them. The tenth call
  // still draws the line and then frees its row.
  EXPECT_EQ(red, (std::vector<int>{84, 84, 84, 168, 168, 168, 168, 84, 84, 84}));
  EXPECT_EQ(gl().ss().top_msg_tbl[0][0], 9999);
  EXPECT_EQ(gl().top_msg_tbl_cnt, 0);
  EXPECT_TRUE(gl().ss().top_msg[0].empty());
  ASSERT_EQ(gl().ss().scr_keep_msg_idx, 1);
  EXPECT_EQ(gl().ss().scr_keep_msg[0], "news");
  EXPECT_EQ(gl().ss().scr_keep_name_idx[0], -1);
}

TEST_F(MsgHistoryTest, TheOpenHistoryStopsTheTicker) {
  ticker(5, 3);
  ticker(5);
  gl().ss().rireki_disp_flg = 1;
  // While the history is open neither the delay nor the display time counts, however many frames
  // pass.
  for (int f = 0; f < 20; ++f) sc().top_msg_draw(gl());
  EXPECT_EQ(gl().ss().top_msg_tbl[0][5], 3);
  EXPECT_EQ(gl().ss().top_msg_tbl[1][6], 5);
  gl().ss().rireki_disp_flg = 0;
  // The delay runs out before the display time starts: three frames take column 5 from 3 to 0 and
  // leave column 6 at 5.
  for (int f = 0; f < 3; ++f) sc().top_msg_draw(gl());
  EXPECT_EQ(gl().ss().top_msg_tbl[0][5], 0);
  EXPECT_EQ(gl().ss().top_msg_tbl[0][6], 5);
}

TEST_F(MsgHistoryTest, A31stTickerLineFindsNoRow) {
  for (int i = 0; i < 30; ++i) ticker(5);
  EXPECT_EQ(sc().get_top_msg_idx(gl()), -1);
  EXPECT_EQ(sc().get_top_msg_idx2(gl()), -1);
}

TEST_F(MsgHistoryTest, TheBannerSlidesInHoldsAndSlidesOut) {
  gl().fs().eveChrCnt = 1;
  gl().fs().map_name_x = 79, gl().fs().map_name_y = 226, gl().fs().map_name_pos_x = 480;
  gl().fs().map_disp_col = 0, gl().fs().map_disp_col_time = 0;
  gl().fs().map_name_pha = 1, gl().fs().map_name_cnt = 48, gl().fs().map_name_alpha = 0, gl().fs().map_name_wait = 0;
  gl().scr_flg[flg::kMapNameWait] = 2;
  std::vector<int> xs, alpha, pha;
  for (int f = 0; f < 60 && gl().fs().map_name_pha != 0; ++f) {
    sc().map_name_ctrl(gl());
    xs.push_back(gl().fs().map_name_x);
    alpha.push_back(gl().fs().map_name_alpha);
    // The phase is noted after each call, so the frame that enters the hold counts as 2 and the
    // one that leaves it already shows 3.
    pha.push_back(gl().fs().map_name_pha);
  }
  EXPECT_EQ(gl().fs().map_name_pha, 0);
  // Two frames of waiting, 14 sliding in, then the rest position.
  EXPECT_EQ(xs[1], 79);
  EXPECT_EQ(xs[15], 480);
  EXPECT_EQ(std::count(pha.begin(), pha.end(), 2), 21);  // the hold, entered and left
  const auto out = std::find(pha.begin(), pha.end(), 3) - pha.begin();
  // One frame after the slide out begins, the banner stands 30 pixels left of its rest position at
  // 480.
  EXPECT_EQ(xs[static_cast<size_t>(out) + 1], 450);
  EXPECT_EQ(alpha.back(), 0);
  // Nothing moves on a field without characters.
  gl().fs().map_name_pha = 1, gl().fs().eveChrCnt = 0, gl().fs().map_name_cnt = 48;
  sc().map_name_ctrl(gl());
  EXPECT_EQ(gl().fs().map_name_cnt, 48);
}

// ---- explanation windows

class SetumeiWinTest : public MsgHistoryTest {
 protected:
  void SetUp() override {
    MsgHistoryTest::SetUp();
    sc().initSetumeiWinCtrl(gl());
  }
  // The first number names the table and the second is a position: a plain x, or a special value
  // such as 10000 for the left edge.
  void open(std::vector<int32_t> para) {
    sc().setSetumeiWinCtrl(gl(), para.data(), static_cast<int>(para.size()), t.g().core.screen_ofx);
  }
  // A slot whose num is -1 is empty; 0 is a valid table number.
  SetumeiWinCtrl& w(int i) { return sc().workSetumeiWinCtrl[static_cast<size_t>(i)]; }
};

TEST_F(SetumeiWinTest, OpeningRefillingAndTheThirdRequest) {
  open({1});
  EXPECT_EQ(w(0).num, -1) << "a single parameter changes nothing";
  open({1, 10000});
  EXPECT_EQ(w(0).num, 1);
  EXPECT_EQ(w(0).x, -t.g().core.screen_ofx);
  EXPECT_EQ(w(0).y, 88);
  EXPECT_EQ(w(0).w, 362);
  open({1, 50, 60, 200, 300, 1});
  EXPECT_EQ(w(0).x, 50) << "the same table refills its window";
  EXPECT_EQ(w(1).num, -1);
  open({2, 10001});
  EXPECT_EQ(w(1).num, 2);
  // Both slots are taken by other tables, so the request is dropped and neither window changes.
  open({3, 10001});
  EXPECT_EQ(w(0).num, 1);
  EXPECT_EQ(w(1).num, 2);
  // A new message closes the temporary window only.
  sc().checkClearSetumeiWinCtrl(gl());
  EXPECT_EQ(w(0).num, 1);
  EXPECT_EQ(w(1).num, -1);
  // Slot 1 is already empty here; this call empties slot 0, which holds table 1.
  sc().clearSetumeiWinCtrl(gl(), 1);
  EXPECT_EQ(w(0).num, -1);
}

TEST_F(SetumeiWinTest, TheChoicesFitBetweenTheWindows) {
  const int ofx = t.g().core.screen_ofx;
  EXPECT_EQ(sc().getScrSelWakuX(), -ofx);
  EXPECT_EQ(sc().getScrSelWakuW(), t.g().core.screen_width);
  open({0, 10000});
  open({1, 10001});
  EXPECT_EQ(sc().getScrSelWakuX(), 362 - ofx);
  // The free strip runs from 362 - ofx to 598 + ofx, so it widens by the offset on both sides.
  EXPECT_EQ(sc().getScrSelWakuW(), 236 + 2 * ofx);
}

TEST_F(SetumeiWinTest, AWindowDrawsItsTitleCentredAndNothingForABadTable) {
  open({2, 100, 88});
  begin();
  sc().procSetumeiWinCtrl(gl());
  const auto g = queued_glyphs(r());
  ASSERT_FALSE(g.empty());
  std::string title;
  for (const auto& d : g)
    if (d.col == plat::Color{0, 1, 1, 1}) title += d.ch;
  // Only the cyan glyphs are joined, in queue order and without separators, which is why "when"
  // and "Hard" touch.
  EXPECT_EQ(title, "Special reward(s) whenHard is cleared");
  // The number is written straight into the open slot, so drawing itself has to cope with a table
  // that does not exist.
  w(0).num = 7;
  begin();
  sc().procSetumeiWinCtrl(gl());
  EXPECT_TRUE(queued_glyphs(r()).empty());
  EXPECT_EQ(r().req_cnt, 0);
}

TEST_F(SetumeiWinTest, TheRollDrawsOneNumberPerChanceAndSureEntriesAlwaysWin) {
  sc().getSetumeiWinItem(gl(), 1);
  const auto& res = sc().result_battle_get_item;
  int won = 0;
  for (size_t j = 0; j < 8; ++j) won += res.rnd[j] == 100;
  EXPECT_GE(won, 5);  // five entries of table 1 have chance 100
  EXPECT_LE(won, 7);
  // Wins are packed at the front: after the last 100 every place must be 0, so a gap between wins
  // fails here.
  for (size_t j = static_cast<size_t>(won); j < 8; ++j) EXPECT_EQ(res.rnd[j], 0);
  // A table that does not exist wins nothing.
  sc().getSetumeiWinItem(gl(), 9);
  // The earlier roll left at least five wins, so this also shows that a roll clears the previous
  // result.
  EXPECT_EQ(sc().result_battle_get_item.rnd, (std::array<int32_t, 8>{}));
}

}  // namespace
