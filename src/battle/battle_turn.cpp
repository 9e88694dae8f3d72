// Turn start: phases 0, 1, 29, 30 and 26.
#include "battle/battle_turn.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using bslot::chr_of;

using BD = BattleDataTables;
// These are the four reasons turn_lost can record in btl_moji_flg: 0x10 for paralysis, 0x80000 for
// sleep, 0x4000000 for mud and 0x1000 for confusion. A new reason needs its bit here too, or
// turn_lost would leave it set when a later reason replaces it.
constexpr int32_t kCannotActBits = 0x10 | 0x80000 | 0x4000000 | 0x1000;

}  // namespace

// Slots below btl_ply_max are party members and the rest are monsters, so with btl_ply_max at 4,
// actor 5 is monster 1. A monster index out of range gives an empty name.
std::string BattleTurn::actor_name(GameLib& gl, int actor) {
  if (actor < gl.bs().btl_ply_max) return g.menu.get_chr_name(gl, chr_of(gl, actor));
  const int m = actor - gl.bs().btl_ply_max;
  return m >= 0 && m < kMonsterSlots ? at(gl.bs().btl_mon_name, m) : std::string();
}

void BattleTurn::btl_start_pha(GameLib& gl) {
  gl.bs().btl_pha = bpha::kTime;
  gl.bs().ret_btl_pha_idx = 0;
  g.menu.sel_ctrl_sub_init(gl, 0, gl.ss().selBtl, 4, 1, 1);
  gl.bs().btlaniTime = 0;
  gl.bs().get_exp_late = gl.bs().get_gold_late = gl.bs().get_exp_late2 = gl.bs().get_gold_late2 = 1;
  gl.bs().tag_set_idx_max = 0;
  gl.bs().btl_moji_flg = 0;
  gl.bs().btl_com_dat = 0;
  gl.bs().dam_req_idx_max_kp = gl.bs().dam_req_idx_max;  // the set-up's rows wait for the first turn
  gl.bs().dam_req_idx_max = 0;
  gl.bs().kakure_end_flg = false;
  // With btl_esc_flg set, each entry gets a random 0, 1 or 2.
  if (gl.bs().btl_esc_flg)
    for (auto& v : gl.bs().btl_mst_skl_tbl_no) v = static_cast<int8_t>(g.core.srnd(gl) % 3);
  gl.bs().ply_stat_draw_flg = 1;
}

// Holds the battle until an actor is ready and no message, move or kakure_end_flg stands in the
// way, then runs the event check within the same call. Every path through the large block returns,
// so the tail runs just when that block was not entered.
void BattleTurn::btl_time_pha(GameLib& gl) {
  Battle& b = g.battle;
  // Clearing act_chr_flg makes the next condition fail, so control reaches the tail, where
  // taihou_action_set is called.
  if (!gl.bs().btl_auto_flg && gl.bs().taihou_action_flg != 0 && gl.bs().act_chr_flg != 0) gl.bs().act_chr_flg = 0;  // the shot goes first
  if (gl.bs().act_chr_flg != 0 && !gl.bs().kakure_end_flg && gl.bs().moji_time == 0 && !gl.bs().chr_move_flg) {
    // While the two offsets differ nothing below moves, not even the btl_start_mov_wait countdown.
    if (g.shared_data.btl_scr_ofs_x != g.shared_data.btl_scr_ofs_x_sub) return;
    if (gl.bs().btl_start_mov) {
      if (gl.bs().btl_start_mov_wait > 0) {
        --gl.bs().btl_start_mov_wait;
        return;
      }
      gl.bs().btl_start_mov_time = 0;
      gl.bs().btl_start_mov = false;
      b.btl_start_cam_keep(gl);
    }
    // The phase is set before the check runs because btl_event_chk_pha can return early without
    // choosing one; the battle then stays in kEventCheck.
    gl.bs().btl_pha = bpha::kEventCheck;
    b.btl_data_ini(gl);
    // Brings back the request count that btl_start_pha parked. Zeroing the parked copy makes this
    // happen once, and a parked zero leaves the live count alone.
    if (gl.bs().dam_req_idx_max_kp != 0) {
      gl.bs().dam_req_idx_max = gl.bs().dam_req_idx_max_kp;
      gl.bs().dam_req_idx_max_kp = 0;
    }
    b.chr_ani_chg_chk(gl);
    btl_event_chk_pha(gl);
    return;
  }
  if (!gl.bs().btl_in_boss_voi_flg && gl.bs().btl_start_mov_wait > 0) --gl.bs().btl_start_mov_wait;
  // Outside auto mode the request is handed on; in auto mode it is dropped without an action.
  if (gl.bs().taihou_action_flg != 0) {
    if (!gl.bs().btl_auto_flg) b.taihou_action_set(gl, 0);
    else gl.bs().taihou_action_flg = 0;
  }
}

