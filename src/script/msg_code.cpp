// The text-code executor: walks a code line once per call, draws its visible
// characters in runs with the current colour and style (all of them, or the
// first n for a reveal), records the choice marks and carries out the codes
// that shape the text: colour, style, centring, font size, inserted numbers
// and strings, the window position and the speaker plate. The codes that
// change the game are handed to code_exec (text_codes.cpp).
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/game_system.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "core/core.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

// One code point of s from byte i (advances i).
std::string next_char(const std::string& s, size_t& i) {
  const size_t st = i;
  // Moves on by at least one byte, even from a stray continuation byte, so a caller's loop always
  // progresses. Bytes of the form 10xxxxxx then belong to the same character.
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
  // Done before the number is examined, so an unreadable argument is still consumed and the next
  // one is read from its proper place.
  i = e < s.size() ? e + 1 : e;
  int sign = 1;
  // The sign stands before the base mark: "-0x10" and "-'10" both give -16.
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
  // Longer digit strings give 0 rather than a clamped value; up to nine digits fit a long long in
  // both bases.
  if (t.empty() || t.size() > 9) return 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, base);
  // The whole text must have been used, so "12a" is 0 and not 12.
  if (end == nullptr || *end != '\0') return 0;
  // Nine hexadecimal digits reach past the int range: such a number is held
  // at the range's end.
  return static_cast<int>(std::clamp<long long>(sign * v, INT_MIN, INT_MAX));
}

