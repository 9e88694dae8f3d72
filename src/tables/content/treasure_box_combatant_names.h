/*
 * Pairs Japanese and English names in the same row order, so combatant 1001 reads row 2 in both:
 * 金の宝箱 and Gold Chest.
 */
#pragma once
// Names of the treasure-box combatants 999-1004 (row = number - 999).
#include <array>
#include <string_view>

namespace battle_texts {
inline constexpr std::array<std::string_view, 6> hako_name_tbl{"宝箱", "銀の宝箱", "金の宝箱", "びっくり箱", "呪いの箱", "虹色の宝箱"};
inline constexpr std::array<std::string_view, 6> e_hako_name_tbl{"Treasure Chest", "Silver Chest", "Gold Chest",
                                                                 "Surprise Box", "Cursed Box", "Rainbow Chest"};
}  // namespace battle_texts
