#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tables/world_tables.h"

namespace {
using W = WorldTables;

TEST(MapTables, FileNamesAndRows) {
  EXPECT_EQ(W::map_ptn_file_tbl[0][0], "w_map00_mp");
  EXPECT_EQ(W::map_ptn_file_tbl[0][4], "");
  EXPECT_EQ(W::map_ptn_file_tbl[2][5], "w_map00_ms_mp");
  EXPECT_EQ(W::map_ptn_file_tbl[30][7], "l_map03_3_mp");
  for (int r = 0; r < 31; ++r) EXPECT_EQ(W::map_ptn_file_tbl[r][6], "") << r;
  for (int r : {0, 2, 3, 9, 17, 20, 22}) EXPECT_EQ(W::map_ptn_file_tbl[r][4], "") << r;
  EXPECT_EQ(W::map_atr_file_table[19][1], "d_map_png");
  EXPECT_EQ(W::map_atr_file_table[30][3], "mini30");
  struct Case {
    int map, place, row;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{29, 0, 29}, Case{30, 0, 30}}) {
    EXPECT_EQ(W::map_idx_get(c.map, c.place), c.row);
    EXPECT_EQ(W::gctrl_map_idx_get(c.map, c.place), c.row);
    EXPECT_EQ(W::map_file_tbl_idx_get(c.map, c.place), c.map);
  }
  EXPECT_EQ(W::gctrl_map_idx_get(-4, 2), 2);
  EXPECT_EQ(W::map_idx_get(53, 0), -1);
  EXPECT_EQ(W::map_png_kind_of_map(8), 3);  // j family
  EXPECT_EQ(W::map_png_kind_of_map(31), 4);  // the forest: l family
  EXPECT_EQ(W::map_png_kind_of_map(33), 5);   // the world map: o family
  EXPECT_EQ(W::map_png_kind_of_map(34), -1);  // past the field rows
  EXPECT_EQ(W::map_png_kind("x_map_png"), -1);
}

TEST(MapTables, LinksAndWarps) {
  struct Case {
    int id, mode, group;
  };
  for (const Case c : {Case{0, 3, 0}, Case{16, 3, 2}, Case{8, 3, 6}, Case{35, 3, 22}, Case{36, 3, -1}, Case{22, 2, 22},
                       Case{32, 2, 30}, Case{42, 1, 8}, Case{1, 1, -1}, Case{5, 4, -1}, Case{5, 0, -1}}) {
    SCOPED_TRACE(c.id * 10 + c.mode);
    EXPECT_EQ(W::map_land_chg(c.id, c.mode), c.group);
  }
  EXPECT_EQ(W::trap_warp_map(36), 1);  // Base Island's town
  EXPECT_EQ(W::trap_warp_map(31), 31);  // the forest and the tower have rows of their own
  EXPECT_EQ(W::trap_warp_map(30), 32);
  EXPECT_EQ(W::trap_warp_map(35), 30);
  EXPECT_EQ(W::trap_warp_map(47), 25);  // Luka Island's landing lies on its own field
  EXPECT_EQ(W::trap_warp_map(52), -1);
  EXPECT_EQ(W::trap_warp_map(-1), -1);
  WorldTables t;
  EXPECT_EQ(t.map_to_scr(5), 5);
  EXPECT_EQ(t.map_to_scr(31), 31);  // the forest's own script
  EXPECT_EQ(t.map_to_scr(-2), 0);
  EXPECT_EQ(t.map_to_scr(40), 0);
  EXPECT_EQ(t.cash_map_to_scr[31], 31);
  EXPECT_EQ(t.map_to_scr(150), 0);  // past the cache: looked up, not stored
  t.map_to_scr_init();
  EXPECT_EQ(t.cash_map_to_scr[31], -1);
  // Vehicles: 24 rows against 43 destinations.
  int x = -9, y = -9;
  EXPECT_TRUE(W::vehicle_jump_pos(2, 23, x, y));
  EXPECT_EQ(x, 49);
  EXPECT_EQ(y, 7);
  x = y = -9;
  EXPECT_FALSE(W::vehicle_jump_pos(1, 24, x, y));
  EXPECT_FALSE(W::vehicle_jump_pos(3, 42, x, y));
  EXPECT_FALSE(W::vehicle_jump_pos(0, 1, x, y));
  EXPECT_EQ(x, -9);
  EXPECT_TRUE(W::vehicle_jump_pos(3, 3, x, y));
  EXPECT_EQ(x, 57);
  EXPECT_EQ(W::map_pos_tbl[28][1], 25);
  EXPECT_EQ(W::map_pos_tbl[65][0], 10);
  for (const auto& r : W::map_escape_tbl) EXPECT_EQ(r[0], -1);
}

