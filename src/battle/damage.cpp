// The damage of one hit and the rules around it.
#include "battle/damage.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;

template <class A>
auto& at(A& a, int i) {
  // A negative index becomes a huge unsigned one in this cast, so the slot must already be in
  // range when it gets here.
  return a[static_cast<size_t>(i)];
}

// D += p % and D -= p %, the division truncating toward zero.
void add_pct(int64_t& d, int64_t p) { d += d * p / 100; }
// A negative p raises d, and the modifier chain relies on this for lowered defence: 200 with p =
// -30 becomes 260.
void sub_pct(int64_t& d, int64_t p) { d -= d * p / 100; }

// Elements: number, the skill's bit, the monster element it beats and the one
// it loses to, the weapon option that raises it, the equipment effect that
// lowers it on the target.
struct Element {
  int number, bit, beats, loses, wep_option, guard;
};
// The bit column is 1 shifted left by the number, and the four real elements form a closed cycle
// in which each beats one neighbour and loses to the other. The row with number 0 stands for no
// element; its -1 entries are not looked up, because element_steps tests the number before it uses
// them. Skills are matched by equality with one bit, so a mask of two bits would match no row.
constexpr std::array<Element, 5> kElements{{{1, 2, 4, 2, 34, 121},
                                            {2, 4, 1, 3, 35, 122},
                                            {3, 8, 2, 4, 36, 123},
                                            {4, 16, 3, 1, 37, 156},
                                            {0, 1, -1, -1, -1, -1}}};

bool guarding(const GameLib& gl, int i) { return (at(gl.bs().btl_chr_flg, i) & bcf::kGuard) != 0; }
bool floating(const GameLib& gl, int i) { return (at(gl.bs().btl_chr_flg2, i) & bcf2::kFloating) != 0; }

// Row cuts: the middle row loses a quarter, the rear a third.
void row_cut(int64_t& e, int pos) {
  // The cut truncates, so tiny values can escape it: 100 becomes 75 in the middle row and 67 in
  // the rear, but 3 in the middle row stays 3.
  if (pos == 1) e -= e / 4;
  else if (pos == 2) e -= e / 3;
}

}  // namespace

// Either column alone is enough. btl_damage_get uses the answer to leave out the kind 3 row of a
// critical, and the modifier chain uses it to scale successive hits.
bool BattleDamage::multi_hit_skill(int skill) const {
  const int r = skill_col(skill, BD::SKL_TARGET), k = skill_col(skill, BD::SKL_KIND);
  return r == 6 || r == 8 || r == 11 || r == 13 || r == 15 || k == 1 || k == 2;
}

// Mode 1 lets zero and negative amounts through, every other mode lifts them to 1: -5 stays -5 in
// mode 1 and becomes 1 in mode 0. The upper cap holds in both.
int BattleDamage::damage_counter_stop(int amount, int mode) const {
  int v = std::min(amount, kDamageCap);
  if (mode != 1) v = std::max(v, 1);
  return v;
}

// Clamping happens in 64 bits before the cast, so the narrowing cannot overflow.
int BattleDamage::long_damage_counter_stop(int64_t damage) const {
  return static_cast<int>(std::clamp<int64_t>(damage, 1, kDamageCap));
}

// ---- the damage of one hit ------------------------------------------------------------------

