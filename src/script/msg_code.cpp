// The text-code executor: walks a code line once per call, draws its visible
// characters in runs with the current colour and style (all of them, or the
// first n for a reveal), records the choice marks and carries out the codes
// that shape the text: colour, style, centring, font size, inserted numbers
// and strings, the window position and the speaker plate. The codes that
// change the game (flags, variables, items, energy, coins, sounds, portraits,
// effects, tickers, warps, jumps, views and moves) are read over and do
// nothing yet.
#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "core/core.h"
#include "render/render.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

// One code point of s from byte i (advances i).
std::string next_char(const std::string& s, size_t& i) {
  const size_t st = i;
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return s.substr(st, i - st);
}

// A number of a parenthesised code: decimal, or hexadecimal after "0x" or
// "'", with an optional sign; ends at ',' or ')' (or the end). Returns the
// value (0 when unreadable) and moves i past the terminator.
int read_num(const std::string& s, size_t& i) {
  size_t e = i;
  while (e < s.size() && s[e] != ',' && s[e] != ')') ++e;
  std::string t = s.substr(i, e - i);
  i = e < s.size() ? e + 1 : e;
  int sign = 1;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    if (t[0] == '-') sign = -1;
    t.erase(0, 1);
  }
  int base = 10;
  if (t.rfind("0x", 0) == 0) {
    base = 16;
    t.erase(0, 2);
  } else if (!t.empty() && t[0] == '\'') {
    base = 16;
    t.erase(0, 1);
  }
  if (t.empty() || t.size() > 9) return 0;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, base);
  return (end != nullptr && *end == '\0') ? sign * static_cast<int>(v) : 0;
}

