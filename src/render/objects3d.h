#pragma once
// 3D objects: the numbered model and texture slots with their name cache and
// deferred deletion (objects3d.cpp), the 3D views between 2D layers, the
// camera and the per-slot setters (views3d.cpp), and the effect objects:
// the spawner, the running effects and their tracks (effect_*.cpp).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/effect_template.h"
#include "platform/model.h"
#include "platform/scene.h"
#include "render/effect_tracks.h"

class gameSystem;
struct GameLib;

namespace plat {
class EffectAssets;
}

// A loaded model template: what a model slot is instantiated from.
struct ModelTemplate {
  std::string name;
  plat::ModelPtr model;
};

class Objects3D {
 public:
  static constexpr int kObjSlots = 138;
  static constexpr int kTemplateSlots = 69;
  static constexpr int kModelTexFirst = 100, kModelTexLast = 137;
  static constexpr int kHiddenLayer = 20;

  explicit Objects3D(gameSystem& g);

  // ---- slot state of the game object
  std::array<bool, kObjSlots> cobj_data_del_flg{};
  std::array<int16_t, kObjSlots> cobj_ani_tim{}, cobj_ani_st{}, cobj_ani_ed{}, cobj_ani_stop{};
  std::array<bool, kObjSlots> cobj_ani_loop_flg{};

  // ---- model templates and their instances by slot
  std::array<std::shared_ptr<ModelTemplate>, kTemplateSlots> gobj3d_tbl{};
  std::array<plat::SceneObject*, kObjSlots> cobj_data_obj{};
  std::array<std::string, kObjSlots> cobj_ply_motion_name{};
  std::array<std::string, kObjSlots> keep_read_fbx_name{};
  // Templates let go of by their slots, the latest last: a model read again
  // (a battle's party and monsters, each battle) takes its template from
  // here instead of parsing its file again. At most kKeptModels; the
  // oldest goes first.
  static constexpr size_t kKeptModels = 32;
  std::vector<std::shared_ptr<ModelTemplate>> released_models;
  bool btl_release_tex_flg = false, btl_release_tex_flg2 = false, game_btl_flg = false, emy_tex_png_flg = false;

  // ---- camera shake and screen flash
  bool cam_shake_flg = false;
  int32_t cam_shake_time = 0, cam_shake_time2 = 0, cam_shake_set_id = -1;
  std::array<bool, 3> cam_flush_flg{};
  std::array<uint8_t, 3> cam_flush_num{}, cam_flush_tim{};
  std::array<plat::Color, 3> cam_flush_col{};

  // ---- battle camera pose (the battle frame places the 3D camera from it)
  glm::vec3 _cam{0, 0, 0};
  glm::quat _rot{1, 0, 0, 0};
  float field_of_view = 20.f;
  glm::vec3 def_cam_pos{0, 0, 0};
  glm::quat def_cam_rot{1, 0, 0, 0};
  plat::SceneObject* gcam_kp = nullptr;

  // ---- spawn context of the next effect
  float req_efe_delay = 0, req_efe_speed = 1, req_efe_size = 1;
  int32_t req_efe_idx = 0, req_efe_idx2 = 0;
  plat::SceneObject* now_act_ply_obj = nullptr;
  uint8_t now_act_ply_obj_idx = 0;
  glm::vec3 now_act_ply_pos{0, 0, 0}, now_act_ply_scale{1, 1, 1};
  std::string now_ply_motion_name;
  plat::SceneObject* now_tag_obj = nullptr;
  glm::vec3 now_tag_pos{0, 0, 0};
  std::string del_motion_name;

  // ---- model slots
  void deleteModelObject(int no, int mode);
  void makeModelObject(int no, const std::string& name);
  // Keeps a template a slot let go of among released_models (the slot's
  // pointer is left empty by the move).
  void keep_released_model(std::shared_ptr<ModelTemplate> t);
  // The kept template of this name, taken out of released_models; null
  // when none is kept.
  std::shared_ptr<ModelTemplate> take_released_model(const std::string& name);
  int fbx_read_chk(const std::string& fname) const;
  void fbx_data_read(int obj_idx, const std::string& fname);
  // Takes object slot obj_idx's instance out of the scene (with the slots
  // of the objects under it) and empties the slot.
  void release_instance(int obj_idx);
  // A model instance in the scene, made from t's model: a spare one of
  // that model given its first state again when one waits (nothing read,
  // nothing allocated), else a new one. Null when t has no model.
  plat::SceneObject* model_instance(const ModelTemplate& t);
  // Model instances taken out of the scene whole, waiting for their
  // model's next use (at most kSpareInstances; the oldest goes first).
  static constexpr size_t kSpareInstances = 32;
  size_t model_spare_count() const { return model_spares_.size(); }
  void obj_parent_set(int chr_obj_idx, int wep_obj_idx, const std::string& pname);
  static int tex_name_to_no(const std::string& name);
  void set_material(int cobj_num, int tex_num, int dblend, int flg, int reset_mode);
  void deleteModelObjectRec(int no);
  void deleteTexRec(int no);
  void keep_read_tex_name_reset();
  void obj_del_flg_ini();
  void soubi_chr_img_get(GameLib& gl, int idx, float scalex, float scaley, float scalez, int wep, int amr, int ace,
                         int hed);
  void SetTexture(GameLib& gl, int chr);
  void soubi_chr_img_del(GameLib& gl, int chr);
  int hanten_emy_chk(int model_no) const;
  void btl_animation_gobj_set(int chr_idx) { (void)chr_idx; }
  // The instance in object slot no, or nullptr (empty slot, number outside the table).
  plat::SceneObject* cobj(int no) const;
  // The picture worn when an armour's or head piece's own picture is missing.
  static std::string amr_tex_fallback(int amr);
  static std::string hed_tex_fallback(int hed);
  // Gives model slot obj_idx the picture tex_name, loading it into texture
  // slot tex_idx unless a slot holds that name already.
  void makeTexture_png_sub(int obj_idx, int tex_idx, const std::string& tex_name, int dblend, int flg,
                           int reset_mode);

