// The effect spawner (ParticleScript2.make_particle2 and the touch sparkle's
// ParticleScript.make_particle) and the running effects: their tracks run
// once per display frame (first operations, steps, then late steps).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <functional>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/effect_template.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/effect_host.h"
#include "render/objects3d.h"
#include "render/render.h"
#include "tables/feature_tables.h"

namespace {

// First track of a kind on the root object.
efe::Track* root_track(const std::vector<std::unique_ptr<efe::Track>>& tracks, plat::SceneObject* root,
                       const char* kind) {
  // Tracks on child objects are passed over. The names are compared by content, as kind() returns
  // a character pointer, and the result is null when there is no match.
  for (const auto& t : tracks)
    if (t->obj == root && std::strcmp(t->kind(), kind) == 0) return t.get();
  return nullptr;
}

}  // namespace

// The monster offsets are the stage positions of the monster areas.
glm::vec3 Objects3D::efe_mon_ofs(int row) {
  // The row is not checked, so it must be a valid table index; a negative one would turn into a
  // huge unsigned number.
  const auto& r = FeatureTables::btl_mon_pos_dat[static_cast<size_t>(row)];
  return glm::vec3(r[0], r[1], r[2]);
}

// The new effect's placement and track values are settled here before it joins efe_objs_. The
// tracks' first operations run in a later efe_obj_frame() pass and so see the adjusted values,
// while their created operations have already read the req_efe fields.
void Objects3D::make_particle2(const std::string& fname, float x, float y, float z, float sx, float sy, float sz,
                               float rot_y, float x_vec, glm::vec3 tag, glm::vec3 tag2, float vol,
                               const std::string& par_name, int mode, bool mo_flg) {
  Render& r = g.render;
  RunningEffect e;
  if (efe_make(fname, e)) {
    // The tracks' created operations run within the instantiation.
    for (auto& t : e.tracks) t->created(g);
  }
  if (!e.root) {
    // Not reported: the count it was charged to is given back, so the
    // effect buffer can drain.
    if (req_efe_cnt_mode == 0) --req_efe_idx;
    else if (req_efe_cnt_mode == 1) --req_efe_idx2;
    return;
  }
  plat::SceneObject* root = e.root;
  plat::Transform& tr = root->transform;
  // Scales only the template's own x, before the spawn position is added. A template at x = 2 with
  // x_vec -1 and x 10 ends at 8, mirrored about the spawn point.
  tr.position.x *= x_vec;
  const glm::quat turn = glm::angleAxis(glm::radians(rot_y), glm::vec3(0, 1, 0));
  // Multiplying from the left turns the template's rotation about the outer Y axis instead of its
  // own. The position is not turned.
  tr.rotation = glm::normalize(turn * tr.rotation);
  tr.position += glm::vec3(x, y, z);
  tr.scale *= glm::vec3(sx, sy, sz);
  root->layer = r.cam_layer;
  if (par_name != "2D") {
    // Pushed back by 5 but no further than 30: 10 becomes 15 and 28 becomes 30. A "2D" effect
    // keeps its depth and its template name.
    tr.position.z = std::min(tr.position.z + 5.f, 30.f);
    // This is the name efe_obj_destroy_named() searches for.
    if (!par_name.empty()) root->name = par_name;
  }
  // Without mo_flg the effect still runs, but muted.
  const float v = mo_flg ? vol : 0.f;
  // When the root has a SeWait, that track sets the volumes as it starts the sounds, so the walk
  // below leaves them alone.
  auto* se = static_cast<efe::SeWait*>(root_track(e.tracks, root, "SeWait"));
  if (se) {
    se->set_vol = v;
    se->pro_wait = req_efe_delay;
  }
  root->for_each_active_in_hierarchy([&](plat::SceneObject* n) {
    n->layer = r.cam_layer;
    if (!se && efe::host::audio_has(n)) efe::host::audio_set_volume(n, v);
    for (auto& t : e.tracks) {
      if (t->obj != n) continue;
      const std::string_view k = t->kind();
      if (k == "Move") {
        auto* m = static_cast<efe::Move*>(t.get());
        // Such a path is shifted by the spawn position, but not along its main axis. If either end
        // has an x, as in a run from -20 to 20, only y and z are added; failing that, an end with
        // a y gets x and z. This branch adds no request delay to the wait.
        if (m->worldFlg != 0) {
          if (m->trigger.x != 0 || m->target.x != 0) {
            m->trigger.y += y, m->target.y += y;
          } else if (m->trigger.y != 0 || m->target.y != 0) {
            m->trigger.x += x, m->target.x += x;
          }
          m->trigger.z += z, m->target.z += z;
        } else {
          // With bothTagflg both ends lie around one point, tag for a drain and tag2 otherwise.
          // Without it the path runs from tag to tag2, and Move::first() turns it round for a
          // drain.
          if (m->bothTagflg != 0 && m->drainFlg != 0) {
            m->trigger += tag, m->target += tag;
          } else if (m->bothTagflg != 0) {
            m->trigger += tag2, m->target += tag2;
          } else {
            m->trigger += tag, m->target += tag2;
          }
          // The delay in star2 holds back particles, not movement, so a Move needs it in its own
          // wait.
          m->wait += req_efe_delay;
        }
      } else if (k == "LookAt") {
        static_cast<efe::LookAt*>(t.get())->trigger += tag2;
      }
    }
  });
  auto* cm = root_track(e.tracks, root, "chr_mov");
  auto* c1 = root_track(e.tracks, root, "cam_set");
  auto* c2 = root_track(e.tracks, root, "cam_set2");
  auto* os = root_track(e.tracks, root, "ObjStalker");
  if (!mo_flg) {
    // The frame loop skips disabled tracks in all three phases, so these do not even get their
    // first operation.
    for (const char* k : {"chr_mov", "motion", "chr_rot", "cam_set", "cam_set2", "chr_scale"})
      if (efe::Track* t = root_track(e.tracks, root, k)) t->enabled = false;
  } else {
    if (cm) {
      for (efe::MoveData& d : static_cast<efe::chr_mov*>(cm)->mv_dat) {
        glm::vec3 add(0, 0, 0);
        // Modes 1 to 12 pick a slot of the area table. Others give area 0, which counts as no
        // monster, and keep the index in range.
        const int area = mode >= 1 && mode <= 12 ? g.gameLibWork.bs().btl_chr_area[static_cast<size_t>(mode - 1)] : 0;
        const bool monster = mode >= 1 && area >= 5;
        if (d.mode == 0) add = tag2;
        else if (d.mode == 3) add = tag;
        else if (d.mode == 1 && monster) add = efe_mon_ofs((area - 5) % 3);
        else if (d.mode == 2 && monster) add = efe_mon_ofs((area - 5) - (area - 5) % 3);
        d.x += add.x, d.y += add.y, d.z += add.z;
      }
    }
    for (efe::Track* c : {c1, c2}) {
      if (!c) continue;
      // Both kinds go through one cast, which holds only while cam_set2 derives from cam_set.
      auto* cs = static_cast<efe::cam_set*>(c);
      cs->act_ver += tag;
      cs->tag_ver += tag2;
      cs->now_cam_obj = gcam_kp;
    }
    if (os) static_cast<efe::ObjStalker*>(os)->tag_obj = now_act_ply_obj;
  }
  efe_objs_.push_back(std::move(e));
}

