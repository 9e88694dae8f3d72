#pragma once
// Effect templates: a tree of objects with particle systems, trails, meshes,
// sounds and track parameters, written as one JSON file per template in the
// resource folder (NAME.json, e.g. "efe/ef008" → efe/ef008.json) and
// instantiated by name into a SceneObject tree.
//
// ---- the file ---------------------------------------------------------------
//
//   {
//     "format": "mh-effect",        optional check: when present it must read so
//     "version": 1,
//     "root": NODE
//   }
//
// NODE (every field optional):
//   "name":        text; the object's name ("shake", "flush", ...). The root
//                  defaults to the template's last path part ("ef008").
//   "active":      bool (true)
//   "layer":       0..31 (0)
//   "position":    [x, y, z] local (0, 0, 0)
//   "rotation":    [x, y, z, w] local quaternion, or
//   "euler":       [x, y, z] degrees, applied z, then x, then y
//   "scale":       [x, y, z] or one number (1)
//   "model":       a model resource name: an instance of it becomes a child
//                  of this object (missing models are skipped, logged once)
//   "mesh":        {"quad": [w, h]}  a w × h quad in the object's xy plane,
//                  centred, facing -z (towards a camera without rotation),
//                  uv (0, 0) bottom-left; uses "material"
//   "material":    MATERIAL, for "mesh", "particles" and "trail"
//   "particles":   PARTICLES  (adds a ParticleSystem and a Particles renderer)
//   "trail":       TRAIL      (adds a TrailRenderer and a Trail renderer)
//   "sound":       SOUND      (adds an EffectSound)
//   "tracks":      [ {"kind": "star2", "params": {...}}, ... ]  the object's
//                  track parameters, kept as SceneObject::tracks (TrackSpec,
//                  effect_params.h); "params" may be left out
//   "children":    [ NODE, ... ]
//
// MATERIAL:
//   "name": text, "shader": a shader name ("particle_add"), "texture": an
//   image resource name (NAME.png; repeat wrapping when "repeat": true),
//   "color": [r, g, b, a] ("_Color"), "tint_color": [r, g, b, a] (adds the
//   "_TintColor" property), "no_main_color": true (the material has no
//   "_Color"), "texture_offset": [u, v], "texture_scale": [u, v],
//   "render_queue": n.
//   Defaults: shader "particle_add" for particles and trails, "model_alpha"
//   for quads; white; queue 3000.
//
// PARTICLES (ParticleSettings, particles.h; ranges as a number or [min, max]):
//   "duration", "looping", "start_delay", "start_lifetime", "start_speed",
//   "start_size", "start_rotation", "start_color", "start_color2",
//   "random_color", "gravity" [x, y, z], "world_space", "rate_over_time",
//   "bursts" [{"time": s, "count": n}], "max_particles",
//   "shape" ("point" | "sphere" | "hemisphere" | "cone" | "box" | "circle"),
//   "shape_radius", "shape_angle", "shape_box" [x, y, z], "end_color",
//   "end_size", "angular_velocity", "play_on_awake", "sheet" [columns, rows],
//   "sheet_cycles".
//
// TRAIL: "time", "start_width", "end_width", "start_color", "end_color",
//   "min_vertex_distance", "enabled" (the renderer starts switched on; false
//   leaves it off until the game switches it on).
//
// SOUND: "clip" (a sound resource name, NAME.ogg or NAME.wav), "volume",
//   "loop", "play_on_awake".
//
// Numbers must be finite and fit a float (others count as left out).
// "max_particles" and a burst's "count" are capped at 10000, "rate_over_time"
// at 10000 per second, and a system keeps its first 256 bursts
// (particles.h, kMaxParticlesLimit and its neighbours).
//
// A template that is not valid JSON, or whose root is not a record, does not
// load; unknown fields are ignored, so templates may carry notes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/effect_params.h"
#include "platform/model.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace plat {

class EffectAssets;

class EffectTemplate {
 public:
  // Parses a template file's text; nullptr (and *error) when it is not one.
  static std::shared_ptr<EffectTemplate> parse(std::string_view json, const std::string& name,
                                               std::string* error = nullptr);
  // NAME.json from the folder; nullptr when missing or bad (logged once).
  static std::shared_ptr<EffectTemplate> load(const ResourceFolder& folder, const std::string& name,
                                              std::string* error = nullptr);

  const std::string& name() const { return name_; }
  // The parsed root node, as the file gave it.
  const ParamObject& root() const { return root_; }

  // Builds the object tree in scene under parent (the scene's top when
  // null), with models, textures and clips from assets. Returns the root.
  // Objects come in template order (a node, then its children in order).
  SceneObject* instantiate(Scene& scene, EffectAssets& assets, SceneObject* parent = nullptr) const;

  // Whether a tree this template built can be given its first state again
  // by reset() (a pool of spare effect objects reuses such trees): true
  // unless a node names a model, whose instance carries clips and poses.
  bool reusable() const { return reusable_; }
  // Gives a tree instantiate() built from this template (and the game used
  // since) the values it had when it was built: names, activity, layers,
  // transforms, materials, quads, particle settings and fresh particle
  // systems, trails and sounds. Reuses what the objects hold, so a tree
  // kept in the same shape is made new without allocating. False when the
  // template is not reusable or the tree no longer has its shape (objects
  // added or taken away): the caller destroys it and builds a new one.
  bool reset(SceneObject* root, EffectAssets& assets) const;

 private:
  std::string name_;
  ParamObject root_;
  bool reusable_ = true;
  std::string root_name() const;  // the root's default name: the last path part
};
using EffectTemplatePtr = std::shared_ptr<const EffectTemplate>;

// The resources effect templates refer to, loaded once by name. A load that
// fails is not kept: the next request tries the file again.
class EffectAssets {
 public:
  // audio may be null: sounds then get no clip (they still schedule and count).
  EffectAssets(const ResourceFolder& folder, Audio* audio);

  EffectTemplatePtr effect(const std::string& name);
  ModelPtr model(const std::string& name);
  TextureRef texture(const std::string& name);
  ClipRef clip(const std::string& name);
  // Loads a template now with every texture, model and clip it names, so
  // that making it later reads no file (a battle does this while it loads).
  void preload(const std::string& name);
  // preload() for every template in the folder dir ("efe"); how many are
  // kept. A folder is read once: later calls (until clear()) give the same
  // count without reading it again.
  int preload_folder(const std::string& dir);
  // Drops everything kept (instances keep what they use).
  void clear();
  const ResourceFolder& folder() const { return folder_; }
  // The templates kept, by name.
  const std::map<std::string, EffectTemplatePtr>& effects() const { return effects_; }

 private:
  const ResourceFolder& folder_;
  Audio* audio_;
  std::map<std::string, EffectTemplatePtr> effects_;
  std::map<std::string, ModelPtr> models_;
  std::map<std::string, TextureRef> textures_;
  std::map<std::string, ClipRef> clips_;
  std::vector<std::pair<std::string, int>> preloaded_;  // folders preloaded, with their counts
};

}  // namespace plat
