#pragma once
// The bits of a field character's state word gchr_flg that the character
// record gives one meaning everywhere (0 is an empty slot); where a rule
// tests several, the names are joined with |. The bits whose meaning
// depends on the rule that sets them are named in that rule's file.
#include <cstdint>

namespace chrf {

// ---- gchr_flg
inline constexpr int32_t kExists = 0x1;          // the character exists
inline constexpr int32_t kNoThink = 0x2;         // the think step ends before the movement step
inline constexpr int32_t kRemoved = 0x10;        // removed: not alive
inline constexpr int32_t kHidden = 0x20;         // not drawn, not animated, ignored by hit tests
inline constexpr int32_t kFrozen = 0x40;         // the animation stands still
inline constexpr int32_t kKeepFacing = 0x80;     // does not turn towards a character that talks to it
inline constexpr int32_t kBlinks = 0x100;        // drawn only on odd frames
inline constexpr int32_t kAlwaysActive = 0x2000; // acts during a script lock, counts as visible
inline constexpr int32_t kNeedsHp = 0x4000;      // acts only while its hp is not 0
inline constexpr int32_t kBalloon = 0x200000;    // proximity balloon
inline constexpr int32_t kZoomAlpha = 0x400000;  // opacity follows the view zoom
inline constexpr int32_t kSpins = 0x800000;      // its facing steps round each drawn frame
inline constexpr int32_t kFastAnim = 0x1000000;  // the animation counter runs twice as fast
inline constexpr int32_t kBoxOpen = 0x20000000;  // the box is open
inline constexpr int32_t kNoShadow = 0x40000000; // no shadow is drawn

}  // namespace chrf
