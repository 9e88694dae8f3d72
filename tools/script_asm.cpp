// The event-script assembler, validator and disassembler (the source
// language is described in script_asm.h), the iconv-based Shift-JIS helpers
// and the "sjis" table of the data set.
#include "tools/script_asm.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace mhtools {

namespace {

// ---- opcodes -----------------------------------------------------------------

enum class Role : uint8_t { Value, Pos, Dst };

// Each operand takes one 16-bit word, so ops.size() fixes the instruction length: 1 + 2 * 3 = 7
// bytes for ifeq. The roles decide what the assembler accepts: a Value may be a literal number or
// a label, a Pos or Dst must be a label.
struct OpInfo {
  const char* name;
  int code;
  std::vector<Role> ops;
};

const std::vector<OpInfo>& op_table() {
  using R = Role;
  // The entry's index must equal its code, because op_by_code indexes the table directly. A new
  // opcode goes at the end with the next number, and no entry may be removed or moved.
  static const std::vector<OpInfo> t = {
      {"yield", 0, {}},
      {"goto", 1, {R::Pos}},
      {"say", 2, {R::Pos}},
      {"setnz", 3, {R::Value, R::Dst}},
      {"switch", 4, {R::Pos, R::Pos}},
      {"nop5", 5, {}},
      {"chars", 6, {R::Pos}},
      {"events", 7, {R::Value}},
      {"talk", 8, {R::Pos}},
      {"ifeq", 9, {R::Value, R::Value, R::Pos}},
      {"ifne", 10, {R::Value, R::Value, R::Pos}},
      {"iflt", 11, {R::Value, R::Value, R::Pos}},
      {"ifgt", 12, {R::Value, R::Value, R::Pos}},
      {"ifle", 13, {R::Value, R::Value, R::Pos}},
      {"ifge", 14, {R::Value, R::Value, R::Pos}},
      {"add", 15, {R::Dst, R::Value}},
      {"sub", 16, {R::Dst, R::Value}},
      {"mul", 17, {R::Dst, R::Value}},
      {"div", 18, {R::Dst, R::Value}},
      {"mod", 19, {R::Dst, R::Value}},
      {"nop20", 20, {}},
      {"let", 21, {R::Dst, R::Value}},
      {"say_entry", 22, {R::Pos, R::Value}},
      {"flag", 23, {R::Value, R::Value}},
      {"var", 24, {R::Value, R::Value}},
      {"ifflag", 25, {R::Value, R::Value, R::Pos}},
      {"ifvar", 26, {R::Value, R::Value, R::Value, R::Pos}},
      {"getflag", 27, {R::Dst, R::Value}},
      {"getvar", 28, {R::Dst, R::Value}},
      {"call", 29, {R::Pos}},
      {"callv", 30, {R::Value}},
      {"ret", 31, {}},
      {"addr", 32, {R::Dst, R::Pos}},
      {"warp", 33, {R::Value}},
      {"move", 34, {R::Pos}},
      {"calltab", 35, {R::Pos, R::Pos}},
      {"item", 36, {R::Value, R::Value, R::Value}},
      {"say_entryv", 37, {R::Value, R::Value}},
      {"evcode", 38, {R::Dst}},
      {"tbox", 39, {R::Dst}},
      {"tabaddr", 40, {R::Dst, R::Pos, R::Pos}},
      {"param", 41, {R::Value, R::Dst}},
      {"effect", 42, {R::Value, R::Value, R::Value, R::Value, R::Value}},
      {"music", 43, {R::Value}},
      {"nop44", 44, {R::Value}},
      {"sound", 45, {R::Value}},
      {"build", 46, {R::Value, R::Pos}},
  };
  return t;
}

// Linear search by mnemonic; null tells line() that the word is not an instruction.
const OpInfo* op_by_name(std::string_view n) {
  for (const OpInfo& o : op_table())
    if (n == o.name) return &o;
  return nullptr;
}

const OpInfo* op_by_code(int c) {
  const auto& t = op_table();
  // Codes outside the table, here 47 and up, give null, which callers must test before they use
  // the operand roles.
  return c >= 0 && c < static_cast<int>(t.size()) ? &t[static_cast<size_t>(c)] : nullptr;
}

// Operand count of an opcode as the interpreter reads it.
int operand_count(int code) {
  const OpInfo* o = op_by_code(code);
  // An unknown opcode counts as having no operands, so "op 200" assembles to the single byte 200.
  return o ? static_cast<int>(o->ops.size()) : 0;
}

// A word whose first (low) byte is FC..FE is a label reference rather than a number. The byte's
// low two bits are bits 8 and 9 of the label and the second byte is the rest: FC 05 means label 5,
// FD 01 means label 257.
bool is_ref_byte(uint8_t b) { return b >= 0xFC && b <= 0xFE; }

// ---- condition codes ---------------------------------------------------------

// Checks the operand bytes of a condition code; "" when they fit.
std::string check_condition(int code, const std::vector<int>& ops) {
  const auto fixed = [&](size_t n) -> std::string {
    return ops.size() == n ? "" : "condition " + std::to_string(code) + " takes " + std::to_string(n) + " operand bytes";
  };
  // For conditions of variable length: lead fixed bytes, then a list that runs until a byte of 228
  // or more. Such a byte begins the next block, condition or end, so a list byte that high would
  // cut the list short.
  const auto list = [&](size_t lead) -> std::string {
    if (ops.size() < lead) return "condition " + std::to_string(code) + " needs its leading operand";
    for (size_t i = lead; i < ops.size(); ++i)
      if (ops[i] >= 228) return "condition " + std::to_string(code) + ": list bytes must be below 228";
    return "";
  };
  switch (code) {
    case 229: case 230: case 233: case 234: case 235:
    case 240: case 241: case 242: case 243: case 244: case 245:
    case 246: case 247: case 248: case 249: case 250: case 251:
      return fixed(2);
    case 231:
      if (ops.empty()) return "condition 231 needs its kind";
      // The low four bits of the first operand choose the length, which counts that operand too:
      // 17 & 15 is 1, so 5 bytes are needed, while a first byte of 2 needs 3.
      return fixed((ops[0] & 15) == 1 ? 5 : 3);
    case 232:
      return list(1);
    case 236: case 237: case 238: case 252: case 253:
      return list(0);
    // The fourth byte is optional. It has to stay below 228 because the disassembler tells it from
    // the start of the next item by that limit alone.
    case 239:
      if (ops.size() == 3) return "";
      if (ops.size() == 4) return ops[3] < 228 ? "" : "condition 239: the count must be below 228";
      return "condition 239 takes 3 or 4 operand bytes";
    default:
      return "condition code " + std::to_string(code) + " is not one of 229..253";
  }
}

// ---- text helpers ------------------------------------------------------------

std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// Commas separate words just as blanks do, so "let @5, 3" and "let @5 3" give the same three
// words. Runs of separators produce no empty words.
std::vector<std::string> split_words(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
      if (!cur.empty()) out.push_back(cur), cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The whole token must be a number: "12x", an empty string and values that overflow long give
// nullopt. Base 0 lets strtol take the C prefixes, so 0x10 is 16 and 010 is 8.
std::optional<long> parse_number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 0);
  if (errno != 0 || end == s.c_str() || *end != '\0') return std::nullopt;
  return v;
}