TEST(MapTables, TileAnimationFillAndDamage) {
  // Kind 1 list 0: 194 steps 195, 196 every six frames; frame 0 leaves the base.
  EXPECT_EQ(W::map_ani_tile(1, 0, 194, 0), 194);
  EXPECT_EQ(W::map_ani_tile(1, 0, 194, 6), 195);
  EXPECT_EQ(W::map_ani_tile(1, 0, 194, 12), 196);
  EXPECT_EQ(W::map_ani_tile(1, 0, 194, 18), 194);
  EXPECT_EQ(W::map_ani_tile(1, 0, 195, 6), 195);  // not a base tile
  EXPECT_EQ(W::map_ani_tile(1, 1, 194, 6), 194);  // list without animation
  EXPECT_EQ(W::map_ani_tile(-1, 0, 8, 8), 8);
  EXPECT_EQ(W::map_ani_tile(5, 0, 8, 8), 8);
  // Kind 3 tile 157: nine frames, the base for six steps of each nine.
  int base = 0;
  for (int s = 0; s < 9; ++s) base += W::map_ani_tile(3, 0, 157, s * 6) == 157;
  EXPECT_EQ(base, 6);
  // Kind 0 lists 8 twice: the first entry that yields a frame wins.
  EXPECT_EQ(W::map_ani_tile(0, 0, 8, 16), 10);
  EXPECT_EQ(W::map_over_tile(13, 4), 4);
  EXPECT_EQ(W::map_over_tile(13, 5), 0xFFFF);
  EXPECT_EQ(W::map_over_tile(18, 2), 18);
  EXPECT_EQ(W::map_over_tile(1, 0), 0xFFFF);
  EXPECT_EQ(W::map_over_tile(43, 0), 0xFFFF);
  EXPECT_EQ(W::map_dmg_ptn_tbl[2][0], 42);
  EXPECT_EQ(W::map_dmg_ptn_tbl[4][0], -1);
}

TEST(MapTables, TileAnimationIndexAnswersEveryTileAsTheTableReads) {
  // The table read entry by entry: the first of the tile's entries whose
  // step does not show the base.
  auto scan = [](int kind, int list, int c, int t) {
    const auto entries = W::map_ani_ofs_tbl[static_cast<size_t>(kind)][static_cast<size_t>(list)];
    if (entries.empty() || entries[0][0] == -1) return c;
    for (const auto& e : entries) {
      if (e.size() < 3 || e[0] != c || e[1] <= 0) continue;
      const int frame = (t / e[1]) % (static_cast<int>(e.size()) - 1);
      if (frame != 0) return static_cast<int>(e[static_cast<size_t>(frame + 1)]);
    }
    return c;
  };
  int animated = 0;
  for (int kind = 0; kind < static_cast<int>(W::map_ani_ofs_tbl.size()); ++kind)
    for (int list = 0; list < 3; ++list)
      for (int c = -2; c < 1100; ++c)
        for (int t = 0; t < 72; t += 3) {
          const int want = scan(kind, list, c, t);
          animated += want != c;
          ASSERT_EQ(W::map_ani_tile(kind, list, c, t), want) << kind << " " << list << " " << c << " " << t;
        }
  EXPECT_GT(animated, 1000);
}

