// The actor's turn and the command cockpit.
#include "battle/battle_command.h"

#include <algorithm>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
constexpr int64_t kCannonKey = 0x1000000;                 // tap key 24
constexpr int64_t kCommandKeys = 0x7f8000;                // tap keys 15..22
constexpr int64_t kMonsterTaps = 0xdb0000000LL;           // tap keys 28, 29, 31, 32, 34, 35
// The cursor keys and the decide key; a press of anything else closes the open cannon strip.
constexpr int64_t kListKeepKeys = kUp | kDown | 0x4c9;
constexpr int32_t kSilenced = 0x8000;
constexpr int32_t kMiniMini = 0x40000000;
constexpr int kSndMove = 22, kSndDecide = 23;
// The cannon strip's cells: 110 apart, as tall as the ammunition plate less 20.
constexpr int kCannonCellPitch = 110, kCannonCellHeight = 48;

// Shifts a 64-bit one, because tap keys go up to 35.
int64_t bit(int k) { return int64_t{1} << k; }

}  // namespace

// Retreat is barred when escape is off, unless the choice flag is 2.
bool BattleCommand::btl_no_retreat(const GameLib& gl) const {
  return !gl.bs().btl_esc_flg && gl.scr_flg[flg::kGameOverChoice] != 2;
}

// Counts both stores, carried and home. Zero means the cannon has nothing to fire.
int BattleCommand::cannon_rows(GameLib& gl) {
  return g.party.get_have_sozai_num(gl, 0, -1) + g.party.get_have_sozai_num(gl, 1, -1);
}

void BattleCommand::refuse(GameLib& gl, std::string_view ja, std::string_view en) {
  Battle& b = g.battle;
  b.btl_msg_log_clear(gl);
  b.btl_msg_log_set(gl, g.japan ? ja : en, "", 20);
  gl.bs().btlaniTime = 25;
  gl.bs().moji_time = 25;
  gl.bs().btl_moji_flg |= mojf::kAnyKeyEnds;
  // The press that was refused is used up here, so it cannot end the banner at once.
  gl.joyTrg = 0;
}

// ---- phase 2

void BattleCommand::btl_command_body(GameLib& gl) {
  // Runs a list of checks in order of priority, and most of them end the call, so the cockpit gets
  // the input only when nothing else claims the turn.
  Battle& b = g.battle;
  gl.bs().btl_com_dat = bcom::kTurnStart;
  gl.cptDrw |= cpt::kCockpit;
  // The set-up gives this 4, so the first four calls only draw the cockpit.
  if (gl.bs().command_ini_wait_time > 0) {
    --gl.bs().command_ini_wait_time;
    return;
  }
  const int a = gl.bs().btl_act_que_tbl[0];
  if (!bslot::ok(a)) return;
  if (a >= gl.bs().btl_ply_max) gl.bs().btlemyTime = gl.bs().btl_auto_flg ? 2 : 4;
  gl.bs().keep_Target = -1;
  g.shared_data.back_shake = 0;
  // A skill prepared earlier goes off before any new choice, for monsters and members alike.
  if ((at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) != 0) {
    b.btl_skill_launch(gl);
    return;
  }
  // Monsters leave here; everything below deals with a member's turn.
  if (a >= gl.bs().btl_ply_max) {
    b.emy_action_chk(gl, a, 0);
    return;
  }
  // 1. the introduction charts
  if (!gl.bs().btl_shokai_chart_flg && (b.btl_chart_draw_chk(gl, 0) != 0 || b.btl_chart_draw_chk(gl, 4) != 0)) {
    // Marks the introduction as shown, so it cannot hold up later turns.
    gl.bs().btl_shokai_chart_flg = true;
    return;
  }
  if (gl.scr_hensu[hensu::kChartCount] == gl.scr_hensu[hensu::kChartGoal] && b.btl_chart_draw_chk(gl, 1) != 0) return;
  // 2.-3.
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep;
  if (gl.bs().btl_auto_flg) gl.bs().taihou_action_flg = 0;
  gl.bs().btl_menu_flg = true;
  // Clears the flags outside this mask at the start of the member's turn.
  at(gl.bs().btl_chr_flg, a) &= 0x2fda6000;
  // 4. a banner that holds the turn; any key ends it
  if ((gl.bs().btl_moji_flg & mojf::kNoEscape) != 0 && gl.bs().btlaniTime > 0) {
    if (gl.joyTrg != 0) {
      gl.bs().btlaniTime = 0;
      // The key that ends the banner must not count as a command too.
      gl.joyTrg = 0;
      gl.bs().moji_time = 1;
      b.btl_msg_log_clear(gl);
    } else {
      --gl.bs().btlaniTime;
    }
    // Once the time is up the flag is dropped and the turn goes on in this same call.
    if (gl.bs().btlaniTime > 0) return;
    gl.bs().btl_moji_flg &= ~mojf::kNoEscape;
  }
  // 5. berserk: a normal attack at random
  if (b.berserker_chk(gl, a) != 0) {
    b.btl_attack_dat_set(gl);
    b.btl_target_reset(gl);
    b.fast_tag_set(gl, 1);
    // selUse is a monster index, so the party size is added to make it a combatant slot;
    // nor_atk_tag_set then has the last word on the target.
    const int t = b.target_reset(gl, gl.selUse + gl.bs().btl_ply_max, 0);
    gl.bs().Attack_Target = static_cast<int16_t>(b.nor_atk_tag_set(gl, a, t));
    return;
  }
  // 6. automatic battle; the thinking may change the tactics for this turn only
  if (gl.bs().btl_auto_flg) {
    const int c = bslot::chr_of(gl, a);
    // The saved tactic is put aside and restored after the thinking, and both steps are skipped
    // for a slot without a valid character.
    const int16_t kept = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kTactic + c)] : 0;
    b.auto_brain_set(gl, a);
    if (c >= 0 && c < 8) gl.scr_hensu[static_cast<size_t>(hensu::kTactic + c)] = kept;
    gl.bs().non_pos_reset_flg = false;
    gl.bs().taihou_csr_flg = 0;
    return;
  }
  btl_cockpit_ctrl(gl, a);
}

