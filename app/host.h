#pragma once
#include "options.h"

// Builds the platform the options ask for, runs the game on it and writes
// the report and screenshot. Returns the process exit code.
int run_game(const HostOptions& opts);
