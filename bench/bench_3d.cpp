// One display frame of the 3D layer on the headless back-end: 12 skinned
// figures playing and cross-fading clips, and one particle system holding
// 200 live particles. A frame is Scene::update (clips, poses, particles),
// CPU skinning of the 12 meshes (what a back-end without a GPU does) and the
// headless render record. Time and CPU are per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "platform/model.h"
#include "platform/particles.h"

namespace {
namespace fs = std::filesystem;

// The generated data set beside the build's bench folder.
std::string assets_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (exe.parent_path().parent_path() / "assets").string();
}

void BM_Frame3D(benchmark::State& state) {
  plat::set_log_threshold(plat::LogLevel::Error);
  plat::HeadlessPlatform p(plat::HeadlessPlatform::Clock::Stepped);
  p.set_record_limit(1);
  p.resources().set_root(assets_dir());
  auto model = plat::Model::load(p.resources(), "test/body");
  if (!model) {
    state.SkipWithError("no test/body model: build the mh_assets target first");
    return;
  }
  plat::Scene& scene = p.scene();
  plat::SceneObject* cam = scene.create("camera");
  cam->camera = std::make_unique<plat::Camera>();
  cam->camera->orthographic_size = 3;
  std::vector<plat::SceneObject*> figures;
  for (int i = 0; i < 12; ++i) {
    plat::SceneObject* f = model->instantiate(scene);
    f->transform.position = {static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) * 2.f - 2.f, 5.f};
    f->animator->play_automatically = false;
    f->animator->set_layer("attack", 1);
    f->animator->play("idle");
    f->animator->set_time("idle", 0.07f * static_cast<float>(i));
    figures.push_back(f);
  }
  plat::SceneObject* fx = scene.create("sparks");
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
  const float dt = 1.f / 30.f;
  for (int i = 0; i < 90; ++i) scene.update(dt);  // fill the system up

  std::vector<plat::SceneObject*> meshes;
  for (plat::SceneObject* f : figures) meshes.push_back(f->find_in_hierarchy("mesh"));
  long frame = 0;
  size_t vertices = 0;
  for (auto _ : state) {
    // Every 20 frames one figure cross-fades into an attack on the upper layer.
    if (frame % 20 == 0) figures[static_cast<size_t>(frame / 20) % figures.size()]->animator->cross_fade("attack", 0.2f);
    scene.update(dt);
    for (plat::SceneObject* m : meshes) vertices += plat::skin_vertices(*m->renderer->mesh, *m->skin).size();
    p.render();
    ++frame;
  }
  benchmark::DoNotOptimize(vertices);
  state.counters["particles"] = static_cast<double>(fx->particles->particle_count());
}
BENCHMARK(BM_Frame3D)->Unit(benchmark::kMicrosecond);

}  // namespace
