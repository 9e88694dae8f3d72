#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;

TEST(BattleStageTables, CompositionShapes) {
  const auto& k = FT::bt_map_kousei_dat;
  ASSERT_EQ(k.size(), 37u);
  const int drawn[] = {3, 5, 7, 7, 7, 7, 7,  7,  7, 7, 7,  7, 7,  7,  7,  7, 7, 7, 4,
                       1, 7, 7, 7, 3, 5, 11, 11, 7, 7, 21, 7, 21, 16, 16, 7, 6, 5};
  for (size_t r = 0; r < k.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(k[r][0], drawn[r]);
    EXPECT_EQ((k[r].size() - 1) % 10, 0u);
    EXPECT_LE(FT::bt_map_piece_count(static_cast<int>(r)), 30);
  }
  for (int r : {3, 10, 17, 20, 21, 28, 30}) EXPECT_EQ(k[static_cast<size_t>(r)], k[2]) << r;
  EXPECT_EQ(k[31], k[29]);
  EXPECT_EQ(k[26], k[25]);
  EXPECT_EQ(k[33], k[32]);
  // Composition 18: six pieces present, four drawn.
  EXPECT_EQ(k[18].size(), 61u);
  EXPECT_EQ(FT::bt_map_piece_count(18), 4);
  EXPECT_EQ(FT::bt_map_piece_count(37), 0);
  // Every composition belongs to exactly one field.
  std::multiset<int> owned;
  for (const auto& row : FT::bt_map_kousei_dat_sub)
    for (int8_t c : row) owned.insert(c);
  for (int c = 0; c < 37; ++c) EXPECT_EQ(owned.count(c), 1u) << c;
}

TEST(BattleStageTables, PieceInterpolation) {
  FT::BgPiece p;
  // Row 1 piece 3: period 524 from x 960 to -486.
  ASSERT_TRUE(FT::bt_map_piece_at(1, 3, 0, p));
  EXPECT_EQ(p.x, 960);
  EXPECT_EQ(p.y, 166);
  EXPECT_FALSE(p.front);
  ASSERT_TRUE(FT::bt_map_piece_at(1, 3, 262, p));
  EXPECT_EQ(p.x, 960 + (-1446) / 2);  // 237 at the middle step
  ASSERT_TRUE(FT::bt_map_piece_at(1, 3, 522, p));
  EXPECT_EQ(p.x, static_cast<int>(960.0f - 1446.0f * 522.0f / 524.0f));  // truncated towards zero
  ASSERT_TRUE(FT::bt_map_piece_at(1, 3, 523, p));
  EXPECT_EQ(p.x, -486);  // the last step is exactly the end
  // Row 36 piece 2: 2 animation frames of 8 frames each.
  ASSERT_TRUE(FT::bt_map_piece_at(36, 2, 0, p));
  EXPECT_EQ(p.pattern, 1327);
  ASSERT_TRUE(FT::bt_map_piece_at(36, 2, 8, p));
  EXPECT_EQ(p.pattern, 1328);
  ASSERT_TRUE(FT::bt_map_piece_at(36, 2, 16, p));
  EXPECT_EQ(p.pattern, 1327);
  ASSERT_TRUE(FT::bt_map_piece_at(36, 2, 1600, p));
  EXPECT_EQ(p.x, 1030 + (-3030) / 2);
  // Row 29 piece 18: in front, period 16, four frames of four.
  ASSERT_TRUE(FT::bt_map_piece_at(29, 18, 13, p));
  EXPECT_TRUE(p.front);
  EXPECT_EQ(p.pattern, 1330);
  EXPECT_EQ(p.x, 832);
  // Period 1: drawn at the end position (row 18 piece 3, start y -50).
  ASSERT_TRUE(FT::bt_map_piece_at(18, 3, 0, p));
  EXPECT_EQ(p.y, -40);
  ASSERT_TRUE(FT::bt_map_piece_at(32, 3, 0, p));
  EXPECT_EQ(p.x, -612);
  EXPECT_FALSE(FT::bt_map_piece_at(0, 3, 0, p));
  EXPECT_FALSE(FT::bt_map_piece_at(-1, 0, 0, p));
}