// Asks the monsters' think for an event. If there is one it is stored in keep_ev_chr and
// keep_ev_no and run at once; if not, the phase moves on to the turn start. A nonzero chart check
// returns first and leaves the phase as it was.
void BattleTurn::btl_event_chk_pha(GameLib& gl) {
  Battle& b = g.battle;
  if ((gl.bs().emy_heni_flg && b.btl_chart_draw_chk(gl, 3) != 0) ||
      (training_no(gl.scr_hensu[hensu::kMessageGameParam]) && b.btl_chart_draw_chk(gl, 5) != 0))
    return;
  gl.bs().startbtlaniTime = 0;
  gl.bs().btl_effect = 0;
  const int ev = b.emy_think_chk(gl, gl.bs().btl_ply_max, gl.bs().btl_emy_max, -1, gl.bs().btl_act_que_tbl[0]);
  // The result packs the event in the second byte and the monster in the low byte: 0x0203 is event
  // 2 of monster 3. A low byte at or above btl_emy_max means that no event is due.
  const int e = (ev >> 8) & 0xFF, m = ev & 0xFF;
  if (m >= gl.bs().btl_emy_max) {
    // dcounter_chk_flg is what stops btl_turn_start_body from running the fainting counter again,
    // so clearing it here allows that check for the coming turn.
    gl.bs().dcounter_end_flg = gl.bs().dcounter_chk_flg = false;
    gl.bs().btl_pha = gl.bs().btl_ply_death == gl.bs().btl_ply_max ? bpha::kActionEnd : bpha::kTurnStart;
    return;
  }
  gl.bs().keep_ev_chr = static_cast<int8_t>(m);
  // Each event owns six numbers, and the run starts at the second: event 2 gives 13.
  // btl_event_run_pha divides by 6 to get the event back, so both places must use the same factor.
  // The int8_t holds the number up to event 21, which gives 127.
  gl.bs().keep_ev_no = static_cast<int8_t>(6 * e + 1);
  btl_event_run_pha(gl);
}

void BattleTurn::btl_event_run_pha(GameLib& gl) {
  Battle& b = g.battle;
  b.emy_event_chk(gl, gl.bs().keep_ev_chr, gl.bs().keep_ev_no, 0);
  // A forced skill has counted its event already and handed the turn on
  // (phase 26): it is neither counted again nor sent back to the think.
  if (gl.bs().btl_pha == bpha::kTurnStart) {
    btl_turn_start_body(gl);
    return;
  }
  // The event is counted and the check reopened just when btlaniTime is 0. Until then phase and
  // counts stay untouched, so the event remains the current one.
  if (gl.bs().btlaniTime == 0) {
    gl.bs().btl_pha = bpha::kEventCheck;
    // Integer division finds the event from any of its six numbers: 12 to 17 all give 2.
    const int m = gl.bs().keep_ev_chr, k = gl.bs().keep_ev_no / 6;
    if (m >= 0 && m < kMonsterSlots && k >= 0 && k < 20) {
      at(at(gl.bs().btl_mon_ev_chk, m), k) = true;
      at(at(gl.bs().btl_mon_ev_cnt, m), k) = static_cast<int8_t>(at(at(gl.bs().btl_mon_ev_cnt, m), k) + 1);
    }
  }
}

// Tells the recovery and damage steps whether to hold the turn, either for a live effect or for
// damage numbers still being drawn. The cap ends both kinds of wait.
bool BattleTurn::turn_start_waits(GameLib& gl) {
  const int e = gl.bs().battle_efe_idx;
  const bool effect = e >= 0 && e < BattleEffects::kSlots && at(g.shared_data.efe_buff_data_efe_no, e) != -1;
  if (effect || gl.bs().draw_dam_num_chk) {
    // A never-ending effect does not stall the turn: after a while its slot is freed.
    if (++gl.bs().efe_chk_cnt <= kEffectWaitCap) return true;
    gl.bs().battle_efe_idx = -1;
  }
  // Reset on each exit that does not wait, so the next wait gets the full allowance.
  gl.bs().efe_chk_cnt = 0;
  return false;
}

