/*
 * Hosts the game on SDL2 and OpenGL: it opens a window with a context, turns SDL events into the
 * game's input state and drives the app's hooks frame by frame. The constructor does the whole
 * setup and leaves its result in ok_, which run() and render() check before they touch the
 * renderer. A turn of the loop reads events, updates the app, draws if something is to be seen,
 * then waits out the rest of the frame. Events reach the app only after the input state has taken
 * them in. The destructor takes everything down in an order that keeps the context alive until the
 * renderer is gone.
 */
#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/png_io.h"
#include "platform/quoted.h"
#include "platform/sdl/builtin_shaders.h"
#include "platform/sdl/gl_renderer.h"

namespace plat {
namespace {

// Started together by init() and quit together by the destructor. Controllers and sensors are left
// out because they may be missing without stopping the game; input_systems_ tracks those.
constexpr Uint32 kSdlSystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
// Frames the game did not pace itself (dark frames while paused) last at least this long.
constexpr double kMinFrameMs = 16.0;
// While minimised the loop waits for events this long instead of spinning.
constexpr int kMinimizedWaitMs = 100;

// Raised once SDL_Init succeeds and lowered by the destructor only if sdl_inited_ is set, so a
// platform refused as the second one does not disturb the count of the first.
int g_instances = 0;

// Keeps the GL driver modules the context loaded (Mesa's *_dri.so) mapped
// until the process ends. SDL unloads them with the last window, and the
// blocks the driver still points to from its own data would then look
// leaked to the sanitizer builds' leak check, from a module that has no
// name any more to suppress it by. Costs nothing: the process keeps the
// pages it would have kept while a window is open.
void keep_gl_driver_loaded() {
#if defined(__linux__)
  // The names are copied during the walk and opened after it, so the loader is not asked to open
  // modules from inside its own iteration, and the strings do not depend on its records.
  std::vector<std::string> modules;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The main program is normally listed with an empty name, which the suffix test passes
        // over; a null name is treated the same way.
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(out)->emplace_back(name);
        // Zero tells dl_iterate_phdr to go on to the next module; another value would end the walk
        // here.
        return 0;
      },
      &modules);
  // RTLD_NOLOAD finds a module only if it is already mapped, and RTLD_NODELETE then marks it as
  // staying. The returned handle is not needed, because the mark outlives it.
  for (const std::string& m : modules) dlopen(m.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// "ja_JP.UTF-8", "EN-us", "ja" -> "ja", "en"; "" when it is no language code
// (such as the "C" locale).
std::string language_code(const std::string& s) {
  // Only the part before the first separator is judged: "zh-Hant" gives "zh". A digit or other
  // non-letter before it rejects the whole string.
  std::string code;
  for (char c : s) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // The cast matters: a plain char above 127 may be negative, which isalpha and tolower do not
    // accept.
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // Two or three letters pass, so "fil" is kept while "C" (one) and "english" (seven) give "". The
  // letters are not checked against a list of real languages.
  return code.size() == 2 || code.size() == 3 ? code : std::string();
}

// One row of the list init() tries in order; the name is used only in the text that explains a
// failure.
struct ContextKind {
  int profile, major, minor;
  const char* name;
};

}  // namespace

// SdlAudio keeps a reference to this platform, and its silent fallback reads
// realtime_since_startup() through it, so the audio object must not outlive the platform.
Audio& SdlPlatform::audio() {
  // The mixer opens its device on first use; without one it plays silently.
  if (!audio_) audio_ = std::make_unique<SdlAudio>(*this);
  return *audio_;
}

// Both motors run at 0xC000 of 0xFFFF, about three quarters of full strength. A negative time
// counts as 0, which also keeps it from becoming a huge unsigned one. The result is ignored, as a
// pad may have no rumble.
void SdlPlatform::vibrate(int ms) {
  for (auto& [id, c] : controllers_)
    if (c.pad) SDL_GameControllerRumble(c.pad, 0xC000, 0xC000, static_cast<uint32_t>(ms > 0 ? ms : 0));
}

// The built-in shaders go in before init(), since the renderer compiles its default shader from
// this registry there. A failed init() does not throw: the object stays, with ok_ false and the
// reason in error_, and the destructor releases whatever had been made.
SdlPlatform::SdlPlatform(Options options) : options_(std::move(options)) {
  for (auto& [name, spec] : builtin_shaders()) shaders_[name] = std::move(spec);
  ok_ = init();
  if (!ok_) log_error("SDL platform: " + error_);
}

SdlPlatform::~SdlPlatform() {
  audio_.reset();  // closes the mixer before SDL goes
  // Pads and the sensor are closed while their subsystems still run; those are quit just after.
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c.pad);
  controllers_.clear();
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  accelerometer_ = nullptr;
  if (input_systems_) SDL_QuitSubSystem(input_systems_);
  // The renderer deletes its GL objects when it goes, and such calls act on the current context.
  // So the context is made current first, and deleted only after the renderer.
  if (renderer_ && gl_context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_context_));
  renderer_.reset();
  if (gl_context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_context_));
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_inited_) {
    SDL_QuitSubSystem(kSdlSystems);
    // SDL_Quit waits until no subsystem is in use, so other code in the process that still holds
    // one is not cut off.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    --g_instances;
  }
}

