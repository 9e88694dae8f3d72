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

// Encodes an RGBA8 image as PNG bytes; empty (the reason in *why when
// given) when the size does not match the pixels.
std::vector<uint8_t> encode_png_rgba(int width, int height, std::span<const uint8_t> rgba_top_down,
                                     std::string* why = nullptr);

// Writes an RGBA8 image as a PNG file through write_file_replacing
// (file_write.h): a file that cannot be written keeps what it held. False
// (logged) when the size does not match the pixels or the file cannot be
// written.
bool write_png_rgba(const std::string& path, int width, int height, std::span<const uint8_t> rgba_top_down);

// Decodes a PNG of any colour type and depth (palette, grey, 16-bit,
// transparency chunk, interlaced or not) to RGBA8; 16-bit channels are
// scaled to 8 bits, no gamma is applied. Nothing when the bytes are not a
// PNG, are damaged or the image is unreasonably large; then *why (when
// given) holds the reason, libpng's own where it gave one.
std::optional<RgbaImage> read_png_rgba(std::span<const uint8_t> bytes, std::string* why = nullptr);
// The same into `out`, whose pixel list keeps its room (a picture decoded
// into the list of one as large allocates nothing); false on failure, with
// `out` holding whatever the failed decode left in it.
bool read_png_rgba_into(std::span<const uint8_t> bytes, RgbaImage& out, std::string* why = nullptr);

// Palette swap of indexed sheets: the PLTE chunk of these files directly
// follows the 13-byte IHDR chunk, so its colours start at byte 41. Copies
// the palette's bytes over them and recomputes the chunk's CRC. The copy
// never passes the chunk: a longer palette is cut to the chunk's length
// (*clipped set); an empty palette leaves the bytes as they are. False, with the bytes unchanged, when they are not a PNG
// with IHDR then PLTE at those offsets.
constexpr size_t kPngPaletteOffset = 41;
bool patch_png_palette(std::vector<uint8_t>& png, std::span<const uint8_t> palette, bool* clipped = nullptr);

// CRC-32 as PNG chunks use it (over the chunk type and data).
uint32_t png_crc32(std::span<const uint8_t> bytes);

}  // namespace plat