// Works in two passes joined by kTurnRecovery. The first requests the heals and raises, sets the
// flag and returns true to stop the turn there; later calls wait for the display, then clear the
// flag and return false so that the damage step follows in the same call.
bool BattleTurn::turn_start_recovery(GameLib& gl, int actor) {
  Battle& b = g.battle;
  if ((gl.bs().other_flg & othf::kTurnRecovery) != 0) {
    if (turn_start_waits(gl)) return true;
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kTurnRecovery);
    b.btl_act_end(gl, 1);
    gl.bs().btl_pha = bpha::kTurnStart;
    return false;
  }
  // kTurnDamage means the damage pass is already under way. Without this test, coming back to wait
  // for its numbers would grant the recovery again.
  if ((gl.bs().other_flg & othf::kTurnDamage) != 0 || (at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0) return false;
  auto E = [&](int code) { return soubi_kouka_chk(gl, actor, code); };
  const bool party = actor < gl.bs().btl_ply_max;
  const int c = chr_of(gl, actor);
  // Monsters and characters outside the table get -1, and for monsters w7 and w8 are -1 as well,
  // so the tests for values above 0 skip them.
  const int wep = party && c >= 0 && c < hensu::kWornWeaponChars ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] : -1;
  const int w7 = party ? g.party.get_wep_param_chk(gl, wep, 7) : -1, w8 = party ? g.party.get_wep_param_chk(gl, wep, 8) : -1;
  const int32_t f3 = at(gl.bs().btl_chr_flg3, actor);
  bool applies = (f3 & (bcf3::kRegenHp | bcf3::kRegenEn)) != 0 || w7 > 0 || w8 > 0;
  for (int code : {56, 100, 104, 106, 107, 110, 114}) applies = applies || E(code) != 0;
  if (!applies) return false;
  // Offset handed to each request, stepped after each so they follow one another: three heals use
  // 6, 16 and 26.
  int d = 6;
  bool any = false;
  auto mark = [&](int amount) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kTurnRecovery);
    gl.bs().btl_damage_point = amount;
    any = true;
  };
  auto heal = [&](int amount, int kind) {
    b.dam_draw_req(gl, actor, amount, kind, 14, d);
    mark(amount);
    d += 10;
  };
  const int hp_max = at(gl.bs().btl_chr_hp_max, actor), en_max = at(gl.bs().btl_chr_sp_max, actor);
  // A zero from stat_counter_reset means the state still holds, so the heal is given; a nonzero
  // result gives none. The heal is a twentieth of the maximum: 640 gives 32.
  if ((f3 & bcf3::kRegenHp) != 0 && b.stat_counter_reset(gl, actor, 12, bcf3::kRegenHp, 3) == 0) heal(hp_max / 20, dkind::kHp);
  // Reads the live word instead of f3, so a change made by the counter call above is seen.
  if ((at(gl.bs().btl_chr_flg3, actor) & bcf3::kRegenEn) != 0 && b.stat_counter_reset(gl, actor, 39, 0x800, 3) == 0) heal(en_max / 20, dkind::kEn);
  // The product is widened to 64 bits before the division so a large maximum cannot overflow. A
  // maximum of 2500 with an effect of 8 heals 200.
  if (E(106) != 0) heal(static_cast<int>(int64_t{hp_max} * E(106) / 100), dkind::kHp);
  if (w7 > 0) heal(static_cast<int>(int64_t{hp_max} * w7 / 100), dkind::kHp);
  if (w8 > 0) heal(static_cast<int>(int64_t{en_max} * w8 / 100), dkind::kEn);
  auto raise = [&](int code, int mode, int step) {
    b.para_chg_dat_set(gl, actor, E(code), d, mode, 5, 8, mode + 11, 25, 1);
    mark(E(code));
    d += step;
  };
  // Code 56 raises two parameters, modes 1 and 0, with the same value; the second leaves a wider
  // gap of 20 before whatever follows.
  if (E(56) != 0) {
    raise(56, 1, 10);
    raise(56, 0, 20);
  }
  if (E(104) != 0) raise(104, 0, 10);
  if (E(107) != 0) raise(107, 1, 10);
  if (E(100) != 0) raise(100, 2, 10);
  if (E(110) != 0) raise(110, 3, 10);
  if (E(114) != 0) {
    // Picks one of the four modes at random, 0 to 3.
    raise(114, g.core.srnd(gl) % 4, 10);
    return true;
  }
  return any;
}

