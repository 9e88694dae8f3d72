// Effect templates: parsing the JSON format, the object tree with its
// particle systems, quads, trails, sounds, models and track parameters, and
// the asset cache that does not keep failed loads.
#include "platform/effect_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/headless/headless_audio.h"
#include "platform/particles.h"
#include "support/test_game.h"
#include "tools/fuzz_cases.h"
#include "tools/model_gen.h"

namespace {
namespace fs = std::filesystem;

// The test data is also cut up by text: the reset test erases `, "model": "fx/fig"` from it
// character for character, so the spacing around that key has to stay. The template names a
// texture, a model and a clip whose files SetUp does not create, so they load as nothing until a
// test writes them.
const char* const kHit = R"({
  "format": "mh-effect", "version": 1,
  "root": {
    "position": [0, 1, 2], "scale": 2,
    "particles": {"duration": 0.5, "looping": false, "bursts": [{"time": 0, "count": 12}],
                  "start_size": [0.5, 1.5], "start_color": [1, 0.5, 0], "shape": "sphere"},
    "material": {"shader": "particle_add", "tint_color": [0.5, 0.5, 0.5, 0.5]},
    "sound": {"clip": "se_hit", "volume": 0.7},
    "tracks": [
      {"kind": "star2"},
      {"kind": "SeWait", "params": {"wait": [0, 0.5], "plyspd": 2}},
      {"kind": "cam_set", "params": {"c_dat": [
        {"PosMode": "act", "camPosX": 1, "camPosY": 2, "camPosZ": -3, "moveTime": 0.5},
        {"PosMode": "end", "wait": 1.0}]}}
    ],
    "children": [
      {"name": "shake", "particles": {"duration": 0.2}, "active": false},
      {"name": "flush", "euler": [0, 90, 0], "mesh": {"quad": [2, 1]},
       "material": {"texture": "fx/spark", "texture_scale": [0.25, 0.5]},
       "tracks": [{"kind": "EFE_MeshAnime", "params": {"uvX": 4, "uvY": 2, "onceFlg": true}}]},
      {"name": "blade", "trail": {"time": 0.3, "enabled": false}, "model": "fx/fig"}
    ]
  }
})";

// Gives a test its own temporary resource root with efe/ef001.json in place and an empty fx
// folder. The tests make their EffectAssets as locals, so these end before folder_, to which they
// keep a reference.
class EffectTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tmp_.path();
    fs::create_directories(dir_ / "efe");
    fs::create_directories(dir_ / "fx");
    write("efe/ef001.json", kHit);
    folder_.set_root(dir_.string());
  }
  // The name carries the extension here, while the assets are asked for without it. A stream does
  // not create folders, so the parent has to exist already. The stream closes on return, so the
  // text is on disk before a test loads it.
  void write(const std::string& name, const std::string& text) {
    std::ofstream f(dir_ / name, std::ios::binary);
    f << text;
  }
  TempDir tmp_;
  fs::path dir_;
  plat::ResourceFolder folder_;
  plat::Scene scene_;
};

