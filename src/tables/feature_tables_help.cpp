/*
 * Turns marked-up help lines into data for drawing and moves the help page's scroll offset. A
 * line's leading codes are taken off in a fixed order, and what remains becomes its text, which is
 * split further into coloured runs when the line asks for that. Malformed codes are not errors:
 * they stay in the text.
 */
#include <algorithm>

#include "tables/content/help_pages.h"
#include "tables/feature_tables.h"

namespace {

// N is deduced per argument, so pages of different lengths fit one table. The spans only view the
// arrays, which must therefore outlive the table.
template <size_t... N>
std::array<std::span<const std::string_view>, 10> sections(const std::array<std::string_view, N>&... s) {
  return {std::span<const std::string_view>(s)...};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const std::array<std::string_view, 10> FeatureTables::help_head = help_content::help_head;
const std::array<std::string_view, 10> FeatureTables::e_help_head = help_content::e_help_head;
const std::array<std::span<const std::string_view>, 10> FeatureTables::help =
    sections(help_content::help0, help_content::help1, help_content::help2, help_content::help3, help_content::help4,
             help_content::help5, help_content::help6, help_content::help7, help_content::help8, help_content::help9);
const std::array<std::span<const std::string_view>, 10> FeatureTables::e_help = sections(
    help_content::e_help0, help_content::e_help1, help_content::e_help2, help_content::e_help3, help_content::e_help4,
    help_content::e_help5, help_content::e_help6, help_content::e_help7, help_content::e_help8, help_content::e_help9);

// Each code is optional, but the order is strips, position, colour, mode. "#012$-20$@3Title" gives
// strip 12, x = 463 - 20 = 443, colour 3 and the text "Title".
FeatureTables::HelpLine FeatureTables::help_line_parse(std::string_view line) {
  HelpLine out;
  size_t p = 0;
  // Strip codes: "#" and exactly three digits naming a strip below 60.
  while (p + 4 <= line.size() && line[p] == '#' && is_digit(line[p + 1]) && is_digit(line[p + 2]) &&
         is_digit(line[p + 3])) {
    const int k = (line[p + 1] - '0') * 100 + (line[p + 2] - '0') * 10 + (line[p + 3] - '0');
    // p has not moved, so a code such as "#060" stays in the text.
    if (k >= 60) break;
    out.strips.push_back(k);
    p += 4;
  }
  // Position code: "$", an integer with an optional minus sign, "$".
  if (p < line.size() && line[p] == '$') {
    size_t q = p + 1;
    const bool neg = q < line.size() && line[q] == '-';
    if (neg) ++q;
    // At most six digits are read, which keeps v within int. A seventh digit stands where the
    // closing "$" is needed, so the whole code is then left as text.
    const size_t digits = q;
    int v = 0;
    while (q < line.size() && is_digit(line[q]) && q - digits < 6) v = v * 10 + (line[q++] - '0');
    if (q > digits && q < line.size() && line[q] == '$') {
      out.x = 463 + (neg ? -v : v);
      p = q + 1;
    }
  }
  // Colour code: "@" and a digit naming one of the six colours; "@6" to
  // "@9" are no code, and the line draws them as text.
  if (p + 1 < line.size() && line[p] == '@' && line[p + 1] >= '0' && line[p + 1] <= '5') {
    out.colour = line[p + 1] - '0';
    p += 2;
  }
  // Centring replaces any x set by a position code.
  if (p < line.size() && line[p] == '*') {
    out.mode = HelpMode::Centre;
    out.x = 479;
    ++p;
  } else if (p < line.size() && line[p] == '&') {
    out.mode = HelpMode::Runs;
    ++p;
  }
  out.text = std::string(line.substr(p));
  if (out.mode == HelpMode::Runs) out.runs = help_runs_parse(out.text);
  return out;
}

// "AB%C3CD" gives "AB" in the default colour and "CD" in colour 3. Text that starts with a code
// yields an empty first run, and empty text still yields one run.
std::vector<FeatureTables::HelpRun> FeatureTables::help_runs_parse(std::string_view text) {
  std::vector<HelpRun> runs;
  HelpRun cur;
  size_t p = 0;
  while (p < text.size()) {
    if (text[p] == '%' && p + 2 < text.size() && text[p + 1] == 'C' && is_digit(text[p + 2])) {
      runs.push_back(cur);
      cur = HelpRun{};
      cur.col = text[p + 2] - '0';  // 0-9, inside the 20 colours
      p += 3;
      continue;
    }
    cur.text += text[p++];
  }
  runs.push_back(cur);
  return runs;
}

// Wraps only from an end already reached: with a maximum of 8, offset 5 plus 10 stops at 8, and
// the next press goes to 0.
int FeatureTables::help_scroll_key(int offset, int delta, int lines) {
  const int max = help_scroll_max(lines);
  if (delta > 0 && offset >= max) return 0;
  if (delta < 0 && offset <= 0) return max;
  return std::clamp(offset + delta, 0, max);
}
