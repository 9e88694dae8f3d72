// The data set's party and monster figures on the real renderer (offscreen,
// Mesa's software renderer): every figure stands where it is placed, faces
// the camera with its culled front faces showing, and the party members
// differ from each other. Keeps the picture as figures.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "offscreen_shot.h"
#include "platform/model.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

TEST(FigureScreenshotTest, PartyAndMonsterFiguresShowTheirFronts) {
  const TempDir tmp;
  const fs::path dir = tmp.path() / "figures";
  plat::SdlPlatform p(offscreen::options(dir));
  ASSERT_TRUE(p.ok()) << p.error();
  p.resources().set_root(MH_DEFAULT_ASSETS);

  plat::Scene& scene = p.scene();
  plat::SceneObject* cam = scene.create("camera");
  cam->camera = std::make_unique<plat::Camera>();
  cam->camera->depth = 1;
  cam->camera->culling_mask = 1u << 2;
  cam->camera->orthographic_size = 4;  // one unit is 80 pixels
  cam->camera->near_clip = -50;
  cam->camera->far_clip = 1000;
  cam->camera->clear = plat::ClearFlags::SolidColor;
  cam->transform.position = {0, 0, -10};
  cam->set_rotation(glm::quat(0, 0, 0, 0));

  // Party on the top row, six monsters (one of each build) below.
  struct Placed {
    std::string name;
    float x, y;
  };
  std::vector<Placed> placed;
  std::vector<plat::SceneObject*> shown;
  for (int c = 0; c < 4; ++c) placed.push_back({"cha/cha0" + std::to_string(c), -4.5f + 3.f * c, 0.6f});
  for (int n = 0; n < 6; ++n) placed.push_back({"mon/mon0" + std::to_string(n), -5.f + 2.f * n, -3.6f});
  for (const Placed& f : placed) {
    auto model = plat::Model::load(p.resources(), f.name);
    ASSERT_TRUE(model) << f.name << " is missing from " << MH_DEFAULT_ASSETS;
    plat::SceneObject* inst = model->instantiate(scene, nullptr, 2);
    inst->animator->play_automatically = false;
    inst->transform.position = {f.x, f.y, 5};
    shown.push_back(inst);
  }
  scene.update(1.f / 30.f);
  // The height of each figure's middle above its feet, from its own points.
  std::vector<float> middle;
  for (plat::SceneObject* inst : shown) {
    float lo = 1e9f, hi = -1e9f;
    for (plat::SceneObject* n : inst->hierarchy())
      if (n->skin && n->renderer && n->renderer->mesh)
        for (glm::vec3 q : plat::skin_vertices(*n->renderer->mesh, *n->skin)) lo = std::min(lo, q.y), hi = std::max(hi, q.y);
    middle.push_back(hi > lo ? (lo + hi) / 2 - inst->transform.position.y : 0.f);
  }
  p.render();
  auto img = offscreen::save_and_read(p, (fs::current_path() / "figures.png").string());
  ASSERT_TRUE(img);
  auto at = [&](float x, float y) {  // world units to screen pixels
    const int px = static_cast<int>(480 + x * 80), py = static_cast<int>(320 - y * 80);
    const uint8_t* q = &img->pixels[(static_cast<size_t>(py) * img->width + static_cast<size_t>(px)) * 4];
    return Rgb{q[0], q[1], q[2]};
  };
  const Rgb clear = at(0, 3.9f);
  // Every figure covers the middle of its body; the party's clothes differ.
  std::vector<Rgb> torsos;
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GT(middle[i], 0.2f) << placed[i].name << " stands on its feet";
    const Rgb c = at(placed[i].x, placed[i].y + middle[i]);
    EXPECT_FALSE(c == clear) << placed[i].name;
    if (i < 4) torsos.push_back(c);
  }
  for (size_t a = 0; a < torsos.size(); ++a)
    for (size_t b = a + 1; b < torsos.size(); ++b) EXPECT_FALSE(torsos[a] == torsos[b]) << a << " and " << b;
  // Nothing between the rows.
  EXPECT_EQ(at(0, -0.3f), clear);
  fs::remove_all(dir);
}

}  // namespace
