#pragma once
// Skeletal animation: named clips of a model and the player that runs them
// on one model instance.
//
// A clip animates the translation, rotation and scale of the instance's
// objects (joints and other nodes) by keyframes. Its wrap mode says what
// happens at its end:
//   Once          the clip stops by itself at its end (and is rewound);
//   Loop          it starts over;
//   PingPong      it runs back and forth;
//   ClampForever  it holds its last frame and keeps "playing" (a hold).
//
// The player (Animator) keeps one state per clip: enabled (playing), time,
// speed, weight, layer and wrap mode. Time is kept unwrapped: it counts on
// past the clip's length (a looping clip at 2.5 s of a 2 s clip reads 2.5)
// and is wrapped by the wrap mode only when the pose is sampled, so callers
// can test "time >= length" for every kind of clip and rewind by setting 0.
//
// Layers: clips on a higher layer take their weight first; lower layers get
// what is left (a playing clip of weight 1 on layer 2 hides layers 0 and 1
// for the joints it animates). Within a layer weights above 1 in total are
// shared out proportionally. A joint no playing clip animates is left as it
// stands (a clip that stopped leaves its last pose there; callers that want
// the rest pose back set it); where the weights add up to less than 1 the
// rest pose fills in.
//
// Operations (names are the clip names; an unknown name does nothing and
// the operations that start a clip answer false):
//   play(n)            plays n at weight 1 at once and stops the other clips of
//                      its layer; a clip already playing goes on from its time
//                      (it is not rewound); a stopped one starts from 0;
//   cross_fade(n, s)   fades n in to weight 1 over s seconds while the other
//                      clips of its layer fade out (and stop when they reach 0);
//   play_queued(n)     starts n (from 0, as play) once every clip playing now
//                      has completed: a Once clip when it stops, a hold
//                      (ClampForever) or looping clip when its time reaches
//                      its length, a fading-out clip when it is out;
//   blend(n, w, s)     moves n's weight to w over s seconds; other clips keep
//                      playing; a stopped clip starts from 0;
//   rewind(n)          time 0 (the clip keeps playing or stays stopped);
//   stop(n)            stops n now: weight 0, time 0; also drops queued plays
//                      of n. stop() stops everything and empties the queue.
//
// update(dt) advances the enabled clips by dt × speed, runs the fades and the
// queue, stops finished Once clips and poses the instance.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene.h"

namespace plat {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// "once", "loop", "pingpong", "hold" (also "clamp_forever", "clampforever");
// false for other texts.
bool parse_wrap_mode(const std::string& text, WrapMode& out);
const char* wrap_mode_name(WrapMode m);

struct AnimChannel {
  enum class Path { Translation, Rotation, Scale };
  enum class Interp { Linear, Step };
  int node = 0;                    // index into the instance's node table
  Path path = Path::Translation;
  Interp interp = Interp::Linear;
  std::vector<float> times;        // seconds, ascending
  std::vector<glm::vec4> values;   // xyz (translation, scale) or xyzw (rotation)
};

struct AnimationClip {
  std::string name;
  float length = 0;                // seconds (the last key time)
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimChannel> channels;

  // The time at which the pose is sampled for an unwrapped time t.
  float wrapped_time(float t, WrapMode mode) const;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

class Animator {
 public:
  // nodes: the objects of the instance, indexed as the clips' channels
  // index them (nullptr for a node that is gone); rest: their rest poses.
  Animator(std::vector<SceneObject*> nodes, std::vector<Transform> rest);

  // Adds a clip (a clip of the same name is replaced). The first clip added
  // is the default clip.
  void add_clip(ClipPtr clip);
  bool has_clip(const std::string& name) const;
  std::vector<std::string> clip_names() const;
  // The default clip's name ("" without clips).
  const std::string& default_clip() const { return default_; }
  const AnimationClip* clip(const std::string& name) const;

  bool play(const std::string& name);
  bool cross_fade(const std::string& name, float fade_seconds);
  bool play_queued(const std::string& name);
  bool blend(const std::string& name, float target_weight = 1.f, float fade_seconds = 0.3f);
  void rewind(const std::string& name);
  void rewind();  // every clip
  void stop(const std::string& name);
  void stop();

  // ---- state of one clip (0 / false / defaults for an unknown name)
  bool is_playing(const std::string& name) const;
  bool is_playing() const;  // any clip
  float time(const std::string& name) const;
  void set_time(const std::string& name, float t);
  float length(const std::string& name) const;
  float speed(const std::string& name) const;
  void set_speed(const std::string& name, float s);
  float weight(const std::string& name) const;
  void set_weight(const std::string& name, float w);  // at once, no fade
  int layer(const std::string& name) const;
  void set_layer(const std::string& name, int layer);
  WrapMode wrap(const std::string& name) const;
  void set_wrap(const std::string& name, WrapMode m);
  // Number of plays waiting in the queue.
  size_t queued() const { return queue_.size(); }

  // When set (the default) the default clip starts at the first update
  // unless some clip was started, stopped or rewound before it.
  bool play_automatically = true;
  // When clear, Scene::update advances this animator only while its object
  // is on a layer that an enabled camera shows.
  bool always_animate = true;

  // Advances time, fades and the queue by dt seconds, then poses the nodes.
  void update(float dt);
  // Poses the nodes from the current states without advancing time.
  void sample();

  // The objects the clips drive, indexed as their channels.
  const std::vector<SceneObject*>& nodes() const { return nodes_; }
  // Clears a node whose object went away (the instance forgets it).
  void forget(const SceneObject* obj);
  // Whether the clips are exactly these, in the order they were added.
  bool has_clips(std::span<const ClipPtr> clips) const;
  // The state the animator had when it was built with its clips added: the
  // nodes given again (as many as it had), every clip stopped at its start
  // with its own wrap mode, the queue empty, the switches at their
  // defaults. Allocates nothing.
  void reset(std::span<SceneObject* const> nodes);

 private:
  struct State {
    ClipPtr clip;
    bool enabled = false;
    float time = 0;
    float speed = 1;
    float weight = 0;
    float target_weight = 0;
    float fade_rate = 0;      // weight per second towards target (0 = none)
    bool stop_at_zero = false;
    int layer = 0;
    WrapMode wrap = WrapMode::Once;
    uint64_t order = 0;       // when it was last started (ties within a layer)
  };
  State* state(const std::string& name);
  const State* state(const std::string& name) const;
  void start(State& s);
  void stop_state(State& s);
  bool completed(const State& s) const;
  // sample()'s working lists, one set a thread, kept between calls. A new
  // animator makes them room for its nodes and clips when it is built (with
  // its model, as a screen loads), so that posing it allocates nothing in
  // any frame after, the frame its model is deleted included.
  struct Work;
  static Work& work();

  std::vector<SceneObject*> nodes_;
  std::vector<Transform> rest_;
  std::vector<State> states_;
  std::string default_;
  struct Queued {
    std::string name;
    std::vector<size_t> waiting_for;  // states that were playing when it was queued
  };
  std::vector<Queued> queue_;
  // The waiting lists of queued plays that started or stopped, kept with
  // their storage for the next queued play.
  std::vector<std::vector<size_t>> spare_waits_;
  void drop_queued(size_t qi);
  bool touched_ = false;
  bool updated_ = false;
  uint64_t counter_ = 0;
};

}  // namespace plat
