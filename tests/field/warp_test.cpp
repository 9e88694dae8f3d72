// Warp points: the hit tests, the warp marker and the event parameters it
// hands over, the placement at a destination (held back while a wipe
// closes), a map's world position and the return after a fall.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"
#include "step_fixture.h"
#include "tables/world_tables.h"

namespace {

// Each test starts with an empty list of warp points and the marker, slot 5, switched off at 0x11.
// Both are set again for every test, so indices returned by add_warp start at 0.
class WarpTest : public StepFixture {
 protected:
  static constexpr int kMarker = 5;
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    // Six characters are counted, which makes slot 5, the marker, the last of them.
    m.fs().eveChrCnt = 6;
    m.fs().worp_chr_idx = kMarker;
    m.fs().gchr_flg[kMarker] = 0x11;
    m.ss().worp_chr_cnt = 0;
    m.scr_hensu[hensu::kControlledMember] = 0;
    m.efe_wait_pha = 0;
    // An x of -1 means that no placement is held back; the wipe test expects the same value once
    // its placement is done.
    m.efe_wait_worp_x = -1;
  }
  // A warp point of w x h px at (x, y) leading to (tx, ty) facing dir.
  int add_warp(int x, int y, int w, int h, int kind, int tx = 0, int ty = 0, int dir = 0) {
    auto& m = gl();
    // Points are appended, so a point added later has the higher index, which decides a tie in
    // gctrl_worp_idx_search.
    const int i = m.ss().worp_chr_cnt++;
    m.fs().worp_flg[i] = static_cast<int8_t>(kind);
    m.fs().worp_x[i] = static_cast<int16_t>(x);
    m.fs().worp_y[i] = static_cast<int16_t>(y);
    m.fs().worp_atr_size_x[i] = w;
    m.fs().worp_atr_size_y[i] = h;
    // Three parameters describe a warp within the map. A test that needs one to another map raises
    // the count to 4.
    m.fs().worp_para_cnt[i] = 3;
    m.fs().worp_para[i] = {tx, ty, dir, 0};
    m.fs().worp_target_atr_size_x[i] = m.fs().worp_target_atr_size_y[i] = 60;
    m.fs().worp_map_name[i] = m.fs().worp_bit_num[i] = 0;
    return i;
  }
};

// The character's box is 60 px wide. At x = 120 it fills point a (120 to 180) exactly, and its far
// edge lies on the near edge of point b at 180.
TEST_F(WarpTest, InsideTouchingAndNearPoints) {
  const int a = add_warp(120, 120, 60, 60, 1);
  const int b = add_warp(180, 120, 60, 60, 1);
  EXPECT_EQ(f().worp_hit_chk(gl(), 0, 120, 120, 0), kMarker) << "inside the point at (120, 120)";
  EXPECT_EQ(gl().fs().worp_hit_idx, a);
  EXPECT_EQ(f().gctrl_worp_idx_search(gl(), 0, 120, 120), b) << "the far edge touches (180, 120); the last point wins";
  gl().fs().worp_flg[a] = 0;
  EXPECT_EQ(f().worp_hit_chk(gl(), 0, 120, 120, 0), -1) << "not inside the touched point; the other is disabled";
  // Mode 1: a corner within 23 px on both axes counts.
  gl().fs().worp_flg[b] = 0;
  const int c = add_warp(300, 300, 10, 10, 1);
  // 300 - 277 = 23 px is still near enough, while 276 leaves 24 px on x and misses although y is
  // unchanged.
  EXPECT_EQ(f().worp_hit_chk(gl(), 0, 277, 277, 1), kMarker);
  EXPECT_EQ(gl().fs().worp_hit_idx, c);
  EXPECT_EQ(f().worp_hit_chk(gl(), 0, 276, 277, 1), -1);
}

// The point covers x 300 to 360. The box is met from 300 - 15 = 285 up to, but not including, 360
// + 15 = 375, so the lower limit counts and the upper one does not.
TEST_F(WarpTest, ProbeMeetsAPointFifteenPixelsOutside) {
  add_warp(300, 120, 60, 60, 8, 600, 240, 0);
  place(0, 290, 120);  // the box centre (320, 150) lies inside the point
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 285, 120, 0), kMarker);
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 284, 120, 0), -1);
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 374, 120, 0), kMarker);
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 375, 120, 0), -1);
}

