#include "battle/battle.h"

#include "core/game_system.h"

Battle::Battle(gameSystem& game) : g(game) {}

// Waiting for the battle's 3D models: nothing to release or rebuild yet.
void Battle::btl_fbx_tex_release(GameLib& gl) { (void)gl; }
void Battle::btl_fbx_tex_reset(GameLib& gl) { (void)gl; }