int BattleDamage::btl_damage_get(GameLib& gl, int user, int target, int mode) {
  // The stages run in a fixed order: targets with negative defence, effect types with their own
  // result, the base from attack squared over defence, the modifier chain, the row cuts of
  // physical hits, the random spread, and last the guard cut and the cap. An early return skips
  // all later stages, so those results get neither modifiers nor spread.
  Battle& b = g.battle;
  Core& core = g.core;
  // The skill and the command come from the shared battle state, not from the parameters, so both
  // must be set before the call, and they must still be those of the current action.
  const int s = gl.bs().skillIdxSta;
  const int com = gl.bs().btl_com_dat;

  bool magic = mode != 0;
  int mmode = magic ? mode : 0;
  // For these skills the table overrides the mode of the caller. A magic command is always magical
  // here, while an art is magical only through effect 118 or a second parameter of -9; an art
  // called with mode 1 but without either is computed as physical.
  if ((com == bcom::kMagic || com == bcom::kArt) && s >= 151) {
    magic = skill_col(s, BD::SKL_EFFECT2) == 118 || com == bcom::kMagic || skill_col(s, BD::SKL_PARAM2) == -9;
    mmode = magic ? 1 : 0;
  }
  // Any of four marks makes the hit critical: the shared bit from atk_hit_chk, the mark of a
  // joined attacker from renkei_set, the mark on the target, or the skill roll of
  // skl_critical_chk. Those rolls therefore have to be finished before the damage is computed.
  const bool critical = (gl.bs().other_flg & othf::kCritical) != 0 || at(gl.bs().renkei_atk_clr_flg, user) ||
                        at(gl.bs().nor_atk_cri_flg, target) || gl.bs().atk_critical_flg;
  const bool pierce = soubi_kouka_chk(gl, user, 112) != 0;
  const int tdef = at(gl.bs().btl_chr_def, target);
  bool def100 = false;

  if (magic) {
    // Only a defence of exactly -1 counts for magic. 30 of 100 rolls do 1 damage and the others
    // miss; a piercing attacker or a critical skill goes on to the normal formula.
    if (tdef == -1 && !pierce && !gl.bs().atk_critical_flg) {
      if (core.srnd(gl) % 100 >= 70) return 1;
      gl.bs().attack_hit_flg = false;
      return 0;
    }
  } else if (tdef < 0 && !pierce) {
    if (com == bcom::kAttack) {
      const int v = soubi_kouka_chk(gl, user, 48);
      if (v != 0) return v;
    }
    if (skill_col(s, BD::SKL_EFFECT1) == 79) return skill_col(s, BD::SKL_POWER);
    if (critical) {
      // The critical gets past the one-damage rule, and since the negative defence can't serve as
      // a divisor, the base formula takes 100 in its place.
      def100 = true;
    } else {
      const int res = core.srnd(gl) % 100 >= 70 ? 1 : 0;
      if (res == 0) gl.bs().attack_hit_flg = false;
      if (com == bcom::kAttack && soubi_kouka_chk(gl, user, 67) != 0) return 1;
      return res;
    }
  }

  // Slots below btl_ply_max are the party and monsters follow, so a monster's own index is its
  // slot minus btl_ply_max.
  const bool party_target = target < gl.bs().btl_ply_max;
  switch (skill_col(s, BD::SKL_EFFECT1)) {
    case 38:
      if (gl.bs().btl_esc_flg || party_target) {
        // A share of the HP as shown, not of the stored HP: a parameter of 25 against 1,000 HP
        // gives 250, or 125 on a guarding member. The product is 64-bit because HP times percent
        // can pass the int range before the division.
        int v = static_cast<int>(std::clamp<int64_t>(int64_t{skill_col(s, BD::SKL_PARAM1)} * at(gl.bs().btl_chr_hp_write, target) / 100, 1,
                                                     kDamageCap));
        if (party_target && guarding(gl, target)) v >>= 1;
        return v;
      }
      break;
    // This result and the next one leave without the cap, the guard cut or the spread.
    case 44: return skill_col(s, BD::SKL_PARAM1) == 0 ? 9'999 : 99'999;
    case 51: return at(gl.bs().btl_chr_hp_write, user);
    case 70:
      // The roll comes first and is drawn even when the flags then rule the effect out; swapping
      // the two tests would change how many random numbers are used. A failed test falls back to
      // the normal formula.
      if (core.srnd(gl) % 100 < skill_col(s, BD::SKL_PARAM1) && (gl.bs().btl_esc_flg || party_target)) {
        gl.bs().hinshi_hit_flg = true;
        b.btl_msg_log_set(gl, g.japan ? "急所に当たった！！" : "Weakpoint Hit!", "", 30);
        // One less than the shown HP leaves the target at 1: 500 HP takes 499.
        return at(gl.bs().btl_chr_hp_write, target) - 1;
      }
      break;
    default: break;
  }

  // Squares in 64 bits: a strength or magic past 46,340 would pass the 32-bit range.
  int64_t base = 0;
  if (magic) {
    // The doubling is squared as well, so magic counts four times: a total of 100 against a
    // defence of 50 gives 200 * 200 / 50 = 800.
    const int64_t a = 2 * (int64_t{at(gl.bs().btl_chr_mnd, user)} + at(gl.bs().btl_chr_mnd2, user));
    const int64_t d = int64_t{at(gl.bs().btl_chr_mdef, target)} + at(gl.bs().btl_chr_mdef2, target);
    // Zero defence must not reach the division. The base of 0 then comes back from the chain as 1,
    // the smallest damage.
    base = d == 0 ? 0 : a * a / d;
  } else {
    // The cannon has a strength of its own and adds none of the per-slot attack values. For the
    // others, 300 against a defence of 150 gives 90,000 / 150 = 600.
    const int64_t a = user == kCannonSlot ? int64_t{gl.bs().taihou_str}
                                          : int64_t{at(gl.bs().btl_chr_str, user)} + at(gl.bs().btl_chr_atk2, user);
    const int64_t d = def100 ? 100 : int64_t{tdef} + at(gl.bs().btl_chr_def2, target);
    base = d == 0 ? 0 : a * a / d;
  }
  // The chain already returns 1 to the cap, but the row cuts below can bring the value down to 0
  // again, which is why the end of the method clamps once more.
  int64_t e = add_para_hosei_dam_get(gl, user, target, base, magic ? mmode : 0);

  if (!magic) {
    if (user < gl.bs().btl_ply_max) {
      // The party position is first turned into a character number, since equipment is stored per
      // character. A number outside 0..7 counts as having no weapon.
      const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + user)];
      const int w = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)] : -1;
      const int wt = ItemTables::item_dat(w, 1, -1);
      // Weapon types 1 and 2, and an attacker with the mini flag, ignore rows and the floating cut
      // together. Without a weapon the cuts stay, whatever the flags say.
      const bool skip_rows = w >= 0 && ((at(gl.bs().btl_chr_flg2, user) & bcf2::kMini) != 0 || wt == 1 || wt == 2);
      if (!skip_rows) {
        // Both cuts apply one after the other on the reduced value: 100 from the rear row becomes
        // 67, and against a rear target 67 - 22 = 45.
        row_cut(e, at(gl.bs().btl_chr_pos, user));
        if (!floating(gl, user) && floating(gl, target)) e -= e >> 2;
        row_cut(e, at(gl.bs().btl_chr_pos, target));
      }
      // A party member hitting the party does a quarter, even when the weapon ignores rows.
      if (party_target) e /= 4;
    } else {
      row_cut(e, at(gl.bs().btl_chr_pos, user));
      row_cut(e, at(gl.bs().btl_chr_pos, target));
      if (!floating(gl, user) && floating(gl, target)) e -= e >> 2;
    }
  }

  int64_t result = 0;
  if (critical) {
    const int64_t E = e + e / 2, L = E / 10;
    // A critical is worth one and a half times the damage, spread by a tenth either way: 600
    // becomes 900, then 810 to 990. The modulus is at least 1 even when the tenth is 0, so small
    // values don't divide by zero.
    result = E - L + core.srnd(gl) % (2 * L + 1);
    if (!multi_hit_skill(s)) b.dam_draw_req(gl, target, 0, 3, 4, 0);
  } else {
    const int64_t L = e / 10;
    // The same spread without the bonus: 600 lands between 540 and 660, both ends included.
    result = e - L + core.srnd(gl) % (2 * L + 1);
  }
  // Halving comes before the clamp, so a guarded hit of 1 still does 1.
  if (party_target && guarding(gl, target)) result >>= 1;
  return static_cast<int>(std::clamp<int64_t>(result, 1, kDamageCap));
}

