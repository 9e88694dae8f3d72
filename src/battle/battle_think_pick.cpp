// The automatic battle's pickers (whom to heal, cure or strengthen, and
// with what) and its candidate lists with their usability checks.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/battle_think.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

constexpr int32_t kNoPickFlag = 0x10000;  // btl_chr_flg3: never chosen for a heal
constexpr int kWholeSideRange = 12;
constexpr int kWholeCure = 66;

// A whole percentage, rounded down: 299 of 300 gives 99. Callers must rule out a max of 0 first,
// which the counts functions below do.
int64_t share(int64_t v, int64_t max) { return v * 100 / max; }

// The member pickers on a share of HP or energy: dat -1 the counting member
// with the lowest share below 100 (ties to the lower index), 0 how many
// count, dat > 0 member dat - 1 alone.
template <class Counts, class Value, class Max>
int share_pick(int n, int dat, Counts counts, Value value, Max max) {
  if (dat > 0) return dat - 1 < n && counts(dat - 1) ? dat - 1 : -1;
  int k = 0, best = -1;
  // Starting at 100 with a strict comparison means a member at full value is not picked, even if
  // he counts. The same strictness leaves ties with the lower slot.
  int64_t best_share = 100;
  for (int j = 0; j < n; ++j) {
    if (!counts(j)) continue;
    ++k;
    const int64_t s = share(value(j), max(j));
    if (s < best_share) best = j, best_share = s;
  }
  return dat == 0 ? k : best;
}

}  // namespace

// ---- pickers

int BattleThink::hp_down_chr_get(GameLib& gl, int percent, int dat) {
  auto hp = [&](int j) { return static_cast<int64_t>(at(gl.bs().btl_chr_hp_write, j)); };
  auto max = [&](int j) { return static_cast<int64_t>(at(gl.bs().btl_chr_hp_max, j)); };
  auto counts = [&](int j) {
    // The limit is rounded down and included: 30 % of 150 is 45, so 45 HP counts and 46 does not.
    // Testing the maximum first protects the division in share.
    if (max(j) <= 0 || hp(j) > static_cast<int64_t>(percent) * max(j) / 100) return false;
    // Members at zero HP count for percent 0 alone, which keeps healing and revival apart.
    if (percent != 0 && hp(j) == 0) return false;
    return (at(gl.bs().btl_chr_flg3, j) & kNoPickFlag) == 0;
  };
  return share_pick(std::min<int>(gl.bs().btl_ply_max, kMonsterSlots), dat, counts, hp, max);
}

// Unlike the HP picker, a value of zero counts at every percentage: a member with no energy left
// is the first one to refill.
int BattleThink::sp_down_chr_get(GameLib& gl, int percent, int dat) {
  auto energy = [&](int j) { return static_cast<int64_t>(g.party.get_btl_chr_sp_write(gl, j)); };
  auto max = [&](int j) { return static_cast<int64_t>(at(gl.bs().btl_chr_sp_max, j)); };
  auto counts = [&](int j) { return max(j) > 0 && energy(j) <= static_cast<int64_t>(percent) * max(j) / 100; };
  return share_pick(std::min<int>(gl.bs().btl_ply_max, kMonsterSlots), dat, counts, energy, max);
}

// Walks a fixed table and returns the position, in the loaded skill list, of the first skill that
// is owned, affordable and covers the missing HP. If none covers it, the last affordable one is
// returned, and -1 if there is none. With 120 HP missing and skills healing 50 and 200 in that
// order, the second is chosen.
int BattleThink::best_heel_skill_get(GameLib& gl, int target, int mode, int caster) {
  if (!bslot::ok(target) || !bslot::ok(caster)) return -1;
  const int64_t need = static_cast<int64_t>(at(gl.bs().btl_chr_hp_max, target)) - at(gl.bs().btl_chr_hp, target);
  const int64_t pool = g.party.get_btl_chr_sp_write(gl, caster);
  const int mnd = at(gl.bs().btl_chr_mnd, caster) + at(gl.bs().btl_chr_mnd2, caster);
  int best = -1;
  auto walk = [&](const auto& tbl) {
    for (int s : tbl) {
      const int pos = list_pos(gl, s);
      if (pos < 0 || pool < btl_skl_sp_get(s)) continue;
      best = pos;
      if (g.party.heel_hp_damage_get(gl, mnd, s, caster) >= need) return pos;
    }
    return best;
  };
  return mode == 1 ? walk(BD::zen_hp_heel_item_tbl) : walk(BD::hp_heel_item_tbl_num);
}

