#pragma once
// The script buffer's byte format. The saved-array indexes that the
// interpreter, the guarded writes and the notices use are named in
// core/saved_index.h.
#include <cstdint>

#include "core/saved_index.h"

namespace scrfmt {
inline constexpr int kBufferSize = 210240;
inline constexpr int kLabels = 200;
inline constexpr int kReturnDepth = 7;
inline constexpr uint8_t kMarker0 = 0xFF, kMarker1 = 0xFC;
inline constexpr bool is_ref(int b) { return b >= 0xFC && b <= 0xFE; }
}  // namespace scrfmt
