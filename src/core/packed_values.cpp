// Values wider than 16 bits and bit strings kept inside the saved arrays, and
// the play-time clock.
//
// A wide value is split into 16-bit words, least significant first, each word
// stored as the signed element with the same bit pattern. The words are either
// adjacent or at indexes given one by one (a value's high word may live in a
// later block than its low word). Reads take the low words unsigned; the 32-
// and 64-bit forms take the top word signed, the 48-bit form keeps it unsigned
// so a 48-bit value never reads negative. Adds wrap at the form's width and
// never clamp: counters apply their caps before they store.
//
// Indexes come from saved records and resources, so an index outside the
// array is not trusted: the call does nothing (a read gives 0) and the first
// such call of each operation is logged. An add checks every index before it
// writes any word, so a failing add leaves the array as it was.
#include <initializer_list>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"

namespace {

// Indexes are widened before any arithmetic on them (idx + 1 of a huge idx).
bool indexes_ok(const char* op, size_t size, std::initializer_list<int64_t> idxs) {
  for (int64_t i : idxs) {
    if (i < 0 || i >= static_cast<int64_t>(size)) {
      plat::log_once(std::string("packed-index:") + op,
                     std::string(op) + ": index " + std::to_string(i) + " outside an array of " +
                         std::to_string(size) + "; call ignored");
      return false;
    }
  }
  return true;
}

uint64_t word(std::span<const int16_t> sdat, int64_t i) { return static_cast<uint16_t>(sdat[static_cast<size_t>(i)]); }

void put_word(std::span<int16_t> sdat, int64_t i, uint64_t v) {
  sdat[static_cast<size_t>(i)] = static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

int32_t compose32(std::span<const int16_t> sdat, int64_t lo, int64_t hi) {
  return static_cast<int32_t>(static_cast<uint32_t>(word(sdat, lo) | (word(sdat, hi) << 16)));
}

int64_t compose48(std::span<const int16_t> sdat, int64_t i0, int64_t i1, int64_t i2) {
  return static_cast<int64_t>(word(sdat, i0) | (word(sdat, i1) << 16) | (word(sdat, i2) << 32));
}

int64_t compose64(std::span<const int16_t> sdat, int64_t i0, int64_t i1, int64_t i2, int64_t i3) {
  return static_cast<int64_t>(word(sdat, i0) | (word(sdat, i1) << 16) | (word(sdat, i2) << 32) |
                              (word(sdat, i3) << 48));
}

void store32(std::span<int16_t> sdat, int64_t lo, int64_t hi, uint32_t v) {
  put_word(sdat, lo, v);
  put_word(sdat, hi, v >> 16);
}

void store48(std::span<int16_t> sdat, int64_t i0, int64_t i1, int64_t i2, uint64_t v) {
  put_word(sdat, i0, v);
  put_word(sdat, i1, v >> 16);
  put_word(sdat, i2, v >> 32);
}

void store64(std::span<int16_t> sdat, int64_t i0, int64_t i1, int64_t i2, int64_t i3, uint64_t v) {
  store48(sdat, i0, i1, i2, v);
  put_word(sdat, i3, v >> 48);
}

int32_t sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int64_t sub64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }

// Bit strings: the element holding bit `bit` and the bit's position in it.
// A negative position (a negative bit number, or bit 0 where bits count
// from 1) has no meaning and is treated like an index outside the array.
struct BitPlace {
  int64_t elem;
  int pos;
};

bool byte_place(const char* op, size_t size, int64_t idx, int bit, BitPlace& out) {
  if (bit < 0) return indexes_ok(op, size, {-1});
  out = {idx + bit / 8, bit % 8};
  return indexes_ok(op, size, {out.elem});
}

void set_byte_bit(std::span<int8_t> sdat, BitPlace p, int set) {
  auto b = static_cast<uint8_t>(sdat[static_cast<size_t>(p.elem)]);
  const auto mask = static_cast<uint8_t>(1u << p.pos);
  b = set != 0 ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b & ~mask);
  sdat[static_cast<size_t>(p.elem)] = static_cast<int8_t>(b);
}

