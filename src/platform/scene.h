#pragma once
// The scene the game builds and the back-ends draw: named objects with
// transforms and children, orthographic (or perspective) cameras with a
// viewport, depth order, culling mask and clear flags, and renderers whose
// sub-meshes carry materials made from named shaders.
//
// The scene is plain data. Only a back-end's render step turns it into
// pixels (the SDL back-end) or into a record of what was submitted (the
// headless back-end).
//
// 3D parts (see model.h, anim.h, particles.h, effect_template.h): an object
// may also carry a skin (its mesh deformed by joint objects), an animator
// (named clips posing the objects of a model instance), a particle system, a
// trail, an effect sound and the track parameters of an effect template.
// Scene::update() advances the animators, particle systems, trails and
// delayed sounds; the game calls it once per display frame, after its own
// step and before the frame is rendered.
//
// Coordinates are left-handed: +X right, +Y up, +Z away from a camera that
// has no rotation (cameras look along their object's local +Z).
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/effect_params.h"

namespace plat {

class Audio;
class Animator;
class ParticleSystem;
class TrailRenderer;
class EffectSound;
struct Skin;

using Color = glm::vec4;  // r, g, b, a in 0..1

// A colour packed in four bytes (r in the low byte), as 2D layers keep their
// vertex colours: a quarter of the size of Color, exact for the x/255 values
// the drawing code uses. Converts from Color (clamped, rounded) and back.
struct Rgba8 {
  uint32_t v = 0;
  constexpr Rgba8() = default;
  constexpr Rgba8(const Color& c)  // NOLINT: implicit, so drawing code can hand over a Color
      : v(byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24) {}
  constexpr Color color() const {
    return {static_cast<float>(v & 0xFF) / 255.f, static_cast<float>(v >> 8 & 0xFF) / 255.f,
            static_cast<float>(v >> 16 & 0xFF) / 255.f, static_cast<float>(v >> 24) / 255.f};
  }
  constexpr bool operator==(const Rgba8&) const = default;

 private:
  static constexpr uint32_t byte(float x) {
    // NaN and values below 0 give 0, values above 1 give 255 (clamped
    // first, without branches: drawing converts four colours a quad).
    const float c = x > 0.f ? x : 0.f;
    return static_cast<uint32_t>((c < 1.f ? c : 1.f) * 255.f + 0.5f);
  }
};

// Counts the objects of a kind alive in the process, for the memory tests
// and benchmarks: a member of the kind counted (copies count too).
template <class Kind>
class LiveCount {
 public:
  LiveCount() noexcept { n_.fetch_add(1, std::memory_order_relaxed); }
  LiveCount(const LiveCount&) noexcept : LiveCount() {}
  LiveCount& operator=(const LiveCount&) noexcept = default;
  ~LiveCount() { n_.fetch_sub(1, std::memory_order_relaxed); }
  static long live() noexcept { return n_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<long> n_{0};
};

// A texture owned by the back-end. Pixels are RGBA8, rows top to bottom.
struct Texture {
  int width = 0;
  int height = 0;
  bool nearest = false;          // nearest-neighbour sampling instead of linear
  std::vector<uint8_t> pixels;   // kept for the headless back-end and for re-uploads
  uint32_t native = 0;           // back-end handle (GL texture name), 0 = not uploaded
  uint64_t generation = 0;       // bumped whenever pixels change
  bool repeat = false;           // wrap uv outside 0..1 (scrolled and flip-book textures); else clamp
  [[no_unique_address]] LiveCount<Texture> counted;  // Texture::live()
  static long live() noexcept { return LiveCount<Texture>::live(); }
};
using TextureRef = std::shared_ptr<Texture>;

// A material: a named shader with a texture, a colour and a render queue.
//
// Colour properties by name: "_Color" is `color` (every material has it
// unless has_main_color is false); other names ("_TintColor") live in
// `colors` and exist only when a material was given them. The shaders draw
// texture × vertex colour × "_Color" × (2 × "_TintColor" when present).
//
// The main texture's offset and scale map a vertex's uv to
// uv × texture_scale + texture_offset (flip-books and scrolling).
struct Material {
  std::string shader;            // name of a shader the back-end knows
  TextureRef texture;            // may be empty
  Color color{1, 1, 1, 1};
  int render_queue = 3000;
  std::string name;              // the material's name in its model ("cha_00"), "" for game-made ones
  glm::vec2 texture_offset{0, 0};
  glm::vec2 texture_scale{1, 1};
  bool has_main_color = true;    // false: the material has no "_Color" property
  std::map<std::string, Color> colors;  // further colour properties by name

