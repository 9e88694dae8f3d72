/*
 * Holds the help text of the options screen as two compile-time tables, one Japanese and one
 * English, with no code that runs. Both are laid out alike, so one computed index serves either
 * language and choosing the language is only a matter of choosing the table. An option's number is
 * nowhere in the data: it follows purely from position, which is why unlisted options still take
 * up their three slots. The views point at string literals, so nothing is allocated or freed and
 * the text stays valid for the whole run.
 */
#pragma once
// Three explanation lines per option (entry option * 3 + line), drawn above
// the options list; options that are never listed keep empty lines. The
// lines of every listed option are the game's fixed wording in both
// languages; option 3 (voice volume) is ours.
#include <array>
#include <string_view>

namespace option_content {

// The 93 entries are options 0 to 30 times three lines; option 11 starts at 11 * 3 = 33 and ends
// at 35, and the trailing number marks each option's last line. Option 31 would index 93, past the
// end. A surplus entry fails to compile, but a dropped one, or a lost comma that joins two
// literals, compiles: later texts move up a slot and the last entry becomes an empty view. The
// full-width spaces ending option 11's first line belong to the text and pad it to the length of
// the two below.
inline constexpr std::array<std::string_view, 93> opt_setumei_tbl{
    "ゲーム中に流れるＢＧＭのボリュームを調整します。",
    "左が小さく、右が大きくなります。",
    "",  // 0
    "ゲーム中に鳴る効果音の音量を調整します。",
    "左が小さく、右が大きくなります。",
    "",  // 1
    "",
    "",
    "",  // 2
    "ゲーム中の音声の音量を調節します。",
    "左で音量が小さく、右で音量が大きくなります。",
    "",  // 3
    "移動の操作方法を設定します。タップ操作(通常)はタップした場所へ障害物を",
    "避けて移動します。タップ操作(シンプル)はタップした場所へまっすぐ移動します。",
    "パッド操作は画面左側に操作キー、右側に決定ボタンが表示されます。",  // 4
    "パッド操作のキーの位置を設定します。",
    "",
    "",  // 5
    "",
    "",
    "",  // 6
    "",
    "",
    "",  // 7
    "振動機能を設定します。",
    "",
    "",  // 8
    "",
    "",
    "",  // 9
    "言語設定を変更します。",
    "（変更は次回起動時に反映されます。）",
    "",  // 10
    "「さくさく」：敵は弱く、初心者向けのモードです。　　　　　　　　　　　　",
    "「じっくり」：歯ごたえのある戦闘が楽しめるＲＰＧ上級者向けのモードです。",
    "※ＥＸＰとＧＯＬＤは「さくさく」より「じっくり」の方が多く獲得できます。",  // 11
    "ロード時間の長い安定重視と快適な高速化を設定でき、",
    "次の戦闘開始時から反映されます。高速化の数値が大きいほど短縮されますが",
    "端末環境により安定しない場合があります。",  // 12
    "戦闘エフェクトの表示を設定します。",
    "表示しないにすると戦闘のテンポが速くなります。",
    "",  // 13
    "",
    "",
    "",  // 14
    "タップするとエフェクトが出現し、反応の有無を確認できます。",
    "処理が重たいときはＯＦＦにすることを推奨します。",
    "",  // 15
    "",
    "",
    "",  // 16
    "",
    "",
    "",  // 17
    "",
    "",
    "",  // 18
    "",
    "",
    "",  // 19
    "移動画面で、セーブへのショートカットボタンの表示の設定をします。",
    "",
    "",  // 20
    "",
    "",
    "",  // 21
    "",
    "",
    "",  // 22
    "",
    "",
    "",  // 23
    "戦闘中、選択したスキルのカーソル位置を記憶します。",
    "次回以降の行動で同じ強さのスキルを選択しやすくなります。",
    "",  // 24
    "ミニマップの表示の設定をします。",
    "",
    "",  // 25
    "※本アプリは、google+のサポートを終了しました。",
    " ",
    " ",  // 26
    "会話中の文字表示速度の設定をします。",
    "",
    "",  // 27
    "戦闘中に攻撃する敵の選択方法を設定します。簡易モードは",
    "行動選択前に選択し、選択しなければ前方の敵が自動で選択されます。",
    "ゲームパッドを使用している場合は自動で随時選択モードになります。",  // 28
    "作品中に使用しているＢＧＭを聞くことができます。",
    "",
    "",  // 29
    "",
    "",
    "",  // 30
};

// Must stay in step with the Japanese table slot by slot: the same entries are filled and the same
// are empty, so a line added for an option belongs in both. Sentences are split by hand across
// entries, as in options 4, 12 and 28, so rewording one line can mean moving words into the next.
// Option 26's second and third lines hold a single space, so a test for an empty view does not
// treat them like the blank lines elsewhere.
inline constexpr std::array<std::string_view, 93> e_opt_setumei_tbl{
    "Adjust the volume of the background music in the game.",
    "To the left lowers the volume, and to the right raises it.",
    "",  // 0
    "Adjust the volume of the sound effects in the game.",
    "To the left lowers the volume, and to the right raises it.",
    "",  // 1
    "",
    "",
    "",  // 2
    "Adjust the volume of the voices in the game.",
    "To the left lowers the volume, and to the right raises it.",
    "",  // 3
    "Set the movement control method. With tap controls (normal), obstacles are avoided.",
    "With tap controls (simple), movement is in a straight line. With pad controls, the",
    "control keys are on the left of the screen, and the Confirm button on the right.",  // 4
    "Change the position of the pad control keys.",
    "",
    "",  // 5
    "",
    "",
    "",  // 6
    "",
    "",
    "",  // 7
    "Set whether to use vibration. ",
    "",
    "",  // 8
    "",
    "",
    "",  // 9
    "Change the language setting.",
    "(Changes take effect after the game is restarted.)",
    "",  // 10
    "Easy: a mode aimed at beginners. Enemies are weak.",
    "Tough: a mode for RPG experts. Battles are tough but rewarding.",
    "※ You can gain more EXP and Gold in 'Tough' than in 'Easy'.",  // 11
    "Select a setting for stability (longer load times), or a setting with shorter wait",
    "times. This setting is applied from the next battle. The higher the speed, the",
    "shorter the wait time, but, depending on your device, the game may not be so stable.",  // 12
    "Set whether to display battle effects.",
    "If you choose not to display effects, the tempo of the battle will be speedier.",
    "",  // 13
    "",
    "",
    "",  // 14
    "Effects can be displayed to indicate a response to a tap. ",
    "If the game feels slow, we recommend setting this to 'Don't display'.",
    "",  // 15
    "",
    "",
    "",  // 16
    "",
    "",
    "",  // 17
    "",
    "",
    "",  // 18
    "",
    "",
    "",  // 19
    "Set whether a shortcut button for save is displayed on the movement screen.",
    "",
    "",  // 20
    "",
    "",
    "",  // 21
    "",
    "",
    "",  // 22
    "",
    "",
    "",  // 23
    "In battle, the cursor position of the selected skill will be remembered. This makes",
    "it easier to select skills of the same element and strength in subsequent actions.",
    "",  // 24
    "Set how the mini map is displayed.",
    "",
    "",  // 25
    "Google+ is no more supported.",
    " ",
    " ",  // 26
    "Set the speed at which conversations are displayed.",
    "",
    "",  // 27
    "Set how to select the attack target in battle. Simple mode: choose the enemy before",
    "the action. If no enemy is chosen, the front enemy will be chosen automatically.",
    "When using the game pad, the mode is automatically 'Any time select' mode.",  // 28
    "Listen to the BGM used in the game.",
    "",
    "",  // 29
    "",
    "",
    "",  // 30
};

}  // namespace option_content
