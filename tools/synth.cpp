/*
 * Renders notes and drum hits sample by sample into a stereo loop of doubles, then lays a reverb
 * over the result. play_note sends two oscillators through one filter and an envelope, play_drum
 * shapes sines and filtered noise, and both mix in through Track::add. Voices are summed without
 * limiting, so a busy mix can pass 1; peak_of and rms_of measure a finished buffer. loop_reverb
 * works on what the track already holds, so it has to follow every voice that should echo.
 * Randomness comes only from the seeds passed in.
 */
#include "tools/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mhtools::synth {
namespace {

constexpr double kPi = std::numbers::pi;

// The PolyBLEP correction of a step at phase 0 for phase t and increment dt.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880; fractional notes are accepted.
double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Osc::next(double hz) {
  // The cap keeps the two correction windows of blep from overlapping and lets a single
  // subtraction wrap the phase.
  const double dt = std::min(hz / kRate, 0.45);
  double v = 0;
  switch (wave) {
    case Wave::Sine: v = std::sin(2 * kPi * phase); break;
    case Wave::Saw: v = 2 * phase - 1 - blep(phase, dt); break;
    case Wave::Square:
    case Wave::Pulse:
    case Wave::Triangle: {
      const double w = wave == Wave::Pulse ? width : 0.5;
      // The rising edge is at phase 0 and the falling edge at w, so the second correction uses the
      // phase measured from w, with 1 added to keep fmod's argument positive.
      v = (phase < w ? 1 : -1) + blep(phase, dt) - blep(std::fmod(phase + 1 - w, 1.0), dt);
      // Half a period lasts 0.5/dt samples, and at 4*dt each the integral moves by 2, so the
      // triangle spans about -1 to 1 at any pitch. The leak lets the starting offset die away.
      if (wave == Wave::Triangle) {
        // A leaky integral of the square is a band-limited triangle.
        tri = dt * 4 * v + (1 - dt * 0.05) * tri;
        v = tri;
      }
      break;
    }
    case Wave::Noise: v = noise.bi(); break;
  }
  phase += dt;
  if (phase >= 1) phase -= 1;
  return v;
}

double Svf::run(double in, double cutoff_hz, double q, double* band_out, double* high_out) {
  // The sine is recomputed only when the cutoff moves by more than 0.2%. The initial last_cutoff
  // of -1 makes the threshold negative, so the first call always sets f.
  if (std::abs(cutoff_hz - last_cutoff) > last_cutoff * 0.002) {
    last_cutoff = cutoff_hz;
    // The upper clamp is about 6785 Hz, which holds f near 0.93 at most; a hat asking for 7000 Hz
    // gets the clamped value.
    f = 2 * std::sin(kPi * std::clamp(cutoff_hz, 20.0, kRate / 6.5) / kRate);
  }
  const double damp = 1 / std::max(q, 0.5);
  low += f * band;
  const double high = in - low - damp * band;
  band += f * high;
  if (band_out) *band_out = band;
  if (high_out) *high_out = high;
  return low;
}

double Adsr::at(double t, double held) const {
  if (t < 0) return 0;
  auto sustain_level = [&](double u) {
    if (u < a) return u / a;
    if (u < a + d) return 1 - (1 - s) * (u - a) / d;
    return s;
  };
  if (t < held) return sustain_level(t);
  // Release starts from the level actually reached, not from s: with a = 0.01, a note held 0.005 s
  // releases from 0.5. The squared fall leaves a quarter of that level halfway through.
  const double from = sustain_level(held);
  const double u = (t - held) / r;
  return u >= 1 ? 0 : from * (1 - u) * (1 - u);
}

// The track needs at least one frame, as the index is taken modulo its length. Centre pan gives
// both sides about 0.707.
void Track::add(size_t at, double v, double pan) {
  const size_t i = at % l.size();
  const double a = (pan + 1) * kPi / 4;  // equal-power pan
  l[i] += v * std::cos(a);
  r[i] += v * std::sin(a);
}

void play_note(Track& t, const Instrument& ins, size_t at, double held, double note, double vel, double pan,
               uint32_t seed) {
  Osc o1, o2;
  o1.wave = ins.wave;
  o2.wave = ins.wave2;
  o1.width = o2.width = ins.pulse_width;
  o1.noise = Rng(seed);
  o2.noise = Rng(seed + 1);
  Rng r(seed);
  o1.phase = r.uni();
  o2.phase = r.uni();
  Svf f;
  const double base = midi_hz(note);
  // Octaves and cents add in the exponent: octave2 = -1 with no detune gives a ratio of 0.5.
  const double ratio2 = std::pow(2.0, ins.octave2 + ins.detune / 1200);
  const size_t n = static_cast<size_t>((held + ins.env.r) * kRate);
  double hz = base, cut = ins.cutoff;
  for (size_t i = 0; i < n; ++i) {
    const double s = static_cast<double>(i) / kRate;
    if (i % 16 == 0) {  // pitch and cutoff move slowly: updated every 16 samples
      hz = base;
      // Vibrato fades in from 0.2 s and reaches full depth a third of a second later.
      if (ins.vib_depth > 0 && s > 0.2)
        hz *= std::exp2(ins.vib_depth * std::min(1.0, (s - 0.2) * 3) * std::sin(2 * kPi * ins.vib_hz * s) / 12);
      cut = ins.cutoff * (1 + ins.cutoff_env * std::exp(-s / ins.cutoff_fall));
    }
    double v = o1.next(hz);
    if (ins.mix2 > 0) v += ins.mix2 * o2.next(hz * ratio2);
    v = f.run(v, cut, ins.q);
    t.add(at + i, v * ins.env.at(s, held) * vel * ins.gain, pan);
  }
}

void play_drum(Track& t, Drum d, size_t at, double vel, double pan, uint32_t seed, double tune) {
  Rng r(seed);
  Svf f;
  double len = 0.3, phase = 0;
  switch (d) {
    case Drum::Kick: len = 0.35; break;
    case Drum::Snare: len = 0.22; break;
    case Drum::Hat: len = 0.05; break;
    case Drum::OpenHat: len = 0.25; break;
    case Drum::Tom: len = 0.4; break;
    case Drum::Shaker: len = 0.08; break;
    case Drum::Clap: len = 0.2; break;
    case Drum::Crash: len = 1.6; break;
  }
  // The voice stops dead at len, so len and the decay rates below belong together: the kick's body
  // has fallen to exp(-3.15), about 0.04, by 0.35 s. The shaker, clap and crash ignore tune.
  const size_t n = static_cast<size_t>(len * kRate);
  for (size_t i = 0; i < n; ++i) {
    const double s = static_cast<double>(i) / kRate;
    double v = 0;
    double hp = 0;
    switch (d) {
      case Drum::Kick: {
        // The pitch drops from 158 Hz towards 48 at tune 1. Adding up phase, rather than
        // multiplying hz by time, keeps the sweep continuous.
        const double hz = tune * (48 + 110 * std::exp(-s * 28));
        phase += hz / kRate;
        v = 0.7 * std::sin(2 * kPi * phase) * std::exp(-s * 9) + 0.25 * r.bi() * std::exp(-s * 300);
        break;
      }
      case Drum::Snare: {
        phase += tune * (185 - 40 * s) / kRate;
        f.run(r.bi(), 5200, 0.8, nullptr, &hp);
        v = 0.45 * std::sin(2 * kPi * phase) * std::exp(-s * 28) + 0.7 * hp * std::exp(-s * 17);
        break;
      }
      case Drum::Hat:
      case Drum::OpenHat:
        f.run(r.bi(), 7000 * tune, 0.9, nullptr, &hp);
        v = 0.5 * hp * std::exp(-s * (d == Drum::Hat ? 70 : 13));
        break;
      case Drum::Tom: {
        const double hz = tune * (95 + 60 * std::exp(-s * 12));
        phase += hz / kRate;
        v = std::sin(2 * kPi * phase) * std::exp(-s * 8);
        break;
      }
      case Drum::Shaker: {
        double band = 0;
        f.run(r.bi(), 6000, 1.2, &band);
        const double env = std::min(1.0, s / 0.015) * std::exp(-s * 45);
        v = 0.7 * band * env;
        break;
      }
      case Drum::Clap: {
        double band = 0;
        f.run(r.bi(), 1400, 1.5, &band);
        // Three bursts start at 0, 11 and 22 ms, each restarting the decay; from 33 ms a single
        // slower tail takes over.
        const double burst = std::exp(-std::fmod(s, 0.011) * 300) * (s < 0.033 ? 1 : 0);
        v = 1.4 * band * (burst + std::exp(-s * 22) * (s >= 0.033 ? 1 : 0));
        break;
      }
      case Drum::Crash:
        f.run(r.bi(), 4500, 0.7, nullptr, &hp);
        v = 0.35 * hp * std::exp(-s * 2.6);
        break;
    }
    t.add(at + i, v * vel, pan);
  }
}

void loop_reverb(Track& t, double wet, double size) {
  // Four damped combs into two all-passes per side, the right side's delays
  // a little longer so the two sides differ.
  struct Comb {
    std::vector<double> buf;
    size_t i = 0;
    double store = 0;
  };
  struct Pass {
    std::vector<double> buf;
    size_t i = 0;
  };
  static constexpr std::array<int, 4> kComb{1557, 1617, 1491, 1422};
  static constexpr std::array<int, 2> kPass{556, 441};
  const size_t n = t.frames();
  for (int side = 0; side < 2; ++side) {
    std::vector<double>& x = side == 0 ? t.l : t.r;
    std::vector<Comb> combs;
    std::vector<Pass> passes;
    // size scales the combs but not the all-passes, and must leave every comb at least one sample
    // long.
    for (int c : kComb) combs.push_back({std::vector<double>(static_cast<size_t>(c * size) + 23 * side, 0.0)});
    for (int p : kPass) passes.push_back({std::vector<double>(static_cast<size_t>(p) + 11 * side, 0.0)});
    std::vector<double> out(n, 0.0);
    // The first pass only fills the delay lines, and the second starts with the loop's tail in
    // them and is recorded. x stays dry until both are done, so the passes hear the same input.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t k = 0; k < n; ++k) {
        const double in = x[k] * 0.2;
        double acc = 0;
        for (Comb& c : combs) {
          const double y = c.buf[c.i];
          // A one-pole low-pass in the feedback makes high frequencies die faster; low ones keep
          // about 0.8 per round.
          c.store = y * 0.72 + c.store * 0.28;
          c.buf[c.i] = in + c.store * 0.8;
          c.i = (c.i + 1) % c.buf.size();
          acc += y;
        }
        for (Pass& p : passes) {
          const double b = p.buf[p.i];
          const double y = -acc + b;
          p.buf[p.i] = acc + b * 0.5;
          p.i = (p.i + 1) % p.buf.size();
          acc = y;
        }
        if (pass == 1) out[k] = acc;
      }
    }
    for (size_t k = 0; k < n; ++k) x[k] = x[k] * (1 - wet * 0.3) + out[k] * wet;
  }
}

double peak_of(const std::vector<double>& v) {
  double p = 0;
  for (double x : v) p = std::max(p, std::abs(x));
  return p;
}

double rms_of(const std::vector<double>& v) {
  // An empty buffer would otherwise divide zero by zero.
  if (v.empty()) return 0;
  double s = 0;
  for (double x : v) s += x * x;
  return std::sqrt(s / static_cast<double>(v.size()));
}

}  // namespace mhtools::synth
