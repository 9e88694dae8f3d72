#pragma once
// What the battle frame shows of its actors: the background pieces behind
// and in front of them, each combatant's model with its screen anchors, the
// monsters' tap areas, and the aura objects that follow the models.
#include "battle/battle_part.h"

class BattleActors : public virtual BattlePart {
 public:
  explicit BattleActors(gameSystem& game) : BattlePart(game) {}

  void btl_map_draw(GameLib& gl, int ofs_x, int ab_col, int mode);
  // One combatant of the draw order: a party member or a monster.
  void btl_actor_disp(GameLib& gl, int idx);
  void btl_aura_disp(GameLib& gl);
  // The screen anchors of combatant idx from the model in slot obj_idx.
  void btl_chr_2d_pos_set(GameLib& gl, int idx, int obj_idx);
  void emy_draw_ptn_sub(GameLib& gl, int idx);

 private:
  void party_disp(GameLib& gl, int idx);
  void monster_disp(GameLib& gl, int idx);
  bool idle_may_run(GameLib& gl, int idx);
  void monster_tap_area(GameLib& gl, int idx);
  bool tap_area_wanted(GameLib& gl, int idx);
};
