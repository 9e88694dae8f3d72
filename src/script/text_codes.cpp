// The letter codes that change the game: flags and variables, energy, coins,
// items, sounds, vibration, portraits, screen effects and their locks,
// tickers, message jumps, the route character, warps, views and the return
// to the title. Each acts only in executing passes (except the effect step
// and the views, which act in every pass); the once masks and page flags make
// a code act once per page although its page is executed every frame.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

// Either character ends one number; which of the two it was is read back from str_end_cod after
// the call.
constexpr std::string_view kArgEnd = ",)";

bool digit(char c) { return c >= '0' && c <= '9'; }

// Decimal value of the n characters of s from i; non-digits count as 0 and
// characters past the end are missing digits.
int fixed_digits(const std::string& s, size_t i, int n) {
  // Each place counts even without a digit, so "7" at the end of the text read with n = 2 gives
  // 70, not 7.
  int v = 0;
  for (int k = 0; k < n; ++k) {
    const size_t p = i + static_cast<size_t>(k);
    v = v * 10 + ((p < s.size() && digit(s[p])) ? s[p] - '0' : 0);
  }
  return v;
}

}  // namespace

namespace {
// The numbers of a parenthesised code read from just after its "(".
struct Args {
  std::array<int, 20> v{};
  int n = 0;
  size_t next = 0;  // index after the closing ")" (the text's end without one)
  // A number that was not written reads as 0. Callers that need another default must test n first.
  int operator[](int k) const { return k < n ? v[static_cast<size_t>(k)] : 0; }
};
}  // namespace

// Reads numbers until ")" or the end of the text, so "2,15,3)" gives n = 3 and next just past the
// ")". str_num_get reports through str_end_cod and str_num_idx in the script state, which the next
// read overwrites, so both are used before the loop goes round. It also runs in passes that do not
// execute, because the caller needs next.
static Args read_args(Script& sc, GameLib& gl, const std::string& s, size_t from, int def = 0) {
  Args a;
  size_t i = from;
  while (i < s.size()) {
    const int x = sc.str_num_get(gl, s, static_cast<int>(i), kArgEnd, def);
    // The number cut off by the end of the text is dropped: "5,7" without ")" leaves n = 1 with
    // only the 5.
    if (gl.ss().str_end_cod == 0) {
      // No terminator before the end: the code ends with the text.
      i = s.size();
      break;
    }
    // Numbers past the twentieth are still read but not stored, so next stays right however long
    // the list is.
    if (a.n < static_cast<int>(a.v.size())) a.v[static_cast<size_t>(a.n++)] = x;
    i = static_cast<size_t>(gl.ss().str_num_idx);
    if (gl.ss().str_end_cod == ')') break;
  }
  a.next = i;
  return a;
}

