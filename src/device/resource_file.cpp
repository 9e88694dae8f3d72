// The copy of a resource into a caller's array, and the names of the packed
// asset files. The byte-resource reader itself is the ground's
// (core/sys_file.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "device/device.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/quoted.h"
#include "platform/resources.h"
#include "tables/packed_file_tables.h"
#include "tables/world_tables.h"

namespace {

// "data" + the number in two digits + ".bin" in the packed-file folder.
std::string packed_file_name(const std::string& dir, int num) {
  if (dir.empty()) return {};  // no folder: never a path relative to the working directory
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", num);
  return dir + "data" + digits + ".bin";
}

// NAME + "_" + the number in at least three digits (a sign before them).
std::string script_file_name(const std::string& name, int num) {
  char digits[16];
  if (num < 0)
    std::snprintf(digits, sizeof digits, "-%03lld", -static_cast<long long>(num));
  else
    std::snprintf(digits, sizeof digits, "%03d", num);
  return name + "_" + digits;
}

}  // namespace

// ---- the game object's readers

int Device::file_read(const std::string& fname, std::span<int8_t> data, int sta_idx, int data_size) {
  int len = 0;
  const std::vector<int8_t>& buf =
      g.core.sysFile.fread_buff(g.platform.resources(), fname, len, g.japan, &g.gsys.res_unload_req_flg);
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

bool Device::field_map_built(int map, int place) {
  if (map < 0 || place < 0 || place > 3) return false;
  const int row = WorldTables::gctrl_map_idx_get(map, place);
  if (row < 0 || row >= WorldTables::MAP_FILE_ROWS) return false;
  const std::string_view base = WorldTables::map_ptn_file_tbl[static_cast<size_t>(row)][0];
  if (base.empty()) return false;
  const auto& res = g.platform.resources();
  // Without a resource folder at all (a game built for a rule's test) no
  // map can be read or judged missing: every named one counts as there.
  if (res.root().empty()) return true;
  const std::string name(base);
  return res.exists(name, plat::ResourceKind::Bytes) || res.exists(name, plat::ResourceKind::Text);
}

bool Device::destination_built(int k) {
  if (k == 0 || k == 1) return true;
  if (k < 0 || k >= static_cast<int>(WorldTables::world_map_data_tbl.size())) return false;
  return field_map_built(WorldTables::world_map_data_tbl[static_cast<size_t>(k)][0], 0);
}

std::string Device::get_data_bundle_name(const std::string& fname) {
  const int grp = PackedFileTables::bundle_group_of(PackedFileTables::data_in_bundle, fname);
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

// ---- present, but nothing in the game starts them

int Device::scr_file_read(std::span<int8_t> scr_data, const std::string& name, int n1, int n2) {
  const int size = static_cast<int>(std::min<size_t>(scr_data.size(), static_cast<size_t>(std::numeric_limits<int>::max())));
  const int first = std::max(0, file_read(script_file_name(name, n1), scr_data, 0, size));
  const int second = first < size ? std::max(0, file_read(script_file_name(name, n2), scr_data, first, size - first)) : 0;
  return first + second;
}

int Device::chk_md5(const std::string& fname, const std::string& fname_hs) {
  std::error_code ec;
  if (fname.empty() || fname_hs.empty() || !std::filesystem::exists(fname, ec) ||
      !std::filesystem::exists(fname_hs, ec))
    return 0;
  if (data_download_hash_chk_flg != 0) return 1;
  std::string why;
  const auto digest = plat::md5_of_file(fname, &why);
  if (!digest) {
    plat::log_once("md5-read:" + fname, "packed file " + plat::quoted(fname) + " cannot be read (" + why + ")");
    return 0;
  }
  // The hash file's first 16 bytes; a shorter file never matches.
  std::FILE* f = std::fopen(fname_hs.c_str(), "rb");
  if (!f) return 0;
  plat::Md5 want{};
  const size_t n = std::fread(want.data(), 1, want.size(), f);
  std::fclose(f);
  return n == want.size() && want == *digest ? 1 : 0;
}
