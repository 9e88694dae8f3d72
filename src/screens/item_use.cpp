// Using items and skills on the party from the field menu: the target
// cursor, the effect on the party's stored state, the result in the dialog
// box, what is taken (units or energy) and the way back to the screen.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// The 64-bit one keeps the shift defined for keys past 31. tap(15) is 0x8000, which lies inside
// kPartyTaps.
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int64_t kUp = 1, kDown = 8, kRight = 64, kLeft = 128, kBack = 0x100, kSelect = 0x400;
// The four directions and kSelect in one mask (1 + 8 + 64 + 128 + 0x400). kBack is left out, so
// holding it does not block touch.
constexpr int64_t kDirDecide = 0x4C9;
constexpr int64_t kPartyTaps = 0xFC000;  // touch keys 14..19
constexpr int kSndCursor = 22, kSndDecide = 23, kSndHeal = 17, kSndEffect = 31;
constexpr int kItemUse = mnuf::kItemUse, kSkillUse = mnuf::kSkillUse;
constexpr int kNoticeFrames = 20;
constexpr int kNoticeWait = 16;  // the notice takes keys once the count is down to this
constexpr int kStatHp = 0, kStatCapHp = 9999, kStatCap = 999;
// kAilments covers bits 9 to 13 and 15. Bit 14, kKeptByCure, lies outside it, so a status of
// 0x4000 alone does not count as an ailment.
constexpr int32_t kAilments = 0xBE00, kKeptByCure = 0x4000;
constexpr int kSkillHealCounter = 1101;

// Replaces the first "{0}" and then the first "{1}"; a text without them comes back unchanged. The
// second pass searches the result of the first, so a must not itself contain "{1}". Example: "{0}
// increased by {1}." with "STR" and "9" gives "STR increased by 9."
std::string fill(std::string s, const std::string& a, const std::string& b = {}) {
  for (const auto& [key, val] : {std::pair<std::string, const std::string&>{"{0}", a}, {"{1}", b}}) {
    const size_t at = s.find(key);
    if (at != std::string::npos) s.replace(at, 3, val);
  }
  return s;
}

// Party position p's character, or -1.
int member_at(const GameLib& gl, int p) {
  // Both the position and the stored id are checked, because callers use the result as an offset
  // into scr_hensu. They must drop -1 before indexing.
  if (p < 0 || p >= hensu::kPartyPlaces) return -1;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
  return c >= 0 && c <= 7 ? c : -1;
}

std::string_view lang(bool ja, std::string_view j, std::string_view e) { return ja ? j : e; }

// A tap on a member's panel chooses that member; in the list modes the list cursor follows it.
void pick_tapped_member(GameLib& gl, Device& d, int64_t trg, bool list_mode, int loop_mode) {
  d.snd_req_sub(kSndDecide, 1);
  gl.selUse = d.get_sc_key_idx(trg & kPartyTaps);
  // Outside the list modes selUse alone changes, and the list cursor's range and position stay as
  // they were.
  if (!list_mode) return;
  gl.selVec = 1;
  gl.selXlen = 1;
  gl.selMax = gl.player_max;
  gl.selLoopMode = loop_mode;
  gl.selNum = gl.selUse;
}

}  // namespace

// The kind is column 2 of the item's row. An id that is no item, or a row too short, gives -1,
// which matches no branch of item_apply.
int Menu::use_item_kind(int item) {
  if (!ItemTables::is_item_id(item)) return -1;
  const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(item)];
  return row.size() > 2 ? row[2] : -1;
}

bool Menu::warp_usable(const GameLib& gl) {
  return gl.scr_flg[flg::kNoWarpItems] == 0 && gl.scr_hensu[hensu::kWarpItemLock] == 0 &&
         gl.scr_hensu[hensu::kFieldMap] >= 1 && gl.bs().battle_flg == 0;
}

// Owned counts sit in two blocks of scr_flg. Items 0 to 464 follow flg::kItemsOwned, and 465 to
// 537 are at 135 + item, so 465 is read from 600 and 537 from 672. Ids outside both ranges count
// as 0.
int Menu::use_item_count(const GameLib& gl, int item) {
  if (item < 0 || item > 537) return 0;
  return item < 465 ? gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + item)]
                    : gl.scr_flg[static_cast<size_t>(135 + item)];
}

