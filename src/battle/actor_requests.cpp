// The timed actor requests, the tint of the battle models and the resets.
#include "battle/actor_requests.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// free_record and the loops that go by index run to this count, so the request arrays must hold at
// least 30 records.
constexpr int kRecords = 30;
constexpr float kHiddenY = -7.f;  // alpha 0 lowers a model out of sight

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

int16_t s16(int v) { return static_cast<int16_t>(v); }
// The fraction is cut off, not rounded: 4567.8 becomes 4567. Scaled values must also fit 16 bits,
// which limits a value stored in hundredths to 327.67.
int16_t s16(float v) { return static_cast<int16_t>(static_cast<int>(v)); }

// The first free record of a queue, or -1.
template <class Q>
int free_record(const Q& q) {
  // A record is free when its first field is -1, so releasing one means writing -1 there. The
  // lowest free record is taken, whatever the age of the others.
  for (int k = 0; k < kRecords; ++k)
    if (at(q, k)[0] == -1) return k;
  // With a full queue the setters drop the new request without telling the caller.
  return -1;
}

bool combatant(int idx) { return idx >= 0 && idx < kBattleSlots; }
// Only the move and rotation queues accept the camera. The colour, alpha and scale queues index
// per-combatant arrays with idx, so they need a real slot.
bool combatant_or_camera(int idx) { return combatant(idx) || idx == BattleRequests::kCamera; }

}  // namespace

// Returns the share of the way covered after s of t steps, by adding steps that shrink as j grows.
// With t = 10, s = 5 gives 0.75 - 0.10 = 0.65 and s = 10 gives 1.05, which the clamp brings to 1.
// A duration of 0 or less counts as finished.
float BattleRequests::req_ease(int s, int t) {
  if (t <= 0) return 1.f;
  float f = 0;
  const float tf = static_cast<float>(t);
  for (int j = 0; j < s; ++j) f += 1.5f / tf - static_cast<float>(j) / (tf * tf);
  return std::clamp(f, 0.f, 1.f);
}

// Party members go through the party order, monsters map straight to slots from 9 on: with four
// members, idx 5 gives slot 10. max_ofs raises the limit below which idx is looked up as a party
// member. Such an index outside 0 to 5 gives -1.
int BattleRequests::btl_chr_obj_slot(const GameLib& gl, int idx, int max_ofs) const {
  if (idx < gl.bs().btl_ply_max + max_ofs) {
    if (idx < 0 || idx >= 6) return -1;
    return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  }
  return idx - gl.bs().btl_ply_max + 9;
}

// ---- placing -------------------------------------------------------------------------------

void BattleRequests::btl_chr_color_req_set(GameLib& gl, int idx, int r, int gr, int b, int time, int wait) {
  const int k = free_record(gl.bs().btl_chr_color_req);
  if (k < 0 || !combatant(idx)) return;
  // The fields are combatant, red, green, blue, duration, wait and the step reached. Colours are
  // on a scale of 255.
  at(gl.bs().btl_chr_color_req, k) = {s16(idx), s16(r), s16(gr), s16(b), s16(time), s16(wait), 0};
}

void BattleRequests::btl_chr_alpha_req_set(GameLib& gl, int idx, int alpha, int time, int wait) {
  const int k = free_record(gl.bs().btl_chr_alpha_req);
  if (k < 0 || !combatant(idx)) return;
  // The fields are combatant, target alpha in percent, duration, wait and the step reached.
  at(gl.bs().btl_chr_alpha_req, k) = {s16(idx), s16(alpha), s16(time), s16(wait), 0};
}

void BattleRequests::btl_chr_trans_req_set(GameLib& gl, int idx, float x, float y, float z, float fov, int time,
                                           int wait) {
  const int k = free_record(gl.bs().btl_chr_trans_req);
  if (k < 0 || !combatant_or_camera(idx)) return;
  // Field 3 is the step reached, field 4 the target field of view in hundredths, and field 5 its
  // change per step, worked out when the move starts. The last two matter to the camera alone.
  at(gl.bs().btl_chr_trans_req, k) = {s16(idx), s16(time), s16(wait), 0, s16(fov * 100.f), 0};
  // The first vector is the target. The second is a placeholder until the wait is over and the
  // starting position is read.
  at(gl.bs().btl_chr_trans_reqf, k) = {glm::vec3(x, y, z), glm::vec3(0)};
  gl.bs().chr_move_flg = true;
}