int get_byte_bit(std::span<const int8_t> sdat, BitPlace p) {
  return (static_cast<uint8_t>(sdat[static_cast<size_t>(p.elem)]) >> p.pos) & 1;
}

void set_word_bit(std::span<int16_t> sdat, int64_t elem, int pos, int set) {
  auto w = static_cast<uint16_t>(sdat[static_cast<size_t>(elem)]);
  const auto mask = static_cast<uint16_t>(1u << pos);
  w = set != 0 ? static_cast<uint16_t>(w | mask) : static_cast<uint16_t>(w & ~mask);
  sdat[static_cast<size_t>(elem)] = static_cast<int16_t>(w);
}

int get_word_bit(std::span<const int16_t> sdat, int64_t elem, int pos) {
  return (static_cast<uint16_t>(sdat[static_cast<size_t>(elem)]) >> pos) & 1;
}

constexpr int64_t kPlayTimeCap = 3599999000;  // 999:59:59 in ms

}  // namespace

// ---- 32-bit values, adjacent words

int32_t Core::sint_get(GameLib&, std::span<const int16_t> sdat, int idx) {
  const int64_t lo = idx, hi = int64_t{idx} + 1;
  if (!indexes_ok("sint_get", sdat.size(), {lo, hi})) return 0;
  return compose32(sdat, lo, hi);
}

void Core::sint_set(GameLib&, std::span<int16_t> sdat, int idx, int32_t dat) {
  const int64_t lo = idx, hi = int64_t{idx} + 1;
  if (!indexes_ok("sint_set", sdat.size(), {lo, hi})) return;
  store32(sdat, lo, hi, static_cast<uint32_t>(dat));
}

void Core::sint_add(GameLib&, std::span<int16_t> sdat, int idx, int32_t add) {
  const int64_t lo = idx, hi = int64_t{idx} + 1;
  if (!indexes_ok("sint_add", sdat.size(), {lo, hi})) return;
  store32(sdat, lo, hi, static_cast<uint32_t>(compose32(sdat, lo, hi)) + static_cast<uint32_t>(add));
}

int32_t Core::sint_cmp(GameLib&, std::span<const int16_t> sdat, int idx, int32_t chk) {
  const int64_t lo = idx, hi = int64_t{idx} + 1;
  if (!indexes_ok("sint_cmp", sdat.size(), {lo, hi})) return 0;
  return sub32(compose32(sdat, lo, hi), chk);
}

// ---- values at separately given indexes (first index = lowest word)

int32_t Core::sint_get2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2) {
  if (!indexes_ok("sint_get2", sdat.size(), {idx, idx2})) return 0;
  return compose32(sdat, idx, idx2);
}

int64_t Core::sint_get2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2, int idx3) {
  if (!indexes_ok("sint_get2", sdat.size(), {idx, idx2, idx3})) return 0;
  return compose48(sdat, idx, idx2, idx3);
}

int64_t Core::sint_get2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4) {
  if (!indexes_ok("sint_get2", sdat.size(), {idx, idx2, idx3, idx4})) return 0;
  return compose64(sdat, idx, idx2, idx3, idx4);
}

void Core::sint_set2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int32_t dat) {
  if (!indexes_ok("sint_set2", sdat.size(), {idx, idx2})) return;
  store32(sdat, idx, idx2, static_cast<uint32_t>(dat));
}

void Core::sint_set2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int idx3, int64_t dat) {
  if (!indexes_ok("sint_set2", sdat.size(), {idx, idx2, idx3})) return;
  store48(sdat, idx, idx2, idx3, static_cast<uint64_t>(dat));
}

void Core::sint_set2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t dat) {
  if (!indexes_ok("sint_set2", sdat.size(), {idx, idx2, idx3, idx4})) return;
  store64(sdat, idx, idx2, idx3, idx4, static_cast<uint64_t>(dat));
}

void Core::sint_add2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int32_t add) {
  if (!indexes_ok("sint_add2", sdat.size(), {idx, idx2})) return;
  store32(sdat, idx, idx2, static_cast<uint32_t>(compose32(sdat, idx, idx2)) + static_cast<uint32_t>(add));
}

