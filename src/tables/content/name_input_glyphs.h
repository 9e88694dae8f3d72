#pragma once
// The glyphs a character name may hold, one per glyph number (UTF-8, no
// separators). Narrow glyphs 0-66, wide glyphs from 67 on.
//   0-25 A-Z, 26-51 a-z, 52-61 digits (1 first, 0 last), 62-66 signs,
//   67-147 hiragana (plain rows ending わをん, voiced, half-voiced, small
//   kana, the long-vowel mark at 147), 148-228 katakana in the same order
//   ending with ヴ, 229-240 Greek capitals, 241-261 Greek small letters,
//   262-309 the name kanji (306 and 307 are the same kanji, kept: stored
//   names may hold either), 310-319 full-width digits, 320-321 一 二.
#include <string_view>

namespace name_input_content {

inline constexpr std::string_view kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890*-+/=";
inline constexpr std::string_view kHiragana =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょー";
inline constexpr std::string_view kKatakana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォッャュョヴ";
inline constexpr std::string_view kGreek = "ΚΛΜΝΠΡΣΥΦΧΨΩαβγδεζηθικλμνπρσυφχψω";
// 48 kanji for names; the 45th and 46th are the same.
inline constexpr std::string_view kKanji =
    "竜剣光影風雷炎氷星月天海山川森花雪空夜王神聖魔虎鳥石金銀鉄黒白紅蒼翠真美愛勇心夢桜嵐牙刃"
    "目目丸助";
inline constexpr std::string_view kWideDigits = "０１２３４５６７８９一二";

}  // namespace name_input_content
