// Battle models, textures, the stage places, the background and the pause cycle.
#include "battle/battle_models.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "platform/anim.h"
#include "platform/log.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tables/monster_model_names.h"
#include "tables/tables.h"

namespace {

// Our figures face -z, away from the battle camera. On the stage the party
// (on the right of the screen) turns to the monsters on its left and the
// monsters turn the other way, each showing the camera three quarters of
// its front. The turn sits on the figure's "facing" node, under the model's
// own place and turns and over its clips. In the game's mirrored axes a
// turn of +120 degrees in the model file is -120 here.
constexpr float kPartyFacing = -120.f, kMonsterFacing = 120.f;
// Sets the turn outright instead of adding to it, so a second call leaves the figure at the same
// angle.
void face_the_stage(plat::SceneObject* o, float deg) {
  if (o == nullptr) return;
  if (plat::SceneObject* f = o->find_in_hierarchy("facing")) f->set_rotation(glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0)));
}

// Only converts the index, without a range check of its own: a negative i becomes a huge size_t,
// so callers have to test or clamp it first.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

constexpr int kBossFirst = MonsterModelNames::kBossFirst;
constexpr int kPartyModels = 5;  // characters 0..4 have battle model slots

bool special_battle(const GameLib& gl) { return training_no(gl.scr_hensu[hensu::kMessageGameParam]); }

// Character 4's materials ("cha_04", "cha_04w", ...), which the name map
// of the model slots does not cover: each gets the texture of its own
// piece by the name's last letter (weapon, armour, head gear, else body).
void dress_by_slot(Render& r, int c) {
  plat::SceneObject* o = r.cobj(c);
  if (!o) return;
  for (plat::SceneObject* n : efe::host::hierarchy(o)) {
    if (!n->renderer) continue;
    for (plat::MaterialRef& m : n->renderer->materials) {
      if (!m) continue;
      std::string name = efe::host::material_name(*m);
      name = name.substr(0, name.find(' '));
      if (name.size() < 6 || name.compare(0, 5, "cha_0") != 0) continue;
      const std::string rest = name.substr(6);
      // For character 4 these are slots 118 (weapon), 123 (armour), 128 (head gear) and 104
      // (body), the ones btl_chr_fbx_road_idx fills just before it calls this; "cha_04" leaves an
      // empty rest and so takes the body texture.
      const int slot = rest == "w" ? c + 114 : rest == "a" ? c + 119 : rest == "h" ? c + 124 : c + 100;
      m->texture = r.texture_at(slot);
    }
  }
}

}  // namespace

// The clip names and layers are parallel tables joined by index, so a clip added to one needs its
// layer at the same place in the other. With automatic play off, starting a clip is left to the
// callers.
void BattleModels::setup_party_clips(int c) {
  plat::SceneObject* o = g.render.cobj(c);
  if (!o || !o->animator) return;
  o->animator->play_automatically = false;
  for (size_t i = 0; i < FeatureTables::anime_name_tbl.size(); ++i)
    o->animator->set_layer(std::string(FeatureTables::anime_name_tbl[i]), FeatureTables::anime_layer_tbl[i]);
}

// ---- party --------------------------------------------------------------------------------

