// The party's small status panels: one member's panel in its layouts, the
// row of panels at the foot of the menu screens, the battle rows, and the
// status-effect icons of a combatant with their counts. Drawing only: the
// party and the battle arrays are read, never written.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kGold = 0xFFDE00, kGrey = 0x949494, kRed = 0xFF432E, kYellow = 0xFFFF00;
constexpr int kItemUse = mnuf::kItemUse;
constexpr int kPanelW = 158, kPanelH = 92;
// x of the first panel by the number of members 1-5; six members start as five.
constexpr int kRowStart[5] = {396, 318, 238, 160, 80};
constexpr int kFaceIcon[4] = {330, 331, 332, 333};

int bit(int32_t v, int b) { return (v >> b) & 1; }

}  // namespace

// The fifth is rounded down: with a maximum of 104 the limit is 20, so 19 is red and 20 white. 0
// and below is grey, tested first, or it would count as red.
int32_t Menu::party_hp_colour(int64_t hp, int64_t hp_max) {
  if (hp < 1) return kGrey;
  if (hp < hp_max / 5) return kRed;
  return kWhite;
}

// The clamp keeps the index inside the table: no members are placed like one, six like five.
int Menu::party_row_x(int members) {
  const int n = std::clamp(members, 1, 5);
  return kRowStart[n - 1];
}

// Picks where a panel's numbers come from: mode 10 reads a save slot, battle reads the combatant
// arrays, and the rest reads the party's script variables. c is a character number and p a battle
// position; a p outside 0 to 11 falls through to the party's values.
Menu::PanelValues Menu::panel_values(GameLib& gl, int c, int p, int mode) {
  PanelValues v;
  const size_t cc = static_cast<size_t>(std::clamp(c, 0, 7));
  if (mode == 10) {
    const size_t slot = static_cast<size_t>(std::clamp(gl.menu_csr, 0, 4));
    const auto& s = gl.sav_tmp_dat[slot];
    // The character comes from save_item_chr_idx, not from c. The slot's HP and maximum are each
    // put together from two entries by sint_get2(), and this is the one source that also fills
    // sin.
    const int m = std::clamp<int>(gl.save_item_chr_idx, 0, 7);
    v.hp = g.core.sint_get2(gl, s, m + 24, m + 89);
    v.hp_max = g.core.sint_get2(gl, s, m + 48, m + 97);
    v.stat = static_cast<uint16_t>(s[static_cast<size_t>(m + 40)]);
    v.sin = s[static_cast<size_t>(m + 65)];
    return v;
  }
  if ((mode == 1 || mode == 12 || gl.bs().battle_flg) && p >= 0 && p < 12) {
    const size_t pp = static_cast<size_t>(p);
    // Battle shows the HP from btl_chr_hp_write, which is kept apart from btl_chr_hp;
    // ply_stat_one_draw() reads the latter to judge whether a member is down.
    v.hp = gl.bs().btl_chr_hp_write[pp];
    v.hp_max = gl.bs().btl_chr_hp_max[pp];
    v.stat = gl.bs().btl_chr_stat[pp] & 0xFFFF;
    return v;
  }
  v.hp = g.core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + static_cast<int>(cc), hensu::kHpHigh + static_cast<int>(cc));
  v.hp_max = g.party.chr_para_get(gl, static_cast<int>(cc), 8);
  // The status is cut to 16 bits without its sign, so a negative entry does not set the upper bits
  // of stat.
  v.stat = static_cast<uint16_t>(gl.scr_hensu[hensu::kStatus + cc]);
  return v;
}

// n counts icons drawn, not table entries, so the row has no gaps: the third ailment present
// stands at x + 50 wherever it is in the table.
void Menu::panel_ailments(GameLib& gl, int x, int y, int32_t stat) {
  int n = 0;
  for (size_t i = 0; i < Tables::stat_darw_list.size(); ++i) {
    if ((stat & Tables::stat_darw_list[i]) == 0) continue;
    g.render.draw_ptn_sub(gl, Tables::stat_darw_icon_tbl[i], x + 10 + 20 * n, y + 38, 66, 66, 0);
    ++n;
  }
}

