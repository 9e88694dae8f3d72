// The battle's skill list: the acting member's skills on tabs and pages of
// eight; a chosen skill becomes the actor's pending skill and the target
// choice starts (a party member for recovery and support, else the
// monsters). Cancel is the battle's own.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/paged_list.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kDecide = 0x400, kHeldMask = 0x4C9;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kKeyTab0 = 14, kTabKeys = 6, kKeyRow0 = 20, kPage = 8, kRowsShown = 4;
constexpr int kPageTabsY = 228;
constexpr int kReviveEffect = 22, kAllyKinds[2] = {10, 11}, kOwnSideRange = 14;
constexpr int kModeMagic = 2, kModeArts = 3;

const std::array<int16_t, 14>* skill_row(int s) {
  const auto& rows = BattleDataTables::skill_data_tbl;
  if (s < 0 || s >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(s)];
}

int actor_of(const GameLib& gl) { return gl.bs().btl_act_que_tbl[0]; }

int member_of(const GameLib& gl, int a) {
  if (a < 0 || a >= hensu::kPartyPlaces) return -1;
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + a)];
}

}  // namespace

// The list of tab t for the acting member: the magic of one element on the
// element tabs, then the weapon arts with the skills of owned crystals.
static void battle_tab_list(gameSystem& g, GameLib& gl, int t) {
  const int c = member_of(gl, actor_of(gl));
  if (t < gl.use_zoku_max - 1) {
    const int e = gl.use_zoku_tbl[static_cast<size_t>(std::clamp(t, 0, 5))];
    g.party.use_skill_list_set(gl, 1 << std::clamp(e, 0, 15), c, 1);
    gl.item_show_mode = kModeMagic;
  } else {
    g.party.use_skill_list_set(gl, -1, c, 4);
    gl.item_show_mode = kModeArts;
  }
}

static void battle_tab_switch(gameSystem& g, GameLib& gl, int t) {
  gl.selGrp = t;
  gl.itemIdx = gl.itemIdxSta = 0;
  battle_tab_list(g, gl, t);
}

// The decided entry: the actor's skill and the target choice, when it can
// be paid and has something to do.
static void battle_skill_choice(gameSystem& g, GameLib& gl, bool by_key) {
  Battle& b = g.battle;
  const int n = gl.have_item_list_max;
  if (n <= 0) return;
  const int s = gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, n - 1))];
  const auto* row = skill_row(s);
  if (row == nullptr) return;
  // A revival waits for someone to revive.
  if ((*row)[8] == kReviveEffect && b.living_chr_get(gl, 0) + b.jyogai_chk(gl, 0) == gl.bs().btl_ply_max) return;
  const int a = actor_of(gl);
  gl.bs().skillIdxSta = s;
  b.ret_btl_pha_push(gl, gl.bs().btl_pha);
  gl.selUse = 0;
  gl.bs().btl_com_dat = bcom::kMagic;
  if (a < 0 || a >= static_cast<int>(gl.bs().btl_chr_flg.size()) ||
      g.menu.skill_use_chk(gl, member_of(gl, a), s, g.party.get_btl_chr_sp_write(gl, a), 1) != 0) {
    b.ret_btl_pha_pop(gl);  // too dear: the list stays
    return;
  }
  g.device.snd_req_sub(kSndDecide, 1);
  gl.bs().btl_chr_flg[static_cast<size_t>(a)] |= bcf::kSkillPending;
  gl.bs().btl_chr_skill[static_cast<size_t>(a)] = static_cast<int16_t>(s);
  gl.not_flip_cnt = 1;
  gl.sftKeyChg2 = 0;
  gl.bs().tag_set_flg = false;
  gl.bs().itemIdxKeep = gl.itemIdx;
  gl.bs().itemIdxStaKeep = gl.itemIdxSta;
  const int kind = (*row)[2];
  if ((kind == kAllyKinds[0] || kind == kAllyKinds[1]) && (*row)[3] != kOwnSideRange) {
    gl.bs().btl_pha = bpha::kTargetAlly;
    b.fast_tag_set(gl, 0);
    b.btl_alpha_pos_reset(gl);
  } else {
    gl.bs().btl_pha = bpha::kTargetEnemy;
    b.fast_tag_set(gl, 1);
  }
  if (by_key) gl.bs().tap_key_select = true;
}

