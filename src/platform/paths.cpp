/*
 * Turns a folder name into an existing absolute directory path ending in '/', with "" standing for
 * every failure; the default folder is picked from the environment and prepared the same way.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>

namespace plat {
namespace fs = std::filesystem;

std::string prepare_data_dir(const std::string& dir) {
  if (dir.empty()) return {};
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(dir), ec);
  if (ec || !p.is_absolute()) return {};
  fs::create_directories(p, ec);
  if (!fs::is_directory(p, ec)) return {};
  std::string s = p.lexically_normal().string();
  if (s.empty() || s.back() != '/') s.push_back('/');
  return s;
}

std::string default_user_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value falls through to HOME; an absolute one decides the result, even "".
  if (xdg && xdg[0] == '/') return prepare_data_dir(std::string(xdg) + "/murok/murok-hunters");
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return prepare_data_dir(std::string(home) + "/.local/share/murok/murok-hunters");
  return {};
}

}  // namespace plat
