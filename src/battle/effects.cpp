// Battle effects: requests into the effect buffer, the creation pass, the
// end sweep, the anchors and the attack and multi-hit effects.
#include "battle/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/effect_host.h"
#include "render/effect_tracks.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kFirstCounted = 4999;  // numbers up to here are counted in req_efe_idx
constexpr int kTargetOnly = 8192;    // a sequence entry shown only on a target that is not the actor

// Does no range check: a negative index turns into a huge size_t, so callers must test slots and
// combatant indexes first.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

int trunc100(float v) { return static_cast<int>(v * 100.f); }

// An effect object ends itself when it carries one of these end markers.
bool has_end_marker(Render& r, plat::SceneObject* root) {
  // The walk visits the whole hierarchy, so the flag is or-ed and a later node without a marker
  // cannot clear an earlier find.
  bool found = false;
  root->for_each_in_hierarchy([&](const plat::SceneObject* n) {
    found = found || r.efe_has_track(n, {"star2", "star3", "star4"});
  });
  return found;
}

}  // namespace

// ---- requests -------------------------------------------------------------------------------

int BattleEffects::efe_req(GameLib& gl, int efe_file_no, int efe_no, int x, int y, int z, int mode, int wait, int pal,
                           float size, glm::vec3 tag, glm::vec3 tag2) {
  (void)pal;
  // An effect number of -1 marks a free slot, and the lowest free one is taken. Storing the number
  // below is what claims the slot.
  auto& nos = g.shared_data.efe_buff_data_efe_no;
  int slot = -1;
  for (int i = 0; i < kSlots; ++i)
    if (at(nos, i) == -1) {
      slot = i;
      break;
    }
  if (slot < 0) return -1;  // all slots taken: the request is dropped
  Render& r = g.render;
  r.efe_init(slot);
  auto& sd = g.shared_data;
  at(nos, slot) = static_cast<int16_t>(efe_no);
  // Positions are stored as 16-bit hundredths, so a coordinate has to stay within about -327 to
  // 327 units.
  at(sd.efe_buff_data_x, slot) = static_cast<int16_t>(x);
  at(sd.efe_buff_data_y, slot) = static_cast<int16_t>(y);
  at(sd.efe_buff_data_z, slot) = static_cast<int16_t>(z);
  at(gl.efe_buff_data_mode, slot) = static_cast<int8_t>(mode);
  at(gl.efe_buff_data_efe_file_no, slot) = static_cast<int16_t>(efe_file_no);
  // The sign of the wait picks its unit. A positive value is counted down one per creation pass;
  // zero or a negative value creates the object on the next pass and goes to the spawn as a delay
  // in hundredths, so -50 becomes 0.50.
  at(gl.efe_buff_data_mk_wait, slot) = static_cast<int16_t>(wait);
  at(gl.efe_buff_data_size, slot) = size;
  at(gl.efe_buff_hatudou_pos, slot) = tag;
  at(gl.efe_buff_target_pos, slot) = tag2;
  ++sd.effect_req_cnt;
  // Higher numbers take a slot but no count, so they do not keep the buffer alive in efe_control.
  if (efe_no <= kFirstCounted) {
    ++r.req_efe_idx;
    at(gl.efe_buff_data_cnt_mode, slot) = 0;
  }
  return slot;
}

int BattleEffects::effect_request_sub(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size,
                                      int act_mode, glm::vec3 tag, glm::vec3 tag2) {
  (void)act_mode;
  // Numbers from kLinkFirst up name a sequence that expands into several requests; lower ones are
  // a single effect. The file number 0 passed below differs from -1, which is what makes the
  // creation pass pick the slot up.
  if (efe_no >= kLinkFirst) return ani_link_req(gl, efe_no, x, y, z, mode, wait, size, tag, tag2);
  return efe_req(gl, 0, efe_no, x, y, z, mode, wait, 0, size, tag, tag2);
}

int BattleEffects::effect_request(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size,
                                  glm::vec3 tag, glm::vec3 tag2) {
  return effect_request_sub(gl, efe_no, x, y, z, mode, wait, size, 0, tag, tag2);
}

// Same request, but charged to the second count. Such an effect does not hold req_efe_idx, so
// efe_control can set battle_efe_idx to -1 while it is still running.
int BattleEffects::effect_request2(GameLib& gl, int efe_no, int x, int y, int z, int mode, int wait, float size,
                                   glm::vec3 tag, glm::vec3 tag2) {
  const int e = effect_request_sub(gl, efe_no, x, y, z, mode, wait, size, 0, tag, tag2);
  efe_count_to_second(gl, e);
  return e;
}