void Objects3D::efe_particle_spawn(int no, float x, float y, float z, float rot_y, float x_vec, float size,
                                   float wait, glm::vec3 tag, glm::vec3 tag2, const std::string& par_name, int mode,
                                   bool mo_flg) {
  // These fields must be set before the call below, because the tracks read them as they are
  // created. The count mode is not touched here, so it must already be right.
  req_efe_delay = wait;
  req_efe_speed = 1;
  req_efe_size = size;
  char name[24];
  // Padded to three digits, so 7 gives "efe/ef007". Larger numbers get longer names, which still
  // fit the buffer.
  std::snprintf(name, sizeof name, "efe/ef%03d", no);
  // The saved volume is a percentage: 80 becomes 0.8.
  make_particle2(name, x, y, z, size, size, size, rot_y, x_vec, tag, tag2,
                 g.gameLibWork.sys_save[sys::kEffectVolume] / 100.f, par_name, mode, mo_flg);
}

// The matches are gathered first because efe_obj_destroy() erases from efe_objs_, which would
// upset a loop over it. The result is the number of matches found.
int Objects3D::efe_obj_destroy_named(std::string_view name) {
  std::vector<plat::SceneObject*> named;
  for (const auto& e : efe_objs_)
    if (e.root && e.root->name == name) named.push_back(e.root);
  for (plat::SceneObject* o : named) efe_obj_destroy(o);
  return static_cast<int>(named.size());
}

