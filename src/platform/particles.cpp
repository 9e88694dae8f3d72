/*
 * Simulates particle emitters, distance-based trails and delayed one-shot sounds, each advanced by
 * calling its update with a time step. A particle system starts through play, which restarts its
 * clock and burst flags; update then ages the live particles, removes the expired ones and calls
 * emit for the bursts and rate that fall inside the step. Emission picks its values from one
 * process-wide random generator, so the order of draws affects all later ones. The updates treat a
 * negative or non-finite step as zero.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace plat {

// ---- random ------------------------------------------------------------------------

namespace {
// Must never be zero: xorshift maps zero to zero, and every later draw would then be 0.
uint64_t g_rng = 0x9E3779B97F4A7C15ull;
}

void seed_random(uint64_t seed) { g_rng = seed ? seed : 0x9E3779B97F4A7C15ull; }

float random01() {
  // xorshift64*: plenty for sparks and scatter.
  g_rng ^= g_rng >> 12;
  g_rng ^= g_rng << 25;
  g_rng ^= g_rng >> 27;
  const uint64_t r = g_rng * 0x2545F4914F6CDD1Dull;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
  // and 1 is never returned.
  return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

float random_range(float lo, float hi) { return lo + (hi - lo) * random01(); }

// Equal bounds use no random draw, so turning a constant into a range shifts the sequence for
// everything drawn afterwards.
float MinMax::pick() const { return min == max ? min : random_range(min, max); }

// ---- particle systems ------------------------------------------------------------

void ParticleSystem::play() {
  awake = true;
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  // Particles left by stop(false) survive this, because restart touches only the clock, burst
  // flags and counters.
  restart();
  state_ = State::Playing;
}

// Estimates the most particles alive at once. Looping with duration 1, lifetime 2.5, rate 10 and
// one burst of 20 gives 4 overlapping cycles, so 80 + 27 = 107, limited by max_particles.
void ParticleSystem::reserve_for_settings() {
  const ParticleSettings& s = settings;
  const double duration = std::max(1e-3f, s.duration);
  const double lifetime = std::max({1e-3f, s.start_lifetime.min, s.start_lifetime.max});
  // Cycles whose particles can be alive together.
  const double cycles = s.looping ? std::min(64.0, std::ceil(lifetime / duration) + 1) : 1.0;
  double per_cycle = 0;
  for (const ParticleBurst& b : s.bursts) per_cycle += std::max(0, b.count);
  const double rate = std::clamp(s.rate_over_time, 0.f, kMaxRateOverTime);
  const double from_rate = rate * (s.looping ? lifetime : std::min(duration, lifetime)) + 2;
  const double most = std::min<double>(std::clamp(s.max_particles, 0, kMaxParticlesLimit), per_cycle * cycles + from_rate);
  particles_.reserve(static_cast<size_t>(most));
  burst_done_.reserve(s.bursts.size());
}

void ParticleSystem::reset() {
  state_ = State::Stopped;
  time_ = 0;
  delay_left_ = 0;
  emit_acc_ = 0;
  cycle_done_ = false;
  burst_done_.clear();
  particles_.clear();
  emitted_ = 0;
  playback_speed = 1;
  awake = false;
}

void ParticleSystem::restart() {
  time_ = 0;
  delay_left_ = std::max(0.f, settings.start_delay);
  emit_acc_ = 0;
  cycle_done_ = false;
  burst_done_.assign(settings.bursts.size(), false);
  emitted_ = 0;
}

void ParticleSystem::pause() {
  awake = true;
  if (state_ == State::Stopped) {
    // Paused before it ever ran (a delayed effect): play() starts it then.
    restart();
    state_ = State::Paused;
    return;
  }
  if (state_ == State::Playing) state_ = State::Paused;
}

// Without clear_particles the live ones keep ageing in update until they expire, and is_alive
// stays true until then.
void ParticleSystem::stop(bool clear_particles) {
  awake = true;
  state_ = State::Stopped;
  time_ = 0;
  delay_left_ = 0;
  emit_acc_ = 0;
  if (clear_particles) particles_.clear();
}

void ParticleSystem::clear() { particles_.clear(); }

bool ParticleSystem::is_alive() const {
  if (!particles_.empty()) return true;
  if (state_ == State::Stopped) return false;
  // A paused system counts as alive too; a non-looping one ends once its cycle is done and its
  // last particle has gone.
  return settings.looping || !cycle_done_;
}

void ParticleSystem::emit(int n, const glm::mat4& world) {
  const ParticleSettings& s = settings;
  const int cap = std::clamp(s.max_particles, 0, kMaxParticlesLimit);
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < cap; ++i) {
    Particle p;
    glm::vec3 pos(0), dir(0, 0, 1);
    const float r = s.shape_radius;
    switch (s.shape) {
      case EmitShape::Point: break;
      case EmitShape::Sphere:
      case EmitShape::Hemisphere: {
        // A uniform z with a uniform angle spreads directions evenly over the sphere; picking two
        // uniform angles would crowd the poles.
        const float z = random_range(-1.f, 1.f);
        const float a = random_range(0.f, glm::two_pi<float>());
        const float k = std::sqrt(std::max(0.f, 1 - z * z));
        dir = glm::vec3(k * std::cos(a), k * std::sin(a), z);
        if (s.shape == EmitShape::Hemisphere) dir.z = std::fabs(dir.z);
        // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the volume.
        pos = dir * (r * std::cbrt(random01()));
        break;
      }
      case EmitShape::Cone: {
        const float a = random_range(0.f, glm::two_pi<float>());
        const float d = std::sqrt(random01());
        // The same d sets both offset and tilt, so particles at the centre go straight along z and
        // those at the rim lean by the full angle. With 30 degrees, d = 0.5 leans 15.
        const float spread = glm::radians(std::clamp(s.shape_angle, 0.f, 89.f)) * d;
        pos = glm::vec3(std::cos(a), std::sin(a), 0) * (r * d);
        dir = glm::vec3(std::cos(a) * std::sin(spread), std::sin(a) * std::sin(spread), std::cos(spread));
        break;
      }
      case EmitShape::Box:
        // dir keeps its default, so box particles leave along +z.
        pos = glm::vec3(random_range(-0.5f, 0.5f), random_range(-0.5f, 0.5f), random_range(-0.5f, 0.5f)) * s.shape_box;
        break;
      case EmitShape::Circle: {
        const float a = random_range(0.f, glm::two_pi<float>());
        const float d = std::sqrt(random01());
        dir = glm::vec3(std::cos(a), std::sin(a), 0);
        pos = dir * (r * d);
        break;
      }
    }
    glm::vec3 vel = dir * s.start_speed.pick();
    if (s.world_space) {
      pos = glm::vec3(world * glm::vec4(pos, 1.f));
      // w = 0 leaves out the translation, but the object's rotation and scale still apply to the
      // velocity.
      vel = glm::vec3(world * glm::vec4(vel, 0.f));
    }
    p.position = pos;
    p.velocity = vel;
    // The lower bound keeps the division by lifetime in update defined.
    p.lifetime = std::max(1e-3f, s.start_lifetime.pick());
    p.start_size = p.size = s.start_size.pick();
    p.rotation = s.start_rotation.pick();
    Color c = s.start_color;
    if (s.random_color) c = s.start_color + (s.start_color2 - s.start_color) * random01();
    p.start_color = p.color = c;
    particles_.push_back(p);
    ++emitted_;
  }
}

void ParticleSystem::update(float dt, const glm::mat4& world) {
  if (state_ == State::Paused) return;
  if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0;
  dt *= std::max(0.f, playback_speed);
  const ParticleSettings& s = settings;

  // Age and move the live particles.
  glm::vec3 gravity = s.gravity;
  if (!s.world_space) {
    // Gravity acts along the world axes; bring it into the object's space.
    const glm::mat3 m(world);
    const float det = glm::determinant(m);
    // A nearly flat matrix has no usable inverse, so gravity is then applied unconverted.
    if (std::fabs(det) > 1e-12f) gravity = glm::inverse(m) * gravity;
  }
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += s.angular_velocity * dt;
    const float f = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    // Computed from the start size each step, so nothing accumulates. end_size is a factor: start
    // 2, end 0.5, half-way through life gives 1.5.
    p.size = p.start_size * (1.f + (s.end_size - 1.f) * f);
    p.color = p.start_color * (Color(1.f) + (s.end_color - Color(1.f)) * f);
    const int cells = std::max(1, s.sheet_columns) * std::max(1, s.sheet_rows);
    p.cell = cells > 1 ? static_cast<int>(std::floor(f * s.sheet_cycles * static_cast<float>(cells))) % cells : 0;
  }
  // Expired particles go before emission, which frees room under the cap; new ones start at age 0
  // after this step's ageing.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (state_ != State::Playing || cycle_done_) return;
  if (delay_left_ > 0) {
    delay_left_ -= dt;
    if (delay_left_ > 0) return;
    // Time beyond the delay is still used: 0.1 left and a step of 0.25 leaves 0.15 to emit in.
    dt = -delay_left_;
    delay_left_ = 0;
  }
  const float duration = std::max(1e-3f, s.duration);
  float t0 = time_;
  float left = dt;
  // One pass per cycle the step covers.
  for (int guard = 0; guard < 64; ++guard) {
    // Cuts the step at the cycle's end. With duration 1, t0 = 0.75 and 0.5 left, this pass covers
    // 0.25 and the next cycle gets the other 0.25.
    const float t1 = std::min(duration, t0 + left);
    // Bursts whose time falls in (t0, t1] (or exactly 0 at a cycle's start).
    for (size_t b = 0; b < s.bursts.size() && b < burst_done_.size(); ++b) {
      if (burst_done_[b]) continue;
      const float bt = s.bursts[b].time;
      // The second case fires bursts at time 0, which the half-open interval would miss;
      // burst_done_ stops them repeating if time_ stays at 0.
      if (bt <= t1 && (bt > t0 || (bt <= t0 && t0 == 0.f))) {
        emit(s.bursts[b].count, world);
        burst_done_[b] = true;
      }
    }
    emit_acc_ += std::clamp(s.rate_over_time, 0.f, kMaxRateOverTime) * (t1 - t0);
    // A system never holds more than max_particles: more owed is dropped.
    emit_acc_ = std::min(emit_acc_, static_cast<float>(std::clamp(s.max_particles, 0, kMaxParticlesLimit)));
    const int n = static_cast<int>(emit_acc_);
    if (n > 0) {
      emit(n, world);
      // The fraction carries over: 1.5 owed emits one and keeps 0.5. The whole n is taken off even
      // if the cap cut emit short, so a full system builds no backlog.
      emit_acc_ -= static_cast<float>(n);
    }
    left -= t1 - t0;
    if (t1 < duration) {
      time_ = t1;
      return;
    }
    if (!s.looping) {
      time_ = duration;
      cycle_done_ = true;
      return;
    }
    // A new cycle.
    t0 = 0;
    time_ = 0;
    burst_done_.assign(s.bursts.size(), false);
    if (left <= 0) {
      // Bursts at time 0 of the new cycle fire on the next step.
      return;
    }
  }
}

// ---- trails ------------------------------------------------------------------------

void TrailRenderer::update(float dt, glm::vec3 world_pos) {
  if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0;
  // Points run from newest to oldest, so expiry can stop at the first one from the back that is
  // young enough.
  for (Point& p : points_) p.age += dt;
  while (!points_.empty() && points_.back().age > time) points_.pop_back();
  if (!emitting) return;
  if (points_.empty() || glm::length(points_.front().position - world_pos) >= min_vertex_distance) {
    points_.push_front(Point{world_pos, 0.f});
  } else {
    points_.front().position = world_pos;
  }
  // At most one point is added per update, so one removal holds the limit.
  if (points_.size() > 512) points_.pop_back();
}

// ---- effect sounds -----------------------------------------------------------------

void EffectSound::play_delayed(float delay) {
  pending_ = true;
  // Only schedules the sound; update starts it. A second call replaces the delay still waiting.
  delay_ = std::isfinite(delay) ? std::max(0.f, delay) : 0.f;
}

void EffectSound::stop() {
  awake = true;
  pending_ = false;
  delay_ = 0;
  // Negative means not started, which is_playing and update both test for.
  since_start_ = -1;
}

bool EffectSound::is_playing() const {
  if (pending_) return true;
  if (since_start_ < 0) return false;
  // Judged from elapsed time against the clip's length, without asking the audio system.
  return clip && since_start_ < clip->length;
}

void EffectSound::update(float dt, Audio* audio) {
  if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0;
  if (since_start_ >= 0) since_start_ += dt;
  if (!pending_) return;
  delay_ -= dt;
  if (delay_ > 1e-5f) return;  // frame times add up with rounding: a hair early is on time
  pending_ = false;
  delay_ = 0;
  since_start_ = 0;
  // The start is recorded even with no audio or clip, so timing runs the same without sound.
  ++starts_;
  last_volume_ = std::clamp(volume, 0.f, 1.f);
  if (audio && clip && last_volume_ > 0) {
    AudioSource& fx = audio->effects();
    // Volume 0.5 with a base of 0.8 gives scale 0.625, and 0.625 × 0.8 is 0.5 again; a base of 0
    // plays nothing.
    const float base = fx.volume();
    // The effect source's own volume is divided out; it caps at 1 × base.
    const float scale = base > 0 ? std::min(last_volume_ / base, 1.f / base) : 0.f;
    if (scale > 0) fx.play_one_shot(clip, scale);
  }
}

}  // namespace plat