// The count mode goes from 0 to 1 along with the counters, so a second call for the same slot
// changes nothing and the later release is taken from the right counter.
void BattleEffects::efe_count_to_second(GameLib& gl, int e) {
  // Only a stored, counted request moves its count; a dropped one moves
  // nothing, so no count is left that no object will ever give back.
  if (e < 0 || e >= kSlots || at(gl.efe_buff_data_cnt_mode, e) != 0) return;
  Render& r = g.render;
  --r.req_efe_idx;
  ++r.req_efe_idx2;
  at(gl.efe_buff_data_cnt_mode, e) = 1;
}

// Returns the slot of the last entry requested, or -1 if that request was dropped or no entry was
// requested. The mode is the target's index plus one, 0 meaning no target.
int BattleEffects::ani_link_req(GameLib& gl, int ani_no, int x, int y, int z, int mode, int wait, float size,
                                glm::vec3 tag, glm::vec3 tag2) {
  const auto& rows = FeatureTables::anime_link_tbl;
  const int n = ani_no - kLinkFirst;
  if (n < 0 || n >= static_cast<int>(rows.size())) {
    plat::log_once("efe-link", "effect sequence " + std::to_string(ani_no) + " has no row");
    return -1;
  }
  const auto& row = rows[static_cast<size_t>(n)];
  // Frames turned into hundredths at 30 frames per unit: a wait of 15 gives 50.
  const int W = wait * 100 / 30;
  const int actor = gl.bs().btl_act_que_tbl[0];
  int last = -1;
  // A row is a list of pairs, effect and delay, ended by -1 or by the end of the row. The bound i
  // + 1 keeps an unpaired last value from being read as an effect.
  for (size_t i = 0; i + 1 < row.size() && row[i] != -1; i += 2) {
    const int e = row[i], d = row[i + 1];
    const int a = std::abs(e);
    // The once-only list is tested for every entry, not just negative ones, and by effect and
    // delay together: the same effect with another delay still plays.
    if (one_draw_efe_chk(gl, a, d) != 0) continue;
    // A negative effect number marks a once-only entry. It is noted before the request, so a
    // repeat is skipped even if the request finds no slot. Zeroing the target's wait time makes
    // the creation pass treat effects on that target as leading.
    if (e < 0) {
      one_draw_efe_no_set(gl, a, d);
      if (mode >= 1 && mode <= kBattleSlots) at(gl.bs().btl_req_wait_time, mode - 1) = 0;
    }
    int pos[3] = {x, y, z};
    // Works on a fresh copy of the position for each entry, so one moved effect does not shift the
    // entries after it.
    pos_mov_efe_chk(gl, a, mode, pos);
    if (e < kTargetOnly) {
      // A negative delay is in frames and a positive one in hundredths. With wait 15, d = -10
      // gives a countdown of 25 frames, while d = 20 gives -(50 + 20) = -70, a spawn delay of
      // 0.70.
      const int cw = d < 0 ? wait - d : -(W + d);
      // Negative entries come here too, which is why the absolute value is requested.
      last = efe_req(gl, 0, a, pos[0], pos[1], pos[2], mode, cw, 0, size, tag, tag2);
    } else if (mode - 1 != actor) {
      last = efe_req(gl, 0, e - kTargetOnly, pos[0], pos[1], pos[2], mode, -(W + d), 0, size, tag, tag2);
    }
  }
  return last;
}

// The list holds up to 17 pairs, a first value of -1 marking a free one. When it is full the pair
// is not noted, and one_draw_efe_chk will let that entry play again.
void BattleEffects::one_draw_efe_no_set(GameLib& gl, int no, int wait) {
  (void)gl;
  auto& l = g.shared_data.one_draw_efe_idx;
  for (size_t k = 0; k + 1 < 34 && k + 1 < l.size(); k += 2)
    if (l[k] == -1) {
      l[k] = static_cast<int16_t>(no);
      l[k + 1] = static_cast<int16_t>(wait);
      return;
    }
}

