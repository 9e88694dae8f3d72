#pragma once
// The bits of cptDrw (core_state.h), the frame's draw requests to the
// overlay compositor: each asks for one layer in this frame, and a request
// that no one renews is not drawn in the next.
#include <cstdint>

namespace cpt {

inline constexpr int32_t kNone = 0x1;            // a message window's empty frame
inline constexpr int32_t kBattlePanel = 0x2;     // the battle's panel
inline constexpr int32_t kBattleList = 0x4;      // the battle's item or skill list window
inline constexpr int32_t kMsgWindow = 0x8;       // the message frame
inline constexpr int32_t kStackTop = 0x10;       // the open screen on top of the stack
inline constexpr int32_t kMainMenu = 0x20;       // the main menu
inline constexpr int32_t kCursorColour = 0x40;   // a menu's cursor colour
inline constexpr int32_t kItemUse = 0x80;        // the item use window
inline constexpr int32_t kBustUps = 0x200;       // the bust-up portraits
inline constexpr int32_t kScriptMsg = 0x400;     // the message text and its execute-only text-code pass
inline constexpr int32_t kBattleResult = 0x800;  // the battle's result window
inline constexpr int32_t kShop = 0x1000;         // the shop window (and its quest-board mode)
inline constexpr int32_t kSkillUse = 0x2000;     // the skill use window
inline constexpr int32_t kCockpit = 0x4000;      // the battle's command cockpit and status panels
inline constexpr int32_t kNameInput = 0x10000;   // the name input
inline constexpr int32_t kAskBox = 0x80000;     // a menu's question box (the menu's own bit, carried over)
inline constexpr int32_t kCrafting = 0x1000000;  // the crafting screen
inline constexpr int32_t kPointShop = 0x4000000; // the point shop (and the review link)

}  // namespace cpt
