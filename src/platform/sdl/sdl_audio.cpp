#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

#include "platform/headless/headless_audio.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace plat {
namespace {

// SDL_mixer's functions, bound when the audio device first opens rather
// than when the program starts: the library brings in a few dozen decoders'
// and sound servers' libraries of its own (the larger part of what the
// dynamic loader maps for the game), which a headless run never uses.
#define MH_MIX_FUNCTIONS(X)                                                                               \
  X(Init) X(OpenAudio) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) X(FreeChunk) X(ReserveChannels)    \
  X(GroupChannels) X(GroupOldest) X(PlayChannel) X(Volume) X(HaltChannel) X(Pause) X(Paused) X(Playing) \
  X(CloseAudio)
struct Mixer {
#define MH_MIX_POINTER(name) decltype(&::Mix_##name) name = nullptr;
  MH_MIX_FUNCTIONS(MH_MIX_POINTER)
#undef MH_MIX_POINTER
};
Mixer mix;

// Loads the library and binds its functions, once: "" when they are all
// there, else why not.
const std::string& load_mixer() {
  static const std::string why = [] {
    void* lib = nullptr;
    for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
      if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!lib) {
      const char* e = dlerror();
      return std::string("SDL_mixer cannot be loaded: ") + (e ? e : "no libSDL2_mixer-2.0.so.0");
    }
    std::string missing;
#define MH_MIX_BIND(name)                                                       \
  mix.name = reinterpret_cast<decltype(mix.name)>(dlsym(lib, "Mix_" #name));    \
  if (!mix.name) missing += std::string(missing.empty() ? "" : ", ") + "Mix_" #name;
    MH_MIX_FUNCTIONS(MH_MIX_BIND)
#undef MH_MIX_BIND
    return missing.empty() ? std::string() : "SDL_mixer lacks " + missing;
  }();
  return why;
}
#undef MH_MIX_FUNCTIONS

struct SdlClip : AudioClip {
  Mix_Chunk* chunk = nullptr;
  ~SdlClip() override {
    if (chunk) mix.FreeChunk(chunk);  // halts any channel still playing it
  }
};

Mix_Chunk* chunk_of(const ClipRef& c) {
  if (!c || c->unloaded) return nullptr;
  auto* s = dynamic_cast<SdlClip*>(c.get());
  return s ? s->chunk : nullptr;
}

float clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

void alsa_says_nothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own errors to stderr (eight lines when a machine has no
// sound card) before SDL gives up on it; the game reports the failure once,
// in its own words. SDL loads the library by the same name, so the handler
// set here is the one its calls meet.
void quiet_alsa() {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  if (driver && *driver && !SDL_strstr(driver, "alsa")) return;  // ALSA is not tried
  static void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
  if (set) set(alsa_says_nothing);
}

}  // namespace

// ---- sources ---------------------------------------------------------------------

void SdlSource::set_clip(ClipRef clip) {
  if (clip != clip_) mix.HaltChannel(channel_);
  clip_ = std::move(clip);
}

void SdlSource::set_volume(float v) {
  volume_ = clamp01(v);
  owner_.apply_volume(channel_, volume_);
  for (int ch = SdlAudio::kReserved; ch < static_cast<int>(owner_.shots.size()); ++ch)
    if (owner_.shots[ch].owner == this) owner_.apply_volume(ch, volume_ * owner_.shots[ch].scale);
}

void SdlSource::play() {
  Mix_Chunk* c = chunk_of(clip_);
  if (!c) return;
  owner_.apply_volume(channel_, volume_);
  if (mix.PlayChannel(channel_, c, loop_ ? -1 : 0) < 0)
    log_once("sdl-audio-play", std::string("a clip could not be played: ") + Mix_GetError());
}

void SdlSource::pause() { mix.Pause(channel_); }

void SdlSource::stop() {
  mix.HaltChannel(channel_);
  for (int ch = SdlAudio::kReserved; ch < static_cast<int>(owner_.shots.size()); ++ch) {
    if (owner_.shots[ch].owner != this) continue;
    mix.HaltChannel(ch);
    owner_.shots[ch] = {};
  }
}

bool SdlSource::is_playing() {
  if (mix.Playing(channel_) && !mix.Paused(channel_)) return true;
  for (int ch = SdlAudio::kReserved; ch < static_cast<int>(owner_.shots.size()); ++ch)
    if (owner_.shots[ch].owner == this && mix.Playing(ch)) return true;
  return false;
}

void SdlSource::play_one_shot(const ClipRef& clip, float scale) {
  Mix_Chunk* c = chunk_of(clip);
  if (!c) return;
  int ch = -1;
  for (int i = SdlAudio::kReserved; i < static_cast<int>(owner_.shots.size()); ++i)
    if (!mix.Playing(i)) {
      ch = i;
      break;
    }
  if (ch < 0) {
    ch = mix.GroupOldest(1);  // every channel busy: the oldest one-shot gives way
    if (ch < 0) return;
    mix.HaltChannel(ch);
  }
  owner_.shots[ch] = {this, scale, clip};
  owner_.apply_volume(ch, volume_ * scale);
  mix.PlayChannel(ch, c, 0);
}

// ---- the device --------------------------------------------------------------------

SdlAudio::SdlAudio(Platform& platform) : platform_(platform) {}

SdlAudio::~SdlAudio() {
  music_.reset();
  effects_.reset();
  shots.fill({});
  if (open_) mix.CloseAudio();
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

bool SdlAudio::open() {
  if (tried_) return open_;
  tried_ = true;
  std::string why;
  quiet_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    subsystem_ = true;
    why = load_mixer();  // without the library the game runs silent, as without a device
    if (why.empty()) {
      mix.Init(MIX_INIT_OGG);
      if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) why = Mix_GetError();
    }
    if (why.empty()) {
      open_ = true;
      mix.AllocateChannels(kReserved + kShotChannels);
      mix.ReserveChannels(kReserved);
      mix.GroupChannels(kReserved, kReserved + kShotChannels - 1, 1);
      music_ = std::make_unique<SdlSource>(*this, kMusicChannel);
      effects_ = std::make_unique<SdlSource>(*this, kEffectChannel);
      log_info("audio: SDL_mixer on the \"" + driver_name() + "\" driver");
    }
  }
  if (!open_) {
    log_warn("audio: no device (" + why + "); the game runs without sound");
    silent_ = std::make_unique<HeadlessAudio>([this] { return platform_.realtime_since_startup(); });
  }
  return open_;
}

