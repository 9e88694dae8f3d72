#pragma once
// The shaders the game names in its materials, registered by the SDL
// back-end at start-up.
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace plat {

// The vertex stage most 2D shaders share: position through u_mvp, the uv and
// vertex colour passed on as v_uv and v_color.
extern const char* const kStandardVertexShader;

std::vector<std::pair<std::string, ShaderSpec>> builtin_shaders();

}  // namespace plat
