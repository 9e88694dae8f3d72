/*
 * Renders arbitrary bytes as one double-quoted line. Each step decodes one UTF-8 sequence: visible
 * characters are copied through, quotes, backslashes and hidden characters are escaped, and a byte
 * that starts no well-formed sequence is shown in hex and skipped alone, so the scan always
 * advances.
 */
#include "platform/quoted.h"

#include <cstdint>
#include <cstdio>

namespace plat {
namespace {

// Length of the well-formed UTF-8 sequence at s[i] and its code point, or 0
// when the bytes there are not one.
size_t utf8_at(std::string_view s, size_t i, uint32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = b(i);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n = 0;
  uint8_t lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const uint8_t t = b(i + k);
    // Only the second byte has the narrowed range: E0 80 is refused because 80 is below A0. For C3
    // A9, cp goes from 3 to (3 << 6) | 0x29 = 0xE9.
    if (t < (k == 1 ? lo : 0x80) || t > (k == 1 ? hi : 0xBF)) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  return n;
}

// Controls, line separators and bidirectional marks, which could break the line or reorder the
// text around them.
bool hidden(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
         (cp >= 0x200E && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string quoted(std::string_view text, size_t max_chars) {
  std::string out = "\"";
  size_t chars = 0, i = 0;
  char buf[16];
  // An escape counts as one character, however long it prints.
  while (i < text.size() && chars < max_chars) {
    uint32_t cp = 0;
    const size_t n = utf8_at(text, i, cp);
    if (n == 0) {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(static_cast<uint8_t>(text[i])));
      out += buf;
      i += 1;
    } else {
      if (cp == '"' || cp == '\\') {
        out += '\\';
        out += static_cast<char>(cp);
      } else if (cp == '\n') {
        out += "\\n";
      } else if (cp == '\r') {
        out += "\\r";
      } else if (cp == '\t') {
        out += "\\t";
      } else if (hidden(cp)) {
        if (cp < 0x100)
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(cp));
        else
          std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(cp));
        out += buf;
      } else {
        out.append(text.substr(i, n));
      }
      i += n;
    }
    ++chars;
  }
  out += '"';
  // The size is the whole text's, not the remainder's: 300 ASCII bytes cut at 200 end in "... (300
  // bytes)".
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace plat
