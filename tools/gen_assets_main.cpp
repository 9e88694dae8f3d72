// mh-gen-assets DIR: writes the placeholder data set into DIR (created when missing).
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "tools/asset_gen.h"
#include "tools/sound_gen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mh-gen-assets DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "mh-gen-assets: cannot create %s\n", dir.c_str());
    return 1;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const int images = mhtools::generate_assets(dir);
  const int sounds = images < 0 ? -1 : mhtools::generate_sounds(dir);
  if (sounds < 0) return 1;
  const int files = images + sounds;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  std::printf("mh-gen-assets: %d files in %s (%lld ms)\n", files, dir.c_str(), static_cast<long long>(ms));
  return 0;
}
