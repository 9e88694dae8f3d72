// The timed requests on the battle actors and the camera.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"

namespace {

using ActorRequestTest = BattleViewTest;

// The request carries a target colour, a time of 10 and a wait of 3. Checks 1 to 3 use up the
// wait, check 4 shows the start and check 14 (3 + 1 + 10) shows the target, stores it as the
// actor's colour and frees the record.
TEST_F(ActorRequestTest, AWaitingRequestShowsItsStartAfterTheWaitAndItsTargetAfterItsTime) {
  build_with_models();
  const plat::Color sentinel(0.5f, 0.5f, 0.5f, 1.f);
  // The grey is given to the renderer alone. It reveals any write during the wait, and the white
  // on check 4 proves that the fade does not start from the colour on screen.
  r.g3d_col_set(0, sentinel);
  b.btl_chr_color_req_set(gl, 0, 0, 0, 0, 10, 3);
  for (int check = 1; check <= 14; ++check) {
    b.btl_chr_color_req_chk(gl);
    const plat::Color c = colour(0);
    if (check <= 3) {
      EXPECT_EQ(c, sentinel) << check;
    }
    if (check == 4) {
      EXPECT_EQ(c, plat::Color(1, 1, 1, 1)) << "the start shows on the 4th check";
    }
    if (check > 4 && check < 14) {
      EXPECT_GT(c.r, 0.f) << check;
      EXPECT_LT(c.r, 1.f) << check;
      EXPECT_NE(gl.bs().btl_chr_color_req[0][0], -1);
    }
  }
  EXPECT_EQ(colour(0), plat::Color(0, 0, 0, 1)) << "the target shows on the 14th check";
  EXPECT_EQ(gl.bs().btl_chr_col[0], (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(gl.bs().btl_chr_color_req[0][0], -1);
}

TEST_F(ActorRequestTest, AFullQueueDropsTheRequestAndAFreedRecordIsReused) {
  build_with_models();
  b.btl_chr_color_req_set(gl, 0, 10, 0, 0, 0, 0);
  // These 29 wait 50 checks, so they still hold their records when the first request, with no time
  // and no wait, ends on the next check.
  for (int k = 1; k < 30; ++k) b.btl_chr_color_req_set(gl, 0, 20, 0, 0, 0, 50);
  b.btl_chr_color_req_set(gl, 0, 77, 0, 0, 0, 0);
  for (const auto& q : gl.bs().btl_chr_color_req) EXPECT_NE(q[1], 77) << "the 31st request is lost";
  b.btl_chr_color_req_chk(gl);
  EXPECT_EQ(gl.bs().btl_chr_color_req[0][0], -1);
  b.btl_chr_color_req_set(gl, 1, 88, 0, 0, 0, 0);
  EXPECT_EQ(gl.bs().btl_chr_color_req[0][1], 88);
}

TEST_F(ActorRequestTest, AlphaZeroLowersTheModelAndTheFirstVisibleStepRaisesIt) {
  build_with_models();
  struct Case {
    int idx, slot;
  };
  for (const Case c : {Case{0, 0}, Case{2, 9}}) {
    SCOPED_TRACE(c.idx);
    // Members stand at height 0, while a monster's height depends on its area, so the raise has to
    // bring back a different value for each side.
    const float base = c.idx < gl.bs().btl_ply_max ? 0.f : b.emy_pos_get(gl, c.idx, gl.bs().btl_chr_area[size_t(c.idx)] - 5, 1);
    model(c.slot)->set_world_position({1.f, base, 2.f});
    b.btl_chr_alpha_req_set(gl, c.idx, 0, 0, 0);
    b.btl_chr_alpha_req_chk(gl);
    EXPECT_EQ(model(c.slot)->world_position(), glm::vec3(1.f, -7.f, 2.f));
    EXPECT_EQ(gl.bs().btl_chr_alpha[size_t(c.idx)], 0);
    EXPECT_EQ(gl.bs().btl_chr_alpha_now[size_t(c.idx)], 0.f);
    // Over a time of 2 the three checks show alpha 0, 50 and 100; the model comes up on the
    // second, the first one with anything to see.
    b.btl_chr_alpha_req_set(gl, c.idx, 100, 2, 0);
    b.btl_chr_alpha_req_chk(gl);
    EXPECT_EQ(model(c.slot)->world_position().y, -7.f) << "the first step still shows alpha 0";
    b.btl_chr_alpha_req_chk(gl);
    EXPECT_FLOAT_EQ(model(c.slot)->world_position().y, base);
    EXPECT_FLOAT_EQ(colour(c.slot).a, 0.5f);
    b.btl_chr_alpha_req_chk(gl);
    EXPECT_EQ(gl.bs().btl_chr_alpha[size_t(c.idx)], 100);
  }
}

TEST_F(ActorRequestTest, TheCannonIsNeverTinted) {
  build_with_models();
  // Slot 11 - party + 9 would be another model's slot.
  const int other = kCannonSlot - gl.bs().btl_ply_max + 9;
  // With a party of two this is slot 18. A model is loaded there so that a tint sent to the wrong
  // slot would show.
  r.fbx_data_read(other, "m0");
  const plat::Color before = colour(other);
  // Alpha 0 would also lower a model to -7, so the height is checked below along with the colour.
  b.g3d_col_set_chr(gl, kCannonSlot, 0.1f, 0.2f, 0.3f, 0.f, 0);
  b.btl_chr_color_req_set(gl, kCannonSlot, 0, 0, 0, 0, 0);
  b.btl_chr_color_req_chk(gl);
  EXPECT_EQ(colour(other), before);
  EXPECT_NE(model(other)->world_position().y, -7.f);
}

TEST_F(ActorRequestTest, ACameraMoveStartsFromTheCameraAndStepsItsFieldOfView) {
  build_with_models();
  r._cam = {2.f, 3.f, 4.f};
  r.field_of_view = 20.f;
  b.btl_chr_trans_req_set(gl, BattleRequests::kCamera, 12.f, 3.f, 4.f, 30.f, 2, 0);
  b.btl_chr_trans_req_chk(gl);
  EXPECT_EQ(r._cam, glm::vec3(2.f, 3.f, 4.f)) << "not from the origin";
  // The field of view is one step ahead of the position: it gains (30 - 20) / 2 = 5 on the first
  // check, while the camera is still at its start.
  EXPECT_FLOAT_EQ(r.field_of_view, 25.f);
  b.btl_chr_trans_req_chk(gl);
  EXPECT_FLOAT_EQ(r._cam.x, 2.f + 10.f * 0.75f) << "eased: three quarters after half the time";
  b.btl_chr_trans_req_chk(gl);
  EXPECT_EQ(r._cam, glm::vec3(12.f, 3.f, 4.f));
  EXPECT_FLOAT_EQ(r.field_of_view, 30.f);
  // Time 0 ends on its first check.
  b.btl_chr_trans_req_set(gl, BattleRequests::kCamera, 0.f, 1.f, 0.f, 15.f, 0, 0);
  b.btl_chr_trans_req_chk(gl);
  EXPECT_EQ(r._cam, glm::vec3(0.f, 1.f, 0.f));
  EXPECT_FLOAT_EQ(r.field_of_view, 15.f);
  EXPECT_TRUE(gl.bs().chr_move_flg);
}

TEST_F(ActorRequestTest, UniformScaleShowsAMirroredMonsterUnmirroredAndPerAxisKeepsTheMirror) {
  build_with_models();
  gl.bs().btl_chr_vector[2] = 1;
  gl.bs().btl_chr_scale[2] = {1.f, 1.f, 1.f};
  // The uniform request takes a percentage, so 200 doubles x and y; z stays 1.
  b.btl_chr_scale_req_set(gl, 2, 200, 0, 0);
  b.btl_chr_scale_req_chk(gl);
  EXPECT_EQ(model(9)->transform.scale, glm::vec3(2.f, 2.f, 1.f));
  b.btl_chr_scale_req_set2(gl, 2, -1.5f, 1.5f, 1.f, 0, 0);
  b.btl_chr_scale_req_chk2(gl);
  EXPECT_EQ(model(9)->transform.scale, glm::vec3(-1.5f, 1.5f, 1.f));
  // The saved scale holds sizes without the mirror's sign, though the model itself is shown with x
  // at -1.5.
  EXPECT_EQ(gl.bs().btl_chr_scale[2], (std::array<float, 3>{1.5f, 1.5f, 1.f}));
}

TEST_F(ActorRequestTest, TwoMovesOfOneActorBothRunAndTheHigherRecordWrites) {
  build_with_models();
  b.btl_chr_trans_req_set(gl, 0, 5.f, 0.f, 0.f, 0.f, 0, 0);
  b.btl_chr_trans_req_set(gl, 0, -5.f, 0.f, 0.f, 0.f, 0, 0);
  b.btl_chr_trans_req_chk(gl);
  // Records are worked through in rising order, so record 1 overwrites the 5 that record 0 wrote
  // in the same check. Neither request cancels the other, and both records are freed.
  EXPECT_EQ(model(0)->world_position().x, -5.f);
  EXPECT_EQ(gl.bs().btl_chr_trans_req[0][0], -1);
  EXPECT_EQ(gl.bs().btl_chr_trans_req[1][0], -1);
}

}  // namespace
