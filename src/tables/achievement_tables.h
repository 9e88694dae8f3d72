#pragma once
// Achievements: which exist, their service identifiers and banner texts; and
// the fixed notices of the first start, the licence consent and the font
// licence.
#include <array>
#include <cstdint>
#include <string_view>

struct AchievementTables {
  static constexpr int kAchievements = 30;

  // Row n = {group 0, achievement n}; the {-1, -1} row ends every lookup.
  static constexpr std::array<std::array<int32_t, 2>, 31> trophy_tbl{{
      {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},   {0, 9},  {0, 10},
      {0, 11}, {0, 12}, {0, 13}, {0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, 18}, {0, 19},  {0, 20}, {0, 21},
      {0, 22}, {0, 23}, {0, 24}, {0, 25}, {0, 26}, {0, 27}, {0, 28}, {0, 29}, {-1, -1},
  }};

  // Banner title and text of each achievement, by row of trophy_tbl. All 30
  // rows of both languages are the game's fixed wording.
  using TitleText = std::array<std::string_view, 2>;
  static constexpr std::array<TitleText, kAchievements> notify_achievement_tbl{{
      {"捕獲初心者", "初めて捕獲に成功"},
      {"捕獲職人", "３０回捕獲に成功"},
      {"捕獲名人", "１００回捕獲に成功"},
      {"捕獲のエース", "３００回捕獲に成功"},
      {"錬成の素人", "初めて錬成した"},
      {"錬成のホープ", "錬成を１０回行った"},
      {"錬成の達人", "錬成を６０回行った"},
      {"錬成の名匠", "錬成を１００回行った"},
      {"初級ハンター", "ハンターランクがDになった"},
      {"中級ハンター", "ハンターランクがCになった"},
      {"上級ハンター", "ハンターランクがBになった"},
      {"ベテランハンター", "ハンターランクがAになった"},
      {"超一流のハンター", "ハンターランクがSになった"},
      {"世界一のハンター", "ハンターランクがSSになった"},
      {"伝説のハンター", "ハンターランクがSSSになった"},
      {"ムロク識者", "図鑑を２０％完成させた"},
      {"ムロク博士", "図鑑を５０％完成させた"},
      {"ムロク大賢者", "図鑑を１００％完成させた"},
      {"噂のハンター", "依頼を５回クリアした"},
      {"有名なハンター", "依頼を３０回クリアした"},
      {"人気者のハンター", "依頼を１００回クリアした"},
      {"園芸家", "魔法の植木鉢から初めて収穫した"},
      {"園芸の権威", "魔法の植木鉢から２０回収穫した"},
      {"旅立ち", "オープニングを見終える"},
      {"解放された古の遺産", "エナジ錬成装置が強化された"},
      {"王の継承者", "自身の力で遺跡の扉を開いた"},
      {"葛藤の果てに", "執事との戦いに勝利した"},
      {"世界を救った者たち", "rurを封印した"},
      {"平穏をこの手に", "rurの分身を倒した"},
      {"最凶を打ち破りし者", "グロリアスvudを倒した"},
  }};
  static constexpr std::array<TitleText, kAchievements> e_notify_achievement_tbl{{
      {"Capture Beginner", "You have successfully captured an Murok for the first time."},
      {"Capture Craftsman", "You have successfully captured an Murok 30 times."},
      {"Capture Master", "You have successfully captured an Murok 100 times."},
      {"Capture Ace", "You have successfully captured an Murok 300 times."},
      {"Amateur Fortifier", "You have used fortification for the first time."},
      {"The Hope Of The Fortifiers", "You have used fortification 10 times."},
      {"Master Fortifier", "You have used fortification 60 times."},
      {"Great Fortifier", "You have used fortification 100 times."},
      {"Beginner Hunter", "Hunter rank has risen to D."},
      {"Intermediate Hunter", "Hunter rank has risen to C."},
      {"Advanced Hunter", "Hunter rank has risen to B."},
      {"Veteran Hunter", "Hunter rank has risen to A."},
      {"Top Notch Hunter", "Hunter rank has risen to S."},
      {"Best Hunter In The World", "Hunter rank has risen to SS."},
      {"Legendary Hunter", "Hunter rank has risen to SSS."},
      {"Murok Expert", "You have completed 20% of the Catalog."},
      {"Murok Doctor", "You have completed 50% of the Catalog."},
      {"Great Murok Sage", "You have completed 100% of the Catalog."},
      {"Fabled Hunter", "You have completed 5 requests."},
      {"Famous Hunter", "You have completed 30 requests."},
      {"Idol Hunter", "You have completed 100 requests."},
      {"Gardener", "You have harvested from a magic plant pot for the first time."},
      {"Gardening Authority", "You have harvested from a magic plant pot 20 times."},
      {"Setting Off", "You have watched to the end of the opening."},
      {"An Ancient Artifact, Released", "The Energy Alchemy Device has been strengthened."},
      {"The Next Ruler", "You have opened the door to some ruins with your own power."},
      {"After Conflict", "You were victorious in the fight with the butler."},
      {"Saviors Of The World", "You have sealed away Zadiv."},
      {"Peace, In Your Hands", "You have defeated the alter ego of Zadiv."},
      {"Destroyer Of Evil", "You have defeated Glorious Razado."},
  }};

