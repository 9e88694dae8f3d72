#pragma once
// The bits of other_flg (battle_state.h): marks of the action and the turn
// that runs, cleared when the action ends.
#include <cstdint>

namespace othf {

inline constexpr int16_t kSkillWait = 0x4;       // the skill's extra waiting is requested
inline constexpr int16_t kCounter = 0x8;         // a counterattack is being resolved
inline constexpr int16_t kActorFell = 0x10;      // the actor fell: the turn is lost
inline constexpr int16_t kPursuit = 0x20;        // a pursuit attack follows the action
inline constexpr int16_t kTurnDamage = 0x40;     // the start-of-turn damage was applied
inline constexpr int16_t kCritical = 0x100;      // the hit is critical
inline constexpr int16_t kHitFlash = 0x200;      // a hit flash is pending
inline constexpr int16_t kAppeared = 0x400;      // a monster appeared (or was reborn) through the skill
inline constexpr int16_t kTurnRecovery = 0x1000; // the start-of-turn recovery was applied

}  // namespace othf
