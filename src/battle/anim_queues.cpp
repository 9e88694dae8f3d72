// The clips of the battle models and their queues.
#include "battle/anim_queues.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/anim.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// The index is cast to size_t and not range-checked, so a negative one would turn into a huge
// offset. Callers must check it or take it from a source that stays in range.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// Covers bits 8 to 15 of btl_chr_stat except bit 14 (0x4000), so that status alone does not count
// as weak.
constexpr int kWeakStatus = 0xbf00;
constexpr int kBigModel = 0x100;  // monster data flag: the monster idles with act00

// Clip names are short: kept in place by the string, no allocation.
std::string clip(std::string_view n) { return std::string(n); }

// A number outside the table gives an empty name, which the start requests read as nothing to
// play. That check also guards their layer table, which they index with the same number.
std::string_view party_clip(int idx) {
  const auto& t = FeatureTables::anime_name_tbl;
  return idx >= 0 && idx < static_cast<int>(t.size()) ? t[static_cast<size_t>(idx)] : std::string_view();
}
std::string_view monster_clip(int idx) {
  const auto& t = FeatureTables::emy_anime_name_tbl;
  return idx >= 0 && idx < static_cast<int>(t.size()) ? t[static_cast<size_t>(idx)] : std::string_view();
}

}  // namespace

// Null both for a slot without a model and for a model without an animator. Callers treat the two
// alike and do nothing.
plat::Animator* BattleAnimation::animator(int obj_idx) const {
  plat::SceneObject* o = g.render.cobj(obj_idx);
  return o ? o->animator.get() : nullptr;
}

// A combatant is weak with one of the kWeakStatus bits set or with HP below a fifth of the
// maximum: at a maximum of 100, 19 is weak and 20 is not. shown_hp picks btl_chr_hp_write in place
// of btl_chr_hp.
bool BattleAnimation::weak(const GameLib& gl, int idx, bool shown_hp) const {
  const int hp = shown_hp ? at(gl.bs().btl_chr_hp_write, idx) : at(gl.bs().btl_chr_hp, idx);
  return (at(gl.bs().btl_chr_stat, idx) & kWeakStatus) != 0 || hp < at(gl.bs().btl_chr_hp_max, idx) / 5;
}

// ---- immediate starts ---------------------------------------------------------------------

void BattleAnimation::btl_obj_animation_req(GameLib& gl, int obj_idx, std::string_view ani_name, float fade_time,
                                            int mode) {
  (void)gl;
  plat::Animator* a = animator(obj_idx);
  if (!a) return;
  const std::string n = clip(ani_name);
  switch (mode) {
    case 0: a->play(n); break;
    case 2: a->play_queued(n); break;
    case 3: a->blend(n, 1.f, fade_time); break;
    case 4: a->rewind(n); break;
    default: a->cross_fade(n, fade_time); break;
  }
  // The name is noted for every mode, rewind included, but not when the slot has no animator,
  // since the method has returned by then.
  g.render.cobj_ply_motion_name[static_cast<size_t>(obj_idx)].assign(ani_name);
}

void BattleAnimation::remember_loop(GameLib& gl, int slot, std::string_view name, int ani_idx) {
  plat::Animator* a = animator(slot);
  const std::string n = clip(name);
  if (!a || !a->has_clip(n)) return;
  const plat::WrapMode w = a->wrap(n);
  // A clip with another wrap mode leaves cobj_ani_type as it was, so the slot still knows which
  // clip to go back to. chr_ani_chg_chk and the idle variations depend on this.
  if (w == plat::WrapMode::Loop || w == plat::WrapMode::PingPong || w == plat::WrapMode::ClampForever)
    at(gl.bs().cobj_ani_type, slot) = static_cast<uint8_t>(ani_idx);
}

