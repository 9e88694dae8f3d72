#include "platform/png_io.h"

#include <png.h>

#include <cstring>

#include "platform/log.h"

namespace plat {
namespace {
// Larger than any sheet or drawable the game uses; refuses decompression bombs.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t{64} * 1024 * 1024;
}  // namespace

bool write_png_rgba(const std::string& path, int width, int height, std::span<const uint8_t> rgba_top_down) {
  if (width <= 0 || height <= 0 || static_cast<png_uint_32>(width) > kMaxSide ||
      static_cast<png_uint_32>(height) > kMaxSide) {
    log_error("PNG " + path + ": bad size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  if (rgba_top_down.size() != size_t(width) * size_t(height) * 4) {
    log_error("PNG " + path + ": " + std::to_string(rgba_top_down.size()) + " bytes for a " + std::to_string(width) +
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
    log_error("PNG " + path + ": cannot write (" + img.message + ")");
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

}  // namespace plat
