/*
 * Holds the fixed text of three help pages, each as a Japanese array and an English one with the
 * prefix e_. The two arrays of a page have the same row count and the same blank rows, so a row
 * number means the same place in either language. The views point at string literals, which live
 * for the whole run. Prices are plain words in the rows, not placeholders.
 */
#pragma once
// Help pages of the Creation Pot, one line a row (blank rows included). All
// rows of both languages are the game's fixed wording.
#include <array>
#include <string_view>

namespace lottery_content {

// Ten single tries at 100 MRP already cost 1000 MRP, so the offer in the price row makes the
// eleventh try free.
inline constexpr std::array<std::string_view, 10> gatya_help{
    "【武器生成】とは？",
    "",
    "ショップやエナジ錬成にはない、武器生成「限定」の",
    "強力な武器や付与効果が手に入ります。",
    "",
    "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦でき、",
    "「ふくびき生成」よりもよい武器が手に入ります。",
    "",
    "※付与効果は、武器の説明に関係なくランダムで決定されます。",
    "",
};

inline constexpr std::array<std::string_view, 10> e_gatya_help{
    "What is Weapon Creation?",
    "",
    "You can gain powerful weapons and applied effects that are only available through",
    "Weapon Creation. You can't get them at shops, or by fortifying Energy.",
    "",
    "You can try once for 100 MRP, and 11 times for 1000 MRP.",
    "You can get better weapons than with Creation Lottery.",
    "",
    "※ Applied effects are set randomly, irrespective of the explanation of the weapon.",
    "",
};

// The size is written by hand: a row too many fails to compile, but a row too few leaves an empty
// view at the end without an error.
inline constexpr std::array<std::string_view, 8> gatya_free_help{
    "【ふくびき生成】とは？",
    "",
    "生成チケットを使用することで、",
    "様々な武器が手に入ります。",
    "",
    "生成チケット１枚で１つ武器が手に入ります。",
    "",
    "※付与効果は、武器の説明に関係なくランダムで決定されます。",
};

inline constexpr std::array<std::string_view, 8> e_gatya_free_help{
    "What is the Creation Lottery?",
    "",
    "By using Creation Tickets, you can gain",
    "various weapons.",
    "",
    "With one Creation Ticket, you can gain one weapon.",
    "",
    "※ The applied effect is set randomly, irrespective of the explanation of the weapon.",
};

inline constexpr std::array<std::string_view, 10> gatya_ace_help{
    "【防具生成】とは？",
    "",
    "貴重な鎧や冑などの防具が手に入ります。",
    "",
    "防具生成でしか手に入らない防具もあります。",
    "",
    "",
    "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦できます。",
    "",
    "",
};

inline constexpr std::array<std::string_view, 10> e_gatya_ace_help{
    "What is Armor Creation?",
    "",
    "You can gain precious armor (helmets, etc.).",
    "",
    "Some armor can only be gained from Armor Creation.",
    "",
    "",
    "You can try once for 100 MRP, and 11 times for 1000 MRP.",
    "",
    "",
};

}  // namespace lottery_content
