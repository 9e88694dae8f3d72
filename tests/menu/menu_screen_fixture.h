#pragma once
// A main-menu screen under test: frames of the menu with their drawing, the
// text each drew (shadows left out), and the entry's opening by a tap on its
// icon over the field.
#include <string>

#include "core/phases.h"
#include "menu_input_fixture.h"
#include "render/render.h"
#include "render/text_probe.h"

class MenuScreenTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    gl().gamPha = pha::kField;
  }
  // One frame of the main menu (and so of the top screen), then its drawing;
  // release_keys first lets go of the touch keys from..to, so that the
  // drawing's own requests can be seen.
  void frame(int64_t trg = 0, int64_t cnt = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    gl().cptDrw = 0;
    m().menu_ctrl(gl());
    for (int k = released_from; k <= released_to; ++k) d().sys_key_req(k, -1, -1, -1, -1, 0, 0);
    r().req_init();
    r().g2d_req_init(1.0f);
    r().font_str_req_dict.clear();
    if (m().delegate_idx > 0) m().menu_exec(gl(), MenuFrame::kMenuDraw);
    drawn.clear();
    for (const DrawnGlyph& g : queued_glyphs(r()))
      if (g.col.r != 0 || g.col.g != 0 || g.col.b != 0) drawn += g.ch;
    gl().joyTrg = gl().joyCnt = 0;
  }
  // The field's menu key, its slide, then a tap on entry e's icon.
  void open_entry(int e) {
    m().menu_open(gl());
    for (int i = 0; i < 10; ++i) frame();
    frame(int64_t{1} << (14 + e));
  }
  bool shows(const std::string& s) const { return drawn.find(s) != std::string::npos; }
  // A text of the game's language.
  std::string L(const char* ja, const char* en) { return t.g().japan ? ja : en; }
  bool key_free(int key) { return d().sys_button_key[static_cast<size_t>(key)][0] == -1; }
  Render& r() { return t.g().render; }
  std::string drawn;
  int released_from = 0, released_to = -1;
};
