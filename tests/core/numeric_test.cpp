// Bytes, fixed point, sines, directions, square roots and number text.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <numbers>
#include <string>

#include "core/core.h"
#include "support/test_game.h"

namespace {

// Tests that need a running Core use this fixture, which starts a whole test game for each of
// them. The static helpers are tested without it, under NumericStatics.
class NumericTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  Core& c() { return t.g().core; }
  TestGame t;
};

TEST_F(NumericTest, LittleEndianBytes) {
  std::array<int8_t, 8> b{0, -1, -1, -1, 0x7F, 0, 0, 0};
  EXPECT_EQ(c().bdat_get(b, 1, 4), INT32_MAX);
  // The four bytes from offset 1 are now all 0xFF. Read as four they give -1, but the first two
  // alone give 65535, because the sign comes only from a fourth byte.
  b[4] = -1;
  EXPECT_EQ(c().bdat_get(b, 1, 4), -1) << "the fourth byte's bit 7 is the sign";
  EXPECT_EQ(c().bdat_get(b, 1, 2), 0xFFFF) << "fewer bytes read unsigned";
  EXPECT_EQ(c().bdat_get(b, 1, 0), 0);

  std::array<int8_t, 4> s{};
  c().bdat_set(s, 1, -1, 2);
  EXPECT_EQ(s, (std::array<int8_t, 4>{0, -1, -1, 0}));
  c().bdat_set(s, 0, 0x01020304, 4);
  EXPECT_EQ(s, (std::array<int8_t, 4>{4, 3, 2, 1}));
  EXPECT_EQ(c().bdat_get(s, 0, 3), 0x020304);

  // A run that does not fit changes nothing and reads 0.
  c().bdat_set(s, 2, 0, 4);
  // Both runs are refused as a whole: the first would fit two of its four bytes, yet not even
  // those are written.
  c().bdat_set(s, -1, 0, 2);
  EXPECT_EQ(s, (std::array<int8_t, 4>{4, 3, 2, 1}));
  EXPECT_EQ(c().bdat_get(s, 3, 2), 0);
}

TEST_F(NumericTest, SineTable) {
  const auto tbl = Core::make_sin90_tbl();
  EXPECT_EQ(tbl[0], 0);
  EXPECT_EQ(tbl[30], 32767) << "sin 30 is just below one half in double precision";
  // Entries are cut, not rounded: sin 45 * 65536 is about 46340.95.
  EXPECT_EQ(tbl[45], 46340);
  EXPECT_EQ(tbl[90], 65536);
  for (int d = 1; d <= 90; ++d) EXPECT_LT(tbl[d - 1], tbl[d]) << d;
  EXPECT_EQ(c().sin90_tbl, tbl);
}

TEST_F(NumericTest, SineAndCosineOfWholeDegrees) {
  struct Case {
    int ang, sin;
  };
  // The other quarters mirror the table: 181 and 719 both give minus the entry for 1 degree, 1143.
  for (Case k : {Case{0, 0}, Case{90, 65536}, Case{180, 0}, Case{270, -65536}, Case{-90, -65536}, Case{30, 32767},
                 Case{150, 32767}, Case{181, -1143}, Case{210, -32767}, Case{330, -32767}, Case{-360, 0},
                 Case{450, 65536}, Case{719, -1143}})
    EXPECT_EQ(c().sin_get(k.ang), k.sin) << k.ang;
  struct Cos {
    int ang, cos;
  };
  for (Cos k : {Cos{0, 65536}, Cos{180, -65536}, Cos{90, 0}, Cos{120, -32767}, Cos{300, 32767}, Cos{-60, 32767}})
    EXPECT_EQ(c().cos_get(k.ang), k.cos) << k.ang;
  // 100000 is 280 degrees past whole turns, whose sine is not 0, so such an angle is not reduced
  // but answered with 0.
  EXPECT_EQ(c().sin_get(100000), 0) << "far outside the expected range";
}

