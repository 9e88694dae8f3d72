// Characters: levels, the six statistics (level, permanent and equipment
// words with their caps), the derived parameters and the party order.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "core/core.h"
#include "tables/tables.h"

namespace {

constexpr int kStats = 6;
constexpr int kHp = 0, kEn = 1, kStr = 2, kVit = 3;
// Each of these tables gives, by statistic, the word of character 0; character c's word lies c
// places further on. For HP this is only the low half.
constexpr std::array<int, kStats> kLv{hensu::kHpLevelLow, hensu::kEnLevel, hensu::kStrLevel,
                                      hensu::kVitLevel, hensu::kIntLevel, hensu::kSpdLevel};
constexpr std::array<int, kStats> kPerm{hensu::kHpPermLow, hensu::kEnPerm, hensu::kStrPerm,
                                        hensu::kVitPerm, hensu::kIntPerm, hensu::kSpdPerm};
constexpr std::array<int, kStats> kEq{hensu::kHpEquipLow, hensu::kEnEquip, hensu::kStrEquip,
                                      hensu::kVitEquip, hensu::kIntEquip, hensu::kSpdEquip};
// Growth per level past 98: HP, EN, then the four others.
constexpr std::array<int, kStats> kLateGrowth{50, 7, 2, 2, 2, 2};
constexpr int kHpCap = 9999, kStatCap = 999;
constexpr int kTopLevelTable = 98;

// The three words of statistic s of character c; HP's are 32-bit.
struct StatWords {
  GameLib& gl;
  Core& core;
  int c;
  int32_t get(const std::array<int, kStats>& base, int s) const {
    if (s == kHp) {
      // HP keeps its high half in a separate word, found by recognising the table from its first
      // entry. A table other than kLv, kPerm or kEq would fall through to the equipment high word.
      const int hi = base[0] == hensu::kHpLevelLow ? hensu::kHpLevelHigh : base[0] == hensu::kHpPermLow ? hensu::kHpPermHigh
                                                                                            : hensu::kHpEquipHigh;
      return core.sint_get2(gl, gl.scr_hensu, base[0] + c, hi + c);
    }
    return gl.scr_hensu[static_cast<size_t>(base[static_cast<size_t>(s)] + c)];
  }
  void set(const std::array<int, kStats>& base, int s, int32_t value) {
    if (s == kHp) {
      const int hi = base[0] == hensu::kHpLevelLow ? hensu::kHpLevelHigh : base[0] == hensu::kHpPermLow ? hensu::kHpPermHigh
                                                                                            : hensu::kHpEquipHigh;
      core.sint_set2(gl, gl.scr_hensu, base[0] + c, hi + c, value);
      return;
    }
    gl.scr_hensu[static_cast<size_t>(base[static_cast<size_t>(s)] + c)] = static_cast<int16_t>(value);
  }
  int32_t lv(int s) const { return get(kLv, s); }
  int32_t perm(int s) const { return get(kPerm, s); }
  int32_t eq(int s) const { return get(kEq, s); }
  // Summed in 64 bits, since three 32-bit HP values could overflow an int.
  int64_t total(int s) const { return int64_t{lv(s)} + perm(s) + eq(s); }
  int32_t hp_now() const { return core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c); }
  void set_hp_now(int32_t hp) { core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, hp); }
  int16_t& en_now() { return gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)]; }
};

// x / 100 truncated toward zero, plus one whenever the division leaves a
// remainder (505 gives 6, -505 gives -4).
int64_t per_q(int64_t x) { return x / 100 + (x % 100 != 0 ? 1 : 0); }

int clamp_level(int lv) { return std::max(lv, 0); }

}  // namespace

// The statistic a level gives before permanent and equipment points: the character's fixed offset
// plus the table value scaled by the percentage of its growth rank, truncated. The rank is clamped
// into its table and a negative level counts as 0.
int Party::lv_base_data_get(GameLib& gl, int get_stat, int idx, int lv) {
  (void)gl;
  if (get_stat < 0 || get_stat >= kStats || !party_store::chr_ok(idx, "lv_base_data_get")) return 0;
  const auto& t = g.tables;
  const auto s = static_cast<size_t>(get_stat), c = static_cast<size_t>(idx);
  const int rank = std::clamp<int>(t.chr_up_rank[c][s], 0, static_cast<int>(t.lvup_par_tbl.size()) - 1);
  const int64_t r = t.lvup_par_tbl[static_cast<size_t>(rank)];
  const int h = t.chr_stat_hosei[c][s];
  lv = clamp_level(lv);
  const int row = std::min(lv, kTopLevelTable);
  const int v = h + static_cast<int>(t.stat_tbl[static_cast<size_t>(row)][s] * r / 100);
  if (lv <= kTopLevelTable) return v;
  // Each level past 98 adds a fixed amount, so level 100 has the HP of level 98 plus 2 * 50 = 100.
  return v + (lv - kTopLevelTable) * kLateGrowth[s];
}

