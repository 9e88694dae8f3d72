/*
 * Turns monster records into one flat little-endian table and writes the same bytes under two file
 * names. The authored rows and the sparse battle fixture both go through
 * monster_data_bytes(values, rows), so the two share one layout. A record is found only by its
 * place in the file, since its number is not stored with it; that is why gaps in the map are
 * filled rather than skipped.
 */
#include "tools/monster_data_gen.h"

#include <cstdio>

#include "tables/content/monster_file_rows.h"

namespace mhtools {

namespace {
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
// The cast to unsigned comes first so that the shifts work on plain bits: -1 becomes 0xFFFFFFFF
// and is stored as four FF bytes.
void put32(std::vector<uint8_t>& b, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>((u >> s) & 0xFF));
}
bool write_bytes(const std::string& path, const std::vector<uint8_t>& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // The result is kept until after the close, so the file is closed on either outcome. Buffered
  // bytes may reach the disk only in fclose, so its failure counts too.
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}
int write_both(const std::string& dir, const std::vector<uint8_t>& b) {
  const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  int n = 0;
  // The first failure ends the loop with -1; a file written before it stays on disk.
  for (const char* name : {"set1_022.bytes", "eset1_022.bytes"}) {
    if (!write_bytes(base + name, b)) {
      std::fprintf(stderr, "mh-gen-assets: cannot write %s\n", name);
      return -1;
    }
    ++n;
  }
  return n;
}
}  // namespace

std::vector<uint8_t> monster_data_bytes(int values, const std::map<int, std::vector<int32_t>>& rows) {
  // The map is sorted, so its last key gives the table's length: the fixture's highest key, 346,
  // makes 347 records. The count must fit the 16-bit header word.
  const int count = rows.empty() ? 0 : rows.rbegin()->first + 1;
  std::vector<uint8_t> b;
  b.reserve(4 + static_cast<size_t>(count) * 4 * static_cast<size_t>(values));
  put16(b, static_cast<uint32_t>(count));
  put16(b, static_cast<uint32_t>(values));
  for (int r = 0; r < count; ++r) {
    const auto it = rows.find(r);
    // A record longer than `values` is cut off here, so every record takes the same space.
    for (int k = 0; k < values; ++k)
      put32(b, it != rows.end() && k < static_cast<int>(it->second.size()) ? it->second[static_cast<size_t>(k)] : 0);
  }
  return b;
}

std::vector<uint8_t> monster_data_bytes() {
  const auto& rows = monster_rows::monster_file_rows;
  std::map<int, std::vector<int32_t>> m;
  for (size_t r = 0; r < rows.size(); ++r) m[static_cast<int>(r)] = std::vector<int32_t>(rows[r].begin(), rows[r].end());
  return monster_data_bytes(monster_rows::kFileValues, m);
}

int write_monster_data(const std::string& dir) { return write_both(dir, monster_data_bytes()); }

// Values per record: HP, EN, STR, DEF, INT, MDEF, SPD (percent of the
// level curve), element, EXP, energy (percent), then items, thinking, skill
// set + 1 and the kind bits as they stand. Monster 3 has no defence value
// (a one-damage monster); monster 300 is the harder twin of 200; monsters
// 84, 248, 338 and 346 (base levels 1, 99, 101 and 120) have the standard
// curve.
std::map<int, std::vector<int32_t>> battle_fixture_monster_rows() {
  return {
      {0, {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {1, {200, 50, 150, 80, 120, 80, 90, 1, 100, 100, 10, 11, 12, 1, 0, 0x400}},
      {2, {150, 60, 120, 90, 80, 90, 140, 4, 100, 100, 0, 0, 0, 2, 3, 0x8000}},
      {3, {50, 0, 80, -1, 50, 50, 60, 2, 100, 100, 0, 0, 0, 0, 0, 0}},
      {6, {120, 80, 110, 100, 100, 100, 100, 3, 100, 100, 0, 0, 0, 0, 0, 0}},
      {7, {130, 80, 115, 100, 100, 100, 105, 1, 100, 100, 0, 0, 0, 0, 0, 0}},
      {30, {90, 80, 90, 90, 90, 90, 90, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {200, {300, 100, 200, 150, 150, 150, 120, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {202, {250, 100, 180, 140, 140, 140, 110, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {203, {240, 100, 170, 130, 130, 130, 115, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {84, {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {248, {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {300, {600, 200, 400, 300, 300, 300, 240, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {338, {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
      {346, {100, 100, 100, 100, 100, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}},
  };
}

int write_battle_fixture_monster_data(const std::string& dir) {
  // 16 is the length of each fixture row; 347 records of 16 values make 4 + 347 * 64 = 22212
  // bytes.
  return write_both(dir, monster_data_bytes(16, battle_fixture_monster_rows()));
}

}  // namespace mhtools
