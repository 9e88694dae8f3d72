// Message games: the escape \G(...) hands a message over to a battle, a
// shop, name input, the arena menu, the point shop, the review request, a
// wait for flags and variables, or crafting, and takes it back when the
// sub-screen sets variable 276 to 1. The same parameter list carries the
// settings of scripted battles.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/menu_frame.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

// Parses the parameter list of a message game and drives the chosen sub-screen through
// kMessageGameState. msg_game_set fetches one item at a time with cmd_dat_get, which leaves its
// result in get_cmd and get_dat, and then leaves the state at 2. msg_game_ctrl opens the
// sub-screen on the first call, moves to 3 and steps it on each further call. State 1 hands
// control back to the message flow, which resets it to 0 and sets the next page. The pause shop at
// the end runs apart from this, on its own mode and kill fields.
constexpr int kStateEnded = 1, kStateStart = 2, kStateRunning = 3;
// Kinds of variable 277.
constexpr int kBattle = 0, kShop = 1, kBattle2 = 2, kNameInput = 4, kArenaMenu = 5, kResume = 7, kPointShop = 8,
              kReview = 9, kLotteryShop = 10, kArenaBattle = 11, kWait = 12, kCrafting = 13;
constexpr int kSndBattleStart = 29;
constexpr int kEfeToBattle = 22;
constexpr int kTrapBattle = 9999;
constexpr int kReqLottery = 0x4000000;

// Counting stops at the first negative entry, so members after a gap are left out: 3, 0, 5, -1, 2
// gives 3. The result is at most 6.
template <class H>
int party_size(const H& h) {
  int n = 0;
  while (n < 6 && h[static_cast<size_t>(hensu::kPartyOrder + n)] >= 0) ++n;
  return n;
}

bool is_battle(int kind) { return kind == kBattle || kind == kBattle2 || kind == kArenaBattle; }

// A number as the text codes write them: decimal (signed), "0x" or "'"
// hexadecimal; the fraction of a decimal is dropped; unreadable text is 0.
int read_number(const std::string& s) {
  // Leading spaces are dropped first so that the prefix tests see the first real character. "12.7"
  // gives 12, "-5" gives -5, and both "0x1F" and "'1F" give 31.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const std::string t = s.substr(i);
  if (t.rfind("0x", 0) == 0 || t.rfind("0X", 0) == 0) return static_cast<int>(std::strtol(t.c_str() + 2, nullptr, 16));
  if (!t.empty() && t[0] == '\'') return static_cast<int>(std::strtol(t.c_str() + 1, nullptr, 16));
  return static_cast<int>(std::strtol(t.c_str(), nullptr, 10));
}

bool is_wait_cond(const std::string& k) {
  static constexpr const char* kConds[] = {"FON", "FOF", "FEQ", "FDE", "FSE", "HEQ", "HNE", "HDE", "HSE"};
  return std::any_of(std::begin(kConds), std::end(kConds), [&](const char* c) { return k == c; });
}

}  // namespace

// Reads one item from pos on and returns 0 if another follows or 1 if it was the last. sep is
// where the next call must start. For "(G=0,P=12)\K" the first call gives G and 0 with sep on the
// comma, and the second gives P and 12 with sep on the backslash.
int Script::cmd_dat_get(GameLib& gl, std::span<const int8_t> buf, int pos, int mode, int& sep) {
  (void)gl;
  const int end = static_cast<int>(buf.size());
  auto at = [&](int i) { return static_cast<char>(buf[static_cast<size_t>(i)]); };
  // Both results are cleared first, so an item without "=" leaves an empty name and a value of 0
  // unless mode is 1.
  get_cmd.clear();
  get_dat = 0;
  int i = std::max(pos, 0);
  // Skip to the item's opening "(" or ","; a backslash first ends the list.
  while (i < end && at(i) != '(' && at(i) != ',') {
    if (at(i) == '\\') {
      sep = i;
      return 1;
    }
    ++i;
  }
  ++i;
  std::string key, val;
  bool have_eq = false;
  for (; i < end; ++i) {
    const char c = at(i);
    if (c == ',' || c == ')') break;
    if (c == '\\') break;  // a list without its ")" ends at the escape
    // Only the first "=" splits the item; a later one becomes part of the value.
    if (!have_eq && c == '=') {
      have_eq = true;
      continue;
    }
    (have_eq ? val : key) += c;
  }
  if (have_eq) {
    get_cmd = key;
    get_dat = read_number(val);
  } else if (mode == 1) {
    // The name stays empty here, and by that setParaMessageGameWait knows the value belongs to the
    // condition before it.
    get_dat = read_number(key);  // a bare value
  }
  sep = std::min(i, end);
  // Text that ends inside an item counts as the end of the list, so the caller's loop stops.
  if (i >= end) return 1;
  if (at(i) == ',') return 0;
  if (at(i) == '\\') return 1;
  // After ")": more items at the next "(", the end at the next backslash.
  for (int k = i + 1; k < end; ++k) {
    // sep still points at the ")" in this case, and the next call walks from there to the "("
    // itself.
    if (at(k) == '(') return 0;
    if (at(k) == '\\') {
      sep = k;
      return 1;
    }
  }
  sep = end;
  return 1;
}

