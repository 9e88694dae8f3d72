// Message pages: the entry search, the page reader with its escapes and
// parse-time codes, the page reset and the once-per-page code pass.
#include "script/msg_page.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace msg_text {

int u8_len(std::string_view s) {
  int n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The cut falls only where a new character starts, so no UTF-8 sequence is split. A text shorter
// than n comes back whole, and n = 0 gives an empty one.
std::string u8_head(std::string_view s, int n) {
  size_t i = 0;
  int k = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (k == n) break;
      ++k;
    }
  }
  return std::string(s.substr(0, i));
}

}  // namespace msg_text

namespace {

constexpr int kLines = 3;
constexpr int kHeaderAny = 9999;

// Byte at p of the script buffer (unsigned), or -1 outside it.
int byte_at(const GameLib& gl, int p) {
  if (p < 0 || static_cast<size_t>(p) >= gl.ss().scr_data.size()) return -1;
  return static_cast<uint8_t>(gl.ss().scr_data[static_cast<size_t>(p)]);
}

// Must be tested before lead_byte, which also accepts 0xFF and would step over the marker as a
// two-byte character. At the buffer's last byte the second read gives -1, so no marker is seen
// there.
bool end_marker(const GameLib& gl, int p) { return byte_at(gl, p) == 0xFF && byte_at(gl, p + 1) >= 0xFC; }
// Shift-JIS: single-byte half-width katakana lie between these two ranges, at 0xA1 to 0xDF, and so
// count as one byte.
bool lead_byte(int b) { return (b >= 0x80 && b <= 0x9F) || b >= 0xE0; }
bool digit(int b) { return b >= '0' && b <= '9'; }
int digit_val(int b) { return digit(b) ? b - '0' : 0; }

using PageFlags = Script::MsgPageFlags;

int read_int(std::string_view s, bool& ok) {
  // At most nine digits, so the value always fits.
  ok = !s.empty() && s.size() <= 9;
  if (!ok) return 0;
  int v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return ok = false, 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// The next free index is checked against the array: a script may name any
// number in a code, and a bad one reads as 0.
static int saved_value(GameLib& gl, bool hensu, int n) {
  if (hensu) return (n >= 0 && n < static_cast<int>(gl.scr_hensu.size())) ? gl.scr_hensu[static_cast<size_t>(n)] : 0;
  return (n >= 0 && n < static_cast<int>(gl.scr_flg.size())) ? gl.scr_flg[static_cast<size_t>(n)] : 0;
}

// Finds the block whose header is a backslash, digits and a zero byte, and returns the position
// just after that zero, or -1 if there is none. The number met is kept in scr_now_chk_msg, so a
// block numbered 9999, which matches any search, leaves 9999 there and not num.
int Script::chk_scr_msg(GameLib& gl, int start, int num) {
  gl.ss().scr_now_chk_msg = -1;
  int p = std::max(start, 0);
  // The search ends with the loaded files: what lies past them is no
  // message of this map's (at most the rest of an earlier, longer one).
  const int end = scr_scan_end(gl);
  while (true) {
    const int b = p < end ? byte_at(gl, p) : -1;
    if (b < 0 || end_marker(gl, p)) return -1;
    // A two-byte character is skipped whole: its trail byte may be 0x5C.
    if (lead_byte(b)) {
      p += 2;
      continue;
    }
    if (b != '\\') {
      ++p;
      continue;
    }
    int q = p + 1;
    int64_t n = 0;
    while (digit(byte_at(gl, q))) {
      n = std::min<int64_t>(n * 10 + (byte_at(gl, q) - '0'), 1000000000);
      ++q;
    }
    if (byte_at(gl, q) != 0) {
      ++p;
      continue;
    }
    if (n == num || n == kHeaderAny) {
      gl.ss().scr_now_chk_msg = static_cast<int32_t>(n);
      return q + 1;
    }
    p = q + 1;
  }
}

// Empties the page state for the next page. The lines still held are first copied to the bk_
// fields; if all three are empty, those end as empty lines, flag 0 and position -1.
void Script::scr_msg_clr(GameLib& gl) {
  msg_skip_wait = 5;
  msg_show_flg = 0;
  gl.ss().scr_msg_draw_cnt = gl.ss().scr_msg_draw_cnt_old = gl.ss().scr_msg_draw_chk = gl.ss().scr_msg_record = 0;
  gl.ss().scr_msg_draw_flg_cnt = gl.ss().scr_msg_draw_flg_cnt_max = 0;
  for (auto& s : gl.ss().now_scr_msg) s.clear();
  for (auto& s : gl.ss().save_now_scr_msg) s.clear();
  gl.ss().scr_keep_msg_line.fill(0);
  gl.ss().scr_msg_draw_flg.fill(0);

  gl.ss().bk_scr_msg_up_flg = 0;
  gl.ss().bk_scr_msg_user_x = gl.ss().bk_scr_msg_user_y = -1;
  for (size_t i = 0; i < kLines; ++i) {
    gl.ss().bk_scr_msg[i].clear();
    gl.ss().bk_a_msg[i].clear();
    if (!gl.ss().scr_msg[i].empty()) {
      gl.ss().bk_scr_msg[i] = gl.ss().scr_msg[i];
      gl.ss().bk_a_msg[i] = gl.ss().a_msg[i];
      gl.ss().bk_scr_msg_up_flg = gl.ss().scr_msg_up_flg;
      gl.ss().bk_scr_msg_user_x = gl.ss().scr_msg_user_x;
      gl.ss().bk_scr_msg_user_y = gl.ss().scr_msg_user_y;
    }
    gl.ss().scr_msg[i].clear();
    gl.ss().scr_msg_cnt[i] = 0;
    gl.ss().a_msg[i].clear();
  }
  g.field.fukidasi_ctrl(gl, 254);

  gl.ss().scr_msg_cnt_max = gl.ss().scr_msg_put_cnt = 0;
  gl.ss().rnd_idx = -1;
  gl.ss().kaiwa_sel_flg = 0;
  gl.ss().can_idx = -1;
  gl.ss().sel_cnt = 0;
  // 10 to 0 is an empty range: the first \P pulls both ends to its line through min and max.
  // Without one, \R gets 0 - 10 + 1 = -9 lines and leaves the order alone.
  gl.ss().rnd_line_sta = 10;
  gl.ss().rnd_line_end = 0;
  gl.ss().uin_cnt = gl.ss().uin_cnt_max = 0;
  gl.ss().sel_idx = 0;
  gl.ss().scr_msg_wait = 0;
  gl.ss().scr_msg_line = 0;
  gl.ss().scr_msg_wait_cnt = 0;
  gl.ss().msg_null_flg = 1;
  gl.ss().scr_msg_up_flg = 0;
  gl.ss().cur_center_flg = gl.ss().cur_msg_len = 0;
  gl.ss().uin_posi[0][2] = 0;

  const bool style1 = gl.scr_hensu[hensu::kMessageStyle] == 1;
  gl.ss().scr_msg_x = style1 ? 76 : 64;
  gl.ss().scr_msg_y = style1 ? 191 : 186;
  gl.msgFlg = style1 ? 0x430 : 0x608;

  gl.sync_time = 90;
  gl.ss().scr_yad_flg = gl.ss().scr_tp_add_flg = 0;
  gl.ss().mes_equ_set_flg = 0;
  gl.ss().scr_font_size = gl.ss().scr_msg_user_x = -1;
  gl.ss().scr_work32 = 0;
  gl.ss().scr_msg_sel_wait = 0;
  gl.tbox_wep_param.fill(0);
  gl.ss().bup_all_clr_flg = 0;
  msg_page = PageFlags{};
}

void Script::txt_spd_chg(GameLib& gl) {
  const int spd = gl.sys_save[sys::kTextSpeed];
  if (spd == 0) gl.ss().scr_msg_cnt_add = 5;
  if (spd == 1) gl.ss().scr_msg_cnt_add = 10;
}

// Runs the codes of the stored lines once in kExecOnly mode. The counters are zeroed first so that
// this page's codes start from 0.
void Script::scr_msg_code_set(GameLib& gl) {
  gl.ss().mes_flg_cnt = gl.ss().mes_hen_cnt = gl.ss().item_set_cnt = gl.ss().item_clr_cnt = 0;
  gl.ss().top_msg_set_cnt = gl.ss().tefe_set_cnt = gl.ss().mes_fuki_cnt = gl.ss().mes_befe_cnt = gl.ss().mes_flg_hen_rnd_cnt = 0;
  // scr_msg_read can leave scr_msg_line at 3, one past the last line, so it is clamped before it
  // is used as an index.
  const int last = std::clamp(gl.ss().scr_msg_line, 0, kLines - 1);
  for (int i = 0; i <= last; ++i) {
    const auto k = static_cast<size_t>(i);
    int w = g.render.str_getWidth(gl.ss().a_msg[k]);
    if (gl.ss().scr_msg[k].find("%C7") != std::string::npos) w += 45;
    gl.ss().cur_msg_len = static_cast<int16_t>(w);
    _code_drawString(gl, gl.ss().scr_msg[k], 0, 0, gl.ss().scr_msg_x, gl.ss().scr_msg_y + i * gl.fontHeight, 0, kExecOnly);
  }
}

// Copies what follows the ticker code's closing bracket to the first empty text slot: %T(1,2)Hello
// stores Hello. Without the code, the bracket or a slot, nothing is stored. del_msg_str must run
// afterwards, as it removes this text from the line.
void Script::del_msg_com(GameLib& gl) {
  const auto line = static_cast<size_t>(std::clamp(gl.ss().scr_msg_line, 0, kLines - 1));
  const std::string& s = gl.ss().scr_msg[line];
  const size_t t = s.find("T(");
  if (t == std::string::npos) return;
  const size_t close = s.find(')', t);
  if (close == std::string::npos) return;
  const int r = get_top_msg_idx2(gl);
  if (r < 0 || static_cast<size_t>(r) >= gl.ss().top_msg.size()) return;
  gl.ss().top_msg[static_cast<size_t>(r)] = s.substr(close + 1);
}

void Script::del_msg_str(GameLib& gl) {
  const auto line = static_cast<size_t>(std::clamp(gl.ss().scr_msg_line, 0, kLines - 1));
  const std::string& s = gl.ss().scr_msg[line];
  std::string codes;
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '%') {
      ++i;
      continue;
    }
    const size_t close = s.find(')', i);
    const size_t end = close == std::string::npos ? s.size() : close + 1;
    codes += s.substr(i, end - i);
    i = end;
  }
  gl.ss().scr_msg[line] = codes;
  if (line > 0) {
    gl.ss().scr_msg[line - 1] += codes;
    gl.ss().scr_msg[line].clear();
    gl.ss().scr_msg_line = 0;
  }
}

