#include "render/objects3d.h"

#include <algorithm>
#include <cctype>

#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tables/feature_tables.h"
#include "tables/item_tables.h"

namespace {

// A cache name that equals no file name.
const std::string kNoName(1, '\0');

}  // namespace

Objects3D::Objects3D(gameSystem& g) : g(g) {
  released_models.reserve(kKeptModels);
  // Room for every slot's instance and the spares, so that keeping and
  // taking back an instance grows no list.
  model_live_.reserve(kObjSlots);
  model_spares_.reserve(kSpareInstances);
}

plat::SceneObject* Objects3D::cobj(int no) const {
  if (no < 0 || no >= kObjSlots) return nullptr;
  return cobj_data_obj[static_cast<size_t>(no)];
}

// ---- deletion ---------------------------------------------------------------------

void Objects3D::deleteModelObject(int no, int mode) {
  DriverWork& d = g.gsys;
  if (mode == 0) {
    if (no < 0 || no >= kTemplateSlots || !gobj3d_tbl[static_cast<size_t>(no)]) return;
    keep_released_model(std::move(gobj3d_tbl[static_cast<size_t>(no)]));
    d.res_unload_req_flg = 1;
    cobj_data_del_flg[static_cast<size_t>(no)] = false;
    keep_read_fbx_name[static_cast<size_t>(no)] = kNoName;
    cobj_ply_motion_name[static_cast<size_t>(no)].clear();
    return;
  }
  if (mode == 1) {
    if (!g.render.texture_at(no)) return;
    g.render.deleteTexture2(no);
    d.res_unload_req_flg = 1;
    g.render.cobj_tex_del_flg[static_cast<size_t>(no)] = false;
    g.render.keep_read_tex_name[static_cast<size_t>(no)].clear();
    return;
  }
  if (mode != -1) return;

  efe_auto_frame();
  bool emptied = false;
  for (int i = kModelTexFirst; i <= kModelTexLast; ++i) {
    const auto s = static_cast<size_t>(i);
    if (!g.render.cobj_tex_del_flg[s]) continue;
    if (g.render.texture_at(i)) {
      g.render.deleteTexture2(i);
      emptied = true;
    }
    g.render.cobj_tex_del_flg[s] = false;
    g.render.keep_read_tex_name[s].clear();
  }
  for (int i = 0; i < kTemplateSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    if (!cobj_data_del_flg[s]) continue;
    if (gobj3d_tbl[s]) emptied = true;
    keep_released_model(std::move(gobj3d_tbl[s]));
    if (plat::SceneObject* o = cobj_data_obj[s]) {
      efe_obj_destroy(o);
      emptied = true;
    }
    cobj_data_obj[s] = nullptr;
    cobj_data_del_flg[s] = false;
    keep_read_fbx_name[s] = kNoName;
    cobj_ply_motion_name[s].clear();
  }
  if (emptied) {
    d.res_unload_req_flg = 1;
    emy_tex_png_flg = false;
  }
}

void Objects3D::deleteModelObjectRec(int no) {
  if (cobj(no)) cobj_data_del_flg[static_cast<size_t>(no)] = true;
}

void Objects3D::deleteTexRec(int no) {
  if (no >= 0 && g.render.texture_at(no)) g.render.cobj_tex_del_flg[static_cast<size_t>(no)] = true;
}

void Objects3D::keep_read_tex_name_reset() {
  for (auto& s : g.render.keep_read_tex_name) s.clear();
}

void Objects3D::obj_del_flg_ini() {
  for (int i = 0; i < 35; ++i) cobj_data_del_flg[static_cast<size_t>(i)] = false;
  g.render.cobj_tex_del_flg.fill(false);
  btl_release_tex_flg = btl_release_tex_flg2 = game_btl_flg = false;
}

// ---- loading ----------------------------------------------------------------------

void Objects3D::makeModelObject(int no, const std::string& name) {
  if (no < 0 || no >= kTemplateSlots) {
    plat::log_once("model-slot:" + std::to_string(no), "model \"" + name + "\": template slot " +
                                                          std::to_string(no) + " does not exist (0..68)");
    return;
  }
  deleteModelObject(no, 0);
  auto& slot = gobj3d_tbl[static_cast<size_t>(no)];
  slot = take_released_model(name);
  if (!slot) slot = efe::host::load_model(g, name);
}

std::shared_ptr<ModelTemplate> Objects3D::take_released_model(const std::string& name) {
  for (auto it = released_models.begin(); it != released_models.end(); ++it) {
    if ((*it)->name != name) continue;
    std::shared_ptr<ModelTemplate> t = std::move(*it);
    released_models.erase(it);
    return t;
  }
  return nullptr;
}

