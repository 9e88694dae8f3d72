// The monsters' thinking: event scan, events, action choice and preview.
#include "battle/enemy_ai.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

// Behaviour rows hold one leading column, then six columns per entry j: kind at 6j+1, its
// parameter at 6j+2, the action row or event code at 6j+3, the weakened test of an action at 6j+4,
// the event parameter at 6j+5 and the use limit at 6j+6. The scans read at most this many entries.
constexpr int kEntries = 20;
constexpr int kNoSkill = -120;
// Set once a monster has picked a skill, which also takes it out of the event scan. The bit is
// absent from kKeepFlags, so the start of the next action choice drops it.
constexpr int32_t kStored = 0x4;
constexpr int32_t kOutOfBattle = 0x80000;
constexpr int32_t kKeepFlags = 0x2fda6000;
constexpr int32_t kNoFreeWill = 0x100 | 0x800 | 0x40000000;  // attacks normally, never flees nor casts
constexpr int32_t kNoArts = 0x2000000;
constexpr int32_t kFleeing = 0x8000000;
constexpr int32_t kUnfitStatus = 0x40c00;
constexpr int kSkillSetCol = 20;

// Reading past a row gives -1, the same value as the kind that ends an entry list, so a short row
// simply looks finished.
int row_at(std::span<const int16_t> row, int i) { return i >= 0 && i < static_cast<int>(row.size()) ? row[static_cast<size_t>(i)] : -1; }

bool alive(const GameLib& gl, int i) { return bslot::ok(i) && at(gl.bs().btl_chr_hp, i) >= 1; }

}  // namespace

// ---- conditions and the event scan

bool BattleEnemyAi::thk_cond(GameLib& gl, int m, int kind, int j, bool event, int act_idx) {
  // Tests one entry condition for monster m with parameter j. With event true it serves the event
  // scan, otherwise the action choice; several kinds hold in only one of the two. Except for kind
  // 12 in the action choice, it changes no battle state.
  Battle& b = g.battle;
  const int p = gl.bs().btl_ply_max + m;
  if (!bslot::ok(p)) return false;
  // True when the acting combatant is the monster being tested; several event kinds fire only on
  // the monster's own action.
  const bool own = act_idx == p;
  const int64_t hp = at(gl.bs().btl_chr_hp, p), hp_max = at(gl.bs().btl_chr_hp_max, p);
  const int turn = at(gl.bs().btl_chr_turn, p);
  const int mend = b.side_slots(gl, true).second;  // one past the last monster slot
  // Counts living monsters with number no; with fit set, those carrying a kUnfitStatus bit are
  // left out.
  auto kind_alive = [&](int no, bool fit) {
    int n = 0;
    for (int k = 0; k < kMonsterSlots && gl.bs().btl_ply_max + k < mend; ++k)
      if (at(gl.bs().btl_emy_no, k) == no && alive(gl, gl.bs().btl_ply_max + k) &&
          (!fit || (at(gl.bs().btl_chr_stat, gl.bs().btl_ply_max + k) & kUnfitStatus) == 0))
        ++n;
    return n;
  };
  auto all_but_fallen = [&]() {  // every slot not holding character j has fallen
    int fallen = 0;
    for (int s = 0; s < gl.bs().btl_ply_max && s < kMonsterSlots; ++s)
      if (bslot::chr_of(gl, s) != j && at(gl.bs().btl_chr_hp, s) < 1) ++fallen;
    // In a party of three with j in slot 1, slots 0 and 2 must be down: 2 == 3 - 1. The HP of j is
    // not tested, and a lone j satisfies this from the start with 0 == 0.
    return fallen == gl.bs().btl_ply_max - 1;
  };
  switch (kind) {
    case 0: return !event;
    // The 64-bit product cannot overflow here, and the division rounds down: 33 percent of 250 HP
    // is 8250 / 100 = 82, so 83 HP does not qualify yet.
    case 1: return hp <= j * hp_max / 100;
    // The j > 0 test must come first, since a zero parameter would otherwise divide by zero. With
    // j = 3 it holds on turns 3, 6, 9, and also on turn 0.
    case 2: return j > 0 && turn % j == 0 && (!event || own);
    case 4: return !event && b.living_chr_get(gl, 1) <= j;
    case 5: return !event && kind_alive(at(gl.bs().btl_emy_no, m), true) >= j;
    // Parameter 4 asks for the whole party to be down; with any other value one fallen member is
    // enough.
    case 6: return event && (j == 4 ? gl.bs().btl_ply_death == gl.bs().btl_ply_max : gl.bs().btl_ply_death >= 1);
    case 7: return event && all_but_fallen();
    case 8:
      if (!event) return false;
      for (int s = 0; s < gl.bs().btl_ply_max; ++s)
        if (bslot::chr_of(gl, s) == j) return true;
      return false;
    case 9: return (!event || own) && hp <= j * hp_max / 100;
    case 10: return event && own && all_but_fallen();
    case 11: return turn == j && (!event || own);
    // Looks for monsters whose death turn is at least j and keeps the last one. In the action
    // choice it also writes that slot to Attack_Target, which emy_skill later starts from, so this
    // condition must not be evaluated just to peek.
    case 12: {
      if (event && !own) return false;
      int last = -1;
      for (int k = 0; k < kMonsterSlots && gl.bs().btl_ply_max + k < mend; ++k)
        if (at(gl.bs().btl_chr_death_turn, k) >= j) last = gl.bs().btl_ply_max + k;
      if (last < 0) return false;
      if (!event) gl.bs().Attack_Target = static_cast<int16_t>(last);
      return true;
    }
    case 13: {
      if (!event || !own) return false;
      int n = 0;
      for (int s = 0; s < gl.bs().btl_ply_max; ++s)
        if (alive(gl, s) && (at(gl.bs().btl_chr_flg, s) & bcf::kReflectMagic) != 0) ++n;
      return n >= j;
    }
    case 15: return !event && b.living_chr_get(gl, 1) >= j;
    case 16: return kind_alive(j, true) >= 1;
    case 17: return event && own && b.living_chr_get(gl, 1) <= j;
    case 18: return (!event || own) && at(gl.bs().skl_count, p) == j;
    // Kinds 3 and 14 and the end marker -1 land here and do not hold.
    default: return false;
  }
}