// The same walk as for skills: mode 0 fills up HP, any other mode energy. The use_skill or item
// list must be loaded beforehand, since list_pos searches whatever have_item_list holds.
int BattleThink::best_heel_item_get(GameLib& gl, int target, int mode) {
  if (!bslot::ok(target)) return -1;
  const int64_t need = mode == 0 ? static_cast<int64_t>(at(gl.bs().btl_chr_hp_max, target)) - at(gl.bs().btl_chr_hp, target)
                                 : static_cast<int64_t>(at(gl.bs().btl_chr_sp_max, target)) - g.party.get_btl_chr_sp_write(gl, target);
  int best = -1;
  auto walk = [&](const auto& tbl) {
    for (int item : tbl) {
      const int pos = list_pos(gl, item);
      if (pos < 0) continue;
      best = pos;
      const auto& row = ItemTables::item_effect_no_tbl[static_cast<size_t>(item)];
      // A row too short to hold an amount cannot end the search, but its item remains as the
      // fallback.
      if (row.size() > 3 && row[3] >= need) return pos;
    }
    return best;
  };
  return mode == 0 ? walk(BD::hp_heel_item_tbl) : walk(BD::sp_heel_item_tbl);
}

// Finds the first curable ailment and the first member who has it. The ailment table is the outer
// loop, so its order sets the priority, not the party order. The answer is left in Attack_Target
// and itemIdx; the return value is just 1 or -1.
int BattleThink::stat_abnormal_chr_get(GameLib& gl, int mode) {
  gl.bs().Attack_Target = -1;
  const int n = std::min<int>(gl.bs().btl_ply_max, kMonsterSlots);
  const int whole = list_pos(gl, kWholeCure);
  for (size_t k = 0; k < BD::ijyou_tbl.size(); ++k) {
    int c = -1;
    if (mode == 0) {
      c = list_pos(gl, BD::heel_item_tbl[k]);
      if (c == -1) continue;
    } else {
      c = BD::heel_skill_tbl[k] >= 0 ? list_pos(gl, BD::heel_skill_tbl[k]) : -1;
      if (c < 0) {
        // In the skill table -1 means that no skill cures this ailment; other negative entries
        // mean that only the cure for everything does.
        if (BD::heel_skill_tbl[k] == -1) continue;
        c = whole;
        if (c == -1) continue;
      }
    }
    for (int j = 0; j < n; ++j) {
      if ((at(gl.bs().btl_chr_stat, j) & BD::ijyou_tbl[k]) == 0) continue;
      gl.bs().Attack_Target = static_cast<int16_t>(j);
      gl.itemIdx = c;
      // If the member has a further ailment from later in the table, the cure for everything
      // replaces the single one. With entries 0 and 2 set on him, the search stops at 0, sees 2
      // and switches.
      if (whole != -1)
        for (size_t later = k + 1; later < BD::ijyou_tbl.size(); ++later)
          if ((at(gl.bs().btl_chr_stat, j) & BD::ijyou_tbl[later]) != 0) {
            gl.itemIdx = whole;
            break;
          }
      return 1;
    }
  }
  return -1;
}

// Goes through the strengthening skills in table order and skips those not in the list. For each
// one the party is sorted by the stat that matters, and the first living member without its bit is
// returned, with the skill's position in itemIdx.
int BattleThink::skill_all_up_kouka_tag_chk(GameLib& gl) {
  const int n = std::min<int>(gl.bs().btl_ply_max, kMonsterSlots);
  for (int k = 0; k < static_cast<int>(BD::sup_skill_tbl.size()); ++k) {
    const int c = list_pos(gl, BD::sup_skill_tbl[static_cast<size_t>(k)]);
    if (c < 0) continue;
    param_chr_sort_set(gl, BD::sort_mode(k));
    // The number tells which of the four flag words of a combatant holds the bit for this skill.
    const int word_no = BD::chk_flg(k);
    for (int s = 0; s < n; ++s) {
      const int j = at(gl.bs().sort_chr_tbl, s);
      if (!bslot::ok(j) || at(gl.bs().btl_chr_hp, j) < 1) continue;
      const int32_t word = word_no == 0   ? at(gl.bs().btl_chr_flg, j)
                           : word_no == 1 ? at(gl.bs().btl_chr_flg2, j)
                           : word_no == 2 ? at(gl.bs().btl_chr_stat, j)
                                          : at(gl.bs().btl_chr_flg3, j);
      if ((word & BD::sup_chk_para_tbl[static_cast<size_t>(k)]) != 0) continue;
      gl.itemIdx = c;
      return j;
    }
  }
  return -1;
}

