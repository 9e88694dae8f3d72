/*
 * Mixes animation clips into the transforms of a list of scene nodes. Calls such as play,
 * cross_fade and blend change only a clip's state: its time, weight, fade and layer. Each update
 * advances these states, lets sample write the mixed pose to the nodes, and only then ends
 * finished clips and starts queued ones. Channels refer to nodes by index and queued plays refer
 * to states by index, so neither list may be reordered. The working lists used for mixing are
 * shared by all animators on a thread.
 */
#include "platform/anim.h"

#include <algorithm>
#include <cmath>

namespace plat {

// Ignores case and leaves out unchanged when the text is unknown. The names given by
// wrap_mode_name are all accepted here, so a mode survives being written and read back.
bool parse_wrap_mode(const std::string& text, WrapMode& out) {
  std::string t;
  for (char c : text) t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (t == "once") out = WrapMode::Once;
  else if (t == "loop") out = WrapMode::Loop;
  else if (t == "pingpong" || t == "ping_pong") out = WrapMode::PingPong;
  else if (t == "hold" || t == "clamp_forever" || t == "clampforever") out = WrapMode::ClampForever;
  else return false;
  return true;
}

const char* wrap_mode_name(WrapMode m) {
  switch (m) {
    case WrapMode::Once: return "once";
    case WrapMode::Loop: return "loop";
    case WrapMode::PingPong: return "pingpong";
    case WrapMode::ClampForever: return "hold";
  }
  return "once";
}

// Maps a running time into the clip. Once and ClampForever give the same result here; they differ
// in update, which stops only Once at its end. A length that is not positive, or a time that is
// not finite, gives 0.
float AnimationClip::wrapped_time(float t, WrapMode mode) const {
  if (!(length > 0.f) || !std::isfinite(t)) return 0.f;
  switch (mode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::clamp(t, 0.f, length);
    case WrapMode::Loop: {
      // fmod keeps the sign of t, so time run backwards needs the shift: with length 2, -0.5
      // becomes 1.5.
      float m = std::fmod(t, length);
      return m < 0 ? m + length : m;
    }
    case WrapMode::PingPong: {
      // One cycle is forth and back, twice the length. With length 2, time 3 is on the way back
      // and gives 4 - 3 = 1.
      float m = std::fmod(t, 2 * length);
      if (m < 0) m += 2 * length;
      return m > length ? 2 * length - m : m;
    }
  }
  return 0.f;
}

namespace {

// Reads a channel at time t, holding the first and last values outside the keys. Only keys having
// both a time and a value count.
glm::vec4 sample_channel(const AnimChannel& ch, float t) {
  const auto& ts = ch.times;
  const size_t n = std::min(ts.size(), ch.values.size());
  if (n == 0) return glm::vec4(0);
  if (n == 1 || t <= ts[0]) return ch.values[0];
  if (t >= ts[n - 1]) return ch.values[n - 1];
  // Finds the first key later than t, so the key before it is at or before t.
  const size_t hi = static_cast<size_t>(std::upper_bound(ts.begin(), ts.begin() + static_cast<long>(n), t) - ts.begin());
  if (hi == 0 || hi >= n) return ch.values[n - 1];  // keys out of order: hold the last
  const size_t lo = hi - 1;
  if (ch.interp == AnimChannel::Interp::Step) return ch.values[lo];
  const float span = ts[hi] - ts[lo];
  const float f = span > 0 ? (t - ts[lo]) / span : 0.f;
  const glm::vec4& a = ch.values[lo];
  const glm::vec4& b = ch.values[hi];
  if (ch.path == AnimChannel::Path::Rotation) {
    // Values store a quaternion as x, y, z, w, while the glm constructor takes w first.
    glm::quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    glm::quat q = glm::slerp(qa, qb, f);
    return glm::vec4(q.x, q.y, q.z, q.w);
  }
  return a + (b - a) * f;
}

}  // namespace

// Scratch space for sample. The three places in remaining and touched are indexed by the channel's
// path and read back as 0 translation, 1 rotation and 2 scale, so the Path values must keep that
// order. remaining is the share of a node's weight that lower layers and the rest pose can still
// use.
struct Animator::Work {
  struct Acc {
    glm::vec3 t{0}, s{0};
    glm::vec4 r{0};
    float remaining[3] = {1, 1, 1};
    bool touched[3] = {false, false, false};
  };
  std::vector<const State*> live;
  std::vector<Acc> acc;
  std::vector<float> layer_sum;
};

// One instance per thread, reused by each animator there. It still holds the last sample's data,
// including pointers to states, so it must be refilled before being read.
Animator::Work& Animator::work() {
  static thread_local Work w;
  return w;
}

Animator::Animator(std::vector<SceneObject*> nodes, std::vector<Transform> rest)
    : nodes_(std::move(nodes)), rest_(std::move(rest)) {
  // Nodes without a given rest pose get a default Transform, so rest_ can be indexed like nodes_.
  rest_.resize(nodes_.size());
  Work& w = work();
  w.acc.reserve(nodes_.size());
  w.layer_sum.reserve(nodes_.size() * 3);
  // Room for a few queued plays, so that queueing one in a frame (a
  // combatant's attack, then its stance again) allocates nothing.
  constexpr size_t kQueueRoom = 4;
  queue_.reserve(kQueueRoom);
  spare_waits_.resize(kQueueRoom);
  for (auto& w : spare_waits_) w.reserve(16);
  spare_waits_.reserve(kQueueRoom * 2);
}

// A clip whose name is already known replaces the old one but keeps the state's time, weight,
// speed and layer. The first clip added becomes the default.
void Animator::add_clip(ClipPtr clip) {
  if (!clip) return;
  if (State* s = state(clip->name)) {
    s->clip = clip;
    s->wrap = clip->wrap;
    return;
  }
  State s;
  s.clip = clip;
  s.wrap = clip->wrap;
  states_.push_back(s);
  work().live.reserve(states_.size());
  if (default_.empty()) default_ = clip->name;
}

Animator::State* Animator::state(const std::string& name) {
  for (State& s : states_)
    if (s.clip->name == name) return &s;
  return nullptr;
}
const Animator::State* Animator::state(const std::string& name) const {
  for (const State& s : states_)
    if (s.clip->name == name) return &s;
  return nullptr;
}

bool Animator::has_clip(const std::string& name) const { return state(name) != nullptr; }

std::vector<std::string> Animator::clip_names() const {
  std::vector<std::string> v;
  for (const State& s : states_) v.push_back(s.clip->name);
  return v;
}

const AnimationClip* Animator::clip(const std::string& name) const {
  const State* s = state(name);
  return s ? s->clip.get() : nullptr;
}

// Leaves the time alone, so a set_time made before play decides where the clip begins.
void Animator::start(State& s) {
  s.enabled = true;
  s.order = ++counter_;
}

// Also takes the time back to 0, so the next play starts from the beginning. Speed, layer and wrap
// mode stay as set.
void Animator::stop_state(State& s) {
  s.enabled = false;
  s.time = 0;
  s.weight = 0;
  s.target_weight = 0;
  s.fade_rate = 0;
  s.stop_at_zero = false;
}

// Stops the other clips on the same layer at once. A clip already running goes on from its present
// time; starting over takes a rewind. Even an unknown name sets touched_, which cancels the
// automatic first play.
bool Animator::play(const std::string& name) {
  touched_ = true;
  State* s = state(name);
  if (!s) return false;
  for (State& o : states_)
    if (&o != s && o.layer == s->layer && o.enabled) stop_state(o);
  if (!s->enabled) start(*s);
  s->weight = 1;
  s->target_weight = 1;
  s->fade_rate = 0;
  s->stop_at_zero = false;
  return true;
}

bool Animator::cross_fade(const std::string& name, float fade) {
  if (!(fade > 0.f)) return play(name);
  touched_ = true;
  State* s = state(name);
  if (!s) return false;
  if (!s->enabled) {
    start(*s);
    s->weight = 0;
  }
  s->target_weight = 1;
  s->stop_at_zero = false;
  // The rate is set so that the remaining distance takes exactly fade: from weight 0.25 with a
  // fade of 0.5, it is 0.75 / 0.5 = 1.5. The small minimum keeps the rate above zero when the
  // weight is already there.
  s->fade_rate = std::max(1.f - s->weight, 1e-6f) / fade;
  for (State& o : states_) {
    if (&o == s || o.layer != s->layer || !o.enabled) continue;
    o.target_weight = 0;
    o.stop_at_zero = true;
    o.fade_rate = std::max(o.weight, 1e-6f) / fade;
  }
  return true;
}

// Changes one clip and leaves the rest of its layer alone. Since stop_at_zero is cleared, blending
// to 0 does not stop the clip: its time runs on, though sample skips it.
bool Animator::blend(const std::string& name, float target, float fade) {
  touched_ = true;
  State* s = state(name);
  if (!s) return false;
  if (!s->enabled) {
    start(*s);
    s->weight = 0;
  }
  s->target_weight = target;
  s->stop_at_zero = false;
  if (!(fade > 0.f)) {
    s->weight = target;
    s->fade_rate = 0;
  } else {
    s->fade_rate = std::max(std::fabs(target - s->weight), 1e-6f) / fade;
  }
  return true;
}

// Notes which states are enabled now, on any layer; clips started later do not delay this play. If
// nothing is playing, it starts in the next update.
bool Animator::play_queued(const std::string& name) {
  touched_ = true;
  if (!state(name)) return false;
  Queued q;
  q.name = name;
  if (!spare_waits_.empty()) {
    q.waiting_for = std::move(spare_waits_.back());
    spare_waits_.pop_back();
  }
  q.waiting_for.clear();
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].enabled) q.waiting_for.push_back(i);
  queue_.push_back(std::move(q));
  return true;
}

