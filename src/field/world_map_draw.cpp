// Drawing of the destination screen: the island picture with its frame,
// destination icons, labels and badges, the title, the bottom bar with the
// highlighted land's quests and the travel confirmation; or the town face.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Paints one frame of the destination screen from the lists in GameLib and requests the touch keys
// that the control reads. The town face is drawn and left early; otherwise the order is picture,
// icons, labels, new marks, quest badges and then the bottom bar or the question, each over the
// one before. world_quest_area ties each accepted quest to a land, and badges, bar and question
// all use it, so they agree on where a quest belongs. Drawing is not free of side effects: a place
// shown for the first time has its mark turned from 0 to 1.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kHuntFirst = 9000;
constexpr int kBadgeBack = 294, kBadgeNew = 258, kBadgeQuest = 301, kPointIcon = 303, kTownExit = 328;
constexpr int kQuestIconBase = 286;
constexpr std::array<std::string_view, 5> kHomeLabels{"ギルドへ行く", "家に帰る", "酒場へ行く", "装備屋へ行く",
                                                      "街を出る"};
constexpr std::array<std::string_view, 5> kHomeLabelsEn{"Go to the Guild", "Return home", "Go to the tavern",
                                                        "Go to the equipment shop", "Go out of the town"};

}  // namespace

// Quests below 9000 find their area in the table. From 9000 on it is read from a script word, so
// quest 9000 looks at word 3685. The area is then replaced by its land, or kept when it belongs to
// none.
int WorldMap::world_quest_area(GameLib& gl, int q, const char* log_text) {
  int a = 0;
  if (q < kHuntFirst) {
    if (q >= 0 && q < static_cast<int>(WorldTables::quest_map_data_tbl.size())) {
      a = WorldTables::quest_map_data_tbl[at(q)][0];
    } else {
      const std::string msg = std::string(log_text) + std::to_string(q);
      // The message is its own key, since the same bad quest number comes back on every frame
      // drawn.
      plat::log_once(msg, msg, plat::LogLevel::Error);
      a = 0;
    }
  } else {
    const int i = q - 5315;
    a = i >= 0 && i < static_cast<int>(gl.scr_hensu.size()) ? gl.scr_hensu[at(i)] : 0;
  }
  const int land = WorldTables::map_land_chg(a, WorldTables::LAND_QUEST);
  return land != -1 ? land : a;
}

