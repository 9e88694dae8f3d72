// Numeric helpers: little-endian bytes, fixed point, sines of whole degrees,
// arctangents and directions, square roots and fixed-width number text.
//
// Scales: 16.16 (65536 = 1.0) for sines, fixmul and fixdiv; 1/4096 for
// tangents, radians, fix_mul and fix_div; 5 fraction bits for mulFX.
// Arithmetic wraps at the stated widths and divisions truncate toward zero;
// the wrapping is done on unsigned values so that it is well defined here.
#include <cmath>
#include <numbers>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "platform/log.h"

namespace {

int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int32_t add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
int32_t neg32(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// Truncating division that gives the wrapped quotient for MIN / -1.
int32_t div32(int32_t a, int32_t b) { return b == -1 ? neg32(a) : a / b; }
int64_t add64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
int64_t sub64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }
int64_t mul64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); }

bool bytes_ok(const char* op, size_t size, int idx, int siz) {
  const int64_t first = idx, last = int64_t{idx} + siz - 1;
  if (first >= 0 && last < static_cast<int64_t>(size)) return true;
  plat::log_once(std::string("packed-index:") + op,
                 std::string(op) + ": bytes " + std::to_string(first) + ".." + std::to_string(last) +
                     " outside an array of " + std::to_string(size) + "; call ignored");
  return false;
}

// Number of characters (code points) of a UTF-8 text.
size_t text_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// ---- little-endian bytes

// Byte idx+i = bits 8i..8i+7 of dat; bytes past the fourth repeat its sign.
void Core::bdat_set(std::span<int8_t> bdat, int idx, int32_t dat, int siz) {
  if (siz <= 0 || !bytes_ok("bdat_set", bdat.size(), idx, siz)) return;
  for (int i = 0; i < siz; ++i) {
    const int64_t bits = int64_t{dat} >> (i < 8 ? 8 * i : 63);
    bdat[static_cast<size_t>(idx + i)] = static_cast<int8_t>(static_cast<uint8_t>(bits & 0xFF));
  }
}

// Built from the highest byte down in 32 bits, so with four bytes the top
// byte's bit 7 is the sign, and with more only the lowest four count.
int32_t Core::bdat_get(std::span<const int8_t> bdat, int idx, int siz) {
  if (siz <= 0 || !bytes_ok("bdat_get", bdat.size(), idx, siz)) return 0;
  uint32_t r = 0;
  for (int i = siz - 1; i >= 0; --i) r = (r << 8) | static_cast<uint8_t>(bdat[static_cast<size_t>(idx + i)]);
  return static_cast<int32_t>(r);
}

// ---- absolute values and fixed point

// The most negative number has no positive twin and is returned as it is.
int32_t Core::abs(int32_t num) { return num < 0 ? neg32(num) : num; }
int32_t Core::j_abs(int32_t num) { return abs(num); }
float Core::absf(float num) { return std::fabs(num); }

// 16.16: the 64-bit product shifted right by 16, then its low 32 bits.
int32_t Core::fixmul(int64_t x, int64_t y) { return wrap32(mul64(x, y) >> 16); }

int32_t Core::fixdiv(int64_t x, int64_t y) {
  if (y == 0) return 0;
  const int64_t n = mul64(x, 65536);
  if (y == -1) return wrap32(sub64(0, n));
  return wrap32(n / y);
}

// 1/4096: the product is taken in 64 bits, the dividend of fix_div in 32.
int32_t Core::fix_mul(int32_t x, int32_t y) { return wrap32(int64_t{x} * y / 4096); }

int32_t Core::fix_div(int32_t x, int32_t y) {
  if (y == 0) return 0;
  return div32(mul32(x, 4096), y);
}

// A speed times a 16.16 sine, in 5 fraction bits: B's whole part and its low
// byte are multiplied separately. Kept bit for bit: field movement depends on
// its rounding.
int16_t Core::mulFX(int32_t a1w, int32_t a2w) {
  const int32_t a = mul32(a1w, 8);
  const int32_t b = mul32(a2w, 8);
  const int32_t p = (b > -256 && b < 0) ? neg32(a) : mul32(b / 256, a);
  const int32_t q = mul32(b & 0xF8, a / 16) / 16;
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(add32(p, q) / 8) & 0xFFFF));
}

