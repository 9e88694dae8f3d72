#pragma once
// The composer of the data set's music: each piece is written from a mood
// (tempo, metre, key and mode, two chord progressions, instruments, a drum
// and a bass style) into a 60..120 s stereo loop whose end joins its start.
// Melody, harmony, bass and drums come from a seeded generator, so a piece
// is the same on every run; phrases come back varied so the loop is not felt.
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

// The music rows the composer writes (sound ids 0..9), and the jingles
// (sound ids 10..13) in the same voices.
constexpr int kMusicCount = 10;
constexpr int kJingleCount = 4;

// What music row k is for ("title", "battle", ...).
std::string music_mood_name(int k);

// Interleaved stereo 16-bit samples at 44.1 kHz; empty for a row out of range.
std::vector<int16_t> compose_music(int k);
std::vector<int16_t> compose_jingle(int j);

// Scales a buffer to the common loudness (RMS about -16 dBFS) without its
// peak passing -1 dBFS, and converts it to 16-bit samples.
std::vector<int16_t> to_pcm_at_loudness(const std::vector<double>& v, double rms_target = 0.158);

}  // namespace mhtools
