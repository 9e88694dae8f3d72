// SDL_mixer audio on the dummy driver, and the silent fallback when no
// device opens.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace {

std::vector<uint8_t> wav(double seconds) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
  return plat::encode_wav(s, 22050, 1);
}

TEST(SdlAudioTest, DummyDriverPlaysOverlappingOneShotsAndLoopingMusic) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::HeadlessPlatform clock;
  plat::SdlAudio audio(clock);
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(audio.driver_name(), "dummy");

  auto shot = audio.load_clip("shot", wav(2.0));
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->length, 2.0f, 0.01f);
  EXPECT_FALSE(audio.load_clip("text", std::vector<uint8_t>(64, 'x')));

  auto& fx = audio.effects();
  fx.set_volume(0.5f);
  for (int i = 0; i < 3; ++i) fx.play_one_shot(shot);
  EXPECT_TRUE(fx.is_playing());
  fx.stop();
  EXPECT_FALSE(fx.is_playing());

  auto& music = audio.music();
  auto tune = audio.load_clip("tune", wav(0.05));
  music.set_clip(tune);
  music.set_loop(true);
  music.play();
  SDL_Delay(150);  // three lengths of the clip: still looping
  EXPECT_TRUE(music.is_playing());
  EXPECT_FALSE(fx.is_playing()) << "the sources keep apart";
  music.pause();
  EXPECT_FALSE(music.is_playing());
  music.play();
  audio.unload_clip(tune);
  EXPECT_FALSE(music.is_playing());
  EXPECT_FALSE(music.clip());
}

bool mixer_loaded() {
  void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (lib) dlclose(lib);
  return lib != nullptr;
}
// Whether the loader mapped SDL_mixer with the program, taken before any
// test runs.
const bool kMixerAtStart = mixer_loaded();

// The program maps no SDL_mixer at its start (a headless run never opens
// the device): the device loads the library when it first opens.
TEST(SdlAudioTest, SdlMixerIsLoadedWhenTheDeviceFirstOpens) {
  EXPECT_FALSE(kMixerAtStart) << "linked with the program";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::HeadlessPlatform clock;
  plat::SdlAudio audio(clock);
  ASSERT_TRUE(audio.open());
  EXPECT_TRUE(mixer_loaded());
  auto shot = audio.load_clip("shot", wav(0.1));
  ASSERT_TRUE(shot);
  audio.effects().play_one_shot(shot);
  EXPECT_TRUE(audio.effects().is_playing());
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::HeadlessPlatform clock;
  plat::SdlAudio audio(clock);
  EXPECT_TRUE(audio.silent());
  auto clip = audio.load_clip("shot", wav(0.5));
  ASSERT_TRUE(clip);
  audio.effects().play_one_shot(clip);
  EXPECT_TRUE(audio.effects().is_playing());
  clock.advance_ms(600);
  EXPECT_FALSE(audio.effects().is_playing());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioTest, AMachineWithoutASoundCardGetsOneLineNotTheDriversOwn) {
  // ALSA on a machine without a card prints its errors itself; only the
  // game's one line is left. Where a card answers there is nothing to see.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  plat::HeadlessPlatform clock;
  testing::internal::CaptureStderr();
  bool silent = false;
  {
    plat::SdlAudio audio(clock);
    silent = audio.silent();
  }
  const std::string err = testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!silent) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("the game runs without sound"), std::string::npos) << err;
}

}  // namespace
