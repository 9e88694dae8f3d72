// The damage number pictures: where the digits of a row stand, how long a
// long number bounces, the stat labels and the hit reaction.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "platform/anim.h"

namespace {

class DamageNumberTest : public BattleViewTest {
 protected:
  // The top-left x and y of each 2D request made by f, relative to a
  // pattern drawn at (0, 0) at the same scale.
  std::vector<glm::ivec2> quads(int scale, const std::function<void()>& f) {
    const glm::ivec4 ref = requests([&] { r.draw_ptn_sub_rgb(gl, 0, 0, 0, scale, scale, 0, 0xFFFFFF); }).at(0);
    std::vector<glm::ivec2> out;
    for (const glm::ivec4& q : requests(f)) out.push_back({q.x - ref.x, q.y - ref.y});
    return out;
  }
  // A loss row for target T of the given amount, kind 0, shown for `frames`.
  int loss_row(int T, int amount, int frames, int position) {
    const int row = gl.bs().dam_req_idx_max++;
    gl.bs().req_dam_tbl[size_t(row)] = {int16_t(T), 0, 0, int16_t(frames), 0, int16_t(position), int16_t(frames), 0, 0};
    gl.bs().req_dam_tbl_num[size_t(row)] = -amount;
    b.damage_bunkai_set(gl, row, -amount);
    return row;
  }
};

TEST_F(DamageNumberTest, AShortNumberIsCentredOnItsPlace) {
  build();
  load_system_sheet();
  const auto q = quads(133, [&] { b.draw_btl_kazu_img(gl, 123, 1, 500, 300, 0, 0, 0); });
  EXPECT_EQ(q, (std::vector<glm::ivec2>{{516, 300}, {484, 300}, {452, 300}})) << "3, 2, 1 from the right";
  const auto z = quads(133, [&] { b.draw_btl_kazu_img(gl, 7, 3, 500, 300, 0, 0, 0); });
  EXPECT_EQ(z.size(), 3u) << "at least z digits, with leading zeros";
}

TEST_F(DamageNumberTest, AThreeDigitLossAtPositionOneStandsThirtyLeftAndEighteenLower) {
  build();
  load_system_sheet();
  const int T = 2;
  gl.bs().btl_chr_cen_x[T] = 600, gl.bs().btl_chr_down_y[T] = 400, gl.bs().btl_chr_height[T] = 100;
  gl.bs().btl_chr_scale[T] = {1, 1, 1};
  loss_row(T, 123, 14, 1);
  const auto q = quads(133, [&] { b.dam_draw(gl); });
  ASSERT_EQ(q.size(), 3u);
  const int x = 600 - core.screen_ofx - 30, y = 400 - 50 + 18 - FeatureTables::dam_move[0] - 30;
  // Cells of 32 px centred on x: the middle digit's cell starts 16 px left of it.
  EXPECT_EQ(q[1], glm::ivec2(x - 16, y));
}

TEST_F(DamageNumberTest, ALossOfFourDigitsBouncesDigitByDigitOnSeventeenFrames) {
  build();
  load_system_sheet();
  const int T = 2;
  gl.bs().btl_chr_scale[T] = {1, 1, 1};
  loss_row(T, 1234, 16, 0);  // 14 frames + 4 digits - 2
  int drawn = 0;
  std::vector<glm::ivec2> first;
  for (int f = 0; f < 30; ++f) {
    const auto q = quads(133, [&] { b.dam_draw(gl); });
    if (q.empty()) continue;
    EXPECT_EQ(q.size(), 4u);
    if (drawn++ == 0) first = q;
  }
  EXPECT_EQ(drawn, 17);
  ASSERT_EQ(first.size(), 4u);
  // The last digit bounces first; the others wait lower, further down the further left.
  EXPECT_LT(first[0].y, first[1].y);
  EXPECT_LE(first[1].y, first[2].y);
  EXPECT_LT(first[2].y, first[3].y);
}

TEST_F(DamageNumberTest, UpLabelsDipThenRiseAndDownLabelsSink) {
  build();
  load_system_sheet();
  std::vector<int> up, down;
  for (int t = 10; t >= 0; --t) {
    up.push_back(quads(100, [&] { b.dam_label_draw(gl, 12, 400, 300, t); }).at(0).y - 300);
    down.push_back(quads(100, [&] { b.dam_label_draw(gl, 16, 400, 300, t); }).at(0).y - 300);
  }
  EXPECT_EQ(up, (std::vector<int>{2, 4, -1, -6, -13, -20, -28, -36, -48, -55, -62}));
  EXPECT_EQ(down, (std::vector<int>{-30, -27, -24, -21, -18, -15, -12, -9, -6, -3, 0}));
}

TEST_F(DamageNumberTest, APartyMemberFlinchesAndComesBackToItsPlace) {
  build_with_models();
  b.btl_animation_req(gl, 0, 0, 0.f, 0);
  b.dam_hit_reaction(gl, 0);
  EXPECT_TRUE(model(0)->animator->is_playing("dam00"));
  EXPECT_EQ(r.cobj_ply_motion_name[0], "dam00");
  int moves = 0;
  for (const auto& q : gl.bs().btl_chr_trans_req) moves += q[0] == 0;
  EXPECT_EQ(moves, 2);
  const float back = gl.bs().btl_chr_pos_dat[0][0] - 0.35f * float(gl.bs().btl_chr_pos[0]);
  for (int f = 0; f < 20; ++f) {
    b.btl_chr_trans_req_chk(gl);
    b.btl_obj_animation_chk(gl);
  }
  EXPECT_FLOAT_EQ(model(0)->world_position().x, back);
  EXPECT_EQ(r.cobj_ply_motion_name[0], "wait00") << "back to the resting clip";
}

}  // namespace