// Converts in through a 256-byte buffer into out. With drop_bad, input bytes that cannot be
// converted are left out and the result is still true; without it the first one stops the loop
// with false, and out keeps what came before it. An encoding pair iconv does not know also returns
// false, before out is cleared.
bool iconv_convert(const char* to, const char* from, std::string_view in, std::string& out, bool drop_bad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  // iconv wants a pointer to non-const input and moves it forward, so it works on a private copy.
  std::string src(in);
  char* ip = src.data();
  size_t il = src.size();
  char buf[256];
  bool ok = true;
  while (il > 0) {
    char* op = buf;
    size_t ol = sizeof buf;
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    out.append(buf, static_cast<size_t>(op - buf));
    if (r == static_cast<size_t>(-1)) {
      // The buffer filled up. Its contents are already appended and ip and il already point past
      // the consumed input, so the loop just calls again with an empty buffer.
      if (errno == E2BIG) continue;
      if (!drop_bad) {
        ok = false;
        break;
      }
      ++ip, --il;  // skip the byte that has no character
    }
  }
  iconv_close(cd);
  return ok;
}

// ---- the assembler -----------------------------------------------------------

enum class Block { Code, List, Move, Text };
// The kind of the open list sets the header length of its blocks: 15 bytes for Chars, 1 for
// Events, 3 for Msgs.
enum class ListKind { Chars, Events, Msgs };

// Works in two passes over the lines: collect_names() learns the labels, then line() emits bytes
// according to the open block. Errors are collected instead of stopping the run, and a bad operand
// still writes a placeholder word, so one run can report many mistakes.
class Assembler {
 public:
  // A last line without a newline is kept. Carriage returns stay in the stored lines and are
  // removed later, by trim() or text_line().
  Assembler(std::string_view src, const AsmOptions& opt) : opt_(opt) {
    std::string cur;
    for (char c : src) {
      if (c == '\n') lines_.push_back(cur), cur.clear();
      else cur += c;
    }
    if (!cur.empty()) lines_.push_back(cur);
  }

  AsmResult run() {
    // Has to come first: a reference may precede its label, and spill_label() must know which
    // numbers the source takes before it picks a free one.
    collect_names();
    for (size_t i = 0; i < lines_.size(); ++i) {
      line_ = static_cast<int>(i) + 1;
      line(lines_[i]);
    }
    line_ = static_cast<int>(lines_.size());
    if (block_ == Block::List) error("a list has no .end (its FE end)");
    if (block_ == Block::Move) error("a move list has no .end (its 80 end)");
    if (block_ == Block::Text) error("a text block has no .end");
    // The spilled constants go after the last source line, where they do not shift any position
    // already recorded. This precedes the text test below because a spill begins with a label
    // marker, which also satisfies a text block at the end.
    emit_spills();
    if (text_needs_label_) error("a text block must be followed by a label");
    check_positions();
    line_ = 0;
    for (const AsmMessage& m : validate_script_bytes(out_.bytes, &markers_)) out_.errors.push_back(m);
    // base is the offset at which these bytes are placed, so the limit applies to the sum: 5000
    // bytes with a base of 3000 end at 8000.
    if (opt_.base + static_cast<long>(out_.bytes.size()) > kScriptBufferSize)
      error("the script ends at byte " + std::to_string(opt_.base + out_.bytes.size()) + ", past the " +
            std::to_string(kScriptBufferSize) + "-byte buffer");
    // The result is moved out, so run() can be called once per object.
    return std::move(out_);
  }

 private:
  const AsmOptions opt_;
  std::vector<std::string> lines_;
  int line_ = 0;
  AsmResult out_;
  std::vector<int> markers_;  // positions of the intended FF FC pairs
  std::map<std::string, int> names_;
  // Label numbers written as digits in label lines of this source; spill_label() does not hand
  // these out.
  std::set<int> defined_;
  Block block_ = Block::Code;
  ListKind list_kind_ = ListKind::Chars;
  // False while a .text block for the other language is skipped; its lines are read up to .end but
  // emit nothing.
  bool text_in_ = true;  // the current text block belongs to this file
  bool text_needs_label_ = false;
  // -1 stands for no .spill line yet; the whole range 0..199 is then searched.
  int spill_lo_ = -1, spill_hi_ = -1;
  std::map<int, int> spills_;  // value -> label number
  // Checked at the end of the run, since a label may be defined after the instruction that refers
  // to it.
  std::vector<std::pair<int, int>> pos_checks_;  // (label, line) of stored positions

  void error(const std::string& m) { out_.errors.push_back({line_, m}); }
  void byte(int b) { out_.bytes.push_back(static_cast<uint8_t>(b & 0xFF)); }
  // Low byte first. The reference test looks at the first byte, so it is a number's low byte that
  // can clash with FC..FE.
  void word(int v) {
    byte(v & 0xFF);
    byte((v >> 8) & 0xFF);
  }

  static std::string strip_comment(const std::string& s) {
    const size_t h = s.find('#');
    return h == std::string::npos ? s : s.substr(0, h);
  }

