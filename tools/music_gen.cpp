/*
 * Composes looping pieces and short jingles by rule and returns them as interleaved 16-bit stereo
 * samples. For a piece, a table entry sets key, tempo, chords, voices and patterns; two melody
 * phrases are written over its two chord progressions, and a Composer then plays lead, chords,
 * bass and drums bar by bar into one Track. Reverb comes next and loudness last, because the gain
 * is measured on the finished mix. Phrases, note strengths and note seeds all draw from one
 * generator seeded by the piece's number, so an added, removed or moved draw changes everything
 * composed after it. Jingles skip the rules and play fixed note lists.
 */
#include "tools/music_gen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/synth.h"

namespace mhtools {
namespace {

using namespace synth;

// Semitones above the tonic for the seven steps of each scale. pitch_of indexes these with 0 to 6
// and adds the octaves itself, so each table needs exactly seven entries.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
constexpr int kMixolydian[7] = {0, 2, 4, 5, 7, 9, 10};

enum class Drums { Gentle, Rock, Heavy, Driving, Waltz, March, Pop, Sparse, Shuffle, Soft };
enum class Bass { Held, Pulse, Gallop, Waltz, March, RootFifth, Walking, Pedal };
enum class Density { Sparse, Medium, Dense };

// The recipe of one piece. The table below fills it by position, so a field moved here must be
// moved in each entry too. prog_a and prog_b must have the same length, because compose_music
// takes the bars of a section from prog_a alone and indexes both with it.
struct Mood {
  const char* name;
  double bpm;
  int beats;  // per bar: 3 or 4
  int root;   // MIDI note of the key's tonic
  const int* scale;
  // Degrees count from 0, the tonic: {0, 4, 5, 3} in a major key is the chords I, V, vi, IV.
  std::vector<int> prog_a, prog_b;  // scale degrees of the chord roots, a bar each
  Instrument lead, pad, bass, arp;
  Drums drums;
  Bass bass_style;
  Density density;
  int bars;          // a whole number of sections
  double reverb;     // wet level
  double swing;      // 0 straight .. 0.33 shuffled eighths
  // Both ends are included. The title's 5 .. 13 on tonic 62 in major runs from note 71 to note 85.
  // The range should span at least an octave or so, to leave write_phrase a choice of chord tones
  // on strong beats.
  int lead_lo, lead_hi;  // melody range as scale steps above the tonic
};

// Sets the tone and envelope and leaves the other fields of Instrument, vibrato and pulse width
// among them, at their defaults; vib and with_pw fill those in on a copy.
Instrument voice(Wave w, Wave w2, double mix2, double detune, Adsr env, double cutoff, double cut_env, double gain) {
  Instrument i;
  i.wave = w;
  i.wave2 = w2;
  i.mix2 = mix2;
  i.detune = detune;
  i.env = env;
  i.cutoff = cutoff;
  i.cutoff_env = cut_env;
  i.gain = gain;
  return i;
}

Instrument vib(Instrument i, double hz, double depth) {
  i.vib_hz = hz;
  i.vib_depth = depth;
  return i;
}

// Instruments shared by the moods.
Instrument flute() { return vib(voice(Wave::Triangle, Wave::Sine, 0.5, 0, {0.04, 0.2, 0.8, 0.18}, 4200, 0.5, 0.55), 5.2, 0.15); }
Instrument square_lead() { return vib(voice(Wave::Pulse, Wave::Square, 0.3, 7, {0.01, 0.15, 0.6, 0.12}, 3200, 1.5, 0.35), 5.5, 0.12); }
Instrument brass() { return vib(voice(Wave::Saw, Wave::Saw, 0.8, 9, {0.05, 0.2, 0.75, 0.15}, 1800, 1.6, 0.3), 5, 0.1); }
Instrument strings() { return vib(voice(Wave::Saw, Wave::Saw, 1, 12, {0.25, 0.3, 0.8, 0.5}, 2400, 0.2, 0.24), 4.5, 0.08); }
Instrument bell() { return voice(Wave::Sine, Wave::Sine, 0.35, 0, {0.003, 0.8, 0.0, 0.6}, 6000, 0, 0.5); }
Instrument pad_soft() { return voice(Wave::Saw, Wave::Triangle, 1, 8, {0.4, 0.5, 0.8, 0.8}, 900, 0.3, 0.14); }
Instrument pad_organ() { return voice(Wave::Square, Wave::Sine, 0.8, 0, {0.08, 0.2, 0.85, 0.3}, 1400, 0, 0.11); }
Instrument pluck() { return voice(Wave::Pulse, Wave::Saw, 0.4, 5, {0.002, 0.25, 0.0, 0.1}, 2200, 2.5, 0.24); }
Instrument bass_round() { return voice(Wave::Triangle, Wave::Sine, 0.8, 0, {0.005, 0.3, 0.7, 0.08}, 700, 0.8, 0.4); }
Instrument bass_saw() { return voice(Wave::Saw, Wave::Square, 0.5, 0, {0.003, 0.15, 0.6, 0.06}, 520, 2.5, 0.32); }
Instrument bass_deep() { return voice(Wave::Sine, Wave::Triangle, 0.4, 0, {0.02, 0.4, 0.8, 0.2}, 400, 0.2, 0.45); }

Instrument with_pw(Instrument i, double pw) {
  i.pulse_width = pw;
  return i;
}

// The position in this table is the piece number that music_mood_name and compose_music take, and
// it also picks the random seed, so reordering entries changes the music as well as the names. The
// table must hold at least kMusicCount entries. It is built once, on the first call, and lives
// until the program ends, which lets a Composer keep a reference into it.
const std::vector<Mood>& moods() {
  static const std::vector<Mood> m = [] {
    std::vector<Mood> v;
    // title: broad and hopeful, strings over soft pad, gentle drums
    v.push_back({"title", 84, 4, 62, kMajor, {0, 4, 5, 3}, {3, 4, 2, 5}, strings(), pad_soft(), bass_deep(), bell(),
                 Drums::Gentle, Bass::Held, Density::Sparse, 32, 0.45, 0, 5, 13});
    // battle: driving minor, bright saw lead, pulsing bass
    v.push_back({"battle", 150, 4, 57, kHarmonic, {0, 5, 6, 4}, {3, 4, 0, 4}, brass(), pad_organ(), bass_saw(), pluck(),
                 Drums::Rock, Bass::Pulse, Density::Dense, 48, 0.2, 0, 4, 12});
    // boss battle: heavier, galloping bass
    v.push_back({"boss battle", 160, 4, 52, kHarmonic, {0, 1, 0, 4}, {5, 3, 4, 4}, with_pw(square_lead(), 0.3),
                 strings(), bass_saw(), pluck(), Drums::Heavy, Bass::Gallop, Density::Dense, 48, 0.2, 0, 5, 13});
    // the last boss: fastest, darkest
    v.push_back({"final battle", 172, 4, 58, kHarmonic, {0, 0, 5, 4}, {1, 4, 5, 6}, brass(), pad_organ(), bass_saw(),
                 pluck(), Drums::Driving, Bass::Pulse, Density::Dense, 56, 0.25, 0, 3, 12});
    // town: a light waltz
    v.push_back({"town", 108, 3, 65, kMajor, {0, 3, 4, 0}, {5, 1, 4, 0}, flute(), pad_soft(), bass_round(), pluck(),
                 Drums::Waltz, Bass::Waltz, Density::Medium, 48, 0.3, 0, 4, 12});
    // world map: a march that travels
    v.push_back({"world map", 100, 4, 55, kMixolydian, {0, 3, 0, 6}, {5, 3, 1, 4}, brass(), strings(), bass_round(),
                 bell(), Drums::March, Bass::March, Density::Medium, 32, 0.35, 0, 4, 12});
    // field: walking pace, bright pulse lead
    v.push_back({"field", 120, 4, 60, kMajor, {0, 5, 3, 4}, {1, 4, 2, 5}, with_pw(square_lead(), 0.25), pad_soft(),
                 bass_round(), pluck(), Drums::Pop, Bass::RootFifth, Density::Medium, 40, 0.3, 0, 4, 12});
    // dungeon: slow, dark and sparse
    v.push_back({"dungeon", 76, 4, 50, kDorian, {0, 0, 5, 6}, {3, 3, 4, 4}, flute(), pad_organ(), bass_deep(), bell(),
                 Drums::Sparse, Bass::Pedal, Density::Sparse, 24, 0.55, 0, 2, 10});
    // staff roll: warm and unhurried, eight-bar progressions
    v.push_back({"staff roll", 92, 4, 63, kMajor, {0, 4, 5, 2, 3, 0, 3, 4}, {5, 2, 3, 0, 1, 4, 0, 4}, strings(),
                 pad_soft(), bass_round(), bell(), Drums::Soft, Bass::Held, Density::Medium, 32, 0.45, 0, 5, 14});
    // lottery and shop: bouncy shuffle
    v.push_back({"lottery and shop", 132, 4, 58, kMajor, {0, 5, 1, 4}, {3, 4, 2, 5}, square_lead(), pad_organ(),
                 bass_round(), pluck(), Drums::Shuffle, Bass::Walking, Density::Dense, 40, 0.2, 0.3, 4, 12});
    return v;
  }();
  return m;
}

// Holding a scale step instead of a pitch lets vary move a note and still stay in the key;
// pitch_of turns it into a MIDI note only when it is played.
struct Note {
  double start;  // in beats from the phrase's start
  double len;    // beats
  int step;      // scale step above the tonic
};

// C++ division rounds towards zero, so steps below the tonic need their own octave formula and a
// remainder brought back into 0 .. 6. Step -1 gives octave -1 and index 6, which in major is root
// - 12 + 11, one semitone under the tonic; step -7 gives octave -1 and index 0.
int pitch_of(const Mood& m, int step) {
  const int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
  return m.root + 12 * oct + m.scale[((step % 7) + 7) % 7];
}

// A triad is the root and the steps 2 and 4 above it, in whatever octave. On root 4, step 8 is 4
// above and belongs; step 10 is 6 above, even but past the limit, and does not.
bool in_chord(int step, int chord_root) { return (((step - chord_root) % 7) + 7) % 7 % 2 == 0 && (((step - chord_root) % 7) + 7) % 7 <= 4; }

// A bar's rhythm in eighths: {start, length} pairs.
using Rhythm = std::vector<std::pair<int, int>>;

// The lengths in each pattern add up to a full bar, 8 eighths in four beats or 6 in three, so bars
// join without gaps or overlaps. A three-beat mood gets the waltz patterns whatever its density.
const std::vector<Rhythm>& rhythms(int beats, Density d) {
  static const std::vector<Rhythm> sparse4{{{0, 4}, {4, 4}}, {{0, 6}, {6, 2}}, {{0, 3}, {3, 3}, {6, 2}}, {{0, 8}}};
  static const std::vector<Rhythm> medium4{{{0, 2}, {2, 2}, {4, 3}, {7, 1}}, {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
                                           {{0, 2}, {2, 1}, {3, 1}, {4, 4}}, {{0, 4}, {4, 2}, {6, 2}}};
  static const std::vector<Rhythm> dense4{{{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
                                          {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
                                          {{0, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 2}},
                                          {{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 2}}};
  static const std::vector<Rhythm> waltz{{{0, 2}, {2, 2}, {4, 2}}, {{0, 3}, {3, 1}, {4, 2}}, {{0, 4}, {4, 2}},
                                         {{0, 2}, {2, 1}, {3, 1}, {4, 2}}};
  if (beats == 3) return waltz;
  return d == Density::Sparse ? sparse4 : d == Density::Medium ? medium4 : dense4;
}

// A phrase of melody over the given chords.
std::vector<Note> write_phrase(const Mood& m, const std::vector<int>& chords, Rng& rng) {
  std::vector<Note> out;
  // The line starts in the middle of the range and `step` carries over from bar to bar, so each
  // note is chosen relative to the one before.
  int step = (m.lead_lo + m.lead_hi) / 2;
  const auto& rs = rhythms(m.beats, m.density);
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int chord = chords[bar];
    const bool last = bar + 1 == chords.size();
    Rhythm r = rs[static_cast<size_t>(rng.below(static_cast<int>(rs.size())))];
    // The last bar always closes with one short note and one long one. The long note starts on
    // eighth 2, which is not a strong place, so the test below names the phrase's final note
    // separately.
    if (last) r = m.beats == 3 ? Rhythm{{0, 2}, {2, 4}} : Rhythm{{0, 2}, {2, 6}};
    for (size_t k = 0; k < r.size(); ++k) {
      const bool strong = r[k].first % 4 == 0 || r[k].first == 0;
      if (strong || (last && k + 1 == r.size())) {
        // The nearest chord tone, up or down as the line wants.
        int best = step, dist = 99;
        // Each chord tone in range costs its distance from the current step, one more if it is
        // that same step, and a random 0 or 1 that varies close choices. From step 7, a chord tone
        // at 5 costs 2 or 3 and staying costs 1 or 2. The strict comparison gives ties to the
        // lower step.
        for (int s = m.lead_lo; s <= m.lead_hi; ++s)
          if (in_chord(s, chord)) {
            int d = std::abs(s - step) + (s == step ? 1 : 0) + rng.below(2);
            if (d < dist) dist = d, best = s;
          }
        step = best;
        if (last && k + 1 == r.size())
          while (((step - chord) % 7 + 7) % 7 != 0) --step;  // the phrase ends on the chord's root
      } else {
        // Weak notes walk freely through the scale: six of the eleven moves are single steps, four
        // are leaps of 2 or 3, and one repeats the note. The count passed to rng.below must match
        // the length of this list.
        static constexpr int kMoves[] = {1, -1, 1, -1, 2, -2, 1, -1, 3, -3, 0};
        step += kMoves[rng.below(11)];
      }
      step = std::clamp(step, m.lead_lo, m.lead_hi);
      // Eighths become beats here: in bar 1 of a four-beat piece, the pair {7, 1} starts at 4 +
      // 3.5 = 7.5 and lasts 0.5.
      out.push_back({static_cast<double>(bar * m.beats) + r[k].first / 2.0, r[k].second / 2.0, step});
    }
  }
  return out;
}

// The phrase again, some notes moved a step: how a repeat is varied.
std::vector<Note> vary(const Mood& m, std::vector<Note> p, Rng& rng, double amount) {
  // The last two notes are never moved, which keeps the phrase's ending. Writing i + 2 < size
  // rather than i < size - 2 matters for phrases under two notes, where the unsigned subtraction
  // would wrap round. The phrase comes in by value, so the caller's stays as it was.
  for (size_t i = 0; i + 2 < p.size(); ++i)
    if (rng.uni() < amount) p[i].step = std::clamp(p[i].step + (rng.below(2) ? 1 : -1), m.lead_lo, m.lead_hi);
  return p;
}

struct Composer {
  const Mood& m;
  Track t;
  double beat_sec;
  Rng rng;
  Composer(const Mood& mood, size_t frames, uint32_t seed)
      : m(mood), t(frames), beat_sec(60.0 / mood.bpm), rng(seed) {}

  // Turns a beat counted from the start of the piece into a sample frame. With swing 0.3, beat 2.5
  // is played at 2.65, about 68 ms late at 132 bpm. Only positions half-way through a beat move;
  // other sixteenths stay, and the small tolerance absorbs rounding in the sums that lead here.
  size_t frame(double beat) const {
    // Swing delays every off-beat eighth.
    double whole = std::floor(beat);
    double frac = beat - whole;
    if (m.swing > 0 && std::abs(frac - 0.5) < 1e-6) frac += m.swing / 2;
    return static_cast<size_t>(std::lround((whole + frac) * beat_sec * kRate));
  }
  double vel() { return 0.85 + 0.15 * rng.uni(); }
  uint32_t seed() { return rng.next(); }

  // Notes sound for 92 percent of their written length, leaving a small gap so that repeated
  // pitches are heard as separate notes.
  void melody(const std::vector<Note>& p, double at_beat, const Instrument& ins, int octave, double level, double pan) {
    for (const Note& n : p)
      play_note(t, ins, frame(at_beat + n.start), n.len * beat_sec * 0.92, pitch_of(m, n.step) + 12 * octave,
                level * vel(), pan, seed());
  }

  void chord(int degree, double at_beat, double beats, const Instrument& ins, double level, bool arpeggio) {
    std::vector<int> notes;
    // Each chord tone is moved by octaves into 55 .. 69, so neighbouring chords lie close together
    // instead of jumping with their roots. The window is wider than an octave, so the second loop
    // cannot undo the first. The title's degree 4 gives 69, 73 and 76, which become 69, 61 and 64.
    for (int k : {0, 2, 4}) {
      int p = pitch_of(m, degree + k);
      while (p > 69) p -= 12;
      while (p < 55) p += 12;
      notes.push_back(p);
    }
    if (!arpeggio) {
      double pan = -0.4;
      for (int p : notes) {
        play_note(t, ins, frame(at_beat), beats * beat_sec, p, level, pan, seed());
        pan += 0.4;
      }
      return;
    }
    // Folding can leave the tones out of order, so they are sorted before being played as a rising
    // and falling figure. The lowest tone an octave up is the fourth note that index 3 of kOrder
    // needs.
    std::sort(notes.begin(), notes.end());
    notes.push_back(notes[0] + 12);
    // Two notes to a beat: a four-beat bar plays the indices 0, 1, 2, 3, 2, 1, 0, 1, and the next
    // bar starts again from 0.
    const int steps = static_cast<int>(beats * 2);
    for (int s = 0; s < steps; ++s) {
      static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
      play_note(t, ins, frame(at_beat + s / 2.0), beat_sec * 0.45, notes[static_cast<size_t>(kOrder[s % 6])] + 12,
                level * vel(), (s % 2 ? 0.5 : -0.5), seed());
    }
  }

  void bass(int degree, double at, int next_degree) {
    // The bass lies two octaves under the scale's pitch and is lifted one octave when that falls
    // below note 36. In the boss battle, degree 0 is 52 - 24 = 28 and becomes 40, while degree 5
    // is exactly 36 and stays.
    const int root = pitch_of(m, degree) - 24 + (pitch_of(m, degree) - 24 < 36 ? 12 : 0);
    const int fifth = root + 7;
    const Instrument& b = m.bass;
    const double bs = beat_sec;
    auto n = [&](double beat, double len, int p, double v) { play_note(t, b, frame(at + beat), len * bs, p, v, 0, seed()); };
    switch (m.bass_style) {
      case Bass::Held: n(0, m.beats * 0.95, root, 0.8); break;
      // The pedal holds the tonic whatever the chord is, and without the lift: 50 - 24 = 26 in the
      // dungeon.
      case Bass::Pedal: n(0, m.beats * 0.95, pitch_of(m, 0) - 24, 0.8); break;
      case Bass::Pulse:
        // Eighths with the on-beats stronger; e == 6 is the start of the fourth beat, where the
        // note jumps up an octave.
        for (int e = 0; e < m.beats * 2; ++e) n(e / 2.0, 0.4, e == 6 ? root + 12 : root, e % 2 ? 0.6 : 0.8);
        break;
      case Bass::Gallop:
        // An eighth and two sixteenths on each beat. The bar's very last sixteenth goes to the
        // fifth, which leads into the next bar.
        for (int b2 = 0; b2 < m.beats; ++b2) {
          n(b2, 0.4, root, 0.8);
          n(b2 + 0.5, 0.2, root, 0.6);
          n(b2 + 0.75, 0.2, b2 == m.beats - 1 ? fifth : root, 0.6);
        }
        break;
      case Bass::Waltz:
        n(0, 0.9, root, 0.85);
        n(2, 0.9, fifth - 12, 0.6);
        break;
      // This pattern, RootFifth and Walking place a note on beat 3, counted from 0, so they suit
      // only moods with four beats in a bar.
      case Bass::March:
        n(0, 0.9, root, 0.85);
        n(1, 0.45, root, 0.6);
        n(2, 0.9, fifth - 12, 0.75);
        n(3, 0.45, root + 12, 0.55);
        break;
      case Bass::RootFifth:
        n(0, 1.4, root, 0.85);
        n(1.5, 0.45, root, 0.6);
        n(2, 0.9, fifth, 0.7);
        n(3, 0.9, root + 12, 0.6);
        break;
      case Bass::Walking: {
        // The next chord's root gets the same octave rule as this one, so the last beat can land a
        // semitone beside the note that will really follow. Lottery, degree 0 to 5: root 46, then
        // 50 and 53, then 44, because the next root 43 is lower and is approached from above.
        const int next = pitch_of(m, next_degree) - 24 + (pitch_of(m, next_degree) - 24 < 36 ? 12 : 0);
        n(0, 0.9, root, 0.85);
        // The chord's third takes the same lift of 0 or 12 that the root got, which keeps it above
        // the root.
        n(1, 0.9, pitch_of(m, degree + 2) - 24 + (root - (pitch_of(m, degree) - 24)), 0.65);
        n(2, 0.9, fifth, 0.75);
        n(3, 0.9, next + (next > root ? -1 : 1), 0.65);  // a step into the next chord
        break;
      }
    }
  }

  void drums(double at, bool fill, bool crash, bool busy) {
    const int sixteenths = m.beats * 4;
    // `s` counts sixteenths from the start of the bar. Going through frame() gives the drums the
    // same swing as the notes: slots 2, 6, 10 and 14 are the off-beat eighths.
    auto d = [&](Drum k, int s, double v, double pan = 0, double tune = 1) {
      play_drum(t, k, frame(at + s / 4.0), v * vel(), pan, seed(), tune);
    };
    if (crash) d(Drum::Crash, 0, 0.5, 0.3);
    switch (m.drums) {
      case Drums::Gentle:
        d(Drum::Kick, 0, 0.5);
        for (int s = 0; s < sixteenths; s += 2) d(Drum::Shaker, s, s % 4 ? 0.25 : 0.4, 0.35);
        if (busy) d(Drum::Clap, 8, 0.25, -0.1);
        break;
      case Drums::Soft:
        d(Drum::Kick, 0, 0.5);
        d(Drum::Kick, 10, 0.3);
        if (busy) d(Drum::Snare, 8, 0.25, -0.1);
        for (int s = 0; s < sixteenths; s += 4) d(Drum::Hat, s + 2, 0.25, 0.3);
        break;
      case Drums::Rock:
      case Drums::Driving:
        d(Drum::Kick, 0, 0.9);
        d(Drum::Kick, 8, 0.8);
        // Rock and Driving share this pattern; Driving always has the extra kick and plays its
        // hats on every sixteenth, where Rock plays every second one.
        if (busy || m.drums == Drums::Driving) d(Drum::Kick, 10, 0.6);
        d(Drum::Snare, 4, 0.7, -0.1);
        d(Drum::Snare, 12, 0.75, -0.1);
        for (int s = 0; s < sixteenths; s += (m.drums == Drums::Driving ? 1 : 2))
          d(Drum::Hat, s, s % 4 ? 0.3 : 0.5, 0.4);
        break;
      case Drums::Heavy:
        for (int s : {0, 3, 6, 8, 11, 14}) d(Drum::Kick, s, 0.85);
        d(Drum::Snare, 4, 0.75, -0.1);
        d(Drum::Snare, 12, 0.8, -0.1);
        for (int s = 0; s < sixteenths; s += 2) d(Drum::Hat, s, 0.35, 0.4);
        if (busy) d(Drum::OpenHat, 14, 0.3, 0.4);
        break;
      case Drums::Waltz:
        d(Drum::Kick, 0, 0.55);
        d(Drum::Shaker, 4, 0.35, 0.3);
        d(Drum::Shaker, 8, 0.35, 0.3);
        if (busy) d(Drum::Shaker, 10, 0.2, 0.3);
        break;
      case Drums::March:
        d(Drum::Kick, 0, 0.7);
        d(Drum::Kick, 8, 0.6);
        d(Drum::Snare, 4, 0.45, -0.2);
        d(Drum::Snare, 12, 0.45, -0.2);
        d(Drum::Snare, 14, 0.25, -0.2);
        d(Drum::Snare, 15, 0.25, -0.2);
        d(Drum::Tom, 6, 0.35, 0.3);
        break;
      case Drums::Pop:
        d(Drum::Kick, 0, 0.7);
        d(Drum::Kick, 6, 0.5);
        d(Drum::Kick, 8, 0.6);
        d(Drum::Clap, 4, 0.45, -0.1);
        d(Drum::Clap, 12, 0.45, -0.1);
        for (int s = 0; s < sixteenths; s += 2) d(Drum::Hat, s, 0.28, 0.35);
        break;
      case Drums::Sparse:
        d(Drum::Tom, 0, 0.55, 0, 0.7);
        if (busy) d(Drum::Tom, 12, 0.35, 0.3, 0.9);
        d(Drum::Shaker, 8, 0.15, -0.3);
        break;
      case Drums::Shuffle:
        d(Drum::Kick, 0, 0.7);
        d(Drum::Kick, 8, 0.6);
        d(Drum::Snare, 4, 0.5, -0.1);
        d(Drum::Snare, 12, 0.5, -0.1);
        for (int b = 0; b < m.beats; ++b) {
          d(Drum::Hat, b * 4, 0.35, 0.35);
          play_drum(t, Drum::Hat, frame(at + b + 0.5), 0.25 * vel(), 0.35, seed());
        }
        break;
    }
    // The fill is laid over the bar's normal pattern on its last four sixteenths. The toms move in
    // pan from 0.5 to -0.4 and in tune from 1.4 to 1.04. The two quietest styles never get one.
    if (fill && m.drums != Drums::Sparse && m.drums != Drums::Gentle)
      for (int s = sixteenths - 4; s < sixteenths; ++s) d(Drum::Tom, s, 0.45, 0.5 - 0.3 * (s % 4), 1.4 - 0.12 * (s % 4));
  }
};

}  // namespace

std::string music_mood_name(int k) {
  if (k < 0 || k >= kMusicCount) return {};
  return moods()[static_cast<size_t>(k)].name;
}

std::vector<int16_t> to_pcm_at_loudness(const std::vector<double>& v, double rms_target) {
  const double rms = rms_of(v), peak = peak_of(v);
  double g = rms > 0 ? rms_target / rms : 1;
  if (peak * g > 0.89) g = 0.89 / peak;
  std::vector<int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(v[i] * g, -1.0, 1.0) * 32767));
  return out;
}

namespace {
// Left and right are measured together as one list and get the same gain, so the stereo balance
// survives.
std::vector<int16_t> interleave(const Track& t) {
  std::vector<double> v(t.frames() * 2);
  for (size_t i = 0; i < t.frames(); ++i) {
    v[2 * i] = t.l[i];
    v[2 * i + 1] = t.r[i];
  }
  return to_pcm_at_loudness(v);
}
}  // namespace

std::vector<int16_t> compose_music(int k) {
  if (k < 0 || k >= kMusicCount) return {};
  const Mood& m = moods()[static_cast<size_t>(k)];
  const double beat_sec = 60.0 / m.bpm;
  // The length is exactly the written bars, with no tail added, so that the end can meet the start
  // again: battle has 48 * 4 beats of 0.4 s, or 76.8 s.
  const size_t frames = static_cast<size_t>(std::lround(m.bars * m.beats * beat_sec * kRate));
  Composer c(m, frames, 1000u + static_cast<uint32_t>(k) * 77u);
  // The form: cycles of A A B A; each cycle varies the phrases, and the
  // sections add and drop voices so the piece keeps moving.
  const int sec_bars = static_cast<int>(m.prog_a.size());
  // The division must come out even, or the bars left over at the end would stay empty. A piece
  // may stop inside a cycle: final battle has 56 / 4 = 14 sections, three full cycles and two more
  // A sections.
  const int sections = m.bars / sec_bars;
  std::vector<Note> a = write_phrase(m, m.prog_a, c.rng);
  std::vector<Note> b = write_phrase(m, m.prog_b, c.rng);
  for (int s = 0; s < sections; ++s) {
    // `pos` 0, 1, 2 and 3 stand for A, A, B and A within the cycle.
    const int cycle = s / 4, pos = s % 4;
    const bool is_b = pos == 2;
    const std::vector<int>& prog = is_b ? m.prog_b : m.prog_a;
    const double at = static_cast<double>(s * sec_bars * m.beats);
    // The lead: the phrase, varied more on each cycle; the first A of the
    // first cycle is left to the harmony and a quieter counter-line.
    std::vector<Note> phrase = vary(m, is_b ? b : a, c.rng, 0.12 * cycle + (pos == 3 ? 0.15 : 0));
    // In odd cycles the second A is varied afresh and more strongly. Variations always start from
    // the stored phrase and never from an earlier variation, so the tune does not drift away over
    // a long piece.
    if (pos == 1 && cycle % 2 == 1) phrase = vary(m, a, c.rng, 0.35);
    if (s == 0)
      c.melody(phrase, at, m.arp, 0, 0.5, 0.3);
    else
      c.melody(phrase, at, m.lead, (cycle % 2 == 1 && pos == 3) ? 1 : 0, 0.9, -0.1);
    for (int bar = 0; bar < sec_bars; ++bar) {
      const double bat = at + bar * m.beats;
      const int deg = prog[static_cast<size_t>(bar)];
      // The coming chord is needed by the walking bass. At the end of a section it is the first
      // chord of the next one: B after the second A, otherwise A.
      const int next = bar + 1 < sec_bars ? prog[static_cast<size_t>(bar + 1)]
                                          : ((pos + 1) % 4 == 2 ? m.prog_b[0] : m.prog_a[0]);
      c.chord(deg, bat, m.beats, m.pad, 0.55, false);
      // The arpeggio joins in B, and in odd cycles in every section but the first, so the texture
      // thickens and thins out again.
      if (is_b || (cycle % 2 == 1 && pos != 0)) c.chord(deg, bat, m.beats, m.arp, 0.35, true);
      c.bass(deg, bat, next);
      // Fills lead into B and into a new cycle; the crash below marks a cycle's first bar.
      const bool fill = bar + 1 == sec_bars && (pos == 1 || pos == 3);
      c.drums(bat, fill, bar == 0 && pos == 0, is_b || pos == 3);
    }
  }
  // Reverb runs once over the whole mix, after every voice has been added and before the loudness
  // is measured.
  loop_reverb(c.t, m.reverb);
  return interleave(c.t);
}

std::vector<int16_t> compose_jingle(int j) {
  if (j < 0 || j >= kJingleCount) return {};
  // Each jingle: a line of {beat, beats, MIDI note} over a closing chord, then
  // silence long enough for its reverb to die away.
  struct Line {
    double bpm;
    std::vector<std::array<double, 3>> notes;
    std::vector<int> chord;
    double chord_at, chord_len;
    Instrument lead;
    bool drums;
  };
  static const Line kLines[kJingleCount] = {
      // level up: a quick climb to a bright held chord
      {180, {{0, 0.5, 67}, {0.5, 0.5, 71}, {1, 0.5, 74}, {1.5, 0.5, 79}, {2, 2, 83}}, {67, 71, 74, 79}, 2, 2.2,
       square_lead(), false},
      // item found: a short rising call and a bell
      {160, {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 2, 84}}, {72, 76, 79}, 1.5, 2, bell(), false},
      // victory: a fanfare with a triplet pickup and a drum roll
      {140, {{0, 1.0 / 3, 65}, {1.0 / 3, 1.0 / 3, 65}, {2.0 / 3, 1.0 / 3, 65}, {1, 1, 70}, {2, 0.5, 69}, {2.5, 0.5, 70},
             {3, 2, 74}},
       {58, 62, 65, 70}, 3, 2, brass(), true},
      // defeat: a slow fall in minor
      {70, {{0, 0.75, 69}, {0.75, 0.75, 67}, {1.5, 0.75, 64}, {2.25, 1.5, 62}}, {50, 53, 57}, 2.25, 1.5, flute(), false},
  };
  const Line& l = kLines[j];
  const double beat = 60.0 / l.bpm;
  // The later of the closing chord and the final melody note sets the end, so the note that ends
  // last must be last in the list. Level up ends at beat 4.2, which at 180 bpm is 1.4 s, or 2.5 s
  // with the 1.1 s tail.
  const double end = std::max(l.chord_at + l.chord_len, l.notes.back()[0] + l.notes.back()[1]);
  const size_t frames = static_cast<size_t>((end * beat + 1.1) * kRate);
  Track t(frames);
  Rng rng(900u + static_cast<uint32_t>(j));
  auto at = [&](double b) { return static_cast<size_t>(b * beat * kRate); };
  for (const auto& n : l.notes) play_note(t, l.lead, at(n[0]), n[1] * beat * 0.95, n[2], 0.9, -0.15, rng.next());
  // The chord's notes are spread from left to right; four of them lie at -0.5, -0.17, 0.16 and
  // 0.49.
  double pan = -0.5;
  for (int p : l.chord) {
    play_note(t, pad_soft(), at(l.chord_at), l.chord_len * beat, p, 0.6, pan, rng.next());
    pan += 0.33;
  }
  // The bass doubles the chord's first note an octave down, so that note should be its root.
  play_note(t, bass_round(), at(l.chord_at), l.chord_len * beat, l.chord[0] - 12, 0.6, 0, rng.next());
  if (l.drums) {
    // Twelve sixteenths fill beats 0 to 2.75 and grow from 0.25 to 0.69. The crash and kick then
    // fall on beat 3, a fixed place that has to agree with the line's chord_at.
    for (int s = 0; s < 12; ++s) play_drum(t, Drum::Snare, at(s / 4.0), 0.25 + 0.04 * s, -0.1, rng.next());
    play_drum(t, Drum::Crash, at(3), 0.6, 0.3, rng.next());
    play_drum(t, Drum::Kick, at(3), 0.9, 0, rng.next());
  }
  loop_reverb(t, 0.35);
  return interleave(t);
}

}  // namespace mhtools