void Core::sint_add2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int idx3, int32_t add) {
  if (!indexes_ok("sint_add2", sdat.size(), {idx, idx2, idx3})) return;
  // The add is sign-extended; store48 drops the bits above 48, so the sum wraps modulo 2^48.
  const uint64_t sum = static_cast<uint64_t>(compose48(sdat, idx, idx2, idx3)) + static_cast<uint64_t>(int64_t{add});
  store48(sdat, idx, idx2, idx3, sum);
}

void Core::sint_add2(GameLib&, std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int32_t add) {
  if (!indexes_ok("sint_add2", sdat.size(), {idx, idx2, idx3, idx4})) return;
  const uint64_t sum =
      static_cast<uint64_t>(compose64(sdat, idx, idx2, idx3, idx4)) + static_cast<uint64_t>(int64_t{add});
  store64(sdat, idx, idx2, idx3, idx4, sum);
}

int32_t Core::sint_cmp2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2, int32_t chk) {
  if (!indexes_ok("sint_cmp2", sdat.size(), {idx, idx2})) return 0;
  return sub32(compose32(sdat, idx, idx2), chk);
}

int64_t Core::sint_cmp2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int64_t chk) {
  if (!indexes_ok("sint_cmp2", sdat.size(), {idx, idx2, idx3})) return 0;
  return sub64(compose48(sdat, idx, idx2, idx3), chk);
}

int64_t Core::sint_cmp2(GameLib&, std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t chk) {
  if (!indexes_ok("sint_cmp2", sdat.size(), {idx, idx2, idx3, idx4})) return 0;
  return sub64(compose64(sdat, idx, idx2, idx3, idx4), chk);
}

// ---- 48-bit values, adjacent words

int64_t Core::slong_get(GameLib&, std::span<const int16_t> sdat, int idx) {
  const int64_t i0 = idx, i1 = i0 + 1, i2 = i0 + 2;
  if (!indexes_ok("slong_get", sdat.size(), {i0, i1, i2})) return 0;
  return compose48(sdat, i0, i1, i2);
}

void Core::slong_set(GameLib&, std::span<int16_t> sdat, int idx, int64_t dat) {
  const int64_t i0 = idx, i1 = i0 + 1, i2 = i0 + 2;
  if (!indexes_ok("slong_set", sdat.size(), {i0, i1, i2})) return;
  store48(sdat, i0, i1, i2, static_cast<uint64_t>(dat));
}

void Core::slong_add(GameLib&, std::span<int16_t> sdat, int idx, int32_t add) {
  const int64_t i0 = idx, i1 = i0 + 1, i2 = i0 + 2;
  if (!indexes_ok("slong_add", sdat.size(), {i0, i1, i2})) return;
  const uint64_t sum = static_cast<uint64_t>(compose48(sdat, i0, i1, i2)) + static_cast<uint64_t>(int64_t{add});
  store48(sdat, i0, i1, i2, sum);
}

// ---- bit strings

// Bits count from 0: bit b is bit b%8 of byte idx + b/8. A bit past `len`
// bytes is quietly ignored (reads 0); that is the normal bound, not a fault.
void Core::byte_bit_set(GameLib&, std::span<int8_t> sdat, int idx, int len, int bit, int set) {
  if (bit >= 0 && bit / 8 > int64_t{len} - 1) return;
  BitPlace p{};
  if (!byte_place("byte_bit_set", sdat.size(), idx, bit, p)) return;
  set_byte_bit(sdat, p, set);
}

int Core::byte_bit_get(GameLib&, std::span<const int8_t> sdat, int idx, int len, int bit) {
  if (bit >= 0 && bit / 8 > int64_t{len} - 1) return 0;
  BitPlace p{};
  if (!byte_place("byte_bit_get", sdat.size(), idx, bit, p)) return 0;
  return get_byte_bit(sdat, p);
}

