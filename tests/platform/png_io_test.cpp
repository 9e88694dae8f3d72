/*
 * Checks PNG reading and writing by sending known pixels through a file and back, and by feeding
 * the reader damaged bytes. Files come from three sources: the platform's own writer, libpng's
 * simplified API for a palette image, and libpng's row interface for interlaced pictures. The last
 * are built from a formula that also gives the expected pixels, so the decoder is compared with
 * the source samples as well as with a second file. The file-based tests work in a temporary
 * folder made afresh for each test.
 */
#include "platform/png_io.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Binary mode matters, as newline translation on some platforms would damage the data. A file that
// can't be opened gives an empty vector, which the reader refuses.
std::vector<uint8_t> slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class PngIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tmp_.path() / "png";
    fs::create_directories(dir_);
  }
  // Runs before the members are destroyed, so tmp_ still exists while its subfolder is removed.
  void TearDown() override { fs::remove_all(dir_); }
  TempDir tmp_;
  fs::path dir_;
};

TEST_F(PngIo, RoundTripKeepsEveryChannelAndRowOrder) {
  // 3x2, not square and not a multiple of 4 wide, with partial alpha.
  const std::vector<uint8_t> px = {
      255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 0,    // top row
      10,  20, 30, 40,  200, 100, 50, 255, 1, 2, 3,   254,  // bottom row
  };
  const auto path = (dir_ / "a.png").string();
  ASSERT_TRUE(plat::write_png_rgba(path, 3, 2, px));
  auto img = plat::read_png_rgba(slurp(path));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 3);
  EXPECT_EQ(img->height, 2);
  // The third pixel is blue with zero alpha and has to come back as blue: colour under full
  // transparency is neither cleared nor multiplied by alpha.
  EXPECT_EQ(img->pixels, px);
}

TEST_F(PngIo, WriteRefusesBadInput) {
  const std::vector<uint8_t> px(2 * 2 * 4, 7);
  // 3x2 needs 24 bytes and px has 16. The check below that no file exists shows the size is tested
  // before the file is created.
  EXPECT_FALSE(plat::write_png_rgba((dir_ / "short.png").string(), 3, 2, px));  // size mismatch
  EXPECT_FALSE(plat::write_png_rgba((dir_ / "zero.png").string(), 0, 0, {}));
  EXPECT_FALSE(plat::write_png_rgba((dir_ / "no/such/dir/x.png").string(), 2, 2, px));
  EXPECT_FALSE(fs::exists(dir_ / "short.png"));
}

TEST_F(PngIo, ReadRefusesWhatIsNotAWholePng) {
  const std::vector<uint8_t> px(4 * 4 * 4, 99);
  const auto path = (dir_ / "b.png").string();
  ASSERT_TRUE(plat::write_png_rgba(path, 4, 4, px));
  const auto bytes = slurp(path);

  EXPECT_FALSE(plat::read_png_rgba({}));
  EXPECT_FALSE(plat::read_png_rgba(std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g', '!', 0, 0}));
  EXPECT_FALSE(plat::read_png_rgba(std::span(bytes).first(bytes.size() / 2)));  // truncated
  auto damaged = bytes;
  // The end is moved back by one to drop the literal's closing zero byte, which would otherwise be
  // part of the pattern and not match the file.
  const auto idat = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, damaged.end());
  // The iterator points at the chunk's four type letters, so index 4 is the first data byte and
  // index 5 the second.
  idat[5] ^= 0xFF;  // inside the compressed pixels: the chunk's checksum no longer matches
  EXPECT_FALSE(plat::read_png_rgba(damaged));
}

TEST_F(PngIo, ReadsIndexedImagesWithTransparentEntries) {
  // A palette image whose entry 1 is fully transparent, as the game's sheets are.
  png_image img;
  // libpng's simplified API needs the structure zeroed and its version set before any other use.
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = 2;
  img.height = 2;
  // With a colour-map format the pixel buffer holds indices, and each of the three map entries is
  // four bytes of RGBA.
  img.format = PNG_FORMAT_RGBA_COLORMAP;
  img.colormap_entries = 3;
  const uint8_t colormap[] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255};
  const uint8_t index[] = {0, 1, 2, 0};
  const auto path = (dir_ / "pal.png").string();
  // A row stride of 0 means rows packed at the image's width.
  ASSERT_TRUE(png_image_write_to_file(&img, path.c_str(), 0, index, 0, colormap)) << img.message;

  auto out = plat::read_png_rgba(slurp(path));
  ASSERT_TRUE(out);
  // Indices 0, 1, 2, 0 become red, fully transparent, blue and red.
  const std::vector<uint8_t> want = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 255};
  EXPECT_EQ(out->pixels, want);
}