  // Records "@12 start" as label 12 with the name start. It has to follow .text blocks the way
  // line() does, otherwise a text line that begins with @ would count as a label.
  void collect_names() {
    std::map<std::string, int> own;
    bool text = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
      line_ = static_cast<int>(i) + 1;
      // Text lines keep their # characters; elsewhere # begins a comment.
      const std::string t = trim(text ? lines_[i] : strip_comment(lines_[i]));
      if (text) {
        if (t == ".end") text = false;
        continue;
      }
      if (t.rfind(".text", 0) == 0) text = true;
      if (t.empty() || t[0] != '@') continue;
      const auto w = split_words(t);
      const auto n = parse_number(w[0].substr(1));
      if (!n) continue;
      defined_.insert(static_cast<int>(*n));
      if (w.size() >= 2) {
        if (own.count(w[1])) error("label name " + w[1] + " is given twice");
        own[w[1]] = static_cast<int>(*n);
      }
    }
    // Names passed in through the options come first and the source's own names overwrite them.
    // out_.names gets the own names alone, so inherited ones are not handed on.
    names_ = opt_.names;
    for (const auto& [k, v] : own) names_[k] = v;
    out_.names = own;
  }

  // A label number from "@N" or "@name"; -1 with an error when unknown.
  int label_of(const std::string& tok) {
    // Digits are tried before names, so @0x10 is label 16 even if some label carries that name.
    const std::string s = tok.substr(1);
    int n = -1;
    if (auto v = parse_number(s)) n = static_cast<int>(*v);
    else if (auto it = names_.find(s); it != names_.end()) n = it->second;
    else {
      error("unknown label " + tok);
      return -1;
    }
    if (n < 0 || n >= kScriptLabels) {
      error("label " + std::to_string(n) + " is outside 0..199");
      return -1;
    }
    return n;
  }

  // The inverse of label_ref(): label 199 becomes FC C7. Labels 0..199 leave the two high bits
  // zero, so the first byte is FC for them.
  void ref_word(int n) {
    byte(0xFC | ((n >> 8) & 3));
    byte(n & 0xFF);
  }

  // A spill label for value v (its low byte is FC..FE).
  int spill_label(int v) {
    // Each distinct value is stored once, and later uses share its label. For example 508 is
    // 0x01FC, whose bytes FC 01 would read as a reference to label 1, so the operand refers to a
    // label that holds those two bytes instead.
    if (auto it = spills_.find(v); it != spills_.end()) return it->second;
    std::set<int> used = defined_;
    for (const auto& [val, n] : spills_) used.insert(n);
    int lo = spill_lo_ >= 0 ? spill_lo_ : 0, hi = spill_hi_ >= 0 ? spill_hi_ : kScriptLabels - 1;
    // Searches from the top of the range down: without .spill the first constant gets label 199 if
    // the source does not define it, the next one 198.
    for (int n = hi; n >= lo; --n) {
      if (!used.count(n)) {
        spills_[v] = n;
        return n;
      }
    }
    error("no free label to store the constant " + std::to_string(v) + " in (see .spill)");
    return -1;
  }

  void emit_spills() {
    for (const auto& [v, n] : spills_) {
      if (n < 0) continue;
      // Each constant becomes five bytes: the marker FF FC n, then the value's low and high byte.
      marker(n);
      word(v);
    }
  }

  // Writes the three bytes FF FC n. The offset goes into markers_ so that the validator can tell
  // this pair from an FF FC that arose by chance in the data.
  void marker(int n) {
    if (out_.labels.count(n)) error("label " + std::to_string(n) + " is defined twice");
    markers_.push_back(static_cast<int>(out_.bytes.size()));
    byte(0xFF);
    byte(0xFC);
    byte(n);
    // A label's position is the byte after its marker: a marker at offset 10 gives position 13.
    // The position counts from the start of this source's bytes, without opt_.base.
    out_.labels[n] = static_cast<int>(out_.bytes.size());
    text_needs_label_ = false;
  }

  // Called before anything that emits code, lists or data, to enforce that a label follows text.
  // The flag is cleared after the report so that one slip gives one message.
  void content() {
    if (text_needs_label_) {
      error("a text block must be followed by a label");
      text_needs_label_ = false;
    }
  }

  // Writes exactly two bytes whatever the token is, even after an error, so the positions of
  // everything behind it stay as they would be for a correct operand.
  void operand(const std::string& tok, Role role) {
    if (!tok.empty() && tok[0] == '@') {
      const int n = label_of(tok);
      ref_word(n < 0 ? 0 : n);
      return;
    }
    const auto v = parse_number(tok);
    // Signed and unsigned spellings are both accepted and masked to 16 bits, so -1 and 65535 both
    // store FF FF.
    if (!v || *v < -32768 || *v > 65535) {
      error("operand " + tok + " is neither a label nor a 16-bit number");
      word(0);
      return;
    }
    if (role != Role::Value) error("operand " + tok + " must be a label (it is " +
                                   (role == Role::Pos ? "a position" : "written") + ")");
    const int w = static_cast<int>(*v) & 0xFFFF;
    // Small negative numbers land here too: -4 is 0xFFFC, with low byte FC, and is spilled. -1 has
    // low byte FF and is stored in place.
    if (is_ref_byte(static_cast<uint8_t>(w & 0xFF))) {
      const int n = spill_label(w);
      ref_word(n < 0 ? 0 : n);
      return;
    }
    word(w);
  }

  void line(const std::string& raw) {
    // Text comes before the comment stripping below, which would cut a text line at its first #.
    if (block_ == Block::Text) return text_line(raw);
    const std::string t = trim(strip_comment(raw));
    if (t.empty()) return;
    const auto w = split_words(t);
    switch (block_) {
      case Block::List: return list_line(w);
      case Block::Move: return move_line(w);
      default: break;
    }
    const std::string& k = w[0];
    if (k[0] == '@') {
      // The label may be given by number or by a known name. A second word is its name, which
      // collect_names() has already recorded.
      const int n = label_of(k);
      if (n >= 0) marker(n);
      if (w.size() > 2) error("a label line holds the label and an optional name only");
      return;
    }
    if (k == ".spill") {
      if (w.size() != 3) return error(".spill takes a first and a last label number");
      const auto a = parse_number(w[1]), b = parse_number(w[2]);
      // Both ends are inclusive, so ".spill 190 199" offers ten labels. The range takes effect for
      // constants met after this line; those already spilled keep their labels.
      if (!a || !b || *a < 0 || *b >= kScriptLabels || *a > *b) return error(".spill range must lie in 0..199");
      spill_lo_ = static_cast<int>(*a), spill_hi_ = static_cast<int>(*b);
      return;
    }
    if (k == ".text") {
      if (w.size() > 2 || (w.size() == 2 && w[1] != "ja" && w[1] != "en"))
        return error(".text takes ja, en or nothing");
      block_ = Block::Text;  // texts may follow texts (one block per language)
      // Without a language the block is emitted for both. Otherwise "ja" needs japanese true and
      // "en" needs it false, so one source yields both versions.
      text_in_ = w.size() == 1 || (w[1] == "ja") == opt_.japanese;
      return;
    }
    // Labels, .spill and .text have returned by now, so the label rule after a text applies to
    // everything below.
    content();
    if (k == ".word") {
      for (size_t i = 1; i < w.size(); ++i) {
        const auto v = parse_number(w[i]);
        if (!v || *v < -32768 || *v > 65535) {
          error(".word " + w[i] + " is not a 16-bit number");
          continue;
        }
        const int x = static_cast<int>(*v) & 0xFFFF;
        // An operand with such a low byte is moved behind a label, but a .word is the stored data
        // itself and has nowhere to move to, so it is an error.
        if (is_ref_byte(static_cast<uint8_t>(x & 0xFF)))
          error(".word " + w[i] + ": a literal with low byte FC..FE cannot be stored (it reads as a reference)");
        word(x);
      }
    } else if (k == ".ref") {
      for (size_t i = 1; i < w.size(); ++i) {
        if (w[i][0] != '@') error(".ref takes labels");
        const int n = w[i][0] == '@' ? label_of(w[i]) : -1;
        ref_word(n < 0 ? 0 : n);
      }
    } else if (k == ".bytes") {
      for (size_t i = 1; i < w.size(); ++i) {
        const auto v = parse_number(w[i]);
        if (!v || *v < 0 || *v > 255) error(".bytes " + w[i] + " is not a byte");
        byte(v ? static_cast<int>(*v) : 0);
      }
    } else if (k == ".list") {
      if (w.size() != 2) return error(".list takes chars, events or msgs");
      if (w[1] == "chars") list_kind_ = ListKind::Chars;
      else if (w[1] == "events") list_kind_ = ListKind::Events;
      else if (w[1] == "msgs") list_kind_ = ListKind::Msgs;
      else return error(".list takes chars, events or msgs");
      block_ = Block::List;
    } else if (k == ".move") {
      block_ = Block::Move;
    } else if (k == "op") {
      if (w.size() < 2) return error("op takes an opcode number");
      const auto c = parse_number(w[1]);
      if (!c || *c < 0 || *c > 255) return error("op " + w[1] + " is not an opcode byte");
      if (is_ref_byte(static_cast<uint8_t>(*c))) return error("opcode " + w[1] + " would read as a reference");
      if (*c == 255) return error("opcode 255 is the label marker's first byte; write a label");
      // Codes beyond the table are accepted here with no operands, which is also how the
      // disassembler prints them.
      const int want = operand_count(static_cast<int>(*c));
      if (static_cast<int>(w.size()) - 2 != want)
        return error("opcode " + w[1] + " takes " + std::to_string(want) + " operands");
      byte(static_cast<int>(*c));
      const OpInfo* o = op_by_code(static_cast<int>(*c));
      for (size_t i = 2; i < w.size(); ++i) operand(w[i], o ? o->ops[i - 2] : Role::Value);
      // Opcode 32 writes the position of its second operand's label as a 16-bit value, so that
      // label is kept for check_positions(). The operand is w[3] here, after "op" and the number,
      // and w[2] in the named form below.
      if (*c == 32 && w[3][0] == '@') pos_checks_.push_back({label_of(w[3]), line_});
    } else if (const OpInfo* o = op_by_name(k)) {
      if (w.size() - 1 != o->ops.size())
        return error(k + " takes " + std::to_string(o->ops.size()) + " operands");
      byte(o->code);
      for (size_t i = 1; i < w.size(); ++i) operand(w[i], o->ops[i - 1]);
      if (o->code == 32 && w[2][0] == '@') pos_checks_.push_back({label_of(w[2]), line_});
    } else {
      error("unknown instruction " + k);
    }
  }

  void text_line(const std::string& raw) {
    std::string s = raw;
    // Just the carriage return goes; leading and trailing blanks belong to the text and are
    // stored.
    if (!s.empty() && s.back() == '\r') s.pop_back();
    if (trim(s) == ".end") {
      block_ = Block::Code;
      // A skipped block has emitted no bytes and so needs no label after it.
      if (text_in_) text_needs_label_ = true;
      return;
    }
    if (!text_in_) return;
    std::vector<uint8_t> sj;
    std::string err;
    if (!utf8_to_sjis(s, sj, err)) error(err);
    // A 0 byte ends a line in the output, so one inside the text would split it in two.
    for (uint8_t b : sj) {
      if (b == 0) {
        error("a text line holds a 0 byte");
        break;
      }
    }
    out_.bytes.insert(out_.bytes.end(), sj.begin(), sj.end());
    // Every emitted source line gets its own terminator; an empty line becomes a single 0 byte.
    byte(0);
  }

  int list_byte(const std::string& tok) {
    const auto v = parse_number(tok);
    if (!v || *v < 0 || *v > 255) {
      error("list byte " + tok + " is not 0..255");
      return 0;
    }
    if (*v == 254 && list_kind_ == ListKind::Events)
      error("byte 254 inside an event list ends the treasure-box scan early");
    return static_cast<int>(*v);
  }

  void list_line(const std::vector<std::string>& w) {
    const std::string& k = w[0];
    if (k == ".end") {
      byte(254);
      block_ = Block::Code;
      return;
    }
    if (k == "block" || k == "wblock") {
      if (k == "wblock" && list_kind_ != ListKind::Chars) return error("wblock belongs to character lists");
      byte(k == "block" ? 255 : 228);
      // The header length excludes the lead byte. The same three numbers stand in
      // Disassembler::list() and have to change together with these.
      const size_t header = list_kind_ == ListKind::Chars ? 15 : list_kind_ == ListKind::Events ? 1 : 3;
      size_t n = 0;
      if (list_kind_ == ListKind::Msgs) {
        if (w.size() != 3 || w[1][0] != '@') return error("a message-list block takes a label and one byte");
        const int l = label_of(w[1]);
        // The label reference takes two bytes and the value one, which makes up the 3-byte header.
        ref_word(l < 0 ? 0 : l);
        byte(list_byte(w[2]));
        return;
      }
      // n counts the header bytes written. A short character header is filled with zeros below:
      // "block 1 2" gives 255, 1, 2 and thirteen zeros.
      for (size_t i = 1; i < w.size(); ++i, ++n) byte(list_byte(w[i]));
      if (n > header) return error("the block header holds " + std::to_string(header) + " bytes");
      if (list_kind_ == ListKind::Events && n != 1) return error("an event-list block takes its kind byte");
      for (; n < header; ++n) byte(0);
      return;
    }
    if (k == "if") {
      if (w.size() < 2) return error("if takes a condition code");
      const auto c = parse_number(w[1]);
      std::vector<int> ops;
      for (size_t i = 2; i < w.size(); ++i) ops.push_back(list_byte(w[i]));
      // A code that is not a number becomes -1, which check_condition() rejects as outside
      // 229..253.
      const int code = c ? static_cast<int>(*c) : -1;
      // Checked before anything is written, so a wrong condition leaves no half-written item in
      // the list.
      if (const std::string e = check_condition(code, ops); !e.empty()) return error(e);
      byte(code);
      for (int b : ops) byte(b);
      return;
    }
    error("unknown list line " + k + " (block, wblock, if or .end)");
  }

  void move_line(const std::vector<std::string>& w) {
    // Commands that are one fixed byte each. The face names carry the hexadecimal digits of their
    // byte: face85 is 0x85.
    static const std::map<std::string, int> simple = {{"right", 0},    {"up", 1},       {"left", 2},
                                                      {"down", 3},     {"freeze", 0x82}, {"unfreeze", 0x83},
                                                      {"offscreen", 0x84}, {"face85", 0x85}, {"face86", 0x86},
                                                      {"face87", 0x87}};
    const std::string& k = w[0];
    if (k == ".end") {
      byte(0x80);
      block_ = Block::Code;
      return;
    }
    if (auto it = simple.find(k); it != simple.end()) {
      if (w.size() != 1) return error(k + " takes no operand");
      byte(it->second);
      return;
    }
    if ((k == "dir" || k == "chr") && w.size() == 2) {
      const auto v = parse_number(w[1]);
      // dir writes its number as the command byte itself, so it must stay below 0x80, the end
      // byte. "dir 2" gives the same byte as "left". chr puts its number after a 0x81 byte and can
      // use the full range.
      if (!v || *v < 0 || *v > (k == "dir" ? 127 : 255)) return error(k + " " + w[1] + " is out of range");
      if (k == "chr") byte(0x81);
      byte(static_cast<int>(*v));
      return;
    }
    error("unknown move command " + k);
  }

  // Tests the final position, base included: with a base of 60000, a label at 5536 reaches 65536,
  // the first value that no longer fits in 16 bits. The message carries the line of the
  // instruction, not that of the label.
  void check_positions() {
    for (const auto& [n, ln] : pos_checks_) {
      auto it = out_.labels.find(n);
      if (it == out_.labels.end()) continue;  // a label of the other file
      if (opt_.base + it->second >= 65536)
        out_.errors.push_back({ln, "label " + std::to_string(n) + " lies at " + std::to_string(opt_.base + it->second) +
                                       ", a position a 16-bit word cannot hold"});
    }
  }
};

