/*
 * Sets up a battle without the game's entry screens and steps it frame by frame, logging one text
 * line for each frame. build() works in a fixed order: saved arrays, per-battle reset, fighters,
 * monsters, then the turn queue and gauges, since later steps read the slots and tables filled
 * earlier. frame() may choose the turn by script, then runs one dispatcher pass and appends
 * line(). A snapshot of random lane 0 ties these together: draws() replays the generator from it,
 * so two logs differ as soon as the rules consume a different number of rolls.
 */
#include "battle/battle_harness.h"

#include <algorithm>
#include <sstream>

#include "battle/battle_state.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "support/battle_stand_in.h"
#include "support/phase_pass.h"
#include "tables/tables.h"
#include "tools/monster_data_gen.h"

namespace {

// Saved values are 16 bits wide, so larger numbers such as HP do not go through here; build()
// splits them over a low and a high word with sint_set2.
int16_t& hv(GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(i)]; }

constexpr int kStandInItem = 0;   // a small HP heal
constexpr int kStandInSkill = 0;  // a magic attack on one monster

}  // namespace

// The fixture data has to be on disk and the resource root set before the game starts and the
// monster data is read. The lane snapshot comes last, so rolls spent on starting up are not
// counted by draws().
BattleHarness::BattleHarness(const std::string& lang) : t(lang) {
  mhtools::write_battle_fixture_monster_data(assets.str());
  t.platform.resources().set_root(assets.str());
  t.start();
  g().party.monster_data_all_read(gl());
  GameLib& L = gl();
  lane0_ = {L.srnd_x[0], L.srnd_y[0], L.srnd_z[0], L.srnd_w[0]};
}

