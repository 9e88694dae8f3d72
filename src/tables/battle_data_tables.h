#pragma once
// Skills, monster skill sets and thinking, party auto-battle, battle rules,
// encounter groups, the bestiary, element names, and the skill and monster
// texts.
//
// Texts come in twins: X is Japanese, e_X English; a reader picks the twin
// by g.japan at each use (the *_name / *_text helpers below do it with a
// range check). Jagged tables are arrays of spans; an index outside a table
// gives an empty row from the row helpers.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/shared_types.h"
#include "tables/content/skill_data_rows.h"

struct BattleDataTables {
  // ======== skill records
  static constexpr int SKILL_MAX = 259;         // skill ids 0-258
  static constexpr int PARTY_SKILL_MAX = 151;   // magic 0-86 and arts 87-150
  static constexpr int MAGIC_END = 87;
  static constexpr int ARTS_END = 151;
  // Columns of a skill record.
  enum SkillCol {
    SKL_COST = 0, SKL_ZOKU, SKL_KIND, SKL_TARGET, SKL_PREP, SKL_RECOVER, SKL_LEARN, SKL_POWER,
    SKL_EFFECT1, SKL_EFFECT2, SKL_REF, SKL_PARAM1, SKL_PARAM2, SKL_PARAM3
  };
  static constexpr std::array<std::array<int16_t, 14>, 259> skill_data_tbl = skill_rows::skill_data_tbl;
  static constexpr std::array<int32_t, 9> skl_start_tbl{0, 16, 32, 52, 71, 87, 103, 119, 135};
  static constexpr std::array<int32_t, 9> skl_max_tbl{16, 16, 20, 19, 16, 16, 16, 16, 16};
  // {icon pattern, first skill id, end skill id (exclusive)}.
  static constexpr std::array<std::array<int32_t, 3>, 9> skill_icon_idx_tbl{{{74, 0, 16},
                                                                              {70, 16, 32},
                                                                              {71, 32, 52},
                                                                              {73, 52, 71},
                                                                              {72, 71, 87},
                                                                              {85, 87, 103},
                                                                              {85, 103, 119},
                                                                              {85, 119, 135},
                                                                              {85, 135, 151}}};
  // 1 for magic (0-86), 0 for every other skill.
  static const std::array<int16_t, 259> skl_hatudou_motion_type;
  // The type of a party skill that the magic items' triplets match: all 0.
  static constexpr std::array<uint8_t, 151> skill_type_tbl{};
  // Capture data of the capture arts, row = the art's parameter 1.
  static const std::array<std::array<int16_t, 8>, 16> hokaku_skill_data_tbl;

  // Value col of skill's record; fallback for an id outside 0-258 or a
  // column outside 0-13.
  static int skill_data(int skill, int col, int fallback = 0);
  // The base energy cost of a skill (0 for an id outside 0-258).
  static int skill_base_cost(int skill) { return skill_data(skill, SKL_COST, 0); }
  // The icon pattern of a skill, -1 for monster skills and ids outside 0-150.
  static int32_t skill_icon(int skill);
  // Element 1-4 of magic in groups 1-4, 0 for group 0 and every other id.
  static int skill_zoku_get(int skill);
  // Skill group 0-8 holding a party skill, -1 otherwise.
  static int skill_group(int skill);

  // ======== skill texts
  static const std::array<std::string_view, 259> skill_name_tbl;
  static const std::array<std::string_view, 259> e_skill_name_tbl;
  static const std::array<std::string_view, 302> skill_setumei_tbl;
  static const std::array<std::string_view, 302> e_skill_setumei_tbl;
  // Name of skill in the language; "" for an id outside 0-258.
  static std::string_view skill_name(int skill, bool japan);
  // Description line 0 or 1 of a party skill; "" for ids outside 0-150.
  static std::string_view skill_setumei(int skill, int line, bool japan);