// Returns true when the cannon has used up this input, and the cockpit then does nothing more.
// False passes the keys on.
bool BattleCommand::cannon_ctrl(GameLib& gl) {
  Device& d = g.device;
  if (gl.bs().trans_chg_flg) return false;
  // Three things open or close the strip: its key, a request left in taihou_action_flg, or
  // deciding with the cursor on the cannon while the strip is closed.
  const bool toggle = (gl.joyTrg & kCannonKey) != 0 || gl.bs().taihou_action_flg != 0 ||
                      ((gl.joyTrg & kDecide) != 0 && gl.bs().taihou_csr_flg != 0 && gl.bs().taihou_enable_flg == 0);
  // Cleared even if nothing is loaded, so one request is not repeated.
  gl.bs().taihou_action_flg = 0;
  if (toggle) {
    if (cannon_rows(gl) <= 0) return true;  // not charged: the button does nothing
    d.snd_req_sub(kSndDecide, 1);
    if (gl.bs().taihou_enable_flg == 0) {
      gl.bs().taihou_enable_flg = 1;
      gl.bs().taihou_enable_add_y = 4;
      gl.bs().taihou_active_flg = 1;
      gl.bs().taihou_slot_csr = gl.bs().taihou_slot_csr_start = 0;
      // Set up again at every opening, as the number of rows may have changed; six cells are
      // visible.
      g.menu.drag_button_init(0, 0, kCannonCellPitch, kCannonCellHeight, cannon_rows(gl), 6, 6, 0);
    } else {
      gl.bs().taihou_enable_flg = gl.bs().taihou_active_flg = 0;
      gl.bs().taihou_enable_add_y = 0;
    }
    return true;
  }
  if (gl.bs().taihou_enable_flg == 0) return false;
  const int rows = cannon_rows(gl);
  // A finger drags the strip or taps a cell; a second tap on the chosen cell fires.
  {
    // The tapped cell is counted from the left edge of the visible part, so the old start is kept:
    // start 2 and cell 3 mean row 5.
    const int first = gl.bs().taihou_slot_csr_start;
    int start = first, csr = gl.bs().taihou_slot_csr;
    const int cell = g.menu.drag_button_ctrl(gl, 0, start, csr, 1, 10);
    gl.bs().taihou_slot_csr_start = start;
    gl.bs().taihou_slot_csr = csr;
    if (cell >= 0 && cell + first < rows) {
      if (cell + first == gl.bs().taihou_slot_csr) {
        // Handing the tap on as the decide key lets taps and keys share the firing code below.
        gl.joyTrg |= kDecide;
      } else {
        gl.bs().taihou_slot_csr = cell + first;
        d.snd_req_sub(kSndMove, 1);
        return true;
      }
    }
    // While the drag control is still busy, the keys below are not read.
    if (g.menu.drag_button_stat_chk(0) != 0) return true;
  }
  if ((gl.joyTrg & kDecide) != 0) {
    const int row = gl.bs().taihou_slot_csr;
    // Rows 0 to 5 are the carried materials and later rows the home store: row 8 is home entry 2.
    const int entry = row < 6 ? gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + row)]
                              : gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + row - 6)];
    if (entry != 0) {
      d.snd_req_sub(kSndDecide, 1);
      gl.bs().taihou_enable_flg = gl.bs().taihou_active_flg = 0;
      gl.bs().taihou_enable_add_y = 0;
      g.battle.taihou_action_set(gl, 1);
    }
    return true;
  }
  if ((gl.joyTrg & (kUp | kDown)) != 0 && rows > 0) {
    const int step = (gl.joyTrg & kUp) != 0 ? -1 : 1;
    gl.bs().taihou_slot_csr = std::clamp(gl.bs().taihou_slot_csr + step, 0, rows - 1);
    // Keeps the cursor inside the six visible cells: with the cursor on 7, a start of 0 moves to
    // 2.
    gl.bs().taihou_slot_csr_start = std::clamp(gl.bs().taihou_slot_csr_start, gl.bs().taihou_slot_csr - 5, gl.bs().taihou_slot_csr);
    d.snd_req_sub(kSndMove, 1);
    return true;
  }
  // Another key closes the strip, but the press still ends here and does not reach the cockpit.
  if (gl.joyTrg != 0 && (gl.joyTrg & ~kListKeepKeys) != 0) {
    gl.bs().taihou_enable_flg = gl.bs().taihou_active_flg = 0;
    gl.bs().taihou_enable_add_y = 0;
  }
  return true;
}

