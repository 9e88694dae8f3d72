// The combatant record: per-battle reset, combatant builder, rows, image
// slots, per-turn reset and the EN accessors.
#include "battle/battle_setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int kHpCap = 99'999'999;
// The cap stays below 32767, so a clamped stat fits the int16_t it is stored in.
constexpr int kStatCap = 32'000;
// Upper end of the saved totals of EN gained and spent that add_btl_chr_sp keeps.
constexpr int kStatTotalCap = 99'999'999;
constexpr int kMonsterImage0 = 23;  // image slots 23..26 hold the battle's monster sheets
constexpr int kNoImage = 17;
constexpr int kPatternBase = 550;   // a monster's pattern base is its image slot + 550
// First word of the monster pattern entries in all_ptn. Image entry i owns the four words from
// 2292 + 4 * i, so entry 2 owns 2300 to 2303.
constexpr int kMonsterPatternWords = 2292;
constexpr int kSkipModels = 15;     // a shortcut score above this skips the models

// Indexes with an int without a sign warning. It adds no range check, and a negative index turns
// into a huge one, so the caller has to check the slot first.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// Gives a stat of at least 1 and at most 32000: 0 becomes 1 and 40000 becomes 32000. Defence does
// not go through here, because its negative values carry a meaning.
int stat_clamp(int v) { return std::clamp(v, 1, kStatCap); }

// Row offset of the anchor table for a monster image's size class; an image
// number past the table (the code's low byte reaches 255) has none.
int anchor_row_offset(int img_no) {
  const auto& t = FeatureTables::btl_mon_model_size;
  if (img_no < 0 || img_no >= static_cast<int>(t.size())) {
    plat::log_once("battle-model-size", "monster image " + std::to_string(img_no) + " has no size class; class 0 used");
    return 0;
  }
  // The offsets are multiples of nine rows, and btl_chr_make adds the area to them. Classes 2, 3,
  // 4 and 6 share one block; a class not listed uses the first rows, as class 0 does.
  switch (t[static_cast<size_t>(img_no)]) {
    case 1: return 9;
    case 2: case 3: case 4: case 6: return 18;
    case 8: return 36;
    default: return 0;
  }
}

}  // namespace

// ---- per-battle reset -------------------------------------------------------------------