TEST(NumericStatics, Arctangents) {
  EXPECT_EQ(Core::_atan(0), 0);
  // 4096 stands for 1.0, and a quarter turn is 6433, which is pi / 2 * 4096 cut to a whole number.
  // The result for 1.0 is an approximation: pi / 4 * 4096 would be about 3217.
  EXPECT_EQ(Core::_atan(4096), 3212);
  EXPECT_EQ(Core::_atan(-4096), -3212);
  EXPECT_EQ(Core::_atan(INT32_MAX), 6433);
  EXPECT_EQ(Core::_atan(INT32_MIN), -6433);
  for (int v = -20000; v <= 20000; v += 97) {
    EXPECT_EQ(Core::_atan(-v), -Core::_atan(v)) << v;
    EXPECT_LE(Core::_atan(v), Core::_atan(v + 97)) << v;
  }

  struct Case {
    int y, x, angle;
  };
  // The arguments are y first, then x. With x below 0 the angle is taken from the half turn, 12867
  // - 3212 = 9655, and two zeros give 0.
  for (Case k : {Case{0, 5, 0}, Case{5, 0, 6433}, Case{0, -5, 12867}, Case{-5, 0, -6433}, Case{0, 0, 0},
                 Case{5, 5, 3212}, Case{5, -5, 12867 - 3212}, Case{-5, 5, -3212}, Case{-5, -5, -12867 + 3212}})
    EXPECT_EQ(Core::_atan2(k.y, k.x), k.angle) << k.y << "," << k.x;
}

TEST(NumericStatics, DirectionInFourThousandSteps) {
  struct Case {
    int x2, y2, dir;
  };
  // Steps grow from the positive x axis towards positive y, so (0, 10) is a quarter turn. The half
  // turn comes out as 2049, one above the exact 2048.
  for (Case k : {Case{10, 0, 0}, Case{10, 10, 511}, Case{0, 10, 1024}, Case{-10, 0, 2049}, Case{0, -10, 3073}})
    EXPECT_EQ(Core::search_deg4096(0, 0, k.x2, k.y2), k.dir) << k.x2 << "," << k.y2;
  EXPECT_EQ(Core::search_deg4096(100, 50, 110, 50), 0) << "relative to the first point";
  // Just above the right-hand axis the steps reach past a full turn and are capped.
  EXPECT_EQ(Core::search_deg4096(0, 0, 200, -1), 4095);
  EXPECT_EQ(Core::search_deg4096(0, 0, 4000, -1), 4095);
  for (int y = -300; y <= 300; y += 7)
    for (int x : {-300, -1, 1, 300}) {
      const int d = Core::search_deg4096(0, 0, x, y);
      EXPECT_GE(d, 0);
      EXPECT_LE(d, 4095);
    }
}

TEST_F(NumericTest, DirectionInDegrees) {
  struct Case {
    int x1, y1, x2, y2, deg;
  };
  // Degrees turn the other way from search_deg4096: (0, -10) is 90 here. The 46 for a diagonal
  // fits a distance of 14, the whole root of 200: 10 / 14 = 0.714 lies between the sines of 45 and
  // 46. The other diagonals mirror it, as in 180 - 46 = 134.
  for (Case k : {Case{0, 0, 10, 0, 0}, Case{0, 0, 0, -10, 90}, Case{0, 0, -10, 0, 180}, Case{0, 0, 0, 10, 270},
                 Case{0, 0, 0, 0, 0}, Case{0, 0, 10, -10, 46}, Case{0, 0, -10, -10, 134}, Case{0, 0, -10, 10, 226},
                 Case{0, 0, 10, 10, 314}, Case{5, 5, 15, 5, 0}})
    EXPECT_EQ(c().sub_deg_get(k.x1, k.y1, k.x2, k.y2), k.deg) << k.x2 << "," << k.y2;
  // Without an equal table entry the next degree up is taken: 4/5 lies between 53 and 54.
  EXPECT_EQ(c().sub_deg_get(0, 0, 3, -4), 54);
}

TEST(NumericStatics, SquareRootIsTheFloor) {
  struct Case {
    int64_t r;
    int32_t root;
  };
  // 46341 squared no longer fits 32 bits, and values near INT32_MAX squared need more digits than
  // a double holds, so these cases catch a root that is one off. A negative input comes back
  // unchanged.
  for (Case k : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{24, 4}, Case{25, 5},
                 Case{int64_t{46341} * 46341 - 1, 46340}, Case{int64_t{INT32_MAX} * INT32_MAX, INT32_MAX},
                 Case{int64_t{INT32_MAX} * INT32_MAX - 1, INT32_MAX - 1}, Case{-5, -5},
                 Case{INT64_MAX, static_cast<int32_t>(3037000499u)} /* kept to 32 bits */})
    EXPECT_EQ(Core::get_sqrt(k.r), k.root) << k.r;
}

