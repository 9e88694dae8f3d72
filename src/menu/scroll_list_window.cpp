// The scrolling list window: one frame of a column (or line) of framed rows
// that a finger drags, with the cursor row, empty rows and dark edges while
// more rows lie beyond the view. The list, its cursor and first row belong
// to the screen that calls it; the drag to the touch drag lists.
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x949494, kDetail = 0xE0E0FF;
constexpr int kTextLeft = 8, kTextCentred = 9;
constexpr int kNewPtn = 258, kQuestIconPtn = 286;
constexpr int kNewBadgeRoom = 52;  // where a bestiary row's text starts: clear of the NEW badge at its left edge
// 192 wide: the name starts at 52, the rank text at 250, with a gap of 6 between them.
constexpr int kQuestNameRoom = 250 - 52 - 6;  // from the name to the rank column
constexpr int kStripEmpty = 407, kStripFrame = 404, kStripMonster = 408, kStripCap = 405;
constexpr std::array<int, 5> kStripBack{438, 434, 435, 436, 437}, kStripFront{443, 439, 440, 441, 442};
constexpr int kStripSlots = 6;
constexpr int kElementValue = 7;  // the element among a monster's values

// Keeps old_font_size in step with the font in use. Row types that change the size go back to 24
// before they end, because other rows draw without choosing one.
void font(Render& r, int size) {
  r.old_font_size = size;
  r.set_font_type2(size);
}

// The catalogue row of a quest-list entry: a hunt's title row, else itself;
// false when a hunt slot lies outside the hunts.
bool quest_row(const GameLib& gl, int q, int& row) {
  // Set before the checks, so a rejected entry still leaves row equal to q.
  row = q;
  if (q < hunt::kBase) return true;
  if (q >= hunt::kBase + hunt::kSlots) return false;
  // Entry kBase + 2 reads the title of slot 2. The stored row is not checked here; quest_cell
  // turns down one outside the catalogue.
  row = gl.scr_hensu[static_cast<size_t>(hunt::kTitle + q - hunt::kBase)];
  return true;
}

// Column col of quest row q, or false when the catalogue has no such cell.
bool quest_cell(int q, size_t col, int& out) {
  const auto& qd = WorldTables::quest_data_tbl;
  // On failure out keeps its value, so callers set their default before the call.
  if (q < 0 || q >= static_cast<int>(qd.size()) || qd[static_cast<size_t>(q)].size() <= col) return false;
  out = qd[static_cast<size_t>(q)][col];
  return true;
}

}  // namespace