// Moves through two pages of commands, with the cannon as an extra stop between the last and first
// entry. Returns true if a cursor key was used.
bool BattleCommand::cockpit_cursor(GameLib& gl) {
  Device& d = g.device;
  const int64_t k = gl.joyTrg;
  const bool no_retreat = btl_no_retreat(gl);
  int& page = gl.bs().btl_com_pha;
  int& e = gl.bs().selBtlBk;
  if ((k & (kLeft | kRight)) != 0 && gl.bs().taihou_enable_flg == 0 && gl.bs().taihou_csr_flg == 0) {
    page = 1 - page;
    if (page == 1) {
      // The second page is shorter, so entry 3 becomes 2. Its entry 0 is retreat, which is stepped
      // over when barred.
      e = std::min(e, 2);
      if (no_retreat && e == 0) e = 1;
    } else {
      e = std::min(e, 3);
    }
    d.snd_req_sub(kSndMove, 1);
    return true;
  }
  if ((k & (kUp | kDown)) == 0) return false;
  const bool up = (k & kUp) != 0;
  if (gl.bs().taihou_csr_flg != 0) {
    gl.bs().taihou_csr_flg = 0;
    // Leaving the cannon upward lands on the last entry, downward on the first.
    if (page == 0) e = up ? 3 : 0;
    else e = up ? 2 : (no_retreat ? 1 : 0);
    d.snd_req_sub(kSndMove, 1);
    return true;
  }
  const int last = page == 0 ? 3 : 2;
  const int first = page == 1 && no_retreat ? 1 : 0;
  // Going past either end leads to the cannon instead of straight round.
  if ((up && e <= first) || (!up && e >= last)) {
    gl.bs().taihou_csr_flg = 1;
    d.snd_req_sub(kSndMove, 1);
    return true;
  }
  e += up ? -1 : 1;
  d.snd_req_sub(kSndMove, 1);
  return true;
}