  // ---- 3D views
  void g3d_req_init(float x, float y, float w, float h, float c_near, float c_far);
  void g3d_camera_init(float x, float y, float w, float h, float c_near, float c_far);
  void draw3d_start(float x, float y, float w, float h);
  void draw3d_start_sub(float x, float y, float w, float h, float c_near, float c_far);
  void draw3d_end();
  void g3d_init() {}
  void draw3d_camera2(glm::vec3 cam, glm::quat rot, glm::vec3 up, float fov);
  void draw3d_camera(glm::vec3 cam, glm::vec3 look, glm::vec3 up);
  void draw3d_camera(const glm::mat4& mat);
  glm::vec3 draw3d_camera_pos_get() const;
  glm::quat draw3d_camera_rot_get() const;
  glm::vec3 shake_cam_chk(glm::vec3 v);
  void cam_aspect_chk();
  void g3d_req(plat::SceneObject* gobj);
  void g3d_del_req(plat::SceneObject* gobj);
  void M_postScale(int cobj_num, float x, float y, float z);
  void M_postTranslate2(int cobj_num, float x, float y, float z);
  void M_postRotate(int cobj_num, float x, float y, float z);
  void g3d_col_set(int gobj_idx, plat::Color col);
  void g3d_col_set2(int gobj_idx, plat::Color col, const std::string& ren_name);
  static void g3d_col_set_sub(plat::SceneObject* obj, plat::Color col);
  static void g3d_col_set_sub2(plat::SceneObject* obj, plat::Color col, const std::string& ren_name);
  void g3d_animation(plat::SceneObject* gobj, float time, bool loop);
  void M_animate2(int cobj_num);
  // 3D-space requests on the current layer (named apart from the 2D ones
  // of the same shape). A layer's corners are x and y at their run's depth:
  // the corners' z is not kept.
  static void set_vert3(std::array<glm::vec3, 4>& vert, float x0, float y0, float z0, float x1, float y1, float z1,
                        float x2, float y2, float z2, float x3, float y3, float z3);
  void fillRect3(glm::vec3 ver0, glm::vec3 ver1, glm::vec3 ver2, glm::vec3 ver3, int flg, plat::Color col0,
                 plat::Color col1, plat::Color col2, plat::Color col3);
  void fillTriangle3(glm::vec3 ver0, glm::vec3 ver1, glm::vec3 ver2, int flg, plat::Color col0, plat::Color col1,
                     plat::Color col2);
  void drawLine3(glm::vec3 ver0, glm::vec3 ver1, plat::Color col0, plat::Color col1, float h);
  // Viewport point (0..1, origin bottom-left, z = distance along the view)
  // of a world point on the current 3D camera, and back.
  glm::vec3 world_to_viewport(glm::vec3 p) const;
  glm::vec3 viewport_to_world(glm::vec3 v) const;

