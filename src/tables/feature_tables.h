#pragma once
// Option and system-menu tables, scripts and messages, greetings and profiles, crafting, lottery pot, arena and farm,
// battle stage and display tables, name input, staff roll and help pages.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/content/craft_recipe_order.h"
#include "tables/content/lottery_help.h"
#include "tables/content/name_input_glyphs.h"
#include "tables/content/option_setumei.h"
#include "tables/content/profile_texts.h"

namespace feature_detail {
// Byte length of the UTF-8 sequence that starts with `c`.
constexpr size_t utf8_seq_len(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }
// Number of characters of a UTF-8 text.
constexpr size_t utf8_count(std::string_view s) {
  size_t n = 0;
  for (size_t p = 0; p < s.size(); p += utf8_seq_len(static_cast<unsigned char>(s[p]))) ++n;
  return n;
}
}  // namespace feature_detail

struct FeatureTables {
  // ------------------------------------------------------------- options
  // Option names by option number; options in no list have no name.
  static constexpr std::array<std::string_view, 31> opt_idx_str{"ＢＧＭボリューム",
                                                                "ＳＥボリューム",
                                                                "",
                                                                "戦闘音声ボリューム",
                                                                "移動キーモード",
                                                                "移動キー位置",
                                                                "",
                                                                "",
                                                                "振動機能",
                                                                "",
                                                                "言語設定",
                                                                "難易度",
                                                                "戦闘ロード時間短縮",
                                                                "戦闘エフェクトの表示",
                                                                "",
                                                                "タップエフェクトの表示",
                                                                "",
                                                                "",
                                                                "",
                                                                "",
                                                                "セーブショートカット",
                                                                "",
                                                                "",
                                                                "",
                                                                "戦闘コマンドの記憶",
                                                                "ミニマップの表示",
                                                                "g+自動サインイン",
                                                                "文字表示速度",
                                                                "戦闘の敵選択モード",
                                                                "サウンドテスト",
                                                                ""};
  static constexpr std::array<std::string_view, 31> e_opt_idx_str{"BGM volume",
                                                                  "SE volume",
                                                                  "",
                                                                  "Battle voices volume",
                                                                  "Movement key mode",
                                                                  "Movement key position",
                                                                  "",
                                                                  "",
                                                                  "Vibration",
                                                                  "",
                                                                  "Language",
                                                                  "Difficulty level",
                                                                  "Shorten battle load times",
                                                                  "Display battle effects",
                                                                  "",
                                                                  "Display tap effects",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "Save shortcut",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "Remember battle commands",
                                                                  "Mini map display",
                                                                  "Automatic g+ login",
                                                                  "Text display speed",
                                                                  "Enemy selection in battles",
                                                                  "Sound test",
                                                                  ""};
  static constexpr std::array<int8_t, 31> opt_idx_cnt{101, 101, 1, 101, 4, 1, 2, 2, 2, 1, 2, 3, 4, 2, 2, 2,
                                                      2,   2,   2, 5,   2, 2, 2, 2, 2, 3, 2, 3, 2, 1, 2};
  static constexpr std::array<int16_t, 31> sys_sav_tbl{2,  26, -1, 27, 28, -1, 29, 30, 3,  -1, 41, 25, 43, 22, 45, 46,
                                                       51, 67, 53, 54, 55, 56, 61, 63, 64, 65, 66, 6,  88, -1, 140};
  // Three explanation lines per option: entry option * 3 + line.
  static constexpr const auto& opt_setumei_tbl = option_content::opt_setumei_tbl;
  static constexpr const auto& e_opt_setumei_tbl = option_content::e_opt_setumei_tbl;
  // Options listed on the screen, in order; the cleared list (system byte 19
  // set) adds the sound test at the end.
  static constexpr std::array<int8_t, 17> opt_dat_idx_nor{0, 1, 10, 3, 13, 12, 11, 4, 5, 28, 24, 15, 20, 8, 25, 26, 27};
  static constexpr std::array<int8_t, 18> opt_dat_idx_clr{0,  1,  10, 3,  13, 12, 11, 4,  5,
                                                          28, 24, 15, 20, 8,  25, 26, 27, 29};
  // The list in force for system byte 19.
  static std::span<const int8_t> opt_dat_idx(int sys_byte19) {
    if (sys_byte19 != 0) return opt_dat_idx_clr;
    return opt_dat_idx_nor;
  }
  // Pad-controller page: row kind (0 OFF/ON, 1 button), selectable cells, system byte.
  static constexpr std::array<int8_t, 3> icade_opt_typ_tbl{0, 1, 1};
  static constexpr std::array<int8_t, 3> icade_opt_idx_cnt{2, 1, 1};
  static constexpr std::array<int8_t, 4> icade_opt_syssave_idx{101, 102, 103, 0};

  // ------------------------------------------------- scripts and messages
  // Condition blocks of opcodes 6, 7, 8: header length and evaluator mode.
  static constexpr std::array<int32_t, 3> tbl_make_base{16, 2, 4};
  static constexpr std::array<int32_t, 3> tbl_make_makFlg{1, 2, 0};
  // Choice orders: row, then the choice shown at each position.
  static constexpr std::array<std::array<int32_t, 4>, 8> rnd_sel_tbl{
      {{0, 1, 2, 3}, {1, 0, 2, 3}, {0, 2, 1, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}, {2, 1, 0, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}}};
  // Events whose flag is never set automatically.
  static constexpr std::array<int16_t, 7> flg_eve_sys_set_cancel_tbl{13, 200, 147, 148, 149, 150, -1};
  // Triples {variable, minimum, maximum}.
  static constexpr std::array<int16_t, 12> hensu_min_max_chk_tbl{39, 0, 100, 40, 0, 100, 41, 0, 100, 42, 0, 100};
  // Top-of-screen message colours by colour number.
  static constexpr std::array<int32_t, 6> top_msg_col_tbl{0xFFFFFF, 0xFFFF00, 0xFFB400, 0x00FF72, 0x00FFD2, 0xFF0000};
  // Whether event e may have its flag written (0-169 and not cancelled).
  static bool flg_eve_sys_set_chk(int e);
  // `value` clamped to the limits of variable `var`, when it has any.
  static int hensu_min_max_chk(int var, int value);

