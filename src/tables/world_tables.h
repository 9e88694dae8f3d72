#pragma once
// Quests and generated hunts, field character and gimmick tables, treasure
// boxes, traps, collision probes, top objects, map files and links, tile
// animation, world-map points and vehicle slots, place and character names.
//
// Texts come in twins: X is Japanese, e_X English; a reader picks the twin by
// g.japan at each use (the *_text style helpers below do it with a range check).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/saved_index.h"
#include "core/shared_types.h"

struct WorldTables {
  // =========================================================== quests
  static constexpr int QUEST_MAX = 179;       // quest numbers 0..178
  static constexpr int QUEST_GUILD_MAX = 39;  // rows of the per-guild-quest tables (0..38)
  static constexpr int QUEST_HUNT_TOP = 154;  // hunt templates 154..177
  static constexpr int QUEST_HUNT_CAPTURE = 166;
  static constexpr int QUEST_AUTO_BASE = 9000;  // a generated hunt in lists: 9000 + slot

  // {minimum rank, list icon, experience %}: rows 0..29 have three columns,
  // rows 30..280 two.
  static const std::array<std::span<const int32_t>, 281> quest_data_tbl;
  // The kind marker under a quest in the lists (one table for both languages).
  static constexpr std::array<std::string_view, 3> quest_kind{"<S>", "<M>", "<A>"};
  // Display orders: row 0 the main story (90), row 1 the guild board (26).
  static const std::array<std::span<const int16_t>, 2> quest_narabi_tbl;
  // Column 0: the quest's logical map id; columns 1..3 are -1.
  static const std::array<std::array<int16_t, 4>, 39> quest_map_data_tbl;
  // {quest, state flag, count, counter, monster, kind, store, map}.
  static const std::array<std::array<int16_t, 8>, 5> sub_quest_mon_cnt;
  // {map, x, y, facing, variable, value} of the five home-list entries.
  static const std::array<std::array<int16_t, 6>, 5> home_map_data_tbl;

  // Hunter experience of quest row q by the table rule (quest_exp[rank] x
  // column 2 / 100 for three-column rows); 0 outside 0..280.
  static int32_t quest_table_exp(int q);
  // The quest_kind entry of quest value q (2 for a generated hunt).
  static int quest_kind_idx(int q);
  // Position of quest q in display row `row`, -1 when it is not there.
  static int quest_narabi_pos(int row, int q);

  // ----- texts
  static const std::array<std::string_view, 179> quest_name_tbl;
  static const std::array<std::string_view, 179> e_quest_name_tbl;
  static const std::array<std::span<const std::string_view>, 178> quest_setumei_tbl;
  static const std::array<std::span<const std::string_view>, 178> e_quest_setumei_tbl;
  static const std::array<std::string_view, 179> quest_mini_setumei_tbl;
  static const std::array<std::string_view, 179> e_quest_mini_setumei_tbl;
  // "" / an empty row outside the tables (quest 178 has no description row).
  static std::string_view quest_name(int q, bool japan);
  static std::span<const std::string_view> quest_setumei(int q, bool japan);
  static std::string_view quest_mini_setumei(int q, bool japan);

  // ----- rewards
  // Pairs {item id, count} per guild quest 0..38.
  static const std::array<std::span<const int32_t>, 39> quest_housyu_tbl;
  // {item, replacement at 121..500 experience, replacement above 500}.
  static const std::array<std::array<int32_t, 3>, 15> housyu_chg_tbl;
  // A hunt reward item upgraded by the hunt's experience.
  static int32_t housyu_chg(int32_t item, int32_t exp);
  // Special rewards per difficulty (Easy, Normal, Hard, Hell).
  static const std::array<SetumeiWinTbl, 4> JpnSetumeiWinTbl;
  static const std::array<SetumeiWinTbl, 4> e_JpnSetumeiWinTbl;
  // List n of the language, nullptr for n outside 0..3.
  static const SetumeiWinTbl* getSetumeiWinTbl(int n, bool japan);
  // Whether a reward item id names an item of the item tables (0..537). The
  // special-reward lists carry ids up to 684 that the game does not define
  // yet: those give nothing and are not listed.
  static bool reward_item_known(int32_t item);
  // Whether the explanation window shows an entry (known item, chance above 0).
  static bool setumei_win_entry_shown(int32_t item, int32_t rnd);

