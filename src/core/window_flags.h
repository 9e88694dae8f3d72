#pragma once
// The bits of sys_window_flg (SHARED_DATA): which system windows are up this
// frame; the frame keys read them to decide whether the field's keys work.
#include <cstdint>

namespace winf {

inline constexpr int32_t kMsgWindow = 0x1;    // the message window is shown
inline constexpr int32_t kMsgEffect = 0x2;    // a message's screen effect has run
inline constexpr int32_t kTitleMenu = 0x4;    // the title's menu is up
inline constexpr int32_t kFieldKeys = 0x10;   // the field takes the keys (set each field frame, cleared by the menu key)
inline constexpr int32_t kTopWindow = 0x20;   // a choice, top or system window is up
inline constexpr int32_t kScriptLock = 0x100; // an event script holds the field (Scr_lock_chk)

// The groups the frame keys and the field's HUD test. Bits 0x8, 0x80 and
// 0x200 are tested and cleared with the others; no window of this game sets
// them.
inline constexpr int32_t kKeyWaitReset = kMsgWindow | kTopWindow | 0x200;  // a window that ends the key wait at once
inline constexpr int32_t kKeyWindows = kMsgWindow | kMsgEffect | kTitleMenu | 0x8 | kTopWindow;  // windows that hold the frame keys
inline constexpr int32_t kFrameBits = kMsgWindow | kFieldKeys | 0x80 | kScriptLock | 0x200;  // cleared at each frame's end
static_assert(kKeyWaitReset == 0x221 && kKeyWindows == 0x2F && kFrameBits == 0x391);

}  // namespace winf
