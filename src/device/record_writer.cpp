#include "device/record_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Flushes a folder's entries (a rename in it) to the disk.
void sync_folder(const char* dir) {
#if defined(__unix__) || defined(__APPLE__)
  const int fd = ::open(*dir ? dir : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)dir;
#endif
}

// One write attempt: temporary file, flush, rename over the record. The
// names are the caller's (no copy is made: a write may start in the middle
// of a frame); `dir` is the folder flushed after the rename.
bool write_attempt(const char* path, const char* tmp, const char* dir, std::span<const int8_t> bytes, int& why) {
  std::FILE* f = std::fopen(tmp, "wb");
  if (!f) {
    why = errno;
    return false;
  }
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (ok && std::fflush(f) != 0) ok = false;
#if defined(__unix__) || defined(__APPLE__)
  if (ok && ::fsync(::fileno(f)) != 0) ok = false;
#endif
  if (!ok) why = errno;
  // Closing happens on every attempt, also after a failure.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok) {
#if defined(__unix__) || defined(__APPLE__)
    // POSIX rename replaces the record in one step.
    if (std::rename(tmp, path) != 0) {
      ok = false;
      why = errno;
    }
#else
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
      ok = false;
      why = ec.value();
    }
#endif
    if (ok) sync_folder(dir);
  }
  if (!ok) std::remove(tmp);  // only our own temporary file; the record stays as it was
  return ok;
}

}  // namespace

bool RecordWriter::write_file(const char* path, const char* tmp, const char* dir, std::span<const int8_t> bytes,
                              int attempts, int& why) {
  bool ok = false;
  for (int attempt = 0; attempt < attempts && !ok; ++attempt) ok = write_attempt(path, tmp, dir, bytes, why);
  return ok;
}

RecordWriter::RecordWriter(WriteFn write) : write_(std::move(write)) {
  // Made here, once: handing a record over in a frame must not allocate.
  for (Slot& s : slots_) {
    s.bytes.resize(kSlotBytes);
    s.path.reserve(256);
    s.tmp.reserve(256);
    s.dir.reserve(256);
  }
  thread_ = std::thread([this] { run(); });
}

RecordWriter::~RecordWriter() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
}

bool RecordWriter::hand_over(std::string_view path, std::string_view tmp, std::string_view dir,
                             std::span<const int8_t> bytes, int tag, bool after_previous) {
  if (bytes.size() > kSlotBytes) return false;
  {
    std::lock_guard lock(m_);
    // A write of the same record that waits and has not begun takes the
    // newer bytes in its place: the disk gets the newest bytes once, and a
    // frame that saves faster than the disk writes never waits for a slot.
    for (uint64_t k = handed_; k > written_ + 1; --k) {
      Slot& s = slots_[(k - 1) % kSlots];
      if (s.path != path || s.result.tag != tag || s.after_previous != after_previous) continue;
      std::copy(bytes.begin(), bytes.end(), s.bytes.begin());
      s.length = bytes.size();
      return true;
    }
    if (full()) return false;
    // The slot is free: the thread touches only slots handed over and not
    // yet written.
    Slot& s = slots_[handed_ % kSlots];
    s.path.assign(path);
    s.tmp.assign(tmp);
    s.dir.assign(dir);
    std::copy(bytes.begin(), bytes.end(), s.bytes.begin());
    s.length = bytes.size();
    s.after_previous = after_previous;
    s.result = Done{false, 0, tag, false};
    s.finished = false;
    ++handed_;
  }
  work_.notify_one();
  return true;
}

void RecordWriter::wait_idle() {
  std::unique_lock lock(m_);
  finished_.wait(lock, [this] { return written_ == handed_; });
}

bool RecordWriter::take_done(Done& done, std::string& failed_path) {
  std::lock_guard lock(m_);
  if (taken_ == handed_) return false;
  Slot& s = slots_[taken_ % kSlots];
  if (!s.finished) return false;
  done = s.result;
  if (!done.ok) failed_path.assign(s.path);
  s.finished = false;
  ++taken_;
  return true;
}

void RecordWriter::replace_write(WriteFn write) {
  std::unique_lock lock(m_);
  finished_.wait(lock, [this] { return written_ == handed_; });
  write_ = std::move(write);
}

void RecordWriter::run() {
  std::unique_lock lock(m_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || written_ < handed_; });
    if (written_ == handed_) return;  // stopping, and nothing is left to write
    Slot& s = slots_[written_ % kSlots];
    // The slot stays the thread's until it is marked finished: the owner
    // reads it only then.
    lock.unlock();
    int why = 0;
    const bool skip = s.after_previous && !previous_ok_;
    const bool ok = !skip && write_(s.path, s.tmp, s.dir, std::span<const int8_t>(s.bytes.data(), s.length), why);
    lock.lock();
    previous_ok_ = ok;
    s.result.ok = ok;
    s.result.why = ok ? 0 : why;
    s.result.skipped = skip;
    s.finished = true;
    ++written_;
    finished_.notify_all();
  }
}
