// Runs of the headless game that the options cannot carry out: a --warp off
// the field or to a field the data set lacks, and an --assets path that is
// no folder. Each ends with one line and exit code 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host.h"
#include "offscreen_shot.h"
#include "options.h"
#include "support/assets_without_map.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of text that start with prefix.
int lines_starting(const std::string& text, const std::string& prefix) {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

struct RunResult {
  int rc = 0;
  std::string err;     // what the run wrote on stderr
  std::string report;  // its --dump report ("" when none was written)
};

// A new game on the generated data set, its opening talked through, then
// the warp; at most 900 frames, unpaced.
RunResult run_warp(const TempDir& dir, const std::string& warp, const std::string& assets = "") {
  std::string error;
  const std::string input = dir.str() + "in.txt", report = dir.str() + "report.txt";
  std::ofstream(input) << offscreen::opening_input();
  auto parsed = parse_options({"--headless", "--unpaced", "--frames", "900", "--seed", "7", "--lang", "en", "--input",
                               input, "--data", dir.str() + "data", "--dump", report, "--warp", warp,
                               "--assets", assets.empty() ? std::string(MH_DEFAULT_ASSETS) : assets},
                              error);
  EXPECT_TRUE(parsed) << error;
  if (!parsed) return {};
  testing::internal::CaptureStderr();
  RunResult r;
  r.rc = run_game(*parsed);
  r.err = testing::internal::GetCapturedStderr();
  r.report = slurp(report);
  return r;
}

}  // namespace

TEST(RunRefusals, AWarpOffTheFieldOrToAFieldTheDataSetLacksEndsTheRun) {
  {
    // The fixture's own path: the cave's entrance room has the cell.
    TempDir dir;
    const RunResult ok = run_warp(dir, "5,28,5");
    EXPECT_EQ(ok.rc, 0) << ok.err;
    EXPECT_NE(ok.report.find("\nmap 5\n"), std::string::npos) << ok.report;
    EXPECT_NE(ok.report.find("\nplayer_cell 28,5\n"), std::string::npos) << ok.report;
  }
  struct Case {
    const char* warp;
    const char* says;
    int taken_out = 0;  // a field whose map the run's data set lacks
  };
  const Case cases[] = {
      {"5,56,5", "murok-hunters: --warp 5,56,5: field 5 has no cell 56,5 (it is 56 x 64 cells)"},
      {"5,3,64", "murok-hunters: --warp 5,3,64: field 5 has no cell 3,64 (it is 56 x 64 cells)"},
      {"24,1,1", "murok-hunters: --warp 24,1,1: the data set has no field 24", 24},
      {"63,0,0", "murok-hunters: --warp 63,0,0: the data set has no field 63"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warp);
    TempDir dir;
    const RunResult r =
        run_warp(dir, c.warp, c.taken_out ? assets_without_map(dir, MH_DEFAULT_ASSETS, c.taken_out) : "");
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find(std::string(c.says) + "\n"), std::string::npos) << r.err;
    EXPECT_EQ(lines_starting(r.err, "murok-hunters: --warp"), 1) << r.err;
    EXPECT_TRUE(r.report.empty()) << "a refused run writes no report";
  }
}

TEST(RunRefusals, AnAssetsPathThatIsAFileIsNotAFolder) {
  TempDir dir;
  const std::string file = dir.str() + "assets.txt";
  std::ofstream(file) << "not a folder";
  struct Case {
    std::string assets;
    std::string says;
  };
  const Case cases[] = {
      {file, "murok-hunters: the resource folder \"" + file + "\" is not a folder\n"},
      {dir.str() + "none", "murok-hunters: the resource folder \"" + dir.str() + "none\" does not exist\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assets);
    HostOptions o;
    o.headless = true;
    o.frames = 1;
    o.assets = c.assets;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_game(o), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
  }
}
