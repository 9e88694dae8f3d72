#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/png_io.h"
#include "platform/sdl/builtin_shaders.h"
#include "platform/sdl/gl_renderer.h"

namespace plat {
namespace {

constexpr Uint32 kSdlSystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
// Frames the game did not pace itself (dark frames while paused) last at least this long.
constexpr double kMinFrameMs = 16.0;
// While minimised the loop waits for events this long instead of spinning.
constexpr int kMinimizedWaitMs = 100;

int g_instances = 0;

DateTime wall_clock(bool utc) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  DateTime d;
  std::tm tm{};
  if (utc ? gmtime_r(&t, &tm) == nullptr : localtime_r(&t, &tm) == nullptr) return d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return d;
}

// "ja_JP.UTF-8", "EN-us", "ja" -> "ja", "en"; "" when it is no language code
// (such as the "C" locale).
std::string language_code(const std::string& s) {
  std::string code;
  for (char c : s) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return code.size() == 2 || code.size() == 3 ? code : std::string();
}

struct ContextKind {
  int profile, major, minor;
  const char* name;
};

}  // namespace

SdlPlatform::SdlPlatform(Options options) : options_(std::move(options)) {
  for (auto& [name, spec] : builtin_shaders()) shaders_[name] = std::move(spec);
  ok_ = init();
  if (!ok_) log_error("SDL platform: " + error_);
}

SdlPlatform::~SdlPlatform() {
  if (renderer_ && gl_context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_context_));
  renderer_.reset();
  if (gl_context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_context_));
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_inited_) {
    SDL_QuitSubSystem(kSdlSystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    --g_instances;
  }
}

bool SdlPlatform::init() {
  if (g_instances > 0) {
    error_ = "only one SDL platform can exist at a time";
    return false;
  }
  if (options_.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(kSdlSystems) != 0) {
    error_ = std::string("SDL could not start its video driver") + (options_.offscreen ? " \"offscreen\"" : "") + ": " +
             SDL_GetError();
    return false;
  }
  sdl_inited_ = true;
  ++g_instances;
  counter_start_ = SDL_GetPerformanceCounter();
  counter_freq_ = static_cast<double>(SDL_GetPerformanceFrequency());

  const ContextKind kinds[] = {
      {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
      {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
  };
  std::string failures;
  bool gles = false;
  for (const ContextKind& k : kinds) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options_.width), std::max(1, options_.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      failures += std::string(k.name) + ": no window (" + SDL_GetError() + "); ";
      continue;
    }
    gl_context_ = SDL_GL_CreateContext(window_);
    if (gl_context_) {
      gles = k.profile == SDL_GL_CONTEXT_PROFILE_ES;
      break;
    }
    failures += std::string(k.name) + ": " + SDL_GetError() + "; ";
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!gl_context_) {
    error_ = "no OpenGL context could be created (" + failures + "video driver " +
             (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_context_));
  // The game's frame driver paces frames by sleeping; vsync would add to that.
  SDL_GL_SetSwapInterval(0);

  const int version = epoxy_gl_version();
  if (gles ? version < 30 : version < 33) {
    error_ = "the OpenGL context is version " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
             ", older than the renderer needs";
    return false;
  }
  const char* ver = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* rend = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  gl_description_ = std::string(gles ? "OpenGL ES " : "OpenGL ") + (ver ? ver : "?") + " / " + (rend ? rend : "?");
  log_info("SDL platform: video driver " + std::string(SDL_GetCurrentVideoDriver()) + ", " + gl_description_);

  renderer_ = std::make_unique<GlRenderer>(gles, shaders_);
  if (!renderer_->init(error_)) return false;
  return true;
}

void SdlPlatform::register_shader(const std::string& name, ShaderSpec spec) {
  shaders_[name] = std::move(spec);
  if (renderer_) renderer_->forget_program(name);
}

bool SdlPlatform::has_shader(const std::string& name) const { return shaders_.count(name) != 0; }

// ---- drawable and frames -------------------------------------------------------

