// The shop window: the description box, the paged goods, the wallet, the
// weapon sale's buttons, and by the shop's state the quantity window with
// its drum, the confirmation or the result message; the party's panels
// with the equipment comparison along the top.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/shop_screen.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
// Paints the shop from the state the controller left and registers the touch areas whose keys the
// controller reads, so a window's keys and its drawing belong together. The layers go from back to
// front: wallet, weapon sale buttons, goods page, description, then one state window chosen by
// shop_sel_flg, and last the party's panels. The quantity window and its confirmation share one
// branch, the question being laid over the dimmed drum; a weapon sale has a question of its own.
// Nothing here changes the trade; sums and limits are worked out again just to choose words.
constexpr int32_t kWhite = 0xFFFFFF, kLabel = 0xFFBA00, kLabel2 = 0xFFBB00, kYellow = 0xFFFF00, kWarn = 0xFF432E,
                  kDisabled = 0x7F0000;
constexpr int kArrowPtn = 204, kPageLeftPtn = 244, kPageRightPtn = 245, kPointPtn = 264;
constexpr int kFontSize = 24;

const char* L(bool ja, const char* j, const char* e) { return ja ? j : e; }

// The shop's verb by shop mode 0-7.
std::string_view mode_title(bool ja, int mode) {
  static constexpr std::array<std::string_view, 8> ja_t{"購入", "売却", "強化", "生成", "交換", "", "", "交換"};
  static constexpr std::array<std::string_view, 8> en_t{"Purchase", "Sell", "Strengthen", "Create", "Exchange",
                                                        "", "", "Exchange"};
  // Mode 8 lies outside the table and gets an empty title, so draw words the point shop's texts
  // itself.
  if (mode < 0 || mode > 7) return {};
  return ja ? ja_t[static_cast<size_t>(mode)] : en_t[static_cast<size_t>(mode)];
}

// pattern with its {0} replaced by v, built in out (kept from frame to frame).
const std::string& fill(std::string& out, std::string_view pattern, std::string_view v) {
  // The result is a reference to out, so a view of it holds until out is filled again. "{0} how
  // many?" with Sell becomes "Sell how many?".
  out.assign(pattern);
  if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, v);
  return out;
}
}  // namespace

void ShopScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Party& p = g.party;
  const bool ja = g.japan;
  const int mode = gl.shop_mode, st = gl.shop_sel_flg, n_rows = gl.mnuMax;
  // The cursor row is read even when the list is empty, so the index is kept within the 700 rows,
  // and later steps that need a real row test n_rows.
  const int csr = std::clamp<int>(gl.menu_csr, 0, 699);
  const auto cr = static_cast<size_t>(csr);
  const int n = gl.shop_item_list[cr];
  const int32_t price = gl.shop_price_list[cr];
  const int c = gl.shop_buy_num_list[cr];
  const int t = gl.sysTim / 4;
  const bool weapons = weapon_sale(gl);
  const bool item_sale = (mode == 1 || mode == 7) && gl.shop_sell_type != 0;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool real_item = ItemTables::is_item_id(n);
  const auto& kakin = ItemTables::kakin_item_para;
  const bool kakin_row = mode == 8 && csr < static_cast<int>(kakin.size());
  auto text = [&](std::string_view s, int x, int y, int type, int32_t col) {
    r.__setColor(gl, col);
    r.drawString_sub(gl, s, x, y, type);
  };
  // number sets no colour, and text leaves its own behind, which is why __setColor comes before
  // the figures.
  auto number = [&](int64_t v, int x, int y, int ofs = 15) { r.draw_kazu_str_sub(gl, v, 1, x, y, 1, 8, ofs); };

  r.set_font_type2(kFontSize);
  m.draw_menu_back(gl);
  r.window_draw(gl, 6, 102, 948, 74, 4, 1, 100);
  gl.shadow_col = 0;
  r.__setColor(gl, kWhite);

  // The wallet.
  if (mode == 0 || mode == 1) {
    text(L(ja, "所持金", "Gold"), 582, 577, 8, kLabel);
    r.__setColor(gl, kWhite);
    number(energy(gl), 786, 577);
    text("EN", 807, 577, 8, kLabel);
  } else if (mode == 4 || mode == 7) {
    text(L(ja, "所持コイン", "Coins: "), 552, 577, 8, kLabel);
    r.__setColor(gl, kWhite);
    number(coins(gl), 786, 577);
    if (ja) text("枚", 809, 577, 8, kLabel);
  } else if (mode == 8) {
    r.window_draw(gl, 627, 581, 194, 55, 1, 4, 100);
    r.draw_ptn_sub(gl, kPointPtn, 655, 593, 100, 100, 0);
    r.__setColor(gl, kWhite);
    number(points(gl), 770, 597, 19);
  }

  // The weapon sale's two buttons.
  if (weapons) {
    for (int i = 0; i < 2; ++i) {
      int32_t col = i == 0 ? kWhite : kWarn;
      int set = 0, wmode = 0x10, bright = 100;
      if (gl.selOdr != 0 && i == gl.selGrp && cursor_shown) {
        col = kYellow;
        set = 4;
        wmode = st == 0 ? 0x4010 : 0x10;
      }
      // The sell button is dimmed while the total is 0 or less, matching choose_row, which ignores
      // it below 1.
      if (i == 1 && gl.shop_all_price <= 0) {
        col = kDisabled;
        bright = 50;
      }
      // Keys 24 and 25 are given to the buttons only while the list takes input, so they do not
      // answer behind a question or a dialog.
      const int key = st == 0 && gl.dialogFlg == 0 ? 24 + i : 0;
      m.draw_win_cur_area(gl, 39 + 230 * i, 555, 200, 70, wmode, set, bright, key);
      const char* label = i == 0 ? L(ja, "全選択", "Select all")
                                 : mode == 7 ? L(ja, "交換", "Exchange") : L(ja, "売却", "Sell");
      text(label, 139 + 230 * i, 577, 9, col);
    }
  }

  // The page tabs, the drag area and the goods.
  const int tab_w = item_sale ? 21 : 28, tab_ofx = item_sale ? 26 : 36;
  // Rounds up: 12 rows make 2 pages, 13 make 3.
  const int pages = (n_rows + 5) / 6;
  // While a jump is pending its target page is marked at once, without the slide's offset; -1
  // means no jump.
  if (gl.menu_flick_jump_idx >= 0) m.page_window_draw(gl, 480, 184, tab_w, tab_ofx, pages, gl.menu_flick_jump_idx / 6, 0, 960);
  else m.page_window_draw(gl, 480, 184, tab_w, tab_ofx, pages, gl.menu_idx_start / 6, gl.menu_pos_add_x, 960);
  const auto& cv = g.core;
  if (n_rows >= 1)
    g.device.drag_area_set_sub(0, -cv.screen_ofx, -cv.screen_ofy, cv.screen_width, cv.screen_height, -cv.screen_ofx,
                               -cv.screen_ofy, cv.screen_width, cv.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  // The views point into the row strings, which shop_add_row replaces, so they are taken again in
  // every draw.
  for (int k = 0; k < n_rows && k < 700; ++k) names_[static_cast<size_t>(k)] = gl.menu_one_page_data[static_cast<size_t>(k)];
  m.item_list_draw2(gl, 39, 221, 430, 102, 451, 111, gl.shop_item_list.data(),
                    std::span<const std::string_view>(names_.data(), static_cast<size_t>(std::max(0, n_rows))),
                    gl.menu_idx_start, 6, n_rows, 2, gl.menu_csr, st != 0 ? 2 : 0, 6, 0, 14);
  if (n_rows >= 7 && st == 0) {
    // The arrows move outward by 0 to 3 pixels, one step per four counts of sysTim.
    const int u = t % 4;
    r.draw_ptn_sub2(gl, kPageLeftPtn, 10 - u, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, kPageRightPtn, 900 + u, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(12, 10, 290, 50, 60, 1, 2);
    g.device.sys_key_req(13, 895, 290, 50, 60, 1, 2);
  }

  // The description of the good under the cursor, or the point shop's limit notice.
  if (n_rows >= 1 && gl.menu_pos_spd_x == 0) {
    // The notice appears under the same test by which choose_row refuses the row, so the player
    // sees why nothing opens.
    if (kakin_row && p.get_have_item_num(gl, n, 0, 1) >= kakin[cr][4]) {
      if (real_item) {
        text(L(ja, "所持限界数を超えるため購入する事が出来ません。",
               "You cannot make this purchase: you would go over the limit for owned items."), 480, 110, 9, kWarn);
        if (ItemTables::item_price(n) >= 0)
          text(L(ja, "再度購入するには一定個数を売却または消費する必要があります。",
                 "To make purchases again, you need to sell or use items."), 480, 140, 9, kWarn);
      }
    } else if (real_item) {
      const auto& d = ja ? ItemTables::item_setumei_tbl : ItemTables::e_item_setumei_tbl;
      for (int line = 0; line < 2; ++line) {
        // The table holds two lines per item: item 3 has entries 6 and 7. A line with a percent
        // sign has codes to be filled in first.
        const std::string_view raw = d[static_cast<size_t>(2 * n + line)];
        if (raw.find('%') == std::string_view::npos) {
          text(raw, 480, 114 + 30 * line, 9, kWhite);
        } else {
          desc_ = r.get_quest_setumei_chg(gl, std::string(raw));
          text(desc_, 480, 114 + 30 * line, 9, kWhite);
        }
      }
    }
  }

  // The state windows.
  if (st >= kResultFirst) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
    r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
    const char* msg = nullptr;
    if (st == 21 || st == 28) msg = L(ja, "購入しました。", "Purchased.");
    else if (st == 22) msg = L(ja, "売却しました。", "Sold.");
    else if (st == 24 || st == 27) msg = L(ja, "交換しました。", "Exchanged.");
    if (msg) text(msg, 480, 307, 9, kWhite);
    r.draw_ptn_sub(gl, kArrowPtn, 860, 355 + t % 5, 100, 100, 0);
    // The whole screen becomes key 14, so a touch anywhere closes the result.
    g.device.sys_key_req(14, -cv.screen_ofx, -cv.screen_ofy, cv.screen_width, cv.screen_height, 1, 2);
  } else if (st >= 1 && weapons) {
    // A weapon sale has no drum, so any state from 1 to 20 is its question and must be caught
    // before the branch below, whose drum would not be set up.
    r.fillRectRGB(0, 176, 960, 464, 0x7F000000u, 0, 0);
    r.window_draw(gl, 8, 205, 940, 230, 1, 5, 100);
    text(mode == 7 ? L(ja, "本当に交換しますか？", "Really exchange these items?")
                   : L(ja, "本当に売却しますか？", "Really sell these items?"), 480, 227, 9, kWhite);
    text(mode == 7 ? L(ja, "合計枚数", "Total") : L(ja, "合計金額", "Total"), 480, 257, 9, kYellow);
    r.__setColor(gl, kWhite);
    number(gl.shop_all_price, 520, 289);
    text(mode == 7 ? L(ja, "枚", "") : "EN", 541, 289, 8, kLabel);
    const auto ans = MenuTextTables::menu_sel_ans(ja, mode == 7 ? 20 : 19);
    for (int i = 0; i < 2; ++i) {
      const bool lit = i == gl.selAsk && cursor_shown;
      // Keys 14 and 15 become selAsk 0 and 1 in frame: 0 goes back, 1 trades.
      m.draw_win_cur_area(gl, 127 + 380 * i, 335, 310, 70, lit ? 0x4010 : 0x10, lit ? 4 : 0, 100, 14 + i);
      if (static_cast<size_t>(i) < ans.size()) text(ans[static_cast<size_t>(i)], 282 + 380 * i, 359, 9, lit ? kYellow : kWhite);
    }
  } else if (st >= 1) {
    const int dim_h = mode == 8 ? 368 : 464;
    // In the point shop the dimming ends at 176 + 368 = 544, so its wallet at 581 stays bright and
    // is not repeated inside the window.
    r.fillRectRGB(0, 176, 960, dim_h, 0x7F000000u, 0, 0);
    r.window_draw(gl, 10, 176, 940, 350, 1, 5, 100);
    // The wallet in the window.
    if (mode == 4 || mode == 7) {
      text(L(ja, "所持コイン", "Coins: "), 641, 484, 8, kLabel2);
      if (ja) text("枚", 898, 484, 8, kLabel2);
      r.__setColor(gl, kWhite);
      number(coins(gl), 875, 484);
    } else if (mode != 8) {
      text(L(ja, "所持金", "Gold"), 682, 494, 9, kLabel2);
      text("EN", 896, 494, 8, kLabel2);
      r.__setColor(gl, kWhite);
      number(energy(gl), 875, 494);
    }
    const char* total_label = ja ? (mode == 8 ? "合計個数" : (mode == 4 || mode == 7) ? "合計枚数" : "合計金額") : "Total";
    text(total_label, 780, 294, 9, kYellow);
    const bool dragging = m.drag_button_stat_chk(2) != 0;
    const std::string_view title = mode_title(ja, mode);
    // The icon moves left by w and the figure right by w, so the pair stays centred as the total
    // grows: a return of 3 gives w = 39, the icon at 738 and the figure at 800.
    const int w = 8 * m.kazu_keta_get(gl, gl.shop_all_price) + 15;
    if (mode == 4 || mode == 7) {
      if (ja) text("枚", 827, 326, 8, kLabel);
    } else if (mode == 8) {
      if (!dragging) r.draw_ptn_sub(gl, kPointPtn, 777 - w, 324, 100, 100, 0);
    } else {
      text("EN", 825, 326, 8, kLabel);
    }
    // Whether one more step fits: the question asks for one when it does not.
    int s = 1, bound = 99;
    if (kakin_row) {
      s = std::max<int>(1, kakin[cr][3]);
      // The highest count a purchase may reach: with a limit of 10 and sets of 5 the last purchase
      // can start at 9, so the bound is 14.
      bound = s + kakin[cr][4] - 1;
    }
    bool fits = false;
    const bool is_weapon = real_item && (ItemTables::item_kind(n) & 0x01) != 0;
    if (mode == 0) {
      // The product is made in 64 bits, so a high price does not overflow the comparison; c is
      // already paid for in shop_all_price, so one step is added.
      if (energy(gl) >= gl.shop_all_price + int64_t{price} * s)
        fits = is_weapon ? p.get_have_wep_num(gl) + s + c <= m.weapon_stock_limit(gl)
                         : p.get_have_item_num(gl, n, 0, 0) + s + c < 100;
    } else if (mode == 1 || mode == 7) {
      fits = p.get_have_item_num(gl, n, 1, 0) - s - c >= 0;
    } else if (mode == 4) {
      fits = coins(gl) >= gl.shop_all_price + int64_t{price} * s && p.get_have_item_num(gl, n, 0, 0) + s + c <= 99;
    } else if (mode == 8) {
      fits = points(gl) >= gl.shop_all_price + price && p.get_have_item_num(gl, n, 0, 1) + s + c <= bound;
    }
    m.dram_area_set(2, 321, 235, 271, 185, 400, 362);
    m.dram_roll_item_draw(gl, 2, 321, 235, gl.itemIdxSta, 1, 4);
    std::string_view q;
    // The question asks for one just when the quantity stands at the first step and no second
    // fits. At 3 with no room for a fourth it still asks how many.
    if (!fits && s >= c) {
      if (mode == 8 && s == 1) q = L(ja, "１つ購入しますか？", "Purchase one?");
      else if (mode == 8) q = fill(line_, L(ja, "{0}個購入しますか？", "Purchase {0}?"), m.get_str_large_numL(gl, s, 1));
      else q = fill(line_, L(ja, "１つ{0}しますか？", "{0} one?"), title);
    } else {
      q = mode == 8 ? std::string_view(L(ja, "いくつ購入しますか？", "Purchase how many?"))
                    : std::string_view(fill(line_, L(ja, "いくつ{0}しますか？", "{0} how many?"), title));
    }
    text(q, 480, 188, 9, kWhite);
    for (int i = 0; i < 2; ++i) {
      const bool lit = i == gl.selMnu && cursor_shown;
      r.window_draw(gl, 73 + 600 * i, 330, 200, 70, lit ? 0x4010 : 0x10, lit ? 4 : 0, 100);
      g.device.sys_key_req(14 + i, 73 + 600 * i, 330, 200, 70, 1, 2);
      // The right button goes on to the question: it bears the shop's verb.
      const std::string_view label = i == 0 ? std::string_view(L(ja, "キャンセル", "Cancel"))
                                     : mode == 8 ? std::string_view(L(ja, "購入", "Purchase")) : title;
      text(label, 173 + 600 * i, 354, 9, lit ? kYellow : kWhite);
    }
    // The running total, over the buttons' frames.
    r.__setColor(gl, kWhite);
    // The total is hidden while the drum is dragged, but shown under the confirmation whatever the
    // drag state.
    if (st >= 11 || !dragging) number(gl.shop_all_price, mode == 8 ? 761 + w : 804, 326);
    // The goods panel.
    const int y0 = mode == 8 ? 0 : 528, y1 = y0 + 60;
    // The point shop puts the panel at the top, which is free because the party's panels are left
    // out while its window is open; the others put it at 528, over the wallet.
    r.window_draw(gl, 255, y0, 450, 102, 0x80, 0, 100);
    if (const int icon = m.get_item_icon(n); icon >= 0)
      r.draw_ptn_sub2(gl, icon, 284, y0 + 31, 60, 60, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    text(gl.menu_one_page_data[cr], 325, mode == 8 && s >= 2 ? y0 + 14 : y0 + 23, 8, kWhite);
    r.__setColor(gl, kWhite);
    if (is_weapon || (real_item && (ItemTables::item_kind(n) & 0x6) != 0)) {
      int a = 0, b = 0;
      if (is_weapon) {
        r.drawString_sub(gl, L(ja, "ＡＴＫ", "ATK"), 530, y1, 8, 20);
        number(ItemTables::wep_str_tbl[static_cast<size_t>(n - 100)], 630, y1);
        a = p.get_have_wep_num(gl, n, 0);
        b = p.get_have_wep_num(gl, n, 1);
      } else {
        r.drawString_sub(gl, L(ja, "ＤＥＦ", "DEF"), 530, y1, 8, 20);
        // The DEF table covers ids 260 to 357; other ids get the label without a figure.
        if (n >= 260 && n < 358) number(ItemTables::amr_def_tbl[static_cast<size_t>(n - 260)], 630, y1);
        a = p.get_have_item_num(gl, n, 0, 0);
        b = p.get_have_item_num(gl, n, 1, 0);
      }
      // a is drawn right of the slash and b left of it, so the line reads b / a.
      number(a, 505, y1);
      r.drawString_sub(gl, L(ja, "／", "/"), 469, y1, 8);
      number(b, 449, y1);
      r.drawString_sub(gl, L(ja, "所持数", "Owned"), 349, y1, 8);
    } else {
      number(p.get_have_item_num(gl, n, 0, 0), 505, y1);
      if (real_item && (ItemTables::item_kind(n) & 0x108) != 0) {
        r.drawString_sub(gl, L(ja, "／", "/"), 469, y1, 8);
        number(p.get_have_item_num(gl, n, 1, 0), 449, y1);
      } else if (mode == 8 && s >= 2) {
        r.drawString_sub(gl, std::to_string(s) + L(ja, "個セット", " set"), 349, y0 + 37, 8);
      }
      r.drawString_sub(gl, L(ja, "所持数", "Owned"), 349, y1, 8);
    }
    number(price, mode == 8 ? 646 : 630, y0 + 27);
    if (mode == 4 || mode == 7) {
      if (ja) text("枚", 653, y0 + 27, 8, kLabel);
    } else if (mode == 8) {
      r.draw_ptn_sub(gl, kPointPtn, 584, y0 + 23, 100, 100, 0);
    } else {
      text("EN", 651, y0 + 27, 8, kLabel);
    }
    if (st >= 11) {
      // A second dimming pushes the quantity window back before the question is laid over it.
      r.fillRectRGB(0, 176, 960, dim_h, 0x7F000000u, 0, 0);
      // Text rows: 18 asks about a purchase, 19 about a sale, 20 about an exchange, which includes
      // a sale for coins.
      const int row = mode == 1 ? 19 : (mode == 4 || mode == 7) ? 20 : 18;
      const std::string_view qs[2] = {MenuTextTables::menu_sel_str(ja, row, 0), MenuTextTables::menu_sel_str(ja, row, 1)};
      m.sel_window_draw_sub(gl, 8, 205, qs, MenuTextTables::menu_sel_ans(ja, row), {}, 2, gl.selAsk, 14, 0, 0, 0);
      text(total_label, 480, 259, 9, kYellow);
      r.__setColor(gl, kWhite);
      number(gl.shop_all_price, mode == 8 ? 461 + w : 520, 291);
      if (mode == 4 || mode == 7) {
        r.__setColor(gl, kLabel);
        if (ja) r.drawString_sub(gl, "枚", 543, 291, 8, 18);
      } else if (mode == 8) {
        r.draw_ptn_sub(gl, kPointPtn, 477 - w, 290, 100, 100, 0);
      } else {
        text("EN", 541, 291, 8, kLabel);
      }
    }
  }

  // The party's panels and, for equipment, what each member would gain.
  if (!(mode == 8 && st != 0)) {
    const int q = p.player_num_get(gl);
    // Panels are 188 apart, so starting 94 per member left of 480 centres the party: two members
    // start at 292.
    m.ply_stat_one_draw_sub(gl, 480 - 94 * q, 7, 7);
    if (n_rows >= 1 && n >= 0 && n <= 464 && gl.menu_pos_spd_x == 0 && (ItemTables::item_kind(n) & 0x10F) != 0 &&
        gl.player_max >= 1) {
      int cmp = 0;
      // cmp tells soubi_para_draw what to compare: 1 to 3 by id range, 150 plus the stock index
      // for a weapon being sold, so index 4 gives 154, and 0 for other goods. have_item_list holds
      // stock indices just in a weapon sale, hence the test.
      if (n >= 358) cmp = 3;
      else if (n >= 311) cmp = 2;
      else if (n >= 260) cmp = 1;
      else if (weapons) cmp = 150 + gl.have_item_list[cr];
      for (int k = 0; k < gl.player_max && k < 6; ++k)
        m.soubi_para_draw(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + k)], n, 510 - 94 * q + 188 * k, 7, cmp);
    }
  }
}