// ---- the disassembler --------------------------------------------------------

enum class Kind { Unknown, Code, Text, Chars, Events, Msgs, Move, Table, Word };

// The half-open range start..end of bytes behind one label marker, without the marker. Label -1 is
// for the bytes before the first marker.
struct Region {
  int label = -1;
  size_t start = 0, end = 0;
};

std::string label_ref(uint8_t b0, uint8_t b1) { return "@" + std::to_string(((b0 & 3) << 8) | b1); }

// Splits the bytes at the label markers, infers from the instructions what each label holds, then
// prints each region in that form. A printer that cannot express a region returns nullopt, and
// region() falls back to plain .bytes lines. The object views the caller's bytes without owning
// them.
class Disassembler {
 public:
  explicit Disassembler(std::span<const uint8_t> b) : b_(b) {}

  std::string run() {
    regions();
    classify();
    std::ostringstream os;
    for (const Region& r : regs_) {
      if (r.label >= 0) os << "@" << r.label << "\n";
      // A region that has no label, or whose label got no kind, is printed as code.
      const Kind k = r.label >= 0 && kinds_.count(r.label) ? kinds_[r.label] : Kind::Code;
      os << region(r, k);
    }
    return os.str();
  }

 private:
  std::span<const uint8_t> b_;
  std::vector<Region> regs_;
  std::map<int, Kind> kinds_;

