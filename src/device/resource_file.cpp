// The byte-resource reader with its shared buffer, the copy of a resource
// into a caller's array, and the names of the packed asset files.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "core/driver_work.h"
#include "core/game_system.h"
#include "device/device.h"
#include "device/sys_file.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace {

// The names held in the packed files data01.bin .. data07.bin, one row per
// file. Every row is empty in this build, so every resource comes from the
// resource folder.
const std::vector<std::string> kDataInBundle[7] = {};

// "data" + the number in two digits + ".bin" in the packed-file folder.
std::string packed_file_name(const std::string& dir, int num) {
  if (dir.empty()) return {};  // no folder: never a path relative to the working directory
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", num);
  return dir + "data" + digits + ".bin";
}

}  // namespace

// ---- sysFile

SysFile::SysFile() : buff(kBuffSize) {}

std::vector<int8_t>& SysFile::fread_buff(const plat::ResourceFolder& res, const std::string& str, int& len, bool japan,
                                         uint8_t* unload_request) {
  const std::string name = str.substr(0, str.find('.'));
  // The English monster data file comes first when there is one.
  const bool english_first = !japan && str.find("set1") != std::string::npos;
  len = 0;
  const auto load = [&](const std::string& n) {
    if (!plat::ResourceFolder::safe_name(n))
      throw std::runtime_error("resource name \"" + n + "\" leaves the resource folder");
    auto bytes = res.read_text_asset(n);
    if (!bytes) return;
    if (bytes->size() > buff.size())
      throw std::runtime_error("resource \"" + n + "\" has " + std::to_string(bytes->size()) +
                               " bytes, more than the " + std::to_string(buff.size()) + " the reader holds");
    if (!bytes->empty()) std::memcpy(buff.data(), bytes->data(), bytes->size());
    len = static_cast<int>(bytes->size());
  };
  try {
    load(english_first ? "e" + name : name);
    if (english_first && len == 0) load(name);
  } catch (const std::exception& e) {
    err_msg = e.what();
    len = 0;
    plat::log_once("resource-failed:" + str, err_msg);
  }
  if (len == 0)
    plat::log_once("resource-missing:" + str, "resource \"" + str + "\" is missing or empty", plat::LogLevel::Info);
  // Ask the driver to release resources no longer referenced after this pass.
  if (unload_request) *unload_request = 1;
  return buff;
}

// ---- the game object's readers

int Device::file_read(const std::string& fname, std::span<int8_t> data, int sta_idx, int data_size) {
  int len = 0;
  const std::vector<int8_t>& buf =
      sysFile.fread_buff(g.platform.resources(), fname, len, g.japan, &g.gsys.res_unload_req_flg);
  if (len == 0) return -1;
  const int n = std::max(0, std::min(len, data_size));
  int fit = 0;
  if (sta_idx >= 0 && static_cast<size_t>(sta_idx) <= data.size())
    fit = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), data.size() - static_cast<size_t>(sta_idx)));
  if (fit < n)
    plat::log_once("resource-range:" + fname, "resource \"" + fname + "\": " + std::to_string(n) +
                                                  " bytes from index " + std::to_string(sta_idx) +
                                                  " do not fit the array; copied " + std::to_string(fit));
  if (fit > 0) std::memcpy(data.data() + sta_idx, buf.data(), static_cast<size_t>(fit));
  return fit;
}

int Device::bundle_group_of(std::span<const std::vector<std::string>> groups, const std::string& fname) {
  const bool is_png = fname.find("png") != std::string::npos;
  for (size_t grp = 0; grp < groups.size(); ++grp) {
    for (const std::string& e : groups[grp]) {
      if (e == fname) return static_cast<int>(grp);
      if (!e.empty() && e[0] == '@' && !is_png && fname.find(e.substr(1)) != std::string::npos)
        return static_cast<int>(grp);
    }
  }
  return -1;
}

std::string Device::get_data_bundle_name(const std::string& fname) {
  const int grp = bundle_group_of(kDataInBundle, fname);
  if (grp < 0) return {};
  return packed_file_name(storage_mode == 1 ? sdcard_path : mem_path, grp + 1);
}

std::string Device::get_bgm_bundle_name() { return packed_file_name(storage_mode == 1 ? sdcard_path : mem_path, 0); }
std::string Device::get_se_bundle_name() { return packed_file_name(storage_mode == 1 ? sdcard_path : mem_path, 2); }
std::string Device::get_bvoice_bundle_name() { return packed_file_name(storage_mode == 1 ? sdcard_path : mem_path, 8); }

// ---- readers without effect

int Device::res_data_read() { return g.gameLibWork.errNum != 0 ? -1 : 0; }
int Device::res_data_read_num() { return g.gameLibWork.errNum != 0 ? -1 : 0; }
int Device::res_data_read_sub() { return g.gameLibWork.errNum != 0 ? -1 : 0; }
int Device::scr_data_read() { return 0; }
int Device::get_bar_data() { return 0; }
int Device::java_get_bar_data() { return 0; }
