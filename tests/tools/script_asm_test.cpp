// The script assembler: the byte format it writes, the traps its validator
// refuses, and the disassembler's listing that assembles back to the same
// bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/script_asm.h"

namespace {

using mhtools::assemble_script;
using Bytes = std::vector<uint8_t>;

// Builds `src` alone at base 0 with no outside names. The check is EXPECT because gtest's ASSERT
// macros return void and cannot stand in a function with a result; a failed build still hands its
// bytes to the caller.
Bytes build(const std::string& src, bool ja = true) {
  const auto r = assemble_script(src, {ja, 0, {}});
  EXPECT_TRUE(r.ok()) << r.error_text();
  return r.bytes;
}

TEST(ScriptAsm, WritesMarkersOpcodesWordsAndReferences) {
  const Bytes b = build(
      "@0 start\n"
      "  let @v 0x1234   # a literal word\n"
      "  goto @start\n"
      "@7 v\n"
      ".word 5\n");
  // A label is FF FC and its number, a reference FC and the number, and a word goes low byte
  // first: `let @v 0x1234` becomes 21, FC 7, 34 12. The name `v` leaves no trace but its number 7.
  const Bytes want = {0xFF, 0xFC, 0, 21, 0xFC, 7, 0x34, 0x12, 1, 0xFC, 0, 0xFF, 0xFC, 7, 5, 0};
  EXPECT_EQ(b, want);
}

// 0x01FD has the low byte FD and 252 is FC, so neither can stand in the code as it is. Each `var`
// takes five bytes (opcode, index word, value), and the value becomes FC and a label from the
// `.spill` range. Two different values use up both 150 and 151.
TEST(ScriptAsm, SpillsLiteralsWhoseLowByteReadsAsAReference) {
  const auto r = assemble_script("@0\n.spill 150 151\n  var 10 0x01FD\n  var 11 0x01FD\n  var 12 252\n@1\n  yield\n");
  ASSERT_TRUE(r.ok()) << r.error_text();
  // The same value shares one constant; constants go behind the code.
  ASSERT_EQ(r.labels.count(151), 1u);
  ASSERT_EQ(r.labels.count(150), 1u);
  const Bytes& b = r.bytes;
  EXPECT_EQ(b[3], 24);
  EXPECT_EQ(b[6], 0xFC);
  const int first = b[7], third = b[17];
  EXPECT_EQ(b[11], 0xFC);
  EXPECT_EQ(b[12], first);
  EXPECT_EQ(b[16], 0xFC);
  // `labels` gives the position behind the label's three marker bytes, so the constant's low byte
  // is read right there.
  const auto at = [&](int label) { return b[r.labels.at(label)] | (b[r.labels.at(label) + 1] << 8); };
  EXPECT_EQ(at(first), 0x01FD);
  EXPECT_EQ(at(third), 252);
}

TEST(ScriptAsm, TextBlocksGoToTheirLanguageAsShiftJisLines) {
  const std::string src =
      "@0\n  say @m\n  yield\n@50 m\n.text ja\n\\1\nこんにちは\n.end\n.text en\n\\1\nHello\n.end\n@51\n.word 1\n";
  const Bytes ja = build(src, true), en = build(src, false);
  // The position also serves the English bytes, because the code in front of the text is the same
  // in both builds.
  const auto m_ja = assemble_script(src, {true, 0, {}}).labels.at(50);
  // A text line ends with a zero byte in place of its newline, so `\1` takes three bytes and the
  // next line starts at offset 3.
  const Bytes head = {'\\', '1', 0};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), ja.begin() + m_ja));
  // こ = 82 B1 in Shift-JIS.
  EXPECT_EQ(ja[static_cast<size_t>(m_ja) + 3], 0x82);
  EXPECT_EQ(ja[static_cast<size_t>(m_ja) + 4], 0xB1);
  const std::string hello(en.begin() + m_ja + 3, en.begin() + m_ja + 8);
  EXPECT_EQ(hello, "Hello");
}

TEST(ScriptAsm, ListsAndMovesEndWithTheirEndBytes) {
  const Bytes b = build(
      "@0\n  chars @c\n  move @m\n@2 c\n.list chars\n  block 1 2 3\n  if 235 36 0\n  if 236 4 5 6\n.end\n"
      "@3 m\n.move\n  chr 4\n  left\n  up\n.end\n@4\n.word 0\n");
  // chars list: FF, 15 header bytes, conditions, FE.
  const size_t c = 3 + 3 + 3 + 3;
  // c is 12: the marker of @0, two instructions of three bytes each and the marker of @2. `block 1
  // 2 3` fills only three of the 15 header bytes, and the rest are written as 0.
  EXPECT_EQ(b[c], 0xFF);
  EXPECT_EQ(b[c + 1], 1);
  EXPECT_EQ(b[c + 4], 0);
  EXPECT_EQ(b[c + 16], 235);
  EXPECT_EQ(b[c + 19], 236);
  // The conditions take 3 bytes (235 36 0) and 4 bytes (236 4 5 6), which puts FE at c + 23. The
  // marker of @3 follows, so the moves start at c + 27, where `chr 4` is written as 81 4.
  EXPECT_EQ(b[c + 23], 0xFE);
  const Bytes move = {0x81, 4, 2, 1, 0x80};
  EXPECT_TRUE(std::equal(move.begin(), move.end(), b.begin() + static_cast<long>(c) + 27));
}

