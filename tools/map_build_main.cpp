// mh-map-build [--render DIR] OUT [SOURCES]: builds the tilesets and maps of
// SOURCES (default tools/maps/) into OUT (created when missing): the layer
// files, the tileset attribute files, the tile sheets and the mini-map
// pictures. --render also draws each tileset with its tile numbers and each
// map flat, at half size with its boxes, people and warps marked, into DIR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/map_source.h"

int main(int argc, char** argv) {
  std::string render;
  int a = 1;
  if (argc > 2 && std::string(argv[1]) == "--render") {
    render = argv[2];
    a = 3;
  }
  if (argc - a < 1 || argc - a > 2) {
    std::fprintf(stderr, "usage: mh-map-build [--render DIR] OUT [SOURCES]\n");
    return 2;
  }
  const std::string out = argv[a];
  const std::string src = argc - a == 2 ? argv[a + 1] : mhtools::map_source_dir();
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  const int n = mhtools::write_maps(out, render, src);
  if (n < 0) return 1;
  std::printf("mh-map-build: %d files in %s\n", n, out.c_str());
  return 0;
}