// ---- the modifier chain ---------------------------------------------------------------------------

int BattleDamage::add_para_hosei_dam_get(GameLib& gl, int A, int T, int64_t D, int mode) {
  // D is changed in place, and each step truncates, so the order is part of the result. With D =
  // 3, adding 30 % and then tripling gives 9; tripling first gives 9 + 2 = 11.
  Party& party = g.party;
  auto E = [&](int who, int code) { return int64_t{soubi_kouka_chk(gl, who, code)}; };
  const int s = gl.bs().skillIdxSta;
  const int com = gl.bs().btl_com_dat;
  const int c8 = skill_col(s, BD::SKL_EFFECT1), c9 = skill_col(s, BD::SKL_EFFECT2);
  const bool a_party = A < gl.bs().btl_ply_max;
  const bool t_party = T < gl.bs().btl_ply_max;
  // The upper bound keeps the monster tables from being read for slots that lie past the last
  // combatant.
  const bool t_monster = !t_party && T < gl.bs().btl_chr_max;
  // The first buff counts twice while the sum is positive, but a negative sum is used as it is: 20
  // and 10 add 50 %, while -20 and 10 take away 10 %.
  auto buff_up = [&](int a, int b) {
    const int t = a + b;
    if (t > 0) add_pct(D, b + 2 * a);
    else if (t < 0) add_pct(D, t);
  };
  // The element steps: the cycle against the monster, the weapon's option,
  // the cannon's charge, the target's guard.
  auto element_steps = [&](const Element& el) {
    if (el.number != 0 && a_party && t_monster) {
      const int m = at(gl.bs().btl_mst_zoku, T - gl.bs().btl_ply_max);
      if (m == el.beats) add_pct(D, 20);
      else if (m == el.loses) sub_pct(D, 20);
      const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + A)];
      // An instance of 0 is passed for a character number outside 0..7, which keeps the
      // saved-variable index within the eight entries.
      const int work = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] : 0;
      // Here -1 means that the weapon lacks the option; any other value is a percentage.
      const int v = party.get_wep_param_chk(gl, work, el.wep_option);
      if (v != -1) add_pct(D, v);
    }
    // This runs for the no-element row too. The charge is a percentage of the damage, so a
    // strength of 150 turns 200 into 300.
    if (a_party && at(gl.bs().btl_ply_zoku, A) == el.number) D = D * gl.bs().taihou_str / 100;
    if (el.number != 0) sub_pct(D, E(T, el.guard));
  };

  if (mode == 0) {
    buff_up(at(gl.bs().btl_chr_add_str, A), at(gl.bs().btl_chr_add_str2, A));
    const int d = at(gl.bs().btl_chr_add_def, T) + at(gl.bs().btl_chr_add_def2, T);
    // A raised defence lowers the damage and a lowered one raises it through the negative
    // percentage. Effect type 174 ignores only the raised case.
    if (d != 0 && !(c8 == 174 && d >= 0)) sub_pct(D, d);
    // Effects 75 and 66 count on both sides, so the attacker's and the target's equipment each
    // change the damage. Effect 113 is read from the target alone.
    sub_pct(D, E(A, 75));
    sub_pct(D, E(T, 75));
    sub_pct(D, E(T, 113));
    add_pct(D, E(A, 66));
    add_pct(D, E(T, 66));
    if (com == bcom::kAttack || com == bcom::kMagic || com == bcom::kArt) {
      // Only the first matching row applies. If the attacker's charge and the skill name different
      // elements, the one that stands earlier in kElements wins and the other has no effect.
      for (const Element& el : kElements) {
        const bool by_charge = (com == bcom::kAttack || com == bcom::kArt) && a_party && at(gl.bs().btl_ply_zoku, A) == el.number;
        const bool by_skill = (com == bcom::kMagic || com == bcom::kArt) && skill_col(s, BD::SKL_ZOKU) == el.bit;
        if (!by_charge && !by_skill) continue;
        element_steps(el);
        break;
      }
    }
    if ((at(gl.bs().btl_chr_flg3, T) & 0x40) != 0) D /= 3;
  } else {
    buff_up(at(gl.bs().btl_chr_add_mnd, A), at(gl.bs().btl_chr_add_mnd2, A));
    const int a = at(gl.bs().btl_chr_add_mdef, T), b = at(gl.bs().btl_chr_add_mdef2, T), d = a + b;
    // A lowered magic defence counts its first part twice: -20 and 10 give -30, which raises the
    // damage by 30 %. A raised one counts plainly, and effect type 220 ignores it.
    if (d < 0) sub_pct(D, b + 2 * a);
    else if (d > 0 && c8 != 220) sub_pct(D, d);
    // Items take neither the element steps nor effect 23. The row is chosen by the skill's bit
    // alone here, though a matching charge still multiplies inside element_steps.
    if (com != bcom::kItem) {
      for (const Element& el : kElements) {
        if (skill_col(s, BD::SKL_ZOKU) != el.bit) continue;
        element_steps(el);
        break;
      }
      if (gl.bs().bcombo_ply_flg == 0) add_pct(D, E(A, 23));
    }
    sub_pct(D, E(T, 153));
    if ((at(gl.bs().btl_chr_flg3, T) & 0x80000) != 0) D /= 2;
  }

  if (t_party && gl.scr_flg[flg::kGameOverChoice] == 1 &&
      gl.scr_hensu[hensu::kArenaCourseNameRow] * 3 + gl.scr_hensu[hensu::kArenaCourseNameRow + 1] == 2)
    D *= 2;
  if (c8 == 190) {
    const int agl = at(gl.bs().btl_chr_agl, A);
    // The buffs are percentages of the first agility only: 100 with a bonus of 20 and buffs of 50
    // gives 100 + 20 + 50 = 170.
    int sp = agl + at(gl.bs().btl_chr_agl2, A) + (at(gl.bs().btl_chr_add_agl, A) + at(gl.bs().btl_chr_add_agl2, A)) * agl / 100;
    if ((at(gl.bs().btl_chr_flg, A) & 0x20000000) != 0) sp += sp * 60 / 100;
    // A speed of 200 is the break-even point; 300 gives one and a half times the damage and 100
    // half.
    D = D * sp / 200;
  }
  // Effect 179 is looked at only when the target isn't floating, so a floating target never gets
  // its percentage.
  if (floating(gl, T)) {
    if (c8 == 124 || c9 == 124) D = D + D * 5 / 10;
  } else if (c9 == 179) {
    D = D * skill_col(s, BD::SKL_PARAM2) / 100;
  }
  const int32_t af2 = at(gl.bs().btl_chr_flg2, A), af3 = at(gl.bs().btl_chr_flg3, A);
  const int32_t tf2 = at(gl.bs().btl_chr_flg2, T);
  if ((af2 & 0x800) != 0) add_pct(D, 30);
  if ((af2 & 0x100) != 0) D *= 3;
  if ((af3 & 0x1000) != 0) D *= 2;
  if ((af3 & 0x2000) != 0) D *= 3;
  if ((tf2 & bcf2::kBerserk) != 0) D = D + D / 2;
  if ((af3 & 0x400000) != 0) D *= 2;
  if ((tf2 & bcf2::kLarge) != 0) add_pct(D, E(A, 37));
  // Fury hides the lazy state on the attacker. The target's fury adds on top, so with both in fury
  // 100 becomes 130 and then 169.
  if ((at(gl.bs().btl_chr_stat, A) & bst::kFury) != 0) add_pct(D, 30);
  else if ((at(gl.bs().btl_chr_stat, A) & bst::kLazy) != 0) D = D - (D >> 2);
  if ((at(gl.bs().btl_chr_stat, T) & bst::kFury) != 0) add_pct(D, 30);
  // The cannon fights on the party's side.
  const bool a_side = a_party || A == kCannonSlot, t_side = t_party || T == kCannonSlot;
  // The doubling needs attacker and target on opposite sides; a hit within one side doesn't get
  // it.
  if (a_side != t_side && at(gl.bs().btl_chr_vector, T) != 0) D *= 2;
  if (gl.bs().nakama_kougeki_flg) D >>= 1;
  // Every full five combo hits add a twenty-fifth, up to 200 hits: a combo of 50 adds 40 %, one of
  // 200 adds 160 %, and 1 to 4 add nothing.
  if (gl.bs().skl_combo_num >= 1) D = D + D * (std::min<int>(gl.bs().skl_combo_num, 200) / 5) / 25;
  if ((com == bcom::kMagic || com == bcom::kArt) && c9 == 160 && !gl.bs().btl_esc_flg) D >>= 1;
  if ((c8 == 189 || c9 == 189) && at(gl.bs().btl_chr_pos, T) != 0) D >>= 1;
  if ((at(gl.bs().btl_chr_flg, A) & bcf::kTinted) != 0) D *= 2;
  // Bit 31 is the sign bit of the flag word, hence the unsigned test. It also takes precedence
  // over the halving flag below.
  if ((static_cast<uint32_t>(af2) & 0x80000000u) != 0) D *= 8;
  else if ((af2 & 0x2000000) != 0) D /= 2;
  if ((static_cast<uint32_t>(tf2) & 0x80000000u) != 0) D /= 2;
  else if ((tf2 & bcf2::kShrunk) != 0) D *= 2;
  if (gl.bs().sensei_flg) add_pct(D, E(A, 20));
  add_pct(D, at(gl.bs().btl_up_damage, A));
  // A second combo bonus on top of the earlier one, 1 % per hit up to 400: with a combo of 150,
  // 200 becomes 500.
  if (E(A, 80) != 0) D = D + std::min<int64_t>(gl.bs().skl_combo_num, 400) * D / 100;
  add_pct(D, E(A, 21));
  sub_pct(D, E(T, 115));
  if (com == bcom::kArt) add_pct(D, E(A, 28));
  if (com == bcom::kArt || gl.bs().bcombo_ply_flg != 0) {
    add_pct(D, E(A, 13));
    if (gl.bs().bcombo_ply_flg != 0) D = D - D / 6;
  }
  if (t_party) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + T)];
    // The rate depends on the character and on physical or magic, and is a percentage: a rate of
    // 80 turns 200 into 160.
    D = D * BD::dam_rate(c, mode != 0) / 100;
  } else if (mode == 0 && t_monster) {
    // The monster's kind bits weaken physical damage only. The halving bit is tested first, so a
    // monster with both bits takes half, not 1.
    const int32_t kind = at(gl.bs().monster_dat_tbl, T - gl.bs().btl_ply_max)[21];
    if ((kind & 0x2000) != 0) D /= 2;
    else if ((kind & 0x40) != 0) D = 1;
  }
  if ((c8 == 187 || c9 == 187) && multi_hit_skill(s)) {
    // The counter lives in the battle state and is advanced here, so computing the damage of one
    // hit twice would also change the following hits.
    const int k = gl.bs().dam_req_num;
    if (c9 == 226) {
      // Each count above 1 adds half of the damage: 100 at a count of 3 becomes 200. The counter
      // isn't advanced on this branch.
      D = D + (k - 1) * (D >> 1);
    } else {
      // Here each count takes off 5 %, so 100 at a count of 4 becomes 80.
      sub_pct(D, k * 5);
      const int kind = skill_col(s, BD::SKL_KIND);
      if ((c9 != 197 && (skill_col(s, BD::SKL_TARGET) == 0 || (kind != 1 && kind != 2))) || gl.bs().dam_req_idx == T)
        gl.bs().dam_req_num = static_cast<int8_t>(k + 1);
    }
  }
  if (D >= kDamageCap) return kDamageCap;
  if (D < 2) return 1;
  return static_cast<int>(D);
}

