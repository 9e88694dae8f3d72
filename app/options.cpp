#include "options.h"

#include <charconv>
#include <limits>

#include "platform/quoted.h"

using plat::quoted;

namespace {
// A plain decimal number: digits, with a leading '-' when lo is negative;
// no sign '+', no spaces, no other base.
bool parse_decimal(const std::string& s, long long lo, long long hi, long long& out) {
  const size_t first = (!s.empty() && s[0] == '-' && lo < 0) ? 1 : 0;
  if (s.size() == first) return false;
  for (size_t i = first; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

const char* usage_text() {
  return "usage: murok-hunters [--assets DIR] [--data DIR] [--headless] [--unpaced] [--frames N]\n"
         "                     [--screenshot FILE] [--seed N] [--lang ja|en] [--dump FILE] [--input FILE]\n";
}

std::optional<HostOptions> parse_options(const std::vector<std::string>& args, std::string& error) {
  HostOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--unpaced") {
      o.unpaced = true;
    } else if (a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (a == "--data") {
      if (!value(o.data)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dump)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.input)) return std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      if (!parse_decimal(v, 1, std::numeric_limits<long>::max(), n)) {
        error = "--frames needs a whole number of frames above 0, not " + quoted(v);
        return std::nullopt;
      }
      o.frames = static_cast<long>(n);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      if (!parse_decimal(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max(), n)) {
        error = "--seed needs a 32-bit whole number, not " + quoted(v);
        return std::nullopt;
      }
      o.seed = static_cast<int32_t>(static_cast<uint32_t>(n));
    } else if (a == "--lang") {
      if (!value(v)) return std::nullopt;
      if (v != "ja" && v != "en") {
        error = "--lang must be ja or en, not " + quoted(v);
        return std::nullopt;
      }
      o.lang = v;
    } else {
      error = "unknown option " + quoted(a);
      return std::nullopt;
    }
  }
  return o;
}