// Has the same two-pass form as the recovery, joined by kTurnDamage: request and return true, then
// wait, close the action and let the turn go on. The requests are poison, an ended damage count
// and fatigue, in that order.
bool BattleTurn::turn_start_damage(GameLib& gl, int actor) {
  Battle& b = g.battle;
  if ((gl.bs().other_flg & othf::kTurnDamage) != 0) {
    // Back in the phase after the start-of-turn damage was requested: it shows first.
    if (turn_start_waits(gl)) return true;
    b.btl_act_end(gl, 1);
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kTurnDamage);
    // HP is judged only after the numbers have been shown. An actor at 0 ends its action here, and
    // kActorFell records why.
    if (at(gl.bs().btl_chr_hp, actor) < 1) {
      gl.bs().btl_pha = bpha::kActionEnd;
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kActorFell);
      return true;
    }
    gl.bs().btl_pha = bpha::kTurnStart;
    return false;
  }
  const int32_t st = at(gl.bs().btl_chr_stat, actor);
  // A pending skill puts off an ended damage count too: dcounter_end_flg stays set and is dealt
  // with on a later entry.
  if (((st & (0x200 | 0x1000)) == 0 && !gl.bs().dcounter_end_flg) || (at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0) return false;
  const bool party = actor < gl.bs().btl_ply_max;
  const int hp_max = at(gl.bs().btl_chr_hp_max, actor);
  bool requested = false;
  int d = 0;
  if ((st & bst::kPoison) != 0) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kTurnDamage);
    // Poison hurts only if the counter call returned zero, the status bit is still set afterwards,
    // and at least 2 HP are left, so that 1 can remain.
    if (b.stat_counter_reset(gl, actor, 1, bst::kPoison, 0) == 0 && (at(gl.bs().btl_chr_stat, actor) & bst::kPoison) != 0 &&
        at(gl.bs().btl_chr_hp_write, actor) >= 2) {
      const int64_t pct = gl.bs().btl_esc_flg || party ? 20 : 5;
      // The test on the product caps the result at 9,999. At 20 percent, a maximum of 800 gives
      // 160, and one of 50,000 reaches the cap.
      int64_t dmg = int64_t{hp_max} * pct >= 1'000'000 ? 9'999 : int64_t{hp_max} * pct / 100;
      // Leaves at least 1 HP: a loss of 160 with 100 HP left becomes 99.
      dmg = std::max<int64_t>(std::min<int64_t>(dmg, at(gl.bs().btl_chr_hp_write, actor) - 1), 1);
      b.dam_draw_req(gl, actor, static_cast<int>(-dmg), dkind::kNoKill, 14, 13);
      requested = true;
      d = 10;
    }
  }
  if (gl.bs().dcounter_end_flg) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kTurnDamage);
    // A tenth of the maximum and at least 1, then cut to leave 1 HP; an actor at 1 HP gets a
    // request for 0.
    int dmg = hp_max < 10 ? 1 : hp_max / 10;
    dmg = std::min(dmg, at(gl.bs().btl_chr_hp_write, actor) - 1);
    b.dam_draw_req(gl, actor, -dmg, dkind::kNoKill, 14, 13 + d);
    requested = true;
    gl.bs().dcounter_end_flg = false;
    b.btl_msg_log_set(gl, g.japan ? "ダメージカウントが０になった…" : "Damage count has become 0...", "", 28);
    // Tells able_to_act to keep this message instead of clearing the log.
    gl.bs().stat_msg_set = true;
  }
  if ((st & bst::kFatigue) != 0) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kTurnDamage);
    if (b.stat_counter_reset(gl, actor, 6, bst::kFatigue, 0) == 0 && (at(gl.bs().btl_chr_stat, actor) & bst::kFatigue) != 0 &&
        b.get_btl_chr_sp(gl, actor) != 0) {
      const int64_t en_max = at(gl.bs().btl_chr_sp_max, actor);
      int64_t loss = 0;
      if (party) {
        const int64_t p = 15 * en_max;
        // The party loses 15 percent, between 1 and 999: a maximum of 400 loses 60, and from 6,667
        // the cap applies.
        loss = p >= 100'000 ? 999 : p < 100 ? 1 : p / 100;
      } else {
        const int32_t f2 = at(gl.bs().btl_chr_flg2, actor);
        const int size = at(gl.bs().btl_chr_size, actor);
        // The order matters: the 0x400000 bit gives 25 percent even at size 3. Without that bit,
        // size 3 and a maximum of 300 lose 99.
        const int64_t pc = !gl.bs().btl_esc_flg ? 10 : (size == 2 || (f2 & 0x400000) != 0) ? 25 : size == 3 ? 33 : 50;
        const int64_t p = en_max * pc;
        loss = p >= 1'000'000 ? 9'999 : p < 100 ? 1 : p / 100;
      }
      b.dam_draw_req(gl, actor, static_cast<int>(-loss), dkind::kEnLoss, 14, 13 + d);
      requested = true;
    }
  }
  return requested;
}

// Ends the turn and records one reason. The old reason bits are cleared first, so when several
// statuses apply the last call wins and turn_start_counters finds a single reason to report.
void BattleTurn::turn_lost(GameLib& gl, int actor, int32_t bit) {
  (void)actor;
  gl.bs().btl_pha = bpha::kActionEnd;
  gl.bs().btlaniTime = 6;
  gl.bs().moji_time = 6;
  gl.bs().mahi_sleep_flg = true;
  gl.bs().stat_msg_set = false;
  gl.bs().btl_moji_flg = (gl.bs().btl_moji_flg & ~kCannotActBits) | bit;
}