// Keeps the wait list's memory for the next play_queued.
void Animator::drop_queued(size_t qi) {
  spare_waits_.push_back(std::move(queue_[qi].waiting_for));
  queue_.erase(queue_.begin() + static_cast<long>(qi));
}

void Animator::rewind(const std::string& name) {
  touched_ = true;
  if (State* s = state(name)) s->time = 0;
}

void Animator::rewind() {
  touched_ = true;
  for (State& s : states_) s.time = 0;
}

void Animator::stop(const std::string& name) {
  touched_ = true;
  if (State* s = state(name)) stop_state(*s);
  // Runs backwards so that erasing an entry does not move those still to be checked.
  for (size_t qi = queue_.size(); qi-- > 0;)
    if (queue_[qi].name == name) drop_queued(qi);
}

void Animator::stop() {
  touched_ = true;
  for (State& s : states_) stop_state(s);
  while (!queue_.empty()) drop_queued(queue_.size() - 1);
}

bool Animator::is_playing(const std::string& name) const {
  const State* s = state(name);
  return s && s->enabled;
}

bool Animator::is_playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.enabled; });
}

float Animator::time(const std::string& name) const {
  const State* s = state(name);
  return s ? s->time : 0.f;
}
// This and the setters below do not set touched_, so an animator can be prepared with them and
// still start its default clip by itself.
void Animator::set_time(const std::string& name, float t) {
  if (State* s = state(name)) s->time = std::isfinite(t) ? t : 0.f;
}
float Animator::length(const std::string& name) const {
  const State* s = state(name);
  return s ? s->clip->length : 0.f;
}
float Animator::speed(const std::string& name) const {
  const State* s = state(name);
  return s ? s->speed : 1.f;
}
void Animator::set_speed(const std::string& name, float sp) {
  if (State* s = state(name)) s->speed = std::isfinite(sp) ? sp : 1.f;
}
float Animator::weight(const std::string& name) const {
  const State* s = state(name);
  return s ? s->weight : 0.f;
}
// Moves the target along and ends any fade, or the next update would pull the weight away again.
void Animator::set_weight(const std::string& name, float w) {
  if (State* s = state(name)) {
    s->weight = w;
    s->target_weight = w;
    s->fade_rate = 0;
  }
}
int Animator::layer(const std::string& name) const {
  const State* s = state(name);
  return s ? s->layer : 0;
}
void Animator::set_layer(const std::string& name, int l) {
  if (State* s = state(name)) s->layer = l;
}
WrapMode Animator::wrap(const std::string& name) const {
  const State* s = state(name);
  return s ? s->wrap : WrapMode::Once;
}
void Animator::set_wrap(const std::string& name, WrapMode m) {
  if (State* s = state(name)) s->wrap = m;
}

