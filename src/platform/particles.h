#pragma once
// Effect parts of scene objects: particle systems, trails and the effect's
// own sounds (which play through the audio layer's effect source, outside
// the game's sound driver), plus the engine's uniform random numbers.
//
// All three advance in Scene::update(dt). They draw through the object's
// MeshRenderer of kind Particles or Trail, whose first material gives the
// shader, texture, colours and texture offset and scale.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio.h"
#include "platform/scene.h"

namespace plat {

// The engine's uniform random float in [0, 1) (one generator for the whole
// engine, apart from the game's own). seed_random() makes runs repeatable.
float random01();
// Uniform in [lo, hi].
float random_range(float lo, float hi);
void seed_random(uint64_t seed);

// A value drawn uniformly between min and max for each particle (a constant
// when they are equal).
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant converts
  MinMax(float lo, float hi) : min(lo), max(hi) {}
  float pick() const;
};

struct ParticleBurst {
  float time = 0;   // seconds into each cycle
  int count = 1;
};

enum class EmitShape { Point, Sphere, Hemisphere, Cone, Box, Circle };

// Limits on what a template may ask of one particle system; larger values are
// capped to them when a template is read.
inline constexpr int kMaxParticlesLimit = 10000;      // "max_particles"
inline constexpr int kMaxBurstCount = 10000;          // a burst's "count"
inline constexpr float kMaxRateOverTime = 10000.f;    // "rate_over_time", per second
inline constexpr size_t kMaxBursts = 256;             // bursts per system

// What a particle system does; template data.
struct ParticleSettings {
  float duration = 5;           // seconds of one emission cycle
  bool looping = true;          // cycles repeat
  float start_delay = 0;        // seconds after play() before the first cycle
  MinMax start_lifetime{5};
  MinMax start_speed{5};
  MinMax start_size{1};
  MinMax start_rotation{0};     // degrees
  Color start_color{1, 1, 1, 1};
  Color start_color2{1, 1, 1, 1};  // with random_color: each particle picks between the two
  bool random_color = false;
  glm::vec3 gravity{0, 0, 0};   // world units per second², world axes
  bool world_space = false;     // particles stay where they were emitted when the object moves
  float rate_over_time = 10;    // particles per second
  std::vector<ParticleBurst> bursts;
  int max_particles = 1000;
  EmitShape shape = EmitShape::Cone;
  float shape_radius = 1;       // sphere, hemisphere, cone and circle
  float shape_angle = 25;       // cone half angle, degrees
  glm::vec3 shape_box{1, 1, 1}; // box edge lengths
  // Over a particle's life its colour is multiplied by a blend from white to
  // end_color, its size by a blend from 1 to end_size.
  Color end_color{1, 1, 1, 1};
  float end_size = 1;
  float angular_velocity = 0;   // degrees per second
  bool play_on_awake = true;    // plays at the first update without a play() call
  // Flip-book over a particle's life: columns × rows cells, cycles times.
  int sheet_columns = 1, sheet_rows = 1;
  float sheet_cycles = 1;
};

struct Particle {
  glm::vec3 position{0, 0, 0};  // in the object's space, or the world's with world_space
  glm::vec3 velocity{0, 0, 0};
  float age = 0, lifetime = 1;
  float size = 1;               // current size (start size × size over life)
  float start_size = 1;
  float rotation = 0;           // degrees
  Color color{1, 1, 1, 1};      // current colour
  Color start_color{1, 1, 1, 1};
  int cell = 0;                 // flip-book cell
};

// A particle system. States: stopped (nothing emitted, time 0), playing,
// paused (everything frozen). A non-looping system stops emitting at the end
// of its cycle; its time stays at the duration while its particles die out.
class ParticleSystem {
 public:
  ParticleSettings settings;

  void play();                  // from stopped: starts (delay, then cycle 0); from paused: resumes
  // Freezes a playing system. A stopped one becomes paused at its start, so
  // that play() starts it later (and play_on_awake no longer does).
  void pause();
  // Stops emitting; with clear the live particles go too. Time goes to 0.
  void stop(bool clear = false);
  void clear();                 // removes the live particles only
  // Makes room, once the settings are read, for as many particles as the
  // settings can keep alive at once (bursts and rate over a lifetime, at
  // most max_particles), so that emitting does not grow the system.
  void reserve_for_settings();
  // Back to the state of a system just made with its settings: stopped, no
  // particles, not awake, at speed 1. Keeps the room it has (an effect
  // object taken again from a pool of spares).
  void reset();

