#pragma once
// Reading and writing whole files in tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The whole file as signed bytes (empty when it cannot be read).
inline std::vector<int8_t> file_bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return {raw.begin(), raw.end()};
}

// Writes bytes as the whole file p, making its folders first.
inline void put_file(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// The first len bytes of a buffer as text.
inline std::string buffer_text(const std::vector<int8_t>& buf, int len) {
  return std::string(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(len));
}