TEST_F(EffectTemplates, InstantiateBuildsTheTreeWithItsPartsAndTrackParameters) {
  // With a null audio no clip can be loaded. The sound part is still built and keeps the clip's
  // name, as checked below.
  plat::EffectAssets assets(folder_, nullptr);
  auto t = assets.effect("efe/ef001");
  ASSERT_TRUE(t);
  plat::SceneObject* root = t->instantiate(scene_, assets);
  ASSERT_TRUE(root);
  // The root record has no "name", so the object takes the last part of the resource name:
  // "efe/ef001" gives "ef001".
  EXPECT_EQ(root->name, "ef001");
  EXPECT_EQ(root->transform.position, glm::vec3(0, 1, 2));
  // A single number for "scale" is spread over the three axes: 2 becomes (2, 2, 2).
  EXPECT_EQ(root->transform.scale, glm::vec3(2));
  ASSERT_TRUE(root->particles);
  EXPECT_FALSE(root->particles->settings.looping);
  ASSERT_EQ(root->particles->settings.bursts.size(), 1u);
  EXPECT_EQ(root->particles->settings.bursts[0].count, 12);
  // The template gives the range [0.5, 1.5], and start_size() reports its upper end.
  EXPECT_FLOAT_EQ(root->particles->start_size(), 1.5f);
  // The colour has three numbers in the template, so alpha is filled in as 1.
  EXPECT_EQ(root->particles->start_color(), plat::Color(1, 0.5f, 0, 1));
  ASSERT_TRUE(root->renderer);
  EXPECT_EQ(root->renderer->kind, plat::RendererKind::Particles);
  const plat::Material& m = *root->renderer->materials[0];
  EXPECT_TRUE(m.has_color("_TintColor"));
  // The template sets just the tint, yet the material has to offer "_Color" as well.
  EXPECT_TRUE(m.has_color("_Color"));
  ASSERT_TRUE(root->sound);
  EXPECT_EQ(root->sound->clip_name, "se_hit");
  EXPECT_FALSE(root->sound->clip);  // no audio given
  EXPECT_FLOAT_EQ(root->sound->volume, 0.7f);

  // Tracks in template order, with their parameters.
  ASSERT_EQ(root->tracks.size(), 3u);
  EXPECT_EQ(root->tracks[0].kind, "star2");
  EXPECT_EQ(root->tracks[1].params.reals("wait"), (std::vector<float>{0, 0.5f}));
  EXPECT_FLOAT_EQ(root->tracks[1].params.real("plyspd", 1), 2.f);
  EXPECT_FLOAT_EQ(root->tracks[1].params.real("pro_wait", 99), 99.f);  // left out: the default
  const auto keys = root->tracks[2].params.records("c_dat");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0]->text("PosMode"), "act");
  EXPECT_FLOAT_EQ(keys[0]->real("camPosZ"), -3.f);
  EXPECT_FLOAT_EQ(keys[1]->real("wait"), 1.f);
  // The second key has no "camFov", so the default passed by the reader comes back. Defaults are
  // chosen where a value is read and are not stored in the template.
  EXPECT_FLOAT_EQ(keys[1]->real("camFov", 20), 20.f);

  // Children in order; hierarchy order is the template's.
  std::vector<std::string> names;
  // The walk gives a parent before its children and siblings in template order. The comparison
  // below takes the first four names, so objects listed after these would not fail it.
  for (plat::SceneObject* o : root->hierarchy()) names.push_back(o->name);
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"ef001", "shake", "flush", "blade"}));
  plat::SceneObject* shake = root->find_in_hierarchy("shake");
  EXPECT_FALSE(shake->active);
  plat::SceneObject* flush = root->find_in_hierarchy("flush");
  ASSERT_TRUE(flush->renderer && flush->renderer->mesh);
  EXPECT_EQ(flush->renderer->mesh->vertices.size(), 4u);
  // The quad [2, 1] is centred on its origin, so the corners lie at x = -1 and 1 and y = -0.5 and
  // 0.5. Vertex 1 is on the right side: 2 / 2 = 1.
  EXPECT_FLOAT_EQ(flush->renderer->mesh->vertices[1].x, 1.f);
  EXPECT_EQ(flush->renderer->materials[0]->texture_scale, glm::vec2(0.25f, 0.5f));
  EXPECT_FALSE(flush->renderer->materials[0]->texture);  // fx/spark is missing
  // "euler" is in degrees while glm::angle answers in radians. The value has gone through a
  // quaternion, hence the tolerance.
  EXPECT_NEAR(glm::angle(flush->transform.rotation), glm::radians(90.f), 1e-4);
  EXPECT_EQ(flush->tracks[0].params.integer("uvX"), 4);
  EXPECT_TRUE(flush->tracks[0].params.flag("onceFlg"));
  plat::SceneObject* blade = root->find_in_hierarchy("blade");
  ASSERT_TRUE(blade->trail && blade->renderer);
  EXPECT_EQ(blade->renderer->kind, plat::RendererKind::Trail);
  // The trail's "enabled": false lands on the renderer, not on the object, which is why the flag
  // is read there.
  EXPECT_FALSE(blade->renderer->enabled);
  EXPECT_TRUE(blade->children.empty());  // fx/fig does not exist yet
}