void BattleSetup::btl_init(GameLib& gl) {
  Battle& b = g.battle;
  // Read before the block assignments below, so the later retry branches work with the value the
  // battle was entered with.
  const bool retry = gl.bs().btl_retry_flg;
  // Every scalar of the battle takes its start value.
  static_cast<BattleStartLib&>(gl.bs()) = BattleStartLib{};
  // The cast selects one base part of the battle state, so the assignment resets the members of
  // that base and leaves the arrays outside it to the loops below.
  static_cast<BattleActionLib&>(gl.bs()) = BattleActionLib{};
  gl.bs().battle_flg = true;
  gl.efe_draw_flg = 0;
  gl.draw_req_alpha = 100;
  gl.use_zoku_max = 0;
  gl.bs().btl_emy_hokaku_idx_tbl.fill(-1);
  auto& sd = g.shared_data;
  sd.alpha_mode = 0;
  sd.btl_scr_ofs_spd = sd.btl_scr_ofs_x = sd.btl_scr_ofs_x_sub = 0;
  sd.back_shake = 0;
  sd.now_effect_draw_flg = 0;
  g.render.emy_tex_png_flg = false;
  // Presentation draws of this battle start from the same place on every run.
  g.core.set_seed(gl, kViewLane, gl.scr_hensu[hensu::kMessageGameParam]);

  b.btl_quest_info_init(gl);
  for (int i = 0; i < kBattleSlots; ++i) {
    at(gl.bs().btl_chr_ptn, i) = -1;
    at(gl.bs().btl_chr_ptn_chg, i) = -1;
    at(gl.bs().btl_chr_ptn_chg_req, i) = -1;
    at(gl.bs().btl_chr_col, i) = {1.f, 1.f, 1.f};
    at(gl.bs().btl_chr_hp_max, i) = at(gl.bs().btl_chr_hp, i) = at(gl.bs().btl_chr_hp_write, i) = 0;
    at(gl.bs().btl_chr_sp, i) = at(gl.bs().btl_chr_sp_write, i) = at(gl.bs().btl_chr_sp_max, i) = 0;
    at(gl.bs().btl_chr_str, i) = at(gl.bs().btl_chr_str2, i) = at(gl.bs().btl_chr_atk2, i) = 0;
    at(gl.bs().btl_chr_def, i) = at(gl.bs().btl_chr_def2, i) = 0;
    at(gl.bs().btl_chr_agl, i) = at(gl.bs().btl_chr_agl2, i) = 0;
    at(gl.bs().btl_chr_mnd, i) = at(gl.bs().btl_chr_mnd2, i) = 0;
    at(gl.bs().btl_chr_mdef, i) = at(gl.bs().btl_chr_mdef2, i) = 0;
    // The keep copies have to be zero before btl_chr_clear runs further down, because it copies
    // them back into the live stats.
    at(gl.bs().btl_chr_str_keep, i) = at(gl.bs().btl_chr_def_keep, i) = at(gl.bs().btl_chr_mnd_keep, i) = 0;
    at(gl.bs().btl_chr_mdef_keep, i) = at(gl.bs().btl_chr_agl_keep, i) = 0;
    at(gl.bs().btl_chr_stat, i) = 0;
    at(gl.bs().btl_chr_size, i) = at(gl.bs().btl_chr_area, i) = at(gl.bs().btl_chr_pos, i) = 0;
    at(gl.bs().btl_act_que_time_cnt, i) = 0;
    at(gl.bs().btl_act_que_tbl, i) = 0;
    at(gl.bs().btl_chr_turn, i) = 0;
    at(gl.bs().btl_ref_draw_time, i) = 0;
    at(gl.bs().btl_chr_vector, i) = 0;
    at(gl.bs().over_kill_num, i) = 0;
    at(gl.bs().renkei_atk_chr_idx, i) = 0;
    at(gl.bs().btl_chr_lv, i) = 0;
    at(gl.bs().skl_count, i) = 0;
    at(gl.bs().nor_atk_hit_flg, i) = at(gl.bs().nor_atk_cri_flg, i) = false;
    at(gl.bs().renkei_atk_hit_flg, i) = at(gl.bs().renkei_atk_clr_flg, i) = false;
    at(gl.bs().action_two_flg, i) = false;
    at(gl.bs().btl_chr_drain_damage, i) = 0;
    at(gl.bs().madmaddo_idx, i) = 0;
    at(gl.bs().btl_chr_stat_chk, i) = 0;
    // This call only masks flg2 and flg3 and lets some bits through, so both words are zeroed
    // after it to drop what the last battle left there.
    btl_chr_clear(gl, i);
    at(gl.bs().btl_up_damage, i) = 0;
    at(gl.bs().btl_chr_flg2, i) = at(gl.bs().btl_chr_flg3, i) = 0;
  }
  for (int k = 0; k < 8; ++k) {
    at(gl.bs().btl_efe_obj_id, k) = nullptr;
    at(gl.bs().btl_efe_obj_id_ijou, k) = nullptr;
    at(gl.bs().limit_efe_obj_id, k) = nullptr;
  }
  for (int i = 0; i < kMonsterSlots; ++i) {
    for (auto& row : gl.bs().lvup_cnt) at(row, i) = 0;
    for (auto& row : gl.bs().lvup_ani) at(row, i) = 0;
    // Takes down the party order as it stands at the start of the battle.
    at(gl.bs().keep_chr_narabi, i) = static_cast<int8_t>(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)]);
    at(gl.bs().death_dam_req_flg, i) = false;
    at(gl.bs().brain_action_time, i) = at(gl.bs().auto_brain_hosei_chk, i) = 0;
    at(gl.bs().btl_chr_charged_flg, i) = 0;
    at(gl.bs().btl_ply_zoku, i) = -1;
  }
  for (int m = 0; m < kMonsterSlots; ++m) {
    at(gl.bs().btl_emy_skill, m).fill(-120);
    at(gl.bs().btl_mst_skl_tbl_no, m) = at(gl.bs().btl_chr_death_turn, m) = at(gl.bs().skill_fore_use_flg, m) = 0;
    at(gl.bs().btl_emy_atk_tag, m) = 0;
    at(gl.bs().takara_spd, m) = 0;
    at(gl.bs().kibako_open_chr_flg, m) = false;
    at(gl.bs().keep_death_hp, m) = 0;
    at(gl.bs().stat_icon_draw_time, m) = 0;
    at(gl.bs().emy_chk_think_flg, m) = 0;
    at(gl.bs().btl_mst_hokaku_per, m) = 0;
    at(gl.bs().emy_req_use_item, m) = -1;
    at(gl.bs().tag_lock_idx, m) = -1;
    at(gl.bs().takara_item_idx, m) = -1;
    at(gl.bs().btl_mst_hokaku_tbl, m) = -1;
    at(gl.bs().takara_kara_flg, m) = false;
    at(gl.bs().dam_bar_write_flg, m) = false;
    at(gl.bs().steal_end_chk, m).fill(false);
    at(gl.bs().btl_mon_name, m).clear();
    at(gl.bs().btl_efe_obj_id_emy, m) = nullptr;
    at(gl.bs().emy_chk_think_skill, m).fill(-1);
    for (auto& row : at(gl.bs().emy_chk_think_target, m)) row.fill(0);
    // A first attempt starts the treasure copies empty. On a retry they carry over, except that a
    // kept 98 or 99 becomes 0; a kept 5, for example, stays 5.
    if (!retry) {
      at(gl.bs().takara_item_idx_kp, m) = -1;
      at(gl.bs().takara_kara_flg_kp, m) = false;
    } else if (at(gl.bs().takara_item_idx_kp, m) == 98 || at(gl.bs().takara_item_idx_kp, m) == 99) {
      at(gl.bs().takara_item_idx_kp, m) = 0;
    }
  }
  gl.bs().area_emy_idx_tbl.fill(-1);
  gl.bs().btbg_act_koma.fill(0);
  // On a retry these effect entries are left as they are, unlike the other effect object tables
  // above.
  if (!retry) gl.bs().btl_efe_obj_id_tag.fill(nullptr);
  for (auto& row : gl.bs().btl_mon_ev_cnt) row.fill(0);
  for (auto& row : gl.bs().btl_mon_ev_chk) row.fill(false);
  get_skill_tbl_clear(gl);
  for (auto& row : gl.bs().monster_dat_tbl) row.fill(0);

  // The loop runs over the length of req_dam_tbl but also indexes the count, target and digit
  // tables, so those three must be at least as long.
  for (size_t k = 0; k < gl.bs().req_dam_tbl.size(); ++k) {
    auto& r = gl.bs().req_dam_tbl[k];
    r[0] = r[3] = r[6] = -1;
    r[2] = r[4] = r[5] = r[7] = 0;
    gl.bs().req_dam_tbl_num[k] = 0;
    gl.bs().btl_tag_set_tbl[k] = -1;
    for (auto& d : gl.bs().btl_dam_moji[k]) d = {-1, -1, 0};
  }

  for (auto& r : gl.bs().btl_obj_ani_req) r = ObjAniReq{-1, 0, 0, 0.f, std::string()};
  for (auto& d : gl.bs().obj_ani_end_req_dat) d = {-1, 0};
  for (auto& n : gl.bs().obj_ani_end_req_name) n.clear();
  for (auto& c : gl.bs().chr_ani_end_req) c = {-1, 0, 0};
  for (auto& r : gl.bs().btl_chr_alpha_req) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_color_req) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_scale_req) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_scale_req2) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_scale_req2f) r = {glm::vec3(0), glm::vec3(0)};
  for (auto& r : gl.draw_2d_req_efe_tbl) r = {-1, -1, -1, 0};
  mov_rol_req_reset(gl);
  b.btl_msg_log_clear(gl);
  g.render.efe_all_reset();
  gl.req_sound = {-1, 0};
  if (!retry) gl.bs().sensei_flg = gl.bs().fuiuchi_flg = false;
}