// ---- sines of whole degrees

std::array<int32_t, 91> Core::make_sin90_tbl() {
  std::array<int32_t, 91> t{};
  for (int d = 0; d <= 90; ++d)
    t[static_cast<size_t>(d)] = static_cast<int32_t>(std::sin(d * std::numbers::pi / 180.0) * 65536.0);
  return t;
}

// Angles are expected in -360..719 (one wrap). Anything further would index
// outside the quarter table; that is logged and gives 0.
int32_t Core::sin_get(int32_t ang) const {
  int64_t a = ang;
  if (a < 0)
    a += 360;
  else if (a >= 360)
    a -= 360;
  int32_t sign = 1;
  int64_t b = a;
  if (a >= 181) {
    b = a - 180;
    sign = -1;
  }
  if (b > 90) b = 180 - b;
  if (b < 0 || b > 90) {
    plat::log_once("table-index:sin_get", "sin_get: angle " + std::to_string(ang) + " outside -360..719; gave 0");
    return 0;
  }
  return sign * sin90_tbl[static_cast<size_t>(b)];
}

int32_t Core::cos_get(int32_t ang) const {
  const int32_t a = sub32(90, ang);
  return sin_get(a >= 0 ? a : sub32(450, ang));
}

// ---- arctangents and directions

// Arctangent of a tangent in 1/4096, as an angle in 1/4096 radians. Tangents
// beyond +-1 are inverted first (atan t = pi/2 - atan 1/t), then the continued
// fraction t / (1 + t^2/(3 + 4t^2/(5 + 9t^2/7))) is evaluated from the inside.
int32_t Core::_atan(int32_t t) {
  int flag = 0;
  int32_t u = t;
  if (u > 4096) {
    flag = 1;
    u = 16777216 / u;
  } else if (u < -4096) {
    flag = -1;
    u = 16777216 / u;
  }
  int64_t c = 0;
  for (int32_t n : {3 * 4096, 2 * 4096, 1 * 4096}) {
    const int64_t d = fix_mul(fix_mul(fix_mul(n, n), u), u);
    const int64_t e = fix_mul(8192, n);
    c = d * 4096 / (c + e + 4096);
  }
  const auto r = static_cast<int32_t>(int64_t{u} * 4096 / (c + 4096));
  if (flag == 1) return 6433 - r;
  if (flag == -1) return -6433 - r;
  return r;
}

// Angle of the vector (x, y) in 1/4096 radians, -12867..12867.
int32_t Core::_atan2(int32_t y, int32_t x) {
  if (x == 0) {
    if (y == 0) return 0;
    return y > 0 ? 6433 : -6433;
  }
  if (x < 0 && y == 0) return 12867;
  const int64_t q = mul64(y, 4096) / x;  // x is neither 0 nor able to overflow this
  if (y > 0 && x > 0) return _atan(wrap32(q));
  if (y > 0 && x < 0) return add32(_atan(wrap32(q)), 12867);
  const int32_t a = _atan(neg32(wrap32(q)));
  return (x < 0 && y < 0) ? sub32(-12867, a) : neg32(a);
}

// Direction from the first point to the second in 4096 steps per turn;
// with y growing downward the steps run clockwise: 0 right, 1024 down.
int32_t Core::search_deg4096(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int32_t c = _atan2(mul32(sub32(y2, y1), 10), mul32(sub32(x2, x1), 10));
  if (c < 0) c += 2 * search_fixpi;
  const int32_t r = (c * 100 + (search_fixpi * 100) / 4096) / ((search_fixpi * 100) / 2048);
  return r > 4095 ? 4095 : r;
}

