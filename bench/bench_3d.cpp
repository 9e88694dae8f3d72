// One display frame of a battle-sized 3D scene built from the generated data
// set: the four party figures and five monsters (one of them a boss), each
// playing its first clip and, every 20 frames, one of them cross-fading into
// its second clip, plus one particle system of 200 live particles.
//
// What a frame costs differs by back-end, so each is measured as it runs:
//  - headless: Scene::update (clips, poses, particles) and the render record;
//  - OpenGL (SDL offscreen window, when one can be made): Scene::update and
//    the draw calls. Skinning runs in the vertex shader there, so it is not
//    CPU time; the CPU column is this thread's time, which leaves out the
//    software rasteriser's own threads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "tables/monster_model_names.h"
#ifdef MH_HAVE_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace {
namespace fs = std::filesystem;

// The generated data set beside the build's bench folder.
std::string assets_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (exe.parent_path().parent_path() / "assets").string();
}

struct BattleScene {
  std::vector<std::shared_ptr<plat::Model>> models;
  std::vector<plat::SceneObject*> figures;
  plat::SceneObject* fx = nullptr;
  size_t vertices = 0;
  int animated = 0;
  std::string error;
  long frame = 0;

  explicit BattleScene(plat::Platform& p) {
    p.resources().set_root(assets_dir());
    plat::Scene& scene = p.scene();
    plat::SceneObject* cam = scene.create("camera");
    cam->camera = std::make_unique<plat::Camera>();
    cam->camera->orthographic = false;
    cam->transform.position = {0, 1.5f, -6.f};
    // Four party members, four monsters and the first boss, by the names
    // the battle loads them by.
    const std::string names[] = {"cha/cha00",
                                 "cha/cha01",
                                 "cha/cha02",
                                 "cha/cha03",
                                 MonsterModelNames::model(3),
                                 MonsterModelNames::model(4),
                                 MonsterModelNames::model(5),
                                 MonsterModelNames::model(6),
                                 MonsterModelNames::model(MonsterModelNames::kBossFirst)};
    int i = 0;
    for (const std::string& name : names) {
      auto model = plat::Model::load(p.resources(), name);
      if (!model) {
        error = "no " + name + " model: build the mh_assets target first";
        return;
      }
      plat::SceneObject* f = model->instantiate(scene);
      const bool party = i < 4;
      f->transform.position = {party ? static_cast<float>(i) - 1.5f : static_cast<float>(i - 4) * 1.2f - 2.4f, 0.f,
                               party ? -2.f : 2.f};
      if (f->animator && !model->clips().empty()) {
        ++animated;
        f->animator->play_automatically = false;
        f->animator->play(model->clips()[0]->name);
        f->animator->set_time(model->clips()[0]->name, 0.07f * static_cast<float>(i));
        if (model->clips().size() > 1) f->animator->set_layer(model->clips()[1]->name, 1);
      }
      for (const plat::SceneObject* o : f->hierarchy())
        if (o->renderer && o->renderer->mesh) vertices += plat::vertex_count(*o->renderer->mesh);
      figures.push_back(f);
      models.push_back(std::move(model));
      ++i;
    }
    fx = scene.create("sparks");
    fx->particles = std::make_unique<plat::ParticleSystem>();
    plat::ParticleSettings& s = fx->particles->settings;
    s.looping = true;
    s.duration = 1;
    s.rate_over_time = 100;
    s.start_lifetime = 2;
    s.max_particles = 200;
    s.shape = plat::EmitShape::Sphere;
    s.gravity = {0, -1, 0};
    fx->renderer = std::make_unique<plat::MeshRenderer>();
    fx->renderer->kind = plat::RendererKind::Particles;
    fx->renderer->materials.push_back(std::make_shared<plat::Material>());
    for (int k = 0; k < 90; ++k) scene.update(kDt);  // fill the system up
  }

  static constexpr float kDt = 1.f / 30.f;

  void step(plat::Scene& scene) {
    if (frame % 20 == 0) {
      const size_t f = static_cast<size_t>(frame / 20) % figures.size();
      const auto& clips = models[f]->clips();
      if (figures[f]->animator && clips.size() > 1) figures[f]->animator->cross_fade(clips[1]->name, 0.2f);
    }
    scene.update(kDt);
    ++frame;
  }

  void report(benchmark::State& state) const {
    state.counters["figures"] = static_cast<double>(figures.size());
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["animated"] = animated;
    state.counters["particles"] = fx ? static_cast<double>(fx->particles->particle_count()) : 0;
  }
};

void BM_Frame3D_Headless(benchmark::State& state) {
  plat::set_log_threshold(plat::LogLevel::Error);
  plat::HeadlessPlatform p(plat::HeadlessPlatform::Clock::Stepped);
  p.set_record_limit(1);
  BattleScene b(p);
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  for (auto _ : state) {
    b.step(p.scene());
    p.render();
  }
  b.report(state);
}
BENCHMARK(BM_Frame3D_Headless)->Unit(benchmark::kMicrosecond);

#ifdef MH_HAVE_SDL
void BM_Frame3D_OpenGL(benchmark::State& state) {
  plat::set_log_threshold(plat::LogLevel::Error);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir = fs::temp_directory_path() / "mh-bench-gl";
  fs::create_directories(dir);
  plat::SdlPlatform::Options o;
  o.width = 960;
  o.height = 640;
  o.offscreen = true;
  o.files_dir = (dir / "data").string();
  plat::SdlPlatform p(o);
  if (!p.ok()) {
    state.SkipWithError(("no OpenGL window: " + p.error()).c_str());
    return;
  }
  BattleScene b(p);
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  for (auto _ : state) {
    b.step(p.scene());
    p.render();
  }
  b.report(state);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_Frame3D_OpenGL)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
