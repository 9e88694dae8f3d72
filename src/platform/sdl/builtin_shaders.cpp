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
}  // namespace

std::vector<std::pair<std::string, ShaderSpec>> builtin_shaders() {
  std::vector<std::pair<std::string, ShaderSpec>> v;
  ShaderSpec def;
  def.vertex = kStandardVertexShader;
  def.fragment = kDefaultFragment;
  def.blend = Blend::Alpha;
  v.emplace_back("default", def);
  return v;
}

}  // namespace plat
