/*
 * Checks variable indices and character numbers before the party code uses them: a bad index reads
 * as 0 or has its write dropped, a bad character is refused, and the log key names the call site
 * but not the number, so different bad values at one site share a key.
 */
#include "party/party.h"

#include <string>

#include "core/game_system.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "tables/tables.h"

Party::Party(gameSystem& game) : skill_rows(BattleDataTables::skill_data_tbl), g(game) {}

namespace party_store {

int16_t var(const GameLib& gl, int idx, const char* site) {
  if (idx < 0 || idx >= static_cast<int>(gl.scr_hensu.size())) {
    plat::log_once(std::string("party-var-read:") + site,
                   std::string(site) + ": variable " + std::to_string(idx) + " does not exist; read as 0");
    return 0;
  }
  return gl.scr_hensu[static_cast<size_t>(idx)];
}

void set_var(GameLib& gl, int idx, int32_t value, const char* site) {
  if (idx < 0 || idx >= static_cast<int>(gl.scr_hensu.size())) {
    plat::log_once(std::string("party-var-write:") + site,
                   std::string(site) + ": variable " + std::to_string(idx) + " does not exist; write ignored");
    return;
  }
  // The value is cut to 16 bits, so 40000 is stored as -25536.
  gl.scr_hensu[static_cast<size_t>(idx)] = static_cast<int16_t>(value);
}

bool chr_ok(int chr, const char* site) {
  if (chr >= 0 && chr < 8) return true;
  plat::log_once(std::string("party-chr:") + site,
                 std::string(site) + ": character " + std::to_string(chr) + " does not exist; ignored");
  return false;
}

}  // namespace party_store