  void regions() {
    Region cur{-1, 0, 0};
    size_t i = 0;
    // A pair in the last three bytes is not taken as a marker, the same limit that
    // validate_script_bytes() reports. Those bytes stay part of the last region.
    while (i + 3 < b_.size()) {
      if (b_[i] == 0xFF && b_[i + 1] == 0xFC) {
        cur.end = i;
        // When the data begins with a marker, the empty unlabelled region before it is dropped. An
        // empty labelled region is kept, because its label line still has to be printed.
        if (cur.end > cur.start || cur.label >= 0) regs_.push_back(cur);
        cur = {b_[i + 2], i + 3, 0};
        i += 3;
      } else {
        ++i;
      }
    }
    cur.end = b_.size();
    regs_.push_back(cur);
  }

  static int rank(Kind k) { return k == Kind::Unknown ? 0 : k == Kind::Word ? 1 : k == Kind::Code ? 2 : 3; }
  // A label used in several ways takes the most specific kind.
  void mark(int label, Kind k) {
    // A new map entry starts as Kind::Unknown, the enum's zero value, with rank 0, so any real
    // kind replaces it. On equal rank the kind marked first stays.
    auto& cur = kinds_[label];
    if (rank(k) > rank(cur)) cur = k;
  }

  void classify() {
    // Recognises text by its start, a backslash and a digit. This runs first so that such regions
    // are not scanned as instructions, and its rank of 3 keeps later marks from replacing it.
    for (const Region& r : regs_) {
      if (r.label < 0) continue;
      if (r.end - r.start >= 3 && b_[r.start] == '\\' && b_[r.start + 1] >= '0' && b_[r.start + 1] <= '9')
        kinds_[r.label] = Kind::Text;
    }
    // Regions are visited once, in file order. Marks made by earlier regions decide whether a
    // later one is skipped as data; a region marked after its turn has already been scanned as
    // code.
    for (const Region& r : regs_) {
      const Kind k = r.label >= 0 && kinds_.count(r.label) ? kinds_[r.label] : Kind::Code;
      if (k != Kind::Code && k != Kind::Unknown) continue;
      size_t p = r.start;
      while (p < r.end) {
        const int code = b_[p];
        // Moves on by one byte where no known instruction can start, to pick up the next one.
        if (is_ref_byte(static_cast<uint8_t>(code)) || code == 255 || !op_by_code(code)) {
          ++p;
          continue;
        }
        const OpInfo& o = *op_by_code(code);
        // An instruction that would run past the region is not read, since the bytes beyond belong
        // to a marker or to the end of the data.
        if (p + 1 + 2 * o.ops.size() > r.end) break;
        for (size_t j = 0; j < o.ops.size(); ++j) {
          const uint8_t b0 = b_[p + 1 + 2 * j], b1 = b_[p + 2 + 2 * j];
          if (!is_ref_byte(b0)) continue;
          const int n = ((b0 & 3) << 8) | b1;
          // A reference in a Value or Dst operand names a label with a stored 16-bit word behind
          // it, so Word is the default. Pos operands are sorted by opcode below.
          Kind use = Kind::Word;
          if (o.ops[j] == Role::Pos) {
            switch (code) {
              case 2: case 22: use = Kind::Text; break;
              case 6: use = Kind::Chars; break;
              case 8: use = Kind::Msgs; break;
              case 34: use = Kind::Move; break;
              // For opcodes 4 and 35 the first operand is the label table, and the second refers
              // to a word. Opcode 40 has a destination in front, so its table is operand 1.
              case 4: case 35: use = j == 0 ? Kind::Table : Kind::Word; break;
              case 40: use = j == 1 ? Kind::Table : Kind::Word; break;
              // Taking an address says nothing about what lies there, so the label is left
              // unmarked.
              case 32: use = Kind::Unknown; break;
              case 46: use = Kind::Unknown; break;
              default: use = Kind::Code; break;
            }
          }
          if (use != Kind::Unknown) mark(n, use);
        }
        p += 1 + 2 * o.ops.size();
      }
    }
  }

