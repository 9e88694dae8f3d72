// The skill panel's parts: one skill row (cost, name, icon) and the
// description codes.
#include <string>
#include <string_view>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

// Draws one row of the skill list and expands the number codes in a skill's description. The row
// takes its cost from the party's pricing and its name and icon from the skill number, then places
// them by one of two layouts, one for battle and one for the menu. The battle layout sets its own
// font sizes and leaves 24 set, while the menu layout draws in the font already current. The
// description function works apart from the row and returns a new string.
void Menu::skill_data_draw(GameLib& gl, int xw, int yw, int show_chr, int skill_no, int rgb_col) {
  (void)show_chr;  // the cost is that of the member shown (gl.show_chr)
  if (skill_no < 0 || skill_no >= static_cast<int>(BattleDataTables::skill_data_tbl.size())) return;
  Render& r = g.render;
  const bool ja = g.japan;
  const int cost = g.party.ace_shouhi_sp_get(gl, gl.show_chr, BattleDataTables::skill_data_tbl[static_cast<size_t>(skill_no)][0],
                                             skill_no);
  const std::string_view label = ja ? "ＥＮ" : "EN";
  const std::string_view name = BattleDataTables::skill_name(skill_no, ja);
  const int icon = Party::get_skill_icon(skill_no);
  if (gl.bs().battle_flg) {
    r.old_font_size = 16;
    r.set_font_type2(16);
    r.drawString_sub(gl, label, xw + 311, yw + 9, 8, 16);
    r.draw_kazu_str_sub(gl, cost, 1, xw + 348, yw + 27, 1, 8, 15);
    r.old_font_size = 24;
    r.set_font_type2(24);
    r.drawString_sub(gl, name, xw + 64, yw + 14, 8);
    if (icon != -1) r.draw_ptn_sub2(gl, icon, xw + 18, yw + 9, 60, 60, 0, 100, rgb_col, 0, 0, 0, 0, 0, 0);
  } else {
    r.drawString_sub(gl, label, xw + 272, yw + 9, 8, ja ? 18 : 16);
    r.draw_kazu_str_sub(gl, cost, 1, xw + 350, yw + 9, 1, 8, 14);
    r.drawString_sub(gl, name, xw + 52, yw + 11, 8);
    if (icon != -1) r.draw_ptn_sub2(gl, icon, xw + 13, yw + 17, 60, 60, 0, 100, rgb_col, 0, 0, 0, 0, 0, 0);
  }
}

// Copies the text in runs: "from" marks the start of what is still to be copied, and "i" looks
// ahead for codes. In "a&12&b" the code opens at 1 and closes at 4, so "a" is copied, 12 is
// rendered, and copying resumes at 5.
std::string Menu::skl_setumei_chk(GameLib& gl, int chr, std::string_view str, int skl_no) {
  (void)chr, (void)skl_no;
  std::string out;
  size_t from = 0;  // start of the text not yet copied
  size_t i = 0;
  while (i < str.size()) {
    if (str[i] != '&' || i + 1 >= str.size()) {
      ++i;
      continue;
    }
    const size_t close = str.find('&', i + 1);
    // With no further "&" no code can follow, so the tail is left to the copy after the loop.
    if (close == std::string_view::npos) break;
    const std::string_view digits = str.substr(i + 1, close - i - 1);
    // Nine digits at most keep the value within int, so std::stoi cannot throw for range.
    bool number = !digits.empty() && digits.size() <= 9;
    for (char ch : digits) number = number && ch >= '0' && ch <= '9';
    if (!number) {
      // Stepping by one lets the closing "&" of a failed code open the next: in "&a&5&" the 5 is
      // still expanded.
      ++i;  // the "&" stays as it is
      continue;
    }
    out.append(str.substr(from, i - from));
    out += g.render.get_str_large_num(gl, std::stoi(std::string(digits)), 1);
    from = close + 1;
    i = close + 2;  // the character after a code starts no code
  }
  if (from < str.size()) out.append(str.substr(from));
  // Runs last, on the expanded text, so nothing it puts in is searched for codes.
  return g.render.get_pname_chg(gl, out);
}
