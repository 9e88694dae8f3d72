#include "tools/sound_gen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/audio.h"
#include "tables/sound_tables.h"

namespace mhtools {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

double midi_hz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// One period of a waveform at phase p (radians).
double wave(int kind, double p) {
  switch (kind) {
    case 1: {  // triangle
      double x = std::fmod(p / kTau, 1.0);
      return 4 * std::abs(x - 0.5) - 1;
    }
    case 2:  // soft square: the first odd harmonics
      return (std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5) * 0.8;
    case 3:  // sine with its octave
      return (std::sin(p) + 0.4 * std::sin(2 * p)) / 1.4;
    default: return std::sin(p);
  }
}

// A quick attack, then a fall to exactly 0 at the note's end.
double envelope(double t, double len) {
  if (t < 0 || t >= len) return 0;
  double a = std::min(1.0, t / 0.01);
  double d = 1 - t / len;
  return a * d * d;
}

// Adds a note into buf from sample `start`.
void add_note(std::vector<double>& buf, size_t start, double len, double hz, int kind, double amp) {
  size_t n = static_cast<size_t>(len * kSoundRate);
  for (size_t i = 0; i < n && start + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    buf[start + i] += amp * envelope(t, len) * wave(kind, kTau * hz * t);
  }
}

std::vector<int16_t> to_pcm(const std::vector<double>& buf) {
  std::vector<int16_t> out(buf.size());
  for (size_t i = 0; i < buf.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(buf[i], -1.0, 1.0) * 32767 * 0.8));
  return out;
}

// Music k: 16 notes of a pentatonic tune over a bass note every four. The
// loop is a whole number of notes and every note has faded out by its end.
std::vector<int16_t> music(int k) {
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12};
  const double note = 0.25 + 0.05 * (k % 3);
  const size_t step = static_cast<size_t>(note * kSoundRate);
  std::vector<double> buf(step * 16, 0.0);
  const int root = 55 + (k * 5) % 12;
  const int kind = k % 4;
  for (int i = 0; i < 16; ++i) {
    int degree = (i * (k + 3) + (i / 4) * (k + 1)) % 6;
    add_note(buf, step * i, note, midi_hz(root + kScale[degree]), kind, 0.35);
    if (i % 4 == 0) add_note(buf, step * i, note * 4, midi_hz(root - 12 + kScale[(i / 4 + k) % 3]), 0, 0.25);
  }
  return to_pcm(buf);
}

// Jingle j: a rising arpeggio, then a held chord.
std::vector<int16_t> jingle(int j) {
  const double step = 0.12;
  const double hold = 0.8 + 0.2 * j;
  const int root = 60 + 2 * j;
  static constexpr int kArp[] = {0, 4, 7, 12};
  std::vector<double> buf(static_cast<size_t>((4 * step + hold) * kSoundRate), 0.0);
  for (int i = 0; i < 4; ++i)
    add_note(buf, static_cast<size_t>(i * step * kSoundRate), step, midi_hz(root + kArp[i] + (j == 3 ? -12 : 0)), 1,
             0.4);
  size_t at = static_cast<size_t>(4 * step * kSoundRate);
  for (int n : {0, 4, 7}) add_note(buf, at, hold, midi_hz(root + 12 + n), j % 2 ? 3 : 1, 0.25);
  return to_pcm(buf);
}

// Effect e (0..27): tones, sweeps and noise, each of its own pitch and length.
std::vector<int16_t> effect(int id) {
  const int e = id - 14;
  int kind = e % 5;
  if (id == 22) kind = 0;  // the cursor: a short blip
  if (id == 23) kind = 4;  // decide: two rising tones
  std::vector<double> buf;
  auto sized = [&buf](double seconds) { buf.assign(static_cast<size_t>(seconds * kSoundRate), 0.0); };
  switch (kind) {
    case 0: {  // blip
      double len = 0.06 + 0.004 * e;
      sized(len);
      add_note(buf, 0, len, 600 + 40 * e, 2, 0.5);
      break;
    }
    case 1:    // sweep up
    case 2: {  // sweep down
      double len = 0.15 + 0.008 * e;
      double lo = 250 + 20 * e, hi = 1100 + 40 * e;
      sized(len);
      double phase = 0;
      for (size_t i = 0; i < buf.size(); ++i) {
        double t = static_cast<double>(i) / kSoundRate;
        double x = t / len;
        double hz = kind == 1 ? lo + (hi - lo) * x : hi - (hi - lo) * x;
        phase += kTau * hz / kSoundRate;
        buf[i] = 0.5 * envelope(t, len) * std::sin(phase);
      }
      break;
    }
    case 3: {  // noise burst through a one-pole low-pass
      double len = 0.12 + 0.012 * e;
      sized(len);
      uint32_t seed = 0x9E3779B9u * static_cast<uint32_t>(id + 1);
      double smooth = 0, k = 0.08 + 0.03 * (e % 7);
      for (size_t i = 0; i < buf.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        smooth += k * (white - smooth);
        buf[i] = 0.9 * envelope(static_cast<double>(i) / kSoundRate, len) * smooth / std::sqrt(k);
      }
      break;
    }
    default: {  // two tones, the second a fifth up
      double len = 0.07 + 0.003 * e;
      sized(2 * len);
      double hz = 500 + 25 * e;
      add_note(buf, 0, len, hz, 0, 0.5);
      add_note(buf, static_cast<size_t>(len * kSoundRate), len, hz * 1.5, 0, 0.5);
      break;
    }
  }
  return to_pcm(buf);
}

}  // namespace

std::vector<int16_t> synth_sound(int id) {
  if (id < 0 || id >= kSoundCount) return {};
  if (id <= 9) return music(id);
  if (id <= 13) return jingle(id - 10);
  return effect(id);
}

std::string sound_name(int id) {
  if (id < 0 || id >= static_cast<int>(SoundTables::sample_table.size())) return {};
  return std::string(SoundTables::sample_table[static_cast<size_t>(id)].name());
}

bool write_sound(int id, const std::string& dir) {
  std::vector<int16_t> pcm = synth_sound(id);
  if (pcm.empty()) return false;
  std::vector<uint8_t> wav = plat::encode_wav(pcm, kSoundRate, 1);
  std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + sound_name(id) + ".wav";
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(f);
}

int generate_sounds(const std::string& dir) {
  for (int id = 0; id < kSoundCount; ++id)
    if (!write_sound(id, dir)) return -1;
  return kSoundCount;
}

}  // namespace mhtools
