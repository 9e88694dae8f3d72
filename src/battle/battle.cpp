/*
 * Ties the parts of the battle into one object and passes each frame's control to them. While
 * combatants exist, pha_btl runs the battle frame; otherwise it moves the game to the end setup.
 * The group methods read btl_pha or btl_effect from the shared battle state and call the matching
 * body in one of the parts, and a value they do not list falls through without effect. They keep
 * no state of their own, so whoever sets those fields decides what runs next.
 */
#include "battle/battle.h"

#include "battle/battle_state.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"

// BattlePart is a virtual base, so Battle itself constructs the single shared copy, and the
// BattlePart(game) in each part's own constructor is skipped when it is built as a base. A new
// part must be added to this list as well as to the class.
Battle::Battle(gameSystem& game)
    : BattlePart(game),
      BattleSetup(game),
      BattleMonsters(game),
      BattleQueue(game),
      BattleTargets(game),
      BattleDamage(game),
      BattleDamageQueue(game),
      BattleHitRules(game),
      BattleEffects(game),
      BattleLog(game),
      BattleFrame(game),
      BattleStatus(game),
      BattleActions(game),
      BattleActEnd(game),
      BattleRewards(game),
      BattleExp(game),
      BattleTurn(game),
      BattleTurnEnd(game),
      BattleAttack(game),
      BattleItems(game),
      BattleSkills(game),
      BattlePhases(game),
      BattleRequests(game),
      BattleAnimation(game),
      BattleTurnBar(game),
      BattleActors(game),
      BattleModels(game),
      BattleNumbers(game),
      BattleCockpit(game),
      BattleThink(game),
      BattleEnemyAi(game),
      BattleCommand(game),
      BattleStatusPanels(game),
      BattleResultScreen(game),
      BattleChart(game) {}

// When equip_effect is set it answers in place of the party's rule; the two are never combined.
int BattlePart::soubi_kouka_chk(GameLib& gl, int idx, int code) {
  return equip_effect ? equip_effect(gl, idx, code) : g.party.soubi_kouka_chk(gl, idx, code);
}

void Battle::pha_btl(GameLib& gl) {
  if (gl.bs().btl_chr_max > 0) {
    btl_frame(gl);
    return;
  }
  // No combatant was made (a battle number without monsters): the battle
  // ends at once with nothing gained.
  plat::log_once("battle-empty", "battle " + std::to_string(gl.scr_hensu[hensu::kBattleGroup]) + " has no combatants: it ends at once");
  // Only the phase changes here, so the end setup runs when the game next acts on gamPha.
  gl.gamPha = pha::kBattleEndSetup;
}


// The turn's phase groups hand each phase to its body (a phase of another
// group does nothing), and the effect's moments to its rule.
void Battle::btl_turn_start_pha(GameLib& gl) {
  switch (gl.bs().btl_pha) {
    case bpha::kStart: btl_start_pha(gl); break;
    case bpha::kTime: btl_time_pha(gl); break;
    case bpha::kEventCheck: btl_event_chk_pha(gl); break;
    case bpha::kEventRun: btl_event_run_pha(gl); break;
    case bpha::kTurnStart: btl_turn_start_body(gl); break;
    default: break;
  }
}
void Battle::btl_command_pha(GameLib& gl) { btl_command_body(gl); }
void Battle::btl_list_target_pha(GameLib& gl) {
  switch (gl.bs().btl_pha) {
    case bpha::kItemList:
    case bpha::kSkillList: btl_list_pha(gl); break;
    case bpha::kTargetAlly:
    case bpha::kTargetEnemy: btl_target_pha(gl); break;
    case bpha::kRetreat: btl_retreat_pha(gl); break;
    case bpha::kEscape: btl_escape_set(gl, 0); break;
    default: break;
  }
}
void Battle::btl_action_end_pha(GameLib& gl) {
  if (gl.bs().btl_pha == bpha::kAfterEffects) btl_after_effect_pha(gl);
  else if (gl.bs().btl_pha == bpha::kActionEnd) btl_action_end_body(gl);
}
void Battle::btl_efe_draw(GameLib& gl, int target) {
  if (gl.bs().btl_effect == bcom::kPlayPartyAttack || gl.bs().btl_effect == bcom::kPlayMonsterAttack) btl_nor_atk_draw(gl, target);
  else if (gl.bs().btl_effect == bcom::kPlayItem) btl_item_efe_draw(gl, target);
}
void Battle::btl_item_efe_draw(GameLib& gl, int target) { btl_item_apply(gl, target); }
int Battle::skill_effect_draw_end(GameLib& gl, int target) {
  skill_resolve(gl, target);
  // The result is always 0 and says nothing about how the skill resolved.
  return 0;
}