// ---- hit and critical rolls ----------------------------------------------------------------------

void BattleDamage::atk_hit_chk(GameLib& gl, int A, int T, int mode) {
  Party& party = g.party;
  Core& core = g.core;
  const bool a_party = A < gl.bs().btl_ply_max;
  // The sure-critical flag starts at 100, above the highest roll of 99, so a hit that passes the
  // miss roll is critical; the usual start is 3 %.
  int c = (at(gl.bs().btl_chr_flg2, A) & bcf2::kSureCritical) != 0 ? 100 : 3;
  if (a_party) {
    c += soubi_kouka_chk(gl, A, 152);
    const int ch = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + A)];
    const int work = ch >= 0 && ch < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + ch)] : 0;
    const int v = party.get_wep_param_chk(gl, work, 24);
    if (v != -1) c += v;
  }
  if ((at(gl.bs().btl_chr_flg2, T) & 0x08000000) != 0) c += soubi_kouka_chk(gl, A, 86);
  const int miss = soubi_kouka_chk(gl, A, 67) != 0 || (at(gl.bs().btl_chr_flg3, A) & 0x400000) != 0 ? 0 : 2;
  // Results from the previous attack are wiped before anything is rolled, since the flags are
  // shared and btl_damage_get reads them later.
  gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kCritical);
  at(gl.bs().nor_atk_hit_flg, T) = false;
  at(gl.bs().nor_atk_cri_flg, T) = false;
  gl.bs().attack_hit_flg = true;
  if (gl.fs().btl_tut_flg != 0) return;  // a tutorial attack always lands and is never critical
  // The critical is rolled only after the miss roll has passed, so one attack can't be both.
  if (core.srnd(gl) % 100 < miss) gl.bs().attack_hit_flg = false;
  else if (core.srnd(gl) % 100 < c) gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kCritical);
  // A target that can't act is always hit. When the roll was a miss, no critical roll took place,
  // so such a forced hit stays ordinary.
  if ((at(gl.bs().btl_chr_stat, T) & (bst::kLazy | bst::kCannotAct)) != 0) gl.bs().attack_hit_flg = true;
  // Joint attacks start only from mode 0. renkei_set calls back with mode 2 for every member who
  // joins, which stops the two methods from calling each other endlessly.
  if (a_party && mode == 0 && (gl.bs().other_flg & othf::kCounter) == 0 && T >= gl.bs().btl_ply_max && gl.bs().attack_hit_flg &&
      renkei_set(gl, T) != 0)
    g.battle.item_kouka_msg_set(gl, gl.kouka_hatudou_soubi, 0);
}

