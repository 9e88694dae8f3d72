#pragma once
// The tracks of effect objects: small behaviours carried by the objects of
// an effect template, each animating one thing from the data stored with
// the template (the battle camera, the acting combatant and the target,
// the effect's own parts, its sound, shake, flash and end).
//
// Life of a track: "created" runs while the template is instantiated (it
// reads the spawn context), "first" once before its first step (only when
// switched on), "step" every display frame while switched on, "late" every
// display frame after all steps.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

class gameSystem;

namespace efe {

struct Track {
  virtual ~Track() = default;
  plat::SceneObject* obj = nullptr;   // the object carrying the track
  plat::SceneObject* root = nullptr;  // the effect's root object
  bool enabled = true;
  bool started = false;  // its first operation has run
  virtual const char* kind() const = 0;
  virtual void created(gameSystem& g) { (void)g; }
  virtual void first(gameSystem& g) { (void)g; }
  virtual void step(gameSystem& g, float dt) { (void)g, (void)dt; }
  virtual void late(gameSystem& g, float dt) { (void)g, (void)dt; }
  virtual bool has_late() const { return false; }
  // Takes every value of `fresh`, a track of the same kind as the template
  // makes it, keeping obj and root: a pooled effect's track starts again.
  // Lists of the same length are copied into the room they have.
  virtual void reset_from(const Track& fresh) = 0;
};

// reset_from for a track type T whose values are its members.
#define EFE_TRACK_RESET(T)                                       \
  void reset_from(const Track& fresh) override {                 \
    plat::SceneObject* const o = obj;                            \
    plat::SceneObject* const r = root;                           \
    *this = static_cast<const T&>(fresh);                        \
    obj = o;                                                     \
    root = r;                                                    \
  }

// Clock and key state shared by the keyed tracks.
struct KeyState {
  float act_time = 0;
  int tbl_len = 0;
  std::vector<bool> fset_flg, end_flg;
  void reset(int n) {
    act_time = 0;
    fset_flg.assign(static_cast<size_t>(n), false);
    end_flg.assign(static_cast<size_t>(n), false);
  }
};

// ---- camera tracks

struct CamData {
  std::string PosMode;
  float camPosX = 0, camPosY = 0, camPosZ = 0;
  std::string LookMode;
  float LookPosX = 0, LookPosY = 0, LookPosZ = 0;  // cam_set2: LookAngX, LookAngY, LookAngZ
  float camFov = 20;
  float moveTime = 1;
  float wait = 0;
};
using CamData2 = CamData;

struct cam_set : Track {
  EFE_TRACK_RESET(cam_set)
  bool euler = false;  // cam_set2: the look values are Euler angles
  std::vector<CamData> c_dat;
  plat::SceneObject* now_cam_obj = nullptr;
  glm::vec3 act_ver{0, 0, 0}, tag_ver{0, 0, 0};
  glm::vec3 kp_pos{0, 0, 0};
  glm::quat kp_rot{1, 0, 0, 0};
  float kp_fov = 0;
  glm::vec3 now_pos{0, 0, 0}, now_look_pos{0, 0, 0};
  glm::quat now_rot{1, 0, 0, 0};
  float now_fov = 0;
  KeyState k;
  const char* kind() const override { return euler ? "cam_set2" : "cam_set"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};
struct cam_set2 : cam_set {
  cam_set2() { euler = true; }
};

// ---- actor and target tracks

struct MoveData {
  int mode = 0;
  float x = 0, y = 0, z = 0;
  float wait = 0, time = 0;
};
using TMoveData = MoveData;

struct chr_mov : Track {
  EFE_TRACK_RESET(chr_mov)
  bool target = false;  // tag_mov: drives the target
  std::vector<MoveData> mv_dat;
  plat::SceneObject* kp_act_obj = nullptr;
  glm::vec3 kp_pos{0, 0, 0}, now_pos{0, 0, 0};
  KeyState k;
  const char* kind() const override { return target ? "tag_mov" : "chr_mov"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};
struct tag_mov : chr_mov {
  tag_mov() { target = true; }
};

struct ScaleData {
  float x = 1, y = 1, z = 1;
  float wait = 0, time = 0;
};

struct chr_scale : Track {
  EFE_TRACK_RESET(chr_scale)
  std::vector<ScaleData> sc_dat;
  plat::SceneObject* kp_act_obj = nullptr;
  glm::vec3 kp_scale{1, 1, 1}, now_scale{1, 1, 1};
  KeyState k;
  const char* kind() const override { return "chr_scale"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

struct RotData {
  float x = 0, y = 0, z = 0;
  float angle = 0;
  float time = 0;
  float wait = 0;
};
using TRotData = RotData;

struct chr_rot : Track {
  EFE_TRACK_RESET(chr_rot)
  bool target = false;  // tag_rot
  std::vector<RotData> r_dat;
  plat::SceneObject* kp_act_obj = nullptr;
  glm::quat kp_qua{1, 0, 0, 0}, now_qua{1, 0, 0, 0};
  glm::vec3 kp_pos{0, 0, 0}, now_pos{0, 0, 0}, body_pos{0, 0, 0};
  KeyState k;
  // Steps done by each step-counted key. Wide, so a key asking for more
  // than 255 steps still ends.
  std::vector<int32_t> plus_cnt;
  bool body_pos_get_flg = false;
  std::vector<plat::SceneObject*> trans;
  const char* kind() const override { return target ? "tag_rot" : "chr_rot"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};
struct tag_rot : chr_rot {
  tag_rot() { target = true; }
};

struct MotionData {
  std::string mo_name;
  float fade_time = 0;
  float ply_spd = 1;
  float wait = 0;
};

struct motion : Track {
  EFE_TRACK_RESET(motion)
  std::vector<MotionData> mo_dat;
  plat::SceneObject* kp_act_obj = nullptr;
  std::string kp_motion_name;
  uint8_t kp_act_obj_idx = 0;
  float act_time = 0;
  int tbl_len = 0;
  std::vector<bool> req_flg;
  const char* kind() const override { return "motion"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

// ---- object tracks

struct Move : Track {
  EFE_TRACK_RESET(Move)
  bool second = false;  // Move2: the path is relative to the template's placement
  float wait = 0, moveTime = 2, time2 = 0;
  bool lookFlag = false;
  float xRot = 0, yRot = 0, zRot = 0;
  int drainFlg = 0, worldFlg = 0, bothTagflg = 0;
  glm::vec3 trigger{0, 0, 0}, target{0, 0, 0};
  float plyspd = 1;
  int fast_updat_flg = 0;
  const char* kind() const override { return second ? "Move2" : "Move"; }
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};
struct Move2 : Move {
  Move2() { second = true; }
};

struct LookAt : Track {
  EFE_TRACK_RESET(LookAt)
  float fast_angle = 0;
  glm::vec3 trigger{0, 0, 0};
  const char* kind() const override { return "LookAt"; }
  void step(gameSystem& g, float dt) override;
};

struct ObjStalker : Track {
  EFE_TRACK_RESET(ObjStalker)
  plat::SceneObject* tag_obj = nullptr;
  const char* kind() const override { return "ObjStalker"; }
  void step(gameSystem& g, float dt) override;
};

struct EFE_ParticleAction : Track {
  EFE_TRACK_RESET(EFE_ParticleAction)
  glm::vec3 setRot{0, 0, 0};
  bool randomFlg = false, rotOffFlg = false, moveOnFlg = false, moveRndFlg = false;
  glm::vec3 spdVec3{0, 0, 0};
  float speed = 5;
  const char* kind() const override { return "EFE_ParticleAction"; }
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

struct SM_randomPosition : Track {
  EFE_TRACK_RESET(SM_randomPosition)
  float PositionMaxX = 0, PositionMaxY = 0, PositionMaxZ = 0;
  const char* kind() const override { return "SM_randomPosition"; }
  void first(gameSystem& g) override;
};

struct EFE_MeshAnime : Track {
  EFE_TRACK_RESET(EFE_MeshAnime)
  bool onceFlg = false, offsetAnimeYFlg = false;
  plat::MaterialRef thisMaterial;
  float offsetSpd = 1, animeSpeed = 30;
  int uvX = 1, uvY = 1;
  glm::vec2 initOffset{0, 0};
  float delay = 0, delayBck = 0, timer = 0;
  const char* kind() const override { return "EFE_MeshAnime"; }
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

struct ColSet {
  int r = 255, g = 255, b = 255, a = 255;
  float time = 0, wait = 0;
};

struct col_set : Track {
  EFE_TRACK_RESET(col_set)
  std::vector<ColSet> c_set;
  std::vector<plat::MeshRenderer*> ren;
  // Per key, per renderer, per material: the colour at the key's start.
  std::vector<std::vector<std::vector<plat::Color>>> kp_col;
  int r_len = 0;
  KeyState k;
  const char* kind() const override { return "col_set"; }
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

// The part followers: pin the object to a named part of the acting
// combatant's model.
struct parts_stalker : Track {
  EFE_TRACK_RESET(parts_stalker)
  enum class Variant { PosMov, Stalker, Stalker2, Stalker3, StalkerMov };
  Variant variant = Variant::Stalker;
  std::string parts_name;
  Move* ms = nullptr;
  plat::SceneObject* stalker_obj = nullptr;
  glm::vec3 mov_pos{0, 0, 0};
  const char* kind() const override;
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
  void attach(gameSystem& g, plat::SceneObject* model);
};

struct DebDat : Track {
  EFE_TRACK_RESET(DebDat)
  std::vector<int> int_dat;
  std::vector<float> float_dat;
  const char* kind() const override { return "DebDat"; }
};

// ---- sound, shake, flash and lifetime

struct SeWait : Track {
  EFE_TRACK_RESET(SeWait)
  std::vector<float> wait;
  float pro_wait = 99;
  float set_vol = 1;
  float plyspd = 1;
  const char* kind() const override { return "SeWait"; }
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
  void run(gameSystem& g);
};

struct shake : Track {
  EFE_TRACK_RESET(shake)
  float shake_time = 0, shake_wait = 0;
  bool shake_dat_set_flg = false, shake_dat_end_set_flg = false;
  float act_time = 0;
  const char* kind() const override { return "shake"; }
  void created(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

struct star2 : Track {
  EFE_TRACK_RESET(star2)
  plat::SceneObject* ps = nullptr;   // objects whose particle system is meant
  plat::SceneObject* ps2 = nullptr;
  std::array<plat::SceneObject*, 3> psf{};
  int pr_id = 0;
  float e_delay = 0, now_time = 0, d_time = 0, e_size = 1;
  bool shake_dat_set_flg = false;
  std::array<bool, 3> flush_dat_set_flg{};
  uint8_t non_mov_time_cnt = 0;
  bool t_render_flg = false;
  // The count the effect's request was charged to (0 req_efe_idx, 1
  // req_efe_idx2, -1 none), given back when the effect ends.
  int charge = 0;
  const char* kind() const override { return "star2"; }
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void late(gameSystem& g, float dt) override;
  bool has_late() const override { return true; }
  void flash_chk(gameSystem& g);
  void shake_chk(gameSystem& g);
};

// star (the touch sparkle), star3 and star4 (counted in req_efe_idx2).
struct star : Track {
  EFE_TRACK_RESET(star)
  enum class Variant { Touch, Star3, Star4 };
  Variant variant = Variant::Touch;
  plat::SceneObject* ps = nullptr;
  int charge = 0;  // as star2's
  const char* kind() const override;
  void created(gameSystem& g) override;
  void first(gameSystem& g) override;
  void step(gameSystem& g, float dt) override;
};

// A track of the given kind with its default values, or nullptr for a kind
// no code knows.
std::unique_ptr<Track> make_track(const std::string& kind);

}  // namespace efe
