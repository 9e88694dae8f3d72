// Damage number pictures and the hit reaction.
#include "battle/damage_numbers.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

int32_t tint(int col) {
  const auto& t = FeatureTables::ptn_col_tbl;
  // A colour outside the table falls back to the first tint.
  return col >= 0 && col < static_cast<int>(t.size()) ? t[static_cast<size_t>(col)] : t[0];
}

const std::array<int32_t, 2>& num_size(int image) {
  return FeatureTables::num_size_tbl2[image == 1 ? 1 : 0];
}

}  // namespace

void BattleNumbers::draw_btl_kazu_img(GameLib& gl, int value, int z, int x, int y, int col, int image, int extra) {
  Render& r = g.render;
  const auto& ns = num_size(image);
  const int w = ns[1];
  // The absolute value is taken in 64 bits, because the lowest int has no positive counterpart in
  // 32.
  int64_t v = std::llabs(static_cast<int64_t>(value));
  int k = 1;
  for (int64_t t = v / 10; t > 0; t /= 10) ++k;
  // z pads with leading zeros, since the loop below keeps drawing the remainder 0 once the value
  // is used up. A value of 0 still shows one digit.
  k = std::max({k, z, 1});
  const int d = k - 1;
  // Drawing starts at the rightmost digit and walks left: for three digits of width 20 around x =
  // 100, without extra, the positions are 110, 90 and 70.
  int px = x + (w * d) / 2 + extra * w / 2 * (d - 1) - w / 2;
  const int scale = extra + ns[0];
  const int32_t rgb = tint(col);
  for (int i = 0; i < k; ++i) {
    r.draw_ptn_sub_rgb(gl, static_cast<int>(v % 10), px, y, scale, scale, 0, rgb);
    v /= 10;
    px -= w * (extra + 1);
  }
}

void BattleNumbers::btl_kazu_ani_draw(GameLib& gl, int row, int x, int y, int digits, int col, int image) {
  if (row < 0 || row >= static_cast<int>(gl.bs().btl_dam_moji.size())) return;
  Render& r = g.render;
  const int scale = num_size(image)[0];
  const int32_t rgb = tint(col);
  const auto& move = FeatureTables::dam_move2;
  auto& moji = at(gl.bs().btl_dam_moji, row);
  int px = x + (32 * digits - 32) / 2 - 16;
  int sink = 0, step = 1;
  for (int i = 0; i < kMaxDigits; ++i, px -= 32) {
    auto& m = at(moji, i);
    // Each entry holds the digit, its bounce state and its wait. Reading them unsigned turns the
    // -1 of an empty place into 255, which the next test skips.
    const int digit = static_cast<uint8_t>(m[0]), state = static_cast<uint8_t>(m[1]);
    if (digit > 9 || state == 255) continue;
    if (state >= 1) {
      r.draw_ptn_sub_rgb(gl, digit, px, y - move[static_cast<size_t>(std::min(state, 14))], scale, scale, 0, rgb);
    } else {
      // Digits still waiting hang lower the further left they stand.
      r.draw_ptn_sub_rgb(gl, digit, px, y - move[0] + sink, scale, scale, 0, rgb);
      // Successive waiting digits hang 0, 1, 2 and 4 lower.
      sink += sink == 0 ? 1 : step;
      step = sink;
    }
    // Drawing also advances the animation, so a second call in one frame would double its speed.
    // The state stops at 14, the last step of the move table.
    if (state <= 13 && m[2] < 1) m[1] = static_cast<int8_t>(state + 1);
    else if (m[2] > 0) --m[2];
  }
}

void BattleNumbers::dam_label_draw(GameLib& gl, int kind, int x, int y, int frames_left) {
  if (kind < 11 || kind > 18) return;
  Render& r = g.render;
  static constexpr int kWord[4] = {187, 185, 186, 188};  // SPD, ATK, DEF, INT
  const int t = std::clamp(frames_left, 0, 10);
  int ly;
  int sign;
  // Kinds 11 to 14 follow the rising table, 15 to 18 sink as the frames run out. Both groups use
  // the same four words, so 11 and 15 share one.
  if (kind <= 14) {
    ly = y - FeatureTables::up_move[static_cast<size_t>(10 - t)];
    sign = 205;
  } else {
    ly = y - 3 * frames_left;
    sign = 206;
  }
  r.draw_ptn_sub(gl, sign, x, ly, 100, 100, 0);
  r.draw_ptn_sub(gl, kWord[(kind - 11) % 4], x - 28, ly, 100, 100, 0);
}

void BattleNumbers::dam_hit_reaction(GameLib& gl, int target) {
  if (target < 0 || target >= gl.bs().btl_ply_max || target >= 6) return;
  Battle& b = g.battle;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + target)];
  if (c < 0 || c >= static_cast<int>(gl.bs().cobj_ani_type.size())) return;
  b.btl_animation_req(gl, c, 2, 0.f, 0);
  b.btl_animation_req2(gl, c, at(gl.bs().cobj_ani_type, c), 0.f, 0, 15);
  const auto& base = at(gl.bs().btl_chr_pos_dat, target);
  const float row = 0.35f * static_cast<float>(at(gl.bs().btl_chr_pos, target));
  const float fov = FeatureTables::btl_cam_dat[11][6];
  // The first request pushes the member 0.2 back and the second, delayed by 5, returns it to its
  // place. Both include the row offset, 0.7 for row 2.
  b.btl_chr_trans_req_set(gl, target, base[0] - 0.2f - row, base[1], base[2], fov, 1, 0);
  b.btl_chr_trans_req_set(gl, target, base[0] - row, base[1], base[2], fov, 3, 5);
}
