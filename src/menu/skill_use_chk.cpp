// Whether a party member may use a skill now: in the menu only recovery
// magic, paid from the shared energy pool; in battle anything affordable.
// A battle that allows one skill only locks out every other.
#include <array>
#include <cstdint>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {
constexpr int kPriceCol = 0, kKindCol = 2, kEffectCol = 8;
constexpr int kRecoveryKind = 10;
}  // namespace

int Menu::skill_use_chk(GameLib& gl, int chr, int skl_no, int sp, int mode) {
  const auto& rows = BattleDataTables::skill_data_tbl;
  if (skl_no < 0 || skl_no >= static_cast<int>(rows.size())) return 1;
  if (gl.ss().btl_skl_use_select != -1 && gl.ss().btl_skl_use_select != skl_no) return 1;
  const auto& row = rows[static_cast<size_t>(skl_no)];
  // The member's battle position prices the skill; one outside the first four as position 0.
  int pos = 0;
  for (int p = 0; p < 4; ++p) {
    if (gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)] == chr) {
      pos = p;
      break;
    }
  }
  const int price = g.party.ace_shouhi_sp_get(gl, pos, row[kPriceCol], skl_no);
  if (mode == 1) return price > sp ? 1 : 0;
  if (row[kKindCol] != kRecoveryKind) return 1;
  if (row[kEffectCol] == 257 || row[kEffectCol] == 258) return 1;
  return price > sp ? 2 : 0;
}
