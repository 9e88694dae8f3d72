#include "battle/battle.h"

#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"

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
      BattlePhases(game) {}

int BattlePart::soubi_kouka_chk(GameLib& gl, int idx, int code) {
  return equip_effect ? equip_effect(gl, idx, code) : g.party.soubi_kouka_chk(gl, idx, code);
}

void Battle::pha_btl(GameLib& gl) {
  if (gl.btl_chr_max > 0) {
    btl_frame(gl);
    return;
  }
  // No combatants were made: the battle is won at once with nothing gained.
  plat::log_once("battle-pending", "battle entry not built yet: the battle ends as won with nothing gained");
  gl.gamPha = pha::kBattleEndSetup;
}

// Until the entry is built each entry phase only hands over to the next
// one and no combatant is made, so the battle frame ends the battle at
// once; the exit returns to the field on the same map.
void Battle::pha_btl_ini(GameLib& gl) { gl.gamPha = pha::kBattleSnapshot; }
void Battle::pha_btl_retry_ini(GameLib& gl) { gl.gamPha = pha::kBattleMapSetup; }
void Battle::pha_btl_ini_map(GameLib& gl) { gl.gamPha = pha::kBattleStageSetup; }
void Battle::pha_btl_ini_map2(GameLib& gl) { gl.gamPha = pha::kBattleLoading; }
void Battle::pha_btl_ini2(GameLib& gl) { gl.gamPha = pha::kBattleStart; }
void Battle::pha_btl_ini3(GameLib& gl) { gl.gamPha = pha::kBattle; }
void Battle::pha_btl_end_ini(GameLib& gl) { gl.gamPha = pha::kBattleExit; }
void Battle::pha_btl_end(GameLib& gl) {
  // A battle started by a message ends its message game: the message goes on.
  if (gl.scr_hensu[hensu::kMessageGameState] != 0) gl.scr_hensu[hensu::kMessageGameState] = 1;
  gl.gamPha = pha::kMapChangeAfterBattle;
  gl.genCnt = 5;
}
void Battle::pha_btl_game_over(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_release(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_reset(GameLib& gl) { (void)gl; }

// Phase bodies and hit moments not built yet: each does nothing.
void Battle::btl_turn_start_pha(GameLib& gl) {
  switch (gl.btl_pha) {
    case bpha::kStart: btl_start_pha(gl); break;
    case bpha::kTime: btl_time_pha(gl); break;
    case bpha::kEventCheck: btl_event_chk_pha(gl); break;
    case bpha::kEventRun: btl_event_run_pha(gl); break;
    case bpha::kTurnStart: btl_turn_start_body(gl); break;
    default: break;
  }
}
void Battle::btl_command_pha(GameLib& gl) { (void)gl; }
void Battle::btl_list_target_pha(GameLib& gl) { (void)gl; }
void Battle::btl_skill_launch(GameLib& gl) { (void)gl; }
void Battle::skill_wait_efe_start(GameLib& gl, int actor) { (void)gl, (void)actor; }
void Battle::btl_action_end_pha(GameLib& gl) {
  if (gl.btl_pha == bpha::kAfterEffects) btl_after_effect_pha(gl);
  else if (gl.btl_pha == bpha::kActionEnd) btl_action_end_body(gl);
}
void Battle::btl_battle_end_pha(GameLib& gl) { (void)gl; }
void Battle::btl_efe_draw(GameLib& gl, int target) {
  if (gl.btl_effect == bcom::kPlayPartyAttack || gl.btl_effect == bcom::kPlayMonsterAttack) btl_nor_atk_draw(gl, target);
  else if (gl.btl_effect == bcom::kPlayItem) btl_item_efe_draw(gl, target);
}
void Battle::btl_item_efe_draw(GameLib& gl, int target) {
  (void)target;
  gl.btl_pha = bpha::kAfterEffects;  // until items apply, an item use ends at once
}
int Battle::skill_effect_draw_end(GameLib& gl, int target) {
  (void)gl, (void)target;
  return 0;
}

// Actor requests, animation queues, models and drawing: presentation not
// built yet, each does nothing.
void Battle::btl_chr_color_req_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_alpha_req_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_trans_req_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_rotate_req_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_scale_req_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_scale_req_chk2(GameLib& gl) { (void)gl; }
void Battle::btl_chr_trans_req_set(GameLib& gl, int idx, float x, float y, float z, float fov, int frames, int wait) {
  (void)gl, (void)idx, (void)x, (void)y, (void)z, (void)fov, (void)frames, (void)wait;
}
void Battle::btl_chr_scale_req_set(GameLib& gl, int idx, int percent, int frames, int wait) {
  (void)gl, (void)idx, (void)percent, (void)frames, (void)wait;
}
void Battle::btl_chr_scale_req_set2(GameLib& gl, int idx, float x, float y, float z, int frames, int wait) {
  (void)gl, (void)idx, (void)x, (void)y, (void)z, (void)frames, (void)wait;
}
void Battle::g3d_col_set_chr(GameLib& gl, int idx, float r, float gr, float b, float a, int mode) {
  (void)gl, (void)idx, (void)r, (void)gr, (void)b, (void)a, (void)mode;
}
void Battle::obj_ani_end_set_chk(GameLib& gl) { (void)gl; }
void Battle::btl_obj_animation_chk(GameLib& gl) { (void)gl; }
void Battle::obj_ani_end_chk(GameLib& gl) { (void)gl; }
void Battle::btl_animation_req(GameLib& gl, int chr, int ani, float fade, int mode) {
  (void)gl, (void)chr, (void)ani, (void)fade, (void)mode;
}
void Battle::btl_animation_req2(GameLib& gl, int chr, int ani, int wait, float fade, int mode) {
  (void)gl, (void)chr, (void)ani, (void)wait, (void)fade, (void)mode;
}
void Battle::btl_emy_animation_req(GameLib& gl, int m, int ani, float fade, int mode) {
  (void)gl, (void)m, (void)ani, (void)fade, (void)mode;
}
void Battle::btl_emy_model_set(GameLib& gl, int idx, int area, int flg) { (void)gl, (void)idx, (void)area, (void)flg; }
void Battle::btl_chr_pos_reset(GameLib& gl, int idx, float ofsx, float sx, float sy, float sz) {
  (void)gl, (void)idx, (void)ofsx, (void)sx, (void)sy, (void)sz;
}
void Battle::btl_map_draw(GameLib& gl, int ofs_x, int ab_col, int mode) { (void)gl, (void)ofs_x, (void)ab_col, (void)mode; }
void Battle::btl_actor_disp(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_aura_disp(GameLib& gl) { (void)gl; }
void Battle::tag_sel_draw(GameLib& gl) { (void)gl; }
void Battle::que_tbl_move_draw(GameLib& gl) { (void)gl; }
void Battle::btl_cock_draw(GameLib& gl) { (void)gl; }
void Battle::btl_chart_draw(GameLib& gl) { (void)gl; }
void Battle::skill_target_name_draw(GameLib& gl, int range) { (void)gl, (void)range; }
void Battle::draw_btl_kazu_img(GameLib& gl, int value, int z, int x, int y, int col, int image, int extra) {
  (void)gl, (void)value, (void)z, (void)x, (void)y, (void)col, (void)image, (void)extra;
}
void Battle::btl_kazu_ani_draw(GameLib& gl, int row, int x, int y, int digits, int col, int image) {
  (void)gl, (void)row, (void)x, (void)y, (void)digits, (void)col, (void)image;
}
void Battle::dam_label_draw(GameLib& gl, int kind, int x, int y, int frames_left) {
  (void)gl, (void)kind, (void)x, (void)y, (void)frames_left;
}
void Battle::dam_hit_reaction(GameLib& gl, int target) { (void)gl, (void)target; }
int Battle::cobj_ani_type_get(GameLib& gl, int chr) {
  (void)gl, (void)chr;
  return 0;
}
void Battle::skill_wait_efe_release(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_chr_efe_obj_release(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_emy_efe_obj_release(GameLib& gl, int m) { (void)gl, (void)m; }
void Battle::counter_actor_model_set(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_chr_color_req_set(GameLib& gl, int idx, int r, int gr, int b, int frames, int wait, int mode) {
  (void)gl, (void)idx, (void)r, (void)gr, (void)b, (void)frames, (void)wait, (void)mode;
}
void Battle::btl_chr_alpha_req_set(GameLib& gl, int idx, int alpha, int frames, int wait) {
  (void)gl, (void)idx, (void)alpha, (void)frames, (void)wait;
}
void Battle::btl_fuyuu_pos_reset(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_obj_animation_req_clear(GameLib& gl, int chr) { (void)gl, (void)chr; }
void Battle::obj_ani_end_set(GameLib& gl, int ani, int chr, int frames) { (void)gl, (void)ani, (void)chr, (void)frames; }
int Battle::non_jaaku_mon_chk(GameLib& gl, int idx) {
  (void)gl, (void)idx;
  return 0;
}
void Battle::mon_hokaku_set(GameLib& gl, int idx) { (void)gl, (void)idx; }
int Battle::btl_wep_get(GameLib& gl, int item, int lv, int rarity) {
  (void)gl, (void)item, (void)lv, (void)rarity;
  return -1;
}
int Battle::emy_think_chk(GameLib& gl, int ply_max, int emy_max, int mode, int actor) {
  (void)gl, (void)ply_max, (void)mode, (void)actor;
  return emy_max;  // no event
}
void Battle::emy_event_chk(GameLib& gl, int m, int ev_no, int mode) { (void)gl, (void)m, (void)ev_no, (void)mode; }
void Battle::taihou_action_set(GameLib& gl, int mode) {
  (void)mode;
  gl.taihou_action_flg = 0;  // until the cannon fires, its request is dropped
}
int Battle::taihou_empty_idx(GameLib& gl) {
  (void)gl;
  return -1;
}
void Battle::hokaku_set(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_escape_set(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Battle::semi_auto_msg_get(GameLib& gl) { (void)gl; }
int Battle::btl_chart_draw_chk(GameLib& gl, int no) {
  (void)gl, (void)no;
  return 0;
}
void Battle::btl_start_cam_keep(GameLib& gl) { (void)gl; }
void Battle::chr_ani_chg_chk(GameLib& gl) { (void)gl; }
void Battle::btl_chr_wait_motion_reset(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_member_pose_refresh(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_mini_pos_reset(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_limit_efe_start(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_limit_efe_release(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_skill_motion_reset(GameLib& gl, int idx) { (void)gl, (void)idx; }
void Battle::btl_cam_alpha_tra_reset(GameLib& gl, int mode) { (void)gl, (void)mode; }