// party_idx is a place in the party order from 0 to 3, except in mode 10, where it is the
// character number itself. An empty place, a negative character, draws nothing. Modes 1 and 12 are
// the two layers of a battle row, 7 is the portrait alone, and modes without a branch of their own
// get the standard panel.
void Menu::ply_stat_one_draw(GameLib& gl, int x, int y, int party_idx, int mode, int act_flg) {
  Render& r = g.render;
  int c = 0;
  if (mode == 10) {
    c = party_idx;
  } else {
    if (party_idx < 0 || party_idx >= 4) return;
    c = gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(party_idx)];
  }
  if (c < 0) return;
  const int p = mode == 10 ? -1 : party_idx;
  const PanelValues v = panel_values(gl, c, p, mode);
  const bool ja = g.japan;

  if (mode == 1 || mode == 8 || mode == 12) {
    // p is in 0 to 3 in these modes, as mode 10 is the one that makes it -1, so it can index the
    // battle arrays. A member marked out draws nothing, and neither does mode 8.
    if ((gl.bs().btl_chr_flg[static_cast<size_t>(p)] & bcf::kOut) != 0) return;
    if (mode == 8) return;
    const size_t pp = static_cast<size_t>(p);
    // A caught member shows 0 HP, while the portrait, the name colour and the face's brightness go
    // by the real HP.
    const int64_t shown = (gl.bs().btl_chr_flg2[pp] & bcf2::kCaught) != 0 ? 0 : v.hp;
    const int32_t real = gl.bs().btl_chr_hp[pp];
    if (mode == 1) {
      if (act_flg != 0) {
        // The first match decides the portrait: down comes before acting, acting before the end of
        // battle, and that before ailing or less than a fifth of the HP. A member at 0 HP is thus
        // grey even when first in the queue.
        int e = 0, grey = 0;
        if (real <= 0) {
          e = 2, grey = 1;
        } else if ((gl.bs().btl_pha == 4 || gl.bs().btl_pha == 32 || gl.bs().bcombo_ply_flg != 0) && gl.bs().btl_act_que_tbl[0] == p) {
          e = 1;
        } else if (gl.bs().btl_end_flg != 0) {
          e = 3;
        } else if ((v.stat & 0xBF00) != 0 || real < v.hp_max / 5) {
          e = 2;
        }
        // The battle rows are 25 apart, so taking off 25 * p puts each portrait in the same place,
        // whichever member it belongs to.
        r.menu_bup_draw_sub(gl, x + 8, y - 25 * p + 8, c, 3, e, grey, 0, -2);
      }
      stat_gage_draw_sub(gl, shown, v.hp_max, x + 304, y + 11, 0, 100, 100);
      btl_stat_ptn_draw(gl, p, x + 130, y + 4, v.stat);
      return;
    }
    // mode 12: the name (when no icon takes its place), the face icon and the HP.
    const int icons = st_icon_draw_num_get(gl, v.stat, 0) + st_icon_draw_num_get(gl, v.stat, 1) +
                      st_icon_draw_num_get_ex(gl, p);
    // The name and the status icons share one space, so the name gives way as soon as one icon is
    // counted. The counts must match what btl_stat_ptn_draw() draws, or the two overlap.
    if (icons == 0) {
      r.__setColor(gl, act_flg != 0 ? kYellow : real <= 0 ? kGrey : kWhite);
      r.old_font_size = 20;
      r.set_font_type2(20);
      r.drawString_sub(gl, get_chr_name(gl, c), x + 200, y + 6, 9);
    }
    // Characters above 3 have no face icon of their own: they show the hero's.
    const int face = kFaceIcon[c <= 3 ? c : 0];
    // A member who is down is dimmed to 70, and a highlighted one pulses.
    const int b = real <= 0 ? 70 : act_flg != 0 ? r.icade_col_par_get() : 100;
    r.draw_ptn_sub2(gl, face, x + 81, y + 7, 100, 100, 0, 100, b, 0, 0, 0, 0, 0, 0);
    r.old_font_size = 20;
    r.set_font_type2(20);
    r.__setColor(gl, kGold);
    r.drawString_sub(gl, ja ? "Ｈ" : "H", x + 379, y + 6, 8);
    r.drawString_sub(gl, ja ? "Ｐ" : "P", x + 393, y + 6, 8);
    r.__setColor(gl, party_hp_colour(shown, v.hp_max));
    r.draw_kazu_str_sub(gl, shown, 1, x + 445, y + 6, 1, 8, 12);
    // The size goes back to 24 here and at the other exits that changed it, since later drawing
    // relies on it.
    r.old_font_size = 24;
    r.set_font_type2(24);
    return;
  }
  if (mode == 2) return;
  if (mode == 7) {
    r.menu_bup_draw_sub(gl, x, y, c, 1, 0, 0, 0, -2);
    return;
  }

  bool stat_view = false;
  if (mode == 6) {
    r.menu_bup_draw_sub(gl, x + 12, y + 8, c, 8, 0, 0, 0, -1);
    r.__setColor(gl, kWhite);
    gl.shadow_col = 0;
    // The four stats replace the HP panel when the item in use is of kind 39 to 43 or 80. The item
    // number and the row length are checked first; a short row counts as kind -1 and keeps the HP.
    if ((gl.mnuFlg & kItemUse) != 0 && gl.use_item_num >= 0 &&
        static_cast<size_t>(gl.use_item_num) < Tables::item_dat_tbl.size()) {
      const auto row = Tables::item_dat_tbl[static_cast<size_t>(gl.use_item_num)];
      const int kind = row.size() > 2 ? row[2] : -1;
      stat_view = (kind >= 39 && kind <= 43) || kind == 80;
    }
  } else {
    r.menu_bup_draw_sub(gl, x + 12, y + 8, c, 8, 0, act_flg != 0 ? 2 : 0, 0, mode == 10 ? v.sin : -1);
  }

  if (stat_view) {
    const auto& h = gl.scr_hensu;
    const size_t cc = static_cast<size_t>(c);
    // Each stat is the sum of three script variables, the level, permanent and equipment parts; 20
    // + 3 + 5 shows as 28.
    const int32_t vals[4] = {
        h[hensu::kStrLevel + cc] + h[hensu::kStrPerm + cc] + h[hensu::kStrEquip + cc],
        h[hensu::kVitLevel + cc] + h[hensu::kVitPerm + cc] + h[hensu::kVitEquip + cc],
        h[hensu::kIntLevel + cc] + h[hensu::kIntPerm + cc] + h[hensu::kIntEquip + cc],
        h[hensu::kSpdLevel + cc] + h[hensu::kSpdPerm + cc] + h[hensu::kSpdEquip + cc],
    };
    static constexpr const char* kLabels[4] = {"ＳＴＲ", "ＶＩＴ", "ＩＮＴ", "ＳＰＤ"};
    static constexpr const char* kLabelsEn[4] = {"STR", "VIT", "INT", "SPD"};
    r.fillRectRGB(x + 10, y + 6, 138, 80, 0x7F000000, 0, 0);
    r.old_font_size = 18;
    r.set_font_type2(18);
    for (int i = 0; i < 4; ++i) {
      const int row = y + 8 + 19 * i;
      r.drawString_sub(gl, ja ? kLabels[i] : kLabelsEn[i], x + 14, row, 8, 14);
      r.draw_kazu_str_sub(gl, vals[i], 1, x + 124, row, 1, 8, 12);
    }
    panel_ailments(gl, x, y, v.stat);
    r.old_font_size = 24;
    r.set_font_type2(24);
    return;
  }

  // The standard panel: band, HP gauge, label, number and ailment icons.
  r.fillRectRGB(x + 18, y + 58, 128, 24, 0x7F000000, 0, 0);
  r.old_font_size = 18;
  r.set_font_type2(18);
  gl.shadow_col = 0;
  stat_gage_draw2(gl, v.hp, v.hp_max, x + 16, y + 72, 0, 128);
  r.__setColor(gl, kGold);
  r.drawString_sub(gl, ja ? "Ｈ" : "H", x + 14, y + 56, 8);
  r.drawString_sub(gl, ja ? "Ｐ" : "P", x + 28, y + 56, 8);
  r.__setColor(gl, party_hp_colour(v.hp, v.hp_max));
  r.draw_kazu_str_sub(gl, v.hp, 1, x + 130, y + 56, 1, 8, 12);
  panel_ailments(gl, x, y, v.stat);
  r.old_font_size = 24;
  r.set_font_type2(24);
}

