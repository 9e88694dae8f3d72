// The executable's options: plain decimal numbers only, and errors that
// quote what they were given on one short line.
#include "options.h"

#include "core/saved_index.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Feeds argument lists to parse_options and checks both sides of its answer: the fields filled in
// on success, and the empty result with a message in err on failure. Most tests accept values at
// the ends of a range, then loop over values just outside it or badly formed. The tests share no
// state, but inside one test err is reused, so a message check placed after a loop reads what the
// last refused value left there. Reordering such a list changes which input the message belongs
// to.
std::optional<HostOptions> parse(std::vector<std::string> args, std::string& err) {
  return parse_options(args, err);
}

// The two options have different ranges. --frames refuses 0 and any sign, while --seed takes a
// minus and spans the signed and the unsigned 32-bit values, from -2147483648 up to 4294967295;
// 4294967296 is one too many. Leading zeros pass, but spaces, a plus, hex, exponents and digits
// outside ASCII do not.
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
    // A fresh err for each case, so the search for the option's name below can't be satisfied by
    // an earlier case's message.
    std::string err;
    auto o = parse({c.option, c.value}, err);
    EXPECT_EQ(o.has_value(), c.ok) << c.option << " \"" << c.value << "\": " << err;
    if (!c.ok) {
      EXPECT_NE(err.find(c.option), std::string::npos) << err;
    }
  }
  std::string err;
  EXPECT_EQ(parse({"--frames", "0005"}, err)->frames, 5);
  // The top unsigned seed has all 32 bits set, which reads back as -1 in the signed field.
  EXPECT_EQ(parse({"--seed", "4294967295"}, err)->seed, -1);
  EXPECT_TRUE(parse({"--headless", "--unpaced"}, err)->unpaced);
}

TEST(OptionsTest, ErrorsQuoteAndShortenWhatTheyWereGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // 10 * 1024 * 1024 is the 10485760 that the message must report: the text is cut short, but its
  // full length is still told.
  const std::string huge(10 * 1024 * 1024, 'q');
  // Control characters must come back as visible escapes: a newline as backslash and n, the escape
  // character as \x1B. The long text is tried both as an option's value and as an unknown option,
  // since each is quoted in a message of its own.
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
    // The printed message is cut to 200 characters, so a failure to shorten doesn't pour megabytes
    // into the test log.
    EXPECT_NE(err.find(c.says), std::string::npos) << err.substr(0, 200);
    // No raw line break or escape character may reach the message, or one bad argument could split
    // the line or recolour a terminal.
    EXPECT_EQ(err.find_first_of("\n\r\x1b"), std::string::npos) << err.substr(0, 200);
    EXPECT_LT(err.size(), 160u);
  }
}

TEST(OptionsTest, WarpTakesAFieldAndACell) {
  std::string err;
  auto o = parse({"--warp", "63,28,255"}, err);
  ASSERT_TRUE(o) << err;
  ASSERT_TRUE(o->warp);
  EXPECT_EQ(o->warp->map, 63);
  EXPECT_EQ(o->warp->cx, 28);
  EXPECT_EQ(o->warp->cy, 255);
  // -1 stands for no place given. It can't be typed: "5,28,5,-1" is among the refused values
  // below.
  EXPECT_EQ(o->warp->place, -1);
  auto placed = parse({"--warp", "28,38,18,50"}, err);
  ASSERT_TRUE(placed) << err;
  EXPECT_EQ(placed->warp->place, 50);
  // Each number has its own limit: 63 passes as a map and 64 fails, 255 passes as a cell and 256
  // fails, and a place of 64 fails. Empty parts, a trailing comma, a fifth number and inner spaces
  // are refused too.
  for (const char* bad : {"5,28", "5,28,5,64", "5,28,5,1,1", "5,,5", "5,28,256", "64,1,1", "-1,2,3", "5, 28,5",
                          "5,28,5,", "5,28,5,-1", "a,b,c", ""}) {
    EXPECT_FALSE(parse({"--warp", bad}, err)) << bad;
  }
  // Parsed again so that the message checked next comes from a cell out of range, not from the
  // empty string that ends the loop.
  EXPECT_FALSE(parse({"--warp", "5,28,256"}, err));
  EXPECT_NE(err.find("--warp needs MAP,CX,CY[,PLACE]"), std::string::npos) << err;
}

