#pragma once
// The monster data file of the data set ("set1_022", and "eset1_022" that
// the English game tries first): 2 bytes that the game does not read (we
// store the record count), the number of values per record as a 16-bit
// little-endian word, then one record per monster number 0-400 of signed
// 32-bit little-endian values, from the authored monster records.
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

// The file's bytes.
std::vector<uint8_t> monster_data_bytes();
// Writes both names into dir; the number of files written, or -1.
int write_monster_data(const std::string& dir);

}  // namespace mhtools
