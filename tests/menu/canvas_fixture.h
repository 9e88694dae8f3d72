/*
 * Points the global canvas host at a widget tree and template library owned by the test, so canvas
 * code builds its nodes there and gets predictable sprite numbers. SetUp also resets the canvas's
 * static fields, which would otherwise carry over between tests, and registers the shared
 * templates. A derived SetUp has to call it before creating anything. The helpers then drive the
 * tree with taps and frames and look nodes up by name. TearDown empties the host so that it keeps
 * no pointer to a destroyed tree.
 */
#pragma once
// A widget tree with the canvas classes' host set up over a template library
// of small test templates, and taps and frames as the player gives them.
#include <gtest/gtest.h>

#include <string>

#include "menu/canvas/canvas_templates.h"
#include "menu/canvas/equip_canvas.h"

class CanvasFixture : public ::testing::Test {
 protected:
  plat::ui::Tree tree{1024};
  CanvasMenu::TemplateLibrary lib;

  void SetUp() override {
    auto& h = CanvasMenu::canvas_host();
    h.tree = &tree;
    // The library is read at call time, so templates a test adds later are found too.
    h.instantiate = [this](plat::ui::Tree& t, std::string_view p) { return lib.instantiate(t, p); };
    // sprite n of list "name": 1000 for "icon", 2000 for "chara", plus n
    h.sprite = [](std::string_view name, int id) { return (name == "icon" ? 1000 : 2000) + id; };
    h.japan = true;
    CanvasMenu::UICanvasBase::TouchFlag = false;
    CanvasMenu::UICanvasBase::SoundFlag = true;
    CanvasMenu::UICanvasBase::Sound = -1;
    CanvasMenu::UICanvasBase::SelectableButton = plat::ui::kNoNode;
    add("ui/Dialog", kDialog);
    add("ui/e_Dialog", kDialog);
    add("ui/Equip/Empty", "rect Empty w=500 h=62 color=0x303030\n  @UIObject\n");
    add("ui/Equip/List", kList);
    add("ui/Equip/Row", "rect Row w=500 h=62 selectable=true click=OnClick\n  @UIButton cursor=true\n");
    add("ui/CharaTab", "image CharaTab w=120 h=120 trigger=true press=SelectOn\n  @CharaTab\n");
  }
  void TearDown() override { CanvasMenu::canvas_host() = {}; }

  void add(const std::string& path, std::string_view text) { ASSERT_TRUE(lib.add(path, text)) << path; }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) tree.frame(1.0f / 30);
  }
  // A tap at the centre of a node, as screen pixels.
  void tap(plat::ui::NodeId id) {
    const plat::ui::Vec3 w = tree.world(id);
    // World y grows upwards and screen y downwards, hence the sign change. A 200 by 50 node at
    // world (10, -10) is tapped at (110, 35).
    const float x = w.x + tree.at(id).w / 2, y = -w.y + tree.at(id).h / 2;
    tree.pointer_down(x, y);
    tree.pointer_up(x, y);
  }
  plat::ui::NodeId named(plat::ui::NodeId root, std::string_view name) { return tree.find(root, name); }
  CanvasMenu::UIButton* button(plat::ui::NodeId root, std::string_view name) {
    return CanvasMenu::button_of(named(root, name));
  }

  static constexpr const char* kDialog = R"(node Dialog
  @UIDialog startSelect=Yes text=Question
  text Question w=400 h=40
    @UIText
  rect Yes y=-50 w=100 h=40 selectable=true click=Submit right=No
    @UIButton cursor=true
  rect No x=120 y=-50 w=100 h=40 selectable=true click=Cancel left=Yes
    @UIButton cursor=true
)";
  // The view's 366 is exactly five rows: 5 * 62 + 4 * 14. The page size of 5 matches it, and the
  // expected offsets in the list tests depend on these numbers.
  static constexpr const char* kList = R"(node List x=100 y=-100
  @UIObject
  scroll View w=500 h=366 content=Rows begin=OnScrollView end=EndScroll target=Rows
    node Rows w=500 layout=vertical spacing=14
      @ListManager slider=Slider scrollview=View
      @NavigationGroup page=true page_num=5
  slider Slider x=510 w=20 h=366 handle=Handle changed=OnSliderChanged press=OnClickSlider end=SliderEndDrag target=Rows
    rect Handle w=20 h=40
)";
};
