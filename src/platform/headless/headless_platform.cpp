#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/log.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "platform/quoted.h"
#include "platform/shader_names.h"

namespace plat {
namespace {
double steady_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(Clock clock) : clock_(clock) {
  real_start_ = steady_ms();
  // The records keep their storage: a frame adds to them without allocating.
  sleeps_.reserve(kSleepLimit);
  vibrations_.reserve(1024);  // a battle's hits pulse a few times each
  // Room for the meshes of a busy frame (a battle with its effects), so
  // that a frame drawing more of them than any before allocates nothing.
  spare_meshes_.reserve(kMeshRoom * 4);
  spare_meshes_.resize(kMeshRoom);
  for (SubmittedMesh& m : spare_meshes_) m.submeshes.reserve(2);
  spare_submeshes_.reserve(kMeshRoom * 4);
  spare_cameras_.reserve(kCameraRoom);
}

void HeadlessPlatform::reserve_record_room() {
  if (wide_submesh_lists_.capacity() >= kWideLists) return;
  wide_submesh_lists_.reserve(kWideLists);
  while (wide_submesh_lists_.size() < kWideLists) wide_submesh_lists_.emplace_back().reserve(kWideRoom);
}

double HeadlessPlatform::now_ms() const {
  return clock_ == Clock::Real ? steady_ms() - real_start_ : now_ms_;
}

float HeadlessPlatform::realtime_since_startup() { return static_cast<float>(now_ms() / 1000.0); }

void HeadlessPlatform::sleep_ms(int ms) {
  if (ms < 0) ms = 0;
  if (sleeps_.size() >= kSleepLimit) sleeps_.erase(sleeps_.begin(), sleeps_.begin() + kSleepLimit / 2);
  sleeps_.push_back(ms);
  if (clock_ == Clock::Real)
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  else if (clock_ == Clock::Stepped)
    now_ms_ += ms + oversleep_ms_;
}

DateTime HeadlessPlatform::local_time() { return has_fixed_local_ ? fixed_local_ : system_date_time(false); }
DateTime HeadlessPlatform::utc_time() { return has_fixed_local_ ? fixed_local_ : system_date_time(true); }

bool HeadlessPlatform::has_shader(const std::string& name) const {
  const auto& names = builtin_shader_names();
  if (std::find(names.begin(), names.end(), name) != names.end()) return true;
  const auto& models = model_shader_names();
  return std::find(models.begin(), models.end(), name) != models.end();
}

bool HeadlessPlatform::save_screenshot(const std::string& path) {
  log_warn("the headless back-end has no pixels to capture: " + quoted(path));
  return false;
}

bool HeadlessPlatform::open_url(const std::string& url) {
  log_info("open URL (headless, not opened): " + url);
  opened_urls_.push_back(url);
  return true;
}

namespace {
// The next element of a list being refilled in place: the one already there
// (its own lists keep their storage), one a shorter frame left in `spare`,
// or a new one at the end.
template <class T>
T& refill(std::vector<T>& v, size_t& used, std::vector<T>& spare) {
  if (used == v.size()) {
    if (spare.empty()) {
      v.emplace_back();
    } else {
      v.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }
  return v[used++];
}
// Ends the list after `used` elements; the ones cut off wait in `spare`
// with their storage, so that a frame drawing more again allocates nothing.
template <class T>
void trim(std::vector<T>& v, size_t used, std::vector<T>& spare) {
  for (size_t i = used; i < v.size(); ++i) spare.push_back(std::move(v[i]));
  if (v.size() > used) v.erase(v.begin() + static_cast<std::ptrdiff_t>(used), v.end());
}
}  // namespace

void HeadlessPlatform::take_room(std::vector<SubmittedSubMesh>& subs, size_t n) {
  if (n <= subs.capacity() || wide_submesh_lists_.empty() || n > wide_submesh_lists_.back().capacity()) return;
  // The list is about to be refilled from its start: what it held goes
  // with the narrow list, which the wide one replaces.
  std::swap(subs, wide_submesh_lists_.back());
  wide_submesh_lists_.pop_back();
}

void HeadlessPlatform::render() {
  const long index = rendered_++;
  if (record_limit_ == 0) return;
  reserve_record_room();
  // The record is a ring of the last frames: once it is full, the oldest
  // frame is refilled as the newest, so that recording allocates nothing
  // while the scene keeps its shape.
  if (frames_.capacity() < record_limit_ && record_limit_ <= kRecordReserve) frames_.reserve(record_limit_);
  if (frames_.size() >= record_limit_) {
    std::rotate(frames_.begin(), frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() - record_limit_ + 1),
                frames_.end());
    frames_.resize(record_limit_);
  } else {
    frames_.emplace_back();
  }
  SubmittedFrame& f = frames_.back();
  f.index = index;
  if (f.cameras.capacity() < kCameraRoom) f.cameras.reserve(kCameraRoom);
  size_t cams = 0;
  for (const SceneObject* co : scene_.cameras_in_order()) {
    SubmittedCamera& c = refill(f.cameras, cams, spare_cameras_);
    if (c.meshes.capacity() < kMeshRoom) c.meshes.reserve(kMeshRoom);
    c.object = co->name;
    c.depth = co->camera->depth;
    c.culling_mask = co->camera->culling_mask;
    c.clear = co->camera->clear;
    size_t meshes = 0;
    for (const auto& o : scene_.objects()) {
      const MeshRenderer* r = o->renderer.get();
      if (!r || !r->enabled) continue;
      if (r->kind == RendererKind::Mesh && !r->mesh) continue;
      if (r->kind == RendererKind::Particles && !o->particles) continue;
      if (r->kind == RendererKind::Trail && !o->trail) continue;
      if (!o->active_in_hierarchy()) continue;
      if (!(c.culling_mask & (1u << (o->layer & 31)))) continue;
      size_t n = 0;
      if (r->kind != RendererKind::Mesh) {
        // Particles and trails: one quad per particle, two vertices per trail point.
        n = r->kind == RendererKind::Particles ? o->particles->particle_count() : o->trail->points().size();
        if (n == 0 || (r->kind == RendererKind::Trail && n < 2)) continue;
      }
      SubmittedMesh& m = refill(c.meshes, meshes, spare_meshes_);
      m.object = o->name;
      m.kind = r->kind;
      m.mirrored = glm::determinant(glm::mat3(o->world_matrix())) < 0;
      m.skinned = o->skin && r->mesh && !r->mesh->joints.empty();
      auto material = [&](size_t i, SubmittedSubMesh& s) {
        s.shader.clear();  // the string keeps its storage
        s.texture = nullptr;
        s.render_queue = 0;
        s.color = Color{1, 1, 1, 1};
        if (i < r->materials.size() && r->materials[i]) {
          s.shader = r->materials[i]->shader;
          s.texture = r->materials[i]->texture.get();
          s.render_queue = r->materials[i]->render_queue;
          s.color = r->materials[i]->color;
        }
      };
      size_t subs_used = 0;
      if (r->kind == RendererKind::Mesh) {
        m.vertex_count = vertex_count(*r->mesh);
        const auto& subs = r->mesh->submeshes;
        take_room(m.submeshes, subs.size());
        for (size_t i = 0; i < subs.size(); ++i) {
          SubmittedSubMesh& s = refill(m.submeshes, subs_used, spare_submeshes_);
          material(i, s);
          s.index_count = subs[i].indices.size();
        }
      } else {
        m.vertex_count = r->kind == RendererKind::Particles ? n * 4 : n * 2;
        SubmittedSubMesh& s = refill(m.submeshes, subs_used, spare_submeshes_);
        material(0, s);
        s.index_count = r->kind == RendererKind::Particles ? n * 6 : (n - 1) * 6;
      }
      trim(m.submeshes, subs_used, spare_submeshes_);
    }
    trim(c.meshes, meshes, spare_meshes_);
  }
  trim(f.cameras, cams, spare_cameras_);
}

int HeadlessPlatform::run(HostApp& app, long max_frames) {
  app.start();
  while (!quit_requested_ && (max_frames <= 0 || frames_run_ < max_frames)) {
    auto range = events_.equal_range(frames_run_);
    for (auto it = range.first; it != range.second; ++it) {
      switch (it->second) {
        case HostEvent::Pause: app.on_pause(true); break;
        case HostEvent::Resume: app.on_pause(false); break;
        case HostEvent::FocusLost: app.on_focus(false); break;
        case HostEvent::FocusGained: app.on_focus(true); break;
        case HostEvent::Quit: quit_requested_ = true; break;
      }
    }
    if (quit_requested_) break;
    if (clock_ == Clock::Frames) now_ms_ = static_cast<double>(frames_run_) * kSteppedFrameSeconds * 1000.0;
    input_.begin_frame();
    play_input_script();
    app.update();
    app.before_render();
    render();
    app.after_render();
    ++frames_run_;
  }
  app.on_quit();
  return 0;
}

}  // namespace plat