// Index just past the ')' that closes the '(' at i (or the end of s).
size_t past_paren(const std::string& s, size_t i) {
  const size_t c = s.find(')', i);
  return c == std::string::npos ? s.size() : c + 1;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int Script::_code_drawString(GameLib& gl, const std::string& menustr, int start, int len, int x, int y, int put_flg,
                             int put_cnt) {
  Render& r = g.render;
  const bool exec = put_cnt == kExecOnly || put_cnt == kDrawExec;
  const bool draw = put_cnt != kExecOnly;
  int count = put_cnt;
  int h = x;
  int pen_y = y;
  const int line_x = x;
  int col = (put_flg >> 8) & 0xF;
  int style = (put_flg >> 12) & 0x7;
  int centre = put_flg & 0xFF;
  bool style_mode = (put_flg & 0x8000) != 0;
  int result = -1;
  std::string run;
  int j = 0;
  const int steps_max = len == 0 ? 512 : len;
  if (style_mode && centre != 0) h = x - r.str_getWidth(menustr) / 2;

  auto draw_run = [&](bool centred) {
    if (run.empty()) return;
    code_string_draw(gl, run, h, pen_y, col, centred ? 1 : 0, style);
    if (!centred) h += r.str_getWidth(run);
    run.clear();
  };

  size_t i = static_cast<size_t>(std::max(start, 0));
  bool stopped = false;
  for (int step = 0; step < steps_max && i < menustr.size() && !stopped; ++step) {
    const char ch = menustr[i];
    if (ch == '%') {
      const char letter = i + 1 < menustr.size() ? menustr[i + 1] : '\0';
      const int d = (i + 2 < menustr.size() && is_digit(menustr[i + 2])) ? menustr[i + 2] - '0' : 0;
      const bool paren = i + 2 < menustr.size() && menustr[i + 2] == '(';
      size_t next = i + 3;  // a code occupies three characters unless it consumes more
      switch (letter) {
        case '@': {
          next = i + 2;
          if (!draw) break;
          const int u = gl.uin_cnt;
          const int row = u / 2;
          if (row < static_cast<int>(gl.uin_posi.size())) {
            auto& pos = gl.uin_posi[static_cast<size_t>(row)];
            const int px = h + r.str_getWidth(run);
            pos[(u % 2) * 2] = static_cast<int16_t>(px);
            pos[(u % 2) * 2 + 1] = static_cast<int16_t>(pen_y);
            if (u % 2 == 0 && gl.sel_idx == row) style = 2;
            ++gl.uin_cnt;
          }
          gl.scr_msg_put_cnt = gl.scr_msg_cnt_max;
          count = 1980;
          break;
        }
        case 'B':
          if (draw && !style_mode) draw_run(false);
          style = d & 7;
          style_mode = true;
          break;
        case 'C': {
          if (!style_mode && draw && !run.empty()) {
            if (centre != 0) {
              h = 480 - gl.cur_msg_len / 2;
              gl.cur_msg_len = 0;
            }
            draw_run(false);
          } else if (centre != 0) {
            if (gl.scr_msg_wait == 2 && gl.scr_msg_disp_up_flg == 0 && gl.uin_cnt_max >= 2 &&
                gl.uin_cnt_max - 2 < static_cast<int>(g.tables.sel_btn_pos_tbl.size())) {
              const auto& p = g.tables.sel_btn_pos_tbl[static_cast<size_t>(gl.uin_cnt_max - 2)];
              h = p[0] + p[2] * (gl.uin_cnt / 2) + p[1] / 2 - (gl.cur_msg_len / 2) * 2;
            } else {
              h = 480 - gl.cur_msg_len / 2;
            }
            gl.cur_msg_len = 0;
          }
          if (d == 7) {
            // pending: the icon of the item last gained or lost is drawn here
            col = gl.item_col_idx;
          } else {
            col = d;
          }
          style_mode = true;
          centre = 0;
          if (draw) draw_run(false);
          break;
        }
        case 'G':
          gl.cur_center_flg = 1;
          centre = 1;
          h = 480;
          style_mode = false;
          if (!exec && d == 0) gl.scr_msg_put_cnt = gl.scr_msg_cnt_max;
          break;
        case 'O':
          if (!paren) break;
          {
            size_t k = i + 3;
            const int n = read_num(menustr, k);
            next = k;
            if (!draw) break;
            const int s = r.old_font_size;
            const int size = n == 999 ? s : (n < 0 ? s + n : n);
            r.old_font_size = size;
            r.set_font_type2(size);
          }
          break;
        case 'W':
          if (d < static_cast<int>(gl.code_put_work.size()))
            run += Core::NumKeta(gl.code_put_work[static_cast<size_t>(d)], 0);
          break;
        case 'w': {
          const int slot = d <= 1 ? d : d - 2;
          if (slot >= 0 && slot < static_cast<int>(gl.code_put_work_str.size())) {
            run += gl.code_put_work_str[static_cast<size_t>(slot)];
            if (d <= 1) h -= r.str_getWidth(run) / 2;
          }
          // pending: a found item's colour and a found weapon's options
          break;
        }
        case 'N': {
          next = i + 5;
          if (!exec || i + 5 > menustr.size()) break;
          const std::string digits = menustr.substr(i + 2, 3);
          if (!std::all_of(digits.begin(), digits.end(), is_digit)) break;
          const int n = std::stoi(digits);
          if (n != gl.name_win_cod) {
            gl.name_win_cod = n;
            if (n == 999) {
              gl.bup_active_num = -1;
            } else {
              gl.name_win_idx = n;
              gl.bup_active_num = static_cast<int16_t>(n <= 9 ? n : 13);
            }
          }
          break;
        }
        case 'p':
          if (!paren) break;
          {
            size_t k = i + 3;
            const int px = read_num(menustr, k);
            const int py = read_num(menustr, k);
            next = k;
            if (!exec) break;
            gl.scr_msg_user_x = px;
            gl.scr_msg_user_y = py;
            h = px;
            pen_y = py + g.core.screen_ofy + 480;
          }
          break;
        // pending: the codes below change the game; they are read over here.
        case 'E':
          result = 1;
          next = paren ? past_paren(menustr, i + 2) : i + 11;
          break;
        case 'e':
        case 'T':
          result = 1;
          next = paren ? past_paren(menustr, i + 2) : i + 3;
          break;
        case 'I':
        case 'i':
          next = paren ? past_paren(menustr, i + 2) : i + 4;
          break;
        case 'M':
          next = i + 5;
          break;
        case 'V':
          next = i + 4;
          break;
        case 'h':
        case '~':
          next = i + 5;
          break;
        case 'l':
          next = i + 9;
          break;
        case 'X': {
          next = i + 3;
          if (next < menustr.size() && menustr[next] == '(') next = past_paren(menustr, next);
          break;
        }
        case 'm': {
          const size_t open = menustr.find('(', i + 2);
          next = open == std::string::npos ? menustr.size() : past_paren(menustr, open);
          break;
        }
        case 'A': case 'H': case 'F': case 'f': case 'U': case 'D': case 'o': case 'y': case 'K':
        case 'J': case 'R': case 'Z': case 't': case 'j': case 'c':
          if (paren) next = past_paren(menustr, i + 2);
          break;
        default:
          break;
      }
      i = std::min(next, menustr.size());
    } else if (ch == '\n') {
      ++i;
      if (draw) draw_run(centre != 0);
      pen_y += gl.fontHeight;
      h = line_x;
      run.clear();
    } else {
      run += next_char(menustr, i);
      ++j;
    }
    // Flush the run after each step when drawing left-aligned.
    if (centre == 0 && ((style_mode && draw) || (!style_mode && count <= kDrawOnly)) && !run.empty()) {
      if (count != kDrawExec && j > count) {
        run.clear();
        stopped = true;
        break;
      }
      draw_run(false);
      if (count != kDrawExec && j == count) stopped = true;
    }
  }
  if (draw) draw_run(centre != 0);
  if (result == 1) return 1;
  return i >= menustr.size() ? -1 : 0;
}

void Script::code_string_draw(GameLib& gl, const std::string& str, int x, int y, int col, int cen, int bold) {
  Render& r = g.render;
  if (gl.scr_msg_wait == 4) return;
  // The history receives each line's visible text once, however often it is
  // drawn.
  if (gl.scr_msg_wait != 2 && gl.scr_msg_shop_msg_flg == 0) {
    const int line = gl.scr_keep_msg_idx2;
    if (line >= 0 && line < static_cast<int>(gl.now_scr_msg.size())) {
      const auto k = static_cast<size_t>(line);
      if (gl.scr_keep_msg_line[k] >= u8_len(gl.now_scr_msg[k])) gl.now_scr_msg[k] += str;
      gl.scr_keep_msg_line[k] += u8_len(str);
    }
  }
  const int idx = (gl.scr_voice_req_flg != 0 && col == 0) ? 15 : col;
  if (gl.scr_msg_wait == 2 && idx == 0) {
    r.__setColor(gl, 0xFFFFFF);
  } else {
    const auto& tbl = g.tables.col_tbl;
    r.__setColor(gl, (idx >= 0 && static_cast<size_t>(idx) < tbl.size()) ? tbl[static_cast<size_t>(idx)] : tbl[0]);
  }
  const int c = cen != 0 ? 1 : 0;
  switch (bold) {
    case 0:
      if (c != 0)
        r.drawStringCenter(str, x, y);
      else
        r._drawString(str, x, y);
      break;
    case 1:
    case 7:
      r.drawString_sub(gl, str, x, y, 2 | c);
      break;
    case 2:
      r.__setColor(gl, 0xFFFF00);
      gl.shadow_col = 0;
      gl.huti_col = 0xFF6704;
      r.drawString_sub(gl, str, x, y, 8 | c);
      break;
    case 5:
      r.__setColor(gl, 0xFFFF00);
      gl.huti_col = 0;
      r.drawString_sub(gl, str, x, y, 4 | c);
      break;
    default:
      gl.huti_col = 0;
      r.drawString_sub(gl, str, x, y, 4 | c);
      break;
  }
}
