#include "platform/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace plat {

void ResourceFolder::set_root(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  root_ = std::move(dir);
}

bool ResourceFolder::safe_name(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  // No ".." among the parts between the slashes (scanned in place: a map's
  // load checks a few dozen names and allocates nothing for it).
  const std::string_view s(name);
  for (size_t at = 0; at <= s.size();) {
    size_t end = s.find('/', at);
    if (end == std::string_view::npos) end = s.size();
    if (s.substr(at, end - at) == "..") return false;
    at = end + 1;
  }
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

namespace {

bool regular_file(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const std::string* ResourceFolder::find(const std::string& name, ResourceKind kind) const {
  if (root_.empty() || !safe_name(name)) return nullptr;
  // The path is built in a buffer the thread keeps: once it has held the
  // longest path, finding and reading a file allocates nothing, so a map's
  // load and a battle's hand-back to the field read their files in place.
  thread_local std::string path;
  for (const char* const* e = extensions(kind); *e; ++e) {
    path.assign(root_).append(name).append(*e);
    if (regular_file(path.c_str())) return &path;
  }
  return nullptr;
}

std::string ResourceFolder::path_of(const std::string& name, ResourceKind kind) const {
  const std::string* p = find(name, kind);
  return p ? *p : std::string{};
}

bool ResourceFolder::exists(const std::string& name, ResourceKind kind) const { return find(name, kind) != nullptr; }

bool ResourceFolder::read_into(const std::string& name, ResourceKind kind, std::vector<uint8_t>& out) const {
  const std::string* p = find(name, kind);
  if (!p) return false;
  // Sized once and read in one call (start-up reads a few megabytes, which
  // a character at a time made a tenth of the time to the first frame),
  // into the caller's list, whose room is kept from one read to the next.
  const int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
  if (ok) {
    const size_t size = static_cast<size_t>(st.st_size);
    out.resize(size);
    size_t got = 0;
    while (got < size) {
      const ssize_t n = ::read(fd, out.data() + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    ok = got == size;
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

std::optional<std::vector<uint8_t>> ResourceFolder::read(const std::string& name, ResourceKind kind) const {
  std::vector<uint8_t> data;
  if (!read_into(name, kind, data)) return std::nullopt;
  return data;
}

bool ResourceFolder::read_text_asset_into(const std::string& name, std::vector<uint8_t>& out) const {
  return read_into(name, ResourceKind::Bytes, out) || read_into(name, ResourceKind::Text, out);
}

std::optional<std::vector<uint8_t>> ResourceFolder::read_text_asset(const std::string& name) const {
  if (auto d = read(name, ResourceKind::Bytes)) return d;
  return read(name, ResourceKind::Text);
}

}  // namespace plat
