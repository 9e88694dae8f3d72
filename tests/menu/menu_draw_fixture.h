#pragma once
// A started headless game with one small sheet in an image slot, patterns
// cut from it on request, and readers of the 2D requests queued since SetUp.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/core.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"
#include "support/test_game.h"

class MenuDrawFixture : public ::testing::Test {
 protected:
  static constexpr int kSlot = 52;
  explicit MenuDrawFixture(const char* lang = "en") : t(lang) {}
  void SetUp() override {
    t.start();
    auto tex = std::make_shared<plat::Texture>();
    tex->width = 256;
    tex->height = 128;
    tex->pixels.assign(256 * 128 * 4, 255);
    r().tex_tbl[kSlot] = tex;
    sd().all_img[kSlot] = kSlot;
    gl().img_type_tbl[kSlot] = 1;
    begin();
  }
  // A fresh layer: what is queued from here on is what the test drew.
  void begin() {
    r().req_init();
    r().g2d_req_init(1.0f);
    r().font_str_req_dict.clear();
  }
  void ptn(int p, int x, int y, int w, int h, int slot = kSlot) {
    gl().all_idx[static_cast<size_t>(p)] = static_cast<int16_t>(slot);
    int16_t* v = &gl().all_ptn[static_cast<size_t>(4 * p)];
    v[0] = static_cast<int16_t>(x), v[1] = static_cast<int16_t>(y), v[2] = static_cast<int16_t>(w),
    v[3] = static_cast<int16_t>(h);
  }
  struct Quad {
    int tex;
    float x0, y0, x1, y1;  // top-left and bottom-right, without the 2D offset
    float alpha;
  };
  // Every queued textured quad of texture tex (-2: of any texture).
  std::vector<Quad> quads(int tex = -2) {
    // plain fills leave req_tno as it was: the textured bit tells them apart
    std::vector<Quad> out;
    const float ox = t.g().core.draw_ofx, oy = t.g().core.draw_ofy;
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (r().req_vcnt[k] != 4 || (r().req_flg[k] & 1) == 0) continue;
      if (tex != -2 && r().req_tno[k] != tex) continue;
      const auto& v = r().req_vert[k];
      out.push_back({r().req_tno[k], v[0].x - ox, v[0].y - oy, v[2].x - ox, v[2].y - oy, r().req_col[k][0].color().a});
    }
    return out;
  }
  Render& r() { return t.g().render; }
  GameLib& gl() { return t.gl(); }
  SHARED_DATA& sd() { return t.g().shared_data; }
  MenuDraw& md() { return t.g().menu; }
  TestGame t;
};
