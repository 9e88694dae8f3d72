// The turn-order bar.
#include "battle/turn_bar.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "render/render.h"

namespace {

template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

constexpr std::array<int16_t, 5> kPartyIcon{143, 144, 145, 146, 285};
constexpr int kFrame = 313, kCharge = 151, kHighlight = 152, kFlag8Icon = 168;

// Built at compile time. Models 26 to 29 share patterns 232 to 235 with models 22 to 25, model 36
// has 87, and the last four fall back to 88.
constexpr std::array<int16_t, 41> kMonIcon = [] {
  std::array<int16_t, 41> t{};
  for (int i = 0; i < 41; ++i) {
    int v = 88;
    if (i <= 25) v = 210 + i;
    else if (i <= 29) v = 232 + (i - 26);
    else if (i <= 35) v = 236 + (i - 30);
    else if (i == 36) v = 87;
    t[static_cast<size_t>(i)] = static_cast<int16_t>(v);
  }
  return t;
}();

}  // namespace

// A model number outside the table gets the icon of model 0, pattern 210.
int BattleTurnBar::mon_icon(int img_no) {
  return img_no >= 0 && img_no < static_cast<int>(kMonIcon.size()) ? kMonIcon[static_cast<size_t>(img_no)] : kMonIcon[0];
}

bool BattleTurnBar::que_highlight_on(const GameLib& gl) { return gl.sysTim % 12 <= 5; }

// Scales the counter to the bar and caps it at the right end. With no screen offset,
// btl_act_stn_time 10 and a counter of 250, this is 107 + 250 * 375 / 500 = 294, rounded down. A
// zero full time returns the left end, which avoids the division.
int BattleTurnBar::que_icon_x(const GameLib& gl, int f) const {
  const int64_t len = 375 + g.core.screen_ofx;
  const int64_t full = static_cast<int64_t>(gl.bs().btl_act_stn_time) * 50;
  if (full == 0 || f < 0 || f >= kBattleSlots) return 107;
  return 107 + static_cast<int>(std::min<int64_t>(at(gl.bs().btl_act_que_time_cnt, f) * len / full, len));
}

// The icon follows the character stored in the party order, not the slot f, and an unknown
// character gets the first icon.
void BattleTurnBar::party_icon(GameLib& gl, int f, int x, bool highlight) {
  Render& r = g.render;
  const int oy = g.core.screen_ofy;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp(f, 0, 5))];
  const int icon = c >= 0 && c < static_cast<int>(kPartyIcon.size()) ? kPartyIcon[static_cast<size_t>(c)] : kPartyIcon[0];
  r.draw_ptn_sub(gl, icon, x, 106 - oy, 100, 100, 0);
  if (highlight) r.draw_ptn_sub(gl, kHighlight, x - 1, 105 - oy, 100, 100, 0);
}

BattleTurnBar::Icon BattleTurnBar::mon_icon_of(const GameLib& gl, int f, bool flag8) {
  const int m = std::clamp(f - gl.bs().btl_ply_max, 0, kMonsterSlots - 1);
  const int no = at(gl.bs().btl_emy_no, m);
  const int icon = mon_icon(f >= 0 && f < kBattleSlots ? at(gl.bs().btl_chr_img_no, f) : 0);
  // Tested before flag 0x8, so a box monster that moves keeps its own icon even when flag8 is set.
  if (no >= 999 && no <= 1004 && f >= 0 && f < kBattleSlots && at(gl.bs().btl_chr_agl, f) != 0) return {icon + 1, 6, 3};
  if (flag8 && (at(gl.bs().monster_dat_tbl, m)[21] & 0x8) != 0) return {kFlag8Icon, 10, 2};
  return {icon, 6, 3};
}

int BattleTurnBar::mon_plate(const GameLib& gl, int f) {
  const int zoku = at(gl.bs().btl_mst_zoku, std::clamp(f - gl.bs().btl_ply_max, 0, kMonsterSlots - 1));
  // Elements 1 to 3 give 147 to 149, so element 0 shares its plate with element 3.
  return zoku == 0 ? 149 : 146 + zoku;
}

