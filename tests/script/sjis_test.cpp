// Shift-JIS decoding through the table built from the "sjis" resource.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_fixture.h"
#include "script/script.h"

namespace {

std::span<const uint8_t> as_bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

using Sjis = ScriptFixture;

TEST_F(Sjis, SingleAndDoubleByteCodesDecodeThroughTheTable) {
  Script& sc = s();
  ASSERT_EQ(sc.sjis_tbl_build(as_bytes("41\t41\n82A0\t3042\nB1\tFF71\n")), 3);
  const std::vector<uint8_t> text = {0x41, 0x82, 0xA0, 0xB1};
  EXPECT_EQ(sc.sjis_to_unicode(text, 0, 4), "Aあｱ");
  // A lead byte whose code is missing takes its trail byte with it.
  const std::vector<uint8_t> gap = {0x81, 0x41, 0x41};
  EXPECT_EQ(sc.sjis_to_unicode(gap, 0, 3), "A");
  EXPECT_EQ(sc.sjis_to_unicode(text, 0, 0), "");
  EXPECT_EQ(sc.sjis_to_unicode(text, 4, 5), "");
  EXPECT_EQ(sc.sjis_to_unicode(text, 99, 5), "");
  EXPECT_EQ(sc.sjis_to_unicode(text, -1, 5), "");
  // A lead byte as the last byte of the range or of the buffer reads
  // nothing beyond it.
  EXPECT_EQ(sc.sjis_to_unicode(text, 0, 2), "A");
  const std::vector<uint8_t> cut = {0x41, 0x82};
  EXPECT_EQ(sc.sjis_to_unicode(cut, 0, 5), "A");
}

TEST_F(Sjis, TheTableReadsAnyRunOfSeparators) {
  Script& sc = s();
  const int lf = sc.sjis_tbl_build(as_bytes("41\t41\n42\t42\n"));
  const auto a = sc.uni;
  const int crlf = sc.sjis_tbl_build(as_bytes("41\t\t41\r\n\r\n42\t42"));
  EXPECT_EQ(lf, 2);
  EXPECT_EQ(crlf, 2);
  EXPECT_EQ(sc.uni, a);
  // Lower-case digits, a repeated code (the first stays), an odd count and
  // a token that is no number.
  EXPECT_EQ(sc.sjis_tbl_build(as_bytes("8140\t3000\n8140\t41\nzz\t41\n43\t43\n44")), 2);
  EXPECT_EQ(sc.uni.at(0x8140), u'\u3000');
  EXPECT_EQ(sc.uni.at(0x43), u'C');
  EXPECT_EQ(sc.sjis_tbl_build({}), 0);
}

// The data set's table, built by the start-up from iconv's CP932.
TEST_F(Sjis, AJapaneseParagraphConvertedWithIconvDecodesBack) {
  Script& sc = s();
  ASSERT_GT(sc.uni.size(), 7000u);
  for (int c = 0x20; c <= 0x7E; ++c) EXPECT_EQ(sc.uni.count(static_cast<uint32_t>(c)), 1u) << c;
  const std::string para =
      "ムロクの森を抜けると、古い石の橋が見えてきた。「ここから先は、ハンターの腕が試される。」"
      "老人はそう言って、ｶﾀｶﾅの看板を指さした。準備はいい？ ＡＢＣ１２３、～♪";
  std::vector<uint8_t> bytes;
  std::string err;
  ASSERT_TRUE(mhtools::utf8_to_sjis(para, bytes, err)) << err;
  EXPECT_EQ(sc.sjis_to_unicode(bytes, 0, static_cast<int>(bytes.size())), para);
}

}  // namespace