  bool is_playing() const { return state_ == State::Playing; }
  bool is_paused() const { return state_ == State::Paused; }
  bool is_stopped() const { return state_ == State::Stopped; }
  // Live particles, or playing with more to come (looping or cycle not over).
  bool is_alive() const;
  // Playback time in seconds within the current cycle (0 during the start
  // delay; wraps to 0 at each new cycle of a looping system).
  float time() const { return time_; }
  // Multiplies the simulation speed (the "playback speed").
  float playback_speed = 1;

  // The start size: the constant, or the upper bound of a range.
  float start_size() const { return settings.start_size.max; }
  // Sets a constant start size.
  void set_start_size(float s) { settings.start_size = MinMax(s); }
  // Multiplies both bounds.
  void scale_start_size(float f) {
    settings.start_size.min *= f;
    settings.start_size.max *= f;
  }
  Color start_color() const { return settings.start_color; }
  void set_start_color(Color c) { settings.start_color = c; }

  const std::vector<Particle>& particles() const { return particles_; }
  size_t particle_count() const { return particles_.size(); }
  // Number of particles emitted since the last play from stopped.
  uint64_t emitted() const { return emitted_; }

  // One step of dt seconds (× playback_speed) with the object's world matrix.
  void update(float dt, const glm::mat4& world);
  // Scene::update plays the system on its first visit when play_on_awake is
  // set and nothing was asked of it before (play, pause or stop set this).
  bool awake = false;

 private:
  enum class State { Stopped, Playing, Paused };
  void restart();
  void emit(int n, const glm::mat4& world);
  State state_ = State::Stopped;
  float time_ = 0;
  float delay_left_ = 0;
  float emit_acc_ = 0;
  bool cycle_done_ = false;     // a non-looping system finished its cycle
  std::vector<bool> burst_done_;
  std::vector<Particle> particles_;
  uint64_t emitted_ = 0;
};

// A trail: the path the object's world position took over the last `time`
// seconds, drawn as a camera-facing band from start_width (newest) to
// end_width (oldest), coloured from start_color to end_color. The trail
// records only while its renderer is enabled and emitting is set.
class TrailRenderer {
 public:
  float time = 0.5f;
  float start_width = 0.2f, end_width = 0.f;
  Color start_color{1, 1, 1, 1}, end_color{1, 1, 1, 0};
  float min_vertex_distance = 0.05f;
  bool emitting = true;

  struct Point {
    glm::vec3 position;
    float age = 0;
  };
  const std::deque<Point>& points() const { return points_; }
  void clear() { points_.clear(); }
  // No points, emitting again (an effect object taken again from a pool).
  void reset() {
    points_.clear();
    emitting = true;
  }
  void update(float dt, glm::vec3 world_pos);

 private:
  std::deque<Point> points_;
};

// An effect's own audio source: a clip with a volume that plays at once or
// after a delay on the audio layer's effect source, at `volume` (the effect
// source's own volume is divided out, so the sound plays at exactly this
// volume where the back-end allows it).
class EffectSound {
 public:
  std::string clip_name;        // the resource the clip came from
  ClipRef clip;                 // nullptr: plays nothing (still counts as started)
  float volume = 1;
  bool loop = false;            // template data; one-shots do not loop
  bool play_on_awake = false;   // plays at the first update without a call

  void play() { play_delayed(0); }
  // Schedules the clip to start delay seconds from now (replacing a pending start).
  void play_delayed(float delay);
  void stop();
  // Never scheduled nor started, not awake (an effect object taken again
  // from a pool); the template data (clip, volume, loop) stays.
  void reset() {
    awake = false;
    pending_ = false;
    delay_ = 0;
    since_start_ = -1;
    starts_ = 0;
    last_volume_ = 0;
  }
  // Pending or sounding (sounding: started less than the clip's length ago).
  bool is_playing() const;
  bool pending() const { return pending_; }
  float delay_left() const { return delay_; }
  // Starts so far, and the volume of the last one.
  int starts() const { return starts_; }
  float last_volume() const { return last_volume_; }

  // Counts the delay down; starts the clip on audio (may be null) when due.
  void update(float dt, Audio* audio);
  // Scene::update plays the sound on its first visit when play_on_awake is
  // set and it was neither scheduled nor stopped before.
  bool awake = false;

 private:
  bool pending_ = false;
  float delay_ = 0;
  float since_start_ = -1;      // seconds since the last start, -1 = never
  int starts_ = 0;
  float last_volume_ = 0;
};

}  // namespace plat
