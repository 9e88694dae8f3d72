// glTF model binaries: load, instantiate, skin every skinned mesh on the CPU
// and step every clip through its wrap modes.
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/log.h"
#include "platform/model.h"
#include "platform/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The comma expression sets the log threshold and then yields true, so the static initialiser
  // does this once per process, on the first input.
  static const bool quiet = (plat::set_log_threshold(plat::LogLevel::Error), true);
  (void)quiet;
  std::string error;
  auto model = plat::Model::from_glb(std::span<const uint8_t>(data, size), "fuzz/model", &error);
  if (!model) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  plat::Scene scene;
  plat::SceneObject* root = model->instantiate(scene);
  // Skins the pose as instantiated, before any clip has moved it; objects lacking a skin, renderer
  // or mesh are passed over.
  for (const auto& o : scene.objects())
    if (o->skin && o->renderer && o->renderer->mesh) (void)plat::skin_vertices(*o->renderer->mesh, *o->skin);
  if (root->animator) {
    plat::Animator& a = *root->animator;
    for (const std::string& name : a.clip_names()) {
      for (plat::WrapMode w : {plat::WrapMode::Loop, plat::WrapMode::PingPong, plat::WrapMode::ClampForever}) {
        a.set_wrap(name, w);
        a.play(name);
        // Steps run from a zero delta to a million seconds, so each wrap mode meets both no
        // progress and a huge time.
        for (float dt : {0.f, 0.016f, 0.5f, 3.7f, 1e6f}) scene.update(dt);
      }
      a.set_time(name, -2.5f);
      a.sample();
      a.cross_fade(name, 0.2f);
      scene.update(0.1f);
    }
    a.stop();
  }
  // The same meshes are skinned again, now with whatever pose the clips left.
  for (const auto& o : scene.objects())
    if (o->skin && o->renderer && o->renderer->mesh) (void)plat::skin_vertices(*o->renderer->mesh, *o->skin);
  scene.destroy(root);
  return 0;
}
