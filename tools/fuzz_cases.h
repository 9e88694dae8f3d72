#pragma once
// Inputs for the fuzz targets: small seed corpora made with the data set's
// generators, and hand-made inputs that once broke a reader (kept as
// regression cases by the unit tests and in the corpora).
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

struct FuzzInput {
  std::string target;  // the fuzz target ("fuzz_gltf")
  std::string name;    // file name in its corpus
  std::vector<uint8_t> bytes;
};

// A glTF binary of the given JSON chunk and binary chunk (padded as the
// format asks).
std::vector<uint8_t> glb_container(const std::string& json, const std::vector<uint8_t>& bin);

// The glTF inputs that once broke the loader.
std::vector<FuzzInput> gltf_regressions();
// The effect templates that once asked for too much.
std::vector<FuzzInput> effect_regressions();

// The input of the picture target: mode byte, palette (16-bit little-endian
// length, bytes), pattern table (count byte, 16-bit little-endian values),
// first pattern (16-bit), slot byte, then the PNG bytes.
std::vector<uint8_t> png_target_input(uint8_t mode, const std::vector<uint8_t>& palette,
                                      const std::vector<int16_t>& table, int16_t first_pattern, uint8_t slot,
                                      const std::vector<uint8_t>& png);

// Every seed and regression input of every target.
std::vector<FuzzInput> fuzz_corpus();

}  // namespace mhtools
