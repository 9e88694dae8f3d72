/*
 * Synthesises the music, jingles and effects and measures them both as raw samples and as clips
 * that were written to a temporary folder and read back. Sound ids form one sequence, music first,
 * then jingles, then effects, and the expected format and length follow from where an id falls in
 * it. Samples are signed 16-bit at 44,100 Hz, interleaved in pairs for the stereo music. The
 * loudness checks share `rms`, whose result they turn into decibels below full scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <vector>

#include "platform/audio.h"
#include "platform/resources.h"
#include "support/test_game.h"
#include "tools/music_gen.h"
#include "tools/sfx_gen.h"
#include "tools/sound_gen.h"

namespace {

// The samples of every piece of music, made several at a time.
std::vector<std::vector<int16_t>> all_music() {
  {
    // Each piece runs on its own thread. The futures are kept and collected in id order, so
    // `out[id]` is the right piece whichever thread ends first.
    std::vector<std::future<std::vector<int16_t>>> jobs;
    for (int id = 0; id < mhtools::kMusicCount; ++id)
      jobs.push_back(std::async(std::launch::async, [id] { return mhtools::synth_sound(id); }));
    std::vector<std::vector<int16_t>> out;
    for (auto& j : jobs) out.push_back(j.get());
    return out;
  }
}

// Root mean square of the samples from `from` up to but not including `to`, with full scale as 1:
// a constant 16384 gives 0.5, about -6 dB. An empty range gives 0, whose logarithm is minus
// infinity, so it fails the lower loudness bounds.
double rms(const std::vector<int16_t>& s, size_t from, size_t to, size_t stride) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = from; i < to; i += stride, ++n) sum += double(s[i]) * s[i];
  return n ? std::sqrt(sum / double(n)) / 32768 : 0;
}

TEST(SoundGenTest, EveryPlayedRowGetsAFileOfItsKind) {
  TempDir dir;
  ASSERT_EQ(mhtools::generate_sounds(dir.str()), mhtools::kSoundCount);
  plat::ResourceFolder folder;
  folder.set_root(dir.str());
  std::set<std::vector<uint8_t>> seen;
  for (int id = 0; id < mhtools::kSoundCount; ++id) {
    SCOPED_TRACE(mhtools::sound_file(id));
    auto bytes = folder.read(mhtools::sound_name(id), plat::ResourceKind::Sound);
    ASSERT_TRUE(bytes);
    auto fmt = plat::probe_clip(*bytes);
    ASSERT_TRUE(fmt);
    EXPECT_TRUE(seen.insert(*bytes).second) << "the same as another clip";
    EXPECT_EQ(fmt->sample_rate, 44100);
    const bool music = id < mhtools::kMusicCount;
    const bool jingle = !music && id < mhtools::kMusicCount + mhtools::kJingleCount;
    EXPECT_EQ(fmt->kind, music || jingle ? plat::ClipFormat::Kind::Ogg : plat::ClipFormat::Kind::Wav);
    EXPECT_EQ(fmt->channels, music || jingle ? 2 : 1);
    // One sample lasts about 23 microseconds, so a tolerance of one microsecond catches even a
    // single lost sample.
    if (!music && !jingle) {  // the file holds every sample the synthesiser made
      EXPECT_NEAR(fmt->length, double(mhtools::synth_sound(id).size()) / 44100, 1e-6);
    }
    if (music) {
      EXPECT_GE(fmt->length, 60.0);
      EXPECT_LE(fmt->length, 120.0);
    } else if (jingle) {
      EXPECT_GT(fmt->length, 1.0);
      EXPECT_LT(fmt->length, 5.0);
    } else {
      EXPECT_LT(fmt->length, 1.0);
    }
  }
  // An effect's file number is its id less 13: 41 is se_28 here, and 14 is se_01 in the next test.
  EXPECT_EQ(mhtools::sound_file(41), "se_28.wav");
  EXPECT_EQ(mhtools::sound_file(0), "bgm_01.ogg");
  EXPECT_TRUE(mhtools::synth_sound(42).empty()) << "no voices";
}

TEST(SoundGenTest, AFileOfTheOtherKindLeftFromAnOlderSetIsRemoved) {
  TempDir dir;
  // An Ogg clip under an effect's name would be read before the new WAV.
  const auto ogg = mhtools::encode_ogg(std::vector<int16_t>(100, 0), 1, 44100, 0);
  // The temporary stream closes at the end of this statement, so the old clip is complete on disk
  // before `write_sound` runs.
  std::ofstream(dir.path() / "se_01.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
  ASSERT_TRUE(mhtools::write_sound(14, dir.str()));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "se_01.ogg"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "se_01.wav"));
  // A folder that does not exist is reported as false.
  EXPECT_FALSE(mhtools::write_sound(14, (dir.path() / "missing" / "folder").string()));
}

TEST(SoundGenTest, MusicLoopsWithoutAClickAndIsNeverSilent) {
  const auto music = all_music();
  for (int k = 0; k < mhtools::kMusicCount; ++k) {
    SCOPED_TRACE(mhtools::music_mood_name(k));
    const auto& s = music[size_t(k)];
    // Two stereo frames are the least that have a step between neighbours; with none, `frames - 1`
    // would wrap around.
    ASSERT_GE(s.size(), 4u);
    const size_t frames = s.size() / 2;
    for (size_t ch = 0; ch < 2; ++ch) {
      int inside = 0;
      // `inside` is the largest jump between neighbouring samples of one channel, and `across` is
      // the jump from the last frame back to the first, heard when the piece loops. With `inside`
      // at 3000, `across` may be at most 1500.
      for (size_t i = 1; i < frames; ++i) inside = std::max(inside, std::abs(s[2 * i + ch] - s[2 * (i - 1) + ch]));
      const int across = std::abs(s[ch] - s[2 * (frames - 1) + ch]);
      EXPECT_LE(across, inside) << "channel " << ch;
      // The loop point is not a cut: the join is no rougher than a typical step.
      EXPECT_LT(across, inside / 2 + 1) << "channel " << ch;
    }
    // At the common loudness (RMS in dBFS), and no stretch of five seconds
    // falls silent.
    const double db = 20 * std::log10(rms(s, 0, s.size(), 1));
    EXPECT_GT(db, -22.0);
    EXPECT_LT(db, -14.0);
    // Five seconds of both channels are 441,000 samples. The windows do not overlap, and a
    // remainder shorter than one window is not measured. The floor of 0.03 is about -30 dB.
    const size_t window = 5 * 44100 * 2;
    for (size_t at = 0; at + window <= s.size(); at += window)
      EXPECT_GT(rms(s, at, at + window, 1), 0.03) << "silent from " << at / 2 / 44100 << " s";
    // Not clipped.
    for (int16_t x : s) ASSERT_LT(std::abs(int(x)), 32700);
  }
}

TEST(SoundGenTest, EffectsAreShortAudibleAndUnclipped) {
  // `e` counts effects from 0 and is not a sound id.
  for (int e = 0; e < mhtools::kEffectRows; ++e) {
    SCOPED_TRACE(mhtools::effect_meaning(e));
    const auto s = mhtools::synth_effect(e);
    // This has to stop the test, because `s.back()` below needs at least one sample.
    ASSERT_FALSE(s.empty());
    EXPECT_LT(s.size(), 44100u);
    // Near the music's loudness (the cursor, heard most, a little under).
    const double db = 20 * std::log10(rms(s, 0, s.size(), 1));
    EXPECT_GT(db, -24.0);
    EXPECT_LT(db, -14.0);
    int peak = 0;
    for (int16_t x : s) peak = std::max(peak, std::abs(int(x)));
    EXPECT_LT(peak, 32000);
    // It ends in silence, so it never stops on a click.
    EXPECT_LT(std::abs(s.back()), 200);
  }
  // Valid rows run from 0 to `kEffectRows - 1`; a row on either side gives no samples.
  EXPECT_TRUE(mhtools::synth_effect(mhtools::kEffectRows).empty());
  EXPECT_TRUE(mhtools::synth_effect(-1).empty());
}

// The band is the one the music is held to, -22 to -14 dB, or an `rms` of about 0.08 to 0.2.
TEST(SoundGenTest, JinglesAreAtTheCommonLoudness) {
  for (int j = 0; j < mhtools::kJingleCount; ++j) {
    const auto s = mhtools::compose_jingle(j);
    const double db = 20 * std::log10(rms(s, 0, s.size(), 1));
    EXPECT_GT(db, -22.0) << j;
    EXPECT_LT(db, -14.0) << j;
  }
  EXPECT_TRUE(mhtools::compose_jingle(mhtools::kJingleCount).empty());
  EXPECT_TRUE(mhtools::compose_music(-1).empty());
}

TEST(SoundGenTest, OggEncoderRefusesBadInput) {
  // Three samples in two channels make one and a half frames.
  EXPECT_TRUE(mhtools::encode_ogg({1, 2, 3}, 2, 44100, 0).empty()) << "half a frame";
  EXPECT_TRUE(mhtools::encode_ogg({1, 2}, 0, 44100, 0).empty());
  // No samples at all is valid input, unlike the two cases above: the result is a real stream of
  // length 0.
  auto empty = mhtools::encode_ogg({}, 1, 44100, 0);
  ASSERT_FALSE(empty.empty());
  auto fmt = plat::probe_clip(empty);
  ASSERT_TRUE(fmt);
  EXPECT_EQ(fmt->length, 0);
  // Every frame given comes back in the stream's length.
  auto ogg = mhtools::encode_ogg(std::vector<int16_t>(2 * 12345, 1000), 2, 44100, 0);
  fmt = plat::probe_clip(ogg);
  ASSERT_TRUE(fmt);
  EXPECT_EQ(fmt->channels, 2);
  // The 24,690 samples are 12,345 stereo frames. That is no multiple of a power-of-two block, so
  // padding in the last block must not count towards the length.
  EXPECT_NEAR(fmt->length, 12345.0 / 44100, 1e-6);
}

}  // namespace