// Angles are given in degrees and turned into a quaternion, so both setters share one queue and
// one check.
void BattleRequests::btl_chr_rotate_req_set(GameLib& gl, int idx, float x, float y, float z, int time, int wait) {
  const glm::quat q = efe::host::euler_deg(glm::vec3(x, y, z));
  btl_chr_rotate_req_set2(gl, idx, q.x, q.y, q.z, q.w, time, wait);
}

void BattleRequests::btl_chr_rotate_req_set2(GameLib& gl, int idx, float qx, float qy, float qz, float qw, int time,
                                             int wait) {
  const int k = free_record(gl.bs().btl_chr_rotate_req);
  if (k < 0 || !combatant_or_camera(idx)) return;
  at(gl.bs().btl_chr_rotate_req, k) = {s16(idx), s16(time), s16(wait), 0};
  // The parameters come as x, y, z, w, but the glm constructor takes w first.
  at(gl.bs().btl_chr_rotate_reqf, k) = {glm::quat(qw, qx, qy, qz), glm::quat(1, 0, 0, 0)};
  gl.bs().chr_move_flg = true;
}

void BattleRequests::btl_chr_scale_req_set(GameLib& gl, int idx, int scale, int time, int wait) {
  const int k = free_record(gl.bs().btl_chr_scale_req);
  if (k < 0 || !combatant(idx)) return;
  // Target and start are kept in percent, and the start is taken when the request is placed, not
  // when its wait ends.
  at(gl.bs().btl_chr_scale_req, k) = {s16(idx), s16(time), s16(wait), 0, s16(scale), s16(at(gl.bs().btl_chr_scale, idx)[0] * 100.f)};
  gl.bs().chr_move_flg = true;
}

void BattleRequests::btl_chr_scale_req_set2(GameLib& gl, int idx, float sx, float sy, float sz, int time, int wait) {
  const int k = free_record(gl.bs().btl_chr_scale_req2);
  if (k < 0 || !combatant(idx)) return;
  at(gl.bs().btl_chr_scale_req2, k) = {s16(idx), s16(time), s16(wait), 0};
  const auto& s = at(gl.bs().btl_chr_scale, idx);
  // btl_chr_scale holds x without its mirror sign, so the sign is put back for a combatant with
  // btl_chr_vector set. Otherwise the change would start from the unmirrored side.
  const float x = at(gl.bs().btl_chr_vector, idx) != 0 ? -s[0] : s[0];
  at(gl.bs().btl_chr_scale_req2f, k) = {glm::vec3(sx, sy, sz), glm::vec3(x, s[1], s[2])};
  gl.bs().chr_move_flg = true;
}

// ---- checks --------------------------------------------------------------------------------

void BattleRequests::btl_chr_color_req_chk(GameLib& gl) {
  for (auto& q : gl.bs().btl_chr_color_req) {
    if (q[0] == -1) continue;
    if (q[5] > 0) {
      --q[5];
      continue;
    }
    const int idx = q[0];
    auto& col = at(gl.bs().btl_chr_col, idx);
    const glm::vec3 target(q[1] / 255.f, q[2] / 255.f, q[3] / 255.f);
    glm::vec3 shown;
    // The stored colour stays at the start value during the fade, so the steps are even: with a
    // duration of 4 the shares are 0, 0.25, 0.5, 0.75, and the fifth check shows the target. A
    // duration of 0 goes straight to the target without a division.
    if (q[6] < q[4]) {
      const float f = std::clamp(static_cast<float>(q[6]) / static_cast<float>(q[4]), 0.f, 1.f);
      shown = glm::vec3(col[0], col[1], col[2]) + f * (target - glm::vec3(col[0], col[1], col[2]));
      ++q[6];
    } else {
      shown = target;
      if (idx < gl.bs().btl_chr_max) col = {target.x, target.y, target.z};
      // The record is freed before the tint is applied, which works because idx and the shown
      // colour were copied out of it.
      q = {-1, -1, -1, -1, -1, -1, 0};
    }
    g3d_col_set_chr(gl, idx, shown.x, shown.y, shown.z, at(gl.bs().btl_chr_alpha, idx) / 100.f, 0);
  }
}

