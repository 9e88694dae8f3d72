// Camera, actor and target tracks of effect objects: keyed tracks that all
// share one clock rule. A key runs from its wait (seconds on the track's
// clock, which starts at 0 on the first step and includes the spawn
// delay through the delayed waits) over its duration; a key whose wait is
// exactly 0 starts from what the track kept at creation, any other from
// the live value; keys overlapping in time all write, in array order.
#include "render/effect_tracks.h"

#include <algorithm>
#include <cmath>

#include "core/game_system.h"
#include "render/effect_host.h"
#include "render/render.h"

namespace efe {
namespace {

using host::alive;

float clamp01(float t) { return std::min(std::max(t, 0.f), 1.f); }
// Progress of a key; a duration of 0 means immediate.
float progress(float act_time, float wait, float dur) { return dur == 0 ? 1.f : (act_time - wait) / dur; }
glm::vec3 lerp3(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

// One step of keys that each blend a vector to their target (x, y, z): a key
// starts at its wait time from where `from_of` says the vector stands (or
// stood at the start, for a key without a wait) and reaches the target over
// its time; `apply` writes the blended vector.
template <class Key, class FromFn, class ApplyFn>
void step_vec3_keys(KeyState& k, const std::vector<Key>& keys, glm::vec3& from, FromFn from_of, ApplyFn apply) {
  // The flag lists are sized by KeyState::reset, so before `first` has run they are empty and no
  // key is touched.
  for (size_t i = 0; i < keys.size() && i < k.end_flg.size(); ++i) {
    const Key& d = keys[i];
    // The negated comparison also skips a key whose wait is NaN, which would otherwise count as
    // due.
    if (!(d.wait <= k.act_time)) continue;
    if (!k.fset_flg[i]) {
      // `from` is one vector for the whole track, not one per key: a key that starts while another
      // is still blending replaces the start point of both.
      from = from_of(d);
      k.fset_flg[i] = true;
    }
    if (k.end_flg[i]) continue;
    float t = progress(k.act_time, d.wait, d.time);
    // The step that reaches the end still writes once, with t held at 1, so a long frame can't
    // leave the value short of the target. Example: wait 0.5 and time 2 give t = 0.5 at clock 1.5,
    // and a blend from 0 to 10 writes 5; at clock 2.7, t is 1.1 and 10 is written.
    if (t >= 1) {
      k.end_flg[i] = true;
      t = 1;
    }
    apply(lerp3(from, glm::vec3(d.x, d.y, d.z), clamp01(t)));
  }
}

void set_cam_fov(plat::SceneObject* cam, float fov) {
  if (cam && cam->camera) cam->camera->field_of_view = fov;
}

}  // namespace

// ---- cam_set, cam_set2 ---------------------------------------------------------

void cam_set::created(gameSystem& g) {
  Render& r = g.render;
  // These kept values serve twice: as the start of keys without a wait and as the destination of
  // "end" keys.
  kp_pos = r.def_cam_pos;
  kp_rot = r.def_cam_rot;
  kp_fov = r.field_of_view;
  k.tbl_len = static_cast<int>(c_dat.size());
  // The delay is added in place, so running this twice on the same data would delay the keys
  // twice. With a delay of 0.5 a key written with wait 0 gets 0.5, and therefore starts from the
  // live camera and not from the kept one.
  for (CamData& d : c_dat) d.wait += r.req_efe_delay;
}

// Turns positions relative to the actor ("act") or the target ("tag") into final ones by adding
// act_ver or tag_ver in place; a camPosX of 2 with act_ver.x of 5 becomes 7. It must run once per
// set of data, since a second run would add the offset again. Other modes keep their numbers as
// written.
void cam_set::first(gameSystem& g) {
  (void)g;
  for (CamData& d : c_dat) {
    glm::vec3 p(d.camPosX, d.camPosY, d.camPosZ);
    if (d.PosMode == "act") p += act_ver;
    else if (d.PosMode == "tag") p += tag_ver;
    d.camPosX = p.x, d.camPosY = p.y, d.camPosZ = p.z;
    // With `euler` the look values are angles, so a position offset must not be added to them.
    if (!euler) {
      glm::vec3 l(d.LookPosX, d.LookPosY, d.LookPosZ);
      if (d.LookMode == "act") l += act_ver;
      else if (d.LookMode == "tag") l += tag_ver;
      d.LookPosX = l.x, d.LookPosY = l.y, d.LookPosZ = l.z;
    }
  }
  k.reset(k.tbl_len);
}

void cam_set::step(gameSystem& g, float dt) {
  Render& r = g.render;
  plat::SceneObject* cam = alive(g, now_cam_obj) ? now_cam_obj : nullptr;
  // Returning here also skips the clock at the end, so the keys pause while there is no live
  // camera. The actor tracks differ: their clocks run on without an object.
  if (!cam) return;
  // The point 10 units along the view ray through the viewport's centre.
  glm::vec3 ray_point(0, 0, 0);
  if (!euler) {
    const glm::quat q = host::world_rotation(cam);
    const glm::vec3 fwd = q * glm::vec3(0, 0, 1);
    const float near_clip = cam->camera ? cam->camera->near_clip : 0.f;
    // Measured once before the loop, so each key that starts in this step sees the view as it was
    // before any key moved the camera. With a near_clip of 0.3 the point lies 10.3 units ahead.
    ray_point = host::world_position(cam) + fwd * (near_clip + 10.f);
  }
  for (size_t i = 0; i < c_dat.size() && i < k.end_flg.size(); ++i) {
    const CamData& d = c_dat[i];
    if (!(d.wait <= k.act_time) || k.end_flg[i]) continue;
    if (!k.fset_flg[i]) {
      if (d.wait != 0) {
        now_pos = r._cam, now_rot = r._rot, now_fov = r.field_of_view;
      } else {
        now_pos = kp_pos, now_rot = kp_rot, now_fov = kp_fov;
      }
      // The look start is the live view point even for a key without a wait; only position,
      // rotation and field of view have kept values to start from.
      now_look_pos = ray_point;
      k.fset_flg[i] = true;
    }
    // `a` stays unclamped because it decides when the key is over; `c` is the clamped copy used
    // for blending.
    const float a = d.moveTime == 0 ? 1.f : (k.act_time - d.wait) / d.moveTime;
    const float c = clamp01(a);
    const bool pos_on = d.PosMode != "off", look_on = d.LookMode != "off";
    const glm::vec3 key_pos(d.camPosX, d.camPosY, d.camPosZ);
    // One "end" in either mode makes the whole key a return to the kept camera; the other part
    // takes part too unless it is "off". Position and rotation go only to Render here, while a
    // move key also writes them to the camera object.
    if (d.PosMode == "end" || d.LookMode == "end") {
      // A camFov of 0, or of 20 (the default in CamData), asks for no field of view of its own, so
      // the kept one is the goal.
      const bool kept_fov = d.camFov == 0 || d.camFov == 20 || euler;
      if (a >= 1) {
        if (look_on) r._rot = kp_rot;
        if (pos_on) r._cam = kp_pos;
        if (!kept_fov) {
          r.field_of_view = d.camFov;
          set_cam_fov(cam, d.camFov);
        }
        if (kp_fov != now_fov) r.field_of_view = kp_fov;
        k.end_flg[i] = true;
      } else {
        if (look_on) r._rot = host::nlerp(now_rot, kp_rot, a);
        if (pos_on) r._cam = lerp3(now_pos, kp_pos, c);
        if (kept_fov) {
          if (kp_fov != now_fov) r.field_of_view = now_fov + c * (kp_fov - now_fov);
        } else {
          r.field_of_view = now_fov + c * (d.camFov - now_fov);
          set_cam_fov(cam, r.field_of_view);
        }
      }
      continue;
    }
    // A move key.
    if (pos_on) {
      // At the end the key's own numbers are assigned directly, which avoids the rounding of the
      // blend. The field of view belongs to the position part: from 30 to 20 it is 25 halfway, and
      // with PosMode "off" it isn't touched.
      r._cam = a >= 1 ? key_pos : lerp3(now_pos, key_pos, c);
      r.field_of_view = a >= 1 ? d.camFov : now_fov + c * (d.camFov - now_fov);
      host::set_world_position(cam, r._cam);
      set_cam_fov(cam, r.field_of_view);
    }
    if (look_on) {
      if (euler) {
        const glm::quat to = host::euler_deg(glm::vec3(d.LookPosX, d.LookPosY, d.LookPosZ));
        r._rot = a >= 1 ? to : host::nlerp(now_rot, to, a);
        host::set_world_rotation(cam, r._rot);
      } else {
        const glm::vec3 look(d.LookPosX, d.LookPosY, d.LookPosZ);
        const glm::vec3 at = a >= 1 ? look : lerp3(now_look_pos, look, c);
        // The direction is taken from the camera's position after the position part above has
        // moved it, so this order keeps the view on the look point during a move.
        const glm::vec3 dir = at - host::world_position(cam);
        // If the look point coincides with the camera there is no direction to turn to, and the
        // rotation stays as it is.
        if (dir != glm::vec3(0, 0, 0)) host::set_world_rotation(cam, host::look_rotation(dir, glm::vec3(0, 1, 0)));
        r._rot = host::world_rotation(cam);
      }
    }
    if (a >= 1) k.end_flg[i] = true;
  }
  // Advanced after the keys, so the first step evaluates them at clock 0.
  k.act_time += dt;
}

// ---- chr_mov, tag_mov -------------------------------------------------------------

void chr_mov::created(gameSystem& g) {
  Render& r = g.render;
  kp_act_obj = target ? r.now_tag_obj : r.now_act_ply_obj;
  kp_pos = target ? r.now_tag_pos : r.now_act_ply_pos;
  k.tbl_len = static_cast<int>(mv_dat.size());
  for (MoveData& d : mv_dat) d.wait += r.req_efe_delay;
}

void chr_mov::first(gameSystem& g) {
  (void)g;
  k.reset(k.tbl_len);
}

void chr_mov::step(gameSystem& g, float dt) {
  if (alive(g, kp_act_obj)) {
    // The shared helper does the blending; the two lambdas only choose the start position and
    // write the result.
    step_vec3_keys(
        k, mv_dat, now_pos,
        [&](const MoveData& d) { return d.wait == 0 ? kp_pos : host::world_position(kp_act_obj); },
        [&](glm::vec3 p) { host::set_world_position(kp_act_obj, p); });
  }
  k.act_time += dt;
}

// ---- chr_scale ----------------------------------------------------------------------

void chr_scale::created(gameSystem& g) {
  Render& r = g.render;
  kp_act_obj = r.now_act_ply_obj;
  kp_scale = r.now_act_ply_scale;
  k.tbl_len = static_cast<int>(sc_dat.size());
  for (ScaleData& d : sc_dat) {
    // Key scales are factors on the actor's kept scale and become absolute targets here: a kept x
    // of 2 and a key x of 1.5 give 3. The blend in `step` relies on that.
    d.x *= kp_scale.x, d.y *= kp_scale.y, d.z *= kp_scale.z;
    d.wait += r.req_efe_delay;
  }
}

void chr_scale::first(gameSystem& g) {
  (void)g;
  k.reset(k.tbl_len);
}

void chr_scale::step(gameSystem& g, float dt) {
  if (alive(g, kp_act_obj)) {
    step_vec3_keys(
        k, sc_dat, now_scale,
        [&](const ScaleData& d) { return d.wait == 0 ? kp_scale : kp_act_obj->transform.scale; },
        [&](glm::vec3 v) { kp_act_obj->transform.scale = v; });
  }
  k.act_time += dt;
}

// ---- chr_rot, tag_rot -------------------------------------------------------------

void chr_rot::created(gameSystem& g) {
  Render& r = g.render;
  kp_act_obj = target ? r.now_tag_obj : r.now_act_ply_obj;
  k.tbl_len = static_cast<int>(r_dat.size());
  for (RotData& d : r_dat) d.wait += r.req_efe_delay;
}

void chr_rot::first(gameSystem& g) {
  k.reset(k.tbl_len);
  // Forgets the kept orientation, so the next turning key records a new one.
  body_pos_get_flg = false;
  trans = alive(g, kp_act_obj) ? host::hierarchy(kp_act_obj) : std::vector<plat::SceneObject*>{};
  plus_cnt.assign(static_cast<size_t>(k.tbl_len), 0);
}

void chr_rot::step(gameSystem& g, float dt) {
  plat::SceneObject* o = alive(g, kp_act_obj) ? kp_act_obj : nullptr;
  for (size_t i = 0; o && i < r_dat.size() && i < k.end_flg.size(); ++i) {
    const RotData& d = r_dat[i];
    if (!(d.wait <= k.act_time) || k.end_flg[i]) continue;
    const glm::vec3 axis(d.x, d.y, d.z);
    // The axis decides the kind of key: a non-zero axis turns the object, a zero axis restores the
    // kept orientation.
    if (axis != glm::vec3(0, 0, 0)) {
      trans = host::hierarchy(o);
      // Looked up each step because the pivot can move with the model. Without a node named
      // "body", body_pos keeps its previous value.
      for (plat::SceneObject* n : trans) {
        if (n->name == "body") {
          body_pos = host::world_position(n);
          break;
        }
      }
      // Recorded once, by the first turning key that runs, and shared by all later turning and
      // restore keys.
      if (!body_pos_get_flg) {
        body_pos_get_flg = true;
        kp_qua = host::world_rotation(o);
      }
      float a = d.angle;
      if (d.time > 0) {
        const float t = (k.act_time - d.wait) / d.time;
        if (t >= 1) k.end_flg[i] = true;
        else a = d.angle * t;
        // A timed key rebuilds its pose from kp_qua each step, so the angle doesn't pile up: 90
        // degrees over 2 seconds stands at 22.5 after 0.5 seconds.
        host::set_world_rotation(o, kp_qua);
      }
      // A turn about y alone is made locally; its axis is normalized, so only the sign of y
      // matters. Any other axis turns the object around body_pos.
      if (d.x == 0 && d.y != 0 && d.z == 0) {
        host::rotate_local(o, glm::angleAxis(glm::radians(a), glm::normalize(axis)));
      } else {
        host::rotate_around(o, body_pos, axis, a);
      }
      if (d.time > 0) {
        if (d.time + d.wait < k.act_time) k.end_flg[i] = true;
      } else {
        ++plus_cnt[i];
        // A time of 0 or less counts steps instead of seconds, and each step adds the full angle
        // to the current pose. A time of -3 with angle 10 turns 30 degrees in three steps; a time
        // of 0 turns once.
        if (-d.time <= static_cast<float>(plus_cnt[i])) k.end_flg[i] = true;
      }
      continue;
    }
    // A restore key.
    if (!k.fset_flg[i]) {
      now_qua = d.wait != 0 ? host::world_rotation(o) : kp_qua;
      k.fset_flg[i] = true;
    }
    const float t = progress(k.act_time, d.wait, d.time);
    // Before any turning key has kept an orientation there is nothing to
    // return to: the key leaves the orientation alone.
    if (t >= 1) {
      if (body_pos_get_flg) host::set_world_rotation(o, kp_qua);
      k.end_flg[i] = true;
    } else if (body_pos_get_flg) {
      host::set_world_rotation(o, host::nlerp(now_qua, kp_qua, t));
    }
  }
  k.act_time += dt;
}

// ---- motion -------------------------------------------------------------------------

void motion::created(gameSystem& g) {
  Render& r = g.render;
  kp_act_obj_idx = r.now_act_ply_obj_idx;
  kp_act_obj = r.now_act_ply_obj;
  kp_motion_name = r.now_ply_motion_name;
  tbl_len = static_cast<int>(mo_dat.size());
  for (MotionData& d : mo_dat) d.wait += r.req_efe_delay;
}

void motion::first(gameSystem& g) {
  (void)g;
  act_time = 0;
  req_flg.assign(static_cast<size_t>(tbl_len), false);
}

void motion::step(gameSystem& g, float dt) {
  Render& r = g.render;
  plat::SceneObject* o = alive(g, kp_act_obj) ? kp_act_obj : nullptr;
  for (size_t i = 0; i < mo_dat.size() && i < req_flg.size(); ++i) {
    MotionData& d = mo_dat[i];
    // An empty name marks a finished key; it is cleared at the bottom of the loop.
    if (d.mo_name.empty() || !(d.wait <= act_time)) continue;
    // With a fade_time of 0 this runs in the key's first step, and has to come before the start
    // below, which overwrites r.del_motion_name with the new clip.
    if (act_time - d.wait >= d.fade_time && o) {
      const std::string& s = r.del_motion_name.empty() ? kp_motion_name : r.del_motion_name;
      host::anim_set_speed(o, s, 1);
      host::anim_stop(o, s);
    }
    if (!req_flg[i]) {
      std::string c;
      // "end" returns to the motion kept at creation and leaves r.del_motion_name as it is.
      if (d.mo_name == "end") {
        c = kp_motion_name;
      } else {
        c = d.mo_name;
        r.del_motion_name = d.mo_name;
      }
      if (o) {
        // The battle's clip hook (btl_animation_obj_chg_sub) has no effect.
        if (d.fade_time == 0) host::anim_play(o, c);
        else if (d.ply_spd < 0) host::anim_rewind(o, c);
        else if (c == kp_motion_name) host::anim_blend(o, c, 1, d.fade_time);
        else host::anim_cross_fade(o, c, d.fade_time);
        // The sign of ply_spd only selects the rewind above, so the speed is set from its absolute
        // value; 0 leaves the speed alone.
        if (d.ply_spd != 0) host::anim_set_speed(o, c, std::fabs(d.ply_spd));
      }
      // Set even without a live object, so a request that came due meanwhile is dropped and not
      // made later.
      req_flg[i] = true;
    }
    if (act_time - d.wait >= d.fade_time) d.mo_name.clear();
  }
  act_time += dt;
}

}  // namespace efe