// Handles the code whose lead character is at s[i] and returns the index where reading goes on.
// The end of a code must come out the same whether or not the pass executes, or the passes would
// disagree about the text that follows; so the arguments are parsed first and exec is tested
// after. result is set to 1 by E, e and T, in passes that do not execute as well.
size_t Script::code_exec(GameLib& gl, const std::string& s, size_t i, int put_cnt, int& result) {
  const bool exec = put_cnt == kExecOnly || put_cnt == kDrawExec;
  const char letter = i + 1 < s.size() ? s[i + 1] : '\0';
  const bool paren = i + 2 < s.size() && s[i + 2] == '(';
  auto& f = gl.scr_flg;
  auto& h = gl.scr_hensu;
  Party& party = g.party;

  switch (letter) {
    case 'A':
    case 'H':
    case 'F':
    case 'f': {
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      if (!exec) return a.next;
      const bool var = letter == 'A' || letter == 'H';
      // A and H share one counter and mask, while F, f, U and D share the other. The exec test
      // comes first so that a pass that only draws leaves both untouched.
      if (!(var ? once(gl.ss().mes_hen_cnt, gl.ss().mes_hen_bit) : once(gl.ss().mes_flg_cnt, gl.ss().mes_flg_bit))) return a.next;
      const int n = a[0], v = a[1];
      // Adds in 64 bits because signed int overflow is undefined: 2147483647 plus 1 stays
      // 2147483647.
      const auto sum = [](int a, int b) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
      };
      // A and f add to the present value, H and F overwrite it. With 30 in variable 12, %A(12,5)
      // sends 35 through hensu_min_max_chk, while %H(12,5) stores 5 without that check.
      if (letter == 'A') scr_hensu_set(gl, n, hensu_min_max_chk(n, sum(hensu_get(gl, n, "%A"), v)));
      if (letter == 'H') scr_hensu_set(gl, n, v);
      if (letter == 'F') scr_flg_set(gl, n, v);
      if (letter == 'f') scr_flg_set(gl, n, sum(flg_get(gl, n, "%f"), v));
      gl.chrMakChk = true;
      return a.next;
    }
    case 'U':
    case 'D': {
      if (!paren) return i + 3;
      const int n = str_num_get(gl, s, static_cast<int>(i + 3), ")", 0);
      const size_t next = gl.ss().str_end_cod == 0 ? s.size() : static_cast<size_t>(gl.ss().str_num_idx);
      if (!exec || !once(gl.ss().mes_flg_cnt, gl.ss().mes_flg_bit)) return next;
      scr_flg_set(gl, n, letter == 'U' ? 1 : 0);
      gl.chrMakChk = true;
      return next;
    }
    case 'o': {
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      // The numbers are read just to find the end. Only a flag still at 0 is raised, so a request
      // that has moved on to another value is not started again.
      if (exec && gl.ss().scr_voice_req_flg == 0) gl.ss().scr_voice_req_flg = 1;
      return a.next;
    }
    case 'y': {
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      // This is one flag for the page and not a mask, so a second y code on the same page adds
      // nothing while the flag is set. K works the same way with its own flag.
      if (exec && gl.ss().mes_gold_flg == 0) {
        gl.ss().mes_gold_flg = 1;
        party.hen_gold_add(gl, a[0]);
      }
      return a.next;
    }
    case 'K': {
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      if (exec && gl.ss().mes_medal_flg == 0) {
        gl.ss().mes_medal_flg = 1;
        code_coins(gl, a[0]);
      }
      return a.next;
    }
    case 'I':
    case 'i': {
      const bool gain = letter == 'i';
      if (!paren) {
        // The short form: two digits of an item number, the count as it stands.
        if (exec && (gain ? once(gl.ss().item_set_cnt, gl.ss().item_set_flg) : once(gl.ss().item_clr_cnt, gl.ss().item_clr_flg)))
          f[flg::kItemOpResult] = static_cast<int8_t>(party.item_chk(gl, fixed_digits(s, i + 2, 2), gain ? 1 : 0));
        // Four characters in all: "%i07" handles item 7.
        return i + 4;
      }
      const Args a = read_args(*this, gl, s, i + 3);
      if (!exec || !(gain ? once(gl.ss().item_set_cnt, gl.ss().item_set_flg) : once(gl.ss().item_clr_cnt, gl.ss().item_clr_flg)))
        return a.next;
      const int k = a[0];
      const auto& base = ItemTables::item_base_tbl;
      // Tested after once(), so a bad category is logged once for the page and not again in each
      // frame.
      if (k < 0 || k >= static_cast<int>(base.size())) {
        log_code_error(gl, "item category", k);
        return a.next;
      }
      // The offset is clamped before the addition so that no written number can overflow the sum.
      const int item = base[static_cast<size_t>(k)] + std::clamp(a[1], -100000, 100000);
      const int n = a.n >= 3 ? a[2] : 1;
      gl.ss().item_col_idx2 = g.menu.get_item_icon(item);
      gl.ss().item_col_idx = k + 10;
      const bool weapon = item >= 100 && item <= 259;
      // A lost weapon goes through its own removal, which leaves item_chk_cnt and kItemOpResult as
      // they were; a script must not read that flag as the result of this case.
      if (!gain && weapon) {
        party.del_have_wep_item2(gl, item);
      } else {
        if (gain && weapon) gl.ss().item_col_idx = 11;
        // item_chk takes its count from this field, so it must be set before the call. Two written
        // numbers mean a count of 1.
        gl.item_chk_cnt = static_cast<int16_t>(n);
        f[flg::kItemOpResult] = static_cast<int8_t>(party.item_chk(gl, item, gain ? 1 : 0));
      }
      return a.next;
    }
    case 'M': {
      if (!exec) return i + 5;
      const int t = fixed_digits(s, i + 2, 1);
      int nn = fixed_digits(s, i + 3, 2);
      auto& memo = g.tables.scr_snd_memo;
      // 97 plays nothing and stores the last sound number; 96 later plays the stored one. The
      // store has no page flag and is repeated in each executing pass.
      if (nn == 97) {
        memo = g.device.snd_drv.last_snd_no;
        return i + 5;
      }
      if (nn == 96) nn = memo;
      // Type 0 and the other types have separate flags, so a page can request one of each. "%M112"
      // is type 1, number 12.
      int16_t& done = t != 0 ? gl.ss().scr_snd_req_flg : gl.ss().scr_bgm_req_flg;
      if (done == 0) {
        done = 1;
        scr_snd_req(gl, t, nn);
      }
      return i + 5;
    }
    case 'V': {
      if (exec && gl.ss().mes_vib_flg == 0) {
        gl.ss().mes_vib_flg = 1;
        g.device.vib_time_set(fixed_digits(s, i + 2, 2));
      }
      return i + 4;
    }
    case 'h':
    case 'l': {
      // The l form is four characters longer: two digits for face_type and two for mouth_type.
      // Neither form has a once mask, so code_bust_up must bear being run again in each frame.
      const size_t next = i + (letter == 'h' ? 5 : 9);
      if (exec) code_bust_up(gl, s, i, letter == 'l');
      return std::min(next, s.size());
    }
    case 'E': {
      result = 1;
      size_t next = i + 11;
      std::array<int, 5> p{};
      if (paren) {
        const Args a = read_args(*this, gl, s, i + 3);
        for (int k = 0; k < 5; ++k) p[static_cast<size_t>(k)] = a[k];
        next = a.next;
      } else {
        // Nine digits split 1-2-2-2-2, which with the two code characters makes the length of 11:
        // "%E102030405" gives 1, 2, 3, 4, 5.
        p = {fixed_digits(s, i + 2, 1), fixed_digits(s, i + 3, 2), fixed_digits(s, i + 5, 2),
             fixed_digits(s, i + 7, 2), fixed_digits(s, i + 9, 2)};
      }
      if (!exec) return std::min(next, s.size());
      Render& r = g.render;
      // The first executing pass starts the effect and later ones step it. The flag stays non-zero
      // with kEnded set, which keeps a finished effect from starting over; the parameters count
      // only at the start.
      if (gl.efe_draw_flg != 0) {
        // The running effect is stepped; no mask, so every execute pass steps it.
        if ((gl.efe_draw_flg & Render::kEnded) == 0) {
          r.disp_efe_ctrl(gl);
          // Moves a pending key wait on to 2 in the one pass in which the effect ends; a wait of 0
          // stays 0.
          if ((gl.efe_draw_flg & Render::kEnded) != 0 && gl.efe_draw_key_wait != 0) gl.efe_draw_key_wait = 2;
        }
      } else {
        r.efe_set(gl, p[0], p[1], p[2], p[3], p[4]);
        // Done after efe_set: 9 is replaced by the current kFieldEvent variable and 99 by 0, and
        // other values are kept.
        if (gl.efe_draw_next_bg == 9) gl.efe_draw_next_bg = h[hensu::kFieldEvent];
        else if (gl.efe_draw_next_bg == 99) gl.efe_draw_next_bg = 0;
      }
      return std::min(next, s.size());
    }
    case 'e': {
      result = 1;
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      if (!exec || !once(gl.ss().tefe_set_cnt, gl.ss().tefe_set_flg)) return a.next;
      const int l = a[4];
      // Locks are numbered from 1. With fewer than five numbers l reads as 0 and is refused here.
      if (l < 1 || l > static_cast<int>(gl.ss().tefe_lock_tbl.size())) {
        log_code_error(gl, "effect lock", l);
        return a.next;
      }
      auto& slot = gl.ss().tefe_lock_tbl[static_cast<size_t>(l - 1)];
      if (a[0] == 9999) {
        // A slot of -1 holds no effect, so releasing it twice neither kills anything nor lowers
        // the count again. The kill comes before the reset because the slot holds the index to
        // kill.
        if (slot >= 0) {
          g.render.efe_kill(slot);
          g.shared_data.back_shake = 0;
          slot = -1;
          --gl.ss().tefe_lock_cnt;
        }
      } else {
        // Starts nothing itself: the slot records whatever battle_efe_idx holds now, for a later
        // 9999 to end.
        slot = static_cast<int16_t>(gl.bs().battle_efe_idx);
        ++gl.ss().tefe_lock_cnt;
      }
      return a.next;
    }
    case 'T': {
      result = 1;
      if (!paren) return i + 3;
      const Args a = read_args(*this, gl, s, i + 3);
      if (!exec || !once(gl.ss().top_msg_set_cnt, gl.ss().top_msg_set_flg)) return a.next;
      const int r = get_top_msg_idx(gl);
      // The mask is already used up here, so a ticker that finds no row is dropped and not retried
      // on this page.
      if (r < 0 || r >= static_cast<int>(gl.ss().top_msg_tbl.size())) return a.next;
      auto& row = gl.ss().top_msg_tbl[static_cast<size_t>(r)];
      // The row index replaces the third number, the seventh is stored twice, and the eighth moves
      // to the ninth place. The numbers 1 to 8 in row 0 give 1, 2, 0, 4, 5, 6, 7, 7, 8.
      const int vals[9] = {a[0], a[1], r, a[3], a[4], a[5], a[6], a[6], a.n >= 8 ? a[7] : 0};
      for (size_t k = 0; k < row.size(); ++k) row[k] = static_cast<int16_t>(vals[k]);
      ++gl.top_msg_tbl_cnt;
      gl.ss().key_zero_cnt_time = 0;
      gl.ss().not_key_zero_cnt_time = 200;
      return a.next;
    }
    case 'J':
    case 'R': {
      if (!paren) return i + 3;
      const bool direct = i + 3 < s.size() && s[i + 3] == '\'';
      const Args a = read_args(*this, gl, s, i + 3);
      // J, R and Z share msg_jmp_flg, so the first jump executed stands and later ones are read
      // over.
      if (!exec || gl.ss().msg_jmp_flg != 0) return a.next;
      // 1 is a J jump and 2 an R jump; a quote after "(" makes it 3 for both letters.
      gl.ss().msg_jmp_flg = static_cast<int8_t>(direct ? 3 : (letter == 'R' ? 2 : 1));
      gl.ss().msg_jmp_map = h[hensu::kFieldMap];
      gl.ss().msg_jmp_x = gl.ss().msg_jmp_y = gl.ss().msg_jmp_muki = -1;
      // Five numbers give map, x, y, muki and lavel. With fewer, the first is the lavel on the
      // current map and the position stays -1.
      if (a.n >= 5) {
        gl.ss().msg_jmp_map = a[0];
        gl.ss().msg_jmp_x = a[1];
        gl.ss().msg_jmp_y = a[2];
        gl.ss().msg_jmp_muki = a[3];
        gl.ss().msg_jmp_lavel = a[4];
      } else {
        gl.ss().msg_jmp_lavel = a[0];
      }
      return a.next;
    }
    case 'Z': {
      if (!paren) return i + 3;
      // b and c default to -1; a -1 read leaves the reading where it began.
      size_t k = i + 3;
      // Read one by one instead of with read_args, because the defaults differ: %Z(1,20) gives a =
      // 1, b = 20 and c = -1.
      const int a = str_num_get(gl, s, static_cast<int>(k), kArgEnd, 0);
      if (gl.ss().str_end_cod == 0) return s.size();
      k = static_cast<size_t>(gl.ss().str_num_idx);
      int b = -1, c = -1;
      // str_num_idx lies just past the terminator, so s[k - 1] is the character that ended the
      // number; a ")" there means nothing more may be read.
      if (s[k - 1] != ')') {
        b = str_num_get(gl, s, static_cast<int>(k), kArgEnd, -1);
        if (gl.ss().str_end_cod == 0) return s.size();
        k = static_cast<size_t>(gl.ss().str_num_idx);
        if (s[k - 1] != ')') {
          c = str_num_get(gl, s, static_cast<int>(k), kArgEnd, -1);
          if (gl.ss().str_end_cod == 0) return s.size();
          k = static_cast<size_t>(gl.ss().str_num_idx);
        }
      }
      if (s[k - 1] != ')') k = s.find(')', k) == std::string::npos ? s.size() : s.find(')', k) + 1;
      if (!exec || gl.ss().msg_jmp_flg != 0) return k;
      // The FUKI command uses this number when its own first number is 255.
      gl.ss().wk_scr_gosub_chr = b;
      gl.ss().msg_jmp_flg = static_cast<int8_t>(a != 0 ? 5 : 4);
      gl.ss().wk_scr_gosub_ret_key = c;
      return k;
    }
    case 't':
      if (!paren) return i + 3;
      return code_warp(gl, s, i + 3, exec);
    case 'X':
      return code_views(gl, s, i);
    case 'd':
      gl.gamPha = pha::kTitleSetup;
      return i + 3;
    // Five characters are stepped over without any action.
    case '~':
      return std::min(i + 5, s.size());
    case 'j':
      if (!paren) return i + 3;
      return code_cond_jump(gl, s, i, exec);
    case 'c':
      if (!paren) return i + 3;
      return code_named_commands(gl, s, i, exec);
    case 'm':
      return code_move_route(gl, s, i, exec);
    default:
      // Tells the caller that the letter is not a code, which also covers a lead character at the
      // very end of the text.
      return std::string::npos;
  }
}

