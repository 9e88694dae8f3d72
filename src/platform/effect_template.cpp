/*
 * Turns a template's JSON text into a generic parameter tree, builds scene objects from that tree,
 * and can later write the first values back into a tree it built. Parsing converts the JSON once;
 * after that build() and reset_tree() walk the same nodes with the same helper readers, so a
 * change to what one creates or expects has to be matched in the other. Textures, clips, models
 * and templates come through EffectAssets, which keeps what loaded by name, so preloading a folder
 * fills the same maps that building reads from.
 */
#include "platform/effect_template.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/log.h"
#include "platform/particles.h"

namespace plat {
namespace {

using json = nlohmann::json;

// Converts recursively and gives null for values nested deeper than 64. A level of "children"
// costs two steps here, the array and the record in it, so the node 32 levels below the root sits
// at depth 64. That matches the limit of 32 in the functions that walk nodes.
ParamValue to_param(const json& j, int depth = 0) {
  if (depth > 64) return ParamValue();
  switch (j.type()) {
    case json::value_t::boolean: return ParamValue::boolean(j.get<bool>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    // Integers go through double as well, so those beyond 2^53 may be rounded.
    case json::value_t::number_float: return ParamValue::number(j.get<double>());
    case json::value_t::string: return ParamValue::string(j.get<std::string>());
    case json::value_t::array: {
      std::vector<ParamValue> items;
      items.reserve(j.size());
      for (const json& e : j) items.push_back(to_param(e, depth + 1));
      return ParamValue::array(std::move(items));
    }
    case json::value_t::object: {
      std::vector<std::pair<std::string, ParamValue>> f;
      for (auto it = j.begin(); it != j.end(); ++it) {
        bool dup = false;
        for (const auto& e : f) dup = dup || e.first == it.key();
        if (!dup) f.emplace_back(it.key(), to_param(it.value(), depth + 1));
      }
      return ParamValue::object(ParamObject(std::move(f)));
    }
    default: return ParamValue();
  }
}

// One number gives a range made from that number alone. In an array each bound has its own
// default: [1, "x"] gives 1 and def.max, while [1] is too short and gives def whole.
MinMax range_of(const ParamObject& o, const std::string& name, MinMax def) {
  const ParamValue& v = o.get(name);
  if (v.kind() == ParamValue::Kind::Number) return MinMax(v.as_float());
  if (v.kind() == ParamValue::Kind::Array && v.items().size() >= 2)
    return MinMax(v.items()[0].as_float(def.min), v.items()[1].as_float(def.max));
  return def;
}

Color colour_of(const ParamObject& o, const std::string& name, Color def) {
  const ParamValue& v = o.get(name);
  if (v.is_null()) return def;
  // A colour that is given takes alpha 1 when it names none, not def's alpha: [1, 0, 0] over a
  // half-transparent default gives (1, 0, 0, 1). Only a missing colour returns def with its own
  // alpha.
  Color c = v.as_vec4(Color(def.r, def.g, def.b, 1.f));
  return c;
}

// Single values fall back on what s already holds, so a newly made system starts from the defaults
// of ParticleSettings. Limits are applied here, while reading, so the code that uses the settings
// afterwards gets bounded counts.
void read_particles(const ParamObject& p, ParticleSettings& s) {
  s.duration = p.real("duration", s.duration);
  s.looping = p.flag("looping", s.looping);
  s.start_delay = p.real("start_delay", s.start_delay);
  s.start_lifetime = range_of(p, "start_lifetime", s.start_lifetime);
  s.start_speed = range_of(p, "start_speed", s.start_speed);
  s.start_size = range_of(p, "start_size", s.start_size);
  s.start_rotation = range_of(p, "start_rotation", s.start_rotation);
  s.start_color = colour_of(p, "start_color", s.start_color);
  s.start_color2 = colour_of(p, "start_color2", s.start_color2);
  s.random_color = p.flag("random_color", s.random_color);
  s.gravity = p.vec3("gravity", s.gravity);
  s.world_space = p.flag("world_space", s.world_space);
  s.rate_over_time = std::clamp(p.real("rate_over_time", s.rate_over_time), 0.f, kMaxRateOverTime);
  // Walked in place (no list of records made): a pooled effect reads its
  // settings again on every use.
  s.bursts.clear();
  for (const ParamValue& bv : p.get("bursts").items()) {
    // Entries that are not records do not use up the burst limit; records past the limit are
    // passed over.
    if (bv.kind() != ParamValue::Kind::Object || s.bursts.size() >= kMaxBursts) continue;
    const ParamObject& b = bv.fields();
    // A burst without a count emits 1, and a negative count becomes 0.
    s.bursts.push_back(ParticleBurst{b.real("time"), std::clamp(b.integer("count", 1), 0, kMaxBurstCount)});
  }
  s.max_particles = std::clamp(p.integer("max_particles", s.max_particles), 0, kMaxParticlesLimit);
  const std::string shape = p.text("shape");
  // An unknown or missing shape name matches no branch and leaves the shape as it was.
  if (shape == "point") s.shape = EmitShape::Point;
  else if (shape == "sphere") s.shape = EmitShape::Sphere;
  else if (shape == "hemisphere") s.shape = EmitShape::Hemisphere;
  else if (shape == "cone") s.shape = EmitShape::Cone;
  else if (shape == "box") s.shape = EmitShape::Box;
  else if (shape == "circle") s.shape = EmitShape::Circle;
  s.shape_radius = p.real("shape_radius", s.shape_radius);
  s.shape_angle = p.real("shape_angle", s.shape_angle);
  s.shape_box = p.vec3("shape_box", s.shape_box);
  s.end_color = colour_of(p, "end_color", s.end_color);
  s.end_size = p.real("end_size", s.end_size);
  s.angular_velocity = p.real("angular_velocity", s.angular_velocity);
  s.play_on_awake = p.flag("play_on_awake", s.play_on_awake);
  const std::vector<ParamValue>& sheet = p.get("sheet").items();
  if (sheet.size() >= 2) {
    // Columns and rows are kept at 1 or more, so [0, 4] becomes a 1 by 4 sheet. An array with
    // fewer than two items changes neither.
    s.sheet_columns = std::max(1, sheet[0].as_int());
    s.sheet_rows = std::max(1, sheet[1].as_int());
  }
  s.sheet_cycles = p.real("sheet_cycles", s.sheet_cycles);
}

// Gives a material the values of a template's MATERIAL (a new one, or one
// made from the same record before).
void fill_material(Material* mat, const ParamObject& m, const std::string& default_shader, EffectAssets& assets) {
  // Field by field, keeping what the strings and the colour list hold.
  static const Material def;
  mat->name = m.text("name");
  mat->shader = m.text("shader", default_shader);
  const std::string tex = m.text("texture");
  // Cleared first, because a material being refilled may still hold a texture while its record
  // names none, or names one that fails to load.
  mat->texture = nullptr;
  if (!tex.empty()) {
    mat->texture = assets.texture(tex);
    // The flag is set on the texture object the cache hands out, so other materials using the same
    // texture repeat as well.
    if (mat->texture && m.flag("repeat")) mat->texture->repeat = true;
  }
  mat->color = colour_of(m, "color", def.color);
  // The presence of the field decides, not its value: a null tint_color still adds the property,
  // with the half-grey default. Without the field the whole list is emptied, which also removes
  // entries added since the material was made.
  if (m.has("tint_color")) mat->colors["_TintColor"] = colour_of(m, "tint_color", Color(0.5f, 0.5f, 0.5f, 0.5f));
  else mat->colors.clear();
  mat->has_main_color = !m.flag("no_main_color");
  mat->texture_offset = m.vec2("texture_offset", def.texture_offset);
  mat->texture_scale = m.vec2("texture_scale", def.texture_scale);
  mat->render_queue = m.integer("render_queue", def.render_queue);
}

// Each call makes a new material, so objects do not share one and fill_material() can later
// rewrite it in place for a single object.
MaterialRef make_material(const ParamObject& m, const std::string& default_shader, EffectAssets& assets) {
  auto mat = std::make_shared<Material>();
  fill_material(mat.get(), m, default_shader, assets);
  return mat;
}

void fill_quad(Mesh* mesh, glm::vec2 size) {
  // Half sizes, so that the quad is centred on the origin: a size of (2, 1) puts the top-left
  // corner at (-1, 0.5, 0).
  const float w = size.x / 2, h = size.y / 2;
  // Corners top-left, top-right, bottom-right, bottom-left: clockwise seen
  // from a camera looking along +z, the front winding of the renderer.
  mesh->vertices = {{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
  mesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh->colors.assign(4, Color(1.f));
  mesh->submeshes.resize(1);
  // Two triangles sharing the diagonal from top-left to bottom-right, both wound the same way.
  mesh->submeshes[0].indices = {0, 1, 2, 0, 2, 3};
  // The mesh object stays the same when it is refilled, so the counter is what shows that its
  // contents were written again.
  ++mesh->generation;
}

MeshRef quad_mesh(glm::vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  fill_quad(mesh.get(), size);
  return mesh;
}

// The object's own values from its node: name, activity, layer, transform.
void read_object(const ParamObject& node, const std::string& default_name, SceneObject* o) {
  o->name = node.text("name", default_name);
  o->active = node.flag("active", true);
  o->layer = std::clamp(node.integer("layer", 0), 0, 31);
  // Starts from a new transform, so a rotation or scale left from earlier use is gone even when
  // the node gives neither.
  o->transform = Transform{};
  o->transform.position = node.vec3("position");
  // "rotation" wins when a node has both fields; "euler" is then not read.
  if (node.has("rotation")) o->transform.set_rotation(node.quat("rotation"));
  else if (node.has("euler")) {
    const glm::vec3 e = glm::radians(node.vec3("euler"));
    // z first, then x, then y.
    const glm::quat q = glm::angleAxis(e.y, glm::vec3(0, 1, 0)) * glm::angleAxis(e.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(e.z, glm::vec3(0, 0, 1));
    o->transform.set_rotation(q);
  }
  const ParamValue& sc = node.get("scale");
  // A single number scales all axes alike. In the array form missing axes stay at 1: [2, 3] gives
  // (2, 3, 1).
  if (sc.kind() == ParamValue::Kind::Number) o->transform.scale = glm::vec3(sc.as_float(1));
  else if (!sc.is_null()) o->transform.scale = sc.as_vec3(glm::vec3(1));
}

void read_trail(const ParamObject& t, TrailRenderer& tr) {
  // Left-out fields take the values of an untouched renderer, not those in tr, so changes made
  // during play do not survive a second reading.
  static const TrailRenderer def;
  tr.time = t.real("time", def.time);
  tr.start_width = t.real("start_width", def.start_width);
  tr.end_width = t.real("end_width", def.end_width);
  tr.start_color = colour_of(t, "start_color", def.start_color);
  // Read without colour_of(), so an end colour with three components keeps the default's alpha
  // instead of getting 1.
  tr.end_color = t.has("end_color") ? t.vec4("end_color", def.end_color) : def.end_color;
  tr.min_vertex_distance = t.real("min_vertex_distance", def.min_vertex_distance);
}

void read_sound(const ParamObject& s, EffectSound& snd, EffectAssets& assets) {
  // Runs before the fields are filled in; the other way round it could undo them.
  snd.reset();
  snd.clip_name = s.text("clip");
  // The clip can be null although a name is given, when there is no audio or the file does not
  // load. The name is kept either way.
  snd.clip = snd.clip_name.empty() ? nullptr : assets.clip(snd.clip_name);
  snd.volume = s.real("volume", 1);
  snd.loop = s.flag("loop");
  snd.play_on_awake = s.flag("play_on_awake");
}

// Looks only for the field, so even an empty "model" counts. The depth limit is the one build()
// uses, so the search covers the nodes that would be built.
bool names_model(const ParamObject& node, int depth) {
  if (node.has("model")) return true;
  if (depth < 32)
    for (const ParamValue& c : node.get("children").items())
      if (c.kind() == ParamValue::Kind::Object && names_model(c.fields(), depth + 1)) return true;
  return false;
}

// Gives a tree built from node before the values build() gave it, in place;
// false when the tree no longer has the template's shape.
bool reset_tree(const ParamObject& node, const std::string& default_name, SceneObject* o, EffectAssets& assets,
                int depth) {
  // Values are written while the shape is still being compared. A false result can therefore leave
  // the tree partly rewritten, and it must not be used further. Tracks are not touched here.
  read_object(node, default_name, o);
  const ParamObject& mat = node.get("material").fields();
  const ParamValue* mesh = node.find("mesh");
  const bool quad = mesh && mesh->fields().has("quad");
  const ParamValue* pv = node.find("particles");
  const ParamValue* tv = node.find("trail");
  // These are the cases in which build() gives an object a renderer, with exactly one material. A
  // "mesh" without "quad" creates none and so does not count.
  if (quad || pv || tv) {
    MeshRenderer* r = o->renderer.get();
    if (!r || r->materials.size() != 1 || !r->materials[0]) return false;
    // The quad comes first because build() makes its renderer before it looks at particles or a
    // trail, and those then add none of their own.
    const char* shader = quad ? "model_alpha" : "particle_add";
    fill_material(r->materials[0].get(), mat, shader, assets);
    // Only a trail that owns the renderer obeys "enabled". When neither quad nor particles is
    // there, the enclosing test guarantees that tv is not null.
    r->enabled = quad || pv || tv->fields().flag("enabled", true);
    if (quad) {
      if (!r->mesh) return false;
      fill_quad(r->mesh.get(), mesh->fields().vec2("quad", glm::vec2(1)));
    }
  } else if (o->renderer) {
    return false;
  }
  // The negations turn pointers into booleans, so each comparison asks whether template and object
  // agree on having the part. Past this line a part named by the template can be dereferenced.
  if (!pv != !o->particles || !tv != !o->trail || !node.find("sound") != !o->sound) return false;
  if (pv) {
    read_particles(pv->fields(), o->particles->settings);
    // The settings are in place before the system restarts, so it starts with the values just
    // read.
    o->particles->reset();
  }
  if (tv) {
    read_trail(tv->fields(), *o->trail);
    o->trail->reset();
  }
  if (const ParamValue* sv = node.find("sound")) read_sound(sv->fields(), *o->sound, assets);
  size_t k = 0;
  if (depth < 32)
    for (const ParamValue& c : node.get("children").items()) {
      if (c.kind() != ParamValue::Kind::Object) continue;
      // k counts record children only, as build() skips the others too. Children are matched by
      // position, so the check on k also keeps the index within the list.
      if (k >= o->children.size() || !reset_tree(c.fields(), "object", o->children[k], assets, depth + 1)) return false;
      ++k;
    }
  // Children left over on the object, such as ones added during play, make the shape differ.
  return k == o->children.size();
}

// Makes one object with its parts, then its children by recursion, so parents exist before the
// objects placed under them. Anything added here that reset_tree() does not know about would keep
// its used state in a pooled tree.
SceneObject* build(const ParamObject& node, const std::string& default_name, Scene& scene, EffectAssets& assets,
                   SceneObject* parent, int depth) {
  SceneObject* o = scene.create(node.text("name", default_name), parent);
  read_object(node, default_name, o);

  const ParamObject& mat = node.get("material").fields();
  if (const ParamValue* mesh = node.find("mesh")) {
    const ParamObject& mf = mesh->fields();
    if (mf.has("quad")) {
      o->renderer = std::make_unique<MeshRenderer>();
      o->renderer->mesh = quad_mesh(mf.vec2("quad", glm::vec2(1)));
      o->renderer->materials.push_back(make_material(mat, "model_alpha", assets));
    }
  }
  if (const ParamValue* pv = node.find("particles")) {
    o->particles = std::make_unique<ParticleSystem>();
    read_particles(pv->fields(), o->particles->settings);
    // Has to follow read_particles(), since it works from the settings just read.
    o->particles->reserve_for_settings();
    // With a quad on the same node the object keeps the quad's renderer, and its kind and material
    // stay those of the quad.
    if (!o->renderer) {
      o->renderer = std::make_unique<MeshRenderer>();
      o->renderer->kind = RendererKind::Particles;
      o->renderer->materials.push_back(make_material(mat, "particle_add", assets));
    }
  }
  if (const ParamValue* tv = node.find("trail")) {
    const ParamObject& t = tv->fields();
    o->trail = std::make_unique<TrailRenderer>();
    read_trail(t, *o->trail);
    if (!o->renderer) {
      o->renderer = std::make_unique<MeshRenderer>();
      o->renderer->kind = RendererKind::Trail;
      o->renderer->materials.push_back(make_material(mat, "particle_add", assets));
      o->renderer->enabled = t.flag("enabled", true);
    }
  }
  if (const ParamValue* sv = node.find("sound")) {
    o->sound = std::make_unique<EffectSound>();
    read_sound(sv->fields(), *o->sound, assets);
  }
  for (const ParamValue& tv : node.get("tracks").items()) {
    const ParamObject& t = tv.fields();
    TrackSpec spec;
    spec.kind = t.text("kind");
    // An item that is not a record reads as an empty one, so it has no kind and is dropped here as
    // well.
    if (spec.kind.empty()) continue;
    spec.params = t.get("params").fields();
    o->tracks.push_back(std::move(spec));
  }
  const std::string model = node.text("model");
  if (!model.empty()) {
    // The instance takes the object's layer, which read_object() has already set and limited. A
    // model that cannot be loaded is skipped and the rest of the node is still built.
    if (ModelPtr m = assets.model(model)) m->instantiate(scene, o, o->layer);
  }
  if (depth < 32)
    for (const ParamValue& c : node.get("children").items())
      if (c.kind() == ParamValue::Kind::Object) build(c.fields(), "object", scene, assets, o, depth + 1);
  return o;
}

}  // namespace

std::shared_ptr<EffectTemplate> EffectTemplate::parse(std::string_view text, const std::string& name,
                                                      std::string* error) {
  // The last argument turns exceptions off: bad text gives a discarded value, which is tested
  // next.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return nullptr;
  }
  if (!j.is_object()) {
    if (error) *error = "the file is not a JSON record";
    return nullptr;
  }
  // The type is tested before the text is read, because get() throws when the value is not a
  // string.
  if (j.contains("format") && !(j["format"].is_string() && j["format"].get<std::string>() == "mh-effect")) {
    if (error) *error = "\"format\" is not \"mh-effect\"";
    return nullptr;
  }
  if (!j.contains("root") || !j["root"].is_object()) {
    if (error) *error = "no \"root\" record";
    return nullptr;
  }
  auto t = std::make_shared<EffectTemplate>();
  t->name_ = name;
  t->root_ = to_param(j["root"]).fields();
  // Worked out once from the converted tree, so reset() need not search for models each time.
  t->reusable_ = !names_model(t->root_, 0);
  return t;
}

std::shared_ptr<EffectTemplate> EffectTemplate::load(const ResourceFolder& folder, const std::string& name,
                                                     std::string* error) {
  // The name is checked before it becomes part of a path. The path is joined without a separator,
  // so the folder's root has to end in one.
  if (folder.root().empty() || !ResourceFolder::safe_name(name)) {
    if (error) *error = "no such effect template";
    return nullptr;
  }
  std::ifstream f(folder.root() + name + ".json", std::ios::binary);
  if (!f) {
    if (error) *error = "no effect template \"" + name + "\"";
    // The name is part of the key, so each missing template gets its own message, once.
    log_once("effect-missing-" + name, "effect template \"" + name + "\" is not in the resource folder");
    return nullptr;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  std::string err;
  auto t = parse(ss.str(), name, &err);
  if (!t) {
    if (error) *error = err;
    log_once("effect-bad-" + name, "effect template \"" + name + "\" cannot be read: " + err);
  }
  return t;
}

SceneObject* EffectTemplate::instantiate(Scene& scene, EffectAssets& assets, SceneObject* parent) const {
  return build(root_, root_name(), scene, assets, parent, 0);
}

std::string EffectTemplate::root_name() const {
  const size_t slash = name_.find_last_of('/');
  // "efe/ef008" gives "ef008"; a name without a slash is used whole.
  return slash == std::string::npos ? name_ : name_.substr(slash + 1);
}

bool EffectTemplate::reset(SceneObject* root, EffectAssets& assets) const {
  // The tests run left to right, so a null root or a template with a model is turned down before
  // anything is written.
  return root && reusable_ && reset_tree(root_, root_name(), root, assets, 0);
}

// ---- assets --------------------------------------------------------------------

EffectAssets::EffectAssets(const ResourceFolder& folder, Audio* audio) : folder_(folder), audio_(audio) {}

EffectTemplatePtr EffectAssets::effect(const std::string& name) {
  if (auto it = effects_.find(name); it != effects_.end()) return it->second;
  EffectTemplatePtr t = EffectTemplate::load(folder_, name);
  // Stored only after the check, so the map holds no null entries and being in it means the
  // template loaded. The three loaders below follow the same rule.
  if (t) effects_[name] = t;
  return t;
}

ModelPtr EffectAssets::model(const std::string& name) {
  if (auto it = models_.find(name); it != models_.end()) return it->second;
  ModelPtr m = Model::load(folder_, name);
  if (m) models_[name] = m;
  return m;
}

TextureRef EffectAssets::texture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  TextureRef t = load_texture(folder_, name);
  if (t) textures_[name] = t;
  return t;
}

ClipRef EffectAssets::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!audio_) return nullptr;
  ClipRef c = audio_->load_resource_clip(folder_, name);
  if (c) clips_[name] = c;
  return c;
}

namespace {
// What one node of a template and its children name, loaded into assets.
void preload_node(const ParamObject& node, EffectAssets& assets, int depth) {
  // Missing fields read as empty records and empty text, so a node without a material or sound
  // simply loads nothing. Results are not used here; the maps in assets keep them.
  const std::string tex = node.get("material").fields().text("texture");
  if (!tex.empty()) assets.texture(tex);
  const std::string clip = node.get("sound").fields().text("clip");
  if (!clip.empty()) assets.clip(clip);
  const std::string model = node.text("model");
  if (!model.empty()) assets.model(model);
  if (depth < 32)
    for (const ParamValue& c : node.get("children").items()) preload_node(c.fields(), assets, depth + 1);
}
}  // namespace

void EffectAssets::preload(const std::string& name) {
  if (EffectTemplatePtr t = effect(name)) preload_node(t->root(), *this, 0);
}

int EffectAssets::preload_folder(const std::string& dir) {
  if (folder_.root().empty() || !ResourceFolder::safe_name(dir)) return 0;
  // The folder's files do not change while the game runs: a folder read
  // once (since the last clear) is not listed and walked again.
  for (const auto& [done, count] : preloaded_)
    if (done == dir) return count;
  std::error_code ec;
  std::vector<std::string> names;
  // The error_code forms do not throw. A missing folder gives no names, and an error part way ends
  // the listing with the names found so far. Subfolders are not entered.
  for (std::filesystem::directory_iterator it(folder_.root() + dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    // The folder is put back in front, so that ef008.json in "efe" is kept as "efe/ef008", the
    // name effect() is asked for.
    if (p.extension() == ".json") names.push_back(dir + "/" + p.stem().string());
  }
  std::sort(names.begin(), names.end());  // the same order on every file system
  int kept = 0;
  for (const std::string& n : names) {
    preload(n);
    // Counts templates that loaded, including ones kept from before; bad files are left out.
    if (effects_.count(n)) ++kept;
  }
  preloaded_.emplace_back(dir, kept);
  return kept;
}

void EffectAssets::clear() {
  // Has to go together with the maps: a folder still listed here would return its old count and
  // load nothing.
  preloaded_.clear();
  effects_.clear();
  models_.clear();
  textures_.clear();
  clips_.clear();
}

}  // namespace plat