  bool has_color(const std::string& prop) const;
  // The property's colour; opaque white when the material lacks it.
  Color get_color(const std::string& prop) const;
  // Sets an existing property; false (nothing changed) when the material lacks it.
  bool set_color(const std::string& prop, Color c);
};
using MaterialRef = std::shared_ptr<Material>;

struct SubMesh {
  // Triangles, each index counted from base_vertex: vertex base_vertex + i.
  // The 2D layers give each run its first vertex there, so that a run of
  // quads has the same list wherever in the layer it starts.
  std::vector<uint32_t> indices;
  float depth = 0;                // with 2D vertices: the z of the sub-mesh's corners
  uint32_t base_vertex = 0;
};

// A vertex of a 2D layer: its corner (x, y; the depth is its sub-mesh's),
// texture coordinates and packed colour, side by side as the GL back-end
// uploads them.
struct Vertex2D {
  glm::vec2 pos;
  glm::vec2 uv;
  Rgba8 color;
  bool operator==(const Vertex2D&) const = default;
};
static_assert(sizeof(Vertex2D) == 20, "five words a vertex");

struct Mesh {
  // The 2D layers' vertices: when not empty, the mesh's vertices are these
  // (vertices, uv, colors and colors8 are not read).
  std::vector<Vertex2D> verts2d;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  // Packed vertex colours, used instead of `colors` when not empty (the 2D
  // layers fill these).
  std::vector<Rgba8> colors8;
  std::vector<SubMesh> submeshes;
  // Skinned meshes: per vertex up to four joint indexes (into the Skin of the
  // object that draws the mesh) and their weights (summing to 1). Empty for
  // rigid meshes.
  std::vector<glm::u16vec4> joints;
  std::vector<glm::vec4> weights;
  uint64_t generation = 0;        // bumped by the game whenever the mesh is rebuilt
  void clear() {
    verts2d.clear();
    vertices.clear();
    uv.clear();
    colors.clear();
    colors8.clear();
    submeshes.clear();
    joints.clear();
    weights.clear();
    ++generation;
  }
};
// How many vertices the mesh has, in whichever lists it keeps them.
inline size_t vertex_count(const Mesh& m) { return m.verts2d.empty() ? m.vertices.size() : m.verts2d.size(); }
// The vertices sub-mesh s's triangles draw, in order (its indices counted
// from the mesh's first vertex).
inline std::vector<uint32_t> mesh_indices(const SubMesh& s) {
  std::vector<uint32_t> v(s.indices);
  for (uint32_t& i : v) i += s.base_vertex;
  return v;
}
// The colour of vertex k: the packed one when the mesh has packed colours,
// white when it has no colours at all.
inline Color vertex_color(const Mesh& m, size_t k) {
  if (!m.verts2d.empty()) return k < m.verts2d.size() ? m.verts2d[k].color.color() : Color(1.f);
  if (!m.colors8.empty()) return k < m.colors8.size() ? m.colors8[k].color() : Color(1.f);
  return k < m.colors.size() ? m.colors[k] : Color(1.f);
}
using MeshRef = std::shared_ptr<Mesh>;

// What a renderer draws: its mesh, the object's particle system (camera-facing
// quads, one per particle) or the object's trail (a camera-facing band along
// the path the object took). Every kind takes its materials from `materials`
// (particles and trails use the first), so colour and alpha set on "every
// material of every renderer" reach particles and trails too.
enum class RendererKind { Mesh, Particles, Trail };

struct MeshRenderer {
  MeshRef mesh;
  std::vector<MaterialRef> materials;  // one per sub-mesh
  bool enabled = true;
  RendererKind kind = RendererKind::Mesh;
};

enum class ClearFlags { Nothing, DepthOnly, SolidColor, Skybox };

struct Camera {
  bool enabled = true;
  bool orthographic = true;
  float orthographic_size = 320.f;  // half of the view height in world units
  float field_of_view = 60.f;       // vertical, degrees (perspective)
  float near_clip = 0.3f;
  float far_clip = 1000.f;
  // Viewport in device pixels, origin bottom-left. A zero width means the
  // whole drawable.
  float px = 0, py = 0, pw = 0, ph = 0;
  float depth = 0;                  // lower depths draw first
  uint32_t culling_mask = 0xFFFFFFFFu;
  ClearFlags clear = ClearFlags::SolidColor;
  Color background{0, 0, 0, 1};
};

// A rotation as objects keep it: unit length; the all-zero quaternion (and
// anything not finite) means no rotation.
glm::quat safe_rotation(glm::quat q);

struct Transform {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};   // set it through set_rotation (normalised)
  glm::vec3 scale{1, 1, 1};
  void set_rotation(glm::quat q) { rotation = safe_rotation(q); }
  glm::mat4 matrix() const;
};

class SceneObject {
 public:
  explicit SceneObject(std::string n);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  bool active = true;
  int layer = 0;                      // 0..31, tested against camera culling masks
  Transform transform;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<MeshRenderer> renderer;