void Script::code_coins(GameLib& gl, int n) {
  auto& h = gl.scr_hensu;
  const auto coins = [&h] {
    // The low half must pass through uint16_t: 40000 is stored as -25536 and would otherwise
    // extend its sign over the high half.
    return static_cast<int64_t>(static_cast<uint16_t>(h[hensu::kCoinsLow])) |
           (static_cast<int64_t>(h[hensu::kCoinsHigh]) << 16);
  };
  int64_t v = coins() + n;
  if (n >= 1) {
    const int charms = g.party.get_have_item_num(gl, kCoinCharm, 1, 0);
    // Each charm adds the gain once more, so 50 coins with 2 charms give 150. Losses are not
    // multiplied.
    if (charms >= 1) v += static_cast<int64_t>(n) * charms;
  }
  v = std::clamp<int64_t>(v, 0, kCoinCap);
  h[hensu::kCoinsLow] = static_cast<int16_t>(v & 0xFFFF);
  h[hensu::kCoinsHigh] = static_cast<int16_t>(v >> 16);
  if (n < 0) {
    const size_t lo = hensu::kStatUnused1007;
    int64_t spent = static_cast<int64_t>(static_cast<uint16_t>(h[lo])) | (static_cast<int64_t>(h[lo + 1]) << 16);
    // n is negative here, so the subtraction raises the total: 200 and n = -30 give 230.
    spent = std::min<int64_t>(spent - static_cast<int64_t>(n), kCoinCap);
    h[lo] = static_cast<int16_t>(spent & 0xFFFF);
    h[lo + 1] = static_cast<int16_t>(spent >> 16);
  }
}

