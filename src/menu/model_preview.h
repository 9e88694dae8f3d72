#pragma once
// A model over a screen: the 2D layer drawn so far is closed, the model is
// drawn in a perspective view over the whole screen, and a fresh 2D layer
// opens above it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Render;
namespace plat {
class SceneObject;
}

void draw_model_preview(Render& r, plat::SceneObject* obj, glm::vec3 cam, glm::quat rot, float fov);

class gameSystem;
struct GameLib;

// A monster's preview, from the bestiary work loaded for it
// (zukan_monster_dat_tbl): its model and colour picture into object slot
// idx + 9 at kMonsterPreviewScale (below), mirrored for the models that face
// the other way, and "act00" for a monster that idles with it. Returns the camera's place for it: row 0 of the preview camera
// table, moved to the model's own x and y.
glm::vec3 monster_preview_load(gameSystem& g, GameLib& gl, int idx);
// The preview camera of row 0 of that table: place, turn and field of view.
struct PreviewCamera {
  glm::vec3 pos;
  glm::quat rot;
  float fov;
};
PreviewCamera preview_camera();
// A party member's model in a menu preview (equipment, skill equipment):
// three times its size.
inline constexpr float kMemberPreviewScale = 3.0f;
// Sets the menu camera that looks at a party member's model from the front.
void member_preview_camera(Render& r);

// A monster's model in a menu preview (monster 999 at 14/15 of it, mirrored
// ones with the x scale negated). Our monster figures are built small for
// the battle stage, where they stand at one and a half times their size;
// the preview camera frames them at twice it.
inline constexpr float kMonsterPreviewScale = 2.0f;
// The camera that shows a monster's model from the front: our models face
// the other way along z, so a camera placed at `cam`, turned by `rot`, is
// mirrored to the model's other side.
glm::vec3 front_view_place(glm::vec3 cam);
glm::quat front_view_turn(glm::quat rot);
// Draws a monster's preview loaded by monster_preview_load: the preview
// camera's turn and field of view at `cam`, seen from the model's front.
void draw_monster_preview(Render& r, plat::SceneObject* obj, glm::vec3 cam);