int BattleEffects::one_draw_efe_chk(GameLib& gl, int no, int wait) {
  (void)gl;
  const auto& l = g.shared_data.one_draw_efe_idx;
  for (size_t k = 0; k + 1 < 34 && k + 1 < l.size(); k += 2)
    if (l[k] == no && l[k + 1] == wait) return 1;
  return 0;
}

// Replaces the position for effects listed in mov_efe_tbl. A target outside 1 to kBattleSlots, an
// effect without a row or an unknown rule leaves epos as the caller filled it.
void BattleEffects::pos_mov_efe_chk(GameLib& gl, int efe_idx, int tag, int* epos) {
  if (tag < 1 || tag > kBattleSlots) return;
  const auto& t = FeatureTables::mov_efe_tbl;
  const auto it = std::find_if(t.begin(), t.end(), [efe_idx](const auto& r) { return r[0] == efe_idx; });
  if (it == t.end()) return;
  const int idx = tag - 1;
  const bool party = idx < gl.bs().btl_ply_max;
  // Zero-based cell of a monster; the rules below accept 0 to 8, read as groups of three.
  const int c = at(gl.bs().btl_chr_area, idx) - 5;
  auto put = [epos](float x, float y, float z) {
    epos[0] = trunc100(x);
    epos[1] = trunc100(y);
    epos[2] = trunc100(z);
  };
  auto mon_row = [&](int row) {
    const auto& p = FeatureTables::btl_mon_pos_dat[static_cast<size_t>(row)];
    put(p[0], p[1], p[2]);
  };
  switch ((*it)[1]) {
    case 0:
      // The first cell of the target's group of three: cell 7 gives row 6.
      if (!party && c >= 0 && c < 9) mon_row(c - c % 3);
      break;
    case 1:
      // A party target uses its own place; a monster uses the row of its position within the
      // group, so cell 7 gives row 1.
      if (party && idx < static_cast<int>(gl.bs().btl_chr_pos_dat.size())) {
        const auto& p = at(gl.bs().btl_chr_pos_dat, idx);
        put(p[0], p[1], p[2]);
      } else if (!party && c >= 0 && c < 9) {
        mon_row(c % 3);
      }
      break;
    case 2: epos[0] = -530, epos[1] = 0, epos[2] = 0; break;
    // Fixed places in hundredths, -770 being x = -7.70. This rule and the next mirror each other
    // between party and monster targets.
    case 3: epos[0] = party ? -770 : -350, epos[1] = 0, epos[2] = 0; break;
    case 4: epos[0] = party ? -350 : -770, epos[1] = 0, epos[2] = 0; break;
    default: break;
  }
}

// ---- creation and sweep -------------------------------------------------------------------------

void BattleEffects::draw_req_effect(GameLib& gl) {
  auto& sd = g.shared_data;
  Render& r = g.render;
  for (int i = 0; i < kSlots; ++i) {
    // A file number of -1 means the object was already requested from the renderer. The slot stays
    // taken by its effect number until it is released, so this test is what prevents a second
    // spawn.
    if (at(sd.efe_buff_data_efe_no, i) == -1 || at(gl.efe_buff_data_efe_file_no, i) == -1) continue;
    auto& wait = at(gl.efe_buff_data_mk_wait, i);
    // A wait of 3 is lowered on three passes and the effect is created on the fourth.
    if (wait > 0) {
      --wait;
      continue;
    }
    const int target = at(gl.efe_buff_data_mode, i);
    const bool lead = target == 0 || (target <= kBattleSlots && at(gl.bs().btl_req_wait_time, target - 1) == 0);
    const bool party_side = target >= 1 && target <= gl.bs().btl_ply_max;
    // The spawn returns nothing, so a grown object count is the sign that an object was made.
    // Otherwise the slot keeps a null pointer and the watchdog passes over it.
    const size_t before = r.efe_obj_count();
    // A template that cannot be loaded gives back the count this slot was charged to.
    r.req_efe_cnt_mode = at(gl.efe_buff_data_cnt_mode, i);
    efe_particle_set_sub(gl, at(sd.efe_buff_data_efe_no, i), at(sd.efe_buff_data_x, i) / 100.f,
                         at(sd.efe_buff_data_y, i) / 100.f, at(sd.efe_buff_data_z, i) / 100.f, party_side ? 0.f : 180.f,
                         party_side ? -1.f : 1.f, at(gl.efe_buff_data_size, i), wait / -100.f,
                         at(gl.efe_buff_hatudou_pos, i), at(gl.efe_buff_target_pos, i), "", target, lead ? 1 : 0);
    r.req_efe_cnt_mode = 0;
    at(gl.efe_buff_obj, i) = r.efe_obj_count() > before ? r.efe_obj_last() : nullptr;
    at(gl.efe_buff_age, i) = 0;
    at(gl.efe_buff_data_efe_file_no, i) = -1;
  }
}

