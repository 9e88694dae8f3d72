// The navigation group's wiring and the scrolling list: the window over the
// rows, key scrolling, drags that coast or snap, the slider, filler rows.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "menu/canvas/navigation_group.h"

using CanvasMenu::ListManager;
using plat::ui::Dir;
using plat::ui::kNoNode;
using plat::ui::NodeId;

namespace {

// A group of n selectables under one node with a layout; the exits are
// four widgets outside it.
struct Group {
  plat::ui::Tree tree;
  NodeId root, exits[4];
  std::vector<NodeId> w;
  HorizontalOrVerticalNavigationGroup* nav;
  // The settings and exits are in place before the one frame that wires the links. The exits are
  // created outside the root, so the group does not count them among its own members.
  Group(int n, plat::ui::Layout l, bool wrap, bool page, bool with_exits = true) {
    root = tree.create(kNoNode);
    tree.at(root).layout = l;
    nav = tree.add_script<HorizontalOrVerticalNavigationGroup>(root);
    nav->wrap = wrap;
    nav->page = page;
    for (int i = 0; i < n; ++i) {
      w.push_back(tree.create(root));
      tree.at(w.back()).selectable = true;
    }
    for (NodeId& e : exits) e = tree.create(kNoNode);
    if (with_exits) {
      nav->SelectOnUp = exits[0], nav->SelectOnDown = exits[1];
      nav->SelectOnLeft = exits[2], nav->SelectOnRight = exits[3];
    }
    tree.frame(1 / 30.0f);
  }
  NodeId to(int i, Dir d) { return tree.at(w[static_cast<size_t>(i)]).nav[static_cast<int>(d)]; }
  // Turns a link into a number the case tables can hold: a member's position, -1 for no link, -2
  // for any of the exits.
  int index(NodeId id) {
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i] == id) return static_cast<int>(i);
    return id == kNoNode ? -1 : -2;  // -2: an exit
  }
};

}  // namespace

TEST(NavigationGroup, NeighboursAlongTheLayoutWithOrWithoutWrap) {
  // Wrapping wins over the exits along the layout, although exits are set. Across the layout,
  // every member leads to the left and right exits.
  Group g(3, plat::ui::Layout::Vertical, true, false);
  EXPECT_EQ(g.to(2, Dir::Down), g.w[0]);
  EXPECT_EQ(g.to(0, Dir::Up), g.w[2]);
  EXPECT_EQ(g.to(1, Dir::Left), g.exits[2]);
  EXPECT_EQ(g.to(1, Dir::Right), g.exits[3]);
  Group open(3, plat::ui::Layout::Vertical, false, false);
  EXPECT_EQ(open.to(0, Dir::Up), open.exits[0]);
  EXPECT_EQ(open.to(2, Dir::Down), open.exits[1]);
  EXPECT_EQ(open.to(1, Dir::Down), open.w[2]);
  // Without exits the open ends and the cross directions have no link at all.
  Group bare(3, plat::ui::Layout::Horizontal, false, false, false);
  EXPECT_EQ(bare.to(0, Dir::Left), kNoNode);
  EXPECT_EQ(bare.to(0, Dir::Right), bare.w[1]);
  EXPECT_EQ(bare.to(0, Dir::Up), kNoNode);
  // A lone member wraps to itself, so a move key keeps it selected.
  Group one(1, plat::ui::Layout::Vertical, true, false);
  EXPECT_EQ(one.to(0, Dir::Up), one.w[0]);
  EXPECT_EQ(one.to(0, Dir::Down), one.w[0]);
}

TEST(NavigationGroup, PageJumpsOfFiveInAVerticalGroupOfTwelve) {
  Group g(12, plat::ui::Layout::Vertical, false, true);
  struct Case {
    int from;
    Dir d;
    int to;
  };
  // A jump that would pass an end is cut to the last member there: 9 + 5 = 14 becomes 11, and 3 -
  // 5 = -2 becomes 0. Only a member already at the end keeps its exit.
  const Case cases[] = {{3, Dir::Right, 8}, {9, Dir::Right, 11}, {11, Dir::Right, -2},  // 11 keeps its exit
                        {7, Dir::Left, 2},  {3, Dir::Left, 0},   {0, Dir::Left, -2}};
  for (const Case& c : cases) EXPECT_EQ(g.index(g.to(c.from, c.d)), c.to) << c.from;
  // at the top the back jumps go, at the bottom the forward ones
  g.nav->SetPageMove(false, 0);
  EXPECT_EQ(g.to(7, Dir::Left), kNoNode);
  EXPECT_EQ(g.index(g.to(3, Dir::Right)), 8);
  // 7 is the last possible window top, since 12 rows less 5 visible leave 7. Links change for the
  // whole group, so row 3 loses its forward jump as well.
  g.nav->SetPageMove(false, 7);
  EXPECT_EQ(g.to(3, Dir::Right), kNoNode);
  EXPECT_EQ(g.index(g.to(7, Dir::Left)), 2);
  g.nav->SetPageMove(true, 3);
  EXPECT_EQ(g.index(g.to(3, Dir::Right)), 8);
  // Exactly one page leaves nothing to jump to, so all five members keep the right exit.
  Group five(5, plat::ui::Layout::Vertical, false, true);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(five.to(i, Dir::Right), five.exits[3]) << i;
}

