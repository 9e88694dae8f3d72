// The member tabs and the equipment canvas's pages: wrapping tabs, taps on
// tabs, member changes with a list open, and the way back to the top page.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

using CanvasMenu::EquipCanvas;
using CanvasMenu::EquipMode;
using CanvasMenu::UICanvasBase;
using plat::ui::Dir;
using plat::ui::NodeId;

namespace {

// The slot buttons sit under Top, which is hidden as one node while a list is open; the tabs and
// their cursor stand outside it and stay reachable. The cursor links down to Weapon and back,
// which joins the two rows for the keys.
constexpr const char* kEquip = R"(node Equip w=960 h=640
  @EquipCanvas CanvasPanel=Panel StartSelect=Weapon textView=Desc chara=Tabs panel=ListPanel menu=Top Button=Weapon,Head,Armour,Best,BestAll parameters=P0
  text Desc y=-600 w=960 h=40
    @UIText
  text P0 y=-560 w=200 h=30
    @UIText
  node Top
    rect Weapon x=10 y=-200 w=300 h=60 selectable=true click=OnClick up=Cursor down=Head
      @WeaponButton cursor=true Index=0 Content="weapon"
    rect Head x=10 y=-270 w=300 h=60 selectable=true click=OnClick up=Weapon down=Armour
      @ArmourButton cursor=true Index=1 Content="head"
    rect Armour x=10 y=-340 w=300 h=60 selectable=true click=OnClick up=Head down=Best
      @ArmourButton cursor=true Index=2 Content="armour"
    rect Best x=10 y=-410 w=300 h=60 selectable=true click=OnClick up=Armour down=BestAll
      @UIButton cursor=true Index=3
    rect BestAll x=10 y=-480 w=300 h=60 selectable=true click=OnClick up=Best
      @UIButton cursor=true Index=4
  rect Cursor w=130 h=130 selectable=true down=Weapon
    @CharaCursor cursor=true manager=Tabs
  node Tabs x=480 y=-20
    @CharaTabManager cursor=Cursor
  node ListPanel x=340 y=-150
  node Panel
)";

class EquipPages : public CanvasFixture {
 protected:
  EquipCanvas* canvas = nullptr;
  NodeId root = plat::ui::kNoNode;
  // Takes character numbers in tab order. Init runs before the first frame because the tabs and
  // the start selection must exist when the canvas first runs.
  void open(std::vector<int> members) {
    add("ui/EquipCanvas", kEquip);
    canvas = CanvasMenu::UIObject::Create<EquipCanvas>("ui/EquipCanvas");
    ASSERT_NE(canvas, nullptr);
    root = canvas->node();
    canvas->Init(members);
    frame();
  }
  CanvasMenu::CharaTabManager& tabs() { return *canvas->tabs(); }
  NodeId cursor() { return named(root, "Cursor"); }
  NodeId tab(int i) { return tabs().list[static_cast<size_t>(i)]->node(); }
};

}  // namespace

TEST_F(EquipPages, InitSelectsAndArmsTheStartButton) {
  open({0, 1, 2});
  EXPECT_EQ(tree.selected(), named(root, "Weapon"));
  EXPECT_TRUE(button(root, "Weapon")->count);
  EXPECT_EQ(canvas->Index, -1);  // the first run clears what the selection wrote
  EXPECT_EQ(canvas->GetSelectChara(), 0);
  EXPECT_EQ(tree.at(tab(2)).sprite, 2002);  // the face of character 2
}

TEST_F(EquipPages, ThreeTabsWrapBothWaysWithTheMoveSound) {
  // Character 3 stands in the first tab here, so the results below can only be tab positions, not
  // character numbers.
  open({3, 1, 2});
  // Left and right change tabs only while the cursor is selected, and it stays selected
  // throughout: the tab index moves, not the tree's selection.
  tree.select(cursor());
  struct Case {
    Dir d;
    int want;
  };
  for (const Case c : {Case{Dir::Left, 2}, Case{Dir::Right, 0}, Case{Dir::Right, 1}, Case{Dir::Right, 2},
                       Case{Dir::Right, 0}}) {
    // Cleared each round, so that a 22 can come only from the move that follows.
    UICanvasBase::Sound = -1;
    tree.move(c.d);
    EXPECT_EQ(tabs().SelectIndex(), c.want);
    EXPECT_EQ(UICanvasBase::Sound, 22);
    EXPECT_EQ(tree.selected(), cursor());
  }
  // up and down leave the row along the cursor's neighbours
  tree.move(Dir::Down);
  EXPECT_EQ(tree.selected(), named(root, "Weapon"));
}