// ---- interlaced files and their twins ------------------------------------------

// One picture of the twin tests, written with libpng's row interface: its
// colour type and depth, and whether its palette or grey has a transparency
// chunk.
struct TwinCase {
  // Also used as the suffix of the test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  int color_type;
  int depth;
  // On a palette picture this gives each entry its own alpha; on a grey one it makes a single grey
  // value transparent. The writer fills in only the grey key, so the flag does not suit RGB cases.
  bool trns;
};

// googletest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

constexpr int kTwinW = 33, kTwinH = 29;  // large enough for every pass; odd sides leave some short

int channels_of(int color_type) {
  switch (color_type) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;  // palette index
  }
}

// The sample of channel c at (x, y), 0 .. 2^depth - 1, spread over the range.
int sample(int x, int y, int c, int depth) {
  // The factor top / 13 + 1 grows with depth (1 for 2 bits, 20 for 8, 5042 for 16) so neighbouring
  // pixels differ across the range. At 8 bits, x = 1 and y = 0 in channel 0 give 4973 * 20 =
  // 99460, which modulo 256 is 132. At 16 bits the product passes 3.7 billion, hence the 64-bit
  // arithmetic.
  const int top = (1 << depth) - 1;
  const int64_t v = (int64_t{x} * 4973 + int64_t{y} * 20011 + int64_t{c} * 7919) * (top / 13 + 1) + x * y;
  return static_cast<int>(v % (top + 1));
}

constexpr int kPaletteSize = 16;
// Wraps to a byte: entry 15, channel 2 gives 795 + 194 + 11 = 1000, which becomes 232.
uint8_t palette_channel(int i, int c) { return static_cast<uint8_t>((i * 53 + c * 97 + 11) & 0xFF); }
// Falls from 255 for entry 0 to 30 for entry 15, so every entry has a different alpha. More than
// 18 entries would take it below zero.
uint8_t palette_alpha(int i) { return static_cast<uint8_t>(255 - i * 15); }
constexpr int kGreyKey2 = 1;  // the transparent grey of the 2-bit case

