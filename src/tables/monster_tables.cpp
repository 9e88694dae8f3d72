// Reading the monster data file image.
#include "tables/monster_tables.h"

// Values per record, little-endian in bytes 2 and 3; 0 if the data is shorter than the header.
int MonsterTables::monster_file_values(std::span<const uint8_t> data) {
  if (data.size() < static_cast<size_t>(MONSTER_FILE_HEADER)) return 0;
  return data[2] | (data[3] << 8);
}

int MonsterTables::monster_file_records(std::span<const uint8_t> data) {
  const int n = monster_file_values(data);
  if (n <= 0) return 0;
  // Integer division leaves out a trailing partial record.
  return static_cast<int>((data.size() - MONSTER_FILE_HEADER) / (4 * static_cast<size_t>(n)));
}

bool MonsterTables::monster_file_value(std::span<const uint8_t> data, int record, int k, int32_t& out) {
  const int n = monster_file_values(data);
  if (n <= 0 || record < 0 || k < 0 || k >= n) return false;
  // With n = 10, record 2 and k = 3 select value 23, 92 bytes past the header.
  const size_t off = MONSTER_FILE_HEADER + 4 * (static_cast<size_t>(n) * static_cast<size_t>(record) + k);
  if (off + 4 > data.size()) return false;
  // Bytes are joined unsigned, so the result depends on neither alignment nor host byte order.
  out = static_cast<int32_t>(static_cast<uint32_t>(data[off]) | (static_cast<uint32_t>(data[off + 1]) << 8) |
                             (static_cast<uint32_t>(data[off + 2]) << 16) | (static_cast<uint32_t>(data[off + 3]) << 24));
  return true;
}