  // ----- availability conditions and acceptance changes
  // Packed word: operation in bits 28..31, index in 16..27, value in 0..15.
  static constexpr int32_t quest_word(int op, int index, int value) {
    return static_cast<int32_t>((static_cast<uint32_t>(op) << 28) | (static_cast<uint32_t>(index & 0xFFF) << 16) |
                                static_cast<uint32_t>(value & 0xFFFF));
  }
  static constexpr int quest_word_op(int32_t w) { return static_cast<int>((static_cast<uint32_t>(w) >> 28) & 15); }
  static constexpr int quest_word_index(int32_t w) {
    return static_cast<int>((static_cast<uint32_t>(w) >> 16) & 0xFFF);
  }
  static constexpr int quest_word_value(int32_t w) { return static_cast<int>(static_cast<uint32_t>(w) & 0xFFFF); }
  static const std::array<std::span<const int32_t>, 39> quest_make_tbl;
  // [quest][0] on acceptance, [quest][1] on giving up.
  static const std::array<std::array<std::span<const int32_t>, 2>, 39> quest_chg_set;
  // One condition word against the saved arrays. An index past the end of
  // the array it names does not hold (the index field reaches 4095).
  static bool quest_word_holds(int32_t w, std::span<const int16_t> hensu, std::span<const int8_t> flg);
  // Whether quest q's condition row is non-empty and every word holds.
  static bool quest_conditions_hold(int q, std::span<const int16_t> hensu, std::span<const int8_t> flg);
  // Applies one change word (operation 1 only when `accept`); writes past the
  // end of an array are dropped.
  static void quest_word_apply(int32_t w, bool accept, std::span<int16_t> hensu, std::span<int8_t> flg);

  // ----- visited bits (scr_hensu[312..314], bit n counted from 1)
  static constexpr int VISIT_WORD = hensu::kVisitedBits;
  static constexpr int VISIT_BITS = 48;
  static bool visited_bit_get(std::span<const int16_t> hensu, int n);
  static void visited_bit_set(std::span<int16_t> hensu, int n);

  // ----- generated hunts
  static const std::array<std::array<int32_t, 15>, 26> hunt_auto_tbl;
  // Hunt templates by the target's habitat (logical map id 0..51).
  static const std::array<std::span<const int16_t>, 52> auto_quest_use_map;
  // Work fields of the hunt generator: one hunt on its way from the drawing
  // step to the step that stores it.
  std::array<int32_t, 10> hunt_ev_item{};
  int32_t hunt_ev_mode = 0, hunt_ev_monster = 0, hunt_ev_monster_cnt = 0, hunt_ev_exp = 0, hunt_ev_item_cnt = 0;

  // =========================================================== field characters
  // Animation patterns: [row][facing * 4 + frame] = cut, -1 no frame.
  // Rows 0-80 are the fixed set; row 81 is the great bird's (image 110).
  static constexpr int16_t kGreatBirdPtnRow = 81;
  static const std::array<std::array<int16_t, 16>, 82> chr_ptn_tbl;
  // {pattern word (0x8000 + cut = fixed cut), image sheet slot} by image number.
  static const std::array<std::array<int16_t, 2>, 112> chr_ptn_idx_tbl;
  static constexpr int16_t CHR_PTN_FIXED = static_cast<int16_t>(0x8000);
  // The cut of a pattern word for a facing and animation counter (0..23);
  // -1 for a word past the pattern rows or a counter outside 0..23.
  static int chr_ptn_cut(int word, int muki, int cnt);
  static const std::array<std::array<int32_t, 2>, 10> hukidasi_ptn_tbl;
  static constexpr std::array<int32_t, 10> mark_alpha_tbl{0, 10, 20, 30, 40, 50, 40, 30, 20, 10};
  static const std::array<std::array<int32_t, 2>, 6> pyon_spd_tbl;
  static constexpr std::array<std::array<int8_t, 2>, 6> shake_pos_tbl{
      {{2, 1}, {-1, -3}, {0, 2}, {1, -3}, {0, 1}, {1, -2}}};
  static constexpr std::array<std::array<int32_t, 2>, 8> vect_spd_tbl{{{65536, 0},
                                                                       {0, -65536},
                                                                       {-65536, 0},
                                                                       {0, 65536},
                                                                       {49152, -49152},
                                                                       {-49152, -49152},
                                                                       {-49152, 49152},
                                                                       {49152, 49152}}};
  // Map monsters per map number: triples ended by -1 (every row is empty).
  static const std::array<std::span<const int16_t>, 45> map_mon_png_tbl;