TEST(FieldTables, PatternWordsToCuts) {
  struct Case {
    int word, muki, cnt, cut;
  };
  for (const Case c :
       {Case{0x8000 + 213, 2, 17, 213}, Case{0, 3, 0, 0}, Case{0, 0, 6, 3}, Case{32, 1, 23, 197}, Case{49, 3, 6, 6},
        Case{49, 0, 18, 8}, Case{65, 3, 0, 6}, Case{44, 2, 0, 119}, Case{44, 2, 6, -1}, Case{38, 0, 12, -1},
        Case{81, 0, 0, 261}, Case{81, 3, 0, 210}, Case{82, 0, 0, -1}, Case{0, 4, 0, -1}, Case{0, 0, 24, -1}}) {
    SCOPED_TRACE(c.word * 1000 + c.muki * 100 + c.cnt);
    EXPECT_EQ(W::chr_ptn_cut(c.word, c.muki, c.cnt), c.cut);
  }
  // Row 65 + k is row 2k + 1; row r + 16 is the standing block of walking row r.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(W::chr_ptn_tbl[65 + k], W::chr_ptn_tbl[2 * k + 1]);
  EXPECT_EQ(W::chr_ptn_idx_tbl[1][0], 49);
  EXPECT_EQ(W::chr_ptn_idx_tbl[94][0], W::chr_ptn_idx_tbl[95][0]);
  EXPECT_EQ(W::chr_ptn_idx_tbl[48][0] & 0x7FFF, 117);
  EXPECT_EQ(W::chr_ptn_idx_tbl[110][1], 11);
  for (int i = 58; i <= 61; ++i) EXPECT_EQ(W::chr_ptn_idx_tbl[i][1], 0);
  EXPECT_EQ(W::saikoro_next_image(5, 87), 89);
  EXPECT_EQ(W::saikoro_next_image(5, 89), 87);
  EXPECT_EQ(W::saikoro_next_image(6, 88), 89);
  EXPECT_EQ(W::saikoro_next_image(6, 50), 88);
  EXPECT_EQ(W::saikoro_next_image(4, 87), -1);
  EXPECT_TRUE(W::top_obj_area_on(2, 0));
  EXPECT_TRUE(W::top_obj_area_on(22, 5));
  EXPECT_FALSE(W::top_obj_area_on(3, 1));
  EXPECT_FALSE(W::top_obj_area_on(1, 0));
  EXPECT_FALSE(W::top_obj_area_on(55, 0));
  EXPECT_EQ(W::nuru_chk_tbl_world[0][0], 6);
  EXPECT_EQ(W::nuru_chk_tbl_base[4].size(), 18u);
  EXPECT_EQ(W::ply_act_ach_tbl[3].size(), 8u);
}

TEST(FieldTables, GimmickAndProbeRows) {
  EXPECT_EQ(W::kakusi_yuka_tbl[0].size(), 1u);
  EXPECT_EQ(W::kakusi_yuka_tbl[0][0], -1);
  EXPECT_EQ(W::kakusi_yuka_tbl[1][1], 165);
  EXPECT_EQ(W::kakusi_yuka_tbl[4][0], 110);
  EXPECT_EQ(W::kakusi_yuka_tbl[11][0], -1);
  EXPECT_EQ(W::MyukaTbl[4][0], 284);
  EXPECT_EQ(W::MyukaTbl[5][0], -1);
  EXPECT_EQ(W::KyukaTbl[5][1], 1);
  EXPECT_EQ(W::flo_thk_tbl.size(), 1u);
  EXPECT_EQ(W::flo_thk_tbl[0][0], -1);
  EXPECT_EQ(W::fall_worp_tbl.size(), W::fall_area_tbl.size());
  // Straight moves lead with two corners, diagonals with three.
  for (int d = 0; d < 8; ++d) EXPECT_EQ(W::move_point_tbl[d].size(), d < 4 ? 2u : 3u) << d;
  // Alignment: a rule for two corners of one edge, none for a diagonal pair.
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(W::chr_ver_chk_tbl[a][b], W::chr_ver_chk_tbl[b][a]);
      if (a + b == 3 || a == b) {
        EXPECT_EQ(W::chr_ver_chk_tbl[a][b], 127) << a << b;
      }
    }
  EXPECT_EQ(W::chr_ver_chk_tbl[1][3], 0);
  // Every slide row closes with {-1, -1}.
  for (const auto* t : {&W::nuru_chk_tbl_base, &W::nuru_chk_tbl_world})
    for (const auto& row : *t) {
      ASSERT_EQ(row.size() % 3, 0u);
      EXPECT_EQ(row[row.size() - 3], -1);
      EXPECT_EQ(row[row.size() - 2], -1);
    }
}

