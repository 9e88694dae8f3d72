#pragma once
// The code points of a UTF-8 text, for checks that look at characters.
#include <string>
#include <string_view>

#include "platform/font.h"

inline std::u32string code_points(std::string_view s) {
  std::u32string out;
  for (size_t p = 0; p < s.size();) out.push_back(plat::utf8_next(s, p));
  return out;
}