// Clears the pointer but keeps its place, because channels find nodes by index. It has to be
// called before the object is destroyed, as sample writes through these pointers.
void Animator::forget(const SceneObject* obj) {
  for (SceneObject*& n : nodes_)
    if (n == obj) n = nullptr;
}

// Compares the clip pointers, in order; equal names are not enough.
bool Animator::has_clips(std::span<const ClipPtr> clips) const {
  if (clips.size() != states_.size()) return false;
  for (size_t i = 0; i < clips.size(); ++i)
    if (states_[i].clip != clips[i]) return false;
  return true;
}

// Readies the animator for another set of nodes with the same clips. The number of nodes and the
// rest poses stay, so the new nodes must match in order; missing ones become null and are skipped.
void Animator::reset(std::span<SceneObject* const> nodes) {
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i] = i < nodes.size() ? nodes[i] : nullptr;
  for (State& s : states_) {
    ClipPtr clip = std::move(s.clip);
    s = State{};
    s.wrap = clip->wrap;
    s.clip = std::move(clip);
  }
  while (!queue_.empty()) drop_queued(queue_.size() - 1);
  play_automatically = always_animate = true;
  touched_ = updated_ = false;
  counter_ = 0;
}

// A clip fading out counts as done from the start of its fade, and a looping one after its first
// pass, since the stored time is never wrapped. This lets queued plays follow either.
bool Animator::completed(const State& s) const {
  if (!s.enabled) return true;
  if (s.stop_at_zero && s.target_weight == 0.f) return true;
  return s.speed >= 0 ? s.time >= s.clip->length : s.time <= 0.f;
}

