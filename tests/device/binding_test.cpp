/*
 * Checks the calls that reach out to the host: version text, files folder, store page, news pop-up
 * and network state. The Binding tests build a Binding directly on a headless host, while the
 * Bridge tests start a whole game and go through Device, which owns its binding and adds its own
 * state, such as news_flg and network_act. Device's flags decide whether a call is passed on, so
 * several tests depend on the order of their calls.
 */
#include "device/binding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/headless/headless_platform.h"
#include "support/files.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

// A host whose files folder and URL opening fail.
class FailingHost : public plat::HeadlessPlatform {
 public:
  std::string files_dir() override { throw std::runtime_error("no activity"); }
  bool open_url(const std::string&) override { throw std::runtime_error("no browser"); }
};

}  // namespace

// The last two digits are the second and third parts and the rest is the first: 1005 splits into
// 10, 0 and 5, while 7 is padded to 0.0.7.
TEST(Binding, VersionText) {
  const std::pair<int, const char*> cases[] = {
      {7, "0.0.7"}, {250, "2.5.0"}, {123, "1.2.3"}, {1005, "10.0.5"}, {0, "0.0.0"}};
  for (auto [code, want] : cases) EXPECT_EQ(Binding::format_version(code), want) << code;

  plat::HeadlessPlatform host;
  Binding b(host);
  b.version_code = 250;
  EXPECT_EQ(b.ver_str_get(), "2.5.0");
  b.version_code = -1;  // no version code from the host
  EXPECT_EQ(b.ver_str_get(), "");
}

TEST(Binding, FilesFolderAndIdentity) {
  plat::HeadlessPlatform host;
  Binding b(host);
  host.set_files_dir("/data/files/");
  EXPECT_EQ(b.get_mem_path(), "/data/files/");
  host.set_files_dir("");
  EXPECT_EQ(b.get_mem_path(), "");
  b.package_name = "game.test.app";
  EXPECT_EQ(b.get_package_name(), "game.test.app");
  EXPECT_EQ(b.get_sdcard_path(), "");
  EXPECT_EQ(b.netWorkCheck(), 1);
}

TEST(Binding, FailingHostCallsAreCaught) {
  FailingHost host;
  Binding b(host);
  EXPECT_EQ(b.get_mem_path(), "");
  EXPECT_FALSE(b.open_store_page("game.test.app"));
  // For these two calls only the absence of an exception is checked; the store page call above
  // also reports its failure as false.
  EXPECT_NO_THROW(b.otoiawase_req(b.contact_id));
  EXPECT_NO_THROW(b.eulaView());
}

TEST(Binding, NewsPopUpWithoutActivityIsNeverCreated) {
  plat::HeadlessPlatform host;
  Binding b(host);
  // has_activity is still false here, so neither the request nor the release touches the pop-up's
  // flags.
  b.news_req(10, 500);
  b.news_release();
  EXPECT_FALSE(b.has_news_popup);
  EXPECT_FALSE(b.IsAdOpen);

  // With an activity every direct call toggles the pop-up.
  b.has_activity = true;
  b.news_req(10, 500);
  EXPECT_TRUE(b.has_news_popup);
  EXPECT_TRUE(b.IsAdOpen);
  // The pop-up is placed 74 above the requested height: 500 - 74 = 426.
  EXPECT_EQ(b.adv_view_y, 426);
  b.news_req(10, 500);
  EXPECT_FALSE(b.IsAdOpen);
}

TEST(Bridge, NewsWindowRequestsOnceUntilReleased) {
  TestGame t("ja", 1136, 640);  // a wide screen with side margins
  t.start();
  Device& d = t.g().device;
  d.binding.has_activity = true;
  const int before = d.binding.requests;
  d.news_window_ctrl();
  // Binding toggles on each request, so a second one passed on would close the window again;
  // news_flg prevents that.
  d.news_window_ctrl();  // ignored: news_flg is set
  EXPECT_EQ(d.binding.requests, before + 1);
  EXPECT_TRUE(d.binding.IsAdOpen);
  EXPECT_EQ(d.binding.adv_view_y, 640 - 174);
  const Core& c = t.g().core;
  // The side margin is scaled from the game's screen units to the 1136 pixels of the window, then
  // 4 is added; the cast drops the fraction.
  EXPECT_EQ(d.binding.adv_view_x, static_cast<int>(c.screen_ofx * 1136.0f / c.screen_width + 4.0f));

  d.news_window_release();
  EXPECT_EQ(d.news_flg, 0);
  EXPECT_FALSE(d.binding.IsAdOpen);
  // The release cleared news_flg, so this request gets through and opens the window again.
  d.news_window_ctrl();
  EXPECT_TRUE(d.binding.IsAdOpen);
}

