/*
 * Draws a scene with OpenGL into an off-screen framebuffer, which present() blits to the window
 * and read_frame() copies to memory. For each camera, render() gathers the visible parts, sorts
 * them by render queue and draws them. Programs, textures and meshes go to GL on first use and
 * stay cached, while particles and trails are rebuilt as world-space triangles for each draw.
 * Cached textures and meshes watch their owners through weak references, and collect() frees those
 * whose owner is gone. init() must come first: it makes the white texture and compiles the shader
 * that render() falls back on.
 */
#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/log.h"
#include "platform/model.h"
#include "platform/particles.h"

namespace plat {
namespace {

// These numbers must match the layout(location = N) lines of the vertex shaders; the layouts are
// set up by number, not by looking names up.
constexpr GLuint kPosAttr = 0, kUvAttr = 1, kColorAttr = 2, kJointAttr = 3, kWeightAttr = 4;
// Position, uv and colour make 9 floats (36 bytes) a vertex; four joints and four weights bring a
// skinned one to 17 (68 bytes). The byte offsets in set_vertex_layout and the slots upload_mesh
// fills both follow this order.
constexpr int kFloatsPerVertex = 3 + 2 + 4;
constexpr int kSkinnedFloatsPerVertex = kFloatsPerVertex + 4 + 4;
constexpr size_t kMaxJoints = 48;  // u_joints[48] in the skinned shaders

// A new vertex array with its vertex and index buffers.
void make_vertex_arrays(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  // Nothing is bound here. The caller binds the vertex array first and then both buffers, because
  // the array records the index buffer binding and the attribute pointers.
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
}

// The interleaved vertex layout of the bound vertex array: position, uv and
// colour, then joints and weights for skinned meshes.
void set_vertex_layout(bool skinned) {
  const GLsizei stride = (skinned ? kSkinnedFloatsPerVertex : kFloatsPerVertex) * sizeof(float);
  glEnableVertexAttribArray(kPosAttr);
  glVertexAttribPointer(kPosAttr, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(kUvAttr);
  glVertexAttribPointer(kUvAttr, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(kColorAttr);
  glVertexAttribPointer(kColorAttr, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  // Joint indices travel as floats, since the shader declares them as a vec4 and casts each one to
  // int itself.
  if (skinned) {
    glEnableVertexAttribArray(kJointAttr);
    glVertexAttribPointer(kJointAttr, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(9 * sizeof(float)));
    glEnableVertexAttribArray(kWeightAttr);
    glVertexAttribPointer(kWeightAttr, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(13 * sizeof(float)));
  } else {
    // The same vertex array may have held a skinned mesh before; left enabled, these two would go
    // on reading with the old stride.
    glDisableVertexAttribArray(kJointAttr);
    glDisableVertexAttribArray(kWeightAttr);
  }
}

// The 2D layers' vertices as the mesh keeps them (Vertex2D): x and y (the
// shaders' z is 0; the sub-mesh's depth moves it), uv, and the colour's four
// bytes.
void set_flat_vertex_layout() {
  constexpr GLsizei stride = sizeof(Vertex2D);
  glEnableVertexAttribArray(kPosAttr);
  glVertexAttribPointer(kPosAttr, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, pos)));
  glEnableVertexAttribArray(kUvAttr);
  glVertexAttribPointer(kUvAttr, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(kColorAttr);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0 and the flat layout can share
  // shaders with the float one.
  glVertexAttribPointer(kColorAttr, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glDisableVertexAttribArray(kJointAttr);
  glDisableVertexAttribArray(kWeightAttr);
}

// Reads the info log of a program or of a single shader stage; the flag picks the GL query, as the
// two kinds of object have separate calls.
std::string shader_log(GLuint obj, bool program) {
  GLint len = 0;
  if (program)
    glGetProgramiv(obj, GL_INFO_LOG_LENGTH, &len);
  else
    glGetShaderiv(obj, GL_INFO_LOG_LENGTH, &len);
  // The length GL reports counts the closing NUL and is 0 when there is no log; one byte at least
  // keeps the buffer usable, and the loop below trims the NUL and trailing newlines.
  std::string s(static_cast<size_t>(std::max(len, 1)), '\0');
  if (program)
    glGetProgramInfoLog(obj, len, nullptr, s.data());
  else
    glGetShaderInfoLog(obj, len, nullptr, s.data());
  while (!s.empty() && (s.back() == '\0' || s.back() == '\n')) s.pop_back();
  return s;
}

// Returns the compiled stage, owned by the caller, or 0 with the driver's log in err. A failed
// stage is deleted here, and 0 is never a valid shader name, so it can stand for failure.
GLuint compile_stage(GLenum type, const std::string& src, std::string& err) {
  GLuint sh = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(sh, 1, &p, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    err = shader_log(sh, false);
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}

// One sub-mesh, particle system or trail to be drawn for the current camera. The pointers refer
// into the scene and its materials, so a Draw is good only while render() runs; object also
// indexes the per-frame cache of world matrices.
struct Draw {
  int queue;
  size_t object;  // index in the scene, for the tie order
  size_t sub;
  const SceneObject* obj;
  const Material* material;
  const TextureRef* texture;
};

// The colour a material draws with: "_Color" × 2 × "_TintColor" (when it has one).
Color draw_color(const Material& m) {
  Color c = m.has_main_color ? m.color : Color(1.f);
  auto it = m.colors.find("_TintColor");
  // The doubling makes a tint of 0.5 neutral: 0.5 × 2 = 1 leaves the colour as it is, and a tint
  // of 1 doubles it.
  if (it != m.colors.end()) c *= it->second * 2.f;
  return c;
}

}  // namespace

// Makes no GL calls; programs are compiled later, when program() is first asked for their names.
GlRenderer::GlRenderer(bool gles, const std::map<std::string, ShaderSpec>& shaders) : gles_(gles), shaders_(shaders) {}

// Needs the GL context still current, since each cached object is deleted through it.
GlRenderer::~GlRenderer() {
  for (auto& [name, p] : programs_)
    if (p.id) glDeleteProgram(p.id);
  for (auto& [id, e] : textures_) glDeleteTextures(1, &id);
  // Released textures have already left textures_, so the loop above did not reach them.
  if (!doomed_textures_.empty())
    glDeleteTextures(static_cast<GLsizei>(doomed_textures_.size()), doomed_textures_.data());
  for (auto& [m, e] : meshes_) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
  }
  if (stream_.vao) {
    glDeleteVertexArrays(1, &stream_.vao);
    glDeleteBuffers(1, &stream_.vbo);
    glDeleteBuffers(1, &stream_.ibo);
  }
  if (white_) glDeleteTextures(1, &white_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_rb_) glDeleteRenderbuffers(1, &color_rb_);
  if (depth_rb_) glDeleteRenderbuffers(1, &depth_rb_);
}

bool GlRenderer::init(std::string& error) {
  // texture_for refuses images larger than this on either side.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter wants mipmaps; with a single level the texture would count as
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Compiled now rather than at the first draw, so that a driver that cannot handle even the
  // fallback shader is reported at start-up.
  Program* def = program("default");
  if (!def) {
    error = "the default shader does not compile on this OpenGL driver (see the log)";
    return false;
  }
  glDisable(GL_CULL_FACE);
  return true;
}

// ---- shaders -----------------------------------------------------------------

bool GlRenderer::compile(Program& p, const std::string& name) {
  // One dialect for both: the bodies avoid what differs between GLSL 3.30
  // core and GLSL ES 3.00, and the version line is chosen here.
  const std::string prefix = std::string(gles_ ? "#version 300 es\n" : "#version 330 core\n") +
                             "precision highp float;\nprecision mediump int;\n";
  std::string err;
  // The prefix goes in front because #version must come before everything else in the source; the
  // shader bodies therefore carry no version line of their own.
  GLuint vs = compile_stage(GL_VERTEX_SHADER, prefix + p.spec.vertex, err);
  if (!vs) {
    log_error("shader \"" + name + "\": vertex stage: " + err);
    return false;
  }
  GLuint fs = compile_stage(GL_FRAGMENT_SHADER, prefix + p.spec.fragment, err);
  if (!fs) {
    glDeleteShader(vs);
    log_error("shader \"" + name + "\": fragment stage: " + err);
    return false;
  }
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  // The linked program no longer needs its stages. While still attached they are only marked, and
  // GL frees them together with the program, so this also covers the failed link below.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    log_error("shader \"" + name + "\": link: " + shader_log(prog, true));
    glDeleteProgram(prog);
    return false;
  }
  p.id = prog;
  // A uniform the shader lacks, or that the GLSL compiler dropped as unused, gives -1. render()
  // tests each location and sets only those present, which lets shaders with different uniforms
  // share one draw path.
  p.u_mvp = glGetUniformLocation(prog, "u_mvp");
  p.u_model = glGetUniformLocation(prog, "u_model");
  p.u_color = glGetUniformLocation(prog, "u_color");
  p.u_tex = glGetUniformLocation(prog, "u_tex");
  p.u_uv = glGetUniformLocation(prog, "u_uv");
  p.u_joints = glGetUniformLocation(prog, "u_joints");
  const auto& models = model_shader_names();
  // Marks the 3D shaders by name; render() gives them depth testing even on orthographic cameras.
  p.model3d = std::find(models.begin(), models.end(), name) != models.end();
  // glUniform1i writes to the program in use, so it has to be bound first; bound_program_ is kept
  // in step so that render() does not skip a bind it needs.
  glUseProgram(prog);
  bound_program_ = prog;
  if (p.u_tex >= 0) glUniform1i(p.u_tex, 0);
  return true;
}

// Compiles a shader the first time its name is asked for. A failure is stored as well, so a broken
// shader is compiled and logged once and not at every draw. An unknown name is not stored and is
// looked up again on the next call. Both cases return nullptr.
GlRenderer::Program* GlRenderer::program(const std::string& name) {
  auto it = programs_.find(name);
  if (it == programs_.end()) {
    auto spec = shaders_.find(name);
    if (spec == shaders_.end()) return nullptr;
    Program p;
    p.spec = spec->second;
    p.failed = !compile(p, name);
    it = programs_.emplace(name, std::move(p)).first;
  }
  return it->second.failed ? nullptr : &it->second;
}

// Drops the compiled program, or the remembered failure, so that the next program() call compiles
// the name again from its spec.
void GlRenderer::forget_program(const std::string& name) {
  auto it = programs_.find(name);
  if (it == programs_.end()) return;
  if (it->second.id) {
    // GL may hand the same number to a later program; a stale value here would make render()
    // believe that one was already in use.
    if (bound_program_ == it->second.id) bound_program_ = 0;
    glDeleteProgram(it->second.id);
  }
  programs_.erase(it);
}

// ---- textures ----------------------------------------------------------------

GLuint GlRenderer::texture_for(const TextureRef& tex) {
  if (!tex) return white_;
  const Texture& t = *tex;
  // The pixel count must be exactly width × height × 4, because the flip below copies whole rows
  // by that arithmetic: a 2×3 texture needs 24 bytes.
  if (t.width <= 0 || t.height <= 0 || t.width > max_texture_size_ || t.height > max_texture_size_ ||
      t.pixels.size() != size_t(t.width) * size_t(t.height) * 4) {
    log_once("gl-bad-texture-" + std::to_string(reinterpret_cast<uintptr_t>(&t)),
             "texture " + std::to_string(t.width) + "x" + std::to_string(t.height) + " with " +
                 std::to_string(t.pixels.size()) + " bytes cannot be drawn; white is used instead");
    return white_;
  }
  TextureEntry* e = nullptr;
  if (t.native) {
    auto it = textures_.find(t.native);
    // A copied Texture, or a handle from another context, is not ours.
    if (it != textures_.end() && it->second.owner == &t && !it->second.alive.expired()) e = &it->second;
  }
  // When no entry of ours matched, this value is replaced by a new name below, so the texture
  // another owner holds under it stays untouched.
  GLuint id = t.native;
  bool fresh = false;
  if (!e) {
    glGenTextures(1, &id);
    tex->native = id;
    TextureEntry ne;
    ne.owner = &t;
    ne.alive = tex;
    e = &textures_.insert_or_assign(id, ne).first->second;
    fresh = true;
  }
  glBindTexture(GL_TEXTURE_2D, id);
  // Uploads when the entry is new, was marked by texture_changed, or differs from the texture in
  // generation or size; otherwise the pixels already in GL are used.
  if (fresh || e->dirty || e->generation != t.generation || e->width != t.width || e->height != t.height) {
    // The game's pixels run top to bottom; GL's rows run bottom to top, so
    // rows are reversed and uv (0, 0) lands on the image's bottom-left.
    const size_t row = size_t(t.width) * 4;
    // With a height of 4, row 0 of the copy takes source row 3 and row 3 takes source row 0.
    std::vector<uint8_t> flipped(t.pixels.size());
    for (int y = 0; y < t.height; ++y)
      std::memcpy(flipped.data() + size_t(y) * row, t.pixels.data() + size_t(t.height - 1 - y) * row, row);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // New storage is needed only for a first upload or a new size; a change of content alone
    // overwrites the existing storage.
    if (fresh || e->width != t.width || e->height != t.height) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    }
    e->generation = t.generation;
    e->width = t.width;
    e->height = t.height;
    e->dirty = false;
    e->nearest = !t.nearest;  // forces the filter below
  }
  // Wrap and filter are texture state and are compared apart from the pixels, so switching repeat
  // or nearest needs no upload.
  if (fresh || e->repeat != t.repeat) {
    const GLint w = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    e->repeat = t.repeat;
  }
  if (e->nearest != t.nearest) {
    const GLint f = t.nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    e->nearest = t.nearest;
  }
  return id;
}

// Makes no GL call: it sets a flag that texture_for acts on when the texture is next drawn. The
// owner check keeps a copied Texture, which still carries the original's number, from marking the
// original's entry.
void GlRenderer::texture_changed(const Texture& tex) {
  auto it = textures_.find(tex.native);
  if (it != textures_.end() && it->second.owner == &tex) it->second.dirty = true;
}

void GlRenderer::texture_released(Texture& tex) {
  auto it = textures_.find(tex.native);
  if (it != textures_.end() && it->second.owner == &tex) {
    // Deleted at the next frame: only the render step touches GL.
    doomed_textures_.push_back(tex.native);
    // Erased at once, so that collect() cannot queue the same name for deletion a second time.
    textures_.erase(it);
  }
  // Cleared in either case; if the texture is drawn again, texture_for finds no entry and makes a
  // new one.
  tex.native = 0;
}

// ---- meshes ------------------------------------------------------------------

GlRenderer::MeshEntry* GlRenderer::mesh_for(const MeshRef& mesh) {
  const Mesh& m = *mesh;
  const size_t n = vertex_count(m);
  // Without vertices or sub-meshes there is nothing to upload, and render() skips the draw on
  // nullptr.
  if (n == 0 || m.submeshes.empty()) return nullptr;
  // The key is the mesh's address, which a new mesh can take over after the old one dies. The
  // expired check below catches that: the entry counts as stale and its GL buffers are refilled
  // for the newcomer.
  auto [it, inserted] = meshes_.try_emplace(&m);
  MeshEntry& e = it->second;
  const bool flat = !m.verts2d.empty();
  // Joints and weights must both cover every vertex; otherwise the mesh is uploaded as a rigid
  // one.
  const bool skinned = !flat && !m.joints.empty() && m.joints.size() == n && m.weights.size() == n;
  bool stale = inserted || e.alive.expired() || e.generation != m.generation || e.vertex_count != n ||
               e.index_counts.size() != m.submeshes.size() || e.skinned != skinned || e.flat != flat;
  // Comparing index counts also catches sub-meshes that grew or shrank without a new generation.
  // Indices edited in place at the same length are noticed only through the generation.
  for (size_t i = 0; !stale && i < m.submeshes.size(); ++i) stale = e.index_counts[i] != m.submeshes[i].indices.size();
  if (stale) {
    // The attribute layout is kept in the vertex array, so it is set again only when the vertex
    // format changes, not on each upload.
    if (!e.vao || e.skinned != skinned || e.flat != flat) {
      if (!e.vao) make_vertex_arrays(e.vao, e.vbo, e.ibo);
      glBindVertexArray(e.vao);
      glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
      if (flat) set_flat_vertex_layout();
      else set_vertex_layout(skinned);
      // Both flags must be set before upload_mesh, which packs the vertices according to them.
      e.skinned = skinned;
      e.flat = flat;
    }
    e.alive = mesh;
    upload_mesh(m, e);
  }
  return &e;
}

// Packs the vertices and joins the indices of all sub-meshes into one buffer, noting each one's
// range for render(). Expects mesh_for to have set the entry's format and created its buffers.
void GlRenderer::upload_mesh(const Mesh& m, MeshEntry& e) {
  const size_t n = vertex_count(m);
  const size_t per = e.skinned ? kSkinnedFloatsPerVertex : kFloatsPerVertex;
  // The scratch lists keep their room from upload to upload: the 2D layers
  // upload every frame.
  std::vector<float>& v = upload_verts_;
  // A flat mesh leaves this list empty, so the packing loop does not run; its Vertex2D array goes
  // to GL as it stands further down.
  v.assign(e.flat ? 0 : n * per, 0.f);
  for (size_t i = 0; i < v.size() / per; ++i) {
    float* p = &v[i * per];
    if (e.skinned) {
      for (int k = 0; k < 4; ++k) {
        const uint16_t j = m.joints[i][k];
        // A joint past the shader's table is dropped with its weight.
        p[9 + k] = j < kMaxJoints ? static_cast<float>(j) : 0.f;
        p[13 + k] = j < kMaxJoints ? m.weights[i][k] : 0.f;
      }
    }
    const glm::vec3& pos = m.vertices[i];
    // A uv list shorter than the vertex list is allowed; the vertices beyond it get (0, 0).
    const glm::vec2 uv = i < m.uv.size() ? m.uv[i] : glm::vec2(0.f);
    const Color c = vertex_color(m, i);
    p[0] = pos.x, p[1] = pos.y, p[2] = pos.z;
    p[3] = uv.x, p[4] = uv.y;
    p[5] = c.r, p[6] = c.g, p[7] = c.b, p[8] = c.a;
  }
  std::vector<uint32_t>& idx = upload_idx_;
  idx.clear();
  e.index_counts.clear();
  e.ranges.clear();
  for (size_t s = 0; s < m.submeshes.size(); ++s) {
    const auto& in = m.submeshes[s].indices;
    // The source's own count, even if indices are dropped below: mesh_for compares it with the
    // mesh, and a trimmed count would make the mesh look stale at every draw.
    e.index_counts.push_back(in.size());
    SubRange r;
    // Counted in indices, not bytes. After a first sub-mesh of 6 indices the second starts at 6,
    // which render() turns into byte 24.
    r.offset = idx.size();
    r.depth = m.submeshes[s].depth;
    // A sub-mesh that points past the vertices would read out of the buffer:
    // it is left out, and the rest of the mesh still draws. The buffer holds
    // each index counted from the mesh's first vertex.
    const uint32_t base = m.submeshes[s].base_vertex;
    // Tested as i >= n - base because base + i could wrap around in 32 bits; base >= n comes first
    // so that the subtraction cannot wrap either. With 10 vertices and base 4, index 5 reaches
    // vertex 9 and passes, while index 6 is refused.
    const bool bad = !in.empty() && (base >= n || std::any_of(in.begin(), in.end(),
                                                              [n, base](uint32_t i) { return i >= n - base; }));
    if (bad) {
      log_once("gl-bad-indices-" + std::to_string(reinterpret_cast<uintptr_t>(&m)) + "-" + std::to_string(s),
               "mesh sub-mesh " + std::to_string(s) + " has indices past its " + std::to_string(n) +
                   " vertices; it is not drawn");
    } else {
      // Only whole triangles are kept: of 8 indices, 6 go in. A leftover would shift every
      // triangle of the sub-meshes behind it.
      const size_t whole = in.size() - in.size() % 3;
      if (base == 0) {
        idx.insert(idx.end(), in.begin(), in.begin() + static_cast<std::ptrdiff_t>(whole));
      } else {
        const size_t at = idx.size();
        idx.resize(at + whole);
        for (size_t k = 0; k < whole; ++k) idx[at + k] = base + in[k];
      }
      r.count = static_cast<GLsizei>(whole);
    }
    // Pushed for refused sub-meshes too, so that ranges stays indexed by sub-mesh number.
    e.ranges.push_back(r);
  }
  // The index buffer binding belongs to the bound vertex array. Without this bind, the index
  // upload below would go into whichever mesh was bound last.
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  if (e.flat)
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex2D)), m.verts2d.data(), GL_DYNAMIC_DRAW);
  else
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
               idx.empty() ? nullptr : idx.data(), GL_DYNAMIC_DRAW);
  e.generation = m.generation;
  e.vertex_count = n;
}