void BattleEffects::efe_control(GameLib& gl) {
  Render& r = g.render;
  auto& nos = g.shared_data.efe_buff_data_efe_no;
  // An object without an end marker never gives its count back: after a
  // while it is ended here, so it cannot hold the buffer for the battle.
  for (int i = 0; i < kSlots; ++i) {
    plat::SceneObject*& obj = at(gl.efe_buff_obj, i);
    if (at(nos, i) == -1 || obj == nullptr) continue;
    // For an object that has ended, just the pointer is dropped; no count is changed here.
    if (!r.efe_obj_alive(obj)) {
      obj = nullptr;
      continue;
    }
    // The age must be raised first on every pass. The hierarchy is then searched for a marker only
    // once the limit is reached, which spares the walk for young effects.
    if (++at(gl.efe_buff_age, i) < kWatchdogFrames || has_end_marker(r, obj)) continue;
    plat::log_once("efe-watchdog", "effect " + std::to_string(at(nos, i)) + " has no end marker; ended after " +
                                       std::to_string(kWatchdogFrames) + " frames");
    r.efe_obj_destroy(obj);
    obj = nullptr;
    if (at(gl.efe_buff_data_cnt_mode, i) == 0) --r.req_efe_idx;
    else if (at(gl.efe_buff_data_cnt_mode, i) == 1) --r.req_efe_idx2;
    // Marks the count as given back, so this slot cannot be charged for it again.
    at(gl.efe_buff_data_cnt_mode, i) = -1;
  }
  for (int i = 0; i < kSlots; ++i) {
    // Slots are released together, not one by one: while any first count is open they all stay.
    // With only second counts left, the slots stay but battle_efe_idx is cleared; with neither,
    // the slot is killed, uncounted effects included.
    if (at(nos, i) == -1 || r.req_efe_idx >= 1) continue;
    if (r.req_efe_idx2 >= 1) {
      gl.bs().battle_efe_idx = -1;
    } else {
      r.efe_kill(i);
      r.req_efe_idx2 = 0;
    }
    r.req_efe_idx = 0;
  }
}

void BattleEffects::efe_particle_set_sub(GameLib& gl, int no, float x, float y, float z, float rot_y, float x_vec,
                                         float size, float wait, glm::vec3 tag, glm::vec3 tag2,
                                         const std::string& par_name, int mode, int mo_flg) {
  Render& r = g.render;
  // The target's place and object are handed over through renderer fields, so they must be set
  // before the spawn. This overwrites the shared efe_pos. With mode 0 the fields keep the values
  // of an earlier spawn.
  if (mode > 0 && mode <= kBattleSlots) {
    const int idx = mode - 1;
    efe_pos_set(gl, idx, 0);
    r.now_tag_pos = glm::vec3(gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2]) / 100.f;
    // Party objects are found through the party order, monsters from object slot 9 up: with
    // btl_ply_max 3, index 4 gives slot 10.
    const int slot = idx < gl.bs().btl_ply_max ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::min(idx, 5))]
                                          : idx - gl.bs().btl_ply_max + 9;
    r.now_tag_obj = r.cobj(slot);
  }
  r.efe_particle_spawn(no, x, y, z, rot_y, x_vec, size, wait, tag, tag2, par_name, mode, mo_flg != 0);
}

void BattleEffects::efe_particle_set(GameLib& gl, int no, float x, float y, float z, float rot_y, float x_vec,
                                     float size, float wait, glm::vec3 tag, glm::vec3 tag2, const std::string& par_name) {
  efe_particle_set_sub(gl, no, x, y, z, rot_y, x_vec, size, wait, tag, tag2, par_name, 0, 1);
}

void BattleEffects::effect_req_cnt_reset(GameLib& gl) {
  (void)gl;
  g.shared_data.effect_req_cnt = 0;
}

// ---- anchors ------------------------------------------------------------------------------------------