// diaSubStr is overwritten even when sub is empty, so the second line of an earlier dialog does
// not stay. The nonzero dialogFlg also holds back the used-up notice and the question window.
void Menu::use_refuse(GameLib& gl, std::string_view text, std::string_view sub) {
  gl.dialogFlg = 2;
  gl.diaSubStr = std::string(sub);
  dialog(gl, std::string(text));
  g.device.snd_req_sub(kSndDecide, 1);
}

// Back, the "Return" answer and the key that closes the notice all leave through here. It clears
// the use state and then sets up the five-entry list cursor.
void Menu::item_use_end(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.use_item_num = gl.use_item_chr = -1;
  gl.item_use_mode = 0;
  gl.mnuFlg &= ~kItemUse;
  gl.sftKeyChg2 = 0;
  g.render.efe_all_reset();
  // Has to run before the counter is cleared on the next line: a nonzero counter means the notice
  // was up, so the last unit went and the item list may now be empty.
  if (gl.use_item_wait_cnt != 0 && gl.have_item_list_max <= 0) gl.selSys = 0;
  gl.use_item_wait_cnt = 0;
  gl.selVec = 1;
  gl.selMax = 5;
  gl.selXlen = 1;
  gl.selLoopMode = 0;
  // The cursor goes back to selGrp, or to entry 0 when selGrp does not fit the five entries.
  gl.selNum = gl.selGrp < 5 ? gl.selGrp : 0;
  gl.sub_cock_draw_cancel_flg = 0;
}

void Menu::item_use_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  // 1. the notice that the item is used up: four frames without keys
  if (gl.use_item_wait_cnt != 0) {
    // The count starts at 20 and falls to 16, then stays there. It is still nonzero, so the notice
    // remains until a key closes it.
    if (gl.use_item_wait_cnt > kNoticeWait) {
      --gl.use_item_wait_cnt;
      return;
    }
    // Key 15 is the touch area that use_window_draw lays over the whole screen during the notice.
    if ((trg & (kBack | kSelect | tap(15))) != 0) item_use_end(gl);
    return;
  }
  // 2. keys
  const int item = gl.use_item_num;
  const int kind = use_item_kind(item);
  // With a question, selUse is an answer and not a member: 1 goes ahead, anything else ends the
  // use. Kinds 12 to 19 ask even in mode 1, since they fill energy and need no target.
  const bool ask = gl.item_use_mode == 2 || (kind >= 12 && kind <= 19);
  bool apply = false;
  // Touch is ignored in a frame where joyCnt holds a direction or the select key, so the two
  // inputs cannot both act.
  const bool taps_ok = (gl.joyCnt & kDirDecide) == 0;
  if (taps_ok && (trg & kPartyTaps) != 0) {
    pick_tapped_member(gl, d, trg, gl.item_use_mode == 1, 0);
    apply = true;
  } else if (taps_ok && (trg & tap(20)) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    // The window puts key 20 on screen while max_use_mode is nonzero and key 21 while it is 0, so
    // a tap on either one switches the mode.
    gl.max_use_mode = 0;
    return;
  } else if (taps_ok && (trg & tap(21)) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    gl.max_use_mode = 1;
    return;
  } else if (gl.max_use_flg == 2) {
    // max_use_flg 2 means the cursor is on the mode toggle: left and right flip the mode, up and
    // down return to the list. At 1 the toggle is present without the cursor, at 0 there is none.
    if ((gl.joyCnt & (kLeft | kRight)) != 0) {
      gl.max_use_mode = static_cast<int8_t>(gl.max_use_mode == 0 ? 1 : 0);
      d.snd_req_sub(kSndCursor, 1);
    } else if ((gl.joyCnt & (kUp | kDown)) != 0) {
      gl.max_use_flg = 1;
      d.snd_req_sub(kSndCursor, 1);
    }
  } else {
    const int before = gl.selUse;
    gl.selUse = sel_ctrl(gl);
    // An up or down key that leaves selUse unchanged has met the end of the list, so the cursor
    // steps onto the toggle instead.
    if (gl.selUse == before && gl.max_use_flg >= 1 && (gl.joyCnt & (kUp | kDown)) != 0) {
      gl.max_use_flg = 2;
      d.snd_req_sub(kSndCursor, 1);
    }
  }
  // 3. decide, "Return" and cancel
  if ((trg & kBack) != 0) {
    item_use_end(gl);
    return;
  }
  // Select does nothing while the cursor is on the toggle. A panel tap has set apply and passes.
  if (!apply && ((trg & kSelect) == 0 || gl.max_use_flg == 2)) return;
  if (ask && gl.selUse != 1) {
    item_use_end(gl);
    return;
  }
  item_apply(gl, item, kind);
}