// Frees the GL objects of meshes and textures whose owners no longer exist. render() runs it every
// 300 frames, before drawing; until then a dead entry only holds memory, since lookups check for
// expiry themselves.
void GlRenderer::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.alive.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.alive.expired()) {
      // Joins the textures released earlier, and one call below deletes them all.
      doomed_textures_.push_back(it->first);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  if (!doomed_textures_.empty()) {
    glDeleteTextures(static_cast<GLsizei>(doomed_textures_.size()), doomed_textures_.data());
    doomed_textures_.clear();
  }
}

// ---- frame -------------------------------------------------------------------

bool GlRenderer::ensure_target(int w, int h) {
  if (w == target_w_ && h == target_h_ && fbo_) return true;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_rb_);
    glGenRenderbuffers(1, &depth_rb_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, color_rb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log_once("gl-fbo", "the frame target " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete",
             LogLevel::Error);
    // Size 0 matches no request, because render() passes only positive sizes, so the next frame
    // tries again.
    target_w_ = target_h_ = 0;
    return false;
  }
  target_w_ = w;
  target_h_ = h;
  // A fresh target starts black; afterwards pixels no camera clears keep the
  // previous frame.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

// Sets depth, culling and blending for one draw. Passing depth as false overrides the shader's own
// wishes and turns off both testing and writing.
void GlRenderer::apply_state(const ShaderSpec& spec, bool depth, bool mirrored) {
  if (depth && spec.depth_test) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // The mask outlives this draw and glClear obeys it too, which is why render() switches it on
  // before clearing depth.
  glDepthMask(depth && spec.depth_write ? GL_TRUE : GL_FALSE);
  if (spec.cull_back) {
    glEnable(GL_CULL_FACE);
    // Front faces are clockwise on the screen. A mirroring transform reverses the winding, so the
    // front is then counter-clockwise and the visible side still survives culling.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  const int b = static_cast<int>(spec.blend);
  // Only blending is remembered between draws; depth and culling above are set each time.
  if (b == blend_state_) return;
  blend_state_ = b;
  if (spec.blend == Blend::Off) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  switch (spec.blend) {
    case Blend::Alpha:
      // With a source alpha of 0.25 the colour is 0.25 × source + 0.75 × target. Alpha has its own
      // factors: over an opaque target it gives 0.25 + 0.75 = 1, so the target stays opaque.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Premultiplied:
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Additive:
      // Adds the source colour scaled by its alpha and leaves the target's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Multiply:
      // Source colour times target colour; the target's alpha is kept.
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
    case Blend::Off:
      break;
  }
}

void GlRenderer::render(const Scene& scene, int dw, int dh) {
  // Names queued by texture_released since the last frame are deleted before this frame draws
  // anything.
  if (!doomed_textures_.empty()) {
    glDeleteTextures(static_cast<GLsizei>(doomed_textures_.size()), doomed_textures_.data());
    doomed_textures_.clear();
  }
  if (++frames_ % 300 == 0) collect();
  if (dw <= 0 || dh <= 0 || !ensure_target(dw, dh)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Forgets the remembered blend mode and program, so the first draw sets both whatever GL calls
  // ran between frames.
  blend_state_ = -1;
  bound_program_ = 0;

  const auto& objects = scene.objects();
  // World matrices are worked out on first use and shared by all cameras of the frame.
  std::vector<glm::mat4> world(objects.size());
  std::vector<char> world_known(objects.size(), 0);
  std::vector<Draw> draws;

  glEnable(GL_SCISSOR_TEST);
  for (const SceneObject* co : scene.cameras_in_order()) {
    const Camera& cam = *co->camera;
    int vx = 0, vy = 0, vw = dw, vh = dh;
    // A positive pw means the camera has its own rectangle, in target pixels with y counted from
    // the bottom as GL does; otherwise it covers the whole target.
    if (cam.pw > 0) {
      vx = static_cast<int>(std::lround(cam.px));
      vy = static_cast<int>(std::lround(cam.py));
      vw = static_cast<int>(std::lround(cam.pw));
      vh = static_cast<int>(std::lround(cam.ph));
    }
    if (vw <= 0 || vh <= 0) continue;
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);  // clears obey the scissor, not the viewport

    GLbitfield clear = 0;
    if (cam.clear == ClearFlags::SolidColor || cam.clear == ClearFlags::Skybox) {
      // No sky boxes here: the background colour stands in.
      glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (cam.clear == ClearFlags::DepthOnly) {
      clear = GL_DEPTH_BUFFER_BIT;
    }
    if (clear) {
      // An earlier draw may have left depth writes off, and the depth clear would then do nothing.
      glDepthMask(GL_TRUE);
      glClear(clear);
    }

    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    glm::mat4 proj;
    if (cam.orthographic) {
      // The orthographic size is half the height of the view. Size 5 on a 1920×1080 viewport shows
      // 10 units from bottom to top and about 17.8 across.
      const float h = cam.orthographic_size;
      const float w = h * aspect;
      proj = glm::orthoLH_NO(-w, w, -h, h, cam.near_clip, cam.far_clip);
    } else {
      proj = glm::perspectiveLH_NO(glm::radians(cam.field_of_view), aspect, cam.near_clip, cam.far_clip);
    }
    // The view matrix is the inverse of the camera's place in the world.
    const glm::mat4 view_proj = proj * glm::inverse(co->world_matrix());

    draws.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
      const SceneObject* o = objects[i].get();
      const MeshRenderer* r = o->renderer.get();
      if (!r || !r->enabled) continue;
      // The mask keeps the shift within 0 to 31; layer 5 is seen when bit 5 (value 32) of the
      // culling mask is set.
      if (!(cam.culling_mask & (1u << (o->layer & 31)))) continue;
      if (!o->active_in_hierarchy()) continue;
      if (r->kind == RendererKind::Mesh) {
        if (!r->mesh) continue;
        // Sub-meshes and materials pair up by index, and those without a partner are not drawn:
        // three sub-meshes with two materials give two draws.
        const size_t subs = std::min(r->mesh->submeshes.size(), r->materials.size());
        for (size_t s = 0; s < subs; ++s) {
          const Material* mat = r->materials[s].get();
          if (!mat || r->mesh->submeshes[s].indices.empty()) continue;
          draws.push_back(Draw{mat->render_queue, i, s, o, mat, &r->materials[s]->texture});
        }
      } else {
        // Particles and trails are drawn in one piece with the first material.
        if (r->materials.empty() || !r->materials[0]) continue;
        if (r->kind == RendererKind::Particles && (!o->particles || o->particles->particle_count() == 0)) continue;
        if (r->kind == RendererKind::Trail && (!o->trail || o->trail->points().size() < 2)) continue;
        const Material* mat = r->materials[0].get();
        draws.push_back(Draw{mat->render_queue, i, 0, o, mat, &r->materials[0]->texture});
      }
    }
    // The sort must be stable: draws of equal queue keep scene order and then sub-mesh order,
    // which decides what covers what when depth testing is off.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.queue < b.queue; });

    const glm::mat4 cam_world = co->world_matrix();
    // Depth-tested 3D shaders get this camera's own depth buffer, cleared
    // once before the first of them (unless the camera's clear did it).
    bool depth_ready = (clear & GL_DEPTH_BUFFER_BIT) != 0;
    for (const Draw& d : draws) {
      const MeshRenderer& rend = *d.obj->renderer;
      MeshEntry* me = nullptr;
      if (rend.kind == RendererKind::Mesh) {
        me = mesh_for(rend.mesh);
        if (!me || me->ranges[d.sub].count == 0) continue;
      }
      Program* p = program(d.material->shader);
      if (!p) {
        log_once("gl-no-shader-" + d.material->shader,
                 "shader \"" + d.material->shader + "\" is unknown or broken; drawing with \"default\"");
        p = program("default");
        if (!p) continue;
      }
      // Skinning needs all three: joints in the uploaded mesh, a shader that reads them and a skin
      // on the object. If one is missing, the mesh is drawn as rigid.
      const bool skinned = me && me->skinned && p->u_joints >= 0 && d.obj->skin;
      if (rend.kind != RendererKind::Mesh && !build_stream(*d.obj, cam_world)) continue;
      if (!world_known[d.object]) {
        world[d.object] = d.obj->world_matrix();
        world_known[d.object] = 1;
      }
      const glm::mat4& model = world[d.object];
      // Under a perspective camera every shader may use depth; under an orthographic one only the
      // 3D shaders do, and 2D layers rely on draw order.
      const bool depth = !cam.orthographic || p->model3d;
      // The scissor is still set to this camera's rectangle, so the late clear leaves the depth of
      // other areas alone.
      if (depth && p->spec.depth_test && !depth_ready) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        depth_ready = true;
      }
      // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1,
      // while (-1, -1, 1) gives 1 and keeps the winding.
      const bool mirrored = rend.kind == RendererKind::Mesh && glm::determinant(glm::mat3(model)) < 0;
      apply_state(p->spec, depth, mirrored);
      if (bound_program_ != p->id) {
        glUseProgram(p->id);
        bound_program_ = p->id;
      }
      // Streams are built in world space; skinned meshes reach it through
      // their joints.
      const bool world_space = skinned || rend.kind != RendererKind::Mesh;
      glm::mat4 m = world_space ? glm::mat4(1.f) : model;
      // A 2D mesh's corners have no z of their own: their sub-mesh's depth.
      if (me && me->flat) m = glm::translate(m, glm::vec3(0, 0, me->ranges[d.sub].depth));
      if (p->u_mvp >= 0) glUniformMatrix4fv(p->u_mvp, 1, GL_FALSE, glm::value_ptr(view_proj * m));
      if (p->u_model >= 0) glUniformMatrix4fv(p->u_model, 1, GL_FALSE, glm::value_ptr(m));
      if (p->u_color >= 0) glUniform4fv(p->u_color, 1, glm::value_ptr(draw_color(*d.material)));
      if (p->u_uv >= 0)
        glUniform4f(p->u_uv, d.material->texture_offset.x, d.material->texture_offset.y, d.material->texture_scale.x,
                    d.material->texture_scale.y);
      if (p->u_joints >= 0) {
        std::vector<glm::mat4> joints;
        if (skinned) joints = d.obj->skin->joint_matrices();
        // The upload below reads kMaxJoints matrices from this list, so a shorter one is padded
        // and a longer one cut.
        joints.resize(kMaxJoints, skinned ? glm::mat4(1.f) : model);
        // With the joint attributes disabled, GL supplies its default (0, 0, 0, 1) for both, so
        // the shader takes entry 1 at full weight. Having the model matrix in every entry makes
        // that pick right.
        if (!skinned) joints.assign(kMaxJoints, model);  // a rigid mesh on a skinned shader
        glUniformMatrix4fv(p->u_joints, static_cast<GLsizei>(kMaxJoints), GL_FALSE, glm::value_ptr(joints[0]));
        // The joints already carry the model matrix here; leaving it in u_mvp as well would apply
        // it twice.
        if (!skinned && p->u_mvp >= 0) glUniformMatrix4fv(p->u_mvp, 1, GL_FALSE, glm::value_ptr(view_proj));
      }
      glActiveTexture(GL_TEXTURE0);
      const GLuint tex = texture_for(*d.texture);
      // Needed although texture_for binds what it uploads: on its white fallback it returns the
      // name without binding it.
      glBindTexture(GL_TEXTURE_2D, tex);
      if (rend.kind != RendererKind::Mesh) {
        draw_stream();
        continue;
      }
      glBindVertexArray(me->vao);
      const SubRange& r = me->ranges[d.sub];
      glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offset * sizeof(uint32_t)));
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // Keeps later index buffer binds from altering the last mesh's vertex array.
  glBindVertexArray(0);
  // present() and read_frame() take the size of the finished picture from here.
  frame_w_ = dw;
  frame_h_ = dh;
  const GLenum err = glGetError();
  if (err != GL_NO_ERROR)
    log_once("gl-error-" + std::to_string(err), "OpenGL error " + std::to_string(err) + " in a frame");
}

