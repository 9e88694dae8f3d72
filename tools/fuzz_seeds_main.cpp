// mh-fuzz-seeds DIR: writes each fuzz target's seed corpus into DIR/TARGET/.
#include <cstdio>
#include <filesystem>

#include "tools/fuzz_cases.h"
#include "tools/png_write.h"

// Writes the inputs of fuzz_corpus() one by one to DIR/target/name, creating directories as
// needed. A failed create_directories is not reported itself; the write after it fails and ends
// the run with status 1, leaving earlier files in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mh-fuzz-seeds DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  int n = 0;
  for (const mhtools::FuzzInput& in : mhtools::fuzz_corpus()) {
    const fs::path dir = fs::path(argv[1]) / in.target;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!mhtools::write_file((dir / in.name).string(), in.bytes)) {
      std::fprintf(stderr, "mh-fuzz-seeds: cannot write %s\n", (dir / in.name).c_str());
      return 1;
    }
    ++n;
  }
  std::printf("%d seed files\n", n);
  return 0;
}
