// The paged list window of items, equipment, weapons, skills, shop goods
// and captured monsters: row frames and contents, which rows are greyed,
// the cursor highlight, one touch key per row and, while a page slides, the
// page beside it in a clipped layer.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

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

// Draws a paged grid of rows whose meaning depends on a type number. item_list_draw2 lays out the
// cells and, for each filled one, asks list_row_grey whether it is unavailable, draws the frame,
// lets list_row_contents fill it and requests its touch key. A row has two handles: Y, its
// position, which indexes the parallel lists in gl such as prices and chosen amounts, and e, the
// value the caller's list holds there. The lists must therefore be filled in the same order before
// drawing. What was drawn is recorded in list_cells_.
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494, kGold = 0xFFBA00, kRed = 0xFF0700;
constexpr int kFavPtn = 136, kOpenLockPtn = 137, kSocketPtn = 179, kLevelPtn = 256, kPointPtn = 264;
// kStackMax is compared with "greater than", so a row is still open at 98 and greys at 99.
constexpr int kItemLimitWeaponBase = 100, kItemLimitWeaponMax = 150, kStockItem = 531, kStackMax = 98;

bool is_weapon_item(int e) { return ItemTables::is_weapon(e); }

// The first word of the item's row; an id that is no item gives 0, so all flag tests on it fail.
int item_flags(int e) {
  if (!ItemTables::is_item_id(e)) return 0;
  return ItemTables::item_dat_tbl[static_cast<size_t>(e)][0];
}

}  // namespace

// Three of the stock items give 130 and five or more give the cap of 150; a negative count is
// treated as none.
int Menu::weapon_stock_limit(GameLib& gl) {
  const int extra = g.party.get_have_item_num(gl, kStockItem, 0, 0);
  return std::min(kItemLimitWeaponBase + 10 * std::max(extra, 0), kItemLimitWeaponMax);
}