// ---- one combatant ------------------------------------------------------------------------

void BattleSetup::btl_chr_make(GameLib& gl, int chr_flg, int hpmax, int hp, int spmax, int sp, int str, int str2,
                               int def, int vit, int mnd, int mdef, int agl, int img, int ptn, int stat, int size,
                               int area, int lv, int flg) {
  // btl_chr_max is the next free slot. The party has to be built before the monsters: other
  // methods take slots below btl_ply_max as party and btl_ply_max + m as monster m. With three
  // members the monsters start at slot 3, and a member added after them would shift that border
  // onto a monster.
  int idx = gl.bs().btl_chr_max;
  // The cannon is handled first, so it gets its fixed slot even when the others are full. The
  // party and monster counts rise only after the range check, so a refused combatant leaves them
  // unchanged.
  if (chr_flg == 2) {
    idx = kCannonSlot;
  } else if (idx < 0 || idx >= kCannonSlot) {
    plat::log_once("battle-chr-make", "no free combatant slot for a new combatant; none made");
    return;
  } else if (chr_flg == 0) {
    ++gl.bs().btl_ply_max;
  } else {
    ++gl.bs().btl_emy_max;
  }
  at(gl.bs().btl_chr_ptn, idx) = ptn;
  at(gl.bs().btl_chr_hp_max, idx) = std::min(hpmax, kHpCap);
  // Current HP is held to the general cap but not to hpmax, so the caller passes a value that
  // already fits the maximum.
  at(gl.bs().btl_chr_hp, idx) = at(gl.bs().btl_chr_hp_write, idx) = std::min(hp, kHpCap);
  at(gl.bs().btl_chr_sp_max, idx) = spmax;
  at(gl.bs().btl_chr_sp, idx) = at(gl.bs().btl_chr_sp_write, idx) = sp;
  at(gl.bs().btl_chr_str, idx) = static_cast<int16_t>(stat_clamp(str));
  at(gl.bs().btl_chr_vit, idx) = static_cast<int16_t>(stat_clamp(vit));
  at(gl.bs().btl_chr_mnd, idx) = static_cast<int16_t>(stat_clamp(mnd));
  at(gl.bs().btl_chr_mdef, idx) = static_cast<int16_t>(stat_clamp(mdef));
  at(gl.bs().btl_chr_agl, idx) = static_cast<int16_t>(stat_clamp(agl));
  // A negative defence marks a one-damage monster and stays as it is.
  at(gl.bs().btl_chr_def, idx) = static_cast<int16_t>(def == 0 ? 1 : std::max(std::min(def, kStatCap), -32768));
  at(gl.bs().btl_chr_str2, idx) = static_cast<int16_t>(str2);
  // These copies must be written before btl_chr_clear below, which restores the live stats from
  // them. Without them the new combatant would get the stats last kept for this slot.
  at(gl.bs().btl_chr_str_keep, idx) = at(gl.bs().btl_chr_str, idx);
  at(gl.bs().btl_chr_def_keep, idx) = at(gl.bs().btl_chr_def, idx);
  at(gl.bs().btl_chr_mnd_keep, idx) = at(gl.bs().btl_chr_mnd, idx);
  at(gl.bs().btl_chr_mdef_keep, idx) = at(gl.bs().btl_chr_mdef, idx);
  at(gl.bs().btl_chr_agl_keep, idx) = at(gl.bs().btl_chr_agl, idx);
  at(gl.bs().btl_chr_size, idx) = static_cast<int16_t>(size);
  at(gl.bs().btl_chr_area, idx) = static_cast<int16_t>(area);
  at(gl.bs().btl_chr_lv, idx) = static_cast<int8_t>(lv);
  btl_chr_clear(gl, idx);
  // Set after btl_chr_clear, which zeroes the ailment word. Only the low 16 bits are taken over.
  at(gl.bs().btl_chr_stat, idx) = stat & 0xFFFF;

  // The index is held to 5 so that a monster or the cannon does not read past the six order
  // entries. The value found is used only for a party member, and only when it names a character
  // from 0 to 7.
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::min(idx, 5))];
  const bool member = chr_flg == 0 && c >= 0 && c < 8;
  if (member) {
    // Lasting ailments carried in from the field restart their counters
    // with the turns they had left.
    struct Carried {
      // bit is the ailment in btl_chr_stat, counter its index among the slot's counters, and start
      // and end go to stat_counter_set. count_at is the first of the saved turn counts, one per
      // character.
      int bit, counter, start, end, count_at;
    };
    static constexpr Carried kCarried[] = {{0x200, 1, 5, 8, hensu::kPoisonCount},
                                           {0x400, 2, 5, 8, hensu::kParalysisCount},
                                           {0x8000, 38, 5, 8, hensu::kStatusCount1021},
                                           {0x4000, 31, 5, 5, hensu::kFloatCount}};
    Battle& b = g.battle;
    for (const Carried& k : kCarried) {
      if ((at(gl.bs().btl_chr_stat, idx) & k.bit) == 0) continue;
      // Floating is also held as a flag in flg2, and that flag is what skill_resolve tests.
      if (k.bit == 0x4000) at(gl.bs().btl_chr_flg2, idx) |= bcf2::kFloating;
      // The call comes first and the saved count is written over the counter afterwards, so the
      // turns left from the field are what remains. Character 3 with poison takes the value at
      // kPoisonCount + 3.
      b.stat_counter_set(gl, idx, k.counter, k.start, k.end);
      at(at(gl.bs().btl_chr_stat_counter, idx), k.counter) =
          static_cast<int8_t>(gl.scr_hensu[static_cast<size_t>(k.count_at + c)]);
    }
  }

  // A negative code means no image. The code itself is kept as the image index and bits 8 to 15
  // still give the colour: -1 leaves image number -1, colour 255 and index -1.
  if (img < 0) {
    at(gl.bs().btl_chr_img_no, idx) = -1;
    at(gl.bs().btl_chr_col_no, idx) = static_cast<int16_t>((img >> 8) & 0xFF);
    at(gl.bs().btl_chr_img_idx, idx) = static_cast<int16_t>(img);
  } else {
    // The low byte of the code is the image number and the next byte the colour, so 0x0305 is
    // image 5 in colour 3.
    at(gl.bs().btl_chr_img_no, idx) = static_cast<int16_t>(img & 0xFF);
    at(gl.bs().btl_chr_col_no, idx) = static_cast<int16_t>((img >> 8) & 0xFF);
    // When the models are skipped, the pattern stays the ptn argument written above. Otherwise it
    // is replaced by one derived from the image slot: slot 24 gives 574.
    if (gl.bs().btl_short_cut_num <= kSkipModels) {
      const int slot = btl_chr_img_set(gl, img, 0);
      at(gl.bs().btl_chr_img_idx, idx) = static_cast<int16_t>(slot);
      at(gl.bs().btl_chr_ptn, idx) = slot + kPatternBase;
      g.battle.btl_emy_model_set(gl, idx, area, flg);
    }
  }

  if (chr_flg == 1) {
    at(gl.bs().btl_chr_width, idx) = 120;
    at(gl.bs().btl_chr_height, idx) = 175;
    at(gl.bs().btl_chr_pos_ofsz, idx) = 0.f;
    // The size class picks a block of rows and the area the row in it: area 4 with an image of
    // class 2 reads row 22. A row outside the table leaves the anchors at their former values.
    const int row = area + anchor_row_offset(at(gl.bs().btl_chr_img_no, idx));
    const auto& tbl = FeatureTables::btl_chr_cen_pos_tbl;
    if (row >= 0 && row < static_cast<int>(tbl.size())) {
      const int x = tbl[static_cast<size_t>(row)][0], y = tbl[static_cast<size_t>(row)][1];
      at(gl.bs().btl_chr_down_x, idx) = at(gl.bs().btl_chr_cen_x, idx) = static_cast<int16_t>(x);
      at(gl.bs().btl_chr_cen_y, idx) = static_cast<int16_t>(y);
      // 87 is half the height of 175 rounded down, so the foot and the top lie equally far from
      // the centre.
      at(gl.bs().btl_chr_down_y, idx) = static_cast<int16_t>(y + 87);
      at(gl.bs().btl_chr_top_y, idx) = static_cast<int16_t>(y - 87);
    }
  } else {
    at(gl.bs().btl_chr_width, idx) = 70;
    at(gl.bs().btl_chr_height, idx) = 114;
    at(gl.bs().btl_chr_pos_ofsz, idx) = 0.f;
    if (chr_flg == 2) return;  // the cannon has no anchors and is not counted
    // The displayed BP starts from the character's saved gauge. This needs the valid character
    // number that member stands for.
    if (member) at(gl.bs().btl_chr_bp_write, idx) = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)];
    const auto& tbl = FeatureTables::btl_chr_cen_pos_tbl;
    // Party anchors use the area directly as the row, with no size class added.
    if (area >= 0 && area < static_cast<int>(tbl.size())) {
      const int x = tbl[static_cast<size_t>(area)][0], y = tbl[static_cast<size_t>(area)][1];
      at(gl.bs().btl_chr_down_x, idx) = at(gl.bs().btl_chr_cen_x, idx) = static_cast<int16_t>(x);
      at(gl.bs().btl_chr_cen_y, idx) = static_cast<int16_t>(y);
      // 57 is half the party height of 114.
      at(gl.bs().btl_chr_down_y, idx) = static_cast<int16_t>(y + 57);
    }
  }
  // Raised last, so the slot counts as taken only once it is filled.
  ++gl.bs().btl_chr_max;
}

