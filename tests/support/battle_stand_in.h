#pragma once
// A fixed decision for the tests that fight a whole battle on the game and
// need it to go the same way every time, whatever the commands, the
// automatic battle and the monsters' thinking would choose: at a turn
// (battle phase 2) a member attacks the first standing monster and a
// monster attacks the first standing member, each set up as the real choice
// sets it. Those tests call it before each frame.
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"

namespace stand_in {

// Sets up the current actor's normal attack; false when no turn waits.
inline bool battle_turn(gameSystem& g) {
  GameLib& L = g.gameLibWork;
  Battle& B = g.battle;
  if (L.gamPha != pha::kBattle || L.bs().btl_pha != bpha::kTurn) return false;
  const int actor = L.bs().btl_act_que_tbl[0];
  if (actor < 0 || actor >= kBattleSlots) return false;
  if (actor < L.bs().btl_ply_max) {
    B.btl_attack_dat_set(L);
    B.nor_atk_tag_set(L, actor, B.fast_area_tag_get(L, 1, 0, 0));
    return true;
  }
  int target = 0;
  for (int i = 0; i < L.bs().btl_ply_max; ++i)
    if (L.bs().btl_chr_hp[static_cast<size_t>(i)] >= 1) {
      target = i;
      break;
    }
  B.btl_target_reset(L);
  B.btl_target_set(L, target);
  L.bs().skillIdxSta = 0;
  L.bs().all_damage_point = 0;
  L.bs().btl_com_dat = bcom::kAttack;
  L.bs().btl_effect = bcom::kPlayMonsterAttack;
  L.bs().btlaniTime = L.bs().startbtlaniTime = 8;
  L.bs().btlemyTime = 4;
  B.atk_hit_chk(L, actor, target, 0);
  L.bs().nor_atk_hit_flg[static_cast<size_t>(target)] = L.bs().attack_hit_flg;
  L.bs().btl_chr_flg[static_cast<size_t>(actor)] |= 0x2;
  L.bs().btl_pha = bpha::kAction;
  return true;
}

}  // namespace stand_in