void BattleModels::btl_chr_fbx_road_idx(GameLib& gl, int mode, int idx, int read_mode) {
  (void)mode;
  Render& r = g.render;
  Battle& b = g.battle;
  if (idx < 0 || idx >= 6) return;
  // idx is a place in the party order and c the character standing there: models and textures go
  // by c, while places, colours and alpha go by idx.
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  if (c < 0 || c >= kPartyModels) {
    // Characters 5 and above would share slots with the others' shadows and textures.
    if (c >= kPartyModels) plat::log_once("battle-party-model", "character " + std::to_string(c) + " has no battle model");
    g.gsys.res_unload_req_flg = 1;
    return;
  }
  // A retry keeps the models and textures already loaded; it only asks for animation 0 again and
  // puts the turn back to identity (glm's quaternion takes w first).
  if (gl.bs().btl_retry_flg) {
    b.btl_animation_req(gl, c, 0, 0.f, 3);
    if (plat::SceneObject* o = r.cobj(c)) o->set_rotation(glm::quat(1, 0, 0, 0));
  } else {
    // With read_mode 1 the model in the slot stays, but it is still dressed anew from the
    // equipment words below.
    if (read_mode != 1) r.fbx_data_read(c, "cha/cha0" + std::to_string(c));
    const int wep = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)];
    const int amr = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace1 + c)];
    const int hed = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace2 + c)];
    // Each kind of texture has five slots, one per character: body 100 to 104, weapon 114 to 118,
    // armour 119 to 123, head gear 124 to 128. Character 5 would write its weapon into 119,
    // character 0's armour.
    r.makeTexture_png(c + 100, ItemTables::chr_body_tex_name(c, amr, hed), 0);
    r.makeTexture_png(c + 114, ItemTables::chr_wep_tex_name(c, wep), 0);
    r.makeTexture_png(c + 119, ItemTables::chr_armour_tex_name(amr), 0);
    r.makeTexture_png(c + 124, ItemTables::chr_head_tex_name(hed), 0);
    if (c < 4) r.set_material(c, -2, 0, 1, 0);
    else dress_by_slot(r, c);
    r.fbx_data_read(c + 52, "cha/S");
    r.obj_parent_set(c, c + 52, "shadow");
    face_the_stage(r.cobj(c), kPartyFacing);
  }
  // The first four places fight; the models of places 4 and 5 are read and dressed as well, then
  // handed to g3d_del_req below.
  const bool fighting = idx < 4;
  // The stage row shifts a fighter along x by -0.35 per step: a btl_chr_pos of 1 gives -0.35, and
  // 0 leaves the plain place.
  btl_chr_pos_reset(gl, idx, fighting ? static_cast<float>(at(gl.bs().btl_chr_pos, idx)) * -0.35f : 0.f, kPartyScale,
                    kPartyScale, kPartyScale);
  b.g3d_col_set_chr(gl, idx, 1, 1, 1, 1, 6);
  setup_party_clips(c);
  plat::SceneObject* o = r.cobj(c);
  if (fighting) {
    at(gl.bs().btl_chr_alpha_now, idx) = 1.f;
    if (!gl.bs().btl_retry_flg) {
      b.btl_animation_req(gl, c, 0, 0.f, 3);
    } else {
      at(gl.bs().cobj_ani_type, c) = 0;
      if (o && o->animator) {
        // The animator was kept over the retry and may still be running "death", so that clip is
        // stopped by name.
        o->animator->play("wait00");
        o->animator->stop("death");
      }
    }
    if (o && o->animator) o->animator->always_animate = true;
  } else {
    r.g3d_del_req(o);
    if (o && o->animator) o->animator->always_animate = false;
  }
  g.gsys.res_unload_req_flg = 1;
}

// Loads nothing. It puts colour, alpha and the current animation type back from the battle state
// onto models still in their slots, which is why btl_fbx_tex_reset can use it after a pause in
// battle.
void BattleModels::btl_chr_fbx_road(GameLib& gl, int mode) {
  (void)mode;
  Render& r = g.render;
  Battle& b = g.battle;
  for (int p = 0; p < 6; ++p) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    if (c < 0 || c >= kPartyModels) continue;
    if (gl.bs().btl_retry_flg)
      if (plat::SceneObject* o = r.cobj(c)) o->set_rotation(glm::quat(1, 0, 0, 0));
    const auto& col = at(gl.bs().btl_chr_col, p);
    b.g3d_col_set_chr(gl, p, col[0], col[1], col[2], at(gl.bs().btl_chr_alpha_now, p), 2);
    b.btl_animation_req(gl, c, at(gl.bs().cobj_ani_type, c), 0.f, 3);
  }
}

