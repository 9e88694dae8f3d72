#pragma once
// Subsystem 6: party, inventory and progression.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Party object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// party_state.h. The folder holds this subsystem's files and nothing else.
#include <cstdint>
#include <span>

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

 private:
  gameSystem& g;
};