void BattleCommand::btl_cockpit_ctrl(GameLib& gl, int a) {
  Battle& b = g.battle;
  Device& d = g.device;
  // 1. holding a command button moves the cursor onto it
  for (int k = 15; k <= 22; ++k)
    if ((gl.joy & bit(k)) != 0) {
      // Keys 15 to 19 are entries 0 to 4 of the first page, keys 20 to 22 entries 0 to 2 of the
      // second: key 21 is page 1, entry 1.
      gl.bs().btl_com_pha = k <= 19 ? 0 : 1;
      gl.bs().selBtlBk = k <= 19 ? k - 15 : k - 20;
      gl.selNum = gl.bs().selBtlBk;
      gl.bs().taihou_csr_flg = 0;
      break;
    }
  // 2. the cannon
  if (cannon_ctrl(gl)) return;
  // 3. a tap on a monster pre-selects it; a second tap clears it
  if ((gl.joyTrg & kMonsterTaps) != 0) {
    // Takes the lowest tapped key. The mask has gaps but ends at 35, so the search always stops on
    // a set bit.
    int key = 28;
    while (key < 36 && (gl.joyTrg & bit(key)) == 0) ++key;
    const int e = b.area_emy_idx_get(gl, key - 9);
    // An empty cell or a fallen monster changes nothing, yet the tap still counts as used.
    if (e >= gl.bs().btl_ply_max && bslot::ok(e) && at(gl.bs().btl_chr_hp, e) >= 1) {
      const int slot = e - gl.bs().btl_ply_max;
      if (gl.bs().com_set_selUse == slot) {
        // -1 and 255 together mean that no monster is pre-selected.
        gl.bs().com_set_selUse = -1;
        gl.bs().com_set_area_check = 255;
      } else {
        gl.bs().com_set_selUse = static_cast<int16_t>(slot);
        gl.bs().com_set_area_check = static_cast<int16_t>(key - 14);
      }
      d.snd_req_sub(kSndDecide, 1);
      gl.bs().taihou_csr_flg = 0;
    }
    return;
  }
  // 4. cursor keys
  if (cockpit_cursor(gl)) return;
  // 5. deciding
  const bool button = (gl.joyTrg & kCommandKeys) != 0;
  if (!button && (gl.joyTrg & kDecide) == 0) return;
  if (button)
    for (int k = 15; k <= 22; ++k)
      if ((gl.joyTrg & bit(k)) != 0) {
        // The pressed button decides the command itself, wherever the cursor stood.
        gl.bs().btl_com_pha = k <= 19 ? 0 : 1;
        gl.bs().selBtlBk = k <= 19 ? k - 15 : k - 20;
        break;
      }
  gl.bs().taihou_active_flg = 0;
  // An entry outside its page goes back to 3, attack, and nothing is carried out.
  if (gl.bs().selBtlBk < 0 || gl.bs().selBtlBk > (gl.bs().btl_com_pha == 0 ? 4 : 2)) {
    gl.bs().selBtlBk = 3;
    return;
  }
  // The second page continues the numbering: entry 0 is command 4, retreat, 1 switches to
  // automatic battle, and 2 repeats the last action.
  int cmd = gl.bs().selBtlBk + (gl.bs().btl_com_pha == 1 ? 4 : 0);
  const bool silenced = (at(gl.bs().btl_chr_stat, a) & kSilenced) != 0;
  if (cmd == 2 && (silenced || b.skill_seal_rule(gl))) return;
  // 6. the command
  if (cmd != gl.ss().selBtl) {
    gl.ss().selBtl = cmd;
    if (d.touch_mode == 0) {
      d.snd_req_sub(kSndDecide, 1);
      return;
    }
  }
  bool repeat = false;
  if (cmd == 5) {
    gl.bs().btl_com_pha = 0;
    gl.bs().btl_auto_flg = false;
    // Only the kept copy is raised, so automatic battle begins when btl_command_body next reads
    // it.
    gl.bs().btl_auto_flg_keep = true;
    gl.bs().selBtlBk = 3;
    gl.bs().btl_auto_flg_chg_chk_flg = true;
    gl.bs().ply_stat_draw_flg = 1;
    return;
  }
  if (cmd == 6) {
    const int c = bslot::chr_of(gl, a);
    const int last = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoAction + c)] : 3;
    // A missing memory counts as attack. The clamp keeps a bad value from naming automatic battle
    // or repeat itself.
    cmd = std::clamp(last, 0, 4);
    gl.ss().selBtl = gl.bs().selBtlBk = cmd;
    // Retreat lies on the second page, so the cursor is moved there.
    gl.bs().btl_com_pha = cmd == 4 ? 1 : 0;
    if (cmd == 4) gl.bs().selBtlBk = 0;
    gl.bs().semi_auto_flg = true;
    repeat = true;
  }
  // Tested after the repeat is resolved, so a remembered guard, item or skill is refused as well.
  // Attack and retreat stay open.
  if (cmd <= 2 && (at(gl.bs().btl_chr_flg2, a) & kMiniMini) != 0) {
    b.btl_msg_log_set(gl, g.japan ? "みにみに状態では使えないコマンドです" : "Command not usable in Mini-mini state.", "", 30);
    return;
  }
  // A silenced actor's direct choice has already been turned away above, so this catches a
  // remembered skill.
  if (cmd == 2 && silenced) {
    gl.bs().semi_auto_flg = false;
    gl.bs().selBtlBk = 2;
    return;
  }
  if (cmd == 4 && btl_no_retreat(gl)) {
    gl.bs().btlaniTime = 30;
    // btl_command_body holds the turn while this flag and the time last.
    gl.bs().btl_moji_flg |= mojf::kNoEscape;
    b.btl_msg_log_set(gl, g.japan ? "今、逃げ出すわけにはいかない" : "Can't back out now!", "", 30);
    gl.bs().btl_com_pha = 0;
    gl.ss().selBtl = gl.bs().selBtlBk = 0;
    gl.bs().semi_auto_flg = false;
    return;
  }
  command_go(gl, a, cmd, repeat);
}