  // =========================================================== floor gimmicks
  static const std::array<std::array<int16_t, 3>, 12> MyukaTbl;
  static const std::array<std::array<int8_t, 2>, 12> KyukaTbl;
  static const std::array<std::span<const int16_t>, 12> kakusi_yuka_tbl;
  static const std::vector<std::array<int16_t, 8>> flo_thk_tbl;
  static const std::array<std::array<int8_t, 2>, 42> map_flo_max_tbl;
  static const std::vector<std::vector<int32_t>> fall_area_tbl;
  static const std::vector<std::vector<int32_t>> fall_worp_tbl;
  static constexpr std::array<std::array<int8_t, 3>, 2> saikoro_ptn_chg_tbl{{{89, -1, 87}, {88, 89, 87}}};
  // The dice block's next image for special kind 5 or 6 (-1 otherwise).
  static int saikoro_next_image(int spc, int image);

  // =========================================================== treasure boxes
  static constexpr int TBOX_RECORD = 14;
  static constexpr int TBOX_RECORDS = 442;
  static constexpr int TBOX_BIT_WORD = hensu::kBoxOpenBits;  // first save variable of the open bits
  static const std::array<int16_t, 6189> tbox_data;
  static const std::array<ItemTbxPicChangeTbl, 17> itemTbxPicChangeTbl;
  // The first picture record matching item, -1 when none does.
  static int tbox_pic_find(int item);
  // Counts filled from tbox_data at the first box test (tbox_count_fill).
  std::array<int32_t, 100> map_item_max_sum{};
  std::array<int32_t, 100> map_item_max_tbl{};
  int32_t map_item_max_tbl_cnt = 0;
  int32_t tbox_all_box_cnt = 0;
  // Fills the counts once (nothing when map_item_max_tbl_cnt is not 0), from
  // tbox_data or from the records given.
  void tbox_count_fill();
  void tbox_count_fill(std::span<const int16_t> data);
  // The open bit of box k of map m, -1 when the map has no such box.
  int tbox_bit(int map, int k);

  // =========================================================== traps
  static constexpr int TRAP_ITEM_TOP = 45;  // trap items 45..47
  static constexpr int BAIT_ITEM_TOP = 48;  // baits 48..51
  static constexpr std::array<int16_t, 3> trap_time_tbl{3, 2, 1};
  static const std::array<std::span<const int16_t>, 305> trap_monster_tbl;
  enum TrapRowKind { TRAP_ROW_FIXED = 0, TRAP_ROW_REPLACE = 1, TRAP_ROW_OPEN = 2 };
  // Kind of a trap row: replacement (map -1, no area), open (columns 0..5
  // all -1) or fixed.
  static TrapRowKind trap_row_kind(std::span<const int16_t> row);
  // Waiting time in minutes of a trap item, -1 for another item.
  static int trap_wait_minutes(int item);

  // =========================================================== collision probes
  static const std::array<std::span<const int8_t>, 8> move_point_tbl;
  static constexpr std::array<std::array<int8_t, 4>, 4> move_point_tbl2{
      {{1, 3, 0, 2}, {0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}}};
  static constexpr std::array<std::array<int16_t, 2>, 4> jmp_chk_hosei_tbl{{{0, 59}, {59, 0}, {0, 59}, {59, 0}}};
  static const std::array<std::array<int16_t, 4>, 4> chr_ver_chk_tbl;
  static const std::array<std::span<const int32_t>, 4> ply_act_ach_tbl;
  static constexpr std::array<int8_t, 10> ply_act_kyori_tbl{0, 4, 3, 2, 0, 0, 0, 0, 0, 0};
  // Slide tables: per direction a flat list of {dx, dy, d} entries.
  static const std::array<std::span<const int16_t>, 8> nuru_chk_tbl_base;
  static const std::array<std::span<const int16_t>, 8> nuru_chk_tbl_world;

  // =========================================================== top objects
  static const std::array<std::span<const int16_t>, 54> top_obj_make_area_tbl;
  static const std::array<std::array<int32_t, 4>, 16> top_obj_make_tbl;
  static const std::vector<std::vector<int32_t>> top_half_area_tbl;
  // Whether map m (1..54) makes clouds in stop area `area`.
  static bool top_obj_area_on(int map, int area);