// A plain range test works for any char value, including the bytes of multi-byte characters, which
// are negative where char is signed.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// put_flg packs the start state: bits 0-7 centring, 8-11 colour, 12-14 style, bit 15 style mode;
// 0x2301 is style 2, colour 3, centred. put_cnt is one of the special modes or the number of
// characters to reveal. Returns 1 when a code handled by code_exec asks for it through result,
// otherwise -1 when the text was used up and 0 when the walk stopped earlier.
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
  // The run of characters waiting to be drawn; a nested walk past the kept
  // buffers gets one of its own.
  std::string own_run;
  // The buffer is chosen by the depth before it is raised, so a nested walk gets the next one and
  // cannot overwrite the text its caller still holds. code_runs_ must not be resized while a walk
  // is running, because run refers into it.
  std::string& run = code_run_depth_ < static_cast<int>(code_runs_.size())
                         ? code_runs_[static_cast<size_t>(code_run_depth_)]
                         : own_run;
  run.clear();
  // The destructor lowers the depth again on every way out of the method.
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{++code_run_depth_};
  int j = 0;
  // One step is a code, a line break or a character; a len of 0 allows 512 of them.
  const int steps_max = len == 0 ? 512 : len;
  if (style_mode && centre != 0) h = pen_add(x, -(r.str_getWidth(menustr) / 2));

  // Uses the colour, style and pen as they are at the moment of the call, so codes that change
  // them have to draw the waiting run first if it belongs to the old state. Centred text does not
  // move the pen.
  auto draw_run = [&](bool centred) {
    if (run.empty()) return;
    code_string_draw(gl, run, h, pen_y, col, centred ? 1 : 0, style);
    if (!centred) h = pen_add(h, r.str_getWidth(run));
    run.clear();
  };

  size_t i = static_cast<size_t>(std::max(start, 0));
  bool stopped = false;
  for (int step = 0; step < steps_max && i < menustr.size() && !stopped; ++step) {
    const char ch = menustr[i];
    if (ch == '%') {
      const char letter = i + 1 < menustr.size() ? menustr[i + 1] : '\0';
      // A missing digit counts as 0.
      const int d = (i + 2 < menustr.size() && is_digit(menustr[i + 2])) ? menustr[i + 2] - '0' : 0;
      const bool paren = i + 2 < menustr.size() && menustr[i + 2] == '(';
      size_t next = i + 3;  // a code occupies three characters unless it consumes more
      switch (letter) {
        case '@': {
          next = i + 2;
          if (!draw) break;
          const int u = gl.ss().uin_cnt;
          // Two marks delimit one choice: the even one stores its point in entries 0 and 1 of the
          // row, the odd one in 2 and 3. Mark 3 is therefore the end of row 1.
          const int row = u / 2;
          if (row < static_cast<int>(gl.ss().uin_posi.size())) {
            auto& pos = gl.ss().uin_posi[static_cast<size_t>(row)];
            // The pen does not yet include the text still waiting in run, so its width is added.
            const int px = pen_add(h, r.str_getWidth(run));
            pos[(u % 2) * 2] = static_cast<int16_t>(px);
            pos[(u % 2) * 2 + 1] = static_cast<int16_t>(pen_y);
            if (u % 2 == 0 && gl.ss().sel_idx == row) style = 2;
            ++gl.ss().uin_cnt;
          }
          gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
          // Lifts the limit of a running reveal, so that the choices appear together and not
          // character by character.
          count = 1980;
          break;
        }
        case 'B':
          if (draw && !style_mode) draw_run(false);
          style = d & 7;
          style_mode = true;
          break;
        case 'C': {
          // Text waiting before the code is drawn first, still in the old colour. For centred text
          // the left edge is worked out from the measured length: 300 gives 480 - 150 = 330.
          if (!style_mode && draw && !run.empty()) {
            if (centre != 0) {
              h = 480 - gl.ss().cur_msg_len / 2;
              gl.ss().cur_msg_len = 0;
            }
            draw_run(false);
          } else if (centre != 0) {
            // With nothing waiting, the same placement is prepared for the text that follows.
            // During a choice with two or more marks it comes from the button table, whose first
            // row belongs to uin_cnt_max 2.
            if (gl.ss().scr_msg_wait == 2 && gl.ss().scr_msg_disp_up_flg == 0 && gl.ss().uin_cnt_max >= 2 &&
                gl.ss().uin_cnt_max - 2 < static_cast<int>(g.tables.sel_btn_pos_tbl.size())) {
              const auto& p = g.tables.sel_btn_pos_tbl[static_cast<size_t>(gl.ss().uin_cnt_max - 2)];
              h = p[0] + p[2] * (gl.ss().uin_cnt / 2) + p[1] / 2 - (gl.ss().cur_msg_len / 2) * 2;
            } else {
              h = 480 - gl.ss().cur_msg_len / 2;
            }
            gl.ss().cur_msg_len = 0;
          }
          if (d == 7) {
            if (draw && gl.ss().item_col_idx2 != -1) {
              const int iy = pen_add(pen_y, gl.scr_hensu[hensu::kShownAmount] != 0 ? -14 : -8);
              r.draw_ptn_sub(gl, gl.ss().item_col_idx2, h, iy, 60, 60, 0);
              // The icon takes 45 pixels, the same amount _code_drawString2 adds to the measured
              // width for "%C7"; the two have to agree or centred lines shift.
              h = pen_add(h, 45);
            }
            col = gl.ss().item_col_idx;
          } else {
            col = d;
          }
          style_mode = true;
          // h is now the left edge of the text, so the rest is drawn left-aligned from there;
          // centring again would move it twice.
          centre = 0;
          if (draw) draw_run(false);
          break;
        }
        case 'G':
          gl.ss().cur_center_flg = 1;
          centre = 1;
          h = 480;
          style_mode = false;
          // Outside executing modes a plain %G shows the whole message at once; a digit other than
          // 0 leaves the reveal as it is.
          if (!exec && d == 0) gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
          break;
        case 'O':
          if (!paren) break;
          {
            size_t k = i + 3;
            const int n = read_num(menustr, k);
            // Set before the test for drawing, so that a pass without drawing skips the argument
            // too and does not read it as text.
            next = k;
            if (!draw) break;
            r.setFont(0, n);
          }
          break;
        case 'W':
          // Inserted text does not raise j, so its characters are not counted against a reveal
          // limit.
          if (d < static_cast<int>(gl.ss().code_put_work.size()))
            run += Core::NumKeta(gl.ss().code_put_work[static_cast<size_t>(d)], 0);
          break;
        case 'w': {
          // 0 and 1 insert their string and move the pen left by half its width, which centres it;
          // 2 and above address the slots from 0 again without the shift.
          const int slot = d <= 1 ? d : d - 2;
          if (slot >= 0 && slot < static_cast<int>(gl.code_put_work_str.size())) {
            run += gl.code_put_work_str[static_cast<size_t>(slot)];
            if (d <= 1) h = pen_add(h, -(r.str_getWidth(run) / 2));
          }
          if (draw && gl.scr_hensu[hensu::kShownAmount] != 0) {
            col = gl.ss().item_col_idx;
            if (gl.tbox_wep_idx >= 1) {
              const int at = hensu::kWeaponStock - 1 + gl.tbox_wep_idx;
              // The weapon is in the upper byte of the stock entry; the cast to uint16_t keeps a
              // negative value from spreading its sign. 0x0512 gives weapon 5.
              const int w = at < hensu::kCount ? (static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(at)]) >> 8) : 0;
              const int n = g.party.get_wep_slot_num(gl, w);
              if (n >= 1) g.menu.wep_option_draw(gl, 540 - 60 * n, 316, w, 3);
            }
          }
          break;
        }
        case 'N': {
          next = i + 5;
          if (!exec || i + 5 > menustr.size()) break;
          const std::string digits = menustr.substr(i + 2, 3);
          // std::stoi would throw on text without digits, so anything but three digits is skipped.
          if (!std::all_of(digits.begin(), digits.end(), is_digit)) break;
          const int n = std::stoi(digits);
          // Acts on a change of speaker alone. 999 clears the active picture, numbers up to 9 are
          // used directly and higher ones share 13.
          if (n != gl.ss().name_win_cod) {
            gl.ss().name_win_cod = n;
            if (n == 999) {
              gl.ss().bup_active_num = -1;
            } else {
              gl.ss().name_win_idx = n;
              gl.ss().bup_active_num = static_cast<int16_t>(n <= 9 ? n : 13);
            }
          }
          break;
        }
        case 'p':
          if (!paren) break;
          {
            size_t k = i + 3;
            // Two separate statements, because each call moves k and the x value must be read
            // first.
            const int px = read_num(menustr, k);
            const int py = read_num(menustr, k);
            next = k;
            if (!exec) break;
            gl.ss().scr_msg_user_x = px;
            gl.ss().scr_msg_user_y = py;
            h = px;
            pen_y = pen_add(py, static_cast<long long>(g.core.screen_ofy) + 480);
          }
          break;
        default: {
          const size_t k = code_exec(gl, menustr, i, put_cnt, result);
          // npos keeps the usual three characters. Any other index is raised to at least i + 1,
          // which guarantees that the walk moves on.
          if (k != std::string::npos) next = std::max(k, i + 1);
          break;
        }
      }
      i = std::min(next, menustr.size());
    } else if (ch == '\n') {
      ++i;
      // The line is drawn at its own height before the pen goes down. The clear below matters for
      // passes without drawing, where the run was never emptied.
      if (draw) draw_run(centre != 0);
      pen_y = pen_add(pen_y, gl.fontHeight);
      h = line_x;
      run.clear();
    } else {
      run += next_char(menustr, i);
      ++j;
    }
    // Flush the run after each step when drawing left-aligned.
    if (centre == 0 && ((style_mode && draw) || (!style_mode && count <= kDrawOnly)) && !run.empty()) {
      // A character beyond the limit is discarded and ends the walk. With a limit of 3 the third
      // one is drawn and stops it below; with 0 the first is already too many. kDrawExec has no
      // limit.
      if (count != kDrawExec && j > count) {
        run.clear();
        stopped = true;
        break;
      }
      draw_run(false);
      if (count != kDrawExec && j == count) stopped = true;
    }
  }
  // Centred text reaches this point undrawn, since it can be placed only when the run is complete.
  if (draw) draw_run(centre != 0);
  if (result == 1) return 1;
  return i >= menustr.size() ? -1 : 0;
}

