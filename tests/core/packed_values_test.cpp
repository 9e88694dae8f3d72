// Wide values and bit strings packed into the saved arrays, and the play clock.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "core/core.h"
#include "platform/log.h"
#include "support/test_game.h"

namespace {

class PackedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  Core& c() { return t.g().core; }
  GameLib& gl() { return t.gl(); }
  static int16_t w(uint16_t v) { return static_cast<int16_t>(v); }
  TestGame t;
};

TEST_F(PackedValuesTest, ThirtyTwoBitReadTakesLowWordUnsignedAndHighWordSigned) {
  struct Case {
    uint16_t lo, hi;
    int32_t value;
  };
  for (Case k : {Case{0xFFFF, 0x7FFF, INT32_MAX}, Case{0x0000, 0x8000, INT32_MIN}, Case{0xFFFF, 0xFFFF, -1},
                 Case{0x8000, 0x0000, 32768}, Case{0x1234, 0x0001, 0x11234}}) {
    std::array<int16_t, 8> a{};
    a[2] = w(k.lo);
    a[3] = w(k.hi);
    a[6] = w(k.hi);
    EXPECT_EQ(c().sint_get(gl(), a, 2), k.value) << std::hex << k.lo << " " << k.hi;
    EXPECT_EQ(c().sint_get2(gl(), a, 2, 6), k.value) << "separate words";
  }
}

TEST_F(PackedValuesTest, StoresSplitValuesLowWordFirst) {
  std::array<int16_t, 12> a{};
  c().sint_set(gl(), a, 0, -2);
  EXPECT_EQ(a[0], w(0xFFFE));
  EXPECT_EQ(a[1], w(0xFFFF));

  // High word in a later block than the low word.
  c().sint_set2(gl(), a, 2, 9, 0x12345678);
  EXPECT_EQ(a[2], 0x5678);
  EXPECT_EQ(a[9], 0x1234);
  EXPECT_EQ(a[3], 0);

  // The 48-bit forms keep bits 0..47 only, and read them back never negative.
  c().slong_set(gl(), a, 4, -1);
  EXPECT_EQ(a[7], 0) << "the word after the value is untouched";
  EXPECT_EQ(c().slong_get(gl(), a, 4), 281474976710655LL);
  c().sint_set2(gl(), a, 0, 5, 10, int64_t{0x7FFF123456789ABC});
  EXPECT_EQ(c().sint_get2(gl(), a, 0, 5, 10), 0x123456789ABCLL);

  // The 64-bit form keeps all bits and its top word carries the sign.
  c().sint_set2(gl(), a, 11, 3, 7, 1, INT64_MIN + 5);
  EXPECT_EQ(c().sint_get2(gl(), a, 11, 3, 7, 1), INT64_MIN + 5);
  EXPECT_EQ(a[1], w(0x8000));
}

TEST_F(PackedValuesTest, AddsWrapAtTheFormsWidthWithoutClamping) {
  auto& h = gl().scr_hensu;
  // 0 - 1 in the 48-bit form: all three words become 0xFFFF.
  c().slong_add(gl(), h, 1079, -1);
  EXPECT_EQ(h[1079], -1);
  EXPECT_EQ(h[1080], -1);
  EXPECT_EQ(h[1081], -1);
  EXPECT_EQ(c().slong_get(gl(), h, 1079), 281474976710655LL);
  c().slong_add(gl(), h, 1079, 2);
  EXPECT_EQ(c().slong_get(gl(), h, 1079), 1);

  // A carry out of the low word reaches the high word wherever it lies.
  c().sint_set2(gl(), h, 255, 1249, 0xFFFF);
  c().sint_add2(gl(), h, 255, 1249, 1);
  EXPECT_EQ(h[255], 0);
  EXPECT_EQ(h[1249], 1);
  c().sint_add2(gl(), h, 255, 1249, -1);
  EXPECT_EQ(c().sint_get2(gl(), h, 255, 1249), 0xFFFF);

  c().sint_set(gl(), h, 308, INT32_MAX);
  c().sint_add(gl(), h, 308, 1);
  EXPECT_EQ(c().sint_get(gl(), h, 308), INT32_MIN);

  // Three separate words: a borrow runs through both upper words.
  std::array<int16_t, 6> a{};
  c().sint_set2(gl(), a, 0, 2, 4, int64_t{1} << 32);
  c().sint_add2(gl(), a, 0, 2, 4, -1);
  EXPECT_EQ(c().sint_get2(gl(), a, 0, 2, 4), 0xFFFFFFFFLL);
  c().sint_add2(gl(), a, 0, 2, 4, INT32_MIN);
  EXPECT_EQ(c().sint_get2(gl(), a, 0, 2, 4), 0x7FFFFFFFLL);

  c().sint_set2(gl(), a, 0, 1, 2, 3, INT64_MAX);
  c().sint_add2(gl(), a, 0, 1, 2, 3, 1);
  EXPECT_EQ(c().sint_get2(gl(), a, 0, 1, 2, 3), INT64_MIN);
}

