#pragma once
// The engine layer's interface: what the game asks of its host. Two back-ends
// implement it: the SDL one (window, OpenGL, audio) and the headless one
// (tests and batch runs, with a clock the caller can step).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/utc_clock.h"

namespace plat {

// The clock step of an unpaced run: each display frame moves the clock on by
// one thirtieth of a second, however long the frame took, and sleeping does
// not move it at all.
inline constexpr double kSteppedFrameSeconds = 1.0 / 30.0;

// The game's side of the host: the callbacks an engine makes on the frame
// driver. The back-end's run loop calls them; everything runs on one thread.
class HostApp {
 public:
  virtual ~HostApp() = default;
  virtual void start() = 0;          // once, before the first frame
  virtual void update() = 0;         // once per display frame
  virtual void before_render() = 0;  // before the main camera renders
  virtual void after_render() = 0;   // after the scene's objects rendered
  virtual void on_pause(bool paused) = 0;
  virtual void on_focus(bool focused) = 0;
  virtual void on_quit() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- scene and rendering
  Scene& scene() { return scene_; }
  // Device pixel size of the drawable (the main camera's pixel size).
  virtual int pixel_width() const = 0;
  virtual int pixel_height() const = 0;
  // Uploads or refreshes a texture's pixels on the device.
  virtual void texture_changed(const TextureRef& tex) { (void)tex; }
  virtual void texture_released(Texture& tex) { (void)tex; }
  // True when a shader of that name exists.
  virtual bool has_shader(const std::string& name) const = 0;
  // Writes the last rendered frame as a PNG file; false on failure.
  virtual bool save_screenshot(const std::string& path) = 0;

  // ---- time
  // Real time since start-up in seconds, single precision (as engines give it).
  virtual float realtime_since_startup() = 0;
  virtual void sleep_ms(int ms) = 0;
  virtual DateTime local_time() = 0;
  virtual DateTime utc_time() = 0;
  // The wall clock the game's real-time rules read (UTC): the back-end's
  // utc_time() unless a test has set it.
  UtcClock& utc_clock() { return utc_clock_; }
  DateTime utc_now() { return utc_clock_.now(); }

  // ---- files and resources
  // The private files directory with a trailing '/', or "" when none can be had.
  virtual std::string files_dir() = 0;
  ResourceFolder& resources() { return resources_; }

  // ---- input devices, polled once per frame
  InputState& input() { return input_; }
  // A script of device events that the run loop plays into input() at the
  // start of each display frame, after the devices' own events: the events
  // of frame N reach the game's update N (frames counted from 0).
  void set_input_script(InputScript script) { input_script_ = std::move(script); }
  InputScript* input_script() { return input_script_ ? &*input_script_ : nullptr; }

  // ---- audio and vibration
  // The music and effect sources. A back-end without audio of its own gets a
  // recorder that plays nothing (platform/headless/headless_audio.h).
  virtual Audio& audio();
  // One vibration pulse of about ms milliseconds (controller rumble on the
  // desktop); nothing where the device cannot vibrate.
  virtual void vibrate(int ms) { (void)ms; }

  // ---- memory housekeeping (no-ops without a managed runtime)
  virtual void collect_garbage() {}
  virtual void unload_unused_resources() {}

  // ---- host services
  // Preferred language as a lower-case ISO 639-1 code ("ja", "en", ...).
  virtual std::string language() = 0;
  // True when that language was chosen for this run (the --lang option): it
  // then wins over the language stored in the settings, which stays as it is.
  virtual bool language_chosen() { return false; }
  virtual bool open_url(const std::string& url) = 0;

  // ---- the run loop: calls app's callbacks until quit or max_frames (0 = no limit).
  virtual int run(HostApp& app, long max_frames) = 0;
  // Asks the run loop to stop after the current frame.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  long frames_run() const { return frames_run_; }

 protected:
  Scene scene_;
  ResourceFolder resources_;
  InputState input_;
  std::optional<InputScript> input_script_;
  std::unique_ptr<Audio> default_audio_;
  bool quit_requested_ = false;
  UtcClock utc_clock_{[this] { return utc_time(); }};
  long frames_run_ = 0;

  // Plays the script's events of the frame about to run (run loops call it
  // after begin_frame() and the devices' events).
  void play_input_script() {
    if (input_script_) input_script_->apply(frames_run_, input_, pixel_width(), pixel_height());
  }
};

}  // namespace plat