  // =========================================================== map files
  // Field 33 is the walkable world map (the sea between the islands); the
  // destination screen keeps field 0.
  static constexpr int MAP_FILE_ROWS = 34;
  static constexpr int kWorldField = 33;
  // Where the vehicles are ridden and the ride button is offered: the world
  // map (field 33) and field 0 behind the destination screen.
  static constexpr bool ride_field(int field) { return field < 1 || field == kWorldField; }
  static const std::array<std::array<std::string_view, 8>, 34> map_ptn_file_tbl;
  static const std::array<std::array<std::string_view, 4>, 34> map_atr_file_table;
  // Family o is the world map's: land, the open sea and obstacles, without
  // the walls and pits of the others, so that the sea is the ship's and the
  // land the walker's.
  static constexpr std::array<std::string_view, 6> map_png_name_tbl{"w_map_png", "m_map_png", "d_map_png", "j_map_png",
                                                                    "l_map_png", "o_map_png"};
  static const std::array<int8_t, 53> map_dat_tbl;
  static const std::array<int8_t, 33> map_pla_cnt_tbl;
  static const std::vector<std::array<int16_t, 2>> map_file_chg_tbl;
  static const std::array<int16_t, 41> map_null_parts_idx_tbl;
  static const std::array<int8_t, 40> map_kabuse_start_tbl;
  static const std::array<int16_t, 11> worp_data_get_tbl;
  // File rows by the two rules (the file row tables); -1 when the map number
  // lies outside the table.
  static int map_idx_get(int map, int place);
  static int gctrl_map_idx_get(int map, int place);
  // Tileset row of a map and place.
  static int map_file_tbl_idx_get(int map, int place);
  // The tileset kind whose picture name is `name`, -1 when none.
  static int map_png_kind(std::string_view name);
  // The tileset kind of map number m (through its tileset row), -1 when none.
  static int map_png_kind_of_map(int map);

