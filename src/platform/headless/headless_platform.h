#pragma once
// The headless back-end: the same scene and callbacks as the SDL one, without
// a window or a GPU. Its clock is real (paced batch runs of the executable),
// stepped by the caller (tests: sleeping then advances the clock by the time
// asked plus a configurable oversleep), or stepped by the frames (unpaced
// batch runs: each display frame is kSteppedFrameSeconds later than the one
// before, and sleeping returns at once). Each rendered frame is recorded:
// for every camera that drew, the meshes it saw, so tests can inspect what
// the game submitted.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "platform/platform.h"

namespace plat {

struct SubmittedSubMesh {
  size_t index_count = 0;
  std::string shader;
  const Texture* texture = nullptr;
  int render_queue = 0;
  Color color{1, 1, 1, 1};   // the material's "_Color"
};
// One renderer that a camera drew: a mesh, or a particle system's quads, or
// a trail's band (their vertex and index counts as the SDL back-end would
// draw them). Skinned meshes are recorded unskinned.
struct SubmittedMesh {
  std::string object;
  RendererKind kind = RendererKind::Mesh;
  bool mirrored = false;     // world matrix with a negative determinant (culling flipped)
  bool skinned = false;
  size_t vertex_count = 0;
  std::vector<SubmittedSubMesh> submeshes;
};
struct SubmittedCamera {
  std::string object;
  float depth = 0;
  uint32_t culling_mask = 0;
  ClearFlags clear = ClearFlags::SolidColor;
  std::vector<SubmittedMesh> meshes;
};
struct SubmittedFrame {
  long index = 0;
  std::vector<SubmittedCamera> cameras;
};

enum class HostEvent { Pause, Resume, FocusLost, FocusGained, Quit };

class HeadlessPlatform : public Platform {
 public:
  enum class Clock { Real, Stepped, Frames };
  explicit HeadlessPlatform(Clock clock = Clock::Stepped);

  // ---- clock control (stepped clock)
  void advance_ms(double ms) { now_ms_ += ms; }
  double now_ms() const;
  void set_oversleep_ms(double ms) { oversleep_ms_ = ms; }
  const std::vector<int>& sleeps() const { return sleeps_; }
  void clear_sleeps() { sleeps_.clear(); }

  // ---- device set-up
  void set_pixel_size(int w, int h) { pixel_w_ = w; pixel_h_ = h; }
  void set_files_dir(std::string dir) { files_dir_ = std::move(dir); }
  void set_language(std::string lang) { language_ = std::move(lang); }
  // The language was chosen for this run (see Platform::language_chosen).
  void set_language_chosen(bool chosen) { language_chosen_ = chosen; }
  void set_local_time(const DateTime& t) { fixed_local_ = t; has_fixed_local_ = true; }

  // ---- scripted host events, delivered before the update of the given frame
  void schedule(long frame, HostEvent ev) { events_.emplace(frame, ev); }

  // ---- what was submitted
  const std::vector<SubmittedFrame>& frames() const { return frames_; }
  void set_record_limit(size_t n) { record_limit_ = n; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  // Every vibration pulse asked for, in milliseconds.
  const std::vector<int>& vibrations() const { return vibrations_; }

  // Renders (records) the scene once, as the run loop does after update().
  void render();

  // ---- Platform
  int pixel_width() const override { return pixel_w_; }
  int pixel_height() const override { return pixel_h_; }
  bool has_shader(const std::string& name) const override;
  bool save_screenshot(const std::string& path) override;
  float realtime_since_startup() override;
  void sleep_ms(int ms) override;
  DateTime local_time() override;
  DateTime utc_time() override;
  std::string files_dir() override { return files_dir_; }
  std::string language() override { return language_; }
  bool language_chosen() override { return language_chosen_; }
  bool open_url(const std::string& url) override;
  // The recorder on this platform's clock.
  HeadlessAudio& audio() override { return audio_; }
  void vibrate(int ms) override { vibrations_.push_back(ms); }
  int run(HostApp& app, long max_frames) override;

 private:
  Clock clock_;
  double now_ms_ = 0;
  double oversleep_ms_ = 0;
  double real_start_ = 0;
  std::vector<int> sleeps_;
  int pixel_w_ = 960, pixel_h_ = 640;
  std::string files_dir_;
  std::string language_ = "en";
  bool language_chosen_ = false;
  DateTime fixed_local_;
  bool has_fixed_local_ = false;
  std::multimap<long, HostEvent> events_;
  std::vector<SubmittedFrame> frames_;
  // Record entries a frame with fewer of them left, kept for the next one.
  std::vector<SubmittedCamera> spare_cameras_;
  std::vector<SubmittedMesh> spare_meshes_;
  std::vector<SubmittedSubMesh> spare_submeshes_;
  // Sub-mesh lists with room for a 2D layer's runs, made when the record
  // starts: a mesh with more sub-meshes than its record's list has room for
  // takes one of them instead of growing its own.
  std::vector<std::vector<SubmittedSubMesh>> wide_submesh_lists_;
  void reserve_record_room();
  // Gives subs (about to be refilled) room for n sub-meshes from the wide
  // lists when it has less; past their room it grows as it must.
  void take_room(std::vector<SubmittedSubMesh>& subs, size_t n);
  size_t record_limit_ = 1000;
  static constexpr size_t kRecordReserve = 4096;  // rings up to this size are reserved whole
  static constexpr size_t kMeshRoom = 256;    // meshes a camera's record has room for at first
  static constexpr size_t kCameraRoom = 32;   // cameras a frame's record has room for at first
  static constexpr size_t kWideLists = 32;    // wide sub-mesh lists made when the record starts
  static constexpr size_t kWideRoom = 128;    // sub-meshes each has room for
  static constexpr size_t kSleepLimit = 100000;    // past it the older half of the sleeps goes
  long rendered_ = 0;
  std::vector<std::string> opened_urls_;
  std::vector<int> vibrations_;
  HeadlessAudio audio_{[this] { return realtime_since_startup(); }};
};

}  // namespace plat
