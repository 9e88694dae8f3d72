#pragma once
// The real back-end: one SDL2 window with an OpenGL 3.3 core context (OpenGL
// ES 3.0 as a fallback), loaded through libepoxy. It draws the scene every
// frame, maps the window's life-cycle events to the game's pause, focus and
// quit callbacks, and serves time, files, language and URLs from SDL.
//
// Only the desktop executable and its tests include this header; the game
// sees the Platform interface alone.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

union SDL_Event;
struct SDL_Window;

namespace plat {

class GlRenderer;

// How a shader's output is combined with what is already drawn.
enum class Blend {
  Off,            // replaces
  Alpha,          // src * a + dst * (1 - a)
  Premultiplied,  // src + dst * (1 - a)
  Additive,       // src * a + dst
  Multiply,       // src * dst
};

// A named shader. The sources are written once, without a #version line: the
// renderer prefixes the desktop or ES version line and a default float
// precision, so they must compile both as GLSL 3.30 core and as GLSL ES 3.00.
//
// Vertex inputs: layout(location = 0) in vec3 a_pos; (1) vec2 a_uv; (2) vec4 a_color.
// Uniforms the renderer sets when the program has them:
//   mat4 u_mvp, u_model; vec4 u_color (the material's colour);
//   sampler2D u_tex (unit 0: the material's texture, white 1x1 when none).
struct ShaderSpec {
  std::string vertex;
  std::string fragment;
  Blend blend = Blend::Alpha;
  // Used by perspective cameras only: orthographic (2D layer) cameras draw in
  // queue and scene order without a depth buffer.
  bool depth_test = true;
  bool depth_write = true;
  // Cull back faces, front faces being clockwise on the screen (the winding
  // of a 2D quad top-left, top-right, bottom-right, bottom-left).
  bool cull_back = false;
};

class SdlPlatform : public Platform {
 public:
  struct Options {
    std::string title = "Murok Hunters";
    int width = 960;  // initial window size in screen coordinates
    int height = 640;
    // No visible window: SDL's "offscreen" video driver (EGL; Mesa's software
    // renderer when there is no GPU). When false, SDL_VIDEODRIVER is honoured.
    bool offscreen = false;
    std::string files_dir;  // records folder; "" = SDL's per-user folder
    std::string language;   // "" = the device's preferred language
  };

  explicit SdlPlatform(Options options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when the window or the GL context could not be made; error() then
  // says why, and run() returns at once with a non-zero status.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe ..." once initialised.
  const std::string& gl_description() const { return gl_description_; }

  // Adds or replaces a named shader; it is compiled when first drawn with.
  void register_shader(const std::string& name, ShaderSpec spec);

  // Sees every SDL event before the back-end handles it (input devices hook
  // in here); the back-end's own handling still follows.
  void set_event_hook(std::function<void(const SDL_Event&)> hook) { event_hook_ = std::move(hook); }

  // Delivers one SDL event as if it came from the queue (the run loop's own
  // handling: pause, focus, quit). Tests use it; the loop calls it per event.
  void handle_event(HostApp& app, const SDL_Event& ev);

  SDL_Window* window() const { return window_; }

  // ---- Platform
  int pixel_width() const override;
  int pixel_height() const override;
  void texture_changed(const TextureRef& tex) override;
  void texture_released(Texture& tex) override;
  bool has_shader(const std::string& name) const override;
  bool save_screenshot(const std::string& path) override;
  float realtime_since_startup() override;
  void sleep_ms(int ms) override;
  DateTime local_time() override;
  DateTime utc_time() override;
  std::string files_dir() override;
  void unload_unused_resources() override;
  std::string language() override;
  bool open_url(const std::string& url) override;
  int run(HostApp& app, long max_frames) override;

  // Draws the scene once into the frame buffer the next swap shows (the run
  // loop does this after before_render()).
  void render();

 private:
  bool init();
  void present();

  Options options_;
  bool ok_ = false;
  bool sdl_inited_ = false;
  std::string error_;
  std::string gl_description_;
  SDL_Window* window_ = nullptr;
  void* gl_context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::map<std::string, ShaderSpec> shaders_;
  std::function<void(const SDL_Event&)> event_hook_;

  uint64_t counter_start_ = 0;
  double counter_freq_ = 1;
  bool slept_this_frame_ = false;
  bool minimized_ = false;
  bool paused_ = false;
  bool files_dir_known_ = false;
  std::string files_dir_;
};

}  // namespace plat
