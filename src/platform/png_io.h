#pragma once
// PNG files for screen captures and images: RGBA8 pixels, rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows top to bottom
};

// Writes an RGBA8 image as a PNG file; false (logged) when the size does not
// match the pixels or the file cannot be written.
bool write_png_rgba(const std::string& path, int width, int height, std::span<const uint8_t> rgba_top_down);

// Decodes a PNG of any colour type (palette, grey, 16-bit, transparency chunk)
// to RGBA8. Nothing when the bytes are not a PNG, are damaged or the image is
// unreasonably large.
std::optional<RgbaImage> read_png_rgba(std::span<const uint8_t> bytes);

}  // namespace plat
