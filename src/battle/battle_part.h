#pragma once
// The common base of the battle object's parts: each part is a group of
// rules in a header and sources of its own, and reaches the other parts and
// subsystems through the game object (g.battle, g.party, g.render, ...).
#include <array>
#include <cstdint>
#include <functional>
#include <span>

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

// Battle phases (values of GameLib::btl_pha).
namespace bpha {

inline constexpr int kStart = 0;          // battle start: work reset
inline constexpr int kTime = 1;           // the gauges fill until an actor is ready
inline constexpr int kTurn = 2;           // the actor's turn: command input or choice
inline constexpr int kAction = 4;         // an attack, item or skill plays
inline constexpr int kActionEnd = 5;      // action end and turn advance
inline constexpr int kTargetAlly = 6;     // choose a party member as target
inline constexpr int kTargetEnemy = 7;    // choose a monster as target
inline constexpr int kItemList = 8;
inline constexpr int kSkillList = 9;
inline constexpr int kEscape = 12;
inline constexpr int kLeave = 16;         // falls into kFade
inline constexpr int kFade = 17;
inline constexpr int kResultSetup = 18;   // falls into kResult
inline constexpr int kResult = 19;
inline constexpr int kTurnStart = 26;     // start-of-turn effects
inline constexpr int kVictory = 27;
inline constexpr int kDefeat = 28;
inline constexpr int kEventCheck = 29;    // monster events before the turn
inline constexpr int kEventRun = 30;
inline constexpr int kAfterEffects = 32;
inline constexpr int kStatusShow = 33;    // drained HP handed back
inline constexpr int kChart = 38;         // a tutorial chart is shown
inline constexpr int kRetreat = 49;       // the retreat question

}  // namespace bpha

// What a battle action is (GameLib::btl_com_dat) and what plays (btl_effect).
namespace bcom {

inline constexpr int kAttack = 1;
inline constexpr int kMagic = 2;
inline constexpr int kItem = 3;
inline constexpr int kTurnStart = 8;
inline constexpr int kArt = 9;

inline constexpr int kPlayPartyAttack = 13;
inline constexpr int kPlayItem = 14;
inline constexpr int kPlaySkill = 15;
inline constexpr int kPlayMonsterAttack = 20;
inline constexpr int kPlayFlight = 21;
inline constexpr int kPlaySpeech = 24;

}  // namespace bcom

// The combatant slots: party 0 .. btl_ply_max - 1, then the monsters; the
// cannon stands in slot 11 and is never counted in btl_chr_max.
inline constexpr int kBattleSlots = 12;
inline constexpr int kCannonSlot = 11;
inline constexpr int kMonsterSlots = 4;