// Runs the item's effect up to r times and counts in n the applications that changed something.
// Kinds 26 and 44 work once and set one_shot instead. The units are taken at the end from these
// two results, so a refused use costs nothing.
void Menu::item_apply(GameLib& gl, int item, int kind) {
  Party& p = g.party;
  Core& core = g.core;
  Device& d = g.device;
  auto& v = gl.scr_hensu;
  const bool ja = g.japan;
  gl.joy_wait = 3;
  if (gl.max_use_flg != 0) gl.max_use_flg = 1;
  const int have = use_item_count(gl, item);
  // In the all-items mode r is the number owned, otherwise 1. It is an upper limit: the loops
  // below stop as soon as another unit would do nothing.
  const int r = gl.max_use_mode != 0 ? std::max(have, 1) : 1;
  const std::string name(ItemTables::item_name(item, ja));
  // The clamp keeps the row lookup inside the table when the id is -1 or too large.
  const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(std::clamp(item, 0, 537))];
  const int grade = row.size() > 1 ? row[1] : 0;
  // Bit 0x10 of column 0 marks an item that can be used here. Without it the use is refused before
  // any state changes.
  if ((row[0] & 0x10) == 0) {
    use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
    return;
  }
  const std::string_view at_max = lang(ja, "すでに最大値なので使用できません！", "Can't be used: already at max. value!");
  const std::string used_up = fill(std::string(lang(ja, "{0}を使い切りました｡", "{0} used up completely.")), name);

  // The targets of one application.
  std::vector<int> targets;
  // Kinds 7 to 11 reach the whole party, the others just the chosen member. Places without a valid
  // character are left out, so targets can be empty and the branches below must allow for that.
  if (kind >= 7 && kind <= 11) {
    for (int q = 0; q < gl.player_max; ++q)
      if (member_at(gl, q) >= 0) targets.push_back(member_at(gl, q));
  } else if (member_at(gl, gl.selUse) >= 0) {
    targets.push_back(member_at(gl, gl.selUse));
  }
  auto hp = [&](int c) { return core.sint_get2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c); };
  int n = 0;
  int sound = 0;
  bool one_shot = false;
  // However many applications follow, the sound plays once: sound stays 0 until the first real
  // change.
  auto changed = [&](int snd) {
    if (sound == 0) {
      sound = snd;
      d.snd_req_sub(snd, 1);
    }
    gl.cptDrw |= cpt::kBattlePanel;
  };

  if (kind >= 1 && kind <= 11) {
    const int heal = ItemTables::item_heal_hp_add_tbl[static_cast<size_t>(kind - 1)];
    // One round is one unit for all targets together. With a single target at 100 of 250 HP, a
    // heal of 100 and r = 5, the rounds give 200 and then 250; the third changes nobody and
    // breaks, so n is 2 and three units are kept.
    for (int k = 0; k < r; ++k) {
      bool any = false;
      for (int c : targets) {
        const int32_t now = hp(c), top = p.chr_para_get(gl, c, 8);
        // Members with HP below 1 are skipped, so these items do not bring anyone back.
        if (now < 1 || now >= top) continue;
        core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, std::min<int32_t>(now + heal, top));
        any = true;
      }
      if (!any) break;
      ++n;
      changed(kSndHeal);
    }
    if (n == 0) use_refuse(gl, at_max);
  } else if (kind >= 12 && kind <= 19) {
    const int add = ItemTables::item_heal_mp_add_tbl[static_cast<size_t>(kind == 19 ? 7 : kind - 12)];
    for (int k = 0; k < r; ++k) {
      // Energy goes through index 0 whoever is selected. The test comes before the add, so no unit
      // is spent on a full store.
      if (p.get_chr_sp(gl, 0) >= p.get_energy_max(gl)) break;
      p.add_chr_sp(gl, 0, add);
      ++n;
      changed(kSndHeal);
    }
    if (n == 0) use_refuse(gl, at_max);
  } else if (kind == 26) {
    const int c = targets.empty() ? -1 : targets[0];
    int16_t* stat = c >= 0 ? &v[static_cast<size_t>(hensu::kStatus + c)] : nullptr;
    // At least one kAilments bit is needed to start, but the whole status word is then zeroed, bit
    // 0x4000 included.
    if (stat && (*stat & kAilments) != 0) {
      *stat = 0;
      one_shot = true;
      changed(kSndEffect);
      gl.dialogFlg = 2;
      // The unit has not been taken yet, so the remaining count is worked out ahead as have - 1.
      gl.diaSubStr = have - 1 <= 0 ? used_up : std::string{};
      dialog(gl, std::string(lang(ja, "状態異常が回復しました。", "Abnormal states cleared.")));
    } else {
      use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
    }
  } else if (kind == 37 || (kind >= 39 && kind <= 42)) {
    // Kind 37 raises statistic 0, and kinds 39 to 42 map to 2 to 5, so kind 40 is VIT. Statistic 1
    // is never reached, hence the blank second names below.
    const int s = kind == 37 ? kStatHp : kind - 37;
    const int cap = s == kStatHp ? kStatCapHp : kStatCap;
    const int gain = s == kStatHp ? (grade == 1 ? 20 : 10) : (grade == 1 ? 10 : 3);
    const int c = targets.empty() ? -1 : targets[0];
    // This return skips the taking step, so a target that is missing or has no HP costs no unit.
    if (c < 0 || hp(c) < 1) {
      use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
      return;
    }
    // The gain reported is what the statistic became, not the sum of the
    // nominal gains: the raise is clamped at the cap.
    const int before = p.get_stat(gl, c, s, 0);
    for (int k = 0; k < r; ++k) {
      // Either figure at the cap stops the loop: the total (0) or the basic value (2), which can
      // be at its limit while the total is still below.
      if (p.get_stat(gl, c, s, 0) >= cap || p.get_stat(gl, c, s, 2) >= cap) break;
      p.stat_add_set(gl, c, s, gain, 1);
      ++n;
      changed(kSndEffect);
    }
    static constexpr std::array<std::string_view, 6> kJa{"最大ＨＰ", "", "ＳＴＲ", "ＶＩＴ", "ＩＮＴ", "ＳＰＤ"};
    static constexpr std::array<std::string_view, 6> kEn{"Max HP", "", "STR", "VIT", "INT", "SPD"};
    const std::string stat_name(ja ? kJa[static_cast<size_t>(s)] : kEn[static_cast<size_t>(s)]);
    if (n > 0) {
      const int total = p.get_stat(gl, c, s, 0) - before;
      gl.dialogFlg = 2;
      // used_up goes into the dialog here, because the taking step raises no separate notice while
      // a dialog is open.
      gl.diaSubStr = have - n <= 0 ? used_up : std::string{};
      dialog(gl, fill(std::string(lang(ja, "{0}が{1}増加しました。", "{0} increased by {1}.")), stat_name,
                      g.render.get_str_large_num(gl, total, 1)));
    } else if (ja && p.get_stat(gl, c, s, 2) >= cap && p.get_stat(gl, c, s, 0) < cap) {
      use_refuse(gl, fill("{0}の基本値が最大値なので", stat_name), "使用できません！");
    } else {
      use_refuse(gl, at_max);
    }
  } else if (kind == 43) {
    const int stat_gain = grade == 1 ? 5 : 3, hp_gain = grade == 1 ? 20 : 10;
    const int c = targets.empty() ? -1 : targets[0];
    if (c < 0 || hp(c) < 1) {
      use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
      return;
    }
    int stat_total = 0, hp_total = 0;
    std::array<bool, 6> raised{};
    for (int k = 0; k < r; ++k) {
      bool stat_room = false;
      for (int s = 2; s <= 5; ++s)
        if (p.get_stat(gl, c, s, 0) < kStatCap && p.get_stat(gl, c, s, 2) < kStatCap) stat_room = true;
      const bool hp_room = p.get_stat(gl, c, kStatHp, 0) <= kStatCapHp - 1 && p.get_stat(gl, c, kStatHp, 2) < kStatCapHp;
      // A unit is used as long as either side can still rise; a side without room is passed over
      // in that round.
      if (!stat_room && !hp_room) break;
      if (stat_room) {
        // One figure for the four: the largest real raise of this application.
        int app_gain = 0;
        // Example: with a gain of 3 and real raises of 1, 3, 3 and 3, the round adds 3 to
        // stat_total. The message therefore shows one number and not the sum of 10.
        for (int s = 2; s <= 5; ++s) {
          if (p.get_stat(gl, c, s, 2) >= kStatCap) continue;
          const int b = p.get_stat(gl, c, s, 0);
          p.stat_add_set(gl, c, s, stat_gain, 1);
          const int a = p.get_stat(gl, c, s, 0) - b;
          if (a > 0) raised[static_cast<size_t>(s)] = true;
          app_gain = std::max(app_gain, a);
        }
        stat_total += app_gain;
      }
      if (hp_room) {
        const int b = p.get_stat(gl, c, kStatHp, 0);
        p.stat_add_set(gl, c, kStatHp, hp_gain, 1);
        hp_total += p.get_stat(gl, c, kStatHp, 0) - b;
        raised[kStatHp] = true;
      }
      ++n;
      changed(kSndEffect);
    }
    if (n > 0) {
      gl.dialogFlg = 2;
      gl.diaSubStr = fill(std::string(lang(ja, "最大ＨＰが{0}増加しました。", "Max HP increased by {0}.")),
                          g.render.get_str_large_num(gl, hp_total, 1));
      // The Max HP line already fills diaSubStr, so the used-up text moves to dia_sub_str[0].
      gl.dia_sub_str[0] = have - n <= 0 ? used_up : std::string{};
      dialog(gl, fill(std::string(lang(ja, "ＳＴＲ、ＶＩＴ、ＩＮＴ、ＳＰＤが{0}増加しました。",
                                       "STR, VIT, INT & SPD increased by {0}.")),
                      g.render.get_str_large_num(gl, stat_total, 1)));
    } else {
      int at_cap = 0;
      for (int s = 2; s <= 5; ++s)
        if (!raised[static_cast<size_t>(s)] && p.get_stat(gl, c, s, 2) >= kStatCap) ++at_cap;
      if (!raised[kStatHp] && p.get_stat(gl, c, kStatHp, 2) > kStatCapHp - 1) ++at_cap;
      if (at_cap < 4)
        use_refuse(gl, at_max);
      else
        use_refuse(gl, lang(ja, "全ステータスの基本値が最大値なので", "Basic values for all statuses are at max value."),
                   lang(ja, "使用できません！", "Can't be used!"));
    }
  } else if (kind == 44) {
    // The product is stored in 16 bits, so cel_move_cnt can be at most 163 (32600).
    v[static_cast<size_t>(hensu::kEncounterHold)] = static_cast<int16_t>(g.tables.cel_move_cnt * 200);
    v[static_cast<size_t>(hensu::kEatResult)] = 0;
    one_shot = true;
    changed(kSndEffect);
    gl.fs().encount_off_mode = 0;
    v[hensu::kEventKind] = 37;
    v[hensu::kScriptState] = 1;
    gl.map_rewrite_flg = 1;
    // Clearing mnuFlg closes the menu and also drops kItemUse, so the taking step below does not
    // start the notice even if this was the last unit.
    gl.mnuFlg = 0;
    v[hensu::kMessageStyle] = 0;
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    gl.not_flip_cnt = 2;
    kill_menu_ret_all(gl);
    g.shared_data.key_spr_not_draw = 0;
  } else {
    use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
    return;
  }

  // 5. what is taken
  if (n > 0 || one_shot) {
    // n and not r: with seven owned and two that had an effect, the count is 2. The one-shot kinds
    // leave item_chk_cnt alone.
    if (n > 0) gl.item_chk_cnt = n;
    p.item_chk(gl, item, 0);
    p.item_reset(gl, 4, 2, 1);
    // The count is read again after the taking. The notice starts only with no dialog open, since
    // those dialogs carry the used-up text themselves.
    if (use_item_count(gl, item) <= 0) {
      if ((gl.mnuFlg & kItemUse) != 0 && gl.dialogFlg == 0) gl.use_item_wait_cnt = kNoticeFrames;
      gl.sftKeyChg2 = 0;
    }
  }
  // 6.
  if (gl.dialogFlg != 0) gl.not_flip_cnt = 1;
  gl.cptDrw |= cpt::kBattlePanel;
}