// Brings a slot back to its unmodified state: stats from the keep copies, no added values, no
// ailments, full opacity. The keep copies must therefore be valid beforehand. An index outside the
// slots is ignored.
void BattleSetup::btl_chr_clear(GameLib& gl, int idx) {
  if (idx < 0 || idx >= kBattleSlots) return;
  at(gl.bs().btl_chr_flg, idx) = 0;
  // Bits inside this mask survive the clear. One of them is 0x400, which skill_resolve reads as an
  // immunity.
  at(gl.bs().btl_chr_flg2, idx) &= 0x0D400400;
  at(gl.bs().btl_chr_flg3, idx) &= bcf3::kNoHealing;
  at(gl.bs().btl_chr_stat, idx) = 0;
  for (auto* a : {&gl.bs().btl_chr_add_str, &gl.bs().btl_chr_add_def, &gl.bs().btl_chr_add_agl, &gl.bs().btl_chr_add_mnd,
                  &gl.bs().btl_chr_add_mdef, &gl.bs().btl_chr_add_str2, &gl.bs().btl_chr_add_def2, &gl.bs().btl_chr_add_agl2,
                  &gl.bs().btl_chr_add_mnd2, &gl.bs().btl_chr_add_mdef2})
    at(*a, idx) = 0;
  // btl_chr_str2 is not among the values cleared here, which is why btl_chr_make can set it before
  // calling this method.
  at(gl.bs().btl_chr_atk2, idx) = at(gl.bs().btl_chr_mnd2, idx) = at(gl.bs().btl_chr_mdef2, idx) = 0;
  at(gl.bs().btl_chr_alpha, idx) = 100;
  at(gl.bs().btl_chr_alpha_now, idx) = 1.f;
  at(gl.bs().btl_chr_str, idx) = at(gl.bs().btl_chr_str_keep, idx);
  at(gl.bs().btl_chr_def, idx) = at(gl.bs().btl_chr_def_keep, idx);
  at(gl.bs().btl_chr_mnd, idx) = at(gl.bs().btl_chr_mnd_keep, idx);
  at(gl.bs().btl_chr_mdef, idx) = at(gl.bs().btl_chr_mdef_keep, idx);
  at(gl.bs().btl_chr_agl, idx) = at(gl.bs().btl_chr_agl_keep, idx);
  at(gl.bs().kp_add_fuyuu_ofs_y, idx) = at(gl.bs().kp_add_mini_ofs_x, idx) = 0.f;
  at(gl.bs().btl_up_damage, idx) = 0;
  // Runs the 48 ailment counters of the slot through the common setter with an empty range, so
  // none goes on counting for an ailment just removed.
  for (int k = 0; k < 48; ++k) g.battle.stat_counter_set(gl, idx, k, 0, 0);
}

