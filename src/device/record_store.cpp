// The record store: numbered record files in the private files folder, the
// little-endian packing of the saved arrays, and the first-start check.
//
// Every record is written whole: the bytes go to a temporary file beside the
// record, are flushed, and the temporary file is renamed over the record, so
// a crash or a full disk never leaves half a record behind. A record read
// back must have its exact length; anything else is treated as damaged.
// After the rename the folder itself is flushed, so a power loss cannot undo
// the rename; a temporary file left by a write that was cut short is removed
// at start-up.
//
// The continue save of a walk is handed to the record writer's thread
// (record_writer.h) instead of being written in the frame. Every other
// record operation here first waits for what the writer holds, so the disk
// sees the writes in the order they were asked for and a read sees the
// newest bytes; the writer's results are taken back on the game's thread.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "device/record_writer.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAchievementRecord = "gc_save";
constexpr int kAchievementRecordSize = 16;
// No record of the game comes near this; a larger file is not read.
constexpr uintmax_t kMaxRecordBytes = 1 << 20;
constexpr const char* kTempSuffix = ".tmp";

// A name given as text must stay a plain file name in the records folder.
bool plain_record_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  return true;
}

// One read attempt: the whole file, or nothing. A short read that delivers
// no bytes before the end ends the attempt.
bool read_attempt(const std::string& path, std::vector<int8_t>& bytes, bool& missing, std::string& why) {
  std::error_code ec;
  missing = false;
  if (!fs::exists(path, ec)) {
    missing = true;
    why = "no such file";
    return false;
  }
  if (!fs::is_regular_file(path, ec)) {
    why = "not a regular file";
    return false;
  }
  const auto size = fs::file_size(path, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (size > kMaxRecordBytes) {
    why = "larger than any record (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  bytes.assign(static_cast<size_t>(size), 0);
  size_t got = 0;
  bool ok = true;
  while (got < bytes.size()) {
    size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, f);
    if (n == 0) {
      ok = false;
      why = std::ferror(f) ? std::strerror(errno) : "file ended early";
      break;
    }
    got += n;
  }
  std::fclose(f);
  return ok;
}

// Reads path whole and copies its first min(length, len) bytes to obj.
int read_record(const std::string& path, int expected, std::span<int8_t> obj, int len) {
  std::vector<int8_t> bytes;
  bool missing = false;
  std::string why;
  bool ok = false;
  for (int attempt = 0; attempt < Device::kRecordAttempts && !ok; ++attempt)
    ok = read_attempt(path, bytes, missing, why);
  if (!ok) {
    // A missing record is ordinary (a first start, an unused slot).
    if (!missing) plat::log_once("record-read-failed:" + path, "could not read " + path + ": " + why);
    return -1;
  }
  if (bytes.empty()) {
    // An empty file holds nothing: callers see no data, as for a missing one.
    plat::log_once("record-empty:" + path, "record " + path + " is empty; treated as missing", plat::LogLevel::Info);
    return 0;
  }
  if (expected > 0 && bytes.size() != static_cast<size_t>(expected)) {
    plat::log_once("record-damaged:" + path, "record " + path + " has " + std::to_string(bytes.size()) +
                                                 " bytes instead of " + std::to_string(expected) +
                                                 "; treated as damaged and not read");
    return -1;
  }
  size_t n = std::min(bytes.size(), static_cast<size_t>(std::max(len, 0)));
  if (n > obj.size()) {
    plat::log_once("record-read-range:" + path, "record " + path + ": asked for " + std::to_string(len) +
                                                    " bytes into a buffer of " + std::to_string(obj.size()) +
                                                    "; copied what fits");
    n = obj.size();
  }
  std::copy_n(bytes.begin(), n, obj.begin());
  return static_cast<int>(n);
}

// Reports once that an index given from outside ran past an array.
void range_note(const char* op) {
  plat::log_once(std::string("record-store-range:") + op,
                 std::string(op) + ": offsets or size past the end of an array; copied only what fits");
}

// The count of items that fit: size items from offset off of an array of
// avail items (0 when the offset itself is outside).
int fit_count(int64_t off, int64_t size, int64_t avail, int64_t item = 1) {
  if (off < 0 || size <= 0 || off > avail) return 0;
  return static_cast<int>(std::min<int64_t>(size, (avail - off) / item));
}

}  // namespace

