// The combatants of a battle being entered: the party members with their
// stat sums and equipment, the cannon, the monster group placed on the 3x3
// grid (with at most one colour variant), the shortcut score and the first
// action queue with its pre-emptive or ambush opening.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Reads one script variable widened to int, so the sums below are not held to 16 bits.
int hv(const GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(i)]; }

// How many drawn cells are tested before a monster is given up as unplaceable.
constexpr int kTestLimit = 199;
constexpr int kFixedCellBattles = 250;
// The score must exceed this: 15 is still fought, 16 is settled during set-up.
constexpr int kShortcutSkip = 15;

}  // namespace

// The order matters. Monsters take the slots behind the finished party and are scored against its
// levels, and the opening needs everyone's agility to build the queue. The shortcut branch comes
// last because it defeats combatants that must already exist.
void Battle::pha_btl_ini2(GameLib& gl) {
  g.party.narabi_chk(gl);
  gl.bs().battle_flg = false;
  gl.bs().nor_atk_num = 1;
  btl_party_set(gl);
  gl.bs().battle_flg = true;
  gl.btl_energy_write = g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
  btl_monster_place(gl);
  btl_chr_pos_set(gl);
  btl_cam_alpha_tra_reset(gl, 0);
  btl_opening_set(gl);
  gl.bs().result_start_flg = false;
  gl.bs().btl_menu_move_time = 0;
  gl.bs().btl_pha = bpha::kStart;
  if (gl.bs().btl_short_cut_num > kShortcutSkip) {
    // The party outclasses the monsters: they fall during set-up.
    btl_data_ini(gl);
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) {
      btl_death_set(gl, i, 1);
      // The defeat is settled silently, so the falling and pursuit marks are taken off again after
      // btl_death_set.
      gl.bs().btl_chr_flg[static_cast<size_t>(i)] &= ~bcf::kFalling;
      gl.bs().btl_chr_flg3[static_cast<size_t>(i)] &= ~bcf3::kPursuitTarget;
    }
    gl.bs().btldeathTime = 0;
    // Replaces the kStart set above, so the battle goes straight to the end of an action.
    gl.bs().btl_pha = bpha::kActionEnd;
    btl_msg_log_clear(gl);
    gl.bs().kibako_set_flg = false;
    gl.bs().takara_num = 0;
    gl.sftKeyChg2 = 0;
    gl.bs().get_exp_late = gl.bs().get_gold_late = gl.bs().get_exp_late2 = gl.bs().get_gold_late2 = 1;
  }
  gl.sync_time = 80;
  gl.bs().command_ini_wait_time = 4;
  g.gsys.res_unload_req_flg = 1;
  gl.gamPha = pha::kBattleStart;
}