TEST(BattleStageTables, FieldChoiceTables) {
  // Overrides: the recurring field number reads as one more stop area.
  struct Case {
    int map, area, field;
  };
  for (const Case c :
       {Case{30, 1, 18}, Case{30, 3, 18}, Case{30, 0, -1}, Case{30, 4, -1}, Case{5, 1, -1}, Case{12, 6, 6}, Case{12, 1, 6},
        Case{14, 6, 6}, Case{14, 1, -1}, Case{27, 0, 6}, Case{1, 0, -1}, Case{36, 0, -1}, Case{40, 0, -1}})
    EXPECT_EQ(FT::btl_btbg_override(c.map - 1, c.area), c.field) << c.map << " " << c.area;
  EXPECT_EQ(FT::btl_btbg_chg_tbl.size(), 39u);
  for (const Case c : {Case{0, 0, 1}, Case{23, 0, 4}, Case{64, 0, 4}, Case{77, 0, 1}, Case{84, 0, 1}, Case{85, 0, 4},
                       Case{262, 0, 3}, Case{278, 0, 2}, Case{279, 0, 1}})
    EXPECT_EQ(FT::world_tile_btl_field(c.map), c.field) << c.map;
  EXPECT_FLOAT_EQ(FT::btl_chr_amb_light_col_tbl[9][0], 0.8f);
  EXPECT_FLOAT_EQ(FT::btl_chr_amb_light_col_tbl[14][2], 0.9f);
  EXPECT_FLOAT_EQ(FT::btl_chr_amb_light_col_tbl[18][1], 1.0f);
  for (const auto& c : FT::btl_chr_amb_light_col_tbl) EXPECT_FLOAT_EQ(c[3], 1.0f);
}

TEST(BattleStageTables, EveryFieldFightsOnItsOwnGround) {
  // The caves and the halls of the data set, each on its own backdrop (11 the
  // cave, 10 the hall); the fields between fight on open land.
  struct Group {
    int backdrop;
    std::vector<int> fields;
  };
  for (const Group& gr : {Group{11, {5, 8, 11, 13, 16, 19, 21, 23, 24, 26, 29}}, Group{10, {7, 10, 15, 18, 32}}})
    for (int f : gr.fields) EXPECT_EQ(FT::btl_btbg_tbl[static_cast<size_t>(f - 1)], gr.backdrop) << "field " << f;
  for (int f : {3, 4, 6, 12, 14, 25, 27, 28, 30, 31}) {
    const int b = FT::btl_btbg_tbl[static_cast<size_t>(f - 1)];
    EXPECT_TRUE(b != 0 && b != 9 && b != 10 && b != 11 && b != 18) << "field " << f << " on " << b;
  }
  // A map's own composition is one of its field's compositions.
  for (size_t m = 0; m < FT::btl_btbg_tbl.size(); ++m) {
    const auto& own = FT::bt_map_kousei_dat_sub[static_cast<size_t>(FT::btl_btbg_tbl[m])];
    EXPECT_NE(std::find(own.begin(), own.end(), FT::bt_map_kousei_dat_sub2[m][0]), own.end()) << "map " << m + 1;
  }
}

TEST(BattleStageTables, ActorsAndCamera) {
  // Lone monster at place 4; classes other than 1, 2, 4, 8 use the first block.
  EXPECT_FLOAT_EQ(FT::emy_pos_value(4, 0, 0, 0), -1.6f);
  EXPECT_FLOAT_EQ(FT::emy_pos_value(4, 7, 0, 1), -1.75f);
  EXPECT_FLOAT_EQ(FT::emy_pos_value(4, 2, 0, 0), -3.0f);
  EXPECT_FLOAT_EQ(FT::emy_pos_value(4, 8, 40, 1), -1.63f - 1.0f);
  EXPECT_FLOAT_EQ(FT::emy_pos_value(0, 4, 1, 2), -9.7f);
  EXPECT_FLOAT_EQ(FT::emy_pos_value(4, 0, 33, 3), 0.0f);  // no correction on rotations
  EXPECT_EQ(FT::btl_chr_pos_dat_sub[4].size(), 5u);
  EXPECT_FLOAT_EQ(FT::btl_chr_pos_dat_sub[4][4][2], 20.5f);
  for (const auto& c : FT::btl_cam_dat) EXPECT_EQ(c, FT::btl_cam_dat[0]);
  EXPECT_FLOAT_EQ(FT::btl_cam_dat[11][6], 20.0f);
  for (int m : {14, 22, 28, 34})
    EXPECT_EQ(FT::btl_mon_tap_aera_ofs_tbl[static_cast<size_t>(m)], (std::array<int16_t, 5>{}));
  EXPECT_EQ(FT::btl_mon_tap_aera_ofs_tbl[40], (std::array<int16_t, 5>{-110, -335, 240, 215, 0}));
  EXPECT_EQ(FT::btl_mon_model_size[27], 8);
  EXPECT_EQ(FT::btl_mon_model_size[40], 2);
  EXPECT_EQ(FT::hanten_emy_chk(28) + FT::hanten_emy_chk(34) + FT::hanten_emy_chk(27) + FT::hanten_emy_chk(35), 2);
  EXPECT_TRUE(FT::boss_tex_chg_monster.empty());
  // The 2D anchors stay on the screen.
  for (const auto& a : FT::btl_chr_cen_pos_tbl) EXPECT_TRUE(a[0] >= 0 && a[0] < 960 && a[1] >= 0 && a[1] < 640);
}

