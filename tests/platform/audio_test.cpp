#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_platform.h"
#include "support/test_game.h"

namespace {

std::vector<uint8_t> wav(double seconds, int rate = 8000, int channels = 1) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * rate) * channels, 100);
  return plat::encode_wav(s, rate, channels);
}

void put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// Two Ogg pages: the identification header and a last page whose granule
// position is the stream's sample count.
std::vector<uint8_t> ogg(uint32_t rate, uint64_t samples) {
  std::vector<uint8_t> v(27 + 1 + 30, 0);
  std::memcpy(v.data(), "OggS", 4);
  v[5] = 2;
  put32(v, 14, 0x1234);
  v[26] = 1;
  v[27] = 30;
  v[28] = 1;
  std::memcpy(v.data() + 29, "vorbis", 6);
  v[28 + 11] = 2;
  put32(v, 28 + 12, rate);
  std::vector<uint8_t> last(27, 0);
  std::memcpy(last.data(), "OggS", 4);
  last[5] = 4;
  put32(last, 6, static_cast<uint32_t>(samples));
  put32(last, 10, static_cast<uint32_t>(samples >> 32));
  put32(last, 14, 0x1234);
  v.insert(v.end(), last.begin(), last.end());
  return v;
}

TEST(AudioFormatTest, ProbeGivesTheLengthOfWavAndOggAndRefusesTheRest) {
  auto w = plat::probe_clip(wav(1.5, 8000, 2));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->kind, plat::ClipFormat::Kind::Wav);
  EXPECT_EQ(w->channels, 2);
  EXPECT_DOUBLE_EQ(w->length, 1.5);

  auto cut = wav(2.0);
  cut.resize(44 + 8000);  // half a second of its two
  EXPECT_DOUBLE_EQ(plat::probe_clip(cut)->length, 0.5);

  auto o = plat::probe_clip(ogg(22050, 44100));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->kind, plat::ClipFormat::Kind::Ogg);
  EXPECT_EQ(o->sample_rate, 22050);
  EXPECT_DOUBLE_EQ(o->length, 2.0);

  auto bits24 = wav(1.0);
  bits24[34] = 24;
  auto no_data = wav(1.0);
  no_data.resize(36);
  auto ogg_no_end = ogg(22050, 0);
  ogg_no_end.resize(58);
  const std::vector<std::vector<uint8_t>> refused = {
      {},        {'R', 'I', 'F', 'F'}, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, bits24, no_data,
      ogg_no_end};
  for (size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(plat::probe_clip(refused[i])) << i;
}

TEST(AudioFormatTest, PackedFileRoundTripAndDamagedFiles) {
  TempDir dir;
  std::string path = dir.str() + "data00.bin";
  EXPECT_FALSE(plat::PackedFile().open(path));
  auto a = wav(0.25), b = wav(0.5);
  ASSERT_TRUE(plat::PackedFile::write(path, {{"bgm_01", a}, {"bgm_02", b}, {"bgm_01", {1, 2}}}));
  plat::PackedFile f;
  ASSERT_TRUE(f.open(path));
  EXPECT_EQ(f.entries().size(), 3u);
  EXPECT_EQ(f.read("bgm_01"), a) << "the first of two equal names counts";
  EXPECT_EQ(f.read("bgm_02"), b);
  EXPECT_FALSE(f.read("bgm_03"));
  f.close();
  EXPECT_FALSE(f.read("bgm_01"));

  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Damage {
    const char* what;
    size_t at;
    uint8_t value;
    size_t keep;  // 0 = whole file
  };
  // Directory: 12-byte head, then name length (2), "bgm_01", offset (4), length (4)...
  for (Damage d : {Damage{"magic", 0, 'X', 0}, Damage{"version", 4, 2, 0}, Damage{"entry count", 11, 0x7F, 0},
                   Damage{"empty name", 12, 0, 0}, Damage{"offset past the end", 23, 0x40, 0},
                   Damage{"length past the end", 27, 0x40, 0}, Damage{"directory cut short", 0, 0, 30}}) {
    std::vector<uint8_t> bad = good;
    if (d.keep)
      bad.resize(d.keep);
    else
      bad[d.at] = d.value;
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
    }
    plat::PackedFile p;
    EXPECT_FALSE(p.open(path)) << d.what;
    EXPECT_FALSE(p.is_open()) << d.what;
  }
}

