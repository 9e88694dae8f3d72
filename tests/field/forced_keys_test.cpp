// The forced slide key (pushing on extends it to a cap with one sound,
// steering against it slows and shortens it, ten steering frames restart
// it, a scripted move clears it), the ride button offered only on the
// world map, touching a character on a looping route, and the timed
// abilities of the party slots.
#include <tuple>
#include <vector>

#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "step_fixture.h"

namespace {

constexpr int64_t kRight = 0x40, kUp = 0x01;

class SpecialKeysTest : public StepFixture {
 protected:
  int64_t frames() { return t.g().device.spc_key_buff[0][1]; }
  bool queued() { return f().spc_key_st != f().spc_key_ed; }
};

TEST_F(SpecialKeysTest, PushingOnExtendsTheSlideUpToItsCapOnce) {
  auto& m = gl();
  for (const int cel : {4, 6}) {  // on foot 15 px a frame (cap 36 frames), 10 px (cap 24)
    t.g().tables.cel_move_cnt = cel;
    const int s = 60 / cel, cap = 360 / s;
    f().spc_key_set(m, 0, 0, 2);
    m.fs().first_suberi_flg = 0;
    f().spc_key_set(m, kRight, 12, 1);
    ASSERT_TRUE(queued());
    EXPECT_EQ(frames(), 12);
    f().spc_key_set(m, kRight, 12, 1);
    EXPECT_EQ(frames(), 12 + cel);
    EXPECT_EQ(m.fs().suberi_key[0], kRight);
    for (int i = 0; i < 20; ++i) f().spc_key_set(m, kRight, 12, 1);
    EXPECT_EQ(frames(), cap) << "cel " << cel;
    EXPECT_EQ(m.fs().first_suberi_flg, 4) << "the first cap plays the sound once";
    EXPECT_EQ(m.fs().ply_spd_chg[0], s) << "full speed near the cap";
  }
}

TEST_F(SpecialKeysTest, SteeringSlowsShortensAndAfterTenFramesRestarts) {
  auto& m = gl();
  f().spc_key_set(m, kRight, 20, 1);
  f().spc_key_set(m, kUp, 20, 1);
  EXPECT_EQ(m.fs().ply_spd_chg[0], 15 / 2);
  EXPECT_EQ(m.fs().chr_ptn_lock[0], kUp);
  EXPECT_EQ(frames(), 20 - 2) << "half a cell of frames off";
  for (int i = 0; i < 10; ++i) f().spc_key_set(m, kUp, 20, 1);
  EXPECT_EQ(t.g().device.spc_key_buff[0][0], kUp) << "ten steering frames restart the slide";
  EXPECT_EQ(frames(), 10) << "with half the frames";
}

TEST_F(SpecialKeysTest, ShortenAndClear) {
  auto& m = gl();
  f().spc_key_set(m, kRight, 0, 4);
  EXPECT_FALSE(queued()) << "shortening nothing does nothing";
  f().spc_key_set(m, kRight, 12, 1);
  f().spc_key_set(m, 0, 0, 4);
  EXPECT_EQ(frames(), 1);
  m.fs().chr_mov_flg = 1;
  m.ss().chr_mov_num = 0;
  f().spc_key_set(m, kRight, 12, 1);
  EXPECT_FALSE(queued()) << "a scripted move of the player clears every forced key";
  EXPECT_EQ(m.fs().suberi_key[0], 0);
}

TEST_F(SpecialKeysTest, RideButtonOnlyOnTheWorldMap) {
  auto& m = gl();
  // {map, probe answer, type}
  const std::vector<std::tuple<int, int, int>> cases = {{0, 1, 3}, {0, 3, 3}, {0, 2, 2}, {0, 5, 0}, {0, -1, 0},
                                                        {4, 1, 0}, {4, 2, 0}};
  for (const auto& [map, probe, type] : cases) {
    m.scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(map);
    m.fs().ship_btn_ctrl_typ = 7;
    f().ship_btn_ctrl(m, probe);
    EXPECT_EQ(m.fs().ship_btn_ctrl_typ, type) << "map " << map << " probe " << probe;
  }
}

TEST_F(SpecialKeysTest, TouchReachAndAbilities) {
  auto& m = gl();
  m.fs().eveChrCnt = 3;
  m.fs().v2_scr_put_dot_size_x[0] = 960;  // one view over the whole map
  m.fs().v2_scr_put_dot_size_y[0] = 640;
  place(2, 120 + 86, 120);  // half the Manhattan distance 43: within reach
  m.fs().gchr_hp[2] = 1;
  EXPECT_EQ(f().chr_touch_chk(m, 0, 120, 120), 2);
  place(2, 120 + 88, 120);  // 44: out of reach
  EXPECT_EQ(f().chr_touch_chk(m, 0, 120, 120), -1);
  m.fs().gchr_rinsetu_idx = 1;
  EXPECT_EQ(f().chr_touch_chk(m, 0, 120, 120), 1) << "the remembered neighbour answers at once";

  m.scr_hensu[hensu::kPartyOrder] = 1;
  m.scr_hensu[hensu::kPartyOrder + 1] = 5;
  m.scr_hensu[hensu::kAbilityTimers + 2 * 6 + 0] = 300;
  m.scr_hensu[hensu::kAbilityTimers + 2 * 6 + 1] = 300;
  m.scr_hensu[hensu::kAbilityTimers + 2 * 8 + 0] = -4;
  EXPECT_EQ(f().chk_ply_spc(m, 0, 6), 300);
  EXPECT_EQ(f().chk_ply_spc(m, 1, 6), 0) << "a member other than the two leads has none";
  EXPECT_EQ(f().chk_ply_spc(m, 0, 8), 0) << "a negative count reads as 0";
  EXPECT_EQ(f().chk_ply_spc(m, 0, 9), 0);
}

}  // namespace