void BattleRequests::btl_chr_alpha_req_chk(GameLib& gl) {
  for (auto& q : gl.bs().btl_chr_alpha_req) {
    if (q[0] == -1) continue;
    if (q[3] > 0) {
      --q[3];
      continue;
    }
    const int idx = q[0];
    // Slots from btl_chr_max on start at 100, and their result is not stored at the end.
    const int start = idx < gl.bs().btl_chr_max ? at(gl.bs().btl_chr_alpha, idx) : 100;
    int shown;
    if (q[4] < q[2]) {
      // Multiplying before dividing keeps the whole-number steps close to even: from 100 to 0 in 3
      // steps shows 100, 67, 34 and then 0.
      shown = start + (q[1] - start) * q[4] / q[2];
      ++q[4];
    } else {
      shown = q[1];
      if (idx < gl.bs().btl_chr_max) at(gl.bs().btl_chr_alpha, idx) = q[1];
      q = {-1, -1, -1, -1, 0};
    }
    const auto& c = at(gl.bs().btl_chr_col, idx);
    g3d_col_set_chr(gl, idx, c[0], c[1], c[2], static_cast<float>(shown) / 100.f, 0);
  }
}

namespace {

// One pass of the move or the rotation queue: a record waits, takes its
// start on its first step (start(idx, v)), shows blend(start, target, f)
// eased on each step and the target on its last (show(idx, value, step)),
// then is freed with both values back at `none`.
template <class T, class Rows, class Vals, class Start, class Blend, class Show>
void pose_pass(GameLib& gl, Rows& rows, Vals& vals, T none, Start start, Blend blend, Show show) {
  for (int k = 0; k < kRecords; ++k) {
    // Records run in array order, so if two act on the same combatant in one pass, the later
    // record decides the pose that remains.
    auto& q = at(rows, k);
    auto& v = at(vals, k);
    if (q[0] == -1) continue;
    // Set before the wait is looked at, so a request that is still waiting already counts as
    // movement.
    gl.bs().chr_move_flg = true;
    if (q[2] > 0) {
      --q[2];
      continue;
    }
    const int idx = q[0];
    // The start is read after the wait, so the move begins from wherever the object has got to by
    // then. A duration of 0 also passes here once before it shows the target.
    if (q[3] == 0) start(idx, q, v[1]);
    T value;
    const bool last = q[3] >= q[1];
    if (!last) {
      // Step 0 eases to 0, so the first check shows the start itself. The exact target is left to
      // the last step and does not depend on the sum reaching 1.
      value = blend(v[1], v[0], BattleRequests::req_ease(q[3], q[1]));
      ++q[3];
    } else {
      value = v[0];
    }
    // Must come before the record is cleared, because the camera callback still reads its field of
    // view from it.
    show(idx, q, value, last);
    if (last) {
      q[0] = q[1] = q[2] = q[3] = -1;
      v = {none, none};
    }
  }
}

}  // namespace

void BattleRequests::btl_chr_trans_req_chk(GameLib& gl) {
  Render& r = g.render;
  // The camera pose is kept in the renderer and not in a scene object, so the camera must not go
  // through the slot lookup.
  const auto obj = [&](int idx) { return idx == kCamera ? nullptr : r.cobj(btl_chr_obj_slot(gl, idx)); };
  pose_pass(
      gl, gl.bs().btl_chr_trans_req, gl.bs().btl_chr_trans_reqf, glm::vec3(0),
      [&](int idx, auto& q, glm::vec3& from) {
        // A camera move starts from where the camera stands now.
        if (idx == kCamera) {
          from = r._cam;
          // The change is in whole hundredths per step: from 60 to 45 in 10 steps is (4500 - 6000)
          // / 10 = -150, or -1.5 each time. A duration of 0 must not reach the division.
          q[5] = q[1] > 0 ? s16((q[4] - static_cast<int>(r.field_of_view * 100.f)) / q[1]) : 0;
        } else if (plat::SceneObject* o = obj(idx)) {
          from = o->world_position();
        }
      },
      [](glm::vec3 a, glm::vec3 b, float f) { return a + (b - a) * f; },
      [&](int idx, auto& q, glm::vec3 pos, bool last) {
        if (idx == kCamera) {
          if (q[5] != 0) r.field_of_view += static_cast<float>(q[5]) / 100.f;
          // Writing the target outright removes what the whole-number steps left over. A camera
          // move thus ends with the requested field of view even when its step is 0.
          if (last) r.field_of_view = static_cast<float>(q[4]) / 100.f;
          r._cam = pos;
        } else if (plat::SceneObject* o = obj(idx)) {
          o->set_world_position(pos);
        }
      });
}

