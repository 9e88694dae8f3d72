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
