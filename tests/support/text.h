#pragma once
// The code points of a UTF-8 text, for checks that look at characters.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/font.h"

inline std::u32string code_points(std::string_view s) {
  std::u32string out;
  for (size_t p = 0; p < s.size();) out.push_back(plat::utf8_next(s, p));
  return out;
}

// A small "sjis" table: printable ASCII mapped to itself, then the extra
// "CODE\tUTF16" lines given.
inline std::string ascii_sjis_table(std::string_view extra) {
  std::string tbl;
  char buf[32];
  for (int c = 0x20; c < 0x7F; ++c) {
    std::snprintf(buf, sizeof buf, "%X\t%X\n", c, c);
    tbl += buf;
  }
  tbl += extra;
  return tbl;
}