// Finds the first due event and packs it as entry << 8 | monster: entry 2 of monster 1 gives
// 0x201. When nothing is due, the low byte holds the clamped emy_max instead, one past the last
// valid index, and callers compare against that. Mode -1 scans all monsters, another value just
// that one.
int Battle::emy_think_chk(GameLib& gl, int ply_max, int emy_max, int mode, int actor) {
  int last = 0;
  for (int i = 0; i < emy_max && i < kMonsterSlots; ++i) {
    if (mode != -1 && i != mode) continue;
    const int p = ply_max + i;
    if (!bslot::ok(p) || at(gl.bs().btl_chr_hp, p) < 1 || (at(gl.bs().btl_chr_flg, p) & kStored) != 0) continue;
    const auto row = BD::mon_thk_row(at(gl.bs().btl_mst_thk, i));
    for (int j = 0; j < kEntries && 6 * j + 1 < static_cast<int>(row.size()); ++j) {
      const int kind = row_at(row, 6 * j + 1);
      if (kind == -1) break;
      last = j;
      // An event already marked by emy_event_chk is spent and does not fire again.
      if (at(at(gl.bs().btl_mon_ev_chk, i), j)) continue;
      if (kind == 0 || kind > 18 || !thk_cond(gl, i, kind, row_at(row, 6 * j + 2), true, actor)) continue;
      // Column 3 separates the two uses of a row: values up to 100 are action rows for
      // think_entry, larger ones are event codes handled by emy_event_chk.
      if (row_at(row, 6 * j + 3) <= 100) continue;
      return j << 8 | i;
    }
  }
  return last << 8 | std::clamp(emy_max, 0, 0xFF);
}

// Runs one event found by the scan. ev_no is the column of the entry's kind, so 13 means entry 2,
// with its code in column 15 and its parameter in column 17. While btlaniTime is above 0 it leaves
// in kEventRun without marking anything; a later call at 0 finishes the event and returns to
// kEventCheck. Mode 1 is the preview, which shows no speech and stores no forced skill.
void Battle::emy_event_chk(GameLib& gl, int ev_chr, int ev_no, int mode) {
  if (ev_chr < 0 || ev_chr >= kMonsterSlots || ev_no < 1) return;
  const auto row = BD::mon_thk_row(at(gl.bs().btl_mst_thk, ev_chr));
  const int code = row_at(row, ev_no + 2), evparam = row_at(row, ev_no + 4), j = ev_no / 6;
  const int a = gl.bs().btl_act_que_tbl[0];
  if (j >= kEntries || !bslot::ok(a)) return;
  auto mark = [&](int k) {
    at(at(gl.bs().btl_mon_ev_chk, k), j) = true;
    at(at(gl.bs().btl_mon_ev_cnt, k), j) = static_cast<int8_t>(at(at(gl.bs().btl_mon_ev_cnt, k), j) + 1);
  };
  gl.bs().btl_pha = bpha::kEventRun;
  switch (code) {
    case 102:
    case 109:
    case 111:
      // startbtlaniTime keeps repeated calls from restarting the speech and its timers: the first
      // call sets it to 40, and later ones skip this block while it is nonzero.
      if (mode == 0 && gl.bs().startbtlaniTime == 0) {
        gl.bs().btlaniTime = gl.bs().moji_time = gl.bs().startbtlaniTime = 40;
        gl.bs().Attack_Target = -1;
        gl.bs().speak_tbl_idx = static_cast<int16_t>(evparam);
        gl.bs().btl_moji_flg |= mojf::kMonsterSpeech;
        gl.bs().kaiwa_flg = true;
        if (gl.bs().btl_esc_flg) {
          btl_msg_set(gl, evparam, 15);
          gl.bs().btlaniTime = 15;
          gl.bs().moji_time = 15;
        } else {
          btl_msg_set(gl, evparam, 40);
        }
      }
      break;
    case 103:
      // The flag is consumed by the next emy_action_chk, which turns it into a flight. The zero
      // time lets the event finish in this same call.
      gl.bs().btl_ranaway_flg = true;
      gl.bs().btlaniTime = 0;
      break;
    case 107: {
      // Forces a skill on the combatant at the head of the queue. The target starts as slot 0;
      // kinds 10 and 11 turn to the user, and effect 22 to the first fallen monster that is not
      // out of battle. A skill target of 2 overrides all of these with the user.
      int tag = 0;
      const int kind = skill_col(evparam, BD::SKL_KIND);
      if (kind == 10 || kind == 11) {
        tag = a;
        if (skill_col(evparam, BD::SKL_EFFECT1) == 22)
          for (int s = gl.bs().btl_ply_max; s < std::min(gl.bs().btl_chr_max, kCannonSlot); ++s)
            if (at(gl.bs().btl_chr_hp, s) <= 0 && (at(gl.bs().btl_chr_flg, s) & kOutOfBattle) == 0) {
              tag = s;
              break;
            }
      }
      if (skill_col(evparam, BD::SKL_TARGET) == 2) tag = a;
      at(gl.bs().btl_chr_skill, a) = static_cast<int16_t>(evparam);
      at(gl.bs().btl_chr_skill_tag, a) = static_cast<int8_t>(tag);
      if (mode == 0) {
        at(gl.bs().btl_chr_flg, a) |= kStored;
        gl.bs().btlaniTime = 0;
        gl.bs().dcounter_end_flg = gl.bs().dcounter_chk_flg = false;
        gl.bs().btl_pha = bpha::kTurnStart;
        // This branch returns early and skips the common ending, so it has to mark the event
        // itself.
        mark(ev_chr);
        // The combo counters restart when the action passes between party and monsters. The
        // comparison needs the previous actor, so it must stay ahead of the write to act_chr_idx.
        if ((a < gl.bs().btl_ply_max) != (gl.bs().act_chr_idx < gl.bs().btl_ply_max))
          gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;
        gl.bs().act_chr_idx = static_cast<int16_t>(a);
        return;
      }
      break;
    }
    case 112: at(gl.bs().btl_chr_flg2, a) |= bcf2::kTwoActions; break;
    default: break;
  }
  if (gl.bs().btlaniTime > 0) return;
  gl.bs().btl_pha = bpha::kEventCheck;
  if (code == 102 || code == 109 || code == 110 || code == 111) {
    gl.bs().kaiwa_flg = false;
    btl_msg_log_clear(gl);
    // A speech is spent for every slot with the same monster number: if one of three equal
    // monsters speaks, the other two do not repeat the line. Other events are marked for the one
    // monster alone.
    for (int k = 0; k < kMonsterSlots; ++k)
      if (at(gl.bs().btl_emy_no, k) == at(gl.bs().btl_emy_no, ev_chr)) mark(k);
  } else {
    mark(ev_chr);
  }
}