void Script::code_string_draw(GameLib& gl, const std::string& str, int x, int y, int col, int cen, int bold) {
  Render& r = g.render;
  // In this state nothing is drawn and nothing enters the history either.
  if (gl.ss().scr_msg_wait == 4) return;
  // The history receives each line's visible text once, however often it is
  // drawn.
  if (gl.ss().scr_msg_wait != 2 && gl.ss().scr_msg_shop_msg_flg == 0) {
    const int line = gl.ss().scr_keep_msg_idx2;
    if (line >= 0 && line < static_cast<int>(gl.ss().now_scr_msg.size())) {
      const auto k = static_cast<size_t>(line);
      // scr_keep_msg_line counts the characters passed so far. With "AB" kept and the count at 0,
      // drawing "AB" adds nothing and raises the count to 2; a following "C" is then new and is
      // appended. The comparison must come before the count is raised.
      if (gl.ss().scr_keep_msg_line[k] >= u8_len(gl.ss().now_scr_msg[k])) gl.ss().now_scr_msg[k] += str;
      gl.ss().scr_keep_msg_line[k] += u8_len(str);
    }
  }
  const int idx = (gl.ss().scr_voice_req_flg != 0 && col == 0) ? 15 : col;
  if (gl.ss().scr_msg_wait == 2 && idx == 0) {
    r.__setColor(gl, 0xFFFFFF);
  } else {
    const auto& tbl = g.tables.col_tbl;
    // An index outside the table falls back to entry 0, so the table must not be empty.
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
      // Bit 0 of the last argument carries the centring, the higher bits select the kind of
      // outline.
      r.drawString_sub(gl, str, x, y, 2 | c);
      break;
    case 2:
      // Replaces the table colour set above, so style 2 looks the same whatever colour the text
      // asks for.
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

// Splits text into what is seen and what the walker needs: "a%C3%b" gives "ab" and "a%C3b". Both
// results are appended to, so the caller has to clear them. A code without a closing "%" runs to
// the end of the text.
void Script::del_com_str(std::string& visible, std::string& codes, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      visible += text[i];
      codes += text[i];
      continue;
    }
    // The code up to the next "%", which closes it and is dropped.
    const size_t close = text.find('%', i + 1);
    const size_t end = close == std::string::npos ? text.size() : close;
    codes.append(text, i, end - i);
    i = end;
  }
}