void BattleDamage::skl_critical_chk(GameLib& gl, int A, int T) {
  gl.bs().atk_critical_flg = false;
  // The mark is cleared before this return, so a critical from an earlier skill can't carry over
  // to a party target.
  if (T < gl.bs().btl_ply_max) return;
  int c = 3;
  if (A < gl.bs().btl_ply_max) {
    const int ch = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + A)];
    const int work = ch >= 0 && ch < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + ch)] : 0;
    const int v = g.party.get_wep_param_chk(gl, work, 24);
    c = soubi_kouka_chk(gl, A, 152) + 3 + (v == -1 ? 0 : v);
  }
  if (g.core.srnd(gl) % 100 < c) {
    gl.bs().atk_critical_flg = true;
    g.device.vib_time_set(3);
  }
}

int BattleDamage::renkei_set(GameLib& gl, int T) {
  Battle& b = g.battle;
  // atk_hit_chk overwrites the shared flags for each member who joins, so the leader's result is
  // kept aside and put back after the loop.
  const int16_t keep_other = gl.bs().other_flg;
  const int8_t keep_wait = gl.bs().atk_btl_wait;
  gl.bs().atk_btl_wait = 5;
  if (gl.bs().btl_ply_max <= 0) {
    gl.bs().attack_hit_flg = true;
    gl.bs().atk_btl_wait = keep_wait;
    return 0;
  }
  const int actor = gl.bs().btl_act_que_tbl[0];
  const bool shown = gl.sys_save[sys::kBattleEffects] == 1 && !gl.bs().btl_auto_flg && !gl.bs().btl_auto_flg_chg_chk_flg;
  int count = 0, w = 6;
  for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i) {
    if (i == actor || at(gl.bs().btl_chr_hp, i) <= 0 || (at(gl.bs().btl_chr_stat, i) & (bst::kLazy | bst::kCannotAct | bst::kConfusion)) != 0) continue;
    if (soubi_kouka_chk(gl, i, 79) == 0 || i == T || (at(gl.bs().btl_chr_flg2, i) & (bcf2::kJoinedAttack | bcf2::kShrunk | bcf2::kMini)) != 0) continue;
    if (at(gl.bs().btl_chr_vector, i) != 0 || (at(gl.bs().btl_chr_flg, i) & (bcf::kSkillPending | bcf::kLeaving | bcf::kOut | bcf::kHidden)) != 0) continue;
    // Half of the rolls let the member join, and effect 108 makes it certain. The equipment is
    // asked only after a failed roll.
    if (g.core.srnd(gl) % 100 >= 50 && soubi_kouka_chk(gl, i, 108) == 0) continue;
    // The mark keeps the member from joining again while it is set.
    at(gl.bs().btl_chr_flg2, i) |= bcf2::kJoinedAttack;
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kCritical);
    atk_hit_chk(gl, i, T, 2);
    // Each result is copied to the member's own slot at once, because the next member's roll
    // reuses the same shared flags.
    at(gl.bs().renkei_atk_hit_flg, i) = gl.bs().attack_hit_flg;
    at(gl.bs().renkei_atk_clr_flg, i) = (gl.bs().other_flg & othf::kCritical) != 0;
    at(gl.bs().renkei_atk_chr_idx, i) = static_cast<int8_t>(T);
    ++count;
    const int chr = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    if (shown && gl.bs().attack_hit_flg) {
      const int slot = T < gl.bs().btl_ply_max ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + T)]
                                          : T - gl.bs().btl_ply_max + 9;
      if (const plat::SceneObject* tgt = g.render.cobj(slot)) {
        const glm::vec3 p = tgt->transform.position;
        // Wider targets keep the member further away: a width of 200 gives 210 / 200 + 1, an
        // offset of -2.05.
        const float dx = -((at(gl.bs().btl_chr_width, T) * 105 / 100) / 200.f + 1.f);
        const float dy = training_no(gl.scr_hensu[hensu::kMessageGameParam]) ? 2.f : 0.f;
        b.btl_chr_trans_req_set(gl, i, p.x + dx, p.y + dy, p.z + 0.7f * count, 10, gl.bs().atk_btl_wait, w);
        if (const plat::SceneObject* own = g.render.cobj(chr)) {
          const glm::vec3 o = own->transform.position;
          // The way back to the present position is queued 30 counts after the way out, so the
          // member returns by itself.
          b.btl_chr_trans_req_set(gl, i, o.x, o.y, o.z, 10, gl.bs().atk_btl_wait, w + 30);
        }
      }
      gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, i, T + 1, w);
    }
    b.btl_animation_req2(gl, chr, 11, 0.f, 0, w);
    b.btl_animation_req2(gl, chr, 12, 0.f, 0, w + 3);
    b.btl_animation_req2(gl, chr, 0, 0.f, 0, w + 10);
    // The starts are staggered, the first member at 6 and the second at 12.
    w += 6;
  }
  gl.bs().other_flg = keep_other;
  gl.bs().attack_hit_flg = true;
  if (count > 0 && actor >= 0 && actor < kBattleSlots) {
    at(gl.bs().btl_chr_flg, actor) &= ~bcf::kAttacking;
    at(gl.bs().btl_chr_flg2, actor) |= bcf2::kJoinedAttack;
    at(gl.bs().renkei_atk_clr_flg, actor) = (keep_other & 0x100) != 0;
    if (shown) gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, actor, T + 1, 0);
    // The leader's critical has just moved to its own slot. Left in the shared word, it would make
    // btl_damage_get treat every joined hit as critical.
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kCritical);
  }
  gl.bs().atk_btl_wait = keep_wait;
  return count;
}

