// Experience, level-up and art learning.
#include "battle/battle_exp.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;

// Effect numbers that rule a skill out of repetition; non_repeat_skill_chk looks for them in both
// effect columns.
constexpr std::array<int, 19> kNonRepeat{84, 32, 202, 92, 60, 161, 31, 99, 159, 147, 156, 178, 150, 227, 139, 103, 41, 270, 273};

// Turns a battle slot into a character number. The cannon slot has its own fixed number, and a
// slot outside the party gives -1, so callers test the result before indexing with it.
int chr_of(const GameLib& gl, int i) {
  if (i == kCannonSlot) return BattleExp::kCannonChr;
  return i >= 0 && i < hensu::kPartyPlaces ? gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] : -1;
}

// The need for the level after d. From 98 up, a single shared entry stands in for the table.
int next_need(int d) {
  return d < BattleExp::kTopLevel ? PartyTables::ply_next_lv[static_cast<size_t>(d)] : PartyTables::ply_next_lv2[0];
}

// Art numbers start at 1 and pack sixteen to a word: n = 16 is bit 15 of the character's first
// word, n = 17 is bit 0 of the second.
int16_t& mastery_word(GameLib& gl, int c, int n) {
  return gl.scr_hensu[static_cast<size_t>(hensu::kSkillBits + hensu::kSkillBitWords * c + (n - 1) / 16)];
}

}  // namespace

// Counts down the experience left to the next level and adds a new need each time it runs out.
// With 30 left and a gain of 100 it stands at -70; if the next needs are 50 and 60 it goes to -20,
// then 40, which makes two levels.
int BattleExp::exp_dat_set(GameLib& gl, int i, int n) {
  Core& core = g.core;
  const int c = chr_of(gl, i);
  if (c < 0 || c >= 8 || i < 0 || i >= kBattleSlots) return 0;
  // A member with no saved HP, or one out of the battle, gains nothing, not even towards the
  // total.
  if (core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c) < 1 || (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0)
    return 0;
  const int next_idx = hensu::kExpToNext + 2 * c;
  int64_t next = int64_t{core.sint_get(gl, gl.scr_hensu, next_idx)} - n;
  int16_t& lv = gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)];
  int levels = 0;
  // Exactly 0 left also counts as a level. The 64-bit value keeps the subtraction from
  // overflowing.
  while (next <= 0) {
    if (i == kCannonSlot) {
      // At the top level the remainder is pinned to 0, so later gains end here without counting a
      // level.
      if (lv >= kTopLevel) {
        next = 0;
        break;
      }
      lv = static_cast<int16_t>(lv + 1);
      next += next_need(lv);
    } else {
      if (i >= static_cast<int>(gl.bs().lvup_cnt[0].size())) break;
      int8_t& p = at(gl.bs().lvup_cnt[0], i);
      // A member's saved level does not move here, so the level reached is the saved one plus
      // those still waiting in p.
      if (lv + p >= kTopLevel) {
        next = 0;
        break;
      }
      p = static_cast<int8_t>(p + 1);
      next += next_need(lv + p);
    }
    ++levels;
  }
  core.sint_set(gl, gl.scr_hensu, next_idx, static_cast<int32_t>(next));
  const int total_idx = hensu::kTotalExp + 2 * c;
  core.sint_set(gl, gl.scr_hensu, total_idx,
                static_cast<int32_t>(std::min<int64_t>(int64_t{core.sint_get(gl, gl.scr_hensu, total_idx)} + n, kTotalCap)));
  return levels;
}

// Moves one level from the waiting count to the saved level, so their sum, which exp_dat_set
// relies on, stays the same. The count is lowered without a test: call it only while a level is
// waiting.
void BattleExp::btl_lvup_apply(GameLib& gl, int i) {
  const int c = chr_of(gl, i);
  if (i < 0 || i >= static_cast<int>(gl.bs().lvup_cnt[0].size()) || c < 0 || c >= 8) return;
  Core& core = g.core;
  --at(gl.bs().lvup_cnt[0], i);
  at(gl.bs().lvup_ani[0], i) = 0;
  at(gl.bs().btl_chr_flg, i) |= bcf::kLevelUpBanner;
  int16_t& lv = gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)];
  lv = static_cast<int16_t>(lv + 1);
  // This must follow the raise, because the check reads the saved level.
  bskill_master_chk(gl, i, 0);
  g.party.lvup_dat_set(gl, c, 1);
  const int hp = core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c);
  // Current, maximum and written HP all take the saved value read after lvup_dat_set; energy is
  // treated the same way below.
  at(gl.bs().btl_chr_hp, i) = at(gl.bs().btl_chr_hp_max, i) = at(gl.bs().btl_chr_hp_write, i) = hp;
  const int en = gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)];
  at(gl.bs().btl_chr_sp, i) = at(gl.bs().btl_chr_sp_max, i) = at(gl.bs().btl_chr_sp_write, i) = en;
}