namespace {

class ScrollList : public CanvasFixture {
 protected:
  CanvasMenu::UIObject* page = nullptr;
  ListManager* list = nullptr;
  NodeId slider = kNoNode, handle = kNoNode, view = kNoNode;
  // The fillers come after the real rows because their number depends on how many rows are missing
  // from the window. The frame then lets the list and its group settle before anything is checked.
  void make(int rows) {
    page = CanvasMenu::UIObject::Create<CanvasMenu::UIObject>("ui/Equip/List");
    ASSERT_NE(page, nullptr);
    list = tree.script_in_children<ListManager>(page->node());
    ASSERT_NE(list, nullptr);
    slider = list->slider;
    handle = tree.at(slider).handle;
    view = list->scrollview;
    for (int i = 0; i < rows; ++i) list->AddList(*CanvasMenu::UIObject::Create<CanvasMenu::UIButton>("ui/Equip/Row"));
    list->AddEmptyButton();
    frame();
  }
  int selected_row() {
    auto* b = CanvasMenu::button_of(tree.selected());
    return b ? b->Index() : -1;
  }
};

}  // namespace

TEST_F(ScrollList, ViewPointStaysInsideTheList) {
  make(12);
  struct Case {
    int set, want;
  };
  // With 12 rows and 5 visible, the top row ranges from 0 to 7; 10 and -3 are pulled to those
  // limits.
  for (const Case c : {Case{7, 7}, Case{10, 7}, Case{-3, 0}, Case{4, 4}}) {
    list->SetViewPoint(c.set);
    EXPECT_EQ(list->ViewPoint(), c.want) << c.set;
  }
  EXPECT_EQ(tree.at(slider).max_value, 7);
  EXPECT_TRUE(tree.at(handle).shown);
  // A row takes 62 plus a gap of 14, which makes 76, and the last row has no gap after it.
  EXPECT_FLOAT_EQ(tree.at(list->node()).h, 12 * 76 - 14);
}

TEST_F(ScrollList, ThreeRowsGetTwoFillersAndNoHandle) {
  make(3);
  // Three rows and two fillers make up the five visible places. The fillers do not add to the
  // scroll height or the slider range, so there is nothing to scroll.
  EXPECT_EQ(list->NodeNum(), 5);
  EXPECT_FALSE(tree.at(handle).shown);
  EXPECT_EQ(tree.at(slider).max_value, 0);
  EXPECT_FLOAT_EQ(tree.at(list->node()).h, 3 * 76 - 14);
  EXPECT_EQ(selected_row(), 0);
  EXPECT_TRUE(CanvasMenu::button_of(tree.selected())->count);
}

TEST_F(ScrollList, KeysLeavingTheWindowScrollOneRowAndPageJumpsLandOnItsEdges) {
  make(12);
  // Rows 0 to 4 are all in the first window, so these four moves change the selection only. The
  // fifth leaves the window and shifts it by one row.
  for (int i = 0; i < 4; ++i) tree.move(Dir::Down), frame();
  EXPECT_EQ(list->ViewPoint(), 0);
  EXPECT_EQ(list->selectIndex, 4);
  tree.move(Dir::Down);
  frame();
  EXPECT_EQ(list->ViewPoint(), 1);
  EXPECT_EQ(selected_row(), 5);
  EXPECT_FLOAT_EQ(list->Y(), 76);
  EXPECT_EQ(tree.at(slider).value, 1);
  // The window now shows rows 1 to 5. Four moves up stay inside it, from row 5 to row 1, and only
  // the next one scrolls back.
  tree.move(Dir::Up), frame();
  tree.move(Dir::Up), frame();
  tree.move(Dir::Up), frame();
  tree.move(Dir::Up), frame();
  EXPECT_EQ(selected_row(), 1);
  tree.move(Dir::Up), frame();
  EXPECT_EQ(list->ViewPoint(), 0);
  EXPECT_EQ(selected_row(), 0);
  // a page jump forward from the third visible row: the last row of the next window
  tree.move(Dir::Down), frame();
  tree.move(Dir::Down), frame();
  EXPECT_EQ(selected_row(), 2);
  tree.move(Dir::Right), frame();
  // The jump goes from row 2 to row 7. Keeping row 7 in the third place puts the top at 7 - 2 = 5,
  // and the selection then moves on to the last row shown, 9.
  EXPECT_EQ(list->ViewPoint(), 5);
  EXPECT_EQ(selected_row(), 9);
  frame();  // the list has left its top: the back jumps come back
  // and back from the last visible row to row 4: the window keeps row 4 in
  // the selection's place, and the selection lands on its first row
  tree.move(Dir::Left), frame();
  EXPECT_EQ(list->ViewPoint(), 0);
  EXPECT_EQ(selected_row(), 0);
}

