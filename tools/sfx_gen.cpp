#include "tools/sfx_gen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/music_gen.h"
#include "tools/synth.h"

namespace mhtools {
namespace {

using synth::kRate;
using synth::Wave;

// One layer of an effect. Times in seconds, pitches in Hz.
struct Layer {
  Wave wave = Wave::Square;
  double hz = 440;
  double slide = 0;       // pitch change in octaves per second
  double delay = 0;       // start after the effect's start
  double attack = 0.002;  // volume: rise, hold at full, fall (squared) to 0
  double hold = 0.05;
  double decay = 0.1;
  double vib_hz = 0, vib_depth = 0;  // vibrato, semitones
  double jump_at = 0, jump = 1;      // pitch multiplied by `jump` from `jump_at`
  double repeat = 0;                 // the pitch slide starts again every `repeat`
  double cutoff = 12000;             // low-pass, Hz, and its slide in octaves per second
  double cutoff_slide = 0;
  double q = 0.7;
  double highpass = 20;  // one-pole high-pass, Hz
  double duty = 0.5;     // pulse width
  double gain = 1;
};

struct Effect {
  const char* meaning;
  std::vector<Layer> layers;
};

// The effects, in row order.
const std::vector<Effect>& effects() {
  static const std::vector<Effect> v = [] {
    std::vector<Effect> e;
    auto L = [](Wave w, double hz, double slide, double hold, double decay) {
      Layer l;
      l.wave = w;
      l.hz = hz;
      l.slide = slide;
      l.hold = hold;
      l.decay = decay;
      return l;
    };
    auto lp = [](Layer l, double cut, double slide, double q = 0.7) {
      l.cutoff = cut;
      l.cutoff_slide = slide;
      l.q = q;
      return l;
    };
    auto at = [](Layer l, double delay) {
      l.delay = delay;
      return l;
    };
    auto g = [](Layer l, double gain) {
      l.gain = gain;
      return l;
    };
    auto vib = [](Layer l, double hz, double depth) {
      l.vib_hz = hz;
      l.vib_depth = depth;
      return l;
    };
    auto jump = [](Layer l, double t, double k) {
      l.jump_at = t;
      l.jump = k;
      return l;
    };
    auto rep = [](Layer l, double r) {
      l.repeat = r;
      return l;
    };
    auto hp = [](Layer l, double f) {
      l.highpass = f;
      return l;
    };
    // se_01 hit: a noise smack whose brightness falls fast, over a falling thump.
    e.push_back({"hit", {lp(L(Wave::Noise, 0, 0, 0.02, 0.12), 5000, -10), g(L(Wave::Sine, 180, -4, 0.03, 0.1), 0.9)}});
    // se_02 the party is hurt: a buzzy falling saw and a dull thud.
    e.push_back({"party hurt", {lp(L(Wave::Saw, 320, -3.5, 0.06, 0.16), 1800, -3), g(L(Wave::Sine, 110, -2, 0.04, 0.12), 0.9)}});
    // se_03 critical hit: a bright crack, a high ring and a heavier thump.
    e.push_back({"critical hit",
                 {hp(lp(L(Wave::Noise, 0, 0, 0.015, 0.08), 9000, -6), 1500), g(at(L(Wave::Square, 1400, -2, 0.02, 0.15), 0.01), 0.35),
                  g(L(Wave::Sine, 150, -3, 0.05, 0.2), 1)}});
    // se_04 heal: three rising sine steps with a gentle vibrato.
    e.push_back({"heal", {vib(jump(jump(L(Wave::Sine, 784, 0, 0.35, 0.25), 0.1, 1.26), 0.2, 1.19), 6, 0.2),
                          g(vib(at(L(Wave::Triangle, 1568, 0.5, 0.2, 0.3), 0.2), 7, 0.15), 0.4)}});
    // se_05 cancel: two falling blips.
    e.push_back({"cancel", {lp(jump(L(Wave::Square, 740, 0, 0.09, 0.04), 0.06, 0.75), 4000, 0)}});
    // se_06 a door: a low wobbling creak, then the thunk as it shuts.
    e.push_back({"door", {vib(lp(L(Wave::Saw, 95, 0.6, 0.25, 0.05), 900, 0, 2), 18, 1.5),
                          g(at(L(Wave::Sine, 90, -3, 0.03, 0.12), 0.3), 1), at(lp(L(Wave::Noise, 0, 0, 0.01, 0.06), 1200, 0), 0.3)}});
    // se_07 pushing an object: a low scraping rumble.
    e.push_back({"push", {lp(L(Wave::Noise, 0, 0, 0.25, 0.15), 420, 0.5, 1.5), g(vib(L(Wave::Triangle, 60, 0, 0.25, 0.15), 11, 1), 0.5)}});
    // se_08 a box opens: a short rising creak and a sparkle.
    e.push_back({"box opens", {vib(lp(L(Wave::Saw, 140, 1.2, 0.15, 0.05), 1200, 0, 2), 22, 1),
                               g(at(rep(L(Wave::Sine, 1760, 1, 0.25, 0.1), 0.06), 0.2), 0.5)}});
    // se_09 cursor move: a tiny high blip, the most frequent sound, kept soft.
    e.push_back({"cursor move", {lp(L(Wave::Square, 1320, 0, 0.015, 0.025), 5000, 0)}});
    // se_10 decide: two quick steps up a fifth.
    e.push_back({"decide", {lp(jump(L(Wave::Square, 880, 0, 0.09, 0.05), 0.05, 1.5), 6000, 0)}});
    // se_11 refused: a low buzz, twice.
    e.push_back({"refused", {lp(rep(jump(L(Wave::Saw, 140, 0, 0.2, 0.05), 0.1, 0.94), 0.1), 1500, 0), g(L(Wave::Square, 70, 0, 0.2, 0.05), 0.4)}});
    // se_12 fire magic: a roaring noise that opens and closes, with crackles.
    e.push_back({"fire magic", {lp(L(Wave::Noise, 0, 0, 0.35, 0.3), 500, 3, 1.2), hp(lp(rep(L(Wave::Noise, 0, 0, 0.01, 0.02), 0.07), 6000, 0), 2000),
                                g(L(Wave::Saw, 80, 0.5, 0.3, 0.3), 0.3)}});
    // se_13 ice magic: high glassy pings over a cold shimmer.
    e.push_back({"ice magic", {g(rep(L(Wave::Sine, 2637, -1, 0.5, 0.1), 0.08), 0.6), g(vib(L(Wave::Triangle, 1976, 0, 0.4, 0.2), 13, 0.4), 0.4)}});
    // se_14 jump or throw: a square sliding up.
    e.push_back({"jump", {lp(L(Wave::Square, 300, 6, 0.08, 0.08), 3000, 3)}});
    // se_15 thunder magic: a sharp crack and a long low rumble.
    e.push_back({"thunder magic", {hp(L(Wave::Noise, 0, 0, 0.03, 0.12), 2500), g(lp(at(L(Wave::Noise, 0, 0, 0.3, 0.4), 0.04), 300, -1, 1.5), 1.4)}});
    // se_16 the encounter: a rising swoosh and a two-tone alarm.
    e.push_back({"encounter", {lp(L(Wave::Noise, 0, 0, 0.3, 0.1), 300, 5, 2), g(at(rep(jump(L(Wave::Triangle, 660, 0, 0.36, 0.1), 0.06, 1.33), 0.12), 0.15), 0.8)}});
    // se_17 wind magic: a noise band sweeping up and back.
    e.push_back({"wind magic", {lp(vib(L(Wave::Noise, 0, 0, 0.4, 0.3), 0, 0), 700, 2.5, 3), g(vib(L(Wave::Sine, 500, 1, 0.4, 0.3), 3, 2), 0.2)}});
    // se_18 status cured: a bright rising arpeggio and a shimmer.
    e.push_back({"status cured", {jump(jump(L(Wave::Triangle, 1047, 0, 0.25, 0.2), 0.08, 1.26), 0.16, 1.19), g(vib(at(L(Wave::Sine, 2093, 0, 0.2, 0.2), 0.16), 9, 0.3), 0.5)}});
    // se_19 capture: a falling swirl, then the lock's click.
    e.push_back({"capture", {vib(L(Wave::Sine, 1200, -3, 0.35, 0.05), 14, 2), g(at(hp(L(Wave::Noise, 0, 0, 0.005, 0.03), 3000), 0.42), 1.2),
                             g(at(L(Wave::Square, 520, 0, 0.05, 0.1), 0.42), 0.5)}});
    // se_20 earth magic: a low rumble and heavy thumps.
    e.push_back({"earth magic", {lp(L(Wave::Noise, 0, 0, 0.4, 0.25), 220, 0, 1.5), g(rep(L(Wave::Sine, 70, -4, 0.55, 0.1), 0.22), 1)}});
    // se_21 light magic: a rising bell chord.
    e.push_back({"light magic", {vib(L(Wave::Sine, 1047, 0.3, 0.3, 0.3), 5, 0.1), g(at(L(Wave::Sine, 1319, 0.3, 0.25, 0.3), 0.07), 0.8),
                                 g(at(L(Wave::Sine, 1568, 0.3, 0.2, 0.3), 0.14), 0.7)}});
    // se_22 dark magic: a low detuned saw falling with a slow wobble.
    e.push_back({"dark magic", {lp(vib(L(Wave::Saw, 110, -1, 0.35, 0.3), 4, 1), 900, -1), g(lp(vib(L(Wave::Saw, 116, -1, 0.35, 0.3), 3, 1), 700, -1), 0.8)}});
    // se_23 a step: a short dull scuff.
    e.push_back({"step", {lp(L(Wave::Noise, 0, 0, 0.01, 0.05), 900, -4)}});
    // se_24 a miss: a whoosh passing by.
    e.push_back({"miss", {lp(L(Wave::Noise, 0, 0, 0.06, 0.12), 800, 8, 2.5)}});
    // se_25 money or a purchase: a bright two-step ring.
    e.push_back({"purchase", {jump(L(Wave::Pulse, 1175, 0, 0.1, 0.2), 0.06, 1.335), g(at(L(Wave::Sine, 3136, 0, 0.02, 0.15), 0.06), 0.3)}});
    // se_26 a step of a battle effect: a short pop.
    e.push_back({"effect step", {lp(L(Wave::Sine, 520, -6, 0.01, 0.05), 4000, 0), g(hp(L(Wave::Noise, 0, 0, 0.003, 0.015), 2000), 0.5)}});
    // se_27 water magic: bubbles, each a sine darting upward.
    e.push_back({"water magic", {rep(L(Wave::Sine, 400, 8, 0.45, 0.1), 0.055), g(lp(L(Wave::Noise, 0, 0, 0.4, 0.15), 1500, 0), 0.3)}});
    // se_28 running away: quick falling steps.
    e.push_back({"escape", {lp(rep(L(Wave::Square, 900, -5, 0.25, 0.08), 0.06), 3000, 0)}});
    return e;
  }();
  return v;
}

void render(const Layer& l, std::vector<double>& out, uint32_t seed) {
  synth::Osc o;
  o.wave = l.wave;
  o.width = l.duty;
  o.noise = synth::Rng(seed);
  synth::Svf f;
  double hp_state = 0, prev = 0;
  const double hp_k = std::exp(-2 * std::numbers::pi * l.highpass / kRate);
  const size_t from = static_cast<size_t>(l.delay * kRate);
  const size_t n = static_cast<size_t>((l.attack + l.hold + l.decay) * kRate);
  for (size_t i = 0; i < n && from + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tr = l.repeat > 0 ? std::fmod(t, l.repeat) : t;
    double hz = l.hz * std::pow(2.0, l.slide * tr);
    if (l.jump != 1 && t >= l.jump_at) hz *= l.jump;
    if (l.vib_depth > 0) hz *= std::pow(2.0, l.vib_depth * std::sin(2 * std::numbers::pi * l.vib_hz * t) / 12);
    double v = o.next(std::clamp(hz, 10.0, 18000.0));
    v = f.run(v, l.cutoff * std::pow(2.0, l.cutoff_slide * t), l.q);
    // high-pass: the input less its slow part
    hp_state = hp_k * (hp_state + v - prev);
    prev = v;
    v = l.highpass > 20 ? hp_state : v;
    double env;
    if (t < l.attack)
      env = t / l.attack;
    else if (t < l.attack + l.hold)
      env = 1;
    else {
      const double u = (t - l.attack - l.hold) / l.decay;
      env = (1 - u) * (1 - u);
    }
    out[from + i] += v * env * l.gain;
  }
}

}  // namespace

std::string effect_meaning(int e) {
  if (e < 0 || e >= kEffectRows) return {};
  return effects()[static_cast<size_t>(e)].meaning;
}

std::vector<int16_t> synth_effect(int e) {
  if (e < 0 || e >= kEffectRows) return {};
  const Effect& fx = effects()[static_cast<size_t>(e)];
  double len = 0;
  for (const Layer& l : fx.layers) len = std::max(len, l.delay + l.attack + l.hold + l.decay);
  std::vector<double> out(static_cast<size_t>(len * kRate) + 1, 0.0);
  uint32_t seed = 31u * static_cast<uint32_t>(e + 1);
  for (const Layer& l : fx.layers) render(l, out, seed++);
  // Effects sit a little under the music's loudness; the cursor, heard most
  // often, is quieter still.
  return to_pcm_at_loudness(out, e == 8 ? 0.09 : 0.14);
}

}  // namespace mhtools
