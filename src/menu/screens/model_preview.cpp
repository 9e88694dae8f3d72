/*
 * Draws a model between two 2D layers, readies a kept battle model for such a view, and aims the
 * menu camera at a party member. The front view is half a turn about the y axis, so place and
 * rotation must both pass through their helpers, or the camera's position and aim would no longer
 * agree.
 */
#include "menu/screens/model_preview.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/hooks.h"
#include "render/render.h"
#include "tables/battle_data_tables.h"

void draw_model_preview(Render& r, plat::SceneObject* obj, glm::vec3 cam, glm::quat rot, float fov) {
  r.req_flush(1);
  r.g3d_req_init(0, 0, 960, 640, -50, 1000);
  r.draw3d_camera2(cam, rot, glm::vec3(0, 1, 0), fov);
  if (r.gcam && r.gcam->camera) {
    // A perspective view: its near plane must lie in front of the camera
    // (the engine takes at least 0.01 there, as the layer's -50 is meant for
    // orthographic views).
    r.gcam->camera->orthographic = false;
    r.gcam->camera->near_clip = std::max(r.gcam->camera->near_clip, 0.01f);
  }
  r.g3d_req(obj);
  r.req_flush(1);
  r.g2d_req_init(1);
}

void rest_kept_model(gameSystem& g, GameLib& gl, int chr, float scale) {
  Render& r = g.render;
  r.SetTexture(gl, chr);
  r.M_postScale(chr, scale, scale, scale);
  r.M_postTranslate2(chr, 0, 0, 0);
  // Without battle services the model is still dressed, scaled and placed, but its animation is
  // left as it was.
  if (BattleServices* b = g.hooks.battle) {
    b->chr_btl_animation_all_stop(gl, chr, -1);
    b->btl_animation_req(gl, chr, 0, 0.f, 0);
  }
}

glm::vec3 front_view_place(glm::vec3 cam) { return glm::vec3(-cam.x, cam.y, -cam.z); }

glm::quat front_view_turn(glm::quat rot) {
  return glm::angleAxis(3.14159265f, glm::vec3(0, 1, 0)) * rot;
}

void member_preview_camera(Render& r) {
  const auto& cam = BattleDataTables::zukan_cam_tbl[0];
  r._cam = front_view_place(glm::vec3(-1.73f, 1.88f, cam[2]));
  r._rot = front_view_turn(glm::quat(glm::vec3(cam[3], cam[4], cam[5]) * 0.017453292f));
  r.field_of_view = cam[6];
}