  // Sixteen values to a line; an empty span gives an empty string, so callers need no test for a
  // missing rest.
  static std::string bytes_line(std::span<const uint8_t> s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i += 16) {
      out += ".bytes";
      for (size_t j = i; j < std::min(s.size(), i + 16); ++j) out += " " + std::to_string(s[j]);
      out += "\n";
    }
    return out;
  }

  std::string region(const Region& r, Kind k) {
    const auto s = b_.subspan(r.start, r.end - r.start);
    std::string out;
    switch (k) {
      case Kind::Text:
        if (auto t = text(s)) return *t;
        return bytes_line(s);
      case Kind::Chars:
      case Kind::Events:
      case Kind::Msgs:
        if (auto t = list(s, k)) return *t;
        return bytes_line(s);
      case Kind::Move:
        if (auto t = move(s)) return *t;
        return bytes_line(s);
      case Kind::Table: {
        // Takes references from the front as long as they name labels 0..199, the ones .ref
        // accepts. Whatever follows the first other word is printed as bytes.
        size_t i = 0;
        for (; i + 1 < s.size() && is_ref_byte(s[i]) && (((s[i] & 3) << 8) | s[i + 1]) < kScriptLabels; i += 2)
          out += ".ref " + label_ref(s[i], s[i + 1]) + "\n";
        return out + bytes_line(s.subspan(i));
      }
      case Kind::Word:
        if (s.size() == 2) {
          // The assembler refuses a .word with low byte FC..FE, so a value such as 508 is printed
          // as ".bytes 252 1".
          if (is_ref_byte(s[0])) return bytes_line(s);
          return ".word " + std::to_string(s[0] | (s[1] << 8)) + "\n";
        }
        [[fallthrough]];
      default:
        return code(s);
    }
  }

  // Also prints what follows a list or move end. Bytes that cannot start an instruction, and an
  // opcode whose operands would pass the end, come out one at a time as .bytes.
  static std::string code(std::span<const uint8_t> s) {
    std::string out;
    size_t p = 0;
    while (p < s.size()) {
      const int c = s[p];
      const OpInfo* o = is_ref_byte(static_cast<uint8_t>(c)) || c == 255 ? nullptr : op_by_code(c);
      const size_t n = o ? o->ops.size() : 0;
      if ((!o && (is_ref_byte(static_cast<uint8_t>(c)) || c == 255)) || p + 1 + 2 * n > s.size()) {
        out += bytes_line(s.subspan(p, 1));
        ++p;
        continue;
      }
      // Bytes without a table entry become "op N", which the assembler reads back as the same
      // single byte.
      std::string ln = o ? std::string(o->name) : "op " + std::to_string(c);
      bool ok = true;
      for (size_t j = 0; j < n; ++j) {
        const uint8_t b0 = s[p + 1 + 2 * j], b1 = s[p + 2 + 2 * j];
        if (is_ref_byte(b0)) {
          // The assembler takes labels 0..199 only, so a higher number makes the whole instruction
          // print as bytes.
          if ((((b0 & 3) << 8) | b1) >= kScriptLabels) ok = false;
          ln += " " + label_ref(b0, b1);
        } else {
          if (o->ops[j] != Role::Value) ok = false;  // a literal where the assembler wants a label
          ln += " " + std::to_string(b0 | (b1 << 8));
        }
      }
      // Keeps the output assemblable: the bytes 1 5 0 are a goto with the literal 5, which the
      // assembler would reject, so they appear as ".bytes 1 5 0".
      if (!ok) {
        out += bytes_line(s.subspan(p, 1 + 2 * n));
      } else {
        out += ln + "\n";
      }
      p += 1 + 2 * n;
    }
    return out;
  }

  static std::optional<std::string> text(std::span<const uint8_t> s) {
    // Each text line ends in 0, so a region without a final 0 is not a text block.
    if (s.empty() || s.back() != 0) return std::nullopt;
    std::string out = ".text\n";
    size_t a = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != 0) continue;
      const auto line = s.subspan(a, i - a);
      const std::string u = sjis_to_utf8(line);
      std::vector<uint8_t> back;
      std::string err;
      // sjis_to_utf8() drops bytes it cannot convert, so the line is encoded again and must match
      // exactly. A line that reads .end or holds a newline would be taken apart on assembly, so it
      // rejects the block as well.
      if (!utf8_to_sjis(u, back, err) || !std::equal(back.begin(), back.end(), line.begin(), line.end()) ||
          trim(u) == ".end" || u.find('\n') != std::string::npos)
        return std::nullopt;
      out += u + "\n";
      a = i + 1;
    }
    return out + ".end\n";
  }

  static std::optional<std::string> list(std::span<const uint8_t> s, Kind k) {
    const char* kind = k == Kind::Chars ? "chars" : k == Kind::Events ? "events" : "msgs";
    const size_t header = k == Kind::Chars ? 15 : k == Kind::Events ? 1 : 3;
    std::string out = std::string(".list ") + kind + "\n";
    size_t p = 0;
    while (p < s.size()) {
      const int b = s[p];
      if (b == 254) {
        out += ".end\n";
        // Bytes after the FE end belong to the same region and are printed as code.
        return out + code(s.subspan(p + 1));
      }
      if (b == 255 || (b == 228 && k == Kind::Chars)) {
        if (p + 1 + header > s.size()) return std::nullopt;
        if (k == Kind::Msgs) {
          if (!is_ref_byte(s[p + 1])) return std::nullopt;
          out += "  block " + label_ref(s[p + 1], s[p + 2]) + " " + std::to_string(s[p + 3]) + "\n";
        } else {
          out += b == 255 ? "  block" : "  wblock";
          for (size_t j = 0; j < header; ++j) out += " " + std::to_string(s[p + 1 + j]);
          out += "\n";
        }
        p += 1 + header;
        continue;
      }
      // Between blocks only condition codes can stand; any other byte means that this is not a
      // list of the assumed kind.
      if (b < 229 || b > 253) return std::nullopt;
      // Operands: as many as the code takes.
      std::vector<int> ops;
      size_t q = p + 1;
      // Stops at the end of the region, and may therefore deliver too few bytes. check_condition()
      // below then rejects the list.
      const auto take = [&](size_t n) {
        for (size_t j = 0; j < n && q < s.size(); ++j) ops.push_back(s[q++]);
      };
      const auto take_list = [&] {
        while (q < s.size() && s[q] < 228) ops.push_back(s[q++]);
      };
      switch (b) {
        case 231:
          if (q >= s.size()) return std::nullopt;
          take((s[q] & 15) == 1 ? 5 : 3);
          break;
        case 232: take(1), take_list(); break;
        case 236: case 237: case 238: case 252: case 253: take_list(); break;
        case 239:
          // Three operands, and a fourth if the next byte is below 228: 239 1 2 3 4 255 gives four
          // and then a block, 239 1 2 3 255 gives three.
          take(3);
          if (q < s.size() && s[q] < 228) take(1);
          break;
        default: take(2); break;
      }
      if (!check_condition(b, ops).empty()) return std::nullopt;
      out += "  if " + std::to_string(b);
      for (int o : ops) out += " " + std::to_string(o);
      out += "\n";
      p = q;
    }
    return std::nullopt;  // no FE end
  }

  static std::optional<std::string> move(std::span<const uint8_t> s) {
    // Indexed by the bytes 0..3, matching the first four values in move_line().
    static const char* names[] = {"right", "up", "left", "down"};
    std::string out = ".move\n";
    for (size_t p = 0; p < s.size(); ++p) {
      const int b = s[p];
      // 0x80 ends the move list; the rest of the region goes to code(). Without it the region is
      // not accepted as a move list.
      if (b == 0x80) return out + ".end\n" + code(s.subspan(p + 1));
      if (b < 4) out += std::string("  ") + names[b] + "\n";
      else if (b < 0x80) out += "  dir " + std::to_string(b) + "\n";
      else if (b == 0x81 && p + 1 < s.size()) out += "  chr " + std::to_string(s[++p]) + "\n";
      else if (b == 0x82) out += "  freeze\n";
      else if (b == 0x83) out += "  unfreeze\n";
      else if (b == 0x84) out += "  offscreen\n";
      else if (b >= 0x85 && b <= 0x87) out += "  face" + std::to_string(b - 0x80 + 80) + "\n";
      else return std::nullopt;
    }
    return std::nullopt;
  }
};

}  // namespace

