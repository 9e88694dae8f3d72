// Shift-JIS text: the code table built from the "sjis" resource and the
// decoder of a byte range of a buffer into UTF-8 text.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "script/script.h"

namespace {

bool is_separator(uint8_t b) { return b == 9 || b == 10 || b == 13; }

int hex_value(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A token as a hexadecimal number; false for a token that is not one.
bool parse_hex(std::string_view tok, uint32_t& out) {
  if (tok.empty() || tok.size() > 8) return false;
  uint32_t v = 0;
  for (unsigned char c : tok) {
    const int h = hex_value(c);
    if (h < 0) return false;
    v = v * 16 + static_cast<uint32_t>(h);
  }
  out = v;
  return true;
}

void append_utf8(std::string& s, char16_t c) {
  const uint32_t u = c;
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

int Script::sjis_tbl_build(std::span<const uint8_t> text) {
  uni.clear();
  // About one pair a line: the map's room made once, not grown pair by pair.
  uni.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), uint8_t{'\n'})) + 1);
  const std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
  std::string_view tok;
  bool have_code = false, code_bad = false;
  uint32_t code = 0;
  int bad = 0;
  // Every token fills one place of a pair, so a bad token drops its own
  // pair and the pairs after it stay aligned.
  const auto take = [&] {
    if (tok.empty()) return;
    uint32_t v = 0;
    const bool ok = parse_hex(tok, v) && v <= 0xFFFF;
    tok = {};
    if (!have_code) {
      code = v;
      code_bad = !ok;
      have_code = true;
      return;
    }
    have_code = false;
    if (!ok || code_bad) {
      ++bad;
      return;
    }
    // A code listed twice keeps its first character.
    uni.emplace(code, static_cast<char16_t>(v));
  };
  // A token is the run of bytes between separators, read in place.
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!is_separator(static_cast<uint8_t>(all[i]))) continue;
    tok = all.substr(start, i - start);
    take();
    start = i + 1;
  }
  tok = all.substr(std::min(start, all.size()));
  take();
  if (have_code) ++bad;  // an odd count of numbers: the last code has no character
  if (bad > 0)
    plat::log_once("sjis-table", "sjis: " + std::to_string(bad) + " entries of the code table are not code pairs");
  return static_cast<int>(uni.size());
}

void Script::sjis_tbl_set() {
  int len = 0;
  const std::vector<int8_t>& buf = g.core.sysFile.fread_buff(g.platform.resources(), "sjis", len, true);
  const auto* p = reinterpret_cast<const uint8_t*>(buf.data());
  sjis_tbl_build(std::span<const uint8_t>(p, static_cast<size_t>(std::max(0, len))));
}

std::string Script::sjis_to_unicode(std::span<const uint8_t> buf, int start, int length) {
  std::string out;
  if (start < 0 || length <= 0) return out;
  const int64_t n = static_cast<int64_t>(buf.size());
  for (int64_t i = 0; i < length; ++i) {
    const int64_t p = start + i;
    if (p >= n) break;
    const uint8_t b = buf[static_cast<size_t>(p)];
    uint32_t key = b;
    if (b >= 0x80 && !(b >= 0xA0 && b <= 0xDF)) {
      // A lead byte as the last byte of the range (or of the buffer)
      // would take its trail byte from beyond the range; it ends the text.
      if (i + 1 >= length || p + 1 >= n) break;
      key = b * 256u + buf[static_cast<size_t>(p) + 1];
      ++i;
    }
    if (const auto it = uni.find(key); it != uni.end()) append_utf8(out, it->second);
  }
  return out;
}

std::string Script::sjis_to_unicode(std::span<const int8_t> buf, int start, int length) {
  return sjis_to_unicode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(buf.data()), buf.size()), start,
                         length);
}