// Replaces &P and a digit by that member's name. An & without this form repeats the member used
// last, which tut_pname_last carries from one call to the next.
std::string Script::get_tut_pname_chg(GameLib& gl, const std::string& str) {
  std::string out;
  for (size_t i = 0; i < str.size(); ++i) {
    if (str[i] != '&') {
      out += str[i];
      continue;
    }
    int m = tut_pname_last;
    if (i + 2 < str.size() && str[i + 1] == 'P' && digit(static_cast<uint8_t>(str[i + 2]))) {
      m = str[i + 2] - '0';
      i += 2;
    } else if (i + 1 < str.size()) {
      // The character after the ampersand is dropped (a whole UTF-8 sequence).
      ++i;
      while (i + 1 < str.size() && (static_cast<uint8_t>(str[i + 1]) & 0xC0) == 0x80) ++i;
    }
    tut_pname_last = m;
    // Numbers above kNamedMembers or above 3 show question marks and the name table is not read:
    // with kNamedMembers at 1, &P2 is one of them.
    if (gl.title_jump != 0 || gl.scr_hensu[hensu::kNamedMembers] < m || m > 3)
      out += g.japan ? "？？？" : "???";
    else
      out += gl.ply_name_tbl[static_cast<size_t>(m)];
  }
  return out;
}