void Script::btl_wait_jyoken_reset(GameLib& gl) {
  // The index starts at -1 because a W item raises it before storing, which puts the first
  // condition into slot 0.
  gl.ss().scr_btl_wait_idx = -1;
  for (size_t i = 0; i < 4; ++i) {
    gl.ss().scr_btl_wait[i] = 0;
    gl.ss().scr_btl_wait_chr[i] = 0;
    gl.ss().scr_btl_wait_dat[i] = 0;
    gl.ss().scr_btl_wait_label[i] = -1;
  }
  gl.ss().btl_skl_use_select = -1;
  gl.ss().btl_chr_no_death = gl.ss().btl_chr_one_death = 0;
  gl.ss().btl_end_chr = -1;
  gl.ss().btl_eve_target = -1;
  gl.ss().btl_menu_sel_chr = 0;
  gl.ss().toki_btl_skl_use_select.fill(-1);
}

// Codes from 210 name a character and give its place in the party; codes from 220 count on behind
// the leading members. With the party 0, 3, 5, -1, code 213 gives 1 and code 221 gives 3 + 1 = 4.
// A character not found, or a code below 210, gives 0.
int Script::btl_chr_idx_get(GameLib& gl, int code) {
  const auto& h = gl.scr_hensu;
  if (code >= 220) {
    int lead = 0;
    while (lead < 4 && h[static_cast<size_t>(hensu::kPartyOrder + lead)] >= 0) ++lead;
    return lead + (code - 220);
  }
  if (code >= 210) {
    for (int p = 0; p < 4; ++p)
      if (h[static_cast<size_t>(hensu::kPartyOrder + p)] == code - 210) return p;
    return 0;
  }
  return 0;
}

void Script::btl_que_chr_pos_set(GameLib& gl, int slot, int pos) { g.hooks.battle->btl_que_chr_pos_set(gl, slot, pos); }

void Script::initMessageGameWait(GameLib& gl) {
  for (auto& p : messageGameWaitPara) p = MessageGameWaitPara{};
  messageGameWaitParaCnt = 0;
  gl.actMessageGameWait = false;
  gl.isHideWindowMessageGameWait = false;
}

// A condition name opens a new slot and its number becomes idx; a later value fills dat of the
// newest slot. "FEQ=12,3" so becomes FEQ with idx 12 and dat 3. A value that comes before any
// condition is dropped.
void Script::setParaMessageGameWait(const std::string& cmd, int dat) {
  if (is_wait_cond(cmd)) {
    // More than two conditions are outside the format: the extra one is dropped.
    if (messageGameWaitParaCnt >= static_cast<int>(messageGameWaitPara.size())) {
      plat::log_once("msg-game-wait-cap", "message game: more than two wait conditions; the rest are ignored");
      return;
    }
    messageGameWaitPara[static_cast<size_t>(messageGameWaitParaCnt++)] = MessageGameWaitPara(cmd, dat, 0);
  } else if (cmd == "WIN") {
    // WIN=0 hides the window during the wait, and any other value keeps it.
    g.gameLibWork.isHideWindowMessageGameWait = dat == 0;
  } else if (messageGameWaitParaCnt > 0) {
    messageGameWaitPara[static_cast<size_t>(messageGameWaitParaCnt - 1)].dat = dat;
  }
}

