// The world map overview: the picture with the visited places, the parked
// vehicles, the party's position and the marked destination; its town-list
// form with a drum roll; and the bestiary form that marks a habitat. The
// destination screen's list of visited towns for it (warp_list_make) is
// here too.
#include <algorithm>
#include <array>
#include <cmath>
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
#include "field/world_map_screen.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Draws the world map overview in the form that the menu and bestiary flags select, and lists the
// visited towns that can be warped to. enter loads the picture and sets the title, the vehicle
// scales and the current quest; draw then shows them on each frame. Places, vehicles and the party
// are turned from world-map pixels into screen positions by overview_pos, which keeps them in step
// with the picture. The town list reads its points from shop_item_list and its row names from
// menu_one_page_data, so those two must be in the same order.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kPicture = 444, kShip = 156, kAirship = 196, kPartyMark = 155, kDestMark = 157, kHabitat = 353;
constexpr uint32_t kDarken = 0x7F000000u;
constexpr int kTownLabelFont = 22;  // the town list's pin names
constexpr int kPoints = WorldMap::kPoints;

// A cell is 60 pixels wide and high, and the same length serves across and down.
constexpr int kWorldPixels = WorldTables::kWorldCells * 60;

}  // namespace

WorldMapScreen::Spot WorldMapScreen::overview_pos(int px, int py, int pw, int ph, bool town) {
  const auto& c = WorldTables::kOverviewChart;
  // The pixel's place on the picture's pattern, then on the screen.
  const float sx = static_cast<float>(c[0]) + static_cast<float>(px) * static_cast<float>(c[2]) / kWorldPixels;
  const float sy = static_cast<float>(c[1]) + static_cast<float>(py) * static_cast<float>(c[3]) / kWorldPixels;
  // A picture x of 100 shows at 220 in the town list. In the full form, with a picture 469 wide,
  // it is doubled and shows at 210.
  if (town) return {140 + static_cast<int>(sx * 0.8f), 6 + static_cast<int>(sy * 0.8f)};
  return {10 + static_cast<int>(sx * 938.0f / static_cast<float>(std::max(pw, 1))),
          122 + static_cast<int>(sy * 496.0f / static_cast<float>(std::max(ph, 1)))};
}

void WorldMapScreen::enter(GameLib& gl) {
  // zukan_jump_flg holds the world plus one, so 1 asks for world 0, while 0 stands for the world
  // the party is in.
  const int idx = gl.zukan_jump_flg != 0 ? gl.zukan_jump_flg - 1 : map.get_now_world(gl);
  const auto& imgs = WorldTables::world_map_img_tbl;
  g.render.image_ptn_set_name_png(gl, "set", 1, SheetTables::worldmap_ptn, kPicture,
                                  imgs[at(std::clamp<int>(idx, 0, static_cast<int>(imgs.size()) - 1))], 120);
  // The vehicles' scales: screen pixels per world-map pixel across and down.
  const auto& c = WorldTables::kOverviewChart;
  // This is overview_pos without its offsets: a move of d world pixels is d times this scale on
  // the screen. The two must be changed together, or the vehicles would drift from the picture.
  gl.fs().map_scale_f = static_cast<float>(c[2]) / kWorldPixels * 938.0f /
                        static_cast<float>(std::max(g.render.get_ptn_width(gl, kPicture), 1));
  gl.fs().map_scale_f2 = static_cast<float>(c[3]) / kWorldPixels * 496.0f /
                         static_cast<float>(std::max(g.render.get_ptn_height(gl, kPicture), 1));
  gl.menu_title = g.japan ? "世界地図" : "World map";
  // The quest word is refreshed here because draw takes the text over the picture from it.
  gl.scr_hensu[hensu::kCurrentQuest] = static_cast<int16_t>(g.party.get_now_quest(gl, gl.scr_flg, 0));
}