int SdlPlatform::pixel_width() const {
  if (!window_) return options_.width;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlPlatform::pixel_height() const {
  if (!window_) return options_.height;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlPlatform::render() {
  if (!ok_) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  renderer_->render(scene_, w, h);
}

void SdlPlatform::present() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  renderer_->present(w, h);
  SDL_GL_SwapWindow(window_);
}

void SdlPlatform::texture_changed(const TextureRef& tex) {
  if (renderer_ && tex) renderer_->texture_changed(*tex);
}

void SdlPlatform::texture_released(Texture& tex) {
  if (renderer_)
    renderer_->texture_released(tex);
  else
    tex.native = 0;
}

void SdlPlatform::unload_unused_resources() {
  if (renderer_) renderer_->collect();
}

bool SdlPlatform::save_screenshot(const std::string& path) {
  RgbaImage img;
  if (!renderer_ || !renderer_->read_frame(img)) {
    log_warn("screenshot " + path + ": no frame has been rendered");
    return false;
  }
  return write_png_rgba(path, img.width, img.height, img.pixels);
}

// ---- events and the run loop ---------------------------------------------------

void SdlPlatform::handle_event(HostApp& app, const SDL_Event& ev) {
  if (event_hook_) event_hook_(ev);
  auto set_paused = [&](bool p) {
    if (p == paused_) return;  // a minimise and a background notice may both come
    paused_ = p;
    app.on_pause(p);
  };
  switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_requested_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      set_paused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set_paused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          set_paused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          set_paused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          app.on_focus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          app.on_focus(false);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

int SdlPlatform::run(HostApp& app, long max_frames) {
  if (!ok_) {
    log_error("SDL platform cannot run: " + error_);
    return 1;
  }
  app.start();
  while (!quit_requested_ && (max_frames <= 0 || frames_run_ < max_frames)) {
    const uint64_t frame_start = SDL_GetPerformanceCounter();
    slept_this_frame_ = false;
    SDL_Event ev;
    if (minimized_ && SDL_WaitEventTimeout(&ev, kMinimizedWaitMs)) handle_event(app, ev);
    while (SDL_PollEvent(&ev)) handle_event(app, ev);
    if (quit_requested_) break;

    app.update();
    app.before_render();
    if (!minimized_) {  // nothing to show while minimised
      render();
      present();
    }
    app.after_render();
    ++frames_run_;

    if (!slept_this_frame_) {
      const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) * 1000.0 / counter_freq_;
      if (elapsed < kMinFrameMs) SDL_Delay(static_cast<Uint32>(kMinFrameMs - elapsed + 0.5));
    }
  }
  app.on_quit();
  return 0;
}

// ---- time ----------------------------------------------------------------------

float SdlPlatform::realtime_since_startup() {
  return static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - counter_start_) / counter_freq_);
}

void SdlPlatform::sleep_ms(int ms) {
  slept_this_frame_ = true;
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

DateTime SdlPlatform::local_time() { return wall_clock(false); }
DateTime SdlPlatform::utc_time() { return wall_clock(true); }

// ---- files, language, URLs -----------------------------------------------------

std::string SdlPlatform::files_dir() {
  if (files_dir_known_) return files_dir_;
  files_dir_known_ = true;
  if (!options_.files_dir.empty()) {
    // A folder the user named is used or nothing is: records never go
    // silently somewhere else.
    files_dir_ = prepare_data_dir(options_.files_dir);
    if (files_dir_.empty())
      log_error("data folder " + options_.files_dir + " cannot be used; records will not be saved");
    return files_dir_;
  }
  if (char* pref = SDL_GetPrefPath("murok", "murok-hunters")) {
    files_dir_ = prepare_data_dir(pref);
    SDL_free(pref);
  }
  if (files_dir_.empty()) files_dir_ = default_user_data_dir();
  if (files_dir_.empty()) log_error("no per-user data folder can be had; records will not be saved");
  return files_dir_;
}

std::string SdlPlatform::language() {
  if (!options_.language.empty()) {
    std::string code = language_code(options_.language);
    if (!code.empty()) return code;
    log_once("sdl-bad-language", "language \"" + options_.language + "\" is not a language code; using the device's");
  }
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) code = language_code(locales[0].language);
    SDL_free(locales);
  }
  return code.empty() ? "en" : code;
}

bool SdlPlatform::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log_warn("cannot open URL " + url + ": " + SDL_GetError());
    return false;
  }
  log_info("opened URL " + url);
  return true;
}

}  // namespace plat