// Builds the members in party order and then the cannon. Each member's equipment effects are
// applied after btl_chr_make, because they change the values it has just filled in.
void Battle::btl_party_set(GameLib& gl) {
  Party& p = g.party;
  const int members = std::min<int>(4, gl.player_max);
  for (int i = 0; i < members; ++i) {
    const int c = hv(gl, hensu::kPartyOrder + i);
    // Stops at the first empty or invalid place instead of skipping it, so the party order has to
    // be filled from the front. It also keeps c within the eight characters for the lookups below.
    if (c < 0 || c >= 8) break;
    // Effect 74 moves half of vitality from defence to attack. With strength 300 and vitality 200,
    // attack before the weapon becomes 400 and defence before armour 100.
    const int e74 = soubi_kouka_chk(gl, i, 74);
    const int str = hv(gl, hensu::kStrLevel + c) + hv(gl, hensu::kStrPerm + c) + hv(gl, hensu::kStrEquip + c) +
                    hv(gl, hensu::kAtkBonus + c);
    const int vit = hv(gl, hensu::kVitLevel + c) + hv(gl, hensu::kVitPerm + c) + hv(gl, hensu::kVitEquip + c) +
                    hv(gl, hensu::kDefBonus + c);
    const int mnd = hv(gl, hensu::kIntLevel + c) + hv(gl, hensu::kIntPerm + c) + hv(gl, hensu::kIntEquip + c);
    const int spd = hv(gl, hensu::kSpdLevel + c) + hv(gl, hensu::kSpdPerm + c) + hv(gl, hensu::kSpdEquip + c);
    // The 999 cap covers strength alone. The vitality share and the weapon come on top, so attack
    // may pass 999, and the uncapped strength is handed over separately.
    int atk = std::min(str, 999) + (e74 != 0 ? vit / 2 : 0);
    // Numbers below 100 in this place add no weapon attack; the armour places below have their own
    // lower limits, 260 and 311.
    if (hv(gl, hensu::kEquipPlace0 + c) >= 100) atk += p.get_equ_wep_atk(gl, c, 3);
    int def = e74 != 0 ? vit / 2 : std::min(vit, 999);
    if (const int a = hv(gl, hensu::kEquipPlace1 + c); a >= 260) def += ItemTables::amr_def(a);
    if (const int a = hv(gl, hensu::kEquipPlace4 + c); a >= 311) def += ItemTables::amr_def(a);
    const int hp_max = p.chr_para_get(gl, c, 8), hp = p.chr_para_get(gl, c, 6);
    const int cap = p.get_energy_max(gl), en = g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
    // The first argument tells the kinds apart: 0 a member, 1 a monster, 2 the cannon. ~c makes
    // the character number negative, so character 0 goes in as -1 and character 3 as -4.
    btl_chr_make(gl, 0, hp_max, hp, cap, en, atk, str, def, e74 != 0 ? vit / 2 : vit, std::min(mnd, 999), mnd, spd,
                 ~c, BattleDataTables::btl_ptn_start[static_cast<size_t>(c)], hv(gl, hensu::kStatus + c), 1, i,
                 hv(gl, hensu::kLevel + c), 0);
    jskill_chk(gl, i);
    // The strength of effect 82 picks the marker: 1 for half revival, 2 for full.
    const int e82 = soubi_kouka_chk(gl, i, 82);
    if (e82 == 2) gl.bs().btl_chr_flg3[static_cast<size_t>(i)] |= bcf3::kFullRevivalMarker;
    if (e82 == 1) gl.bs().btl_chr_flg3[static_cast<size_t>(i)] |= bcf3::kHalfRevivalMarker;
    // Effect 18 starts the member with full HP and energy. The current values, their write copies
    // and the saved variables are all raised together so that they agree.
    if (soubi_kouka_chk(gl, i, 18) != 0) {
      gl.bs().btl_chr_hp[static_cast<size_t>(i)] = gl.bs().btl_chr_hp_write[static_cast<size_t>(i)] = hp_max;
      set_btl_chr_sp(gl, i, cap);
      set_btl_chr_sp_write(gl, i, cap);
      g.core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, hp_max);
      // Energy is saved in one 16-bit variable, hence the cap at 32767, while HP is spread over a
      // low and a high one.
      gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] = static_cast<int16_t>(std::min(cap, 32767));
    }
    if (const int v = soubi_kouka_chk(gl, i, 19); v != 0) para_all_up_set(gl, i, v, 20);
    // Later places are drawn larger: the first gets 1.265, the fourth 1.4375.
    const float s = 1.495f - 0.0575f * static_cast<float>(4 - i);
    gl.bs().btl_chr_scale[static_cast<size_t>(i)] = gl.bs().btl_chr_scale_kp[static_cast<size_t>(i)] = {s, s, 1.0f};
  }
  // The cannon's strength follows the level of character 5, whether or not he is in the party.
  const int cannon = BattleDataTables::taihou_str(hv(gl, hensu::kLevel + 5));
  btl_chr_make(gl, 2, 9'999'999, 9'999'999, 9'999, 9'999, cannon, cannon, 1, 1, 1, 1, 30, -1, -1, 0, 1, 0, 99, 0);
  // Each member thinks by the tactics set for him before this battle.
  btl_brain_set(gl);
}