// Places 0 to 2 are the plain ones. 4 to 6 mean the same three with tere_type 1, and 7 to 9, for
// the l form alone, mean them with tere_type 2. Place 3 is handled apart. Nothing happens when
// changeBustupPosition leaves b at -1.
void Script::code_bust_up(GameLib& gl, const std::string& s, size_t i, bool expr) {
  int p = -1, b = -1;
  changeBustupPosition(gl, s, static_cast<int>(i + 2), p, b);
  if (b == -1 || p < 0 || p > (expr ? 9 : 6)) return;
  const auto clear = [&gl, expr](size_t q) {
    gl.ss().face_type[q] = gl.ss().mouth_type[q] = gl.ss().tere_type[q] = 0;
    if (expr) gl.ss().face_sub_type[q] = gl.ss().mouth_sub_type[q] = 0;
  };
  if (p == 3) {
    // Cleared once while the flag is set; otherwise each repeated pass would wipe what codes after
    // this one had put into the three places.
    if (gl.ss().bup_all_clr_flg == 0) {
      for (size_t q = 0; q < 3; ++q) clear(q);
      gl.ss().bup_all_clr_flg = 1;
    }
    bup_set(gl, b, 3);
    return;
  }
  // Folds the place back to 0 to 2: 5 gives 1 and 9 gives 2.
  const auto q = static_cast<size_t>(p < 4 ? p : (p - 4) % 3);
  clear(q);
  if (expr) {
    gl.ss().face_type[q] = static_cast<int8_t>(fixed_digits(s, i + 5, 2));
    gl.ss().mouth_type[q] = static_cast<int8_t>(fixed_digits(s, i + 7, 2));
  }
  if (p >= 4 && p <= 6) {
    p -= 4;
    gl.ss().tere_type[static_cast<size_t>(p)] = 1;
  } else if (expr && p >= 7) {
    p -= 7;
    const auto k = static_cast<size_t>(p);
    gl.ss().tere_type[k] = 2;
    // The tens go to the sub type and the units stay: 42 becomes sub type 4 and type 2. The tens
    // must be taken first, since the lines below cut the value to its units.
    gl.ss().face_sub_type[k] = static_cast<int8_t>(gl.ss().face_type[k] / 10);
    gl.ss().mouth_sub_type[k] = static_cast<int8_t>(gl.ss().mouth_type[k] / 10);
    gl.ss().face_type[k] = static_cast<int8_t>(gl.ss().face_type[k] % 10);
    gl.ss().mouth_type[k] = static_cast<int8_t>(gl.ss().mouth_type[k] % 10);
  }
  const auto k = static_cast<size_t>(p);
  // The same portrait in the same place is just marked for drawing, so repeated passes do not set
  // it anew.
  if (gl.ss().bupOldNum[k] == b) {
    gl.cptDrw |= (cpt::kNone | cpt::kBustUps);
    if (b >= 1 && b <= 10) gl.bup_active_pos = static_cast<int16_t>(p);
  } else {
    bup_set(gl, b, p);
  }
}