void BattleExp::bskill_master_chk(GameLib& gl, int i, int mode) {
  const int c = chr_of(gl, i);
  if (c < 0 || c >= 8 || i < 0 || i >= static_cast<int>(gl.bs().btl_get_skill.size())) return;
  const int grp = PartyTables::chr_soubi_wep_tbl[static_cast<size_t>(c)][0] + 5;
  if (grp < 0 || grp >= static_cast<int>(BattleDataTables::skl_start_tbl.size())) return;
  const int first = BattleDataTables::skl_start_tbl[static_cast<size_t>(grp)];
  // The saved level is one below the level compared with the learn column: a saved 9 unlocks arts
  // of level 10.
  const int shown = gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] + 1;
  for (int s = first; s < first + BattleDataTables::skl_max_tbl[static_cast<size_t>(grp)]; ++s) {
    const int n = s + 1;
    int16_t& word = mastery_word(gl, c, n);
    const int16_t bit = static_cast<int16_t>(1 << ((n - 1) % 16));
    // Arts already mastered are passed over, so a repeated check lists nothing twice.
    if (shown < skill_col(s, BattleDataTables::SKL_LEARN) || (word & bit) != 0) continue;
    word = static_cast<int16_t>(word | bit);
    // The bit is set before this test, so an art learned when the list is full is mastered but not
    // listed.
    if (mode == 0 && now_get_skill_max(gl, i) <= kLearnedList - 1)
      at(at(gl.bs().btl_get_skill, i), now_get_skill_max(gl, i)) = static_cast<int16_t>(n);
  }
}

// A zero ends the list, which works because art numbers start at 1. A list without a zero counts
// as its full size.
int BattleExp::now_get_skill_max(GameLib& gl, int i) {
  if (i < 0 || i >= static_cast<int>(gl.bs().btl_get_skill.size())) return 0;
  const auto& list = at(gl.bs().btl_get_skill, i);
  return static_cast<int>(std::find(list.begin(), list.end(), 0) - list.begin());
}

// Mode 0 answers 1 as soon as one member has learned something. Other modes count the members
// whose index has reached the end of their list, which includes those who learned nothing.
int BattleExp::party_skill_get_chk(GameLib& gl, int mode) {
  const int n = std::min<int>(gl.bs().btl_ply_max, static_cast<int>(gl.bs().btl_get_skill.size()));
  int count = 0;
  for (int i = 0; i < n; ++i) {
    if (mode == 0) {
      if (now_get_skill_max(gl, i) > 0) return 1;
    } else if (at(gl.bs().get_skill_tbl_idx, i) >= now_get_skill_max(gl, i)) {
      ++count;
    }
  }
  return count;
}

// With t = -1 it answers 1 while a level or animation is pending in one of the four rows;
// otherwise it looks for a member whose first-row animation equals t.
int BattleExp::party_lvup_ani_end_chk(GameLib& gl, int t) {
  const int n = std::min<int>(gl.bs().btl_ply_max, 4);
  for (int i = 0; i < n; ++i) {
    if (t == -1) {
      for (int r = 0; r < 4; ++r)
        if (at(gl.bs().lvup_cnt[static_cast<size_t>(r)], i) > 0 || at(gl.bs().lvup_ani[static_cast<size_t>(r)], i) > 0) return 1;
    } else if (at(gl.bs().lvup_ani[0], i) == t) {
      return 1;
    }
  }
  return 0;
}

// Answers 0 for a skill that must not repeat and 1 for the others.
int BattleExp::non_repeat_skill_chk(GameLib& gl, int s) {
  (void)gl;
  const int e8 = skill_col(s, BattleDataTables::SKL_EFFECT1), e9 = skill_col(s, BattleDataTables::SKL_EFFECT2);
  for (int v : kNonRepeat)
    if (v == e8 || v == e9) return 0;
  return 1;
}

void BattleExp::skl_point_dat_set(GameLib& gl, int i, int n) { (void)gl, (void)i, (void)n; }
void BattleExp::magic_master_chk(GameLib& gl, int i, int element) { (void)gl, (void)i, (void)element; }

// Mode 0 ignores c and reports only levels above 98. Other modes compare with a saved limit, and
// reaching it is enough: mode 1 with c = 3 reads entry 843. An index outside the array counts as
// capped.
int BattleExp::lv_up_cap_chk(GameLib& gl, int c, int lv, int mode) {
  if (mode == 0) return lv > kTopLevel ? 1 : 0;
  const int idx = 832 + 8 * mode + c;
  if (idx < 0 || idx >= static_cast<int>(gl.scr_hensu.size())) return 1;
  return lv >= gl.scr_hensu[static_cast<size_t>(idx)] ? 1 : 0;
}

int BattleExp::cha_skill_master_chk(GameLib& gl, int c, int skill_no) {
  (void)skill_no;  // any mastered art or spell answers
  if (c < 0 || c >= 8) return 0;
  for (int n = 1; n <= 151; ++n)
    if ((mastery_word(gl, c, n) & (1 << ((n - 1) % 16))) != 0) return 1;
  return 0;
}