// Runs the actor's status counters, undoes what has ended, then decides whether the turn is lost.
// Returning true means the phase has moved on and able_to_act must not be called.
bool BattleTurn::turn_start_counters(GameLib& gl, int actor) {
  Battle& b = g.battle;
  const int32_t flg = at(gl.bs().btl_chr_flg, actor);
  const bool party = actor < gl.bs().btl_ply_max;
  const int c = chr_of(gl, actor);
  bool checks = true;
  bool lost = false;
  // Actors with a pending skill or out of battle skip the counter block. With a zero vector they
  // go on to the lost-turn checks only for a pending skill together with sleep, mud or effect 243;
  // a nonzero vector always goes on, because it is reset further down.
  if ((flg & (bcf::kSkillPending | bcf::kOut)) != 0) {
    if (at(gl.bs().btl_chr_vector, actor) == 0) {
      const bool pending = (flg & bcf::kSkillPending) != 0;
      checks = pending && ((at(gl.bs().btl_chr_stat, actor) & bst::kSleep) != 0 || (at(gl.bs().btl_chr_flg3, actor) & bcf3::kInMud) != 0 ||
                           skill_col(at(gl.bs().btl_chr_skill, actor), BD::SKL_EFFECT1) == 243);
      if (!checks) return false;
    }
  } else {
    // Below a fifth of maximum HP means 99 or less out of 500.
    if (party && at(gl.bs().btl_chr_hp, actor) < at(gl.bs().btl_chr_hp_max, actor) / 5 && b.cobj_ani_type_get(gl, c) == 0)
      b.btl_animation_req(gl, c, 7, 0.f, 0);
    // Ties status bits to a counter number. The word field picks where the bits live: 0 is
    // btl_chr_stat, and 1, 2 and 3 are btl_chr_flg, btl_chr_flg2 and btl_chr_flg3.
    struct Row {
      int32_t bits;
      int word, counter;
    };
    static constexpr Row kRows[] = {
        {0x4000, 0, 31},     {0x2000, 1, 7},       {0x4000, 1, 14},     {0x400000, 1, 18},   {0x20000000, 1, 30},
        {0x100000, 2, 33},   {0x900, 2, 23},       {0x2000, 2, 25},     {0x100800, 1, 24},   {0x10000000, 3, 24},
        {0x14000, 2, 17},    {0x8080, 2, 19},      {0x10000000, 2, 29}, {0x800000, 2, 44},   {0x8000, 3, 35},
        {0x80040, 3, 28},    {0x100000, 3, 36},    {0x400000, 3, 40},   {0x3800000, 3, 41},  {0x20000, 3, 34},
        {0x4000000, 3, 42},  {0x8000000, 3, 43},   {0x20000000, 3, 45}, {0x40000000, 3, 46}, {static_cast<int32_t>(0x80000000), 3, 47},
    };
    auto word = [&](int w) -> int32_t& {
      return w == 0 ? at(gl.bs().btl_chr_stat, actor) : w == 1 ? at(gl.bs().btl_chr_flg, actor) : w == 2 ? at(gl.bs().btl_chr_flg2, actor) : at(gl.bs().btl_chr_flg3, actor);
    };
    for (const Row& r : kRows) {
      int32_t bits = r.bits;
      // Counter 30 serves two bits; 0x20000000 is taken first, and 0x8000000 only when it is
      // clear.
      if (r.word == 1 && r.counter == 30) bits = (word(1) & 0x20000000) != 0 ? 0x20000000 : 0x8000000;
      if ((word(r.word) & bits) == 0) continue;
      if (b.stat_counter_reset(gl, actor, r.counter, bits, r.word) == 0) continue;
      // The branches below undo side effects that the row's own bits do not cover. Here the
      // floating bit sits in btl_chr_flg2 while the row points at btl_chr_stat, so it is cleared
      // by hand.
      if (r.counter == 31) {
        b.btl_fuyuu_pos_reset(gl, actor);
        at(gl.bs().btl_chr_flg2, actor) &= ~bcf2::kFloating;
      } else if (r.counter == 24 && party) {
        b.btl_chr_wait_motion_reset(gl, actor);
      } else if (r.counter == 44) {
        b.btl_limit_efe_release(gl, actor);
        if (actor < static_cast<int>(gl.bs().btl_ply_zoku.size())) at(gl.bs().btl_ply_zoku, actor) = static_cast<int8_t>(255);
      } else if (r.counter == 36) {
        at(gl.bs().btl_chr_flg3, actor) &= ~(bcf3::kNoStatuses | bcf3::kNoLowering);
      } else if (r.counter == 34 && !party) {
        const int m = actor - gl.bs().btl_ply_max;
        // Puts back the monster's value from byte 13 of its data row.
        if (m >= 0 && m < kMonsterSlots) at(gl.bs().btl_mst_zoku, m) = static_cast<int8_t>(at(gl.bs().monster_dat_tbl, m)[13]);
      }
    }
    // The actor lets go of each slot whose madmaddo_idx names it. Clearing kInMud there is what
    // lets those slots pass the mud check on their own turns.
    if ((at(gl.bs().btl_chr_flg3, actor) & 0x200000) != 0) {
      at(gl.bs().btl_chr_flg3, actor) &= ~0x200000;
      for (int j = 0; j < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++j)
        if (at(gl.bs().madmaddo_idx, j) == actor) {
          at(gl.bs().madmaddo_idx, j) = 0;
          at(gl.bs().btl_chr_flg3, j) &= ~bcf3::kInMud;
        }
    }
    // The counter runs before the berserk test, so it advances even when a berserk actor keeps its
    // colour.
    if ((at(gl.bs().btl_chr_flg, actor) & bcf::kTinted) != 0 && b.stat_counter_reset(gl, actor, 21, 0x800000, 1) != 0 &&
        (at(gl.bs().btl_chr_flg2, actor) & bcf2::kBerserk) == 0)
      b.btl_chr_color_req_set(gl, actor, 255, 255, 255, 30, 0, 0);
    for (auto [bits, k] : {std::pair{0x22, 8}, {0x44, 9}, {0x11, 10}, {0x88, 11}})
      if ((at(gl.bs().btl_chr_stat, actor) & bits) != 0) b.stat_counter_reset(gl, actor, k, bits, 0);
    if ((at(gl.bs().btl_chr_flg2, actor) & static_cast<int32_t>(0xc2000000)) != 0 &&
        b.stat_counter_reset(gl, actor, 27, static_cast<int32_t>(0xc2000000), 2) != 0) {
      b.btl_mini_pos_reset(gl, actor);
      // The kept scale is turned into a percentage: 1.5 becomes 150.
      b.btl_chr_scale_req_set(gl, actor, static_cast<int>(at(gl.bs().btl_chr_scale_kp, actor)[0] * 100.f), 30, 10);
    }
    // Rolls of 0 to 29 lose the turn, a 30 percent chance.
    if ((at(gl.bs().btl_chr_stat, actor) & bst::kConfusion) != 0 && b.stat_counter_reset(gl, actor, 37, bst::kConfusion, 0) == 0 &&
        g.core.srnd(gl) % 100 <= 29) {
      turn_lost(gl, actor, 0x1000);
      lost = true;
    }
    if ((at(gl.bs().btl_chr_stat, actor) & bst::kSilence) != 0) b.stat_counter_reset(gl, actor, 38, bst::kSilence, 0);
    if ((at(gl.bs().btl_chr_stat, actor) & bst::kLazy) != 0) b.stat_counter_reset(gl, actor, 3, bst::kLazy, 0);
    // The fury counter stands still while kLazy is set. The word is read again after the line
    // above, so a kLazy cleared there no longer holds it back.
    if ((at(gl.bs().btl_chr_stat, actor) & (bst::kLazy | bst::kFury)) == bst::kFury && b.stat_counter_reset(gl, actor, 0, bst::kFury, 0) != 0) {
      b.kyoutuu_stat_set(gl, actor, 8, 0, 200, 0, 0);
      b.efe_pos_set(gl, actor, 0);
      const glm::vec3 p = b.tag_pos_vec_get(gl, actor);
      b.effect_request_sub(gl, 14, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], actor + 1, 0, 1.f, 0, p, p);
    }
  }
  // The checks of a lost turn.
  if ((at(gl.bs().btl_chr_stat, actor) & bst::kParalysis) != 0 && b.stat_counter_reset(gl, actor, 2, bst::kParalysis, 0) == 0 &&
      g.core.srnd(gl) % 100 <= 49) {
    // Paralysis costs the turn on rolls 0 to 49, half the time, whereas sleep and mud below need
    // no roll.
    turn_lost(gl, actor, 0x10);
    lost = true;
  }
  if ((at(gl.bs().btl_chr_stat, actor) & bst::kSleep) != 0 && b.stat_counter_reset(gl, actor, 4, bst::kSleep, 0) == 0) {
    turn_lost(gl, actor, 0x80000);
    lost = true;
  }
  if ((at(gl.bs().btl_chr_flg3, actor) & bcf3::kInMud) != 0) {
    turn_lost(gl, actor, 0x4000000);
    lost = true;
  }
  // Turning the actor back costs the turn. An actor already held by a status keeps its vector, so
  // the reset waits for a later turn.
  if (!lost && at(gl.bs().btl_chr_vector, actor) != 0) {
    at(gl.bs().btl_chr_vector, actor) = 0;
    const auto& sc = at(gl.bs().btl_chr_scale, actor);
    // Monsters follow the characters in the renderer's numbering, starting at 9: the third monster
    // is 11.
    g.render.M_postScale(party ? c : actor - gl.bs().btl_ply_max + 9, sc[0], sc[1], sc[2]);
    gl.bs().btl_pha = bpha::kActionEnd;
    gl.bs().mahi_sleep_flg = true;
    gl.bs().chr_hanten_reset_flg = true;
    lost = true;
  }
  const std::string name = actor_name(gl, actor);
  if (!lost) {
    const int v = soubi_kouka_chk(gl, actor, 59);
    // The effect's value is a percentage: 20 loses the turn on rolls 0 to 19.
    if (v != 0 && g.core.srnd(gl) % 100 < v) {
      b.btl_msg_log_set(gl, name, g.japan ? "戦い方を忘れてしまって動けない…" : ": forgotten how to fight; can't act...", 30);
      gl.bs().btlaniTime = 30;
      gl.bs().moji_time = 30;
      gl.bs().btl_pha = bpha::kActionEnd;
      lost = true;
    }
  }
  // Monster-only cases, tried when nothing else has cost the turn. The first match logs its own
  // text, and the shared block sets the timers to 25.
  if (!lost && !party) {
    const int m = actor - gl.bs().btl_ply_max;
    const int no = m >= 0 && m < kMonsterSlots ? at(gl.bs().btl_emy_no, m) : 0;
    const int sk = at(gl.bs().btl_chr_skill, actor);
    if (at(gl.bs().btl_chr_agl, actor) == 0 && no >= 999 && no <= 1004) {
      b.btl_msg_log_set(gl, name, g.japan ? "は微動だにしない…" : ": no movement at all...", 30);
      lost = true;
    } else if ((flg & bcf::kSkillPending) != 0 && skill_col(sk, BD::SKL_EFFECT1) == 243) {
      b.btl_msg_log_set(gl, name, std::string(g.japan ? "は" : "") + std::string(BD::skill_name(sk, g.japan)), 25);
      lost = true;
    }
    if (lost) {
      gl.bs().btlaniTime = 25;
      gl.bs().moji_time = 25;
      gl.bs().btl_pha = bpha::kActionEnd;
    }
  }
  if (!lost) return false;
  const int32_t mf = gl.bs().btl_moji_flg;
  if ((mf & 0x10) != 0) b.btl_msg_log_set(gl, name, g.japan ? "は麻痺で動けない" : ": paralyzed; can't move.", 30);
  else if ((mf & 0x80000) != 0) b.btl_msg_log_set(gl, name, g.japan ? "は眠っている…" : ": asleep...", 30);
  else if ((mf & 0x4000000) != 0) b.btl_msg_log_set(gl, name, g.japan ? "はマドマッドで動けない" : ": Mad-mud; can't move.", 30);
  else if ((mf & 0x1000) != 0) b.btl_msg_log_set(gl, g.japan ? name + "は" : name, g.japan ? "ボーッとしている" : ": in a daze.", 60);
  // Tested before the mask below rewrites the flag word, so the waiting skill's effect is released
  // on the basis of the old flags.
  if ((at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) != 0) b.skill_wait_efe_release(gl, actor);
  // Keeps only the bits in the mask. Among the counter table's bits, 0x2000, 0x4000 and 0x400000
  // survive a lost turn, while 0x800 is dropped.
  at(gl.bs().btl_chr_flg, actor) &= 0x2ffa6004;
  return true;
}