void Core::bflg_set(GameLib& gl, int idx, int num, int bit) {
  BitPlace p{};
  if (!byte_place("bflg_set", gl.scr_flg.size(), idx, num, p)) return;
  set_byte_bit(gl.scr_flg, p, bit);
}

int Core::bflg_chk(GameLib& gl, int idx, int num) {
  BitPlace p{};
  if (!byte_place("bflg_chk", gl.scr_flg.size(), idx, num, p)) return 0;
  return get_byte_bit(gl.scr_flg, p);
}

// Bits count from 1: bit b is bit (b-1)%16 of word idx + (b-1)/16.
void Core::sint_bit_set(GameLib&, std::span<int16_t> sdat, int idx, int len, int bit, int set) {
  if (bit >= 1 && (bit - 1) / 16 > int64_t{len} - 1) return;
  if (bit < 1) {
    indexes_ok("sint_bit_set", sdat.size(), {-1});
    return;
  }
  const int64_t elem = int64_t{idx} + (bit - 1) / 16;
  if (!indexes_ok("sint_bit_set", sdat.size(), {elem})) return;
  set_word_bit(sdat, elem, (bit - 1) % 16, set);
}

int Core::sint_bit_get(GameLib&, std::span<const int16_t> sdat, int idx, int len, int bit) {
  if (bit >= 1 && (bit - 1) / 16 > int64_t{len} - 1) return 0;
  if (bit < 1) {
    indexes_ok("sint_bit_get", sdat.size(), {-1});
    return 0;
  }
  const int64_t elem = int64_t{idx} + (bit - 1) / 16;
  if (!indexes_ok("sint_bit_get", sdat.size(), {elem})) return 0;
  return get_word_bit(sdat, elem, (bit - 1) % 16);
}

// Bits count from 1 through a table of word indexes: bit b is bit (b-1)%16 of
// word para[(b-1)/16]. A bit past the table is quietly ignored.
void Core::sint_bit_set2(GameLib&, std::span<int16_t> sdat, std::span<const int16_t> para, int bit, int set) {
  if (bit < 1) {
    indexes_ok("sint_bit_set2", sdat.size(), {-1});
    return;
  }
  const auto slot = static_cast<size_t>((bit - 1) / 16);
  if (slot >= para.size()) return;
  const int64_t elem = para[slot];
  if (!indexes_ok("sint_bit_set2", sdat.size(), {elem})) return;
  set_word_bit(sdat, elem, (bit - 1) % 16, set);
}

int Core::sint_bit_get2(GameLib&, std::span<const int16_t> sdat, std::span<const int16_t> para, int bit) {
  if (bit < 1) {
    indexes_ok("sint_bit_get2", sdat.size(), {-1});
    return 0;
  }
  const auto slot = static_cast<size_t>((bit - 1) / 16);
  if (slot >= para.size()) return 0;
  const int64_t elem = para[slot];
  if (!indexes_ok("sint_bit_get2", sdat.size(), {elem})) return 0;
  return get_word_bit(sdat, elem, (bit - 1) % 16);
}

// ---- the play clock

// Play time in ms as it stood at the last save (variables 280..283).
int64_t Core::get_game_time(GameLib& gl) { return sint_get2(gl, gl.scr_hensu, hensu::kPlayTime, hensu::kPlayTime + 1, hensu::kPlayTime + 2, hensu::kPlayTime + 3); }

// Saved play time plus the real time of the current stretch of play, shown
// at most as 999:59:59. Pauses are left out by moving startGameTime forward.
int64_t Core::now_get_game_time(GameLib& gl) {
  const uint64_t stretch = static_cast<uint64_t>(currentTimeMillis()) - static_cast<uint64_t>(gl.startGameTime);
  const auto t = static_cast<int64_t>(static_cast<uint64_t>(get_game_time(gl)) + stretch);
  return t < kPlayTimeCap ? t : kPlayTimeCap;
}

// One vibration pulse, regardless of the vibration setting (nothing calls it;
// the game's own vibration goes through the sound requests).
void Core::vib_set(GameLib& gl) { gl.vib_cnt = 1; }