  // ----------------------------------------------- greetings and profiles
  static constexpr const auto& shop_sel_msg_tbl = profile_content::shop_sel_msg_tbl;
  static constexpr const auto& e_shop_sel_msg_tbl = profile_content::e_shop_sel_msg_tbl;
  // The greeting column for the counter: inn, else by shop kind (variable 303).
  static constexpr int shop_sel_msg_column(bool inn, int shop_kind) {
    if (inn) return 0;
    return shop_kind == 0 ? 1 : shop_kind == 1 ? 2 : 3;
  }
  // Replaces "%P" + digit (character d) and "%I" + digit (party slot d) by
  // the names `name(kind, d)` gives ('P' or 'I'); a mark without its digit,
  // a digit the callback rejects (nullopt) and a trailing "%" stay text.
  static std::string expand_name_marks(std::string_view text,
                                       const std::function<std::optional<std::string>(char, int)>& name);
  static constexpr const auto& personal_data_idx = profile_content::personal_data_idx;
  static constexpr const auto& e_personal_data_idx = profile_content::e_personal_data_idx;
  static constexpr const auto& personal_data = profile_content::personal_data;
  static constexpr const auto& e_personal_data = profile_content::e_personal_data;

  // ------------------------------------------------------------ crafting
  // Element key, then the item made for material groups 0-14 (-1 = nothing).
  static constexpr std::array<std::array<int32_t, 16>, 50> gouse_make_tbl{{
      {2, 13, 434, 430, 436, 432, 14, 14, 14, 14, 191, 15, 16, 194, 16, 16},
      {11, 6, 6, 7, 8, 9, 6, 6, 6, 7, 231, 192, 8, 9, 9, 10},
      {20, 6, 415, 411, 417, 413, 6, 6, 6, 321, 7, 232, 8, 234, 9, 10},
      {101, 13, 13, 13, 13, 13, 36, 36, 189, 37, 151, 37, 55, 55, 155, 155},
      {110, 11, 11, 11, 12, 12, 11, 319, 229, 33, 12, 152, 324, 55, 235, 235},
      {200, 11, 395, 391, 397, 393, -1, 11, 149, 12, 12, 12, 55, 154, 56, 57},
      {1001, 0, 1, 2, 3, 4, 1, 1, 2, 190, 111, 4, 4, 325, 195, 195},
      {1010, 34, 34, 35, 35, 35, 34, 268, 34, 230, 35, 112, 55, 274, 115, 115},
      {1100, 0, 1, 2, 3, 4, 1, 1, 109, 150, 3, 3, 4, 4, 5, 5},
      {2000, 0, 379, 375, 381, 377, 1, -1, 2, 110, 3, 3, 4, 114, 5, 5},
      {10001, 30, 30, 30, 30, 30, 30, 188, 30, 31, 271, 31, 193, 55, 56, 57},
      {10010, 26, 26, 26, 26, 26, 26, 228, 26, 27, 27, 272, 233, 55, 326, 326},
      {10100, 28, 28, 28, 28, 28, -1, 148, 269, 29, 29, 29, 153, 55, 56, 57},
      {11000, 24, 24, 24, 24, 24, 24, 108, 24, 270, 25, 25, 113, 55, 275, 275},
      {20000, 32, 32, 32, 32, 32, -1, 32, 320, -1, 322, 323, 273, 55, 56, 57},
      {3, 30, 443, 443, 444, 444, 430, 430, 431, 191, 432, 432, 433, 433, 197, 197},
      {12, 429, 430, 431, 432, 433, 100, 181, 262, 231, 192, 316, 226, 422, 422, 422},
      {21, 415, 416, 417, 418, 419, 180, 420, 420, 421, 421, 55, 146, 187, 196, 196},
      {30, 26, 222, 315, 186, 4, 411, 411, 412, 412, 232, 413, 414, 414, 237, 237},
      {102, 434, 435, 436, 437, 438, 405, 406, 406, 151, 407, 408, 408, 235, 409, 409},
      {111, 41, 41, 41, 42, 42, 148, 312, 442, 442, 184, 153, 154, 56, 156, 158},
      {201, 405, 406, 407, 408, 409, 311, 189, 387, 387, 264, 185, 146, 155, 57, 58},
      {120, 423, 423, 424, 424, 267, 401, 401, 402, 402, 152, 403, 404, 404, 404, 404},
      {210, 400, 401, 402, 403, 404, 311, 229, 440, 440, 55, 316, 317, 318, 156, 156},
      {300, 28, 420, 421, 8, 422, -1, 149, 392, 392, 393, 393, 394, 394, 157, 157},
      {1002, 439, 439, 440, 440, 4, 100, 141, 222, 111, 144, 265, 106, 195, 236, 236},
      {1011, 38, 38, 38, 39, 39, 108, 221, 142, 183, 184, 113, 114, 107, 116, 118},
      {1101, 100, 182, 144, 266, 9, 188, 181, 262, 183, 315, 193, 194, 56, 196, 198},
      {2001, 379, 380, 381, 382, 383, 260, 101, 190, 103, 315, 145, 56, 187, 57, 58},
      {1020, 410, 411, 412, 413, 414, 260, 101, 385, 385, 112, 145, 186, 227, 57, 58},
      {1110, 180, 1, 264, 226, 318, 228, 425, 425, 143, 426, 233, 234, 56, 236, 238},
      {2010, 374, 375, 376, 377, 378, 220, 44, 230, 143, 104, 105, 56, 115, 57, 58},
      {1200, 390, 391, 392, 393, 394, 443, 109, 443, 103, 444, 444, 186, 107, 57, 58},
      {2100, 386, 142, 387, 8, 4, 388, 388, 150, 264, 389, 389, 226, 147, 116, 116},
      {3000, 24, 388, 388, 389, 389, 375, -1, 110, 376, 376, 377, 377, 378, 117, 117},
      {10002, 441, 441, 442, 442, 187, 434, 435, 435, 271, 436, 437, 437, 438, 438, 438},
      {10011, 0, 6, 104, 3, 12, 319, 141, 182, 223, 104, 265, 317, 227, 327, 327},
      {10101, 140, 262, 224, 317, 9, 140, 261, 313, 263, 224, 225, 266, 326, 327, 329},
      {11001, 52, 53, 54, 55, 56, 53, 53, 54, 54, 55, 273, 325, 56, 328, 328},
      {20001, 0, 102, 2, 12, 12, 44, 44, 371, 322, 371, 373, 373, 56, 57, 58},
      {10020, 260, 425, 426, 3, 227, 415, 416, 416, 417, 272, 418, 418, 419, 419, 419},
      {10110, 52, 53, 54, 55, 56, 53, 53, 54, 54, 55, 324, 56, 275, 57, 58},
      {11010, 311, 11, 2, 147, 147, 220, 261, 424, 424, 264, 225, 274, 267, 276, 278},
      {20010, 363, 364, 365, 366, 367, 180, 312, 369, 369, 323, 372, 372, 318, 57, 58},
      {10200, 395, 396, 397, 398, 399, -1, 269, 313, 314, 224, 105, 106, 147, 57, 58},
      {11100, 220, 1, 184, 106, 4, 268, 221, 102, 223, 144, 185, 266, 267, 276, 276},
      {20100, 370, 6, 371, 373, 9, -1, 320, 396, 397, 397, 398, 398, 399, 399, 399},
      {12000, 384, 384, 385, 385, 107, 380, 379, 270, 381, 381, 382, 382, 378, 383, 383},
      {21000, 368, 313, 369, 372, 9, 363, 364, 321, 365, 365, 366, 366, 367, 367, 367},
      {30000, 358, 359, 360, 361, 362, -1, 359, 360, -1, 361, 361, 362, 362, 277, 277},
  }};
  // Material group (0-14) of each monster number.
  static constexpr std::array<int16_t, 401> gousei_group_tbl{
      0,  6,  1,  7,  9,  2,  0,  5,  1,  7,  1,  2,  1,  2,  10, 12, 0,  0,  0,  0,   // 0-19
      0,  0,  0,  0,  0,  5,  8,  2,  3,  3,  0,  0,  1,  9,  11, 3,  1,  3,  11, 12,  // 20-39
      0,  0,  0,  0,  0,  0,  0,  0,  5,  0,  1,  8,  3,  3,  0,  6,  2,  2,  10, 3,   // 40-59
      0,  2,  10, 12, 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  3,  0,  0,  1,   // 60-79
      1,  2,  3,  0,  3,  13, 4,  14, 3,  12, 0,  0,  0,  0,  0,  0,  0,  0,  6,  2,   // 80-99
      9,  3,  1,  7,  2,  3,  3,  12, 1,  2,  3,  11, 0,  0,  0,  0,  0,  0,  0,  0,   // 100-119
      2,  4,  4,  13, 3,  4,  13, 4,  2,  4,  4,  0,  2,  4,  13, 4,  4,  4,  4,  13,  // 120-139
      2,  4,  4,  0,  2,  4,  13, 4,  4,  4,  4,  13, 3,  4,  4,  0,  2,  4,  4,  13,  // 140-159
      4,  4,  13, 4,  4,  4,  4,  0,  3,  4,  4,  13, 4,  4,  13, 4,  4,  4,  4,  0,   // 160-179
      4,  4,  4,  4,  4,  4,  4,  0,  4,  4,  4,  4,  4,  4,  4,  0,  0,  0,  0,  0,   // 180-199
      6,  0,  7,  7,  8,  8,  9,  9,  0,  9,  10, 10, 0,  0,  11, 0,  11, 11, 0,  0,   // 200-219
      12, 12, 0,  13, 13, 0,  0,  8,  10, 14, 10, 14, 14, 13, 14, 14, 13, 14, 14, 14,  // 220-239
      14, 14, 0,  14, 14, 14, 14, 14, 14, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 240-259
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 260-279
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 280-299
      6,  0,  7,  7,  8,  8,  9,  9,  0,  9,  10, 10, 0,  0,  11, 0,  11, 11, 0,  0,   // 300-319
      12, 12, 0,  13, 13, 0,  0,  8,  10, 14, 10, 14, 14, 13, 14, 14, 13, 14, 14, 14,  // 320-339
      14, 14, 0,  14, 14, 14, 14, 14, 14, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 340-359
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 360-379
      0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 380-399
      0,                                                                               // 400-400
  };
  static constexpr std::array<int16_t, 10> recipe_atama_tbl{0, 47, 86, 124, 142, 147, 202, 227, 235, 250};
  static constexpr std::array<int16_t, 23> e_recipe_atama_tbl{
      0, 14, 26, 41, 50, 61, 76, 86, 116, 130, 133, 139, 149, 168, 170, 173, 189, 191, 202, 239, 247, 250, 252};
  static constexpr const auto& recipe_narabi_tbl = craft_content::recipe_narabi_tbl;
  static constexpr const auto& e_recipe_narabi_tbl = craft_content::e_recipe_narabi_tbl;
  // Lookup caches of the crafting logic (work values).
  int32_t sozai1_cash = -1, sozai2_cash = -1, sozai3_cash = -1;
  int32_t sozai1_cash_data = -1, sozai2_cash_data = -1, sozai3_cash_data = -1;
  std::array<int64_t, 10> soze_cash_tbl{};
  std::array<int32_t, 10> soze_cash_tbl_data{};
  int32_t soze_cash_tbl_cnt = 0;
  int32_t soze_cash_tbl_cnt_idx = 0;

