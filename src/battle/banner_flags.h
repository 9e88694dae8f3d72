#pragma once
// The bits of btl_moji_flg (battle_state.h): which banner or status message
// of the battle log the presentation shows.
#include <cstdint>

namespace mojf {

inline constexpr int32_t kCallFailed = 0x1;       // a call brought no one ("However, it didn't come")
inline constexpr int32_t kAppeared = 0x2;         // a monster appeared
inline constexpr int32_t kPreemptive = 0x4;       // the party acts first
inline constexpr int32_t kSurprise = 0x8;         // the monsters act first
inline constexpr int32_t kSkillWait = 0x80;       // the skill's wait banner counts down
inline constexpr int32_t kResult = 0x100;         // the result's text
inline constexpr int32_t kTargetName = 0x200;     // the chosen target's name
inline constexpr int32_t kMonsterSpeech = 0x400;  // a monster speaks
inline constexpr int32_t kNamedAction = 0x800;    // the action's name plays before it
inline constexpr int32_t kAnyKeyEnds = 0x2000;    // a banner that any released key ends
inline constexpr int32_t kStealReport = 0x20000;  // the steal report shows
inline constexpr int32_t kAutoCleared = 0x400000; // cleared with the target's name when automatic play changes
inline constexpr int32_t kNoEscape = 0x1000000;   // "Can't back out now!"
inline constexpr int32_t kCaptureReport = 0x2000000;  // the capture report waits for the log

}  // namespace mojf
