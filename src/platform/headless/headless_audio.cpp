/*
 * Simulates audio playback against a supplied clock: no sound is produced, and whether something
 * is playing is worked out from start times and clip lengths when asked. Sources report their
 * operations to the device that owns them, which keeps a bounded log that can be filtered. Clips
 * are shared, so unloading marks the clip itself and every holder sees it as dead.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>

namespace plat {
namespace {
float clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
// Returns a reference, so a null clip needs a static string that outlives the call.
const std::string& name_of(const ClipRef& c) {
  static const std::string none;
  return c ? c->name : none;
}
bool live(const ClipRef& c) { return c && !c->unloaded; }
}  // namespace

// ---- sources ------------------------------------------------------------------------

void HeadlessSource::set_clip(ClipRef clip) {
  if (clip_ != clip) playing_ = false;  // a source changing its clip stops it
  clip_ = std::move(clip);
  owner_.record(name_, "clip", name_of(clip_), 0);
}

void HeadlessSource::set_volume(float v) {
  volume_ = clamp01(v);
  owner_.record(name_, "volume", name_of(clip_), volume_);
}

void HeadlessSource::set_loop(bool loop) {
  loop_ = loop;
  owner_.record(name_, "loop", name_of(clip_), loop ? 1.0f : 0.0f);
}

// Logged even when the clip is null or unloaded, though nothing starts then. Playing again after a
// pause counts from zero, as no position is kept.
void HeadlessSource::play() {
  owner_.record(name_, "play", name_of(clip_), volume_);
  if (!live(clip_)) return;
  playing_ = true;
  started_ = owner_.now();
}

void HeadlessSource::pause() {
  owner_.record(name_, "pause", name_of(clip_), 0);
  playing_ = false;
}

// Unlike pause, this also drops the one-shots.
void HeadlessSource::stop() {
  owner_.record(name_, "stop", name_of(clip_), 0);
  playing_ = false;
  shots_.clear();
}

// A clip of length 2 started at 10 plays at 11.9 but has ended at 12; the flag is then cleared, so
// turning loop on later does not revive it.
bool HeadlessSource::clip_playing() {
  if (!playing_ || !live(clip_)) return false;
  if (loop_ || owner_.now() < started_ + clip_->length) return true;
  playing_ = false;
  return false;
}

void HeadlessSource::prune() {
  double now = owner_.now();
  std::erase_if(shots_, [now](const Shot& s) { return !live(s.clip) || now >= s.start + s.clip->length; });
}

bool HeadlessSource::is_playing() {
  prune();
  return clip_playing() || !shots_.empty();
}

void HeadlessSource::play_one_shot(const ClipRef& clip, float scale) {
  owner_.record(name_, "one_shot", name_of(clip), scale);
  if (!live(clip)) return;
  prune();
  shots_.push_back({clip, owner_.now()});
}

std::vector<std::string> HeadlessSource::one_shots_sounding() {
  // Pruning first also guarantees that the clips dereferenced below are not null.
  prune();
  std::vector<std::string> out;
  for (const Shot& s : shots_) out.push_back(s.clip->name);
  return out;
}

// ---- the device ---------------------------------------------------------------------

HeadlessAudio::HeadlessAudio(Clock clock) : clock_(std::move(clock)) { calls_.reserve(kCallLimit); }

void HeadlessAudio::record(const std::string& source, const std::string& op, const std::string& clip, float value) {
  // A full log loses its oldest half in one go, so erasing from the front stays rare.
  if (calls_.size() >= kCallLimit) calls_.erase(calls_.begin(), calls_.begin() + kCallLimit / 2);
  calls_.push_back({now(), source, op, clip, value});
}

ClipRef HeadlessAudio::load_clip(const std::string& name, std::span<const uint8_t> bytes) {
  auto fmt = probe_clip(bytes);
  if (!fmt) {
    record("", "refuse", name, 0);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = static_cast<float>(fmt->length);
  ++live_;
  record("", "load", name, clip->length);
  return clip;
}

void HeadlessAudio::unload_clip(ClipRef& clip) {
  if (!clip) return;
  // The flag keeps a second unload through another reference from lowering the count twice.
  if (!clip->unloaded) {
    clip->unloaded = true;
    --live_;
    record("", "unload", clip->name, 0);
  }
  music_.drop_clip_if(clip);
  effects_.drop_clip_if(clip);
  clip.reset();
}

std::vector<AudioCall> HeadlessAudio::calls_of(const std::string& source, const std::string& op) const {
  std::vector<AudioCall> out;
  for (const AudioCall& c : calls_)
    if ((source.empty() || c.source == source) && (op.empty() || c.op == op)) out.push_back(c);
  return out;
}

}  // namespace plat
