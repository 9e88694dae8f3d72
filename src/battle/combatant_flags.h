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
inline constexpr int32_t kLevelUpBanner = 0x40;    // the "Level up!" banner has landed
inline constexpr int32_t kSkillBanner = 0x400;     // the skill banner has landed
inline constexpr int32_t kCounterStance = 0x800;   // a stance: struck, it strikes back
inline constexpr int32_t kReflectMagic = 0x2000;   // reflects magic
inline constexpr int32_t kStaysTurned = 0x8000;    // a model turned away stays so when struck
inline constexpr int32_t kConfusionHolds = 0x10000;  // set with confusion: damage does not break it
inline constexpr int32_t kSleepHolds = 0x40000;    // set with sleep: damage does not break it
inline constexpr int32_t kParryStance = 0x100000;  // a stance: struck, it takes no damage and strikes back
inline constexpr int32_t kTinted = 0x800000;       // a tinted state whose colour the fall restores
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

inline constexpr int32_t kQuarterRevival = 0x1;     // a revival with a quarter of the HP is pending
inline constexpr int32_t kFloating = 0x4;           // floating
inline constexpr int32_t kFullRevival = 0x40;       // a full revival (with EN) is pending
inline constexpr int32_t kBerserk = 0x100;          // berserk: tinted, the fall restores its colour
inline constexpr int32_t kPendingMark = 0x200;      // cleared with bcf::kSkillPending when an action ends
inline constexpr int32_t kReflectSpells = 0x4000;   // a spell aimed at it returns
inline constexpr int32_t kTwoActions = 0x40000;     // acts twice a turn
inline constexpr int32_t kJoinedAttack = 0x80000;   // party members joined this attack
inline constexpr int32_t kGainsReversed = 0x100000; // a gain becomes a loss and a loss a gain
inline constexpr int32_t kCaught = 0x200000;        // caught in this battle
inline constexpr int32_t kLarge = 0x400000;         // the large variant of a monster
inline constexpr int32_t kSmall = 0x1000000;        // the small variant of a monster
inline constexpr int32_t kShrunk = 0x2000000;       // shrunk
inline constexpr int32_t kSureCritical = 0x20000000;  // every hit is critical
inline constexpr int32_t kMini = 0x40000000;        // shrunk: no guard, items or skills

}  // namespace bcf2

namespace bcf3 {

inline constexpr int32_t kNoStatuses = 0x1;        // no status can be set on it
inline constexpr int32_t kFullRevivalPending = 0x2;  // a full revival is pending
inline constexpr int32_t kFullRevivalMarker = 0x4;   // the full revival's marker
inline constexpr int32_t kHalfRevivalPending = 0x8;  // a half revival is pending
inline constexpr int32_t kHalfRevivalMarker = 0x10;  // the half revival's marker
inline constexpr int32_t kPursuitTarget = 0x20;     // the fallen target of a pursuit
inline constexpr int32_t kRevivedRestored = 0x80;  // a party member revived and restored by the action end
inline constexpr int32_t kNoLowering = 0x100;      // its statistics cannot be lowered
inline constexpr int32_t kRegenHp = 0x400;         // regains HP at the start of its turn
inline constexpr int32_t kRegenEn = 0x800;         // regains EN at the start of its turn
inline constexpr int32_t kGivenItem = 0x4000;      // a monster given the item it asked for
inline constexpr int32_t kNoHealing = 0x10000;     // excluded from healing and revival
inline constexpr int32_t kInMud = 0x40000;         // held in mud
inline constexpr int32_t kGuardPhysical = 0x100000;  // guards against physical hits
inline constexpr int32_t kExtraHit1 = 0x800000;    // one extra hit
inline constexpr int32_t kExtraHit2 = 0x1000000;   // two extra hits
inline constexpr int32_t kExtraHit3 = 0x2000000;   // three extra hits
inline constexpr int32_t kMudLinked = 0x4000000;   // linked to the combatant that holds it in mud
inline constexpr int32_t kCounterStance = 0x10000000;  // a stance: struck, it strikes back

}  // namespace bcf3

// The statuses of btl_chr_stat: the statistic changes in the low byte, the
// ailments above them. Status kind k (8..16) is the bit 1 << k.
namespace bst {

inline constexpr int32_t kSpdUp = 0x1;
inline constexpr int32_t kStrUp = 0x2;
inline constexpr int32_t kDefUp = 0x4;
inline constexpr int32_t kIntUp = 0x8;
inline constexpr int32_t kRaised = kSpdUp | kStrUp | kDefUp | kIntUp;
inline constexpr int32_t kSpdDown = 0x10;
inline constexpr int32_t kStrDown = 0x20;
inline constexpr int32_t kDefDown = 0x40;
inline constexpr int32_t kIntDown = 0x80;
inline constexpr int32_t kLowered = kSpdDown | kStrDown | kDefDown | kIntDown;
inline constexpr int32_t kLazy = 0x100;        // status 8: its blows lose a quarter
inline constexpr int32_t kPoison = 0x200;
inline constexpr int32_t kParalysis = 0x400;
inline constexpr int32_t kSleep = 0x800;
inline constexpr int32_t kFatigue = 0x1000;
inline constexpr int32_t kConfusion = 0x2000;
inline constexpr int32_t kFloating = 0x4000;
inline constexpr int32_t kSilence = 0x8000;
inline constexpr int32_t kFury = 0x10000;      // status 16: deals and takes 30 % more; it and status 8 cancel
inline constexpr int32_t kStatus18 = 0x40000;  // a status no skill of the tables sets; it still blocks skills
// Held still: no turn of its own.
inline constexpr int32_t kCannotAct = kParalysis | kSleep;
// The ailments that make a combatant look weak (everything but floating).
inline constexpr int32_t kAilments = kLazy | kPoison | kParalysis | kSleep | kFatigue | kConfusion | kSilence;

}  // namespace bst
