/*
 * Holds parameter values as a kind tag plus the one member that goes with it, and reads them back
 * with a caller's default. Each factory function fills a value once; the readers test the kind
 * first and fall back on the default instead of failing. Records are searched by name through
 * find(), and get() turns a miss into a null value, so chained reads such as get(name).items()
 * need no check.
 */
#include "platform/effect_params.h"

#include <cmath>

namespace plat {

ParamValue ParamValue::number(double v) {
  ParamValue p;
  p.kind_ = Kind::Number;
  p.num_ = v;
  return p;
}
ParamValue ParamValue::boolean(bool v) {
  ParamValue p;
  p.kind_ = Kind::Bool;
  p.bool_ = v;
  return p;
}
ParamValue ParamValue::string(std::string v) {
  ParamValue p;
  p.kind_ = Kind::String;
  p.str_ = std::move(v);
  return p;
}
ParamValue ParamValue::array(std::vector<ParamValue> items) {
  ParamValue p;
  p.kind_ = Kind::Array;
  p.items_ = std::move(items);
  return p;
}
ParamValue ParamValue::object(ParamObject fields) {
  ParamValue p;
  p.kind_ = Kind::Object;
  // Held by pointer because ParamObject is still incomplete where ParamValue is defined; copies of
  // the value share this one constant record.
  p.object_ = std::make_shared<const ParamObject>(std::move(fields));
  return p;
}

double ParamValue::as_number(double def) const {
  if (kind_ == Kind::Number) return std::isfinite(num_) ? num_ : def;
  if (kind_ == Kind::Bool) return bool_ ? 1 : 0;
  return def;
}

int ParamValue::as_int(int def) const {
  if (kind_ != Kind::Number && kind_ != Kind::Bool) return def;
  const double v = as_number(def);
  // The limits are tested before the cast, since converting an out-of-range double to int is
  // undefined. 3e9 gives 2147483647 and -2.7 gives -2.
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

bool ParamValue::as_bool(bool def) const {
  if (kind_ == Kind::Bool) return bool_;
  if (kind_ == Kind::Number) return num_ != 0;
  return def;
}

std::string ParamValue::as_string(const std::string& def) const { return kind_ == Kind::String ? str_ : def; }

const std::vector<ParamValue>& ParamValue::items() const {
  // Static because a reference is returned, which has to outlive the call.
  static const std::vector<ParamValue> none;
  return kind_ == Kind::Array ? items_ : none;
}

const ParamObject& ParamValue::fields() const {
  static const ParamObject none;
  return kind_ == Kind::Object && object_ ? *object_ : none;
}

glm::vec4 ParamValue::as_vec4(glm::vec4 def) const {
  glm::vec4 v = def;
  if (kind_ == Kind::Array) {
    // Items past the fourth are ignored and missing ones keep def: [1, 2] over (0, 0, 0, 1) gives
    // (1, 2, 0, 1).
    for (size_t i = 0; i < 4 && i < items_.size(); ++i) v[static_cast<int>(i)] = items_[i].as_float(def[static_cast<int>(i)]);
  } else if (kind_ == Kind::Object && object_) {
    static const char* const names[4] = {"x", "y", "z", "w"};
    static const char* const colour_names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
      if (const ParamValue* f = object_->find(names[i]))
        v[i] = f->as_float(def[i]);
      else if (const ParamValue* c = object_->find(colour_names[i]))
        v[i] = c->as_float(def[i]);
    }
  } else if (kind_ == Kind::Number) {
    // One number fills all four components, a colour's alpha included.
    v = glm::vec4(as_float(0));
  }
  return v;
}

glm::vec3 ParamValue::as_vec3(glm::vec3 def) const { return glm::vec3(as_vec4(glm::vec4(def, 0))); }
glm::vec2 ParamValue::as_vec2(glm::vec2 def) const { return glm::vec2(as_vec4(glm::vec4(def, 0, 0))); }

void ParamObject::set(const std::string& name, ParamValue v) {
  for (auto& [n, val] : fields_)
    if (n == name) {
      val = std::move(v);
      return;
    }
  fields_.emplace_back(name, std::move(v));
}

// The pointer leads into fields_, so a set() that appends can make it dangle.
const ParamValue* ParamObject::find(std::string_view name) const {
  for (const auto& [n, v] : fields_)
    if (n == name) return &v;
  return nullptr;
}

const ParamValue& ParamObject::get(std::string_view name) const {
  static const ParamValue null;
  const ParamValue* v = find(name);
  return v ? *v : null;
}

glm::quat ParamObject::quat(std::string_view name) const {
  const ParamValue& v = get(name);
  if (v.is_null()) return glm::quat(1, 0, 0, 0);
  glm::vec4 q = v.as_vec4(glm::vec4(0, 0, 0, 1));
  // glm's constructor takes w first, while the template writes it last.
  return glm::quat(q.w, q.x, q.y, q.z);
}

std::vector<float> ParamObject::reals(std::string_view name) const {
  std::vector<float> out;
  // Mistyped items stay in as 0, so positions still match the template's array; records() drops
  // them instead.
  for (const ParamValue& v : get(name).items()) out.push_back(v.as_float(0));
  return out;
}

std::vector<int> ParamObject::integers(std::string_view name) const {
  std::vector<int> out;
  for (const ParamValue& v : get(name).items()) out.push_back(v.as_int(0));
  return out;
}

std::vector<const ParamObject*> ParamObject::records(std::string_view name) const {
  std::vector<const ParamObject*> out;
  for (const ParamValue& v : get(name).items())
    if (v.kind() == ParamValue::Kind::Object) out.push_back(&v.fields());
  return out;
}

}  // namespace plat
