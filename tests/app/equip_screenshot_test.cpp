// The equipment screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, played as a player would: New
// Game, the opening scene talked through, the Menu key, the cursor onto
// entry 1 and the decide key. Keeps equip_top_<lang>.png (the top page) and
// equip_list_<lang>.png (the weapon list with the cursor on the take-off row,
// the figures with the loss, and the member's model) in the test's working
// folder. The model keeps off the description line, and the weapon button
// gives the weapon's attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "menu/canvas/canvas_buttons.h"
#include "menu/canvas/equip_canvas.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;


struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Equip {
  Shot shot;
  bool open = false;
  int mode = -1;
  Box desc;                // the description line's text node, on the screen
  std::string weapon_atk;  // the top page's weapon button: its attack figure
  bool weapon_atk_shown = false;
  Box tab;         // the first member's tab, on the screen
  int tab_sprite = -1;
  Box dialog;            // the confirm dialog, on the screen (none: empty)
  std::string question;  // its question
  bool dialog_on_top = false;  // the dialog is the screen on top of the menu stack
};

// A node's rectangle on the screen: the positions of its ancestors added
// up, y growing upwards in the tree and downwards on the screen.
Box screen_box(const plat::ui::Tree& t, plat::ui::NodeId id) {
  float x = 0, y = 0;
  for (plat::ui::NodeId n = id; n != plat::ui::kNoNode; n = t.at(n).parent) x += t.at(n).pos.x, y += t.at(n).pos.y;
  return {static_cast<int>(x), static_cast<int>(-y), static_cast<int>(x + t.at(id).w), static_cast<int>(-y + t.at(id).h)};
}

enum class Page { Top, List, Dialog };

Equip take(const std::string& lang, Page page) {
  Equip e;
  offscreen::GameRun run;
  const bool list = page == Page::List, dialog = page == Page::Dialog;
  run.name = std::string(list ? "equip_list_" : dialog ? "equip_dialog_" : "equip_top_") + lang;
  run.lang = lang;
  run.max_frames = 900;
  // The dialog: four buttons down to the whole party's strongest, decided.
  run.input = offscreen::opening_input() +
              "600 key down menu\n602 key up menu\n640 key down right\n641 key up right\n650 key down a\n"
              "651 key up a\n" + (list ? "690 key down a\n691 key up a\n" : "") +
              (dialog ? "690 key down down\n691 key up down\n700 key down down\n701 key up down\n"
                        "710 key down down\n711 key up down\n720 key down down\n721 key up down\n"
                        "740 key down a\n741 key up a\n"
                      : "");
  long n = 0;
  run.after_update = [&](GSYS&) { return ++n >= (list ? 740 : dialog ? 780 : 690); };
  run.at_end = [&e](GSYS& gsys) {
    e.dialog_on_top = gsys.game()->menu.top_screen() == &gsys.game()->screens.canvas_dialog;
    auto* c = gsys.game()->screens.soubi.canvas();
    e.open = c != nullptr;
    e.mode = c ? static_cast<int>(c->Mode()) : -1;
    if (!c) return;
    const plat::ui::Tree& t = c->tree();
    if (t.alive(c->textView)) e.desc = screen_box(t, c->textView);
    if (auto* tabs = c->tabs(); tabs && !tabs->list.empty()) {
      const plat::ui::NodeId id = tabs->list.front()->node();
      e.tab = screen_box(t, id);
      e.tab_sprite = t.at(id).sprite;
    }
    if (c->dialogNode != plat::ui::kNoNode && t.alive(c->dialogNode)) {
      e.dialog = screen_box(t, c->dialogNode);
      if (auto* d = c->dialog(); d && t.alive(d->text)) e.question = t.at(d->text).text;
    }
    if (auto* w = dynamic_cast<CanvasMenu::WeaponButton*>(c->button(0)); w && t.alive(w->ATK)) {
      e.weapon_atk = t.at(w->ATK).text;
      e.weapon_atk_shown = t.shown_in_tree(w->ATK);
    }
  };
  e.shot = offscreen::take(run);
  return e;
}

int count(const Shot& s, int x0, int y0, int x1, int y1, bool (*want)(const offscreen::Px&)) {
  int k = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) k += want(s.at(x, y));
  return k;
}

}  // namespace