// ---- several hits, recoil, drains and blows that must not kill ----------------------------------------

void BattleDamage::plu_hit_dam_set(GameLib& gl, int T, int D, int wait, int count, int mode, int A, int flag) {
  Battle& b = g.battle;
  // Flag 99 queues no damage and only works out the sound wait at the end.
  if (flag != 99) {
    gl.bs().all_damage_point = 0;
    for (int i = 0; i < count; ++i) {
      int h = D;
      // A nonzero mode shares the damage out, mode 0 does half of it per hit: 100 over 3 hits is
      // 33 each or 50 each. The floor of 1 keeps a small damage from vanishing, but a D of 0 stays
      // 0.
      if (D != 0 && !gl.bs().dam_non_hendou) h = std::max(mode != 0 ? D / count : D >> 1, 1);
      // Against a defence of -1 each hit separately fails on half of the rolls, unless the flag is
      // 6 or the attacker has effect 112.
      if (flag != 6 && at(gl.bs().btl_chr_def, T) == -1 && soubi_kouka_chk(gl, A, 112) == 0 &&
          g.core.srnd(gl) % 100 <= 49)
        h = 0;
      const int r = b.dam_draw_req_sub(gl, T, -h, wait + i, flag);
      // r is the signed amount left after the defensive rules, so blocked hits add neither to the
      // total nor to the combo.
      gl.bs().all_damage_point -= r;
      if (r != 0) b.skl_combo_num_add(gl, A);
      // Positions run from 0 to 6 and wrap. Position 7 is left to the copy that dam_draw_req makes
      // for a doubled hit.
      gl.bs().dam_draw_position = static_cast<int8_t>(gl.bs().dam_draw_position + 1 >= 7 ? 0 : gl.bs().dam_draw_position + 1);
    }
  }
  // The wait follows the last hit: 3 hits from wait 4 give 4 + 6 - 2 = 8.
  const auto v = static_cast<int8_t>(count < 1 ? wait - 2 : wait + 2 * count - 2);
  if (flag == 99) gl.bs().keep_snd_wait = v;
  else gl.bs().keep_atk_wait = v;
}