// Draws the party's row at the foot, with cur as the highlighted place and _lock as a place held
// fixed. Modes other than 0 and 1 draw plain panels without frames or touch keys.
void Menu::party_stat_draw(GameLib& gl, int cur, int _lock, int mode, int key_req, int ofs_y, int ofs_mode) {
  if (gl.show_chr_sel == 0 && (gl.mnuFlg & (mnuf::kAskBox | mnuf::kSkillUse | mnuf::kStackScreen)) != 0 && (gl.selMnu == 1 || gl.selMnu == 2)) return;
  const Core& c = g.core;
  Render& r = g.render;
  // With ofs_mode 0 the row is moved back by the screen offset. The touch areas below add the
  // offset again, so they are requested without that move.
  const int ox = ofs_mode == 0 ? -c.screen_ofx : 0, oy = ofs_mode == 0 ? -c.screen_ofy : 0;
  int extra = 0;
  // In battle with no menu flags this cancels the vertical offset taken off above when ofs_mode is
  // 0. Under menu 17 the row moves up by 86 instead.
  if (gl.bs().battle_flg && gl.mnuFlg == 0)
    extra = c.screen_ofy;
  else if ((gl.mnuFlg & mnuf::kStackScreen) != 0 && gl.selMnu == 17)
    extra = -86;
  const int x0 = ox + party_row_x(g.party.player_num_get(gl));
  const int y = 538 + ofs_y + oy + extra;
  for (int p = 0; p < 4; ++p) {
    const int x = x0 + kPanelW * p;
    if (mode != 0 && mode != 1) {
      ply_stat_one_draw(gl, x, y, p, 5, 0);
      continue;
    }
    if (gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(p)] < 0) continue;
    // A cur of 99 highlights everyone except the locked place, which lights only when cur names
    // it. With _lock 2 and cur 99, places 0, 1 and 3 are lit; a negative cur lights none.
    const bool active = p == _lock ? (cur >= 0 && cur == _lock) : (cur >= 0 && (cur == 99 || cur == p));
    ply_stat_one_draw(gl, x, y, p, 5, active ? 1 : 0);
    r.window_draw(gl, x, y, kPanelW, kPanelH, 16, 11, 100);
    if (p == _lock) r.window_draw(gl, x, y, kPanelW, kPanelH, 256, 11, 100);
    if (key_req == 1 || key_req == 2) {
      // The two key ranges overlap: request 1 uses keys 27 to 30 and request 2 uses 28 to 31, so
      // the reader must know which was asked for.
      const int key = (key_req == 1 ? 27 : 28) + p;
      const int kx = ofs_mode == 0 ? x + c.screen_ofx : x, ky = ofs_mode == 0 ? y + c.screen_ofy : y;
      g.device.sys_key_req(key, kx, ky, kPanelW, kPanelH, 1, 2);
    }
  }
}