// Draws one frame in a fixed order: drag, clip layer, rows, whole-screen layer, dark edges. The
// drag comes first because its offset and first row place everything after it. scroll_cells_ gets
// one record for each row drawn, empty ones included.
void Menu::item_list_draw(GameLib& gl, int x, int y, int wh, int ht, int xwh, int wht, const int16_t* list,
                          std::span<const std::string_view> draw_str_tbl, int& draw_idx_sta, int draw_dip_max,
                          int list_max, int x_line, int now_sel, int stop_sel, int draw_type, int sys_key_st) {
  Render& r = g.render;
  Core& c = g.core;
  Device& d = g.device;
  if (draw_dip_max <= 0) return;
  // 1. the drag shifts the rows and names the first one
  int dx = x, dy = y;
  const bool dragging = drag_button_draw_ctrl(0, dx, dy, draw_idx_sta) == 1;
  const bool highlight = !dragging;
  int rows = draw_dip_max;
  // While dragging, one more line slides into view. With 10 entries in a column and 4 shown, first
  // row 5 draws 5 rows; first row 6 is the last page and stays at 4.
  if (dragging && draw_idx_sta < list_max - draw_dip_max) rows += x_line;
  // 2. the clip layer
  const bool clip = gl.list_camera_cancel == 0;
  const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
  const float z = zoom > 0 ? zoom : 1.0f;
  int X = dx, Y = dy;
  if (clip) {
    // Type 9 widens the layer by 16 on the left. X below is measured from that wider edge, so the
    // rows keep their place on the screen.
    const int e = draw_type == 9 ? 16 : 0;
    const int W = (xwh != 0 ? xwh : wh) * x_line + e;
    // Ends the layer at the last row's lower edge, without the gap after it: 5 rows of height 60
    // at step 64 give 60 - 64 + 320 = 316, the same as 4 * 64 + 60.
    const int H = ht - wht + (x_line != 0 ? draw_dip_max * wht / x_line : 0);
    // What is queued so far must go out before the layer changes, or it would be drawn with the
    // rows' origin and clipping.
    r.req_flush(1);
    r.g2d_req_init(z, static_cast<float>(x - e + c.screen_ofx), static_cast<float>(y - c.screen_ofy),
                   static_cast<float>(W), static_cast<float>(H), static_cast<float>(W / 2), static_cast<float>(H / 2));
    r.clip_enable_flg = false;
    // Rows are now placed from the layer's corner. With no drag and no screen offset X is 0, or 16
    // for type 9.
    X = dx - (x - e) - c.screen_ofx;
    Y = dy - y - c.screen_ofy;
  }
  // 3. the rows
  scroll_cells_.clear();
  for (int j = 0; j < rows; ++j) {
    const int i = draw_idx_sta + j;
    // With x_line 1 the rows form a column. Otherwise they step along x by xwh and still down by
    // wht, so a level line needs wht 0.
    const int rx = X + (x_line == 1 ? 0 : j * xwh), ry = Y + j * wht;
    // Short lists and the extra drag row reach past the entries. Such a row gets an empty frame
    // and a record but no touch key, and it must leave before list[i] is read.
    if (i < 0 || i >= list_max) {
      if (draw_type == 17) {
        r.draw_ptn_sub(gl, kStripEmpty, rx + 20, ry + 21, 100, 100, 0);
        r.draw_ptn_sub(gl, kStripFrame, rx, ry, 100, 100, 0);
      } else {
        r.window_draw(gl, rx, ry, wh, ht, 1, 4, 100);
      }
      scroll_cells_.push_back({i, 0, false, false, false, 4});
      continue;
    }
    int32_t col = kWhite;
    gl.shadow_col = 0;
    int mode = 0x10, set = 0;
    int strength = 100;
    // A stop_sel of -2 turns off the highlight here and the dark edges at the end. A drag also
    // drops the highlight.
    const bool lit = stop_sel != -2 && highlight && i == now_sel;
    if (lit) {
      col = kYellow;
      mode = 0x4010;
      set = 4;
    }
    const int e = list ? list[i] : 0;
    // Replaces a lit row's mode 0x4010 with 8 but leaves its text yellow. Row 0 is exempt.
    if (draw_type == 0 && i == now_sel && i != 0 && gl.selGrp == 0 && gl.selOptSta != 0) {
      mode = 8;
      set = 4;
    } else if (draw_type == 13) {
      const int q = e;  // the row's entry
      // Accepted quests are stored one higher than their entry: entry 0 matches a slot holding 1,
      // and a slot holding 0 matches no entry from 0 up.
      for (int k = 0; k < quest::kSlots; ++k)
        if (q + 1 == gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + k)]) {
          set = 9;
          break;
        }
      int row = 0, rank = 0;
      if (quest_row(gl, q, row) && quest_cell(row, 0, rank)) {
        // A quest above the hunter's rank is drawn at half strength: rank 3 dims for a hunter of
        // rank 2, while an equal rank does not.
        if (rank > gl.scr_hensu[hensu::kHunterRank]) strength = 50;
      } else {
        plat::log_once("scroll-list-quest", "K= :" + std::to_string(i) + " app.have_item_list[idx]=" + std::to_string(q));
      }
    } else if (draw_type == 14 && e < 9000) {
      set = 9;
    }
    bool key = false;
    if (draw_type != 17) r.window_draw(gl, rx, ry, wh, ht, mode, set, strength);
    if (sys_key_st >= 0) {
      // Keys are numbered by place in the view, not by entry: with sys_key_st 20 and first row 5,
      // entry 7 answers to key 22. They use the undragged screen position rather than the layer's,
      // and a drag's extra row takes a further number, so the caller must leave room for it.
      d.sys_key_req(sys_key_st + j, x + (x_line == 1 ? 0 : j * xwh), y + j * wht, wh, ht, 1, 2);
      key = true;
    }
    // Comes after the cursor colour, so a dimmed row is grey even under the cursor.
    if (strength != 100) col = kGrey;
    r.__setColor(gl, col);
    scroll_row_contents(gl, draw_type, X, rx, ry, i, e, draw_str_tbl, strength, lit);
    r.__setColor(gl, kWhite);
    scroll_cells_.push_back({i, 0, strength != 100, lit, key, set});
  }
  // 4. back to the whole screen
  if (clip) {
    // The rows must be flushed while their clip layer is still open; only then can the
    // whole-screen layer replace it.
    r.req_flush(1);
    r.g2d_req_init(z);
    r.clip_enable_flg = true;
  }
  // 5. dark edges while more rows lie beyond
  if (stop_sel == -2 || draw_type == 17) return;
  // In the clip layer Y is the drag's shift less the screen offset. A nonzero value during a drag
  // shows both edges, even at an end of the list.
  const bool moved = dragging && Y != 0;
  if (draw_idx_sta > 0 || moved) r.fillRectGradationRGB(x, y - 2, wh, ht / 2, 0, 0, 100, 0, 0);
  // The lower edge overlaps the last row's bottom half and runs 2 past it: with y 100, 5 rows,
  // step 64 and height 60 it covers 388 to 418, where the row ends at 416.
  if (draw_idx_sta + rows < list_max || moved)
    r.fillRectGradationRGB(x, y + (draw_dip_max - 1) * wht + ht - ht / 2 + 2, wh, ht / 2, 0, 0, 0, 100, 0);
}

