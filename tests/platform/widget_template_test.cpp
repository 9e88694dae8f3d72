// Reading widget templates: a good file made into nodes, and each kind of
// refusal named with its file and line.
#include "platform/widget_template.h"

#include <gtest/gtest.h>

namespace ui = plat::ui;

namespace {

// The roles and typed fields the parser accepts in these tests. The types decide the refusals
// below: Index=two fails as an Int, and Title=Nobody fails because a Node field must name a node
// of the same template.
const ui::RoleFields kRoles = {
    {"Button", {{"Index", ui::FieldType::Int}, {"Title", ui::FieldType::Node}, {"once", ui::FieldType::Bool}}},
    {"List", {{"rows", ui::FieldType::NodeList}, {"speed", ui::FieldType::Number}}},
};

// Several references point forward: Ok names No and OkText before their lines come, and S names
// its child Knob. Names can therefore be resolved only after the nodes have been read.
constexpr const char* kGood = R"(# a page with two buttons
node Page w=960 h=640
  rect Ok x=10 y=-20 w=100 h=40 color=0x80FF0000 selectable=true click=OnClick down=No
    @Button Index=3 Title=OkText once=true
    text OkText text="say \"yes\"" size=20 centred=true
  rect No x=10 y=-70 w=100 h=40 selectable=true click=OnClickDialog arg="Sure?" up=Ok
  node Rows layout=vertical spacing=14
    @List rows=Ok,No speed=2.5
  slider S h=300 max=4 handle=Knob changed=OnSliderChanged target=Rows
    rect Knob w=20 h=30
)";

}  // namespace

