/*
 * Implements the scene graph: material colour look-ups, transforms composed through parents,
 * object ownership, and the per-frame step. The scene owns its objects in one flat list, while
 * parent and children are plain pointers laid over it. World poses are computed from the parent
 * chain on each request, so nothing has to be refreshed after a transform changes. Taking objects
 * out goes through forget(), which leaves a sorted list that destroy() and retire() then search.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim.h"
#include "platform/model.h"
#include "platform/particles.h"

namespace plat {

// ---- materials -----------------------------------------------------------------

bool Material::has_color(const std::string& prop) const {
  if (prop == "_Color") return has_main_color;
  return colors.count(prop) != 0;
}

Color Material::get_color(const std::string& prop) const {
  if (prop == "_Color") return has_main_color ? color : Color(1.f);
  auto it = colors.find(prop);
  return it == colors.end() ? Color(1.f) : it->second;
}

bool Material::set_color(const std::string& prop, Color c) {
  if (prop == "_Color") {
    if (!has_main_color) return false;
    color = c;
    return true;
  }
  // Looked up with find, not operator[], so that asking for a missing property never adds it.
  auto it = colors.find(prop);
  if (it == colors.end()) return false;
  it->second = c;
  return true;
}

// ---- transforms ----------------------------------------------------------------

glm::quat safe_rotation(glm::quat q) {
  // The squared length is tested before dividing: all zeros give 0, and a NaN or overflowing
  // component makes it non-finite, so both become the identity. (2, 0, 0, 0) gives 4 and is scaled
  // by 1/2 to (1, 0, 0, 0).
  const float n2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  if (!std::isfinite(n2) || n2 < 1e-12f) return glm::quat(1, 0, 0, 0);
  return q * (1.f / std::sqrt(n2));
}

glm::mat4 Transform::matrix() const {
  // Applied right to left: scale, rotation, translation. With scale 2 and position (5, 0, 0), the
  // unrotated point (1, 0, 0) lands at (7, 0, 0).
  return glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(safe_rotation(rotation)) *
         glm::scale(glm::mat4(1.f), scale);
}

// Constructor and destructor are defined here because the header only forward-declares Skin,
// Animator and the other parts, and unique_ptr needs the complete types to delete them.
SceneObject::SceneObject(std::string n) : name(std::move(n)) {}
SceneObject::~SceneObject() = default;

glm::mat4 SceneObject::world_matrix() const {
  glm::mat4 m = transform.matrix();
  for (const SceneObject* p = parent; p; p = p->parent) m = p->transform.matrix() * m;
  return m;
}

bool SceneObject::active_in_hierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent)
    if (!o->active) return false;
  return true;
}

glm::vec3 SceneObject::world_position() const {
  if (!parent) return transform.position;
  // The object's own rotation and scale don't move its origin, so the parent's matrix is enough; w
  // = 1 lets its translation count. Under an unrotated parent at x = 10 with scale 2, local x = 3
  // gives 16.
  return glm::vec3(parent->world_matrix() * glm::vec4(transform.position, 1.f));
}

void SceneObject::set_world_position(glm::vec3 p) {
  if (!parent) {
    transform.position = p;
    return;
  }
  transform.position = glm::vec3(glm::inverse(parent->world_matrix()) * glm::vec4(p, 1.f));
}

glm::quat SceneObject::world_rotation() const {
  glm::quat q = safe_rotation(transform.rotation);
  // Only rotations are combined, parents on the left; scale plays no part. The final normalisation
  // removes rounding drift from the products.
  for (const SceneObject* p = parent; p; p = p->parent) q = safe_rotation(p->transform.rotation) * q;
  return safe_rotation(q);
}

void SceneObject::set_world_rotation(glm::quat q) {
  q = safe_rotation(q);
  if (!parent) {
    transform.rotation = q;
    return;
  }
  // Solves parent × local = q for the local rotation.
  transform.set_rotation(glm::inverse(parent->world_rotation()) * q);
}

// active_only tests children, never the starting object, and an inactive child drops its whole
// subtree.
static void collect(SceneObject* o, bool active_only, std::vector<SceneObject*>& out) {
  out.push_back(o);
  for (SceneObject* c : o->children)
    if (!active_only || c->active) collect(c, active_only, out);
}

std::vector<SceneObject*> SceneObject::hierarchy(bool active_only) {
  std::vector<SceneObject*> out;
  collect(this, active_only, out);
  return out;
}

void SceneObject::hierarchy_into(std::vector<SceneObject*>& out, bool active_only) {
  out.clear();
  collect(this, active_only, out);
}

static SceneObject* find_rec(SceneObject* o, const std::string& n) {
  if (o->name == n) return o;
  for (SceneObject* c : o->children)
    if (SceneObject* f = find_rec(c, n)) return f;
  return nullptr;
}

SceneObject* SceneObject::find_in_hierarchy(const std::string& n) { return find_rec(this, n); }

// ---- scene -----------------------------------------------------------------------

SceneObject* Scene::create(const std::string& name, SceneObject* parent) {
  // The list holds pointers, so the returned address stays valid when the list grows.
  objects_.push_back(std::make_unique<SceneObject>(name));
  SceneObject* o = objects_.back().get();
  if (parent) set_parent(o, parent);
  return o;
}

SceneObject* Scene::find(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->name == name) return o.get();
  return nullptr;
}

// Compares addresses only and never reads through obj.
bool Scene::contains(const SceneObject* obj) const {
  if (!obj) return false;
  for (const auto& o : objects_)
    if (o.get() == obj) return true;
  return false;
}

// The local transform is left untouched, so the world pose changes with the parent. Setting the
// same parent again moves the object to the end of its children.
void Scene::set_parent(SceneObject* obj, SceneObject* parent) {
  if (!obj) return;
  if (obj->parent) {
    auto& c = obj->parent->children;
    c.erase(std::remove(c.begin(), c.end(), obj), c.end());
  }
  obj->parent = parent;
  if (parent) parent->children.push_back(obj);
}

void Scene::forget(SceneObject* obj) {
  std::vector<SceneObject*>& doomed = doomed_;
  obj->hierarchy_into(doomed);
  set_parent(obj, nullptr);
  // Animators and skins elsewhere (an instance whose node got another
  // model attached, or that was attached under another's node) forget the
  // objects going away.
  for (const auto& o : objects_) {
    if (o->animator)
      for (SceneObject* d : doomed) o->animator->forget(d);
    // Joints are nulled, not erased, because mesh vertices refer to them by index and erasing one
    // would shift the rest.
    if (o->skin)
      for (SceneObject*& j : o->skin->joints)
        if (std::find(doomed.begin(), doomed.end(), j) != doomed.end()) j = nullptr;
  }
  // Sorted by address for the binary searches in the callers; hierarchy order is lost from here
  // on.
  std::sort(doomed.begin(), doomed.end());
}

void Scene::destroy(SceneObject* obj) {
  if (!obj) return;
  // Must run before the erase, while the objects can still be read.
  forget(obj);
  const std::vector<SceneObject*>& doomed = doomed_;
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&doomed](const std::unique_ptr<SceneObject>& p) {
                                  return std::binary_search(doomed.begin(), doomed.end(), p.get());
                                }),
                 objects_.end());
}

bool Scene::retire(SceneObject* obj, std::vector<std::unique_ptr<SceneObject>>& out) {
  if (!contains(obj)) return false;
  forget(obj);
  const std::vector<SceneObject*>& doomed = doomed_;
  // The object first, the rest in scene order (the order restore() keeps).
  const size_t first = out.size();
  for (auto& p : objects_)
    if (std::binary_search(doomed.begin(), doomed.end(), p.get())) out.push_back(std::move(p));
  for (size_t i = first; i < out.size(); ++i)
    if (out[i].get() == obj) std::swap(out[first], out[i]);
  // Moving objects out left null entries, which the other loops would dereference, so they are
  // swept before returning.
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) { return !p; });
  return true;
}

void Scene::restore(std::vector<std::unique_ptr<SceneObject>>& objs) {
  for (auto& p : objs)
    if (p) objects_.push_back(std::move(p));
  objs.clear();
}

const std::vector<const SceneObject*>& Scene::cameras_in_order() const {
  std::vector<const SceneObject*>& cams = cameras_;
  cams.clear();
  for (const auto& o : objects_)
    if (o->camera && o->camera->enabled && o->active_in_hierarchy()) cams.push_back(o.get());
  // A stable insertion (a few cameras, mostly in order already): unlike
  // std::stable_sort it needs no buffer of its own.
  for (size_t i = 1; i < cams.size(); ++i) {
    const SceneObject* c = cams[i];
    size_t j = i;
    // Strictly less keeps ties in order: depths 1, 0a, 0b become 0a, 1, 0b and then 0a, 0b, 1.
    for (; j > 0 && c->camera->depth < cams[j - 1]->camera->depth; --j) cams[j] = cams[j - 1];
    cams[j] = c;
  }
  return cams;
}

void Scene::update(float dt, Audio* audio) {
  // The negated comparison also catches NaN, which fails every ordering test.
  if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0.f;
  uint32_t seen = 0;
  for (const SceneObject* c : cameras_in_order()) seen |= c->camera->culling_mask;
  // Pointers first: a sound or particle step never adds or removes objects,
  // but the list is walked by index to stay safe if one ever does.
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    // Masking with 31 keeps the shift within 32 bits. With camera masks 1 and 4, seen is 5: layer
    // 2 (bit 4) is updated, layer 1 (bit 2) is not.
    if (o->animator && (o->animator->always_animate || (seen & (1u << (o->layer & 31))))) o->animator->update(dt);
  }
  // A second pass, so particles and trails read world positions after all animators have posed
  // their objects.
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    if (!o->particles && !o->trail && !o->sound) continue;
    if (!o->active_in_hierarchy()) continue;
    if (o->particles) {
      ParticleSystem& ps = *o->particles;
      // The flag is set on the first update while active, so play_on_awake acts once and a system
      // stopped later isn't restarted.
      if (!ps.awake) {
        ps.awake = true;
        if (ps.settings.play_on_awake && ps.is_stopped()) ps.play();
      }
      ps.update(dt, o->world_matrix());
    }
    if (o->trail) {
      // Only a disabled Trail renderer stops recording; with no renderer, or one of another kind,
      // the trail still advances.
      const bool on = !o->renderer || o->renderer->kind != RendererKind::Trail || o->renderer->enabled;
      if (on) o->trail->update(dt, o->world_position());
    }
    if (o->sound) {
      EffectSound& s = *o->sound;
      if (!s.awake) {
        s.awake = true;
        // A sound already pending or started by the game isn't started a second time.
        if (s.play_on_awake && !s.pending() && s.starts() == 0) s.play();
      }
      s.update(dt, audio);
    }
  }
}

}  // namespace plat
