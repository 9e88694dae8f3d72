#include "platform/file_write.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

bool fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

std::string errno_text() { return std::strerror(errno); }

// Every byte to fd; false with errno set.
bool write_all(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes into what is at path (a device, a pipe) without ever removing it.
bool write_in_place(const std::string& path, std::span<const uint8_t> bytes, std::string* why) {
  // Opened without waiting: a pipe nobody reads fails here instead of
  // holding the game; the writes then wait as usual.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return fail(why, errno == ENXIO ? std::string("nothing reads from it") : errno_text());
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  bool ok = write_all(fd, bytes);
  std::string reason = ok ? std::string() : errno_text();
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = errno_text();
  }
  return ok || fail(why, reason);
}

// A new temporary file beside target, written whole and renamed over it.
bool replace(const std::string& target, const struct stat* old, std::span<const uint8_t> bytes, std::string* why) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path t(target);
  std::string base = t.filename().string();
  if (base.size() > 200) base.resize(200);  // the suffix must fit in a file name
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 50 && fd < 0; ++attempt) {
    const std::string name =
        "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp";
    tmp = (t.parent_path() / name).string();
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail(why, errno_text());
  }
  if (fd < 0) return fail(why, "no free name for a temporary file");
  if (old) (void)::fchmod(fd, old->st_mode & 07777);  // the new content keeps the file's permissions
  bool ok = write_all(fd, bytes);
  std::string reason = ok ? std::string() : errno_text();
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = errno_text();
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    reason = errno_text();
  }
  if (!ok) ::unlink(tmp.c_str());  // only our own temporary file
  return ok || fail(why, reason);
}

}  // namespace

bool write_file_replacing(const std::string& path, std::span<const uint8_t> bytes, std::string* why) {
  if (path.empty()) return fail(why, "no file name");
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return replace(path, nullptr, bytes, why);  // nothing there yet
    return fail(why, errno_text());
  }
  std::string target = path;
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return write_in_place(path, bytes, why);  // a link to nothing yet: written through
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &st) != 0) return fail(why, errno_text());
  }
  if (S_ISREG(st.st_mode)) return replace(target, &st, bytes, why);
  return write_in_place(target, bytes, why);
}

}  // namespace plat
