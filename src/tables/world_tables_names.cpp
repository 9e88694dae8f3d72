/*
 * Supplies place and character names in Japanese and English. The paired tables are filled from
 * names_content, and the lookup methods pass one pair each to the pick helper, which checks the
 * index and chooses the language. Character names have tables here but no lookup, so whoever
 * indexes those must check the range.
 */
#include "tables/content/names_places.h"
#include "tables/world_tables.h"

// Place and character names.

const std::array<std::string_view, 54> WorldTables::map_str = names_content::map_ja;
const std::array<std::string_view, 54> WorldTables::e_map_str = names_content::map_en;
const std::array<std::string_view, 54> WorldTables::quest_map_str = names_content::quest_map_ja;
const std::array<std::string_view, 54> WorldTables::e_quest_map_str = names_content::quest_map_en;
const std::array<std::string_view, 54> WorldTables::mini_map_str2 = names_content::mini_map2_ja;
const std::array<std::string_view, 54> WorldTables::e_mini_map_str2 = names_content::mini_map2_en;
const std::array<std::string_view, 47> WorldTables::mini_map_str = names_content::mini_map_ja;
const std::array<std::string_view, 47> WorldTables::e_mini_map_str = names_content::mini_map_en;
const std::array<std::string_view, 139> WorldTables::chr_name_tbl = names_content::chr_ja;
const std::array<std::string_view, 139> WorldTables::e_chr_name_tbl = names_content::chr_en;

namespace {
// Sharing N forces both languages to have the same length, so a single bounds check covers either
// table. An index outside 0..N-1 gives an empty view: 50 is valid for mini_map_name2 (54 entries)
// but empty for mini_map_name (47).
template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& ja, const std::array<std::string_view, N>& en, int idx,
                      bool japan) {
  if (idx < 0 || idx >= static_cast<int>(N)) return {};
  return (japan ? ja : en)[static_cast<size_t>(idx)];
}
}  // namespace

std::string_view WorldTables::map_name(int idx, bool japan) { return pick(map_str, e_map_str, idx, japan); }
std::string_view WorldTables::quest_map_name(int idx, bool japan) {
  return pick(quest_map_str, e_quest_map_str, idx, japan);
}
std::string_view WorldTables::mini_map_name(int idx, bool japan) {
  return pick(mini_map_str, e_mini_map_str, idx, japan);
}
std::string_view WorldTables::mini_map_name2(int idx, bool japan) {
  return pick(mini_map_str2, e_mini_map_str2, idx, japan);
}
