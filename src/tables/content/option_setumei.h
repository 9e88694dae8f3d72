#pragma once
// Three explanation lines per option (entry option * 3 + line), drawn above
// the options list; options that are never listed keep empty lines.
#include <array>
#include <string_view>

namespace option_content {

inline constexpr std::array<std::string_view, 93> opt_setumei_tbl{
    "ゲーム中のＢＧＭの音量を調節します。",
    "左で音量が小さく、右で音量が大きくなります。",
    "",  // 0
    "ゲーム中の効果音の音量を調節します。",
    "左で音量が小さく、右で音量が大きくなります。",
    "",  // 1
    "",
    "",
    "",  // 2
    "ゲーム中の音声の音量を調節します。",
    "左で音量が小さく、右で音量が大きくなります。",
    "",  // 3
    "移動の操作方法を設定します。タップ操作（通常）では障害物を避けて進みます。",
    "タップ操作（簡易）ではまっすぐ進みます。パッド操作では画面の左に",
    "移動キー、右に決定ボタンが表示されます。",  // 4
    "パッド操作の移動キーの位置を変更します。",
    "",
    "",  // 5
    "",
    "",
    "",  // 6
    "",
    "",
    "",  // 7
    "振動機能を使用するかどうかを設定します。",
    "",
    "",  // 8
    "",
    "",
    "",  // 9
    "言語設定を変更します。",
    "（変更は次回起動時に反映されます。）",
    "",  // 10
    "「さくさく」：初心者向けのモードです。敵が弱くなります。",
    "「じっくり」：ＲＰＧ上級者向けのモードです。手ごわい分、見返りも大きくなります。",
    "※「じっくり」では「さくさく」より多くのＥＸＰとお金を獲得できます。",  // 11
    "安定重視（ロード時間が長め）か、待ち時間の短い設定かを選びます。",
    "次の戦闘から反映されます。速度を上げるほど待ち時間は短くなりますが、",
    "端末によっては動作が不安定になることがあります。",  // 12
    "戦闘エフェクトを表示するかどうかを設定します。",
    "表示しない設定にすると、戦闘のテンポが速くなります。",
    "",  // 13
    "",
    "",
    "",  // 14
    "タップへの反応としてエフェクトを表示できます。",
    "動作が重く感じられる場合は「表示しない」に設定することをおすすめします。",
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
    "移動画面にセーブのショートカットボタンを表示するかどうかを設定します。",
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
    "戦闘で選んだスキルのカーソル位置を記憶します。次の行動から",
    "同じ属性や強さのスキルを選びやすくなります。",
    "",  // 24
    "ミニマップの表示方法を設定します。",
    "",
    "",  // 25
    "※本アプリは、google+のサポートを終了しました。",
    " ",
    " ",  // 26
    "会話の表示速度を設定します。",
    "",
    "",  // 27
    "戦闘での攻撃対象の選び方を設定します。簡易モード：行動の前に敵を選びます。",
    "敵を選ばなかった場合は、前にいる敵が自動で選ばれます。",
    "ゲームパッドを使用する場合は、自動的に「随時選択」モードになります。",  // 28
    "ゲームで使用されているＢＧＭを聴くことができます。",
    "",
    "",  // 29
    "",
    "",
    "",  // 30
};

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