// Reads the target from the text first, then lets three flags replace it. What is not written
// keeps its default: the player's cell and direction, and map 207.
size_t Script::code_warp(GameLib& gl, const std::string& s, size_t from, bool exec) {
  auto& f = gl.scr_flg;
  auto& h = gl.scr_hensu;
  const int ply = std::clamp<int>(gl.fs().plyIdx, 0, static_cast<int>(gl.fs().gchr_x.size()) - 1);
  int cx = gl.fs().gchr_x[static_cast<size_t>(ply)] / 60, cy = gl.fs().gchr_y[static_cast<size_t>(ply)] / 60;
  int fx = 0, fy = 0;
  int muki = gl.fs().gchr_muki[static_cast<size_t>(ply)];
  int map = 207;
  size_t i = from;
  constexpr std::string_view kEnd = ",)";
  while (i < s.size() && s[i] != ')') {
    const char c = s[i];
    if (c == 'X' || c == 'Y') {
      const int n = str_num_get(gl, s, static_cast<int>(i + 1), kEnd, 0);
      if (gl.ss().str_end_cod == 0) return s.size();
      // Turns the decimals into sixtieths of a cell: str_num_dec 5 with str_num_car 10 gives 30,
      // so cell 12 ends at 12 * 60 + 30 = 750.
      const int frac = gl.ss().str_num_car > 0 ? static_cast<int>(int64_t{gl.ss().str_num_dec} * 60 / gl.ss().str_num_car) : 0;
      (c == 'X' ? cx : cy) = n;
      (c == 'X' ? fx : fy) = frac;
      i = static_cast<size_t>(gl.ss().str_num_idx);
      if (gl.ss().str_end_cod == ')') break;
      continue;
    }
    if (c == 'R' || c == 'U' || c == 'L' || c == 'D') {
      muki = c == 'R' ? 0 : (c == 'U' ? 1 : (c == 'L' ? 2 : 3));
    } else if (c == '0' && i + 1 < s.size() && s[i + 1] == 'x') {
      // A map number is recognised by its "0x" prefix. Other characters, bare digits included, are
      // stepped over one at a time.
      map = str_num_get(gl, s, static_cast<int>(i), kEnd, map);
      if (gl.ss().str_end_cod == 0) return s.size();
      i = static_cast<size_t>(gl.ss().str_num_idx);
      if (gl.ss().str_end_cod == ')') break;
      continue;
    }
    ++i;
  }
  const size_t next = i < s.size() && s[i] == ')' ? i + 1 : std::min(i, s.size());
  if (!exec || gl.ss().mes_worp_flg != 0) return next;
  // Cells far outside any map saturate instead of wrapping.
  const auto px = [](int cell, int frac) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{cell} * 60 + frac, INT32_MIN, INT32_MAX));
  };
  gl.fs().worpPosX = px(cx, fx);
  gl.fs().worpPosY = px(cy, fy);
  gl.fs().worpMuki = muki;
  gl.fs().worpMap = map;
  gl.fs().worpFlg = 2;
  gl.ss().mes_worp_flg = 1;
  // These three variables are the ones the SAVPOS command fills, in the same order.
  const auto ret_pos = [&] {
    gl.fs().worpPosX = h[hensu::kReturnPos];
    gl.fs().worpPosY = h[hensu::kReturnPos + 1];
    gl.fs().worpMuki = static_cast<int8_t>(h[hensu::kReturnPos + 2] & 0xFF);
  };
  // The first of three flags that applies replaces the target set above. Moving kWarpFade on to 2
  // afterwards keeps the next warp from using the escape table again.
  if (f[flg::kWarpFade] == 1) {
    const auto& esc = WorldTables::map_escape_tbl;
    const int row = h[hensu::kLogicalMap];
    if (row >= 0 && row < static_cast<int>(esc.size())) {
      std::array<int16_t, 4> e = esc[static_cast<size_t>(row)];
      bool found = true;
      if (e[0] == 9999) {
        found = false;
        const auto& ex = WorldTables::map_escape_ex_tbl;
        const auto& exi = WorldTables::map_escape_ex_idx_tbl;
        // A first value of 9999 makes the row a reference: e[1] is the first extended row and e[2]
        // their number, so 10 and 3 try rows 10, 11 and 12.
        for (int k = e[1]; k < e[1] + e[2]; ++k) {
          if (k < 0 || k >= static_cast<int>(ex.size()) || k >= static_cast<int>(exi.size())) break;
          // The table counts entrances from 0 and the variable, set by ESCNUM, from 1.
          if (exi[static_cast<size_t>(k)] + 1 == h[hensu::kEntrance]) {
            e = ex[static_cast<size_t>(k)];
            found = true;
            break;
          }
        }
        // With no matching entrance the player stays in place on the current map.
        if (!found) {
          gl.fs().worpPosX = gl.fs().gchr_x[static_cast<size_t>(ply)];
          gl.fs().worpPosY = gl.fs().gchr_y[static_cast<size_t>(ply)];
          gl.fs().worpMuki = gl.fs().gchr_muki[static_cast<size_t>(ply)];
          gl.fs().worpMap = h[hensu::kFieldMap] * 4;
        }
      }
      if (found) {
        // The row { 5, 3, 7, 2 } leads to worpMap 20 at 180, 420 and sets the logical map to 2; a
        // negative fourth value keeps the old one.
        gl.fs().worpMap = e[0] * 4;
        gl.fs().worpPosX = e[1] * 60;
        gl.fs().worpPosY = e[2] * 60;
        if (e[3] >= 0) h[hensu::kLogicalMap] = e[3];
        if (e[3] == 1) h[hensu::kLogicalMapMark] = 1;
      }
    } else {
      log_code_error(gl, "escape row", row);
    }
    f[flg::kWarpFade] = 2;
  } else if (f[flg::kAirshipArrival] != 0) {
    ret_pos();
    f[flg::kWarpFade] = 3;
  } else if (f[flg::kReturnByScript] != 0) {
    ret_pos();
    f[flg::kReturnByScript] = 0;
  }
  if (h[hensu::kMapEvent] != 9999) flg_eve_sys_set(gl, h[hensu::kMapEvent]);
  return next;
}