TEST_F(WarpTest, MarkerAndParametersOfAHit) {
  const int i = add_warp(300, 120, 60, 60, 8, 600, 240, 0);
  // The facing of the point (2) differs from the one at the destination (0), so the checks can
  // tell which of them the marker takes.
  gl().fs().worp_muki[i] = 2;
  gl().fs().worp_height[i] = 3;
  gl().fs().worp_target_atr_size_x[i] = 180;  // a destination 3 cells wide
  gl().fs().worp_map_name[i] = 4;
  gl().fs().worp_bit_num[i] = 17;
  place(0, 300, 120);
  ASSERT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 300, 120, 0), kMarker);
  const auto& m = gl();
  // A hit clears 0x10 from the marker's 0x11, leaving 1; a refused warp puts 0x11 back.
  EXPECT_EQ(m.fs().gchr_flg[kMarker], 1);
  EXPECT_EQ(m.fs().gchr_x[kMarker], 300);
  EXPECT_EQ(m.fs().gchr_make_y[kMarker], 120);
  EXPECT_EQ(m.fs().gchr_muki[kMarker], 2);
  EXPECT_EQ(m.fs().gchr_height[kMarker][3], 3);
  EXPECT_EQ(m.fs().makParCnt, 3);
  // Half the destination's width plus half a box is (180 + 60) / 2 = 120, so x becomes 720. Facing
  // 0 moves x only, and y stays 240.
  EXPECT_EQ(m.fs().makParDat[0], 600 + (180 + 60) / 2) << "one step past the destination along its facing";
  EXPECT_EQ(m.fs().makParDat[1], 240);
  // The map name is handed over one lower, 4 becoming 3, whereas the bit number passes unchanged.
  EXPECT_EQ(m.fs().worp_name_bk, 3);
  EXPECT_EQ(m.fs().worp_bit_bk, 17);
}

TEST_F(WarpTest, WhoMayUseAWarp) {
  const int i = add_warp(300, 120, 60, 60, 1, 600, 240, 0);
  place(3, 300, 120);
  gl().fs().gchr_char_type[3] = 1;  // a field monster gets the index, the marker stays
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 3, 300, 120, 0), i);
  EXPECT_EQ(gl().fs().gchr_flg[kMarker], 0x11);
  gl().fs().gchr_char_type[3] = 0;  // any other character is refused
  // The marker is switched on by hand first, so that reading 0x11 afterwards proves the refusal
  // itself switched it off.
  gl().fs().gchr_flg[kMarker] = 1;
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 3, 300, 120, 0), -1);
  EXPECT_EQ(gl().fs().gchr_flg[kMarker], 0x11);
  // Carrying an object the player may take a warp within the map, not to another map.
  place(0, 300, 120);
  gl().scr_hensu[hensu::kPlayerActions] = 0x08;
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 300, 120, 0), kMarker);
  gl().fs().worp_para_cnt[i] = 4;
  EXPECT_EQ(f().gctrl_worp_hit_chk(gl(), 0, 300, 120, 0), -1);
}

// A step warp is pending while ply_next_talk_id holds 1000 plus the index of its point, here 1000
// + 0. The -1 set at the start stands for nothing pending.
TEST_F(WarpTest, StepWarpWaitsForTheKeysAndFiresOncePerEvent) {
  const int i = add_warp(300, 120, 60, 60, 1);
  gl().fs().worp_muki[i] = 5;
  gl().fs().ply_next_talk_id = -1;
  gl().fs().now_worp_hit = 0;
  gl().joy = 0x40;
  EXPECT_EQ(f().gctrl_ex_worp_hit_chk(gl(), 0, 300, 120), -1) << "a direction key is held";
  gl().joy = 0;
  EXPECT_EQ(f().gctrl_ex_worp_hit_chk(gl(), 0, 300, 120), 0);
  gl().fs().ply_next_talk_id = static_cast<int16_t>(1000 + i);
  EXPECT_EQ(f().gctrl_ex_worp_hit_chk(gl(), 0, 300, 120), -1) << "already pending";
}

TEST_F(WarpTest, PlacementWaitsForTheClosingWipe) {
  // The mark must keep this 3 while the placement is held, and turns to 16 only when the placement
  // is carried out.
  gl().scr_flg[flg::kFieldEntryMark] = 3;
  gl().efe_wait_pha = 1;
  f().chara_worp(gl(), 300, 240, 1);
  f().chara_worp(gl(), 360, 240, 2);  // a second call replaces the held placement
  EXPECT_EQ(gl().fs().gchr_x[0], 120) << "nothing moves while the wipe closes";
  EXPECT_EQ(gl().efe_wait_worp_x, 360);
  EXPECT_EQ(gl().scr_flg[flg::kFieldEntryMark], 3);
  // The wipe ends: the held placement is carried out and the wipe opens again.
  t.g().render.efe_set(gl(), 12, 1, 0, 0, 0);
  // Four frames at most, so a wipe that never ends fails the checks below instead of hanging the
  // test.
  for (int k = 0; k < 4 && gl().efe_wait_pha == 1; ++k) t.g().render.disp_efe_ctrl(gl());
  EXPECT_EQ(gl().fs().gchr_x[0], 360);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 240);
  EXPECT_EQ(gl().fs().gchr_muki[0], 2);
  // The fine position is fixed point with 16 fraction bits, so it must be set along with the
  // whole-pixel one.
  EXPECT_EQ(gl().fs().ply_fmov_x[0], 360 * 65536);
  EXPECT_EQ(gl().efe_wait_worp_x, -1);
  EXPECT_EQ(gl().efe_wait_pha, 3) << "the opening iris runs";
  EXPECT_EQ(gl().scr_flg[flg::kFieldEntryMark], 16);
  EXPECT_EQ(gl().fs().now_chr_worp_flg, 1);
}

