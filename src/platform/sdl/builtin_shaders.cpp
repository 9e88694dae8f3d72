#include "platform/sdl/builtin_shaders.h"

namespace plat {

const char* const kStandardVertexShader = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_mvp;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_mvp * vec4(a_pos, 1.0);
}
)";

namespace {
// Vertex colour times texture (white when the material has none) times the
// material's colour.
const char* const kDefaultFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform vec4 u_color;
out vec4 frag_color;
void main() {
  frag_color = texture(u_tex, v_uv) * v_color * u_color;
}
)";
// The 2D layer shaders. Plain runs take the vertex colour; textured runs
// multiply the texture by it; glyph runs (co1) take the colour from the
// vertex and only the alpha from the glyph texture.
const char* const kPlainFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;
void main() {
  frag_color = v_color;
}
)";
const char* const kTexturedFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 frag_color;
void main() {
  frag_color = texture(u_tex, v_uv) * v_color;
}
)";
const char* const kGlyphFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 frag_color;
void main() {
  frag_color = vec4(v_color.rgb, texture(u_tex, v_uv).a * v_color.a);
}
)";
// The 3D shaders: unlit, texture × vertex colour × material colour (the
// renderer folds "_TintColor" into u_color), with the material's texture
// offset and scale (u_uv = offset.xy, scale.zw).
const char* const kModelVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_mvp;
uniform vec4 u_uv;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv * u_uv.zw + u_uv.xy;
  v_color = a_color;
  gl_Position = u_mvp * vec4(a_pos, 1.0);
}
)";
// Skinned: u_mvp is the view-projection alone; the joint matrices take the
// bind-pose vertex to world space.
const char* const kSkinnedVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_joints;
layout(location = 4) in vec4 a_weights;
uniform mat4 u_mvp;
uniform vec4 u_uv;
uniform mat4 u_joints[48];
out vec2 v_uv;
out vec4 v_color;
void main() {
  mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
              a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
  v_uv = a_uv * u_uv.zw + u_uv.xy;
  v_color = a_color;
  gl_Position = u_mvp * (skin * vec4(a_pos, 1.0));
}
)";
const char* const kModelFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform vec4 u_color;
out vec4 frag_color;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_color * u_color;
  if (c.a <= 0.002) discard;
  frag_color = c;
}
)";
}  // namespace

std::vector<std::pair<std::string, ShaderSpec>> builtin_shaders() {
  std::vector<std::pair<std::string, ShaderSpec>> v;
  ShaderSpec def;
  def.vertex = kStandardVertexShader;
  def.fragment = kDefaultFragment;
  def.blend = Blend::Alpha;
  v.emplace_back("default", def);

  // db<blend>bi<bind>[co<combine>]: blend 0 alpha, 1 additive; depth writes
  // off, back faces culled, no lighting.
  struct Named {
    const char* name;
    const char* fragment;
    Blend blend;
  };
  const Named layer[] = {
      {"db0bi0", kPlainFragment, Blend::Alpha},        {"db1bi0", kPlainFragment, Blend::Additive},
      {"db0bi1co0", kTexturedFragment, Blend::Alpha},  {"db1bi1co0", kTexturedFragment, Blend::Additive},
      {"db0bi1co1", kGlyphFragment, Blend::Alpha},     {"db1bi1co1", kGlyphFragment, Blend::Additive},
  };
  for (const Named& n : layer) {
    ShaderSpec s;
    s.vertex = kStandardVertexShader;
    s.fragment = n.fragment;
    s.blend = n.blend;
    s.depth_test = false;
    s.depth_write = false;
    s.cull_back = true;
    v.emplace_back(n.name, s);
  }

  // Model and effect shaders (platform/model.h names them): depth tested on
  // orthographic cameras too, back faces culled for models.
  struct Model3D {
    const char* name;
    const char* vertex;
    Blend blend;
    bool depth_write;
    bool cull;
  };
  const Model3D models[] = {
      {"model", kModelVertex, Blend::Alpha, true, true},
      {"model_alpha", kModelVertex, Blend::Alpha, false, true},
      {"model_skinned", kSkinnedVertex, Blend::Alpha, true, true},
      {"model_skinned_alpha", kSkinnedVertex, Blend::Alpha, false, true},
      {"model_add", kModelVertex, Blend::Additive, false, false},
      {"particle_alpha", kModelVertex, Blend::Alpha, false, false},
      {"particle_add", kModelVertex, Blend::Additive, false, false},
  };
  for (const Model3D& m : models) {
    ShaderSpec s;
    s.vertex = m.vertex;
    s.fragment = kModelFragment;
    s.blend = m.blend;
    s.depth_test = true;
    s.depth_write = m.depth_write;
    s.cull_back = m.cull;
    v.emplace_back(m.name, s);
  }
  return v;
}

}  // namespace plat
