// The agreement and font-licence buttons of the options screen, opened from
// the system menu's Option icon: the notice it opens, Back closing only it,
// the hidden frames after use, and the font this build names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menu_screen_fixture.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
using LB = LicenceButtons;
constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int kSystemEntry = 8;

class LicenceButtonsTest : public MenuScreenTest {
 protected:
  void open_options() {
    open_entry(kSystemEntry);
    frame(tap(14 + SystemMenu::kOption));
    ASSERT_EQ(m().delegate_idx, 2) << "the options above the system menu";
    frame();
  }
  LB& lb() { return sc().option.licence; }
};

}  // namespace

TEST_F(LicenceButtonsTest, BackClosesOnlyTheNoticeAndTheButtonRestsEightFrames) {
  open_options();
  const size_t before = shots();
  frame(tap(LB::kKeyFont));
  ASSERT_TRUE(lb().isDrawMsgWin);
  EXPECT_EQ(shots(), before + 1);
  const int row = gl().selOpt;
  frame(K::_KEY_DIR_DOWN, K::_KEY_DIR_DOWN);
  EXPECT_EQ(gl().selOpt, row) << "no row moves under the notice";
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_FALSE(lb().isDrawMsgWin);
  EXPECT_EQ(m().delegate_idx, 2) << "the options stay";
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1) << "the next Back leaves them";
}

TEST_F(LicenceButtonsTest, ATapRightAfterTheAgreementIsIgnoredForEightFrames) {
  open_options();
  frame(tap(LB::kKeyEula));
  ASSERT_EQ(lb().notice, LB::Notice::kAgreement) << "this host shows the agreement in the notice";
  for (int i = 0; i < LB::kWait; ++i) frame();
  frame(K::_KEY_DIR_SOFT1);
  ASSERT_FALSE(lb().isDrawMsgWin);
  for (int i = 0; i < LB::kWait; ++i) {
    frame(tap(LB::kKeyEula));
    EXPECT_FALSE(lb().isDrawMsgWin) << "frame " << i << " after returning";
  }
  frame(tap(LB::kKeyEula));
  EXPECT_TRUE(lb().isDrawMsgWin);
}

// The agreement shown in the notice has a Close button of its own (a player
// with only the touch screen has no Back key); it closes only the notice.
TEST_F(LicenceButtonsTest, TheAgreementClosesWithItsButton) {
  open_options();
  frame(tap(LB::kKeyEula));
  ASSERT_EQ(lb().notice, LB::Notice::kAgreement);
  for (int i = 0; i < LB::kWait; ++i) frame();
  EXPECT_TRUE(shows(L("閉じる", "Close"))) << drawn;
  EXPECT_FALSE(key_free(LB::kKeyFont)) << "the button takes a tap";
  frame(tap(LB::kKeyFont));
  EXPECT_FALSE(lb().isDrawMsgWin);
  EXPECT_EQ(m().delegate_idx, 2) << "the options stay";
  EXPECT_EQ(gl().menu_ret_cancel_flg, 0) << "Back reaches the options again";
}

TEST_F(LicenceButtonsTest, TheNoticeNamesTheFontThisBuildDrawsWith) {
  std::vector<std::string> lines;
  std::string link;
  LB::font_notice("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", false, lines, link);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("IPA Font License"), std::string::npos);
  EXPECT_FALSE(link.empty());
  // fontconfig may name the face through a link of another name
  TempDir dir;
  { std::ofstream(dir.str() + "ipag.ttf") << "x"; }
  std::filesystem::create_symlink(dir.str() + "ipag.ttf", dir.str() + "fonts-japanese-gothic.ttf");
  LB::font_notice(dir.str() + "fonts-japanese-gothic.ttf", true, lines, link);
  EXPECT_EQ(lines[3], "・IPAゴシック（IPA Gothic）");
  LB::font_notice("/home/me/fonts/MyFace.otf", true, lines, link);
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  EXPECT_NE(all.find("MyFace.otf"), std::string::npos);
  EXPECT_NE(all.find("credit not known"), std::string::npos);
  EXPECT_TRUE(link.empty()) << "no licence of its own to open";
}

TEST_F(LicenceButtonsTest, ThePairStaysCentredWhateverTheLabels) {
  const LB::Rect a = lb().button_rect(0, 0), b = lb().button_rect(1, 0);
  EXPECT_EQ(b.x - (a.x + a.w), 20) << "20 pixels between the buttons";
  EXPECT_NEAR((a.x + b.x + b.w) / 2.0, 480.0, 1.0);
}
