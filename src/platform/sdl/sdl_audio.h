#pragma once
// Audio through SDL_mixer. Clips are decoded whole into mixer chunks. The
// music source and the effect source each have a reserved mixer channel for
// their own clip; one-shots take any of the other channels, so they overlap
// (when all are busy the oldest one-shot gives its channel up).
//
// The device is opened on first use. When no audio device can be opened
// (no sound card, a refused driver), the sources fall back to the silent
// recorder of the headless back-end on the platform's clock: the game runs
// the same, without sound. SDL_AUDIODRIVER=dummy gives a real mixer that
// plays into nothing.
#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace plat {

class HeadlessAudio;
class Platform;
class SdlAudio;

class SdlSource : public AudioSource {
 public:
  SdlSource(SdlAudio& owner, int channel) : owner_(owner), channel_(channel) {}
  void set_clip(ClipRef clip) override;
  ClipRef clip() const override { return clip_; }
  void set_volume(float v) override;
  float volume() const override { return volume_; }
  void set_loop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void play() override;
  void pause() override;
  void stop() override;
  bool is_playing() override;
  void play_one_shot(const ClipRef& clip, float scale = 1.0f) override;

  void drop_clip() { clip_.reset(); }

 private:
  SdlAudio& owner_;
  int channel_;  // the reserved channel of this source's own clip
  ClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
};

class SdlAudio : public Audio {
 public:
  // The platform gives the clock of the silent fallback.
  explicit SdlAudio(Platform& platform);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  ClipRef load_clip(const std::string& name, std::span<const uint8_t> bytes) override;
  void unload_clip(ClipRef& clip) override;
  AudioSource& music() override;
  AudioSource& effects() override;

  // Opens the device when not yet tried; false when running silent.
  bool open();
  bool silent() { return !open(); }
  // The device driver in use ("dummy", "pulseaudio", ...), "" when silent.
  std::string driver_name();

  // ---- for the sources
  static constexpr int kMusicChannel = 0;
  static constexpr int kEffectChannel = 1;
  static constexpr int kReserved = 2;
  static constexpr int kShotChannels = 16;
  struct Shot {
    const SdlSource* owner = nullptr;
    float scale = 1.0f;
    ClipRef clip;
  };
  std::array<Shot, kReserved + kShotChannels> shots{};
  void apply_volume(int channel, float volume);

 private:
  Platform& platform_;
  bool tried_ = false;
  bool open_ = false;
  bool subsystem_ = false;
  std::unique_ptr<HeadlessAudio> silent_;
  std::unique_ptr<SdlSource> music_, effects_;
};

}  // namespace plat