// Derives the battle rows from the finished slots, so it needs the party and monster counts, the
// areas and the patterns that btl_chr_make fills in.
void BattleSetup::btl_chr_pos_set(GameLib& gl) {
  for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    // A member is in the rear only if the order entry names a character from 0 to 7 whose saved
    // row is not zero; an invalid entry counts as front.
    const bool rear = c >= 0 && c < 8 && gl.scr_hensu[static_cast<size_t>(hensu::kBattleRow + c)] != 0;
    at(gl.bs().btl_chr_pos, i) = rear ? 1 : 0;
  }
  for (int m = 0; m < gl.bs().btl_emy_max; ++m) {
    const int s = gl.bs().btl_ply_max + m;
    // Leaves out the cannon's slot and slots without a pattern.
    if (s >= kCannonSlot || at(gl.bs().btl_chr_ptn, s) < 0) continue;
    const int a = at(gl.bs().btl_chr_area, s);
    // Areas up to 7 are row 0, areas 8 to 10 row 1 and higher ones row 2, so a monster in area 9
    // gets row 1.
    at(gl.bs().btl_chr_pos, s) = a < 8 ? 0 : a <= 10 ? 1 : 2;
  }
}

int BattleSetup::btl_chr_img_set(GameLib& gl, int code, int pal) {
  if (code < 0) return kNoImage;
  // With palette 0, monsters with the same code share one sheet: a code found in entry 1 returns
  // 24 again. Any other palette skips the search and takes a fresh entry even if the code is
  // already there.
  if (pal == 0)
    for (int i = 0; i < kMonsterSlots; ++i)
      if (at(gl.bs().mst_img_tbl, i) == code) return kMonsterImage0 + i;
  for (int i = 0; i < kMonsterSlots; ++i) {
    // A negative entry marks a free slot. The code is stored as int16_t, so it has to stay below
    // 0x8000 or its entry would read as free.
    if (at(gl.bs().mst_img_tbl, i) >= 0) continue;
    at(gl.bs().mst_img_tbl, i) = static_cast<int16_t>(code);
    // Clears the pattern words of the entry so that nothing of its previous sheet is used for the
    // new code.
    for (int w = 0; w < 4; ++w) at(gl.all_ptn, kMonsterPatternWords + 4 * i + w) = 0;
    return kMonsterImage0 + i;
  }
  return -1;
}

