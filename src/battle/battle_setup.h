#pragma once
// The combatant record: the per-battle reset, the builder of one combatant
// and the clearing it relies on, the battle rows, the monster image slots,
// the per-turn reset, and the EN of the party's shared pool and of monsters.
#include "battle/battle_part.h"

class BattleSetup : public virtual BattlePart {
 public:
  explicit BattleSetup(gameSystem& game) : BattlePart(game) {}

  // Clears every combatant and the battle work for a new battle (a retry
  // keeps its opening marks and treasure copies).
  void btl_init(GameLib& gl);
  // chr_flg 0 party member (slot btl_chr_max), 1 monster (slot btl_chr_max),
  // 2 the cannon (slot 11, not counted).
  void btl_chr_make(GameLib& gl, int chr_flg, int hpmax, int hp, int spmax, int sp, int str, int str2, int def,
                    int vit, int mnd, int mdef, int agl, int img, int ptn, int stat, int size, int area, int lv,
                    int flg);
  void btl_chr_clear(GameLib& gl, int idx);
  void btl_chr_pos_set(GameLib& gl);
  // Image index 23..26 of a monster image code, 17 for a negative code, -1
  // when the four slots are taken by other codes.
  int btl_chr_img_set(GameLib& gl, int code, int pal);
  // Frees the four monster image slots (23..26).
  void btl_chr_img_init(GameLib& gl);
  int btl_boss_tex_chg_emy_chk(int img, int col) const;
  int btl_kachin_tex_chg_emy_chk(int img, int col) const;
  // The set-up of each new actor's turn (the actor is the head of the queue).
  void btl_data_ini(GameLib& gl);
  void get_skill_tbl_clear(GameLib& gl);
  void mov_rol_req_reset(GameLib& gl);
  void btl_chr_work_init(GameLib& gl);
  // Clears the scripted-battle work and the queued positions of a message battle.
  void btl_eve_work_init(GameLib& gl);

  // EN of a combatant: the shared pool for party slots, the own SP of a monster.
  int get_btl_chr_sp(GameLib& gl, int idx);
  void set_btl_chr_sp(GameLib& gl, int idx, int value);
  void add_btl_chr_sp(GameLib& gl, int idx, int amount);
  void set_btl_chr_sp_write(GameLib& gl, int idx, int value);
  void add_btl_chr_sp_write(GameLib& gl, int idx, int amount);

  // The presentation lane of the random generator: presentation draws from
  // it so that no rule depends on how long a clip or an effect runs.
  static constexpr int kViewLane = 2;
};