// Every trap of the byte format is refused with its line.
TEST(ScriptAsm, RefusesEveryTrapOfTheFormat) {
  // `says` is a piece of the expected message, so a script refused for another reason still fails
  // its case. Since words go low byte first, 0xFCFF would be written as FF FC, the opening of a
  // label marker.
  const struct {
    const char* src;
    const char* says;
  } cases[] = {
      {"@0\n.bytes 255 252 3\n@1\n.word 0\n", "label marker"},
      {"@0\n.word 0xFCFF\n@1\n.word 0\n", "would read as a label marker"},
      {"@0\n.word 0xFC\n@1\n.word 0\n", "low byte"},
      {"@0\n  op 253\n@1\n.word 0\n", "reference"},
      {"@200\n  yield\n", "outside 0..199"},
      {"@0\n  goto @250\n", "outside 0..199"},
      {"@0\n.list events\n  block 13\n  if 235 36 0\n@1\n.word 0\n", "FE end"},
      {"@0\n.list events\n  block 13\n  if 235 254 0\n.end\n@1\n.word 0\n", "254"},
      {"@0\n.move\n  left\n@1\n.word 0\n", "80 end"},
      {"@0\n  if 235 1 2\n", "unknown instruction"},
      {"@0\n.list chars\n  if 236 4 230\n.end\n@1\n.word 0\n", "below 228"},
      {"@0\n.list chars\n  if 231 1 2 3\n.end\n@1\n.word 0\n", "takes 5"},
      {"@0\n  let 5 6\n@1\n.word 0\n", "must be a label"},
      {"@0\n  goto 7\n@1\n.word 0\n", "must be a label"},
      {"@0\n  say @1\n@1\n.text\nabc\n.end\n", "followed by a label"},
      {"@0\n  yield\n@1\n", "last three bytes"},
      {"@0\n  goto @nowhere\n", "unknown label"},
      {"@0\n.spill 0 0\n  var 1 252\n", "no free label"},
  };
  for (const auto& c : cases) {
    const auto r = assemble_script(c.src);
    EXPECT_FALSE(r.ok()) << c.src;
    EXPECT_NE(r.error_text().find(c.says), std::string::npos) << c.src << "\n" << r.error_text();
  }
}

TEST(ScriptAsm, RefusesPositionsAndSizesTheGameCannotHold) {
  // A stored position past 65,535 (the map file lies behind a large common file).
  auto r = assemble_script("@50\n  addr @v @51\n@51\n  yield\n@52 v\n.word 0\n", {true, 65530, {}});
  // The two markers alone, three bytes each, bring @51 from 65,530 to 65,536, one more than a word
  // holds, before `addr` itself is counted.
  EXPECT_NE(r.error_text().find("16-bit word"), std::string::npos) << r.error_text();
  // Only two bytes are left in the buffer, and the marker of @50 already needs three.
  r = assemble_script("@50\n  yield\n", {true, mhtools::kScriptBufferSize - 2, {}});
  EXPECT_NE(r.error_text().find("buffer"), std::string::npos) << r.error_text();
}

// The source mixes code, a spilled constant, a bare opcode, a reference table, text, a list and
// moves, so that each has to survive the listing. The text block names no language and must come
// back under both settings.
TEST(ScriptAsm, DisassemblyAssemblesBackToTheSameBytes) {
  const std::string src =
      ".spill 190 194\n@0\n  ifeq @v 3 @done\n  add @v 1\n  say_entry @m 9999\n  call @sub\n  switch @tab @v\n"
      "  chars @c\n  move @mv\n  var 300 0x00FE\n  op 60\n@5 done\n  yield\n  goto @done\n@6 sub\n  ret\n"
      "@7 tab\n.ref @done @sub\n@8 v\n.word 0\n@9 m\n.text\n\\9999\n「はい」と言った。\n.end\n@10 c\n.list chars\n"
      "  wblock 9\n  block 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n  if 231 1 2 3 4 5\n  if 239 1 2 3 4\n.end\n"
      "@11 mv\n.move\n  right\n  chr 2\n  freeze\n  face86\n.end\n";
  for (bool ja : {true, false}) {
    const Bytes b = build(src, ja);
    const std::string listing = mhtools::disassemble_script(b);
    const auto again = assemble_script(listing, {ja, 0, {}});
    ASSERT_TRUE(again.ok()) << again.error_text() << listing;
    EXPECT_EQ(again.bytes, b) << listing;
    // Names are not stored in the bytes, so the listing shows `@v` and `@done` by their numbers, 8
    // and 5.
    EXPECT_NE(listing.find("ifeq @8 3 @5"), std::string::npos) << listing;
    EXPECT_NE(listing.find("「はい」と言った。"), std::string::npos) << listing;
    EXPECT_NE(listing.find(".list chars"), std::string::npos) << listing;
  }
}

TEST(ScriptAsm, TheDataSetScriptsAssemble) {
  const auto src = mhtools::script_sources();
  ASSERT_FALSE(src.empty());
  EXPECT_EQ(src[0].number, 0);
  for (bool ja : {true, false}) {
    // The common file has to be assembled first: its size is the base of each of the other
    // scripts, and its names are handed to them. A failure here therefore ends the test.
    const auto common = assemble_script(src[0].source, {ja, 0, {}});
    ASSERT_TRUE(common.ok()) << common.error_text();
    // The common file starts with label 0.
    ASSERT_GE(common.bytes.size(), 3u);
    EXPECT_EQ(common.bytes[0], 0xFF);
    EXPECT_EQ(common.bytes[1], 0xFC);
    EXPECT_EQ(common.bytes[2], 0);
    for (size_t i = 1; i < src.size(); ++i) {
      const auto r = assemble_script(src[i].source, {ja, static_cast<int>(common.bytes.size()), common.names});
      EXPECT_TRUE(r.ok()) << src[i].name << "\n" << r.error_text();
    }
  }
}

}  // namespace