// Insertion sort of the party slots into sort_chr_tbl, lowest key first; ties keep slot order.
// Defences of 30, 10 and 20 give the order 1, 2, 0.
void BattleThink::param_chr_sort_set(GameLib& gl, int mode) {
  if (mode < 0 || mode > 3) {
    // An unknown mode writes the first entry alone; the others keep what an earlier sort left
    // there.
    gl.bs().sort_chr_tbl[0] = 0;
    return;
  }
  auto key = [&](int j) -> int {
    switch (mode) {
      case 0: return -at(gl.bs().btl_chr_str, j);  // highest first
      case 1: return at(gl.bs().btl_chr_def, j);
      case 2: return at(gl.bs().btl_chr_agl, j);
      default: return at(gl.bs().btl_chr_mdef, j);
    }
  };
  const int n = std::min<int>(gl.bs().btl_ply_max, kMonsterSlots);
  for (int j = 0; j < n; ++j) {
    int p = j;
    // The strict comparison keeps equal members in slot order. Only entries before p are read, so
    // old contents of the table do not matter.
    while (p > 0 && key(at(gl.bs().sort_chr_tbl, p - 1)) > key(j)) {
      at(gl.bs().sort_chr_tbl, p) = at(gl.bs().sort_chr_tbl, p - 1);
      --p;
    }
    at(gl.bs().sort_chr_tbl, p) = static_cast<int8_t>(j);
  }
}

// ---- candidate lists

void BattleThink::have_skill_list_data_get(GameLib& gl, int class_min, int class_max) {
  gl.bs().bh_item_list_max = 0;
  const int n = std::min<int>(gl.have_item_list_max, static_cast<int>(gl.have_item_list.size()));
  // Walking backwards puts the last skills of the list first, and these are the ones tried first
  // when no sort follows.
  for (int i = n - 1; i >= 0; --i) {
    const int s = at(gl.have_item_list, i);
    const int cls = skill_col(s, BD::SKL_KIND);
    if (cls < class_min || cls > class_max) continue;
    // Skills of class 11 stay in only if they are in the strengthening table.
    if (cls == 11 && std::find(BD::sup_skill_tbl.begin(), BD::sup_skill_tbl.end(), s) == BD::sup_skill_tbl.end()) continue;
    if (gl.bs().bh_item_list_max >= static_cast<int>(gl.bs().bh_item_list.size())) break;
    at(gl.bs().bh_item_list, gl.bs().bh_item_list_max++) = static_cast<int16_t>(i);
  }
}

// Orders the candidates by falling power for this member. Positions are swapped, have_item_list
// itself stays as it is.
void BattleThink::bh_item_list_sort(GameLib& gl, int chr_idx) {
  Battle& b = g.battle;
  const int n = gl.bs().bh_item_list_max;
  auto power = [&](int e) { return b.skl_pw_data_get(gl, at(gl.have_item_list, at(gl.bs().bh_item_list, e)), chr_idx, 0); };
  for (int i = 0; i + 1 < n; ++i) {
    int best = power(i);
    for (int j = i + 1; j < n; ++j) {
      const int pj = power(j);
      if (pj > best) {
        std::swap(at(gl.bs().bh_item_list, i), at(gl.bs().bh_item_list, j));
        // Entry i has just changed, so the value to beat must follow it. Powers 10, 30, 20 become
        // 30, 10, 20 after the first round and 30, 20, 10 after the second.
        best = pj;
      }
    }
  }
}

// Appends the held items with a number below no_max and a class within the two bounds, both
// included. It does not reset have_item_list_max; the caller does that.
void BattleThink::btl_item_list_set(GameLib& gl, int no_max, int class_min, int class_max) {
  // The count comes from a script variable, so it is brought into the range of the list before it
  // is used as a loop limit.
  const int count = std::clamp<int>(gl.scr_hensu[hensu::kHaveItemCount], 0, hensu::kHaveItemMax);
  for (int k = 0; k < count; ++k) {
    const int item = gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemList + k)];
    if (item < 0 || item >= no_max || !ItemTables::is_item_id(item)) continue;
    const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(item)];
    const int cls = row.size() > 2 ? row[2] : -1;
    if (cls < class_min || cls > class_max) continue;
    if (gl.have_item_list_max >= static_cast<int>(gl.have_item_list.size())) break;
    at(gl.have_item_list, gl.have_item_list_max++) = static_cast<int16_t>(item);
  }
}

// ---- usability checks

