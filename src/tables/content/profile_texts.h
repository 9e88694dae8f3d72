/*
 * Keeps the same texts in Japanese and English as compile-time tables of views into string
 * literals, so nothing is allocated and the views stay valid for the whole run. Each e_ table has
 * the shape and row order of its Japanese counterpart, so one pair of indices picks the matching
 * entry in either language. Rows are found by position alone: moving a row in one language means
 * moving it in the other. The tables only store text, so the %P0 marker is still raw when a string
 * is read from them.
 */
#pragma once
// Shopkeepers' greetings ([shop set 0-11][counter: inn, items, arms, plain
// question]) and the profiles of the five main characters ([character]
// [likes, dislikes, dream, height in cm, weight]). "%P0" is character 0's
// current name.
#include <array>
#include <string_view>

namespace profile_content {

using Row4 = std::array<std::string_view, 4>;

// Row 10 asks the same neutral question at the first three counters. Row 11 has words only at
// counter 0; its other cells are a single space, so empty() is false for them and they count as
// one character of text.
inline constexpr std::array<Row4, 12> shop_sel_msg_tbl{{
    {"いらっしゃいませ。お泊まりですか？", "いらっしゃい！　何にする？", "いい武具がそろってるよ。", "どうしますか？"},
    {"旅のお疲れをいやしていきませんか？", "売る？　買う？", "武器も防具も見ていってくれ。", "どうしますか？"},
    {"お部屋、空いておりますよ。", "今日は何をお探し？", "腕に合う得物を選びな。", "どうしますか？"},
    {"ご宿泊なさいます？", "買ってくれると嬉しいな。", "旅には武具が必要だろ？", "どうしますか？"},
    {"ゆっくり休んでいってくださいね。", "ムロク狩りの準備はいいかい？", "鍛えた品ばかりだよ。", "どうしますか？"},
    {"お泊まりになりますか？", "何がいるの？", "探しものは置いてあるかな？", "どうしますか？"},
    {"ひと晩いかがです？　よく眠れますよ。", "安くしとくよ。　見てって！", "切れ味は保証するぜ。", "どうしますか？"},
    {"狩りのあとは休むのが一番です。", "回復の品は足りてるかい？", "防具の手入れは大事だぞ。", "どうしますか？"},
    {"ようこそ、旅の方。　お休みですか？", "品ぞろえには自信があるよ。", "新しい武器が入ったところだ。",
     "どうしますか？"},
    {"ふかふかのベッドをご用意してます。", "まいど！　何にしましょ？", "ハンターさん、装備は万全かい？",
     "どうしますか？"},
    {"どうされますか？", "どうされますか？", "どうされますか？", "どうしますか？"},
    {"さぁ、答えを聞かせてくれ。", " ", " ", " "},
}};

// Must stay in step with the Japanese table cell by cell: [4][1] is the Murok hunting line in
// both. The extent is fixed at 12, so an extra row fails to compile, but a dropped row still
// compiles, shifts the later ones up and leaves row 11 as empty views whose data() is null.
inline constexpr std::array<Row4, 12> e_shop_sel_msg_tbl{{
    {"Welcome! Will you be staying the night?", "Welcome! What'll it be?", "We've got fine weapons and armor.",
     "What do you wanna do?"},
    {"Why not rest from your travels here?", "Selling? Buying?", "Have a look at my weapons and armor.",
     "What do you wanna do?"},
    {"We have a room free for you.", "What are you looking for today?", "Pick a weapon that suits your arm.",
     "What do you wanna do?"},
    {"How about staying?", "Buy something, and make my day!", "If you're traveling, you need weapons, yeah?",
     "What do you wanna do?"},
    {"Take your time and get some rest.", "All set for some Murok hunting?", "Everything here is forged with care.",
     "What do you wanna do?"},
    {"Do you want to stay?", "What do you want?", "Do we have what you're looking for?", "What do you wanna do?"},
    {"One night? You'll sleep like a log.", "Cheap today. Take a look!", "I swear by the edge of these.",
     "What do you wanna do?"},
    {"After a hunt, nothing beats a good rest.", "Got enough healing items?", "Take care of your armor, friend.",
     "What do you wanna do?"},
    {"Welcome, traveler. Here to rest?", "I'm proud of my stock.", "A new weapon just came in.",
     "What do you wanna do?"},
    {"We have the softest beds in town.", "Hi there! What can I get you?", "Is your gear ready, hunter?",
     "What do you wanna do?"},
    {"What do you want to do?", "What do you want to do?", "What do you want to do?", "What do you wanna do?"},
    {"Come on, tell me what you wanna do.", " ", " ", " "},
}};

// Headings for profile columns 0-2 only. Height and weight (columns 3 and 4) have no entry here,
// so a loop over all five columns must not use its counter as an index into this array.
inline constexpr std::array<std::string_view, 3> personal_data_idx{"◆好きなもの", "◆嫌いなもの", "◆夢"};
// Index 2, "◆ Dream", belongs with column 2 of a profile row, just as in the Japanese headings.
inline constexpr std::array<std::string_view, 3> e_personal_data_idx{"◆ Likes", "◆ Dislikes", "◆ Dream"};

using Profile = std::array<std::string_view, 5>;

// Height and weight are display text and can't be parsed as numbers: the digits are full-width and
// a weight may be words, as in row 1. size() counts bytes, so the three digits of a height take 9
// in UTF-8. The weight carries its own unit, the height none.
inline constexpr std::array<Profile, 5> personal_data{{
    {"大盛りの肉料理", "じっと待つこと", "伝説のハンターになること", "１７４", "たぶん６５ｋｇ"},
    {"古い書物と星空", "大きな音", "失われた魔法を解き明かすこと", "１６２", "ひみつ"},
    {"鍛冶仕事と力くらべ", "甘いもの", "世界一の武器を打つこと", "１８８", "８２ｋｇくらい"},
    {"ご主人様…　それとケーキ", "ご主人様の敵", "ご主人様とケーキを食べること", "１５１", "トップシークレット"},
    {"%P0の従者", "ずる賢いやり方", "%P0様と王国", "１７９", "７０ｋｇ"},
}};

// The leading space in columns 3 and 4 is part of each string, so trimming or rewriting one entry
// would make it start differently from the rest. Row 4 uses %P0 in both column 0 and column 2, so
// both need the name put in.
inline constexpr std::array<Profile, 5> e_personal_data{{
    {"Big plates of meat", "Waiting around", "To become a legendary hunter", " 174", " 65kg, I think"},
    {"Old books and starry skies", "Loud noises", "To unravel lost magic", " 162", " A secret"},
    {"Smithing and arm wrestling", "Sweet things", "To forge the finest weapon", " 188", " About 82kg"},
    {"Master... And cake too", "Master's enemies", "To eat cake with my Master", " 151", " Top secret"},
    {"%P0's attendant", "Sly tricks", "%P0 and the Kingdom", " 179", " 70kg"},
}};

}  // namespace profile_content
