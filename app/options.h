#pragma once
// Command-line options of the desktop executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
  std::string assets;      // resource folder ("" = the generated one)
  std::string data;        // where records live ("" = the per-user folder)
  bool headless = false;
  bool unpaced = false;    // stepped clock: frames run back to back, 1/30 s apart on the game's clock
  long frames = 0;         // stop after this many display frames (0 = run until closed)
  std::string screenshot;  // write the last frame as PNG
  std::optional<int32_t> seed;  // seed of random lane 0
  std::string lang;        // "ja", "en" or "" (device language)
  std::string dump;        // frame report written at exit
  std::string input;       // scripted input file played into the devices
  bool help = false;
};

// Parses argv. On a bad option or value returns nothing and sets error to a
// one-line message.
std::optional<HostOptions> parse_options(const std::vector<std::string>& args, std::string& error);

const char* usage_text();