void BattleRequests::btl_chr_rotate_req_chk(GameLib& gl) {
  Render& r = g.render;
  const auto obj = [&](int idx) { return idx == kCamera ? nullptr : r.cobj(btl_chr_obj_slot(gl, idx)); };
  pose_pass(
      gl, gl.bs().btl_chr_rotate_req, gl.bs().btl_chr_rotate_reqf, glm::quat(1, 0, 0, 0),
      [&](int idx, auto&, glm::quat& from) {
        // As with moves, the start is read when the wait ends, from the renderer for the camera
        // and from the model for a combatant.
        if (idx == kCamera) from = r._rot;
        else if (plat::SceneObject* o = obj(idx)) from = o->world_rotation();
      },
      [](glm::quat a, glm::quat b, float f) { return efe::host::nlerp(a, b, f); },
      [&](int idx, auto&, glm::quat rot, bool) {
        if (idx == kCamera) r._rot = rot;
        else if (plat::SceneObject* o = obj(idx)) o->set_world_rotation(rot);
      });
}

void BattleRequests::btl_chr_scale_req_chk(GameLib& gl) {
  Render& r = g.render;
  for (auto& q : gl.bs().btl_chr_scale_req) {
    if (q[0] == -1) continue;
    gl.bs().chr_move_flg = true;
    if (q[2] > 0) {
      --q[2];
      continue;
    }
    const int idx = q[0];
    auto& s = at(gl.bs().btl_chr_scale, idx);
    float d = 0;
    if (q[3] < q[1]) {
      // d is the distance from the stored scale, which itself stays unchanged until the end. From
      // 100 to 150 percent in 5 steps, step 2 gives 0.2, so a scale of 1.0 shows as 1.2.
      d = (static_cast<float>(q[4] - q[5]) / static_cast<float>(q[1])) / 100.f * static_cast<float>(q[3]);
      ++q[3];
    } else {
      // The difference is measured on x and added to both axes, so unequal scales keep their
      // distance: 1.0 and 1.2 with a target of 150 become 1.5 and 1.7.
      const float e = static_cast<float>(q[4]) / 100.f - s[0];
      s[0] += e;
      s[1] += e;
      q = {-1, -1, -1, -1, 0, 0};
    }
    r.M_postScale(btl_chr_obj_slot(gl, idx), s[0] + d, s[1] + d, s[2]);
  }
}

void BattleRequests::btl_chr_scale_req_chk2(GameLib& gl) {
  Render& r = g.render;
  for (int k = 0; k < kRecords; ++k) {
    auto& q = at(gl.bs().btl_chr_scale_req2, k);
    auto& v = at(gl.bs().btl_chr_scale_req2f, k);
    if (q[0] == -1) continue;
    gl.bs().chr_move_flg = true;
    if (q[2] > 0) {
      --q[2];
      continue;
    }
    const int idx = q[0];
    auto& s = at(gl.bs().btl_chr_scale, idx);
    glm::vec3 shown;
    if (q[3] < q[1]) {
      const float f = req_ease(q[3], q[1]);
      shown = glm::vec3(v[1].x + f * (v[0].x - v[1].x), v[1].y + f * (v[0].y - v[1].y), s[2]);
      ++q[3];
    } else {
      shown = glm::vec3(v[0].x, v[0].y, s[2]);
      // The sign of x is shown on the model but not stored, which is what btl_chr_scale_req_set2
      // relies on when it puts the sign back. The stored z is left as it was.
      s[0] = std::abs(v[0].x);
      s[1] = v[0].y;
      q = {-1, -1, -1, -1};
      v = {glm::vec3(0), glm::vec3(0)};
    }
    r.M_postScale(btl_chr_obj_slot(gl, idx), shown.x, shown.y, shown.z);
  }
}

