#pragma once
// The bits of btl_chr_flg (battle_state.h) that several rules share, one a
// combatant. The bits one rule alone sets and tests are named in its file.
#include <cstdint>

namespace bcf {

inline constexpr int32_t kGuard = 0x1;             // guarding
inline constexpr int32_t kAttacking = 0x2;         // attacking
inline constexpr int32_t kSkillPending = 0x4;      // a skill launches at the combatant's next turn
inline constexpr int32_t kEscaped = 0x8;           // escaped
inline constexpr int32_t kEscapeFailed = 0x10;     // the escape failed
inline constexpr int32_t kFalling = 0x20;          // falling
inline constexpr int32_t kLeaving = 0x20000;       // leaving the battle
inline constexpr int32_t kOut = 0x80000;           // out of the battle
inline constexpr int32_t kHidden = 0x1000000;      // hidden: cannot be targeted
inline constexpr int32_t kRevival = 0x2000000;     // the revival marker
inline constexpr int32_t kFainting = 0x4000000;    // the fainting countdown runs
inline constexpr int32_t kNoFallenPose = 0x8000000;  // no fallen pose
inline constexpr int32_t kUsingItem = 0x10000000;  // using an item

}  // namespace bcf

// The bits of btl_chr_flg2 and btl_chr_flg3 that several rules share.
namespace bcf2 {

inline constexpr int32_t kPendingMark = 0x200;      // cleared with bcf::kSkillPending when an action ends
inline constexpr int32_t kTwoActions = 0x40000;     // acts twice a turn
inline constexpr int32_t kShrunk = 0x2000000;       // shrunk
inline constexpr int32_t kSureCritical = 0x20000000;  // every hit is critical

}  // namespace bcf2

namespace bcf3 {

inline constexpr int32_t kRevivedRestored = 0x80;  // a party member revived and restored by the action end
inline constexpr int32_t kNoHealing = 0x10000;     // excluded from healing and revival

}  // namespace bcf3
