// The waiting glow of a chosen skill, the casting motions and effect when
// it launches, and the release of a combatant's effect objects when its
// skill is broken or it falls.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "render/render.h"
#include "tables/tables.h"

using BD = BattleDataTables;

namespace {

// Casts an int index to size_t and adds no range check, so the index has to be in range before it
// gets here.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

constexpr int kWaitingEffect = 5;               // the waiting glow's template
constexpr int kCastMagic = 6, kCastArt = 9;     // the casting effects at launch
constexpr int kNoPreparation = 10;              // casting kind of a skill that goes off at once
constexpr int kMonsterNameBase = 10;            // a monster's waiting glow is named by its index + 10
constexpr int kHidden = 0x1000000;
// A member's limit aura by its element (none, fire, water, earth, wind).
constexpr int kLimitAura[5] = {441, 442, 443, 444, 445};

// Takes the stored pointer by reference, so destroying the object also empties the place that held
// it and a second release does nothing. The unload request is raised only when an object was
// really destroyed.
void release(gameSystem& g, plat::SceneObject*& obj) {
  if (obj == nullptr) return;
  g.render.efe_obj_destroy(obj);
  obj = nullptr;
  g.gsys.res_unload_req_flg = 1;
}

}  // namespace

// Returns the address of the stored pointer, so callers can both release and replace the object.
// Members are filed by character number, monsters by their index behind the party: with a party of
// 4, slot 6 is monster 2. Any slot without a place gives null, which callers must test.
plat::SceneObject** Battle::waiting_efe_ref(GameLib& gl, int idx) {
  if (idx >= 0 && idx < gl.bs().btl_ply_max) {
    const int c = bslot::chr_of(gl, idx);
    if (c < 0 || c >= static_cast<int>(gl.bs().btl_efe_obj_id.size())) return nullptr;
    return &at(gl.bs().btl_efe_obj_id, c);
  }
  const int m = idx - gl.bs().btl_ply_max;
  if (idx < 0 || m < 0 || m >= kMonsterSlots) return nullptr;
  return &at(gl.bs().btl_efe_obj_id_emy, m);
}

plat::SceneObject* Battle::named_efe_start(GameLib& gl, int idx, int no, const std::string& name) {
  Render& r = g.render;
  const bool party = idx < gl.bs().btl_ply_max;
  efe_pos_set(gl, idx, 1);
  // The count tells a new object from an old one. If the request adds nothing, the last object
  // belongs to some other effect and must not be taken over.
  const size_t before = r.efe_obj_count();
  // Not counted: it stays until the battle takes it away.
  const int keep = r.req_efe_cnt_mode;
  // The counting mode is shared by the whole renderer, so it is switched for this one request and
  // put back straight after.
  r.req_efe_cnt_mode = -1;
  // Reads the position that efe_pos_set left in efe_pos, so nothing that moves efe_pos may come
  // between the two calls. Coordinates are divided by 100 here, unlike in cast_effect.
  efe_particle_set_sub(gl, no, gl.bs().efe_pos[0] / 100.f, gl.bs().efe_pos[1] / 100.f, gl.bs().efe_pos[2] / 100.f, party ? 0.f : 180.f,
                       party ? -1.f : 1.f, 1.0f, 0.f, glm::vec3(0), glm::vec3(0), name, 0, 1);
  r.req_efe_cnt_mode = keep;
  plat::SceneObject* last = r.efe_obj_count() > before ? r.efe_obj_last() : nullptr;
  // The name is compared as well, and a mismatch gives null. Callers store that null as "no glow",
  // which release accepts.
  return last && last->name == name ? last : nullptr;
}

void Battle::skill_wait_efe_start(GameLib& gl, int actor) {
  plat::SceneObject** ref = waiting_efe_ref(gl, actor);
  if (ref == nullptr) return;
  // The old glow goes first, since the new pointer overwrites the only handle kept here. With a
  // party of 4 the first monster, slot 4, gets "efe_wait14", clear of the character numbers 0 to 7
  // used for members.
  release(g, *ref);
  const bool party = actor < gl.bs().btl_ply_max;
  *ref = named_efe_start(gl, actor, kWaitingEffect,
                         "efe_wait" + std::to_string(party ? bslot::chr_of(gl, actor) : actor + kMonsterNameBase));
}