void Animator::update(float dt) {
  if (!updated_) {
    updated_ = true;
    if (!touched_ && play_automatically && !default_.empty()) play(default_);
  }
  // A negative or non-finite step becomes 0, and the pose is still sampled.
  if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0;
  for (State& s : states_) {
    if (!s.enabled) continue;
    s.time += dt * s.speed;
    if (s.fade_rate > 0) {
      const float step = s.fade_rate * dt;
      // Lands exactly on the target instead of overshooting it; the test for faded-out clips below
      // needs the rate to be exactly 0.
      if (std::fabs(s.target_weight - s.weight) <= step) {
        s.weight = s.target_weight;
        s.fade_rate = 0;
      } else {
        s.weight += s.weight < s.target_weight ? step : -step;
      }
    }
  }
  sample();
  // Once clips end after their last frame was shown; clips faded out stop.
  for (State& s : states_) {
    if (!s.enabled) continue;
    if (s.stop_at_zero && s.target_weight == 0.f && s.fade_rate == 0.f) {
      stop_state(s);
      continue;
    }
    // With negative speed the end is time 0, so a Once clip played backwards needs its time set to
    // its length first, or it stops in its first update.
    if (s.wrap == WrapMode::Once && (s.speed >= 0 ? s.time >= s.clip->length : s.time <= 0.f)) stop_state(s);
  }
  // Queued plays start once what was playing when they were queued is done.
  for (size_t qi = 0; qi < queue_.size();) {
    bool ready = true;
    for (size_t i : queue_[qi].waiting_for)
      if (i < states_.size() && !completed(states_[i])) ready = false;
    if (!ready) {
      ++qi;
      continue;
    }
    // Copied because drop_queued destroys the entry that holds it.
    const std::string name = queue_[qi].name;
    drop_queued(qi);
    if (State* s = state(name)) {
      // Without this, play would let a clip that is still enabled run on from its old time instead
      // of starting over.
      stop_state(*s);
      play(name);
    }
  }
}

