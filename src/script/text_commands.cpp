// Named commands %c(NAME=n,...,NAME=n,...) and the conditional jump
// %j(conditions:targets#...), with the wait condition of message games.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Variables kept per character lie in runs of this length, so an index must be checked against it
// before it is added to a base such as kHpLow.
constexpr int kChars = 8;

// Index past the first ")" from i (the text's end without one).
size_t past_close(const std::string& s, size_t i) {
  // For "%c(YAD=1)x" and i = 3 this gives 9, the index of the "x".
  const size_t c = s.find(')', i);
  return c == std::string::npos ? s.size() : c + 1;
}

// Joins two 16-bit variables. Both halves go through uint16_t, or a low half of -1 would fill the
// upper bits as well; low -1 and high 0 give 65535.
int32_t pair32(const std::array<int16_t, 6000>& h, int lo, int hi) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(h[static_cast<size_t>(lo)])) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(h[static_cast<size_t>(hi)])) << 16));
}
// The reverse of pair32: 70000 is stored as low 4464 and high 1.
void set_pair32(std::array<int16_t, 6000>& h, int lo, int hi, int32_t v) {
  h[static_cast<size_t>(lo)] = static_cast<int16_t>(v & 0xFFFF);
  h[static_cast<size_t>(hi)] = static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
}

// The members of the party order, up to the first negative place.
int party_members(const GameLib& gl, std::array<int, hensu::kPartyPlaces>& out) {
  // Returns the count and leaves the places of out behind it untouched. The numbers are not
  // checked against kChars, so callers do that before indexing by them.
  int n = 0;
  for (int k = 0; k < hensu::kPartyPlaces; ++k) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + k)];
    if (c < 0) break;
    out[static_cast<size_t>(n++)] = c;
  }
  return n;
}

bool in_party(const GameLib& gl, int c) {
  std::array<int, hensu::kPartyPlaces> m{};
  const int n = party_members(gl, m);
  // The search stops after n entries because the rest of m is zero and would make character 0 seem
  // present.
  return std::find(m.begin(), m.begin() + n, c) != m.begin() + n;
}

}  // namespace

// Each round, msg_cmd_get leaves the name, the numbers, the terminator and the next index in the
// script state, and named_command works from there. A pass that does not execute skips to the
// first ")".
size_t Script::code_named_commands(GameLib& gl, const std::string& s, size_t i, bool exec) {
  if (!exec) return past_close(s, i + 3);
  size_t k = i + 3;
  while (k < s.size()) {
    msg_cmd_get(gl, s, static_cast<int>(k), ",)");
    const auto next = static_cast<size_t>(gl.ss().str_num_idx);
    // A name without any number is not run.
    if (gl.ss().msg_num_cnt >= 1) named_command(gl);
    if (gl.ss().str_end_cod == ')' || gl.ss().str_end_cod == 0) return std::min(next, s.size());
    // A reader that made no progress (a name without numbers) ends the code.
    if (next <= k) return past_close(s, k);
    k = next;
  }
  return s.size();
}