// True means the row is drawn dimmed; nothing here blocks the choice itself. The type is the
// draw_type of item_list_draw2, and types without a case are never greyed.
bool Menu::list_row_grey(GameLib& gl, int type, int Y, int e, int chr, int option) {
  Party& p = g.party;
  Core& c = g.core;
  switch (type) {
    case 0: {
      if (!ItemTables::is_item_id(e)) return false;
      // Outside battle an item greys for lack of flag 0x10, and only while selGrp is 0; the battle
      // tests below are skipped.
      if (!gl.bs().battle_flg) return (item_flags(e) & 0x10) == 0 && gl.selGrp == 0;
      // Some rows are shorter than three words, so the third is read only if present and otherwise
      // counts as 0.
      const int k = ItemTables::item_dat_tbl[static_cast<size_t>(e)].size() > 2
                        ? ItemTables::item_dat_tbl[static_cast<size_t>(e)][2]
                        : 0;
      // These two kinds skip all the tests below and stay available.
      if (k == 45 || k == 79) return false;
      // These kinds need a party member with less than 1 HP. Finding one does not settle the
      // matter: the later tests can still grey the row.
      if (k == 33 || k == 34) {
        int down = 0;
        for (int q = 0; q < gl.bs().btl_ply_max && q < 12; ++q)
          if (gl.bs().btl_chr_hp[static_cast<size_t>(q)] < 1) ++down;
        if (down == 0) return true;
      }
      if (g.battle.exp_up_item_use_chk(gl, e) == 0) return true;
      if (e < static_cast<int>(ItemTables::item_effect_no_tbl.size())) {
        const auto& fx = ItemTables::item_effect_no_tbl[static_cast<size_t>(e)];
        // An effect with bit 0x10000 is refused during training alone; the size tests keep short
        // tables and rows from being read past their end.
        if (fx.size() > 2 && (fx[2] & 0x10000) != 0 && training_no(gl.scr_hensu[hensu::kMessageGameParam])) return true;
      }
      return false;
    }
    case 1:
    case 2: {
      if (e < 0) return false;
      int sp = 0, mode = 0;
      bool check = true;
      // Option 0 checks against the character's own SP. Option 1 checks against the values pending
      // for the first actor in the queue, BP for type 1 and SP for type 2. Other cases, including
      // option 1 while bcombo_ply_flg is set, skip the cost check.
      if (option == 0) {
        sp = p.get_chr_sp(gl, chr);
      } else if (option == 1 && gl.bs().bcombo_ply_flg == 0) {
        const int a = gl.bs().btl_act_que_tbl[0];
        sp = type == 1 ? gl.bs().btl_chr_bp_write[static_cast<size_t>(std::clamp(a, 0, 11))] : p.get_btl_chr_sp_write(gl, a);
        mode = 1;
      } else {
        check = false;
      }
      if (check && skill_use_chk(gl, chr, e, sp, mode) != 0) return true;
      // In battle a skill with 22 in column 8 greys while nobody is down, even if its cost can be
      // met.
      if (gl.bs().battle_flg && e < static_cast<int>(BattleDataTables::skill_data_tbl.size()) &&
          BattleDataTables::skill_data_tbl[static_cast<size_t>(e)][8] == 22) {
        int down = 0;
        for (int q = 0; q < gl.bs().btl_ply_max && q < 12; ++q)
          if (gl.bs().btl_chr_hp[static_cast<size_t>(q)] < 1) ++down;
        return down == 0;
      }
      return false;
    }
    case 6: {
      const int price = gl.shop_price_list[static_cast<size_t>(Y)];
      const int chosen = gl.shop_buy_num_list[static_cast<size_t>(Y)];
      // A negative price closes the row in all shop modes; list_row_contents shows a mark in place
      // of the number.
      if (price < 0) return true;
      switch (gl.shop_mode) {
        case 0:
          // The funds are compared with the price of one piece; the amount already chosen counts
          // towards the stock limit alone.
          if (c.sint_cmp(gl, gl.scr_hensu, hensu::kEnergyPool, price) < 0) return true;
          // Weapons share one limit across all kinds. With a limit of 100, 97 owned and 3 chosen
          // in this row make 100, so the row greys.
          if ((item_flags(e) & 0x1) != 0) return p.get_have_wep_num(gl) + chosen >= weapon_stock_limit(gl);
          return p.get_have_item_num(gl, e, 0, 0) + chosen > kStackMax;
        case 4:
          // The coin balance is spread over two words, so it needs the two-index comparison.
          return c.sint_cmp2(gl, gl.scr_hensu, hensu::kCoinsLow, hensu::kCoinsHigh, price) < 0 ||
                 p.get_have_item_num(gl, e, 0, 0) + chosen > kStackMax;
        case 8: {
          if (c.sint_get(gl, gl.kakin_hensu, 0) < price) return true;
          const auto& para = ItemTables::kakin_item_para;
          // The upper limit comes from the table row at position Y, not from the item id, so the
          // shop list must keep the table's order. Past its end no limit applies.
          return Y < static_cast<int>(para.size()) && p.get_have_item_num(gl, e, 0, 1) + chosen >= para[static_cast<size_t>(Y)][4];
        }
        case 1:
        case 7:
          if (gl.shop_sell_type == 0) {
            int w = 0, n = 0;
            // Only weapons are held back from sale: one whose parameter 14 is set, the same test
            // that draws kFavPtn. wep_list_entry must come first, as it fills n.
            return p.wep_list_entry(gl, gl.have_item_list[static_cast<size_t>(Y)], w, n) && n > 0 &&
                   p.get_wep_param(gl, n, 14) != 0;
          }
          return false;
        default:
          return false;
      }
    }
    case 11: {
      // Three consecutive values belong to one member: 151 to 153 give 1 and 154 gives 2.
      // list_row_contents uses the same formula for the portrait.
      const int member = (e - 151) / 3 + 1;
      const int cp = p.btl_narabi_idx_get(gl, member);
      // Until the count equals the goal all rows of this type are grey, whatever state the member
      // is in.
      if (gl.scr_hensu[hensu::kChartCount] != gl.scr_hensu[hensu::kChartGoal]) return true;
      // A member without a battle place is not greyed, and the test also guards the array reads
      // below.
      if (cp < 0 || cp >= 12) return false;
      const auto q = static_cast<size_t>(cp);
      return gl.bs().btl_chr_hp[q] < 1 || (gl.bs().btl_chr_stat[q] & bst::kCannotAct) != 0 || (gl.bs().btl_chr_flg[q] & (bcf::kHidden | bcf::kOut | bcf::kSkillPending)) != 0;
    }
    default:
      return false;
  }
}