// The touch effect has a fixed depth and no rotation, and it is charged to neither request count.
// If it cannot be made, nothing happens.
void Objects3D::make_particle(float x, float y) {
  RunningEffect e;
  if (!efe_make(particle_name, e)) return;
  for (auto& t : e.tracks) t->created(g);
  e.root->transform.position = glm::vec3(x, y, 100);
  e.root->transform.rotation = glm::quat(1, 0, 0, 0);
  efe::host::set_layer_recursive(e.root, g.render.end_cam_layer);
  efe_objs_.push_back(std::move(e));
}

plat::EffectAssets& Objects3D::efe_assets() {
  // Built on first use and shared by later calls, so templates are looked up in one place.
  if (!efe_assets_) efe_assets_ = std::make_shared<plat::EffectAssets>(g.platform.resources(), &g.platform.audio());
  return *efe_assets_;
}

// ---- the pool of spare effects ------------------------------------------------------------

bool Objects3D::efe_build(const plat::EffectTemplatePtr& t, RunningEffect& e) {
  e.root = t->instantiate(g.platform.scene(), efe_assets());
  if (!e.root) return false;
  efe::host::make_tracks(e.root, e.tracks);
  // A reusable effect gets a second set of tracks that is never run; efe_make() copies starting
  // values from it. tmpl is set only here, and efe_obj_destroy() takes a filled tmpl as leave to
  // keep the effect as a spare.
  if (t->reusable()) {
    e.tmpl = t;
    efe::host::make_tracks(e.root, e.fresh);
  }
  return true;
}

// Takes a spare of the same template if there is one and builds a new effect otherwise. An unknown
// name returns false with e untouched.
bool Objects3D::efe_make(const std::string& name, RunningEffect& e) {
  plat::EffectAssets& assets = efe_assets();
  const plat::EffectTemplatePtr t = assets.effect(name);
  if (!t) return false;
  for (size_t i = efe_spares_.size(); i-- > 0;) {
    if (efe_spares_[i].tmpl != t) continue;
    e = std::move(efe_spares_[i]);
    // The last spare fills the gap, so nothing has to shift. The test avoids moving an element
    // onto itself.
    if (i + 1 != efe_spares_.size()) efe_spares_[i] = std::move(efe_spares_.back());
    efe_spares_.pop_back();
    // The track counts differ when a child object was destroyed during an earlier run, as its
    // tracks went with it. The pairing by index below would then be wrong.
    if (t->reset(e.root, assets) && e.tracks.size() == e.fresh.size()) {
      g.platform.scene().restore(e.kept);
      for (size_t k = 0; k < e.tracks.size(); ++k) e.tracks[k]->reset_from(*e.fresh[k]);
      return true;
    }
    // Changed out of its template's shape: built anew.
    e = RunningEffect{};
    // Only one spare is tried; after a failed reset the effect is built from the template.
    break;
  }
  return efe_build(t, e);
}