void BattleAnimation::btl_animation_req(GameLib& gl, int chr, int ani_idx, float fade_time, int mode) {
  const std::string_view n = party_clip(ani_idx);
  plat::Animator* a = animator(chr);
  if (n.empty() || !a) return;
  // The layer is set before the start, so the clip begins on the layer its table entry names.
  a->set_layer(clip(n), FeatureTables::anime_layer_tbl[static_cast<size_t>(ani_idx)]);
  btl_obj_animation_req(gl, chr, n, fade_time, mode);
  remember_loop(gl, chr, n, ani_idx);
}

void BattleAnimation::btl_emy_animation_req(GameLib& gl, int m, int ani_idx, float fade_time, int mode) {
  const std::string_view n = monster_clip(ani_idx);
  // Monster m has its model in slot m + 9, so monster 2 is slot 11. The same offset applies to
  // cobj_ani_type and to the queues.
  plat::Animator* a = animator(m + 9);
  if (n.empty() || !a || m < 0 || m >= kMonsterSlots) return;
  const bool special = training_no(gl.scr_hensu[hensu::kMessageGameParam]);
  const auto& layers = special ? FeatureTables::emy_anime_layer_tbl2 : FeatureTables::emy_anime_layer_tbl;
  a->set_layer(clip(n), layers[static_cast<size_t>(ani_idx)]);
  btl_obj_animation_req(gl, m + 9, n, fade_time, mode);
  remember_loop(gl, m + 9, n, ani_idx);
}

// ---- delayed starts -----------------------------------------------------------------------

void BattleAnimation::btl_obj_animation_req2(GameLib& gl, int obj_idx, std::string_view ani_name, float fade_time,
                                             int mode, int wait) {
  for (ObjAniReq& q : gl.bs().btl_obj_ani_req) {
    // An obj_idx of -1 marks a free record. The wait counts calls of btl_obj_animation_chk: with 0
    // the clip starts at the next check, with 2 two checks count down and the third starts it.
    if (q.obj_idx != -1) continue;
    q.obj_idx = obj_idx, q.mode = mode, q.wait = wait, q.fade_time = fade_time;
    q.ani_name.assign(ani_name);
    return;
  }
}

void BattleAnimation::btl_animation_req2(GameLib& gl, int chr, int ani_idx, float fade_time, int mode, int wait) {
  const std::string_view n = party_clip(ani_idx);
  if (n.empty()) return;
  btl_obj_animation_req2(gl, chr, n, fade_time, mode, wait);
  // The resting clip changes at the time of the request, while the clip itself starts only once
  // the wait has run out.
  remember_loop(gl, chr, n, ani_idx);
}

void BattleAnimation::btl_obj_animation_chk(GameLib& gl) {
  for (ObjAniReq& q : gl.bs().btl_obj_ani_req) {
    if (q.obj_idx == -1) continue;
    if (q.wait > 0) {
      --q.wait;
      continue;
    }
    btl_obj_animation_req(gl, q.obj_idx, q.ani_name, q.fade_time, q.mode);
    // The start above reads the name through a view of this record's string, so the record may be
    // emptied only afterwards.
    q.obj_idx = -1, q.mode = 0, q.wait = 0, q.fade_time = 0;
    q.ani_name.clear();
  }
}

// Drops every waiting start of the slot, however many there are. Clips already playing and the
// resting clip stay as they are.
void BattleAnimation::btl_obj_animation_req_clear(GameLib& gl, int obj_idx) {
  for (ObjAniReq& q : gl.bs().btl_obj_ani_req) {
    if (q.obj_idx != obj_idx) continue;
    q.obj_idx = -1, q.mode = 0, q.wait = 0, q.fade_time = 0;
    q.ani_name.clear();
  }
}

// ---- stops --------------------------------------------------------------------------------

void BattleAnimation::obj_ani_end_set(GameLib& gl, int obj_idx, std::string_view ani_name) {
  (void)gl;
  if (plat::Animator* a = animator(obj_idx)) a->stop(clip(ani_name));
}

