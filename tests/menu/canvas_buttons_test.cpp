// The canvas base and its buttons: sound requests, the confirm dialog, the
// back action, arming, key and touch modes, and title colours.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

using CanvasMenu::UICanvasBase;
using plat::ui::Dir;
using plat::ui::NodeId;

namespace {

// B0, B1 and B2 form one up and down chain whose ends have no link further out, which the move
// tests rely on. B0 acts on the first tap, B1 opens the dialog with its arg as the question, and
// B2 takes the once and touch settings. Each Content is the text expected in Desc while that
// button is selected.
constexpr const char* kCanvas = R"(node Canvas w=960 h=640
  @UICanvasBase CanvasPanel=Panel StartSelect=B0 textView=Desc
  text Desc y=-600 w=960 h=40
    @UIText
  rect B0 x=10 y=-10 w=200 h=50 selectable=true click=OnClick down=B1
    @WeaponButton cursor=true Index=0 Content="first" Title=T0
    text T0 w=200 h=50
      @UIText
  rect B1 x=10 y=-70 w=200 h=50 selectable=true click=OnClickDialog arg="決定しますか？" up=B0 down=B2
    @UIButton cursor=true Index=1 Content="second"
  rect B2 x=10 y=-130 w=200 h=50 selectable=true click=OnClick up=B1
    @UIButton once=true touch=true Index=2 Content="third"
  node Panel
)";

// Each test starts after the canvas's first frame, with B0 selected. SetUp plants stale values
// before that frame so that the first test can tell a real reset from fields that merely began at
// -1.
class CanvasButtons : public CanvasFixture {
 protected:
  NodeId root = plat::ui::kNoNode;
  UICanvasBase* canvas = nullptr;
  void SetUp() override {
    CanvasFixture::SetUp();
    add("ui/Canvas", kCanvas);
    UICanvasBase::Sound = 5;  // left over from before: the first run clears it
    canvas = CanvasMenu::UIObject::Create<UICanvasBase>("ui/Canvas");
    ASSERT_NE(canvas, nullptr);
    root = canvas->node();
    tree.select(named(root, "B0"));  // as the screen selects its start button
    // Any value but -1 would do here; the first run has to wipe it.
    canvas->Index = 3;
    frame();
  }
  NodeId b(int i) { return named(root, "B" + std::to_string(i)); }
  // Gives kNoNode while no dialog is open, so the name is looked up only under a live dialog root.
  NodeId dialog_button(const char* name) { return canvas->dialogNode != plat::ui::kNoNode ? named(canvas->dialogNode, name) : plat::ui::kNoNode; }
};

}  // namespace

TEST_F(CanvasButtons, FirstRunSelectsTheStartButtonAndClearsIndexAndSound) {
  EXPECT_EQ(canvas->Index, -1);
  EXPECT_EQ(UICanvasBase::Sound, -1);
  EXPECT_EQ(tree.selected(), b(0));
  EXPECT_EQ(canvas->description(), "first");
}

TEST_F(CanvasButtons, ATapOnAListButtonAsksForTheTapSoundThenTheDecisionAndOnlyThatPlays) {
  // Sound holds one pending request, and the latest one wins: the arming tap leaves 22, the acting
  // tap writes 23 over it, and TakeSound hands out 23 and resets the field to -1.
  tap(b(2));  // once: arms only, the tap sound stays
  EXPECT_EQ(UICanvasBase::Sound, 22);
  EXPECT_FALSE(canvas->submitFlag);
  tap(b(2));
  EXPECT_TRUE(canvas->submitFlag);
  EXPECT_EQ(canvas->Index, 2);
  EXPECT_EQ(UICanvasBase::TakeSound(), 23);
  EXPECT_EQ(UICanvasBase::Sound, -1);
  // a request made while sounds are held back is dropped
  UICanvasBase::SoundFlag = false;
  UICanvasBase::Sound = 22;
  // The held-back request is consumed as well as refused. If Sound stayed at 22, it would play
  // late, once SoundFlag was true again.
  EXPECT_EQ(UICanvasBase::TakeSound(), -1);
  EXPECT_EQ(UICanvasBase::Sound, -1);
}