void BattleDamage::ref_dam_set(GameLib& gl, int slot) {
  (void)slot;
  // dam_ref_flg lets this run once until the flag is cleared elsewhere, however many targets the
  // skill hits.
  if (gl.bs().dam_ref_flg || skill_col(gl.bs().skillIdxSta, BD::SKL_EFFECT2) != 82) return;
  const int actor = gl.bs().btl_act_que_tbl[0];
  if (actor < 0 || actor >= kBattleSlots) return;
  const int H = at(gl.bs().btl_chr_hp_max, actor);
  // A fiftieth of the maximum HP, so 10,000 gives 200. Below 50 the division would give 0, hence
  // the 1; above 47,549 the amount is a random 900 to 999.
  int r = H > 47'549 ? 900 + g.core.srnd(gl) % 100 : H < 50 ? 1 : H / 50;
  Battle& b = g.battle;
  if (actor < gl.bs().btl_ply_max) {
    const int v = soubi_kouka_chk(gl, actor, 98);
    if (v != 0) r = static_cast<int>(int64_t{v} * H / 100);
    b.dam_draw_req_sub(gl, actor, r, 3, 0);
  } else {
    b.dam_draw_req_sub(gl, actor, -r, 3, 8);
  }
  gl.bs().dam_ref_flg = true;
}