void BattleSetup::btl_chr_img_init(GameLib& gl) {
  // Images and table are cleared together. If the table kept its codes, btl_chr_img_set would find
  // one and return a slot whose image is gone.
  for (int i = 0; i < kMonsterSlots; ++i) g.render.image_delete(gl, kMonsterImage0 + i);
  gl.bs().mst_img_tbl.fill(-1);
}

// Both swap lists are empty in this game, so neither check finds a pair.
int BattleSetup::btl_boss_tex_chg_emy_chk(int img, int col) const {
  for (int16_t w : FeatureTables::boss_tex_chg_monster) {
    // An entry packs the image number in the low byte and the colour above it. A set top bit
    // stands for image -1, which is how a combatant without an image is recorded.
    const int i = (w & 0x8000) != 0 ? -1 : (w & 0xFF);
    if (i == img && (w >> 8) == col) return 1;
  }
  return 0;
}

int BattleSetup::btl_kachin_tex_chg_emy_chk(int img, int col) const {
  const auto& t = FeatureTables::kachin_tex_chg_monster;
  // The list holds pairs, a packed monster followed by the value to return for it. Testing k + 1
  // keeps a lone last entry from being read as a pair.
  for (size_t k = 0; k + 1 < t.size(); k += 2) {
    const int w = t[k];
    const int i = (w & 0x8000) != 0 ? -1 : (w & 0xFF);
    if (i == img && (w >> 8) == col) return t[k + 1];
  }
  return 0;
}

// ---- per-turn reset ----------------------------------------------------------------------------

