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