// Writes the picture, interlaced (Adam7) or not, into memory.
std::vector<uint8_t> write_twin(const TwinCase& c, bool interlaced) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here. The result is then empty, which the test asserts
  // against before decoding.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  // Sends libpng's output to the vector passed as its I/O pointer, so no file is involved.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep d, png_size_t n) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), d, d + n);
      },
      nullptr);
  png_set_IHDR(png, info, kTwinW, kTwinH, c.depth, c.color_type,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> pal(kPaletteSize);
  std::vector<uint8_t> alpha(kPaletteSize);
  if (c.color_type == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < kPaletteSize; ++i) {
      pal[i] = {palette_channel(i, 0), palette_channel(i, 1), palette_channel(i, 2)};
      alpha[i] = palette_alpha(i);
    }
    // The palette has to be set before its transparency, and both before png_write_info, which
    // writes them out ahead of the pixels.
    png_set_PLTE(png, info, pal.data(), kPaletteSize);
    if (c.trns) png_set_tRNS(png, info, alpha.data(), kPaletteSize, nullptr);
  } else if (c.trns) {
    png_color_16 key{};
    key.gray = kGreyKey2;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  const int ch = channels_of(c.color_type);
  // The 8-bit palette case still draws its samples from 0 to 15, because a larger index would
  // point past the 16 entries.
  const int index_depth = c.color_type == PNG_COLOR_TYPE_PALETTE ? 4 : c.depth;  // 16 entries
  // Bits are rounded up to whole bytes, with one spare: 33 pixels of 2 bits are 66 bits, so 9
  // bytes plus 1. The rows start at zero because samples are merged in with OR.
  std::vector<std::vector<uint8_t>> rows(kTwinH, std::vector<uint8_t>((kTwinW * ch * c.depth + 7) / 8 + 1, 0));
  for (int y = 0; y < kTwinH; ++y)
    for (int x = 0; x < kTwinW; ++x)
      for (int k = 0; k < ch; ++k) {
        const int v = sample(x, y, k, index_depth);
        const int bit = (x * ch + k) * c.depth;
        if (c.depth == 16) {
          // PNG stores 16-bit samples with the high byte first.
          rows[y][bit / 8] = static_cast<uint8_t>(v >> 8);
          rows[y][bit / 8 + 1] = static_cast<uint8_t>(v);
        } else {
          // Samples narrower than a byte fill it from the high bits down. At depth 2 the pixel x =
          // 1 starts at bit 2 and is shifted by 8 - 2 - 2 = 4; at depth 8 the shift is 0.
          rows[y][bit / 8] |= static_cast<uint8_t>(v << (8 - c.depth - bit % 8));
        }
      }
  std::vector<png_bytep> ptrs;
  for (auto& r : rows) ptrs.push_back(r.data());
  // Takes whole rows even for an interlaced file: libpng picks the pixels of each pass itself. The
  // pointers refer into rows, which must not change until this returns.
  png_write_image(png, ptrs.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// What the picture should decode to, worked out from its samples.
std::vector<uint8_t> expected_rgba(const TwinCase& c) {
  std::vector<uint8_t> px;
  const int ch = channels_of(c.color_type);
  const int top = (1 << c.depth) - 1;
  // Scales to 0..255 with rounding: at depth 2 the sample 1 gives (255 + 1) / 3 = 85. The largest
  // 16-bit product, 65535 * 255, still fits an int.
  auto eight = [&](int v) { return static_cast<uint8_t>((v * 255 + top / 2) / top); };
  for (int y = 0; y < kTwinH; ++y)
    for (int x = 0; x < kTwinW; ++x) {
      if (c.color_type == PNG_COLOR_TYPE_PALETTE) {
        const int i = sample(x, y, 0, 4);
        px.insert(px.end(), {palette_channel(i, 0), palette_channel(i, 1), palette_channel(i, 2),
                             c.trns ? palette_alpha(i) : uint8_t{255}});
        continue;
      }
      int s[4];
      for (int k = 0; k < ch; ++k) s[k] = sample(x, y, k, c.depth);
      const bool grey = (c.color_type & PNG_COLOR_MASK_COLOR) == 0;
      // A grey picture fills only s[0], and s[1] in the alpha case, so green and blue copy red
      // instead of reading samples that were not set.
      const uint8_t r = eight(s[0]), g = grey ? r : eight(s[1]), b = grey ? r : eight(s[2]);
      uint8_t a = 255;
      // Alpha is the last channel of either alpha type. The grey key is compared with the raw
      // sample, before scaling turns 1 into 85.
      if (c.color_type & PNG_COLOR_MASK_ALPHA) a = eight(s[ch - 1]);
      else if (c.trns && s[0] == kGreyKey2) a = 0;
      px.insert(px.end(), {r, g, b, a});
    }
  return px;
}

class PngTwins : public ::testing::TestWithParam<TwinCase> {};

TEST_P(PngTwins, AnInterlacedFileDecodesToItsTwinAndToItsSamples) {
  const TwinCase& c = GetParam();
  const auto flat = write_twin(c, false), laced = write_twin(c, true);
  ASSERT_FALSE(flat.empty());
  ASSERT_FALSE(laced.empty());
  // If the two files were equal, the interlace flag would have had no effect and the comparison
  // below would prove nothing.
  ASSERT_NE(flat, laced);
  std::string why;
  auto a = plat::read_png_rgba(flat, &why);
  ASSERT_TRUE(a) << why;
  auto b = plat::read_png_rgba(laced, &why);
  ASSERT_TRUE(b) << why;
  EXPECT_EQ(b->width, kTwinW);
  EXPECT_EQ(b->height, kTwinH);
  EXPECT_EQ(a->pixels, b->pixels) << "the interlaced file decodes to its twin";
  // Channels scaled to 8 bits without gamma: within 1 of the exact value.
  const auto want = expected_rgba(c);
  ASSERT_EQ(a->pixels.size(), want.size());
  int off = 0;
  // Counts the bad channels so that a broken decoder gives one failure and not up to 3828, which
  // is 33 * 29 * 4.
  for (size_t i = 0; i < want.size(); ++i) off += std::abs(int(a->pixels[i]) - int(want[i])) > 1;
  EXPECT_EQ(off, 0) << "channels further than 1 from their samples";
}

// Each colour type appears at 8 bits, and all but the palette at 16 too. The 2-bit grey and 4-bit
// palette cases add packed samples, and the two palette cases cover entries with and without
// alpha.
INSTANTIATE_TEST_SUITE_P(ColourTypesAndDepths, PngTwins,
                         ::testing::Values(TwinCase{"grey8", PNG_COLOR_TYPE_GRAY, 8, false},
                                           TwinCase{"grey16", PNG_COLOR_TYPE_GRAY, 16, false},
                                           TwinCase{"grey2_keyed", PNG_COLOR_TYPE_GRAY, 2, true},
                                           TwinCase{"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
                                           TwinCase{"grey_alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
                                           TwinCase{"rgb8", PNG_COLOR_TYPE_RGB, 8, false},
                                           TwinCase{"rgb16", PNG_COLOR_TYPE_RGB, 16, false},
                                           TwinCase{"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
                                           TwinCase{"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
                                           TwinCase{"palette8", PNG_COLOR_TYPE_PALETTE, 8, true},
                                           TwinCase{"palette4", PNG_COLOR_TYPE_PALETTE, 4, false}),
                         [](const ::testing::TestParamInfo<TwinCase>& i) { return std::string(i.param.name); });

TEST_F(PngIo, ARefusalKeepsLibpngsReason) {
  const std::vector<uint8_t> px(4 * 4 * 4, 99);
  const auto path = (dir_ / "c.png").string();
  ASSERT_TRUE(plat::write_png_rgba(path, 4, 4, px));
  auto bytes = slurp(path);
  const auto idat = std::search(bytes.begin(), bytes.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, bytes.end());
  auto damaged = bytes;
  // The iterator belongs to bytes, so it is turned into an offset before being used on the copy.
  damaged[static_cast<size_t>(idat - bytes.begin()) + 5] ^= 0xFF;
  std::string why;
  EXPECT_FALSE(plat::read_png_rgba(damaged, &why));
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(why.rfind("IDAT: ", 0), 0u) << "libpng names the chunk and the fault: " << why;
  // The closing IEND chunk takes 12 bytes, so dropping 20 also cuts 8 from the chunk before it.
  EXPECT_FALSE(plat::read_png_rgba(std::span(bytes).first(bytes.size() - 20), &why));
  EXPECT_NE(why.find("ends early"), std::string::npos) << why;
  auto wide = bytes;
  // The width follows 8 signature bytes, 4 of chunk length and 4 of chunk type. It is stored high
  // byte first, so changing byte 16 makes it more than two billion.
  wide[16] = 0x7F;  // a width past the limits, and a header whose checksum no longer matches
  EXPECT_FALSE(plat::read_png_rgba(wide, &why));
  // Either fault may be reported first, so only the presence of a reason is checked.
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(plat::read_png_rgba(std::vector<uint8_t>(16, 'x'), &why));
  EXPECT_EQ(why, "not a PNG file");
}

}  // namespace