int Objects3D::efe_preload(const std::string& dir) {
  plat::EffectAssets& assets = efe_assets();
  const int kept = assets.preload_folder(dir);
  plat::Scene& scene = g.platform.scene();
  size_t objects = 0;
  for (const auto& [name, t] : assets.effects()) {
    (void)name;
    if (!t->reusable()) continue;
    bool spared = false;
    // Templates that already have a spare are skipped, so calling this again does not pile up
    // copies.
    for (const RunningEffect& s : efe_spares_) spared = spared || s.tmpl == t;
    if (spared) continue;
    RunningEffect e;
    if (!efe_build(t, e)) continue;
    const size_t before = e.kept.size();
    if (!scene.retire(e.root, e.kept)) continue;
    // Keeps the object count of the largest effect, which sizes the scene's reserve below.
    objects = std::max(objects, e.kept.size() - before);
    efe_spares_.push_back(std::move(e));
  }
  // Room for the effects a busy battle runs at once, so that running them
  // grows no list either.
  constexpr size_t kRunningRoom = 64;
  efe_spares_.reserve(efe_spares_.size() + kRunningRoom);
  efe_objs_.reserve(kRunningRoom);
  // With a largest effect of 10 objects this makes room for 640 more; at least 4 objects per
  // effect are assumed.
  scene.reserve(scene.objects().size() + kRunningRoom * std::max<size_t>(objects, 4));
  return kept;
}

// ---- running effects ------------------------------------------------------------------

void Objects3D::efe_live_refresh() {
  // A sorted snapshot of the scene's objects, so the many liveness tests in a frame are binary
  // searches.
  efe_live_.clear();
  for (const auto& o : g.platform.scene().objects()) efe_live_.push_back(o.get());
  // std::less gives a total order for unrelated pointers, which the plain operator does not
  // promise. The searches must use the same order.
  std::sort(efe_live_.begin(), efe_live_.end(), std::less<>());
}

bool Objects3D::efe_live(const plat::SceneObject* obj) const {
  return std::binary_search(efe_live_.begin(), efe_live_.end(), obj, std::less<>());
}

// Within a frame the snapshot answers, so an object added to the scene during the frame does not
// count as alive until the next refresh. Outside a frame the scene itself is asked.
bool Objects3D::efe_obj_alive(const plat::SceneObject* obj) const {
  if (!obj) return false;
  if (efe_in_frame_) return efe_live(obj);
  return g.platform.scene().contains(obj);
}

// The phases run across all effects in turn: each pending first operation comes before any step,
// and each step before any late step. Liveness is tested again before each call, since an earlier
// track may have removed the object.
void Objects3D::efe_obj_frame(float dt) {
  efe_live_refresh();
  efe_in_frame_ = true;
  // Effects whose root someone else removed are forgotten.
  std::erase_if(efe_objs_, [&](const RunningEffect& e) { return !efe_live(e.root); });
  // Index-based: no spawn happens inside a track, but keep it safe.
  for (size_t i = 0; i < efe_objs_.size(); ++i)
    for (auto& t : efe_objs_[i].tracks)
      if (t->enabled && !t->started && efe_live(t->obj)) {
        // A track that is enabled later gets its first operation then, as started is set only
        // here.
        t->first(g);
        t->started = true;
      }
  for (size_t i = 0; i < efe_objs_.size(); ++i)
    for (auto& t : efe_objs_[i].tracks)
      if (t->enabled && efe_live(t->obj)) t->step(g, dt);
  // The engine's parts (clips, particles, trails, delayed sounds) move
  // between the steps and the late steps.
  efe::host::advance(g, dt);
  for (size_t i = 0; i < efe_objs_.size(); ++i)
    for (auto& t : efe_objs_[i].tracks)
      if (t->enabled && t->has_late() && efe_live(t->obj)) t->late(g, dt);
  // Cleared before the sweep, so the destroys below ask the scene and not the snapshot.
  efe_in_frame_ = false;
  efe_sweep();
}

void Objects3D::efe_auto_frame() {
  // Once per display frame: a pass repeated within the same frame (the
  // clock has not moved) does not step the effects again.
  const double now = g.platform.realtime_since_startup();
  // A negative last clock means that no frame has run yet. That first frame uses a thirtieth of a
  // second, as there is no earlier time to measure from.
  if (efe_last_clock_ >= 0 && now == efe_last_clock_) return;
  float dt = efe_last_clock_ < 0 ? 1.f / 30.f : static_cast<float>(now - efe_last_clock_);
  efe_last_clock_ = now;
  // A clock that went back gives 0, and a stall of 2 seconds counts as a third of a second, so
  // effects do not jump ahead.
  dt = std::min(std::max(dt, 0.f), 1.f / 3.f);
  efe_obj_frame(dt);
}

