// Fuzz target: the Shift-JIS code table reader and the decoder. The first
// byte splits the input into a table text and a byte range to decode; the
// next two bytes choose the range's start and length, which may run past
// the buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/game_system.h"
#include "fuzz_support.h"
#include "game/gsys.h"
#include "script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::StartedGame game("ja");
  Script& s = game.t.g().script;
  if (size < 3) return 0;
  const size_t split = std::min<size_t>(size - 3, data[0] * 4u);
  const std::span<const uint8_t> rest(data + 3, size - 3);
  s.sjis_tbl_build(rest.first(split));
  const auto text = rest.subspan(split);
  const int start = data[1] - 16;
  const int len = data[2] * 2;
  (void)s.sjis_to_unicode(text, start, len);
  (void)s.sjis_to_unicode(text, 0, static_cast<int>(text.size()));
  return 0;
}