TEST(OptionsTest, ClockTakesAUtcTimeAndGiveAnItemAndACount) {
  std::string err;
  auto o = parse({"--clock", "2026-05-04T10:00:59", "--give", "45,1", "--give", "537,99"}, err);
  ASSERT_TRUE(o) << err;
  ASSERT_TRUE(o->clock);
  // Compared as seconds, so one check covers all six parts of the time.
  EXPECT_EQ(plat::utc_seconds(*o->clock), plat::utc_seconds({2026, 5, 4, 10, 0, 59}));
  // A repeated --give adds to the list, in the order given, instead of replacing the earlier one.
  ASSERT_EQ(o->gives.size(), 2u);
  EXPECT_EQ(o->gives[0].item, 45);
  EXPECT_EQ(o->gives[0].count, 1);
  EXPECT_EQ(o->gives[1].item, 537);
  EXPECT_EQ(o->gives[1].count, 99);
  // Shape and calendar are both checked: 30 February and hour 24 have the right shape but don't
  // exist, and the last second of 1969 falls before the Unix epoch.
  for (const char* bad : {"", "2026-02-30T10:00:00", "2026-05-04 10:00:00", "2026-5-4T10:00:00",
                          "2026-05-04T24:00:00", "1969-12-31T23:59:59", "2026-05-04T10:00:0x"})
    EXPECT_FALSE(parse({"--clock", bad}, err)) << bad;
  EXPECT_NE(err.find("--clock needs a UTC time"), std::string::npos) << err;
  // Item 537 passed above and 538 fails here; counts run from 1 to 99.
  for (const char* bad : {"45", "45,0", "45,100", "538,1", "-1,1", "45,1,2", " 45,1"})
    EXPECT_FALSE(parse({"--give", bad}, err)) << bad;
  EXPECT_NE(err.find("--give needs ITEM,COUNT"), std::string::npos) << err;
}