// Prepares the chosen command and sets the next phase. A repeat that is still possible jumps
// straight to picking a target and returns early; otherwise it falls back to the ordinary list.
void BattleCommand::command_go(GameLib& gl, int a, int cmd, bool repeat) {
  Battle& b = g.battle;
  Device& d = g.device;
  const int c = bslot::chr_of(gl, a);
  d.snd_req_sub(kSndDecide, 1);
  gl.bs().btlaniTime = 0;
  gl.bs().b_menu_act_time = gl.bs().b_menu_act_time_now = 0;
  gl.ss().selBtl = cmd;
  int next = btl_pha_tbl[cmd];
  switch (cmd) {
    case 0:
      g.party.semi_auto_dat_set(gl, a, 0, 0);
      b.def_action_set(gl);
      if (b.get_chr_zoku(gl, a, 0) != -1 && soubi_kouka_chk(gl, a, 146) != 0) b.taihou_ply_charge(gl, a, 1);
      b.ply_charge(gl, a, 10);
      break;
    case 1: {
      gl.itemIdx = gl.itemIdxSta = 0;
      gl.have_item_list_max = 0;
      gl.use_item_num = -1;
      b.btl_msg_log_clear(gl);
      gl.item_show_mode = 1;
      gl.selSys = 1;
      gl.selGrp = 0;
      gl.show_chr = static_cast<decltype(gl.show_chr)>(a);
      for (int item = 0; item < 100; ++item) {
        // The list holds owned items that carry the 0x80 mark, in item order.
        if (gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + item)] < 1) continue;
        if ((ItemTables::item_dat(item, 0, 0) & 0x80) == 0) continue;
        at(gl.have_item_list, gl.have_item_list_max++) = static_cast<int16_t>(item);
      }
      const int remembered = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)] : -1;
      // -1 when nothing is repeated or the remembered item is no longer in the list.
      const int pos = repeat ? g.party.have_item_list_idx_get(gl, remembered) : -1;
      const int kind = ItemTables::item_dat(remembered, 2, -1);
      // Somebody is down when the living and the excluded together fall short of the party; item
      // kinds 33 and 34 are repeated only then.
      const bool someone_down = b.living_chr_get(gl, 0) + b.jyogai_chk(gl, 0) < gl.bs().btl_ply_max;
      if (pos >= 0 && ((kind != 33 && kind != 34) || someone_down) && b.exp_up_item_use_chk(gl, remembered) != 0) {
        gl.itemIdx = pos;
        gl.itemIdxSta = g.party.bitem_idx_start_get(gl, 1);
        gl.bs().itemIdxKeep = gl.itemIdx;
        gl.bs().itemIdxStaKeep = gl.itemIdxSta;
        gl.selUse = 0;
        // The turn is pushed first and the list second, so stepping back meets the list before the
        // turn.
        b.ret_btl_pha_push(gl, bpha::kTurn);
        b.ret_btl_pha_push(gl, bpha::kItemList);
        const auto& eff = ItemTables::item_effect_no_tbl;
        const int range = remembered < static_cast<int>(eff.size()) && eff[static_cast<size_t>(remembered)].size() > 1
                              ? eff[static_cast<size_t>(remembered)][1] : 0;
        if (kind == 35) {
          gl.bs().btl_pha = bpha::kTargetEnemy;
          gl.bs().area_check = 0;
          b.fast_tag_set_sub(gl, 1, 0, range);
        } else {
          gl.bs().btl_pha = bpha::kTargetAlly;
          gl.bs().btl_com_dat = bcom::kItem;
          gl.bs().b_menu_act_time = gl.bs().b_menu_act_time_now = 3;
          gl.bs().tag_set_flg = false;
          b.fast_tag_set_sub(gl, 0, 0, range);
        }
        gl.sftKeyChg = 3;
        gl.sftKeyChg2 = 0;
        return;
      }
      gl.bs().semi_auto_flg = false;
      break;
    }
    case 2: {
      b.btl_msg_log_clear(gl);
      gl.item_show_mode = 3;
      gl.selGrp = 0;
      g.party.use_zoku_set(gl, c, 0);
      const int remembered = c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)] : -1;
      // Skill numbers 87 to 150 use list mode 17; any other, or none, uses 16.
      g.party.use_skill_list_set(gl, -1, c, remembered >= 87 && remembered <= 150 ? 17 : 16);
      if (repeat && g.party.have_item_list_idx_get(gl, remembered) >= 0) {
        const int effect = skill_col(remembered, BD::SKL_EFFECT1);
        // Effect 22 is refused while nobody is down, and effect 117 where escape is not allowed.
        const bool need_fallen = effect == 22 && b.living_chr_get(gl, 0) + b.jyogai_chk(gl, 0) >= gl.bs().btl_ply_max;
        const bool need_escape = effect == 117 && !gl.bs().btl_esc_flg;
        // Skills from 87 on are paid from the bp value, the earlier ones from sp.
        const int points = remembered >= 87 ? at(gl.bs().btl_chr_bp_write, a) : g.party.get_btl_chr_sp_write(gl, a);
        if (!need_fallen && !need_escape && g.menu.skill_use_chk(gl, c, remembered, points, 1) == 0) {
          // btl_command_body launches the skill when it finds this flag on a later turn.
          at(gl.bs().btl_chr_flg, a) |= bcf::kSkillPending;
          at(gl.bs().btl_chr_skill, a) = static_cast<int16_t>(remembered);
          gl.bs().skillIdxSta = gl.bs().k_skl_idx = remembered;
          b.ret_btl_pha_push(gl, bpha::kTurn);
          b.ret_btl_pha_push(gl, bpha::kSkillList);
          gl.not_flip_cnt = 1;
          gl.bs().tag_set_flg = false;
          const int kind = skill_col(remembered, BD::SKL_KIND);
          // These kinds, or target type 14, pick among the party; the rest aim at monsters.
          if (kind == 10 || kind == 11 || skill_col(remembered, BD::SKL_TARGET) == 14) {
            gl.bs().btl_pha = bpha::kTargetAlly;
            b.fast_tag_set(gl, 0);
          } else {
            gl.bs().btl_pha = bpha::kTargetEnemy;
            gl.bs().area_check = 0;
            b.fast_tag_set(gl, 1);
          }
          gl.bs().btl_com_dat = static_cast<int16_t>(b.btl_com_dat_get(remembered));
          gl.sftKeyChg = gl.sftKeyChg2 = 3;
          return;
        }
      }
      if (!repeat && gl.sys_save[sys::kRememberCommands] != 0) g.party.skl_pos_dat_get(gl, a, 0);
      gl.bs().semi_auto_flg = false;
      // The list opens on the actor's skills with the focus in the list and
      // the tab cursor on the tabs (the cockpit's cursor is left behind).
      gl.show_chr = static_cast<decltype(gl.show_chr)>(a);
      gl.selSys = gl.have_item_list_max > 0 ? 1 : 0;
      g.menu.sel_ctrl_sub_init(gl, 1, gl.selGrp, gl.use_zoku_max, 1, 0);
      break;
    }
    case 3:
      gl.bs().btl_com_dat = bcom::kAttack;
      gl.bs().area_check = 0;
      if (!gl.bs().btl_auto_flg) {
        b.btl_msg_log_clear(gl);
        b.fast_tag_set(gl, 1);
      }
      // Records whether the decide key or a tapped button chose the attack.
      gl.bs().tap_key_select = (gl.joyTrg & kDecide) != 0;
      gl.not_flip_cnt = 2;
      break;
    case 4:
      gl.bs().btl_com_dat = 6;
      gl.genFlg = 1;
      break;
    default: break;
  }
  // Guarding is done at once and has nothing to return to; the other commands can be stepped back
  // from to this turn.
  if (cmd != 0) b.ret_btl_pha_push(gl, bpha::kTurn);
  gl.bs().btl_pha = next;
  gl.sftKeyChg = cmd >= 1 && cmd <= 4 ? 3 : 0;
  if (cmd >= 1 && cmd <= 4 && next != bpha::kRetreat) gl.sftKeyChg2 = 3;
  gl.bs().taihou_csr_flg = 0;
}