// Places are written outright from btl_chr_pos_dat, not moved from where the model stands. Both
// stored offsets are therefore cleared at the end: left over, they would later be subtracted from
// a place that never contained them.
void BattleModels::btl_chr_pos_reset(GameLib& gl, int idx, float ofsx, float sx, float sy, float sz) {
  if (idx < 0 || idx >= 6) return;
  Render& r = g.render;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  const auto& d = at(gl.bs().btl_chr_pos_dat, idx);
  r.M_postTranslate2(c, d[0] + ofsx, d[1], d[2]);
  r.M_postScale(c, at(gl.bs().btl_chr_vector, idx) != 0 ? -sx : sx, sy, sz);
  at(gl.bs().kp_add_mini_ofs_x, idx) = 0;
  at(gl.bs().kp_add_fuyuu_ofs_y, idx) = 0;
}

// Takes the stored height out of the model's world position and then clears it, so a second call
// changes nothing. The shadow's own position is zeroed as well.
void BattleModels::btl_fuyuu_pos_reset(GameLib& gl, int chr_idx) {
  if (chr_idx < 0 || chr_idx >= kBattleSlots) return;
  Render& r = g.render;
  const int slot = g.battle.btl_chr_obj_slot(gl, chr_idx);
  const bool party = chr_idx < gl.bs().btl_ply_max;
  // Without this test a slot of -1 would turn into shadow slot 51 below.
  if (party && slot < 0) return;
  if (plat::SceneObject* s = r.cobj(party ? slot + 52 : chr_idx - gl.bs().btl_ply_max + 60)) s->transform.position = glm::vec3(0);
  if (plat::SceneObject* o = r.cobj(slot)) {
    glm::vec3 p = o->world_position();
    p.y -= at(gl.bs().kp_add_fuyuu_ofs_y, chr_idx);
    o->set_world_position(p);
  }
  at(gl.bs().kp_add_fuyuu_ofs_y, chr_idx) = 0;
}

void BattleModels::btl_mini_pos_reset(GameLib& gl, int chr_idx) {
  if (chr_idx < 0 || chr_idx >= kBattleSlots) return;
  if (plat::SceneObject* o = g.render.cobj(g.battle.btl_chr_obj_slot(gl, chr_idx))) {
    glm::vec3 p = o->world_position();
    p.x -= at(gl.bs().kp_add_mini_ofs_x, chr_idx);
    o->set_world_position(p);
  }
}

// ---- monsters -----------------------------------------------------------------------------

void BattleModels::btl_emy_model_set(GameLib& gl, int idx, int area, int flg) {
  (void)flg;
  // Monsters follow the party in the combatant numbering: with btl_ply_max 4, idx 6 gives m 2,
  // model slot 11 and shadow slot 62.
  const int m = idx - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots || idx >= kBattleSlots) return;
  Render& r = g.render;
  Battle& b = g.battle;
  // Both colour-change lists are empty: the first mark gives colour 27, the second never applies.
  const int col = (at(gl.bs().btl_chr_flg2, idx) & 0x8000000) != 0 ? 27 : at(gl.bs().btl_chr_col_no, idx);
  const int img = at(gl.bs().btl_chr_img_no, idx);
  // The monsters' stage areas start at 5, so area 5 is cell 0; area 4 would give -1, which
  // btl_mon_fbx_road takes as "texture only".
  btl_mon_fbx_road(gl, img, col, m, area - 5);
  const std::string shadow = MonsterModelNames::shadow(img, special_battle(gl));
  // The shadow is attached to the model just read, so this has to come after btl_mon_fbx_road; an
  // empty name means a monster without one.
  if (!shadow.empty()) {
    r.fbx_data_read(m + 60, shadow);
    r.obj_parent_set(m + 9, m + 60, "shadow");
  }
  const auto& c = at(gl.bs().btl_chr_col, idx);
  b.g3d_col_set_chr(gl, idx, c[0], c[1], c[2], 1, 0);
  plat::SceneObject* o = r.cobj(m + 9);
  if (!o || !o->animator) return;
  plat::Animator& a = *o->animator;
  a.play_automatically = false;
  a.stop("wait00");
  const auto& layers = special_battle(gl) ? FeatureTables::emy_anime_layer_tbl2 : FeatureTables::emy_anime_layer_tbl;
  for (size_t i = 0; i < FeatureTables::emy_anime_name_tbl.size(); ++i)
    a.set_layer(std::string(FeatureTables::emy_anime_name_tbl[i]), layers[i]);
  a.play("wait00");
  // Presentation draws: monsters of one kind do not move in step.
  a.set_time("wait00", static_cast<float>(g.core.srnd_i(gl, BattleSetup::kViewLane, 20)) / 100.f);
}