// ---- tint ----------------------------------------------------------------------------------

void BattleRequests::g3d_col_set_chr(GameLib& gl, int idx, float r, float gr, float b, float a, int max_ofs) {
  // An empty name stands for the whole model in the call below, and one shared string serves all
  // calls.
  static const std::string kAll;
  g3d_col_set_chr_sub(gl, idx, r, gr, b, a, max_ofs, -1, kAll);
}

void BattleRequests::g3d_col_set_chr_sub(GameLib& gl, int idx, float r, float gr, float b, float a, int max_ofs,
                                         int hako_idx, const std::string& ren_name) {
  (void)hako_idx;
  // The cannon has no model of its own: its slot number would name another's.
  if (!combatant(idx) || idx == kCannonSlot) return;
  Render& rd = g.render;
  const bool party = idx < gl.bs().btl_ply_max + max_ofs;
  const int slot = btl_chr_obj_slot(gl, idx, max_ofs);
  if (party && slot < 0) return;
  // A field number outside 0 to 18 uses the light of row 0.
  const size_t field = gl.bs().keep_btl_field >= 0 && gl.bs().keep_btl_field < 19 ? static_cast<size_t>(gl.bs().keep_btl_field) : 0;
  const auto& light = FeatureTables::btl_chr_amb_light_col_tbl[field];
  const plat::Color col(r * light[0], gr * light[1], b * light[2], a * light[3]);
  if (ren_name.empty()) rd.g3d_col_set(slot, col);
  else rd.g3d_col_set2(slot, col, ren_name);
  // A second object, at its own slot offset for party and monsters, gets plain white at 0.7 of the
  // alpha: 0.5 gives 0.35. The light of the field is not applied to it.
  if (max_ofs == 0 && !gl.bs().shadow_use_flg)
    rd.g3d_col_set(party ? slot + 52 : idx - gl.bs().btl_ply_max + 60, plat::Color(1, 1, 1, a * 0.7f));
  // The sixth monster slot and calls with max_ofs get the tint but no change of height, and their
  // btl_chr_alpha_now is left alone.
  if (idx - gl.bs().btl_ply_max == 5 || max_ofs != 0) return;
  plat::SceneObject* obj = rd.cobj(slot);
  if (a == 0.f) {
    if (obj) {
      glm::vec3 p = obj->world_position();
      p.y = kHiddenY;
      obj->set_world_position(p);
    }
    at(gl.bs().btl_chr_alpha_now, idx) = 0.f;
    return;
  }
  // The height is restored only on the change from hidden to visible, which btl_chr_alpha_now
  // remembers. Doing it on each tint would pull a model back to its standing height in the middle
  // of a move.
  if (at(gl.bs().btl_chr_alpha_now, idx) == 0.f && obj) {
    glm::vec3 p = obj->world_position();
    p.y = party ? 0.f : g.battle.emy_pos_get(gl, idx, at(gl.bs().btl_chr_area, idx) - 5, 1);
    obj->set_world_position(p);
  }
  at(gl.bs().btl_chr_alpha_now, idx) = a;
}

// ---- resets --------------------------------------------------------------------------------

int BattleRequests::non_jaaku_mon_chk(const GameLib& gl, int idx) const {
  const int m = idx - gl.bs().btl_ply_max;
  // Party members and slots past the monsters answer 0 before btl_emy_no is indexed.
  if (idx < gl.bs().btl_ply_max || m >= kMonsterSlots || idx >= kBattleSlots) return 0;
  for (int32_t n : BattleDataTables::non_jaaku_mon_tbl)
    if (at(gl.bs().btl_emy_no, m) == n) return 1;
  return 0;
}