// checkScrFlgScrHensu, the wait condition, lives with the conditions of %j
// (text_commands.cpp).

void Script::procMessageGameWait(GameLib& gl) {
  gl.actMessageGameWait = true;
  // Without conditions nothing here ends the wait.
  if (messageGameWaitParaCnt <= 0) return;
  for (int i = 0; i < messageGameWaitParaCnt; ++i) {
    const auto& p = messageGameWaitPara[static_cast<size_t>(i)];
    // The wait lasts while every condition passes the check. The first one that fails sets state
    // 1, which the message flow takes as the end of the game.
    if (!checkScrFlgScrHensu(gl, p.cmd, p.idx, p.dat)) {
      gl.scr_hensu[hensu::kMessageGameState] = kStateEnded;
      return;
    }
  }
}

void Script::exitMessageGameWait(GameLib& gl) {
  // The window request must come before the reset below, because initMessageGameWait clears both
  // flags tested here. For games of other kinds actMessageGameWait is false and nothing happens.
  if (gl.actMessageGameWait && !gl.isHideWindowMessageGameWait) gl.cptDrw |= msg_text::kReqWindow;
  if (gl.actMessageGameWait) initMessageGameWait(gl);
}

void Script::msg_game_set(GameLib& gl) {
  auto& h = gl.scr_hensu;
  // W items and wait conditions are appended to what is already there, so both lists have to be
  // emptied before parsing.
  btl_wait_jyoken_reset(gl);
  initMessageGameWait(gl);
  const int end = scr_scan_end(gl);
  // The view stops at the scan end, so parsing cannot run into what lies behind it. The lower
  // bound of 0 keeps a negative end from turning into a huge size.
  const std::span<const int8_t> buf(gl.ss().scr_data.data(), static_cast<size_t>(std::max(end, 0)));
  if (gl.ss().scr_msg_idx >= 0 && gl.ss().scr_msg_idx < end && buf[static_cast<size_t>(gl.ss().scr_msg_idx)] == 'G') ++gl.ss().scr_msg_idx;
  h[hensu::kMessageGameState] = kStateStart;

  // The stored kind is the starting value, so a list without a G item keeps the kind already set.
  int kind = h[hensu::kMessageGameKind];
  bool wait_items = false;
  auto party_slot = [&](int code) { return code >= 210 && code <= 223; };
  for (;;) {
    int sep = end;
    const int r = cmd_dat_get(gl, buf, gl.ss().scr_msg_idx, wait_items ? 1 : 0, sep);
    gl.ss().scr_msg_idx = sep;
    const std::string& k = get_cmd;
    const int v = get_dat;
    // D, C and L belong to the latest W. In "W=1,D=50,L=4001,W=2" the 50 and 4001 go to slot 0,
    // and the second W opens slot 1. Before the first W the index is -1, and the clamp makes it 0.
    const auto wi = static_cast<size_t>(std::clamp<int>(gl.ss().scr_btl_wait_idx, 0, 3));
    if (k == "G") {
      kind = v;
      h[hensu::kMessageGameKind] = static_cast<int16_t>(v);
    } else if (k == "P") {
      h[hensu::kMessageGameParam] = static_cast<int16_t>(v);
    } else if (k == "F") {
      gl.fs().scr_btl_field = static_cast<int16_t>(v);
    } else if (k == "W") {
      // A fifth condition is outside the format: it overwrites the fourth.
      gl.ss().scr_btl_wait_idx = static_cast<int16_t>(std::min<int>(gl.ss().scr_btl_wait_idx + 1, 3));
      gl.ss().scr_btl_wait[static_cast<size_t>(gl.ss().scr_btl_wait_idx)] = static_cast<int16_t>(v);
    } else if (k == "D") {
      gl.ss().scr_btl_wait_dat[wi] = v;
    } else if (k == "C") {
      gl.ss().scr_btl_wait_chr[wi] = static_cast<int16_t>(btl_chr_idx_get(gl, v));
    } else if (k == "L") {
      gl.ss().scr_btl_wait_label[wi] = v;
    } else if (k == "I" || k == "KS" || k == "EX") {
    } else if (k == "K" || k == "TOP" || k == "NXT") {
      if (party_slot(v)) {
        // The position is 0 for K and TOP and 1 for NXT, each one higher while btl_pha is 5. NXT
        // in that phase therefore sets position 2.
        const int p = (k == "NXT" ? 1 : 0) + (gl.bs().btl_pha == 5 ? 1 : 0);
        const int slot = btl_chr_idx_get(gl, v);
        gl.fs().btl_que_chr_pos_ini[static_cast<size_t>(p)] = slot;
        btl_que_chr_pos_set(gl, slot, p);
      }
    } else if (k == "COM") {
      switch (v) {
        case 2: gl.fs().scr_btl_sakusen_lock = 1; break;
        case 3: gl.fs().scr_btl_sakusen_lock = 0; break;
        // Codes 4 and 9 are a pair: they set and clear the same two fields, while 2 and 3 touch
        // the lock alone.
        case 4: gl.fs().btl_tut_flg = 1, gl.fs().scr_btl_sakusen_lock = 1; break;
        case 9: gl.fs().btl_tut_flg = 0, gl.fs().scr_btl_sakusen_lock = 0; break;
        case 5:
        case 6: gl.fs().btl_last_flg = static_cast<int16_t>(v); break;
        case 7: gl.fs().que_irekae_lock = 1; break;
        default: break;
      }
    } else if (k == "US") {
      gl.ss().btl_skl_use_select = static_cast<int16_t>(v);
    } else if (k == "ND" || k == "OD" || k == "SC") {
      const int slot = btl_chr_idx_get(gl, v);
      // Slot 3 gives the mask 8. A slot outside 0 to 30 gives 0, so the shift stays in range and
      // the masks below do not change.
      const int bit = slot >= 0 && slot < 31 ? 1 << slot : 0;
      if (k == "ND") gl.ss().btl_chr_no_death |= bit;
      if (k == "OD") gl.ss().btl_chr_one_death |= bit;
      if (k == "SC") gl.ss().btl_menu_sel_chr |= bit;
    } else if (k == "EC") {
      gl.ss().btl_end_chr = btl_chr_idx_get(gl, v);
    } else if (k == "TGT") {
      gl.ss().btl_eve_target = static_cast<int16_t>(btl_chr_idx_get(gl, v));
    } else if (k == "TK0US") {
      gl.ss().toki_btl_skl_use_select[0] = static_cast<int16_t>(v);
    } else if (k == "TK1US") {
      gl.ss().toki_btl_skl_use_select[1] = static_cast<int16_t>(v);
    } else if (kind == kWait && (wait_items || !k.empty())) {
      // The kind must already be 12 when a condition is read, so G has to stand before the
      // conditions. After the first named item wait_items stays set, and the following items may
      // be bare values.
      setParaMessageGameWait(k, v);
      wait_items = true;
    }
    // cmd_dat_get also returns 1 at the end of the text, so a list that is never closed still ends
    // the loop.
    if (r == 1) break;
  }

  // After the list: \E ends the message with the game, \K goes on after it.
  const int bs = gl.ss().scr_msg_idx;
  const int next = bs + 1 < end && bs >= 0 ? buf[static_cast<size_t>(bs + 1)] : 0;
  if (bs >= 0 && bs < end && buf[static_cast<size_t>(bs)] == '\\') {
    if (next == 'E') {
      // The place of the backslash is remembered because msg_jmp_chk searches from it if a jump
      // follows the ended text.
      gl.ss().scr_msg_idx_mem = bs;
      gl.ss().scr_msg_idx = -1;
    } else if (next == 'K') {
      // Both characters of the escape are stepped over. With any other escape the index stays on
      // the backslash.
      gl.ss().scr_msg_idx = bs + 2;
    }
  } else {
    // The text ended before the list's backslash: the message ends with the game.
    gl.ss().scr_msg_idx_mem = std::max(bs, 0);
    gl.ss().scr_msg_idx = -1;
  }
  if (kind != kArenaMenu) gl.ss().name_win_cod = 999;
  bup_set(gl, 0, 3);
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
}

