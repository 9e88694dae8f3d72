#include "script/script.h"

#include "core/game_system.h"

Script::Script(gameSystem& game) : g(game) {}

// Waiting for the message engine: the decoding table is built there.
void Script::sjis_tbl_set() {}
