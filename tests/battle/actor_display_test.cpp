// The actors of the battle frame: the background pieces' counters, the
// anchors of a combatant without a model, a dying monster's last frames and
// the tap areas over the monsters.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "render/objects3d.h"

namespace {

using ActorDisplayTest = BattleViewTest;

TEST_F(ActorDisplayTest, PiecesAdvanceOncePerFrameInTheFrontPassAndStartAgainAfterTheirPeriod) {
  build();
  gl.bs().btbg_kousei_tbl_idx = 1;  // piece 3 runs 524 frames
  gl.bs().btbg_act_koma.fill(0);
  b.btl_map_draw(gl, 0, 100, 0);
  EXPECT_EQ(gl.bs().btbg_act_koma[3], 0) << "the pass behind the actors does not count";
  for (int f = 0; f < 523; ++f) b.btl_map_draw(gl, 0, 100, 1);
  EXPECT_EQ(gl.bs().btbg_act_koma[3], 523);
  b.btl_map_draw(gl, 0, 100, 1);
  EXPECT_EQ(gl.bs().btbg_act_koma[3], 0);
  // A layout outside the table draws and counts nothing.
  gl.bs().btbg_kousei_tbl_idx = 120;
  b.btl_map_draw(gl, 0, 100, 1);
}

TEST_F(ActorDisplayTest, ACombatantWithoutAModelIsAnchoredByTheFallbackTable) {
  build();
  gl.bs().btl_chr_height[0] = 90;
  b.btl_chr_2d_pos_set(gl, 0, 0);
  EXPECT_EQ(gl.bs().btl_chr_down_x[0], static_cast<int>(0.8f * float(core.screen_width)));
  EXPECT_EQ(gl.bs().btl_chr_down_y[0], static_cast<int>(0.7f * float(core.screen_height)));
  EXPECT_EQ(gl.bs().btl_chr_cen_x[0], gl.bs().btl_chr_down_x[0]);
  EXPECT_EQ(gl.bs().btl_chr_cen_y[0], gl.bs().btl_chr_down_y[0] - 45);
}

TEST_F(ActorDisplayTest, ADyingMonsterIsShownUntilItsTimeRunsOutThenHidden) {
  build_with_models();
  const int idx = 2;
  gl.bs().btl_chr_hp[idx] = 0;
  gl.bs().btl_chr_flg[idx] |= 0x20;
  gl.bs().btldeathTime = 3;
  b.btl_actor_disp(gl, idx);
  EXPECT_NE(model(9)->layer, Objects3D::kHiddenLayer);
  EXPECT_NE(gl.bs().btl_chr_flg[idx] & 0x20, 0);
  gl.bs().btldeathTime = 0;
  b.btl_actor_disp(gl, idx);
  EXPECT_EQ(model(9)->layer, Objects3D::kHiddenLayer);
  EXPECT_EQ(gl.bs().btl_chr_flg[idx] & 0x20, 0);
  // Without the dying mark a fallen monster is not shown at all.
  model(10)->layer = 0;
  gl.bs().btl_chr_hp[3] = 0;
  b.btl_actor_disp(gl, 3);
  EXPECT_EQ(model(10)->layer, 0);
}

TEST_F(ActorDisplayTest, MonstersGetATapAreaWhileACommandIsChosen) {
  build();
  gl.sys_save[sys::kEnemySelection] = 0;
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = bcom::kMagic;
  gl.bs().skillIdxSta = 0;
  auto& keys = h.g().device.sys_button_key;
  const int key = gl.bs().btl_chr_area[2] + 23;
  gl.bs().btl_pha = bpha::kActionEnd;
  b.btl_actor_disp(gl, 2);
  EXPECT_EQ(keys[size_t(key)][0], -1);
  gl.bs().btl_pha = bpha::kTurn;
  gl.bs().btl_chr_width[2] = 100, gl.bs().btl_chr_height[2] = 120;
  b.btl_actor_disp(gl, 2);
  EXPECT_NE(keys[size_t(key)][0], -1);
  gl.bs().taihou_enable_flg = 1;  // the cannon strip is open
  keys[size_t(key)].fill(-1);
  b.btl_actor_disp(gl, 2);
  EXPECT_EQ(keys[size_t(key)][0], -1);
}

}  // namespace
