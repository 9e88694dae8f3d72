// Scene helpers the 3D layer relies on: rotations kept unit length (the
// all-zero quaternion is no rotation), world-space setters through parents,
// hierarchy order, colour properties by name, and destroying an object that
// another instance's skin or animator points at.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "tools/model_gen.h"

namespace {

TEST(ModelScene, ZeroAndUnnormalisedRotationsBecomeUnitOnes) {
  plat::Scene scene;
  plat::SceneObject* parent = scene.create("p");
  plat::SceneObject* o = scene.create("o", parent);
  parent->set_rotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
  o->set_world_rotation(glm::quat(0, 0, 0, 0));
  EXPECT_NEAR(glm::angle(o->world_rotation()), 0.f, 1e-5);
  o->set_rotation(glm::quat(0, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  o->set_rotation(glm::quat(2, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  o->set_rotation(glm::quat(NAN, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  // A zero quaternion written straight into the field still draws as none.
  o->transform.rotation = glm::quat(0, 0, 0, 0);
  EXPECT_EQ(o->transform.matrix(), glm::mat4(1.f));
}

TEST(ModelScene, WorldPositionAndRotationThroughParents) {
  plat::Scene scene;
  plat::SceneObject* parent = scene.create("p");
  parent->transform.position = {1, 2, 3};
  parent->transform.scale = {2, 2, 2};
  parent->set_rotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
  plat::SceneObject* o = scene.create("o", parent);
  o->set_world_position({5, -1, 7});
  EXPECT_NEAR(glm::distance(o->world_position(), glm::vec3(5, -1, 7)), 0.f, 1e-5);
  const glm::quat q = glm::angleAxis(glm::radians(45.f), glm::vec3(1, 0, 0));
  o->set_world_rotation(q);
  EXPECT_NEAR(std::fabs(glm::dot(o->world_rotation(), q)), 1.f, 1e-5);
}

TEST(ModelScene, HierarchyOrderAndColourProperties) {
  plat::Scene scene;
  plat::SceneObject* a = scene.create("a");
  plat::SceneObject* b = scene.create("b", a);
  scene.create("c", b);
  plat::SceneObject* d = scene.create("d", a);
  d->active = false;
  scene.create("e", d);
  std::vector<std::string> all, active;
  for (auto* o : a->hierarchy()) all.push_back(o->name);
  for (auto* o : a->hierarchy(true)) active.push_back(o->name);
  EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(active, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(a->find_in_hierarchy("e")->parent, d);

  plat::Material m;
  EXPECT_TRUE(m.has_color("_Color"));
  EXPECT_FALSE(m.has_color("_TintColor"));
  EXPECT_FALSE(m.set_color("_TintColor", plat::Color(0)));
  m.colors["_TintColor"] = plat::Color(0.5f);
  EXPECT_TRUE(m.set_color("_TintColor", plat::Color(0.25f)));
  EXPECT_EQ(m.get_color("_TintColor"), plat::Color(0.25f));
  m.has_main_color = false;
  EXPECT_FALSE(m.set_color("_Color", plat::Color(0)));
  EXPECT_EQ(m.color, plat::Color(1));
}

TEST(ModelScene, DestroyingAnAttachedPartLeavesOtherInstancesSafe) {
  auto model = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body");
  ASSERT_TRUE(model);
  plat::Scene scene;
  plat::SceneObject* chr = model->instantiate(scene);
  plat::SceneObject* wep = model->instantiate(scene);
  // Attach one instance under a node of the other, then destroy the holder's
  // arm: the attached instance goes with it, the holder's animator and skin
  // forget the objects, and posing goes on.
  plat::SceneObject* hand = chr->animator->nodes()[static_cast<size_t>(model->find_node("weapon"))];
  scene.set_parent(wep, hand);
  plat::SceneObject* arm = hand->parent;
  scene.destroy(arm);
  EXPECT_FALSE(scene.contains(wep));
  EXPECT_FALSE(scene.contains(arm));
  chr->animator->play("attack");
  chr->animator->update(0.2f);
  plat::SceneObject* mesh = chr->find_in_hierarchy("mesh");
  ASSERT_TRUE(mesh && mesh->skin);
  EXPECT_EQ(mesh->skin->joints[4], nullptr);
  EXPECT_EQ(plat::skin_vertices(*mesh->renderer->mesh, *mesh->skin).size(), mesh->renderer->mesh->vertices.size());
}

TEST(ModelScene, HeadlessRecordsModelsParticlesAndTrailsAsTheyWouldDraw) {
  auto model = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body");
  ASSERT_TRUE(model);
  plat::HeadlessPlatform p;
  plat::Scene& scene = p.scene();
  plat::SceneObject* cam = scene.create("cam");
  cam->camera = std::make_unique<plat::Camera>();
  cam->camera->culling_mask = 1u << 2;
  plat::SceneObject* fig = model->instantiate(scene, nullptr, 2);
  fig->transform.scale = {-1, 1, 1};
  plat::SceneObject* hidden = model->instantiate(scene, nullptr, 20);  // a layer no camera shows
  (void)hidden;
  plat::SceneObject* fx = scene.create("fx");
  fx->layer = 2;
  fx->particles = std::make_unique<plat::ParticleSystem>();
  fx->particles->settings.bursts = {{0.f, 3}};
  fx->particles->settings.rate_over_time = 0;
  fx->renderer = std::make_unique<plat::MeshRenderer>();
  fx->renderer->kind = plat::RendererKind::Particles;
  fx->renderer->materials.push_back(std::make_shared<plat::Material>());
  plat::SceneObject* tr = scene.create("trail");
  tr->layer = 2;
  tr->trail = std::make_unique<plat::TrailRenderer>();
  tr->renderer = std::make_unique<plat::MeshRenderer>();
  tr->renderer->kind = plat::RendererKind::Trail;
  tr->renderer->enabled = false;  // switched off: records nothing, draws nothing
  tr->renderer->materials.push_back(std::make_shared<plat::Material>());
  scene.update(0.1f);
  tr->transform.position.x = 1;
  scene.update(0.1f);
  p.render();
  ASSERT_EQ(p.frames().size(), 1u);
  const auto& meshes = p.frames()[0].cameras[0].meshes;
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].object, "mesh");
  EXPECT_TRUE(meshes[0].mirrored);
  EXPECT_TRUE(meshes[0].skinned);
  EXPECT_EQ(meshes[0].submeshes[0].shader, "model_skinned");
  EXPECT_EQ(meshes[1].kind, plat::RendererKind::Particles);
  EXPECT_EQ(meshes[1].vertex_count, 12u);
  EXPECT_TRUE(tr->trail->points().empty());
  for (const std::string& s : plat::model_shader_names()) EXPECT_TRUE(p.has_shader(s)) << s;
}

}  // namespace