// A pool of spare effects makes a used tree new again in place: every
// value the game changed goes back to the template's, what the objects hold
// is reused, and a tree out of the template's shape (or one with a model)
// is refused, for the caller to build anew.
TEST_F(EffectTemplates, ResetGivesAUsedTreeTheTemplatesValuesAgain) {
  // kHit without its model node: a tree that can be reset.
  std::string text = kHit;
  const std::string model = R"(, "model": "fx/fig")";
  // If kHit no longer contained this exact text, find would return npos and erase would throw, so
  // the test fails here instead of running on a tree that still has its model.
  text.erase(text.find(model), model.size());
  write("efe/ef002.json", text);
  plat::EffectAssets assets(folder_, nullptr);
  auto t = assets.effect("efe/ef002");
  ASSERT_TRUE(t && t->reusable());
  // Naming a model is enough to rule out reuse: fx/fig has no file in this test, and the answer is
  // still false.
  EXPECT_FALSE(assets.effect("efe/ef001")->reusable()) << "a node names a model";
  plat::SceneObject* root = t->instantiate(scene_, assets);
  plat::SceneObject* flush = root->find_in_hierarchy("flush");
  plat::SceneObject* shake = root->find_in_hierarchy("shake");
  plat::SceneObject* blade = root->find_in_hierarchy("blade");
  // The addresses are noted before the tree is used, so that the checks after the reset can tell
  // an object that was reused from an equal one built anew.
  const plat::Material* first_material = root->renderer->materials[0].get();
  const plat::Mesh* quad = flush->renderer->mesh.get();

  // The game uses it: moves, renames, recolours, plays and switches things.
  root->name = "renamed by the spawner";
  root->layer = 9;
  root->transform.position = glm::vec3(7, 7, 7);
  root->particles->scale_start_size(3);
  root->particles->playback_speed = 2;
  root->particles->play();
  // The burst of 12 is set for time 0, so one short step after play() is enough to emit. The
  // assertion that follows makes sure there are particles to clear; without it the zero count
  // after the reset would prove nothing.
  root->particles->update(0.1f, glm::mat4(1));
  ASSERT_GT(root->particles->particle_count(), 0u);
  root->renderer->materials[0]->set_color("_TintColor", plat::Color(1, 0, 0, 1));
  root->sound->play_delayed(0.5f);
  shake->active = true;
  flush->renderer->materials[0]->texture_offset = glm::vec2(0.5f, 0);
  // The mesh itself is edited, not just its pointer. Reset therefore has to write the vertices
  // again, even though it keeps the same mesh object.
  flush->renderer->mesh->vertices[0] = glm::vec3(9);
  blade->renderer->enabled = true;
  blade->trail->emitting = false;

  ASSERT_TRUE(t->reset(root, assets));
  EXPECT_EQ(root->name, "ef002");
  EXPECT_EQ(root->layer, 0);
  EXPECT_EQ(root->transform.position, glm::vec3(0, 1, 2));
  EXPECT_EQ(root->transform.scale, glm::vec3(2));
  EXPECT_FLOAT_EQ(root->particles->start_size(), 1.5f);
  EXPECT_FLOAT_EQ(root->particles->playback_speed, 1.f);
  // The system was playing when it was handed back. After the reset it is stopped and not awake,
  // so a reused effect does not start by itself; the next user calls play().
  EXPECT_TRUE(root->particles->is_stopped());
  EXPECT_FALSE(root->particles->awake);
  EXPECT_EQ(root->particles->particle_count(), 0u);
  ASSERT_EQ(root->particles->settings.bursts.size(), 1u) << "bursts are read once, not added to";
  EXPECT_EQ(root->renderer->materials[0].get(), first_material) << "the material is reused";
  EXPECT_EQ(root->renderer->materials[0]->get_color("_TintColor"), plat::Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_FALSE(root->sound->pending());
  EXPECT_FALSE(shake->active);
  EXPECT_EQ(flush->renderer->mesh.get(), quad);
  // Vertex 0 is the upper left corner of the 2 by 1 quad: x = -2 / 2 and y = 1 / 2. This replaces
  // the (9, 9, 9) written above.
  EXPECT_EQ(flush->renderer->mesh->vertices[0], glm::vec3(-1, 0.5f, 0));
  EXPECT_EQ(flush->renderer->materials[0]->texture_offset, glm::vec2(0));
  EXPECT_FALSE(blade->renderer->enabled);
  EXPECT_TRUE(blade->trail->emitting);

  // Out of shape: an object the game hung under it.
  scene_.create("extra", flush);
  EXPECT_FALSE(t->reset(root, assets));
}

// The scene lends a tree to a pool and takes it back whole.
TEST(SceneRetire, ATreeLeavesTheSceneWholeAndComesBack) {
  plat::Scene scene;
  // The retired tree hangs under an object that stays, so the test also sees that the link is cut
  // on both sides: the root loses its parent and the parent loses its child.
  plat::SceneObject* keep = scene.create("keep");
  plat::SceneObject* root = scene.create("root", keep);
  plat::SceneObject* child = scene.create("child", root);
  // Receives ownership of the retired objects. The raw pointers root and child stay valid while
  // they are out of the scene because this vector keeps the objects alive.
  std::vector<std::unique_ptr<plat::SceneObject>> out;
  ASSERT_TRUE(scene.retire(root, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].get(), root) << "the root first";
  EXPECT_EQ(out[1].get(), child);
  EXPECT_EQ(root->parent, nullptr);
  EXPECT_TRUE(keep->children.empty());
  EXPECT_FALSE(scene.contains(root));
  EXPECT_FALSE(scene.contains(child));
  EXPECT_EQ(scene.objects().size(), 1u);
  // A refused call must leave the vector as it was: the two objects already in it are restored
  // next, and the scene then counts 1 + 2 = 3 again.
  EXPECT_FALSE(scene.retire(root, out)) << "not in the scene any more";
  scene.restore(out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(scene.contains(root) && scene.contains(child));
  // Links inside the tree are not touched by the round trip; just the link from the root to its
  // old parent was cleared by retire.
  EXPECT_EQ(child->parent, root);
  EXPECT_EQ(scene.objects().size(), 3u);
}

TEST_F(EffectTemplates, FailedLoadsAreNotKeptAndRetrySucceeds) {
  plat::HeadlessAudio audio([] { return 0.f; });
  plat::EffectAssets assets(folder_, &audio);
  // First requests while the files do not exist. Had the cache kept these empty results, the same
  // requests further down would still give nothing after the files were written. efe/ef002 is used
  // because SetUp already wrote efe/ef001.
  EXPECT_FALSE(assets.texture("fx/spark"));
  EXPECT_FALSE(assets.model("fx/fig"));
  EXPECT_FALSE(assets.effect("efe/ef002"));
  EXPECT_FALSE(assets.clip("se_hit"));
  // The files appear: the next requests load them.
  std::vector<uint8_t> glb = mhtools::figure_glb(mhtools::body_spec());
  {
    // The inner block closes the stream, which flushes it, before the model is requested.
    std::ofstream f(dir_ / "fx" / "fig.glb", std::ios::binary);
    f.write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size()));
  }
  {
    const std::vector<int16_t> samples(800, 0);
    const auto wav = plat::encode_wav(samples, 8000, 1);
    // The clip name "se_hit" has no folder part, so its file lies directly in the resource root.
    std::ofstream f(dir_ / "se_hit.wav", std::ios::binary);
    f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  write("efe/ef002.json", R"({"root": {"name": "x"}})");
  EXPECT_TRUE(assets.model("fx/fig"));
  EXPECT_TRUE(assets.effect("efe/ef002"));
  EXPECT_TRUE(assets.clip("se_hit"));
  // Asking twice has to give the same object: a successful load is shared, in contrast to a failed
  // one, which is tried again.
  EXPECT_EQ(assets.model("fx/fig"), assets.model("fx/fig"));  // kept once loaded
  plat::SceneObject* root = assets.effect("efe/ef001")->instantiate(scene_, assets);
  plat::SceneObject* blade = root->find_in_hierarchy("blade");
  // The same template gave a childless blade while fx/fig had no file. Now the model is attached
  // as one child object, and that child carries the animator.
  ASSERT_EQ(blade->children.size(), 1u);
  EXPECT_TRUE(blade->children[0]->animator);
  EXPECT_TRUE(root->sound->clip);
}

// A battle reads its effects while it loads: every template of the folder,
// with the model and the clip they name, is kept, so nothing is read later
// (here the files are gone by then).
TEST_F(EffectTemplates, PreloadingAFolderKeepsItsTemplatesAndWhatTheyName) {
  plat::HeadlessAudio audio([] { return 0.f; });
  plat::EffectAssets assets(folder_, &audio);
  const std::vector<uint8_t> glb = mhtools::figure_glb(mhtools::body_spec());
  {
    std::ofstream f(dir_ / "fx" / "fig.glb", std::ios::binary);
    f.write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size()));
  }
  {
    const std::vector<int16_t> samples(800, 0);
    const auto wav = plat::encode_wav(samples, 8000, 1);
    std::ofstream f(dir_ / "se_hit.wav", std::ios::binary);
    f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  write("efe/ef002.json", R"({"root": {"name": "x"}})");
  write("efe/ef003.json", "not a template");
  write("efe/notes.txt", "{}");
  // Counts the templates that were loaded: ef001 and ef002. ef003.json does not parse and
  // notes.txt has another extension, so neither adds to the 2, and neither stops the others from
  // loading.
  EXPECT_EQ(assets.preload_folder("efe"), 2);
  EXPECT_EQ(assets.preload_folder("nowhere"), 0);
  // A name that climbs out of the resource root gives 0, the same answer as for a folder that does
  // not exist.
  EXPECT_EQ(assets.preload_folder("../efe"), 0);
  // With the sources deleted, a success below can come only from what the preload kept. The model
  // and the clip were not requested by name before this point; they were loaded because ef001
  // names them.
  fs::remove_all(dir_ / "efe");
  fs::remove(dir_ / "fx" / "fig.glb");
  fs::remove(dir_ / "se_hit.wav");
  EXPECT_TRUE(assets.effect("efe/ef002"));
  ASSERT_TRUE(assets.effect("efe/ef001"));
  EXPECT_TRUE(assets.model("fx/fig"));
  EXPECT_TRUE(assets.clip("se_hit"));
  plat::SceneObject* root = assets.effect("efe/ef001")->instantiate(scene_, assets);
  EXPECT_TRUE(root->sound->clip);
  EXPECT_EQ(root->find_in_hierarchy("blade")->children.size(), 1u);
}