// Mode 0 counts changed stats: each pair joins a bit with the one four places higher, and a pair
// counts once even if both are set. 0x13 gives 2, from 0x11 and 0x22. Other modes count the
// ailments in stat_darw_list.
int Menu::st_icon_draw_num_get(GameLib& gl, int32_t stat, int mode) {
  (void)gl;
  int n = 0;
  if (mode == 0) {
    for (int32_t pair : {0x11, 0x22, 0x44, 0x88})
      if ((stat & pair) != 0) ++n;
    return n;
  }
  for (int32_t b : Tables::stat_darw_list)
    if ((stat & b) != 0) ++n;
  return n;
}

// Counts the battle icons that btl_stat_icon_list() adds after the ailments. Conditions that share
// one icon there are joined here as well, so a change to either must be made in both or paging and
// placement go wrong.
int Menu::st_icon_draw_num_get_ex(GameLib& gl, int idx) {
  if (idx < 0 || idx >= 12) return 0;
  const size_t i = static_cast<size_t>(idx);
  const int32_t f = gl.bs().btl_chr_flg[i], f2 = gl.bs().btl_chr_flg2[i], f3 = gl.bs().btl_chr_flg3[i];
  int n = 0;
  if ((f & 0x2000) != 0 || (f2 & 0x14000) != 0 || (f3 & 0x8000) != 0) ++n;
  if ((f2 & 0x8080) != 0) ++n;
  n += bit(f2, 3) + bit(f2, 4);
  n += bit(f3, 26) + bit(f3, 27) + bit(f3, 10) + bit(f3, 11);
  if ((f3 & 0x3800000) != 0) ++n;
  if ((f & 0x2000000) != 0 || (f3 & 0x14) != 0) ++n;
  return n;
}

