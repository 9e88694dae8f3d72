// Outside text shown in messages: quoted, on one line, short.
#include "platform/quoted.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedTest, EscapesWhatATerminalWouldActOnAndKeepsText) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"session.txt", "\"session.txt\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"one\ntwo\r\tthree", "\"one\\ntwo\\r\\tthree\""},
      {std::string("nul\0esc\x1b[2J\x7f", 12), "\"nul\\x00esc\\x1B[2J\\x7F\""},
      {"セーブ/データ", "\"セーブ/データ\""},                       // UTF-8 is kept
      {"\xc2\x9b" "1m", "\"\\x9B1m\""},                              // a C1 control in UTF-8
      {"a\xe2\x80\xaez", "\"a\\u{202E}z\""},                        // right-to-left override
      {"line\xe2\x80\xa8sep", "\"line\\u{2028}sep\""},
      {"bad\xff\xc3(\xed\xa0\x80", "\"bad\\xFF\\xC3(\\xED\\xA0\\x80\""},  // not UTF-8, a surrogate
      {"\xe0\x80\xaf", "\"\\xE0\\x80\\xAF\""},                      // an overlong '/'
  };
  for (const Case& c : cases) EXPECT_EQ(plat::quoted(c.in), c.out);
}

TEST(QuotedTest, LongTextIsCutWithItsLength) {
  const std::string token(10 * 1024 * 1024, 'x');
  const std::string q = plat::quoted(token);
  EXPECT_EQ(q, "\"" + std::string(60, 'x') + "\"... (10485760 bytes)");
  EXPECT_EQ(plat::quoted("abcdef", 3), "\"abc\"... (6 bytes)");
  EXPECT_EQ(plat::quoted("abc", 3), "\"abc\"");
  // The cut counts characters, never splitting one.
  EXPECT_EQ(plat::quoted("日本語です", 2), "\"日本\"... (15 bytes)");
}

}  // namespace