// The recorder: state by the clock, every call logged.
class AudioRecorderTest : public ::testing::Test {
 protected:
  float now = 10.0f;
  plat::HeadlessAudio audio{[this] { return now; }};
};

TEST_F(AudioRecorderTest, OneShotsOverlapUntilTheirEndAndStopEndsThemAll) {
  auto a = audio.load_clip("a", wav(0.5));
  auto b = audio.load_clip("b", wav(1.0));
  auto& fx = audio.effects();
  fx.play_one_shot(a);
  now += 0.25f;
  fx.play_one_shot(b, 0.5f);
  fx.play_one_shot(a);
  EXPECT_EQ(fx.one_shots_sounding(), (std::vector<std::string>{"a", "b", "a"}));
  now += 0.3f;
  EXPECT_EQ(fx.one_shots_sounding(), (std::vector<std::string>{"b", "a"}));
  now += 0.5f;
  EXPECT_EQ(fx.one_shots_sounding(), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(fx.is_playing());
  fx.stop();
  EXPECT_FALSE(fx.is_playing());

  auto shots = audio.calls_of("effects", "one_shot");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_FLOAT_EQ(shots[0].time, 10.0f);
  EXPECT_FLOAT_EQ(shots[1].time, 10.25f);
  EXPECT_EQ(shots[1].clip, "b");
  EXPECT_FLOAT_EQ(shots[1].value, 0.5f);
}

TEST_F(AudioRecorderTest, MusicLoopsOrEndsAndAnUnloadedClipIsSilent) {
  auto m = audio.load_clip("m", wav(2.0));
  auto& music = audio.music();
  music.set_clip(m);
  music.set_volume(1.5f);
  EXPECT_FLOAT_EQ(music.volume(), 1.0f) << "volumes clamp to 0..1";
  music.set_volume(-1);
  EXPECT_FLOAT_EQ(music.volume(), 0.0f);
  music.play();
  now += 3;
  EXPECT_FALSE(music.is_playing()) << "without loop the clip ends";
  music.set_loop(true);
  music.play();
  now += 100;
  EXPECT_TRUE(music.is_playing());
  music.pause();
  EXPECT_FALSE(music.is_playing());
  music.play();
  EXPECT_EQ(audio.live_clips(), 1);
  audio.unload_clip(m);
  EXPECT_FALSE(m);
  EXPECT_FALSE(music.is_playing());
  EXPECT_FALSE(music.clip());
  EXPECT_EQ(audio.live_clips(), 0);

  EXPECT_FALSE(audio.load_clip("text", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}));
  EXPECT_EQ(audio.calls_of("", "refuse").size(), 1u);
}

// A long run keeps only the recent calls, so the log does not grow without end.
TEST_F(AudioRecorderTest, TheCallLogKeepsTheRecentCallsWithinItsLimit) {
  auto& fx = audio.effects();
  for (int i = 0; i < 30000; ++i) fx.set_volume(static_cast<float>(i % 100) / 100.f);
  fx.play_one_shot(nullptr);
  EXPECT_LE(audio.calls().size(), 8192u);
  EXPECT_GE(audio.calls().size(), 4096u);
  EXPECT_EQ(audio.calls().back().op, "one_shot") << "the newest call is kept";
}

TEST(AudioPlatformTest, TheHeadlessPlatformRecordsOnItsSteppedClock) {
  plat::HeadlessPlatform p;
  auto clip = p.audio().load_clip("x", wav(0.5));
  p.audio().effects().play_one_shot(clip);
  p.sleep_ms(400);
  EXPECT_TRUE(p.audio().effects().is_playing());
  p.advance_ms(100);
  EXPECT_FALSE(p.audio().effects().is_playing());
  EXPECT_FLOAT_EQ(p.audio().calls_of("effects", "one_shot").at(0).time, 0.0f);
  p.vibrate(200);
  EXPECT_EQ(p.vibrations(), std::vector<int>{200});
}

}  // namespace