TEST(OptionsTest, QuestTakesAGuildRequestAndFlagAFlagAndAValue) {
  std::string err;
  auto o = parse({"--quest", "0", "--quest", "29", "--flag", "169,1", "--flag", "1999,127"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->quests, (std::vector<int>{0, 29}));
  ASSERT_EQ(o->flags.size(), 2u);
  EXPECT_EQ(o->flags[0].flag, 169);
  EXPECT_EQ(o->flags[0].value, 1);
  EXPECT_EQ(o->flags[1].flag, 1999);
  EXPECT_EQ(o->flags[1].value, 127);
  for (const char* bad : {"", "30", "-1", "39", "x"}) EXPECT_FALSE(parse({"--quest", bad}, err)) << bad;
  EXPECT_NE(err.find("--quest needs a guild request 0..29"), std::string::npos) << err;
  // Just past the accepted pair 1999,127: flag 2000 and value 128 each fail alone.
  for (const char* bad : {"169", "2000,1", "169,128", "169,-1", "169,1,2"}) EXPECT_FALSE(parse({"--flag", bad}, err)) << bad;
  EXPECT_NE(err.find("--flag needs F,V"), std::string::npos) << err;
}

TEST(OptionsTest, StoryTakesAStepOfTheStory) {
  std::string err;
  // Both ends of the range and a step between; 38 and 153 below are their outside neighbours.
  for (const auto& [arg, step] : {std::pair{"39", 39}, std::pair{"68", 68}, std::pair{"152", 152}}) {
    auto o = parse({"--story", arg}, err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->story, step);
  }
  for (const char* bad : {"", "38", "153", "68,1", "-1", "x"})
    EXPECT_FALSE(parse({"--story", bad}, err)) << bad;
  EXPECT_NE(err.find("--story needs a story step 39..152"), std::string::npos) << err;
}

// --party takes one to six distinct characters in order, --level a level
// of the game's range.
TEST(OptionsTest, PartyAndLevelTakeTheMembersAndTheirLevel) {
  std::string err;
  auto o = parse({"--party", "0,1", "--level", "12"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->party, (std::vector<int>{0, 1}));
  EXPECT_EQ(o->level, 12);
  o = parse({"--party", "3,0,1,2,5,7", "--level", "99"}, err);
  ASSERT_TRUE(o) << err;
  // The order is kept as typed, not sorted.
  EXPECT_EQ(o->party, (std::vector<int>{3, 0, 1, 2, 5, 7}));
  // The seven-member list holds distinct numbers that are each accepted elsewhere, so its length
  // alone gets it refused.
  for (const char* bad : {"", "0,0", "8", "-1", "0,1,2,3,4,5,6", "0,", ",1", "a"})
    EXPECT_FALSE(parse({"--party", bad}, err)) << bad;
  EXPECT_NE(err.find("--party needs one to six distinct characters"), std::string::npos) << err;
  for (const char* bad : {"", "0", "100", "12,1", "x"})
    EXPECT_FALSE(parse({"--level", bad}, err)) << bad;
  EXPECT_NE(err.find("--level needs a level 1..99"), std::string::npos) << err;
}

TEST(OptionsTest, DumpValuesNameSavedEntriesElementsAndCharacters) {
  std::string err;
  auto o = parse({"--dump", "r.txt", "--dump-values",
                  "hensu.kPlayerActions,flg.kAutoEvent,sys.kPadButtons+6,hensu.kSpecialX,chr.2"},
                 err);
  ASSERT_TRUE(o) << err;
  ASSERT_EQ(o->dump_values.size(), 5u);
  const auto& v = o->dump_values;
  EXPECT_EQ(v[0].kind, DumpValue::Kind::Hensu);
  EXPECT_EQ(v[0].first, hensu::kPlayerActions);
  EXPECT_EQ(v[1].kind, DumpValue::Kind::Flg);
  EXPECT_EQ(v[2].kind, DumpValue::Kind::Sys);
  EXPECT_EQ(v[2].first, sys::kPadButtons + 6);
  // An offset picks a single element: +6 gives a count of 1 at the entry's start plus 6. Without
  // an offset the whole entry is taken, as the count of 20 below shows.
  EXPECT_EQ(v[2].count, 1);
  EXPECT_EQ(v[3].count, 20) << "a whole entry";
  EXPECT_EQ(v[4].kind, DumpValue::Kind::Chr);
  EXPECT_EQ(v[4].first, 2);
  EXPECT_EQ(v[4].label, "chr.2");
  // The values come before --dump here, so the need for a report can't be judged until all the
  // arguments are read.
  auto pts = parse({"--dump-values", "points", "--dump", "r.txt"}, err);
  ASSERT_TRUE(pts) << err;
  EXPECT_EQ(pts->dump_values[0].kind, DumpValue::Kind::Points);
  // Unknown names, elements past the entry, other arrays, empty items.
  for (const char* bad : {"hensu.kNoSuchThing", "sys.kPadButtons+7", "sys.kPadButtons+", "flg.kPlayerActions",
                          "save.kPadButtons", "chr.200", "chr.-1", "kPlayerActions", "hensu.kPlayerActions,", ""}) {
    EXPECT_FALSE(parse({"--dump", "r.txt", "--dump-values", bad}, err)) << bad;
  }
  // Repeated outside the loop, whose last value is empty, so that err quotes a name that can be
  // searched for.
  EXPECT_FALSE(parse({"--dump", "r.txt", "--dump-values", "hensu.kBogus"}, err));
  EXPECT_NE(err.find("\"hensu.kBogus\""), std::string::npos) << err;
  // Without a report or a driven state line the values would go nowhere:
  // that is an error.
  EXPECT_FALSE(parse({"--dump-values", "points"}, err));
  EXPECT_EQ(err, "--dump-values needs --dump FILE or --drive: the values are written into that report or line");
  EXPECT_TRUE(parse({"--dump-values", "points", "--drive"}, err)) << err;
}

}  // namespace