void BattleSetup::btl_data_ini(GameLib& gl) {
  Battle& b = g.battle;
  const int a = gl.bs().btl_act_que_tbl[0];
  // A queue head outside the slots skips the steps that index by actor; the resets for the whole
  // battle still run.
  const bool slot_ok = a >= 0 && a < kBattleSlots;
  gl.bs().nor_atk_num = 1;
  gl.ss().selBtl = gl.bs().selBtlBk = 3;
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep;
  gl.bs().trans_action_time = 0;
  gl.bs().trans_chg_flg = false;
  gl.bs().ret_btl_pha_idx = 0;
  gl.bs().skillIdxSta = 0;
  gl.bs().moji_time = 0;
  gl.bs().btl_moji_flg = 0;
  gl.bs().other_flg = 0;
  gl.bs().btlemyTime = 0;
  gl.itemIdx = 0;
  gl.itemIdxSta = 0;

  // Decides whether this call counts as a new turn. An actor with a pending skill is still
  // finishing its action, so no turn is counted, and the combo survives if it also acted last.
  // Otherwise the turn counts unless a combo is running or the actor is turn_through_chr.
  bool bookkeeping = true, combo_reset = true;
  if (slot_ok && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) != 0) {
    bookkeeping = false;
    if (a == gl.bs().keep_act_chr_idx) combo_reset = false;
  } else {
    bookkeeping = gl.bs().bcombo_ply_flg == 0 && a != gl.bs().turn_through_chr;
  }
  if (bookkeeping && slot_ok) {
    ++at(gl.bs().btl_chr_turn, a);
    if (a < gl.bs().btl_ply_max) {
      (void)soubi_kouka_chk(gl, a, 103);  // records the equipment; the value is not used
    } else if (a - gl.bs().btl_ply_max < kMonsterSlots) {
      // Drops the first entry of the monster's stored choice of skill and targets, so this turn
      // does not start from the previous one.
      const int m = a - gl.bs().btl_ply_max;
      at(at(gl.bs().emy_chk_think_target, m), 0).fill(0);
      at(at(gl.bs().emy_chk_think_skill, m), 0) = -1;
    }
    ++gl.bs().btl_all_trun;
    // keep_act_chr_idx still names the previous actor here, as it is updated further down. If that
    // was a party member, its damage total may raise the record: 5000 against a record of 4200
    // makes it 5000. Only then is the total zeroed.
    if (gl.bs().keep_act_chr_idx >= 0 && gl.bs().keep_act_chr_idx < gl.bs().btl_ply_max)
      gl.bs().btl_high_total_dam2 = std::max(gl.bs().btl_high_total_dam2, gl.bs().btl_total_dam2);
    gl.bs().btl_total_dam2 = 0;
  }
  // The combo count survives while its flag is set, while a combo is running, or while the same
  // actor goes on with a pending skill.
  if (combo_reset && !gl.bs().skl_combo_num_flg && gl.bs().bcombo_ply_flg == 0)
    gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;

  if (gl.bs().btl_code_msg_draw_flg) b.btl_msg_log_clear(gl);
  // Must follow the comparisons above, which need the previous actor.
  gl.bs().keep_act_chr_idx = static_cast<int16_t>(a);
  for (int i = 0; i < kMonsterSlots; ++i) at(gl.bs().renkei_atk_clr_flg, i) = false;
  for (int i = 0; i < kBattleSlots; ++i) {
    at(gl.bs().btl_chr_drain_damage, i) = 0;
    at(gl.bs().btl_req_wait_time, i) = 0;
    at(gl.bs().tuigeki_tag_keep, i) = 0;
    at(gl.bs().buki_kouka_chk_flg, i) = false;
  }
  if (gl.bs().bcombo_ply_flg != 0) {
    gl.bs().btlaniTime = 30;
    gl.bs().moji_time = 30;
  } else {
    // Done only outside a combo, so the kept damage and overkill counts carry over from one action
    // of a combo to the next.
    gl.bs().dam_keep_tbl.fill(0);
    gl.bs().over_kill_num.fill(0);
    gl.bs().btl_auto_flg_chg_chk_flg = gl.bs().subsuteyu_flg = gl.bs().skill_act_flg = gl.bs().skl_death_set_flg = false;
    gl.bs().bcombo_num_idx = 0;
    gl.bs().stan_chk_dam_idx = -1;
    // Cleared after the combo check above has read it, so a set flag spares the combo count once.
    gl.bs().skl_combo_num_flg = false;
  }

  gl.bs().now_turn_chr = static_cast<int16_t>(a);
  if (slot_ok && a < gl.bs().btl_ply_max) {
    gl.selVec = 0;
    gl.selMax = 4;
    gl.selXlen = 1;
    gl.selNum = gl.ss().selBtl < 4 ? gl.ss().selBtl : 0;
    gl.selLoopMode = 1;
  }
  if (gl.bs().btl_msg_log_time < 0 && gl.bs().bcombo_ply_flg == 0) b.btl_msg_log_clear(gl);

  // The per-action values; the cannon cursor keeps its aiming state 2.
  const int8_t cannon_csr = gl.bs().taihou_csr_flg;
  // This overwrites the whole base part. A value that belongs to it and has to last into the turn
  // must be written below this line, as the cannon cursor is.
  static_cast<BattleActionLib&>(gl.bs()) = BattleActionLib{};
  if (cannon_csr == 2) gl.bs().taihou_csr_flg = 2;
  gl.bs().ply_stat_draw_flg = 1;
  gl.selUse = 0;
  gl.item_show_mode = 0;
  auto& sd = g.shared_data;
  sd.one_draw_efe_idx.fill(-1);
  sd.effect_data_num = sd.wait_ofs = sd.efe_chr_draw_flg = 0;
  Render& r = g.render;
  r.now_tag_obj = r.now_act_ply_obj = nullptr;
  r.del_motion_name.clear();
  r.now_tag_pos = r.now_act_ply_pos = glm::vec3(0);
  r.now_act_ply_scale = glm::vec3(0);
}

