// The engine services of the 3D slots and the effect tracks, on the scene
// objects' parts (model instances, animators, particle systems, trails,
// effect sounds, materials with named colours).
#include "render/effect_host.h"

#include <cmath>

#include "core/game_system.h"
#include "platform/anim.h"
#include "platform/effect_template.h"
#include "platform/log.h"
#include "platform/model.h"
#include "platform/particles.h"
#include "platform/platform.h"
#include "render/effect_tracks.h"
#include "render/render.h"

namespace efe::host {
namespace {

// Fills a track's template data from its parameters.
void load_params(Track& t, const plat::ParamObject& p) {
  // The first cast that fits decides which fields are filled, so a type derived from another
  // listed here has to be tested before its base. A track of a type not listed passes through
  // unchanged, with the values make_track gave it.
  if (auto* c = dynamic_cast<cam_set*>(&t)) {
    // euler picks the parameter names below, so it must already be set when make_track returns;
    // nothing in this function sets it.
    const bool e = c->euler;
    for (const plat::ParamObject* d : p.records("c_dat")) {
      CamData cd;
      cd.PosMode = d->text("PosMode");
      cd.camPosX = d->real("camPosX"), cd.camPosY = d->real("camPosY"), cd.camPosZ = d->real("camPosZ");
      cd.LookMode = d->text("LookMode");
      // One set of fields serves both forms: LookPosX holds an angle when euler is set and a
      // coordinate otherwise, so a reader of c_dat has to know euler too.
      cd.LookPosX = d->real(e ? "LookAngX" : "LookPosX");
      cd.LookPosY = d->real(e ? "LookAngY" : "LookPosY");
      cd.LookPosZ = d->real(e ? "LookAngZ" : "LookPosZ");
      cd.camFov = d->real("camFov", 20), cd.moveTime = d->real("moveTime", 1), cd.wait = d->real("wait");
      c->c_dat.push_back(cd);
    }
    c->act_ver = p.vec3("act_ver"), c->tag_ver = p.vec3("tag_ver");
  } else if (auto* m = dynamic_cast<chr_mov*>(&t)) {
    for (const plat::ParamObject* d : p.records("mv_dat"))
      m->mv_dat.push_back({d->integer("mode"), d->real("x"), d->real("y"), d->real("z"), d->real("wait"), d->real("time")});
  } else if (auto* s = dynamic_cast<chr_scale*>(&t)) {
    for (const plat::ParamObject* d : p.records("sc_dat"))
      s->sc_dat.push_back({d->real("x", 1), d->real("y", 1), d->real("z", 1), d->real("wait"), d->real("time")});
  } else if (auto* r = dynamic_cast<chr_rot*>(&t)) {
    // The braces fill fields by position, so their order must match the record's declaration.
    // Rotations take time before wait, while the move and scale records above take wait before
    // time.
    for (const plat::ParamObject* d : p.records("r_dat"))
      r->r_dat.push_back({d->real("x"), d->real("y"), d->real("z"), d->real("angle"), d->real("time"), d->real("wait")});
  } else if (auto* mo = dynamic_cast<motion*>(&t)) {
    for (const plat::ParamObject* d : p.records("mo_dat"))
      mo->mo_dat.push_back({d->text("mo_name"), d->real("fade_time"), d->real("ply_spd", 1), d->real("wait")});
  } else if (auto* mv = dynamic_cast<Move*>(&t)) {
    mv->wait = p.real("wait"), mv->moveTime = p.real("moveTime", 2), mv->time2 = p.real("time2");
    mv->lookFlag = p.flag("lookFlag");
    mv->xRot = p.real("xRot"), mv->yRot = p.real("yRot"), mv->zRot = p.real("zRot");
    mv->drainFlg = p.integer("drainFlg"), mv->worldFlg = p.integer("worldFlg"), mv->bothTagflg = p.integer("bothTagflg");
    mv->trigger = p.vec3("trigger"), mv->target = p.vec3("target");
    mv->plyspd = p.real("plyspd", 1), mv->fast_updat_flg = p.integer("fast_updat_flg");
  } else if (auto* la = dynamic_cast<LookAt*>(&t)) {
    la->fast_angle = p.real("fast_angle"), la->trigger = p.vec3("trigger");
  } else if (auto* pa = dynamic_cast<EFE_ParticleAction*>(&t)) {
    pa->setRot = p.vec3("setRot"), pa->randomFlg = p.flag("randomFlg"), pa->rotOffFlg = p.flag("rotOffFlg");
    pa->moveOnFlg = p.flag("moveOnFlg"), pa->moveRndFlg = p.flag("moveRndFlg");
    pa->spdVec3 = p.vec3("spdVec3"), pa->speed = p.real("speed", 5);
  } else if (auto* rp = dynamic_cast<SM_randomPosition*>(&t)) {
    rp->PositionMaxX = p.real("PositionMaxX"), rp->PositionMaxY = p.real("PositionMaxY");
    rp->PositionMaxZ = p.real("PositionMaxZ");
  } else if (auto* ma = dynamic_cast<EFE_MeshAnime*>(&t)) {
    ma->onceFlg = p.flag("onceFlg"), ma->offsetAnimeYFlg = p.flag("offsetAnimeYFlg");
    ma->offsetSpd = p.real("offsetSpd", 1), ma->animeSpeed = p.real("animeSpeed", 30);
    ma->uvX = p.integer("uvX", 1), ma->uvY = p.integer("uvY", 1), ma->delay = p.real("delay");
    ma->initOffset = p.vec2("initOffset");
  } else if (auto* cs = dynamic_cast<col_set*>(&t)) {
    for (const plat::ParamObject* d : p.records("c_set"))
      cs->c_set.push_back({d->integer("r", 255), d->integer("g", 255), d->integer("b", 255), d->integer("a", 255),
                           d->real("time"), d->real("wait")});
  } else if (auto* ps = dynamic_cast<parts_stalker*>(&t)) {
    ps->parts_name = p.text("parts_name"), ps->mov_pos = p.vec3("mov_pos");
  } else if (auto* se = dynamic_cast<SeWait*>(&t)) {
    // wait is a list here, read with reals, not the single number Move reads under the same name.
    se->wait = p.reals("wait");
    se->pro_wait = p.real("pro_wait", 99), se->set_vol = p.real("set_vol", 1), se->plyspd = p.real("plyspd", 1);
  } else if (auto* sh = dynamic_cast<shake*>(&t)) {
    sh->shake_time = p.real("shake_time"), sh->shake_wait = p.real("shake_wait");
  } else if (auto* dd = dynamic_cast<DebDat*>(&t)) {
    dd->int_dat = p.integers("int_dat"), dd->float_dat = p.reals("float_dat");
  }
}

// Null unless the object's renderer is a trail's, so trail code does not switch off an ordinary
// mesh. The pointer is borrowed; the object keeps ownership.
plat::MeshRenderer* trail_renderer(plat::SceneObject* o) {
  return o->renderer && o->renderer->kind == plat::RendererKind::Trail ? o->renderer.get() : nullptr;
}

}  // namespace

// ---- transforms ----------------------------------------------------------------------

glm::vec3 world_position(const plat::SceneObject* o) { return o->world_position(); }
void set_world_position(plat::SceneObject* o, glm::vec3 p) { o->set_world_position(p); }
glm::quat world_rotation(const plat::SceneObject* o) { return o->world_rotation(); }
void set_world_rotation(plat::SceneObject* o, glm::quat q) { o->set_world_rotation(q); }

// q stands on the right so that it acts before the object's present rotation, which makes it a
// turn about the object's own axes; on the left it would turn about the parent's.
void rotate_local(plat::SceneObject* o, glm::quat q) { o->set_rotation(o->transform.rotation * q); }

void rotate_around(plat::SceneObject* o, glm::vec3 point, glm::vec3 axis, float angle) {
  // A zero axis has no direction and normalising it would divide by zero, so the object is left as
  // it is.
  if (axis == glm::vec3(0, 0, 0)) return;
  const glm::quat q = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
  // The offset from point is turned, then the orientation by the same q, so the object keeps the
  // same side towards the point. With point at the origin, an object at (1, 0, 0) turned 90
  // degrees about +y lands at (0, 0, -1).
  o->set_world_position(point + q * (o->world_position() - point));
  o->set_world_rotation(q * o->world_rotation());
}

void translate_local(plat::SceneObject* o, glm::vec3 d) {
  // Along the object's own axes, in world units.
  o->set_world_position(o->world_position() + o->world_rotation() * d);
}

std::vector<plat::SceneObject*> hierarchy(plat::SceneObject* o, bool active_only) {
  return o ? o->hierarchy(active_only) : std::vector<plat::SceneObject*>{};
}

plat::SceneObject* find_in_hierarchy(plat::SceneObject* o, const std::string& name) {
  return o ? o->find_in_hierarchy(name) : nullptr;
}

void set_layer_recursive(plat::SceneObject* o, int layer) {
  if (o) o->for_each_in_hierarchy([layer](plat::SceneObject* n) { n->layer = layer; });
}

glm::quat look_rotation(glm::vec3 dir, glm::vec3 up) {
  // dir and up must both be non-zero, since normalize divides by the length.
  const glm::vec3 f = glm::normalize(dir);
  glm::vec3 u = up;
  // Within about 0.8 degrees of parallel, f and up no longer fix a sideways axis, so +z takes the
  // place of up. Looking straight up with up = (0, 1, 0) gives a dot product of 1 and takes this
  // path.
  if (std::fabs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = glm::vec3(0, 0, 1);
  return glm::quatLookAtLH(f, u);
}

glm::quat euler_deg(glm::vec3 e) {
  const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
  // The rightmost factor acts first. With e = (0, 90, 90) the z turn takes the x axis to +y and
  // the y turn leaves it there; the opposite order would send it to -z.
  return qy * qx * qz;
}

glm::quat nlerp(glm::quat a, glm::quat b, float t) {
  t = std::min(std::max(t, 0.f), 1.f);
  // b and -b are the same rotation, but a negative dot product means b as stored lies the long way
  // round; flipping it keeps the blend on the short arc.
  if (glm::dot(a, b) < 0) b = -b;
  const glm::quat q = a * (1 - t) + b * t;
  const float len = glm::length(q);
  // The weighted sum is generally shorter than 1 and must be scaled back to be a rotation; a zero
  // length, which would divide by zero, gives the identity instead.
  return len > 0 ? q / len : glm::quat(1, 0, 0, 0);
}

bool alive(gameSystem& g, const plat::SceneObject* o) { return o && g.render.efe_obj_alive(o); }

// ---- model and effect templates --------------------------------------------------------

std::shared_ptr<ModelTemplate> load_model(gameSystem& g, const std::string& name) {
  plat::ModelPtr m = plat::Model::load(g.platform.resources(), name);
  if (!m) return nullptr;
  auto t = std::make_shared<ModelTemplate>();
  t->name = name;
  t->model = std::move(m);
  return t;
}

plat::SceneObject* instantiate_model(gameSystem& g, const ModelTemplate& t) {
  return t.model ? t.model->instantiate(g.platform.scene()) : nullptr;
}

plat::SceneObject* instantiate_effect(gameSystem& g, const std::string& name,
                                      std::vector<std::unique_ptr<Track>>& tracks) {
  plat::EffectAssets& assets = g.render.efe_assets();
  plat::EffectTemplatePtr t = assets.effect(name);
  if (!t) return nullptr;
  plat::SceneObject* root = t->instantiate(g.platform.scene(), assets);
  if (root) make_tracks(root, tracks);
  return root;
}

void make_tracks(plat::SceneObject* root, std::vector<std::unique_ptr<Track>>& tracks) {
  // root must not be null. New tracks go after those already in the vector, so one vector can
  // collect several effects.
  root->for_each_in_hierarchy([root, &tracks](plat::SceneObject* o) {
    for (const plat::TrackSpec& ts : o->tracks) {
      auto tr = make_track(ts.kind);
      if (!tr) {
        // The key carries the kind, so one unknown kind does not hide the message for another; the
        // object's other tracks are still made.
        plat::log_once("efe-track:" + ts.kind, "effect track \"" + ts.kind + "\" is unknown; left out");
        continue;
      }
      // Parameters are loaded before obj and root are set, so load_params must not use either.
      load_params(*tr, ts.params);
      // obj and root are plain pointers that do not keep the objects in the scene; alive() tells
      // whether they are still there.
      tr->obj = o;
      tr->root = root;
      tracks.push_back(std::move(tr));
    }
  });
}

void advance(gameSystem& g, float dt) { g.platform.scene().update(dt, &g.platform.audio()); }

// ---- clips ------------------------------------------------------------------------------

void anim_play(plat::SceneObject* o, const std::string& clip) {
  // Only the animator may be missing: o is dereferenced, so here and in the functions below it
  // must not be null, apart from ps_has and audio_has, which test it.
  if (o->animator) o->animator->play(clip);
}
void anim_cross_fade(plat::SceneObject* o, const std::string& clip, float fade) {
  if (o->animator) o->animator->cross_fade(clip, fade);
}
void anim_blend(plat::SceneObject* o, const std::string& clip, float weight, float fade) {
  if (o->animator) o->animator->blend(clip, weight, fade);
}
void anim_rewind(plat::SceneObject* o, const std::string& clip) {
  if (o->animator) o->animator->rewind(clip);
}
void anim_stop(plat::SceneObject* o, const std::string& clip) {
  if (o->animator) o->animator->stop(clip);
}
void anim_set_speed(plat::SceneObject* o, const std::string& clip, float speed) {
  if (o->animator) o->animator->set_speed(clip, speed);
}
void anim_set_default_time(plat::SceneObject* o, float t) {
  // The clip is addressed by name, so an object with no default clip is skipped. sample() comes
  // after set_time so that it works from the new time.
  if (o->animator && !o->animator->default_clip().empty()) {
    o->animator->set_time(o->animator->default_clip(), t);
    o->animator->sample();
  }
}
float anim_default_length(const plat::SceneObject* o) {
  return o->animator ? o->animator->length(o->animator->default_clip()) : 0.f;
}

// ---- particle systems, trails, sounds ----------------------------------------------------

bool ps_has(const plat::SceneObject* o) { return o && o->particles; }
void ps_play(plat::SceneObject* o) {
  if (o->particles) o->particles->play();
}
void ps_pause(plat::SceneObject* o) {
  if (!o->particles) return;
  plat::ParticleSystem& p = *o->particles;
  // A system that would start by itself at its first update is held
  // instead: paused at time 0 until it is played.
  if (p.is_stopped() && !p.awake) {
    // awake is set so that the first update does not start the system again after this pause. A
    // stopped system with awake already set skips this and goes straight to pause().
    p.awake = true;
    p.play();
  }
  p.pause();
}
bool ps_playing(const plat::SceneObject* o) { return o->particles && o->particles->is_playing(); }
bool ps_alive(const plat::SceneObject* o) { return o->particles && o->particles->is_alive(); }
// The answer is also 0 for an object without a system, so ps_has is needed to tell that from a
// system at its start.
float ps_time(const plat::SceneObject* o) { return o->particles ? o->particles->time() : 0.f; }
void ps_set_speed(plat::SceneObject* o, float s) {
  if (o->particles) o->particles->playback_speed = s;
}
float ps_start_size(const plat::SceneObject* o) { return o->particles ? o->particles->start_size() : 0.f; }
void ps_set_start_size(plat::SceneObject* o, float s) {
  if (o->particles) o->particles->set_start_size(s);
}
void ps_scale_start_size(plat::SceneObject* o, float f) {
  if (o->particles) o->particles->scale_start_size(f);
}
plat::Color ps_start_color(const plat::SceneObject* o) {
  return o->particles ? o->particles->start_color() : plat::Color(1, 1, 1, 1);
}
void trail_enable(plat::SceneObject* o, bool on) {
  if (!o->trail) return;
  // A renderer of another kind stays as it is, while emitting is still changed.
  if (plat::MeshRenderer* r = trail_renderer(o)) r->enabled = on;
  o->trail->emitting = on;
}
bool audio_has(const plat::SceneObject* o) { return o && o->sound; }
void audio_set_volume(plat::SceneObject* o, float v) {
  if (o->sound) o->sound->volume = v;
}
void audio_play_delayed(plat::SceneObject* o, float delay) {
  if (o->sound) o->sound->play_delayed(delay);
}

// ---- materials ----------------------------------------------------------------------------

plat::MaterialRef copy_material(const plat::Material& m) { return std::make_shared<plat::Material>(m); }
std::string material_name(const plat::Material& m) { return m.name; }
bool mat_has_color(const plat::Material& m, const std::string& prop) { return m.has_color(prop); }
plat::Color mat_color(const plat::Material& m, const std::string& prop) { return m.get_color(prop); }
// Writes into the material itself, so others holding the same material see the change;
// copy_material gives a separate one to change.
void mat_set_color(plat::Material& m, const std::string& prop, plat::Color c) { m.set_color(prop, c); }
glm::vec2 mat_tex_offset(const plat::Material& m) { return m.texture_offset; }
void mat_set_tex_offset(plat::Material& m, glm::vec2 ofs) { m.texture_offset = ofs; }
void mat_set_tex_scale(plat::Material& m, glm::vec2 scale) { m.texture_scale = scale; }

float random01() { return plat::random01(); }

}  // namespace efe::host