TEST_F(ScrollList, PageJumpsGoAtTheListsEndsAndComeBackBetween) {
  make(12);
  list->SetViewPoint(3);
  frame();  // left the top: both kinds
  // The same row is read at both window positions. With the top at 7 it is out of sight, yet its
  // links still have to follow the list.
  const NodeId row3 = list->GetButtonIndex(3)->node();
  EXPECT_NE(tree.at(row3).nav[int(Dir::Left)], kNoNode);
  EXPECT_NE(tree.at(row3).nav[int(Dir::Right)], kNoNode);
  list->SetViewPoint(7);
  frame();  // the bottom: no forward jumps
  EXPECT_EQ(tree.at(row3).nav[int(Dir::Right)], kNoNode);
  EXPECT_NE(tree.at(row3).nav[int(Dir::Left)], kNoNode);
}

TEST_F(ScrollList, SliderValuesShowTheNearestRowHalvesToEven) {
  make(12);
  struct Case {
    float value;
    int top;
  };
  // Halves go to the even row, so 2.5 gives 2 while 3.5 gives 4. The list then stands exactly on
  // that row, not at the fraction.
  for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{1.2f, 1}}) {
    tree.set_slider_value(slider, c.value);
    EXPECT_EQ(list->ViewPoint(), c.top) << c.value;
    EXPECT_FLOAT_EQ(list->Y(), 76.0f * c.top);
    // The selection keeps its place within the window while the rows move under it.
    EXPECT_EQ(selected_row(), c.top + list->selectIndex);
  }
}

TEST_F(ScrollList, PressingTheSliderHoldsSoundsBackUntilItIsLetGo) {
  make(12);
  const plat::ui::Vec3 w = tree.world(slider);
  tree.pointer_down(w.x + 5, -w.y + 300);
  // TakeSound drops requests while this is false, so the slider's release handler must restore it,
  // or the canvases would stay silent.
  EXPECT_FALSE(CanvasMenu::UICanvasBase::SoundFlag);
  EXPECT_GT(list->ViewPoint(), 0);
  tree.pointer_up(w.x + 5, -w.y + 300);
  EXPECT_TRUE(CanvasMenu::UICanvasBase::SoundFlag);
}

TEST_F(ScrollList, AFastDragCoastsAndASlowOneSnapsToARowWithinTenFrames) {
  struct Case {
    float per_frame;  // finger movement in the last frame of the drag
    bool coasts;
  };
  for (const Case c : {Case{1.0f, false}, Case{12.0f, true}}) {
    SCOPED_TRACE(c.per_frame);
    // Removes the list of the previous case, so each case starts from a fresh one at the top.
    tree.clear();
    make(12);
    const plat::ui::Vec3 w = tree.world(view);
    float y = -w.y + 300;
    tree.pointer_down(w.x + 50, y);
    for (int i = 0; i < 6; ++i) {
      y -= 20;  // up: the rows follow
      tree.pointer_move(w.x + 50, y);
      frame();
    }
    EXPECT_TRUE(list->ScrollFlag);
    // No frame runs between this movement and the release, so it alone separates the cases: the
    // drag before it is the same 120 pixels for both.
    y -= c.per_frame;
    tree.pointer_move(w.x + 50, y);
    tree.pointer_up(w.x + 50, y);
    EXPECT_TRUE(list->DragEndFlag);
    frame();
    EXPECT_EQ(list->EndScrollFlag, !c.coasts);
    // Starts at 1 because one frame has already run since the release. The limit of 200 in the
    // loop turns a list that never stops into a failed expectation instead of a hang.
    int frames = 1;
    while (list->ScrollFlag && frames < 200) frame(), ++frames;
    EXPECT_FALSE(list->ScrollFlag);
    if (c.coasts) {
      EXPECT_GT(frames, 11);
    } else {
      EXPECT_LE(frames, 11);
    }
    // However the drag ended, the list must rest exactly on a row, with slider position and offset
    // in agreement.
    EXPECT_FLOAT_EQ(list->Y(), 76.0f * list->ViewPoint());
    EXPECT_GT(list->ViewPoint(), 0);
    const int row = selected_row() == 9999 ? 0 : selected_row();
    EXPECT_GE(row - list->ViewPoint(), 0);
    EXPECT_LT(row - list->ViewPoint(), 5);
  }
}

TEST_F(ScrollList, ASnapToTheTopRunsItsTenFramesWithoutDividingByZero) {
  make(12);
  // Calls the handlers the template names for the start and end of a scroll, so no finger speed is
  // involved. An offset of 20 is nearest to row 0, which makes the snap's target 0.
  list->OnScrollView();
  list->SetY(20);
  list->EndScroll();
  int frames = 0;
  while (list->ScrollFlag && frames < 50) frame(), ++frames;
  EXPECT_EQ(list->ViewPoint(), 0);
  EXPECT_EQ(list->Y(), 0);
  EXPECT_EQ(frames, 11);  // one frame to stop coasting, ten of snapping
}
