#pragma once
// The bits of mnuFlg (menu_state.h): which menus are open.
#include <cstdint>

namespace mnuf {

inline constexpr int32_t kStackScreen = 0x10;       // a screen of the screen stack is active
inline constexpr int32_t kMainMenu = 0x20;          // the main menu is open
inline constexpr int32_t kCursorColour = 0x40;      // a menu has set the cursor colour
inline constexpr int32_t kItemUse = 0x80;           // the item use window
inline constexpr int32_t kSkillUse = 0x2000;        // the skill use window
inline constexpr int32_t kAskBox = 0x80000;         // a box a menu raised, whose cursor comes back after it
inline constexpr int32_t kSkillEquipAsk = 0x20000;  // the skill equipment screen's question
inline constexpr int32_t kTownList = 0x100000;      // the world map's town list
inline constexpr int32_t kDiscardQuestion = 0x8000000;  // the items screen's discard or release question
inline constexpr int32_t kOtherUse = 0x10000000;    // the main menu's other use window (with kItemUse)
inline constexpr int32_t kQuestionBox = 0x20000000; // a question or message box is open

}  // namespace mnuf
