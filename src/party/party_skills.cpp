// Skill lists by mode, the magic that worn crystals grant, skill costs after
// equipment effects, skill elements and icons, and the battle menus' memory.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "party/party_skill_grant.h"
#include "tables/tables.h"

namespace {

// Known skills are bits in scr_hensu, 15 words per character. ace_skill_reset rebuilds the magic
// bits from worn crystals through grant_row, and use_skill_list_set reads them through
// skill_known. Building a list does not refresh the bits, so ace_skill_reset has to run after a
// crystal change for the lists to show it. The lists go into gl.have_item_list, which the item
// menus also fill, so each build replaces the last. For a battle menu, skl_pos_dat_get turns a
// party place into a character, builds the list and finds the remembered skill in it.
constexpr int kMagicLast = 86;
constexpr int kBattleFirst = 87, kBattleLast = 150;
constexpr int kExtraFirst = 151, kExtraLast = 258;
constexpr int kKnownBits = 240;  // 15 words of skill bits
constexpr int kSkillWords = 15;
constexpr int kGrantItemFirst = 495, kGrantItemLast = 525;
constexpr int kCrystalFirst = 358;

void list_clear(GameLib& gl) { gl.have_item_list_max = 0; }
void list_push(GameLib& gl, int value) {
  if (gl.have_item_list_max < static_cast<int>(gl.have_item_list.size()))
    gl.have_item_list[static_cast<size_t>(gl.have_item_list_max++)] = static_cast<int16_t>(value);
}
bool effect_is(const std::array<int16_t, 14>& row, int a, int b) {
  return row[8] == a || row[8] == b || row[9] == a || row[9] == b;
}
// Gives -1 both for a place outside the party and for an entry that is not a character 0-7, so
// callers need one test before indexing.
int place_chr(const GameLib& gl, int idx) {
  if (idx < 0 || idx >= hensu::kPartyPlaces) return -1;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  return c >= 0 && c < 8 ? c : -1;
}

}  // namespace

namespace party_skill {

// Bits are only added here; the caller clears old ones first. A triple whose group lies outside
// the group table is skipped.
void grant_row(std::span<int16_t, 15> bits, std::span<const uint8_t> row, int element_class, int chr,
               std::span<const std::array<int16_t, 14>> skills) {
  for (size_t t = 0; t + 3 <= row.size(); t += 3) {
    const int source = row[t], key = row[t + 1], type = row[t + 2];
    int grp;
    if (source == 0) grp = element_class;
    else if (source == 1) grp = 5 + chr;
    else continue;
    if (grp < 0 || grp >= static_cast<int>(BattleDataTables::skl_start_tbl.size())) continue;
    const int first = BattleDataTables::skl_start_tbl[static_cast<size_t>(grp)];
    const int end = first + BattleDataTables::skl_max_tbl[static_cast<size_t>(grp)];
    for (int s = first; s < end && s < kKnownBits; ++s) {
      if (s >= static_cast<int>(skills.size())) break;
      const int stype = s < static_cast<int>(BattleDataTables::skill_type_tbl.size())
                            ? BattleDataTables::skill_type_tbl[static_cast<size_t>(s)]
                            : 0;
      // A skill needs both the triple's type and its key, which is compared with value 6 of the
      // skill row.
      if (stype != type || skills[static_cast<size_t>(s)][6] != key) continue;
      // Skill 35 sets bit 3 of word 2. The word is handled as unsigned because bit 15 is the sign
      // bit of the stored value.
      bits[static_cast<size_t>(s / 16)] = static_cast<int16_t>(static_cast<uint16_t>(bits[static_cast<size_t>(s / 16)]) |
                                                               (1u << (s % 16)));
    }
  }
}

}  // namespace party_skill

// For character 2 and skill 35 this reads word 15 * 2 + 2 = 32 and tests bit 3.
bool Party::skill_known(const GameLib& gl, int chr, int skl) const {
  if (chr < 0 || chr >= 8 || skl < 0 || skl >= kKnownBits) return false;
  const auto w = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kSkillBits + kSkillWords * chr + skl / 16)]);
  return (w >> (skl % 16)) & 1;
}

