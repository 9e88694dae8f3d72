#pragma once
// Turns the scene into pixels with OpenGL 3.3 core / ES 3.0. The frame is
// drawn into an off-screen colour + depth target the size of the drawable,
// then copied to the window; the target keeps the last frame for screen
// captures.
//
// Conventions the game relies on:
//  - a camera looks along its object's local +Z axis, +X right, +Y up; the
//    view is the inverse of the camera object's world matrix;
//  - uv (0, 0) is the bottom-left corner of a texture (its last pixel row);
//  - cameras draw in render-queue then scene order; 2D shaders never test
//    depth, the 3D shaders of platform/model.h test it on every camera
//    (a camera's depth buffer is cleared before its first such draw);
//  - front faces are clockwise on the screen; an object whose world matrix
//    mirrors gets the other winding;
//  - particle systems and trails are drawn as camera-facing quads and bands
//    built each frame; skinned meshes are deformed in the vertex shader.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/png_io.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_platform.h"

namespace plat {

class GlRenderer {
 public:
  // shaders: the platform's registry, read when a program is first needed.
  GlRenderer(bool gles, const std::map<std::string, ShaderSpec>& shaders);
  ~GlRenderer();  // needs the context current
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Creates the white texture and compiles the default shader; false with a
  // message when the context cannot do what the renderer needs.
  bool init(std::string& error);

  void render(const Scene& scene, int drawable_w, int drawable_h);
  // Copies the last frame to the window's back buffer.
  void present(int drawable_w, int drawable_h);
  // The last rendered frame, rows top to bottom, opaque; false before any frame.
  bool read_frame(RgbaImage& out);
  bool has_frame() const { return frame_w_ > 0; }

  void texture_changed(const Texture& tex);
  void texture_released(Texture& tex);
  void forget_program(const std::string& name);
  // Frees the GL objects of meshes and textures nobody holds any more.
  void collect();

 private:
  struct Program {
    GLuint id = 0;
    bool failed = false;
    GLint u_mvp = -1, u_model = -1, u_color = -1, u_tex = -1, u_uv = -1, u_joints = -1;
    bool model3d = false;  // one of model_shader_names(): depth on every camera
    ShaderSpec spec;
  };
  struct TextureEntry {
    const Texture* owner = nullptr;
    std::weak_ptr<Texture> alive;
    uint64_t generation = 0;
    int width = 0, height = 0;
    bool nearest = false;
    bool repeat = false;
    bool dirty = false;
  };
  struct SubRange {
    GLsizei count = 0;
    size_t offset = 0;  // in indices
    float depth = 0;    // a 2D mesh's sub-mesh: the z of its corners
  };
  struct MeshEntry {
    std::weak_ptr<Mesh> alive;
    uint64_t generation = 0;
    size_t vertex_count = 0;
    std::vector<size_t> index_counts;  // as given, to notice a rebuild without a bump
    std::vector<SubRange> ranges;      // as uploaded (empty count = skipped)
    bool skinned = false;              // joints and weights uploaded too
    bool flat = false;                 // 2D vertices, uploaded as they are
    GLuint vao = 0, vbo = 0, ibo = 0;
  };
  // Geometry built each frame (particles, trails).
  struct Stream {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<float> v;
    std::vector<uint32_t> idx;
  };

  Program* program(const std::string& name);
  bool compile(Program& p, const std::string& name);
  GLuint texture_for(const TextureRef& tex);
  MeshEntry* mesh_for(const MeshRef& mesh);
  void upload_mesh(const Mesh& mesh, MeshEntry& e);
  bool ensure_target(int w, int h);
  void apply_state(const ShaderSpec& spec, bool depth, bool mirrored);
  // Fills stream_ with a particle system's or trail's quads for a camera
  // whose world matrix is cam_world; false when there is nothing to draw.
  bool build_stream(const SceneObject& obj, const glm::mat4& cam_world);
  void draw_stream();

  bool gles_;
  const std::map<std::string, ShaderSpec>& shaders_;
  std::map<std::string, Program> programs_;
  std::unordered_map<GLuint, TextureEntry> textures_;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::vector<float> upload_verts_;   // upload_mesh's scratch, kept
  std::vector<uint32_t> upload_idx_;
  std::vector<GLuint> doomed_textures_;
  Stream stream_;
  GLuint white_ = 0;
  GLuint fbo_ = 0, color_rb_ = 0, depth_rb_ = 0;
  int target_w_ = 0, target_h_ = 0;
  int frame_w_ = 0, frame_h_ = 0;
  long frames_ = 0;
  GLint max_texture_size_ = 2048;
  // Cached state, to skip redundant calls within a frame.
  GLuint bound_program_ = 0;
  int blend_state_ = -1;
};

}  // namespace plat