TEST(WidgetTemplate, AGoodFileBecomesNodesWithTheirReferencesAndScripts) {
  const ui::TemplateResult r = ui::parse_template(kGood, "ui/Page", kRoles);
  ASSERT_TRUE(r.tmpl) << r.error;
  ui::Tree tree;
  std::vector<std::string> attached;
  // The callback gets the node a script belongs to, the script's role with its fields as text, and
  // a lookup from template names to the ids of this instance. Title is sent through that lookup,
  // so the expected line ends in the id of the OkText just made.
  const ui::NodeId root = ui::instantiate(tree, *r.tmpl, [&](ui::NodeId id, const ui::TemplateScript& s,
                                                             const ui::NameMap& names) {
    std::string line = tree.at(id).name + " " + s.role;
    for (const auto& [k, v] : s.fields) line += " " + k + "=" + v + (k == "Title" ? "@" + std::to_string(names(v)) : "");
    attached.push_back(line);
  });
  ASSERT_NE(root, ui::kNoNode);
  const ui::NodeId ok = tree.find(root, "Ok"), no = tree.find(root, "No"), text = tree.find(root, "OkText");
  EXPECT_EQ(tree.at(ok).nav[int(ui::Dir::Down)], no);
  EXPECT_EQ(tree.at(no).nav[int(ui::Dir::Up)], ok);
  // The colour is written alpha first: 0x80FF0000 is alpha 128 / 255, red 1, green and blue 0.
  EXPECT_EQ(tree.at(ok).color, (ui::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(tree.at(no).click_handler, ui::Handler::OnClickDialog);
  EXPECT_EQ(tree.at(no).click_arg, "Sure?");
  EXPECT_EQ(tree.at(text).text, "say \"yes\"");
  EXPECT_EQ(tree.at(text).parent, ok);
  const ui::NodeId s = tree.find(root, "S");
  EXPECT_EQ(tree.at(s).handle, tree.find(root, "Knob"));
  EXPECT_EQ(tree.at(s).target, tree.find(root, "Rows"));
  EXPECT_EQ(attached, (std::vector<std::string>{"Ok Button Index=3 Title=OkText@" + std::to_string(text) + " once=true",
                                                "Rows List rows=Ok,No speed=2.5"}));
  // a second instance is a tree of its own
  const ui::NodeId again = ui::instantiate(tree, *r.tmpl, [](auto, auto&, auto&) {});
  EXPECT_NE(again, root);
  // The neighbour must be the No of the second instance. An id kept from the first one would move
  // the selection into another tree.
  EXPECT_EQ(tree.at(tree.find(again, "Ok")).nav[int(ui::Dir::Down)], tree.find(again, "No"));
}

TEST(WidgetTemplate, RefusalsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The error text is compared whole, so rewording a message means changing its row here. An
  // unknown name is reported at the line that uses it, even though forward references are allowed.
  // A file without nodes is reported one past its last line: two lines give 3. The value 1e30 is a
  // well-formed number but is refused like nan, so coordinates have a bounded size.
  const Case cases[] = {
      {"node A\n  rect B click=Quit\n", "ui/T:2: unknown handler Quit"},
      {"node A\n  @Slider\n", "ui/T:2: unknown role Slider"},
      {"node A\n  @Button colour=1\n", "ui/T:2: role Button has no field colour"},
      {"node A\n  @Button Index=two\n", "ui/T:2: field Index wants a whole number"},
      {"node A\n  @Button Title=Nobody\n", "ui/T:2: no node is named Nobody"},
      {"node A down=Nobody\n", "ui/T:1: no node is named Nobody"},
      {"node A\n    rect B\n", "ui/T:2: a node is indented more than one level"},
      {"node A\n node B\n", "ui/T:2: indentation is two spaces a level"},
      {"node A\nnode B\n", "ui/T:2: a second root"},
      {"node A\n  rect A\n", "ui/T:2: the name A is used twice"},
      {"blob A\n", "ui/T:1: unknown kind blob"},
      {"node A wobble=1\n", "ui/T:1: unknown key wobble"},
      {"node A w=-3\n", "ui/T:1: key w wants a number not below 0"},
      {"node A x=1e30\n", "ui/T:1: key x wants a number"},
      {"node A x=nan\n", "ui/T:1: key x wants a number"},
      {"node A color=red\n", "ui/T:1: key color wants 0xRRGGBB or 0xAARRGGBB"},
      {"text A text=\"open\n", "ui/T:1: a text has no closing quote"},
      {"\n# nothing\n", "ui/T:3: no nodes"},
      {"@Button\n", "ui/T:1: a script stands one level under its node"},
  };
  for (const Case& c : cases) {
    const ui::TemplateResult r = ui::parse_template(c.text, "ui/T", kRoles);
    EXPECT_FALSE(r.tmpl) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

TEST(WidgetTemplate, SizesDepthAndCountsAreBounded) {
  std::string deep = "node N0\n";
  for (int i = 1; i <= ui::kTemplateMaxDepth; ++i)
    deep += std::string(static_cast<size_t>(2 * i), ' ') + "node N" + std::to_string(i) + "\n";
  EXPECT_EQ(ui::parse_template(deep, "d", kRoles).error, "d:17: nodes nested deeper than 16");
  std::string many = "node R\n";
  for (int i = 1; i <= ui::kTemplateMaxNodes; ++i) many += "  node N" + std::to_string(i) + "\n";
  EXPECT_EQ(ui::parse_template(many, "m", kRoles).error, "m:257: more than 256 nodes");
  EXPECT_EQ(ui::parse_template(std::string(70000, '#'), "b", kRoles).error, "b:0: the file is larger than 64 KiB");
  EXPECT_EQ(ui::parse_template("node A text=\"" + std::string(600, 'x') + "\"\n", "l", kRoles).error,
            "l:1: a line longer than 512 bytes");
  // a tree too small for the template takes down what it made
  const ui::TemplateResult r = ui::parse_template(kGood, "ui/Page", kRoles);
  // The template has seven nodes and the tree holds three, so creation fails part way. The count
  // of 0 shows that the caller has nothing left to clean up.
  ui::Tree small(3);
  EXPECT_EQ(ui::instantiate(small, *r.tmpl, [](auto, auto&, auto&) {}), ui::kNoNode);
  EXPECT_EQ(small.count(), 0);
}
