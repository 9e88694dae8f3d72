// The desktop executable: parses its options, builds the platform (the SDL
// window, or the headless back-end with --headless), runs the frame driver
// and writes the frame report and screenshot when asked.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host.h"
#include "options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = parse_options(args, error);
  if (!opts) {
    std::fprintf(stderr, "murok-hunters: %s\n%s", error.c_str(), usage_text());
    return 2;
  }
  if (opts->help) {
    std::fputs(usage_text(), stdout);
    std::fputs(help_text(), stdout);
    return 0;
  }
  return run_game(*opts);
}
