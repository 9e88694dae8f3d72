#include "party/party.h"

#include "core/game_system.h"

Party::Party(gameSystem& game) : g(game) {}

// Waiting for the plant pots.
void Party::ueki_time_reset_chk(GameLib& gl) { (void)gl; }