TEST_F(PackedValuesTest, ComparesSubtractInTheFormsWidth) {
  std::array<int16_t, 8> a{};
  c().sint_set(gl(), a, 0, INT32_MIN);
  EXPECT_EQ(c().sint_cmp(gl(), a, 0, 1), INT32_MAX) << "32-bit subtraction wraps";
  EXPECT_EQ(c().sint_cmp2(gl(), a, 0, 1, INT32_MIN), 0);
  c().sint_set(gl(), a, 0, 500);
  EXPECT_LT(c().sint_cmp(gl(), a, 0, 501), 0);
  EXPECT_GT(c().sint_cmp2(gl(), a, 0, 1, 499), 0);

  // 48-bit values are never negative, so a full one is above every 32-bit count.
  c().slong_set(gl(), a, 2, -1);
  EXPECT_EQ(c().sint_cmp2(gl(), a, 2, 3, 4, 99999999), 281474976710655LL - 99999999);
  c().sint_set2(gl(), a, 0, 1, 2, 3, INT64_MIN);
  EXPECT_EQ(c().sint_cmp2(gl(), a, 0, 1, 2, 3, 1), INT64_MAX) << "64-bit subtraction wraps";
}

TEST_F(PackedValuesTest, ByteBitsCountFromZeroAndStopAtTheLength) {
  std::array<int8_t, 4> b{};
  c().byte_bit_set(gl(), b, 1, 2, 0, 1);
  c().byte_bit_set(gl(), b, 1, 2, 15, 1);
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(b[2], static_cast<int8_t>(0x80));
  EXPECT_EQ(c().byte_bit_get(gl(), b, 1, 2, 15), 1);
  EXPECT_EQ(c().byte_bit_get(gl(), b, 1, 2, 14), 0);

  // Bit 8 * len is one past the run: it reads 0 and a set there changes nothing.
  b[3] = 0x01;
  EXPECT_EQ(c().byte_bit_get(gl(), b, 1, 2, 16), 0);
  c().byte_bit_set(gl(), b, 1, 2, 16, 0);
  EXPECT_EQ(b[3], 0x01);

  c().byte_bit_set(gl(), b, 1, 2, 15, 0);
  EXPECT_EQ(b[2], 0);

  // The bestiary keeps two bits per monster from flag 1601.
  const int m = 37;
  gl().scr_flg[1601 + 9] = 0;
  c().bflg_set(gl(), 1601, 2 * m + 1, 1);
  EXPECT_EQ(gl().scr_flg[1601 + 9], 0x08);
  EXPECT_EQ(c().bflg_chk(gl(), 1601, 2 * m + 1), 1);
  EXPECT_EQ(c().bflg_chk(gl(), 1601, 2 * m), 0);
  c().bflg_set(gl(), 1601, 2 * m + 1, 0);
  EXPECT_EQ(c().bflg_chk(gl(), 1601, 2 * m + 1), 0);
}

TEST_F(PackedValuesTest, WordBitsCountFromOne) {
  std::array<int16_t, 4> a{};
  c().sint_bit_set(gl(), a, 1, 2, 1, 1);
  c().sint_bit_set(gl(), a, 1, 2, 16, 1);
  c().sint_bit_set(gl(), a, 1, 2, 17, 1);
  EXPECT_EQ(a[1], w(0x8001));
  EXPECT_EQ(a[2], 0x0001);
  EXPECT_EQ(c().sint_bit_get(gl(), a, 1, 2, 16), 1);
  EXPECT_EQ(c().sint_bit_get(gl(), a, 1, 2, 18), 0);
  // Past len words.
  a[3] = 1;
  EXPECT_EQ(c().sint_bit_get(gl(), a, 1, 2, 33), 0);
  c().sint_bit_set(gl(), a, 1, 2, 33, 0);
  EXPECT_EQ(a[3], 1);

  // Through a table of word indexes: bits 1..16 in word 3, 17..32 in word 0.
  const std::array<int16_t, 2> para{3, 0};
  std::array<int16_t, 4> s{};
  c().sint_bit_set2(gl(), s, para, 17, 1);
  c().sint_bit_set2(gl(), s, para, 5, 1);
  EXPECT_EQ(s[0], 0x0001);
  EXPECT_EQ(s[3], 0x0010);
  EXPECT_EQ(c().sint_bit_get2(gl(), s, para, 5), 1);
  c().sint_bit_set2(gl(), s, para, 5, 0);
  EXPECT_EQ(s[3], 0);
  // Past the table.
  s[1] = 1;
  EXPECT_EQ(c().sint_bit_get2(gl(), s, para, 33), 0);
  c().sint_bit_set2(gl(), s, para, 33, 1);
  EXPECT_EQ(s, (std::array<int16_t, 4>{1, 1, 0, 0}));
}

