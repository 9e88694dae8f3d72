#include "sdl_host.h"

#include "platform/sdl/sdl_platform.h"

std::unique_ptr<plat::Platform> make_sdl_platform(const HostOptions& opts, const std::string& data, std::string& err) {
  plat::SdlPlatform::Options o;
  o.offscreen = opts.headless;  // --headless --screenshot: drawn offscreen by Mesa
  o.draw_last_frame_only = opts.headless;  // offscreen, only the frame the screenshot keeps is seen
  o.stepped_clock = opts.unpaced;
  o.files_dir = data;
  o.language = opts.lang;
  auto p = std::make_unique<plat::SdlPlatform>(o);
  if (!p->ok()) {
    err = p->error();
    return nullptr;
  }
  return p;
}