// Makes the actor the current one and goes straight into the command phase within the same call.
void BattleTurn::able_to_act(GameLib& gl, int actor) {
  Battle& b = g.battle;
  // The combo ends when the turn passes between party and monsters. This compares with the
  // previous actor, so it must come before act_chr_idx is overwritten.
  if ((actor < gl.bs().btl_ply_max) != (gl.bs().act_chr_idx < gl.bs().btl_ply_max))
    gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;
  gl.bs().act_chr_idx = static_cast<int16_t>(actor);
  gl.bs().ply_stat_draw_flg = 1;
  gl.bs().stat_icon_draw_time.fill(0);
  gl.bs().btl_pha = bpha::kTurn;
  gl.bs().btlaniTime = 30;
  gl.bs().moji_time = 30;
  if (actor < gl.bs().btl_ply_max) b.semi_auto_msg_get(gl, actor);
  // Messages logged during the turn start survive this once; otherwise the log is emptied.
  if (gl.bs().stat_msg_set) gl.bs().stat_msg_set = false;
  else b.btl_msg_log_clear(gl);
  if ((at(gl.bs().btl_chr_flg, actor) & bcf::kSkillPending) == 0) gl.bs().btl_menu_move_time = 3;
  // The pass set for this actor is used up, so its next turn goes through the full start again.
  if (gl.bs().turn_through_chr == actor) gl.bs().turn_through_chr = -1;
  b.btl_command_pha(gl);
}