  // ---- effects
  // ParticleScript2.make_particle2: spawns effect template fname.
  void make_particle2(const std::string& fname, float x, float y, float z, float sx, float sy, float sz, float rot_y,
                      float x_vec, glm::vec3 tag, glm::vec3 tag2, float vol, const std::string& par_name, int mode,
                      bool mo_flg);
  // The effect request: effect number no (template "efe/ef" and no in at
  // least three digits) with its spawn delay (seconds), speed 1 and size,
  // at the sound-effect volume of the system record.
  void efe_particle_spawn(int no, float x, float y, float z, float rot_y, float x_vec, float size, float wait,
                          glm::vec3 tag, glm::vec3 tag2, const std::string& par_name, int mode, bool mo_flg);
  // Removes every running effect whose object bears name (with its
  // children and tracks); the number removed.
  int efe_obj_destroy_named(std::string_view name);
  // ParticleScript.make_particle: the touch sparkle (template particle_name).
  void make_particle(float x, float y);
  std::string particle_name = "efe/touch";
  // One display frame of dt seconds for the 3D scene: the tracks' first
  // operations and steps, the engine's scene update (clips, particles,
  // trails, delayed sounds), then the late steps. The sweep at the start of
  // a pass runs it once per display frame (by the platform clock).
  void efe_obj_frame(float dt);
  // Removes an object (with its children and the effect tracks they carry)
  // at once, or at the end of the running effect frame.
  void efe_obj_destroy(plat::SceneObject* obj);
  void efe_obj_destroy_later(plat::SceneObject* obj);
  // True while obj is in the scene (as of the start of the effect frame).
  bool efe_obj_alive(const plat::SceneObject* obj) const;
  // The counter that a template which cannot be loaded gives back: 0
  // req_efe_idx (the default), 1 req_efe_idx2, -1 none (uncounted effects).
  int req_efe_cnt_mode = 0;
  // Running effect objects (roots).
  std::vector<plat::SceneObject*> efe_obj_list() const;
  // Their number, and the last one started (nullptr when none runs),
  // without making the list.
  size_t efe_obj_count() const { return efe_objs_.size(); }
  plat::SceneObject* efe_obj_last() const { return efe_objs_.empty() ? nullptr : efe_objs_.back().root; }
  // Whether a running effect's object carries a track of one of the kinds.
  bool efe_has_track(const plat::SceneObject* obj, std::initializer_list<std::string_view> kinds) const;
  // The tracks of a running effect's object, for inspection.
  std::vector<efe::Track*> efe_tracks_of(const plat::SceneObject* obj) const;
  // The effect templates and what they refer to, loaded once by name.
  plat::EffectAssets& efe_assets();
  // While a battle loads: every template of the folder dir ("efe") with
  // what it names, and a spare effect of each one not yet spared, so that
  // the battle's frames make their effects without loading or allocating.
  // The number of templates kept.
  int efe_preload(const std::string& dir);
  // Spare effects waiting for their template's next use.
  size_t efe_spare_count() const { return efe_spares_.size(); }
  // Row (0..44) of the monster offsets of chr_mov keys with modes 1 and 2.
  static glm::vec3 efe_mon_ofs(int row);

 private:
  gameSystem& g;
  struct RunningEffect {
    plat::SceneObject* root = nullptr;
    std::vector<std::unique_ptr<efe::Track>> tracks;
    // Of an effect whose template can reset its tree: the template, the
    // tracks as it makes them (what the running ones go back to when the
    // effect is used again) and, while the effect waits among the spares,
    // its objects taken out of the scene.
    plat::EffectTemplatePtr tmpl;
    std::vector<std::unique_ptr<efe::Track>> fresh;
    std::vector<std::unique_ptr<plat::SceneObject>> kept;
  };
  std::vector<RunningEffect> efe_objs_;
  // A model instance made by model_instance(): its model and its objects as
  // the model listed them (root first); while it waits among the spares,
  // its objects taken out of the scene.
  struct ModelInstance {
    plat::ModelPtr model;
    std::vector<plat::SceneObject*> made;
    std::vector<std::unique_ptr<plat::SceneObject>> kept;
  };
  std::vector<ModelInstance> model_live_, model_spares_;
  // Called by efe_obj_destroy for the object going: true when it was a
  // model instance's root, now kept among the spares (the objects other
  // hands hung under it destroyed or kept apart first).
  bool model_spare(plat::SceneObject* obj);
  // Forgets the instances whose roots are among the objects going.
  void model_forget_gone();
  // Drops the spares of a model whose template is let go for good.
  void model_spares_drop(const plat::ModelPtr& m);
  // Ended effects kept whole for their template's next use: making an
  // effect from a spare allocates nothing.
  std::vector<RunningEffect> efe_spares_;
  // The effect named, from a spare of its template or built new; false
  // when no such template loads.
  bool efe_make(const std::string& name, RunningEffect& e);
  // A new effect of template t (its tracks made, not created).
  bool efe_build(const plat::EffectTemplatePtr& t, RunningEffect& e);
  std::shared_ptr<plat::EffectAssets> efe_assets_;
  std::vector<plat::SceneObject*> efe_doomed_;
  // Kept between frames so that a sweep and a destroy allocate nothing.
  std::vector<plat::SceneObject*> efe_sweeping_;
  std::vector<const plat::SceneObject*> efe_gone_;
  // A model's objects, refilled in place where a slot's model is dressed
  // or let go (a battle's opening does both for each of its models).
  std::vector<plat::SceneObject*> model_objs_;
  // The scene's objects while the effects step, sorted (refilled in place
  // each frame: the frame loop allocates nothing).
  std::vector<const plat::SceneObject*> efe_live_;
  bool efe_in_frame_ = false;
  void efe_live_refresh();
  bool efe_live(const plat::SceneObject* obj) const;
  double efe_last_clock_ = -1;
  void efe_auto_frame();
  void efe_sweep();
  bool tex_load_piece(int slot, const std::string& name, const std::string& fallback);
};