// Direction from the first point to the second in whole degrees, counter-
// clockwise on the screen: 0 right, 90 up, 180 left, 270 down. The angle is
// found from its sine by searching the quarter table upward.
int16_t Core::sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  const int64_t dx = int64_t{x1} - x2, dy = int64_t{y1} - y2;
  const int64_t r = add64(mul64(dx, dx), mul64(dy, dy));
  if (r == 0) return 0;
  const int32_t e = get_sqrt(r);
  if (e == 0) return 0;  // only for sums that wrapped; no pair of screen points gets here
  const int64_t f = (dy < 0 ? -dy : dy) * 65535 / e;
  int g = 0;
  while (g < 90 && sin90_tbl[static_cast<size_t>(g)] < f) ++g;
  int deg;
  if (y2 < y1)
    deg = x1 < x2 ? g : 180 - g;
  else
    deg = x2 < x1 ? 180 + g : 360 - g;
  return static_cast<int16_t>(deg == 360 ? 0 : deg);
}

// ---- square roots and distances

// Newton's iteration on integers; for every r >= 0 it gives floor(sqrt r).
// Values below 2 (and negative ones) come back unchanged.
int32_t Core::get_sqrt(int64_t r) {
  const int64_t r1 = sub64(r, 1);
  if (r1 < 1) return wrap32(r);
  int64_t a = r;
  for (;;) {
    const int64_t h = add64(a, r1 / a) / 2;
    if (h >= a) return wrap32(h);
    a = h;
  }
}

int32_t Core::get_sqrt(GameLib&, int64_t r) { return get_sqrt(r); }

// Half the sum of the axis distances: a cheap stand-in for the distance.
int32_t Core::sub_dis_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return add32(abs(sub32(x2, x1)), abs(sub32(y2, y1))) / 2;
}

int32_t Core::sub_dis_get_light(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return sub_dis_get(x1, y1, x2, y2); }

int32_t Core::math_log(int32_t dat) {
  int32_t n = 0;
  while (dat > 1) {
    dat /= 2;
    ++n;
  }
  return n;
}

float Core::toRadians(float f) { return static_cast<float>(static_cast<double>(f) * std::numbers::pi / 180.0); }

// ---- fixed-width text

// k is the width, taken modulo 10 for widths of 10 and more. Non-negative
// numbers get leading zeros to k digits by adding 10^k (in 64 bits, so a
// large number cannot wrap) and dropping the first digit; negative ones get "-" and leading zeros to k-1 digits. Widths of 10
// and more then pad in front with spaces to k characters.
std::string Core::NumKeta(int32_t num, int keta) {
  const int k = keta < 10 ? keta : keta % 10;
  std::string s;
  if (k == 0 && keta < 10) return std::to_string(num);
  if (num >= 0) {
    if (k >= 1 && k < static_cast<int>(num_keta_tbl.size())) {
      s = std::to_string(int64_t{num} + num_keta_tbl[static_cast<size_t>(k)]).substr(1);
    } else {
      s = std::to_string(num);
      if (k > 0 && static_cast<int>(s.size()) < k) s.insert(0, static_cast<size_t>(k) - s.size(), '0');
    }
  } else {
    std::string mag = std::to_string(-int64_t{num});
    if (k >= 2 && static_cast<int>(mag.size()) < k - 1) mag.insert(0, static_cast<size_t>(k - 1) - mag.size(), '0');
    s = "-" + mag;
  }
  if (keta >= 10 && static_cast<int>(s.size()) < k) s.insert(0, static_cast<size_t>(k) - s.size(), ' ');
  return s;
}

// Pads a text shorter than k characters with spaces: in front (right
// aligned) for widths below 10, behind (left aligned) for 10 and more.
std::string Core::StrKeta(const std::string& str, int keta) const {
  const int k = keta < 10 ? keta : keta % 10;
  const size_t len = text_length(str);
  if (k <= 0 || len >= static_cast<size_t>(k)) return str;
  std::string pad;
  for (size_t n = static_cast<size_t>(k) - len; n > 0;) {
    const size_t take = n < nums.size() ? n : nums.size();
    pad += nums.substr(0, take);
    n -= take;
  }
  return keta < 10 ? pad + str : str + pad;
}