// Unlike the waiting glow, the limit aura is filed by party place, while its name carries the
// character number.
void Battle::btl_limit_efe_start(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max || idx >= static_cast<int>(gl.bs().limit_efe_obj_id.size())) return;
  const int c = bslot::chr_of(gl, idx);
  if (c < 0) return;
  auto& ref = at(gl.bs().limit_efe_obj_id, idx);
  release(g, ref);
  // A missing or out-of-range element falls back to 0, so the aura lookup stays inside its five
  // entries: element 2 gives 443, element 7 gives 441.
  const int zoku = idx < static_cast<int>(gl.bs().btl_ply_zoku.size()) ? at(gl.bs().btl_ply_zoku, idx) : 0;
  const int no = kLimitAura[zoku >= 0 && zoku < 5 ? zoku : 0];
  // The name differs by language: character 3 gives "limit3" in Japanese and "limit 3" otherwise.
  ref = named_efe_start(gl, idx, no, (g.japan ? "limit" : "limit ") + std::to_string(c));
}

void Battle::btl_limit_efe_release(GameLib& gl, int idx) {
  if (idx >= 0 && idx < static_cast<int>(gl.bs().limit_efe_obj_id.size())) release(g, at(gl.bs().limit_efe_obj_id, idx));
}

void Battle::skill_wait_efe_release(GameLib& gl, int idx) {
  if (plat::SceneObject** ref = waiting_efe_ref(gl, idx)) release(g, *ref);
}

// Drops three objects of one member. The glow is looked up by character, the other two by party
// place, so each needs its own bounds test.
void Battle::btl_chr_efe_obj_release(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max) return;
  if (plat::SceneObject** ref = waiting_efe_ref(gl, idx)) release(g, *ref);
  if (idx < static_cast<int>(gl.bs().btl_efe_obj_id_ijou.size())) release(g, at(gl.bs().btl_efe_obj_id_ijou, idx));
  if (idx < static_cast<int>(gl.bs().limit_efe_obj_id.size())) release(g, at(gl.bs().limit_efe_obj_id, idx));
}

// Takes the monster's own index, not its combatant slot: with a party of 4, slot 5 is passed as 1.
void Battle::btl_emy_efe_obj_release(GameLib& gl, int m) {
  if (m >= 0 && m < kMonsterSlots) release(g, at(gl.bs().btl_efe_obj_id_emy, m));
}

void Battle::skill_cast_start(GameLib& gl, int a, int skill) {
  // Automatic battle or an effects setting other than 1 drops the casting effect, but the motions
  // and the glow's release still take place.
  const bool full_effects = !gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] == 1;
  const bool keeps_glow = skill_col(skill, BD::SKL_PREP) == kNoPreparation;
  bool cast = false;
  if (a < gl.bs().btl_ply_max) {
    // A hidden member leaves at once: no motion, no effect, and its glow stays.
    if ((at(gl.bs().btl_chr_flg, a) & kHidden) != 0) return;
    const int c = bslot::chr_of(gl, a);
    const auto& motion = BD::skl_hatudou_motion_type;
    const bool has_motion = skill >= 0 && skill < static_cast<int>(motion.size()) && at(motion, skill) != 0;
    // Skills without a motion entry use motion 3. Otherwise automatic battle goes straight to 6,
    // while a manual turn plays 5 and queues 6 behind it.
    if (!has_motion) {
      btl_animation_req(gl, c, 3, 0.f, 0);
    } else if (gl.bs().btl_auto_flg) {
      btl_animation_req(gl, c, 6, 0.f, 0);
    } else {
      btl_animation_req(gl, c, 5, 0.f, 0);
      btl_animation_req(gl, c, 6, 0.f, 2);  // after the first
    }
    if (!keeps_glow) skill_wait_efe_release(gl, a);
    if (full_effects) {
      // Members are sorted by skill number, those below MAGIC_END getting the magic effect.
      // Monsters are sorted by btl_com_dat, which must therefore be set before this call.
      cast_effect(gl, a, skill <= BD::MAGIC_END - 1 ? kCastMagic : kCastArt);
      cast = true;
    }
  } else if (a != kCannonSlot) {
    btl_emy_animation_req(gl, a - gl.bs().btl_ply_max, 3, 0.05f, 1);
    if (full_effects) {
      cast_effect(gl, a, gl.bs().btl_com_dat == bcom::kMagic ? kCastMagic : kCastArt);
      cast = true;
    }
    if (!keeps_glow) skill_wait_efe_release(gl, a);
  }
  if (cast) {
    // Raised only when a casting effect was asked for, so a plain motion leaves the ambient light
    // alone.
    gl.bs().skl_effect_on = true;
    gl.bs().ambient_light_chg_tim = 10;
  }
}