  // --------------------------------------------------------- lottery pot
  // One draw in MRP: Weapon Creation ranks 1-3, then Armor Creation.
  static constexpr std::array<int16_t, 4> gatya_price_tbl{100, 100, 100, 100};
  // Eleven draws: tickets (Creation Lottery), MRP (Weapon Creation), MRP (Armor Creation).
  static constexpr std::array<int16_t, 3> gatya_10_price_tbl{10, 1000, 1000};
  static constexpr std::array<std::array<int32_t, 3>, 2> gatya_category_tbl{{{1, 2, -1}, {0, 1, 2}}};
  // Weights [group][rank][entry]: weapon rarity, option category, option level,
  // armour rarity (ranks 0 and 1). Each list sums to 100.
  static const std::vector<std::vector<std::vector<int16_t>>> gatya_rare_tbl;
  // Weapon bonus and option count [rank][rarity].
  static const std::vector<std::vector<int16_t>> gatya_atk_tbl;
  static const std::vector<std::vector<int16_t>> gatya_op_num_tbl;
  // Option kinds [rank][category][entry].
  static const std::vector<std::vector<std::vector<int16_t>>> gatya_op_tbl;
  // Option value [rank][level].
  static const std::vector<std::vector<int16_t>> gatya_op_lv_tbl;
  // Weapons [rank][weapon type][rarity][entry].
  static const std::vector<std::vector<std::vector<std::vector<int16_t>>>> gatya_item_tbl;
  // Armour prizes [rank][rarity][entry] {item, count}.
  static const std::vector<std::vector<std::vector<std::array<int16_t, 2>>>> gatya_seed_item_tbl;
  static constexpr std::array<std::string_view, 5> gatya_rare_str_tbl{"ＮＯＲＭＡＬ", "ＲＡＲＥ", "ＨＩＧＨ ＲＡＲＥ",
                                                                      "ＳＵＰＥＲ ＲＡＲＥ", "ＵＬＴＲＡ ＲＡＲＥ"};
  static constexpr std::array<std::string_view, 5> e_gatya_rare_str_tbl{"Normal ", "Rare ", "High rare ", "Super rare ",
                                                                        "Ultra rare "};
  static constexpr const auto& gatya_help = lottery_content::gatya_help;
  static constexpr const auto& e_gatya_help = lottery_content::e_gatya_help;
  static constexpr const auto& gatya_free_help = lottery_content::gatya_free_help;
  static constexpr const auto& e_gatya_free_help = lottery_content::e_gatya_free_help;
  static constexpr const auto& gatya_ace_help = lottery_content::gatya_ace_help;
  static constexpr const auto& e_gatya_ace_help = lottery_content::e_gatya_ace_help;