void BattleRequests::set_3d_camera(GameLib& gl, int type, int mode, int time, int wait) {
  (void)mode, (void)time, (void)wait;
  // Asking for the current type changes nothing, even if requests have moved the camera since.
  // Code that must force a reset has to change btl_gcam_type first.
  if (type == gl.bs().btl_gcam_type) return;
  const auto& tbl = FeatureTables::btl_cam_dat;
  // An unknown type takes its pose from row 0, yet the number asked for is what gets remembered.
  const auto& c = tbl[type >= 0 && type < static_cast<int>(tbl.size()) ? static_cast<size_t>(type) : 0];
  Render& r = g.render;
  r._cam = glm::vec3(c[0], c[1], c[2]);
  r._rot = efe::host::euler_deg(glm::vec3(c[3], c[4], c[5]));
  r.field_of_view = c[6];
  gl.bs().btl_gcam_type = type;
}

void BattleRequests::btl_start_cam_keep(GameLib& gl) {
  (void)gl;
  Render& r = g.render;
  // Position and rotation are kept; the field of view is not part of the copy.
  r.def_cam_pos = r._cam;
  r.def_cam_rot = r._rot;
}

void BattleRequests::btl_cha_alpha_reset(GameLib& gl, int mode) {
  // Mode 0 covers the party, mode 1 the monsters, other values both. With four members and
  // btl_chr_max 7 that is slots 0 to 3, 4 to 6, or 0 to 6.
  const int from = mode == 1 ? gl.bs().btl_ply_max : 0;
  const int to = mode == 0 ? gl.bs().btl_ply_max : gl.bs().btl_chr_max;
  for (int i = from; i < std::min(to, kBattleSlots); ++i) {
    // Fallen monsters are left out, because alpha 1 would also lift a hidden model back into
    // place. Those in non_jaaku_mon_tbl are the exception.
    if (i >= gl.bs().btl_ply_max && at(gl.bs().btl_chr_hp, i) <= 0 && non_jaaku_mon_chk(gl, i) == 0) continue;
    const auto& c = at(gl.bs().btl_chr_col, i);
    g3d_col_set_chr(gl, i, c[0], c[1], c[2], 1.f, 0);
    at(gl.bs().btl_chr_alpha, i) = 100;
  }
}

void BattleRequests::party_pos_reset(GameLib& gl, int idx, int rot_time) {
  const auto& s = at(gl.bs().btl_chr_scale, idx);
  // The position number is turned into an offset of -0.35 per step: 0 gives 0 and 1 gives -0.35.
  g.battle.btl_chr_pos_reset(gl, idx, static_cast<float>(at(gl.bs().btl_chr_pos, idx)) * -0.35f, s[0], s[1], s[2]);
  // The turn back to the stored angles is for the acting member alone, after a camera roll. It is
  // queued over rot_time steps, so it takes effect through later rotation checks.
  if (gl.bs().btl_efe_cam_roll_flg && idx == gl.bs().btl_act_que_tbl[0] && idx < 6) {
    const auto& d = at(gl.bs().btl_chr_pos_dat, idx);
    btl_chr_rotate_req_set(gl, idx, d[3], d[4], d[5], rot_time, 0);
  }
}

