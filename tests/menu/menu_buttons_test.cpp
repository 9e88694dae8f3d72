// Framed text buttons and the choice window: the frames, labels and cursor
// they draw, and the touch keys they request as they draw.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "render/window_fixture.h"
#include "screens/screens.h"

namespace {

using namespace window_fixture;

// The tests draw through Menu and then read the quads that flush() returns. find() looks a quad up
// by pattern number, and its optional third argument is the zero-based occurrence, so find(q, 178,
// 1) is the second quad drawn with pattern 178.
class MenuButtonTest : public WindowTest {
 protected:
  Menu& m() { return t.g().menu; }
};

// Frame sizes are proved through the 22 x 22 corner pieces. For a button at (200, 300) that is 266
// x 78, the right corner starts at 200 + 266 - 22 = 444 and the bottom one at 300 + 78 - 22 = 356.
TEST_F(MenuButtonTest, FramedButtonShowsCursorAndDimming) {
  gl().sys_save[31] = 1;  // the key cursor is shown
  m().draw_ptn_key(gl(), "はい", 200, 300, 14, 0, 1);
  auto q = flush();
  EXPECT_NE(find(q, 120), nullptr) << "colour set 0";
  expect_rect(find(q, 171), 444, 300, 22, 22, "266 wide");
  expect_rect(find(q, 177), 444, 356, 22, 22, "78 high");
  EXPECT_EQ(r().old_font_size, 24);
  expect_label(q, rgba(0xFFFFFF, 1), 200, 466);

  // With the clock at 0 the pulse stands at 100, so the 0.5 expected below comes from the dimming
  // alone.
  gl().sysTim = 0;
  m().draw_ptn_key2(gl(), "OK", 200, 300, 14, 3, 3, 1);  // cursor on it, and dimmed
  q = flush();
  ASSERT_NE(find(q, 125), nullptr) << "colour set 4 under the cursor";
  // The width follows idx: 200 + 200 - 22 = 378 here, against 444 for the wider button.
  expect_rect(find(q, 171), 378, 300, 22, 22, "idx 3: 200 wide");
  EXPECT_NEAR(find(q, 125)->top.r, 0.5f, kByteTol) << "pulse 100 halved by the dimming";
  expect_label(q, rgba(0xB4B4B4, 1), 200, 400);

  m().draw_ptn_key2(gl(), "OK", 200, 300, 14, 2, 0, 0);
  expect_rect(find(flush(), 171), 444, 300, 22, 22, "idx 2: 266 wide");
}

TEST_F(MenuButtonTest, ButtonsRegisterTheirTouchKeys) {
  Device& d = t.g().device;
  // Copies x, y, width and height out of a slot, so a value taken earlier survives later
  // registrations. An x of -1 marks a slot that no key has claimed.
  auto key = [&](int slot) {
    const auto& k = d.sys_button_key[static_cast<size_t>(slot)];
    return std::array<int64_t, 4>{k[0], k[1], k[2], k[3]};
  };
  m().draw_ptn_key(gl(), "はい", 200, 300, 14, 2, 0);
  EXPECT_EQ(key(14), (std::array<int64_t, 4>{200, 300, 266, 78}));
  EXPECT_EQ(d.sys_button_key[14][12], 2) << "select number = idx";
  EXPECT_EQ(d.sys_button_key[14][13], 1) << "tag 1";
  EXPECT_EQ(d.dim_key_flg, 1);
  EXPECT_NE(d.tag_typ_flg & 2, 0);

  // The flag is raised before the call to show that the area is registered exactly as given and
  // that the flag is still 1 afterwards.
  gl().sys_key_req_hosei_flg = 1;
  m().draw_win_cur_area(gl(), 100, 100, 40, 30, 0x10, 0, 100, 20);
  EXPECT_EQ(key(20), (std::array<int64_t, 4>{100, 100, 40, 30})) << "small areas are not widened";
  EXPECT_EQ(gl().sys_key_req_hosei_flg, 1);
  m().draw_win_cur_area(gl(), 100, 100, 40, 30, 0x20, 21);
  EXPECT_EQ(key(21), (std::array<int64_t, 4>{100, 100, 40, 30}));
  // Slot 22 is the next one after those used so far, and slot 0 itself is covered by the loop at
  // the end of the test.
  const auto before = key(22);
  m().draw_win_cur_area(gl(), 100, 100, 40, 30, 0x20, 0);
  EXPECT_EQ(key(22), before) << "key 0 registers nothing";

  const std::string_view answers[] = {"いいえ", "はい", "もどる"};
  // A 1 disables the answer. Slots run from 30 in answer order, so the third answer leaves slot 32
  // at -1.
  const int8_t enable[] = {0, 0, 1};
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers, enable, 3, 0, 30, 0, 0, 0);
  EXPECT_EQ(key(30), (std::array<int64_t, 4>{8 + 90, 328, 220, 70}));
  EXPECT_EQ(key(31), (std::array<int64_t, 4>{8 + 90 + 280, 328, 220, 70}));
  EXPECT_EQ(key(32)[0], -1) << "a disabled answer has no key";
  // With key_add, slot 40 ends up with the area of the second button, 8 + 507 = 515, and slot 41
  // stays unclaimed.
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers, {}, 2, 0, 40, 1, 0, 0);
  EXPECT_EQ(key(40), (std::array<int64_t, 4>{8 + 507, 328, 310, 70})) << "key_add: every answer on one key";
  EXPECT_EQ(key(41)[0], -1);
  // A first slot of -1 registers nothing. The loop leaves out the six slots claimed earlier in
  // this test, so a stray key in another slot below 56 fails it.
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers, {}, 2, 0, -1, 0, 0, 0);
  for (int s = 0; s < 56; ++s) {
    if (s != 14 && s != 20 && s != 21 && s != 30 && s != 31 && s != 40) {
      EXPECT_EQ(key(s)[0], -1) << s;
    }
  }
}

