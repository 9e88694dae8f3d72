#pragma once
// A resource folder of generated assets for tests: sheets from the data
// set's catalogue, plain pictures of a given size and raw files.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>

#include "render/render.h"
#include "support/test_game.h"
#include "tools/asset_gen.h"
#include "tools/png_write.h"

struct AssetFolder {
  TempDir dir;
  std::string path() const { return dir.str(); }
  // A sheet of the data set by its resource name ("set_006").
  void sheet(const std::string& file) {
    const mhtools::SheetSpec* s = mhtools::find_sheet(file);
    ASSERT_NE(s, nullptr) << file;
    ASSERT_TRUE(mhtools::write_sheet(*s, path()));
  }
  // A one-colour picture NAME.png of w x h.
  void picture(const std::string& name, int w, int h, mhtools::Rgba c = {200, 100, 50, 255}) {
    bytes(name + ".png", png(w, h, c));
  }
  void bytes(const std::string& file, std::span<const uint8_t> data) {
    ASSERT_TRUE(mhtools::write_file(path() + file, data));
  }
  static std::vector<uint8_t> png(int w, int h, mhtools::Rgba c = {200, 100, 50, 255}) {
    mhtools::Canvas cv(w, h, c);
    return mhtools::encode_png_rgba(w, h, cv.pixels());
  }
};

// The RGBA pixel at (x, y) of texture slot no.
inline mhtools::Rgba texel(gameSystem& g, int no, int x, int y) {
  auto t = g.render.texture_at(no);
  if (!t || x < 0 || y < 0 || x >= t->width || y >= t->height) return {};
  const uint8_t* p = &t->pixels[(size_t(y) * size_t(t->width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}