void Menu::menu_skill_ctrl(GameLib& gl) {
  if (!gl.bs().battle_flg || gl.dialogFlg != 0) return;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  bool tap_decide = false;
  if ((held & kHeldMask) == 0 && gl.menu_pos_spd_x == 0) {
    for (int k = 0; k < kTabKeys; ++k) {
      if ((trg & tap(kKeyTab0 + k)) == 0) continue;
      if (k >= gl.use_zoku_max) break;  // no such tab
      if (k != gl.selGrp) {
        g.device.snd_req_sub(kSndCursor, 1);
        battle_tab_switch(g, gl, k);
        sel_ctrl_sub_init(gl, 1, gl.selGrp, gl.use_zoku_max, 1, 0);
      } else if (gl.selSys == 0 && gl.have_item_list_max > 0) {
        gl.selSys = 1;
      }
      return;
    }
    for (int k = 0; k < kPage; ++k) {
      if ((trg & tap(kKeyRow0 + k)) == 0) continue;
      const int row = gl.itemIdxSta + k;
      if (row >= gl.have_item_list_max) break;
      if (row == gl.itemIdx) {
        tap_decide = true;
      } else {
        g.device.snd_req_sub(kSndCursor, 1);
        gl.itemIdx = row;
      }
      gl.selSys = 1;
      break;
    }
  }
  const int n = gl.have_item_list_max;
  // The tab row.
  if (gl.selSys == 0 && gl.menu_pos_spd_x == 0) {
    const int t = sel_ctrl(gl);
    if (t != gl.selGrp && t >= 0 && t < gl.use_zoku_max) {
      battle_tab_switch(g, gl, t);
      return;
    }
    if (n > 0 && (trg & (kUp | kDown))) {
      gl.itemIdx = (trg & kDown) ? gl.itemIdxSta
                                 : gl.itemIdxSta + 2 * ((std::min(n - 1, gl.itemIdxSta + kPage - 1) - gl.itemIdxSta) / 2);
      g.device.snd_req_sub(kSndCursor, 1);
      gl.selSys = 1;
    }
    return;
  }
  // The list: page turns, then a decide or the cursor.
  if (paged_list::turn(g, gl, gl.itemIdxSta, kPage, n, kPageTabsY, 28, 36)) {
    if (n > 0 && (tap_decide || (trg & kDecide))) {
      battle_skill_choice(g, gl, !tap_decide);
    } else if (n > 0) {
      const int csr = gl.itemIdx, sta = gl.itemIdxSta, spd = gl.menu_pos_spd_x;
      item_csr_ctrl3(gl, kRowsShown, n, 2, gl.itemIdx, gl.itemIdxSta);
      if (csr == gl.itemIdx && sta == gl.itemIdxSta && spd == gl.menu_pos_spd_x) {
        // At the list's edge Up goes to the lowest cell of the column on the
        // page and Down to its top cell.
        if (held & kUp) {
          gl.itemIdx += (std::min(n - 1, gl.itemIdx + kPage - 2) - gl.itemIdx) & ~1;
          g.device.snd_req_sub(kSndCursor, 1);
        } else if (held & kDown) {
          gl.itemIdx = gl.itemIdxSta + gl.itemIdx % 2;
          g.device.snd_req_sub(kSndCursor, 1);
        }
      }
    }
  }
  item_csr_flick_finish(gl, gl.itemIdx, gl.itemIdxSta, kPage, n);
  if (gl.itemIdx < 0) gl.itemIdx = 0;
}
