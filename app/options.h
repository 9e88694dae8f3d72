#pragma once
// Command-line options of the desktop executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/utc_clock.h"

// One line that --dump-values adds to the report: elements first ..
// first + count - 1 of a saved array, or a field character's position.
struct DumpValue {
  enum class Kind { Hensu, Flg, Sys, Chr, Points };
  Kind kind = Kind::Hensu;
  std::string label;  // as given: "hensu.kPlayerActions", "flg.kEventDone+3", "chr.2", "points"
  int first = 0, count = 1;
};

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
  std::string trace;       // state-change lines written frame by frame (report.h, trace_state)
  bool drive = false;      // input lines read from standard input while running, state lines written to standard output
  // --warp MAP,CX,CY[,PLACE]: once a new game's field is free, the party is
  // carried to cell (CX, CY) of field MAP; with PLACE, the place the game
  // counts it at becomes PLACE, as a landing from the destination screen
  // sets it (otherwise it stays where it was).
  struct Warp {
    int map = 0, cx = 0, cy = 0;
    int place = -1;
  };
  std::optional<Warp> warp;
  // --clock Y-M-DTH:M:S: the wall clock (UTC) starts at this time and runs
  // with the display frames, 30 a second.
  std::optional<plat::DateTime> clock;
  // --give ITEM,COUNT (repeatable): once a new game's field is free, the
  // party receives COUNT of item ITEM.
  struct Give {
    int item = 0, count = 0;
  };
  std::vector<Give> gives;
  // --story STEP: once a new game's field is free, the story objectives 39
  // up to STEP - 1 are done and STEP is under way.
  std::optional<int> story;
  // --quest Q (repeatable): once a new game's field is free, guild request Q
  // (0..29) is taken on as the board takes it on (after --story).
  std::vector<int> quests;
  // --flag F,V (repeatable): once a new game's field is free, saved flag F
  // holds V (after --quest): what a request's task leaves, for a session
  // that reports it.
  struct Flag {
    int flag = 0, value = 0;
  };
  std::vector<Flag> flags;
  // --party C,C,... and --level L: once a new game's field is free, the
  // party is those characters in that order, and every member stands at
  // level L (that level's statistics, full HP and EN).
  std::vector<int> party;
  std::optional<int> level;
  // --dump-values: saved values and field characters added to the report.
  std::vector<DumpValue> dump_values;
  // --first-frame-time: print the wall clock's microseconds once the first
  // display frame is drawn, for a script that times start-up.
  bool first_frame_time = false;
  bool help = false;
};

// Parses argv. On a bad option or value returns nothing and sets error to a
// one-line message.
std::optional<HostOptions> parse_options(const std::vector<std::string>& args, std::string& error);

const char* usage_text();
// What each option does, one line an option (after the usage text in --help).
const char* help_text();
