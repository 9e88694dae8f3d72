#pragma once
// The generator of the data set's sounds: for every music, jingle and effect
// row of the sample table a file named as the row names it. Music and
// jingles are composed (tools/music_gen.h) as 44.1 kHz stereo and written as
// Ogg Vorbis (NAME.ogg); music loops without a seam. Effects come from the
// effect synthesiser (tools/sfx_gen.h) as 44.1 kHz mono 16-bit WAV
// (NAME.wav). Voices are not made: the game never loads them.
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

constexpr int kSoundRate = 44100;
// Sound ids made: 0..9 music, 10..13 jingles, 14..41 effects.
constexpr int kSoundCount = 42;

// The samples of sound id (0..41), interleaved when stereo; empty for any
// other id.
std::vector<int16_t> synth_sound(int id);
// 2 for music and jingles, 1 for effects.
int sound_channels(int id);
// The resource name of sound id ("bgm_01", "jin_02", "se_10").
std::string sound_name(int id);
// The file written for sound id ("bgm_01.ogg", "se_10.wav").
std::string sound_file(int id);

// An Ogg Vorbis file of interleaved samples at the given quality (-0.1..1);
// empty on failure.
std::vector<uint8_t> encode_ogg(const std::vector<int16_t>& samples, int channels, int rate, float quality);

// Writes sound id into dir; false on failure.
bool write_sound(int id, const std::string& dir);
// Every sound, several at once; the number of files written, or -1 when any
// failed.
int generate_sounds(const std::string& dir);

}  // namespace mhtools
