// The party's status panels: the HP colour thresholds, the row layout by
// the number of members, the status icon pages and the stat-change icons of
// the battle rows, the item-use stat view and the shop's portrait row.
#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu_draw_fixture.h"
#include "tables/tables.h"

namespace {

class PartyPanelsTest : public MenuDrawFixture {
 protected:
  Menu& m() { return t.g().menu; }
  Device& d() { return t.g().device; }
  void party(std::initializer_list<int> order) {
    for (int p = 0; p < hensu::kPartyPlaces; ++p) gl().scr_hensu[hensu::kPartyOrder + static_cast<size_t>(p)] = -1;
    int p = 0;
    for (int c : order) gl().scr_hensu[hensu::kPartyOrder + static_cast<size_t>(p++)] = static_cast<int16_t>(c);
  }
  // x of touch key k's box, or -1 when the key was not requested.
  int64_t key_x(int k) { return d().sys_button_key[static_cast<size_t>(k)][0]; }
  int64_t key_y(int k) { return d().sys_button_key[static_cast<size_t>(k)][1]; }
  // Untextured quads (plain fills), top-left corners.
  std::vector<std::pair<float, float>> fills() {
    std::vector<std::pair<float, float>> out;
    const float ox = t.g().core.draw_ofx, oy = t.g().core.draw_ofy;
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (r().req_vcnt[k] != 4 || (r().req_flg[k] & 1) != 0) continue;
      out.push_back({r().req_vert[k][0].x - ox, r().req_vert[k][0].y - oy});
    }
    return out;
  }
  bool drew_glyph(char32_t c) {
    return std::any_of(r().font_str_req_dict.begin(), r().font_str_req_dict.end(),
                       [c](const auto& q) { return q.code == c; });
  }
};

TEST_F(PartyPanelsTest, HpColourThresholds) {
  struct Case {
    int64_t hp, max;
    int32_t col;
  };
  const Case cases[] = {
      {50, 250, 0xFFFFFF},  // exactly a fifth: white
      {49, 250, 0xFF432E},  // one less: red
      {0, 250, 0x949494},   // fallen: grey
      {-3, 250, 0x949494},
      {250, 250, 0xFFFFFF},
      {1, 4, 0xFFFFFF},  // a maximum below 5 puts the red threshold at 0
      {0, 4, 0x949494},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Menu::party_hp_colour(c.hp, c.max), c.col) << c.hp << " of " << c.max;
}

TEST_F(PartyPanelsTest, RowStartsByMemberCountAndEmptyPositionsKeepTheirPlace) {
  const int ofx = t.g().core.screen_ofx, ofy = t.g().core.screen_ofy;
  party({0, 1, 2});
  d().sys_key_buff_work_clear();
  m().party_stat_draw(gl(), -1, -1, 0, 1, 0, 0);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(key_x(27 + p), std::max(238 + 158 * p, -ofx)) << "panel " << p;
    EXPECT_EQ(key_y(27 + p), 538);
  }
  EXPECT_EQ(key_x(30), -1) << "no fourth member";
  (void)ofy;

  // The second member leaves: two members start at 318, the third keeps its slot.
  party({0, -1, 2});
  d().sys_key_buff_work_clear();
  m().party_stat_draw(gl(), -1, -1, 0, 2, 0, 0);
  EXPECT_EQ(key_x(28), 318);
  EXPECT_EQ(key_x(29), -1);
  EXPECT_EQ(key_x(30), 318 + 2 * 158);

  // Start table for one to five members; six start as five.
  const int starts[] = {396, 318, 238, 160, 80, 80};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Menu::party_row_x(n), starts[n - 1]) << n << " members";
}

TEST_F(PartyPanelsTest, NoPanelsOnTheEquipmentAndStatusEntries) {
  party({0, 1});
  gl().mnuFlg = 0x30;
  for (int sel : {1, 2, 3}) {
    gl().selMnu = sel;
    d().sys_key_buff_work_clear();
    m().party_stat_draw(gl(), -1, -1, 0, 1, 0, 0);
    EXPECT_EQ(key_x(27) != -1, sel == 3) << "entry " << sel;
  }
}

class BattleIconsTest : public PartyPanelsTest {
 protected:
  void SetUp() override {
    PartyPanelsTest::SetUp();
    for (int16_t icon : Tables::stat_darw_icon_tbl) ptn(icon, 0, 0, 20, 20);
    // The four stat icons each a different width, the arrows 8 wide.
    ptn(187, 0, 0, 10, 10), ptn(185, 0, 0, 20, 10), ptn(186, 0, 0, 40, 10), ptn(188, 0, 0, 60, 10);
    ptn(205, 0, 0, 8, 8), ptn(206, 0, 0, 8, 8);
    gl().bs().btl_chr_flg = {}, gl().bs().btl_chr_flg2 = {}, gl().bs().btl_chr_flg3 = {};
  }
  std::vector<float> icon_xs(int32_t stat, int tim) {
    begin();
    gl().sysTim = tim;
    m().btl_stat_ptn_draw(gl(), 0, 100, 50, stat);
    std::vector<float> xs;
    for (const auto& q : quads()) xs.push_back(q.x0 - 100);
    return xs;
  }
};