// Works in two passes. The first gives each monster a cell and perhaps a colour variant, and the
// second makes the combatants, closing the gaps left by monsters without a cell. On a retry the
// group, cells and variant marks kept from the last attempt are used again.
void Battle::btl_monster_place(GameLib& gl) {
  Core& core = g.core;
  const int b = hv(gl, hensu::kBattleGroup);
  const bool retry = gl.bs().btl_retry_flg;
  if (!retry) {
    now_monster_set(gl, b);
    // -1 stands for "no cell". A retry skips this, because it reads the old cells back.
    gl.bs().mon_set_area_tbl.fill(-1);
  }
  monster_set(gl, b, 0);
  btl_mon_name_get(gl);
  area_data_del(gl, -1);
  // Counts the filled group slots; a group of one is moved to the middle cell.
  int k = 0;
  for (int16_t n : gl.bs().now_monster_group_tbl) k += n >= 0 ? 1 : 0;
  gl.bs().emy_heni_flg = false;
  gl.bs().big_emy_flg = false;
  gl.bs().leader_kouka = -1;
  gl.scr_hensu[hensu::kBattlesSinceVariant] = static_cast<int16_t>(gl.scr_hensu[hensu::kBattlesSinceVariant] + 1);
  // Clamped because it indexes the difficulty tables further down.
  const int difficulty = std::clamp<int>(gl.scr_flg[flg::kDifficulty], 0, 3);
  const bool special = gl.scr_flg[flg::kGameOverChoice] == 1;
  // Turns a row and column of three into one number: row 3, column 2 is rule 11, and row 1, column
  // 1 is rule 4.
  const int rule = 3 * hv(gl, hensu::kArenaCourseNameRow) + hv(gl, hensu::kArenaCourseNameRow + 1);
  bool varied = false;
  int top_lv = 0;

  // Placement: each group slot in turn takes the next work row; a monster
  // that finds no cell keeps the area -1 and is skipped when it is made.
  int l = -1;
  // m walks the group slots with their gaps, l counts the filled ones. In a group of 12, -1, 30,
  // -1 the monster in slot 2 uses work row 1.
  for (int m = 0; m < 4; ++m) {
    const int no = gl.bs().now_monster_group_tbl[static_cast<size_t>(m)];
    if (no < 0) continue;
    ++l;
    const auto& row = gl.bs().monster_dat_tbl[static_cast<size_t>(l)];
    const int size = row[1];
    int area = -1;
    if (b >= kFixedCellBattles) {
      static constexpr std::array<int, 4> kFixed{0, 1, 3, 4};
      // The four group slots go to areas 5, 6, 8 and 9 without a draw.
      area = 5 + kFixed[static_cast<size_t>(m)];
    } else if (retry) {
      area = gl.bs().mon_set_area_tbl[static_cast<size_t>(l)];
    } else if (area_free_chk(gl, size, 1) != 0) {
      // Draws cells until one passes the test and returns it as an area, so cell 4 becomes 9. The
      // limit on tries keeps a crowded grid from looping for ever; -1 then leaves the monster out.
      auto draw = [&](int mod, auto ok) {
        int o = static_cast<int>(core.srnd(gl) % mod);
        for (int t = 0; t < kTestLimit; ++t) {
          if (ok(o)) return o + 5;
          o = static_cast<int>(core.srnd(gl) % mod);
        }
        return -1;
      };
      if (size == 4) {
        // Only cell 0 can pass, and areas 5 and 8 must both be free.
        area = draw(6, [&](int o) { return o % 3 == 0 && o < 3 && area_chr_chk(gl, o + 5, 0) == 0 && area_chr_chk(gl, o + 8, 0) == 0; });
      } else if (size == 3) {
        // Cells 1 and 4 can pass, and the area just before must be free too: cell 4 needs areas 8
        // and 9.
        area = draw(6, [&](int o) { return o % 3 == 1 && area_chr_chk(gl, o + 5, 0) == 0 && area_chr_chk(gl, o + 4, 0) == 0; });
      } else if (m == 0) {
        // The first group slot finds the grid still empty, so areas 5 and 6 need no check.
        area = 5 + static_cast<int>(core.srnd(gl) % 2);
      } else {
        // Leaves cells 0, 1, 3 and 4, that is areas 5, 6, 8 and 9.
        area = draw(9, [&](int c) { return c % 3 != 2 && c < 6 && area_chr_chk(gl, c + 5, 0) == 0; });
      }
      if (area >= 0 && m == 0 && k < 2) area = 9;
    }
    // Stored even when it is -1, since the second pass and a retry both read it.
    gl.bs().mon_set_area_tbl[static_cast<size_t>(l)] = static_cast<int16_t>(area);
    if (area < 0) {
      plat::log_info("battle: monster " + std::to_string(no) + " found no cell and stays out");
      continue;
    }
    gl.bs().big_emy_flg = false;
    // A provisional slot. If an earlier monster found no cell, the combatant is later made in a
    // lower one and the marks set here move with it.
    const int slot = gl.bs().btl_ply_max + l;
    // A size of 100 gives a scale of 1.5, or 1.0 in training battles.
    const float sc = static_cast<float>(row[2]) * (training_no(b) ? 1.0f : 1.5f) / 100.f;
    auto& scale = gl.bs().btl_chr_scale[static_cast<size_t>(slot)];
    scale = {sc, sc, 1.0f};
    // Entered at once, so that the occupancy checks for the next monster take this one into
    // account.
    area_emy_idx_set(gl, area, slot, size);
    // A retry must keep these marks, because they tell it which variant to make again.
    if (!retry) {
      gl.bs().kp_small_emy_flg[static_cast<size_t>(l)] = gl.bs().kp_big_emy_flg[static_cast<size_t>(l)] = false;
      gl.bs().kp_leader_emy_flg[static_cast<size_t>(l)] = gl.bs().kp_kachin_emy_flg[static_cast<size_t>(l)] = false;
    }
    if (special && rule == 11) {
      gl.bs().btl_chr_flg2[static_cast<size_t>(slot)] |= 0x8000000;
      gl.bs().kp_kachin_emy_flg[static_cast<size_t>(l)] = true;
      gl.bs().emy_heni_flg = true;
    } else if (gl.bs().btl_esc_flg && g.party.player_num_get(gl) >= 4 && !varied && !training_no(no)) {
      // Variants need a battle that can be escaped, at least four members, a monster that is not a
      // training one, and no variant so far. The party's effect 85 values add up to a percentage
      // that forces one: 3 and 5 force it on draws 0 to 7.
      int e85 = 0;
      for (int i = 0; i < gl.bs().btl_ply_max; ++i) e85 += std::max(0, soubi_kouka_chk(gl, i, 85));
      const bool forced = !retry && static_cast<int>(core.srnd(gl) % 100) < e85;
      const int w = static_cast<int>(core.srnd(gl) % 30);
      // Without the forced chance a variant comes once in 30 draws; a retry goes by the kept marks
      // instead.
      const bool make = retry ? (gl.bs().kp_big_emy_flg[static_cast<size_t>(l)] || gl.bs().kp_small_emy_flg[static_cast<size_t>(l)])
                              : (w == 0 || forced);
      if (make) {
        const int r = static_cast<int>(core.srnd(gl) % 100);
        // Draws 0 to 69 make the large variant, the other 30 the small one. A forced variant is
        // always large, and on a retry the kept mark overrules the draw.
        const bool big = (r <= 69 && !gl.bs().kp_small_emy_flg[static_cast<size_t>(l)]) || forced || gl.bs().kp_big_emy_flg[static_cast<size_t>(l)];
        if (big) {
          // A large variant makes it less likely that the battle is settled by shortcut.
          gl.bs().btl_short_cut_num -= 5;
          gl.bs().btl_chr_flg2[static_cast<size_t>(slot)] |= bcf2::kLarge;
          gl.bs().btl_chr_col[static_cast<size_t>(slot)] = {1.0f, 0.1f, 0.1f};
          const float f = (size == 1 || size == 2 || size == 4) ? 1.1f : 1.2f;
          scale[0] *= f, scale[1] *= f;
          gl.bs().big_emy_flg = gl.bs().emy_heni_flg = true;
          gl.bs().kp_big_emy_flg[static_cast<size_t>(l)] = true;
        } else {
          gl.bs().btl_chr_flg2[static_cast<size_t>(slot)] |= bcf2::kSmall;
          gl.bs().btl_chr_col[static_cast<size_t>(slot)] = {0.4f, 0.4f, 1.0f};
          scale[0] *= 0.75f, scale[1] *= 0.75f;
          gl.bs().kp_small_emy_flg[static_cast<size_t>(l)] = gl.bs().emy_heni_flg = true;
        }
        // Ends the search for this group and restarts the count of battles since a variant.
        varied = true;
        gl.scr_hensu[hensu::kBattlesSinceVariant] = 0;
      }
    }
    gl.bs().btl_chr_scale_kp[static_cast<size_t>(slot)] = scale;
    top_lv = std::max<int>(top_lv, gl.bs().btl_emy_lv[static_cast<size_t>(l)]);
  }
  // Empties the grid again, because the second pass enters the monsters under their final slots.
  area_data_del(gl, -1);

  // Shortcut score: the party's level against the strongest monster.
  gl.bs().takara_num = 0;
  int placed = 0;
  for (int i = 0; i <= l; ++i)
    if (gl.bs().mon_set_area_tbl[static_cast<size_t>(i)] >= 0) ++placed;
  // Outnumbering counts in favour: four members against two monsters add 2.
  gl.bs().btl_short_cut_num += gl.bs().btl_ply_max - placed;
  int lv_sum = 0;
  // Levels are stored one below their real value: 9 and 12 count as 10 and 13, and the average is
  // cut to 11.
  for (int i = 0; i < gl.bs().btl_ply_max; ++i) lv_sum += hv(gl, hensu::kLevel + hv(gl, hensu::kPartyOrder + i)) + 1;
  gl.bs().btl_chr_lv_ave = static_cast<int8_t>(gl.bs().btl_ply_max > 0 ? lv_sum / gl.bs().btl_ply_max : 0);
  gl.bs().btl_emy_max_lv = BattleDataTables::slv_late[static_cast<size_t>(difficulty)] * top_lv / 100;
  // The level gap joins the score only when shortcuts are switched on and escape is allowed. From
  // 0, four members of average level 30 against three monsters whose best scales to 12 reach 1 +
  // 18 = 19, which is over the limit. In other battles the score is wiped to 0.
  if (gl.bs().btl_esc_flg && (gl.sys_save[sys::kBattleShortcuts] & 1) != 0)
    gl.bs().btl_short_cut_num += gl.bs().btl_chr_lv_ave - gl.bs().btl_emy_max_lv;
  else
    gl.bs().btl_short_cut_num = 0;

  // The monster combatants, paired with their work rows by group slot.
  l = -1;
  for (int w = 0; w < 4; ++w) {
    const int no = gl.bs().now_monster_group_tbl[static_cast<size_t>(w)];
    if (no < 0) continue;
    // Must advance before the cell test, so that l stays on the same work row as in the first
    // pass.
    ++l;
    int area = gl.bs().mon_set_area_tbl[static_cast<size_t>(l)];
    if (area < 0) continue;
    // A lone monster is put in the middle here as well, which also covers the fixed-cell battles;
    // size 8 keeps its area.
    if (gl.bs().monster_dat_tbl[static_cast<size_t>(l)][1] != 8 && w == 0 && k < 2) area = 9;
    // j counts the monsters already made, while l is the work row. They part as soon as one
    // monster has been left out.
    const int j = gl.bs().btl_chr_max - gl.bs().btl_ply_max;
    if (j >= kMonsterSlots) break;
    // A copy, so the changes to row[9] below do not reach the table.
    auto row = gl.bs().monster_dat_tbl[static_cast<size_t>(l)];
    const int model = row[0] < 0 ? -1 : (row[0] & 0xFF);
    std::array<int, 8> e{100, 100, 100, 100, 100, 100, 100, 100};
    if (model >= 0 && static_cast<size_t>(model) < MonsterTables::emy_nanido_per_tbl.size())
      for (size_t q = 0; q < 8; ++q) e[q] = MonsterTables::emy_nanido_per_tbl[static_cast<size_t>(model)][static_cast<size_t>(difficulty)][q];
    // 64 bits wide, because ten times the value multiplied by a percentage could overflow an int.
    // The results are capped before they are narrowed again.
    int64_t hp = row[6], en = row[7];
    if ((row[21] & 0x1) != 0) hp *= 10, en *= 10;
    int kf = BattleDataTables::game_lv_late[static_cast<size_t>(difficulty)];
    int size = row[1];
    const int slot = gl.bs().btl_ply_max + l;
    const int32_t f2 = gl.bs().btl_chr_flg2[static_cast<size_t>(slot)];
    if ((f2 & bcf2::kLarge) != 0) {
      // The large variant doubles HP, attack and the row[10] value, gives 135 percent on two
      // others, and drops the row[12] value to three quarters. Its energy rate becomes 200 in
      // place of the difficulty's.
      e[0] *= 2, e[1] *= 2, e[3] *= 2;
      e[2] = e[2] * 135 / 100, e[4] = e[4] * 135 / 100, e[5] = e[5] * 75 / 100;
      kf = 200;
      if (size == 0) size = 1;
    } else if ((f2 & bcf2::kSmall) != 0) {
      e[2] = e[2] * 75 / 100, e[4] = e[4] * 75 / 100, e[5] *= 2;
    }
    // Added after the variant's rate, so in these battles both count.
    if (special) kf += 8 * hv(gl, hensu::kArenaCourseNameRow + 1);
    if ((f2 & 0x8000000) != 0) row[9] = -1;
    // -1 is a marker and has to survive the percentage: at 100 it stays -1, but at 75 the
    // whole-number division would turn it into 0.
    if (row[9] == -1) e[2] = e[4] = 100;
    if (training_no(b)) {
      kf = 100;
      // A training monster listed with no HP gets a huge stock instead of starting defeated.
      if (hp == 0) hp = 9'999'999;
    }
    g.party.mon_zukan_set(gl, no, 1);
    const int hpv = static_cast<int>(std::min<int64_t>(hp * e[0] / 100, 99'999'999));
    const int env = static_cast<int>(std::min<int64_t>(en * kf / 100, 99'999'999));
    // The combatant's slot is the next free one: keep the flags the placement set.
    const int made = gl.bs().btl_chr_max;
    const int32_t keep2 = gl.bs().btl_chr_flg2[static_cast<size_t>(slot)];
    const auto keep_col = gl.bs().btl_chr_col[static_cast<size_t>(slot)];
    const auto keep_scale = gl.bs().btl_chr_scale[static_cast<size_t>(slot)];
    btl_chr_make(gl, 1, hpv, hpv, env, env, row[8] * e[1] / 100, row[8] * e[1] / 100, row[9] * e[2] / 100, 0,
                 row[10] * e[3] / 100, row[11] * e[4] / 100, row[12] * e[5] / 100, row[0], 0, 0, size, area, 0, row[21]);
    // Joined with OR, so flags set while the combatant was made are kept.
    gl.bs().btl_chr_flg2[static_cast<size_t>(made)] |= keep2;
    gl.bs().btl_chr_col[static_cast<size_t>(made)] = keep_col;
    gl.bs().btl_chr_scale[static_cast<size_t>(made)] = gl.bs().btl_chr_scale_kp[static_cast<size_t>(made)] = keep_scale;
    // Wipes the provisional slot, or its variant marks could pass to the next monster made there.
    if (made != slot) gl.bs().btl_chr_flg2[static_cast<size_t>(slot)] = 0;
    area_emy_idx_set(gl, area, made, row[1]);
    gl.bs().btl_emy_no[static_cast<size_t>(j)] = static_cast<int16_t>(no);
    // Moves the row down beside its combatant. j is never above l, so no row still to be read is
    // overwritten.
    if (j != l) {
      gl.bs().monster_dat_tbl[static_cast<size_t>(j)] = gl.bs().monster_dat_tbl[static_cast<size_t>(l)];
      gl.bs().btl_emy_lv[static_cast<size_t>(j)] = gl.bs().btl_emy_lv[static_cast<size_t>(l)];
      gl.bs().btl_mon_name[static_cast<size_t>(j)] = gl.bs().btl_mon_name[static_cast<size_t>(l)];
    }
    // The skill table number is stored one higher, so 0 can mean none.
    if (row[20] != 0) monster_skill_tbl_set(gl, j, row[20] - 1, 5);
    gl.bs().btl_mst_thk[static_cast<size_t>(j)] = static_cast<int16_t>(row[19]);
    // Target thinking: the first pair whose chance the draw falls under,
    // the row's last pair when none does.
    int8_t thk = 0;
    if (row[19] >= 0 && static_cast<size_t>(row[19]) < BattleDataTables::btl_mon_thk_tbl.size()) {
      const auto thk_row = BattleDataTables::btl_mon_thk_tbl[static_cast<size_t>(row[19])];
      const int t_no = thk_row.empty() ? 0 : thk_row[0];
      if (t_no >= 0 && static_cast<size_t>(t_no) < BattleDataTables::btl_mon_tag_thk_tbl.size()) {
        const auto T = BattleDataTables::btl_mon_tag_thk_tbl[static_cast<size_t>(t_no)];
        // Entries come in pairs of chance and result, and each pair makes its own draw. With 30,
        // 1, 100, 2 a first draw below 30 gives 1, and otherwise the second pair gives 2.
        for (size_t i = 1; i < T.size(); i += 2) {
          thk = T[i];
          if (static_cast<int>(core.srnd(gl) % 100) < T[i - 1]) break;
        }
      }
    }
    gl.bs().btl_mst_tag_thk[static_cast<size_t>(j)] = thk;
    gl.bs().btl_mst_zoku[static_cast<size_t>(j)] = static_cast<int8_t>(row[13]);
    jskill_chk(gl, made);
    ++gl.bs().btl_mst_max;
  }
  // The members' effect 50 values are added up and lower every monster. When that happens, rule
  // 1's raise below is given a wait of 24.
  int e50 = 0;
  for (int i = 0; i < gl.bs().btl_ply_max; ++i) e50 += std::max(0, soubi_kouka_chk(gl, i, 50));
  const int wait = (e50 != 0 && gl.bs().btl_chr_max > gl.bs().btl_ply_max) ? 24 : 0;
  if (e50 != 0)
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) para_all_down_set(gl, i, e50, 100, 0, 0);
  if (special && rule == 1)
    for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) para_all_up_set(gl, i, 25, wait);
  // Rule 4: the party stands mirrored, facing away.
  if (special && rule == 4)
    for (int i = 0; i < gl.bs().btl_ply_max && i < hensu::kPartyPlaces; ++i) {
      gl.bs().btl_chr_vector[static_cast<size_t>(i)] = 1;
      const auto& sc = gl.bs().btl_chr_scale[static_cast<size_t>(i)];
      g.render.M_postScale(hv(gl, hensu::kPartyOrder + i), -sc[0], sc[1], sc[2]);
    }
}