// pos chooses how much is done: -1 only renews the texture of an ordinary monster and does nothing
// for a boss, any other negative value loads without placing, and 0 or more loads, turns and
// places.
void BattleModels::btl_mon_fbx_road(GameLib& gl, int img_no, int col, int no, int pos) {
  if (no < 0 || no >= kMonsterSlots) return;
  Render& r = g.render;
  const int slot = no + 9;
  if (img_no < kBossFirst) {
    if (pos != -1) r.fbx_data_read(slot, MonsterModelNames::model(img_no));
    r.makeTexture_png_sub(slot, no + 108, MonsterModelNames::texture(img_no, col), 0, 1, pos == -1 || r.btl_release_tex_flg2);
  } else {
    if (pos == -1) return;
    r.fbx_data_read(slot, MonsterModelNames::model(img_no));
  }
  if (pos < 0) return;
  // The time is in thirtieths of a second, so a draw of 15 starts the clip at 0.5 seconds.
  M_animate2_sub(slot, static_cast<int>(g.core.srnd_i(gl, BattleSetup::kViewLane, 30)), true);
  at(gl.bs().cobj_ani_type, slot) = 0;
  face_the_stage(r.cobj(slot), kMonsterFacing);
  const int idx = no + gl.bs().btl_ply_max;
  Battle& b = g.battle;
  r.M_postTranslate2(slot, b.emy_pos_get(gl, idx, pos, 0), b.emy_pos_get(gl, idx, pos, 1), b.emy_pos_get(gl, idx, pos, 2));
  r.M_postRotate(slot, b.emy_pos_get(gl, idx, pos, 3), b.emy_pos_get(gl, idx, pos, 4), b.emy_pos_get(gl, idx, pos, 5));
  if (idx < kBattleSlots) {
    const auto& s = at(gl.bs().btl_chr_scale, idx);
    r.M_postScale(slot, s[0], s[1], s[2]);
  }
  if (plat::SceneObject* o = r.cobj(slot))
    if (o->animator) o->animator->always_animate = true;
}

void BattleModels::M_animate2_sub(int cobj_num, int time, bool loop) {
  g.render.g3d_animation(g.render.cobj(cobj_num), static_cast<float>(time) / 30.f, loop);
}

// ---- end moves ----------------------------------------------------------------------------

void BattleModels::end_moves(GameLib& gl, float dy, bool all_monsters) {
  // dy is added to places worked out afresh from the battle state, not to the current ones, so
  // repeated calls do not add up and a dy of 0 brings the figures back.
  Render& r = g.render;
  Battle& b = g.battle;
  for (int i = 0; i < gl.bs().btl_ply_max && i < 6; ++i) {
    if (at(gl.bs().btl_chr_alpha, i) == 0) continue;
    const auto& d = at(gl.bs().btl_chr_pos_dat, i);
    r.M_postTranslate2(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)],
                       d[0] + static_cast<float>(at(gl.bs().btl_chr_pos, i)) * -0.35f, d[1] + dy, d[2]);
  }
  // With btl_short_cut_num above 15 the monsters are left where they are on the way out; the way
  // back places them regardless.
  if (!all_monsters && gl.bs().btl_short_cut_num > 15) return;
  for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    const int cell = at(gl.bs().btl_chr_area, i) - 5;
    r.M_postTranslate2(i - gl.bs().btl_ply_max + 9, b.emy_pos_get(gl, i, cell, 0), b.emy_pos_get(gl, i, cell, 1) + dy,
                       b.emy_pos_get(gl, i, cell, 2) + at(gl.bs().btl_chr_pos_ofsz, i));
  }
}

void BattleModels::btl_end_fbx_mov(GameLib& gl) { end_moves(gl, -60.f, false); }
void BattleModels::btl_end_fbx_mov_reset(GameLib& gl) { end_moves(gl, 0.f, true); }