// ---- the action choice

int BattleEnemyAi::emy_mode_target(GameLib& gl, int m) {
  // Picks a party slot by the monster's targeting mode. Modes without a case, and searches that
  // find nobody, mostly end in a random slot, which may be a fallen member; the caller passes the
  // result through target_reset.
  Battle& b = g.battle;
  const int n = std::min<int>(gl.bs().btl_ply_max, kMonsterSlots);
  // An empty party gives slot 0 instead of a division by zero.
  auto random = [&]() { return n > 0 ? static_cast<int>(b.think_rnd(gl) % n) : 0; };
  const int mode = at(gl.bs().btl_mst_tag_thk, m);
  auto lowest = [&](auto key) {
    int best = -1;
    int64_t best_v = 0;
    for (int s = 0; s < n; ++s) {
      if (!alive(gl, s)) continue;
      const int64_t v = key(s);
      // The strict comparison leaves ties with the lower slot. In mode 1 the percentages are whole
      // numbers, so 50 of 120 HP and 41 of 100 both count as 41 and the earlier slot wins.
      if (best < 0 || v < best_v) best = s, best_v = v;
    }
    return best < 0 ? random() : best;
  };
  // Walks the action queue in order, so it returns the living party member due to act soonest;
  // with preparing set, only one that already has a stored skill.
  auto in_queue = [&](bool preparing) {
    for (int k = 0; k < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++k) {
      const int s = gl.bs().btl_act_que_tbl[static_cast<size_t>(k)];
      if (s >= 0 && s < n && alive(gl, s) && (!preparing || (at(gl.bs().btl_chr_flg, s) & kStored) != 0)) return s;
    }
    return -1;
  };
  switch (mode) {
    case 1:
      return lowest([&](int s) {
        const int64_t max = std::max<int64_t>(at(gl.bs().btl_chr_hp_max, s), 1);
        return static_cast<int64_t>(at(gl.bs().btl_chr_hp, s)) * 100 / max;
      });
    case 2: return lowest([&](int s) { return static_cast<int64_t>(at(gl.bs().btl_chr_def, s)); });
    case 3: {
      const int s = in_queue(true);
      return s >= 0 ? s : random();
    }
    case 4: {
      const int s = in_queue(false);
      return s >= 0 ? s : random();
    }
    case 6: {
      bool any = false;
      for (int s = 0; s < n; ++s) any = any || (alive(gl, s) && at(gl.bs().btl_chr_pos, s) == 0);
      // This exit is what lets the endless loop below finish: it needs at least one living member
      // at position 0 who can win a roll.
      if (!any) return b.target_reset(gl, 0, 0);
      // Each candidate gets a 50 in 100 roll in slot order, round after round, so earlier slots
      // are favoured: with two candidates and even rolls the first is taken about two times in
      // three.
      for (;;)
        for (int s = 0; s < n; ++s)
          if (alive(gl, s) && at(gl.bs().btl_chr_pos, s) == 0 && b.think_rnd(gl) % 100 < 50) return s;
    }
    case 7: return 0;
    case 8: {
      int back[kMonsterSlots], k = 0;
      for (int s = 0; s < n; ++s)
        if (alive(gl, s) && (at(gl.bs().btl_chr_pos, s) == 1 || at(gl.bs().btl_chr_pos, s) == 2)) back[k++] = s;
      return k == 0 ? b.target_reset(gl, 0, 0) : back[b.think_rnd(gl) % k];
    }
    default:
      // Modes from 10 up name a character: 13 seeks character 3, and a random slot is taken if
      // that character is not in the party.
      if (mode >= 10) {
        for (int s = 0; s < n; ++s)
          if (bslot::chr_of(gl, s) == mode - 10) return s;
      }
      return random();
  }
}