  // Identifiers at the platform game service (a setting of the build; this
  // build reports to no service).
  static constexpr std::array<std::string_view, kAchievements> achievement_id_tbl{
      "mh.achievement.n00", "mh.achievement.n01", "mh.achievement.n02", "mh.achievement.n03", "mh.achievement.n04",
      "mh.achievement.n05", "mh.achievement.n06", "mh.achievement.n07", "mh.achievement.n08", "mh.achievement.n09",
      "mh.achievement.n10", "mh.achievement.n11", "mh.achievement.n12", "mh.achievement.n13", "mh.achievement.n14",
      "mh.achievement.n15", "mh.achievement.n16", "mh.achievement.n17", "mh.achievement.n18", "mh.achievement.n19",
      "mh.achievement.n20", "mh.achievement.n21", "mh.achievement.n22", "mh.achievement.n23", "mh.achievement.n24",
      "mh.achievement.n25", "mh.achievement.n26", "mh.achievement.n27", "mh.achievement.n28", "mh.achievement.n29",
  };

  static constexpr std::string_view ns_msg_null = "";

  // First-start notice, drawn over a dark screen.
  static constexpr std::array<std::string_view, 12> shokai_msg_str{
      "※　はじめに　※",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "ご利用端末や端末内環境によって、アプリの起動や中断からのゲーム再開時、",
      "データの読み込みに多少時間がかかる場合があります。",
  };
  static constexpr std::array<std::string_view, 12> e_shokai_msg_str{
      "※　Please read this before playing the game:　※",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "Depending on your device, it may take a short while to load the data",
      "when starting or restarting the game.",
  };

  // Licence-agreement consent.
  static constexpr std::array<std::string_view, 13> eula_qes_msg_str{
      "",
      "",
      "",
      "",
      "",
      "",
      "このゲームをプレイするには、エンドユーザライセンス同意書",
      "（ＥＵＬＡ）への同意が必要です。",
      "",
      "",
      "",
      "※ＥＵＬＡおよびプライバシーポリシーは",
      "設定画面からいつでも確認できます。",
  };
  static constexpr std::array<std::string_view, 13> e_eula_qes_msg_str{
      "",
      "",
      "",
      "",
      "",
      "",
      "In order to play this game, you need to agree to the terms of the ",
      "End-User License Agreement (EULA).",
      "",
      "",
      "",
      "※ The EULA and the Privacy Policy can be checked",
      "at any time from the Option screen.",
  };
  static constexpr std::array<std::string_view, 2> eula_qes_str{"同意しない", "同意する"};
  static constexpr std::array<std::string_view, 2> e_eula_qes_str{"Don't agree", "Agree"};
  static constexpr std::array<std::string_view, 2> eula_pp_str{"規約等同意事項", "（ver.{0}）"};
  static constexpr std::array<std::string_view, 2> e_eula_pp_str{"Agreement & Consent", "（ver.{0}）"};

  // Licence notice of the font the game renders its text with (IPA Gothic);
  // the button to the licence text stands over the blank lines.
  static constexpr std::string_view VodeFontButtonStr = "権利表記について";
  static constexpr std::string_view e_VodeFontButtonStr = "Expression of Rights";
  static constexpr std::array<std::string_view, 18> VodeFontMsgStr{
      "本ソフトウェアはIPAフォントライセンスv1.0で配布されるフォントを含みます。",
      "This software includes a font distributed under the IPA Font License v1.0",
      " ",
      "・IPAゴシック（IPA Gothic）",
      "Copyright(c) Information-technology Promotion Agency, Japan (IPA), 2003-2011",
      " ",
      "The IPA Font is licensed under the IPA Font License Agreement v1.0;",
      "any use, reproduction or distribution of it constitutes acceptance",
      "of that Agreement. You may obtain a copy of the Agreement at",
      " ",
      " ",
      " ",
      " ",
      "The Licensed Program is provided ”as is”, without warranty of any",
      "kind, either express or implied, including but not limited to the",
      "warranties of technical merit, non-infringement of third-party",
      "rights and fitness for a particular purpose. See the Agreement for",
      "the specific terms and conditions.",
  };
  static constexpr std::array<std::string_view, 18> e_VodeFontMsgStr{
      "This software includes a font distributed under the IPA Font License v1.0",
      " ",
      "・IPAゴシック（IPA Gothic）",
      "Copyright(c) Information-technology Promotion Agency, Japan (IPA), 2003-2011",
      " ",
      "The IPA Font is licensed under the IPA Font License Agreement v1.0;",
      "any use, reproduction or distribution of it constitutes acceptance",
      "of that Agreement. You may obtain a copy of the Agreement at",
      " ",
      " ",
      " ",
      " ",
      " ",
      "The Licensed Program is provided ”as is”, without warranty of any",
      "kind, either express or implied, including but not limited to the",
      "warranties of technical merit, non-infringement of third-party",
      "rights and fitness for a particular purpose. See the Agreement for",
      "the specific terms and conditions.",
  };
  static constexpr std::string_view VodeFontPrivacyUrl = "https://moji.or.jp/ipafont/license/";
  // Where the font's package installs the agreement's text; the notice's
  // link opens it (the public page above when it is not there).
  static constexpr std::string_view VodeFontLicenceFile = "/usr/share/doc/fonts-ipafont-gothic/copyright";
  // The notice for another face (one named by the MH_FONT_FILE setting),
  // whose credit this build cannot know; {0} is the face's file name.
  static constexpr std::array<std::string_view, 7> VodeFontOtherMsgStr{
      "本ソフトウェアは次のフォントで文字を表示しています。",
      "This software shows its text in this font:",
      " ",
      "・{0}",
      "権利表記：不明（credit not known）",
      " ",
      "権利表記と使用許諾はフォントの文書をご覧ください。",
  };
  static constexpr std::array<std::string_view, 6> e_VodeFontOtherMsgStr{
      "This software shows its text in this font:",
      " ",
      "・{0}",
      "Credit not known.",
      " ",
      "See the documents of the font for its credit and licence.",
  };
};