void Battle::cast_effect(GameLib& gl, int a, int efe) {
  efe_pos_set(gl, a, 0);
  // The caster's position serves as both start and end point, because this effect does not travel.
  // skill_effect_req passes two different points.
  const glm::vec3 p = tag_pos_vec_get(gl, a);
  effect_request_sub(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], a + 1, 0, 1.0f, 0, p, p);
}

void Battle::skill_effect_req(GameLib& gl, int a, int skill) {
  if (gl.bs().btl_auto_flg || gl.sys_save[sys::kBattleEffects] != 1) return;
  // The skill's own effect number; a negative one is shown once, on the
  // first target, however many it has.
  const int ref = skill_col(skill, BD::SKL_REF);
  if (ref == 0 || !bslot::ok(a)) return;
  const int efe = ref < 0 ? -ref : ref;
  Render& r = g.render;
  // Monsters' render objects start at 9, so with a party of 4 slot 6 is object 11. summon_show
  // uses the same offset.
  const int slot = a < gl.bs().btl_ply_max ? bslot::chr_of(gl, a) : a - gl.bs().btl_ply_max + 9;
  r.now_act_ply_obj_idx = static_cast<uint8_t>(slot < 0 ? 0 : slot);
  r.now_act_ply_obj = r.cobj(slot);
  const glm::vec3 from = tag_pos_vec_get(gl, a);
  // Bounded by the table's size too, in case the count runs past it.
  const int n = std::min<int>(gl.bs().tag_set_idx_max, static_cast<int>(gl.bs().btl_tag_set_tbl.size()));
  for (int k = 0; k < n; ++k) {
    const int t = gl.bs().btl_tag_set_tbl[static_cast<size_t>(k)];
    if (!bslot::ok(t)) continue;
    bool listed_before = false;
    // A target may be listed several times for several hits, but gets one effect: in 5, 6, 5 the
    // third entry is skipped.
    for (int j = 0; j < k; ++j) listed_before = listed_before || gl.bs().btl_tag_set_tbl[static_cast<size_t>(j)] == t;
    if (listed_before) continue;
    efe_pos_set(gl, t, 0);
    const float size = gl.bs().btl_com_dat == bcom::kArt ? static_cast<float>(btl_efe_size_get(gl, t)) : 1.0f;
    const int e = effect_request_sub(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], t + 1, at(gl.bs().btl_req_wait_time, t),
                                     size, 0, from, tag_pos_vec_get(gl, t));
    // -1 means no effect was started, so the index of the last one that did start is kept.
    if (e != -1) gl.bs().battle_efe_idx = e;
    // Placed after the request, so skipped entries do not use up the single showing.
    if (ref < 0) break;
  }
}

