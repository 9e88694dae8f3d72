// A generated model between two 2D layers on the real renderer (offscreen,
// Mesa's software renderer): cameras in depth order, a 3D view of its own,
// request-order drawing, back-face culling kept on a mirrored instance, a
// tinted half-transparent instance, and a joint moved on the GPU skin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "offscreen_shot.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }

// A full-screen-sized quad (or part of one) in a 2D layer's world units
// (960 × 640 centred on the camera), clockwise on the screen.
plat::SceneObject* layer_quad(plat::Scene& scene, const char* name, int layer, float x0, float y0, float x1, float y1,
                              plat::Color c) {
  plat::SceneObject* o = scene.create(name);
  o->layer = layer;
  o->renderer = std::make_unique<plat::MeshRenderer>();
  auto mesh = std::make_shared<plat::Mesh>();
  // Screen coordinates (y down from the top-left) to the layer's world.
  auto w = [](float x, float y) { return glm::vec3(x - 480.f, 320.f - y, 0.f); };
  mesh->vertices = {w(x0, y0), w(x1, y0), w(x1, y1), w(x0, y1)};
  mesh->uv.assign(4, glm::vec2(0));
  mesh->colors.assign(4, c);
  mesh->submeshes.push_back(plat::SubMesh{{0, 1, 2, 0, 2, 3}});
  o->renderer->mesh = mesh;
  auto mat = std::make_shared<plat::Material>();
  mat->shader = "db0bi0";
  o->renderer->materials.push_back(mat);
  return o;
}

plat::SceneObject* camera(plat::Scene& scene, const char* name, float depth, int layer, float size,
                          plat::ClearFlags clear) {
  plat::SceneObject* o = scene.create(name);
  o->camera = std::make_unique<plat::Camera>();
  o->camera->depth = depth;
  o->camera->culling_mask = 1u << layer;
  o->camera->orthographic_size = size;
  o->camera->near_clip = -50;
  o->camera->far_clip = 1000;
  o->camera->clear = clear;
  o->transform.position = {0, 0, -10};
  o->set_rotation(glm::quat(0, 0, 0, 0));  // as the game gives it: no rotation
  return o;
}

