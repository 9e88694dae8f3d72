#pragma once
// Audio without a device: every call is recorded with the time of the
// platform clock, and the sources keep the state a real mixer would have
// (what plays, at which volume, until when), so a stepped clock lets a test
// see a one-shot end or a jingle run out. Clips are probed, not decoded: a
// clip is its name and length.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {

struct AudioCall {
  double time = 0;     // seconds on the platform clock
  std::string source;  // "music", "effects", or "" for clip loads and unloads
  std::string op;      // load, refuse, unload, clip, volume, loop, play, pause, stop, one_shot
  std::string clip;    // the clip concerned ("" none)
  float value = 0;     // volume (clamped), loop 0/1, one-shot scale, clip length at load
};

class HeadlessAudio;

class HeadlessSource : public AudioSource {
 public:
  HeadlessSource(HeadlessAudio& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    shots_.reserve(kShotRoom);
  }
  void set_clip(ClipRef clip) override;
  ClipRef clip() const override { return clip_; }
  void set_volume(float v) override;
  float volume() const override { return volume_; }
  void set_loop(bool loop) override;
  bool loop() const override { return loop_; }
  void play() override;
  void pause() override;
  void stop() override;
  bool is_playing() override;
  void play_one_shot(const ClipRef& clip, float scale = 1.0f) override;

  // Forgets the clip when it is this source's (the clip was unloaded).
  void drop_clip_if(const ClipRef& clip) {
    if (clip_ == clip) clip_.reset();
  }
  // The clip sounds (not counting one-shots).
  bool clip_playing();
  // Names of the one-shots still sounding, oldest first.
  std::vector<std::string> one_shots_sounding();

 private:
  struct Shot {
    ClipRef clip;
    double start = 0;
  };
  // One-shots sounding at once that take no new room (a battle's busiest turn plays a dozen).
  static constexpr size_t kShotRoom = 32;
  void prune();
  HeadlessAudio& owner_;
  std::string name_;
  ClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  double started_ = 0;
  std::vector<Shot> shots_;
};

class HeadlessAudio : public Audio {
 public:
  using Clock = std::function<float()>;  // seconds since start-up
  explicit HeadlessAudio(Clock clock);

  ClipRef load_clip(const std::string& name, std::span<const uint8_t> bytes) override;
  void unload_clip(ClipRef& clip) override;
  HeadlessSource& music() override { return music_; }
  HeadlessSource& effects() override { return effects_; }

  // ---- what was asked
  const std::vector<AudioCall>& calls() const { return calls_; }
  // The calls of one source and operation ("" matches any), in order.
  std::vector<AudioCall> calls_of(const std::string& source, const std::string& op) const;
  void clear_calls() { calls_.clear(); }
  // Clips loaded and not yet unloaded.
  int live_clips() const { return live_; }

  double now() const { return clock_ ? clock_() : 0.0; }
  void record(const std::string& source, const std::string& op, const std::string& clip, float value);

 private:
  Clock clock_;
  std::vector<AudioCall> calls_;
  HeadlessSource music_{*this, "music"};
  HeadlessSource effects_{*this, "effects"};
  int live_ = 0;
  // The log keeps the most recent calls: past the limit the older half goes,
  // so a long run holds at most this many.
  static constexpr size_t kCallLimit = 8192;
};

}  // namespace plat