// On failure it returns at once with error_ set and leaves partial work to the destructor. Missing
// controllers or sensors are not a failure here.
bool SdlPlatform::init() {
  if (g_instances > 0) {
    error_ = "only one SDL platform can exist at a time";
    return false;
  }
  // Override priority makes the offscreen request win over a driver named in the environment.
  if (options_.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(kSdlSystems) != 0) {
    error_ = std::string("SDL could not start its video driver") + (options_.offscreen ? " \"offscreen\"" : "") + ": " +
             SDL_GetError();
    return false;
  }
  sdl_inited_ = true;
  ++g_instances;
  init_input_devices();
  // This moment is the zero of realtime_since_startup() when the clock is not stepped.
  counter_start_ = SDL_GetPerformanceCounter();
  counter_freq_ = static_cast<double>(SDL_GetPerformanceFrequency());

  // Desktop GL is tried first and ES only if no desktop context can be made; the loop stops at the
  // first context it gets.
  const ContextKind kinds[] = {
      {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
      {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
  };
  std::string failures;
  bool gles = false;
  for (const ContextKind& k : kinds) {
    // Attributes are cleared so nothing carries over from the previous attempt. They must be set
    // before the window is created, because SDL picks the window's pixel format from them; that is
    // why each attempt makes a new window.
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
    // A window without a context is no use to the next attempt. With the pointer cleared, neither
    // the destructor nor the size queries can meet a destroyed window.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!gl_context_) {
    error_ = "no OpenGL context could be created (" + failures + "video driver " +
             (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_context_));
  // Done now because creating the context has loaded the driver modules, so the walk can find
  // them.
  keep_gl_driver_loaded();
  // The game's frame driver paces frames by sleeping; vsync would add to that.
  SDL_GL_SetSwapInterval(0);

  // epoxy reports major * 10 + minor, so 3.3 is 33 and ES 3.0 is 30. A context of 32 on desktop is
  // refused and shown as "3.2".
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

  // The renderer keeps a reference to shaders_, not a copy, so shaders registered later are
  // visible to it and the map must outlive it.
  renderer_ = std::make_unique<GlRenderer>(gles, shaders_);
  if (!renderer_->init(error_)) return false;
  return true;
}

// A spec is read only when its program is first needed, so replacing one is not enough: the
// renderer must also forget the program it may have built under that name.
void SdlPlatform::register_shader(const std::string& name, ShaderSpec spec) {
  shaders_[name] = std::move(spec);
  if (renderer_) renderer_->forget_program(name);
}

bool SdlPlatform::has_shader(const std::string& name) const { return shaders_.count(name) != 0; }

// ---- drawable and frames -------------------------------------------------------

int SdlPlatform::pixel_width() const {
  // Until a window exists the requested size stands in. After that the drawable's size is used,
  // which on a high-density display can be larger than the window's, such as 2560 pixels for a
  // window 1280 wide.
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

// Draws into the renderer's off-screen target only; present() is what puts the picture on the
// window. Keeping the two apart lets run() draw a final frame that is not shown.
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
  // Reads the last frame rendered, not the window, so it also works after present() or while
  // minimised.
  RgbaImage img;
  if (!renderer_ || !renderer_->read_frame(img)) {
    log_warn("screenshot " + quoted(path) + ": no frame has been rendered");
    return false;
  }
  return write_png_rgba(path, img.width, img.height, img.pixels);
}

// ---- input devices ---------------------------------------------------------------

namespace {

// The mouse acts as finger 0 of this device and shares the touch ids with real fingers.
// SDL_MOUSE_TOUCHID has the same value, but map_input() drops those events, so the two cannot mix.
constexpr int64_t kMouseDevice = -1;

std::optional<Key> key_of(SDL_Keycode k) {
  // SDL's letter codes are consecutive, and Key's letters must be too: SDLK_c is 2 past SDLK_a and
  // gives Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  switch (k) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    // Android's Back button arrives as this key and acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10: return Key::Menu;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    default: return std::nullopt;
  }
}

// Null means the button has no name in the game: the D-pad is turned into axes instead, and stick
// clicks are not read. The clean-up after the last pad leaves walks the same table, so a name
// added here is released there too.
const char* button_name(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "AndroidAButton";
    case SDL_CONTROLLER_BUTTON_B: return "AndroidBButton";
    case SDL_CONTROLLER_BUTTON_X: return "AndroidXButton";
    case SDL_CONTROLLER_BUTTON_Y: return "AndroidYButton";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "AndroidLBButton";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "AndroidRBButton";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "AndroidHomeButton";
    case SDL_CONTROLLER_BUTTON_START: return "AndroidStartButton";
    case SDL_CONTROLLER_BUTTON_BACK: return "AndroidBackButton";
    default: return nullptr;
  }
}

std::string or_unknown(const char* s) { return s ? s : "?"; }

// A stick or trigger value -32768..32767 as -1..1.
float axis_value(int v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

void SdlPlatform::init_input_devices() {
  // Each subsystem is started by itself, so a lack of sensors does not cost the controllers. Only
  // those that started enter input_systems_, which the destructor quits.
  for (Uint32 sys : {Uint32{SDL_INIT_GAMECONTROLLER}, Uint32{SDL_INIT_SENSOR}}) {
    if (SDL_InitSubSystem(sys) == 0)
      input_systems_ |= sys;
    else
      log_warn(std::string("SDL input: ") + (sys == SDL_INIT_SENSOR ? "sensors" : "game controllers") +
               " are not available: " + SDL_GetError());
  }
  // Controllers present at start-up arrive as "device added" events.
  if (input_systems_ & SDL_INIT_SENSOR) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      // The first accelerometer that opens is used; one that fails to open lets the search go on.
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      accelerometer_ = SDL_SensorOpen(i);
      if (accelerometer_) {
        log_info(std::string("SDL input: accelerometer ") + or_unknown(SDL_SensorGetName(accelerometer_)));
        break;
      }
    }
  }
}