void WorldMap::world_point_draw(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const bool ja = g.japan;
  g.menu.draw_menu_back(gl);
  const bool home = gl.fs().home_flg != 0;
  const int back = home ? 452 : 446, right = home ? 454 : 448, left = home ? 455 : 449;
  // Both side pieces are placed by the left one's size, which puts them at the same height.
  const int lw = r.get_ptn_width(gl, left), lh = r.get_ptn_height(gl, left);
  r.draw_ptn_sub(gl, back, 0, -40, 100, 100, 0);
  r.draw_ptn_sub2(gl, right, 1048 - (lw / 2 + lh / 2), lw / 2 - lh / 2 - 40, 100, 100, 0, 100, 100, 0, 0, 0, 0, 90,
                  0);
  r.draw_ptn_sub2(gl, left, -(lw / 2 + lh / 2), lw / 2 - lh / 2 - 40, 100, 100, 0, 100, 100, 0, 0, 0, 0, 90, 0);
  r.__setColor(gl, 0xFFFFFF);
  gl.shadow_col = 0;
  // The pulse is read once, so whatever is highlighted in this frame has the same brightness.
  const int pulse = r.icade_col_par_get();
  auto centred = [&](int ptn, int x, int y, int bright) {
    const int w = r.get_ptn_width(gl, ptn), h = r.get_ptn_height(gl, ptn);
    r.draw_ptn_sub2(gl, ptn, x - w / 2, y - h / 2, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  };
  auto title = [&](std::string_view text) {
    r.setFont(0, 24);
    r.window_draw(gl, 10, 10, 184, 56, 0x40000, 5, 100);
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, text, 102, 26, 9);
  };

  if (home) {
    for (int i = 0; i < gl.have_item_list_max && i < 5; ++i) {
      const int e = gl.have_item_list[at(i)];
      // The position goes by entry e and the label by row i. They match because the town list
      // holds entry e in row e.
      if (e < 0 || e >= 5) continue;
      const int x = WorldTables::home_point_pos_tbl[at(e)][0], y = WorldTables::home_point_pos_tbl[at(e)][1];
      if (x < 0) continue;
      const int bright = i == gl.selUse ? pulse : 100;
      const int ptn = i == 4 ? kTownExit : kPointIcon;
      const int w = r.get_ptn_width(gl, ptn), h = r.get_ptn_height(gl, ptn);
      centred(ptn, x, y, bright);
      if (gl.fs().map_ask_flg == 0) {
        // The exit's touch area is its icon with a margin; the other entries get one three icons
        // wide and high. The row's key ties the tap to the cursor.
        if (i == 4) d.sys_key_req(world_row_key(i), x - w / 2 - 20, y - h / 2 - 6, w + 40, h + 60, 1, 1);
        else d.sys_key_req(world_row_key(i), x - w / 2 - 50, y - h / 2 - 30, 3 * w, 3 * h, 1, 1);
      }
      r.setFont(0, 18);
      const std::string_view label = ja ? kHomeLabels[at(i)] : kHomeLabelsEn[at(i)];
      // Twenty pixels are left on each side of the text, but a window is never narrower than 100:
      // a text of 50 would give 90 and gets 100.
      const int W = std::max(r.text_width(label) + 40, 100);
      const int ox = WorldTables::home_point_win_tbl[at(i)][0], oy = WorldTables::home_point_win_tbl[at(i)][1];
      r.window_draw(gl, x + ox, y + oy, W, 50, 16, 0, 100);
      r.__setColor(gl, 0xFFFFFF);
      r.drawString_sub(gl, label, x + ox + W / 2, y + oy + 15, 9);
    }
    title(ja ? "市街地" : "Town");
    return;
  }

  // The stored length is kept within the array before it bounds the loops below.
  const int n_list = std::clamp<int>(gl.fs().map_list_max, 0, static_cast<int>(gl.fs().map_list.size()));
  auto point_of = [&](int j) -> const auto& {
    return WorldTables::world_point_tbl[at(std::clamp<int>(gl.fs().map_list[at(j)], 0, kPoints - 1))];
  };
  const int w = r.get_ptn_width(gl, kPointIcon), h = r.get_ptn_height(gl, kPointIcon);
  for (int j = 0; j < n_list; ++j) {
    const auto& p = point_of(j);
    if (p[2] < 0) continue;
    centred(kPointIcon, p[0], p[1], j == gl.selUse ? pulse : 100);
    // While the question is open the pins are still drawn but take no taps, because row 0's key 14
    // is then the first answer.
    if (gl.fs().map_ask_flg == 1 || world_row_key(j) < 0) continue;
    // The touch area reaches one icon's height below the pin, but stops short
    // of another pin's icon there: the earlier row's key would take the tap.
    const int top = p[1] - h / 2;
    int ht = 2 * h;
    for (int i = 0; i < n_list; ++i) {
      const auto& o = point_of(i);
      const int o_top = o[1] - h / 2;
      if (i == j || o[2] < 0 || std::abs(o[0] - p[0]) >= w || o_top <= top || o_top > top + ht) continue;
      // With an icon 40 high at top 100 the area first reaches 180. Another pin starting at 150
      // cuts it to 49, ending just above that pin; one starting at 120 leaves 40, since the icon
      // itself must stay tappable.
      ht = std::min(ht, std::max(h, o_top - top - 1));
    }
    d.sys_key_req(world_row_key(j), p[0] - w / 2, top, w, ht, 1, 1);
  }
  r.__setColor(gl, 0xFFFFFF);
  // Labels get a pass of their own after the icons, so that no later pin covers a name.
  for (int j = 0; j < n_list; ++j) {
    const int k = std::clamp<int>(gl.fs().map_list[at(j)], 0, kPoints - 1);
    const auto& p = WorldTables::world_point_tbl[at(k)];
    if (p[3] == 0) continue;
    const std::string_view name = WorldTables::mini_map_name(k, ja);
    const int W = std::max(r.text_width(name) + 40, 80);
    const auto& s = WorldTables::world_point_str_pos_tbl[at(k)];
    int x = p[0] + s[0], y = p[1] + s[1];
    // An absolute label carries its screen position in the low 11 bits; the mask takes off the
    // flag. Other labels are offsets from their pin.
    if (WorldTables::point_label_absolute(s[0])) x = s[0] & 0x7FF, y = s[1] & 0x7FF;
    r.window_draw(gl, x - W / 2, y - 15, W, 46, 16, 0, 100);
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, name, x, y - 5, 9);
  }
  for (int j = 0; j < n_list; ++j) {
    const int k = gl.fs().map_list[at(j)];
    // Place 0 has no visited bit and is passed over. The check gives true until the party has
    // travelled to the place.
    if (k < 1 || k >= kPoints || !map_new_icon_chk(gl, k)) continue;
    const auto& p = WorldTables::world_point_tbl[at(k)];
    r.draw_ptn_sub2(gl, kBadgeBack, p[0] - 46, p[1] - 28, 94, 94, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub(gl, kBadgeNew, p[0] - 49, p[1] - 24, 100, 100, 0);
  }

  // Quest badges: one per area holding accepted quests.
  std::array<int, 60> count{};
  const int nq = std::clamp<int>(gl.have_item_list_max, 0, 6);
  auto area_of = [&](int i, const char* text) {
    // The clamp keeps each area inside the 60 counters, even when a quest's row could not be read.
    return std::clamp(world_quest_area(gl, gl.have_item_list[at(i)], text), 0, 59);
  };
  for (int i = 0; i < nq; ++i) ++count[at(area_of(i, "#1 quest_map_data_tbl Access error "))];
  for (int i = nq - 1; i >= 0; --i) {
    const int a = area_of(i, "#2 quest_map_data_tbl Access error ");
    if (a >= kPoints) continue;
    const bool fresh = map_new_icon_chk(gl, a);
    if (count[at(a)] <= 0 && !fresh) continue;
    const auto& p = WorldTables::world_point_tbl[at(a)];
    r.draw_ptn_sub2(gl, kBadgeBack, p[0] - 46, p[1] - 28, 94, 94, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    if (fresh) r.draw_ptn_sub(gl, kBadgeNew, p[0] - 49, p[1] - 24, 100, 100, 0);
    else r.draw_ptn_sub(gl, kBadgeQuest, p[0] - 51, p[1] - 24, 100, 100, 0);
    // Clearing the count gives an area with three quests a single quest badge. A new area passes
    // the test above regardless of the count, and its new mark takes the place of the quest badge.
    count[at(a)] = 0;
  }
  title(ja ? "マップ選択" : "World map");

  const int cur = n_list > 0 ? gl.fs().map_list[at(std::clamp<int>(gl.selUse, 0, n_list - 1))] : 1;
  // The cursor's place is turned into its land, as the quests' areas were, so the two can be
  // compared. A place without a land gives -1, which matches no quest.
  const int land = WorldTables::map_land_chg(cur, WorldTables::LAND_QUEST);
  std::array<int, 6> rows{};
  int n = 0;
  for (int i = 0; i < nq; ++i)
    if (area_of(i, "#3 quest_map_data_tbl Access error ") == land && n < 6) rows[at(n++)] = i;
  auto quest_no = [&](int q) {
    if (q < kHuntFirst) return q;
    // From 9000 on the number to show is in a script word as well, five places after the area's:
    // quest 9000 reads word 3690.
    const int i = q - 5310;
    return i >= 0 && i < static_cast<int>(gl.scr_hensu.size()) ? static_cast<int>(gl.scr_hensu[at(i)]) : 0;
  };
  auto quest_name = [&](int qn) {
    const auto& t = ja ? WorldTables::quest_name_tbl : WorldTables::e_quest_name_tbl;
    // A number outside the table gives an empty name, so a slot may be drawn without text.
    return qn >= 0 && qn < static_cast<int>(t.size()) ? g.render.get_pname_chg(gl, t[at(qn)]) : std::string();
  };
  const std::string_view place = WorldTables::mini_map_name2(cur, ja);

  if (gl.fs().map_ask_flg != 1) {
    if (n > 3) r.fillRectRGB(0, 568, 960, 72, 0x7F000000u, 0, 0);
    else r.fillRectRGB(0, 604, 960, 36, 0x7F000000u, 0, 0);
    r.window_draw(gl, 2, 606, 200, 34, 16, 0, 100);
    r.setFont(0, 15);
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, place, 104, 614, 9);
    r.setFont(0, 24);
    // Up to three quests fit in one line at 606. With more, a second line is needed, and the upper
    // one moves to 572, one slot height of 34 above.
    const int R = n <= 3 ? 3 : 6, y0 = R == 3 ? 606 : 572;
    for (int i = 0; i < R; ++i) {
      const int x = 200 + 250 * (i % 3), y = i < 3 ? y0 : y0 + 34;
      r.window_draw(gl, x, y, 250, 34, 16, 9, 100);
      // The slot's window is drawn before this test, so the bar keeps its full shape with fewer
      // quests.
      if (i >= n) continue;
      r.setFont(0, 15);
      r.__setColor(gl, 0xFFFFFF);
      r.drawString_sub(gl, quest_name(quest_no(gl.have_item_list[at(rows[at(i)])])), x + 125, y + 9, 9);
      r.setFont(0, 24);
    }
    return;
  }

  // The question names the destination as its label on the picture does
  // (the base town's point reads "Town", not the island's name).
  const std::string_view label = WorldTables::mini_map_name(cur, ja);
  const std::string to(label.empty() ? place : label);
  const std::string q0 = ja ? to + "に移動しますか？" : "Move to " + to + "?";
  // lines only views q0, so q0 has to stay a named string for as long as lines is used.
  const std::array<std::string_view, 2> lines{q0, ""};
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  const auto& ans = ja ? MenuTextTables::menu_sel_ans_str_tbl[66] : MenuTextTables::e_menu_sel_ans_str_tbl[66];
  // Without quests the menu's shared window asks the question. Otherwise it is built by hand
  // below, to make room for the quest list.
  if (n == 0) {
    g.menu.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, 2, gl.selAsk, 14, 0, 0, 0);
    return;
  }
  r.window_draw(gl, 8, 85, 944, 450, 1, 5, 100);
  r.__setColor(gl, 0xFFFFFF);
  for (int i = 0; i < 2; ++i) r.drawString_sub(gl, lines[at(i)], 480, 107 + 32 * i, 9);
  const auto& btn = LayoutTables::sel_btn_pos_tbl[1];
  for (int b = 0; b < 2; ++b) {
    // The button row gives the first x, the width and the step between buttons.
    const int bx = btn[0] + b * btn[2] + 8, bw = btn[1];
    const bool hi = b == gl.selAsk && gl.sys_save[sys::kPadCursorShown] != 0;
    if (hi) r.__setColor(gl, 0xFFFF00);
    r.window_draw(gl, bx, 198, bw, 70, hi ? 0x4010 : 16, hi ? 4 : 0, 100);
    if (b < static_cast<int>(ans.size())) r.drawString_sub(gl, ans[at(b)], bx + bw / 2, 222, 9);
    // Answer b is key 14 + b, the two keys that the control reads as answers while the question is
    // open.
    d.sys_key_req(14 + b, bx, 198, bw, 70, 1, 2);
    r.__setColor(gl, 0xFFFFFF);
  }
  r.drawString_sub(gl, ja ? "進行するクエスト" : "Quest(s) in progress:", 480, 288, 9);
  for (int j = 0; j < n; ++j) {
    const int q = gl.have_item_list[at(rows[at(j)])];
    // The kind goes by the listed number: 0 up to 13, 1 up to 8999 and 2 from 9000. It cannot use
    // qn, which for the last group is already the number from the script word.
    const int kind = q >= kHuntFirst ? 2 : (q > 13 ? 1 : 0);
    const int qn = quest_no(q);
    const int px = 442 * (j % 2), py = 72 * (j / 2);
    r.window_draw(gl, px + 68, py + 318, 382, 62, 16, 9, 100);
    // Both the rank in column 0 and the icon in column 1 are read below, so the row must have at
    // least two columns. If it does not, the icon is left out and rank 0 is shown.
    const bool row_ok = qn >= 0 && qn < static_cast<int>(WorldTables::quest_data_tbl.size()) &&
                        WorldTables::quest_data_tbl[at(qn)].size() >= 2;
    if (row_ok)
      r.draw_ptn_sub(gl, WorldTables::quest_data_tbl[at(qn)][1] + kQuestIconBase, px + 82, py + 332, 100, 100, 0);
    r.setFont(0, 18);
    r.drawString_sub(gl, quest_name(qn), px + 120, py + 330, 8);
    r.__setColor(gl, 0xFFFFFF);
    r.setFont(0, 16);
    std::string rank;
    if (kind == 2) {
      rank = ja ? "最低RANK: ALL" : "Lowest rank: all";
    } else {
      const int ri = row_ok ? std::clamp<int>(WorldTables::quest_data_tbl[at(qn)][0], 0, 7) : 0;
      rank = std::string(ja ? "最低RANK: " : "Lowest rank: ") + std::string(ItemTables::hunter_rank_str[at(ri)]);
    }
    r.drawString_sub(gl, rank, px + 318, py + 330, 8);
    r.setFont(0, 14);
    r.__setColor(gl, 0xE0E0FF);
    r.drawString_sub(gl, WorldTables::quest_kind[at(kind)], px + 280, py + 353, 8);
    r.__setColor(gl, 0xFFFFFF);
    r.setFont(0, 16);
    const auto& mini = ja ? WorldTables::quest_mini_setumei_tbl : WorldTables::e_quest_mini_setumei_tbl;
    if (qn >= 0 && qn < static_cast<int>(mini.size())) r.drawString_sub(gl, mini[at(qn)], px + 120, py + 352, 8);
    // The experience is asked for with the listed number q, unlike the name and the icon, which go
    // by qn.
    r.drawString_sub(gl, std::string(ja ? "獲得EXP : " : "EXP gained: ") + std::to_string(g.party.quest_exp_get(gl, q)),
                     px + 318, py + 352, 8);
    r.setFont(0, 24);
  }
}
