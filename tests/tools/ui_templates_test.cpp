// The widget templates of the data set: every one the game's reader takes,
// and every sprite list the canvas screens ask for is there.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/canvas/canvas_templates.h"
#include "tables/item_tables.h"
#include "tables/layout_tables.h"
#include "tools/ui_templates.h"

namespace {

const mhtools::UiTemplateSource* find(const std::vector<mhtools::UiTemplateSource>& all, const std::string& name) {
  const auto it = std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.name == name; });
  return it == all.end() ? nullptr : &*it;
}

// The sprites of a list's root images, in order.
std::vector<int> sprite_list(const mhtools::UiTemplateSource& s) {
  const auto r = plat::ui::parse_template(s.text, s.name, CanvasMenu::canvas_roles());
  EXPECT_TRUE(r.tmpl) << s.name << ": " << r.error;
  std::vector<int> out;
  if (!r.tmpl) return out;
  for (const plat::ui::TemplateNode& n : r.tmpl->nodes)
    if (n.parent == 0) out.push_back(n.props.sprite);
  return out;
}

TEST(UiTemplates, EveryTemplateIsReadAndTheSpriteListsAreThere) {
  const auto all = mhtools::ui_template_sources();
  ASSERT_FALSE(all.empty());
  for (const auto& s : all) {
    const auto r = plat::ui::parse_template(s.text, s.name, CanvasMenu::canvas_roles());
    EXPECT_TRUE(r.tmpl) << s.name << ": " << r.error;
  }
  // the member tabs' faces ("chara") and the option icons ("icon")
  const auto* chara = find(all, "ui/chara");
  ASSERT_NE(chara, nullptr);
  const auto faces = sprite_list(*chara);
  EXPECT_EQ(faces, std::vector<int>(LayoutTables::member_face_icon_tbl.begin(), LayoutTables::member_face_icon_tbl.end()));
  const auto* icon = find(all, "ui/icon");
  ASSERT_NE(icon, nullptr);
  const auto icons = sprite_list(*icon);
  ASSERT_EQ(icons.size(), 41u);
  EXPECT_EQ(icons[40], ItemTables::getPtnNum_para_icon_tbl(40));
  // the tab shows the face on an image of its own, over its name
  const auto* tab = find(all, "ui/CharaTab");
  ASSERT_NE(tab, nullptr);
  const auto r = plat::ui::parse_template(tab->text, tab->name, CanvasMenu::canvas_roles());
  ASSERT_TRUE(r.tmpl);
  EXPECT_GE(r.tmpl->index_of("Face"), 0);
  EXPECT_GE(r.tmpl->index_of("Name"), 0);
}

}  // namespace
