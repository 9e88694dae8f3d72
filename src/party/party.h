#pragma once
// Subsystem 6: party, inventory and progression.
#include <cstdint>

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

 private:
  gameSystem& g;
};