// There is no exec test, so this runs in each pass and relies on the comparisons below to return
// when the wanted views are already set. Without them the map would be rewritten every frame. A
// digit other than 0 asks for one view; 0 or no digit asks for two.
size_t Script::code_views(GameLib& gl, const std::string& s, size_t i) {
  auto& h = gl.scr_hensu;
  const int d = (i + 2 < s.size() && digit(s[i + 2])) ? s[i + 2] - '0' : 0;
  size_t next = std::min(i + 3, s.size());
  Args a;
  if (next < s.size() && s[next] == '(') {
    a = read_args(*this, gl, s, next + 1);
    next = a.next;
  }
  Field& fd = g.field;
  // Rounded up so that a partly visible cell is covered: a width of 1280 gives 22 cells.
  const int cw = (g.core.screen_width + 59) / 60, ch = (g.core.screen_height + 59) / 60;
  if (d != 0) {
    const int c = a.n >= 1 ? a[0] : 0;
    if (h[hensu::kViewCount] == 0 && h[hensu::kViewChars] == c) return next;
    fd.v2_scr_cnt_set(gl, 0);
    fd.v2_scr_data_set(gl, 0, c, 0, 0, cw, ch);
    fd.gctrl_char_view_change(gl, c);
  } else {
    const int c0 = a.n >= 1 ? a[0] : 0, c1 = a.n >= 2 ? a[1] : 1;
    if (h[hensu::kViewCount] != 0 && h[hensu::kViewChars] == c0 && h[hensu::kViewChars + 1] == c1) return next;
    fd.v2_scr_cnt_set(gl, 1);
    fd.v2_scr_data_set(gl, 0, c0, 0, 0, (cw + 1) / 2, ch);
    fd.v2_scr_data_set(gl, 1, c1, 140, 0, (cw + 1) / 2, ch);
    fd.gctrl_char_view_change(gl, c0);
    fd.gctrl_char_view_change(gl, c1);
  }
  gl.scr_flg[flg::kViewLock] = 0;
  gl.map_rewrite_flg = 1;
  return next;
}

void Script::log_code_error(GameLib& gl, const char* what, int value) {
  (void)gl;
  // Broken codes can come back in every frame, so output stops after 20 lines. This merely
  // reports; the caller has to leave the bad value unused.
  if (code_errors_logged >= 20) return;
  ++code_errors_logged;
  std::fprintf(stderr, "text code: %s %d is outside its table; the code does nothing\n", what, value);
}