TEST(EffectTemplateParse, RejectsWhatIsNotATemplate) {
  struct Case {
    const char* text;
    bool ok;
  };
  // A record under "root" is what a template cannot do without. "format" may be left out, but a
  // different value is refused, and an unknown key such as "notes" is ignored. The last row is
  // used again below as cases[7], so a row added before it shifts that index.
  const Case cases[] = {
      {"", false},
      {"{", false},
      {"[1, 2]", false},
      {R"({"format": "other", "root": {}})", false},
      {R"({"version": 1})", false},
      {R"({"root": 3})", false},
      {R"({"root": {}, "notes": "free text"})", true},
      {R"({"root": {"tracks": [{"params": {}}, 5, {"kind": "star"}], "children": [7]}})", true},
  };
  for (const Case& c : cases) {
    std::string err;
    auto t = plat::EffectTemplate::parse(c.text, "t", &err);
    EXPECT_EQ(static_cast<bool>(t), c.ok) << c.text << " " << err;
    if (!t) {
      // A refusal has to come with a reason, so that a caller can report why a file was not taken.
      EXPECT_FALSE(err.empty()) << c.text;
    }
  }
  // Tracks without a kind and non-record children are skipped.
  plat::Scene scene;
  const plat::ResourceFolder no_folder;  // the assets keep a reference to it
  plat::EffectAssets assets(no_folder, nullptr);
  auto t = plat::EffectTemplate::parse(cases[7].text, "t");
  plat::SceneObject* root = t->instantiate(scene, assets);
  // Of the three entries one has no kind and one is the number 5, which leaves the "star" track.
  // Bad entries are dropped one by one and do not make the whole template fail.
  ASSERT_EQ(root->tracks.size(), 1u);
  EXPECT_EQ(root->tracks[0].kind, "star");
  EXPECT_TRUE(root->children.empty());
}