int BattleEnemyAi::think_entry(GameLib& gl, int m, int a) {
  // Entries are tried in table order and the first fit wins, so their order in the row is their
  // priority.
  const auto row = BD::mon_thk_row(at(gl.bs().btl_mst_thk, m));
  const auto weakened = [&]() {
    return at(gl.bs().btl_chr_add_agl, a) < 0 || at(gl.bs().btl_chr_add_str, a) < 0 || at(gl.bs().btl_chr_add_def, a) < 0 ||
           at(gl.bs().btl_chr_add_mnd, a) < 0 || (at(gl.bs().btl_chr_stat, a) & (bst::kAilments & ~bst::kLazy)) != 0;
  };
  for (int G = 0; G < kEntries && 6 * G + 1 < static_cast<int>(row.size()); ++G) {
    const int kind = row_at(row, 6 * G + 1), limit = row_at(row, 6 * G + 6);
    auto& count = at(at(gl.bs().btl_mon_ev_cnt, m), G);
    if ((limit > 0 && count >= limit) || kind > 18) continue;
    if (!thk_cond(gl, m, kind, row_at(row, 6 * G + 2), false, a)) continue;
    // A 1 in column 4 restricts the entry to a monster that is itself weakened, by a lowered
    // attribute or by an ailment other than kLazy.
    if (row_at(row, 6 * G + 4) == 1 && !weakened()) continue;
    if (row_at(row, 6 * G + 3) > 100) continue;
    // Counted only after all tests have passed, so a rejected entry does not use up its limit. The
    // counter is the one emy_event_chk raises for events.
    if (limit > 0) count = static_cast<int8_t>(count + 1);
    return G;
  }
  return 0;  // no fitting entry: the first one, whatever its condition
}

int BattleEnemyAi::emy_act_code(GameLib& gl, int act_row) {
  // The row is a list of percent and code pairs, and each pair gets its own roll, so the
  // percentages do not add up. For 30 → 0, 50 → 3 the first pair hits in 30 of 100 cases and the
  // second in half of the other 70, or 35; the remaining 35 fall back to code 0. An empty row also
  // gives 0, a normal attack.
  const auto acts = BD::mon_act_row(act_row);
  for (size_t k = 0; k + 1 < acts.size(); k += 2)
    if (g.battle.think_rnd(gl) % 100 < acts[k]) return acts[k + 1];
  return acts.size() >= 2 ? acts[1] : 0;  // no roll taken: the first pair
}

int BattleEnemyAi::random_skill_slot(int r, int n) {
  // For r from 0 to 9 and five skills, slots 1 and 2 get two values each, slots 3 and 4 one each
  // and slot 0 the remaining four. The share of a missing slot goes to slot 0: with two skills it
  // holds eight of ten.
  if ((r == 0 || r == 1) && n >= 2) return 1;
  if ((r == 2 || r == 3) && n >= 3) return 2;
  if (r == 4 && n >= 4) return 3;
  if (r == 5 && n >= 5) return 4;
  return 0;
}