void BattleDamage::ref_ere_del(GameLib& gl, int slot) {
  if (slot < 0 || slot >= kBattleSlots) return;
  at(gl.bs().btl_chr_flg, slot) &= ~0x6000;
  at(gl.bs().btl_chr_flg2, slot) &= ~bcf2::kReflectSpells;
}

int BattleDamage::energy_drain_chk(GameLib& gl, int slot, int damage) {
  (void)damage;
  const int m = slot - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots) return 0;
  const int L = std::max<int>(at(gl.bs().btl_emy_lv, m), 1);
  const auto& st = MonsterTables::monster_stat_tbl;
  // Past level 98 the value grows by 2 a level from the last row used. Level 99 adds 198 - 198 = 0
  // and level 100 adds 2, so the curve has no jump.
  const int b = L <= 98 ? st[static_cast<size_t>(L - 1)][8] : st[98][8] + 2 * L - 198;
  // A twentieth of the table value, at least 1 and at most the energy the party can hold: 130
  // gives 6.
  return std::min(std::max(b / 20, 1), g.party.get_energy_max(gl));
}

int BattleDamage::hokaku_skill_no_death_chk(GameLib& gl, int skill) {
  (void)gl;
  if (skill_col(skill, BD::SKL_EFFECT1) != 270 && skill_col(skill, BD::SKL_EFFECT2) != 270) return 0;
  const int k = skill_col(skill, BD::SKL_PARAM1);
  const auto& t = BD::hokaku_skill_data_tbl;
  // The parameter picks a row, and a 0 in its column 5 means the blow must not kill. A parameter
  // outside the table answers 0.
  return k >= 0 && k < static_cast<int>(t.size()) && t[static_cast<size_t>(k)][5] == 0 ? 1 : 0;
}

bool BattleDamage::zokusei_no_death_chk(GameLib& gl, int A, int T, int hp) {
  const int m = T - gl.bs().btl_ply_max;
  if (A < 0 || A >= gl.bs().btl_ply_max || m < 0 || m >= kMonsterSlots) return false;
  const int z = at(gl.bs().btl_ply_zoku, A);
  // An attacker element of -1 never matches, and a monster at exactly 1 HP is no longer spared.
  return z != -1 && z == at(gl.bs().btl_mst_zoku, m) && hp != 1;
}

// dam_draw tests the same effect when it decides whether a loss may bring the shown HP to 0.
int BattleDamage::non_death_chk(GameLib& gl, int slot) { return soubi_kouka_chk(gl, slot, 94) != 0 ? 1 : 0; }

int BattleDamage::datk_rand_get(GameLib& gl, int slot) { return soubi_kouka_chk(gl, slot, 72) != 0 ? 100 : 0; }
