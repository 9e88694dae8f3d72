#include "platform/resources.h"

#include <filesystem>
#include <fstream>

namespace plat {
namespace fs = std::filesystem;

void ResourceFolder::set_root(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  root_ = std::move(dir);
}

bool ResourceFolder::safe_name(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  fs::path p(name);
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

static const char* const* extensions(ResourceKind kind) {
  static const char* const bytes[] = {".bytes", nullptr};
  static const char* const text[] = {".txt", nullptr};
  static const char* const image[] = {".png", nullptr};
  static const char* const model[] = {".glb", nullptr};
  static const char* const sound[] = {".ogg", ".wav", nullptr};
  switch (kind) {
    case ResourceKind::Bytes: return bytes;
    case ResourceKind::Text: return text;
    case ResourceKind::Image: return image;
    case ResourceKind::Model: return model;
    case ResourceKind::Sound: return sound;
  }
  return bytes;
}

std::string ResourceFolder::path_of(const std::string& name, ResourceKind kind) const {
  if (root_.empty() || !safe_name(name)) return {};
  for (const char* const* e = extensions(kind); *e; ++e) {
    std::string p = root_ + name + *e;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

std::optional<std::vector<uint8_t>> ResourceFolder::read(const std::string& name, ResourceKind kind) const {
  std::string p = path_of(name, kind);
  if (p.empty()) return std::nullopt;
  // Sized once and read in one call: start-up reads a few megabytes, which
  // a character at a time made a tenth of the time to the first frame.
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  if (!f) return std::nullopt;
  const std::streamoff size = f.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> data(static_cast<size_t>(size));
  f.seekg(0);
  if (size > 0 && !f.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
  return data;
}

std::optional<std::vector<uint8_t>> ResourceFolder::read_text_asset(const std::string& name) const {
  if (auto d = read(name, ResourceKind::Bytes)) return d;
  return read(name, ResourceKind::Text);
}

}  // namespace plat
