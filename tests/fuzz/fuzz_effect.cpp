// Effect templates: parse, instantiate (with a model, a texture and a sound
// the template may name) and step the scene for a few seconds of frames.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/effect_template.h"
#include "platform/headless/headless_audio.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "tools/effect_gen.h"
#include "tools/model_gen.h"
#include "tools/png_write.h"

namespace {

struct Folder {
  TempDir dir;
  plat::ResourceFolder res;
  plat::HeadlessAudio audio{[] { return 0.f; }};
  Folder() {
    fuzz::quiet();
    res.set_root(dir.str());
    fuzz::write_file(dir.str() + "shadow.glb", mhtools::shadow_glb());
    const std::vector<uint8_t> px(4 * 4 * 4, 200);
    fuzz::write_file(dir.str() + "tex.png", mhtools::encode_png_rgba(4, 4, px));
    fuzz::write_file(dir.str() + "snd.wav", mhtools::effect_sound_wav(0));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  std::string error;
  auto t = plat::EffectTemplate::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/effect",
                                       &error);
  if (!t) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  plat::EffectAssets assets(folder.res, &folder.audio);
  plat::Scene scene;
  plat::SceneObject* root = t->instantiate(scene, assets);
  for (const auto& o : scene.objects()) {
    if (o->particles) o->particles->play();
    if (o->sound) o->sound->play();
  }
  // Two seconds of frames, one long step, then a pause and more frames.
  for (int i = 0; i < 120; ++i) scene.update(1.f / 60.f, &folder.audio);
  scene.update(30.f, &folder.audio);
  for (const auto& o : scene.objects())
    if (o->particles) o->particles->pause();
  scene.update(0.5f, &folder.audio);
  for (const auto& o : scene.objects())
    if (o->particles) o->particles->play();
  for (int i = 0; i < 10; ++i) scene.update(0.1f, &folder.audio);
  scene.destroy(root);
  return 0;
}
