#pragma once
// A small synthesiser for the generated sounds: band-limited oscillators,
// envelopes, a state-variable filter, drum voices and a plate-like reverb,
// all rendering into floating-point buffers at one sample rate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mhtools::synth {

constexpr int kRate = 44100;

double midi_hz(double note);

// A small deterministic generator, so every run writes the same files.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 1u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uni() { return static_cast<double>(next() >> 8) / (1u << 24); }  // [0, 1)
  double bi() { return uni() * 2 - 1; }                                   // [-1, 1)
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

// A band-limited oscillator (PolyBLEP edges) with its own phase.
struct Osc {
  Wave wave = Wave::Sine;
  double phase = 0;  // 0..1
  double width = 0.5;
  Rng noise{7};
  double tri = 0;
  double next(double hz);
};

// Chamberlin state-variable filter.
struct Svf {
  double low = 0, band = 0;
  double last_cutoff = -1, f = 0;  // the coefficient of the last cutoff
  // Returns the low-pass output; `band_out`/`high_out` when asked.
  double run(double in, double cutoff_hz, double q, double* band_out = nullptr, double* high_out = nullptr);
};

// Attack, decay to sustain, hold while the note is held, release to 0.
struct Adsr {
  double a = 0.01, d = 0.1, s = 0.7, r = 0.2;
  double at(double t, double held) const;
};

// A melodic voice.
struct Instrument {
  Wave wave = Wave::Saw;
  Wave wave2 = Wave::Saw;
  double mix2 = 0;      // level of the second oscillator
  double detune = 0;    // second oscillator, in cents
  double octave2 = 0;   // second oscillator, in octaves
  Adsr env;
  double cutoff = 3000;     // filter cutoff (Hz) at sustain
  double cutoff_env = 0;    // extra cutoff at the note's start, as a multiple of `cutoff`
  double cutoff_fall = 0.2; // seconds over which that extra falls away
  double q = 0.7;
  double vib_hz = 0, vib_depth = 0;  // vibrato (semitones), after 0.2 s
  double pulse_width = 0.5;
  double gain = 1;
};

// A stereo loop buffer: whatever runs past the end wraps to the start, so the
// end joins the beginning.
struct Track {
  std::vector<double> l, r;
  explicit Track(size_t frames) : l(frames, 0.0), r(frames, 0.0) {}
  size_t frames() const { return l.size(); }
  void add(size_t at, double v, double pan);  // pan -1 left .. 1 right
};

// Adds a note of `held` seconds (then its release) from frame `at`.
void play_note(Track& t, const Instrument& ins, size_t at, double held, double note, double vel, double pan,
               uint32_t seed);

enum class Drum { Kick, Snare, Hat, OpenHat, Tom, Shaker, Clap, Crash };
void play_drum(Track& t, Drum d, size_t at, double vel, double pan, uint32_t seed, double tune = 1);

// A reverb run round the loop twice, so the tail of the end rings into the
// start; `wet` is its level.
void loop_reverb(Track& t, double wet, double size = 1);

// Peak and RMS of a buffer (samples in -1..1).
double peak_of(const std::vector<double>& v);
double rms_of(const std::vector<double>& v);

}  // namespace mhtools::synth
