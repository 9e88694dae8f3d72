/*
 * Fills a scene with its start-up objects, creating each one only when a lookup by name finds
 * none, so objects already there keep their settings.
 */
#include "game/boot_scene.h"

void make_boot_scene(plat::Scene& scene) {
  if (!scene.find("MainCamera")) {
    plat::SceneObject* cam = scene.create("MainCamera");
    cam->camera = std::make_unique<plat::Camera>();
    cam->camera->clear = plat::ClearFlags::SolidColor;
    cam->camera->background = plat::Color(0, 0, 0, 1);
    cam->camera->depth = -1;
    cam->camera->culling_mask = 0;  // draws nothing itself: the layer cameras do
  }
  if (!scene.find("Particle")) scene.create("Particle");
  if (!scene.find("Directional light")) scene.create("Directional light");
}