TEST(EffectParams, VectorsColoursAndDefaults) {
  auto t = plat::EffectTemplate::parse(
      R"({"root": {"tracks": [{"kind": "k", "params": {
          "v": [1, 2, 3], "r": {"x": 4, "z": 6}, "c": [0.5, 0.25, 0], "q": [0, 0, 0, 0],
          "n": "text", "b": 1, "f": 2.9, "big": 1e20}}]}})",
      "t");
  ASSERT_TRUE(t);
  // The parameters are read straight from the parsed tree, so these checks need no scene and no
  // assets.
  const auto& tracks = t->root().get("tracks").items();
  const plat::ParamObject& p = tracks[0].fields().get("params").fields();
  EXPECT_EQ(p.vec3("v"), glm::vec3(1, 2, 3));
  // A record may name just some axes. "r" has x and z, so y is taken from the default: (4, 9, 6).
  EXPECT_EQ(p.vec3("r", glm::vec3(9)), glm::vec3(4, 9, 6));
  // Three numbers are enough for a four-part value; the fourth comes from the default, here 1.
  EXPECT_EQ(p.vec4("c", glm::vec4(1)), glm::vec4(0.5f, 0.25f, 0, 1));
  EXPECT_FLOAT_EQ(p.real("n", 7), 7.f);  // a text is not a number
  EXPECT_TRUE(p.flag("b"));
  // The fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_EQ(p.integer("f"), 2);
  // 1e20 does not fit an int, and a plain cast of it would be undefined in C++. The reader stops
  // at the largest int instead.
  EXPECT_EQ(p.integer("big"), 2147483647);
  EXPECT_EQ(p.text("missing", "d"), "d");
  // "v" is a list, but its items are numbers and not records, so the result is empty.
  EXPECT_TRUE(p.records("v").empty());
}

}  // namespace