void BattleTurnBar::monster_icon(GameLib& gl, int f, int x, bool flag8, bool highlight) {
  Render& r = g.render;
  const int oy = g.core.screen_ofy;
  const int m = f - gl.bs().btl_ply_max;
  // A combatant outside the monster slots draws nothing. The clamps in mon_plate and mon_icon_of
  // would otherwise show another monster's data.
  if (m < 0 || m >= kMonsterSlots) return;
  // Plate, icon and highlight are laid over each other, so their order matters.
  r.draw_ptn_sub(gl, mon_plate(gl, f), x, 126 - oy, 100, 100, 0);
  const Icon ic = mon_icon_of(gl, f, flag8);
  r.draw_ptn_sub(gl, ic.ptn, x + ic.dx, 126 + ic.dy - oy, 100, 100, 0);
  if (highlight) r.draw_ptn_sub(gl, kHighlight, x - 1, 125 - oy, 100, 100, 0);
}

void BattleTurnBar::que_tbl_move_draw(GameLib& gl) {
  Render& r = g.render;
  const int oy = g.core.screen_ofy;
  r.draw_ptn_sub(gl, kFrame, 90, 121 - oy, 100, 100, 0);
  r.fillRectRGB(96, 121 - oy, 237, 14, 0xFFFF0000u, 0, 0);
  r.fillRectGradationRGB(333, 121 - oy, 237, 14, 0xFF0000, 0xFF0000, 100, 0, 1);

  // A combatant passing its turn or copying an action stands in front while drawn.
  const int16_t keep = gl.bs().btl_act_que_tbl[0];
  // Swaps the front of the real queue for drawing only. Other code reads entry 0 as the acting
  // combatant, so each borrow must be followed by putting keep back. turn_through_chr goes before
  // active_copy_chr.
  const auto borrow = [&] {
    if (gl.bs().turn_through_chr != -1) gl.bs().btl_act_que_tbl[0] = gl.bs().turn_through_chr;
    else if (gl.bs().active_copy_chr != -1) gl.bs().btl_act_que_tbl[0] = gl.bs().active_copy_chr;
  };
  borrow();
  const int n = std::min<int>(gl.bs().btl_chr_max, kBattleSlots);
  // Drawn from the back, so that the front of the queue ends up on top where icons overlap.
  for (int i = n - 1; i >= 0; --i) {
    const int f = at(gl.bs().btl_act_que_tbl, i);
    if (f < 0 || f >= gl.bs().btl_chr_max || at(gl.bs().btl_chr_hp, f) <= 0) continue;
    const int x = que_icon_x(gl, f);
    const bool party = f < gl.bs().btl_ply_max;
    if (party) party_icon(gl, f, x, false);
    else monster_icon(gl, f, x, true, false);
    // The combatant at the front gets no charge mark, even with a skill pending.
    if (i != 0 && (at(gl.bs().btl_chr_flg, f) & bcf::kSkillPending) != 0) r.draw_ptn_sub(gl, kCharge, x - 1, (party ? 109 : 125) - oy, 100, 100, 0);
  }
  // Restored before the turn phase below, which needs the true acting combatant.
  gl.bs().btl_act_que_tbl[0] = keep;

  const bool blink = que_highlight_on(gl);
  if (gl.bs().btl_pha == bpha::kTurn) {
    const int a = gl.bs().btl_act_que_tbl[0];
    const int k = gl.bs().com_set_selUse;
    // The monster under the cursor is drawn again over the row, so it is not hidden by others. It
    // blinks only while the acting combatant has no pending skill.
    if (k != -1 && a >= 0 && a < kBattleSlots && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) == 0) {
      const int f = k + gl.bs().btl_ply_max;
      if (f < kBattleSlots) monster_icon(gl, f, que_icon_x(gl, f), false, blink);
    }
  } else if (gl.bs().btl_pha == bpha::kAction || gl.bs().btl_pha == bpha::kTargetAlly || gl.bs().btl_pha == bpha::kTargetEnemy) {
    borrow();
    if (gl.bs().Attack_Target != -1) {
      // The loop leaves out as many entries at the end of the queue as there are fallen
      // combatants.
      const int last = std::min<int>(gl.bs().btl_chr_max - 1 - gl.bs().btl_chr_death, kBattleSlots - 1);
      for (int i = last; i >= 0; --i) {
        const int f = at(gl.bs().btl_act_que_tbl, i);
        if (f < 0 || f >= kBattleSlots) continue;
        const auto& tags = gl.bs().btl_tag_set_tbl;
        // f is not negative here, so the -1 of free list entries cannot match. Only combatants in
        // the target list are drawn a second time, with the blinking frame.
        if (std::find(tags.begin(), tags.end(), f) == tags.end()) continue;
        const int x = que_icon_x(gl, f);
        if (f < gl.bs().btl_ply_max) party_icon(gl, f, x, blink);
        else monster_icon(gl, f, x, true, blink);
      }
    }
    gl.bs().btl_act_que_tbl[0] = keep;
  }
}