  // ------------------------------------------------------- arena and farm
  static constexpr std::array<int16_t, 4> tougijyou_btl_cnt_tbl{10, 15, 20, 10};
  // Group pools [difficulty][stage].
  static const std::vector<std::vector<std::vector<int16_t>>> btl_guild_tbl;
  // Growth hours of seeds 17-26.
  static constexpr std::array<int32_t, 10> ueki_syuukaku_time{1, 1, 1, 1, 1, 4, 4, 4, 12, 12};
  // Stage of the next arena battle: five battles a stage; the last battle of
  // difficulty 3 comes from the stage after.
  static constexpr int tougijyou_stage(int difficulty, int battle_counter) {
    int stage = battle_counter / 5;
    if (difficulty == 3 && battle_counter + 1 == tougijyou_btl_cnt_tbl[3]) ++stage;
    return stage;
  }

  // ------------------------------------------------ battle stage composition
  static const std::vector<std::vector<int16_t>> bt_map_kousei_dat;
  static const std::vector<std::vector<int8_t>> bt_map_kousei_dat_sub;
  // Own battle field by map number - 1 (maps 1-35): 9 the shore, 10 a
  // hall, 11 a cave, 18 the sky, the rest open land. Caves (the plateau's
  // cave, the mines and passages, the western caves, the lava cave, the
  // Umbra Domain's depths, Milo's sea caves, Yuno's grottoes) fight on the
  // cave; shrines, ruins' halls and the tower in a hall. The open maps 2,
  // 9, 17, 20, 22 and 33 choose by the tile under the party instead.
  static constexpr std::array<int8_t, 35> btl_btbg_tbl{9,  1,  12, 12, 11, 1,  10, 11, 1, 10, 11, 1,
                                                       11, 2,  10, 11, 4,  10, 11, 1, 11, 1,  11, 11,
                                                       6,  11, 4,  6,  11, 14, 1,  10, 1, 1,  1};
  // Composition by map number - 1, for the map's own field: one of that
  // field's own compositions (bt_map_kousei_dat_sub).
  static constexpr std::array<std::array<int8_t, 1>, 35> bt_map_kousei_dat_sub2{
      {{22}, {2},  {28}, {28}, {26}, {2},  {25}, {26}, {2},  {25}, {26}, {2},  {26}, {5},  {25}, {26}, {11}, {25},
       {26}, {2},  {26}, {2},  {27}, {27}, {15}, {26}, {11}, {15}, {26}, {30}, {2},  {25}, {2},  {2},  {2}}};
  // Field overrides by map number - 1: {field, stop areas..., -1} groups; -1 none.
  static const std::vector<std::vector<int8_t>> btl_btbg_chg_tbl;
  // Open-map tiles {first, last, field}.
  static constexpr std::array<std::array<int16_t, 3>, 31> world_ptn_btl_btbg_tbl{
      {{0, 13, 1},    {14, 19, 2},   {20, 22, 1},   {26, 32, 3},   {33, 36, 2},   {37, 39, 1},   {43, 47, 3},
       {49, 53, 2},   {54, 56, 1},   {60, 63, 3},   {64, 64, 4},   {66, 67, 2},   {71, 73, 1},   {74, 76, 3},
       {85, 144, 4},  {145, 148, 2}, {153, 158, 4}, {23, 25, 4},   {40, 42, 4},   {57, 59, 4},   {68, 70, 4},
       {159, 181, 2}, {182, 185, 1}, {201, 202, 2}, {216, 219, 2}, {233, 236, 2}, {250, 253, 2}, {267, 270, 2},
       {255, 260, 2}, {261, 262, 3}, {272, 278, 2}}};
  // Actor tint {r, g, b, a} by battle field number.
  static constexpr std::array<std::array<float, 4>, 19> btl_chr_amb_light_col_tbl = [] {
    std::array<std::array<float, 4>, 19> t{};
    for (int f = 0; f < 19; ++f) {
      const float v = (f == 9 || f == 10)                                                      ? 0.8f
                      : (f == 2 || f == 4 || f == 5 || f == 6 || f == 8 || f == 11 || f == 14) ? 0.9f
                                                                                               : 1.0f;
      t[static_cast<size_t>(f)] = {v, v, v, 1.0f};
    }
    return t;
  }();
  // One drawn piece of a composition.
  struct BgPiece {
    int x = 0, y = 0;
    int pattern = 0;
    bool front = false;  // drawn after the actors
    int period = 1;
    int repeat = 1;  // copies side by side
  };
  // Number of pieces composition `row` draws (0 for a row outside the table).
  static int bt_map_piece_count(int row);
  // Piece `piece` of composition `row` at frame counter t (0 to period - 1);
  // false when the row or piece is not in the table.
  static bool bt_map_piece_at(int row, int piece, int t, BgPiece& out);
  // The battle field of an open-map tile (1 when no range holds it).
  static int world_tile_btl_field(int tile);
  // The field override of map row `map_row` (map number - 1) for stop area
  // `area`; -1 when the row has none for it.
  static int btl_btbg_override(int map_row, int area);