TEST(ModelScreenshotTest, ModelBetweenTwoLayersTintedMirroredAndSkinned) {
  const TempDir tmp;
  const fs::path dir = tmp.path() / "model";
  plat::SdlPlatform p(offscreen::options(dir));
  ASSERT_TRUE(p.ok()) << p.error();
  p.resources().set_root(MH_DEFAULT_ASSETS);
  auto model = plat::Model::load(p.resources(), "test/body");
  ASSERT_TRUE(model) << "the generated data set (target mh_assets) has no test/body model in " << MH_DEFAULT_ASSETS;

  plat::Scene& scene = p.scene();
  camera(scene, "camera 1", 1, 1, 320, plat::ClearFlags::SolidColor);
  camera(scene, "camera 2", 2, 2, 3, plat::ClearFlags::Nothing);
  camera(scene, "camera 3", 3, 3, 3, plat::ClearFlags::Nothing);
  camera(scene, "camera 4", 4, 4, 320, plat::ClearFlags::Nothing);
  layer_quad(scene, "back", 1, 0, 0, 960, 640, {0, 0, 0.5f, 1});
  layer_quad(scene, "front", 4, 0, 280, 267, 360, {1, 1, 0, 1});

  // Instance A on the left, instance B on the right, mirrored by a negative
  // x scale, tinted red and half transparent on every renderer; drawn in
  // request order (queues 0 and 1).
  plat::SceneObject* a = model->instantiate(scene, nullptr, 2);
  plat::SceneObject* b = model->instantiate(scene, nullptr, 2);
  a->animator->play_automatically = false;
  b->animator->play_automatically = false;
  a->transform.position = {-2, -1, 5};
  b->transform.position = {2, -1, 5};
  b->transform.scale = {-1, 1, 1};
  int queue = 0;
  for (plat::SceneObject* inst : {a, b}) {
    for (plat::SceneObject* n : inst->hierarchy())
      if (n->renderer)
        for (auto& m : n->renderer->materials) {
          m->render_queue = queue;
          if (inst == b) m->color = plat::Color(1, 0, 0, 0.5f);
        }
    ++queue;
  }
  // A second 3D view in the same frame: instance C, green, where A stands
  // but further away. Its view has its own depth, so it is drawn over A.
  plat::SceneObject* c = model->instantiate(scene, nullptr, 3);
  c->animator->play_automatically = false;
  c->transform.position = {-2, -1, 20};
  for (plat::SceneObject* n : c->hierarchy())
    if (n->renderer)
      for (auto& m : n->renderer->materials) m->color = plat::Color(0, 1, 0, 1);
  // The head joint of A rises half a unit: the skin moves the head's boxes.
  plat::SceneObject* head = a->animator->nodes()[static_cast<size_t>(model->find_node("head"))];
  head->transform.position.y += 0.5f;

  // One big particle in the first view, above B: a burst of one, additive
  // orange, which neither moves nor fades.
  plat::SceneObject* fx = scene.create("sparks");
  fx->layer = 2;
  fx->transform.position = {2, 2, 5};
  fx->particles = std::make_unique<plat::ParticleSystem>();
  plat::ParticleSettings& ps = fx->particles->settings;
  ps.looping = false;
  ps.rate_over_time = 0;
  ps.bursts = {{0.f, 1}};
  ps.start_speed = 0;
  ps.start_size = 1;
  ps.start_lifetime = 10;
  ps.shape = plat::EmitShape::Point;
  ps.start_color = plat::Color(1, 0.5f, 0, 1);
  fx->renderer = std::make_unique<plat::MeshRenderer>();
  fx->renderer->kind = plat::RendererKind::Particles;
  auto spark = std::make_shared<plat::Material>();
  spark->shader = "particle_add";
  fx->renderer->materials.push_back(spark);

  scene.update(1.f / 30.f);
  p.render();
  auto img = offscreen::save_and_read(p, (dir / "model.png").string());
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 960);
  auto at = [&](int x, int y) {
    const uint8_t* px = &img->pixels[(static_cast<size_t>(y) * static_cast<size_t>(img->width) + static_cast<size_t>(x)) * 4];
    return Rgb{px[0], px[1], px[2]};
  };
  auto near = [](Rgb got, Rgb want, int tol) {
    return std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol;
  };
  // One unit is 640 / 6 pixels; A's torso centre is at (267, 320).
  EXPECT_TRUE(near(at(480, 320), {0, 0, 128}, 2)) << at(480, 320);    // the back layer between the models
  EXPECT_TRUE(near(at(290, 320), {0, 128, 0}, 3)) << at(290, 320);     // C's torso, front face, over A
  EXPECT_TRUE(near(at(240, 320), {255, 255, 0}, 2)) << at(240, 320);   // the front layer over both
  // A's moved head: drawn higher than C's, which sits where A's was.
  EXPECT_TRUE(near(at(290, 187), {83, 166, 249}, 4)) << at(290, 187);
  EXPECT_TRUE(near(at(290, 240), {0, 166, 0}, 4)) << at(290, 240);
  EXPECT_TRUE(near(at(290, 265), {0, 0, 128}, 2)) << at(290, 265);   // between C's head and torso
  // The particle: a square one unit across centred at (693, 107), added to
  // the back layer.
  EXPECT_TRUE(near(at(693, 107), {255, 128, 128}, 3)) << at(693, 107);
  EXPECT_TRUE(near(at(693 + 45, 107 - 45), {255, 128, 128}, 3)) << at(738, 62);
  EXPECT_TRUE(near(at(693 + 60, 107), {0, 0, 128}, 2)) << at(753, 107);
  // B: the front face of its torso, red-tinted at half alpha over the back
  // layer: (0.25, 0, 0) × 0.5 + (0, 0, 0.5) × 0.5.
  EXPECT_TRUE(near(at(693, 320), {32, 0, 64}, 3)) << at(693, 320);
}

}  // namespace
