// The two readers every parenthesised text code uses: the number reader
// (decimal, "0x" or "'" hexadecimal, with an optional fraction) and the
// name-and-numbers reader of named commands and conditions.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_lib.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

bool is_end(std::string_view end, char c) { return end.find(c) != std::string_view::npos; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// Every character adds a hexadecimal digit; kept to 32 bits.
int parse_hex(std::string_view t) {
  uint32_t v = 0;
  for (char c : t) v = (v << 4) | static_cast<uint32_t>(hex_digit(c));
  return static_cast<int>(v);
}

// A signed decimal integer; false for anything else (empty, letters). Values
// beyond 32 bits saturate.
bool parse_dec(std::string_view t, int& out) {
  size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    neg = t[i] == '-';
    ++i;
  }
  if (i >= t.size()) return false;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    if (v < 0x80000000LL) v = v * 10 + (t[i] - '0');
  }
  if (neg) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  out = static_cast<int>(v);
  return true;
}

// One number of the name-and-numbers reader: "0x" hexadecimal, else signed
// decimal, 0 when unreadable.
int cmd_number(std::string_view t) {
  if (t.size() >= 2 && t[0] == '0' && t[1] == 'x') return parse_hex(t.substr(2));
  int v = 0;
  return parse_dec(t, v) ? v : 0;
}

}  // namespace

int Script::str_num_get(GameLib& gl, const std::string& text, int index, std::string_view end, int def_ret) {
  size_t i = static_cast<size_t>(std::max(index, 0));
  if (i < text.size() && text[i] == '+') ++i;
  gl.ss().str_end_cod = 0;
  gl.ss().str_num_dec = 0;
  gl.ss().str_num_car = 10;
  bool hex = false;
  if (i < text.size() && text[i] == '\'') {
    hex = true;
    gl.ss().str_num_car = 16;
    ++i;
  }
  size_t e = i;
  while (e < text.size() && !is_end(end, text[e]) && text[e] != '.') ++e;
  if (e >= text.size()) return def_ret;
  std::string_view num(text.data() + i, e - i);
  if (num.size() >= 2 && num[0] == '0' && num[1] == 'x') {
    hex = true;
    num.remove_prefix(2);
  }
  const int radix = hex ? 16 : 10;
  int value = def_ret;
  if (hex) {
    value = parse_hex(num);
  } else if (!parse_dec(num, value)) {
    value = def_ret;
  }
  if (text[e] == '.') {
    // The fraction's digits follow up to the next terminator.
    size_t f = e + 1;
    size_t fe = f;
    while (fe < text.size() && !is_end(end, text[fe])) ++fe;
    if (fe >= text.size()) return def_ret;
    const std::string_view frac(text.data() + f, fe - f);
    int dec = 0;
    if (hex)
      dec = parse_hex(frac);
    else if (!parse_dec(frac, dec))
      dec = 0;
    gl.ss().str_num_dec = dec;
    int car = 1;
    for (size_t k = 0; k < frac.size() && car <= 100000000; ++k) car *= radix;
    gl.ss().str_num_car = car;
    e = fe;
  }
  gl.ss().str_num_idx = static_cast<int>(e + 1);
  gl.ss().str_end_cod = text[e];
  return value;
}

void Script::msg_cmd_get(GameLib& gl, const std::string& text, int index, std::string_view end) {
  gl.ss().str_end_cod = 0;
  gl.ss().msg_num_cnt = 0;
  size_t start = static_cast<size_t>(std::max(index, 0));
  bool named = false;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=') {
      if (named) return;  // the next command begins here
      gl.ss().msg_cmd_str = text.substr(start, i - start);
      named = true;
      start = i + 1;
      continue;
    }
    if (!is_end(end, c)) continue;
    const int v = cmd_number(std::string_view(text.data() + start, i - start));
    // Numbers beyond the array are read over and not stored.
    if (gl.ss().msg_num_cnt < static_cast<int>(gl.ss().msg_num.size())) {
      gl.ss().msg_num[static_cast<size_t>(gl.ss().msg_num_cnt)] = v;
      ++gl.ss().msg_num_cnt;
    }
    gl.ss().str_num_idx = static_cast<int>(i + 1);
    gl.ss().str_end_cod = c;
    if (c != ',') return;
    start = i + 1;
  }
  // The text ended without a terminator: nothing more to read.
  gl.ss().str_end_cod = 0;
  gl.ss().str_num_idx = static_cast<int>(text.size());
}