TEST(NumericStatics, FixedPoint) {
  // fixmul and fixdiv take 65536 as 1.0, while fix_mul and fix_div take 4096. Values of the two
  // forms must not be mixed.
  EXPECT_EQ(Core::fixmul(65536, 65536), 65536);
  EXPECT_EQ(Core::fixmul(-65536, 32768), -32768);
  EXPECT_EQ(Core::fixmul(3 * 65536, 65536 / 2), 98304);
  EXPECT_EQ(Core::fixdiv(3 * 65536, 2 * 65536), 98304);
  // -65536 / 3 is -21845.33; a plain right shift or floor would give -21846. A zero divisor gives
  // 0 in both division forms.
  EXPECT_EQ(Core::fixdiv(-1, 3), -21845) << "truncates toward zero";
  EXPECT_EQ(Core::fixdiv(12345, 0), 0);

  EXPECT_EQ(Core::fix_mul(4096, 4096), 4096);
  EXPECT_EQ(Core::fix_mul(-4097, 1), -1) << "truncates toward zero";
  EXPECT_EQ(Core::fix_mul(1 << 20, 1 << 20), 1 << 28) << "the product is 64-bit";
  EXPECT_EQ(Core::fix_div(1, 2), 2048);
  EXPECT_EQ(Core::fix_div(-1, 8192), 0);
  EXPECT_EQ(Core::fix_div(7, 0), 0);

  struct Fx {
    int32_t a, b;
    int16_t r;
  };
  for (Fx k : {Fx{256, 256, 2048}, Fx{32, 32, 32}, Fx{100, -10, -31}, Fx{0, 65536, 0}, Fx{-96, -31, 93},
               Fx{-100, 300, -937}, Fx{7, -46341, -10131}, Fx{96, 46340, 7948} /* 139020 kept to 16 bits */})
    EXPECT_EQ(Core::mulFX(k.a, k.b), k.r) << k.a << " * " << k.b;
}

TEST(NumericStatics, SmallHelpers) {
  EXPECT_EQ(Core::abs(-5), 5);
  // INT32_MIN has no positive counterpart in 32 bits, so the result can still be negative.
  EXPECT_EQ(Core::abs(INT32_MIN), INT32_MIN);
  EXPECT_EQ(Core::j_abs(INT32_MIN + 1), INT32_MAX);
  EXPECT_FLOAT_EQ(Core::absf(-2.5f), 2.5f);
  EXPECT_EQ(Core::sub_dis_get(0, 0, 3, -4), 3);
  EXPECT_EQ(Core::sub_dis_get_light(10, 10, 7, 14), 3);
  EXPECT_FLOAT_EQ(Core::toRadians(180.f), std::numbers::pi_v<float>);

  struct Log {
    int32_t dat, n;
  };
  // The result is the position of the highest set bit, so 1023 gives 9 and 1024 gives 10. Zero and
  // negative input give 0, the same as 1.
  for (Log k : {Log{INT32_MIN, 0}, Log{0, 0}, Log{1, 0}, Log{2, 1}, Log{3, 1}, Log{1024, 10}, Log{1023, 9},
                Log{INT32_MAX, 30}})
    EXPECT_EQ(Core::math_log(k.dat), k.n) << k.dat;
}

TEST_F(NumericTest, FixedWidthText) {
  struct Num {
    int32_t num;
    int keta;
    const char* text;
  };
  // The sign counts towards the width, so -7 in width 3 is "-07". A width of 0 adds no padding.
  // 123 in width 2 loses its leading digit, but -1234 in width 3 is kept whole.
  for (Num k : {Num{7, 2, "07"}, Num{-7, 3, "-07"}, Num{-7, 0, "-7"}, Num{123, 0, "123"}, Num{0, 7, "0000000"},
                Num{123, 2, "23"}, Num{-7, 1, "-7"}, Num{-1234, 3, "-1234"}, Num{INT32_MIN, 0, "-2147483648"},
                Num{42, 9, "000000042"}, Num{INT32_MAX, 7, "157483647"}, Num{INT32_MAX, 9, "147483647"},
                Num{-42, 9, "-00000042"}, Num{0, 8, "00000000"}})
    EXPECT_EQ(Core::NumKeta(k.num, k.keta), k.text) << k.num << " width " << k.keta;

  struct Str {
    const char* str;
    int keta;
    const char* text;
  };
  // Spaces go on the left; a width with 10 added puts them on the right, so 14 means four places
  // with the text first. Characters are counted, not bytes: two kana in width 4 get two spaces.
  // Longer text is not cut.
  for (Str k : {Str{"ab", 4, "  ab"}, Str{"ab", 14, "ab  "}, Str{"abcd", 4, "abcd"}, Str{"abcde", 4, "abcde"},
                Str{"ab", 0, "ab"}, Str{"", 3, "   "}, Str{"あい", 4, "  あい"}, Str{"あ", 13, "あ  "}})
    EXPECT_EQ(c().StrKeta(k.str, k.keta), k.text) << k.str << " width " << k.keta;
}

}  // namespace
