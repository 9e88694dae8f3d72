// Current HP outside battle: the heal amount of a heal skill, floor damage,
// the full restore and the field auto-heal; the skill gauge and the EN a
// battle combatant shows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "tables/tables.h"

namespace {

constexpr int kHpBound = 9999;
constexpr int kFloating = 0x4000;
// Either of these two status bits keeps a character from casting in the auto-heal.
constexpr int kNoCastMask = 0x8000 | 0x0400;
constexpr int kGaugeTop = 100;
constexpr int kGaugeEffect = 58;
constexpr int kCasters = 6;  // characters 0-5 may cast in the auto-heal
// Heal skills of the auto-heal by group (single target, whole party), from
// the weakest to the strongest.
constexpr std::array<std::array<int, 5>, 2> kHealGroups{{{42, 43, 44, 45, 46}, {47, 48, 49, 50, 51}}};

int32_t hp_now(Core& core, GameLib& gl, int c) {
  return core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c);
}
void set_hp_now(Core& core, GameLib& gl, int c, int32_t hp) {
  core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, hp);
}
// Gives the character at a party place, or -1 for an empty place or a number outside 0 to 7, so
// callers can index by the result.
int place_chr(const GameLib& gl, int p) {
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
  return c >= 0 && c < 8 ? c : -1;
}

}  // namespace

// Column 7 is a percentage of the caster's value and column 11 the upper limit, with -1 for none.
// A value of 250 at 180 percent gives 450, or 400 if the limit is 400. With a limit, a negative
// product gives 0. An unknown skill heals 0.
int Party::heel_hp_damage_get(GameLib& gl, int use_chr_mnd, int skl_no, int idx) {
  (void)gl, (void)idx;
  if (skl_no < 0 || skl_no >= static_cast<int>(skill_rows.size())) return 0;
  const auto& row = skill_rows[static_cast<size_t>(skl_no)];
  const int64_t v = int64_t{use_chr_mnd} * row[7];
  const int64_t q = v / 100;
  const int limit = row[11];
  if (limit == -1) return static_cast<int>(q);
  return static_cast<int>(std::min<int64_t>(v <= -100 ? 0 : q, limit));
}

// Takes dmg percent of full HP from each member and returns how many were hit. idx is a character
// number, not a party place; a negative one means everybody.
int Party::party_dmg(GameLib& gl, int idx, int dmg) {
  int hit = 0;
  for (int p = 0; p < hensu::kPartyPlaces; ++p) {
    const int c = place_chr(gl, p);
    if (c < 0 || (idx >= 0 && idx != c)) continue;
    if (gl.scr_hensu[static_cast<size_t>(hensu::kStatus + c)] & kFloating) continue;
    const int64_t v = int64_t{chr_para_get(gl, c, 8)} * dmg;
    // Small products still cost 1 HP: 45 full HP at 2 percent is 90, which would divide to 0.
    const int64_t loss = (v >= -99 && v <= 99) ? 1 : v / 100;
    int64_t hp = hp_now(g.core, gl, c) - loss;
    if (hp <= 0) hp = 1;
    set_hp_now(g.core, gl, c, static_cast<int32_t>(hp));
    ++hit;
  }
  return hit;
}

void Party::all_ply_kaifuku(GameLib& gl) {
  for (int p = 0; p < hensu::kPartyPlaces; ++p) {
    const int c = place_chr(gl, p);
    if (c < 0) continue;
    set_hp_now(g.core, gl, c, chr_para_get(gl, c, 8));
    gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] = static_cast<int16_t>(get_stat(gl, c, 1, 0));
    gl.scr_hensu[static_cast<size_t>(hensu::kStatus + c)] = 0;
    gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)] = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGaugeMax + c)];
  }
}

void Party::chr_bskill_gauge_add(GameLib& gl, int chr, int num) {
  if (!party_store::chr_ok(chr, "chr_bskill_gauge_add")) return;
  if (num > 0) {
    const int p = get_party_idx(gl, chr);
    // Only gains are raised by the equipment effect, and only for places 0 to 3. A gain of 10 with
    // an effect of 50 becomes 15; a gain of 1 stays 1, as the division drops the fraction.
    if (p >= 0 && p < 4) num += num * soubi_kouka_chk(gl, p, kGaugeEffect) / 100;
  }
  auto& w = gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + chr)];
  w = static_cast<int16_t>(std::clamp(w + num, 0, kGaugeTop));
}

// Battle members show one shared value, while the combatants after them have an entry each.
int Party::get_btl_chr_sp_write(GameLib& gl, int idx) {
  if (idx < gl.bs().btl_ply_max) return gl.btl_energy_write;
  if (idx < 0 || idx >= static_cast<int>(gl.bs().btl_chr_sp_write.size())) return 0;
  return gl.bs().btl_chr_sp_write[static_cast<size_t>(idx)];
}

