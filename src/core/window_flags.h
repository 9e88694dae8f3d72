#pragma once
// The bits of sys_window_flg (SHARED_DATA): which system windows are up this
// frame; the frame keys read them to decide whether the field's keys work.
#include <cstdint>

namespace winf {

inline constexpr int32_t kMsgWindow = 0x1;    // the message window is shown
inline constexpr int32_t kMsgEffect = 0x2;    // a message's screen effect has run
inline constexpr int32_t kFieldKeys = 0x10;   // the field takes the keys (set each field frame, cleared by the menu key)
inline constexpr int32_t kTopWindow = 0x20;   // a choice, top or system window is up
inline constexpr int32_t kScriptLock = 0x100; // an event script holds the field (Scr_lock_chk)

}  // namespace winf