std::string AsmResult::error_text() const {
  std::string out;
  for (const AsmMessage& m : errors) out += "line " + std::to_string(m.line) + ": " + m.text + "\n";
  return out;
}

AsmResult assemble_script(std::string_view source, const AsmOptions& opt) { return Assembler(source, opt).run(); }

// Scans for FF FC pairs. Without expected_markers any pair passes as a label and just its number
// and place are checked; with it, even if empty, the pairs found must match the list.
std::vector<AsmMessage> validate_script_bytes(std::span<const uint8_t> bytes, const std::vector<int>* expected_markers) {
  std::vector<AsmMessage> out;
  const std::span<const int> expected_markers_span =
      expected_markers ? std::span<const int>(*expected_markers) : std::span<const int>();
  std::set<int> expected;
  for (int p : expected_markers_span)
    if (p >= 0) expected.insert(p);
  std::set<int> seen;
  const size_t n = bytes.size();
  for (size_t i = 0; i + 1 < n;) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xFC) {
      const int pos = static_cast<int>(i);
      const bool scanned = i + 3 < n;  // the label scan stops three bytes before the end
      if (expected_markers && !expected.count(pos))
        out.push_back({0, "bytes FF FC at " + std::to_string(pos) + " would read as a label marker"});
      if (i + 2 < n && bytes[i + 2] >= kScriptLabels)
        out.push_back({0, "label marker at " + std::to_string(pos) + " names label " + std::to_string(bytes[i + 2]) +
                              ", outside 0..199"});
      if (!scanned) out.push_back({0, "label marker at " + std::to_string(pos) + " lies in the last three bytes, which the label scan does not read"});
      seen.insert(pos);
      // Skips the label number too, so it cannot be taken for the start of another pair.
      i += 3;
    } else {
      ++i;
    }
  }
  // A stray pair right before a marker hides it: with FF FC at 10 and a marker at 12, the scan
  // jumps from 10 to 13 and misses the one at 12. The word 64767, stored as FF FC, causes this
  // when a label follows.
  for (int p : expected)
    if (!seen.count(p)) out.push_back({0, "label marker at " + std::to_string(p) + " is swallowed by a stray FF FC pair"});
  // Looks at these bytes alone; Assembler::run() makes the further test that adds the base.
  if (n > static_cast<size_t>(kScriptBufferSize))
    out.push_back({0, std::to_string(n) + " bytes do not fit the " + std::to_string(kScriptBufferSize) + "-byte buffer"});
  return out;
}

