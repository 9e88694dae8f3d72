/*
 * Holds the fixed wording of menus, options and dialogs as compile-time arrays of string views.
 * Each option row, prompt and answer list is a small array of its own, and outer arrays collect
 * them as spans, so rows may differ in length. The struct at the end publishes these collections
 * once per language, with the Japanese prompts and answers coming from the included content
 * header. A row number or answer position must mean the same thing in both languages, because
 * callers pass the same index whichever table is chosen. The struct's readers check the index
 * first; direct access to the arrays does not.
 */
#pragma once
// Menu prompts and answers, option value labels, soft-key identities, dialog
// answers and the external keypad set-up texts, in Japanese and English.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tables/content/menu_text_prompts_ja.h"

namespace menu_text_fixed {
// Option value labels, one row per option row 0..29 (element [row][value]).
inline constexpr std::array<std::string_view, 1> opt_ja_0{""};
inline constexpr std::array<std::string_view, 1> opt_ja_1{""};
// A row with a single label has text for value 0 alone; opt_dat answers value 1 with an empty
// view.
inline constexpr std::array<std::string_view, 1> opt_ja_2{"ボリュームの初期化"};
inline constexpr std::array<std::string_view, 1> opt_ja_3{""};
// The position of a label is the option's value: value 2 is the pad and value 3 the large pad.
// Reordering the labels changes what an existing value is shown as, and opt_en_4 has to follow the
// same order.
inline constexpr std::array<std::string_view, 4> opt_ja_4{"タップ操作(通常)", "タップ操作(シンプル)", "パッド操作", "パッド操作(大)"};
inline constexpr std::array<std::string_view, 1> opt_ja_5{"設定する"};
// The negative choice comes first here, so 0 reads as off and 1 as on.
inline constexpr std::array<std::string_view, 2> opt_ja_6{"表示しない", "表示する"};
inline constexpr std::array<std::string_view, 2> opt_ja_7{"ピンチ操作", "パッド操作"};
inline constexpr std::array<std::string_view, 2> opt_ja_8{"使用しない", "使用する"};
inline constexpr std::array<std::string_view, 1> opt_ja_9{"１～４ページの設定を初期化"};
// Value 0 is Japanese and value 1 is English. This runs opposite to the japan flag of the readers,
// where true selects Japanese, so the value cannot be passed on as that flag without inverting it.
inline constexpr std::array<std::string_view, 2> opt_ja_10{"日本語", "ENGLISH"};
inline constexpr std::array<std::string_view, 4> opt_ja_11{"さくさく", "ＮＯＲＭＡＬ", "じっくり", "ＨＥＬＬ"};
// Value 0 favours stability. From there the number in the label equals the value: value 3 shows
// 高速化３.
inline constexpr std::array<std::string_view, 5> opt_ja_12{"安定重視", "高速化１", "高速化２", "高速化３", "高速化４"};
inline constexpr std::array<std::string_view, 2> opt_ja_13{"表示しない", "表示する"};
inline constexpr std::array<std::string_view, 2> opt_ja_14{"使用しない", "使用する"};
inline constexpr std::array<std::string_view, 2> opt_ja_15{"表示しない", "表示する"};
inline constexpr std::array<std::string_view, 2> opt_ja_16{"使用しない", "使用する"};
// Right is value 0 and left is value 1, in this row and the next.
inline constexpr std::array<std::string_view, 2> opt_ja_17{"右", "左"};
inline constexpr std::array<std::string_view, 2> opt_ja_18{"右", "左"};
// The normal rate sits in the middle at value 2; value 0 means no encounters, so a zeroed setting
// is not the normal one. Values 3 and 4 raise the rate to double and then to every step.
inline constexpr std::array<std::string_view, 5> opt_ja_19{"エンカウントしない", "通常の半分", "通常", "通常の２倍", "１歩ごと"};
inline constexpr std::array<std::string_view, 2> opt_ja_20{"表示しない", "表示する"};
inline constexpr std::array<std::string_view, 2> opt_ja_21{"表示しない", "表示する"};
inline constexpr std::array<std::string_view, 2> opt_ja_22{"表示しない", "表示する"};
// The order is turned round compared with the display rows above: 0 is transparent and 1 is not.
// Code that reads 1 as "on" would get this row backwards.
inline constexpr std::array<std::string_view, 2> opt_ja_23{"透過する", "透過しない"};
inline constexpr std::array<std::string_view, 2> opt_ja_24{"記憶しない", "記憶する"};
// Values 1 and 2 both display, small and large, so testing this value as a plain flag loses the
// size.
inline constexpr std::array<std::string_view, 6> opt_ja_25{"表示しない", "表示する(小)", "表示する(大)", "", "", ""};
// Both values show the same dashes, so the label does not tell 0 from 1.
inline constexpr std::array<std::string_view, 2> opt_ja_26{"-------", "-------"};
// Speed rises with the value: 0 is slow, 1 is normal and 2 shows everything at once.
inline constexpr std::array<std::string_view, 3> opt_ja_27{"ゆっくり", "ふつう", "一度に"};
inline constexpr std::array<std::string_view, 2> opt_ja_28{"簡易モード", "随時選択モード"};
inline constexpr std::array<std::string_view, 1> opt_ja_29{"サウンドテストへ"};
// The position in this list is the row number that opt_dat takes, so a new row belongs at the end.
// The spans point at the arrays above, which have static storage and therefore outlive any view
// handed out. Leaving out an entry still compiles: the later rows move up by one and the last
// becomes an empty span.
inline constexpr std::array<std::span<const std::string_view>, 30> opt_ja{opt_ja_0, opt_ja_1, opt_ja_2, opt_ja_3, opt_ja_4, opt_ja_5, opt_ja_6, opt_ja_7, opt_ja_8, opt_ja_9, opt_ja_10, opt_ja_11, opt_ja_12, opt_ja_13, opt_ja_14, opt_ja_15, opt_ja_16, opt_ja_17, opt_ja_18, opt_ja_19, opt_ja_20, opt_ja_21, opt_ja_22, opt_ja_23, opt_ja_24, opt_ja_25, opt_ja_26, opt_ja_27, opt_ja_28, opt_ja_29};
// The English rows repeat the Japanese ones label for label, with equal lengths. opt_dat checks
// the value against the chosen language's row, so a label missing on one side would come back
// empty in that language alone.
inline constexpr std::array<std::string_view, 1> opt_en_0{""};
inline constexpr std::array<std::string_view, 1> opt_en_1{""};
inline constexpr std::array<std::string_view, 1> opt_en_2{"Initialize volume settings"};
inline constexpr std::array<std::string_view, 1> opt_en_3{""};
inline constexpr std::array<std::string_view, 4> opt_en_4{"Tap controls (normal)", "Tap controls (simple)", "Pad controls", "Pad controls (large)"};
inline constexpr std::array<std::string_view, 1> opt_en_5{"Set"};
inline constexpr std::array<std::string_view, 2> opt_en_6{"Don't display", "Display"};
inline constexpr std::array<std::string_view, 2> opt_en_7{"Pinch controls", "Pad controls"};
inline constexpr std::array<std::string_view, 2> opt_en_8{"Don't use", "Use"};
inline constexpr std::array<std::string_view, 1> opt_en_9{"Initialize the settings for pages 1-4"};
// The name of Japanese stays in Japanese script here too, so its speakers can recognise it while
// the menus are in English.
inline constexpr std::array<std::string_view, 2> opt_en_10{"日本語", "English"};
// Difficulty rises with the value, from 0 for Easy to 3 for Hell, as in opt_ja_11.
inline constexpr std::array<std::string_view, 4> opt_en_11{"Easy", "Normal", "Tough", "Hell"};
inline constexpr std::array<std::string_view, 5> opt_en_12{"Prioritize stability", "Speedy 1", "Speedy 2", "Speedy 3", "Speedy 4"};
inline constexpr std::array<std::string_view, 2> opt_en_13{"Don't display", "Display"};
inline constexpr std::array<std::string_view, 2> opt_en_14{"Don't use", "Use"};
inline constexpr std::array<std::string_view, 2> opt_en_15{"Don't display", "Display"};
inline constexpr std::array<std::string_view, 2> opt_en_16{"Don't use", "Use"};
inline constexpr std::array<std::string_view, 2> opt_en_17{"Right", "Left"};
inline constexpr std::array<std::string_view, 2> opt_en_18{"Right", "Left"};
// Same order as opt_ja_19: value 1 halves the normal rate of value 2, and value 3 doubles it.
inline constexpr std::array<std::string_view, 5> opt_en_19{"No encounters", "Half normal", "Normal", "Double normal", "Each step"};
inline constexpr std::array<std::string_view, 2> opt_en_20{"Don't display", "Display"};
inline constexpr std::array<std::string_view, 2> opt_en_21{"Don't display", "Display"};
inline constexpr std::array<std::string_view, 2> opt_en_22{"Don't display", "Display"};
// Value 0 is the transparent choice, matching opt_ja_23 and not the "Don't" first order of the
// neighbouring rows.
inline constexpr std::array<std::string_view, 2> opt_en_23{"Transparent", "Not transparent"};
inline constexpr std::array<std::string_view, 2> opt_en_24{"Don't remember", "Remember"};
inline constexpr std::array<std::string_view, 6> opt_en_25{"Don't display", "Display (small)", "Display (large)", "", "", ""};
inline constexpr std::array<std::string_view, 2> opt_en_26{"-------", "-------"};
inline constexpr std::array<std::string_view, 3> opt_en_27{"Slow", "Normal", "Instant"};
inline constexpr std::array<std::string_view, 2> opt_en_28{"Simple mode", "Any time select mode"};
inline constexpr std::array<std::string_view, 1> opt_en_29{"Sound Test"};
// This list has to name the rows in the same order as opt_ja. Row 19, for example, must be the
// encounter rate in both, since the language is chosen after the row number is fixed.
inline constexpr std::array<std::span<const std::string_view>, 30> opt_en{opt_en_0, opt_en_1, opt_en_2, opt_en_3, opt_en_4, opt_en_5, opt_en_6, opt_en_7, opt_en_8, opt_en_9, opt_en_10, opt_en_11, opt_en_12, opt_en_13, opt_en_14, opt_en_15, opt_en_16, opt_en_17, opt_en_18, opt_en_19, opt_en_20, opt_en_21, opt_en_22, opt_en_23, opt_en_24, opt_en_25, opt_en_26, opt_en_27, opt_en_28, opt_en_29};

// English prompts and answers of the prompt window, all the game's fixed
// wording (Japanese: content/).
inline constexpr std::array<std::string_view, 2> en_q0{"Check whose equipment?", ""};
// "%P" is a marker and not wording to draw. menu_sel_ans hands it out unchanged, so replacing it
// is left to the code that receives the row.
inline constexpr std::array<std::string_view, 1> en_a0{"%P"};
inline constexpr std::array<std::string_view, 2> en_q1{"Check whose statuses?", ""};
inline constexpr std::array<std::string_view, 1> en_a1{"%P"};
inline constexpr std::array<std::string_view, 2> en_q2{"Check which item?", ""};
// Four answers is the most a row holds in this table. The position identifies the choice: 0 is
// Items and 3 is Accessories.
inline constexpr std::array<std::string_view, 4> en_a2{"Items", "Weapons", "Armor", "Accessories"};
inline constexpr std::array<std::string_view, 2> en_q3{"Use whose magic?", ""};
inline constexpr std::array<std::string_view, 1> en_a3{"%P"};
inline constexpr std::array<std::string_view, 2> en_q4{"Do you want to stop playing the game and return to the title?", "Caution: the current state of play will be lost!"};
// In confirmation rows like this one position 0 backs out and position 1 carries out the action.
// This does not hold for the whole table: en_a42, for instance, starts with Change.
inline constexpr std::array<std::string_view, 2> en_a4{"Cancel", "Return to the title"};
inline constexpr std::array<std::string_view, 2> en_q5{"Do you want to restore all members' HP?", ""};
inline constexpr std::array<std::string_view, 2> en_a5{"Cancel", "Restore"};
// Rows 6 and 7 have answers but no prompt array, which is why there is no en_q6 or en_q7. Their
// prompts are empty spans in en_prompt.
inline constexpr std::array<std::string_view, 2> en_a6{"Cancel", "Save"};
inline constexpr std::array<std::string_view, 2> en_a7{"Cancel", "Load"};
inline constexpr std::array<std::string_view, 2> en_q8{"Initialize", "BGM・SE volume settings?"};
inline constexpr std::array<std::string_view, 2> en_a8{"Return", "Initialize"};
inline constexpr std::array<std::string_view, 2> en_q9{"Initialize settings for Options", "on pages 1-4?"};
inline constexpr std::array<std::string_view, 2> en_a9{"Return", "Initialize"};
inline constexpr std::array<std::string_view, 2> en_q10{"Who do you want to use this on?", ""};
inline constexpr std::array<std::string_view, 1> en_a10{"%P"};
inline constexpr std::array<std::string_view, 2> en_q11{"Do you want to use this on all characters?", ""};
inline constexpr std::array<std::string_view, 2> en_a11{"Return", "Use"};
inline constexpr std::array<std::string_view, 2> en_q12{"Use?", ""};
inline constexpr std::array<std::string_view, 2> en_a12{"Return", "Use"};
inline constexpr std::array<std::string_view, 2> en_q13{"Do you want to use the strongest equipment?", "(Weapon changes may mean that Crystals are removed.)"};
inline constexpr std::array<std::string_view, 2> en_a13{"Return", "Make strongest"};
inline constexpr std::array<std::string_view, 2> en_q14{"Do you want to use the strongest equipment for all characters?", "(Weapon changes may mean that Crystals are removed.)"};
inline constexpr std::array<std::string_view, 2> en_a14{"Return", "Make strongest"};
inline constexpr std::array<std::string_view, 2> en_q15{"Return to near the entrance?", ""};
inline constexpr std::array<std::string_view, 2> en_a15{"Cancel", "Return to near the entrance"};
// "{0}" is a place to be filled in. menu_sel_str returns the line as it stands, so the text must
// be formatted after the lookup. Any rewording has to keep the mark.
inline constexpr std::array<std::string_view, 2> en_q16{"Do you want to warp to {0}?", ""};
inline constexpr std::array<std::string_view, 2> en_a16{"Cancel", "Warp"};
inline constexpr std::array<std::string_view, 2> en_q17{"Who do you want to change with?", ""};
// Cancel is the sole answer, so position 1, the usual confirmation, does not exist in this row.
inline constexpr std::array<std::string_view, 1> en_a17{"Cancel"};
inline constexpr std::array<std::string_view, 2> en_q18{"Purchase the selected item(s)?", ""};
inline constexpr std::array<std::string_view, 2> en_a18{"Cancel", "Purchase"};
inline constexpr std::array<std::string_view, 2> en_q19{"Really sell the selected item(s)?", ""};
inline constexpr std::array<std::string_view, 2> en_a19{"Cancel", "Sell"};
inline constexpr std::array<std::string_view, 2> en_q20{"Really exchange?", ""};
inline constexpr std::array<std::string_view, 2> en_a20{"Cancel", "Exchange"};
inline constexpr std::array<std::string_view, 2> en_q21{"Please select the strategy.", ""};
inline constexpr std::array<std::string_view, 2> en_a21{"Formations", "Strategy"};
inline constexpr std::array<std::string_view, 2> en_q22{"System", ""};
// No answer here backs out: position 0 opens Options and position 3 is Title. A caller that treats
// 0 as cancel must not do so for this row.
inline constexpr std::array<std::string_view, 4> en_a22{"Options", "Help", "Records", "Title"};
inline constexpr std::array<std::string_view, 2> en_q23{"Strategy", ""};
// The first answer repeats the wording of the prompt, so the choice has to be told by its position
// and not by comparing text.
inline constexpr std::array<std::string_view, 3> en_a23{"Strategy", "Quests", "Shop"};
inline constexpr std::array<std::string_view, 2> en_q24{"Discard selected weapon(s)?", ""};
inline constexpr std::array<std::string_view, 2> en_a24{"Return", "Discard"};
inline constexpr std::array<std::string_view, 2> en_q25{"", ""};
inline constexpr std::array<std::string_view, 1> en_a25{"%P"};
inline constexpr std::array<std::string_view, 2> en_q26{"", ""};
inline constexpr std::array<std::string_view, 2> en_a26{"Cancel", "Delete and create"};
inline constexpr std::array<std::string_view, 2> en_q27{"", ""};
inline constexpr std::array<std::string_view, 1> en_a27{""};
inline constexpr std::array<std::string_view, 2> en_q28{"Okay to register?", ""};
inline constexpr std::array<std::string_view, 2> en_a28{"Cancel", "Register"};
inline constexpr std::array<std::string_view, 2> en_q29{"Check which quest?", ""};
// Both answers name a list to look at, so 0 and 1 are equal choices, not a refusal and an
// agreement.
inline constexpr std::array<std::string_view, 2> en_a29{"Main story", "Guild quests"};
inline constexpr std::array<std::string_view, 2> en_q30{"Change whose nickname?", ""};
inline constexpr std::array<std::string_view, 1> en_a30{"%P"};
inline constexpr std::array<std::string_view, 2> en_q31{"Is this name okay?", ""};
inline constexpr std::array<std::string_view, 2> en_a31{"Cancel", "Confirm"};
inline constexpr std::array<std::string_view, 2> en_q32{"Leave the name unchanged?", ""};
inline constexpr std::array<std::string_view, 2> en_a32{"Cancel", "Use original name"};
inline constexpr std::array<std::string_view, 2> en_q33{"Whose weapon do you want to fortify?", "(Strengthen this weapon by amalgamating it with another weapon.)"};
inline constexpr std::array<std::string_view, 1> en_a33{"%P"};
inline constexpr std::array<std::string_view, 2> en_q34{"Whose weapon slot do you want to change?", "(The applied effect of the weapon will be transplanted.)"};
inline constexpr std::array<std::string_view, 1> en_a34{"%P"};
inline constexpr std::array<std::string_view, 2> en_q35{"Really strengthen this?", ""};
inline constexpr std::array<std::string_view, 2> en_a35{"Cancel", "Strengthen"};
inline constexpr std::array<std::string_view, 2> en_q36{"Really add this?", ""};
inline constexpr std::array<std::string_view, 2> en_a36{"Cancel", "Add"};
inline constexpr std::array<std::string_view, 2> en_q37{"Really delete this?", ""};
inline constexpr std::array<std::string_view, 2> en_a37{"Cancel", "Delete"};
inline constexpr std::array<std::string_view, 2> en_q38{"Give this to who?", ""};
// This marker differs from the "%P" of the other rows. An exact comparison with "%P" misses it,
// while a test of the first two characters matches both, so the longer marker has to be checked
// first.
inline constexpr std::array<std::string_view, 1> en_a38{"%P2"};
inline constexpr std::array<std::string_view, 2> en_q39{"", ""};
// The position is not the number of tries: position 1 means one try, but position 2 means eleven.
inline constexpr std::array<std::string_view, 3> en_a39{"Cancel", "Try once", "Try 11 times"};
inline constexpr std::array<std::string_view, 2> en_q40{"", ""};
inline constexpr std::array<std::string_view, 2> en_a40{"Cancel", "Try"};
inline constexpr std::array<std::string_view, 2> en_q41{"Is this okay?", ""};
inline constexpr std::array<std::string_view, 2> en_a41{"Cancel", "Confirm"};
inline constexpr std::array<std::string_view, 2> en_q42{"There is already a skill set.", ""};
// Neither answer declines. Position 1 is Delete, so the habit of reading 0 as cancel and 1 as
// confirm does not fit this row.
inline constexpr std::array<std::string_view, 2> en_a42{"Change", "Delete"};
inline constexpr std::array<std::string_view, 2> en_q43{"", ""};
inline constexpr std::array<std::string_view, 1> en_a43{"%P"};
inline constexpr std::array<std::string_view, 2> en_q44{"", ""};
inline constexpr std::array<std::string_view, 1> en_a44{"%P"};
inline constexpr std::array<std::string_view, 2> en_q45{"", ""};
inline constexpr std::array<std::string_view, 1> en_a45{"%P"};
inline constexpr std::array<std::string_view, 2> en_q46{"Which effect do you want to delete?", ""};
// Slots are numbered from 1 on screen but from 0 by position: choosing "Slot 3" gives position 2.
inline constexpr std::array<std::string_view, 4> en_a46{"Slot 1", "Slot 2", "Slot 3", "Slot 4"};
inline constexpr std::array<std::string_view, 2> en_q47{"", ""};
inline constexpr std::array<std::string_view, 2> en_a47{"Cancel", "Try"};
inline constexpr std::array<std::string_view, 2> en_q48{"", ""};
inline constexpr std::array<std::string_view, 2> en_a48{"Cancel", "Try"};
inline constexpr std::array<std::string_view, 2> en_q49{"Which weapon type do you want to change the favorite settings for?", "(Weapons set as favorites cannot be sold or used as material.)"};
inline constexpr std::array<std::string_view, 1> en_a49{"%P"};
inline constexpr std::array<std::string_view, 2> en_q50{"", ""};
// Both answers go ahead and differ in the starting point: 0 starts over and 1 continues from the
// point reached.
inline constexpr std::array<std::string_view, 2> en_a50{"From the beginning", "From the point reached"};
inline constexpr std::array<std::string_view, 2> en_q51{"Do you want to move to the Anywhere Battle location?", "(You can return to your current location at any time.)"};
inline constexpr std::array<std::string_view, 2> en_a51{"Cancel", "Move"};
inline constexpr std::array<std::string_view, 2> en_q52{"Plant this seed?", ""};
inline constexpr std::array<std::string_view, 3> en_a52{"Cancel", "Plant", ""};
inline constexpr std::array<std::string_view, 2> en_q53{"Harvest immediately with Growth Herbs Z ({0})?", ""};
inline constexpr std::array<std::string_view, 2> en_a53{"Cancel", "Harvest"};
// The price is filled in at "{0}" after the lookup; with 50 the line reads "Purchase a plant pot
// for 50 MRP?".
inline constexpr std::array<std::string_view, 2> en_q54{"Purchase a plant pot for {0} MRP?", ""};
inline constexpr std::array<std::string_view, 2> en_a54{"Cancel", "Purchase"};
inline constexpr std::array<std::string_view, 2> en_q55{"Release magic equipment slot?", ""};
inline constexpr std::array<std::string_view, 2> en_a55{"Cancel", "Release"};
inline constexpr std::array<std::string_view, 2> en_q56{"If you equip this weapon, equipped Crystal(s)", "will be removed. Equip this weapon?"};
inline constexpr std::array<std::string_view, 2> en_a56{"Cancel", "Equip"};
inline constexpr std::array<std::string_view, 2> en_q57{"Equip?", ""};
// Positions 0 and 1 match en_a56, but position 2 is a third way that neither cancels nor equips. A
// test for "not 0" would take it for Equip.
inline constexpr std::array<std::string_view, 3> en_a57{"Cancel", "Equip", "Check Skills"};
inline constexpr std::array<std::string_view, 2> en_q58{"Do you want to go on to the next battle?", ""};
inline constexpr std::array<std::string_view, 2> en_a58{"Cancel", "Do"};
inline constexpr std::array<std::string_view, 2> en_q59{"Craft this?", ""};
inline constexpr std::array<std::string_view, 2> en_a59{"Return", "Craft"};
inline constexpr std::array<std::string_view, 2> en_q60{"", ""};
inline constexpr std::array<std::string_view, 1> en_a60{""};
inline constexpr std::array<std::string_view, 2> en_q61{"", ""};
// Three slots here against four in en_a46, so the number of choices must come from the row's
// length and not from a shared constant.
inline constexpr std::array<std::string_view, 3> en_a61{"Slot 1", "Slot 2", "Slot 3"};
inline constexpr std::array<std::string_view, 2> en_q62{"Which slot do you want to add an effect to?", ""};
inline constexpr std::array<std::string_view, 1> en_a62{""};
inline constexpr std::array<std::string_view, 2> en_q63{"Do you want to raise the cauldron level, for {0} MRP?", ""};
inline constexpr std::array<std::string_view, 2> en_a63{"Cancel", "Raise the level"};
inline constexpr std::array<std::string_view, 2> en_q64{"Do you really want to fortify this?", ""};
inline constexpr std::array<std::string_view, 2> en_a64{"Cancel", "Fortify"};
inline constexpr std::array<std::string_view, 2> en_q65{"Do you really want to transmigrate this?", ""};
inline constexpr std::array<std::string_view, 2> en_a65{"Cancel", "Transmigrate"};
inline constexpr std::array<std::string_view, 2> en_q66{"", ""};
inline constexpr std::array<std::string_view, 2> en_a66{"Cancel", "Move"};
inline constexpr std::array<std::string_view, 2> en_q67{"", ""};
inline constexpr std::array<std::string_view, 2> en_a67{"Cancel", "Return"};
inline constexpr std::array<std::string_view, 2> en_q68{"", "Do you want to take on the selected quest?"};
inline constexpr std::array<std::string_view, 2> en_a68{"Return", "Take on"};
inline constexpr std::array<std::string_view, 2> en_q69{"", "Do you want to give up on the selected quest?"};
inline constexpr std::array<std::string_view, 2> en_a69{"Return", "Give up"};
inline constexpr std::array<std::string_view, 2> en_q70{"Do you want to release the selected Murok?", ""};
inline constexpr std::array<std::string_view, 2> en_a70{"Return", "Set free"};
inline constexpr std::array<std::string_view, 2> en_q71{"Once you take on this quest, you can't give up on it.", "Do you want to take on the quest?"};
inline constexpr std::array<std::string_view, 2> en_a71{"Return", "Take on"};
// The position is the prompt row that menu_sel_str takes. The two empty spans hold places 6 and 7:
// without them en_q8 would move to row 6, every later prompt would stand two rows away from its
// answers, and the fixed size of 72 would still compile, with empty rows at the end.
inline constexpr std::array<std::span<const std::string_view>, 72> en_prompt{
    en_q0,
    en_q1,
    en_q2,
    en_q3,
    en_q4,
    en_q5,
    std::span<const std::string_view>{},
    std::span<const std::string_view>{},
    en_q8,
    en_q9,
    en_q10,
    en_q11,
    en_q12,
    en_q13,
    en_q14,
    en_q15,
    en_q16,
    en_q17,
    en_q18,
    en_q19,
    en_q20,
    en_q21,
    en_q22,
    en_q23,
    en_q24,
    en_q25,
    en_q26,
    en_q27,
    en_q28,
    en_q29,
    en_q30,
    en_q31,
    en_q32,
    en_q33,
    en_q34,
    en_q35,
    en_q36,
    en_q37,
    en_q38,
    en_q39,
    en_q40,
    en_q41,
    en_q42,
    en_q43,
    en_q44,
    en_q45,
    en_q46,
    en_q47,
    en_q48,
    en_q49,
    en_q50,
    en_q51,
    en_q52,
    en_q53,
    en_q54,
    en_q55,
    en_q56,
    en_q57,
    en_q58,
    en_q59,
    en_q60,
    en_q61,
    en_q62,
    en_q63,
    en_q64,
    en_q65,
    en_q66,
    en_q67,
    en_q68,
    en_q69,
    en_q70,
    en_q71};
// Must run parallel to en_prompt, as one row number selects both the question and its answers.
// There are no gaps here: row 6 gives Cancel and Save although its prompt is empty.
inline constexpr std::array<std::span<const std::string_view>, 72> en_answer{
    en_a0,
    en_a1,
    en_a2,
    en_a3,
    en_a4,
    en_a5,
    en_a6,
    en_a7,
    en_a8,
    en_a9,
    en_a10,
    en_a11,
    en_a12,
    en_a13,
    en_a14,
    en_a15,
    en_a16,
    en_a17,
    en_a18,
    en_a19,
    en_a20,
    en_a21,
    en_a22,
    en_a23,
    en_a24,
    en_a25,
    en_a26,
    en_a27,
    en_a28,
    en_a29,
    en_a30,
    en_a31,
    en_a32,
    en_a33,
    en_a34,
    en_a35,
    en_a36,
    en_a37,
    en_a38,
    en_a39,
    en_a40,
    en_a41,
    en_a42,
    en_a43,
    en_a44,
    en_a45,
    en_a46,
    en_a47,
    en_a48,
    en_a49,
    en_a50,
    en_a51,
    en_a52,
    en_a53,
    en_a54,
    en_a55,
    en_a56,
    en_a57,
    en_a58,
    en_a59,
    en_a60,
    en_a61,
    en_a62,
    en_a63,
    en_a64,
    en_a65,
    en_a66,
    en_a67,
    en_a68,
    en_a69,
    en_a70,
    en_a71};
}  // namespace menu_text_fixed