void BattleEnemyAi::emy_action_chk(GameLib& gl, int act_idx, int mode) {
  (void)act_idx;
  Battle& b = g.battle;
  // The actor is the head of the queue, not act_idx, which is why the preview puts its monster
  // there first. Mode 1 makes the same choice but skips messages, animation and effects.
  const int a = gl.bs().btl_act_que_tbl[0];
  const int m = a - gl.bs().btl_ply_max;
  if (!bslot::ok(a) || m < 0 || m >= kMonsterSlots) {
    plat::log_warn("emy_action_chk: the head of the queue is no monster: " + std::to_string(a));
    return;
  }
  // 1.
  gl.bs().btlaniTime = 0;
  gl.bs().btl_pha = bpha::kAction;
  at(gl.bs().btl_chr_flg, a) &= kKeepFlags;
  gl.sftKeyChg = 0;
  if (gl.c_menu_return[1] == 6) gl.sftKeyChg2 = 0;
  // 2.-4. the target
  int d = 0;
  // While slot 0 is alive it is picked outright on 5 of 100 rolls. The roll is not drawn when slot
  // 0 is down, so the number of rolls used depends on the battle state.
  if (alive(gl, 0)) d = b.think_rnd(gl) % 100 < 5 ? 0 : emy_mode_target(gl, m);
  else d = emy_mode_target(gl, m);
  gl.bs().Attack_Target = static_cast<int16_t>(d);
  // Later sources win: a target lock replaces the chosen slot, and a scripted target replaces
  // both. The scripted one is cleared on use and so applies to a single action.
  if (at(gl.bs().tag_lock_idx, m) != -1) d = at(gl.bs().tag_lock_idx, m);
  if (gl.ss().btl_eve_target != -1) {
    d = gl.ss().btl_eve_target;
    gl.ss().btl_eve_target = -1;
  }
  d = b.target_reset(gl, d, 0);
  gl.bs().Attack_Target = static_cast<int16_t>(d);
  at(gl.bs().btl_chr_skill_tag, a) = static_cast<int8_t>(d);
  // 5.-6. the behaviour entry and its action
  const auto row = BD::mon_thk_row(at(gl.bs().btl_mst_thk, m));
  // Must follow the write of Attack_Target, because a kind 12 entry may replace that target while
  // it is being tested.
  const int G = think_entry(gl, m, a);
  const int code = emy_act_code(gl, row_at(row, 6 * G + 3));
  // 7.-9.
  const bool can_flee = gl.bs().btl_esc_flg && !gl.bs().non_escape_flg;
  // Code 1 flees, or attacks when flight is barred; code 0 attacks; any other code goes to
  // emy_skill, which picks the slot from it.
  gl.bs().btl_effect = code == 1 ? (can_flee ? bcom::kPlayFlight : bcom::kPlayMonsterAttack)
                  : code == 0 ? bcom::kPlayMonsterAttack
                              : bcom::kPlaySkill;
  // Rolls 0 to 59 pass, so a monster with this flag flees in 60 of 100 cases whatever its entry
  // chose.
  if ((at(gl.bs().btl_chr_flg2, a) & kFleeing) != 0 && b.think_rnd(gl) % 100 <= 59 && gl.bs().btl_esc_flg)
    gl.bs().btl_effect = bcom::kPlayFlight;
  if (gl.bs().btl_ranaway_flg) {
    gl.bs().btl_effect = bcom::kPlayFlight;
    gl.bs().btl_ranaway_flg = false;
  }
  // Tested before the chosen effect, so it overrides even a forced flight; emy_normal_attack then
  // sets btl_effect anew.
  if ((at(gl.bs().btl_chr_flg2, a) & kNoFreeWill) != 0) emy_normal_attack(gl, a, m, false, mode);
  else if (gl.bs().btl_effect == bcom::kPlayFlight) emy_flight(gl, a, mode);
  else if (gl.bs().btl_effect == bcom::kPlaySkill) emy_skill(gl, a, m, code, mode);
  else emy_normal_attack(gl, a, m, false, mode);
}

void BattleEnemyAi::emy_flight(GameLib& gl, int a, int mode) {
  Battle& b = g.battle;
  gl.bs().btlaniTime = 20;
  gl.bs().Attack_Target = 0;
  gl.bs().btlemyTime = 0;
  // The preview stops here: the values set above are among those it restores, while the message
  // and the turned model are not.
  if (mode == 1) return;
  const int m = a - gl.bs().btl_ply_max;
  const std::string& name = at(gl.bs().btl_mon_name, m);
  if (g.japan) b.btl_msg_log_set(gl, name + "は", "逃げ出した", 30);
  else b.btl_msg_log_set(gl, name, " retreated.", 30);
  // The direction value guards the mirroring, so a model that already faces away is not flipped
  // back.
  if (at(gl.bs().btl_chr_vector, a) == 0) {
    at(gl.bs().btl_chr_vector, a) = 1;
    const auto& sc = at(gl.bs().btl_chr_scale, a);
    g.render.M_postScale(m + 9, -sc[0], sc[1], sc[2]);
  }
}