TEST_F(CanvasButtons, OnceButtonsWantTwoTapsUnlessReachedByKeys) {
  tap(b(2));
  EXPECT_FALSE(canvas->submitFlag);
  EXPECT_TRUE(button(root, "B2")->count);
  tap(b(2));
  EXPECT_TRUE(canvas->submitFlag);
  // Cleared by hand so that the next expectation can pass only through a new tap.
  canvas->submitFlag = false;
  // reached by a move key: armed, so the first tap acts
  tree.select(b(1));
  // The selection is put on B1 first because only arriving by a move key arms B2; from there one
  // tap is enough, where the tap at the start of this test needed a second.
  tree.move(Dir::Down);
  EXPECT_EQ(tree.selected(), b(2));
  EXPECT_EQ(UICanvasBase::Sound, 22);
  EXPECT_TRUE(button(root, "B2")->count);
  tap(b(2));
  EXPECT_TRUE(canvas->submitFlag);
  // a move with no neighbour: no sound, still selected and armed
  UICanvasBase::Sound = -1;
  // B2 is the end of the chain, so the move goes nowhere. It must not disarm the button, or the
  // next tap would only arm it again.
  tree.move(Dir::Down);
  EXPECT_EQ(UICanvasBase::Sound, -1);
  EXPECT_EQ(tree.selected(), b(2));
  EXPECT_TRUE(button(root, "B2")->count);
}

TEST_F(CanvasButtons, SubmitRightAfterATapOnlyReturnsToKeyMode) {
  tap(b(0));
  EXPECT_TRUE(canvas->submitFlag);
  canvas->submitFlag = false;
  // The tap left TouchFlag set, so this submit is spent on clearing it and B0 is not clicked. The
  // next submit finds key mode and acts, reporting Index 0.
  tree.submit();
  EXPECT_FALSE(canvas->submitFlag);
  EXPECT_FALSE(UICanvasBase::TouchFlag);
  tree.submit();
  EXPECT_TRUE(canvas->submitFlag);
  EXPECT_EQ(canvas->Index, 0);
}

TEST_F(CanvasButtons, TouchButtonsHighlightOnlyAfterKeys) {
  tree.select(b(1));
  tree.move(Dir::Down);
  EXPECT_TRUE(button(root, "B2")->focus);
  // Tapping B0 moves the selection away and makes a tap the last input. B2 is then selected afresh
  // in touch mode, which is what keeps its focus off.
  tap(b(0));
  tap(b(2));  // the press selects it while the last input was a tap
  EXPECT_FALSE(button(root, "B2")->focus);
}

TEST_F(CanvasButtons, BackWithTheDialogOpenClosesItAndASecondBackEndsTheCanvas) {
  // B1 has no once setting, so a single tap opens the dialog and asks for the decision sound at
  // once.
  tap(b(1));
  ASSERT_NE(canvas->dialog(), nullptr);
  EXPECT_EQ(UICanvasBase::Sound, 23);
  frame();
  EXPECT_EQ(tree.selected(), dialog_button("Yes"));
  EXPECT_EQ(tree.at(named(canvas->dialogNode, "Question")).text, "決定しますか？");
  // The canvas's own buttons are locked while the dialog is up, and the dialog's stay usable.
  // Closing it has to undo the lock, which is checked on B0 below.
  EXPECT_FALSE(tree.at(b(0)).interactable);
  EXPECT_TRUE(tree.at(dialog_button("No")).interactable);
  EXPECT_EQ(canvas->description(), "second");
  EXPECT_TRUE(button(root, "B1")->focus);  // the opener keeps pulsing
  // The id is kept because the check after closing needs the old node, whatever dialogNode holds
  // by then.
  const NodeId dlg = canvas->dialogNode;
  // Back peels off one layer at a time: with the dialog open it sets cancelFlag, leaves endFlag
  // alone and gives the selection back to the opener. Only the second call sets endFlag.
  canvas->ClickBackButton();
  frame();
  EXPECT_FALSE(tree.alive(dlg));
  EXPECT_TRUE(canvas->cancelFlag);
  EXPECT_FALSE(canvas->endFlag);
  EXPECT_FALSE(canvas->submitFlag);
  EXPECT_TRUE(tree.at(b(0)).interactable);
  EXPECT_EQ(tree.selected(), b(1));
  canvas->ClickBackButton();
  EXPECT_TRUE(canvas->endFlag);
}

