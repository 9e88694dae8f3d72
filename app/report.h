#pragma once
#include <string>

class GSYS;

// The frame report of --dump: display frames run, the current phase and a
// SHA-256 of the saved flags and of the saved variables (little-endian
// words), so that two runs of one session can be compared.
std::string frame_report(GSYS& gsys, long frames_run);
bool write_frame_report(const std::string& path, const std::string& report);
