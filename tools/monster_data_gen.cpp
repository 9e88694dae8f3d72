#include "tools/monster_data_gen.h"

#include <cstdio>

#include "tables/content/monster_file_rows.h"

namespace mhtools {

namespace {
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& b, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>((u >> s) & 0xFF));
}
bool write_bytes(const std::string& path, const std::vector<uint8_t>& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}
}  // namespace

std::vector<uint8_t> monster_data_bytes() {
  const auto& rows = monster_rows::monster_file_rows;
  std::vector<uint8_t> b;
  b.reserve(4 + rows.size() * 4 * monster_rows::kFileValues);
  put16(b, static_cast<uint32_t>(rows.size()));
  put16(b, static_cast<uint32_t>(monster_rows::kFileValues));
  for (const auto& r : rows)
    for (int32_t v : r) put32(b, v);
  return b;
}

int write_monster_data(const std::string& dir) {
  const auto b = monster_data_bytes();
  const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  int n = 0;
  for (const char* name : {"set1_022.bytes", "eset1_022.bytes"}) {
    if (!write_bytes(base + name, b)) {
      std::fprintf(stderr, "mh-gen-assets: cannot write %s\n", name);
      return -1;
    }
    ++n;
  }
  return n;
}

}  // namespace mhtools