TEST_F(EquipPages, TheCursorStandsOverTheTabsCentredOnTheRow) {
  open({0, 1, 2, 3});
  // Four faces 136 apart span 408, so the first centre lies 204 left of the row's centre at 480
  // and the last 204 right of it.
  EXPECT_FLOAT_EQ(tree.at(cursor()).pos.x, 480 - 204);
  tabs().OnSelectChara(3);
  EXPECT_FLOAT_EQ(tree.at(cursor()).pos.x, 480 + 204);
  // the faces stand 136 apart, centred on the row
  EXPECT_FLOAT_EQ(tree.world(tab(0)).x + tree.at(tab(0)).w / 2, 480 - 204);
  EXPECT_FLOAT_EQ(tree.world(tab(3)).x + tree.at(tab(3)).w / 2, 480 + 204);
}

TEST_F(EquipPages, ATapOnAnotherTabMovesTheCursorWithoutSelectingIt) {
  open({0, 1, 2});
  // Selecting the cursor in key mode gives the face a pulse, so the white expected after the tap
  // shows that it really stopped.
  tree.select(cursor());
  frame();
  EXPECT_NE(tree.at(tab(0)).color, plat::ui::kWhite);  // the pulse in key mode
  UICanvasBase::Sound = -1;
  tap(tab(2));
  EXPECT_EQ(UICanvasBase::Sound, 22);
  EXPECT_EQ(tabs().SelectIndex(), 2);
  // With three tabs the outer ones are one step of 136 from the centre.
  EXPECT_FLOAT_EQ(tree.at(cursor()).pos.x, 480 + 136);
  EXPECT_TRUE(UICanvasBase::TouchFlag);
  frame();
  EXPECT_EQ(tree.at(tab(2)).color, plat::ui::kWhite);  // no pulse after a tap
  UICanvasBase::Sound = -1;
  tap(tab(2));
  EXPECT_EQ(UICanvasBase::Sound, -1);  // the selected tab: silent
  EXPECT_FALSE(canvas->submitFlag);    // on the top page nothing closes
}

TEST_F(EquipPages, AMemberChangeWithAListOpenClosesItByCancel) {
  open({0, 1, 2});
  canvas->ChangeMode(EquipMode::WEAPON);
  frame();
  EXPECT_FALSE(tree.at(named(root, "Top")).shown);
  ASSERT_NE(canvas->GetScrollView(), nullptr);
  tap(tab(1));
  // Submit together with cancel, and without end, means leaving the list but not the canvas. The
  // new member is selected all the same.
  EXPECT_TRUE(canvas->submitFlag);
  EXPECT_TRUE(canvas->cancelFlag);
  EXPECT_FALSE(canvas->endFlag);
  EXPECT_EQ(canvas->GetSelectChara(), 1);
}

TEST_F(EquipPages, BackFromAListSelectsItsSlotButtonArmedAndPulsing) {
  open({0, 1, 2});
  struct Case {
    EquipMode mode;
    const char* button;
  };
  for (const Case c : {Case{EquipMode::HEAD, "Head"}, Case{EquipMode::ARMOUR, "Armour"}, Case{EquipMode::WEAPON, "Weapon"}}) {
    canvas->ChangeMode(c.mode);
    frame();
    // Kept because the page is gone after the return to the top, and its old id is needed to prove
    // that.
    const NodeId page = canvas->sub;
    // Cleared so that what is set afterwards comes from this one back action.
    canvas->submitFlag = canvas->cancelFlag = false;
    canvas->ClickBackButton();
    EXPECT_TRUE(canvas->submitFlag);
    EXPECT_TRUE(canvas->cancelFlag);
    EXPECT_FALSE(canvas->endFlag);
    // The back action only raises the flags; the caller has to change the mode. That call removes
    // the list page, shows Top again and picks the button from the mode being left.
    canvas->ChangeMode(EquipMode::TOP);
    frame();
    EXPECT_FALSE(tree.alive(page));
    EXPECT_EQ(tree.selected(), named(root, c.button));
    EXPECT_TRUE(button(root, c.button)->count);
    EXPECT_TRUE(button(root, c.button)->focus);
    EXPECT_TRUE(tree.at(named(root, "Top")).shown);
  }
  canvas->submitFlag = canvas->cancelFlag = false;
  // On the top page the same action ends the canvas: end replaces submit, and cancel is set in
  // both cases.
  canvas->ClickBackButton();
  EXPECT_TRUE(canvas->cancelFlag);
  EXPECT_TRUE(canvas->endFlag);
  EXPECT_FALSE(canvas->submitFlag);
}