  // ------------------------------------------- battle actors and camera
  static constexpr std::array<std::array<int16_t, 5>, 41> btl_mon_tap_aera_ofs_tbl{{
      {-10, 60, 50, -50, 0},      // 0
      {0, 60, 0, -60, 0},         // 1
      {10, -30, 90, 50, 0},       // 2
      {-140, -210, 260, 130, 0},  // 3
      {-30, 50, 20, -50, 0},      // 4
      {0, 30, 0, -30, 0},         // 5
      {-60, 50, 70, -50, 0},      // 6
      {-160, -230, 250, 160, 0},  // 7
      {-10, 60, 20, -60, 0},      // 8
      {-60, -30, 70, 0, 0},       // 9
      {-20, -60, 30, 20, 0},      // 10
      {-120, -240, 170, 190, 0},  // 11
      {0, 20, 0, -40, 0},         // 12
      {0, 20, 0, -40, 0},         // 13
      {0, 0, 0, 0, 0},            // 14
      {-120, -260, 160, 180, 0},  // 15
      {0, 40, 50, -30, 0},        // 16
      {-30, 30, 70, -30, 0},      // 17
      {-50, -80, 80, 70, 0},      // 18
      {-120, -280, 130, 180, 0},  // 19
      {-70, -15, 140, 35, 0},     // 20
      {-70, -43, 140, 43, 0},     // 21
      {0, 0, 0, 0, 0},            // 22
      {0, 30, 0, -30, 0},         // 23
      {0, 30, 0, -30, 0},         // 24
      {0, 30, 0, -30, 0},         // 25
      {-20, -140, 40, 100, 0},    // 26
      {-120, -240, 180, 120, 0},  // 27
      {0, 0, 0, 0, 0},            // 28
      {0, 0, 0, 0, 0},            // 29
      {0, 0, 0, 0, 0},            // 30
      {0, 0, 0, 0, 0},            // 31
      {0, 0, 0, 0, 0},            // 32
      {0, 0, 0, 0, 0},            // 33
      {0, 0, 0, 0, 0},            // 34
      {-120, -240, 180, 120, 0},  // 35
      {-120, -240, 180, 120, 0},  // 36
      {0, -90, 57, 80, 0},        // 37
      {60, -17, 20, -4, 0},       // 38
      {90, -10, 0, -10, 0},       // 39
      {-110, -335, 240, 215, 0},  // 40
  }};
  // Stage position and facing {x, y, z, rot x, rot y, rot z} of each party member, by party size - 1.
  static const std::array<std::vector<std::array<float, 6>>, 5> btl_chr_pos_dat_sub;
  static constexpr std::array<std::array<float, 6>, 45> btl_mon_pos_dat{{
      {-4.4f, 0.2f, -9.0f, 0.0f, 0.0f, 0.0f},    // 0
      {-4.0f, -1.45f, 6.8f, 0.0f, 0.0f, 0.0f},   // 1
      {-4.0f, -1.3f, 9.0f, 0.0f, 0.0f, 0.0f},    // 2
      {-2.0f, -0.1f, -6.8f, 0.0f, 0.0f, 0.0f},   // 3
      {-1.6f, -1.75f, 9.0f, 0.0f, 0.0f, 0.0f},   // 4
      {-1.6f, -1.3f, 6.8f, 0.0f, 0.0f, 0.0f},    // 5
      {-1.6f, 0.0f, -9.0f, 0.0f, 0.0f, 0.0f},    // 6
      {-1.6f, -1.5f, 6.8f, 0.0f, 0.0f, 0.0f},    // 7
      {-1.6f, -1.3f, 6.8f, 0.0f, 0.0f, 0.0f},    // 8
      {-4.4f, 0.2f, -9.0f, 0.0f, 0.0f, 0.0f},    // 9
      {-4.0f, -1.45f, 6.8f, 0.0f, 0.0f, 0.0f},   // 10
      {-4.0f, -1.3f, 9.0f, 0.0f, 0.0f, 0.0f},    // 11
      {-2.0f, -0.1f, -6.8f, 0.0f, 0.0f, 0.0f},   // 12
      {-1.6f, -1.75f, 9.0f, 0.0f, 0.0f, 0.0f},   // 13
      {-1.6f, -1.3f, 6.8f, 0.0f, 0.0f, 0.0f},    // 14
      {-1.6f, 0.0f, -9.0f, 0.0f, 0.0f, 0.0f},    // 15
      {-1.6f, -1.5f, 6.8f, 0.0f, 0.0f, 0.0f},    // 16
      {-1.6f, -1.3f, 6.8f, 0.0f, 0.0f, 0.0f},    // 17
      {-3.22f, 0.0f, -9.7f, 0.0f, 0.0f, 0.0f},   // 18
      {-2.62f, -1.5f, 9.7f, 0.0f, 0.0f, 0.0f},   // 19
      {-2.62f, -1.3f, 9.7f, 0.0f, 0.0f, 0.0f},   // 20
      {-3.22f, 0.0f, -7.5f, 0.0f, 0.0f, 0.0f},   // 21
      {-2.62f, -1.5f, 7.5f, 0.0f, 0.0f, 0.0f},   // 22
      {-2.62f, -1.3f, 7.5f, 0.0f, 0.0f, 0.0f},   // 23
      {-3.22f, 0.0f, -7.5f, 0.0f, 0.0f, 0.0f},   // 24
      {-2.62f, -1.5f, 7.5f, 0.0f, 0.0f, 0.0f},   // 25
      {-2.62f, -1.3f, 7.5f, 0.0f, 0.0f, 0.0f},   // 26
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 27
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 28
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 29
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 30
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 31
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 32
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 33
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 34
      {-3.0f, -1.3f, 0.0f, 0.0f, 0.0f, 0.0f},    // 35
      {-4.1f, 0.37f, 3.0f, 0.0f, 0.0f, 0.0f},    // 36
      {-4.3f, -1.93f, 3.0f, 0.0f, 0.0f, 0.0f},   // 37
      {-4.3f, -1.93f, 3.0f, 0.0f, 0.0f, 0.0f},   // 38
      {-2.7f, -0.63f, 3.0f, 0.0f, 0.0f, 0.0f},   // 39
      {-1.56f, -1.63f, 3.0f, 0.0f, 0.0f, 0.0f},  // 40
      {-1.56f, -1.63f, 3.0f, 0.0f, 0.0f, 0.0f},  // 41
      {-1.9f, -2.0f, 3.0f, 0.0f, 0.0f, 0.0f},    // 42
      {-1.9f, -2.0f, 3.0f, 0.0f, 0.0f, 0.0f},    // 43
      {-1.9f, -2.0f, 3.0f, 0.0f, 0.0f, 0.0f},    // 44
  }};
  static constexpr std::array<int8_t, 41> btl_mon_model_size{0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0,
                                                             1, 2, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 2, 8,
                                                             0, 1, 1, 2, 2, 0, 1, 8, 8, 8, 8, 8, 2};