// All data members are static constants, so the struct has no state of its own and its views stay
// valid for the whole run. The tables can be read directly, but then the caller has to check the
// index. soft_key_label is the one reader that needs an object; the others can be called on the
// type.
struct MenuTextTables {
  using Row = std::span<const std::string_view>;

  // ---- option value labels: [row][value]
  static constexpr std::array<Row, 30> opt_dat_str = menu_text_fixed::opt_ja;
  // Has the same type as the Japanese table, which lets opt_dat bind one reference to either of
  // them.
  static constexpr std::array<Row, 30> e_opt_dat_str = menu_text_fixed::opt_en;

  // ---- soft-key identities: compared with the shown label, never drawn
  static constexpr std::array<std::string_view, 42> sftKeyTbl{"", "", "ﾒﾆｭｰ", "戻る", "やめる", "ﾏｯﾌﾟ", "ｵｰﾄ", "新着", "", "戻る", "", "", "限界使用", "単独使用", "", "", "解除", "ｽｷｯﾌﾟ", "次へ", "", "ｾｰﾌﾞ", "最強", "捨てる", "", "", "", "", "", "", "", "購入", "", "", "", "", "", "", "", "", "", "", "履歴"};

  // ---- dialog answer pairs
  static constexpr std::array<std::string_view, 2> ask_str{"いいえ", "は　い"};
  // Yes comes first here, the reverse of ask_str: position 1 means yes there and no here. An
  // answer must be judged by the pair that was shown.
  static constexpr std::array<std::string_view, 2> ask_str2{"は　い", "いいえ"};
  // Staying is position 0 and retreating position 1, so the choice with consequences is not the
  // first one.
  static constexpr std::array<std::string_view, 2> esc_ask_str{"離脱しない", "離脱する"};
  static constexpr std::array<std::string_view, 2> e_ask_str{"No", "Yes"};
  // Reversed against e_ask_str just as ask_str2 is against ask_str, so a position keeps its
  // meaning when the language changes.
  static constexpr std::array<std::string_view, 2> e_ask_str2{"Yes", "No"};
  static constexpr std::array<std::string_view, 2> e_esc_ask_str{"Don't retreat", "Retreat"};

