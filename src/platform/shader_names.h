#pragma once
#include <string>
#include <vector>

namespace plat {
// The shaders every back-end provides, by name. The headless back-end
// answers has_shader() from this list, so the game builds the same
// materials with or without a GPU.
const std::vector<std::string>& builtin_shader_names();
}  // namespace plat
