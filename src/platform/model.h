#pragma once
// 3D model templates read from glTF 2.0 binaries (NAME.glb in the resource
// folder) and their instances in the scene.
//
// What a model brings:
//  - nodes with names (joints, parts such as "body" or "shadow", meshes),
//    in the file's node order;
//  - meshes with sub-meshes (one per glTF primitive), uv, vertex colours and,
//    for skinned meshes, up to four joints per vertex;
//  - skins: the joints that deform a mesh and their inverse bind matrices;
//  - named materials ("cha_00") with a base colour and an optional embedded
//    PNG texture; alpha mode BLEND chooses a transparent shader;
//  - animation clips by name; each clip's wrap mode is read from the glTF
//    animation's extras: {"wrap": "loop" | "once" | "hold" | "pingpong"}
//    (no extras: once).
//
// The file is right-handed (glTF); the loader turns it into the engine's
// left-handed space by mirroring x (positions (-x, y, z), rotations
// (x, -y, -z, w), triangles' winding reversed), so a model that faces +z in
// the file faces +z here too.
//
// An instance (Model::instantiate) is a tree of scene objects: a root named
// after the model's last path part ("cha/cha00" → "cha00"), carrying an
// Animator with every clip when the model has clips; under it one object per
// glTF node, named as the node, in node order. A mesh node gets a
// MeshRenderer: the mesh is shared with the template, the materials are the
// instance's own copies (tinting one instance leaves the others alone; the
// texture itself stays shared). A skinned mesh node also gets a Skin.
//
// Shaders given to model materials (every back-end knows them, see
// model_shader_names()): "model" (opaque: depth tested and written, back
// faces culled), "model_alpha" (transparent: depth tested, not written),
// "model_skinned" and "model_skinned_alpha" (the same, deformed by the
// object's Skin on the GPU), "model_add" (additive, no depth write),
// "particle_alpha" and "particle_add" (particles and trails). All draw
// texture × vertex colour × "_Color" × (2 × "_TintColor" when present),
// unlit. An object whose world matrix mirrors (negative determinant, e.g. a
// negative x scale) has its face culling flipped, so it still shows its
// front faces. On orthographic cameras too, depth-tested shaders get a depth
// buffer cleared for each camera, so each 3D view sorts its own models.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace plat {

// The joints that deform a skinned mesh, on the object that draws it:
// joint matrix i = joints[i]'s world matrix × inverse_bind[i], mapping the
// mesh's bind-pose vertices to world space.
struct Skin {
  std::vector<SceneObject*> joints;
  std::vector<glm::mat4> inverse_bind;
  // Joint matrices for the current pose (identity for a joint that is gone).
  std::vector<glm::mat4> joint_matrices() const;
};

// Shaders the model and effect materials use; every back-end provides them.
const std::vector<std::string>& model_shader_names();

// Skins a mesh on the CPU: the vertices in world space for the skin's
// current pose (a back-end without a GPU, and tests, use it).
std::vector<glm::vec3> skin_vertices(const Mesh& mesh, const Skin& skin);

class Model {
 public:
  struct Node {
    std::string name;
    int parent = -1;                 // node index, -1 for a root of the scene
    Transform rest;                  // local transform in the file (converted)
    int mesh = -1;                   // index into meshes()
    int skin = -1;                   // index into skins()
  };
  struct MeshPart {
    MeshRef mesh;                    // shared by every instance
    std::vector<int> materials;      // per sub-mesh, index into materials() (-1: none)
  };
  struct SkinPart {
    std::vector<int> joints;         // node indexes
    std::vector<glm::mat4> inverse_bind;
  };

  // Reads a .glb file's bytes; nullptr (and *error) when they are not a
  // glTF binary this loader can use. name is the resource name. Only the
  // bytes given are read (a buffer naming an outside file is refused); every
  // accessor must fit its buffer view (an accessor without a view, all
  // zeros, holds at most 2^20 elements); indices are unsigned integers,
  // joints unsigned bytes or shorts within the mesh's skin; animation keys
  // whose times or values are not finite are left out.
  static std::shared_ptr<Model> from_glb(std::span<const uint8_t> bytes, const std::string& name,
                                         std::string* error = nullptr);
  // NAME.glb from the resource folder; nullptr when missing or unreadable
  // (logged once per name).
  static std::shared_ptr<Model> load(const ResourceFolder& folder, const std::string& name,
                                     std::string* error = nullptr);

  const std::string& name() const { return name_; }
  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<MeshPart>& meshes() const { return meshes_; }
  const std::vector<SkinPart>& skins() const { return skins_; }
  // The template materials (named; instances copy them).
  const std::vector<MaterialRef>& materials() const { return materials_; }
  const std::vector<ClipPtr>& clips() const { return clips_; }
  const AnimationClip* clip(const std::string& name) const;
  // Index of the first node of that name, or -1.
  int find_node(const std::string& name) const;

  // A new instance in scene under parent (the scene's top when null); its
  // root object, on layer `layer` with all its objects.
  SceneObject* instantiate(Scene& scene, SceneObject* parent = nullptr, int layer = 0) const;
  // The same, listing the objects made in `made` (emptied first): the root,
  // then one object per node in node order. That list is what reset() takes.
  SceneObject* instantiate(Scene& scene, std::vector<SceneObject*>& made, SceneObject* parent = nullptr,
                           int layer = 0) const;
  // Gives an instance this model made (`made` as instantiate listed it) the
  // state a new instance has: names, activity, layers, rest poses, the
  // parenting of its nodes, its own materials copied again from the
  // template's, its skins' joints and an animator with every clip stopped.
  // Reuses what the objects hold, so an instance kept whole is made new
  // without allocating. The root keeps its parent (a new instance has
  // none). False, with the objects left as they were, when the instance no
  // longer has the shape this model gives it (an object added under one of
  // its nodes, a part added or taken away, clips added): the caller
  // destroys it and makes a new one.
  bool reset(std::span<SceneObject* const> made, int layer = 0) const;

  // For tools and tests that build models in code.
  std::vector<Node>& edit_nodes() { return nodes_; }
  std::vector<MeshPart>& edit_meshes() { return meshes_; }
  std::vector<SkinPart>& edit_skins() { return skins_; }
  std::vector<MaterialRef>& edit_materials() { return materials_; }
  std::vector<ClipPtr>& edit_clips() { return clips_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // Models alive in the process (templates; instances are scene objects).
  static long live() noexcept { return LiveCount<Model>::live(); }

 private:
  static std::shared_ptr<Model> from_glb_checked(std::span<const uint8_t> bytes, const std::string& name,
                                                 std::string* error);
  std::string name_;
  std::vector<Node> nodes_;
  std::vector<MeshPart> meshes_;
  std::vector<SkinPart> skins_;
  std::vector<MaterialRef> materials_;
  std::vector<ClipPtr> clips_;
  [[no_unique_address]] LiveCount<Model> counted_;
};
using ModelPtr = std::shared_ptr<const Model>;

// A PNG image resource (NAME.png) as a texture; nullptr when missing or not
// decodable (logged once per name).
TextureRef load_texture(const ResourceFolder& folder, const std::string& name);

}  // namespace plat