std::string disassemble_script(std::span<const uint8_t> bytes) { return Disassembler(bytes).run(); }

// On failure err is set and out keeps its old contents, as it is assigned after the conversion
// succeeds.
bool utf8_to_sjis(std::string_view utf8, std::vector<uint8_t>& out, std::string& err) {
  std::string s;
  if (!iconv_convert("CP932", "UTF-8", utf8, s, false)) {
    err = "text \"" + std::string(utf8) + "\" has a character without a Shift-JIS code";
    return false;
  }
  out.assign(s.begin(), s.end());
  return true;
}

// Bytes without a character are left out of the result, so it need not convert back to the same
// bytes. A caller that depends on that has to compare, as Disassembler::text() does.
std::string sjis_to_utf8(std::span<const uint8_t> sjis) {
  std::string out;
  iconv_convert("UTF-8", "CP932", std::string_view(reinterpret_cast<const char*>(sjis.data()), sjis.size()), out, true);
  return out;
}

// One line per character: the Shift-JIS code, a tab and the UTF-16 code, both in hex. 0x82A0 gives
// "82A0", a tab and "3042".
std::string sjis_table_text() {
  std::string out;
  char line[32];
  const auto add = [&](int code, std::string_view bytes) {
    std::string u16;
    // Keeps codes that give exactly one UTF-16 unit; pairs that are unassigned or convert to
    // something longer get no line.
    if (!iconv_convert("UTF-16LE", "CP932", bytes, u16, false) || u16.size() != 2) return;
    const int ch = static_cast<uint8_t>(u16[0]) | (static_cast<uint8_t>(u16[1]) << 8);
    if (ch >= 0xD800 && ch <= 0xDFFF) return;
    std::snprintf(line, sizeof line, "%X\t%X\n", code, ch);
    out += line;
  };
  for (int c = 0x20; c <= 0x7E; ++c) add(c, std::string(1, static_cast<char>(c)));
  // The half-width katakana, which are single bytes in Shift-JIS.
  for (int c = 0xA1; c <= 0xDF; ++c) add(c, std::string(1, static_cast<char>(c)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // A0..DF cannot be lead bytes, since A1..DF are the single-byte characters added above. The
    // trail byte 7F is left out for the same kind of reason: the encoding does not use it.
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const char two[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      add(lead * 256 + trail, std::string_view(two, 2));
    }
  }
  return out;
}

// The build can set the directory through the macro; the fallback is relative to the current
// working directory.
std::string script_source_dir() {
#ifdef MH_SCRIPT_SOURCE_DIR
  return MH_SCRIPT_SOURCE_DIR;
#else
  return "tools/scripts";
#endif
}

std::vector<ScriptSource> script_sources(const std::string& src_dir) {
  std::vector<ScriptSource> out;
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(src_dir, ec)) {
    const std::string name = e.path().filename().string();
    int num = -1;
    char tail[8] = {};
    // %4s reads one character more than "mhs" has, so that longer endings such as mhsx fail the
    // comparison. script_007.mhs gives number 7.
    if (std::sscanf(name.c_str(), "script_%3d.%4s", &num, tail) != 2 || std::string(tail) != "mhs" || num < 0)
      continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    out.push_back({num, name, ss.str()});
  }
  // Directory order is unspecified, and write_scripts() needs script 0 ahead of the others.
  std::sort(out.begin(), out.end(), [](const ScriptSource& a, const ScriptSource& b) { return a.number < b.number; });
  return out;
}

// Assembles each source twice, Japanese then English, and writes the results and the character
// table into dir, which must exist. Returns the number of files written, or -1 at the first
// failure; files written before that stay.
int write_scripts(const std::string& dir, const std::string& src_dir) {
  const auto write = [&](const std::string& name, const void* data, size_t n) {
    std::ofstream f(dir + "/" + name, std::ios::binary);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
    return static_cast<bool>(f);
  };
  const std::vector<ScriptSource> src = script_sources(src_dir);
  int files = 0;
  for (bool ja : {true, false}) {
    // Reset for each language, because the texts differ and so does the size of script 0.
    int common = 0;
    std::map<std::string, int> common_names;
    for (const ScriptSource& s : src) {
      // Script 0 starts at base 0. The others are assembled as if placed right behind it and may
      // use its label names: if it takes 5000 bytes, a label at offset 20 of script 7 is checked
      // as position 5020.
      const AsmResult r = assemble_script(s.source, {ja, s.number == 0 ? 0 : common, common_names});
      if (!r.ok()) {
        std::fprintf(stderr, "%s (%s):\n%s", s.name.c_str(), ja ? "ja" : "en", r.error_text().c_str());
        return -1;
      }
      if (s.number == 0) {
        common = static_cast<int>(r.bytes.size());
        common_names = r.names;
      }
      char name[32];
      // Script 7 becomes mstr_007.bytes in Japanese and emstr_007.bytes in English.
      std::snprintf(name, sizeof name, "%s_%03d.bytes", ja ? "mstr" : "emstr", s.number);
      if (!write(name, r.bytes.data(), r.bytes.size())) return -1;
      ++files;
    }
  }
  const std::string table = sjis_table_text();
  // The table comes out empty when iconv does not offer the conversion, and that counts as a
  // failure.
  if (table.empty() || !write("sjis.txt", table.data(), table.size())) return -1;
  // The extra one is sjis.txt.
  return files + 1;
}

}  // namespace mhtools
