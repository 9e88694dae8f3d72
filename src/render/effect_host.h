#pragma once
// What the 3D slots and the effect tracks ask of the engine's models,
// clips, particle systems, trails, materials and effect audio, in one
// place: every call is made on a scene object and does nothing (or answers
// "none") when the object lacks that part.
//
// Time: advance() runs the engine's scene update (clips, particles, trails,
// delayed sounds) once per display frame, between the tracks' steps and
// their late steps.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

class gameSystem;
struct ModelTemplate;

namespace efe {
struct Track;
}

namespace efe::host {

// ---- transforms
glm::vec3 world_position(const plat::SceneObject* o);
void set_world_position(plat::SceneObject* o, glm::vec3 p);
glm::quat world_rotation(const plat::SceneObject* o);
void set_world_rotation(plat::SceneObject* o, glm::quat q);
// Turns the object by q in its own frame.
void rotate_local(plat::SceneObject* o, glm::quat q);
// Turns the object by angle degrees about a world axis through a world point.
void rotate_around(plat::SceneObject* o, glm::vec3 point, glm::vec3 axis, float angle);
// Moves the object along its own axes.
void translate_local(plat::SceneObject* o, glm::vec3 d);
// The object and all its descendants, the object first, in hierarchy order
// (depth first). active_only leaves out inactive descendants (and theirs).
std::vector<plat::SceneObject*> hierarchy(plat::SceneObject* o, bool active_only = false);
plat::SceneObject* find_in_hierarchy(plat::SceneObject* o, const std::string& name);
void set_layer_recursive(plat::SceneObject* o, int layer);
// Rotation whose forward (+z) axis points along dir with up as up.
glm::quat look_rotation(glm::vec3 dir, glm::vec3 up);
// Euler angles in degrees applied z first, then x, then y.
glm::quat euler_deg(glm::vec3 e);
// Normalised linear interpolation along the shorter way, t clamped to 0..1.
glm::quat nlerp(glm::quat a, glm::quat b, float t);

// True while the object is in the scene (objects can be destroyed by
// others between frames).
bool alive(gameSystem& g, const plat::SceneObject* o);

// ---- model templates
std::shared_ptr<ModelTemplate> load_model(gameSystem& g, const std::string& name);
// A new instance of the template placed in the scene (nullptr on failure).
plat::SceneObject* instantiate_model(gameSystem& g, const ModelTemplate& t);

// ---- effect templates: instantiates the template and creates the tracks
// its objects carry (each track's created operation runs here, in
// hierarchy order). Nothing when no such template exists.
plat::SceneObject* instantiate_effect(gameSystem& g, const std::string& name,
                                      std::vector<std::unique_ptr<efe::Track>>& tracks);

// The tracks the objects of an instantiated tree carry, in hierarchy order,
// appended to tracks (their created operations not run).
void make_tracks(plat::SceneObject* root, std::vector<std::unique_ptr<efe::Track>>& tracks);

// Advances the engine parts of every object by one display frame of dt
// seconds (particle clocks, clip times, delayed audio starts).
void advance(gameSystem& g, float dt);

// ---- clips
void anim_play(plat::SceneObject* o, const std::string& clip);
void anim_cross_fade(plat::SceneObject* o, const std::string& clip, float fade);
void anim_blend(plat::SceneObject* o, const std::string& clip, float weight, float fade);
void anim_rewind(plat::SceneObject* o, const std::string& clip);
void anim_stop(plat::SceneObject* o, const std::string& clip);
void anim_set_speed(plat::SceneObject* o, const std::string& clip, float speed);
// The default clip's time (seconds) and length; 0 without a clip.
void anim_set_default_time(plat::SceneObject* o, float t);
float anim_default_length(const plat::SceneObject* o);

// ---- particle systems (of the object itself)
bool ps_has(const plat::SceneObject* o);
void ps_play(plat::SceneObject* o);
void ps_pause(plat::SceneObject* o);
bool ps_playing(const plat::SceneObject* o);
bool ps_alive(const plat::SceneObject* o);
float ps_time(const plat::SceneObject* o);
void ps_set_speed(plat::SceneObject* o, float s);
float ps_start_size(const plat::SceneObject* o);
void ps_set_start_size(plat::SceneObject* o, float s);
void ps_scale_start_size(plat::SceneObject* o, float f);
plat::Color ps_start_color(const plat::SceneObject* o);
// ---- trail renderers
void trail_enable(plat::SceneObject* o, bool on);
// ---- effect audio sources (outside the sound driver)
bool audio_has(const plat::SceneObject* o);
void audio_set_volume(plat::SceneObject* o, float v);
void audio_play_delayed(plat::SceneObject* o, float delay);
// The material's own name ("" when the engine gives none).
std::string material_name(const plat::Material& m);
// ---- material colour properties and main-texture offset and scale
bool mat_has_color(const plat::Material& m, const std::string& prop);
plat::Color mat_color(const plat::Material& m, const std::string& prop);
void mat_set_color(plat::Material& m, const std::string& prop, plat::Color c);
glm::vec2 mat_tex_offset(const plat::Material& m);
void mat_set_tex_offset(plat::Material& m, glm::vec2 ofs);
void mat_set_tex_scale(plat::Material& m, glm::vec2 scale);
// A copy of the material with its named properties.
plat::MaterialRef copy_material(const plat::Material& m);
// The engine's uniform random float in 0..1 (not the game's generator).
float random01();

}  // namespace efe::host
