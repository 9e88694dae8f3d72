#include "battle/battle.h"

#include "core/game_system.h"

Battle::Battle(gameSystem& game) : g(game) {}

// Waiting for the target choice: no member is chosen.
int Battle::target_set_chk(GameLib& gl, int p) { (void)gl, (void)p; return 0; }

// Waiting for the battle's 3D models: nothing to release or rebuild yet.
void Battle::efe_control(GameLib& gl) { (void)gl; }
void Battle::draw_req_effect(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_release(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_reset(GameLib& gl) { (void)gl; }

// Waiting for the battle rules and presentation.
void Battle::pha_btl_ini(GameLib& gl) { (void)gl; }
void Battle::pha_btl_retry_ini(GameLib& gl) { (void)gl; }
void Battle::pha_btl_ini_map(GameLib& gl) { (void)gl; }
void Battle::pha_btl_ini_map2(GameLib& gl) { (void)gl; }
void Battle::pha_btl_ini2(GameLib& gl) { (void)gl; }
void Battle::pha_btl_ini3(GameLib& gl) { (void)gl; }
void Battle::pha_btl(GameLib& gl) { (void)gl; }
void Battle::pha_btl_end_ini(GameLib& gl) { (void)gl; }
void Battle::pha_btl_end(GameLib& gl) { (void)gl; }
void Battle::pha_btl_game_over(GameLib& gl) { (void)gl; }
void Battle::btl_chr_img_init(GameLib& gl) { (void)gl; }
