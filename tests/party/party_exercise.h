/*
 * Fills the saved words and flags from raw bytes and then drives the party code over them, to show
 * that no content makes it fail. load comes first and run works on what it left, so each operation
 * also sees the changes of those before it. Results are not checked here: callers look at the
 * state afterwards or rely on a sanitizer. Arguments are often one step outside their valid range
 * on purpose.
 */
#pragma once
// Loads bytes into the party's part of the saved arrays, as a damaged save
// would leave them, and runs the party's operations over them. Used by the
// damaged-save test and the saved-state fuzz target.
#include <array>
#include <cstddef>
#include <cstdint>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"

namespace party_exercise {

inline void load(GameLib& gl, const uint8_t* data, size_t size) {
  // Without bytes the modulo in next would divide by zero, so the state stays as it was.
  if (size == 0) return;
  size_t at = 0;
  // The input starts over at its end, so a few bytes still fill every word and flag.
  const auto next = [&] { return data[at++ % size]; };
  for (auto& w : gl.scr_hensu) w = static_cast<int16_t>(next() | (next() << 8));
  for (auto& f : gl.scr_flg) f = static_cast<int8_t>(next());
  gl.item_chk_cnt = static_cast<int8_t>(next());
  // The member count is kept to 0-15, which still goes past the four battle places.
  gl.bs().btl_ply_max = static_cast<int16_t>(next() % 16);
  gl.bs().battle_flg = (next() & 1) != 0;
}

inline void run(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Party& p = g.party;
  gl.bs().keep_data_chk_start = 1;
  // The slot guard runs before chr_soubi_keep, so impossible slots are repaired before the
  // snapshot is taken from them.
  p.ijyou_soubi_chk(gl);
  p.chr_soubi_keep(gl);
  if (p.have_item_list_err_chk(gl) != 0) p.have_item_list_init(gl);
  p.have_item_list_reset(gl);
  p.wep_work_err_chk(gl);
  p.narabi_chk(gl);
  // Characters are numbered 0-7, so -1 and 8 try both edges.
  for (int c = -1; c <= 8; ++c) {
    p.all_stat_add(gl, c, 0);
    for (int m = 0; m <= 10; ++m) p.chr_para_get(gl, c, m);
    for (int s = 0; s < 6; ++s) p.get_stat(gl, c, s, 2);
    p.get_equ_wep_atk(gl, c, 0);
    p.get_equ_wep_next_exp(gl, c);
    p.all_zoku_max_chk(gl, c);
    for (int slot = 0; slot < 9; ++slot) p.soubi_list_set(gl, c, slot);
    p.saikyou_soubi_set(gl, c, 0);
    // The statistic stays within 0-5 even for c = -1, where c & 7 is 7 and the remainder 1.
    p.stat_add_set(gl, c, (c & 7) % 6, 5, 1);
    p.lvup_dat_set(gl, c, 0);
  }
  for (int idx = -1; idx <= 6; ++idx) {
    p.soubi_kouka_chk(gl, idx, 122);
    p.fly_down_chk(gl, idx);
    p.chr_soubi_chk(gl, idx, 380);
    for (int n = 1; n <= 4; ++n) p.ring_soubi_ok_chk(gl, idx, n, 400);
  }
  p.all_chr_soubi_chk(gl, 287, 0);
  p.all_chr_soubi_chk(gl, 287, 1);
  for (int grp = 0; grp <= 12; ++grp) p.item_list_make(gl, grp);
  gl.selGrp = 1;
  p.item_reset(gl, 4, 2, 1);
  for (int i = 0; i < 158; ++i) {
    p.get_have_wep_name_code(gl, i, 1);
    p.get_have_wep_next_exp(gl, i);
    p.chk_wep_slot_lv(gl, i, 0, 1, 150, 0);
  }
  for (int item : {0, 5, 100, 259, 300, 400, 470, 531, 537}) {
    for (int flg = 0; flg <= 4; ++flg) p.item_chk(gl, item, flg);
    p.get_have_item_num(gl, item, 0, 1);
  }
  p.del_have_wep_item2(gl, 100);
  p.add_chr_sp(gl, 0, -500);
  // 70000 does not fit in 16 bits, so the amount has to be carried as a wider number.
  p.hen_gold_add(gl, 70000);
  p.get_energy_max(gl);

  // Materials, crafting and the plant pots over the same words.
  for (int mode = -1; mode <= 2; ++mode) p.get_have_sozai_num(gl, mode, -1);
  // The words are copied so that the capsules and the direct call below use the same three
  // material references.
  const int16_t caps[3] = {gl.scr_hensu[0], gl.scr_hensu[1], gl.scr_hensu[2]};
  // c refers to the element itself, so its distance from the start of the array is its index.
  for (int16_t& c : gl.gousei_sozai) c = caps[&c - gl.gousei_sozai.data()];
  p.gousei_item_make(gl, caps[0], caps[1], caps[2], 0, 0);
  // References from 9000 up name carried materials, which random words would seldom hit.
  p.gousei_item_make(gl, 9000, 9001, 0, 0, 0);
  std::array<int16_t, 8> opts{gl.scr_hensu[3], gl.scr_hensu[4]};
  p.gousei_wep_slot_set(gl, gl.gousei_sozai, opts);
  p.recipe_mon_search(gl, gl.scr_hensu[5], gl.gousei_sozai, 3);
  // The cursor is a raw word, so recipe_data_get has to cope with a position outside its list.
  gl.menu_csr = gl.scr_hensu[6];
  p.recipe_data_get(gl);
  p.gouse_make_tbl_init();
  // sozai_gousei_end reads the crafted item from here and resets it, so the raw number must be set
  // just before the call.
  gl.gousei_item_no = gl.scr_hensu[7];
  p.sozai_gousei_end(gl);
  p.have_sozai_add_first(gl, gl.scr_hensu[8], gl.scr_hensu[9], gl.scr_hensu[10]);
  p.sozai_all_pack(gl);
  // Pots are tried from -1 to 3, so the negative edge is covered in each time mode as well.
  for (int pot = -1; pot <= 3; ++pot) {
    for (int mode = 0; mode <= 2; ++mode) p.ueki_time_get(gl, pot, mode);
    p.ueki_seichouzai_need(gl, pot);
    p.use_seichouzai(gl, pot);
  }
  p.ueki_time_reset_chk(gl);
  p.farm_syuukaku_chk(gl);
  p.syuukaku_time_err_chk(gl);
}

}  // namespace party_exercise
