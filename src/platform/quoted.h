#pragma once
// Outside text (command-line arguments, paths, words read from a file) made
// safe to show in a one-line message.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// text in double quotes, on one line and short: quotes and backslashes are
// escaped, control characters (C0, DEL, C1), line and paragraph separators
// and bidirectional controls become \n, \r, \t, \xNN or \u{XXXX}, and bytes
// that are not UTF-8 become \xNN; other UTF-8 text is kept as it is. Text of
// more than max_chars characters is cut there and followed by `...` and its
// length in bytes: "abc"... (10485760 bytes).
std::string quoted(std::string_view text, size_t max_chars = 60);

}  // namespace plat