// Counts past the template limits are capped; numbers that are not finite
// or do not fit a float count as left out; a capped system never holds more
// than its limit however long a step.
TEST(EffectTemplateParse, OversizedCountsAreCappedAndNumbersPastAFloatLeftOut) {
  const plat::ResourceFolder none;
  plat::EffectAssets assets(none, nullptr);
  plat::Scene scene;
  // Filled by case name. The lookups below use operator[], which would insert a null pointer for a
  // name that effect_regressions() does not supply, so those names must stay in step with it.
  std::map<std::string, plat::SceneObject*> roots;
  for (const auto& c : mhtools::effect_regressions()) {
    std::string err;
    auto t = plat::EffectTemplate::parse(std::string(c.bytes.begin(), c.bytes.end()), c.name, &err);
    ASSERT_TRUE(t) << c.name << ": " << err;
    roots[c.name] = t->instantiate(scene, assets);
    ASSERT_TRUE(roots[c.name]->particles) << c.name;
  }
  const plat::ParticleSettings& rate = roots["rate_huge"]->particles->settings;
  EXPECT_EQ(rate.rate_over_time, plat::kMaxRateOverTime);
  const plat::ParticleSettings& counts = roots["counts_huge"]->particles->settings;
  EXPECT_EQ(counts.max_particles, plat::kMaxParticlesLimit);
  ASSERT_EQ(counts.bursts.size(), 1u);
  EXPECT_EQ(counts.bursts[0].count, plat::kMaxBurstCount);
  const plat::SceneObject* past = roots["numbers_past_float"];
  // The expected values come from a default-constructed settings object, so the checks keep
  // holding if the defaults change.
  const plat::ParticleSettings defaults;
  EXPECT_EQ(past->particles->settings.duration, defaults.duration);
  EXPECT_EQ(past->particles->settings.start_lifetime.min, defaults.start_lifetime.min);
  EXPECT_EQ(past->particles->settings.start_lifetime.max, defaults.start_lifetime.max);
  EXPECT_EQ(past->particles->settings.rate_over_time, defaults.rate_over_time);
  EXPECT_EQ(past->transform.scale, glm::vec3(1));

  for (auto& [name, root] : roots) root->particles->play();
  for (int i = 0; i < 3; ++i) scene.update(1.f);
  // With a rate r, one step would call for r × 1e30 particles, far more than an integer can count.
  // The limit has to hold for such a step too, after three ordinary steps have already been
  // emitting.
  scene.update(1e30f);
  for (auto& [name, root] : roots)
    EXPECT_LE(root->particles->particle_count(), static_cast<size_t>(plat::kMaxParticlesLimit)) << name;
}
