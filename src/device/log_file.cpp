// The text log: lines kept in memory and written out as a file of their
// own, a thousand at most to a file.
#include <filesystem>
#include <string>
#include <vector>

#include "device/device.h"
#include "platform/file_write.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace {
constexpr size_t kMaxLines = 999;  // a list holding more is written out first
}  // namespace

// An empty result means there is no folder, and LogOut then refuses to write. The path is joined
// as it is, so mem_path has to end in its own separator.
std::string Device::log_folder() const { return mem_path.empty() ? std::string() : mem_path + "log/"; }

void Device::log_file_init() { log_file_list.emplace(); }

void Device::LogFile(const std::string& line) {
  if (!log_file_list) log_file_init();
  if (log_file_list->size() > kMaxLines) {
    LogOut("LogFile" + std::to_string(log_file_cnt));
    ++log_file_cnt;
    log_file_init();
  }
  log_file_list->push_back(line);
}

bool Device::LogOut(const std::string& name) {
  std::string text;
  if (log_file_list)
    for (const std::string& line : *log_file_list) text += line + "\r\n";
  // The lines are dropped whether or not the write succeeds.
  log_file_list.reset();
  const std::string dir = log_folder();
  // Only a bare file name passes, so the file lands directly in the log folder.
  const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                     name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
  if (dir.empty() || !plain) {
    plat::log_once("log-out:" + name, "log " + plat::quoted(name) + " is not written: " +
                                          (dir.empty() ? "there is no files folder" : "not a plain file name"));
    return false;
  }
  std::error_code ec;
  // An error here is not checked, since a missing folder makes the write below fail with its own
  // reason.
  std::filesystem::create_directories(dir, ec);
  std::string why;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  if (!plat::write_file_replacing(dir + name, std::span<const uint8_t>(bytes, text.size()), &why)) {
    plat::log_warn("log " + plat::quoted(dir + name) + " cannot be written (" + why + ")");
    return false;
  }
  return true;
}
