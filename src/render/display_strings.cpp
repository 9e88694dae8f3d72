/*
 * Turns numbers, play times and coded text into what the screen shows, choosing glyphs by g.japan.
 * The number routines share one loop: take the ones digit, stop once value and padding are both
 * used up, else divide by ten. draw_kazu_str_sub asks digits_width for the total before it
 * centres, and time_draw places its fields through draw_kazu_str_sub. The name routines scan text
 * for three-character codes and take names from gl.ply_name_tbl.
 */
#include "render/display_strings.h"

#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// |data| without overflow for the most negative value.
uint64_t magnitude(int64_t data) {
  // Adding 1 before negating keeps the value in range: for the lowest int64_t, -(data + 1) is
  // 9223372036854775807, and the last 1 is added as unsigned.
  return data < 0 ? static_cast<uint64_t>(-(data + 1)) + 1 : static_cast<uint64_t>(data);
}

const std::array<std::string_view, 10>& large_digits(bool japan) {
  return japan ? Tables::num_str_large : Tables::e_num_str_large;
}

}  // namespace

std::string DisplayStrings::get_str_large_num(GameLib& gl, int64_t data, int zketa) {
  (void)gl;
  const auto& digits = large_digits(g.japan);
  uint64_t a = magnitude(data);
  int z = std::max(zketa, 0);
  std::string s;
  for (;;) {
    s.insert(0, digits[a % 10]);
    // zketa is a minimum, so a longer number is not cut. With data 7 and zketa 3, z runs 3, 2, 1
    // and gives 007; data 0 with zketa 0 still gives one digit.
    if (a <= 9 && z <= 1) break;
    z = std::max(z - 1, 0);
    a /= 10;
  }
  if (data < 0) s.insert(0, g.japan ? "－" : "-");
  return s;
}

// Walks the digits exactly as draw_kazu_str_sub does; a change to padding or advance in one must
// be made in the other, or centred numbers shift.
int DisplayStrings::digits_width(uint64_t d, int zketa, int mode, int ofs) {
  const auto& digits = large_digits(g.japan);
  int z = std::max(zketa, 0);
  int sum = 0;
  for (;;) {
    if (ofs >= 0) sum += ofs;
    else if (mode != 0) sum += g.render.text_width(digits[d % 10]);
    else sum += g.render.text_width("1");
    if (d <= 9 && z <= 1) break;
    z = std::max(z - 1, 0);
    d /= 10;
  }
  return sum;
}

void DisplayStrings::draw_kazu_str_sub(GameLib& gl, int64_t data, int zketa, int psX, int psY, int mode, int type,
                                       int ofs) {
  const auto& table = mode == 0 ? Tables::e_num_str_large : large_digits(g.japan);
  uint64_t d = magnitude(data);
  int z = std::max(zketa, 0);
  int b = psX;
  const int one = ofs >= 0 || mode != 0 ? 0 : g.render.text_width("1");
  if (type & 1) {
    // The number's digits (not its sign) centred on psX.
    const int total = digits_width(d, z, mode, ofs);
    const int first = ofs >= 0 ? ofs : mode == 0 ? one : g.render.text_width(table[0]);
    // b is where the ones digit goes. Three digits at ofs 20 give total 60 and first 20, so b is
    // psX + 10 and the others follow at psX - 10 and psX - 30.
    b = psX + total / 2 - first;
    type &= ~1;
  }
  for (;;) {
    const std::string_view digit = table[d % 10];
    g.render.drawString_sub(gl, digit, b, psY, type);
    b -= ofs >= 0 ? ofs : mode == 0 ? one : g.render.text_width(digit);
    if (d <= 9 && z <= 1) break;
    z = std::max(z - 1, 0);
    d /= 10;
  }
  if (data < 0) g.render.drawString_sub(gl, g.japan && mode != 0 ? "－" : "-", b, psY, type);
}

std::string DisplayStrings::get_quest_setumei_chg(GameLib& gl, const std::string& str) {
  std::string out;
  for (size_t i = 0; i < str.size(); ++i) {
    if (str[i] == '%' && i + 2 < str.size() && str[i + 1] == 'P' && str[i + 2] >= '0' && str[i + 2] <= '9') {
      const int d = str[i + 2] - '0';
      // The code is consumed whole either way: %P7 leaves just %, without the P7.
      if (d <= 3)
        out += gl.ply_name_tbl[static_cast<size_t>(d)];
      else
        out += '%';
      i += 2;
      continue;
    }
    out += str[i];
  }
  return out;
}

std::string DisplayStrings::get_pname_chg(GameLib& gl, std::string_view name) {
  std::string out;
  out.reserve(name.size());
  get_pname_chg(gl, name, out);
  return out;
}

// name must not view out's own characters, as they are cleared before name is read.
void DisplayStrings::get_pname_chg(GameLib& gl, std::string_view name, std::string& out) {
  out.clear();
  auto name_of = [&](int chr) -> std::string_view {
    // A character number outside the name table has no name.
    if (chr < 0 || chr >= static_cast<int>(gl.ply_name_tbl.size())) return {};
    return gl.ply_name_tbl[static_cast<size_t>(chr)];
  };
  for (size_t i = 0; i < name.size();) {
    const bool code = name[i] == '%' && i + 2 < name.size() && (name[i + 1] == 'I' || name[i + 1] == 'P') &&
                      name[i + 2] >= '0' && name[i + 2] <= '9';
    if (!code) {
      out += name[i++];
      continue;
    }
    const int n = name[i + 2] - '0';
    if (name[i + 1] == 'I') {
      // The position n gives a character number from scr_hensu, which name_of then turns into a
      // name.
      if (n < gl.player_max) out += name_of(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + n)]);
      else out += '%';
    } else {
      if (n <= 3) out += name_of(n);
      else out += '%';
    }
    i += 3;
  }
}

void DisplayStrings::time_draw(GameLib& gl, int x, int y, int mode, int hour, int minute, int second) {
  Render& r = g.render;
  if (mode == 0) {
    r.window_draw(gl, x, y, second == -1 ? 148 : 212, 54, 1, 2, 100);
    // x becomes the place of the seconds' ones digit, from which the fields are laid out
    // leftwards; in other modes the caller passes that position itself.
    x += 170;
  }
  r.__setColor(gl, 0xFFFFFF);
  const int psY = y + 14;
  const std::string_view dash = g.japan ? "－" : "-";
  const std::string_view colon = g.japan ? "：" : ": ";
  auto text = [&](std::string_view s, int px) { r.drawString_sub(gl, s, px, psY, 8); };

  if (hour == -1) {
    text(dash, x - 114);
    text(dash, x - 133);
    text(dash, x - 152);
  } else {
    draw_kazu_str_sub(gl, hour, 1, x - 114, psY, 1, 8, 19);
  }
  text(colon, x - 95);
  if (hour == -1) {
    text(dash, x - 57);
    text(dash, x - 76);
  } else {
    draw_kazu_str_sub(gl, minute, 2, x - 57, psY, 1, 8, 19);
  }
  if (second == -1) return;
  text(colon, x - 38);
  if (hour == -1) {
    text(dash, x);
    text(dash, x - 19);
  } else {
    draw_kazu_str_sub(gl, second, 2, x, psY, 1, 8, 19);
  }
}
