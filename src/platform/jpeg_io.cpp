/*
 * Decodes an in-memory JPEG into an RgbaImage through a private copy of stb_image.
 * read_jpeg_rgba() tests the leading bytes, then the length, then the size the header declares,
 * and only then decodes, so an oversized picture is refused before its pixels are allocated.
 */
#include "platform/jpeg_io.h"

#include <cstring>
#include <limits>

// stb_image for JPEG from memory only, its functions private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384  // the sides the PNG reader takes too
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace plat {
namespace {
// The limit is inclusive: 16384 x 4096 is exactly 67108864 pixels and passes, one more row does
// not.
constexpr size_t kMaxPixels = size_t{64} * 1024 * 1024;  // as for PNG files
}  // namespace

bool looks_like_jpeg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<RgbaImage> read_jpeg_rgba(std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [why](const char* msg) -> std::optional<RgbaImage> {
    // The decoder may give no reason, so a null or empty message becomes a general one.
    if (why) *why = msg && *msg ? msg : "the picture does not decode";
    return std::nullopt;
  };
  if (!looks_like_jpeg(bytes)) return fail("not a JPEG file");
  // stb_image takes the length as an int, so a longer span must be stopped before the cast.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("the file is too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) return fail(stbi_failure_reason());
  if (w <= 0 || h <= 0 || size_t(w) * size_t(h) > kMaxPixels) return fail("the image is too large");
  stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
  if (!px) return fail(stbi_failure_reason());
  RgbaImage out;
  out.width = w;
  out.height = h;
  out.pixels.assign(px, px + size_t(w) * size_t(h) * 4);
  stbi_image_free(px);
  return out;
}

}  // namespace plat
