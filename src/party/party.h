#pragma once
// Subsystem 6: party, inventory and progression.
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

class gameSystem;
struct GameLib;

class Party {
 public:
  explicit Party(gameSystem& g);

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
  int item_icon_ptn_get(int item_no);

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

  // ======== weapon and item sort order (party_sort.cpp)
  void wep_sort_list(GameLib& gl, std::span<int16_t> list, int start_idx, int sort_max);

  // ---- pending: the plant-pot clock check after a resume
  void ueki_time_reset_chk(GameLib& gl);
  // pending: the energy cost of a skill after equipment effects
  int ace_shouhi_sp_get(GameLib& gl, int idx, int sp, int skl_idx);
  // pending: rebuilding a character's crystal skills
  void ace_skill_reset(GameLib& gl, int chr);
  // pending: the current quest (-1 = none) and the compaction of the
  // capture materials that a save load runs once
  int get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode);
  void sozai_all_pack(GameLib& gl);
  // pending: the quest board and the generated hunts
  void random_quest_set(GameLib& gl);
  int auto_quest_end_chk(GameLib& gl);
  void auto_quest_eve_set(GameLib& gl, int hunt);

  // pending: the board list (its entry count; entries into list when not
  // null) and the hunt generation that a flag-82 condition runs first
  int quest_list_make(GameLib& gl, int16_t* list);
  void auto_quest_make(GameLib& gl);

  // pending: the quest records that the script's write opcodes read and set
  int quest_record_chk(GameLib& gl, int record);
  void quest_record_set(GameLib& gl, int record, int value);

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