void BattleEffects::efe_pos_set(GameLib& gl, int idx, int mode) {
  if (idx < 0) return;
  if (idx < gl.bs().btl_ply_max && idx < static_cast<int>(gl.bs().btl_chr_pos_dat.size())) {
    const auto& p = at(gl.bs().btl_chr_pos_dat, idx);
    gl.bs().efe_pos[0] = trunc100(p[0] + at(gl.bs().btl_chr_pos, idx) * -0.35f);
    gl.bs().efe_pos[1] = trunc100(p[1]);
    gl.bs().efe_pos[2] = trunc100(p[2]);
    // Mode 2 prefers the current position of the character's scene object; without one, the table
    // place set above stands.
    if (mode == 2) {
      if (const plat::SceneObject* o = g.render.cobj(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)])) {
        const glm::vec3 w = o->transform.position;
        gl.bs().efe_pos = {trunc100(w.x), trunc100(w.y), trunc100(w.z)};
      }
    }
  } else if (idx >= gl.bs().btl_ply_max && idx < std::min(gl.bs().btl_chr_max, kBattleSlots)) {
    const int cell = at(gl.bs().btl_chr_area, idx) - 5;
    gl.bs().efe_pos[0] = trunc100(emy_pos_get(gl, idx, cell, 0));
    gl.bs().efe_pos[1] = trunc100(emy_pos_get(gl, idx, cell, 1));
    gl.bs().efe_pos[2] = trunc100(emy_pos_get(gl, idx, cell, 2) + at(gl.bs().btl_chr_pos_ofsz, idx));
    if (training_no(gl.scr_hensu[hensu::kMessageGameParam])) gl.bs().efe_pos[1] += 200;
  }
}

// Borrows efe_pos and puts it back. btl_nor_atk_efe_set depends on this: it passes efe_pos and two
// of these calls as arguments of one call, whose evaluation order is not fixed.
glm::vec3 BattleEffects::tag_pos_vec_get(GameLib& gl, int idx) {
  const auto keep = gl.bs().efe_pos;
  efe_pos_set(gl, idx, 0);
  const glm::vec3 v = glm::vec3(gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2]) / 100.f;
  gl.bs().efe_pos = keep;
  return v;
}

int BattleEffects::btl_efe_size_get(GameLib& gl, int idx) {
  (void)gl, (void)idx;
  return 1;
}

float BattleEffects::emy_pos_get(GameLib& gl, int emy_idx, int area, int pos) {
  const int m = emy_idx - gl.bs().btl_ply_max;
  // An index that is no monster slot, or a field outside 0 to 5, yields 1.0 rather than a table
  // read.
  if (m < 0 || m >= kMonsterSlots || emy_idx >= kBattleSlots || pos < 0 || pos > 5) {
    plat::log_once("emy-pos-idx", "emy_idx=" + std::to_string(emy_idx));
    return 1.0f;
  }
  int size = at(gl.bs().monster_dat_tbl, m)[1];
  const int rows = static_cast<int>(FeatureTables::btl_mon_pos_dat.size());
  // The area is tested before the size block is added, and areas above 8 take no block. After a
  // bad size alone, a valid area is kept and only the size falls back to 0.
  if (area < 0 || area >= rows || area + (area > 8 ? 0 : FeatureTables::btl_mon_pos_block(size)) >= rows) {
    // A place or size class outside the table stands in the first block.
    plat::log_once("emy-pos-area", "emy_idx=" + std::to_string(emy_idx) + ": area " + std::to_string(area) +
                                       " size " + std::to_string(size) + " outside the stage table");
    if (area < 0 || area >= rows) area = 0;
    size = 0;
  }
  return FeatureTables::emy_pos_value(area, size, at(gl.bs().btl_chr_img_no, emy_idx), pos);
}

// ---- the hit effect of a normal attack, the per-hit effects of a skill -----------------------------------

int BattleEffects::get_btl_atk_efe_no(GameLib& gl, int type) {
  // Auto battle, or the effects setting at anything but 1, replaces the weapon's effect with 104.
  if (gl.bs().btl_auto_flg || gl.sys_save[sys::kBattleEffects] != 1) return 104;
  if (type < 0 || type > 3) return 8;
  return FeatureTables::buki_effect_no_tbl[static_cast<size_t>(type)];
}

