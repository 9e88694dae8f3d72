// The stack of menu screens: push, pop, the top screen's handlers, the full
// stack, and unwinding every screen through its return handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_screen.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

// Tests screens as plain callbacks: each handler appends "name.ctrl", "name.draw" or "name.ret" to
// the shared log, so a test compares one list of strings to prove both which screen was called and
// in what order. A test that checks several steps clears the log between them.
class MenuStackTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  MenuFrame& mf() { return t.g().menu; }
  GameLib& gl() { return t.gl(); }

  // Pushes screen `name`; its return handler pops after `ret_calls` calls
  // (0: never pops).
  bool push(const std::string& name, int ret_calls = 1) {
    // Held by pointer so that copies of the return handler share one count, and so that the
    // handler, whose captures are const, can still raise it.
    auto count = std::make_shared<int>(0);
    return mf().add_menu([this, name](GameLib&) { log.push_back(name + ".ctrl"); },
                         [this, name](GameLib&) { log.push_back(name + ".draw"); },
                         [this, name, ret_calls, count](GameLib&) {
                           log.push_back(name + ".ret");
                           // With ret_calls 2 the first call raises the count to 1 and the screen
                           // stays; the second reaches 2 and pops it. The pop comes last because
                           // it removes the screen whose handler is still running, so no capture
                           // is used after it.
                           if (ret_calls != 0 && ++*count >= ret_calls) mf().kill_menu();
                         });
  }

  TestGame t;
  std::vector<std::string> log;
};

TEST_F(MenuStackTest, TheTopScreenGetsTheCallsAndPopsBackToTheOneBelow) {
  ASSERT_EQ(mf().delegate_idx, 0);
  mf().menu_exec(gl(), 0);
  mf().kill_menu();
  EXPECT_EQ(mf().delegate_idx, 0) << "nothing happens on an empty stack";
  EXPECT_TRUE(log.empty());

  ASSERT_TRUE(push("items"));
  ASSERT_TRUE(push("warp"));
  EXPECT_EQ(mf().delegate_idx, 2);
  // 0, 1 and 2 pick the control, draw and return handlers. By the time 3 and -1 arrive "warp" is
  // gone and "items" is on top, and it must not log anything for them either.
  for (int idx : {0, 1, 2, 3, -1}) mf().menu_exec(gl(), idx);
  EXPECT_EQ(log, (std::vector<std::string>{"warp.ctrl", "warp.draw", "warp.ret"}))
      << "only the top screen runs; the return handler popped itself while running";
  EXPECT_EQ(mf().delegate_idx, 1);
  // Levels count from 0: "warp" was the second screen, so it sat at level 1.
  EXPECT_EQ(mf().screen_at(1), nullptr) << "a popped level is empty";

  log.clear();
  mf().menu_exec(gl(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"items.draw"});
}

TEST_F(MenuStackTest, AFullStackRefusesTheEleventhScreenAndKeepsTheTen) {
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(push("s" + std::to_string(i)));
  EXPECT_FALSE(push("extra"));
  EXPECT_EQ(mf().delegate_idx, 10);
  mf().menu_exec(gl(), 0);
  EXPECT_EQ(log, std::vector<std::string>{"s9.ctrl"}) << "the tenth screen is still on top";

  // Going back to the title empties the stack without any return handler.
  log.clear();
  mf().menu_work_init(gl());
  EXPECT_EQ(mf().delegate_idx, 0);
  EXPECT_TRUE(log.empty());
  // The ten levels must be free again, not just the depth set back to 0; a level still taken would
  // refuse this push.
  ASSERT_TRUE(push("again"));
  EXPECT_EQ(mf().delegate_idx, 1);
}

TEST_F(MenuStackTest, ALevelStillInUseRefusesAPush) {
  ASSERT_TRUE(push("a"));
  // A depth that lost track of a level: the level above it is still taken.
  ASSERT_TRUE(push("b"));
  // Depth 1 makes level 1 the next one to fill, but "b" still sits there. Refusing the push keeps
  // "b" from being overwritten.
  mf().delegate_idx = 1;
  EXPECT_FALSE(push("c"));
  EXPECT_EQ(mf().delegate_idx, 1);
  // With the depth put back, "b" answers again, which shows that the refused push left its
  // handlers alone.
  mf().delegate_idx = 2;
  mf().menu_exec(gl(), 0);
  EXPECT_EQ(log, std::vector<std::string>{"b.ctrl"});
}

