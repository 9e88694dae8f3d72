/*
 * Builds two 72-row tables of Japanese window text, ja_prompt for the question and ja_answer for
 * the choices, both indexed by the same row number. The small arrays before them hold the words,
 * and the tables hold only spans over those arrays, so rows of different lengths fit in one table
 * and carry their own size. The arrays must stand before the tables that name them. They are
 * constexpr with static storage, so the spans and views stay valid for the whole run.
 */
#pragma once
// Japanese prompts and answers of the prompt window, by row (72 rows; rows 6
// and 7 have no prompt row). The game's fixed wording: rows 4, 8, 10, 11, 16,
// 18, 19, 20, 22, 23, 24, 29 to 34, 39, 49, 50, 52 to 55, 57, 58, 63, 70 and
// 71 (questions and answers as the other screens show them: item use, shop,
// names, custom screen, farm, skill slots, arena). The others are ours,
// written to the rules the table test checks against the English twin: the same number of
// prompt lines and answers, empty where the English is empty, the markers
// "%P" / "%P2" and the placeholder "{0}" in the same places, and a two-kanji
// label that stands alone in a button written with a full-width blank
// between its characters ("武　器").
#include <array>
#include <span>
#include <string_view>

namespace menu_text_content {
inline constexpr std::array<std::string_view, 2> ja_q0{"誰の装備を確認しますか？", ""};
// This is a marker and not a label, so the size of 1 says nothing about how many choices the
// player sees. The same marker also answers row 49, which asks for a weapon type and not for a
// person.
inline constexpr std::array<std::string_view, 1> ja_a0{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q1{"誰のステータスを確認しますか？", ""};
inline constexpr std::array<std::string_view, 1> ja_a1{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q2{"どのアイテムを確認しますか？", ""};
// The blank inside a label is the full-width character U+3000 and part of the string, so a
// comparison with the word written without it fails. The last label has three characters and takes
// no blank.
inline constexpr std::array<std::string_view, 4> ja_a2{"道　具", "武　器", "防　具", "装飾品"};
inline constexpr std::array<std::string_view, 2> ja_q3{"誰の魔法を使いますか？", ""};
inline constexpr std::array<std::string_view, 1> ja_a3{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q4{"ゲームを中断してタイトルへ戻りますか？", "注意：現在のプレイ状況は失われます！"};
// Index 0 is the way out and index 1 acts. The other two-answer rows keep this order except 21,
// 29, 42 and 50, where both answers are real choices, so index 0 can't be taken for a refusal
// without knowing the row.
inline constexpr std::array<std::string_view, 2> ja_a4{"キャンセル", "タイトルへ戻る"};
inline constexpr std::array<std::string_view, 2> ja_q5{"全員のＨＰを回復しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a5{"キャンセル", "回復する"};
// No ja_q6 or ja_q7 exists, so code that shows this row or the next has to check the size of the
// prompt span before it takes a line from it.
inline constexpr std::array<std::string_view, 2> ja_a6{"キャンセル", "セーブする"};
inline constexpr std::array<std::string_view, 2> ja_a7{"キャンセル", "ロードする"};
// One sentence is broken over the two lines, as in rows 9 and 56. Neither line reads well alone,
// so a new wording has to place the break again.
inline constexpr std::array<std::string_view, 2> ja_q8{"ＢＧＭ・ＳＥのボリューム設定を", "初期化しますか？"};
inline constexpr std::array<std::string_view, 2> ja_a8{"戻る", "初期化する"};
inline constexpr std::array<std::string_view, 2> ja_q9{"オプションの１～４ページの設定を", "初期化しますか？"};
inline constexpr std::array<std::string_view, 2> ja_a9{"戻る", "初期化する"};
// Rows 10 to 12 ask about use in three ways: on a chosen person, on everyone, and with no target
// named. Only row 10 needs the marker; the other two are a plain yes or no.
inline constexpr std::array<std::string_view, 2> ja_q10{"誰に使用しますか？", ""};
inline constexpr std::array<std::string_view, 1> ja_a10{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q11{"全員に使用しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a11{"戻る", "使用する"};
inline constexpr std::array<std::string_view, 2> ja_q12{"使用しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a12{"戻る", "使用する"};
// Row 14 repeats the crystal warning for the whole party, and row 56 asks about the same effect
// for a single weapon, so a change to that rule touches three rows.
inline constexpr std::array<std::string_view, 2> ja_q13{"最強装備にしますか？", "（武器が変わると、クリスタルが外れることがあります）"};
inline constexpr std::array<std::string_view, 2> ja_a13{"戻る", "最強装備にする"};
inline constexpr std::array<std::string_view, 2> ja_q14{"全員を最強装備にしますか？", "（武器が変わると、クリスタルが外れることがあります）"};
inline constexpr std::array<std::string_view, 2> ja_a14{"戻る", "最強装備にする"};
inline constexpr std::array<std::string_view, 2> ja_q15{"入口付近に戻りますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a15{"キャンセル", "入口付近に戻る"};
// The placeholder takes a destination here but a number in rows 53, 54 and 63; with 3 filled in,
// row 53 asks about using 3 of the item. The braces and the zero are ASCII amid full-width text,
// and full-width ones would not match.
inline constexpr std::array<std::string_view, 2> ja_q16{"{0}にワープしますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a16{"キャンセル", "ワープする"};
inline constexpr std::array<std::string_view, 2> ja_q17{"誰と交代しますか？", ""};
// The question asks whom to swap with, yet this row holds only the refusal and no marker, so the
// names don't come from here.
inline constexpr std::array<std::string_view, 1> ja_a17{"キャンセル"};
inline constexpr std::array<std::string_view, 2> ja_q18{"以下の内容で購入しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a18{"キャンセル", "購入する"};
inline constexpr std::array<std::string_view, 2> ja_q19{"本当に売却しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a19{"キャンセル", "売却する"};
inline constexpr std::array<std::string_view, 2> ja_q20{"本当に交換しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a20{"キャンセル", "交換する"};
inline constexpr std::array<std::string_view, 2> ja_q21{"作戦を選択してください。", ""};
inline constexpr std::array<std::string_view, 2> ja_a21{"隊　列", "作　戦"};
// Rows 22 and 23 use the first line as a heading instead of a question, and their answers include
// no way out.
inline constexpr std::array<std::string_view, 2> ja_q22{"システム", ""};
inline constexpr std::array<std::string_view, 4> ja_a22{"オプション", "ヘルプ", "レコード", "タイトル"};
inline constexpr std::array<std::string_view, 2> ja_q23{"戦　略", ""};
inline constexpr std::array<std::string_view, 3> ja_a23{"作　戦", "クエスト", "ＳＨＯＰ"};
inline constexpr std::array<std::string_view, 2> ja_q24{"選択した武器を捨てますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a24{"戻る", "捨てる"};
// Both lines are blank but the span still has size 2, so empty() on the row gives false. To find a
// row without words, test the strings themselves.
inline constexpr std::array<std::string_view, 2> ja_q25{"", ""};
inline constexpr std::array<std::string_view, 1> ja_a25{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q26{"", ""};
// Index 1 deletes before it creates. The question lines of this row are blank, so this label is
// the only wording in the row that tells the player something is lost.
inline constexpr std::array<std::string_view, 2> ja_a26{"キャンセル", "削除して作成"};
inline constexpr std::array<std::string_view, 2> ja_q27{"", ""};
// A single empty string, as in rows 60 and 62: the size is 1 although there is neither a word nor
// a marker.
inline constexpr std::array<std::string_view, 1> ja_a27{""};
inline constexpr std::array<std::string_view, 2> ja_q28{"登録してよろしいですか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a28{"キャンセル", "登録する"};
inline constexpr std::array<std::string_view, 2> ja_q29{"どのクエストの確認をしますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a29{"メインストーリー", "ギルドクエスト"};
inline constexpr std::array<std::string_view, 2> ja_q30{"誰の愛称を変更しますか？", ""};
inline constexpr std::array<std::string_view, 1> ja_a30{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q31{"この名前でよろしいですか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a31{"キャンセル", "決定する"};
inline constexpr std::array<std::string_view, 2> ja_q32{"もとの名前のままにしますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a32{"キャンセル", "もとの名前で決定する"};
inline constexpr std::array<std::string_view, 2> ja_q33{"誰の武器を強化しますか？", "（他の武器と合成して武器を強化します。）"};
inline constexpr std::array<std::string_view, 1> ja_a33{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q34{"誰の武器のスロットを変更しますか？", "（武器の付与効果を移植します）"};
inline constexpr std::array<std::string_view, 1> ja_a34{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q35{"本当に強化しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a35{"キャンセル", "強化する"};
inline constexpr std::array<std::string_view, 2> ja_q36{"本当に追加しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a36{"キャンセル", "追加する"};
inline constexpr std::array<std::string_view, 2> ja_q37{"本当に削除しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a37{"キャンセル", "削除する"};
inline constexpr std::array<std::string_view, 2> ja_q38{"誰に渡しますか？", ""};
// "%P" is a prefix of this marker, so a search for "%P" also hits this row. Compare the whole
// string or test for "%P2" first.
inline constexpr std::array<std::string_view, 1> ja_a38{"%P2"};
inline constexpr std::array<std::string_view, 2> ja_q39{"", ""};
// The index is not the number of tries: 0 refuses, 1 means one try and 2 means eleven.
inline constexpr std::array<std::string_view, 3> ja_a39{"キャンセル", "１回挑戦する", "１１回挑戦する"};
inline constexpr std::array<std::string_view, 2> ja_q40{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a40{"キャンセル", "挑戦する"};
inline constexpr std::array<std::string_view, 2> ja_q41{"よろしいですか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a41{"キャンセル", "決定する"};
inline constexpr std::array<std::string_view, 2> ja_q42{"既にスキルがセットされています。", ""};
// Neither answer leaves things as they are: index 0 changes the skill already set and index 1
// removes it.
inline constexpr std::array<std::string_view, 2> ja_a42{"変更する", "削除する"};
inline constexpr std::array<std::string_view, 2> ja_q43{"", ""};
inline constexpr std::array<std::string_view, 1> ja_a43{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q44{"", ""};
inline constexpr std::array<std::string_view, 1> ja_a44{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q45{"", ""};
inline constexpr std::array<std::string_view, 1> ja_a45{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q46{"どの効果を削除しますか？", ""};
// Index 0 is slot 1. There are four slots here but three in row 61, so the size of one row can't
// be used for the other.
inline constexpr std::array<std::string_view, 4> ja_a46{"スロット１", "スロット２", "スロット３", "スロット４"};
inline constexpr std::array<std::string_view, 2> ja_q47{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a47{"キャンセル", "挑戦する"};
inline constexpr std::array<std::string_view, 2> ja_q48{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a48{"キャンセル", "挑戦する"};
inline constexpr std::array<std::string_view, 2> ja_q49{"どの武器タイプのお気に入り設定を変更しますか？", "（お気に入りに設定中の武器は、強化素材・売却ができません）"};
inline constexpr std::array<std::string_view, 1> ja_a49{"%P"};
inline constexpr std::array<std::string_view, 2> ja_q50{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a50{"始めから", "続きから"};
inline constexpr std::array<std::string_view, 2> ja_q51{"どこでもバトルの場所へ移動しますか？", "（いつでも今いる場所に戻ることができます）"};
inline constexpr std::array<std::string_view, 2> ja_a51{"キャンセル", "移動する"};
inline constexpr std::array<std::string_view, 2> ja_q52{"この種を植えますか？", ""};
// The third answer is empty but counts in the size, so a loop over this row runs three times, the
// last time with no words to draw.
inline constexpr std::array<std::string_view, 3> ja_a52{"キャンセル", "植える", ""};
inline constexpr std::array<std::string_view, 2> ja_q53{"成長剤Ｚ{0}個で成熟しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a53{"キャンセル", "成熟する"};
inline constexpr std::array<std::string_view, 2> ja_q54{"植木鉢を{0}ＭＲＰで購入しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a54{"キャンセル", "購入する"};
inline constexpr std::array<std::string_view, 2> ja_q55{"魔法装備枠を開放しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a55{"キャンセル", "開放する"};
inline constexpr std::array<std::string_view, 2> ja_q56{"この武器を装備すると、装備中のクリスタルが", "外れます。この武器を装備しますか？"};
inline constexpr std::array<std::string_view, 2> ja_a56{"キャンセル", "装備する"};
// The text begins with the object particle, so it is a whole sentence only after the name of the
// thing to equip. No placeholder marks that spot; the name has to be put in front from outside.
inline constexpr std::array<std::string_view, 2> ja_q57{"を装備しますか？", ""};
inline constexpr std::array<std::string_view, 3> ja_a57{"キャンセル", "装備する", "スキル確認"};
inline constexpr std::array<std::string_view, 2> ja_q58{"次の戦闘を行いますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a58{"キャンセル", "行う"};
inline constexpr std::array<std::string_view, 2> ja_q59{"これを錬成しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a59{"戻る", "錬成する"};
inline constexpr std::array<std::string_view, 2> ja_q60{"", ""};
inline constexpr std::array<std::string_view, 1> ja_a60{""};
inline constexpr std::array<std::string_view, 2> ja_q61{"", ""};
inline constexpr std::array<std::string_view, 3> ja_a61{"スロット１", "スロット２", "スロット３"};
inline constexpr std::array<std::string_view, 2> ja_q62{"どのスロットに効果を追加しますか？", ""};
inline constexpr std::array<std::string_view, 1> ja_a62{""};
inline constexpr std::array<std::string_view, 2> ja_q63{"魔法釜を{0}ＭＲＰでレベルアップしますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a63{"キャンセル", "レベルアップする"};
inline constexpr std::array<std::string_view, 2> ja_q64{"本当に鍛えますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a64{"キャンセル", "鍛える"};
inline constexpr std::array<std::string_view, 2> ja_q65{"本当に転生させますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a65{"キャンセル", "転生させる"};
inline constexpr std::array<std::string_view, 2> ja_q66{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a66{"キャンセル", "移動する"};
inline constexpr std::array<std::string_view, 2> ja_q67{"", ""};
inline constexpr std::array<std::string_view, 2> ja_a67{"キャンセル", "戻る"};
inline constexpr std::array<std::string_view, 2> ja_q68{"", "選択したクエストを引き受けますか？"};
inline constexpr std::array<std::string_view, 2> ja_a68{"戻る", "引き受ける"};
inline constexpr std::array<std::string_view, 2> ja_q69{"", "選択したクエストを諦めますか？"};
inline constexpr std::array<std::string_view, 2> ja_a69{"戻る", "諦める"};
inline constexpr std::array<std::string_view, 2> ja_q70{"選択したムロクを逃しますか？", ""};
inline constexpr std::array<std::string_view, 2> ja_a70{"戻る", "逃がす"};
// The answers are the same as in row 68, but this quest can't be given up later. Showing row 68
// for it would leave out that warning.
inline constexpr std::array<std::string_view, 2> ja_q71{"このクエストは、一度受けると【諦める】ことができません。", "クエストを受けますか？"};
inline constexpr std::array<std::string_view, 2> ja_a71{"戻る", "引き受ける"};
// The position in this list is the row number, and nothing else ties ja_q8 to index 8. The two
// empty spans hold places 6 and 7: without them ja_q8 would land at index 6, each later row would
// move up by two, and the table would still compile with empty spans at its end.
inline constexpr std::array<std::span<const std::string_view>, 72> ja_prompt{
    ja_q0,
    ja_q1,
    ja_q2,
    ja_q3,
    ja_q4,
    ja_q5,
    std::span<const std::string_view>{},
    std::span<const std::string_view>{},
    ja_q8,
    ja_q9,
    ja_q10,
    ja_q11,
    ja_q12,
    ja_q13,
    ja_q14,
    ja_q15,
    ja_q16,
    ja_q17,
    ja_q18,
    ja_q19,
    ja_q20,
    ja_q21,
    ja_q22,
    ja_q23,
    ja_q24,
    ja_q25,
    ja_q26,
    ja_q27,
    ja_q28,
    ja_q29,
    ja_q30,
    ja_q31,
    ja_q32,
    ja_q33,
    ja_q34,
    ja_q35,
    ja_q36,
    ja_q37,
    ja_q38,
    ja_q39,
    ja_q40,
    ja_q41,
    ja_q42,
    ja_q43,
    ja_q44,
    ja_q45,
    ja_q46,
    ja_q47,
    ja_q48,
    ja_q49,
    ja_q50,
    ja_q51,
    ja_q52,
    ja_q53,
    ja_q54,
    ja_q55,
    ja_q56,
    ja_q57,
    ja_q58,
    ja_q59,
    ja_q60,
    ja_q61,
    ja_q62,
    ja_q63,
    ja_q64,
    ja_q65,
    ja_q66,
    ja_q67,
    ja_q68,
    ja_q69,
    ja_q70,
    ja_q71};
// This list has no gaps, so rows 6 and 7 have answers without a question. For row 16,
// ja_prompt[16][0] asks about the warp, ja_prompt[16][1] is blank, ja_answer[16][0] cancels and
// ja_answer[16][1] warps. A new row needs an entry at the same place in both tables.
inline constexpr std::array<std::span<const std::string_view>, 72> ja_answer{
    ja_a0,
    ja_a1,
    ja_a2,
    ja_a3,
    ja_a4,
    ja_a5,
    ja_a6,
    ja_a7,
    ja_a8,
    ja_a9,
    ja_a10,
    ja_a11,
    ja_a12,
    ja_a13,
    ja_a14,
    ja_a15,
    ja_a16,
    ja_a17,
    ja_a18,
    ja_a19,
    ja_a20,
    ja_a21,
    ja_a22,
    ja_a23,
    ja_a24,
    ja_a25,
    ja_a26,
    ja_a27,
    ja_a28,
    ja_a29,
    ja_a30,
    ja_a31,
    ja_a32,
    ja_a33,
    ja_a34,
    ja_a35,
    ja_a36,
    ja_a37,
    ja_a38,
    ja_a39,
    ja_a40,
    ja_a41,
    ja_a42,
    ja_a43,
    ja_a44,
    ja_a45,
    ja_a46,
    ja_a47,
    ja_a48,
    ja_a49,
    ja_a50,
    ja_a51,
    ja_a52,
    ja_a53,
    ja_a54,
    ja_a55,
    ja_a56,
    ja_a57,
    ja_a58,
    ja_a59,
    ja_a60,
    ja_a61,
    ja_a62,
    ja_a63,
    ja_a64,
    ja_a65,
    ja_a66,
    ja_a67,
    ja_a68,
    ja_a69,
    ja_a70,
    ja_a71};
}  // namespace menu_text_content
