#pragma once
// The generic parameters an effect template stores for the tracks of its
// objects (effect_template.h describes the file). The engine does not know
// what a track does: it keeps, per object, a list of TrackSpec (a kind name
// and a bag of named values) in template order, and the game turns each into
// its behaviour.
//
// Values are what JSON gives: numbers, booleans, texts, arrays and records
// (objects). Readers take a default for a missing or mistyped value, so a
// template that leaves a field out gets the track's own default. Vectors are
// written as arrays ([x, y, z]) or as records ({"x": .., "y": .., "z": ..});
// colours as [r, g, b, a] in 0..1 (a defaults to 1); key arrays as arrays of
// records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

class ParamObject;

class ParamValue {
 public:
  enum class Kind { Null, Number, Bool, String, Array, Object };
  ParamValue() = default;
  static ParamValue number(double v);
  static ParamValue boolean(bool v);
  static ParamValue string(std::string v);
  static ParamValue array(std::vector<ParamValue> items);
  static ParamValue object(ParamObject fields);

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  // Numbers (a boolean reads as 0 or 1); def for anything else.
  double as_number(double def = 0) const;
  // A number too large for a float is no number: def.
  float as_float(float def = 0) const {
    const double v = as_number(def);
    return v >= -3.4028234663852886e38 && v <= 3.4028234663852886e38 ? static_cast<float>(v) : def;
  }
  int as_int(int def = 0) const;  // truncated toward zero
  // Booleans; a number reads as true when it is not 0.
  bool as_bool(bool def = false) const;
  std::string as_string(const std::string& def = {}) const;
  // Array items (empty for non-arrays).
  const std::vector<ParamValue>& items() const;
  // Record fields (an empty record for non-records).
  const ParamObject& fields() const;
  // [x, y(, z(, w))] or {"x", "y", "z", "w"}; missing components from def.
  glm::vec2 as_vec2(glm::vec2 def = glm::vec2(0)) const;
  glm::vec3 as_vec3(glm::vec3 def = glm::vec3(0)) const;
  glm::vec4 as_vec4(glm::vec4 def = glm::vec4(0)) const;

 private:
  Kind kind_ = Kind::Null;
  double num_ = 0;
  bool bool_ = false;
  std::string str_;
  std::vector<ParamValue> items_;
  std::shared_ptr<const ParamObject> object_;
};

// Named values in the order the file gives them (a name given twice: the
// first counts).
class ParamObject {
 public:
  ParamObject() = default;
  explicit ParamObject(std::vector<std::pair<std::string, ParamValue>> f) : fields_(std::move(f)) {}
  const std::vector<std::pair<std::string, ParamValue>>& entries() const { return fields_; }
  void set(const std::string& name, ParamValue v);  // replaces or appends
  bool has(std::string_view name) const { return find(name) != nullptr; }
  const ParamValue* find(std::string_view name) const;
  // The value of name, or a null value.
  const ParamValue& get(std::string_view name) const;

  // Shorthands: get(name).as_xxx(def).
  double number(std::string_view name, double def = 0) const { return get(name).as_number(def); }
  float real(std::string_view name, float def = 0) const { return get(name).as_float(def); }
  int integer(std::string_view name, int def = 0) const { return get(name).as_int(def); }
  bool flag(std::string_view name, bool def = false) const { return get(name).as_bool(def); }
  std::string text(std::string_view name, const std::string& def = {}) const { return get(name).as_string(def); }
  glm::vec2 vec2(std::string_view name, glm::vec2 def = glm::vec2(0)) const { return get(name).as_vec2(def); }
  glm::vec3 vec3(std::string_view name, glm::vec3 def = glm::vec3(0)) const { return get(name).as_vec3(def); }
  glm::vec4 vec4(std::string_view name, glm::vec4 def = glm::vec4(0)) const { return get(name).as_vec4(def); }
  // A quaternion written [x, y, z, w]; the identity when missing.
  glm::quat quat(std::string_view name) const;
  // An array of numbers (non-numbers read as 0); empty when missing.
  std::vector<float> reals(std::string_view name) const;
  std::vector<int> integers(std::string_view name) const;
  // An array of records (the keys of a keyed track); non-records are skipped.
  std::vector<const ParamObject*> records(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, ParamValue>> fields_;
};

// One track on an object of an effect template: its kind ("star2", "Move",
// "cam_set", ...) and its parameters, both as the template wrote them.
struct TrackSpec {
  std::string kind;
  ParamObject params;
};

}  // namespace plat
