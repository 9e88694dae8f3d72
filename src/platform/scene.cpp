#include "platform/scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace plat {

glm::mat4 SceneObject::world_matrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), transform.position) * glm::mat4_cast(transform.rotation) *
                glm::scale(glm::mat4(1.f), transform.scale);
  return parent ? parent->world_matrix() * m : m;
}

bool SceneObject::active_in_hierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent)
    if (!o->active) return false;
  return true;
}

SceneObject* Scene::create(const std::string& name, SceneObject* parent) {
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

void Scene::set_parent(SceneObject* obj, SceneObject* parent) {
  if (!obj) return;
  if (obj->parent) {
    auto& c = obj->parent->children;
    c.erase(std::remove(c.begin(), c.end(), obj), c.end());
  }
  obj->parent = parent;
  if (parent) parent->children.push_back(obj);
}

void Scene::destroy(SceneObject* obj) {
  if (!obj) return;
  while (!obj->children.empty()) destroy(obj->children.back());
  set_parent(obj, nullptr);
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [obj](const std::unique_ptr<SceneObject>& p) { return p.get() == obj; }),
                 objects_.end());
}

std::vector<const SceneObject*> Scene::cameras_in_order() const {
  std::vector<const SceneObject*> cams;
  for (const auto& o : objects_)
    if (o->camera && o->camera->enabled && o->active_in_hierarchy()) cams.push_back(o.get());
  std::stable_sort(cams.begin(), cams.end(),
                   [](const SceneObject* a, const SceneObject* b) { return a->camera->depth < b->camera->depth; });
  return cams;
}

}  // namespace plat