void Party::use_skill_list_set(GameLib& gl, int zoku, int chr, int mode) {
  (void)zoku;
  // Emptied before the character check, so a bad character leaves an empty list and not the
  // previous one.
  list_clear(gl);
  if (chr < 0 || !party_store::chr_ok(chr, "use_skill_list_set")) return;
  const auto row = [&](int s) -> const std::array<int16_t, 14>& { return skill_rows[static_cast<size_t>(s)]; };
  const int rows = static_cast<int>(skill_rows.size());
  const auto known_range = [&](int first, int last, auto fits) {
    for (int s = first; s <= last && s < rows; ++s)
      if (skill_known(gl, chr, s) && fits(row(s))) list_push(gl, s);
  };
  // Adds skills that come from owned items instead of skill bits. Value 3 of the item is a mask of
  // characters (character 2 needs bit 4), and value 1 is the offset into that character's skill
  // group.
  const auto granted = [&](auto fits) {
    if (chr > 3) return;  // only characters 0-3 have a battle-skill group
    const int base = BattleDataTables::skl_start_tbl[static_cast<size_t>(chr + 5)];
    for (int item = kGrantItemFirst; item <= kGrantItemLast; ++item) {
      if (item_count(gl, item) < 1) continue;
      if ((ItemTables::item_dat(item, 3, 0) & (1 << chr)) == 0) continue;
      const int s = base + ItemTables::item_dat(item, 1, 0);
      if (s >= 0 && s < rows && fits(row(s))) list_push(gl, s);
    }
  };
  const auto any = [](const std::array<int16_t, 14>&) { return true; };
  const auto battle_kind = [](const std::array<int16_t, 14>& r) { return r[2] <= 11; };
  switch (mode) {
    case 0:
      known_range(0, kMagicLast, [](const std::array<int16_t, 14>& r) {
        if (r[2] == 10 || r[2] == 12) return r[8] != 257 && r[8] != 258;
        return effect_is(r, 250, 133);
      });
      break;
    case 1:
      known_range(0, kMagicLast, [](const std::array<int16_t, 14>& r) {
        // A row with value 2 equal to 12 fails both tests and is left out.
        return r[2] < 12 || (r[2] > 12 && effect_is(r, 250, 133));
      });
      break;
    case 2:
    case 16: known_range(0, kMagicLast, any); break;
    case 4:
      known_range(0, kBattleLast, battle_kind);
      granted(battle_kind);
      break;
    case 5:
      known_range(kBattleFirst, kBattleLast, battle_kind);
      granted(battle_kind);
      break;
    case 9: case 10: case 11: case 12: {
      // Modes 9-12 map to groups 5-8, the battle-skill groups of characters 0-3, though the bits
      // tested are still those of chr.
      const int grp = mode - 4;
      const int first = BattleDataTables::skl_start_tbl[static_cast<size_t>(grp)];
      known_range(first, first + BattleDataTables::skl_max_tbl[static_cast<size_t>(grp)] - 1, any);
      break;
    }
    case 13: known_range(kExtraFirst, kExtraLast, any); break;
    case 14: break;
    case 15: gl.bcombo_save_max = 0; break;
    default:
      known_range(kBattleFirst, kBattleLast, any);
      granted(any);
      break;
  }
}

void Party::ace_skill_reset(GameLib& gl, int chr) {
  if (!party_store::chr_ok(chr, "ace_skill_reset")) return;
  // The span views the saved words directly, so the changes below take effect without a copy back.
  std::span<int16_t, 15> bits(gl.scr_hensu.data() + hensu::kSkillBits + kSkillWords * chr, kSkillWords);
  // Only bits 0-86 are cleared, so magic from a removed crystal disappears while higher skill bits
  // stay.
  for (int s = 0; s <= kMagicLast; ++s)
    bits[static_cast<size_t>(s / 16)] = static_cast<int16_t>(static_cast<uint16_t>(bits[static_cast<size_t>(s / 16)]) &
                                                             ~(1u << (s % 16)));
  for (size_t slot = 3; slot < ItemTables::soubi_idx_tbl.size(); ++slot) {
    const int n = gl.scr_hensu[static_cast<size_t>(ItemTables::soubi_idx_tbl[slot] + chr)];
    const int r = n - kCrystalFirst;
    // Items outside the grant table, including numbers below 358, grant nothing.
    if (r < 0 || r >= static_cast<int>(ItemTables::ace_use_skill_type_tbl.size())) continue;
    party_skill::grant_row(bits, ItemTables::ace_use_skill_type_tbl[static_cast<size_t>(r)], ItemTables::item_dat(n, 1, -1),
                           chr, skill_rows);
  }
}