TEST_F(MenuStackTest, UnwindingCallsEveryReturnHandlerAndClosesTheMenu) {
  struct Case {
    const char* what;
    std::vector<int> ret_calls;  // per screen, bottom first
    std::vector<std::string> expected;
  };
  // In the last case s1 is on top and never pops: it gets four calls, is then removed without its
  // help, and s0 below still gets its own return call.
  const Case cases[] = {
      {"an empty stack calls nothing", {}, {}},
      {"top first; a screen with an inner state pops on its second call",
       {1, 2, 1},
       {"s2.ret", "s1.ret", "s1.ret", "s0.ret"}},
      {"a return handler that never pops is bounded and closed by force",
       {1, 0},
       {"s1.ret", "s1.ret", "s1.ret", "s1.ret", "s0.ret"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mf().menu_work_init(gl());
    log.clear();
    for (size_t i = 0; i < c.ret_calls.size(); ++i) ASSERT_TRUE(push("s" + std::to_string(i), c.ret_calls[i]));
    // Each word starts at a value the unwinding has to change. 0x30 holds two bits, 0x10 and 0x20,
    // so clearing 0x10 alone leaves 0x20.
    gl().mnuFlg = 0x30;
    gl().sftKeyChg = 3;
    gl().sftKeyChg2 = 5;
    gl().map_rewrite_flg = 0;
    mf().kill_menu_ret_all(gl());
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(mf().delegate_idx, 0);
    EXPECT_EQ(gl().mnuFlg, 0x20) << "only the stack bit is cleared";
    EXPECT_EQ(gl().sftKeyChg, 0);
    EXPECT_EQ(gl().sftKeyChg2, 0);
    EXPECT_EQ(gl().map_rewrite_flg, 1);
  }
}

TEST_F(MenuStackTest, InitEmptiesTheStackAndTheReturnFlags) {
  ASSERT_TRUE(push("a"));
  gl().menu_ret_snd_cancel_flg = gl().menu_ret_cancel_flg = gl().menu_ret_req_flg = 1;
  mf().menu_init();
  EXPECT_EQ(mf().delegate_idx, 0);
  EXPECT_EQ(mf().screen_at(0), nullptr);
  // One sum checks all three flags; left untouched they would give 3.
  EXPECT_EQ(gl().menu_ret_snd_cancel_flg + gl().menu_ret_cancel_flg + gl().menu_ret_req_flg, 0);
}

}  // namespace

namespace {

// A screen type that records its calls.
struct LoggingScreen : MenuScreen {
  // References to the fixture's log and stack, so several screens in one test write into a single
  // ordered list.
  std::vector<std::string>& log;
  MenuFrame& stack;
  explicit LoggingScreen(std::vector<std::string>& l, MenuFrame& f) : log(l), stack(f) {}
  void enter(GameLib&) override { log.push_back("enter"); }
  void frame(GameLib&) override { log.push_back("frame"); }
  void draw(GameLib&) override { log.push_back("draw"); }
  void leave(GameLib&) override {
    log.push_back("leave");
    // The screen has to pop itself here; the return call is what closes it in these tests.
    stack.kill_menu();
  }
  void suspend(GameLib& gl) override {
    log.push_back("suspend");
    // The override only adds a log entry. The base call must stay, since suspended() and kept()
    // report the state that MenuScreen holds.
    MenuScreen::suspend(gl);
  }
  void resume(GameLib& gl) override {
    log.push_back("resume");
    MenuScreen::resume(gl);
  }
};

TEST_F(MenuStackTest, AScreenTypeOpensOnTheStackWithItsFourHandlers) {
  LoggingScreen s(log, mf());
  ASSERT_TRUE(mf().open_screen(gl(), s));
  EXPECT_EQ(mf().delegate_idx, 1);
  // Three calls give four log entries because open_screen has already run enter.
  for (int idx : {MenuFrame::kMenuCtrl, MenuFrame::kMenuDraw, MenuFrame::kMenuRet}) mf().menu_exec(gl(), idx);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "frame", "draw", "leave"}));
  EXPECT_EQ(mf().delegate_idx, 0) << "its return handler closed it";

  // On a full stack the screen is not opened and it does not enter.
  for (int i = 0; i < MenuFrame::kMenuLevels; ++i) ASSERT_TRUE(push("s" + std::to_string(i)));
  log.clear();
  EXPECT_FALSE(mf().open_screen(gl(), s));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(mf().delegate_idx, MenuFrame::kMenuLevels);
}

}  // namespace

