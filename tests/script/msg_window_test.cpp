// The message window: the reveal count per line, the page arrow, the choice
// windows and their touch areas, the speaker plate and its history line,
// the money box, and a whole frame in both languages.
#include <algorithm>

#include "../render/text_probe.h"
#include "game/flow.h"
#include "msg_fixture.h"
#include "device/device.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/param_names.h"

namespace {

using namespace msg_text;

constexpr int kArrow = 204;

std::string drawn_text(Render& r) {
  std::string s;
  for (const auto& d : queued_glyphs(r)) s += d.ch;
  return s;
}

class MsgWindowTest : public MsgFixture {
 protected:
  explicit MsgWindowTest(const char* lang = "ja") : MsgFixture(lang) {}
  void SetUp() override {
    MsgFixture::SetUp();
    ptn(kArrow, 0, 0, 20, 16);
  }
  // Reads the page at the block's start (as the flow's first frame does).
  void page(const std::string& bytes) {
    start(block(bytes));
    sc().scr_msg_read(gl());
  }
  size_t arrows() {
    size_t n = 0;
    for (const auto& q : quads(kSlot))
      if (q.x1 - q.x0 == 20 && q.y1 - q.y0 == 16) ++n;
    return n;
  }
  // The touch rectangle (x, y, w, h) requested for touch key k, or y -1.
  std::array<int64_t, 4> touch_rect(int k) {
    for (const auto& row : t.g().device.sys_button_key)
      if (row[0] != -1 && row[11] == k) return {row[4], row[5], row[6], row[7]};
    return {0, -1, 0, 0};
  }
};

TEST_F(MsgWindowTest, TheRevealCounterShowsWholeCharactersAcrossTheLines) {
  page(L("0123456789") + L("abcdefgh") + L("\\K"));
  gl().ss().scr_msg_put_cnt = 310;  // 15 characters
  draw();
  EXPECT_EQ(gl().ss().now_scr_msg[1], "0123456789");
  EXPECT_EQ(gl().ss().now_scr_msg[2], "abcde");
  EXPECT_EQ(drawn_text(r()), "0123456789abcde");
  EXPECT_EQ(arrows(), 0u);

  gl().ss().scr_msg_put_cnt = gl().ss().scr_msg_cnt_max;
  draw();
  EXPECT_EQ(drawn_text(r()), "0123456789abcdefgh");
  EXPECT_EQ(arrows(), 1u);
  // No arrow in the second window style.
  gl().scr_hensu[hensu::kMessageStyle] = 1;
  draw();
  EXPECT_EQ(arrows(), 0u);
}

TEST_F(MsgWindowTest, APassDrawsTheFirstCharactersOrAllOrNone) {
  struct Case {
    int count;
    const char* drawn;
  };
  const Case cases[] = {{0, ""}, {3, "ABC"}, {kDrawOnly, "ABCD"}, {kExecOnly, ""}, {kDrawExec, "ABCD"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    begin();
    sc()._code_drawString(gl(), "AB%C2CD", 0, 0, 25, 496, 0, c.count);
    EXPECT_EQ(drawn_text(r()), c.drawn);
  }
  // The colour code changes the colour of what follows it.
  begin();
  sc()._code_drawString(gl(), "AB%C2CD", 0, 0, 25, 496, 0, 3);
  const auto g = queued_glyphs(r());
  ASSERT_EQ(g.size(), 3u);
  EXPECT_FLOAT_EQ(g[0].col.g, 1.0f);  // white
  EXPECT_NEAR(g[2].col.r, 1.0f, 0.01);  // 0xFF7676
  EXPECT_NEAR(g[2].col.g, 0x76 / 255.0f, 0.01);
}

TEST_F(MsgWindowTest, AFinishedPageReachesTheHistoryOnce) {
  gl().ss().name_win_cod = 0;
  gl().ply_name_tbl[0] = "Rin";
  page(L("Hello there") + L("\\K"));
  gl().ss().scr_msg_put_cnt = gl().ss().scr_msg_cnt_max;
  gl().ss().scr_msg_draw_chk = 999;  // the reveal has just completed
  for (int i = 0; i < 10; ++i) draw();
  ASSERT_EQ(gl().ss().scr_keep_msg_idx, 2);
  EXPECT_EQ(gl().ss().scr_keep_msg[0], "Rin");
  EXPECT_EQ(gl().ss().scr_keep_name_idx[0], 1);
  EXPECT_EQ(gl().ss().scr_keep_msg[1], "Hello there");
  EXPECT_EQ(gl().ss().scr_keep_name_idx[1], -1);

  // The same speaker again: only the text line is stored.
  page(L("Again") + L("\\K"));
  gl().ss().scr_msg_put_cnt = gl().ss().scr_msg_cnt_max;
  gl().ss().scr_msg_draw_chk = 999;
  for (int i = 0; i < 10; ++i) draw();
  EXPECT_EQ(gl().ss().scr_keep_msg_idx, 3);
  EXPECT_EQ(gl().ss().scr_keep_msg[2], "Again");
}

// A speaker whose name is not given yet shows no empty plate.
TEST_F(MsgWindowTest, ASpeakerWithoutANameShowsNoPlate) {
  gl().ss().name_win_cod = 0;
  for (const char* name : {"Rin", ""}) {
    gl().ply_name_tbl[0] = name;
    begin();
    const int before = r().req_cnt;
    sc().scr_name_draw(gl());
    if (*name) {
      EXPECT_GT(r().req_cnt, before) << "the plate and the name";
    } else {
      EXPECT_EQ(r().req_cnt, before) << "nothing for no name";
      EXPECT_EQ(gl().ss().now_scr_msg[0], "");
    }
  }
}

TEST_F(MsgWindowTest, ChoiceWindowsAndTheirTouchAreas) {
  struct Case {
    int choices;
    std::vector<int> y;  // tops of the touch areas
  };
  const Case cases[] = {{2, {181, 261}}, {3, {166, 246, 326}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choices);
    std::string b;
    for (int i = 0; i < c.choices; ++i) b += L("\\PX\\P");
    page(b + "\\U");
    for (auto& l : gl().ss().bk_scr_msg) l.clear();  // no previous page above the choices
    draw();  // the first line shows the page at once
    gl().ss().uin_cnt = 0;
    draw();  // the marks are measured
    gl().ss().uin_cnt_copy = gl().ss().uin_cnt;
    gl().ss().uin_cnt = 0;
    t.g().device.sys_key_req_init();
    draw();
    for (int i = 0; i < c.choices; ++i) {
      const auto rect = touch_rect(14 + i);
      EXPECT_EQ(rect[1], c.y[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(rect[3], 62);
    }
    EXPECT_EQ(touch_rect(14 + c.choices)[1], -1);
  }
}

TEST_F(MsgWindowTest, ChoicesBeyondTheFourPositionsAreNotMeasured) {
  // Five choices (and a first choice of 9): the positions hold four, the
  // rest is drawn as text and offers no window.
  std::string b = "\\S9";
  for (int i = 0; i < 5; ++i) b += "\\PX\\P";
  page(L(b) + "\\U");
  for (int i = 0; i < 3; ++i) {
    gl().ss().uin_cnt = 0;
    draw();
  }
  EXPECT_EQ(gl().ss().uin_cnt, 8);
  EXPECT_EQ(gl().ss().sel_idx, 9);
  gl().ss().uin_cnt_copy = gl().ss().uin_cnt;
  gl().ss().sel_idx = 0;
  gl().ss().uin_cnt = 0;
  t.g().device.sys_key_req_init();
  draw();
  EXPECT_NE(touch_rect(17)[1], -1);
  EXPECT_EQ(touch_rect(18)[1], -1);
}

TEST_F(MsgWindowTest, MoneyBoxByShopKind) {
  gl().ss().scr_msg_shop_msg_flg = 1;
  gl().scr_hensu[hensu::kCoinsLow] = 12;
  gl().scr_hensu[hensu::kEnergyPool] = 345;
  struct Case {
    int kind;
    const char* label;  // "" = no box
  };
  const Case cases[] = {{3, "所持コイン"}, {0, "所持金"}, {2, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    gl().scr_hensu[hensu::kShopKind] = static_cast<int16_t>(c.kind);
    page(L("\\PYes\\P") + L("\\PNo\\P") + "\\U");
    draw();
    gl().ss().uin_cnt = 0;
    draw();
    gl().ss().uin_cnt_copy = gl().ss().uin_cnt;
    gl().ss().uin_cnt = 0;
    draw();
    const std::string s = drawn_text(r());
    if (*c.label == '\0') {
      EXPECT_EQ(s.find("所持"), std::string::npos);
    } else {
      EXPECT_NE(s.find(c.label), std::string::npos) << s;
    }
  }
}

TEST_F(MsgWindowTest, TreasureBoxMessagesStartLower) {
  gl().scr_tbox_msg_flg = 1;
  for (auto [lines, y] : {std::pair{1, 248}, std::pair{0, 226}}) {
    page(lines == 1 ? L("Found") + L("\\K") : "Found\\K");
    gl().ss().scr_msg_put_cnt = gl().ss().scr_msg_cnt_max;
    draw();
    const auto g = queued_glyphs(r());
    ASSERT_FALSE(g.empty());
    EXPECT_NEAR(g.front().y, y, 1.0) << lines;
  }
}

// A whole frame of a page with a speaker, fully revealed, through the
// overlay compositor: the characters, the page arrow and the name plate.
class MsgFrameTest : public MsgWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  MsgFrameTest() : MsgWindowTest(GetParam()) {}
};

TEST_P(MsgFrameTest, AFrameShowsTheTextTheArrowAndTheSpeaker) {
  const bool ja = std::string(GetParam()) == "ja";
  gl().ply_name_tbl[1] = ja ? "アイ" : "Ai";
  const std::string text = ja ? "\x82\xA0\x82\xA2\x98\x62" : "Hello";  // あい話
  block("%N001%" + L(text) + L("\\K"));
  sc().scr_msg_clr(gl());
  gl().ss().scr_msg_idx = kBase;
  gl().sys_save[sys::kTextSpeed] = 2;
  step();
  begin();
  const int req = gl().cptDrw;
  gl().cptDrw = 0;
  t.g().flow.compositor.cock_wrt(gl(), req);
  const std::string s = drawn_text(r());
  EXPECT_NE(s.find(ja ? "あい話" : "Hello"), std::string::npos) << s;
  EXPECT_NE(s.find(ja ? "アイ" : "Ai"), std::string::npos) << s;
  EXPECT_EQ(gl().ss().name_win_cod, 1);
  EXPECT_EQ(arrows(), 1u);
  // The name is drawn in the speaker's plate colour.
  const auto glyphs = queued_glyphs(r());
  const auto it = std::find_if(glyphs.begin(), glyphs.end(), [&](const DrawnGlyph& d) {
    return d.ch == (ja ? "ア" : "A") && d.col.r < 0.1f && d.col.g > 0.9f && d.col.b > 0.9f;
  });
  ASSERT_NE(it, glyphs.end());
  EXPECT_NEAR(it->y, 441, 2.0);
  EXPECT_NEAR(it->x, 24, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MsgFrameTest, ::testing::Values("ja", "en"), NameFromLanguage());

}  // namespace