void BattleRequests::btl_alpha_pos_reset(GameLib& gl) {
  for (int i = 0; i < gl.bs().btl_ply_max; ++i)
    btl_chr_alpha_req_set(gl, i, (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0 ? 0 : 100, 1, 0);
  // The alpha requests above have not run yet, so this still reads the old alpha: a member that
  // was at 0 gets its request but is not placed again here.
  for (int i = 0; i < gl.bs().btl_ply_max; ++i)
    if (at(gl.bs().btl_chr_alpha, i) != 0 && (at(gl.bs().btl_chr_flg, i) & bcf::kHidden) == 0) party_pos_reset(gl, i, 8);
}

void BattleRequests::btl_alpha_pos_rreset(GameLib& gl) {
  // With these camera types only the acting combatant is made opaque, and nobody is moved.
  if (gl.bs().btl_gcam_type == 31 || gl.bs().btl_gcam_type == 35 || gl.bs().btl_gcam_type == 36) {
    const int a = gl.bs().btl_act_que_tbl[0];
    if (!combatant(a)) return;
    const auto& c = at(gl.bs().btl_chr_col, a);
    g3d_col_set_chr(gl, a, c[0], c[1], c[2], 1.f, 0);
    return;
  }
  if (gl.bs().btl_pha != bpha::kTargetAlly) return;
  for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
    if (at(gl.bs().btl_chr_alpha, i) == 0) continue;
    const auto& c = at(gl.bs().btl_chr_col, i);
    // This tints the model directly instead of queueing a request, and btl_chr_alpha keeps its
    // value.
    g3d_col_set_chr(gl, i, c[0], c[1], c[2], (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0 ? 0.f : 1.f, 0);
    if ((at(gl.bs().btl_chr_flg, i) & bcf::kHidden) == 0) party_pos_reset(gl, i, 8);
  }
}

void BattleRequests::btl_cam_alpha_tra_reset(GameLib& gl, int mode) {
  const bool models = gl.bs().btl_short_cut_num < 16;
  for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    const bool party = i < gl.bs().btl_ply_max;
    if (!party && !models) continue;
    int alpha;
    if ((at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0) alpha = 0;
    else if (at(gl.bs().btl_chr_hp, i) < 1) alpha = party ? (mode == 1 ? at(gl.bs().btl_chr_alpha, i) : 100) : 0;
    else alpha = mode == 1 ? at(gl.bs().btl_chr_alpha, i) : 100;
    btl_chr_alpha_req_set(gl, i, alpha, 1, 0);
  }
  for (int i = 0; i < gl.bs().btl_ply_max; ++i)
    if (at(gl.bs().btl_chr_alpha, i) != 0 && (at(gl.bs().btl_chr_flg, i) & (bcf::kOut | bcf::kHidden)) == 0) party_pos_reset(gl, i, 8);
  if (models) {
    Render& r = g.render;
    for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
      // Monster areas are numbered from 5 and emy_pos_get takes a cell from 0, so area 7 is cell
      // 2.
      const int cell = at(gl.bs().btl_chr_area, i) - 5;
      float y = g.battle.emy_pos_get(gl, i, cell, 1);
      if (at(gl.bs().btl_chr_hp, i) < 1 || (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0) y += 7.f;
      r.M_postTranslate2(btl_chr_obj_slot(gl, i), g.battle.emy_pos_get(gl, i, cell, 0), y,
                         g.battle.emy_pos_get(gl, i, cell, 2) + at(gl.bs().btl_chr_pos_ofsz, i));
      // The model has just been placed afresh, so the record of an added height must go back to 0
      // with it.
      at(gl.bs().kp_add_fuyuu_ofs_y, i) = 0;
      if (i - gl.bs().btl_ply_max < kMonsterSlots) at(gl.bs().stat_icon_draw_time, i - gl.bs().btl_ply_max) = 0;
    }
  }
  const int actor = gl.bs().btl_act_que_tbl[0];
  // The flag is cleared only when the turn back is actually requested; if one of these conditions
  // fails, it stays set for a later reset.
  if ((gl.bs().other_flg & othf::kActorFell) == 0 && gl.bs().atk_rot_req_flg && actor >= 0 && actor < gl.bs().btl_ply_max && actor < 6) {
    const auto& d = at(gl.bs().btl_chr_pos_dat, actor);
    btl_chr_rotate_req_set(gl, actor, d[3], d[4], d[5], 5, 0);
    gl.bs().atk_rot_req_flg = false;
  }
  if (mode != 1) {
    // After a roll the camera turns back over 8 steps instead of jumping. Type 0 is noted by hand,
    // so a later set_3d_camera for type 0 returns at once and does not cut the turn short.
    if (gl.bs().btl_efe_cam_roll_flg) {
      const auto& c = FeatureTables::btl_cam_dat[0];
      btl_chr_rotate_req_set(gl, kCamera, c[3], c[4], c[5], 8, 0);
      gl.bs().btl_efe_cam_roll_flg = false;
      gl.bs().btl_gcam_type = 0;
    } else {
      set_3d_camera(gl, 0, 0, 0, 0);
    }
  }
  // The flag has to be read before it is cleared, so the light change is timed only when a skill
  // effect was on.
  if (gl.bs().skl_effect_on) gl.bs().ambient_light_chg_tim = 10;
  gl.bs().skl_effect_on = false;
}