  // ======== monster skill sets and thinking
  static const std::array<std::array<int16_t, 5>, 400> monster_skill_tbl;
  // Pairs {chance, target mode}; the last chance is 100.
  static const std::array<std::span<const int8_t>, 4> btl_mon_tag_thk_tbl;
  // Element 0: target row; then entries of six {condition, parameter,
  // action, ailment-only, skill or speech, uses}; closing -1.
  static const std::array<std::span<const int16_t>, 71> btl_mon_thk_tbl;
  // Pairs {chance, action value}; the last chance is 100.
  static const std::array<std::span<const int8_t>, 50> btl_mon_act_tbl;
  static constexpr int THK_ENTRY = 6;
  // Rows by index, empty outside the tables.
  static std::span<const int8_t> mon_tag_thk_row(int row);
  static std::span<const int16_t> mon_thk_row(int row);
  static std::span<const int8_t> mon_act_row(int row);
  // Skill set (1-based number as in a monster record); nullptr for 0 or a
  // number outside 1-400.
  static const std::array<int16_t, 5>* monster_skill_set(int set_no);
  // The first pair of a chance list whose chance beats roll (0-99): its
  // value; the last pair's value when none does; -1 for an empty list.
  static int chance_pick(std::span<const int8_t> pairs, int roll);