// draw_dip_max is the number of cells on a page and x_line the number of columns. draw_idx_sta is
// the first position shown, and now_sel is a position in the whole list, not on the page.
void Menu::item_list_draw2(GameLib& gl, int sx, int sy, int wh, int ht, int xwh, int yht, const int16_t* list,
                           std::span<const std::string_view> draw_str_tbl, int draw_idx_sta, int draw_dip_max,
                           int list_max, int x_line, int now_sel, int stop_sel, int draw_type, int option,
                           int sys_key_st) {
  Render& r = g.render;
  Core& c = g.core;
  Device& d = g.device;
  // Cleared before the size check, so a call with no cells leaves an empty record rather than the
  // last one.
  list_cells_.clear();
  if (draw_dip_max <= 0 || x_line <= 0) return;
  // 1. busy (no keys) and the acting character
  bool busy = false;
  int chr = -1;
  switch (draw_type) {
    case 0: case 9: busy = (gl.mnuFlg & (mnuf::kOtherUse | mnuf::kDiscardQuestion | mnuf::kTownList | mnuf::kSkillUse | mnuf::kItemUse)) != 0; break;
    case 1: case 2: case 3: case 11:
      busy = (gl.mnuFlg & (mnuf::kSkillUse | mnuf::kItemUse)) != 0;
      // Skill rows need the acting character for their cost check; for other types chr stays -1.
      chr = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
      break;
    case 6: busy = gl.shop_sel_flg != 0; break;
    case 15: case 16: busy = gl.selSys != 0; break;
    default: break;
  }
  // 2. the page slide
  const int v = gl.menu_pos_add_x;
  const bool sliding = v != 0;
  int ox = sx, oy = sy;
  bool keys = !busy && gl.dialogFlg == 0;
  const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
  const float z = zoom > 0 ? zoom : 1.0f;
  if (sliding) {
    // The layer is as high as the full rows: 10 cells in 2 columns, 50 px apart, give 250. A last
    // row that is not full would not be counted.
    const int H = (draw_dip_max / x_line) * yht;
    r.req_flush(1);
    r.g2d_req_init(z, static_cast<float>(c.screen_ofx), static_cast<float>(sy - c.screen_ofy), 960,
                   static_cast<float>(H), 480, static_cast<float>(H / 2));
    r.clip_enable_flg = false;
    // Inside the layer, positions count from the layer's own corner, so the screen offset comes
    // off and the slide distance is added. The rows start at the layer's top, hence no sy.
    ox = sx - c.screen_ofx + v;
    oy = -c.screen_ofy;
    // Touch keys are placed at resting positions, which do not match rows in motion.
    keys = false;
  }
  gl.shadow_col = 0;

  const int pages = sliding ? 2 : 1;
  for (int page = 0; page < pages; ++page) {
    int first = draw_idx_sta, px = ox;
    if (page == 1) {
      // A negative offset brings in the page on the right, a positive one the page on the left.
      // With first position 20 and 10 cells per page, that is position 30 drawn 960 px to the
      // right, or 10 drawn 960 px to the left.
      const int X = v <= 0 ? 1 : -1;
      px = ox + X * 960;
      first = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : draw_idx_sta + X * draw_dip_max;
    }
    for (int j = 0; j < draw_dip_max; ++j) {
      const int Y = first + j;
      const int col = j % x_line, line = j / x_line;
      const int x = px + col * xwh, y = oy + line * yht;
      // The starting values describe an empty cell: no key, not lit, not grey, and frame set 5,
      // the one drawn just below.
      ListCell cell{Y, page, false, false, false, 5};
      // A page before the first position (a backward slide from the first
      // page with no jump target) has nothing to show: empty frames.
      if (Y < 0 || Y >= list_max || Y >= 700) {
        r.window_draw(gl, x, y, wh, ht, 0x10, 5, 100);
        list_cells_.push_back(cell);
        continue;
      }
      // Without a list each filled position carries -1 but is still drawn.
      const int e = list ? list[Y] : -1;
      int32_t tcol = kWhite;
      int mode = 0x10, set = 0;
      // stop_sel 0 and 2 both light the cursor's row; only 0 adds 0x4000 to the frame's mode.
      // While sliding no row is lit.
      bool lit = (stop_sel == 0 || stop_sel == 2) && Y == now_sel && !sliding;
      // In the weapon sale the highlight gives way while selOdr is set and the pad cursor is
      // shown.
      if (draw_type == 6 && (gl.shop_mode == 1 || gl.shop_mode == 7) && gl.shop_sell_type == 0 && gl.selOdr != 0 &&
          gl.sys_save[sys::kPadCursorShown] != 0)
        lit = false;
      if ((draw_type == 15 || draw_type == 16) && gl.selOpt != 0 && gl.sys_save[sys::kPadCursorShown] != 0) lit = false;
      if (lit) {
        tcol = kYellow;
        set = 4;
        mode = stop_sel == 0 ? 0x4010 : 0x10;
      }
      // Tested after the highlight, so a grey row under the cursor loses its yellow text but keeps
      // frame set 4.
      const bool grey = list_row_grey(gl, draw_type, Y, e, chr, option);
      if (grey) {
        tcol = kGrey;
        if (draw_type == 6) mode = (mode & 0x4000) | 0x10;
      }
      const int strength = grey ? 50 : 100;
      r.window_draw(gl, x, y, wh, ht, mode, set, strength);
      r.__setColor(gl, tcol);
      cell.grey = grey;
      cell.lit = lit;
      cell.set = set;
      list_row_contents(gl, draw_type, x, y, wh, Y, e, grey, strength, draw_str_tbl);
      // The contents may leave another colour set, so the row's own is put back.
      r.__setColor(gl, tcol);
      if (sys_key_st >= 0 && keys) {
        // The key number follows the cell on the page, not the list position, so a handler must
        // add the page's first position. Empty cells never get here and have no key.
        d.sys_key_req(sys_key_st + j, sx + col * xwh, sy + line * yht, wh, ht, 1, 2);
        cell.key = true;
      }
      list_cells_.push_back(cell);
    }
  }
  // Closes the layer opened for the slide; both halves must run in the same call, or later drawing
  // stays in the layer's coordinates with clipping off.
  if (gl.menu_pos_add_x != 0) {
    r.req_flush(1);
    r.g2d_req_init(z);
    r.clip_enable_flg = true;
  }
}