int BattleThink::koudou_ply_chk(GameLib& gl, int koudou, int tag, int chr_idx) {
  if (koudou == -1) return 0;
  if (koudou != 1 && koudou != 2 && koudou != 3) return 1;
  const int actor = gl.bs().btl_act_que_tbl[0];
  if (!bslot::ok(actor)) return 0;
  const int c = bslot::chr_of(gl, actor);
  // Action 3 is paid from btl_chr_bp_write, the other two from energy.
  const int points = koudou == 3 ? at(gl.bs().btl_chr_bp_write, actor) : g.party.get_btl_chr_sp_write(gl, actor);
  if (g.menu.skill_use_chk(gl, c, gl.bs().k_skl_idx, points, 1) != 0) return 0;
  // May move Attack_Target to another monster while answering that the skill is useful, so callers
  // must read the target again after this call.
  if (skill_kouka_tag_chk(gl, gl.bs().skillIdxSta, tag, chr_idx) != 0) return 0;
  const int range = skill_col(gl.bs().skillIdxSta, BD::SKL_TARGET);
  if (range == 14 || range == 15) return 0;
  const auto& never = BD::jidou_non_use_skill_kouka_list;
  for (int col : {BD::SKL_EFFECT1, BD::SKL_EFFECT2})
    if (std::find(never.begin(), never.end(), skill_col(gl.bs().skillIdxSta, col)) != never.end()) return 0;
  return 1;
}

// Answers 1 when a status skill would gain nothing on its target, 0 when it is worth using or is
// no status skill at all.
int BattleThink::skill_kouka_tag_chk(GameLib& gl, int skill, int tag, int chr_idx) {
  const int tag2 = skill_col(skill, BD::SKL_TARGET) < kWholeSideRange ? tag : -1;
  bool pointless = false;
  for (int col : {BD::SKL_EFFECT1, BD::SKL_EFFECT2}) {
    // The second effect is looked at only once the first has proved pointless.
    if (col == BD::SKL_EFFECT2 && !pointless) break;
    const int e = skill_col(skill, col);
    int bit = 0, counter = -1;
    // Effects 4..7 and 8..15 each have their own tables counted from 0: effect 6 reads entry 2 of
    // the first pair, effect 10 entry 2 of the second.
    if (e >= 4 && e <= 7) {
      bit = BD::sta_dowm_flg_tbl[static_cast<size_t>(e - 4)];
      counter = BD::sta_dowm_tim_flg_tbl[static_cast<size_t>(e - 4)];
    } else if (e >= 8 && e <= 15) {
      bit = BD::sta_ijyou_flg_tbl[static_cast<size_t>(e - 8)];
      counter = BD::sta_ijyou_tim_flg_tbl[static_cast<size_t>(e - 8)];
    } else {
      if (!pointless) return 0;
      continue;
    }
    if (stat_ijyou_chr_num_chk(gl, bit, 0, counter, tag2, chr_idx) != 0) {
      if (!pointless) return 0;
      continue;
    }
    if (tag2 != -1) {
      // The chosen monster already has the status, so the first living one still open to it
      // becomes the new target. Skills for the whole side skip this, having no single target to
      // move.
      const int other = stat_ijyou_chr_num_chk(gl, bit, 0, counter, -2, chr_idx);
      if (other != -1) {
        gl.bs().Attack_Target = static_cast<int16_t>(other);
        return 0;
      }
    }
    pointless = true;
  }
  return pointless ? 1 : 0;
}

// The answer depends on tag: a slot gives 1 or 0 for that combatant, -2 gives the slot of the
// first open living monster or -1, and any other negative value judges the whole side with 1 or 0.
int BattleThink::stat_ijyou_chr_num_chk(GameLib& gl, int bit, int mode, int counter, int tag, int chr_idx) {
  const int t = tactics_of_slot(gl, chr_idx);
  auto open = [&](int j) {
    const int32_t word = mode == 0 ? at(gl.bs().btl_chr_stat, j) : at(gl.bs().btl_chr_flg2, j);
    if ((word & bit) == 0) return true;
    // Under tactic 0 a status whose counter is still running counts as open, so it may be applied
    // again. Other tactics leave it alone.
    return counter >= 0 && counter < 48 && t == 0 && at(at(gl.bs().btl_chr_stat_counter, j), counter) > 0;
  };
  if (tag >= 0) return bslot::ok(tag) && open(tag) ? 1 : 0;
  const int first = gl.bs().btl_ply_max, end = std::min<int>(gl.bs().btl_chr_max, kCannonSlot);
  if (tag == -2) {
    for (int j = first; j < end; ++j)
      if (at(gl.bs().btl_chr_hp, j) >= 1 && open(j)) return j;
    return -1;
  }
  int living_open = 0;
  for (int j = first; j < end; ++j)
    if (at(gl.bs().btl_chr_hp, j) >= 1 && open(j)) ++living_open;
  // Tactic 0 is content with one open monster. The others want the open ones to equal btl_mst_max:
  // with a value of 3 and one monster already affected, 2 is not 3 and the skill is held back.
  if (t == 0) return living_open > 0 ? 1 : 0;
  return living_open == gl.bs().btl_mst_max ? 1 : 0;
}