void BattleHarness::build(const std::vector<int>& monsters, int opening, int btl_no) {
  GameLib& L = gl();
  Battle& B = b();
  Core& core = g().core;
  // All six places are emptied first, so a second build() with a smaller party leaves no member of
  // the former one in the order.
  for (int i = 0; i < 6; ++i) hv(L, hensu::kPartyOrder + i) = -1;
  for (size_t i = 0; i < party.size(); ++i) {
    const Member& m = party[i];
    hv(L, hensu::kPartyOrder + static_cast<int>(i)) = static_cast<int16_t>(m.chr);
    hv(L, hensu::kLevel + m.chr) = static_cast<int16_t>(m.lv);
    hv(L, hensu::kStatus + m.chr) = static_cast<int16_t>(m.stat);
    hv(L, hensu::kBattleRow + m.chr) = static_cast<int16_t>(m.row);
    hv(L, hensu::kEquipPlace0 + m.chr) = -1;
    core.sint_set2(L, L.scr_hensu, hensu::kHpLow + m.chr, hensu::kHpHigh + m.chr, m.hp);
  }
  core.sint_set(L, L.scr_hensu, hensu::kEnergyPool, energy);
  // Every tutorial chart counts as seen, so none stops the fight to wait
  // for a tap (the chart tests clear the flag of the chart they show).
  for (const auto& row : FeatureTables::chart_chk_tbl) L.scr_flg[static_cast<size_t>(row[0])] = 1;

  B.btl_init(L);
  // Set after the per-battle reset, so that the value chosen by the test is the one that stands.
  L.bs().btl_esc_flg = escapable;
  const int cap = g().party.get_energy_max(L);
  // At most four members become fighters, though every entry of party is written to the saved
  // arrays above.
  for (size_t i = 0; i < party.size() && i < 4; ++i) {
    const Member& m = party[i];
    // Members pass a negative id, -1 - chr, so character 0 gives -1 and character 1 gives -2,
    // while monsters pass the id from their data row. EN is one shared pool, so each member
    // receives the same maximum and the same current amount.
    B.btl_chr_make(L, 0, m.hp_max, m.hp, cap, energy, m.str, m.str, m.def, m.vit, m.mnd, m.mdef, m.agl, -1 - m.chr,
                   BattleDataTables::btl_ptn_start[static_cast<size_t>(m.chr)], m.stat, 1, static_cast<int>(i), m.lv, 0);
  }
  // The cannon's strength comes from the saved level of character 5, whether or not he is in the
  // party. It sits in slot 11, apart from the others, and is not counted in btl_chr_max.
  if (cannon) {
    const int s = BattleDataTables::taihou_str(hv(L, hensu::kLevel + 5));
    B.btl_chr_make(L, 2, 9'999'999, 9'999'999, 9'999, 9'999, s, s, 1, 1, 1, 1, 30, -1, -1, 0, 1, 0, 99, 0);
  }
  if (btl_no >= 0) {
    B.now_monster_set(L, btl_no);
  } else {
    // Unused entries stay -1 and are skipped by the placing loop, so an empty list builds a battle
    // without monsters.
    L.bs().now_monster_group_tbl.fill(-1);
    for (size_t i = 0; i < monsters.size() && i < 4; ++i) L.bs().now_monster_group_tbl[i] = static_cast<int16_t>(monsters[i]);
  }
  B.monster_set(L, btl_no >= 0 ? btl_no : 0, 0);
  // Places on the grid: the first free cell of lanes 1 and 0, front first.
  int made = 0;
  for (int16_t n : L.bs().now_monster_group_tbl) {
    if (n < 0) continue;
    const auto& row = L.bs().monster_dat_tbl[static_cast<size_t>(made)];
    const int size = row[1];
    int cell = -1;
    // The lane is c % 3. A monster of size 3 needs a lane 1 cell with the lane 0 cell beside it
    // free: if two small ones hold 1 and 0, it goes to 4, provided 3 is free.
    for (int c : {1, 0, 4, 3, 7, 6}) {
      if (L.bs().area_emy_idx_tbl[static_cast<size_t>(c)] != -1) continue;
      if (size == 3 && (c % 3 != 1 || L.bs().area_emy_idx_tbl[static_cast<size_t>(c - 1)] != -1)) continue;
      cell = c;
      break;
    }
    // With no fitting cell left, this monster and all after it are dropped; btl_mst_max then
    // counts only those placed.
    if (cell < 0) break;
    // Read before btl_chr_make, while the count still equals the index of the slot the new monster
    // will get.
    const int slot = L.bs().btl_chr_max;
    // Maximum and current HP both come from row[6], and both EN values from row[7], so a monster
    // starts with full HP and EN.
    B.btl_chr_make(L, 1, row[6], row[6], row[7], row[7], row[8], row[8], row[9], row[9], row[10], row[11], row[12],
                   row[0], 0, 0, size, 5 + cell, L.bs().btl_emy_lv[static_cast<size_t>(made)], row[21]);
    B.area_emy_idx_set(L, 5 + cell, slot, size);
    L.bs().btl_emy_no[static_cast<size_t>(made)] = n;
    L.bs().btl_mst_zoku[static_cast<size_t>(made)] = static_cast<int8_t>(row[13]);
    L.bs().mon_set_area_tbl[static_cast<size_t>(made)] = static_cast<int16_t>(5 + cell);
    // The thinking of the monster, as the entry sets it: its think row, its
    // skills and its target mode rolled from the row's target table.
    L.bs().btl_mst_thk[static_cast<size_t>(made)] = static_cast<int16_t>(row[19]);
    // row[20] counts from one, and zero or less means that no skill table is set.
    if (row[20] > 0) B.monster_skill_tbl_set(L, made, row[20] - 1, 5);
    // An empty think row falls back to target row 0. The roll of 0 to 99 takes one draw from lane
    // 0 for each monster placed, so the line-up affects the random state the battle starts with.
    L.bs().btl_mst_tag_thk[static_cast<size_t>(made)] = static_cast<int8_t>(
        BattleDataTables::chance_pick(BattleDataTables::mon_tag_thk_row(BattleDataTables::mon_thk_row(row[19]).empty()
                                                                             ? 0
                                                                             : BattleDataTables::mon_thk_row(row[19])[0]),
                                      static_cast<int>(core.srnd(L) % 100)));
    L.bs().tag_lock_idx[static_cast<size_t>(made)] = -1;
    ++made;
  }
  L.bs().btl_mst_max = static_cast<int16_t>(made);
  B.btl_brain_set(L);
  B.btl_mon_name_get(L);
  B.btl_chr_pos_set(L);
  L.bs().btl_act_que_tbl[0] = 0;
  B.que_tbl_fset(L, 0, 0, L.bs().btl_chr_max);
  // The time step is the mean agility of the first and last in the queue, and each gauge starts at
  // 50 steps: agilities 50 and 30 give a step of 40 and a gauge of 2000. The max keeps the index
  // at 0 when there are no fighters.
  const int last = std::max(L.bs().btl_chr_max - 1, 0);
  L.bs().btl_act_stn_time = static_cast<int16_t>(
      (L.bs().btl_chr_agl[static_cast<size_t>(L.bs().btl_act_que_tbl[0])] + L.bs().btl_chr_agl[static_cast<size_t>(L.bs().btl_act_que_tbl[static_cast<size_t>(last)])]) / 2);
  for (int s = 0; s < L.bs().btl_chr_max; ++s) L.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = L.bs().btl_act_stn_time * 50;
  // The opening is applied to the finished queue and gauges, so it has to follow both.
  B.btl_que_tbl_set(L, opening);
  B.act_tbl_copy(L);
  L.bs().btl_pha = bpha::kTime;
  L.gamPha = pha::kBattle;
  // Taken again here so that the rolls made while building are left out of the report's draw
  // counts.
  lane0_ = {L.srnd_x[0], L.srnd_y[0], L.srnd_z[0], L.srnd_w[0]};
  log_.clear();
  frame_no_ = 0;
}

