// The canvas's shared helpers: number strings, the focus pulse, packed
// colours, the state icon, and making nodes from templates.
#include "menu/canvas/canvas_objects.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/log.h"

using CanvasMenu::UIObject;

TEST(CanvasObjects, NumberStringsAreFullWidthAndRightAligned) {
  struct Case {
    int num;
    int spaces;
    const char* digits;
  };
  // The padding starts at seven spaces and loses two for each further digit, but never falls below
  // one, so five digits get the same as four. It goes by the signed value: -120 is padded like a
  // single digit, and the minus sign is not shown.
  const Case cases[] = {{0, 7, "０"},     {9, 7, "９"},         {10, 5, "１０"},       {99, 5, "９９"},
                        {100, 3, "１００"}, {1234, 1, "１２３４"}, {99999, 1, "９９９９９"}, {-5, 7, "５"},
                        {-120, 7, "１２０"}};
  for (const Case& c : cases)
    EXPECT_EQ(UIObject::GetNumberString(c.num), std::string(static_cast<size_t>(c.spaces), ' ') + c.digits) << c.num;
  EXPECT_EQ(UIObject::GetZenNum(""), "");
}

TEST(CanvasObjects, SixteenFadesRunDownAndBackAndWrapTheCounter) {
  const float want[] = {0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f};
  int count = 0;
  for (float v : want) {
    // Fade advances the counter it is given, so one variable walks through the whole cycle: down
    // by 0.05 from 0.9 to 0.5, then up again. The sixteenth call brings it back to 0.
    const CanvasMenu::Color c = UIObject::Fade(count);
    EXPECT_EQ(c, (CanvasMenu::Color{v, v, v, 1}));
  }
  EXPECT_EQ(count, 0);
}

TEST(CanvasObjects, PackedColoursIgnoreTheTopByte) {
  EXPECT_EQ(UIObject::ToRGB(0xFFFF), (CanvasMenu::Color{0, 1, 1, 1}));
  EXPECT_EQ(UIObject::ToRGB(static_cast<int>(0xAB00FFFFu)), (CanvasMenu::Color{0, 1, 1, 1}));
  EXPECT_EQ(UIObject::ToRGB(0xFF432E), (CanvasMenu::Color{1, 0x43 / 255.0f, 0x2E / 255.0f, 1}));
}

class StateIconTest : public CanvasFixture {};

TEST_F(StateIconTest, NoImageHidesTheIconAndAnImageShowsItsMagnitude) {
  add("ui/Slot", R"(node Slot
  @StateIcon value=Value icon=Icon
  text Value color=0x00FF00
    @UIText
  image Icon
)");
  auto* s = UIObject::Create<CanvasMenu::StateIcon>("ui/Slot");
  ASSERT_NE(s, nullptr);
  CanvasMenu::UIText* value = CanvasMenu::text_of(s->value);
  // Leaves text and a colour behind, as from an earlier state, so that the next call has something
  // to clear.
  value->SetText("３");
  value->SetColor({1, 0, 0, 1});
  // Image 0 means no state: the 7 is ignored, the text is emptied and the colour returns to the
  // template's green.
  s->Set(7, 0);
  EXPECT_FALSE(tree.at(s->icon).shown);
  EXPECT_EQ(value->text(), "");
  EXPECT_EQ(value->color(), (CanvasMenu::Color{0, 1, 0, 1}));  // the template's colour is its default
  // The sign is dropped from the text. Image numbers count from 1, so image 3 is sprite 1000 + 2.
  s->Set(-7, 3);
  EXPECT_TRUE(tree.at(s->icon).shown);
  EXPECT_EQ(tree.at(s->icon).sprite, 1002);  // element 2 of "icon"
  EXPECT_EQ(value->text(), "７");
}

TEST_F(StateIconTest, CreateGivesNothingForAMissingTemplateOrAMissingScript) {
  // The count belongs to the whole process, so only the difference is compared.
  const int warnings = plat::warning_count();
  EXPECT_EQ(UIObject::Create<UIObject>("ui/Nowhere"), nullptr);
  EXPECT_EQ(UIObject::Create<UIObject>("ui/Nowhere"), nullptr);
  EXPECT_EQ(plat::warning_count(), warnings + 1);  // said once
  EXPECT_EQ(tree.count(), 0);
  const int before = tree.count();
  // The template exists but carries a UIObject, not the script asked for. Create must then remove
  // the node it has just made, or each failed call would leave one in the tree.
  EXPECT_EQ(UIObject::Create<CanvasMenu::StateIcon>("ui/Equip/Empty"), nullptr);
  EXPECT_EQ(tree.count(), before);  // the node made is taken down again
  auto* o = UIObject::Create<UIObject>("ui/Equip/Empty");
  ASSERT_NE(o, nullptr);
  o->SetPosition({5, -7, 0});
  EXPECT_EQ(o->Position(), (plat::ui::Vec3{5, -7, 0}));
  // The id is read first because the object is not to be used once it has been deleted.
  const plat::ui::NodeId id = o->node();
  o->Delete();
  EXPECT_FALSE(tree.alive(id));
}
