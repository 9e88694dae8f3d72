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
