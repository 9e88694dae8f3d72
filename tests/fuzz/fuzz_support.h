#pragma once
// Shared pieces of the fuzz targets: a game on the headless back-end with a
// records folder and a resource folder of its own, and small file helpers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/test_game.h"

namespace fuzz {

inline void write_file(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_file(const std::string& path, const std::string& text) {
  write_file(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Only errors reach stderr: the readers' warnings about bad input are the
// expected outcome here.
inline void quiet() { plat::set_log_threshold(plat::LogLevel::Error); }

// A started game in the given language, kept for the whole run in a
// target's static; a target that needs more set-up derives from it.
struct StartedGame {
  TestGame t;
  explicit StartedGame(const std::string& language) : t(language) {
    quiet();
    t.start();
  }
};

// A started game whose resources come from their own (initially empty)
// folder, kept for the whole run: targets that only call a reader on it
// build it once.
struct ResourceGame {
  TempDir res;
  TestGame t{"en"};
  ResourceGame() {
    quiet();
    t.platform.resources().set_root(res.str());
    t.start();
  }
  std::string path(const std::string& file) const { return res.str() + file; }
};

}  // namespace fuzz