std::string SdlAudio::driver_name() {
  if (!open()) return {};
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

void SdlAudio::apply_volume(int channel, float volume) {
  mix.Volume(channel, static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
}

AudioSource& SdlAudio::music() {
  if (!open()) return silent_->music();
  return *music_;
}

AudioSource& SdlAudio::effects() {
  if (!open()) return silent_->effects();
  return *effects_;
}

ClipRef SdlAudio::load_clip(const std::string& name, std::span<const uint8_t> bytes) {
  if (!open()) return silent_->load_clip(name, bytes);
  if (!probe_clip(bytes)) return nullptr;  // Ogg Vorbis and WAV only, as on every back-end
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  Mix_Chunk* chunk = mix.LoadWAV_RW(rw, 1);
  if (!chunk) {
    log_once("sdl-audio-decode:" + name, "audio: \"" + name + "\" cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  auto clip = std::make_shared<SdlClip>();
  clip->name = name;
  clip->chunk = chunk;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (mix.QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
    double frame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    clip->length = static_cast<float>(chunk->alen / frame / freq);
  }
  return clip;
}

void SdlAudio::unload_clip(ClipRef& clip) {
  if (!clip) return;
  if (silent_) {
    silent_->unload_clip(clip);
    return;
  }
  if (auto* s = dynamic_cast<SdlClip*>(clip.get()); s && s->chunk) {
    for (auto& shot : shots)
      if (shot.clip == clip) shot = {};
    mix.FreeChunk(s->chunk);
    s->chunk = nullptr;
  }
  clip->unloaded = true;
  if (music_ && music_->clip() == clip) music_->drop_clip();
  if (effects_ && effects_->clip() == clip) effects_->drop_clip();
  clip.reset();
}

}  // namespace plat