// Each branch has to leave the battle in a state the next dispatcher pass can carry on from,
// because frame() runs that pass right after the choice.
void BattleHarness::command_stand_in() {
  GameLib& L = gl();
  Battle& B = b();
  const int actor = L.bs().btl_act_que_tbl[0];
  if (actor < 0 || actor >= kBattleSlots) return;
  if (actor < L.bs().btl_ply_max) {
    // One counter serves all members and moves only when varied is set. If two members alternate,
    // one gets attack and item while the other gets guard and skill.
    const int choice = varied ? member_turns_++ % 4 : 0;
    if (choice == 1) {  // guard
      B.def_action_set(L);
      B.ply_charge(L, actor, 10);
      L.bs().btl_pha = bpha::kActionEnd;
      return;
    }
    if (choice == 2) {  // a heal item on the member with the least HP
      // Starts from the actor and needs strictly less HP to switch, so ties keep the earlier pick
      // and the fallen are passed over.
      int t = actor;
      for (int i = 0; i < L.bs().btl_ply_max; ++i)
        if (L.bs().btl_chr_hp[static_cast<size_t>(i)] >= 1 && L.bs().btl_chr_hp[static_cast<size_t>(i)] < L.bs().btl_chr_hp[static_cast<size_t>(t)]) t = i;
      L.have_item_list[0] = kStandInItem;
      // The count is put back to 9 at each use, so the item cannot run out in a long fight.
      L.scr_flg[static_cast<size_t>(flg::kItemsOwned + kStandInItem)] = 9;
      L.itemIdx = 0;
      B.btl_item_use_dat_set(L, 0, 1, t);
      return;
    }
    if (choice == 3) {  // an attack skill, in the state its launch leaves
      const int tag = B.fast_area_tag_get(L, 1, 0, 0);
      L.bs().skillIdxSta = L.bs().k_skl_idx = kStandInSkill;
      L.bs().btl_com_dat = static_cast<int16_t>(B.btl_com_dat_get(kStandInSkill));
      L.bs().btl_effect = bcom::kPlaySkill;
      // The target table is cleared before it is filled, and Attack_Target is read from its first
      // entry only afterwards.
      B.btl_target_reset(L);
      B.skl_target_set_sub(L, tag, B.skill_col(kStandInSkill, BattleDataTables::SKL_TARGET), 1);
      L.bs().Attack_Target = L.bs().btl_tag_set_tbl[0];
      // No effect is playing and no animation time is left, so the action phase need not wait for
      // a picture before the skill lands.
      L.bs().battle_efe_idx = -1;
      L.bs().btlaniTime = 0;
      L.bs().btl_moji_flg = 0;
      L.bs().btl_pha = bpha::kAction;
      return;
    }
    stand_in::battle_turn(g());
    return;
  }
  stand_in::battle_turn(g());
}

