// The headless back-end's record of the rendered frames: a ring of the last
// frames whose oldest is refilled as the newest, and the cameras in depth
// order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"

namespace {

plat::SceneObject* camera(plat::Scene& s, const std::string& name, float depth, uint32_t mask) {
  plat::SceneObject* c = s.create(name);
  c->camera = std::make_unique<plat::Camera>();
  c->camera->depth = depth;
  c->camera->culling_mask = mask;
  return c;
}

plat::SceneObject* mesh(plat::Scene& s, const std::string& name, int layer, int subs) {
  plat::SceneObject* o = s.create(name);
  o->layer = layer;
  o->renderer = std::make_unique<plat::MeshRenderer>();
  o->renderer->mesh = std::make_shared<plat::Mesh>();
  o->renderer->mesh->submeshes.resize(static_cast<size_t>(subs));
  for (int i = 0; i < subs; ++i) o->renderer->mesh->submeshes[static_cast<size_t>(i)].indices.assign(3u * (i + 1), 0);
  auto m = std::make_shared<plat::Material>();
  m->shader = "db0bi0";
  o->renderer->materials.push_back(m);
  return o;
}

TEST(HeadlessRecordTest, TheRingKeepsTheLastFramesWhole) {
  plat::HeadlessPlatform p;
  p.set_record_limit(2);
  plat::Scene& s = p.scene();
  plat::SceneObject* late = camera(s, "late", 2, 1u << 1 | 1u << 2);
  camera(s, "early", 1, 1u << 1);
  plat::SceneObject* a = mesh(s, "a", 1, 2);
  p.render();  // frame 0: both cameras see a
  plat::SceneObject* b = mesh(s, "b", 2, 1);
  p.render();  // frame 1: the late camera sees b as well
  late->camera->enabled = false;
  a->renderer->mesh->submeshes.resize(1);
  s.destroy(b);
  p.render();  // frame 2 refills frame 0's record: one camera, one sub-mesh

  const auto& f = p.frames();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].index, 1);
  EXPECT_EQ(f[1].index, 2);
  ASSERT_EQ(f[0].cameras.size(), 2u);
  EXPECT_EQ(f[0].cameras[0].object, "early") << "depth order, whatever the order of creation";
  ASSERT_EQ(f[0].cameras[1].meshes.size(), 2u);
  EXPECT_EQ(f[0].cameras[1].meshes[1].object, "b");
  ASSERT_EQ(f[1].cameras.size(), 1u);
  EXPECT_EQ(f[1].cameras[0].object, "early");
  ASSERT_EQ(f[1].cameras[0].meshes.size(), 1u);
  const auto& m = f[1].cameras[0].meshes[0];
  EXPECT_EQ(m.object, "a");
  ASSERT_EQ(m.submeshes.size(), 1u) << "nothing left of the frame it replaced";
  EXPECT_EQ(m.submeshes[0].index_count, 3u);
  EXPECT_EQ(m.submeshes[0].shader, "db0bi0");

  p.set_record_limit(0);
  p.render();
  EXPECT_EQ(p.frames().back().index, 2) << "with no record kept, nothing more is recorded";
}

// A mesh whose sub-meshes outnumber its record's room (a 2D layer with a
// battle's runs) is recorded whole, past the room a wide list gives too.
TEST(HeadlessRecordTest, AMeshWithMoreSubMeshesThanBeforeIsRecordedWhole) {
  plat::HeadlessPlatform p;
  p.set_record_limit(1);
  plat::Scene& s = p.scene();
  camera(s, "cam", 1, 1u << 1);
  plat::SceneObject* o = mesh(s, "layer", 1, 1);
  for (int subs : {1, 40, 3, 200, 2}) {
    o->renderer->mesh->submeshes.clear();
    for (int i = 0; i < subs; ++i) o->renderer->mesh->submeshes.emplace_back().indices.assign(3u * (i + 1), 0);
    p.render();
    const auto& m = p.frames().back().cameras.at(0).meshes.at(0);
    ASSERT_EQ(m.submeshes.size(), static_cast<size_t>(subs));
    for (int i = 0; i < subs; ++i) {
      EXPECT_EQ(m.submeshes[static_cast<size_t>(i)].index_count, 3u * (i + 1)) << subs << " sub-meshes, " << i;
      EXPECT_EQ(m.submeshes[static_cast<size_t>(i)].shader, i == 0 ? "db0bi0" : "") << "one material";
    }
  }
}

}  // namespace