TEST(BattleStageTables, AnimationEffectsAndDisplay) {
  EXPECT_EQ(FT::anime_name_tbl[10], "atk00");
  EXPECT_EQ(FT::anime_name_tbl[23], "etc27");
  // Linked sequences: pairs ended by -1, never another linked number.
  ASSERT_EQ(FT::anime_link_tbl.size(), 74u);
  for (const auto& r : FT::anime_link_tbl) {
    ASSERT_EQ(r.size() % 2, 1u);
    EXPECT_EQ(r.back(), -1);
    EXPECT_GE(r.size(), 5u);
    EXPECT_LE(r.size(), 9u);
    for (size_t i = 0; i + 1 < r.size(); i += 2) EXPECT_LT(std::abs(r[i]), 5100);
  }
  EXPECT_EQ(FT::anime_link_tbl[38], (std::vector<int32_t>{-121, 0, 122, 0, 123, 40, 124, 100, -1}));
  EXPECT_EQ(FT::anime_link_tbl[73], (std::vector<int32_t>{371, 0, -382, 0, -1}));
  // 5163..5167, the Creation Pot's rarity animations: level L's glow, then
  // its bloom 100 frames later; no other row uses those ten effects.
  for (int lv = 0; lv < 5; ++lv)
    EXPECT_EQ(FT::anime_link_tbl[static_cast<size_t>(63 + lv)],
              (std::vector<int32_t>{-(256 + lv), 0, -(261 + lv), 100, -1}))
        << lv;
  for (size_t row = 0; row < FT::anime_link_tbl.size(); ++row) {
    if (row >= 63 && row < 68) continue;
    const auto& r = FT::anime_link_tbl[row];
    for (size_t i = 0; i + 1 < r.size(); i += 2) {
      EXPECT_FALSE(std::abs(r[i]) >= 256 && std::abs(r[i]) <= 265) << "row " << row + 5100;
    }
  }
  // Damage-number delays: listed rows, the base-and-step form, unlisted skills.
  ASSERT_EQ(FT::ran_dam_draw_wait.size(), 45u);
  struct Case {
    int skill, hit, wait;
  };
  for (const Case c : {Case{5, 0, 10}, Case{5, 1, 0}, Case{6, 2, 30}, Case{9, 8, 63}, Case{9, 9, 0}, Case{127, 4, 30},
                       Case{198, 0, 30}, Case{201, 5, 60}, Case{4, 0, 0}, Case{112, -1, 0}})
    EXPECT_EQ(FT::ran_dam_wait(c.skill, c.hit), c.wait) << c.skill << " " << c.hit;
  EXPECT_EQ(FT::mov_efe_tbl[0], (std::array<int32_t, 2>{32, 0}));
  EXPECT_EQ(FT::mov_efe_tbl[60], (std::array<int32_t, 2>{382, 3}));
  EXPECT_EQ(FT::ran_efe_draw_tbl[35], (std::array<int16_t, 4>{254, 282, 8, 1}));
  EXPECT_EQ(FT::dam_move[4], 30);
  EXPECT_EQ(FT::up_move[0], -2);
  EXPECT_EQ(FT::up_move[10], 62);
  EXPECT_EQ(FT::mon_icon_tbl[26], FT::mon_icon_tbl[22]);
  EXPECT_EQ(FT::mon_icon_tbl[29], FT::mon_icon_tbl[25]);
  EXPECT_EQ(FT::mon_icon_tbl[35], 241);
  EXPECT_EQ(FT::mon_icon_tbl[36], 87);
  EXPECT_EQ(FT::mon_icon_tbl[40], 88);
  for (int c : {7, 100, -1}) EXPECT_EQ(FT::btl_sel_bk_command(c), 3);
  EXPECT_EQ(FT::btl_sel_bk_command(6), 6);
}

}  // namespace