// Rewrites what follows from the level word, which the caller must have set already.
void Party::lvup_dat_set(GameLib& gl, int idx, int exp_flg) {
  if (!party_store::chr_ok(idx, "lvup_dat_set")) return;
  StatWords w{gl, g.core, idx};
  const int level = clamp_level(gl.scr_hensu[static_cast<size_t>(hensu::kLevel + idx)]);
  for (int s = 0; s < kStats; ++s) {
    w.set(kLv, s, lv_base_data_get(gl, s, idx, level));
    // Adding 0 in mode 1 leaves the permanent word alone but trims the level word to the cap and
    // rebuilds the equipment words.
    stat_add_set(gl, idx, s, 0, 1);
  }
  // The refill comes after the loop, because the maximums it copies need the new level and
  // equipment words in place.
  w.set_hp_now(chr_para_get(gl, idx, 8));
  w.en_now() = static_cast<int16_t>(w.total(kEn));

  const int e = hensu::kExpToNext + 2 * idx;
  // From level 98 on the need is 0 and ply_next_lv is not read. Below that, exp_flg 0 adds the
  // level's need to the word, 2 overwrites it, and another value leaves it alone.
  if (level > 97) {
    g.core.sint_set(gl, gl.scr_hensu, e, 0);
  } else if (exp_flg == 2) {
    g.core.sint_set(gl, gl.scr_hensu, e, g.tables.ply_next_lv[static_cast<size_t>(level)]);
  } else if (exp_flg == 0) {
    g.core.sint_add(gl, gl.scr_hensu, e, g.tables.ply_next_lv[static_cast<size_t>(level)]);
  }
}

// Mode 1 adds num to the permanent word, mode 0 replaces it, and other modes ignore num and
// rebuild the level words of STR, VIT, INT and SPD. Above the cap it is the level word that gives
// way, so permanent points are kept.
void Party::stat_add_set(GameLib& gl, int chr, int idx, int num, int mode) {
  if (idx < 0 || idx >= kStats || !party_store::chr_ok(chr, "stat_add_set")) return;
  StatWords w{gl, g.core, chr};
  const int cap = idx == kHp ? kHpCap : kStatCap;
  if (mode == 1) {
    w.set(kPerm, idx, static_cast<int32_t>(int64_t{w.perm(idx)} + num));
    // With 200 permanent and 900 level points against a cap of 999, the level word drops to 799.
    // This has to precede all_stat_add, which takes its percentages from level plus permanent
    // points.
    if (int64_t{w.lv(idx)} + w.perm(idx) > cap) w.set(kLv, idx, cap - w.perm(idx));
    all_stat_add(gl, chr, 0);
  } else if (mode == 0) {
    w.set(kPerm, idx, num);
  } else {
    const int level = clamp_level(gl.scr_hensu[static_cast<size_t>(hensu::kLevel + chr)]);
    for (int s = kStr; s < kStats; ++s) w.set(kLv, s, lv_base_data_get(gl, s, chr, level));
  }
  // Mode 1 has just had its equipment word capped; the other modes keep the old one, which can
  // push the new total over the cap.
  if (w.total(idx) > cap) {
    w.set(kLv, idx, static_cast<int32_t>(cap - int64_t{w.perm(idx)} - w.eq(idx)));
    if (idx == kHp && w.hp_now() > w.total(kHp)) w.set_hp_now(static_cast<int32_t>(w.total(kHp)));
    if (idx == kEn && w.en_now() > w.total(kEn)) w.en_now() = static_cast<int16_t>(w.total(kEn));
  }
}

// Adds the character's passive-skill percentages to the first six entries of base_per and leaves
// later ones as they are, so all_stat_add can pass its wider table with the equipment's sums
// already in it.
void Party::get_skill_per_up(GameLib& gl, int chr, std::span<int32_t> base_per) {
  if (!party_store::chr_ok(chr, "get_skill_per_up") || base_per.size() < kStats) return;
  std::array<int32_t, kStats> best{};
  // The flags let a first negative percentage replace the initial 0 in best.
  std::array<bool, kStats> found{};
  for (int s = 87; s <= 150 && s < static_cast<int>(skill_rows.size()); ++s) {
    if (g.core.sint_bit_get(gl, gl.scr_hensu, hensu::kSkillBits + hensu::kSkillBitWords * chr,
                            hensu::kSkillBitWords, s + 1) == 0)
      continue;
    const auto& row = skill_rows[static_cast<size_t>(s)];
    // Kinds 13 to 18 map to statistics 0 to 5, so kind 15 raises STR; other kinds are skipped.
    const int k = row[2] - 13;
    if (k < 0 || k >= kStats) continue;
    // Skills of one kind do not add up: the strongest counts.
    if (!found[static_cast<size_t>(k)] || row[7] > best[static_cast<size_t>(k)]) best[static_cast<size_t>(k)] = row[7];
    found[static_cast<size_t>(k)] = true;
  }
  for (int k = 0; k < kStats; ++k) base_per[static_cast<size_t>(k)] += best[static_cast<size_t>(k)];
}

