#pragma once
// Message text, flow and window: a few helpers shared by their sources. The
// saved-array indexes they use are named in core/saved_index.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/saved_index.h"

struct GameLib;

namespace msg_text {
// Key bits of the key words.
inline constexpr int64_t kUp = 0x1, kDown = 0x8, kSoft1 = 0x100, kSoft2 = 0x200, kSelect = 0x400;
inline constexpr int64_t kAnyMove = 0x4C9;
// Reveal units per visible character.
inline constexpr int kUnits = 20;
// Draw-request bits of the message.
inline constexpr int kReqWindow = 0x8, kReqBustUps = 0x200, kReqPage = 0x400;
// Executor passes.
inline constexpr int kDrawOnly = 0xFFFD, kExecOnly = 0xFFFE, kDrawExec = 0xFFFF;

// Number of UTF-8 code points in s.
int u8_len(std::string_view s);
// The first n code points of s.
std::string u8_head(std::string_view s, int n);
}  // namespace msg_text