// Fills stream_ with the camera-facing triangles of one particle system or trail, in world space,
// for draw_stream() to upload. Each call overwrites the last, so the two must run as a pair.
// Returns false when there is nothing to draw.
bool GlRenderer::build_stream(const SceneObject& obj, const glm::mat4& cam_world) {
  Stream& st = stream_;
  st.v.clear();
  st.idx.clear();
  // The tiny offsets keep an axis scaled to zero from being normalised as a zero vector, which
  // would give NaN.
  const glm::vec3 right = glm::normalize(glm::vec3(cam_world[0]) + glm::vec3(1e-9f, 0, 0));
  const glm::vec3 up = glm::normalize(glm::vec3(cam_world[1]) + glm::vec3(0, 1e-9f, 0));
  const glm::vec3 forward = glm::normalize(glm::vec3(cam_world[2]) + glm::vec3(0, 0, 1e-9f));
  auto vertex = [&st](glm::vec3 p, glm::vec2 uv, Color c) {
    st.v.insert(st.v.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  };
  const glm::mat4 world = obj.world_matrix();
  if (obj.renderer->kind == RendererKind::Particles && obj.particles) {
    const ParticleSystem& ps = *obj.particles;
    const ParticleSettings& set = ps.settings;
    // One size factor for an uneven scale, the cube root of the volume change: (1, 2, 4) has
    // determinant 8 and so scales particles by 2.
    const float scale = std::cbrt(std::fabs(glm::determinant(glm::mat3(world))));
    const int cols = std::max(1, set.sheet_columns), rows = std::max(1, set.sheet_rows);
    for (const Particle& pt : ps.particles()) {
      const glm::vec3 c = set.world_space ? pt.position : glm::vec3(world * glm::vec4(pt.position, 1.f));
      const float h = pt.size * (set.world_space ? 1.f : scale) * 0.5f;
      const float a = glm::radians(pt.rotation);
      // Half-edges of the quad, turned within the camera's plane; a positive rotation runs
      // counter-clockwise on the screen.
      const glm::vec3 r = (right * std::cos(a) + up * std::sin(a)) * h;
      const glm::vec3 u = (up * std::cos(a) - right * std::sin(a)) * h;
      const float u0 = static_cast<float>(pt.cell % cols) / static_cast<float>(cols);
      // Cells count from the top-left, while v grows upwards. On a sheet of 4 columns and 2 rows,
      // cell 5 is column 1 of row 1: u0 = 0.25 and v0 = 1 - 2/2 = 0, the bottom row.
      const float v0 = 1.f - static_cast<float>(pt.cell / cols + 1) / static_cast<float>(rows);
      const float du = 1.f / static_cast<float>(cols), dv = 1.f / static_cast<float>(rows);
      const uint32_t base = static_cast<uint32_t>(st.v.size() / kFloatsPerVertex);
      // Top-left, top-right, bottom-right, bottom-left: clockwise on the screen.
      vertex(c - r + u, {u0, v0 + dv}, pt.color);
      vertex(c + r + u, {u0 + du, v0 + dv}, pt.color);
      vertex(c + r - u, {u0 + du, v0}, pt.color);
      vertex(c - r - u, {u0, v0}, pt.color);
      st.idx.insert(st.idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  } else if (obj.renderer->kind == RendererKind::Trail && obj.trail) {
    const TrailRenderer& tr = *obj.trail;
    const auto& pts = tr.points();
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
      // The direction at a point comes from its two neighbours, which smooths the bends; the ends
      // use themselves in place of the missing one. Of five points, point 2 uses 1 and 3, and
      // point 0 uses 0 and 1.
      const glm::vec3 a = pts[i > 0 ? i - 1 : 0].position, b = pts[i + 1 < n ? i + 1 : n - 1].position;
      glm::vec3 dir = a - b;
      glm::vec3 side = glm::cross(dir, forward);
      const float len = glm::length(side);
      // The cross product vanishes when neighbours coincide or the trail runs straight along the
      // view; the camera's right axis then gives the ribbon a side.
      side = len > 1e-6f ? side / len : right;
      // Age sets the blend from start to end look. At age 0.5 of 2 seconds f is 0.25, so a width
      // going from 1 to 0 is 0.75 there, or 0.375 to each side. A time of 0 uses the end look
      // throughout.
      const float f = tr.time > 0 ? std::clamp(pts[i].age / tr.time, 0.f, 1.f) : 1.f;
      const float w = (tr.start_width + (tr.end_width - tr.start_width) * f) * 0.5f;
      const Color col = tr.start_color + (tr.end_color - tr.start_color) * f;
      const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
      vertex(pts[i].position + side * w, {u, 1}, col);
      vertex(pts[i].position - side * w, {u, 0}, col);
      if (i + 1 < n) {
        // Each point adds two vertices, so point i owns 2i and 2i + 1. The segment after point 1
        // uses 2, 4, 5 and 2, 5, 3.
        const uint32_t k = static_cast<uint32_t>(i * 2);
        st.idx.insert(st.idx.end(), {k, k + 2, k + 3, k, k + 3, k + 1});
      }
    }
  }
  return !st.idx.empty();
}

// Uploads what build_stream() left in stream_ and draws it with the program, texture and state
// render() has already set.
void GlRenderer::draw_stream() {
  Stream& st = stream_;
  if (!st.vao) {
    make_vertex_arrays(st.vao, st.vbo, st.ibo);
    glBindVertexArray(st.vao);
    glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.ibo);
    set_vertex_layout(false);
  }
  // Brings the index buffer binding along with it; the vertex buffer is not part of that state and
  // is bound by itself.
  glBindVertexArray(st.vao);
  glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(st.v.size() * sizeof(float)), st.v.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(st.idx.size() * sizeof(uint32_t)), st.idx.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(st.idx.size()), GL_UNSIGNED_INT, nullptr);
}

// Copies the last rendered frame to the window's framebuffer, scaled without smoothing if the
// sizes differ. Blits obey the scissor, so it matters that render() turns the test off when it
// ends.
void GlRenderer::present(int dw, int dh) {
  if (!has_frame()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame_w_, frame_h_, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

bool GlRenderer::read_frame(RgbaImage& out) {
  // After a failed ensure_target the target size is 0 while the frame size is still that of the
  // last picture; the mismatch stops a read from a target that no longer holds it.
  if (!has_frame() || frame_w_ != target_w_ || frame_h_ != target_h_) return false;
  const int w = frame_w_, h = frame_h_;
  std::vector<uint8_t> up(size_t(w) * size_t(h) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  out.width = w;
  out.height = h;
  // GL delivers the bottom row first, so the rows are turned over: with a height of 3, output row
  // 0 comes from row 2.
  out.pixels.resize(up.size());
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(out.pixels.data() + size_t(y) * row, up.data() + size_t(h - 1 - y) * row, row);
  // The screen is opaque whatever alpha the blending left behind.
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  // The image is already filled in at this point; the result only tells whether GL has an error on
  // record.
  return glGetError() == GL_NO_ERROR;
}

}  // namespace plat