// Gives SDL's long finger ids small numbers that stay fixed while the finger is down. Phase 0 is
// down, 1 is a move, anything else is a lift. With fingers holding 0 and 1, lifting the first
// frees 0 for the next finger while the second keeps 1.
void SdlPlatform::map_touch(int64_t device, int64_t finger, int phase, float x, float y) {
  const auto key = std::make_pair(device, finger);
  auto it = fingers_.find(key);
  if (phase == 0) {
    // A second press of a finger already down is taken as a move, so it does not get a second id
    // whose lift would be missing.
    if (it != fingers_.end()) {
      input_.touch_move(it->second, x, y);
      return;
    }
    int id = 0;  // the lowest id no finger holds
    auto taken = [&](int n) {
      for (const auto& [k, v] : fingers_)
        if (v == n) return true;
      return false;
    };
    while (taken(id)) ++id;
    fingers_[key] = id;
    input_.touch_down(id, x, y);
  } else if (it != fingers_.end()) {
    // Only a finger known to be down gets here. A move or lift that comes after a focus loss has
    // emptied the map is dropped.
    if (phase == 1) {
      input_.touch_move(it->second, x, y);
    } else {
      // The lift is reported before the erase, which would leave the iterator, and the id read
      // through it, invalid.
      input_.touch_up(it->second, x, y);
      fingers_.erase(it);
    }
  }
}