void BattleAnimation::obj_ani_end_set2(GameLib& gl, int obj_idx, std::string_view ani_name, int wait) {
  for (int k = 0; k < kQueue; ++k) {
    // Slot and wait sit in one array and the clip name in another, joined by the same k. Both must
    // be written and cleared together.
    auto& d = at(gl.bs().obj_ani_end_req_dat, k);
    if (d[0] != -1) continue;
    d = {obj_idx, wait};
    at(gl.bs().obj_ani_end_req_name, k).assign(ani_name);
    return;
  }
}

void BattleAnimation::obj_ani_end_set(GameLib& gl, int no, int obj_idx, int wait) {
  for (auto& d : gl.bs().chr_ani_end_req) {
    if (d[0] != -1) continue;
    // This overload takes the clip number first and the slot second. All three values are stored
    // as int8_t, so a wait may not exceed 127.
    d = {static_cast<int8_t>(no), static_cast<int8_t>(obj_idx), static_cast<int8_t>(wait)};
    // The resting clip is forgotten now rather than when the stop falls due, or chr_ani_chg_chk
    // could start the clip again during the wait. A request that finds no free record leaves it
    // alone.
    if (obj_idx >= 0 && obj_idx < static_cast<int>(gl.bs().cobj_ani_type.size()) && at(gl.bs().cobj_ani_type, obj_idx) == no)
      at(gl.bs().cobj_ani_type, obj_idx) = 0;
    return;
  }
}

void BattleAnimation::obj_ani_end_set_chk(GameLib& gl) {
  for (int k = 0; k < kQueue; ++k) {
    auto& d = at(gl.bs().obj_ani_end_req_dat, k);
    if (d[0] == -1) continue;
    if (d[1] > 0) {
      --d[1];
      continue;
    }
    // The three-argument overload stops the clip at once. The name is cleared only after it,
    // because the call views the stored string.
    obj_ani_end_set(gl, d[0], at(gl.bs().obj_ani_end_req_name, k));
    d = {-1, 0};
    at(gl.bs().obj_ani_end_req_name, k).clear();
  }
}

void BattleAnimation::obj_ani_end_chk(GameLib& gl) {
  for (auto& d : gl.bs().chr_ani_end_req) {
    if (d[0] == -1) continue;
    if (d[2] > 0) {
      --d[2];
      continue;
    }
    // The number becomes a name only here, always through the party's table, whatever model the
    // slot holds.
    obj_ani_end_set(gl, d[1], party_clip(d[0]));
    d = {-1, 0, 0};
  }
}

void BattleAnimation::chr_btl_animation_all_stop(GameLib& gl, int chr, int non_ani_idx) {
  plat::Animator* a = animator(chr);
  if (!a) return;
  for (int i = 0; i < static_cast<int>(FeatureTables::anime_name_tbl.size()); ++i) {
    const std::string n = clip(party_clip(i));
    // The clip numbered non_ani_idx keeps playing. A value outside the table, such as -1, spares
    // none.
    if (i != non_ani_idx && a->is_playing(n)) obj_ani_end_set(gl, chr, n);
  }
}

void BattleAnimation::emy_btl_animation_all_stop(GameLib& gl, int idx) {
  // Combatants are numbered party first, then monsters: with btl_ply_max at 4, combatant 5 is
  // monster 1 and its model is in slot 10.
  const int m = idx - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots) return;
  plat::Animator* a = animator(m + 9);
  if (!a) return;
  const int flags = at(gl.bs().monster_dat_tbl, m)[21];
  const bool all = (flags & 0x4100) != 0 || training_no(gl.scr_hensu[hensu::kMessageGameParam]);
  // The names come from the party's table here too. Monsters without either flag bit, outside
  // training, have only its first six clips checked.
  const int n = all ? static_cast<int>(FeatureTables::anime_name_tbl.size()) : 6;
  for (int i = 0; i < n; ++i) {
    const std::string c = clip(party_clip(i));
    if (a->is_playing(c)) a->stop(c);
  }
}

// ---- poses --------------------------------------------------------------------------------