void BattleHarness::frame() {
  // The choice comes before the pass, so the action begins within this same frame.
  if (stand_in && gl().bs().btl_pha == bpha::kTurn) command_stand_in();
  run_dispatch_pass(g(), {});
  ++frame_no_;
  log_ += line();
}

// Rewinds lane 0 to the snapshot and steps it until it meets the present state, then puts that
// state back, so counting does not disturb the battle. No draws gives 0; a state that is not
// reached gives the limit of 1,000,000.
long BattleHarness::draws() {
  GameLib& L = gl();
  const std::array<int64_t, 4> now{L.srnd_x[0], L.srnd_y[0], L.srnd_z[0], L.srnd_w[0]};
  L.srnd_x[0] = lane0_[0], L.srnd_y[0] = lane0_[1], L.srnd_z[0] = lane0_[2], L.srnd_w[0] = lane0_[3];
  long n = 0;
  while (n < 1'000'000 && std::array<int64_t, 4>{L.srnd_x[0], L.srnd_y[0], L.srnd_z[0], L.srnd_w[0]} != now) {
    (void)g().core.srnd(L);
    ++n;
  }
  L.srnd_x[0] = now[0], L.srnd_y[0] = now[1], L.srnd_z[0] = now[2], L.srnd_w[0] = now[3];
  return n;
}

std::string BattleHarness::line() {
  GameLib& L = gl();
  std::ostringstream o;
  o << "f" << frame_no_ << " pha " << L.bs().btl_pha << " game " << L.gamPha << " ready " << int{L.bs().act_chr_flg} << " q";
  // Only as many queue entries as there are fighters still standing are printed, at most 12.
  const int n = std::clamp(L.bs().btl_chr_max - L.bs().btl_chr_death, 0, 12);
  for (int p = 0; p < n; ++p) o << ' ' << L.bs().btl_act_que_tbl[static_cast<size_t>(p)];
  o << " t";
  for (int s = 0; s < L.bs().btl_chr_max; ++s) o << ' ' << L.bs().btl_act_que_time_cnt[static_cast<size_t>(s)];
  o << " hp";
  for (int s = 0; s < L.bs().btl_chr_max; ++s)
    o << ' ' << L.bs().btl_chr_hp[static_cast<size_t>(s)] << '/' << L.bs().btl_chr_hp_write[static_cast<size_t>(s)];
  o << " en " << g().core.sint_get(L, L.scr_hensu, hensu::kEnergyPool) << '/' << L.btl_energy_write;
  int rows = 0;
  // A pending row counts only when both its first and fourth values differ from -1.
  for (int r = 0; r < L.bs().dam_req_idx_max; ++r)
    if (L.bs().req_dam_tbl[static_cast<size_t>(r)][0] != -1 && L.bs().req_dam_tbl[static_cast<size_t>(r)][3] != -1) ++rows;
  int slots = 0;
  for (int16_t e : g().shared_data.efe_buff_data_efe_no)
    if (e != -1) ++slots;
  o << " rows " << rows << " slots " << slots << " draws " << draws() << '\n';
  return o.str();
}