// Runs the one command that msg_cmd_get has left in msg_cmd_str and msg_num. The page is executed
// again in every frame, so a command added here must either give the same result when repeated or
// hold a page flag, a once mask or the guard.
void Script::named_command(GameLib& gl) {
  const std::string& c = gl.ss().msg_cmd_str;
  const auto n = [&gl](int k) { return gl.ss().msg_num[static_cast<size_t>(std::clamp(k, 0, 19))]; };
  const int cnt = gl.ss().msg_num_cnt;
  auto& h = gl.scr_hensu;
  auto& f = gl.scr_flg;
  Party& party = g.party;
  Core& core = g.core;
  const auto chr_ok = [this, &gl](int ch) {
    if (ch >= 0 && ch < kChars) return true;
    log_code_error(gl, "character", ch);
    return false;
  };
  const auto hv = [&h](int idx) -> int16_t& { return h[static_cast<size_t>(idx)]; };
  // The progress guard: the first guarded command of a page acts.
  const auto guard = [&gl] {
    // All guarded commands share this flag, so of a KP_ADD and a QUEST_SET on the same page just
    // the first one executed acts.
    if (gl.ss().mes_kakin_point_flg != 0) return false;
    gl.ss().mes_kakin_point_flg = 1;
    return true;
  };

  if (c == "YAD") {
    if (gl.ss().scr_yad_flg != 0) return;
    gl.ss().scr_yad_flg = 1;
    std::array<int, hensu::kPartyPlaces> m{};
    const int pn = party_members(gl, m);
    const auto heal = [&](int ch) {
      if (ch < 0 || ch >= kChars) return;
      set_pair32(h, hensu::kHpLow + ch, hensu::kHpHigh + ch, party.chr_para_get(gl, ch, 8));
      // Full energy is the sum of the level, permanent and equipment parts.
      hv(hensu::kEnergy + ch) =
          static_cast<int16_t>(hv(hensu::kEnLevel + ch) + hv(hensu::kEnPerm + ch) + hv(hensu::kEnEquip + ch));
      hv(hensu::kStatus + ch) = 0;
      hv(hensu::kSkillGauge + ch) = hv(hensu::kSkillGaugeMax + ch);
    };
    // A single number restores the whole party. With more, the first is not a character: YAD=0,2,5
    // restores 2 and 5, each only if in the party.
    if (cnt == 1) {
      for (int k = 0; k < pn; ++k) heal(m[static_cast<size_t>(k)]);
    } else {
      for (int k = 1; k < cnt; ++k)
        if (in_party(gl, n(k))) heal(n(k));
    }
  } else if (c == "CSTC") {
    if (in_party(gl, n(0)) && chr_ok(n(0))) hv(hensu::kStatus + n(0)) = 0;
  } else if (c == "COF") {
    const int ch = n(0);
    int at = -1;
    // The test of ch keeps a negative number from matching an empty place. Once the character is
    // gone the search fails, so repeated passes change nothing.
    for (int k = 0; k < hensu::kPartyPlaces; ++k)
      if (hv(hensu::kPartyOrder + k) == ch && ch >= 0) {
        at = k;
        break;
      }
    if (at < 0) return;
    // Closes the gap, since the party ends at its first negative place: 2, 0, 5 without 0 becomes
    // 2, 5. The last place is then emptied, or its member would stand there twice.
    for (int k = at; k + 1 < hensu::kPartyPlaces; ++k) hv(hensu::kPartyOrder + k) = hv(hensu::kPartyOrder + k + 1);
    hv(hensu::kPartyOrder + hensu::kPartyPlaces - 1) = -1;
    std::array<int, hensu::kPartyPlaces> m{};
    const int pn = std::min(party_members(gl, m), 4);
    // With the last member gone there is no one to revive.
    if (pn == 0) return;
    bool all_down = true;
    for (int k = 0; k < pn; ++k) {
      const int mc = m[static_cast<size_t>(k)];
      if (mc >= 0 && mc < kChars && pair32(h, hensu::kHpLow + mc, hensu::kHpHigh + mc) >= 1) all_down = false;
    }
    // If none of the first four remaining members has HP, the leader gets 1, so the party is not
    // left with everyone down.
    if (all_down && m[0] < kChars) set_pair32(h, hensu::kHpLow + m[0], hensu::kHpHigh + m[0], 1);
  } else if (c == "CON") {
    const int ch = n(0);
    // A character already in the party is refused, which also keeps repeated passes from adding it
    // twice.
    if (!chr_ok(ch) || in_party(gl, ch)) return;
    int slot = -1;
    for (int k = 0; k < hensu::kPartyPlaces; ++k)
      if (hv(hensu::kPartyOrder + k) < 0) {
        slot = k;
        break;
      }
    if (slot < 0) return;
    hv(hensu::kPartyOrder + slot) = static_cast<int16_t>(ch);
    for (int place : {hensu::kEquipPlace0, hensu::kEquipPlace1, hensu::kEquipPlace2, hensu::kEquipPlace3}) {
      const int item = hv(place + ch);
      if (item < 0) continue;
      if (party.get_have_item_num(gl, item, 0, 0) >= 100) {
        party.item_chk(gl, item, 0);
        gl.item_chk_cnt = 1;
      }
    }
  } else if (c == "PSAV") {
    // 0 saves the party order, rows and formation word, and 1 restores them.
    const int mode = n(0);
    if (mode != 0 && mode != 1) return;
    for (int k = 0; k < hensu::kPartyPlaces; ++k) {
      const auto fo = static_cast<size_t>(flg::kFormationOrder + k), fr = static_cast<size_t>(flg::kFormationRows + k);
      if (mode == 0) {
        const int ch = hv(hensu::kPartyOrder + k);
        // An empty place survives the narrowing: -1 becomes 255 and, as int8_t, -1 again.
        f[fo] = static_cast<int8_t>(ch & 0xFF);
        if (ch >= 0 && ch < kChars) f[fr] = static_cast<int8_t>(hv(hensu::kBattleRow + ch));
      } else {
        hv(hensu::kPartyOrder + k) = f[fo];
        const int ch = f[fo];
        // Rows are saved by party place, not by character, so the restored order decides who gets
        // each row; the two must be saved and restored together.
        if (ch >= 0 && ch < kChars) hv(hensu::kBattleRow + ch) = f[fr];
      }
    }
    if (mode == 0) hv(hensu::kFormationCopy) = hv(hensu::kFormationWord);
    else hv(hensu::kFormationWord) = hv(hensu::kFormationCopy);
  } else if (c == "CSET") {
    const int first = hv(hensu::kPartyOrder) < 0 ? 0 : hv(hensu::kPartyOrder);
    // 0 to 7 choose the picture directly, so 3 gives 52. Other numbers take the first member, or 0
    // when that place is empty.
    gl.image_ptn[1] = static_cast<int16_t>(49 + (n(0) <= 7 && n(0) >= 0 ? n(0) : first));
  } else if (c == "VLOCK") {
    // The comparison stops a repeated VLOCK=1 from undoing its own lock in the next frame.
    if (n(0) == f[flg::kViewLock]) return;
    if (f[flg::kViewLock] == 0) {
      f[flg::kViewLock] = 1;
      // The locked view starts from the current scroll position, so locking does not move the
      // picture.
      gl.fs().view_x = gl.fs().view_object_x = gl.fs().scr_x;
      gl.fs().view_y = gl.fs().view_object_y = gl.fs().scr_y;
    } else {
      f[flg::kViewLock] = 0;
    }
  } else if (c == "VCHAR") {
    const int ch = n(0), view = cnt >= 2 ? n(1) : 0;
    if (view < 0 || view > 1) {
      log_code_error(gl, "view", view);
      return;
    }
    // Leaves a view that already follows this character alone, so repeated passes do not reset its
    // scroll.
    if (hv(hensu::kViewChars + view) == ch) return;
    if (ch >= 0 && ch <= 199) {
      const auto k = static_cast<size_t>(ch);
      // Must come before the copies below, which take the scroll values from the field state. For
      // a number outside 0 to 199 the present scroll is copied instead.
      g.field.scroll_base_pos_get(gl, gl.fs().gchr_x[k], gl.fs().gchr_y[k]);
    }
    const auto v = static_cast<size_t>(view);
    gl.fs().v2_scr_x[v] = gl.fs().scr_x;
    gl.fs().v2_scr_y[v] = gl.fs().scr_y;
    gl.fs().v2_mini_scr_x[v] = gl.fs().mini_scr_x;
    gl.fs().v2_mini_scr_y[v] = gl.fs().mini_scr_y;
    hv(hensu::kViewChars + view) = static_cast<int16_t>(ch);
    g.field.v2_scr_stop_set(gl, 0, gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y);
  } else if (c == "LSET") {
    const int ch = n(0), mode = n(1), v = n(2);
    if (!chr_ok(ch)) return;
    int16_t& lv = hv(hensu::kLevel + ch);
    if (mode == 0) {
      int top = lv;
      std::array<int, hensu::kPartyPlaces> m{};
      const int pn = party_members(gl, m);
      for (int k = 0; k < pn; ++k)
        if (m[static_cast<size_t>(k)] < kChars) top = std::max<int>(top, hv(hensu::kLevel + m[static_cast<size_t>(k)]));
      // Mode 0 raises a character towards the party's highest level plus v, up to 98. Level 10
      // with a top of 20 and v = -2 becomes 18; the next pass wants 18 again and stops. Whoever
      // holds the top level is left as is.
      const int64_t want = int64_t{top} + v;
      if (top > lv && want > lv) lv = static_cast<int16_t>(std::min<int64_t>(want, 98));
    } else if (mode == 1) {
      // Mode 1 copies the level of character v, but never lowers the level of ch.
      if (v >= 0 && v < kChars && hv(hensu::kLevel + v) >= lv) lv = hv(hensu::kLevel + v);
    } else if (v >= 0) {
      lv = static_cast<int16_t>(v);
    }
    // Runs in each mode, even when the level did not change.
    party.lvup_dat_set(gl, ch, 2);
  } else if (c == "YDPLT") {
    gl.ss().yad_plate_flg = n(0);
  } else if (c == "MWIN") {
    gl.ss().scr_msg_disp_up_flg = static_cast<int8_t>(n(0));
  } else if (c == "MBIT" || c == "MBITCLR") {
    core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, n(0), c == "MBIT" ? 1 : 0);
  } else if (c == "CLRSAV" || c == "TKSAV") {
    if (gl.ss().mes_clear_save_flg != 0) return;
    gl.ss().mes_clear_save_flg = 1;
    // The live state is copied first and the changes below go to the copy alone, so the running
    // game keeps its HP, event and position.
    gl.mem_flg = gl.scr_flg;
    gl.mem_hensu = gl.scr_hensu;
    auto& mh = gl.mem_hensu;
    const auto mv = [&mh](int idx) -> int16_t& { return mh[static_cast<size_t>(idx)]; };
    if (c == "CLRSAV") {
      for (int ch = 0; ch < 4; ++ch) {
        const int32_t hp = pair32(mh, hensu::kHpLevelLow + ch, hensu::kHpLevelHigh + ch) +
                           pair32(mh, hensu::kHpPermLow + ch, hensu::kHpPermHigh + ch) +
                           pair32(mh, hensu::kHpEquipLow + ch, hensu::kHpEquipHigh + ch);
        set_pair32(mh, hensu::kHpLow + ch, hensu::kHpHigh + ch, hp);
        mv(hensu::kEnergy + ch) =
            static_cast<int16_t>(mv(hensu::kEnLevel + ch) + mv(hensu::kEnPerm + ch) + mv(hensu::kEnEquip + ch));
        mv(hensu::kStatus + ch) = 0;
      }
    }
    // The copy must not resume in the middle of this event, so its script position and running
    // flag are reset. 200 lies just outside the 0 to 199 accepted as character numbers.
    mv(hensu::kScriptState) = mv(hensu::kEventListPos) = mv(hensu::kEventKind) = 0;
    gl.mem_flg[flg::kEventRunning] = 0;
    mv(hensu::kEventChr) = mv(hensu::kCauseChr) = 200;
    mv(hensu::kMessageStyle) = 1;
    if (c == "CLRSAV") {
      mv(hensu::kContinueX) = 780;
      mv(hensu::kContinueY) = 4920;
      mv(hensu::kContinueFacing) = mv(hensu::kClearCount) = mv(hensu::kStoryWord56) = 1;
    } else {
      mv(hensu::kContinueX) = 1620;
      mv(hensu::kContinueY) = 1380;
      mv(hensu::kContinueFacing) = 0;
    }
  } else if (c == "SKLSET") {
    const int ch = n(0), sk = n(1);
    if (!chr_ok(ch)) return;
    // Each character owns kSkillBitWords words in a row. SKLCHK forms the same address and the
    // same bit number, so the two must change together.
    const int at = hensu::kSkillBits + hensu::kSkillBitWords * ch;
    if (core.sint_bit_get(gl, gl.scr_hensu, at, hensu::kSkillBitWords, std::min(sk, 100000) + 1) == 0)
      core.sint_bit_set(gl, gl.scr_hensu, at, hensu::kSkillBitWords, std::min(sk, 100000) + 1, 1);
  } else if (c == "EQU_SET") {
    // Once per page: executed again every frame it would equip again, and
    // each time the copy it equipped before would return to the inventory.
    if (gl.ss().mes_equ_set_flg != 0) return;
    gl.ss().mes_equ_set_flg = 1;
    const int ch = n(0), pos = n(1), item = n(2);
    if (!chr_ok(ch)) return;
    // Places 1 to 4 are slots 0 to 3 with item categories 1 to 4; place 8 is slot 4 and takes its
    // items from category 4 too.
    int slot = -1, cat = 0;
    switch (pos) {
      case 1: slot = 0, cat = 1; break;
      case 2: slot = 1, cat = 2; break;
      case 3: slot = 2, cat = 3; break;
      case 4: slot = 3, cat = 4; break;
      case 8: slot = 4, cat = 4; break;
      default: return;
    }
    // 9999 is passed on as it stands, with no item. Other numbers are offsets in the category:
    // place 2 with 5 means the base of category 2 plus 5.
    if (item == 9999)
      party.item_soubi_sub(gl, slot, 9999, ch, -1, 0, 0, false);
    else
      party.item_soubi_sub(gl, slot, -1, ch, ItemTables::item_base_tbl[static_cast<size_t>(cat)] + item, 0, 0, false);
  } else if (c == "MSG_UP") {
    gl.ss().scr_msg_up_flg = 1;
  } else if (c == "HALF") {
    code_tint(gl);
  } else if (c == "WIN_PUT") {
    gl.scr_msg_win_put_flg = n(0);
  } else if (c == "SH_MSG") {
    const int v = n(0);
    // not_flip_cnt is set only on a change, but as long as the value is not 0 each pass pushes the
    // put count to its maximum, so the text stands complete at once.
    if (v != gl.ss().scr_msg_shop_msg_flg) {
      gl.ss().scr_msg_shop_msg_flg = v;
      if (v != 0) {
        gl.not_flip_cnt = 2;
        gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
      }
    } else if (v != 0) {
      gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
    }
  } else if (c == "ENC_LOK") {
    hv(hensu::kEncounterLock) = static_cast<int16_t>(n(0));
  } else if (c == "TRE_LOK") {
    hv(hensu::kTreasureLock) = static_cast<int16_t>(n(0));
  } else if (c == "ESCNUM") {
    hv(hensu::kEntrance) = static_cast<int16_t>(n(0));
  } else if (c == "B_OFF") {
    code_get_off(gl);
  } else if (c == "FUKI") {
    if (!once(gl.ss().mes_fuki_cnt, gl.ss().mes_fuki_bit)) return;
    // 255 means the character given by the second number of %Z. Without one that is -1, which the
    // next line refuses.
    const int ch = n(0) == 255 ? gl.ss().wk_scr_gosub_chr : n(0);
    if (ch < 0 || ch > 199) return;
    const auto k = static_cast<size_t>(ch);
    gl.fs().gchr_fuk[k] = static_cast<int8_t>(n(1));
    gl.fs().gchr_fuk_mode[k] = static_cast<int8_t>(n(2));
    gl.fs().gchr_fuk_move_cnt[k] = 12;
  } else if (c == "MCKL") {
    const int ch = n(0);
    if (ch < 0 || ch > 199 || gl.fs().move_chr_cnt < 1 || g.field.move_chr_chk(gl, ch) < 0) return;
    // An event waiting on this character's move is dropped along with the move.
    if (gl.fs().move_aft_eve == ch) gl.fs().move_aft_eve = -1;
    g.field.move_chr_kill(gl, ch);
    const auto k = static_cast<size_t>(ch);
    // The target becomes the present position, so the character stays where it was stopped.
    gl.fs().gchr_object_x[k] = gl.fs().gchr_x[k];
    gl.fs().gchr_object_y[k] = gl.fs().gchr_y[k];
    if (gl.fs().gchr_old_z[k] != 0) {
      gl.fs().gchr_old_z[k] = 0;
      gl.fs().gchr_z[k] = 0;
      gl.fs().gchr_object_z[k] = gl.fs().gchr_make_z[k];
    }
  } else if (c == "MYCS" || c == "MYCC") {
    if (n(0) < 0 || n(0) > 199) return;
    if (c == "MYCS") g.field.mov_yuka_ctrl_chr_set(gl, n(0));
    else g.field.mov_yuka_ctrl_chr_clr(gl, n(0));
  } else if (c == "MSG_F_POS") {
    // 241 and above set the cancel flag and keep the old position; a lower number sets the
    // position and lifts the cancel.
    if (n(0) >= 241) {
      gl.ss().scr_msg_fuki_cancel_flg = 1;
    } else {
      gl.ss().scr_msg_fuki_cancel_flg = 0;
      gl.ss().scr_msg_fuki_pos_x = n(0);
    }
  } else if (c == "PTRST") {
    if (n(0) < 0 || n(0) > 199 || n(1) < 0 || n(1) > 199) return;
    gl.fs().gchr_ptn_cnt[static_cast<size_t>(n(0))] = gl.fs().gchr_ptn_cnt[static_cast<size_t>(n(1))];
  } else if (c == "ICH") {
    if (n(0) < 0 || n(0) > 199) return;
    gl.fs().gchr_image_num[static_cast<size_t>(n(0))] = static_cast<int8_t>(n(1));
  } else if (c == "KP_ADD") {
    if (guard()) party.kakin_point_add(gl, n(0), 0);
  } else if (c == "FRND" || c == "HRND") {
    // Without the mask a new random result would be drawn in every frame.
    if (!once(gl.ss().mes_flg_hen_rnd_cnt, gl.ss().mes_flg_hen_rnd_bit)) return;
    flg_hen_rnd_set(gl, c == "HRND" ? 1 : 0, n(0), n(1), n(2));
    if (n(3) != 0) gl.chrMakChk = true;
  } else if (c == "ENC_RESET") {
    gl.fs().encounter_init_flg = 1;
  } else if (c == "SAVPOS") {
    const auto p = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, 199));
    hv(hensu::kReturnPos) = gl.fs().gchr_x[p];
    hv(hensu::kReturnPos + 1) = gl.fs().gchr_y[p];
    hv(hensu::kReturnPos + 2) = gl.fs().gchr_muki[p];
  } else if (c == "MAPOBJCLR") {
    g.field.map_top_obj_init(gl);
  } else if (c == "ST_ADD") {
    // The guard is taken before the count is tested, so even a command that is too short uses it
    // up.
    if (!guard() || cnt < 3) return;
    if (!chr_ok(n(0))) return;
    // Pairs follow the character: 2,5,10,7,3 passes (5,10) and (7,3) for character 2. A last
    // number without a partner is ignored.
    for (int k = 1; k + 1 < cnt; k += 2) party.stat_add_set(gl, n(0), n(k), n(k + 1), 1);
  } else if (c == "SETUMEI") {
    // The first number is the table. A repeated call finds the window that already shows it and
    // takes no second one.
    setSetumeiWinCtrl(gl, gl.ss().msg_num.data(), gl.ss().msg_num_cnt, g.core.screen_ofx);
  } else if (c == "TRAP_GET") {
    // -1 means no current trap; setting it after the removal makes further passes do nothing.
    if (hv(hensu::kTrapCurrent) != -1) {
      g.field.trap_data_del(gl, hv(hensu::kTrapCurrent), n(0) == 0 ? 1 : 0);
      hv(hensu::kTrapCurrent) = -1;
    }
  } else if (c == "QUEST_SET") {
    if (guard()) party.quest_accept(gl, n(0));
  } else if (c == "H_EXP_ADD") {
    if (guard()) party.quest_exp_add(gl, n(0), n(1));
  } else if (c == "R_QUEST_SET") {
    // Does nothing but take the guard, so guarded commands after it on the page are skipped.
    guard();
  } else if (c == "AUTO_QUEST_CHK") {
    if (!guard()) return;
    const int k = party.auto_quest_end_chk(gl);
    if (k >= 0 && k < 6) gl.auto_quest_eve_flg = static_cast<int8_t>((hv(hensu::kAcceptedQuests + k) - 39) & 0xFF);
  } else if (c == "QUEST_END_COUNT_UP") {
    // Has its own flag, so it also works on a page where the guard is already taken.
    if (gl.ss().mes_quest_count_flg != 0) return;
    gl.ss().mes_quest_count_flg = 1;
    g.device.Update_Counter(hensu::kStatQuests, 1);
  }
  // "JIN_SET" and every other name do nothing.
}