void BattleAnimation::btl_chr_wait_motion_reset(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max || idx >= 6) return;
  int ani = 0;
  // Guarding wins over weakness, so a weak member on guard still takes clip 3. The model slot is
  // then the character number found at this place in the party order.
  if ((at(gl.bs().btl_chr_flg, idx) & bcf::kGuard) != 0) ani = 3;
  else if (weak(gl, idx, false)) ani = 7;
  btl_animation_req(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)], ani, 0.f, 0);
}

void BattleAnimation::btl_skl_motion_reset(GameLib& gl) {
  const int idx = gl.bs().btl_act_que_tbl[0];
  if (idx < 0 || idx >= gl.bs().btl_ply_max || idx >= 6 || (gl.bs().other_flg & othf::kActorFell) != 0) return;
  const int s = gl.bs().skillIdxSta;
  const auto& motion = BattleDataTables::skl_hatudou_motion_type;
  // Typed means that the skill has a non-zero motion entry. A skill number outside the table
  // counts as untyped.
  const bool typed = s >= 0 && s < static_cast<int>(motion.size()) && motion[static_cast<size_t>(s)] != 0;
  int ani = 0;
  // Weakness is tested on the shown HP and comes first, so a weak actor goes to clip 7 even after
  // skill 106 or 110.
  if (weak(gl, idx, true)) ani = 7;
  else if (!typed && (s == 106 || s == 110)) return;  // these skills keep their pose
  btl_animation_req(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)], ani, 0.f, 0);
}

void BattleAnimation::btl_skill_motion_reset(GameLib& gl, int idx) {
  if (idx == gl.bs().btl_act_que_tbl[0]) btl_skl_motion_reset(gl);
}

void BattleAnimation::chr_ani_chg_chk(GameLib& gl) {
  for (int i = 0; i < gl.bs().btl_ply_max && i < 6; ++i) {
    // Fallen members and those with a pending skill keep whatever pose they are in.
    if (at(gl.bs().btl_chr_hp, i) < 1 || (at(gl.bs().btl_chr_flg, i) & bcf::kSkillPending) != 0) continue;
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    plat::Animator* a = animator(c);
    if (!a || at(gl.bs().cobj_ani_type, c) == 0) continue;
    const int keep = at(gl.bs().cobj_ani_type, c);
    // The other listed clips are stopped before the resting clip is played again, so that none of
    // them goes on over it.
    for (int32_t k : FeatureTables::chk_ani_name_tbl_idx_list)
      if (k != keep) obj_ani_end_set(gl, c, party_clip(k));
    btl_animation_req(gl, c, keep, 0.f, 0);
  }
}

void BattleAnimation::btl_chr_ani_ctrl(GameLib& gl, int cha, int mode) {
  plat::Animator* a = animator(cha);
  // Idle variations are only for a model resting in clip 0. A guarding or weak one has another
  // number there and is left alone.
  if (!a || at(gl.bs().cobj_ani_type, cha) != 0 || mode < 0 || mode > 1) return;
  // The names lie in pairs, resting clip then variation: mode 0 reads entries 0 and 1, mode 1
  // entries 2 and 3.
  const std::string rest = clip(FeatureTables::c_ani_name[static_cast<size_t>(mode * 2)]);
  const std::string idle = clip(FeatureTables::c_ani_name[static_cast<size_t>(mode * 2 + 1)]);
  if (a->time(rest) < a->length(rest)) return;
  // Setting the time back makes the test above hold again only after another full run, which
  // limits the draw below to one per run.
  a->set_time(rest, 0);
  if (a->is_playing(idle)) return;
  // Presentation draws: the rules' lane stays untouched.
  if (g.core.srnd_i(gl, BattleSetup::kViewLane, 100) <= 14 && gl.bs().learning_msg_wait == 0)
    btl_animation_req(gl, cha, 1, 0.f, 0);
}

