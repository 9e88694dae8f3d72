// Sound files (the clip probe and the headless loader) and the packed music
// file's directory and entries. The first input byte chooses which.
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TempDir dir;
  static plat::HeadlessAudio audio{[] { return 0.f; }};
  static const bool quiet = (fuzz::quiet(), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  if (data[0] & 1) {
    const std::string path = dir.str() + "music.pack";
    fuzz::write_file(path, bytes);
    plat::PackedFile pack;
    if (pack.open(path)) {
      for (const plat::PackedFile::Entry& e : pack.entries()) {
        auto clip = pack.read(e.name);
        if (clip) (void)plat::probe_clip(*clip);
      }
      (void)pack.read("");
    }
    return 0;
  }
  (void)plat::probe_clip(bytes);
  plat::ClipRef clip = audio.load_clip("fuzz", bytes);
  if (clip) {
    audio.effects().play_one_shot(clip, 1.f);
    audio.music().set_clip(clip);
    audio.music().play();
    audio.unload_clip(clip);
  }
  return 0;
}
