// Object tracks (paths, aiming, followers, spins, scatter, colour fades,
// flip-books) and the sound, shake, flash and lifetime tracks of effects.
#include <algorithm>
#include <cmath>

#include "core/driver_work.h"
#include "core/game_system.h"
#include "render/effect_host.h"
#include "render/effect_tracks.h"
#include "render/render.h"

namespace efe {
namespace {

using host::alive;

float clamp01(float t) { return std::min(std::max(t, 0.f), 1.f); }
// Spreads a 0 to 1 draw linearly over -m to m. With m = 3 a draw of 0.25 gives -3 + 6 * 0.25 =
// -1.5, and with m = 0 the result is 0, so an axis left at zero is not scattered.
float rnd_range(float m) { return -m + 2 * m * host::random01(); }

}  // namespace

// ---- Move, Move2 ---------------------------------------------------------------------

void Move::first(gameSystem& g) {
  (void)g;
  // A drain runs the path backwards. The swap comes before the placement below, so the object
  // starts at what was the target.
  if (drainFlg != 0) std::swap(trigger, target);
  // With second set, both ends are offsets from where the object stands now. Otherwise they are
  // taken as they are and the object jumps to the start at once, even if its wait has yet to run.
  if (second) {
    trigger += obj->transform.position;
    target += obj->transform.position;
  } else {
    host::set_world_position(obj, trigger);
  }
  // A negative wait would make step() start part of the way along: -1 with a moveTime of 2 begins
  // at t = 0.5.
  if (wait < 0) wait = 0;
}

// The position is worked out from both ends on each step instead of being added to, so no error
// builds up and the object rests on the target once t reaches 1. With wait 1 and moveTime 2, a
// time2 of 2 gives t = 0.5. plyspd scales the wait as well as the movement. A moveTime of 0 leaves
// the position alone, which also avoids the division.
void Move::step(gameSystem& g, float dt) {
  (void)g;
  if (moveTime != 0) {
    time2 += dt * plyspd;
    if (wait <= time2) {
      const float t = clamp01((time2 - wait) / moveTime);
      obj->transform.position = trigger + (target - trigger) * t;
    }
  }
  // A fixed turn per step, not per second.
  host::rotate_local(obj, host::euler_deg(glm::vec3(xRot, yRot, zRot)));
}

// ---- LookAt, ObjStalker ----------------------------------------------------------------

void LookAt::step(gameSystem& g, float dt) {
  (void)g, (void)dt;
  // The trigger is a world point here. The direction is taken anew on each step, so the object
  // keeps facing it while something else moves the object.
  const glm::vec3 dir = trigger - host::world_position(obj);
  // A zero direction has no facing, so an object standing on the point keeps the rotation it has.
  if (dir != glm::vec3(0, 0, 0)) host::set_world_rotation(obj, host::look_rotation(dir, glm::vec3(0, 1, 0)));
  // The look rotation above replaces the old one, so this is a steady offset in degrees and not a
  // spin. It adds up from step to step only while the direction is zero.
  if (fast_angle != 0) host::rotate_local(obj, glm::angleAxis(glm::radians(fast_angle), glm::vec3(0, 1, 0)));
}

// The followed object can go away while the effect runs. The liveness test comes before the
// pointer is used, and the follower then stays at its last place. Only the position is copied.
void ObjStalker::step(gameSystem& g, float dt) {
  (void)dt;
  if (alive(g, tag_obj)) host::set_world_position(obj, host::world_position(tag_obj));
}

// ---- EFE_ParticleAction, SM_randomPosition -----------------------------------------------

void EFE_ParticleAction::first(gameSystem& g) {
  (void)g;
  // With randomFlg the setRot values are limits and not speeds: 90 becomes some value from -90 to
  // 90. They are drawn once here, so the spin stays constant afterwards.
  if (randomFlg) {
    setRot.x = rnd_range(setRot.x);
    setRot.y = rnd_range(setRot.y);
    setRot.z = rnd_range(setRot.z);
  }
}

// setRot, spdVec3 and speed are amounts per second, as each is scaled by dt. moveRndFlg wins over
// moveOnFlg when both are set.
void EFE_ParticleAction::step(gameSystem& g, float dt) {
  (void)g;
  if (!rotOffFlg) host::rotate_local(obj, host::euler_deg(setRot * dt));
  if (moveRndFlg) host::translate_local(obj, spdVec3 * dt);
  else if (moveOnFlg) host::translate_local(obj, glm::vec3(0, 0, speed * dt));
}

void SM_randomPosition::first(gameSystem& g) {
  (void)g;
  // Drawn into named values because C++ does not fix the order in which call arguments are
  // evaluated. This keeps the random sequence in x, y, z order.
  const float rx = rnd_range(PositionMaxX);
  const float ry = rnd_range(PositionMaxY);
  const float rz = rnd_range(PositionMaxZ);
  host::translate_local(obj, glm::vec3(rx, ry, rz));
}

// ---- EFE_MeshAnime -------------------------------------------------------------------------

void EFE_MeshAnime::first(gameSystem& g) {
  (void)g;
  if (obj->renderer && !obj->renderer->materials.empty() && obj->renderer->materials[0]) {
    // A material of this object's own.
    thisMaterial = host::copy_material(*obj->renderer->materials[0]);
    // Slot 0 must point at the copy, or the offsets written in step() would show on whatever else
    // shares the material. Without a material thisMaterial is not set here, and step() then does
    // no more than keep time.
    obj->renderer->materials[0] = thisMaterial;
    host::mat_set_tex_offset(*thisMaterial, glm::vec2(0, 0));
    host::mat_set_tex_scale(*thisMaterial, glm::vec2(0, 0));
  }
  // step() counts delay down, so the full value is kept to restore when the particles stop.
  delayBck = delay;
}

// Time is kept before the material is looked at. The step that uses up the delay does not add its
// remainder to timer, so the flip-book starts on the step after.
void EFE_MeshAnime::step(gameSystem& g, float dt) {
  (void)g;
  if (delay > 0) delay -= dt;
  else timer += dt;
  if (!thisMaterial) return;
  plat::Material& m = *thisMaterial;
  // Scrolling takes no notice of delay, timer or the particle system, and leaves the scale and the
  // x offset as they are.
  if (offsetAnimeYFlg) {
    const glm::vec2 o = host::mat_tex_offset(m);
    float v = o.y + dt * offsetSpd;
    if (v > 1) v = 0;  // wraps to 0, not by taking 1 off
    host::mat_set_tex_offset(m, glm::vec2(o.x, v));
    return;
  }
  if (host::ps_playing(obj)) {
    // A sheet without columns or rows has nothing to show.
    if (uvX <= 0 || uvY <= 0) return;
    const int cells = uvX * uvY;
    const int f = static_cast<int>(timer * animeSpeed);
    // The second remainder keeps n within 0 to cells - 1 for a negative frame too. With 8 cells, f
    // = -3 gives -3, then 5, then 5.
    const int n = ((f % cells) + cells) % cells;
    const int row = n / uvX, col = n % uvX;
    const float fx = static_cast<float>(uvX), fy = static_cast<float>(uvY);
    // Cells count along a row and then down, while v grows upwards, hence the subtraction from 1.
    // On a sheet of 4 columns and 2 rows, n = 5 is row 1, column 1, with offset (0.25, 0).
    glm::vec2 ofs(static_cast<float>(col) / fx, 1 - 1 / fy - static_cast<float>(row) / fy);
    // A zero initOffset means that no cell is held yet. Reaching the last cell of a 4 by 2 sheet
    // stores (0.75, 0), and later steps show that cell in place of the one worked out above.
    if (onceFlg) {
      if (initOffset == glm::vec2(0, 0) && n == cells - 1) initOffset = ofs;
      if (initOffset != glm::vec2(0, 0)) ofs = initOffset;
    }
    host::mat_set_tex_offset(m, ofs);
    host::mat_set_tex_scale(m, glm::vec2(1 / fx, 1 / fy));
  } else {
    // Stopped particles rewind the flip-book: the next play waits the full delay again, starts at
    // the first cell and lets go of a held one.
    host::mat_set_tex_offset(m, glm::vec2(0, 0));
    host::mat_set_tex_scale(m, glm::vec2(0, 0));
    timer = 0;
    delay = delayBck;
    initOffset = glm::vec2(0, 0);
  }
}

// ---- col_set -------------------------------------------------------------------------------

void col_set::first(gameSystem& g) {
  (void)g;
  ren.clear();
  // Children count too. These are plain pointers to renderers owned by their nodes, so the
  // renderers must stay in place while the track runs.
  for (plat::SceneObject* n : host::hierarchy(obj))
    if (n->renderer) ren.push_back(n->renderer.get());
  r_len = static_cast<int>(ren.size());
  k.tbl_len = static_cast<int>(c_set.size());
  // Start colours are indexed by key, then renderer, then material slot. The zeros are
  // placeholders until a key first becomes active in step().
  kp_col.assign(c_set.size(), {});
  for (auto& per_key : kp_col) {
    per_key.resize(ren.size());
    for (size_t j = 0; j < ren.size(); ++j) per_key[j].assign(ren[j]->materials.size(), plat::Color(0, 0, 0, 0));
  }
  k.reset(k.tbl_len);
}

// Keys are handled in index order and may overlap; where two write the same material in one step,
// the later index wins. A key blends from the colour it finds when it begins, so it carries on
// from what earlier keys left.
void col_set::step(gameSystem& g, float dt) {
  (void)g;
  for (size_t i = 0; i < c_set.size() && i < k.end_flg.size(); ++i) {
    const ColSet& d = c_set[i];
    if (!(d.wait <= k.act_time) || k.end_flg[i]) continue;
    // A key without a duration takes its colour at once.
    float t = d.time == 0 ? 1.f : (k.act_time - d.wait) / d.time;
    // The key is marked as ended before its last write, and t is set to exactly 1 so that this
    // write lands on the target colour.
    if (t >= 1) {
      k.end_flg[i] = true;
      t = 1;
    }
    const float f = clamp01(t);
    // The table holds channels from 0 to 255 and materials use 0 to 1, so 51 becomes 0.2.
    const plat::Color to(static_cast<float>(d.r) / 255.f, static_cast<float>(d.g) / 255.f,
                         static_cast<float>(d.b) / 255.f, static_cast<float>(d.a) / 255.f);
    for (size_t j = 0; j < ren.size(); ++j) {
      auto& mats = ren[j]->materials;
      // The second bound covers a material list that has grown since first(): there is no stored
      // start colour for the extra slots.
      for (size_t m = 0; m < mats.size() && m < kp_col[i][j].size(); ++m) {
        if (!mats[m]) continue;
        // _TintColor is preferred when a material has both. One with neither is skipped.
        const char* prop = host::mat_has_color(*mats[m], "_TintColor") ? "_TintColor"
                           : host::mat_has_color(*mats[m], "_Color")   ? "_Color"
                                                                       : nullptr;
        if (!prop) continue;
        // Captured on the key's first active step only. Reading it again later would blend from an
        // already blended colour.
        if (!k.fset_flg[i]) kp_col[i][j][m] = host::mat_color(*mats[m], prop);
        const plat::Color kc = kp_col[i][j][m];
        host::mat_set_color(*mats[m], prop, kc + (to - kc) * f);
      }
    }
    // Set after the loops, not inside them, or materials after the first would blend from the
    // zeros stored in first().
    k.fset_flg[i] = true;
  }
  // Advanced last, so a key with no wait begins on the very first step, at time 0.
  k.act_time += dt;
}

// ---- part followers ---------------------------------------------------------------------

const char* parts_stalker::kind() const {
  // These strings match the ones make_track() accepts. Other code finds tracks by them, so the two
  // lists must agree.
  switch (variant) {
    case Variant::PosMov: return "parts_pos_mov";
    case Variant::Stalker: return "parts_stalker";
    case Variant::Stalker2: return "parts_stalker2";
    case Variant::Stalker3: return "parts_stalker3";
    case Variant::StalkerMov: return "parts_stalkerMov";
  }
  return "parts_stalker";
}

// These variants stay with the model that is current at the spawn. Stalker reads now_act_ply_obj
// again on each step and so changes over when it changes.
void parts_stalker::created(gameSystem& g) {
  if (variant == Variant::Stalker2 || variant == Variant::Stalker3 || variant == Variant::StalkerMov)
    stalker_obj = g.render.now_act_ply_obj;
}

// PosMov is placed once, here, and step() leaves it alone from then on.
void parts_stalker::first(gameSystem& g) {
  if (variant == Variant::PosMov) attach(g, g.render.now_act_ply_obj);
}

void parts_stalker::step(gameSystem& g, float dt) {
  (void)dt;
  if (variant == Variant::PosMov) return;
  attach(g, variant == Variant::Stalker ? g.render.now_act_ply_obj : stalker_obj);
}

// Without a live model or a part of that name the object stays where it is, but the Move hand-over
// below still takes place.
void parts_stalker::attach(gameSystem& g, plat::SceneObject* model) {
  if (alive(g, model)) {
    if (plat::SceneObject* part = host::find_in_hierarchy(model, parts_name)) {
      glm::vec3 p = host::world_position(part);
      // The offset is added along the world axes; it does not turn with the part.
      if (variant == Variant::StalkerMov) p += mov_pos;
      host::set_world_position(obj, p);
      if (variant == Variant::Stalker2) host::set_world_rotation(obj, host::world_rotation(part));
    }
  }
  // A Move on the same object interpolates from its trigger on each step, so the trigger is set to
  // the new place to make the path start at the part. Variants that attach on each step keep
  // shifting that start.
  for (Track* t : g.render.efe_tracks_of(obj)) {
    if (std::string(t->kind()) == "Move") {
      // The kind string stands in for a type check, so the cast holds only while no other class
      // answers "Move".
      ms = static_cast<Move*>(t);
      ms->trigger = host::world_position(obj);
      break;
    }
  }
}

// ---- SeWait ---------------------------------------------------------------------------------

void SeWait::first(gameSystem& g) { run(g); }
void SeWait::step(gameSystem& g, float dt) {
  (void)dt;
  run(g);
}

// The spawner puts the effect's delay in pro_wait before the first operation. The value 99 marks
// the sounds as started, which turns the later calls from step() into no-ops.
void SeWait::run(gameSystem& g) {
  (void)g;
  if (pro_wait == 99) return;
  size_t i = 0;
  obj->for_each_active_in_hierarchy([&](plat::SceneObject* n) {
    if (!host::audio_has(n)) return;
    if (i < wait.size()) {
      host::audio_set_volume(n, set_vol);
      // The delay is shortened by the play speed: pro_wait 0.5 and wait 1 at plyspd 2 give 0.75
      // seconds. plyspd must not be zero.
      host::audio_play_delayed(n, (pro_wait + wait[i]) / plyspd);
    }
    // Counts objects with audio only, so wait[i] belongs to the i-th sound in walking order.
    // Sounds beyond the table are not started here.
    ++i;
  });
  pro_wait = 99;
}

// ---- shake ------------------------------------------------------------------------------------

void shake::created(gameSystem& g) { g.render.cam_shake_set_id = g.render.req_efe_idx; }

// The two flags make the start and the end happen once each, so the track does not keep
// overwriting the shared shake state. With shake_wait 0.5 and shake_time 1 the shake goes on at
// 0.5 and off at 1.5; a zero shake_time does both in one step.
void shake::step(gameSystem& g, float dt) {
  Render& r = g.render;
  if (shake_wait <= act_time) {
    if (!shake_dat_set_flg) {
      r.cam_shake_flg = true;
      shake_dat_set_flg = true;
    }
    if (!shake_dat_end_set_flg && act_time - shake_wait >= shake_time) {
      r.cam_shake_flg = false;
      r.cam_shake_time = 0;
      shake_dat_end_set_flg = true;
    }
  }
  act_time += dt;
}

// ---- star2 --------------------------------------------------------------------------------------

void star2::created(gameSystem& g) {
  // The request fields are shared and the next spawn overwrites them, so they are copied while
  // this effect is being made.
  Render& r = g.render;
  e_size = r.req_efe_size;
  pr_id = r.req_efe_idx;
  e_delay = r.req_efe_delay;
  charge = r.req_efe_cnt_mode;
}

namespace {

// An ended effect gives back the count its request was charged to: one
// template can serve a request that stays in req_efe_idx and one moved to
// req_efe_idx2 (a status effect is either), and neither count is left
// standing or driven below what is running.
void give_back(gameSystem& g, int charge) {
  Render& r = g.render;
  // Any other charge leaves both counts alone. make_particle2() uses the same mapping when an
  // effect cannot be made.
  if (charge == 0) r.req_efe_idx -= 1;
  else if (charge == 1) r.req_efe_idx2 -= 1;
}

}  // namespace

void star2::first(gameSystem& g) {
  Render& r = g.render;
  // A null ps makes late() return at once. Otherwise it is the object itself, used as the handle
  // for the particle calls.
  ps = host::ps_has(obj) ? obj : nullptr;
  shake_dat_set_flg = false;
  flush_dat_set_flg.fill(false);
  obj->for_each_in_hierarchy([&](plat::SceneObject* n) {
    if (n->name == "shake") {
      ps2 = host::ps_has(n) ? n : nullptr;
      shake_dat_set_flg = true;
    } else if (n->name == "flush") {
      // The first three "flush" objects take slots 0 to 2 in walking order and further ones are
      // ignored. A set flag means "slot taken" during this walk and "flash still to fire" in
      // flash_chk().
      for (size_t j = 0; j < 3; ++j) {
        if (!flush_dat_set_flg[j]) {
          psf[j] = host::ps_has(n) ? n : nullptr;
          flush_dat_set_flg[j] = true;
          break;
        }
      }
    }
    if (host::ps_has(n)) {
      host::ps_set_speed(n, r.req_efe_speed);
      host::ps_scale_start_size(n, e_size);
      // A delayed effect is held paused until late() has counted the delay down.
      if (e_delay != 0) host::ps_pause(n);
    }
  });
  now_time = 0;
  d_time = 0;
  non_mov_time_cnt = 0;
  t_render_flg = false;
  if (e_delay != 0 && ps) host::ps_pause(ps);
}

// A particle clock that has left zero is the sign that a flash has begun. Clearing the slot's flag
// at the end makes it fire once.
void star2::flash_chk(gameSystem& g) {
  Render& r = g.render;
  for (size_t i = 0; i < 3; ++i) {
    if (!flush_dat_set_flg[i] || !psf[i] || !alive(g, psf[i]) || host::ps_time(psf[i]) == 0) continue;
    r.cam_flush_col[i] = host::ps_start_color(psf[i]);
    // The start size carries a number here. It is cut to a whole number and then to its low eight
    // bits, so 300 becomes 44; 0.6 becomes 0 and is raised to 1 below.
    auto n = static_cast<uint8_t>(static_cast<int>(host::ps_start_size(psf[i])));
    r.cam_flush_num[i] = n == 0 ? 1 : n;
    r.cam_flush_tim[i] = 0;
    r.cam_flush_flg[i] = true;
    flush_dat_set_flg[i] = false;
  }
}

// Starting a shake claims it by writing pr_id to cam_shake_set_id. The end is applied only while
// that claim stands, so a shake taken over by another effect is not cut short.
void star2::shake_chk(gameSystem& g) {
  Render& r = g.render;
  plat::SceneObject* s = alive(g, ps2) ? ps2 : nullptr;
  if (shake_dat_set_flg && s && host::ps_time(s) != 0) {
    r.cam_shake_time = 0;
    r.cam_shake_flg = true;
    r.cam_shake_set_id = pr_id;
    shake_dat_set_flg = false;
  }
  if (s && !host::ps_alive(s) && r.cam_shake_set_id == pr_id) {
    r.cam_shake_flg = false;
    r.cam_shake_set_id = -1;
    r.cam_shake_time = 0;
  }
}

void star2::late(gameSystem& g, float dt) {
  // Without a particle system of its own the track never ends its effect.
  if (!ps) return;
  Render& r = g.render;
  flash_chk(g);
  shake_chk(g);
  if (e_delay != 0) {
    // Tested before dt is added: with a delay of 0.5 and steps of 0.25, two calls fill d_time and
    // the third starts the particles. Zeroing e_delay moves later calls on to the end check.
    if (d_time >= e_delay) {
      obj->for_each_in_hierarchy([this](plat::SceneObject* n) {
        host::ps_play(n);
        if (!t_render_flg) host::trail_enable(n, true);
      });
      t_render_flg = true;
      d_time = 0;
      e_delay = 0;
      host::ps_play(ps);
    }
    d_time += dt;
    return;
  }
  const float t = host::ps_time(ps);
  // An exact comparison is right here, since the question is whether the particle clock moved at
  // all.
  if (t != now_time) {
    now_time = t;
    non_mov_time_cnt = 0;
  } else {
    ++non_mov_time_cnt;
  }
  // The effect also ends when its clock has stood still for 75 calls in a row, for a system that
  // still counts as alive but no longer advances. This counts frames, not seconds.
  if (!host::ps_alive(ps) || non_mov_time_cnt >= 75) {
    if (r.cam_shake_set_id == pr_id) {
      r.cam_shake_flg = false;
      r.cam_shake_set_id = -1;
      r.cam_shake_time = 0;
    }
    give_back(g, charge);
    // Only queued, because this runs while the frame loop is walking the track lists.
    r.efe_obj_destroy_later(obj);
    g.gsys.res_unload_req_flg = 1;
  }
}

// ---- star, star3, star4 -------------------------------------------------------------------------

const char* star::kind() const {
  switch (variant) {
    case Variant::Touch: return "star";
    case Variant::Star3: return "star3";
    case Variant::Star4: return "star4";
  }
  return "star";
}

// Kept now, since a later request may change the mode before this effect ends.
void star::created(gameSystem& g) { charge = g.render.req_efe_cnt_mode; }

void star::first(gameSystem& g) {
  (void)g;
  ps = host::ps_has(obj) ? obj : nullptr;
}

void star::step(gameSystem& g, float dt) {
  (void)dt;
  Render& r = g.render;
  // Tested on each step, so a running touch effect follows when end_cam_layer changes.
  if (variant == Variant::Touch && obj->layer != r.end_cam_layer) host::set_layer_recursive(obj, r.end_cam_layer);
  if (!ps || host::ps_alive(ps)) return;
  // make_particle() charges no count for a touch effect, so giving one back here would upset the
  // counts.
  if (variant != Variant::Touch) {
    give_back(g, charge);
    g.gsys.res_unload_req_flg = 1;
  }
  r.efe_obj_destroy_later(obj);
}

// ---- the kinds ------------------------------------------------------------------------------------

std::unique_ptr<Track> make_track(const std::string& kind) {
  using V = parts_stalker::Variant;
  // Several kinds share one class; the variant must be set before the track is used, since kind()
  // depends on it.
  auto stalker = [](V v) {
    auto p = std::make_unique<parts_stalker>();
    p->variant = v;
    return p;
  };
  auto st = [](star::Variant v) {
    auto p = std::make_unique<star>();
    p->variant = v;
    return p;
  };
  if (kind == "cam_set") return std::make_unique<cam_set>();
  if (kind == "cam_set2") return std::make_unique<cam_set2>();
  if (kind == "chr_mov") return std::make_unique<chr_mov>();
  if (kind == "tag_mov") return std::make_unique<tag_mov>();
  if (kind == "chr_rot") return std::make_unique<chr_rot>();
  if (kind == "tag_rot") return std::make_unique<tag_rot>();
  if (kind == "chr_scale") return std::make_unique<chr_scale>();
  if (kind == "motion") return std::make_unique<motion>();
  if (kind == "Move") return std::make_unique<Move>();
  if (kind == "Move2") return std::make_unique<Move2>();
  if (kind == "LookAt") return std::make_unique<LookAt>();
  if (kind == "ObjStalker") return std::make_unique<ObjStalker>();
  if (kind == "EFE_ParticleAction") return std::make_unique<EFE_ParticleAction>();
  if (kind == "SM_randomPosition") return std::make_unique<SM_randomPosition>();
  if (kind == "EFE_MeshAnime") return std::make_unique<EFE_MeshAnime>();
  if (kind == "col_set") return std::make_unique<col_set>();
  if (kind == "parts_pos_mov") return stalker(V::PosMov);
  if (kind == "parts_stalker") return stalker(V::Stalker);
  if (kind == "parts_stalker2") return stalker(V::Stalker2);
  if (kind == "parts_stalker3") return stalker(V::Stalker3);
  if (kind == "parts_stalkerMov") return stalker(V::StalkerMov);
  if (kind == "DebDat") return std::make_unique<DebDat>();
  if (kind == "SeWait") return std::make_unique<SeWait>();
  if (kind == "shake") return std::make_unique<shake>();
  if (kind == "star2") return std::make_unique<star2>();
  if (kind == "star") return st(star::Variant::Touch);
  if (kind == "star3") return st(star::Variant::Star3);
  if (kind == "star4") return st(star::Variant::Star4);
  // An unlisted kind gives a null pointer and no error, so the caller has to test for it.
  return nullptr;
}

}  // namespace efe
