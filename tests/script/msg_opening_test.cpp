// The opening scene of a new game, from the generated data set: the first
// field's script shows its pages, offers its choice, answers it and marks
// the scene done, in both languages, run headless frame by frame.
#include <gtest/gtest.h>

#include <fstream>

#include "../render/asset_fixture.h"
#include "../render/text_probe.h"
#include "screens/screens.h"
#include "script/msg_page.h"
#include "msg_frame.h"
#include "script/script_state.h"
#include "tools/script_asm.h"
#include "menu/menu.h"
#include "script/script.h"
#include "support/param_names.h"

namespace {

using namespace msg_text;

constexpr int kFirstField = 2;  // the field a new game starts in

struct Played {
  std::string shown;  // every text drawn, frame after frame
  int frames = 0;
};

class OpeningSceneTest : public ::testing::TestWithParam<const char*> {
 protected:
  OpeningSceneTest() : t(GetParam()) {}
  void SetUp() override {
    ASSERT_GT(mhtools::write_scripts(assets.path()), 0);
    t.platform.resources().set_root(assets.path());
    t.start();
    gl().gamPha = 13;
    gl().ply_name_tbl[0] = ja() ? "レオン" : "Leon";
    gl().scr_hensu[hensu::kFieldMap] = kFirstField;
    ASSERT_GT(g().script.scr_data_load(gl()), 0);
  }
  bool ja() const { return std::string(GetParam()) == "ja"; }
  gameSystem& g() { return t.g(); }
  GameLib& gl() { return t.gl(); }

  // Runs the field's script with the window until the scene is over; the
  // player reads every page and takes choice `pick`.
  Played play(int pick) {
    Played run;
    Render& r = g().render;
    bool press = false;
    for (; run.frames < 3000; ++run.frames) {
      gl().joyTrg = gl().joyCnt = 0;
      if (gl().ss().scr_msg_wait == 1 && gl().ss().scr_msg_put_cnt == gl().ss().scr_msg_cnt_max) {
        press = !press;  // a press every other frame
        if (press) gl().joyTrg = gl().joyCnt = kSelect;
      } else if (gl().ss().scr_msg_wait == 2 && gl().ss().uin_cnt > 0 && gl().ss().scr_msg_sel_wait == 0) {
        if (gl().ss().sel_idx != pick)
          gl().joyCnt = kDown;
        else
          gl().joyTrg = kSelect;
      }
      g().script.scr_go(gl(), 0);
      if (gl().not_flip_cnt > 0) --gl().not_flip_cnt;
      draw_message_frame(g(), gl());
      for (const auto& d : queued_glyphs(r)) run.shown += d.ch;
      run.shown += '\n';
      if (gl().scr_flg[flg::kEventDone] == 1) break;
    }
    return run;
  }

  AssetFolder assets;
  TestGame t;
};

TEST_P(OpeningSceneTest, PlaysOnceAndAnswersTheChoice) {
  struct Case {
    int pick;
    const char *ja_reply, *en_reply;
  };
  for (const Case& c : {Case{0, "頼もしいな。", "Good to hear."}, Case{1, "無理もない。", "Fair enough."}}) {
    SCOPED_TRACE(c.pick);
    gl().scr_flg[flg::kEventDone] = 0;
    g().script.scr_data_load(gl());
    const Played run = play(c.pick);
    ASSERT_EQ(gl().scr_flg[flg::kEventDone], 1) << run.shown.substr(0, 2000);
    const auto has = [&](const char* s) { return run.shown.find(s) != std::string::npos; };
    if (ja()) {
      EXPECT_TRUE(has("目が覚めたか、レオン。"));
      EXPECT_TRUE(has("ガレオス"));  // the speaker plate
      EXPECT_TRUE(has("少し考えさせてくれ"));
    } else {
      EXPECT_TRUE(has("Awake at last, Leon?"));
      EXPECT_TRUE(has("Galeos"));
      EXPECT_TRUE(has("Let me think it over"));
    }
    EXPECT_TRUE(has(ja() ? c.ja_reply : c.en_reply));
    EXPECT_FALSE(has(ja() ? (c.pick == 0 ? "無理もない。" : "頼もしいな。")
                          : (c.pick == 0 ? "Fair enough." : "Good to hear.")));
    EXPECT_EQ(gl().scr_hensu[hensu::kChoiceIndex], c.pick);
    EXPECT_EQ(gl().ss().scr_msg_idx, -1);
    EXPECT_EQ(gl().ss().name_win_cod, 999);
  }
  // Once done, the scene does not start again.
  g().script.scr_data_load(gl());
  for (int i = 0; i < 30; ++i) g().script.scr_go(gl(), 0);
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);
  EXPECT_EQ(gl().ss().scr_msg_wait, 0);
}

// A flag write at the head of a page's first line takes nothing from the
// line: the whole line is revealed, with the speaker and the name code
// that follow the write.
TEST_P(OpeningSceneTest, AFlagWriteInALineKeepsTheLineWhole) {
  const std::string src = std::string(".spill 195 199\n@1 map_entry\n  say @m\n  flag 230 1\n@50 idle\n  yield\n  goto @idle\n@51 m\n") +
                          ".text\n%F(59,0)%%N004%Awake at last, %n0A%?\nThe guild is this way.\\K\nOn we go.\\E\n.end\n@52 end\n.word 0\n";
  for (bool jp : {true, false}) {
    const auto common = mhtools::script_sources()[0];
    const auto c = mhtools::assemble_script(common.source, {jp, 0, {}});
    ASSERT_TRUE(c.ok()) << c.error_text();
    const auto m = mhtools::assemble_script(src, {jp, static_cast<int>(c.bytes.size()), c.names});
    ASSERT_TRUE(m.ok()) << m.error_text();
    std::ofstream f(assets.path() + (jp ? "/mstr_003.bytes" : "/emstr_003.bytes"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(m.bytes.data()), static_cast<std::streamsize>(m.bytes.size()));
  }
  gl().scr_flg[flg::kEventDone] = 0;
  gl().scr_flg[59] = 1;
  g().script.scr_data_load(gl());
  const Played run = play(0);
  EXPECT_NE(run.shown.find("Awake at last, " + gl().ply_name_tbl[0] + "?"), std::string::npos) << run.shown.substr(0, 3000);
  EXPECT_NE(run.shown.find("The guild is this way."), std::string::npos);
  EXPECT_EQ(gl().scr_flg[59], 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OpeningSceneTest, ::testing::Values("ja", "en"), NameFromLanguage());

}  // namespace