// Numbers are the tint, its colour, its alpha, and optionally a target alpha and a step count.
// Alphas being faded are held times 4096, so small steps do not round away.
void Script::code_tint(GameLib& gl) {
  auto& f = gl.scr_flg;
  auto& h = gl.scr_hensu;
  const int cnt = gl.ss().msg_num_cnt;
  const auto n = [&gl](int k) { return gl.ss().msg_num[static_cast<size_t>(k)]; };
  const int m = n(0);
  const int32_t colour = pair32(h, hensu::kTintColour, hensu::kTintColour + 1);
  // An unchanged request returns before anything is written; otherwise each frame would start the
  // fade over.
  if (m == f[flg::kTint]) {
    if (m < 1) return;
    if (n(1) == colour && (cnt < 2 || n(2) == f[flg::kTintAlpha])) return;
  }
  // Stops an earlier fade unless a new one is set up below.
  gl.data_FlgHalfDrawAlphaWait = 0;
  f[flg::kTint] = static_cast<int8_t>(m);
  if (m == 0) {
    if (cnt >= 2 && n(1) >= 1) {
      const int w = n(1);
      gl.data_FlgHalfDrawAlphaWait = w;
      gl.data_FlgHalfDrawAlphaObj = 0;
      gl.data_FlgHalfDrawAlphaWork = f[flg::kTintAlpha] * 4096;
      // Alpha 50 over 25 steps starts at 204800 and changes by -8192 a step. The test for at least
      // 1 step above also keeps the divisor from being 0.
      gl.data_FlgHalfDrawAlphaAdd = -(gl.data_FlgHalfDrawAlphaWork / w);
      f[flg::kTint] = 1;  // until the fade ends
    }
    return;
  }
  set_pair32(h, hensu::kTintColour, hensu::kTintColour + 1, n(1));
  // Without an alpha of its own, tint 1 takes 50 and the others 100.
  if (cnt < 3) {
    f[flg::kTintAlpha] = static_cast<int8_t>(m == 1 ? 50 : 100);
    return;
  }
  f[flg::kTintAlpha] = static_cast<int8_t>(std::clamp(n(2), 0, 100));
  gl.data_FlgHalfDrawAlphaObj = f[flg::kTintAlpha];
  if (cnt >= 5) {
    gl.data_FlgHalfDrawAlphaWork = f[flg::kTintAlpha] * 4096;
    gl.data_FlgHalfDrawAlphaObj = std::clamp(n(3), 0, 100);
    // From 20 to 80 in 30 steps is a distance of 245760, so 8192 a step once divided. With no
    // steps the division is skipped and the wait becomes 0.
    gl.data_FlgHalfDrawAlphaAdd = gl.data_FlgHalfDrawAlphaObj * 4096 - gl.data_FlgHalfDrawAlphaWork;
    gl.data_FlgHalfDrawAlphaWait = n(4);
    if (gl.data_FlgHalfDrawAlphaWait >= 1)
      gl.data_FlgHalfDrawAlphaAdd /= gl.data_FlgHalfDrawAlphaWait;
    else
      gl.data_FlgHalfDrawAlphaWait = 0;
  }
}

