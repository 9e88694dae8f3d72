// The byte-resource reader with its shared buffer.
#include "core/sys_file.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/resources.h"

SysFile::SysFile() : buff(kBuffSize) {}

std::vector<int8_t>& SysFile::fread_buff(const plat::ResourceFolder& res, const std::string& str, int& len, bool japan,
                                         uint8_t* unload_request) {
  // The name and the bytes go through lists kept between reads, so a map's
  // load reads its files without allocating once they have held the largest.
  name_.assign(str, 0, str.find('.'));
  // The English monster data file comes first when there is one.
  const bool english_first = !japan && str.find("set1") != std::string::npos;
  len = 0;
  const auto load = [&](const std::string& n) {
    if (!plat::ResourceFolder::safe_name(n))
      throw std::runtime_error("resource name \"" + n + "\" leaves the resource folder");
    if (!res.read_text_asset_into(n, bytes_)) return;
    if (bytes_.size() > buff.size())
      throw std::runtime_error("resource \"" + n + "\" has " + std::to_string(bytes_.size()) +
                               " bytes, more than the " + std::to_string(buff.size()) + " the reader holds");
    if (!bytes_.empty()) std::memcpy(buff.data(), bytes_.data(), bytes_.size());
    len = static_cast<int>(bytes_.size());
  };
  try {
    if (english_first) {
      english_.assign(1, 'e').append(name_);
      load(english_);
    } else {
      load(name_);
    }
    if (english_first && len == 0) load(name_);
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