// ---- background ---------------------------------------------------------------------------

int BattleModels::btl_map_num_set(GameLib& gl, int map_num) {
  const auto& bgs = FeatureTables::btl_btbg_tbl;
  // Maps past the end of the table fight on the meadow.
  const int bg = map_num >= 0 && map_num < static_cast<int>(bgs.size()) ? bgs[static_cast<size_t>(map_num)] : 1;
  const int stops = std::clamp<int>(gl.fs().scr_stop_cnt, 0, static_cast<int>(gl.fs().scr_stop.size()));
  const int p = std::clamp<int>(gl.fs().plyIdx, 0, static_cast<int>(gl.fs().gchr_x.size()) - 1);
  const int px = at(gl.fs().gchr_x, p), py = at(gl.fs().gchr_y, p);
  for (int i = 0; i < stops; ++i) {
    const auto& s = at(gl.fs().scr_stop, i);
    // The right and bottom edges are outside, so areas that touch do not both claim a cell: 10, 5,
    // 12, 8 holds x 10 and 11 and y 5 to 7.
    if (!(s[0] <= px && px < s[2] && s[1] <= py && py < s[3])) continue;
    // Only the first area that holds the player is looked up.
    const int o = FeatureTables::btl_btbg_override(map_num, i);
    return o >= 0 ? o : bg;
  }
  return bg;
}

void BattleModels::btl_map_png_set(GameLib& gl, int field_num) {
  const std::span<const int16_t> tables[] = {
      SheetTables::btbg00_ptn, SheetTables::btbg01_ptn, SheetTables::btbg02_ptn, SheetTables::btbg03_ptn,
      SheetTables::btbg04_ptn, SheetTables::btbg05_ptn, SheetTables::btbg06_ptn, SheetTables::btbg07_ptn,
      SheetTables::btbg08_ptn, SheetTables::btbg09_ptn, SheetTables::btbg10_ptn, SheetTables::btbg11_ptn,
      SheetTables::btbg12_ptn, SheetTables::btbg13_ptn, SheetTables::btbg14_ptn, SheetTables::btbg15_ptn,
      SheetTables::btbg16_ptn, SheetTables::btbg17_ptn, SheetTables::btbg18_ptn};
  if (field_num < 0 || field_num >= static_cast<int>(std::size(tables))) return;
  g.render.image_ptn_set_name_png(gl, "set", kBgImage, tables[field_num], kBgFirstPtn, 50 + field_num, 120);
}

// ---- pause and resume ---------------------------------------------------------------------

void BattleModels::release_model(int slot) {
  Render& r = g.render;
  if (slot < Objects3D::kTemplateSlots) r.keep_released_model(std::move(r.gobj3d_tbl[static_cast<size_t>(slot)]));
  if (plat::SceneObject* o = r.cobj(slot)) r.efe_obj_destroy(o);
  r.cobj_data_obj[static_cast<size_t>(slot)] = nullptr;
  r.keep_read_fbx_name[static_cast<size_t>(slot)].clear();
  r.cobj_ply_motion_name[static_cast<size_t>(slot)].clear();
}

void BattleModels::release_texture(int slot) {
  g.render.deleteTexture2(slot);
  g.render.keep_read_tex_name[static_cast<size_t>(slot)].clear();
}

// The three cases pair with those of btl_fbx_tex_reset: in battle the textures and monster models
// go, with btl_model_load_flg the models of characters 0 to 3, and otherwise as many party models
// as the system record notes.
void BattleModels::btl_fbx_tex_release(GameLib& gl) {
  Render& r = g.render;
  if (r.game_btl_flg) {
    for (int t = 100; t <= 113; ++t) release_texture(t);
    for (int s = 9; s <= 14; ++s) release_model(s);
    for (int t = 114; t <= 137; ++t) release_texture(t);
    if (!gl.bs().shadow_use_flg)
      for (int s = 60; s <= 65; ++s) release_model(s);
    r.keep_read_tex_name_reset();
    r.btl_release_tex_flg = true;
    r.btl_release_tex_flg2 = false;
    r.emy_tex_png_flg = false;
  } else if (gl.bs().btl_model_load_flg != 0) {
    for (int s = 0; s < 4; ++s) {
      if (!r.cobj(s)) continue;
      release_model(s);
      // One bit per slot actually released: slots 0 and 2 give 5, and only those are read again on
      // resume.
      gl.bs().btl_model_del_flg = static_cast<int8_t>(gl.bs().btl_model_del_flg | (1 << s));
    }
  } else {
    const int kept = std::clamp<int>(gl.sys_save[sys::kKeptPartyModels], 0, kPartyModels);
    for (int s = 0; s < kept; ++s) release_model(s);
  }
  g.gsys.res_unload_req_flg = 1;
}

