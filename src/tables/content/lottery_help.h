#pragma once
// Help pages of the Creation Pot, one line a row (blank rows included).
#include <array>
#include <string_view>

namespace lottery_content {

inline constexpr std::array<std::string_view, 10> gatya_help{
    "【武器生成】とは？",
    "",
    "ＭＲＰを使って、ランダムに武器を生成します。",
    "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦でき、",
    "１１回挑戦なら１回分おトクです。",
    "",
    "レアな武器ほど強い効果がつきやすくなります。",
    "生成された武器は倉庫に送られます。",
    "",
    "※付与される効果はランダムで決定されます。",
};
inline constexpr std::array<std::string_view, 10> e_gatya_help{
    "What is Weapon Creation?",
    "",
    "Spend MRP to create a random weapon.",
    "You can try once for 100 MRP, and 11 times for 1000 MRP.",
    "Trying 11 times gives you one try for free.",
    "",
    "The rarer the weapon, the stronger its effects tend to be.",
    "Created weapons are sent to your storage.",
    "",
    "* Applied effects are chosen at random.",
};

inline constexpr std::array<std::string_view, 8> gatya_free_help{
    "【生成くじ】とは？",
    "",
    "生成チケットを使って、ランダムに武器を生成します。",
    "チケット１枚で１回、１０枚で１１回挑戦できます。",
    "",
    "チケットはイベントや報酬で手に入ります。",
    "",
    "※付与される効果はランダムで決定されます。",
};
inline constexpr std::array<std::string_view, 8> e_gatya_free_help{
    "What is the Creation Lottery?",
    "",
    "Use Creation Tickets to create a random weapon.",
    "You can try once for 1 ticket, and 11 times for 10 tickets.",
    "",
    "Tickets are earned from events and rewards.",
    "",
    "* Applied effects are chosen at random.",
};

inline constexpr std::array<std::string_view, 10> gatya_ace_help{
    "【防具生成】とは？",
    "",
    "ＭＲＰを使って、ランダムに防具を生成します。",
    "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦でき、",
    "１１回挑戦なら１回分おトクです。",
    "",
    "レアな防具ほど守りが固くなります。",
    "",
    "同じ防具は９９個まで持つことができます。",
    "持ちきれない場合は挑戦前にお知らせします。",
};
inline constexpr std::array<std::string_view, 10> e_gatya_ace_help{
    "What is Armor Creation?",
    "",
    "Spend MRP to create a random piece of armor.",
    "You can try once for 100 MRP, and 11 times for 1000 MRP.",
    "Trying 11 times gives you one try for free.",
    "",
    "The rarer the armor, the better its defense.",
    "",
    "You can carry up to 99 of the same armor.",
    "You are warned before a try if you cannot carry more.",
};

}  // namespace lottery_content
