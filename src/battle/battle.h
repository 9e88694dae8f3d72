#pragma once
// The battle: its rules (turns, actions, damage, the monsters' thinking)
// and its presentation (models, effects, panels, the cockpit).
//
// How it grows: this header lists the parts of the battle object and the
// entry points that the frame driver and the other subsystems call. Each
// rule group is a part the Battle object inherits, one part header and its
// sources each (battle_setup, monster_setup, action_queue, targets, damage,
// damage_queue, hit_rules, effects, msg_log, battle_frame, phase_machine,
// battle_status, battle_targeting, battle_action, battle_act_end,
// battle_rewards, battle_exp, battle_turn, battle_turn_end, battle_attack,
// actor_requests, anim_queues, turn_bar, actor_display, battle_models,
// damage_numbers, cockpit, battle_item, battle_skill, battle_think,
// enemy_ai, battle_command with its lists, targets, target marks and skill
// launch, status_panels, result_screen, tutorial_chart); a part reaches the
// others through g.battle. The fields this subsystem owns in the shared game
// state sit in battle_state.h. The folder holds this subsystem's files and
// nothing else.
#include <cstdint>

#include "battle/action_queue.h"
#include "battle/battle_act_end.h"
#include "battle/battle_action.h"
#include "battle/battle_attack.h"
#include "battle/battle_command.h"
#include "battle/battle_exp.h"
#include "battle/battle_rewards.h"
#include "battle/actor_display.h"
#include "battle/actor_requests.h"
#include "battle/anim_queues.h"
#include "battle/battle_frame.h"
#include "battle/battle_models.h"
#include "battle/battle_item.h"
#include "battle/battle_part.h"
#include "battle/battle_setup.h"
#include "battle/battle_skill.h"
#include "battle/battle_status.h"
#include "battle/battle_think.h"
#include "battle/battle_turn.h"
#include "battle/battle_turn_end.h"
#include "battle/cockpit.h"
#include "battle/damage.h"
#include "battle/damage_numbers.h"
#include "battle/damage_queue.h"
#include "battle/effects.h"
#include "battle/enemy_ai.h"
#include "battle/hit_rules.h"
#include "battle/monster_setup.h"
#include "battle/msg_log.h"
#include "battle/phase_machine.h"
#include "battle/result_screen.h"
#include "battle/status_panels.h"
#include "battle/targets.h"
#include "battle/turn_bar.h"
#include "battle/tutorial_chart.h"

class gameSystem;
struct GameLib;