// One session a test: each plays the whole opening first.
void check_top(const std::string& lang) {
  const Equip top = take(lang, Page::Top);
  if (!top.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(top.open) << lang;
  EXPECT_EQ(top.mode, 0) << lang;
  // the five buttons on the right, the figures under them, the description line
  EXPECT_GT(top.shot.bright(520, 80, 930, 420, 450), 200) << lang;
  EXPECT_GT(top.shot.bright(512, 462, 930, 560, 450), 100) << lang;
  const Box d = top.desc;
  ASSERT_GT(d.x1 - d.x0, 0) << lang;
  EXPECT_GT(top.shot.bright(d.x0, d.y0, d.x1, d.y1, 450), 50) << lang;
  // the worn Broadsword's button gives its attack (5, no level) at the right
  // of its row
  EXPECT_TRUE(top.weapon_atk_shown) << lang;
  EXPECT_NE(top.weapon_atk.find("５"), std::string::npos) << top.weapon_atk;
  EXPECT_GT(top.shot.bright(760, 76, 935, 104, 450), 20) << lang;
  // the hero's tab shows his face (the "chara" sprite list's first), not
  // the bare tile
  EXPECT_GE(top.tab_sprite, 0) << lang;
  ASSERT_GT(top.tab.x1 - top.tab.x0, 0) << lang;
  EXPECT_GT(offscreen::skin_share(top.shot, top.tab.x0, top.tab.y0, top.tab.x1, top.tab.y1), 0.05) << lang;
}

void check_list(const std::string& lang) {
  const Equip list = take(lang, Page::List);
  if (!list.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(list.open) << lang;
  EXPECT_EQ(list.mode, 1) << lang;
  // the take-off row under the cursor: ATK shows its loss in red
  EXPECT_GT(count(list.shot, 512, 462, 940, 570, [](const offscreen::Px& p) { return p.r > 200 && p.g < 110 && p.b < 90; }),
            20)
      << lang;
  // the member's model stands on the left: warm colours (skin, hair,
  // leather) where the back is blue
  const auto warm = [](const offscreen::Px& p) { return p.r > p.b + 40; };
  EXPECT_GT(count(list.shot, 20, 80, 480, 560, warm), 500) << lang;
  // and none of it stands on the description line, which stays readable
  const Box d = list.desc;
  ASSERT_GT(d.x1 - d.x0, 0) << lang;
  EXPECT_EQ(count(list.shot, d.x0, std::max(d.y0, 0), d.x1, std::min(d.y1, 640), warm), 0) << lang;
  EXPECT_GT(list.shot.bright(d.x0, d.y0, d.x1, d.y1, 450), 30) << lang;
}

// The whole party's strongest asks first: the confirm dialog over the top
// page, the question and its two answers drawn over the screen below.
void check_dialog(const std::string& lang) {
  const Equip d = take(lang, Page::Dialog);
  if (!d.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(d.open) << lang;
  EXPECT_TRUE(d.dialog_on_top) << lang;
  EXPECT_EQ(d.question, lang == "ja" ? "決定しますか？" : "Is this okay?");
  const Box b = d.dialog;
  ASSERT_GT(b.x1 - b.x0, 0) << lang;
  EXPECT_GT(d.shot.bright(b.x0, b.y0, b.x1, b.y1, 450), 100) << lang << ": the question and the answers";
  // the top page's buttons still show beside it
  EXPECT_GT(d.shot.bright(520, 80, 930, 420, 450), 200) << lang;
}

TEST(EquipScreenshotTest, TopPageFromTheMainMenuJa) { check_top("ja"); }
TEST(EquipScreenshotTest, TopPageFromTheMainMenuEn) { check_top("en"); }
TEST(EquipScreenshotTest, WeaponListWithFiguresAndModelJa) { check_list("ja"); }
TEST(EquipScreenshotTest, WeaponListWithFiguresAndModelEn) { check_list("en"); }
TEST(EquipScreenshotTest, ConfirmDialogOverTheTopPageJa) { check_dialog("ja"); }
TEST(EquipScreenshotTest, ConfirmDialogOverTheTopPageEn) { check_dialog("en"); }