// Indexes can come from records and resources: outside the array a call
// does nothing, reads give 0, and an add changes no word at all.
TEST_F(PackedValuesTest, IndexesOutsideTheArrayAreIgnored) {
  auto& h = gl().scr_hensu;
  h[5998] = 0x1111;
  h[5999] = 0x2222;
  h[0] = 7;
  const auto before = h;

  const int warnings = plat::warning_count();
  EXPECT_EQ(c().sint_get(gl(), h, 5999), 0);
  EXPECT_EQ(c().sint_get(gl(), h, 5999), 0);
  EXPECT_LE(plat::warning_count() - warnings, 1) << "logged once, not per call";

  c().sint_add(gl(), h, 5999, 1);
  c().sint_add2(gl(), h, 5999, 6000, 1);
  c().sint_add2(gl(), h, 0, 5998, -1, 1);
  c().sint_add2(gl(), h, 5998, 5999, 0, 6000, 1);
  c().slong_add(gl(), h, 5998, 1);
  c().sint_set(gl(), h, -1, 5);
  c().sint_set2(gl(), h, 5999, INT32_MAX, 5);
  c().sint_set2(gl(), h, 0, 5999, 6000, 5);
  c().slong_set(gl(), h, 5998, 5);
  c().sint_bit_set(gl(), h, 5999, 2, 17, 1);
  c().sint_bit_set(gl(), h, 0, 2, 0, 1);
  const std::array<int16_t, 1> bad_para{-3};
  c().sint_bit_set2(gl(), h, bad_para, 1, 1);
  EXPECT_EQ(h, before);

  EXPECT_EQ(c().sint_get2(gl(), h, 5998, 6000), 0);
  EXPECT_EQ(c().sint_get2(gl(), h, 0, 1, INT32_MIN), 0);
  EXPECT_EQ(c().slong_get(gl(), h, 5998), 0);
  EXPECT_EQ(c().sint_cmp(gl(), h, 5999, 1), 0);
  EXPECT_EQ(c().sint_bit_get2(gl(), h, bad_para, 1), 0);

  auto& f = gl().scr_flg;
  f[1999] = -1;
  const auto flags = f;
  c().bflg_set(gl(), 1999, 8, 1);
  c().bflg_set(gl(), 1999, -1, 0);
  c().byte_bit_set(gl(), f, 1999, 2, 8, 1);
  EXPECT_EQ(f, flags);
  EXPECT_EQ(c().bflg_chk(gl(), 1999, 8), 0);
  EXPECT_EQ(c().byte_bit_get(gl(), f, 2000, 1, 0), 0);
}

TEST_F(PackedValuesTest, PlayClockAddsTheCurrentStretchAndStopsAt999Hours) {
  c().sint_set2(gl(), gl().scr_hensu, 280, 281, 282, 283, int64_t{3723000});
  EXPECT_EQ(c().get_game_time(gl()), 3723000);

  gl().startGameTime = c().currentTimeMillis();
  const int64_t at_start = c().now_get_game_time(gl());
  EXPECT_EQ(at_start, 3723000);
  t.platform.advance_ms(2500);
  EXPECT_EQ(c().now_get_game_time(gl()), 3723000 + (c().currentTimeMillis() - gl().startGameTime));
  EXPECT_NEAR(static_cast<double>(c().now_get_game_time(gl()) - at_start), 2500, 1);

  // Already past the cap when saved: the cap still holds.
  c().sint_set2(gl(), gl().scr_hensu, 280, 281, 282, 283, int64_t{5000000000});
  EXPECT_EQ(c().now_get_game_time(gl()), 3599999000);
  c().sint_set2(gl(), gl().scr_hensu, 280, 281, 282, 283, int64_t{3599999000} - 100);
  t.platform.advance_ms(1000);
  EXPECT_EQ(c().now_get_game_time(gl()), 3599999000);
}

}  // namespace
