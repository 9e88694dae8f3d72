#pragma once
#include <string>
#include <vector>

#include "options.h"

class GSYS;

// The frame report of --dump: display frames run, the current phase and a
// SHA-256 of the saved flags and of the saved variables (little-endian
// words), so that two runs of one session can be compared; then the field's
// map and player, and one line per --dump-values item: the label and the
// elements' values joined by commas, or a character's cell as "x,y".
std::string frame_report(GSYS& gsys, long frames_run, const std::vector<DumpValue>& values = {});
bool write_frame_report(const std::string& path, const std::string& report);