// Gives the number of towns found. In mode 0 it also writes each town's name into the menu page,
// in the same order as the list.
int WorldMap::warp_list_make(GameLib& gl, std::span<int16_t> list, int mode) {
  const auto rows = WorldTables::mini_map_town_point[at(get_now_world(gl))];
  int n = 0;
  for (int32_t row : rows) {
    if (row < 0 || row >= static_cast<int>(WorldTables::map_bit_tbl.size())) continue;
    // A row may name several points; the first that can be offered stands for it, and the break
    // keeps the row to one entry.
    for (int16_t p : WorldTables::map_bit_tbl[at(row)]) {
      // A place without its map is not offered, as on the destination screen.
      if (p < 0 || !world_point_visited(gl, p) || !g.device.destination_built(p)) continue;
      if (n < static_cast<int>(list.size())) list[at(n)] = p;
      // The row names the place's map: the name table runs by field number,
      // and a point's field is its travel row's (the base town's is field 1).
      if (mode == 0 && n < static_cast<int>(gl.menu_one_page_data.size())) {
        const auto& rows = WorldTables::world_map_data_tbl;
        const int field = p == 1 || p >= static_cast<int>(rows.size()) ? 1 : rows[at(p)][0];
        gl.menu_one_page_data[at(n)] = std::string(WorldTables::map_name(field, g.japan));
      }
      // The count goes on when the list is full, so the result can be larger than list.size(). A
      // caller has to bound its own reads.
      ++n;
      break;
    }
  }
  return n;
}