void Menu::skill_use_end(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.mnuFlg &= ~kSkillUse;
  gl.item_use_mode = 0;
  // The skill and its caster are forgotten only after the notice. Leaving by Back keeps them. The
  // test must come before the counter is cleared.
  if (gl.use_item_wait_cnt != 0) gl.use_item_num = gl.use_item_chr = -1;
  gl.use_item_wait_cnt = 0;
  g.render.efe_all_reset();
  gl.selVec = 1;
  gl.selXlen = 1;
  gl.selMax = gl.use_zoku_max;
  gl.selNum = gl.selGrp < gl.use_zoku_max ? gl.selGrp : 0;
  gl.selLoopMode = 0;
  if (gl.selMnu != 2) {
    gl.show_chr_sel = 1;
    gl.sub_cock_draw_cancel_flg = 0;
  }
}

// Follows the same steps as item_use_ctrl (notice, keys, answer), then casts in place. Energy is
// paid only if at least one target changed.
void Menu::skill_use_ctrl(GameLib& gl) {
  Device& d = g.device;
  Party& p = g.party;
  Core& core = g.core;
  auto& v = gl.scr_hensu;
  const bool ja = g.japan;
  const int64_t trg = gl.joyTrg;
  if (gl.use_item_wait_cnt != 0) {
    if (gl.use_item_wait_cnt > kNoticeWait) {
      --gl.use_item_wait_cnt;
      return;
    }
    if ((trg & (kBack | kSelect | tap(15))) != 0) skill_use_end(gl);
    return;
  }
  bool cast = false;
  if ((gl.joyCnt & kDirDecide) == 0 && (trg & kPartyTaps) != 0) {
    pick_tapped_member(gl, d, trg, gl.item_use_mode == 5, 1);
    cast = true;
  } else {
    gl.selUse = sel_ctrl(gl);
  }
  if ((trg & kBack) != 0) {
    skill_use_end(gl);
    return;
  }
  if (!cast && (trg & kSelect) == 0) return;
  // Mode 6 asks a question instead of offering a list: answer 1 casts, any other leaves.
  if (gl.item_use_mode == 6 && gl.selUse != 1) {
    skill_use_end(gl);
    return;
  }
  // 4. casting
  gl.joy_wait = 3;
  const int skill = gl.use_item_num;
  if (skill < 0 || skill >= static_cast<int>(BattleDataTables::skill_data_tbl.size())) return;
  const auto& sk = BattleDataTables::skill_data_tbl[static_cast<size_t>(skill)];
  const int caster = gl.use_item_chr;
  // Two numbers for one caster: the cost and heal calls take the party position, while stored
  // values and energy go by the character id.
  const int caster_pos = p.btl_narabi_idx_get(gl, caster);
  std::vector<int> targets;
  // Column 2 equal to 10 with column 3 set reaches the whole party, and with column 3 zero the
  // chosen member. Any other skill falls to the member in place 0.
  if (sk[2] == 10 && sk[3] != 0) {
    for (int q = 0; q < gl.player_max; ++q)
      if (member_at(gl, q) >= 0) targets.push_back(member_at(gl, q));
  } else {
    const int c = member_at(gl, sk[2] == 10 ? gl.selUse : 0);
    if (c >= 0) targets.push_back(c);
  }
  const bool cure17 = sk[8] == 17 || sk[9] == 17, cure19 = sk[8] == 19 || sk[9] == 19;
  int heal = 0;
  // Without a valid caster heal stays 0, and the healing branch below is then closed to the skill.
  if (caster >= 0 && caster <= 7) {
    const int mnd = v[static_cast<size_t>(hensu::kIntLevel + caster)] + v[static_cast<size_t>(hensu::kIntPerm + caster)] +
                    v[static_cast<size_t>(hensu::kIntEquip + caster)];
    heal = p.heel_hp_damage_get(gl, mnd, skill, caster_pos);
  }
  int changes = 0;
  for (int c : targets) {
    int16_t& stat = v[static_cast<size_t>(hensu::kStatus + c)];
    // One branch per target: a skill with a cure effect does not heal as well. Effect 17 removes
    // bit 0x200 alone, while 19 keeps nothing but 0x4000, so 0x4A00 becomes 0x4800 under 17 and
    // 0x4000 under 19.
    if (cure17) {
      if ((stat & 0x200) != 0) {
        stat = static_cast<int16_t>(stat & ~0x200);
        ++changes;
      }
    } else if (cure19) {
      if ((stat & kAilments) != 0) {
        stat = static_cast<int16_t>(stat & kKeptByCure);
        ++changes;
      }
    } else if (sk[2] == 10 && heal > 0) {
      const int32_t now = core.sint_get2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c);
      const int32_t top = std::min(p.chr_para_get(gl, c, 8), kStatCapHp);
      if (now < 1 || now >= top) continue;
      // Effect 59 heals a percentage of the maximum: with top 2400 and column 7 at 30 it adds 720.
      // The others add the figure worked out from the caster.
      const int32_t add = sk[8] == 59 ? top * sk[7] / 100 : heal;
      core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, std::min<int32_t>(now + add, top));
      ++changes;
    }
  }
  // 5. the result
  gl.cptDrw |= cpt::kBattlePanel;
  if (changes > 0) {
    d.snd_req_sub(kSndHeal, 1);
    d.Update_Counter(kSkillHealCounter, 1);
    gl.use_item_wait_cnt = 0;
    // The cost is charged once, however many targets changed.
    const int cost = p.ace_shouhi_sp_get(gl, caster_pos, sk[0], skill);
    p.add_chr_sp(gl, caster, -cost);
    // Checks whether a second cast can be paid. With 20 energy and a cost of 12, 8 are left and
    // the notice starts.
    if (p.get_chr_sp(gl, caster) < cost && (gl.mnuFlg & kSkillUse) != 0 && gl.dialogFlg == 0)
      gl.use_item_wait_cnt = kNoticeFrames;
  } else if ((cure17 || cure19) && heal == 0) {
    use_refuse(gl, lang(ja, "使用できません！", "Can't be used!"));
  } else {
    use_refuse(gl, lang(ja, "すでに最大値なので使用できません！", "Can't be used: already at max. value!"));
  }
  if (gl.dialogFlg != 0) gl.not_flip_cnt = 1;
}

void Menu::bonus_status_up(GameLib& gl, int up_no, int idx) {
  // {statistic, gain} by up_no; the statistics are those of stat_add_set.
  static constexpr std::array<std::array<int, 2>, 6> kUps{{{2, 1}, {3, 1}, {5, 1}, {0, 2}, {4, 1}, {1, 2}}};
  // Numbers outside 0 to 5 are ignored. Example: up_no 3 raises statistic 0 by 2.
  if (up_no < 0 || up_no >= static_cast<int>(kUps.size())) return;
  g.party.stat_add_set(gl, idx, kUps[static_cast<size_t>(up_no)][0], kUps[static_cast<size_t>(up_no)][1], 1);
}
