#pragma once
// A model over a screen: the 2D layer drawn so far is closed, the model is
// drawn in a perspective view over the whole screen, and a fresh 2D layer
// opens above it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Render;
namespace plat {
struct SceneObject;
}

void draw_model_preview(Render& r, plat::SceneObject* obj, glm::vec3 cam, glm::quat rot, float fov);

class gameSystem;
struct GameLib;
// A battle model kept loaded, readied for a menu preview: dressed in what
// the preview fields hold, scaled, placed at the origin and resting in its
// first battle clip.
void rest_kept_model(gameSystem& g, GameLib& gl, int chr, float scale);

// A monster's preview, from the bestiary work loaded for it
// (zukan_monster_dat_tbl): its model and colour picture into object slot
// idx + 9, 1.5 times its size (1.4 for the monster group 999), mirrored for
// the models that face the other way, and "act00" for a monster that idles
// with it. Returns the camera's place for it: row 0 of the preview camera
// table, moved to the model's own x and y.
glm::vec3 monster_preview_load(gameSystem& g, GameLib& gl, int idx);
// The preview camera of row 0 of that table: place, turn and field of view.
struct PreviewCamera {
  glm::vec3 pos;
  glm::quat rot;
  float fov;
};
PreviewCamera preview_camera();