void Objects3D::efe_obj_destroy_later(plat::SceneObject* obj) {
  // An object may be queued twice; efe_obj_destroy() ignores one that is already gone.
  if (obj) efe_doomed_.push_back(obj);
}

void Objects3D::efe_sweep() {
  efe_sweeping_.clear();
  // Swapped out first, so a request made during the sweep goes to the other list and not into the
  // one being walked. Both vectors keep their memory for the next frame.
  efe_sweeping_.swap(efe_doomed_);
  for (plat::SceneObject* o : efe_sweeping_) efe_obj_destroy(o);
  efe_sweeping_.clear();
}

void Objects3D::efe_obj_destroy(plat::SceneObject* obj) {
  if (!obj || !efe_obj_alive(obj)) return;
  // A model instance made whole waits among the model spares.
  if (model_spare(obj)) return;
  efe_gone_.clear();
  // The whole subtree goes, so tracks on child objects must be found as well. The list is sorted
  // for the binary searches below.
  obj->for_each_in_hierarchy([this](const plat::SceneObject* o) { efe_gone_.push_back(o); });
  std::sort(efe_gone_.begin(), efe_gone_.end(), std::less<>());
  model_forget_gone();
  auto gone = [this](const plat::SceneObject* o) {
    return std::binary_search(efe_gone_.begin(), efe_gone_.end(), o, std::less<>());
  };
  // A whole effect whose template can make it new again waits among the
  // spares, out of the scene, with its tracks.
  bool spared = false;
  // Only an object without a parent can be kept whole. Destroying a child just takes its tracks
  // from the effect it belongs to.
  if (!obj->parent)
    for (size_t i = 0; i < efe_objs_.size(); ++i)
      if (efe_objs_[i].root == obj && efe_objs_[i].tmpl) {
        // Moved out before the purge below, which would otherwise delete the tracks the spare
        // needs.
        efe_spares_.push_back(std::move(efe_objs_[i]));
        efe_objs_.erase(efe_objs_.begin() + static_cast<std::ptrdiff_t>(i));
        spared = true;
        break;
      }
  // Tracks of other effects can sit on the gone objects too, so the lists of all running effects
  // are searched.
  for (auto& e : efe_objs_)
    std::erase_if(e.tracks, [&](const std::unique_ptr<efe::Track>& t) { return gone(t->obj); });
  std::erase_if(efe_objs_, [&](const RunningEffect& e) { return gone(e.root); });
  // Both lists are sorted: one pass takes the gone objects off the live list.
  std::erase_if(efe_live_, [&](const plat::SceneObject* o) { return gone(o); });
  if (spared) {
    // The spare is still the last element here. If the scene cannot retire it, it is dropped from
    // the pool and the object is destroyed in the ordinary way.
    if (g.platform.scene().retire(obj, efe_spares_.back().kept)) return;
    efe_spares_.pop_back();
  }
  g.platform.scene().destroy(obj);
}

std::vector<plat::SceneObject*> Objects3D::efe_obj_list() const {
  std::vector<plat::SceneObject*> out;
  for (const auto& e : efe_objs_) out.push_back(e.root);
  return out;
}

// Disabled tracks count as well. The kinds are compared by content, and one match is enough.
bool Objects3D::efe_has_track(const plat::SceneObject* obj, std::initializer_list<std::string_view> kinds) const {
  for (const auto& e : efe_objs_)
    for (const auto& t : e.tracks)
      if (t->obj == obj)
        for (std::string_view k : kinds)
          if (k == t->kind()) return true;
  return false;
}

// The pointers stay owned by the running effects, so use them at once and do not keep them past
// the effect. They come in list order, which decides which Move a part follower picks.
std::vector<efe::Track*> Objects3D::efe_tracks_of(const plat::SceneObject* obj) const {
  std::vector<efe::Track*> out;
  for (const auto& e : efe_objs_)
    for (const auto& t : e.tracks)
      if (t->obj == obj) out.push_back(t.get());
  return out;
}
