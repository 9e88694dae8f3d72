#include "platform/png_io.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/log.h"
#include "platform/quoted.h"

namespace plat {
namespace {
// Larger than any sheet or drawable the game uses; refuses decompression bombs.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t{64} * 1024 * 1024;
}  // namespace

bool write_png_rgba(const std::string& path, int width, int height, std::span<const uint8_t> rgba_top_down) {
  if (width <= 0 || height <= 0 || static_cast<png_uint_32>(width) > kMaxSide ||
      static_cast<png_uint_32>(height) > kMaxSide) {
    log_error("PNG " + quoted(path) + ": bad size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  if (rgba_top_down.size() != size_t(width) * size_t(height) * 4) {
    log_error("PNG " + quoted(path) + ": " + std::to_string(rgba_top_down.size()) + " bytes for a " + std::to_string(width) +
              "x" + std::to_string(height) + " RGBA image");
    return false;
  }
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgba_top_down.data(), 0, nullptr)) {
    log_error("PNG " + quoted(path) + ": cannot write (" + img.message + ")");
    png_image_free(&img);
    return false;
  }
  return true;
}

std::optional<RgbaImage> read_png_rgba(std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    png_image_free(&img);
    return std::nullopt;
  }
  if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide ||
      size_t(img.width) * img.height > kMaxPixels) {
    png_image_free(&img);
    return std::nullopt;
  }
  img.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.pixels.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

uint32_t png_crc32(std::span<const uint8_t> bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

namespace {
uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
}  // namespace

bool patch_png_palette(std::vector<uint8_t>& png, std::span<const uint8_t> palette, bool* clipped) {
  if (clipped) *clipped = false;
  constexpr size_t kIhdr = 8, kPlte = 33;
  if (png.size() < kPngPaletteOffset || png_sig_cmp(png.data(), 0, 8) != 0) return false;
  if (be32(&png[kIhdr]) != 13 || std::memcmp(&png[kIhdr + 4], "IHDR", 4) != 0) return false;
  if (std::memcmp(&png[kPlte + 4], "PLTE", 4) != 0) return false;
  const uint32_t len = be32(&png[kPlte]);
  if (len == 0 || len > 768 || len % 3 != 0 || png.size() < kPngPaletteOffset + len + 4) return false;
  const size_t n = std::min<size_t>(palette.size(), len);
  if (clipped) *clipped = palette.size() > len;
  if (n == 0) return true;  // nothing to copy: the file stays as it is
  std::memcpy(&png[kPngPaletteOffset], palette.data(), n);
  const uint32_t crc = png_crc32(std::span<const uint8_t>(&png[kPlte + 4], len + 4));
  uint8_t* out = &png[kPngPaletteOffset + len];
  out[0] = static_cast<uint8_t>(crc >> 24);
  out[1] = static_cast<uint8_t>(crc >> 16);
  out[2] = static_cast<uint8_t>(crc >> 8);
  out[3] = static_cast<uint8_t>(crc);
  return true;
}

}  // namespace plat