// The field HUD's buttons stay on the destination screen, each taking the
// touches of its box (field_hud.cpp): the shop button, the history book,
// the trap gear, the restore button and the pad-change button; the column
// under the history book (from x 855) also holds the map key, the menu key
// and the way back, as the settings and the moment call them up. A place's
// pin takes the touches from half its height above its point to one and a
// half below, 40 px wide (world_map_draw.cpp): no pin's box meets the shop
// button's or reaches into the column, so a tap is never taken by both and
// no pin sits between the column's buttons. A place's label (a window
// W = text + 40 px wide, 80 at least, and 46 high, from 15 above its
// place; the text is 24 px: half-width letters 12 px, full-width ones 24)
// is not hidden under a button, in either language.
namespace {
struct Box {
  int x0, y0, x1, y1;
};
bool apart(const Box& a, const Box& b) { return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0; }
// The label window of place k on the destination screen.
Box label_box(int k, bool ja) {
  const auto& p = W::world_point_tbl[static_cast<size_t>(k)];
  const auto& s = W::world_point_str_pos_tbl[static_cast<size_t>(k)];
  int x = p[0] + s[0], y = p[1] + s[1];
  if (W::point_label_absolute(s[0])) x = s[0] & 0x7FF, y = s[1] & 0x7FF;
  int text = 0;
  for (const unsigned char c : W::mini_map_name(k, ja))
    if (c < 0x80) text += 12;
    else if (c >= 0xE0) text += 24;  // the lead byte of a three-byte letter
  const int w = std::max(text + 40, 80);
  return Box{x - w / 2, y - 15, x - w / 2 + w, y + 31};
}
}  // namespace

TEST(WorldMapTables, NoPlaceSitsUnderAHudButton) {
  struct Button {
    const char* name;
    Box box;
  };
  static constexpr Button kButtons[] = {{"shop", {685, 15, 850, 105}},
                                        {"history book", {855, 9, 960, 89}},
                                        {"trap gear", {855, 189, 960, 269}},
                                        {"restore", {855, 279, 960, 359}},
                                        {"pad change", {887, 467, 960, 531}}};
  constexpr Box kColumn{855, 0, 960, 640};
  constexpr int kPinHalfW = 20, kPinH = 40;
  for (size_t i = 0; i < W::world_point_tbl.size(); ++i) {
    const auto& p = W::world_point_tbl[i];
    if (p[0] < 0 || p[1] < 0 || p[2] < 0) continue;
    const Box pin{p[0] - kPinHalfW, p[1] - kPinH / 2, p[0] + kPinHalfW, p[1] + 3 * kPinH / 2};
    EXPECT_TRUE(apart(pin, kButtons[0].box)) << "place " << i << "'s pin under the shop button";
    EXPECT_TRUE(apart(pin, kColumn)) << "place " << i << "'s pin in the HUD's column";
    if (p[3] == 0) continue;
    for (const bool ja : {false, true})
      for (const Button& b : kButtons)
        EXPECT_TRUE(apart(label_box(static_cast<int>(i), ja), b.box))
            << "place " << i << "'s label under the " << b.name << " button" << (ja ? " (ja)" : " (en)");
  }
}

// Labels of places with other names never run into each other on the
// destination screen, in either language.
TEST(WorldMapTables, LabelsOfDifferentPlacesStandApart) {
  for (const bool ja : {false, true})
    for (int a = 0; a < static_cast<int>(W::world_point_tbl.size()); ++a)
      for (int b = a + 1; b < static_cast<int>(W::world_point_tbl.size()); ++b) {
        const auto& pa = W::world_point_tbl[static_cast<size_t>(a)];
        const auto& pb = W::world_point_tbl[static_cast<size_t>(b)];
        if (pa[0] < 0 || pb[0] < 0 || pa[3] == 0 || pb[3] == 0) continue;
        if (W::mini_map_name(a, ja) == W::mini_map_name(b, ja)) continue;  // one island's places share one label
        const Box A = label_box(a, ja), B = label_box(b, ja);
        EXPECT_TRUE(apart(A, B)) << "places " << a << " and " << b << (ja ? " (ja): " : " (en): ") << W::mini_map_name(a, ja)
                                 << " at " << A.x0 << ".." << A.x1 << " x " << A.y0 << ".." << A.y1 << ", "
                                 << W::mini_map_name(b, ja) << " at " << B.x0 << ".." << B.x1 << " x " << B.y0 << ".."
                                 << B.y1;
      }
}