void Objects3D::keep_released_model(std::shared_ptr<ModelTemplate> t) {
  if (!t) return;
  // One kept template per name: an older one of the same name goes.
  take_released_model(t->name);
  if (released_models.size() >= kKeptModels) {
    model_spares_drop(released_models.front()->model);
    released_models.erase(released_models.begin());
  }
  released_models.push_back(std::move(t));
}

// ---- spare model instances ---------------------------------------------------------

plat::SceneObject* Objects3D::model_instance(const ModelTemplate& t) {
  if (!t.model) return nullptr;
  plat::Scene& scene = g.platform.scene();
  for (size_t i = model_spares_.size(); i-- > 0;) {
    if (model_spares_[i].model != t.model) continue;
    ModelInstance e = std::move(model_spares_[i]);
    model_spares_.erase(model_spares_.begin() + static_cast<std::ptrdiff_t>(i));
    // Back into the scene in the order a new instance's objects take.
    scene.restore(e.kept);
    plat::SceneObject* root = e.made.front();
    if (t.model->reset(e.made)) {
      model_live_.push_back(std::move(e));
      return root;
    }
    // Changed out of its model's shape: made anew.
    scene.destroy(root);
    break;
  }
  ModelInstance e;
  e.model = t.model;
  plat::SceneObject* root = t.model->instantiate(scene, e.made);
  // Room to wait among the spares, so that letting it go (in a frame that
  // hands a battle back) allocates nothing.
  e.kept.reserve(e.made.size());
  model_live_.push_back(std::move(e));
  return root;
}

bool Objects3D::model_spare(plat::SceneObject* obj) {
  const auto find = [&]() -> ModelInstance* {
    for (ModelInstance& e : model_live_)
      if (e.made.front() == obj) return &e;
    return nullptr;
  };
  if (!find()) return false;
  // What other hands hung under the instance (a shadow on its node, an
  // effect) goes its own way first: a model instance among the spares
  // itself, anything else destroyed, as it would have been with the tree.
  for (;;) {
    const ModelInstance* e = find();
    if (!e) return false;
    plat::SceneObject* foreign = nullptr;
    for (const plat::SceneObject* o : e->made) {
      for (plat::SceneObject* c : o->children)
        if (std::find(e->made.begin(), e->made.end(), c) == e->made.end()) {
          foreign = c;
          break;
        }
      if (foreign) break;
    }
    if (!foreign) break;
    for (plat::SceneObject*& s : cobj_data_obj)
      if (s == foreign) s = nullptr;
    g.platform.scene().set_parent(foreign, nullptr);
    efe_obj_destroy(foreign);
  }
  ModelInstance* e = find();
  plat::Scene& scene = g.platform.scene();
  if (!e || !scene.retire(obj, e->kept)) return false;
  // Out of the scene as of now, for the effect frame that may be running.
  efe_gone_.assign(e->made.begin(), e->made.end());
  std::sort(efe_gone_.begin(), efe_gone_.end(), std::less<>());
  std::erase_if(efe_live_, [this](const plat::SceneObject* o) {
    return std::binary_search(efe_gone_.begin(), efe_gone_.end(), o, std::less<>());
  });
  for (plat::SceneObject*& s : cobj_data_obj)
    if (s == obj) s = nullptr;
  // The pictures it wore go back to their slots: a spare holds no texture
  // alive (its next use dresses it again).
  for (plat::SceneObject* o : e->made)
    if (o->renderer)
      for (plat::MaterialRef& m : o->renderer->materials)
        if (m) m->texture = nullptr;
  if (model_spares_.size() >= kSpareInstances) model_spares_.erase(model_spares_.begin());
  model_spares_.push_back(std::move(*e));
  model_live_.erase(model_live_.begin() + (e - model_live_.data()));
  return true;
}

void Objects3D::model_forget_gone() {
  // An instance that lost any of its objects can no longer be made new.
  std::erase_if(model_live_, [this](const ModelInstance& e) {
    for (const plat::SceneObject* o : e.made)
      if (std::binary_search(efe_gone_.begin(), efe_gone_.end(), o, std::less<>())) return true;
    return false;
  });
}

void Objects3D::model_spares_drop(const plat::ModelPtr& m) {
  std::erase_if(model_spares_, [&m](const ModelInstance& e) { return e.model == m; });
}

int Objects3D::fbx_read_chk(const std::string& fname) const {
  const auto& names = keep_read_fbx_name;
  for (int i = 0; i < kObjSlots; ++i) {
    const std::string& n = names[static_cast<size_t>(i)];
    // An entry never filled is empty; like the cleared entry it names no file.
    if (!n.empty() && n == fname) return i;
  }
  return -1;
}

