// mh-gen-assets [--numbered] DIR: writes the data set into DIR (created when
// missing); --numbered draws every pattern as a numbered rectangle instead.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/asset_gen.h"
#include "tools/sound_gen.h"

// Creates the output directory, then has the pictures and the sounds generated into it and prints
// the file count and time taken. Wrong arguments end with status 2, a failed step with 1.
int main(int argc, char** argv) {
  mhtools::Look look = mhtools::Look::Art;
  if (argc == 3 && std::string(argv[1]) == "--numbered") look = mhtools::Look::Numbered;
  if (argc != 2 && look != mhtools::Look::Numbered) {
    std::fprintf(stderr, "usage: mh-gen-assets [--numbered] DIR\n");
    return 2;
  }
  const std::string dir = argv[argc - 1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Tests the result, not ec: a directory that already exists is as good as a new one.
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "mh-gen-assets: cannot create %s\n", dir.c_str());
    return 1;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const int images = mhtools::generate_assets(dir, look);
  // A negative count means failure; -1 is passed on so that one test below covers both generators.
  const int sounds = images < 0 ? -1 : mhtools::generate_sounds(dir);
  if (sounds < 0) return 1;
  const int files = images + sounds;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  std::printf("mh-gen-assets: %d files in %s (%lld ms)\n", files, dir.c_str(), static_cast<long long>(ms));
  return 0;
}