// Casts heal skills in turn until the party is full. Returns 0 when that is reached, 1 if no HP
// was missing, 2 if nobody could cast at the start, and 3 if the casters ran out or casting no
// longer changed anything.
int Party::hp_auto_heal(GameLib& gl) {
  struct Cast {
    int cost = -1, heal = -1, skill = -1;
  };
  // Indexed by character, then by group (0 single target, 1 whole party). A skill of -1 means the
  // character has none in that group.
  std::array<std::array<Cast, 2>, kCasters> work{};
  std::array<std::vector<int>, 2> casters;  // characters, by group
  int64_t missing = 0;
  const auto bound = [&](int c) { return std::min(chr_para_get(gl, c, 8), kHpBound); };

  for (int p = 0; p < hensu::kPartyPlaces; ++p) {
    const int c = place_chr(gl, p);
    if (c < 0) continue;
    if (c < kCasters) {
      // Refills the shared list for this character, so it has to come before the lookups below.
      use_skill_list_set(gl, 0, c, 0);
      const int mnd = get_stat(gl, c, 4, 0);
      for (int grp = 0; grp < 2; ++grp) {
        for (int s : kHealGroups[static_cast<size_t>(grp)]) {
          if (have_item_list_idx_get(gl, s) < 0) continue;
          Cast& w = work[static_cast<size_t>(c)][static_cast<size_t>(grp)];
          w.cost = ace_shouhi_sp_get(gl, p, skill_rows[static_cast<size_t>(s)][0], s);
          w.heal = heel_hp_damage_get(gl, mnd, s, p);
          w.skill = s;
          // The skills run from weakest to strongest, so the weakest one the character has is
          // used.
          break;
        }
      }
      const int status = gl.scr_hensu[static_cast<size_t>(hensu::kStatus + c)];
      if (hp_now(g.core, gl, c) >= 1 && (status & kNoCastMask) == 0) {
        const Cast& one = work[static_cast<size_t>(c)][0];
        const Cast& all = work[static_cast<size_t>(c)][1];
        // A character joins one list at most; the whole-party list takes only those who cannot
        // cast a single-target heal now.
        if (one.skill >= 0 && get_chr_sp(gl, c) >= one.cost) casters[0].push_back(c);
        else if (all.skill >= 0 && get_chr_sp(gl, c) >= all.cost) casters[1].push_back(c);
      }
    }
    missing += chr_para_get(gl, c, 8) - hp_now(g.core, gl, c);
  }
  if (missing == 0) return 1;
  if (casters[0].empty() && casters[1].empty()) return 2;

  const auto quotient = [&](int grp, int c) {
    const Cast& w = work[static_cast<size_t>(c)][static_cast<size_t>(grp)];
    // Avoids a division by zero: a free skill that heals ranks above any paid one.
    if (w.cost == 0) return w.heal > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return static_cast<double>(w.heal) / w.cost;
  };
  // Sorts by HP healed per point of energy: 120 for 4 (30) comes before 100 for 5 (20). Equal
  // casters keep their party order.
  std::stable_sort(casters[0].begin(), casters[0].end(), [&](int a, int b) { return quotient(0, a) > quotient(0, b); });
  std::stable_sort(casters[1].begin(), casters[1].end(), [&](int a, int b) { return quotient(1, a) < quotient(1, b); });

  // A caster that heals less than 1 never heals; it leaves its list at once,
  // so a run whose remaining casters all heal nothing ends with 3.
  // Casts that change neither HP nor the pool (free casts on members that
  // cannot be raised) also end the run once every caster had its turn.
  int i = 0, stale = 0;
  for (;;) {
    int64_t sum = 0;
    int target = -1;
    for (int p = 0; p < hensu::kPartyPlaces; ++p) {
      const int c = place_chr(gl, p);
      if (c < 0) continue;
      const int64_t d = chr_para_get(gl, c, 8) - hp_now(g.core, gl, c);
      sum += d;
      if (d != 0 && target < 0) target = c;
    }
    if (sum == 0) return 0;
    if (casters[0].empty() && casters[1].empty()) return 3;
    // Whole-party heals begin only when no single-target caster is left.
    const int grp = casters[0].empty() ? 1 : 0;
    auto& list = casters[static_cast<size_t>(grp)];
    if (i >= static_cast<int>(list.size())) i = 0;
    const int caster = list[static_cast<size_t>(i)];
    const Cast& w = work[static_cast<size_t>(caster)][static_cast<size_t>(grp)];
    if (w.heal < 1) {
      // i stays where it is, because the next caster moves into this position.
      list.erase(list.begin() + i);
    } else {
      bool changed = false;
      const auto raise = [&](int c) {
        const int32_t hp = hp_now(g.core, gl, c);
        const int top = bound(c);
        // Members without HP are not revived, and those at the bound are left alone.
        if (hp < 1 || hp >= top) return;
        set_hp_now(g.core, gl, c, static_cast<int32_t>(std::min<int64_t>(int64_t{hp} + w.heal, top)));
        changed = true;
      };
      if (grp == 0) {
        if (target >= 0) raise(target);
      } else {
        const int n = player_num_get(gl);
        for (int p = 0; p < n && p < hensu::kPartyPlaces; ++p)
          if (const int c = place_chr(gl, p); c >= 0) raise(c);
      }
      g.device.Update_Counter(hensu::kStatItems, 1);
      // The pool is compared before and after, since a free cast leaves it unchanged and must not
      // count as progress.
      const int before = get_chr_sp(gl, caster);
      add_chr_sp(gl, caster, -w.cost);
      if (get_chr_sp(gl, caster) != before) changed = true;
      stale = changed ? 0 : stale + 1;
      if (get_chr_sp(gl, caster) < w.cost) {
        list.erase(list.begin() + i);
        // Balances the ++i below, so the caster that moved into the gap is next: erasing at 1
        // gives 0, then 1 again.
        --i;
      }
      // With two casters left, the third cast in a row without effect ends the run.
      if (stale > static_cast<int>(casters[0].size() + casters[1].size())) return 3;
      ++i;
    }
    if (list.empty()) i = 0;
    else if (i >= static_cast<int>(list.size())) i = 0;
    if (i < 0) i = 0;
  }
}
