#pragma once
// The common base of the battle object's parts: each part is a group of
// rules in a header and sources of its own, and reaches the other parts and
// subsystems through the game object (g.battle, g.party, g.render, ...).
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "battle/battle_phase_state.h"
#include "tables/battle_data_tables.h"

class gameSystem;
struct GameLib;

class BattlePart {
 public:
  // The skill rows the battle rules read (the shipped table unless a test
  // hands in its own).
  std::span<const std::array<int16_t, 14>> skill_rows{BattleDataTables::skill_data_tbl};
  // Column c of a skill's row; 0 for a skill or column outside the rows.
  int skill_col(int skill, int c) const {
    if (skill < 0 || skill >= static_cast<int>(skill_rows.size()) || c < 0 || c >= 14) return 0;
    return skill_rows[static_cast<size_t>(skill)][static_cast<size_t>(c)];
  }
  // The equipment effects the battle rules read: the party's equipment
  // (soubi_kouka_chk) unless a test hands in its own.
  std::function<int(GameLib&, int idx, int code)> equip_effect;
  int soubi_kouka_chk(GameLib& gl, int idx, int code);

 protected:
  explicit BattlePart(gameSystem& game) : g(game) {}
  gameSystem& g;
};

// The battle phases' names (bpha) and the action kinds (bcom) are in
// battle_phase_state.h, where the menu's battle lists read them too.

// The combatant slots: party 0 .. btl_ply_max - 1, then the monsters; the
// cannon stands in slot 11 and is never counted in btl_chr_max.
inline constexpr int kBattleSlots = 12;
inline constexpr int kCannonSlot = 11;
inline constexpr int kMonsterSlots = 4;

// The training battle's number: the message parameter and the battle group
// it runs as (scr_hensu[kMessageGameParam], the same word as kBattleGroup)
// and the training monster's number (btl_emy_no).
inline constexpr int kTrainingBattle = 999;
inline constexpr bool training_no(int no) { return no == kTrainingBattle; }