// Fills the frame that item_list_draw has just drawn, in the text colour it has set. i is the
// place in the list and e the entry stored there; the types differ in which of the two looks up
// draw_str_tbl, so the caller's table has to match the type. rx and ry follow the row, while X is
// the left edge shared by the list.
void Menu::scroll_row_contents(GameLib& gl, int type, int X, int rx, int ry, int i, int e,
                               std::span<const std::string_view> draw_str_tbl, int strength, bool lit) {
  Render& r = g.render;
  Party& p = g.party;
  const bool ja = g.japan;
  // One reused string serves headings and built-up lines, so a heading must be drawn before the
  // next text is assembled.
  std::string& line = scroll_line_;
  const auto text = [&](std::string_view s, int tx, int ty) { r.drawString_sub(gl, s, tx, ty, kTextLeft); };
  const auto num = [&](int64_t n, int nx, int ny) { r.draw_kazu_str_sub(gl, n, 1, nx, ny, 1, kTextLeft, 15); };
  const auto name_at = [&](int k) {
    return k >= 0 && k < static_cast<int>(draw_str_tbl.size()) ? draw_str_tbl[static_cast<size_t>(k)] : std::string_view{};
  };
  // "【heading】" for a negative entry of the bestiary order.
  const auto heading = [&](int entry) -> const std::string& {
    line.assign("【");
    // Entry -2 is heading 0 and -5 is heading 3. A number outside the table leaves the brackets
    // empty.
    const int h = -2 - entry;
    const auto& t = ja ? std::span<const std::string_view>(BattleDataTables::zukan_kasira_str)
                       : std::span<const std::string_view>(BattleDataTables::e_zukan_kasira_str);
    if (h >= 0 && h < static_cast<int>(t.size())) line += t[static_cast<size_t>(h)];
    line += "】";
    return line;
  };
  const auto icon = [&](int ptn, int ix, int iy, int zoom) {
    if (ptn >= 0) r.draw_ptn_sub2(gl, ptn, rx + ix, ry + iy, zoom, zoom, 0, 100, strength, 0, 0, 0, 0, 0, 0);
  };
  switch (type) {
    case 0:
      // Entry 2 uses texts 6, 7 and 8; the row stays blank unless all three lie in the table.
      if (e >= 0 && static_cast<size_t>(3 * e + 2) < draw_str_tbl.size()) {
        // three texts: the title and the marks in the row's colour, the description in white
        text(draw_str_tbl[static_cast<size_t>(3 * e)], rx + 24, ry + 14);
        text(draw_str_tbl[static_cast<size_t>(3 * e + 2)], rx + 24, ry + 50);
        r.__setColor(gl, kWhite);
        r.drawString_sub(gl, draw_str_tbl[static_cast<size_t>(3 * e + 1)], rx + 424, ry + 14, kTextCentred);
      }
      break;
    case 9:
      // The texts stand right of the NEW badge's place, so the badge never
      // covers a name's first letter.
      if (e == -1) text(ja ? "？？？？？？？？？" : "?????????", X + kNewBadgeRoom, ry + 17);
      else if (e <= -2) text(heading(e), X + kNewBadgeRoom, ry + 17);
      else {
        text(name_at(i), rx + kNewBadgeRoom, ry + 17);
        // Here a nonzero value brings up the badge; type 14 reads the same list the other way and
        // shows it for 0.
        if (gl.shop_price_list[static_cast<size_t>(i)] != 0) r.draw_ptn_sub(gl, kNewPtn, rx, ry, 100, 100, 0);
      }
      break;
    case 12:
      // 9999 stands for taking equipment off and must leave before the item lookups below.
      if (e == 9999) {
        text(ja ? "装備を外す" : "Take off equipment", rx + 65, ry + 14);
        break;
      }
      icon(get_item_icon(e), 18, 12, 58);
      text(ItemTables::item_name(e, ja), rx + 64, ry + 16);
      // Entries from 358 on index the skill table from 0, so 360 is its row 2. The cost shown is
      // the one worked out for show_chr, whereas type 15 prints the table's own number.
      if (e >= 358 && e - 358 < static_cast<int>(BattleDataTables::skill_data_tbl.size())) {
        font(r, 16);
        text(ja ? "ＥＮ" : "EN", rx + 289, ry + 11);
        num(p.ace_shouhi_sp_get(gl, gl.show_chr, BattleDataTables::skill_data_tbl[static_cast<size_t>(e - 358)][0], e - 358),
            rx + 348, ry + 30);
        font(r, 24);
      }
      break;
    case 13: {
      const int q = e;  // the row's entry
      int row = q, icon_ofs = 0, rank = 0;
      const bool hunt_row = q >= hunt::kBase;
      // No font has been changed yet, so leaving here needs no return to 24.
      if (!quest_row(gl, q, row)) break;
      quest_cell(row, 1, icon_ofs);
      quest_cell(row, 0, rank);
      r.draw_ptn_sub2(gl, kQuestIconPtn + icon_ofs, rx + 14, ry + 14, 100, 100, 0, 100, strength, 0, 0, 0, 0, 0, 0);
      // A quest taken on says so under its icon, where the board's rows look alike otherwise.
      for (int k = 0; k < quest::kSlots; ++k) {
        if (q + 1 != gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + k)]) continue;
        font(r, 12);
        r.__setColor(gl, kYellow);
        r.drawString_sub(gl, menu_notice_content::kQuestTakenTag.in(ja), rx + 30, ry + 46, 9);
        r.__setColor(gl, kWhite);
        break;
      }
      // The name stops short of the rank column: a long one takes a smaller size.
      r.get_pname_chg(gl, WorldTables::quest_name(row, ja), line);
      // Tries 18, 16, 14 and then 12, which is the floor whatever the width.
      int size = 18;
      font(r, size);
      while (size > 12 && r.text_width(line) > kQuestNameRoom) font(r, size -= 2);
      // Half the lost size is added to y, so a shrunken name stays level with the others: size 14
      // moves down by 2.
      text(line, rx + 52, ry + 12 + (18 - size) / 2);
      font(r, 16);
      r.__setColor(gl, kWhite);
      line.assign(ja ? "最低RANK: " : "Lowest rank: ");
      // A hunt shows ALL whatever its title row says. Other ranks are held to 0 to 7, the entries
      // read from the table.
      if (hunt_row) line += "ALL";
      else line += ItemTables::hunter_rank_str[static_cast<size_t>(std::clamp(rank, 0, 7))];
      text(line, rx + 250, ry + 12);
      font(r, 14);
      r.__setColor(gl, kDetail);
      // Kind and EXP are looked up by the entry q, name and summary by the catalogue row; for a
      // hunt the two can differ.
      text(WorldTables::quest_kind[static_cast<size_t>(WorldTables::quest_kind_idx(q))], rx + 212, ry + 35);
      font(r, 16);
      text(WorldTables::quest_mini_setumei(row, ja), rx + 52, ry + 34);
      char digits[24];
      std::snprintf(digits, sizeof digits, "%d", p.quest_exp_get(gl, q));
      line.assign(ja ? "獲得EXP : " : "EXP gained: ");
      line += digits;
      text(line, rx + 250, ry + 34);
      font(r, 24);
      break;
    }
    case 14:
    case 16: {
      // The remove entry is negative like the headings, so it has to be told apart first. Its
      // number depends on the language: -13 in English is heading 11.
      const bool remove = e == (ja ? -13 : -29);
      if (e >= 0) {
        // The low nine bits are the monster number: 0x0405 gives 5.
        const int s = p.sozai_ref_word(gl, e) & 0x1FF;
        int32_t a = 0;
        const auto& icons = FeatureTables::mon_zoku_icon_tbl;
        // The element comes from the monster data; a missing file, a record
        // past its end or an element with no icon leaves icon and line out.
        if (p.monster_data_value(gl, s, kElementValue, a) && a >= 0 && a < static_cast<int>(icons.size())) {
          icon(icons[static_cast<size_t>(a)], 18, 10, 50);
          font(r, 16);
          line.assign(ja ? "素材No :" : "Mat. no.: ");
          const auto& grp = FeatureTables::gousei_group_tbl;
          // Groups count from 0 in the table and from 1 on the screen, so a stored 4 shows as 5; a
          // monster past the table's end shows 0.
          line += r.get_str_large_num(gl, s < static_cast<int>(grp.size()) ? grp[static_cast<size_t>(s)] + 1 : 0, 2);
          const auto& zn = ja ? BattleDataTables::zukan_zoku_name_tbl : BattleDataTables::e_zukan_zoku_name_tbl;
          if (a < static_cast<int>(zn.size()) && !zn[static_cast<size_t>(a)].empty()) {
            line += ' ';
            line += zn[static_cast<size_t>(a)];
          }
          text(line, rx + 266, ry + 17);
          font(r, 24);
        }
      }
      if (type == 14 && gl.shop_price_list[static_cast<size_t>(i)] == 0) r.draw_ptn_sub(gl, kNewPtn, rx, ry, 100, 100, 0);
      font(r, 18);
      if (remove) text(ja ? "はずす" : "Remove", rx + 64, ry + 16);
      else if (e < 0) text(heading(e), rx + 64, ry + 16);
      else text(name_at(i), rx + 64, ry + 16);
      font(r, 24);
      break;
    }
    case 15:
      if (e < 0) {
        font(r, 18);
        text(e == -1 ? std::string_view(ja ? "？？？？？？？？？" : "?????????") : std::string_view(heading(e)), rx + 64, ry + 16);
        font(r, 24);
        break;
      }
      font(r, 16);
      // Entries 260 to 357 show DEF and 358 to 464 show EN; others have no figure.
      if (e >= 260 && e <= 357) {
        text(ja ? "ＤＥＦ" : "DEF", rx + 267, ry + 11);
        num(ItemTables::amr_def(e), rx + 350, ry + 30);
      } else if (e >= 358 && e <= 464 && e - 358 < static_cast<int>(BattleDataTables::skill_data_tbl.size())) {
        text(ja ? "ＥＮ" : "EN", rx + 267, ry + 11);
        num(BattleDataTables::skill_data_tbl[static_cast<size_t>(e - 358)][0], rx + 318, ry + 30);
      }
      font(r, 24);
      icon(get_item_icon(e), 18, 10, 50);
      if (gl.shop_buy_num_list[static_cast<size_t>(i)] == 0) r.draw_ptn_sub(gl, kNewPtn, rx, ry, 100, 100, 0);
      font(r, 18);
      // Looked up by entry, unlike types 9, 14 and 16, which use the place in the list.
      text(name_at(e), rx + 64, ry + 16);
      font(r, 24);
      break;
    case 17: {
      font(r, 18);
      const int alpha = lit ? r.icade_col_par_get() : 100;
      int s = 0, c = 0;
      // Places 0 to 5 are the carried materials, whose element is stored beside them. Later ones
      // read the home materials, so place 8 is home slot 2 and its element comes from the monster.
      // From place 106 on both values stay 0.
      if (i < kStripSlots) {
        s = gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + i)] & 0x1FF;
        c = gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + i)];
      } else if (i - kStripSlots < 100) {
        s = gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + i - kStripSlots)] & 0x1FF;
        c = p.monster_element(gl, s);
      }
      // Keeps the element inside the five back and front patterns: 7 is drawn as 4.
      c = std::clamp(c, 0, 4);
      const auto strip = [&](int ptn, int px, int py, int zoom) {
        r.draw_ptn_sub2(gl, ptn, rx + px, ry + py, zoom, zoom, 0, 100, alpha, 0, 0, 0, 0, 0, 0);
      };
      // The strip is built from the back forwards: back, monster, frame, front, cap. Changing the
      // order would let one layer cover another.
      strip(kStripBack[static_cast<size_t>(c)], 23, 21, 100);
      const int word = s < static_cast<int>(MonsterTables::monster_dat_tbl2.size())
                           ? MonsterTables::monster_dat_tbl2[static_cast<size_t>(s)][0]
                           : -1;
      // The low byte picks the monster's pattern, so 0x0203 draws kStripMonster + 3. A negative
      // word, or a number past the table, draws the empty strip.
      r.draw_ptn_sub(gl, word < 0 ? kStripEmpty : kStripMonster + (word & 0xFF), rx + 20, ry + 21, 100, 100, 0);
      r.draw_ptn_sub(gl, kStripFrame, rx, ry, 100, 100, 0);
      strip(kStripFront[static_cast<size_t>(c)], 16, 16, 105);
      r.draw_ptn_sub(gl, kStripCap, rx + 11, ry, 100, 100, 0);
      if (s < static_cast<int>(BattleDataTables::taihou_str_tbl.size()))
        r.draw_kazu_str_sub(gl, BattleDataTables::taihou_str_tbl[static_cast<size_t>(s)], 1, rx + 68, ry + 2, 1, 0, 14);
      font(r, 24);
      break;
    }
    default:
      break;
  }
}