int Party::ace_shouhi_sp_get(GameLib& gl, int idx, int sp, int skl_idx) {
  int64_t cost = sp;
  // A cost of -1 stands for all current energy: the shared pool in battle, otherwise the
  // character's own, or 0 for an empty place.
  if (sp == -1) {
    if (gl.bs().battle_flg) cost = gl.btl_energy_write;
    else if (const int c = place_chr(gl, idx); c >= 0) cost = gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)];
    else cost = 0;
  }
  if (skl_idx <= kMagicLast) {
    // Each percentage applies to the result of the one before, so the order matters. A cost of 50
    // with effect 99 at 20, 135 at 50 and 63 at 10 goes 60, 30, 27. Division drops fractions, so
    // 10 percent off 7 takes nothing.
    cost += cost * soubi_kouka_chk(gl, idx, 99) / 100;
    cost -= cost * soubi_kouka_chk(gl, idx, 135) / 100;
  }
  cost -= cost * soubi_kouka_chk(gl, idx, 63) / 100;
  if (cost < 0) cost = 0;
  if (gl.bs().battle_flg && skl_idx >= kBattleFirst && skl_idx <= kBattleLast) {
    cost -= cost * soubi_kouka_chk(gl, idx, 1) / 100;
    if (cost < 0) cost = 0;
  }
  return static_cast<int>(cost);
}

// Only groups 1-4 are searched; a skill in none of them gives 0.
int Party::skill_zoku_get(int skill_no) {
  for (int grp = 1; grp <= 4; ++grp) {
    const int first = BattleDataTables::skl_start_tbl[static_cast<size_t>(grp)];
    if (skill_no >= first && skill_no < first + BattleDataTables::skl_max_tbl[static_cast<size_t>(grp)]) return grp;
  }
  return 0;
}

// A row covers r[1] up to but not including r[2], and the first matching row wins.
int Party::get_skill_icon(int skill_no) {
  for (const auto& r : BattleDataTables::skill_icon_idx_tbl)
    if (skill_no >= r[1] && skill_no < r[2]) return r[0];
  return -1;
}

void Party::use_zoku_set(GameLib& gl, int chr, int mode) {
  (void)chr, (void)mode;
  gl.use_zoku_max = 1;
  gl.use_zoku_tbl[0] = 1;
}

// The choice is saved by character, not by place, so it follows the character when the party order
// changes.
void Party::semi_auto_dat_set(GameLib& gl, int idx, int koudou, int dat) {
  const int c = place_chr(gl, idx);
  if (c < 0) return;
  gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoAction + c)] = static_cast<int16_t>(koudou);
  gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)] = static_cast<int16_t>(dat);
}

// itemidx has to be the skill number, not a list position, because skl_pos_dat_get searches the
// list for this value.
void Party::skl_pos_dat_set(GameLib& gl, int idx, int itemidx, int mode) {
  const int c = place_chr(gl, idx);
  if (c < 0) return;
  gl.scr_hensu[static_cast<size_t>((mode == 0 ? hensu::kMagicCursor : hensu::kSkillCursor) + c)] =
      static_cast<int16_t>(itemidx);
}

void Party::skl_pos_dat_get(GameLib& gl, int idx, int mode) {
  const int c = place_chr(gl, idx);
  gl.selGrp = 0;
  int cursor = 0;
  if (mode == 0 || mode == 1) {
    if (c >= 0) cursor = gl.scr_hensu[static_cast<size_t>((mode == 0 ? hensu::kMagicCursor : hensu::kSkillCursor) + c)];
    // The list has to be built before the search below. Mode 17 has no case of its own and takes
    // the default, the full battle-skill list.
    use_skill_list_set(gl, 0, c, mode == 0 ? 4 : 17);
    gl.item_show_mode = mode == 0 ? 2 : 3;
  }
  gl.selVec = 1;
  gl.selXlen = 1;
  // Uses the tab count already stored, so use_zoku_set has to have run before.
  gl.selMax = gl.use_zoku_max;
  gl.selNum = 0;
  gl.selLoopMode = 0;
  const int at = have_item_list_idx_get(gl, cursor);
  // A skill no longer in the list leaves the cursor and window as they were.
  if (at >= 0) {
    gl.itemIdx = at;
    // itemIdx has to be set first, because the page start is worked out from it.
    gl.itemIdxSta = bitem_idx_start_get(gl, mode);
  }
}

int Party::bitem_idx_start_get(GameLib& gl, int mode) {
  (void)mode;
  // Rounds down to a page of 8: 13 gives 8 and 7 gives 0. A negative cursor also gives 0.
  return gl.itemIdx < 8 ? 0 : (gl.itemIdx & ~7);
}
