// Reading generated .glb figures: nodes, meshes, skins, materials and clips,
// the handedness conversion, instances with their own materials, and what a
// bad file or a missing resource gives.
#include "platform/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "support/test_game.h"
#include "tools/fuzz_cases.h"
#include "tools/model_gen.h"

namespace {
namespace fs = std::filesystem;

// Builds the figure in memory, so no asset file is needed. An ASSERT cannot be used in a function
// that returns a value; a failed load is reported here and the null pointer returned, so callers
// must check it before use.
std::shared_ptr<plat::Model> body() {
  std::string err;
  auto m = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body", &err);
  EXPECT_TRUE(m) << err;
  return m;
}

TEST(ModelLoad, FigureHasNamedNodesSkinMaterialsAndClipsWithWrapModes) {
  auto m = body();
  ASSERT_TRUE(m);
  for (const char* n : {"root", "body", "head", "arm_l", "arm_r", "weapon", "shadow", "mesh"})
    EXPECT_GE(m->find_node(n), 0) << n;
  EXPECT_EQ(m->find_node("nothing"), -1);
  EXPECT_EQ(m->nodes()[static_cast<size_t>(m->find_node("weapon"))].parent, m->find_node("arm_r"));

  ASSERT_EQ(m->meshes().size(), 1u);
  const plat::Mesh& mesh = *m->meshes()[0].mesh;
  EXPECT_EQ(mesh.submeshes.size(), 4u);
  // One joints entry goes with each vertex, so the two arrays can be indexed together.
  EXPECT_EQ(mesh.joints.size(), mesh.vertices.size());
  ASSERT_EQ(m->skins().size(), 1u);
  EXPECT_EQ(m->skins()[0].joints.size(), 5u);

  std::vector<std::string> mats;
  for (const auto& mat : m->materials()) mats.push_back(mat->name);
  EXPECT_EQ(mats, (std::vector<std::string>{"body", "head", "arm", "weapon"}));

  struct Want {
    const char* name;
    plat::WrapMode wrap;
    float length;
  };
  // The three clips cover one wrap mode each. Lengths are in seconds and compared with a
  // tolerance, as 0.6 has no exact float form.
  for (const Want& w : {Want{"idle", plat::WrapMode::Loop, 1.f}, Want{"attack", plat::WrapMode::Once, 0.6f},
                        Want{"down", plat::WrapMode::ClampForever, 0.5f}}) {
    const plat::AnimationClip* c = m->clip(w.name);
    ASSERT_TRUE(c) << w.name;
    EXPECT_EQ(c->wrap, w.wrap) << w.name;
    EXPECT_NEAR(c->length, w.length, 1e-5) << w.name;
  }
}

TEST(ModelLoad, RightHandedFileIsMirroredInX) {
  auto m = body();
  ASSERT_TRUE(m);
  // "arm_l" sits at +x in the file: at -x here. Heights are kept.
  const auto& arm = m->nodes()[static_cast<size_t>(m->find_node("arm_l"))].rest;
  // glTF is right-handed. Negating x alone changes the handedness, so 0.45 becomes -0.45 while the
  // height of 0.1 stays.
  EXPECT_FLOAT_EQ(arm.position.x, -0.45f);
  EXPECT_FLOAT_EQ(arm.position.y, 0.1f);
  // The skinned bind pose matches the rest pose: CPU skinning of the rest
  // instance leaves the vertices where the file put them (mirrored).
  plat::Scene scene;
  plat::SceneObject* root = m->instantiate(scene);
  plat::SceneObject* mesh_obj = root->find_in_hierarchy("mesh");
  ASSERT_TRUE(mesh_obj && mesh_obj->skin && mesh_obj->renderer);
  // At rest a joint's matrix and its inverse bind matrix cancel out. Mirroring one without the
  // other would move the vertices, which a check of node positions alone would not show.
  const auto skinned = plat::skin_vertices(*mesh_obj->renderer->mesh, *mesh_obj->skin);
  const auto& bind = mesh_obj->renderer->mesh->vertices;
  ASSERT_EQ(skinned.size(), bind.size());
  for (size_t i = 0; i < bind.size(); ++i) ASSERT_NEAR(glm::distance(skinned[i], bind[i]), 0.f, 1e-4f) << i;
}

TEST(ModelLoad, InstancesCopyMaterialsShareMeshAndCarryAnimatorAndSkin) {
  auto m = body();
  ASSERT_TRUE(m);
  plat::Scene scene;
  // The last argument is the layer, and it must reach the whole hierarchy, not just the root.
  plat::SceneObject* a = m->instantiate(scene, nullptr, 7);
  plat::SceneObject* b = m->instantiate(scene);
  EXPECT_EQ(a->name, "body");
  ASSERT_TRUE(a->animator);
  EXPECT_EQ(a->animator->default_clip(), "idle");
  for (plat::SceneObject* o : a->hierarchy()) EXPECT_EQ(o->layer, 7) << o->name;

  plat::SceneObject* ma = a->find_in_hierarchy("mesh");
  plat::SceneObject* mb = b->find_in_hierarchy("mesh");
  ASSERT_TRUE(ma && mb);
  // Both instances point at one mesh, so a change to its vertices would show in both; the
  // materials are separate objects.
  EXPECT_EQ(ma->renderer->mesh, mb->renderer->mesh);
  ASSERT_EQ(ma->renderer->materials.size(), 4u);
  EXPECT_NE(ma->renderer->materials[0], mb->renderer->materials[0]);
  EXPECT_EQ(ma->renderer->materials[0]->shader, "model_skinned");
  // Recolouring one instance must leave the other instance and the model's own material as they
  // were, or tinting one figure would tint them all.
  ma->renderer->materials[0]->color = plat::Color(1, 0, 0, 0.5f);
  EXPECT_EQ(mb->renderer->materials[0]->color, plat::Color(1));
  EXPECT_EQ(m->materials()[0]->color, plat::Color(1));
  // Joints of the skin are the instance's own objects.
  ASSERT_EQ(ma->skin->joints.size(), 5u);
  // (The root is named "body" after the resource; the node is its child.)
  EXPECT_EQ(ma->skin->joints[1], a->animator->nodes()[static_cast<size_t>(m->find_node("body"))]);
  // The animator lists its nodes in the model's order, which is why find_node() can index that
  // list above. The parent's name tells this joint from the instance's top object, which is also
  // called "body".
  EXPECT_EQ(ma->skin->joints[1]->parent->name, "root");
}

TEST(ModelLoad, EmbeddedTextureIsDecoded) {
  auto spec = mhtools::body_spec();
  spec.embed_texture = true;
  auto m = plat::Model::from_glb(mhtools::figure_glb(spec), "t");
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->materials()[0]->texture);
  EXPECT_EQ(m->materials()[0]->texture->width, 4);
  // 64 values are 4 x 4 pixels of four channels.
  EXPECT_EQ(m->materials()[0]->texture->pixels.size(), 64u);
  // The picture belongs to the first material; the second must not pick it up.
  EXPECT_FALSE(m->materials()[1]->texture);
}

