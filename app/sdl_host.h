#pragma once
#include <memory>
#include <string>

#include "options.h"
#include "platform/platform.h"

// The SDL back-end for the options (window, or offscreen with --headless).
// data is the prepared records folder ("" = SDL's per-user folder). Returns
// nothing and sets err when no window or GL context can be had.
std::unique_ptr<plat::Platform> make_sdl_platform(const HostOptions& opts, const std::string& data, std::string& err);
