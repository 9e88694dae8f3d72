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
  return v;
}

}  // namespace plat