void BattleEnemyAi::emy_skill(GameLib& gl, int a, int m, int code, int mode) {
  Battle& b = g.battle;
  // Picks a skill, checks that it can be paid for, finds its target and stores both. Whenever one
  // of these steps fails, the monster makes a normal attack instead.
  const int set = at(gl.bs().monster_dat_tbl, m)[kSkillSetCol];
  if (set == 0) return emy_normal_attack(gl, a, m, false, mode);
  // 2. the usable list
  gl.have_item_list_max = 0;
  // The list is packed, so later picks count usable skills and not table slots: with the second of
  // three slots empty, the third skill sits at list slot 1.
  for (int k = 0; k < 5; ++k) {
    const int s = at(at(gl.bs().btl_emy_skill, m), k);
    if (s == kNoSkill || skill_col(s, BD::SKL_KIND) > 11) continue;
    at(gl.have_item_list, gl.have_item_list_max++) = static_cast<int16_t>(s);
  }
  const int n = gl.have_item_list_max;
  if (n == 0) return emy_normal_attack(gl, a, m, false, mode);
  // A slot past a short list takes slot 0.
  auto pick = [&](int slot) { return at(gl.have_item_list, slot >= 0 && slot < n ? slot : 0); };
  int skill = 0;
  // Code 10 spans two actions: it uses list slot 3 now and sets this flag, which makes the next
  // skill action take slot 4 without a roll.
  if (at(gl.bs().skill_fore_use_flg, m) != 0) {
    skill = pick(4);
    at(gl.bs().skill_fore_use_flg, m) = 0;
  } else {
    int slot = random_skill_slot(b.think_rnd(gl) % 10, n);
    const auto* names = BD::monster_skill_set(set);
    if (names != nullptr && (*names)[static_cast<size_t>(slot)] >= static_cast<int>(BD::skill_name_tbl.size())) slot = 0;
    skill = pick(slot);
    if (code == 10) {
      skill = pick(3);
      at(gl.bs().skill_fore_use_flg, m) = 1;
    } else if (code == 8 || code == 9) {
      // Steps through the list across actions. Code 8 cycles through slots 0 to 4 and code 9
      // through 0 to 3: after slot 3 the counter reaches 4 and returns to 0. In a shorter list the
      // surplus steps use slot 0.
      auto& turn = at(gl.bs().btl_mst_skl_tbl_no, m);
      skill = pick(turn);
      turn = static_cast<int8_t>(turn + 1);
      if ((code == 8 && turn > 4) || (code == 9 && turn >= 4)) turn = 0;
    } else if (code >= 3 && code <= 7) {
      // Codes 3 to 7 name list slots 0 to 4 directly. A code with no branch here, such as 2, keeps
      // the rolled slot.
      skill = pick(code - 3);
    }
  }
  // 5.-6.
  at(gl.bs().btl_chr_skill, a) = static_cast<int16_t>(skill);
  gl.bs().btl_com_dat = static_cast<int16_t>(b.btl_com_dat_get(skill));
  const int32_t f2 = at(gl.bs().btl_chr_flg2, a);
  // Magic needs the full cost, an art only a tenth of it: at cost 250 an art is allowed from 25
  // points.
  const int en = g.party.get_btl_chr_sp_write(gl, a), cost = skill_col(skill, BD::SKL_COST);
  if ((gl.bs().btl_com_dat == bcom::kArt && (f2 & kNoArts) != 0) || (f2 & bcf2::kMini) != 0 ||
      (gl.bs().btl_com_dat == bcom::kMagic && en < cost) || (gl.bs().btl_com_dat == bcom::kArt && en < cost / 10))
    return emy_normal_attack(gl, a, m, false, mode);
  // 7. the target by the skill's kind
  Fallback fb = Fallback::kNone;
  // From here fb records whether a usable target was found. kKeep leads to a normal attack on the
  // current target; kRetarget lets that attack choose anew if the target is on the monster side.
  int target = gl.bs().Attack_Target;
  const int kind = skill_col(skill, BD::SKL_KIND), effect = skill_col(skill, BD::SKL_EFFECT1);
  const int mons_end = std::min(gl.bs().btl_chr_max, kCannonSlot);
  if (kind == 11) {
    if (skill_col(skill, BD::SKL_TARGET) == 2) {
      target = a;
    } else if (skill_col(skill, BD::SKL_PARAM1) == -6) {
      // Needs another living monster. The fallback is set first and withdrawn only if the search
      // finds one, a pattern the searches below share.
      fb = Fallback::kKeep;
      for (int s = gl.bs().btl_ply_max; s < mons_end; ++s)
        if (s != a && alive(gl, s)) {
          target = s, fb = Fallback::kNone;
          break;
        }
    } else if (skill_col(skill, BD::SKL_PARAM1) == -2) {
      target = a;
    } else if (effect == 22) {
      if (alive(gl, target) || (bslot::ok(target) && (at(gl.bs().btl_chr_flg, target) & kOutOfBattle) != 0)) {
        fb = Fallback::kRetarget;
        for (int s = gl.bs().btl_ply_max; s < mons_end; ++s)
          if (at(gl.bs().btl_chr_hp, s) <= 0 && (at(gl.bs().btl_chr_flg, s) & kOutOfBattle) == 0) {
            target = s, fb = Fallback::kNone;
            break;
          }
      }
    } else if (effect == 45) {
      if (gl.bs().btl_mst_max <= 3) target = a;
      else fb = Fallback::kRetarget;
    } else if (effect == 47) {
      target = a;
    } else {
      // The lower bound of 1 keeps the modulo valid when btl_emy_max is 0.
      const int emy = std::max<int>(gl.bs().btl_emy_max, 1);
      target = b.target_reset(gl, gl.bs().btl_ply_max + b.think_rnd(gl) % emy, 1);
    }
  } else if (kind == 10) {
    // Takes the first living monster below full HP; if none is hurt, the turn becomes a normal
    // attack.
    fb = Fallback::kRetarget;
    for (int s = gl.bs().btl_ply_max; s < mons_end; ++s)
      if (at(gl.bs().btl_chr_hp, s) > 0 && at(gl.bs().btl_chr_hp, s) < at(gl.bs().btl_chr_hp_max, s)) {
        target = s, fb = Fallback::kNone;
        break;
      }
  }
  // 8. a status the target already has
  if (effect >= 0 && effect <= 3 && bslot::ok(target) && (at(gl.bs().btl_chr_stat, target) & (1 << effect)) != 0)
    fb = Fallback::kRetarget;
  // Effects 0 to 3 correspond to status bits 1 << effect, so effect 2 tests 0x4; a target that
  // already has the status sends the monster to a normal attack.
  if (fb != Fallback::kNone) return emy_normal_attack(gl, a, m, fb == Fallback::kRetarget, mode);
  // 9. skills that seek a party member with a strengthening
  if ((effect == 159 || effect == 41) && gl.bs().btl_ply_max > 0) {
    const int start = target >= 0 && target < gl.bs().btl_ply_max ? target : 0;
    for (int k = 0; k < gl.bs().btl_ply_max; ++k) {
      // Starts at the current target and wraps round: with four members and target 2 the order is
      // 2, 3, 0, 1. If nobody has a kRaised status, the target stays as it was.
      const int s = (start + k) % gl.bs().btl_ply_max;
      if ((at(gl.bs().btl_chr_stat, s) & bst::kRaised) != 0) {
        target = s;
        break;
      }
    }
  }
  // 10. store
  gl.bs().Attack_Target = static_cast<int16_t>(target);
  at(gl.bs().btl_chr_skill_tag, a) = static_cast<int8_t>(target);
  at(gl.bs().btl_chr_flg, a) |= kStored;
  gl.have_item_list_max = 0;
  b.btl_target_reset(gl);
  b.skl_target_set_sub(gl, target, skill_col(skill, BD::SKL_TARGET), 0);
  // 11. the preparation
  if (mode == 1) return;
  // A preparation value of 10 ends the action at once, without the announcement and the waiting
  // effect.
  if (skill_col(skill, BD::SKL_PREP) == 10) {
    gl.bs().btl_pha = bpha::kActionEnd;
    return;
  }
  gl.bs().btl_effect = bcom::kPlaySpeech;
  gl.bs().btlaniTime = 12;
  gl.bs().btl_moji_flg |= mojf::kNamedAction;
  gl.bs().moji_time = 11;
  b.btl_msg_log_set(gl, "", g.japan ? "発動準備開始…" : "Launch preparation started...", 20);
  b.skill_wait_efe_start(gl, a);
}