namespace {

// The words a list screen moves: set to a mark of its own.
void mark(GameLib& gl, int v) {
  // Offsets from v make most words differ from each other, so a copy that swaps two of them is
  // noticed. A mark of 3 gives itemIdx 6 and have_item_list_max 8; a mark of 40 gives itemIdx 43.
  gl.selNum = v, gl.selMax = v + 1, gl.selVec = 2, gl.selXlen = v + 2, gl.selLoopMode = 1;
  gl.itemIdx = v + 3, gl.itemIdxSta = v + 4;
  gl.have_item_list_max = static_cast<int16_t>(v + 5);
  gl.have_item_list.fill(static_cast<int16_t>(v));
}

TEST_F(MenuStackTest, AScreenOpenedOverAnotherSuspendsItAndItResumesAsItWas) {
  LoggingScreen a(log, mf()), b(log, mf());
  ASSERT_TRUE(mf().open_screen(gl(), a));
  mark(gl(), 3);
  // Taken before the second screen opens, as the reference for both the kept copy and the words
  // after the resume.
  ScreenCursor before;
  before.copy_out(gl());

  ASSERT_TRUE(mf().open_screen(gl(), b));
  EXPECT_TRUE(a.suspended());
  EXPECT_FALSE(b.suspended());
  EXPECT_EQ(a.kept(), before);
  mark(gl(), 40);  // the screen above moves the cursor and refills the rows
  mf().menu_exec(gl(), MenuFrame::kMenuRet);
  EXPECT_EQ(gl().itemIdx, 43) << "nothing comes back before the screen below has a call";
  // The first call to reach the screen below runs its resume before the draw itself, so the draw
  // already sees its own cursor and rows.
  mf().menu_exec(gl(), MenuFrame::kMenuDraw);
  ScreenCursor after;
  after.copy_out(gl());
  EXPECT_EQ(after, before);
  EXPECT_FALSE(a.suspended());
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "suspend", "enter", "leave", "resume", "draw"}));
}

TEST_F(MenuStackTest, AStackEmptiedAtOnceResumesNothing) {
  struct Case {
    const char* what;
    // A plain function pointer: the lambdas capture nothing and get the stack and the game library
    // as arguments.
    void (*empty)(MenuFrame&, GameLib&);
  };
  const Case cases[] = {
      {"popped level by level with no call between (a game loaded)",
       [](MenuFrame& m, GameLib&) {
         while (m.delegate_idx > 0) m.kill_menu();
       }},
      {"back to the title", [](MenuFrame& m, GameLib& l) { m.menu_work_init(l); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    LoggingScreen a(log, mf()), b(log, mf());
    ASSERT_TRUE(mf().open_screen(gl(), a));
    mark(gl(), 3);
    ASSERT_TRUE(mf().open_screen(gl(), b));
    mark(gl(), 40);
    c.empty(mf(), gl());
    // 40 + 3: no menu_exec reached the first screen after the second was opened, so its kept words
    // were never put back.
    EXPECT_EQ(gl().itemIdx, 43);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "suspend", "enter"}));
    // Opened again, the screen enters anew and keeps nothing of before.
    ASSERT_TRUE(mf().open_screen(gl(), a));
    // The first screen was suspended and never resumed, so opening it again has to drop that
    // state; otherwise its next call would bring back the old words.
    EXPECT_FALSE(a.suspended());
    // Pops the screen while it still exists, as both screens are locals of this pass, and leaves
    // the stack empty for the next case.
    mf().kill_menu();
  }
}

TEST_F(MenuStackTest, AScreenOpenedOverOneThatHasNotResumedYetLeavesItsKeptCopy) {
  LoggingScreen a(log, mf()), b(log, mf()), c(log, mf());
  ASSERT_TRUE(mf().open_screen(gl(), a));
  mark(gl(), 3);
  ASSERT_TRUE(mf().open_screen(gl(), b));
  mark(gl(), 40);
  mf().kill_menu();
  ASSERT_TRUE(mf().open_screen(gl(), c));  // in the same call, another one over it
  EXPECT_EQ(gl().itemIdx, 43) << "the next screen starts from the words as they are, as before";
  // 3 + 3, from the first mark. A second suspend that copied again would have kept 43 here.
  EXPECT_EQ(a.kept().itemIdx, 6) << "a's kept copy is not overwritten by the words the closed screen left";
  mf().menu_exec(gl(), MenuFrame::kMenuRet);
  // The first screen resumes only now, after both screens opened over it have gone, and gets the
  // words of its own mark back.
  mf().menu_exec(gl(), MenuFrame::kMenuDraw);
  EXPECT_EQ(gl().itemIdx, 6);
  EXPECT_EQ(gl().have_item_list_max, 8);
}

}  // namespace