TEST_F(BattleIconsTest, AilmentIconsPageByFoursEveryThirtyFrames) {
  const int32_t five = 0x200 | 0x400 | 0x800 | 0x1000 | 0x8000;
  EXPECT_EQ(icon_xs(five, 0), (std::vector<float>{0})) << "the fifth icon alone";
  EXPECT_EQ(icon_xs(five, 30), (std::vector<float>{0, 25, 50, 75}));
  EXPECT_EQ(icon_xs(five, 60), (std::vector<float>{0})) << "back every 60 frames";
  const int32_t four = 0x200 | 0x400 | 0x800 | 0x1000;
  EXPECT_EQ(icon_xs(four, 0), (std::vector<float>{0, 25, 50, 75})) << "four never page";

  int32_t nine = 0;
  for (int32_t b : Tables::stat_darw_list) nine |= b;
  EXPECT_EQ(icon_xs(nine, 0).size(), 1u) << "third page: the ninth icon";
  EXPECT_EQ(icon_xs(nine, 30).size(), 4u);
  EXPECT_EQ(icon_xs(nine, 60).size(), 4u);
  EXPECT_EQ(icon_xs(nine, 90).size(), 1u) << "the three pages turn over 90 frames";
  // The first page starts at frame 60: its first icon is the first ailment's.
  begin();
  gl().sysTim = 60;
  m().btl_stat_ptn_draw(gl(), 0, 0, 0, nine);
  ASSERT_EQ(quads().size(), 4u);
}

TEST_F(BattleIconsTest, ThreeStatChangesAlternateAndTwoDoNot) {
  auto widths = [&](int32_t stat, int tim) {
    begin();
    gl().sysTim = tim;
    m().btl_stat_ptn_draw(gl(), 0, 0, 0, stat);
    // Tenths of a pixel: the icons are drawn at 85 %.
    std::vector<long> w;
    for (const auto& q : quads()) w.push_back(std::lround((q.x1 - q.x0) * 10));
    return w;
  };
  // Stats 0, 1 and 2 raised: icons 187, 185, 186 (10, 20, 40 wide), each with an 8-wide arrow.
  EXPECT_EQ(widths(0x7, 0), (std::vector<long>{85, 68, 170, 68}));
  EXPECT_EQ(widths(0x7, 30), (std::vector<long>{340, 68})) << "the third alone";
  EXPECT_EQ(widths(0x3, 30), (std::vector<long>{85, 68, 170, 68})) << "two never alternate";
  // A lowered stat wins over its raised bit and draws the lowered arrow.
  begin();
  m().btl_stat_ptn_draw(gl(), 0, 0, 0, 0x10 | 0x1);
  ASSERT_EQ(quads().size(), 2u);
}

TEST_F(BattleIconsTest, BattleFlagIconsCountAsDrawn) {
  struct Case {
    int32_t f, f2, f3;
    int n;
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {0x2000, 0x14000, 0x8000, 1},  // one icon however many of its flags
      {0, 0x80 | 0x8000, 0, 1},
      {0, 0x8 | 0x10, 0, 2},
      {0, 0, (1 << 26) | (1 << 27) | 0x400 | 0x800, 4},
      {0, 0, 0x3800000, 1},
      {0x2000000, 0, 0x14, 1},
  };
  for (const Case& c : cases) {
    gl().bs().btl_chr_flg[2] = c.f, gl().bs().btl_chr_flg2[2] = c.f2, gl().bs().btl_chr_flg3[2] = c.f3;
    EXPECT_EQ(m().st_icon_draw_num_get_ex(gl(), 2), c.n);
    EXPECT_EQ(static_cast<int>(m().btl_stat_icon_list(gl(), 2, 0).size()), c.n) << "drawn as counted";
  }
  EXPECT_EQ(m().st_icon_draw_num_get(gl(), 0x11 | 0x2 | 0x80, 0), 3);
  EXPECT_EQ(m().st_icon_draw_num_get(gl(), 0x200 | 0x10000 | 0x1, 1), 2);
}

TEST_F(PartyPanelsTest, ItemUsePanelShowsStatsOnlyForStatRaisingItems) {
  party({0});
  int raising = -1, healing = -1;
  for (size_t i = 0; i < Tables::item_dat_tbl.size(); ++i) {
    const auto row = Tables::item_dat_tbl[i];
    if (row.size() < 3) continue;
    const bool up = (row[2] >= 39 && row[2] <= 43) || row[2] == 80;
    if (up && raising < 0) raising = static_cast<int>(i);
    if (!up && healing < 0) healing = static_cast<int>(i);
  }
  ASSERT_GE(raising, 0);
  ASSERT_GE(healing, 0);
  gl().mnuFlg = 0x80;
  struct Case {
    int item;
    int flg;
    bool stats;
  };
  for (const Case& c : {Case{raising, 0x80, true}, Case{healing, 0x80, false}, Case{raising, 0, false}}) {
    gl().use_item_num = static_cast<int16_t>(c.item);
    gl().mnuFlg = c.flg;
    begin();
    m().ply_stat_one_draw(gl(), 100, 400, 0, 6, 0);
    EXPECT_EQ(drew_glyph(U'V'), c.stats) << "item " << c.item;
    EXPECT_EQ(drew_glyph(U'H'), !c.stats);
  }
}

TEST_F(PartyPanelsTest, ShopRowBoxesOneBlackBoxPerMember) {
  party({0, 1, 3});
  begin();
  m().ply_stat_one_draw_sub(gl(), 50, 7, 7);
  EXPECT_EQ(fills(), (std::vector<std::pair<float, float>>{{128, 7}, {316, 7}, {504, 7}}));
}

}  // namespace
