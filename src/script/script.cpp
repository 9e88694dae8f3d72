#include "script/script.h"

#include "core/game_system.h"

Script::Script(gameSystem& game) : g(game) {}

// Waiting for the message engine: the decoding table is built there.
void Script::sjis_tbl_set() {}
void Script::msg_rireki_init(GameLib& gl) { (void)gl; }

// Waiting for the special characters and the story notices.
void Script::sp_chr_save(GameLib& gl, int map, int pla) { (void)gl, (void)map, (void)pla; }
void Script::story_notify_init(GameLib& gl) { (void)gl; }

// Waiting for the field notices.
void Script::monster_zukan_ctrl_init(GameLib& gl) { (void)gl; }
void Script::monster_zukan_ctrl(GameLib& gl) { (void)gl; }
void Script::story_notify_ctrl(GameLib& gl) { (void)gl; }