// title_jump decides how much changes: with 0 the jump also ends the message game, with 1 the two
// script words and cptDrw keep their values. Both cases open the page, clear review_flg and write
// the two records.
TEST(Bridge, ReviewJumpOpensTheStorePageAndMarksTheReview) {
  struct Case {
    int8_t title_jump;
    bool ends_message_game;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(static_cast<int>(c.title_jump));
    TestGame t("en");
    t.start();
    GameLib& gl = t.gl();
    Device& d = t.g().device;
    d.pack_name = "game.test.app";
    gl.title_jump = c.title_jump;
    gl.review_flg = 1;
    gl.scr_hensu[276] = 0;
    gl.scr_hensu[277] = 9;
    // Bit 26 is to be cleared when the message game ends; bit 0 is set as well to show that other
    // bits survive.
    gl.cptDrw = (1 << 26) | 1;
    gl.kakin_hensu[0] = 500;

    d.review_jump_set();

    ASSERT_FALSE(t.platform.opened_urls().empty());
    EXPECT_EQ(t.platform.opened_urls().back(), d.binding.store_url_prefix + "game.test.app");
    EXPECT_EQ(gl.review_flg, 0);
    EXPECT_EQ(d.back_draw_cnt, 3);
    const auto rec0 = file_bytes(fs::path(t.dir.str()) / "savedata0");
    ASSERT_EQ(rec0.size(), 256u);
    EXPECT_EQ(rec0[32], 1);
    const auto rec6 = file_bytes(fs::path(t.dir.str()) / "savedata6");
    ASSERT_EQ(rec6.size(), 40u);
    // The value is stored low byte first: 500 is 0x01F4, so 0xF4 and then 1. The mask undoes the
    // sign of a byte above 127.
    EXPECT_EQ(rec6[0] & 0xFF, 500 & 0xFF);
    EXPECT_EQ(rec6[1], 500 >> 8);
    if (c.ends_message_game) {
      EXPECT_EQ(gl.scr_hensu[276], 1);
      EXPECT_EQ(gl.scr_hensu[277], 0);
      EXPECT_EQ(gl.cptDrw, 1);
    } else {
      EXPECT_EQ(gl.scr_hensu[276], 0);
      EXPECT_EQ(gl.scr_hensu[277], 9);
      EXPECT_EQ(gl.cptDrw, (1 << 26) | 1);
    }
  }
}

TEST(Bridge, ReviewJumpThatOpensNothingMarksNothing) {
  TestGame t("en");
  t.start();
  GameLib& gl = t.gl();
  Device& d = t.g().device;
  d.binding.no = 1;  // a host that cannot open the store's page
  // These values differ from what a successful jump leaves behind, so a partial update would show.
  gl.review_flg = 1;
  gl.scr_hensu[276] = 3;
  gl.scr_hensu[277] = 9;
  d.review_jump_set();
  EXPECT_EQ(gl.sys_save[sys::kReviewDone], 0);
  EXPECT_EQ(gl.review_flg, 1);
  EXPECT_EQ(gl.scr_hensu[277], 9) << "the message game goes on";
  EXPECT_FALSE(fs::exists(fs::path(t.dir.str()) / "savedata0")) << "no record is written for it";
}

TEST(Bridge, NetworkCheckKeepsTheLastAnswer) {
  TestGame t("en");
  t.start();
  Device& d = t.g().device;
  // An argument of 1 returns the stored answer, 0 before the first check; an argument of 0 asks
  // the host and stores the result in network_act.
  EXPECT_EQ(d.network_act_chk(1), 0);  // nothing asked yet
  EXPECT_EQ(d.network_act_chk(0), 1);
  EXPECT_TRUE(d.network_act);
  EXPECT_EQ(d.network_act_chk(1), 1);
  // Even with the network reported as present, this call returns 0 and hands no address to the
  // host.
  EXPECT_EQ(d.jump_web_page2("https://example.org", "https://example.org/err"), 0);
  EXPECT_TRUE(t.platform.opened_urls().empty());
}