TEST(ModelLoad, AnEmbeddedJpegIsLeftOutWithOneWarningNamingTheModelAndTheImage) {
  auto spec = mhtools::body_spec();
  spec.embed_texture = true;
  spec.texture_jpeg = true;
  // The count is shared by the whole process and other tests may have added to it, so the
  // difference is what gets compared.
  const int warnings = plat::warning_count();
  testing::internal::CaptureStderr();
  auto m = plat::Model::from_glb(mhtools::figure_glb(spec), "test/jpeg_body");
  // Reading the captured text also ends the capture, which has to happen before the second capture
  // below can begin.
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(m) << "the model loads without the picture";
  EXPECT_FALSE(m->materials()[0]->texture);
  EXPECT_EQ(plat::warning_count(), warnings + 1) << err;
  EXPECT_NE(err.find("model \"test/jpeg_body\": image 0 \"skin\" is left out (a JPEG picture"), std::string::npos)
      << err;
  // Loaded again (a model is loaded once per use), it is not said again.
  testing::internal::CaptureStderr();
  // The same model name is used again. The load must still succeed, and nothing at all may be
  // written to stderr.
  ASSERT_TRUE(plat::Model::from_glb(mhtools::figure_glb(spec), "test/jpeg_body"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ModelLoad, BadBytesAndMissingResourcesGiveNothing) {
  std::string err;
  // The first four bytes are the right letters, so the refusal has to come from what follows them.
  const std::vector<uint8_t> junk = {'g', 'l', 'T', 'F', 2, 0, 0, 0, 99, 0, 0, 0, 1, 2, 3};
  EXPECT_FALSE(plat::Model::from_glb(junk, "junk", &err));
  EXPECT_FALSE(err.empty());
  auto good = mhtools::figure_glb(mhtools::body_spec());
  good.resize(good.size() / 2);  // cut short
  // The error string is optional; leaving it out must not matter when the load fails.
  EXPECT_FALSE(plat::Model::from_glb(good, "cut"));

  TempDir tmp;
  const fs::path dir = tmp.path();
  fs::create_directories(dir / "m");
  plat::ResourceFolder folder;
  folder.set_root(dir.string());
  EXPECT_FALSE(plat::Model::load(folder, "m/none"));
  EXPECT_FALSE(plat::load_texture(folder, "m/none"));
  {
    std::ofstream f(dir / "m" / "bad.png", std::ios::binary);
    f << "not a png";
  }
  EXPECT_FALSE(plat::load_texture(folder, "m/bad"));
  auto bytes = mhtools::figure_glb(mhtools::body_spec());
  {
    // The inner block closes the stream, so the bytes are written out before load() opens the
    // file.
    std::ofstream f(dir / "m" / "fig.glb", std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Resources are named without their extension: "m/fig" finds fig.glb in the folder m.
  auto m = plat::Model::load(folder, "m/fig");
  ASSERT_TRUE(m);
  // The model keeps the full resource name, while an instance takes just the last part of it, as
  // "test/body" gives "body" above.
  EXPECT_EQ(m->name(), "m/fig");
}

}  // namespace

// Files that once wrote past a buffer, threw past the loader, converted
// floats out of range or read one key past the end: each is refused, or
// loads without the part that does not fit.
TEST(ModelLoad, DamagedAccessorsJointsAndKeysAreRefusedOrLeftOut) {
  struct Expect {
    const char* name;
    bool loads;
  };
  // Matched to the generated cases by position, so the order must be the same in both lists. The
  // size and name checks below stop the test as soon as the two drift apart.
  const Expect expected[] = {
      {"skin_count_wraps", true},   {"index_count_huge", true}, {"no_view_count_huge", true},
      {"float_indices", true},      {"float_joints", true},     {"joint_past_skin", false},
      {"nan_key_time", true},       {"outside_buffer", false},
  };
  const auto cases = mhtools::gltf_regressions();
  ASSERT_EQ(cases.size(), std::size(expected));
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    ASSERT_EQ(c.name, expected[i].name);
    std::string err;
    auto m = plat::Model::from_glb(c.bytes, "test/" + c.name, &err);
    // Either outcome is fixed for each case: a file that should load with a part missing must not
    // be refused outright, and a refused one must give a reason.
    ASSERT_EQ(m != nullptr, expected[i].loads) << c.name << ": " << err;
    if (!m) {
      EXPECT_FALSE(err.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(m->meshes().size(), 1u) << c.name;
    const plat::Mesh& mesh = *m->meshes()[0].mesh;
    const std::string n = c.name;
    // The six cases that load each lose one part. The mesh itself remains, and the branches check
    // that the part is gone or has its default value.
    if (n == "skin_count_wraps") {
      // The matrices do not fit their view: the joint keeps the identity.
      ASSERT_EQ(m->skins().size(), 1u);
      ASSERT_EQ(m->skins()[0].inverse_bind.size(), 1u);
      EXPECT_EQ(m->skins()[0].inverse_bind[0], glm::mat4(1.f));
    } else if (n == "index_count_huge" || n == "float_indices") {
      // Just the sub-mesh goes; the mesh object stays in the model, with nothing to draw.
      EXPECT_TRUE(mesh.submeshes.empty()) << n << ": the triangle with unreadable indices is left out";
    } else if (n == "no_view_count_huge") {
      // The array still has three entries, all that reading code expects, with zero in place of
      // the file's values.
      ASSERT_EQ(mesh.uv.size(), 3u);
      EXPECT_EQ(mesh.uv[0], glm::vec2(0)) << "the oversized texture coordinates are not read";
    } else if (n == "float_joints") {
      // glTF allows joint indices as unsigned bytes or shorts, so a float accessor leaves the mesh
      // without joints.
      EXPECT_TRUE(mesh.joints.empty()) << "FLOAT joints are not joints";
    } else if (n == "nan_key_time") {
      const plat::AnimationClip* clip = m->clip("move");
      ASSERT_NE(clip, nullptr);
      EXPECT_TRUE(clip->channels.empty()) << "a channel with a NaN key is left out";
      plat::Scene scene;
      plat::SceneObject* root = m->instantiate(scene);
      ASSERT_TRUE(root->animator);
      root->animator->play("move");
      // A clip that lost its channels must still play. Nothing is checked after this step: the
      // test is that updating 0.7 seconds in, with no keys to look up, returns normally.
      scene.update(0.7f);
    }
  }
}