  // ======== party auto-battle
  static constexpr std::array<int32_t, 6> chr_brain_idx_tbl{1, 0, 1, 2, 2, 0};
  // Row = brain class + tactic x 3: seven pairs {weight, action kind}.
  static const std::array<std::array<int8_t, 14>, 15> job_brain_tbl_sub;
  static constexpr std::array<int32_t, 6> ijyou_tbl{1024, 2048, 512, 8192, 32768, 4096};
  static constexpr std::array<int32_t, 6> heel_item_tbl{13, 13, 13, 13, 13, 13};
  static constexpr std::array<int32_t, 6> heel_skill_tbl{65, 65, 65, 65, 65, -1};
  static constexpr std::array<int32_t, 1> zen_heel_skill_tbl{66};
  static constexpr std::array<int32_t, 11> hp_heel_item_tbl{0, 6, 1, 7, 2, 8, 3, 9, 4, 5, 10};
  static constexpr std::array<int32_t, 8> sp_heel_item_tbl{52, 53, 54, 55, 56, 57, 58, 59};
  static constexpr std::array<int32_t, 5> hp_heel_item_tbl_num{42, 43, 44, 45, 46};
  static constexpr std::array<int32_t, 5> zen_hp_heel_item_tbl{47, 48, 49, 50, 51};
  static constexpr std::array<int32_t, 12> sup_skill_tbl{26, 27, 30, 31, 81, 82, 85, 86, 83, 84, 28, 29};
  static constexpr std::array<int32_t, 12> sup_chk_para_tbl{2, 2, 2, 2, 4, 4, 4, 4, 1, 1, 8, 8};
  // Eleven entries for the twelve buffs; read them through sort_mode() and
  // chk_flg(), which give the twelfth buff sort mode 0 and btl_chr_stat.
  static constexpr std::array<int32_t, 11> sort_mode_tbl{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int32_t, 11> chk_flg_tbl{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  static constexpr std::array<int16_t, 19> jidou_non_use_skill_kouka_list{166, 33, 202, 83, 99, 38, 84, 146, 55, 70,
                                                                          195, 116, 85, 87, 74, 255, 256, 270, 271};
  // Sort mode and tested word (2 = btl_chr_stat) of buff i (0-11); 0 and 2
  // for any buff without an entry.
  static int32_t sort_mode(int buff);
  static int32_t chk_flg(int buff);
  // Brain class of character c (0-5), 0 outside.
  static int32_t chr_brain_idx(int chr);

  // ======== battle rules
  static constexpr std::array<int32_t, 4> game_lv_late{60, 100, 150, 200};
  static constexpr std::array<int32_t, 4> slv_late{60, 100, 135, 150};
  // Damage-taken rates of characters 0-4; read them through dam_rate().
  static constexpr std::array<uint8_t, 5> buturi_dam_bairitu{100, 110, 115, 105, 100};
  static constexpr std::array<uint8_t, 5> mahou_dam_bairitu{110, 95, 100, 90, 100};
  // Rate in percent of physical (magic false) or magic damage taken by
  // character chr; 100 for characters without an entry (5-7 and others).
  static int32_t dam_rate(int chr, bool magic);
  static constexpr std::array<int32_t, 4> stat_up_flg_list{1, 2, 4, 8};
  static constexpr std::array<int32_t, 4> stat_down_flg_list{16, 32, 64, 128};
  static constexpr std::array<int32_t, 4> stat_icon_list{187, 185, 186, 188};
  static constexpr std::array<int32_t, 4> sta_dowm_flg_tbl{16, 32, 64, 128};
  static constexpr std::array<int32_t, 4> sta_dowm_tim_flg_tbl{10, 8, 9, 11};
  static constexpr std::array<int32_t, 8> sta_ijyou_flg_tbl{256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
  static constexpr std::array<int32_t, 8> sta_ijyou_tim_flg_tbl{3, 1, 2, 4, 6, 37, 31, 38};
  static constexpr std::array<int32_t, 9> stat_darw_list{512, 1024, 2048, 4096, 32768, 8192, 65536, 256, 16384};
  static constexpr std::array<int16_t, 9> stat_darw_icon_tbl{102, 103, 104, 117, 335, 105, 117, 118, 107};
  static const std::array<int16_t, 401> taihou_str_tbl;
  // Cannon strength of monster number m (the material's low 9 bits); 100
  // for a number outside 0-400.
  static int16_t taihou_str(int m);
  // What a big monster leaves, by field map 0-63: pairs of {item, weight}.
  static const std::array<std::span<const int16_t>, 64> big_monster_item_tbl;
  // The row of field map `map`; empty outside 0-63.
  static std::span<const int16_t> big_monster_item_row(int map);
  static constexpr std::array<int16_t, 8> btl_ptn_start{691, 704, 730, 717, 743, 754, 754, 754};
  static const std::array<std::array<int16_t, 2>, 45> btl_bgm_bos_tbl;
  // Music of a battle number: column 1 of its row, 1 without a row.
  static int btl_bgm_no(int battle);
  static constexpr std::array<int16_t, 9> eve_btl_esc_tbl{288, 289, 290, 291, 292, 293, 294, 295, 296};
  static const std::array<std::span<const int32_t>, 2> b_key_tbl;
  static constexpr std::array<int32_t, 6> b_chk_area{5, 6, 8, 9, 11, 12};
  // 41 pairs {cumulative threshold (-1 never), mark}; the marks are reset
  // and set per drop, so each game object keeps its own copy.
  static const std::array<int32_t, 82> slot_param_mode_rnd_tbl_init;
  std::array<int32_t, 82> slot_param_mode_rnd_tbl = slot_param_mode_rnd_tbl_init;
  static constexpr std::array<int32_t, 1> non_jaaku_mon_tbl{999};
  static constexpr std::array<std::array<float, 2>, 6> btl_atk_snd_req_tbl{
      {{0.33f, -1.0f}, {0.33f, -1.0f}, {0.33f, -1.0f}, {0.33f, -1.0f}, {0.33f, -1.0f}, {0.33f, -1.0f}}};
  static constexpr std::array<int64_t, 5> tag_chg_key_tbl{1LL << 19, 1LL << 20, 1LL << 21, 1LL << 22, 1LL << 23};
  static constexpr std::array<int64_t, 5> tag_chg_key_tbl2{1LL << 14, 1LL << 15, 1LL << 16, 1LL << 17, 1LL << 18};
  // Work tables of the multi-target skills.
  std::array<int32_t, 10> tag_idx2{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<uint8_t, 10> ran_cr_flg{};
  std::array<int32_t, 11> tag_idx{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  static constexpr std::array<std::array<int32_t, 2>, 5> y_mon_idx_tbl{
      {{204, 205}, {321, 322}, {325, 326}, {326, 330}, {330, 326}}};
  static constexpr std::array<int32_t, 1> non_syutugen_mon_no{0};
  // The monster a caller summons with an ally call of power 2: the second
  // number of the first row naming the caller, else monster 30.
  static int32_t y_mon_called(int32_t caller);

  // ======== encounter groups
  static constexpr int ENCOUNT_AREA_MAX = 70;
  static constexpr int MONSTER_GROUP_MAX = 330;
  static constexpr int GROUP_RANDOM_END = 250;
  static constexpr int SINGLE_KIND_BIT = 0x4000;
  static const std::array<std::span<const int16_t>, 70> map_monster_group_tbl;
  static const std::array<std::span<const int16_t>, 330> monster_group_tbl;
  // The groups of encounter area a; empty outside 0-69 (255 and any other
  // layer value mean no area).
  static std::span<const int16_t> encounter_area_groups(int area);
  // Row of a battle number 0-329; empty for any other number.
  static std::span<const int16_t> monster_group_row(int battle);
  // The monster of a single-kind battle number (bit 0x4000): b & 0x3FF when
  // that names a monster record (0-400), else -1; -1 also without the bit.
  static int single_kind_monster(int battle);

  // ======== bestiary
  static const std::array<int16_t, 196> mon_zukan_narabi_tbl;
  static const std::array<int16_t, 209> e_mon_zukan_narabi_tbl;
  static const std::array<std::string_view, 12> zukan_kasira_str;
  static const std::array<std::string_view, 28> e_zukan_kasira_str;
  static constexpr std::array<std::array<float, 7>, 2> zukan_cam_tbl{
      {{-2.8f, -0.028f, 12.0f, 0.0f, 180.0f, 0.0f, 20.0f}, {2.95f, -0.028f, 12.0f, 0.0f, 180.0f, 0.0f, 20.0f}}};
  static const std::array<std::array<float, 2>, 41> zukan_mon_cam_tbl;
  static const std::array<std::array<int16_t, 3>, 57> seisoku_point_tbl;
  static const std::array<std::string_view, 54> seisoku_point_name;
  static const std::array<std::string_view, 54> e_seisoku_point_name;
  static std::span<const int16_t> zukan_order(bool japan);
  // The heading text of an order entry (-3 and below), "" otherwise.
  static std::string_view zukan_heading(int entry, bool japan);
  // Bestiary number (zukan_no_get2): 1 + monster entries before its first
  // entry; unlisted monsters get the count of monster entries + 1.
  static int zukan_no_get2(int monster, bool japan);
  // 1 when the monster is listed in the language's order, else 0.
  static int mon_zukan_narabi_tbl_chk(int monster, bool japan);
  // Number of monster entries (not headings) of the language's order.
  static int zukan_monster_count(bool japan);
  // Habitat name of map number map; "" outside 0-53.
  static std::string_view seisoku_name(int map, bool japan);

  // ======== element and special monster names
  static constexpr std::array<std::string_view, 5> zukan_zoku_name_tbl{"無", "火", "水", "土", "風"};
  static constexpr std::array<std::string_view, 5> e_zukan_zoku_name_tbl{"No ", "F ", "Wa ", "E ", "Wi "};
  static constexpr std::array<std::string_view, 5> zoku_name_tbl{"火属性", "水属性", "風属性", "光属性", "刻属性"};
  static constexpr std::array<std::string_view, 5> e_zoku_name_tbl{"Fire element", "Water element", "Wind element",
                                                                   "Light element", "Time element"};
  static const std::array<std::string_view, 6> hako_name_tbl;
  static const std::array<std::string_view, 6> e_hako_name_tbl;
  // Text of monster element 0-4 / party element 0-4 / box combatant 999-1004;
  // "" outside.
  static std::string_view monster_zoku_name(int zoku, bool japan);
  static std::string_view party_zoku_name(int zoku, bool japan);
  static std::string_view hako_name(int number, bool japan);

  // ======== monster names and ecology notes
  static constexpr int MONSTER_NAME_MAX = 402;
  static const std::array<std::string_view, 402> monster_name_tbl;
  static const std::array<std::string_view, 402> e_monster_name_tbl;
  static const std::array<MON_MSG, 77> mon_msg_tbl;
  static const std::array<MON_MSG, 77> e_mon_msg_tbl;
  // Name of monster id in the language; "" for an id outside 0-401.
  static std::string_view monster_name(int id, bool japan);
  // The note lookup of the bestiary (get_mon_setume): sets like and place
  // and returns 1, or returns 0. A number without a row of its own takes
  // fallback notes by its capture class, read from flag_word (the flag word
  // of the monster's record, asked for only then; no callable = no class).
  static int get_mon_setume(int m, bool japan, const std::function<int32_t(int)>& flag_word, std::string& like,
                            std::string& place);
  // The flag word of monster m in the data set's own records, 0 outside.
  static int32_t authored_flag_word(int m);
};