// ---- the page reader

namespace {

// Appends a visible or parse-time text to the page's current line.
void put_text(GameLib& gl, PageFlags& page, const std::string& s, int count, bool visible) {
  if (s.empty() && count == 0) return;
  const int line = gl.ss().scr_msg_line;
  if (line < 0 || line >= kLines) return;  // nothing is stored past the third line
  const auto k = static_cast<size_t>(line);
  // a_msg collects the text alone, scr_msg the text together with its codes; the character counts
  // go with scr_msg.
  gl.ss().a_msg[k] += s;
  if (visible) {
    gl.ss().msg_null_flg = 0;
    page.empty = false;
    if (gl.ss().top_msg_flg == 2) return;
  }
  gl.ss().scr_msg[k] += s;
  gl.ss().scr_msg_cnt[k] += count;
  gl.ss().scr_msg_cnt_max += kUnits * count;
}

}  // namespace

// Reads on from scr_msg_idx, a character, escape or code at a time, until something sets
// scr_msg_wait or the block ends and scr_msg_idx turns -1. The next call goes on where this one
// stopped, but returns at once unless the wait has been cleared. msg_page gathers what the page
// holds and so decides which wait it ends with.
void Script::scr_msg_read(GameLib& gl) {
  PageFlags& page = msg_page;
  auto decode = [&](int p, int n) {
    return sjis_to_unicode(std::span<const int8_t>(gl.ss().scr_data.data(), gl.ss().scr_data.size()), p, n);
  };
  // A ticker page sets no wait here: its text is copied out before the line is stripped, and the
  // loop stops at the next byte that is no lead byte. A page with codes but no visible text gets
  // wait 4, or 6 if all its codes were j; other pages get 1.
  auto end_of_page = [&] {
    if (gl.ss().top_msg_flg == 1) {
      del_msg_com(gl);
      del_msg_str(gl);
      gl.ss().top_msg_flg = 2;
      return;
    }
    const bool code_page = page.codes && page.empty;
    gl.ss().scr_msg_wait = code_page ? (page.jumps_only ? 6 : 4) : 1;
    if (code_page)
      checkHideScrWindow();
    else
      setHideScrWindow();
  };

  while (gl.ss().scr_msg_idx >= 0) {
    // Reading stops at the byte that set a wait state.
    if (gl.ss().scr_msg_wait != 0) return;
    const int p = gl.ss().scr_msg_idx;
    const int b = byte_at(gl, p);
    // The end of the buffer reads as the end of the block.
    if (b < 0 || end_marker(gl, p)) {
      if (gl.ss().old_scr_msg_wait == 0) gl.ss().scr_msg_wait = 1;
      gl.ss().scr_msg_idx_mem = p;
      gl.ss().scr_msg_idx = -1;
      return;
    }

    if (gl.ss().top_msg_flg == 2 && !lead_byte(b)) {
      // The ticker text was taken: its codes run before this byte starts the
      // next page.
      gl.ss().top_msg_flg = 0;
      gl.ss().scr_msg_wait = 4;
      return;
    }

    if (b == 0) {
      gl.ss().scr_msg_idx = p + 1;
      // While old_scr_msg_wait is 1 a line end is dropped and starts no new line. This continue
      // leaves the 1 in place, so further line ends are dropped too until another byte is read.
      if (gl.ss().old_scr_msg_wait == 1) continue;
      if (gl.ss().scr_msg_line < kLines) {
        if (page.header_line) {
          const auto k = static_cast<size_t>(gl.ss().scr_msg_line);
          gl.ss().scr_msg[k].clear();
          gl.ss().a_msg[k].clear();
          const bool line0 = gl.ss().scr_msg_line == 0;
          page = line0 ? PageFlags{} : PageFlags{page.empty, page.codes, page.jumps_only, false};
        } else {
          // After the third line end this is 3 and text is no longer stored; one more line end
          // ends the page.
          ++gl.ss().scr_msg_line;
        }
      } else {
        gl.ss().scr_msg_wait = 1;  // the page is full
      }
      continue;
    }

    if (lead_byte(b)) {
      const std::string s = decode(p, 2);
      gl.ss().scr_msg_idx = p + 2;
      if (!s.empty()) put_text(gl, page, s, 1, true);
    } else if (b == '\\') {
      const int e = byte_at(gl, p + 1);
      if (digit(e)) {
        page.header_line = true;
        gl.ss().scr_msg_idx = p + 1;
      } else {
        gl.ss().scr_msg_idx = p + 2;
        switch (e) {
          case 'B':
            gl.ss().bup_not_clr = true;
            end_of_page();
            break;
          case 'C':
            gl.ss().can_idx = digit_val(byte_at(gl, p + 2));
            gl.ss().scr_msg_idx = p + 3;
            break;
          case 'F':
            gl.not_flip_cnt = 3;
            [[fallthrough]];
          case 'E':
            gl.ss().scr_msg_idx = -1;
            gl.ss().scr_msg_idx_mem = p + 1;
            if (page.empty && page.codes)
              gl.ss().scr_msg_wait = 4;
            else if (gl.ss().old_scr_msg_wait != 1)
              gl.ss().scr_msg_wait = 1;
            break;
          case 'G':
            msg_game_set(gl);
            gl.ss().scr_msg_wait = 5;
            break;
          case 'K':
            end_of_page();
            break;
          case 'M':
            gl.ss().uin_cnt_max = static_cast<int16_t>(digit_val(byte_at(gl, p + 2)));
            gl.ss().scr_msg_idx = p + 3;
            break;
          case 'N':
            gl.fs().mov_next_chk = 1;
            end_of_page();
            break;
          case 'P':
            if (gl.ss().scr_msg_line < kLines) gl.ss().scr_msg[static_cast<size_t>(gl.ss().scr_msg_line)] += "%@";
            ++gl.ss().sel_cnt;
            gl.ss().rnd_line_sta = std::min(gl.ss().rnd_line_sta, gl.ss().scr_msg_line);
            gl.ss().rnd_line_end = std::max(gl.ss().rnd_line_end, gl.ss().scr_msg_line);
            break;
          case 'R': {
            const int c = gl.ss().rnd_line_end - gl.ss().rnd_line_sta + 1;
            const int r = g.core.srnd(gl);
            if (c < 1) {
              gl.ss().rnd_idx = r & 7;
              break;
            }
            const int n = std::min(c, kLines);
            for (int i = 0; i < n; ++i)
              gl.ss().rnd_msg_tmp[static_cast<size_t>(i)] = gl.ss().scr_msg[static_cast<size_t>(gl.ss().rnd_line_sta + i)];
            gl.ss().rnd_idx = c == 2 ? (r & 1) : (r & 7);
            for (int i = 0; i < n; ++i) {
              const int from = g.tables.rnd_sel_tbl[static_cast<size_t>(gl.ss().rnd_idx)][static_cast<size_t>(i)];
              // A row may name a line the page does not have: that line stays.
              if (from < n)
                gl.ss().scr_msg[static_cast<size_t>(gl.ss().rnd_line_sta + i)] = gl.ss().rnd_msg_tmp[static_cast<size_t>(from)];
            }
            break;
          }
          case 'S': {
            const int d = digit_val(byte_at(gl, p + 2));
            gl.ss().sel_idx = static_cast<int16_t>(d);
            if (d < static_cast<int>(gl.ss().uin_posi.size())) gl.ss().uin_posi[static_cast<size_t>(d)][2] = 0;
            gl.ss().scr_msg_idx = p + 3;
            break;
          }
          case 'T': {
            const int v = digit_val(byte_at(gl, p + 2)) * 100 + digit_val(byte_at(gl, p + 3)) * 10 +
                          digit_val(byte_at(gl, p + 4));
            gl.ss().kaiwa_sel_flg = 1;
            gl.ss().kaiwa_time = 0;
            gl.ss().kaiwa_time_add = static_cast<int16_t>(static_cast<int8_t>(v & 0xFF) / 10);
            gl.ss().scr_msg_idx = p + 5;
            break;
          }
          // The digit is optional: \U3 gives 4 and takes three bytes, a bare \U gives 1 and leaves
          // the next byte to be read as usual.
          case 'U':
            if (digit(byte_at(gl, p + 2))) {
              gl.ss().uin_sindo = static_cast<int16_t>(digit_val(byte_at(gl, p + 2)) + 1);
              gl.ss().scr_msg_idx = p + 3;
            } else {
              gl.ss().uin_sindo = 1;
            }
            gl.ss().scr_msg_wait = 2;
            gl.not_flip_cnt = 1;
            break;
          case 'W':
            gl.ss().scr_msg_wait = 1;
            break;
          default:
            // Any other byte after a backslash is read as ordinary text.
            gl.ss().scr_msg_idx = p + 1;
            break;
        }
      }
    } else if (b == '%') {
      // The code runs to the next '%' (consumed), or up to a line end or a
      // 0xFF byte (not consumed).
      int q = p + 1;
      while (true) {
        const int c = byte_at(gl, q);
        // 0xFF has to stop the loop before lead_byte sees it, or the end marker would be skipped
        // as a character.
        if (c < 0 || c == 0 || c == 0xFF || c == '%') break;
        q += lead_byte(c) ? 2 : 1;
      }
      const std::string t = decode(p, q - p);
      gl.ss().scr_msg_idx = byte_at(gl, q) == '%' ? q + 1 : q;
      read_code(gl, t);
    } else {
      gl.ss().scr_msg_idx = p + 1;
      const std::string s = decode(p, 1);
      if (!s.empty()) put_text(gl, page, s, 1, true);
    }
    gl.ss().old_scr_msg_wait = 0;
  }
}

