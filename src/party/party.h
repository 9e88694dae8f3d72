#pragma once
// Subsystem 6: party, inventory and progression.
#include <cstdint>
#include <span>
#include <string>

class gameSystem;
struct GameLib;

class Party {
 public:
  explicit Party(gameSystem& g);
  // pending: the plant-pot clock check after a resume
  void ueki_time_reset_chk(GameLib& gl);
  // pending: the equipment snapshot and repair, the have-item list, and the
  // member parameters and energy that a re-armed item or skill use checks
  void chr_soubi_keep(GameLib& gl);
  void ijyou_soubi_chk(GameLib& gl);
  int have_item_list_err_chk(GameLib& gl);
  void have_item_list_init(GameLib& gl);
  int get_have_item_num(GameLib& gl, int item_no, int flg, int mode);
  int chr_para_get(GameLib& gl, int chr, int mode);
  int get_chr_sp(GameLib& gl, int chr);
  int ace_shouhi_sp_get(GameLib& gl, int idx, int sp, int skl_idx);
  int btl_narabi_idx_get(GameLib& gl, int chr);
  // pending: the current quest (-1 = none) and the compaction of the
  // capture materials that a save load runs once
  int get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode);
  void sozai_all_pack(GameLib& gl);

  // pending: the weapon works and stock, level-dependent base values,
  // equipping, accessory skills and adding items (new-game set-up calls them)
  void wep_work_init(GameLib& gl);
  void lvup_dat_set(GameLib& gl, int idx, int exp_flg);
  int item_soubi_sub(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode, int list_mode,
                     bool isCheck);
  void ace_skill_reset(GameLib& gl, int chr);
  void item_chk(GameLib& gl, int num, int flg);

  // pending: the weapon check, the quest board and the generated hunts
  void wep_work_err_chk(GameLib& gl);
  void random_quest_set(GameLib& gl);
  int auto_quest_end_chk(GameLib& gl);
  void auto_quest_eve_set(GameLib& gl, int hunt);

  // pending: what the script's box and write opcodes need of the party:
  // the energy cap, a weapon's coloured name, quest records and statistics
  int32_t get_energy_max(GameLib& gl);
  std::string get_wep_name_code(GameLib& gl, int item, int level, int col, int mode);
  int quest_record_chk(GameLib& gl, int record);
  void quest_record_set(GameLib& gl, int record, int value);
  int get_stat(GameLib& gl, int chr, int stat, int mode);  // mode 1: without equipment

 private:
  gameSystem& g;
};
