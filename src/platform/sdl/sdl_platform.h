#pragma once
// The real back-end: one SDL2 window with an OpenGL 3.3 core context (OpenGL
// ES 3.0 as a fallback), loaded through libepoxy. It draws the scene every
// frame, maps the window's life-cycle events to the game's pause, focus and
// quit callbacks, and serves time, files, language and URLs from SDL.
//
// Input: every frame starts a new InputState frame, then SDL's events fill
// it: touches (finger ids 0, 1, 2 ... as fingers go down) and the left mouse
// button as one more finger, both in drawable pixels with the origin at the
// bottom left; the keyboard (Escape and the Android Back key are
// Key::Escape, the Back key of the game; the Application/Menu key and F10
// are Key::Menu); game controllers through SDL's built-in mapping database,
// as the named buttons "Android" + AButton, BButton, XButton, YButton,
// LBButton, RBButton, HomeButton (guide), StartButton, BackButton and the
// axes AndroidDpadX / AndroidDpadY (+1 right / up, from the D-pad buttons),
// AndroidLeftStickX / AndroidLeftStickY (+1 right / up), AndroidRightStickX /
// AndroidRightStickY, AndroidLTButton and AndroidRTButton (0..1); and the
// first accelerometer, when the device has one, in units of g. Losing the
// window's focus lets go of everything held.
//
// Only the desktop executable and its tests include this header; the game
// sees the Platform interface alone.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>

#include "platform/platform.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace plat {

class GlRenderer;
class SdlAudio;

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
    // Unpaced: the clock is stepped by the frames (kSteppedFrameSeconds each),
    // sleeping returns at once and frames follow each other without delay.
    bool stepped_clock = false;
    // Only the last frame of the run is drawn (the one a screenshot keeps):
    // the frame max_frames ends on, or the one during which quit was asked,
    // and any frame during whose update draw_this_frame() was called.
    bool draw_last_frame_only = false;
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
  bool language_chosen() override;
  bool open_url(const std::string& url) override;
  int run(HostApp& app, long max_frames) override;
  Audio& audio() override;
  // A rumble of the connected game controllers; nothing without one.
  void vibrate(int ms) override;

  // Draws the scene once into the frame buffer the next swap shows (the run
  // loop does this after before_render()).
  void render();
  // Has the frame being updated drawn even when only the last one is, so a
  // picture of it can be kept during the next frame's update.
  void draw_this_frame() { draw_requested_ = true; }
  // The frame (frames_run() numbering) drawn last; -1 before any.
  long drawn_frame() const { return drawn_frame_; }

 private:
  bool init();
  void init_input_devices();
  void present();
  // Turns one SDL event into InputState changes.
  void map_input(const SDL_Event& ev);
  void map_touch(int64_t device, int64_t finger, int phase, float x, float y);
  void set_dpad_axes(int32_t controller);

  Options options_;
  bool ok_ = false;
  bool sdl_inited_ = false;
  std::string error_;
  std::string gl_description_;
  SDL_Window* window_ = nullptr;
  void* gl_context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::map<std::string, ShaderSpec> shaders_;
  std::function<void(const SDL_Event&)> event_hook_;

  // ---- input devices
  uint32_t input_systems_ = 0;  // SDL subsystems started for input (controllers, sensors)
  // Touch points as (touch device, SDL finger) -> the finger id the game sees;
  // the mouse is the device -1.
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
  struct Controller {
    _SDL_GameController* pad = nullptr;
    bool up = false, down = false, left = false, right = false;
  };
  std::map<int32_t, Controller> controllers_;  // by joystick instance id
  _SDL_Sensor* accelerometer_ = nullptr;

  uint64_t counter_start_ = 0;
  double counter_freq_ = 1;
  bool slept_this_frame_ = false;
  long drawn_frame_ = -1;  // the frame (frames_run_ numbering) last drawn
  bool draw_requested_ = false;
  bool minimized_ = false;
  bool paused_ = false;
  bool files_dir_known_ = false;
  std::string files_dir_;
};

}  // namespace plat