// The result is 1 except on the call that resumes a battle through kind 7, which returns 0. States
// other than 2 and 3 leave at once.
int Script::msg_game_ctrl(GameLib& gl) {
  auto& h = gl.scr_hensu;
  const int state = h[hensu::kMessageGameState];
  if (state != kStateStart && state != kStateRunning) return 1;
  int result = 1;
  int kind = h[hensu::kMessageGameKind];
  if (state == kStateStart) {
    if (is_battle(kind)) {
      // The closing transition to the battle, 24 frames.
      gl.efe_draw_flg = kEfeToBattle;
      gl.efe_draw_time = gl.efe_draw_st_time = 24;
      gl.efe_draw_spd = gl.efe_draw_next_bg = gl.efe_draw_key_wait = 0;
      gl.cptDrw &= ~msg_text::kReqWindow;
      gl.map_rewrite_flg = 1;
      g.device.snd_req_sub(kSndBattleStart, 1);
      // The kind is remembered so that a later kind 7 can bring the same battle back.
      gl.ss().bk_HenMsgGamNum = static_cast<int16_t>(kind);
      if (kind == kArenaBattle) {
        const int d = h[hensu::kArenaCourse];
        // The group is set up first, and only then is its number fetched as the battle parameter.
        g.party.tougijyou_group_init(gl, d);
        h[hensu::kMessageGameParam] = static_cast<int16_t>(g.party.get_toubijyou_group(gl, d));
      }
      if (h[hensu::kMessageGameParam] == kTrapBattle) {
        const int slot = std::clamp<int>(h[hensu::kTrapCurrent], 0, 17);
        // A parameter of 9999 stands for the battle stored with the current trap. Bit 15 is masked
        // out of the stored value: -32756, which is 0x800C, gives battle 12.
        h[hensu::kMessageGameParam] =
            static_cast<int16_t>(h[static_cast<size_t>(hensu::kTrapResults + slot)] & ~0x8000);
        gl.trap_btl_set_flg = true;
      }
    } else {
      switch (kind) {
        case kShop: g.menu.shop_menu_make(gl, h[hensu::kMessageGameParam], 0); break;  // always shop 0
        case kNameInput:
          g.menu.name_input_init(gl, h[hensu::kMessageGameParam]);
          // The parameter is used up once the input screen has received it.
          h[hensu::kMessageGameParam] = -1;
          break;
        case kArenaMenu:
          gl.selGrp = gl.selMnu = gl.selEqu = 0;
          gl.selNum = 0, gl.selXlen = 1, gl.selLoopMode = 0;
          gl.selMax = gl.scr_flg[flg::kArenaFourth] != 0 ? 4 : 3;
          gl.menu_title = g.japan ? "闘技場" : "Arena";
          gl.sftKeyChg = 3;
          break;
        case kResume:
          gl.cptDrw &= ~msg_text::kReqWindow;
          gl.map_rewrite_flg = 1;
          // Kind 7 is replaced by the remembered battle kind in the local copy too, because the
          // test below then takes the battle branch in this same call. The opening steps of a new
          // battle are passed over.
          kind = gl.ss().bk_HenMsgGamNum;
          h[hensu::kMessageGameKind] = static_cast<int16_t>(kind);
          result = 0;
          break;
        case kPointShop:
          gl.selGrp = gl.selSys = 0;
          gl.itemIdx = 0;
          gl.sftKeyChg = 4, gl.sftKeyChg2 = 0;
          gl.player_max = static_cast<int8_t>(party_size(h));
          gl.selNum = 0, gl.selMax = 2, gl.selXlen = 1, gl.selLoopMode = 0;  // the top list's two rows
          break;
        case kLotteryShop:
          gl.fs().selItm = gl.selOpt = gl.selOdr = gl.genFlg = gl.selCurSubPos = gl.ss().selBtl = 0;
          gl.selSys = gl.selGrp = 1;
          gl.itemIdxSta = h[hensu::kMessageGameParam];
          h[hensu::kMessageGameParam] = -1;
          gl.kakin_gatya_flg = 1, gl.ss().kakin_gatya_level = 0, gl.kakin_shop_flg = 1, gl.ss().gatya_event_flg = 1;
          gl.sftKeyChg = gl.sftKeyChg2 = 0;
          gl.cptDrw |= kReqLottery;
          gl.menu_title = g.japan ? "ＳＨＯＰ" : "Shop";
          gl.sub_cock_draw_cancel_flg = 1;
          break;
        case kCrafting: g.menu.menu_gousei_init(gl); break;
        default: break;
      }
    }
    // The code goes on into the running part, so a sub-screen gets its first step on the call that
    // opened it.
    h[hensu::kMessageGameState] = kStateRunning;
  }

  // Running.
  if (is_battle(kind)) {
    g.render.disp_efe_ctrl(gl);
    // The phase changes only when the closing transition has ended. The state stays at 3, as
    // nothing in this branch sets it to 1.
    if (gl.efe_draw_flg & Transitions::kEnded) {
      gl.sftKeyChg = gl.sftKeyChg2 = 0;
      gl.gamPha = pha::kBattleEntry;
    }
    gl.cptDrw &= ~msg_text::kReqWindow;
    return result;
  }
  switch (kind) {
    case kShop:
      gl.sftKeyChg = 3;
      g.menu.select_shop_item(gl, 0);
      break;
    case kNameInput: g.menu.name_input_ctrl(gl, 0); break;
    case kPointShop: g.menu.kakin_chk_ctrl(gl); break;
    case kReview:
      g.device.review_jump_set();
      // The kind is read again from the variable, since the local copy would not show a change
      // made during the call. The game ends at once only if it is still 9.
      if (h[hensu::kMessageGameKind] == kReview) {
        h[hensu::kMessageGameState] = kStateEnded;
        h[hensu::kMessageGameKind] = 0;
      }
      break;
    case kLotteryShop:
      // The label is worked out before kakin_chk_ctrl runs, so it follows the selection as it
      // stood when this call began. With selSys 1, item 4 gives label 3, while items 0, 1 and 7
      // give it only if genFlg is set.
      gl.sftKeyChg = gl.selSys == 1 && ((gl.fs().selItm != 0 && gl.fs().selItm != 1 && gl.fs().selItm != 7) || gl.genFlg != 0) ? 3 : 0;
      g.menu.kakin_chk_ctrl(gl);
      break;
    // The conditions are tested on the opening call as well, so a wait whose condition already
    // fails ends right away.
    case kWait: procMessageGameWait(gl); break;
    case kCrafting: g.menu.menu_gousei_ctrl(gl); break;
    default: break;
  }
  return result;
}