// The attacker index is zero-based but tag_idx is one-based, as the request's mode expects; hence
// the tag_idx - 1 for the anchors.
int BattleEffects::btl_nor_atk_efe_set(GameLib& gl, int use_idx, int tag_idx, int wait_ofs) {
  if (use_idx < 0 || use_idx >= kBattleSlots) return -1;
  Render& r = g.render;
  efe_pos_set(gl, tag_idx - 1, 0);
  int efe = 104, wait = 0;
  if (use_idx < gl.bs().btl_ply_max) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + use_idx)];
    const int type = g.party.get_wep_type(gl, c, 0);
    wait = wait_ofs + 10 + gl.bs().atk_btl_wait;
    // The order ranks the cases: mini wins over the counter stance, and both win over the weapon,
    // even in auto battle or with effects turned off.
    if ((at(gl.bs().btl_chr_flg2, use_idx) & bcf2::kMini) != 0) efe = 8;
    else if ((at(gl.bs().btl_chr_flg3, use_idx) & bcf3::kCounterStance) != 0 && (gl.bs().other_flg & othf::kCounter) != 0) efe = 160;
    else efe = get_btl_atk_efe_no(gl, type);
  } else {
    const int m = use_idx - gl.bs().btl_ply_max;
    int base = 10;
    if (m >= 0 && m < kMonsterSlots && training_no(at(gl.bs().btl_emy_no, m))) {
      base = 20;
      gl.bs().btlaniTime = static_cast<int8_t>(gl.bs().btlaniTime + 30);
    }
    // Publishes the attacking monster's object to the renderer before the request is made.
    r.now_act_ply_obj_idx = static_cast<uint8_t>(m + 9);
    r.now_act_ply_obj = r.cobj(m + 9);
    const int img = at(gl.bs().btl_chr_img_no, use_idx);
    const auto& t = FeatureTables::btl_mon_atk_efe_dat;
    // An image number outside the table is clamped to its first or last row.
    const auto& pair = t[static_cast<size_t>(std::clamp(img, 0, static_cast<int>(t.size()) - 1))];
    efe = !gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] == 1 ? pair[0] : 104;
    // The row's own delay is added to the base: 5 gives 15 frames, or 25 for a training opponent.
    // Unlike for the party, wait_ofs plays no part.
    wait = base + pair[1];
  }
  return effect_request_sub(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], tag_idx, wait, 1.0f, 0,
                            tag_pos_vec_get(gl, use_idx), tag_pos_vec_get(gl, tag_idx - 1));
}

// Here tag is zero-based, so the request passes tag + 1. The skill is taken from skillIdxSta, not
// from a parameter.
void BattleEffects::skl_ran_efe_req(GameLib& gl, int wait, int tag, int atk_num, int max_atk_num) {
  if (gl.bs().btl_auto_flg || gl.sys_save[sys::kBattleEffects] != 1) return;
  gl.bs().effect_set_flg = true;
  efe_pos_set(gl, tag, 0);
  const int s = gl.bs().skillIdxSta;
  const glm::vec3 from = tag_pos_vec_get(gl, gl.bs().btl_act_que_tbl[0]), to = tag_pos_vec_get(gl, tag);
  auto request = [&](const auto& table, int sign) {
    for (const auto& row : table) {
      if (row[0] != s) continue;
      // The sign lets the hit effect start row[2] frames before the wait and the closing effect
      // that many after it.
      const int w = wait + sign * row[2];
      // A row marked 1 waits in frames; otherwise the wait becomes a negative spawn delay: 15
      // frames give 1500 / -30 = -50, or 0.50.
      const int cw = row[3] == 1 ? w : w * 100 / -30;
      gl.bs().battle_efe_idx = effect_request_sub(gl, row[1], gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], tag + 1, cw, 1.0f,
                                             0, from, to);
      // Only the first row of the skill is used, so later rows for it in the same table have no
      // effect.
      return;
    }
  };
  request(FeatureTables::ran_efe_draw_tbl, -1);
  // atk_num counts from zero: with 4 hits, the closing effect comes with hit number 3. Its slot
  // then replaces the hit effect's in battle_efe_idx.
  if (max_atk_num == atk_num + 1) request(FeatureTables::ran_end_efe_draw_tbl, 1);
  gl.bs().effect_set_flg = false;
}

// The number follows the character found in the party order, not the battle position: character 3
// gives 125. Anyone outside the party gives -1.
int BattleEffects::get_eishou_efe(GameLib& gl, int chr_idx) {
  if (chr_idx < 0 || chr_idx >= gl.bs().btl_ply_max) return -1;
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + chr_idx)] + 122;
}
