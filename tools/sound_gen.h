#pragma once
// The generator of placeholder sounds: for every music, jingle and effect
// row of the sample table a short synthesised clip of its own, written as a
// 16-bit mono WAV file named as the row names it (NAME.wav). Music is a
// few seconds of a tune that loops without a click (every note fades out
// before the next, the last before the loop point); jingles are short
// fanfares; effects are tones, sweeps and noise bursts. Voices are not made:
// the game never loads them.
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

constexpr int kSoundRate = 22050;
// Sound ids made: 0..9 music, 10..13 jingles, 14..41 effects.
constexpr int kSoundCount = 42;

// The samples of sound id (0..41); empty for any other id.
std::vector<int16_t> synth_sound(int id);
// The resource name of sound id ("bgm_01", "jin_02", "se_10").
std::string sound_name(int id);

// Writes sound id into dir as NAME.wav; false on failure.
bool write_sound(int id, const std::string& dir);
// Every sound; the number of files written, or -1 on the first failure.
int generate_sounds(const std::string& dir);

}  // namespace mhtools