std::string Device::record_path(const std::string& file) const { return mem_path + file; }

int Device::remove_stale_record_temporaries() {
  if (mem_path.empty()) return 0;
  settle_records();  // a temporary file the writer is filling is no stale one
  // Only the temporaries of the game's own records: "savedataN.tmp" and the
  // named records'.
  auto ours = [](const std::string& name) {
    const std::string suffix = kTempSuffix;
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      return false;
    const std::string base = name.substr(0, name.size() - suffix.size());
    if (base == kAchievementRecord) return true;
    const std::string lead = "savedata";
    if (base.size() <= lead.size() || base.compare(0, lead.size(), lead) != 0) return false;
    return std::all_of(base.begin() + static_cast<long>(lead.size()), base.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(mem_path, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ec2;
    if (!ours(name) || !it->is_regular_file(ec2)) continue;
    if (fs::remove(it->path(), ec2)) {
      ++removed;
      plat::log_once("record-stale-tmp:" + name, "removed " + name + ", left by a record write that was cut short",
                     plat::LogLevel::Info);
    }
  }
  return removed;
}

int Device::record_size(int num) {
  switch (num) {
    case 0:
      return 256;
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
      return 14000;
    case 6:
      return 40;
    default:
      return 0;  // record 1 is never used; other numbers do not exist
  }
}

namespace {

// Whether there is no folder to keep records in (said once in the log).
bool no_folder(const std::string& mem_path) {
  if (!mem_path.empty()) return false;
  plat::log_once("record-no-folder", "no private files folder: records are neither saved nor read");
  return true;
}

// The size of record num, or 0 (said once in the log) when there is no
// folder to keep records in or num is no record of the game.
int kept_record_size(const std::string& mem_path, int num) {
  if (no_folder(mem_path)) return 0;
  const int expected = Device::record_size(num);
  if (expected == 0)
    plat::log_once("record-unknown:" + std::to_string(num),
                   "record " + std::to_string(num) + " is not a record of the game");
  return expected;
}


// The exact length of the named record (0: any length), or -1 (said once in
// the log) when there is no folder or the name is not a plain file name.
int kept_named_size(const std::string& mem_path, const std::string& name) {
  if (no_folder(mem_path)) return -1;
  if (!plain_record_name(name)) {
    plat::log_once("record-bad-name:" + name, "record name \"" + name + "\" is not a plain file name; refused");
    return -1;
  }
  return name == kAchievementRecord ? kAchievementRecordSize : 0;
}

}  // namespace

int Device::setRecord(int num, std::span<const int8_t> obj, int length) {
  const int expected = kept_record_size(mem_path, num);
  if (expected == 0) return -1;
  char file[24];
  std::snprintf(file, sizeof file, "savedata%d", num);
  return write_named(file, expected, obj, length);
}

namespace {

// Whether length bytes of obj can be written as the record `file`
// (expected: the record's exact length, 0 for any); said once in the log
// when not.
bool write_fits(const char* file, int expected, std::span<const int8_t> obj, int length) {
  if (length < 0 || static_cast<size_t>(length) > obj.size()) {
    plat::log_once(std::string("record-write-range:") + file,
                   std::string("record ") + file + ": asked to write " + std::to_string(length) +
                       " bytes from a buffer of " + std::to_string(obj.size()) + "; not written");
    return false;
  }
  if (expected > 0 && length != expected) {
    // Writing it would replace a good record with one that reads as damaged.
    plat::log_once(std::string("record-write-size:") + file, std::string("record ") + file + " must be " +
                                                               std::to_string(expected) + " bytes, not " +
                                                               std::to_string(length) + "; not written");
    return false;
  }
  return true;
}

void log_write_failed(const std::string& path, int why) {
  plat::log_once("record-write-failed:" + path, "could not write " + path + ": " + std::strerror(why));
}

}  // namespace

// Writes length bytes of obj to the record `file` in the records folder, in
// up to kRecordAttempts attempts (expected: the record's exact length, 0 for
// any).
int Device::write_named(const char* file, int expected, std::span<const int8_t> obj, int length) {
  if (!write_fits(file, expected, obj, length)) return -1;
  settle_records();  // what the writer holds lands first
  write_path_.assign(mem_path).append(file);
  write_tmp_.assign(write_path_).append(kTempSuffix);
  int why = 0;
  // mem_path, with its trailing '/', names the folder flushed after the rename.
  if (RecordWriter::write_file(write_path_.c_str(), write_tmp_.c_str(), mem_path.c_str(),
                               obj.first(static_cast<size_t>(length)), kRecordAttempts, why))
    return length;
  log_write_failed(write_path_, why);
  return -1;
}

int Device::queue_record(int num, std::span<const int8_t> obj, int length, RecordAfter after, bool after_previous) {
  const int expected = kept_record_size(mem_path, num);
  if (expected == 0) return -1;
  char file[24];
  std::snprintf(file, sizeof file, "savedata%d", num);
  if (!write_fits(file, expected, obj, length)) return -1;
  write_path_.assign(mem_path).append(file);
  write_tmp_.assign(write_path_).append(kTempSuffix);
  if (record_writer_.full()) settle_records();
  // Every record of the game fits a slot, and a settled writer has them all free.
  record_writer_.hand_over(write_path_, write_tmp_, mem_path, obj.first(static_cast<size_t>(length)), after,
                           after_previous);
  return 0;
}

void Device::settle_records() {
  // Acting on a finished write may hand over another (the system record
  // after the continue save): wait until none is left.
  while (record_writer_.busy()) {
    record_writer_.wait_idle();
    take_finished_records();
  }
}

void Device::poll_records() {
  if (record_writer_.busy()) take_finished_records();
}

void Device::take_finished_records() {
  RecordWriter::Done done;
  while (record_writer_.take_done(done, failed_path_)) {
    if (done.skipped)
      continue;  // the failure before it was logged
    if (!done.ok)
      log_write_failed(failed_path_, done.why);
    else if (done.tag == kAfterContinueSave)
      continue_written(g.gameLibWork, SaveWrite::Queued);
  }
}

int Device::getRecord(int num, std::span<int8_t> obj, int len) {
  const int expected = kept_record_size(mem_path, num);
  if (expected == 0) return -1;
  settle_records();  // the newest bytes are on the disk
  return read_record(record_path("savedata" + std::to_string(num)), expected, obj, len);
}

int Device::setRecordName(const std::string& name, std::span<const int8_t> obj, int length) {
  const int expected = kept_named_size(mem_path, name);
  if (expected < 0) return -1;
  return write_named(name.c_str(), expected, obj, length);
}

int Device::getRecordName(const std::string& name, std::span<int8_t> obj, int len) {
  const int expected = kept_named_size(mem_path, name);
  if (expected < 0) return -1;
  settle_records();  // the newest bytes are on the disk
  return read_record(record_path(name), expected, obj, len);
}

int Device::data_idx_save(std::span<const int8_t> datap, int id, int pos, int size) {
  (void)pos;  // not used: the record always starts at byte 0
  return setRecord(id, datap, size);
}

int Device::data_idx_load(std::span<int8_t> datap, int id, int size) { return getRecord(id, datap, size); }

int Device::data_idx_save_short(std::span<const int16_t> datap, int id, int pos, int size) {
  GameLib& gl = g.gameLibWork;
  // Word pos+k goes to bytes 2(pos+k) and 2(pos+k)+1; the record is the
  // first 2*size bytes (the game always passes pos 0).
  const auto twice = [](int v) {
    return static_cast<int>(std::clamp<int64_t>(2 * int64_t{v}, -0x7fffffff, 0x7fffffff));
  };
  data_move_short2byte(gl.any_buff, datap, twice(pos), pos, size);
  return setRecord(id, gl.any_buff, twice(size));
}

int Device::data_idx_load_short(std::span<int16_t> datap, int id, int size) {
  GameLib& gl = g.gameLibWork;
  const int a = getRecord(id, gl.any_buff, size);
  if (a <= 1) return a / 2;  // 0 also for -1
  data_move_byte2short(datap, gl.any_buff, 0, 0, a / 2);
  return a / 2;
}

void Device::_initRecordStore() {
  GameLib& gl = g.gameLibWork;
  gl.datLodFlg = 0;
  gl.gamIniFlg = false;
  gl.gamIniFlg2 = false;
  if (initRecordStore() == 1) return;
  gl.datLodFlg = 1;
  gl.gamIniFlg = true;
  gl.gamIniFlg2 = true;
  game_language_set();
}

int Device::initRecordStore() {
  GameLib& gl = g.gameLibWork;
  return getRecord(0, gl.any_buff, static_cast<int>(gl.sys_save.size())) >= 1 ? 1 : 0;
}

void Device::game_language_set() {
  GameLib& gl = g.gameLibWork;
  gl.any_buff[41] = g.japan ? 0 : 1;
  // The language byte goes into the system record before it is written, so a
  // first start on an English device stays English on the next start.
  gl.sys_save[sys::kLanguage] = gl.any_buff[41];
  setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
}

int Device::check_free_size(int size) {
  (void)size;
  return 1;  // a save is never refused for lack of space
}

int Device::file_free_size() { return 1; }

void Device::data_move_byte2byte(std::span<int8_t> dbuf, std::span<const int8_t> sbuf, int dofs, int sofs, int size) {
  const int n = std::min(fit_count(dofs, size, static_cast<int64_t>(dbuf.size())),
                         fit_count(sofs, size, static_cast<int64_t>(sbuf.size())));
  if (n < size) range_note("data_move_byte2byte");
  if (n <= 0) return;
  // The two arrays may be one and the same: move, not copy.
  std::memmove(dbuf.data() + dofs, sbuf.data() + sofs, static_cast<size_t>(n));
}

void Device::data_move_short2byte(std::span<int8_t> bbuf, std::span<const int16_t> sbuf, int bofs, int sofs, int size) {
  const int n = std::min(fit_count(bofs, size, static_cast<int64_t>(bbuf.size()), 2),
                         fit_count(sofs, size, static_cast<int64_t>(sbuf.size())));
  if (n < size) range_note("data_move_short2byte");
  for (int k = 0; k < n; ++k) {
    const auto v = static_cast<uint16_t>(sbuf[static_cast<size_t>(sofs + k)]);
    bbuf[static_cast<size_t>(bofs + 2 * k)] = static_cast<int8_t>(v & 0xFF);
    bbuf[static_cast<size_t>(bofs + 2 * k + 1)] = static_cast<int8_t>(v >> 8);
  }
}

void Device::data_move_byte2short(std::span<int16_t> sbuf, std::span<const int8_t> bbuf, int sofs, int bofs, int size) {
  const int n = std::min(fit_count(sofs, size, static_cast<int64_t>(sbuf.size())),
                         fit_count(bofs, size, static_cast<int64_t>(bbuf.size()), 2));
  if (n < size) range_note("data_move_byte2short");
  for (int k = 0; k < n; ++k) {
    const int hi = bbuf[static_cast<size_t>(bofs + 2 * k + 1)];
    const int lo = static_cast<uint8_t>(bbuf[static_cast<size_t>(bofs + 2 * k)]);
    sbuf[static_cast<size_t>(sofs + k)] = static_cast<int16_t>(hi * 256 + lo);
  }
}

int16_t Device::get_s_data_buff(std::span<const int8_t> buf, int pos) {
  if (fit_count(pos, 1, static_cast<int64_t>(buf.size()), 2) < 1) {
    range_note("get_s_data_buff");
    return 0;
  }
  const auto p = static_cast<size_t>(pos);
  return static_cast<int16_t>(static_cast<uint8_t>(buf[p]) | (static_cast<uint8_t>(buf[p + 1]) << 8));
}

void Device::set_s_data_buff(std::span<int8_t> buf, int pos, int16_t value) {
  if (fit_count(pos, 1, static_cast<int64_t>(buf.size()), 2) < 1) {
    range_note("set_s_data_buff");
    return;
  }
  const auto p = static_cast<size_t>(pos);
  const auto v = static_cast<uint16_t>(value);
  buf[p] = static_cast<int8_t>(v & 0xFF);
  buf[p + 1] = static_cast<int8_t>(v >> 8);
}

int32_t Device::get_i_data_buff(std::span<const int8_t> buf, int pos) {
  if (fit_count(pos, 1, static_cast<int64_t>(buf.size()), 4) < 1) {
    range_note("get_i_data_buff");
    return 0;
  }
  const auto p = static_cast<size_t>(pos);
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(buf[p + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

void Device::set_i_data_buff(std::span<int8_t> buf, int pos, int32_t value) {
  if (fit_count(pos, 1, static_cast<int64_t>(buf.size()), 4) < 1) {
    range_note("set_i_data_buff");
    return;
  }
  const auto p = static_cast<size_t>(pos);
  auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i, v >>= 8) buf[p + i] = static_cast<int8_t>(v & 0xFF);
}
