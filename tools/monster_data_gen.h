#pragma once
// The monster data file of the data set ("set1_022", and "eset1_022" that
// the English game tries first): 2 bytes that the game does not read (we
// store the record count), the number of values per record as a 16-bit
// little-endian word, then one record per monster number 0-400 of signed
// 32-bit little-endian values, from the authored monster records.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mhtools {

// The file's bytes.
std::vector<uint8_t> monster_data_bytes();
// Writes both names into dir; the number of files written, or -1.
int write_monster_data(const std::string& dir);

// A file of the same layout from given records: `values` values per record,
// records 0 .. the highest key, each from `rows` (a missing or short record
// filled with 0).
std::vector<uint8_t> monster_data_bytes(int values, const std::map<int, std::vector<int32_t>>& rows);

// The small monster data file of the battle tests: a few monsters whose
// values are easy to follow (see the .cpp), in both names into dir; the
// number of files written, or -1.
std::map<int, std::vector<int32_t>> battle_fixture_monster_rows();
int write_battle_fixture_monster_data(const std::string& dir);

}  // namespace mhtools