int Menu::sys_stat_ico_draw(GameLib& gl, int x, int y, int32_t stat) { return sys_stat_ico_draw_sub(gl, x, y, stat, 0, 100); }

// Draws nothing: it returns how many of bits 9 and 10 are set in stat, 0 to 2, and ignores the
// place, mode and scale.
int Menu::sys_stat_ico_draw_sub(GameLib& gl, int x, int y, int32_t stat, int mode, int scale) {
  (void)gl, (void)x, (void)y, (void)mode, (void)scale;
  return bit(stat, 9) + bit(stat, 10);
}

// Gives the index of the first icon shown, four at a time. Up to 4 icons stand still; 5 to 8
// change every 30 counts, starting with the second four; from 9 on the start goes 8, 4, 0 over 90
// counts.
int Menu::stat_icon_page_start(int count, int32_t sys_tim) {
  if (count < 5) return 0;
  if (count < 9) return sys_tim % 60 < 30 ? 4 : 0;
  const int t = sys_tim % 90;
  return t < 30 ? 8 : t < 60 ? 4 : 0;
}

std::vector<int> Menu::btl_stat_icon_list(GameLib& gl, int idx, int32_t stat) {
  std::vector<int> out;
  btl_stat_icon_list(gl, idx, stat, out);
  return out;
}

// Fills the caller's vector, so a list drawn each frame can reuse its memory. Ailments come first,
// then the battle flags; an idx outside 0 to 11 gets the ailments alone.
void Menu::btl_stat_icon_list(GameLib& gl, int idx, int32_t stat, std::vector<int>& out) {
  out.clear();
  for (size_t k = 0; k < Tables::stat_darw_list.size(); ++k)
    if ((stat & Tables::stat_darw_list[k]) != 0) out.push_back(Tables::stat_darw_icon_tbl[k]);
  if (idx < 0 || idx >= 12) return;
  const size_t i = static_cast<size_t>(idx);
  const int32_t f = gl.bs().btl_chr_flg[i], f2 = gl.bs().btl_chr_flg2[i], f3 = gl.bs().btl_chr_flg3[i];
  // 356 and 357 share one place and 356 wins if both apply; 114 and 116 below are paired the same
  // way.
  if ((f & 0x2000) != 0 || (f2 & 0x10000) != 0 || (f3 & 0x8000) != 0)
    out.push_back(356);
  else if ((f2 & 0x4000) != 0)
    out.push_back(357);
  if ((f2 & 0x80) != 0)
    out.push_back(114);
  else if ((f2 & 0x8000) != 0)
    out.push_back(116);
  if ((f2 & 0x8) != 0) out.push_back(115);
  if ((f2 & 0x10) != 0) out.push_back(117);
  // These bits reuse the pictures 114 and 116 but are counted on their own, so the same picture
  // can appear twice.
  if ((f3 & 0x4000000) != 0) out.push_back(114);
  if ((f3 & 0x8000000) != 0) out.push_back(116);
  if ((f & 0x2000000) != 0 || (f3 & 0x14) != 0) out.push_back(113);
  if ((f3 & 0x400) != 0) out.push_back(98);
  if ((f3 & 0x800) != 0) out.push_back(99);
  if ((f3 & 0x3800000) != 0) out.push_back(110);
}

