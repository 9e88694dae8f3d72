// The battle phase machine: the head of each call and the dispatch.
#include "battle/phase_machine.h"

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "script/script_state.h"

namespace {

constexpr int kMainMenu = 32;
constexpr int64_t kAutoOffKeys = 0x40400;  // the decide key or the automatic-battle button (tap key 18)

}  // namespace

bool BattlePhases::btl_main_head(GameLib& gl) {
  if (gl.bs().btl_retry_flg) {
    gl.bs().ply_stat_draw_flg = 1;
    gl.bs().btl_retry_flg = false;
  }
  if (gl.mnuFlg != 0) {
    if (gl.mnuFlg == kMainMenu) gl.map_rewrite_flg = 1;
    g.menu.menu_ctrl(gl);
    return false;
  }
  if (gl.fs().scr_btl_sakusen_lock != 0) {
    gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;  // a script forces manual battle
  } else if (gl.bs().btl_pha != bpha::kItemList && gl.bs().btl_pha != bpha::kSkillList && (gl.bs().btl_moji_flg & mojf::kStealReport) == 0 &&
             gl.bs().auto_chg_wait == 0) {
    const bool steal_message = gl.bs().btl_pha == bpha::kActionEnd && gl.bs().moji_time != 0 &&
                               (gl.bs().steal_msg_idx != gl.bs().steal_msg_draw_idx || gl.bs().kibako_set_flg);
    if (gl.bs().battle_flg && !gl.bs().battle_end_flg && (gl.joyTrg & kAutoOffKeys) != 0 && !gl.bs().auto_lock_flg && gl.bs().btl_auto_flg &&
        gl.bs().btl_auto_flg_keep && !steal_message) {
      g.device.snd_req_sub(23, 1);
      gl.bs().btl_auto_flg_chg_chk_flg = true;
      gl.bs().btl_auto_flg_keep = false;
      gl.bs().ply_stat_draw_flg = 1;
    }
    if (gl.bs().btl_auto_chg_flg) {
      gl.bs().btl_auto_chg_flg = false;
      const int a = gl.bs().btl_act_que_tbl[0];
      if (a >= 0 && a < kBattleSlots) gl.bs().btl_chr_flg[static_cast<size_t>(a)] &= ~(bcf::kSkillPending | bcf::kUsingItem);
      gl.bs().btl_pha = bpha::kTurn;
      gl.bs().btl_moji_flg &= ~(mojf::kTargetName | mojf::kAutoCleared);
      if (a >= 0 && a < gl.bs().btl_ply_max) g.menu.sel_ctrl_init(gl, 2, gl.ss().selBtl, 8);
    }
  }
  if (gl.bs().auto_chg_wait > 0) --gl.bs().auto_chg_wait;
  return true;
}

void BattlePhases::btl_main(GameLib& gl) {
  if (!btl_main_head(gl)) return;
  // The command phases (the turn's cockpit, the lists, the target choice,
  // the retreat question and the result) run as screens on the battle's
  // screen stack, which calls their steps below.
  if (g.menu.btl_screen_frame(gl)) return;
  Battle& b = g.battle;
  switch (gl.bs().btl_pha) {
    case bpha::kStart:
    case bpha::kTime:
    case bpha::kTurnStart:
    case bpha::kEventCheck:
    case bpha::kEventRun:
      b.btl_turn_start_pha(gl);
      break;
    case bpha::kAction:
      gl.cptDrw |= cpt::kCockpit;  // the action itself plays in the battle frame
      break;
    case bpha::kActionEnd:
    case bpha::kAfterEffects:
      b.btl_action_end_pha(gl);
      break;
    case bpha::kEscape:
      b.btl_list_target_pha(gl);
      break;
    case bpha::kLeave:
    case bpha::kFade:
    case bpha::kResultSetup:
    case bpha::kVictory:
    case bpha::kDefeat:
      b.btl_battle_end_pha(gl);
      break;
    default:
      break;  // phases without a body (33 and 38 play in the presentation)
  }
}

void BattlePhases::ret_btl_pha_push(GameLib& gl, int pha) {
  if (gl.bs().ret_btl_pha_idx < 0 || gl.bs().ret_btl_pha_idx >= static_cast<int>(gl.bs().ret_btl_pha.size())) return;
  gl.bs().ret_btl_pha[static_cast<size_t>(gl.bs().ret_btl_pha_idx++)] = pha;
}

void BattlePhases::ret_btl_pha_pop(GameLib& gl) {
  if (gl.bs().ret_btl_pha_idx <= 0) return;
  gl.bs().btl_pha = gl.bs().ret_btl_pha[static_cast<size_t>(--gl.bs().ret_btl_pha_idx)];
}
