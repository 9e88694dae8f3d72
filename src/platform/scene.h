#pragma once
// The scene the game builds and the back-ends draw: named objects with
// transforms and children, orthographic (or perspective) cameras with a
// viewport, depth order, culling mask and clear flags, and mesh renderers
// whose sub-meshes carry materials made from named shaders.
//
// The scene is plain data. Only a back-end's render step turns it into
// pixels (the SDL back-end) or into a record of what was submitted (the
// headless back-end).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

using Color = glm::vec4;  // r, g, b, a in 0..1

// A texture owned by the back-end. Pixels are RGBA8, rows top to bottom.
struct Texture {
  int width = 0;
  int height = 0;
  bool nearest = false;          // nearest-neighbour sampling instead of linear
  std::vector<uint8_t> pixels;   // kept for the headless back-end and for re-uploads
  uint32_t native = 0;           // back-end handle (GL texture name), 0 = not uploaded
  uint64_t generation = 0;       // bumped whenever pixels change
};
using TextureRef = std::shared_ptr<Texture>;

// A material: a named shader with a texture, a colour and a render queue.
struct Material {
  std::string shader;            // name of a shader the back-end knows
  TextureRef texture;            // may be empty
  Color color{1, 1, 1, 1};
  int render_queue = 3000;
};
using MaterialRef = std::shared_ptr<Material>;

struct SubMesh {
  std::vector<uint32_t> indices;  // triangles
};

struct Mesh {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<SubMesh> submeshes;
  uint64_t generation = 0;        // bumped by the game whenever the mesh is rebuilt
  void clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    submeshes.clear();
    ++generation;
  }
};
using MeshRef = std::shared_ptr<Mesh>;

struct MeshRenderer {
  MeshRef mesh;
  std::vector<MaterialRef> materials;  // one per sub-mesh
  bool enabled = true;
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

struct Transform {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1, 1, 1};
};

class SceneObject {
 public:
  explicit SceneObject(std::string n) : name(std::move(n)) {}
  std::string name;
  bool active = true;
  int layer = 0;                      // 0..31, tested against camera culling masks
  Transform transform;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<MeshRenderer> renderer;

  // World matrix from the transforms of this object and its parents.
  glm::mat4 world_matrix() const;
  // Active in the hierarchy: this object and every parent active.
  bool active_in_hierarchy() const;
};

class Scene {
 public:
  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // First object with that name, or nullptr.
  SceneObject* find(const std::string& name) const;
  // Destroys the object and its children.
  void destroy(SceneObject* obj);
  void set_parent(SceneObject* obj, SceneObject* parent);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  // Cameras that draw this frame, in depth order (ties keep creation order).
  std::vector<const SceneObject*> cameras_in_order() const;

 private:
  std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace plat
