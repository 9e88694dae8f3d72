#pragma once
// PNG encoding for the generated data set: RGBA pictures and indexed
// (paletted) sheets whose PLTE chunk directly follows IHDR, so that the
// sheet loader's palette swap finds the colours at byte 41.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mhtools {

// Empty on failure (bad sizes).
std::vector<uint8_t> encode_png_rgba(int w, int h, std::span<const uint8_t> rgba);
// indices: one byte per pixel; palette_rgb: 3 bytes per entry (1..256
// entries); alpha: optional transparency per entry (tRNS).
std::vector<uint8_t> encode_png_indexed(int w, int h, std::span<const uint8_t> indices,
                                        std::span<const uint8_t> palette_rgb, std::span<const uint8_t> alpha = {});
// Writes the whole file through plat::write_file_replacing (a file that
// cannot be written keeps what it held); false (with a message on stderr)
// on failure.
bool write_file(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace mhtools
