#pragma once
// A started game with a fixture system sheet on layer 1, for the tests of
// windows, frames and framed buttons: pattern p of a fixture sheet lies at
// (32 * (p mod 32), 32 * (p div 32)), so a quad's texture coordinates tell
// which pattern it shows; flush() reads the layer mesh back as quads.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "render/render.h"
#include "support/test_game.h"

namespace window_fixture {

// Layer colours are kept in bytes: a channel reads back within half a step.
constexpr double kByteTol = 0.5 / 255 + 1e-6;

// Fixture sheets place pattern p at (32 * (p mod 32), 32 * (p div 32)), so a
// quad's texture coordinates tell which pattern it shows.
constexpr int kCell = 32;
constexpr int kPlain = -1;  // a quad without texture
constexpr int kGlyph = -2;  // a text glyph

struct Quad {
  float x, y, w, h;
  int ptn;
  plat::Color top, bottom;  // colours of points 0 and 2
  std::string shader;
};

inline std::vector<Quad> read_quads(const plat::MeshRenderer& mr) {
  std::vector<Quad> out;
  const plat::Mesh& m = *mr.mesh;
  size_t v = 0;
  for (size_t s = 0; s < m.submeshes.size(); ++s) {
    const plat::Material* mat = s < mr.materials.size() ? mr.materials[s].get() : nullptr;
    const size_t n = m.submeshes[s].indices.size() / 6;
    for (size_t q = 0; q < n; ++q, v += 4) {
      Quad d{m.verts2d[v].pos.x, m.verts2d[v].pos.y, m.verts2d[v + 2].pos.x - m.verts2d[v].pos.x,
             m.verts2d[v + 2].pos.y - m.verts2d[v].pos.y, kPlain, plat::vertex_color(m, v), plat::vertex_color(m, v + 2),
             mat ? mat->shader : std::string()};
      if (mat && mat->texture && d.shader.find("co1") != std::string::npos) {
        d.ptn = kGlyph;
      } else if (mat && mat->texture) {
        const int sx = static_cast<int>(std::lround(m.verts2d[v].uv.x * static_cast<float>(mat->texture->width)));
        const int sy = static_cast<int>(std::lround((1.0f - m.verts2d[v].uv.y) * static_cast<float>(mat->texture->height)));
        // Nearest cell: a widened source starts a few pixels before its pattern.
        d.ptn = ((sy + kCell / 2) / kCell) * kCell + (sx + kCell / 2) / kCell;
      }
      out.push_back(d);
    }
  }
  return out;
}

inline std::vector<int> ptns(const std::vector<Quad>& q) {
  std::vector<int> p;
  for (const auto& d : q)
    if (d.ptn != kGlyph) p.push_back(d.ptn);
  return p;
}

inline int glyphs(const std::vector<Quad>& q) {
  int n = 0;
  for (const auto& d : q) n += d.ptn == kGlyph ? 1 : 0;
  return n;
}

inline const Quad* find(const std::vector<Quad>& q, int ptn, int nth = 0) {
  for (const auto& d : q)
    if (d.ptn == ptn && nth-- == 0) return &d;
  return nullptr;
}

inline plat::Color rgba(int32_t rgb, float a) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
          static_cast<float>(rgb & 0xFF) / 255.f, a};
}

inline void expect_rect(const Quad* q, float x, float y, float w, float h, const char* what) {
  ASSERT_NE(q, nullptr) << what;
  EXPECT_NEAR(q->x, x, 0.02) << what;
  EXPECT_NEAR(q->y, y, 0.02) << what;
  EXPECT_NEAR(q->w, w, 0.02) << what;
  EXPECT_NEAR(q->h, h, 0.02) << what;
}

inline void expect_col(const plat::Color& c, const plat::Color& want, const char* what) {
  EXPECT_NEAR(c.r, want.r, 0.003) << what;
  EXPECT_NEAR(c.g, want.g, 0.003) << what;
  EXPECT_NEAR(c.b, want.b, 0.003) << what;
  EXPECT_NEAR(c.a, want.a, 0.003) << what;
}

inline bool same_col(const plat::Color& a, const plat::Color& b) {
  return std::abs(a.r - b.r) < 0.003f && std::abs(a.g - b.g) < 0.003f && std::abs(a.b - b.b) < 0.003f &&
         std::abs(a.a - b.a) < 0.003f;
}

// A shadowed label: glyphs in the text colour over black ones, all between
// left and right. Nothing to check when the test machine has no font.
inline void expect_label(const std::vector<Quad>& q, const plat::Color& col, float left, float right) {
  int main = 0, shadow = 0;
  for (const auto& d : q) {
    if (d.ptn != kGlyph) continue;
    main += same_col(d.top, col) ? 1 : 0;
    shadow += same_col(d.top, {0, 0, 0, 1}) ? 1 : 0;
    EXPECT_GT(d.x, left);
    EXPECT_LT(d.x + d.w, right);
  }
  if (glyphs(q) == 0) return;
  EXPECT_GT(main, 0) << "label in its colour";
  EXPECT_EQ(main, shadow) << "one shadow glyph per glyph";
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    sheet(52, 1024, 2048);
    auto put = [&](std::initializer_list<int> ps, int w, int h) {
      for (int p : ps) pattern(p, 52, w, h);
    };
    for (int p = 169; p <= 184; ++p) pattern(p, 52, 22, 22);  // 22-pixel frame pieces
    put({120, 121, 122, 123, 124, 125, 126, 329}, 10, 10);     // fills
    put({197}, 16, 10);
    put({195, 196}, 948, 4);  // rules
    put({246, 247, 248, 249}, 35, 35);
    put({250, 251, 252, 253}, 4, 4);
    for (int p = 305; p <= 312; ++p) pattern(p, 52, 10, 10);
    put({138, 139}, 23, 40);  // tab caps
    put({12, 14, 17, 19, 21, 23, 26, 28}, 28, 28);  // second style: corners
    put({13, 18, 22, 27}, 4, 28);                  // top and bottom edges
    put({15, 16, 24, 25}, 28, 4);                  // left and right edges
    put({20, 29}, 52, 52);
    for (int p = 49; p <= 54; ++p) pattern(p, 52, 64, 64);
    begin();
  }

  Render& r() { return t.g().render; }
  GameLib& gl() { return t.gl(); }

  void sheet(int slot, int w, int h) {
    auto tex = std::make_shared<plat::Texture>();
    tex->width = w;
    tex->height = h;
    r().tex_tbl[static_cast<size_t>(slot)] = tex;
    t.g().shared_data.all_img[static_cast<size_t>(slot)] = slot;
    gl().img_type_tbl[static_cast<size_t>(slot)] = 1;
  }
  void pattern(int p, int slot, int w, int h) {
    gl().all_idx[static_cast<size_t>(p)] = static_cast<int16_t>(slot);
    auto* v = &gl().all_ptn[static_cast<size_t>(4 * p)];
    v[0] = static_cast<int16_t>(kCell * (p % kCell));
    v[1] = static_cast<int16_t>(kCell * (p / kCell));
    v[2] = static_cast<int16_t>(w);
    v[3] = static_cast<int16_t>(h);
  }
  void begin() {
    r().req_init();
    r().g2d_req_init(1.0f);
  }
  std::vector<Quad> flush() {
    r().req_flush(1);
    auto q = read_quads(*r().gobj2d_tbl[1]->renderer);
    begin();
    return q;
  }

  TestGame t;
};

}  // namespace window_fixture