void SdlPlatform::set_dpad_axes(int32_t controller) {
  auto it = controllers_.find(controller);
  if (it == controllers_.end()) return;
  const Controller& c = it->second;
  // Opposite directions cancel: right alone gives 1 - 0 = 1, left alone -1, both 0. Up is
  // positive.
  input_.set_axis("AndroidDpadX", static_cast<float>(int{c.right} - int{c.left}));
  input_.set_axis("AndroidDpadY", static_cast<float>(int{c.up} - int{c.down}));
}

void SdlPlatform::map_input(const SDL_Event& ev) {
  const float pw = static_cast<float>(pixel_width());
  const float ph = static_cast<float>(pixel_height());
  // Window coordinates (mouse) to drawable pixels.
  auto mouse_to_device = [&](int mx, int my, float& x, float& y) {
    // Mouse positions count window units from the top, the game's count drawable pixels from the
    // bottom. In an 800x600 window with a 1600x1200 drawable, (100, 50) becomes x = 200 and y =
    // 1200 - 100 = 1100.
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = ww > 0 ? pw / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? ph / static_cast<float>(wh) : 1.0f;
    x = static_cast<float>(mx) * sx;
    y = ph - static_cast<float>(my) * sy;
  };
  switch (ev.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse, which is read itself
      const int phase = ev.type == SDL_FINGERDOWN ? 0 : ev.type == SDL_FINGERMOTION ? 1 : 2;
      // SDL gives fingers as fractions of the window from its top: y = 0.25 on a drawable 1200
      // high becomes 0.75 * 1200 = 900.
      map_touch(static_cast<int64_t>(ev.tfinger.touchId), static_cast<int64_t>(ev.tfinger.fingerId), phase,
                ev.tfinger.x * pw, (1.0f - ev.tfinger.y) * ph);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events from touches; taking them would count one tap twice.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      float x = 0, y = 0;
      mouse_to_device(ev.button.x, ev.button.y, x, y);
      map_touch(kMouseDevice, 0, ev.type == SDL_MOUSEBUTTONDOWN ? 0 : 2, x, y);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) break;
      if (!fingers_.count({kMouseDevice, 0})) break;
      float x = 0, y = 0;
      mouse_to_device(ev.motion.x, ev.motion.y, x, y);
      map_touch(kMouseDevice, 0, 1, x, y);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Holding a key makes the system send more key-downs; only the real change counts.
      if (ev.key.repeat) break;
      if (auto k = key_of(ev.key.keysym.sym)) input_.set_key(*k, ev.type == SDL_KEYDOWN);
      break;
    case SDL_JOYDEVICEADDED: {
      // Mapped joysticks arrive again as controllers (below); a bare one is
      // not read, and the player is told how to map it.
      const int index = ev.jdevice.which;
      if (SDL_IsGameController(index)) break;
      // A GUID is written as 32 hex digits, plus the closing zero.
      char guid[33] = {};
      SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
      const std::string name = or_unknown(SDL_JoystickNameForIndex(index));
      log_once(std::string("sdl-unmapped-joystick:") + guid,
               "SDL input: the joystick " + quoted(name) + " (GUID " + guid +
                   ") has no controller mapping and is not used; give it one in the environment variable "
                   "SDL_GAMECONTROLLERCONFIG (a line of SDL's controller database, starting with that GUID)");
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // In an "added" event this field is a device index, while the removal, button and axis
      // events carry an instance id. Hence the lookup below before the pad is stored.
      SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
      if (!pad) {
        log_warn(std::string("SDL input: a game controller could not be opened: ") + SDL_GetError());
        break;
      }
      const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (controllers_.count(id)) {
        SDL_GameControllerClose(pad);  // opened twice: SDL counts the references
        break;
      }
      controllers_[id].pad = pad;
      input_.set_pad_connected(true);
      log_info(std::string("SDL input: game controller ") + or_unknown(SDL_GameControllerName(pad)));
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(ev.cdevice.which);
      if (it == controllers_.end()) break;
      SDL_GameControllerClose(it->second.pad);
      controllers_.erase(it);
      // Controllers share one set of names, so these are reset only when the last one goes. Its
      // held buttons will send no release, and would otherwise stay pressed.
      if (controllers_.empty()) {
        input_.set_pad_connected(false);
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
          if (const char* n = button_name(b)) input_.set_button(n, false);
        for (const char* a : {"AndroidDpadX", "AndroidDpadY", "AndroidLeftStickX", "AndroidLeftStickY",
                              "AndroidRightStickX", "AndroidRightStickY", "AndroidLTButton", "AndroidRTButton"})
          input_.set_axis(a, 0.f);
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      auto it = controllers_.find(ev.cbutton.which);
      // SDL reports the D-pad as four buttons, but the game reads two axes. The state of each
      // direction is kept per controller so that both axes can be worked out again on each change.
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          if (it == controllers_.end()) break;
          (ev.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP     ? it->second.up
           : ev.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ? it->second.down
           : ev.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ? it->second.left
                                                                   : it->second.right) = down;
          set_dpad_axes(ev.cbutton.which);
          break;
        default:
          if (const char* n = button_name(ev.cbutton.button)) input_.set_button(n, down);
          break;
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // The negative end reaches -32768, which divided by 32767 falls just below -1 and is
      // clamped.
      const float v = axis_value(ev.caxis.value);
      switch (ev.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: input_.set_axis("AndroidLeftStickX", v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: input_.set_axis("AndroidLeftStickY", -v); break;  // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: input_.set_axis("AndroidRightStickX", v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input_.set_axis("AndroidRightStickY", -v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input_.set_axis("AndroidLTButton", std::max(0.f, v)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input_.set_axis("AndroidRTButton", std::max(0.f, v)); break;
        default: break;
      }
      break;
    }
    case SDL_SENSORUPDATE:
      if (accelerometer_ && ev.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
        input_.set_acceleration(glm::vec3(ev.sensor.data[0], ev.sensor.data[1], ev.sensor.data[2]) /
                                    SDL_STANDARD_GRAVITY,
                                true);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus may not be sent here, so
        // everything held is let go now. The D-pad flags must go as well, or the next press would
        // compute the axes from old directions.
        input_.release_all();
        fingers_.clear();
        for (auto& [id, c] : controllers_) c.up = c.down = c.left = c.right = false;
      }
      break;
    default:
      break;
  }
}

// ---- events and the run loop ---------------------------------------------------

void SdlPlatform::handle_event(HostApp& app, const SDL_Event& ev) {
  if (event_hook_) event_hook_(ev);
  // Input comes before the app's callbacks, so on a focus loss everything is already released when
  // on_focus(false) is called.
  map_input(ev);
  auto set_paused = [&](bool p) {
    if (p == paused_) return;  // a minimise and a background notice may both come
    paused_ = p;
    app.on_pause(p);
  };
  switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // Only a flag is set: run() leaves its loop at its next check and then calls on_quit().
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
          // Kept apart from paused_, because a paused game that is still visible goes on being
          // drawn; only minimising stops that.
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

// A max_frames of 0 or less means no limit. Returns 1 when setup had failed, before the app is
// started, and otherwise 0 after on_quit().
int SdlPlatform::run(HostApp& app, long max_frames) {
  if (!ok_) {
    log_error("SDL platform cannot run: " + error_);
    return 1;
  }
  app.start();
  while (!quit_requested_ && (max_frames <= 0 || frames_run_ < max_frames)) {
    const uint64_t frame_start = SDL_GetPerformanceCounter();
    slept_this_frame_ = false;
    input_.begin_frame();
    SDL_Event ev;
    // The wait takes at most one event and the poll below drains the rest. If it times out the
    // frame still runs, so the app keeps updating while minimised, only more slowly.
    if (minimized_ && SDL_WaitEventTimeout(&ev, kMinimizedWaitMs)) handle_event(app, ev);
    while (SDL_PollEvent(&ev)) handle_event(app, ev);
    // Leaves before the update, so this turn is not counted as a frame.
    if (quit_requested_) break;
    play_input_script();

    app.update();
    app.before_render();
    // With a limit of 10, the frame that starts with frames_run_ at 9 is the last. The flag is
    // tested again because it may have been set since the check above.
    const bool last = (max_frames > 0 && frames_run_ + 1 >= max_frames) || quit_requested_;
    if (!minimized_ && (!options_.draw_last_frame_only || last || draw_requested_)) {  // nothing to show while minimised
      render();
      present();
      drawn_frame_ = frames_run_;
    }
    // Cleared even if nothing was drawn, so a request does not wait out a minimise. A request made
    // in after_render() comes later and holds for the next frame.
    draw_requested_ = false;
    app.after_render();
    ++frames_run_;

    // Skipped if the app slept through sleep_ms(), which has then paced the frame itself.
    // Otherwise the rest is rounded to whole milliseconds: after 5.2 ms, 16 - 5.2 + 0.5 = 11.3
    // gives a delay of 11.
    if (!slept_this_frame_ && !options_.stepped_clock) {
      const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) * 1000.0 / counter_freq_;
      if (elapsed < kMinFrameMs) SDL_Delay(static_cast<Uint32>(kMinFrameMs - elapsed + 0.5));
    }
  }
  // A run stopped by an event before its frame was drawn keeps the scene
  // as its last update left it.
  if (options_.draw_last_frame_only && frames_run_ > 0 && drawn_frame_ != frames_run_ - 1) {
    // Frames count from 0, so after five the last is 4. It is rendered but not presented, which is
    // enough for save_screenshot().
    render();
    drawn_frame_ = frames_run_ - 1;
  }
  app.on_quit();
  return 0;
}

// ---- time ----------------------------------------------------------------------

float SdlPlatform::realtime_since_startup() {
  // The stepped clock moves only when a frame ends, so runs with the same frames see the same
  // times, however fast the machine is.
  if (options_.stepped_clock) return static_cast<float>(static_cast<double>(frames_run_) * kSteppedFrameSeconds);
  return static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - counter_start_) / counter_freq_);
}

