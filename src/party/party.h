#pragma once
// The party: its members, items, weapons, quests, crafting, plant pots and
// the bestiary's levels.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Party object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// party_state.h. The folder holds this subsystem's files and nothing else.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class Party {
 public:
  explicit Party(gameSystem& g);

  // ======== the monster data file (party_monster_data.cpp)
  // Reads the monster data file whole into monster_all_data; a missing file
  // or one too short for its header leaves it empty (logged once).
  void monster_data_all_read(GameLib& gl);
  // Value k of monster record m (the harder record on difficulty 2 for
  // monsters above 199). False when there is no data or the value lies
  // outside the file.
  bool monster_data_value(const GameLib& gl, int m, int k, int32_t& out) const;

  // ======== the bestiary's information levels (bestiary.cpp)
  // The combined bestiary-update notice, run by the field frame.
  void monster_zukan_ctrl_init(GameLib& gl);
  void monster_zukan_ctrl(GameLib& gl);
  void monster_zukan_ctrl_all_init(GameLib& gl);
  void mon_zukan_set(GameLib& gl, int mon, int flg);
  // The bestiary information level of a monster (0 none, 1 partly, 2 complete).
  int monster_zukan_info(GameLib& gl, int mon);
  void monster_zukan_info_set(GameLib& gl, int mon, int mode);
  void monster_zukan_info_set_ctrl(GameLib& gl);
  // ---- the bestiary's lookups (bestiary_lookups.cpp)
  // Monsters 0..399 have a bestiary record; others set and raise nothing.
  static constexpr int kBestiaryMonsters = 400;
  static bool bestiary_monster(int mon);
  // Queues a raise of a listed monster for the field to apply (the higher
  // of two levels queued for one monster is kept); a full queue is applied
  // at once rather than losing the new report.
  void monster_zukan_info_set_req(GameLib& gl, int mon, int level);
  static int monster_boss_chk(int mon);
  static int monster_human_chk(int mon);
  // Met in no map's encounters (only in traps), and no boss.
  static int monster_trap_only_chk(const GameLib& gl, int mon);

  // ======== characters, statistics and party order (party_chr.cpp)
  int lv_base_data_get(GameLib& gl, int get_stat, int idx, int lv);
  void lvup_dat_set(GameLib& gl, int idx, int exp_flg);
  void stat_add_set(GameLib& gl, int chr, int idx, int num, int mode);
  void all_stat_add(GameLib& gl, int chr, int hp_mode);
  void get_skill_per_up(GameLib& gl, int chr, std::span<int32_t> base_per);
  int chr_para_get(GameLib& gl, int chr, int mode);
  int get_stat(GameLib& gl, int chr, int idx, int mode);
  int get_party_idx(GameLib& gl, int chr);
  int btl_narabi_idx_get(GameLib& gl, int chr);
  int btl_narabi_idx_get2(GameLib& gl, int chr);
  int player_num_get(const GameLib& gl) const;
  void narabi_chk(GameLib& gl);
  void jinkei_set(GameLib& gl, int jinkei_no);
  // The skill rows the passive-skill percentages read (the shipped table
  // unless a test hands in its own).
  std::span<const std::array<int16_t, 14>> skill_rows;

  // ======== equipment and its effects (party_equip.cpp)
  int item_soubi_sub(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode, int list_mode,
                     bool isCheck);
  int item_soubi(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode);
  int soubi_kouka_chk(GameLib& gl, int idx, int chk_kouka);
  int fly_down_chk(GameLib& gl, int idx);
  int chr_soubi_chk(GameLib& gl, int idx, int item_no);
  int chr_wep_chk(GameLib& gl, int chr, int item_no);
  int chr_amr_chk(GameLib& gl, int chr, int item_no);
  int ace_soubi_chk(GameLib& gl, int chr, int item_no);
  int all_chr_soubi_chk(GameLib& gl, int item_no, int mode);
  int get_soubi_dat(int item_no) const;
  void soubi_list_set(GameLib& gl, int soubi_chr, int mode);
  void soubi_list_set_sub(GameLib& gl, int soubi_chr, int mode);
  int get_soubi_item_narabi_idx(int item_no) const;
  void saikyou_soubi_set(GameLib& gl, int chr, int mode);
  int ring_soubi_ok_chk(GameLib& gl, int chr_idx, int soubi_idx, int soubi_item);
  void chr_soubi_keep(GameLib& gl);
  void ijyou_soubi_chk(GameLib& gl);
  int all_zoku_max_chk(GameLib& gl, int chr);
  int tex_fbx_chg_soubi_chk(int item_no) const;
  void ace_soubi_hensu_chk(GameLib& gl);

  // ======== item inventory (party_items.cpp)
  int get_have_item_num(GameLib& gl, int item_no, int flg, int mode);
  int item_chk(GameLib& gl, int num, int flg);
  int have_item_list_chk(GameLib& gl, int item_no);
  void have_item_list_add(GameLib& gl, int item_no);
  void have_item_list_reset(GameLib& gl);
  void have_item_list_init(GameLib& gl);
  int have_item_list_err_chk(GameLib& gl);
  void item_list_make(GameLib& gl, int item_grp);
  void item_reset(GameLib& gl, int dsp, int retu, int mode);
  int have_item_list_idx_get(GameLib& gl, int item_idx);

  // ======== energy pool, coins and points (party_energy.cpp)
  int get_chr_sp(GameLib& gl, int chr);
  int get_energy_max(GameLib& gl);
  void add_chr_sp(GameLib& gl, int chr, int add);
  void hen_gold_add(GameLib& gl, int gold);
  void kakin_point_add(GameLib& gl, int addPoint, int req);

  // ======== weapon instances (party_weapons.cpp)
  static constexpr int WEP_STOCK_MAX = 150;
  static constexpr int WEP_WORK_MAX = 150;
  void wep_work_init(GameLib& gl);
  int get_empty_wep_work(GameLib& gl);
  void wep_work_clr(GameLib& gl, int n);
  int get_have_wep_list_top(GameLib& gl);
  int get_have_wep_list_idx(GameLib& gl, int item);
  int get_wep_param(const GameLib& gl, int n, int mode) const;
  void set_wep_param(GameLib& gl, int n, int mode, int value);
  int add_have_wep_item(GameLib& gl, int item, int mode, std::span<const int16_t> para);
  void del_have_wep_item(GameLib& gl, int place, int mode);
  void del_have_wep_item_list(GameLib& gl, int place, int mode);
  void del_have_wep_item2(GameLib& gl, int item_no);
  void wep_work_err_chk(GameLib& gl);
  int get_have_wep_num(GameLib& gl);
  int get_have_wep_num(GameLib& gl, int item_no, int mode);
  int get_now_wep_have_max(GameLib& gl);
  int get_wep_slot_num(const GameLib& gl, int n) const;
  int get_wep_slot_num_empty(const GameLib& gl, int n) const;
  int get_wep_param_chk(const GameLib& gl, int n, int kind) const;
  int chk_have_wep_slot(GameLib& gl, int idx, int slot_type);
  int chk_have_wep_slot_pos(GameLib& gl, int idx, int slot_type);
  int chk_have_wep_slot_pos2(GameLib& gl, int idx, int slot_type);
  int chk_wep_slot_lv(GameLib& gl, int list_idx, int slot_type, int lv, int idx, int duplicate);
  int wep_yusen_option_set(GameLib& gl, int item_no, std::span<int16_t> data, int mode);
  // The stock entry at place p read unsigned; 0xFFFF for an empty place or
  // one outside the stock.
  int wep_stock_entry(const GameLib& gl, int place) const;
  // The instance number worn by character c (0 when none or no such word).
  int wep_worn_instance(const GameLib& gl, int chr) const;
  // Weapon number and instance at a weapon list index (0-149 stock place,
  // 150 + c worn by character c); false for an empty or unknown index.
  bool wep_list_entry(const GameLib& gl, int list_idx, int& weapon, int& instance) const;

  // ======== weapon attack, experience and names (party_weapon_info.cpp)
  int get_wep_atk(GameLib& gl, int wep, int param, int mode, int add_lv);
  int get_equ_wep_atk(GameLib& gl, int chr, int mode);
  int get_equ_wep_atk(GameLib& gl, int chr, int mode, int add_lv);
  int get_have_wep_atk(GameLib& gl, int list_idx, int mode);
  int get_have_wep_atk(GameLib& gl, int list_idx, int mode, int add_lv);
  static int wep_next_exp(int atk);
  int get_wep_next_exp(int atk) const { return wep_next_exp(atk); }
  int get_equ_wep_next_exp(GameLib& gl, int chr);
  int get_equ_wep_next_exp(GameLib& gl, int chr, int add_lv);
  int get_have_wep_next_exp(GameLib& gl, int list_idx);
  int get_have_wep_next_exp(GameLib& gl, int list_idx, int add_lv);
  int chk_wep_lv_max(GameLib& gl, int list_idx, int mode);
  std::string get_wep_name_code(GameLib& gl, int item_no, int atk_lv, int slot_num, int mode);
  std::string get_have_wep_name_code(GameLib& gl, int list_idx, int mode);
  int get_have_wep_col_num(GameLib& gl, int n);
  void wep_name_draw(GameLib& gl, int list_idx, int x, int y, int col_mode, int mode);
  int get_wep_type(GameLib& gl, int chr, int mode);
  int get_wep_type_tbl_idx(GameLib& gl, int chr, int type);

  // ======== captured-monster materials (party_materials.cpp)
  // Lists: mode 0 the carried list (6 slots with elements), 1 the home list
  // (100 slots). A material reference is 0-99 (home slot) or 9000-9005
  // (carried slot).
  int get_have_sozai_num(GameLib& gl, int mode, int mon_no);
  int have_sozai_add(GameLib& gl, int mon_no, int lv, int zoku, int mode, int sidx);
  void have_sozai_add_first(GameLib& gl, int mon_no, int lv, int zoku);
  void have_sozai_add_idx(GameLib& gl, int idx, int mon_no, int lv, int zoku, int mode);
  void have_sozai_del(GameLib& gl, int idx, int mode, int pack_flg);
  void home_sozai_pack(GameLib& gl);
  void sozai_all_pack(GameLib& gl);
  static int sozai_word(int mon_no, int lv);
  // The word of a material reference (read unsigned); 0 for an empty slot
  // or a value that names no slot.
  int sozai_ref_word(const GameLib& gl, int ref) const;
  // Element 0-4 of a monster from the monster data (0 when unknown).
  int monster_element(GameLib& gl, int mon_no);

  // ======== crafting rules and result table (party_crafting.cpp); the
  // crafting screen itself is the menu's (Menu::menu_gousei_init)
  int gousei_item_make(GameLib& gl, int sozai1, int sozai2, int sozai3, int lv, int mode);
  void gouse_make_tbl_remake(GameLib& gl, int chk_data);
  void gouse_make_tbl_init();
  void QuickSort_Recursive(std::span<int32_t> arr, int left, int right);
  int Partition(std::span<int32_t> numbers, int left, int right);
  int sozai_list_set(GameLib& gl, std::span<int16_t> list, int select_idx, std::span<const int16_t> sozai, int mode);
  int recipe_list_set(GameLib& gl, std::span<int16_t> list);
  void recipe_data_get(GameLib& gl);
  int recipe_mon_search(GameLib& gl, int recipe_item, std::span<int16_t> sozai, int use_max);
  void gousei_wep_slot_set(GameLib& gl, std::span<const int16_t> sozai, std::span<int16_t> param_tbl);
  void sozai_gousei_end(GameLib& gl);
  // Crafting preview mark of a monster (flag bits from 1800).
  bool gousei_preview_seen(GameLib& gl, int mon_no);
  void gousei_preview_set(GameLib& gl, int mon_no);
  // The working rows and the result index of the last build.
  int32_t gousei_item_remake_cnt = 0;
  std::vector<std::array<int32_t, 16>> gousei_item_remake_tbl;
  std::vector<int32_t> gousei_item_remake_sort_tbl;
  std::vector<int16_t> gousei_ms_zoku_point;  // empty while absent

  // ======== plant pots: growth and timers (party_plant_pots.cpp)
  void set_ueki_time(GameLib& gl, int ueki_idx);
  void use_seichouzai(GameLib& gl, int ueki_idx);
  int ueki_time_get(GameLib& gl, int ueki_idx, int mode);
  void ueki_time_reset_chk(GameLib& gl);
  int farm_syuukaku_chk(GameLib& gl);
  void syuukaku_time_keep(GameLib& gl);
  void syuukaku_time_err_chk(GameLib& gl);
  // Growth agents that finish pot p at once.
  int ueki_seichouzai_need(GameLib& gl, int ueki_idx);

  // ======== weapon and item sort order (party_sort.cpp)
  void wep_sort_list(GameLib& gl, std::span<int16_t> list, int start_idx, int sort_max);


  // ======== HP, skill gauge, floor damage and auto-heal (party_hp.cpp)
  int heel_hp_damage_get(GameLib& gl, int use_chr_mnd, int skl_no, int idx);
  int party_dmg(GameLib& gl, int idx, int dmg);
  void all_ply_kaifuku(GameLib& gl);
  void chr_bskill_gauge_add(GameLib& gl, int chr, int num);
  int get_btl_chr_sp_write(GameLib& gl, int idx);
  int hp_auto_heal(GameLib& gl);
  void bskill_exp_add(GameLib& gl, int idx, int skl_idx) { (void)gl, (void)idx, (void)skl_idx; }
  void tr_gauge_add(GameLib& gl, int add, int idx) { (void)gl, (void)add, (void)idx; }

  // ======== skill lists, crystal skills and battle-menu memory (party_skills.cpp)
  void use_skill_list_set(GameLib& gl, int zoku, int chr, int mode);
  void ace_skill_reset(GameLib& gl, int chr);
  int ace_shouhi_sp_get(GameLib& gl, int idx, int sp, int skl_idx);
  static int skill_zoku_get(int skill_no);
  static int get_skill_icon(int skill_no);
  void use_zoku_set(GameLib& gl, int chr, int mode);
  void semi_auto_dat_set(GameLib& gl, int idx, int koudou, int dat);
  void skl_pos_dat_set(GameLib& gl, int idx, int itemidx, int mode);
  void skl_pos_dat_get(GameLib& gl, int idx, int mode);
  int bitem_idx_start_get(GameLib& gl, int mode);
  // Whether bit s + 1 of character c's skill field is set (skills 0-239).
  bool skill_known(const GameLib& gl, int chr, int skl) const;
  static int get_mag_zoku(int skl_no) { return (void)skl_no, -1; }
  static int bcom_set_max_get(int chr) { return (void)chr, 0; }
  static int bskill_pw_get(int chr, int skl_idx, int pow, int mode) { return (void)chr, (void)skl_idx, (void)mode, pow; }
  static void bskill_data_chk() {}
  static void bcom_name_set(int chr_no, int bcom_idx) { (void)chr_no, (void)bcom_idx; }

  // ======== quests, records and hunter rank (quest.cpp)
  void quest_accept(GameLib& gl, int q);
  // Whether the place guild quest q sends the party to has its map in the
  // data set: until it has, the quest is neither listed nor taken on.
  bool quest_place_built(int q);
  void quest_cancel(GameLib& gl, int q);
  int quest_hen_idx_get(const GameLib& gl, int q) const;
  int get_accept_quest(const GameLib& gl) const;
  void chk_get_quest_monster(GameLib& gl, int q);
  int quest_exp_get(const GameLib& gl, int q) const;
  int quest_exp_get_sub(const GameLib& gl, int q) const;
  void quest_exp_add(GameLib& gl, int q, int exp);
  int quest_record_chk(GameLib& gl, int record);
  void quest_record_set(GameLib& gl, int record, int value);
  static int get_quest_type(int q);
  int get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode);
  int get_quest_num(const GameLib& gl, int which, int order) const;
  void set_quest_list(GameLib& gl, int order);
  int get_quest_no_end_num(const GameLib& gl, int flag, int pos, int forward) const;
  int get_top_quest_no(const GameLib& gl) const;
  int chk_without_monster(const GameLib& gl, int monster) const;
  static int housyu_chg(int item, int exp);

  // ======== quest board, generated hunts and arena groups (quest_board.cpp)
  int quest_list_make(GameLib& gl, int16_t* list);
  void random_quest_set(GameLib& gl);
  void auto_quest_make(GameLib& gl);
  int hunt_auto_make(GameLib& gl, int map);
  int hunt_auto_make_sub(GameLib& gl, int map);
  int hunt_auto_make_test(GameLib& gl);
  int auto_quest_map_open_chk(GameLib& gl, int map);
  int map_life_area_chk(int habitat, std::span<const int> maps, int count) const;
  int auto_quest_end_chk(GameLib& gl);
  void auto_quest_eve_set(GameLib& gl, int hunt);
  void auto_quest_del(GameLib& gl, int hunt);
  void tougijyou_group_init(GameLib& gl, int difficulty);
  int get_toubijyou_group(GameLib& gl, int difficulty);

  // ======== the Creation Pot lottery (lottery.cpp)
  int gatya_item_generate(GameLib& gl, int wep_type, int rank, std::span<int16_t> wep_data);
  int gatya_play(GameLib& gl, int mode, int& ret_wep_idx, int test_flg);
  int get_have_seed_max(GameLib& gl, int mode, int play_num);
  // 1 when the weapon stock has room for play_num more weapons, else 0 (a
  // play that would lose draws is refused before payment).
  int gatya_wep_room_chk(GameLib& gl, int play_num);

 private:
  gameSystem& g;
  // Item counts kept in scr_flg; an item outside 0-537 reads 0 and is not written.
  int item_count(const GameLib& gl, int item_no) const;
  void set_item_count(GameLib& gl, int item_no, int count);
  // Whether the previous weapon of character c can go back to the stock once
  // the slot changes (new_from_stock: the new weapon leaves the stock).
  bool wep_return_fits(GameLib& gl, int chr, bool new_counted, bool new_from_stock);
  void wep_stock_compact(GameLib& gl, int from);
  void list_matching(GameLib& gl, int mode, const std::function<bool(int)>& fits);
};