// Tests for the same things btl_stat_ptn_draw() shows: the counted badge, raised or lowered stats,
// ailments and battle icons.
bool Menu::btl_stat_ptn_any(GameLib& gl, int idx, int32_t stat) {
  if (idx < 0 || idx >= 12) return false;
  const int32_t f = gl.bs().btl_chr_flg[static_cast<size_t>(idx)];
  if ((f & (bcf::kFainting | 0x28000000)) != 0) return true;
  for (int32_t up : Tables::stat_up_flg_list)
    if ((stat & (up | up << 4)) != 0) return true;
  return st_icon_draw_num_get(gl, stat, 1) + st_icon_draw_num_get_ex(gl, idx) > 0;
}

// Draws up to four status icons, then the counted badge, then up to two stat changes. N and P are
// counted beforehand because they decide which part of each list is shown at this moment.
void Menu::btl_stat_ptn_draw(GameLib& gl, int idx, int x, int y, int32_t stat) {
  if (idx < 0 || idx >= 12) return;
  Render& r = g.render;
  const size_t ii = static_cast<size_t>(idx);
  const int32_t f = gl.bs().btl_chr_flg[ii];
  const int P = st_icon_draw_num_get(gl, stat, 0) + ((f & 0x28000000) != 0 ? 1 : 0);
  const int N = st_icon_draw_num_get(gl, stat, 1) + st_icon_draw_num_get_ex(gl, idx) + ((f & 0x4000000) != 0 ? 2 : 0);
  const int b = stat_icon_page_start(N, gl.sysTim);

  btl_stat_icon_list(gl, idx, stat, stat_icons_);
  const std::vector<int>& icons = stat_icons_;
  int i = 0, m = N;
  for (int icon : icons) {
    // m is the number of icons left from the start of the current row; it falls by 4 when i enters
    // a new row. Only the badge placement below uses it.
    if (i > 0 && i % 4 == 0) m -= 4;
    // Each page starts again at the left: with b = 4 the icon at index 5 stands at x + 25.
    if (i >= b && i < b + 4) r.draw_ptn_sub(gl, icon, x + 25 * (i % 4), y, 68, 68, 0);
    ++i;
  }
  if ((f & bcf::kFainting) != 0) {
    // The counted status's badge, after the icons.
    if (i > 0 && i % 4 == 0) m -= 4;
    // The badge takes the next place after the icons. In the fourth place it moves down by 27.
    const int k = i % 4, row = i / 4, dy = k >= 3 ? 27 : 0;
    // The number is what remains of status 16: a maximum of 3 with a counter of 1 shows 2.
    const int num = gl.bs().btl_stat_chk_max_cnt[ii][16] - gl.bs().btl_chr_stat_counter[ii][16];
    // Combatants below btl_ply_max have the badge at a fixed x + 50. For the others it follows the
    // icons.
    if (idx < gl.bs().btl_ply_max) {
      const int by = y + 25 * row + dy - 1;
      r.draw_ptn_sub(gl, 111, x + 50, by, 68, 68, 0);
      r.draw_kazu_img_sub(gl, num, 1, x + 69, by + 3, 50, 50, 0, 1, 16);
    } else if (m > 3 || k > 2) {
      // From the fourth place the badge steps back by 26, so it ends up below the third place, at
      // x + 51.
      const int s = k >= 3 ? -26 : -1, by = y + 25 * row + dy - 1;
      r.draw_ptn_sub(gl, 111, x + 25 * k + s + 2, by, 68, 68, 0);
      r.draw_kazu_img_sub(gl, num, 1, x + 25 * k + s + 21, by + 3, 50, 50, 0, 1, 16);
    } else {
      // In a short row the badge is shifted left by 13 for each of the m icons, about half the
      // icon spacing.
      r.draw_ptn_sub(gl, 111, x - 13 * m + 25 * k + 2, y + 25 * (i / 3) - 1, 68, 68, 0);
      r.draw_kazu_img_sub(gl, num, 1, x - 13 * m + 25 * k + 21, y + 25 * row + 2, 50, 50, 0, 1, 16);
    }
  }

  // Raised and lowered stats: at most two, the list paging by 2 when three or more change.
  int32_t list[4] = {0, 0, 0, 0};
  int js[4] = {-1, -1, -1, -1};
  int n = 0;
  for (int j = 0; j < 4; ++j) {
    const int32_t up = Tables::stat_up_flg_list[static_cast<size_t>(j)], down = up << 4;
    // The first stat is also listed when one of the two flag bits is set, even if stat shows no
    // change for it; it then carries the up bit and gets picture 205. If a stat has both bits, the
    // lowered one is taken.
    if ((stat & (up | down)) != 0 || (j == 0 && (f & 0x28000000) != 0)) {
      list[n] = (stat & down) != 0 ? down : up;
      js[n] = j;
      ++n;
    }
  }
  // With three or more changes, the first two show for 30 counts and the rest for the next 30.
  const int s = (gl.sysTim % 60 >= 30 && P >= 3) ? 2 : 0;
  for (int k = 0; k < 2; ++k) {
    const int e = s + k;
    // Entries are filled from the front, so the first -1 ends the list.
    if (e >= 4 || js[e] < 0) break;
    r.draw_ptn_sub(gl, Tables::stat_icon_list[static_cast<size_t>(js[e])], x + 100 + 36 * k, y + 2, 85, 85, 0);
    const bool lowered = (list[e] & stat & 0xF0) != 0;
    r.draw_ptn_sub(gl, lowered ? 206 : 205, x + 118 + 36 * k, y + 2, 85, 85, 0);
  }
}

