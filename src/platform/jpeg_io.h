#pragma once
// JPEG pictures embedded in models, decoded to RGBA8 (baseline and
// progressive; grey and colour). The decoder is stb_image's, built here for
// JPEG alone and for memory alone.
#include <optional>
#include <span>
#include <string>

#include "platform/png_io.h"

namespace plat {

// True when the bytes begin as a JPEG file does.
bool looks_like_jpeg(std::span<const uint8_t> bytes);

// Decodes a JPEG to RGBA8 (alpha 255). Nothing when the bytes are not a
// JPEG, are damaged or the picture is unreasonably large; then *why (when
// given) holds the decoder's reason.
std::optional<RgbaImage> read_jpeg_rgba(std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace plat