void BattleEnemyAi::emy_normal_attack(GameLib& gl, int a, int m, bool retarget, int mode) {
  Battle& b = g.battle;
  gl.bs().btl_effect = bcom::kPlayMonsterAttack;
  gl.bs().skillIdxSta = 0;
  gl.bs().btl_pha = bpha::kAction;
  at(gl.bs().btl_chr_flg, a) &= ~kStored;
  int target = gl.bs().Attack_Target;
  // A new target is sought only when the current one is on the monster side, so a failed support
  // skill does not turn into a blow against an ally. A lock still has the last word.
  if (retarget && target >= gl.bs().btl_ply_max) {
    target = b.target_reset(gl, 0, 1);
    if (at(gl.bs().tag_lock_idx, m) != -1) target = at(gl.bs().tag_lock_idx, m);
  }
  if ((at(gl.bs().btl_chr_stat, a) & bst::kConfusion) != 0) target = b.konran_skl_tag_chk(gl, a, target, 0);
  gl.bs().btl_com_dat = bcom::kAttack;
  if (mode != 1) b.btl_emy_animation_req(gl, m, 2, 0.05f, 2);
  target = b.btl_target_set_sub(gl, target, 0);
  gl.bs().Attack_Target = static_cast<int16_t>(target);
  // The hit check and the per-target flag below index by this slot, so an invalid one has to leave
  // here.
  if (!bslot::ok(target)) return;
  b.atk_hit_chk(gl, a, target, 0);
  if (mode == 1) return;
  at(gl.bs().nor_atk_hit_flg, target) = gl.bs().attack_hit_flg;
  // The effect request counts combatants from 1, with 0 for no target, hence the + 1.
  b.btl_nor_atk_efe_set(gl, a, target + 1, 0);
}

// ---- the preview