// Draws the whole party for the frame: portraits side by side in mode 7, 188 apart, or the stacked
// battle rows in mode 1.
void MenuFrame::ply_stat_one_draw_sub(GameLib& gl, int xx, int yy, int mode) {
  Menu& m = g.menu;
  if (mode == 7) {
    for (int k = 0; k < 4; ++k) {
      if (gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(k)] < 0) continue;
      g.render.fillRectRGB(xx + 188 * k + 78, yy, 110, 92, 0x7F000000, 0, 0);
      m.ply_stat_one_draw(gl, xx + 188 * k, yy, k, 7, 0);
    }
  } else if (mode == 1) {
    // The acting member counts while the battle view is not scrolling.
    const SHARED_DATA& sd = g.shared_data;
    const int a = gl.bs().btl_act_que_tbl[0];
    const bool known = a >= 0 && a < 4 && sd.btl_scr_ofs_x == sd.btl_scr_ofs_x_sub;
    // Two passes, so the names, faces and HP numbers of every member lie over all the portraits
    // and gauges of the first pass, which may reach into neighbouring rows.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 4; ++i) {
        if (gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(i)] < 0) continue;
        // In the target choice the chosen targets are highlighted, else the acting member.
        const bool hi = gl.bs().btl_pha == 6 ? g.battle.target_set_chk(gl, i) != 0
                                        : known && gl.bs().act_chr_flg != 0 &&
                                              (i == a || (gl.bs().brave_arts_use != 0 &&
                                                          gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(i)] == 0));
        if (pass == 0)
          m.ply_stat_one_draw(gl, xx, yy + 25 * i, i, 1, hi ? 1 : 0);
        else
          m.ply_stat_one_draw(gl, xx + 18, yy + 25 * i, i, 12, hi ? 1 : 0);
      }
    }
  }
  // Counts down once per call, in any mode, and stops at 0.
  if (gl.bs().ply_stat_draw_flg > 0) --gl.bs().ply_stat_draw_flg;
}