void BattleAnimation::btl_emy_ani_ctrl(GameLib& gl, int emy_idx, int type) {
  (void)type;
  const int m = emy_idx - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots) return;
  const int slot = m + 9;
  plat::Animator* a = animator(slot);
  if (!a) return;
  const int flags = at(gl.bs().monster_dat_tbl, m)[21];
  const int kind = at(gl.bs().cobj_ani_type, slot);
  const std::string wait = "wait00", act = "act00", act1 = "act01";
  // Ordinary monsters rest in wait00 with type 0 and get no variation. In training the clip's time
  // is not set back.
  if (kind == 0 && a->time(wait) >= a->length(wait) && (flags & kBigModel) == 0) {
    if (!training_no(gl.scr_hensu[hensu::kMessageGameParam])) a->set_time(wait, 0);
    return;
  }
  // From here on only a big model resting in clip 2 remains, and only once act00 has run its full
  // length.
  if ((flags & kBigModel) == 0 || kind != 2 || a->time(act) < a->length(act)) return;
  a->set_time(act, 0);
  if (!a->is_playing(act1) && g.core.srnd_i(gl, BattleSetup::kViewLane, 100) <= 14)
    btl_emy_animation_req(gl, m, 3, 0.1f, 1);
}

void BattleAnimation::btl_atk_snd_flg_set(GameLib& gl, int idx) {
  if (idx < 0 || idx >= gl.bs().btl_ply_max || idx >= 6) return;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  if (c < 0 || c >= static_cast<int>(BattleDataTables::btl_atk_snd_req_tbl.size())) return;
  const float t = obj_ani_time_get(c, "atk00");
  const auto& hit = BattleDataTables::btl_atk_snd_req_tbl[static_cast<size_t>(c)];
  // Automatic play halves the hit times: a table value of 0.6 is reached at 0.3.
  const float d = gl.bs().btl_auto_flg ? 2.f : 1.f;
  // A second entry of -1 means the attack has no second hit. The chk flag stays set after the hit
  // is raised, so later frames of the same clip do not raise it again.
  if (hit[1] != -1.f && t >= hit[1] / d && !gl.bs().atk_hit_draw_flg_chk2) gl.bs().atk_hit_draw_flg2 = gl.bs().atk_hit_draw_flg_chk2 = true;
  if (!gl.bs().atk_hit_draw_flg_chk && t >= hit[0] / d) gl.bs().atk_hit_draw_flg = gl.bs().atk_hit_draw_flg_chk = true;
}

// ---- queries and hooks --------------------------------------------------------------------

float BattleAnimation::obj_ani_time_get(int obj_idx, std::string_view ani_name) const {
  plat::Animator* a = animator(obj_idx);
  return a ? a->time(clip(ani_name)) : 0.f;
}

int BattleAnimation::cobj_ani_type_get(GameLib& gl, int chr) const {
  if (chr < 0 || chr >= static_cast<int>(gl.bs().cobj_ani_type.size()) || !g.render.cobj(chr)) return 0;
  return at(gl.bs().cobj_ani_type, chr);
}

int BattleAnimation::btl_chr_ani_name_idx_get(std::string_view ani_name) {
  const auto& t = FeatureTables::anime_name_tbl;
  const auto it = std::find(t.begin(), t.end(), ani_name);
  // An unknown name gives 0, the same as the table's first clip, so the result cannot tell the two
  // apart.
  return it == t.end() ? 0 : static_cast<int>(it - t.begin());
}

void BattleAnimation::btl_chr_obj_layer_reset(GameLib& gl) {
  (void)gl;
  for (int s = 0; s < 4; ++s) g.render.g3d_del_req(g.render.cobj(s));
}

int BattleAnimation::motion_chg_chk(GameLib& gl, int idx, int mmode) const {
  (void)gl, (void)idx;
  return mmode;
}
int BattleAnimation::btl_emy_ani_idx_chk(GameLib& gl, int eidx, int eani_idx) const {
  (void)gl, (void)eidx;
  return eani_idx;
}
void BattleAnimation::btl_animation_obj_chg_sub(int obj_idx, std::string_view anime_name) const {
  (void)obj_idx, (void)anime_name;
}