  // ---- 3D parts (each optional; see the headers named at the top)
  std::unique_ptr<Skin> skin;                 // model.h: joints deforming renderer->mesh
  std::unique_ptr<Animator> animator;         // anim.h: on the root of a model instance
  std::unique_ptr<ParticleSystem> particles;  // particles.h (drawn by a Particles renderer)
  std::unique_ptr<TrailRenderer> trail;       // particles.h (drawn by a Trail renderer)
  std::unique_ptr<EffectSound> sound;         // particles.h: the effect's own audio source
  // The tracks an effect template puts on this object, in template order
  // (effect_params.h); empty for everything else. The game builds its track
  // behaviours from them.
  std::vector<TrackSpec> tracks;

  // World matrix from the transforms of this object and its parents.
  glm::mat4 world_matrix() const;
  // Active in the hierarchy: this object and every parent active.
  bool active_in_hierarchy() const;

  // ---- transform helpers (world space through the parents)
  glm::vec3 world_position() const;
  void set_world_position(glm::vec3 p);
  glm::quat world_rotation() const;
  // Zero or non-unit quaternions are normalised as set_rotation does.
  void set_world_rotation(glm::quat q);
  void set_rotation(glm::quat q) { transform.set_rotation(q); }

  // This object and all its descendants, the object first, depth first in
  // child order (the order instantiation gives: the model's node order).
  std::vector<SceneObject*> hierarchy(bool active_only = false);
  // hierarchy() into out (emptied first), whose room is kept by the caller.
  void hierarchy_into(std::vector<SceneObject*>& out, bool active_only = false);
  // Calls f on each object of hierarchy() in its order, without building
  // the list (per-frame work: recolouring a figure, relayering it).
  template <class F>
  void for_each_in_hierarchy(F&& f) {
    f(this);
    for (SceneObject* c : children) c->for_each_in_hierarchy(f);
  }
  // The same over the objects of hierarchy(true): inactive descendants and
  // theirs are left out (the object itself is always visited).
  template <class F>
  void for_each_active_in_hierarchy(F&& f) {
    f(this);
    for (SceneObject* c : children)
      if (c->active) c->for_each_active_in_hierarchy(f);
  }
  // The first object of hierarchy() with that name, or nullptr.
  SceneObject* find_in_hierarchy(const std::string& n);
};

class Scene {
 public:
  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // First object with that name, or nullptr.
  SceneObject* find(const std::string& name) const;
  // Destroys the object and its children.
  void destroy(SceneObject* obj);
  // Takes the object and its descendants out of the scene without
  // destroying them (a pool of spare effect objects keeps them): they move
  // to the end of `out`, the object first, cut from any parent. Animators
  // and skins elsewhere forget them as destroy() has them do. False (and
  // nothing moved) when obj is not an object of this scene.
  bool retire(SceneObject* obj, std::vector<std::unique_ptr<SceneObject>>& out);
  // Puts objects retire() took out back into the scene (after the others),
  // emptying `objs`; the first one stays without a parent.
  void restore(std::vector<std::unique_ptr<SceneObject>>& objs);
  // Room for n objects, so that creating and restoring up to n allocate
  // no list of the scene's own.
  void reserve(size_t n) { objects_.reserve(n); }
  void set_parent(SceneObject* obj, SceneObject* parent);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  // Cameras that draw this frame, in depth order (ties keep creation order).
  // The list is the scene's own, rebuilt in place by each call.
  const std::vector<const SceneObject*>& cameras_in_order() const;
  // True while obj is an object of this scene (not destroyed).
  bool contains(const SceneObject* obj) const;

  // Advances every animator (then poses its model), particle system, trail
  // and delayed effect sound by dt seconds of frame time. Sounds start on
  // audio's effect source; with no audio they only count as started.
  // Animators run whether their model is shown or not, except those whose
  // always_animate is off: they run only while their object's layer is in
  // the culling mask of an enabled camera. Particle systems, trails and
  // sounds of inactive objects are left alone; a trail whose Trail renderer
  // is switched off records nothing.
  void update(float dt, Audio* audio = nullptr);

 private:
  std::vector<std::unique_ptr<SceneObject>> objects_;
  mutable std::vector<const SceneObject*> cameras_;
  // The objects destroy() and retire() take away, sorted; kept between calls.
  std::vector<SceneObject*> doomed_;
  void forget(SceneObject* obj);
};

}  // namespace plat
