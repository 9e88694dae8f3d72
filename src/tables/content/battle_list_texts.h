#pragma once
// What the battle's item and skill lists say when the member has nothing
// to show: one line in the description window, both languages. Each line
// fits the window (938 px at font 24: at most 36 full-width characters).
#include <string_view>

namespace battle_list_content {

inline constexpr std::string_view empty_items_ja = "戦闘で使えるアイテムを持っていません";
inline constexpr std::string_view empty_items_en = "You have no items to use in battle.";
inline constexpr std::string_view empty_skills_ja = "使えるスキルを覚えていません";
inline constexpr std::string_view empty_skills_en = "No skills to use.";

}  // namespace battle_list_content