// Handles one code; t begins with % and has its letter at index 1. Q, q, n and b are resolved now,
// the others are added to scr_msg as they stand for _code_drawString to run. A page stays
// jumps_only only while each of its codes is j.
void Script::read_code(GameLib& gl, const std::string& t) {
  PageFlags& page = msg_page;
  page.codes = true;
  const char letter = t.size() >= 2 ? t[1] : '\0';
  if (letter != 'j') page.jumps_only = false;
  auto code_put = [&](const std::string& s, int count) { put_text(gl, page, s, count, false); };

  switch (letter) {
    case 'Q':
    case 'q': {
      // In %Q(12,34), t[3] picks the variables (a 0 picks the flags), t[4] is added to the value,
      // and index 6 up to the last character is the number, so the result is 2 + scr_hensu[34].
      bool ok = t.size() >= 8 && digit(static_cast<uint8_t>(t[3])) && digit(static_cast<uint8_t>(t[4]));
      int n = 0;
      if (ok) n = read_int(std::string_view(t).substr(6, t.size() - 7), ok);
      std::string s = "##エラー##";
      if (ok) {
        const int64_t v = (t[4] - '0') + saved_value(gl, t[3] != '0', n);
        s = letter == 'Q' ? g.render.get_str_large_num(gl, v, 1) : std::to_string(v);
      }
      code_put(s, u8_len(s));
      return;
    }
    case 'n': {
      // First the name's number, then how many of its characters to show, with A for 10: %n0A
      // gives up to ten characters of name 0. For a name, leaving out the second one gives an
      // empty text.
      const int i = t.size() > 2 ? t[2] - '0' : -1;
      const int j = t.size() > 3 ? (t[3] == 'A' ? 10 : t[3] - '0') : 0;
      std::string s;
      if (i >= 0 && i <= 7) {
        s = u8_head(gl.ply_name_tbl[static_cast<size_t>(i)], std::max(j, 0));
      } else if (i == 8) {
        auto& h = gl.scr_hensu;
        if (gl.scr_flg[flg::kDamageRecords] != 0) {
          // Three 16-bit words, lowest first; the cast to uint16_t keeps a negative word from
          // spreading its sign into the higher ones. Words 1, 2, 0 give 131073.
          const int64_t v = static_cast<uint16_t>(h[hensu::kBestTotalDamage]) |
                            (static_cast<int64_t>(static_cast<uint16_t>(h[hensu::kBestTotalDamage + 1])) << 16) |
                            (static_cast<int64_t>(static_cast<uint16_t>(h[hensu::kBestTotalDamage + 2])) << 32);
          s = std::to_string(v);
        } else if (gl.scr_flg[flg::kDamageRecords + 1] != 0) {
          s = std::to_string(gl.bs().btl_total_dam);
        } else if (gl.scr_flg[flg::kTextDamage] != 0) {
          s = std::to_string(h[hensu::kBestLevel] + 1);
        } else if (gl.scr_flg[flg::kTextDamage + 1] != 0) {
          s = std::to_string(gl.bs().btl_toppa_klv + 1);
        } else {
          s = t;
        }
      } else if (i == 9) {
        const auto& tbl = g.tables.tougijyou_emy_grp_name;
        // Row in a flat table with 12 entries per first value and 4 per second: 1, 2 and 3 give 12
        // + 8 + 3 = 23. A row outside the table leaves the text empty and nothing is stored.
        const int r = gl.scr_hensu[hensu::kArenaCourseNameRow] * 12 + gl.scr_hensu[hensu::kArenaCourseNameRow + 1] * 4 +
                      gl.scr_hensu[hensu::kArenaGroupRow];
        if (r >= 0 && static_cast<size_t>(r) < tbl.size()) s = std::string(tbl[static_cast<size_t>(r)]);
      }
      code_put(s, u8_len(s));
      return;
    }
    case 'b': {
      const int d = t.size() > 2 ? t[2] - '0' : -1;
      if (d < 0 || d >= static_cast<int>(gl.code_put_work_str.size())) return;
      std::string& w = gl.code_put_work_str[static_cast<size_t>(d)];
      // Cuts a leading three-character code and anything from the next %C on: %C7Sword%C0 becomes
      // Sword. w is a reference, so the stored string stays trimmed.
      if (w.find("%C") != std::string::npos && w.size() >= 3) {
        const size_t end = w.find("%C", 3);
        w = w.substr(3, end == std::string::npos ? std::string::npos : end - 3);
      }
      const int line = gl.ss().scr_msg_line;
      if (line < 0 || line >= kLines) return;
      const auto k = static_cast<size_t>(line);
      const int n = u8_len(w);
      gl.ss().a_msg[k] += w;
      gl.ss().scr_msg[k] += "%w2";
      gl.ss().scr_msg_cnt[k] += n;
      gl.ss().scr_msg_cnt_max += kUnits * n;
      return;
    }
    case 'T':
      // From here on the page is a ticker page: its end calls del_msg_com, which looks for this
      // code in the line. The break lets the code be stored below.
      gl.ss().top_msg_flg = 1;
      break;
    default:
      break;
  }
  if (gl.ss().scr_msg_line >= 0 && gl.ss().scr_msg_line < kLines) gl.ss().scr_msg[static_cast<size_t>(gl.ss().scr_msg_line)] += t;
}