void BattleSetup::get_skill_tbl_clear(GameLib& gl) {
  gl.bs().get_skill_tbl_idx.fill(0);
  for (auto& row : gl.bs().btl_get_skill) row.fill(0);
}

void BattleSetup::mov_rol_req_reset(GameLib& gl) {
  // -1 marks an entry without a request.
  for (auto& r : gl.bs().btl_chr_trans_req) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_rotate_req) r.fill(-1);
  for (auto& r : gl.bs().btl_chr_trans_reqf) r = {glm::vec3(0), glm::vec3(0)};
  // glm::quat takes w first, so this is the identity, meaning no rotation.
  for (auto& r : gl.bs().btl_chr_rotate_reqf) r = {glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0)};
}

// Zeroes rows and anchors. btl_chr_make writes anchors only when it finds a table row, so without
// this a slot could show the position of its former occupant.
void BattleSetup::btl_chr_work_init(GameLib& gl) {
  gl.bs().btl_chr_pos.fill(0);
  gl.bs().btl_chr_down_x.fill(0);
  gl.bs().btl_chr_down_y.fill(0);
  gl.bs().btl_chr_top_y.fill(0);
  gl.bs().btl_chr_cen_x.fill(0);
  gl.bs().btl_chr_cen_y.fill(0);
}

void BattleSetup::btl_eve_work_init(GameLib& gl) { gl.fs().btl_eve_work_clear(); }

// ---- EN ------------------------------------------------------------------------------------------

int BattleSetup::get_btl_chr_sp(GameLib& gl, int idx) {
  // Party slots share one pool, so slots 0 and 2 return the same value. The split depends on
  // btl_ply_max being set; an index outside the slots returns 0.
  if (idx >= 0 && idx < gl.bs().btl_ply_max) return g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
  if (idx < 0 || idx >= kBattleSlots) return 0;
  return at(gl.bs().btl_chr_sp, idx);
}

// Party EN is held between 0 and the current maximum, while a monster's value is stored as given.
// Unlike add_btl_chr_sp, this leaves the saved gained and spent totals alone.
void BattleSetup::set_btl_chr_sp(GameLib& gl, int idx, int value) {
  if (idx >= 0 && idx < gl.bs().btl_ply_max) {
    g.core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, std::clamp(value, 0, g.party.get_energy_max(gl)));
  } else if (idx >= 0 && idx < kBattleSlots) {
    at(gl.bs().btl_chr_sp, idx) = value;
  }
}

void BattleSetup::add_btl_chr_sp(GameLib& gl, int idx, int amount) {
  if (idx < 0 || idx >= kBattleSlots) return;
  if (idx >= gl.bs().btl_ply_max) {
    at(gl.bs().btl_chr_sp, idx) += amount;  // the callers clamp a monster's SP
    return;
  }
  Core& core = g.core;
  // Worked out in 64 bits so that pool plus amount cannot overflow before the clamp.
  const int64_t pool = core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
  const int64_t cap = g.party.get_energy_max(gl);
  const int64_t n = std::clamp<int64_t>(pool + amount, 0, cap);
  // The change that really took place, not the amount asked for: a pool of 90 with a cap of 100
  // and an amount of 25 ends at 100 and counts 10.
  const int64_t change = n - pool;
  core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, static_cast<int32_t>(n));
  if (change == 0) return;
  // Gains and costs go to separate totals, and a cost is added as a positive number: a change of
  // -30 adds 30 to the spent total.
  const int stat = change > 0 ? hensu::kStatEnergyGained : hensu::kStatEnergySpent;
  const int64_t total = int64_t{core.sint_get(gl, gl.scr_hensu, stat)} + (change > 0 ? change : -change);
  core.sint_set(gl, gl.scr_hensu, stat, static_cast<int32_t>(std::min<int64_t>(total, kStatTotalCap)));
}

void BattleSetup::set_btl_chr_sp_write(GameLib& gl, int idx, int value) {
  if (idx >= 0 && idx < gl.bs().btl_ply_max) {
    // The party has a single written EN value, just as it has a single pool, whichever member's
    // slot is passed.
    gl.btl_energy_write = std::clamp(value, 0, g.party.get_energy_max(gl));
  } else if (idx >= 0 && idx < kBattleSlots) {
    at(gl.bs().btl_chr_sp_write, idx) = value;
  }
}

void BattleSetup::add_btl_chr_sp_write(GameLib& gl, int idx, int amount) {
  if (idx >= 0 && idx < gl.bs().btl_ply_max) {
    // The sum is formed in 64 bits, so a large amount reaches the clamp without wrapping.
    const int64_t v = int64_t{gl.btl_energy_write} + amount;
    gl.btl_energy_write = static_cast<int32_t>(std::clamp<int64_t>(v, 0, g.party.get_energy_max(gl)));
  } else if (idx >= 0 && idx < kBattleSlots) {
    at(gl.bs().btl_chr_sp_write, idx) += amount;
  }
}