void BattleEnemyAi::pre_think_chk(GameLib& gl, int chr_idx) {
  Battle& b = g.battle;
  const int slot = chr_idx - gl.bs().btl_ply_max;
  if (!bslot::ok(chr_idx) || slot < 0 || slot >= kMonsterSlots) return;
  // 1. what the preview may touch
  const auto kept = std::make_tuple(
      gl.bs().btl_act_que_tbl[0], gl.bs().keep_ev_no, gl.bs().keep_ev_chr, gl.bs().btlaniTime, at(gl.bs().btl_chr_skill_tag, chr_idx),
      gl.bs().reflect_cnt, at(gl.bs().btl_mon_ev_cnt, slot), at(gl.bs().btl_mon_ev_chk, slot), at(gl.bs().skill_fore_use_flg, slot),
      at(gl.bs().btl_mst_skl_tbl_no, slot), gl.bs().btl_ref_draw_time, at(gl.bs().btl_chr_skill, chr_idx), gl.bs().Attack_Target,
      gl.bs().other_flg, gl.bs().tag_set_idx_max, gl.have_item_list_max, gl.ss().btl_eve_target, at(gl.bs().btl_chr_turn, chr_idx),
      gl.bs().btl_ranaway_flg, gl.bs().kaiwa_flg, gl.bs().attack_hit_flg, gl.bs().nor_atk_hit_flg, gl.bs().nor_atk_cri_flg,
      at(gl.bs().btl_chr_flg2, chr_idx), gl.sftKeyChg, gl.sftKeyChg2, gl.bs().btl_effect, gl.bs().btl_pha, gl.bs().skillIdxSta,
      gl.bs().btl_com_dat, at(gl.bs().btl_chr_flg, chr_idx), gl.bs().btlemyTime, gl.bs().moji_time);
  // From here the preview works on the live battle state. Whatever the calls below may change has
  // to be in kept and in the std::tie at the end, in the same order; two swapped fields of
  // compatible types would still compile and restore each other's values.
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(chr_idx);
  // 2.-3. the coming turn and a due event
  at(gl.bs().btl_chr_turn, chr_idx) = static_cast<int16_t>(at(gl.bs().btl_chr_turn, chr_idx) + 1);
  const int ev = b.emy_think_chk(gl, gl.bs().btl_ply_max, gl.bs().btl_emy_max, slot, chr_idx);
  if ((ev & 0xFF) != std::clamp<int>(gl.bs().btl_emy_max, 0, 0xFF)) {
    // The largest value is 6 * 19 + 1 = 115, which still fits in int8_t; a higher kEntries could
    // break that.
    gl.bs().keep_ev_no = static_cast<int8_t>(6 * (ev >> 8) + 1);
    gl.bs().keep_ev_chr = static_cast<int8_t>(ev & 0xFF);
    b.emy_event_chk(gl, gl.bs().keep_ev_chr, gl.bs().keep_ev_no, 1);
  }
  // 4. the choice, on the rules lane kept aside
  std::array<int64_t, 4> seed{};
  // The seed is recorded before the choice draws any roll, so the table holds the state this
  // preview started from.
  g.core.get_seed(gl, seed);
  at(gl.bs().emy_chk_think_srnd, slot) = seed;
  // Push and pop must stay paired around the choice, so that its rolls do not advance the sequence
  // used by the real battle.
  g.core.srnd_push(gl);
  emy_action_chk(gl, chr_idx, 1);
  g.core.srnd_pop(gl);
  // 5.-6. the preview tables
  at(at(gl.bs().emy_chk_think_target, slot), 0).fill(0);
  at(gl.bs().emy_chk_think_skill, slot)[0] = -1;
  // Must be read before the restore below, which puts the old Attack_Target back.
  const int target = gl.bs().Attack_Target;
  if (target >= 0 && target < gl.bs().btl_ply_max && target < kMonsterSlots) {
    at(at(at(gl.bs().emy_chk_think_target, slot), 0), target) = b.get_chk_think_target_cnt(gl, chr_idx, target);
    // Only magic is entered as a previewed skill; for arts and normal attacks the entry stays at
    // -1.
    if (gl.bs().btl_com_dat == bcom::kMagic) at(gl.bs().emy_chk_think_skill, slot)[0] = at(gl.bs().btl_chr_skill, chr_idx);
    b.skl_target_set_sub(gl, target, skill_col(at(gl.bs().btl_chr_skill, chr_idx), BD::SKL_TARGET), 2);
  } else if (target >= kMonsterSlots && target < gl.bs().btl_ply_max) {
    // Kept as a log line, never thrown out of the frame.
    plat::log_warn("app.btl_act_que_tbl[ 0 ]=" + std::to_string(chr_idx) + " app.btl_ply_max=" +
                   std::to_string(gl.bs().btl_ply_max) + " app.Attack_Target=" + std::to_string(target));
  }
  // 7. everything back
  std::tie(gl.bs().btl_act_que_tbl[0], gl.bs().keep_ev_no, gl.bs().keep_ev_chr, gl.bs().btlaniTime, at(gl.bs().btl_chr_skill_tag, chr_idx),
           gl.bs().reflect_cnt, at(gl.bs().btl_mon_ev_cnt, slot), at(gl.bs().btl_mon_ev_chk, slot), at(gl.bs().skill_fore_use_flg, slot),
           at(gl.bs().btl_mst_skl_tbl_no, slot), gl.bs().btl_ref_draw_time, at(gl.bs().btl_chr_skill, chr_idx), gl.bs().Attack_Target,
           gl.bs().other_flg, gl.bs().tag_set_idx_max, gl.have_item_list_max, gl.ss().btl_eve_target, at(gl.bs().btl_chr_turn, chr_idx),
           gl.bs().btl_ranaway_flg, gl.bs().kaiwa_flg, gl.bs().attack_hit_flg, gl.bs().nor_atk_hit_flg, gl.bs().nor_atk_cri_flg,
           at(gl.bs().btl_chr_flg2, chr_idx), gl.sftKeyChg, gl.sftKeyChg2, gl.bs().btl_effect, gl.bs().btl_pha, gl.bs().skillIdxSta,
           gl.bs().btl_com_dat, at(gl.bs().btl_chr_flg, chr_idx), gl.bs().btlemyTime, gl.bs().moji_time) = kept;
  // Runs after the restore, so it works on the real values and not on those of the preview.
  b.btl_target_reset(gl);
}

int BattleEnemyAi::living_emy_chk(GameLib& gl, int emy_no) {
  // Tests btl_chr_hp_write, not the btl_chr_hp used by the choice above, and stops at the first
  // living match.
  for (int k = 0; k < gl.bs().btl_chr_max - gl.bs().btl_ply_max && k < kMonsterSlots; ++k)
    if (at(gl.bs().btl_emy_no, k) == emy_no && at(gl.bs().btl_chr_hp_write, gl.bs().btl_ply_max + k) >= 1) return 1;
  return 0;
}