  // ---- external keypad set-up: row labels and the labels of buttons 4..11
  static constexpr std::array<std::string_view, 3> icade_opt_str{"iCade 使用", "決定/攻撃", "戻る/メニュー"};
  // Same three rows in the same order as the Japanese labels; position 1 is the confirm button's
  // row and position 2 the return button's.
  static constexpr std::array<std::string_view, 3> e_icade_opt_str{"Use iCade", "Confirm/Tactics", "Return/Menu"};
  // The list starts at button 4, so a button's label is at its number minus 4: button 4 shows ボタンＡ
  // and button 11 shows ボタンＨ.
  static constexpr std::array<std::string_view, 8> icade_opt_btn_str{"ボタンＡ", "ボタンＢ", "ボタンＣ", "ボタンＤ",
                                                                     "ボタンＥ", "ボタンＦ", "ボタンＧ", "ボタンＨ"};
  // Uses the same offset of 4: button 6 reads entry 2, "Button C".
  static constexpr std::array<std::string_view, 8> e_icade_opt_btn_str{"Button A", "Button B", "Button C", "Button D",
                                                                       "Button E", "Button F", "Button G", "Button H"};

  // ---- prompt window rows: two prompt lines ("" = no line; rows 6 and 7
  // have no prompt row, an empty span) and one to four answers per row
  static constexpr std::array<Row, 72> menu_sel_str_tbl = menu_text_content::ja_prompt;
  // Copying a whole array needs identical types, so a collection with other than 72 rows fails to
  // compile here. Two swapped rows would not be noticed.
  static constexpr std::array<Row, 72> e_menu_sel_str_tbl = menu_text_fixed::en_prompt;
  static constexpr std::array<Row, 72> menu_sel_ans_str_tbl = menu_text_content::ja_answer;
  // Rows differ in length, so position 1 does not exist in every row. menu_sel_ans returns the
  // whole row, and its caller must compare a position with the row's size before using it.
  static constexpr std::array<Row, 72> e_menu_sel_ans_str_tbl = menu_text_fixed::en_answer;

  // ---- readers that keep their index inside the table
  // Label of soft-key identity n; "" outside 0..41.
  std::string soft_key_label(int n) const;
  // Option label [row][value] of the language; "" for a row or value the
  // table does not hold (the battle voice row has a label for 0 only).
  static std::string_view opt_dat(bool japan, int row, int value);
  // Prompt line (0 or 1) of a row; "" for rows without a prompt row and
  // for indexes outside the table.
  static std::string_view menu_sel_str(bool japan, int row, int line);
  // The answer row of a row; empty outside the table.
  static Row menu_sel_ans(bool japan, int row);
  // Answer pairs by language.
  static const std::array<std::string_view, 2>& ask(bool japan) { return japan ? ask_str : e_ask_str; }
  // Returns the pair with Yes at position 0. Replacing a call to ask with this one, or the
  // reverse, turns the meaning of the answer round without any compile error.
  static const std::array<std::string_view, 2>& ask2(bool japan) { return japan ? ask_str2 : e_ask_str2; }
  // Returns a reference to a static array, so nothing is copied and the result may be kept.
  // Position 1 is the retreat in both languages.
  static const std::array<std::string_view, 2>& esc_ask(bool japan) { return japan ? esc_ask_str : e_esc_ask_str; }
};
