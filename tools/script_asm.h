#pragma once
// The event-script assembler, its validator and its disassembler, and the
// Shift-JIS helpers of the tools (all conversions go through the system's
// iconv, CP932 <-> UTF-8 / UTF-16).
//
// ============================================================================
// The script source language (one source gives the Japanese file "mstr_NNN"
// and the English file "emstr_NNN": code and labels are shared, text blocks
// may be given per language).
//
//   # comment               a '#' starts a comment everywhere but in a text block
//   @N [name]               a label marker (bytes FF FC N), N = 0..199; the
//                           optional name can be used as @name afterwards (and
//                           before: names are resolved over the whole source);
//                           a map file may use the common file's names
//   OPNAME operand ...      an instruction (opcode byte and its operand words)
//   op CODE operand ...     an instruction by number (CODE 0..251 or 255)
//
// Operands: a number (decimal, 0x.. hexadecimal, or negative, stored as its
// 16-bit two's complement) is a literal word; @N or @name is a reference word
// to that label (its value is the word stored at the label; position operands
// take the label's position). A literal whose low byte would be FC, FD or FE
// cannot be written in the byte format; the assembler stores it in a constant
// variable of its own at the end of the file and refers to that. Constant
// variables take label numbers from the range given by `.spill A B`
// (default: the highest numbers this file leaves unused; give the common
// file and a map file distinct ranges, since a map label overrides a common
// one of the same number).
//
// Instructions (o1, o2, ... are the operand words; "pos" marks an operand that
// must be a reference, "dst" one that is written and so must be a reference):
//   yield              0   ends the frame (and makes characters when a write asked for it)
//   goto pos           1   jump
//   say pos            2   starts the message block at pos
//   setnz v dst        3   dst = v, 0 stored as 1
//   switch pos_table pos_var 4  jump through table entry (word at pos_var)
//   chars pos          6   runs the character list at pos
//   events v           7   scans the event list (from variable 2)
//   talk pos           8   runs the message list at pos
//   ifeq ifne iflt ifgt ifle ifge a b pos   9..14  compare, jump when true
//   add sub mul div mod dst v   15..19  dst = dst op v (div/mod by 0 give 0)
//   let dst v          21  dst = v
//   say_entry pos n    22  starts entry n of the message block at pos
//   flag f x           23  flag f = x (direct write)
//   var n x            24  variable n = x (direct write)
//   ifflag f x pos     25  jump when flag f equals x
//   ifvar test n x pos 26  jump when the variable test holds
//   getflag dst f      27  dst = flag f
//   getvar dst n       28  dst = variable n
//   call pos           29  call (7 deep at most)
//   callv v            30  call the position held in v
//   ret                31  return
//   addr dst pos       32  dst = position of pos (must be below 65,536)
//   warp v             33  warp by the parameters of the last list
//   move pos           34  runs the move list at pos until it ends
//   calltab pos_table pos_var 35  call through table entry (word at pos_var)
//   item v mode count  36  item operation (65535 = none)
//   say_entryv v n     37  as say_entry with the position given as a value
//   evcode dst         38  event message code into dst
//   tbox dst           39  opens the treasure box of the event
//   tabaddr dst pos_table pos_var 40  dst = position of a table entry
//   param i dst        41  dst = the i-th parameter of the last list
//   effect e t s b k   42  screen effect, waits for its end
//   music v            43  music (9996 restore, 9997 remember, 9998 map, 9999 stop)
//   sound v            45  sound effect (5555 = the first list parameter)
//   build v pos        46  builds the event map table (0) or the box list (1) from pos
//   nop5 nop20 nop44   5, 20, 44 (44 takes one operand)
//
// Data:
//   .word V ...          literal words (refused when a low byte is FC..FE)
//   .ref @L ...          reference words (jump tables)
//   .bytes B ...         raw bytes 0..255
//   .spill A B           label numbers A..B may hold constant variables
//
// Condition-block lists (ended by `.end`, which writes FE):
//   .list chars|events|msgs
//     block H ...        a block: start byte FF and its header bytes (chars:
//                        up to 15 bytes, zero-padded; events: the kind byte;
//                        msgs: @label then one byte)
//     wblock H ...       a warp block of a character list (start byte E4)
//     if CODE B ...      a condition code (228..253) and its operand bytes;
//                        the count is checked against the code
//   .end
//
// A character block's header bytes after the start byte: image, facing,
// type (character type × 16 + move type), cell x, y, hp, width, height
// (cells), fine x, fine y, think, damage (the weight of a liftable thing),
// event, opacity, angle. The type byte's 4-bit move type stops at 15; a
// think byte from 16 to 31 (the think codes end at 8) gives the character
// that move type instead and no think code: 17 a pressure switch, 19 a
// vanishing box.
//
// Move lists for `move` (ended by `.end`, which writes the end command 80):
//   .move
//     right | up | left | down | dir N    one step (N below 128)
//     chr N                               continue with character N
//     freeze | unfreeze                   82 / 83
//     offscreen                           84
//     face85 | face86 | face87            85 / 86 / 87
//   .end
//
// Message text (UTF-8 in the source, Shift-JIS in the file):
//   .text [ja|en]        every following line up to a line `.end` is one text
//                        line, converted and ended by a 0 byte; a line "\N"
//                        is the header of entry N (9999 = any). Without a
//                        language the block goes to both files. A text block
//                        must be followed by a label (the reader ends a
//                        message at the next marker).
//
// The validator refuses every trap of the byte format: an FF FC pair that is
// not a label marker (anywhere: operands, headers, data), an opcode byte
// FC..FE, a literal operand with low byte FC..FE (spilled instead), label
// numbers of 200 and above, a list without its FE end or with a header or
// operand byte FE in an event list (the box scan stops there), a move list
// without its 80 end, a label in the last three bytes (the label scan does
// not see it), a stored position of 65,536 or more, and a buffer past
// 210,240 bytes.
// ============================================================================
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mhtools {

constexpr int kScriptBufferSize = 210240;
constexpr int kScriptLabels = 200;

struct AsmMessage {
  int line = 0;  // 1-based source line, 0 for the whole file
  std::string text;
};

struct AsmOptions {
  bool japanese = true;  // which text blocks go in
  int base = 0;          // bytes that lie in front of this file in the buffer (the common file)
  // Label names of the common file that a map file may use (a name the
  // file defines itself wins).
  std::map<std::string, int> names;
};

struct AsmResult {
  std::vector<uint8_t> bytes;
  std::vector<AsmMessage> errors;
  std::map<int, int> labels;  // label number -> position in this file (after the marker)
  std::map<std::string, int> names;  // the label names the file defines
  bool ok() const { return errors.empty(); }
  std::string error_text() const;  // "line N: message" lines
};

AsmResult assemble_script(std::string_view source, const AsmOptions& opt = {});

// Checks built bytes (one file, or the common and map files joined) for the
// byte-format traps that can be seen without the source: label numbers of
// 200 and above in markers, a marker swallowed by a stray pair, a marker in
// the last three bytes and a size past the buffer. With expected_markers
// given, every pair at another position is reported as a stray marker.
std::vector<AsmMessage> validate_script_bytes(std::span<const uint8_t> bytes,
                                              const std::vector<int>* expected_markers = nullptr);

// A readable listing of built bytes that assembles back to the same bytes.
std::string disassemble_script(std::span<const uint8_t> bytes);

// UTF-8 -> CP932 (false with a message when a character has no code).
bool utf8_to_sjis(std::string_view utf8, std::vector<uint8_t>& out, std::string& err);
// CP932 -> UTF-8; bytes without a character are dropped.
std::string sjis_to_utf8(std::span<const uint8_t> sjis);

// The "sjis" resource: lines "CODE<TAB>UTF16" in hexadecimal for every
// single-byte code (printable ASCII and half-width katakana) and every
// two-byte CP932 code that has one UTF-16 character.
std::string sjis_table_text();

// The scripts of the data set: the source files "script_NNN.mhs" of
// tools/scripts/ by resource number NNN (0 the common file, field + 1 a
// map's file).
struct ScriptSource {
  int number = 0;
  std::string name;  // file name, for messages
  std::string source;
};
std::string script_source_dir();  // tools/scripts/ of the source tree
std::vector<ScriptSource> script_sources(const std::string& src_dir = script_source_dir());
// Assembles every source into mstr_NNN.bytes and emstr_NNN.bytes (each map
// file checked behind the common file, as the game joins them) and writes
// sjis.txt; the number of files written, or -1 (the errors go to stderr).
int write_scripts(const std::string& dir, const std::string& src_dir = script_source_dir());

}  // namespace mhtools
