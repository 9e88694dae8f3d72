#pragma once
// Tables of the start-up and title screens, the sound test, the help and
// play-record screens, the battle course result, the defeat choices, the
// loading-step sequences and the packed-asset file lists.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/phases.h"

struct TitleTables {
  // Title menu labels by entry number (0 New Game .. 5 Review).
  static constexpr std::array<std::string_view, 6> title_str_tbl{"ニューゲーム", "コンティニュー", "ロードゲーム",
                                                                 "オプション",   "ヘルプ",         "レビュー"};
  static constexpr std::array<std::string_view, 6> e_title_str_tbl{"New Game", "Continue", "Load Game",
                                                                   "Options",  "Help",     "Review"};

  // The logo: passes it stays up, and the phase after it.
  static constexpr std::array<int32_t, 1> logo_cnt_tim{45};
  static constexpr std::array<int32_t, 1> logo_pha_chg{pha::kTitleSetup};

  // Title background drift: start rows and leftward speeds (1/65535 pixel).
  static constexpr std::array<int16_t, 4> title_bg_y_tbl{0, 150, 300, 450};
  static constexpr std::array<int32_t, 3> title_bg_spd_tbl{32767, 16383, 49150};

  // Sound test: the music number of each entry and its title.
  static constexpr std::array<int16_t, 9> sound_test_num_tbl{0, 1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array<std::string_view, 9> sound_test_str_tbl{"悠久の太古から", "剣戟の響き",     "聖邪相打つ",
                                                                      "宿怨の果てに",   "四海随一の佳境", "古の遺跡",
                                                                      "妖雲漂う大地",   "反逆の牙城",     "情意憂愁"};
  static constexpr std::array<std::string_view, 9> e_sound_test_str_tbl{
      "From Time Immemorial", "The Clash Of Swords", "Clash Of Good And Evil",
      "A Deep-Seated Grudge", "The Greatest Ending", "Ancient Ruins",
      "Bewitched Lands",      "Rebel Stronghold",    "Affective Melancholy"};

  // Help topic explanations: lines topic * 2 and topic * 2 + 1.
  static constexpr std::array<std::string_view, 20> help_head_setumei{"基本となる移動やメニューの操作方法の説明",
                                                                      "",
                                                                      "キャラクターたちのステータスや特徴の説明",
                                                                      "",
                                                                      "武器と防具の説明",
                                                                      "",
                                                                      "スキルや魔法の特徴とエナジについての説明",
                                                                      "",
                                                                      "戦闘画面と戦闘コマンドの説明",
                                                                      "",
                                                                      "戦闘に関するその他の説明",
                                                                      "",
                                                                      "ムロクを捕獲するための方法を説明",
                                                                      "",
                                                                      "武器や魔法、防具やアイテムを錬成する方法を説明",
                                                                      "",
                                                                      "ハンターランクの効果や上げ方の説明",
                                                                      "",
                                                                      "MRショップ、生成釜に挑戦！！などの説明",
                                                                      ""};
  static constexpr std::array<std::string_view, 20> e_help_head_setumei{
      "An explanation of basic controls.",
      "",
      "An explanation of characters' statuses and special characteristics.",
      "",
      "An explanation of weapons and armor.",
      "",
      "An explanation of characteristics of skills and magic, and of Energy.",
      "",
      "An explanation of the battle screen, and of battle commands.",
      "",
      "An expanation of other things relating to battles.",
      "",
      "An explanation of how to capture Murokes.",
      "",
      "An explanation of how to craft weapons, magic, armor and items.",
      "",
      "An explanation of hunter rank and its effects, and how to raise the rank.",
      "",
      "An explanation of the MRP shop, and 'Try a Creation Pot!', etc.",
      ""};

  // Play-record labels (11 rows on the first page, 2 on the second).
  static constexpr std::array<std::string_view, 13> rireki_str_tbl{"今まで歩いた歩数",
                                                                   "敵の討伐数",
                                                                   "敵の捕獲数",
                                                                   "クリアした依頼の数",
                                                                   "エナジ錬成した回数",
                                                                   "魔法の植木鉢の使用回数",
                                                                   "今まで獲得したエナジの量",
                                                                   "今までに消費したエナジの量",
                                                                   "開いた宝箱の数",
                                                                   "スキル使用回数",
                                                                   "敵に与えた最大ダメージ数",
                                                                   "最大連続ヒット継続数",
                                                                   "単発最大連続オーバーキル数"};
  static constexpr std::array<std::string_view, 13> e_rireki_str_tbl{"Paces walked so far",
                                                                     "Enemies suppressed",
                                                                     "Enemies captured",
                                                                     "Requests cleared",
                                                                     "Times Energy refined",
                                                                     "Times magic plant pots used",
                                                                     "Amount of Energy gained",
                                                                     "Amount of Energy used",
                                                                     "Treasure chests opened",
                                                                     "Skills used",
                                                                     "Max damage inflicted on enemies",
                                                                     "Max consecutive hits",
                                                                     "Max consecutive overkills from a single hit"};
  static constexpr int kRirekiFirstPage = 11;

  // Course level of the battle course, by the chosen course 0..3.
  static constexpr std::array<std::string_view, 4> tougijyou_level_tbl{"ＥＡＳＹ", "ＮＯＲＭＡＬ", "ＨＡＲＤ",
                                                                       "ＨＥＬＬ"};
  static constexpr std::array<std::string_view, 4> e_tougijyou_level_tbl{"Easy", "Normal", "Hard", "Hell"};
  // Enemy-group names of the battle course: none.
  static constexpr std::array<std::string_view, 0> tougijyou_emy_grp_name{};
  // The enemy-group name at idx, or "" (the table has no entries).
  static constexpr std::string_view tougijyou_emy_grp_name_at(int idx) {
    return idx >= 0 && idx < static_cast<int>(tougijyou_emy_grp_name.size())
               ? tougijyou_emy_grp_name[static_cast<size_t>(idx)]
               : std::string_view{};
  }

  // Defeat choices, top to bottom.
  static constexpr std::array<std::string_view, 3> retry_str{"５０ＭＲＰで全員復活させる！", "この戦闘の始めから再挑戦",
                                                             "タイトルへ戻る"};
  static constexpr std::array<std::string_view, 3> e_retry_str{
      "Complete restore with 50 MRP!", "Retry this battle from the beginning", "Return to the title"};

  // Loading-step sequences by loading mode - 1 (boot, map load); the map
  // load row ends at its step 4, which the index never passes.
  static constexpr std::array<int8_t, 6> get_res_mode_boot{1, 2, 3, 7, 9, 4};
  static constexpr std::array<int8_t, 3> get_res_mode_map{1, 8, 4};

  // Packed files "dataNN.bin": the resource names each holds (none), and the
  // extension by packed file number.
  static constexpr std::array<std::array<std::string_view, 0>, 7> data_in_bundle_tbl{};
  static constexpr std::array<std::string_view, 8> download_file_ext_tbl{"bin", "bin", "bin", "bin",
                                                                         "bin", "bin", "bin", "bin"};
};