  static constexpr std::array<std::array<float, 3>, 41> monster_pos_hosei{
      {{0.0f, 0.0f, 0.0f},  {0.0f, -0.2f, 0.0f}, {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, -0.1f, 0.0f}, {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, -0.6f, 0.0f}, {0.0f, -0.5f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
       {0.0f, -1.0f, 0.0f}}};
  // 2D anchors of actors without a 3D object, pairs {x, y} as screen fractions.
  static constexpr std::array<float, 22> cpos_tbl{0.8f,  0.3f,  0.6f,  0.3f,  0.4f,  0.3f, 0.2f,  0.3f,
                                                  0.0f,  0.3f,  0.25f, 0.25f, 0.0f,  0.0f, 0.75f, 0.25f,
                                                  0.25f, 0.55f, 0.0f,  0.0f,  0.75f, 0.55f};
  // Camera presets {x, y, z, rot x, rot y, rot z, fov}; every row the same.
  static constexpr std::array<std::array<float, 7>, 39> btl_cam_dat = [] {
    std::array<std::array<float, 7>, 39> t{};
    for (auto& r : t) r = {-5.2f, 0.4f, 12.0f, 0.0f, 180.0f, 0.0f, 20.0f};
    return t;
  }();
  // Initial 2D anchors {x, y}: party 0-4, monster areas 5-13 by size block.
  static const std::array<std::array<int16_t, 2>, 69> btl_chr_cen_pos_tbl;
  static constexpr std::array<int16_t, 7> hanten_emy_model_tbl{28, 29, 30, 31, 32, 33, 34};
  static constexpr std::array<int16_t, 0> boss_tex_chg_monster{};
  static constexpr std::array<int16_t, 0> kachin_tex_chg_monster{};
  // Row block of `btl_mon_pos_dat` by monster size class.
  static constexpr int btl_mon_pos_block(int size_class) {
    return size_class == 1 ? 9 : size_class == 4 ? 18 : size_class == 2 ? 27 : size_class == 8 ? 36 : 0;
  }
  // Value v (0-5) of a monster's stage position at place p with size class s and model m.
  static float emy_pos_value(int place, int size_class, int model, int v);
  static constexpr int hanten_emy_chk(int model) {
    for (int16_t m : hanten_emy_model_tbl)
      if (m == model) return 1;
    return 0;
  }

  // ------------------------------------------ battle animation and effects
  static constexpr std::array<std::string_view, 24> anime_name_tbl{
      "wait00", "wait01", "dam00", "def00", "skl00", "skl01", "skl02", "ijyo00", "death", "win00", "atk00", "atk01",
      "atk02",  "etc00",  "etc01", "etc02", "etc03", "etc04", "etc05", "etc06",  "etc07", "etc08", "etc26", "etc27"};
  static constexpr std::array<std::string_view, 4> c_ani_name{"wait00", "wait01", "wait00", "wait01"};
  static constexpr std::array<std::string_view, 6> emy_anime_name_tbl{"wait00", "wait01", "act00",
                                                                      "act01",  "dam00",  "death"};
  static constexpr std::array<int16_t, 24> anime_layer_tbl{0, 1, 1, 0, 0, 0, 0, 0, 2, 0, 1, 1,
                                                           1, 1, 1, 0, 1, 1, 2, 2, 2, 2, 0, 0};
  // Standing poses.
  static constexpr std::array<int32_t, 5> chk_ani_name_tbl_idx_list{0, 7, 4, 12, 3};
  static constexpr std::array<int16_t, 6> emy_anime_layer_tbl{0, 1, 1, 1, 2, 2};
  static constexpr std::array<int16_t, 6> emy_anime_layer_tbl2{0, 1, 1, 1, 2, 2};
  static const std::vector<std::vector<int32_t>> anime_link_tbl;
  static constexpr std::array<std::array<int32_t, 2>, 61> mov_efe_tbl{
      {{32, 0},  {33, 0},  {147, 0}, {154, 0}, {57, 1},  {58, 1},  {131, 1}, {136, 1}, {63, 3},  {89, 3},  {21, 3},
       {22, 3},  {23, 3},  {44, 3},  {45, 3},  {46, 3},  {47, 3},  {48, 3},  {88, 3},  {280, 3}, {142, 3}, {206, 3},
       {186, 3}, {222, 3}, {225, 3}, {228, 3}, {231, 3}, {234, 3}, {238, 3}, {240, 3}, {242, 3}, {244, 3}, {246, 3},
       {247, 3}, {248, 3}, {249, 3}, {250, 3}, {251, 3}, {252, 3}, {253, 3}, {254, 3}, {330, 3}, {331, 3}, {345, 3},
       {346, 3}, {358, 3}, {361, 3}, {363, 3}, {364, 3}, {368, 3}, {372, 3}, {373, 3}, {374, 3}, {375, 3}, {273, 3},
       {274, 3}, {275, 3}, {379, 3}, {380, 3}, {381, 3}, {382, 3}}};
  static constexpr std::array<std::array<int16_t, 4>, 36> ran_efe_draw_tbl{
      {{5, 64, 8, 1},     {6, 65, 4, 1},     {7, 66, 2, 1},     {8, 67, 2, 1},     {9, 68, 1, 1},
       {16, 19, 50, 1},   {17, 20, 60, 1},   {71, 49, 8, 1},    {72, 50, 8, 1},    {73, 51, 8, 1},
       {74, 52, 8, 1},    {75, 53, 8, 1},    {119, 5154, 8, 1}, {123, 5155, 6, 1}, {128, 5156, 8, 1},
       {146, 5168, 0, 1}, {158, 306, 8, 1},  {161, 308, 8, 1},  {162, 308, 8, 1},  {163, 309, 8, 1},
       {165, 310, 8, 1},  {166, 311, 8, 1},  {168, 311, 8, 1},  {193, 338, 8, 1},  {194, 338, 8, 1},
       {195, 338, 8, 1},  {196, 338, 8, 1},  {198, 334, 8, 1},  {199, 335, 8, 1},  {200, 336, 8, 1},
       {201, 337, 8, 1},  {224, 360, 60, 1}, {230, 366, 8, 1},  {231, 367, 8, 1},  {241, 5154, 8, 1},
       {254, 282, 8, 1}}};
  static constexpr std::array<std::array<int16_t, 4>, 1> ran_end_efe_draw_tbl{{{999, 230, 15, 0}}};
  static const std::vector<std::vector<int16_t>> ran_dam_draw_wait;
  // Damage-number delay of hit h of skill `skill` (without the wait offset):
  // 0 for an unlisted skill or a hit past its row.
  static int ran_dam_wait(int skill, int hit);
  static constexpr std::array<std::array<int16_t, 2>, 7> skill_eisyo_tbl{
      {{91, 5}, {106, 5}, {110, 5}, {122, 5}, {126, 5}, {128, 5}, {143, 5}}};
  static constexpr std::array<int16_t, 6> buki_effect_no_tbl{0, 1, 2, 3, 4, 4};
  static constexpr std::array<std::array<int16_t, 2>, 41> btl_mon_atk_efe_dat = [] {
    std::array<std::array<int16_t, 2>, 41> t{};
    for (auto& r : t) r = {8, 0};
    return t;
  }();
  static constexpr std::array<std::array<int32_t, 3>, 6> chart_chk_tbl{
      {{114, 0, 70}, {115, 0, 71}, {117, 0, 73}, {118, 0, 74}, {119, 0, 75}, {106, 0, 76}}};

  // ------------------------------------------------------ battle display
  // Rise of a whole damage number at count t: dam_move[14 - t].
  static constexpr std::array<int8_t, 15> dam_move{0, 10, 21, 26, 30, 24, 18, 9, 0, 5, 9, 4, 0, 2, 0};
  // Rise of one digit by its own frame.
  static constexpr std::array<int8_t, 15> dam_move2{12, 24, 27, 30, 23, 16, 8, 0, 3, 6, 2, 0, 1, 0, 0};
  // Rise of a stat-up display at count t: up_move[10 - t].
  static constexpr std::array<int8_t, 11> up_move{-2, -4, 1, 6, 13, 20, 28, 36, 48, 55, 62};
  // {x step, y offset} by damage display position.
  static constexpr std::array<int8_t, 16> multi_dam_pos{0,  0,   -40, 18,  48, -18, 48, 24,
                                                        32, -18, -18, -20, 40, 8,   0,  -40};
  // Battle digit colours.
  static constexpr std::array<int32_t, 7> ptn_col_tbl{0xFFFFFF, 0xFF7D7D, 0x4BD0FF, 0x4BFF4B,
                                                      0xFFFF7D, 0x202020, 0xC490BF};
  // Monster draw order by battle area.
  static constexpr std::array<int16_t, 6> pri_tbl{5, 8, 11, 6, 9, 12};
  // Element icons.
  static constexpr std::array<int32_t, 5> mon_zoku_icon_tbl{74, 70, 71, 73, 72};
  static constexpr std::array<std::array<int32_t, 2>, 2> num_size_tbl2{{{133, 32}, {80, 20}}};
  // Turn-bar icon pattern by monster model.
  static constexpr std::array<int32_t, 41> mon_icon_tbl = [] {
    std::array<int32_t, 41> t{};
    for (int m = 0; m <= 25; ++m) t[static_cast<size_t>(m)] = 210 + m;
    for (int m = 26; m <= 29; ++m) t[static_cast<size_t>(m)] = 232 + (m - 26);
    for (int m = 30; m <= 35; ++m) t[static_cast<size_t>(m)] = 236 + (m - 30);
    t[36] = 87;
    for (int m = 37; m <= 40; ++m) t[static_cast<size_t>(m)] = 88;
    return t;
  }();
  static constexpr std::array<int16_t, 7> btl_pha_tbl{32, 8, 9, 7, 49, 2, 2};
  // The command to start from for a remembered index (3 when outside 0-6).
  static constexpr int btl_sel_bk_command(int remembered) {
    return remembered >= 0 && remembered < static_cast<int>(btl_pha_tbl.size()) ? remembered : 3;
  }

  // ---------------------------------------------------------------- name input
  // A stored name: 10 glyph slots, -1 empty; a wide glyph (number above 66)
  // takes its slot and the next one (which holds -1).
  static constexpr int kNameSlots = 10;
  static constexpr int kNameGlyphs = 322;
  static constexpr int kNarrowGlyphLast = 66;
  static constexpr bool name_glyph_wide(int glyph) { return glyph > kNarrowGlyphLast; }

  // The glyph of each glyph number, one character each.
  static constexpr std::array<std::string_view, kNameGlyphs> name_str_tbl = [] {
    std::array<std::string_view, kNameGlyphs> out{};
    size_t i = 0;
    for (std::string_view part :
         {name_input_content::kLatin, name_input_content::kHiragana, name_input_content::kKatakana,
          name_input_content::kGreek, name_input_content::kKanji, name_input_content::kWideDigits}) {
      for (size_t p = 0; p < part.size();) {
        const size_t n = feature_detail::utf8_seq_len(static_cast<unsigned char>(part[p]));
        if (i < out.size()) out[i] = part.substr(p, n);
        ++i;
        p += n;
      }
    }
    if (i != kNameGlyphs) throw "name glyph table must hold 322 glyphs";
    return out;
  }();

  // The glyph number of one character (first match), -1 when it is not a glyph.
  static int name_glyph_index(std::string_view ch);
  // A name text as stored slots: characters without a glyph are dropped, and
  // a glyph that no longer fits (a wide glyph in the last free slot) ends the
  // name.
  static std::array<int16_t, kNameSlots> name_text_to_glyphs(std::string_view text);
  // The text of stored slots: -1 slots and numbers outside the glyph table
  // are skipped, and so is the slot after a wide glyph.
  static std::string name_glyphs_to_text(std::span<const int16_t> slots);

  // The keypad: 20 pages of keys, each key the glyph numbers it cycles
  // through (pages 6-19 are empty).
  static const std::vector<std::vector<std::vector<int16_t>>> name_input_btn_tbl;
  // Key captions by page and key.
  static const std::vector<std::vector<std::string_view>> name_input_btn_str_tbl;
  // Mode keys, left column ("ret" is drawn as 削除 / Delete).
  static constexpr std::array<std::string_view, 4> name_input_str_tbl{"英大", "英小", "数字", "ret"};
  // Mode keys, right column (English shows only the last).
  static constexpr std::array<std::string_view, 4> name_input_str2_tbl{"かな", "カナ", "漢字", "決定"};
  // Command keys of the second layout.
  static constexpr std::array<std::string_view, 4> name_input_str3_tbl{"前頁", "次頁", "閉じる", "削除"};
  // The glyph after `glyph` on key `key` of page `page` (multi-tap, wrapping);
  // -1 when the page, key or glyph is not on the keypad.
  static int name_input_next_glyph(int page, int key, int glyph);

  // ---------------------------------------------------------- staff roll
  // Rows {colour code, line}.
  static const std::array<std::array<std::string_view, 2>, 135> prologue2_str;
  static const std::array<std::array<std::string_view, 2>, 142> e_prologue2_str;
  static const std::array<std::string_view, 13> prologue_str;
  static const std::array<std::string_view, 13> e_prologue_str;
  // The colour number of a row's colour code: a decimal number 0-19; a code
  // that is not one draws white (0), a larger number is clamped to 19.
  static int staff_roll_colour(std::string_view code);
  // The scroll of the roll: steps and the first visible row.
  struct StaffRollScroll {
    int genCnt = 0;
    int pro_str_idx = -9;
    // One frame: true when the roll has ended.
    bool step(bool key_held, int rows);
    // The y of visible slot i (0-8) this frame.
    int slot_y(int i) const { return 128 + 52 * i - 2 * (genCnt % 26); }
  };
  static constexpr int staff_roll_row_y(int row, int genCnt) { return 596 + 52 * row - 2 * genCnt; }
  static constexpr int staff_roll_end_steps(int rows) { return rows * 26 + 239; }

  // ---------------------------------------------------------- help pages
  static const std::array<std::string_view, 10> help_head;
  static const std::array<std::string_view, 10> e_help_head;
  // Lines of each section's page.
  static const std::array<std::span<const std::string_view>, 10> help;
  static const std::array<std::span<const std::string_view>, 10> e_help;
  // The picture sheet of a section.
  static constexpr int help_sheet(int section) { return section <= 3 ? 4 : section == 4 ? 12 : 13; }
  // Help text colours by colour code digit.
  static constexpr std::array<int32_t, 6> help_col_tbl{0xF3D700, 0x815E2D, 0x9AE200, 0x10BBFF, 0x4BECFF, 0x4BECFF};
  enum class HelpMode { Left, Centre, Runs };
  struct HelpRun {
    std::string text;
    int col = -1;  // entry of col_tbl; -1 the line's own colour
  };
  struct HelpLine {
    std::vector<int> strips;  // strips of the section's sheet, drawn at x 22
    int x = 463;              // text start (centred lines use 479)
    int colour = -1;          // help colour 0-5; -1 white
    HelpMode mode = HelpMode::Left;
    std::string text;           // the text after the codes
    std::vector<HelpRun> runs;  // for a run line
  };
  // Reads the codes of one help line. A code that is not well formed (a
  // strip of 60 or more, a position without its closing "$", a colour
  // without its digit or above 5) begins the text.
  static HelpLine help_line_parse(std::string_view line);
  // Splits run text at "%C" and a digit; a "%C" without its digit stays text.
  static std::vector<HelpRun> help_runs_parse(std::string_view text);
  // The largest scroll offset of a page of `lines` lines.
  static constexpr int help_scroll_max(int lines) { return lines * 30 - 450 > 0 ? lines * 30 - 450 : 0; }
  // The top of line l at scroll offset o.
  static constexpr int help_line_y(int l, int o) { return 94 + 30 * (l - o / 30) - o % 30; }
  // A key move of the offset by `delta`: stops at either end, and wraps to
  // the other end when it starts at the end it moves toward.
  static int help_scroll_key(int offset, int delta, int lines);
};
