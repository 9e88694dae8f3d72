#pragma once
// Reading and writing whole files in tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The whole file as signed bytes (empty when it cannot be read).
inline std::vector<int8_t> file_bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return {raw.begin(), raw.end()};
}