void SdlPlatform::sleep_ms(int ms) {
  // Set even for a time of 0, since the app has then still chosen its own pace and run() must not
  // add a delay.
  slept_this_frame_ = true;
  if (ms > 0 && !options_.stepped_clock) SDL_Delay(static_cast<Uint32>(ms));
}

DateTime SdlPlatform::local_time() { return system_date_time(false); }
DateTime SdlPlatform::utc_time() { return system_date_time(true); }

// ---- files, language, URLs -----------------------------------------------------

std::string SdlPlatform::files_dir() {
  // The answer is kept even when it is empty, so a folder that cannot be used is tried and
  // reported once.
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
    // SDL allocates the path and leaves it to the caller to free.
    SDL_free(pref);
  }
  if (files_dir_.empty()) files_dir_ = default_user_data_dir();
  if (files_dir_.empty()) log_error("no per-user data folder can be had; records will not be saved");
  return files_dir_;
}

// Uses the same test as language(), so a setting that is ignored there does not count as chosen
// here.
bool SdlPlatform::language_chosen() { return !options_.language.empty() && !language_code(options_.language).empty(); }

std::string SdlPlatform::language() {
  if (!options_.language.empty()) {
    std::string code = language_code(options_.language);
    if (!code.empty()) return code;
    log_once("sdl-bad-language", "language \"" + options_.language + "\" is not a language code; using the device's");
  }
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the user's first preference is looked at; if it gives no code the answer is "en". The
    // list is one allocation, freed with a single call.
    if (locales[0].language) code = language_code(locales[0].language);
    SDL_free(locales);
  }
  return code.empty() ? "en" : code;
}

bool SdlPlatform::open_url(const std::string& url) {
  // Success means the system accepted the request, not that a page was shown.
  if (SDL_OpenURL(url.c_str()) != 0) {
    log_warn("cannot open URL " + url + ": " + SDL_GetError());
    return false;
  }
  log_info("opened URL " + url);
  return true;
}

}  // namespace plat