// Rebuilds the equipment words from worn items, weapon options and skills, then the attack and
// defence bonuses. The old equipment words are not read, so repeated calls do not pile up.
void Party::all_stat_add(GameLib& gl, int chr, int hp_mode) {
  if (!party_store::chr_ok(chr, "all_stat_add")) return;
  auto& v = gl.scr_hensu;
  StatWords w{gl, g.core, chr};
  // Percentages: 0-5 for the statistics, 6 for attack, 7 for defence.
  std::array<int32_t, 8> per{};
  for (int slot = 0; slot < 9; ++slot) {
    const int n = v[static_cast<size_t>(ItemTables::soubi_idx_tbl[static_cast<size_t>(slot)] + chr)];
    // Slot 0 accepts items 100-259 and the others 100-464; an empty slot or another number adds
    // nothing.
    if (n < 100 || n > (slot == 0 ? 259 : 464)) continue;
    const auto row = ItemTables::equ_up_stat(n);
    for (size_t k = 0; k < per.size(); ++k) per[k] += row[k];
    if (slot != 0) continue;
    // Options of the worn weapon: kinds 1-6 raise STR, VIT, INT, SPD, HP, EN.
    constexpr std::array<int, 6> kOptionStat{2, 3, 4, 5, 0, 1};
    const int inst = wep_worn_instance(gl, chr);
    for (int k = 0; k < 4; ++k) {
      // Option k has its kind in parameter 10 + k and its amount in 2 + k: kind 5 with amount 8
      // adds 8 to the HP percentage.
      const int kind = get_wep_param(gl, inst, 10 + k);
      if (kind >= 1 && kind <= 6) per[static_cast<size_t>(kOptionStat[static_cast<size_t>(kind - 1)])] +=
          get_wep_param(gl, inst, 2 + k);
    }
  }
  get_skill_per_up(gl, chr, per);
  // At -100 the equipment word cancels the level and permanent points exactly; a lower sum would
  // make the total negative.
  for (auto& p : per) p = std::max(p, -100);

  for (int s = 0; s < kStats; ++s) {
    const int64_t base = int64_t{w.lv(s)} + w.perm(s);
    // By the rounding of per_q, 7% of 150 is 10.5 and gives 11, while -7% gives -9.
    int64_t eq = per_q(per[static_cast<size_t>(s)] * base);
    if (s == kHp) {
      if (std::min<int64_t>(base + eq, kHpCap) == kHpCap) eq = kHpCap - base;
    } else if (base + eq >= 1000) {
      // The equipment word absorbs the overflow: with a base of 980 and 5%, 49 becomes 19 and the
      // total stops at 999.
      eq = kStatCap - base;
    }
    w.set(kEq, s, static_cast<int32_t>(eq));
  }
  if (hp_mode == 0) {
    const int32_t max_hp = chr_para_get(gl, chr, 8);
    if (w.hp_now() > max_hp) w.set_hp_now(max_hp);
    if (w.en_now() > w.total(kEn)) w.en_now() = static_cast<int16_t>(w.total(kEn));
  }

  const int weapon = v[static_cast<size_t>(hensu::kEquipPlace0 + chr)];
  const int64_t wep_atk = (weapon >= 100 && weapon <= 464) ? get_equ_wep_atk(gl, chr, 3) : 0;
  // The STR total must already contain the new equipment word, so this follows the loop. With 10%,
  // a total of 200 and weapon attack 155, the bonus is 35.5 rounded to 36.
  v[static_cast<size_t>(hensu::kAtkBonus + chr)] = static_cast<int16_t>(per_q(per[6] * (w.total(kStr) + wep_atk)));
  const int armour = v[static_cast<size_t>(hensu::kEquipPlace1 + chr)];
  const int64_t amr_def = (armour >= 100 && armour <= 464) ? ItemTables::amr_def(armour) : 0;
  v[static_cast<size_t>(hensu::kDefBonus + chr)] = static_cast<int16_t>(per_q(per[7] * (w.total(kVit) + amr_def)));
}