// Builds the first queue, then decides who opens the battle. The members' own adjustments come
// last, so that setting the queue does not undo them.
void Battle::btl_opening_set(GameLib& gl) {
  Core& core = g.core;
  gl.bs().btl_act_que_tbl[0] = 0;
  que_tbl_fset(gl, 0, 0, gl.bs().btl_chr_max);
  const int last = std::max(gl.bs().btl_chr_max - 1, 0);
  // The mean agility of the first and last in the queue gives everybody the same starting count:
  // 20 and 10 give 15, so 750. One random number per combatant is drawn and dropped, which still
  // moves the sequence on.
  gl.bs().btl_act_stn_time = static_cast<int16_t>(
      (gl.bs().btl_chr_agl[static_cast<size_t>(gl.bs().btl_act_que_tbl[0])] +
       gl.bs().btl_chr_agl[static_cast<size_t>(gl.bs().btl_act_que_tbl[static_cast<size_t>(last)])]) / 2);
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = gl.bs().btl_act_stn_time * 50;
    (void)core.srnd(gl);
  }
  const int roll = static_cast<int>(core.srnd(gl) % 100);
  // With these values no roll from 0 to 99 can match, so battles that do not qualify open
  // normally.
  int d = -200, band = 0;
  if (gl.bs().btl_esc_flg && !gl.bs().btl_retry_flg && gl.bs().btl_short_cut_num <= kShortcutSkip) {
    int e2 = 0;
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) e2 += std::max(0, soubi_kouka_chk(gl, i, 2));
    // Rolls 0 to 9 are normally pre-emptive and 10 and 11 an ambush. If the second draw falls
    // under the party's summed effect 2, the limit becomes roll + 1, which the roll is sure to be
    // under.
    d = static_cast<int>(core.srnd(gl) % 100) < e2 ? roll + 1 : 10;
    band = 2;
  }
  const bool ja = g.japan;
  // A retry does not roll again but repeats a pre-emptive opening. An ambush is not repeated, and
  // it also needs three or more members and no large variant.
  if ((gl.bs().btl_retry_flg && gl.bs().sensei_flg) || (!gl.bs().btl_retry_flg && roll < d)) {
    btl_que_tbl_set(gl, 1);
    btl_msg_log_set(gl, "", ja ? "先制攻撃！" : "Preemptive attack!", 20);
    gl.bs().sensei_flg = true;
  } else if (!gl.bs().btl_retry_flg && d <= roll && roll < d + band && !gl.bs().big_emy_flg && g.party.player_num_get(gl) >= 3) {
    btl_que_tbl_set(gl, 2);
    btl_msg_log_set(gl, "", ja ? "不意をつかれた！" : "Surprise attack!", 20);
    gl.bs().fuiuchi_flg = true;
  } else {
    btl_que_tbl_set(gl, 0);
  }
  act_tbl_copy(gl);
  for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
    // Effect 83 cancels the member's starting wait.
    if (soubi_kouka_chk(gl, i, 83) != 0) gl.bs().btl_act_que_time_cnt[static_cast<size_t>(i)] = 0;
    const int c = hv(gl, hensu::kPartyOrder + i);
    if ((gl.bs().btl_chr_stat[static_cast<size_t>(i)] & bst::kAilments) != 0 ||
        gl.bs().btl_chr_hp[static_cast<size_t>(i)] < gl.bs().btl_chr_hp_max[static_cast<size_t>(i)] / 5)
      btl_animation_req(gl, c, 7, 0.f, 0);
  }
}