TEST_F(WarpTest, PlacementPutsTheCarriedPartnerOnTop) {
  // The partner starts away from the destination, so its new place can only come from the warp.
  place(1, 180, 120);
  gl().scr_hensu[hensu::kPlayerActions] = 0x04;
  gl().fs().ply_act_num = 1;
  f().gctrl_chara_worp(gl(), 0, 300, 300, 3);
  EXPECT_EQ(gl().fs().gchr_x[1], 300);
  // One box height up and 9 px back down: 300 - 60 + 9 = 249.
  EXPECT_EQ(gl().fs().gchr_y[1], 300 - 60 + 9);
  EXPECT_EQ(gl().fs().gchr_muki[1], 3);
  EXPECT_EQ(gl().fs().ply_fmov_y[1], (300 - 60 + 9) * 65536);
  EXPECT_EQ(gl().fs().scr_x, -9999) << "the view is placed anew";
}

TEST_F(WarpTest, EntryStoresBothMembersPlaces) {
  // The value 3 asks the placement to record the return places. It is the value worp_pos_para_set
  // leaves behind, and it is cleared once used.
  gl().fs().ply_ent_flg = 3;
  gl().fs().worpPosXSub = 420;
  gl().fs().worpPosYSub = 480;
  gl().fs().worpMukiSub = 1;
  f().gctrl_chara_worp(gl(), 0, 300, 360, 2);
  const auto& v = gl().scr_hensu;
  EXPECT_EQ(v[hensu::kReturnX], 300);
  EXPECT_EQ(v[hensu::kReturnY], 360);
  EXPECT_EQ(v[hensu::kReturnX + 1], 420);
  EXPECT_EQ(v[hensu::kReturnY + 1], 480);
  EXPECT_EQ(static_cast<uint16_t>(v[hensu::kPartyFacings]), 0x0102) << "low byte member 0, high byte member 1";
  // Member 1's separate place serves one entry and is then reset to -1.
  EXPECT_EQ(gl().fs().worpPosXSub, -1);
  EXPECT_EQ(gl().fs().ply_ent_flg, 0);
}

// Ids count from 1 and the table from 0, so id 2 reads row 1. The table holds cells, which become
// pixels at 60 each. The 7 shows whether a call wrote anything.
TEST_F(WarpTest, WorldPositionOfAMap) {
  auto& v = gl().scr_hensu;
  v[hensu::kWorldPos] = v[hensu::kWorldPos + 1] = 7;
  f().set_map_pos(gl(), 0);
  EXPECT_EQ(v[hensu::kWorldPos], 7) << "ids below 1 are ignored";
  const int last = static_cast<int>(WorldTables::map_pos_tbl.size());
  f().set_map_pos(gl(), last + 1);
  EXPECT_EQ(v[hensu::kWorldPos], 7) << "ids past the table are ignored";
  f().set_map_pos(gl(), 2);
  EXPECT_EQ(v[hensu::kWorldPos], WorldTables::map_pos_tbl[1][0] * 60);
  EXPECT_EQ(v[hensu::kWorldPos + 1], WorldTables::map_pos_tbl[1][1] * 60);
}

TEST_F(WarpTest, FallReturnsToTheLastPlaceWithAtLeastOneHitPoint) {
  auto& v = gl().scr_hensu;
  v[hensu::kPartyOrder] = 0;
  v[hensu::kPartyOrder + 1] = 1;
  v[hensu::kReturnX] = 240;
  v[hensu::kReturnY] = 300;
  v[hensu::kReturnMap] = 17;
  v[hensu::kFallDamage] = 400;  // a loss of 20
  // A loss of 20 from 5 would give -15; the result is held at 1, so a fall cannot kill.
  gl().fs().gchr_hp[0] = 5;
  // The argument is a party slot, which kPartyOrder turns into a member; a slot holding -1 has
  // none.
  f().worp_pos_para_set(gl(), 0);
  EXPECT_EQ(gl().fs().gchr_hp[0], 1);
  EXPECT_EQ(gl().fs().worpPosX, 240);
  EXPECT_EQ(gl().fs().worpPosY, 300);
  EXPECT_EQ(gl().fs().worpMap, 17);
  EXPECT_EQ(v[hensu::kEndRequest], end_req::kWarp);
  EXPECT_EQ(gl().fs().ply_ent_flg, 3);
  // An empty party slot does nothing.
  v[hensu::kPartyOrder + 1] = -1;
  gl().fs().gchr_hp[1] = 9;
  f().worp_pos_para_set(gl(), 1);
  EXPECT_EQ(gl().fs().gchr_hp[1], 9);
}

}  // namespace
