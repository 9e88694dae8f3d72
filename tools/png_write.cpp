/*
 * Encodes pixels to PNG in memory through libpng and writes finished bytes to disk. Both public
 * encoders go through encode, which collects libpng's output in a vector; an empty vector means
 * failure. The indexed encoder checks its palette and indices first and the position of PLTE
 * afterwards.
 */
#include "tools/png_write.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/file_write.h"

namespace mhtools {
namespace {

void append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// Given to libpng so that it does not fall back on its own flush, which would take the vector
// pointer for a FILE.
void no_flush(png_structp) {}

// Flat colours compress well with light settings; the data set is rebuilt
// with every build, so speed matters more than size.
std::vector<uint8_t> encode(int w, int h, int colour_type, int channels, std::span<const uint8_t> pixels,
                            std::span<const uint8_t> palette_rgb, std::span<const uint8_t> alpha) {
  std::vector<uint8_t> out;
  // The exact size match is what keeps the row loop inside pixels.
  if (w <= 0 || h <= 0 || pixels.size() != size_t(w) * size_t(h) * size_t(channels)) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<png_color> plte;  // before setjmp: nothing with a destructor is made after it
  // libpng reports errors by jumping back here, at any call below. The half-written output is
  // dropped so that callers see only whole files or nothing.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, append, no_flush);
  png_set_compression_level(png, 2);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, colour_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (colour_type == PNG_COLOR_TYPE_PALETTE) {
    for (size_t i = 0; i + 2 < palette_rgb.size(); i += 3) plte.push_back({palette_rgb[i], palette_rgb[i + 1], palette_rgb[i + 2]});
    png_set_PLTE(png, info, plte.data(), static_cast<int>(plte.size()));
    // The list may be shorter than the palette: one alpha value for 16 colours affects entry 0,
    // and the rest stay opaque.
    if (!alpha.empty())
      png_set_tRNS(png, info, const_cast<png_bytep>(alpha.data()), static_cast<int>(alpha.size()), nullptr);
  }
  // Writes the header chunks, so palette and transparency must be set before it.
  png_write_info(png, info);
  const size_t row = size_t(w) * size_t(channels);
  for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(pixels.data() + size_t(y) * row));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::vector<uint8_t> encode_png_rgba(int w, int h, std::span<const uint8_t> rgba) {
  return encode(w, h, PNG_COLOR_TYPE_RGBA, 4, rgba, {}, {});
}

std::vector<uint8_t> encode_png_indexed(int w, int h, std::span<const uint8_t> indices,
                                        std::span<const uint8_t> palette_rgb, std::span<const uint8_t> alpha) {
  const size_t entries = palette_rgb.size() / 3;
  if (entries == 0 || entries > 256 || palette_rgb.size() % 3 != 0 || alpha.size() > entries) return {};
  for (uint8_t i : indices)
    if (i >= entries) return {};
  // The signature takes 8 bytes and IHDR 25, so PLTE's length is at 33, its name at 37 and its
  // first colour at 41.
  auto out = encode(w, h, PNG_COLOR_TYPE_PALETTE, 1, indices, palette_rgb, alpha);
  // The palette swap expects PLTE right after IHDR.
  if (out.size() < 41 || std::memcmp(&out[37], "PLTE", 4) != 0) return {};
  return out;
}

bool write_file(const std::string& path, std::span<const uint8_t> bytes) {
  std::string why;
  if (!plat::write_file_replacing(path, bytes, &why)) {
    std::fprintf(stderr, "mh-gen-assets: cannot write %s (%s)\n", path.c_str(), why.c_str());
    return false;
  }
  return true;
}

}  // namespace mhtools
