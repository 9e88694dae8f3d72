#include "platform/png_io.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/file_write.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace plat {
namespace {
// Larger than any sheet or drawable the game uses; refuses decompression bombs.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t{64} * 1024 * 1024;
}  // namespace

std::vector<uint8_t> encode_png_rgba(int width, int height, std::span<const uint8_t> rgba_top_down, std::string* why) {
  const auto refuse = [&](const std::string& text) {
    if (why) *why = text;
    return std::vector<uint8_t>{};
  };
  if (width <= 0 || height <= 0 || static_cast<png_uint_32>(width) > kMaxSide ||
      static_cast<png_uint_32>(height) > kMaxSide)
    return refuse("bad size " + std::to_string(width) + "x" + std::to_string(height));
  if (rgba_top_down.size() != size_t(width) * size_t(height) * 4)
    return refuse(std::to_string(rgba_top_down.size()) + " bytes for a " + std::to_string(width) + "x" +
                  std::to_string(height) + " RGBA image");
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_RGBA;
  // The first call measures, the second fills.
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(img, size, 0, rgba_top_down.data(), 0, nullptr)) {
    std::string text = img.message;
    png_image_free(&img);
    return refuse(text);
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgba_top_down.data(), 0, nullptr)) {
    std::string text = img.message;
    png_image_free(&img);
    return refuse(text);
  }
  out.resize(size);
  return out;
}

bool write_png_rgba(const std::string& path, int width, int height, std::span<const uint8_t> rgba_top_down) {
  std::string why;
  const std::vector<uint8_t> png = encode_png_rgba(width, height, rgba_top_down, &why);
  if (png.empty()) {
    log_error("PNG " + quoted(path) + ": " + why);
    return false;
  }
  if (!write_file_replacing(path, png, &why)) {
    log_error("PNG " + quoted(path) + ": cannot write (" + why + ")");
    return false;
  }
  return true;
}

namespace {

// What one read needs across libpng's callbacks. It lives in memory the
// callbacks reach through pointers, so nothing in it is lost when an error
// jumps back out of libpng.
struct PngRead {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  std::string error;  // libpng's reason for giving up
  RgbaImage* out = nullptr;
  std::vector<png_bytep>* rows = nullptr;
};

[[noreturn]] void on_png_error(png_structp png, png_const_charp msg) {
  auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
  if (r && r->error.empty()) r->error = msg && *msg ? msg : "libpng error";
  png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}  // damaged ancillary chunks are skipped

void read_png_bytes(png_structp png, png_bytep to, png_size_t n) {
  auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
  if (n > r->bytes.size() - r->at) png_error(png, "the file ends early");
  std::memcpy(to, r->bytes.data() + r->at, n);
  r->at += n;
}

struct PngReadStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Reads r.bytes into r.out through libpng's row interface: palettes and
// transparency chunks expanded, grey made RGB, 16-bit channels scaled to 8
// bits, an opaque alpha added where the file has none, and interlaced files
// put together from their passes. False, with r.error set, on any failure.
bool read_rows(PngReadStructs& s, PngRead& r) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_set_read_fn(s.png, &r, read_png_bytes);
  png_set_sig_bytes(s.png, 8);
  png_set_user_limits(s.png, kMaxSide, kMaxSide);
#ifdef PNG_IGNORE_ADLER32
  // The chunks' CRCs still catch a damaged file; zlib's own checksum over
  // the same bytes was a tenth of the start-up's decoding.
  png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(s.png, s.info);
  const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
  if (w == 0 || h == 0 || size_t(w) * h > kMaxPixels) png_error(s.png, "the image is too large");
  const int type = png_get_color_type(s.png, s.info);
  png_set_expand(s.png);
  png_set_scale_16(s.png);
  if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(s.png);
  if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(s.png, s.info, PNG_INFO_tRNS))
    png_set_add_alpha(s.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(s.png);
  png_read_update_info(s.png, s.info);
  if (png_get_rowbytes(s.png, s.info) != size_t(w) * 4) png_error(s.png, "unexpected row layout");
  r.out->width = static_cast<int>(w);
  r.out->height = static_cast<int>(h);
  r.out->pixels.resize(size_t(w) * h * 4);
  r.rows->resize(h);
  for (png_uint_32 y = 0; y < h; ++y) (*r.rows)[y] = r.out->pixels.data() + size_t(y) * w * 4;
  png_read_image(s.png, r.rows->data());
  png_read_end(s.png, nullptr);
  return true;
}

}  // namespace

bool read_png_rgba_into(std::span<const uint8_t> bytes, RgbaImage& out, std::string* why) {
  auto fail = [why](std::string msg) {
    if (why) *why = std::move(msg);
    return false;
  };
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG file");
  // The row pointers' list is the thread's, kept from one picture to the next.
  thread_local std::vector<png_bytep> rows;
  PngRead r;
  r.bytes = bytes;
  r.at = 8;
  r.out = &out;
  r.rows = &rows;
  PngReadStructs s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, on_png_error, on_png_warning);
  if (s.png) s.info = png_create_info_struct(s.png);
  if (!s.png || !s.info) return fail("out of memory");
  bool ok = false;
  try {
    ok = read_rows(s, r);
  } catch (const std::bad_alloc&) {
    r.error = "out of memory";
  }
  if (!ok) return fail(r.error.empty() ? "the picture does not decode" : r.error);
  return true;
}

std::optional<RgbaImage> read_png_rgba(std::span<const uint8_t> bytes, std::string* why) {
  RgbaImage img;
  if (!read_png_rgba_into(bytes, img, why)) return std::nullopt;
  return img;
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
