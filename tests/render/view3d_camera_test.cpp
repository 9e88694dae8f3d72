// 3D views: the camera's shake and letterboxing, the drawing order of the
// models requested on a view, and hiding them again.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim.h"
#include "render/render.h"
#include "support/test_game.h"

namespace {

// Passing a zero position makes each returned vector the bare offset of that frame. Only x and y
// are checked.
TEST(View3DCamera, ShakeMovesTheCameraInItsFixedPattern) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  r.cam_shake_flg = true;
  r.cam_shake_time = 0;
  const std::vector<glm::vec2> want{{0, 0.1f}, {0, 0.1f}, {0, 0}, {0, 0}, {0.2f, -0.1f}, {0.2f, -0.1f}, {0, 0}, {0, 0}};
  // The second round runs on without resetting cam_shake_time, so it proves the wrap: the ninth
  // call must give the same offset as the first.
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < want.size(); ++i) {
      const glm::vec3 v = r.shake_cam_chk(glm::vec3(0, 0, 0));
      EXPECT_NEAR(v.x, want[i].x, 1e-6f) << "frame " << i;
      EXPECT_NEAR(v.y, want[i].y, 1e-6f) << "frame " << i;
    }

  // The short tremor: four frames move on the first and the fourth only.
  r.cam_shake_flg = false;
  r.cam_shake_time2 = 4;
  std::vector<float> xs;
  // Five calls are made for a counter of 4. The fifth must give 0 and leave the counter at 0, not
  // take it below.
  for (int i = 0; i < 5; ++i) xs.push_back(r.shake_cam_chk(glm::vec3(0, 0, 0)).x);
  EXPECT_EQ(xs, (std::vector<float>{0.01f, 0, 0, 0.01f, 0}));
  EXPECT_EQ(r.cam_shake_time2, 0);
}

TEST(View3DCamera, AViewIsLetterboxedToTheLogicalScreen) {
  TestGame t("ja", 2000, 1000);
  t.start();
  Render& r = t.g().render;
  r.req_init();
  r.g2d_req_init(1.0f);
  r.req_flush(1);
  r.g3d_req_init(0, 0, 960, 640, -50, 1000);
  ASSERT_NE(r.gcam, nullptr);
  // The camera starts unturned (never the all-zero rotation).
  EXPECT_EQ(r.gcam->transform.rotation, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(r.gcam->camera->orthographic);
  // The mask holds a single bit, so this camera sees only objects on the layer its view took.
  EXPECT_EQ(r.gcam->camera->culling_mask, 1u << r.cam_layer);
  // A logical screen of 960 x 640 on 2000 x 1000 device pixels: bars left and right.
  r.disp_width = 960;
  r.disp_height = 640;
  // The scale is the smaller of 2000 / 960 = 2.08 and 1000 / 640 = 1.5625. The picture is then 960
  // * 1.5625 = 1500 wide, and the 500 pixels left over are split into 250 on each side.
  r.draw3d_camera2(glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), glm::vec3(0, 1, 0), 20);
  const plat::Camera& c = *r.gcam->camera;
  EXPECT_FLOAT_EQ(c.px, 250);
  EXPECT_FLOAT_EQ(c.py, 0);
  EXPECT_FLOAT_EQ(c.pw, 1500);
  EXPECT_FLOAT_EQ(c.ph, 1000);
  EXPECT_EQ(r.gcam->transform.position, glm::vec3(1, 2, 3));
  // A taller device gets bars above and below.
  t.platform.set_pixel_size(960, 1280);
  // Here the width limits the scale to 1, so the 640-high picture leaves (1280 - 640) / 2 = 320
  // above and below. c is a reference into the camera, so the checks below read the updated
  // values.
  r.cam_aspect_chk();
  EXPECT_FLOAT_EQ(c.px, 0);
  EXPECT_FLOAT_EQ(c.pw, 960);
  EXPECT_FLOAT_EQ(c.ph, 640);
  EXPECT_FLOAT_EQ(c.py, 320);
}

TEST(View3DCamera, ModelsDrawInRequestOrderAndHideOnLayer20) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  plat::Scene& scene = t.platform.scene();
  // The root has no renderer; only its child does. The queue checks therefore prove that a request
  // reaches down the tree. Each model gets its own material, since a shared one could hold only
  // one queue number.
  auto model = [&](const char* name) {
    plat::SceneObject* o = scene.create(name);
    plat::SceneObject* part = scene.create(std::string(name) + "_part", o);
    part->renderer = std::make_unique<plat::MeshRenderer>();
    part->renderer->materials.push_back(std::make_shared<plat::Material>());
    return o;
  };
  plat::SceneObject* a = model("a");
  plat::SceneObject* b = model("b");
  r.req_init();
  r.g2d_req_init(1.0f);
  r.req_flush(1);
  r.g3d_req_init(0, 0, 960, 640, -50, 1000);
  // Kept now because the flush below moves cam_layer on to the next layer.
  const int layer = r.cam_layer;
  r.g3d_req(a);
  r.g3d_req(b);
  r.g3d_req(nullptr);
  EXPECT_EQ(a->children[0]->renderer->materials[0]->render_queue, 0);
  EXPECT_EQ(b->children[0]->renderer->materials[0]->render_queue, 1);
  EXPECT_EQ(a->layer, layer);
  EXPECT_EQ(b->children[0]->layer, layer);
  EXPECT_EQ(r.g3d_req_cnt, 2);
  // A view with only models still takes its layer.
  r.req_flush(1);
  EXPECT_EQ(r.cam_layer, layer + 1);

  r.g3d_del_req(a);
  EXPECT_EQ(a->children[0]->layer, 20);
  EXPECT_EQ(a->children[0]->renderer->materials[0]->render_queue, 200);
}

TEST(View3DCamera, ALoopingPoseWrapsByTheClipLength) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  plat::SceneObject* o = t.platform.scene().create("posed");
  o->animator = std::make_unique<plat::Animator>(std::vector<plat::SceneObject*>{}, std::vector<plat::Transform>{});
  auto clip = std::make_shared<plat::AnimationClip>();
  clip->name = "wait00";
  clip->length = 2;
  clip->wrap = plat::WrapMode::Loop;
  o->animator->add_clip(clip);
  // Time 5 in a looping clip of length 2 lands at 5 - 2 * 2 = 1. With the last argument false the
  // time stays 5, even though the clip itself is set to loop.
  r.g3d_animation(o, 5, true);
  EXPECT_FLOAT_EQ(o->animator->time("wait00"), 1);
  r.g3d_animation(o, 5, false);
  EXPECT_FLOAT_EQ(o->animator->time("wait00"), 5);
}

}  // namespace
