// Scene helpers the 3D layer relies on: rotations kept unit length (the
// all-zero quaternion is no rotation), world-space setters through parents,
// hierarchy order, colour properties by name, and destroying an object that
// another instance's skin or animator points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/headless/headless_platform.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "tools/model_gen.h"

namespace {

// glm::quat takes w first, so (1, 0, 0, 0) is no rotation and (2, 0, 0, 0) is the same rotation at
// twice unit length.
TEST(ModelScene, ZeroAndUnnormalisedRotationsBecomeUnitOnes) {
  plat::Scene scene;
  plat::SceneObject* parent = scene.create("p");
  plat::SceneObject* o = scene.create("o", parent);
  parent->set_rotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
  // Under a parent turned 30 degrees, asking for no rotation in the world means the local rotation
  // has to undo the parent's. The zero quaternion must be read as none before that step, since it
  // has no inverse to work with.
  o->set_world_rotation(glm::quat(0, 0, 0, 0));
  EXPECT_NEAR(glm::angle(o->world_rotation()), 0.f, 1e-5);
  o->set_rotation(glm::quat(0, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  o->set_rotation(glm::quat(2, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  // NaN passes through an ordinary length division and would spread to every matrix below the
  // object, so the setter has to fall back to no rotation here as well.
  o->set_rotation(glm::quat(NAN, 0, 0, 0));
  EXPECT_EQ(o->transform.rotation, glm::quat(1, 0, 0, 0));
  // A zero quaternion written straight into the field still draws as none.
  o->transform.rotation = glm::quat(0, 0, 0, 0);
  // Writing the field goes around set_rotation, so matrix() has to handle a zero length by itself.
  // The position and scale are untouched defaults, which is why the result is compared exactly
  // with the identity.
  EXPECT_EQ(o->transform.matrix(), glm::mat4(1.f));
}

TEST(ModelScene, WorldPositionAndRotationThroughParents) {
  plat::Scene scene;
  plat::SceneObject* parent = scene.create("p");
  parent->transform.position = {1, 2, 3};
  parent->transform.scale = {2, 2, 2};
  parent->set_rotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
  plat::SceneObject* o = scene.create("o", parent);
  // Going from world to local: subtract the parent's position, giving (4, -3, 4), turn back 90
  // degrees about y, giving (-4, -3, 4), then halve for the scale, giving (-2, -1.5, 2). Undoing
  // these in another order lands somewhere else.
  o->set_world_position({5, -1, 7});
  EXPECT_NEAR(glm::distance(o->world_position(), glm::vec3(5, -1, 7)), 0.f, 1e-5);
  const glm::quat q = glm::angleAxis(glm::radians(45.f), glm::vec3(1, 0, 0));
  o->set_world_rotation(q);
  // q and -q are the same rotation, so the absolute dot product is compared with 1 and not the
  // components one by one.
  EXPECT_NEAR(std::fabs(glm::dot(o->world_rotation(), q)), 1.f, 1e-5);
}

TEST(ModelScene, HierarchyOrderAndColourProperties) {
  plat::Scene scene;
  plat::SceneObject* a = scene.create("a");
  plat::SceneObject* b = scene.create("b", a);
  scene.create("c", b);
  plat::SceneObject* d = scene.create("d", a);
  // Only d is switched off. Its child e keeps its own flag, yet must be missing from the active
  // list because the walk does not go below an inactive object.
  d->active = false;
  scene.create("e", d);
  std::vector<std::string> all, active;
  for (auto* o : a->hierarchy()) all.push_back(o->name);
  for (auto* o : a->hierarchy(true)) active.push_back(o->name);
  // Each object comes before its children, and the whole branch of b is listed before its sibling
  // d.
  EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(active, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(a->find_in_hierarchy("e")->parent, d);

  plat::Material m;
  // "_Color" is answered from the main colour and its has_main_color flag. Any other name exists
  // only once it has an entry in the colors map, and set_color returns false for a name the
  // material lacks.
  EXPECT_TRUE(m.has_color("_Color"));
  EXPECT_FALSE(m.has_color("_TintColor"));
  EXPECT_FALSE(m.set_color("_TintColor", plat::Color(0)));
  m.colors["_TintColor"] = plat::Color(0.5f);
  EXPECT_TRUE(m.set_color("_TintColor", plat::Color(0.25f)));
  EXPECT_EQ(m.get_color("_TintColor"), plat::Color(0.25f));
  // With the flag off, "_Color" counts as missing: the call is refused and the stored colour keeps
  // its white default.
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
  // The parent is read before the destroy, while hand can still be followed. Afterwards arm and
  // wep are used only as addresses to look up in the scene.
  plat::SceneObject* arm = hand->parent;
  scene.destroy(arm);
  EXPECT_FALSE(scene.contains(wep));
  EXPECT_FALSE(scene.contains(arm));
  // Playing and updating after the destroy makes the animator walk node slots whose objects are
  // gone, so it has to pass over them.
  chr->animator->play("attack");
  chr->animator->update(0.2f);
  plat::SceneObject* mesh = chr->find_in_hierarchy("mesh");
  ASSERT_TRUE(mesh && mesh->skin);
  // The slot of a destroyed joint stays in the list as null. Removing it would shift later joints
  // and break the joint indices held by the vertices.
  EXPECT_EQ(mesh->skin->joints[4], nullptr);
  // Skinning still gives one output vertex for each mesh vertex, even where a joint is null.
  EXPECT_EQ(plat::skin_vertices(*mesh->renderer->mesh, *mesh->skin).size(), mesh->renderer->mesh->vertices.size());
}

// An instance reused: taken out of the scene after a game changed it
// everywhere a game does, then reset, it is what a new instance is.
void expect_like_new(const std::vector<plat::SceneObject*>& a, const std::vector<plat::SceneObject*>& b) {
  // An ASSERT in a void helper leaves only the helper, so the calling test runs on. The sizes must
  // match before the loops index both lists.
  ASSERT_EQ(a.size(), b.size());
  // Pointers differ between two trees, so links are compared by position in each list. A null or
  // outside object gives the list's size, which is equal on both sides: a root under a holder
  // therefore matches a root with no parent.
  const auto index_in = [](const std::vector<plat::SceneObject*>& v, const plat::SceneObject* o) {
    return std::find(v.begin(), v.end(), o) - v.begin();
  };
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(b[i]->name);
    EXPECT_EQ(a[i]->name, b[i]->name);
    EXPECT_EQ(a[i]->active, b[i]->active);
    EXPECT_EQ(a[i]->layer, b[i]->layer);
    EXPECT_EQ(a[i]->transform.position, b[i]->transform.position);
    EXPECT_EQ(a[i]->transform.rotation, b[i]->transform.rotation);
    EXPECT_EQ(a[i]->transform.scale, b[i]->transform.scale);
    EXPECT_EQ(index_in(a, a[i]->parent), index_in(b, b[i]->parent));
    ASSERT_EQ(a[i]->children.size(), b[i]->children.size());
    for (size_t c = 0; c < a[i]->children.size(); ++c)
      EXPECT_EQ(index_in(a, a[i]->children[c]), index_in(b, b[i]->children[c]));
    ASSERT_EQ(static_cast<bool>(a[i]->renderer), static_cast<bool>(b[i]->renderer));
    if (b[i]->renderer) {
      EXPECT_TRUE(a[i]->renderer->enabled);
      ASSERT_EQ(a[i]->renderer->materials.size(), b[i]->renderer->materials.size());
      for (size_t k = 0; k < b[i]->renderer->materials.size(); ++k) {
        // Materials are compared by content, since the two instances need not hold the same
        // material objects.
        const plat::Material &x = *a[i]->renderer->materials[k], &y = *b[i]->renderer->materials[k];
        EXPECT_EQ(x.shader, y.shader);
        EXPECT_EQ(x.texture, y.texture);
        EXPECT_EQ(x.color, y.color);
        EXPECT_EQ(x.render_queue, y.render_queue);
        EXPECT_EQ(x.colors, y.colors);
      }
    }
    ASSERT_EQ(static_cast<bool>(a[i]->skin), static_cast<bool>(b[i]->skin));
    if (b[i]->skin) {
      // A joint left null after a reset would give the list's size here, while the new instance
      // gives a real position, so a link that was not restored shows up.
      for (size_t j = 0; j < b[i]->skin->joints.size(); ++j)
        EXPECT_EQ(index_in(a, a[i]->skin->joints[j]), index_in(b, b[i]->skin->joints[j]));
    }
  }
  // The animator sits on the root, which has to be the first object of both lists.
  const plat::Animator &x = *a[0]->animator, &y = *b[0]->animator;
  ASSERT_EQ(x.nodes().size(), y.nodes().size());
  for (size_t n = 0; n < x.nodes().size(); ++n) EXPECT_EQ(index_in(a, x.nodes()[n]), index_in(b, y.nodes()[n]));
  for (const std::string& c : y.clip_names()) {
    EXPECT_EQ(x.is_playing(c), y.is_playing(c)) << c;
    EXPECT_EQ(x.time(c), y.time(c)) << c;
    EXPECT_EQ(x.layer(c), y.layer(c)) << c;
    EXPECT_EQ(x.wrap(c), y.wrap(c)) << c;
  }
  // Checked against true and not against the other instance, because the test switches it off
  // before the reset.
  EXPECT_TRUE(x.play_automatically);
}

TEST(ModelScene, AnInstanceResetIsANewOneAndAChangedShapeIsRefused) {
  auto model = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body");
  ASSERT_TRUE(model);
  plat::Scene scene;
  std::vector<plat::SceneObject*> used, fresh;
  plat::SceneObject* root = model->instantiate(scene, used);
  // The list holds the root first, then one object for each model node.
  ASSERT_EQ(used.size(), model->nodes().size() + 1);
  plat::SceneObject* holder = scene.create("holder");
  scene.set_parent(root, holder);
  // What the game does to a figure in a battle.
  auto tex = std::make_shared<plat::Texture>();
  root->transform.position = {3, 1, 2};
  root->transform.scale = {-3, 3, 3};
  for (plat::SceneObject* o : used) {
    o->layer = 20;
    o->set_rotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0)));
    if (!o->renderer) continue;
    o->renderer->enabled = false;
    for (auto& m : o->renderer->materials) {
      m->texture = tex;
      m->color = {0.5f, 0, 0, 0.25f};
      m->render_queue = 200;
      m->colors["_TintColor"] = plat::Color(0.1f);
    }
  }
  used[1]->active = false;
  root->animator->play_automatically = false;
  // A changed layer, a playing clip, a queued clip and a time past zero give the reset each kind
  // of animator state to clear.
  root->animator->set_layer("attack", 2);
  root->animator->play("attack");
  root->animator->play_queued("idle");
  root->animator->update(0.3f);
  // Out of the scene and back, as a spare waits: its own animator and skin
  // forget its objects there.
  std::vector<std::unique_ptr<plat::SceneObject>> kept;
  // retire hands ownership of the root and everything under it to kept, while the holder stays in
  // the scene. restore puts the same objects back, so the pointers in used remain valid.
  ASSERT_TRUE(scene.retire(root, kept));
  EXPECT_EQ(kept.size(), used.size());
  scene.restore(kept);
  ASSERT_TRUE(model->reset(used));
  // The new instance is made after the reset, so it also shows that changes to the used one's
  // materials did not reach the model.
  model->instantiate(scene, fresh);
  expect_like_new(used, fresh);

  // Each change of shape is refused and leaves the tree as it was.
  struct Case {
    const char* what;
    // The lambdas capture by reference: change fills extra or taken and undo uses it later, so
    // each pair has to run in that order.
    std::function<void()> change, undo;
  };
  plat::SceneObject* extra = nullptr;
  plat::SceneObject* const was = used[2]->parent;
  // Holds the renderer while it is off the object, so undo gives back the same one and not a copy.
  std::unique_ptr<plat::MeshRenderer> taken;
  plat::SceneObject* const mesh_obj = root->find_in_hierarchy("mesh");
  ASSERT_TRUE(mesh_obj && mesh_obj->renderer);
  const Case cases[] = {
      {"an object hung under a node", [&] { extra = scene.create("extra", used[2]); },
       [&] { scene.destroy(extra); }},
      {"a renderer taken away", [&] { taken = std::move(mesh_obj->renderer); },
       [&] { mesh_obj->renderer = std::move(taken); }},
      {"a camera added", [&] { used[1]->camera = std::make_unique<plat::Camera>(); },
       [&] { used[1]->camera.reset(); }},
      {"a node moved to another parent", [&] { scene.set_parent(used[2], holder); },
       [&] { scene.set_parent(used[2], was); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A position the reset would overwrite. Finding it intact after the refusal shows that the
    // shape is checked before anything is written.
    used[0]->transform.position = {9, 9, 9};
    c.change();
    EXPECT_FALSE(model->reset(used));
    EXPECT_EQ(used[0]->transform.position, glm::vec3(9, 9, 9)) << "left as it was";
    // Each case starts from the proper shape, otherwise a refusal could come from the case before
    // it.
    c.undo();
  }
  ASSERT_TRUE(model->reset(used));
  expect_like_new(used, fresh);
  // Another model's clips on the root.
  auto other = plat::Model::from_glb(mhtools::figure_glb(mhtools::party_spec(0)), "test/party");
  ASSERT_TRUE(other);
  // A clip the model does not own also makes the instance unfit for reset. This comes last because
  // nothing takes the clip off again.
  root->animator->add_clip(other->clips().front());
  EXPECT_FALSE(model->reset(used));
}

TEST(ModelScene, HeadlessRecordsModelsParticlesAndTrailsAsTheyWouldDraw) {
  auto model = plat::Model::from_glb(mhtools::figure_glb(mhtools::body_spec()), "test/body");
  ASSERT_TRUE(model);
  plat::HeadlessPlatform p;
  plat::Scene& scene = p.scene();
  plat::SceneObject* cam = scene.create("cam");
  cam->camera = std::make_unique<plat::Camera>();
  // The mask has only bit 2 set, so layer 2 is drawn and the figure on layer 20 is left out.
  cam->camera->culling_mask = 1u << 2;
  plat::SceneObject* fig = model->instantiate(scene, nullptr, 2);
  // One negative axis turns the triangles' winding over, which the recorded mesh reports as
  // mirrored.
  fig->transform.scale = {-1, 1, 1};
  plat::SceneObject* hidden = model->instantiate(scene, nullptr, 20);  // a layer no camera shows
  (void)hidden;
  plat::SceneObject* fx = scene.create("fx");
  fx->layer = 2;
  fx->particles = std::make_unique<plat::ParticleSystem>();
  // A burst of three at time 0 and no steady rate give exactly three particles, whatever the step
  // length.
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
  // Moving between two updates would give an enabled trail something to record, so the empty point
  // list below comes from the disabled renderer.
  tr->transform.position.x = 1;
  scene.update(0.1f);
  p.render();
  ASSERT_EQ(p.frames().size(), 1u);
  const auto& meshes = p.frames()[0].cameras[0].meshes;
  // Only the visible figure and the particles are left: the other figure is on a hidden layer and
  // the trail is off.
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].object, "mesh");
  EXPECT_TRUE(meshes[0].mirrored);
  EXPECT_TRUE(meshes[0].skinned);
  EXPECT_EQ(meshes[0].submeshes[0].shader, "model_skinned");
  EXPECT_EQ(meshes[1].kind, plat::RendererKind::Particles);
  // Three particles, each a quad of four vertices.
  EXPECT_EQ(meshes[1].vertex_count, 12u);
  EXPECT_TRUE(tr->trail->points().empty());
  for (const std::string& s : plat::model_shader_names()) EXPECT_TRUE(p.has_shader(s)) << s;
}

}  // namespace