void Script::code_get_off(GameLib& gl) { g.field.vehicle_get_off(gl); }

// Leaves its choice in msg_if_jyoken, where -1 means undecided and else it is the index of the
// target. Groups are tried in order: in %j(FON=5:10#FON=6:20:30) flag 5 leads to 10, failing that
// flag 6 leads to 20, and otherwise 30 is taken. While nothing is chosen, the next executing pass
// tests again.
size_t Script::code_cond_jump(GameLib& gl, const std::string& s, size_t i, bool exec) {
  if (!exec || gl.ss().msg_if_jyoken != -1) return past_close(s, i + 3);
  gl.ss().msg_if_jmp_cnt = 0;
  size_t k = i + 3;
  bool failed = false;
  bool chosen = false;
  while (k < s.size()) {
    // The conditions of a group, up to its ":".
    bool in_conditions = true;
    while (in_conditions && k < s.size()) {
      msg_cmd_get(gl, s, static_cast<int>(k), "&:,)");
      const auto next = static_cast<size_t>(gl.ss().str_num_idx);
      // One failed condition fails the group, but the rest are still read to reach the targets.
      if (gl.ss().msg_num_cnt >= 1 && !jump_condition(gl)) failed = true;
      if (gl.ss().str_end_cod == 0) return s.size();
      if (next <= k) return past_close(s, k);
      k = next;
      if (gl.ss().str_end_cod == ':') in_conditions = false;
      if (gl.ss().str_end_cod == ')') return k;  // a group without targets chooses nothing
    }
    // Its targets, up to "#" or ")".
    char end = 0;
    while (k < s.size()) {
      std::array<int, 5> t{};
      int tn = 0;
      bool direct = false;
      if (s[k] == '\'') direct = true;
      while (k < s.size() && tn < 5) {
        t[static_cast<size_t>(tn++)] = str_num_get(gl, s, static_cast<int>(k), "#:,)", 0);
        if (gl.ss().str_end_cod == 0) return s.size();
        k = static_cast<size_t>(gl.ss().str_num_idx);
        if (gl.ss().str_end_cod != ',') break;
      }
      end = gl.ss().str_end_cod;
      const int at = gl.ss().msg_if_jmp_cnt;
      if (at < 2) {
        const auto a = static_cast<size_t>(at);
        // Exactly five numbers are map, x, y, muki and lavel, as for %J. With any other count the
        // first is the lavel on the current map.
        const bool five = tn == 5;
        gl.ss().msg_if_jmp_lavel[a] = five ? t[4] : t[0];
        gl.ss().msg_if_jmp_map[a] = five ? t[0] : gl.scr_hensu[hensu::kFieldMap];
        gl.ss().msg_if_jmp_x[a] = five ? t[1] : -1;
        gl.ss().msg_if_jmp_y[a] = five ? t[2] : -1;
        gl.ss().msg_if_jmp_muki[a] = five ? t[3] : -1;
        gl.ss().msg_if_jmp_lavel_adr[a] = static_cast<int16_t>(direct ? 1 : 0);
        ++gl.ss().msg_if_jmp_cnt;
      }
      // A third target of a group is read over.
      if (end == '#' || end == ')') break;
      // A five-number target can end in ",:"; the colon is passed here so that the next target
      // does not begin with it.
      if (end == ',' && tn == 5 && k < s.size() && s[k] == ':') ++k;
    }
    if (end == '#') {
      // A group closed by "#" has no use for a second target: if it fails, the next group is
      // tried. A lavel of 0 also passes on to the next group.
      if (!failed && gl.ss().msg_if_jmp_cnt >= 1 && gl.ss().msg_if_jmp_lavel[0] != 0) {
        gl.ss().msg_if_jmp_cnt = 1;
        gl.ss().msg_if_jyoken = 0;
        chosen = true;
        return past_close(s, k);
      }
      gl.ss().msg_if_jmp_cnt = 0;
      failed = false;
      continue;
    }
    break;  // ")"
  }
  if (chosen) return k;
  // In the last group target 0 is for conditions that held and target 1 for a failure. If it
  // failed and there is no second target, nothing is chosen.
  const int t = failed ? 1 : 0;
  if (t < gl.ss().msg_if_jmp_cnt) {
    if (gl.ss().msg_if_jmp_lavel[static_cast<size_t>(t)] != 0)
      gl.ss().msg_if_jyoken = t;
    else
      gl.ss().msg_if_jmp_cnt = 0;
  }
  return std::min(k, s.size());
}

