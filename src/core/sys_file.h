#pragma once
// The byte-resource reader with its shared 400 KiB buffer.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class ResourceFolder;
}

class SysFile {
 public:
  static constexpr int kBuffSize = 409600;
  SysFile();
  // Loads the resource into buff and returns it; len = byte count (0 when
  // missing). japan false applies the English "set1" name rule.
  // Sets *unload_request when given (the driver's res_unload_req_flg).
  std::vector<int8_t>& fread_buff(const plat::ResourceFolder& res, const std::string& str, int& len, bool japan,
                                  uint8_t* unload_request = nullptr);
  std::vector<int8_t> buff;
  std::string err_msg;

 private:
  std::string name_, english_;  // the resource's name without its extension, and with "e" in front
  std::vector<uint8_t> bytes_;  // the file as read, before its copy into buff

};