void Battle::summon_show(GameLib& gl, int a, int slot, bool copy, int size_pct) {
  if (!bslot::ok(slot) || !bslot::ok(a)) return;
  const int m = slot - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots) return;
  const int area = at(gl.bs().btl_chr_area, slot);
  // A reference into the battle state, so assigning sc below changes the stored scale itself.
  auto& sc = at(gl.bs().btl_chr_scale, slot);
  if (copy) {
    sc = at(gl.bs().btl_chr_scale, a);
    at(gl.bs().btl_chr_col, slot) = at(gl.bs().btl_chr_col, a);
  } else {
    // Size 100 gives 1.5, raised to 1.65 in areas 5 and 8 and lowered to 1.35 in areas 6 and 9.
    float s = static_cast<float>(size_pct) * 1.5f / 100.f;
    if (area == 5 || area == 8) s += 0.15f;
    else if (area == 6 || area == 9) s -= 0.15f;
    sc = {s, s, 1.f};
    at(gl.bs().btl_chr_col, slot) = {1.f, 1.f, 1.f};
    at(gl.bs().btl_chr_vector, slot) = g.render.hanten_emy_chk(at(gl.bs().btl_chr_img_no, slot)) != 0 ? 1 : 0;
  }
  at(gl.bs().btl_chr_scale_kp, slot) = sc;
  at(gl.bs().btl_chr_alpha, slot) = 100;
  at(gl.bs().btl_chr_alpha_now, slot) = 1.f;
  // The stored scale and alpha are already set by now; only the model and its movement are left
  // out.
  if (gl.bs().btl_short_cut_num > 15) return;  // a shortcut battle shows no monsters
  btl_emy_model_set(gl, slot, area, at(gl.bs().monster_dat_tbl, m)[21]);
  const int obj = m + 9;
  // A mirrored monster is drawn with a negative x scale, while the stored scale stays positive.
  const float sx = at(gl.bs().btl_chr_vector, slot) != 0 ? -sc[0] : sc[0];
  g.render.M_postScale(obj, sx, sc[1], sc[2]);
  const auto& col = at(gl.bs().btl_chr_col, slot);
  g3d_col_set_chr(gl, slot, col[0], col[1], col[2], 1.f, 0);
  // Areas count the grid from 5, so area 9 is cell 4, the middle of the 3x3 grid.
  const int cell = area - 5;
  const glm::vec3 home(emy_pos_get(gl, slot, cell, 0), emy_pos_get(gl, slot, cell, 1),
                       emy_pos_get(gl, slot, cell, 2) + at(gl.bs().btl_chr_pos_ofsz, slot));
  if (copy && a >= gl.bs().btl_ply_max) {
    // A copy steps out of its summoner and walks to its own place.
    const int from = at(gl.bs().btl_chr_area, a) - 5;
    // The model must stand on the summoner's cell before the walk is requested, or it would not
    // start from there.
    g.render.M_postTranslate2(obj, emy_pos_get(gl, a, from, 0), emy_pos_get(gl, a, from, 1), emy_pos_get(gl, a, from, 2));
    btl_chr_trans_req_set(gl, slot, home.x, home.y, home.z, 10.f, 8, 0);
  } else {
    g.render.M_postTranslate2(obj, home.x, home.y, home.z);
  }
  btl_emy_animation_req(gl, m, 2, 0.05f, 1);  // its entrance: the act00 clip
}

// Copies one member's model, motion name, position and scale into the renderer's acting-character
// fields, so that he can be shown as the actor.
void Battle::counter_actor_model_set(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max) return;
  const int c = bslot::chr_of(gl, idx);
  if (c < 0) return;
  Render& r = g.render;
  r.now_act_ply_obj_idx = static_cast<uint8_t>(c);
  r.now_act_ply_obj = r.cobj(c);
  r.now_ply_motion_name = r.cobj_ply_motion_name[static_cast<size_t>(c)];
  const auto& p = at(gl.bs().btl_chr_pos_dat, idx);
  // A btl_chr_pos of 1 shifts x by -0.35; 0 leaves it alone.
  r.now_act_ply_pos = glm::vec3(p[0] - 0.35f * at(gl.bs().btl_chr_pos, idx), p[1], p[2]);
  const auto& s = at(gl.bs().btl_chr_scale, idx);
  r.now_act_ply_scale = glm::vec3(s[0], s[1], s[2]);
}

void Battle::btl_member_pose_refresh(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max) return;
  const int c = bslot::chr_of(gl, idx);
  if (c < 0) return;
  chr_btl_animation_all_stop(gl, c, -1);
  // The base pose is the fallback. Guarding or a stance comes first, then an ailment or low HP.
  // The fifth is a whole number: with 104 maximum HP the limit is 20, so 19 HP gives pose 7 and 20
  // does not.
  int pose = motion_chg_chk(gl, idx, 0);
  if ((at(gl.bs().btl_chr_flg, idx) & (bcf::kGuard | bcf::kParryStance)) != 0 || (at(gl.bs().btl_chr_flg3, idx) & bcf3::kCounterStance) != 0) pose = 3;  // guarding
  else if ((at(gl.bs().btl_chr_stat, idx) & bst::kAilments) != 0 || at(gl.bs().btl_chr_hp, idx) < at(gl.bs().btl_chr_hp_max, idx) / 5) pose = 7;
  btl_animation_req(gl, c, pose, 0.f, 0);
}