void WorldMapScreen::draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  const bool town = (gl.mnuFlg & mnuf::kTownList) != 0;
  const bool bestiary = gl.zukan_jump_flg != 0;
  // This flag is separate from the one above: it swaps the place icons and names for one name per
  // land, while the other brings the habitat's name and mark.
  const bool bestiary_pts = gl.fs().zukan_map_new_flg != 0;
  const int world = map.get_now_world(gl);
  g.menu.draw_menu_back(gl);

  // At least 1, since both sizes are divisors below.
  const int pw = std::max(r.get_ptn_width(gl, kPicture), 1), ph = std::max(r.get_ptn_height(gl, kPicture), 1);
  if (town) {
    // The picture's pattern at 80 %, not the whole sheet: the sheet also
    // holds the cloud strips, which would show below and beside it.
    r.draw_ptn_sub2(gl, kPicture, 140, 6, 80, 80, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  } else {
    // The scales stretch a picture of any size to 938 x 496: one 469 wide is drawn at 2.0 across.
    r.draw_ptn_sub2f(gl, kPicture, 10, 122, 938.0f / pw, 496.0f / ph, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    r.window_draw(gl, 10, 18, 938, 96, 4, 1, 100);
    r.__setColor(gl, 0xFFFFFF);
    gl.shadow_col = 0;
    if (bestiary) {
      const int h = gl.zukan_monster_dat_tbl[5];
      const auto& names = ja ? BattleDataTables::seisoku_point_name : BattleDataTables::e_seisoku_point_name;
      if (h >= 0 && h < static_cast<int>(names.size())) r.drawString_sub(gl, names[at(h)], 480, 55, 9);
    } else if (const int q = gl.scr_hensu[hensu::kCurrentQuest]; q >= 0) {
      // The quest's text lines are 30 pixels apart, the first at 16 and the third at 76. A quest
      // without a table row leaves the window empty.
      const auto& t = ja ? WorldTables::quest_setumei_tbl : WorldTables::e_quest_setumei_tbl;
      if (q < static_cast<int>(t.size()))
        for (size_t i = 0; i < t[at(q)].size(); ++i)
          r.drawString_sub(gl, g.render.get_quest_setumei_chg(gl, std::string(t[at(q)][i])), 480,
                           16 + 30 * static_cast<int>(i), 9);
    }
  }
  r.__setColor(gl, 0xF1E1C7);
  gl.shadow_col = 0;

  auto centred = [&](int ptn, int x, int y) {
    r.draw_ptn_sub(gl, ptn, x - r.get_ptn_width(gl, ptn) / 2, y - r.get_ptn_height(gl, ptn) / 2, 100, 100, 0);
  };
  // A point stands at the middle of its world-map cell.
  auto spot_of = [&](int p, bool in_town) {
    // The cell table is read up to 42 only, so a higher point number stands on that last cell.
    // Cell 10, 4 has its middle at pixel 630, 270.
    const auto& c = WorldTables::map_jump_pos_tbl[at(std::clamp(p, 0, 42))];
    return overview_pos(c[0] * 60 + 30, c[1] * 60 + 30, pw, ph, in_town);
  };
  auto pos_of = [&](int p, int& X, int& Y) {
    const Spot s = spot_of(p, false);
    X = s.x;
    Y = s.y;
  };
  // Points that share an absolute label (one per island) show it over the
  // first of them, a little above its icon: the label's own position is
  // the destination screen's chart, not this picture.
  auto label_anchor = [&](int p, int& X, int& Y) {
    const auto& s = WorldTables::world_point_str_pos_tbl[at(p)];
    int first = p;
    // If points 5, 6 and 7 share one label position, all three anchor on 5. A point with no
    // position of its own is passed over, as nothing could be placed there. Whether the first one
    // has been visited is not asked.
    if (WorldTables::point_label_absolute(s[0]))
      for (int k = 0; k < p; ++k)
        if (WorldTables::world_point_str_pos_tbl[at(k)][0] == s[0] &&
            WorldTables::world_point_str_pos_tbl[at(k)][1] == s[1] && WorldTables::world_point_tbl[at(k)][0] >= 0) {
          first = k;
          break;
        }
    pos_of(first, X, Y);
    Y -= 30;
  };

  if (town) {
    g.menu.dram_area_set(0, 330, 370, 280, 330, 400, 362);
    g.menu.dram_roll_item_draw(gl, 0, 330, 370, gl.menu_idx_start, 0, 0);
    gl.huti_col = 0;
    const int rows = std::min<int>(gl.mnuMax, static_cast<int>(gl.shop_item_list.size()));
    // A choice outside the rows becomes -1, which the code below takes as no chosen row and does
    // not index with.
    const int sel = gl.selOpt >= 0 && gl.selOpt < rows ? gl.selOpt : -1;
    for (int i = 0; i < rows; ++i) {
      const int p = gl.shop_item_list[at(i)];
      if (p < 0 || p >= kPoints) continue;
      const auto& row = WorldTables::world_point_tbl[at(p)];
      if (row[2] < 0) continue;
      const Spot s = spot_of(p, true);
      const int ptn = WorldTables::point_icon_ptn(row[2]);
      // The comparison is by point, not by row, so the pin pulses whichever row names it. It stops
      // pulsing while the menu reports a drag.
      const bool hi = sel >= 0 && p == gl.shop_item_list[at(sel)] && g.menu.drag_button_stat_chk(0) == 0;
      // Half the size at 80 % is size * 80 / 200: an icon 50 wide is moved left by 20 and is
      // centred on the spot.
      r.draw_ptn_sub2(gl, ptn, s.x - r.get_ptn_width(gl, ptn) * 80 / 200, s.y - r.get_ptn_height(gl, ptn) * 80 / 200,
                      80, 80, 0, 100, hi ? r.icade_col_par_get() : 100, 0, 0, 0, 0, 0, 0);
    }
    // The pins' names, large enough to read; the chosen row's first, and a
    // name that would run into one already written is left out (two
    // neighbouring towns' pins stand closer than their names are long).
    r.setFont(0, kTownLabelFont);
    std::array<std::array<int, 4>, kPoints> written{};
    size_t n_written = 0;
    for (int k = -1; k < rows; ++k) {
      // Pass -1 stands for the chosen row, which is then skipped when its own turn comes. With no
      // chosen row that pass does nothing.
      const int i = k < 0 ? sel : k;
      if (i < 0 || (k >= 0 && i == sel)) continue;
      const int p = gl.shop_item_list[at(i)];
      if (p < 0 || p >= kPoints || WorldTables::world_point_tbl[at(p)][3] == 0) continue;
      const Spot s = spot_of(p, true);
      const std::string_view name = WorldTables::mini_map_name(p, ja);
      // Under the pin (drawn at 80 % about the spot).
      const int icon = WorldTables::world_point_tbl[at(p)][2];
      const int below = icon >= 0 ? r.get_ptn_height(gl, WorldTables::point_icon_ptn(icon)) * 80 / 200 : 0;
      // The table's offset below the pin was made for full size, so it is brought down to 80 %
      // along with the picture.
      const int w = r.text_width(name) + 6, y = s.y + below + WorldTables::world_point_str_pos_tbl[at(p)][3] * 80 / 100;
      const std::array<int, 4> box{s.x - w / 2, y, s.x + w / 2, y + kTownLabelFont + 4};
      const bool clash = std::any_of(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(n_written),
                                     [&box](const std::array<int, 4>& o) {
                                       // Two boxes clash only if they overlap both across and
                                       // down. Edges that just meet are allowed: 100..180 and
                                       // 180..240 fit side by side.
                                       return box[0] < o[2] && o[0] < box[2] && box[1] < o[3] && o[1] < box[3];
                                     });
      if (clash || n_written == written.size()) continue;
      written[n_written++] = box;
      r.drawString_sub(gl, name, s.x, y, 5);
    }
    // The font goes back to 24, the size that the texts drawn after this count on.
    r.setFont(0, 24);
  }

  // A place shows here once visited, even if it has no map built and so is missing from the travel
  // lists.
  auto shown = [&](int i) {
    const auto& row = WorldTables::world_point_tbl[at(i)];
    return row[0] >= 0 && row[1] >= 0 && row[4] == world && map.world_point_visited(gl, i);
  };
  // The icons come in a loop of their own before the names, so that no icon covers a name.
  if (!town && !bestiary_pts)
    for (int i = 0; i < kPoints; ++i) {
      if (!shown(i) || WorldTables::world_point_tbl[at(i)][2] < 0) continue;
      int X = 0, Y = 0;
      pos_of(i, X, Y);
      centred(WorldTables::point_icon_ptn(WorldTables::world_point_tbl[at(i)][2]), X, Y);
    }
  if (!town) {
    std::string prev;
    for (int i = 0; i < kPoints; ++i) {
      if (!shown(i)) continue;
      if (bestiary_pts) {
        const int L = WorldTables::map_land_chg(i, WorldTables::LAND_QUEST);
        if (L < 0 || L >= kPoints || WorldTables::world_point_tbl[at(L)][3] == 0) continue;
        const std::string name(WorldTables::mini_map_name(L, ja));
        // Neighbouring points of one land give the same name, which is written once. Only the name
        // before is remembered, so a land that comes back after another is written again.
        if (name == prev) continue;
        int sx = 0, sy = 0;
        label_anchor(L, sx, sy);
        const int W = std::max(r.text_width(name) + 30, 60);
        r.window_draw(gl, sx - W / 2, sy - 8, W, 40, 16, 0, 100);
        r.setFont(0, 20);
        r.drawString_sub(gl, name, sx, sy, 9);
        prev = name;
        continue;
      }
      const auto& pt = WorldTables::world_point_tbl[at(i)];
      if (pt[3] == 0) continue;
      const std::string_view name = WorldTables::mini_map_name(i, ja);
      const int W = std::max(r.text_width(name) + 40, 80);
      const auto& s = WorldTables::world_point_str_pos_tbl[at(i)];
      int x = 0, y = 0;
      // An absolute label has no offset from its pin, so the shared anchor is used; the others add
      // their offset to the pin's spot on this picture.
      if (WorldTables::point_label_absolute(s[0])) {
        label_anchor(i, x, y);
      } else {
        pos_of(i, x, y);
        x += s[0], y += s[1];
      }
      r.window_draw(gl, x - W / 2, y - 15, W, 60, 16, 0, 100);
      r.drawString_sub(gl, name, x, y, 9);
    }
  }

  if (!town && !bestiary) {
    auto vehicle = [&](int ptn, int v) {
      // The parked position is the vehicle's cell corner; it shows at the cell's middle.
      const int px = map.world_ride_pos_get(gl, v, 0), py = map.world_ride_pos_get(gl, v, 1);
      const Spot s = overview_pos(px + 30, py + 30, pw, ph, false);
      centred(ptn, s.x, s.y);
    };
    const int ride = gl.scr_flg[flg::kVehicle];
    // The kinds count from 1 and the positions from 0, so kind 1 is vehicle 0. The vehicle being
    // ridden is left out, and the party's mark is drawn by itself below.
    if (map.world_flg_ride_map_get(gl, 1) != 0 && ride != 1) vehicle(kShip, 0);
    if (map.world_flg_ride_map_get(gl, 2) != 0 && ride != 2) vehicle(kAirship, 1);
    const int x = gl.scr_hensu[hensu::kWorldPos], y = gl.scr_hensu[hensu::kWorldPos + 1];
    // A -1 in either word means there is no position to show.
    if (x != -1 && y != -1) {
      const Spot s = overview_pos(x + 30, y + 30, pw, ph, false);
      centred(kPartyMark, s.x, s.y);
    }
    // Three patterns take turns, three ticks each: at tick 7 it is pattern 159, and at tick 9 it
    // is back to 157.
    const int anim = kDestMark + (gl.sysTim / 3) % 3;
    const int d = gl.scr_hensu[hensu::kWorldDestination];
    // A destination in another world is not marked, as its cell would point to the wrong spot on
    // this picture.
    if (d >= 0 && d < kPoints && WorldTables::world_point_tbl[at(d)][4] == world) {
      int X = 0, Y = 0;
      pos_of(d, X, Y);
      centred(anim, X, Y);
    }
    if (gl.scr_hensu[hensu::kWorldPointMark] != 0)
      centred(anim, WorldTables::world_point_tbl[45][0] + 109, WorldTables::world_point_tbl[45][1] + 155);
  }

  // In the town list genFlg says that the warp question is open; it is drawn over the darkened
  // list.
  if (town && gl.genFlg != 0) {
    r.fillRectRGB(0, 0, 960, 640, kDarken, 0, 0);
    const int p = gl.selOpt >= 0 && gl.selOpt < static_cast<int>(gl.shop_item_list.size())
                      ? gl.shop_item_list[at(gl.selOpt)]
                      : 0;
    const auto& q = ja ? MenuTextTables::menu_sel_str_tbl[16] : MenuTextTables::e_menu_sel_str_tbl[16];
    std::string l0 = q.size() > 0 ? std::string(q[0]) : std::string();
    // The place is named as the town list's row names it.
    const std::string& row = gl.menu_one_page_data[at(std::clamp(gl.selOpt, 0, 699))];
    // A question without the {0} mark is shown as it stands. An empty row name is replaced by the
    // point's label.
    if (const size_t k = l0.find("{0}"); k != std::string::npos)
      l0.replace(k, 3, row.empty() ? std::string(WorldTables::mini_map_name(p, ja)) : row);
    // The views are taken after the name has been put in, because the replacement can move the
    // text of l0 in memory.
    const std::array<std::string_view, 2> lines{l0, q.size() > 1 ? q[1] : std::string_view()};
    const auto& a = ja ? MenuTextTables::menu_sel_ans_str_tbl[16] : MenuTextTables::e_menu_sel_ans_str_tbl[16];
    g.menu.sel_window_draw_sub(gl, 8, 205, lines, a, {}, 2, gl.selAsk, 14, 0, 0, 0);
  }

  if (bestiary && gl.zukan_monster_dat_tbl[5] != -1) {
    const int L = WorldTables::map_land_chg(gl.zukan_monster_dat_tbl[5], WorldTables::LAND_QUEST);
    if (L >= 0 && L < kPoints) {
      // The mark blinks on the land's place on this picture.
      const int m = kHabitat + gl.genFlg / 3;
      int X = 0, Y = 0;
      pos_of(L, X, Y);
      g.shared_data.alpha_mode = 0;
      centred(m, X, Y);
      // Here genFlg is a frame counter, while the town list uses it as the question's flag. Code
      // that switches between the two forms must reset it.
      gl.genFlg = gl.genFlg + 1 > 8 ? 0 : gl.genFlg + 1;
    }
  }

  // The map button and its question belong to field 0 and below; on other fields the overview ends
  // here.
  if (gl.scr_hensu[hensu::kFieldMap] <= 0) {
    if (gl.selMnu == 0) {
      // With selOdr at -1 the button is dimmed to 50. Otherwise it pulses if the pad cursor is
      // shown and stands at full brightness if not.
      const int bright = gl.selOdr == -1 ? 50 : (gl.sys_save[sys::kPadCursorShown] != 0 ? r.icade_col_par_get() : 100);
      g.menu.draw_menu_icon_button(gl, 82, 860, 10, 100, gl.selOdr == -1 ? 0 : 14, 100, bright, 0, 0, 0, 0);
    } else if (gl.selOdr == 1) {
      r.fillRectRGB(0, 0, 960, 640, kDarken, 0, 0);
      const auto& q = ja ? MenuTextTables::menu_sel_str_tbl[15] : MenuTextTables::e_menu_sel_str_tbl[15];
      const auto& a = ja ? MenuTextTables::menu_sel_ans_str_tbl[15] : MenuTextTables::e_menu_sel_ans_str_tbl[15];
      g.menu.sel_window_draw_sub(gl, 0, 205, q, a, {}, 2, gl.selAsk, 14, 0, 0, 0);
    }
  }
}
