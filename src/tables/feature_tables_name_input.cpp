/*
 * Builds the key pages for typing a name and converts names between UTF-8 text and glyph slots.
 * Glyph numbers are positions in name_str_tbl, and both the pages and the conversions depend on
 * that numbering. A key holds a cycle of glyphs, and repeated presses step through it.
 */
#include <algorithm>

#include "tables/feature_tables.h"

namespace {

using Key = std::vector<int16_t>;
using Page = std::vector<Key>;

// One key per group: each group's characters in order, as glyph numbers.
Page page_of(std::initializer_list<std::string_view> groups) {
  Page page;
  for (std::string_view g : groups) {
    Key key;
    // Steps by whole UTF-8 characters, not bytes. A character absent from name_str_tbl would enter
    // the key as -1.
    for (size_t p = 0; p < g.size();) {
      const size_t n = feature_detail::utf8_seq_len(static_cast<unsigned char>(g[p]));
      key.push_back(static_cast<int16_t>(FeatureTables::name_glyph_index(g.substr(p, n))));
      p += n;
    }
    page.push_back(std::move(key));
  }
  return page;
}

std::vector<Page> build_pages() {
  // Pages 6-19 stay empty, so a key lookup on them finds nothing.
  std::vector<Page> pages(20);
  pages[0] = page_of({"ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", "ΚΛΜ", "ΝΠΡ", "ΣΥΦ", "ΧΨΩ"});
  pages[1] = page_of(
      {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz", "αβγ", "δεζ", "ηθι", "κλμ", "νπρ", "συφ", "χψω"});
  pages[2] = page_of({"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "-", "+", "/", "="});
  pages[3] = page_of({"あいうえおぁぃぅぇぉ", "かきくけこ", "さしすせそ", "たちつてとっ", "なにぬねの", "はひふへほ",
                      "まみむめも", "やゆよゃゅょ", "らりるれろ", "わをんー", "がぎぐげご", "ざじずぜぞ", "だぢづでど",
                      "ばびぶべぼ", "ぱぴぷぺぽ"});
  // The ワ key ends with the long-vowel mark of the hiragana rows (147).
  pages[4] = page_of({"アイウエオァィゥェォヴ", "カキクケコ", "サシスセソ", "タチツテトッ", "ナニヌネノ", "ハヒフヘホ",
                      "マミムメモ", "ヤユヨャュョ", "ラリルレロ", "ワヲンー", "ガギグゲゴ", "ザジズゼゾ", "ダヂヅデド",
                      "バビブベボ", "パピプペポ"});
  // From glyph 262 on, each glyph has a key of its own, so pressing it again gives the same glyph.
  for (int i = 262; i < FeatureTables::kNameGlyphs; ++i) pages[5].push_back({static_cast<int16_t>(i)});
  return pages;
}

// Captions share page and key positions with build_pages, so a key added, removed or moved there
// needs the same change here.
std::vector<std::vector<std::string_view>> build_captions() {
  std::vector<std::vector<std::string_view>> rows(20);
  rows[0] = {"ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", "ΚΛΜ", "ΝΠΡ", "ΣΥΦ", "ΧΨΩ"};
  rows[1] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz", "αβγ", "δεζ", "ηθι", "κλμ", "νπρ", "συφ", "χψω"};
  rows[2] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "-", "+", "/", "="};
  rows[3] = {"あ行", "か行", "さ行", "た行", "な行", "は行", "ま行", "や行",
             "ら行", "わ行", "が行", "ざ行", "だ行", "ば行", "ぱ行"};
  rows[4] = {"ア行", "カ行", "サ行", "タ行", "ナ行", "ハ行", "マ行", "ヤ行",
             "ラ行", "ワ行", "ガ行", "ザ行", "ダ行", "バ行", "パ行"};
  for (int i = 262; i < FeatureTables::kNameGlyphs; ++i) rows[5].push_back(FeatureTables::name_str_tbl[i]);
  return rows;
}

}  // namespace

// Built during static initialisation through name_glyph_index, so name_str_tbl must be ready by
// then.
const std::vector<std::vector<std::vector<int16_t>>> FeatureTables::name_input_btn_tbl = build_pages();
const std::vector<std::vector<std::string_view>> FeatureTables::name_input_btn_str_tbl = build_captions();

int FeatureTables::name_glyph_index(std::string_view ch) {
  for (int i = 0; i < kNameGlyphs; ++i)
    if (name_str_tbl[static_cast<size_t>(i)] == ch) return i;
  return -1;
}

// A wide glyph takes two slots: its number goes in the first and the second stays -1. Narrow,
// wide, narrow fills slots 0, 1 and 3. Characters without a glyph are skipped and use no slot.
std::array<int16_t, FeatureTables::kNameSlots> FeatureTables::name_text_to_glyphs(std::string_view text) {
  std::array<int16_t, kNameSlots> slots;
  slots.fill(-1);
  int used = 0;
  for (size_t p = 0; p < text.size();) {
    // The clamp keeps a sequence cut off at the end of the text from running past it.
    const size_t n = std::min(feature_detail::utf8_seq_len(static_cast<unsigned char>(text[p])), text.size() - p);
    const int glyph = name_glyph_index(text.substr(p, n));
    p += n;
    if (glyph < 0) continue;
    const int width = name_glyph_wide(glyph) ? 2 : 1;
    // Stops at the first glyph that does not fit, even if a narrower one follows.
    if (used + width > kNameSlots) break;  // the name is full
    slots[static_cast<size_t>(used)] = static_cast<int16_t>(glyph);
    used += width;
  }
  return slots;
}

// Empty slots are dropped, so gaps between glyphs close up in the text.
std::string FeatureTables::name_glyphs_to_text(std::span<const int16_t> slots) {
  std::string text;
  for (size_t k = 0; k < slots.size(); ++k) {
    const int glyph = slots[k];
    if (glyph < 0 || glyph >= kNameGlyphs) continue;
    text += name_str_tbl[static_cast<size_t>(glyph)];
    // Steps over the second slot of a wide glyph, whatever it holds.
    if (name_glyph_wide(glyph)) ++k;
  }
  return text;
}

// On the key "ABC", A gives B and C wraps to A. A glyph that is not on the key gives -1, which
// leaves the choice of a first glyph to the caller.
int FeatureTables::name_input_next_glyph(int page, int key, int glyph) {
  if (page < 0 || page >= static_cast<int>(name_input_btn_tbl.size())) return -1;
  const auto& keys = name_input_btn_tbl[static_cast<size_t>(page)];
  if (key < 0 || key >= static_cast<int>(keys.size())) return -1;
  const auto& cycle = keys[static_cast<size_t>(key)];
  for (size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i] == glyph) return cycle[(i + 1) % cycle.size()];
  return -1;
}