void BattleModels::btl_fbx_tex_reset(GameLib& gl) {
  Render& r = g.render;
  Battle& b = g.battle;
  if (r.btl_release_tex_flg) {
    btl_chr_fbx_road(gl, 1);
    for (int i = 0; i < gl.bs().btl_ply_max && i < 6; ++i) {
      const auto& c = at(gl.bs().btl_chr_col, i);
      b.g3d_col_set_chr(gl, i, c[0], c[1], c[2], at(gl.bs().btl_chr_alpha_now, i), 0);
    }
    for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
      const int m = i - gl.bs().btl_ply_max;
      if (m >= kMonsterSlots) break;
      const int flags = at(gl.bs().monster_dat_tbl, m)[21];
      btl_emy_model_set(gl, i, at(gl.bs().btl_chr_area, i), flags);
      // A monster with this flag stands in "act00" instead of the "wait00" that btl_emy_model_set
      // has just started, so the change has to come after that call.
      if ((flags & 0x4000) != 0) {
        b.btl_obj_animation_req(gl, m + 9, "act00", 0.f, 0);
        if (plat::SceneObject* o = r.cobj(m + 9))
          if (o->animator) o->animator->stop("wait00");
        at(gl.bs().cobj_ani_type, m + 9) = 2;
      }
      const int cell = at(gl.bs().btl_chr_area, i) - 5;
      // Placed a second time to add the z offset, which btl_mon_fbx_road leaves out.
      r.M_postTranslate2(m + 9, b.emy_pos_get(gl, i, cell, 0), b.emy_pos_get(gl, i, cell, 1),
                         b.emy_pos_get(gl, i, cell, 2) + at(gl.bs().btl_chr_pos_ofsz, i));
      const auto& s = at(gl.bs().btl_chr_scale, i);
      // btl_mon_fbx_road scales without looking at btl_chr_vector, so mirrored monsters get their
      // negative x scale here.
      r.M_postScale(m + 9, at(gl.bs().btl_chr_vector, i) != 0 ? -s[0] : s[0], s[1], s[2]);
      const auto& c = at(gl.bs().btl_chr_col, i);
      // Puts the current alpha back over the 1 that btl_emy_model_set wrote; without it a monster
      // already faded out would show again.
      b.g3d_col_set_chr(gl, i, c[0], c[1], c[2], at(gl.bs().btl_chr_alpha_now, i), 0);
    }
    btl_map_png_set(gl, gl.bs().keep_btl_field);
    b.btl_alpha_pos_rreset(gl);
    r.btl_release_tex_flg = false;
  } else if (gl.bs().btl_model_load_flg != 0) {
    for (int c = 0; c < 4; ++c) {
      if ((gl.bs().btl_model_del_flg & (1 << c)) == 0) continue;
      r.fbx_data_read(c, "cha/cha0" + std::to_string(c));
      r.SetTexture(gl, c);
      r.M_postScale(c, 3, 3, 3);
    }
    gl.bs().btl_model_del_flg = 0;
  } else {
    // Read from the same word with the same clamp as in the release, so the same slots come back
    // as long as the word has not changed in between.
    const int kept = std::clamp<int>(gl.sys_save[sys::kKeptPartyModels], 0, kPartyModels);
    for (int c = 0; c < kept; ++c) r.fbx_data_read(c, "cha/cha0" + std::to_string(c));
  }
}
