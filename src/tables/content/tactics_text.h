#pragma once
// The five battle tactics of the strategy screen, per tactic: the order
// (the list row's title and the line under a member's name), the
// description and the action-rate marks.
#include <array>
#include <string_view>

namespace tactics_content {

inline constexpr std::array<std::string_view, 15> ja_tactics{
    "全力で戦え！",       "スキルを多用し戦う。",         "攻撃：○　スキル：◎　アイテム：×",
    "バランス重視で！",   "攻守バランス良く戦う。",       "攻撃：○　スキル：○　アイテム：△",
    "殴りに専念しろ！",   "通常攻撃のみで戦う。",         "攻撃：◎　スキル：×　アイテム：×",
    "体力に気をつけろ！", "ＨＰを良くみて、戦う。",       "攻撃：△　スキル：○　アイテム：○",
    "防御に徹せよ！",     "攻撃せず、防御・回復を重視。", "攻撃：×　スキル：○　アイテム：○",
};

inline constexpr std::array<std::string_view, 15> en_tactics{
    "Fight strongly!",     "Fight using many skills.",      "Attacks: ○　Skills: ◎　Items: ×",
    "Prioritize balance!", "Fight and defend evenly.",      "Attacks: ○　Skills: ○　Items: △",
    "Prioritize blows!",   "Use only normal attacks.",      "Attacks: ◎　Skills: ×　Items: ×",
    "Check strength!",     "Pay close attention to HP.",    "Attacks: △　Skills: ○　Items: ○",
    "Defense first!",      "Defense/recovery. No attacks.", "Attacks: ×　Skills: ○　Items: ○",
};

}  // namespace tactics_content
