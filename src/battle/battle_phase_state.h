#pragma once
// The battle's phase names and action kinds: plain constants that the
// battle rules use and the menu's battle lists read (a state header, so the
// floors below the battle may include it).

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