class Battle : public BattleSetup,
               public BattleMonsters,
               public BattleQueue,
               public BattleTargets,
               public BattleDamage,
               public BattleDamageQueue,
               public BattleHitRules,
               public BattleEffects,
               public BattleLog,
               public BattleFrame,
               public BattleStatus,
               public BattleActions,
               public BattleActEnd,
               public BattleRewards,
               public BattleExp,
               public BattleTurn,
               public BattleTurnEnd,
               public BattleAttack,
               public BattleItems,
               public BattleSkills,
               public BattlePhases,
               public BattleRequests,
               public BattleAnimation,
               public BattleTurnBar,
               public BattleActors,
               public BattleModels,
               public BattleNumbers,
               public BattleCockpit,
               public BattleThink,
               public BattleEnemyAi,
               public BattleCommand,
               public BattleStatusPanels,
               public BattleResultScreen,
               public BattleChart {
 public:
  explicit Battle(gameSystem& g);

  // ---- the battle phases of the game
  // The battle frame (game phase 34): a battle with combatants runs its
  // frame; without combatants the battle ends at once with nothing gained.
  void pha_btl(GameLib& gl);
  // The battle entry (releases the field images, snapshots the saved arrays
  // for a retry, loads the party models, the background, the combatants of
  // the encounter group, the camera and the music), one phase a frame.
  void pha_btl_ini(GameLib& gl);
  void pha_btl_retry_ini(GameLib& gl);
  void pha_btl_ini_map(GameLib& gl);
  void pha_btl_ini_map2(GameLib& gl);
  void pha_btl_ini2(GameLib& gl);
  void pha_btl_ini3(GameLib& gl);
  // The battle exit (writes the outcome back into the party, restores the
  // field music and the party order) and the game-over menu.
  void pha_btl_end_ini(GameLib& gl);
  void pha_btl_end(GameLib& gl);
  void pha_btl_game_over(GameLib& gl);

  // ---- entry, retry and exit helpers
  // The flags, variables and scripted background field saved at battle
  // entry, and their return for a retry (which re-enters at phase 49).
  void btl_retry_data_init(GameLib& gl);
  void btl_retry(GameLib& gl);
  // The background field of the battle and its configuration number.
  int btl_field_choose(GameLib& gl, int& config);
  // Whether the battle being entered may be escaped.
  bool btl_escapable(const GameLib& gl) const;
  // Releases everything a battle loaded (the monster slots too).
  void btl_chr_img_init(GameLib& gl);
  // The party, the cannon and the monsters of the battle made into combatants.
  void btl_party_set(GameLib& gl);
  void btl_monster_place(GameLib& gl);
  void btl_opening_set(GameLib& gl);
  // The reward settlement on entering the result steps (phase 18).
  void btl_pha_result_ini_set(GameLib& gl);
  // The lasting ailments of party index i written back to its character.
  void btl_stat_write_back(GameLib& gl, int i);
  // The result steps of phase 19: the counting, the learnt skills, the
  // items, the end step and the storing of waiting captures.
  void btl_result_step(GameLib& gl);
  void btl_result_end_step(GameLib& gl);
  void btl_result_swap_step(GameLib& gl);
  void btl_result_swap_list(GameLib& gl);
  void btl_result_view_fallback(GameLib& gl);
  // The points spent in this battle taken from the balance and stored.
  void btl_points_settle(GameLib& gl);
  // The game-over menu and whether a revive can be paid for.
  void q_select(GameLib& gl);
  bool btl_revive_affordable(GameLib& gl);

  // ---- phase bodies of the rule engine (battle phases by Part of the rules)
  // Battle start, the gauges' phase, monster events and the turn start
  // (phases 0, 1, 29, 30, 26).
  void btl_turn_start_pha(GameLib& gl);
  // The actor's turn and command input (phase 2, battle_command.cpp).
  void btl_command_pha(GameLib& gl);
  // The item and skill lists, target choice, escape and the retreat
  // question (phases 6, 7, 8, 9, 12, 49).
  void btl_list_target_pha(GameLib& gl);
  // The waiting glow of a chosen skill at the actor, named "efe_wait" and
  // the character number (a monster: its index + 10), its object kept in
  // btl_efe_obj_id (by character) or btl_efe_obj_id_emy (battle_casting.cpp).
  void skill_wait_efe_start(GameLib& gl, int actor);
  // A looping effect `no` named `name` at combatant idx, counted nowhere.
  plat::SceneObject* named_efe_start(GameLib& gl, int idx, int no, const std::string& name);
  // Where combatant idx keeps its waiting glow (nullptr: nowhere).
  plat::SceneObject** waiting_efe_ref(GameLib& gl, int idx);
  // The launch motions and casting effect of skill `skill` by actor a; the
  // waiting glow goes unless the skill goes off without preparation.
  void skill_cast_start(GameLib& gl, int a, int skill);
  void cast_effect(GameLib& gl, int a, int efe);
  // The skill's own effect at each listed target (manual battle with the
  // effects on); the last request is the one the rules wait on.
  void skill_effect_req(GameLib& gl, int a, int skill);
  // A summoned monster in slot `slot` comes on stage: a summoned kind at its
  // place with the scale of its size (percent), a copy of summoner a steps
  // out of it to its place in 8 frames; then its entrance clip.
  void summon_show(GameLib& gl, int a, int slot, bool copy, int size_pct);
  // The launch of a chosen or stored skill (within phase 2, skill_launch.cpp).
  void btl_skill_launch(GameLib& gl);
  // After effects, action end and turn advance (phases 32, 5).
  void btl_action_end_pha(GameLib& gl);
  // Leaving, victory, defeat and results (phases 16..19, 27, 28).
  void btl_battle_end_pha(GameLib& gl);

  // ---- resolution at the hit moments
  // A normal attack or an item lands on one target at its hit moment.
  void btl_efe_draw(GameLib& gl, int target);
  // An item lands on one target once its effect has played.
  void btl_item_efe_draw(GameLib& gl, int target);
  // The current skill resolves on one target at the end of its effect.
  int skill_effect_draw_end(GameLib& gl, int target);

  // ---- drawing
  // The target marks of the choose-target phases (target_select.cpp).
  void tag_sel_draw(GameLib& gl);
  // A combatant's waiting glow is destroyed (its skill was broken) and the
  // resource release is asked for.
  void skill_wait_efe_release(GameLib& gl, int idx);
  // A fallen member's effect objects (waiting, status, limit) are
  // destroyed; a fallen monster's effect object.
  void btl_chr_efe_obj_release(GameLib& gl, int idx);
  void btl_emy_efe_obj_release(GameLib& gl, int m);
  // The acting-model fields of the frame take a member's model for its
  // counter stance (battle_casting.cpp).
  void counter_actor_model_set(GameLib& gl, int idx);
  // ---- capture and the cannon (capture.cpp)
  // The capture chance in percent (may pass 100) of capture kind `kind`
  // used by `actor` on monster slot `target`.
  int get_hokaku_per(GameLib& gl, int kind, int target, int actor);
  // Lists a monster slot as caught in the running action (once).
  void mon_hokaku_set(GameLib& gl, int idx);
  // Registers a caught monster: bestiary, hunter experience, then the
  // carried materials, or the waiting list when storage is full.
  void hokaku_set(GameLib& gl, int idx);
  // 1 while storage holds room for one more captured monster, else -1.
  int taihou_empty_idx(GameLib& gl);
  // The captured monsters carried and stored (the cannon's ammunition).
  int taihou_charge_chk(GameLib& gl);
  // The cannon's element charges: capacity, adding (element 0..4, or -1
  // for two random ones) and a member's element.
  int get_taihou_charge_max(GameLib& gl);
  void taihou_charge(GameLib& gl, int element);
  void taihou_ply_charge(GameLib& gl, int idx, int mode);
  // Fires the material under the cannon cursor: the cannon (slot 11) takes
  // the head of the queue with skill 258 (mode 0 counts the action; any
  // other mode leaves the interrupted actor's turn uncounted).
  void taihou_action_set(GameLib& gl, int mode);
  // An item drawn from the big-monster row of field map `map` by its
  // weights (the group is not read); -1 for an empty row or no weight.
  int get_big_monster_item(GameLib& gl, int map, int group);
  // The total weight of that row, and the item that a draw d in
  // [0, total) names in it (-1 outside).
  static int big_monster_item_weight(int map);
  static int big_monster_item_at(int map, int d);
  // A dropped or stolen weapon made into a weapon instance with drawn
  // options (weapon 100..259, the monster's level, rarity 0..2): its stock
  // index, -1 when the stock is full.
  int btl_wep_get(GameLib& gl, int item, int lv, int rarity);
  // Monster events (enemy_ai.cpp): the first due event of the monsters
  // (emy_idx -1: all) as its entry << 8 | the monster, btl_emy_max for none;
  // the event of entry line ev_no of monster m (mode 1: the preview).
  int emy_think_chk(GameLib& gl, int ply_max, int emy_max, int mode, int actor);
  void emy_event_chk(GameLib& gl, int m, int ev_no, int mode);
  // The party leaves the battle (mode 0 the player's escape, 1 forced).
  void btl_escape_set(GameLib& gl, int mode);
  // A standing member's pose at the action end: guard, weak or its normal
  // motion (battle_casting.cpp).
  void btl_member_pose_refresh(GameLib& gl, int idx);
  // A member's limit aura of its element, named "limit" and the character
  // number, started (kept in limit_efe_obj_id) and destroyed.
  void btl_limit_efe_start(GameLib& gl, int idx);
  void btl_limit_efe_release(GameLib& gl, int idx);
};
