// The palette swap of indexed sheets: colours at byte 41, the chunk's CRC,
// and refusal of files it does not fit.
#include <gtest/gtest.h>

#include "platform/png_io.h"
#include "tools/png_write.h"

namespace {

std::vector<uint8_t> indexed_sheet(int entries) {
  std::vector<uint8_t> pal(size_t(entries) * 3);
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>(i * 5);
  std::vector<uint8_t> idx(16);
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint8_t>(i % size_t(entries));
  return mhtools::encode_png_indexed(4, 4, idx, pal);
}

TEST(PngPalette, SwapsColoursAndKeepsTheFileReadable) {
  auto png = indexed_sheet(4);
  ASSERT_FALSE(png.empty());
  const std::vector<uint8_t> pal{255, 0, 0, 0, 255, 0};  // two of the four entries
  bool clipped = true;
  ASSERT_TRUE(plat::patch_png_palette(png, pal, &clipped));
  EXPECT_FALSE(clipped);
  auto img = plat::read_png_rgba(png);
  ASSERT_TRUE(img);
  // Pixel 0 uses entry 0, pixel 1 entry 1, pixel 2 entry 2 (left as it was).
  EXPECT_EQ(std::vector<uint8_t>(img->pixels.begin(), img->pixels.begin() + 12),
            (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 30, 35, 40, 255}));
}

TEST(PngPalette, ALongerPaletteStopsAtTheChunksEnd) {
  auto png = indexed_sheet(2);
  const std::vector<uint8_t> after(png.begin() + 41 + 6 + 4, png.end());
  const std::vector<uint8_t> pal(300, 9);
  bool clipped = false;
  ASSERT_TRUE(plat::patch_png_palette(png, pal, &clipped));
  EXPECT_TRUE(clipped);
  EXPECT_EQ(std::vector<uint8_t>(png.begin() + 41 + 6 + 4, png.end()), after) << "nothing past PLTE changes";
  EXPECT_TRUE(plat::read_png_rgba(png));
}

TEST(PngPalette, RefusesFilesWithoutThePaletteAtByte41) {
  const std::vector<uint8_t> rgba(4 * 4 * 4, 90);
  const auto sheet = indexed_sheet(4);
  const std::vector<std::vector<uint8_t>> cases = {
      mhtools::encode_png_rgba(4, 4, rgba),                       // no palette: IDAT follows IHDR
      std::vector<uint8_t>(sheet.begin(), sheet.begin() + 40),    // cut short
      std::vector<uint8_t>(100, 0x50),                            // not a PNG
  };
  for (std::vector<uint8_t> bytes : cases) {
    const auto before = bytes;
    EXPECT_FALSE(plat::patch_png_palette(bytes, std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(bytes, before);
  }
  // A PLTE chunk whose length runs past the file.
  auto png = indexed_sheet(4);
  png.resize(41 + 6);
  EXPECT_FALSE(plat::patch_png_palette(png, std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace

TEST(PngPalette, AnEmptyPaletteLeavesTheFileAsItIs) {
  auto png = indexed_sheet(4);
  const auto before = png;
  bool clipped = true;
  EXPECT_TRUE(plat::patch_png_palette(png, {}, &clipped));
  EXPECT_FALSE(clipped);
  EXPECT_EQ(png, before);
}