  // =========================================================== map links
  static const std::array<int32_t, 52> scr_map_chg_tbl;
  static const std::array<std::span<const int32_t>, 22> map_hokaku_link;
  static const std::array<std::span<const int32_t>, 20> map_land_link_quest;
  static const std::array<std::span<const int32_t>, 20> map_land_link_map;
  static constexpr int LAND_QUEST = 1, LAND_MAP = 2, LAND_HOKAKU = 3;
  // Group value of the first row holding `id` in the table of `mode`; -1
  // when no row holds it (or the mode is not 1..3).
  static int map_land_chg(int id, int mode);
  // The map a trap warp to logical id `id` goes to, -1 for no warp (an id
  // outside the table, or a map past the file rows: id 36).
  static int trap_warp_map(int id);
  static const std::array<std::array<int16_t, 4>, 52> map_escape_tbl;
  static constexpr std::array<int8_t, 10> map_escape_ex_idx_tbl{18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
  static const std::array<std::array<int16_t, 4>, 10> map_escape_ex_tbl;
  static const std::array<std::span<const int32_t>, 4> mini_map_town_point;
  static const std::array<std::array<int16_t, 2>, 43> map_bit_tbl;
  static const std::array<std::array<int16_t, 2>, 43> map_jump_pos_tbl;
  static const std::array<std::array<int16_t, 2>, 24> ship_jump_pos_tbl;
  static const std::array<std::array<int16_t, 2>, 24> air_ship_jump_pos_tbl;
  static const std::array<std::array<int16_t, 2>, 24> rikka_jump_pos_tbl;
  // Parked cell of vehicle kind 1 (ship), 2 (airship) or 3 after a warp to
  // destination d; false when the vehicle table has no row for d (the
  // vehicle then stays where it is parked) or the kind is not a vehicle.
  static bool vehicle_jump_pos(int kind, int d, int& x, int& y);
  static const std::array<std::array<int16_t, 2>, 66> map_pos_tbl;
  // map_to_scr: the first logical id whose map number is `map`, 0 when none
  // or negative; cached in cash_map_to_scr (-1 = not looked up).
  std::array<int32_t, 100> cash_map_to_scr = [] {
    std::array<int32_t, 100> a{};
    a.fill(-1);
    return a;
  }();
  void map_to_scr_init();
  int map_to_scr(int map);

  // =========================================================== tile animation
  // [kind][list] = entries {base tile, frames per step, frames 1..n-1}; a list
  // holding the single entry {-1} has no animation.
  static const std::array<std::array<std::span<const std::span<const int16_t>>, 3>, 6> map_ani_ofs_tbl;
  // The tile drawn for code c of list `list` of kind `kind` at frame sysTim.
  static int map_ani_tile(int kind, int list, int c, int32_t sysTim);
  static const std::array<std::span<const int16_t>, 43> map_over_ptn_tbl;
  // The off-area fill tile of map m in stop area `area`, 0xFFFF when none.
  static int map_over_tile(int map, int area);
  static const std::array<std::array<int16_t, 3>, 6> map_dmg_ptn_tbl;

  // =========================================================== world map
  static const std::array<std::array<int32_t, 5>, 48> world_point_tbl;
  static const std::array<std::array<int32_t, 4>, 48> world_point_str_pos_tbl;
  static constexpr std::array<int32_t, 2> point_col_tb{303, 303};
  static const std::array<std::array<int16_t, 7>, 33> world_map_data_tbl;
  static constexpr std::array<std::array<int16_t, 2>, 5> home_point_pos_tbl{
      {{288, 132}, {124, 200}, {616, 250}, {408, 308}, {822, 500}}};
  static constexpr std::array<std::array<int16_t, 2>, 5> home_point_win_tbl{
      {{-75, 40}, {-55, 40}, {-80, 40}, {-75, 40}, {-55, 80}}};
  // The overview's picture of each world. The first world's is sheet 15,
  // drawn from the world map itself (field 33); sheet 11 stays the
  // destination screen's chart, whose islands stand under its own points.
  static constexpr std::array<int32_t, 4> world_map_img_tbl{15, 15, 16, 17};
  // Where the overview picture draws the world map: the rectangle {x, y, w,
  // h} of the picture's pattern (sheet pixels) that the map's 64 x 64 cells
  // fill. Stretched to the screen's 938 x 496 the rectangle is a square.
  static constexpr int kWorldCells = 64;
  static constexpr std::array<int, 4> kOverviewChart{228, 0, 513, 689};
  static const std::array<std::array<int16_t, 4>, 4> world_ride_map_flg_idx_tbl;
  static const std::array<std::array<int16_t, 4>, 9> world_ride_pos_idx_tbl;
  // Icon pattern of a world-map point's icon kind, -1 for a kind outside the table.
  static int point_icon_ptn(int kind);
  // Icon pattern of the home list position i (the fifth is the way out).
  static int home_icon_ptn(int i);
  // Whether a label position is absolute (bits 14, 15 = 0b10), and its x / y.
  static bool point_label_absolute(int32_t label_x);
  // The world a field map belongs to: every field number 0..40 belongs to
  // world 0.
  static constexpr int world_of_field(int field) {
    (void)field;
    return 0;
  }
  // The vehicle's "stands on this world" flag; 0 / no write for an index of
  // -1, a world above 0 or a kind outside 0..3.
  static int world_flg_ride_map_get(int kind, int world, std::span<const int8_t> flg);
  static void world_flg_ride_map_set(int kind, int world, int value, std::span<int8_t> flg);
  // A vehicle's parked x (mode 0), y (mode 1) or state flag (mode 2).
  static int world_ride_pos_get(int vehicle, int mode, int world, std::span<const int16_t> hensu,
                                std::span<const int8_t> flg);
  static void world_ride_pos_set(int vehicle, int mode, int world, int value, std::span<int16_t> hensu,
                                 std::span<int8_t> flg);

  // =========================================================== names
  static const std::array<std::string_view, 54> map_str;
  static const std::array<std::string_view, 54> e_map_str;
  static const std::array<std::string_view, 54> quest_map_str;
  static const std::array<std::string_view, 54> e_quest_map_str;
  static const std::array<std::string_view, 54> mini_map_str2;
  static const std::array<std::string_view, 54> e_mini_map_str2;
  static const std::array<std::string_view, 47> mini_map_str;
  static const std::array<std::string_view, 47> e_mini_map_str;
  static const std::array<std::string_view, 139> chr_name_tbl;
  static const std::array<std::string_view, 139> e_chr_name_tbl;
  // Entry idx of the language, "" outside the table.
  static std::string_view map_name(int idx, bool japan);
  static std::string_view quest_map_name(int idx, bool japan);
  static std::string_view mini_map_name(int idx, bool japan);
  static std::string_view mini_map_name2(int idx, bool japan);
  // A character's table name ("" outside 0..138); new-game set-up copies the
  // first seven.
  std::string chr_name(int idx, bool japan) const;
};