void Objects3D::fbx_data_read(int obj_idx, const std::string& fname) {
  if (obj_idx < 0 || obj_idx >= kObjSlots) {
    plat::log_once("model-slot:" + std::to_string(obj_idx),
                   "model \"" + fname + "\": object slot " + std::to_string(obj_idx) + " does not exist (0..137)");
    return;
  }
  int idx = fbx_read_chk(fname);
  if (idx == -1) {
    // Only template slots 0..68 exist: a slot above them takes a model that
    // is loaded already, never a new one.
    if (obj_idx >= kTemplateSlots) {
      plat::log_once("model-slot-high:" + fname, "model \"" + fname + "\" is not loaded yet and object slot " +
                                                     std::to_string(obj_idx) + " has no template slot; not placed");
    } else {
      makeModelObject(obj_idx, fname);
      if (gobj3d_tbl[static_cast<size_t>(obj_idx)]) keep_read_fbx_name[static_cast<size_t>(obj_idx)] = fname;
      idx = obj_idx;
    }
  }
  if (idx >= 0 && idx < kTemplateSlots) {
    if (const auto& t = gobj3d_tbl[static_cast<size_t>(idx)]) {
      // The slot's new instance takes the place of the one it held (a
      // battle loads its party again into the slots the last one used):
      // the old one leaves the scene with its pieces.
      release_instance(obj_idx);
      cobj_data_obj[static_cast<size_t>(obj_idx)] = model_instance(*t);
    }
  }
  const auto s = static_cast<size_t>(obj_idx);
  cobj_data_del_flg[s] = false;
  cobj_ani_tim[s] = cobj_ani_st[s] = cobj_ani_stop[s] = 0;
  cobj_ani_loop_flg[s] = false;
}

void Objects3D::release_instance(int obj_idx) {
  plat::SceneObject*& held = cobj_data_obj[static_cast<size_t>(obj_idx)];
  if (!held) return;
  if (efe_obj_alive(held)) {
    // A slot whose object hangs under this one (a shadow on its node) goes
    // with it.
    held->hierarchy_into(model_objs_);
    for (plat::SceneObject*& o : cobj_data_obj)
      if (o && &o != &held && std::find(model_objs_.begin(), model_objs_.end(), o) != model_objs_.end()) o = nullptr;
    efe_obj_destroy(held);
  }
  held = nullptr;
}

void Objects3D::obj_parent_set(int chr_obj_idx, int wep_obj_idx, const std::string& pname) {
  plat::SceneObject* chr = cobj(chr_obj_idx);
  plat::SceneObject* wep = cobj(wep_obj_idx);
  if (!chr || !wep) return;
  plat::SceneObject* node = efe::host::find_in_hierarchy(chr, pname);
  if (!node || node == wep) return;
  g.platform.scene().set_parent(wep, node);
  // The attached piece takes its node's orientation (an all-zero rotation
  // is no rotation; the identity stands for it).
  efe::host::set_world_rotation(wep, glm::quat(1, 0, 0, 0));
  wep->transform.position = glm::vec3(0, 0, 0);
  wep->transform.scale = glm::vec3(1, 1, 1);
}

// ---- materials --------------------------------------------------------------------

int Objects3D::tex_name_to_no(const std::string& name) {
  std::string n = name.substr(0, name.find(' '));
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<const char*, 4> kSuffix{"", "w", "a", "h"};
  static constexpr std::array<int, 4> kBase{100, 114, 119, 124};
  for (int c = 0; c < 4; ++c)
    for (size_t k = 0; k < kSuffix.size(); ++k)
      if (n == "cha_0" + std::to_string(c) + kSuffix[k]) return kBase[k] + c;
  return -1;
}

void Objects3D::set_material(int cobj_num, int tex_num, int dblend, int flg, int reset_mode) {
  (void)dblend, (void)flg, (void)reset_mode;
  plat::SceneObject* o = cobj(cobj_num);
  if (!o) return;
  o->hierarchy_into(model_objs_);
  for (plat::SceneObject* n : model_objs_) {
    if (!n->renderer) continue;
    for (plat::MaterialRef& m : n->renderer->materials) {
      if (!m) continue;
      const int t = tex_num == -2 ? tex_name_to_no(efe::host::material_name(*m)) : tex_num;
      if (t == -1 && tex_num == -2) continue;
      // Instances own their materials; the texture is shared with the slot,
      // so a later release of the slot leaves the model dressed.
      m->texture = g.render.texture_at(t);
    }
  }
}

// ---- party models -----------------------------------------------------------------

// The picture worn when the armour's or head piece's own picture is missing.
std::string Objects3D::amr_tex_fallback(int amr) {
  return ItemTables::chr_armour_tex_name(amr) == "cha/a99p0" ? std::string() : std::string("cha/a00p0");
}
std::string Objects3D::hed_tex_fallback(int hed) {
  return ItemTables::chr_head_tex_name(hed) == "cha/h99p0" ? std::string() : std::string("cha/h00p0");
}