// Draws a string whose codes are closed by "%". The width is measured on the visible part, while
// the walk runs over the part that still holds the codes, and its result is returned unchanged.
int Script::_code_drawString2(GameLib& gl, const std::string& base_str, int x, int y, int col, int cen_flg,
                              int bold_num, bool draw_only) {
  Render& r = g.render;
  // Kept between calls: a string drawn every frame (the battle log) takes
  // no new buffer once these have grown to it.
  std::string& visible = draw2_visible_;
  std::string& codes = draw2_codes_;
  visible.clear();
  codes.clear();
  del_com_str(visible, codes, base_str);
  int w = r.str_getWidth(visible);
  if (base_str.find("%C7") != std::string::npos) w += 45;
  // The %C code reads this length to place centred text, so it has to be set before the walk.
  gl.ss().cur_msg_len = static_cast<int16_t>(w);
  int centre = cen_flg & 1;
  // Mode 2 centres on x by moving the start left, 50 pixels for a width of 100, and then draws
  // left-aligned, so the pen advances normally across codes.
  if (cen_flg == 2) {
    x -= gl.ss().cur_msg_len / 2;
    centre = 0;
  }
  // The walk changes the drawing colours; they are saved here and put back afterwards so that the
  // caller's next drawing is not affected.
  const float keep[4] = {r.req_col2_r, r.req_col2_g, r.req_col2_b, r.req_col2_a};
  const int32_t keep_now = g.shared_data.now_col;
  const int32_t keep_huti = gl.huti_col;
  // Bit 15 stays clear, so the walk starts outside style mode. Style 1 with colour 3 and no
  // centring packs to 0x1300; the clamp keeps the colour within its four bits.
  const int flags = (bold_num & 7) << 12 | std::clamp(col, 0, 9) << 8 | centre;
  const int res = _code_drawString(gl, codes, 0, 65535, x, y, flags, draw_only ? kDrawOnly : kDrawExec);
  r.req_col2_r = keep[0], r.req_col2_g = keep[1], r.req_col2_b = keep[2], r.req_col2_a = keep[3];
  g.shared_data.now_col = keep_now;
  gl.huti_col = keep_huti;
  return res;
}
