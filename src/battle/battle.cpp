#include "battle/battle.h"

#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "platform/log.h"

Battle::Battle(gameSystem& game) : g(game) {}

// Waiting for the target choice: no member is chosen.
int Battle::target_set_chk(GameLib& gl, int p) { (void)gl, (void)p; return 0; }

// Waiting for the battle's 3D models: nothing to release or rebuild yet.
void Battle::efe_control(GameLib& gl) { (void)gl; }
void Battle::draw_req_effect(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_release(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_reset(GameLib& gl) { (void)gl; }

// pending: the battle rules and presentation. Until they exist each entry
// phase only hands over to the next one, the battle itself is won at once
// with nothing gained, and the exit returns to the field on the same map.
// pending: releases the field images, snapshots the saved arrays for a retry, loads the party models.
void Battle::pha_btl_ini(GameLib& gl) { gl.gamPha = pha::kBattleSnapshot; }
// pending: stops the animations, deletes the 3D requests, releases the battle images.
void Battle::pha_btl_retry_ini(GameLib& gl) { gl.gamPha = pha::kBattleMapSetup; }
// pending: the battle background and its sheets.
void Battle::pha_btl_ini_map(GameLib& gl) { gl.gamPha = pha::kBattleStageSetup; }
// pending: the battle state reset, the escape permission and the positions.
void Battle::pha_btl_ini_map2(GameLib& gl) { gl.gamPha = pha::kBattleLoading; }
// pending: the combatants from the party and the monster data of the encounter group (variable 317).
void Battle::pha_btl_ini2(GameLib& gl) { gl.gamPha = pha::kBattleStart; }
// pending: the camera, the positions and the battle music.
void Battle::pha_btl_ini3(GameLib& gl) { gl.gamPha = pha::kBattle; }
// pending: the battle frame (rules and drawing); today the battle is won at once.
void Battle::pha_btl(GameLib& gl) {
  plat::log_once("battle-pending", "battle not built yet: the battle ends as won with nothing gained");
  gl.gamPha = pha::kBattleEndSetup;
}
// pending: the fade of the battle's end.
void Battle::pha_btl_end_ini(GameLib& gl) { gl.gamPha = pha::kBattleExit; }
// pending: writes the outcome back into the party and restores the field music and party order.
void Battle::pha_btl_end(GameLib& gl) {
  // A battle started by a message ends its message game: the message goes on.
  if (gl.scr_hensu[hensu::kMessageGameState] != 0) gl.scr_hensu[hensu::kMessageGameState] = 1;
  gl.gamPha = pha::kMapChangeAfterBattle;
  gl.genCnt = 5;
}
void Battle::pha_btl_game_over(GameLib& gl) { (void)gl; }
void Battle::btl_chr_img_init(GameLib& gl) { (void)gl; }