void Objects3D::makeTexture_png_sub(int obj_idx, int tex_idx, const std::string& tex_name, int dblend, int flg,
                                    int reset_mode) {
  auto& names = g.render.keep_read_tex_name;
  for (int t = 0; t < static_cast<int>(names.size()); ++t) {
    if (!names[static_cast<size_t>(t)].empty() && names[static_cast<size_t>(t)] == tex_name) {
      set_material(obj_idx, t, dblend, flg, reset_mode);
      return;
    }
  }
  if (tex_idx < 0 || tex_idx >= static_cast<int>(names.size())) return;
  // Only a picture that loaded is remembered; a failed one is tried again
  // by the next model that asks for it.
  if (g.render.makeTexture_png(tex_idx, tex_name, 0) != -1) names[static_cast<size_t>(tex_idx)] = tex_name;
  else names[static_cast<size_t>(tex_idx)].clear();
  set_material(obj_idx, tex_idx, dblend, flg, reset_mode);
}

// Loads picture name into slot, or the fallback picture when that one is missing.
bool Objects3D::tex_load_piece(int slot, const std::string& name, const std::string& fallback) {
  int r = g.render.makeTexture_png(slot, name, 0);
  if (r == -1 && !fallback.empty() && fallback != name) r = g.render.makeTexture_png(slot, fallback, 0);
  if (r != -1) g.render.cobj_tex_del_flg[static_cast<size_t>(slot)] = false;
  return r != -1;
}

namespace {
bool party_chr_ok(int chr, const char* what) {
  // Texture slots chr + 124 must stay within the model textures (100..137).
  if (chr >= 0 && chr <= 13) return true;
  plat::log_once(std::string("party-model:") + what + std::to_string(chr),
                 std::string(what) + ": character " + std::to_string(chr) + " has no model slots; nothing loaded");
  return false;
}
}  // namespace

void Objects3D::soubi_chr_img_get(GameLib& gl, int idx, float scalex, float scaley, float scalez, int wep, int amr,
                                  int ace, int hed) {
  (void)ace;
  const int n = (idx >= 0 && hensu::kPartyOrder + idx < static_cast<int>(gl.scr_hensu.size()))
                    ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)]
                    : -1;
  if (n == -1 || !party_chr_ok(n, "soubi_chr_img_get")) {
    g.gsys.res_unload_req_flg = 1;
    return;
  }
  const std::string c = std::to_string(n);
  fbx_data_read(n, "cha/cha0" + c);
  if (cobj(n)) M_postScale(n, scalex, scaley, scalez);
  tex_load_piece(n + 100, ItemTables::chr_body_tex_name(n, amr, hed), "");
  tex_load_piece(n + 114, ItemTables::chr_wep_tex_name(n, wep), "cha/w0" + c + "p0");
  tex_load_piece(n + 119, ItemTables::chr_armour_tex_name(amr), amr_tex_fallback(amr));
  tex_load_piece(n + 124, ItemTables::chr_head_tex_name(hed), hed_tex_fallback(hed));
  set_material(n, -2, 0, 1, 0);
  g.gsys.res_unload_req_flg = 1;
}

void Objects3D::SetTexture(GameLib& gl, int chr) {
  if (!party_chr_ok(chr, "SetTexture")) return;
  deleteTexRec(chr + 114);
  deleteTexRec(chr + 124);
  deleteTexRec(chr + 119);
  deleteTexRec(chr + 100);
  keep_read_tex_name_reset();
  g.gsys.res_unload_req_flg = 1;
  const std::string c = std::to_string(chr);
  tex_load_piece(chr + 100, ItemTables::chr_body_tex_name(chr, gl.equ_amr, gl.equ_hed), "");
  tex_load_piece(chr + 114, ItemTables::chr_wep_tex_name(chr, gl.equ_wep), "cha/w0" + c + "p0");
  tex_load_piece(chr + 124, ItemTables::chr_head_tex_name(gl.equ_hed), hed_tex_fallback(gl.equ_hed));
  tex_load_piece(chr + 119, ItemTables::chr_armour_tex_name(gl.equ_amr), amr_tex_fallback(gl.equ_amr));
  set_material(chr, -2, 0, 1, 1);
}

void Objects3D::soubi_chr_img_del(GameLib& gl, int chr) {
  (void)gl;
  if (!party_chr_ok(chr, "soubi_chr_img_del")) return;
  deleteModelObjectRec(chr);
  deleteTexRec(chr + 100);
  deleteTexRec(chr + 114);
  deleteTexRec(chr + 119);
  deleteTexRec(chr + 124);
  keep_read_tex_name_reset();
  g.gsys.res_unload_req_flg = 1;
}

int Objects3D::hanten_emy_chk(int model_no) const {
  return FeatureTables::hanten_emy_chk(model_no);
}
