// The executable's options: plain decimal numbers only, and errors that
// quote what they were given on one short line.
#include "options.h"

#include <gtest/gtest.h>

namespace {

std::optional<HostOptions> parse(std::vector<std::string> args, std::string& err) {
  return parse_options(args, err);
}

TEST(OptionsTest, NumbersArePlainDecimal) {
  struct Case {
    const char* option;
    const char* value;
    bool ok;
  };
  const Case cases[] = {
      {"--frames", "5", true},          {"--frames", "0005", true},   {"--frames", " 5", false},
      {"--frames", "5 ", false},        {"--frames", "+5", false},    {"--frames", "-5", false},
      {"--frames", "0", false},         {"--frames", "0x10", false},  {"--frames", "1e3", false},
      {"--frames", "5.0", false},       {"--frames", "\t5", false},   {"--frames", "99999999999999999999", false},
      {"--seed", "-7", true},           {"--seed", "4294967295", true}, {"--seed", "-2147483648", true},
      {"--seed", "+7", false},          {"--seed", "-", false},       {"--seed", " -7", false},
      {"--seed", "4294967296", false},  {"--seed", "--7", false},     {"--seed", "٣", false},
  };
  for (const Case& c : cases) {
    std::string err;
    auto o = parse({c.option, c.value}, err);
    EXPECT_EQ(o.has_value(), c.ok) << c.option << " \"" << c.value << "\": " << err;
    if (!c.ok) {
      EXPECT_NE(err.find(c.option), std::string::npos) << err;
    }
  }
  std::string err;
  EXPECT_EQ(parse({"--frames", "0005"}, err)->frames, 5);
  EXPECT_EQ(parse({"--seed", "4294967295"}, err)->seed, -1);
  EXPECT_TRUE(parse({"--headless", "--unpaced"}, err)->unpaced);
}

TEST(OptionsTest, ErrorsQuoteAndShortenWhatTheyWereGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::string huge(10 * 1024 * 1024, 'q');
  const Case cases[] = {
      {{"--bogus\n--frames 1"}, "unknown option \"--bogus\\n--frames 1\""},
      {{"--lang", "e\x1b[31mn"}, "--lang must be ja or en, not \"e\\x1B[31mn\""},
      {{"--frames", "1\r\n"}, "not \"1\\r\\n\""},
      {{"--seed", huge}, "\"... (10485760 bytes)"},
      {{huge}, "\"... (10485760 bytes)"},
      {{"--input"}, "--input needs a value"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(parse(c.args, err));
    EXPECT_NE(err.find(c.says), std::string::npos) << err.substr(0, 200);
    EXPECT_EQ(err.find_first_of("\n\r\x1b"), std::string::npos) << err.substr(0, 200);
    EXPECT_LT(err.size(), 160u);
  }
}

}  // namespace