// x and y are the cell's corner in whatever coordinates the caller has set, so nothing here may
// assume screen positions.
void Menu::list_row_contents(GameLib& gl, int type, int x, int y, int wh, int Y, int e, bool grey, int strength,
                             std::span<const std::string_view> draw_str_tbl) {
  Render& r = g.render;
  Party& p = g.party;
  const bool ja = g.japan;
  // An index outside the table gives an empty name, so a bad value costs the text and not a read
  // past the end.
  auto name_of = [&](int idx) -> std::string_view {
    return idx >= 0 && idx < static_cast<int>(draw_str_tbl.size()) ? draw_str_tbl[static_cast<size_t>(idx)]
                                                                     : std::string_view{};
  };
  auto num = [&](int64_t n, int nx, int ny, int pitch = 15) { r.draw_kazu_str_sub(gl, n, 1, nx, ny, 1, 8, pitch); };
  auto text = [&](std::string_view str, int tx, int ty) { r.drawString_sub(gl, str, tx, ty, 8); };
  // icon, gold and marker take offsets from the cell's corner, while num and text take full
  // positions; mixing them up shifts the drawing by x and y.
  auto icon = [&](int ptn, int ix, int iy) {
    if (ptn >= 0) r.draw_ptn_sub2(gl, ptn, x + ix, y + iy, 60, 60, 0, 100, strength, 0, 0, 0, 0, 0, 0);
  };
  auto gold = [&](std::string_view s, int gx, int gy) {
    // The current colour is kept and restored, so gold can be used mid-row without recolouring
    // what follows.
    const int32_t keep = g.shared_data.now_col;
    r.__setColor(gl, kGold);
    text(s, x + gx, y + gy);
    r.__setColor(gl, keep);
  };
  auto marker = [&](int mx, int my) { r.fillRectRGB(x + mx, y + my, 16, 16, 0xFF000000u | kRed, 0, 0); };
  switch (type) {
    case 0: {
      const int n = e;
      const int ix = gl.bs().battle_flg ? 18 : 13, iy = gl.bs().battle_flg ? 9 : 17;
      icon(get_item_icon(n), ix, iy);
      const int owned = use_item_count(gl, n);
      // Ids 260 to 357 are armour and get a second line with their defence, so name and count move
      // up to y + 10.
      if (n >= 260 && n <= 357) {
        num(owned, x + 341, y + 10);
        text(name_of(n), x + 60, y + 10);
        text(ja ? "ＤＥＦ" : "DEF", x + 225, y + 42);
        num(ItemTables::amr_def(n), x + 339, y + 42);
      } else if (gl.bs().battle_flg) {
        // Battle rows show the count in a smaller font. The size is set in two places, and both
        // must return to 24 before the name.
        r.old_font_size = 16;
        r.set_font_type2(16);
        num(owned, x + 350, y + 18);
        r.old_font_size = 24;
        r.set_font_type2(24);
        text(name_of(n), x + 64, y + 14);
      } else {
        num(owned, x + 344, y + 25);
        text(name_of(n), x + 60, y + 25);
      }
      break;
    }
    case 1:
    case 2:
    case 3:
      if (e >= 0) skill_data_draw(gl, x, y, gl.show_chr, e, strength);
      break;
    case 11: {
      const int m = (e - 151) / 3 + 1;
      const auto& starts = LayoutTables::menu_bup_start_tbl;
      if (m >= 0 && m < static_cast<int>(starts.size()))
        r.draw_ptn_sub2(gl, starts[static_cast<size_t>(m)] + 15, x + 618, y + 6, 100, 100, 0, 100, strength, 0, 0, 0, 0,
                        0, 0);
      r.old_font_size = 32;
      r.set_font_type2(32);
      r.drawString_sub(gl, name_of(e), x + wh / 2, y + 10, 9);
      r.old_font_size = 24;
      r.set_font_type2(24);
      break;
    }
    case 6: {
      const int price = gl.shop_price_list[static_cast<size_t>(Y)];
      const int chosen = gl.shop_buy_num_list[static_cast<size_t>(Y)];
      icon(get_item_icon(e), 13, 31);
      // The same condition as in list_row_grey; they must agree, or a row would be greyed by one
      // rule and drawn by another.
      const bool weapon_sale = (gl.shop_mode == 1 || gl.shop_mode == 7) && gl.shop_sell_type == 0;
      if (weapon_sale) {
        // The stock entry identifies the individual weapon, with its options and attack bonus,
        // while e gives the kind and its base attack.
        const int s = gl.have_item_list[static_cast<size_t>(Y)];
        int w = 0, inst = 0;
        p.wep_list_entry(gl, s, w, inst);
        p.wep_name_draw(gl, s, x + 60, y + 10, grey ? 1 : 0, 8);
        wep_option_draw(gl, x + 58, y + 38, inst, 0);
        r.drawString_sub(gl, ja ? "ＡＴＫ" : "ATK", x + 47, y + 72, 8, 20);
        if (is_weapon_item(e)) num(ItemTables::wep_str(e), x + 160, y + 72, 16);
        const int a = p.get_have_wep_atk(gl, s, 2);
        if (a >= 1) {
          text(ja ? "＋" : "+", x + 181, y + 72);
          num(a, x + 236, y + 72);
        }
        if (price < 0) minus_draw_str(gl, x + 362, y + 71, 5, 0, 8, 16);
        else num(price, x + 362, y + 71);
        gold(gl.shop_mode == 7 ? (ja ? "枚" : "") : "EN", 383, 71);
        // A favourite shows its own mark in place of the selection box, which fits its being
        // greyed for sale.
        if (inst > 0 && p.get_wep_param(gl, inst, 14) != 0) {
          r.draw_ptn_sub(gl, kFavPtn, x + 393, y + 37, 100, 100, 0);
        } else {
          if (chosen != 0) marker(396, 43);
          r.draw_ptn_sub(gl, kSocketPtn, x + 390, y + 37, 100, 100, 0);
        }
        break;
      }
      // Shop names are looked up by position, not by e as in most other types, so the name table
      // must follow the order of the rows.
      text(name_of(Y), x + 60, y + 23);
      const int flags = item_flags(e);
      const bool point = gl.shop_mode == 8;
      if ((flags & 7) != 0) {
        const bool wep = (flags & 0x1) != 0;
        r.drawString_sub(gl, wep ? (ja ? "ＡＴＫ" : "ATK") : (ja ? "ＤＥＦ" : "DEF"), x + 267, y + 60, 8, 20);
        num(wep ? ItemTables::wep_str(e) : ItemTables::amr_def(e), x + 368, y + 60);
        // T counts all pieces and U leaves out those in use. With T = 5 and U = 3, the point shop
        // shows 2 equipped and 5 in total; the other modes show 3 / 5.
        const int T = wep ? p.get_have_wep_num(gl, e, 0) : p.get_have_item_num(gl, e, 0, 0);
        const int U = wep ? p.get_have_wep_num(gl, e, 1) : p.get_have_item_num(gl, e, 1, 0);
        if (point) {
          text(ja ? "装備中" : "Equipped", x + 60, y + 60);
          num(T - U, x + 150, y + 60);
          text(ja ? "総数" : "Total", x + 178, y + 60);
          num(T, x + 248, y + 60);
        } else {
          text(ja ? "所持数" : "Owned", x + (wep ? 61 : 84), y + 60);
          num(T, x + 240, y + 60);
          text(ja ? "／" : "/", x + (wep ? 186 : 204), y + 60);
          num(U, x + (wep ? 166 : 184), y + 60);
        }
      } else {
        const int T = p.get_have_item_num(gl, e, 0, 0), U = p.get_have_item_num(gl, e, 1, 0);
        if (point && (flags & 0x108) != 0) {
          text(ja ? "装備中" : "Equipped", x + 84, y + 60);
          num(T - U, x + 174, y + 60);
          text(ja ? "総数" : "Total", x + 214, y + 60);
          num(T, x + 284, y + 60);
        } else {
          num(T, x + 240, y + 60);
          // Items that can be equipped show both counts; others show the total alone, plus the set
          // size in the point shop if a purchase brings two or more.
          if ((flags & 0x108) != 0) {
            text(ja ? "／" : "/", x + 204, y + 60);
            num(U, x + 184, y + 60);
          } else if (point && Y < static_cast<int>(ItemTables::kakin_item_para.size()) &&
                     ItemTables::kakin_item_para[static_cast<size_t>(Y)][3] >= 2) {
            const int set = ItemTables::kakin_item_para[static_cast<size_t>(Y)][3];
            text(std::to_string(set) + (ja ? "個セット" : " set"), x + 290, y + 60);
          }
          text(ja ? "所持数" : "Owned", x + 84, y + 60);
        }
      }
      const int price_x = point ? 386 : 367;
      // The mark for a closed row stays at 367 in all modes, while the point shop's price sits
      // further right to make room for its icon.
      if (price < 0) minus_draw_str(gl, x + 367, y + 27, 5, 0, 8, 16);
      else num(price, x + price_x, y + 27);
      if (gl.shop_mode == 4 || gl.shop_mode == 7) gold(ja ? "枚" : "", 390, 27);
      else if (point) r.draw_ptn_sub(gl, kPointPtn, x + 327, y + 22, 100, 100, 0);
      else gold("EN", 388, 27);
      break;
    }
    case 9: {
      // A weapon of the stock: its name, options, attack and sale mark.
      const int s = gl.shop_item_list[static_cast<size_t>(Y)];
      int n = e, w = 0;
      p.wep_list_entry(gl, s, n, w);
      icon(get_item_icon(e), 13, 31);
      p.wep_name_draw(gl, s, x + 60, y + 10, 0, 8);
      wep_option_draw(gl, x + 58, y + 38, w, 0);
      text(ja ? "ＡＴＫ" : "ATK", x + 173, y + 69);
      if (is_weapon_item(e)) num(ItemTables::wep_str(e), x + 286, y + 69);
      const int a = p.get_have_wep_atk(gl, s, 2);
      if (a >= 1) {
        text(ja ? "＋" : "+", x + 308, y + 69);
        num(a, x + 366, y + 69);
      }
      if (w > 0 && p.get_wep_param(gl, w, 14) != 0) {
        r.draw_ptn_sub(gl, kFavPtn, x + 393, y + 37, 100, 100, 0);
      } else {
        // In this list shop_price_list holds the sale mark, not a price; the shop rows above keep
        // theirs in shop_buy_num_list.
        if (gl.shop_price_list[static_cast<size_t>(Y)] != 0) marker(396, 43);
        r.draw_ptn_sub(gl, kSocketPtn, x + 390, y + 37, 100, 100, 0);
      }
      // Drawn last so that the half-transparent black covers the finished row, marks included.
      if ((item_flags(e) & 0x40) != 0) r.fillRectRGB(x, y, wh, 102, 0x7F000000u, 0, 0);
      break;
    }
    case 14:
    case 15:
    case 16:
    case 17: {
      // Types 14 and 17 read the player's own list, 15 and 16 the shop list; the wrong one would
      // pair e with another row's weapon.
      const int s = (type == 14 || type == 17) ? gl.have_item_list[static_cast<size_t>(Y)]
                                                : gl.shop_item_list[static_cast<size_t>(Y)];
      // A value of 9999 stands for item 532, shown with a count. Below 150 the weapon is looked up
      // through s; from 150 on, e is itself the entry and gets the equipped letter. A failed
      // lookup leaves the bare frame.
      int n = 532, w = 0;
      if (e != 9999) {
        if (!p.wep_list_entry(gl, e < 150 ? s : e, n, w)) break;
        if (e >= 150) text(ja ? "Ｅ" : "E", x + 30, y + 10);
      }
      icon(get_item_icon(n), 13, 31);
      if (s == 9999 || e == 9999) {
        num(use_item_count(gl, n), x + 360, y + 38);
        text(name_of(n), x + 60, y + 38);
        break;
      }
      p.wep_name_draw(gl, e < 150 ? s : e, x + 60, y + 10, 0, 8);
      wep_option_draw(gl, x + 58, y + 38, w, 0);
      text(ja ? "ＡＴＫ" : "ATK", x + 173, y + 72);
      num(ItemTables::wep_str(n), x + 286, y + 72);
      const int a = p.get_have_wep_atk(gl, e < 150 ? s : e, 2);
      if (a >= 1) {
        text(ja ? "＋" : "+", x + 306, y + 72);
        num(a, x + 366, y + 72);
      }
      r.draw_ptn_sub(gl, kLevelPtn, x + 41, y + 76, 100, 100, 0);
      num(p.get_wep_param(gl, w, 0), x + 115, y + 72);
      const bool fav = w > 0 && p.get_wep_param(gl, w, 14) != 0;
      // The types differ in the right-hand mark: 15 shows a selection box or the favourite mark,
      // 16 the favourite mark alone, 17 a closed or open lock, and 14 nothing.
      if (type == 15) {
        if (fav) {
          r.draw_ptn_sub(gl, kFavPtn, x + 393, y + 37, 100, 100, 0);
        } else {
          if (gl.shop_buy_num_list[static_cast<size_t>(Y)] != 0) marker(396, 43);
          r.draw_ptn_sub(gl, kSocketPtn, x + 390, y + 37, 100, 100, 0);
        }
      } else if (type == 16) {
        if (fav) r.draw_ptn_sub(gl, kFavPtn, x + 393, y + 37, 100, 100, 0);
      } else if (type == 17) {
        if (fav) {
          static constexpr std::array<int, 4> kShake{-1, 1, -1, 1};
          int dx = 0;
          if (gl.lock_ani_time > 0 && w == gl.lock_ani_wep_idx) {
            // A start value of 4 shifts the lock by 1, -1, 1 and -1 px; larger values hold at 1
            // until they reach 4. The countdown happens in the drawing, so drawing the row twice
            // in a frame spends two steps.
            dx = kShake[static_cast<size_t>(std::clamp(gl.lock_ani_time - 1, 0, 3))];
            --gl.lock_ani_time;
          }
          r.draw_ptn_sub(gl, kFavPtn, x + 383 + dx, y + 39, 100, 100, 0);
        } else {
          r.draw_ptn_sub(gl, kOpenLockPtn, x + 382, y + 36, 100, 100, 0);
        }
      }
      break;
    }
    case 22: {
      if (e == -1) {
        text(ja ? "捕獲していません" : "Not captured", x + 64, y + 14);
        break;
      }
      const auto& icons = FeatureTables::mon_zoku_icon_tbl;
      // e picks the icon, while the name comes from the monster number in shop_item_list at the
      // same position; shop_price_list again serves as the selection mark.
      if (e >= 0 && e < static_cast<int>(icons.size())) icon(icons[static_cast<size_t>(e)], 18, 19);
      text(BattleDataTables::monster_name(gl.shop_item_list[static_cast<size_t>(Y)], ja), x + 64, y + 14);
      if (gl.shop_price_list[static_cast<size_t>(Y)] != 0) marker(340, 16);
      r.draw_ptn_sub(gl, kSocketPtn, x + 334, y + 10, 100, 100, 0);
      break;
    }
    default:
      break;
  }
}
