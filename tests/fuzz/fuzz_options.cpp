// The desktop executable's option parser: the input is split at NUL bytes
// into arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string cur;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(static_cast<char>(data[i]));
    }
  }
  if (!cur.empty() || args.empty()) args.push_back(cur);
  std::string error;
  auto opts = parse_options(args, error);
  if (!opts && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
