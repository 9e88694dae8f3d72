#include "party/party.h"

#include "core/game_system.h"

Party::Party(gameSystem& game) : g(game) {}

// Waiting for the plant pots.
void Party::ueki_time_reset_chk(GameLib& gl) { (void)gl; }

// Waiting for equipment, the inventory and the member parameters.
void Party::chr_soubi_keep(GameLib& gl) { (void)gl; }
void Party::ijyou_soubi_chk(GameLib& gl) { (void)gl; }
int Party::have_item_list_err_chk(GameLib& gl) {
  (void)gl;
  return 0;
}
void Party::have_item_list_init(GameLib& gl) { (void)gl; }
int Party::get_have_item_num(GameLib& gl, int item_no, int flg, int mode) {
  (void)gl, (void)item_no, (void)flg, (void)mode;
  return 0;
}
int Party::chr_para_get(GameLib& gl, int chr, int mode) {
  (void)gl, (void)chr, (void)mode;
  return 0;
}
int Party::get_chr_sp(GameLib& gl, int chr) {
  (void)gl, (void)chr;
  return 0;
}
int Party::ace_shouhi_sp_get(GameLib& gl, int idx, int sp, int skl_idx) {
  (void)gl, (void)idx, (void)sp, (void)skl_idx;
  return 0;
}
int Party::btl_narabi_idx_get(GameLib& gl, int chr) {
  (void)gl, (void)chr;
  return 0;
}

// Waiting for weapons, levels, equipping and the inventory.
void Party::wep_work_init(GameLib& gl) { (void)gl; }
void Party::lvup_dat_set(GameLib& gl, int idx, int exp_flg) { (void)gl, (void)idx, (void)exp_flg; }
int Party::item_soubi_sub(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode, int list_mode,
                          bool isCheck) {
  (void)gl, (void)mode, (void)item_no, (void)soubi_chr, (void)ini_soubi, (void)hp_mode, (void)list_mode, (void)isCheck;
  return 0;
}
void Party::ace_skill_reset(GameLib& gl, int chr) { (void)gl, (void)chr; }
void Party::item_chk(GameLib& gl, int num, int flg) { (void)gl, (void)num, (void)flg; }

// Waiting for quests, the inventory and the capture materials.
int Party::get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode) {
  (void)gl, (void)flg, (void)mode;
  return -1;
}
void Party::sozai_all_pack(GameLib& gl) { (void)gl; }

// Waiting for the weapon check, the quest board and the generated hunts.
void Party::wep_work_err_chk(GameLib& gl) { (void)gl; }
void Party::random_quest_set(GameLib& gl) { (void)gl; }
int Party::auto_quest_end_chk(GameLib& gl) {
  (void)gl;
  return -1;
}
void Party::auto_quest_eve_set(GameLib& gl, int hunt) { (void)gl, (void)hunt; }
