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

HeadlessPlatform::HeadlessPlatform(Clock clock) : clock_(clock) { real_start_ = steady_ms(); }

double HeadlessPlatform::now_ms() const {
  return clock_ == Clock::Real ? steady_ms() - real_start_ : now_ms_;
}

float HeadlessPlatform::realtime_since_startup() { return static_cast<float>(now_ms() / 1000.0); }

void HeadlessPlatform::sleep_ms(int ms) {
  if (ms < 0) ms = 0;
  sleeps_.push_back(ms);
  if (sleeps_.size() > 100000) sleeps_.erase(sleeps_.begin(), sleeps_.begin() + 50000);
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

void HeadlessPlatform::render() {
  SubmittedFrame f;
  f.index = rendered_++;
  for (const SceneObject* co : scene_.cameras_in_order()) {
    SubmittedCamera c;
    c.object = co->name;
    c.depth = co->camera->depth;
    c.culling_mask = co->camera->culling_mask;
    c.clear = co->camera->clear;
    for (const auto& o : scene_.objects()) {
      const MeshRenderer* r = o->renderer.get();
      if (!r || !r->enabled) continue;
      if (r->kind == RendererKind::Mesh && !r->mesh) continue;
      if (r->kind == RendererKind::Particles && !o->particles) continue;
      if (r->kind == RendererKind::Trail && !o->trail) continue;
      if (!o->active_in_hierarchy()) continue;
      if (!(c.culling_mask & (1u << (o->layer & 31)))) continue;
      SubmittedMesh m;
      m.object = o->name;
      m.kind = r->kind;
      m.mirrored = glm::determinant(glm::mat3(o->world_matrix())) < 0;
      m.skinned = o->skin && r->mesh && !r->mesh->joints.empty();
      auto material = [&](size_t i, SubmittedSubMesh& s) {
        if (i < r->materials.size() && r->materials[i]) {
          s.shader = r->materials[i]->shader;
          s.texture = r->materials[i]->texture.get();
          s.render_queue = r->materials[i]->render_queue;
          s.color = r->materials[i]->color;
        }
      };
      if (r->kind == RendererKind::Mesh) {
        m.vertex_count = r->mesh->vertices.size();
        const auto& subs = r->mesh->submeshes;
        for (size_t i = 0; i < subs.size(); ++i) {
          SubmittedSubMesh s;
          s.index_count = subs[i].indices.size();
          material(i, s);
          m.submeshes.push_back(std::move(s));
        }
      } else {
        // Particles and trails: one quad per particle, two vertices per trail point.
        const size_t n = r->kind == RendererKind::Particles ? o->particles->particle_count() : o->trail->points().size();
        if (n == 0 || (r->kind == RendererKind::Trail && n < 2)) continue;
        m.vertex_count = r->kind == RendererKind::Particles ? n * 4 : n * 2;
        SubmittedSubMesh s;
        s.index_count = r->kind == RendererKind::Particles ? n * 6 : (n - 1) * 6;
        material(0, s);
        m.submeshes.push_back(std::move(s));
      }
      c.meshes.push_back(std::move(m));
    }
    f.cameras.push_back(std::move(c));
  }
  if (record_limit_ == 0) return;
  if (frames_.size() >= record_limit_) frames_.erase(frames_.begin());
  frames_.push_back(std::move(f));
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
