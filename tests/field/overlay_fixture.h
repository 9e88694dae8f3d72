#pragma once
// A started headless game with a picture in the mini map's slot and
// readers of the 2D requests queued since begin(): textured quads and
// plain fills, with their screen rectangles and colours.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/core.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "render/render.h"
#include "support/test_game.h"

class OverlayFixture : public ::testing::Test {
 protected:
  explicit OverlayFixture(const char* lang = "ja") : t(lang) {}
  void SetUp() override {
    t.start();
    f().gctrl_gchr_init(gl());
    f().gchr_init(gl());
    begin();
  }
  void picture(int slot, int w = 256, int h = 256) {
    auto tex = std::make_shared<plat::Texture>();
    tex->width = w;
    tex->height = h;
    tex->pixels.assign(static_cast<size_t>(w * h * 4), 255);
    r().tex_tbl[static_cast<size_t>(slot)] = tex;
    sd().all_img[static_cast<size_t>(slot)] = slot;
    gl().img_type_tbl[static_cast<size_t>(slot)] = 1;
  }
  void begin() {
    r().req_init();
    r().g2d_req_init(1.0f);
    r().font_str_req_dict.clear();
  }
  struct Quad {
    int tex;
    int x, y, w, h;
    uint32_t rgba;  // r | g << 8 | b << 16 | a << 24
  };
  // Textured quads (tex -2: any texture) or plain fills (textured false).
  std::vector<Quad> quads(bool textured, int tex = -2) {
    std::vector<Quad> out;
    const float ox = t.g().core.draw_ofx, oy = t.g().core.draw_ofy;
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      const Pipeline2D::RequestKind kind = r().req_kind(i);  // tile quads come as runs
      if (kind.vcnt != 4 || ((kind.flg & 1) != 0) != textured) continue;
      if (textured && tex != -2 && kind.tno != tex) continue;
      const auto& v = r().req_vert[k];
      out.push_back({kind.tno, static_cast<int>(v[0].x - ox), static_cast<int>(v[0].y - oy),
                     static_cast<int>(v[2].x - v[0].x), static_cast<int>(v[2].y - v[0].y), r().req_col[k][0].v});
    }
    return out;
  }
  std::vector<Quad> fills() { return quads(false); }
  static uint32_t rgb(uint32_t rgba) { return ((rgba & 0xFF) << 16) | (rgba & 0xFF00) | ((rgba >> 16) & 0xFF); }
  Field& f() { return t.g().field; }
  Render& r() { return t.g().render; }
  GameLib& gl() { return t.gl(); }
  SHARED_DATA& sd() { return t.g().shared_data; }
  TestGame t;
};