// Takes the actor at the head of the queue through knock-outs, equipment cures, recovery, damage
// and counters. Each step can stop the call; since the phase is entered again while numbers are
// shown, flags keep the earlier steps from repeating.
void BattleTurn::btl_turn_start_body(GameLib& gl) {
  Battle& b = g.battle;
  gl.bs().btl_com_dat = bcom::kTurnStart;
  gl.cptDrw |= cpt::kCockpit;
  const int actor = gl.bs().btl_act_que_tbl[0];
  if (actor < 0 || actor >= kBattleSlots) return;
  // Skips every start-of-turn effect, counters included.
  if (gl.bs().turn_through_chr == actor) {
    able_to_act(gl, actor);
    return;
  }
  const int32_t flg = at(gl.bs().btl_chr_flg, actor);
  const bool out = (flg & bcf::kOut) != 0 && (at(gl.bs().btl_chr_stat, actor) & bst::kCannotAct) == 0;
  if (!out) {
    // Either flag being set means this is a return to wait for numbers, so the knock-out chances
    // are not rolled a second time.
    if ((flg & 0x4) == 0 && (gl.bs().other_flg & (othf::kTurnRecovery | othf::kTurnDamage)) == 0) {
      const int e94 = soubi_kouka_chk(gl, actor, 94);
      // Keeps the effect's slot in battle_efe_idx and hands over to kAfterEffects; both callers
      // return at once so nothing overwrites that phase.
      auto knock_out = [&](std::string_view text) {
        b.efe_pos_set(gl, actor, 0);
        const glm::vec3 p = b.tag_pos_vec_get(gl, actor);
        gl.bs().battle_efe_idx = b.effect_request(gl, 4, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], actor + 1, 0, 1.f, p, p);
        gl.bs().btl_pha = bpha::kAfterEffects;
        gl.bs().death_set_flg = true;
        b.btl_msg_log_set2(gl, text, 28);
      };
      // Rolls of 0 to 24 give a 25 percent chance.
      if (e94 != 0 && g.core.srnd(gl) % 100 <= 24) {
        knock_out(std::string(ItemTables::item_name(gl.kouka_hatudou_soubi, g.japan)) +
                  (g.japan ? "の効果発動…" : " effect launched..."));
        return;
      }
      if (!gl.bs().death_set_flg && !gl.bs().dcounter_chk_flg && (flg & bcf::kFainting) != 0 &&
          b.stat_counter_reset(gl, actor, 16, 0x4000000, 1) != 0) {
        gl.bs().dcounter_chk_flg = true;
        knock_out(g.japan ? "気絶カウントが０になった…" : "Fainting Count has become 0...");
        return;
      }
    }
    bool cure_shown = false;
    if (!gl.bs().stat_wep_kouka_chk) {
      if (soubi_kouka_chk(gl, actor, 8) != 0 && g.core.srnd(gl) % 100 <= 24 &&
          ((at(gl.bs().btl_chr_stat, actor) & bst::kAilments) != 0 || (at(gl.bs().btl_chr_flg2, actor) & static_cast<int32_t>(0xc2000000)) != 0)) {
        b.btl_statu_reset(gl, actor, bst::kAilments);
        // Tested again after the status reset, because these three bits live in btl_chr_flg2 and
        // need position and scale put back as well.
        if ((at(gl.bs().btl_chr_flg2, actor) & static_cast<int32_t>(0xc2000000)) != 0) {
          at(gl.bs().btl_chr_flg2, actor) &= ~static_cast<int32_t>(0xc2000000);
          b.btl_mini_pos_reset(gl, actor);
          b.btl_chr_scale_req_set(gl, actor, static_cast<int>(at(gl.bs().btl_chr_scale_kp, actor)[0] * 100.f), 30, 10);
        }
        b.btl_msg_log_set2(gl, std::string(ItemTables::item_name(gl.kouka_hatudou_soubi, g.japan)) +
                                   (g.japan ? "の効果で状態異常が回復！" : ": from this effect, abnormal states cleared!"),
                           25);
        gl.bs().stat_msg_set = true;
        cure_shown = true;
      }
      // Set whether or not the cure happened, so coming back to this phase does not roll again.
      gl.bs().stat_wep_kouka_chk = true;
    }
    // The two values combine as three times the first plus the second: 3 and 1 give 10. A cure
    // shown in this call skips the block, so it does not poison at once an actor just healed.
    if (gl.scr_flg[flg::kGameOverChoice] == 1 && actor < gl.bs().btl_ply_max && !gl.bs().kiri_kouka_set_flg && !cure_shown &&
        gl.scr_hensu[hensu::kArenaCourseNameRow] * 3 + gl.scr_hensu[hensu::kArenaCourseNameRow + 1] == 10) {
      gl.bs().kiri_kouka_set_flg = true;
      if ((at(gl.bs().btl_chr_stat, actor) & bst::kPoison) == 0) {
        b.kyoutuu_stat_set(gl, actor, 9, 0, 100, 0, 0);
        // attack_hit_flg tells whether the poison took hold; the counter and message follow only
        // then.
        if (gl.bs().attack_hit_flg) {
          b.stat_counter_set(gl, actor, 1, 99, 99);
          b.btl_msg_log_set(gl, g.japan ? "特殊ルールにより毒が付与された" : "Poison inflicted (special rule)", "", 20);
        }
      }
    }
    if (turn_start_recovery(gl, actor)) return;
    if (turn_start_damage(gl, actor)) return;
  }
  // Reached only once recovery and damage have stopped holding the turn, so waiting for their
  // numbers does not run the counters down.
  if (turn_start_counters(gl, actor)) return;
  able_to_act(gl, actor);
}