TEST_F(MenuButtonTest, ChoiceWindowLaysOutTextButtons) {
  const std::string_view lines[] = {"どうしますか？", ""};
  const std::string_view answers[] = {"いいえ", "はい"};
  gl().sysTim = 0;
  m().sel_window_draw_sub(gl(), 8, 205, lines, answers, {}, 2, 1, 14, 0, 1, 0);
  auto q = flush();
  expect_rect(find(q, 169), 8, 205, 22, 22, "944 x 230 window");
  // 8 + 944 - 22 = 930 and 205 + 230 - 22 = 413.
  expect_rect(find(q, 182), 930, 413, 22, 22, "window bottom right");
  // Row 1: (127, 310, 380): buttons at x + 127 and x + 507, 123 below the top.
  expect_rect(find(q, 178, 0), 135, 328, 22, 22, "first button");
  // The lower corner of the second button: 328 + 70 - 22 = 376.
  expect_rect(find(q, 175, 1), 515, 376, 22, 22, "second button, 70 high");
  ASSERT_NE(find(q, 125), nullptr) << "the selected button uses colour set 4";
  EXPECT_EQ(find(q, 120, 1), nullptr) << "only the first button uses colour set 0";

  gl().sys_save[31] = 0;
  const int8_t enable[] = {0, 1};
  m().sel_window_draw_sub(gl(), 8, 205, lines, answers, enable, 2, 0, 14, 0, 0, 0);
  q = flush();
  EXPECT_NEAR(find(q, 178, 0)->top.r, 1.0f, kByteTol);
  EXPECT_NEAR(find(q, 178, 1)->top.r, 0.5f, kByteTol) << "a disabled button is greyed";

  // The count of 6 decides here, not the length of answers: two buttons would fit, as above.
  m().sel_window_draw(gl(), 8, 205, lines, answers, 6, 0, 14, 0);  // six do not fit
  q = flush();
  EXPECT_EQ(find(q, 178), nullptr) << "no buttons beyond the five rows";
  EXPECT_NE(find(q, 169), nullptr) << "the window is still drawn";
}

TEST_F(MenuButtonTest, PartyChoiceDrawsOneButtonPerMember) {
  sheet(35, 1024, 1024);
  // Each character owns 21 consecutive patterns from 462 + 21 * c, so characters 0, 1 and 2 start
  // at 462, 483 and 504. The two sizes let expect_rect tell a 100 x 150 body from the 20 x 10
  // pieces.
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 21; ++k) pattern(462 + 21 * c + k, 35, k < 2 || k >= 8 ? 100 : 20, k < 2 || k >= 8 ? 150 : 10);
  auto& v = gl().scr_hensu;
  // The six party places are emptied with -1 first, so exactly three members are present.
  for (int i = 269; i <= 274; ++i) v[static_cast<size_t>(i)] = -1;
  v[269] = 0;
  v[270] = 2;
  v[271] = 1;
  // The single answer "%P" expands to one button per member, which is why the count passed below
  // is 1. Buttons start at 8 + 246 = 254 and follow 184 apart: 438, then 622.
  const std::string_view answers[] = {"%P"};
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers, {}, 1, -1, 14, 0, 0, 0);
  auto q = flush();
  // Three members: row 7 (246, 100, 184); bodies are first pattern + 0 in mode 7.
  expect_rect(find(q, 462), 254, 329, 100, 150, "member 0");
  expect_rect(find(q, 504), 438, 329, 100, 150, "member 1 is character 2");
  expect_rect(find(q, 483), 622, 329, 100, 150, "member 2 is character 1");

  // The places now hold characters 0, 0 and 1, so both quads of pattern 462 are halved and 483
  // keeps its full brightness.
  v[270] = 0;  // "%P2": places held by character 0 are greyed
  const std::string_view answers2[] = {"%P2"};
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers2, {}, 1, -1, 14, 0, 0, 0);
  q = flush();
  EXPECT_NEAR(find(q, 462, 0)->top.r, 0.5f, kByteTol);
  EXPECT_NEAR(find(q, 462, 1)->top.r, 0.5f, kByteTol);
  EXPECT_NEAR(find(q, 483)->top.r, 1.0f, kByteTol);

  v[20] = 10;  // below 30: one icon less than asked
  m().sel_window_draw_sub(gl(), 8, 205, {}, answers, {}, 3, -1, 14, 0, 0, 1);
  q = flush();
  expect_rect(find(q, 49), 8 + 336 + 5, 329, 64 * 1.33f, 64 * 1.33f, "icon 0 at 133 %, row 6");
  EXPECT_NE(find(q, 50), nullptr);
  EXPECT_EQ(find(q, 51), nullptr);
}

}  // namespace