TEST(WorldMapTables, PointsRidesAndIcons) {
  EXPECT_EQ(W::world_point_tbl[0], W::world_point_tbl[1]);
  EXPECT_EQ(W::world_point_tbl[46][2], -1);
  EXPECT_TRUE(W::point_label_absolute(W::world_point_str_pos_tbl[2][0]));
  EXPECT_EQ(W::world_point_str_pos_tbl[2][0] & 0x7FF, 560);
  EXPECT_FALSE(W::point_label_absolute(W::world_point_str_pos_tbl[0][0]));
  EXPECT_EQ(W::world_point_str_pos_tbl[0][1], -66);
  EXPECT_EQ(W::world_map_data_tbl[16][6], -1);
  EXPECT_EQ(W::world_map_data_tbl[30][6], 35);
  EXPECT_EQ(W::point_icon_ptn(0), 303);
  EXPECT_EQ(W::point_icon_ptn(-1), -1);
  EXPECT_EQ(W::point_icon_ptn(2), -1);
  EXPECT_EQ(W::home_icon_ptn(4), 328);
  EXPECT_EQ(W::home_icon_ptn(0), 303);

  std::vector<int16_t> v(6000, 0);
  std::vector<int8_t> f(2000, 0);
  W::world_flg_ride_map_set(1, 0, 1, f);
  EXPECT_EQ(f[54], 1);
  EXPECT_EQ(W::world_flg_ride_map_get(1, 0, f), 1);
  EXPECT_EQ(W::world_flg_ride_map_get(1, 1, f), 0);  // worlds above 0
  f[138] = 1;
  EXPECT_EQ(W::world_flg_ride_map_get(0, 0, f), 1);
  W::world_flg_ride_map_set(3, 0, 1, f);  // the third vehicle has no flag
  EXPECT_EQ(W::world_flg_ride_map_get(3, 0, f), 0);
  W::world_ride_pos_set(1, 0, 0, 777, v, f);
  W::world_ride_pos_set(1, 2, 0, 3, v, f);
  EXPECT_EQ(v[93], 777);
  EXPECT_EQ(f[40], 3);
  EXPECT_EQ(W::world_ride_pos_get(1, 0, 0, v, f), 777);
  EXPECT_EQ(W::world_ride_pos_get(1, 2, 0, v, f), 3);
  W::world_ride_pos_set(2, 0, 0, 55, v, f);  // the third vehicle's position is not stored
  EXPECT_EQ(W::world_ride_pos_get(2, 0, 0, v, f), 0);
  W::world_ride_pos_set(2, 2, 0, 3, v, f);
  EXPECT_EQ(f[31], 3);
  EXPECT_EQ(W::world_ride_pos_get(0, 3, 0, v, f), 0);
  EXPECT_EQ(W::world_ride_pos_get(3, 0, 0, v, f), 0);
}

// The great bird's pattern row (image 110): its side, back and front cuts,
// which no other picture of the field pictures (sheet 11) uses (the traps
// drawn on it take cuts 216-223).
TEST(MapWorldTables, TheGreatBirdHasCutsOfItsOwn) {
  const auto& bird = W::chr_ptn_tbl[W::kGreatBirdPtnRow];
  EXPECT_EQ(W::chr_ptn_idx_tbl[110][0], W::kGreatBirdPtnRow);
  EXPECT_EQ(W::chr_ptn_idx_tbl[110][1], 11);
  constexpr int kBy[4] = {261, 235, 261, 210};  // right (mirrored), up, left, down
  for (size_t d = 0; d < 4; ++d)
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(bird[d * 4 + k], kBy[d]) << d;
  for (size_t img = 0; img < W::chr_ptn_idx_tbl.size(); ++img) {
    if (img == 110 || W::chr_ptn_idx_tbl[img][1] != 11) continue;
    const int e = W::chr_ptn_idx_tbl[img][0];
    std::vector<int> cuts;
    if ((e & 0x8000) != 0) cuts.push_back(e & 0x7FFF);
    else for (int16_t c : W::chr_ptn_tbl[static_cast<size_t>(e)]) cuts.push_back(c);
    for (int c : cuts) EXPECT_TRUE(c != 210 && c != 235 && c != 261) << "image " << img << " uses cut " << c;
  }
}

}  // namespace