// ---- the script-pause shop

void Script::scr_go_pause_init(GameLib& gl) { gl.ss().scr_go_pause_mode = gl.ss().scr_go_pause_kill = 0; }

// Mode 2 does not stop the shop directly. It raises the kill flag and leaves the mode alone, so
// that the next control call can still run the closing steps. Any other mode replaces the current
// one and drops a pending kill.
void Script::scr_go_pause_req(GameLib& gl, int mode) {
  if (mode == 2) {
    gl.ss().scr_go_pause_kill = 1;
  } else {
    gl.ss().scr_go_pause_mode = mode;
    gl.ss().scr_go_pause_kill = 0;
  }
}

void Script::scr_go_pause_ctrl(GameLib& gl) {
  if (gl.ss().scr_go_pause_mode == 1) scr_go_pause_shop_exec(gl);
}

void Script::scr_go_pause_shop_exec(GameLib& gl) {
  auto& h = gl.scr_hensu;
  // The kill request is handled before the shop is stepped, so a shop being closed takes no more
  // input. Both fields go back to 0 so that the next request starts afresh.
  if (gl.ss().scr_go_pause_kill != 0) {
    h[hensu::kShopKind] = 0;
    gl.ss().scr_go_pause_mode = gl.ss().scr_go_pause_kill = 0;
    gl.fs().chg_key_flg = gl.fs().chg_key_flgw = 0;
    return;
  }
  gl.sftKeyChg = 3;
  g.menu.select_shop_item(gl, 0);
  // kShopKind at 0 after the step means that the shop has closed, which also ends the pause.
  if (h[hensu::kShopKind] == 0) gl.ss().scr_go_pause_mode = 0;
}
