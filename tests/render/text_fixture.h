#pragma once
// A started game whose renderer is ready to queue text on layer 1: the
// request queues open, font size 31, a clip far outside the screen, no
// draw offset and white.
#include <gtest/gtest.h>

#include "core/core.h"
#include "render/render.h"
#include "support/test_game.h"

class TextFixture : public ::testing::Test {
 protected:
  explicit TextFixture(const char* lang = "ja") : t(lang) {}
  void SetUp() override {
    t.start();
    ASSERT_NE(r().tex_font_res[0], nullptr) << "IPA Gothic (fonts-ipafont-gothic) is expected on this machine";
    r().req_init();
    r().g2d_req_init(1.0f);
    r().font_size = 31;
    r().clip_x = -1000, r().clip_y = -1000, r().clip_w = 4000, r().clip_h = 4000;
    g().core.draw_ofx = g().core.draw_ofy = 0;
    r().__setColor(t.gl(), 0xFFFFFF);
  }
  gameSystem& g() { return t.g(); }
  Render& r() { return t.g().render; }
  // Flushes the layer and starts the next pass on layer 1.
  void next_pass() {
    r().req_flush(1);
    r().req_init();
    r().g2d_req_init(1.0f);
  }

  TestGame t;
};