// Modes: 0 attack, 1 defence, 2-5 STR to SPD, 6 and 7 current HP and EN, 8 and 9 their maximums;
// another mode gives 0. Only an upper cap is applied, and the words kAtkBonus and kDefBonus are
// not included.
int Party::chr_para_get(GameLib& gl, int chr, int mode) {
  if (!party_store::chr_ok(chr, "chr_para_get")) return 0;
  const auto& v = gl.scr_hensu;
  StatWords w{gl, g.core, chr};
  int64_t value;
  int cap = kStatCap;
  switch (mode) {
    case 0: {
      const int weapon = v[static_cast<size_t>(hensu::kEquipPlace0 + chr)];
      value = w.total(kStr) + (weapon >= 100 ? ItemTables::wep_str(weapon) : 0);
      break;
    }
    case 1: {
      const int head = v[static_cast<size_t>(hensu::kEquipPlace2 + chr)];
      const int armour = v[static_cast<size_t>(hensu::kEquipPlace1 + chr)];
      value = w.total(kVit) + (head >= 311 ? ItemTables::amr_def(head) : 0) +
              (armour >= 260 ? ItemTables::amr_def(armour) : 0);
      break;
    }
    case 2: case 3: case 4: case 5: value = w.total(mode); break;
    case 6: value = w.hp_now(); cap = kHpCap; break;
    case 7: value = w.en_now(); break;
    case 8: value = w.total(kHp); cap = kHpCap; break;
    case 9: value = w.total(kEn); break;
    default: return 0;
  }
  return static_cast<int>(std::min<int64_t>(value, cap));
}

// Mode 0 gives the full total, mode 1 level plus permanent points, mode 2 the total measured with
// the equipment slots emptied; another mode gives 0.
int Party::get_stat(GameLib& gl, int chr, int idx, int mode) {
  if (idx < 0 || idx >= kStats || !party_store::chr_ok(chr, "get_stat")) return 0;
  StatWords w{gl, g.core, chr};
  if (mode == 0) return static_cast<int>(w.total(idx));
  if (mode == 1) return w.lv(idx) + w.perm(idx);
  if (mode != 2) return 0;
  auto& v = gl.scr_hensu;
  std::array<int, 9> kept{};
  for (int slot = 0; slot < 9; ++slot)
    kept[static_cast<size_t>(slot)] = v[static_cast<size_t>(ItemTables::soubi_idx_tbl[static_cast<size_t>(slot)] + chr)];
  // Read before the slots are emptied, because the item number alone does not tell which weapon
  // instance to put back.
  const int inst = wep_worn_instance(gl, chr);
  for (int slot = 0; slot < 9; ++slot) item_soubi_sub(gl, slot, 9999, chr, -1, 1, 1, false);
  // Mode 2 works on the real game state, so the total has to be read between emptying and
  // refilling the slots.
  const int total = static_cast<int>(w.total(idx));
  for (int slot = 0; slot < 9; ++slot) {
    const int item = kept[static_cast<size_t>(slot)];
    if (item < 0) continue;
    // The instance goes into the upper 16 bits: instance 3 of item 120 is passed as 196728.
    const int put = (slot == 0 && inst > 0) ? ((inst << 16) | item) : item;
    item_soubi_sub(gl, slot, put, chr, -1, 1, 1, false);
  }
  return total;
}

// The party order must be packed from the front: the search ends at the first negative place and
// does not find a character behind a gap.
int Party::get_party_idx(GameLib& gl, int chr) {
  for (int p = 0; p < hensu::kPartyPlaces; ++p) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    if (c < 0) break;
    if (c == chr) return p;
  }
  return -1;
}

int Party::btl_narabi_idx_get2(GameLib& gl, int chr) {
  const int p = get_party_idx(gl, chr);
  return p >= 0 && p < 4 ? p : -1;
}

// A character outside the first four places also gives 0, the same as the one in front;
// btl_narabi_idx_get2 tells them apart with -1.
int Party::btl_narabi_idx_get(GameLib& gl, int chr) { return std::max(btl_narabi_idx_get2(gl, chr), 0); }

// Unlike get_party_idx, this goes on past a negative place, so the two agree only while the order
// is packed.
int Party::player_num_get(const GameLib& gl) const {
  int n = 0;
  for (int p = 0; p < hensu::kPartyPlaces; ++p)
    if (gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)] >= 0) ++n;
  return n;
}

void Party::narabi_chk(GameLib& gl) {
  for (int p = 0; p < 4; ++p) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    if (c < 0) break;
    if (!party_store::chr_ok(c, "narabi_chk")) continue;
    auto& row = gl.scr_hensu[static_cast<size_t>(hensu::kBattleRow + c)];
    // Rows above 2 become 2; smaller values, negative ones included, stay as they are.
    if (row >= 2) row = 2;
  }
}

void Party::jinkei_set(GameLib& gl, int jinkei_no) { (void)gl, (void)jinkei_no; }