TEST_F(CanvasButtons, TheDialogsYesReportsTheOpenerAndItsNoGoesThroughTheBackAction) {
  // With japan off, the template's stock question appears in English. Text other than that
  // question passes through unchanged, as the last step shows.
  CanvasMenu::canvas_host().japan = false;
  tap(b(1));
  frame();
  EXPECT_EQ(tree.at(named(canvas->dialogNode, "Question")).text, "Is this okay?");
  tap(dialog_button("Yes"));
  frame();
  EXPECT_TRUE(canvas->submitFlag);
  // Index 1 belongs to B1, which opened the dialog. The Yes button must not leave a number of its
  // own here.
  EXPECT_EQ(canvas->Index, 1);
  EXPECT_EQ(canvas->dialog(), nullptr);
  EXPECT_EQ(tree.selected(), b(1));
  EXPECT_TRUE(tree.at(b(2)).interactable);
  // no, by a tap: cancelled through the canvas's back action
  canvas->submitFlag = false;
  tap(b(1));
  frame();
  tap(dialog_button("No"));
  frame();
  EXPECT_TRUE(canvas->cancelFlag);
  EXPECT_FALSE(canvas->submitFlag);
  EXPECT_FALSE(canvas->endFlag);
  // another question is shown as it stands
  canvas->ClickDialogButton(*button(root, "B1"), "Sell it?");
  frame();
  EXPECT_EQ(tree.at(named(canvas->dialogNode, "Question")).text, "Sell it?");
}

TEST_F(CanvasButtons, TheTitleColourSetByTheRowComesBackAfterTheHighlight) {
  auto* w = dynamic_cast<CanvasMenu::WeaponButton*>(button(root, "B0"));
  ASSERT_NE(w, nullptr);
  // 0xFFFF unpacks to red 0, green 1 and blue 1, the colour expected back at the end.
  w->SetTitleColor(0xFFFF);
  w->focus = true;
  frame();
  EXPECT_EQ(CanvasMenu::text_of(w->Title)->color(), CanvasMenu::UIButton::kYellow);
  // No frame runs after this: losing the selection must itself restore the title colour and turn
  // the button's rectangle white again, or a highlight would stick to a row that is no longer
  // selected.
  tree.select(b(1));
  EXPECT_EQ(CanvasMenu::text_of(w->Title)->color(), (CanvasMenu::Color{0, 1, 1, 1}));
  EXPECT_EQ(tree.at(b(0)).color, plat::ui::kWhite);
}

TEST_F(CanvasButtons, ArmourRowsShowTheirDefenceInFullWidth) {
  // The text starts hidden, so finding it shown later proves that SetParameters revealed it.
  add("ui/Armour", R"(rect Row w=500 h=62 selectable=true click=OnClick
  @ArmourButton DEF=Def
  text Def shown=false
    @UIText
)");
  auto* a = CanvasMenu::UIObject::Create<CanvasMenu::ArmourButton>("ui/Armour");
  ASSERT_NE(a, nullptr);
  // Each digit short of three is replaced by two narrow spaces, after one fixed space: 8 gets 2 *
  // 2 + 1 = 5 and 120 gets 1, so the right edges line up.
  a->SetParameters(8);
  EXPECT_EQ(CanvasMenu::text_of(a->DEF)->text(), "ＤＥＦ　　     ８");
  EXPECT_TRUE(tree.at(a->DEF).shown);
  a->SetParameters(120);
  EXPECT_EQ(CanvasMenu::text_of(a->DEF)->text(), "ＤＥＦ　　 １２０");
  // Without an argument there is no defence to show, and the text is hidden again.
  a->SetParameters();
  EXPECT_FALSE(tree.at(a->DEF).shown);
}
