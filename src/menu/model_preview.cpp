/*
 * Works out the camera for a model preview and draws the model between two 2D layers. Loading a
 * monster returns a camera place still on the table's side; drawing swings that place and the
 * table's turn round to the model's front, so a caller hands the loaded place on unchanged. Row 0
 * of the camera table gives turn and field of view to both monster and member previews.
 */
#include "menu/model_preview.h"

#include <algorithm>

#include "core/game_system.h"
#include "menu/menu.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tables/tables.h"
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

PreviewCamera preview_camera() {
  const auto& c = BattleDataTables::zukan_cam_tbl[0];
  // Columns 3 to 5 hold degrees, and 0.017453292 is pi/180: 90 becomes about 1.5708 radians.
  return {glm::vec3(c[0], c[1], c[2]), glm::quat(glm::vec3(c[3], c[4], c[5]) * 0.017453292f), c[6]};
}

glm::vec3 monster_preview_load(gameSystem& g, GameLib& gl, int idx) {
  Render& r = g.render;
  constexpr int kGroup999 = 999;
  const int w = gl.zukan_monster_dat_tbl[0];
  // A negative word gives model -1, which skips the offset lookup below; otherwise the low byte is
  // the model, so 0x0123 gives 0x23, or 35.
  const int model = w < 0 ? -1 : (w & 0xFF);
  float sx = kMonsterPreviewScale, sy = kMonsterPreviewScale;
  // 2.0 * 14 / 15 is about 1.867. This test comes first, so the group is not mirrored.
  if (gl.zukan_monster_group_tbl[0] == kGroup999) sx = sy = kMonsterPreviewScale * 14 / 15;
  else if (FeatureTables::hanten_emy_chk(model) != 0) sx = -kMonsterPreviewScale;
  g.menu.zukan_mon_img_get(gl, w, idx, sx, sy, 1.0f);
  glm::vec3 cam = preview_camera().pos;
  const auto& offs = BattleDataTables::zukan_mon_cam_tbl;
  if (model >= 0 && model < static_cast<int>(offs.size())) {
    cam.x = offs[static_cast<size_t>(model)][0];
    cam.y = offs[static_cast<size_t>(model)][1];
  }
  if ((gl.zukan_monster_dat_tbl[21] & 0x4000) != 0)
    if (plat::SceneObject* o = r.cobj(idx + 9)) {
      efe::host::anim_play(o, "act00");
      efe::host::anim_stop(o, "wait00");
    }
  return cam;
}

glm::vec3 front_view_place(glm::vec3 cam) { return glm::vec3(-cam.x, cam.y, -cam.z); }

glm::quat front_view_turn(glm::quat rot) {
  return glm::angleAxis(3.14159265f, glm::vec3(0, 1, 0)) * rot;
}

void member_preview_camera(Render& r) {
  const PreviewCamera c = preview_camera();
  r._cam = front_view_place(glm::vec3(-1.73f, 1.88f, c.pos.z));
  r._rot = front_view_turn(c.rot);
  r.field_of_view = c.fov;
}

void draw_monster_preview(Render& r, plat::SceneObject* obj, glm::vec3 cam) {
  const PreviewCamera c = preview_camera();
  draw_model_preview(r, obj, front_view_place(cam), front_view_turn(c.rot), c.fov);
}
