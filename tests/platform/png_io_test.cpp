#include "platform/png_io.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
namespace fs = std::filesystem;

std::vector<uint8_t> slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class PngIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mh_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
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
  EXPECT_EQ(img->pixels, px);
}

TEST_F(PngIo, WriteRefusesBadInput) {
  const std::vector<uint8_t> px(2 * 2 * 4, 7);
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
  const auto idat = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, damaged.end());
  idat[5] ^= 0xFF;  // inside the compressed pixels: the chunk's checksum no longer matches
  EXPECT_FALSE(plat::read_png_rgba(damaged));
}

TEST_F(PngIo, ReadsIndexedImagesWithTransparentEntries) {
  // A palette image whose entry 1 is fully transparent, as the game's sheets are.
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = 2;
  img.height = 2;
  img.format = PNG_FORMAT_RGBA_COLORMAP;
  img.colormap_entries = 3;
  const uint8_t colormap[] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255};
  const uint8_t index[] = {0, 1, 2, 0};
  const auto path = (dir_ / "pal.png").string();
  ASSERT_TRUE(png_image_write_to_file(&img, path.c_str(), 0, index, 0, colormap)) << img.message;

  auto out = plat::read_png_rgba(slurp(path));
  ASSERT_TRUE(out);
  const std::vector<uint8_t> want = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 255};
  EXPECT_EQ(out->pixels, want);
}

}  // namespace