// Tests the condition left by msg_cmd_get. An unknown name counts as true, so it never blocks a
// jump.
bool Script::jump_condition(GameLib& gl) {
  const std::string& c = gl.ss().msg_cmd_str;
  const auto n = [&gl](int k) { return gl.ss().msg_num[static_cast<size_t>(k)]; };
  const int a = n(0), b = n(1), cc = n(2);
  const bool flag_test = c.size() == 3 && c[0] == 'F';
  const bool var_test = c.size() >= 3 && c[0] == 'H' && c != "HBIT";
  if (flag_test) {
    // A flag number outside the table reads as 0, so FOF holds for it, whereas a variable outside
    // its table fails the condition.
    const int v = (a >= 0 && a < flg::kCount) ? flg_chk_data_get(gl, a, b) : 0;
    // Only the lowest bit decides: a value of 3 is on and 2 is off.
    if (c == "FON") return (v & 1) == 1;
    if (c == "FOF") return (v & 1) == 0;
    if (c == "FEQ") return v == b;
    if (c == "FDE") return v >= b;
    if (c == "FSE") return v <= b;
    return true;
  }
  if (var_test) {
    if (a < 0 || a >= hensu::kCount) {
      log_code_error(gl, "variable", a);
      return false;
    }
    // Called before the value is read, so that the comparison sees whatever this call changes.
    hen_calc_chk(gl, a);
    const int v = hensu_chk_data_get(gl, a, b);
    if (c == "HEQ") return v == b;
    if (c == "HNE") return v != b;
    if (c == "HDE") return v >= b;
    if (c == "HSE") return v <= b;
    return true;
  }
  if (c == "HBIT") return g.core.sint_bit_get(gl, gl.scr_hensu, a, b, std::min(cc, 100000) + 1) != 0;
  if (c == "IEQ" || c == "IDE" || c == "ISE" || c == "IEQ2" || c == "IDE2" || c == "ISE2") {
    const auto& base = ItemTables::item_base_tbl;
    if (a < 0 || a >= static_cast<int>(base.size())) {
      log_code_error(gl, "item category", a);
      return false;
    }
    const int item = base[static_cast<size_t>(a)] + std::clamp(b, -100000, 100000);
    int count = 0;
    // The names ending in 2 ask the party for the count; the three-letter ones read the stored
    // count directly.
    if (c.size() == 4) {
      count = g.party.get_have_item_num(gl, item, 0, 0);
    } else {
      // Owned counts lie in two runs of flags: item 464 is the last of the first, and item 465 is
      // entry 0 of the second.
      const int at = item <= 464 ? flg::kItemsOwned + item : flg::kKeyItemsOwned - 465 + item;
      count = flg_get(gl, at, "%j item");
    }
    // The second letter selects the comparison: E equal, D at least, S at most.
    if (c[1] == 'E') return count == cc;
    if (c[1] == 'D') return count >= cc;
    return count <= cc;
  }
  if (c == "GEQ" || c == "GDE" || c == "GSE") {
    const int32_t e = pair32(gl.scr_hensu, hensu::kEnergyPool, hensu::kEnergyPool + 1);
    if (c == "GEQ") return e == a;
    if (c == "GDE") return e >= a;
    return e <= a;
  }
  if (c == "SKLCHK") {
    if (a < 0 || a >= kChars) return false;
    return g.core.sint_bit_get(gl, gl.scr_hensu, hensu::kSkillBits + hensu::kSkillBitWords * a,
                               hensu::kSkillBitWords, std::min(b, 100000) + 1) != 0;
  }
  return true;
}

// The same flag and variable tests for callers that pass the values themselves instead of leaving
// them in the script state. Unlike jump_condition it neither logs a variable number outside the
// table nor calls hen_calc_chk; other names are true here too.
bool Script::checkScrFlgScrHensu(GameLib& gl, const std::string& cmd, int idx, int dat) {
  if (cmd.size() == 3 && cmd[0] == 'F') {
    const int v = (idx >= 0 && idx < flg::kCount) ? flg_chk_data_get(gl, idx, dat) : 0;
    if (cmd == "FON") return (v & 1) == 1;
    if (cmd == "FOF") return (v & 1) == 0;
    if (cmd == "FEQ") return v == dat;
    if (cmd == "FDE") return v >= dat;
    if (cmd == "FSE") return v <= dat;
    return true;
  }
  if (cmd == "HEQ" || cmd == "HNE" || cmd == "HDE" || cmd == "HSE") {
    if (idx < 0 || idx >= hensu::kCount) return false;
    const int v = hensu_chk_data_get(gl, idx, dat);
    if (cmd == "HEQ") return v == dat;
    if (cmd == "HNE") return v != dat;
    if (cmd == "HDE") return v >= dat;
    return v <= dat;
  }
  return true;
}