void Animator::sample() {
  const size_t n = nodes_.size();
  if (n == 0) return;
  // The working lists have the room of the largest animator built on this
  // thread (see work()).
  using Acc = Work::Acc;
  Work& w = work();
  std::vector<const State*>& live = w.live;
  std::vector<Acc>& acc = w.acc;
  std::vector<float>& layer_sum = w.layer_sum;
  live.clear();
  for (const State& s : states_)
    if (s.enabled && s.weight > 0.f) live.push_back(&s);
  // With nothing to show, the nodes keep the last pose written.
  if (live.empty()) return;
  // Highest layer first; within a layer in the states' own order (the
  // pointers run in that order), without the buffer a stable sort takes.
  std::sort(live.begin(), live.end(), [](const State* a, const State* b) {
    return a->layer != b->layer ? a->layer > b->layer : a < b;
  });

  acc.assign(n, Acc{});
  layer_sum.assign(n * 3, 0.f);
  for (size_t i = 0; i < live.size();) {
    size_t j = i;
    while (j < live.size() && live[j]->layer == live[i]->layer) ++j;
    std::fill(layer_sum.begin(), layer_sum.end(), 0.f);
    // The layer's weights are added up per node and path first, because each clip's share depends
    // on the total.
    for (size_t k = i; k < j; ++k)
      for (const AnimChannel& ch : live[k]->clip->channels)
        if (ch.node >= 0 && static_cast<size_t>(ch.node) < n)
          layer_sum[static_cast<size_t>(ch.node) * 3 + static_cast<size_t>(ch.path)] += live[k]->weight;
    for (size_t k = i; k < j; ++k) {
      const State& s = *live[k];
      const float t = s.clip->wrapped_time(s.time, s.wrap);
      for (const AnimChannel& ch : s.clip->channels) {
        if (ch.node < 0 || static_cast<size_t>(ch.node) >= n) continue;
        const size_t node = static_cast<size_t>(ch.node);
        const int p = static_cast<int>(ch.path);
        Acc& a = acc[node];
        const float sum = layer_sum[node * 3 + static_cast<size_t>(p)];
        const float rem = a.remaining[p];
        if (rem <= 0.f || sum <= 0.f) continue;
        // Scales the layer down if it asks for more than is left: two clips at weight 1 get 0.5
        // each. A total of 0.3 is used as it is, leaving 0.7 to lower layers and the rest pose.
        const float w = s.weight * (sum > rem ? rem / sum : 1.f);
        const glm::vec4 v = sample_channel(ch, t);
        a.touched[p] = true;
        if (ch.path == AnimChannel::Path::Translation) {
          a.t += glm::vec3(v) * w;
        } else if (ch.path == AnimChannel::Path::Scale) {
          a.s += glm::vec3(v) * w;
        } else {
          // Keep every quaternion on one hemisphere before adding.
          const glm::vec4 ref = glm::dot(a.r, a.r) > 0 ? a.r : glm::vec4(0, 0, 0, 1);
          a.r += (glm::dot(ref, v) < 0 ? -v : v) * w;
        }
      }
    }
    // What this layer used is gone for the layers below.
    for (size_t node = 0; node < n; ++node)
      for (int p = 0; p < 3; ++p) {
        const float sum = layer_sum[node * 3 + static_cast<size_t>(p)];
        acc[node].remaining[p] = std::max(0.f, acc[node].remaining[p] - std::min(sum, acc[node].remaining[p]));
      }
    i = j;
  }

  for (size_t node = 0; node < n; ++node) {
    SceneObject* o = nodes_[node];
    if (!o) continue;
    Acc& a = acc[node];
    const Transform& rest = rest_[node];
    // The rest pose fills the unused share: a position of 10 at weight 0.4 over a rest of 5 gives
    // 4 + 3 = 7. Parts no clip touched are not written, so values set elsewhere remain.
    if (a.touched[0]) o->transform.position = a.t + rest.position * a.remaining[0];
    if (a.touched[2]) o->transform.scale = a.s + rest.scale * a.remaining[2];
    if (a.touched[1]) {
      glm::vec4 rr(rest.rotation.x, rest.rotation.y, rest.rotation.z, rest.rotation.w);
      // q and -q are the same rotation, but adding opposite signs would cancel them out, so the
      // rest pose is flipped to the side of the sum.
      if (glm::dot(a.r, rr) < 0) rr = -rr;
      const glm::vec4 q = a.r + rr * a.remaining[1];
      o->transform.set_rotation(glm::quat(q.w, q.x, q.y, q.z));
    }
  }
}

}  // namespace plat
